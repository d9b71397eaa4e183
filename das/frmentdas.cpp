/*
 * Implements the DAS header window on FenetreEntetes, which is driven by the description built
 * below: its query, shared record set, grid columns with their captions, size and messages. The
 * constructor builds the entry frame, the list and the action frame, then loads the window; the
 * action frame stays disabled until a header is chosen in the grid or one is added. Creating a
 * header runs the employer check, the choice of its number, the totals check and the insertion, in
 * that order. Export and the three previews each reread the selected DAS (and its employer where
 * needed) and stop at the first message box.
 */
#include "das/frmentdas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/EtatMenu.h"
#include "das/DeclarationDas.h"
#include "das/FichierDas.h"
#include "das/ImpressionDas.h"
#include "das/frm_mod_ent.h"
#include "das/frmlndas.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/GrilleDonnees.h"
#include "platform/Impression.h"
#include "platform/JeuEnregistrements.h"

namespace {
// A QPointer becomes null when the window it points to is destroyed, so ouverte and afficher never
// hand back a deleted window; it holds at most one header window at a time.
QPointer<frmentdas> fenetreOuverte_;

// The five champs pair by position with the five legendes. The query lists the newest campaigns of
// the highest employer numbers first.
DescriptionEntetes descriptionEntetesDas()
{
    DescriptionEntetes d;
    d.nom = QStringLiteral("frmentdas");
    d.titre = QStringLiteral("Entête DAS");
    d.entree = QStringLiteral("wdas");
    d.requete = QStringLiteral("Select * from entete_das order by num_emp desc, annee desc ");
    d.jeu = &MDI_princ::rsEnteteDas;
    d.declaration = &declarationDas();
    d.champs = {QStringLiteral("num_emp"), QStringLiteral("annee"), QStringLiteral("Type"), QStringLiteral("sum_annuel"),
                QStringLiteral("total_salarie")};
    d.legendes = {QStringLiteral("N° Employeur"), QStringLiteral("Année"), QStringLiteral("N° DAS"),
                  QStringLiteral("Montant des salaires"), QStringLiteral("Nombre de salariés")};
    d.legendeGrille = QStringLiteral("Liste des DAS");
    d.largeurTwips = 7635;
    d.hauteurTwips = 7545;
    // Format used to show the computed sum of the listed salaries.
    d.formatSommeCalculee = QStringLiteral("## ### ### ### ###.00");
    d.aucuneEntete = QStringLiteral("Veuillez sélectionner une DAS SVP");
    return d;
}

// The columns of the lines as each way of opening them asks for them.
const QStringList colonnesBouton = {
    QStringLiteral("num_salarie"), QStringLiteral("cpt_z"),   QStringLiteral("sal_annuel"), QStringLiteral("nbj_travail"),
    QStringLiteral("type_dure"),   QStringLiteral("num_emp"), QStringLiteral("annee"),      QStringLiteral("type_das"),
    QStringLiteral("date_es"),     QStringLiteral("type_date_es")};
// The same ten columns as colonnesBouton, with date_es and type_date_es moved before the three
// header keys; colonnesOuverture picks one list or the other by the way the lines are opened.
const QStringList colonnesDoubleClic = {
    QStringLiteral("num_salarie"), QStringLiteral("cpt_z"),        QStringLiteral("sal_annuel"), QStringLiteral("nbj_travail"),
    QStringLiteral("type_dure"),   QStringLiteral("date_es"),      QStringLiteral("type_date_es"), QStringLiteral("num_emp"),
    QStringLiteral("annee"),       QStringLiteral("type_das")};
} // namespace

// construire must run first: charger disables Frame5 and cmddetail and fills the combo boxes, all
// of which construire creates.
frmentdas::frmentdas(QWidget* parent) : FenetreEntetes(descriptionEntetesDas(), parent)
{
    construire();
    charger();
}

frmentdas::~frmentdas() { terminer(); }

frmentdas* frmentdas::ouverte() { return fenetreOuverte(fenetreOuverte_); }

// Returns nullptr when the database has no campaign or employer, so callers must check the result;
// the entry state is refreshed so that the menu reflects it.
frmentdas* frmentdas::afficher(MDI_princ* principale)
{
    if (!traitementDasPossible(principale->cn)) {
        BoiteMessage(QStringLiteral("Veuillez d'abord créer au moins une campagne et un employeur SVP"),
                     IconeExclamation);
        actualiserTraitementDas(principale);
        return nullptr;
    }
    // An already open window is reused, and its lists are filled again so that campaigns or
    // employers added since then appear. cmddetail is only disabled here, never enabled again.
    frmentdas* f = afficherFenetre(fenetreOuverte_, principale);
    f->remplirListes();
    if (principale->rsEnteteDas->nombre() == 0)
        f->cmddetail->setEnabled(false);
    return f;
}

// Null when no lines window is open, and also when the open one is not a frmlndas.
frmlndas* frmentdas::lignesDas() const { return qobject_cast<frmlndas*>(lignesOuvertes()); }

void frmentdas::construire()
{
    auto* cadreSaisie = new QGroupBox(QStringLiteral("Veuillez introduire l'année et votre numéro employeur SVP ..."), this);
    cadreSaisie->setObjectName(QStringLiteral("Frame1"));
    cmbannee = new QComboBox(cadreSaisie);
    cmbannee->setObjectName(QStringLiteral("cmbannee"));
    cmbemp = new QComboBox(cadreSaisie);
    cmbemp->setObjectName(QStringLiteral("cmbemp"));
    // The amount field takes at most 15 characters; its display format shows negative amounts in
    // parentheses.
    sumEdit = new ChampMasque(cadreSaisie);
    sumEdit->setObjectName(QStringLiteral("sumEdit"));
    sumEdit->setMaxLength(15);
    sumEdit->definirFormatAffichage(QStringLiteral("#,##0.00;(#,##0.00)"));
    total_salEdit = new ChampMasque(cadreSaisie);
    total_salEdit->setObjectName(QStringLiteral("total_salEdit"));
    total_salEdit->definirMasque(QStringLiteral("99999"), QLatin1Char(' '));
    total_salEdit->setMaxLength(5);
    total_salEdit->definirSelectionAuFocus(true);
    cmplCheck = new QCheckBox(QStringLiteral("DAS complémentaire"), cadreSaisie);
    cmplCheck->setObjectName(QStringLiteral("cmplCheck"));
    auto* saisie = new QFormLayout(cadreSaisie);
    saisie->addRow(QStringLiteral("Année :"), cmbannee);
    saisie->addRow(QStringLiteral("N° Employeur :"), cmbemp);
    saisie->addRow(QStringLiteral("Total Salaires :"), sumEdit);
    saisie->addRow(QStringLiteral("Nombre Salariés :"), total_salEdit);
    saisie->addRow(cmplCheck);

    // Creates the add and close buttons into cmdajt and Command1; the connect calls below depend
    // on these two pointers being set.
    QGroupBox* cadreBoutons = cadreAjoutEtFermeture(cmdajt, Command1);
    QGroupBox* liste = cadreListe(QStringLiteral("Détail Lignes :"),
                                  QStringLiteral("N° DAS= 1 pour les DAS principales, >1 pour les DAS complémentaires."));
    QGroupBox* cadreTotaux = cadreTotauxCalcules(QStringLiteral("Cumul Salaires :"), QStringLiteral("Nombre Salariés :"));

    Frame5 = new QGroupBox(this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    cmddetail = creerBouton(QStringLiteral("cmddetail"), QStringLiteral("Saisie et Modification Lignes"), QString(), Frame5);
    cmdmod = creerBouton(QStringLiteral("cmdmod"), QStringLiteral("Modifier Entête"), QString(), Frame5);
    cmdDelete = creerBouton(QStringLiteral("cmdDelete"), QStringLiteral("Supprimer Entête"), QString(), Frame5);
    cmdexpor = creerBouton(QStringLiteral("cmdexpor"), QStringLiteral("Exporter Fichier"),
                           QStringLiteral("pour exporter la DAS sur fichier"), Frame5);
    chkChemin = new QCheckBox(QStringLiteral("Figer le Chemin d'Exportation"), Frame5);
    chkChemin->setObjectName(QStringLiteral("chkChemin"));
    Cmdprint = creerBouton(QStringLiteral("Cmdprint"), QStringLiteral("Imprimer Entête"), QString(), Frame5);
    CmdPrintLn = creerBouton(QStringLiteral("CmdPrintLn"), QStringLiteral("Imprimer lignes DAS"), QString(), Frame5);
    CmdCD = creerBouton(QStringLiteral("CmdCD"), QStringLiteral("Imprimer Jaquette CD"), QString(), Frame5);
    auto* actions = new QGridLayout(Frame5);
    actions->addWidget(cmddetail, 0, 0);
    actions->addWidget(cmdmod, 0, 1);
    actions->addWidget(cmdDelete, 0, 2);
    actions->addWidget(cmdexpor, 1, 0);
    actions->addWidget(chkChemin, 1, 1, 1, 2);
    actions->addWidget(Cmdprint, 2, 0);
    actions->addWidget(CmdPrintLn, 2, 1);
    actions->addWidget(CmdCD, 2, 2);

    auto* haut = new QHBoxLayout;
    haut->addWidget(cadreSaisie, 1);
    haut->addWidget(cadreBoutons);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(haut);
    colonne->addWidget(liste, 1);
    colonne->addWidget(cadreTotaux);
    colonne->addWidget(Frame5);
    placerListeApres(Command1);

    // Signals are connected only once every widget exists; focusQuitte of sumEdit lets the amount
    // be handled as soon as the field is left.
    connect(cmdajt, &QPushButton::clicked, this, &frmentdas::cmdajt_Click);
    connect(Command1, &QPushButton::clicked, this, &frmentdas::Command1_Click);
    connect(cmddetail, &QPushButton::clicked, this, &frmentdas::cmddetail_Click);
    connect(cmdmod, &QPushButton::clicked, this, &frmentdas::cmdmod_Click);
    connect(cmdexpor, &QPushButton::clicked, this, &frmentdas::cmdexpor_Click);
    connect(Cmdprint, &QPushButton::clicked, this, &frmentdas::Cmdprint_Click);
    connect(CmdPrintLn, &QPushButton::clicked, this, &frmentdas::CmdPrintLn_Click);
    connect(CmdCD, &QPushButton::clicked, this, &frmentdas::CmdCD_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmentdas::cmdDelete_Click);
    connect(sumEdit, &ChampMasque::focusQuitte, this, &frmentdas::sumEdit_LostFocus);
    connect(DataGrid1, &GrilleDonnees::ligneChoisie, this, &frmentdas::DataGrid1_Click);
}

void frmentdas::charger()
{
    // The actions wait for a header to be selected.
    activerActions(false);
    definirTailleTwips(this, description().largeurTwips, description().hauteurTwips);
    remplirListes();
    // With no header in the set there are no lines to open, so the detail button starts disabled.
    if (jeu()->nombre() == 0)
        cmddetail->setEnabled(false);
    griserEntree();
}

void frmentdas::remplirListes()
{
    MDI_princ* p = MDI_princ::instance();
    // Both lists come from the main window's shared record sets, from their annee and num_emp
    // columns respectively.
    remplirListe(cmbannee, *p->rsAnnee, QStringLiteral("annee"));
    remplirListe(cmbemp, *p->rsEmployeur, QStringLiteral("num_emp"));
}

void frmentdas::activerActions(bool actives) { Frame5->setEnabled(actives); }

// A header chosen in the list, with the mouse or the keyboard.
void frmentdas::DataGrid1_Click() { activerActions(true); }

// The amount's text, read as the field is left, is passed to the base window's montantQuitte.
void frmentdas::sumEdit_LostFocus() { montantQuitte(sumEdit->texte()); }

// Checks in their order, each refusal one box that changes nothing; the
// number comes from the headers of the employer and campaign in the table.
void frmentdas::cmdajt_Click()
{
    // An empty campaign or employer stops the creation before anything is read from the database.
    if (cmbannee->currentText().isEmpty() || cmbemp->currentText().isEmpty()) {
        BoiteMessage(QStringLiteral("Veuillez spécifier une année et un numéro d'employeur SVP"), IconeExclamation);
        return;
    }
    MDI_princ* p = MDI_princ::instance();
    const QString numEmp = cmbemp->currentText();
    // toInt gives 0 for text that is not a number.
    const int annee = cmbannee->currentText().toInt();
    QString erreur;
    const ControleEmployeur employeur = controlerEmployeur(p->cn, numEmp, &erreur);
    if (employeur != ControleEmployeur::Existe) {
        // A read failure shows the database's own message; any other refusal shows the standard
        // wording for that case.
        BoiteMessage(employeur == ControleEmployeur::ErreurLecture ? erreur : messageEmployeur(employeur),
                     IconeExclamation);
        return;
    }
    // The number is chosen from the complementary box: nullopt means it was refused, or that the
    // clerk declined to enter a complementary DAS without a principal one.
    const std::optional<int> numero = numeroNouvelleEntete(
        {numEmp, annee}, cmplCheck->isChecked(), QStringLiteral("Une Das existe avec la même année et numéro employeur"),
        QStringLiteral("Cet employeur ne possede pas de Das principale pour cet exercice, ") + QLatin1Char('\r')
            + QStringLiteral(" voulez vous tout de même saisir une Das complémentaire ?"));
    if (!numero)
        return;
    // The current DAS number is recorded as soon as it is known, before the totals are checked.
    TypeDasCourant = *numero;

    const TotauxSaisis totaux = controlerTotauxSaisis(sumEdit->texte(), total_salEdit->texte());
    if (!totauxSaisisAcceptes(totaux, QStringLiteral("Veuillez saisir une valeur correcte pour la somme des salaires!")))
        return;
    // The five values go to the header's columns, the amount converted to a double; a failed
    // insertion leaves the entry fields as typed.
    if (!ajouterEntete({{QStringLiteral("annee"), annee},
                        {QStringLiteral("num_emp"), numEmp},
                        {QStringLiteral("Type"), *numero},
                        {QStringLiteral("sum_annuel"), totaux.montant.versDouble()},
                        {QStringLiteral("total_salarie"), totaux.nombre}}))
        return;

    // After a successful insertion the actions and the detail button are enabled, and the entry is
    // reset: index -1 leaves both combo boxes with no item chosen, and the count gets back its
    // five zeros.
    activerActions(true);
    cmddetail->setEnabled(true);
    cmbannee->setCurrentIndex(-1);
    cmbemp->setCurrentIndex(-1);
    sumEdit->vider();
    total_salEdit->definirTexte(QStringLiteral("00000"));
}

void frmentdas::Command1_Click() { fermer(); }

// The entry serves again once the window is closed, as long as the data
// allow a DAS.
void frmentdas::decharger()
{
    FenetreEntetes::decharger();
    actualiserTraitementDas(MDI_princ::instance());
}

void frmentdas::cmdDelete_Click()
{
    // Returns false when the header still has lines or when the deletion is declined.
    if (!confirmerSuppressionEntete(QStringLiteral("Impossible de supprimer l'entête, supprimez ses lignes DAS d'abord!")))
        return;
    // Once the last header is gone there is nothing left to select, so the actions and the detail
    // button go back to disabled.
    if (jeu()->nombre() == 0) {
        cmddetail->setEnabled(false);
        activerActions(false);
    }
}

// true opens the lines modally, so colonnesOuverture supplies colonnesBouton.
void frmentdas::cmddetail_Click() { ouvrirLignes(true); }

FenetreLignes* frmentdas::creerFenetreLignes(const CleEntete& cle)
{
    // The key values are read by position as employer, year and DAS number; QList::value returns a
    // default value for a missing position, so a short key gives an empty employer and 0. Example:
    // key {"123", 2023, 2} sets "123", 2023 and 2.
    NumEmpCourant = cle.valeurs.value(0).toString();
    AnneeCourante = cle.valeurs.value(1).toInt();
    TypeDasCourant = cle.valeurs.value(2).toInt();
    return new frmlndas(cle, this);
}

QStringList frmentdas::colonnesOuverture(bool modal) const { return modal ? colonnesBouton : colonnesDoubleClic; }

void frmentdas::cmdmod_Click()
{
    // The correction dialog lives only for the duration of this call; corrigerTotauxDeclares does
    // the work with it.
    frm_mod_ent f(this);
    corrigerTotauxDeclares(f);
}

// The export of the selected header's DAS file. Everything that can refuse
// it is decided before a file is chosen; the file is then written whole or
// not at all, an earlier file of the same name staying as it was on failure.
void frmentdas::cmdexpor_Click()
{
    if (!surUneEntete()) {
        BoiteMessage(description().aucuneEntete, IconeExclamation);
        return;
    }
    // The preparation's boxes are shown even when it succeeds, and only afterwards does prete
    // decide whether to go on.
    const PreparationExportDas export_ = preparerExportDas(MDI_princ::instance()->cn, cleSelectionnee());
    montrerBoites(export_.boites);
    if (!export_.prete)
        return;
    // nullopt covers both a failed write, reported through MessageEchecExport, and no file being
    // chosen; success alone gives the confirmation box.
    const std::optional<QString> chemin = exporterFichier(chkChemin->isChecked(), export_.nomFichier,
                                                          export_.nomFichier, export_.lignes, MessageEchecExport);
    if (chemin)
        BoiteMessage(messageExportReussi(*chemin), IconeInformation);
}

// Refuses in three cases, each with a box: no header selected, a failed read (showing its error),
// and a read that found no header for the key (with the same message as no selection).
std::optional<DonneesDas> frmentdas::lireDasSelectionnee()
{
    if (!surUneEntete()) {
        BoiteMessage(description().aucuneEntete, IconeExclamation);
        return std::nullopt;
    }
    DonneesDas das = lireDonneesDas(MDI_princ::instance()->cn, cleSelectionnee());
    if (!das.lue) {
        BoiteMessage(das.erreur, IconeExclamation);
        return std::nullopt;
    }
    if (!das.enteteTrouvee) {
        BoiteMessage(description().aucuneEntete, IconeExclamation);
        return std::nullopt;
    }
    return das;
}

std::optional<EmployeurDas> frmentdas::lireEmployeur(const DonneesDas& das)
{
    // The employer is looked up from the number stored in the DAS's header, not from the combo
    // box.
    EmployeurDas e = lireEmployeurDas(MDI_princ::instance()->cn, das.entete.numEmp.toString());
    if (!e.lu) {
        BoiteMessage(e.erreur, IconeExclamation);
        return std::nullopt;
    }
    if (!e.trouve) {
        BoiteMessage(messageEmployeur(ControleEmployeur::Inconnu), IconeExclamation);
        return std::nullopt;
    }
    return e;
}

// On failure the reason, when there is one, goes on a second line after CR LF.
void frmentdas::apercu(const QString& titre, const std::function<void(QPrinter*)>& peindre,
                       QPageLayout::Orientation orientation)
{
    QString raison;
    if (!Impression::apercu(this, titre, peindre, orientation, &raison))
        BoiteMessage(QStringLiteral("L'impression n'a pas pu être terminée.")
                         + (raison.isEmpty() ? QString() : QStringLiteral("\r\n") + raison),
                     IconeExclamation);
}

// The declaration form: refused unless the declared totals agree with those
// of the lines, which it prints.
void frmentdas::Cmdprint_Click()
{
    const auto das = lireDasSelectionnee();
    if (!das)
        return;
    // The form is only printed when the declared totals match those of the lines; the employer is
    // read only after that check.
    if (!das->totauxConcordent()) {
        BoiteMessage(messageTotauxFormulaire(), IconeExclamation);
        return;
    }
    const auto employeur = lireEmployeur(*das);
    if (!employeur)
        return;
    const FormulaireDas f = formulaireDas(*das, *employeur);
    apercu(TitreFormulaireDas, [&f](QPrinter* p) { peindreFormulaireDas(p, f); }, QPageLayout::Landscape);
}

// The list of the lines: when the totals disagree the clerk may print it
// anyway, to find the difference.
void frmentdas::CmdPrintLn_Click()
{
    const auto das = lireDasSelectionnee();
    if (!das)
        return;
    // The question is asked only when the totals disagree, and any answer other than Oui stops the
    // printout.
    if (!das->totauxConcordent() && BoiteMessage(questionTotauxListe(), BoutonsOuiNon) != RepOui)
        return;
    const QList<LigneListeDas> lignes = listeDas(*das);
    apercu(TitreListeDas, [&lignes](QPrinter* p) { peindreListeDas(p, lignes); }, QPageLayout::Landscape);
}

// Unlike the declaration form, the CD jacket does not check the totals; it is previewed in
// portrait.
void frmentdas::CmdCD_Click()
{
    const auto das = lireDasSelectionnee();
    if (!das)
        return;
    const auto employeur = lireEmployeur(*das);
    if (!employeur)
        return;
    const JaquetteDas j = jaquetteDas(*das, *employeur);
    apercu(TitreJaquetteDas, [&j](QPrinter* p) { peindreJaquetteDas(p, j); }, QPageLayout::Portrait);
}
