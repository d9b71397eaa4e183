/*
 * Sets up the "Validation Déclaration Nominative" window on the shared check window: it passes the
 * captions and label names, fills six header rows and runs verifierFichierDac with today's date.
 * The print title comes from the first two header fields of the last result.
 */
#include "validation/FrmDacValide.h"

#include <QDate>

#include "validation/ImpressionConstats.h"
#include "validation/VerificationDac.h"

FrmDacValide::FrmDacValide(QWidget* parent)
    : FenetreVerification(
          {QStringLiteral("FrmDacValide"), QStringLiteral("Validation Déclaration Nominative"), QStringLiteral("wValideDac"),
           QStringLiteral("LabDAC"), QStringLiteral("LabDAC2"), QStringLiteral("Mt Total Assiette Lignes :"),
           QStringLiteral("Nb Total Employés:"),
           {QStringLiteral("1° Onglet :                                   L' impression des Erreurs de Rejet de Votre DAC"),
            QStringLiteral("2° Onglet :                                                   L' impression des "
                           "Modifications qui Seront Opérées sur les Erreurs Sans Incidence")},
           QStringLiteral("Erreurs Rejet DAC")},
          parent)
{
    // Each row gives the caption label's name, its text and the value label's name; results write
    // to the value names.
    const char* const lignesEntete[][3] = {
        {"LblEmpl", "N° Employeur :", "LabEmpl"},          {"LblAnn", "Période :", "LabAnn"},
        {"LblNumDAC", "Num. DAC :", "LabNumDAC"},          {"LblNbDAC", "Effectif total:", "LabNbDAC"},
        {"LblNbDACReel", "Effectif restant:", "LabNbDACReel"}, {"LblSalDAC", "Mt assiettes:", "LabSalDAC"},
    };
    // Rows 0 to 5 all use column 0 for captions and column 1 for values.
    int rang = 0;
    for (const auto& l : lignesEntete)
        ajouterEntete(rang++, 0, QString::fromUtf8(l[0]), QString::fromUtf8(l[1]), QString::fromUtf8(l[2]));
}

void FrmDacValide::CmdExtFichier_Click()
{
    // The date is read again at each click, and the lambda captures nothing from the window.
    verifier([](const QString& chemin) { return verifierFichierDac(chemin, QDate::currentDate()); });
}

// The title names the employer and, after " - ANNEE ", the period code of the
// file checked last.
QString FrmDacValide::titreImpression(bool rejets) const
{
    // value() gives empty strings when there has been no run or the header is short, so the title
    // is still built.
    const QStringList& entete = dernierResultat().champsEntete;
    return titreImpressionDac(rejets, entete.value(0), entete.value(1));
}
