/*
 * A dialog that adds lines to the DAC of the lines window it is built for. The constructor fills
 * the upper grid with every employee and the lower grid with the lines already stored under that
 * window's header, then locks the entry frame. A choice from the grid or from the picker goes
 * through prendre, which refuses an employee who already has a line here; otherwise it records his
 * number and counter and unlocks the entry. cmdok_Click validates the entry, stores it through the
 * lines window, reloads the lower grid and goes back to the choice of an employee.
 */
#include "dac/frm_add_Lndac.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "dac/DeclarationDac.h"
#include "dac/frmlndac.h"
#include "employees/SalarieDeLigne.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/Fenetres.h"
#include "platform/GrilleDonnees.h"
#include "platform/JeuEnregistrements.h"
#include "platform/LectureTexte.h"

namespace {
// The connection held by the main window's single instance; both record sets and every presence
// check in this file use it.
Connexion& connexion() { return MDI_princ::instance()->cn; }

const QString DejaCreee = QStringLiteral("Vous avez déja créer une ligne pour ce salarié, ajout impossible !");

// A keep box with only an object name and no caption, owned by the entry frame.
QCheckBox* boiteGarde(const char* nom, QWidget* parent)
{
    auto* c = new QCheckBox(parent);
    c->setObjectName(QString::fromLatin1(nom));
    return c;
}
} // namespace

// With no parent given, the lines window becomes the parent. construire must run before the two
// loads, because they bind DataGrid1 and DataGrid2. The entry frame is locked last, so nothing can
// be typed before an employee is taken.
frm_add_Lndac::frm_add_Lndac(frmlndac& lignes, QWidget* parent)
    : QDialog(parent ? parent : &lignes), lignes_(lignes), salaries_(new JeuEnregistrements(&connexion(), this)),
      creees_(new JeuEnregistrements(&connexion(), this))
{
    setObjectName(QStringLiteral("frm_add_Lndac"));
    setWindowTitle(QStringLiteral("Saisie des déclarations nominatives"));
    construire();
    definirTailleTwips(this, 7630, 8060);
    CentrerForm(this);
    ChargerSalaries();
    ChargerLignesCreees();
    NumSalarieChoisi_.clear();
    Frame1->setEnabled(false);
}

void frm_add_Lndac::construire()
{
    FramSalarie = new QGroupBox(QStringLiteral("Fichier Employés"), this);
    FramSalarie->setObjectName(QStringLiteral("FramSalarie"));
    DataGrid1 = new GrilleDonnees(FramSalarie);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    auto* liste = new QVBoxLayout(FramSalarie);
    liste->addWidget(DataGrid1);

    Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    CmdAff = creerBouton(QStringLiteral("CmdAff"), QStringLiteral(">>"), QString(), Frame3);
    cmdins = creerBouton(QStringLiteral("cmdins"), QStringLiteral("Chercher ..."),
                         QStringLiteral("pour inserer le numéro d'un salarié existant"), Frame3);
    auto* choix = new QVBoxLayout(Frame3);
    choix->addStretch();
    choix->addWidget(CmdAff);
    choix->addWidget(cmdins);
    choix->addStretch();

    Lab_nom = creerEtiquette(QStringLiteral("Lab_nom"), QString(), this);
    lab_prenom = creerEtiquette(QStringLiteral("lab_prenom"), QString(), this);
    Lab_date_naiss = creerEtiquette(QStringLiteral("Lab_date_naiss"), QString(), this);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    ChkDE = boiteGarde("ChkDE", Frame1);
    ChkDA = boiteGarde("ChkDA", Frame1);
    ChKDR = boiteGarde("ChKDR", Frame1);
    ChKNbh = boiteGarde("ChKNbh", Frame1);
    ChkMth = boiteGarde("ChkMth", Frame1);
    // The order of this list matters: the loop after the connections pairs gardes[i] with
    // champs()[i] by index, so the first box locks the first field, and so on.
    const QList<QCheckBox*> gardes{ChkDE, ChkDA, ChKDR, ChKNbh, ChkMth};
    QGridLayout* champsSaisie = construireChamps(Frame1, gardes);
    CmdInit = creerBouton(QStringLiteral("CmdInit"), QStringLiteral("&Annuler"), QString(), Frame1);
    cmdok = creerBouton(QStringLiteral("cmdok"), QStringLiteral("Créer"), QStringLiteral("pour créer la nouvelle ligne DAS"),
                        Frame1);
    auto* boutonsSaisie = new QVBoxLayout;
    boutonsSaisie->addStretch();
    boutonsSaisie->addWidget(CmdInit);
    boutonsSaisie->addWidget(cmdok);
    auto* saisie = new QHBoxLayout(Frame1);
    saisie->addLayout(champsSaisie, 1);
    saisie->addLayout(boutonsSaisie);

    FramDec = new QGroupBox(QStringLiteral("Déclaration crées"), this);
    FramDec->setObjectName(QStringLiteral("FramDec"));
    DataGrid2 = new GrilleDonnees(FramDec);
    DataGrid2->setObjectName(QStringLiteral("DataGrid2"));
    auto* creees = new QVBoxLayout(FramDec);
    creees->addWidget(DataGrid2);

    cmdanul = creerBouton(QStringLiteral("cmdanul"), QStringLiteral("Fermer"),
                          QStringLiteral("pour fermer cette fenêtre sans créer de nouvelle ligne DAS"), this);
    declarerBoutonFermer(cmdanul);

    auto* haut = new QHBoxLayout;
    haut->addWidget(FramSalarie, 1);
    haut->addWidget(Frame3);
    auto* salarie = new QHBoxLayout;
    for (QLabel* l : {Lab_nom, lab_prenom, Lab_date_naiss})
        salarie->addWidget(l, 1);
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(cmdanul);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(haut, 1);
    colonne->addLayout(salarie);
    colonne->addWidget(Frame1);
    colonne->addWidget(FramDec, 1);
    colonne->addLayout(bas);

    // With autoDefault off, no button becomes the default just by taking the focus, so Enter in a
    // field does not press Créer or Fermer.
    for (QPushButton* b : {CmdAff, cmdins, CmdInit, cmdok, cmdanul})
        b->setAutoDefault(false);

    connect(CmdAff, &QPushButton::clicked, this, &frm_add_Lndac::CmdAff_Click);
    // A double click on an employee does the same as ">>".
    connect(DataGrid1, &GrilleDonnees::ligneDoubleCliquee, this, &frm_add_Lndac::CmdAff_Click);
    connect(cmdins, &QPushButton::clicked, this, &frm_add_Lndac::cmdins_Click);
    connect(CmdInit, &QPushButton::clicked, this, &frm_add_Lndac::CmdInit_Click);
    connect(cmdok, &QPushButton::clicked, this, &frm_add_Lndac::cmdok_Click);
    connect(cmdanul, &QPushButton::clicked, this, &frm_add_Lndac::cmdanul_Click);
    // A ticked keep box locks its field, which keeps its value.
    const QList<QWidget*> verrouilles = champs();
    // Each box is paired with the field at the same index. A ticked box disables its field, so
    // commencerSaisie skips it for the focus and ViderSaisie leaves its value.
    for (int i = 0; i < gardes.size(); ++i) {
        QWidget* champ = verrouilles[i];
        connect(gardes[i], &QCheckBox::toggled, this, [champ](bool garde) { champ->setEnabled(!garde); });
    }
}

void frm_add_Lndac::ChargerSalaries()
{
    // On a failed query the error is shown, but the grid is still bound. cpt_z is selected without
    // being shown, because CmdAff_Click reads it from the current row.
    if (!salaries_->ouvrir(QStringLiteral("select Num_Salarie, cpt_z, Nom, Prenom, Date_naiss from salarie "
                                          "order by Nom, Prenom, Date_naiss")))
        BoiteMessage(salaries_->derniereErreur(), IconeExclamation);
    DataGrid1->lier(salaries_);
    DataGrid1->definirColonnes({QStringLiteral("Num_Salarie"), QStringLiteral("Nom"), QStringLiteral("Prenom"),
                                QStringLiteral("date_naiss")},
                               {QStringLiteral("N° SS"), QStringLiteral("Nom"), QStringLiteral("Prenom"),
                                QStringLiteral("D.Naissance")});
}

// The lines of the window's DAC whose employee is in the register, by the
// employee's name.
void frm_add_Lndac::ChargerLignesCreees()
{
    const CleEntete& cle = lignes_.cle();
    // The three placeholders take cle.valeurs in order: employer number, period, DAC type. rtrim
    // and collate nocase make "A1 " match "a1". The inner join on both the number and cpt_z drops
    // any line whose employee is missing from the register.
    if (!creees_->ouvrir(QStringLiteral("select s.Num_salarie, s.nom, s.Prenom, l.assiette, l.NBJT, l.Type_NbJT, "
                                        "l.Type_es, l.date_es, s.date_naiss, l.NumEmployeur, l.periode, l.type_dac "
                                        "from Ligne_dac l inner join salarie s on l.NumSalarie = s.Num_salarie "
                                        "and l.cpt_z = s.cpt_z "
                                        "where rtrim(l.NumEmployeur) = rtrim(?) collate nocase "
                                        "and rtrim(l.periode) = rtrim(?) collate nocase and l.type_dac = ? "
                                        "order by s.Nom, s.Prenom, s.date_naiss"),
                         cle.valeurs))
        BoiteMessage(creees_->derniereErreur(), IconeExclamation);
    DataGrid2->lier(creees_);
    DataGrid2->definirColonnes({QStringLiteral("Num_salarie"), QStringLiteral("nom"), QStringLiteral("Prenom"),
                                QStringLiteral("assiette"), QStringLiteral("nbjt"), QStringLiteral("type_nbjt"),
                                QStringLiteral("date_naiss"), QStringLiteral("date_es"), QStringLiteral("Type_es")},
                               {QStringLiteral("N° SS"), QStringLiteral("Nom"), QStringLiteral("Prenom"),
                                QStringLiteral("Assiette"), QStringLiteral("Durée"), QStringLiteral("Type"),
                                QStringLiteral("D.Naissance"), QStringLiteral("Date E/S"), QStringLiteral("Type E/S")});
    // Shows the wage base with thousands separators and two decimals.
    DataGrid2->definirFormat(QStringLiteral("assiette"), QStringLiteral("#,##0.00"));
}

// --- The choice of the employee ---------------------------------------------------------

void frm_add_Lndac::CmdAff_Click()
{
    // Either flag means there is no current row, for example when the register is empty, so there
    // is no employee to take.
    if (salaries_->bof() || salaries_->eof()) {
        BoiteMessage(QStringLiteral("Veullez créer les employés en premier SVP!"), BoutonOK | IconeExclamation);
        return;
    }
    prendre(salaries_->texte(QStringLiteral("Num_Salarie")), int(salaries_->entier(QStringLiteral("cpt_z"))),
            salaries_->texte(QStringLiteral("Nom")), salaries_->texte(QStringLiteral("Prenom")),
            salaries_->texte(QStringLiteral("Date_naiss")));
}

void frm_add_Lndac::cmdins_Click()
{
    // A cancelled picker returns no value, and the dialog stays as it was.
    const std::optional<SalarieChoisi> choix = choisirSalarie(this);
    if (!choix)
        return;
    // The labels show the employee as the register holds him.
    const SalarieLigne s = chercherSalarieLigne(connexion(), choix->numSalarie, choix->cptZ);
    // cptZ is narrowed to int to match CptZChoisi.
    prendre(choix->numSalarie, int(choix->cptZ), s.nom, s.prenom, s.dateNaissance);
}

void frm_add_Lndac::prendre(const QString& numSalarie, int cptZ, const QString& nom, const QString& prenom,
                            const QString& dateNaissance)
{
    const PresenceLignes p = presenceLignesSalarie(connexion(), declarationDac(), lignes_.cle(), numSalarie, cptZ);
    // A failed read shows the error and takes no one, so a database error never unlocks the entry.
    if (!p.lue) {
        BoiteMessage(p.erreur, IconeExclamation);
        return;
    }
    if (p.presentes) {
        BoiteMessage(DejaCreee, BoutonOK | IconeExclamation);
        return;
    }
    // The number and counter are set only after both checks pass; cmdok_Click stores the line
    // under them.
    NumSalarieChoisi_ = numSalarie;
    CptZChoisi = cptZ;
    afficherSalarie(QStringLiteral("Nom : ") + nom, QStringLiteral("Prénom : ") + prenom,
                    QStringLiteral("Date.Naiss : ") + dateNaissance);
    commencerSaisie();
}

void frm_add_Lndac::afficherSalarie(const QString& nom, const QString& prenom, const QString& dateNaissance)
{
    Lab_nom->setText(nom);
    lab_prenom->setText(prenom);
    Lab_date_naiss->setText(dateNaissance);
}

// The entry of the line: the choice is locked, the focus goes to the first
// field that its keep box leaves free.
void frm_add_Lndac::commencerSaisie()
{
    Frame1->setEnabled(true);
    Frame3->setEnabled(false);
    FramSalarie->setEnabled(false);
    // champs() is walked in order, so the first field left free by its keep box gets the focus.
    for (QWidget* champ : champs())
        if (champ->isEnabled()) {
            champ->setFocus(Qt::OtherFocusReason);
            return;
        }
    // When all five fields are locked, there is nothing to type, and Créer gets the focus.
    cmdok->setFocus(Qt::OtherFocusReason);
}

// --- The entry ---------------------------------------------------------------------------------

void frm_add_Lndac::ViderSaisie()
{
    // Each field is reset unless its keep box is ticked. With ChkDA ticked, for example, the
    // entry/exit date carries over to the next employee. The two numeric fields go back to "0",
    // not to empty.
    if (!ChkDE->isChecked())
        CmbES->setCurrentIndex(-1);
    if (!ChkDA->isChecked())
        MskDateES->vider();
    if (!ChKDR->isChecked())
        TxtAssiette->setText(QStringLiteral("0"));
    if (!ChKNbh->isChecked())
        CmbDT->setCurrentIndex(-1);
    if (!ChkMth->isChecked())
        TxtNbJT->setText(QStringLiteral("0"));
}

// Back to the choice of an employee, the focus on the list of employees
// (given before the entry is locked, so that it does not pass to another
// control on the way).
void frm_add_Lndac::CmdInit_Click()
{
    Frame3->setEnabled(true);
    FramSalarie->setEnabled(true);
    DataGrid1->setFocus(Qt::OtherFocusReason);
    Frame1->setEnabled(false);
    afficherSalarie(QString(), QString(), QString());
    // The empty number marks the dialog as waiting for an employee again.
    NumSalarieChoisi_.clear();
    ViderSaisie();
}

void frm_add_Lndac::cmdok_Click()
{
    // The entry is checked against the lines window's period, with the ceiling messages used for
    // an addition.
    const VerdictLigneDac v =
        Valider_Saisie(saisieChamps(NumSalarieChoisi_), lignes_.periode(), messagesPlafondAjout());
    // Without a social security number, the entry is dropped and the dialog goes back to the
    // choice. The other refusals return and keep the entry for correction.
    switch (conclure(v)) {
    case Conclusion::Acceptee:
        break;
    case Conclusion::NonSansNumeroSS:
        CmdInit_Click();
        return;
    case Conclusion::NonSousLeSmig:
    case Conclusion::Refusee:
        return;
    }

    // The second check looks at the other declarations of the group. It only leads to a question:
    // "Non" abandons the save and keeps the entry.
    const PresenceLignes autre = presenceLignesSalarie(connexion(), declarationDac(), lignes_.cle(), NumSalarieChoisi_,
                                                       CptZChoisi, PorteeLignes::AutresDeclarationsDuGroupe);
    if (!autre.lue) {
        BoiteMessage(autre.erreur, IconeExclamation);
        return;
    }
    // Thanks to the short-circuit, the question is asked only when such lines exist.
    if (autre.presentes
        && BoiteMessage(QStringLiteral("Ce salarié existe dans une autre déclaration pour le même employeur et pour la "
                                       "même période, voulez vous l'enregistrer dans cette DAC complémentaire ?"),
                        BoutonsOuiNon)
            != RepOui)
        return;

    // One insert under the lines window's own header; a row the database
    // refuses is not kept, and the entry stays as it was.
    ValeursChamps valeurs{{QStringLiteral("NumSalarie"), NumSalarieChoisi_}, {QStringLiteral("cpt_z"), CptZChoisi}};
    // The typed values follow the two key columns.
    valeurs.append(valeursSaisies(v));
    if (!lignes_.ajouterLigne(valeurs))
        return;
    // A failed reload is only reported, because the line is already stored; the new line then does
    // not show in the lower grid.
    if (!creees_->relire())
        BoiteMessage(creees_->derniereErreur(), IconeExclamation);
    // After a save the dialog goes back to the choice, clearing every field whose box is unticked.
    CmdInit_Click();
}

void frm_add_Lndac::cmdanul_Click()
{
    // The dialog is rejected first, then the lines window is told to reinit, whether or not any
    // line was added.
    reject();
    lignes_.reinit();
}
