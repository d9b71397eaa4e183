/*
 * Reads a declaration's header and lines straight from the database and gives ways to format and
 * sum the stored values. ValeursLigne holds a line's values by position, with a map from column
 * name to position that one read's lines share and that is copied only when a line adds a column.
 * parcourirDeclaration runs one query for the header and one for the lines left-joined to the
 * employee register, and hands each row to a callback. lireDeclaration uses it to collect every
 * line into the LectureDeclaration.
 */
#include "core/DonneesDeclaration.h"

#include <QDate>
#include <QSqlError>

#include "platform/JeuEnregistrements.h"
#include "platform/LectureTexte.h"
#include "platform/Monnaie.h"
#include "platform/ParametresRegionaux.h"
#include "platform/RequetePreparee.h"

// If a name is given twice, its later value replaces the earlier one and takes no new position:
// {{"a",1},{"b",2},{"a",3}} gives a→0, b→1 and values [3,2].
ValeursLigne::ValeursLigne(std::initializer_list<std::pair<QString, QVariant>> valeurs)
{
    auto colonnes = std::make_shared<Colonnes>();
    for (const auto& [colonne, valeur] : valeurs) {
        const auto it = colonnes->constFind(colonne);
        if (it != colonnes->cend()) {
            valeurs_[*it] = valeur;
            continue;
        }
        // The new column's position is the list size before the append, so the position and the
        // value's index always agree.
        colonnes->insert(colonne, valeurs_.size());
        valeurs_.append(valeur);
    }
    colonnes_ = std::move(colonnes);
}

void ValeursLigne::insert(const QString& colonne, const QVariant& valeur)
{
    const qsizetype i = place(colonne);
    if (i >= 0) {
        valeurs_[i] = valeur;
        return;
    }
    // The other lines that share the list keep it as it is.
    auto colonnes = colonnes_ ? std::make_shared<Colonnes>(*colonnes_) : std::make_shared<Colonnes>();
    // The new column's position is the current count of values, which the append on the next line
    // then fills.
    colonnes->insert(colonne, valeurs_.size());
    colonnes_ = std::move(colonnes);
    valeurs_.append(valeur);
}

namespace {
// A static empty QVariant is returned, so the reference stays valid after return. It is Null, so a
// missing column formats as "".
const QVariant& ouNul(const QVariant* v)
{
    static const QVariant nul;
    return v ? *v : nul;
}
} // namespace

QString LigneDeclaration::texte(const QString& colonne) const { return texteDe(ouNul(valeurs.trouver(colonne))); }

QString LigneDeclaration::nombre(const QString& colonne) const { return nombreDe(ouNul(valeurs.trouver(colonne))); }

QString LigneDeclaration::montant(const QString& colonne) const { return montantDe(ouNul(valeurs.trouver(colonne))); }

QString LigneDeclaration::date(const QString& colonne) const { return dateDe(ouNul(valeurs.trouver(colonne))); }

QString LigneDeclaration::nombreDe(const QVariant& v)
{
    return v.isNull() ? QString() : ParametresRegionaux::texteNombre(v.toDouble());
}

QString LigneDeclaration::montantDe(const QVariant& v)
{
    const std::optional<Monnaie> m = Monnaie::depuisVariant(v);
    return m ? ParametresRegionaux::texteNombre(*m) : rogner(texteDe(v));
}

// A Null value returns "" here, before dateStockee is ever tried.
QString LigneDeclaration::dateDe(const QVariant& v)
{
    if (v.isNull())
        return QString();
    const QDate d = dateStockee(v);
    return d.isValid() ? texteDate(d) : rogner(v.toString());
}

Monnaie montantLigne(const LigneDeclaration& ligne, const QString& colonne)
{
    return Monnaie::depuisVariant(ouNul(ligne.valeurs.trouver(colonne))).value_or(Monnaie());
}

Monnaie sommeMontants(const QList<LigneDeclaration>& lignes, const QString& colonne)
{
    // The sum starts from a default Monnaie, so an empty list gives that value.
    Monnaie somme;
    for (const LigneDeclaration& l : lignes)
        somme += montantLigne(l, colonne);
    return somme;
}

void parcourirDeclaration(Connexion& cn, const DescriptionDeclaration& d, const CleEntete& cle,
                          const QStringList& colonnesEntete, const QStringList& colonnesLigne,
                          const QStringList& colonnesSalarie, LectureDeclaration* lecture,
                          const std::function<void(const QVariantList&)>& parEntete,
                          const std::function<void(LigneDeclaration&)>& parLigne)
{
    LectureDeclaration& r = *lecture;
    // *lecture is reset first, so no flag, error or line from an earlier read survives. lecture
    // must point to an object.
    r = LectureDeclaration();
    // On a failed query, erreur is set and lue stays false.
    auto echec = [&r](const RequetePreparee& q) { r.erreur = q.erreur(); };

    const RequeteLignes requeteDeLEntete = requeteEntete(d, cle, colonnesEntete);
    RequetePreparee entete(cn, requeteDeLEntete.sql);
    if (!entete.executer(requeteDeLEntete.valeurs))
        return echec(entete);
    // With no header row, lue is true, enteteTrouvee is false, and neither callback is called.
    if (!entete.suivante()) {
        r.lue = true;
        return;
    }
    QVariantList valeursEntete;
    for (qsizetype i = 0; i < colonnesEntete.size(); ++i)
        valeursEntete << entete.valeur(int(i));
    parEntete(valeursEntete);

    // The header's lines, selected by its key as the lines windows select
    // them, then joined to the register on both parts of the employee key.
    QStringList selection = {QStringLiteral("rowid as rang_ligne_")};
    selection << colonnesLigne;
    RequeteLignes requete = requeteLignes(d, cle, selection);
    QStringList colonnes;
    for (const QString& c : colonnesLigne)
        colonnes << QStringLiteral("l.") + c;
    for (const QString& c : colonnesSalarie)
        colonnes << QStringLiteral("s.") + c;
    // Result column 0 says whether the employee was found, and columns 1 onwards follow the shared
    // positions shifted by one. With two line columns and one employee column, row columns 1, 2
    // and 3 fill positions 0, 1 and 2. The left join keeps lines that have no employee.
    requete.sql = QStringLiteral("select s.rowid is not null, %1 from (%2) l left join salarie s "
                                 "on s.num_salarie = l.%3 and s.cpt_z = l.%4 order by l.rang_ligne_")
                      .arg(colonnes.join(QStringLiteral(", ")), requete.sql, d.colonneSalarie, d.colonneCompteur);
    RequetePreparee lignes(cn, requete.sql);
    if (!lignes.executer(requete.valeurs))
        return echec(lignes);
    // Every line shares one list of its columns: the line's, then the
    // employee's (a name given twice reads the later column).
    const QStringList toutes = colonnesLigne + colonnesSalarie;
    auto places = std::make_shared<ValeursLigne::Colonnes>();
    for (qsizetype i = 0; i < toutes.size(); ++i)
        places->insert(toutes[i], i);
    const std::shared_ptr<const ValeursLigne::Colonnes> partagees = places;
    const int n = int(toutes.size());
    // One line object takes each row's values in turn, so that the values of
    // a line that parLigne does not keep are released as the next row comes.
    LigneDeclaration l;
    while (lignes.suivante()) {
        // This happens on the first row, and again whenever parLigne has moved the line away,
        // since a moved-from shared_ptr is null. A fresh list of n Null values is then built, and
        // otherwise the values are replaced in place.
        if (l.valeurs.colonnes() != partagees.get())
            l.valeurs = ValeursLigne(partagees, QVariantList(n));
        l.salariePresent = lignes.valeur(0).toBool();
        for (int i = 0; i < n; ++i)
            l.valeurs.remplacerEnPlace(i, lignes.valeur(i + 1));
        parLigne(l);
    }
    // suivante returns false both at the end and on an error. Only lastError tells them apart, so
    // the read is marked found and read only when every row came back.
    if (lignes.requete().lastError().isValid())
        return echec(lignes);
    r.enteteTrouvee = true;
    r.lue = true;
}

QVariantList lireDeclaration(Connexion& cn, const DescriptionDeclaration& d, const CleEntete& cle,
                             const QStringList& colonnesEntete, const QStringList& colonnesLigne,
                             const QStringList& colonnesSalarie, LectureDeclaration* lecture)
{
    QVariantList valeursEntete;
    QList<LigneDeclaration> lues;
    parcourirDeclaration(
        cn, d, cle, colonnesEntete, colonnesLigne, colonnesSalarie, lecture,
        [&valeursEntete](const QVariantList& e) { valeursEntete = e; },
        [&lues](LigneDeclaration& l) { lues.append(std::move(l)); });
    // If the read failed or the header was not found, the lines gathered are dropped and
    // lecture->lignes stays empty.
    if (!lecture->lue || !lecture->enteteTrouvee)
        return {};
    lecture->lignes = std::move(lues);
    return valeursEntete;
}
