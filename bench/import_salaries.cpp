// Time of an employee file import: a generated file of 100,000 employees is
// read and written into a fresh database in one transaction, against a
// prepared-insert loop of the same rows in one transaction; the program then
// prints the ratio of their times.
#include <QCoreApplication>
#include <QStringList>
#include <benchmark/benchmark.h>

#include "employees/ImportSalaries.h"
#include "platform/RequetePreparee.h"
#include "OutilsBench.h"

namespace {

QString champ(const QString& texte, int largeur) { return texte.leftJustified(largeur, QLatin1Char(' '), true); }

// The employee file: its two first lines and n employees with distinct SS
// numbers, each line 210 columns wide.
QStringList genererFichier(int n)
{
    QStringList lignes{EnteteFichierSalaries,
                       champ(QStringLiteral("12345678"), 8) + champ(QStringLiteral("SOCIETE DE BATIMENT"), 40)
                           + champ(QStringLiteral("12 RUE DES FRERES BOUADOU"), 40)};
    lignes.reserve(n + 2);
    for (int i = 0; i < n; ++i) {
        const QString date = QStringLiteral("%1/%2/%3")
                                 .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                                 .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                                 .arg(1950 + i % 50);
        lignes << champ(QStringLiteral("%1").arg(100000000000LL + i, 12, 10, QLatin1Char('0')), 12)
                + champ(QStringLiteral("NOM%1").arg(i), 15) + champ(QStringLiteral("PRENOM%1").arg(i), 15)
                + champ(i % 2 ? QStringLiteral("M") : QStringLiteral("C"), 1) + champ(date, 10)
                + champ(QStringLiteral("LIEU DE NAISSANCE"), 40) + champ(QStringLiteral("ADRESSE %1 RUE").arg(i), 40)
                + champ(QStringLiteral("MACON"), 20) + champ(QStringLiteral("ALGER"), 50)
                + champ(QStringLiteral("16000"), 5) + QStringLiteral("NN");
    }
    return lignes;
}

constexpr int NombreSalaries = 100000;

const bench::Fichier& fichierSalaries()
{
    static const bench::Fichier f(QStringLiteral("salaries.txt"), genererFichier(NombreSalaries));
    return f;
}

// The rows the import writes, as it stores them, inserted by one prepared
// statement in one transaction, with no reading, checking or looking up.
void BM_InsertionsSimples(benchmark::State& state)
{
    QList<QVariantList> lignes;
    for (const QString& ligne : genererFichier(NombreSalaries).mid(2)) {
        const SalarieImporte s = lireSalarie(ligne);
        lignes.append({s.numSalarie, 1, s.nom, s.prenom, s.sf,
                       lireDateNaissance(s.dateNaiss).toString(QStringLiteral("yyyy-MM-dd")), s.lieuNaiss, s.adresse,
                       s.profes, s.ville, s.cPostal, s.presume, s.etranger});
    }
    bench::surBaseNeuve(state, NombreSalaries, [&lignes](Connexion& cn) {
        cn.commencerTransaction();
        RequetePreparee ajout(cn, QStringLiteral("INSERT INTO salarie (num_salarie, cpt_z, nom, prenom, sf, date_naiss, "
                                                 "lieu_naiss, adresse, profes, ville, c_postal, presume, etranger) "
                                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        bool ok = true;
        for (const QVariantList& l : lignes)
            ok = ok && ajout.executer(l);
        if (!ok || !cn.validerTransaction()) {
            cn.annulerTransaction();
            return QStringLiteral("insertion refusée");
        }
        return QString();
    });
}

void BM_ImportSalaries(benchmark::State& state)
{
    const int n = NombreSalaries;
    const bench::Fichier& fichierSalaries = ::fichierSalaries();
    bench::surBaseNeuve(state, n, [&](Connexion& cn) {
        const ResultatImportSalaries r = importerFichierSalaries(cn, fichierSalaries.chemin);
        if (!r.reussi || r.ajoutes != n)
            return QStringLiteral("import incomplet : %1").arg(r.erreur.texte());
        return QString();
    });
}
BENCHMARK(BM_InsertionsSimples)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ImportSalaries)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::executerAvecRatio(argc, argv, "BM_InsertionsSimples", "BM_ImportSalaries",
                                    "Import salariés / insertions simples");
}
