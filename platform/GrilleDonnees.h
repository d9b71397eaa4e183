#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>
#include <QPointer>
#include <QStringList>
#include <QTableView>

#include "platform/JeuEnregistrements.h"

// A grid bound to a record set: it shows the set's rows as they are, follows
// its changes and its current row, and moves the current row when the user
// chooses a row, with the mouse or the keyboard.
class ModeleJeu : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeleJeu(QObject* parent = nullptr);
    void lier(JeuEnregistrements* jeu);
    JeuEnregistrements* jeu() const { return jeu_; }

    // The columns shown: field names and captions; an empty list shows every
    // field of the set under its own name.
    void definirColonnes(const QStringList& champs, const QStringList& legendes = {});
    QStringList champs() const;
    // The number format (FormatNombre) a column of amounts shows its values
    // in, blanks around the result left out; none: texteCellule.
    void definirFormat(const QString& champ, const QString& format);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The text a cell shows for a value of the set: dates as dd/MM/yyyy,
    // numbers with the regional decimal separator, texts trimmed.
    static QString texteCellule(const QVariant& valeur);

private:
    void calculerColonnes();
    void reinitialiser();

    QPointer<JeuEnregistrements> jeu_;
    QStringList champs_;
    QStringList legendes_;
    QHash<QString, QString> formats_;   // by lower-case field name
    QStringList colonnes_;      // the field names shown, in order
    QVector<int> indexChamps_;  // their index in the set; -1 for a missing field
};

// The column a header click may sort on: the list's own spelling of champ
// (compared without regard to case), or an empty text when the list does not
// hold it. No other text ever reaches an "order by".
QString colonneAutorisee(const QString& champ, const QStringList& champsAutorises);

// The grid chooses rows, never cells: one row is selected, the one the set
// stands on. Tab and Shift+Tab leave it for the next or previous control;
// the arrows, Page Up and Page Down, Home and End move between its rows.
class GrilleDonnees : public QTableView {
    Q_OBJECT
public:
    explicit GrilleDonnees(QWidget* parent = nullptr);

    void lier(JeuEnregistrements* jeu);
    JeuEnregistrements* jeu() const { return modele_->jeu(); }
    ModeleJeu* modele() const { return modele_; }

    void definirColonnes(const QStringList& champs, const QStringList& legendes = {});
    // Field names of the columns shown, in order: the whitelist of sorting.
    QStringList champs() const { return modele_->champs(); }
    void definirLegende(const QString& legende) { legende_ = legende; }
    QString legende() const { return legende_; }
    void masquerColonne(const QString& champ, bool masque = true);
    void definirLargeurTwips(const QString& champ, int twips);
    void definirFormat(const QString& champ, const QString& format) { modele_->definirFormat(champ, format); }

    // Test helpers: act as a user would on row (0-based) or header column.
    void cliquerLigne(int ligne);
    void doubleCliquerLigne(int ligne);
    // A double click where the grid shows no row (an empty grid, below the
    // last row).
    void doubleCliquerHorsLigne();
    void cliquerEntete(int colonne);

signals:
    // The user chose a row, the set already standing on it (0-based): a
    // click on it; a key that goes from row to row (the arrows Up and Down,
    // Page Up and Down, Home, End) or Space, the grid then standing on it;
    // another key that moved the grid to it (a letter that finds a row); the
    // mouse released on it after a press on another row. Once for each; a
    // move the program makes (the set opened again, moved, a row deleted) is
    // no choice.
    void ligneChoisie(int ligne);
    void ligneDoubleCliquee(int ligne);
    // A double click where the grid shows no row.
    void doubleClicHorsLigne();
    // A header was clicked; champ is taken from the grid's own columns.
    void enteteClique(const QString& champ);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* e = nullptr) const override;

private:
    // Puts the view's current row on the set's (0-based; -1 for none).
    void suivreJeu(int ligne);
    void appliquerDisposition();
    void surLigneCourante(const QModelIndex& courant);
    void surClic(const QModelIndex& index);
    void surDoubleClic(const QModelIndex& index);
    void surEntete(int colonne);
    int premiereColonneVisible() const;
    // The row the view stands on (0-based); -1 for none.
    int ligneCourante() const;
    // Says the row the view stands on is chosen, when it is not the row it
    // stood on before (avant).
    void choisirSiDeplacee(int avant);

    ModeleJeu* modele_;
    QString legende_;
    QSet<QString> masquees_;        // lower-case field names
    QHash<QString, int> largeurs_;  // twips by lower-case field name
    bool synchronisation_ = false;
    // The row the view stood on when the mouse was last pressed, and whether
    // its release made a click, which says its row itself.
    int ligneAvantSouris_ = -1;
    bool clicChoisi_ = false;
};
