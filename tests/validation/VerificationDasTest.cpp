/*
 * Checks verifierFichierDas end to end by writing declaration files into the fixture's temporary
 * folder and reading back the ResultatVerification it returns: the message boxes with their text,
 * title and style, the rejected and tolerated entry lists, the label map, and the verdict and tab
 * flags. VerificationDasTest assembles each file from the expected first line, a header built by
 * entete() and one row per employe() with chosen fields overridden. VerificationLignesDas runs
 * tables of one-line files and compares both entry lists through verifierListes. The cases go from
 * refusals before any line is read, through header findings and faults that stop the run, to
 * per-field line checks, rates, totals, locale independence and line counts above 16 bits.
 */
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

#include "core/Main1.h"
#include "platform/FichierTexte.h"
#include "platform/ParametresRegionaux.h"
#include "validation/VerificationFichier.h"
#include "AideVerification.h"
#include "FichiersDas.h"

namespace {
using namespace FichiersDas;

// Title of the boxes raised by the file and header checks; the summary and fault boxes carry
// TitreApplication instead, so a test can tell which stage spoke.
const QString TitreDas = QStringLiteral("DAS INFO");
// Final box of a file that will be sent back; it always comes last in the boxes list, after the
// summary and any rate message.
const QString Verdict = QStringLiteral("Votre Das Contient des Erreurs !!!\rElle sera retournée par la TREVAQUIN !!!\r"
                                       "Veuillez Corriger votre Fichier avant envoi, S.V.P!!!");

// Every helper defaults the file name to one whose employer number and year match entete()'s
// default fields, so the name rule passes unless a case changes one of them.
class VerificationDasTest : public TestVerificationFichier {
protected:
    QString ecrire(const QStringList& lignes, const QString& nom = QStringLiteral("12345678_DAS_2019.txt"))
    {
        return TestVerificationFichier::ecrire(lignes, nom);
    }
    // Writes the expected first line, the header row and one row per employee, in that order, so
    // that only the header and the rows vary between cases.
    QString fichier(const QList<QStringList>& employes, const QStringList& champsEntete = entete(),
                    const QString& nom = QStringLiteral("12345678_DAS_2019.txt"))
    {
        return ecrire(lignesFichier(QStringLiteral("DAS TREVAQUIN VER 3.0"), champsEntete, employes), nom);
    }
    // Fixes the verification date, so checks that depend on it give the same answer on every run.
    ResultatVerification verifier(const QList<QStringList>& employes, const QStringList& champsEntete = entete())
    {
        return verifierFichierDas(fichier(employes, champsEntete), QDate(2019, 9, 1));
    }
};

// --- File, first line, name rule ------------------------------------------------------------

TEST_F(VerificationDasTest, FichierRefuseAvantLaLecture)
{
    // A null chemin stands for "nothing selected"; the other paths point into the fixture folder.
    struct Cas {
        const char* nom;
        QString chemin;
        QString boite;
    };
    // A file with no line at all, which gives the empty-file box rather than the incomplete-file
    // box.
    const QString vide = ecrire({}, QStringLiteral("12345678_DAS_2019.txt"));
    // The a.TXT and b.txt names break the name rule, yet their refusal names the first line or the
    // missing lines, so those checks run before the name rule; the upper-case .TXT also shows the
    // extension comparison ignores case.
    const Cas cas[] = {
        {"rien de choisi", QString(), QStringLiteral("Aucun fichier n'a été sélectionné !!!")},
        {"extension", ecrire({QStringLiteral("DAS TREVAQUIN VER 3.0")}, QStringLiteral("12345678_DAS_2019.csv")),
         QStringLiteral("Format Fichier Sélectionné Incorrect (Différent de .txt) !!!")},
        {"fichier vide", vide, QStringLiteral("FICHIER VIDE !!!!!!!!!!!")},
        {"fichier disparu", dossier.filePath(QStringLiteral("absent.txt")),
         QStringLiteral("Impossible de lire le fichier absent.txt !!!")},
        {"première ligne", ecrire({QStringLiteral("DAS TREVAQUIN VER 2.0"), ligneChamps(entete())}, QStringLiteral("a.TXT")),
         QStringLiteral("Erreur Première Ligne différente de   DAS TREVAQUIN VER 3.0   \rVeuillez corriger SVP !!!")},
        {"incomplet", ecrire({QStringLiteral("DAS TREVAQUIN VER 3.0")}, QStringLiteral("b.txt")),
         QStringLiteral("FICHIER INCOMPLET !!!!!!!!!!!")},
    };
    // Each refusal must give exactly one OK box with the DAS title and leave everything else
    // untouched: no verdict, no tabs, no entries and an empty LabDAS.
    for (const Cas& c : cas) {
        const ResultatVerification r = verifierFichierDas(c.chemin, QDate(2019, 9, 1));
        ASSERT_EQ(r.boites.size(), 1) << c.nom;
        EXPECT_EQ(r.boites[0].texte, c.boite) << c.nom;
        EXPECT_EQ(r.boites[0].titre, TitreDas) << c.nom;
        EXPECT_EQ(r.boites[0].style, BoutonOK) << c.nom;
        EXPECT_FALSE(r.verdictRendu) << c.nom;
        EXPECT_FALSE(r.ongletsActives) << c.nom;
        EXPECT_EQ(r.rejets.taille() + r.sansIncidence.taille(), 0) << c.nom;
        EXPECT_EQ(r.etiquettes.value(QStringLiteral("LabDAS")), QString()) << c.nom;
    }
}

TEST_F(VerificationDasTest, PremiereLigneEnMinusculesEntoureeDeBlancsEtTabulations)
{
    // The blanks at both ends are trimmed first, then every TAB is removed: a
    // blank that stands inside a TAB stays in the line.
    struct Cas {
        const char* premiere;
        bool acceptee;
    };
    // Traced cases: " \tDas ...\t  " loses its outer blanks and then its TABs and is accepted in
    // any case; "\t das ..." keeps the blank that follows its leading TAB and is refused;
    // "DAS\tTREVAQUIN ..." loses its inner TAB, which glues two words together, and is refused.
    const Cas cas[] = {
        {"  das trevaquin ver 3.0  ", true},
        {"\tdas trevaquin ver 3.0\t\t", true},
        {" \tDas Trevaquin Ver 3.0\t  ", true},
        {"DAS\tTREVAQUIN VER 3.0", false},
        {"\t das trevaquin ver 3.0", false},
        {"das trevaquin ver 3.0 \t", false},
    };
    const QString mauvaise = QStringLiteral("Erreur Première Ligne différente de   DAS TREVAQUIN VER 3.0   \rVeuillez corriger SVP !!!");
    for (const Cas& c : cas) {
        const QString chemin = ecrire({QString::fromUtf8(c.premiere), ligneChamps(entete()), ligneChamps(employe())});
        const ResultatVerification r = verifierFichierDas(chemin, QDate(2019, 9, 1));
        EXPECT_EQ(r.verdictRendu, c.acceptee) << c.premiere;
        // An accepted first line, followed by a clean header and row, yields only the summary box
        // with zero rejected and zero tolerated entries.
        EXPECT_EQ(textesBoites(r.boites), QStringList{c.acceptee ? resumeExtraction(0, 0) : mauvaise}) << c.premiere;
    }
}

TEST_F(VerificationDasTest, RegleDuNomDuFichier)
{
    struct Cas {
        const char* nom;
        const char* fichier;
        QStringList boites;
        QString labDas;
    };
    const QString employeur = QStringLiteral("Erreur N° Employeur Deuxième Ligne différent du Nom du Fichier \rVeuillez corriger SVP !!!");
    const QString annee = QStringLiteral("Erreur Année Deuxième Ligne différente du Nom du Fichier \rVeuillez corriger SVP !!!");
    const QString labEmployeur = QStringLiteral("N° Employeur Deuxième Ligne différent du Nom du Fichier!!!");
    const QString labAnnee = QStringLiteral("Année Deuxième Ligne différente du Nom du Fichier!!!");
    // When both numbers differ, the employer box comes before the year box, and LabDAS joins the
    // two label texts in the same order with a carriage return.
    const Cas cas[] = {
        {"année", "12345678_DAS_2018.TXT", {annee}, labAnnee},
        {"employeur", "12345679_DAS_2019.txt", {employeur}, labEmployeur},
        {"les deux", "87654321_DAS_2020.txt", {employeur, annee}, labEmployeur + QLatin1Char('\r') + labAnnee},
    };
    for (const Cas& c : cas) {
        // A null date is passed because the name rule does not depend on the verification date.
        const ResultatVerification r = verifierFichierDas(fichier({employe()}, entete(), QString::fromUtf8(c.fichier)), QDate());
        EXPECT_EQ(textesBoites(r.boites), c.boites) << c.nom;
        for (const BoiteAffichee& b : r.boites)
            EXPECT_EQ(b.titre, TitreDas) << c.nom;
        EXPECT_EQ(r.etiquettes.value(QStringLiteral("LabDAS")), c.labDas) << c.nom;
        EXPECT_EQ(r.etiquettes.value(QStringLiteral("LabEmpl")), QString()) << c.nom;
        // Besides reading no line, a name-rule failure leaves LabEmpl empty and renders no
        // verdict.
        EXPECT_EQ(r.rejets.taille(), 0) << c.nom;   // no line was read
        EXPECT_FALSE(r.verdictRendu) << c.nom;
    }
}

// --- Header ------------------------------------------------------------------------------------

TEST_F(VerificationDasTest, ControleDeLEntete)
{
    struct Cas {
        QString numero, somme, nombre;
        QString constats;
    };
    // Only the text "0" counts as a null number, while "00" passes; "X" gives both number
    // findings; a negative amount and a lettered amount give differently spaced texts; and an
    // empty amount raises nothing at this stage. Findings are joined with carriage returns in the
    // order number, amount, count.
    const Cas cas[] = {
        {"0", "240000,50", "1", "Numéro DAS Nul!!! Il Doit Etre Supérieur à 0 !!!"},
        {"00", "240000,50", "1", ""},
        {"-1", "240000,50", "1", "Numéro DAS Non Numérique ou Négatif!!!"},
        {"1", "", "1", ""},
        {"X", "-240000,50", "1",
         "Numéro DAS Nul!!! Il Doit Etre Supérieur à 0 !!!\rNuméro DAS Non Numérique ou Négatif!!!\r"
         "Montant Total des Salaires Non Numérique ou Négatif !!!"},
        {"1", "24A", "1", "Montant Total des Salaires Non Numérique ou Négatif!!!"},
        {"-1", "240000,50", "1a", "Numéro DAS Non Numérique ou Négatif!!!\rNombre Total des Salariés Non Numérique ou Négatif !!!"},
    };
    for (const Cas& c : cas) {
        // entete() takes its arguments in the order amount, count, number.
        const ResultatVerification r = verifier({employe()}, entete(c.somme, c.nombre, c.numero));
        // A header without findings produces no box bearing the DAS title first.
        if (c.constats.isEmpty()) {
            EXPECT_NE(r.boites.value(0).titre, TitreDas) << c.numero.toStdString();
            continue;
        }
        ASSERT_FALSE(r.boites.isEmpty());
        EXPECT_EQ(r.boites[0].texte, c.constats) << c.numero.toStdString();
        EXPECT_EQ(r.boites[0].titre, TitreDas);
        // LabDAS starts with the findings followed by a carriage return, and the extraction
        // summary follows after that.
        EXPECT_TRUE(r.etiquettes.value(QStringLiteral("LabDAS")).startsWith(c.constats + QLatin1Char('\r')));
        // The header's findings never stop the run.
        EXPECT_GE(r.boites.size(), 2);
        // Only the first 20 characters are compared, so the check holds whatever counts the
        // summary carries.
        EXPECT_EQ(r.boites[1].texte.left(20), resumeExtraction(0, 0).left(20));
    }
}

TEST_F(VerificationDasTest, FichierPropreEtSesEtiquettes)
{
    const ResultatVerification r = verifier({employe()});
    EXPECT_EQ(r.rejets.taille(), 0);
    EXPECT_EQ(r.sansIncidence.taille(), 0);
    ASSERT_EQ(r.boites.size(), 1);
    EXPECT_EQ(r.boites[0].texte, resumeExtraction(0, 0));
    EXPECT_EQ(r.boites[0].titre, TitreApplication);
    EXPECT_EQ(r.boites[0].style, BoutonOK);
    EXPECT_TRUE(r.verdictRendu);
    EXPECT_TRUE(r.ongletsActives);
    // The header fields come back in the order employer, year, number, amount, count, with the
    // amount's decimal comma turned into a point.
    EXPECT_EQ(r.champsEntete, (QStringList{"12345678", "2019", "1", "240000.50", "1"}));
    // The amounts are padded and grouped by thousands with blanks. The month labels cover July of
    // the year before the declared one through June of it, with each quarter label placed after
    // its third month.
    const std::map<QString, QString> attendues = {
        {"LabEmpl", "12345678"},
        {"LabAnn", "2019"},
        {"LabNumDAS", "1"},
        {"LabSalDAS", "   240 000.50"},
        {"LabNbDAS", "1"},
        {"LabTotSalaires", "   240 000.50"},
        {"LabTotSalaries", "1"},
        {"LabelTot", "Mt Total Salaires Lignes :"},
        {"LabelTotNbSal", "Nb Total Salariés :"},
        {"LabDAS", "Nbre Erreurs De Rejet : 0 ,  Sans Incidence : 0\r"},
        {"LabDAS2", "Total Lignes DAS = Entête DAS\rTotal Nb Salariés Lignes DAS = Entête DAS"},
        {"LabDAS3", ""},
        {"LabSommeDAC", ""},
        {"Lab07", "2018-07"}, {"Lab08", "2018-08"}, {"Lab09", "2018-09"}, {"LabT3", "2018-T3"},
        {"Lab10", "2018-10"}, {"Lab11", "2018-11"}, {"Lab12", "2018-12"}, {"LabT4", "2018-T4"},
        {"Lab01", "2019-01"}, {"Lab02", "2019-02"}, {"Lab03", "2019-03"}, {"LabT1", "2019-T1"},
        {"Lab04", "2019-04"}, {"Lab05", "2019-05"}, {"Lab06", "2019-06"}, {"LabT2", "2019-T2"},
    };
    for (const auto& [nom, texte] : attendues)
        EXPECT_EQ(r.etiquettes.value(nom), texte) << nom.toStdString();
    // After the run, the global June reference holds the first of June of the declared year, in
    // day/month/year form.
    EXPECT_EQ(DateReferenceJuin, QStringLiteral("01/06/2019"));
}

// The end-of-file mark that older tools write after the text ends a clean
// file, which stays clean; elsewhere it is a control character, refused.
// A file of the first line and the mark is incomplete, the mark alone empty.
TEST_F(VerificationDasTest, MarqueDeFinDeFichier)
{
    auto verifier = [](const QString& chemin) { return verifierFichierDas(chemin, QDate(2019, 9, 1)); };
    verifierMarqueDeFinDeFichier(fichier({employe()}), verifier);

    struct Cas {
        QByteArray octets;
        QString boite;
    };
    const Cas cas[] = {
        {"\x1A", QStringLiteral("FICHIER VIDE !!!!!!!!!!!")},
        {"DAS TREVAQUIN VER 3.0\r\n\x1A", QStringLiteral("FICHIER INCOMPLET !!!!!!!!!!!")},
        {"DAS TREVAQUIN VER 3.0\x1A", QStringLiteral("FICHIER INCOMPLET !!!!!!!!!!!")},
    };
    for (const Cas& c : cas) {
        // Every case reuses a name that passes the name rule, so only the bytes written decide the
        // box.
        const QString chemin = dossier.filePath(QStringLiteral("12345678_DAS_2019.txt"));
        QFile f(chemin);
        // Truncate is needed because the file is rewritten for each case; otherwise an earlier
        // case's bytes could remain after the shorter new contents.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.octets);
        f.close();
        EXPECT_EQ(textesBoites(verifier(chemin).boites), QStringList{c.boite}) << c.octets.toStdString();
    }
}

TEST_F(VerificationDasTest, EnteteSansLigneDonneZeroEtZero)
{
    // Header amount "0", header count "2" and no row: the line totals are 0 and 0, so the amounts
    // agree while the count differs by 0 − 2 = −2.
    const ResultatVerification r = verifier({}, entete(QStringLiteral("0"), QStringLiteral("2")));
    ASSERT_GE(r.boites.size(), 1);
    EXPECT_EQ(r.boites[0].texte, resumeExtraction(0, 0));
    EXPECT_EQ(r.etiquettes.value(QStringLiteral("LabTotSalaries")), QStringLiteral("0"));
    EXPECT_EQ(r.etiquettes.value(QStringLiteral("LabDAS2")),
              QStringLiteral("Total Lignes DAS = Entête DAS\rTotal Nb Salariés Lignes DAS < Entête DAS de  -2"));
}

// --- Run-time faults --------------------------------------------------------------------------

TEST_F(VerificationDasTest, AnomaliesArretentLaVerification)
{
    struct Cas {
        const char* nom;
        QList<QStringList> employes;
        QStringList champsEntete;
        // Expected box texts in order; the last one is always TexteAnomalie.
        QStringList boites;        // expected, in order
        qsizetype rejets;
        bool ongletsActives;
    };
    // The row loses its last field, so reading it fails partway through the line.
    QStringList courte = employe();
    courte.removeLast();
    // The case list shows where the run stops. A lettered decimal salary stops it after one
    // rejected entry has been recorded. A null or empty header count lets the lines finish, with
    // the summary shown, before the fault. Only the empty header amount leaves the tabs activated.
    const Cas cas[] = {
        // The lines before the faulty one keep their entries.
        {"ligne courte", {employe({{4, "X"}}), courte}, entete(), {TexteAnomalie}, 0, false},
        {"décimale non numérique", {employe({{17, "1500.7x"}})}, entete(), {TexteAnomalie}, 1, false},
        {"entête : nombre nul", {employe()}, entete("240000,50", "0"), {resumeExtraction(0, 0), TexteAnomalie}, 0, false},
        {"entête : nombre vide", {employe()}, entete("240000,50", ""), {resumeExtraction(0, 0), TexteAnomalie}, 0, false},
        {"entête : montant vide", {employe()}, entete("", "1"), {resumeExtraction(0, 0), TexteAnomalie}, 0, true},
        {"date de mouvement vide", {employe({{20, ""}})}, entete(), {TexteAnomalie}, 1, false},
        {"durée non numérique", {employe({{18, "douze"}})}, entete(), {TexteAnomalie}, 1, false},
        {"téléphone illisible", {employe({{23, "0A50123456"}})}, entete(), {TexteAnomalie}, 0, false},
        {"SS numérique à virgule", {employe({{1, "85,234567826"}})}, entete(), {TexteAnomalie}, 0, false},
        {"sans SS, entrée sans date", {employe({{1, "000000000000"}, {20, "1er juin"}})}, entete(), {TexteAnomalie}, 0, false},
        // The lines' total less the header's leaves the currency's range.
        {"écart des totaux hors limites", {employe({{17, "922337203685477"}})}, entete("-1"),
         {QStringLiteral("Montant Total des Salaires Non Numérique ou Négatif!!!"), resumeExtraction(0, 0), TexteAnomalie}, 0,
         true},
    };
    // Each case must end on the fault box with the exclamation icon and the application title, and
    // must never render a verdict.
    for (const Cas& c : cas) {
        const ResultatVerification r = verifier(c.employes, c.champsEntete);
        EXPECT_EQ(textesBoites(r.boites), c.boites) << c.nom;
        EXPECT_EQ(r.boites.last().style, IconeExclamation) << c.nom;
        EXPECT_EQ(r.boites.last().titre, TitreApplication) << c.nom;
        EXPECT_EQ(r.rejets.taille(), c.rejets) << c.nom;
        EXPECT_FALSE(r.verdictRendu) << c.nom;
        EXPECT_EQ(r.ongletsActives, c.ongletsActives) << c.nom;
    }
    // The first line's tolerated entry stays after the fault of the second.
    const ResultatVerification r = verifier({employe({{4, "X"}}), courte});
    EXPECT_EQ(r.sansIncidence.textesCourts,
              QStringList{QStringLiteral("Situation Familiale = X est Différente de M(Marié) ou C(Célibataire)")});
}

TEST_F(VerificationDasTest, DeuxPassagesDonnentLesMemesListes)
{
    // Row 1 carries two tolerated codes and row 2 an empty name, which is rejected.
    const QString chemin = fichier({employe({{4, "X"}, {22, "Z"}}), employe({{2, ""}})});
    const ResultatVerification a = verifierFichierDas(chemin, QDate());
    // Equal lists from two runs on the same path show that one run's entries do not leak into the
    // next.
    const ResultatVerification b = verifierFichierDas(chemin, QDate());
    EXPECT_EQ(a.rejets.messages, b.rejets.messages);
    EXPECT_EQ(a.sansIncidence.messages, b.sansIncidence.messages);
    EXPECT_EQ(a.sansIncidence.taille(), 2);
    EXPECT_EQ(a.rejets.taille(), 1);
    // Line numbers are stored as text and count rows from 1 after the header: the second row is
    // "2".
    EXPECT_EQ(a.rejets.lignes, QStringList{QStringLiteral("2")});
}

// --- Line checks -------------------------------------------------------------------------------

struct CasLigne {
    const char* nom;
    std::map<int, QString> changements;
    QList<Constat> rejets;
    QList<Constat> tolerees;
};

// Entries of line 1 with the fixture's SS number.
const QString SS = numeroSS(QStringLiteral("85"));
// P is the full message prefix with the name; PC stops after the SS number, as the SS, NIN and
// period findings print it.
const QString P = QStringLiteral("Ligne N°:1  -  N° SS: ") + SS + QStringLiteral("  -  Nom : BENALI AHMED");
const QString PC = QStringLiteral("Ligne N°:1  -  N° SS: ") + SS;
const QString NP = QStringLiteral("BENALI AHMED");

// Builds an entry whose short text is the message body itself, which is how most single-field
// findings are worded.
Constat courant(const QString& corps) { return {P + QStringLiteral("  -  ") + corps, corps, NP}; }

class VerificationLignesDas : public VerificationDasTest {
protected:
    // Each case verifies a one-row file and must still render a verdict, which proves the finding
    // did not raise a fault. Both lists are then compared with the row's first field passed along.
    void executer(const QList<CasLigne>& cas)
    {
        for (const CasLigne& c : cas) {
            const QStringList champs = employe(c.changements);
            const ResultatVerification r = verifier({champs});
            EXPECT_TRUE(r.verdictRendu) << c.nom << " : " << textesBoites(r.boites).join(QStringLiteral(" | ")).toStdString();
            verifierListes(r.rejets, c.rejets, champs[0], c.nom, "rejets");
            verifierListes(r.sansIncidence, c.tolerees, champs[0], c.nom, "sans incidence");
        }
    }
};

TEST_F(VerificationLignesDas, CodesARemplacer)
{
    // Codes are read case-blind but shown upper-cased (z becomes Z). The phone cases accept the
    // 004 prefix and an empty value but flag 021, 005 and a nine-digit number. An empty mail is
    // accepted, while the flagged ones are shown upper-cased.
    executer({
        {"situation familiale minuscule", {{4, "m"}}, {}, {}},
        {"situation familiale", {{4, "X"}}, {}, {courant("Situation Familiale = X est Différente de M(Marié) ou C(Célibataire)")}},
        {"catégorie", {{22, "z"}}, {}, {courant("Categorie = Z est Différente de M(Masculin) ou F(Féminin)")}},
        {"présumé", {{10, "Q"}}, {}, {courant("Présumé = Q est Différent de O(Oui) ou N(Non)")}},
        {"étranger inconnu", {{11, "X"}}, {}, {courant("Etranger = X est Différent de O(Oui) ou N(Non)")}},
        {"type de mouvement", {{21, "X"}}, {}, {courant("Type Entrée / Sortie = X est Différent de E(Entrée) ou S(Sortie)")}},
        {"téléphone 021", {{23, "0210123456"}}, {}, {courant("Telephone = 0210123456 est incorrecte")}},
        {"téléphone 005", {{23, "0050123456"}}, {}, {courant("Telephone = 0050123456 est incorrecte")}},
        {"téléphone court", {{23, "055012345"}}, {}, {courant("Telephone = 055012345 est incorrecte")}},
        {"téléphone 004", {{23, "0040123456"}}, {}, {}},
        {"téléphone vide", {{23, ""}}, {}, {}},
        {"mail sans arobase", {{24, "abc.com"}}, {}, {courant("Mail = ABC.COM est incorrecte")}},
        {"mail sans point final", {{24, "a@b.info"}}, {}, {courant("Mail = A@B.INFO est incorrecte")}},
        {"mail vide", {{24, ""}}, {}, {}},
    });
}

TEST_F(VerificationLignesDas, EtrangerEtNationalite)
{
    const QString mal = QStringLiteral("Etranger = O code nationalité incorrecte");
    // The argument only labels the case; every wrong nationality code gives the same rejected
    // entry.
    auto etranger = [&](const char*) { return Constat{P + "  -  " + mal, QStringLiteral("Etranger mal renseignée"), NP}; };
    const Constat nationaliteVide{P + "  -  Nationalite est Vide", QStringLiteral("Nationalite =  est Vide"), NP};
    // The codes probe the limits: 001 and 246 pass, 0 and 247 are refused, and 004 is refused too.
    // A lower-case "o" marks a foreigner just as "O" does.
    executer({
        {"code national", {{11, "O"}, {26, "004"}}, {etranger("004")}, {}},
        {"code 0", {{11, "O"}, {26, "0"}}, {etranger("0")}, {}},
        {"code 247", {{11, "O"}, {26, "247"}}, {etranger("247")}, {}},
        {"code 001", {{11, "o"}, {26, "001"}}, {}, {}},
        {"code 246", {{11, "O"}, {26, "246"}}, {}, {}},
        // A foreigner's NIN and accounts are never tested.
        {"NIN d'étranger", {{11, "O"}, {26, "012"}, {30, "abc"}, {13, ""}}, {}, {}},
        // The short text of the empty nationality keeps the empty value between its blanks.
        {"code vide", {{11, "O"}, {26, ""}}, {etranger("")}, {nationaliteVide}},
        {"nationalité vide d'un national", {{26, ""}}, {}, {nationaliteVide}},
    });
}

TEST_F(VerificationLignesDas, NumeroSS)
{
    // Carries other year digits than the fixture's birth date, so the year comparison fails.
    const QString ss86 = QStringLiteral("861234567826");
    // Keeps the first ten digits and replaces the last two with 27, so only the control key is
    // wrong.
    const QString ssCle = SS.left(10) + QStringLiteral("27");
    const QString mauvaiseCle = QStringLiteral("Ligne N°:1  -  N° SS: ") + ssCle;
    const QString d = QStringLiteral("N° Salarié");
    // Length, key and year findings print the PC prefix with their own spacing. A non-numeric or
    // empty number is reported as a field value, with the full P prefix.
    executer({
        {"année de naissance", {{1, ss86}},
         {{"Ligne N°:1  -  N° SS: " + ss86 + "   Numéro SS ou date naissance Incorrecte !",
           d + " / Pas de concordance entre le Numéro  SS et la date de naissance !", NP}},
         {}},
        {"onze chiffres", {{1, "85123456782"}},
         {{"Ligne N°:1  -  N° SS: 85123456782  Taille  Numéro SS doit être égal à 12 !",
           d + " / la Numéro SS est constitué de 12 chiffres !", NP}},
         {}},
        {"clé", {{1, ssCle}}, {{mauvaiseCle + "  Clés de controle du Numéro  SS incorrecte ! ", d + " /  Clés SS Incorrecte", NP}}, {}},
        {"lettre", {{1, "85123456782A"}},
         {{"Ligne N°:1  -  N° SS: 85123456782A  -  Nom : BENALI AHMED  -  N° Salarié = 85123456782A est Non Numérique",
           d + " = 85123456782A est Non Numérique", NP}},
         {}},
        {"vide", {{1, ""}},
         {{"Ligne N°:1  -  N° SS:   -  Nom : BENALI AHMED  -  N° Salarié =  est Non Numérique", d + " =  est Non Numérique", NP}},
         {}},
        // A national whose SS number does not carry the birth certificate's digits;
        // the NIN carries the other certificate number and is tolerated.
        {"acte de naissance", {{31, "09999"}},
         {{PC + "  ou Numéro acte de naissance Incorrecte ",
           d + " / Le Numéro acte de naissance ne correspond pas au Numéro SS !", NP}},
         {{PC + "  -  NIN : 123456789012345678 Incorrecte ", "NIN NIN Incorrecte", NP}}},
        // A foreigner's SS number is not compared with the birth certificate.
        {"acte d'un étranger", {{11, "O"}, {26, "012"}, {31, "09999"}}, {}, {}},
    });
}

TEST_F(VerificationLignesDas, SansNumeroSSEtRegleDeJuin)
{
    const QString zero = QStringLiteral("000000000000");
    const Constat sansNumero{"Ligne N°:1  -  N° SS: 000000000000  -  Nom : BENALI AHMED  N° SS non fournie !",
                             "N° Salarié / N° SS Incorrecte !", NP};
    // An all-zero SS number is tolerated for an exit, and for an entry on or after the June
    // reference date; an entry on the day before that reference is rejected.
    executer({
        {"sortie", {{1, zero}, {21, "S"}, {20, "31/12/2018"}, {19, "J"}, {18, "100"}}, {}, {sansNumero}},
        {"entrée au 31 mai", {{1, zero}, {20, "31/05/2019"}, {19, "J"}, {18, "30"}}, {sansNumero}, {}},
        {"entrée au 1er juin", {{1, zero}, {20, "01/06/2019"}, {19, "J"}, {18, "30"}}, {}, {sansNumero}},
    });
    // An excused line counts as a valid SS number: no rate message, no verdict.
    const ResultatVerification r = verifier({employe({{1, zero}, {21, "S"}, {20, "31/12/2018"}, {19, "J"}, {18, "100"}})});
    // Only the summary box appears, with one tolerated entry.
    EXPECT_EQ(textesBoites(r.boites), QStringList{resumeExtraction(0, 1)});
}

TEST_F(VerificationLignesDas, Nin)
{
    const Constat incorrect{PC + "  -  NIN : 000000000000000000 Incorrecte ", "NIN NIN Incorrecte", NP};
    // Eighteen zeros and seventeen digits are only tolerated, but a leading minus sign makes the
    // field non-numeric and therefore rejected.
    executer({
        {"dix-huit zéros", {{30, "000000000000000000"}}, {}, {incorrect}},
        {"trop court", {{30, "12345678901234567"}}, {}, {{PC + "  -  NIN : 12345678901234567 Incorrecte ", "NIN NIN Incorrecte", NP}}},
        {"négatif", {{30, "-23456789012345678"}},
         {{P + "  -  NIN = -23456789012345678 est Non Numérique", "NIN = -23456789012345678 est Non Numérique", NP}},
         {}},
    });
}

TEST_F(VerificationLignesDas, DatesEtAges)
{
    // Sets the SS year digits to match the birth date, so only the age check can speak.
    auto naissance = [](const char* yy, const char* date) {
        return std::map<int, QString>{{1, numeroSS(QString::fromLatin1(yy))}, {5, QString::fromLatin1(date)}};
    };
    auto age = [](const char* yy, const char* date, const char* fin) {
        const QString ss = numeroSS(QString::fromLatin1(yy));
        const QString corps = QStringLiteral("Date Naissance = ") + QString::fromLatin1(date);
        return Constat{"Ligne N°:1  -  N° SS: " + ss + "  -  Nom : BENALI AHMED  -  " + corps + " est Non Valide",
                       corps + QString::fromUtf8(fin), NP};
    };
    // The age limits are inclusive: 16 and 85 pass, 15 and 86 are rejected, and an impossible
    // calendar day gets the plain "Non Valide" ending. A bad movement date is rejected, while a
    // bad movement type on the same row is only tolerated.
    executer({
        {"16 ans", naissance("03", "01/01/2003"), {}, {}},
        {"15 ans", naissance("04", "01/01/2004"), {age("04", "01/01/2004", " age de moins de 15 ans")}, {}},
        {"85 ans", naissance("34", "01/01/1934"), {}, {}},
        {"86 ans", naissance("33", "01/01/1933"), {age("33", "01/01/1933", " age de plus de 85 ans")}, {}},
        {"pas une date", naissance("85", "31/02/1985"), {age("85", "31/02/1985", " est Non Valide")}, {}},
        {"date de mouvement illisible", {{20, "32/01/2019"}, {21, "X"}},
         {courant("Date Entrée / Sortie = 32/01/2019 est Non Valide")},
         {courant("Type Entrée / Sortie = X est Différent de E(Entrée) ou S(Sortie)")}},
        {"date de mouvement vide", {{20, ""}, {21, "X"}},
         {{P + "  -  Date Entrée / Sortie est Vide", "Date Entrée / Sortie =  est vide ", NP}},
         {courant("Type Entrée / Sortie = X est Différent de E(Entrée) ou S(Sortie)")}},
    });
    // An empty birth date: "Ligne N°: " with a blank, after the SS finding of the same line.
    const ResultatVerification r = verifier({employe({{5, ""}})});
    // The empty birth date also breaks the SS year comparison, so two rejects are recorded and the
    // date entry is the second.
    ASSERT_EQ(r.rejets.taille(), 2);
    EXPECT_EQ(r.rejets.messages[1], "Ligne N°: 1  -  N° SS: " + SS + "  -  Nom : BENALI AHMED  -  Date Naissance est Vide");
    EXPECT_EQ(r.rejets.textesCourts[1], QStringLiteral("Date Naissance est Vide"));
}

TEST_F(VerificationLignesDas, SalaireEtDuree)
{
    const QString d = QStringLiteral("Durée Travaillée");
    // Salaries shown in messages have their comma turned into a point. The default duration is 12
    // months. Upper limits are 12 months, 314 days and 2512 hours. Inner blanks are dropped before
    // reading ("2 513" becomes 2513), and a negative duration yields both a non-numeric entry and
    // an out-of-range entry.
    executer({
        {"salaire avec une lettre", {{17, "1500a"}}, {courant("Salaire Annuel = 1500a est Non Numérique")}, {}},
        {"salaire négatif", {{17, "-1500,75"}}, {courant("Salaire Annuel = -1500.75 est Non Numérique")}, {}},
        {"durée sans salaire", {{17, "0"}},
         {{P + "  -  " + d + " = 12 est (>0) pour un Salaire Annuel Nul (=0)", d + " = 12 non autorisé", NP}}, {}},
        {"ni durée ni salaire", {{17, "0"}, {18, "0"}}, {}, {{P + "  -  " + d + " et Salaire Annuel Nuls (=0)", d + " et Salaire Annuel Nuls (=0)", NP}}},
        {"salaire sans durée", {{18, "0"}}, {}, {courant(d + " = 0 pour Salaire Annuel >0, Risque Erreur (Sauf si Rappel)")}},
        {"durée négative", {{18, "-1"}},
         {courant(d + " = -1 est Non Numérique"),
          courant("Type Durée Travaillée = M pour une Durée Travaillée = -1 Se Trouvant en dehors de l'Intervalle Autorisé")},
         {}},
        {"13 mois", {{18, "13"}},
         {courant("Type Durée Travaillée = M pour une Durée Travaillée = 13 Se Trouvant en dehors de l'Intervalle Autorisé")}, {}},
        {"314 jours", {{18, "314"}, {19, "J"}}, {}, {}},
        {"315 jours", {{18, "315"}, {19, "j"}},
         {courant("Type Durée Travaillée = J pour une Durée Travaillée = 315 Se Trouvant en dehors de l'Intervalle Autorisé")}, {}},
        {"2512 heures", {{18, "2512"}, {19, "H"}}, {}, {}},
        {"2513 heures", {{18, "2 513"}, {19, "H"}},
         {courant("Type Durée Travaillée = H pour une Durée Travaillée = 2513 Se Trouvant en dehors de l'Intervalle Autorisé")}, {}},
        {"unité inconnue", {{19, "A"}}, {courant("Type Durée Travaillée = A est Différent de M(Mois), J(Jour) ou H(Heure)")}, {}},
    });
}

TEST_F(VerificationLignesDas, DureeDansLaCampagne)
{
    const Constat horsPeriode{P + "  Nombre de jour travaillé ou Date entrée/sortie non valide ",
                              "Type Entrée / Sortie date incorrecte", NP};
    // Each limit is measured from the movement date to the end of the campaign, and each pair of
    // cases shows the last accepted value and the first refused one. A movement outside the
    // campaign adds a tolerated date entry to the rejected period entry.
    executer({
        {"6 mois depuis le 1er janvier", {{20, "01/01/2019"}, {18, "6"}}, {}, {}},
        {"7 mois depuis le 1er janvier", {{20, "01/01/2019"}, {18, "7"}}, {horsPeriode}, {}},
        {"1448 heures", {{20, "01/01/2019"}, {18, "1448"}, {19, "H"}}, {}, {}},
        {"1449 heures", {{20, "01/01/2019"}, {18, "1449"}, {19, "H"}}, {horsPeriode}, {}},
        {"sortie, 183 jours", {{20, "31/12/2018"}, {21, "S"}, {18, "183"}, {19, "J"}}, {}, {}},
        {"sortie, 184 jours", {{20, "31/12/2018"}, {21, "s"}, {18, "184"}, {19, "J"}}, {horsPeriode}, {}},
        {"entrée le dernier jour", {{20, "30/06/2019"}, {18, "1"}, {19, "J"}}, {}, {}},
        {"entrée après la campagne", {{20, "01/07/2019"}, {18, "1"}, {19, "J"}},
         {horsPeriode},
         {{P + "  -  Date Entrée = 01/07/2019 est > Période Campagne", "Date Entrée = 01/07/2019 est > Période Campagne", NP}}},
        {"sortie avant la campagne", {{20, "30/06/2018"}, {21, "S"}, {18, "1"}, {19, "J"}},
         {horsPeriode},
         {{P + "  -  Date Sortie = 30/06/2018 est < Période Campagne", "Date Sortie = 30/06/2018 est < Période Campagne", NP}}},
    });
}

TEST_F(VerificationLignesDas, NomsEtAdresse)
{
    // An empty name switches to a prefix that also shows the first name, and its name entry starts
    // with a blank. Missing parents' names are only tolerated and are keyed by the father's first
    // name. An address needs at least 15 characters; punctuation does not matter.
    executer({
        {"nom vide", {{2, ""}},
         {{"Ligne N°:1  -  N° SS: " + SS + "  -  Nom :   - Prénom: AHMED  -  Nom est Vide ou incorrecte", "Nom est Vide", " AHMED"}},
         {}},
        {"prénom avec un chiffre", {{3, "ahm3d"}},
         {{"Ligne N°:1  -  N° SS: " + SS + "  -  Nom : BENALI  - Prénom: AHM3D  -  Prenom est Vide ou incorrecte", "Prenom est Vide",
           "BENALI AHM3D"}},
         {}},
        {"nom de la mère vide", {{28, ""}}, {},
         {{"Ligne N°:1  -  N° SS: " + SS + "  -  Prenom Pére : MOHAMED  -  NomMere est Vide ou incorrecte", "NomMere est Vide", "MOHAMED"}}},
        {"prénom du père vide", {{27, ""}}, {},
         {{"Ligne N°:1  -  N° SS: " + SS + "  -  Prenom Pére :   -  PrenomPere est Vide ou incorrecte", "PrenomPere est Vide", ""}}},
        {"adresse de 14 caractères", {{7, "12 RUE ALGERIE"}},
         {{"Ligne N°:1  -  N° SS: " + SS + "  -  Adresse : 12 RUE ALGERIE  Vide ou non valide", "Adresse Vide ou non valide",
           "12 RUE ALGERIE"}},
         {}},
        {"adresse de 15 caractères", {{7, "12 rue d'alger!"}}, {}, {}},
    });
}

TEST_F(VerificationLignesDas, LesPremiersControlesMontrentLesNomsLus)
{
    // The SS finding comes before the names are upper-cased; the family
    // situation's finding comes after.
    const QString ssCle = SS.left(10) + QStringLiteral("27");
    const ResultatVerification r = verifier({employe({{1, ssCle}, {2, "benali"}, {4, "X"}})});
    // The rejected SS entry keeps the name as read in lower case, while the later tolerated entry
    // sees it upper-cased.
    EXPECT_EQ(r.rejets.nomsPrenoms, QStringList{QStringLiteral("benali AHMED")});
    EXPECT_EQ(r.sansIncidence.nomsPrenoms, QStringList{QStringLiteral("BENALI AHMED")});
    EXPECT_TRUE(r.sansIncidence.messages.value(0).contains(QStringLiteral("Nom : BENALI AHMED")));
}

TEST_F(VerificationLignesDas, Comptes)
{
    // Field 12 is the postal account and field 13 the bank account. A valid postal account alone
    // is enough, while a short postal account with no bank account, or a postal-looking RIB given
    // as the bank account, is rejected.
    executer({
        {"aucun compte valable", {{12, "123"}, {13, ""}},
         {{P + "  -  N° Compte CCP  123    / et compte Bancaire non disponible", "N° Compte CCP Vide ou non valide", "123"}},
         {}},
        {"compte postal seul", {{12, "123456768"}, {13, ""}}, {}, {}},
        {"RIB postal refusé comme compte bancaire", {{12, ""}, {13, "00712345678901234561"}},
         {{P + "  -  N° Compte CCP     00712345678901234561 / et compte Bancaire non disponible", "N° Compte CCP Vide ou non valide", ""}},
         {}},
    });
}

// --- Rates, totals and verdict ---------------------------------------------------------------

TEST_F(VerificationDasTest, TauxSSInsuffisant)
{
    // The header declares two employees but one row has a valid SS number, giving 1 / 2 = 50 %:
    // the rate message and the verdict follow the summary, and the verdict is still counted as
    // rendered.
    const ResultatVerification r = verifier({employe()}, entete("240000,50", "2"));
    EXPECT_EQ(textesBoites(r.boites),
              (QStringList{resumeExtraction(0, 0),
                           "Votre DAS sera retourné par la TREVAQUIN, un taux de " + FormatNombre(50.0, QStringLiteral(" ## ###.00"))
                               + "  % de salariés uniquement possèdent un numéro SS valide",
                           Verdict}));
    EXPECT_EQ(r.boites.last().style, IconeExclamation);
    EXPECT_EQ(r.boites.last().titre, QStringLiteral("DAS TREVAQUIN"));
    EXPECT_EQ(r.etiquettes.value(QStringLiteral("LabDAS2")),
              QStringLiteral("Total Lignes DAS = Entête DAS\rTotal Nb Salariés Lignes DAS < Entête DAS de  -1"));
    EXPECT_TRUE(r.verdictRendu);
}

TEST_F(VerificationDasTest, RejetBloquantTaitLesTauxEtRenvoieLeFichier)
{
    // Empty name and empty bank account make two blocking rejects; the rate messages are then
    // skipped and the verdict comes directly after the summary.
    const ResultatVerification r = verifier({employe({{2, ""}, {13, ""}})}, entete("240000,50", "2"));
    EXPECT_EQ(textesBoites(r.boites), (QStringList{resumeExtraction(2, 0), Verdict}));
}

TEST_F(VerificationDasTest, TauxDeComptesEtDeNin)
{
    // One national of eleven without account (9.09 %): accepted, with the advice.
    QList<QStringList> employes(10, employe());
    employes << employe({{13, ""}});
    // 1 / 11 ≈ 9.09 %, which is under the limit, so a single information box follows the summary.
    ResultatVerification r = verifier(employes, entete("2640005,50", "11"));
    EXPECT_EQ(r.rejets.taille(), 1);
    EXPECT_EQ(textesBoites(r.boites),
              (QStringList{resumeExtraction(1, 0),
                           "Votre Das sera acceptée même avec quelques lignes sans numéros de compte  CCP ou bancaire, ou SS "
                           "manquants, mais de préférence nous vous recommandant  de les renseigner !"}));
    EXPECT_EQ(r.boites.last().style, IconeInformation);
    EXPECT_EQ(r.boites.last().titre, QStringLiteral("DAS TREVAQUIN"));

    // One of ten is exactly 10 %: not above the limit, still accepted.
    QList<QStringList> dix(9, employe());
    dix << employe({{13, ""}});
    r = verifier(dix, entete("2400005", "10"));
    EXPECT_EQ(r.rejets.taille(), 1);
    ASSERT_EQ(r.boites.size(), 2);
    EXPECT_EQ(r.boites[0].texte, resumeExtraction(1, 0));
    EXPECT_EQ(r.boites[1].style, IconeInformation);

    // Two of eleven (18.18 %): the rate message and the verdict.
    employes[0] = employe({{13, ""}});
    // 2 / 11 ≈ 18.18 % crosses the limit, and the percentage is formatted with the same pattern as
    // the message.
    r = verifier(employes, entete("2640005,50", "11"));
    EXPECT_EQ(textesBoites(r.boites),
              (QStringList{resumeExtraction(2, 0),
                           "Votre DAS possède un taux de " + FormatNombre(200.0 / 11.0, QStringLiteral(" ## ###.00"))
                               + "  % de salariés ne possèdent  pas de compte CCP ou bancaire",
                           Verdict}));

    // No correct NIN among the entries: an information only.
    r = verifier({employe({{30, "000000000000000000"}})});
    EXPECT_EQ(textesBoites(r.boites),
              (QStringList{resumeExtraction(0, 1), "Votre DAS présente un faible taux " + FormatNombre(0.0, QStringLiteral(" ## ###.00"))
                                             + "  % de salariés possèdent un NIN correcte !"}));
    EXPECT_EQ(r.boites.last().style, IconeInformation);

    // Foreigners only: neither rate speaks.
    r = verifier({employe({{11, "O"}, {26, "012"}, {13, ""}, {30, ""}})});
    EXPECT_EQ(textesBoites(r.boites), QStringList{resumeExtraction(0, 0)});
}

TEST_F(VerificationDasTest, TotalDesSalaires)
{
    // Two decimals count, the third never; a negative wage keeps its sign on its cents.
    const ResultatVerification r = verifier(
        {employe({{17, "1500,75"}}), employe({{17, "1500.759"}}), employe({{17, "1 500"}}), employe({{17, "-100,25"}})},
        entete("4501.50", "4"));
    // 1500.75 + 1500.75 (the third decimal is dropped) + 1500 − 100.25 = 4401.25; against the
    // header's 4501.50 the lines fall short by 100.25.
    EXPECT_EQ(r.etiquettes.value(QStringLiteral("LabTotSalaires")), QStringLiteral("   4 401.25"));
    EXPECT_EQ(r.etiquettes.value(QStringLiteral("LabTotSalaries")), QStringLiteral("4"));
    EXPECT_EQ(r.etiquettes.value(QStringLiteral("LabDAS2")),
              QStringLiteral("Total Lignes DAS < Entête DAS de  -100.25\rTotal Nb Salariés Lignes DAS = Entête DAS"));

    // The header amount is compared as it is shown, rounded to the cent.
    const ResultatVerification arrondi = verifier({employe({{17, "100.01"}})}, entete("100.005", "1"));
    EXPECT_EQ(arrondi.etiquettes.value(QStringLiteral("LabSalDAS")), FormatNombre(100.01, QStringLiteral("## ### ### ### ###.00")));
    EXPECT_TRUE(arrondi.etiquettes.value(QStringLiteral("LabDAS2")).startsWith(QStringLiteral("Total Lignes DAS = Entête DAS\r")));

    // A wage below one unit keeps its sign on its cents too.
    const ResultatVerification moinsDUnDinar = verifier({employe({{17, "10"}}), employe({{17, "-0,50"}})}, entete("9.50", "2"));
    EXPECT_EQ(moinsDUnDinar.etiquettes.value(QStringLiteral("LabTotSalaires")), FormatNombre(9.5, QStringLiteral("## ### ### ### ###.00")));
    EXPECT_TRUE(moinsDUnDinar.etiquettes.value(QStringLiteral("LabDAS2")).startsWith(QStringLiteral("Total Lignes DAS = Entête DAS\r")));

    // The default row carries 240000.50, so it exceeds a header of 240000 by 0.5.
    const ResultatVerification plus = verifier({employe()}, entete("240000", "1"));
    EXPECT_EQ(plus.etiquettes.value(QStringLiteral("LabDAS2")),
              QStringLiteral("Total Lignes DAS > Entête DAS de  0.5\rTotal Nb Salariés Lignes DAS = Entête DAS"));
}

TEST_F(VerificationDasTest, MemeResultatSousUneVirguleDecimale)
{
    // The second row mixes a comma salary with a comma duration; the lines total 3001 against a
    // header of 3000.5.
    const QList<QStringList> employes = {employe({{17, "1500.75"}}), employe({{17, "1500,25"}, {18, "11,5"}})};
    const ResultatVerification point = verifier(employes, entete("3000.5", "2"));
    // Switching to a French locale between the two runs shows that only the printed difference
    // follows the locale's separator.
    ParametresRegionaux::definirLocale(QLocale(QLocale::French, QLocale::France));
    const ResultatVerification virgule = verifier(employes, entete("3000.5", "2"));
    EXPECT_EQ(point.rejets.messages, virgule.rejets.messages);
    EXPECT_EQ(point.sansIncidence.messages, virgule.sansIncidence.messages);
    EXPECT_EQ(textesBoites(point.boites), textesBoites(virgule.boites));
    EXPECT_TRUE(virgule.verdictRendu);
    EXPECT_EQ(virgule.etiquettes.value(QStringLiteral("LabDAS2")),
              QStringLiteral("Total Lignes DAS > Entête DAS de  0,5\rTotal Nb Salariés Lignes DAS = Entête DAS"));
    EXPECT_EQ(point.etiquettes.value(QStringLiteral("LabDAS2")),
              QStringLiteral("Total Lignes DAS > Entête DAS de  0.5\rTotal Nb Salariés Lignes DAS = Entête DAS"));
}

TEST_F(VerificationDasTest, ApostrophesEtTexteApresLeDernierChamp)
{
    QStringList champs = employe({{7, "12 RUE D'ALGER, BT 4"}});
    // Text after the row's last field separator is appended, and it must be ignored just as the
    // comma and apostrophe inside the address are.
    const QString chemin = ecrire({QStringLiteral("DAS TREVAQUIN VER 3.0"), ligneChamps(entete()), ligneChamps(champs) + QStringLiteral("reste;")});
    const ResultatVerification r = verifierFichierDas(chemin, QDate());
    EXPECT_TRUE(r.verdictRendu);
    EXPECT_EQ(r.rejets.taille(), 0);
}

TEST_F(VerificationDasTest, NumerotationDesLignesSurTrenteDeuxBits)
{
    // More lines than a 16-bit counter holds: numbers and counts stay right.
    const int n = 33000;
    QStringList lignes{QStringLiteral("DAS TREVAQUIN VER 3.0"), ligneChamps(entete("0", QString::number(n)))};
    // A zero salary with zero duration is tolerated once per row, so the tolerated count must
    // equal n, and the header amount 0 matches the line total.
    const QString propre = ligneChamps(employe({{17, "0"}, {18, "0"}}));
    for (int i = 0; i < n; ++i)
        lignes << propre;
    const ResultatVerification r = verifierFichierDas(ecrire(lignes), QDate());
    ASSERT_TRUE(r.verdictRendu);
    EXPECT_EQ(r.sansIncidence.taille(), n);
    EXPECT_EQ(r.sansIncidence.lignes.last(), QString::number(n));
    EXPECT_EQ(r.etiquettes.value(QStringLiteral("LabTotSalaries")), QString::number(n));
    EXPECT_EQ(r.boites.first().texte, resumeExtraction(0, n));
}

} // namespace
