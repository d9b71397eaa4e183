// Time of the transfer of 100,000 declaration lines from one campaign (DAS)
// or period (DAC) to another, each against a bare loop of prepared inserts
// of the same copies in one transaction. After the four benchmarks the
// program prints the ratio of each transfer's time to its reference's.
#include <QCoreApplication>
#include <QStringList>
#include <QVariantList>
#include <benchmark/benchmark.h>

#include "core/TransfertLignes.h"
#include "dac/DeclarationDac.h"
#include "das/DeclarationDas.h"
#include "platform/RequetePreparee.h"
#include "OutilsBench.h"

namespace {

constexpr int NombreLignes = 100000;
const QString Employeur = QStringLiteral("12345678");

// One kind of transfer: its declaration, the source and destination, and the
// source lines with their copies as the transfer writes them.
struct Transfert {
    const DescriptionDeclaration* declaration;
    NumeroTransfert numero;
    QVariant source;
    QVariant destination;
    QString colonnes;                 // of the line table, in order
    QString vider;                    // deletes the copies
    QList<QVariantList> copies;
};

// The copy of line i: an employee with an SS number, as the line table
// orders its columns.
QVariantList ligneDas(int i, int annee)
{
    return {QString::number(100000000000LL + i), 1, annee, Employeur, 1, 240000.5, 12, QStringLiteral("M"),
            QStringLiteral("2018-07-01"), QStringLiteral("E")};
}
QVariantList ligneDac(int i, const QString& periode)
{
    return {QString::number(100000000000LL + i), 1, periode, 1, Employeur, 30000.5, 22, QStringLiteral("J"),
            QStringLiteral("2020-01-02"), QStringLiteral("E")};
}

const Transfert& transfertDas()
{
    static const Transfert t = [] {
        Transfert t{&declarationDas(), NumeroTransfert::Principale, 2019, 2020,
                    QStringLiteral("num_salarie, cpt_z, annee, num_emp, type_das, sal_annuel, nbj_travail, type_dure, "
                                   "date_es, type_date_es"),
                    QStringLiteral("delete from ligne_das where annee = 2020"),
                    {}};
        for (int i = 0; i < NombreLignes; ++i)
            t.copies << ligneDas(i, 2020);
        return t;
    }();
    return t;
}

const Transfert& transfertDac()
{
    static const Transfert t = [] {
        Transfert t{&declarationDac(), NumeroTransfert::Conserve, QStringLiteral("202001"), QStringLiteral("202002"),
                    QStringLiteral("NumSalarie, cpt_z, Periode, Type_dac, NumEmployeur, Assiette, NbJt, type_Nbjt, "
                                   "date_es, type_es"),
                    QStringLiteral("delete from Ligne_Dac where Periode = '202002'"),
                    {}};
        for (int i = 0; i < NombreLignes; ++i)
            t.copies << ligneDac(i, QStringLiteral("202002"));
        return t;
    }();
    return t;
}

QString insertion(const Transfert& t)
{
    return QStringLiteral("insert into %1 (%2) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .arg(t.declaration->tableLignes, t.colonnes);
}

// Fills the database: the employer's principal declaration in both groups
// of each kind, and the source lines.
bool remplir(Connexion& cn)
{
    bool ok = cn.executer(QStringLiteral("insert into employeur (num_emp, rais_soc) values (?, 'SOCIETE')"), {Employeur});
    for (int annee : {2019, 2020})
        ok = ok && cn.executer(QStringLiteral("insert into entete_das (num_emp, annee, Type) values (?, ?, 1)"),
                               {Employeur, annee});
    for (const char* periode : {"202001", "202002"})
        ok = ok && cn.executer(QStringLiteral("insert into Entete_Dac (NumEmployeur, Periode, Type_dac) values (?, ?, 1)"),
                               {Employeur, QString::fromLatin1(periode)});
    ok = ok && cn.commencerTransaction();
    {
        RequetePreparee das(cn, insertion(transfertDas()));
        RequetePreparee dac(cn, insertion(transfertDac()));
        for (int i = 0; ok && i < NombreLignes; ++i)
            ok = das.executer(ligneDas(i, 2019)) && dac.executer(ligneDac(i, QStringLiteral("202001")));
    }
    return ok && cn.validerTransaction();
}

bench::Base& base()
{
    static bench::Base b;
    static const bool rempli = b.creee && remplir(b.cn);
    b.creee = rempli;
    return b;
}

// Times mesure, then empties the destination (untimed) for the next run.
template <class Mesure> void avecDestinationVide(benchmark::State& state, const Transfert& t, Mesure mesure)
{
    Connexion& cn = base().cn;
    if (!base().creee) {
        state.SkipWithError("base non créée");
        return;
    }
    for (auto _ : state) {
        if (const QString erreur = mesure(cn); !erreur.isEmpty()) {
            state.SkipWithError(erreur.toStdString().c_str());
            return;
        }
        state.PauseTiming();
        cn.executer(t.vider);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * NombreLignes);
}

// The same copies inserted by one prepared statement in one transaction.
void insertionsSimples(benchmark::State& state, const Transfert& t)
{
    avecDestinationVide(state, t, [&t](Connexion& cn) {
        cn.commencerTransaction();
        RequetePreparee ajout(cn, insertion(t));
        bool ok = true;
        for (qsizetype i = 0; ok && i < t.copies.size(); ++i)
            ok = ajout.executer(t.copies[i]);
        ajout.requete().finish();
        if (!ok || !cn.validerTransaction()) {
            cn.annulerTransaction();
            return QStringLiteral("insertion refusée");
        }
        return QString();
    });
}

void transfert(benchmark::State& state, const Transfert& t)
{
    avecDestinationVide(state, t, [&t](Connexion& cn) {
        const ResultatTransfert r = transfererLignes(cn, *t.declaration, Employeur, t.source, t.destination, t.numero);
        if (r.issue != ResultatTransfert::Transfere || r.lignesCopiees != NombreLignes)
            return QStringLiteral("transfert refusé : %1").arg(r.erreur);
        return QString();
    });
}

void BM_InsertionsSimplesDas(benchmark::State& state) { insertionsSimples(state, transfertDas()); }
void BM_TransfertDas(benchmark::State& state) { transfert(state, transfertDas()); }
void BM_InsertionsSimplesDac(benchmark::State& state) { insertionsSimples(state, transfertDac()); }
void BM_TransfertDac(benchmark::State& state) { transfert(state, transfertDac()); }

BENCHMARK(BM_InsertionsSimplesDas)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_TransfertDas)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_InsertionsSimplesDac)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_TransfertDac)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::executerAvecRatios(argc, argv,
                                     {{"BM_InsertionsSimplesDas", "BM_TransfertDas", "Transfert DAS / insertions simples"},
                                      {"BM_InsertionsSimplesDac", "BM_TransfertDac", "Transfert DAC / insertions simples"}});
}
