/*
 * Describes the DAS as a generic declaration: its header and line tables, the three key columns,
 * the employer, employee, counter and amount columns, and the columns of a line. The description
 * is built once, by the lambda that initializes the function's static, and every caller shares it.
 * cleDas builds the key of one header from its three values.
 */
#include "das/DeclarationDas.h"

const DescriptionDeclaration& declarationDas()
{
    static const DescriptionDeclaration d = [] {
        DescriptionDeclaration d;
        d.tableEntetes = QStringLiteral("entete_das");
        d.tableLignes = QStringLiteral("ligne_das");
        // Three pairs, in the order num_emp, annee, Type; the last pair holds two different names,
        // Type and type_das.
        d.cles = {{QStringLiteral("num_emp"), QStringLiteral("num_emp")},
                  {QStringLiteral("annee"), QStringLiteral("annee")},
                  {QStringLiteral("Type"), QStringLiteral("type_das")}};
        d.colonneEmployeur = QStringLiteral("num_emp");
        d.colonneSalarie = QStringLiteral("num_salarie");
        d.colonneCompteur = QStringLiteral("cpt_z");
        d.colonneMontant = QStringLiteral("sal_annuel");
        d.sommeCalculee = QStringLiteral("sum_calc");
        d.nombreCalcule = QStringLiteral("total_calc");
        d.colonnesLignes = {QStringLiteral("num_salarie"), QStringLiteral("cpt_z"),   QStringLiteral("sal_annuel"),
                            QStringLiteral("nbj_travail"), QStringLiteral("type_dure"), QStringLiteral("date_es"),
                            QStringLiteral("type_date_es")};
        return d;
    }();
    return d;
}

CleEntete cleDas(const QString& numEmp, int annee, int typeDas, qint64 ligne)
{
    CleEntete cle;
    // The values follow the same order as the pairs of d.cles: employer number, year, then
    // declaration type.
    cle.valeurs = {numEmp, annee, typeDas};
    cle.ligne = ligne;
    return cle;
}
