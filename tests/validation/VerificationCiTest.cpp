/*
 * Tests verifierFichierCi on CI declaration files of both formats. Version 1 is fixed-width
 * (ligneV1, enteteV1) and version 2 is built with ligneV2. Each file is written into a temporary
 * directory from the field lists of entete() and employe(), with changes keyed by field number.
 * Each test reads the ResultatVerification: the boxes in display order, the rejected and tolerated
 * lists, the label texts and red flags, and whether the verdict was given and the tabs enabled.
 * The locale is set to C around each test, and the check date is fixed at 2024-03-01 because the
 * age rules depend on its year.
 */
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/FichierTexte.h"
#include "platform/ParametresRegionaux.h"
#include "validation/VerificationCi.h"
#include "AffichageQt.h"
#include "FichiersCi.h"
#include "support/Graines.h"

namespace {
using namespace FichiersCi;

// The only two first lines accepted, matched regardless of case and of surrounding blanks and
// TABs.
const QString PremiereV1 = QStringLiteral("DECLARATION CHOMAGE INTEMPERIE TREVAQUIN VER 1.0");
const QString PremiereV2 = QStringLiteral("DECLARATION CHOMAGE INTEMPERIE TREVAQUIN VER 2.0");
// The CI check still titles its file-choice and header numeric boxes with this DAS title.
const QString TitreInfo = QStringLiteral("DAS INFO");
const QString TitreFichier = QStringLiteral("Fichier Déclaration nominative CI");
const QString TitreRejete = QStringLiteral("Votre Fichier de déclaration liste nominative sera rejeté !");
// This box is the only one shown when a value cannot be read and the run stops.
const QString Anomalie = QStringLiteral(
    "Votre fichier présente des anomalies, veuillez vérifier les paramêtres régionaux de votre ordinateur SVP  "
    "(mettez le '.' au lieu de la ','   comme séparateur décimal) !");
// The closing box, shown only when at least one rejection was counted.
const QString Verdict =
    QStringLiteral("Votre Fichier de déclaration de la liste nominative vous sera retourné par la TREVAQUIN");
const QString CompteErrone = QStringLiteral(
    "Numéro de compte bancaire erroné, veuillez le corriger, afin que l'on puisse effectuer le paiement SVP");
const QString EntreeCompte = QStringLiteral("Erreur, compte bancaire de l'entreprise erroné, vérifier la clé SVP !");
const QString EntreeDates = QStringLiteral("Erreur Date arrêt ou de reprise du chantier incorrecte!");
const QString NomFichier = QStringLiteral("123456780000000001_CI.txt");
// The check date. Birth years are judged against 2024, the year of this date.
const QDate Aujourdhui(2024, 3, 1);

// Builds the summary box, its lines separated by lone CRs. For example, resume(1, 0) reports one
// rejection and no tolerated finding.
QString resume(int rejets, int tolerees)
{
    return QStringLiteral("Extraction Terminée avec Nombre Erreurs : \r  - De Rejet : %1\r  - Sans Incidence : %2")
        .arg(rejets)
        .arg(tolerees);
}

// The head of the full messages of line 1 when it is employe().
const QString Tete = QStringLiteral("Ligne N°:1  -  N° SS: 851234567826  -  Nom : BENALI AHMED");

// Collects the box texts in display order, so that a whole run can be compared with one list.
QStringList textes(const QList<BoiteAffichee>& boites)
{
    QStringList t;
    for (const BoiteAffichee& b : boites)
        t << b.texte;
    return t;
}

class VerificationCiTest : public ::testing::Test {
protected:
    // The C locale makes '.' the regional decimal separator. TearDown restores it after the test
    // that switches to French.
    void SetUp() override { ParametresRegionaux::definirLocale(QLocale::c()); }
    void TearDown() override { ParametresRegionaux::definirLocale(QLocale::c()); }

    // The default name's 18-digit prefix matches header field 1 of entete(), so the name rule
    // passes unless a test changes one of them.
    QString ecrire(const QStringList& lignes, const QString& nom = NomFichier)
    {
        const QString chemin = dossier.filePath(nom);
        EXPECT_TRUE(ecrireFixture(chemin, lignes));
        return chemin;
    }
    // Lays out the first line, then the header, then one line per employee, in that order.
    QString fichierV2(const QList<QStringList>& employes, const QStringList& champsEntete = entete(),
                      const QString& nom = NomFichier)
    {
        QStringList lignes{PremiereV2, ligneV2(champsEntete)};
        for (const QStringList& e : employes)
            lignes << ligneV2(e);
        return ecrire(lignes, nom);
    }
    // The version 1 file always gets the default name.
    QString fichierV1(const QList<QStringList>& employes, const QStringList& champsEntete = entete())
    {
        QStringList lignes{PremiereV1, enteteV1(champsEntete)};
        for (const QStringList& e : employes)
            lignes << ligneV1(e);
        return ecrire(lignes);
    }
    ResultatVerification v2(const QList<QStringList>& employes, const QStringList& champsEntete = entete())
    {
        return verifierFichierCi(fichierV2(employes, champsEntete), Aujourdhui);
    }
    ResultatVerification v1(const QList<QStringList>& employes, const QStringList& champsEntete = entete())
    {
        return verifierFichierCi(fichierV1(employes, champsEntete), Aujourdhui);
    }

    QTemporaryDir dossier;
};

// --- First line and format --------------------------------------------------------------

TEST_F(VerificationCiTest, LesDeuxFormatsSontLusEtAcceptes)
{
    // Version 1 lines are fixed-width: 172 characters for an employee line and 155 for the header.
    EXPECT_EQ(ligneV1(employe()).size(), 172);
    EXPECT_EQ(enteteV1(entete()).size(), 155);
    for (bool version1 : {false, true}) {
        const ResultatVerification r = version1 ? v1({employe()}) : v2({employe()});
        EXPECT_EQ(textes(r.boites), QStringList{resume(0, 0)}) << version1;
        EXPECT_TRUE(r.verdictRendu);
        EXPECT_TRUE(r.ongletsActives);
        EXPECT_EQ(r.rejets.taille() + r.sansIncidence.taille(), 0);
        // The header identifier "123456780000000001" splits into employer 12345678 and reference
        // 0000000001. The charge labels are blank-padded, LabDAS2 stays empty while the totals
        // agree, and LabDAS ends with a CR.
        const std::map<QString, QString> etiquettes{
            {"LabEmpl", "12345678"},          {"LabRef", "0000000001"},       {"LabDateArret", "01/02/2024"},
            {"LabDateReprise", "15/02/2024"}, {"LabMtIndemnise", "   900.00"}, {"LabEffectif", "1"},
            {"LabChg26", "   234.00"},        {"LabCh1221", "   109.89"},      {"LabChg0375", "   3.38"},
            {"LabNCompte", "00112345678901234561"}, {"LanBanque", "BNA AGENCE 101"}, {"LabTotSalaires", "900"},
            {"LabTotSalaries", "1"},          {"LabDAS2", ""},                {"LabDAS", "Nbre Erreurs De Rejet : 0 ,  Sans Incidence : 0\r"},
        };
        for (const auto& [nom, texte] : etiquettes)
            EXPECT_EQ(r.etiquettes.value(nom), texte) << nom.toStdString() << " " << version1;
        // A default of true makes a missing entry fail as well as a red one.
        for (const char* nom : {"LabMtIndemnise", "LabTotSalaires", "LabEffectif", "LabTotSalaries"})
            EXPECT_FALSE(r.enRouge.value(QString::fromLatin1(nom), true)) << nom;
        EXPECT_EQ(r.champsEntete.value(0), QStringLiteral("12345678"));
    }
}

// The end-of-file mark that older tools write after the text ends a clean
// file of either format, which stays clean; elsewhere it is a control
// character, refused.
TEST_F(VerificationCiTest, MarqueDeFinDeFichier)
{
    auto verifier = [](const QString& chemin) { return verifierFichierCi(chemin, Aujourdhui); };
    verifierMarqueDeFinDeFichier(fichierV2({employe()}), verifier);
    verifierMarqueDeFinDeFichier(fichierV1({employe()}), verifier);
}

TEST_F(VerificationCiTest, PremiereLigneEtFichierIncomplet)
{
    const QString mauvaise = QStringLiteral("Erreur Première Ligne différente de DECLARATION CHOMAGE INTEMPERIE TREVAQUIN "
                                            "VER 1.0 ou 2.0\rVeuillez corriger SVP !!!");
    struct Cas {
        const char* nom;
        QStringList lignes;
        QString boite;   // empty: accepted
    };
    // Case and surrounding blanks and TABs are ignored. A version 3.0 line or a DAS first line is
    // refused, and a file that stops after its first line is incomplete.
    const Cas cas[] = {
        {"minuscules et tabulations", {" \tdeclaration chomage intemperie trevaquin ver 2.0\t ", ligneV2(entete())}, ""},
        {"version 3.0", {"DECLARATION CHOMAGE INTEMPERIE TREVAQUIN VER 3.0", ligneV2(entete())}, mauvaise},
        {"fichier DAS", {"DAS TREVAQUIN VER 3.0", ligneV2(entete())}, mauvaise},
        {"incomplet", {PremiereV2}, QStringLiteral("FICHIER INCOMPLET !!!!!!!!!!!")},
    };
    for (const Cas& c : cas) {
        const ResultatVerification r = verifierFichierCi(ecrire(c.lignes), Aujourdhui);
        if (c.boite.isEmpty()) {
            EXPECT_EQ(textes(r.boites), QStringList{resume(0, 0)}) << c.nom;
            continue;
        }
        ASSERT_EQ(r.boites.size(), 1) << c.nom;
        EXPECT_EQ(r.boites[0].texte, c.boite) << c.nom;
        EXPECT_EQ(r.boites[0].titre, TitreFichier) << c.nom;
        // A wrong first line gets a plain OK box with the file title, and the run stops there.
        EXPECT_EQ(r.boites[0].style, BoutonOK) << c.nom;
        EXPECT_FALSE(r.verdictRendu) << c.nom;
        // The labels are reset, the lists stay empty.
        EXPECT_EQ(r.etiquettes.value("LabDateArret"), QStringLiteral("__/__/___")) << c.nom;
        EXPECT_EQ(r.etiquettes.value("LabMtIndemnise"), QStringLiteral("0")) << c.nom;
    }

    // The boxes of the file choice carry the header check's title.
    const ResultatVerification r = verifierFichierCi(QString(), Aujourdhui);
    ASSERT_EQ(r.boites.size(), 1);
    EXPECT_EQ(r.boites[0].texte, QStringLiteral("Aucun fichier n'a été sélectionné !!!"));
    EXPECT_EQ(r.boites[0].titre, TitreInfo);
}

// --- Name rule -----------------------------------------------------------------------------

TEST_F(VerificationCiTest, RegleDuNom)
{
    struct Cas {
        const char* nom;
        const char* identifiant;
        bool accepte;
    };
    // A blank before ".txt" is accepted, and so is any case of "_CI" or of the extension. A name
    // without "_CI" is refused, and so is one whose number differs. The name is cut at its first
    // "_", so "12345678123" never equals a reference padded with "_".
    const Cas cas[] = {
        {"123456780000000001_CI.txt", "123456780000000001", true},
        {"123456780000000001_CI .txt", "123456780000000001", true},
        {"123456780000000001_ci.TXT", "123456780000000001", true},
        {"123456780000000001.txt", "123456780000000001", false},
        {"123456780000000002_CI.txt", "123456780000000001", false},
        // A short reference filled up with "_": the name is cut at its first "_".
        {"12345678123_______ _CI .txt", "12345678123_______", false},
    };
    for (const Cas& c : cas) {
        // Field 1 of the header is set to the identifier, and the file is given the case's name.
        const QString chemin = fichierV2({employe()}, entete({{1, QString::fromUtf8(c.identifiant)}}), QString::fromUtf8(c.nom));
        const ResultatVerification r = verifierFichierCi(chemin, Aujourdhui);
        EXPECT_EQ(r.verdictRendu, c.accepte) << c.nom;
        if (c.accepte)
            continue;
        ASSERT_EQ(r.boites.size(), 1) << c.nom;
        EXPECT_EQ(r.boites[0].texte, QStringLiteral("Erreur Numéro réference Deuxième Ligne différente du Nom du Fichier "
                                                    "\rVeuillez corriger SVP !!!"))
            << c.nom;
        EXPECT_EQ(r.boites[0].titre, TitreFichier) << c.nom;
        // The refusal also writes its reason into LabDAS and leaves the employer label empty.
        EXPECT_EQ(r.etiquettes.value("LabDAS"), QStringLiteral("Référence Deuxième Ligne différente du Nom du Fichier!!!"))
            << c.nom;
        EXPECT_EQ(r.etiquettes.value("LabEmpl"), QString()) << c.nom;
    }
}

// --- Header ----------------------------------------------------------------------------------

TEST_F(VerificationCiTest, ControleNumeriqueDeLEntete)
{
    // An employer number with a capital letter names its file too: the
    // numeric check names it and the run goes on.
    const ResultatVerification r = verifierFichierCi(
        fichierV2({employe()}, entete({{1, "1234567A0000000001"}}), QStringLiteral("1234567A0000000001_CI.txt")), Aujourdhui);
    // One OK box names the fault, and then the usual summary follows, with the verdict still
    // given.
    EXPECT_EQ(textes(r.boites), (QStringList{QStringLiteral("N° SS Employeur Non Numérique ou Négatif!!!"), resume(0, 0)}));
    EXPECT_EQ(r.boites[0].titre, TitreInfo);
    EXPECT_EQ(r.boites[0].style, BoutonOK);
    EXPECT_TRUE(r.etiquettes.value("LabDAS").startsWith(QStringLiteral("N° SS Employeur Non Numérique ou Négatif!!!\r")));
    EXPECT_TRUE(r.verdictRendu);

    // Several faults: the first as it stands, the others with a blank before "!!!".
    const ResultatVerification plusieurs = verifierFichierCi(
        fichierV2({employe()}, entete({{1, "12345678000000000A"}, {4, "900"}, {5, "-1"}}),
                  QStringLiteral("12345678000000000A_CI.txt")),
        Aujourdhui);
    // Field 4 ("900") is valid, so only the reference and the negative count are named. They are
    // joined by a CR, and the second has a blank before "!!!".
    EXPECT_EQ(plusieurs.boites.value(0).texte,
              QStringLiteral("Référence Non Numérique ou Négatif!!!\rNombre Total des Salariés Non Numérique ou Négatif !!!"));
}

TEST_F(VerificationCiTest, ChargesEtCompteDeLEntete)
{
    const QString charge26 = QStringLiteral("le montant des charges SS 26% est incorrecte");
    const QString charge1221 = QStringLiteral("le montant des charges TREVAQUIN CP 12.21% est incorrecte");
    const QString charge0375 = QStringLiteral("le montant des charges CI part salarié 0.375% est incorrecte");
    struct Cas {
        const char* nom;
        std::map<int, QString> changements;
        QStringList boitesEntete;   // the boxes before the summary
    };
    // The defaults are amount 900 with charges 234, 109.89 and 3.38. A comma is accepted as
    // decimal mark ("109,89", "3,375"). "3.37" is refused although 900 × 0.375 % = 3.375, and
    // "cent" is refused as a wrong charge rather than stopping the run. An unreadable amount
    // (field 4) skips every charge test, even the wrong 26 %.
    const Cas cas[] = {
        {"justes, virgule décimale", {{7, "109,89"}, {8, "3,375"}}, {}},
        {"26 % faux", {{6, "235"}}, {charge26}},
        {"0.375 % au centime inférieur", {{8, "3.37"}}, {charge0375}},
        {"charge illisible", {{7, "cent"}}, {charge1221}},
        {"les trois fausses", {{6, "1"}, {7, "2"}, {8, "3"}}, {charge26, charge1221, charge0375}},
        // The amount cannot be read: the numeric check names it, no charge is tested.
        {"montant illisible", {{4, "9x0"}, {6, "1"}},
         {QStringLiteral("Montant Total des Salaires indemnisés Non Numérique ou Négatif!!!")}},
    };
    for (const Cas& c : cas) {
        // A header with no employee lines is enough for the header checks.
        const ResultatVerification r = v2({}, entete(c.changements));
        QStringList attendues = c.boitesEntete;
        for (qsizetype k = 0; k < r.boites.size(); ++k)
            if (r.boites[k].texte.startsWith(QStringLiteral("le montant"))) {
                EXPECT_EQ(r.boites[k].titre, QStringLiteral("controle charge")) << c.nom;
                EXPECT_EQ(r.boites[k].style, IconeExclamation) << c.nom;
            }
        // Wrong charges are told, never listed nor counted.
        EXPECT_EQ(r.rejets.taille(), 0) << c.nom;
        const QStringList vues = textes(r.boites);
        // The expected header boxes come first, in order, and the summary comes right after them.
        EXPECT_EQ(vues.mid(0, attendues.size()), attendues) << c.nom;
        EXPECT_EQ(vues.value(attendues.size()), resume(0, 0)) << c.nom;
    }
}

TEST_F(VerificationCiTest, CompteBancaireFauxCompteEtRendLeVerdict)
{
    // The account differs from the default only in its last digit. The single critical box is
    // counted as one rejection, so the verdict box follows.
    const ResultatVerification r = v2({employe()}, entete({{10, "00112345678901234562"}}));
    EXPECT_EQ(textes(r.boites), (QStringList{CompteErrone, resume(1, 0), Verdict}));
    EXPECT_EQ(r.boites[0].titre, TitreRejete);
    EXPECT_EQ(r.boites[0].style, IconeCritique);
    EXPECT_EQ(r.boites[2].style, IconeCritique);
    EXPECT_EQ(r.boites[2].titre, TitreApplication);
    // In the message list alone: the printed lists do not show it.
    EXPECT_EQ(r.rejets.messages, QStringList{EntreeCompte});
    EXPECT_TRUE(r.rejets.lignes.isEmpty());
    EXPECT_TRUE(r.verdictRendu);
}

TEST_F(VerificationCiTest, DatesDuChantier)
{
    const QString anterieure = QStringLiteral("Date arrêt doit être antérieur à la date de reprise, veuillez la corriger SVP");
    const QString illisible = QStringLiteral("Date arrêt ou de reprise du chantier illisible, veuillez la corriger SVP");
    struct Cas {
        const char* nom;
        std::map<int, QString> changements;
        QStringList boites;
        int rejets;
    };
    // Equal dates are accepted. In the second and third cases, the date entry and the account
    // entry are the two counted rejections, while the charge box is shown but not counted. An
    // empty stoppage date reads as illegible.
    const Cas cas[] = {
        {"égales", {{2, "15/02/2024"}}, {resume(0, 0)}, 0},
        // The charges and the account are checked all the same.
        {"reprise avant l'arrêt", {{3, "31/01/2024"}, {6, "1"}, {10, "1"}},
         {anterieure, QStringLiteral("le montant des charges SS 26% est incorrecte"), CompteErrone, resume(2, 0), Verdict},
         2},
        {"reprise illisible", {{3, "31/02/2024"}, {7, "1"}, {10, ""}},
         {illisible, QStringLiteral("le montant des charges TREVAQUIN CP 12.21% est incorrecte"), CompteErrone, resume(2, 0),
          Verdict},
         2},
        {"arrêt vide", {{2, ""}}, {illisible, resume(1, 0), Verdict}, 1},
    };
    for (const Cas& c : cas) {
        const ResultatVerification r = v2({}, entete(c.changements));
        EXPECT_EQ(textes(r.boites), c.boites) << c.nom;
        if (c.rejets > 0) {
            EXPECT_EQ(r.boites[0].titre, TitreRejete) << c.nom;
            EXPECT_EQ(r.boites[0].style, IconeCritique) << c.nom;
            EXPECT_EQ(r.rejets.messages.value(0), EntreeDates) << c.nom;
        }
        EXPECT_EQ(r.rejets.messages.size(), c.rejets) << c.nom;
        EXPECT_TRUE(r.rejets.lignes.isEmpty()) << c.nom;
    }

    // A site resumption date that cannot be read: the first employee line
    // stops the run when it compares its own resumption date with it.
    const ResultatVerification r = v2({employe()}, entete({{3, "31/02/2024"}}));
    EXPECT_EQ(textes(r.boites), (QStringList{illisible, Anomalie}));
    EXPECT_EQ(r.boites[1].style, IconeExclamation);
    EXPECT_EQ(r.rejets.messages, QStringList{EntreeDates});
    EXPECT_FALSE(r.verdictRendu);
}

TEST_F(VerificationCiTest, EnteteV2SansTelephoneEtEnteteTropCourt)
{
    // Dropping the last of the twelve header fields still gives a clean run.
    QStringList onze = entete();
    onze.removeLast();
    EXPECT_EQ(textes(verifierFichierCi(ecrire({PremiereV2, ligneV2(onze), ligneV2(employe())}), Aujourdhui).boites),
              QStringList{resume(0, 0)});
    // With two header fields missing, the run stops with the Anomalie box.
    QStringList dix = onze;
    dix.removeLast();
    EXPECT_EQ(textes(verifierFichierCi(ecrire({PremiereV2, ligneV2(dix), ligneV2(employe())}), Aujourdhui).boites),
              QStringList{Anomalie});
}

// --- Line dates --------------------------------------------------------------------------------

TEST_F(VerificationCiTest, DatesDeLaLigneEnOrdreEtAvantLaRepriseDuChantier)
{
    struct Cas {
        const char* nom;
        std::map<int, QString> changements;
        QStringList messages;   // rejection messages
    };
    // The site resumes on 15/02/2024. An employee stoppage equal to that date is accepted, and so
    // is an employee resumption on that same day. A resumption earlier than the stoppage, or later
    // than the site's, is a rejection.
    const Cas cas[] = {
        {"égales", {{7, "15/02/2024"}}, {}},
        {"reprise avant l'arrêt", {{7, "10/02/2024"}, {8, "05/02/2024"}},
         {Tete + QStringLiteral("  -  Date arret ulterieur à la date de reprise pour ce salarié !!")}},
        {"reprise du salarié le jour du chantier", {{8, "15/02/2024"}}, {}},
        {"reprise du salarié après le chantier", {{8, "16/02/2024"}},
         {Tete + QStringLiteral("  -  Date reprise de ce salarié non compatible avec celle du chantier")}},
    };
    for (const Cas& c : cas) {
        for (bool version1 : {false, true}) {
            const ResultatVerification r = version1 ? v1({employe(c.changements)}) : v2({employe(c.changements)});
            EXPECT_EQ(r.rejets.messages, c.messages) << c.nom;
            // Listed in the message list alone, counted, and the file is returned.
            EXPECT_TRUE(r.rejets.lignes.isEmpty()) << c.nom;
            // These findings enter the message list only, yet the summary counts them.
            EXPECT_EQ(textes(r.boites).value(0), resume(int(c.messages.size()), 0)) << c.nom;
            EXPECT_EQ(textes(r.boites).contains(Verdict), !c.messages.isEmpty()) << c.nom;
        }
    }
}

// The checks of single fields: the short text of the one rejection each
// value gives (none for an empty one), its full message being the line's
// head, "  -  " and the short text (an empty date says " est Vide" there).
TEST_F(VerificationCiTest, ChampsDeLaLigneUnRejetParValeurRefusee)
{
    struct Cas {
        int champ;
        const char* valeur;
        const char* court;
    };
    // "1/12/2020" is refused because its month position holds "2/". An empty SS number is
    // accepted, and so is a trailing comma, but a dot, a blank or a letter is refused. A negative
    // indemnity is reported as "Non Numérique".
    const Cas cas[] = {
        {6, "", "Date Embauche =  est Vide"},
        {6, "32/01/2020", "Date Embauche = 32/01/2020 est Non Valide"},
        // No leading zero: the month position holds "2/", above "12".
        {6, "1/12/2020", "Date Embauche = 1/12/2020 est Non Valide"},
        {6, "01/13/2020", "Date Embauche = 01/13/2020 est Non Valide"},
        {6, "2020-01-01", "Date Embauche = 2020-01-01 est Non Valide"},
        {7, "1/02/2024", "Date Arret = 1/02/2024 est Non Valide"},
        // An empty SS number is accepted, and so is a comma in it.
        {1, "", ""},
        {1, "85123456782,", ""},
        {1, "85123456782.", "N° Salarié = 85123456782. est Non Numérique"},
        {1, "8512345 7826", "N° Salarié = 8512345 7826 est Non Numérique"},
        {1, "85123456782A", "N° Salarié = 85123456782A est Non Numérique"},
        {11, "-900", "Salaire Indemnise = -900 est Non Numérique"},
        {9, "8h", "Durée Travaillée = 8h est Non Numérique"},
    };
    for (const Cas& c : cas) {
        const ResultatVerification r = v2({employe({{c.champ, QString::fromUtf8(c.valeur)}})});
        // An empty short text marks a value that is accepted.
        if (!*c.court) {
            EXPECT_EQ(r.rejets.taille(), 0) << c.valeur;
            continue;
        }
        const QString court = QString::fromUtf8(c.court);
        EXPECT_EQ(r.rejets.textesCourts, QStringList{court}) << c.valeur;
        EXPECT_EQ(r.rejets.lignes, QStringList{"1"}) << c.valeur;
        // For an empty value, the message keeps the first two words of the short text: "Date
        // Embauche =  est Vide" becomes "Date Embauche est Vide".
        const QString queue = *c.valeur ? court : court.section(QLatin1Char(' '), 0, 1) + QStringLiteral(" est Vide");
        // When field 1 is changed, the head shows the SS number as written.
        const QString ss = c.champ == 1 ? QString::fromUtf8(c.valeur) : QStringLiteral("851234567826");
        EXPECT_EQ(r.rejets.messages.value(0),
                  QStringLiteral("Ligne N°:1  -  N° SS: ") + ss + QStringLiteral("  -  Nom : BENALI AHMED  -  ") + queue)
            << c.valeur;
    }

    // An empty stoppage date is listed, then stops the run at the date order.
    const ResultatVerification r = v1({employe({{7, ""}})});
    EXPECT_EQ(r.rejets.textesCourts, QStringList{QStringLiteral("Date Arret =  est Vide")});
    EXPECT_EQ(textes(r.boites), QStringList{Anomalie});
}

TEST_F(VerificationCiTest, DateDeNaissanceEtAgesSurLAnneeDuJour)
{
    auto tete = [](const QString& ss) { return QStringLiteral("Ligne N°:1  -  N° SS: ") + ss + QStringLiteral("  -  Nom : BENALI AHMED"); };
    struct Cas {
        QString naissance;
        QString ss;
        QString message;   // a rejection, or a tolerated finding when tolere
        bool tolere;
    };
    // With 2024 as the check year, ages 16 (2008) and 85 (1939) are accepted, while 15 and 86 are
    // refused. An empty birth date gets a head with a blank after "N°:". Month-readable dates get
    // single blanks around the dashes of the head. A birth year that differs from the first two SS
    // digits is only tolerated, and "000000000000" is exempt from that comparison.
    const Cas cas[] = {
        {"15/03/2008", "081234567826", "", false},   // 2024 - 16
        {"15/03/1939", "391234567826", "", false},   // 2024 - 85
        {"15/03/2009", "091234567826", tete("091234567826") + "  -  Date Naissance = 15/03/2009 est Non Valide", false},
        {"15/03/1938", "381234567826", tete("381234567826") + "  -  Date Naissance = 15/03/1938 est Non Valide", false},
        {"", "851234567826", "Ligne N°: 1  -  N° SS: 851234567826  -  Nom : BENALI AHMED  -  Date Naissance est Vide", false},
        // The month position reads above "12": one blank around the dashes of the head,
        // also for a date written month first, which reads as a date.
        {"1/12/1985", "851234567826",
         "Ligne N°:1 - N° SS: 851234567826 - Nom : BENALI AHMED  -  Date Naissance = 1/12/1985 est Non Valide", false},
        {"12/25/1985", "851234567826",
         "Ligne N°:1 - N° SS: 851234567826 - Nom : BENALI AHMED  -  Date Naissance = 12/25/1985 est Non Valide", false},
        // Neither day first nor month first: the head of the other findings.
        {"13/25/1985", "851234567826", tete("851234567826") + "  -  Date Naissance = 13/25/1985 est Non Valide", false},
        {"15/03/1980", "811234567826",
         tete("811234567826") + "  -  Année Naissance = 80 est Différente du Début N° SS = 81", true},
        {"15/03/1980", "000000000000", "", false},
        {"15/03/1980", "", tete("") + "  -  Année Naissance = 80 est Différente du Début N° SS = ", true},
    };
    for (const Cas& c : cas) {
        const ResultatVerification r = v2({employe({{1, c.ss}, {4, c.naissance}})});
        const QStringList attendus = c.message.isEmpty() ? QStringList() : QStringList{c.message};
        // The finding must land in its own list, and the other list must stay empty.
        EXPECT_EQ(c.tolere ? r.sansIncidence.messages : r.rejets.messages, attendus) << c.naissance.toStdString();
        EXPECT_EQ(c.tolere ? r.rejets.taille() : r.sansIncidence.taille(), 0) << c.naissance.toStdString();
    }

    // The ages follow the day of the check: born in 2009 is 16 in 2025.
    EXPECT_EQ(verifierFichierCi(fichierV2({employe({{1, "091234567826"}, {4, "15/03/2009"}})}), QDate(2025, 1, 1)).rejets.taille(),
              0);
    EXPECT_EQ(verifierFichierCi(fichierV2({employe({{1, "391234567826"}, {4, "15/03/1939"}})}), QDate(2025, 1, 1))
                  .rejets.textesCourts,
              QStringList{QStringLiteral("Date Naissance = 15/03/1939 est Non Valide")});
}

// --- Numbers, hours and indemnities --------------------------------------------------------

TEST_F(VerificationCiTest, HeuresContreSalaireHoraire)
{
    struct Cas {
        const char* heures;
        const char* horaire;
        const char* rejet;
        const char* tolere;
    };
    const Cas cas[] = {
        {"8", "150", "", ""},
        {"8", "0", "Durée Travaillée = 8 est (>0) pour un Salaire Horaire Nul (=0)", ""},
        {"0", "0", "", "Durée Travaillée et Salaire Horaire Nuls (=0)"},
        {"0", "150", "", "Durée Travaillée = 0 pour Salaire Horaire >0, Risque Erreur (Sauf si Rappel)"},
    };
    for (const Cas& c : cas) {
        // The indemnity follows the hours, so that only the hours check speaks.
        const QString indemnite = QString::number(QString::fromUtf8(c.heures).toInt() * QString::fromUtf8(c.horaire).toInt() * 3 / 4);
        const ResultatVerification r = v2({employe({{9, c.heures}, {10, c.horaire}, {11, indemnite}})});
        EXPECT_EQ(r.rejets.textesCourts, *c.rejet ? QStringList{c.rejet} : QStringList()) << c.heures << c.horaire;
        EXPECT_EQ(r.sansIncidence.textesCourts, *c.tolere ? QStringList{c.tolere} : QStringList()) << c.heures << c.horaire;
    }

    // Hours or an hourly wage that cannot be read stop the run; what was
    // listed before stays.
    for (const std::map<int, QString>& changements :
         {std::map<int, QString>{{9, ""}, {2, ""}}, std::map<int, QString>{{10, "15O"}, {2, ""}}}) {
        const ResultatVerification r = v2({employe(changements)});
        EXPECT_EQ(textes(r.boites), QStringList{Anomalie});
        EXPECT_EQ(r.rejets.textesCourts, QStringList{QStringLiteral("Nom est Vide")});
    }
}

TEST_F(VerificationCiTest, IndemniteAuCentimeEnV2EtAuxQuatreDecimalesEnV1)
{
    // 7 hours at 123.45 an hour: 7 x 123.45 x 0.75 = 648.1125.
    const QString message = Tete + QStringLiteral("  -  Salaire horaire ou montant indemnise incorrecte !");
    // The header is set to 648.11 with consistent charges, so that only the indemnity can differ:
    // 648.11 × 26 % gives 168.51.
    const QStringList enteteDe648 = entete({{4, "648.11"}, {6, "168.51"}, {7, "79.13"}, {8, "2.43"}});
    struct Cas {
        const char* declaree;
        bool ecartV2;
        bool ecartV1;
    };
    // Version 2 compares the indemnity to the cent, so the exact 648.1125 differs from 648.11.
    // Version 1 compares to four decimals, so 648.11 differs there. "6 48,11" reads as 648,11.
    const Cas cas[] = {
        {"648,1125", true, false},
        {"648.11", false, true},
        {"648,12", true, true},
        {"6 48,11", false, true},   // blanks are dropped
    };
    for (const Cas& c : cas) {
        const QStringList ligne = employe({{9, "7"}, {10, "123,45"}, {11, c.declaree}});
        const std::map<QString, bool> versions{{"V2", c.ecartV2}, {"V1", c.ecartV1}};
        for (const auto& [version, ecart] : versions) {
            const ResultatVerification r = version == "V1" ? v1({ligne}, enteteDe648) : v2({ligne}, enteteDe648);
            EXPECT_EQ(r.sansIncidence.messages, ecart ? QStringList{message} : QStringList())
                << c.declaree << " " << version.toStdString();
            // In the message list alone, counted in the summary.
            EXPECT_TRUE(r.sansIncidence.lignes.isEmpty());
            EXPECT_EQ(textes(r.boites).value(0), resume(0, ecart ? 1 : 0)) << c.declaree;
        }
    }

    // Hourly wage and indemnity are read whatever the regional separator.
    ParametresRegionaux::definirLocale(QLocale(QLocale::French, QLocale::France));
    const ResultatVerification r = v2({employe({{9, "7"}, {10, "123.45"}, {11, "648,11"}})}, enteteDe648);
    EXPECT_EQ(r.sansIncidence.taille(), 0);
    EXPECT_EQ(r.etiquettes.value("LabTotSalaires"), QStringLiteral("648,11"));
}

// --- Names -------------------------------------------------------------------------------------

TEST_F(VerificationCiTest, NomsEnCapitalesEtRequis)
{
    // A surname in small letters shows in capitals in every finding after its
    // own check; the SS-number check before it shows it as read.
    const ResultatVerification r = v2({employe({{1, "8512345678A6"}, {2, "benali"}, {8, "16/02/2024"}})});
    // The name list keeps the surname as read, while the second message, written after the surname
    // check, shows it in capitals.
    ASSERT_EQ(r.rejets.nomsPrenoms.size(), 1);
    EXPECT_EQ(r.rejets.nomsPrenoms[0], QStringLiteral("benali AHMED"));
    EXPECT_EQ(r.rejets.messages.value(1),
              QStringLiteral("Ligne N°:1  -  N° SS: 8512345678A6  -  Nom : BENALI AHMED  -  Date reprise de ce salarié non "
                             "compatible avec celle du chantier"));

    const ResultatVerification vides = v1({employe({{2, ""}, {3, ""}, {5, ""}})});
    EXPECT_EQ(vides.rejets.textesCourts,
              (QStringList{QStringLiteral("Nom est Vide"), QStringLiteral("Prenom est Vide"), QStringLiteral("Profession est Vide")}));
    // Both names are empty, so the head shows "Nom :" followed by blanks, and each name entry is a
    // single blank.
    EXPECT_EQ(vides.rejets.messages.value(2),
              QStringLiteral("Ligne N°:1  -  N° SS: 851234567826  -  Nom :    -  Profession est Vide"));
    EXPECT_EQ(vides.rejets.nomsPrenoms, (QStringList{" ", " ", " "}));
    // Apostrophes become blanks.
    EXPECT_EQ(v2({employe({{2, "BEN'ALI"}, {8, "16/02/2024"}})}).rejets.messages.value(0),
              QStringLiteral("Ligne N°:1  -  N° SS: 851234567826  -  Nom : BEN ALI AHMED  -  Date reprise de ce salarié non "
                             "compatible avec celle du chantier"));
}

// --- Totals and verdict ---------------------------------------------------------------------

TEST_F(VerificationCiTest, SommeDesIndemnitesAuCentimeTronque)
{
    // The indemnity check is kept quiet with no hours and no wage; every line
    // then gives one tolerated finding of the hours and one of the indemnity.
    struct Cas {
        QStringList indemnites;
        const char* total;
    };
    // Each indemnity is cut to the cent before summing. In the first case, 12.34 + 12 + 12.50 =
    // 36.84. In the second, -12.50 + 0.01 = -12.49. A blank inside "1 000,999" is dropped, giving
    // 1000.99.
    const Cas cas[] = {
        {{"12,345", "12", "12,5"}, "36.84"},
        {{"-12,5", "0,019"}, "-12.49"},
        {{"1 000,999"}, "1000.99"},
    };
    for (const Cas& c : cas) {
        QList<QStringList> lignes;
        for (const QString& m : c.indemnites)
            lignes << employe({{9, "0"}, {10, "0"}, {11, m}});
        const ResultatVerification r = v2(lignes);
        EXPECT_EQ(r.etiquettes.value("LabTotSalaires"), QString::fromUtf8(c.total)) << c.total;
        // The employee count label equals the number of lines.
        EXPECT_EQ(r.etiquettes.value("LabTotSalaries"), QString::number(c.indemnites.size())) << c.total;
    }
    // A non-digit among the decimals stops the run.
    EXPECT_EQ(textes(v2({employe({{9, "0"}, {10, "0"}, {11, "12,x"}})}).boites), QStringList{Anomalie});
}

TEST_F(VerificationCiTest, ComparaisonDesTotauxAvecLEntete)
{
    struct Cas {
        const char* nom;
        std::map<int, QString> changements;
        QString comparaison;
        bool montantRouge;
        bool nombreRouge;
    };
    // The charges are changed along with the amount so that they stay right, for example 900.5 ×
    // 26 % gives 234.13. A header of 900.5 against a file total of 900 shows "     .5". A header
    // of 0 shows "     900.". A header count of 3 against one line shows 2, and an empty count
    // reads as below the file's 1.
    const Cas cas[] = {
        {"égaux", {}, "", false, false},
        // Below by less than one unit.
        {"montant inférieur", {{4, "900.5"}, {6, "234.13"}, {7, "109.95"}},
         "Cumul Montant indemnisé du Fichier déclaration nominative < Entête Fichier de     .5", true, false},
        {"montant supérieur", {{4, "0"}, {6, "0"}, {7, "0"}, {8, "0"}},
         "Cumul Montant indemnisé du Fichier déclaration nominative > Entête Fichier de     900.", true, false},
        {"nombre supérieur", {{5, "3"}}, "Total Nb Salariés du Fichier < Entête Fichier de  2", false, true},
        // Both: the amount text directly followed by the count text.
        {"les deux", {{4, "0"}, {6, "0"}, {7, "0"}, {8, "0"}, {5, ""}},
         "Cumul Montant indemnisé du Fichier déclaration nominative > Entête Fichier de     900.Total Nb Salariés du "
         "Fichier > Entête Fichier de  1",
         true, true},
    };
    for (const Cas& c : cas) {
        const ResultatVerification r = v2({employe()}, entete(c.changements));
        EXPECT_EQ(r.etiquettes.value("LabDAS2"), c.comparaison) << c.nom;
        // A differing total reddens both labels of its pair.
        EXPECT_EQ(r.enRouge.value("LabMtIndemnise"), c.montantRouge) << c.nom;
        EXPECT_EQ(r.enRouge.value("LabTotSalaires"), c.montantRouge) << c.nom;
        EXPECT_EQ(r.enRouge.value("LabEffectif"), c.nombreRouge) << c.nom;
        EXPECT_EQ(r.enRouge.value("LabTotSalaries"), c.nombreRouge) << c.nom;
        // Differences are no rejections: no verdict box.
        EXPECT_EQ(textes(r.boites), QStringList{resume(0, 0)}) << c.nom;
    }

    // A header amount that cannot be read stops the run at the comparison,
    // after the summary and the tabs.
    const ResultatVerification r = v2({employe()}, entete({{4, ""}}));
    EXPECT_EQ(textes(r.boites), (QStringList{resume(0, 0), Anomalie}));
    EXPECT_TRUE(r.ongletsActives);
    EXPECT_FALSE(r.verdictRendu);
}

TEST_F(VerificationCiTest, VerdictEtLignesSuivantUneLigneIncomplete)
{
    // A tolerated finding alone gives no verdict; a rejection does.
    const ResultatVerification tolere = v2({employe({{9, "0"}, {10, "150"}, {11, "0"}})});
    EXPECT_EQ(textes(tolere.boites), QStringList{resume(0, 1)});
    const ResultatVerification rejete = v2({employe(), employe({{2, ""}})}, entete({{4, "1800"}, {5, "2"}, {6, "468"},
                                                                                      {7, "219.78"}, {8, "6.75"}}));
    EXPECT_EQ(textes(rejete.boites), (QStringList{resume(1, 0), Verdict}));
    EXPECT_EQ(rejete.rejets.lignes, QStringList{"2"});

    // A line with a field missing stops the run; the lines before stay listed.
    QStringList courte = employe();
    // Dropping the last field leaves the line one field short.
    courte.removeLast();
    const QString chemin =
        ecrire({PremiereV2, ligneV2(entete()), ligneV2(employe({{2, ""}})), ligneV2(courte), ligneV2(employe())});
    const ResultatVerification r = verifierFichierCi(chemin, Aujourdhui);
    EXPECT_EQ(textes(r.boites), QStringList{Anomalie});
    EXPECT_EQ(r.rejets.lignes, QStringList{"1"});
    EXPECT_FALSE(r.ongletsActives);
}

TEST_F(VerificationCiTest, PlusDeLignesQuUnEntierSur16Bits)
{
    // 32768 is one more than the largest 16-bit signed integer.
    const int n = 32768;
    const QList<QStringList> lignes(n, employe());
    // The header totals match the 32768 lines: 900 × 32768 = 29491200, whose 12.21 % is 3600875.52
    // and whose 0.375 % is 110592. LabDAS2 is therefore empty.
    const ResultatVerification r = v2(lignes, entete({{4, QString::number(900 * n)}, {5, QString::number(n)}, {6, QString::number(234 * n)},
                                                      {7, "3600875.52"}, {8, "110592"}}));
    EXPECT_EQ(textes(r.boites), QStringList{resume(0, 0)});
    EXPECT_EQ(r.etiquettes.value("LabTotSalaries"), QStringLiteral("32768"));
    EXPECT_EQ(r.etiquettes.value("LabTotSalaires"), QStringLiteral("29491200"));
    EXPECT_EQ(r.etiquettes.value("LabDAS2"), QString());
}

} // namespace
