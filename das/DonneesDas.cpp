#include "das/DonneesDas.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

#include "das/DeclarationDas.h"
#include "platform/Connexion.h"
#include "platform/JeuEnregistrements.h"
#include "platform/LectureTexte.h"
#include "platform/ParametresRegionaux.h"

QString LigneDas::texte(const QString& colonne) const
{
    const QVariant v = valeur(colonne);
    return v.isNull() ? QString() : v.toString();
}

QString LigneDas::nombre(const QString& colonne) const
{
    const QVariant v = valeur(colonne);
    return v.isNull() ? QString() : ParametresRegionaux::texteNombre(v.toDouble());
}

QString LigneDas::date(const QString& colonne) const
{
    const QVariant v = valeur(colonne);
    if (v.isNull())
        return QString();
    const QDate d = dateStockee(v);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : rogner(v.toString());
}

Monnaie DonneesDas::sommeLignes() const
{
    Monnaie somme;
    for (const LigneDas& l : lignes)
        if (!l.estNul(QStringLiteral("sal_annuel")))
            somme += Monnaie::depuisDouble(l.valeur(QStringLiteral("sal_annuel")).toDouble());
    return somme;
}

bool DonneesDas::totauxConcordent() const
{
    if (entete.sumAnnuel.isNull() || entete.totalSalarie.isNull())
        return false;
    return ::totauxConcordent(entete.sumAnnuel.toDouble(), entete.totalSalarie.toLongLong(),
                              sommeLignes().versDouble(), nombreLignes());
}

qint64 DonneesDas::nombreSorties() const
{
    qint64 n = 0;
    for (const LigneDas& l : lignes)
        if (l.texte(QStringLiteral("type_date_es")) == QLatin1String("S"))
            ++n;
    return n;
}

QString DonneesDas::condition() const
{
    return entete.type.toLongLong() > 1 ? QStringLiteral("(Complémentaire)") : QString();
}

const QStringList& colonnesLigneDas()
{
    static const QStringList c = {
        QStringLiteral("num_salarie"), QStringLiteral("cpt_z"),   QStringLiteral("sal_annuel"),
        QStringLiteral("nbj_travail"), QStringLiteral("type_dure"), QStringLiteral("date_es"),
        QStringLiteral("type_date_es"),
    };
    return c;
}

const QStringList& colonnesSalarieDas()
{
    static const QStringList c = {
        QStringLiteral("nom"),          QStringLiteral("prenom"),     QStringLiteral("sf"),
        QStringLiteral("sexe"),         QStringLiteral("date_naiss"), QStringLiteral("lieu_naiss"),
        QStringLiteral("adresse"),      QStringLiteral("profes"),     QStringLiteral("ville"),
        QStringLiteral("c_postal"),     QStringLiteral("presume"),    QStringLiteral("etranger"),
        QStringLiteral("num_cpt_ccp"),  QStringLiteral("num_cpt_banc"), QStringLiteral("banque"),
        QStringLiteral("agence_banque"), QStringLiteral("Telephone"), QStringLiteral("Email"),
        QStringLiteral("CinNumber"),    QStringLiteral("IdNat"),      QStringLiteral("NumActeNaiss"),
        QStringLiteral("NIN"),          QStringLiteral("PrenomPere"), QStringLiteral("NomMere"),
        QStringLiteral("PrenomMere"),
    };
    return c;
}

DonneesDas lireDonneesDas(Connexion& cn, const CleEntete& cle)
{
    DonneesDas das;
    const DescriptionDeclaration& d = declarationDas();
    auto echec = [&das](const QSqlQuery& q) {
        das.erreur = q.lastError().text();
        return das;
    };

    QSqlQuery entete(cn.db());
    if (!entete.prepare(QStringLiteral("select num_emp, annee, Type, sum_annuel, total_salarie from entete_das "
                                       "where num_emp = ? and annee = ? and Type = ? limit 1")))
        return echec(entete);
    for (const QVariant& v : cle.valeurs)
        entete.addBindValue(v);
    if (!entete.exec())
        return echec(entete);
    if (!entete.next()) {
        das.lue = true;
        return das;
    }
    das.enteteTrouvee = true;
    das.entete = {entete.value(0), entete.value(1), entete.value(2), entete.value(3), entete.value(4)};

    // Every line of the header, also one whose employee is missing from the
    // register: the callers refuse it rather than leave it out.
    QStringList colonnes;
    for (const QString& c : colonnesLigneDas())
        colonnes << QStringLiteral("l.") + c;
    for (const QString& c : colonnesSalarieDas())
        colonnes << QStringLiteral("s.") + c;
    QStringList lien;
    for (const ColonneCle& c : d.cles)
        lien << QStringLiteral("l.%1 = ?").arg(c.ligne);
    QSqlQuery lignes(cn.db());
    lignes.setForwardOnly(true);
    if (!lignes.prepare(QStringLiteral("select s.rowid is not null, %1 from ligne_das l left join salarie s "
                                       "on s.num_salarie = l.num_salarie and s.cpt_z = l.cpt_z "
                                       "where %2 order by l.rowid")
                            .arg(colonnes.join(QStringLiteral(", ")), lien.join(QStringLiteral(" and ")))))
        return echec(lignes);
    for (const QVariant& v : cle.valeurs)
        lignes.addBindValue(v);
    if (!lignes.exec())
        return echec(lignes);
    const qsizetype nLigne = colonnesLigneDas().size();
    while (lignes.next()) {
        LigneDas l;
        l.salariePresent = lignes.value(0).toBool();
        for (qsizetype i = 0; i < nLigne; ++i)
            l.valeurs.insert(colonnesLigneDas()[i], lignes.value(int(1 + i)));
        for (qsizetype i = 0; i < colonnesSalarieDas().size(); ++i)
            l.valeurs.insert(colonnesSalarieDas()[i], lignes.value(int(1 + nLigne + i)));
        das.lignes << l;
    }
    if (lignes.lastError().isValid())
        return echec(lignes);
    das.lue = true;
    return das;
}
