/*
 * Tests, against a real database with no window, the saving of an employee and the moving of its
 * declaration lines, the check before a deletion, the search and sort queries, and the cleaning of
 * an address. BaseSalaries inserts employees and their lines in ligne_das, Detail_CI and Ligne_Dac
 * through cn, and reads each table back as sorted "number/counter" lists. A save test takes a
 * SalarieCapture from a JeuEnregistrements, calls enregistrerSalarie, and compares those lists
 * with what it expects. The search tests open the built SQL with its bound values and compare the
 * rows returned with a plain reference query or with the query plan.
 */
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "employees/CascadeSalarie.h"
#include "platform/Connexion.h"
#include "platform/JeuEnregistrements.h"
#include "support/BaseSansFenetre.h"

// Lets GoogleTest show QString values in failure messages as quoted text.
static void PrintTo(const QString& texte, std::ostream* os) { *os << '"' << texte.toStdString() << '"'; }

namespace {

// A database with every table of the system and a few employees, no window.
class BaseSalaries : public BaseSansFenetre {
protected:
    BaseSalaries() : BaseSansFenetre(QStringLiteral("cascade_salarie")) {}

    // The birth date is fixed and the first name has a default. As a fatal assertion inside a void
    // helper, a failed insert ends only this helper, with the database's error, and the test goes
    // on.
    void salarie(const QString& numero, const QVariant& cpt, const QString& nom, const QString& prenom = QStringLiteral("ALI"))
    {
        ASSERT_TRUE(cn.executer(QStringLiteral("insert into salarie (num_salarie, cpt_z, nom, prenom, date_naiss) "
                                               "values (?, ?, ?, ?, '1980-05-01')"),
                                {numero, cpt, nom, prenom}))
            << cn.derniereErreur().toStdString();
    }
    // One line in each of the three declarations for that number and counter.
    void lignes(const QString& numero, int cpt, const QString& declaration = QStringLiteral("A"))
    {
        // Each table names the number, counter and declaration in its own columns:
        // num_salarie/cpt_z/num_emp, N_SecSoc/Cpt_z/N_Identif, NumSalarie/cpt_z/NumEmployeur.
        ASSERT_TRUE(cn.executer(QStringLiteral("insert into ligne_das (num_salarie, cpt_z, annee, num_emp) values (?, ?, 2020, ?)"),
                                {numero, cpt, declaration}));
        ASSERT_TRUE(cn.executer(QStringLiteral("insert into Detail_CI (N_Identif, N_SecSoc, Cpt_z) values (?, ?, ?)"),
                                {declaration, numero, cpt}));
        ASSERT_TRUE(cn.executer(QStringLiteral("insert into Ligne_Dac (NumSalarie, cpt_z, Periode, Type_dac, NumEmployeur) "
                                               "values (?, ?, '202001', 1, ?)"),
                                {numero, cpt, declaration}));
    }
    // "numero/cpt" of every line of a table, sorted.
    QStringList contenu(const QString& sql)
    {
        // Rows become "number/counter" strings, e.g. ('1111111111AA', 1) gives "1111111111AA/1".
        // The number is trimmed so padded values compare equal. Duplicates are kept, so two lines
        // of one employee appear twice.
        QStringList l;
        QSqlQuery q(cn.db());
        EXPECT_TRUE(q.exec(sql));
        while (q.next())
            l << q.value(0).toString().trimmed() + QLatin1Char('/') + q.value(1).toString();
        // Sorting makes comparisons independent of the order in which the database returns rows.
        l.sort();
        return l;
    }
    QStringList lignesDas() { return contenu(QStringLiteral("select num_salarie, cpt_z from ligne_das")); }
    QStringList lignesCi() { return contenu(QStringLiteral("select N_SecSoc, Cpt_z from Detail_CI")); }
    QStringList lignesDac() { return contenu(QStringLiteral("select NumSalarie, cpt_z from Ligne_Dac")); }
    QStringList salaries() { return contenu(QStringLiteral("select num_salarie, cpt_z from salarie")); }

    SalarieCapture capture(const QString& numero, int cpt)
    {
        // The set is positioned on the single matching row before capturerSalarie reads it.
        JeuEnregistrements rs(&cn);
        EXPECT_TRUE(rs.ouvrir(QStringLiteral("select * from salarie where num_salarie = ? and cpt_z = ?"), {numero, cpt}));
        return capturerSalarie(cn, rs);
    }
};

struct CasCascade {
    const char* nom;
    const char* ancien;
    int ancienCpt;
    const char* nouveau;
    int nouveauCpt;
    bool cascade;
    QStringList attendu;    // the lines of each table afterwards
    const char* orpheline;  // the DAS line with the former ten digits and a key nobody holds
};

class CascadeNumero : public BaseSalaries, public ::testing::WithParamInterface<CasCascade> {};

// The register holds the edited employee plus neighbours whose lines must
// never move: another employee without number, and an employee who shares
// the ten digits with another key.
TEST_P(CascadeNumero, LesLignesSuiventLeSalarie)
{
    const CasCascade& c = GetParam();
    salarie(QStringLiteral("000000000000"), 1, QStringLiteral("SANS UN"));
    salarie(QStringLiteral("000000000000"), 2, QStringLiteral("SANS DEUX"));
    salarie(QStringLiteral("1111111111AA"), 1, QStringLiteral("NUMERO"));
    salarie(QStringLiteral("1111111111ZZ"), 1, QStringLiteral("VOISIN"));
    lignes(QStringLiteral("000000000000"), 1, QStringLiteral("A"));
    lignes(QStringLiteral("000000000000"), 2, QStringLiteral("A"));
    lignes(QStringLiteral("1111111111AA"), 1, QStringLiteral("A"));
    lignes(QStringLiteral("1111111111AA"), 1, QStringLiteral("B"));
    lignes(QStringLiteral("1111111111ZZ"), 1, QStringLiteral("A"));
    // A line with the employee's ten digits and a key nobody holds.
    ASSERT_TRUE(cn.executer(QStringLiteral("insert into ligne_das (num_salarie, cpt_z, annee, num_emp) values ('1111111111XX', 1, 2019, 'C')")));

    // The employee is captured under its old number and counter, then saved under the new ones
    // with a new name.
    const SalarieCapture ancien = capture(QString::fromLatin1(c.ancien), c.ancienCpt);
    ASSERT_TRUE(ancien.valide());
    const ResultatEnregistrement r = enregistrerSalarie(cn, ancien, QString::fromLatin1(c.nouveau), c.nouveauCpt,
                                                        {{QStringLiteral("nom"), QStringLiteral("NOUVEAU NOM")}});
    ASSERT_TRUE(r.reussi) << r.erreur.toStdString();
    // The expected flag is false only in the case where neither the number nor the counter
    // changes.
    EXPECT_EQ(r.cascade, c.cascade);
    EXPECT_EQ(cn.valeur(QStringLiteral("select nom from salarie where num_salarie = ? and cpt_z = ?"),
                        {QString::fromLatin1(c.nouveau), c.nouveauCpt})
                  .toString(),
              QStringLiteral("NOUVEAU NOM"));

    // The orphan exists only in ligne_das, so the expected DAS lines are the shared list plus the
    // orphan, while Detail_CI and Ligne_Dac must hold the shared list alone.
    QStringList das = c.attendu;
    das << QString::fromLatin1(c.orpheline);
    das.sort();
    QStringList autres = c.attendu;
    autres.sort();
    EXPECT_EQ(lignesDas(), das);
    EXPECT_EQ(lignesCi(), autres);
    EXPECT_EQ(lignesDac(), autres);
}

// In "numeroRemplace" both lines of 1111111111AA/1 (declarations A and B) become 2222222222BB/1,
// the orphan 1111111111XX/1 becomes 2222222222BB/1 as well, and 1111111111ZZ stays. In
// "numeroDonne" only the lines of 000000000000/2 move, and 000000000000/1 and the orphan stay. The
// orphan moves in each case whose old number is 1111111111AA and stays in each case whose old
// number is all zeros. The case name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cas, CascadeNumero,
    ::testing::Values(
        CasCascade{"inchange", "1111111111AA", 1, "1111111111AA", 1, false,
                   {"000000000000/1", "000000000000/2", "1111111111AA/1", "1111111111AA/1", "1111111111ZZ/1"}, "1111111111XX/1"},
        CasCascade{"numeroDonne", "000000000000", 2, "2222222222BB", 1, true,
                   {"000000000000/1", "2222222222BB/1", "1111111111AA/1", "1111111111AA/1", "1111111111ZZ/1"}, "1111111111XX/1"},
        CasCascade{"numeroRemplace", "1111111111AA", 1, "2222222222BB", 1, true,
                   {"000000000000/1", "000000000000/2", "2222222222BB/1", "2222222222BB/1", "1111111111ZZ/1"}, "2222222222BB/1"},
        CasCascade{"numeroRetire", "1111111111AA", 1, "000000000000", 3, true,
                   {"000000000000/1", "000000000000/2", "000000000000/3", "000000000000/3", "1111111111ZZ/1"}, "000000000000/3"},
        CasCascade{"cleSeule", "1111111111AA", 1, "1111111111AB", 1, true,
                   {"000000000000/1", "000000000000/2", "1111111111AB/1", "1111111111AB/1", "1111111111ZZ/1"}, "1111111111AB/1"},
        CasCascade{"compteurSeul", "000000000000", 2, "000000000000", 5, true,
                   {"000000000000/1", "000000000000/5", "1111111111AA/1", "1111111111AA/1", "1111111111ZZ/1"}, "1111111111XX/1"}),
    [](const auto& info) { return std::string(info.param.nom); });

// A line update that fails (a key already present in Detail_CI) leaves the
// employee's row and every line as they were.
TEST_F(BaseSalaries, UneMiseAJourDeLignesEnEchecAnnuleTout)
{
    // The employee has one line in declaration A, and Detail_CI already holds A with the new
    // number and counter, so moving that line collides.
    salarie(QStringLiteral("1111111111AA"), 1, QStringLiteral("NUMERO"));
    lignes(QStringLiteral("1111111111AA"), 1, QStringLiteral("A"));
    // A leftover CI line of the new number in the same declaration.
    ASSERT_TRUE(cn.executer(QStringLiteral("insert into Detail_CI (N_Identif, N_SecSoc, Cpt_z) values ('A', '2222222222BB', 1)")));
    // The snapshots of all four tables are taken before the save, to prove afterwards that the
    // failed save changed nothing.
    const QStringList avantSal = salaries(), avantDas = lignesDas(), avantCi = lignesCi(), avantDac = lignesDac();

    const ResultatEnregistrement r = enregistrerSalarie(cn, capture(QStringLiteral("1111111111AA"), 1),
                                                        QStringLiteral("2222222222BB"), 1,
                                                        {{QStringLiteral("nom"), QStringLiteral("AUTRE")}});
    // Expected error: the table's name first, then the unique-key message that lists the three
    // colliding columns.
    EXPECT_FALSE(r.reussi);
    // A sentence naming the table, then the database's reason as a clause.
    EXPECT_EQ(r.erreur, QStringLiteral("Table Detail_CI : ces valeurs existent déjà ensemble dans les colonnes "
                                       "N_Identif, N_SecSoc, Cpt_z de la table Detail_CI."));
    // No transaction may stay open after the failure, and the employee's name is still NUMERO, so
    // the update of salarie was rolled back with the line updates.
    EXPECT_FALSE(cn.enTransaction());
    EXPECT_EQ(salaries(), avantSal);
    EXPECT_EQ(cn.valeur(QStringLiteral("select nom from salarie")).toString(), QStringLiteral("NUMERO"));
    EXPECT_EQ(lignesDas(), avantDas);
    EXPECT_EQ(lignesCi(), avantCi);
    EXPECT_EQ(lignesDac(), avantDac);
}

TEST_F(BaseSalaries, UneValeurTropLongueAnnuleTout)
{
    salarie(QStringLiteral("1111111111AA"), 1, QStringLiteral("NUMERO"));
    const ResultatEnregistrement r = enregistrerSalarie(cn, capture(QStringLiteral("1111111111AA"), 1),
                                                        QStringLiteral("2222222222BB"), 1,
                                                        {{QStringLiteral("sf"), QStringLiteral("CM")}});
    // The rejected value of sf makes the whole save fail, and the register still holds only the
    // old number.
    EXPECT_FALSE(r.reussi);
    EXPECT_FALSE(r.erreur.isEmpty());
    EXPECT_EQ(salaries(), QStringList{QStringLiteral("1111111111AA/1")});
}

TEST_F(BaseSalaries, LaCaptureDesigneLaLigneEtSurvitAuDeplacement)
{
    salarie(QStringLiteral("1111111111AA"), 1, QStringLiteral("UN"));
    salarie(QStringLiteral("2222222222BB"), 1, QStringLiteral("DEUX"));
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrirTable(QStringLiteral("salarie")));
    // This lands on the second inserted row, as the captured number 2222222222BB shows.
    rs.allerA(2);
    const SalarieCapture c = capturerSalarie(cn, rs);
    ASSERT_TRUE(c.valide());
    EXPECT_EQ(c.numero, QStringLiteral("2222222222BB"));
    // The capture splits the twelve-character number into its first ten characters and its last
    // two.
    EXPECT_EQ(c.dixChiffres(), QStringLiteral("2222222222"));
    EXPECT_EQ(c.cle(), QStringLiteral("BB"));
    EXPECT_EQ(c.compteur(), 1);
    // The list moves on: the save still reaches the captured employee.
    rs.premier();
    // The set now stands on 1111111111AA, yet the save updates 2222222222BB, because the capture
    // holds its own number and counter.
    ASSERT_TRUE(enregistrerSalarie(cn, c, c.numero, 1, {{QStringLiteral("nom"), QStringLiteral("DEUX BIS")}}).reussi);
    EXPECT_EQ(cn.valeur(QStringLiteral("select nom from salarie where num_salarie = '1111111111AA'")).toString(), QStringLiteral("UN"));
    EXPECT_EQ(cn.valeur(QStringLiteral("select nom from salarie where num_salarie = '2222222222BB'")).toString(),
              QStringLiteral("DEUX BIS"));

    rs.dernier();
    rs.suivant();
    // After moving past the last row there is no current record, so the capture is not valid.
    EXPECT_FALSE(capturerSalarie(cn, rs).valide());
    SalarieCapture disparu = c;
    ASSERT_TRUE(cn.executer(QStringLiteral("delete from salarie where num_salarie = '2222222222BB'")));
    // The copy keeps the deleted employee's number, and saving it reports failure once its row is
    // gone.
    EXPECT_FALSE(enregistrerSalarie(cn, disparu, c.numero, 1, {}).reussi);
}

struct CasSuppression {
    const char* nom;
    const char* table;      // where a line names the employee; empty for none
    LignesDuSalarie attendu;
    const char* message;
};

class SuppressionRefusee : public BaseSalaries, public ::testing::WithParamInterface<CasSuppression> {};

TEST_P(SuppressionRefusee, LignesDeChaqueDeclaration)
{
    const CasSuppression& c = GetParam();
    // The case's table selects the insert; an empty table inserts nothing, so the expected result
    // is Aucune with an empty message.
    const QString t = QString::fromLatin1(c.table);
    // Lines of a neighbour (same number, other counter) never count.
    ASSERT_TRUE(cn.executer(QStringLiteral("insert into ligne_das (num_salarie, cpt_z) values ('000000000000', 2)")));
    QString sql;
    if (t == QLatin1String("das"))
        sql = QStringLiteral("insert into ligne_das (num_salarie, cpt_z) values ('000000000000', 1)");
    else if (t == QLatin1String("dac"))
        sql = QStringLiteral("insert into Ligne_Dac (NumSalarie, cpt_z, Periode, Type_dac, NumEmployeur) "
                             "values ('000000000000', 1, '202001', 1, '1')");
    else if (t == QLatin1String("ci"))
        sql = QStringLiteral("insert into Detail_CI (N_Identif, N_SecSoc, Cpt_z) values ('1', '000000000000', 1)");
    if (!sql.isEmpty()) {
        ASSERT_TRUE(cn.executer(sql)) << cn.derniereErreur().toStdString();
    }
    // Only lines with both number 000000000000 and counter 1 count, which is why the neighbour's
    // line under counter 2 leaves Aucune.
    const LignesDuSalarie l = lignesNommant(cn, QStringLiteral("000000000000"), 1);
    EXPECT_EQ(l, c.attendu);
    EXPECT_EQ(messageSuppressionRefusee(l), QString::fromUtf8(c.message));
}

// Each case puts one line in a single table, so each value of LignesDuSalarie maps to exactly one
// message naming that declaration.
INSTANTIATE_TEST_SUITE_P(
    Cas, SuppressionRefusee,
    ::testing::Values(
        CasSuppression{"aucune", "", LignesDuSalarie::Aucune, ""},
        CasSuppression{"das", "das", LignesDuSalarie::Das,
                       "Il Existe Une ou Plusieurs Lignes DAS pour ce Salarié, Supprimez Les d'abord"},
        CasSuppression{"dac", "dac", LignesDuSalarie::Dac,
                       "Il Existe Une ou Plusieurs Lignes DAC pour ce Salarié, Supprimez Les d'abord"},
        CasSuppression{"ci", "ci", LignesDuSalarie::Ci,
                       "Il Existe Une ou Plusieurs Lignes CI pour ce Salarié, Supprimez Les d'abord"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(BaseSalaries, SuppressionRefuseeQuandUneTableEstIllisible)
{
    // With Detail_CI gone the check cannot conclude, so the deletion is refused as Inconnues, and
    // the message ends with the database's error after a line break.
    ASSERT_TRUE(cn.executer(QStringLiteral("drop table Detail_CI")));
    EXPECT_EQ(lignesNommant(cn, QStringLiteral("1111111111AA"), 1), LignesDuSalarie::Inconnues);
    EXPECT_EQ(messageSuppressionRefusee(LignesDuSalarie::Inconnues, cn.derniereErreur()),
              QStringLiteral("Impossible de vérifier les lignes de déclaration de ce salarié, suppression annulée.\r\n"
                             "No such table: Detail_CI."));
}

// The criterion is taken as it reads: wildcards are plain characters, letter
// case is ignored, blanks around it are dropped.
TEST_F(BaseSalaries, RechercheParDebutLitterale)
{
    salarie(QStringLiteral("1212121212AA"), 1, QStringLiteral("DUPONT"));
    salarie(QStringLiteral("1299999999AA"), 1, QStringLiteral("DUP_ONT"));
    salarie(QStringLiteral("3412121212AA"), 1, QStringLiteral("DU%ND"));
    salarie(QStringLiteral("5612121212AA"), 1, QStringLiteral("O'BRIEN"));
    salarie(QStringLiteral("7812121212AA"), 1, QStringLiteral("ADUPONT"));
    salarie(QStringLiteral("9012121212AA"), 1, QStringLiteral("ÉLODIE"));
    struct Cas {
        const char* critere;
        bool surNom;
        QStringList noms;
    };
    // Traced: " dup " is trimmed to "dup" and matches DUPONT and DUP_ONT but not ADUPONT, since
    // only the start counts. "DUP_" matches DUP_ONT alone, and "%" matches nothing because no name
    // begins with it. On the number, "12" matches 1212121212AA and 1299999999AA but not
    // 3412121212AA.
    const Cas cas[] = {
        {" dup ", true, {"DUPONT", "DUP_ONT"}},
        {"DUP_", true, {"DUP_ONT"}},
        {"DU%", true, {"DU%ND"}},
        {"%", true, {}},
        {"_", true, {}},
        {"o'b", true, {"O'BRIEN"}},
        {"12", false, {"DUPONT", "DUP_ONT"}},
        {"1_", false, {}},
        {"zz", true, {}},
        // Names are stored in capitals: accented small letters find them too.
        {"élo", true, {"ÉLODIE"}},
    };
    for (const Cas& c : cas) {
        const RequeteSalaries r = requeteRechercheSalaries(QString::fromUtf8(c.critere), c.surNom);
        // The query text must not contain a criterion longer than one character; the criterion
        // travels only in r.valeurs as a bound value.
        EXPECT_FALSE(r.sql.contains(QString::fromUtf8(c.critere).trimmed()) && QByteArray(c.critere).trimmed().size() > 1)
            << "le critère ne fait pas partie du texte de la requête";
        JeuEnregistrements rs(&cn);
        ASSERT_TRUE(rs.ouvrir(r.sql, r.valeurs)) << rs.derniereErreur().toStdString();
        // The filtered set must still name its base table, which an editable list needs.
        EXPECT_FALSE(rs.tableBase().isEmpty()) << "la liste filtrée reste modifiable";
        QStringList noms;
        for (rs.premier(); !rs.eof(); rs.suivant())
            noms << rs.texte(QStringLiteral("nom"));
        QStringList attendus = c.noms;
        noms.sort();
        attendus.sort();
        EXPECT_EQ(noms, attendus) << c.critere;
    }
}

// The search reads the index of the column through a range, and still finds
// exactly the rows that comparing the leading characters alone finds, for
// criteria and stored values at the edges of that range: case, accents,
// wildcards, blanks, Null and empty values, the characters around the letters
// in code order, characters beyond the basic plane.
TEST_F(BaseSalaries, RechercheParIndexMemesLignesQueLaComparaisonSeule)
{
    const char* noms[] = {
        "NOMKB", "nomkb", "NoMkBz", "NOMK", "NOMKB_", "NOMK%", "NOMKBA", "NOMKC", "NOMKA", "ÉLODIE", "élodie", "Elodie",
        "ÉLO", " NOMKB", "NOMKB  ", "", "@BC", "[BC", "`BC", "ABC", "abc", "ZEBRE", "zèbre", "Z", "z", "{X", "ß", "SS",
        "STRASSE", "straße", "😀X", "😀", "\xEF\xBF\xBF", "\xEF\xBF\xBF" "A", "ÿ", "Ÿ", "Ā", "A\xCC\x81", "O'BRIEN",
        "DU%ND", "DUP_ONT", "Ωmega", "ωMEGA", "日本", "~A", "\x7F", "\xC2\x80"};
    int i = 0;
    for (const char* nom : noms)
        salarie(QStringLiteral("%1").arg(1000000000 + i++) + QStringLiteral("AA"), 1, QString::fromUtf8(nom));
    // Edge rows: a number with small letters, a short number with an underscore, a row whose
    // number and name are both Null, and a row whose name alone is Null.
    salarie(QStringLiteral("1212121212ab"), 1, QStringLiteral("MINUSCULES"));
    salarie(QStringLiteral("12_4"), 1, QStringLiteral("SOULIGNE"));
    executer(QStringLiteral("insert into salarie (num_salarie, cpt_z, nom) values (null, 1, null)"));
    executer(QStringLiteral("insert into salarie (num_salarie, cpt_z, nom) values ('9999999999ZZ', 1, null)"));

    const char* criteres[] = {
        "nomkb", "NOMKB", "nOmK", "NOMKB ", " nomkb", "NOMK%", "NOMK_", "%", "_", "é", "É", "élo", "ELO", "@", "[", "`",
        "z", "Z", "zè", "{", "ß", "SS", "STRAß", "😀", "\xEF\xBF\xBF", "ÿ", "Ÿ", "ā", "A\xCC\x81", "o'b", "ω", "Ω", "日",
        "~", "\x7F", "\xC2\x80", "a", " ", "", "1", "12", "1_", "12_", "1212121212AB", "10000000", "9"};
    for (const char* texte : criteres)
        for (const bool surNom : {true, false}) {
            const QString critere = QString::fromUtf8(texte);
            // The reference trims the criterion and puts it in capitals, then compares it with the
            // same number of leading characters of the column passed through upper(). An empty or
            // all-blank criterion gives length 0, so every row whose column is not Null matches,
            // and Null columns never match.
            const QString c = critere.trimmed().toUpper();
            const QString colonne = surNom ? QStringLiteral("nom") : QStringLiteral("num_salarie");
            QList<qint64> attendues;
            QSqlQuery q(cn.db());
            ASSERT_TRUE(q.prepare(QStringLiteral("select rowid from salarie where upper(substr(%1, 1, length(?))) = ? "
                                                 "order by rowid")
                                      .arg(colonne)));
            q.addBindValue(c);
            q.addBindValue(c);
            ASSERT_TRUE(q.exec());
            while (q.next())
                attendues << q.value(0).toLongLong();

            const RequeteSalaries r = requeteRechercheSalaries(critere, surNom);
            JeuEnregistrements rs(&cn);
            ASSERT_TRUE(rs.ouvrir(r.sql, r.valeurs)) << rs.derniereErreur().toStdString();
            QList<qint64> trouvees;
            for (rs.premier(); !rs.eof(); rs.suivant())
                trouvees << rs.cleLigne();
            // The rowids must match in the same order, so the search must also return its rows by
            // rowid, and the count the set reports must agree.
            EXPECT_EQ(trouvees, attendues) << texte << (surNom ? " (nom)" : " (numéro)");
            EXPECT_EQ(rs.nombre(), attendues.size()) << texte;
        }
}

// A criterion the range serves is answered by the index of the names.
TEST_F(BaseSalaries, RechercheParNomLitLIndexDesNoms)
{
    const RequeteSalaries r = requeteRechercheSalaries(QStringLiteral("dup"), true);
    QSqlQuery q(cn.db());
    // Column 3 of SQLite's "explain query plan" output is the text of each step, and it must name
    // the index of the names.
    ASSERT_TRUE(q.prepare(QStringLiteral("explain query plan ") + r.sql));
    for (const QVariant& v : r.valeurs)
        q.addBindValue(v);
    ASSERT_TRUE(q.exec());
    QString plan;
    while (q.next())
        plan += q.value(3).toString() + QLatin1Char('\n');
    EXPECT_TRUE(plan.contains(QStringLiteral("ix_salarie_nom"))) << plan.toStdString();
}

TEST_F(BaseSalaries, TriSurUneColonneDeLaGrilleSeulement)
{
    salarie(QStringLiteral("2222222222BB"), 1, QStringLiteral("ALPHA"));
    salarie(QStringLiteral("1111111111AA"), 1, QStringLiteral("CHARLIE"));
    salarie(QStringLiteral("1299999999AA"), 1, QStringLiteral("BRAVO"));
    // Only these columns may be sorted on; the field name is matched without regard to case, so
    // "NOM" is accepted.
    const QStringList grille = {QStringLiteral("num_salarie"), QStringLiteral("cpt_z"), QStringLiteral("nom")};
    struct Cas {
        const char* champ;
        QStringList noms;
    };
    // Any field that is not a grid column, including empty text and the injection attempt, leaves
    // the default order, here by ascending number: 1111111111AA CHARLIE, 1299999999AA BRAVO,
    // 2222222222BB ALPHA.
    const Cas cas[] = {
        {"nom", {"ALPHA", "BRAVO", "CHARLIE"}},
        {"NOM", {"ALPHA", "BRAVO", "CHARLIE"}},
        {"", {"CHARLIE", "BRAVO", "ALPHA"}},
        {"prenom", {"CHARLIE", "BRAVO", "ALPHA"}},          // not a column of the grid
        {"nom; drop table salarie", {"CHARLIE", "BRAVO", "ALPHA"}},
    };
    for (const Cas& c : cas) {
        const RequeteSalaries r = requeteSalariesTriee(requeteToutesSalaries(), QString::fromUtf8(c.champ), grille);
        JeuEnregistrements rs(&cn);
        ASSERT_TRUE(rs.ouvrir(r.sql, r.valeurs)) << r.sql.toStdString();
        QStringList noms;
        for (rs.premier(); !rs.eof(); rs.suivant())
            noms << rs.texte(QStringLiteral("nom"));
        EXPECT_EQ(noms, c.noms) << c.champ;
    }
    // A filter keeps its bound criterion under the sort.
    const RequeteSalaries r = requeteSalariesTriee(requeteRechercheSalaries(QStringLiteral("1"), false), QStringLiteral("nom"), grille);
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrir(r.sql, r.valeurs));
    ASSERT_EQ(rs.nombre(), 2);
    EXPECT_EQ(rs.texte(QStringLiteral("nom")), QStringLiteral("BRAVO"));
}

TEST(AdresseAStocker, UneLigneDeCinquanteCaracteres)
{
    struct Cas {
        const char* saisie;
        const char* attendu;
    };
    // The cases show how a typed address is stored: every kind of line break becomes one space,
    // the ends are trimmed, the letters, accented ones included, go to capitals, and the result is
    // cut to 50 characters. Empty input stays empty.
    const Cas cas[] = {
        {"12 rue des lilas", "12 RUE DES LILAS"},
        {"12 rue\r\ndes lilas", "12 RUE DES LILAS"},
        {"12 rue\ndes\rlilas", "12 RUE DES LILAS"},
        {"  cite 5\r\n", "CITE 5"},
        {"12345678901234567890123456789012345678901234567890XYZ", "12345678901234567890123456789012345678901234567890"},
        {"cité des 1000 logements, bâtiment 12, escalier b", "CITÉ DES 1000 LOGEMENTS, BÂTIMENT 12, ESCALIER B"},
        {"", ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(adresseAStocker(QString::fromUtf8(c.saisie)), QString::fromUtf8(c.attendu)) << c.saisie;
}

} // namespace
