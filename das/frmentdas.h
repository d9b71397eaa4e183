#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>
#include <optional>

#include "core/FenetreEntetes.h"
#include "das/DonneesDas.h"
#include "das/ImpressionDas.h"

class ChampMasque;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPrinter;
class QPushButton;
class frmlndas;

// The DAS header window ("Entête DAS"), a child of the main window opened by
// "Traitement des DAS": it lists the DAS headers of every employer, creates a
// principal or complementary header from a campaign, an employer and the two
// declared totals, deletes a header without lines, and starts what works on
// the selected header: its lines window, the correction of its declared
// totals, its export and its printouts.
//
//   frmentdas::afficher(principale);   // as the menu entry opens it
class frmentdas : public FenetreEntetes {
    Q_OBJECT
public:
    explicit frmentdas(QWidget* parent = nullptr);
    ~frmentdas() override;

    // The open window, or nullptr.
    static frmentdas* ouverte();
    // Loads the window (or brings the open one to the front) with its lists
    // filled. Without any campaign or employer it says so and opens nothing.
    static frmentdas* afficher(MDI_princ* principale);

    // Fills the campaign and employer lists from the shared sets, with no
    // choice made.
    void remplirListes();
    // The lines window opened from here and still open, or nullptr.
    frmlndas* lignesDas() const;

    // --- Current-header keys: the header whose lines were last opened -------------
    QString NumEmpCourant;
    int AnneeCourante = 0;
    int TypeDasCourant = 0;

    // --- Controls ----------------------------------------------------------------------
    QComboBox* cmbannee;
    QComboBox* cmbemp;
    ChampMasque* sumEdit;
    ChampMasque* total_salEdit;
    QCheckBox* cmplCheck;
    QPushButton* cmdajt;
    QPushButton* Command1;
    QGroupBox* Frame5;
    QPushButton* cmddetail;
    QPushButton* cmdmod;
    QPushButton* cmdexpor;
    QCheckBox* chkChemin;
    QPushButton* Cmdprint;
    QPushButton* CmdPrintLn;
    QPushButton* CmdCD;
    QPushButton* cmdDelete;

public slots:
    void cmdajt_Click();
    void Command1_Click();
    void cmdDelete_Click();
    void cmddetail_Click();
    void cmdmod_Click();
    // The export of the selected header's DAS file, into the export folder
    // when chkChemin is ticked, else where the clerk chooses.
    void cmdexpor_Click();
    // The previews of the selected header's declaration form, list of lines
    // and CD jacket.
    void Cmdprint_Click();
    void CmdPrintLn_Click();
    void CmdCD_Click();

protected:
    FenetreLignes* creerFenetreLignes(const CleEntete& cle) override;
    QStringList colonnesOuverture(bool modal) const override;
    void decharger() override;

private:
    void construire();
    void charger();
    void sumEdit_LostFocus();
    void DataGrid1_Click();
    // Enables or disables the action frame.
    void activerActions(bool actives);
    // The selected DAS read afresh, or nothing after the box that says why.
    std::optional<DonneesDas> lireDasSelectionnee();
    std::optional<EmployeurDas> lireEmployeur(const DonneesDas& das);
    void apercu(const QString& titre, const std::function<void(QPrinter*)>& peindre,
                QPageLayout::Orientation orientation);
};
