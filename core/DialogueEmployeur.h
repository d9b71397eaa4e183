#pragma once

#include "core/FenetreReference.h"

class ChampMasque;

// What tells the two employer dialogs apart in their fields.
struct DescriptionDialogueEmployeur {
    QString nom;
    QString titre;
    QString cadre;            // the frame's caption
    QString etiquetteNumero;
    QString etiquetteMail;
    QString masqueNumero;
    QChar inviteNumero;
    int largeurTwips = 0;
    int hauteurTwips = 0;
};

// The fields and checks that the new-employer and the modification dialogs
// share: number and key, company name, address, telephone and e-mail, in a
// frame, and the writing of an employer's row. Each dialog has its own
// buttons and runs the checks in its own order.
class DialogueEmployeur : public FenetreReference {
    Q_OBJECT
protected:
    explicit DialogueEmployeur(const DescriptionDialogueEmployeur& description, QWidget* parent = nullptr);

    // Puts the confirm and close buttons under the frame, last in the tab
    // order.
    void placerBoutons(QPushButton* valider, QPushButton* fermerSansEcrire);

    // A telephone that is not blank loses its blanks (in the field too) and
    // goes to VerifTelephone; on a refusal the message follows VerifTelephone's
    // own. The focus is not moved.
    bool telephoneAccepte(const QString& message);
    // The same for the e-mail with VerifEmail.
    bool emailAccepte();
    // Writes the five values of the employer into the row being added or
    // edited, the names on one line; the database's message on a refusal.
    bool ecrireEmployeur(JeuEnregistrements& rs, const QString& numero);

    bool eventFilter(QObject* objet, QEvent* evenement) override;

    ChampMasque* num_empmask;
    ChampMasque* clemask;
    QPlainTextEdit* Rais_SocEdit;
    QPlainTextEdit* AdresseEdit;
    QLineEdit* telEdit;
    QLineEdit* mailEdit;

private:
    void telEdit_GotFocus();
};
