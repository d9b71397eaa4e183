/*
 * Builds the DAS line transfer window entirely from a description handed to FenetreTransfert: the
 * menu entry it greys, the DAS declaration, the campaign years taken from the main window's year
 * set, the names of the source and destination lists, and every message of the transfer. afficher
 * reuses or creates the single window and prepares its lists each time it is shown.
 */
#include "das/frmexpdas.h"

#include "das/DeclarationDas.h"

namespace {
QPointer<frmexpdas> fenetreOuverte_;

// Turns the chosen year's text into the period's value: "2023" gives 2023, and text that is not a
// number gives 0.
QVariant anneeChoisie(const QString& texte) { return texte.toInt(); }

DescriptionTransfert descriptionTransfertDas()
{
    DescriptionTransfert d;
    d.nom = QStringLiteral("frmexpdas");
    d.titre = QStringLiteral("Transfert Lignes DAS");
    d.entrees = {QStringLiteral("wTransfLgDas")};
    d.declaration = &declarationDas();
    d.numero = NumeroTransfert::Principale;
    d.periodes = &MDI_princ::rsAnnee;
    d.champPeriode = QStringLiteral("annee");
    d.valeurPeriode = anneeChoisie;
    // These names match the cmbannee and CmbAnneeDest aliases declared in the header.
    d.listeSource = QStringLiteral("cmbannee");
    d.listeDestination = QStringLiteral("CmbAnneeDest");
    d.cadreChoix = QStringLiteral("Veuillez introduire l'année et votre numéro employeur SVP ...");
    d.libellePeriode = QStringLiteral("Année :");
    d.legendeAfficher = QStringLiteral("Afficher détail DAS");
    d.cadreLignes = QStringLiteral("Lignes Das");
    d.aucuneDestination = QStringLiteral("Veuillez selectionner l'année de déstination SVP");
    d.memePeriode = QStringLiteral("Transfert impossible, l'année source doit être différente de la destination");
    d.enteteAbsente = QStringLiteral("Veuillez enregistrer l'entête DAS en premier, avant d'effectuer le transfert des "
                                     "écritures !");
    d.principaleAbsente = QStringLiteral("Erreur, Exportation données impossible, entête das de la campage  :  ");
    d.lignesExistantes = QStringLiteral(" Existence de Lignes DAS  pour cette campagne, transfert non effectué !");
    d.titreControle = QStringLiteral("Controle transfert");
    d.refusSalariesEnDouble = QStringLiteral("Transfert non effectué : la DAS principale n'admet qu'une ligne par salarié, "
                                             "et ces salariés ont des lignes dans plusieurs DAS de la campagne source :");
    return d;
}
} // namespace

frmexpdas::frmexpdas(QWidget* parent) : FenetreTransfert(descriptionTransfertDas(), parent) {}

frmexpdas* frmexpdas::ouverte() { return fenetreOuverte(fenetreOuverte_); }

frmexpdas* frmexpdas::afficher(MDI_princ* principale)
{
    // preparer runs again even on a reused window, so its lists follow the current data.
    frmexpdas* f = afficherFenetre(fenetreOuverte_, principale);
    f->preparer();
    return f;
}
