// The import of an employee file from any file: it stores the whole file or
// nothing, counts every employee line as added or ignored, stores only a file
// of text, and leaves no transaction open.
#include "employees/ImportSalaries.h"
#include "fuzz/SupportFuzz.h"
#include "platform/Connexion.h"
#include "platform/FichierTexte.h"
#include "platform/LecteurLignes.h"

HARNAIS_FUZZ(import_salaries)
{
    const FichierFuzz fichier(donnees, taille);
    if (fichier.chemin().isEmpty())
        return;
    Connexion& cn = baseFuzz();
    const ResultatImportSalaries r = importerFichierSalaries(cn, fichier.chemin());
    if (cn.enTransaction())
        echecFuzz("transaction laissée ouverte");
    const qint64 salaries = compterLignes(cn, QStringLiteral("salarie"));
    const qint64 employeurs = compterLignes(cn, QStringLiteral("employeur"));
    if (r.reussi) {
        if (salaries != r.ajoutes || employeurs != 1 || !r.employeurAjoute)
            echecFuzz("import réussi mais les lignes stockées diffèrent des comptes");
        // The employee lines as the whole-file reader cuts them, without the
        // end-of-file mark and the blank lines that close the file.
        QStringList lignes = decouperLignes(sansMarqueFinale(fichier.contenu()).toByteArray()).mid(2);
        while (!lignes.isEmpty() && lignes.last().trimmed().isEmpty())
            lignes.removeLast();
        if (r.ajoutes + r.ignores != lignes.size())
            echecFuzz("une ligne ni ajoutée ni ignorée");
        if (!estTexteWindows1252(fichier.contenu()))
            echecFuzz("import réussi d'un fichier qui n'est pas du texte Windows-1252");
    } else {
        if (salaries != 0 || employeurs != 0)
            echecFuzz("import en échec mais des lignes restent");
        if (r.erreur.cause.isEmpty())
            echecFuzz("import en échec sans cause");
    }
    viderTables(cn, {QStringLiteral("salarie"), QStringLiteral("employeur")});
}
