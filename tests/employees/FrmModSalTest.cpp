#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "FixtureSalaries.h"
#include "support/BasesPleines.h"
#include "employees/frm_mod_sal.h"
#include "platform/ChampMasque.h"

namespace {

const QString Succes = QStringLiteral("Salarié Modifié avec Succès!");
const QString ConfirmerChangement = QStringLiteral("confirmez vous le changement du numéro SS de cet employé (Oui/Non) ? ");
const QString Doublon = QStringLiteral("Ce numéro est déja affecté à un autre employé, modification N° SS non autorisée!");

class FrmModSal : public FixtureSalaries {
protected:
    // Opens the employee of row `ligne` (0-based) by a double click.
    frm_mod_sal* doubleClic(int ligne)
    {
        if (!liste)
            liste = ouvrirListe();
        liste->DataGrid1->doubleCliquerLigne(ligne);
        return frmsalarie::modificationOuverte();
    }

    QString valeur(const QString& colonne, const QString& numero, int cpt)
    {
        return env.valeur(QStringLiteral("select %1 from salarie where num_salarie = ? and cpt_z = ?").arg(colonne),
                          {numero, cpt})
            .toString();
    }

    void enregistrer(frm_mod_sal* f)
    {
        env.boites.vider();
        f->cmdok->click();
        EnvironnementTest::traiterEvenements();
    }

    // "numero/cpt" of every row a shared record set holds.
    static QStringList contenu(JeuEnregistrements* rs, const QString& numero, const QString& compteur)
    {
        QStringList l;
        for (int i = 1; i <= rs->nombre(); ++i) {
            rs->allerA(i);
            l << rs->texte(numero) + QLatin1Char('/') + rs->texte(compteur);
        }
        l.sort();
        return l;
    }

    frmsalarie* liste = nullptr;
};

} // namespace

TEST_F(FrmModSal, RemplissageDepuisLaLigne)
{
    salarie(numeroValide(), 3, QStringLiteral("BENALI"),
            {{QStringLiteral("Telephone"), QStringLiteral("555123456")},
             {QStringLiteral("num_cpt_banc"), QVariant()},
             {QStringLiteral("sf"), QStringLiteral("m")},
             {QStringLiteral("presume"), QStringLiteral("O")},
             {QStringLiteral("SEXE"), QStringLiteral("F")},
             {QStringLiteral("adresse"), QStringLiteral("CITE 5")}});
    salarie(QStringLiteral("000000000000"), 2, QStringLiteral("SANS"),
            {{QStringLiteral("Telephone"), QStringLiteral("   ")},
             {QStringLiteral("date_naiss"), QVariant()},
             {QStringLiteral("NIN"), QVariant()},
             {QStringLiteral("PrenomPere"), QVariant()},
             {QStringLiteral("num_cpt_banc"), QStringLiteral("  ")},
             {QStringLiteral("etranger"), QStringLiteral("O")},
             {QStringLiteral("IdNat"), QStringLiteral("012")},
             {QStringLiteral("CommuneNaiss"), QVariant()}});

    frm_mod_sal* f = doubleClic(0);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("MODIFICATION AFFILIATION SALARIE"));
    EXPECT_EQ(f->LblCpt_z->text(), QStringLiteral("3"));
    EXPECT_EQ(f->num_salmask->texte(), numeroValide().left(10));
    EXPECT_EQ(f->clemask->texte(), numeroValide().right(2));
    EXPECT_EQ(f->nomedit->text(), QStringLiteral("BENALI"));
    EXPECT_EQ(f->sfedit->currentText(), QStringLiteral("m"));
    EXPECT_EQ(f->mskdate->texte(), QStringLiteral("01/05/1980"));
    EXPECT_EQ(f->MskNTel->texte(), QStringLiteral("0555123456"));
    EXPECT_EQ(f->num_cpt_bancedit->texte(), QString(20, QLatin1Char('0')));
    EXPECT_EQ(f->adredit->toPlainText(), QStringLiteral("CITE 5"));
    EXPECT_TRUE(f->presumeCheck->isChecked());
    EXPECT_EQ(f->CmbSexe->currentText(), QStringLiteral("Féminin"));
    EXPECT_FALSE(f->etrangerCheck->isChecked());
    EXPECT_EQ(f->CmbNationalite->count(), 5);
    EXPECT_EQ(f->CmbNationalite->currentText(), QStringLiteral("ALGERIENNE"));
    EXPECT_FALSE(f->CmbNationalite->isEnabled());
    EXPECT_EQ(f->CmbWilaya->currentText(), QStringLiteral("16   Alger"));
    EXPECT_EQ(f->CmbCommune->currentText(), QStringLiteral("1601   Alger Centre"));
    EXPECT_FALSE(f->blancCheck->isChecked());

    // The same window, filled again with a foreigner without number.
    EXPECT_EQ(doubleClic(1), f);
    EXPECT_EQ(f->LblCpt_z->text(), QStringLiteral("2"));
    EXPECT_EQ(f->num_salmask->texte(), QStringLiteral("0000000000"));
    EXPECT_EQ(f->clemask->texte(), QStringLiteral("00"));
    EXPECT_EQ(f->mskdate->texte(), QStringLiteral("__/__/____"));
    EXPECT_EQ(f->MskNTel->texte(), QStringLiteral("0000000000"));
    EXPECT_EQ(f->num_cpt_bancedit->texte(), QString(20, QLatin1Char('0')));
    EXPECT_EQ(f->PrenomPere->text(), QString());
    EXPECT_TRUE(f->etrangerCheck->isChecked());
    EXPECT_TRUE(f->CmbNationalite->isEnabled());
    EXPECT_EQ(f->CmbNationalite->count(), 5);
    EXPECT_EQ(f->CmbNationalite->currentText(), QStringLiteral("TUNISIENNE"));
    EXPECT_EQ(f->MskNin->texte(), QString(18, QLatin1Char('0')));
    EXPECT_EQ(f->CmbWilaya->currentIndex(), -1);
    EXPECT_EQ(f->CmbCommune->currentIndex(), -1);
    EXPECT_FALSE(f->CmbWilaya->isEnabled());

    // And back to the national: his commune again, the lists unlocked.
    doubleClic(0);
    EXPECT_FALSE(f->etrangerCheck->isChecked());
    EXPECT_TRUE(f->CmbWilaya->isEnabled());
    EXPECT_EQ(f->CmbCommune->currentText(), QStringLiteral("1601   Alger Centre"));
    EXPECT_EQ(f->MskNin->texte(), QStringLiteral("123456789012340001"));
    f->cmdanul->click();
}

TEST_F(FrmModSal, EnregistrementSansChangementDeNumero)
{
    salarie(numeroValide(), 1, QStringLiteral("BENALI"));
    lignes(numeroValide(), 1);
    frm_mod_sal* f = doubleClic(0);
    ASSERT_NE(f, nullptr);
    f->nomedit->setText(QStringLiteral("benali ep saidi"));
    f->adredit->setPlainText(QStringLiteral("cite des 1000 logements\nbatiment 12, escalier b, porte 3"));
    enregistrer(f);
    EXPECT_EQ(env.boites.textes(), QStringList{Succes});
    EXPECT_EQ(frmsalarie::modificationOuverte(), nullptr);
    EXPECT_EQ(valeur(QStringLiteral("nom"), numeroValide(), 1), QStringLiteral("BENALI EP SAIDI"));
    // The address keeps its fifty characters, on one line.
    EXPECT_EQ(valeur(QStringLiteral("adresse"), numeroValide(), 1),
              QStringLiteral("CITE DES 1000 LOGEMENTS BATIMENT 12, ESCALIER B, P"));
    EXPECT_EQ(lignesDas(), QStringList{numeroValide() + QStringLiteral("/1")});
}

struct CasNumero {
    const char* nom;
    const char* ancien;     // "" for an employee without number
    int ancienCpt;
    const char* nouveau;    // the ten digits typed; "" ticks the box of an employee without number
    QList<int> reponses;    // scripted answers, in order
    QStringList boites;     // the boxes shown
    const char* attendu;    // the four last digits of the stored number afterwards ("" for none)
    int attenduCpt;         // and its counter
};

class FrmModSalNumero : public FrmModSal, public ::testing::WithParamInterface<CasNumero> {
protected:
    static QString numero(const char* quatre)
    {
        const QByteArray q(quatre);
        if (q.isEmpty())
            return QStringLiteral("000000000000");
        return numeroValide(QString::fromLatin1(q));
    }
};

// The lines of the three declarations follow every change of the employee's
// number; another employee's lines never move.
TEST_P(FrmModSalNumero, LesLignesSuivent)
{
    const CasNumero& c = GetParam();
    const QString ancien = numero(c.ancien);
    // A neighbour of each kind: without number, and with a number.
    salarie(QStringLiteral("000000000000"), 1, QStringLiteral("VOISIN"));
    salarie(numeroValide(QStringLiteral("4444")), 1, QStringLiteral("AUTRE"));
    salarie(ancien, c.ancienCpt, QStringLiteral("BENALI"));
    lignes(QStringLiteral("000000000000"), 1);
    lignes(numeroValide(QStringLiteral("4444")), 1);
    lignes(ancien, c.ancienCpt);

    frm_mod_sal* f = doubleClic(2);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->nomedit->text(), QStringLiteral("BENALI"));
    if (QByteArray(c.nouveau).isEmpty()) {
        f->blancCheck->setChecked(true);
    } else {
        const QString n = numero(c.nouveau);
        f->num_salmask->definirTexte(n.left(10));
        f->clemask->definirTexte(n.right(2));
    }
    env.boites.vider();
    for (int r : c.reponses)
        env.boites.repondre(r);
    f->cmdok->click();
    EnvironnementTest::traiterEvenements();
    EXPECT_EQ(env.boites.textes(), c.boites);

    const QString attendu = numero(c.attendu) + QStringLiteral("/%1").arg(c.attenduCpt);
    EXPECT_EQ(env.valeur(QStringLiteral("select num_salarie || '/' || cpt_z from salarie where nom = 'BENALI'")).toString(),
              attendu);
    QStringList lignesAttendues = {QStringLiteral("000000000000/1"), numeroValide(QStringLiteral("4444")) + QStringLiteral("/1"),
                                   attendu};
    lignesAttendues.sort();
    EXPECT_EQ(lignesDas(), lignesAttendues);
    EXPECT_EQ(lignesCi(), lignesAttendues);
    EXPECT_EQ(lignesDac(), lignesAttendues);
    // The shared record sets of lines were read again.
    EXPECT_EQ(contenu(p()->rsLigneDas, QStringLiteral("num_salarie"), QStringLiteral("cpt_z")), lignesAttendues);
    EXPECT_EQ(contenu(p()->rsDetailCi, QStringLiteral("N_SecSoc"), QStringLiteral("Cpt_z")), lignesAttendues);
    EXPECT_EQ(contenu(p()->rsLigneDac, QStringLiteral("NumSalarie"), QStringLiteral("cpt_z")), lignesAttendues);
    if (frm_mod_sal* ouverte = frmsalarie::modificationOuverte())
        ouverte->cmdanul->click();
}

const QString PreferableNumero = QStringLiteral("Il est préférable d'affecté à cet employé son numéro de sécurité sociale!");
const QString MemeSansNumero = QStringLiteral("Voulez vous effectuer ces changements pour cet employé, même sans numéro SS ?");
const QString NoticeSansNumero = QStringLiteral(
    "le numéro SS à blanc ou 000000000000 n'est permis que pour une  nouvelle recrue de moins d'un mois, merci");
const QString SupprimerNumero = QStringLiteral(
    "Cet employé posséde déja un numéro SS, voulez vous lui supprimer le N° de sécurité sociale ? ");

INSTANTIATE_TEST_SUITE_P(
    Cas, FrmModSalNumero,
    ::testing::Values(
        CasNumero{"numeroDonne", "", 2, "5678", {}, {Succes}, "5678", 1},
        CasNumero{"numeroRemplace", "5678", 1, "9999", {RepOui}, {ConfirmerChangement, Succes}, "9999", 1},
        CasNumero{"remplacementRefuse", "5678", 1, "9999", {RepNon}, {ConfirmerChangement}, "5678", 1},
        CasNumero{"numeroRetire", "5678", 1, "", {RepOK, RepOui, RepOK, RepOui},
                  {PreferableNumero, MemeSansNumero, NoticeSansNumero, SupprimerNumero, Succes}, "", 2},
        CasNumero{"retraitRefuse", "5678", 1, "", {RepOK, RepOui, RepOK, RepNon},
                  {PreferableNumero, MemeSansNumero, NoticeSansNumero, SupprimerNumero}, "5678", 1},
        CasNumero{"doublonRefuse", "5678", 1, "4444", {RepOui}, {ConfirmerChangement, Doublon}, "5678", 1}),
    [](const auto& info) { return std::string(info.param.nom); });

// A stored key that does not match the number, corrected alone: the row and
// the lines follow the new key.
TEST_F(FrmModSal, CleSeuleCorrigee)
{
    const QString dix = numeroValide().left(10);
    const QString fausse = dix + QStringLiteral("00");
    salarie(fausse, 1, QStringLiteral("BENALI"));
    lignes(fausse, 1);
    frm_mod_sal* f = doubleClic(0);
    ASSERT_NE(f, nullptr);
    f->clemask->definirTexte(numeroValide().right(2));
    enregistrer(f);
    EXPECT_EQ(env.boites.textes(), QStringList{Succes});
    EXPECT_EQ(lignesDas(), QStringList{numeroValide() + QStringLiteral("/1")});
    EXPECT_EQ(lignesCi(), QStringList{numeroValide() + QStringLiteral("/1")});
    EXPECT_EQ(lignesDac(), QStringList{numeroValide() + QStringLiteral("/1")});
}

// The refused duplicate puts the former number and key back in the fields.
TEST_F(FrmModSal, DoublonRemetLAncienNumero)
{
    salarie(numeroValide(), 1, QStringLiteral("BENALI"));
    salarie(numeroValide(QStringLiteral("4444")), 1, QStringLiteral("AUTRE"));
    frm_mod_sal* f = doubleClic(0);
    ASSERT_NE(f, nullptr);
    f->num_salmask->definirTexte(numeroValide(QStringLiteral("4444")).left(10));
    f->clemask->definirTexte(numeroValide(QStringLiteral("4444")).right(2));
    enregistrer(f);
    EXPECT_EQ(env.boites.derniere().texte, Doublon);
    EXPECT_EQ(env.boites.derniere().icone(), int(IconeExclamation));
    EXPECT_EQ(f->num_salmask->texte(), numeroValide().left(10));
    EXPECT_EQ(f->clemask->texte(), numeroValide().right(2));
    EXPECT_EQ(frmsalarie::modificationOuverte(), f);
    f->cmdanul->click();
}

// A line update that fails leaves the employee and every line as they were,
// says so, and keeps the window open; the box's second line is a sentence
// naming the table whose lines could not follow, the database's reason
// following as a clause: a DAC line of the new number already in the same
// declaration, or a full database.
TEST_F(FrmModSal, EchecDUneMiseAJourDeLignesAnnuleTout)
{
    struct Cas {
        const char* nom;
        bool basePleine;   // else a DAC line of the new number is left in the declaration
        const char* ligne;
    };
    const Cas cas[] = {
        {"ligne existante", false,
         "Table Ligne_Dac : ces valeurs existent déjà ensemble dans les colonnes NumSalarie, cpt_z, Periode, Type_dac, "
         "NumEmployeur de la table Ligne_Dac."},
        {"base pleine", true, "Table ligne_das : la base de données %1 ne peut plus grandir : le disque est plein."},
    };
    for (const Cas& c : cas) {
        env.executer(QStringLiteral("delete from salarie"));
        for (const char* table : {"ligne_das", "Detail_CI", "Ligne_Dac"})
            env.executer(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        salarie(numeroValide(), 1, QStringLiteral("BENALI"));
        lignes(numeroValide(), 1);
        if (c.basePleine) {
            ASSERT_TRUE(pleineDesLaPremiereLigne(p()->cn, QStringLiteral("ligne_das")));
        } else {
            env.executer(QStringLiteral("insert into Ligne_Dac (NumSalarie, cpt_z, Periode, Type_dac, NumEmployeur) "
                                        "values (?, 1, '202001', 1, '11111111')"),
                         {numeroValide(QStringLiteral("9999"))});
        }
        env.relireJeux();
        const QStringList das = lignesDas(), ci = lignesCi(), dac = lignesDac();
        frm_mod_sal* f = doubleClic(0);
        ASSERT_NE(f, nullptr) << c.nom;
        f->nomedit->setText(QStringLiteral("AUTRE NOM"));
        f->num_salmask->definirTexte(numeroValide(QStringLiteral("9999")).left(10));
        f->clemask->definirTexte(numeroValide(QStringLiteral("9999")).right(2));
        enregistrer(f);
        EXPECT_EQ(env.boites.textes(),
                  (QStringList{ConfirmerChangement,
                               QStringLiteral("La modification de ce salarié a échoué, rien n'a été enregistré (ni le "
                                              "salarié, ni ses lignes DAS, DAC et CI) :\r\n")
                                   + QString::fromUtf8(c.ligne).arg(env.chemin(QStringLiteral("Data/das.db")))}))
            << c.nom;
        EXPECT_EQ(env.boites.derniere().icone(), int(IconeCritique)) << c.nom;
        EXPECT_EQ(frmsalarie::modificationOuverte(), f) << c.nom;
        EXPECT_EQ(valeur(QStringLiteral("nom"), numeroValide(), 1), QStringLiteral("BENALI")) << c.nom;
        EXPECT_EQ(lignesDas(), das) << c.nom;
        EXPECT_EQ(lignesCi(), ci) << c.nom;
        EXPECT_EQ(lignesDac(), dac) << c.nom;
        EXPECT_FALSE(p()->cn.enTransaction()) << c.nom;
        f->cmdanul->click();
        EnvironnementTest::traiterEvenements();
    }
}

// A window opened by a double click and filled again by another saves into
// the employee it shows, whatever row the list stands on, and its cascade
// starts from that employee's number even though the number field never got
// the focus.
TEST_F(FrmModSal, RemplissageSansAttenteEnregistreLeBonSalarie)
{
    salarie(numeroValide(QStringLiteral("1111")), 1, QStringLiteral("PREMIER"));
    salarie(numeroValide(QStringLiteral("2222")), 1, QStringLiteral("SECOND"));
    lignes(numeroValide(QStringLiteral("1111")), 1);
    lignes(numeroValide(QStringLiteral("2222")), 1, QStringLiteral("22222222"));

    frm_mod_sal* f = doubleClic(0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(doubleClic(1), f);
    EXPECT_EQ(f->nomedit->text(), QStringLiteral("SECOND"));
    // The list moves on while the window stays open.
    liste->DataGrid1->cliquerLigne(0);
    ASSERT_EQ(rs()->texte(QStringLiteral("nom")), QStringLiteral("PREMIER"));

    f->nomedit->setText(QStringLiteral("SECOND BIS"));
    f->num_salmask->definirTexte(numeroValide(QStringLiteral("3333")).left(10));
    f->clemask->definirTexte(numeroValide(QStringLiteral("3333")).right(2));
    enregistrer(f);
    EXPECT_EQ(env.boites.textes(), (QStringList{ConfirmerChangement, Succes}));
    EXPECT_EQ(valeur(QStringLiteral("nom"), numeroValide(QStringLiteral("1111")), 1), QStringLiteral("PREMIER"));
    EXPECT_EQ(valeur(QStringLiteral("nom"), numeroValide(QStringLiteral("3333")), 1), QStringLiteral("SECOND BIS"));
    EXPECT_EQ(env.valeur(QStringLiteral("select count(*) from salarie")).toInt(), 2);
    const QStringList attendues = {numeroValide(QStringLiteral("1111")) + QStringLiteral("/1"),
                                   numeroValide(QStringLiteral("3333")) + QStringLiteral("/1")};
    EXPECT_EQ(lignesDas(), attendues);
    EXPECT_EQ(lignesCi(), attendues);
    EXPECT_EQ(lignesDac(), attendues);
    // After a save the list stands on the first row of its query.
    EXPECT_EQ(rs()->position(), 1);
}

// An employee deleted while his window was open: nothing is written.
TEST_F(FrmModSal, SalarieSupprimeEntreTemps)
{
    salarie(numeroValide(), 1, QStringLiteral("BENALI"));
    frm_mod_sal* f = doubleClic(0);
    ASSERT_NE(f, nullptr);
    env.executer(QStringLiteral("delete from salarie"));
    enregistrer(f);
    EXPECT_TRUE(env.boites.derniere().texte.startsWith(QStringLiteral("La modification de ce salarié a échoué")));
    EXPECT_EQ(env.valeur(QStringLiteral("select count(*) from salarie")).toInt(), 0);
    f->cmdanul->click();
}

// "Modifier" while a window opened by a double click is still open fills
// that window rather than showing a second one.
TEST_F(FrmModSal, ModifierAvecUneFenetreDejaOuverte)
{
    salarie(numeroValide(QStringLiteral("1111")), 1, QStringLiteral("PREMIER"));
    salarie(numeroValide(QStringLiteral("2222")), 1, QStringLiteral("SECOND"));
    frm_mod_sal* f = doubleClic(0);
    ASSERT_NE(f, nullptr);
    liste->DataGrid1->cliquerLigne(1);
    liste->cmdmodif->click();
    EXPECT_EQ(frmsalarie::modificationOuverte(), f);
    EXPECT_EQ(f->nomedit->text(), QStringLiteral("SECOND"));
    f->cmdanul->click();
}

// The number field is the first of the tab order: it has the focus when the
// window opens, showing the number and key the save starts from.
TEST_F(FrmModSal, LeNumeroALeFocusALOuverture)
{
    salarie(numeroValide(), 1, QStringLiteral("BENALI"));
    frm_mod_sal* f = doubleClic(0);
    ASSERT_NE(f, nullptr);
    EnvironnementTest::traiterEvenements();
    EXPECT_EQ(f->focusWidget(), f->num_salmask);
    EXPECT_EQ(f->num_salmask->texte(), numeroValide().left(10));
    EXPECT_EQ(f->clemask->texte(), numeroValide().right(2));
    EXPECT_EQ(f->salarie().numero, numeroValide());
    f->cmdanul->click();
}

// A number stored shorter than twelve characters shows its digits completed
// with blanks and its last two characters as the key; a refused change puts
// exactly that back.
TEST_F(FrmModSal, NumeroCourtRemisTelQuAffiche)
{
    salarie(QStringLiteral("8012345612"), 1, QStringLiteral("BENALI"));
    salarie(numeroValide(QStringLiteral("4444")), 1, QStringLiteral("AUTRE"));
    frm_mod_sal* f = doubleClic(0);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->num_salmask->texte(), QStringLiteral("80123456  "));
    ASSERT_EQ(f->clemask->texte(), QStringLiteral("12"));
    f->num_salmask->definirTexte(numeroValide(QStringLiteral("4444")).left(10));
    f->clemask->definirTexte(numeroValide(QStringLiteral("4444")).right(2));
    env.boites.vider();
    env.boites.repondre(RepOui);
    f->cmdok->click();
    EnvironnementTest::traiterEvenements();
    EXPECT_EQ(env.boites.textes(), (QStringList{ConfirmerChangement, Doublon}));
    EXPECT_EQ(f->num_salmask->texte(), QStringLiteral("80123456  "));
    EXPECT_EQ(f->clemask->texte(), QStringLiteral("12"));
    f->cmdanul->click();
}

// Fields left: the same upper-casing as the creation window except for the
// address, which only the save upper-cases; the birth date cannot be left
// wrong. Ticking "Étranger" leaves the focus where it is.
TEST_F(FrmModSal, ChampsQuittesEtCaseEtranger)
{
    salarie(numeroValide(), 1, QStringLiteral("BENALI"));
    frm_mod_sal* f = doubleClic(0);
    ASSERT_NE(f, nullptr);
    auto quitter = [](QWidget* w) {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &e);
    };
    for (QLineEdit* e : {f->nomedit, f->prenomedit, f->profesedit, f->villeEdit, f->PrenomPere, f->NomMere,
                         f->PrenomMere}) {
        e->setText(QStringLiteral("saïdi"));
        quitter(e);
        EXPECT_EQ(e->text(), QStringLiteral("SAÏDI")) << e->objectName().toStdString();
    }
    f->TxtEmail->setText(QStringLiteral("a.benali@mail.dz"));
    quitter(f->TxtEmail);
    EXPECT_EQ(f->TxtEmail->text(), QStringLiteral("a.benali@mail.dz"));
    f->adredit->setPlainText(QStringLiteral("rue de la paix"));
    quitter(f->adredit);
    EXPECT_EQ(f->adredit->toPlainText(), QStringLiteral("rue de la paix"));

    env.boites.vider();
    f->mskdate->definirTexte(QStringLiteral("__/__/____"));
    quitter(f->mskdate);
    EXPECT_EQ(env.boites.textes(), QStringList{QStringLiteral("Veuillez saisir une date correcte SVP")});

    f->nomedit->setFocus();
    EnvironnementTest::traiterEvenements();
    f->etrangerCheck->setChecked(true);
    EnvironnementTest::traiterEvenements();
    EXPECT_EQ(f->focusWidget(), f->nomedit);
    f->cmdanul->click();
}

// Entering the commune list before a wilaya is chosen sends the user back to
// the wilaya list, with this window's own message.
TEST_F(FrmModSal, CommuneAvantLaWilaya)
{
    salarie(numeroValide(), 1, QStringLiteral("BENALI"), {{QStringLiteral("CommuneNaiss"), QVariant()}});
    frm_mod_sal* f = doubleClic(0);
    ASSERT_NE(f, nullptr);
    EnvironnementTest::traiterEvenements();
    ASSERT_EQ(f->CmbWilaya->currentIndex(), -1);
    env.boites.vider();
    f->CmbCommune->setFocus(Qt::TabFocusReason);
    EnvironnementTest::traiterEvenements();
    EXPECT_EQ(env.boites.textes(), QStringList{QStringLiteral("Veuillez sélectionnez la wilaya en premier !")});
    EXPECT_EQ(env.boites.derniere().icone(), int(IconeInformation));
    EXPECT_EQ(f->focusWidget(), f->CmbWilaya);

    // Once a wilaya is chosen the communes are offered without a word.
    env.boites.vider();
    f->CmbWilaya->setCurrentIndex(f->CmbWilaya->findText(QStringLiteral("16   Alger")));
    f->CmbCommune->setFocus(Qt::TabFocusReason);
    EnvironnementTest::traiterEvenements();
    EXPECT_TRUE(env.boites.boites().isEmpty());
    EXPECT_GT(f->CmbCommune->count(), 0);
    f->cmdanul->click();
}

// An old row stored without a counter is saved with the counter of an
// employee with a number, 1, which the declaration-line dialogs look him up
// with; his lines follow.
TEST_F(FrmModSal, SalarieSansCompteurEnRecoitUn)
{
    salarie(numeroValide(), 1, QStringLiteral("BENALI"), {{QStringLiteral("cpt_z"), QVariant()}});
    ASSERT_TRUE(env.executer(QStringLiteral("insert into ligne_das (num_salarie, cpt_z, annee, num_emp, type_das) "
                                            "values (?, null, 2020, '11111111', 1)"),
                             {numeroValide()}));
    frm_mod_sal* f = doubleClic(0);
    ASSERT_NE(f, nullptr);
    enregistrer(f);
    EXPECT_EQ(env.boites.textes(), QStringList{Succes});
    EXPECT_EQ(env.valeur(QStringLiteral("select cpt_z from salarie")).toString(), QStringLiteral("1"));
    EXPECT_EQ(lignesDas(), QStringList{numeroValide() + QStringLiteral("/1")});
}
