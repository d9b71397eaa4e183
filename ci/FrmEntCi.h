#pragma once

#include <QString>

#include "ci/ControlesEnteteCi.h"
#include "core/FenetreEntetes.h"

class ChampMasque;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmlnCi;

// The CI header window ("Déclaration arrêt de chantier(s)"), a child of the
// main window opened by "Traitement CI": it lists the CI headers, creates a
// header once Verif_entete has passed (employer, reference, dates, declared
// count and indemnity, the three charges, weekly hours, bank account and
// agency, telephone), deletes a header without lines, and starts what works
// on the selected header: its lines window, the correction of the header
// (frm_mod_entci) and the export of its CI file.
//
//   FrmEntCi::afficher(principale);   // as the menu entry opens it
class FrmEntCi : public FenetreEntetes {
    Q_OBJECT
public:
    explicit FrmEntCi(QWidget* parent = nullptr);
    ~FrmEntCi() override;

    // The open window, or nullptr.
    static FrmEntCi* ouverte();
    // Loads the window, or brings the open one to the front.
    static FrmEntCi* afficher(MDI_princ* principale);

    // The checks of a new header on the fields as they are typed: the first
    // refusal shows its message and takes the focus to its field; a charge
    // that is not the one due asks whether to go on. True when every check
    // passed; nothing is stored.
    bool Verif_entete();
    // The entry fields as typed.
    SaisieEnteteCi saisie() const;
    // The lines window opened from here and still open, or nullptr.
    frmlnCi* lignesCi() const;

    // The reference of the header whose lines were last opened.
    QString ReferenceCourante;

    // --- Controls ----------------------------------------------------------------------
    QComboBox* cmbemp;
    QLineEdit* TxtTelephone;
    ChampMasque* Mskreference;
    ChampMasque* MskDateArret;
    ChampMasque* MskDateReprise;
    ChampMasque* total_salEdit;
    QComboBox* CmbHS;
    ChampMasque* sumedit;
    ChampMasque* SS26;
    ChampMasque* SS1221;
    ChampMasque* SS0375;
    QComboBox* CmbBnq;
    QLabel* LibBnq;
    ChampMasque* MskAgbnq;
    ChampMasque* MskNCompteBnq;
    QLineEdit* txtAgBnq;
    QPushButton* cmdajt;
    QPushButton* Command1;
    QPushButton* cmddetail;
    QPushButton* cmdmod;
    QPushButton* cmdDelete;
    QPushButton* cmdexpor;
    // The export's option of the fixed folder.
    QGroupBox* Frame5;
    QCheckBox* chkChemin;

public slots:
    void cmdajt_Click();
    void Command1_Click();
    void cmddetail_Click();
    void cmdmod_Click();
    void cmdDelete_Click();
    // The export of the selected header's CI file.
    void cmdexpor_Click();

protected:
    FenetreLignes* creerFenetreLignes(const CleEntete& cle) override;
    QStringList colonnesOuverture(bool modal) const override;

private:
    void construire();
    void charger();
    void cmbemp_Click();
    void CmbBnq_Click();
    void sumedit_LostFocus();
    void MskAgbnq_LostFocus();
    void DataGrid1_Click();
    // Entering a charge field puts the charge due into it; leaving it warns
    // when it is not a number.
    void brancherCharge(ChampMasque* champ, ChargeCi charge, const QString& avertissement);
    // The fields as they are after an add, ready for the next header.
    void viderSaisie();
};
