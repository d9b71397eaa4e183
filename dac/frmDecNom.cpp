/*
 * Runs the window that lists the DAC headers. From it the clerk enters a new header, deletes one,
 * corrects its declared totals, opens its lines and exports its file. Most of the behaviour lives
 * in FenetreEntetes and is driven by the description built in descriptionEntetesDac. This class
 * builds the widgets and wires their signals. It keeps NumEmployeurCourant, PeriodeCourante and
 * TypeDacCourant as the current header, set by an add, by opening lines and by an export that
 * passes its checks. The action frame stays disabled until a header is chosen in the list or
 * added.
 */
#include "dac/frmDecNom.h"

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

#include "dac/DeclarationDac.h"
#include "dac/FichierDac.h"
#include "dac/frm_mod_Dec_Nom.h"
#include "dac/frmlndac.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/GrilleDonnees.h"
#include "platform/JeuEnregistrements.h"

namespace {
// The single instance that ouverte and afficher go through; a QPointer turns null by itself when
// its window is destroyed.
QPointer<frmDecNom> fenetreOuverte_;

DescriptionEntetes descriptionEntetesDac()
{
    DescriptionEntetes d;
    d.nom = QStringLiteral("frmDecNom");
    d.titre = QStringLiteral("Entête Déclaration Nominative");
    d.entree = QStringLiteral("wTraitDecNom");
    // Highest employer number and latest period first; within them the principal declaration, N°
    // DAC 1, comes before the complementary ones.
    d.requete = QStringLiteral("Select * from Entete_Dac order by NumEmployeur desc, Periode desc, type_dac asc");
    d.jeu = &MDI_princ::rsEnteteDac;
    d.declaration = &declarationDac();
    // champs and legendes pair up by position: six columns, six captions.
    d.champs = {QStringLiteral("NumEmployeur"), QStringLiteral("Periode"),        QStringLiteral("Type_dac"),
                QStringLiteral("Assiette"),     QStringLiteral("Effectif_Total"), QStringLiteral("effectif_reel")};
    d.legendes = {QStringLiteral("N° Employeur"), QStringLiteral("Periode"),  QStringLiteral("N° DAC"),
                  QStringLiteral("Assiette"),     QStringLiteral("Effectif"), QStringLiteral("Effectif_Reel")};
    d.legendeGrille = QStringLiteral("Entête DAC");
    // Size in twips, which charger passes to definirTailleTwips.
    d.largeurTwips = 7525;
    d.hauteurTwips = 7000;
    d.formatSommeCalculee = QStringLiteral("## ### ### ### ###.00");
    d.aucuneEntete = QStringLiteral("Veuillez sélectionner une DAC SVP");
    return d;
}

// The columns of the lines as each way of opening them asks for them.
const QStringList colonnesBouton = {
    QStringLiteral("NumSalarie"),   QStringLiteral("cpt_z"),   QStringLiteral("Assiette"), QStringLiteral("NbJt"),
    QStringLiteral("type_Nbjt"),    QStringLiteral("NumEmployeur"), QStringLiteral("Periode"), QStringLiteral("Type_dac"),
    QStringLiteral("date_es"),      QStringLiteral("type_es")};
// The same ten columns as colonnesBouton, with date_es and type_es moved before the three key
// columns. colonnesOuverture picks one list by whether the lines open modal.
const QStringList colonnesDoubleClic = {
    QStringLiteral("NumSalarie"), QStringLiteral("cpt_z"),   QStringLiteral("Assiette"),     QStringLiteral("NbJt"),
    QStringLiteral("type_Nbjt"),  QStringLiteral("date_es"), QStringLiteral("type_es"),      QStringLiteral("NumEmployeur"),
    QStringLiteral("Periode"),    QStringLiteral("Type_dac")};
} // namespace

frmDecNom::frmDecNom(QWidget* parent) : FenetreEntetes(descriptionEntetesDac(), parent)
{
    // construire must run before charger, which reaches Frame5, cmdDelete and cmddetail.
    construire();
    charger();
}

frmDecNom::~frmDecNom() { terminer(); }

frmDecNom* frmDecNom::ouverte() { return fenetreOuverte(fenetreOuverte_); }

frmDecNom* frmDecNom::afficher(MDI_princ* principale) { return afficherFenetre(fenetreOuverte_, principale); }

frmlndac* frmDecNom::lignesDac() const { return qobject_cast<frmlndac*>(lignesOuvertes()); }

void frmDecNom::construire()
{
    auto* cadreSaisie = new QGroupBox(this);
    cadreSaisie->setObjectName(QStringLiteral("Frame1"));
    CmbPeriode = new QComboBox(cadreSaisie);
    CmbPeriode->setObjectName(QStringLiteral("CmbPeriode"));
    cmbemp = new QComboBox(cadreSaisie);
    cmbemp->setObjectName(QStringLiteral("cmbemp"));
    lab_RS = new QLabel(cadreSaisie);
    lab_RS->setObjectName(QStringLiteral("lab_RS"));
    sumedit = new ChampMasque(cadreSaisie);
    sumedit->setObjectName(QStringLiteral("sumedit"));
    // At most fifteen characters for the cumulated wage base; the display format puts negatives in
    // parentheses.
    sumedit->setMaxLength(15);
    sumedit->definirFormatAffichage(QStringLiteral("#,##0.00;(#,##0.00)"));
    total_salEdit = new ChampMasque(cadreSaisie);
    total_salEdit->setObjectName(QStringLiteral("total_salEdit"));
    total_salEdit->definirSelectionAuFocus(true);
    // The headcount starts at 0, the value cmdajt_Click also restores after an add.
    total_salEdit->definirTexte(QStringLiteral("0"));
    cmplCheck = new QCheckBox(QStringLiteral("DAC complémentaire (Ajout ou Modification)"), cadreSaisie);
    cmplCheck->setObjectName(QStringLiteral("cmplCheck"));
    auto* saisie = new QFormLayout(cadreSaisie);
    saisie->addRow(QStringLiteral("Période :"), CmbPeriode);
    saisie->addRow(QStringLiteral("N° Employeur :"), cmbemp);
    saisie->addRow(QString(), lab_RS);
    saisie->addRow(QStringLiteral("Cumul assiette :"), sumedit);
    saisie->addRow(QStringLiteral("Nombre Employés :"), total_salEdit);
    saisie->addRow(cmplCheck);

    QGroupBox* cadreBoutons = cadreAjoutEtFermeture(cmdajt, Command1);
    QGroupBox* liste = cadreListe(QStringLiteral("Entête DAC :"),
                                  QStringLiteral("N° DAC= 1 pour la déclaration principale, >1 pour la déclaration "
                                                 "complémentaire"));
    // Assiette shows two decimals in the grid.
    DataGrid1->definirFormat(QStringLiteral("Assiette"), QStringLiteral("0.00"));
    QGroupBox* cadreTotaux = cadreTotauxCalcules(QStringLiteral("Cumul Assiettes:"), QStringLiteral("Nombre Employés:"));

    Frame5 = new QGroupBox(this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    cmddetail = creerBouton(QStringLiteral("cmddetail"), QStringLiteral("Saisie et Modification Lignes"), QString(), Frame5);
    cmdmod = creerBouton(QStringLiteral("cmdmod"), QStringLiteral("Modifier Entête"), QString(), Frame5);
    cmdexpor = creerBouton(QStringLiteral("cmdexpor"), QStringLiteral("Exporter Fichier"), QString(), Frame5);
    cmdDelete = creerBouton(QStringLiteral("cmdDelete"), QStringLiteral("Supprimer Entête"), QString(), Frame5);
    auto* actions = new QGridLayout(Frame5);
    actions->addWidget(cmddetail, 0, 0);
    actions->addWidget(cmdmod, 0, 1);
    actions->addWidget(cmdexpor, 1, 0);
    actions->addWidget(cmdDelete, 1, 1);
    chkChemin = new QCheckBox(QStringLiteral("Figer le Chemin d'Exportation"), this);
    chkChemin->setObjectName(QStringLiteral("chkChemin"));

    auto* haut = new QHBoxLayout;
    haut->addWidget(cadreSaisie, 1);
    haut->addWidget(cadreBoutons);
    auto* bas = new QHBoxLayout;
    bas->addWidget(cadreTotaux, 1);
    bas->addWidget(Frame5);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(haut);
    colonne->addWidget(liste, 1);
    colonne->addLayout(bas);
    colonne->addWidget(chkChemin);
    placerListeApres(Command1);

    connect(cmdajt, &QPushButton::clicked, this, &frmDecNom::cmdajt_Click);
    connect(Command1, &QPushButton::clicked, this, &frmDecNom::Command1_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmDecNom::cmdDelete_Click);
    connect(cmddetail, &QPushButton::clicked, this, &frmDecNom::cmddetail_Click);
    connect(cmdexpor, &QPushButton::clicked, this, &frmDecNom::cmdexpor_Click);
    connect(cmdmod, &QPushButton::clicked, this, &frmDecNom::cmdmod_Click);
    // Choosing an employer, by mouse or keyboard, looks up its name. The index -1 set after an add
    // also fires this signal, and cmbemp_Click ignores it.
    connect(cmbemp, &QComboBox::currentIndexChanged, this, &frmDecNom::cmbemp_Click);
    // Leaving the amount field checks it; a refused amount takes the focus back until
    // montantQuitte accepts it.
    connect(sumedit, &ChampMasque::focusQuitte, this, &frmDecNom::sumedit_LostFocus);
    connect(DataGrid1, &GrilleDonnees::ligneChoisie, this, &frmDecNom::DataGrid1_Click);
}

void frmDecNom::charger()
{
    // The actions wait for a header to be selected.
    activerActions(false);
    definirTailleTwips(this, description().largeurTwips, description().hauteurTwips);
    remplirListes();
    // With no header in the set, deleting and opening lines stay disabled even after Frame5 is
    // enabled, since a disabled child stays disabled inside an enabled frame.
    if (jeu()->nombre() == 0) {
        cmdDelete->setEnabled(false);
        cmddetail->setEnabled(false);
    }
    griserEntree();
}

void frmDecNom::remplirListes()
{
    MDI_princ* p = MDI_princ::instance();
    // Periods come from the Code column of rsPeriode and employers from num_emp of rsEmployeur,
    // both record sets of the main window.
    remplirListe(CmbPeriode, *p->rsPeriode, QStringLiteral("Code"));
    remplirListe(cmbemp, *p->rsEmployeur, QStringLiteral("num_emp"));
}

void frmDecNom::activerActions(bool actives) { Frame5->setEnabled(actives); }

// A header chosen in the list, with the mouse or the keyboard.
void frmDecNom::DataGrid1_Click() { activerActions(true); }

void frmDecNom::sumedit_LostFocus()
{
    if (!montantQuitte(sumedit->texte()))
        sumedit->setFocus();
}

void frmDecNom::cmbemp_Click()
{
    // Index -1 comes from the reset after an add, and then no lookup is made.
    if (cmbemp->currentIndex() < 0)
        return;
    QString erreur;
    const std::optional<QString> raison = raisonSociale(MDI_princ::instance()->cn, cmbemp->currentText(), &erreur);
    // A read that fails shows its error in a box and also leaves the label as it was.
    if (raison)
        lab_RS->setText(*raison);
    else if (!erreur.isEmpty())
        BoiteMessage(erreur, IconeExclamation);
    // An employer no longer in the table leaves the name shown before.
}

// Checks in their order, each refusal one box that changes nothing, not even
// the current-header keys; the number comes from the headers of the employer
// and period in the table.
void frmDecNom::cmdajt_Click()
{
    // Both lists must hold a choice; after a reset their texts are empty.
    if (CmbPeriode->currentText().isEmpty() || cmbemp->currentText().isEmpty()) {
        BoiteMessage(QStringLiteral("Veuillez saisir la période et le numéro employeur SVP"), IconeExclamation);
        return;
    }
    const QString periode = CmbPeriode->currentText();
    const QString numEmployeur = cmbemp->currentText();
    // numeroNouvelleEntete uses the first text to refuse a second principal declaration and the
    // second to ask before a complementary one without a principal. A refusal or a No gives
    // nothing back.
    const std::optional<int> numero = numeroNouvelleEntete(
        {numEmployeur, periode}, cmplCheck->isChecked(),
        QStringLiteral("Une Dac principale existe pour cet employeur avec la même période !, s'il s'agit de DAC "
                       "complémentaire, veuillez cochez la case associée"),
        QStringLiteral("Cet employeur ne possede pas de Dac principale pour cette periode, ") + QLatin1Char('\r')
            + QStringLiteral(" voulez vous tout de même saisir une Dac complémentaire ?"));
    if (!numero)
        return;
    // The typed base and headcount are checked together; totauxSaisisAcceptes shows the refusal
    // and stops the add.
    const TotauxSaisis totaux = controlerTotauxSaisis(sumedit->texte(), total_salEdit->texte());
    if (!totauxSaisisAcceptes(totaux,
                              QStringLiteral("Veuillez saisir une valeur correcte pour la somme des assiettes déclarées!")))
        return;
    // effectif_reel starts at 0 for a header without lines. On a failed insert the form keeps what
    // was typed.
    if (!ajouterEntete({{QStringLiteral("Periode"), periode},
                        {QStringLiteral("NumEmployeur"), numEmployeur},
                        {QStringLiteral("Type_dac"), *numero},
                        {QStringLiteral("Assiette"), QVariant::fromValue(totaux.montant)},
                        {QStringLiteral("Effectif_Total"), totaux.nombre},
                        {QStringLiteral("effectif_reel"), 0}}))
        return;
    // The new header is the current one.
    NumEmployeurCourant = numEmployeur;
    PeriodeCourante = periode;
    TypeDacCourant = *numero;

    // The new header counts as selected, so the actions are enabled without a click in the list.
    cmdDelete->setEnabled(true);
    activerActions(true);
    cmddetail->setEnabled(true);
    // Setting -1 empties both lists, so a second click on the add button meets the empty-choice
    // refusal.
    CmbPeriode->setCurrentIndex(-1);
    cmbemp->setCurrentIndex(-1);
    sumedit->vider();
    lab_RS->clear();
    total_salEdit->definirTexte(QStringLiteral("0"));
    cmplCheck->setChecked(false);
}

void frmDecNom::Command1_Click() { fermer(); }

void frmDecNom::cmdDelete_Click()
{
    if (!confirmerSuppressionEntete(QStringLiteral("Impossible de supprimer l'entête DAC, supprimez ses lignes DAC d'abord!"),
                                    QStringLiteral("Confirmez la suppression entête DAC ? ")))
        return;
    // After the last header is deleted the actions go back to disabled; a header that still has
    // lines gets the first message instead.
    if (jeu()->nombre() == 0) {
        cmddetail->setEnabled(false);
        activerActions(false);
    }
}

// true opens the lines modal, with the columns of colonnesBouton.
void frmDecNom::cmddetail_Click() { ouvrirLignes(true); }

FenetreLignes* frmDecNom::creerFenetreLignes(const CleEntete& cle)
{
    // The key's values are read in cleDac's order, employer, period and number, and become the
    // current header before the lines window is built on it.
    NumEmployeurCourant = cle.valeurs.value(0).toString();
    PeriodeCourante = cle.valeurs.value(1).toString();
    TypeDacCourant = cle.valeurs.value(2).toInt();
    return new frmlndac(cle, this);
}

QStringList frmDecNom::colonnesOuverture(bool modal) const { return modal ? colonnesBouton : colonnesDoubleClic; }

// Opened without waiting, the lines window keeps "Raffraichir" available.
void frmDecNom::DataGrid1_DblClick()
{
    FenetreEntetes::DataGrid1_DblClick();
    // lignesDac is null when no lines window opened, and then nothing is enabled.
    if (frmlndac* l = lignesDac())
        l->cmdend->setEnabled(true);
}

void frmDecNom::cmdmod_Click()
{
    // The modification dialog lives on the stack for the whole of corrigerTotauxDeclares.
    frm_mod_Dec_Nom f(this);
    corrigerTotauxDeclares(f);
}

// The export of the selected header's DAC file. Everything that can refuse
// it is decided before a file is chosen; the file is then written whole or
// not at all, and only a complete file marks its period as exported.
void frmDecNom::cmdexpor_Click()
{
    if (!surUneEntete()) {
        BoiteMessage(description().aucuneEntete, IconeExclamation);
        return;
    }
    Connexion& cn = MDI_princ::instance()->cn;
    // Every check and the file's lines come from one pass over the database, before any save
    // dialog.
    const PreparationExportDac export_ = preparerExportDac(cn, cleSelectionnee());
    // The boxes are shown in their order whatever the outcome, before the keys or the file are
    // touched.
    montrerBoites(export_.boites);
    // Once past the checks the header becomes current, even if the file itself is then refused.
    if (export_.controlesPasses) {
        NumEmployeurCourant = export_.numEmployeur;
        PeriodeCourante = export_.periode;
    }
    if (!export_.prete)
        return;
    // nomFichier is the name in the export folder and nomPropose the one offered when the clerk
    // chooses the folder. Nothing comes back when no file was written, and the period then stays
    // unmarked.
    const std::optional<QString> chemin = exporterFichier(chkChemin->isChecked(), export_.nomFichier,
                                                          export_.nomPropose, export_.lignes, MessageEchecExportDac);
    if (!chemin)
        return;
    BoiteMessage(messageExportDacReussi(*chemin), IconeInformation);
    QString erreur;
    // A period that cannot be marked leaves the written file in place and only warns.
    if (!marquerPeriodeExportee(cn, export_.periode, &erreur))
        BoiteMessage(messagePeriodeNonMarquee(export_.periode, erreur), IconeExclamation);
}
