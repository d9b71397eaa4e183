// The program on a register of 100,000 employees and 100,000 DAS lines, as a
// user sees it (offscreen): the start up to the main window, against the same
// start on an empty register; opening the employee list, the employee picker
// and a DAS lines window, and a search in each; saving a new employee; adding
// one DAS line with its header's totals. Each window is shown and painted.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

#include "OutilsBench.h"
#include "app/fenetres/Fenetres.h"
#include "core/MDI_princ.h"
#include "core/Main1.h"
#include "core/Schema.h"
#include "das/DeclarationDas.h"
#include "das/frm_add_lndas.h"
#include "das/frmentdas.h"
#include "das/frmlndas.h"
#include "employees/frm_add_sal.h"
#include "employees/frm_ins_num_sal.h"
#include "employees/frmsalarie.h"
#include "platform/BoiteMessage.h"
#include "platform/Chemins.h"
#include "platform/ChampMasque.h"
#include "platform/Connexion.h"
#include "platform/CtrlDuree.h"
#include "platform/GrilleDonnees.h"
#include "platform/Interface.h"
#include "platform/JeuEnregistrements.h"

namespace {

// Employee numbers carry i on eight digits, so 100,000 employees fit. Half of them, 0 to 49,999,
// get their DAS line in 2019 and the rest in 2020.
constexpr int NombreSalaries = 100000;
const QString Employeur = QStringLiteral("12345678");

// Employee i's number: "80" and eight digits, the key after them.
QString numeroSalarie(int i)
{
    // Ten digits and then the key: for i = 123, the digits are "8000000123" and CalculCle's key
    // follows them.
    const QString dix = QStringLiteral("80") + QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
    return dix + CalculCle(dix);
}

// A root folder with a complete database whose reference tables are filled:
// empty, or with the large register. The DAS lines are split between the
// campaigns 2019 (employees 0 to 49,999) and 2020 (the others).
class Installation {
public:
    // activer runs first, so the root variable is already set when Chemins::base() is asked for
    // the database path. Each later step runs only while ok_ holds, and the connection name
    // carries remplie so that the two instances do not share a connection name.
    explicit Installation(bool remplie)
    {
        QDir().mkpath(dossier_.filePath(QStringLiteral("Data")));
        QDir().mkpath(dossier_.filePath(QStringLiteral("expor")));
        activer();
        Connexion cn(QStringLiteral("installation%1").arg(remplie));
        ok_ = cn.ouvrirOuCreer(Chemins::base()) && Schema::creerBaseComplete(cn) && cn.commencerTransaction();
        // Once a statement fails, ok_ stays false and every later statement is skipped.
        auto executer = [&](const QString& sql, const QVariantList& valeurs = {}) { ok_ = ok_ && cn.executer(sql, valeurs); };
        executer(QStringLiteral("insert into Banque values ('001', 'BNA', 'Banque Nationale'), ('007', 'CCP', 'Poste')"));
        executer(QStringLiteral("insert into Wilaya values ('16', 'Alger')"));
        executer(QStringLiteral("insert into Commune values ('1601', 'Alger Centre'), ('1602', 'Sidi M''Hamed')"));
        executer(QStringLiteral("insert into Nationalite values ('004', 'ALGERIENNE'), ('012', 'TUNISIENNE')"));
        executer(QStringLiteral("insert into employeur values (?, 'SOCIETE DE BATIMENT', '12 RUE DES FRERES', "
                                "'0550123456', 'a@b.dz')"),
                 {Employeur});
        executer(QStringLiteral("insert into annee values (2019, 'Campagne 2019'), (2020, 'Campagne 2020')"));
        // Both headers start with zero totals. For the filled register they are computed from the
        // lines after the commit.
        executer(QStringLiteral("insert into entete_das values (?, 2019, 1, 0, 0, 0, 0), (?, 2020, 1, 0, 0, 0, 0)"),
                 {Employeur, Employeur});
        // The 100,000 employees are inserted inside the same transaction as the reference rows.
        if (remplie && ok_)
            remplir(cn);
        // The commit happens only when every insert succeeded.
        ok_ = ok_ && cn.validerTransaction();
        if (remplie) {
            // This runs after the commit, outside the transaction. Each year holds 50,000 lines
            // whose salaries are 240,000 plus i % 1000, so each year gets a sum of 12,000,000,000
            // + 50 × 499,500 = 12,024,975,000 and a count of 50,000.
            executer(QStringLiteral("update entete_das set sum_calc = (select sum(sal_annuel) from ligne_das l "
                                    "where l.annee = entete_das.annee), total_calc = (select count(*) from ligne_das l "
                                    "where l.annee = entete_das.annee)"));
        }
    }

    // This is false if any step failed, including the closing update of the totals.
    bool prete() const { return ok_; }
    // Makes this folder the program's root folder.
    void activer() { qputenv("DAS_TREVAQUIN_RACINE", dossier_.path().toLocal8Bit()); }

private:
    // Both statements are prepared once and bound by position for each employee. The seven
    // employee values and the four line values follow the order of the placeholders in their SQL.
    void remplir(Connexion& cn)
    {
        QSqlQuery s(cn.db());
        s.prepare(QStringLiteral(
            "insert into salarie (num_salarie, cpt_z, nom, prenom, sf, date_naiss, lieu_naiss, adresse, profes, "
            "ville, c_postal, presume, etranger, num_cpt_ccp, num_cpt_banc, SEXE, Telephone, Email, CinNumber, IdNat, "
            "NumActeNaiss, NIN, CommuneNaiss, PrenomPere, NomMere, PrenomMere) values (?, 1, ?, ?, 'M', ?, "
            "'ALGER CENTRE', ?, 'MACON', 'ALGER', '16000', 'N', 'N', '', ?, 'M', '0550123456', 'x@y.dz', "
            "'000000000012345', '004', '01234', ?, '1601', 'MOHAMED', 'SAIDI', 'FATIMA')"));
        QSqlQuery l(cn.db());
        l.prepare(QStringLiteral("insert into ligne_das values (?, 1, ?, ?, 1, ?, 12, 'M', '2018-07-01', 'E')"));
        // The loop stops at the first failed insert, which leaves ok_ false so the commit is
        // skipped.
        for (int i = 0; i < NombreSalaries && ok_; ++i) {
            const QString numero = numeroSalarie(i);
            s.addBindValue(numero);
            s.addBindValue(bench::nom(i));
            s.addBindValue(QStringLiteral("PRENOM"));
            // For i = 13 the birth date is 1963-02-01: the year is 1950 + i % 50, the month is i %
            // 12 + 1, and the day is always the 1st.
            s.addBindValue(QStringLiteral("%1-%2-01").arg(1950 + i % 50).arg(i % 12 + 1, 2, 10, QLatin1Char('0')));
            s.addBindValue(QStringLiteral("%1 RUE DES FRERES BOUADOU").arg(i));
            // Twenty digits, distinct per employee: for i = 13 the account is
            // "00112345600000000013".
            s.addBindValue(QStringLiteral("001123456%1").arg(i, 11, 10, QLatin1Char('0')));
            // Eighteen digits: for i = 13 the value is "987654321000000013".
            s.addBindValue(QStringLiteral("9876543210%1").arg(i, 8, 10, QLatin1Char('0')));
            l.addBindValue(numero);
            l.addBindValue(i < NombreSalaries / 2 ? 2019 : 2020);
            l.addBindValue(Employeur);
            // Salaries cycle from 240,000 to 240,999.
            l.addBindValue(double(240000 + i % 1000));
            ok_ = s.exec() && l.exec();
        }
    }

    // The folder, with the database inside it, is removed when the instance is destroyed.
    QTemporaryDir dossier_;
    bool ok_ = false;
};

// The first call builds both instances, the empty one and then the full one, whatever the
// argument. The full one is constructed last, so its root is the one left active.
Installation& installation(bool remplie)
{
    static Installation vide(false);
    static Installation pleine(true);
    return remplie ? pleine : vide;
}

// Lets the windows shown paint themselves.
void peindre(QWidget* w)
{
    // The first pass handles the events posted so far, repaint paints at once, and the second pass
    // handles what painting posted. With a null w, only the two passes run.
    QApplication::processEvents();
    if (w)
        w->repaint();
    QApplication::processEvents();
}

// --- Start -------------------------------------------------------------------------

void demarrage(benchmark::State& state, bool remplie)
{
    // The 100,000-employee installation may be built here on the first call, before the timing
    // loop starts.
    Installation& inst = installation(remplie);
    if (!inst.prete()) {
        state.SkipWithError("installation non préparée");
        return;
    }
    // The root is set again because the full installation, built last, left its own root active.
    inst.activer();
    for (auto _ : state) {
        // Each iteration times a fresh main window from loading to its first paint. A load that
        // does not reach Complet ends the benchmark with an error.
        auto* principale = new MDI_princ;
        if (principale->charger() != MDI_princ::FinChargement::Complet) {
            state.SkipWithError("chargement incomplet");
            delete principale;
            return;
        }
        principale->show();
        DetecterSeparateur();
        peindre(principale);
        // Deleting the window and handling the events that deletion posts stay outside the
        // measured time.
        state.PauseTiming();
        delete principale;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_DemarrageRegistreVide(benchmark::State& state) { demarrage(state, false); }
void BM_DemarrageGrandRegistre(benchmark::State& state) { demarrage(state, true); }

// --- Windows on the large register ------------------------------------------------------

// The main window loaded on the large register, kept for every window
// benchmark.
std::unique_ptr<MDI_princ> principaleGardee;

// The main window is built once, on the large register, on first use, and every window benchmark
// shares it. This returns null when its load did not reach Complet.
MDI_princ* principale()
{
    if (!principaleGardee) {
        // The start benchmarks may have left the empty register's root active.
        installation(true).activer();
        principaleGardee = std::make_unique<MDI_princ>();
        if (principaleGardee->charger() != MDI_princ::FinChargement::Complet)
            return nullptr;
        principaleGardee->show();
        DetecterSeparateur();
        peindre(principaleGardee.get());
    }
    return principaleGardee.get();
}

// The macro declares p in the caller's scope and returns from the caller on failure, so it can
// appear only once per function, before any use of p.
#define PRINCIPALE_OU_ERREUR(state)                        \
    MDI_princ* p = principale();                           \
    if (!p) {                                              \
        (state).SkipWithError("fenêtre principale absente"); \
        return;                                            \
    }

void BM_OuvrirListeSalaries(benchmark::State& state)
{
    PRINCIPALE_OU_ERREUR(state);
    for (auto _ : state) {
        // The "wsal" menu entry opens the list. ouverte may return null, in which case peindre
        // only runs its event passes.
        p->entree(QStringLiteral("wsal"))->trigger();
        frmsalarie* liste = frmsalarie::ouverte();
        peindre(liste);
        // Closing the list is kept out of the measured time, so each iteration opens it anew.
        state.PauseTiming();
        if (liste)
            liste->cmdclose_Click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_RechercheListeSalaries(benchmark::State& state)
{
    PRINCIPALE_OU_ERREUR(state);
    p->entree(QStringLiteral("wsal"))->trigger();
    frmsalarie* liste = frmsalarie::ouverte();
    if (!liste) {
        state.SkipWithError("liste absente");
        return;
    }
    // bench::nom writes i in base 26, least significant letter first, so "NOMKB" is employee 36's
    // name (10 + 1 × 26). Names beginning with it belong to i = 36 + 676k, which gives 148
    // employees below 100,000.
    liste->Optionnom->setChecked(true);
    liste->cherchedit->setText(QStringLiteral("NOMKB"));
    for (auto _ : state) {
        liste->Cmdchr_Click();
        peindre(liste);
    }
    // The count is read from the main window's rsSalarie after the last search.
    state.counters["trouves"] = p->rsSalarie->nombre();
    liste->cmdclose_Click();
    QApplication::processEvents();
}

void BM_OuvrirSelecteur(benchmark::State& state)
{
    PRINCIPALE_OU_ERREUR(state);
    // The picker lives on the stack as a child of the main window. Each iteration times init, show
    // and paint, and cancelling happens outside the timing.
    frm_ins_num_sal selecteur(p);
    for (auto _ : state) {
        selecteur.init();
        selecteur.show();
        peindre(&selecteur);
        state.PauseTiming();
        selecteur.cmdanul_Click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_RechercheSelecteur(benchmark::State& state)
{
    PRINCIPALE_OU_ERREUR(state);
    frm_ins_num_sal selecteur(p);
    selecteur.init();
    selecteur.show();
    peindre(&selecteur);
    selecteur.Optionnom->setChecked(true);
    selecteur.cherchedit->setText(QStringLiteral("NOMKB"));
    // Only the search and its repaint are timed. The option and the text are set once, before the
    // loop.
    for (auto _ : state) {
        selecteur.Command1_Click();
        peindre(&selecteur);
    }
    selecteur.cmdanul_Click();
    QApplication::processEvents();
}

// The DAS header window, standing on the 2019 header (50,000 lines).
frmentdas* entetesDas(MDI_princ* p)
{
    // The recordset is walked from row 1, but the grid counts from 0, hence the i - 1. The result
    // is null when the window did not open or no header has the year 2019.
    p->entree(QStringLiteral("wdas"))->trigger();
    frmentdas* f = frmentdas::ouverte();
    if (!f)
        return nullptr;
    JeuEnregistrements* rs = p->rsEnteteDas;
    for (int i = 1; i <= rs->nombre(); ++i) {
        rs->allerA(i);
        if (rs->entier(QStringLiteral("annee")) == 2019) {
            f->grille()->cliquerLigne(i - 1);
            return f;
        }
    }
    return nullptr;
}

void BM_OuvrirLignesDas(benchmark::State& state)
{
    PRINCIPALE_OU_ERREUR(state);
    frmentdas* f = entetesDas(p);
    if (!f) {
        state.SkipWithError("entête absente");
        return;
    }
    for (auto _ : state) {
        // The recordset is still on the 2019 row that entetesDas moved to, so its position,
        // shifted to 0-based, double-clicks that header.
        f->grille()->doubleCliquerLigne(p->rsEnteteDas->position() - 1);
        peindre(f->lignesDas());
        state.PauseTiming();
        if (frmlndas* l = f->lignesDas())
            l->cmdclose_Click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// The lines window of the 2019 header, opened as a double click opens it;
// nullptr, the benchmark in error, when it could not be.
frmlndas* lignesDas2019(benchmark::State& state)
{
    // This repeats the macro's steps without it, because the helper returns a pointer instead of
    // returning from the benchmark. Every failure path marks the benchmark as failed.
    MDI_princ* p = principale();
    frmentdas* f = p ? entetesDas(p) : nullptr;
    if (f)
        f->grille()->doubleCliquerLigne(p->rsEnteteDas->position() - 1);
    frmlndas* l = f ? f->lignesDas() : nullptr;
    if (!l)
        state.SkipWithError("fenêtre des lignes absente");
    return l;
}

void BM_RechercheLignesDas(benchmark::State& state)
{
    frmlndas* l = lignesDas2019(state);
    if (!l)
        return;
    // Nine of the ten digits: the numbers that begin with them are those of employees 1230 to
    // 1239, all in the 2019 half.
    l->num_salarieedit->setText(QStringLiteral("800000123"));
    for (auto _ : state) {
        l->Cmdchr_Click();
        peindre(l);
    }
    state.counters["trouvees"] = l->lignes()->nombre();
    l->cmdclose_Click();
    QApplication::processEvents();
}

// --- Saves ------------------------------------------------------------------------------

void BM_EnregistrerSalarie(benchmark::State& state)
{
    PRINCIPALE_OU_ERREUR(state);
    // The form stays open for all iterations. Filling it happens outside the timing, so only
    // cmdok_Click is measured.
    frm_add_sal f(p);
    f.preparerAjout();
    // The Nationalite table of the installation holds two rows, so an empty list means the
    // reference data is missing.
    if (!f.remplirNationalites()) {
        state.SkipWithError("nationalités absentes");
        return;
    }
    f.show();
    ScriptBoites boites;
    int suivant = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // "851234" and four digits never begin with "80", so the new numbers cannot collide with
        // the register's: the first is "8512340000".
        const QString dix = QStringLiteral("851234") + QStringLiteral("%1").arg(suivant++, 4, 10, QLatin1Char('0'));
        f.num_salmask->definirTexte(dix);
        f.clemask->definirTexte(CalculCle(dix));
        f.nomedit->setText(QStringLiteral("benali"));
        f.prenomedit->setText(QStringLiteral("ahmed"));
        f.mskdate->definirTexte(QStringLiteral("15/03/1985"));
        f.sfedit->setCurrentIndex(1);
        f.CmbSexe->setCurrentIndex(0);
        // The birth certificate ends with the SS number's digits 3 to 6, and
        // the NIN carries it.
        const QString acte = QLatin1Char('0') + dix.mid(2, 4);
        // dix always starts with "851234", so the certificate is "01234" and the NIN is
        // "123456789012345678" on every iteration.
        f.MskNumActeNaiss->definirTexte(acte);
        f.MskNin->definirTexte(QStringLiteral("123456789") + acte + QStringLiteral("5678"));
        f.CmbWilaya->setCurrentIndex(0);
        f.CmbCommune->setCurrentIndex(0);
        f.profesedit->setText(QStringLiteral("macon"));
        f.PrenomPere->setText(QStringLiteral("MOHAMED"));
        f.NomMere->setText(QStringLiteral("SAIDI"));
        f.PrenomMere->setText(QStringLiteral("FATIMA"));
        f.adredit->setPlainText(QStringLiteral("12 rue des freres bouzid"));
        f.villeEdit->setText(QStringLiteral("alger"));
        f.c_postalEdit->setText(QStringLiteral("16000"));
        f.MskNTel->definirTexte(QStringLiteral("0550123456"));
        f.TxtPIN->setText(QStringLiteral("12345"));
        f.TxtEmail->setText(QStringLiteral("a.benali@mail.dz"));
        f.num_cpt_ccpedit->setText(QStringLiteral("123456768"));
        // The recorded boxes are cleared before each save, so the last box recorded is the one
        // this save produced.
        boites.vider();
        state.ResumeTiming();
        f.cmdok_Click();
        state.PauseTiming();
        // Any other last box ends the benchmark and reports every box text joined by "|". break is
        // used instead of return so that the form is still closed below.
        if (boites.derniere().texte != QStringLiteral("Salarié Ajouté Avec Succès!")) {
            state.SkipWithError(("salarié refusé : " + boites.textes().join(QLatin1Char('|'))).toStdString().c_str());
            break;
        }
        state.ResumeTiming();
    }
    f.close();
    QApplication::processEvents();
}

void BM_AjouterLigneDas(benchmark::State& state)
{
    frmlndas* l = lignesDas2019(state);
    if (!l)
        return;
    ScriptBoites boites;
    // The dialog is a child of the lines window: it goes first.
    auto d = std::make_unique<frm_add_lndas>(*l);
    d->preparer();
    d->show();
    // The employees of 2020 have no line in 2019 yet.
    int suivant = NombreSalaries / 2;
    for (auto _ : state) {
        state.PauseTiming();
        const QString numero = numeroSalarie(suivant++);
        // The ten digits and the two-digit key go to separate fields. Each field's LostFocus
        // handler is called right after that field is filled.
        d->num_saledit->definirTexte(numero.left(10));
        d->num_saledit_LostFocus();
        d->mskcle->definirTexte(numero.right(2));
        d->mskcle_LostFocus();
        d->sal_annueledit->definirTexte(QStringLiteral("120000"));
        // Twelve months and the date 01/07/2018 match the values of the register's own lines.
        d->nbj_travailctrl->definirValeur(12);
        d->nbj_travailctrl->definirUnite(QStringLiteral("M"));
        d->EOption->setChecked(true);
        d->mskdate->definirTexte(QStringLiteral("01/07/2018"));
        boites.vider();
        state.ResumeTiming();
        d->cmdok_Click();
        state.PauseTiming();
        // A refusal stops the loop without returning, so the dialog and the window are still
        // released afterwards.
        if (boites.derniere().texte != QStringLiteral("Ligne DAS ajoutée avec succès !")) {
            state.SkipWithError(("ligne refusée : " + boites.textes().join(QLatin1Char('|'))).toStdString().c_str());
            break;
        }
        state.ResumeTiming();
    }
    // This counts the lines of the 2019 window after the additions.
    state.counters["lignes"] = l->lignes()->nombre();
    d.reset();
    l->cmdclose_Click();
    QApplication::processEvents();
}

// Iterations are fixed, so each save benchmark adds exactly 10 rows to the register. The starts
// are registered first and run before the kept main window exists.
BENCHMARK(BM_DemarrageRegistreVide)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DemarrageGrandRegistre)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OuvrirListeSalaries)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RechercheListeSalaries)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OuvrirSelecteur)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RechercheSelecteur)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OuvrirLignesDas)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RechercheLignesDas)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EnregistrerSalarie)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_AjouterLigneDas)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    // The platform is chosen when QApplication is constructed, so it must be set before that. A
    // platform already chosen in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    preparerInterface();
    // The windows are registered before any benchmark triggers the wsal or wdas menu entries.
    brancherFenetres();
    // After the benchmarks, this prints the time of the large-register start over the time of the
    // empty-register start.
    const int code = bench::executerAvecRatio(argc, argv, "BM_DemarrageRegistreVide", "BM_DemarrageGrandRegistre",
                                              "Démarrage grand registre / registre vide");
    // The kept main window is destroyed here, while the QApplication it depends on still exists.
    principaleGardee.reset();
    return code;
}
