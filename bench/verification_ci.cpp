// Time of a CI file check on a generated file of 100,000 employee lines in
// the current format, against a plain pass that only reads, decodes and
// splits the same file. After the two benchmarks the program prints the
// ratio of their times.
#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <benchmark/benchmark.h>

#include "validation/VerificationFichier.h"
#include "OutilsBenchVerification.h"

namespace {

// A declaration of n employees stopped from 01/02/2024 to 15/02/2024, 8 hours
// at 150 each (900 of indemnity): most lines pass; one in ten declares an
// indemnity that its hours do not give (tolerated), one in fifty has no
// profession (a rejection).
QStringList genererFichier(int n)
{
    const qint64 total = qint64(n) * 900;
    // The charges of the declared total: 26 %, 12.21 % and 0.375 %, to the cent.
    const QString chargeCi = QString::number(double(total) * 0.00375, 'f', 2);
    QStringList lignes{QStringLiteral("DECLARATION CHOMAGE INTEMPERIE TREVAQUIN VER 2.0"),
                       QStringLiteral("123456780000000001;01/02/2024;15/02/2024;%1;%2;%3;%4;%5;40;00112345678901234561;"
                                      "BNA AGENCE 101;021000000;")
                           .arg(total)
                           .arg(n)
                           .arg(total * 26 / 100)
                           .arg(QString::number(double(total) * 0.1221, 'f', 2))
                           .arg(chargeCi)};
    lignes.reserve(n + 2);
    for (int i = 0; i < n; ++i) {
        const int annee = 1950 + i % 50;
        const QString yy = QString::number(annee % 100).rightJustified(2, QLatin1Char('0'));
        const QString ss = yy + QString::number(i % 10000000000LL).rightJustified(10, QLatin1Char('0'));
        const QString naissance = QStringLiteral("%1/%2/%3")
                                      .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                                      .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                                      .arg(annee);
        const QStringList champs{ss,
                                 bench::nom(i),
                                 QStringLiteral("PRENOM"),
                                 naissance,
                                 i % 50 == 0 ? QString() : QStringLiteral("MACON"),
                                 QStringLiteral("01/01/2020"),
                                 QStringLiteral("01/02/2024"),
                                 QStringLiteral("15/02/2024"),
                                 QStringLiteral("8"),
                                 QStringLiteral("150,00"),
                                 i % 10 == 0 ? QStringLiteral("900,01") : QStringLiteral("900")};
        lignes << champs.join(QLatin1Char(';')) + QLatin1Char(';');
    }
    return lignes;
}

bench::Fichier& fichier()
{
    static bench::Fichier f(QStringLiteral("123456780000000001_CI.txt"), genererFichier(100000));
    return f;
}

void BM_LectureSimple(benchmark::State& state) { bench::lectureSimple(state, fichier().chemin, 11, 11); }

void BM_VerificationCi(benchmark::State& state)
{
    const QString& chemin = fichier().chemin;
    bench::verification(state, [&chemin] { return verifierFichierCi(chemin, QDate(2024, 3, 1)); });
}

BENCHMARK(BM_LectureSimple)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_VerificationCi)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::executerAvecRatio(argc, argv, "BM_LectureSimple", "BM_VerificationCi", "Vérification / lecture simple");
}
