#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

struct sqlite3;

// Declared type of a column, as the record sets need it to store and read
// values the way the system's tables expect.
struct TypeColonne {
    enum Genre { Texte, Entier, Monetaire, Date, Reel, Autre };
    Genre genre = Autre;
    int largeur = 0;        // char(n): n; otherwise 0
};

// The one connection to the SQLite database file.
//
// A statement that finds the file held by another program waits for it at
// most attenteVerrou() milliseconds, under the busy cursor, and is then
// refused with a reason that says so. One wait serves a whole action: once a
// wait ran out, the statements that follow are refused at once until the
// program is back in its event loop, where the cursor is restored, so that a
// save made of many statements does not wait once for each of them.
class Connexion {
public:
    explicit Connexion(const QString& nom = QStringLiteral("cn"));
    ~Connexion();
    Connexion(const Connexion&) = delete;
    Connexion& operator=(const Connexion&) = delete;

    // Opens the database file, which must exist. False when it cannot be opened.
    bool ouvrir(const QString& cheminFichier);
    // Opens the file, creating it when it does not exist.
    bool ouvrirOuCreer(const QString& cheminFichier);
    void fermer();
    bool estOuverte() const;
    QSqlDatabase db() const;
    QString nom() const { return nom_; }

    // Whether the table exists, looked up in the catalogue (case-insensitive).
    bool tableExiste(const QString& table) const;
    // Column names in table order; empty when the table does not exist.
    QStringList colonnes(const QString& table) const;
    // Declared types by lower-case column name.
    QHash<QString, TypeColonne> typesColonnes(const QString& table) const;

    // Runs one statement with its values bound. False on failure, the
    // database's error in derniereErreur().
    bool executer(const QString& sql, const QVariantList& valeurs = {});
    // First column of the first row of a query; invalid when there is no row
    // or on failure (then *ok is false).
    QVariant valeur(const QString& sql, const QVariantList& valeurs = {}, bool* ok = nullptr);

    bool commencerTransaction();
    bool validerTransaction();
    bool annulerTransaction();
    bool enTransaction() const { return transaction_; }

    QString derniereErreur() const { return erreur_; }
    void definirErreur(const QString& e) { erreur_ = e; }
    // The reason of a refused statement as the user reads it, in French (see
    // raisonErreurBase), with the system's reason of a file the database
    // could not open, read or write. Every error of the connection, of its
    // prepared statements and of the record sets goes through here.
    QString raison(const QSqlError& erreur) const;
    // The errno of the system call the database saw fail last (why the file
    // could not be opened, read or written); 0 when none failed.
    int codeSysteme() const;

    // A few seconds: long enough for another program's short write, short
    // enough that the clerk is never left before a frozen window.
    static constexpr int AttenteVerrouParDefaut = 2000;
    int attenteVerrou() const { return attenteVerrou_; }
    void definirAttenteVerrou(int millisecondes) { attenteVerrou_ = millisecondes; }

private:
    // The database's own handle; null when the connection is not open.
    sqlite3* poignee() const;
    // Called by SQLite each time a statement finds the file locked; non-zero
    // to try again.
    static int attendreVerrou(void* connexion, int fois);
    // Back in the event loop: the busy cursor is restored and the next action
    // may wait again.
    void finAttente();

    QString nom_;
    QString erreur_;
    bool transaction_ = false;
    mutable QHash<QString, QHash<QString, TypeColonne>> cacheTypes_;
    int attenteVerrou_ = AttenteVerrouParDefaut;
    QElapsedTimer debutAttente_;
    bool attenteEpuisee_ = false;
    bool curseurAttente_ = false;
    bool finAttentePrevue_ = false;
    // What the end of a wait is queued on: gone with the connection, it takes
    // the queued call with it.
    std::unique_ptr<QObject> contexteAttente_ = std::make_unique<QObject>();
    void oublierTypes() { cacheTypes_.clear(); }
    friend class JeuEnregistrements;
};

// Reads a declared SQL type ("char(12)", "Integer", "Currency", "Date" ...).
TypeColonne lireTypeColonne(const QString& declare);
