#include "dac/DonneesDac.h"

#include "dac/DeclarationDac.h"

Monnaie DonneesDac::sommeLignes() const { return sommeMontants(lignes, QStringLiteral("Assiette")); }

bool DonneesDac::totauxConcordent() const
{
    const std::optional<Monnaie> declare = Monnaie::depuisVariant(entete.assiette);
    if (!declare || entete.effectifTotal.isNull())
        return false;
    return ::totauxConcordent(*declare, entete.effectifTotal.toLongLong(), sommeLignes(), nombreLignes());
}

const QStringList& colonnesLigneDac()
{
    static const QStringList c = {
        QStringLiteral("NumSalarie"), QStringLiteral("cpt_z"),   QStringLiteral("Assiette"), QStringLiteral("NbJt"),
        QStringLiteral("type_Nbjt"),  QStringLiteral("date_es"), QStringLiteral("type_es"),
    };
    return c;
}

const QStringList& colonnesSalarieDac()
{
    static const QStringList c = {
        QStringLiteral("nom"),        QStringLiteral("prenom"),       QStringLiteral("date_naiss"),
        QStringLiteral("presume"),    QStringLiteral("NumActeNaiss"), QStringLiteral("CommuneNaiss"),
        QStringLiteral("PrenomPere"), QStringLiteral("NomMere"),      QStringLiteral("PrenomMere"),
        QStringLiteral("etranger"),   QStringLiteral("NIN"),          QStringLiteral("num_cpt_ccp"),
        QStringLiteral("num_cpt_banc"), QStringLiteral("profes"),     QStringLiteral("Telephone"),
        QStringLiteral("Email"),      QStringLiteral("CinNumber"),    QStringLiteral("IdNat"),
        QStringLiteral("adresse"),
    };
    return c;
}

DonneesDac lireDonneesDac(Connexion& cn, const CleEntete& cle)
{
    DonneesDac dac;
    const QVariantList e = lireDeclaration(
        cn, declarationDac(), cle,
        {QStringLiteral("NumEmployeur"), QStringLiteral("Periode"), QStringLiteral("Type_dac"), QStringLiteral("Assiette"),
         QStringLiteral("Effectif_Total"), QStringLiteral("effectif_reel")},
        colonnesLigneDac(), colonnesSalarieDac(), &dac);
    if (dac.enteteTrouvee)
        dac.entete = {e.value(0), e.value(1), e.value(2), e.value(3), e.value(4), e.value(5)};
    return dac;
}
