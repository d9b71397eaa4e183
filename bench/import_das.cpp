// Time of the import of an older DAS file (second format) of 100,000
// employee lines into a fresh database, against a bare loop of prepared
// inserts of the same rows (employer, campaign, header, employees, lines) in
// one transaction. After the two benchmarks the program prints the ratio of
// their times.
#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <QVariantList>
#include <benchmark/benchmark.h>

#include "das/ImportDas.h"
#include "platform/LectureTexte.h"
#include "platform/RequetePreparee.h"
#include "OutilsBench.h"

namespace {

// Builds, once per process, both the fixed-width DAS file and the rows an import should write from
// it, so that the file and the bare-insert loop receive identical data. The generated data is
// reached only through donnees(), and the file only through fichier(). Both benchmarks call these
// before handing a lambda to bench::surBaseNeuve, so generation and writing happen before that
// call. Each lambda returns an empty string on success, or an error text otherwise.
constexpr int NombreLignes = 100000;

// Pads with spaces to exactly largeur columns and truncates longer text, because the third
// argument is true: champ("1", 2) gives "1 ".
QString champ(const QString& texte, int largeur) { return texte.leftJustified(largeur, QLatin1Char(' '), true); }

// The file's lines and, for the reference, the rows the import writes from
// them. One employee in ten has no SS number.
struct Donnees {
    QStringList lignes;
    QList<QVariantList> salaries;
    QList<QVariantList> lignesDas;
};

Donnees generer(int n)
{
    Donnees d;
    // The header total is computed in qint64 because 100000 × 240000 = 24,000,000,000 overflows
    // int. As 11 digits it fits in the 15-column field, and it matches the 24000000000.0 that the
    // reference header inserts.
    d.lignes = {EnteteDasV2, champ(QStringLiteral("12345678"), 8) + QStringLiteral("2019") + champ(QStringLiteral("1"), 2)
                                 + champ(QString::number(qint64(n) * 240000), 15) + champ(QString::number(n), 5)};
    d.lignes.reserve(n + 2);
    qint64 compteur = 0;
    for (int i = 0; i < n; ++i) {
        const bench::Identite id = bench::identite(i);
        // Every tenth employee (i = 0, 10, 20, …) has no number. The others get 100000000000 + i,
        // always 12 digits: i = 7 gives 100000000007.
        const QString numero = i % 10 == 0 ? QString() : QString::number(100000000000LL + i);
        d.lignes << champ(numero, 12) + champ(bench::nom(i), 30) + champ(QStringLiteral("PRENOM"), 30)
                + QStringLiteral("M") + champ(id.naissance, 10) + champ(QStringLiteral("ALGER"), 40)
                + champ(QStringLiteral("12 RUE DES FRERES BOUADOU"), 50) + champ(QStringLiteral("ALGER"), 50)
                + QStringLiteral("16000NN") + champ(QString(), 20) + QStringLiteral("00112345678901234561")
                + champ(QStringLiteral("BNA"), 30) + champ(QStringLiteral("MACON"), 25)
                + champ(QStringLiteral("240 000,50"), 15) + champ(QStringLiteral("12"), 5)
                + QStringLiteral("M01/07/2018EM0550123456") + champ(QStringLiteral("A.B@MAIL.COM"), 40)
                + QStringLiteral("123456789012345004");
        // Employees without a number all share one stored number, so cpt_z has to tell them apart.
        // It counts 1, 2, 3… across them, reaching 10,000 for 100,000 lines, while numbered
        // employees always get cpt_z 1.
        const QString stocke = numero.isEmpty() ? QStringLiteral("000000000000") : numero;
        const qint64 cptZ = numero.isEmpty() ? ++compteur : 1;
        // An unreadable date becomes an invalid QDate, whose toString below yields an empty
        // string.
        const QDate naissance = lireDate(id.naissance).value_or(QDate());
        d.salaries << QVariantList{stocke, cptZ, bench::nom(i), QStringLiteral("PRENOM"), QStringLiteral("M"),
                                   naissance.toString(QStringLiteral("yyyy-MM-dd")), QStringLiteral("ALGER"),
                                   QStringLiteral("12 RUE DES FRERES BOUADOU"), QStringLiteral("ALGER"),
                                   QStringLiteral("16000"), QStringLiteral("N"), QStringLiteral("N"),
                                   QStringLiteral(""), QStringLiteral("00112345678901234561"), QStringLiteral(""),
                                   QStringLiteral(""), QStringLiteral("MACON"), QStringLiteral("M"),
                                   QStringLiteral("0550123456"), QStringLiteral("A.B@MAIL.COM"),
                                   QStringLiteral("123456789012345"), QStringLiteral("004")};
        // The reference row holds the values as parsed from the line: "240 000,50" becomes
        // 240000.5 and "01/07/2018" becomes "2018-07-01".
        d.lignesDas << QVariantList{stocke, QStringLiteral("12345678"), cptZ, 2019, 1, 240000.5, 12,
                                    QStringLiteral("M"), QStringLiteral("2018-07-01"), QStringLiteral("E")};
    }
    return d;
}

const Donnees& donnees()
{
    // A function-local static, so the 100,000 lines are generated once and shared by both
    // benchmarks and fichier().
    static const Donnees d = generer(NombreLignes);
    return d;
}

bench::Fichier& fichier()
{
    // Writes the generated lines to disk on its first call; every later call returns the same
    // path.
    static bench::Fichier f(QStringLiteral("das_ver2.txt"), donnees().lignes);
    return f;
}

// The same rows, inserted by prepared statements in one transaction, with no
// reading, checking or looking up.
void BM_InsertionsSimples(benchmark::State& state)
{
    const Donnees& d = donnees();
    bench::surBaseNeuve(state, NombreLignes, [&d](Connexion& cn) {
        cn.commencerTransaction();
        RequetePreparee employeur(cn, QStringLiteral("INSERT INTO employeur (num_emp, rais_soc, adresse, tel, Mail) "
                                                     "VALUES (?, ' ', ' ', ' ', ' ')"));
        RequetePreparee campagne(cn, QStringLiteral("INSERT INTO annee (annee, compagne) VALUES (?, ?)"));
        RequetePreparee entete(cn, QStringLiteral("INSERT INTO entete_das (num_emp, annee, Type, sum_annuel, "
                                                  "total_salarie, sum_calc, total_calc) VALUES (?, ?, ?, ?, ?, 0, 0)"));
        RequetePreparee salarie(cn, QStringLiteral("INSERT INTO salarie (num_salarie, cpt_z, nom, prenom, sf, date_naiss, "
                                                   "lieu_naiss, adresse, ville, c_postal, presume, etranger, num_cpt_ccp, "
                                                   "num_cpt_banc, banque, agence_banque, profes, SEXE, Telephone, Email, "
                                                   "CinNumber, IdNat) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                                   "?, ?, ?, ?, ?, ?, ?)"));
        RequetePreparee ligne(cn, QStringLiteral("INSERT INTO ligne_das (num_salarie, num_emp, cpt_z, annee, type_das, "
                                                 "sal_annuel, nbj_travail, type_dure, date_es, type_date_es) "
                                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // The && chain stops at the first refused insert, so later statements are never run
        // against a failed transaction.
        bool ok = employeur.executer({QStringLiteral("12345678")})
            && campagne.executer({2019, QStringLiteral("du 01/07/2018  au 30/06/2019")})
            && entete.executer({QStringLiteral("12345678"), 2019, 1, 24000000000.0, NombreLignes});
        // salaries and lignesDas are filled in the same loop, so index i pairs each employee with
        // its own DAS line.
        for (qsizetype i = 0; ok && i < d.salaries.size(); ++i)
            ok = salarie.executer(d.salaries[i]) && ligne.executer(d.lignesDas[i]);
        // A failed insert or a failed commit rolls the transaction back, and the non-empty text
        // makes surBaseNeuve report an error.
        if (!ok || !cn.validerTransaction()) {
            cn.annulerTransaction();
            return QStringLiteral("insertion refusée");
        }
        return QString();
    });
}

void BM_ImportDas(benchmark::State& state)
{
    // Calling fichier() here creates the file before the database work starts.
    const QString chemin = fichier().chemin;
    bench::surBaseNeuve(state, NombreLignes, [&chemin](Connexion& cn) {
        const ResultatImportDas r = importerFichierDas(cn, chemin);
        // A reported success is not enough: exactly NombreLignes lines must be added, or the run
        // counts as an error.
        if (r.issue != ResultatImportDas::Importe || r.lignesAjoutees != NombreLignes)
            return QStringLiteral("import incomplet : %1").arg(r.erreur.texte());
        return QString();
    });
}

// Three fixed iterations measured in wall-clock time, since most of the work is database I/O
// rather than CPU.
BENCHMARK(BM_InsertionsSimples)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ImportDas)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The reference benchmark is named first and the measured one second; the printed ratio
    // carries the given label.
    return bench::executerAvecRatio(argc, argv, "BM_InsertionsSimples", "BM_ImportDas", "Import DAS / insertions simples");
}
