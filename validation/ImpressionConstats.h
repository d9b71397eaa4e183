#pragma once

#include <QString>
#include <QStringList>

#include "validation/VerificationFichier.h"

class QWidget;

// The printing of one class of findings of a file check (rejections or
// tolerated errors), shared by the three check windows.

// The texts of one printed copy, one a printed line, in order. A text may hold
// a tab (to the next tab stop) and a carriage return (a new line at the left
// margin). titre is the title line's text after its leading tab: for the DAS,
// "LISTE DES ERREURS DE REJET DAS EMPLOYEUR N° " & employer & " - ANNEE " & year.
QStringList textesCopie(const ListesConstats& listes, const QString& titre);

// The title texts of the DAS window.
QString titreImpressionDas(bool rejets, const QString& employeur, const QString& annee);
// The title texts of the CI window: "LISTE DES ERREURS DE REJET CI EMPLOYEUR N° "
// & employer, or "LISTE DES ERREURS MODIFIEES CI EMPLOYEUR N° " & employer.
QString titreImpressionCi(bool rejets, const QString& employeur);
// The title texts of the DAC window: the period code stands after " - ANNEE ".
QString titreImpressionDac(bool rejets, const QString& employeur, const QString& periode);

enum class IssueImpression {
    RienAImprimer,   // the class holds no finding: nothing was shown
    Annulee,         // the user cancelled the print dialog
    Imprimee,
    Echec,           // the printer failed; the user was told
};

// Asks for the printer and the number of copies, then prints every copy in one
// print job. A printer that fails is reported in a box, never passed over.
IssueImpression imprimerConstats(QWidget* parent, const ListesConstats& listes, const QString& titre);
