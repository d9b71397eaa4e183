// A DAC line transfer killed in the middle of its transaction leaves the
// database with exactly the rows it had.
#include <gtest/gtest.h>

#include "core/TransfertLignes.h"
#include "dac/DeclarationDac.h"
#include "platform/Connexion.h"
#include "support/CoupureTransaction.h"
#include "support/Environnement.h"
#include "support/ProcessusEnfant.h"

namespace {

const int NombreLignes = 2000;

// In the child: transfers the employer's DAC lines of January 2020 to
// February, as the transfer window does, and stops half way through the
// copies.
ROUTINE_ENFANT(transfertDacInterrompu)
{
    Connexion cn(QStringLiteral("enfant"));
    if (!ouvrirBaseEnfant(cn))
        return 2;
    transfererLignes(cn, declarationDac(), QStringLiteral("12345678"), QStringLiteral("202001"),
                     QStringLiteral("202002"), NumeroTransfert::Conserve, auMilieu(NombreLignes));
    return 0;
}

} // namespace

TEST(CoupureTransfertDac, UnTransfertTueEnPleineTransactionNeLaisseRien)
{
    EnvironnementTest::Options options;
    options.charger = false;
    EnvironnementTest env(options);
    // The employer's principal and complementary DAC in both months, his
    // lines in January in both declarations; another employer's line in
    // February.
    for (const char* sql :
         {"insert into employeur (num_emp, rais_soc, adresse, tel, Mail) values ('12345678', 'SARL BATIR', 'RUE', '', '')",
          "insert into Periode (Code, Etat) values ('202001', 'N'), ('202002', 'N')",
          "insert into Entete_Dac (NumEmployeur, Periode, Type_dac, Assiette, Effectif_Total, effectif_reel) values "
          "('12345678', '202001', 1, 0, 0, 0), ('12345678', '202001', 2, 0, 0, 0), "
          "('12345678', '202002', 1, 0, 0, 0), ('12345678', '202002', 2, 0, 0, 0)",
          "insert into Ligne_Dac (NumSalarie, cpt_z, Periode, Type_dac, NumEmployeur, Assiette, NbJt, type_Nbjt, "
          "date_es, type_es) values ('851234567826', 1, '202002', 1, '87654321', 1000, 22, 'J', '2020-02-03', 'E')"})
        ASSERT_TRUE(env.executer(QString::fromLatin1(sql))) << sql;
    ASSERT_TRUE(env.executer(
        QStringLiteral("with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < ?) "
                       "insert into Ligne_Dac (NumSalarie, cpt_z, Periode, Type_dac, NumEmployeur, Assiette, NbJt, "
                       "type_Nbjt, date_es, type_es) "
                       "select printf('70%010d', i), 1, '202001', 1 + i % 2, '12345678', 30000.5, 22, 'J', "
                       "'2020-01-02', 'E' from n"),
        {NombreLignes}));

    verifierCoupure(QStringLiteral("transfertDacInterrompu"));

    EXPECT_EQ(env.redemarrer(), MDI_princ::FinChargement::Complet) << env.boites.textes().join('|').toStdString();
    EXPECT_EQ(env.valeur(QStringLiteral("select count(*) from Ligne_Dac")).toLongLong(), NombreLignes + 1);
    EXPECT_EQ(env.valeur(QStringLiteral("select count(*) from Ligne_Dac where NumEmployeur = '12345678' "
                                        "and Periode = '202002'")).toLongLong(),
              0);
}
