#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/Connexion.h"
#include "platform/JeuEnregistrements.h"
#include "support/BaseTenue.h"

// A database that another holder keeps locked: statements wait a few seconds
// under the busy cursor, then are refused with a French reason naming the
// file; record sets keep what they showed and read the rest once it is free.

namespace {

class AttenteVerrou : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        ASSERT_TRUE(cn.ouvrirOuCreer(chemin()));
        ASSERT_TRUE(cn.executer(QStringLiteral("CREATE TABLE t (n Integer, nom char(10))")));
        ASSERT_TRUE(cn.commencerTransaction());
        for (int i = 1; i <= 5000; ++i)
            ASSERT_TRUE(cn.executer(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {i, QStringLiteral("N%1").arg(i)}));
        ASSERT_TRUE(cn.validerTransaction());
        // The verdicts are the same for any wait: a short one keeps the
        // tests short.
        cn.definirAttenteVerrou(50);
    }
    // Back in the event loop, as after a handler.
    static void finAction() { QCoreApplication::processEvents(); }

    QString chemin() const { return dossier.filePath(QStringLiteral("das.db")); }
    QString verrou() const
    {
        return QStringLiteral("La base de données %1 est verrouillée par un autre programme.")
            .arg(QFileInfo(chemin()).absoluteFilePath());
    }

    QTemporaryDir dossier;
    Connexion cn{QStringLiteral("attente_verrou")};
};

} // namespace

TEST_F(AttenteVerrou, UneInstructionRefuseeLeDitSousLeCurseurOccupe)
{
    // The program's own connections wait a few seconds at most.
    Connexion programme(QStringLiteral("programme"));
    EXPECT_GT(programme.attenteVerrou(), 0);
    EXPECT_LE(programme.attenteVerrou(), 3000);

    BaseTenue autre(chemin());
    ASSERT_TRUE(autre.tenue());
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(cn.executer(QStringLiteral("INSERT INTO t VALUES (0, 'X')")));
    EXPECT_EQ(cn.derniereErreur(), verrou());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    bool ok = true;
    EXPECT_FALSE(cn.valeur(QStringLiteral("SELECT count(*) FROM t"), {}, &ok).isValid());
    EXPECT_FALSE(ok);
    EXPECT_EQ(cn.derniereErreur(), verrou());
    finAction();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    autre.liberer();
    EXPECT_TRUE(cn.executer(QStringLiteral("INSERT INTO t VALUES (0, 'X')"))) << cn.derniereErreur().toStdString();
    finAction();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The driver gives no code for a transaction it could not end: the reason is
// the same.
TEST_F(AttenteVerrou, UneTransactionQuiNePeutFinir)
{
    Connexion lecteur(QStringLiteral("lecteur"));
    ASSERT_TRUE(lecteur.ouvrir(chemin()));
    ASSERT_TRUE(cn.commencerTransaction());
    ASSERT_TRUE(cn.executer(QStringLiteral("INSERT INTO t VALUES (0, 'X')")));
    // A reader in the middle of its own transaction keeps the writer from
    // ending its.
    ASSERT_TRUE(lecteur.commencerTransaction());
    ASSERT_TRUE(lecteur.valeur(QStringLiteral("SELECT count(*) FROM t")).isValid());
    EXPECT_FALSE(cn.validerTransaction());
    EXPECT_EQ(cn.derniereErreur(), verrou());
    lecteur.annulerTransaction();
    EXPECT_TRUE(cn.validerTransaction()) << cn.derniereErreur().toStdString();
    finAction();
}

TEST_F(AttenteVerrou, UnJeuGardeSesLignesEtLitLeResteUneFoisLibre)
{
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrir(QStringLiteral("select * from t")));
    ASSERT_EQ(rs.nombre(), 5000);
    const int nom = rs.indexChamp(QStringLiteral("nom"));
    EXPECT_EQ(rs.valeurLigne(0, nom).toString(), QStringLiteral("N1"));

    BaseTenue autre(chemin());
    ASSERT_TRUE(autre.tenue());
    // Read again, opened on another query: refused, the set shows what it
    // showed.
    EXPECT_FALSE(rs.relire());
    EXPECT_EQ(rs.derniereErreur(), verrou());
    EXPECT_FALSE(rs.ouvrir(QStringLiteral("select * from t where n > ?"), {4000}));
    EXPECT_EQ(rs.derniereErreur(), verrou());
    EXPECT_TRUE(rs.estOuvert());
    EXPECT_EQ(rs.source(), QStringLiteral("select * from t"));
    EXPECT_EQ(rs.nombre(), 5000);
    EXPECT_EQ(rs.position(), 1);
    EXPECT_EQ(rs.texte(QStringLiteral("nom")), QStringLiteral("N1"));
    // Rows whose values, or keys, were not read yet show nothing meanwhile.
    EXPECT_TRUE(rs.valeurLigne(100, nom).isNull());
    ASSERT_TRUE(rs.allerA(4500));
    EXPECT_TRUE(rs.estNul(QStringLiteral("nom")));
    finAction();

    autre.liberer();
    EXPECT_EQ(rs.valeurLigne(100, nom).toString(), QStringLiteral("N101"));
    EXPECT_EQ(rs.texte(QStringLiteral("nom")), QStringLiteral("N4500"));
    EXPECT_EQ(rs.nombre(), 5000);
}

// A set whose count was not taken yet shows the rows it knows; it adds or
// deletes no row before the count is taken.
TEST_F(AttenteVerrou, UnCompteRefuseAttend)
{
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrirTable(QStringLiteral("t")));
    BaseTenue autre(chemin());
    ASSERT_TRUE(autre.tenue());
    const int connues = rs.nombre();
    EXPECT_LT(connues, 5000);
    EXPECT_GT(connues, 0);
    rs.ajouter();
    ASSERT_TRUE(rs.definir(QStringLiteral("n"), 5001));
    EXPECT_FALSE(rs.mettreAJour());
    EXPECT_EQ(rs.derniereErreur(), verrou());
    rs.annulerModification();
    EXPECT_FALSE(rs.supprimer());
    EXPECT_EQ(rs.derniereErreur(), verrou());
    finAction();

    autre.liberer();
    EXPECT_EQ(rs.nombre(), 5000);
    rs.ajouter();
    ASSERT_TRUE(rs.definir(QStringLiteral("n"), 5001));
    ASSERT_TRUE(rs.mettreAJour()) << rs.derniereErreur().toStdString();
    EXPECT_EQ(rs.nombre(), 5001);
    EXPECT_EQ(rs.position(), 5001);
    EXPECT_EQ(rs.entier(QStringLiteral("n")), 5001);
}
