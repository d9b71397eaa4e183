/*
 * Reads a fixed-column employee file and writes it into employeur and salarie inside one
 * transaction. The column tables give each field's name, first column and width, and lireColonnes
 * fills the matching member of EmployeurImporte or SalarieImporte from them. importerSalaries
 * checks the format line and the employer line before opening the transaction. It then hands each
 * later line to importerLigne through lireLignesSansBlanchesFinales, and the first line that
 * returns a cause stops the reading. Faults before the transaction go through refus; faults after
 * it go through echec, which rolls back and zeroes the counts. importerFichierSalaries only opens
 * the reader and delegates.
 */
#include "employees/ImportSalaries.h"

#include "core/Main1.h"
#include "core/ReglesReference.h"
#include "core/Zeros.h"
#include "platform/ChampFixe.h"
#include "platform/Connexion.h"
#include "platform/LecteurLignes.h"
#include "platform/LectureTexte.h"
#include "platform/RaisonSysteme.h"
#include "platform/RequetePreparee.h"

const QString EnteteFichierSalaries = QStringLiteral("TREVAQUIN SALARIE VER 1.0");

namespace {
// Each entry is a name, a first column counted from 1 and a width. For example, rais_soc starts at
// 9 and takes 40 characters, so it ends at column 48, just before adresse at 49.
const ColonneFichier<EmployeurImporte> colonnesEmployeur[] = {
    {{QStringLiteral("num_emp"), 1, 8}, &EmployeurImporte::numEmp},
    {{QStringLiteral("rais_soc"), 9, 40}, &EmployeurImporte::raisonSociale},
    {{QStringLiteral("adresse"), 49, 40}, &EmployeurImporte::adresse},
};

// The SS number comes first: a line whose number is known is read no further.
const ColonneFichier<SalarieImporte> colonnesSalarie[] = {
    {{QStringLiteral("num_salarie"), 1, 12}, &SalarieImporte::numSalarie},
    {{QStringLiteral("nom"), 13, 15}, &SalarieImporte::nom},
    {{QStringLiteral("prenom"), 28, 15}, &SalarieImporte::prenom},
    {{QStringLiteral("sf"), 43, 1}, &SalarieImporte::sf},
    {{QStringLiteral("date_naiss"), 44, 10}, &SalarieImporte::dateNaiss},
    {{QStringLiteral("lieu_naiss"), 54, 40}, &SalarieImporte::lieuNaiss},
    {{QStringLiteral("adresse"), 94, 40}, &SalarieImporte::adresse},
    {{QStringLiteral("profes"), 134, 20}, &SalarieImporte::profes},
    {{QStringLiteral("ville"), 154, 50}, &SalarieImporte::ville},
    {{QStringLiteral("c_postal"), 204, 5}, &SalarieImporte::cPostal},
    {{QStringLiteral("presume"), 209, 1}, &SalarieImporte::presume},
    {{QStringLiteral("etranger"), 210, 1}, &SalarieImporte::etranger},
};
} // namespace

EmployeurImporte lireEmployeur(const QString& ligne) { return lireColonnes(ligne, colonnesEmployeur); }

// This reads colonnesSalarie[0], so the SS number must stay the first entry of that table. Only
// columns 1 to 12 are taken; the rest of the line is left unread.
QString lireNumeroSalarie(const QString& ligne) { return lireChampFixe(ligne, colonnesSalarie[0].champ); }

SalarieImporte lireSalarie(const QString& ligne) { return lireColonnes(ligne, colonnesSalarie); }

// lireDate gives nothing for a text it cannot read, and value_or turns that into a null QDate,
// which callers test with isValid.
QDate lireDateNaissance(const QString& texte)
{
    // The file's dates are day/month/year whatever the machine's settings:
    // reading them the regional way would swap day and month on some machines.
    return lireDate(texte.trimmed()).value_or(QDate());
}


ResultatImportSalaries importerSalaries(Connexion& cn, LecteurLignes& lecteur,
                                        const std::function<void()>& apresLigne)
{
    ResultatImportSalaries r;
    // refus only records the error. It is used where no transaction is open, so it has nothing to
    // roll back, and reussi stays false.
    auto refus = [&](const ErreurImport& erreur) {
        r.erreur = erreur;
        return r;
    };
    // The first line is checked before anything else is read.
    if (!lecteur.lireLigne())
        return refus(erreurPremiereLigne(lecteur));
    // The line is compared with the constant without trimming, so a first line with any extra
    // character refuses the file.
    if (lecteur.ligne() != EnteteFichierSalaries)
        return refus({1, QStringLiteral("la première ligne doit être « %1 ».").arg(EnteteFichierSalaries)});
    // When the second read gives nothing, the reader's fault state tells a read error apart from a
    // file that simply ends after the format line.
    if (!lecteur.lireLigne())
        return refus(lecteur.enFaute() ? erreurDeLecture(lecteur)
                                       : ErreurImport{2, QStringLiteral("la ligne de l'employeur manque.")});
    r.employeur = lireEmployeur(lecteur.ligne());
    // The employer number is checked before the transaction starts, so a wrong employer line
    // writes nothing.
    if (!numeroEmployeurValide(r.employeur.numEmp))
        return refus({2, QStringLiteral("le numéro d'employeur « %1 » doit compter exactement 8 chiffres.")
                             .arg(r.employeur.numEmp)});

    // echec rolls back, then clears every count and the employer flag, so a failed result never
    // reports rows that the rollback removed.
    auto echec = [&](qsizetype ligne, const QString& cause) {
        cn.annulerTransaction();
        r.reussi = false;
        r.employeurAjoute = false;
        r.ajoutes = 0;
        r.ignores = 0;
        r.erreur = {ligne, cause};
        return r;
    };
    // A refused transaction goes through refus rather than echec, since none was begun and there
    // is nothing to cancel.
    if (!cn.commencerTransaction())
        return refus(
            {0, etapeRefusee(QStringLiteral("la base de données refuse la transaction"), cn.derniereErreur())});

    // The statements are prepared once here and run again for each line.
    RequetePreparee employeurExiste(cn, QStringLiteral("SELECT 1 FROM employeur WHERE num_emp = ?"));
    RequetePreparee ajoutEmployeur(cn, QStringLiteral("INSERT INTO employeur (num_emp, rais_soc, adresse, tel, Mail) "
                                              "VALUES (?, ?, ?, ?, ?)"));
    RequetePreparee salarieExiste(cn, QStringLiteral("SELECT 1 FROM salarie WHERE num_salarie = ?"));
    RequetePreparee dernierCompteur(cn, QStringLiteral("SELECT max(cpt_z) FROM salarie WHERE num_salarie = ?"));
    RequetePreparee ajoutSalarie(cn, QStringLiteral("INSERT INTO salarie (num_salarie, cpt_z, nom, prenom, sf, date_naiss, "
                                            "lieu_naiss, adresse, profes, ville, c_postal, presume, etranger) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));

    const EmployeurImporte& e = r.employeur;
    if (!employeurExiste.executer({e.numEmp}))
        return echec(2, etapeRefusee(QStringLiteral("recherche de l'employeur impossible"), employeurExiste.erreur()));
    if (!employeurExiste.uneLigne()) {
        // tel and Mail are stored as empty strings.
        if (!ajoutEmployeur.executer({e.numEmp, texteStocke(e.raisonSociale), texteStocke(e.adresse),
                                      QStringLiteral(""), QStringLiteral("")}))
            return echec(2, etapeRefusee(QStringLiteral("ajout de l'employeur impossible"), ajoutEmployeur.erreur()));
        r.employeurAjoute = true;
    }

    // One employee line; the cause of its fault, "" when it is stored or ignored.
    auto importerLigne = [&](const QString& ligne) -> QString {
        const QString num = lireNumeroSalarie(ligne);
        // The lookup uses the same texteStocke form as the insert, so a number stored earlier in
        // this transaction is found, and its later line counts as ignored.
        if (!salarieExiste.executer({texteStocke(num)}))
            return etapeRefusee(QStringLiteral("recherche du salarié impossible"), salarieExiste.erreur());
        if (salarieExiste.uneLigne()) {
            ++r.ignores;
        } else {
            const SalarieImporte s = lireSalarie(ligne);
            // An empty field and a field that is not a date get separate messages.
            if (s.dateNaiss.isEmpty())
                return QStringLiteral("la date de naissance (colonnes 44 à 53) est vide.");
            const QDate naissance = lireDateNaissance(s.dateNaiss);
            if (!naissance.isValid())
                return QStringLiteral("la date de naissance « %1 » n'est pas une date jj/mm/aaaa.").arg(s.dateNaiss);
            // Employees without SS number are told apart by their counter,
            // numbered after the highest one, as the creation window does.
            qint64 compteur = 1;
            if (s.numSalarie == NumeroSalarieVide) {
                if (!dernierCompteur.executer({NumeroSalarieVide}))
                    return etapeRefusee(QStringLiteral("calcul du compteur impossible"), dernierCompteur.erreur());
                // Example: if the highest cpt_z among the rows numbered NumeroSalarieVide is 3,
                // this employee gets 4. An employee with a number keeps 1.
                compteur = dernierCompteur.premiereValeur().toLongLong() + 1;
            }
            // The birth date is stored as yyyy-MM-dd text: 05/03/1980 in the file becomes
            // 1980-03-05.
            if (!ajoutSalarie.executer({texteStocke(s.numSalarie), compteur, texteStocke(s.nom),
                                        texteStocke(s.prenom), texteStocke(s.sf),
                                        naissance.toString(QStringLiteral("yyyy-MM-dd")), texteStocke(s.lieuNaiss),
                                        texteStocke(s.adresse), texteStocke(s.profes), texteStocke(s.ville),
                                        texteStocke(s.cPostal), texteStocke(s.presume), texteStocke(s.etranger)}))
                return etapeRefusee(QStringLiteral("ajout du salarié impossible"), ajoutSalarie.erreur());
            ++r.ajoutes;
        }
        // The callback runs after both stored and ignored lines, never after a line that failed.
        if (apresLigne)
            apresLigne();
        return QString();
    };

    // Every blank line reads as the empty line.
    ErreurImport faute;
    // The callback keeps the outcome of each line in faute and returns false when there is a
    // cause. That stops the reading and makes lu false.
    const bool lu = lireLignesSansBlanchesFinales(lecteur, [&](const QString& ligne, qsizetype numero) {
        faute = {numero, importerLigne(ligne)};
        return faute.cause.isEmpty();
    });
    if (!lu) {
        // When the reader itself failed, faute still holds the last good line with an empty cause,
        // so it is replaced by the read error.
        if (lecteur.enFaute())
            faute = erreurDeLecture(lecteur);
        return echec(faute.ligne, faute.cause);
    }

    // The commit is the last step that can fail; its error carries 0 because no line of the file
    // is at fault.
    if (!cn.validerTransaction())
        return echec(0, etapeRefusee(QStringLiteral("l'enregistrement final a échoué"), cn.derniereErreur()));
    r.reussi = true;
    return r;
}

ResultatImportSalaries importerFichierSalaries(Connexion& cn, const QString& chemin,
                                               const std::function<void()>& apresLigne)
{
    LecteurLignes lecteur;
    // A file that cannot be opened is reported with 0 for its line before any transaction starts,
    // and importerSalaries is not called.
    if (!lecteur.ouvrir(chemin)) {
        ResultatImportSalaries r;
        r.erreur = {0, QStringLiteral("le fichier « %1 » ne peut pas être lu.").arg(chemin)};
        return r;
    }
    return importerSalaries(cn, lecteur, apresLigne);
}
