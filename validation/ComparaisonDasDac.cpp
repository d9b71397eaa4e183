/*
 * Turns the texts of the sixteen DAC boxes into amounts, adds them up and compares that total with
 * the DAS line total. saisirMontantDac rewrites one box when it is left, SommeDac produces the
 * text of LabSommeDAC, and comparerDasDacs first refuses any quarter typed both as a quarter and
 * as months before it judges the gap. Each result comes back as texts and message boxes for the
 * caller to show, so no widget is touched here.
 */
#include "validation/ComparaisonDasDac.h"

#include "platform/ParametresRegionaux.h"
#include "validation/OutilsVerification.h"

// Taken four at a time: in each group, indexes 4q to 4q+2 are the months and 4q+3 is the quarter,
// with q=0 for T3. The trimestres names in comparerDasDacs and the grid rows of FrmDasValide
// follow this same order.
const QStringList BoitesDac = {
    QStringLiteral("Txt07"), QStringLiteral("Txt08"), QStringLiteral("Txt09"), QStringLiteral("TxtT3"),
    QStringLiteral("Txt10"), QStringLiteral("Txt11"), QStringLiteral("Txt12"), QStringLiteral("TxtT4"),
    QStringLiteral("Txt01"), QStringLiteral("Txt02"), QStringLiteral("Txt03"), QStringLiteral("TxtT1"),
    QStringLiteral("Txt04"), QStringLiteral("Txt05"), QStringLiteral("Txt06"), QStringLiteral("TxtT2"),
};

SaisieMontantDac saisirMontantDac(const QString& texte)
{
    const QString reecrit = ParametresRegionaux::texteNombre(montantEnTete(texte));
    // Only an amount strictly below the default Monnaie is refused, so "-5" empties the box while
    // "0" is kept and rewritten.
    if (montantEnTete(reecrit) < Monnaie())
        return {QString(), true};
    return {reecrit, false};
}

QString SommeDac(const QStringList& textes)
{
    // Only the leading amount of each text is added, and the sum stays a Monnaie until it is
    // turned back into text once at the end.
    Monnaie somme;
    for (const QString& t : textes)
        somme += montantEnTete(t);
    return ParametresRegionaux::texteNombre(somme);
}

bool TrimestreCoherent(const QString& mois1, const QString& mois2, const QString& mois3, const QString& trimestre)
{
    const Monnaie zero;
    // A quarter at zero is always coherent, whatever its months hold. T3 = 0 with July = 100
    // passes, while T3 = 300 with July = 100 fails.
    if (montantEnTete(trimestre) == zero)
        return true;
    return montantEnTete(mois1) == zero && montantEnTete(mois2) == zero && montantEnTete(mois3) == zero;
}

ComparaisonDasDac comparerDasDacs(const QString& totalDas, const QString& totalDacs, const QStringList& boites)
{
    ComparaisonDasDac r;
    const QString titre = QStringLiteral("DAS");
    // A list with fewer than sixteen texts reads its missing boxes as empty text instead of going
    // out of range.
    auto boite = [&](int i) { return i < boites.size() ? boites[i] : QString(); };
    const char* const trimestres[] = {"  T3", "  T4", "  T1", "  T2"};
    QString liste;
    // The names of failing quarters are appended in campaign order, so with T3 and T1 both failing
    // the list ends "  T3  T1".
    for (int q = 0; q < 4; ++q)
        if (!TrimestreCoherent(boite(4 * q), boite(4 * q + 1), boite(4 * q + 2), boite(4 * q + 3)))
            liste = rogner(liste) + QLatin1String(trimestres[q]);
    // Any incoherent quarter stops the comparison at this point: only the error box comes back and
    // labDAS3 stays empty.
    if (!rogner(liste).isEmpty()) {
        r.boites.append({QStringLiteral("Vous Avez Saisi Pour Le(s) Trimestre(s) ") + liste + QLatin1Char('\r')
                             + QStringLiteral("La Période Trimestrielle + Mensuelle(s) !!!") + QLatin1Char('\r')
                             + QStringLiteral("Veuillez Corriger l'Erreur S.V.P !!!"),
                         titre, IconeExclamation});
        return r;
    }
    const Monnaie das = montantEnTete(totalDas);
    const Monnaie dacs = montantEnTete(totalDacs);
    // A positive ecart means the DAS is higher. With DAS 1000 and DACs 1200, ecart is -200, the
    // last branch runs and shows 200 through -ecart.
    const Monnaie ecart = das - dacs;
    if (ecart > Monnaie()) {
        r.boites.append({QStringLiteral("Montant DAS Annuelle Supérieur du Total DACs"), titre, IconeExclamation});
        r.labDAS3 = QStringLiteral("Montant DAS Annuelle Supérieur au Total DACs") + QLatin1Char('\r') + QStringLiteral("De :  ")
            + ParametresRegionaux::texteNombre(ecart);
    } else if (ecart == Monnaie()) {
        // Only equality gets the information icon; a gap in either direction gets an exclamation.
        r.boites.append({QStringLiteral("Montant DAS Annuelle Egal au Total DACs"), titre, IconeInformation});
        r.labDAS3 = QStringLiteral("Montant DAS Annuelle Egal au Total DACs");
    } else {
        r.boites.append({QStringLiteral("Montant DAS Annuelle Inférieur au Total DACs"), titre, IconeExclamation});
        r.labDAS3 = QStringLiteral("Montant DAS Annuelle Inférieur au Total DACs") + QLatin1Char('\r') + QStringLiteral("De :  ")
            + ParametresRegionaux::texteNombre(-ecart);
    }
    return r;
}
