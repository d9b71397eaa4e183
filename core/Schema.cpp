/*
 * Creates the database's tables: the five delivered ones in one transaction, seven numbered groups
 * of further tables (each with its statements and the message shown once they exist), the widening
 * of salarie to 28 columns, and the keyed indexes. creerBase builds a new file under a temporary
 * name and gives it its own name only after creerBaseLivree has succeeded. creerBaseComplete
 * chains creerBaseLivree, every group's statements in order, then creerIndex. The list
 * colonnesSalarie28 feeds both the CREATE of salarie and the upgrade, so a fresh table and an
 * upgraded one end with the same columns in the same order.
 */
#include "core/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Connexion.h"
#include "platform/DiagnosticBase.h"
#include "platform/RaisonSysteme.h"

namespace Schema {

namespace {
// Text columns compare without regard to case.
const QString T = QStringLiteral(" COLLATE NOCASE");

// A column type of width n with the case-insensitive collation: c(8) gives "char(8) COLLATE
// NOCASE".
QString c(int n) { return QStringLiteral("char(%1)").arg(n) + T; }

// These are the eleven columns salarie has beyond its seventeen base ones, in the order they are
// added. Their positions matter, because mettreANiveauSalarie starts adding at the first one that
// a shorter table lacks.
const QStringList colonnesSalarie28 = {
    QStringLiteral("SEXE ") + c(1), QStringLiteral("Telephone ") + c(10), QStringLiteral("Email ") + c(40),
    QStringLiteral("CinNumber ") + c(15), QStringLiteral("IdNat ") + c(3), QStringLiteral("NumActeNaiss ") + c(5),
    QStringLiteral("NIN ") + c(18), QStringLiteral("CommuneNaiss ") + c(4), QStringLiteral("PrenomPere ") + c(40),
    QStringLiteral("NomMere ") + c(40), QStringLiteral("PrenomMere ") + c(40),
};
} // namespace

const QList<Groupe>& groupes()
{
    // The list is built once, on the first call, and returned by reference afterwards.
    // QString::arg replaces every occurrence of a marker, so in Ligne_Dac the single %4 gives both
    // Type_Nbjt and Type_ES the type char(1).
    static const QList<Groupe> g = {
        {1, {QStringLiteral("Entete_CI"), QStringLiteral("Detail_CI")},
         {QStringLiteral("CREATE TABLE Entete_CI (N_Identifiant %1 not null, N_employeur %2, date_arret Date, "
                         "Date_reprise date, Effect_Mis_arret Integer, Montant_Indemnise Currency, sum_calc Currency, "
                         "ChargePat Currency, ChargeCp Currency, ChargeCi Currency, total_calc Integer, HTS Integer, "
                         "NCompteBnq %3, LibAgBnq %4, Telephone %5, PRIMARY KEY (N_Identifiant))")
              .arg(c(18), c(8), c(20), c(30), c(10)),
          QStringLiteral("CREATE TABLE Detail_CI (N_Identif %1 not null, N_SecSoc %2 not null, Cpt_z Integer, "
                         "Date_embauche date, date_arret Date, Date_reprise date, Nb_Heure Integer, "
                         "Salaire_Horaire Currency, Mt_Indemnise Currency, PRIMARY KEY (N_Identif, N_SecSoc, Cpt_z))")
              .arg(c(18), c(12))},
         QStringLiteral("tables EnteteCI et Detail_Ci crées, Veuillez relancer une seconde fois l'application, SVP")},
        {2, {QStringLiteral("Periode")},
         {QStringLiteral("CREATE TABLE Periode (Code %1 not null, Etat %2, PRIMARY KEY (Code))").arg(c(6), c(1))},
         QStringLiteral("table Période crée, Veuillez relancer une seconde fois l'application, SVP")},
        {3, {QStringLiteral("Entete_Dac"), QStringLiteral("Ligne_Dac")},
         {QStringLiteral("CREATE TABLE Entete_Dac (NumEmployeur %1 not null, Periode %2 not null, Assiette Currency, "
                         "Effectif_total Integer, Effectif_Reel Integer, Type_Dac Integer, Assiette_Calc Currency, "
                         "Effectif_Calc Currency, PRIMARY KEY (NumEmployeur, Periode, Type_Dac))")
              .arg(c(10), c(6)),
          QStringLiteral("CREATE TABLE Ligne_Dac (NumSalarie %1 not null, cpt_z Integer, Periode %2 not null, "
                         "Type_dac Integer, NumEmployeur %3, Assiette Currency, NBJT Integer, Type_Nbjt %4, "
                         "Date_ES Date, Type_ES %4, PRIMARY KEY (NumSalarie, cpt_z, Periode, Type_Dac, NumEmployeur))")
              .arg(c(12), c(6), c(12), c(1))},
         QStringLiteral("tables Entete Dac et Ligne_Dac crées, Veuillez relancer une seconde fois l'application, SVP")},
        {4, {QStringLiteral("Nationalite")},
         {QStringLiteral("CREATE TABLE Nationalite (ID %1, Libelle %2)").arg(c(3), c(40))},
         QStringLiteral("table Nationalité crée, Veuillez relancer une seconde fois l'application, SVP")},
        {5, {QStringLiteral("Banque")},
         {QStringLiteral("CREATE TABLE Banque (Code %1 not null, Abreviat %2, Libelle %3, PRIMARY KEY (Code))")
              .arg(c(3), c(10), c(50))},
         QStringLiteral("table Banque crée, Veuillez relancer une seconde fois l'application, SVP")},
        {6, {QStringLiteral("Commune")},
         {QStringLiteral("CREATE TABLE Commune (Code %1 not null, Libelle %2, PRIMARY KEY (Code))").arg(c(4), c(50))},
         QStringLiteral("table communes crée, Veuillez relancer une seconde fois l'application, SVP")},
        {7, {QStringLiteral("Wilaya")},
         {QStringLiteral("CREATE TABLE Wilaya (Code %1 not null, Libelle %2, PRIMARY KEY (Code))").arg(c(2), c(40))},
         QStringLiteral("table Wilaya crée, Veuillez relancer une seconde fois l'application, SVP")},
    };
    return g;
}

bool creerBaseLivree(Connexion& cn)
{
    // The salarie statement takes its 17 base columns, then colonnesSalarie28 joined at %10, for
    // 28 in all. %2 serves both nom and prenom, and %3 serves the three one-character columns. In
    // ligne_das the markers run out of order: num_salarie gets %2, char(12), and num_emp gets %1,
    // char(8).
    const QStringList creations = {
        QStringLiteral("CREATE TABLE salarie (num_salarie %1, cpt_z Integer, nom %2, prenom %2, sf %3, "
                       "date_naiss Date, lieu_naiss %4, adresse %5, profes %6, ville %5, c_postal %7, presume %3, "
                       "etranger %3, num_cpt_ccp %8, num_cpt_banc %8, banque %9, agence_banque %9, %10)")
            .arg(c(12), c(30), c(1), c(40), c(50), c(25), c(5), c(20), c(50), colonnesSalarie28.join(QStringLiteral(", "))),
        QStringLiteral("CREATE TABLE employeur (num_emp %1, rais_soc %2, adresse %3, tel %4, Mail %2)")
            .arg(c(8), c(40), c(50), c(10)),
        QStringLiteral("CREATE TABLE annee (annee Integer, compagne %1)").arg(c(27)),
        QStringLiteral("CREATE TABLE entete_das (num_emp %1, annee Integer, Type Integer, sum_annuel Double, "
                       "total_salarie Integer, sum_calc Double, total_calc Integer)")
            .arg(c(8)),
        QStringLiteral("CREATE TABLE ligne_das (num_salarie %2, cpt_z Integer, annee Integer, num_emp %1, "
                       "type_das Integer, sal_annuel Double, nbj_travail Integer, type_dure %3, date_es Date, "
                       "type_date_es %3)")
            .arg(c(8), c(12), c(1)),
    };
    // The five tables are created all or none: the first failing statement rolls back the ones
    // made before it.
    if (!cn.commencerTransaction())
        return false;
    for (const QString& sql : creations)
        if (!cn.executer(sql)) {
            // The statement's message is read before the rollback and set again after it, so it is
            // what cn reports once false is returned.
            const QString e = cn.derniereErreur();
            cn.annulerTransaction();
            cn.definirErreur(e);
            return false;
        }
    return cn.validerTransaction();
}

bool creerBase(Connexion& cn, const QString& chemin, QString* raison)
{
    const QString dossier = QFileInfo(chemin).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(dossier)) {
        *raison = QStringLiteral("le dossier %1 ne peut pas être créé").arg(QDir::toNativeSeparators(dossier));
        return false;
    }
    // What an earlier creation left, cut short, is removed first.
    const QString provisoire = chemin + QStringLiteral(".creation");
    // Removes the temporary file and the "-journal" file that SQLite keeps beside it during a
    // transaction. Removing files that are not there does no harm.
    const auto effacer = [&provisoire] {
        QFile::remove(provisoire);
        QFile::remove(provisoire + QStringLiteral("-journal"));
    };
    effacer();
    // Each failure before the rename closes cn before removing the temporary files, then writes
    // the reason. raison must point to a string.
    const auto abandonner = [&](const QString& r) {
        cn.fermer();
        effacer();
        *raison = r;
        return false;
    };
    // The box names the database already: a refusal of the system is said
    // by its reason alone, one of the database without its naming of the
    // file (the temporary file least of all: it is gone by then).
    if (!cn.ouvrirOuCreer(provisoire) || !creerBaseLivree(cn))
        return abandonner(cn.codeSysteme() != 0 ? raisonSysteme(cn.codeSysteme())
                                                : enClauseSansFichier(cn.derniereErreur(), provisoire));
    // cn is closed before the rename, so no connection holds the file while its name changes.
    cn.fermer();
    QFile fichier(provisoire);
    // QFile::rename does not replace an existing file, so a file already at chemin makes it fail;
    // the temporary file is then removed.
    if (!fichier.rename(chemin))
        return abandonner(raisonFichier(fichier));
    // The file is already at chemin here, so a failed open leaves it in place.
    if (!cn.ouvrir(chemin)) {
        *raison = enClauseSansFichier(cn.derniereErreur(), chemin);
        return false;
    }
    return true;
}

// Only creerBaseLivree runs in a transaction: a failing group statement returns false and keeps
// the tables made before it. creerIndex comes last because it skips missing tables, and its
// outcome does not affect the true returned.
bool creerBaseComplete(Connexion& cn)
{
    if (!creerBaseLivree(cn))
        return false;
    for (const Groupe& g : groupes())
        for (const QString& sql : g.creations)
            if (!cn.executer(sql))
                return false;
    creerIndex(cn);
    return true;
}

// erreur must point to a string. The count picks the first column of colonnesSalarie28 still
// missing. With 18 columns SEXE exists, so adding starts at index 1 and ten columns follow. With
// 22 columns adding starts at index 5, adding NumActeNaiss through PrenomMere, six columns, to
// reach 28.
bool mettreANiveauSalarie(Connexion& cn, int n, QString* erreur)
{
    int depuis;
    switch (n) {
    case 28: return true;
    case 17: depuis = 0; break;
    case 18: depuis = 1; break;
    case 22: depuis = 5; break;
    // Any other count returns false with an empty message, which marks the file's format as the
    // cause rather than a statement.
    default:
        erreur->clear();
        return false;
    }
    // One statement a column, all in one transaction: the table gets every
    // column or none.
    if (!cn.commencerTransaction()) {
        *erreur = cn.derniereErreur();
        return false;
    }
    for (int i = depuis; i < colonnesSalarie28.size(); ++i)
        if (!cn.executer(QStringLiteral("ALTER TABLE salarie ADD COLUMN ") + colonnesSalarie28[i])) {
            *erreur = cn.derniereErreur();
            cn.annulerTransaction();
            return false;
        }
    if (!cn.validerTransaction()) {
        *erreur = cn.derniereErreur();
        return false;
    }
    return true;
}

// Each index is paired with its table so it is created only where that table exists and has
// columns. Each statement's outcome is ignored, and IF NOT EXISTS lets the function run again over
// indexes already made. SQLite uses a trim(...) index only for queries that compare the same
// expression.
void creerIndex(Connexion& cn)
{
    const QList<QPair<QString, QString>> index = {
        {QStringLiteral("salarie"), QStringLiteral("CREATE INDEX IF NOT EXISTS ix_salarie_cle ON salarie(num_salarie, cpt_z)")},
        // The checks of an employee's entry look up the number, the NIN and
        // the accounts as they are compared, without their blanks.
        {QStringLiteral("salarie"), QStringLiteral("CREATE INDEX IF NOT EXISTS ix_salarie_numero ON salarie(trim(num_salarie))")},
        {QStringLiteral("salarie"), QStringLiteral("CREATE INDEX IF NOT EXISTS ix_salarie_nin ON salarie(NIN)")},
        // The searches by the beginning of a surname, in any case.
        {QStringLiteral("salarie"), QStringLiteral("CREATE INDEX IF NOT EXISTS ix_salarie_nom ON salarie(nom COLLATE NOCASE)")},
        {QStringLiteral("salarie"), QStringLiteral("CREATE INDEX IF NOT EXISTS ix_salarie_ccp ON salarie(trim(num_cpt_ccp))")},
        {QStringLiteral("salarie"), QStringLiteral("CREATE INDEX IF NOT EXISTS ix_salarie_banc ON salarie(trim(num_cpt_banc))")},
        {QStringLiteral("ligne_das"), QStringLiteral("CREATE INDEX IF NOT EXISTS ix_ligne_das_entete ON ligne_das(num_emp, annee, type_das)")},
        {QStringLiteral("ligne_das"), QStringLiteral("CREATE INDEX IF NOT EXISTS ix_ligne_das_salarie ON ligne_das(num_salarie, cpt_z)")},
        {QStringLiteral("Detail_CI"), QStringLiteral("CREATE INDEX IF NOT EXISTS ix_detail_ci_salarie ON Detail_CI(N_SecSoc, Cpt_z)")},
        {QStringLiteral("Ligne_Dac"), QStringLiteral("CREATE INDEX IF NOT EXISTS ix_ligne_dac_entete ON Ligne_Dac(NumEmployeur, Periode, Type_dac)")},
    };
    for (const auto& [table, sql] : index)
        if (cn.tableExiste(table) && !cn.colonnes(table).isEmpty())
            cn.executer(sql);
}

} // namespace Schema
