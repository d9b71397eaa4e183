#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

#include "platform/BoiteMessage.h"
#include "platform/LecteurLignes.h"
#include "platform/Monnaie.h"
#include "validation/ResultatVerification.h"

// The run state and the steps that the three file checks share: the choice and
// opening of the file, its first line, the finding lists with their counters,
// the message label, the summary and the run's error handler. Each check
// builds its own run on it.
class CadreVerification {
public:
    struct Textes {
        QString titreChoix;             // boxes of the file choice and opening
        QString titreLecture;           // boxes of the first line, incomplete file, header
        QStringList premieresLignes;    // the accepted first lines
        QString messagePremiereLigne;   // shown, with "Veuillez corriger SVP !!!", on a wrong first line
        QString etiquetteMessage;       // the message label: "LabDAS", "LabDAC", ...
        QString messageAnomalie;        // the error handler's text
    };
    explicit CadreVerification(Textes textes);

    ResultatVerification& resultat() { return r_; }
    const Textes& textes() const { return t_; }

    // --- Boxes and labels --------------------------------------------------------
    void boite(const QString& texte, int style = BoutonOK, const QString& titre = QString());
    void etiquette(const QString& nom, const QString& texte) { r_.etiquettes.insert(nom, texte); }
    QString etiquette(const QString& nom) const { return r_.etiquettes.value(nom); }
    // Adds a text to a label, after a carriage return when it already shows
    // something other than blanks.
    void ajouterA(const QString& nom, const QString& texte);

    // --- The run -------------------------------------------------------------------
    // The steps of a run that are the check's own.
    struct Etapes {
        // The header line: read, split and checked, with the file's bare name
        // in capitals for the name rule; false ends the run.
        std::function<bool(const QString& nomFichier)> entete;
        // One employee line, as read.
        std::function<void(const QString& ligne)> ligne;
        // After the summary: rates, totals, comparisons and verdict.
        std::function<void()> fin;
    };
    // One run: the file choice and opening, the first line, the header, every
    // employee line, the summary and the check's end; a run-time fault in any
    // of them, or a line that is not text, ends the run through the error
    // handler. The verdict is given once fin has returned.
    const ResultatVerification& executer(const QString& chemin, const Etapes& etapes);

    // --- Steps of the run ----------------------------------------------------------
    // File choice and opening: false (after its box) when nothing was chosen,
    // the name does not end in ".txt", the file cannot be read or is empty.
    // nomMajuscules receives the bare file name upper-cased.
    //
    // The file is read by the line reader of every input file of the system
    // (LecteurLignes), one line at a time, each line kept whole: a line that
    // is not text (a control character other than TAB, a byte Windows-1252
    // leaves undefined, a file in UTF-8 or UTF-16), or that cannot be read,
    // is a run-time fault of the run; the end-of-file mark that older tools
    // write after the text ends the file.
    bool ouvrir(const QString& chemin, QString* nomMajuscules);
    // First line: the index of the accepted first line it matches, or -1 after
    // the box of the wrong first line.
    int verifierPremiereLigne();
    // False, after "FICHIER INCOMPLET", when the file ends after its first line.
    bool verifierComplet();
    bool finFichier() const { return lecteur_.finFichier(); }
    // The next line of the file, before its end; a line that is not text, or
    // that cannot be read, is a run-time fault (AnomalieExecution).
    QString lireLigne();
    // The number n of the employee line read last: the file's third line is 1.
    qint64 numeroLigneEmploye() const { return qint64(lecteur_.numeroLigne()) - 2; }
    // The same as text, made once for all the entries of the line.
    const QString& numeroLigneTexte() const;
    // End of the line loop: the summary box and the counts in the message label.
    void resumer();
    // The run's error handler: the box of a run-time fault. When the fault is
    // a line that is not text, the box names that line, its column and the
    // character's code in the imports' words, in place of the handler's own
    // text, whose cause would be false.
    void anomalie();

    // --- Findings -------------------------------------------------------------------
    void rejeter(const QString& message, const QString& ligne, const QString& numeroSS,
                 const QString& nomPrenom, const QString& texteCourt, bool bloquant);
    void tolerer(const QString& message, const QString& ligne, const QString& numeroSS,
                 const QString& nomPrenom, const QString& texteCourt);
    // A finding recorded in the message list of its class alone (shown, never
    // printed), counted like the others.
    void rejeterMessage(const QString& message);
    void tolererMessage(const QString& message);
    bool rejetBloquant() const { return rejetBloquant_; }
    void marquerBloquant() { rejetBloquant_ = true; }
    qint64 nbRejet() const { return nbRejet_; }
    qint64 nbSansIncidence() const { return nbSansIncidence_; }
    void remettreCompteursAZero() { nbRejet_ = 0; nbSansIncidence_ = 0; }

    // One finding of a header check, in the wording it takes as the first
    // finding and in the one it takes after another.
    struct ConstatEntete {
        bool present;
        QString premier;
        QString suivant;
    };
    // The header check's text: the findings present, in order, joined by
    // carriage returns ("" when none is).
    static QString constatsEntete(std::initializer_list<ConstatEntete> constats);

    // "debut < entete de  " & difference, "debut = entete", "debut > entete de  "
    // & difference, by the sign of the difference.
    static QString texteComparaison(const QString& debut, const QString& entete, int signe,
                                    const QString& difference);

private:
    Textes t_;
    ResultatVerification r_;
    LecteurLignes lecteur_;
    mutable QString numeroTexte_;   // numeroLigneTexte of the current line
    bool rejetBloquant_ = false;
    qint64 nbRejet_ = 0;
    qint64 nbSansIncidence_ = 0;
};

// The base of a check's run: its frame, and the entries of the findings of
// the current employee line. The entries read the line's SS number, surname
// and first name where the check keeps them (lierChamps), as they are when the
// finding is made: a check that upper-cases a name changes the later entries.
class VerificationParLigne {
protected:
    explicit VerificationParLigne(CadreVerification::Textes textes) : cadre_(std::move(textes)) {}
    void lierChamps(const QString* numeroSS, const QString* nom, const QString* prenom);

    // The number n of the current line, as its entries show it.
    const QString& n() const { return cadre_.numeroLigneTexte(); }
    // "Ligne N°:" & n & "  -  N° SS: " & SS
    QString prefixe() const;
    // prefixe() & "  -  Nom : " & surname & " " & first name
    QString prefixeNomme() const;
    // surname & " " & first name: the name entry of most findings
    QString nomPrenom() const;

    void rejet(const QString& message, const QString& court, bool bloquant, const QString& nom);
    void rejet(const QString& message, const QString& court, bool bloquant = true)
    {
        rejet(message, court, bloquant, nomPrenom());
    }
    void tolere(const QString& message, const QString& court, const QString& nom);
    void tolere(const QString& message, const QString& court) { tolere(message, court, nomPrenom()); }

    CadreVerification cadre_;

private:
    const QString* numeroSS_ = nullptr;
    const QString* nom_ = nullptr;
    const QString* prenom_ = nullptr;
};

// The checks of each kind of file, each declared in the header of its own file
// pair; a caller of this shared header finds them all.
#include "validation/VerificationCi.h"
#include "validation/VerificationDac.h"
#include "validation/VerificationDas.h"
