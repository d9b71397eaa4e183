// Time of a DAC file check on a generated file of 100,000 employee lines,
// against a plain pass that only reads, decodes and splits the same file.
// After the two benchmarks the program prints the ratio of their times.
#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <benchmark/benchmark.h>

#include "validation/VerificationFichier.h"
#include "OutilsBenchVerification.h"

namespace {

// A file of period 2020T1: most lines pass; one in ten carries a tolerated
// error (the export's default e-mail), one in fifty a rejection that does not
// return the file (no usable account, and for one in 2,000 a birth
// certificate 00000 too); one in seven is a leaver.
QStringList genererFichier(int n)
{
    QStringList lignes{QStringLiteral("DAC NOMINATIVE TREVAQUIN VER 1.0"),
                       QStringLiteral("12345678;2020T1;1;%1;%2;%2;").arg(qint64(n) * 100000).arg(n)};
    lignes.reserve(n + 2);
    for (int i = 0; i < n; ++i) {
        const bench::Identite id = bench::identite(i);
        const bool sortant = i % 7 == 0;
        const QStringList champs{
            id.ss, bench::nom(i), QStringLiteral("PRENOM"), id.naissance, QStringLiteral("N"), id.acte,
            QStringLiteral("1601"), QStringLiteral("MOHAMED"), QStringLiteral("SAIDI"), QStringLiteral("FATIMA"),
            QStringLiteral("N"), id.nin, QStringLiteral("00000000000000000000"),
            i % 50 == 0 ? QStringLiteral("00000000000000000000") : QStringLiteral("00112345678901234561"),
            QStringLiteral("MACON"), QStringLiteral("100000,00"), QString::number(i % 60 + 1), QStringLiteral("J"),
            sortant ? QStringLiteral("31/03/2020") : QStringLiteral("01/01/2020"),
            sortant ? QStringLiteral("S") : QStringLiteral("E"), QStringLiteral("0550123456"),
            i % 10 == 0 ? QStringLiteral("Non fournie") : QStringLiteral("a.b@mail.com"), QStringLiteral("123456789012345"),
            QStringLiteral("004"), QStringLiteral("12 RUE DES FRERES BOUADOU")};
        lignes << champs.join(QLatin1Char(';')) + QLatin1Char(';');
    }
    return lignes;
}

bench::Fichier& fichier()
{
    static bench::Fichier f(QStringLiteral("12345678_DAC_NOMINATIVE_2020T1_1.txt"), genererFichier(100000));
    return f;
}

void BM_LectureSimple(benchmark::State& state) { bench::lectureSimple(state, fichier().chemin, 6, 25); }

void BM_VerificationDac(benchmark::State& state)
{
    const QString& chemin = fichier().chemin;
    bench::verification(state, [&chemin] { return verifierFichierDac(chemin, QDate(2020, 4, 15)); });
}

BENCHMARK(BM_LectureSimple)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_VerificationDac)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::executerAvecRatio(argc, argv, "BM_LectureSimple", "BM_VerificationDac", "Vérification / lecture simple");
}
