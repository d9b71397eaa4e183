/*
 * Drives the nationality import window against a test installation whose Nationalite table starts
 * empty. Each test writes Country.txt into the installation and clicks the import button; no file
 * dialog is involved. It then checks the message boxes, the rows stored in Nationalite and the
 * shared record set rsNationalite. The fixture opens a fresh window for each test and closes it
 * afterwards. The failure tests check that a refused, unreadable or rejected file leaves the table
 * exactly as it was before the click.
 */
#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

#include "employees/FrmImpNat.h"
#include "platform/Connexion.h"
#include "platform/Dimensions.h"
#include "support/BasesPleines.h"
#include "support/Environnement.h"

namespace {

// Converts UTF-8 literals, so accented expected texts compare equal to the QStrings the window
// produces.
QString q(const char* s) { return QString::fromUtf8(s); }

// Each line holds a three-character code followed by the label, and the "End" line closes the
// list. ImportReussi shows that this yields the rows 001/AFGHANE, 002/ALLEMANDE and
// 003/ALGERIENNE, and nothing for "End".
const QStringList TroisNationalites = {q("001AFGHANE"), q("002ALLEMANDE"), q("003ALGERIENNE"), q("End")};

// The nationality import window on a loaded installation whose table is empty.
class FenetreImpNat : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenetre = new FrmImpNat(env.principale());
        // The window deletes itself when closed, and the QPointer below becomes null at that
        // point.
        fenetre->setAttribute(Qt::WA_DeleteOnClose);
        fenetre->show();
    }
    void TearDown() override
    {
        // Closes only a window that is still alive, for example one a test has not already closed.
        if (fenetre)
            fenetre->close();
    }
    void cliquer() { fenetre->findChild<QPushButton*>(q("CmdImport"))->click(); }
    // Ordering by rowid returns the rows in insertion order, so a comparison also checks that
    // lines are stored in file order.
    QList<QStringList> table() { return env.lignes(q("select ID, Libelle from Nationalite order by rowid")); }

    EnvironnementTest env;
    QPointer<FrmImpNat> fenetre;
};

TEST_F(FenetreImpNat, Chargement)
{
    EXPECT_EQ(fenetre->windowTitle(), q("Importation table Nationalité"));
    EXPECT_TRUE(fenetre->isModal());
    EXPECT_EQ(fenetre->size(), twipsEnPixels(QSize(4300, 1560)));
    EXPECT_EQ(fenetre->findChild<QPushButton*>(q("CmdImport"))->text(), q("Importer..."));
    EXPECT_EQ(fenetre->findChild<QPushButton*>(q("Command1"))->text(), q("Fermer"));
}

TEST_F(FenetreImpNat, ImportReussi)
{
    env.ecrireFichier(q("Country.txt"), TroisNationalites);
    // The table must start empty; a filled table makes the import refuse, as RefusEtFichierAbsent
    // checks.
    ASSERT_EQ(env.principale()->rsNationalite->nombre(), 0);
    cliquer();
    ASSERT_EQ(env.boites.boites().size(), 1);
    EXPECT_EQ(env.boites.derniere().texte, q("Table nationalité importée Avec Succès. "));
    EXPECT_EQ(env.boites.derniere().icone(), int(IconeInformation));
    EXPECT_EQ(env.boites.derniere().titre, TitreApplication);
    EXPECT_EQ(table(), (QList<QStringList>{{q("001"), q("AFGHANE")}, {q("002"), q("ALLEMANDE")}, {q("003"), q("ALGERIENNE")}}));
    // The employee windows list the new nationalities at once.
    EXPECT_EQ(env.principale()->rsNationalite->nombre(), 3);
    // The window reads Country.txt from the installation without asking for a file.
    EXPECT_TRUE(env.dialogues.appels().isEmpty());
}

TEST_F(FenetreImpNat, RefusEtFichierAbsent)
{
    struct Cas {
        const char* nom;
        bool fichier;
        bool tableRemplie;
        const char* message;
    };
    const Cas cas[] = {
        {"table déjà remplie", true, true, "l'importation a été déja effectué"},
        {"fichier absent", false, false, "Fichier Country Inexistant! Importation échouée!!"},
        {"fichier absent et table remplie", false, true, "Fichier Country Inexistant! Importation échouée!!"},
    };
    // Each case starts from an empty table and no Country.txt, so it never inherits the previous
    // case's row or file. The third case shows that a missing file is reported even when the table
    // is already filled.
    for (const Cas& c : cas) {
        env.executer(q("delete from Nationalite"));
        QFile::remove(env.chemin(q("Country.txt")));
        if (c.fichier)
            env.ecrireFichier(q("Country.txt"), TroisNationalites);
        if (c.tableRemplie)
            env.executer(q("insert into Nationalite (ID, Libelle) values ('004', 'ALGERIENNE')"));
        const auto avant = table();
        env.boites.vider();
        cliquer();
        EXPECT_EQ(env.boites.textes(), QStringList{q(c.message)}) << c.nom;
        EXPECT_EQ(env.boites.derniere().icone(), int(IconeExclamation)) << c.nom;
        // The table is compared with its own state just before the click, so a refused import must
        // neither add nor remove a row.
        EXPECT_EQ(table(), avant) << c.nom;
    }
}

// A row the database refuses: nothing is stored, and the box's second line
// names the file and the line, the database's reason following as a clause,
// and ends with its stop. On a full database the first row is refused.
TEST_F(FenetreImpNat, EchecAnnuleEtDitLaLigne)
{
    struct Cas {
        const char* nom;
        bool basePleine;   // else a trigger refuses the second code
        const char* ligne;
    };
    const Cas cas[] = {
        {"valeur refusée", false,
         "Country.txt, ligne 2 : la base de données refuse cette valeur : code refusé."},
        {"base pleine", true,
         "Country.txt, ligne 1 : la base de données %1 ne peut plus grandir : le disque est plein."},
    };
    env.ecrireFichier(q("Country.txt"), TroisNationalites);
    Connexion& cn = env.principale()->cn;
    for (const Cas& c : cas) {
        if (c.basePleine) {
            // The database is filled so that the very first insert fails.
            ASSERT_TRUE(pleineDesLaPremiereLigne(cn, q("Nationalite")));
        } else {
            // With this trigger, row 001 is inserted before 002 aborts. The empty table afterwards
            // shows that row 001 was undone as well.
            ASSERT_TRUE(env.executer(q("create trigger refus before insert on Nationalite when new.ID = '002' "
                                       "begin select raise(abort, 'code refusé'); end")));
        }
        env.boites.vider();
        cliquer();
        EXPECT_EQ(env.boites.textes(),
                  QStringList{q("Importation de la table nationalité échouée, rien n'a été enregistré.\r\n")
                              + q(c.ligne).arg(env.chemin(q("Data/das.db")))})
            << c.nom;
        EXPECT_EQ(env.boites.derniere().icone(), int(IconeExclamation)) << c.nom;
        EXPECT_TRUE(table().isEmpty()) << c.nom;
        // The shared record set must not keep showing rows that were rolled back.
        EXPECT_EQ(env.principale()->rsNationalite->nombre(), 0) << c.nom;
        // The trigger is dropped so it cannot affect any later case.
        if (!c.basePleine)
            ASSERT_TRUE(env.executer(q("drop trigger refus")));
    }
}

// Bytes that are not text: the line named, nothing stored, and no success.
TEST_F(FenetreImpNat, FichierQuiNEstPasDuTexte)
{
    struct Cas {
        const char* nom;
        QByteArray octets;
        const char* ou;
    };
    // In "002\x07..." the control byte follows the three digits, so it is column 4. In the NUL
    // case, "002ALLEM" takes columns 1 to 8 and NUL is column 9.
    const Cas cas[] = {
        {"octets au hasard", "001AFGHANE\r\n002\x07\xF3\x1B\x90\r\n",
         "Country.txt, ligne 2 : la colonne 4 contient un caractère de contrôle (code 7), qui n'est pas du texte."},
        {"NUL", QByteArray("001AFGHANE\r\n002ALLEM\0NDE\r\nEnd\r\n", 31),
         "Country.txt, ligne 2 : la colonne 9 contient un caractère de contrôle (code 0), qui n'est pas du texte."},
        {"UTF-8", "001AFGHANE\r\n003ALG\xC3\x89RIENNE\r\nEnd\r\n",
         "Country.txt, ligne 2 : le fichier est enregistré en UTF-8 ; il doit l'être en Windows-1252."},
        // The byte-order mark is not read as the first code's letters.
        {"marque d'ordre UTF-8 et lettres Windows-1252", "\xEF\xBB\xBF" "004ALG\xC9RIENNE\r\n001AFGHANE\r\nEnd\r\n",
         "Country.txt, ligne 1 : le fichier est enregistré en UTF-8 ; il doit l'être en Windows-1252."},
        {"marque d'ordre UTF-8 en ASCII", "\xEF\xBB\xBF" "004ALGERIENNE\r\nEnd\r\n",
         "Country.txt, ligne 1 : le fichier est enregistré en UTF-8 ; il doit l'être en Windows-1252."},
        {"Ctrl-Z avant End", "001AFGHANE\r\n\x1A\r\nEnd\r\n",
         "Country.txt, ligne 2 : la colonne 1 contient un caractère de contrôle (code 26), qui n'est pas du texte."},
    };
    for (const Cas& c : cas) {
        env.ecrireOctets(q("Country.txt"), c.octets);
        env.boites.vider();
        cliquer();
        EXPECT_EQ(env.boites.textes(),
                  QStringList{q("Importation de la table nationalité échouée, rien n'a été enregistré.\r\n") + q(c.ou)})
            << c.nom;
        EXPECT_TRUE(table().isEmpty()) << c.nom;
        EXPECT_EQ(env.principale()->rsNationalite->nombre(), 0) << c.nom;
    }
}

// A file as an older tool writes it: a TAB inside a name, the end-of-file
// mark after its "End" line.
TEST_F(FenetreImpNat, TabulationEtMarqueDeFinDeFichier)
{
    // The \x1A after "End\r\n" is accepted, and the TAB stays inside the stored label.
    env.ecrireOctets(q("Country.txt"), "001AFGHANE\r\n002COTE\tD'IVOIRE\r\nEnd\r\n\x1A");
    cliquer();
    EXPECT_EQ(env.boites.textes(), QStringList{q("Table nationalité importée Avec Succès. ")});
    EXPECT_EQ(table(), (QList<QStringList>{{q("001"), q("AFGHANE")}, {q("002"), q("COTE\tD'IVOIRE")}}));
}

} // namespace
