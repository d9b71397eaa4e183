#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "das/FrmImpLigne.h"
#include "das/LignesDasAnciennes.h"
#include "employees/FrmImpNat.h"
#include "employees/FrmImpSal.h"
#include "platform/JeuEnregistrements.h"
#include "support/ContenuBase.h"
#include "support/Environnement.h"
#include "support/ExportEnfant.h"
#include "support/ProcessusEnfant.h"
#include "LignesImport.h"

using namespace lignes_import;

// A save that the disk refuses (full, or any failing write): a message, and
// nothing that was stored before is lost. The database is held to the pages
// it has (max_page_count), so that any write needing one more page fails as
// on a full disk.

namespace {

class DisquePlein : public ::testing::Test {
protected:
    void remplirLeDisque()
    {
        const QString pages = env.valeur(QStringLiteral("PRAGMA page_count")).toString();
        ASSERT_TRUE(env.executer(QStringLiteral("PRAGMA max_page_count = ") + pages));
    }
    void viderLeDisque() { ASSERT_TRUE(env.executer(QStringLiteral("PRAGMA max_page_count = 1073741823"))); }
    QString base() const { return env.chemin(QStringLiteral("Data/das.db")); }
    // The database's reason, in French.
    QString plein() const
    {
        return QStringLiteral("La base de données %1 ne peut plus grandir : le disque est plein.").arg(base());
    }

    EnvironnementTest env;
};

// In the child: the program started as the clerk starts it shows the import
// window its second argument names ("salaries", "das", "nationalites"), the
// file of its third argument to be chosen in the open dialog; the files of
// the process are held to the bytes of its first argument, the size of the
// database, and the import runs: its rows, kept in the database's cache,
// fail to reach the file only when the final commit writes them. Reports the
// boxes shown.
ROUTINE_PROGRAMME(importSansPlace)
{
    ScriptBoites boites;
    ScriptDialogues dialogues;
    int code = 2;
    const int fin = lancerProgramme(argc, argv, [&](MDI_princ* p) {
        const QString genre = arguments.value(1);
        QDialog* fenetre = genre == QLatin1String("salaries") ? static_cast<QDialog*>(new FrmImpSal(p))
            : genre == QLatin1String("das")                     ? static_cast<QDialog*>(new FrmImpLigne(p))
                                                                : static_cast<QDialog*>(new FrmImpNat(p));
        fenetre->setAttribute(Qt::WA_DeleteOnClose);
        fenetre->show();
        dialogues.choisirFichier(arguments.value(2));
        if (!limiterTailleFichiers(arguments.value(0).toLongLong())) {
            code = 4;
            return;
        }
        boites.vider();
        fenetre->findChild<QPushButton*>(QStringLiteral("CmdImport"))->click();
        rapporterBoites(boites);
        fenetre->close();
        code = 0;
    });
    return code == 0 && fin != 0 ? 5 : code;
}

} // namespace

// The final commit of an import that the disk refuses (here a limit on the
// size of the files of the program that imports): the box's second line is a
// sentence, the step or the file first, the database's reason as a clause in
// the parenthesis that ends it or after the file, and the line's stop;
// nothing is stored.
TEST(ImportSansPlace, LEnregistrementFinalRefuseSeDitEnPhrase)
{
    const QString finale = QStringLiteral(
        "L'enregistrement final a échoué (la base de données %1 n'a pas pu être lue ou écrite sur le disque : le "
        "fichier dépasserait la taille permise).");
    struct Cas {
        const char* genre;
        const char* fichier;
        QString message;
    };
    const Cas cas[] = {
        {"salaries", "salaries.txt", QStringLiteral("Fichier incorrect! Importation échouée!!\r\n") + finale},
        {"das", "das.txt", QStringLiteral("Fichier incorrect! Importation échouée!!\r\n") + finale},
        {"nationalites", "Country.txt",
         QStringLiteral("Importation de la table nationalité échouée, rien n'a été enregistré.\r\nCountry.txt : la "
                        "base de données %1 n'a pas pu être lue ou écrite sur le disque : le fichier dépasserait la "
                        "taille permise.")},
    };
    for (const Cas& c : cas) {
        EnvironnementTest env;
        const QString base = env.chemin(QStringLiteral("Data/das.db"));
        // Enough rows to need pages the database does not have yet.
        QStringList salaries, nationalites;
        QList<lignes_das::Ligne> lignesDas;
        for (int i = 0; i < 300; ++i) {
            const QString numero = QStringLiteral("70%1").arg(i, 10, 10, QLatin1Char('0'));
            salaries << salarie(numero).ligne();
            lignesDas << lignes_das::ligne(numero);
            nationalites << QStringLiteral("%1NATIONALITE NUMERO %1").arg(i + 100);
        }
        const QString genre = QString::fromLatin1(c.genre);
        const QString chemin = env.ecrireFichier(
            QString::fromLatin1(c.fichier),
            genre == QLatin1String("salaries") ? fichier(QStringLiteral("12345678"), salaries)
            : genre == QLatin1String("das")    ? lignes_das::fichier(false, lignes_das::Entete(), lignesDas)
                                               : nationalites + QStringList{QStringLiteral("End")});
        const ContenuBase avant = contenuBase(base);

        const IssueExportEnfant issue =
            exporterDansUnEnfant(QStringLiteral("importSansPlace"), QFileInfo(base).size(), {genre, chemin});
        ASSERT_EQ(issue.code, 0) << c.genre << issue.sortie.toStdString();
        ASSERT_EQ(issue.boites.size(), 1) << c.genre << issue.sortie.toStdString();
        EXPECT_EQ(issue.boites[0].texte, c.message.arg(base)) << c.genre;
        EXPECT_EQ(issue.boites[0].icone(), IconeExclamation) << c.genre;
        EXPECT_EQ(contenuBase(base), avant) << c.genre;
        EXPECT_EQ(integriteBase(base), QStringLiteral("ok")) << c.genre;
    }
}

TEST_F(DisquePlein, UnImportRefuseLeDitEtNeLaisseRien)
{
    env.executer(QStringLiteral("insert into salarie (num_salarie, cpt_z, nom, prenom, date_naiss) "
                                "values ('851234567826', 1, 'ANCIEN', 'SALARIE', '1985-03-15')"));
    QStringList salaries;
    for (int i = 0; i < 300; ++i)
        salaries << salarie(QStringLiteral("70%1").arg(i, 10, 10, QLatin1Char('0'))).ligne();
    const QString chemin = env.ecrireFichier(QStringLiteral("salaries.txt"), fichier(QStringLiteral("12345678"), salaries));
    remplirLeDisque();
    const ContenuBase avant = contenuBase(base());

    auto* fenetre = new FrmImpSal(env.principale());
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->show();
    env.dialogues.choisirFichier(chemin);
    fenetre->findChild<QPushButton*>(QStringLiteral("CmdImport"))->click();
    ASSERT_EQ(env.boites.boites().size(), 1) << env.boites.textes().join('|').toStdString();
    const QString message = env.boites.derniere().texte;
    // The database's reason closes the line's sentence, inside its parenthesis.
    EXPECT_TRUE(message.startsWith(QStringLiteral("Fichier incorrect! Importation échouée!!\r\nLigne "))) << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral(" : ajout du salarié impossible (la base de données %1 ne peut plus grandir "
                                                ": le disque est plein).")
                                     .arg(base())))
        << message.toStdString();
    EXPECT_EQ(contenuBase(base()), avant);
    EXPECT_EQ(integriteBase(base()), QStringLiteral("ok"));
    EXPECT_EQ(env.principale()->rsSalarie->nombre(), 1);

    // With room again, the same file goes in whole.
    viderLeDisque();
    env.boites.vider();
    env.dialogues.choisirFichier(chemin);
    fenetre->findChild<QPushButton*>(QStringLiteral("CmdImport"))->click();
    EXPECT_EQ(fenetre->findChild<QLabel*>(QStringLiteral("LabSalAdd"))->text(), QStringLiteral("300"));
    EXPECT_EQ(env.valeur(QStringLiteral("select count(*) from salarie")).toInt(), 301);
    fenetre->close();
}

TEST_F(DisquePlein, UneLigneRefuseeParLeJeuNeChangeRien)
{
    remplirLeDisque();
    // The pages are filled to the last byte a row can take.
    int stockes = 0;
    while (stockes < 10000
           && env.principale()->cn.executer(QStringLiteral("insert into salarie (num_salarie, cpt_z, nom) values (?, 1, 'X')"),
                                            {QStringLiteral("60%1").arg(stockes, 10, 10, QLatin1Char('0'))}))
        ++stockes;
    ASSERT_LT(stockes, 10000);
    EXPECT_EQ(env.principale()->cn.derniereErreur(), plein());
    JeuEnregistrements* rs = env.principale()->rsSalarie;
    rs->relire();
    const ContenuBase avant = contenuBase(base());

    rs->ajouter();
    EXPECT_TRUE(rs->definir(QStringLiteral("num_salarie"), QStringLiteral("801234567890")));
    EXPECT_TRUE(rs->definir(QStringLiteral("cpt_z"), 1));
    EXPECT_TRUE(rs->definir(QStringLiteral("nom"), QStringLiteral("NOUVEAU SALARIE AU NOM LONG")));
    EXPECT_FALSE(rs->mettreAJour());
    EXPECT_EQ(rs->derniereErreur(), plein());
    rs->annulerModification();
    EXPECT_EQ(rs->nombre(), stockes);
    EXPECT_EQ(contenuBase(base()), avant);
    EXPECT_EQ(integriteBase(base()), QStringLiteral("ok"));
}
