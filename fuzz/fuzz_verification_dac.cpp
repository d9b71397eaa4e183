// The check of a DAC file on any file: it ends, with or without a verdict,
// and never crashes.
#include "fuzz/SupportFuzz.h"
#include "validation/VerificationDac.h"

HARNAIS_FUZZ(verification_dac)
{
    const FichierFuzz fichier(donnees, taille);
    if (!fichier.chemin().isEmpty())
        verifierFichierDac(fichier.chemin(), QDate(2024, 3, 15));
}
