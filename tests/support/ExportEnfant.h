#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/BoiteMessage.h"

class FenetreEntetes;
class MDI_princ;

// An export run by a child process (ProcessusEnfant) whose files cannot grow
// past a given size (limiterTailleFichiers), as under "ulimit -f" or on a
// full disk: every write past the limit fails, for real, in the system's own
// calls. The parent prepares the database of its EnvironnementTest; the child
// starts the program itself on that root folder (Main, which keeps the
// system from ending it at such a write) and clicks "Exporter Fichier" as the
// clerk does; the parent then reads the boxes the child reported, the files
// and the database.
//
//   ROUTINE_PROGRAMME(exportDas)
//   {
//       return exporterDansLEnfant(argc, argv, [](MDI_princ* p) { ...; return frmentdas::ouverte(); });
//   }
//
//   verifierExportSelonPlace(GetParam(), "exportDas", chemin, echec, succes, lignes);

// In the child, a program routine: starts the program (lancerProgramme),
// its boxes and dialogs scripted; opens the header window that ouvrir opens,
// selects its first header, ticks "Figer le Chemin d'Exportation", limits the
// size of every file this process writes to the bytes of its first argument
// (0: no limit) and clicks "Exporter Fichier"; reports the boxes shown to the
// parent; then the program ends as when the clerk quits. Returns the child's
// exit code: 0; 2 when the program did not load, 3 without the window, 4
// when the limit could not be set, 5 when the program then ended in error.
int exporterDansLEnfant(int argc, char** argv, const std::function<FenetreEntetes*(MDI_princ*)>& ouvrir);

// In the child: reports to the parent the boxes shown, which
// exporterDansUnEnfant reads back.
void rapporterBoites(const ScriptBoites& boites);

// In the parent: how the child's export ended.
struct IssueExportEnfant {
    int code = -1;                // the child's exit code
    QList<BoiteMontree> boites;   // the boxes it showed, in order
    QString sortie;               // all it wrote, for the failure messages
};
// Runs the routine in a child with a limit of limite bytes (0: none), its
// first argument, and the arguments autres after it; waits for its end.
IssueExportEnfant exporterDansUnEnfant(const QString& routine, qint64 limite, const QStringList& autres = {});

// The cases of an export on a disk with and without room: a file of a few
// lines stays in the writer's buffer of 16 KB until it is flushed, a file of
// many lines (over 64 KB) fails on its way out.
struct CasPlace {
    const char* nom;
    bool grand;       // a file of many lines; else of a few
    qint64 limite;    // the bytes a file may hold; 0: no limit
};
const std::vector<CasPlace>& casPlace();
std::string nomCasPlace(const ::testing::TestParamInfo<CasPlace>& info);

// Runs the routine's export in a child under the case's limit, an earlier
// file at chemin. Without room, the export fails as it must on a full disk:
// its one box is echec (critical, with that title), then on a second line
// the file's path and the system's reason in French (EFBIG); no success box;
// the child ends normally; the earlier file stays byte for byte and nothing
// is left beside it. With room, its one box is succes and the file at chemin
// holds that many lines.
void verifierExportSelonPlace(const CasPlace& cas, const QString& routine, const QString& chemin, const QString& echec,
                              const QString& succes, qsizetype lignes, const QString& titre = TitreApplication);
