#pragma once

#include "core/Declarations.h"

// The annual wage declaration (DAS) as a declaration: a header of table
// entete_das per employer, campaign year and declaration number, and its
// lines in ligne_das, each summed by its annual wage.
const DescriptionDeclaration& declarationDas();

// The key of a DAS header from its three values.
CleEntete cleDas(const QString& numEmp, int annee, int typeDas, qint64 ligne = -1);
