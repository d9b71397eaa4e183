#pragma once

#include <QLineEdit>
#include <QString>

// A masked entry field with the masked-edit semantics the windows rely on.
//
// The mask uses "#" for a digit place and "9" for a digit place too; every
// other character of the mask is a literal shown as it stands ("/" in
// "##/##/####"). An empty mask makes a plain field limited by maxLength.
// Each empty place shows the prompt character ("_" or a blank).
//
// texte()           the text as shown: literals and prompts included
//                   ("__/__/____" empty, "12/03/2020" filled, ten blanks for an
//                   empty "##########" with a blank prompt)
// texteSansLitteraux() the text without the literals; prompts left as they are
//                   ("12__2020" for "12/__/2020")
// definirTexte(t)   puts t into the places from the left, skipping literals in t
//                   that stand at literal positions; characters that do not fit
//                   a digit place leave the place empty; with no mask it sets
//                   the text (cut to maxLength when one is set)
// selectionAuFocus  when true, entering the field selects its whole text
//
// With a mask, a field that gets the focus in any way but a click (Tab, a
// message box closing, the program's setFocus) and selects nothing puts its
// caret on its first empty place, so that what is typed fills it. A menu
// opened and closed over the field (its context menu, the main window's
// menus) leaves it as it was, caret and selection. Back from another
// program, it keeps its caret too, unless the caret stands past the places,
// where no digit could be typed.
class ChampMasque : public QLineEdit {
    Q_OBJECT
public:
    explicit ChampMasque(QWidget* parent = nullptr);

    void definirMasque(const QString& masque, QChar invite = QLatin1Char('_'));
    QString masque() const { return masque_; }
    QChar invite() const { return invite_; }

    QString texte() const;
    QString texteSansLitteraux() const;
    void definirTexte(const QString& texte);
    // Empties every place (the field then shows only literals and prompts).
    void vider();
    // True when no place holds a character.
    bool estVide() const;

    // The number format an unmasked amount field shows while it does not have
    // the focus ("#,##0.00;(#,##0.00)"): leaving the field writes a number of
    // the regional form in that format, entering it again gives back the text
    // as it was typed. A text that is not a number is left as it is.
    void definirFormatAffichage(const QString& format) { formatAffichage_ = format; }
    QString formatAffichage() const { return formatAffichage_; }

    void definirSelectionAuFocus(bool oui) { selectionAuFocus_ = oui; }
    bool selectionAuFocus() const { return selectionAuFocus_; }

signals:
    // Entering the field (GotFocus).
    void focusEntre();
    // Leaving the field (LostFocus): only when the focus goes to another
    // control of the field's own window (a dialog, or a child window of the
    // main window's area). The focus taken by a message box, a menu, another
    // window or another program leaves the field where it was, so that no
    // check of the field runs because something else came up.
    void focusQuitte();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // With a mask, every edit by the user goes through the places: digits
    // overwrite them, erasing shows the prompt again, the length never changes.
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    // Whether a focus-out event is the user leaving the field (focusQuitte).
    bool quitteDansSaFenetre(const QFocusEvent* e) const;
    bool estPlace(int position) const;
    // The caret or the selection of a field entered for that reason.
    void placerALEntree(Qt::FocusReason raison);
    // The field given the focus back as its window comes back from another
    // program: as it was left, but for a caret past the places, where no
    // digit could be typed, which goes to the first empty place.
    void placerAuRetour();
    // The first place that shows the prompt; the first place of a full field.
    int premierePlaceLibre() const;
    // Brings a text set from outside (setText, clear) back into the mask.
    void normaliser();
    // Shows a text edited by the user and puts the caret at curseur.
    void appliquerSaisie(const QString& texte, int curseur);
    // Types the characters of saisie at the caret, replacing the selection.
    void taper(const QString& saisie);
    // Empties the places between debut and fin (end excluded) in texte.
    QString effacerPlaces(QString texte, int debut, int fin) const;
    void effacerSelection();
    void retourArriere();
    void supprimerSuivant();
    void couper();

    QString masque_;
    QChar invite_ = QLatin1Char('_');
    bool selectionAuFocus_ = false;
    bool enNormalisation_ = false;
    // The field had the focus when another program took the keyboard.
    bool laisseAUnAutreProgramme_ = false;
    QString formatAffichage_;
    QString texteSaisi_;     // what was typed before the format was applied
    QString texteFormate_;   // the formatted text shown since
};
