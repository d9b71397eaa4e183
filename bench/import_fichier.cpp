// Imports one file into a fresh database of a temporary folder, as the import
// windows do, and prints the outcome: the program that /usr/bin/time -v
// measures for the time and the memory of the import of a large file.
//
//   import_fichier salaries <file>
//   import_fichier das <file>
#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>

#include "core/Schema.h"
#include "das/ImportDas.h"
#include "employees/ImportSalaries.h"
#include "platform/Connexion.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3 || (arguments[1] != QLatin1String("salaries") && arguments[1] != QLatin1String("das"))) {
        std::fprintf(stderr, "import_fichier salaries|das <fichier>\n");
        return 2;
    }
    QTemporaryDir dossier;
    Connexion cn(QStringLiteral("mesure"));
    if (!cn.ouvrirOuCreer(dossier.filePath(QStringLiteral("das.db"))) || !Schema::creerBaseComplete(cn)) {
        std::fprintf(stderr, "base non créée : %s\n", qPrintable(cn.derniereErreur()));
        return 2;
    }
    if (arguments[1] == QLatin1String("salaries")) {
        const ResultatImportSalaries r = importerFichierSalaries(cn, arguments[2]);
        if (r.reussi)
            std::printf("importé : %d ajoutés, %d ignorés\n", r.ajoutes, r.ignores);
        else
            std::printf("refusé : %s\n", qPrintable(r.erreur.texte()));
        return r.reussi ? 0 : 1;
    }
    const ResultatImportDas r = importerFichierDas(cn, arguments[2]);
    if (r.issue == ResultatImportDas::Importe)
        std::printf("importé : %d lignes\n", r.lignesAjoutees);
    else
        std::printf("refusé (%d) : %s\n", int(r.issue), qPrintable(r.erreur.texte()));
    return r.issue == ResultatImportDas::Importe ? 0 : 1;
}
