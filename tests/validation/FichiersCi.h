#pragma once

#include <QString>
#include <QStringList>
#include <map>

#include "AideVerification.h"

// Small CI files for the tests: a header and an employee line that every
// check accepts, each with the fields a test changes (1-based), written in
// the ";" layout or in the fixed-column one.
namespace FichiersCi {

using ::avecChangements;

// A header that every check accepts: 900 of indemnities for one employee,
// its three charges, a valid bank account. Fields as the export writes them.
inline QStringList entete(const std::map<int, QString>& changements = {})
{
    const QStringList champs{
        QStringLiteral("123456780000000001"),     // 1 N_Identifiant
        QStringLiteral("01/02/2024"),             // 2 date_arret
        QStringLiteral("15/02/2024"),             // 3 date_reprise
        QStringLiteral("900"),                    // 4 montant_indemnise
        QStringLiteral("1"),                      // 5 effect_mis_arret
        QStringLiteral("234"),                    // 6 ChargePat (26 %)
        QStringLiteral("109.89"),                 // 7 ChargeCp (12.21 %)
        QStringLiteral("3.38"),                   // 8 ChargeCi (0.375 % = 3.375)
        QStringLiteral("40"),                     // 9 HTS
        QStringLiteral("00112345678901234561"),   // 10 NCompteBnq
        QStringLiteral("BNA AGENCE 101"),         // 11 LibAgBnq
        QStringLiteral("021000000"),              // 12 Telephone
    };
    return avecChangements(champs, changements);
}

// An employee line that every check accepts: 8 hours at 150 an hour, 900 of
// indemnity.
inline QStringList employe(const std::map<int, QString>& changements = {})
{
    const QStringList champs{
        QStringLiteral("851234567826"),   // 1 N_SecSoc
        QStringLiteral("BENALI"),         // 2 nom
        QStringLiteral("AHMED"),          // 3 prenom
        QStringLiteral("15/03/1985"),     // 4 date_naiss
        QStringLiteral("MACON"),          // 5 profes
        QStringLiteral("01/01/2020"),     // 6 Date_embauche
        QStringLiteral("01/02/2024"),     // 7 date_arret
        QStringLiteral("15/02/2024"),     // 8 date_reprise
        QStringLiteral("8"),              // 9 Nb_heure
        QStringLiteral("150"),            // 10 Salaire_Horaire
        QStringLiteral("900"),            // 11 Mt_Indemnise
    };
    return avecChangements(champs, changements);
}

inline QString ligneV2(const QStringList& champs) { return champs.join(QLatin1Char(';')) + QLatin1Char(';'); }

// The fixed-column layout: each field left-justified in its width.
inline QString colonnes(const QStringList& champs, std::initializer_list<int> largeurs)
{
    QString t;
    int k = 0;
    for (int largeur : largeurs)
        t += champs.value(k++).leftJustified(largeur, QLatin1Char(' '), true);
    return t;
}

inline QString enteteV1(const QStringList& e)
{
    // The identifier splits into the employer number and the reference; the
    // hours per week take two columns; there is no telephone.
    return colonnes({e[0].left(8), e[0].mid(8), e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8], e[9], e[10]},
                    {8, 10, 10, 10, 15, 5, 15, 15, 15, 2, 20, 30});
}

inline QString ligneV1(const QStringList& champs) { return colonnes(champs, {12, 30, 30, 10, 25, 10, 10, 10, 5, 15, 15}); }
} // namespace FichiersCi
