#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "core/Declarations.h"
#include "core/FenetreReference.h"

class GrilleDonnees;
class JeuEnregistrements;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What a lines window shows besides its declaration's rules.
struct DescriptionLignes {
    QString nom;                  // the window's object name
    QString titre;
    QString legendeGrille;        // the grid's caption
    QString cadreLignes;          // the grid frame's caption until a line is selected
    int largeurTwips = 0;
    int hauteurTwips = 0;
    QString questionSuppression;  // asked (OK/Cancel, title "Suppression") before a line is deleted
    QString aucuneLigne;          // "Modifier" or "Supprimer" while no line is selected
    QString genreLignes;          // the kind named in the buttons' tips ("DAS", "CI")
    // Prefixes of the four employee labels; an empty prefix hides its label.
    QString prefixeNom;
    QString prefixePrenom;
    QString prefixeCcp;
    QString prefixeBanque;
    const DescriptionDeclaration* declaration = nullptr;
    // The shared set of the headers, whose row of this header shows the
    // totals written by totaux.
    JeuEnregistrements* MDI_princ::*entetes = nullptr;
};

// The lines window of one declaration header (DAS, DAC or CI): it lists the
// header's lines in a grid, finds them by the beginning of the employee
// number, sorts them on a column, shows the employee of the selected line,
// deletes a line, and writes the header's computed totals.
//
// The selected line is the one the grid stands on, the current row of the
// window's set, which "Modifier" and "Supprimer" act on: the "Salarié"
// panel, the grid frame's caption ("Détail Ligne Das : n sur m") and the
// remembered line follow it whatever moved it (a click, the keyboard, the
// opening, a search, a sort, an addition, a deletion), and are emptied
// while the grid stands on no line.
//
// The window works on the header it was opened for: it keeps that header's
// key (cle()) and a record set of its own (lignes()), so that whatever the
// header window selects or another window reads meanwhile, its lines, its
// deletions, the lines its dialogs add and its totals all belong to that
// header. totaux() totals every line of the header in the table, also while
// a search shows part of them.
//
// The header window opens it:
//   auto* f = new frmlndas(cle, this);          // a subclass, loaded for that header
//   f->ouvrir(requeteLignes(declaration, cle, colonnes));
//   f->exec();  or  f->show();
// The line dialogs of a subclass work through it:
//   f->ajouterLigne({{"sal_annuel", 1200.0}, ...});   // the key columns come from cle()
//   write the current row of *f->lignes(), then f->ligneModifiee();
class FenetreLignes : public QDialog {
    Q_OBJECT
public:
    ~FenetreLignes() override;

    // --- The lines-window interface -------------------------------------------------
    // The query whose rows the window shows.
    RequeteLignes SqlLignes;
    // The sum of the line amounts written by the last totaux.
    double SommeLignes = 0;
    // Writes the computed totals of the window's header, over all its lines.
    void totaux();
    // Shows all the lines of the header again.
    void reinit();
    // Shows the employee of the selected line; empty labels when there is
    // none or the register does not hold it.
    void changeSal();

    const CleEntete& cle() const { return cle_; }
    // The window's own record set of lines; its current row is the selected line.
    JeuEnregistrements* lignes() const { return lignes_; }
    bool surUneLigne() const;
    // The position (from 1) of the selected line, where totaux() leaves the
    // set; 0 while the grid stands on none.
    int ligneRetenue() const { return ligneRetenue_; }

    // The opener's part: shows the rows of that query, "Raffraichir" greyed,
    // "Modifier" and "Supprimer" greyed when there is no line.
    void ouvrir(const RequeteLignes& requete);
    // Stores a new line of the window's header: the key columns take the
    // header's values, then the given ones. On success the lines are shown
    // again with SqlLignes, "Modifier" and "Supprimer" enabled and the totals
    // written; on a refusal the database's message is shown and false returned.
    bool ajouterLigne(const ValeursChamps& valeurs);
    // After the current line was changed through lignes(): writes the totals.
    void ligneModifiee();
    // Closes the window; its unload writes the totals once more.
    void fermer();

    // --- Controls ----------------------------------------------------------------------
    QLabel* LabCot;
    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* num_salarieedit;
    QPushButton* Cmdchr;
    QPushButton* cmdend;
    QGroupBox* Frame2;
    GrilleDonnees* DataGrid1;
    QGroupBox* Frame5;
    QLabel* LabNom;
    QLabel* LabPrenom;
    QLabel* LabCCP;
    QLabel* LabBanque;
    QGroupBox* Frame3;
    QPushButton* cmdajt;
    QPushButton* cmdmod;
    QPushButton* cmdsup;
    QPushButton* cmdclose;

public slots:
    void Cmdchr_Click();
    void cmdend_Click();
    void cmdajt_Click();
    void cmdmod_Click();
    void cmdsup_Click();
    void cmdclose_Click();
    void done(int r) override;

protected:
    // Loads the window for that header; legendeRecherche is the search
    // frame's caption.
    FenetreLignes(const DescriptionLignes& description, const CleEntete& cle, const QString& legendeRecherche,
                  QWidget* parent = nullptr);

    // What "Ajouter" opens, and what "Modifier" opens once a line is selected.
    virtual void ouvrirAjout() {}
    virtual void ouvrirModification() {}
    // A double click on a line of the grid.
    virtual void DataGrid1_DblClick() {}

    const DescriptionLignes& description() const { return description_; }

private:
    void construire(const QString& legendeRecherche);
    void charger();
    void terminer();
    // Opens the set on a query; the database's message when it cannot.
    bool rouvrir(const RequeteLignes& requete);
    void activerBoutonsLigne(bool actifs);
    // The panel, the caption and the remembered line for the line the set
    // stands on; nothing when they already show it, unless forcer (the line
    // itself changed).
    void suivreLigneCourante(bool forcer = false);
    void DataGrid1_HeadClick(const QString& champ);

    DescriptionLignes description_;
    CleEntete cle_;
    JeuEnregistrements* lignes_;
    int ligneRetenue_ = 0;
    // What the panel and the caption show: the line's position, the number
    // of lines, the line's key and its employee; no position yet at load.
    struct LigneMontree {
        int position = -1;
        int nombre = 0;
        qint64 cle = -1;
        QString salarie;
        QVariant compteur;
        bool operator==(const LigneMontree&) const = default;
    };
    LigneMontree montree_;
    bool termine_ = false;
};

// A lines window whose "Ajouter" and "Modifier" open the line dialogs that
// were registered for its kind (nothing while none is). Each dialog gets the
// window it was opened from: the add dialog stores each line with
// ajouterLigne, whose key columns come from the window's header; the
// modification dialog writes the current row of lignes() and calls
// ligneModifiee.
//
//   class frmlnCi : public LignesAvecDialogues<frmlnCi> { ... };
//   frmlnCi::definirOuvertureAjout([](frmlnCi& f) { ... });
template <class Fenetre> class LignesAvecDialogues : public FenetreLignes {
public:
    using OuvertureDialogue = std::function<void(Fenetre&)>;
    static void definirOuvertureAjout(OuvertureDialogue ouverture) { ouvertures().ajout = std::move(ouverture); }
    static void definirOuvertureModification(OuvertureDialogue ouverture)
    {
        ouvertures().modification = std::move(ouverture);
    }

protected:
    using FenetreLignes::FenetreLignes;

    void ouvrirAjout() override { montrerDialogue(ouvertures().ajout); }
    void ouvrirModification() override { montrerDialogue(ouvertures().modification); }

private:
    struct Ouvertures {
        OuvertureDialogue ajout;
        OuvertureDialogue modification;
    };
    static Ouvertures& ouvertures()
    {
        static Ouvertures o;
        return o;
    }
    void montrerDialogue(const OuvertureDialogue& ouverture)
    {
        if (ouverture)
            ouverture(static_cast<Fenetre&>(*this));
    }
};
