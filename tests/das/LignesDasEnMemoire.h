#pragma once

// DAS lines built in memory, as lireDonneesDas returns them, for the tests of
// the pre-export checks and of the file's lines.

#include <QDate>
#include <QString>
#include <QVariant>
#include <map>

#include "core/Main1.h"
#include "das/DonneesDas.h"

namespace das_memoire {

// "8512345678" and its key: a national born in 1985 whose birth certificate
// ends with 1234.
inline QString numeroSS(const QString& dix = QStringLiteral("8512345678")) { return dix + CalculCle(dix); }

using Changements = std::map<QString, QVariant>;

// A national's line of campaign 2019 that every check passes: a valid SS
// number and a valid bank account.
inline LigneDas ligne(const Changements& changements = {})
{
    LigneDas l;
    l.salariePresent = true;
    l.valeurs = {
        {"num_salarie", numeroSS()},
        {"cpt_z", 1},
        {"sal_annuel", 240000.5},
        {"nbj_travail", 12},
        {"type_dure", "M"},
        {"date_es", "2018-07-01"},
        {"type_date_es", "E"},
        {"nom", "BENALI"},
        {"prenom", "AHMED"},
        {"sf", "M"},
        {"sexe", "M"},
        {"date_naiss", "1985-03-15"},
        {"lieu_naiss", "ALGER"},
        {"adresse", "12 RUE DES FRERES BOUADOU"},
        {"profes", "MACON"},
        {"ville", "ALGER"},
        {"c_postal", "16000"},
        {"presume", "N"},
        {"etranger", "N"},
        {"num_cpt_ccp", QVariant()},
        {"num_cpt_banc", "00112345678901234561"},
        {"banque", "001"},
        {"agence_banque", "00101"},
        {"Telephone", "0550123456"},
        {"Email", "a.b@mail.com"},
        {"CinNumber", "123456789012345"},
        {"IdNat", "004"},
        {"NumActeNaiss", "01234"},
        {"NIN", "123456789012345678"},
        {"PrenomPere", "MOHAMED"},
        {"NomMere", "SAIDI"},
        {"PrenomMere", "FATIMA"},
    };
    for (const auto& [colonne, valeur] : changements)
        l.valeurs.insert(colonne, valeur);
    return l;
}

// A declaration of 2019 of these lines, its declared totals those of the lines.
inline DonneesDas declaration(const QList<LigneDas>& lignes, int type = 1)
{
    DonneesDas d;
    d.lue = true;
    d.enteteTrouvee = true;
    d.lignes = lignes;
    d.entete = {QStringLiteral("12345678"), 2019, type, d.sommeLignes().versDouble(), d.nombreLignes()};
    return d;
}

} // namespace das_memoire
