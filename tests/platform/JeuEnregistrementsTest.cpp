/*
 * Exercises JeuEnregistrements, a record set opened on a Connexion either over a whole table or
 * over a query with bound values. The tests cover moving through rows with bof/eof, finding fields
 * by name in any case, and editing through definir, mettreAJour and annulerModification. They also
 * cover adding and deleting rows, and how text, dates and money are converted. Every test runs on
 * a fresh database file in a temporary directory, and checks what was really stored by reading it
 * back through the connection instead of through the set. GrandJeuTest adds ten thousand rows to
 * test sets whose row keys and values are fetched lazily.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "platform/Connexion.h"
#include "platform/JeuEnregistrements.h"
#include "platform/ParametresRegionaux.h"

namespace {
// A small database with one table of each kind of column the system uses.
class JeuTest : public ::testing::Test {
protected:
    // The directory must be valid before a path is taken in it. The table gets one column of each
    // kind the set converts: char(n) with NOCASE collation, Date, Currency, Integer and plain
    // text.
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        ASSERT_TRUE(cn.ouvrirOuCreer(dossier.filePath(QStringLiteral("test.db")))) << cn.derniereErreur().toStdString();
        ASSERT_TRUE(cn.executer(QStringLiteral(
            "CREATE TABLE salarie (N_SecSoc char(12) COLLATE NOCASE, nom char(10) COLLATE NOCASE, "
            "date_nais Date, salaire Currency, nbj Integer, note text)")))
            << cn.derniereErreur().toStdString();
        // The C locale makes the texts the tests expect, such as 0.1 or 1234567.8912, independent
        // of the machine's settings; TearDown restores the system locale so later tests see the
        // usual one.
        ParametresRegionaux::definirLocale(QLocale::c());
    }
    void TearDown() override { ParametresRegionaux::definirLocale(QLocale::system()); }

    // Writes straight through the connection, past any open set, so it can stand for another
    // writer. Columns not listed stay Null, and a default salaire binds Null.
    void inserer(const QString& ss, const QString& nom, const QVariant& salaire = QVariant())
    {
        ASSERT_TRUE(cn.executer(QStringLiteral("INSERT INTO salarie (N_SecSoc, nom, salaire) VALUES (?, ?, ?)"),
                                {ss, nom, salaire}));
    }
    // Rows are inserted in key order, so a set opened on the whole table sees ALI, BACHIR, CHERIF
    // at positions 1, 2, 3.
    void troisLignes()
    {
        inserer(QStringLiteral("1"), QStringLiteral("ALI"));
        inserer(QStringLiteral("2"), QStringLiteral("BACHIR"));
        inserer(QStringLiteral("3"), QStringLiteral("CHERIF"));
    }
    // Reads one value from the database itself, to check what a set really wrote.
    QVariant brut(const QString& sql, const QVariantList& valeurs = {}) { return cn.valeur(sql, valeurs); }

    QTemporaryDir dossier;
    // Members are destroyed in reverse order, so the connection closes before the temporary
    // directory is removed.
    Connexion cn{QStringLiteral("jeu_test")};
};
} // namespace

// Positions count from 1. Past either end the position reads 0 and fields read as invalid values;
// one step back from eof, or one step on from bof, returns to the nearest row.
TEST_F(JeuTest, PositionEtDeplacements)
{
    troisLignes();
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrirTable(QStringLiteral("salarie")));
    EXPECT_EQ(rs.nombre(), 3);
    EXPECT_EQ(rs.position(), 1);
    EXPECT_FALSE(rs.bof());
    EXPECT_FALSE(rs.eof());
    EXPECT_EQ(rs.texte(QStringLiteral("nom")), QStringLiteral("ALI"));

    rs.dernier();
    EXPECT_EQ(rs.position(), 3);
    rs.suivant();
    EXPECT_TRUE(rs.eof());
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(rs.position(), 0);
    EXPECT_FALSE(rs.valeur(QStringLiteral("nom")).isValid());
    rs.precedent();
    EXPECT_EQ(rs.texte(QStringLiteral("nom")), QStringLiteral("CHERIF"));

    rs.premier();
    rs.precedent();
    EXPECT_TRUE(rs.bof());
    EXPECT_FALSE(rs.eof());
    EXPECT_EQ(rs.position(), 0);
    rs.suivant();
    EXPECT_EQ(rs.position(), 1);

    // allerA reports success, and a refused target leaves the current row where it was, here at 2.
    EXPECT_TRUE(rs.allerA(2));
    EXPECT_EQ(rs.texte(QStringLiteral("nom")), QStringLiteral("BACHIR"));
    // Outside 1..nombre() nothing moves.
    for (int horsLimite : {0, -1, 4})
        EXPECT_FALSE(rs.allerA(horsLimite)) << horsLimite;
    EXPECT_EQ(rs.position(), 2);
}

// With no rows the set is at bof and eof at once. Moves change nothing, and deleting or setting a
// field fails because there is no row to act on.
TEST_F(JeuTest, JeuVide)
{
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrirTable(QStringLiteral("salarie")));
    EXPECT_EQ(rs.nombre(), 0);
    EXPECT_TRUE(rs.bof());
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.position(), 0);
    EXPECT_FALSE(rs.allerA(1));
    rs.suivant();
    rs.precedent();
    EXPECT_EQ(rs.position(), 0);
    EXPECT_FALSE(rs.supprimer());
    EXPECT_FALSE(rs.definir(QStringLiteral("nom"), QStringLiteral("X")));
    // The fields are known even with no row.
    EXPECT_EQ(rs.nombreChamps(), 6);
}

// Table and field names match in any case, while nomsChamps keeps the case the table declares. The
// width 10 of the nom column comes from its char(10) type, and an unknown name gives index -1 and
// an invalid value.
TEST_F(JeuTest, ChampsParNomSansEgardALaCasse)
{
    troisLignes();
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrirTable(QStringLiteral("SALARIE")));
    EXPECT_EQ(rs.nomsChamps(), (QStringList{QStringLiteral("N_SecSoc"), QStringLiteral("nom"), QStringLiteral("date_nais"),
                                            QStringLiteral("salaire"), QStringLiteral("nbj"), QStringLiteral("note")}));
    EXPECT_EQ(rs.indexChamp(QStringLiteral("n_secsoc")), 0);
    EXPECT_EQ(rs.indexChamp(QStringLiteral("NOM")), 1);
    EXPECT_EQ(rs.indexChamp(QStringLiteral("absent")), -1);
    EXPECT_EQ(rs.texte(QStringLiteral("NOM")), rs.texte(QStringLiteral("nom")));
    EXPECT_FALSE(rs.valeur(QStringLiteral("absent")).isValid());
    EXPECT_EQ(rs.typeChamp(QStringLiteral("Nom")).genre, TypeColonne::Texte);
    EXPECT_EQ(rs.typeChamp(QStringLiteral("Nom")).largeur, 10);
    EXPECT_EQ(rs.typeChamp(QStringLiteral("SALAIRE")).genre, TypeColonne::Monetaire);
    EXPECT_EQ(rs.typeChamp(QStringLiteral("date_NAIS")).genre, TypeColonne::Date);
    EXPECT_EQ(rs.typeChamp(QStringLiteral("nbj")).genre, TypeColonne::Entier);
    // A field named in any case is written to its own column, as the raw read of row 1 shows.
    EXPECT_TRUE(rs.definir(QStringLiteral("NoM"), QStringLiteral("DALI")));
    EXPECT_TRUE(rs.mettreAJour());
    EXPECT_EQ(brut(QStringLiteral("select nom from salarie where N_SecSoc = '1'")).toString(), QStringLiteral("DALI"));
}

// A row added and written goes after every other row, becomes the current row and ends edit mode.
// Cancelling an addition puts the set back on the row it stood on before ajouter.
TEST_F(JeuTest, AjoutEnFinDeJeu)
{
    troisLignes();
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrirTable(QStringLiteral("salarie")));
    rs.ajouter();
    EXPECT_TRUE(rs.enAjout());
    // A new row's fields are Null until set.
    EXPECT_TRUE(rs.estNul(QStringLiteral("nom")));
    ASSERT_TRUE(rs.definir(QStringLiteral("N_SecSoc"), QStringLiteral("4")));
    ASSERT_TRUE(rs.definir(QStringLiteral("nom"), QStringLiteral("DRISS")));
    ASSERT_TRUE(rs.mettreAJour()) << rs.derniereErreur().toStdString();
    EXPECT_FALSE(rs.enEdition());
    EXPECT_EQ(rs.nombre(), 4);
    EXPECT_EQ(rs.position(), 4);
    EXPECT_EQ(rs.texte(QStringLiteral("nom")), QStringLiteral("DRISS"));
    EXPECT_EQ(brut(QStringLiteral("select count(*) from salarie")).toInt(), 4);

    // A cancelled addition writes nothing.
    rs.ajouter();
    rs.definir(QStringLiteral("nom"), QStringLiteral("ANNULE"));
    rs.annulerModification();
    EXPECT_EQ(rs.nombre(), 4);
    EXPECT_EQ(brut(QStringLiteral("select count(*) from salarie")).toInt(), 4);
    EXPECT_EQ(rs.texte(QStringLiteral("nom")), QStringLiteral("DRISS"));
}

// Two rows with the same values: an update or a delete must reach the one
// the set stands on, and only that one.
TEST_F(JeuTest, ModificationEtSuppressionAtteignentLaLigneTenue)
{
    // The twins match in every column, so only their row keys tell them apart; an update made from
    // values alone would reach both rows.
    inserer(QStringLiteral("7"), QStringLiteral("JUMEAU"));
    inserer(QStringLiteral("7"), QStringLiteral("JUMEAU"));
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrir(QStringLiteral("select * from salarie where nom = ?"), {QStringLiteral("JUMEAU")}));
    ASSERT_EQ(rs.nombre(), 2);

    ASSERT_TRUE(rs.allerA(2));
    ASSERT_TRUE(rs.definir(QStringLiteral("nbj"), 30));
    ASSERT_TRUE(rs.mettreAJour()) << rs.derniereErreur().toStdString();
    EXPECT_EQ(brut(QStringLiteral("select count(*) from salarie where nbj = 30")).toInt(), 1);
    // The row updated is the one with the highest rowid, the second twin, which stands at position
    // 2 in table order.
    EXPECT_EQ(brut(QStringLiteral("select max(rowid) from salarie where nbj = 30")).toInt(),
              brut(QStringLiteral("select max(rowid) from salarie")).toInt());
    EXPECT_EQ(rs.entier(QStringLiteral("nbj")), 30);
    rs.premier();
    // The first twin was not touched, so its nbj is still Null.
    EXPECT_TRUE(rs.estNul(QStringLiteral("nbj")));

    // Delete the first: the other stays, with its value.
    ASSERT_TRUE(rs.supprimer());
    EXPECT_EQ(brut(QStringLiteral("select count(*) from salarie")).toInt(), 1);
    EXPECT_EQ(brut(QStringLiteral("select nbj from salarie")).toInt(), 30);
    // After the first twin is deleted, the remaining twin becomes the current row, with the value
    // written to it earlier.
    EXPECT_EQ(rs.nombre(), 1);
    EXPECT_EQ(rs.entier(QStringLiteral("nbj")), 30);
}

// Each case deletes one row of a set of one to three rows and checks which row becomes current.
// For example, deleting position 2 of 3 leaves CHERIF at position 2, and the signal carries the
// index counted from 0, which is 1.
TEST_F(JeuTest, LigneCouranteApresSuppression)
{
    struct Cas {
        const char* nom;
        int positionSupprimee;
        int nombreLignes;
        int positionAttendue;       // 0: nowhere
        const char* nomAttendu;
    };
    const Cas cas[] = {
        {"milieu: la suivante", 2, 3, 2, "CHERIF"},
        {"premiere: la suivante", 1, 3, 1, "BACHIR"},
        {"derniere: la nouvelle derniere", 3, 3, 2, "BACHIR"},
        {"seule ligne: plus rien", 1, 1, 0, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(cn.executer(QStringLiteral("DELETE FROM salarie")));
        troisLignes();
        JeuEnregistrements rs(&cn);
        // The bound value is text, so N_SecSoc is compared as text; with the one-digit keys "1" to
        // "3" this picks the first nombreLignes rows.
        ASSERT_TRUE(rs.ouvrir(QStringLiteral("select * from salarie where N_SecSoc <= ? order by N_SecSoc"),
                              {QString::number(c.nombreLignes)}));
        ASSERT_EQ(rs.nombre(), c.nombreLignes);
        ASSERT_TRUE(rs.allerA(c.positionSupprimee));
        // The spy starts after allerA, so it records only the signals sent by supprimer. The last
        // one must give the new index counted from 0, which is -1 when no row is left.
        QSignalSpy position(&rs, &JeuEnregistrements::positionChangee);
        ASSERT_TRUE(rs.supprimer()) << rs.derniereErreur().toStdString();
        EXPECT_EQ(rs.nombre(), c.nombreLignes - 1);
        EXPECT_EQ(rs.position(), c.positionAttendue);
        EXPECT_EQ(rs.texte(QStringLiteral("nom")), QString::fromUtf8(c.nomAttendu));
        ASSERT_FALSE(position.isEmpty());
        EXPECT_EQ(position.last().at(0).toInt(), c.positionAttendue - 1);
        if (c.positionAttendue == 0) {
            EXPECT_TRUE(rs.bof());
            EXPECT_TRUE(rs.eof());
        }
    }
}

// An open set does not see a row inserted behind it until relire runs the query again, and relire
// puts the set back on its first row.
TEST_F(JeuTest, RelireEtRouvrirAvecParametres)
{
    troisLignes();
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrirTable(QStringLiteral("salarie")));
    rs.dernier();
    inserer(QStringLiteral("4"), QStringLiteral("DRISS"));
    EXPECT_EQ(rs.nombre(), 3);
    ASSERT_TRUE(rs.relire());
    EXPECT_EQ(rs.nombre(), 4);
    EXPECT_EQ(rs.position(), 1);

    // The fields follow the order of the select list, and the base table is found from the FROM
    // clause. With N_SecSoc > "2" and names sorted descending, DRISS comes first.
    ASSERT_TRUE(rs.ouvrir(QStringLiteral("select nom, N_SecSoc from salarie where N_SecSoc > ? order by nom desc"),
                          {QStringLiteral("2")}));
    EXPECT_EQ(rs.nombre(), 2);
    EXPECT_EQ(rs.nomsChamps(), (QStringList{QStringLiteral("nom"), QStringLiteral("N_SecSoc")}));
    EXPECT_EQ(rs.texte(QStringLiteral("nom")), QStringLiteral("DRISS"));
    EXPECT_EQ(rs.tableBase(), QStringLiteral("salarie"));
    EXPECT_EQ(rs.source(), QStringLiteral("select nom, N_SecSoc from salarie where N_SecSoc > ? order by nom desc"));

    // Requery keeps the query and its values.
    inserer(QStringLiteral("5"), QStringLiteral("ZORO"));
    // relire reruns the same SQL with the value "2" kept, so ZORO, row 5, joins the set and sorts
    // first.
    ASSERT_TRUE(rs.relire());
    EXPECT_EQ(rs.nombre(), 3);
    EXPECT_EQ(rs.texte(QStringLiteral("nom")), QStringLiteral("ZORO"));

    // An alias on the table still lets the set update its rows.
    ASSERT_TRUE(rs.ouvrir(QStringLiteral("select s.nom from salarie s where s.N_SecSoc = ?"), {QStringLiteral("3")}));
    ASSERT_EQ(rs.nombre(), 1);
    ASSERT_TRUE(rs.definir(QStringLiteral("nom"), QStringLiteral("CHAREF")));
    ASSERT_TRUE(rs.mettreAJour()) << rs.derniereErreur().toStdString();
    EXPECT_EQ(brut(QStringLiteral("select nom from salarie where N_SecSoc = '3'")).toString(), QStringLiteral("CHAREF"));

    // A failing query says why and leaves the set as it was.
    EXPECT_FALSE(rs.ouvrir(QStringLiteral("select * from absente")));
    EXPECT_FALSE(rs.derniereErreur().isEmpty());
    EXPECT_TRUE(rs.estOuvert());
    EXPECT_EQ(rs.nombre(), 1);
    EXPECT_EQ(rs.texte(QStringLiteral("nom")), QStringLiteral("CHAREF"));
    EXPECT_EQ(rs.source(), QStringLiteral("select s.nom from salarie s where s.N_SecSoc = ?"));

    // A set that was not open stays closed.
    JeuEnregistrements ferme(&cn);
    EXPECT_FALSE(ferme.ouvrir(QStringLiteral("select * from absente")));
    EXPECT_FALSE(ferme.derniereErreur().isEmpty());
    EXPECT_FALSE(ferme.estOuvert());
    EXPECT_EQ(ferme.nombre(), 0);
}

// definir drops trailing blanks before checking the width and keeps leading ones. "ABCDEFGHIJ   "
// becomes ten characters and fits char(10), while eleven characters are refused with an error.
TEST_F(JeuTest, CharNSansBlancsFinauxEtRefuseTropLong)
{
    troisLignes();
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrirTable(QStringLiteral("salarie")));
    ASSERT_TRUE(rs.definir(QStringLiteral("nom"), QStringLiteral("  ALI     ")));
    ASSERT_TRUE(rs.mettreAJour());
    EXPECT_EQ(brut(QStringLiteral("select nom from salarie where N_SecSoc = '1'")).toString(), QStringLiteral("  ALI"));
    // Ten characters fit a char(10), with any trailing blanks.
    EXPECT_TRUE(rs.definir(QStringLiteral("nom"), QStringLiteral("ABCDEFGHIJ   ")));
    EXPECT_TRUE(rs.mettreAJour());
    EXPECT_EQ(brut(QStringLiteral("select nom from salarie where N_SecSoc = '1'")).toString(), QStringLiteral("ABCDEFGHIJ"));

    EXPECT_FALSE(rs.definir(QStringLiteral("nom"), QStringLiteral("ABCDEFGHIJK")));
    EXPECT_FALSE(rs.derniereErreur().isEmpty());
    // The refused value is never written, and cancelling leaves the held field equal to the stored
    // one.
    rs.annulerModification();
    EXPECT_EQ(brut(QStringLiteral("select nom from salarie where N_SecSoc = '1'")).toString(), QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(rs.texte(QStringLiteral("nom")), QStringLiteral("ABCDEFGHIJ"));
}

// A date may be given as a QDate or as dd/MM/yyyy text. An impossible day such as 31 February is
// refused, and an empty text stores Null.
TEST_F(JeuTest, DatesStockeesIsoEtLuesEnQDate)
{
    troisLignes();
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrirTable(QStringLiteral("salarie")));
    ASSERT_TRUE(rs.definir(QStringLiteral("date_nais"), QDate(1985, 3, 9)));
    ASSERT_TRUE(rs.mettreAJour());
    rs.suivant();
    ASSERT_TRUE(rs.definir(QStringLiteral("date_nais"), QStringLiteral("31/12/1999")));
    ASSERT_TRUE(rs.mettreAJour());
    rs.suivant();
    // Row 3 was inserted without a date, so after the refused value is cancelled and the empty
    // text is written it stays the only row whose date is Null.
    EXPECT_FALSE(rs.definir(QStringLiteral("date_nais"), QStringLiteral("31/02/1999")));
    rs.annulerModification();
    // An empty text clears a date.
    ASSERT_TRUE(rs.definir(QStringLiteral("date_nais"), QString()));
    ASSERT_TRUE(rs.mettreAJour());

    EXPECT_EQ(brut(QStringLiteral("select date_nais from salarie where N_SecSoc = '1'")).toString(), QStringLiteral("1985-03-09"));
    EXPECT_EQ(brut(QStringLiteral("select date_nais from salarie where N_SecSoc = '2'")).toString(), QStringLiteral("1999-12-31"));
    EXPECT_EQ(brut(QStringLiteral("select count(*) from salarie where date_nais is null")).toInt(), 1);

    // Dates must read back as QDate values both from the values the set already holds and after
    // relire reads the stored ISO text. Their text form is dd/MM/yyyy, and a Null date gives an
    // invalid QDate and an empty text.
    for (bool apresRelecture : {false, true}) {
        SCOPED_TRACE(apresRelecture ? "relu" : "tenu");
        if (apresRelecture) {
            ASSERT_TRUE(rs.relire());
        }
        ASSERT_TRUE(rs.allerA(1));
        EXPECT_EQ(rs.valeur(QStringLiteral("date_nais")).typeId(), QMetaType::QDate);
        EXPECT_EQ(rs.date(QStringLiteral("date_nais")), QDate(1985, 3, 9));
        EXPECT_EQ(rs.texte(QStringLiteral("date_nais")), QStringLiteral("09/03/1985"));
        ASSERT_TRUE(rs.allerA(3));
        EXPECT_TRUE(rs.estNul(QStringLiteral("date_nais")));
        EXPECT_FALSE(rs.date(QStringLiteral("date_nais")).isValid());
        EXPECT_EQ(rs.texte(QStringLiteral("date_nais")), QString());
    }
    // ISO dates sort and compare as dates in SQL.
    EXPECT_EQ(brut(QStringLiteral("select N_SecSoc from salarie where date_nais > ?"), {QStringLiteral("1990-01-01")}).toString(),
              QStringLiteral("2"));
}

// Ten rows take 0.1 in four forms, in turn: text with a dot, text with a comma, a double and a
// Monnaie. Ten tenths must add up to exactly 1, whether summed from held values, after relire, or
// by SQL.
TEST_F(JeuTest, MonnaieExacte)
{
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrirTable(QStringLiteral("salarie")));
    const QVariant valeurs[] = {QStringLiteral("0.1"), QStringLiteral("0,1"), 0.1, QVariant::fromValue(*Monnaie::lire(QStringLiteral("0.1")))};
    for (int i = 0; i < 10; ++i) {
        rs.ajouter();
        rs.definir(QStringLiteral("N_SecSoc"), QString::number(i));
        ASSERT_TRUE(rs.definir(QStringLiteral("salaire"), valeurs[i % 4])) << i << rs.derniereErreur().toStdString();
        ASSERT_TRUE(rs.mettreAJour()) << rs.derniereErreur().toStdString();
    }
    // A Null salary would add 1000 and make the total plainly wrong, so a value that failed to
    // store cannot pass unseen.
    auto sommer = [&] {
        Monnaie somme;
        for (rs.premier(); !rs.eof(); rs.suivant())
            somme += rs.monnaie(QStringLiteral("salaire")).value_or(Monnaie::depuisEntier(1000));
        return somme;
    };
    EXPECT_EQ(sommer(), Monnaie::depuisEntier(1));
    ASSERT_TRUE(rs.relire());
    EXPECT_EQ(sommer(), Monnaie::depuisEntier(1));
    EXPECT_EQ(Monnaie::depuisVariant(brut(QStringLiteral("select sum(salaire) from salarie"))), Monnaie::depuisEntier(1));

    rs.premier();
    ASSERT_TRUE(rs.definir(QStringLiteral("salaire"), QStringLiteral("1234567.8912")));
    ASSERT_TRUE(rs.mettreAJour());
    ASSERT_TRUE(rs.relire());
    // Money is kept to four decimal places: 1234567.8912 is 12345678912 ten-thousandths, and its
    // text shows all four decimals.
    EXPECT_EQ(rs.monnaie(QStringLiteral("salaire")), Monnaie::depuisDixMilliemes(12345678912));
    EXPECT_EQ(rs.texte(QStringLiteral("salaire")), QStringLiteral("1234567.8912"));
    EXPECT_FALSE(rs.definir(QStringLiteral("salaire"), QStringLiteral("douze")));
    rs.annulerModification();
    rs.suivant();
    // An empty QVariant stores Null, which monnaie reports as an empty optional.
    ASSERT_TRUE(rs.definir(QStringLiteral("salaire"), QVariant()));
    ASSERT_TRUE(rs.mettreAJour());
    EXPECT_FALSE(rs.monnaie(QStringLiteral("salaire")).has_value());
}

// Null and an empty text are two different values; only an empty value
// (QVariant()) stores Null, whatever text the caller holds.
TEST_F(JeuTest, NulDistinctDuTexteVide)
{
    // For text columns both an empty literal and a null QString store the empty text, on rows 1
    // and 2. Only the empty QVariant on row 3 stores Null; date_nais on row 2 was never set and
    // stays Null.
    troisLignes();
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrirTable(QStringLiteral("salarie")));
    ASSERT_TRUE(rs.definir(QStringLiteral("nom"), QStringLiteral("")));
    ASSERT_TRUE(rs.mettreAJour());
    rs.suivant();
    ASSERT_TRUE(rs.definir(QStringLiteral("nom"), QString()));
    ASSERT_TRUE(rs.definir(QStringLiteral("note"), QString()));
    ASSERT_TRUE(rs.mettreAJour());
    rs.suivant();
    ASSERT_TRUE(rs.definir(QStringLiteral("nom"), QVariant()));
    ASSERT_TRUE(rs.mettreAJour());

    EXPECT_EQ(brut(QStringLiteral("select count(*) from salarie where nom = ''")).toInt(), 2);
    EXPECT_EQ(brut(QStringLiteral("select count(*) from salarie where note = ''")).toInt(), 1);
    EXPECT_EQ(brut(QStringLiteral("select N_SecSoc from salarie where nom is null")).toString(), QStringLiteral("3"));

    for (bool apresRelecture : {false, true}) {
        SCOPED_TRACE(apresRelecture ? "relu" : "tenu");
        if (apresRelecture) {
            ASSERT_TRUE(rs.relire());
        }
        rs.allerA(1);
        EXPECT_FALSE(rs.estNul(QStringLiteral("nom")));
        rs.allerA(2);
        EXPECT_FALSE(rs.estNul(QStringLiteral("nom")));
        EXPECT_FALSE(rs.estNul(QStringLiteral("note")));
        EXPECT_TRUE(rs.estNul(QStringLiteral("date_nais")));
        rs.allerA(3);
        EXPECT_TRUE(rs.estNul(QStringLiteral("nom")));
        EXPECT_EQ(rs.texte(QStringLiteral("nom")), QString());
    }
}

// NOCASE collation lets = and like match regardless of case, and lets order by put "amine" between
// ALI and BACHIR.
TEST_F(JeuTest, ComparaisonsSansEgardALaCasse)
{
    troisLignes();
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrir(QStringLiteral("select * from salarie where nom = ?"), {QStringLiteral("bachir")}));
    EXPECT_EQ(rs.nombre(), 1);
    ASSERT_TRUE(rs.ouvrir(QStringLiteral("select * from salarie where nom like ?"), {QStringLiteral("c%")}));
    EXPECT_EQ(rs.nombre(), 1);
    inserer(QStringLiteral("4"), QStringLiteral("amine"));
    ASSERT_TRUE(rs.ouvrir(QStringLiteral("select nom from salarie order by nom")));
    ASSERT_EQ(rs.nombre(), 4);
    EXPECT_EQ(rs.texte(QStringLiteral("nom")), QStringLiteral("ALI"));
    rs.suivant();
    EXPECT_EQ(rs.texte(QStringLiteral("nom")), QStringLiteral("amine"));
}

// Joins in either syntax, distinct and group by give sets with no base table. Editing, deleting
// and adding must each fail without touching the database.
TEST_F(JeuTest, RequeteEnLectureSeuleRefuseLesChangements)
{
    troisLignes();
    ASSERT_TRUE(cn.executer(QStringLiteral("CREATE TABLE ligne (N_SecSoc char(12), montant Currency)")));
    ASSERT_TRUE(cn.executer(QStringLiteral("INSERT INTO ligne VALUES ('2', 100)")));
    const QString requetes[] = {
        QStringLiteral("select s.nom, l.montant from salarie s inner join ligne l on l.N_SecSoc = s.N_SecSoc"),
        QStringLiteral("select s.nom, l.montant from salarie s, ligne l where l.N_SecSoc = s.N_SecSoc"),
        QStringLiteral("select distinct nom from salarie where N_SecSoc = '2'"),
        QStringLiteral("select nom, count(*) from salarie where N_SecSoc = '2' group by nom"),
    };
    for (const QString& sql : requetes) {
        SCOPED_TRACE(sql.toStdString());
        JeuEnregistrements rs(&cn);
        ASSERT_TRUE(rs.ouvrir(sql)) << rs.derniereErreur().toStdString();
        ASSERT_EQ(rs.nombre(), 1);
        EXPECT_EQ(rs.texte(QStringLiteral("nom")), QStringLiteral("BACHIR"));
        EXPECT_TRUE(rs.tableBase().isEmpty());
        // The result of definir is not checked; the refusal is expected when the change is
        // written.
        rs.definir(QStringLiteral("nom"), QStringLiteral("PIRATE"));
        EXPECT_FALSE(rs.mettreAJour());
        EXPECT_FALSE(rs.derniereErreur().isEmpty());
        rs.annulerModification();
        EXPECT_FALSE(rs.supprimer());
        rs.ajouter();
        rs.definir(QStringLiteral("nom"), QStringLiteral("PIRATE"));
        EXPECT_FALSE(rs.mettreAJour());
        rs.annulerModification();
        EXPECT_EQ(brut(QStringLiteral("select count(*) from salarie where nom = 'PIRATE'")).toInt(), 0);
        EXPECT_EQ(brut(QStringLiteral("select count(*) from salarie")).toInt(), 3);
    }
}

// A duplicate primary key makes the write fail while the set stays in add mode with its values and
// the row count is unchanged. Correcting the code and calling mettreAJour again completes the same
// addition without another ajouter.
TEST_F(JeuTest, EchecDEcritureLaisseEnEdition)
{
    ASSERT_TRUE(cn.executer(QStringLiteral("CREATE TABLE banque (Code char(3) not null, Libelle char(20), PRIMARY KEY (Code))")));
    ASSERT_TRUE(cn.executer(QStringLiteral("INSERT INTO banque VALUES ('001', 'BNA')")));
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrirTable(QStringLiteral("banque")));
    rs.ajouter();
    rs.definir(QStringLiteral("Code"), QStringLiteral("001"));
    rs.definir(QStringLiteral("Libelle"), QStringLiteral("DOUBLON"));
    EXPECT_FALSE(rs.mettreAJour());
    EXPECT_TRUE(rs.enAjout());
    EXPECT_FALSE(rs.derniereErreur().isEmpty());
    EXPECT_EQ(rs.nombre(), 1);
    // Corrected, the same addition goes through.
    rs.definir(QStringLiteral("Code"), QStringLiteral("002"));
    EXPECT_TRUE(rs.mettreAJour()) << rs.derniereErreur().toStdString();
    EXPECT_EQ(rs.nombre(), 2);

    // A row deleted behind the set's back is reported, not silently lost.
    ASSERT_TRUE(cn.executer(QStringLiteral("DELETE FROM banque WHERE Code = '002'")));
    // The current row is the one just added, 002, which the connection has already deleted.
    rs.definir(QStringLiteral("Libelle"), QStringLiteral("PERDUE"));
    EXPECT_FALSE(rs.mettreAJour());
    EXPECT_TRUE(rs.enEdition());
    rs.annulerModification();
}

// Moving with a pending change writes that change first, so row 1 holds 12 in the database once
// the set reaches row 2.
TEST_F(JeuTest, DeplacementEcritLaLigneEnCours)
{
    troisLignes();
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrirTable(QStringLiteral("salarie")));
    rs.definir(QStringLiteral("nbj"), 12);
    rs.suivant();
    EXPECT_FALSE(rs.enEdition());
    EXPECT_EQ(brut(QStringLiteral("select nbj from salarie where N_SecSoc = '1'")).toInt(), 12);
    EXPECT_EQ(rs.position(), 2);
}

// The key identifies a row across sets and sort orders. A key that is not in the set leaves the
// current row unchanged, and a set with no row keys, such as an aggregate, reports -1.
TEST_F(JeuTest, CleDeLigneRetrouveLaLigneApresUnTri)
{
    troisLignes();
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrirTable(QStringLiteral("salarie")));
    ASSERT_TRUE(rs.allerA(2));
    const qint64 cle = rs.cleLigne();
    EXPECT_GE(cle, 0);
    ASSERT_TRUE(rs.ouvrir(QStringLiteral("select * from salarie order by nom desc")));
    ASSERT_TRUE(rs.allerACle(cle));
    EXPECT_EQ(rs.texte(QStringLiteral("nom")), QStringLiteral("BACHIR"));
    EXPECT_FALSE(rs.allerACle(cle + 100));
    EXPECT_EQ(rs.texte(QStringLiteral("nom")), QStringLiteral("BACHIR"));

    JeuEnregistrements lecture(&cn);
    ASSERT_TRUE(lecture.ouvrir(QStringLiteral("select count(*) as n from salarie")));
    EXPECT_EQ(lecture.cleLigne(), -1);
    EXPECT_FALSE(lecture.allerACle(cle));
}

// A row another writer changed is read again in place: the set stays on its
// row and says which row changed.
TEST_F(JeuTest, ActualiserUneLigneSansBouger)
{
    // Sorted descending the rows are CHERIF, BACHIR, ALI, so ALI sits at position 3. The set
    // returns to position 1 before the other writer changes ALI.
    troisLignes();
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrir(QStringLiteral("select nom, N_SecSoc from salarie order by nom desc")));
    rs.allerA(3);
    const qint64 ali = rs.cleLigne();
    rs.premier();
    ASSERT_TRUE(cn.executer(QStringLiteral("UPDATE salarie SET nom = 'AMINE', salaire = 5 WHERE N_SecSoc = '1'")));
    QSignalSpy modifiee(&rs, &JeuEnregistrements::ligneModifiee);
    // Only the row with that key is read again. The current row stays at 1, and ligneModifiee
    // gives index 2, counted from 0; valeurLigne takes that index and field 0, nom.
    EXPECT_TRUE(rs.actualiserLigne(ali));
    EXPECT_EQ(rs.position(), 1);
    ASSERT_EQ(modifiee.count(), 1);
    EXPECT_EQ(modifiee.at(0).at(0).toInt(), 2);
    EXPECT_EQ(rs.valeurLigne(2, 0).toString(), QStringLiteral("AMINE"));

    ASSERT_TRUE(cn.executer(QStringLiteral("DELETE FROM salarie WHERE N_SecSoc = '1'")));
    // Once the row is gone, and for key -1, refreshing fails and the values already held for the
    // row are kept.
    EXPECT_FALSE(rs.actualiserLigne(ali));
    EXPECT_FALSE(rs.actualiserLigne(-1));
    EXPECT_EQ(rs.valeurLigne(2, 0).toString(), QStringLiteral("AMINE"));
}

// --- Sets of many rows: keys read in runs, values a block at a time ------------------

namespace {
// A table of 10,000 rows, more than one run of keys and many blocks of
// values: row i (from 1) is "Ni", in group i % 7, its rowid i.
class GrandJeuTest : public JeuTest {
protected:
    // Rows are inserted with explicit rowids 1 to N inside one transaction. Row i gets nom "G"
    // followed by i % 7 and nbj i % 7, which the expected lists below rebuild.
    static constexpr int N = 10000;
    void SetUp() override
    {
        JeuTest::SetUp();
        ASSERT_TRUE(cn.commencerTransaction());
        for (int i = 1; i <= N; ++i)
            ASSERT_TRUE(cn.executer(QStringLiteral("INSERT INTO salarie (rowid, N_SecSoc, nom, nbj) VALUES (?, ?, ?, ?)"),
                                    {i, QStringLiteral("N%1").arg(i), QStringLiteral("G%1").arg(i % 7), i % 7}));
        ASSERT_TRUE(cn.validerTransaction());
    }
    // The number of each row of the set, in order, read through the grid's access.
    static QStringList numeros(const JeuEnregistrements& rs)
    {
        QStringList l;
        // valeurLigne reads by index counted from 0 and does not move the current row, so the loop
        // checks every row in set order.
        const int c = rs.indexChamp(QStringLiteral("N_SecSoc"));
        for (int i = 0; i < rs.nombre(); ++i)
            l << rs.valeurLigne(i, c).toString();
        return l;
    }
};
} // namespace

// The same checks run on the whole table and on a query that drops group 3. Row N is in group
// 10000 % 7 = 4, so it is the last row of both sets, with key N.
TEST_F(GrandJeuTest, PositionsEtValeursDUnGrandJeu)
{
    for (const bool table : {true, false}) {
        SCOPED_TRACE(table);
        JeuEnregistrements rs(&cn);
        ASSERT_TRUE(table ? rs.ouvrirTable(QStringLiteral("salarie"))
                          : rs.ouvrir(QStringLiteral("select N_SecSoc, nbj from salarie where nbj <> ?"), {3}));
        QStringList tous;
        for (int i = 1; i <= N; ++i)
            if (table || i % 7 != 3)
                tous << QStringLiteral("N%1").arg(i);
        const int attendu = int(tous.size());
        EXPECT_EQ(rs.nombre(), attendu);
        // Far positions first, then every row in order.
        ASSERT_TRUE(rs.allerA(attendu));
        EXPECT_EQ(rs.texte(QStringLiteral("N_SecSoc")), QStringLiteral("N%1").arg(N));
        EXPECT_EQ(rs.cleLigne(), N);
        ASSERT_TRUE(rs.allerA(5000));
        rs.suivant();
        EXPECT_EQ(rs.position(), 5001);
        EXPECT_EQ(numeros(rs), tous);
        rs.dernier();
        rs.suivant();
        EXPECT_TRUE(rs.eof());
        EXPECT_FALSE(rs.allerA(attendu + 1));
    }
}

// Rows with equal nbj must come out in table order. The expected list is built group by group from
// 6 down to 0, each group in increasing i.
TEST_F(GrandJeuTest, TriAvecEgalitesDansLOrdreDeLaTable)
{
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrir(QStringLiteral("select * from salarie order by nbj desc")));
    ASSERT_EQ(rs.nombre(), N);
    QStringList attendu;
    for (int g = 6; g >= 0; --g)
        for (int i = 1; i <= N; ++i)
            if (i % 7 == g)
                attendu << QStringLiteral("N%1").arg(i);
    EXPECT_EQ(numeros(rs), attendu);
}

TEST_F(GrandJeuTest, AjoutSuppressionEtCleAvantLaLectureDeToutesLesCles)
{
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrirTable(QStringLiteral("salarie")));
    // Only the first rows are read: a row added goes after all the others,
    // once, and the rows read later are those the table held at open.
    rs.ajouter();
    ASSERT_TRUE(rs.definir(QStringLiteral("N_SecSoc"), QStringLiteral("NOUVEAU")));
    // The count includes the new row even though most keys have not been read yet. Position N
    // still holds the table's own last row.
    ASSERT_TRUE(rs.mettreAJour());
    EXPECT_EQ(rs.nombre(), N + 1);
    EXPECT_EQ(rs.position(), N + 1);
    EXPECT_EQ(rs.texte(QStringLiteral("N_SecSoc")), QStringLiteral("NOUVEAU"));
    ASSERT_TRUE(rs.allerA(N));
    EXPECT_EQ(rs.texte(QStringLiteral("N_SecSoc")), QStringLiteral("N%1").arg(N));

    // A row deleted, then one added by another writer: neither changes the set.
    ASSERT_TRUE(rs.allerA(2));
    ASSERT_TRUE(rs.supprimer());
    // The row after the deleted one, N3, takes position 2.
    EXPECT_EQ(rs.texte(QStringLiteral("N_SecSoc")), QStringLiteral("N3"));
    ASSERT_TRUE(cn.executer(QStringLiteral("INSERT INTO salarie (N_SecSoc) VALUES ('AUTRE')")));
    QStringList attendu{QStringLiteral("N1")};
    for (int i = 3; i <= N; ++i)
        attendu << QStringLiteral("N%1").arg(i);
    attendu << QStringLiteral("NOUVEAU");
    EXPECT_EQ(numeros(rs), attendu);

    // A row found by its key far in the set, and read again there.
    JeuEnregistrements autre(&cn);
    ASSERT_TRUE(autre.ouvrirTable(QStringLiteral("salarie")));
    ASSERT_TRUE(cn.executer(QStringLiteral("UPDATE salarie SET nom = 'CHANGE' WHERE rowid = 9500")));
    EXPECT_TRUE(autre.actualiserLigne(9500));
    ASSERT_TRUE(autre.allerACle(9500));
    EXPECT_EQ(autre.position(), 9499);
    EXPECT_EQ(autre.texte(QStringLiteral("nom")), QStringLiteral("CHANGE"));
    EXPECT_FALSE(autre.allerACle(N + 5));
}

TEST_F(GrandJeuTest, LignesSupprimeesParUnAutre)
{
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrirTable(QStringLiteral("salarie")));
    ASSERT_TRUE(rs.allerA(200));
    // Row 150's key is read, its values not yet: it reads as Null. Rows
    // 8001 to 8010, whose keys are not read yet, leave the last ten
    // positions standing for no row; the count does not change.
    ASSERT_TRUE(cn.executer(QStringLiteral("DELETE FROM salarie WHERE rowid = 150 OR rowid BETWEEN 8001 AND 8010")));
    ASSERT_TRUE(rs.allerA(150));
    EXPECT_TRUE(rs.estNul(QStringLiteral("N_SecSoc")));
    EXPECT_EQ(rs.nombre(), N);
    ASSERT_TRUE(rs.allerA(8001));
    // Keys read after the deletion skip the missing rows, so position 8001 holds rowid 8011 and
    // position 9990 holds rowid 10000.
    EXPECT_EQ(rs.texte(QStringLiteral("N_SecSoc")), QStringLiteral("N8011"));
    ASSERT_TRUE(rs.allerA(N));
    EXPECT_TRUE(rs.estNul(QStringLiteral("N_SecSoc")));
    EXPECT_EQ(rs.cleLigne(), -1);
}

TEST_F(GrandJeuTest, CompteDUneTableAttenduJusquALaDemande)
{
    JeuEnregistrements rs(&cn);
    // ouvrirTable does not count the rows up front, yet the first 31 rows are already reachable.
    ASSERT_TRUE(rs.ouvrirTable(QStringLiteral("salarie")));
    // The first rows are reached without the count.
    EXPECT_FALSE(rs.bof());
    EXPECT_FALSE(rs.eof());
    ASSERT_TRUE(rs.allerA(30));
    rs.suivant();
    EXPECT_EQ(rs.position(), 31);
    // Another writer deletes row 10, read at open, and rows 100 to 109, whose
    // keys are not read yet, then adds a row: when the count is taken, the
    // set holds the rows it read and the rows the table held at open that
    // are still there.
    ASSERT_TRUE(cn.executer(QStringLiteral("DELETE FROM salarie WHERE rowid = 10 OR rowid BETWEEN 100 AND 109")));
    ASSERT_TRUE(cn.executer(QStringLiteral("INSERT INTO salarie (N_SecSoc) VALUES ('AUTRE')")));
    // Row 10 stays because it was read before the deletion, and its value N10 is still shown. Rows
    // 100 to 109 are dropped, and AUTRE, inserted after open, never joins, which gives N - 10
    // rows.
    EXPECT_EQ(rs.nombre(), N - 10);
    QStringList attendu;
    for (int i = 1; i <= N; ++i)
        if (i < 100 || i > 109)
            attendu << QStringLiteral("N%1").arg(i);
    EXPECT_EQ(numeros(rs), attendu);
    // The last row is still the table's original row N, and one more step reaches eof.
    rs.dernier();
    EXPECT_EQ(rs.cleLigne(), N);
    rs.suivant();
    EXPECT_TRUE(rs.eof());
}

// Only groups 1 and 2 match. 9997 % 7 is 1, so key N - 3 is in the set, and the row found by its
// key can still be changed.
TEST_F(GrandJeuTest, ConditionLueParUnIndexDansLOrdreDeLaTable)
{
    // The index gives the rows grouped by name; the set keeps table order.
    ASSERT_TRUE(cn.executer(QStringLiteral("CREATE INDEX ix_nom ON salarie(nom)")));
    JeuEnregistrements rs(&cn);
    ASSERT_TRUE(rs.ouvrir(QStringLiteral("select * from salarie where nom >= ? and nom < ?"),
                          {QStringLiteral("G1"), QStringLiteral("G3")}));
    QStringList attendu;
    for (int i = 1; i <= N; ++i)
        if (i % 7 == 1 || i % 7 == 2)
            attendu << QStringLiteral("N%1").arg(i);
    EXPECT_EQ(rs.nombre(), attendu.size());
    EXPECT_EQ(numeros(rs), attendu);
    ASSERT_TRUE(rs.allerACle(N - 3));
    EXPECT_EQ(rs.texte(QStringLiteral("N_SecSoc")), QStringLiteral("N%1").arg(N - 3));
    // Still a set that can be changed.
    ASSERT_TRUE(rs.definir(QStringLiteral("nom"), QStringLiteral("G9")));
    ASSERT_TRUE(rs.mettreAJour());
    EXPECT_EQ(cn.valeur(QStringLiteral("SELECT nom FROM salarie WHERE rowid = ?"), {N - 3}).toString(), QStringLiteral("G9"));
}
