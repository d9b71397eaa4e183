/*
 * A base window for a list of declaration headers, shared by windows that supply a
 * DescriptionEntetes. It creates the grid and two read-only total boxes, keeps the boxes in step
 * with the record set's position and changes, and opens at most one lines window, for the selected
 * header. The other methods are steps that the windows built on it call from their own buttons:
 * deleting a header once its lines table is checked, numbering a new one, judging typed totals,
 * adding and re-finding a header, correcting declared totals, and writing an export file. Each one
 * checks for a current header, where it needs one, and shows its own messages.
 */
#include "core/FenetreEntetes.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/DialogueTotauxDeclares.h"
#include "core/FenetreLignes.h"
#include "platform/BoiteMessage.h"
#include "platform/Chemins.h"
#include "platform/DialoguesFichier.h"
#include "platform/Fenetres.h"
#include "platform/FichierTexte.h"
#include "platform/GrilleDonnees.h"
#include "platform/JeuEnregistrements.h"
#include "platform/ParametresRegionaux.h"
#include "platform/RaisonSysteme.h"

namespace {
// A computed total is shown, never typed: no stop of Tab, though a click
// still reaches it to copy its text.
QLineEdit* boiteTotal(const QString& nom, QWidget* parent)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(nom);
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::ClickFocus);
    b->setAlignment(Qt::AlignRight);
    return b;
}
} // namespace

FenetreEntetes::FenetreEntetes(const DescriptionEntetes& d, QWidget* parent)
    : FenetreJeu(d.nom, d.titre, d.entree, d.requete, d.jeu, parent), description_(d)
{
    // Both total boxes exist before any frame is built, because cadreTotauxCalcules and
    // placerListeApres place them.
    calcsumEdit = boiteTotal(QStringLiteral("calcsumEdit"), this);
    calcsalEdit = boiteTotal(QStringLiteral("calcsalEdit"), this);
    DataGrid1->definirLegende(d.legendeGrille);
    lierGrille(d.champs, d.legendes);

    // The two boxes follow the selected header, and its totals when a lines
    // window writes them.
    JeuEnregistrements* rs = jeu();
    connect(rs, &JeuEnregistrements::positionChangee, this, &FenetreEntetes::afficherTotauxCalcules);
    connect(rs, &JeuEnregistrements::ligneModifiee, this, &FenetreEntetes::afficherTotauxCalcules);
    connect(rs, &JeuEnregistrements::donneesReinitialisees, this, &FenetreEntetes::afficherTotauxCalcules);
    connect(DataGrid1, &GrilleDonnees::ligneDoubleCliquee, this, &FenetreEntetes::DataGrid1_DblClick);
    connect(DataGrid1, &GrilleDonnees::doubleClicHorsLigne, this, &FenetreEntetes::DataGrid1_DblClick);
    // Shows the totals of whichever row the set stands on when the window is built.
    afficherTotauxCalcules();
}

FenetreEntetes::~FenetreEntetes() { terminer(); }

// The buttons are handed back through the references, so the window can connect them itself.
QGroupBox* FenetreEntetes::cadreAjoutEtFermeture(QPushButton*& ajouter, QPushButton*& fermer)
{
    auto* cadre = new QGroupBox(this);
    cadre->setObjectName(QStringLiteral("Frame2"));
    ajouter = creerBouton(QStringLiteral("cmdajt"), QStringLiteral("Ajouter Entête"), QString(), cadre);
    fermer = creerBouton(QStringLiteral("Command1"), QStringLiteral("&Fermer"), QString(), cadre);
    declarerBoutonFermer(fermer);
    auto* boutons = new QVBoxLayout(cadre);
    boutons->addWidget(ajouter);
    boutons->addWidget(fermer);
    boutons->addStretch();
    return cadre;
}

QGroupBox* FenetreEntetes::cadreListe(const QString& legende, const QString& note)
{
    auto* cadre = new QGroupBox(legende, this);
    cadre->setObjectName(QStringLiteral("Frame3"));
    auto* liste = new QVBoxLayout(cadre);
    liste->addWidget(DataGrid1, 1);
    // The note label is added only when there is text, so a window without a note shows no empty
    // line.
    if (!note.isEmpty()) {
        auto* texte = new QLabel(note, cadre);
        texte->setObjectName(QStringLiteral("Label5"));
        texte->setWordWrap(true);
        liste->addWidget(texte);
    }
    return cadre;
}

QGroupBox* FenetreEntetes::cadreTotauxCalcules(const QString& legendeSomme, const QString& legendeNombre)
{
    auto* cadre = new QGroupBox(this);
    cadre->setObjectName(QStringLiteral("Frame4"));
    auto* totaux = new QFormLayout(cadre);
    totaux->addRow(legendeSomme, calcsumEdit);
    totaux->addRow(legendeNombre, calcsalEdit);
    return cadre;
}

// The list and the totals are made with the window, before every other
// control: they take their places in the focus chain where the window shows
// them, under the controls above them, so that the window opens on its
// first entry field (the work area gives a child window's focus to the first
// control of its chain that a click could focus, a total included).
void FenetreEntetes::placerListeApres(QWidget* avant)
{
    ordonnerTabulation({avant, DataGrid1, calcsumEdit, calcsalEdit});
}

// nullptr before any lines window is opened and after fermerLignes.
FenetreLignes* FenetreEntetes::lignesOuvertes() const { return lignes_.data(); }

// A current header exists only when the set is neither before its first row nor after its last.
bool FenetreEntetes::surUneEntete() const { return !jeu()->bof() && !jeu()->eof(); }

CleEntete FenetreEntetes::cleSelectionnee() const { return cleCourante(*description_.declaration, *jeu()); }

void FenetreEntetes::afficherTotauxCalcules()
{
    const JeuEnregistrements* rs = jeu();
    const DescriptionDeclaration& d = *description_.declaration;
    const QVariant somme = rs->valeur(d.sommeCalculee);
    // Both a Null value and an invalid one leave the sum box empty, and the count is shown as
    // stored text.
    calcsumEdit->setText(somme.isNull() || !somme.isValid()
                             ? QString()
                             : FormatNombre(somme.toDouble(), description_.formatSommeCalculee));
    calcsalEdit->setText(rs->texte(d.nombreCalcule));
}

// The base asks for no columns in either mode, so the modal flag is not read here.
QStringList FenetreEntetes::colonnesOuverture(bool) const { return {}; }

void FenetreEntetes::ouvrirLignes(bool modal)
{
    if (!surUneEntete()) {
        BoiteMessage(description_.aucuneEntete, IconeExclamation);
        return;
    }
    // Any earlier lines window is closed first, so only one is ever tied to a header.
    fermerLignes();
    const CleEntete cle = cleSelectionnee();
    FenetreLignes* f = creerFenetreLignes(cle);
    // The window deletes itself when closed, and lignes_ is set before ouvrir so that fermerLignes
    // can reach it at once.
    f->setAttribute(Qt::WA_DeleteOnClose);
    lignes_ = f;
    f->ouvrir(requeteLignes(*description_.declaration, cle, colonnesOuverture(modal)));
    // A modal window blocks here until it is closed, while a non-modal one returns at once.
    if (modal)
        f->exec();
    else
        f->show();
}

void FenetreEntetes::fermerLignes()
{
    if (lignes_)
        lignes_->fermer();
    lignes_ = nullptr;
}

void FenetreEntetes::DataGrid1_DblClick()
{
    // On an empty list, a double click closes any open lines window instead of opening one.
    if (jeu()->nombre() == 0) {
        fermerLignes();
        return;
    }
    ouvrirLignes(false);
}

bool FenetreEntetes::supprimerEntete(const QString& refus)
{
    if (!surUneEntete()) {
        BoiteMessage(description_.aucuneEntete, IconeExclamation);
        return false;
    }
    const CleEntete cle = cleSelectionnee();
    // The lines are looked for in their table, whatever any set holds.
    const PresenceLignes p = presenceLignes(MDI_princ::instance()->cn, *description_.declaration, cle);
    // A failed read of the lines table is reported, and nothing is deleted.
    if (!p.lue) {
        BoiteMessage(p.erreur, IconeExclamation);
        return false;
    }
    if (p.presentes) {
        BoiteMessage(refus, IconeExclamation);
        return false;
    }
    // No lines window may go on adding lines to a header that is gone.
    if (lignes_ && lignes_->cle() == cle)
        fermerLignes();
    JeuEnregistrements* rs = jeu();
    // The set is moved back to the selected header if it has left it. If that row can't be found,
    // nothing is deleted and no message is shown.
    if (rs->cleLigne() != cle.ligne && !rs->allerACle(cle.ligne))
        return false;
    // The database's own message is shown if the delete is refused.
    if (!rs->supprimer()) {
        BoiteMessage(rs->derniereErreur(), IconeExclamation);
        return false;
    }
    return true;
}

bool FenetreEntetes::confirmerSuppressionEntete(const QString& refus, const QString& question)
{
    // The header is checked before the question, so nothing is asked when there is nothing to
    // delete. supprimerEntete checks again after the answer.
    if (!surUneEntete()) {
        BoiteMessage(description_.aucuneEntete, IconeExclamation);
        return false;
    }
    if (BoiteMessage(question, BoutonsOKAnnuler, QStringLiteral("Confirmation")) != RepOK)
        return false;
    return supprimerEntete(refus);
}

std::optional<int> FenetreEntetes::numeroNouvelleEntete(const QVariantList& groupe, bool complementaire,
                                                        const QString& refusPrincipale, const QString& question)
{
    // The numbers already used in the group are read from the table. A failed read gives its error
    // and no number.
    const NumerosExistants existants = numerosExistants(MDI_princ::instance()->cn, *description_.declaration, groupe);
    if (!existants.lus) {
        BoiteMessage(existants.erreur, IconeExclamation);
        return std::nullopt;
    }
    const Numerotation numero = numeroterDeclaration(existants.numeros, complementaire);
    if (numero.issue == Numerotation::PrincipaleExistante) {
        BoiteMessage(refusPrincipale, IconeExclamation);
        return std::nullopt;
    }
    // A number that needs confirming is offered with No as the default button, and any answer but
    // Yes gives no number.
    if (numero.issue == Numerotation::AConfirmer
        && BoiteMessage(question, BoutonsOuiNon | IconeInformation | BoutonDefaut2) != RepOui)
        return std::nullopt;
    return numero.numero;
}

bool FenetreEntetes::totauxSaisisAcceptes(const TotauxSaisis& totaux, const QString& refusMontant)
{
    QString refus;
    // Only Corrects passes. Every other verdict shows one message, and a wrong amount uses the
    // caller's own wording.
    switch (totaux.verdict) {
    case TotauxSaisis::Corrects: return true;
    case TotauxSaisis::MontantIncorrect: refus = refusMontant; break;
    case TotauxSaisis::NombreIncorrect: refus = QStringLiteral("Veuillez saisir un nombre de salariés correct!"); break;
    case TotauxSaisis::NombreTropGrand: refus = messageNombreTropGrand(); break;
    case TotauxSaisis::Incoherents: refus = QStringLiteral("Valeurs incorrectes !"); break;
    }
    BoiteMessage(refus, IconeExclamation);
    return false;
}

bool FenetreEntetes::ajouterEntete(const ValeursChamps& valeurs)
{
    JeuEnregistrements* rs = jeu();
    // A new row is started. If the write fails, the function returns false before any re-read.
    rs->ajouter();
    if (!ecrireLigne(*rs, valeurs))
        return false;
    // The new row's key is taken before relire, because the re-read can change the set's rows and
    // position. allerACle then returns to that key. A failed re-read is reported, but the header
    // counts as added because it was written.
    const qint64 nouvelle = rs->cleLigne();
    if (!rs->relire())
        BoiteMessage(rs->derniereErreur(), IconeExclamation);
    rs->allerACle(nouvelle);
    return true;
}

void FenetreEntetes::corrigerTotauxDeclares(DialogueTotauxDeclares& dialogue)
{
    if (!surUneEntete()) {
        BoiteMessage(description_.aucuneEntete, IconeExclamation);
        return;
    }
    // The dialog takes the current row, which it will find again by its key when confirmed.
    dialogue.remplir(*jeu());
    dialogue.exec();
}

bool FenetreEntetes::montantQuitte(const QString& texte)
{
    // After the warning, false is returned and the caller decides where the focus goes.
    if (lireMontantSaisi(texte))
        return true;
    BoiteMessage(QStringLiteral("Veuillez saisir un nombre, comme montant total des salaires annuels SVP !"),
                 IconeExclamation);
    return false;
}

void FenetreEntetes::decharger()
{
    // The lines window is closed before the base class unloads, so no window is left open on a
    // header list that is going.
    fermerLignes();
    FenetreJeu::decharger();
}

std::optional<QString> FenetreEntetes::cheminExport(bool dossierFixe, const QString& nomFixe, const QString& nomChoisi)
{
    // With a fixed folder, the file goes into the export folder under nomFixe, with no dialog.
    if (dossierFixe)
        return QDir(Chemins::exportation()).filePath(nomFixe);
    const ChoixFichier choix =
        DialogueEnregistrer(this, QString(), QStringLiteral("Fichiers Texte (*.txt)|*.txt"), nomChoisi);
    // If the save dialog is cancelled, there is no path and nothing is written.
    if (!choix.choisi)
        return std::nullopt;
    return choix.chemin;
}

std::optional<QString> FenetreEntetes::exporterFichier(bool dossierFixe, const QString& nomFixe,
                                                       const QString& nomChoisi, const QStringList& lignes,
                                                       const QString& echec, const QString& titreEchec)
{
    const std::optional<QString> chemin = cheminExport(dossierFixe, nomFixe, nomChoisi);
    if (!chemin)
        return std::nullopt;
    QString erreur;
    // If the write fails, the path in native separators and the system's reason are added to the
    // caller's message, and no path is returned. On success the path written is returned.
    if (!ecrireFichierTexte(*chemin, lignes, &erreur)) {
        BoiteMessage(echec + QStringLiteral("\r\n") + phraseSur(QDir::toNativeSeparators(*chemin), erreur), IconeCritique,
                     titreEchec);
        return std::nullopt;
    }
    return chemin;
}
