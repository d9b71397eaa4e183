#include "employees/CascadeSalarie.h"

#include <optional>

#include "core/Main1.h"
#include "employees/Controle_Saisie.h"
#include "platform/Connexion.h"
#include "platform/GrilleDonnees.h"
#include "platform/JeuEnregistrements.h"
#include "platform/RaisonSysteme.h"

namespace {

// The three tables of declaration lines, with the columns that name the
// employee in each.
struct TableLignes {
    const char* table;
    const char* numero;
    const char* compteur;
};
const TableLignes tablesLignes[] = {
    {"ligne_das", "num_salarie", "cpt_z"},
    {"Detail_CI", "N_SecSoc", "Cpt_z"},
    {"Ligne_Dac", "NumSalarie", "cpt_z"},
};

// A text above every text that begins with prefixe in SQLite's comparison
// without regard to case (NOCASE: the letters A to Z taken as a to z, the
// rest by code point): prefixe with its last character, in small letters,
// replaced by the next one. None for an empty prefix or one with characters
// beyond the basic plane, which are left to the plain comparison.
std::optional<QString> finPrefixeSansCasse(const QString& prefixe)
{
    if (prefixe.isEmpty())
        return std::nullopt;
    for (QChar ch : prefixe)
        if (ch.isSurrogate())
            return std::nullopt;
    char16_t dernier = prefixe.back().unicode();
    if (dernier >= u'A' && dernier <= u'Z')
        dernier = char16_t(dernier - u'A' + u'a');
    if (dernier == 0xFFFF)
        return std::nullopt;
    char16_t suivant = char16_t(dernier + 1);
    if (QChar::isSurrogate(suivant))
        suivant = 0xE000;
    return prefixe.chopped(1) + QChar(suivant);
}

} // namespace

QString SalarieCapture::numeroAffiche() const
{
    QString dix = numero.left(qMax<qsizetype>(0, numero.size() - 2));
    return CompleterBlancs(dix);
}

SalarieCapture capturerSalarie(Connexion& cn, const JeuEnregistrements& rs)
{
    SalarieCapture c;
    if (rs.bof() || rs.eof())
        return c;
    c.numero = rs.texte(QStringLiteral("num_salarie"));
    c.cptZ = rs.valeur(QStringLiteral("cpt_z"));
    if (!c.cptZ.isNull())
        c.cptZ = rs.entier(QStringLiteral("cpt_z"));
    // The register declares no key: the pair (number, counter) names one row,
    // and the row's own id is kept so that the save rewrites that row even if
    // the number is changed meanwhile by another window.
    bool ok = false;
    const QVariant id = cn.valeur(QStringLiteral("select min(rowid) from salarie where rtrim(num_salarie) = ? and cpt_z is ?"),
                                  {c.numero, c.cptZ}, &ok);
    if (ok && !id.isNull())
        c.rowid = id.toLongLong();
    return c;
}

ResultatEnregistrement enregistrerSalarie(Connexion& cn, const SalarieCapture& ancien, const QString& nouveauNumero,
                                          qint64 nouveauCompteur, const ValeursSalarie& valeurs)
{
    ResultatEnregistrement r;
    if (!ancien.valide()) {
        r.erreur = QStringLiteral("Le salarié à modifier n'existe plus dans la table.");
        return r;
    }
    if (!cn.commencerTransaction()) {
        r.erreur = enPhrase(cn.derniereErreur());
        return r;
    }
    auto echec = [&](const QString& erreur) {
        cn.annulerTransaction();
        r.erreur = enPhrase(erreur);
        r.cascade = false;
        return r;
    };

    // The row is written through a record set of its own so that the stored
    // forms (dates, fixed widths) are those of every other write to salarie.
    JeuEnregistrements ligne(&cn);
    if (!ligne.ouvrir(QStringLiteral("select * from salarie where rowid = ?"), {ancien.rowid}))
        return echec(ligne.derniereErreur());
    if (ligne.nombre() != 1)
        return echec(QStringLiteral("Le salarié à modifier n'existe plus dans la table."));
    if (!ligne.definir(QStringLiteral("num_salarie"), nouveauNumero) || !ligne.definir(QStringLiteral("cpt_z"), nouveauCompteur))
        return echec(ligne.derniereErreur());
    for (const auto& [colonne, valeur] : valeurs)
        if (!ligne.definir(colonne, valeur))
            return echec(ligne.derniereErreur());
    if (!ligne.mettreAJour())
        return echec(ligne.derniereErreur());

    const bool change = nouveauNumero != ancien.numero || ancien.cptZ.isNull() || nouveauCompteur != ancien.compteur();
    if (change) {
        // A line that carries the former ten digits with another key follows
        // the employee too, unless that exact number and counter belong to
        // another employee of the register.
        for (const TableLignes& t : tablesLignes) {
            const QString table = QString::fromLatin1(t.table);
            const QString num = QString::fromLatin1(t.numero);
            const QString cpt = QString::fromLatin1(t.compteur);
            const QString sql = QStringLiteral(
                                    "update %1 set %2 = ?, %3 = ? where substr(%2, 1, 10) = ? and %3 is ? "
                                    "and not exists (select 1 from salarie s where rtrim(s.num_salarie) = rtrim(%1.%2) "
                                    "and s.cpt_z is %1.%3 and s.rowid <> ?)")
                                    .arg(table, num, cpt);
            if (!cn.executer(sql, {nouveauNumero, nouveauCompteur, ancien.dixChiffres(), ancien.cptZ, ancien.rowid}))
                return echec(phraseSur(QStringLiteral("Table %1").arg(table), cn.derniereErreur()));
        }
        r.cascade = true;
    }
    if (!cn.validerTransaction())
        return echec(cn.derniereErreur());
    r.reussi = true;
    return r;
}

LignesDuSalarie lignesNommant(Connexion& cn, const QString& numero, const QVariant& cptZ)
{
    const QPair<TableLignes, LignesDuSalarie> ordre[] = {
        {tablesLignes[0], LignesDuSalarie::Das},
        {tablesLignes[2], LignesDuSalarie::Dac},
        {tablesLignes[1], LignesDuSalarie::Ci},
    };
    for (const auto& [t, genre] : ordre) {
        const QString sql = QStringLiteral("select count(*) from %1 where rtrim(%2) = ? and %3 is ?")
                                .arg(QString::fromLatin1(t.table), QString::fromLatin1(t.numero),
                                     QString::fromLatin1(t.compteur));
        bool ok = false;
        const QVariant n = cn.valeur(sql, {numero.trimmed(), cptZ}, &ok);
        if (!ok)
            return LignesDuSalarie::Inconnues;
        if (n.toLongLong() > 0)
            return genre;
    }
    return LignesDuSalarie::Aucune;
}

QString messageSuppressionRefusee(LignesDuSalarie lignes, const QString& raison)
{
    QString genre;
    switch (lignes) {
    case LignesDuSalarie::Aucune: return QString();
    case LignesDuSalarie::Das: genre = QStringLiteral("DAS"); break;
    case LignesDuSalarie::Dac: genre = QStringLiteral("DAC"); break;
    case LignesDuSalarie::Ci: genre = QStringLiteral("CI"); break;
    case LignesDuSalarie::Inconnues:
        return QStringLiteral("Impossible de vérifier les lignes de déclaration de ce salarié, suppression annulée.")
            + (raison.isEmpty() ? QString() : QStringLiteral("\r\n") + enPhrase(raison));
    }
    return QStringLiteral("Il Existe Une ou Plusieurs Lignes %1 pour ce Salarié, Supprimez Les d'abord").arg(genre);
}

RequeteSalaries requeteToutesSalaries() { return {QStringLiteral("select * from salarie"), {}}; }

RequeteSalaries requeteRechercheSalaries(const QString& critere, bool surNom)
{
    // A comparison of the leading characters rather than LIKE: what the user
    // typed is taken as it reads, wildcards included. Names are stored in
    // capitals, so a criterion typed in small letters, accented ones
    // included, finds them.
    const QString c = critere.trimmed().toUpper();
    const QString colonne = surNom ? QStringLiteral("nom") : QStringLiteral("num_salarie");
    const QString debut = QStringLiteral("upper(substr(%1, 1, length(?))) = ?").arg(colonne);
    // The same rows, first bounded by a range of the column compared without
    // regard to case, which an index of the column answers.
    const std::optional<QString> fin = finPrefixeSansCasse(c);
    if (!fin)
        return {QStringLiteral("select * from salarie where ") + debut, {c, c}};
    return {QStringLiteral("select * from salarie where %1 collate nocase >= ? and %1 collate nocase < ? and %2")
                .arg(colonne, debut),
            {c, *fin, c, c}};
}

QString refusLectureSalaries(bool recherche, const QString& raison)
{
    return (recherche ? QStringLiteral("La recherche n'a pas pu être faite : la liste montre encore les salariés "
                                       "affichés avant.\r\n")
                      : QStringLiteral("La liste n'a pas pu être relue : elle montre encore les salariés affichés "
                                       "avant.\r\n"))
        + enPhrase(raison);
}

RequeteSalaries requeteSalariesTriee(const RequeteSalaries& requete, const QString& champ, const QStringList& champsGrille)
{
    QString nom = colonneAutorisee(champ, champsGrille);
    if (nom.isEmpty())
        nom = QStringLiteral("num_salarie");
    nom.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return {requete.sql + QStringLiteral(" order by \"") + nom + QLatin1Char('"'), requete.valeurs};
}

QString adresseAStocker(const QString& saisie)
{
    return texteSurUneLigne(saisie).toUpper().trimmed().left(50);
}
