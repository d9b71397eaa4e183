#pragma once

#include <QDate>
#include <QObject>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

#include "platform/Connexion.h"
#include "platform/Monnaie.h"

// A stored date: a date value, or a text written year-month-day as the
// tables store it, or day/month/year as it is typed; an invalid date for
// Null or any other text. For values read by a query of one's own.
QDate dateStockee(const QVariant& v);

// A record set held client side: the rows of its query, taken at open, so
// the count is exact and a row can be reached by its absolute position
// (1 = first row). Changes go to the database at once, row by row: an update
// or delete reaches the row the set holds (by its rowid), never a row found
// again by position.
//
// A set that can be updated holds the keys (rowids) of its rows, in the
// query's order, ties in table order; the values of a row are read, a block
// of neighbouring rows at a time, the first time they are asked for, and
// kept. A set in table order (no sort of its own) reads at open only its
// first keys, the next keys a run at a time as positions further on are
// reached; on a whole table its count is taken the first time it is asked
// for (nombre(), a position past the rows known, a row added or deleted),
// and the keys of a condition of its own are read at once, by the best plan
// of the database (an index), when they are few. A set of any size thus opens
// at once and a grid reads only the rows it shows. A row another writer
// deleted in the meantime reads as all Null (a row whose key was not read
// yet leaves the last position of the set standing for no row, or, before
// the count is taken, is not in the set). A read-only set (joins, aggregates)
// reads every row at open.
//
// A read the database refuses (another program holds it) changes nothing
// that the set already shows: an open set whose new open or re-read fails
// keeps its query, its rows and its position, and says why in
// derniereErreur(); a row or key not read yet because of such a refusal is
// read at the next look, never taken for a row gone from the table.
//
// Stored forms: char(n) columns are written without their trailing blanks and
// refused when longer than n; Date columns hold ISO dates (yyyy-MM-dd) and are
// read back as QDate; Currency columns are read through Monnaie.
class JeuEnregistrements : public QObject {
    Q_OBJECT
public:
    explicit JeuEnregistrements(Connexion* cn = nullptr, QObject* parent = nullptr);

    void definirConnexion(Connexion* cn) { cn_ = cn; }
    Connexion* connexion() const { return cn_; }

    // Opens on a whole table, rows in table order.
    bool ouvrirTable(const QString& table);
    // Opens on an SQL text with bound values. A query on a single table
    // ("select ... from T ...", no join, no distinct, no group) can be updated;
    // any other is read only.
    bool ouvrir(const QString& sql, const QVariantList& valeurs = {});
    // Runs the same query again and stands on the first row.
    bool relire();
    // Reads the column list of the table again (after a column was added).
    void rafraichirChamps();
    void fermer();
    bool estOuvert() const { return ouvert_; }

    // The text the set was opened on (a table name, or the SQL text).
    QString source() const { return source_; }
    bool surTable() const { return surTable_; }
    // The table that updates go to; empty for a read-only set.
    QString tableBase() const { return tableBase_; }
    QString derniereErreur() const { return erreur_; }

    // --- Rows and position ----------------------------------------------------
    // The exact count of the rows.
    int nombre() const;
    // Neither needs the count: a set whose count is not taken yet stands on
    // one of the rows known, before the others.
    bool bof() const { return courant_ < 0 || lignes_.isEmpty(); }
    bool eof() const { return courant_ >= int(lignes_.size()) || lignes_.isEmpty(); }
    // 1 to nombre() on a row; 0 before the first or after the last.
    int position() const { return (bof() || eof()) ? 0 : courant_ + 1; }
    // Stands on the row at that position; false (and nothing moves) outside 1..nombre().
    bool allerA(int position);
    // The key of the current row in its table (its rowid); -1 when there is
    // no current row or the set is read only. A window that edits a row keeps
    // it to find exactly that row again.
    qint64 cleLigne() const;
    // Stands on the row with that key; false (and nothing moves) when the set
    // holds no such row.
    bool allerACle(qint64 cle);
    // Reads the row with that key again from its table, as another writer
    // left it, without moving: the fields of the set take the table's values
    // of the same name. False when the set holds no such row, the table no
    // longer has it, or the row is being edited.
    bool actualiserLigne(qint64 cle);
    void premier();
    void suivant();
    void precedent();
    void dernier();

    // --- Fields ----------------------------------------------------------------
    int nombreChamps() const { return int(champs_.size()); }
    QStringList nomsChamps() const { return champs_; }
    // Index of a field by name, case-insensitive; -1 when there is none.
    int indexChamp(const QString& nom) const;
    bool aChamp(const QString& nom) const { return indexChamp(nom) >= 0; }
    TypeColonne typeChamp(const QString& nom) const;

    // Values of the current row (or of the row being added or edited).
    // Null fields give an invalid-but-null QVariant; an unknown field or no
    // current row gives an invalid QVariant.
    QVariant valeur(const QString& champ) const;
    bool estNul(const QString& champ) const;
    // The value as text with its blanks trimmed at both ends: "" for Null,
    // dd/MM/yyyy for a date, a number without grouping for numbers.
    QString texte(const QString& champ) const;
    qint64 entier(const QString& champ) const;
    std::optional<Monnaie> monnaie(const QString& champ) const;
    QDate date(const QString& champ) const;

    // A value of any row (0-based), for grids.
    QVariant valeurLigne(int ligne, int champ) const;

    // --- Changes -----------------------------------------------------------------
    // Starts a new row; its fields are Null until set.
    void ajouter();
    // Sets a field of the row being added, or starts editing the current row.
    bool definir(const QString& champ, const QVariant& valeur);
    // Writes the row being added or edited. On failure the set stays in edit
    // mode and derniereErreur() says why.
    bool mettreAJour();
    void annulerModification();
    bool enEdition() const { return mode_ != Mode::Aucun; }
    bool enAjout() const { return mode_ == Mode::Ajout; }
    // Deletes the current row. The set then stands on the row that followed
    // it, or on the new last row, or nowhere when it is empty.
    bool supprimer();

signals:
    // The rows were read again, opened, closed or a row was added or removed.
    void donneesReinitialisees();
    // The values of one row (0-based) changed.
    void ligneModifiee(int ligne);
    // The current row changed (0-based; -1 when none).
    void positionChangee(int ligne);

private:
    enum class Mode { Aucun, Ajout, Edition };
    // Everything the set holds but its connection, taken before it reads
    // again so that a read that fails leaves it as it was.
    // The members it is made of, in one list.
    auto membresEtat();
    struct Etat;
    Etat etat();
    void retablir(const Etat& e);
    bool executerOuverture();
    // Ends an open or a re-read begun with the signals blocked (bloques: as
    // they were before): a failure puts an open set back as it was.
    bool conclureOuverture(bool reussie, const Etat& avant, bool bloques);
    bool ouvrirParCles();
    bool lireTout();
    // Reads the keys of a set in table order: up to combien keys after the
    // key apres; then the keys up to the position index (0-based).
    bool lireCles(qint64 apres, int combien, QVector<qint64>* cles) const;
    void lireClesJusqua(int index) const;
    // Runs a statement on the keys of a set in table order: its values bound,
    // then those of suite.
    bool executerSurCles(QSqlQuery& q, const QString& sql, const QVariantList& suite) const;
    // Reads up to combien keys of a set in table order, in the order the
    // database finds them.
    bool lireClesConditionnees(int combien, QVector<qint64>* cles) const;
    // The count of the rows of a set in table order, of those up to the key
    // jusqua when given; -1 when it could not be read.
    qint64 compter(std::optional<qint64> jusqua) const;
    // Takes the count that waits and makes room for the keys still to read;
    // a count the database refuses waits for a later look.
    void completerCompte() const;
    // Whether the count is taken (taking it when it waits). A row is added or
    // deleted only then: a row added comes after every row of the set, and
    // the keys still to read are placed by the count. False with
    // derniereErreur() saying why.
    bool compteComplet();
    // The index of the row with that key; -1 when the set holds none.
    int indexCle(qint64 cle) const;
    // The values of the row at that index (0-based), read with its block
    // when they are not held yet.
    const QVector<QVariant>& ligne(int index) const;
    void lireBloc(int index) const;
    bool quitterEdition();
    void placer(int index);
    bool convertirPourEcriture(const QString& champ, const QVariant& v, QVariant* sortie);
    QVariant convertirLecture(int champ, const QVariant& brut) const;

    Connexion* cn_ = nullptr;
    QString source_;
    QString sqlExecute_;
    QVariantList valeurs_;
    bool surTable_ = false;
    bool ouvert_ = false;
    QString tableBase_;
    QString erreur_;
    // Why the last read of keys or of the count was refused.
    mutable QString erreurLecture_;

    // The query that reads the keys of the rows in the order of a sort of
    // their own, all at once; empty for a set in table order or read whole.
    QString sqlCles_;
    // For a set in table order, the query that gives its keys, read a run at
    // a time up to cleMax_.
    QString sqlBaseCles_;
    // Whether that query has a condition of its own (a where clause).
    bool filtre_ = false;
    qint64 cleMax_ = 0;
    // The rows the query gave at open (fewer as rows are deleted), and how
    // many of their keys are read; the rows added come after them.
    // Until the count is taken (compteEnAttente_), the rows known are the
    // whole set as far as it knows, and the current row is one of them.
    mutable int nombreLu_ = 0;
    mutable int clesLues_ = 0;
    mutable bool compteEnAttente_ = false;
    // The query that reads rows by key: "... where rowid in (" + keys + ")";
    // empty for a read-only set.
    QString sqlParCles_;

    QStringList champs_;
    QVector<TypeColonne> types_;
    // One entry a row; an empty entry is a row whose values are not read yet.
    mutable QVector<QVector<QVariant>> lignes_;
    mutable QVector<qint64> rowids_;
    // What a row not read yet shows meanwhile: all Null.
    mutable QVector<QVariant> ligneNonLue_;
    int courant_ = -1;

    Mode mode_ = Mode::Aucun;
    QVector<QVariant> tampon_;
    QVector<bool> modifie_;
};
