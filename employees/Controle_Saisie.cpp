/*
 * Checks an employee's typed entry in a fixed order, stopping at the first blocking fault while
 * collecting milder faults as warnings in one text, then turns the outcome into message boxes and
 * a yes/no answer. verifierSaisie builds a ResultatControle, conclureControle shows it, and
 * Controle_Saisie chains the two after its own question about a modified employee without SS
 * number. The remaining functions serve the saves: account and CCP form checks, and queries on
 * salarie whose bound values are listed in placeholder order, with conditionExclusion always
 * appending the excluded employee's two values last.
 */
#include "employees/Controle_Saisie.h"

#include "core/Main1.h"
#include "platform/BoiteMessage.h"
#include "platform/Connexion.h"
#include "platform/LectureTexte.h"

#include <QSqlQuery>

namespace {

// Each warning is wrapped in this separator on both sides, so two warnings in a row are parted by
// two of them.
const QString CR = QStringLiteral("\r");

// The condition that leaves the employee being modified out of a search of
// salarie, with the values it binds.
QString conditionExclusion(const std::optional<CleSalarie>& exclure, QVariantList& valeurs)
{
    // Without an employee to exclude, nothing is appended to the SQL or to the values, so the
    // caller's placeholders stay balanced.
    if (!exclure)
        return QString();
    // These two values must come after the caller's own, because the condition is appended at the
    // end of the caller's SQL.
    valeurs << exclure->numSalarie.trimmed() << exclure->cptZ;
    // coalesce(cpt_z, 1) makes a row with no counter match the key's default cptZ of 1.
    return QStringLiteral(" and not (trim(num_salarie) = ? and coalesce(cpt_z, 1) = ?)");
}

// A birth date as the table stores it, so that the same person typed again
// compares equal; a text that is not a date is compared as it stands.
QVariant dateCommeStockee(const QString& texte)
{
    // When lireDate gives no date, the text is bound as it stands, so an unreadable date typed
    // again still compares equal to itself.
    const std::optional<QDate> d = lireDate(texte);
    // Example: a birth date read as the fifteenth of March 1987 is bound as "1987-03-15", the form
    // it is compared with in date_naiss.
    return d ? QVariant(d->toString(QStringLiteral("yyyy-MM-dd"))) : QVariant(texte);
}

struct TitulaireNin {
    QString nom;
    QString prenom;
};

// The first other employee holding this NIN: a row with the same NIN whose
// surname, first name or birth date differs from those typed (the same person
// typed again does not count).
std::optional<TitulaireNin> autreTitulaireNin(Connexion& cn, const SaisieSalarie& s,
                                              const std::optional<CleSalarie>& exclure)
{
    // The values follow the placeholders in order: the NIN, then surname, first name and birth
    // date, then any exclusion values. Names are trimmed and upper-cased before the comparison, so
    // a stored name that differs only in case counts as another person.
    QVariantList valeurs{s.nin, s.nom.trimmed().toUpper(), s.prenom.trimmed().toUpper(),
                         dateCommeStockee(s.dateNaissance)};
    const QString sql = QStringLiteral("select nom, prenom from salarie where NIN = ? and "
                                       "(coalesce(trim(nom), '') <> ? or coalesce(trim(prenom), '') <> ? "
                                       "or coalesce(date_naiss, '') <> ?)")
        + conditionExclusion(exclure, valeurs);
    QSqlQuery q(cn.db());
    q.setForwardOnly(true);
    // A query that cannot be prepared, run or that finds no row all give "no other holder", so a
    // database fault never blocks the entry.
    if (!q.prepare(sql))
        return std::nullopt;
    for (const QVariant& v : valeurs)
        q.addBindValue(v);
    if (!q.exec() || !q.next())
        return std::nullopt;
    // Only the first matching row is read; further holders are not reported.
    return TitulaireNin{q.value(0).toString().trimmed(), q.value(1).toString().trimmed()};
}

// A warning of the parents' names: letters only when given, and given at all.
void avertirNomParent(const QString& texte, const QString& nonAlphabetique, const QString& nonSaisi,
                      QString& avertissements)
{
    // A text made only of blanks counts as not given and gets the "not typed" warning rather than
    // the letters check.
    if (!texte.trimmed().isEmpty()) {
        if (!VerifAlphabetique(texte))
            avertissements += CR + nonAlphabetique + CR;
    } else {
        avertissements += CR + nonSaisi + CR;
    }
}

} // namespace

ResultatControle verifierSaisie(const SaisieSalarie& s, const OptionsControle& o)
{
    ResultatControle r;
    const bool modification = o.variante == VarianteControle::Modification;
    // bloquer writes into r and returns it, so a blocked result still carries the warnings
    // collected before the check that blocked.
    auto bloquer = [&r](ControleSalarie c, const QString& message, ChampSalarie champ,
                        int style = BoutonOK | IconeExclamation, const QString& titre = QString()) {
        r.controle = c;
        r.message = message;
        r.champ = champ;
        r.style = style;
        r.titre = titre;
        return r;
    };
    auto avertir = [&r](const QString& message) { r.avertissements += CR + message + CR; };

    // The SS number block; an employee without number skips it.
    if (s.numSS != NumeroSSVide) {
        const QString ss = s.numSS.trimmed();
        // The length is taken after trimming, so surrounding blanks neither count nor fail the
        // check.
        if (ss.size() != 10)
            return bloquer(ControleSalarie::LongueurNumeroSS,
                           QStringLiteral("la taille du numéro SS, sans la clés de control  est égal à 10!"),
                           ChampSalarie::NumeroSS);
        // The SS number opens with the birth year's last two digits: a date ending "1987" needs an
        // SS number beginning "87".
        if (ss.left(2) != s.dateNaissance.right(2))
            return bloquer(ControleSalarie::NumeroSSAnnee,
                           QStringLiteral("Pas de concordance entre le numéro SS et la l'année de naissance, "
                                          "veuillez corriger SVP!"),
                           ChampSalarie::NumeroSS, BoutonOK | IconeExclamation, QStringLiteral("Controle sasie"));
        // A foreigner skips both birth-certificate checks and goes straight to the key check.
        if (!s.etranger) {
            // Both the foreigner's zeros and the mask's empty prompt count as no certificate
            // number.
            if (s.numActeNaiss == QLatin1String("00000") || s.numActeNaiss == QLatin1String("_____"))
                return bloquer(ControleSalarie::ActeObligatoire,
                               modification ? QStringLiteral("Numéro d'acte de naissance non fournie, il est "
                                                             "obligatoire pour la DAC Nominatif !")
                                            : QStringLiteral("Numéro d'acte de naissance est obligatoire !"),
                               ChampSalarie::Aucun, BoutonOK | IconeInformation);
            // Example: SS "8712345678" gives mid(2, 4) = "1234", so a certificate number "01234"
            // passes because its last four characters are "1234".
            if (s.numActeNaiss.right(4) != ss.mid(2, 4))
                return bloquer(ControleSalarie::ActeNumeroSS,
                               QStringLiteral("Le numéro d'acte de naissance ou numéro SS erroné, veuillez "
                                              "revérifier SVP !"),
                               ChampSalarie::Aucun);
        }
        // The computed key is compared with the key text as typed, untrimmed.
        if (CalculCle(ss) != s.cle)
            return bloquer(ControleSalarie::CleNumeroSS,
                           QStringLiteral("Numéro SS ou clés de controle incorrecte, Veuillez corriger SVP!!!"),
                           ChampSalarie::NumeroSS, BoutonOK | IconeExclamation, QStringLiteral("control de clés SS"));
    }

    auto nationaliteChoisie = [&]() {
        return !s.codeNationalite.isEmpty();
    };
    const QString messageNationalite = QStringLiteral("Veuillez choisir la nationalité SVP !");
    // In the creation variant a missing nationality blocks before any NIN warning is gathered. In
    // the modification variant, an empty code for a national is stopped later as
    // NationaliteNationale, because an empty code differs from the national code. Only a foreigner
    // reaches the check further down.
    if (!modification && !nationaliteChoisie())
        return bloquer(ControleSalarie::NationaliteChoisie, messageNationalite, ChampSalarie::Aucun);

    if (!s.etranger) {
        // Any remaining '_' means the NIN mask is incomplete; the NIN is then neither compared
        // with the certificate nor looked up in salarie.
        if (s.nin.contains(QLatin1Char('_'))) {
            // Can only be the first warning: it opens the text.
            r.avertissements = QStringLiteral("Le Numéro d'Identification National : NIN est Incorrecte") + CR;
        } else if (s.nin != NinVide) {
            // Characters 10 to 14 of the NIN must equal the certificate number: a NIN whose
            // characters at index 9 to 13 read "01234" matches certificate "01234".
            if (s.nin.mid(9, 5) != s.numActeNaiss)
                avertir(QStringLiteral("Pas de concordance entre le NIn et le numéro de l'acte de naissance !"));
            if (o.cn) {
                if (const auto autre = autreTitulaireNin(*o.cn, s, o.exclure)) {
                    const QString texte = QStringLiteral("Le numéro NIN en cours est déja affecté à un autre employé !   ")
                        + autre->nom + QStringLiteral("   ") + autre->prenom
                        + QStringLiteral("   , Veuillez rectifier SVP !");
                    // The box appears at once, during the checks, and the same text is also added
                    // to the warnings shown at the end.
                    BoiteMessage(texte, BoutonOK | IconeExclamation);
                    avertir(texte);
                }
            }
        }
        // A national must carry the national code; this check blocks after any NIN warnings have
        // been collected.
        if (s.codeNationalite != CodeNationaliteNationale)
            return bloquer(ControleSalarie::NationaliteNationale,
                           QStringLiteral("Nationalité choisie autre que algérienne pour personnel nationaux , "
                                          "veuillez réctifier SVP !"),
                           ChampSalarie::Aucun);
        if (!s.communeChoisie)
            return bloquer(ControleSalarie::CommuneChoisie,
                           QStringLiteral("Veuillez sélectionner la commune de naissance SVP!"), ChampSalarie::Commune);
    } else if (s.codeNationalite == CodeNationaliteNationale) {
        return bloquer(ControleSalarie::NationaliteEtrangere,
                       QStringLiteral("Erreur, nationalité algérienne choisie pour personnel etranger , veuillez "
                                      "réctifier SVP !"),
                       ChampSalarie::Aucun);
    }

    if (modification && !nationaliteChoisie())
        return bloquer(ControleSalarie::NationaliteChoisie, messageNationalite, ChampSalarie::Aucun);

    // Blanks are not counted, so the function needs at least five other characters.
    if (s.profession.trimmed().size() < 5)
        return bloquer(ControleSalarie::Profession,
                       QStringLiteral("la taille autorisée pour la fonction est de 5 caractères au minimum !"),
                       ChampSalarie::Profession);
    if (s.nom.trimmed().isEmpty())
        return bloquer(ControleSalarie::NomSaisi, QStringLiteral("Veuillez saisir le nom de l'employé SVP !"),
                       ChampSalarie::Nom);
    // The letters check receives the surname untrimmed.
    if (!VerifAlphabetique(s.nom))
        return bloquer(ControleSalarie::NomAlphabetique,
                       QStringLiteral("le nom de l'employé ne peut contenir que des caractères alphabétiques !"),
                       ChampSalarie::Nom);
    // The first name's own message repeats the surname's: that is how the
    // clerks know it.
    if (s.prenom.trimmed().isEmpty())
        return bloquer(ControleSalarie::PrenomSaisi, QStringLiteral("Veuillez saisir le nom de l'employé SVP !"),
                       ChampSalarie::Prenom);
    if (!VerifAlphabetique(s.prenom))
        return bloquer(ControleSalarie::PrenomAlphabetique,
                       QStringLiteral("le prénom de l'employé ne peut contenir que des caractères alphabétiques !"),
                       ChampSalarie::Prenom);

    // A text that lireDate cannot read becomes an invalid date and blocks here.
    const QDate naissance = lireDate(s.dateNaissance).value_or(QDate());
    if (!naissance.isValid())
        return bloquer(ControleSalarie::DateNaissance,
                       QStringLiteral("Veuillez Saisir une Date de naissance Correcte SVP!!!"),
                       ChampSalarie::DateNaissance);
    // Only the years count: an employee turning 16 this year is old enough.
    const QDate aujourdhui = o.aujourdhui.isValid() ? o.aujourdhui : QDate::currentDate();
    // Example: with o.aujourdhui in 2024, a birth year of 2008 gives 16 and passes even before the
    // birthday; 2009 gives 15 and blocks.
    const int age = aujourdhui.year() - naissance.year();
    if (age < 16)
        return bloquer(ControleSalarie::AgeMinimum,
                       QStringLiteral("Salarié de moins de 16 ans, veuillez saisir une date de naissance valide SVP"),
                       ChampSalarie::DateNaissance);
    // A birth year 85 years back passes; 86 years back blocks.
    if (age > 85)
        return bloquer(ControleSalarie::AgeMaximum,
                       QStringLiteral(" Cette Date de Naissance est trop Ancienne, Veuillez Saisir une Date Valide SVP!!!"),
                       ChampSalarie::DateNaissance);

    // The parents' names never block; each adds at most one warning, in the order mother's
    // surname, mother's first name, father's first name.
    avertirNomParent(s.nomMere,
                     QStringLiteral("le nom de la mère de l'employé ne peut contenir que des caractères alphabétiques !"),
                     QStringLiteral("le nom de la mère de l'employé n'est pas saisi !"), r.avertissements);
    avertirNomParent(s.prenomMere,
                     QStringLiteral("le prénom de la mère de l'employé ne peut contenir que des caractères alphabétiques !"),
                     QStringLiteral("le prénom de la mère de l'employé n'est pas saisi!"), r.avertissements);
    avertirNomParent(s.prenomPere,
                     QStringLiteral("le prénom du père de l'employé ne peut contenir que des caractères alphabétiques !"),
                     QStringLiteral("le prénom du père de l'employé n'est pas saisi !"), r.avertissements);

    // Measured on the one-line form the address is stored in.
    if (texteSurUneLigne(s.adresse).trimmed().size() < 15)
        avertir(QStringLiteral("Le champ adresse doit contenir 15 caractères au minimum !"));

    // The sex check comes after the address warning, so an entry blocked here still carries all
    // the warnings gathered so far.
    if (!s.sexeChoisi)
        return bloquer(ControleSalarie::Sexe, QStringLiteral("Veuillez indiquer le sexe de ce salarié SVP!"),
                       ChampSalarie::Sexe);

    // An empty e-mail is accepted; only a typed address is checked for its form.
    const QString email = s.email.trimmed();
    if (!email.isEmpty() && !VerifEmail(email))
        avertir(QStringLiteral("Format du mail incorrecte !"));
    // The telephone is always checked, including the mask's empty prompt, as typed.
    if (!VerifTelephone(s.telephone))
        avertir(QStringLiteral("Format du Telephone incorrecte !"));

    const QString codePostal = s.codePostal.trimmed();
    // An empty postal code passes; a non-numeric one shows a box at once and is added again to the
    // warnings.
    if (!codePostal.isEmpty() && !estNombre(codePostal)) {
        BoiteMessage(QStringLiteral("Code postal incorrect!"), BoutonOK | IconeExclamation);
        avertir(QStringLiteral("Code postal incorrect !"));
    }
    return r;
}

bool conclureControle(const ResultatControle& r)
{
    // A blocked result shows only its own message with its own style and title; the warnings
    // gathered before it are not shown.
    if (r.bloque()) {
        BoiteMessage(r.message, r.style, r.titre);
        return false;
    }
    if (r.avertissements.isEmpty())
        return true;
    // All warnings go into one box, followed by a yes/no question; only "Oui" lets the save go on.
    BoiteMessage(r.avertissements, BoutonOK | IconeExclamation);
    return BoiteMessage(QStringLiteral("Des erreurs existent pour cet affilié, voulez vous tous de même enregistrer "
                                       "l'affiliation de cet employé ?"),
                        BoutonsOuiNon)
        == RepOui;
}

IssueControle Controle_Saisie(const SaisieSalarie& saisie, const OptionsControle& options)
{
    // This question comes before any check: answering anything but "Oui" returns a default
    // IssueControle, refused with no field to focus.
    if (options.variante == VarianteControle::Modification && saisie.numSS == NumeroSSVide) {
        BoiteMessage(QStringLiteral("Il est préférable d'affecté à cet employé son numéro de sécurité sociale!"),
                     BoutonOK | IconeInformation);
        if (BoiteMessage(QStringLiteral("Voulez vous effectuer ces changements pour cet employé, même sans numéro SS ?"),
                         BoutonsOuiNon | IconeQuestion | BoutonDefaut2)
            != RepOui)
            return {};
    }
    const ResultatControle r = verifierSaisie(saisie, options);
    IssueControle issue;
    issue.accepte = conclureControle(r);
    // The field is set only for a blocking fault; a "no" to the warnings question refuses without
    // moving the focus.
    if (r.bloque())
        issue.champ = r.champ;
    return issue;
}

// --- Shared by the two saves ----------------------------------------------------

QString compteBancaireParDefaut(const QString& texte)
{
    // Surrounding blanks alone count as empty, but a text that is kept is returned untrimmed.
    if (texte.trimmed().isEmpty() || nombreEnTeteNul(texte))
        return CompteBancaireVide;
    return texte;
}

DefautCompteBancaire controlerCompteBancaire(const QString& texte)
{
    // The mask test comes first, so a partly typed account never reaches the key checks.
    if (texte.contains(QLatin1Char('_')))
        return DefautCompteBancaire::Incomplet;
    if (nombreEnTeteNul(texte) || CompteBancaireValide(texte))
        return DefautCompteBancaire::Aucun;
    // A sound postal RIP typed in the bank account's place is told so.
    QString rip = texte;
    if (texte.startsWith(QLatin1String("007")) && CompteCcpValide(rip))
        return DefautCompteBancaire::CompteRip;
    return DefautCompteBancaire::Cle97;
}

QString nettoyerCcp(const QString& texte)
{
    // Every character that is not a digit is dropped, including blanks and separators.
    QString chiffres;
    for (const QChar c : texte)
        if (estChiffre(c))
            chiffres += c;
    // Example: "00-1234 5" keeps "0012345", seven digits, and loses its leading zeros to give
    // "12345". A text of exactly twenty digits keeps its zeros.
    if (chiffres.size() != 20) {
        qsizetype i = 0;
        while (i < chiffres.size() && chiffres[i] == QLatin1Char('0'))
            ++i;
        chiffres = chiffres.mid(i);
    }
    return chiffres;
}

DefautCcp controlerCcp(const QString& texte)
{
    const QString t = texte.trimmed();
    // A copy: the check must not rewrite the text the window shows.
    QString compte = t;
    if (t.isEmpty() || CompteCcpValide(compte))
        return DefautCcp::Aucun;
    // Lengths are those of the trimmed text, which must be all digits; only then does its length
    // choose between the RIP and the key fault.
    if (!estNombre(t) || t.size() < 5 || t.size() > 20)
        return DefautCcp::Format;
    return t.size() == 20 ? DefautCcp::Rip : DefautCcp::Cle;
}

bool numeroSalarieExiste(Connexion& cn, const QString& numSalarie, const std::optional<CleSalarie>& exclure)
{
    QVariantList valeurs{numSalarie.trimmed()};
    const QString sql = QStringLiteral("select count(*) from salarie where trim(num_salarie) = ?")
        + conditionExclusion(exclure, valeurs);
    // The count is read as an integer; a value that is not a number reads as 0 and so as no row.
    return cn.valeur(sql, valeurs).toInt() > 0;
}

int prochainCptZSansNumero(Connexion& cn)
{
    // Only the rows carrying the no-number value are counted, compared after trimming.
    const QVariant max = cn.valeur(QStringLiteral("select max(cpt_z) from salarie where trim(num_salarie) = ?"),
                                   {NumeroSalarieVide});
    // Example: rows without number holding cpt_z 1 and 3 give 4; no such row gives a null maximum
    // and so 1.
    return max.isNull() || !max.isValid() ? 1 : max.toInt() + 1;
}

bool compteAffecteAutre(Connexion& cn, ColonneCompte colonne, const QString& compte, const QString& nom,
                        const QString& prenom, const std::optional<CleSalarie>& exclure)
{
    // The column name comes from this list only, never from what was typed.
    const QString col = colonne == ColonneCompte::Ccp ? QStringLiteral("num_cpt_ccp") : QStringLiteral("num_cpt_banc");
    QVariantList valeurs{compte.trimmed(), nom.trimmed().toUpper(), prenom.trimmed().toUpper()};
    // A row counts only when both surname and first name differ, so a row sharing just the surname
    // with the typed employee is not reported.
    const QString sql = QStringLiteral("select count(*) from salarie where trim(%1) = ? "
                                       "and coalesce(trim(nom), '') <> ? and coalesce(trim(prenom), '') <> ?")
                            .arg(col)
        + conditionExclusion(exclure, valeurs);
    return cn.valeur(sql, valeurs).toInt() > 0;
}

QList<QPair<QString, QString>> lireNationalites(Connexion& cn, QString* erreur)
{
    QList<QPair<QString, QString>> liste;
    QSqlQuery q(cn.db());
    q.setForwardOnly(true);
    // Codes sort by their numeric value, so "10" follows "9". Raw ID breaks ties between codes of
    // equal value.
    if (!q.exec(QStringLiteral("select ID, Libelle from Nationalite order by cast(trim(ID) as integer), ID"))) {
        // On a failed read the list comes back empty, and the reason is written only when the
        // caller passed somewhere to put it.
        if (erreur)
            *erreur = cn.raison(q.lastError());
        return liste;
    }
    // Each row's ID and label are trimmed; rows come in the query's order.
    while (q.next())
        liste.append({q.value(0).toString().trimmed(), q.value(1).toString().trimmed()});
    return liste;
}
