/*
 * Builds the add-line dialog on top of DialogueLigneCi, which supplies the date, hours, wage and
 * name fields; this file adds the employee's number, key, picker and the keep boxes. CptZChoisi
 * and NumeroDeLaListe are shared between the picker, the number field and the store: the picker
 * sets them, and any edit of the number resets them. Fields passed to suivre report leaving
 * through champLaisse, which routes each to its own handler. cmdok_Click runs its checks in order,
 * stores through the lines window, and only then does preparerSuivante clear the fields.
 */
#include "ci/frm_add_LnCi.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ci/DeclarationCi.h"
#include "ci/frmlnCi.h"
#include "core/Declarations.h"
#include "core/FenetreReference.h"
#include "core/MDI_princ.h"
#include "core/Zeros.h"
#include "employees/SalarieDeLigne.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/Fenetres.h"
#include "platform/LectureTexte.h"

namespace {
// Every database call in this file goes through the main window's connection, so
// MDI_princ::instance() must exist while the dialog is open.
Connexion& connexion() { return MDI_princ::instance()->cn; }

// These boxes sit in Frame1, so they are disabled with it until an employee is known; only
// preparerSuivante reads them.
QCheckBox* garder(const QString& nom, QWidget* parent)
{
    auto* c = new QCheckBox(parent);
    c->setObjectName(nom);
    c->setToolTip(QStringLiteral("Garder cette valeur pour la ligne suivante"));
    return c;
}
} // namespace

frm_add_LnCi::frm_add_LnCi(frmlnCi& lignes, QWidget* parent)
    : DialogueLigneCi(lignes, OperationLigneCi::Ajout, QStringLiteral("frm_add_LnCi"),
                      QStringLiteral("Ajouter Ligne Chômage Intempérie"), QStringLiteral("Créer"), parent)
{
    num_saledit = new ChampMasque(this);
    num_saledit->setObjectName(QStringLiteral("num_saledit"));
    num_saledit->definirMasque(QStringLiteral("##########"), QLatin1Char(' '));
    num_saledit->definirSelectionAuFocus(true);
    mskcle = new ChampMasque(this);
    mskcle->setObjectName(QStringLiteral("mskcle"));
    mskcle->definirMasque(QStringLiteral("##"), QLatin1Char('_'));
    cmdins = creerBouton(QStringLiteral("cmdins"), QStringLiteral("Inserer..."),
                         QStringLiteral("Choisir le salarié dans la liste des salariés"), this);
    // Without this the focused picker button could become the dialog's default button, and Enter
    // in a field would open the picker.
    cmdins->setAutoDefault(false);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    ChkDE = garder(QStringLiteral("ChkDE"), Frame1);
    ChKNbh = garder(QStringLiteral("ChKNbh"), Frame1);
    ChkMth = garder(QStringLiteral("ChkMth"), Frame1);
    auto* ligne = new QGridLayout(Frame1);
    // The six fields take grid rows 0 to 5 in this order. The keep boxes below rely on it: row 0
    // is the hiring date, row 3 the hours, row 4 the hourly wage.
    const std::pair<const char*, QWidget*> champs[] = {
        {"Date Embauche :", MskDateEmbauche}, {"Date Arrêt :", MskDateArret},
        {"Date Reprise :", MskDateReprise},   {"Nombre heures arrêt :", TxtNbHeure},
        {"Montant horaire :", TxtMtHoraire},  {"Montant Indemnise (75%):", LblMontantIndemnise}};
    int rangee = 0;
    for (const auto& [libelle, champ] : champs) {
        ligne->addWidget(new QLabel(QString::fromUtf8(libelle), Frame1), rangee, 0);
        ligne->addWidget(champ, rangee++, 1);
    }
    ligne->addWidget(ChkDE, 0, 2);
    ligne->addWidget(ChKNbh, 3, 2);
    ligne->addWidget(ChkMth, 4, 2);

    auto* salarie = new QGridLayout;
    salarie->addWidget(new QLabel(QStringLiteral("N° Salarié :"), this), 0, 0);
    salarie->addWidget(num_saledit, 0, 1);
    salarie->addWidget(new QLabel(QStringLiteral("Clé :"), this), 0, 2);
    salarie->addWidget(mskcle, 0, 3);
    salarie->addWidget(cmdins, 1, 1, 1, 3);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(salarie);
    for (QLabel* l : {Lab_nom, lab_prenom, Lab_date_naiss})
        colonne->addWidget(l);
    colonne->addWidget(Frame1);
    placerBoutonsEnBas(colonne, cmdok, cmdanul);

    connect(cmdins, &QPushButton::clicked, this, &frm_add_LnCi::cmdins_Click);
    connect(cmdok, &QPushButton::clicked, this, &frm_add_LnCi::cmdok_Click);
    connect(cmdanul, &QPushButton::clicked, this, &frm_add_LnCi::cmdanul_Click);
    connect(num_saledit, &QLineEdit::textChanged, this, &frm_add_LnCi::num_saledit_Change);
    // Leaving any of these four fields calls champLaisse, which dispatches to the matching
    // LostFocus handler.
    for (ChampMasque* champ : {num_saledit, mskcle, MskDateReprise, TxtNbHeure})
        suivre(champ);
    // Tab follows the screen: the employee, then each field before the box
    // that keeps it, then the two buttons.
    ordonnerTabulation({num_saledit, mskcle, cmdins, MskDateEmbauche, ChkDE, MskDateArret, MskDateReprise, TxtNbHeure,
                        ChKNbh, TxtMtHoraire, ChkMth, cmdok, cmdanul});

    // Load: the site's dates, the line's fields closed until an employee is
    // known, "Créer" until a number is there; then what the lines window
    // presets before showing the dialog.
    definirTailleTwips(this, 4560, 4560);
    CentrerForm(this);
    // With no site, the two date fields keep whatever DialogueLigneCi put in them.
    if (const std::optional<ChantierCi> site = chantier()) {
        MskDateArret->definirTexte(site->arret.toString(QStringLiteral("dd/MM/yyyy")));
        MskDateReprise->definirTexte(site->reprise.toString(QStringLiteral("dd/MM/yyyy")));
    }
    Frame1->setEnabled(false);
    cmdok->setEnabled(false);
    LblMontantIndemnise->setText(QStringLiteral("00000000.00"));
    TxtMtHoraire->definirTexte(QStringLiteral("00000000.00"));
    MskDateEmbauche->vider();
    activerChoixSalarie();
    CptZChoisi = 1;
    NumeroDeLaListe = false;
    // The dialog opens on the employee's number, the first field.
    num_saledit->setFocus(Qt::OtherFocusReason);
}

void frm_add_LnCi::activerChoixSalarie()
{
    const std::optional<bool> vide = registreVide(connexion());
    // An empty optional means the lookup failed, so the picker is off then as well as when salarie
    // is empty.
    cmdins->setEnabled(vide && !*vide);
}

void frm_add_LnCi::cmdins_Click()
{
    const std::optional<SalarieChoisi> choix = choisirSalarie(this);
    // A cancelled pick leaves every field and both flags as they were.
    if (!choix)
        return;
    // The counter and NumeroDeLaListe are set only after the number is written: a textChanged of
    // num_saledit goes through num_saledit_Change, which resets both.
    num_saledit->definirTexte(choix->numero);
    CptZChoisi = choix->cptZ;
    mskcle->definirTexte(choix->cle);
    montrerSalarie(choix->numSalarie, CptZChoisi);
    cmdok->setEnabled(true);
    Frame1->setEnabled(true);
    NumeroDeLaListe = true;
    // Now that Frame1 is open, the hours are derived again from the dates already shown.
    MskDateReprise_LostFocus();
}

void frm_add_LnCi::champLaisse(QObject* champ)
{
    // A field not handled here falls through to the base dialog's own handling.
    if (champ == num_saledit)
        num_saledit_LostFocus();
    else if (champ == mskcle)
        mskcle_LostFocus();
    else if (champ == MskDateReprise)
        MskDateReprise_LostFocus();
    else if (champ == TxtNbHeure)
        TxtNbHeure_LostFocus();
    else
        DialogueLigneCi::champLaisse(champ);
}

// A number changed by hand no longer names the picked employee: his counter
// goes with him, so that the number typed is looked up as an employee with an
// SS number.
void frm_add_LnCi::num_saledit_Change()
{
    NumeroDeLaListe = false;
    CptZChoisi = 1;
}

// Créer stays disabled while the number is blank once trimmed.
void frm_add_LnCi::num_saledit_LostFocus() { cmdok->setEnabled(!rogner(num_saledit->texte()).isEmpty()); }

void frm_add_LnCi::mskcle_LostFocus()
{
    // Only an Incorrecte verdict takes the focus back to the number; other refusals just show
    // their message, and Frame1 stays as it was.
    const VerdictCleSalarie verdict = controlerCleSalarie(num_saledit->texte(), mskcle->texte(), NumeroDeLaListe);
    if (verdict != VerdictCleSalarie::Correcte) {
        BoiteMessage(messageCleSalarie(verdict));
        if (verdict == VerdictCleSalarie::Incorrecte)
            num_saledit->setFocus();
        return;
    }
    Frame1->setEnabled(true);
    // The SS number is the trimmed number followed by the key, for example "1234567890" and "12"
    // give "123456789012", looked up with the current counter.
    montrerSalarie(rogner(num_saledit->texte()) + mskcle->texte(), CptZChoisi);
}

void frm_add_LnCi::MskDateReprise_LostFocus()
{
    // The hours are checked at once only when heuresDesDates reports it filled them in from the
    // dates.
    if (heuresDesDates())
        TxtNbHeure_LostFocus();
}

// The hours are only checked: the indemnity shown follows them when the
// hourly wage is next left, and is computed again when the line is stored.
void frm_add_LnCi::TxtNbHeure_LostFocus()
{
    // The warning leaves the focus where the user moved it; the value is refused again by
    // Valider_Saisie when the line is stored.
    if (!lireMontantSaisi(TxtNbHeure->texte()))
        BoiteMessage(QStringLiteral("Veuillez saisir une valeur numérique SVP"), IconeExclamation);
}

// The line is stored once it passed its checks, its employee is in salarie
// and the declaration has no line of his; its indemnity is computed from its
// hours and hourly wage.
void frm_add_LnCi::cmdok_Click()
{
    // The checks run from the cheapest to those needing the database, and the first one that fails
    // stops the store.
    if (!Valider_Saisie())
        return;
    const QString numero = rogner(num_saledit->texte());
    if (numero.isEmpty()) {
        BoiteMessage(QStringLiteral("Vous n'avez pas sélectionné de salarié ! "), IconeExclamation);
        return;
    }
    // The key check of the key field again: the field can be left with a
    // refused key, and ten zeros name nobody unless he was picked.
    const VerdictCleSalarie cle = controlerCleSalarie(numero, mskcle->texte(), NumeroDeLaListe);
    if (cle != VerdictCleSalarie::Correcte) {
        BoiteMessage(messageCleSalarie(cle));
        if (cle == VerdictCleSalarie::Incorrecte)
            num_saledit->setFocus();
        return;
    }
    Connexion& cn = connexion();
    const std::optional<bool> vide = registreVide(cn);
    // An empty optional means the register could not be read, so the connection's last error is
    // shown.
    if (!vide) {
        BoiteMessage(cn.derniereErreur(), IconeExclamation);
        return;
    }
    // An empty register means no employee can match: creation is offered, the picker is switched
    // on if he was created, and no line is stored either way.
    if (*vide) {
        if (proposerCreationSalarie(this, num_saledit->texte(), mskcle->texte(), true))
            activerChoixSalarie();
        return;
    }
    // Built the same way as the number shown by mskcle_LostFocus, so the employee displayed is the
    // one looked up.
    const QString numSalarie = numero + mskcle->texte();
    const SalarieLigne salarie = chercherSalarieLigne(cn, numSalarie, CptZChoisi);
    // lu false means the read failed, while trouve false means the read worked but no such
    // employee exists.
    if (!salarie.lu) {
        BoiteMessage(salarie.erreur, IconeExclamation);
        return;
    }
    if (!salarie.trouve) {
        proposerCreationSalarie(this, num_saledit->texte(), mskcle->texte(), false);
        return;
    }
    const PresenceLignes existante =
        presenceLignesSalarie(cn, declarationCi(), fenetreLignes().cle(), numSalarie, CptZChoisi);
    // One message covers both outcomes: the read error when the lookup failed, otherwise the
    // existing-line message.
    if (!existante.lue || existante.presentes) {
        BoiteMessage(existante.lue ? messageLigneExistante() : existante.erreur, IconeExclamation);
        return;
    }
    // The stored values come from lireLigneCi on the typed entry, not from the indemnity label on
    // screen.
    const LigneCi l = lireLigneCi(saisie());
    // On a failed add the dialog keeps every field, so the user can retry.
    if (!fenetreLignes().ajouterLigne({{QStringLiteral("N_SecSoc"), numSalarie},
                                       {QStringLiteral("Cpt_z"), CptZChoisi},
                                       {QStringLiteral("Date_embauche"), l.embauche},
                                       {QStringLiteral("date_arret"), l.arret},
                                       {QStringLiteral("Date_reprise"), l.reprise},
                                       {QStringLiteral("Nb_Heure"), l.heures},
                                       {QStringLiteral("Mt_Indemnise"), QVariant::fromValue(l.indemnite)},
                                       {QStringLiteral("Salaire_Horaire"), QVariant::fromValue(l.salaireHoraire)}}))
        return;
    // The fields are cleared only after a successful store.
    preparerSuivante();
    BoiteMessage(QStringLiteral("Ligne Ci ajoutée avec succès !"), IconeInformation);
}

void frm_add_LnCi::preparerSuivante()
{
    num_saledit->definirTexte(NumeroSSVide);
    // The label reset here is "0", not the constructor's "00000000.00".
    LblMontantIndemnise->setText(QStringLiteral("0"));
    for (QLabel* l : {Lab_nom, lab_prenom, Lab_date_naiss})
        l->clear();
    // A checked box keeps its field for the next employee, while an unchecked one resets it.
    if (!ChkDE->isChecked())
        MskDateEmbauche->vider();
    if (!ChKNbh->isChecked())
        TxtNbHeure->definirTexte(QStringLiteral("0"));
    if (!ChkMth->isChecked())
        TxtMtHoraire->definirTexte(QStringLiteral("0"));
    // Both flags are reset here as well as by the text change, so the next line starts with
    // counter 1 whatever definirTexte emits.
    NumeroDeLaListe = false;
    CptZChoisi = 1;
    num_saledit->setFocus(Qt::OtherFocusReason);
}

void frm_add_LnCi::cmdanul_Click()
{
    // reinit is called only after the dialog has been rejected, so the lines window refreshes once
    // this dialog is closed.
    reject();
    fenetreLignes().reinit();
}
