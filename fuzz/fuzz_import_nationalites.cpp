// The import of the nationality file from any file: it stores every
// nationality or nothing, stores only a file of text, and leaves no
// transaction open.
#include "employees/ImportNationalites.h"
#include "fuzz/SupportFuzz.h"
#include "platform/Connexion.h"

HARNAIS_FUZZ(import_nationalites)
{
    const FichierFuzz fichier(donnees, taille);
    if (fichier.chemin().isEmpty())
        return;
    Connexion& cn = baseFuzz();
    const ResultatImportNationalites r = importerNationalites(cn, fichier.chemin());
    if (cn.enTransaction())
        echecFuzz("transaction laissée ouverte");
    const qint64 lignes = compterLignes(cn, QStringLiteral("Nationalite"));
    if (r.etat == ResultatImportNationalites::Fait ? lignes != r.ajoutees : lignes != 0)
        echecFuzz("les nationalités stockées diffèrent du résultat");
    if (r.etat == ResultatImportNationalites::Fait && !estTexteWindows1252(jusquALigneFin(fichier.contenu())))
        echecFuzz("import fait d'un fichier qui n'est pas du texte Windows-1252");
    if (r.etat == ResultatImportNationalites::Echec && r.cause.isEmpty())
        echecFuzz("import en échec sans cause");
    viderTables(cn, {QStringLiteral("Nationalite")});
}
