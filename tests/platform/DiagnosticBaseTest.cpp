#include <QByteArray>
#include <QFileInfo>
#include <QSqlError>
#include <gtest/gtest.h>

#include "platform/DiagnosticBase.h"

namespace {
// A database header of the page size and page count given, its page count
// reliable or not.
QByteArray entete(quint16 page, quint32 pages, bool compteFiable = true)
{
    QByteArray h(100, '\0');
    h.replace(0, 16, QByteArray("SQLite format 3\0", 16));
    h[16] = char(page >> 8);
    h[17] = char(page & 0xFF);
    for (int i = 0; i < 4; ++i) {
        h[24 + i] = char(i == 3 ? 7 : 0);                    // change counter 7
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

// A refusal because another program holds the database is said in French and
// names the file, whether the driver gives the database's code (any extended
// code of busy or locked) or, for a transaction, only its text; any other
// refusal gives the database's own reason, or the driver's when it has none.
TEST(DiagnosticBase, RaisonDUneErreur)
{
    const QString chemin = QStringLiteral("/tmp/racine/Data/das.db");
    const QString verrou = QStringLiteral("La base de données /tmp/racine/Data/das.db est verrouillée par un autre programme.");
    struct Cas {
        const char* nom;
        QSqlError erreur;
        QString attendu;
    };
    const Cas cas[] = {
        {"occupée", QSqlError("Impossible de récupérer la ligne", "database is locked", QSqlError::StatementError, "5"),
         verrou},
        {"table verrouillée", QSqlError("", "database table is locked", QSqlError::StatementError, "6"), verrou},
        {"occupée, code étendu", QSqlError("", "database is locked", QSqlError::StatementError, "261"), verrou},
        {"transaction sans code", QSqlError("Unable to commit transaction", "database is locked", QSqlError::TransactionError),
         verrou},
        {"contrainte", QSqlError("Impossible d'exécuter", "UNIQUE constraint failed: t.a", QSqlError::StatementError, "19"),
         QStringLiteral("UNIQUE constraint failed: t.a")},
        {"disque plein", QSqlError("", "database or disk is full", QSqlError::StatementError, "13"),
         QStringLiteral("database or disk is full")},
        {"pilote seul", QSqlError("Parameter count mismatch", "", QSqlError::StatementError),
         QStringLiteral("Parameter count mismatch")},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(raisonErreurBase(c.erreur, chemin), c.attendu) << c.nom;
}
