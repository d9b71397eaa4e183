/*
 * Builds and runs the SQL shared by every kind of declaration, driven by a DescriptionDeclaration.
 * That description names the header and line tables and pairs each header key column with its line
 * column. Every query binds the key values by position in that column order, and the last key
 * column numbers declarations within the group formed by the others. Around this sit totals
 * recomputed in SQL with exact sums, existence checks on lines, headers and employers, and a
 * header rename that carries its lines in one transaction. There are also the numbering of a new
 * declaration and the reading of typed amounts and counts.
 */
#include "core/Declarations.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <limits>

#include "core/Main1.h"
#include "core/ReglesReference.h"
#include "platform/Connexion.h"
#include "platform/JeuEnregistrements.h"
#include "platform/LectureTexte.h"
#include "platform/ParametresRegionaux.h"

namespace {

// Two sides of a key column compared, without their trailing blanks when
// the column is kept padded.
QString egalite(const ColonneCle& c, const QString& gauche, const QString& droite)
{
    if (!c.sansBlancsFinaux)
        return gauche + QStringLiteral(" = ") + droite;
    // Both sides are trimmed and compared without regard to case, so "ab  " equals "AB".
    return QStringLiteral("rtrim(%1) = rtrim(%2) collate nocase").arg(gauche, droite);
}

// "a = ? and b = ?" over the key columns of one side. The names come from the
// description, never from what a user typed.
QString conditionCles(const QList<ColonneCle>& cles, bool coteLigne, qsizetype nombre = -1)
{
    QStringList conditions;
    // A nombre limits the condition to the leading key columns, which is how a group without its
    // last column is selected.
    const qsizetype n = nombre < 0 ? cles.size() : nombre;
    for (qsizetype i = 0; i < n; ++i)
        conditions << egalite(cles[i], coteLigne ? cles[i].ligne : cles[i].entete, QStringLiteral("?"));
    return conditions.join(QStringLiteral(" and "));
}

// The sum of an amount column, exact: each amount in ten-thousandths as a
// whole number, added, then brought back to units.
QString sommeExacte(const QString& colonne)
{
    // Integer addition avoids float drift: 0.1 and 0.2 become 1000 and 2000, which add to 3000 and
    // give 0.3. Without lines, coalesce makes the sum 0.
    return QStringLiteral("coalesce(sum(cast(round(%1 * 10000) as integer)), 0) / 10000.0").arg(colonne);
}

// The first row of a query, or nothing (then *erreur says why, or stays empty
// when the query returned no row).
std::optional<QVariantList> premiereLigne(Connexion& cn, const QString& sql, const QVariantList& valeurs,
                                          QString* erreur)
{
    QSqlQuery q(cn.db());
    // Values are bound even after a failed prepare, and the failure is reported through lastError
    // afterwards.
    bool ok = q.prepare(sql);
    for (const QVariant& v : valeurs)
        q.addBindValue(v);
    if (!ok || !q.exec()) {
        *erreur = cn.raison(q.lastError());
        return std::nullopt;
    }
    // No row leaves *erreur untouched, which is how callers tell "not found" from a failure.
    if (!q.next())
        return std::nullopt;
    QVariantList ligne;
    for (int i = 0; i < q.record().count(); ++i)
        ligne << q.value(i);
    return ligne;
}

// Whether a row of the table meets the condition; false when the table could
// not be read (then *erreur says why).
bool existeLigne(Connexion& cn, const QString& table, const QString& condition, const QVariantList& valeurs,
                 bool* existe, QString* erreur)
{
    bool ok = false;
    // The inner limit stops at the first match, so the count is only 0 or 1.
    const QVariant trouve = cn.valeur(QStringLiteral("select count(*) from (select 1 from %1 where %2 limit 1)")
                                          .arg(table, condition),
                                      valeurs, &ok);
    if (!ok) {
        *erreur = cn.derniereErreur();
        return false;
    }
    *existe = trouve.toLongLong() > 0;
    return true;
}

} // namespace

CleEntete cleCourante(const DescriptionDeclaration& d, const JeuEnregistrements& entetes)
{
    CleEntete cle;
    // Off either end of the set, the key is empty.
    if (entetes.bof() || entetes.eof())
        return cle;
    for (const ColonneCle& c : d.cles)
        cle.valeurs << entetes.valeur(c.entete);
    // The row key is the rowid that modifierEntete later uses to find the header again.
    cle.ligne = entetes.cleLigne();
    return cle;
}

RequeteLignes requeteEntete(const DescriptionDeclaration& d, const CleEntete& cle, const QStringList& colonnes)
{
    return {QStringLiteral("select %1 from %2 where %3 limit 1")
                .arg(colonnes.join(QStringLiteral(", ")), d.tableEntetes, conditionCles(d.cles, false)),
            cle.valeurs};
}

RequeteLignes requeteLignes(const DescriptionDeclaration& d, const CleEntete& cle, const QStringList& colonnes)
{
    // An empty column list means the description's own line columns.
    const QStringList c = colonnes.isEmpty() ? d.colonnesLignes : colonnes;
    return {QStringLiteral("select %1 from %2 where %3")
                .arg(c.join(QStringLiteral(", ")), d.tableLignes, conditionCles(d.cles, true)),
            cle.valeurs};
}

RequeteLignes requeteLignesDuGroupe(const DescriptionDeclaration& d, const QVariantList& groupe)
{
    // Only as many leading key columns as the group holds are compared.
    return {QStringLiteral("select * from %1 where %2").arg(d.tableLignes, conditionCles(d.cles, true, groupe.size())),
            groupe};
}

RequeteLignes requeteRechercheLignes(const DescriptionDeclaration& d, const CleEntete& cle, const QString& debut)
{
    // The leading characters are compared rather than matched with LIKE: the
    // typed text is taken as it reads.
    RequeteLignes r = requeteLignes(d, cle);
    const QString texte = rogner(debut);
    // Typing "BEN" matches "BENALI" because substr(col, 1, 3) = "BEN". The text is trimmed and
    // bound twice, once for length(?) and once for the comparison.
    r.sql += QStringLiteral(" and substr(%1, 1, length(?)) = ?").arg(d.colonneSalarie);
    r.valeurs << texte << texte;
    return r;
}

RequeteLignes requeteLignesTriee(const RequeteLignes& requete, const QString& champ, const QStringList& champsGrille)
{
    const QString sql = requeteTriee(requete.sql, champ, champsGrille);
    // An empty request is returned when requeteTriee refuses the field, and callers must check for
    // it.
    if (sql.isEmpty())
        return {};
    return {sql, requete.valeurs};
}

QString coordonneesEmployeur(Connexion& cn, const DescriptionDeclaration& d, const CleEntete& cle)
{
    QString erreur;
    // The employer is matched on the trimmed num_emp read from the header itself, so only the
    // header key is bound.
    const auto employeur = premiereLigne(
        cn,
        QStringLiteral("select rais_soc, adresse from employeur "
                       "where rtrim(num_emp) = (select rtrim(%1) from %2 where %3 limit 1)")
            .arg(d.colonneEmployeur, d.tableEntetes, conditionCles(d.cles, false)),
        cle.valeurs, &erreur);
    // A failure and an absent employer both give an empty string, and the reason is dropped.
    if (!employeur)
        return QString();
    return rogner(employeur->value(0).toString()) + QStringLiteral("     ") + rogner(employeur->value(1).toString());
}

ResultatTotaux recalculerTotaux(Connexion& cn, const DescriptionDeclaration& d, const CleEntete& cle)
{
    ResultatTotaux r;
    // Each total is taken over the lines that carry the header's own key
    // values, read in the table itself.
    QStringList lien;
    // Each line column is tied to the header column of the same row being updated, which makes
    // each subquery correlated.
    for (const ColonneCle& c : d.cles)
        lien << egalite(c, QStringLiteral("l.") + c.ligne, d.tableEntetes + QLatin1Char('.') + c.entete);
    const QString lignesDeLEntete = QStringLiteral("from %1 l where %2").arg(d.tableLignes, lien.join(QStringLiteral(" and ")));
    QStringList affectations = {
        QStringLiteral("%1 = (select %2 %3)").arg(d.sommeCalculee, sommeExacte(QStringLiteral("l.") + d.colonneMontant),
                                                lignesDeLEntete),
        QStringLiteral("%1 = (select count(*) %2)").arg(d.nombreCalcule, lignesDeLEntete),
    };
    QVariantList valeurs;
    if (!d.compteConditionnel.isEmpty()) {
        // The value is compared exactly, whatever the column's collation.
        affectations << QStringLiteral("%1 = (select count(*) %2 and l.%3 = ? collate binary)")
                            .arg(d.compteConditionnel, lignesDeLEntete, d.colonneCondition);
        // Its placeholder sits in the set clause, so its value must be bound before the key values
        // of the where clause.
        valeurs << d.valeurCondition;
    }
    valeurs << cle.valeurs;
    const QString cles = conditionCles(d.cles, false);
    if (!cn.executer(QStringLiteral("update %1 set %2 where %3")
                         .arg(d.tableEntetes, affectations.join(QStringLiteral(", ")), cles),
                     valeurs)) {
        r.erreur = cn.derniereErreur();
        return r;
    }
    QString erreur;
    // The totals are read back from the header as written, rather than recomputed on the client.
    auto lu = premiereLigne(cn, QStringLiteral("select %1, %2 from %3 where %4 limit 1")
                                    .arg(d.sommeCalculee, d.nombreCalcule, d.tableEntetes, cles),
                            cle.valeurs, &erreur);
    r.enteteTrouvee = lu.has_value();
    // No row with no error means the header is absent, not that it failed to be read.
    if (!lu && erreur.isEmpty()) {
        // The header is gone: the totals are still those of its lines.
        lu = premiereLigne(cn, QStringLiteral("select %1, count(*) from %2 where %3")
                                   .arg(sommeExacte(d.colonneMontant), d.tableLignes, conditionCles(d.cles, true)),
                           cle.valeurs, &erreur);
    }
    if (!lu) {
        r.erreur = erreur;
        return r;
    }
    r.somme = lu->value(0).toDouble();
    // Both forms come from the same column, and an unreadable amount becomes zero.
    r.montant = Monnaie::depuisVariant(lu->value(0)).value_or(Monnaie());
    r.nombre = lu->value(1).toLongLong();
    r.reussi = true;
    return r;
}

PresenceLignes presenceLignes(Connexion& cn, const DescriptionDeclaration& d, const CleEntete& cle)
{
    PresenceLignes p;
    p.lue = existeLigne(cn, d.tableLignes, conditionCles(d.cles, true), cle.valeurs, &p.presentes, &p.erreur);
    return p;
}

PresenceLignes presenceLignesSalarie(Connexion& cn, const DescriptionDeclaration& d, const CleEntete& cle,
                                     const QString& numSalarie, qint64 cptZ, PorteeLignes portee)
{
    PresenceLignes p;
    QString condition;
    // Within the same declaration, all key columns are equal. Otherwise, the leading columns are
    // equal and the last differs, so with three key columns the employee is looked for in the
    // group's other declarations. Either way, the key values fill exactly as many placeholders, in
    // order.
    if (portee == PorteeLignes::CetteDeclaration) {
        condition = conditionCles(d.cles, true);
    } else {
        const qsizetype groupe = d.cles.size() - 1;
        condition = conditionCles(d.cles, true, groupe);
        if (groupe > 0)
            condition += QStringLiteral(" and ");
        condition += d.cles[groupe].ligne + QStringLiteral(" <> ?");
    }
    condition += QStringLiteral(" and %1 = ? and %2 = ?").arg(d.colonneSalarie, d.colonneCompteur);
    p.lue = existeLigne(cn, d.tableLignes, condition, QVariantList(cle.valeurs) << numSalarie << cptZ, &p.presentes,
                        &p.erreur);
    return p;
}

PresenceEntete presenceEntete(Connexion& cn, const DescriptionDeclaration& d, const QVariantList& cle, qint64 sauf)
{
    PresenceEntete p;
    // rowid <> sauf leaves out the header being edited, so keeping its own key is not a clash.
    p.lue = existeLigne(cn, d.tableEntetes, conditionCles(d.cles, false) + QStringLiteral(" and rowid <> ?"),
                        QVariantList(cle) << sauf, &p.presente, &p.erreur);
    return p;
}

ResultatModificationEntete modifierEntete(Connexion& cn, const DescriptionDeclaration& d, const CleEntete& ancienne,
                                          const QVariantList& nouvelleCle,
                                          const QList<std::pair<QString, QVariant>>& valeurs)
{
    ResultatModificationEntete r;
    // A key of the wrong size is refused before any transaction opens.
    if (nouvelleCle.size() != d.cles.size()) {
        r.erreur = QStringLiteral("Clé d'entête incomplète.");
        return r;
    }
    if (!cn.commencerTransaction()) {
        r.erreur = cn.derniereErreur();
        return r;
    }
    auto echec = [&](ResultatModificationEntete::Issue issue, const QString& erreur) {
        cn.annulerTransaction();
        r.issue = issue;
        r.erreur = erreur;
        // After a rollback, no line keeps its new key, so the count goes back to 0.
        r.lignesRenommees = 0;
        return r;
    };

    const bool cleChangee = nouvelleCle != ancienne.valeurs;
    if (cleChangee) {
        // The clash check runs inside the transaction, before any row is written.
        const PresenceEntete autre = presenceEntete(cn, d, nouvelleCle, ancienne.ligne);
        if (!autre.lue)
            return echec(ResultatModificationEntete::Echec, autre.erreur);
        if (autre.presente)
            return echec(ResultatModificationEntete::CleExistante, QString());
        // The lines first, each key column set from the new values where the
        // former ones stand.
        QStringList affectations;
        for (const ColonneCle& c : d.cles)
            affectations << c.ligne + QStringLiteral(" = ?");
        QSqlQuery q(cn.db());
        bool ok = q.prepare(QStringLiteral("update %1 set %2 where %3")
                                .arg(d.tableLignes, affectations.join(QStringLiteral(", ")), conditionCles(d.cles, true)));
        // The new values fill the set clause first, then the former values fill the where clause.
        for (const QVariant& v : nouvelleCle + ancienne.valeurs)
            q.addBindValue(v);
        if (!ok || !q.exec())
            return echec(ResultatModificationEntete::Echec, cn.raison(q.lastError()));
        r.lignesRenommees = q.numRowsAffected();
    }

    // The header through a set of its own, so that its values take the
    // stored forms of every other write to the table.
    JeuEnregistrements entete(&cn);
    // The header is found again by rowid, because its key may already have changed in memory or in
    // the lines.
    if (!entete.ouvrir(QStringLiteral("select * from %1 where rowid = ?").arg(d.tableEntetes), {ancienne.ligne}))
        return echec(ResultatModificationEntete::Echec, entete.derniereErreur());
    // Zero rows means the header was deleted meanwhile, and the renamed lines are rolled back with
    // everything else.
    if (entete.nombre() != 1)
        return echec(ResultatModificationEntete::EnteteAbsente, QString());
    for (qsizetype i = 0; i < d.cles.size(); ++i)
        if (!entete.definir(d.cles[i].entete, nouvelleCle[i]))
            return echec(ResultatModificationEntete::Echec, entete.derniereErreur());
    for (const auto& [colonne, valeur] : valeurs)
        if (!entete.definir(colonne, valeur))
            return echec(ResultatModificationEntete::Echec, entete.derniereErreur());
    if (!entete.mettreAJour())
        return echec(ResultatModificationEntete::Echec, entete.derniereErreur());
    if (!cn.validerTransaction())
        return echec(ResultatModificationEntete::Echec, cn.derniereErreur());
    r.issue = ResultatModificationEntete::Modifiee;
    return r;
}

Numerotation numeroterDeclaration(const QList<int>& numerosExistants, bool complementaire)
{
    if (!complementaire) {
        // A principal declaration always takes number 1, and an existing 1 is reported instead.
        if (numerosExistants.contains(1))
            return {Numerotation::PrincipaleExistante, 1};
        return {Numerotation::Attribue, 1};
    }
    if (numerosExistants.isEmpty())
        return {Numerotation::AConfirmer, 2};
    // A complementary declaration is never number 1, that of the principal.
    const int plusHaut = *std::max_element(numerosExistants.begin(), numerosExistants.end());
    // With {1, 3}, the result is 4, and with only {1}, it is 2. The max keeps a complementary
    // declaration from ever getting 1.
    return {Numerotation::Attribue, std::max(2, plusHaut + 1)};
}

NumerosExistants numerosExistants(Connexion& cn, const DescriptionDeclaration& d, const QVariantList& groupe)
{
    NumerosExistants r;
    const qsizetype nombreCles = d.cles.size() - 1;
    QSqlQuery q(cn.db());
    // The group must hold every key column but the last. With a single key column there is no
    // where clause, and every header counts.
    bool ok = nombreCles >= 0 && groupe.size() == nombreCles
        && q.prepare(QStringLiteral("select %1 from %2%3")
                         .arg(d.cles.last().entete, d.tableEntetes,
                              nombreCles > 0 ? QStringLiteral(" where ") + conditionCles(d.cles, false, nombreCles)
                                             : QString()));
    for (const QVariant& v : groupe)
        q.addBindValue(v);
    if (!ok || !q.exec()) {
        r.erreur = cn.raison(q.lastError());
        return r;
    }
    while (q.next())
        if (!q.value(0).isNull())
            r.numeros << q.value(0).toInt();
    r.lus = true;
    return r;
}

ControleEmployeur controlerEmployeur(Connexion& cn, const QString& numEmp, QString* erreur)
{
    bool ok = false;
    // The whole table is counted first, so that an empty table is reported apart from an unknown
    // number.
    const qint64 tous = cn.valeur(QStringLiteral("select count(*) from employeur"), {}, &ok).toLongLong();
    qint64 celuiLa = 0;
    if (ok && tous > 0)
        celuiLa = cn.valeur(QStringLiteral("select count(*) from employeur where num_emp = ?"), {numEmp}, &ok).toLongLong();
    if (!ok) {
        if (erreur)
            *erreur = cn.derniereErreur();
        return ControleEmployeur::ErreurLecture;
    }
    if (tous == 0)
        return ControleEmployeur::AucunEmployeur;
    return celuiLa > 0 ? ControleEmployeur::Existe : ControleEmployeur::Inconnu;
}

QString messageEmployeur(ControleEmployeur controle)
{
    switch (controle) {
    case ControleEmployeur::AucunEmployeur: return QStringLiteral("Il n'y a pas d'employeur!");
    case ControleEmployeur::Inconnu: return QStringLiteral("Ce numéro d'employeur n'éxiste pas");
    default: return QString();
    }
}

std::optional<QString> raisonSociale(Connexion& cn, const QString& numEmp, QString* erreur)
{
    bool ok = false;
    const QVariant v = cn.valeur(QStringLiteral("select rais_soc from employeur where rtrim(num_emp) = rtrim(?)"), {numEmp}, &ok);
    if (!ok) {
        *erreur = cn.derniereErreur();
        return std::nullopt;
    }
    // An invalid value means no employer row, and *erreur then stays untouched.
    if (!v.isValid())
        return std::nullopt;
    return rogner(v.toString());
}

QString messageNombreTropGrand()
{
    return QStringLiteral("Le nombre de salariés ne peut dépasser %1 !").arg(NombreSalariesMaximum);
}

std::optional<Monnaie> lireMontantSaisi(const QString& texte)
{
    // An amount field shows a negative amount between parentheses once it is
    // left ("#,##0.00;(#,##0.00)"): that is the amount with a minus sign.
    const QString t = rogner(texte);
    // "(12,50)" reads as -12.50, while "(-5)" is refused because a sign inside the parentheses
    // would make it positive. Text of two characters or fewer falls through to the plain reading.
    if (t.size() > 2 && t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        const auto positif = lireMontantSaisi(t.mid(1, t.size() - 2));
        if (!positif || *positif < Monnaie())
            return std::nullopt;
        return -*positif;
    }
    Monnaie m;
    if (!ParametresRegionaux::convertirMonnaie(texte, &m))
        return std::nullopt;
    return m;
}

std::optional<qint64> lireNombreSaisi(const QString& texte)
{
    const QString t = rogner(texte);
    // Only digits are accepted, so a sign, a space or a decimal separator inside the text makes it
    // unreadable.
    if (!queDesChiffres(t))
        return std::nullopt;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    // Digits too many for any counter still make a count, a too large one.
    return ok ? n : std::numeric_limits<qint64>::max();
}

TotauxSaisis controlerTotauxSaisis(const QString& montant, const QString& nombre)
{
    TotauxSaisis t;
    const auto m = lireMontantSaisi(montant);
    // A negative amount is refused here, and a zero amount is allowed.
    if (!m || *m < Monnaie()) {
        t.verdict = TotauxSaisis::MontantIncorrect;
        return t;
    }
    t.montant = *m;
    const auto n = lireNombreSaisi(nombre);
    if (!n) {
        t.verdict = TotauxSaisis::NombreIncorrect;
        return t;
    }
    t.nombre = *n;
    if (t.nombre > NombreSalariesMaximum)
        t.verdict = TotauxSaisis::NombreTropGrand;
    else if ((t.nombre > 0) != (t.montant > Monnaie()))
        t.verdict = TotauxSaisis::Incoherents;
    return t;
}

TotauxSaisis controlerTotauxModifies(const QString& montant, const QString& nombre)
{
    TotauxSaisis t;
    const auto m = lireMontantSaisi(montant);
    const auto n = lireNombreSaisi(nombre);
    if (m)
        t.montant = *m;
    if (n)
        t.nombre = *n;
    // Here, unlike at entry, the amount must be above zero and the count at least 1. Whatever
    // could be read is still stored in t.
    if (!m || !(*m > Monnaie()))
        t.verdict = TotauxSaisis::MontantIncorrect;
    else if (!n || *n < 1)
        t.verdict = TotauxSaisis::NombreIncorrect;
    else if (*n > NombreSalariesMaximum)
        t.verdict = TotauxSaisis::NombreTropGrand;
    return t;
}

std::int64_t centimes(double montant)
{
    const std::int64_t v = Monnaie::depuisDouble(montant).dixMilliemes();
    // The value is rounded half away from zero, from ten-thousandths to cents: 125 becomes (125 +
    // 50) / 100 = 1 cent, and -125 becomes (-175) / 100 = -1.
    return v >= 0 ? (v + 50) / 100 : (v - 50) / 100;
}

bool totauxConcordent(double montantDeclare, qint64 nombreDeclare, double montantCalcule, qint64 nombreCalcule)
{
    // Amounts match when they agree to the cent after this rounding, so small float residues do
    // not count as a difference.
    return nombreDeclare == nombreCalcule && centimes(montantDeclare) == centimes(montantCalcule);
}

bool totauxConcordent(Monnaie montantDeclare, qint64 nombreDeclare, Monnaie montantCalcule, qint64 nombreCalcule)
{
    return nombreDeclare == nombreCalcule && montantDeclare.auCentime() == montantCalcule.auCentime();
}
