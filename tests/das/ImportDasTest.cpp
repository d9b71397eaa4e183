// The reader of the older DAS files (no database) and the import that writes
// what it read.
#include <QDate>
#include <gtest/gtest.h>

#include "das/ImportDas.h"
#include "support/BaseSansFenetre.h"
#include "platform/FichierTexte.h"
#include "support/Graines.h"
#include "LignesDasAnciennes.h"

using namespace lignes_das;

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

const int AnneeCourante = QDate::currentDate().year();

// The bytes of a file made of these lines, each ended by CR LF.
QByteArray octets(const QStringList& lignes)
{
    QByteArray b;
    for (const QString& l : lignes)
        b += encoderWindows1252(l) + "\r\n";
    garderGraine(QStringLiteral("das.txt"), b);
    return b;
}

LectureFichierDas analyser(const QStringList& lignes) { return analyserFichierDas(octets(lignes)); }

// "Ligne 5 : cause" of every fault.
QStringList fautes(const LectureFichierDas& lu)
{
    QStringList t;
    for (const ErreurImport& e : lu.erreurs)
        t << e.texte();
    return t;
}

// --- Columns -------------------------------------------------------------------

TEST(ImportDasColonnes, PremierFormatLuEnEntierSurSes358Colonnes)
{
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
    QString texte;
    for (int i = 0; i < largeurs.size(); ++i)
        texte += QString(largeurs[i], QChar(u'A' + i));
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
    EXPECT_EQ(r.numSalarie, q("000000000000"));
    EXPECT_EQ(r.sf, q("C"));
    EXPECT_EQ(r.presume, q("N"));
    EXPECT_EQ(r.etranger, q("N"));
    EXPECT_EQ(r.salAnnuel, q("1234567.5"));
    EXPECT_EQ(r.nbjTravail, q("26"));
    EXPECT_EQ(r.typeDure, q("J"));
    EXPECT_EQ(r.typeDateEs, q("E"));
    EXPECT_EQ(r.sexe, q("M"));
    // Names and addresses keep the case of the file.
    l.nom = QStringLiteral("Benali");
    EXPECT_EQ(lireLigneDas(l.ligne(), false).nom, q("Benali"));

    const EnteteDasLue e = lireEnteteDas(Entete{QStringLiteral("12345678"), QStringLiteral("2019"), QStringLiteral(" 2"),
                                                QStringLiteral("1 480 000,75"), QStringLiteral(" 1 2")}
                                             .ligne());
    EXPECT_EQ(e.type, q("2"));
    EXPECT_EQ(e.sumAnnuel, q("1480000.75"));
    EXPECT_EQ(e.totalSalarie, q("12"));
}

TEST(ImportDasColonnes, LigneCourteDonneDesChampsCourtsOuVides)
{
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
    const QString coupee = l.ligne().left(350);   // the date of entry or exit cut after "01/0"
    const LigneDasLue c = lireLigneDas(coupee, false);
    EXPECT_EQ(c.dateEs, q("01/0"));
    EXPECT_EQ(c.typeDateEs, q("E"));
}

// --- Reading the file ----------------------------------------------------------------

TEST(ImportDasLecture, FichiersDesDeuxFormats)
{
    for (bool v2 : {false, true}) {
        Ligne sansMouvement = ligne(QStringLiteral("651111111122"));
        sansMouvement.dateEs = QString();
        const LectureFichierDas lu =
            analyser(fichier(v2, Entete{}, {ligne(QStringLiteral("801234567890")), sansMouvement}));
        ASSERT_EQ(lu.issue, LectureFichierDas::Lu) << fautes(lu).join('\n').toStdString();
        EXPECT_EQ(lu.fichier.deuxiemeFormat, v2);
        const EnteteDasImportee& e = lu.fichier.entete;
        EXPECT_EQ(e.numEmp, q("12345678"));
        EXPECT_EQ(e.annee, 2019);
        EXPECT_EQ(e.type, 1);
        EXPECT_DOUBLE_EQ(e.sumAnnuel, 480000.5);
        EXPECT_EQ(e.totalSalarie, 2);
        ASSERT_EQ(lu.fichier.lignes.size(), 2);
        const LigneDasImportee& p = lu.fichier.lignes[0];
        EXPECT_EQ(p.numero, 3);
        EXPECT_EQ(p.naissance, QDate(1980, 2, 1));
        EXPECT_DOUBLE_EQ(p.salaire, 240000.25);
        EXPECT_EQ(p.duree, 12);
        EXPECT_EQ(p.dateEs, QDate(2018, 7, 1));
        EXPECT_EQ(p.champs.telephone, v2 ? q("0550123456") : QString());
        // An empty date of entry or exit is no date at all.
        EXPECT_EQ(lu.fichier.lignes[1].numero, 4);
        EXPECT_FALSE(lu.fichier.lignes[1].dateEs.isValid());
    }
}

TEST(ImportDasLecture, PremiereLigneCompareeEnEntier)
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
    for (const Cas& c : cas) {
        const LectureFichierDas lu = analyser({c.premiere, Entete{}.ligne(), ligne(QStringLiteral("801234567890")).ligne()});
        EXPECT_EQ(lu.issue, LectureFichierDas::Incorrect) << c.nom;
        ASSERT_EQ(lu.erreurs.size(), 1) << c.nom;
        EXPECT_EQ(lu.erreurs[0].ligne, 1) << c.nom;
        EXPECT_TRUE(lu.fichier.lignes.isEmpty()) << c.nom;
    }
    const LectureFichierDas vide = analyserFichierDas(QByteArray());
    EXPECT_EQ(vide.issue, LectureFichierDas::Incorrect);
    EXPECT_EQ(fautes(vide).value(0), q("Ligne 1 : la première ligne doit être « DAS TREVAQUIN VER 1.0 » ou "
                                       "« DAS TREVAQUIN VER 2.0 »."));
}

TEST(ImportDasLecture, EnteteDeLaDeclaration)
{
    struct Cas {
        const char* nom;
        Entete entete;
        LectureFichierDas::Issue issue;
        const char* faute;   // "" when the file is read
    };
    const QString courante = QString::number(AnneeCourante);
    const QString suivante = QString::number(AnneeCourante + 1);
    const Cas cas[] = {
        {"1998", {QStringLiteral("12345678"), QStringLiteral("1998")}, LectureFichierDas::Lu, ""},
        {"année courante", {QStringLiteral("12345678"), courante}, LectureFichierDas::Lu, ""},
        {"1997", {QStringLiteral("12345678"), QStringLiteral("1997")}, LectureFichierDas::AnneeIncorrecte,
         "l'année de campagne 1997 n'est pas comprise entre 1998 et "},
        {"année suivante", {QStringLiteral("12345678"), suivante}, LectureFichierDas::AnneeIncorrecte,
         "n'est pas comprise entre 1998"},
        {"année non numérique", {QStringLiteral("12345678"), QStringLiteral("20A9")}, LectureFichierDas::Incorrect,
         "l'année de campagne « 20A9 » (colonnes 9 à 12) n'est pas un nombre."},
        {"année vide", {QStringLiteral("12345678"), QString()}, LectureFichierDas::Incorrect, "n'est pas un nombre"},
        {"employeur de 7 chiffres", {QStringLiteral("1234567")}, LectureFichierDas::Incorrect,
         "le numéro d'employeur « 1234567 » (colonnes 1 à 8) doit compter exactement 8 chiffres."},
        {"employeur non numérique", {QStringLiteral("1234567X")}, LectureFichierDas::Incorrect, "8 chiffres"},
        {"numéro de déclaration vide",
         {QStringLiteral("12345678"), QStringLiteral("2019"), QString()}, LectureFichierDas::Incorrect,
         "le numéro de déclaration «  » (colonnes 13 à 14) n'est pas un nombre entier."},
        {"total non numérique",
         {QStringLiteral("12345678"), QStringLiteral("2019"), QStringLiteral("1"), QStringLiteral("12O.5")},
         LectureFichierDas::Incorrect, "le total des salaires déclaré « 12O.5 » (colonnes 15 à 29)"},
        {"nombre de salariés trop grand",
         {QStringLiteral("12345678"), QStringLiteral("2019"), QStringLiteral("1"), QStringLiteral("0"),
          QStringLiteral("40000")},
         LectureFichierDas::Incorrect, "n'est pas un nombre entier de 0 à 32767"},
    };
    for (const Cas& c : cas) {
        const LectureFichierDas lu = analyser(fichier(false, c.entete, {ligne(QStringLiteral("801234567890"))}));
        EXPECT_EQ(lu.issue, c.issue) << c.nom;
        if (c.issue == LectureFichierDas::Lu) {
            EXPECT_TRUE(lu.erreurs.isEmpty()) << c.nom;
            EXPECT_EQ(lu.fichier.lignes.size(), 1) << c.nom;
        } else {
            ASSERT_EQ(lu.erreurs.size(), 1) << c.nom;
            EXPECT_EQ(lu.erreurs[0].ligne, 2) << c.nom;
            EXPECT_TRUE(lu.erreurs[0].cause.contains(q(c.faute))) << c.nom << " : " << lu.erreurs[0].cause.toStdString();
            // The employee lines are not taken from a file whose header is wrong.
            EXPECT_TRUE(lu.fichier.lignes.isEmpty()) << c.nom;
        }
    }
    const LectureFichierDas sansEntete = analyser({EnteteDasV1});
    EXPECT_EQ(sansEntete.issue, LectureFichierDas::Incorrect);
    EXPECT_EQ(fautes(sansEntete), QStringList{q("Ligne 2 : la ligne d'entête de la déclaration manque.")});
}

TEST(ImportDasLecture, ChaqueLigneFautiveEstNommee)
{
    Ligne naissance = ligne(QStringLiteral("700000000011"));
    naissance.naissance = QStringLiteral("31/02/1980");
    Ligne courte = ligne(QStringLiteral("700000000022"));
    Ligne salaire = ligne(QStringLiteral("700000000033"));
    salaire.salaire = QStringLiteral("12,50,3");
    Ligne duree = ligne(QStringLiteral("700000000044"));
    duree.duree = QStringLiteral("1.5");
    Ligne mouvement = ligne(QStringLiteral("700000000055"));
    mouvement.dateEs = QStringLiteral("2018-07-01");
    const QStringList lignes = fichier(true, Entete{}, {ligne(QStringLiteral("801234567890")), naissance}) + QStringList{
        courte.ligne(true).left(200), salaire.ligne(true), duree.ligne(true), mouvement.ligne(true),
        ligne(QStringLiteral("651111111122")).ligne(true)};

    const LectureFichierDas lu = analyser(lignes);
    EXPECT_EQ(lu.issue, LectureFichierDas::Incorrect);
    EXPECT_EQ(fautes(lu), QStringList({
                              q("Ligne 4 : la date de naissance « 31/02/1980 » n'est pas une date jj/mm/aaaa."),
                              q("Ligne 5 : le salaire annuel (colonnes 326 à 340) est vide."),
                              q("Ligne 6 : le salaire annuel « 12.50.3 » n'est pas un nombre."),
                              q("Ligne 7 : la durée de travail « 1.5 » n'est pas un nombre entier."),
                              q("Ligne 8 : la date d'entrée ou de sortie « 2018-07-01 » n'est pas une date "
                                "jj/mm/aaaa."),
                          }));
    // Nothing of a faulty file is to be written.
    EXPECT_TRUE(lu.fichier.lignes.isEmpty());

    Ligne sansNaissance = ligne(QStringLiteral("801234567890"));
    sansNaissance.naissance = QString();
    EXPECT_EQ(fautes(analyser(fichier(false, Entete{}, {sansNaissance}))),
              QStringList{q("Ligne 3 : la date de naissance (colonnes 74 à 83) est vide.")});
}

TEST(ImportDasLecture, UnMemeNumeroDeSecuriteSocialeDeuxFoisEstRefuse)
{
    const LectureFichierDas lu = analyser(fichier(false, Entete{},
                                                  {ligne(QStringLiteral("801234567890")), ligne(QString()),
                                                   ligne(QStringLiteral("651111111122")), ligne(QString()),
                                                   ligne(QStringLiteral("801234567890"))}));
    EXPECT_EQ(lu.issue, LectureFichierDas::Incorrect);
    EXPECT_EQ(fautes(lu), QStringList{q("Ligne 7 : le numéro de sécurité sociale 801234567890 figure déjà à la "
                                        "ligne 3 ; un salarié n'a qu'une ligne dans une DAS.")});

    // Employees without SS number are each an employee of their own.
    const LectureFichierDas sansNumero =
        analyser(fichier(false, Entete{}, {ligne(QString()), ligne(QStringLiteral("000000000000")), ligne(QString())}));
    EXPECT_EQ(sansNumero.issue, LectureFichierDas::Lu);
    EXPECT_EQ(sansNumero.fichier.lignes.size(), 3);
}

TEST(ImportDasLecture, LignesBlanchesDeFinEtFichierIntrouvable)
{
    const LectureFichierDas lu = analyser(fichier(false, Entete{}, {ligne(QStringLiteral("801234567890"))})
                                          + QStringList{QString(), QStringLiteral("   ")});
    EXPECT_EQ(lu.issue, LectureFichierDas::Lu);
    EXPECT_EQ(lu.fichier.lignes.size(), 1);

    const LectureFichierDas absent = lireFichierDas(QStringLiteral("/nulle/part/das.txt"));
    EXPECT_EQ(absent.issue, LectureFichierDas::Incorrect);
    ASSERT_EQ(absent.erreurs.size(), 1);
    EXPECT_EQ(absent.erreurs[0].ligne, 0);
    EXPECT_TRUE(absent.erreurs[0].cause.contains(q("ne peut pas être lu")));
}

// --- Writing -------------------------------------------------------------------------------

class ImportDasBase : public BaseSansFenetre {
protected:
    ImportDasBase() : BaseSansFenetre(QStringLiteral("import_das")) {}

    ResultatImportDas importer(const QStringList& lignes)
    {
        const LectureFichierDas lu = analyser(lignes);
        EXPECT_EQ(lu.issue, LectureFichierDas::Lu) << fautes(lu).join('\n').toStdString();
        return importerFichierDas(cn, lu.fichier);
    }
    // Every row of every table the import writes to.
    QStringList contenu()
    {
        QStringList c;
        for (const char* table : {"employeur", "annee", "entete_das", "salarie", "ligne_das"})
            c << rangs(QStringLiteral("select * from %1 order by rowid").arg(QLatin1String(table)));
        return c;
    }
};

TEST_F(ImportDasBase, EmployeurCampagneEnteteSalariesEtLignes)
{
    Ligne sansMouvement = ligne(QStringLiteral("651111111122"));
    sansMouvement.dateEs = QString();
    sansMouvement.mouvement = QStringLiteral("s");
    const ResultatImportDas r = importer(fichier(true, Entete{}, {ligne(QStringLiteral("801234567890")), sansMouvement}));
    ASSERT_EQ(r.issue, ResultatImportDas::Importe) << r.erreur.texte().toStdString();
    EXPECT_TRUE(r.employeurAjoute);
    EXPECT_TRUE(r.campagneAjoutee);
    EXPECT_EQ(r.salariesAjoutes, 2);
    EXPECT_EQ(r.lignesAjoutees, 2);

    EXPECT_EQ(rangs("select num_emp, rais_soc, adresse, tel, Mail from employeur"), QStringList{q("12345678| | | | ")});
    EXPECT_EQ(rangs("select annee, compagne from annee"), QStringList{q("2019|du 01/07/2018  au 30/06/2019")});
    EXPECT_EQ(rangs("select num_emp, annee, Type, sum_annuel, total_salarie, sum_calc, total_calc from entete_das"),
              QStringList{q("12345678|2019|1|480000.5|2|0|0")});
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
    EXPECT_TRUE(r.erreur.texte().startsWith(q("Ligne 5 : ajout de la ligne DAS impossible ("))) << r.erreur.texte().toStdString();
    EXPECT_TRUE(r.erreur.texte().contains(q("ligne refusée")));
    EXPECT_EQ(contenu(), avant);
    EXPECT_FALSE(cn.enTransaction());
}

} // namespace
