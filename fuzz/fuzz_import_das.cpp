// The import of an older DAS file from any file into an empty database: it
// stores the employer, the campaign, the header and one employee and one DAS
// line a file line, an SS number once at most, each employee with his birth
// date, and only a file of text; or it refuses the file with a fault on one
// of its lines, or the database's, and stores nothing. It leaves no
// transaction open.
#include "das/ImportDas.h"
#include "fuzz/SupportFuzz.h"
#include "platform/Connexion.h"

namespace {

// The last campaign year a file may name: fixed, so that an input is read the
// same whatever the day of its run.
constexpr int AnneeCourante = 2100;

const QStringList TablesImport = {QStringLiteral("ligne_das"), QStringLiteral("salarie"), QStringLiteral("entete_das"),
                                  QStringLiteral("annee"), QStringLiteral("employeur")};

} // namespace

HARNAIS_FUZZ(import_das)
{
    const FichierFuzz fichier(donnees, taille);
    if (fichier.chemin().isEmpty())
        return;
    Connexion& cn = baseFuzz();
    const ResultatImportDas r = importerFichierDas(cn, fichier.chemin(), AnneeCourante);
    if (cn.enTransaction())
        echecFuzz("transaction laissée ouverte");
    if (r.issue == ResultatImportDas::Importe) {
        const EnteteDasImportee& e = r.entete;
        if (e.annee < 1998 || e.annee > AnneeCourante || e.numEmp.size() != 8 || e.type < 0 || e.totalSalarie < 0)
            echecFuzz("entête acceptée hors de ses bornes");
        const qint64 lignes = r.lignesAjoutees;
        if (!r.employeurAjoute || !r.campagneAjoutee || r.salariesAjoutes != lignes)
            echecFuzz("import réussi mais ses comptes diffèrent du fichier");
        if (compterLignes(cn, QStringLiteral("employeur")) != 1 || compterLignes(cn, QStringLiteral("annee")) != 1
            || compterLignes(cn, QStringLiteral("entete_das")) != 1
            || compterLignes(cn, QStringLiteral("salarie")) != lignes
            || compterLignes(cn, QStringLiteral("ligne_das")) != lignes)
            echecFuzz("import réussi mais les lignes stockées diffèrent du fichier");
        if (compterLignes(cn, QStringLiteral("salarie where date_naiss is null")) != 0
            || compterLignes(cn, QStringLiteral("ligne_das where nbj_travail < 0")) != 0)
            echecFuzz("ligne acceptée sans date de naissance ou de durée négative");
        if (compterLignes(cn, QStringLiteral("(select num_salarie from ligne_das where num_salarie <> '000000000000' "
                                             "group by num_salarie having count(*) > 1)"))
            != 0)
            echecFuzz("un numéro de sécurité sociale accepté deux fois");
        if (!estTexteWindows1252(fichier.contenu()))
            echecFuzz("import réussi d'un fichier qui n'est pas du texte Windows-1252");
    } else {
        if (r.issue == ResultatImportDas::EnteteExistante)
            echecFuzz("entête existante dans une base vide");
        if (r.issue == ResultatImportDas::Incorrect && (r.erreur.ligne < 1 || r.erreur.cause.isEmpty()))
            echecFuzz("fichier refusé sans ligne ou sans cause");
        for (const QString& table : TablesImport)
            if (compterLignes(cn, table) != 0)
                echecFuzz("import en échec mais des lignes restent");
    }
    viderTables(cn, TablesImport);
}
