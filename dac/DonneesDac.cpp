/*
 * Reads one DAC header and its lines through the shared declaration reader, and compares the
 * header's declared wage base and headcount with those computed from the lines. lireDonneesDac
 * keeps every line in dac.lignes. parcourirDonneesDac hands each line to a callback instead, and
 * fills the header through a callback that parcourirDeclaration runs. enteteDac picks the header's
 * values by position, so it depends on the order of colonnesEnteteDac.
 */
#include "dac/DonneesDac.h"

#include "dac/DeclarationDac.h"

namespace {
const QString ColonneAssiette = QStringLiteral("Assiette");
}

Monnaie DonneesDac::sommeLignes() const { return sommeMontants(lignes, ColonneAssiette); }

Monnaie DonneesDac::assietteLigne(const LigneDac& l) { return montantLigne(l, ColonneAssiette); }

bool DonneesDac::totauxConcordent() const { return totauxConcordent(sommeLignes(), nombreLignes()); }

bool DonneesDac::totauxConcordent(Monnaie somme, qint64 nombre) const
{
    // A declared base that depuisVariant cannot turn into an amount, or a Null headcount, makes
    // the totals disagree rather than be compared as zero.
    const std::optional<Monnaie> declare = Monnaie::depuisVariant(entete.assiette);
    if (!declare || entete.effectifTotal.isNull())
        return false;
    return ::totauxConcordent(*declare, entete.effectifTotal.toLongLong(), somme, nombre);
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

namespace {
const QStringList& colonnesEnteteDac()
{
    static const QStringList c = {QStringLiteral("NumEmployeur"),   QStringLiteral("Periode"),
                                  QStringLiteral("Type_dac"),       QStringLiteral("Assiette"),
                                  QStringLiteral("Effectif_Total"), QStringLiteral("effectif_reel")};
    return c;
}

EnteteDac enteteDac(const QVariantList& e)
{
    // By position, in the order of colonnesEnteteDac: e.value(3) is Assiette and e.value(5) is
    // effectif_reel. QList::value gives a Null QVariant past the list's end.
    return {e.value(0), e.value(1), e.value(2), e.value(3), e.value(4), e.value(5)};
}
} // namespace

DonneesDac lireDonneesDac(Connexion& cn, const CleEntete& cle)
{
    DonneesDac dac;
    const QVariantList e =
        lireDeclaration(cn, declarationDac(), cle, colonnesEnteteDac(), colonnesLigneDac(), colonnesSalarieDac(), &dac);
    // Without a header, entete keeps its defaults, all Null.
    if (dac.enteteTrouvee)
        dac.entete = enteteDac(e);
    return dac;
}

void parcourirDonneesDac(Connexion& cn, const CleEntete& cle, DonneesDac* dac,
                         const std::function<void(LigneDac&)>& parLigne)
{
    parcourirDeclaration(
        cn, declarationDac(), cle, colonnesEnteteDac(), colonnesLigneDac(), colonnesSalarieDac(), dac,
        [dac](const QVariantList& e) { dac->entete = enteteDac(e); }, parLigne);
    // When no header was found, the header is reset to all Null, so a value left in *dac before
    // the call cannot pass for this DAC's header.
    if (!dac->enteteTrouvee)
        dac->entete = EnteteDac();
}
