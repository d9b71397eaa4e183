/*
 * Builds and runs the dialog that corrects one CI line, on top of the fields and checks of
 * DialogueLigneCi. The constructor lays out the inherited fields and wires the buttons. It
 * registers the two dates and the hours so that leaving them reaches champLaisse, then fills
 * everything from the lines window's current row. remplir records that row's key in ligne_, and
 * cmdok_Click later moves back to that key, so the write lands on the line the dialog was opened
 * on. Leaving a date or the hours ends in TxtMtHoraire_LostFocus, which recomputes the indemnity.
 */
#include "ci/frm_modif_lnCi.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ci/frmlnCi.h"
#include "core/Declarations.h"
#include "core/FenetreReference.h"
#include "platform/BoiteMessage.h"
#include "platform/ChampMasque.h"
#include "platform/JeuEnregistrements.h"
#include "platform/LectureTexte.h"
#include "platform/ParametresRegionaux.h"

frm_modif_lnCi::frm_modif_lnCi(frmlnCi& lignes, QWidget* parent)
    : DialogueLigneCi(lignes, OperationLigneCi::Modification, QStringLiteral("frm_modif_lnCi"),
                      QStringLiteral("Modifier Ligne CI"), QStringLiteral("Enregistrer"), parent)
{
    auto* champs = new QFormLayout;
    champs->addRow(QStringLiteral("Date Embauche :"), MskDateEmbauche);
    champs->addRow(QStringLiteral("Date Arrêt :"), MskDateArret);
    champs->addRow(QStringLiteral("Date Reprise :"), MskDateReprise);
    champs->addRow(QStringLiteral("Nombre heures arrêt :"), TxtNbHeure);
    champs->addRow(QStringLiteral("Montant horaire :"), TxtMtHoraire);
    champs->addRow(QStringLiteral("Montant Indemnise:"), LblMontantIndemnise);
    // Built on the dialog itself: the employee's three labels stack above the form of editable
    // fields.
    auto* colonne = new QVBoxLayout(this);
    for (QLabel* l : {Lab_nom, lab_prenom, Lab_date_naiss})
        colonne->addWidget(l);
    colonne->addLayout(champs);
    placerBoutonsEnBas(colonne, cmdok, cmdanul);

    connect(cmdok, &QPushButton::clicked, this, &frm_modif_lnCi::cmdok_Click);
    connect(cmdanul, &QPushButton::clicked, this, &frm_modif_lnCi::cmdanul_Click);
    // Only these three fields are handled by this dialog's champLaisse; any other field goes to
    // the base class.
    for (ChampMasque* champ : {MskDateArret, MskDateReprise, TxtNbHeure})
        suivre(champ);

    definirTailleTwips(this, 3800, 4090);
    CentrerForm(this);
    // Filled last, once every field exists and its handlers are connected.
    remplir();
}

void frm_modif_lnCi::remplir()
{
    const JeuEnregistrements& rs = *fenetreLignes().lignes();
    // The key is kept before anything is read. When there is no current row (a negative key),
    // every field stays blank and cmdok_Click later refuses to write.
    ligne_ = rs.cleLigne();
    if (ligne_ < 0)
        return;
    // A column without a value leaves its field as it is.
    const std::pair<ChampMasque*, const char*> dates[] = {
        {MskDateArret, "date_arret"}, {MskDateReprise, "Date_reprise"}, {MskDateEmbauche, "Date_embauche"}};
    for (const auto& [champ, colonne] : dates)
        if (!rs.estNul(QString::fromLatin1(colonne)))
            champ->definirTexte(rs.texte(QString::fromLatin1(colonne)));
    if (!rs.estNul(QStringLiteral("Nb_Heure")))
        TxtNbHeure->definirTexte(QString::number(rs.entier(QStringLiteral("Nb_Heure"))));
    // monnaie gives nothing for a null column, so the field then keeps its text.
    if (const auto salaire = rs.monnaie(QStringLiteral("Salaire_Horaire")))
        TxtMtHoraire->definirTexte(ParametresRegionaux::texteNombre(*salaire));
    if (const auto indemnite = rs.monnaie(QStringLiteral("Mt_Indemnise")))
        LblMontantIndemnise->setText(ParametresRegionaux::texteNombre(*indemnite));

    // The employee is identified by social security number and Cpt_z, and shown in the labels
    // only.
    montrerSalarie(rs.texte(QStringLiteral("N_SecSoc")), rs.entier(QStringLiteral("Cpt_z")));
}

void frm_modif_lnCi::champLaisse(QObject* champ)
{
    if (champ == MskDateArret || champ == MskDateReprise)
        dates_LostFocus();
    else if (champ == TxtNbHeure)
        TxtNbHeure_LostFocus();
    else
        DialogueLigneCi::champLaisse(champ);
}

void frm_modif_lnCi::dates_LostFocus()
{
    // The hours handler runs only when heuresDesDates reports that it set the hours from the
    // dates.
    if (heuresDesDates())
        TxtNbHeure_LostFocus();
}

void frm_modif_lnCi::TxtNbHeure_LostFocus()
{
    // Text that does not read as an amount stops here and leaves the indemnity as it was.
    if (!lireMontantSaisi(TxtNbHeure->texte()))
        return;
    if (enTeteNegatif(TxtNbHeure->texte()))
        TxtNbHeure->definirTexte(QStringLiteral("0"));
    TxtMtHoraire_LostFocus();
}

// The line is rewritten only once its new values passed every check; a
// refusal leaves it as it was.
void frm_modif_lnCi::cmdok_Click()
{
    if (!Valider_Saisie())
        return;
    JeuEnregistrements& rs = *fenetreLignes().lignes();
    // The set is moved back onto the recorded line. An empty set, a dialog filled without a row,
    // or a line that has since gone is refused without writing.
    if (rs.nombre() == 0 || ligne_ < 0 || !rs.allerACle(ligne_)) {
        BoiteMessage(QStringLiteral("Aucun élément à modifier"), IconeExclamation);
        return;
    }
    const LigneCi l = lireLigneCi(saisie());
    // When ecrireLigne fails, the dialog stays open with what was typed.
    if (!ecrireLigne(rs, {{QStringLiteral("Date_embauche"), l.embauche},
                          {QStringLiteral("date_arret"), l.arret},
                          {QStringLiteral("Date_reprise"), l.reprise},
                          {QStringLiteral("Nb_Heure"), l.heures},
                          {QStringLiteral("Mt_Indemnise"), QVariant::fromValue(l.indemnite)},
                          {QStringLiteral("Salaire_Horaire"), QVariant::fromValue(l.salaireHoraire)}}))
        return;
    fenetreLignes().ligneModifiee();
    // The dialog closes before the confirmation is shown.
    accept();
    BoiteMessage(QStringLiteral("Ligne CI modifiée avec succès!"), IconeInformation);
}

void frm_modif_lnCi::cmdanul_Click() { reject(); }
