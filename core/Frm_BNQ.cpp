/*
 * The bank list, built on ListeReference: description() supplies the grid's three columns, the
 * window size in twips, the base query and the main window's shared rsBanque set. The slots open
 * add_bnq or mod_bnq through MDI_princ::instance(). A file-scope QPointer holds the single open
 * list, which ouverte and afficher share.
 */
#include "core/Frm_BNQ.h"

#include "core/add_bnq.h"
#include "core/mod_bnq.h"
#include "platform/JeuEnregistrements.h"

namespace {
QPointer<Frm_BNQ> listeOuverte;

DescriptionListe description()
{
    DescriptionListe d;
    d.nom = QStringLiteral("Frm_BNQ");
    d.titre = QStringLiteral("BANQUES");
    d.legende = QStringLiteral("Liste des banques");
    // Fields and captions pair by position: the grid's second column shows Abreviat under
    // "Abreviation".
    d.champs = {QStringLiteral("Code"), QStringLiteral("Abreviat"), QStringLiteral("Libelle")};
    d.legendes = {QStringLiteral("Code"), QStringLiteral("Abreviation"), QStringLiteral("Designation")};
    // Sizes are in twips and are converted by definirTailleTwips when the list loads.
    d.largeurTwips = 7440;
    d.hauteurTwips = 3400;
    d.requeteBase = QStringLiteral("select * from banque");
    d.entree = QStringLiteral("wbnq");
    d.jeu = &MDI_princ::rsBanque;
    return d;
}
} // namespace

Frm_BNQ::Frm_BNQ(QWidget* parent) : ListeReference(description(), parent) {}

Frm_BNQ* Frm_BNQ::ouverte() { return fenetreOuverte(listeOuverte); }

Frm_BNQ* Frm_BNQ::afficher(MDI_princ* principale) { return afficherFenetre(listeOuverte, principale); }

// vider is called on whatever afficher returns, so the add dialog always starts from empty
// entries.
void Frm_BNQ::ajouterBtn_Click() { add_bnq::afficher(MDI_princ::instance())->vider(); }

// "Modifier" copies the bank as read, blanks included.
void Frm_BNQ::Command1_Click()
{
    // With no current row nothing opens at all, unlike the double click, which still shows the
    // dialog.
    if (!surUneLigne())
        return;
    JeuEnregistrements* rs = jeu();
    mod_bnq::afficher(MDI_princ::instance())
        ->remplir(rs->valeur(QStringLiteral("Code")).toString(), rs->valeur(QStringLiteral("Abreviat")).toString(),
                  rs->valeur(QStringLiteral("Libelle")).toString());
}

// The double click shows the dialog in every case and fills it, the
// abbreviation and designation trimmed, only when there is a bank to show.
void Frm_BNQ::DataGrid1_DblClick()
{
    JeuEnregistrements* rs = jeu();
    mod_bnq* dialogue = mod_bnq::afficher(MDI_princ::instance());
    // nombre() is tested before the position, so an empty set gives an unfilled dialog.
    if (rs->nombre() > 0 && surUneLigne())
        dialogue->remplir(rs->valeur(QStringLiteral("Code")).toString(), rs->texte(QStringLiteral("Abreviat")),
                          rs->texte(QStringLiteral("Libelle")));
}

void Frm_BNQ::suppBtn_Click()
{
    // Confirmation is asked first, so answering Yes while the set stands on no row deletes
    // nothing.
    if (confirmerSuppression() && surUneLigne())
        supprimerLigneCourante();
}
