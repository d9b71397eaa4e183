#pragma once

#include <QList>
#include <QString>

// Message boxes of the system. Every message goes through BoiteMessage so that
// a test can answer it and read it back (see ScriptBoites).

// Buttons and icon, added together as the caller wants them.
enum StyleBoite : int {
    BoutonOK = 0,
    BoutonsOKAnnuler = 1,
    BoutonsAbandonReessayerIgnorer = 2,
    BoutonsOuiNonAnnuler = 3,
    BoutonsOuiNon = 4,
    BoutonsReessayerAnnuler = 5,
    IconeCritique = 16,
    IconeQuestion = 32,
    IconeExclamation = 48,
    IconeInformation = 64,
    BoutonDefaut2 = 256,   // the second button is the default one
    BoutonDefaut3 = 512,
};

// The button the user pressed.
enum ReponseBoite : int {
    RepOK = 1,
    RepAnnuler = 2,
    RepAbandon = 3,
    RepReessayer = 4,
    RepIgnorer = 5,
    RepOui = 6,
    RepNon = 7,
};

// The title every box carries unless the caller gives one.
extern const QString TitreApplication;

// Shows a modal box and returns the button pressed. An empty title means the
// application title.
int BoiteMessage(const QString& texte, int style = BoutonOK, const QString& titre = QString());

// One box as it was shown.
struct BoiteMontree {
    QString texte;
    int style = 0;
    QString titre;      // the title actually shown
    int boutons() const { return style & 15; }
    int icone() const { return style & 112; }
    // 0 for the first button, 1 for the second, 2 for the third.
    int boutonDefaut() const { return (style & 768) >> 8; }
};

// Shows boxes prepared by a rule, in order, each with its style and title.
void montrerBoites(const QList<BoiteMontree>& boites);

// While an instance lives, BoiteMessage shows nothing: it records the box and
// answers from the queue of scripted answers; with the queue empty it answers
// the default button of the box (its first button unless the style names
// another). Instances nest.
class ScriptBoites {
public:
    ScriptBoites();
    ~ScriptBoites();
    ScriptBoites(const ScriptBoites&) = delete;
    ScriptBoites& operator=(const ScriptBoites&) = delete;

    // Answers to give, in order.
    void repondre(std::initializer_list<int> reponses);
    void repondre(int reponse);
    // From now on each box takes the focus while it is answered, as a box on
    // screen does: a window standing for it becomes the active window, and
    // the window that was active gets the activation back afterwards.
    void prendreLeFocus(bool oui = true) { prendreLeFocus_ = oui; }

    const QList<BoiteMontree>& boites() const { return boites_; }
    QStringList textes() const;
    // The last box shown; an empty box when none was.
    BoiteMontree derniere() const;
    void vider() { boites_.clear(); }

    // Used by BoiteMessage.
    int montrer(const BoiteMontree& boite);

private:
    QList<int> reponses_;
    QList<BoiteMontree> boites_;
    bool prendreLeFocus_ = false;
    ScriptBoites* precedent_ = nullptr;
};
