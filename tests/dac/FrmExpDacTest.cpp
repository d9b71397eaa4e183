// The DAC line transfer between periods: the copy itself (one transaction,
// its refusals) and the window that runs it.
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "FixtureDac.h"
#include "support/BasesPleines.h"
#include "core/TransfertLignes.h"
#include "dac/DeclarationDac.h"
#include "dac/frmexpdac.h"
#include "das/frmexpdas.h"

namespace {

// Builds a QString from a UTF-8 literal, so the accented French messages compare equal to what the
// window shows.
QString q(const char* s) { return QString::fromUtf8(s); }

// The header rows use this number as is; the source lines of SetUp carry it with two trailing
// blanks.
const QString Employeur = QStringLiteral("12345678");

// An employer with a principal and a complementary DAC in January 2020; the
// source lines carry the employer number padded with blanks, as a fixed-width
// column may keep it.
class TransfertDac : public FixtureDac {
protected:
    // Creates the employer, two months and two quarters, headers 1 and 2 for 202001 and three
    // lines: two under header 1 (the second with movement "S") and one under header 2. demarrer
    // runs only after all the data is written.
    void SetUp() override
    {
        employeur(Employeur);
        for (const char* code : {"202001", "202002", "2020T1", "2020T2"})
            periode(QString::fromLatin1(code));
        entete(Employeur, QStringLiteral("202001"), 1);
        entete(Employeur, QStringLiteral("202001"), 2);
        ligne(QStringLiteral("801234567890"), Employeur + QStringLiteral("  "), QStringLiteral("202001"), 1, 30000.5);
        ligne(QStringLiteral("651111111122"), Employeur + QStringLiteral("  "), QStringLiteral("202001"), 1, 25000, "S");
        ligne(QStringLiteral("801234567890"), Employeur + QStringLiteral("  "), QStringLiteral("202001"), 2, 1200);
        demarrer();
    }
    // Runs the copy directly on the program's connection for the fixture's employer, with
    // NumeroTransfert::Conserve; the tests read issue, lignesCopiees, numerosManquants,
    // ligneEnEchec and erreur from the result.
    ResultatTransfert transferer(const QString& source, const QString& destination)
    {
        return transfererLignes(p()->cn, declarationDac(), Employeur, source, destination, NumeroTransfert::Conserve);
    }
    // The lines of a period, every column.
    QStringList lignesDe(const QString& periode)
    {
        // NumEmployeur is wrapped in brackets so padding blanks would show in the joined row, and
        // rows come back in rowid order, so the expected list follows insertion order.
        return rangees(env,
                       "select NumSalarie, cpt_z, Periode, Type_dac, '[' || NumEmployeur || ']', Assiette, NbJt, "
                       "type_Nbjt, date_es, type_es from Ligne_Dac where Periode = ? order by rowid",
                       {periode});
    }
    // Counts every period, so a refused copy can be checked as leaving the whole table as it was.
    qint64 nombreLignes() { return env.valeur("select count(*) from Ligne_Dac").toLongLong(); }

    frmexpdac* ouvrirFenetre()
    {
        // Opens the window through its menu entry, then takes the instance that entry opened.
        ouvertureDe("wTransLgDac")(p());
        return frmexpdac::ouverte();
    }
    // Picks the employer and the source period and presses "Afficher"; the transfer's source is
    // the period shown here.
    void afficher(frmexpdac* f, const QString& periode)
    {
        f->cmbemp->setCurrentIndex(f->cmbemp->findText(Employeur));
        f->CmbPeriode->setCurrentIndex(f->CmbPeriode->findText(periode));
        f->CmdAfficher->click();
    }
    void transfererVers(frmexpdac* f, const QString& periode)
    {
        f->CmbPeriodeDest->setCurrentIndex(f->CmbPeriodeDest->findText(periode));
        // The boxes are cleared just before the click, so each check sees only this transfer's
        // messages.
        env.boites.vider();
        f->cmdTransf->click();
    }
};

// --- The copy ----------------------------------------------------------------------

TEST_F(TransfertDac, ChaqueLigneGardeSaDeclaration)
{
    // A month into a quarter; the destination's principal is not its first header.
    entete(Employeur, QStringLiteral("2020T2"), 2);
    // Header 2 is written before header 1, so a copy that took the first header would give every
    // line type 2; the expected rows keep types 1, 1 and 2.
    entete(Employeur, QStringLiteral("2020T2"), 1);
    const ResultatTransfert r = transferer(QStringLiteral("202001"), QStringLiteral("2020T2"));
    ASSERT_EQ(r.issue, ResultatTransfert::Transfere) << r.erreur.toStdString();
    EXPECT_EQ(r.lignesCopiees, 3);
    EXPECT_EQ(lignesDe(QStringLiteral("2020T2")),
              QStringList({q("801234567890|1|2020T2|1|[12345678]|30000.5|22|J|2020-01-02|E"),
                           q("651111111122|1|2020T2|1|[12345678]|25000|22|J|2020-01-02|S"),
                           q("801234567890|1|2020T2|2|[12345678]|1200|22|J|2020-01-02|E")}));
    // The source keeps its three lines: the transfer copies, it does not move.
    EXPECT_EQ(lignesDe(QStringLiteral("202001")).size(), 3);
    // The headers and the period are not touched.
    EXPECT_EQ(rangees(env, "select count(*) from Entete_Dac where assiette_calc is not null"), QStringList{q("0")});
    EXPECT_EQ(rangees(env, "select Etat from Periode where Code = '2020T2'"), QStringList{q("N")});
}

TEST_F(TransfertDac, LignesSansLeurEnteteRefusees)
{
    // The destination has only the principal: the complementary's line would
    // belong to no header.
    entete(Employeur, QStringLiteral("202002"), 1);
    const ResultatTransfert r = transferer(QStringLiteral("202001"), QStringLiteral("202002"));
    EXPECT_EQ(r.issue, ResultatTransfert::EntetesManquantes);
    EXPECT_EQ(r.numerosManquants, QList<int>{2});
    EXPECT_TRUE(lignesDe(QStringLiteral("202002")).isEmpty());

    frmexpdac* f = ouvrirFenetre();
    afficher(f, QStringLiteral("202001"));
    transfererVers(f, QStringLiteral("202002"));
    // The window turns the same refusal into a message naming the missing header number.
    EXPECT_EQ(env.boites.textes(),
              QStringList{q("Transfert non effectué : la période de destination n'a pas d'entête DAC numéro 2 pour "
                            "cet employeur. Veuillez l'enregistrer avant d'effectuer le transfert des écritures !")});
    EXPECT_EQ(env.boites.derniere().titre, q("Controle transfert DAC"));
    // A refusal leaves the program running.
    EXPECT_FALSE(p()->estTerminee());
}

TEST_F(TransfertDac, UneLigneRefuseeNeLaisseRien)
{
    entete(Employeur, QStringLiteral("202002"), 1);
    entete(Employeur, QStringLiteral("202002"), 2);
    // The trigger aborts only the type 2 insert into 202002. In rowid order that is the third
    // source line, so ligneEnEchec is 3. The two lines already inserted are undone, which keeps
    // the count unchanged, and no transaction is left open.
    env.executer("create trigger refus before insert on Ligne_Dac when new.Periode = '202002' "
                 "and new.Type_dac = 2 begin select raise(abort, 'copie refusée'); end");
    const qint64 avant = nombreLignes();
    const ResultatTransfert r = transferer(QStringLiteral("202001"), QStringLiteral("202002"));
    EXPECT_EQ(r.issue, ResultatTransfert::Echec);
    EXPECT_EQ(r.ligneEnEchec, 3);
    EXPECT_EQ(nombreLignes(), avant);
    EXPECT_FALSE(p()->cn.enTransaction());
}

// --- The window -----------------------------------------------------------------------

TEST_F(TransfertDac, OuvertureGriseLesDeuxTransferts)
{
    frmexpdac* f = ouvrirFenetre();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisibleTo(env.principale()));
    EXPECT_EQ(f->windowTitle(), q("Transfert Lignes DAC"));
    EXPECT_EQ(f->CmdAfficher->text(), q("Afficher détail DAC"));
    EXPECT_EQ(f->findChild<QGroupBox*>("Frame2")->title(), q("Lignes Dac"));
    QStringList periodes;
    for (int i = 0; i < f->CmbPeriode->count(); ++i)
        periodes << f->CmbPeriode->itemText(i);
    // The source combo lists the four codes in reverse of their creation order, the quarters
    // first.
    EXPECT_EQ(periodes, QStringList({q("2020T2"), q("2020T1"), q("202002"), q("202001")}));
    EXPECT_EQ(f->CmbPeriodeDest->count(), 4);
    // While the window is open, the DAC and the DAS transfer entries are both disabled.
    EXPECT_FALSE(actif(env, "wTransLgDac"));
    EXPECT_FALSE(actif(env, "wTransfLgDas"));
    // Command1 re-enables both entries.
    f->Command1->click();
    EXPECT_TRUE(actif(env, "wTransLgDac"));
    EXPECT_TRUE(actif(env, "wTransfLgDas"));
}

TEST_F(TransfertDac, LeTransfertDasResteGriseTantQueSaFenetreEstOuverte)
{
    env.executer("insert into annee (annee, compagne) values (2019, 'c')");
    env.relireJeux();
    // The DAS window is opened first, so it still holds its own entry disabled when the DAC window
    // closes.
    p()->entree("wTransfLgDas")->trigger();
    frmexpdas* das = frmexpdas::ouverte();
    ASSERT_NE(das, nullptr);
    frmexpdac* dac = ouvrirFenetre();
    ASSERT_NE(dac, nullptr);
    dac->Command1->click();
    EXPECT_TRUE(actif(env, "wTransLgDac"));
    // Closing the DAC window re-enables only its own entry; the DAS entry waits for the DAS
    // window's Command1.
    EXPECT_FALSE(actif(env, "wTransfLgDas"));
    das->Command1->click();
    EXPECT_TRUE(actif(env, "wTransfLgDas"));
}

TEST_F(TransfertDac, RefusDeTransferer)
{
    // The destinations cover each refusal: 202002 has only the complementary header, 2020T1 has a
    // principal and already a line, and 2020T2 has no header.
    entete(Employeur, QStringLiteral("202002"), 2);
    entete(Employeur, QStringLiteral("2020T1"), 1);
    ligne(QStringLiteral("700000000011"), Employeur, QStringLiteral("2020T1"), 2, 100);
    frmexpdac* f = ouvrirFenetre();
    afficher(f, QStringLiteral("202001"));
    struct Cas {
        const char* destination;
        QString texte;
        int style;
        QString titre;
    };
    // Cases run in order against the same open window: empty choice, same period, no header,
    // header not principal, destination already holding lines.
    const Cas cas[] = {
        {"", q("Veuillez selectionner la période de déstination SVP"), IconeInformation, TitreApplication},
        {"202001", q("Transfert impossible, période source doit être différente de la destination"), IconeExclamation,
         TitreApplication},
        {"2020T2", q("Veuillez enregistrer l'entête DAC en premier, avant d'effectuer le transfert des écritures !"),
         IconeExclamation, TitreApplication},
        {"202002", q("Erreur, Exportation données impossible, entête DAC  :  202002,   non principale !!"),
         IconeExclamation, TitreApplication},
        {"2020T1", q(" Existence de Lignes DAC  pour cette periode, transfert non effectué !"), IconeExclamation,
         q("Controle transfert DAC")},
    };
    const qint64 avant = nombreLignes();
    for (const Cas& c : cas) {
        transfererVers(f, QString::fromUtf8(c.destination));
        // Exactly one box per attempt, because transfererVers clears the boxes before each click.
        ASSERT_EQ(env.boites.boites().size(), 1) << c.destination;
        EXPECT_EQ(env.boites.derniere().texte, c.texte) << c.destination;
        EXPECT_EQ(env.boites.derniere().style, c.style) << c.destination;
        EXPECT_EQ(env.boites.derniere().titre, c.titre) << c.destination;
        EXPECT_FALSE(p()->estTerminee()) << c.destination;
    }
    // No attempt copied anything.
    EXPECT_EQ(nombreLignes(), avant);
}

TEST_F(TransfertDac, TransfertReussiTermineLeProgramme)
{
    entete(Employeur, QStringLiteral("202002"), 1);
    entete(Employeur, QStringLiteral("202002"), 2);
    frmexpdac* f = ouvrirFenetre();
    afficher(f, QStringLiteral("202001"));
    // The grid shows the three source lines, both headers together.
    EXPECT_EQ(f->DataGrid2->model()->rowCount(), 3);
    transfererVers(f, QStringLiteral("202002"));
    EXPECT_EQ(env.boites.textes(), QStringList{q("Transfert effectué avec succès, veuillez redemarrer l'application SVP")});
    // A successful transfer ends the program and closes its connection.
    EXPECT_TRUE(p()->estTerminee());
    EXPECT_FALSE(p()->cn.estOuverte());
    EXPECT_EQ(lignesDe(QStringLiteral("202002")).size(), 3);
}

// A copy the database refuses leaves the program running and the database as
// it was; the box's second line is a sentence naming the line and its
// employee, the database's reason following as a clause. On a full database
// the first line is refused.
TEST_F(TransfertDac, TransfertEchoueLaisseLeProgrammeEtLaBase)
{
    struct Cas {
        const char* nom;
        bool basePleine;   // else a trigger refuses the complementary's line
        const char* ligne;
    };
    const Cas cas[] = {
        {"valeur refusée", false,
         "Ligne 3 (salarié 801234567890) : la base de données refuse cette valeur : copie refusée."},
        {"base pleine", true,
         "Ligne 1 (salarié 801234567890) : la base de données %1 ne peut plus grandir : le disque est plein."},
    };
    entete(Employeur, QStringLiteral("202002"), 1);
    entete(Employeur, QStringLiteral("202002"), 2);
    frmexpdac* f = ouvrirFenetre();
    for (const Cas& c : cas) {
        if (c.basePleine) {
            ASSERT_TRUE(pleineDesLaPremiereLigne(p()->cn, "Ligne_Dac"));
        } else {
            ASSERT_TRUE(env.executer("create trigger refus before insert on Ligne_Dac when new.Periode = '202002' "
                                     "and new.Type_dac = 2 begin select raise(abort, 'copie refusée'); end"));
        }
        // The source is shown again on each pass, because the first case ends with Command1 going
        // back to the choice of the source.
        afficher(f, QStringLiteral("202001"));
        transfererVers(f, QStringLiteral("202002"));
        EXPECT_EQ(env.boites.textes(), QStringList{q("Transfert non effectué, aucune ligne n'a été copiée.\r\n")
                                                   + q(c.ligne).arg(env.chemin("Data/das.db"))})
            << c.nom;
        EXPECT_EQ(env.boites.derniere().style, int(IconeExclamation)) << c.nom;
        EXPECT_FALSE(p()->estTerminee()) << c.nom;
        EXPECT_TRUE(p()->cn.estOuverte()) << c.nom;
        EXPECT_TRUE(lignesDe(QStringLiteral("202002")).isEmpty()) << c.nom;
        if (!c.basePleine) {
            // The trigger is dropped so the full-database case fails only from lack of space.
            ASSERT_TRUE(env.executer("drop trigger refus"));
            f->Command1->click();   // "Annuler": back to the choice of the source
        }
    }
}

} // namespace
