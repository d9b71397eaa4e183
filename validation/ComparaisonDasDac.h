#pragma once

#include <QString>
#include <QStringList>

#include "platform/Monnaie.h"
#include "validation/VerificationFichier.h"

// The confrontation of the DAS line total with the DAC amounts typed month by
// month or quarter by quarter. Amounts are read from the texts of the boxes
// and labels by their leading amount, "." or "," as decimal mark, so that the
// comparison is exact and the same under every regional setting.

// The sixteen DAC boxes in the order of the campaign: each quarter's three
// months, then the quarter.
extern const QStringList BoitesDac;   // "Txt07", "Txt08", "Txt09", "TxtT3", "Txt10", ... "TxtT2"

// A box that loses the focus: its text becomes its amount written back the
// regional way. A negative amount is refused: the box is emptied.
struct SaisieMontantDac {
    QString texte;
    bool refuse = false;
};
SaisieMontantDac saisirMontantDac(const QString& texte);

// The total of the boxes, written back the regional way (LabSommeDAC).
QString SommeDac(const QStringList& textes);

// False when the quarter's amount and one of its months' amounts are both
// typed (not zero).
bool TrimestreCoherent(const QString& mois1, const QString& mois2, const QString& mois3, const QString& trimestre);

// The press of "Vérifier DAS/DACs": the boxes it shows and the text of LabDAS3.
struct ComparaisonDasDac {
    QList<BoiteAffichee> boites;
    QString labDAS3;
};
// totalDas and totalDacs are what LabTotSalaires and LabSommeDAC show; boites
// the sixteen texts in the order of BoitesDac.
ComparaisonDasDac comparerDasDacs(const QString& totalDas, const QString& totalDacs, const QStringList& boites);
