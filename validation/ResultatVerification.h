#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "platform/BoiteMessage.h"

// What one run of a file check produces: everything its window shows. The
// run reads the file and never touches a widget or the database; the window
// shows the boxes, fills its lists and labels from this.

// One message box of the run, in the order the run met it.
struct BoiteAffichee {
    QString texte;
    QString titre;          // the title shown (the application title when none is given)
    int style = BoutonOK;   // buttons and icon, as BoiteMessage takes them
};

// The five parallel lists of one class of findings: entry k of each belongs to
// the same finding. Rejections: ListeErrRejet, ListeO, ListeN, ListeNP,
// ListeE; tolerated errors: ListeErrOK, ListeOok, ListeNok, ListeNPok, ListeEok.
struct ListesConstats {
    QStringList messages, lignes, numerosSS, nomsPrenoms, textesCourts;

    void ajouter(const QString& message, const QString& ligne, const QString& numeroSS,
                 const QString& nomPrenom, const QString& texteCourt);
    // A finding recorded in the message list alone (shown, never printed).
    void ajouterMessage(const QString& message);
    qsizetype taille() const { return messages.size(); }
    void vider();
};

struct ResultatVerification {
    QList<BoiteAffichee> boites;
    ListesConstats rejets;
    ListesConstats sansIncidence;
    // The text of every label the run wrote, by control name; a label the run
    // did not reach keeps what it showed.
    QMap<QString, QString> etiquettes;
    // The labels whose colour the run set: red (true) or the window's text
    // colour (false); a label not named keeps its colour.
    QMap<QString, bool> enRouge;
    bool verdictRendu = false;     // the run reached its last step
    bool ongletsActives = false;   // the run enabled the tabs of the lists
    // The header fields as split from the file's second line (empty when the
    // run stopped before): the printed titles name the employer and the year.
    QStringList champsEntete;
};
