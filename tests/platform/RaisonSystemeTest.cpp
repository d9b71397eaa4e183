#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <gtest/gtest.h>

#include "platform/RaisonSysteme.h"

namespace {
struct CasRaison {
    const char* nom;
    int code;
    const char* clause;   // nullptr: the system's own text stays
};

const CasRaison Cas[] = {
    {"disque plein", ENOSPC, "le disque est plein"},
    {"quota", EDQUOT, "le quota de disque est atteint"},
    {"taille permise", EFBIG, "le fichier dépasserait la taille permise"},
    {"accès", EACCES, "accès refusé"},
    {"opération interdite", EPERM, "accès refusé"},
    {"lecture seule", EROFS, "le système de fichiers est en lecture seule"},
    {"introuvable", ENOENT, "fichier ou dossier introuvable"},
    {"disque défaillant", EIO, "le disque a refusé la lecture ou l'écriture"},
    {"sans phrase française", EMLINK, nullptr},
};

// The system's reason, whether given by its code, by Qt's text of that code
// or by the system's own text, is one French clause for the common codes;
// the text of any other code stays as the system gives it.
void verifierCas()
{
    for (const CasRaison& c : Cas) {
        const QString systeme = QString::fromLocal8Bit(std::strerror(c.code));
        const QString attendu = c.clause ? QString::fromUtf8(c.clause) : systeme;
        EXPECT_EQ(raisonSysteme(c.code), c.clause ? attendu : qt_error_string(c.code)) << c.nom;
        EXPECT_EQ(raisonSysteme(qt_error_string(c.code)), c.clause ? attendu : qt_error_string(c.code)) << c.nom;
        EXPECT_EQ(raisonSysteme(systeme), attendu) << c.nom;
    }
}
} // namespace

TEST(RaisonSysteme, UneClauseFrancaiseParCode)
{
    verifierCas();
    EXPECT_EQ(raisonSysteme(QStringLiteral("le fichier écrit compte 3 octets au lieu de 5")),
              QStringLiteral("le fichier écrit compte 3 octets au lieu de 5"));
    // Standing alone on a line of a box.
    EXPECT_EQ(enPhrase(raisonSysteme(ENOSPC)), QStringLiteral("Le disque est plein."));
    // Carried inside a sentence of the program.
    EXPECT_EQ(enClause(QStringLiteral("La valeur existe déjà dans la colonne Code de la table Wilaya.")),
              QStringLiteral("la valeur existe déjà dans la colonne Code de la table Wilaya"));
    EXPECT_EQ(enClause(QStringLiteral("UNIQUE constraint failed: Wilaya.Code")),
              QStringLiteral("UNIQUE constraint failed: Wilaya.Code"));
}

// The forms of the messages that carry a reason: whatever the reason is (a
// sentence of the program, a clause, the database's own text), it is carried
// as a clause, and a line of a box ends with one stop.
TEST(RaisonSysteme, LesFormesDesMessages)
{
    const QString phrase = QStringLiteral("La base de données /d/das.db ne peut plus grandir : le disque est plein.");
    const QString clause = QStringLiteral("la base de données /d/das.db ne peut plus grandir : le disque est plein");
    struct Cas {
        const char* nom;
        QString obtenu;
        QString attendu;
    };
    const Cas cas[] = {
        {"étape : phrase", echecAvecRaison(QStringLiteral("Création de la table Periode impossible"), phrase),
         QStringLiteral("Création de la table Periode impossible : ") + clause + QLatin1Char('.')},
        {"étape sans raison", echecAvecRaison(QStringLiteral("Impossible d'ouvrir la table salarie"), QString()),
         QStringLiteral("Impossible d'ouvrir la table salarie.")},
        {"étape (phrase)", etapeRefusee(QStringLiteral("ajout du salarié impossible"), phrase),
         QStringLiteral("ajout du salarié impossible (") + clause + QStringLiteral(").")},
        {"étape (texte de la base)",
         etapeRefusee(QStringLiteral("ajout du salarié impossible"), QStringLiteral("UNIQUE constraint failed: a.b")),
         QStringLiteral("ajout du salarié impossible (UNIQUE constraint failed: a.b).")},
        {"lieu : phrase, dans une phrase", clauseSur(QStringLiteral("Banques.txt, ligne 3"), phrase),
         QStringLiteral("Banques.txt, ligne 3 : ") + clause},
        {"lieu : phrase, en ligne", phraseSur(QStringLiteral("Country.txt, ligne 1"), phrase),
         QStringLiteral("Country.txt, ligne 1 : ") + clause + QLatin1Char('.')},
        {"fichier : clause, en ligne", phraseSur(QStringLiteral("/d/das.pdf"), QStringLiteral("le disque est plein")),
         QStringLiteral("/d/das.pdf : le disque est plein.")},
        {"ligne : phrase à points de suspension", phraseSur(QStringLiteral("Ligne 2"), QStringLiteral("Attendez...")),
         QStringLiteral("Ligne 2 : attendez...")},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.obtenu, c.attendu) << c.nom;
}

// The system speaking another language gives the same French clauses. The
// machine's own language is the one the tests run in; another one is tried
// when the machine has it.
TEST(RaisonSysteme, QuelleQueSoitLaLangueDuSysteme)
{
    const std::string avant = std::setlocale(LC_MESSAGES, nullptr);
    for (const char* langue : {"fr_FR.UTF-8", "de_DE.UTF-8", "C.UTF-8"}) {
        if (!std::setlocale(LC_MESSAGES, langue))
            continue;
        SCOPED_TRACE(langue);
        verifierCas();
    }
    std::setlocale(LC_MESSAGES, avant.c_str());
}

// A file that cannot be opened gives its reason through its device.
TEST(RaisonSysteme, RaisonDUnFichier)
{
    QTemporaryDir dossier;
    QFile absent(dossier.filePath(QStringLiteral("absent/fichier.txt")));
    EXPECT_FALSE(absent.open(QIODevice::WriteOnly));
    EXPECT_EQ(raisonFichier(absent), QStringLiteral("fichier ou dossier introuvable"));
}
