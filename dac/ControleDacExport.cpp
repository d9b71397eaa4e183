#include "dac/ControleDacExport.h"

#include <QSqlError>
#include <algorithm>

#include "core/FichierDeclaration.h"
#include "core/Main1.h"
#include "core/Zeros.h"
#include "platform/JeuEnregistrements.h"
#include "platform/LectureTexte.h"
#include "platform/ParametresRegionaux.h"
#include "platform/RequetePreparee.h"

namespace {

const QString NumeroSS = QStringLiteral("le numéro de sécurité sociale de l'employé ");
const QString NonValide = QStringLiteral("   est non valide, veuillez rectifier SVP !");
const QString FormatTaux = QStringLiteral("## ###.00");

// The first text, the surname, three blanks, the first name and the last
// text, the names as stored.
QString formeIdentite(const LigneDac& l, const QString& debut, const QString& fin)
{
    return debut + l.texte(QStringLiteral("nom")) + QStringLiteral("   ") + l.texte(QStringLiteral("prenom")) + fin;
}

// The label, the line's employee number and the last text.
QString formeNumero(const LigneDac& l, const QString& libelle, const QString& fin = NonValide)
{
    return libelle + l.texte(QStringLiteral("NumSalarie")) + fin;
}

// The label, the employee number, three blanks, the surname, four blanks and
// the first name.
QString formeNationalite(const LigneDac& l, const QString& libelle)
{
    return libelle + l.texte(QStringLiteral("NumSalarie")) + QStringLiteral("   ") + l.texte(QStringLiteral("nom"))
        + QStringLiteral("    ") + l.texte(QStringLiteral("prenom"));
}

bool nulOuBlanc(const LigneDac& l, const QString& colonne)
{
    return l.estNul(colonne) || rogner(l.texte(colonne)).isEmpty();
}

// Tests 1 to 13 of a line: the message of the first that fails, or nothing.
std::optional<QString> controlerIdentite(const LigneDac& l, bool national)
{
    const QString numero = l.texte(QStringLiteral("NumSalarie"));
    if (numero.left(10) == NumeroSSVide)
        return formeIdentite(l, NumeroSS, QStringLiteral("  est obligatoire !"));
    if (rogner(numero).size() != 12)
        return formeIdentite(l, NumeroSS, QStringLiteral("  est non valide !"));
    // The birth date as the regional settings write it, dd/mm/yyyy: its last
    // two characters are those of the year.
    if (!l.estNul(QStringLiteral("date_naiss")) && numero.left(2) != l.date(QStringLiteral("date_naiss")).right(2))
        return formeIdentite(l, NumeroSS, QStringLiteral("  ne concorde pas avec sa date de naissance  !"));
    if (national) {
        if (l.estNul(QStringLiteral("NumActeNaiss")))
            return formeIdentite(l, QStringLiteral("le numéro de l'acte de naissance de l'employé "),
                                 QStringLiteral("  est obligatoire  !"));
        if (l.texte(QStringLiteral("NumActeNaiss")).right(4) != numero.mid(2, 4))
            return formeIdentite(l, NumeroSS, QStringLiteral("  ou le numéro de l'acte de naissance est non valide  !"));
    }
    if (nulOuBlanc(l, QStringLiteral("nom")))
        return formeNumero(l, QStringLiteral("Le Nom de l'employé  numéro :  "));
    // The two refusals of the first name differ by the capital P alone.
    if (l.estNul(QStringLiteral("prenom")))
        return formeNumero(l, QStringLiteral("Le prenom de l'employé  numéro :  "));
    if (rogner(l.texte(QStringLiteral("prenom"))).isEmpty())
        return formeNumero(l, QStringLiteral("Le Prenom de l'employé  numéro :  "));
    if (nulOuBlanc(l, QStringLiteral("PrenomPere")))
        return formeNumero(l, QStringLiteral("Le prenom du pére de l'employé  numéro :  "));
    if (nulOuBlanc(l, QStringLiteral("NomMere")))
        return formeNumero(l, QStringLiteral("Le Nom de la mére de l'employé  numéro :  "));
    if (nulOuBlanc(l, QStringLiteral("PrenomMere")))
        return formeNumero(l, QStringLiteral("Le prenom de la Mére de l'employé  numéro :  "));
    const QString profession = QStringLiteral("La profession de l'employé  numéro :  ");
    if (l.estNul(QStringLiteral("profes")))
        return formeNumero(l, profession);
    if (rogner(l.texte(QStringLiteral("profes"))).size() < 5)
        return formeNumero(l, profession,
                           QStringLiteral("   est non valide (Moins de 5 caractères ! ) , veuillez rectifier SVP !"));
    const QString adresse = QStringLiteral("L'adresse de l'employé  numéro :  ");
    if (l.estNul(QStringLiteral("adresse")))
        return formeNumero(l, adresse);
    if (rogner(l.texte(QStringLiteral("adresse"))).size() < 15)
        return formeNumero(l, adresse,
                           QStringLiteral("   est non valide (Moins de 15 caractères ! ) , veuillez rectifier SVP !"));
    if (!dateStockee(l.valeur(QStringLiteral("date_naiss"))).isValid())
        return formeNumero(l, QStringLiteral("La date de naissance de l'employé  numéro :  "));
    return std::nullopt;
}

// An account that is tried: not blank and not made of zeros.
bool compteATester(const QString& compte) { return !rogner(compte).isEmpty() && nombreEnTete(compte) != 0; }

// Whether a national has a usable account: the postal one, else the bank one.
bool compteUtilisable(const LigneDac& l)
{
    QString ccp = CompteSur20(l.texte(QStringLiteral("num_cpt_ccp")));
    if (compteATester(ccp) && CompteCcpValide(ccp))
        return true;
    const QString banque = CompteSur20(l.texte(QStringLiteral("num_cpt_banc")));
    return compteATester(banque) && CompteBancaireValide(banque);
}

// One pass over the accounts of every line.
struct PasseComptes {
    bool postal;        // the postal accounts, else the bank accounts
    bool queue17;       // the last 17 characters of the 20-character accounts
    QString zeros;      // the value that is never a duplicate (empty: none)
    QString libelle;
};

// The person an account belongs to: surname, first name and birth date.
QString personne(const LigneDac& l)
{
    return rogner(l.texte(QStringLiteral("nom"))) + rogner(l.texte(QStringLiteral("prenom")))
        + l.date(QStringLiteral("date_naiss"));
}

// The account that two different persons share in this pass, or nothing.
// The rows are taken in the order of their account values, so that rows of
// one account are adjacent, and each is compared with the first person seen
// with that account.
std::optional<QString> compteEnDouble(const QList<ComptesLigneDac>& lignes, const PasseComptes& p)
{
    QList<std::pair<QString, qsizetype>> comptes;   // account value, line
    comptes.reserve(lignes.size());
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QString& compte = p.postal ? lignes[i].ccp : lignes[i].bancaire;
        if (compte.isEmpty() || (p.queue17 && compte.size() != 20))
            continue;
        comptes.append({p.queue17 ? compte.right(17) : compte, i});
    }
    std::stable_sort(comptes.begin(), comptes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const QString* compte = nullptr;
    const QString* titulaire = nullptr;
    for (const auto& [valeur, ligne] : comptes) {
        const QString& qui = lignes[ligne].personne;
        if (compte && valeur == *compte && (p.zeros.isEmpty() || *compte != p.zeros)) {
            if (qui != *titulaire)
                return *compte;
            continue;
        }
        compte = &valeur;
        titulaire = &qui;
    }
    return std::nullopt;
}

} // namespace

bool CodesCommunes::contient(const QString& code) const { return codes.contains(rogner(code).toUpper()); }

CodesCommunes lireCodesCommunes(Connexion& cn)
{
    CodesCommunes c;
    RequetePreparee q(cn, QStringLiteral("select Code from Commune"));
    if (!q.executer()) {
        c.erreur = q.erreur();
        return c;
    }
    while (q.suivante())
        c.codes.insert(rogner(q.valeur(0).toString()).toUpper());
    if (q.requete().lastError().isValid()) {
        c.erreur = q.erreur();
        return c;
    }
    c.lus = true;
    return c;
}

ControleurLignesDac::ControleurLignesDac(const CodesCommunes& communes) : communes_(communes) {}

void ControleurLignesDac::refuser(const QString& texte, int icone, const QString& titre)
{
    r_.boites << BoiteMontree{texte, icone, titre};
    refuse_ = true;
}

void ControleurLignesDac::ligne(const LigneDac& l)
{
    if (refuse_)
        return;
    comptes_.append({l.texte(QStringLiteral("num_cpt_ccp")), l.texte(QStringLiteral("num_cpt_banc")), personne(l)});
    if (!l.salariePresent)
        return refuser(messageSalarieAbsent(l.texte(QStringLiteral("NumSalarie")), l.texte(QStringLiteral("cpt_z")),
                                            QStringLiteral("DAC")));
    const bool national = l.texte(QStringLiteral("etranger")) == QLatin1String("N");
    if (const auto echec = controlerIdentite(l, national))
        return refuser(*echec);
    if (!national)
        return;

    if (!communes_.contient(l.texte(QStringLiteral("CommuneNaiss"))))
        return refuser(QStringLiteral("Le champ commune de naissance est obligatoire !"));
    // An entry whose NIN the masked entry left with "_" has none; an
    // empty NIN is not counted, and exits take no part.
    if (l.texte(QStringLiteral("type_es")) == QLatin1String("E")) {
        ++r_.entreesNationales;
        if (l.texte(QStringLiteral("NIN")).contains(QLatin1Char('_')))
            ++r_.entreesSansNin;
    }
    ++r_.nationaux;
    if (compteUtilisable(l))
        ++r_.nationauxAvecCompte;
    const QString code = l.texte(QStringLiteral("IdNat"));
    if (rogner(code).isEmpty())
        return refuser(formeNationalite(l, QStringLiteral("Code nationalité non spécifié  pour l'employé :   ")),
                       IconeExclamation, QStringLiteral("Controle nationalité"));
    const double valeur = nombreEnTete(code);
    if (valeur < 1 || valeur > 246)
        return refuser(formeNationalite(l, QStringLiteral("Code nationalité incorrect pour le salarié N°  :  ")));
}

ResultatControleDac ControleurLignesDac::resultat(qint64 nombreLignes) const
{
    ResultatControleDac r = r_;
    auto refuser = [&r](const QString& texte, int icone = IconeExclamation, const QString& titre = QString()) {
        r.boites << BoiteMontree{texte, icone, titre};
        return r;
    };
    if (nombreLignes == 0)
        return refuser(QStringLiteral("Pas de DAC nominative a exporté, veuillez reverifier SVP !"));
    if (refuse_)
        return r;

    // The shares are judged on whole counts, so that exactly 90 % passes
    // and exactly 70 % shows the notice.
    if (r.nationaux != 0 && qint64(r.nationauxAvecCompte) * 100 < qint64(r.nationaux) * 90)
        return refuser(QStringLiteral("Votre fichier risque d'être retourné pour cause de taux de salarié avec N° Compte  "
                                      "insuffisant : ")
                           + FormatNombre(r.nationauxAvecCompte * 100.0 / r.nationaux, FormatTaux) + QStringLiteral("   %"),
                       IconeCritique);
    if (r.entreesNationales != 0 && qint64(r.entreesSansNin) * 100 >= qint64(r.entreesNationales) * 70)
        r.boites << BoiteMontree{QStringLiteral("Votre fichier présente un taux élevé de non renseignement du NIN  et "
                                                "supérieur à 30%   : ")
                                     + FormatNombre(r.entreesSansNin * 100.0 / r.entreesNationales, FormatTaux)
                                     + QStringLiteral("   %"),
                                 IconeInformation, QString()};

    const QString zeros17 = CompteBancaireVide.right(17);
    const PasseComptes passes[] = {
        {true, false, QString(), QStringLiteral("Numéro de compte CCP : ")},
        {false, false, CompteBancaireVide, QStringLiteral("Numéro de compte bancaire : ")},
        {false, true, zeros17, QStringLiteral("Numéro de compte bancaire : ")},
        {true, true, zeros17, QStringLiteral("Numéro de compte CCP - RIP : ")},
    };
    for (const PasseComptes& p : passes)
        if (const auto compte = compteEnDouble(comptes_, p))
            return refuser(p.libelle + *compte
                               + QStringLiteral("  , affecté en double, veuillez réctifier dans la table salarié SVP"),
                           IconeCritique);
    r.accepte = true;
    return r;
}

ResultatControleDac controlerLignesDac(const DonneesDac& dac, const CodesCommunes& communes)
{
    ControleurLignesDac controle(communes);
    for (const LigneDac& l : dac.lignes)
        controle.ligne(l);
    return controle.resultat(dac.nombreLignes());
}

std::optional<BoiteMontree> refusCommunes(const CodesCommunes& communes)
{
    if (communes.lus)
        return std::nullopt;
    return BoiteMontree{QStringLiteral("La table des communes n'a pas pu être lue, la DAC ne peut être exportée :\r\n")
                            + communes.erreur,
                        IconeCritique, QString()};
}

ResultatControleDac ControleDacExport(Connexion& cn, const DonneesDac& dac)
{
    const CodesCommunes communes = lireCodesCommunes(cn);
    if (const auto refus = refusCommunes(communes)) {
        ResultatControleDac r;
        r.boites << *refus;
        return r;
    }
    return controlerLignesDac(dac, communes);
}
