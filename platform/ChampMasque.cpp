#include "platform/ChampMasque.h"

#include "platform/ParametresRegionaux.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include "platform/Fenetres.h"
#include "platform/LectureTexte.h"

// With a mask, the line edit's own text is always the text as shown: one
// character a mask position, literals where the mask has them, and in each
// place either a digit or the prompt. text(), displayText() and texte() are
// therefore the same, and code that calls setText() or clear() directly gets
// its text brought back into the mask.

namespace {
constexpr int kLongueurLibre = 32767;   // QLineEdit's own default maximum

bool estCaracterePlace(QChar m) { return m == QLatin1Char('#') || m == QLatin1Char('9'); }

// Puts texte into the places of masque from the left. A character of texte
// that equals the literal standing at the same position is taken as that
// literal; a character that is not a digit leaves its place empty.
QString ajusterAuMasque(const QString& masque, QChar invite, const QString& texte)
{
    QString r;
    r.reserve(masque.size());
    qsizetype j = 0;
    for (QChar m : masque) {
        if (!estCaracterePlace(m)) {
            r += m;
            if (j < texte.size() && texte[j] == m)
                ++j;
        } else if (j < texte.size()) {
            const QChar c = texte[j++];
            r += estChiffre(c) ? c : invite;
        } else {
            r += invite;
        }
    }
    return r;
}

bool estConforme(const QString& masque, QChar invite, const QString& texte)
{
    if (texte.size() != masque.size())
        return false;
    for (qsizetype i = 0; i < masque.size(); ++i) {
        if (estCaracterePlace(masque[i])) {
            if (!estChiffre(texte[i]) && texte[i] != invite)
                return false;
        } else if (texte[i] != masque[i]) {
            return false;
        }
    }
    return true;
}
} // namespace

ChampMasque::ChampMasque(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { normaliser(); });
}

bool ChampMasque::estPlace(int position) const
{
    return position >= 0 && position < masque_.size() && estCaracterePlace(masque_[position]);
}

void ChampMasque::definirMasque(const QString& masque, QChar invite)
{
    const bool avaitMasque = !masque_.isEmpty();
    const QString ancien = avaitMasque && estVide() ? QString() : text();
    masque_ = masque;
    invite_ = invite;
    enNormalisation_ = true;
    if (masque_.isEmpty()) {
        if (avaitMasque) {
            setMaxLength(kLongueurLibre);
            setAcceptDrops(true);
            setText(ancien);
        }
    } else {
        setMaxLength(int(masque_.size()));
        // A drop would insert text past the places; typing and pasting are the
        // ways in.
        setAcceptDrops(false);
        setText(ajusterAuMasque(masque_, invite_, ancien));
        setCursorPosition(0);
    }
    enNormalisation_ = false;
}

QString ChampMasque::texte() const { return text(); }

QString ChampMasque::texteSansLitteraux() const
{
    if (masque_.isEmpty())
        return text();
    const QString t = text();
    QString r;
    for (qsizetype i = 0; i < masque_.size() && i < t.size(); ++i)
        if (estCaracterePlace(masque_[i]))
            r += t[i];
    return r;
}

void ChampMasque::definirTexte(const QString& texte)
{
    if (masque_.isEmpty()) {
        setText(texte.left(maxLength()));
        return;
    }
    enNormalisation_ = true;
    setText(ajusterAuMasque(masque_, invite_, texte));
    setCursorPosition(0);
    enNormalisation_ = false;
}

void ChampMasque::vider() { definirTexte(QString()); }

bool ChampMasque::estVide() const
{
    if (masque_.isEmpty())
        return text().isEmpty();
    const QString t = text();
    for (qsizetype i = 0; i < masque_.size() && i < t.size(); ++i)
        if (estCaracterePlace(masque_[i]) && estChiffre(t[i]))
            return false;
    return true;
}

void ChampMasque::normaliser()
{
    if (masque_.isEmpty() || enNormalisation_)
        return;
    const QString t = text();
    if (estConforme(masque_, invite_, t))
        return;
    enNormalisation_ = true;
    setText(ajusterAuMasque(masque_, invite_, t));
    setCursorPosition(0);
    enNormalisation_ = false;
}

void ChampMasque::appliquerSaisie(const QString& texte, int curseur)
{
    const bool change = texte != text();
    enNormalisation_ = true;
    if (change)
        setText(texte);
    setCursorPosition(curseur);
    enNormalisation_ = false;
    if (change)
        emit textEdited(texte);
}

QString ChampMasque::effacerPlaces(QString texte, int debut, int fin) const
{
    for (int i = std::max(debut, 0); i < fin && i < texte.size(); ++i)
        if (estPlace(i))
            texte[i] = invite_;
    return texte;
}

void ChampMasque::effacerSelection()
{
    if (!hasSelectedText())
        return;
    const int debut = selectionStart();
    appliquerSaisie(effacerPlaces(text(), debut, selectionEnd()), debut);
}

void ChampMasque::taper(const QString& saisie)
{
    QString t = text();
    int curseur = cursorPosition();
    if (hasSelectedText()) {
        curseur = selectionStart();
        t = effacerPlaces(t, curseur, selectionEnd());
    }
    const int n = int(masque_.size());
    for (QChar c : saisie) {
        // Typing the literal that stands at the caret steps over it.
        if (curseur < n && !estPlace(curseur) && masque_[curseur] == c) {
            ++curseur;
            continue;
        }
        if (!estChiffre(c))
            continue;
        int place = curseur;
        while (place < n && !estPlace(place))
            ++place;
        if (place >= n)
            break;
        t[place] = c;
        curseur = place + 1;
        // The caret goes past the literals that follow, ready for the next digit.
        while (curseur < n && !estPlace(curseur))
            ++curseur;
    }
    appliquerSaisie(t, curseur);
}

void ChampMasque::retourArriere()
{
    if (hasSelectedText()) {
        effacerSelection();
        return;
    }
    int place = cursorPosition() - 1;
    while (place >= 0 && !estPlace(place))
        --place;
    if (place < 0)
        return;
    appliquerSaisie(effacerPlaces(text(), place, place + 1), place);
}

void ChampMasque::supprimerSuivant()
{
    if (hasSelectedText()) {
        effacerSelection();
        return;
    }
    int place = cursorPosition();
    while (place < masque_.size() && !estPlace(place))
        ++place;
    if (place >= masque_.size())
        return;
    // The caret moves on, so that holding the key empties the places in turn.
    int curseur = place + 1;
    while (curseur < masque_.size() && !estPlace(curseur))
        ++curseur;
    appliquerSaisie(effacerPlaces(text(), place, place + 1), curseur);
}

void ChampMasque::couper()
{
    if (!hasSelectedText())
        return;
    copy();
    effacerSelection();
}

void ChampMasque::keyPressEvent(QKeyEvent* e)
{
    if (masque_.isEmpty() || isReadOnly()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (e->matches(QKeySequence::Paste)) {
        taper(QApplication::clipboard()->text());
    } else if (e->matches(QKeySequence::Cut)) {
        couper();
    } else if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo)) {
        // The line edit's own history knows nothing of the places.
    } else if (e->key() == Qt::Key_Backspace || e->matches(QKeySequence::DeleteStartOfWord)) {
        retourArriere();
    } else if (e->key() == Qt::Key_Delete || e->matches(QKeySequence::DeleteEndOfWord)) {
        supprimerSuivant();
    } else if (e->matches(QKeySequence::DeleteEndOfLine)) {
        appliquerSaisie(effacerPlaces(text(), cursorPosition(), int(masque_.size())), cursorPosition());
    } else if (e->matches(QKeySequence::DeleteCompleteLine)) {
        appliquerSaisie(effacerPlaces(text(), 0, int(masque_.size())), 0);
    } else if (!e->text().isEmpty() && e->text()[0].isPrint()
               && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        taper(e->text());
    } else {
        // Moving, selecting, copying and leaving the field.
        QLineEdit::keyPressEvent(e);
        return;
    }
    e->accept();
}

void ChampMasque::inputMethodEvent(QInputMethodEvent* e)
{
    if (masque_.isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    if (!e->commitString().isEmpty())
        taper(e->commitString());
    e->accept();
}

void ChampMasque::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    if (masque_.isEmpty() || hasSelectedText())
        return;
    // A click in the empty end of the field puts the caret on the first empty
    // place after what was typed, where the next digit belongs.
    const QString t = text();
    int fin = int(masque_.size());
    while (fin > 0 && !(estPlace(fin - 1) && estChiffre(t[fin - 1])))
        --fin;
    while (fin < masque_.size() && !estPlace(fin))
        ++fin;
    if (cursorPosition() > fin)
        setCursorPosition(fin);
}

void ChampMasque::contextMenuEvent(QContextMenuEvent* e)
{
    if (masque_.isEmpty()) {
        QLineEdit::contextMenuEvent(e);
        return;
    }
    // The standard menu inserts and removes characters; this one keeps to the
    // places.
    QMenu menu(this);
    const bool ecrire = !isReadOnly();
    const bool selection = hasSelectedText();
    const auto ajouter = [&](const QString& libelle, bool actif, auto action) {
        QAction* a = menu.addAction(libelle);
        a->setEnabled(actif);
        connect(a, &QAction::triggered, this, action);
    };
    ajouter(tr("Couper"), ecrire && selection, [this] { couper(); });
    ajouter(tr("Copier"), selection, [this] { copy(); });
    ajouter(tr("Coller"), ecrire && !QApplication::clipboard()->text().isEmpty(),
            [this] { taper(QApplication::clipboard()->text()); });
    ajouter(tr("Supprimer"), ecrire && selection, [this] { effacerSelection(); });
    menu.addSeparator();
    ajouter(tr("Sélectionner tout"), true, [this] { selectAll(); });
    menu.exec(e->globalPos());
}

void ChampMasque::focusInEvent(QFocusEvent* e)
{
    if (!formatAffichage_.isEmpty() && !texteFormate_.isEmpty() && text() == texteFormate_)
        setText(texteSaisi_);
    texteFormate_.clear();
    QLineEdit::focusInEvent(e);
    if (e->reason() == Qt::ActiveWindowFocusReason && laisseAUnAutreProgramme_)
        placerAuRetour();
    else
        placerALEntree(e->reason());
    laisseAUnAutreProgramme_ = false;
    emit focusEntre();
}

void ChampMasque::placerAuRetour()
{
    if (masque_.isEmpty() || hasSelectedText())
        return;
    for (int i = cursorPosition(); i < masque_.size(); ++i)
        if (estPlace(i))
            return;
    setCursorPosition(premierePlaceLibre());
}

void ChampMasque::placerALEntree(Qt::FocusReason raison)
{
    // A menu closed over the field (its own context menu, a menu of the
    // menu bar) leaves it as it was: the caret and the selection, where the
    // action chosen from it works ("Coller" pastes at the caret).
    if (raison == Qt::PopupFocusReason || raison == Qt::MenuBarFocusReason)
        return;
    if (selectionAuFocus_) {
        selectAll();
        // A click that gave the focus places the caret after this event; the
        // whole text is selected again once it has.
        if (raison == Qt::MouseFocusReason)
            QTimer::singleShot(0, this, [this] {
                if (hasFocus())
                    selectAll();
            });
        return;
    }
    // However else the focus comes back (a message box closed, the program
    // putting it there), typing fills the field from its first empty place,
    // as it does after Tab, which selects the whole text: a caret left past
    // the places would take no digit. A click keeps the caret where it
    // lands.
    if (masque_.isEmpty() || hasSelectedText() || raison == Qt::MouseFocusReason)
        return;
    setCursorPosition(premierePlaceLibre());
}

int ChampMasque::premierePlaceLibre() const
{
    const QString t = text();
    int premiere = -1;
    for (int i = 0; i < masque_.size() && i < t.size(); ++i) {
        if (!estPlace(i))
            continue;
        if (t[i] == invite_)
            return i;
        if (premiere < 0)
            premiere = i;
    }
    // A full field: the digits typed replace its own from the first place.
    return std::max(premiere, 0);
}

bool ChampMasque::quitteDansSaFenetre(const QFocusEvent* e) const
{
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason
        || e->reason() == Qt::MenuBarFocusReason)
        return false;
    // The control that has the focus by now is the one it went to.
    const QWidget* suivant = QApplication::focusWidget();
    return suivant && suivant != this && fenetreVue(suivant) == fenetreVue(this);
}

// How Qt tells what took the focus:
// - a menu opening (the field's context menu, or a menu of the menu bar
//   opened by a click) sends a focus-out for the pop-up while the field
//   keeps the focus, and a focus-in for the pop-up as the menu closes; the
//   menu bar entered from the keyboard (Alt and a letter) takes the focus
//   itself for the menu bar and gives it back so;
// - another window of the program (a message box) becoming the active one
//   sends a focus-out for the active window, that window being the active
//   one by then; another program taking the keyboard leaves the program
//   with no active window;
// - a check of the window that takes the focus back while the field is
//   being left sends the focus-out once the field has it again.
void ChampMasque::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (hasFocus()) {
        // A menu opened over the field: it stays as it is under the menu.
        if (e->reason() == Qt::PopupFocusReason)
            return;
        // A check of the window that watches the field took the focus back
        // before this event reached it: the field is entered again, with its
        // caret shown and placed as after any return of the focus.
        QFocusEvent retour(QEvent::FocusIn, Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&retour);
        placerALEntree(Qt::OtherFocusReason);
        return;
    }
    laisseAUnAutreProgramme_ = e->reason() == Qt::ActiveWindowFocusReason && !QApplication::activeWindow();
    if (quitteDansSaFenetre(e))
        emit focusQuitte();
    Monnaie valeur;
    if (masque_.isEmpty() && !formatAffichage_.isEmpty() && !hasFocus()
        && ParametresRegionaux::convertirMonnaie(text(), &valeur)) {
        texteSaisi_ = text();
        texteFormate_ = FormatNombre(valeur, formatAffichage_);
        setText(texteFormate_);
    }
}
