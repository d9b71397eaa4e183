// The import of an older DAS file from any file. The reader accepts the file
// with no fault or refuses it with at least one, each fault on a line of the
// file, and keeps no line of a refused file; an accepted file's lines are
// numbered from 3 in the file's order, have their dates, and name an SS
// number once at most. The import of an accepted file into an empty
// database stores the employer, the campaign, the header and one employee
// and one line a file line, or nothing; it leaves no transaction open.
#include <QSet>

#include "core/Zeros.h"
#include "das/ImportDas.h"
#include "fuzz/SupportFuzz.h"
#include "platform/Connexion.h"

namespace {

// The last campaign year a file may name: fixed, so that an input is read the
// same whatever the day of its run.
constexpr int AnneeCourante = 2100;

const QStringList TablesImport = {QStringLiteral("ligne_das"), QStringLiteral("salarie"), QStringLiteral("entete_das"),
                                  QStringLiteral("annee"), QStringLiteral("employeur")};

void verifierLecture(const LectureFichierDas& lu)
{
    for (const ErreurImport& e : lu.erreurs)
        if (e.ligne < 1 || e.cause.isEmpty())
            echecFuzz("faute sans ligne ou sans cause");
    if (lu.issue != LectureFichierDas::Lu) {
        if (lu.erreurs.isEmpty())
            echecFuzz("fichier refusé sans faute");
        if (!lu.fichier.lignes.isEmpty())
            echecFuzz("fichier refusé mais des lignes gardées");
        return;
    }
    if (!lu.erreurs.isEmpty())
        echecFuzz("fichier accepté avec des fautes");
    const EnteteDasImportee& e = lu.fichier.entete;
    if (e.annee < 1998 || e.annee > AnneeCourante || e.numEmp.size() != 8 || e.type < 0 || e.totalSalarie < 0)
        echecFuzz("entête acceptée hors de ses bornes");
    qsizetype precedente = 2;
    QSet<QString> numeros;
    for (const LigneDasImportee& l : lu.fichier.lignes) {
        if (l.numero <= precedente)
            echecFuzz("lignes hors de l'ordre du fichier");
        precedente = l.numero;
        if (!l.naissance.isValid() || l.duree < 0)
            echecFuzz("ligne acceptée sans date de naissance ou de durée négative");
        if (l.champs.numSalarie != NumeroSalarieVide) {
            if (numeros.contains(l.champs.numSalarie))
                echecFuzz("un numéro de sécurité sociale accepté deux fois");
            numeros.insert(l.champs.numSalarie);
        }
    }
}

} // namespace

HARNAIS_FUZZ(import_das)
{
    const FichierFuzz fichier(donnees, taille);
    if (fichier.chemin().isEmpty())
        return;
    const LectureFichierDas lu = lireFichierDas(fichier.chemin(), AnneeCourante);
    verifierLecture(lu);
    if (lu.issue != LectureFichierDas::Lu)
        return;

    Connexion& cn = baseFuzz();
    const ResultatImportDas r = importerFichierDas(cn, lu.fichier);
    if (cn.enTransaction())
        echecFuzz("transaction laissée ouverte");
    const qint64 lignes = lu.fichier.lignes.size();
    if (r.issue == ResultatImportDas::Importe) {
        if (!r.employeurAjoute || !r.campagneAjoutee || r.salariesAjoutes != lignes || r.lignesAjoutees != lignes)
            echecFuzz("import réussi mais ses comptes diffèrent du fichier");
        if (compterLignes(cn, QStringLiteral("employeur")) != 1 || compterLignes(cn, QStringLiteral("annee")) != 1
            || compterLignes(cn, QStringLiteral("entete_das")) != 1
            || compterLignes(cn, QStringLiteral("salarie")) != lignes
            || compterLignes(cn, QStringLiteral("ligne_das")) != lignes)
            echecFuzz("import réussi mais les lignes stockées diffèrent du fichier");
    } else {
        if (r.issue == ResultatImportDas::EnteteExistante)
            echecFuzz("entête existante dans une base vide");
        for (const QString& table : TablesImport)
            if (compterLignes(cn, table) != 0)
                echecFuzz("import en échec mais des lignes restent");
    }
    viderTables(cn, TablesImport);
}
