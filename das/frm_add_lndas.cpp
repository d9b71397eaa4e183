/*
 * Adds DAS lines, one employee at a time, to the lines window that owns the dialog. The
 * constructor builds the controls and keeps the entry frame and "Créer" disabled; preparer then
 * resets the entry before it is shown. The employee is named in one of two ways. Typing the number
 * then leaving the key runs the key check, which enables the frame and shows the employee. The
 * picker fills the number and key itself and sets NumeroDeLaListe. CptZChoisi and NumeroDeLaListe
 * are state shared by these paths: typing in the number resets both, and "Créer" hands both to the
 * add check before storing through lignes_ and clearing the entry for the next line.
 */
#include "das/frm_add_lndas.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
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
#include "platform/LectureTexte.h"
#include "platform/ParametresRegionaux.h"

namespace {
// Every register lookup and the add check go through the main window's connection.
Connexion& connexion() { return MDI_princ::instance()->cn; }
} // namespace

// With no parent given, the lines window itself becomes the parent.
frm_add_lndas::frm_add_lndas(frmlndas& lignes, QWidget* parent) : QDialog(parent ? parent : &lignes), lignes_(lignes)
{
    setObjectName(QStringLiteral("frm_add_lndas"));
    setWindowTitle(QStringLiteral("Ajouter à la DAS"));
    construire();
    definirTailleTwips(this, 5265, 4215);
    CentrerForm(this);
    Frame1->setEnabled(false);
    cmdok->setEnabled(false);
}

void frm_add_lndas::construire()
{
    Label1 = creerEtiquette(QStringLiteral("Label1"), QStringLiteral("N° Salarié :"), this);
    num_saledit = new ChampMasque(this);
    num_saledit->setObjectName(QStringLiteral("num_saledit"));
    num_saledit->definirMasque(QStringLiteral("##########"), QLatin1Char(' '));
    num_saledit->definirSelectionAuFocus(true);
    Label4 = creerEtiquette(QStringLiteral("Label4"), QStringLiteral("Clé :"), this);
    mskcle = new ChampMasque(this);
    mskcle->setObjectName(QStringLiteral("mskcle"));
    mskcle->definirMasque(QStringLiteral("##"), QLatin1Char('_'));
    cmdins = creerBouton(QStringLiteral("cmdins"), QStringLiteral("Inserer..."),
                         QStringLiteral("pour inserer le numéro d'un salarié existant"), this);
    // Auto-default off keeps these buttons from becoming the dialog's default, so Enter does not
    // set them off.
    cmdins->setAutoDefault(false);
    auto* salarie = new QHBoxLayout;
    salarie->addWidget(Label1);
    salarie->addWidget(num_saledit, 2);
    salarie->addWidget(Label4);
    salarie->addWidget(mskcle, 1);
    salarie->addWidget(cmdins);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    construireChamps(Frame1);
    Lab_nom = creerEtiquette(QStringLiteral("Lab_nom"), QString(), Frame1);
    lab_prenom = creerEtiquette(QStringLiteral("lab_prenom"), QString(), Frame1);
    Lab_date_naiss = creerEtiquette(QStringLiteral("Lab_date_naiss"), QString(), Frame1);
    Label2 = creerEtiquette(QStringLiteral("Label2"), QStringLiteral("Salaire Annuel :"), Frame1);
    Label6 = creerEtiquette(QStringLiteral("Label6"), QStringLiteral("Durée Travaillée :"), Frame1);
    Label3 = creerEtiquette(QStringLiteral("Label3"), QStringLiteral("Date :"), Frame1);
    Frame3 = new QGroupBox(Frame1);
    Frame3->setObjectName(QStringLiteral("Frame3"));

    auto* identite = new QHBoxLayout;
    for (QLabel* l : {Lab_nom, lab_prenom, Lab_date_naiss})
        identite->addWidget(l, 1);
    auto* cadre = new QVBoxLayout(Frame1);
    cadre->addLayout(identite);
    disposerChamps(cadre, Label2, Label6, Frame3, Label3);

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    cmdok = creerBouton(QStringLiteral("cmdok"), QStringLiteral("Créer"), QStringLiteral("pour créer la nouvelle ligne DAS"),
                        Frame2);
    cmdanul = creerBouton(QStringLiteral("cmdanul"), QStringLiteral("Fermer"),
                          QStringLiteral("pour fermer cette fenêtre sans créer de nouvelle ligne DAS"), Frame2);
    declarerBoutonFermer(cmdanul);
    auto* boutons = new QHBoxLayout(Frame2);
    for (QPushButton* b : {cmdok, cmdanul}) {
        b->setAutoDefault(false);
        boutons->addWidget(b);
    }

    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(salarie);
    colonne->addWidget(Frame1, 1);
    colonne->addWidget(Frame2);

    connect(cmdins, &QPushButton::clicked, this, &frm_add_lndas::cmdins_Click);
    connect(cmdok, &QPushButton::clicked, this, &frm_add_lndas::cmdok_Click);
    connect(cmdanul, &QPushButton::clicked, this, &frm_add_lndas::cmdanul_Click);
    connect(num_saledit, &QLineEdit::textChanged, this, &frm_add_lndas::num_saledit_Change);
    surChampQuitte(num_saledit, cmdanul, [this] { num_saledit_LostFocus(); });
    surChampQuitte(mskcle, cmdanul, [this] { mskcle_LostFocus(); });
    surChampQuitte(mskdate, cmdanul, [this] { mskdate_LostFocus(); });
}

void frm_add_lndas::preparer()
{
    // Zero in the regional form, so that it reads as a number on any machine.
    sal_annueledit->definirTexte(QStringLiteral("00000000") + ParametresRegionaux::separateurDecimal()
                                 + QStringLiteral("00"));
    nbj_travailctrl->effacer();
    mskdate->vider();
    for (QLabel* l : {Lab_nom, lab_prenom, Lab_date_naiss})
        l->clear();
    choisirMouvement(MouvementDas::Entree);
    // A register check that could not run counts as empty here, so "Inserer..." is disabled in
    // that case too.
    cmdins->setEnabled(registreNonVide());
    CptZChoisi = 1;
    NumeroDeLaListe = false;
}

bool frm_add_lndas::registreNonVide() const
{
    const std::optional<bool> vide = registreVide(connexion());
    return vide && !*vide;
}

// --- The employee -------------------------------------------------------------------------

// A number changed by hand no longer names the picked employee: his counter
// goes with him.
void frm_add_lndas::num_saledit_Change()
{
    NumeroDeLaListe = false;
    CptZChoisi = 1;
}

// Blanking the number disables "Créer" again; any non-blank number enables it before the key is
// checked.
void frm_add_lndas::num_saledit_LostFocus() { cmdok->setEnabled(!rogner(num_saledit->texte()).isEmpty()); }

void frm_add_lndas::mskcle_LostFocus()
{
    // When the check blocks, the entry frame is not enabled by this call, and the focus goes back
    // to the number only when the fault is on it. Otherwise the employee is looked up by the
    // trimmed number followed by the key, e.g. "123" and "45" give "12345".
    const VerdictLigneDas v = controlerCleLigneDas(num_saledit->texte(), mskcle->texte(), NumeroDeLaListe);
    if (v.bloque()) {
        BoiteMessage(v.message, v.style);
        if (v.champ == ChampLigneDas::Numero)
            num_saledit->setFocus(Qt::OtherFocusReason);
        return;
    }
    Frame1->setEnabled(true);
    montrerSalarie(rogner(num_saledit->texte()) + mskcle->texte(), CptZChoisi);
}

// The labels show the employee when he is in the register, and keep what
// they showed otherwise.
void frm_add_lndas::montrerSalarie(const QString& numSalarie, int cptZ)
{
    const SalarieLigne s = chercherSalarieLigne(connexion(), numSalarie, cptZ);
    if (!s.trouve)
        return;
    Lab_nom->setText(s.nom);
    lab_prenom->setText(s.prenom);
    Lab_date_naiss->setText(s.dateNaissance);
}

void frm_add_lndas::cmdins_Click()
{
    // A cancelled pick leaves the number, key, counter and labels as they were.
    const std::optional<SalarieChoisi> choix = choisirSalarie(this);
    if (!choix)
        return;
    num_saledit->definirTexte(choix->numero);
    // The counter and the list flag are set after the number is written, so a reset by
    // num_saledit_Change caused by that write cannot undo them.
    CptZChoisi = int(choix->cptZ);
    mskcle->definirTexte(choix->cle);
    montrerSalarie(choix->numSalarie, CptZChoisi);
    cmdok->setEnabled(true);
    Frame1->setEnabled(true);
    NumeroDeLaListe = true;
}

void frm_add_lndas::proposerCreation(bool registreVide)
{
    // When no employee is created, the entry stays as it is and the insert button is not
    // rechecked.
    if (!proposerCreationSalarie(this, num_saledit->texte(), mskcle->texte(), registreVide))
        return;
    // The register may hold its first employee now.
    cmdins->setEnabled(registreNonVide());
}

// --- "Créer" and "Fermer" -------------------------------------------------------------------

void frm_add_lndas::cmdok_Click()
{
    // The number, key, pick flag and counter are added to the field values so the check sees the
    // employee exactly as entered.
    SaisieLigneDas s = saisieChamps();
    s.numero = num_saledit->texte();
    s.cle = mskcle->texte();
    s.numeroDeLaListe = NumeroDeLaListe;
    s.cptZ = CptZChoisi;
    const VerdictLigneDas v = controlerAjoutLigneDas(connexion(), lignes_.cle(), s);
    // The line is stored once the employee exists: "Créer" again then.
    if (v.controle == ControleLigneDas::SalarieInconnu) {
        // The entry is kept, so after the employee is created "Créer" can be pressed again on the
        // same values.
        proposerCreation(v.registreVide);
        return;
    }
    if (!conclure(v, num_saledit))
        return;
    // The stored employee number is the one returned by the check, not the raw field text; cpt_z
    // is the counter that went into the check.
    ValeursChamps valeurs{{QStringLiteral("num_salarie"), v.numSalarie}, {QStringLiteral("cpt_z"), s.cptZ}};
    valeurs.append(valeursSaisies(s, v));
    // If storing fails, the entry is left untouched so the clerk can retry.
    if (!lignes_.ajouterLigne(valeurs))
        return;
    viderPourSuivante();
    BoiteMessage(QStringLiteral("Ligne DAS ajoutée avec succès !"), BoutonOK | IconeInformation);
}

// The next line starts from the no-number value and no movement, the focus
// on the number: the clerk names the next employee and chooses his movement.
// The key, the entry frame and "Créer" stay as they are.
void frm_add_lndas::viderPourSuivante()
{
    num_saledit->definirTexte(NumeroSSVide);
    // Unlike preparer, the wage is reset to a plain "0", not the regional zero.
    sal_annueledit->definirTexte(QStringLiteral("0"));
    nbj_travailctrl->effacer();
    for (QLabel* l : {Lab_nom, lab_prenom, Lab_date_naiss})
        l->clear();
    mskdate->vider();
    choisirMouvement(MouvementDas::Aucun);
    NumeroDeLaListe = false;
    CptZChoisi = 1;
    num_saledit->setFocus(Qt::OtherFocusReason);
}

void frm_add_lndas::cmdanul_Click()
{
    // The lines window is reinitialised after the dialog has been rejected.
    reject();
    lignes_.reinit();
}
