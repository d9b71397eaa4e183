#pragma once

#include <QString>
#include <QStringList>
#include <map>

#include "AideVerification.h"

// Small DAS files for the tests: a header and an employee line that every
// check of campaign 2019 accepts, each with the fields a test changes.
namespace FichiersDas {

// A national employee line that passes every check of campaign 2019.
inline QStringList employe()
{
    return {
        numeroSS(QStringLiteral("85")),           // 1 num_salarie = 851234567826
        QStringLiteral("BENALI"),                 // 2 nom
        QStringLiteral("AHMED"),                  // 3 prenom
        QStringLiteral("M"),                      // 4 sf
        QStringLiteral("15/03/1985"),             // 5 date_naiss
        QStringLiteral("ALGER"),                  // 6 lieu_naiss
        QStringLiteral("12 RUE DES FRERES BOUADOU"), // 7 adresse
        QStringLiteral("ALGER"),                  // 8 ville
        QStringLiteral("16000"),                  // 9 c_postal
        QStringLiteral("N"),                      // 10 presume
        QStringLiteral("N"),                      // 11 etranger
        QString(),                                // 12 num_cpt_ccp
        QStringLiteral("00112345678901234561"),   // 13 num_cpt_banc
        QStringLiteral("001"),                    // 14 banque
        QStringLiteral("00101"),                  // 15 agence_banque
        QStringLiteral("MACON"),                  // 16 profes
        QStringLiteral("240000,50"),              // 17 sal_annuel
        QStringLiteral("12"),                     // 18 nbj_travail
        QStringLiteral("M"),                      // 19 type_dure
        QStringLiteral("01/07/2018"),             // 20 date_es
        QStringLiteral("E"),                      // 21 type_date_es
        QStringLiteral("M"),                      // 22 sexe
        QStringLiteral("0550123456"),             // 23 telephone
        QStringLiteral("a.b@mail.com"),           // 24 Email
        QStringLiteral("123456789012345"),        // 25 CinNumber
        QStringLiteral("004"),                    // 26 IdNat
        QStringLiteral("MOHAMED"),                // 27 PrenomPere
        QStringLiteral("SAIDI"),                  // 28 NomMere
        QStringLiteral("FATIMA"),                 // 29 PrenomMere
        QStringLiteral("123456789012345678"),     // 30 NIN
        QStringLiteral("01234"),                  // 31 NumActeNaiss
    };
}

inline QStringList employe(const std::map<int, QString>& changements) { return avecChangements(employe(), changements); }

inline QStringList entete(const QString& somme = QStringLiteral("240000,50"), const QString& nombre = QStringLiteral("1"),
                   const QString& numero = QStringLiteral("1"))
{
    return {QStringLiteral("12345678"), QStringLiteral("2019"), numero, somme, nombre};
}

} // namespace FichiersDas
