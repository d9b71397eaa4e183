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

    void definirSelectionAuFocus(bool oui) { selectionAuFocus_ = oui; }
    bool selectionAuFocus() const { return selectionAuFocus_; }

signals:
    // Entering and leaving the field (GotFocus / LostFocus).
    void focusEntre();
    void focusQuitte();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QString masque_;
    QChar invite_ = QLatin1Char('_');
    bool selectionAuFocus_ = false;
};
