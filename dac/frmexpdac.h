#pragma once

#include "core/FenetreTransfert.h"

// "Transfert Lignes DAC": copies an employer's DAC lines of one period into
// the DAC of the same number of another period, then ends the program so
// that it is started again. A child of the main window, opened by
// "Transfert Ligne Dac"; while it is open both line-transfer entries of the
// menu are greyed.
//
//   frmexpdac::afficher(principale);   // as the menu entry opens it
class frmexpdac : public FenetreTransfert {
    Q_OBJECT
public:
    explicit frmexpdac(QWidget* parent = nullptr);

    // The open window, or nullptr.
    static frmexpdac* ouverte();
    // Loads the window (or brings the open one to the front) and prepares its
    // lists; without any employer it says so, the window staying open.
    static frmexpdac* afficher(MDI_princ* principale);

    QComboBox*& CmbPeriode = source;
    QComboBox*& CmbPeriodeDest = destination;
};
