// Time of the DAS, DAC and CI file exports of a declaration of 10,000 lines:
// the lines read from the database, checked and written into the file,
// against a plain loop that writes the same bytes into a file. After the
// benchmarks the program prints the ratio of each export to its plain loop.
#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QStringList>
#include <benchmark/benchmark.h>

#include "OutilsBench.h"
#include "ci/FichierCi.h"
#include "dac/DeclarationDac.h"
#include "dac/FichierDac.h"
#include "das/DeclarationDas.h"
#include "das/FichierDas.h"
#include "platform/FichierTexte.h"
#include "platform/ParametresRegionaux.h"

namespace {

constexpr int NombreLignes = 10000;
const QString Employeur = QStringLiteral("12345678");
const QString ReferenceCi = QStringLiteral("123456780000000001");
const QString PeriodeDac = QStringLiteral("201906");

// Employee i's number (i below 10,000): born in 1985, the birth certificate
// 01234, four digits of his own, the key after them.
QString numeroSalarie(int i)
{
    const QString dix = QStringLiteral("851234") + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
    return dix + CalculCle(dix);
}

// Employee i's bank account: bank 001, fifteen digits of his own and the key
// that makes the last seventeen digits a multiple of 97, so that no two
// employees share an account.
QString compteBancaire(int i)
{
    const qint64 corps = 123450000000000LL + i;
    const int cle = int((97 - (corps % 97) * 100 % 97) % 97);
    return QStringLiteral("001") + QString::number(corps) + QStringLiteral("%1").arg(cle, 2, 10, QLatin1Char('0'));
}

// A database with 10,000 employees that every check accepts, a DAS of 2019,
// a DAC of June 2019 and a CI declaration naming each of them once, their
// declared totals those of their lines.
struct Declarations {
    bench::Base base;
    bool pretes = false;
    Declarations()
    {
        Connexion& cn = base.cn;
        bool ok = base.creee && cn.commencerTransaction();
        auto executer = [&](const QString& sql, const QVariantList& valeurs = {}) { ok = ok && cn.executer(sql, valeurs); };
        executer(QStringLiteral("insert into employeur (num_emp, rais_soc, adresse, tel) values (?, 'SARL BATIR', "
                                "'12 rue des Oliviers', '0215512345')"),
                 {Employeur});
        executer(QStringLiteral("insert into annee values (2019, 'du 01/07/2018  au 30/06/2019')"));
        executer(QStringLiteral("insert into entete_das (num_emp, annee, Type, sum_annuel, total_salarie) values (?, 2019, "
                                "1, ?, ?)"),
                 {Employeur, 240000.5 * NombreLignes, NombreLignes});
        executer(QStringLiteral("insert into Entete_CI (N_Identifiant, N_employeur, date_arret, date_reprise, "
                                "effect_mis_arret, montant_indemnise, sum_calc, total_calc, ChargePat, ChargeCp, ChargeCi, "
                                "HTS, NCompteBnq, LibAgBnq, Telephone) values (?, ?, '2024-02-01', '2024-02-15', ?, ?, ?, "
                                "?, 0, 0, 0, 40, '00112345678901234561', 'BNA BIR MOURAD RAIS', '0215512345')"),
                 {ReferenceCi, Employeur, NombreLignes, 12642.0 * NombreLignes, 12642.0 * NombreLignes, NombreLignes});
        executer(QStringLiteral("insert into Periode (Code, Etat) values (?, 'N')"), {PeriodeDac});
        executer(QStringLiteral("insert into Commune (Code, Libelle) values ('1601', 'ALGER CENTRE')"));
        executer(QStringLiteral("insert into Entete_Dac (NumEmployeur, Periode, Type_dac, Assiette, Effectif_Total, "
                                "effectif_reel) values (?, ?, 1, ?, ?, ?)"),
                 {Employeur, PeriodeDac, 40000.5 * NombreLignes, NombreLignes, NombreLignes});
        QSqlQuery salarie(cn.db());
        salarie.prepare(QStringLiteral(
            "insert into salarie (num_salarie, cpt_z, nom, prenom, sf, SEXE, date_naiss, lieu_naiss, adresse, profes, "
            "ville, c_postal, presume, etranger, num_cpt_banc, banque, agence_banque, Telephone, Email, CinNumber, IdNat, "
            "NumActeNaiss, NIN, PrenomPere, NomMere, PrenomMere, CommuneNaiss) values (?, 1, ?, 'AHMED', 'M', 'M', "
            "'1985-03-15', 'ALGER', '12 RUE DES FRERES BOUADOU', 'MACON', 'ALGER', '16000', 'N', 'N', ?, '001', "
            "'00101', '0550123456', 'a.b@mail.com', '123456789012345', '004', '01234', '123456789012345678', "
            "'MOHAMED', 'SAIDI', 'FATIMA', '1601')"));
        QSqlQuery das(cn.db());
        das.prepare(QStringLiteral("insert into ligne_das (num_salarie, cpt_z, annee, num_emp, type_das, sal_annuel, "
                                   "nbj_travail, type_dure, date_es, type_date_es) values (?, 1, 2019, ?, 1, 240000.5, 12, "
                                   "'M', '2018-07-01', 'E')"));
        QSqlQuery dac(cn.db());
        dac.prepare(QStringLiteral("insert into Ligne_Dac (NumSalarie, cpt_z, Periode, Type_dac, NumEmployeur, Assiette, "
                                   "NbJt, type_Nbjt, date_es, type_es) values (?, 1, ?, 1, ?, 40000.5, 22, 'J', "
                                   "'2019-06-02', 'E')"));
        QSqlQuery ci(cn.db());
        ci.prepare(QStringLiteral("insert into Detail_CI (N_Identif, N_SecSoc, Cpt_z, Date_embauche, date_arret, "
                                  "Date_reprise, Nb_Heure, Salaire_Horaire, Mt_Indemnise) values (?, ?, 1, '2020-01-01', "
                                  "'2024-02-01', '2024-02-15', 112, 150.5, 12642)"));
        for (int i = 0; ok && i < NombreLignes; ++i) {
            const QString numero = numeroSalarie(i);
            salarie.addBindValue(numero);
            salarie.addBindValue(bench::nom(i));
            salarie.addBindValue(compteBancaire(i));
            das.addBindValue(numero);
            das.addBindValue(Employeur);
            dac.addBindValue(numero);
            dac.addBindValue(PeriodeDac);
            dac.addBindValue(Employeur);
            ci.addBindValue(ReferenceCi);
            ci.addBindValue(numero);
            ok = salarie.exec() && das.exec() && dac.exec() && ci.exec();
        }
        pretes = ok && cn.validerTransaction();
    }
};

Declarations& declarations()
{
    static Declarations d;
    return d;
}

// The lines of each file, made once by the export itself, for the plain loops.
QStringList lignesDas()
{
    static const QStringList l = preparerExportDas(declarations().base.cn, cleDas(Employeur, 2019, 1, 1)).lignes;
    return l;
}

QStringList lignesDac()
{
    static const QStringList l = preparerExportDac(declarations().base.cn, cleDac(Employeur, PeriodeDac, 1)).lignes;
    return l;
}

QStringList lignesCi()
{
    static const QStringList l = preparerExportCi(declarations().base.cn, ReferenceCi).lignes;
    return l;
}

// Writes the lines, each followed by CR LF, a character a byte, with a plain
// loop into a plain file.
void ecritureSimple(benchmark::State& state, const QStringList& lignes)
{
    if (lignes.size() != NombreLignes + 2) {
        state.SkipWithError("export refusé");
        return;
    }
    const QString chemin = declarations().base.dossier.filePath(QStringLiteral("simple.txt"));
    for (auto _ : state) {
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            state.SkipWithError("fichier non écrit");
            return;
        }
        for (const QString& l : lignes) {
            f.write(l.toLatin1());
            f.write("\r\n", 2);
        }
    }
}

void BM_EcritureSimpleDas(benchmark::State& state) { ecritureSimple(state, lignesDas()); }
void BM_EcritureSimpleDac(benchmark::State& state) { ecritureSimple(state, lignesDac()); }
void BM_EcritureSimpleCi(benchmark::State& state) { ecritureSimple(state, lignesCi()); }

// The export as its button runs it once the folder is known: the lines read,
// checked and made, then the file written.
void BM_ExportDas(benchmark::State& state)
{
    Connexion& cn = declarations().base.cn;
    const QString chemin = declarations().base.dossier.filePath(QStringLiteral("12345678_DAS_2019.txt"));
    for (auto _ : state) {
        const PreparationExportDas p = preparerExportDas(cn, cleDas(Employeur, 2019, 1, 1));
        if (!p.prete || !ecrireFichierTexte(chemin, p.lignes)) {
            state.SkipWithError(("export refusé : " + (p.boites.isEmpty() ? QString() : p.boites.last().texte))
                                    .toStdString()
                                    .c_str());
            return;
        }
    }
}

// The DAC export also marks its period as exported once the file is written.
void BM_ExportDac(benchmark::State& state)
{
    Connexion& cn = declarations().base.cn;
    const QString chemin = declarations().base.dossier.filePath(QStringLiteral("12345678_DAC_NOMINATIVE_201906.txt"));
    for (auto _ : state) {
        const PreparationExportDac p = preparerExportDac(cn, cleDac(Employeur, PeriodeDac, 1));
        QString erreur;
        if (!p.prete || !ecrireFichierTexte(chemin, p.lignes, &erreur) || !marquerPeriodeExportee(cn, p.periode, &erreur)) {
            state.SkipWithError(("export refusé : " + (p.boites.isEmpty() ? erreur : p.boites.last().texte))
                                    .toStdString()
                                    .c_str());
            return;
        }
    }
}

void BM_ExportCi(benchmark::State& state)
{
    Connexion& cn = declarations().base.cn;
    const QString chemin = declarations().base.dossier.filePath(QStringLiteral("123456780000000001_CI .txt"));
    for (auto _ : state) {
        const PreparationExportCi p = preparerExportCi(cn, ReferenceCi);
        if (!p.prete || !ecrireFichierTexte(chemin, p.lignes)) {
            state.SkipWithError(("export refusé : " + p.refus.texte).toStdString().c_str());
            return;
        }
    }
}

BENCHMARK(BM_EcritureSimpleDas)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_ExportDas)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_EcritureSimpleDac)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_ExportDac)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_EcritureSimpleCi)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_ExportCi)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ParametresRegionaux::definirLocale(QLocale(QLocale::French, QLocale::France));
    if (!declarations().pretes) {
        std::fprintf(stderr, "déclarations non préparées\n");
        return 1;
    }
    return bench::executerAvecRatios(argc, argv,
                                     {{"BM_EcritureSimpleDas", "BM_ExportDas", "Export DAS / écriture simple"},
                                      {"BM_EcritureSimpleDac", "BM_ExportDac", "Export DAC / écriture simple"},
                                      {"BM_EcritureSimpleCi", "BM_ExportCi", "Export CI / écriture simple"}});
}
