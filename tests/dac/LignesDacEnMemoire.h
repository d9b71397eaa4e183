#pragma once

// DAC lines built in memory, as lireDonneesDac returns them, for the tests of
// the pre-export checks and of the file's lines.

#include <QString>
#include <QVariant>
#include <map>

#include "core/Main1.h"
#include "dac/ControleDacExport.h"
#include "dac/DonneesDac.h"

namespace dac_memoire {

// "8512345678" and its key: a national born in 1985 whose birth certificate
// ends with 1234.
inline QString numeroSS(const QString& dix = QStringLiteral("8512345678")) { return dix + CalculCle(dix); }

using Changements = std::map<QString, QVariant>;

// A national's entry of 2020 that every check passes: a valid SS number, a
// commune of the table, a NIN, a valid bank account.
inline LigneDac ligne(const Changements& changements = {})
{
    LigneDac l;
    l.salariePresent = true;
    l.valeurs = {
        {"NumSalarie", numeroSS()},
        {"cpt_z", 1},
        {"Assiette", 40000.5},
        {"NbJt", 22},
        {"type_Nbjt", "J"},
        {"date_es", "2020-01-02"},
        {"type_es", "E"},
        {"nom", "BENALI"},
        {"prenom", "AHMED"},
        {"date_naiss", "1985-03-15"},
        {"presume", "N"},
        {"NumActeNaiss", "01234"},
        {"CommuneNaiss", "1601"},
        {"PrenomPere", "MOHAMED"},
        {"NomMere", "SAIDI"},
        {"PrenomMere", "FATIMA"},
        {"etranger", "N"},
        {"NIN", "123456789012345678"},
        {"num_cpt_ccp", QVariant()},
        {"num_cpt_banc", "00112345678901234561"},
        {"profes", "MACON"},
        {"Telephone", "0550123456"},
        {"Email", "a.b@mail.com"},
        {"CinNumber", "123456789012345"},
        {"IdNat", "004"},
        {"adresse", "12 RUE DES FRERES BOUADOU"},
    };
    for (const auto& [colonne, valeur] : changements)
        l.valeurs.insert(colonne, valeur);
    return l;
}

// A DAC of 12345678 for January 2020 of these lines, its declared totals
// those of the lines.
inline DonneesDac declaration(const QList<LigneDac>& lignes, int type = 1)
{
    DonneesDac d;
    d.lue = true;
    d.enteteTrouvee = true;
    d.lignes = lignes;
    int entrees = 0;
    for (const LigneDac& l : lignes)
        entrees += l.texte("type_es") == "E";
    d.entete = {QStringLiteral("12345678"), QStringLiteral("202001"), type,
                d.sommeLignes().versDouble(), d.nombreLignes(), entrees};
    return d;
}

// The commune codes of the test environment's table.
inline CodesCommunes communes()
{
    CodesCommunes c;
    c.lus = true;
    c.codes = {"0101", "0102", "1601", "1602"};
    return c;
}

} // namespace dac_memoire
