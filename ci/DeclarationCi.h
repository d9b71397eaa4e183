#pragma once

#include "core/Declarations.h"

// The bad-weather unemployment declaration (CI) as a declaration: a header of
// table Entete_CI per building-site stoppage, keyed by its reference
// N_Identifiant alone, and its lines in Detail_CI, which carry that
// reference as N_Identif and are summed by their indemnity.
const DescriptionDeclaration& declarationCi();

// The key of a CI header from its reference, as stored (trimmed).
CleEntete cleCi(const QString& reference, qint64 ligne = -1);
