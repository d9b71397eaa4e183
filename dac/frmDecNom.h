#pragma once

#include <QString>

#include "core/FenetreEntetes.h"

class ChampMasque;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class frmlndac;

// The DAC header window ("Entête Déclaration Nominative"), a child of the
// main window opened by "Traitement Déclaration Nominative": it lists the DAC
// headers of every employer, creates a principal or complementary header from
// a period, an employer and the two declared totals, deletes a header without
// lines, and starts what works on the selected header: its lines window
// (frmlndac), the correction of its declared totals (frm_mod_Dec_Nom) and its
// export ("Exporter Fichier", with "Figer le Chemin d'Exportation").
//
//   frmDecNom::afficher(principale);   // as the menu entry opens it
class frmDecNom : public FenetreEntetes {
    Q_OBJECT
public:
    explicit frmDecNom(QWidget* parent = nullptr);
    ~frmDecNom() override;

    // The open window, or nullptr.
    static frmDecNom* ouverte();
    // Loads the window (or brings the open one to the front).
    static frmDecNom* afficher(MDI_princ* principale);

    // Fills the period and employer lists from the shared sets, with no
    // choice made.
    void remplirListes();
    // The lines window opened from here and still open, or nullptr.
    frmlndac* lignesDac() const;

    // --- Current-header keys: the header whose lines were last opened, or
    // the header last added --------------------------------------------------------
    QString NumEmployeurCourant;
    QString PeriodeCourante;
    int TypeDacCourant = 0;

    // --- Controls ----------------------------------------------------------------------
    QComboBox* CmbPeriode;
    QComboBox* cmbemp;
    QLabel* lab_RS;
    ChampMasque* sumedit;
    ChampMasque* total_salEdit;
    QCheckBox* cmplCheck;
    QPushButton* cmdajt;
    QPushButton* Command1;
    QGroupBox* Frame5;
    QPushButton* cmdDelete;
    QPushButton* cmddetail;
    QPushButton* cmdexpor;
    QPushButton* cmdmod;
    QCheckBox* chkChemin;

public slots:
    void cmdajt_Click();
    void Command1_Click();
    void cmdDelete_Click();
    void cmddetail_Click();
    void cmdmod_Click();
    // The export of the selected header's DAC file: the file goes into the
    // export folder when chkChemin is ticked, else where the save dialog
    // says; a complete file marks its period as exported.
    void cmdexpor_Click();
    // A choice in the employer list shows the employer's company name.
    void cmbemp_Click();

protected:
    FenetreLignes* creerFenetreLignes(const CleEntete& cle) override;
    QStringList colonnesOuverture(bool modal) const override;
    void DataGrid1_DblClick() override;

private:
    void construire();
    void charger();
    void sumedit_LostFocus();
    void DataGrid1_Click();
    // Enables or disables the action frame.
    void activerActions(bool actives);
};
