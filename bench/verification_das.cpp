// Time of a DAS file check on a generated file of 100,000 employee lines,
// against a plain pass that only reads, decodes and splits the same file.
// After the two benchmarks the program prints the ratio of their times.
#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <benchmark/benchmark.h>

#include "validation/VerificationFichier.h"
#include "OutilsBenchVerification.h"

namespace {

// A campaign-2019 file: most lines pass; one in ten carries a tolerated error
// (a missing mother's name), one in fifty a rejection (no usable account).
QStringList genererFichier(int n)
{
    QStringList lignes{QStringLiteral("DAS TREVAQUIN VER 3.0"),
                       QStringLiteral("12345678;2019;1;%1;%2;").arg(qint64(n) * 240000).arg(n)};
    lignes.reserve(n + 2);
    for (int i = 0; i < n; ++i) {
        const bench::Identite id = bench::identite(i);
        const QStringList champs{
            id.ss, bench::nom(i), QStringLiteral("PRENOM"), QStringLiteral("M"), id.naissance, QStringLiteral("ALGER"),
            QStringLiteral("12 RUE DES FRERES BOUADOU"), QStringLiteral("ALGER"), QStringLiteral("16000"), QStringLiteral("N"),
            QStringLiteral("N"), QString(), i % 50 == 0 ? QString() : QStringLiteral("00112345678901234561"),
            QStringLiteral("001"), QStringLiteral("00101"), QStringLiteral("MACON"), QStringLiteral("240000"),
            QStringLiteral("12"), QStringLiteral("M"), QStringLiteral("01/07/2018"), QStringLiteral("E"), QStringLiteral("M"),
            QStringLiteral("0550123456"), QStringLiteral("a.b@mail.com"), QStringLiteral("123456789012345"),
            QStringLiteral("004"), QStringLiteral("MOHAMED"), i % 10 == 0 ? QString() : QStringLiteral("SAIDI"),
            QStringLiteral("FATIMA"), id.nin, id.acte};
        lignes << champs.join(QLatin1Char(';')) + QLatin1Char(';');
    }
    return lignes;
}

bench::Fichier& fichier()
{
    static bench::Fichier f(QStringLiteral("12345678_DAS_2019.txt"), genererFichier(100000));
    return f;
}

// Reads, decodes and splits every line into its fields, and nothing more.
void BM_LectureSimple(benchmark::State& state)
{
    bench::lectureSimple(state, fichier().chemin, 5, 31);
}

void BM_VerificationDas(benchmark::State& state)
{
    const QString& chemin = fichier().chemin;
    bench::verification(state, [&chemin] { return verifierFichierDas(chemin, QDate(2019, 9, 1)); });
}

BENCHMARK(BM_LectureSimple)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_VerificationDas)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::executerAvecRatio(argc, argv, "BM_LectureSimple", "BM_VerificationDas", "Vérification / lecture simple");
}
