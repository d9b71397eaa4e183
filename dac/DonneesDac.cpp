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
    const LectureDeclaration lu = lireDeclaration(
        cn, declarationDac(), cle,
        {QStringLiteral("NumEmployeur"), QStringLiteral("Periode"), QStringLiteral("Type_dac"), QStringLiteral("Assiette"),
         QStringLiteral("Effectif_Total"), QStringLiteral("effectif_reel")},
        colonnesLigneDac(), colonnesSalarieDac());
    dac.lue = lu.lue;
    dac.enteteTrouvee = lu.enteteTrouvee;
    dac.erreur = lu.erreur;
    if (lu.enteteTrouvee)
        dac.entete = {lu.entete.value(0), lu.entete.value(1), lu.entete.value(2),
                      lu.entete.value(3), lu.entete.value(4), lu.entete.value(5)};
    dac.lignes = lu.lignes;
    return dac;
}
