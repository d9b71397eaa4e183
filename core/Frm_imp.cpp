/*
 * The employer list, built on ListeReference: description() gives five columns, four button
 * tooltips, the size, the base query and the shared rsEmployeur set. "Modifier" and the double
 * click both go through remplirModification to fill mod_emp from the current row. Deleting is
 * refused while any declaration header carries the employer's number, and a delete that goes
 * through refreshes the DAS treatment state. A file-scope QPointer keeps one open list.
 */
#include "core/Frm_imp.h"

#include "core/EtatMenu.h"
#include "core/ReglesReference.h"
#include "core/add_emp.h"
#include "core/mod_emp.h"
#include "platform/BoiteMessage.h"
#include "platform/JeuEnregistrements.h"

namespace {
QPointer<Frm_imp> listeOuverte;

DescriptionListe description()
{
    DescriptionListe d;
    d.nom = QStringLiteral("Frm_imp");
    d.titre = QStringLiteral("Employeur");
    d.legende = QStringLiteral("Liste des employeurs");
    d.champs = {QStringLiteral("num_emp"), QStringLiteral("rais_soc"), QStringLiteral("adresse"),
                QStringLiteral("tel"), QStringLiteral("mail")};
    d.legendes = {QStringLiteral("N° SS"), QStringLiteral("Raison Sociale"), QStringLiteral("Adresse"),
                  QStringLiteral("N° Tél"), QStringLiteral("E-mail")};
    // Four tooltips, in the order add, modify, delete, close, which ListeReference reads by index.
    d.bulles = {QStringLiteral("pour ajouter un nouvel employeur"),
                QStringLiteral("pour modifier l'employeur sélectionné"),
                QStringLiteral("pour supprimer l'employeur sélectionné"), QStringLiteral("pour fermer cette fenêtre")};
    d.largeurTwips = 7900;
    d.hauteurTwips = 3400;
    d.requeteBase = QStringLiteral("select * from employeur");
    d.entree = QStringLiteral("wImp");
    d.jeu = &MDI_princ::rsEmployeur;
    return d;
}
} // namespace

Frm_imp::Frm_imp(QWidget* parent) : ListeReference(description(), parent) {}

Frm_imp* Frm_imp::ouverte() { return fenetreOuverte(listeOuverte); }

Frm_imp* Frm_imp::afficher(MDI_princ* principale) { return afficherFenetre(listeOuverte, principale); }

void Frm_imp::ajouterBtn_Click() { add_emp::afficher(MDI_princ::instance())->vider(); }

void Frm_imp::remplirModification()
{
    JeuEnregistrements* rs = jeu();
    // Each value is read from the set's current row, so callers must first make sure surUneLigne()
    // holds.
    mod_emp::afficher(MDI_princ::instance())
        ->remplir(rs->valeur(QStringLiteral("num_emp")).toString(), rs->valeur(QStringLiteral("rais_soc")).toString(),
                  rs->valeur(QStringLiteral("adresse")).toString(), rs->valeur(QStringLiteral("tel")).toString(),
                  rs->valeur(QStringLiteral("Mail")).toString());
}

void Frm_imp::Command1_Click()
{
    // Right after some moves the set may stand on no row; there is then no
    // employer to show.
    if (surUneLigne())
        remplirModification();
}

void Frm_imp::DataGrid1_DblClick()
{
    // With no employer to show, the modification dialog is still brought up, unfilled.
    if (jeu()->nombre() > 0 && surUneLigne())
        remplirModification();
    else
        mod_emp::afficher(MDI_princ::instance());
}

void Frm_imp::suppBtn_Click()
{
    // The position is tested only after the confirmation, so a Yes while the set stands on no row
    // does nothing.
    if (!confirmerSuppression() || !surUneLigne())
        return;
    MDI_princ* p = MDI_princ::instance();
    // No declaration may be left without its employer: headers of any of the
    // three kinds that carry the number refuse the delete.
    QString erreur;
    // erreur is filled only for ErreurLecture; the other refusals get their text from
    // messageRefusSuppression.
    const RefusSuppressionEmployeur refus =
        refusSuppressionEmployeur(p->cn, jeu()->valeur(QStringLiteral("num_emp")).toString(), &erreur);
    if (refus == RefusSuppressionEmployeur::ErreurLecture) {
        BoiteMessage(erreur, IconeExclamation);
        return;
    }
    if (refus != RefusSuppressionEmployeur::Aucun) {
        BoiteMessage(messageRefusSuppression(refus), IconeExclamation);
        return;
    }
    // Only a delete that went through refreshes the DAS treatment; a failed one has already shown
    // the database's message.
    if (supprimerLigneCourante())
        actualiserTraitementDas(p);
}
