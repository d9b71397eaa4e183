/*
 * Names routines in static maps, which the macros fill from static constructors, so main() can run
 * one, chosen by TREVAQUIN_ROUTINE_ENFANT, instead of the tests. ProcessusEnfant starts this same
 * executable with the variable set and collects its merged output. The child signals its point by
 * printing a marker line and then blocking on its standard input.
 */
#include "support/ProcessusEnfant.h"

#include <QCoreApplication>
#include <QMap>
#include <QTimer>
#include <cstdio>
#include <iostream>

#include "app/fenetres/Fenetres.h"
#include "core/MDI_princ.h"
#include "core/Main1.h"

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {
const char* const VariableRoutine = "TREVAQUIN_ROUTINE_ENFANT";
const QByteArray MarquePoint = "<<point atteint>>";

QMap<QString, RoutineEnfant>& routines()
{
    // A function-local static is built on first use, so registrations made by other files' static
    // initialisers find it ready whatever the order of initialisation.
    static QMap<QString, RoutineEnfant> r;
    return r;
}

QMap<QString, RoutineProgramme>& routinesProgramme()
{
    static QMap<QString, RoutineProgramme> r;
    return r;
}

// What lancerProgramme runs on the main window; one program a process.
std::function<void(MDI_princ*)>& actionProgramme()
{
    static std::function<void(MDI_princ*)> action;
    return action;
}

// Runs the action once the main window is shown (its load may let events
// run before), then closes it as the clerk quits, which ends the program.
void agirSurProgramme()
{
    MDI_princ* principale = MDI_princ::instance();
    if (!principale || !principale->isVisible()) {
        // Tries again on a zero timer until the main window exists and is shown.
        QTimer::singleShot(0, QCoreApplication::instance(), agirSurProgramme);
        return;
    }
    actionProgramme()(principale);
    principale->close();
}

// Called by the application's constructor, inside Main: the action waits
// for its event loop.
void programmerAction() { QTimer::singleShot(0, QCoreApplication::instance(), agirSurProgramme); }
} // namespace

EnregistrementRoutineEnfant::EnregistrementRoutineEnfant(const char* nom, RoutineEnfant routine)
{
    routines().insert(QString::fromLatin1(nom), routine);
}

EnregistrementRoutineProgramme::EnregistrementRoutineProgramme(const char* nom, RoutineProgramme routine)
{
    routinesProgramme().insert(QString::fromLatin1(nom), routine);
}

int lancerProgramme(int argc, char** argv, std::function<void(MDI_princ*)> action)
{
    actionProgramme() = std::move(action);
    // Without an action, Main runs unchanged.
    if (actionProgramme())
        qAddPreRoutine(programmerAction);
    brancherFenetres();
    return Main(argc, argv);
}

int executerRoutineProgramme(int argc, char** argv)
{
    // An unset or unknown name finds no routine and gives -1.
    const RoutineProgramme routine = routinesProgramme().value(qEnvironmentVariable(VariableRoutine));
    if (!routine)
        return -1;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return routine(argc, argv, arguments);
}

void signalerPoint()
{
    // std::endl flushes, so the parent's waitForReadyRead sees the marker.
    std::cout << MarquePoint.constData() << std::endl;
    // Blocks until the parent closes the pipe (or kills this process).
    int c;
    // terminer's closeWriteChannel gives EOF here, which lets the routine go on.
    while ((c = std::getchar()) != EOF)
        ;
}

bool limiterTailleFichiers(qint64 octets)
{
#ifdef Q_OS_UNIX
    rlimit limite{};
    if (getrlimit(RLIMIT_FSIZE, &limite) != 0)
        return false;
    // Only the soft limit changes; a value above the hard limit makes setrlimit fail, and the
    // result is then false.
    limite.rlim_cur = rlim_t(octets);
    return setrlimit(RLIMIT_FSIZE, &limite) == 0;
#else
    Q_UNUSED(octets);
    // Off Unix the limit is never set, so exporterDansLEnfant returns 4.
    return false;
#endif
}

int executerRoutineEnfant()
{
    const QString nom = qEnvironmentVariable(VariableRoutine);
    if (nom.isEmpty())
        return -1;
    const RoutineEnfant routine = routines().value(nom);
    if (!routine) {
        std::cerr << "routine inconnue : " << nom.toStdString() << std::endl;
        return 125;
    }
    // Drops the program path, so the routine gets only its own arguments.
    return routine(QCoreApplication::arguments().mid(1));
}

ProcessusEnfant::ProcessusEnfant(const QString& routine, const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(VariableRoutine), routine);
    processus_.setProcessEnvironment(env);
    processus_.setProcessChannelMode(QProcess::MergedChannels);
    // The child is this same executable.
    processus_.start(QCoreApplication::applicationFilePath(), arguments);
}

ProcessusEnfant::~ProcessusEnfant()
{
    if (processus_.state() != QProcess::NotRunning)
        tuer();
}

bool ProcessusEnfant::attendrePoint()
{
    if (!processus_.waitForStarted(60000))
        return false;
    // lu_ accumulates across reads, so a marker split between two reads is still found. Each wait
    // lasts up to a minute; on a timeout or the child's end, the rest is read and checked once
    // more.
    while (!lu_.contains(MarquePoint)) {
        if (!processus_.waitForReadyRead(60000)) {
            lu_ += processus_.readAll();
            return lu_.contains(MarquePoint);
        }
        lu_ += processus_.readAll();
    }
    return true;
}

void ProcessusEnfant::tuer()
{
    processus_.kill();
    processus_.waitForFinished(60000);
    lu_ += processus_.readAll();
}

int ProcessusEnfant::terminer()
{
    processus_.closeWriteChannel();
    processus_.waitForFinished(60000);
    lu_ += processus_.readAll();
    // A crash or a kill gives -1.
    return processus_.exitStatus() == QProcess::NormalExit ? processus_.exitCode() : -1;
}

QString ProcessusEnfant::sortie()
{
    // Picks up anything still unread.
    lu_ += processus_.readAll();
    return QString::fromLocal8Bit(lu_);
}
