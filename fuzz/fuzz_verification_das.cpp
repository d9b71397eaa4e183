// The check of a DAS file on any file: it ends, with or without a verdict,
// and never crashes.
#include "fuzz/SupportFuzz.h"
#include "validation/VerificationDas.h"

HARNAIS_FUZZ(verification_das)
{
    const FichierFuzz fichier(donnees, taille);
    if (!fichier.chemin().isEmpty())
        verifierFichierDas(fichier.chemin(), QDate(2024, 3, 15));
}
