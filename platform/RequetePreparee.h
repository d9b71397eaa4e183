#pragma once

#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

class Connexion;

// An empty field is stored as an empty text, never as Null, as a row
// written through a record set would be.
inline QVariant texteStocke(const QString& s) { return s.isEmpty() ? QVariant(QStringLiteral("")) : QVariant(s); }

// A statement prepared once and run once a row, its values bound in order:
// the bulk writers (imports, transfers) prepare each of their statements
// once, which keeps a file of a hundred thousand lines to a few seconds.
//
//   RequetePreparee ajout(cn, "INSERT INTO T (a, b) VALUES (?, ?)");
//   if (!ajout.executer({a, b})) ... ajout.erreur() ...
class RequetePreparee {
public:
    RequetePreparee(Connexion& cn, const QString& sql);

    // Runs the statement with these values. False when it could not be
    // prepared or the database refused it (erreur() says why).
    bool executer(const QVariantList& valeurs = {});
    // The same with the values given one by one: each is bound as it comes,
    // with no list of them built for the row.
    template <class... Valeurs> bool executerAvec(const Valeurs&... valeurs)
    {
        if (!prete_)
            return false;
        int i = 0;
        (q_.bindValue(i++, enVariant(valeurs)), ...);
        return q_.exec();
    }
    // After a query: whether the last run returned a row; leaves the
    // statement reset.
    bool uneLigne();
    // After a query: the first column of its first row (invalid when there
    // is none); leaves the statement reset.
    QVariant premiereValeur();
    // After a query: moves to its next row; false past the last one.
    bool suivante() { return q_.next(); }
    QVariant valeur(int colonne) const { return q_.value(colonne); }
    QSqlQuery& requete() { return q_; }
    QString erreur() const;

private:
    static const QVariant& enVariant(const QVariant& v) { return v; }
    template <class T> static QVariant enVariant(const T& v) { return QVariant(v); }

    Connexion* cn_;
    QSqlQuery q_;
    bool prete_ = false;
};
