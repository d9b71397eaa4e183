/*
 * Describes the DAC to the shared declaration code as a static built on first use: its header and
 * line tables, its key columns, the columns whose sums and counts the header totals hold, and the
 * columns a line carries. cleDac builds a header key whose values follow the order of d.cles.
 */
#include "dac/DeclarationDac.h"

const DescriptionDeclaration& declarationDac()
{
    static const DescriptionDeclaration d = [] {
        DescriptionDeclaration d;
        d.tableEntetes = QStringLiteral("Entete_Dac");
        d.tableLignes = QStringLiteral("Ligne_Dac");
        // The key's three columns in the order cleDac gives their values; only NumEmployeur and
        // Periode carry the true flag.
        d.cles = {{QStringLiteral("NumEmployeur"), QStringLiteral("NumEmployeur"), true},
                  {QStringLiteral("Periode"), QStringLiteral("Periode"), true},
                  {QStringLiteral("Type_dac"), QStringLiteral("Type_dac")}};
        d.colonneEmployeur = QStringLiteral("NumEmployeur");
        d.colonneSalarie = QStringLiteral("NumSalarie");
        d.colonneCompteur = QStringLiteral("cpt_z");
        d.colonneMontant = QStringLiteral("Assiette");
        d.sommeCalculee = QStringLiteral("assiette_calc");
        d.nombreCalcule = QStringLiteral("Effectif_calc");
        d.compteConditionnel = QStringLiteral("effectif_reel");
        d.colonneCondition = QStringLiteral("type_es");
        // Only lines whose type_es holds "E" count in effectif_reel.
        d.valeurCondition = QStringLiteral("E");
        d.colonnesLignes = {QStringLiteral("NumSalarie"),   QStringLiteral("cpt_z"),    QStringLiteral("Assiette"),
                            QStringLiteral("NBJT"),         QStringLiteral("type_NBJT"), QStringLiteral("date_es"),
                            QStringLiteral("type_es"),      QStringLiteral("NumEmployeur"), QStringLiteral("Periode"),
                            QStringLiteral("Type_dac")};
        return d;
    }();
    return d;
}

CleEntete cleDac(const QString& numEmployeur, const QString& periode, int typeDac, qint64 ligne)
{
    CleEntete cle;
    // Employer, period, declaration number: the same order as d.cles, so the first two values line
    // up with the flagged columns.
    cle.valeurs = {numEmployeur, periode, typeDac};
    cle.ligne = ligne;
    return cle;
}
