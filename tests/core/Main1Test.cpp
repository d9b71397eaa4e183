// The shared procedures of Main1: keys, accounts, text checks, padding,
// telephone and e-mail checks and period bounds, each fed by a table of cases.
#include <gtest/gtest.h>

#include <QString>

#include "core/Main1.h"
#include "platform/BoiteMessage.h"

// Failures show texts as texts, with their blanks between quotes.
static void PrintTo(const QString& texte, std::ostream* os)
{
    *os << '"' << texte.toStdString() << '"';
}

namespace {

QString q(const char* texte) { return QString::fromUtf8(texte); }

// --- CalculCle ----------------------------------------------------------------

TEST(CalculCle, CleDesNumeros)
{
    struct Cas { const char* numero; const char* cle; };
    const Cas cas[] = {
        {"1234567890", "29"},
        {"0000000000", "99"},
        {"12345678", "47"},          // employer number: 8 digits
        {"123", "89"},               // any length counts
        {"0123456789", "34"},        // a leading zero is a digit like any other
        {"7868387380", "10"},        // sum 89: the smallest key without a "0" in front
        {"9574890682", "09"},        // sum 90
        {"9788543894", "00"},        // sum 99
        {"0000000009", "90"},        // the last digit weighs once
        {"9000000000", "81"},        // the first digit weighs twice
        {"", "99"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(CalculCle(q(c.numero)), q(c.cle));
    }
}

// A sum above 99 gives a negative key, with a "0" in front, that no typed
// two-digit key can equal.
TEST(CalculCle, SommeAuDelaDe99DonneUneCleNegative)
{
    struct Cas { const char* numero; const char* cle; };
    const Cas cas[] = {
        {"6292858786", "0-1"},       // sum 100
        {"9999999999", "0-36"},      // the largest sum of ten digits
        {"99999999", "0-9"},         // the largest sum of eight digits
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.numero);
        const QString cle = CalculCle(q(c.numero));
        EXPECT_EQ(cle, q(c.cle));
        EXPECT_NE(cle.size(), 2);
    }
}

// Anything but a digit gives no key at all, never one a typed key could equal.
TEST(CalculCle, CaractereAutreQuUnChiffreDonneUnTexteVide)
{
    const char* cas[] = {
        "12345_7890", "__________", "1234567 90", " 1234567890", "123456789A",
        "-123456789", "12,5", "+1", "1234567890 ",
    };
    for (const char* numero : cas) {
        SCOPED_TRACE(numero);
        EXPECT_EQ(CalculCle(q(numero)), QString());
    }
    // Digits of another script are not digits of an SS number.
    EXPECT_EQ(CalculCle(QString::fromUtf8("١٢٣")), QString());
}

// CleConcorde tells what comparing with CalculCle's text tells, for every
// kind of key: two digits, one with a "0" in front, negative, none at all.
TEST(CalculCle, CleConcordeCommeLaComparaisonDesTextes)
{
    const char* numeros[] = {"1234567890", "9574890682", "9788543894", "6292858786", "9999999999", "", "12345_7890",
                             "0000000009"};
    const char* cles[] = {"29", "09", "9", "00", "0", "0-1", "0-36", "", "90", " 9", "9 ", "٠٩", "-1", "299", "2a"};
    for (const char* numero : numeros)
        for (const char* cle : cles)
            EXPECT_EQ(CleConcorde(q(numero), QString::fromUtf8(cle)), CalculCle(q(numero)) == QString::fromUtf8(cle))
                << numero << " / " << cle;
}

// --- Modulo97 -----------------------------------------------------------------

TEST(Modulo97, Restes)
{
    struct Cas { const char* texte; const char* reste; };
    const Cas cas[] = {
        {"12345678901234567", "6"},
        {"12345678901234567999", "6"},   // characters after the 17th are ignored
        {"12345678901234561", "0"},
        {"00000000000000000", "0"},
        {"99999999999999999", "37"},
        {"1234", "70"},                  // a short text gives its own remainder
        {"96", "96"},
        {"97", "0"},
        {"00000097", "0"},               // leading zeros read as a number
        {"1234567812", "21"},            // the second piece stops short
        {"123456789012", "18"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(Modulo97(q(c.texte)), q(c.reste));
    }
}

// Every piece that is not a whole number gives "-1", whichever piece it is.
TEST(Modulo97, TexteIlliblePourMoinsUn)
{
    const char* cas[] = {
        "",
        "1234567_",              // first piece
        "_________________",
        "12345678_01234567",     // second piece
        "12345678901234_67",     // third piece
        " 1234",
        "-1234",
        "+1234",
        "1234 678901234567",
        "12345678901234 67",
        "1234567A901234567",
    };
    for (const char* texte : cas) {
        SCOPED_TRACE(texte);
        EXPECT_EQ(Modulo97(q(texte)), QStringLiteral("-1"));
    }
}

// --- CleCcp -------------------------------------------------------------------

TEST(CleCcp, ClesEtTexteDeLAppelant)
{
    struct Cas { const char* compte; const char* cle; const char* apres; };
    const Cas cas[] = {
        {"1", " 4", "00000001"},
        {"12 34", "50", "00001234"},
        {"123456", "19", "00123456"},
        {"1234567", "68", "01234567"},   // seven characters: one zero in front
        {"12345678", "28", "12345678"},
        {"1234567890", "28", "1234567890"},  // only the first eight count
        {"99999999", "40", "99999999"},  // the largest sum, 540
        {"00000011", " 9", "00000011"},  // sum 9: a blank in front
        {"20", "10", "00000020"},        // sum 10
        {"80000003", "00", "80000003"},  // sum 100
        {"90000010", "04", "90000010"},  // sum 104
        {"0", " 0", "00000000"},
        {" 1 2 3 ", "28", "00000123"},
        {"", "", ""},
        {"   ", "", ""},                 // only blanks: empty once they are gone
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.compte);
        QString compte = q(c.compte);
        EXPECT_EQ(CleCcp(compte), q(c.cle));
        EXPECT_EQ(compte, q(c.apres));
    }
}

// Anything but digits (once the blanks are gone) has no key, and the caller's
// text is not padded with zeros.
TEST(CleCcp, CaractereAutreQuUnChiffreDonneUnTexteVide)
{
    struct Cas { const char* compte; const char* apres; };
    const Cas cas[] = {
        {"12a", "12a"},
        {"123_", "123_"},
        {"12 3-4", "123-4"},
        {"12345678x", "12345678x"},      // even after the eighth character
        {"1.5", "1.5"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.compte);
        QString compte = q(c.compte);
        EXPECT_EQ(CleCcp(compte), QString());
        EXPECT_EQ(compte, q(c.apres));
    }
}

// --- CompteCcpValide ----------------------------------------------------------

TEST(CompteCcpValide, VerdictsEtTexteDeLAppelant)
{
    struct Cas { const char* compte; bool valide; const char* apres; };
    const Cas cas[] = {
        {"12345619", true, "12345619"},
        {"0012345619", true, "12345619"},        // leading zeros go, for the caller too
        {"  12345619  ", true, "  12345619  "},  // no leading zero: the text stays
        {" 0012345619 ", true, "12345619"},
        {"12345618", false, "12345618"},         // wrong key
        {"12328", true, "12328"},                // five characters: the shortest
        {"1213", false, "1213"},                 // four characters
        {"0001213", false, "1213"},              // four once the zeros are gone
        {"1234567890123456728", true, "1234567890123456728"},   // nineteen
        {"10006", false, "10006"},               // key " 6" of "100": never valid
        {"0000000000", false, "0000000000"},
        {"", false, ""},
        {"     ", false, "     "},
        {"00A1234519", false, "00A1234519"},     // not a digit after the zeros
        {"1234 5619", false, "1234 5619"},
        {"123456_9", false, "123456_9"},
        {"12345619x", false, "12345619x"},
        // Twenty characters: only a postal RIP, and its zeros stay.
        {"00712345678901234561", true, "00712345678901234561"},
        {"00712345678901234562", false, "00712345678901234562"},
        {"00112345678901234561", false, "00112345678901234561"},
        {"007123456789012345_1", false, "007123456789012345_1"},
        {"007123456789012345610", false, "007123456789012345610"},   // twenty-one
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.compte);
        QString compte = q(c.compte);
        EXPECT_EQ(CompteCcpValide(compte), c.valide);
        EXPECT_EQ(compte, q(c.apres));
    }
}

// --- CompteBancaireValide -------------------------------------------------------

TEST(CompteBancaireValide, Verdicts)
{
    struct Cas { const char* compte; bool valide; };
    const Cas cas[] = {
        {"00112345678901234561", true},
        {"00012345678901234561", true},      // bank code 000, number not 0
        {"00112345678901234562", false},     // not divisible by 97
        {"00712345678901234561", false},     // a postal RIP is not a bank account
        {"00000000000000000000", false},     // "no account", though divisible
        {"0011234567890123456", false},      // nineteen
        {"001123456789012345610", false},    // twenty-one
        {"", false},
        {"001123456789_1234561", false},
        {"____________________", false},
        {"abc12345678901234561", false},     // leading number 0
        {"00112345678901234561 ", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.compte);
        EXPECT_EQ(CompteBancaireValide(q(c.compte)), c.valide);
    }
}

// A 20-digit text is a postal RIP or a bank account, never both.
TEST(CompteBancaireValide, JamaisValideCommeLesDeux)
{
    const char* cas[] = {
        "00112345678901234561", "00712345678901234561", "00000000000000000000",
        "00712345678901234562", "00012345678901234561", "00700000000000000000",
    };
    for (const char* texte : cas) {
        SCOPED_TRACE(texte);
        QString copie = q(texte);
        EXPECT_FALSE(CompteCcpValide(copie) && CompteBancaireValide(q(texte)));
    }
}

// --- Text checks ----------------------------------------------------------------

TEST(VerifChiffres, Caracteres)
{
    struct Cas { const char* texte; bool attendu; };
    const Cas cas[] = {
        {"12 345,50", true}, {"12.5", true}, {"", true}, {"0123456789. ,", true},
        {"12a", false}, {"-5", false}, {"+5", false}, {"12_4", false}, {"1\t2", false},
        {"١٢", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(VerifChiffres(q(c.texte)), c.attendu);
    }
}

TEST(VerifAlphabetique, Caracteres)
{
    struct Cas { const char* texte; bool attendu; };
    const Cas cas[] = {
        {"ABC DEF", true}, {"ABC-DEF", true}, {"L'ABC", true}, {"", true},
        {"ÉLÈVE ÇA", true}, {"A_B", true}, {"   ", true},
        {"X2", false}, {"A.B", false}, {"A,B", false}, {"0", false}, {"ABC9", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(VerifAlphabetique(q(c.texte)), c.attendu);
    }
}

// --- Padding ----------------------------------------------------------------------

TEST(CompleterBlancs, DeCinqANeufCaracteres)
{
    struct Cas { const char* texte; const char* attendu; };
    const Cas cas[] = {
        {"12345", "12345     "},
        {"123456789", "123456789 "},
        {"1234", "1234"},
        {"", ""},
        {"1234567890", "1234567890"},
        {"12345678901", "12345678901"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        QString texte = q(c.texte);
        EXPECT_EQ(CompleterBlancs(texte), q(c.attendu));
        EXPECT_EQ(texte, q(c.attendu));   // the caller's text gets the same
    }
}

TEST(CompleterZeros, JusquALaLargeur)
{
    struct Cas { const char* texte; int largeur; const char* attendu; };
    const Cas cas[] = {
        {"123", 10, "0000000123"},
        {"12345678901", 10, "12345678901"},
        {"1234567890", 10, "1234567890"},
        {"", 3, "000"},
        {"12", 0, "12"},
        {"12", -4, "12"},
        {"", 0, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.texte) + "/" + std::to_string(c.largeur));
        const QString texte = q(c.texte);
        EXPECT_EQ(CompleterZeros(texte, c.largeur), q(c.attendu));
    }
}

TEST(CompleterZeros3, UnADeuxCaracteres)
{
    struct Cas { const char* texte; const char* attendu; };
    const Cas cas[] = {
        {"4", "004"}, {"12", "012"}, {"123", "123"}, {"", ""}, {"1234", ""}, {"00123", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(CompleterZeros3(q(c.texte)), q(c.attendu));
    }
}

TEST(CompleterSoulignes, DeHuitADixSeptCaracteres)
{
    struct Cas { const char* texte; const char* attendu; };
    const Cas cas[] = {
        {"12345678", "12345678__________"},
        {"12345678901234567", "12345678901234567_"},
        {"1234567", ""},
        {"", ""},
        {"123456789012345678", ""},
        {"1234567890123456789", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(CompleterSoulignes(q(c.texte)), q(c.attendu));
    }
}

TEST(CompleterZeros15, JusquAQuinzeCaracteres)
{
    struct Cas { const char* texte; const char* attendu; };
    const Cas cas[] = {
        {"", "000000000000000"},
        {"123", "000000000000123"},
        {"12345678901234", "012345678901234"},
        {"123456789012345", ""},
        {"1234567890123456", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(CompleterZeros15(q(c.texte)), q(c.attendu));
    }
}

// --- Telephone and e-mail -----------------------------------------------------------

const char* const MsgSouligne =
    "Vous devez compléter le numéro de télephone SVP, ne laissez pas de caractère '_'   !";
const char* const MsgPremier = "le pemier chiffre doit impérativement commencer par zéro !";
const char* const MsgFixe = "le deuxième chiffre doit impérativement etre égal à zéro pour les lignes fixe ";
const char* const MsgMobile = "le deuxième chiffre ne doit pas etre égal à zéro pour les lignes mobile ";
const char* const MsgArobase = "EMail incorrecte, manque du caractère '@' !!";
const char* const MsgPoint = "Adresse Mail incorrecte , manque du caractère '.' !!";

// A check that answers False shows exactly one box, exclamation with OK,
// under the application's title; one that answers True shows none.
void verifierBoite(const ScriptBoites& boites, bool resultat, const char* message)
{
    if (resultat) {
        EXPECT_TRUE(boites.boites().isEmpty());
        return;
    }
    ASSERT_EQ(boites.boites().size(), 1);
    const BoiteMontree b = boites.derniere();
    EXPECT_EQ(b.texte, q(message));
    EXPECT_EQ(b.boutons(), int(BoutonOK));
    EXPECT_EQ(b.icone(), int(IconeExclamation));
    EXPECT_EQ(b.titre, TitreApplication);
}

TEST(VerifTelephone, VerdictsEtMessages)
{
    struct Cas { const char* telephone; bool attendu; const char* message; };
    const Cas cas[] = {
        {"0500000000", true, nullptr},
        {"0020000000", true, nullptr},
        {"0040000000", true, nullptr},
        {"0900000000", true, nullptr},
        {"05000", true, nullptr},            // no length test
        {"0500", true, nullptr},
        {"0020", true, nullptr},
        {"050000000X", true, nullptr},       // after the third, nothing is read
        {"0060000000", false, MsgMobile},
        {"0050000000", false, MsgMobile},
        {"0090000000", false, MsgMobile},
        {"0100000000", false, MsgFixe},
        {"0200000000", false, MsgFixe},
        {"0400000000", false, MsgFixe},
        {"5000000000", false, MsgPremier},
        {"", false, MsgPremier},
        {" 0500000000", false, MsgPremier},
        {"050_______", false, MsgSouligne},
        {"_500000000", false, MsgSouligne},  // the "_" test comes first
        // Second or third character missing or not a digit.
        {"0", false, MsgFixe},
        {"05", false, MsgFixe},
        {"00", false, MsgFixe},
        {"0A00000000", false, MsgFixe},
        {"0 00000000", false, MsgFixe},
        {"05A0000000", false, MsgFixe},
        {"00-0000000", false, MsgFixe},
        {"A5", false, MsgPremier},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.telephone);
        ScriptBoites boites;
        const QString telephone = q(c.telephone);
        EXPECT_EQ(VerifTelephone(telephone), c.attendu);
        verifierBoite(boites, c.attendu, c.message);
    }
}

TEST(TelephoneValide, Verdicts)
{
    struct Cas { const char* telephone; bool attendu; };
    const Cas cas[] = {
        {"0500000000", true}, {"0020000000", true}, {"0700000000", true},
        {"050000000X", true},                // after the third, nothing is read
        {"05000", false}, {"05000000000", false}, {"", false},
        {"0050000000", false}, {"0090000000", false},
        {"0300000000", false}, {"0100000000", false},
        {"5000000000", false},
        {"0A00000000", false}, {"05A0000000", false}, {"0_00000000", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.telephone);
        ScriptBoites boites;
        EXPECT_EQ(TelephoneValide(q(c.telephone)), c.attendu);
        EXPECT_TRUE(boites.boites().isEmpty());
    }
}

TEST(VerifEmail, VerdictsEtMessages)
{
    struct Cas { const char* email; bool attendu; const char* message; };
    const Cas cas[] = {
        {"nom@domaine.dz", true, nullptr},
        {"nom@domaine.com", true, nullptr},
        {"@.", true, nullptr},
        {"a.b@cdef", false, MsgPoint},        // a "." but not among the last four
        {"nom@domaine.info", false, MsgPoint},
        {"nom.domaine.dz", false, MsgArobase},
        {"nomdomaine", false, MsgArobase},   // the "@" test comes first
        {"nom@domaine", false, MsgPoint},
        {"", false, MsgPoint},
        {"a@@b c.fr", true, nullptr},        // nothing else is examined
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.email);
        ScriptBoites boites;
        EXPECT_EQ(VerifEmail(q(c.email)), c.attendu);
        verifierBoite(boites, c.attendu, c.message);
        EXPECT_EQ(EmailValide(q(c.email)), c.attendu);   // the same verdict, silently
    }
}

TEST(EmailValide, SansMessage)
{
    ScriptBoites boites;
    EXPECT_FALSE(EmailValide(QString()));
    EXPECT_FALSE(EmailValide(q("x.y")));
    EXPECT_TRUE(EmailValide(q("x@y.z")));
    EXPECT_TRUE(boites.boites().isEmpty());
}

// --- Period bounds -------------------------------------------------------------------

class BornesPeriodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DebutPeriode.clear();
        FinPeriode.clear();
    }
    void TearDown() override
    {
        DebutPeriode.clear();
        FinPeriode.clear();
    }
};

TEST_F(BornesPeriodeTest, MoisEtTrimestres)
{
    struct Cas { const char* code; const char* debut; const char* fin; };
    const Cas cas[] = {
        {"202001", "01/01/2020", "31/01/2020"},
        {"202003", "01/03/2020", "31/03/2020"},
        {"202004", "01/04/2020", "30/04/2020"},
        {"202005", "01/05/2020", "31/05/2020"},
        {"202006", "01/06/2020", "30/06/2020"},
        {"202007", "01/07/2020", "31/07/2020"},
        {"202008", "01/08/2020", "31/08/2020"},
        {"202009", "01/09/2020", "30/09/2020"},
        {"202010", "01/10/2020", "31/10/2020"},
        {"202011", "01/11/2020", "30/11/2020"},
        {"202012", "01/12/2020", "31/12/2020"},
        {"2020T1", "01/01/2020", "31/03/2020"},
        {"2020T2", "01/04/2020", "30/06/2020"},
        {"2020T3", "01/07/2020", "30/09/2020"},
        {"2020T4", "01/10/2020", "31/12/2020"},
        // February ends on the 29th in a Gregorian leap year only.
        {"202002", "01/02/2020", "29/02/2020"},
        {"202102", "01/02/2021", "28/02/2021"},
        {"200002", "01/02/2000", "29/02/2000"},
        {"190002", "01/02/1900", "28/02/1900"},
        {"210002", "01/02/2100", "28/02/2100"},
        {"ABCD02", "01/02/ABCD", "28/02/ABCD"},   // the year is not tested
        {"2020-02", "01/02/2020", "29/02/2020"},  // only both ends are read
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        BornesPeriode(q(c.code));
        EXPECT_EQ(DebutPeriode, q(c.debut));
        EXPECT_EQ(FinPeriode, q(c.fin));
    }
}

// A code that names no period leaves no bounds behind, neither those of the
// period given before nor any other.
TEST_F(BornesPeriodeTest, CodeInconnuVideLesBornes)
{
    const char* cas[] = {"202013", "202000", "2020T5", "2020t1", "2020T0", "", "2", "T"};
    for (const char* code : cas) {
        SCOPED_TRACE(code);
        BornesPeriode(q("202005"));
        ASSERT_EQ(DebutPeriode, q("01/05/2020"));
        BornesPeriode(q(code));
        EXPECT_EQ(DebutPeriode, QString());
        EXPECT_EQ(FinPeriode, QString());
    }
}

TEST_F(BornesPeriodeTest, CodeInconnuAuPremierAppel)
{
    BornesPeriode(q("2020T5"));
    EXPECT_TRUE(DebutPeriode.isEmpty());
    EXPECT_TRUE(FinPeriode.isEmpty());
}

} // namespace
