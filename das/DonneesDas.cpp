/*
 * Reads one DAS and computes its totals from its lines. The declaration can be read whole into
 * lignes with lireDonneesDas, or streamed with parcourirDonneesDas, both through the generic
 * declaration reader with the column lists below. The header's five values come back as QVariants
 * by position, and a header that is not found leaves them all Null. The totals checks compare the
 * declared header values with sums taken on the lines, kept or streamed.
 */
#include "das/DonneesDas.h"

#include "das/DeclarationDas.h"

namespace {
const QString ColonneSalaire = QStringLiteral("sal_annuel");
}

Monnaie DonneesDas::sommeLignes() const { return sommeMontants(lignes, ColonneSalaire); }

Monnaie DonneesDas::salaireLigne(const LigneDas& l) { return montantLigne(l, ColonneSalaire); }

// Computes both totals from the kept lines, then hands them to the overload below.
bool DonneesDas::totauxConcordent() const { return totauxConcordent(sommeLignes(), nombreLignes()); }

bool DonneesDas::totauxConcordent(Monnaie somme, qint64 nombre) const
{
    // Checked before converting, since a Null value would convert to 0 and a header with nothing
    // declared would otherwise agree with a declaration with no lines.
    if (entete.sumAnnuel.isNull() || entete.totalSalarie.isNull())
        return false;
    // The leading :: reaches the free function; inside the class, the member of the same name
    // would hide it.
    return ::totauxConcordent(entete.sumAnnuel.toDouble(), entete.totalSalarie.toLongLong(), somme.versDouble(),
                              nombre);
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
    // Type 2 or more is complementary; type 1, 0 or a Null type, which converts to 0, gives the
    // empty text.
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

namespace {
const QStringList& colonnesEnteteDas()
{
    // The positions here are the indexes enteteDas reads: 0 num_emp through 4 total_salarie.
    static const QStringList c = {QStringLiteral("num_emp"), QStringLiteral("annee"), QStringLiteral("Type"),
                                  QStringLiteral("sum_annuel"), QStringLiteral("total_salarie")};
    return c;
}

// QList::value returns a default, Null QVariant for a missing index, so a short row leaves the
// later fields Null.
EnteteDas enteteDas(const QVariantList& e) { return {e.value(0), e.value(1), e.value(2), e.value(3), e.value(4)}; }
} // namespace

DonneesDas lireDonneesDas(Connexion& cn, const CleEntete& cle)
{
    DonneesDas das;
    const QVariantList e =
        lireDeclaration(cn, declarationDas(), cle, colonnesEnteteDas(), colonnesLigneDas(), colonnesSalarieDas(), &das);
    // Without a header, entete keeps its default, all Null, which every later totals check and
    // file header refuses.
    if (das.enteteTrouvee)
        das.entete = enteteDas(e);
    return das;
}

void parcourirDonneesDas(Connexion& cn, const CleEntete& cle, DonneesDas* das,
                         const std::function<void(LigneDas&)>& parLigne)
{
    parcourirDeclaration(
        cn, declarationDas(), cle, colonnesEnteteDas(), colonnesLigneDas(), colonnesSalarieDas(), das,
        [das](const QVariantList& e) { das->entete = enteteDas(e); }, parLigne);
    // Resets the header when none was found, so a DonneesDas passed in with an older header does
    // not keep it.
    if (!das->enteteTrouvee)
        das->entete = EnteteDas();
}
