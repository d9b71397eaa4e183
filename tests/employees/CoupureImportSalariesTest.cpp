#include <gtest/gtest.h>

#include "employees/ImportSalaries.h"
#include "platform/Connexion.h"
#include "support/CoupureTransaction.h"
#include "support/Environnement.h"
#include "support/ProcessusEnfant.h"
#include "LignesImport.h"

using namespace lignes_import;

// An employee import killed in the middle of its transaction leaves the
// database with exactly the rows it had: the journal undoes what the killed
// program had already written to the file.

namespace {

const int NombreSalaries = 3000;

// In the child: imports the employee file named by the first argument into
// the root folder's database, as the import window does, and stops half way
// through the lines, inside the transaction.
ROUTINE_ENFANT(importSalariesInterrompu)
{
    Connexion cn(QStringLiteral("enfant"));
    if (!ouvrirBaseEnfant(cn))
        return 2;
    importerFichierSalaries(cn, arguments.value(0), auMilieu(NombreSalaries));
    return 0;
}

} // namespace

TEST(CoupureImportSalaries, UnImportTueEnPleineTransactionNeLaisseRien)
{
    EnvironnementTest::Options options;
    options.charger = false;
    EnvironnementTest env(options);
    env.executer(QStringLiteral("insert into employeur (num_emp, rais_soc, adresse, tel, Mail) "
                                "values ('87654321', 'DEJA LA', 'RUE', '', '')"));
    env.executer(QStringLiteral("insert into salarie (num_salarie, cpt_z, nom, prenom, date_naiss) "
                                "values ('851234567826', 1, 'ANCIEN', 'SALARIE', '1985-03-15')"));
    QStringList salaries;
    for (int i = 0; i < NombreSalaries; ++i)
        salaries << salarie(QStringLiteral("70%1").arg(i, 10, 10, QLatin1Char('0'))).ligne();
    const QString cheminFichier = env.ecrireFichier(QStringLiteral("salaries.txt"), fichier(QStringLiteral("12345678"), salaries));

    verifierCoupure(QStringLiteral("importSalariesInterrompu"), {cheminFichier});

    // The program starts on it and sees the same rows.
    EXPECT_EQ(env.redemarrer(), MDI_princ::FinChargement::Complet) << env.boites.textes().join('|').toStdString();
    EXPECT_EQ(env.valeur(QStringLiteral("select count(*) from salarie")).toInt(), 1);
    EXPECT_EQ(env.valeur(QStringLiteral("select count(*) from employeur")).toInt(), 1);
}
