// The fixed columns of the imported files: a field trimmed at both ends, the
// part of it that a short line holds, and a record read through its table of
// columns with their treatments and defaults.
#include <gtest/gtest.h>

#include "platform/ChampFixe.h"

namespace {

TEST(ChampFixe, ChampLuASesColonnes)
{
    struct Cas {
        const char* ligne;
        int debut, largeur;
        const char* champ;
    };
    const Cas cas[] = {
        {"007CCP       Algérie Poste", 1, 3, "007"},
        {"007CCP       Algérie Poste", 4, 10, "CCP"},
        {"007CCP       Algérie Poste", 14, 50, "Algérie Poste"},
        {"007", 14, 50, ""},
        {"007CC", 4, 10, "CC"},
        {"  x  \t", 1, 6, "x"},
        {"abc", 0, 2, ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(lireChampFixe(QString::fromUtf8(c.ligne), c.debut, c.largeur), QString::fromUtf8(c.champ))
            << c.ligne << " " << c.debut;
}

struct Fiche {
    QString code, nom, sexe;
};
QString enMajuscules(const QString& texte) { return texte.toUpper(); }
const QString Masculin = QStringLiteral("M");
const ColonneFichier<Fiche> colonnes[] = {
    {{QStringLiteral("code"), 1, 3}, &Fiche::code},
    {{QStringLiteral("nom"), 4, 10}, &Fiche::nom, enMajuscules},
    {{QStringLiteral("sexe"), 14, 1}, &Fiche::sexe, enMajuscules, &Masculin},
};

TEST(ChampFixe, ColonnesDUneFiche)
{
    const Fiche f = lireColonnes(QStringLiteral("007benali    f"), colonnes);
    EXPECT_EQ(f.code, QStringLiteral("007"));
    EXPECT_EQ(f.nom, QStringLiteral("BENALI"));
    EXPECT_EQ(f.sexe, QStringLiteral("F"));
    // A line that ends before a field gives it its default.
    const Fiche courte = lireColonnes(QStringLiteral("008"), colonnes);
    EXPECT_EQ(courte.nom, QString());
    EXPECT_EQ(courte.sexe, Masculin);
}

} // namespace
