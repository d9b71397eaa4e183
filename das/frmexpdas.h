#pragma once

#include "core/FenetreTransfert.h"

// "Transfert Lignes DAS": copies an employer's DAS lines of one campaign, of
// every declaration, into the principal DAS of another campaign, then ends
// the program so that it is started again. A child of the main window,
// opened by "Transfert Lignes DAS"; greys that entry while it is open.
//
//   frmexpdas::afficher(principale);   // as the menu entry opens it
class frmexpdas : public FenetreTransfert {
    Q_OBJECT
public:
    explicit frmexpdas(QWidget* parent = nullptr);

    // The open window, or nullptr.
    static frmexpdas* ouverte();
    // Loads the window (or brings the open one to the front) and prepares its
    // lists; without any employer it says so, the window staying open.
    static frmexpdas* afficher(MDI_princ* principale);

    QComboBox*& cmbannee = source;
    QComboBox*& CmbAnneeDest = destination;
};
