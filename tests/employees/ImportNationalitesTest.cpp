/*
 * Checks the nationality import: lireNationalite splits one line into a code and a name, and
 * importerNationalites reads a whole file into the Nationalite table of a fresh database. The
 * fixture writes each test's lines to a file in its folder. It reads the table back in rowid
 * order, so the expected lists follow insertion order. Each result is checked through its state
 * and the count of added rows, and on failure also through the line number and the cause. The
 * import refuses a table that already holds rows, so tests that import more than once empty the
 * table first.
 */
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "employees/ImportNationalites.h"
#include "platform/Connexion.h"
#include "platform/FichierTexte.h"
#include "support/BaseSansFenetre.h"
#include "support/Graines.h"

namespace {

// Turns UTF-8 literals into QString so that accented expectations compare as text.
QString q(const char* s) { return QString::fromUtf8(s); }

// The expected code is the first three columns, and the name is the 40 columns after it with
// blanks trimmed. A shorter line gives a short or empty field: "01" gives code "01" and no name,
// and an empty line gives two empty fields.
TEST(ImportNationalitesColonnes, CodeEtLibelle)
{
    struct Cas {
        const char* ligne;
        const char* id;
        const char* libelle;
    };
    const QString long50 = QString(50, QLatin1Char('x'));
    const Cas cas[] = {
        {"004ALGERIENNE", "004", "ALGERIENNE"},
        {"001  AFGHANE   ", "001", "AFGHANE"},
        {"01", "01", ""},
        {"", "", ""},
        // 43 columns from column 4, kept to their first 40 characters.
        {"0051234567890123456789012345678901234567890123", "005", "1234567890123456789012345678901234567890"},
        // A name that ends before column 44 keeps its words.
        {"006   NOM COURT", "006", "NOM COURT"},
    };
    for (const Cas& c : cas) {
        // Each expectation is streamed with its input line, so a failure names the case.
        const NationaliteImportee n = lireNationalite(q(c.ligne));
        EXPECT_EQ(n.id, q(c.id)) << c.ligne;
        EXPECT_EQ(n.libelle, q(c.libelle)) << c.ligne;
    }
    // Text after column 46 never counts.
    EXPECT_EQ(lireNationalite(QStringLiteral("007") + QString(43, QLatin1Char(' ')) + QStringLiteral("au-delà")).libelle,
              QString());
    // Blanks inside the first 40 characters are kept, the cut ones are dropped.
    const NationaliteImportee n = lireNationalite(QStringLiteral("008") + QString(39, QLatin1Char('a'))
                                                  + QStringLiteral(" bcdef"));
    // Here 39 'a' fill columns 4 to 42 and the blank on column 43 is the 40th character. Trimming
    // removes that blank, and "bcdef", from column 44 on, is never read.
    EXPECT_EQ(n.libelle, QString(39, QLatin1Char('a')));
}

// A database with every table, and "Country.txt" written by each test.
class ImportNationalitesBase : public BaseSansFenetre {
protected:
    ImportNationalitesBase() : BaseSansFenetre(QStringLiteral("import_nationalites")) {}
    // Returns the path of the written file. It uses EXPECT rather than ASSERT because gtest's
    // fatal assertions only work in functions that return void.
    QString ecrire(const QStringList& lignes)
    {
        const QString chemin = dossier.filePath(FichierNationalites);
        EXPECT_TRUE(ecrireFixture(chemin, lignes));
        return chemin;
    }
    ResultatImportNationalites importer(const QStringList& lignes) { return importerNationalites(cn, ecrire(lignes)); }
    // Each row comes back as "ID|Libelle" in rowid order, so both duplicates and insertion order
    // show in the comparison.
    QStringList table()
    {
        QStringList l;
        QSqlQuery r(cn.db());
        EXPECT_TRUE(r.exec(QStringLiteral("select ID, Libelle from Nationalite order by rowid")));
        while (r.next())
            l << r.value(0).toString() + QLatin1Char('|') + r.value(1).toString();
        return l;
    }
};

TEST_F(ImportNationalitesBase, ContenuDuFichier)
{
    struct Cas {
        const char* nom;
        QStringList fichier;
        QStringList attendu;
    };
    const QStringList trois = {QStringLiteral("001AFGHANE"), QStringLiteral("002ALLEMANDE"), QStringLiteral("003AMERICAINE")};
    // "End" ends the reading, and so does the line "End of data". "END" in capitals is an ordinary
    // line that gives code "END" and an empty name.
    const Cas cas[] = {
        {"trois et End", trois + QStringList{QStringLiteral("End")},
         {q("001|AFGHANE"), q("002|ALLEMANDE"), q("003|AMERICAINE")}},
        // The last nationality counts even when "End" was forgotten.
        {"sans End", trois, {q("001|AFGHANE"), q("002|ALLEMANDE"), q("003|AMERICAINE")}},
        {"End d'abord", {QStringLiteral("End"), QStringLiteral("001AFGHANE")}, {}},
        {"End au milieu", {QStringLiteral("001AFGHANE"), QStringLiteral("End of data"), QStringLiteral("002ALLEMANDE")},
         {q("001|AFGHANE")}},
        {"END n'arrête pas", {QStringLiteral("001AFGHANE"), QStringLiteral("END"), QStringLiteral("002ALLEMANDE"), QStringLiteral("End")},
         {q("001|AFGHANE"), q("END|"), q("002|ALLEMANDE")}},
        // Blank lines are skipped and take no code.
        {"lignes blanches", {QString(), QStringLiteral("001AFGHANE"), QStringLiteral("   "), QString(), QStringLiteral("002ALLEMANDE"),
                             QString(), QStringLiteral("End")},
         {q("001|AFGHANE"), q("002|ALLEMANDE")}},
        {"codes répétés", {QStringLiteral("001AFGHANE"), QStringLiteral("001AFGHANE BIS"), QStringLiteral("End")},
         {q("001|AFGHANE"), q("001|AFGHANE BIS")}},
        {"accents Windows-1252", {q("004ALGÉRIENNE"), QStringLiteral("End")}, {q("004|ALGÉRIENNE")}},
    };
    for (const Cas& c : cas) {
        // A table that already holds rows would be refused, so each case empties it before its own
        // import.
        ASSERT_TRUE(cn.executer(QStringLiteral("delete from Nationalite")));
        const ResultatImportNationalites r = importer(c.fichier);
        EXPECT_EQ(r.etat, ResultatImportNationalites::Fait) << c.nom;
        // The count must equal the number of expected rows, so skipped blank lines and lines after
        // End add nothing to it.
        EXPECT_EQ(r.ajoutees, c.attendu.size()) << c.nom;
        EXPECT_EQ(table(), c.attendu) << c.nom;
    }
}

TEST_F(ImportNationalitesBase, TableDejaRemplieRefusee)
{
    // A single existing row makes the import refuse the whole file, and that row stays as it was.
    ASSERT_TRUE(cn.executer(QStringLiteral("insert into Nationalite (ID, Libelle) values ('004', 'ALGERIENNE')")));
    const ResultatImportNationalites r = importer({QStringLiteral("001AFGHANE"), QStringLiteral("End")});
    EXPECT_EQ(r.etat, ResultatImportNationalites::TableRemplie);
    EXPECT_EQ(table(), QStringList{q("004|ALGERIENNE")});
}

TEST_F(ImportNationalitesBase, FichierAbsentOuVide)
{
    EXPECT_EQ(importerNationalites(cn, dossier.filePath(QStringLiteral("absent.txt"))).etat,
              ResultatImportNationalites::FichierAbsent);
    // An empty file is reported with the same state as a missing one.
    EXPECT_EQ(importer({}).etat, ResultatImportNationalites::FichierAbsent);
    // The file is looked at first: a missing file is reported even when the
    // table is already filled.
    ASSERT_TRUE(cn.executer(QStringLiteral("insert into Nationalite (ID, Libelle) values ('004', 'ALGERIENNE')")));
    EXPECT_EQ(importerNationalites(cn, dossier.filePath(QStringLiteral("absent.txt"))).etat,
              ResultatImportNationalites::FichierAbsent);
    // A table that cannot be read.
    ASSERT_TRUE(cn.executer(QStringLiteral("drop table Nationalite")));
    // With the table dropped, the import still answers FichierAbsent, so this state also covers a
    // table that cannot be checked.
    EXPECT_EQ(importer({QStringLiteral("001AFGHANE"), QStringLiteral("End")}).etat,
              ResultatImportNationalites::FichierAbsent);
}

TEST_F(ImportNationalitesBase, UnRefusDeLaBaseAnnuleTout)
{
    // The trigger aborts only the insert of code 003, after 001 and 002 have already gone in.
    ASSERT_TRUE(cn.executer(QStringLiteral("create trigger refus before insert on Nationalite when new.ID = '003' "
                                           "begin select raise(abort, 'code refusé'); end")));
    const ResultatImportNationalites r = importer({QStringLiteral("001AFGHANE"), QString(), QStringLiteral("002ALLEMANDE"),
                                                   QStringLiteral("003AMERICAINE"), QStringLiteral("End")});
    EXPECT_EQ(r.etat, ResultatImportNationalites::Echec);
    EXPECT_EQ(r.ligne, 4);
    EXPECT_EQ(r.cause, q("la base de données refuse cette valeur : code refusé"));
    // The empty table and the closed transaction show that the rows for 001 and 002 were undone
    // along with the refused one.
    EXPECT_TRUE(table().isEmpty());
    EXPECT_FALSE(cn.enTransaction());
}

} // namespace
