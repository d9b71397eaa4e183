// The check of a DAS file on any file: it ends, with or without a verdict,
// and never crashes; it gives a verdict only on a file of text in
// Windows-1252, as the program's own readers take it.
#include "fuzz/SupportFuzz.h"
#include "validation/VerificationDas.h"

HARNAIS_FUZZ(verification_das)
{
    const FichierFuzz fichier(donnees, taille);
    if (fichier.chemin().isEmpty())
        return;
    const ResultatVerification r = verifierFichierDas(fichier.chemin(), QDate(2024, 3, 15));
    if (r.verdictRendu && !estTexteWindows1252(fichier.contenu()))
        echecFuzz("verdict rendu sur un fichier qui n'est pas du texte Windows-1252");
}
