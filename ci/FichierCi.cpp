#include "ci/FichierCi.h"

#include <QDir>
#include <iterator>

#include "ci/ControlesEnteteCi.h"
#include "core/Declarations.h"
#include "platform/FichierTexte.h"
#include "platform/JeuEnregistrements.h"
#include "platform/LectureTexte.h"
#include "platform/ParametresRegionaux.h"

namespace {

enum class Forme {
    Texte,     // without the blanks at both ends
    Date,      // dd/mm/yyyy
    Entier,    // plain digits
    Montant,   // the regional form, no grouping, the decimals it has
};

struct ChampFichier {
    const char* colonne;
    const char* libelle;     // the field as the refusals name it
    Forme forme;
    bool facultatif = false; // an empty value writes an empty field
};

// The header's fields, in the file's order.
const ChampFichier ChampsEntete[] = {
    {"N_Identifiant", "Référence", Forme::Texte},
    {"date_arret", "Date d'arrêt", Forme::Date},
    {"date_reprise", "Date de reprise", Forme::Date},
    {"montant_indemnise", "Montant des indemnités", Forme::Montant},
    {"effect_mis_arret", "Nombre de salariés", Forme::Entier},
    {"ChargePat", "Charges SS 26 %", Forme::Montant},
    {"ChargeCp", "Charges TREVAQUIN 12.21 %", Forme::Montant},
    {"ChargeCi", "Charges TREVAQUIN 0.375 %", Forme::Montant},
    {"HTS", "Heures par semaine", Forme::Entier},
    {"NCompteBnq", "N° de compte bancaire", Forme::Texte},
    {"LibAgBnq", "Agence bancaire", Forme::Texte},
    {"Telephone", "Téléphone", Forme::Texte},
};

// A line's fields, in the file's order, with the column of the export's
// query that holds each.
const ChampFichier ChampsLigne[] = {
    {"N_SecSoc", "N° SS", Forme::Texte},
    {"nom", "Nom", Forme::Texte},
    {"prenom", "Prénom", Forme::Texte},
    {"date_naiss", "Date de naissance", Forme::Date},
    {"profes", "Profession", Forme::Texte, true},
    {"Date_embauche", "Date d'embauche", Forme::Date},
    {"date_arret", "Date d'arrêt", Forme::Date},
    {"Date_reprise", "Date de reprise", Forme::Date},
    {"Nb_Heure", "Nombre d'heures", Forme::Entier},
    {"Salaire_Horaire", "Montant horaire", Forme::Montant},
    {"Mt_Indemnise", "Montant indemnisé", Forme::Montant},
};

QString colonnes(const ChampFichier* champs, int n, const QString& prefixe)
{
    QStringList c;
    for (int i = 0; i < n; ++i)
        c << prefixe + QString::fromLatin1(champs[i].colonne);
    return c.join(QStringLiteral(", "));
}

// A value that is not Null in its field's form. A date or an amount that
// does not read as one is written as it stands, for the fund's check to
// judge.
QString mettreEnForme(const QVariant& v, Forme forme)
{
    switch (forme) {
    case Forme::Texte: return rogner(v.toString());
    case Forme::Date: {
        const QDate d = dateStockee(v);
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : rogner(v.toString());
    }
    case Forme::Entier:
    case Forme::Montant: {
        const auto m = Monnaie::depuisVariant(v);
        return m ? ParametresRegionaux::texteNombre(*m) : rogner(v.toString());
    }
    }
    return QString();
}

// The fields of one line of the file, or the refusal naming the field in
// qui ("de l'entête", "du salarié ...").
bool ecrireChamps(const ChampFichier* champs, const QVariantList& valeurs, const QString& qui, QStringList* lignes,
                  QString* refus)
{
    QStringList textes;
    for (int i = 0; i < valeurs.size(); ++i) {
        const ChampFichier& c = champs[i];
        const QVariant& v = valeurs[i];
        const QString texte = v.isNull() ? QString() : mettreEnForme(v, c.forme);
        const QString libelle = QString::fromUtf8(c.libelle);
        if (texte.isEmpty() && !c.facultatif) {
            *refus = QStringLiteral("Le champ « %1 » %2 n'est pas renseigné : le fichier CI ne peut être exporté, "
                                    "veuillez le corriger SVP")
                         .arg(libelle, qui);
            return false;
        }
        if (coupeLesChamps(texte)) {
            *refus = QStringLiteral("Le champ « %1 » %2 contient un « ; » ou un retour à la ligne : le fichier CI ne "
                                    "peut être exporté, veuillez le corriger SVP")
                         .arg(libelle, qui);
            return false;
        }
        textes << texte;
    }
    *lignes << ligneDeChamps(textes);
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

DonneesCi lireDonneesCi(Connexion& cn, const QString& reference)
{
    DonneesCi ci;
    constexpr int nEntete = int(std::size(ChampsEntete));
    JeuEnregistrements entete(&cn);
    if (!entete.ouvrir(QStringLiteral("select %1, sum_calc, total_calc from Entete_CI where N_Identifiant = ?")
                           .arg(colonnes(ChampsEntete, nEntete, QString())),
                       {reference})) {
        ci.erreur = entete.derniereErreur();
        return ci;
    }
    // The lines with their employee, who may be missing from salarie.
    constexpr int nLigne = int(std::size(ChampsLigne));
    QStringList champsLigne;
    for (int i = 0; i < nLigne; ++i) {
        const QString c = QString::fromLatin1(ChampsLigne[i].colonne);
        const bool salarie = c == QLatin1String("nom") || c == QLatin1String("prenom")
            || c == QLatin1String("date_naiss") || c == QLatin1String("profes");
        champsLigne << (salarie ? QStringLiteral("s.") : QStringLiteral("d.")) + c;
    }
    JeuEnregistrements lignes(&cn);
    if (!lignes.ouvrir(QStringLiteral("select %1, d.Cpt_z, s.num_salarie as present from Detail_CI d "
                                      "left join salarie s on s.num_salarie = d.N_SecSoc and s.cpt_z is d.Cpt_z "
                                      "where d.N_Identif = ? order by d.rowid")
                           .arg(champsLigne.join(QStringLiteral(", "))),
                       {reference})) {
        ci.erreur = lignes.derniereErreur();
        return ci;
    }
    ci.lue = true;
    if (entete.nombre() == 0)
        return ci;
    ci.trouvee = true;
    for (int i = 0; i < nEntete; ++i)
        ci.entete << entete.valeur(QString::fromLatin1(ChampsEntete[i].colonne));
    ci.sommeCalculee = entete.valeur(QStringLiteral("sum_calc"));
    ci.nombreCalcule = entete.valeur(QStringLiteral("total_calc"));
    for (int r = 0; r < lignes.nombre(); ++r) {
        DonneesCi::Ligne l;
        for (int i = 0; i < nLigne; ++i)
            l.valeurs << lignes.valeurLigne(r, i);
        l.numero = rogner(l.valeurs.value(0).toString());
        l.cptZ = lignes.valeurLigne(r, nLigne);
        l.salariePresent = !lignes.valeurLigne(r, nLigne + 1).isNull();
        ci.lignes << l;
    }
    return ci;
}

ContenuFichierCi contenuFichierCi(const DonneesCi& ci)
{
    ContenuFichierCi c;
    QStringList lignes{PremiereLigneCi};
    if (!ecrireChamps(ChampsEntete, ci.entete, QStringLiteral("de l'entête"), &lignes, &c.refus))
        return c;
    for (const DonneesCi::Ligne& l : ci.lignes) {
        if (!l.salariePresent) {
            c.refus = QStringLiteral("La ligne du salarié N° SS %1 (compteur %2) ne correspond à aucun salarié de la "
                                     "table des salariés : le fichier CI ne peut être exporté, veuillez la corriger SVP")
                          .arg(l.numero, l.cptZ.toString());
            return c;
        }
        const QString qui = QStringLiteral("du salarié %1 %2 %3")
                                .arg(l.numero, rogner(l.valeurs.value(1).toString()), rogner(l.valeurs.value(2).toString()));
        if (!ecrireChamps(ChampsLigne, l.valeurs, qui, &lignes, &c.refus))
            return c;
    }
    c.pret = true;
    c.lignes = lignes;
    return c;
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
    const DonneesCi ci = lireDonneesCi(cn, reference);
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

    const ContenuFichierCi contenu = contenuFichierCi(ci);
    if (!contenu.pret)
        return refuser(contenu.refus);
    if (!nomFichierCi(ci.entete.value(0).toString(), DossierExportCi::Choisi))
        return refuser(QStringLiteral("Le fichier CI est nommé d'après la référence de la déclaration, le numéro "
                                      "employeur (8 chiffres) suivi de 1 à 10 chiffres : la référence « %1 » ne "
                                      "convient pas, le fichier ne peut être exporté")
                           .arg(rogner(ci.entete.value(0).toString())));
    p.prete = true;
    p.reference = rogner(ci.entete.value(0).toString());
    p.lignes = contenu.lignes;
    return p;
}
