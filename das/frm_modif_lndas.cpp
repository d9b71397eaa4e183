/*
 * Edits the current row of the lines window's record set. remplir copies that row into the fields
 * and remembers its key, and it must run before the dialog is shown because the save relies on
 * that key. "Enregistrer" checks the entry against the lines window's year, returns the record set
 * to the remembered row, writes the edited values there, then tells the lines window before
 * closing. On a failed check or a refused write the dialog stays open with the entry as typed.
 */
#include "das/frm_modif_lndas.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/FenetreReference.h"
#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "das/frmlndas.h"
#include "employees/SalarieDeLigne.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/CtrlDuree.h"
#include "platform/Fenetres.h"
#include "platform/JeuEnregistrements.h"
#include "platform/ParametresRegionaux.h"

frm_modif_lndas::frm_modif_lndas(frmlndas& lignes, QWidget* parent)
    : QDialog(parent ? parent : &lignes), lignes_(lignes)
{
    setObjectName(QStringLiteral("frm_modif_lndas"));
    setWindowTitle(QStringLiteral("Modifier Ligne DAS"));
    construire();
    definirTailleTwips(this, 5280, 3510);
    CentrerForm(this);
}

void frm_modif_lndas::construire()
{
    construireChamps(this);
    // The wage field accepts at most 15 characters here.
    sal_annueledit->setMaxLength(15);
    LabNom = creerEtiquette(QStringLiteral("LabNom"), QString(), this);
    LabPrenom = creerEtiquette(QStringLiteral("LabPrenom"), QString(), this);
    Lab_date_naiss = creerEtiquette(QStringLiteral("Lab_date_naiss"), QString(), this);
    Label1 = creerEtiquette(QStringLiteral("Label1"), QStringLiteral("Salaire annuel"), this);
    Label2 = creerEtiquette(QStringLiteral("Label2"), QStringLiteral("Durée de travail"), this);
    Label3 = creerEtiquette(QStringLiteral("Label3"), QStringLiteral("Date :"), this);
    cmdok = creerBouton(QStringLiteral("cmdok"), QStringLiteral("Enregistrer"),
                        QStringLiteral("pour enregistrer les modifications apportées à cette ligne DAS"), this);
    cmdanul = creerBouton(QStringLiteral("cmdanul"), QStringLiteral("Fermer"),
                          QStringLiteral("pour fermer cette fenêtre sans enregistrer les modifications apportées à la "
                                         "ligne DAS"),
                          this);
    declarerBoutonFermer(cmdanul);

    auto* identite = new QVBoxLayout;
    for (QLabel* l : {LabNom, LabPrenom, Lab_date_naiss})
        identite->addWidget(l);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(identite);
    disposerChamps(colonne, Label1, Label2, nullptr, Label3);
    placerBoutonsEnBas(colonne, cmdok, cmdanul);

    connect(cmdok, &QPushButton::clicked, this, &frm_modif_lndas::cmdok_Click);
    connect(cmdanul, &QPushButton::clicked, this, &frm_modif_lndas::cmdanul_Click);
    surChampQuitte(sal_annueledit, cmdanul, [this] { sal_annueledit_LostFocus(); });
    surChampQuitte(mskdate, cmdanul, [this] { mskdate_LostFocus(); });
}

void frm_modif_lndas::remplir()
{
    // The record set is shared with the lines window and may move while the dialog is open; ligne_
    // lets surLaLigne come back to this row.
    const JeuEnregistrements& rs = *lignes_.lignes();
    ligne_ = rs.cleLigne();
    // The wage is shown in the regional format so that lireMontantSaisi can read it back.
    sal_annueledit->definirTexte(ParametresRegionaux::texteNombre(rs.valeur(QStringLiteral("sal_annuel")).toDouble()));
    const QString mouvementLu = rs.texte(QStringLiteral("type_date_es"));
    // "E" gives Entrée and "S" gives Sortie; any other value, including an empty one, leaves no
    // movement chosen.
    choisirMouvement(mouvementLu == QLatin1String("E")   ? MouvementDas::Entree
                     : mouvementLu == QLatin1String("S") ? MouvementDas::Sortie
                                                         : MouvementDas::Aucun);
    const QDate date = rs.date(QStringLiteral("date_es"));
    if (date.isValid()) {
        mskdate->definirTexte(date.toString(QStringLiteral("dd/MM/yyyy")));
        // A date outside the calendar's range still fills the date field but leaves the calendar
        // selection as it was.
        if (date >= clend_naiss->minimumDate() && date <= clend_naiss->maximumDate())
            clend_naiss->setSelectedDate(date);
    } else {
        mskdate->vider();
    }
    nbj_travailctrl->definirValeur(int(rs.entier(QStringLiteral("nbj_travail"))));
    nbj_travailctrl->definirUnite(rs.texte(QStringLiteral("type_dure")));
    // An employee missing from the register leaves the labels empty.
    const SalarieLigne s = chercherSalarieLigne(MDI_princ::instance()->cn, rs.texte(QStringLiteral("num_salarie")),
                                                rs.entier(QStringLiteral("cpt_z")));
    // The labels keep the prefixes "Nom" and "Prénom"; the birth date has none.
    if (s.trouve) {
        LabNom->setText(QStringLiteral("Nom      :") + s.nom);
        LabPrenom->setText(QStringLiteral("Prénom  : ") + s.prenom);
        Lab_date_naiss->setText(s.dateNaissance);
    }
}

void frm_modif_lndas::sal_annueledit_LostFocus()
{
    // Only a warning: the text stays as typed and the focus is not moved.
    if (!lireMontantSaisi(sal_annueledit->texte()))
        BoiteMessage(QStringLiteral("Veuillez saisir un nombre!"), BoutonOK | IconeExclamation);
}

bool frm_modif_lndas::surLaLigne() const
{
    JeuEnregistrements& rs = *lignes_.lignes();
    // A negative ligne_ means no row was recorded, which gives false. Otherwise the record set is
    // moved only when it stands on another row, and a failed move also gives false, which the
    // modification check receives.
    return ligne_ >= 0 && (rs.cleLigne() == ligne_ || rs.allerACle(ligne_));
}

void frm_modif_lndas::cmdok_Click()
{
    const SaisieLigneDas s = saisieChamps();
    const VerdictLigneDas v = controlerModificationLigneDas(s, lignes_.annee(), surLaLigne());
    if (!conclure(v))
        return;
    // The key columns stay as they are; a row the database refuses is left
    // as it was, the dialog open.
    if (!ecrireLigne(*lignes_.lignes(), valeursSaisies(s, v)))
        return;
    // The lines window is told before the dialog closes and before the success message appears.
    lignes_.ligneModifiee();
    accept();
    BoiteMessage(QStringLiteral("Ligne DAS modifiée avec succès!"), BoutonOK | IconeInformation);
}

void frm_modif_lndas::cmdanul_Click() { reject(); }
