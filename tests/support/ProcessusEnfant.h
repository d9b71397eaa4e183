#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

// A second process for the tests that need one: a program killed in the
// middle of its work, a program that holds the database locked. The child is
// the test program itself, started with TREVAQUIN_ROUTINE_ENFANT naming one
// of its routines, which main() then runs in place of the tests (with the
// same environment: the root folder of the test's EnvironnementTest).
//
//   ROUTINE_ENFANT(importSalaries)          // in a test file
//   {
//       ... begin the work ...
//       signalerPoint();                    // the parent acts here
//       ... end the work ...
//       return 0;
//   }
//
//   ProcessusEnfant enfant(QStringLiteral("importSalaries"), {chemin});
//   ASSERT_TRUE(enfant.attendrePoint()) << enfant.sortie().toStdString();
//   enfant.tuer();                          // or enfant.terminer()

using RoutineEnfant = int (*)(const QStringList& arguments);
struct EnregistrementRoutineEnfant {
    EnregistrementRoutineEnfant(const char* nom, RoutineEnfant routine);
};
#define ROUTINE_ENFANT(nom)                                                                                        \
    static int routine_##nom(const QStringList& arguments);                                                        \
    static const EnregistrementRoutineEnfant enregistrement_##nom(#nom, routine_##nom);                            \
    static int routine_##nom([[maybe_unused]] const QStringList& arguments)

// A routine that runs the program's own start, Main, in the child. It runs
// before the test program makes its application object (Main makes its
// own) and before anything the tests set on their process, with the child's
// command line and its arguments, in place of the tests.
//
//   ROUTINE_PROGRAMME(demarrer)
//   {
//       ScriptBoites boites;
//       const int code = lancerProgramme(argc, argv, [](MDI_princ* p) { ... });
//       ...
//   }
using RoutineProgramme = int (*)(int argc, char** argv, const QStringList& arguments);
struct EnregistrementRoutineProgramme {
    EnregistrementRoutineProgramme(const char* nom, RoutineProgramme routine);
};
#define ROUTINE_PROGRAMME(nom)                                                                                     \
    static int programme_##nom(int argc, char** argv, const QStringList& arguments);                               \
    static const EnregistrementRoutineProgramme enregistrement_programme_##nom(#nom, programme_##nom);             \
    static int programme_##nom([[maybe_unused]] int argc, [[maybe_unused]] char** argv,                           \
                               [[maybe_unused]] const QStringList& arguments)

class MDI_princ;
// In a program routine: runs the program as it starts for the clerk (Main,
// its windows registered as app/main.cpp registers them), on the root folder
// of the parent's environment. Once the main window is shown and its event
// loop runs, action runs on the main window, which then closes as when the
// clerk quits. Main's exit code; a load that stops early returns before any
// action.
int lancerProgramme(int argc, char** argv, std::function<void(MDI_princ*)> action = {});

// In the child: tells the parent that the routine reached its point, then
// waits there until the parent kills it or closes its standard input.
void signalerPoint();

// In the child: no file of this process grows past octets bytes from now on,
// as under "ulimit -f" or on a full disk. The system then sends SIGXFSZ at
// the first write past the limit, which ends the process unless the program
// ignores it, as its start does (preparerProcessus): the write then fails
// with EFBIG. False when the limit cannot be set.
bool limiterTailleFichiers(qint64 octets);

// In main(), before the application object is made: runs the program routine
// named by TREVAQUIN_ROUTINE_ENFANT and gives its exit code; -1 when it
// names none.
int executerRoutineProgramme(int argc, char** argv);
// In main(): runs the routine named by TREVAQUIN_ROUTINE_ENFANT with the
// program's arguments and gives its exit code; -1 when none is named.
int executerRoutineEnfant();

// In the parent: the child running one routine.
class ProcessusEnfant {
public:
    explicit ProcessusEnfant(const QString& routine, const QStringList& arguments = {});
    // Kills the child when it still runs.
    ~ProcessusEnfant();
    ProcessusEnfant(const ProcessusEnfant&) = delete;
    ProcessusEnfant& operator=(const ProcessusEnfant&) = delete;

    // Waits until the child reached its point; false when it ended before
    // (sortie() then says why) or did not get there within a minute.
    bool attendrePoint();
    // Kills the child (SIGKILL: no handler, no clean-up of any kind runs)
    // and waits for its end.
    void tuer();
    // Lets the child go on from its point and waits for its end; its exit
    // code (-1 when it did not end normally).
    int terminer();
    // What the child wrote, standard output and error together.
    QString sortie();

private:
    QProcess processus_;
    QByteArray lu_;
};
