// The seeding of a reference table from any file: it stores every data line
// or nothing, stores only a file of text, and leaves no transaction open. The file's name chooses the
// table ("Communes.txt", "Wilayas.txt"; the banks otherwise).
#include "core/Amorcage.h"
#include "fuzz/SupportFuzz.h"
#include "platform/Connexion.h"
#include "platform/JeuEnregistrements.h"

HARNAIS_FUZZ(amorcage)
{
    const FichierFuzz fichier(donnees, taille);
    if (fichier.chemin().isEmpty())
        return;
    const QString nom = fichier.nom().toUpper();
    const FichierReference& ref = nom == QLatin1String("COMMUNES.TXT") ? referenceCommunes()
        : nom == QLatin1String("WILAYAS.TXT")                          ? referenceWilayas()
                                                                       : referenceBanques();
    Connexion& cn = baseFuzz();
    JeuEnregistrements rs;
    QString erreur;
    const ResultatAmorcage r = amorcerTable(cn, rs, ref, fichier.chemin(), &erreur);
    if (cn.enTransaction())
        echecFuzz("transaction laissée ouverte");
    if (r != ResultatAmorcage::Fait && compterLignes(cn, ref.table) != 0)
        echecFuzz("amorçage en échec mais des lignes restent");
    if (r == ResultatAmorcage::Fait && compterLignes(cn, ref.table) != rs.nombre())
        echecFuzz("le jeu ne montre pas la table amorcée");
    if (r == ResultatAmorcage::Fait && !estTexteWindows1252(jusquALigneFin(fichier.contenu())))
        echecFuzz("amorçage fait d'un fichier qui n'est pas du texte Windows-1252");
    if (r == ResultatAmorcage::Echec && erreur.isEmpty())
        echecFuzz("amorçage en échec sans cause");
    viderTables(cn, {ref.table});
}
