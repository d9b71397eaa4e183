#pragma once

// What the benchmarks share: generated employees and files in a temporary
// folder, a fresh database, and the end of the program that prints the
// ratio of a benchmark's time to its reference's (the plain pass a check or
// an import is measured against). The file checks' own pieces are in
// OutilsBenchVerification.h.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Main1.h"
#include "core/Schema.h"
#include "platform/Connexion.h"
#include "platform/FichierTexte.h"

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

// A new database file with every table and index of the system, in a
// temporary folder, opened on a connection of its own.
struct Base {
    QTemporaryDir dossier;
    Connexion cn;
    bool creee = false;
    Base() : cn(QStringLiteral("bench%1").arg(numero()))
    {
        creee = cn.ouvrirOuCreer(dossier.filePath(QStringLiteral("das.db"))) && Schema::creerBaseComplete(cn);
    }
    static int numero()
    {
        static int n = 0;
        return n++;
    }
};

// Times one run of ecrire (it returns its failure, "" when it wrote) on a
// fresh database; each run handles that many items.
template <class Ecriture> void surBaseNeuve(benchmark::State& state, qint64 items, Ecriture ecrire)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto base = std::make_unique<Base>();
        if (!base->creee) {
            state.SkipWithError("base non créée");
            return;
        }
        state.ResumeTiming();
        if (const QString erreur = ecrire(base->cn); !erreur.isEmpty()) {
            state.SkipWithError(erreur.toStdString().c_str());
            return;
        }
        state.PauseTiming();
        base.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * items);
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

// A benchmark measured against its reference, and the label of their ratio.
struct Ratio {
    const char* reference;
    const char* mesure;
    const char* libelle;
};

// Runs the benchmarks named on the command line (all by default) and prints
// "libelle : t ms / r ms = ratio" for each benchmark against its reference.
inline int executerAvecRatios(int argc, char** argv, std::initializer_list<Ratio> ratios)
{
    benchmark::Initialize(&argc, argv);
    Rapporteur rapporteur;
    benchmark::RunSpecifiedBenchmarks(&rapporteur);
    for (const Ratio& r : ratios) {
        const double reference = rapporteur.temps(r.reference);
        const double mesure = rapporteur.temps(r.mesure);
        if (reference > 0 && mesure > 0)
            std::printf("%s : %.1f ms / %.1f ms = %.2f\n", r.libelle, mesure, reference, mesure / reference);
    }
    benchmark::Shutdown();
    return 0;
}

inline int executerAvecRatio(int argc, char** argv, const char* reference, const char* mesure, const char* libelle)
{
    return executerAvecRatios(argc, argv, {{reference, mesure, libelle}});
}

} // namespace bench
