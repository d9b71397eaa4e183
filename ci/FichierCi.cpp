#include "ci/FichierCi.h"

#include <QDir>
#include <QSqlError>
#include <functional>
#include <memory>

#include "ci/ControlesEnteteCi.h"
#include "core/Declarations.h"
#include "core/FichierDeclaration.h"
#include "platform/FichierTexte.h"
#include "platform/JeuEnregistrements.h"
#include "platform/LectureTexte.h"
#include "platform/ParametresRegionaux.h"
#include "platform/RequetePreparee.h"

namespace {

// The column of a line that holds the employee's SS number.
const QString ColonneNumeroCi = QStringLiteral("N_SecSoc");

// A required field: Null or blanks refuse the file.
ChampFichier requis(const char* colonne, const char* libelle, FormeChamp forme)
{
    return {QString::fromLatin1(colonne), QString::fromUtf8(libelle), forme, SiAbsent::Refus, {},
            Absence::NulVideOuBlancs};
}

// The header's fields, in the file's order. Texts are trimmed; whole numbers
// and amounts are written as amounts: plain digits, the decimals they have.
const QList<ChampFichier>& champsEntete()
{
    using F = FormeChamp;
    static const QList<ChampFichier> champs = {
        requis("N_Identifiant", "Référence", F::Rogne),
        requis("date_arret", "Date d'arrêt", F::Date),
        requis("date_reprise", "Date de reprise", F::Date),
        requis("montant_indemnise", "Montant des indemnités", F::Montant),
        requis("effect_mis_arret", "Nombre de salariés", F::Montant),
        requis("ChargePat", "Charges SS 26 %", F::Montant),
        requis("ChargeCp", "Charges TREVAQUIN 12.21 %", F::Montant),
        requis("ChargeCi", "Charges TREVAQUIN 0.375 %", F::Montant),
        requis("HTS", "Heures par semaine", F::Montant),
        requis("NCompteBnq", "N° de compte bancaire", F::Rogne),
        requis("LibAgBnq", "Agence bancaire", F::Rogne),
        requis("Telephone", "Téléphone", F::Rogne),
    };
    return champs;
}

// A line's fields, in the file's order, with the column of the export's
// query that holds each; the profession alone may be empty.
const QList<ChampFichier>& champsLigne()
{
    using F = FormeChamp;
    static const QList<ChampFichier> champs = {
        requis("N_SecSoc", "N° SS", F::Rogne),
        requis("nom", "Nom", F::Rogne),
        requis("prenom", "Prénom", F::Rogne),
        requis("date_naiss", "Date de naissance", F::Date),
        {QStringLiteral("profes"), QStringLiteral("Profession"), F::Rogne, SiAbsent::Vide, {}, Absence::NulVideOuBlancs},
        requis("Date_embauche", "Date d'embauche", F::Date),
        requis("date_arret", "Date d'arrêt", F::Date),
        requis("Date_reprise", "Date de reprise", F::Date),
        requis("Nb_Heure", "Nombre d'heures", F::Montant),
        requis("Salaire_Horaire", "Montant horaire", F::Montant),
        requis("Mt_Indemnise", "Montant indemnisé", F::Montant),
    };
    return champs;
}

QString colonnes(const QList<ChampFichier>& champs, const QString& prefixe)
{
    QStringList c;
    for (const ChampFichier& champ : champs)
        c << prefixe + champ.colonne;
    return c.join(QStringLiteral(", "));
}

// The fields of one line of the file, or the refusal naming the field in
// qui ("de l'entête", "du salarié ...").
bool ecrireChamps(const QList<ChampFichier>& champs, const QVariantList& valeurs, const QString& qui,
                  QStringList* lignes, QString* refus)
{
    LigneDeclaration ligne;
    for (qsizetype i = 0; i < champs.size(); ++i)
        ligne.valeurs.insert(champs[i].colonne, valeurs.value(i));
    const LigneFichier l = ligneFichier(ligne, champs, qui, QStringLiteral("CI"));
    if (!l.prete) {
        *refus = l.refus;
        return false;
    }
    *lignes << l.texte;
    return true;
}

BoiteMontree boite(const QString& texte, const QString& titre, int style = IconeExclamation)
{
    return BoiteMontree{texte, style, titre};
}

} // namespace

std::optional<QString> nomFichierCi(const QString& reference, DossierExportCi dossier)
{
    const QString r = rogner(reference);
    if (!referenceValide(r))
        return std::nullopt;
    return r + (dossier == DossierExportCi::Fixe ? QStringLiteral("_CI .txt") : QStringLiteral("_CI.txt"));
}

namespace {
// Reads the header with that reference into *ci, then hands each of its
// lines, in order, to parLigne (see parcourirDeclaration: one line object
// whose values each row replaces) rather than into ci->lignes. No line is
// handed when the header is not found.
void parcourirDonneesCi(Connexion& cn, const QString& reference, DonneesCi* sortie,
                        const std::function<void(LigneDeclaration&)>& parLigne)
{
    DonneesCi& ci = *sortie;
    ci = DonneesCi();
    const int nEntete = int(champsEntete().size());
    JeuEnregistrements entete(&cn);
    if (!entete.ouvrir(QStringLiteral("select %1, sum_calc, total_calc from Entete_CI where N_Identifiant = ?")
                           .arg(colonnes(champsEntete(), QString())),
                       {reference})) {
        ci.erreur = entete.derniereErreur();
        return;
    }
    const bool trouvee = entete.nombre() != 0;
    // The lines with their employee, who may be missing from salarie.
    const int nLigne = int(champsLigne().size());
    QStringList selection;
    for (const ChampFichier& champ : champsLigne()) {
        const QString& c = champ.colonne;
        const bool salarie = c == QLatin1String("nom") || c == QLatin1String("prenom")
            || c == QLatin1String("date_naiss") || c == QLatin1String("profes");
        selection << (salarie ? QStringLiteral("s.") : QStringLiteral("d.")) + c;
    }
    RequetePreparee lignes(cn, QStringLiteral("select %1, d.Cpt_z, s.num_salarie as present from Detail_CI d "
                                              "left join salarie s on s.num_salarie = d.N_SecSoc and s.cpt_z is d.Cpt_z "
                                              "where d.N_Identif = ? order by d.rowid")
                                   .arg(selection.join(QStringLiteral(", "))));
    if (!lignes.executer({reference})) {
        ci.erreur = lignes.erreur();
        return;
    }
    // Every line shares one list of its columns: the fields', then cpt_z.
    auto places = std::make_shared<ValeursLigne::Colonnes>();
    for (int i = 0; i < nLigne; ++i)
        places->insert(champsLigne()[i].colonne, i);
    places->insert(QStringLiteral("cpt_z"), nLigne);
    const std::shared_ptr<const ValeursLigne::Colonnes> partagees = places;
    const qsizetype placeNumero = partagees->value(ColonneNumeroCi);
    LigneDeclaration l;
    while (lignes.suivante()) {
        if (!trouvee)
            continue;
        if (l.valeurs.colonnes() != partagees.get())
            l.valeurs = ValeursLigne(partagees, QVariantList(nLigne + 1));
        for (int i = 0; i <= nLigne; ++i)
            l.valeurs.remplacerEnPlace(i, lignes.valeur(i));
        l.valeurs.remplacerEnPlace(placeNumero, rogner(LigneDeclaration::texteDe(lignes.valeur(int(placeNumero)))));
        l.salariePresent = !lignes.valeur(nLigne + 1).isNull();
        parLigne(l);
    }
    if (lignes.requete().lastError().isValid()) {
        ci.erreur = lignes.erreur();
        return;
    }
    ci.lue = true;
    if (!trouvee)
        return;
    ci.trouvee = true;
    for (int i = 0; i < nEntete; ++i)
        ci.entete << entete.valeur(champsEntete()[i].colonne);
    ci.sommeCalculee = entete.valeur(QStringLiteral("sum_calc"));
    ci.nombreCalcule = entete.valeur(QStringLiteral("total_calc"));
}

EcritureLignesSalaries ecritureLignesCi(QStringList* lignes)
{
    return EcritureLignesSalaries(champsLigne(), ColonneNumeroCi, QStringLiteral("CI"), QStringLiteral("CI"), lignes);
}
} // namespace

DonneesCi lireDonneesCi(Connexion& cn, const QString& reference)
{
    DonneesCi ci;
    QList<LigneDeclaration> lues;
    parcourirDonneesCi(cn, reference, &ci, [&lues](LigneDeclaration& l) { lues.append(std::move(l)); });
    if (ci.trouvee)
        ci.lignes = std::move(lues);
    return ci;
}

ContenuFichierCi contenuFichierCi(const DonneesCi& ci)
{
    ContenuFichierCi c;
    QStringList lignes{PremiereLigneCi};
    if (!ecrireChamps(champsEntete(), ci.entete, QStringLiteral("de l'entête"), &lignes, &c.refus))
        return c;
    return contenuFichier(std::move(lignes), ecritureLignesCi, ci.lignes);
}

QString messageTotauxExportCi()
{
    return QStringLiteral("La somme des montants brut déclarés ou le nombre d'employé saisis dans l'en-tête ne")
        + QStringLiteral(" correspondent pas aux sommes calculées sur les lignes de cette déclaration CI.")
        + QStringLiteral("\r\n") + QStringLiteral("Verifiez vos lignes CI   SVP  !!!!");
}

QString messageExportCiReussi(const QString& chemin)
{
    return QStringLiteral("Fichier Liste Nominative exportée avec succès vers ") + QDir::toNativeSeparators(chemin);
}

PreparationExportCi preparerExportCi(Connexion& cn, const QString& reference)
{
    PreparationExportCi p;
    auto refuser = [&p](const QString& texte, const QString& titre = TitreAbandonExportCi, int style = IconeExclamation) {
        p.refus = boite(texte, titre, style);
        return p;
    };
    // The lines are not kept: each one, as it is read, is written into the
    // file's lines after the place of the header's; the verdicts are then
    // given in their order, as if the whole declaration had been read first.
    DonneesCi ci;
    QStringList lignes{PremiereLigneCi, QString()};
    EcritureLignesSalaries ecriture = ecritureLignesCi(&lignes);
    parcourirDonneesCi(cn, reference, &ci, [&ecriture](const LigneDeclaration& l) { ecriture.ajouter(l); });
    if (!ci.lue)
        return refuser(ci.erreur, TitreAbandonExportCi, IconeCritique);
    if (!ci.trouvee)
        return refuser(QStringLiteral("Cette déclaration CI n'existe plus, veuillez en sélectionner une autre SVP"));

    // The bank account, the agency label and the telephone, in that order.
    const QVariant compte = ci.entete.value(9);
    const QVariant agence = ci.entete.value(10);
    const QVariant telephone = ci.entete.value(11);
    if (compte.isNull())
        return refuser(QStringLiteral(" Veuillez saisir le numéro de compte bancaire SVP !"));
    if (!compteModulo97(rogner(compte.toString())))
        return refuser(QStringLiteral(" Numèro de compte bancaire incorrecte  SVP !"));
    if (agence.isNull())
        return refuser(QStringLiteral("libellé agence bancaire non saisi SVP !"));
    if (rogner(agence.toString()).isEmpty())
        return refuser(QStringLiteral("libellé agence bancaire vide SVP !"));
    const QString messageTelephone = QStringLiteral(
        "Veuillez saisir votre numéro de telephone au niveau du masque affiliation employeur SVP !");
    if (telephone.isNull() || rogner(telephone.toString()).isEmpty())
        return refuser(messageTelephone);

    // The declared totals against those computed from the lines, which a
    // header has only once its lines window has written them.
    if (ci.sommeCalculee.isNull() || ci.nombreCalcule.isNull())
        return refuser(QStringLiteral("Les sommes calculées sur les lignes de cette déclaration CI ne sont pas encore "
                                      "connues : ouvrez ses lignes pour les calculer, puis exportez-la à nouveau SVP !"),
                       TitreTotauxExportCi);
    const auto montant = Monnaie::depuisVariant(ci.entete.value(3));
    const auto somme = Monnaie::depuisVariant(ci.sommeCalculee);
    const QVariant nombre = ci.entete.value(4);
    if (!montant || !somme || nombre.isNull()
        || !totauxConcordent(montant->versDouble(), nombre.toLongLong(), somme->versDouble(),
                             ci.nombreCalcule.toLongLong()))
        return refuser(messageTotauxExportCi(), TitreTotauxExportCi);

    QStringList ligneEntete;
    QString refusFichier;
    if (!ecrireChamps(champsEntete(), ci.entete, QStringLiteral("de l'entête"), &ligneEntete, &refusFichier))
        return refuser(refusFichier);
    if (ecriture.refusee())
        return refuser(ecriture.refus());
    lignes[1] = ligneEntete.value(0);
    if (!nomFichierCi(ci.entete.value(0).toString(), DossierExportCi::Choisi))
        return refuser(QStringLiteral("Le fichier CI est nommé d'après la référence de la déclaration, le numéro "
                                      "employeur (8 chiffres) suivi de 1 à 10 chiffres : la référence « %1 » ne "
                                      "convient pas, le fichier ne peut être exporté")
                           .arg(rogner(ci.entete.value(0).toString())));
    p.prete = true;
    p.reference = rogner(ci.entete.value(0).toString());
    p.lignes = std::move(lignes);
    return p;
}
