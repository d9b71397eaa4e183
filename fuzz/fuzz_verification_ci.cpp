// The check of a CI file, either format, on any file: it ends, with or
// without a verdict, and never crashes.
#include "fuzz/SupportFuzz.h"
#include "validation/VerificationCi.h"

HARNAIS_FUZZ(verification_ci)
{
    const FichierFuzz fichier(donnees, taille);
    if (!fichier.chemin().isEmpty())
        verifierFichierCi(fichier.chemin(), QDate(2024, 3, 15));
}
