#include "das/FichierDas.h"

#include <QDir>

#include "core/Zeros.h"
#include "das/ControleLignesDas.h"
#include "platform/FichierTexte.h"
#include "platform/LectureTexte.h"
#include "platform/ParametresRegionaux.h"

namespace {

enum class Forme {
    Stocke,   // the column's text as stored
    Rogne,    // without the blanks at both ends
    Nombre,   // the regional form, without grouping or trailing zeros
    Date,     // dd/mm/yyyy
    Nin,      // as stored, eighteen zeros when it holds "_"
};

// What a field holds when its column holds no value.
enum class SiNul {
    Refus,    // the file cannot be written without it
    Vide,
    Defaut,   // the field's default value
};

struct ChampFichier {
    const char* colonne;
    const char* libelle;   // the field as the refusals name it
    Forme forme;
    SiNul siNul;
    const char* defaut = "";
};

// The 31 fields of an employee's line, in order.
const ChampFichier ChampsLigne[] = {
    {"num_salarie", "N° SS", Forme::Stocke, SiNul::Refus},
    {"nom", "Nom", Forme::Rogne, SiNul::Refus},
    {"prenom", "Prénom", Forme::Rogne, SiNul::Refus},
    {"sf", "Situation familiale", Forme::Stocke, SiNul::Refus},
    {"date_naiss", "Date de naissance", Forme::Date, SiNul::Refus},
    {"lieu_naiss", "Lieu de naissance", Forme::Rogne, SiNul::Vide},
    {"adresse", "Adresse", Forme::Rogne, SiNul::Vide},
    {"ville", "Ville", Forme::Rogne, SiNul::Vide},
    {"c_postal", "Code postal", Forme::Rogne, SiNul::Vide},
    {"presume", "Présumé", Forme::Stocke, SiNul::Refus},
    {"etranger", "Etranger", Forme::Stocke, SiNul::Refus},
    {"num_cpt_ccp", "N° Compte CCP", Forme::Rogne, SiNul::Vide},
    {"num_cpt_banc", "N° Compte bancaire", Forme::Rogne, SiNul::Vide},
    {"banque", "Banque", Forme::Rogne, SiNul::Vide},
    {"agence_banque", "Agence bancaire", Forme::Rogne, SiNul::Vide},
    {"profes", "Profession", Forme::Rogne, SiNul::Vide},
    {"sal_annuel", "Salaire annuel", Forme::Nombre, SiNul::Refus},
    {"nbj_travail", "Durée travaillée", Forme::Nombre, SiNul::Refus},
    {"type_dure", "Type de durée", Forme::Stocke, SiNul::Refus},
    {"date_es", "Date entrée / sortie", Forme::Date, SiNul::Vide},
    {"type_date_es", "Type entrée / sortie", Forme::Stocke, SiNul::Vide},
    {"sexe", "Sexe", Forme::Stocke, SiNul::Defaut, "M"},
    {"Telephone", "Téléphone", Forme::Rogne, SiNul::Vide},
    {"Email", "Email", Forme::Rogne, SiNul::Vide},
    {"CinNumber", "N° carte d'identité", Forme::Rogne, SiNul::Vide},
    {"IdNat", "Nationalité", Forme::Rogne, SiNul::Vide},
    {"PrenomPere", "Prénom du père", Forme::Rogne, SiNul::Vide},
    {"NomMere", "Nom de la mère", Forme::Rogne, SiNul::Vide},
    {"PrenomMere", "Prénom de la mère", Forme::Rogne, SiNul::Vide},
    {"NIN", "NIN", Forme::Nin, SiNul::Defaut, "000000000000000000"},
    {"NumActeNaiss", "N° acte de naissance", Forme::Stocke, SiNul::Vide},
};

// A value of a line in its field's form; the value is not Null.
QString mettreEnForme(const LigneDas& l, const QString& colonne, Forme forme)
{
    const QVariant v = l.valeur(colonne);
    switch (forme) {
    case Forme::Stocke: return v.toString();
    case Forme::Rogne: return rogner(v.toString());
    case Forme::Nombre: return l.nombre(colonne);
    // A text that is no date is written as it stands, for the fund's check to
    // judge.
    case Forme::Date: return l.date(colonne);
    case Forme::Nin: {
        const QString nin = v.toString();
        return nin.contains(QLatin1Char('_')) ? NinVide : nin;
    }
    }
    return QString();
}

// The refusal of a line's field.
QString refusChamp(const LigneDas& l, const ChampFichier& c, const QString& raison)
{
    return QStringLiteral("Le champ « %1 » du salarié %2 %3 : le fichier DAS ne peut être exporté, "
                          "veuillez le corriger SVP")
        .arg(QString::fromUtf8(c.libelle), employeDe(l), raison);
}

} // namespace

std::optional<QString> nomFichierDas(const QVariant& numEmp, const QVariant& annee)
{
    const QString num = numEmp.isNull() ? QString() : numEmp.toString();
    const QString an = annee.isNull() ? QString() : annee.toString();
    if (num.size() != 8 || !seulementChiffres(num) || an.size() != 4 || !seulementChiffres(an))
        return std::nullopt;
    return num + QStringLiteral("_DAS_") + an + QStringLiteral(".txt");
}

ContenuFichierDas contenuFichierDas(const DonneesDas& das)
{
    ContenuFichierDas c;
    const EnteteDas& e = das.entete;
    for (const QVariant& v : {e.numEmp, e.annee, e.type, e.sumAnnuel, e.totalSalarie})
        if (v.isNull()) {
            c.refus = QStringLiteral("L'entête de cette DAS est incomplète : le fichier DAS ne peut être exporté, "
                                     "veuillez la corriger SVP");
            return c;
        }
    c.lignes << PremiereLigneDas;
    auto nombre = [](const QVariant& v) { return ParametresRegionaux::texteNombre(v.toDouble()); };
    c.lignes << ligneDeChamps({e.numEmp.toString(), nombre(e.annee), nombre(e.type), nombre(e.sumAnnuel),
                        nombre(e.totalSalarie)});
    for (const LigneDas& l : das.lignes) {
        if (!l.salariePresent) {
            c.refus = messageSalarieAbsent(l);
            c.lignes.clear();
            return c;
        }
        QStringList valeurs;
        for (const ChampFichier& champ : ChampsLigne) {
            const QString colonne = QString::fromLatin1(champ.colonne);
            QString valeur;
            if (!l.estNul(colonne)) {
                valeur = mettreEnForme(l, colonne, champ.forme);
            } else if (champ.siNul == SiNul::Defaut) {
                valeur = QString::fromLatin1(champ.defaut);
            } else if (champ.siNul == SiNul::Refus) {
                c.refus = refusChamp(l, champ, QStringLiteral("n'est pas renseigné"));
                c.lignes.clear();
                return c;
            }
            if (coupeLesChamps(valeur)) {
                c.refus = refusChamp(l, champ, QStringLiteral("contient un « ; » ou un retour à la ligne"));
                c.lignes.clear();
                return c;
            }
            valeurs << valeur;
        }
        c.lignes << ligneDeChamps(valeurs);
    }
    c.pret = true;
    return c;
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
    auto refuser = [&p](const QString& texte, int style = IconeExclamation) {
        p.boites << BoiteMontree{texte, style, QString()};
        return p;
    };
    const DonneesDas das = lireDonneesDas(cn, cle);
    if (!das.lue)
        return refuser(MessageEchecExport + QStringLiteral("\r\n") + das.erreur, IconeCritique);
    if (!das.enteteTrouvee)
        return refuser(QStringLiteral("Cette DAS n'existe plus, veuillez en sélectionner une autre SVP"));
    const auto nom = nomFichierDas(das.entete.numEmp, das.entete.annee);
    if (!nom)
        return refuser(QStringLiteral("Le fichier DAS est nommé d'après le numéro employeur (8 chiffres) et l'année "
                                      "(4 chiffres) : le numéro employeur « %1 » ou l'année « %2 » de cette DAS ne "
                                      "convient pas, le fichier ne peut être exporté")
                           .arg(das.entete.numEmp.toString(), das.entete.annee.toString()));
    if (!das.totauxConcordent())
        return refuser(messageTotauxExport());
    const ResultatControleDas controle = ControleLignesDas(das);
    p.boites << controle.boites;
    if (!controle.accepte)
        return p;
    const ContenuFichierDas contenu = contenuFichierDas(das);
    if (!contenu.pret)
        return refuser(contenu.refus);
    p.prete = true;
    p.nomFichier = *nom;
    p.lignes = contenu.lignes;
    return p;
}
