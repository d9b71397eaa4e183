#pragma once

// What the file-check benchmarks share besides OutilsBench.h: the plain pass
// that only reads, decodes and splits a file, and the timing of a whole
// check run.
#include "OutilsBench.h"
#include "validation/OutilsVerification.h"
#include "validation/VerificationFichier.h"

namespace bench {

// Reads, decodes and splits every line of a ";" file into its fields, and
// nothing more: the first line, a header of champsEntete fields, then lines
// of champsLigne fields.
inline void lectureSimple(benchmark::State& state, const QString& chemin, int champsEntete, int champsLigne)
{
    qint64 champsLus = 0;
    std::vector<QString> entete(static_cast<size_t>(champsEntete));
    std::vector<QString> champs(static_cast<size_t>(champsLigne));
    for (auto _ : state) {
        // The reader as the checks set it: every line whole.
        LecteurLignes lecteur;
        lecteur.garderLignesEntieres();
        lecteur.ouvrir(chemin);
        lecteur.lireLigne();
        lecteur.lireLigne();
        decouperChamps(lecteur.ligne(), entete.data(), champsEntete);
        while (lecteur.lireLigne()) {
            decouperChamps(lecteur.ligne(), champs.data(), champsLigne);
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

} // namespace bench
