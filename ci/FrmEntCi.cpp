/*
 * The window of the CI declaration headers, built on FenetreEntetes from the description below
 * (table entete_ci, its list query and its columns with their captions). It lays out the entry
 * fields, fills the bank and employer lists from the main window's record sets, and stores a new
 * header once Verif_entete, the employer check and the reference check pass. Choosing a header in
 * the list, or adding one, enables Frame5 (the fixed export path). The buttons open the lines
 * window (frmlnCi), the modify dialog, the deletion and the export prepared by preparerExportCi.
 * At most one window is tracked, in fenetreOuverte_, through ouverte and afficher.
 */
#include "ci/FrmEntCi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ci/DeclarationCi.h"
#include "ci/FichierCi.h"
#include "ci/SuiteControlesCi.h"
#include "ci/frm_mod_entci.h"
#include "ci/frmlnCi.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/GrilleDonnees.h"
#include "platform/JeuEnregistrements.h"
#include "platform/LectureTexte.h"

namespace {
// The open window shared by ouverte and afficher; QPointer turns it back to null once the window
// is destroyed, so a closed window is never handed out.
QPointer<FrmEntCi> fenetreOuverte_;

// Thousands grouped, two decimals, negative amounts shown in parentheses.
const QString kFormatMontant = QStringLiteral("#,##0.00;(#,##0.00)");

// champs and legendes are paired by position, 15 each, so a column added to one list needs its
// caption at the same place in the other. The list query sorts by employer, then by stoppage date,
// both descending.
DescriptionEntetes descriptionEntetesCi()
{
    DescriptionEntetes d;
    d.nom = QStringLiteral("FrmEntCi");
    d.titre = QStringLiteral("Déclaration arrêt de chantier(s)");
    d.entree = QStringLiteral("wTraitCi");
    d.requete = QStringLiteral("Select * from entete_ci order by n_employeur desc, date_arret desc ");
    d.jeu = &MDI_princ::rsEnteteCi;
    d.declaration = &declarationCi();
    d.champs = {QStringLiteral("N_Identifiant"), QStringLiteral("N_employeur"),      QStringLiteral("date_arret"),
                QStringLiteral("date_reprise"),  QStringLiteral("effect_mis_arret"), QStringLiteral("montant_indemnise"),
                QStringLiteral("ChargePat"),     QStringLiteral("ChargeCp"),         QStringLiteral("ChargeCi"),
                QStringLiteral("total_calc"),    QStringLiteral("sum_calc"),         QStringLiteral("NCompteBnq"),
                QStringLiteral("LibAgBnq"),      QStringLiteral("Telephone"),        QStringLiteral("HTS")};
    d.legendes = {QStringLiteral("Identifiant"),     QStringLiteral("N° SS"),          QStringLiteral("D.Arrêt"),
                  QStringLiteral("D.Reprise"),       QStringLiteral("Effectif"),       QStringLiteral("Montant"),
                  QStringLiteral("Charge 26 %"),     QStringLiteral("Charge 12.21 %"), QStringLiteral("Charge 0.375 %"),
                  QStringLiteral("total_calc"),      QStringLiteral("sum_calc"),       QStringLiteral("N° Compte"),
                  QStringLiteral("Agence bancaire"), QStringLiteral("N° Télephone"),   QStringLiteral("Heures trv / semaine")};
    d.legendeGrille = QStringLiteral("Liste des déclarations CI");
    // Applied in charger through definirTailleTwips.
    d.largeurTwips = 9190;
    d.hauteurTwips = 6800;
    d.formatSommeCalculee = QStringLiteral("## ### ### ### ###.00");
    d.aucuneEntete = QStringLiteral("Veuillez sélectionner une déclaration CI SVP");
    return d;
}

// The columns of the lines as each way of opening them asks for them.
const QStringList colonnesBouton = {
    QStringLiteral("N_Identif"),    QStringLiteral("N_SecSoc"),   QStringLiteral("Cpt_z"),
    QStringLiteral("Date_embauche"), QStringLiteral("date_arret"), QStringLiteral("Date_reprise"),
    QStringLiteral("Nb_Heure"),     QStringLiteral("Salaire_Horaire"), QStringLiteral("Mt_Indemnise")};
// The same nine columns as colonnesBouton in another order; colonnesOuverture picks one list or
// the other by whether the lines window opens modal.
const QStringList colonnesDoubleClic = {
    QStringLiteral("N_SecSoc"),   QStringLiteral("Cpt_z"),        QStringLiteral("Mt_Indemnise"),
    QStringLiteral("N_Identif"),  QStringLiteral("date_arret"),   QStringLiteral("Date_reprise"),
    QStringLiteral("Date_embauche"), QStringLiteral("Nb_Heure"), QStringLiteral("Salaire_Horaire")};

// An amount entry: at most 15 characters, displayed with kFormatMontant.
ChampMasque* champMontant(const QString& nom, QWidget* parent)
{
    auto* c = new ChampMasque(parent);
    c->setObjectName(nom);
    c->setMaxLength(15);
    c->definirFormatAffichage(kFormatMontant);
    return c;
}

// A masked entry with the given mask and prompt character; MskAgbnq_LostFocus relies on the '_'
// prompt staying in unfilled places.
ChampMasque* champMasque(const QString& nom, const QString& masque, QChar invite, QWidget* parent)
{
    auto* c = new ChampMasque(parent);
    c->setObjectName(nom);
    c->definirMasque(masque, invite);
    return c;
}

// Every query of this window goes through the main window's connection.
Connexion& connexion() { return MDI_princ::instance()->cn; }
} // namespace

// construire must run first: charger fills and disables widgets that construire creates.
FrmEntCi::FrmEntCi(QWidget* parent) : FenetreEntetes(descriptionEntetesCi(), parent)
{
    construire();
    charger();
}

FrmEntCi::~FrmEntCi() { terminer(); }

FrmEntCi* FrmEntCi::ouverte() { return fenetreOuverte(fenetreOuverte_); }

FrmEntCi* FrmEntCi::afficher(MDI_princ* principale) { return afficherFenetre(fenetreOuverte_, principale); }

// Null when no lines window is open, or when the open one is not a frmlnCi.
frmlnCi* FrmEntCi::lignesCi() const { return qobject_cast<frmlnCi*>(lignesOuvertes()); }

void FrmEntCi::construire()
{
    auto* saisie = new QGroupBox(this);
    saisie->setObjectName(QStringLiteral("Frame1"));
    cmbemp = new QComboBox(saisie);
    cmbemp->setObjectName(QStringLiteral("cmbemp"));
    cmbemp->setEditable(true);
    cmbemp->setInsertPolicy(QComboBox::NoInsert);
    TxtTelephone = new QLineEdit(saisie);
    TxtTelephone->setObjectName(QStringLiteral("TxtTelephone"));
    Mskreference = new ChampMasque(saisie);
    Mskreference->setObjectName(QStringLiteral("Mskreference"));
    Mskreference->setMaxLength(18);
    Mskreference->definirSelectionAuFocus(true);
    // Dates use '_' as the prompt; the employee count uses a blank, so an untouched count reads as
    // blanks rather than prompts.
    MskDateArret = champMasque(QStringLiteral("MskDateArret"), QStringLiteral("##/##/####"), QLatin1Char('_'), saisie);
    MskDateReprise = champMasque(QStringLiteral("MskDateReprise"), QStringLiteral("##/##/####"), QLatin1Char('_'), saisie);
    total_salEdit = champMasque(QStringLiteral("total_salEdit"), QStringLiteral("99999"), QLatin1Char(' '), saisie);
    total_salEdit->definirSelectionAuFocus(true);
    CmbHS = new QComboBox(saisie);
    CmbHS->setObjectName(QStringLiteral("CmbHS"));
    // No choice is made until the user picks one (charger sets the index to -1); saisie then
    // reports empty weekly hours.
    CmbHS->addItems({QStringLiteral("40"), QStringLiteral("44"), QStringLiteral("48")});
    sumedit = champMontant(QStringLiteral("sumedit"), saisie);
    SS26 = champMontant(QStringLiteral("SS26"), saisie);
    SS1221 = champMontant(QStringLiteral("SS1221"), saisie);
    SS0375 = champMontant(QStringLiteral("SS0375"), saisie);
    CmbBnq = new QComboBox(saisie);
    CmbBnq->setObjectName(QStringLiteral("CmbBnq"));
    LibBnq = new QLabel(saisie);
    LibBnq->setObjectName(QStringLiteral("LibBnq"));
    MskAgbnq = champMasque(QStringLiteral("MskAgbnq"), QStringLiteral("#####"), QLatin1Char('_'), saisie);
    MskNCompteBnq = champMasque(QStringLiteral("MskNCompteBnq"), QString(20, QLatin1Char('#')), QLatin1Char('_'), saisie);
    txtAgBnq = new QLineEdit(saisie);
    txtAgBnq->setObjectName(QStringLiteral("txtAgBnq"));

    auto* gauche = new QFormLayout;
    gauche->addRow(QStringLiteral("N° Employeur :"), cmbemp);
    gauche->addRow(QStringLiteral("Téléphone :"), TxtTelephone);
    gauche->addRow(QStringLiteral("Référence :"), Mskreference);
    gauche->addRow(QStringLiteral("Date Arrêt :"), MskDateArret);
    gauche->addRow(QStringLiteral("Date Reprise :"), MskDateReprise);
    gauche->addRow(QStringLiteral("Nombre Salariés :"), total_salEdit);
    gauche->addRow(QStringLiteral("H.Semaine :"), CmbHS);
    auto* banque = new QHBoxLayout;
    banque->addWidget(CmbBnq);
    banque->addWidget(LibBnq, 1);
    auto* droite = new QFormLayout;
    droite->addRow(QStringLiteral("Montant  des indemnités :"), sumedit);
    droite->addRow(QStringLiteral("Charges SS 26 % :"), SS26);
    droite->addRow(QStringLiteral("Charges TREVAQUIN 12.21 % :"), SS1221);
    droite->addRow(QStringLiteral("Charges TREVAQUIN 0.375 % :"), SS0375);
    droite->addRow(QStringLiteral("Banque"), banque);
    droite->addRow(QStringLiteral("Code Agence"), MskAgbnq);
    droite->addRow(QStringLiteral("N° de compte bancaire"), MskNCompteBnq);
    droite->addRow(QStringLiteral("Agence"), txtAgBnq);
    auto* champs = new QHBoxLayout(saisie);
    champs->addLayout(gauche, 1);
    champs->addLayout(droite, 1);

    QGroupBox* cadreBoutons = cadreAjoutEtFermeture(cmdajt, Command1);
    QGroupBox* liste = cadreListe(QString(), QString());
    // The amount columns of the list, sum_calc included, are shown grouped by blanks with two
    // decimals.
    for (const QString& montant : {QStringLiteral("montant_indemnise"), QStringLiteral("ChargePat"),
                                   QStringLiteral("ChargeCp"), QStringLiteral("ChargeCi"), QStringLiteral("sum_calc")})
        DataGrid1->definirFormat(montant, QStringLiteral("## ### ### ##0.00"));
    QGroupBox* cadreTotaux = cadreTotauxCalcules(QStringLiteral("Cumul Salaires :"), QStringLiteral("Nombre Salariés :"));

    auto* cadreActions = new QGroupBox(this);
    cadreActions->setObjectName(QStringLiteral("Frame6"));
    cmddetail = creerBouton(QStringLiteral("cmddetail"), QStringLiteral("Saisie et Modification Lignes"), QString(),
                            cadreActions);
    cmdmod = creerBouton(QStringLiteral("cmdmod"), QStringLiteral("Modifier Entête"), QString(), cadreActions);
    cmdDelete = creerBouton(QStringLiteral("cmdDelete"), QStringLiteral("Supprimer Entête"), QString(), cadreActions);
    cmdexpor = creerBouton(QStringLiteral("cmdexpor"), QStringLiteral("Exporter Fichier"), QString(), cadreActions);
    Frame5 = new QGroupBox(cadreActions);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    chkChemin = new QCheckBox(QStringLiteral("Figer le Chemin d'Exportation"), Frame5);
    chkChemin->setObjectName(QStringLiteral("chkChemin"));
    auto* chemin = new QVBoxLayout(Frame5);
    chemin->addWidget(chkChemin);
    auto* actions = new QGridLayout(cadreActions);
    actions->addWidget(cmddetail, 0, 0);
    actions->addWidget(cmdmod, 0, 1);
    actions->addWidget(cmdDelete, 0, 2);
    actions->addWidget(cmdexpor, 1, 0);
    actions->addWidget(Frame5, 1, 1, 1, 2);

    auto* haut = new QHBoxLayout;
    haut->addWidget(saisie, 1);
    haut->addWidget(cadreBoutons);
    auto* bas = new QHBoxLayout;
    bas->addWidget(cadreTotaux);
    bas->addWidget(cadreActions, 1);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(haut);
    colonne->addWidget(liste, 1);
    colonne->addLayout(bas);
    placerListeApres(Command1);

    connect(cmdajt, &QPushButton::clicked, this, &FrmEntCi::cmdajt_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmEntCi::Command1_Click);
    connect(cmddetail, &QPushButton::clicked, this, &FrmEntCi::cmddetail_Click);
    connect(cmdmod, &QPushButton::clicked, this, &FrmEntCi::cmdmod_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &FrmEntCi::cmdDelete_Click);
    connect(cmdexpor, &QPushButton::clicked, this, &FrmEntCi::cmdexpor_Click);
    // currentIndexChanged also fires when the code sets the index, so viderSaisie's reset to -1
    // runs cmbemp_Click too, clearing the telephone and moving the focus.
    connect(cmbemp, &QComboBox::currentIndexChanged, this, &FrmEntCi::cmbemp_Click);
    connect(CmbBnq, &QComboBox::currentIndexChanged, this, &FrmEntCi::CmbBnq_Click);
    connect(sumedit, &ChampMasque::focusQuitte, this, &FrmEntCi::sumedit_LostFocus);
    connect(MskAgbnq, &ChampMasque::focusQuitte, this, &FrmEntCi::MskAgbnq_LostFocus);
    connect(DataGrid1, &GrilleDonnees::ligneChoisie, this, &FrmEntCi::DataGrid1_Click);
    // Each charge field proposes its charge on entry and warns on leaving; see brancherCharge.
    brancherCharge(SS26, ChargeCi::Securite26,
                   QStringLiteral("Veuillez saisir un nombre, comme montant total des charges SS 26% SVP !"));
    brancherCharge(SS1221, ChargeCi::Cp1221,
                   QStringLiteral("Veuillez saisir un nombre, comme montant total des charges TREVAQUIN 12.21% SVP !"));
    brancherCharge(SS0375, ChargeCi::Ci0375,
                   QStringLiteral("Veuillez saisir un nombre, comme montant total des charges SS 0.375% SVP !"));
}

void FrmEntCi::charger()
{
    // Export stays unavailable until a header is chosen in the list or one is added.
    Frame5->setEnabled(false);
    definirTailleTwips(this, description().largeurTwips, description().hauteurTwips);
    CmbHS->setCurrentIndex(-1);
    MDI_princ* p = MDI_princ::instance();
    remplirListe(CmbBnq, *p->rsBanque, QStringLiteral("Code"));
    LibBnq->setText(QStringLiteral("---"));
    remplirListe(cmbemp, *p->rsEmployeur, QStringLiteral("num_emp"));
    // An empty list leaves nothing to open lines for.
    if (jeu()->nombre() == 0)
        cmddetail->setEnabled(false);
    griserEntree();
}

SaisieEnteteCi FrmEntCi::saisie() const
{
    SaisieEnteteCi s;
    s.employeur = cmbemp->currentText();
    s.reference = Mskreference->texte();
    // A combo with no choice gives an empty text. The employer combo is editable, so its text may
    // be a number that is not in the list; controlerEmployeur catches that when storing.
    s.banque = CmbBnq->currentIndex() < 0 ? QString() : CmbBnq->currentText();
    s.agence = MskAgbnq->texte();
    s.compte = MskNCompteBnq->texte();
    s.libelleAgence = txtAgBnq->text();
    s.dateArret = MskDateArret->texte();
    s.dateReprise = MskDateReprise->texte();
    s.montant = sumedit->texte();
    s.charge26 = SS26->texte();
    s.charge1221 = SS1221->texte();
    s.charge0375 = SS0375->texte();
    s.nombre = total_salEdit->texte();
    s.heures = CmbHS->currentIndex() < 0 ? QString() : CmbHS->currentText();
    s.telephone = TxtTelephone->text();
    return s;
}

// suivreControlesCi runs the checks from a given step onward against today's date; each question a
// check asks is answered as the user replies, so "yes" lets the checks go on.
bool FrmEntCi::Verif_entete()
{
    const SaisieEnteteCi s = saisie();
    return suivreControlesCi(
        this, [&](int depuis) { return ::Verif_entete(s, QDate::currentDate(), depuis); },
        [](const ControleCi&, bool oui) { return oui; });
}

// The header is stored once its fields passed their checks, its employer is
// in the table and no header has its reference; it is then the selected one.
void FrmEntCi::cmdajt_Click()
{
    if (!Verif_entete())
        return;
    const SaisieEnteteCi s = saisie();
    QString erreur;
    // A failed read shows the database error; every other verdict but Existe shows its own
    // message.
    const ControleEmployeur employeur = controlerEmployeur(connexion(), s.employeur, &erreur);
    if (employeur != ControleEmployeur::Existe) {
        BoiteMessage(employeur == ControleEmployeur::ErreurLecture ? erreur : messageEmployeur(employeur),
                     IconeExclamation);
        return;
    }
    const EnteteCi e = lireEnteteCi(s);
    // Both a failed read and an existing header refuse the reference and put the focus back on it.
    const PresenceEntete existante = presenceEntete(connexion(), declarationCi(), {e.reference});
    if (!existante.lue || existante.presente) {
        BoiteMessage(existante.lue ? messageReferenceExistante() : existante.erreur, IconeExclamation);
        Mskreference->setFocus();
        return;
    }

    // The account is trimmed, the agency label cut to 30 characters and the telephone to 10;
    // nothing is cleared when ajouterEntete fails, so the user can correct and retry.
    if (!ajouterEntete({{QStringLiteral("N_Identifiant"), e.reference},
                        {QStringLiteral("N_employeur"), s.employeur},
                        {QStringLiteral("effect_mis_arret"), e.nombre},
                        {QStringLiteral("montant_indemnise"), QVariant::fromValue(e.montant)},
                        {QStringLiteral("date_arret"), e.arret},
                        {QStringLiteral("date_reprise"), e.reprise},
                        {QStringLiteral("HTS"), e.heures},
                        {QStringLiteral("ChargePat"), QVariant::fromValue(e.charge26)},
                        {QStringLiteral("ChargeCp"), QVariant::fromValue(e.charge1221)},
                        {QStringLiteral("ChargeCi"), QVariant::fromValue(e.charge0375)},
                        {QStringLiteral("NCompteBnq"), rogner(s.compte)},
                        {QStringLiteral("LibAgBnq"), rogner(s.libelleAgence).left(30)},
                        {QStringLiteral("Telephone"), rogner(s.telephone).left(10)}}))
        return;

    // A stored header can now have its lines opened and be exported.
    Frame5->setEnabled(true);
    cmddetail->setEnabled(true);
    viderSaisie();
}

// Resets every field for the next header; the count goes back to "00000", and the combos to no
// choice.
void FrmEntCi::viderSaisie()
{
    cmbemp->setCurrentIndex(-1);
    for (ChampMasque* montant : {sumedit, SS26, SS1221, SS0375})
        montant->vider();
    total_salEdit->definirTexte(QStringLiteral("00000"));
    for (ChampMasque* champ : {MskDateArret, MskDateReprise, Mskreference, MskNCompteBnq, MskAgbnq})
        champ->vider();
    CmbHS->setCurrentIndex(-1);
    CmbBnq->setCurrentIndex(-1);
    LibBnq->setText(QStringLiteral("--"));
    txtAgBnq->clear();
    TxtTelephone->clear();
}

// The telephone comes from the chosen employer's row. When the read fails, the error is shown and
// the field stays empty, since the value read is then empty. The focus moves to the stoppage date
// in every case.
void FrmEntCi::cmbemp_Click()
{
    TxtTelephone->clear();
    if (cmbemp->currentIndex() >= 0) {
        bool ok = false;
        const QVariant tel = connexion().valeur(QStringLiteral("select tel from employeur where num_emp = ?"),
                                                {cmbemp->currentText()}, &ok);
        if (!ok)
            BoiteMessage(connexion().derniereErreur(), IconeExclamation);
        TxtTelephone->setText(rogner(tel.toString()));
    }
    MskDateArret->setFocus();
}

// The label shows the chosen bank's abbreviation; with no choice it stays empty, and a failed read
// shows the error.
void FrmEntCi::CmbBnq_Click()
{
    LibBnq->clear();
    if (CmbBnq->currentIndex() < 0)
        return;
    bool ok = false;
    const QVariant abreviation = connexion().valeur(QStringLiteral("select Abreviat from Banque where Code = ?"),
                                                    {CmbBnq->currentText()}, &ok);
    if (!ok)
        BoiteMessage(connexion().derniereErreur(), IconeExclamation);
    LibBnq->setText(rogner(abreviation.toString()));
}

// Entering a charge field replaces its text with a charge proposed from the amount currently in
// sumedit, so a typed charge is overwritten each time the field is entered. Leaving it warns when
// the text is not an amount, but the focus is not taken back.
void FrmEntCi::brancherCharge(ChampMasque* champ, ChargeCi charge, const QString& avertissement)
{
    connect(champ, &ChampMasque::focusEntre, this,
            [this, champ, charge] { champ->definirTexte(propositionCharge(sumedit->texte(), charge)); });
    connect(champ, &ChampMasque::focusQuitte, this, [champ, avertissement] {
        if (!lireMontantSaisi(champ->texte()))
            BoiteMessage(avertissement, IconeExclamation);
    });
}

// The amount is read and compared with zero only once montantQuitte accepts the text; a zero or
// negative amount is warned about without holding the focus.
void FrmEntCi::sumedit_LostFocus()
{
    if (!montantQuitte(sumedit->texte()))
        return;
    if (!(*lireMontantSaisi(sumedit->texte()) > Monnaie()))
        BoiteMessage(QStringLiteral("Erreur, le montant du brut à payer ne peut être nul ou négatif!"), IconeExclamation);
}

void FrmEntCi::MskAgbnq_LostFocus()
{
    // A '_' left in the mask means fewer than 5 digits were typed; the focus is sent back until
    // the field is full.
    if (!MskAgbnq->texte().contains(QLatin1Char('_')))
        return;
    BoiteMessage(QStringLiteral("Le code agence bancaire doit être sur 5 positions, compléter par des 0 à gauche SVP"),
                 IconeExclamation);
    MskAgbnq->setFocus();
}

// A header chosen in the list, with the mouse or the keyboard.
void FrmEntCi::DataGrid1_Click() { Frame5->setEnabled(true); }

void FrmEntCi::Command1_Click() { fermer(); }

void FrmEntCi::cmdDelete_Click()
{
    // confirmerSuppressionEntete asks and deletes, refusing with the given message while the
    // header still has lines.
    if (!confirmerSuppressionEntete(QStringLiteral("Impossible de supprimer l'entête, supprimez ses lignes CI d'abord!")))
        return;
    // Once the last header is gone there is nothing left to open or export.
    if (jeu()->nombre() == 0) {
        cmddetail->setEnabled(false);
        Frame5->setEnabled(false);
    }
}

void FrmEntCi::cmddetail_Click() { ouvrirLignes(true); }

FenetreLignes* FrmEntCi::creerFenetreLignes(const CleEntete& cle)
{
    // ReferenceCourante is set from the first key value before frmlnCi is built.
    ReferenceCourante = cle.valeurs.value(0).toString();
    return new frmlnCi(cle, this);
}

// modal is true when the lines are opened with the button (cmddetail_Click), false on a double
// click.
QStringList FrmEntCi::colonnesOuverture(bool modal) const { return modal ? colonnesBouton : colonnesDoubleClic; }

void FrmEntCi::cmdmod_Click()
{
    if (!surUneEntete()) {
        BoiteMessage(description().aucuneEntete, IconeExclamation);
        return;
    }
    // The key is taken before the dialog, since the dialog may change the reference it is compared
    // against afterwards.
    const CleEntete avant = cleSelectionnee();
    frm_mod_entci f(this);
    f.remplir(*jeu());
    if (f.exec() != QDialog::Accepted || !f.referenceChangee())
        return;
    // A lines window on the former reference would add lines to no header.
    if (lignesOuvertes() && lignesOuvertes()->cle() == avant)
        fermerLignes();
}

// The CI file of the selected header, once the header and its lines passed
// the export's checks: into the fixed export folder when "Figer le Chemin
// d'Exportation" is ticked, under a name made of the reference alone, else
// where the save dialog says, which proposes such a name. The file is
// replaced only once it is written whole; a cancelled dialog writes and says
// nothing.
void FrmEntCi::cmdexpor_Click()
{
    if (!surUneEntete()) {
        BoiteMessage(description().aucuneEntete, IconeExclamation);
        return;
    }
    const PreparationExportCi p = preparerExportCi(connexion(), cleSelectionnee().valeurs.value(0).toString());
    if (!p.prete) {
        BoiteMessage(p.refus.texte, p.refus.style, p.refus.titre);
        return;
    }
    // Both names can be dereferenced: preparerExportCi sets prete only after nomFichierCi accepted
    // the same trimmed reference, and that check does not depend on the folder.
    const std::optional<QString> chemin = exporterFichier(
        chkChemin->isChecked(), *nomFichierCi(p.reference, DossierExportCi::Fixe),
        *nomFichierCi(p.reference, DossierExportCi::Choisi), p.lignes,
        QStringLiteral("Le fichier CI n'a pas pu être écrit :"), TitreAbandonExportCi);
    // A cancelled save dialog, or a write that failed and was already reported by exporterFichier,
    // ends here with no further message.
    if (!chemin)
        return;
    BoiteMessage(messageExportCiReussi(*chemin), IconeInformation);
}
