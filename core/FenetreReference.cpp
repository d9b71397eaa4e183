/*
 * Base behaviour for the reference windows shown as children of the main window, plus helpers
 * their dialogs share. Each way a window ends (fermer, a close event, or a FenetreJeu being
 * destroyed) goes through terminer, and a flag there lets decharger run only once. FenetreJeu
 * reaches its record set through a member pointer, read on the MDI_princ singleton at each call.
 * trier rebuilds the base query and rebinds the grid to the set. The free helpers create named
 * controls, refuse blank fields, fill combo lists, and write a row, cancelling the edit when the
 * database refuses it.
 */
#include "core/FenetreReference.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/ReglesReference.h"
#include "platform/ChampMasque.h"
#include "platform/GrilleDonnees.h"
#include "platform/BoiteMessage.h"
#include "platform/JeuEnregistrements.h"

FenetreReference::FenetreReference(const QString& nom, const QString& titre, QWidget* parent) : QWidget(parent)
{
    setObjectName(nom);
    setWindowTitle(titre);
}

// A window inside a QMdiSubWindow is closed through that frame, which also closes its contents.
// The close event that follows finds the flag already set and does not unload a second time.
void FenetreReference::fermer()
{
    // The window stops being the open one at once, before its frame goes.
    terminer();
    if (auto* cadre = qobject_cast<QMdiSubWindow*>(parentWidget()))
        cadre->close();
    else
        close();
}

void FenetreReference::terminer()
{
    // fermer, closeEvent and the FenetreJeu destructor can each call this on one window, and only
    // the first call reaches decharger.
    if (fermee_)
        return;
    fermee_ = true;
    decharger();
}

void FenetreReference::closeEvent(QCloseEvent* e)
{
    terminer();
    e->accept();
}

FenetreJeu::FenetreJeu(const QString& nom, const QString& titre, const QString& entree, const QString& requete,
                       JeuEnregistrements* MDI_princ::*jeu, QWidget* parent)
    : FenetreReference(nom, titre, parent), entree_(entree), requete_(requete), jeu_(jeu)
{
    DataGrid1 = new GrilleDonnees(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    connect(DataGrid1, &GrilleDonnees::enteteClique, this, &FenetreJeu::trier);
}

// The destructor calls terminer itself because, once the base part is being destroyed, the
// FenetreJeu override of decharger can no longer be reached by a virtual call.
FenetreJeu::~FenetreJeu() { terminer(); }

// The member pointer is applied to the current singleton at each call, so the window uses whatever
// set that member holds at that moment.
JeuEnregistrements* FenetreJeu::jeu() const { return MDI_princ::instance()->*jeu_; }

void FenetreJeu::lierGrille(const QStringList& champs, const QStringList& legendes)
{
    DataGrid1->definirColonnes(champs, legendes);
    DataGrid1->lier(jeu());
}

void FenetreJeu::griserEntree() { MDI_princ::instance()->griser(entree_); }

void FenetreJeu::decharger()
{
    // When there is no main window instance, there is no menu entry to re-enable.
    if (MDI_princ* p = MDI_princ::instance())
        p->activer(entree_);
}

void FenetreJeu::trier(const QString& champ)
{
    JeuEnregistrements* rs = jeu();
    QStringList colonnes = DataGrid1->champs();
    // The column list handed to requeteTriee comes from the grid, or from the set's own fields
    // when the grid declares none. An empty result runs no query.
    if (colonnes.isEmpty())
        colonnes = rs->nomsChamps();
    const QString requete = requeteTriee(requete_, champ, colonnes);
    if (requete.isEmpty())
        return;
    // A sort the database refuses leaves the rows as they were shown.
    if (!rs->ouvrir(requete))
        BoiteMessage(rs->derniereErreur(), IconeExclamation);
    // The grid is rebound even after a refused open, so it shows whatever the set holds then.
    DataGrid1->lier(rs);
}

void placerBoutonsEnBas(QBoxLayout* colonne, QPushButton* valider, QPushButton* fermerSansEcrire)
{
    auto* boutons = new QHBoxLayout;
    // The stretch placed before the buttons pushes both of them to the right end of the row.
    boutons->addStretch();
    boutons->addWidget(valider);
    boutons->addWidget(fermerSansEcrire);
    colonne->addLayout(boutons);
}

QPushButton* creerBouton(const QString& nom, const QString& legende, const QString& bulle, QWidget* parent)
{
    auto* b = new QPushButton(legende, parent);
    b->setObjectName(nom);
    // With an empty bulle, the button gets no tooltip.
    if (!bulle.isEmpty())
        b->setToolTip(bulle);
    return b;
}

QLabel* creerEtiquette(const QString& nom, const QString& texte, QWidget* parent)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    return l;
}

namespace {
// Both kinds of text box have a clear() slot, so one refusal serves them.
bool refuserSiBlanc(QWidget* champ, const QString& texte, const QString& message)
{
    if (!estBlanc(texte))
        return true;
    BoiteMessage(message, IconeExclamation);
    // clear is called by name through the meta-object system, which works on both QLineEdit and
    // QPlainTextEdit.
    QMetaObject::invokeMethod(champ, "clear");
    champ->setFocus();
    return false;
}
} // namespace

bool champRempli(QLineEdit* champ, const QString& message) { return refuserSiBlanc(champ, champ->text(), message); }

bool champRempli(QPlainTextEdit* champ, const QString& message)
{
    return refuserSiBlanc(champ, champ->toPlainText(), message);
}

void surChampQuitte(ChampMasque* champ, const QPushButton* fermer, std::function<void()> quitter)
{
    // The control the focus went to has it while the field is being left.
    QObject::connect(champ, &ChampMasque::focusQuitte, champ, [fermer, quitter = std::move(quitter)] {
        // Leaving the field for the close button runs nothing, so the user can close the dialog
        // without the field's check firing first.
        if (QApplication::focusWidget() != fermer)
            quitter();
    });
}

bool debutSansBlanc(const ChampMasque* champ)
{
    // Only a leading space is refused; blanks later in the text, and other whitespace such as a
    // tab, pass.
    if (!champ->texte().startsWith(QLatin1Char(' ')))
        return true;
    BoiteMessage(QStringLiteral("Veuillez à ne pas insérer de blancs au début "), IconeExclamation);
    return false;
}

void remplirListe(QComboBox* liste, const JeuEnregistrements& rs, const QString& champ)
{
    // Filling the list is no choice of the user's.
    const QSignalBlocker bloque(liste);
    liste->clear();
    // The column index is looked up once, and each row's cell is then read by its row number.
    const int c = rs.indexChamp(champ);
    for (int i = 0; i < rs.nombre(); ++i)
        liste->addItem(ModeleJeu::texteCellule(rs.valeurLigne(i, c)));
    // This reset happens while the blocker is still alive, so neither the fill nor the reset emits
    // currentIndexChanged.
    liste->setCurrentIndex(-1);
}

bool ecrireLigne(JeuEnregistrements& rs, const ValeursChamps& valeurs, bool montrerErreur)
{
    // Fields are set in list order, and the first one the set refuses stops the loop. With three
    // values and the second refused, the third is never set and mettreAJour never runs.
    bool ecrit = true;
    for (const auto& [champ, valeur] : valeurs)
        if (!(ecrit = rs.definir(champ, valeur)))
            break;
    if (ecrit)
        ecrit = rs.mettreAJour();
    if (ecrit)
        return true;
    // The error text is read before the edit is cancelled, so the message shown comes from the
    // failed set or update.
    const QString erreur = rs.derniereErreur();
    rs.annulerModification();
    if (montrerErreur)
        BoiteMessage(erreur, IconeExclamation);
    return false;
}
