#include <gtest/gtest.h>

#include "core/ReglesReference.h"
#include "employees/ImportSalaries.h"
#include "platform/Connexion.h"
#include "platform/FichierTexte.h"
#include "platform/LecteurLignes.h"
#include "support/BaseSansFenetre.h"
#include "support/Graines.h"
#include "LignesImport.h"

using namespace lignes_import;

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

// The bytes of a file made of these lines, each ended by CR LF.
QByteArray octets(const QStringList& lignes, bool finale = true)
{
    QByteArray b;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        b += encoderWindows1252(lignes[i]);
        // With finale false only the last line goes without CR LF. For example, lines a, b, c give
        // a CR LF b CR LF c.
        if (finale || i + 1 < lignes.size())
            b += "\r\n";
    }
    garderGraine(QStringLiteral("salaries.txt"), b);
    return b;
}

// --- Columns ---------------------------------------------------------------

TEST(ImportSalariesColonnes, ChaqueChampASesColonnes)
{
    Salarie s;
    s.num = QStringLiteral("801234567890");
    s.nom = QStringLiteral("Nom De Quinze C");        // 15 characters, fills its columns
    s.prenom = QStringLiteral("Prénom");
    s.sf = QStringLiteral("C");
    s.date = QStringLiteral("25/12/1979");
    s.lieu = QStringLiteral("Lieu");
    s.adresse = QStringLiteral("Adresse complete");
    s.profes = QStringLiteral("Profession");
    s.ville = QStringLiteral("Ville");
    s.cPostal = QStringLiteral("16000");
    s.presume = QStringLiteral("O");
    s.etranger = QStringLiteral("O");
    // The text appended after the 210 laid-out columns must reach no field.
    const QString ligne = s.ligne() + QStringLiteral("XYZ au-delà de la colonne 210");
    // The layout must be exactly 210 wide for the appended text to start right after etranger, the
    // last field.
    ASSERT_EQ(s.ligne().size(), 210);

    const SalarieImporte r = lireSalarie(ligne);
    EXPECT_EQ(r.numSalarie, s.num);
    EXPECT_EQ(r.nom, s.nom);
    EXPECT_EQ(r.prenom, s.prenom);
    EXPECT_EQ(r.sf, s.sf);
    EXPECT_EQ(r.dateNaiss, s.date);
    EXPECT_EQ(r.lieuNaiss, s.lieu);
    EXPECT_EQ(r.adresse, s.adresse);
    EXPECT_EQ(r.profes, s.profes);
    EXPECT_EQ(r.ville, s.ville);
    EXPECT_EQ(r.cPostal, s.cPostal);
    EXPECT_EQ(r.presume, s.presume);
    EXPECT_EQ(r.etranger, q("O"));
    // lireNumeroSalarie must agree with the full read on the number, taken from the first 12
    // columns.
    EXPECT_EQ(lireNumeroSalarie(ligne), s.num);
}

TEST(ImportSalariesColonnes, ChampsVoisinsSansBlancs)
{
    // Every field filled to its last column, so that a column off by one
    // shows in two fields at once.
    QString ligne;
    // The widths add up to 210, giving these columns: number 1-12, nom 13-27, prenom 28-42, sf 43,
    // date 44-53, lieu 54-93, adresse 94-133, profes 134-153, ville 154-203, postal code 204-208,
    // presume 209, etranger 210.
    const QList<QPair<QChar, int>> champs = {{'A', 12}, {'B', 15}, {'C', 15}, {'D', 1},  {'E', 10}, {'F', 40},
                                             {'G', 40}, {'H', 20}, {'I', 50}, {'J', 5},  {'K', 1},  {'L', 1}};
    for (const auto& [c, n] : champs)
        ligne += QString(n, c);
    const SalarieImporte r = lireSalarie(ligne);
    const QStringList lus = {r.numSalarie, r.nom,    r.prenom, r.sf,      r.dateNaiss, r.lieuNaiss,
                             r.adresse,    r.profes, r.ville,  r.cPostal, r.presume,   r.etranger};
    for (int i = 0; i < champs.size(); ++i)
        EXPECT_EQ(lus[i], QString(champs[i].second, champs[i].first)) << "champ " << i;

    // The employer line takes 8 + 40 + 40 = 88 columns, so the "DDD" from column 89 on is dropped.
    const EmployeurImporte e = lireEmployeur(QString(8, 'A') + QString(40, 'B') + QString(40, 'C') + QStringLiteral("DDD"));
    EXPECT_EQ(e.numEmp, QString(8, 'A'));
    EXPECT_EQ(e.raisonSociale, QString(40, 'B'));
    EXPECT_EQ(e.adresse, QString(40, 'C'));
}

TEST(ImportSalariesColonnes, LigneCourteDonneDesChampsCourtsOuVides)
{
    // The nom field starts at column 13 with two blanks, and Benali fills columns 15-20. Trimming
    // gives "Benali", and every field past column 20 comes out empty.
    const SalarieImporte r = lireSalarie(QStringLiteral("801234567890  Benali"));
    EXPECT_EQ(r.numSalarie, q("801234567890"));
    EXPECT_EQ(r.nom, q("Benali"));
    EXPECT_TRUE(r.prenom.isEmpty());
    EXPECT_TRUE(r.dateNaiss.isEmpty());
    EXPECT_TRUE(r.etranger.isEmpty());
}

// --- Rules -------------------------------------------------------------------

TEST(ImportSalariesRegles, DateDeNaissance)
{
    struct Cas {
        const char* texte;
        QDate attendue;
    };
    // Day and month may have one or two digits, separated by slashes, and the year must have four
    // digits. Impossible dates such as 29/02/1999 or 31/04/1985, other separators and two-digit
    // years all give an invalid QDate.
    const Cas cas[] = {
        {"01/02/1980", QDate(1980, 2, 1)},
        {"1/2/1980", QDate(1980, 2, 1)},
        {"29/02/2000", QDate(2000, 2, 29)},
        {"29/02/1999", QDate()},
        {"31/04/1985", QDate()},
        {"1980-02-01", QDate()},
        {"01-02-1980", QDate()},
        {"01/02/80", QDate()},
        {"", QDate()},
        {"jj/mm/aaaa", QDate()},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(lireDateNaissance(q(c.texte)), c.attendue) << c.texte;
}

TEST(ImportSalariesRegles, NumeroEmployeurDeHuitChiffres)
{
    struct Cas {
        const char* numero;
        bool valide;
    };
    // Only exactly eight ASCII digits pass. Full-width digits are refused even though Unicode
    // counts them as digits, and so is a blank or a letter anywhere.
    const Cas cas[] = {
        {"12345678", true}, {"00000001", true}, {"1234567", false}, {"123456789", false},
        {"1234567A", false}, {"", false}, {"1234 678", false}, {"１２３４５６７８", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(numeroEmployeurValide(q(c.numero)), c.valide) << c.numero;
}

// --- Reading and writing ---------------------------------------------------------

class ImportSalariesBase : public BaseSansFenetre {
protected:
    ImportSalariesBase() : BaseSansFenetre(QStringLiteral("import_salaries")) {}

    // Opens the fixture's reader on the bytes, then imports through it. apresLigne defaults to an
    // empty function.
    ResultatImportSalaries importerOctets(const QByteArray& contenu, const std::function<void()>& apresLigne = {})
    {
        lecteur.ouvrirOctets(contenu);
        return importerSalaries(cn, lecteur, apresLigne);
    }
    ResultatImportSalaries importer(const QStringList& lignes) { return importerOctets(octets(lignes)); }

    // The argument is appended after "from", so a caller can pass a where clause with the table,
    // as in "salarie where cpt_z is null".
    qint64 compter(const QString& table) { return cn.valeur(QStringLiteral("select count(*) from ") + table).toLongLong(); }

    // Kept as a member so a test can read numeroLigne after the import to see at which line
    // reading stopped.
    LecteurLignes lecteur;
};

TEST_F(ImportSalariesBase, FichiersRefusesSansRienEcrire)
{
    struct Cas {
        const char* nom;
        QByteArray contenu;
        qsizetype ligne;
        const char* mot;   // a word of the cause
        qsizetype lue = -1;   // the last line read when the file ends before the line of the fault
    };
    const QString emp = employeur(QStringLiteral("12345678"));
    const QString bon = salarie(QStringLiteral("801234567890")).ligne();
    const Cas cas[] = {
        {"fichier vide", QByteArray(), 1, "vide", 0},
        {"ligne 1 seule", octets({EnteteFichierSalaries}), 2, "employeur", 1},
        {"blanc après la ligne 1", octets({EnteteFichierSalaries + QLatin1Char(' '), emp}), 1, "TREVAQUIN"},
        {"blanc avant la ligne 1", octets({QLatin1Char(' ') + EnteteFichierSalaries, emp}), 1, "TREVAQUIN"},
        {"ligne 1 en minuscules", octets({EnteteFichierSalaries.toLower(), emp}), 1, "TREVAQUIN"},
        {"numéro d'employeur court", octets({EnteteFichierSalaries, employeur(QStringLiteral("1234567"))}), 2, "8 chiffres"},
        {"numéro d'employeur non numérique",
         octets({EnteteFichierSalaries, employeur(QStringLiteral("1234567X"))}), 2, "8 chiffres"},
        {"ligne employeur vide", octets({EnteteFichierSalaries, QString()}), 2, "8 chiffres"},
        // Bytes that are not text, wherever they stand.
        {"NUL dans la ligne 1", EnteteFichierSalaries.toLatin1() + QByteArray("\0\r\n", 3) + emp.toLatin1(), 1,
         "caractère de contrôle (code 0)"},
        {"échappement dans la ligne de l'employeur", octets({EnteteFichierSalaries, QStringLiteral("12345678\x1BSOCIETE")}),
         2, "colonne 9 contient un caractère de contrôle (code 27)"},
        {"Ctrl-Z avant la dernière ligne", octets({EnteteFichierSalaries, emp}) + "\x1A\r\n" + octets({bon}), 3,
         "colonne 1 contient un caractère de contrôle (code 26)"},
        {"marque d'ordre UTF-8", "\xEF\xBB\xBF" + octets({EnteteFichierSalaries, emp, bon}), 1,
         "le fichier est enregistré en UTF-8 ; il doit l'être en Windows-1252."},
        {"marque d'ordre UTF-8 et lettres Windows-1252", "\xEF\xBB\xBF" + octets({EnteteFichierSalaries, emp}) + "801234567890Benali         \xC9lodie\r\n", 1,
         "le fichier est enregistré en UTF-8 ; il doit l'être en Windows-1252."},
        {"Ctrl-Z seul", "\x1A", 1, "Ligne 1 : le fichier est vide.", 0},
        {"octet indéfini après une ligne écrite", octets({EnteteFichierSalaries, emp, bon}) + "801234567891 Ben\x90li\r\n",
         4, "colonne 17 contient l'octet 0x90, que Windows-1252 ne définit pas."},
        {"fichier UTF-8", octets({EnteteFichierSalaries, emp, bon}) + "651111111122Benali         \xC3\x89lodie\r\n", 4,
         "le fichier est enregistré en UTF-8 ; il doit l'être en Windows-1252."},
    };
    // Nothing is cleaned between cases, since each case must leave both tables empty.
    for (const Cas& c : cas) {
        const ResultatImportSalaries r = importerOctets(c.contenu);
        EXPECT_FALSE(r.reussi) << c.nom;
        EXPECT_EQ(r.erreur.ligne, c.ligne) << c.nom;
        EXPECT_TRUE(r.erreur.texte().contains(q(c.mot))) << c.nom << " : " << r.erreur.texte().toStdString();
        // Every cause starts with "Ligne N : ", where N is the number of the faulty line.
        EXPECT_TRUE(r.erreur.texte().startsWith(QStringLiteral("Ligne %1 : ").arg(c.ligne))) << c.nom;
        // The wrong line ends the reading.
        EXPECT_EQ(lecteur.numeroLigne(), c.lue < 0 ? c.ligne : c.lue) << c.nom;
        EXPECT_EQ(r.ajoutes, 0) << c.nom;
        EXPECT_EQ(compter(QStringLiteral("employeur")), 0) << c.nom;
        EXPECT_EQ(compter(QStringLiteral("salarie")), 0) << c.nom;
        EXPECT_FALSE(cn.enTransaction()) << c.nom;
    }
}

TEST_F(ImportSalariesBase, LignesBlanchesDeFinNeSontPasDesSalaries)
{
    struct Cas {
        const char* nom;
        QByteArray contenu;
        int salaries;
    };
    const QString s = salarie(QStringLiteral("801234567890")).ligne();
    const QString emp = employeur(QStringLiteral("12345678"));
    const Cas cas[] = {
        {"lignes 1 et 2 seules", octets({EnteteFichierSalaries, emp}), 0},
        {"sans fin de ligne finale", octets({EnteteFichierSalaries, emp, s}, false), 1},
        {"une ligne vide à la fin", octets({EnteteFichierSalaries, emp, s, QString()}), 1},
        {"des blancs à la fin", octets({EnteteFichierSalaries, emp, s, QStringLiteral("   "), QString()}), 1},
        // A blank line between two others is an employee line, here one
        // whose empty SS number the register knows already.
        {"une ligne blanche au milieu", octets({EnteteFichierSalaries, emp, s, QString(), s}), 3},
    };
    // The blank middle line reads as an employee with an empty number. This row makes that number
    // known, so the line is ignored instead of failing on its empty date, as it does in
    // UneLigneFautiveAnnuleToutLeFichier.
    executer(QStringLiteral("insert into salarie (num_salarie, cpt_z, nom) values ('', 1, 'SANS NUMERO')"));
    for (const Cas& c : cas) {
        // Each case removes the rows the previous one added but keeps the row with the empty
        // number.
        executer(QStringLiteral("delete from salarie where nom <> 'SANS NUMERO'"));
        executer(QStringLiteral("delete from employeur"));
        const ResultatImportSalaries r = importerOctets(c.contenu);
        ASSERT_TRUE(r.reussi) << c.nom << r.erreur.texte().toStdString();
        // Lines after the employer count as added or ignored. In the last case s is added, the
        // blank line is ignored as known, and the repeated s is ignored: 3 in all. Trailing blank
        // lines add nothing.
        EXPECT_EQ(r.ajoutes + r.ignores, c.salaries) << c.nom;
        EXPECT_EQ(r.employeur.numEmp, q("12345678"));
        EXPECT_EQ(r.employeur.raisonSociale, q("SOCIETE BATIMENT"));
        EXPECT_EQ(r.employeur.adresse, q("12 RUE DES FRERES"));
    }
}

// Files as older tools write them: a TAB is kept inside the field that
// holds it, and a Ctrl-Z as the last byte ends the file.
TEST_F(ImportSalariesBase, TabulationsEtMarqueDeFinDeFichier)
{
    Salarie s = salarie(QStringLiteral("801234567890"));
    s.lieu = QStringLiteral("ORAN\tCENTRE");
    // The TAB inside lieu must be stored as it is, not refused as a control character.
    const QByteArray fichierTab = octets(fichier(QStringLiteral("12345678"), {s.ligne()}));
    struct Cas {
        const char* nom;
        QByteArray contenu;
    };
    const Cas cas[] = {
        {"sans marque", fichierTab},
        {"marque après la fin de ligne", fichierTab + "\x1A"},
        {"marque après le texte", fichierTab.chopped(2) + "\x1A"},
    };
    for (const Cas& c : cas) {
        executer(QStringLiteral("delete from salarie"));
        executer(QStringLiteral("delete from employeur"));
        garderGraine(QStringLiteral("salaries.txt"), c.contenu);
        const ResultatImportSalaries r = importerOctets(c.contenu);
        ASSERT_TRUE(r.reussi) << c.nom << " : " << r.erreur.texte().toStdString();
        EXPECT_EQ(r.ajoutes, 1) << c.nom;
        EXPECT_EQ(rangs(QStringLiteral("select num_salarie, lieu_naiss from salarie")),
                  QStringList{q("801234567890|ORAN\tCENTRE")})
            << c.nom;
    }
}

TEST_F(ImportSalariesBase, FichierIntrouvable)
{
    const ResultatImportSalaries r = importerFichierSalaries(cn, QStringLiteral("/nulle/part/salaries.txt"));
    EXPECT_FALSE(r.reussi);
    EXPECT_EQ(r.erreur.ligne, 0);
    EXPECT_TRUE(r.erreur.texte().contains(q("ne peut pas être lu")));
    EXPECT_FALSE(cn.enTransaction());
}

TEST_F(ImportSalariesBase, EmployeurEtSalariesStockesChampParChamp)
{
    Salarie s = salarie(QStringLiteral("801234567890"), QStringLiteral("25/12/1979"));
    s.nom = QStringLiteral("Benali");          // stored in the case of the file
    s.prenom = QStringLiteral("Élodie");
    const ResultatImportSalaries r = importer(fichier(QStringLiteral("12345678"), {s.ligne()}));
    ASSERT_TRUE(r.reussi) << r.erreur.texte().toStdString();
    EXPECT_TRUE(r.employeurAjoute);
    EXPECT_EQ(r.ajoutes, 1);
    EXPECT_EQ(r.ignores, 0);

    EXPECT_EQ(rangs(QStringLiteral("select num_emp, rais_soc, adresse, tel, Mail from employeur")),
              QStringList{q("12345678|SOCIETE BATIMENT|12 RUE DES FRERES||")});
    // "25/12/1979" is stored as 1979-12-25, and a new number gets cpt_z 1. The remaining values
    // are those built by salarie.
    EXPECT_EQ(rangs(QStringLiteral("select num_salarie, cpt_z, nom, prenom, sf, date_naiss, lieu_naiss, adresse, "
                                   "profes, ville, c_postal, presume, etranger from salarie")),
              QStringList{q("801234567890|1|Benali|Élodie|M|1979-12-25|ALGER|3 CITE DES PINS|MACON|BLIDA|09000|N|N")});
    // The file carries nothing else: every other column stays empty.
    EXPECT_EQ(rangs(QStringLiteral("select sexe, num_cpt_ccp, num_cpt_banc, banque, agence_banque, IdNat, Telephone, "
                                   "Email, CinNumber, NumActeNaiss, NIN, CommuneNaiss, PrenomPere, NomMere, "
                                   "PrenomMere from salarie")),
              QStringList{QStringList(15, QStringLiteral("<nul>")).join(QLatin1Char('|'))});
}

TEST_F(ImportSalariesBase, UnEmployeurConnuNEstPasModifie)
{
    executer(QStringLiteral("insert into employeur (num_emp, rais_soc, adresse, tel, Mail) values "
                            "('12345678', 'ANCIEN NOM', 'ANCIENNE ADRESSE', '021000000', 'a@b.dz')"));
    // A file with no employee lines still reads the employer line, and the known employer keeps
    // every column, including tel and Mail.
    const ResultatImportSalaries r = importer(fichier(QStringLiteral("12345678"), {}));
    ASSERT_TRUE(r.reussi);
    EXPECT_FALSE(r.employeurAjoute);
    EXPECT_EQ(r.ajoutes + r.ignores, 0);
    EXPECT_EQ(rangs(QStringLiteral("select num_emp, rais_soc, adresse, tel, Mail from employeur")),
              QStringList{q("12345678|ANCIEN NOM|ANCIENNE ADRESSE|021000000|a@b.dz")});
}

TEST_F(ImportSalariesBase, CompteursEtCompteursZ)
{
    // Already in the register: ignored whatever its counter, and its
    // unreadable date does no harm since the line is not read further.
    executer(QStringLiteral("insert into salarie (num_salarie, cpt_z, nom) values ('700000000011', 3, 'CONNU')"));
    // 700000000011 is known and ignored. 801234567890 is added and its repeat ignored, and so is
    // 000000000000. 651111111122 is added. That makes 3 added and 3 ignored, with cpt_z 1 on new
    // rows while the known row keeps 3.
    const QStringList salaries = {
        salarie(QStringLiteral("700000000011"), QStringLiteral("n'importe")).ligne(),
        salarie(QStringLiteral("801234567890")).ligne(),
        salarie(QStringLiteral("801234567890")).ligne(),   // twice in the file
        salarie(QStringLiteral("000000000000")).ligne(),
        salarie(QStringLiteral("000000000000")).ligne(),
        salarie(QStringLiteral("651111111122")).ligne(),
    };
    const ResultatImportSalaries r = importer(fichier(QStringLiteral("12345678"), salaries));
    ASSERT_TRUE(r.reussi) << r.erreur.texte().toStdString();
    EXPECT_EQ(r.ajoutes, 3);
    EXPECT_EQ(r.ignores, 3);
    EXPECT_EQ(r.ajoutes + r.ignores, salaries.size());
    EXPECT_EQ(rangs(QStringLiteral("select num_salarie, cpt_z from salarie order by num_salarie")),
              (QStringList{q("000000000000|1"), q("651111111122|1"), q("700000000011|3"), q("801234567890|1")}));
    // No added row is left with a null counter.
    EXPECT_EQ(compter(QStringLiteral("salarie where cpt_z is null")), 0);
}

TEST_F(ImportSalariesBase, SansNumeroConnuTousIgnores)
{
    // A number already present twice in the register is still just ignored.
    executer(QStringLiteral("insert into salarie (num_salarie, cpt_z, nom) values ('000000000000', 1, 'A'), "
                            "('000000000000', 2, 'B')"));
    const ResultatImportSalaries r = importer(fichier(QStringLiteral("12345678"),
                                                      {salarie(QStringLiteral("000000000000")).ligne()}));
    ASSERT_TRUE(r.reussi);
    EXPECT_EQ(r.ajoutes, 0);
    EXPECT_EQ(r.ignores, 1);
}

TEST_F(ImportSalariesBase, LigneBlancheDeFinNeFaitPasEchouer)
{
    // Unlike a blank line between two employees, these two trailing empty lines neither fail nor
    // count.
    const ResultatImportSalaries r = importer(
        fichier(QStringLiteral("12345678"), {salarie(QStringLiteral("801234567890")).ligne(), QString(), QString()}));
    ASSERT_TRUE(r.reussi) << r.erreur.texte().toStdString();
    EXPECT_EQ(r.ajoutes, 1);
    EXPECT_EQ(compter(QStringLiteral("salarie")), 1);
}

TEST_F(ImportSalariesBase, UneLigneFautiveAnnuleToutLeFichier)
{
    struct Cas {
        const char* nom;
        QStringList salaries;
        qsizetype ligne;
        const char* mot;
    };
    const QString bon1 = salarie(QStringLiteral("801234567890")).ligne();
    const QString bon2 = salarie(QStringLiteral("651111111122")).ligne();
    const Cas cas[] = {
        {"date impossible sur la dernière ligne", {bon1, bon2, salarie(QStringLiteral("551111111133"), QStringLiteral("31/02/1980")).ligne()},
         5, "31/02/1980"},
        {"date vide", {bon1, salarie(QStringLiteral("551111111133"), QString()).ligne(), bon2}, 4, "vide"},
        {"ligne blanche au milieu", {bon1, QString(), bon2}, 4, "vide"},
        {"refus de la base", {bon1, salarie(QStringLiteral("REFUS0000000")).ligne(), bon2}, 4, "refusé par la base"},
    };
    // A database fault on one row, as a full disk or a constraint would give.
    executer(QStringLiteral("create trigger refus before insert on salarie when new.num_salarie = 'REFUS0000000' "
                            "begin select raise(abort, 'refusé par la base'); end"));
    executer(QStringLiteral("insert into salarie (num_salarie, cpt_z, nom) values ('700000000011', 1, 'CONNU')"));
    executer(QStringLiteral("insert into employeur (num_emp, rais_soc) values ('99999999', 'AUTRE')"));
    // The snapshots allow no cleanup between cases: each failing import must leave both tables
    // exactly as they were. Employer 12345678 is not in them, so its insert must be undone too.
    const QStringList salariesAvant = rangs(QStringLiteral("select * from salarie"));
    const QStringList employeursAvant = rangs(QStringLiteral("select * from employeur"));
    for (const Cas& c : cas) {
        const ResultatImportSalaries r = importer(fichier(QStringLiteral("12345678"), c.salaries));
        EXPECT_FALSE(r.reussi) << c.nom;
        EXPECT_EQ(r.erreur.ligne, c.ligne) << c.nom;
        EXPECT_TRUE(r.erreur.texte().contains(q(c.mot))) << c.nom << " : " << r.erreur.texte().toStdString();
        EXPECT_FALSE(r.employeurAjoute) << c.nom;
        EXPECT_EQ(r.ajoutes, 0) << c.nom;
        // Nothing of the file stays, not even the new employer.
        EXPECT_EQ(rangs(QStringLiteral("select * from salarie")), salariesAvant) << c.nom;
        EXPECT_EQ(rangs(QStringLiteral("select * from employeur")), employeursAvant) << c.nom;
        EXPECT_FALSE(cn.enTransaction()) << c.nom;
    }
}

TEST_F(ImportSalariesBase, AppelApresChaqueLigne)
{
    int appels = 0;
    const ResultatImportSalaries r = importerOctets(
        octets(fichier(QStringLiteral("12345678"), {salarie(QStringLiteral("801234567890")).ligne(),
                                                    salarie(QStringLiteral("801234567890")).ligne()})),
        [&] { ++appels; });
    ASSERT_TRUE(r.reussi);
    // The callback runs once per employee line, so 2 here, even though the second line repeats the
    // number and is ignored.
    EXPECT_EQ(appels, 2);
}

TEST_F(ImportSalariesBase, LesCompteursDepassent32767)
{
    // 32,768 lines of one kind overflowed the former 16-bit counters.
    const int n = 32768 + 2;
    QStringList salaries;
    salaries.reserve(n);
    for (int i = 0; i < n; ++i)
        salaries << salarie(QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0'))).ligne();
    const ResultatImportSalaries r = importer(fichier(QStringLiteral("12345678"), salaries));
    ASSERT_TRUE(r.reussi) << r.erreur.texte().toStdString();
    EXPECT_EQ(r.ajoutes, n);
    EXPECT_EQ(compter(QStringLiteral("salarie")), n);
}

} // namespace
