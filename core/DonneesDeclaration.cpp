#include "core/DonneesDeclaration.h"

#include <QDate>
#include <QSqlError>

#include "platform/JeuEnregistrements.h"
#include "platform/LectureTexte.h"
#include "platform/Monnaie.h"
#include "platform/ParametresRegionaux.h"
#include "platform/RequetePreparee.h"

QString LigneDeclaration::texte(const QString& colonne) const
{
    const QVariant v = valeur(colonne);
    return v.isNull() ? QString() : v.toString();
}

QString LigneDeclaration::nombre(const QString& colonne) const
{
    const QVariant v = valeur(colonne);
    return v.isNull() ? QString() : ParametresRegionaux::texteNombre(v.toDouble());
}

QString LigneDeclaration::montant(const QString& colonne) const
{
    const std::optional<Monnaie> m = Monnaie::depuisVariant(valeur(colonne));
    return m ? ParametresRegionaux::texteNombre(*m) : rogner(texte(colonne));
}

QString LigneDeclaration::date(const QString& colonne) const
{
    const QVariant v = valeur(colonne);
    if (v.isNull())
        return QString();
    const QDate d = dateStockee(v);
    return d.isValid() ? texteDate(d) : rogner(v.toString());
}

Monnaie sommeMontants(const QList<LigneDeclaration>& lignes, const QString& colonne)
{
    Monnaie somme;
    for (const LigneDeclaration& l : lignes)
        somme += Monnaie::depuisVariant(l.valeur(colonne)).value_or(Monnaie());
    return somme;
}

QVariantList lireDeclaration(Connexion& cn, const DescriptionDeclaration& d, const CleEntete& cle,
                             const QStringList& colonnesEntete, const QStringList& colonnesLigne,
                             const QStringList& colonnesSalarie, LectureDeclaration* lecture)
{
    LectureDeclaration& r = *lecture;
    r = LectureDeclaration();
    auto echec = [&r](const RequetePreparee& q) {
        r.erreur = q.erreur();
        return QVariantList();
    };

    const RequeteLignes requeteDeLEntete = requeteEntete(d, cle, colonnesEntete);
    RequetePreparee entete(cn, requeteDeLEntete.sql);
    if (!entete.executer(requeteDeLEntete.valeurs))
        return echec(entete);
    if (!entete.suivante()) {
        r.lue = true;
        return {};
    }
    QVariantList valeursEntete;
    for (qsizetype i = 0; i < colonnesEntete.size(); ++i)
        valeursEntete << entete.valeur(int(i));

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
    requete.sql = QStringLiteral("select s.rowid is not null, %1 from (%2) l left join salarie s "
                                 "on s.num_salarie = l.%3 and s.cpt_z = l.%4 order by l.rang_ligne_")
                      .arg(colonnes.join(QStringLiteral(", ")), requete.sql, d.colonneSalarie, d.colonneCompteur);
    RequetePreparee lignes(cn, requete.sql);
    if (!lignes.executer(requete.valeurs))
        return echec(lignes);
    const qsizetype nLigne = colonnesLigne.size();
    while (lignes.suivante()) {
        LigneDeclaration l;
        l.valeurs.reserve(nLigne + colonnesSalarie.size());
        l.salariePresent = lignes.valeur(0).toBool();
        for (qsizetype i = 0; i < nLigne; ++i)
            l.valeurs.insert(colonnesLigne[i], lignes.valeur(int(1 + i)));
        for (qsizetype i = 0; i < colonnesSalarie.size(); ++i)
            l.valeurs.insert(colonnesSalarie[i], lignes.valeur(int(1 + nLigne + i)));
        r.lignes << l;
    }
    if (lignes.requete().lastError().isValid())
        return echec(lignes);
    r.enteteTrouvee = true;
    r.lue = true;
    return valeursEntete;
}
