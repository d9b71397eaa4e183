/*
 * Describes the CI declaration to the shared declaration code: its header and line tables, the
 * single pair of key columns that links them, the employee and counter columns, and the summed
 * amount. cleCi builds a header key from a reference alone.
 */
#include "ci/DeclarationCi.h"

const DescriptionDeclaration& declarationCi()
{
    // Built on the first call and kept for the whole run; callers hold a reference to it.
    static const DescriptionDeclaration d = [] {
        DescriptionDeclaration d;
        d.tableEntetes = QStringLiteral("Entete_CI");
        d.tableLignes = QStringLiteral("Detail_CI");
        // The header's N_Identifiant is paired with N_Identif on each line.
        d.cles = {{QStringLiteral("N_Identifiant"), QStringLiteral("N_Identif")}};
        d.colonneEmployeur = QStringLiteral("N_employeur");
        d.colonneSalarie = QStringLiteral("N_SecSoc");
        d.colonneCompteur = QStringLiteral("Cpt_z");
        d.colonneMontant = QStringLiteral("Mt_Indemnise");
        d.sommeCalculee = QStringLiteral("sum_calc");
        d.nombreCalcule = QStringLiteral("total_calc");
        d.colonnesLignes = {QStringLiteral("N_Identif"),     QStringLiteral("N_SecSoc"),    QStringLiteral("Cpt_z"),
                            QStringLiteral("Date_embauche"), QStringLiteral("date_arret"),  QStringLiteral("Date_reprise"),
                            QStringLiteral("Nb_Heure"),      QStringLiteral("Salaire_Horaire"), QStringLiteral("Mt_Indemnise")};
        return d;
    }();
    return d;
}

CleEntete cleCi(const QString& reference, qint64 ligne)
{
    CleEntete cle;
    cle.valeurs = {reference};
    cle.ligne = ligne;
    return cle;
}
