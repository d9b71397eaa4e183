/*
 * Checks the database diagnostics: defautEnTete judges a file from its first bytes and its size,
 * raisonErreurBase turns a QSqlError plus the file path and a system error code into a French
 * sentence, raisonContrainte words a failed constraint, and enClauseSansFichier rewrites such a
 * sentence as a lower-case clause without the file name. Most tests are tables run in a loop, with
 * the case name streamed into the failure message. One test goes through a real Connexion on a
 * temporary file, and one runs under a changed file-size limit that it puts back.
 */
#include <QByteArray>
#include <QFileInfo>
#include <QSqlError>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/Connexion.h"
#include "platform/DiagnosticBase.h"

namespace {
// A database header of the page size and page count given, its page count
// reliable or not.
QByteArray entete(quint16 page, quint32 pages, bool compteFiable = true)
{
    // Builds the 100-byte SQLite header: the 16-byte signature with its closing NUL, the page size
    // big-endian at offset 16, the change counter at 24, the page count at 28, and at 92 a copy of
    // the counter that makes the page count valid; writing 6 there instead of 7 makes the two
    // differ, so the count is not to be trusted.
    QByteArray h(100, '\0');
    h.replace(0, 16, QByteArray("SQLite format 3\0", 16));
    // A quint16 cannot hold 65536, so that page size is written as 1, as the "pages de 65536 (1)"
    // case uses.
    h[16] = char(page >> 8);
    h[17] = char(page & 0xFF);
    for (int i = 0; i < 4; ++i) {
        h[24 + i] = char(i == 3 ? 7 : 0);                    // change counter 7
        // The page count goes high byte first: for pages = 3, bytes 28 to 31 are 0, 0, 0, 3.
        h[28 + i] = char((pages >> (8 * (3 - i))) & 0xFF);   // page count
        h[92 + i] = char(i == 3 ? (compteFiable ? 7 : 6) : 0);
    }
    return h;
}
} // namespace

TEST(DiagnosticBase, EnTeteEtTaille)
{
    struct Cas {
        const char* nom;
        QByteArray debut;
        qint64 taille;
        DefautBase attendu;
    };
    // Judged by size, 3 pages of 4096 need 12288 bytes, so a 16384-byte file passes and an
    // 8192-byte one is damaged unless the count is unreliable. A page size of 1000 is damaged.
    // Bytes that start like the signature but stop short are damaged, while other text is not a
    // database.
    const Cas cas[] = {
        {"saine", entete(4096, 3), 3 * 4096, DefautBase::Aucun},
        {"plus longue que ses pages", entete(4096, 3), 4 * 4096, DefautBase::Aucun},
        {"pages de 65536 (1)", entete(1, 2), 2 * 65536, DefautBase::Aucun},
        {"tronquée", entete(4096, 3), 2 * 4096, DefautBase::Endommagee},
        {"tronquée, compte non fiable", entete(4096, 3, false), 2 * 4096, DefautBase::Aucun},
        {"taille de page impossible", entete(1000, 3), 3 * 4096, DefautBase::Endommagee},
        {"vide", QByteArray(), 0, DefautBase::Endommagee},
        {"début de signature seul", QByteArray("SQLite for"), 10, DefautBase::Endommagee},
        {"texte", QByteArray("Banques.txt"), 11, DefautBase::PasUneBase},
        {"autre signature", QByteArray(100, 'x'), 4096, DefautBase::PasUneBase},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(defautEnTete(c.debut, c.taille), c.attendu) << c.nom;
}

// Every common refusal of the database is said in French, whatever the
// machine's language: the file held by another program (whether the driver
// gives the database's code, any extended code of busy or locked, or, for a
// transaction, only its text), read-only, damaged, not a database, full,
// that cannot be opened or that the disk refused, each naming the file and,
// when known, the system's reason; a broken constraint names its column and
// table. Any other refusal gives the database's own reason, or the driver's
// when it has none.
TEST(DiagnosticBase, RaisonDUneErreur)
{
    const QString chemin = QStringLiteral("/tmp/racine/Data/das.db");
    const QString verrou = QStringLiteral("La base de données /tmp/racine/Data/das.db est verrouillée par un autre programme.");
    struct Cas {
        const char* nom;
        QSqlError erreur;
        int codeSysteme;
        QString attendu;
    };
    // Most cases differ only by the database text and code, so this helper builds a statement
    // error with a fixed driver text.
    auto erreur = [](const char* texte, const char* code) {
        return QSqlError("Impossible d'exécuter", texte, QSqlError::StatementError, code);
    };
    // Busy and locked are recognised by code 5 or 6, by an extended code whose low byte is 5
    // (261), and, for a transaction error with no code, by its text alone. EACCES and EFBIG add
    // the system reason to the file messages, ENOENT leaves an unrelated error as the database
    // says it, and an empty database text falls back to the driver text.
    const Cas cas[] = {
        {"occupée", QSqlError("Impossible de récupérer la ligne", "database is locked", QSqlError::StatementError, "5"), 0,
         verrou},
        {"table verrouillée", QSqlError("", "database table is locked", QSqlError::StatementError, "6"), 0, verrou},
        {"occupée, code étendu", erreur("database is locked", "261"), 0, verrou},
        {"transaction sans code", QSqlError("Unable to commit transaction", "database is locked", QSqlError::TransactionError),
         0, verrou},
        {"lecture seule", erreur("attempt to write a readonly database", "8"), 0,
         QStringLiteral("La base de données /tmp/racine/Data/das.db est en lecture seule : rien ne peut y être enregistré.")},
        {"endommagée", erreur("database disk image is malformed", "11"), 0,
         QStringLiteral("La base de données /tmp/racine/Data/das.db est endommagée (fichier tronqué ou abîmé).")},
        {"pas une base", erreur("file is not a database", "26"), 0,
         QStringLiteral("Le fichier /tmp/racine/Data/das.db n'est pas une base de données.")},
        {"disque plein", erreur("database or disk is full", "13"), 0,
         QStringLiteral("La base de données /tmp/racine/Data/das.db ne peut plus grandir : le disque est plein.")},
        {"disque plein, transaction sans code",
         QSqlError("Unable to commit transaction", "database or disk is full", QSqlError::TransactionError), 0,
         QStringLiteral("La base de données /tmp/racine/Data/das.db ne peut plus grandir : le disque est plein.")},
        {"ouverture", QSqlError("Error opening database", "unable to open database file", QSqlError::ConnectionError, "14"),
         0, QStringLiteral("La base de données /tmp/racine/Data/das.db ne peut pas être ouverte.")},
        {"ouverture refusée", erreur("unable to open database file", "14"), EACCES,
         QStringLiteral("La base de données /tmp/racine/Data/das.db ne peut pas être ouverte : accès refusé.")},
        {"écriture refusée", erreur("disk I/O error", "778"), EFBIG,
         QStringLiteral("La base de données /tmp/racine/Data/das.db n'a pas pu être lue ou écrite sur le disque : le "
                        "fichier dépasserait la taille permise.")},
        {"contrainte", erreur("UNIQUE constraint failed: Commune.Code", "19"), 0,
         QStringLiteral("La valeur existe déjà dans la colonne Code de la table Commune.")},
        {"contrainte, code étendu", erreur("NOT NULL constraint failed: salarie.nom", "1299"), 0,
         QStringLiteral("La colonne nom de la table salarie ne peut pas rester vide.")},
        {"sans rapport avec le fichier", erreur("no such table: ligne_das", "1"), ENOENT,
         QStringLiteral("no such table: ligne_das")},
        {"pilote seul", QSqlError("Parameter count mismatch", "", QSqlError::StatementError), 0,
         QStringLiteral("Parameter count mismatch")},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(raisonErreurBase(c.erreur, chemin, c.codeSysteme), c.attendu) << c.nom;
}

// The constraints as the database names them.
TEST(DiagnosticBase, RaisonDUneContrainte)
{
    // A multi-column UNIQUE names the table once and lists its columns. An index name in place of
    // table.column, or any text of none of these forms, is quoted after a fixed lead and ends with
    // a single full stop, whether or not the text had one.
    const QPair<QString, QString> cas[] = {
        {"UNIQUE constraint failed: Commune.Code", "La valeur existe déjà dans la colonne Code de la table Commune."},
        {"UNIQUE constraint failed: ligne_das.num_salarie, ligne_das.cpt_z",
         "Ces valeurs existent déjà ensemble dans les colonnes num_salarie, cpt_z de la table ligne_das."},
        {"NOT NULL constraint failed: Banque.Code", "La colonne Code de la table Banque ne peut pas rester vide."},
        {"CHECK constraint failed: montant_positif",
         "Une valeur est refusée par la règle montant_positif de la base de données."},
        {"FOREIGN KEY constraint failed", "La ligne renvoie à une ligne qui n'existe pas dans une autre table."},
        {"UNIQUE constraint failed: index 'cle'", "La base de données refuse cette valeur : UNIQUE constraint failed: "
                                                  "index 'cle'."},
        {"salarie déjà déclaré", "La base de données refuse cette valeur : salarie déjà déclaré."},
        {"salarie déjà déclaré.", "La base de données refuse cette valeur : salarie déjà déclaré."},
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(raisonContrainte(texte), attendu) << texte.toStdString();
}

// The same reasons from the database itself, through the connection.
TEST(DiagnosticBase, RaisonsDeLaBaseElleMeme)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("das.db"));
    // A connection under its own name, on a file in the temporary folder, so that the refusals
    // below come from the database itself.
    Connexion cn(QStringLiteral("raisons"));
    ASSERT_TRUE(cn.ouvrirOuCreer(chemin));
    ASSERT_TRUE(cn.executer(QStringLiteral("create table Commune (Code char(4) primary key not null, Libelle char(50))")));
    ASSERT_TRUE(cn.executer(QStringLiteral("insert into Commune values (?, ?)"), {QStringLiteral("1601"), QStringLiteral("ALGER")}));
    // Inserting the primary key 1601 a second time must fail, and derniereErreur then gives the
    // worded constraint rather than the raw database text.
    EXPECT_FALSE(cn.executer(QStringLiteral("insert into Commune values (?, ?)"), {QStringLiteral("1601"), QStringLiteral("BIS")}));
    EXPECT_EQ(cn.derniereErreur(), QStringLiteral("La valeur existe déjà dans la colonne Code de la table Commune."));
    // Leaving out Code breaks its not-null declaration.
    EXPECT_FALSE(cn.executer(QStringLiteral("insert into Commune (Libelle) values (?)"), {QStringLiteral("SANS CODE")}));
    EXPECT_EQ(cn.derniereErreur(), QStringLiteral("La colonne Code de la table Commune ne peut pas rester vide."));
    cn.fermer();

    // A file in a folder that does not exist: ouvrirOuCreer says it cannot be opened, while ouvrir
    // says it is not found.
    const QString absente = dossier.filePath(QStringLiteral("absent/das.db"));
    EXPECT_FALSE(cn.ouvrirOuCreer(absente));
    EXPECT_EQ(cn.derniereErreur(), QStringLiteral("La base de données %1 ne peut pas être ouverte.").arg(absente));
    EXPECT_FALSE(cn.ouvrir(absente));
    EXPECT_EQ(cn.derniereErreur(), QStringLiteral("La base de données %1 est introuvable.").arg(absente));
}

// A database that cannot grow says the disk is full, under a limit on the
// size of files as without one: a write past that limit is refused by the
// system, and the database reports it as a failed write with that reason.
TEST(DiagnosticBase, PleineSousUneLimiteDeTaille)
{
    // The soft limit on file size is raised to the hard one, or to 2^40 bytes (1 TiB) when the
    // hard one is unlimited, so that a finite limit is in force while the reasons are computed.
    rlimit avant{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &avant), 0);
    rlimit limite = avant;
    limite.rlim_cur = avant.rlim_max == RLIM_INFINITY ? rlim_t(1) << 40 : avant.rlim_max;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    const QString chemin = QStringLiteral("/tmp/racine/Data/das.db");
    const QString pleine = raisonErreurBase(QSqlError("", "database or disk is full", QSqlError::StatementError, "13"), chemin);
    const QString audela = raisonErreurBase(QSqlError("", "disk I/O error", QSqlError::StatementError, "778"), chemin, EFBIG);
    // The old limit is put back right after the two calls, before the checks.
    setrlimit(RLIMIT_FSIZE, &avant);
    EXPECT_EQ(pleine, QStringLiteral("La base de données /tmp/racine/Data/das.db ne peut plus grandir : le disque est plein."));
    EXPECT_EQ(audela, QStringLiteral("La base de données /tmp/racine/Data/das.db n'a pas pu être lue ou écrite sur le "
                                     "disque : le fichier dépasserait la taille permise."));
}

// A message that names the database itself ("<file> : <reason>") carries the
// reason as a clause that names it no more; a reason about another file, or
// none, keeps what it says.
TEST(DiagnosticBase, RaisonSansLeFichierNomme)
{
    const QString chemin = QStringLiteral("/tmp/racine/Data/das.db");
    // Only the exact path is removed: a longer path that merely starts with it (das.db.creation)
    // is kept. Every result also loses its final full stop and starts with a lower-case letter.
    const QPair<QString, QString> cas[] = {
        {"La base de données /tmp/racine/Data/das.db ne peut plus grandir : le disque est plein.",
         "la base de données ne peut plus grandir : le disque est plein"},
        {"La base de données /tmp/racine/Data/das.db ne peut pas être ouverte : accès refusé.",
         "la base de données ne peut pas être ouverte : accès refusé"},
        {"Le fichier /tmp/racine/Data/das.db n'est pas une base de données.", "le fichier n'est pas une base de données"},
        {"La base de données /tmp/racine/Data/das.db est introuvable.", "la base de données est introuvable"},
        {"La base de données /tmp/racine/Data/das.db.creation ne peut plus grandir : le disque est plein.",
         "la base de données /tmp/racine/Data/das.db.creation ne peut plus grandir : le disque est plein"},
        {"La valeur existe déjà dans la colonne Code de la table Commune.",
         "la valeur existe déjà dans la colonne Code de la table Commune"},
        {"no such table: salarie", "no such table: salarie"},
    };
    for (const auto& [raison, attendu] : cas)
        EXPECT_EQ(enClauseSansFichier(raison, chemin), attendu) << raison.toStdString();
}
