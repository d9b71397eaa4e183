#pragma once

#include "core/Declarations.h"

// The nominative declaration (DAC) as a declaration: a header of table
// Entete_Dac per employer, period and declaration number, and its lines in
// Ligne_Dac, each summed by its wage base (a currency amount); the header
// also counts its lines of an entry ("E") in effectif_reel. Employer numbers
// and period codes are fixed-width texts, compared without their padding
// blanks.
const DescriptionDeclaration& declarationDac();

// The key of a DAC header from its three values.
CleEntete cleDac(const QString& numEmployeur, const QString& periode, int typeDac, qint64 ligne = -1);
