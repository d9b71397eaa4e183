/*
 * Builds the fixed description of the DAC line transfer (menu entries, period lists, captions and
 * refusal texts) and hands it to FenetreTransfert, which does the transfer itself. Beyond that
 * description, this file only keeps a guarded pointer to the one open window and the steps that
 * open it.
 */
#include "dac/frmexpdac.h"

#include "dac/DeclarationDac.h"

namespace {
// A QPointer turns null when the window is destroyed, so ouverte() and afficher() see a closed
// window as absent.
QPointer<frmexpdac> fenetreOuverte_;

// The destination value of a period is the combo's text itself, not a column read from it.
QVariant periodeChoisie(const QString& texte) { return texte; }

DescriptionTransfert descriptionTransfertDac()
{
    DescriptionTransfert d;
    d.nom = QStringLiteral("frmexpdac");
    d.titre = QStringLiteral("Transfert Lignes DAC");
    // wTransfLgDas is the entry that opens the DAS line transfer; listing it here greys it too
    // while this window is open.
    d.entrees = {QStringLiteral("wTransfLgDas"), QStringLiteral("wTransLgDac")};
    d.declaration = &declarationDac();
    d.numero = NumeroTransfert::Conserve;
    d.periodes = &MDI_princ::rsPeriode;
    d.champPeriode = QStringLiteral("Code");
    d.valeurPeriode = periodeChoisie;
    d.listeSource = QStringLiteral("CmbPeriode");
    d.listeDestination = QStringLiteral("CmbPeriodeDest");
    d.cadreChoix = QStringLiteral("Veuillez introduire la période et votre numéro employeur SVP ...");
    d.libellePeriode = QStringLiteral("Période :");
    d.legendeAfficher = QStringLiteral("Afficher détail DAC");
    d.cadreLignes = QStringLiteral("Lignes Dac");
    d.aucuneDestination = QStringLiteral("Veuillez selectionner la période de déstination SVP");
    d.memePeriode = QStringLiteral("Transfert impossible, période source doit être différente de la destination");
    d.enteteAbsente = QStringLiteral("Veuillez enregistrer l'entête DAC en premier, avant d'effectuer le transfert des "
                                     "écritures !");
    d.principaleAbsente = QStringLiteral("Erreur, Exportation données impossible, entête DAC  :  ");
    d.lignesExistantes = QStringLiteral(" Existence de Lignes DAC  pour cette periode, transfert non effectué !");
    d.titreControle = QStringLiteral("Controle transfert DAC");
    // %1 takes the declaration number that the destination period lacks.
    d.refusNumerosManquants = QStringLiteral("Transfert non effectué : la période de destination n'a pas d'entête DAC "
                                             "numéro %1 pour cet employeur. Veuillez l'enregistrer avant d'effectuer "
                                             "le transfert des écritures !");
    return d;
}
} // namespace

frmexpdac::frmexpdac(QWidget* parent) : FenetreTransfert(descriptionTransfertDac(), parent) {}

frmexpdac* frmexpdac::ouverte() { return fenetreOuverte(fenetreOuverte_); }

frmexpdac* frmexpdac::afficher(MDI_princ* principale)
{
    // preparer runs on each call, also when the window was already open and only brought to the
    // front.
    frmexpdac* f = afficherFenetre(fenetreOuverte_, principale);
    f->preparer();
    return f;
}
