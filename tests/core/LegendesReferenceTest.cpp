/*
 * Opens each reference window through its static afficher, passing the main window of a test
 * environment, and checks what the window shows and how Tab moves through it. Each test holds a
 * table of cases, one row per window, pairing its name with a lambda that opens it and the
 * expected values. The first loop compares caption, button texts and tooltips, sorted label texts,
 * frame title and the DataGrid1 headers. The second walks the focus chain from the first expected
 * control and keeps only the listed names that belong to the window. EnvironnementTest is built
 * before anything is opened because its principale() is what every lambda receives.
 */
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "AideFenetresReference.h"
#include "core/Frm_BNQ.h"
#include "core/Frm_imp.h"
#include "core/add_bnq.h"
#include "core/add_emp.h"
#include "core/frmPeriode.h"
#include "core/frmannee.h"
#include "core/mod_bnq.h"
#include "core/mod_emp.h"

using namespace reference;

namespace {

// The texts a window shows: its caption, its buttons with their tooltips,
// its labels and frame, and its grid's column headers.
struct Bouton {
    // Object name of the button, looked up through controle.
    const char* nom;
    // Expected caption, read as UTF-8 before the comparison.
    const char* legende;
    const char* bulle;   // "" when the button has none
};

// One row of the caption table; fields left as "" or {} expect an empty text or an empty list.
struct Legendes {
    const char* fenetre;
    // Receives env.principale() and returns the opened window; a null return stops the whole test.
    std::function<QWidget*(MDI_princ*)> ouvrir;
    const char* titre;
    std::vector<Bouton> boutons;
    QStringList etiquettes;   // texts of the labels, in any order
    QString cadre;            // caption of the frame; "" when none
    QStringList entetes;      // column headers of DataGrid1
};

// Gathers the text of every QLabel below the window, nested ones included; an empty label adds an
// empty string and still counts.
QStringList textesEtiquettes(QWidget* fenetre)
{
    QStringList textes;
    for (QLabel* l : fenetre->findChildren<QLabel*>())
        textes << l->text();
    // Which label is made first does not matter.
    textes.sort();
    return textes;
}

// Returns an empty list when the window has no DataGrid1, which matches the {} given for windows
// without a grid.
QStringList entetes(QWidget* fenetre)
{
    QStringList textes;
    auto* grille = fenetre->findChild<GrilleDonnees*>(QStringLiteral("DataGrid1"));
    if (!grille)
        return textes;
    // One header per model column, read as horizontal header text; Frm_BNQ, for example, yields
    // "Code", "Abreviation", "Designation".
    for (int c = 0; c < grille->model()->columnCount(); ++c)
        textes << grille->model()->headerData(c, Qt::Horizontal).toString();
    return textes;
}

TEST(LegendesReference, ChaqueFenetreMontreSesTextes)
{
    EnvironnementTest env;
    const Legendes cas[] = {
        {"Frm_imp", [](MDI_princ* p) -> QWidget* { return Frm_imp::afficher(p); }, "Employeur",
         {{"ajouterBtn", "Ajouter", "pour ajouter un nouvel employeur"},
          {"Command1", "Modifier", "pour modifier l'employeur sélectionné"},
          {"suppBtn", "Supprimer", "pour supprimer l'employeur sélectionné"},
          {"cmdclose", "Fermer", "pour fermer cette fenêtre"}},
         {"Liste des employeurs"}, "",
         {"N° SS", "Raison Sociale", "Adresse", "N° Tél", "E-mail"}},
        {"add_emp", [](MDI_princ* p) -> QWidget* { return add_emp::afficher(p); }, "Nouvelle affiliation",
         {{"Command1", "Créer", "pour créer ce nouvel employeur"},
          {"Command2", "Fermer", "pour fermer cette fenêtre sans créer de nouvel employeur"}},
         {"N° Employeur", "Clé", "Raison sociale", "Adresse", "Téléphone", "e-mail"}, "Informations Employeur", {}},
        {"mod_emp", [](MDI_princ* p) -> QWidget* { return mod_emp::afficher(p); }, "Mise à jour infos employeur",
         {{"OKButton", "Enregistrer", "pour appliquer les modification apportées à l'mployeur"},
          {"CancelButton", "Fermer", "pour fermer cette fenêtre sans modifier cet employeur"}},
         {"N° employeur", "Clé", "Raison sociale", "Adresse", "Téléphone", "mail"}, "Information Employeur", {}},
        {"Frm_BNQ", [](MDI_princ* p) -> QWidget* { return Frm_BNQ::afficher(p); }, "BANQUES",
         {{"ajouterBtn", "Ajouter", ""}, {"Command1", "Modifier", ""}, {"suppBtn", "Supprimer", ""},
          {"cmdclose", "Fermer", ""}},
         {"Liste des banques"}, "", {"Code", "Abreviation", "Designation"}},
        {"add_bnq", [](MDI_princ* p) -> QWidget* { return add_bnq::afficher(p); }, "Ajout d'une  Banque",
         {{"Command1", "Créer", ""}, {"Command2", "Fermer", ""}}, {"Code", "Abréviation", "Désignation"}, "", {}},
        {"mod_bnq", [](MDI_princ* p) -> QWidget* { return mod_bnq::afficher(p); }, "Mise à jour Banque",
         {{"OKButton", "Enregistrer", ""}, {"CancelButton", "Fermer", ""}}, {"Code :", "Abreviation", "Désignation"},
         "", {}},
        {"frmannee", [](MDI_princ* p) -> QWidget* { return frmannee::afficher(p); }, "Campagnes",
         {{"cmb_add", "&Ajouter", ""}, {"Command1", "&Fermer", ""}},
         {"Année :", "liste des années de compagne crées"}, "", {"Annee", "campagne"}},
        {"frmPeriode", [](MDI_princ* p) -> QWidget* { return frmPeriode::afficher(p); }, "Periode",
         {{"cmb_add", "&Ajouter", ""}, {"Command1", "&Fermer", ""}}, {"Année :", "Mois :"}, "", {"Code", "Etat"}},
    };
    // Windows are opened one after another in the same environment, in table order.
    for (const Legendes& c : cas) {
        QWidget* f = c.ouvrir(env.principale());
        // ASSERT ends the whole test, so the rows after a window that fails to open are not
        // checked.
        ASSERT_NE(f, nullptr) << c.fenetre;
        EXPECT_EQ(f->objectName(), c.fenetre);
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.titre)) << c.fenetre;
        for (const Bouton& b : c.boutons) {
            auto* bouton = controle<QAbstractButton>(f, b.nom);
            // A button that controle does not find is skipped without a failure; only the ones
            // found are compared.
            if (!bouton)
                continue;
            EXPECT_EQ(bouton->text(), QString::fromUtf8(b.legende)) << c.fenetre << " " << b.nom;
            // A bulle of "" requires the button to have no tooltip at all.
            EXPECT_EQ(bouton->toolTip(), QString::fromUtf8(b.bulle)) << c.fenetre << " " << b.nom;
        }
        QStringList etiquettes = c.etiquettes;
        // Both lists are sorted so that only the set of texts and their counts matter, not
        // creation order.
        etiquettes.sort();
        EXPECT_EQ(textesEtiquettes(f), etiquettes) << c.fenetre;
        // The first QGroupBox found is taken; with none, an empty QString is compared to a cadre
        // of "".
        auto* cadre = f->findChild<QGroupBox*>();
        EXPECT_EQ(cadre ? cadre->title() : QString(), c.cadre) << c.fenetre;
        EXPECT_EQ(entetes(f), c.entetes) << c.fenetre;
    }
}

} // namespace

namespace {

struct Tabulation {
    const char* fenetre;
    std::function<QWidget*(MDI_princ*)> ouvrir;
    // Expected names in Tab order; the first entry is where the walk starts.
    QStringList ordre;
};

TEST(LegendesReference, OrdreDeTabulation)
{
    EnvironnementTest env;
    // The six employer fields shared by add_emp and mod_emp, which differ only in their two
    // buttons.
    const QStringList champsEmployeur = {"num_empmask", "clemask", "Rais_SocEdit", "AdresseEdit", "telEdit",
                                         "mailEdit"};
    const Tabulation cas[] = {
        {"Frm_imp", [](MDI_princ* p) -> QWidget* { return Frm_imp::afficher(p); },
         {"ajouterBtn", "Command1", "suppBtn", "cmdclose"}},
        {"add_emp", [](MDI_princ* p) -> QWidget* { return add_emp::afficher(p); },
         champsEmployeur + QStringList{"Command1", "Command2"}},
        {"mod_emp", [](MDI_princ* p) -> QWidget* { return mod_emp::afficher(p); },
         champsEmployeur + QStringList{"OKButton", "CancelButton"}},
        {"add_bnq", [](MDI_princ* p) -> QWidget* { return add_bnq::afficher(p); },
         {"CodeBnq", "AbreviatBnq", "LibelleBnq", "Command1", "Command2"}},
        {"frmannee", [](MDI_princ* p) -> QWidget* { return frmannee::afficher(p); },
         {"cmbannee", "cmb_add", "Command1", "DataGrid1"}},
        {"frmPeriode", [](MDI_princ* p) -> QWidget* { return frmPeriode::afficher(p); },
         {"cmbannee", "CmbMois", "cmb_add", "Command1", "DataGrid1"}},
    };
    for (const Tabulation& c : cas) {
        QWidget* f = c.ouvrir(env.principale());
        ASSERT_NE(f, nullptr) << c.fenetre;
        // The chain is a ring: start it from the first control expected.
        QWidget* premier = f->findChild<QWidget*>(c.ordre.first());
        ASSERT_NE(premier, nullptr) << c.fenetre;
        // Seeded with the start control, since the loop below begins at the control after it.
        QStringList ordre{c.ordre.first()};
        // Stops at a null link or on coming back to premier. Unlisted widgets, repeats and widgets
        // outside f are passed over, so for add_bnq the walk gathers AbreviatBnq, LibelleBnq,
        // Command1 and Command2 after CodeBnq.
        for (QWidget* w = premier->nextInFocusChain(); w && w != premier; w = w->nextInFocusChain())
            if (c.ordre.contains(w->objectName()) && !ordre.contains(w->objectName()) && f->isAncestorOf(w))
                ordre << w->objectName();
        // A listed control the chain never reaches leaves ordre shorter, and a wrong order shows
        // as a different list.
        EXPECT_EQ(ordre, c.ordre) << c.fenetre;
    }
}

} // namespace
