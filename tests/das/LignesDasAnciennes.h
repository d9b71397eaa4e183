/*
 * Builds the fixed-width text of DAS files in the older formats for import tests. champ cuts or
 * pads each value to its width, Entete and Ligne join their fields in column order from defaults
 * that a test overrides one at a time, and fichier puts the format line and the header line before
 * the employee lines. A test changes one field and checks how the import reacts.
 */
#pragma once

#include <QString>
#include <QStringList>

#include "das/ImportDas.h"

// Lines of a DAS file of the older formats, each field padded to its columns.
namespace lignes_das {

// leftJustified with truncation on makes every field exactly its width, e.g. "ALGER" at width 3
// gives "ALG" and "12" at width 5 gives "12   ", so the column offsets never shift whatever the
// value.
inline QString champ(const QString& texte, int largeur) { return texte.leftJustified(largeur, QLatin1Char(' '), true); }

struct Entete {
    QString numEmp = QStringLiteral("12345678");
    QString annee = QStringLiteral("2019");
    QString type = QStringLiteral("1");
    QString somme = QStringLiteral("480000,50");
    QString total = QStringLiteral("2");

    QString ligne() const
    {
        // 8+4+2+15+5 = 34 columns; with the defaults the type "1" takes two columns as "1 " and
        // the total "2" takes five.
        return champ(numEmp, 8) + champ(annee, 4) + champ(type, 2) + champ(somme, 15) + champ(total, 5);
    }
};

struct Ligne {
    QString num;
    QString nom = QStringLiteral("BENALI");
    QString prenom = QStringLiteral("KARIM");
    QString sf = QStringLiteral("m");
    QString naissance = QStringLiteral("01/02/1980");
    QString lieu = QStringLiteral("ALGER");
    QString adresse = QStringLiteral("3 CITE DES PINS");
    QString ville = QStringLiteral("BLIDA");
    QString cPostal = QStringLiteral("09000");
    QString presume = QStringLiteral("N");
    QString etranger = QStringLiteral("N");
    QString ccp = QStringLiteral("1234567 89");
    QString banque = QStringLiteral("00112345678901234561");
    QString zoneBanque = QStringLiteral("BNA AGENCE 001");
    QString profes = QStringLiteral("MACON");
    QString salaire = QStringLiteral("240 000,25");
    QString duree = QStringLiteral("12");
    QString unite = QStringLiteral("m");
    QString dateEs = QStringLiteral("01/07/2018");
    QString mouvement = QStringLiteral("e");
    QString sexe = QStringLiteral("M");
    QString telephone = QStringLiteral("0550123456");
    QString email = QStringLiteral("k.benali@mail.dz");
    QString cin = QStringLiteral("123456789012345");
    QString nationalite = QStringLiteral("004");

    // 358 columns; 426 with the second format's fields.
    QString ligne(bool deuxiemeFormat = false) const
    {
        // num has no default, so a Ligne built without it starts with twelve blanks.
        QString l = champ(num, 12) + champ(nom, 30) + champ(prenom, 30) + champ(sf, 1) + champ(naissance, 10)
            + champ(lieu, 40) + champ(adresse, 50) + champ(ville, 50) + champ(cPostal, 5) + champ(presume, 1)
            + champ(etranger, 1) + champ(ccp, 20) + champ(banque, 20) + champ(zoneBanque, 30) + champ(profes, 25)
            + champ(salaire, 15) + champ(duree, 5) + champ(unite, 1) + champ(dateEs, 10) + champ(mouvement, 1)
            + champ(sexe, 1);
        // The second format's fields come after the sex column, so a line of the first format is a
        // prefix of the same Ligne in the second format.
        if (deuxiemeFormat)
            l += champ(telephone, 10) + champ(email, 40) + champ(cin, 15) + champ(nationalite, 3);
        return l;
    }
};

// Every field keeps its default and only the number is set, so tests get distinct lines by varying
// the number alone.
inline Ligne ligne(const QString& num)
{
    Ligne l;
    l.num = num;
    return l;
}

// A whole file: the format line, the header line, then the employee lines.
inline QStringList fichier(bool deuxiemeFormat, const Entete& entete, const QList<Ligne>& lignes)
{
    // The same flag picks the format line and the width of every employee line, so the header and
    // the lines always agree on the format.
    QStringList l{deuxiemeFormat ? EnteteDasV2 : EnteteDasV1, entete.ligne()};
    for (const Ligne& x : lignes)
        l << x.ligne(deuxiemeFormat);
    return l;
}

} // namespace lignes_das
