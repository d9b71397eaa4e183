/*
 * Builds the DAC NOMINATIVE text file and its name, and prepares its export in one pass over the
 * declaration. preparerExportDac streams the lines through parcourirDonneesDac, and for each line
 * it sums the wage base, feeds the pre-export checks and writes the file line. The verdicts then
 * come in a fixed order: read failure, missing header, file name, totals, commune table, line
 * checks, file refusal. contenuFichierDac builds the same lines from a DAC already read whole.
 */
#include "dac/FichierDac.h"

#include <QDir>
#include <optional>

#include "core/FichierDeclaration.h"
#include "core/Main1.h"
#include "core/ReglesReference.h"
#include "core/Zeros.h"
#include "dac/ControleDacExport.h"
#include "platform/Connexion.h"
#include "platform/FichierTexte.h"
#include "platform/LectureTexte.h"
#include "platform/ParametresRegionaux.h"
#include "platform/RaisonSysteme.h"

namespace {

const QString Genre = QStringLiteral("DAC NOMINATIVE");

// The 25 fields of an employee's line, in order. A missing value is Null or,
// where the field says so, the empty text (and for the e-mail a text of
// blanks); the NIN that the masked entry left untouched, eighteen "_", is
// missing too.
const QList<ChampFichier>& champsLigne()
{
    using F = FormeChamp;
    using A = SiAbsent;
    // Each entry gives the column, the label a refusal names, how the value is written and what a
    // missing value does; the Defaut entries then give the text written in its place and what
    // counts as missing.
    static const QList<ChampFichier> champs = {
        {"NumSalarie", "N° SS", F::Stocke, A::Refus},
        {"nom", "Nom", F::Rogne, A::Refus},
        {"prenom", "Prénom", F::Rogne, A::Refus},
        {"date_naiss", "Date de naissance", F::Date, A::Refus},
        {"presume", "Présumé", F::Stocke, A::Refus},
        {"NumActeNaiss", "N° acte de naissance", F::Stocke, A::Defaut, ActeNaissanceVide, Absence::NulOuVide},
        {"CommuneNaiss", "Commune de naissance", F::Stocke, A::Defaut, CommuneVide, Absence::NulOuVide},
        {"PrenomPere", "Prénom du père", F::Rogne, A::Refus},
        {"NomMere", "Nom de la mère", F::Rogne, A::Refus},
        {"PrenomMere", "Prénom de la mère", F::Rogne, A::Refus},
        {"etranger", "Etranger", F::Stocke, A::Refus},
        {"NIN", "NIN", F::Stocke, A::Defaut, NinVide, Absence::NulOuVide, QString(18, QLatin1Char('_'))},
        {"num_cpt_ccp", "N° Compte CCP", F::Rogne, A::Defaut, CompteCcpVide, Absence::NulOuVide},
        {"num_cpt_banc", "N° Compte bancaire", F::Rogne, A::Defaut, CompteBancaireVide, Absence::NulOuVide},
        {"profes", "Profession", F::Rogne, A::Vide},
        {"Assiette", "Assiette", F::Montant, A::Refus},
        {"NbJt", "Durée travaillée", F::Nombre, A::Refus},
        {"type_Nbjt", "Type de durée", F::Stocke, A::Refus},
        {"date_es", "Date entrée / sortie", F::Date, A::Vide},
        {"type_es", "Type entrée / sortie", F::Stocke, A::Vide},
        {"Telephone", "Téléphone", F::Rogne, A::Defaut, TelephoneVide, Absence::NulOuVide},
        {"Email", "Email", F::Rogne, A::Defaut, QStringLiteral("Non fournie"), Absence::NulVideOuBlancs},
        {"CinNumber", "N° carte d'identité", F::Rogne, A::Defaut, CinVide, Absence::NulOuVide},
        {"IdNat", "Nationalité", F::Rogne, A::Defaut, NationaliteVide, Absence::NulOuVide},
        {"adresse", "Adresse", F::Rogne, A::Vide},
    };
    return champs;
}

// A Null value gives the empty text, so the checks and messages below never see what toString
// makes of Null.
QString texteOuVide(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

} // namespace

std::optional<QString> nomFichierDac(const QVariant& numEmployeur, const QVariant& periode, std::optional<int> numero)
{
    // The employer number is trimmed before the check, but the period code is checked as stored.
    const QString num = rogner(texteOuVide(numEmployeur));
    const QString code = texteOuVide(periode);
    if (!numeroEmployeurValide(num) || !CodePeriodeValide(code))
        return std::nullopt;
    // Worked: " 12345678 ", "202001" and numero 2 give 12345678_DAC_NOMINATIVE_202001_2.txt;
    // without numero the name is 12345678_DAC_NOMINATIVE_202001.txt.
    QString nom = num + QStringLiteral("_DAC_NOMINATIVE_") + code;
    if (numero)
        nom += QLatin1Char('_') + QString::number(*numero);
    return nom + QStringLiteral(".txt");
}

namespace {
// The file's first two lines, or the refusal of a header that lacks a value.
bool enteteFichierDac(const EnteteDac& e, QStringList* lignes, QString* refus)
{
    // Any one of the six header values being Null refuses the whole file before a single line is
    // written.
    for (const QVariant& v : {e.numEmployeur, e.periode, e.typeDac, e.assiette, e.effectifTotal, e.effectifReel})
        if (v.isNull()) {
            *refus = messageEnteteIncomplete(QStringLiteral("DAC"), Genre);
            return false;
        }
    // The type and the two counts go through double in the regional form. The employer number,
    // once trimmed, is cut or padded to 8, so "123" becomes "123" followed by five blanks.
    auto nombre = [](const QVariant& v) { return ParametresRegionaux::texteNombre(v.toDouble()); };
    // The wage base is written from its exact amount; a value that depuisVariant cannot read is
    // written as a default Monnaie.
    const QString assiette = ParametresRegionaux::texteNombre(Monnaie::depuisVariant(e.assiette).value_or(Monnaie()));
    // The employer number trimmed, then in exactly 8 characters.
    *lignes = {PremiereLigneDac,
               ligneDeChamps({rogner(e.numEmployeur.toString()).leftJustified(8, QLatin1Char(' '), true),
                              e.periode.toString(), nombre(e.typeDac), assiette, nombre(e.effectifTotal),
                              nombre(e.effectifReel)})};
    return true;
}

EcritureLignesSalaries ecritureLignesDac(QStringList* lignes)
{
    // Each call builds a writer that appends to *lignes. It is keyed by NumSalarie, the column a
    // refusal names the employee by.
    return EcritureLignesSalaries(champsLigne(), QStringLiteral("NumSalarie"), QStringLiteral("DAC"), Genre, lignes);
}
} // namespace

ContenuFichierDac contenuFichierDac(const DonneesDac& dac)
{
    ContenuFichierDac c;
    QStringList lignes;
    // A header refusal returns c with only refus set and no lines.
    if (!enteteFichierDac(dac.entete, &lignes, &c.refus))
        return c;
    // The two header lines move into contenuFichier, which writes dac.lignes after them with a
    // writer from ecritureLignesDac.
    return contenuFichier(std::move(lignes), ecritureLignesDac, dac.lignes);
}

QString messageTotauxExportDac()
{
    return QStringLiteral("La somme des assiettes ou le nombre d'employé saisi dans l'en-tête DAC ne")
        + QStringLiteral(" correspondent pas aux sommes calculées sur les lignes de cette DAC.") + QStringLiteral("\r\n")
        + QStringLiteral("Verifiez vos lignes DAC SVP");
}

QString messageExportDacReussi(const QString& chemin)
{
    return QStringLiteral("DAC NOMINATIVE exportée avec succès vers ") + QDir::toNativeSeparators(chemin);
}

QString messagePeriodeNonMarquee(const QString& periode, const QString& erreur)
{
    return QStringLiteral("Le fichier a été écrit, mais la période %1 n'a pas pu être marquée comme exportée :\r\n%2")
        .arg(periode, enPhrase(erreur));
}

bool marquerPeriodeExportee(Connexion& cn, const QString& periode, QString* erreur)
{
    // rtrim on both sides matches a code stored with padding blanks against one passed with or
    // without them.
    if (cn.executer(QStringLiteral("update Periode set Etat = 'O' where rtrim(Code) = rtrim(?)"), {periode}))
        return true;
    // erreur may be null when the caller does not want the reason.
    if (erreur)
        *erreur = cn.derniereErreur();
    return false;
}

PreparationExportDac preparerExportDac(Connexion& cn, const CleEntete& cle)
{
    PreparationExportDac p;
    // Each early refusal adds one box, an exclamation unless told otherwise, and returns p with
    // prete still false.
    auto refuser = [&p](const QString& texte, int style = IconeExclamation) {
        p.boites << BoiteMontree{texte, style, QString()};
        return p;
    };
    // The lines are not kept: each one, as it is read, counts in the totals,
    // goes through the pre-export checks (the commune table read first) and
    // is written into the file's lines; the verdicts are then given in
    // their order, as if the whole declaration had been read first.
    const CodesCommunes communes = lireCodesCommunes(cn);
    DonneesDac dac;
    Monnaie somme;
    qint64 nombre = 0;
    ControleurLignesDac controle(communes);
    QStringList lignes;
    QString refusFichier;
    // entetePrise records that the header lines were attempted. ecriture exists only when they
    // were built, so lines are written only under a complete header.
    bool entetePrise = false;
    std::optional<EcritureLignesSalaries> ecriture;
    auto prendreEntete = [&] {
        entetePrise = true;
        if (enteteFichierDac(dac.entete, &lignes, &refusFichier))
            ecriture.emplace(ecritureLignesDac(&lignes));
    };
    parcourirDonneesDac(cn, cle, &dac, [&](const LigneDac& l) {
        // parcourirDonneesDac fills dac.entete before the first line, so the header lines are
        // built here, from the header that was actually read.
        if (!entetePrise)
            prendreEntete();
        somme += DonneesDac::assietteLigne(l);
        ++nombre;
        // The line checks run only when the commune table was read.
        if (communes.lus)
            controle.ligne(l);
        if (ecriture)
            ecriture->ajouter(l);
    });
    // A failed read comes before every other verdict, with a critical icon and the reader's error.
    if (!dac.lue)
        return refuser(MessageEchecExportDac + QStringLiteral("\r\n") + dac.erreur, IconeCritique);
    if (!dac.enteteTrouvee)
        return refuser(QStringLiteral("Cette DAC n'existe plus, veuillez en sélectionner une autre SVP"));
    const EnteteDac& e = dac.entete;
    const auto nom = nomFichierDac(e.numEmployeur, e.periode);
    if (!nom)
        return refuser(QStringLiteral("Le fichier DAC NOMINATIVE est nommé d'après le numéro employeur (8 chiffres) et "
                                      "la période (année puis mois 01 à 12 ou trimestre T1 à T4) : le numéro employeur "
                                      "« %1 » ou la période « %2 » de cette DAC ne convient pas, le fichier ne peut être "
                                      "exporté")
                           .arg(texteOuVide(e.numEmployeur), texteOuVide(e.periode)));
    // The totals compared are those summed during the pass, since dac.lignes stays empty.
    if (!dac.totauxConcordent(somme, nombre))
        return refuser(messageTotauxExportDac());
    if (const auto refus = refusCommunes(communes)) {
        p.boites << *refus;
        return p;
    }
    const ResultatControleDac resultat = controle.resultat(nombre);
    p.boites << resultat.boites;
    // The checker's boxes are shown even when it accepts; only a refusal stops here.
    if (!resultat.accepte)
        return p;
    // From here the keys are returned even if the file is refused later, so the dialog can make
    // this header current.
    p.controlesPasses = true;
    p.numEmployeur = rogner(e.numEmployeur.toString());
    p.periode = e.periode.toString();
    // A declaration without lines has not had its file started.
    if (!entetePrise)
        prendreEntete();
    // ecriture is empty only when the header lines were refused; refusFichier then holds why.
    if (!ecriture)
        return refuser(refusFichier);
    if (ecriture->refusee())
        return refuser(ecriture->refus());
    p.prete = true;
    p.nomFichier = *nom;
    // The proposed name adds Type_dac. If it cannot be built, the name used in the export folder
    // is proposed instead.
    p.nomPropose = nomFichierDac(e.numEmployeur, e.periode, int(e.typeDac.toLongLong())).value_or(*nom);
    p.lignes = std::move(lignes);
    return p;
}
