// An older DAS file's import and a DAS line transfer killed in the middle of
// their transaction leave the database with exactly the rows it had.
#include <QDate>
#include <gtest/gtest.h>

#include "core/TransfertLignes.h"
#include "das/DeclarationDas.h"
#include "das/ImportDas.h"
#include "platform/Connexion.h"
#include "platform/FichierTexte.h"
#include "support/CoupureTransaction.h"
#include "support/Environnement.h"
#include "support/ProcessusEnfant.h"
#include "LignesDasAnciennes.h"

using namespace lignes_das;

namespace {

const int NombreLignes = 2000;
const QString Employeur = QStringLiteral("12345678");

// In the child: imports the older DAS file named by the first argument, as
// the import window does, and stops half way through its lines.
ROUTINE_ENFANT(importDasInterrompu)
{
    Connexion cn(QStringLiteral("enfant"));
    if (!ouvrirBaseEnfant(cn))
        return 2;
    importerFichierDas(cn, arguments.value(0), QDate::currentDate().year(), auMilieu(NombreLignes));
    return 0;
}

// In the child: transfers the employer's DAS lines of 2019 to 2020, as the
// transfer window does, and stops half way through the copies.
ROUTINE_ENFANT(transfertDasInterrompu)
{
    Connexion cn(QStringLiteral("enfant"));
    if (!ouvrirBaseEnfant(cn))
        return 2;
    transfererLignes(cn, declarationDas(), Employeur, 2019, 2020, NumeroTransfert::Principale, auMilieu(NombreLignes));
    return 0;
}

// A database that already holds a declaration of another employer, with its
// employee, in 2018.
class CoupuresDas : public ::testing::Test {
protected:
    CoupuresDas() : env(sansChargement()) {}
    void SetUp() override
    {
        for (const char* sql :
             {"insert into employeur (num_emp, rais_soc, adresse, tel, Mail) values ('87654321', 'DEJA LA', 'RUE', '', '')",
              "insert into annee (annee, compagne) values (2018, 'du 01/07/2017  au 30/06/2018')",
              "insert into entete_das (num_emp, annee, Type, sum_annuel, total_salarie) values ('87654321', 2018, 1, 1000, 1)",
              "insert into salarie (num_salarie, cpt_z, nom, prenom, date_naiss) "
              "values ('851234567826', 1, 'ANCIEN', 'SALARIE', '1985-03-15')",
              "insert into ligne_das (num_salarie, cpt_z, num_emp, annee, type_das, sal_annuel, nbj_travail, type_dure, "
              "type_date_es) values ('851234567826', 1, '87654321', 2018, 1, 1000, 12, 'M', 'E')"})
            ASSERT_TRUE(env.executer(QString::fromLatin1(sql))) << sql;
    }
    static EnvironnementTest::Options sansChargement()
    {
        EnvironnementTest::Options options;
        options.charger = false;
        return options;
    }
    qint64 nombre(const char* table)
    {
        return env.valeur(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toLongLong();
    }

    EnvironnementTest env;
};

TEST_F(CoupuresDas, UnImportDeFichierDasTueEnPleineTransactionNeLaisseRien)
{
    // A new employer and a new campaign, every employee new.
    QList<Ligne> lignes;
    for (int i = 0; i < NombreLignes; ++i)
        lignes << ligne(QStringLiteral("70%1").arg(i, 10, 10, QLatin1Char('0')));
    const QString chemin = env.chemin(QStringLiteral("das.txt"));
    ASSERT_TRUE(ecrireFichierTexte(chemin, fichier(true, Entete{}, lignes)));

    verifierCoupure(QStringLiteral("importDasInterrompu"), {chemin});

    // The program starts on it and sees the same rows.
    ASSERT_EQ(env.redemarrer(), MDI_princ::FinChargement::Complet) << env.boites.textes().join('|').toStdString();
    EXPECT_EQ(nombre("employeur"), 1);
    EXPECT_EQ(nombre("annee"), 1);
    EXPECT_EQ(nombre("entete_das"), 1);
    EXPECT_EQ(nombre("salarie"), 1);
    EXPECT_EQ(nombre("ligne_das"), 1);
}

TEST_F(CoupuresDas, UnTransfertDeLignesDasTueEnPleineTransactionNeLaisseRien)
{
    // The employer's principal DAS in 2019 and 2020; his lines in 2019.
    for (const char* sql :
         {"insert into employeur (num_emp, rais_soc, adresse, tel, Mail) values ('12345678', 'SARL BATIR', 'RUE', '', '')",
          "insert into annee (annee, compagne) values (2019, 'c'), (2020, 'c')",
          "insert into entete_das (num_emp, annee, Type) values ('12345678', 2019, 1), ('12345678', 2020, 1)"})
        ASSERT_TRUE(env.executer(QString::fromLatin1(sql))) << sql;
    ASSERT_TRUE(env.executer(
        QStringLiteral("with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < ?) "
                       "insert into ligne_das (num_salarie, cpt_z, num_emp, annee, type_das, sal_annuel, nbj_travail, "
                       "type_dure, date_es, type_date_es) "
                       "select printf('70%010d', i), 1, '12345678', 2019, 1, 240000.25, 12, 'M', '2018-07-01', 'E' from n"),
        {NombreLignes}));
    ASSERT_EQ(nombre("ligne_das"), NombreLignes + 1);

    verifierCoupure(QStringLiteral("transfertDasInterrompu"));

    ASSERT_EQ(env.redemarrer(), MDI_princ::FinChargement::Complet) << env.boites.textes().join('|').toStdString();
    EXPECT_EQ(nombre("ligne_das"), NombreLignes + 1);
    EXPECT_EQ(env.valeur(QStringLiteral("select count(*) from ligne_das where annee = 2020")).toLongLong(), 0);
}

} // namespace
