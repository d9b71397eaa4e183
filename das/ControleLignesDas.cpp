/*
 * Checks the lines of a DAS one at a time, in order, and then the declaration as a whole. Each
 * call to ControleurLignesDas::ligne adds to the counts and boxes kept in r_. Its first refusal
 * sets refuse_, and from then on every later line is skipped. resultat must be called once, after
 * the last line; it adds the rate rule and the employee-count rule unless a line was already
 * refused. ControleLignesDas runs the same sequence over a declaration whose lines are all kept.
 */
#include "das/ControleLignesDas.h"

#include <QDate>
#include <optional>

#include "core/FichierDeclaration.h"
#include "core/Main1.h"
#include "core/Zeros.h"
#include "platform/JeuEnregistrements.h"
#include "platform/LectureTexte.h"
#include "platform/ParametresRegionaux.h"

namespace {

const QString TitreNationalite = QStringLiteral("Controle nationalité");

// "num_salarie   nom    prenom": the employee as the nationality messages
// name him.
QString employeNationalite(const LigneDas& l)
{
    return l.texte(QStringLiteral("num_salarie")) + QStringLiteral("   ") + l.texte(QStringLiteral("nom"))
        + QStringLiteral("    ") + l.texte(QStringLiteral("prenom"));
}

// Part A, for a line with an SS number: the failing tail, or nothing.
std::optional<QString> controlerNumeroSS(const LigneDas& l, const QString& numero, bool national)
{
    // Any length other than 12 fails before the birth date is read, so the later mid(10, 2) and
    // mid(2, 4) always have their characters.
    if (numero.size() != 12)
        return QStringLiteral(" pas valide moins de 12 caractères");
    const QDate naissance = dateStockee(l.valeur(QStringLiteral("date_naiss")));
    // The birth year's last two digits, then the key: a wrong key reads as a
    // wrong birth year.
    if (!naissance.isValid() || numero.left(2) != texteDate(naissance).right(2)
        || numero.mid(10, 2) != CalculCle(numero.left(10)))
        return QStringLiteral(" N° SS ou date de naissance non valide ");
    const QString acte = rogner(l.texte(QStringLiteral("NumActeNaiss")));
    // For a national only, the certificate number's last four characters must equal the number's
    // characters at index 2 to 5: with numero "851234567890", acte "00123456" fails ("3456"
    // against "1234") and "0091234" passes.
    if (national && (acte.isEmpty() || acte.right(4) != numero.mid(2, 4)))
        return QStringLiteral(" N° SS ou N° acte naissance non valide ");
    return std::nullopt;
}

// Part B, for a line without SS number: the failing tail, or nothing when
// the line is an entry dated in June of the campaign year.
std::optional<QString> controlerSansNumero(const LigneDas& l, int annee)
{
    // Any movement type other than an entry "E", including an empty one, fails with the request to
    // fill the number in.
    if (l.texte(QStringLiteral("type_date_es")) != QLatin1String("E"))
        return QStringLiteral(" n'est pas valide, veuillez le renseigner SVP ");
    const QDate entree = dateStockee(l.valeur(QStringLiteral("date_es")));
    // An entry without its date cannot be placed in June.
    if (!entree.isValid() || entree < QDate(annee, 6, 1))
        return QStringLiteral(" n'est pas valide, veuillez le renseigner SVP");
    // With annee 2019, 2019-06-15 passes, 2019-05-31 gets the "renseigner" message and 2019-07-01
    // the "Date d'entrée incorrecte" message.
    if (entree >= QDate(annee, 7, 1))
        return QStringLiteral(" Date d'entrée incorrecte , veuillez la modifier SVP");
    return std::nullopt;
}

QString employeDe(const LigneDas& l)
{
    return designationSalarie(l.texte(QStringLiteral("num_salarie")), l.texte(QStringLiteral("nom")),
                              l.texte(QStringLiteral("prenom")));
}

} // namespace

// A Null or non-numeric year converts to 0, and the June window of part B is then taken in year 0.
ControleurLignesDas::ControleurLignesDas(const EnteteDas& entete)
    : entete_(entete), annee_(int(entete.annee.toLongLong()))
{
}

// Adds the refusal box and latches refuse_, which stops every later call to ligne and makes
// resultat return the boxes as they stand.
void ControleurLignesDas::refuser(const QString& texte, const QString& titre)
{
    r_.boites << BoiteMontree{texte, IconeExclamation, titre};
    refuse_ = true;
}

void ControleurLignesDas::ligne(const LigneDas& l)
{
    if (refuse_)
        return;
    // The register check comes first, so a line without an employee is never checked on its SS
    // number.
    if (!l.salariePresent)
        return refuser(messageSalarieAbsent(l.texte(QStringLiteral("num_salarie")), l.texte(QStringLiteral("cpt_z")),
                                            QStringLiteral("DAS")));
    const bool national = l.texte(QStringLiteral("etranger")) == QLatin1String("N");
    const QString numero = rogner(l.texte(QStringLiteral("num_salarie")));
    if (numero != NumeroSalarieVide) {
        if (const auto echec = controlerNumeroSS(l, numero, national))
            return refuser(employeDe(l) + *echec);
    } else {
        if (const auto echec = controlerSansNumero(l, annee_))
            return refuser(employeDe(l) + *echec);
        // A line without SS number that passed part B still goes on: it gets this information box,
        // with no title, and then counts as a valid SS number.
        r_.boites << BoiteMontree{employeDe(l)
                                      + QStringLiteral(" n'est pas valide, il sera pris en charge , mais vous devez  "
                                                       "vous rapprocher des services de la CNAS afin de réclamer son "
                                                       "numéro de sécurité social "),
                                  IconeInformation, QString()};
    }
    // Counted before the nationality check; a foreigner refused just below stops everything, so
    // the count then no longer matters.
    ++r_.ssValides;

    // A foreigner leaves here, passed or refused, and so never counts among the nationals or in
    // the account rate.
    if (!national) {
        const QString code = l.texte(QStringLiteral("IdNat"));
        if (code.isEmpty())
            return refuser(QStringLiteral("Code nationalité non spécifié  pour le salarié :   ") + employeNationalite(l),
                           TitreNationalite);
        const double valeur = nombreEnTete(code);
        // With this rule 0, 4 and 250 are refused, while 1, 5 and 246 pass. This refusal keeps the
        // default empty title, unlike the one above.
        if (valeur < 1 || valeur > 246 || valeur == 4)
            return refuser(QStringLiteral("Code nationalité incorrect pour le salarié N°  :  ") + employeNationalite(l));
        return;
    }
    ++r_.nationaux;
    // Both accounts are looked at; one usable account is enough.
    QString ccp = CompteSur20(l.texte(QStringLiteral("num_cpt_ccp")));
    const bool ccpValide = CompteCcpValide(ccp);
    const bool bancaireValide = CompteBancaireValide(CompteSur20(l.texte(QStringLiteral("num_cpt_banc"))));
    // A national with neither account usable still passes the line and only lowers the rate judged
    // in resultat.
    if (ccpValide || bancaireValide)
        ++r_.nationauxAvecCompte;
}

ResultatControleDas ControleurLignesDas::resultat(qint64 nombreLignes) const
{
    // Works on a copy so that the method stays const and adds its boxes to the copy only.
    ResultatControleDas r = r_;
    if (refuse_)
        return r;
    auto refuser = [&r](const QString& texte) {
        r.boites << BoiteMontree{texte, IconeExclamation, QString()};
        return r;
    };
    // The rate is judged on whole counts, so that exactly 90 % passes.
    if (nombreLignes != 0 && r.nationaux > 0 && qint64(r.nationauxAvecCompte) * 100 < qint64(r.nationaux) * 90) {
        const double taux = r.nationauxAvecCompte * 100.0 / r.nationaux;
        return refuser(QStringLiteral("Votre fichier Présente un taux insuffisant de salariés avec un numéro de compte "
                                      "valide ")
                       + QStringLiteral("  : ") + FormatNombre(taux, QStringLiteral("## ###.00"))
                       + QStringLiteral("   %, il sera refusé, veuillez le compéter SVP"));
    }
    // A Null employee total always refuses. Otherwise the declared total must equal ssValides
    // exactly: 50 declared with 49 lines passed refuses.
    if (entete_.totalSalarie.isNull() || entete_.totalSalarie.toLongLong() != r.ssValides)
        return refuser(QStringLiteral("Votre DAS doit contenir 100% des numéro SS valide, veuillez corriger SVP"));
    r.accepte = true;
    return r;
}

ResultatControleDas ControleLignesDas(const DonneesDas& das)
{
    ControleurLignesDas controle(das.entete);
    for (const LigneDas& l : das.lignes)
        controle.ligne(l);
    return controle.resultat(das.nombreLignes());
}
