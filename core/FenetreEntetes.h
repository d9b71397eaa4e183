#pragma once

#include <QPointer>
#include <QStringList>
#include <optional>

#include "core/Declarations.h"
#include "core/FenetreReference.h"

class DialogueTotauxDeclares;
class FenetreLignes;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// What a header window shows and where it keeps its headers.
struct DescriptionEntetes {
    QString nom;
    QString titre;
    QString entree;                   // the menu entry greyed while it is open
    QString requete;                  // the query the shared set was opened on
    JeuEnregistrements* MDI_princ::*jeu = nullptr;
    const DescriptionDeclaration* declaration = nullptr;
    QStringList champs;               // the grid's columns: fields...
    QStringList legendes;             // ...and their captions
    QString legendeGrille;
    int largeurTwips = 0;
    int hauteurTwips = 0;
    QString formatSommeCalculee;      // the computed amount's display format
    QString aucuneEntete;             // an action that needs a header while none is selected
};

// What the header windows of the declarations (DAS, DAC, CI) have in common:
// a list of every header on a shared record set of the main window (its
// current row is the selected header), the computed totals of the selected
// header in calcsumEdit and calcsalEdit, the opening of the selected header's
// lines window (modally, or without waiting from a double click, at most one
// at a time), and the deletion of a header that no line carries.
//
// A subclass lays the controls out, creates its lines window
// (creerFenetreLignes) and adds its own entry fields and buttons.
class FenetreEntetes : public FenetreJeu {
    Q_OBJECT
public:
    ~FenetreEntetes() override;

    // The lines window opened from this window and still open, or nullptr.
    FenetreLignes* lignesOuvertes() const;
    // The list of the headers (DataGrid1).
    GrilleDonnees* grille() const { return DataGrid1; }

    QLineEdit* calcsumEdit;
    QLineEdit* calcsalEdit;

protected:
    FenetreEntetes(const DescriptionEntetes& description, QWidget* parent = nullptr);

    const DescriptionEntetes& description() const { return description_; }

    // The frames that every header window lays out alike: "Ajouter Entête"
    // and "&Fermer" (Frame2); the list (Frame3), its grid above a note
    // (Label5, none when empty); the computed totals (Frame4) under their
    // captions.
    QGroupBox* cadreAjoutEtFermeture(QPushButton*& ajouter, QPushButton*& fermer);
    QGroupBox* cadreListe(const QString& legende, const QString& note);
    QGroupBox* cadreTotauxCalcules(const QString& legendeSomme, const QString& legendeNombre);
    // Once every control is made: the list, then the totals, come in the
    // focus chain right after avant, the last control above them.
    void placerListeApres(QWidget* avant);

    bool surUneEntete() const;
    // The key of the selected header; invalid when none is.
    CleEntete cleSelectionnee() const;

    // Opens the lines of the selected header. An open lines window is closed
    // first (writing its own header's totals); the new one is shown modally
    // or without waiting.
    void ouvrirLignes(bool modal);
    // Closes the open lines window, if any.
    void fermerLignes();
    // The lines window of a header, loaded for it (not shown).
    virtual FenetreLignes* creerFenetreLignes(const CleEntete& cle) = 0;
    // The columns, in order, of the query the lines window is opened on; none
    // for the declaration's own.
    virtual QStringList colonnesOuverture(bool modal) const;

    // A double click in the list: on an empty list it closes the lines
    // window, otherwise it opens the selected header's lines without waiting.
    virtual void DataGrid1_DblClick();

    // Deletes the selected header once the caller has asked the user; a
    // header that a line still carries is refused with that message. True
    // when the header was deleted.
    bool supprimerEntete(const QString& refus);
    // "Supprimer Entête": with a header selected, asks the question (by
    // default "Confirmez la suppression ? "; OK and Cancel, no icon, title
    // "Confirmation"), then deletes it as supprimerEntete does. True when
    // the header was deleted.
    bool confirmerSuppressionEntete(const QString& refus,
                                    const QString& question = QStringLiteral("Confirmez la suppression ? "));

    // The number of a new header of a group (the values of its key columns
    // but the number), counted from the group's headers in the table: a
    // principal is refused with refusPrincipale when the group has one; a
    // complementary for a group without any header is asked first (question:
    // Yes/No, No by default). Nothing when refused, declined, or when the
    // table cannot be read (its message shown).
    std::optional<int> numeroNouvelleEntete(const QVariantList& groupe, bool complementaire,
                                            const QString& refusPrincipale, const QString& question);
    // The declared totals of a new header as controlerTotauxSaisis judged
    // them: true when correct, else the reason is shown (refusMontant for the
    // amount) and false returned.
    bool totauxSaisisAcceptes(const TotauxSaisis& totaux, const QString& refusMontant);
    // Stores a new header and selects it, found by its row wherever the
    // list's order puts it. False, after the database's message, when the
    // row is refused: the list is then as it was.
    bool ajouterEntete(const ValeursChamps& valeurs);
    // Shows the correction dialog of the selected header's declared totals,
    // filled from it, and waits.
    void corrigerTotauxDeclares(DialogueTotauxDeclares& dialogue);
    // Leaving the field of the declared amount: a text that is not an amount
    // (an empty one included) is said. True when it is an amount.
    bool montantQuitte(const QString& texte);
    // Where the export of a declaration file writes it: with dossierFixe,
    // the export folder under nomFixe; otherwise the path the save dialog
    // returns, the dialog proposing nomChoisi (the clerk may keep it or type
    // another, and the dialog itself asks before an existing file is
    // replaced). Nothing when the dialog was cancelled.
    std::optional<QString> cheminExport(bool dossierFixe, const QString& nomFixe, const QString& nomChoisi);
    // The export of a declaration file once its lines are ready: the path as
    // cheminExport chooses it, then the lines written there all at once
    // (platform/FichierTexte), so that the file appears whole or not at all,
    // an earlier file of that name staying as it was on failure. The path
    // written; nothing when the dialog was cancelled (nothing is said) or the
    // file could not be written (a critical box titled titreEchec shows
    // echec, a line break, the path and the reason).
    std::optional<QString> exporterFichier(bool dossierFixe, const QString& nomFixe, const QString& nomChoisi,
                                           const QStringList& lignes, const QString& echec,
                                           const QString& titreEchec = QString());

    // The unload closes the lines window and gives the menu entry back.
    void decharger() override;
    // The list keeps the order of its query.
    void trier(const QString&) override {}

private:
    void afficherTotauxCalcules();

    DescriptionEntetes description_;
    QPointer<FenetreLignes> lignes_;
};
