#pragma once

// What the file-check benchmarks share: a generated file in a temporary
// folder, the plain pass that only reads, decodes and splits it, and the end
// of the program that prints the ratio of a check's time to that pass's.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/Main1.h"
#include "platform/FichierTexte.h"
#include "validation/OutilsVerification.h"
#include "validation/VerificationFichier.h"

namespace bench {

// A surname of letters only, different for each i.
inline QString nom(int i)
{
    QString t = QStringLiteral("NOM");
    do {
        t += QChar(u'A' + i % 26);
        i /= 26;
    } while (i > 0);
    return t;
}

// The identity of generated employee i: a birth date from 1950 to 1999, an
// SS number of that year with its key, the 5-digit birth certificate whose
// last four digits are the SS number's digits 3 to 6, and a NIN that carries
// the certificate at digits 10 to 14.
struct Identite {
    QString ss, naissance, acte, nin;
};

inline Identite identite(int i)
{
    const int annee = 1950 + i % 50;
    const QString yy = QString::number(annee % 100).rightJustified(2, QLatin1Char('0'));
    // Digits 3 to 6 stay below 2000 and 7 to 10 are zeros, so that every
    // check key is a two-digit number.
    const QString quatre = QString::number(i % 2000).rightJustified(4, QLatin1Char('0'));
    const QString dix = yy + quatre + QStringLiteral("0000");
    Identite id;
    id.ss = dix + CalculCle(dix);
    id.naissance = QStringLiteral("%1/%2/%3")
                       .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                       .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                       .arg(annee);
    id.acte = QLatin1Char('0') + quatre;
    id.nin = QStringLiteral("123456789") + id.acte + QStringLiteral("5678");
    return id;
}

// A file written once into a temporary folder under the given name.
struct Fichier {
    QTemporaryDir dossier;
    QString chemin;
    Fichier(const QString& nom, const QStringList& lignes) : chemin(dossier.filePath(nom))
    {
        ecrireFichierTexte(chemin, lignes);
    }
};

// Reads, decodes and splits every line of a ";" file into its fields, and
// nothing more: the first line, a header of champsEntete fields, then lines
// of champsLigne fields.
inline void lectureSimple(benchmark::State& state, const QString& chemin, int champsEntete, int champsLigne)
{
    qint64 champsLus = 0;
    std::vector<QString> entete(static_cast<size_t>(champsEntete));
    std::vector<QString> champs(static_cast<size_t>(champsLigne));
    for (auto _ : state) {
        LecteurTexte lecteur;
        lecteur.ouvrir(chemin);
        lecteur.lireLigne();
        decouperChamps(lecteur.lireLigne(), entete.data(), champsEntete);
        while (!lecteur.finFichier()) {
            decouperChamps(lecteur.lireLigne(), champs.data(), champsLigne);
            champsLus += champs.back().size();
        }
        benchmark::DoNotOptimize(champsLus);
    }
}

// Times a whole check run; a run that does not reach its verdict is an error
// of the benchmark. The counters give the findings of the run.
template <class Verification> void verification(benchmark::State& state, Verification executer)
{
    for (auto _ : state) {
        const ResultatVerification r = executer();
        if (!r.verdictRendu) {
            state.SkipWithError("vérification interrompue");
            return;
        }
        state.counters["rejets"] = double(r.rejets.taille());
        state.counters["sans_incidence"] = double(r.sansIncidence.taille());
    }
}

// Keeps the mean time of each benchmark.
class Rapporteur : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration)
                temps_[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // The time of the benchmark whose name begins with prefixe; 0 when none ran.
    double temps(const std::string& prefixe) const
    {
        for (const auto& [nom, t] : temps_)
            if (nom.rfind(prefixe, 0) == 0)
                return t;
        return 0;
    }

private:
    std::map<std::string, double> temps_;
};

// Runs the benchmarks named on the command line (all by default) and prints
// "libelle : t ms / r ms = ratio" for the benchmark mesure against reference.
inline int executerAvecRatio(int argc, char** argv, const char* reference, const char* mesure, const char* libelle)
{
    benchmark::Initialize(&argc, argv);
    Rapporteur rapporteur;
    benchmark::RunSpecifiedBenchmarks(&rapporteur);
    const double simple = rapporteur.temps(reference);
    const double verification = rapporteur.temps(mesure);
    if (simple > 0 && verification > 0)
        std::printf("%s : %.1f ms / %.1f ms = %.2f\n", libelle, verification, simple, verification / simple);
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
