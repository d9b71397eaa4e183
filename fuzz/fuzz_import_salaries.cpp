// The import of an employee file from any file: it stores the whole file or
// nothing, counts every employee line as added or ignored, and leaves no
// transaction open.
#include "employees/ImportSalaries.h"
#include "fuzz/SupportFuzz.h"
#include "platform/Connexion.h"

HARNAIS_FUZZ(import_salaries)
{
    const FichierFuzz fichier(donnees, taille);
    if (fichier.chemin().isEmpty())
        return;
    FichierSalaries f;
    ErreurImport erreur;
    if (!lireFichierSalaries(fichier.chemin(), &f, &erreur))
        return;
    Connexion& cn = baseFuzz();
    const ResultatImportSalaries r = importerSalaries(cn, f);
    if (cn.enTransaction())
        echecFuzz("transaction laissée ouverte");
    const qint64 salaries = compterLignes(cn, QStringLiteral("salarie"));
    const qint64 employeurs = compterLignes(cn, QStringLiteral("employeur"));
    if (r.reussi) {
        if (salaries != r.ajoutes || employeurs != 1 || !r.employeurAjoute)
            echecFuzz("import réussi mais les lignes stockées diffèrent des comptes");
        if (r.ajoutes + r.ignores != f.lignesSalaries.size())
            echecFuzz("une ligne ni ajoutée ni ignorée");
    } else if (salaries != 0 || employeurs != 0) {
        echecFuzz("import en échec mais des lignes restent");
    }
    viderTables(cn, {QStringLiteral("salarie"), QStringLiteral("employeur")});
}
