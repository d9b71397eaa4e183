// Every window that the menu and the windows' own buttons show, opened as a
// user opens it on a small installation, at the font the program sets: each
// must show the whole text of its labels, buttons, check boxes, tabs, text
// boxes and column headers, and keep every control inside itself.
//
// A new window joins the walk with one row of `fenetres()` below: its object
// name, the menu entry that opens it ("" when another window opens it) and,
// when the menu entry's opener alone does not show it, what a user does to
// show it (parBouton: a button of a window the menu opens; apresVerification:
// a check window after a file check; or any lambda). A modal window is
// looked at while it waits, then cancelled. The menu test fails for an entry
// that has an opener but no row.
//
// Set TREVAQUIN_CAPTURES to a folder to get a picture of each window there.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "employees/frm_ins_num_sal.h"
#include "platform/Fenetres.h"
#include "platform/GrilleDonnees.h"
#include "support/Environnement.h"
#include "support/TextesVisibles.h"

namespace {

using Action = std::function<void(EnvironnementTest&)>;

struct FenetreParcourue {
    const char* nom;      // the window's object name
    const char* entree;   // the menu entry that opens it; "" when another window does
    Action ouvrir;        // empty: the menu entry's opener alone
};

// A row is named by its window in the test's messages.
void PrintTo(const FenetreParcourue& f, std::ostream* os) { *os << f.nom; }

// The menu entry's opener, as a click on the entry runs it (also for an
// entry greyed at start).
void menu(EnvironnementTest& env, const char* entree)
{
    if (Ouverture o = ouvertureDe(QString::fromLatin1(entree)))
        o(env.principale());
}

void cliquer(EnvironnementTest& env, const char* fenetre, const char* bouton)
{
    QWidget* f = env.trouverFenetre(QString::fromLatin1(fenetre));
    ASSERT_NE(f, nullptr) << fenetre;
    auto* b = f->findChild<QPushButton*>(QString::fromLatin1(bouton));
    ASSERT_NE(b, nullptr) << bouton;
    b->click();
}

void saisir(QWidget* fenetre, const char* champ, const QString& texte)
{
    auto* z = fenetre ? fenetre->findChild<QLineEdit*>(QString::fromLatin1(champ)) : nullptr;
    ASSERT_NE(z, nullptr) << champ;
    z->setText(texte);
}

// A DAS file whose check finds rejections and tolerated errors, so that both
// lists, the header and the totals show values.
QString fichierDasAvecConstats(EnvironnementTest& env)
{
    auto employe = [](const QString& nom, const QString& date) {
        return QStringList{"851234567826", nom, "AHMED", "M", date, "ALGER", "12 RUE DES FRERES BOUADOU", "ALGER",
                           "16000", "N", "N", "", "00112345678901234561", "001", "00101", "MACON", "240000,50", "12",
                           "M", "01/07/2018", "E", "M", "0550123456", "a.b@mail.com", "123456789012345", "004",
                           "MOHAMED", "SAIDI", "FATIMA", "123456789012345678", "01234"}
            .join(QLatin1Char(';'))
            + QLatin1Char(';');
    };
    return env.ecrireFichier(QStringLiteral("12345678_DAS_2019.txt"),
                             {QStringLiteral("DAS TREVAQUIN VER 3.0"), QStringLiteral("12345678;2019;1;480001;3;"),
                              employe(QString(), QStringLiteral("15/03/1985")),
                              employe(QStringLiteral("ABDELKARIM MOHAMED"), QStringLiteral("15/13/1985")),
                              employe(QStringLiteral("BENALI"), QStringLiteral("15/03/1985"))});
}

// A CI file whose check rejects a line (a name left empty).
QString fichierCiAvecConstats(EnvironnementTest& env)
{
    return env.ecrireFichier(
        QStringLiteral("123456780000000001_CI.txt"),
        {QStringLiteral("DECLARATION CHOMAGE INTEMPERIE TREVAQUIN VER 2.0"),
         QStringLiteral("123456780000000001;01/02/2024;15/02/2024;1800;2;468;219.78;6.75;40;00112345678901234561;"
                        "BNA AGENCE BIR MOURAD RAIS;021000000;"),
         QStringLiteral("851234567826;ABDELKARIM MOHAMED;AHMED;15/03/1985;MACON;01/01/2020;01/02/2024;15/02/2024;8;150;900;"),
         QStringLiteral("851234567826;;AHMED;15/03/1985;MACON;01/01/2020;01/02/2024;15/02/2024;8;150;900;")});
}

// A DAC file whose check finds rejections and tolerated errors (a name left
// empty, the export's default e-mail).
QString fichierDacAvecConstats(EnvironnementTest& env)
{
    auto employe = [](const QString& nom, const QString& email) {
        return QStringList{"851234567826", nom, "AHMED", "15/03/1985", "N", "01234", "1601", "MOHAMED", "SAIDI",
                           "FATIMA", "N", "123456789012345678", "00000000000000000000", "00112345678901234561",
                           "CHEF DE CHANTIER", "60000,50", "66", "J", "01/01/2020", "E", "0550123456", email,
                           "123456789012345", "004", "12 RUE DES FRERES BOUADOU"}
            .join(QLatin1Char(';'))
            + QLatin1Char(';');
    };
    return env.ecrireFichier(QStringLiteral("12345678_DAC_NOMINATIVE_2020T1_1.txt"),
                             {QStringLiteral("DAC NOMINATIVE TREVAQUIN VER 1.0"), QStringLiteral("12345678;2020T1;1;120001;3;2;"),
                              employe(QString(), QStringLiteral("a.b@mail.com")),
                              employe(QStringLiteral("ABDELKARIM MOHAMED"), QStringLiteral("Non fournie"))});
}

// The window a button of another window opens, that one opened by its menu
// entry.
Action parBouton(const char* entree, const char* fenetre, const char* bouton)
{
    return [=](EnvironnementTest& env) {
        menu(env, entree);
        cliquer(env, fenetre, bouton);
    };
}

// A check window after the check of a file with findings, its lists and
// labels filled.
Action apresVerification(const char* entree, const char* fenetre, QString (*fichier)(EnvironnementTest&))
{
    return [=](EnvironnementTest& env) {
        menu(env, entree);
        env.dialogues.choisirFichier(fichier(env));
        cliquer(env, fenetre, "CmdExtFichier");
    };
}

// A header window opened by its menu entry, its first header selected.
void surLaPremiereEntete(EnvironnementTest& env, const char* entree, const char* fenetre)
{
    menu(env, entree);
    QWidget* entetes = env.trouverFenetre(QString::fromLatin1(fenetre));
    ASSERT_NE(entetes, nullptr);
    entetes->findChild<GrilleDonnees*>(QStringLiteral("DataGrid1"))->cliquerLigne(0);
}

// A DAS of the installation's employer and campaign with one line of its
// employee, the DAS header window opened on it and the header selected.
void avecUneDas(EnvironnementTest& env)
{
    const QString dix = QStringLiteral("8012345678");
    env.executer(QStringLiteral("insert into entete_das (num_emp, annee, Type, sum_annuel, total_salarie, sum_calc, "
                                "total_calc) values ('12345678', 2019, 2, 1234567890.5, 1, 1234567890.5, 1)"));
    env.executer(QStringLiteral("insert into ligne_das (num_salarie, cpt_z, annee, num_emp, type_das, sal_annuel, "
                                "nbj_travail, type_dure, date_es, type_date_es) values (?, 1, 2019, '12345678', 2, "
                                "1234567890.5, 12, 'M', '2018-07-01', 'E')"),
                 {dix + CalculCle(dix)});
    env.relireJeux();
    surLaPremiereEntete(env, "wdas", "frmentdas");
}

// A CI declaration of the installation's employer with one line of its
// employee, the CI header window opened on it and the header selected.
void avecUneCi(EnvironnementTest& env)
{
    const QString dix = QStringLiteral("8012345678");
    env.executer(QStringLiteral("insert into Entete_CI (N_Identifiant, N_employeur, date_arret, date_reprise, "
                                "effect_mis_arret, montant_indemnise, sum_calc, ChargePat, ChargeCp, ChargeCi, "
                                "total_calc, HTS, NCompteBnq, LibAgBnq, Telephone) values ('123456781234567890', "
                                "'12345678', '2024-02-01', '2024-02-15', 1, 1234567890.5, 1234567890.5, 320987651.53, "
                                "150740740.43, 4629629.59, 1, 40, '00112345678901234561', 'BNA BIR MOURAD RAIS', "
                                "'0215512345')"));
    env.executer(QStringLiteral("insert into Detail_CI (N_Identif, N_SecSoc, Cpt_z, Date_embauche, date_arret, "
                                "Date_reprise, Nb_Heure, Salaire_Horaire, Mt_Indemnise) values ('123456781234567890', "
                                "?, 1, '2020-01-01', '2024-02-01', '2024-02-15', 88, 150.25, 1234567890.5)"),
                 {dix + CalculCle(dix)});
    env.relireJeux();
    surLaPremiereEntete(env, "wTraitCi", "FrmEntCi");
}

// A DAC of the installation's employer and period with one line of its
// employee, the DAC header window opened on it and the header selected.
void avecUneDac(EnvironnementTest& env)
{
    const QString dix = QStringLiteral("8012345678");
    env.executer(QStringLiteral("insert into Entete_Dac (NumEmployeur, Periode, Type_dac, Assiette, Effectif_Total, "
                                "effectif_reel, assiette_calc, Effectif_calc) values ('12345678', '201901', 2, "
                                "1234567890.5, 1, 1, 1234567890.5, 1)"));
    env.executer(QStringLiteral("insert into Ligne_Dac (NumSalarie, cpt_z, Periode, Type_dac, NumEmployeur, Assiette, "
                                "NbJt, type_Nbjt, date_es, type_es) values (?, 1, '201901', 2, '12345678', "
                                "1234567890.5, 22, 'J', '2019-01-02', 'E')"),
                 {dix + CalculCle(dix)});
    env.relireJeux();
    surLaPremiereEntete(env, "wTraitDecNom", "frmDecNom");
}

// A line-transfer window opened by its menu entry, the installation's
// employer and first campaign or period chosen and their lines (one DAS line
// and one DAC line) shown.
Action lignesATransferer(const char* entree, const char* fenetre, const char* source)
{
    return [=](EnvironnementTest& env) {
        const QString dix = QStringLiteral("8012345678");
        env.executer(QStringLiteral("insert into ligne_das (num_salarie, cpt_z, annee, num_emp, type_das, sal_annuel, "
                                    "nbj_travail, type_dure, date_es, type_date_es) values (?, 1, 2019, '12345678', 1, "
                                    "1234567890.5, 12, 'M', '2018-07-01', 'E')"),
                     {dix + CalculCle(dix)});
        env.executer(QStringLiteral("insert into Ligne_Dac (NumSalarie, cpt_z, Periode, Type_dac, NumEmployeur, "
                                    "Assiette, NbJt, type_Nbjt, date_es, type_es) values (?, 1, '201901', 1, "
                                    "'12345678', 1234567890.5, 22, 'J', '2019-01-02', 'E')"),
                     {dix + CalculCle(dix)});
        env.relireJeux();
        menu(env, entree);
        QWidget* f = env.trouverFenetre(QString::fromLatin1(fenetre));
        ASSERT_NE(f, nullptr);
        for (const char* liste : {"cmbemp", source})
            f->findChild<QComboBox*>(QString::fromLatin1(liste))->setCurrentIndex(0);
        cliquer(env, fenetre, "CmdAfficher");
    };
}

// The lines window of the header selected in a header window, opened by a
// double click on it, its first line selected.
void ouvrirLignes(EnvironnementTest& env, const char* fenetreEntetes, const char* fenetreLignes)
{
    QWidget* entetes = env.trouverFenetre(QString::fromLatin1(fenetreEntetes));
    ASSERT_NE(entetes, nullptr);
    entetes->findChild<GrilleDonnees*>(QStringLiteral("DataGrid1"))->doubleCliquerLigne(0);
    QWidget* lignes = env.trouverFenetre(QString::fromLatin1(fenetreLignes));
    ASSERT_NE(lignes, nullptr);
    lignes->findChild<GrilleDonnees*>(QStringLiteral("DataGrid1"))->cliquerLigne(0);
}

// The lines window of the DAS of avecUneDas.
void avecSesLignes(EnvironnementTest& env)
{
    avecUneDas(env);
    ouvrirLignes(env, "frmentdas", "frmlndas");
}

// The lines window of the CI of avecUneCi.
void avecLesLignesCi(EnvironnementTest& env)
{
    avecUneCi(env);
    ouvrirLignes(env, "FrmEntCi", "frmlnCi");
}

const std::vector<FenetreParcourue>& fenetres()
{
    static const std::vector<FenetreParcourue> liste = {
        // Files menu.
        {"frmannee", "wannee", {}},
        {"Frm_imp", "wImp", {}},
        {"add_emp", "", parBouton("wImp", "Frm_imp", "ajouterBtn")},
        {"mod_emp", "", parBouton("wImp", "Frm_imp", "Command1")},
        {"frmsalarie", "wsal", {}},
        {"frm_add_sal", "", parBouton("wsal", "frmsalarie", "cmdajt")},
        {"frm_mod_sal", "", [](EnvironnementTest& env) {
             menu(env, "wsal");
             QWidget* liste = env.trouverFenetre(QStringLiteral("frmsalarie"));
             ASSERT_NE(liste, nullptr);
             liste->findChild<GrilleDonnees*>(QStringLiteral("DataGrid1"))->doubleCliquerLigne(0);
         }},
        {"Frm_BNQ", "wbnq", {}},
        {"add_bnq", "", parBouton("wbnq", "Frm_BNQ", "ajouterBtn")},
        {"mod_bnq", "", parBouton("wbnq", "Frm_BNQ", "Command1")},
        {"frmPeriode", "wPeriode", {}},
        {"FrmImpSal", "wImpFichSal", {}},
        {"FrmImpNat", "wImpTabNat", {}},
        {"FrmImpLigne", "wImpDas", {}},
        // Declarations menu.
        {"frmentdas", "wdas", avecUneDas},
        {"frmlndas", "", avecSesLignes},
        {"frm_add_lndas", "", [](EnvironnementTest& env) {
             avecSesLignes(env);
             cliquer(env, "frmlndas", "cmdajt");
         }},
        {"frm_modif_lndas", "", [](EnvironnementTest& env) {
             avecSesLignes(env);
             cliquer(env, "frmlndas", "cmdmod");
         }},
        {"frm_mod_ent", "", [](EnvironnementTest& env) {
             avecUneDas(env);
             cliquer(env, "frmentdas", "cmdmod");
         }},
        {"frmexpdas", "wTransfLgDas", lignesATransferer("wTransfLgDas", "frmexpdas", "cmbannee")},
        {"FrmEntCi", "wTraitCi", avecUneCi},
        {"frmlnCi", "", avecLesLignesCi},
        {"frm_add_LnCi", "", [](EnvironnementTest& env) {
             avecLesLignesCi(env);
             cliquer(env, "frmlnCi", "cmdajt");
         }},
        {"frm_modif_lnCi", "", [](EnvironnementTest& env) {
             avecLesLignesCi(env);
             cliquer(env, "frmlnCi", "cmdmod");
         }},
        {"frm_mod_entci", "", [](EnvironnementTest& env) {
             avecUneCi(env);
             cliquer(env, "FrmEntCi", "cmdmod");
         }},
        {"frmDecNom", "wTraitDecNom", avecUneDac},
        {"frmlndac", "", [](EnvironnementTest& env) {
             avecUneDac(env);
             ouvrirLignes(env, "frmDecNom", "frmlndac");
         }},
        {"frm_add_Lndac", "", [](EnvironnementTest& env) {
             avecUneDac(env);
             ouvrirLignes(env, "frmDecNom", "frmlndac");
             cliquer(env, "frmlndac", "cmdajt");
         }},
        {"frm_modif_lndac", "", [](EnvironnementTest& env) {
             avecUneDac(env);
             ouvrirLignes(env, "frmDecNom", "frmlndac");
             cliquer(env, "frmlndac", "cmdmod");
         }},
        {"frm_mod_Dec_Nom", "", [](EnvironnementTest& env) {
             avecUneDac(env);
             cliquer(env, "frmDecNom", "cmdmod");
         }},
        {"frmexpdac", "wTransLgDac", lignesATransferer("wTransLgDac", "frmexpdac", "CmbPeriode")},
        // The employee picker of the declaration windows.
        {"frm_ins_num_sal", "", [](EnvironnementTest& env) {
             auto* f = new frm_ins_num_sal(env.principale());
             f->setAttribute(Qt::WA_DeleteOnClose);
             f->init();
             f->show();
         }},
        // Tools menu.
        {"FrmDasValide", "wvalidate", apresVerification("wvalidate", "FrmDasValide", fichierDasAvecConstats)},
        {"FrmFileCI", "wValidListNom", apresVerification("wValidListNom", "FrmFileCI", fichierCiAvecConstats)},
        {"FrmDacValide", "wValideDac", apresVerification("wValideDac", "FrmDacValide", fichierDacAvecConstats)},
        {"FrmGenCle", "wGen", [](EnvironnementTest& env) {
             menu(env, "wGen");
             QWidget* f = env.trouverFenetre(QStringLiteral("FrmGenCle"));
             saisir(f, "TxtSS", QStringLiteral("8512345678"));
             saisir(f, "TxtCCP", QStringLiteral("12345678"));
             cliquer(env, "FrmGenCle", "CmdGen");
         }},
    };
    return liste;
}

// A small installation: an employer, a campaign, a period, nationalities and
// an employee with long names, so that the lists and detail panels show
// values as wide as a user's. A text box shows twenty characters, a longer
// text scrolling inside it (see platform/Dimensions.h): the employee's texts
// are no longer.
void remplir(EnvironnementTest& env)
{
    env.executer(QStringLiteral("insert into employeur (num_emp, rais_soc, adresse, tel, Mail) values (?, ?, ?, ?, ?)"),
                 {QStringLiteral("12345678"), QStringLiteral("ENTREPRISE NATIONALE DES TRAVAUX PUBLICS"),
                  QStringLiteral("12 RUE DES FRERES BOUADOU BIR MOURAD RAIS ALGER"), QStringLiteral("0215512345"),
                  QStringLiteral("contact@entreprise-travaux.dz")});
    env.executer(QStringLiteral("insert into annee (annee, compagne) values (2019, 'Campagne 2019')"));
    env.executer(QStringLiteral("insert into periode (Code, Etat) values ('201901', 'O')"));
    for (const auto& [id, libelle] : {std::pair{"004", "ALGERIENNE"}, std::pair{"012", "TUNISIENNE"}})
        env.executer(QStringLiteral("insert into Nationalite (ID, Libelle) values (?, ?)"),
                     {QString::fromLatin1(id), QString::fromLatin1(libelle)});
    const QString dix = QStringLiteral("8012345678");
    env.executer(QStringLiteral("insert into salarie (num_salarie, cpt_z, nom, prenom, sf, date_naiss, lieu_naiss, "
                                "adresse, profes, ville, c_postal, presume, etranger, num_cpt_ccp, num_cpt_banc, SEXE, "
                                "Telephone, CinNumber, IdNat, NumActeNaiss, NIN, CommuneNaiss, PrenomPere, NomMere, "
                                "PrenomMere) values (?, 1, ?, ?, 'M', '1980-05-01', ?, ?, ?, ?, '16000', 'N', 'N', "
                                "'123456768', '00112345678901234561', 'M', '0550123456', '000000000012345', '004', "
                                "'01234', '123456789012345678', '1601', ?, ?, ?)"),
                 {dix + CalculCle(dix), QStringLiteral("ABDELKARIM MOHAMED"), QStringLiteral("ABDELOUAHAB"),
                  QStringLiteral("SIDI M'HAMED ALGER CENTRE"), QStringLiteral("12 RUE DES FRERES BOUADOU BIR MOURAD RAIS"),
                  QStringLiteral("CHEF DE CHANTIER"), QStringLiteral("BIR MOURAD RAIS"),
                  QStringLiteral("MOHAMED LAMINE"), QStringLiteral("BENABDELKADER"), QStringLiteral("FATIMA ZOHRA")});
    env.relireJeux();
}

void capturer(QWidget* fenetre)
{
    const QString dossier = qEnvironmentVariable("TREVAQUIN_CAPTURES");
    if (dossier.isEmpty())
        return;
    QDir().mkpath(dossier);
    fenetreVue(fenetre)->grab().save(QDir(dossier).filePath(fenetre->objectName() + QStringLiteral(".png")));
}

// Opens the window of the row as a user does and hands it to regarder where
// it stands once shown: inside its wait when it is modal (then cancelled),
// else once the opening is done. False when the window was not shown.
bool examinerFenetre(EnvironnementTest& env, const FenetreParcourue& f, const std::function<void(QWidget*)>& regarder)
{
    remplir(env);
    env.principale()->show();
    const QString nom = QString::fromLatin1(f.nom);
    bool vue = false;
    auto examiner = [&] {
        if (vue)
            return;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QWidget* fenetre = env.trouverFenetre(nom);
        if (!fenetre || !fenetre->isVisible()) {
            // Another modal window must not keep the walk waiting.
            if (QWidget* modale = QApplication::activeModalWidget())
                modale->close();
            return;
        }
        vue = true;
        regarder(fenetre);
        if (auto* d = qobject_cast<QDialog*>(fenetre); d && d == QApplication::activeModalWidget())
            d->reject();
    };
    QObject contexte;
    QTimer::singleShot(0, &contexte, examiner);
    if (f.ouvrir)
        f.ouvrir(env);
    else
        menu(env, f.entree);
    examiner();
    return vue;
}

// A field that shows a value the user cannot type into.
bool lectureSeule(const QWidget* w)
{
    if (const auto* z = qobject_cast<const QLineEdit*>(w))
        return z->isReadOnly();
    if (const auto* z = qobject_cast<const QPlainTextEdit*>(w))
        return z->isReadOnly();
    if (const auto* z = qobject_cast<const QTextEdit*>(w))
        return z->isReadOnly();
    return false;
}

class ParcoursFenetres : public ::testing::TestWithParam<FenetreParcourue> {};

TEST_P(ParcoursFenetres, MontreTousSesTextes)
{
    const FenetreParcourue& f = GetParam();
    EnvironnementTest env;
    QStringList defauts;
    ASSERT_TRUE(examinerFenetre(env, f, [&](QWidget* fenetre) {
        capturer(fenetre);
        defauts = defautsAffichage(fenetre);
    })) << f.nom << " n'a pas été montrée ; boîtes : " << env.boites.textes().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(defauts.isEmpty()) << f.nom << " :\n  " << defauts.join(QStringLiteral("\n  ")).toStdString();
}

// Tab stops only where something can be typed or pressed, and a window
// opens on such a control: a field that only shows a value is reached by a
// click, to copy it, not by Tab. The employer modification dialog keeps its
// number and key, which it shows only, at the head of its tab order.
TEST_P(ParcoursFenetres, TabNePassePasParUnChampEnLectureSeule)
{
    const FenetreParcourue& f = GetParam();
    EnvironnementTest env;
    QStringList arrets;
    ASSERT_TRUE(examinerFenetre(env, f, [&](QWidget* fenetre) {
        for (QWidget* w : fenetre->findChildren<QWidget*>())
            if (w->window() == fenetre->window() && (w->focusPolicy() & Qt::TabFocus) && lectureSeule(w))
                arrets << w->objectName();
        QApplication::setActiveWindow(fenetre->window());
        if (const QWidget* focus = QApplication::focusWidget(); focus && lectureSeule(focus))
            arrets << QStringLiteral("(ouverte sur) ") + focus->objectName();
    })) << f.nom;
    if (QLatin1String(f.nom) == QLatin1String("mod_emp"))
        for (const char* champ : {"num_empmask", "clemask", "(ouverte sur) num_empmask"})
            arrets.removeAll(QString::fromLatin1(champ));
    EXPECT_TRUE(arrets.isEmpty()) << f.nom << " : " << arrets.join(QStringLiteral(", ")).toStdString();
}

// Escape finds a window's close button by the role the window declared
// (platform/Fenetres.h): a window that shows a "Fermer" has declared it, so
// that Escape does what it does.
TEST_P(ParcoursFenetres, SonFermerEstDeclare)
{
    const FenetreParcourue& f = GetParam();
    EnvironnementTest env;
    QStringList nonDeclares;
    ASSERT_TRUE(examinerFenetre(env, f, [&](QWidget* fenetre) {
        QWidget* vue = fenetreVue(fenetre);
        for (QPushButton* b : vue->findChildren<QPushButton*>())
            if (b->isVisible() && fenetreVue(b) == vue && b->text().remove(QLatin1Char('&')) == QLatin1String("Fermer")
                && boutonFermer(vue) != b)
                nonDeclares << b->objectName();
    })) << f.nom;
    EXPECT_TRUE(nonDeclares.isEmpty()) << f.nom << " : " << nonDeclares.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fenetres, ParcoursFenetres, ::testing::ValuesIn(fenetres()),
                         [](const ::testing::TestParamInfo<FenetreParcourue>& i) { return std::string(i.param.nom); });

// A main window smaller than a child window: the area scrolls to every part
// of the child, its title bar and its "Fermer" included.
TEST(ZoneMdi, DefileJusquAuBoutDUneFenetreTropGrande)
{
    EnvironnementTest env;
    remplir(env);
    MDI_princ* p = env.principale();
    p->show();
    p->resize(420, 300);
    menu(env, "wsal");
    EnvironnementTest::traiterEvenements();
    QWidget* liste = env.trouverFenetre(QStringLiteral("frmsalarie"));
    ASSERT_NE(liste, nullptr);
    auto* cadre = qobject_cast<QMdiSubWindow*>(liste->parentWidget());
    ASSERT_NE(cadre, nullptr);
    QMdiArea* zone = p->zoneMdi();
    QWidget* vue = zone->viewport();
    ASSERT_GT(cadre->width(), vue->width());
    ASSERT_GT(cadre->height(), vue->height());
    EXPECT_TRUE(zone->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(zone->verticalScrollBar()->isVisible());

    QScrollBar* h = zone->horizontalScrollBar();
    QScrollBar* v = zone->verticalScrollBar();
    h->setValue(h->minimum());
    v->setValue(v->minimum());
    const QPoint depart = cadre->pos();
    EXPECT_GE(depart.x(), 0);
    EXPECT_GE(depart.y(), 0);

    h->setValue(h->maximum());
    v->setValue(v->maximum());
    EXPECT_LE(cadre->geometry().right(), vue->rect().right());
    EXPECT_LE(cadre->geometry().bottom(), vue->rect().bottom());

    // Scrolled until the button's far corner is in sight.
    auto* fermer = liste->findChild<QPushButton*>(QStringLiteral("cmdclose"));
    ASSERT_NE(fermer, nullptr);
    const QRect dansCadre(fermer->mapTo(cadre, QPoint(0, 0)), fermer->size());
    h->setValue(h->minimum() + std::max(0, depart.x() + dansCadre.right() - vue->rect().right()));
    v->setValue(v->minimum() + std::max(0, depart.y() + dansCadre.bottom() - vue->rect().bottom()));
    const QRect bouton(fermer->mapTo(vue, QPoint(0, 0)), fermer->size());
    EXPECT_TRUE(vue->rect().contains(bouton)) << bouton.x() << "," << bouton.y();
}

// Every menu entry that opens something has its row in the walk.
TEST(ParcoursFenetresMenu, ChaqueEntreeAvecOuvertureEstParcourue)
{
    EnvironnementTest env;
    QStringList parcourues;
    for (const FenetreParcourue& f : fenetres())
        parcourues << QString::fromLatin1(f.entree);
    QStringList manquantes;
    for (QAction* a : env.principale()->findChildren<QAction*>()) {
        const QString entree = a->objectName();
        if (!entree.isEmpty() && ouvertureDe(entree) && !parcourues.contains(entree))
            manquantes << entree;
    }
    manquantes.removeDuplicates();
    EXPECT_TRUE(manquantes.isEmpty()) << manquantes.join(QStringLiteral(", ")).toStdString();
}

} // namespace
