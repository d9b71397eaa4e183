/*
 * Builds fixed-width text lines for employee import tests. champ pads or cuts each field to its
 * width, while employeur and Salarie::ligne join their fields in column order. fichier puts the
 * header constant and one employer line before the given employee lines. Salarie gives every field
 * but the number a default, so salarie() needs only a number and an optional date.
 */
#pragma once

#include <QString>
#include <QStringList>

#include "employees/ImportSalaries.h"

// Lines of an employee import file, each field padded to its columns.
namespace lignes_import {

// Pads with spaces or truncates (the true flag), e.g. "ABC" at width 5 gives "ABC  " and "ABCDEFG"
// gives "ABCDE".
inline QString champ(const QString& texte, int largeur) { return texte.leftJustified(largeur, QLatin1Char(' '), true); }

inline QString employeur(const QString& num, const QString& raison = QStringLiteral("SOCIETE BATIMENT"),
                         const QString& adresse = QStringLiteral("12 RUE DES FRERES"))
{
    // Always 88 characters: 8 + 40 + 40.
    return champ(num, 8) + champ(raison, 40) + champ(adresse, 40);
}

struct Salarie {
    QString num;
    QString nom = QStringLiteral("Benali");
    QString prenom = QStringLiteral("Karim");
    QString sf = QStringLiteral("M");
    QString date = QStringLiteral("01/02/1980");
    QString lieu = QStringLiteral("ALGER");
    QString adresse = QStringLiteral("3 CITE DES PINS");
    QString profes = QStringLiteral("MACON");
    QString ville = QStringLiteral("BLIDA");
    QString cPostal = QStringLiteral("09000");
    QString presume = QStringLiteral("N");
    QString etranger = QStringLiteral("N");

    QString ligne() const
    {
        // Widths sum to 210, so each line has that length whatever the field contents.
        return champ(num, 12) + champ(nom, 15) + champ(prenom, 15) + champ(sf, 1) + champ(date, 10) + champ(lieu, 40)
            + champ(adresse, 40) + champ(profes, 20) + champ(ville, 50) + champ(cPostal, 5) + champ(presume, 1)
            + champ(etranger, 1);
    }
};

inline Salarie salarie(const QString& num, const QString& date = QStringLiteral("01/02/1980"))
{
    Salarie s;
    s.num = num;
    s.date = date;
    return s;
}

// A whole file: the format line, the employer line, then the employee lines.
inline QStringList fichier(const QString& numEmployeur, const QStringList& salaries)
{
    // Order matters: header, then employer, then employees as given.
    return QStringList{EnteteFichierSalaries, employeur(numEmployeur)} + salaries;
}

} // namespace lignes_import
