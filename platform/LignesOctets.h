#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

// The lines of a Windows-1252 text held as bytes, cut where LecteurTexte cuts
// them (CR LF, a lone LF or a lone CR ends a line; no empty line follows a
// final line end), each decoded only when it is asked for: a file of a
// hundred thousand lines is read without ever being held whole as text.
//
//   LignesOctets lignes(octets);
//   for (qsizetype i = 0; i < lignes.nombre(); ++i)
//       ... lignes.ligne(i) ...
class LignesOctets {
public:
    explicit LignesOctets(const QByteArray& octets);

    qsizetype nombre() const { return bornes_.size(); }
    // Line i (from 0), decoded into a text that serves again for the next
    // line asked for: the view holds until then. Empty past the last line.
    QStringView ligne(qsizetype i);
    // Line i (from 0) as a text of its own. Empty past the last line.
    QString texte(qsizetype i) const;
    // How many lines are left once the lines made of blanks only that close
    // the text are left out (a file that ends with an empty line has no
    // record on it); the first `gardees` lines are kept whatever they hold.
    qsizetype nombreSansBlanchesFinales(qsizetype gardees);

private:
    struct Borne {
        qsizetype debut;
        qsizetype longueur;
    };
    QByteArray octets_;
    QList<Borne> bornes_;
    QString ligne_;
};
