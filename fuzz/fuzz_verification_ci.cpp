// The check of a CI file, either format, on any file: it ends, with or
// without a verdict, and never crashes; it gives a verdict only on a file of
// text in Windows-1252, as the program's own readers take it.
#include "fuzz/SupportFuzz.h"
#include "validation/VerificationCi.h"

HARNAIS_FUZZ(verification_ci)
{
    const FichierFuzz fichier(donnees, taille);
    if (fichier.chemin().isEmpty())
        return;
    const ResultatVerification r = verifierFichierCi(fichier.chemin(), QDate(2024, 3, 15));
    if (r.verdictRendu && !estTexteWindows1252(fichier.contenu()))
        echecFuzz("verdict rendu sur un fichier qui n'est pas du texte Windows-1252");
}
