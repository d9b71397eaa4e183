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
