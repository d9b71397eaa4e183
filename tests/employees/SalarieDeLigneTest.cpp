#include <gtest/gtest.h>

#include "employees/SalarieDeLigne.h"

namespace {

// The key check of an add-line dialog: the key must be CalculCle of the
// number; ten zeros pass only as the picker gives them.
TEST(SalarieDeLigne, ControleDeLaCle)
{
    struct Cas {
        const char* numero;
        const char* cle;
        bool deLaListe;
        VerdictCleSalarie verdict;
    };
    const Cas cas[] = {
        {"8512345678", "26", false, VerdictCleSalarie::Correcte},
        {"8512345678", "26", true, VerdictCleSalarie::Correcte},
        {"8512345678", "27", false, VerdictCleSalarie::Incorrecte},
        {"8512345678", "__", false, VerdictCleSalarie::Incorrecte},
        {"85123 5678", "26", false, VerdictCleSalarie::Incorrecte},   // a place left blank: no key
        {"          ", "99", false, VerdictCleSalarie::Incorrecte},
        {"0000000000", "99", false, VerdictCleSalarie::ABlanc},
        {"0000000000", "00", false, VerdictCleSalarie::ABlanc},
        {"0000000000", "00", true, VerdictCleSalarie::Correcte},
        {"0000000000", "__", true, VerdictCleSalarie::Correcte},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(controlerCleSalarie(QString::fromLatin1(c.numero), QString::fromLatin1(c.cle), c.deLaListe), c.verdict)
            << c.numero << " " << c.cle << " " << c.deLaListe;
    EXPECT_EQ(messageCleSalarie(VerdictCleSalarie::Incorrecte), "Le numéro de sécurité sociale est incorrecte ");
    EXPECT_EQ(messageCleSalarie(VerdictCleSalarie::ABlanc),
              "Le numéro de sécurité sociale est à blanc, sélectionnez le salarié à partir de la commande INSERER ");
    EXPECT_EQ(messageCleSalarie(VerdictCleSalarie::Correcte), "");
}

// The number and key fields as a pick fills them.
TEST(SalarieDeLigne, SalarieDuChoix)
{
    const SalarieChoisi avecNumero = salarieDuChoix("851234567826", 1);
    EXPECT_EQ(avecNumero.numero, "8512345678");
    EXPECT_EQ(avecNumero.cle, "26");
    EXPECT_EQ(avecNumero.numSalarie, "851234567826");
    const SalarieChoisi sansNumero = salarieDuChoix("000000000000", 3);
    EXPECT_EQ(sansNumero.numero, "0000000000");
    EXPECT_EQ(sansNumero.cle, "00");
    EXPECT_EQ(sansNumero.cptZ, 3);
    // A short stored number is completed with blanks, as the field shows it.
    EXPECT_EQ(salarieDuChoix("8512326 ", 1).numero, "85123     ");
}

} // namespace
