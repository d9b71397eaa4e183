/*
 * Tests `verifierFichierDac`, which checks a nominative DAC text file: a fixed first line, a
 * header of six fields, then one line per employee. The fixture writes these lines to a file whose
 * name by default matches the header, runs the check, and compares the result. That result holds
 * the message boxes shown in order, the window labels by name, the rejected findings (`rejets`),
 * the tolerated ones (`sansIncidence`), and whether a verdict was given and the tabs enabled. Line
 * cases start from the helper's default employee and header and change fields through maps from a
 * 1-based field index to the new text. Several tests switch the regional locale to French to show
 * that decimal commas and points give the same checks.
 */
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

#include "core/Main1.h"
#include "platform/FichierTexte.h"
#include "platform/ParametresRegionaux.h"
#include "validation/VerificationFichier.h"
#include "AideVerification.h"
#include "FichiersDac.h"

namespace {
using namespace FichiersDac;

// Title of the boxes raised while the file is being chosen; `TitreLecture` is the title once
// reading has begun, and the refusal cases check which one each fault uses.
const QString TitreChoix = QStringLiteral("Dac INFO");
const QString TitreLecture = QStringLiteral("DAC INFO");
// Box text that returns the file. `VerificationLignesDac::executer` checks its presence against
// each case's `renvoye` flag.
const QString Verdict = QStringLiteral("Votre DAC Contient des Erreurs !!!\rElle sera retournée par la TREVAQUIN !!!\r"
                                       "Veuillez Corriger votre Fichier avant envoi, S.V.P!!!");
// Information box shown when some national lines lack accounts but their share stays within the
// limit; `TauxDeComptesALaLimite` pins that limit at one line in ten.
const QString Acceptation = QStringLiteral(
    "Votre DAC sera acceptée même avec quelques lignes sans numéros de compte  CCP ou bancaire et numéeo SS, mais de "
    "préférence nous vous demandons de bien vouloir les renseignées !");
// Pattern handed to `FormatNombre` for amount totals and differences; expected strings are built
// with the same call, so the tests do not hard-code its output.
const QString FormatTotal = QStringLiteral("## ### ### ### ###.00");

// Fixture that builds a DAC file from a header and employee lines and checks it; the line tests
// derive from it.
class VerificationDacTest : public TestVerificationFichier {
protected:
    // Writes the expected first line, the header and the employee lines. When no name is given,
    // the name comes from `nomExporte` of the same header, so the employer and period in the name
    // always agree with the header and the name rule stays silent.
    QString fichier(const QList<QStringList>& employes, const QStringList& champsEntete = entete(), QString nom = QString())
    {
        return ecrire(lignesFichier(QStringLiteral("DAC NOMINATIVE TREVAQUIN VER 1.0"), champsEntete, employes),
                      nom.isEmpty() ? nomExporte(champsEntete) : nom);
    }
    // Runs the check on a freshly written file with a fixed date, so results do not depend on the
    // day the tests run.
    ResultatVerification verifier(const QList<QStringList>& employes, const QStringList& champsEntete = entete())
    {
        return verifierFichierDac(fichier(employes, champsEntete), QDate(2020, 4, 15));
    }
};

// --- File, first line, name rule ----------------------------------------------------------------

TEST_F(VerificationDacTest, FichierRefuseAvantLaLecture)
{
    // One refusal case: a label for failure messages, the path to check, and the text and title of
    // the single box expected.
    struct Cas {
        const char* nom;
        QString chemin;
        QString boite;
        QString titre;
    };
    const QString premiere = QStringLiteral("DAC NOMINATIVE TREVAQUIN VER 1.0");
    // Cases in order: no path at all, a .csv extension, an empty .txt, a wrong first line (an
    // upper-case .TXT extension passes the extension test), and a file that stops after its first
    // line.
    const Cas cas[] = {
        {"rien de choisi", QString(), QStringLiteral("Aucun fichier n'a été sélectionné !!!"), TitreChoix},
        {"extension", ecrire({premiere}, QStringLiteral("12345678_DAC_NOMINATIVE_2020T1.csv")),
         QStringLiteral("Format Fichier Sélectionné Incorrect (Différent de .txt) !!!"), TitreChoix},
        {"fichier vide", ecrire({}, QStringLiteral("vide.txt")), QStringLiteral("FICHIER VIDE !!!!!!!!!!!"), TitreChoix},
        {"première ligne", ecrire({QStringLiteral("DAS TREVAQUIN VER 3.0"), ligneChamps(entete())}, QStringLiteral("a.TXT")),
         QStringLiteral("Erreur Format de la Première Ligne incorrecte   \rVeuillez corriger SVP !!!"), TitreLecture},
        {"incomplet", ecrire({premiere}, QStringLiteral("b.txt")), QStringLiteral("FICHIER INCOMPLET !!!!!!!!!!!"), TitreLecture},
    };
    // Each refusal shows exactly one OK box, gives no verdict, enables no tab and records no
    // finding.
    for (const Cas& c : cas) {
        const ResultatVerification r = verifierFichierDac(c.chemin, QDate(2020, 4, 15));
        ASSERT_EQ(r.boites.size(), 1) << c.nom;
        EXPECT_EQ(r.boites[0].texte, c.boite) << c.nom;
        EXPECT_EQ(r.boites[0].titre, c.titre) << c.nom;
        EXPECT_EQ(r.boites[0].style, BoutonOK) << c.nom;
        EXPECT_FALSE(r.verdictRendu) << c.nom;
        EXPECT_FALSE(r.ongletsActives) << c.nom;
        EXPECT_EQ(r.rejets.taille() + r.sansIncidence.taille(), 0) << c.nom;
        // Every label of the window is reset, the totals' captions included.
        EXPECT_EQ(r.etiquettes.size(), 12) << c.nom;
        // After a refusal these captions read "Assiette" and "employés"; after a completed run
        // they read "Salaires" and "Salariés", as `FichierPropreEtSesEtiquettes` shows.
        EXPECT_EQ(r.etiquettes.value(QStringLiteral("LabelTot")), QStringLiteral("Mt Total Assiette Lignes :")) << c.nom;
        EXPECT_EQ(r.etiquettes.value(QStringLiteral("LabelTotNbSal")), QStringLiteral("Nb Total employés :")) << c.nom;
        EXPECT_EQ(r.etiquettes.value(QStringLiteral("LabDAC")), QString()) << c.nom;
    }

    // A first line in lower case, between blanks and TABs, is the right one.
    const QString chemin = ecrire({QStringLiteral(" \tdac nominative trevaquin ver 1.0\t "), ligneChamps(entete()),
                                   ligneChamps(employe())},
                                  nomExporte(entete()));
    // A null date is passed here; the clean file still ends with the zero-count summary as its
    // only box.
    const ResultatVerification r = verifierFichierDac(chemin, QDate());
    EXPECT_EQ(textesBoites(r.boites), QStringList{resumeExtraction(0, 0)});
}

// The end-of-file mark that older tools write after the text ends a clean
// file, which stays clean; elsewhere it is a control character, refused.
TEST_F(VerificationDacTest, MarqueDeFinDeFichier)
{
    // The helper writes variants of this one-line file with the end mark in different places and
    // runs each through the callback.
    verifierMarqueDeFinDeFichier(
        fichier({employe()}), [](const QString& chemin) { return verifierFichierDac(chemin, QDate(2020, 4, 15)); });
}

// The file name must carry the header's employer number and period. Case and a trailing `_1` do
// not matter, and a mismatch stops the run before any line is read.
TEST_F(VerificationDacTest, RegleDuNomDuFichier)
{
    struct Cas {
        const char* nom;
        const char* fichier;
        QStringList boites;
        QString labDac;
    };
    const QString employeur = QStringLiteral(
        "Erreur N° Employeur ou la période déclarée -  Deuxième Ligne différent du Nom du Fichier \rVeuillez corriger SVP !!!");
    const QString periode = QStringLiteral("Erreur Année Deuxième Ligne différente du Nom du Fichier \rVeuillez corriger SVP !!!");
    const QString labEmployeur = QStringLiteral("N° Employeur Deuxième Ligne différent du Nom du Fichier!!!");
    const QString labPeriode = QStringLiteral("Periode Deuxième Ligne différente du Nom du Fichier!!!");
    // The "les deux" case shows the employer box comes before the period box. Its label joins both
    // texts with a carriage return.
    const Cas cas[] = {
        {"nom exporté avec le numéro", "12345678_DAC_NOMINATIVE_2020T1_1.TXT", {resumeExtraction(0, 0)}, ""},
        {"nom exporté sans le numéro", "12345678_dac_nominative_2020t1.txt", {resumeExtraction(0, 0)}, ""},
        {"période", "12345678_DAC_NOMINATIVE_2020T2_1.txt", {periode}, labPeriode},
        {"employeur", "12345679_DAC_NOMINATIVE_2020T1.txt", {employeur}, labEmployeur},
        {"les deux", "87654321_DAC_NOMINATIVE_202001.txt", {employeur, periode}, labEmployeur + QLatin1Char('\r') + labPeriode},
    };
    for (const Cas& c : cas) {
        // The header is the default one, employer 12345678 and period 2020T1; only the file name
        // varies.
        const ResultatVerification r = verifierFichierDac(fichier({employe()}, entete(), QString::fromUtf8(c.fichier)), QDate());
        EXPECT_EQ(textesBoites(r.boites), c.boites) << c.nom;
        // Accepted names only need the summary box; the remaining checks apply to mismatches.
        if (c.labDac.isEmpty())
            continue;
        for (const BoiteAffichee& b : r.boites)
            EXPECT_EQ(b.titre, TitreLecture) << c.nom;
        // On a mismatch only `LabDAC` is filled; the employer and period labels stay empty, no
        // line is checked and no verdict is given.
        EXPECT_EQ(r.etiquettes.value(QStringLiteral("LabDAC")), c.labDac) << c.nom;
        EXPECT_EQ(r.etiquettes.value(QStringLiteral("LabEmpl")), QString()) << c.nom;
        EXPECT_EQ(r.etiquettes.value(QStringLiteral("LabAnn")), QString()) << c.nom;
        EXPECT_EQ(r.rejets.taille() + r.sansIncidence.taille(), 0) << c.nom;
        EXPECT_FALSE(r.verdictRendu) << c.nom;
    }
}

// --- Header --------------------------------------------------------------------------------------

TEST_F(VerificationDacTest, ControleDeLEntete)
{
    // Header changes use 1-based field indexes: 3 is the DAC number, 4 the total amount, 5 the
    // staff count, 6 the count without leavers.
    struct Cas {
        const char* nom;
        std::map<int, QString> changements;
        QString constats;
    };
    // "00", an empty number and " 1 2 " all pass. "X" draws both the zero message and the
    // non-numeric one, while "-1" draws only the non-numeric one. When several faults occur, their
    // messages are joined with carriage returns in field order.
    const Cas cas[] = {
        {"numéro nul", {{3, "0"}}, "Numéro DAC Nul!!! Il Doit Etre Supérieur à 0 !!!"},
        {"numéro 00", {{3, "00"}}, ""},
        {"numéro vide", {{3, ""}}, ""},
        {"numéro à blancs", {{3, " 1 2 "}}, ""},
        {"numéro négatif", {{3, "-1"}}, "Numéro DAC Non Numérique ou Négatif!!!"},
        {"numéro lettre", {{3, "X"}}, "Numéro DAC Nul!!! Il Doit Etre Supérieur à 0 !!!\rNuméro DAC Non Numérique ou Négatif!!!"},
        {"montant à blanc", {{4, "1 234.50"}}, "Montant Total des assiettes Non Numérique ou Négatif!!!"},
        {"montant et effectif", {{4, "1 234.50"}, {5, "-3"}},
         "Montant Total des assiettes Non Numérique ou Négatif!!!\rNombre Total des Salariés Non Numérique ou Négatif !!!"},
        {"effectif restant négatif", {{6, "-2"}}, "Nombre Total des employés sans les sortants Non Numérique ou Négatif!!!"},
        {"tous", {{3, "-1"}, {4, "-5"}, {5, "a"}, {6, "-1"}},
         "Numéro DAC Non Numérique ou Négatif!!!\rMontant Total des assiettes Non Numérique ou Négatif !!!\r"
         "Nombre Total des Salariés Non Numérique ou Négatif !!!\r"
         "Nombre Total des employés sans les sortants Non Numérique ou Négatif !!!"},
    };
    for (const Cas& c : cas) {
        const ResultatVerification r = verifier({employe()}, entete(c.changements));
        // A header that passes shows the zero-count summary as its first box.
        if (c.constats.isEmpty()) {
            EXPECT_EQ(textesBoites(r.boites).value(0), resumeExtraction(0, 0)) << c.nom;
            continue;
        }
        // A faulty header gives at least two boxes: the joined findings under the reading title,
        // then the summary.
        ASSERT_GE(r.boites.size(), 2) << c.nom;
        EXPECT_EQ(r.boites[0].texte, c.constats) << c.nom;
        EXPECT_EQ(r.boites[0].titre, TitreLecture) << c.nom;
        // Header faults neither count as findings nor stop the run.
        EXPECT_EQ(r.boites[1].texte, resumeExtraction(0, 0)) << c.nom;
        // The same findings open `LabDAC`, followed by a carriage return and then the counts that
        // the label always carries.
        EXPECT_TRUE(r.etiquettes.value(QStringLiteral("LabDAC")).startsWith(c.constats + QLatin1Char('\r'))) << c.nom;
    }
}

TEST_F(VerificationDacTest, FichierPropreEtSesEtiquettes)
{
    // Field 6 surrounded by blanks is accepted, and the stored header field is " 1 " trimmed to
    // "1".
    const ResultatVerification r = verifier({employe()}, entete({{6, " 1 "}}));
    EXPECT_EQ(r.rejets.taille(), 0);
    EXPECT_EQ(r.sansIncidence.taille(), 0);
    ASSERT_EQ(r.boites.size(), 1);
    EXPECT_EQ(r.boites[0].texte, resumeExtraction(0, 0));
    EXPECT_EQ(r.boites[0].titre, TitreApplication);
    EXPECT_EQ(r.boites[0].style, BoutonOK);
    EXPECT_TRUE(r.verdictRendu);
    EXPECT_TRUE(r.ongletsActives);
    // The six header fields as kept by the check, in file order, trimmed.
    EXPECT_EQ(r.champsEntete, (QStringList{"12345678", "2020T1", "1", "60000.50", "1", "1"}));
    // The twelve labels of a clean run. `LabTotSalaires` is the line total of 600005000
    // ten-thousandths, that is 60000.50, in the total format. `LabDAC` gives both finding counts,
    // and `LabDAC2` compares the line totals with the header.
    const std::map<QString, QString> attendues = {
        {"LabEmpl", "12345678"},
        {"LabAnn", "2020T1"},
        {"LabNumDAC", "1"},
        {"LabNbDAC", "1"},
        {"LabNbDACReel", "1"},
        {"LabSalDAC", "60000.50"},
        {"LabTotSalaires", FormatNombre(Monnaie::depuisDixMilliemes(600005000), FormatTotal)},
        {"LabTotSalaries", "1"},
        {"LabelTot", "Mt Total Salaires Lignes :"},
        {"LabelTotNbSal", "Nb Total Salariés :"},
        {"LabDAC", "Nbre Erreurs De Rejet : 0 ,  Sans Incidence : 0\r"},
        {"LabDAC2", "Total Lignes DAC = Entête DAC\rTotal Nb Salariés Lignes DAC = Entête DAC"},
    };
    // The label count is the same twelve as after a refusal, so every label is set on either path.
    EXPECT_EQ(r.etiquettes.size(), qsizetype(attendues.size()));
    for (const auto& [nom, texte] : attendues)
        EXPECT_EQ(r.etiquettes.value(nom), texte) << nom.toStdString();
}

// --- Line checks -----------------------------------------------------------------------------------

struct CasLigne {
    // One line case. `changements` alters the default employee by 1-based field index, the two
    // lists hold the findings expected in order, and `renvoye` says whether the returning verdict
    // box must appear.
    const char* nom;
    std::map<int, QString> changements;
    QList<Constat> rejets;
    QList<Constat> tolerees;
    bool renvoye = false;   // the verdict returns the file
};

// Entries of line 1 with the fixture's SS number: the line prefix with the
// names, the one without them, and the name entry.
const QString SS = numeroSS(QStringLiteral("85"));
const QString P = QStringLiteral("Ligne N°:1  -  N° SS: ") + SS + QStringLiteral("  -  Nom : BENALI AHMED");
const QString PC = QStringLiteral("Ligne N°:1  -  N° SS: ") + SS;
const QString NP = QStringLiteral("BENALI AHMED");

// Builds a finding whose full message is the prefix plus the body and whose short text is the body
// alone; `nomme` uses the prefix with names, `court` the one without.
Constat nomme(const QString& corps) { return {P + QStringLiteral("  -  ") + corps, corps, NP}; }
Constat court(const QString& corps) { return {PC + QStringLiteral("  -  ") + corps, corps, NP}; }

class VerificationLignesDac : public VerificationDacTest {
protected:
    // Runs each case as a one-line file. It requires a verdict, compares both lists with the
    // expected findings, and checks that the returning box appears exactly when `renvoye` is set.
    void executer(const QList<CasLigne>& cas, const QStringList& champsEntete = entete())
    {
        for (const CasLigne& c : cas) {
            const QStringList champs = employe(c.changements);
            const ResultatVerification r = verifier({champs}, champsEntete);
            EXPECT_TRUE(r.verdictRendu) << c.nom << " : " << textesBoites(r.boites).join(QStringLiteral(" | ")).toStdString();
            // `champs[0]` is the field that key 1 of `changements` sets, the SS number, which
            // `verifierListes` uses to match the findings.
            verifierListes(r.rejets, c.rejets, champs[0], c.nom, "rejets");
            verifierListes(r.sansIncidence, c.tolerees, champs[0], c.nom, "sans incidence");
            EXPECT_EQ(textesBoites(r.boites).contains(Verdict), c.renvoye) << c.nom;
        }
    }
};

TEST_F(VerificationLignesDac, EtrangerEtCodes)
{
    // The empty-nationality finding uses the prefix with names, unlike the wrong-code finding
    // built just below, which uses the shorter one.
    const Constat nationalite{P + "  -  Nationalite est Vide", QStringLiteral("Nationalite =  est Vide"), NP};
    auto mal = [] { return Constat{PC + "  -  Etranger = O code nationalité incorrecte", QStringLiteral("Etranger mal renseignée"), NP}; };
    // Field 11 is the foreigner flag, 24 the nationality code, 14 the bank account, 5 the
    // presumed-date flag, 18 the duration unit, 20 the movement type, 21 the phone and 22 the
    // mail. An unknown flag is only tolerated. Codes 000, 004 and 247 are rejected, while 001 and
    // 246 pass. Phone, mail and presumed-flag faults never return the file.
    executer({
        // Repaired to "N", the line is a national's from there on: its accounts are checked.
        {"étranger inconnu", {{11, "x"}, {14, VingtZeros}},
         {{P + "  -  N° Compte CCP  " + VingtZeros + "   " + VingtZeros + " / et compte Bancaire non disponible",
           "N° Compte CCP / et compte Bancaire non disponible", NP}},
         {court("Etranger = X est Différent de O(Oui) ou N(Non)")}, true},
        {"étranger code 004", {{11, "O"}, {24, "004"}}, {mal()}, {}, true},
        {"étranger code 000", {{11, "O"}, {24, "000"}}, {mal()}, {}, true},
        {"étranger code 247", {{11, "O"}, {24, "247"}}, {mal()}, {}, true},
        {"étranger sans code", {{11, "O"}, {24, ""}}, {mal()}, {nationalite}, true},
        {"étranger code 001", {{11, "o"}, {24, "001"}}, {}, {}},
        // A foreigner's NIN, birth certificate, commune and accounts are not checked.
        {"étranger code 246", {{11, "O"}, {24, "246"}, {6, "09999"}, {7, "0000"}, {12, "abc"}, {14, VingtZeros}}, {}, {}},
        {"nationalité vide", {{24, ""}}, {}, {nationalite}},
        {"présumé vide", {{5, ""}}, {}, {nomme("Présumé =  est Différent de O(Oui) ou N(Non)")}},
        {"présumé minuscule", {{5, "o"}}, {}, {}},
        {"unité inconnue", {{18, "x"}},
         {{PC + "  -  Type Durée Travaillée = X est Différent de J(Jour) ou H(Heure)",
           "Type Durée Travaillée = X est Différent de  J(Jour) ou H(Heure)", NP}},
         {}, true},
        {"mouvement inconnu", {{20, "x"}}, {court("Type Entrée / Sortie = X est Différent de E(Entrée) ou S(Sortie)")}, {}, true},
        {"mouvement minuscule", {{20, "e"}}, {}, {}},
        {"téléphone fixe", {{21, "0210123456"}}, {}, {nomme("Telephone = 0210123456 est incorrecte")}},
        {"téléphone court", {{21, "055012345"}}, {}, {nomme("Telephone = 055012345 est incorrecte")}},
        {"téléphone vide", {{21, ""}}, {}, {}},
        {"mail par défaut", {{22, "Non fournie"}}, {}, {nomme("Mail = NON FOURNIE est incorrecte")}},
        {"mail vide", {{22, ""}}, {}, {}},
    });
}

// Field 1 is the SS number and field 4 the birth date. An SS number made with year digits 81
// disagrees with a birth date in 1980.
TEST_F(VerificationLignesDac, NumeroSS)
{
    const QString d = QStringLiteral("N° Salarié");
    const QString ss81 = numeroSS(QStringLiteral("81"));
    // Dropping the last character leaves eleven digits, which triggers the length rule and no
    // other SS rule.
    const QString ss80 = numeroSS(QStringLiteral("80")).left(11);
    // Replaces the last two digits with 27, or with 28 when they already are 27, so the key always
    // differs from the valid one.
    const QString mauvaiseCle = SS.left(10) + (SS.right(2) == QLatin1String("27") ? QStringLiteral("28") : QStringLiteral("27"));
    auto tete = [](const QString& ss) { return QStringLiteral("Ligne N°:1  -  N° SS: ") + ss; };
    // One wrong birth certificate number (field 6) draws a rejection tied to the SS number and
    // tolerates the NIN that carries the other certificate number. A foreigner's line skips both
    // checks.
    executer({
        {"douze zéros", {{1, "000000000000"}, {4, "12/05/1980"}},
         {{tete("000000000000") + "  -  Nom : BENALI AHMED  -  " + d + "  000000000000  / Numéro  SS Non valide",
           d + " /  Numéro  SS Non valide", NP}},
         {}, true},
        {"année de naissance", {{1, ss81}, {4, "12/05/1980"}},
         {{tete(ss81) + "   Numéro SS ou date naissance Incorrecte !",
           d + " / Pas de concordance entre le Numéro  SS et la date de naissance !", NP}},
         {}, true},
        {"onze chiffres", {{1, ss80}, {4, "12/05/1980"}},
         {{tete(ss80) + "  Taille  Numéro SS doit être égal à 12 !", d + " / la Numéro SS est constitué de 12 chiffres !", NP}},
         {}, true},
        {"clé", {{1, mauvaiseCle}},
         {{tete(mauvaiseCle) + "  Clés de controle du Numéro  SS incorrecte !", d + " /  Clés SS Incorrecte", NP}}, {}, true},
        // The NIN carries the other birth certificate number and is tolerated.
        {"acte de naissance", {{6, "09999"}},
         {{PC + "  Numéro  SS ou Numéro acte de naissance incorrect !",
           d + " pas de correspondance entre N° acte de naissance et N° SS", NP}},
         {{PC + "  -  NIN : 123456789012345678 Incorrecte ", "NIN NIN Incorrecte", NP}}, true},
        {"acte d'un étranger", {{11, "O"}, {24, "012"}, {6, "09999"}}, {}, {}},
        {"lettre", {{1, "85123456782A"}},
         {{tete("85123456782A") + "  -  Nom : BENALI AHMED  -  " + d + " = 85123456782A est Non Numérique",
           d + " = 85123456782A est Non Numérique", NP}},
         {}, true},
        {"négatif", {{1, "-85123456782"}},
         {{tete("-85123456782") + "  -  Nom : BENALI AHMED  -  " + d + " = -85123456782 est Non Numérique",
           d + " = -85123456782 est Non Numérique", NP}},
         {}, true},
    });
}

// Field 12 is the NIN, 6 the birth certificate and 7 the birth commune. A NIN of eighteen zeros or
// of seventeen digits is only tolerated, but a letter in it is rejected and returns the file.
TEST_F(VerificationLignesDac, NinActeEtCommune)
{
    // A line whose SS number and NIN carry the birth certificate 00000.
    const QString ss0 = numeroSS(QStringLiteral("85"), QStringLiteral("0000"));
    // SS number, certificate and NIN all carry a zero certificate, so only the certificate rule
    // reacts.
    const std::map<int, QString> acteNul{{1, ss0}, {6, "00000"}, {12, "123456789000005678"}};
    const QString tete0 = QStringLiteral("Ligne N°:1  -  N° SS: ") + ss0;
    // Keeps only the full message; the short text of commune findings is spelled differently and
    // is given in `cas` below.
    auto commune = [](const char* code) {
        return court(QStringLiteral("Commune naissance : ") + QString::fromLatin1(code) + QStringLiteral(" Incorrecte ")).message;
    };
    // Builds a case named after the commune code that rejects that code without returning the
    // file.
    auto cas = [&](const char* code) {
        return CasLigne{code, {{7, code}}, {{commune(code), "Commune Naissance Commune naissance Incorrecte", NP}}, {}};
    };
    // Communes 0000, 100 and 4839 are rejected while 101 and 4838 pass, which marks both edges
    // that this test pins.
    executer({
        {"NIN de dix-huit zéros", {{12, "000000000000000000"}}, {},
         {{PC + "  -  NIN : 000000000000000000 Incorrecte ", "NIN NIN Incorrecte", NP}}},
        {"NIN de dix-sept chiffres", {{12, "12345678901234567"}}, {},
         {{PC + "  -  NIN : 12345678901234567 Incorrecte ", "NIN NIN Incorrecte", NP}}},
        {"NIN avec une lettre", {{12, "12345678901234567A"}}, {nomme("NIN = 12345678901234567A est Non Numérique")}, {}, true},
        // Neither the birth certificate nor the commune returns the file.
        {"acte nul", acteNul,
         {{tete0 + "  -  Numéro acte naissance : 00000 Incorrecte ", "Acte Naissance Numéro acte naissance Incorrecte", NP}}, {}},
        cas("0000"), cas("100"), cas("4839"),
        {"commune 101", {{7, "101"}}, {}, {}},
        {"commune 4838", {{7, "4838"}}, {}, {}},
    });
}

TEST_F(VerificationLignesDac, DatesEtAges)
{
    // Period 2020T1: born from 1935 to 2006.
    auto naissance = [](const char* yy, const char* date) {
        // Sets the SS year digits along with the date, so that only the age rule, not the SS
        // concordance, can react.
        return std::map<int, QString>{{1, numeroSS(QString::fromLatin1(yy))}, {4, QString::fromLatin1(date)}};
    };
    auto refus = [](const char* yy, const char* date) {
        const QString corps = QStringLiteral("Date Naissance = ") + QString::fromLatin1(date) + QStringLiteral(" est Non Valide");
        return Constat{"Ligne N°:1  -  N° SS: " + numeroSS(QString::fromLatin1(yy)) + "  -  " + corps, corps, NP};
    };
    // On 2020T1, a birth on 15/03/2006 (14 years) passes and 01/01/2007 (13 years) is refused. At
    // the other end, 31/12/1935 passes and 31/12/1934 is refused. Field 19 is the movement date:
    // an empty or unreadable date is rejected along with the unknown type.
    executer({
        {"14 ans", naissance("06", "15/03/2006"), {}, {}},
        {"13 ans", naissance("07", "01/01/2007"), {refus("07", "01/01/2007")}, {}, true},
        {"85 ans", naissance("35", "31/12/1935"), {}, {}},
        {"86 ans", naissance("34", "31/12/1934"), {refus("34", "31/12/1934")}, {}, true},
        {"pas une date", naissance("85", "31/02/1985"), {refus("85", "31/02/1985")}, {}, true},
        // The SS number's year no longer matches either.
        {"naissance vide", {{4, ""}},
         {{PC + "   Numéro SS ou date naissance Incorrecte !",
           "N° Salarié / Pas de concordance entre le Numéro  SS et la date de naissance !", NP},
          {"Ligne N°: 1  -  N° SS: " + SS + "  -  Date Naissance est Vide", "Date Naissance est Vide", NP}},
         {}, true},
        {"mouvement sans date", {{19, ""}, {20, "X"}},
         {court("Date Entrée / Sortie est Vide"), court("Type Entrée / Sortie = X est Différent de E(Entrée) ou S(Sortie)")},
         {}, true},
        {"mouvement à date illisible", {{19, "32/01/2020"}, {20, "X"}},
         {court("Date Entrée / Sortie = 32/01/2020 est Non Valide"),
          court("Type Entrée / Sortie = X est Différent de E(Entrée) ou S(Sortie)")},
         {}, true},
    });
}

TEST_F(VerificationLignesDac, NomsEtTextes)
{
    // Field 2 is the surname, 3 the first name, 8 the father's first name, 9 and 10 the mother's
    // names, 15 the profession and 25 the address. A profession needs at least five characters:
    // "maco" fails, "maçon" passes. An address needs at least fifteen: 14 fails, 15 passes.
    // Messages show the text upper-cased, and an empty name leaves its blank side in the name
    // entry.
    executer({
        {"nom vide", {{2, ""}}, {{PC + "  -  Nom :   - Prénom: AHMED  -  Nom est Vide", "Nom est Vide", " AHMED"}}, {}, true},
        {"prénom vide", {{3, ""}}, {{PC + "  -  Nom : BENALI  - Prénom:   -  Prenom est Vide", "Prenom est Vide", "BENALI "}}, {}, true},
        {"prénom du père vide", {{8, ""}}, {{PC + "  -  Prenom Pére :   -  PrenomPere est Vide", "PrenomPere est Vide", NP}}, {}, true},
        {"nom de la mère vide", {{9, ""}},
         {{PC + "  -  Nom  Mere :   Prénom mére :FATIMA  -   NomMere est Vide", "NomMere est Vide", NP}}, {}, true},
        {"prénom de la mère vide", {{10, ""}},
         {{PC + "  -  Nom  Mere : SAIDI  Prénom mére :  -   PrenomMere est Vide", "PrenomMere est Vide", NP}}, {}, true},
        {"fonction de 4 caractères", {{15, "maco"}},
         {{PC + "  -  Fonction : MACO  Vide ou non valide", "Fonction Vide ou non valide", NP}}, {}, true},
        {"fonction de 5 caractères", {{15, "maçon"}}, {}, {}},
        {"adresse de 14 caractères", {{25, "12 RUE ALGERIE"}},
         {{PC + "  -  Adresse : 12 RUE ALGERIE  Vide ou non valide", "Adresse Vide ou non valide", NP}}, {}, true},
        {"adresse de 15 caractères", {{25, "12 rue d'alger!"}}, {}, {}},
    });
    // An empty profession: the field quoted in the message is empty too.
    const ResultatVerification r = verifier({employe({{15, ""}})});
    // The full message keeps the empty field between the caption and the fault text.
    EXPECT_EQ(r.rejets.messages, QStringList{PC + QStringLiteral("  -  Fonction :   Vide ou non valide")});
}

TEST_F(VerificationLignesDac, LesNomsSontMisEnMajusculesParLeurControle)
{
    // The foreigner flag is checked before the names are upper-cased (its
    // name entry carries them as read, its message not at all); the
    // presumed-date flag after.
    const ResultatVerification r = verifier({employe({{2, "benali"}, {3, "ahmed"}, {11, "x"}, {5, "q"}})});
    // The first finding records the names as read and the second one upper-cased, which fixes
    // where the upper-casing happens between the two checks.
    EXPECT_EQ(r.sansIncidence.nomsPrenoms, (QStringList{QStringLiteral("benali ahmed"), NP}));
    EXPECT_EQ(r.sansIncidence.messages.value(0),
              PC + QStringLiteral("  -  Etranger = X est Différent de O(Oui) ou N(Non)"));
    EXPECT_TRUE(r.sansIncidence.messages.value(1).contains(QStringLiteral("Nom : BENALI AHMED  -  Présumé = Q")));
}

TEST_F(VerificationLignesDac, Comptes)
{
    const QString sansCompte = QStringLiteral("N° Compte CCP / et compte Bancaire non disponible");
    // Field 13 is the postal account. A postal account alone is enough, but a bank account of the
    // postal kind with no postal account is rejected. Its message then shows the empty field 13 as
    // blanks.
    executer({
        {"deux comptes à zéro", {{14, VingtZeros}},
         {{P + "  -  N° Compte CCP  " + VingtZeros + "   " + VingtZeros + " / et compte Bancaire non disponible", sansCompte, NP}},
         {}, true},
        {"compte postal seul", {{13, "0123456768"}, {14, VingtZeros}}, {}, {}},
        {"RIP postal seul", {{13, ""}, {14, "00712345678901234561"}},
         {{P + "  -  N° Compte CCP     00712345678901234561 / et compte Bancaire non disponible", sansCompte, NP}}, {}, true},
    });
}

TEST_F(VerificationLignesDac, AssietteEtDuree)
{
    const QString d = QStringLiteral("Durée Travaillée");
    // Expected alongside the rejection whenever the checked amount or duration drops the wage
    // below the minimum.
    const Constat smig = nomme("Type Entrée / Sortie = E Assiette déclarée au dessous du SMIG");
    // Finding for a duration outside the allowed range, given its unit letter and the duration as
    // shown.
    auto intervalle = [](const char* unite, const char* duree) {
        return court(QStringLiteral("Type Durée Travaillée = ") + QString::fromLatin1(unite)
                     + QStringLiteral(" pour une Durée Travaillée = ") + QString::fromLatin1(duree)
                     + QStringLiteral(" Se Trouvant en dehors de l'Intervalle Autorisé"));
    };
    // Field 16 is the annual amount, 17 the duration and 18 its unit. Days go up to 90 and hours
    // up to 720, so 90.01 days is already out. Blanks inside "9 1" are dropped, making it 91. A
    // duration of "0,0" counts as zero, which is only tolerated when an amount is present.
    executer({
        {"assiette négative", {{16, "-100"}}, {nomme("Salaire Annuel = -100 est Non Numérique")}, {smig}, true},
        {"durée sans assiette", {{16, "0"}, {17, "22"}}, {court(d + " = 22 est (>0) pour un Salaire Annuel Nul (=0)")}, {smig}, true},
        {"ni durée ni assiette", {{16, "0"}, {17, "0"}}, {}, {nomme(d + " et Salaire Annuel Nuls (=0)")}},
        {"assiette sans durée", {{16, "1500"}, {17, "0,0"}}, {}, {nomme(d + " = 0 pour Salaire Annuel >0, Risque Erreur (Sauf si Rappel)")}},
        {"22 heures pour 2500", {{16, "2500"}, {17, "22"}, {18, "H"}}, {}, {}},
        {"90 jours", {{16, "100000"}, {17, "90"}}, {}, {}},
        {"91 jours", {{16, "100000"}, {17, "9 1"}}, {intervalle("J", "91")}, {}, true},
        {"720 heures", {{16, "100000"}, {17, "720"}, {18, "h"}}, {}, {}},
        {"721 heures", {{16, "100000"}, {17, "721"}, {18, "H"}}, {intervalle("H", "721")}, {}, true},
        {"90 jours et un centième", {{16, "100000"}, {17, "90.01"}}, {intervalle("J", "90.01")}, {}, true},
        // Rejected by the range, the negative duration passes the hour limit
        // and falls below the minimum wage.
        {"-1 jour", {{17, "-1"}}, {nomme(d + " = -1 est Non Numérique"), intervalle("J", "-1")}, {smig}, true},
        {"-1 heure", {{17, "-1"}, {18, "H"}}, {nomme(d + " = -1 est Non Numérique"), intervalle("H", "-1")}, {smig}, true},
    });
}

TEST_F(VerificationLignesDac, MouvementsDansUnMois)
{
    // January 2020: D = 01/01, F = 31/01.
    const QStringList janvier = entete({{2, "202001"}});
    // A line with a high enough amount and a movement of the given type, date, duration and unit
    // (days unless said otherwise).
    auto mouvement = [](const char* type, const char* date, const char* duree, const char* unite = "J") {
        return std::map<int, QString>{{16, "100000"}, {17, duree}, {18, unite}, {19, date}, {20, type}};
    };
    auto seuil = [](const char* type) {
        return Constat{PC + "  -  Type Entrée / Sortie = " + type + " Durée travaillée en jours dépasse le seuil autorisé",
                       QStringLiteral("Type Entrée / Sortie = ") + type + "  Durée travaillée en jours dépasse le seuil autorisé", NP};
    };
    // An entry on the 20th leaves 12 days (20 to 31), or 96 hours, at eight hours a day. An entry
    // before the period allows the whole 31 days. An entry on the last day allows 8 hours but not
    // 2 days. An exit on the 10th allows 10 days. The movement type is upper-cased in the message.
    executer(
        {
            {"entrée le 20, 12 jours", mouvement("E", "20/01/2020", "12"), {}, {}},
            {"entrée le 20, 13 jours", mouvement("E", "20/01/2020", "13"), {seuil("E")}, {}, true},
            {"entrée le 20, 96 heures", mouvement("E", "20/01/2020", "96", "H"), {}, {}},
            {"entrée le 20, 97 heures", mouvement("E", "20/01/2020", "97", "H"), {seuil("E")}, {}, true},
            {"entrée avant la période, 31 jours", mouvement("E", "15/12/2019", "31"), {}, {}},
            {"entrée avant la période, 32 jours", mouvement("E", "15/12/2019", "32"), {seuil("E")}, {}, true},
            {"entrée le dernier jour, 8 heures", mouvement("E", "31/01/2020", "8", "H"), {}, {}},
            {"entrée le dernier jour, 2 jours", mouvement("E", "31/01/2020", "2"), {seuil("E")}, {}, true},
            {"sortie le 10, 10 jours", mouvement("S", "10/01/2020", "10"), {}, {}},
            {"sortie le 10, 11 jours", mouvement("s", "10/01/2020", "11"), {seuil("S")}, {}, true},
            // Out of the period: the hour limit is not tested.
            {"entrée après la période", mouvement("E", "01/02/2020", "40"),
             {{PC + "  date entrée hors limite", "Type Entrée / Sortie = E Date entrée hors limite", NP}}, {}, true},
            {"sortie avant la période", mouvement("S", "31/12/2019", "40"),
             {{PC + "  Date de sortie hors limite", "Type Entrée / Sortie = S Date sortie hors limite", NP}}, {}, true},
            {"sortie après la période", mouvement("S", "01/02/2020", "1"),
             {{PC + "  Date de sortie hors limite", "Type Entrée / Sortie = S Date sortie hors limite", NP}}, {}, true},
        },
        janvier);
    // February of a common year ends on the 28th.
    executer({{"sortie le 28 février", mouvement("S", "28/02/2021", "28"), {}, {}},
              {"sortie le 28 février, 29 jours", mouvement("S", "28/02/2021", "29"), {seuil("S")}, {}, true}},
             entete({{2, "202102"}}));
}

TEST_F(VerificationLignesDac, MouvementsDansUnTrimestre)
{
    auto mouvement = [](const char* type, const char* date, const char* duree) {
        return std::map<int, QString>{{16, "100000"}, {17, duree}, {18, "J"}, {19, date}, {20, type}};
    };
    // 2020T1 is the default period of the header.
    const Constat seuil{PC + "  -  Type Entrée / Sortie = S Durée travaillée en jours dépasse le seuil autorisé",
                        "Type Entrée / Sortie = S  Durée travaillée en jours dépasse le seuil autorisé", NP};
    // 2020T1 runs from 01/01 to 31/03 of a leap year: an exit on 29/02 has 60 days.
    executer({
        {"sortie le 29 février, 60 jours", mouvement("S", "29/02/2020", "60"), {}, {}},
        {"sortie le 29 février, 61 jours", mouvement("S", "29/02/2020", "61"), {seuil}, {}, true},
        {"entrée le 31 mars", mouvement("E", "31/03/2020", "1"), {}, {}},
        {"entrée le 1er avril", mouvement("E", "01/04/2020", "1"),
         {{PC + "  date entrée hors limite", "Type Entrée / Sortie = E Date entrée hors limite", NP}}, {}, true},
    });
    // 2020T4 runs from 01/10 to 31/12: an entry on 15/11 has 47 days.
    executer({{"entrée le 15 novembre, 47 jours", mouvement("E", "15/11/2020", "47"), {}, {}},
              {"entrée le 15 novembre, 48 jours", mouvement("E", "15/11/2020", "48"),
               {{PC + "  -  Type Entrée / Sortie = E Durée travaillée en jours dépasse le seuil autorisé",
                 "Type Entrée / Sortie = E  Durée travaillée en jours dépasse le seuil autorisé", NP}},
               {}, true}},
             entete({{2, "2020T4"}}));
}

TEST_F(VerificationLignesDac, SalaireMinimum)
{
    const Constat smig = nomme("Type Entrée / Sortie = E Assiette déclarée au dessous du SMIG");
    // A line with the given amount, duration and unit and no movement change.
    auto heures = [](const char* assiette, const char* duree, const char* unite) {
        return std::map<int, QString>{{16, assiette}, {17, duree}, {18, unite}};
    };
    // Ten days count as 80 hours. 9000 / 80 = 112.50 passes, 8000 / 80 = 100 falls below, 8308 /
    // 80 = 103.85 passes, and 8307.99 / 80 just falls below. Half an hour paid 52 makes 104 an
    // hour. These cases only raise the tolerated minimum-wage finding, never a rejection.
    const QList<CasLigne> cas = {
        {"112,50 de l'heure", heures("9000", "10", "J"), {}, {}},
        {"100 de l'heure", heures("8000", "10", "J"), {}, {smig}},
        {"103,85 de l'heure", heures("8308", "10", "J"), {}, {}},
        {"un centime de moins", heures("8307,99", "10", "J"), {}, {smig}},
        // The cents count, whatever the separator.
        {"103,90 pour une heure", heures("103,90", "1", "H"), {}, {}},
        {"103.84 pour une heure", heures("103.84", "1", "H"), {}, {smig}},
        {"une demi-heure", heures("52", "0.5", "H"), {}, {}},
        // No hours, no wage per hour.
        {"sans durée", heures("1", "0", "J"), {}, {nomme("Durée Travaillée = 0 pour Salaire Annuel >0, Risque Erreur (Sauf si Rappel)")}},
    };
    executer(cas);
    // The same cases must give the same findings under a French locale, whose decimal separator is
    // a comma.
    ParametresRegionaux::definirLocale(QLocale(QLocale::French, QLocale::France));
    executer(cas);
}

TEST_F(VerificationLignesDac, ValeursParDefautDeLExport)
{
    // A national line written with every default the export puts in place
    // of a missing value (its SS number carries the birth certificate 0000).
    const QString ss0 = numeroSS(QStringLiteral("85"), QStringLiteral("0000"));
    const QString tete = QStringLiteral("Ligne N°:1  -  N° SS: ") + ss0;
    // Zero or empty certificate, commune, NIN, accounts, phone, social field 23 and nationality
    // code, plus an empty profession, movement, mail placeholder and address.
    const QStringList champs = employe({{1, ss0}, {6, "00000"}, {7, "0000"}, {12, "000000000000000000"}, {13, VingtZeros},
                                        {14, VingtZeros}, {15, ""}, {19, ""}, {20, ""}, {21, "0000000000"}, {22, "Non fournie"},
                                        {23, "000000000000000"}, {24, "000"}, {25, ""}});
    const ResultatVerification r = verifier({champs});
    ASSERT_TRUE(r.verdictRendu);
    // Seven rejections in this order: profession, address, certificate, commune, accounts,
    // movement date and movement type. The phone and nationality code raise nothing.
    verifierListes(r.rejets,
                   {{tete + "  -  Fonction :   Vide ou non valide", "Fonction Vide ou non valide", NP},
                    {tete + "  -  Adresse :   Vide ou non valide", "Adresse Vide ou non valide", NP},
                    {tete + "  -  Numéro acte naissance : 00000 Incorrecte ", "Acte Naissance Numéro acte naissance Incorrecte", NP},
                    {tete + "  -  Commune naissance : 0000 Incorrecte ", "Commune Naissance Commune naissance Incorrecte", NP},
                    {tete + "  -  Nom : BENALI AHMED  -  N° Compte CCP  " + VingtZeros + "   " + VingtZeros
                         + " / et compte Bancaire non disponible",
                     "N° Compte CCP / et compte Bancaire non disponible", NP},
                    {tete + "  -  Date Entrée / Sortie est Vide", "Date Entrée / Sortie est Vide", NP},
                    {tete + "  -  Type Entrée / Sortie =  est Différent de E(Entrée) ou S(Sortie)",
                     "Type Entrée / Sortie =  est Différent de E(Entrée) ou S(Sortie)", NP}},
                   ss0, "valeurs par défaut", "rejets");
    verifierListes(r.sansIncidence,
                   {{tete + "  -  NIN : 000000000000000000 Incorrecte ", "NIN NIN Incorrecte", NP},
                    {tete + "  -  Nom : BENALI AHMED  -  Mail = NON FOURNIE est incorrecte", "Mail = NON FOURNIE est incorrecte", NP}},
                   ss0, "valeurs par défaut", "sans incidence");
    // The summary takes the rejection count first, then the tolerated count.
    EXPECT_EQ(textesBoites(r.boites), (QStringList{resumeExtraction(7, 2), Verdict}));
}

// --- Run-time faults ----------------------------------------------------------------------------------

TEST_F(VerificationDacTest, AnomaliesArretentLaVerification)
{
    // One fault case: the lines and header to write, the boxes expected in order, the counts kept
    // in each list, and whether the tabs end up enabled.
    struct Cas {
        const char* nom;
        QList<QStringList> employes;
        QStringList champsEntete;
        QStringList boites;   // expected, in order
        qsizetype rejets;
        qsizetype tolerees;
        bool ongletsActives;
    };
    // The default employee line with its last field removed.
    QStringList courte = employe();
    courte.removeLast();
    const QString montantEntete = QStringLiteral("Montant Total des assiettes Non Numérique ou Négatif!!!");
    // A fault ends the run with the anomaly box and no verdict. The decimal case already holds
    // three rejections (amount, duration and unit), while an unreadable phone or a comma in the SS
    // number stops the run before any finding. Only the unreadable header amount lets the header
    // step finish, so its finding and the summary come before the anomaly and the tabs are
    // enabled.
    const Cas cas[] = {
        // The lines before the faulty one keep their entries.
        {"ligne courte", {employe({{5, "Q"}}), courte}, entete(), {TexteAnomalie}, 0, 1, false},
        {"entête courte", {employe()}, entete().mid(0, 5), {TexteAnomalie}, 0, 0, false},
        {"effectif restant illisible", {employe()}, entete({{6, "abc"}}), {TexteAnomalie}, 0, 0, false},
        {"effectif restant vide", {employe()}, entete({{6, ""}}), {TexteAnomalie}, 0, 0, false},
        {"décimale non numérique", {employe({{16, "12.3x"}, {17, "abc"}, {18, "X"}})}, entete(), {TexteAnomalie}, 3, 0, false},
        {"assiette illisible", {employe({{16, "abc"}})}, entete(), {TexteAnomalie}, 1, 0, false},
        {"durée illisible", {employe({{17, "douze"}})}, entete(), {TexteAnomalie}, 1, 0, false},
        {"date de mouvement vide", {employe({{19, ""}})}, entete(), {TexteAnomalie}, 1, 0, false},
        {"téléphone illisible", {employe({{21, "0A50123456"}})}, entete(), {TexteAnomalie}, 0, 0, false},
        {"SS numérique à virgule", {employe({{1, "85,234567826"}})}, entete(), {TexteAnomalie}, 0, 0, false},
        // A period code that names no period leaves no bounds: the first
        // movement to place ends the run, a line without movement does not.
        {"période inconnue", {employe({{20, "X"}}), employe()}, entete({{2, "2020T5"}}), {TexteAnomalie}, 1, 0, false},
        {"montant d'entête illisible", {employe()}, entete({{4, "abc"}}),
         {montantEntete, resumeExtraction(0, 0), TexteAnomalie}, 0, 0, true},
    };
    for (const Cas& c : cas) {
        const ResultatVerification r = verifier(c.employes, c.champsEntete);
        EXPECT_EQ(textesBoites(r.boites), c.boites) << c.nom;
        // In every case the anomaly box is last, with the exclamation icon and the application
        // title.
        EXPECT_EQ(r.boites.last().style, IconeExclamation) << c.nom;
        EXPECT_EQ(r.boites.last().titre, TitreApplication) << c.nom;
        EXPECT_EQ(r.rejets.taille(), c.rejets) << c.nom;
        EXPECT_EQ(r.sansIncidence.taille(), c.tolerees) << c.nom;
        EXPECT_FALSE(r.verdictRendu) << c.nom;
        EXPECT_EQ(r.ongletsActives, c.ongletsActives) << c.nom;
    }
}

// `BornesPeriode` sets the globals `DebutPeriode` and `FinPeriode`; the run must replace them with
// the bounds of its own file's 2020T1.
TEST_F(VerificationDacTest, BornesDeLaPeriodeDuFichier)
{
    // Bounds set for another period before the run are not those of the file.
    BornesPeriode(QStringLiteral("202005"));
    EXPECT_TRUE(verifier({employe()}).verdictRendu);
    EXPECT_EQ(DebutPeriode, QStringLiteral("01/01/2020"));
    EXPECT_EQ(FinPeriode, QStringLiteral("31/03/2020"));
    // Nor are those of the run before.
    const ResultatVerification r = verifier({employe()}, entete({{2, "2020T5"}}));
    EXPECT_EQ(textesBoites(r.boites), QStringList{TexteAnomalie});
}

TEST_F(VerificationDacTest, DeuxPassagesDonnentLesMemesListes)
{
    const QString chemin = fichier({employe({{5, "X"}, {22, "Z"}}), employe({{2, ""}})});
    const ResultatVerification a = verifierFichierDac(chemin, QDate());
    const ResultatVerification b = verifierFichierDac(chemin, QDate());
    // A second run over the same file must not keep or double the lists of the first.
    EXPECT_EQ(a.rejets.messages, b.rejets.messages);
    EXPECT_EQ(a.sansIncidence.messages, b.sansIncidence.messages);
    EXPECT_EQ(a.sansIncidence.taille(), 2);
    EXPECT_EQ(a.rejets.lignes, QStringList{QStringLiteral("2")});
}

// --- Totals and verdict --------------------------------------------------------------------------------

TEST_F(VerificationDacTest, TotalDesAssiettes)
{
    // One default line per amount, the amount going in field 16.
    auto assiettes = [](const QStringList& montants) {
        QList<QStringList> lignes;
        for (const QString& m : montants)
            lignes << employe({{16, m}});
        return lignes;
    };
    // Expected total in the total format, from an amount in ten-thousandths: 3077500 is 307.75.
    auto total = [](qint64 dixMilliemes) { return FormatNombre(Monnaie::depuisDixMilliemes(dixMilliemes), FormatTotal); };
    struct Cas {
        const char* nom;
        QStringList montants;
        QString enteteMontant, enteteEffectif;
        QString totalAttendu, comparaison;
    };
    // 100.5 + 200.25 + 7 = 307.75. 12.349 counts as 12.34. 290.75 against a header of 300.75 is 10
    // short, that is -100000, with 2 lines against 3. 100.5 against 100 gives +0.50, with 1 line
    // against 0. 10 - 0.50 = 9.50. No lines at all gives zero against zero and two short.
    const Cas cas[] = {
        {"trois lignes", {"100.5", "200,25", "7"}, "307.75", "3", total(3077500),
         "Total Lignes DAC = Entête DAC\rTotal Nb Salariés Lignes DAC = Entête DAC"},
        // Decimals after the second are dropped, never rounded.
        {"trois décimales", {"12.349"}, "12.34", "1", total(123400),
         "Total Lignes DAC = Entête DAC\rTotal Nb Salariés Lignes DAC = Entête DAC"},
        {"blanc dans le montant", {"1 234.50"}, "1234.5", "1", total(12345000),
         "Total Lignes DAC = Entête DAC\rTotal Nb Salariés Lignes DAC = Entête DAC"},
        {"moins que l'entête", {"100.5", "190.25"}, "300.75", "3", total(2907500),
         "Total Lignes DAC < Entête DAC de  " + total(-100000) + "\rTotal Nb Salariés Lignes DAC < Entête DAC de  -1"},
        {"plus que l'entête", {"100.5"}, "100", "0", total(1005000),
         "Total Lignes DAC > Entête DAC de  " + total(5000) + "\rTotal Nb Salariés Lignes DAC > Entête DAC de  1"},
        // A negative amount keeps its sign on its cents.
        {"montant négatif", {"10", "-0,50"}, "9.5", "2", total(95000),
         "Total Lignes DAC = Entête DAC\rTotal Nb Salariés Lignes DAC = Entête DAC"},
        {"sans ligne", {}, "0", "2", total(0), "Total Lignes DAC = Entête DAC\rTotal Nb Salariés Lignes DAC < Entête DAC de  -2"},
    };
    for (const Cas& c : cas) {
        const ResultatVerification r = verifier(assiettes(c.montants), entete({{4, c.enteteMontant}, {5, c.enteteEffectif}}));
        ASSERT_TRUE(r.verdictRendu) << c.nom;
        EXPECT_EQ(r.etiquettes.value(QStringLiteral("LabTotSalaires")), c.totalAttendu) << c.nom;
        // The staff total is the number of lines written, whatever the header says.
        EXPECT_EQ(r.etiquettes.value(QStringLiteral("LabTotSalaries")), QString::number(c.montants.size())) << c.nom;
        EXPECT_EQ(r.etiquettes.value(QStringLiteral("LabDAC2")), c.comparaison) << c.nom;
        EXPECT_EQ(r.etiquettes.value(QStringLiteral("LabelTot")), QStringLiteral("Mt Total Salaires Lignes :")) << c.nom;
    }
}

TEST_F(VerificationDacTest, TauxDeComptesALaLimite)
{
    // `total` default lines, the first `sansCompte` of them with both accounts zeroed.
    auto lignes = [](int sansCompte, int total) {
        QList<QStringList> l;
        for (int i = 0; i < total; ++i)
            l << (i < sansCompte ? employe({{14, VingtZeros}}) : employe());
        return l;
    };
    // Ten lines at 60000.50 make 600005, so only the account rate varies.
    const QStringList dix = entete({{4, "600005"}, {5, "10"}});
    // One of ten is exactly 10 %: accepted, with the advice.
    ResultatVerification r = verifier(lignes(1, 10), dix);
    EXPECT_EQ(textesBoites(r.boites), (QStringList{resumeExtraction(1, 0), Acceptation}));
    EXPECT_EQ(r.boites.last().style, IconeInformation);
    EXPECT_EQ(r.boites.last().titre, QStringLiteral("DAC TREVAQUIN"));

    // Two of ten: returned.
    r = verifier(lignes(2, 10), dix);
    EXPECT_EQ(textesBoites(r.boites), (QStringList{resumeExtraction(2, 0), Verdict}));
    EXPECT_EQ(r.boites.last().style, IconeExclamation);
    EXPECT_EQ(r.boites.last().titre, QStringLiteral("DAC TREVAQUIN"));

    // Foreigners only: no rate, no advice.
    QList<QStringList> etrangers(3, employe({{11, "O"}, {24, "012"}, {14, VingtZeros}}));
    // Three foreign lines at 60000.50 make 180001.5; their accounts are not checked, so no
    // rejection arises.
    r = verifier(etrangers, entete({{4, "180001.5"}, {5, "3"}}));
    EXPECT_EQ(textesBoites(r.boites), QStringList{resumeExtraction(0, 0)});

    // A rejection that is neither blocking nor about accounts: no advice.
    r = verifier({employe({{7, "0000"}})});
    EXPECT_EQ(textesBoites(r.boites), QStringList{resumeExtraction(1, 0)});
}

TEST_F(VerificationDacTest, NumerotationEtCompteursSurTrenteDeuxBits)
{
    // More national lines than a 16-bit counter holds.
    const int n = 33000;
    // The header amount is n × 60000 plus 0.50 for the one line left at its default 60000.50. Its
    // field 6 is set to 40000, which is shown as read.
    QStringList lignes{QStringLiteral("DAC NOMINATIVE TREVAQUIN VER 1.0"),
                       ligneChamps(entete({{4, QString::number(qint64(n) * 60000) + ".5"}, {5, QString::number(n)}, {6, "40000"}}))};
    const QString ligne = ligneChamps(employe({{16, "60000"}, {22, "Non fournie"}}));
    for (int i = 0; i < n; ++i)
        lignes << ligne;
    // Index 2 is the first employee line, after the first line and the header; it keeps the
    // default amount of 60000.50.
    lignes[2] = ligneChamps(employe({{22, "Non fournie"}}));
    const ResultatVerification r = verifierFichierDac(ecrire(lignes, nomExporte(entete())), QDate());
    ASSERT_TRUE(r.verdictRendu);
    // Each line has the mail placeholder, so every line is tolerated once and the last finding is
    // numbered n.
    EXPECT_EQ(r.sansIncidence.taille(), n);
    EXPECT_EQ(r.sansIncidence.lignes.last(), QString::number(n));
    EXPECT_EQ(r.etiquettes.value(QStringLiteral("LabTotSalaries")), QString::number(n));
    EXPECT_EQ(r.etiquettes.value(QStringLiteral("LabNbDACReel")), QStringLiteral("40000"));
    EXPECT_EQ(r.etiquettes.value(QStringLiteral("LabDAC2")),
              QStringLiteral("Total Lignes DAC = Entête DAC\rTotal Nb Salariés Lignes DAC = Entête DAC"));
    EXPECT_EQ(textesBoites(r.boites), QStringList{resumeExtraction(0, n)});
}

TEST_F(VerificationDacTest, MemeResultatSousUneVirguleDecimale)
{
    // The first line's amount is negative, with a blank inside it. The second has a duration of "6
    // 6", read as 66. Lines total -1234.50 + 60000.50 = 58766, which is 0.50 above the header's
    // 58765.5.
    const QList<QStringList> employes = {employe({{16, "-1 234.50"}}), employe({{16, "60000.5"}, {17, "6 6"}})};
    const QStringList champs = entete({{4, "58765,5"}, {5, "2"}});
    const ResultatVerification point = verifier(employes, champs);
    ParametresRegionaux::definirLocale(QLocale(QLocale::French, QLocale::France));
    const ResultatVerification virgule = verifier(employes, champs);
    EXPECT_TRUE(point.verdictRendu);
    EXPECT_TRUE(virgule.verdictRendu);
    EXPECT_EQ(textesBoites(point.boites), textesBoites(virgule.boites));
    EXPECT_EQ(point.sansIncidence.messages, virgule.sansIncidence.messages);
    // The amount reaches the checks with the regional separator.
    EXPECT_EQ(point.rejets.textesCourts.value(0), QStringLiteral("Salaire Annuel = -1234.50 est Non Numérique"));
    EXPECT_EQ(virgule.rejets.textesCourts.value(0), QStringLiteral("Salaire Annuel = -1234,50 est Non Numérique"));
    EXPECT_EQ(point.etiquettes.value(QStringLiteral("LabDAC2")),
              virgule.etiquettes.value(QStringLiteral("LabDAC2")).replace(QLatin1Char(','), QLatin1Char('.')));
    // The header amount is read with either separator; the difference is shown the regional way.
    EXPECT_EQ(virgule.etiquettes.value(QStringLiteral("LabSalDAC")), QStringLiteral("58765,5"));
    EXPECT_EQ(point.etiquettes.value(QStringLiteral("LabSalDAC")), QStringLiteral("58765.5"));
    // The 0.50 difference is shown with a comma under the French locale, hence ",50" before the
    // line break.
    EXPECT_TRUE(virgule.etiquettes.value(QStringLiteral("LabDAC2")).startsWith(QStringLiteral("Total Lignes DAC > Entête DAC de  ")));
    EXPECT_TRUE(virgule.etiquettes.value(QStringLiteral("LabDAC2")).contains(QStringLiteral(",50\r")));
}

} // namespace
