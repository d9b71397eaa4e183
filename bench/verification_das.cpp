// Time of a DAS file check on a generated file of 100,000 employee lines,
// against a plain pass that only reads, decodes and splits the same file.
// After the two benchmarks the program prints the ratio of their times.
#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "core/Main1.h"
#include "platform/FichierTexte.h"
#include "validation/OutilsVerification.h"
#include "validation/VerificationFichier.h"

namespace {

// A surname of letters only, different for each line.
QString nom(int i)
{
    QString t = QStringLiteral("NOM");
    do {
        t += QChar(u'A' + i % 26);
        i /= 26;
    } while (i > 0);
    return t;
}

// A campaign-2019 file: most lines pass; one in ten carries a tolerated error
// (a missing mother's name), one in fifty a rejection (no usable account).
QStringList genererFichier(int n)
{
    QStringList lignes{QStringLiteral("DAS TREVAQUIN VER 3.0"),
                       QStringLiteral("12345678;2019;1;%1;%2;").arg(qint64(n) * 240000).arg(n)};
    lignes.reserve(n + 2);
    for (int i = 0; i < n; ++i) {
        const int annee = 1950 + i % 50;
        const QString yy = QString::number(annee % 100).rightJustified(2, QLatin1Char('0'));
        // Digits 3 to 6 stay below 2000 and 7 to 10 are zeros, so that every
        // check key is a two-digit number.
        const QString acte = QString::number(i % 2000).rightJustified(4, QLatin1Char('0'));
        const QString dix = yy + acte + QStringLiteral("0000");
        const QString ss = dix + CalculCle(dix);
        const QString date = QStringLiteral("%1/%2/%3")
                                 .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                                 .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                                 .arg(annee);
        const QString nin = QStringLiteral("123456789") + QLatin1Char('0') + acte + QStringLiteral("5678");
        const QStringList champs{
            ss, nom(i), QStringLiteral("PRENOM"), QStringLiteral("M"), date, QStringLiteral("ALGER"),
            QStringLiteral("12 RUE DES FRERES BOUADOU"), QStringLiteral("ALGER"), QStringLiteral("16000"), QStringLiteral("N"),
            QStringLiteral("N"), QString(), i % 50 == 0 ? QString() : QStringLiteral("00112345678901234561"),
            QStringLiteral("001"), QStringLiteral("00101"), QStringLiteral("MACON"), QStringLiteral("240000"),
            QStringLiteral("12"), QStringLiteral("M"), QStringLiteral("01/07/2018"), QStringLiteral("E"), QStringLiteral("M"),
            QStringLiteral("0550123456"), QStringLiteral("a.b@mail.com"), QStringLiteral("123456789012345"),
            QStringLiteral("004"), QStringLiteral("MOHAMED"), i % 10 == 0 ? QString() : QStringLiteral("SAIDI"),
            QStringLiteral("FATIMA"), nin, QLatin1Char('0') + acte};
        lignes << champs.join(QLatin1Char(';')) + QLatin1Char(';');
    }
    return lignes;
}

struct Fichier {
    QTemporaryDir dossier;
    QString chemin;
    explicit Fichier(int n) : chemin(dossier.filePath(QStringLiteral("12345678_DAS_2019.txt")))
    {
        ecrireFichierTexte(chemin, genererFichier(n));
    }
};

Fichier& fichier()
{
    static Fichier f(100000);
    return f;
}

// Reads, decodes and splits every line into its fields, and nothing more.
void BM_LectureSimple(benchmark::State& state)
{
    fichier();
    qint64 champsLus = 0;
    for (auto _ : state) {
        LecteurTexte lecteur;
        lecteur.ouvrir(fichier().chemin);
        lecteur.lireLigne();
        QString entete[5];
        decouperChamps(lecteur.lireLigne(), entete, 5);
        QString champs[31];
        while (!lecteur.finFichier()) {
            decouperChamps(lecteur.lireLigne(), champs, 31);
            champsLus += champs[30].size();
        }
        benchmark::DoNotOptimize(champsLus);
    }
}

void BM_VerificationDas(benchmark::State& state)
{
    fichier();
    for (auto _ : state) {
        const ResultatVerification r = verifierFichierDas(fichier().chemin, QDate(2019, 9, 1));
        if (!r.verdictRendu) {
            state.SkipWithError("vérification interrompue");
            return;
        }
        state.counters["rejets"] = double(r.rejets.taille());
        state.counters["sans_incidence"] = double(r.sansIncidence.taille());
    }
}

BENCHMARK(BM_LectureSimple)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_VerificationDas)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps the mean time of each benchmark to print their ratio at the end.
class Rapporteur : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration)
                temps_[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> temps_;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Rapporteur rapporteur;
    benchmark::RunSpecifiedBenchmarks(&rapporteur);
    double simple = 0;
    double verification = 0;
    for (const auto& [nom, temps] : rapporteur.temps_) {
        if (nom.rfind("BM_LectureSimple", 0) == 0)
            simple = temps;
        else if (nom.rfind("BM_VerificationDas", 0) == 0)
            verification = temps;
    }
    if (simple > 0 && verification > 0)
        std::printf("Vérification / lecture simple : %.1f ms / %.1f ms = %.2f\n", verification, simple,
                    verification / simple);
    benchmark::Shutdown();
    return 0;
}
