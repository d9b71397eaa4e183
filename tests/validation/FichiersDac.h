#pragma once

#include <QString>
#include <QStringList>
#include <map>

#include "AideVerification.h"

// Small DAC files for the tests: a header and an employee line that every
// check of period 2020T1 accepts, each with the fields a test changes, and
// the name the export gives to the file.
namespace FichiersDac {

inline const QString VingtZeros(20, QLatin1Char('0'));

// A national employee line that passes every check of period 2020T1: an
// entry on the first day of the quarter, 66 days (528 hours) for a wage base
// of 113.64 an hour.
inline QStringList employe()
{
    return {
        numeroSS(QStringLiteral("85")),            // 1 NumSalarie
        QStringLiteral("BENALI"),                  // 2 nom
        QStringLiteral("AHMED"),                   // 3 prenom
        QStringLiteral("15/03/1985"),              // 4 date_naiss
        QStringLiteral("N"),                       // 5 presume
        QStringLiteral("01234"),                   // 6 NumActeNaiss
        QStringLiteral("1601"),                    // 7 CommuneNaiss
        QStringLiteral("MOHAMED"),                 // 8 PrenomPere
        QStringLiteral("SAIDI"),                   // 9 NomMere
        QStringLiteral("FATIMA"),                  // 10 PrenomMere
        QStringLiteral("N"),                       // 11 etranger
        QStringLiteral("123456789012345678"),      // 12 NIN
        VingtZeros,                                // 13 num_cpt_ccp
        QStringLiteral("00112345678901234561"),    // 14 num_cpt_banc
        QStringLiteral("MACON"),                   // 15 profes
        QStringLiteral("60000,50"),                // 16 Assiette
        QStringLiteral("66"),                      // 17 NbJt
        QStringLiteral("J"),                       // 18 type_Nbjt
        QStringLiteral("01/01/2020"),              // 19 date_es
        QStringLiteral("E"),                       // 20 type_es
        QStringLiteral("0550123456"),              // 21 telephone
        QStringLiteral("a.b@mail.com"),            // 22 Email
        QStringLiteral("123456789012345"),         // 23 CinNumber
        QStringLiteral("004"),                     // 24 IdNat
        QStringLiteral("12 RUE DES FRERES BOUADOU"), // 25 adresse
    };
}

inline QStringList employe(const std::map<int, QString>& changements) { return avecChangements(employe(), changements); }

// The header line: employer, period, DAC number, total of wage bases, number
// of employees, number without the leavers.
inline QStringList entete(const std::map<int, QString>& changements = {})
{
    return avecChangements({QStringLiteral("12345678"), QStringLiteral("2020T1"), QStringLiteral("1"),
                            QStringLiteral("60000,50"), QStringLiteral("1"), QStringLiteral("1")},
                           changements);
}

// The name the export gives to the file of a header.
inline QString nomExporte(const QStringList& champsEntete)
{
    return champsEntete.value(0) + QStringLiteral("_DAC_NOMINATIVE_") + champsEntete.value(1) + QStringLiteral("_1.txt");
}

} // namespace FichiersDac
