#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "employees/FrmImpSal.h"
#include "platform/JeuEnregistrements.h"
#include "support/ContenuBase.h"
#include "support/Environnement.h"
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

} // namespace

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
