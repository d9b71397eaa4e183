/*
 * Builds the DAS export file in memory: its name, its two header lines, and one line per
 * declaration line written by EcritureLignesSalaries from the field table below. contenuFichierDas
 * writes the file of a declaration already read. preparerExportDas streams the declaration instead
 * and, during one read, sums the totals, runs the line checks and writes the lines. It then gives
 * the verdicts in a fixed order: read failure, missing header, file name, totals, line checks, and
 * last the file's own refusals.
 */
#include "das/FichierDas.h"

#include <QDir>
#include <optional>

#include "core/FichierDeclaration.h"
#include "core/ReglesReference.h"
#include "core/Zeros.h"
#include "das/ControleLignesDas.h"
#include "platform/FichierTexte.h"
#include "platform/LectureTexte.h"
#include "platform/ParametresRegionaux.h"

namespace {

// The 31 fields of an employee's line, in order.
const QList<ChampFichier>& champsLigne()
{
    using F = FormeChamp;
    using A = SiAbsent;
    // Each entry gives the column, its label in refusals, its written form, what an absent value
    // does, and for Defaut the value written. The list's order is the file's field order, which
    // differs from the order in which the columns are read.
    static const QList<ChampFichier> champs = {
        {"num_salarie", "N° SS", F::Stocke, A::Refus},
        {"nom", "Nom", F::Rogne, A::Refus},
        {"prenom", "Prénom", F::Rogne, A::Refus},
        {"sf", "Situation familiale", F::Stocke, A::Refus},
        {"date_naiss", "Date de naissance", F::Date, A::Refus},
        {"lieu_naiss", "Lieu de naissance", F::Rogne, A::Vide},
        {"adresse", "Adresse", F::Rogne, A::Vide},
        {"ville", "Ville", F::Rogne, A::Vide},
        {"c_postal", "Code postal", F::Rogne, A::Vide},
        {"presume", "Présumé", F::Stocke, A::Refus},
        {"etranger", "Etranger", F::Stocke, A::Refus},
        {"num_cpt_ccp", "N° Compte CCP", F::Rogne, A::Vide},
        {"num_cpt_banc", "N° Compte bancaire", F::Rogne, A::Vide},
        {"banque", "Banque", F::Rogne, A::Vide},
        {"agence_banque", "Agence bancaire", F::Rogne, A::Vide},
        {"profes", "Profession", F::Rogne, A::Vide},
        {"sal_annuel", "Salaire annuel", F::Nombre, A::Refus},
        {"nbj_travail", "Durée travaillée", F::Nombre, A::Refus},
        {"type_dure", "Type de durée", F::Stocke, A::Refus},
        {"date_es", "Date entrée / sortie", F::Date, A::Vide},
        {"type_date_es", "Type entrée / sortie", F::Stocke, A::Vide},
        {"sexe", "Sexe", F::Stocke, A::Defaut, "M"},
        {"Telephone", "Téléphone", F::Rogne, A::Vide},
        {"Email", "Email", F::Rogne, A::Vide},
        {"CinNumber", "N° carte d'identité", F::Rogne, A::Vide},
        {"IdNat", "Nationalité", F::Rogne, A::Vide},
        {"PrenomPere", "Prénom du père", F::Rogne, A::Vide},
        {"NomMere", "Nom de la mère", F::Rogne, A::Vide},
        {"PrenomMere", "Prénom de la mère", F::Rogne, A::Vide},
        {"NIN", "NIN", F::NinSouligne, A::Defaut, NinVide},
        {"NumActeNaiss", "N° acte de naissance", F::Stocke, A::Vide},
    };
    return champs;
}

} // namespace

std::optional<QString> nomFichierDas(const QVariant& numEmp, const QVariant& annee)
{
    // A Null value becomes an empty text, which then fails the checks below.
    const QString num = numEmp.isNull() ? QString() : numEmp.toString();
    const QString an = annee.isNull() ? QString() : annee.toString();
    // Employer "12345678" with year "2019" gives "12345678_DAS_2019.txt"; a year of "19" or
    // "2019a" gives nothing.
    if (!numeroEmployeurValide(num) || an.size() != 4 || !seulementChiffres(an))
        return std::nullopt;
    return num + QStringLiteral("_DAS_") + an + QStringLiteral(".txt");
}

namespace {
// The file's first two lines, or the refusal of a header that lacks a value.
bool enteteFichierDas(const EnteteDas& e, QStringList* lignes, QString* refus)
{
    // Any one of the five values Null refuses, and lignes is then left untouched.
    for (const QVariant& v : {e.numEmp, e.annee, e.type, e.sumAnnuel, e.totalSalarie})
        if (v.isNull()) {
            *refus = messageEnteteIncomplete(QStringLiteral("DAS"), QStringLiteral("DAS"));
            return false;
        }
    // The employer number is written as its text, so leading zeros stay; the other four values go
    // through double and the regional number text.
    auto nombre = [](const QVariant& v) { return ParametresRegionaux::texteNombre(v.toDouble()); };
    *lignes = {PremiereLigneDas, ligneDeChamps({e.numEmp.toString(), nombre(e.annee), nombre(e.type),
                                                nombre(e.sumAnnuel), nombre(e.totalSalarie)})};
    return true;
}

EcritureLignesSalaries ecritureLignesDas(QStringList* lignes)
{
    return EcritureLignesSalaries(champsLigne(), QStringLiteral("num_salarie"), QStringLiteral("DAS"),
                                  QStringLiteral("DAS"), lignes);
}
} // namespace

ContenuFichierDas contenuFichierDas(const DonneesDas& das)
{
    ContenuFichierDas c;
    QStringList lignes;
    // An incomplete header ends here with only the refusal filled in, and no line is written.
    if (!enteteFichierDas(das.entete, &lignes, &c.refus))
        return c;
    return contenuFichier(std::move(lignes), ecritureLignesDas, das.lignes);
}

QString messageTotauxExport()
{
    return QStringLiteral("La somme des salaires annuels ou le nombre de salaries saisis dans l'en-tête DAS ne")
        + QStringLiteral(" correspondent pas aux sommes calculées sur les lignes de cette DAS.") + QStringLiteral("\r\n")
        + QStringLiteral("Verifiez vos lignes DAS SVP");
}

QString messageExportReussi(const QString& chemin)
{
    return QStringLiteral("DAS exportée avec succès vers ") + QDir::toNativeSeparators(chemin);
}

PreparationExportDas preparerExportDas(Connexion& cn, const CleEntete& cle)
{
    PreparationExportDas p;
    // Adds one box, an exclamation unless told otherwise, and returns a copy of p so that each
    // verdict can end the function.
    auto refuser = [&p](const QString& texte, int style = IconeExclamation) {
        p.boites << BoiteMontree{texte, style, QString()};
        return p;
    };
    // The lines are not kept: each one, as it is read, counts in the totals,
    // goes through the line checks and is written into the file's lines;
    // the verdicts are then given in their order, as if the whole
    // declaration had been read first.
    DonneesDas das;
    Monnaie somme;
    qint64 nombre = 0;
    std::optional<ControleurLignesDas> controle;
    QStringList lignes;
    QString refusFichier;
    std::optional<EcritureLignesSalaries> ecriture;
    parcourirDonneesDas(cn, cle, &das, [&](const LigneDas& l) {
        // Both are started at the first line because parcourirDonneesDas fills das.entete only
        // just before handing it. If they were started earlier, they would see an empty header.
        if (!controle) {
            controle.emplace(das.entete);
            if (enteteFichierDas(das.entete, &lignes, &refusFichier))
                ecriture.emplace(ecritureLignesDas(&lignes));
        }
        // Summed even after the checks or the writer have refused, so the totals verdict, which
        // comes first, is still judged on every line.
        somme += DonneesDas::salaireLigne(l);
        ++nombre;
        controle->ligne(l);
        // Writes only when the header was complete; the lines go into lignes through the pointer
        // given to ecritureLignesDas.
        if (ecriture)
            ecriture->ajouter(l);
    });
    if (!das.lue)
        return refuser(MessageEchecExport + QStringLiteral("\r\n") + das.erreur, IconeCritique);
    if (!das.enteteTrouvee)
        return refuser(QStringLiteral("Cette DAS n'existe plus, veuillez en sélectionner une autre SVP"));
    // The name is judged before the totals, so an employer number or year unfit for the name
    // refuses even when the totals agree.
    const auto nom = nomFichierDas(das.entete.numEmp, das.entete.annee);
    if (!nom)
        return refuser(QStringLiteral("Le fichier DAS est nommé d'après le numéro employeur (8 chiffres) et l'année "
                                      "(4 chiffres) : le numéro employeur « %1 » ou l'année « %2 » de cette DAS ne "
                                      "convient pas, le fichier ne peut être exporté")
                           .arg(das.entete.numEmp.toString(), das.entete.annee.toString()));
    // Uses the totals summed during the read, never the lines, which were not kept.
    if (!das.totauxConcordent(somme, nombre))
        return refuser(messageTotauxExport());
    // A declaration without lines has had neither its checks nor its file
    // started.
    if (!controle) {
        controle.emplace(das.entete);
        if (enteteFichierDas(das.entete, &lignes, &refusFichier))
            ecriture.emplace(ecritureLignesDas(&lignes));
    }
    // With no lines, nombre is 0, and resultat then skips the account-rate rule.
    const ResultatControleDas resultat = controle->resultat(nombre);
    // The boxes are kept even when the checks accept, so the notices of lines without SS number
    // are shown too.
    p.boites << resultat.boites;
    if (!resultat.accepte)
        return p;
    // An incomplete file header is reported only after the line checks have accepted.
    if (!ecriture)
        return refuser(refusFichier);
    if (ecriture->refusee())
        return refuser(ecriture->refus());
    p.prete = true;
    p.nomFichier = *nom;
    // The header lines and every line written by ecriture are handed over together.
    p.lignes = std::move(lignes);
    return p;
}
