#pragma once

#include "core/FenetreReference.h"

class ChampMasque;

// What tells the two bank dialogs apart in their fields.
struct DescriptionDialogueBanque {
    QString nom;
    QString titre;
    QChar inviteCode;
    QString etiquetteCode;
    QString etiquetteAbreviation;
    int largeurTwips = 0;
    int hauteurTwips = 0;
};

// The fields and checks that the add-bank and modify-bank dialogs share:
// code, abbreviation and designation, and the writing of a bank's row. Each
// dialog has its own buttons and runs the checks in its own order.
class DialogueBanque : public FenetreReference {
    Q_OBJECT
protected:
    explicit DialogueBanque(const DescriptionDialogueBanque& description, QWidget* parent = nullptr);

    void placerBoutons(QPushButton* valider, QPushButton* fermerSansEcrire);

    // A code must fill its three places with digits, or it would match no
    // account number: " le code de la banque doit être sur 3 positions",
    // focus on the code.
    bool codeAccepte();
    // Writes code, abbreviation and designation into the row being added or
    // edited, each on one line and cut to its column.
    bool ecrireBanque(JeuEnregistrements& rs, const QString& code);

    ChampMasque* CodeBnq;
    QLineEdit* AbreviatBnq;
    QLineEdit* LibelleBnq;
};
