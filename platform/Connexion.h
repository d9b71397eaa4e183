#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

// Declared type of a column, as the record sets need it to store and read
// values the way the system's tables expect.
struct TypeColonne {
    enum Genre { Texte, Entier, Monetaire, Date, Reel, Autre };
    Genre genre = Autre;
    int largeur = 0;        // char(n): n; otherwise 0
};

// The one connection to the SQLite database file.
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

private:
    QString nom_;
    QString erreur_;
    bool transaction_ = false;
    mutable QHash<QString, QHash<QString, TypeColonne>> cacheTypes_;
    void oublierTypes() { cacheTypes_.clear(); }
    friend class JeuEnregistrements;
};

// Reads a declared SQL type ("char(12)", "Integer", "Currency", "Date" ...).
TypeColonne lireTypeColonne(const QString& declare);
