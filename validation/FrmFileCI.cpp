/*
 * Sets up the CI check window on the shared verification window. The constructor gives the base
 * class its names, titles and tab texts, then lays out the header labels in two grid columns.
 * Choosing a file runs verifierFichierCi, with today's date, through the base class's verifier.
 * Printed titles name the employer from the first header field of the last result.
 */
#include "validation/FrmFileCI.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>

#include "validation/ImpressionConstats.h"

FrmFileCI::FrmFileCI(QWidget* parent)
    : FenetreVerification(
          {QStringLiteral("FrmFileCI"), QStringLiteral("Validation Fichier Liste Nominative \"Chômage Intempèries\""),
           QStringLiteral("wValidListNom"), QStringLiteral("LabDAS"), QStringLiteral("LabDAS2"),
           QStringLiteral("Mt Total Salaires Lignes :"), QStringLiteral("Nb Total Salariés :"),
           {QStringLiteral("1° Onglet :                                   L' impression des Erreurs de Rejet de Votre "
                           "Liste Nominative"),
            QStringLiteral("2° Onglet :                                                   L' impression des "
                           "Modifications qui Seront Opérées sur les Erreurs Sans Incidence")},
           QStringLiteral("Erreurs Rejet Liste Nominative")},
          parent)
{
    // Two columns: the declaration on the left, its amounts and account on
    // the right.
    const char* const entete[][4] = {
        {"LblEmpl", "N° Employeur :", "LabEmpl", "0"},
        {"LblRef", "Réference :", "LabRef", "0"},
        {"LblDateArret", "Date arrêt :", "LabDateArret", "0"},
        {"LblDateReprise", "Date reprise :", "LabDateReprise", "0"},
        {"LblNbSal", "Nb Salariés :", "", "0"},
        {"LblEffectif", "Effectif :", "LabEffectif", "0"},
        {"LblMtIndemnise", "Montant indemnisé :", "LabMtIndemnise", "2"},
        {"LblChg26", "Charge SS 26% - CNAS", "LabChg26", "2"},
        {"LblCh1221", "Charge 12.21% - CP:", "LabCh1221", "2"},
        {"LblChg0375", "Charge 0.375% - CI :", "LabChg0375", "2"},
        {"LblNCompte", "N° Compte :", "LabNCompte", "2"},
        {"LblBanque", "Banque :", "LanBanque", "2"},
    };
    // A row without value label is a heading: the declared number of
    // employees stands under its own.
    int rangs[3] = {0, 0, 0};
    // Each row holds a control name, a caption, a value-label name and a column digit. The column
    // digit indexes rangs, so each column fills downward from row 0 on its own.
    for (const auto& l : entete) {
        // The digit's single character gives the column: '0' gives 0 and '2' gives 2, so the
        // header uses grid columns 0 and 2.
        const int colonne = l[3][0] - '0';
        // An empty value-label name takes the heading branch. Only LblNbSal does, as the fifth '0'
        // row, so it lands at row 4 of column 0 and spans two grid columns.
        if (*l[2])
            ajouterEntete(rangs[colonne]++, colonne, QString::fromUtf8(l[0]), QString::fromUtf8(l[1]), QString::fromUtf8(l[2]));
        else
            grilleEntete()->addWidget(etiquette(QString::fromUtf8(l[0]), QString::fromUtf8(l[1])), rangs[colonne]++, colonne, 1, 2);
    }
    // The bank account shows its twenty digits whole.
    QLabel* compte = etiquetteNommee(QStringLiteral("LabNCompte"));
    // The width is twenty '0' digits in the label's own font, plus 4 pixels.
    compte->setMinimumWidth(compte->fontMetrics().horizontalAdvance(QString(20, QLatin1Char('0'))) + 4);
}

void FrmFileCI::CmdExtFichier_Click()
{
    // The date is taken at each click, so the age tests use the day of each run.
    verifier([](const QString& chemin) { return verifierFichierCi(chemin, QDate::currentDate()); });
}

QString FrmFileCI::titreImpression(bool rejets) const
{
    // champsEntete is empty when the run stopped before the header, and value(0) then gives an
    // empty employer instead of failing.
    return titreImpressionCi(rejets, dernierResultat().champsEntete.value(0));
}
