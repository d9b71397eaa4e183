// The older DAS files: their columns, and their import, read and written line
// by line.
#include <QDate>
#include <gtest/gtest.h>

#include "das/ImportDas.h"
#include "employees/ImportSalaries.h"
#include "support/BaseSansFenetre.h"
#include "platform/FichierTexte.h"
#include "platform/LecteurLignes.h"
#include "support/Graines.h"
#include "LignesDasAnciennes.h"

using namespace lignes_das;

namespace {

// Test texts are UTF-8 literals holding accented letters.
QString q(const char* s) { return QString::fromUtf8(s); }

// Read once when the tests start and passed to the import as the latest campaign year it accepts,
// so the year cases follow the clock.
const int AnneeCourante = QDate::currentDate().year();

// The bytes of a file made of these lines, each ended by CR LF.
QByteArray octets(const QStringList& lignes)
{
    QByteArray b;
    for (const QString& l : lignes)
        b += encoderWindows1252(l) + "\r\n";
    // Each file built is also handed to `garderGraine` under the name das.txt.
    garderGraine(QStringLiteral("das.txt"), b);
    return b;
}

// --- Columns -------------------------------------------------------------------

TEST(ImportDasColonnes, PremierFormatLuEnEntierSurSes358Colonnes)
{
    // The accented É in the name takes one column, so the first-format line stays 358 columns
    // long.
    Ligne l = ligne(QStringLiteral("801234567890"));
    l.nom = q("BENALI ÉPOUSE HADJ");
    const QString texte = l.ligne(false);
    ASSERT_EQ(texte.size(), 358);

    const LigneDasLue r = lireLigneDas(texte, false);
    const QStringList lus = {r.numSalarie, r.nom,       r.prenom,    r.sf,        r.dateNaiss,  r.lieuNaiss,
                             r.adresse,    r.ville,     r.cPostal,   r.presume,   r.etranger,   r.numCptCcp,
                             r.numCptBanc, r.profes,    r.salAnnuel, r.nbjTravail, r.typeDure,  r.dateEs,
                             r.typeDateEs, r.sexe};
    const QStringList attendus = {q("801234567890"), q("BENALI ÉPOUSE HADJ"), q("KARIM"), q("M"), q("01/02/1980"),
                                  q("ALGER"), q("3 CITE DES PINS"), q("BLIDA"), q("09000"), q("N"), q("N"),
                                  q("1234567 89"), q("00112345678901234561"), q("MACON"), q("240000.25"), q("12"),
                                  q("M"), q("01/07/2018"), q("E"), q("M")};
    EXPECT_EQ(lus, attendus);
    // The second format's fields do not exist in the first, whatever follows
    // the last column.
    const LigneDasLue suite = lireLigneDas(texte + l.ligne(true).mid(358), false);
    for (const QString& champ : {suite.telephone, suite.email, suite.cinNumber, suite.idNat})
        EXPECT_TRUE(champ.isEmpty());
}

TEST(ImportDasColonnes, DeuxiemeFormatLitSesQuatreChampsEnMajuscules)
{
    const QString texte = ligne(QStringLiteral("801234567890")).ligne(true);
    // 426 is 358 plus the second format's four fields of 10, 40, 15 and 3 columns; the "AU-DELA"
    // appended after them does not reach `idNat`.
    ASSERT_EQ(texte.size(), 426);
    const LigneDasLue r = lireLigneDas(texte + QStringLiteral("AU-DELA"), true);
    EXPECT_EQ(r.telephone, q("0550123456"));
    EXPECT_EQ(r.email, q("K.BENALI@MAIL.DZ"));
    EXPECT_EQ(r.cinNumber, q("123456789012345"));
    EXPECT_EQ(r.idNat, q("004"));
    EXPECT_EQ(r.sexe, q("M"));
}

TEST(ImportDasColonnes, ChampsVoisinsSansBlancs)
{
    // Every field filled to its last column with its own letter, so that a
    // column off by one shows in two fields at once.
    const QList<int> largeurs = {12, 30, 30, 1, 10, 40, 50, 50, 5, 1, 1, 20, 20, 30, 25,
                                 15, 5, 1, 10, 1, 1, 10, 40, 15, 3};
    // The widths add up to 358 for the first 21 fields and 426 with the last four, so field 15
    // (the annual salary) covers columns 326 to 340 and field 5 (the birth date) columns 74 to 83,
    // the columns named in the import's messages.
    QString texte;
    for (int i = 0; i < largeurs.size(); ++i)
        texte += QString(largeurs[i], QChar(u'A' + i));
    // The fourteenth field (letter N) is the 30 columns from 271 to 300, and no read field holds
    // any of its letters.
    const LigneDasLue r = lireLigneDas(texte, true);
    // The bank zone (letter N) is not read.
    const QList<std::pair<QString, int>> lus = {
        {r.numSalarie, 0}, {r.nom, 1},        {r.prenom, 2},      {r.sf, 3},         {r.dateNaiss, 4},
        {r.lieuNaiss, 5},  {r.adresse, 6},    {r.ville, 7},       {r.cPostal, 8},    {r.presume, 9},
        {r.etranger, 10},  {r.numCptCcp, 11}, {r.numCptBanc, 12}, {r.profes, 14},    {r.salAnnuel, 15},
        {r.nbjTravail, 16}, {r.typeDure, 17}, {r.dateEs, 18},     {r.typeDateEs, 19}, {r.sexe, 20},
        {r.telephone, 21}, {r.email, 22},     {r.cinNumber, 23},  {r.idNat, 24}};
    for (const auto& [champ, i] : lus)
        EXPECT_EQ(champ, QString(largeurs[i], QChar(u'A' + i))) << "champ " << i;

    // The header fields take columns 1 to 8, 9 to 12, 13 to 14, 15 to 29 and 30 to 34; the "FFF"
    // after column 34 is ignored.
    const EnteteDasLue e = lireEnteteDas(QString(8, 'A') + QString(4, 'B') + QString(2, 'C') + QString(15, 'D')
                                         + QString(5, 'E') + QStringLiteral("FFF"));
    EXPECT_EQ(QStringList({e.numEmp, e.annee, e.type, e.sumAnnuel, e.totalSalarie}),
              QStringList({QString(8, 'A'), QString(4, 'B'), QString(2, 'C'), QString(15, 'D'), QString(5, 'E')}));
}

TEST(ImportDasColonnes, TraitementsEtValeursParDefaut)
{
    // Upper case, blanks removed inside the numbers, "," read as ".", and the
    // defaults of the fields left empty.
    Ligne l;
    l.sf = QStringLiteral("c");
    l.presume = QString();
    l.etranger = QString();
    l.salaire = QStringLiteral(" 1 234 567,5");
    l.duree = QStringLiteral("2 6");
    l.unite = QStringLiteral("j");
    l.mouvement = QString();
    l.sexe = QString();
    const LigneDasLue r = lireLigneDas(l.ligne(), false);
    // The default `Ligne` gives an empty number, and an empty number is read as twelve zeros.
    EXPECT_EQ(r.numSalarie, q("000000000000"));
    EXPECT_EQ(r.sf, q("C"));
    EXPECT_EQ(r.presume, q("N"));
    EXPECT_EQ(r.etranger, q("N"));
    // " 1 234 567,5" loses its blanks and its comma becomes a dot; likewise "2 6" is read as 26.
    EXPECT_EQ(r.salAnnuel, q("1234567.5"));
    EXPECT_EQ(r.nbjTravail, q("26"));
    EXPECT_EQ(r.typeDure, q("J"));
    EXPECT_EQ(r.typeDateEs, q("E"));
    EXPECT_EQ(r.sexe, q("M"));
    // Names and addresses keep the case of the file.
    l.nom = QStringLiteral("Benali");
    EXPECT_EQ(lireLigneDas(l.ligne(), false).nom, q("Benali"));

    // " 2" gives "2", "1 480 000,75" gives "1480000.75" and " 1 2" gives "12".
    const EnteteDasLue e = lireEnteteDas(Entete{QStringLiteral("12345678"), QStringLiteral("2019"), QStringLiteral(" 2"),
                                                QStringLiteral("1 480 000,75"), QStringLiteral(" 1 2")}
                                             .ligne());
    EXPECT_EQ(e.type, q("2"));
    EXPECT_EQ(e.sumAnnuel, q("1480000.75"));
    EXPECT_EQ(e.totalSalarie, q("12"));
}

TEST(ImportDasColonnes, LigneCourteDonneDesChampsCourtsOuVides)
{
    // 18 characters: 12 for the number and the 6 of "BENALI" as the start of the name field.
    const LigneDasLue r = lireLigneDas(QStringLiteral("801234567890BENALI"), true);
    EXPECT_EQ(r.numSalarie, q("801234567890"));
    EXPECT_EQ(r.nom, q("BENALI"));
    EXPECT_TRUE(r.prenom.isEmpty());
    EXPECT_TRUE(r.dateNaiss.isEmpty());
    EXPECT_TRUE(r.salAnnuel.isEmpty());
    EXPECT_TRUE(r.idNat.isEmpty());
    // The defaults hold for a line that stops before their columns.
    EXPECT_EQ(r.presume, q("N"));
    EXPECT_EQ(r.typeDateEs, q("E"));
    EXPECT_EQ(r.sexe, q("M"));

    // A line that stops inside a field gives the part there is.
    Ligne l = ligne(QStringLiteral("801234567890"));
    // The date of entry or exit starts at column 347, so a line cut at 350 keeps its first 4
    // characters.
    const QString coupee = l.ligne().left(350);   // the date of entry or exit cut after "01/0"
    const LigneDasLue c = lireLigneDas(coupee, false);
    EXPECT_EQ(c.dateEs, q("01/0"));
    EXPECT_EQ(c.typeDateEs, q("E"));
}

// --- Reading and writing -----------------------------------------------------------------

class ImportDasBase : public BaseSansFenetre {
protected:
    // Each test works on its own database under this name.
    ImportDasBase() : BaseSansFenetre(QStringLiteral("import_das")) {}

    ResultatImportDas importerOctets(const QByteArray& contenu)
    {
        lecteur.ouvrirOctets(contenu);
        // `AnneeCourante` is the latest campaign year the import accepts.
        return importerFichierDas(cn, lecteur, AnneeCourante);
    }
    ResultatImportDas importer(const QStringList& lignes) { return importerOctets(octets(lignes)); }
    // Every row of every table the import writes to.
    QStringList contenu()
    {
        // Every row of the five tables in one list, so an empty join means nothing was stored.
        QStringList c;
        for (const char* table : {"employeur", "annee", "entete_das", "salarie", "ligne_das"})
            c << rangs(QStringLiteral("select * from %1 order by rowid").arg(QLatin1String(table)));
        return c;
    }
    // A refused file: its fault on that line, read no further than the line
    // lue (the line of the fault unless the file ends before it), nothing stored.
    void verifierRefus(const ResultatImportDas& r, ResultatImportDas::Issue issue, qsizetype ligne, const char* nom,
                       qsizetype lue = -1)
    {
        EXPECT_EQ(r.issue, issue) << nom << " : " << r.erreur.texte().toStdString();
        EXPECT_EQ(r.erreur.ligne, ligne) << nom;
        // `numeroLigne` is the last line the reader reached; -1 for `lue` stands for the line of
        // the fault.
        EXPECT_EQ(lecteur.numeroLigne(), lue < 0 ? ligne : lue) << nom;
        EXPECT_EQ(r.lignesAjoutees, 0) << nom;
        EXPECT_TRUE(contenu().join(QString()).isEmpty()) << nom;
        // A refusal must not leave a transaction open on the connection.
        EXPECT_FALSE(cn.enTransaction()) << nom;
    }

    LecteurLignes lecteur;
};

TEST_F(ImportDasBase, FichiersDesDeuxFormats)
{
    // `fichier(v2, ...)` writes the first line of the chosen format, and the import reports in
    // `deuxiemeFormat` which one it found.
    for (bool v2 : {false, true}) {
        Ligne sansMouvement = ligne(QStringLiteral("651111111122"));
        sansMouvement.dateEs = QString();
        const ResultatImportDas r =
            importer(fichier(v2, Entete{}, {ligne(QStringLiteral("801234567890")), sansMouvement}));
        ASSERT_EQ(r.issue, ResultatImportDas::Importe) << r.erreur.texte().toStdString();
        EXPECT_EQ(r.deuxiemeFormat, v2);
        const EnteteDasImportee& e = r.entete;
        EXPECT_EQ(e.numEmp, q("12345678"));
        EXPECT_EQ(e.annee, 2019);
        EXPECT_EQ(e.type, 1);
        EXPECT_DOUBLE_EQ(e.sumAnnuel, 480000.5);
        EXPECT_EQ(e.totalSalarie, 2);
        EXPECT_EQ(r.lignesAjoutees, 2);
        EXPECT_EQ(rangs("select num_salarie, date_naiss, Telephone from salarie order by rowid"),
                  QStringList({q("801234567890|1980-02-01|") + (v2 ? q("0550123456") : QString()),
                               q("651111111122|1980-02-01|") + (v2 ? q("0550123456") : QString())}));
        // An empty date of entry or exit is no date at all.
        EXPECT_EQ(rangs("select sal_annuel, nbj_travail, date_es from ligne_das order by rowid"),
                  QStringList({q("240000.25|12|2018-07-01"), q("240000.25|12|<nul>")}));
        // Emptied between the two formats, because the same employer and year imported again would
        // be refused as an existing header.
        for (const char* table : {"salarie", "ligne_das", "entete_das", "employeur", "annee"})
            executer(QStringLiteral("delete from %1").arg(QLatin1String(table)));
    }
}

TEST_F(ImportDasBase, PremiereLigneCompareeEnEntier)
{
    struct Cas {
        const char* nom;
        QString premiere;
    };
    const Cas cas[] = {
        {"format courant", QStringLiteral("DAS TREVAQUIN VER 3.0")},
        {"blanc final", EnteteDasV1 + QLatin1Char(' ')},
        {"blanc initial", QLatin1Char(' ') + EnteteDasV2},
        {"minuscules", EnteteDasV1.toLower()},
        {"fichier de salariés", EnteteFichierSalaries},
        {"ligne vide", QString()},
    };
    for (const Cas& c : cas)
        verifierRefus(importer({c.premiere, Entete{}.ligne(), ligne(QStringLiteral("801234567890")).ligne()}),
                      ResultatImportDas::Incorrect, 1, c.nom);
    // An empty file is told as such, as one that holds the end-of-file mark alone.
    for (const QByteArray& contenu : {QByteArray(), QByteArray("\x1A")}) {
        const ResultatImportDas vide = importerOctets(contenu);
        verifierRefus(vide, ResultatImportDas::Incorrect, 1, "vide", 0);
        EXPECT_EQ(vide.erreur.texte(), q("Ligne 1 : le fichier est vide."));
    }
}

TEST_F(ImportDasBase, EnteteDeLaDeclaration)
{
    struct Cas {
        const char* nom;
        Entete entete;
        ResultatImportDas::Issue issue;
        const char* faute;   // "" when the file is imported
    };
    const QString courante = QString::number(AnneeCourante);
    const QString suivante = QString::number(AnneeCourante + 1);
    // Years 1998 up to the current year pass, and years outside that range get `AnneeIncorrecte`;
    // each other fault of the header is `Incorrect`.
    const Cas cas[] = {
        {"1998", {QStringLiteral("12345678"), QStringLiteral("1998")}, ResultatImportDas::Importe, ""},
        {"année courante", {QStringLiteral("12345678"), courante}, ResultatImportDas::Importe, ""},
        {"1997", {QStringLiteral("12345678"), QStringLiteral("1997")}, ResultatImportDas::AnneeIncorrecte,
         "l'année de campagne 1997 n'est pas comprise entre 1998 et "},
        {"année suivante", {QStringLiteral("12345678"), suivante}, ResultatImportDas::AnneeIncorrecte,
         "n'est pas comprise entre 1998"},
        {"année non numérique", {QStringLiteral("12345678"), QStringLiteral("20A9")}, ResultatImportDas::Incorrect,
         "l'année de campagne « 20A9 » (colonnes 9 à 12) n'est pas un nombre."},
        {"année vide", {QStringLiteral("12345678"), QString()}, ResultatImportDas::Incorrect, "n'est pas un nombre"},
        {"employeur de 7 chiffres", {QStringLiteral("1234567")}, ResultatImportDas::Incorrect,
         "le numéro d'employeur « 1234567 » (colonnes 1 à 8) doit compter exactement 8 chiffres."},
        {"employeur non numérique", {QStringLiteral("1234567X")}, ResultatImportDas::Incorrect, "8 chiffres"},
        {"numéro de déclaration vide",
         {QStringLiteral("12345678"), QStringLiteral("2019"), QString()}, ResultatImportDas::Incorrect,
         "le numéro de déclaration «  » (colonnes 13 à 14) n'est pas un nombre entier."},
        {"total non numérique",
         {QStringLiteral("12345678"), QStringLiteral("2019"), QStringLiteral("1"), QStringLiteral("12O.5")},
         ResultatImportDas::Incorrect, "le total des salaires déclaré « 12O.5 » (colonnes 15 à 29)"},
        {"nombre de salariés trop grand",
         {QStringLiteral("12345678"), QStringLiteral("2019"), QStringLiteral("1"), QStringLiteral("0"),
          QStringLiteral("40000")},
         ResultatImportDas::Incorrect, "n'est pas un nombre entier de 0 à 32767"},
    };
    for (const Cas& c : cas) {
        const ResultatImportDas r = importer(fichier(false, c.entete, {ligne(QStringLiteral("801234567890"))}));
        // An imported case is cleared so that the next one, for the same employer and year, is not
        // refused as an existing header.
        if (c.issue == ResultatImportDas::Importe) {
            EXPECT_EQ(r.issue, c.issue) << c.nom << " : " << r.erreur.texte().toStdString();
            EXPECT_EQ(r.lignesAjoutees, 1) << c.nom;
            for (const char* table : {"salarie", "ligne_das", "entete_das", "employeur", "annee"})
                executer(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        } else {
            // The employee lines are not read after a wrong header.
            verifierRefus(r, c.issue, 2, c.nom);
            EXPECT_TRUE(r.erreur.cause.contains(q(c.faute))) << c.nom << " : " << r.erreur.cause.toStdString();
        }
    }
    const ResultatImportDas sansEntete = importer({EnteteDasV1});
    verifierRefus(sansEntete, ResultatImportDas::Incorrect, 2, "sans entête", 1);
    EXPECT_EQ(sansEntete.erreur.texte(), q("Ligne 2 : la ligne d'entête de la déclaration manque."));
}

TEST_F(ImportDasBase, LaPremiereLigneFautiveArreteLaLectureEtNeLaisseRien)
{
    // 31/02/1980 has the jj/mm/aaaa shape but is no real date.
    Ligne naissance = ligne(QStringLiteral("700000000011"));
    naissance.naissance = QStringLiteral("31/02/1980");
    Ligne sansNaissance = ligne(QStringLiteral("700000000011"));
    sansNaissance.naissance = QString();
    Ligne salaire = ligne(QStringLiteral("700000000033"));
    salaire.salaire = QStringLiteral("12,50,3");
    Ligne duree = ligne(QStringLiteral("700000000044"));
    duree.duree = QStringLiteral("1.5");
    Ligne mouvement = ligne(QStringLiteral("700000000055"));
    mouvement.dateEs = QStringLiteral("2018-07-01");
    struct Cas {
        QString ligne4;
        const char* faute;
        qsizetype lue = 4;   // the last line read
    };
    const Cas cas[] = {
        {naissance.ligne(true), "Ligne 4 : la date de naissance « 31/02/1980 » n'est pas une date jj/mm/aaaa."},
        {sansNaissance.ligne(true), "Ligne 4 : la date de naissance (colonnes 74 à 83) est vide."},
        {ligne(QStringLiteral("700000000022")).ligne(true).left(200),
         "Ligne 4 : le salaire annuel (colonnes 326 à 340) est vide."},
        {salaire.ligne(true), "Ligne 4 : le salaire annuel « 12.50.3 » n'est pas un nombre."},
        {duree.ligne(true), "Ligne 4 : la durée de travail « 1.5 » n'est pas un nombre entier."},
        {mouvement.ligne(true),
         "Ligne 4 : la date d'entrée ou de sortie « 2018-07-01 » n'est pas une date jj/mm/aaaa."},
        // A blank line is an employee line once another line follows it.
        {QString(), "Ligne 4 : la date de naissance (colonnes 74 à 83) est vide.", 5},
    };
    for (const Cas& c : cas) {
        // The line after the wrong one is wrong as well: only the first is told.
        const QStringList lignes = fichier(true, Entete{}, {ligne(QStringLiteral("801234567890"))})
            + QStringList{c.ligne4, naissance.ligne(true), ligne(QStringLiteral("651111111122")).ligne(true)};
        const ResultatImportDas r = importer(lignes);
        verifierRefus(r, ResultatImportDas::Incorrect, 4, c.faute, c.lue);
        EXPECT_EQ(r.erreur.texte(), q(c.faute));
    }
}

TEST_F(ImportDasBase, OctetsQuiNeSontPasDuTexte)
{
    const QByteArray debut = octets(fichier(true, Entete{}, {ligne(QStringLiteral("801234567890"))}));
    QByteArray utf8 = encoderWindows1252(ligne(QStringLiteral("651111111122")).ligne(true));
    // BENALI becomes a spelling written in UTF-8, inside an otherwise Windows-1252 file.
    utf8.replace("BENALI", "B\xC3\x89NALI");
    struct Cas {
        const char* nom;
        QByteArray octets;
        qsizetype ligne;
        const char* faute;
    };
    const Cas cas[] = {
        {"NUL dans la ligne 1", QByteArray("DAS TREVAQUIN VER 2.0\0", 22), 1,
         "Ligne 1 : la colonne 22 contient un caractère de contrôle (code 0), qui n'est pas du texte."},
        {"fichier UTF-8", debut + utf8 + "\r\n", 4,
         "Ligne 4 : le fichier est enregistré en UTF-8 ; il doit l'être en Windows-1252."},
        {"octet indéfini", debut + "801234567891B\x8D", 4,
         "Ligne 4 : la colonne 14 contient l'octet 0x8D, que Windows-1252 ne définit pas."},
        {"marque d'ordre UTF-8", "\xEF\xBB\xBF" + debut, 1,
         "Ligne 1 : le fichier est enregistré en UTF-8 ; il doit l'être en Windows-1252."},
        {"Ctrl-Z suivi d'une fin de ligne", debut + "\x1A\r\n", 4,
         "Ligne 4 : la colonne 1 contient un caractère de contrôle (code 26), qui n'est pas du texte."},
    };
    for (const Cas& c : cas) {
        const ResultatImportDas r = importerOctets(c.octets);
        verifierRefus(r, ResultatImportDas::Incorrect, c.ligne, c.nom);
        EXPECT_EQ(r.erreur.texte(), q(c.faute)) << c.nom;
    }
}

// A file as an older tool writes it: a TAB inside the place of birth, the
// end-of-file mark after the last line, with or without its line end.
TEST_F(ImportDasBase, TabulationEtMarqueDeFinDeFichier)
{
    Ligne l = ligne(QStringLiteral("801234567890"));
    l.lieu = QStringLiteral("ORAN\tCENTRE");
    const QByteArray contenu = octets(fichier(true, Entete{}, {l}));
    // The mark follows either the last CR LF or takes its place; both are accepted, and the TAB is
    // stored in `lieu_naiss` as it stands.
    for (const QByteArray& avecMarque : {contenu + "\x1A", contenu.chopped(2) + "\x1A"}) {
        garderGraine(QStringLiteral("das.txt"), avecMarque);
        const ResultatImportDas r = importerOctets(avecMarque);
        ASSERT_EQ(r.issue, ResultatImportDas::Importe) << r.erreur.texte().toStdString();
        EXPECT_EQ(r.lignesAjoutees, 1);
        EXPECT_EQ(rangs("select num_salarie, lieu_naiss from salarie"), QStringList{q("801234567890|ORAN\tCENTRE")});
        for (const char* table : {"salarie", "ligne_das", "entete_das", "employeur", "annee"})
            executer(QStringLiteral("delete from %1").arg(QLatin1String(table)));
    }
}

TEST_F(ImportDasBase, UnMemeNumeroDeSecuriteSocialeDeuxFoisEstRefuse)
{
    const ResultatImportDas r = importer(fichier(false, Entete{},
                                                 {ligne(QStringLiteral("801234567890")), ligne(QString()),
                                                  ligne(QStringLiteral("651111111122")), ligne(QString()),
                                                  ligne(QStringLiteral("801234567890"))}));
    verifierRefus(r, ResultatImportDas::Incorrect, 7, "doublon");
    EXPECT_EQ(r.erreur.texte(), q("Ligne 7 : le numéro de sécurité sociale 801234567890 figure déjà à la "
                                  "ligne 3 ; un salarié n'a qu'une ligne dans une DAS."));

    // Employees without SS number are each an employee of their own.
    const ResultatImportDas sansNumero =
        importer(fichier(false, Entete{}, {ligne(QString()), ligne(QStringLiteral("000000000000")), ligne(QString())}));
    EXPECT_EQ(sansNumero.issue, ResultatImportDas::Importe);
    EXPECT_EQ(sansNumero.lignesAjoutees, 3);
}

TEST_F(ImportDasBase, LignesBlanchesDeFinEtFichierIntrouvable)
{
    // Trailing lines, empty or of blanks only, are not employee lines when nothing follows them.
    const ResultatImportDas r = importer(fichier(false, Entete{}, {ligne(QStringLiteral("801234567890"))})
                                         + QStringList{QString(), QStringLiteral("   ")});
    EXPECT_EQ(r.issue, ResultatImportDas::Importe) << r.erreur.texte().toStdString();
    EXPECT_EQ(r.lignesAjoutees, 1);

    const ResultatImportDas absent = importerFichierDas(cn, QStringLiteral("/nulle/part/das.txt"));
    EXPECT_EQ(absent.issue, ResultatImportDas::Incorrect);
    EXPECT_EQ(absent.erreur.ligne, 0);
    EXPECT_TRUE(absent.erreur.cause.contains(q("ne peut pas être lu")));
    EXPECT_FALSE(cn.enTransaction());
}

TEST_F(ImportDasBase, EmployeurCampagneEnteteSalariesEtLignes)
{
    Ligne sansMouvement = ligne(QStringLiteral("651111111122"));
    sansMouvement.dateEs = QString();
    // A lower-case "s" is stored as S, and the empty date as null.
    sansMouvement.mouvement = QStringLiteral("s");
    const ResultatImportDas r = importer(fichier(true, Entete{}, {ligne(QStringLiteral("801234567890")), sansMouvement}));
    ASSERT_EQ(r.issue, ResultatImportDas::Importe) << r.erreur.texte().toStdString();
    EXPECT_TRUE(r.employeurAjoute);
    EXPECT_TRUE(r.campagneAjoutee);
    EXPECT_EQ(r.salariesAjoutes, 2);
    EXPECT_EQ(r.lignesAjoutees, 2);

    // A new employer gets blank texts for its other columns, and a new campaign gets its period
    // label, running from 1 July of the year before to 30 June.
    EXPECT_EQ(rangs("select num_emp, rais_soc, adresse, tel, Mail from employeur"), QStringList{q("12345678| | | | ")});
    EXPECT_EQ(rangs("select annee, compagne from annee"), QStringList{q("2019|du 01/07/2018  au 30/06/2019")});
    EXPECT_EQ(rangs("select num_emp, annee, Type, sum_annuel, total_salarie, sum_calc, total_calc from entete_das"),
              QStringList{q("12345678|2019|1|480000.5|2|0|0")});
    // Columns the file does not carry: `banque` and `agence_banque` are stored as empty texts,
    // while `NumActeNaiss` and `NIN` stay null.
    EXPECT_EQ(rangs("select num_salarie, cpt_z, nom, prenom, sf, date_naiss, lieu_naiss, adresse, ville, c_postal, "
                    "presume, etranger, num_cpt_ccp, num_cpt_banc, banque, agence_banque, profes, SEXE, Telephone, "
                    "Email, CinNumber, IdNat, NumActeNaiss, NIN from salarie where num_salarie = '801234567890'"),
              QStringList{q("801234567890|1|BENALI|KARIM|M|1980-02-01|ALGER|3 CITE DES PINS|BLIDA|09000|N|N|"
                            "1234567 89|00112345678901234561|||MACON|M|0550123456|K.BENALI@MAIL.DZ|123456789012345|"
                            "004|<nul>|<nul>")});
    EXPECT_EQ(rangs("select num_salarie, num_emp, cpt_z, annee, type_das, sal_annuel, nbj_travail, type_dure, date_es, "
                    "type_date_es from ligne_das order by rowid"),
              QStringList({q("801234567890|12345678|1|2019|1|240000.25|12|M|2018-07-01|E"),
                           q("651111111122|12345678|1|2019|1|240000.25|12|M|<nul>|S")}));
}

TEST_F(ImportDasBase, PremierFormatStockeDesTextesVidesPourLesChampsDuSecond)
{
    ASSERT_EQ(importer(fichier(false, Entete{}, {ligne(QStringLiteral("801234567890"))})).issue,
              ResultatImportDas::Importe);
    // The first format stores empty texts, not nulls, in the four second-format columns.
    EXPECT_EQ(rangs("select Telephone, Email, CinNumber, IdNat from salarie"), QStringList{q("|||")});
}

TEST_F(ImportDasBase, NumerotationDesSalariesSansNumero)
{
    // The counters follow the highest of the whole register, and an employee
    // without number is always a new one, even one that looks the same.
    executer("insert into salarie (num_salarie, cpt_z, nom) values ('000000000000', 7, 'BENALI')");
    executer("insert into salarie (num_salarie, cpt_z, nom) values ('700000000011', 1, 'CONNU')");
    executer("insert into employeur (num_emp, rais_soc) values ('12345678', 'SOCIETE')");
    executer("insert into annee (annee, compagne) values (2019, 'du 01/07/2018 au 30/06/2019')");
    const ResultatImportDas r = importer(fichier(false, Entete{},
                                                 {ligne(QString()), ligne(QStringLiteral("700000000011")),
                                                  ligne(QStringLiteral("000000000000")), ligne(QString())}));
    ASSERT_EQ(r.issue, ResultatImportDas::Importe) << r.erreur.texte().toStdString();
    EXPECT_FALSE(r.employeurAjoute);
    EXPECT_FALSE(r.campagneAjoutee);
    EXPECT_EQ(r.salariesAjoutes, 3);
    EXPECT_EQ(rangs("select num_salarie, cpt_z from ligne_das order by rowid"),
              QStringList({q("000000000000|8"), q("700000000011|1"), q("000000000000|9"), q("000000000000|10")}));
    // The known employee keeps the register's data.
    EXPECT_EQ(rangs("select nom, cpt_z from salarie where num_salarie = '700000000011'"), QStringList{q("CONNU|1")});
    EXPECT_EQ(rangs("select count(*) from salarie"), QStringList{q("5")});
    EXPECT_EQ(rangs("select rais_soc from employeur"), QStringList{q("SOCIETE")});
    EXPECT_EQ(rangs("select count(*) from annee"), QStringList{q("1")});
}

TEST_F(ImportDasBase, EnteteExistanteRefuseToutLeFichier)
{
    // A header of the employer for that campaign, whatever its number.
    executer("insert into entete_das (num_emp, annee, Type) values ('12345678', 2019, 3)");
    const QStringList avant = contenu();
    const ResultatImportDas r = importer(fichier(false, Entete{}, {ligne(QStringLiteral("801234567890"))}));
    EXPECT_EQ(r.issue, ResultatImportDas::EnteteExistante);
    EXPECT_EQ(contenu(), avant);

    // The same file twice: the second is refused and stores nothing.
    executer("delete from entete_das");
    ASSERT_EQ(importer(fichier(false, Entete{}, {ligne(QStringLiteral("801234567890"))})).issue,
              ResultatImportDas::Importe);
    const QStringList apres = contenu();
    EXPECT_EQ(importer(fichier(false, Entete{}, {ligne(QStringLiteral("801234567890"))})).issue,
              ResultatImportDas::EnteteExistante);
    EXPECT_EQ(contenu(), apres);

    // A wrong file is told as wrong first, before the clerk is asked to
    // delete the declaration already there.
    Ligne naissance = ligne(QStringLiteral("700000000011"));
    naissance.naissance = QStringLiteral("31/02/1980");
    const ResultatImportDas fautif =
        importer(fichier(false, Entete{}, {ligne(QStringLiteral("651111111122")), naissance}));
    EXPECT_EQ(fautif.issue, ResultatImportDas::Incorrect);
    EXPECT_EQ(fautif.erreur.ligne, 4);
    EXPECT_EQ(contenu(), apres);
}

TEST_F(ImportDasBase, UneLigneRefuseeNeLaisseRien)
{
    // The database refuses the third employee line: the employer, the
    // campaign, the header and the lines before it are undone.
    executer("create trigger refus before insert on ligne_das when new.num_salarie = '651111111122' "
             "begin select raise(abort, 'ligne refusée'); end");
    const QStringList avant = contenu();
    const ResultatImportDas r = importer(fichier(false, Entete{},
                                                 {ligne(QStringLiteral("801234567890")), ligne(QString()),
                                                  ligne(QStringLiteral("651111111122")),
                                                  ligne(QStringLiteral("700000000011"))}));
    EXPECT_EQ(r.issue, ResultatImportDas::Echec);
    EXPECT_EQ(r.erreur.ligne, 5);
    EXPECT_EQ(r.erreur.texte(),
              q("Ligne 5 : ajout de la ligne DAS impossible (la base de données refuse cette valeur : ligne refusée)."));
    EXPECT_EQ(contenu(), avant);
    EXPECT_FALSE(cn.enTransaction());
}

} // namespace
