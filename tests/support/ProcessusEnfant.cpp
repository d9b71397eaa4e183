#include "support/ProcessusEnfant.h"

#include <QCoreApplication>
#include <QMap>
#include <cstdio>
#include <iostream>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {
const char* const VariableRoutine = "TREVAQUIN_ROUTINE_ENFANT";
const QByteArray MarquePoint = "<<point atteint>>";

QMap<QString, RoutineEnfant>& routines()
{
    static QMap<QString, RoutineEnfant> r;
    return r;
}
} // namespace

EnregistrementRoutineEnfant::EnregistrementRoutineEnfant(const char* nom, RoutineEnfant routine)
{
    routines().insert(QString::fromLatin1(nom), routine);
}

void signalerPoint()
{
    std::cout << MarquePoint.constData() << std::endl;
    // Blocks until the parent closes the pipe (or kills this process).
    int c;
    while ((c = std::getchar()) != EOF)
        ;
}

bool limiterTailleFichiers(qint64 octets)
{
#ifdef Q_OS_UNIX
    // SIGXFSZ, which would end the process at the first write past the
    // limit, is ignored: the write fails with EFBIG instead, as it fails
    // with ENOSPC on a full disk.
    if (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR)
        return false;
    rlimit limite{};
    if (getrlimit(RLIMIT_FSIZE, &limite) != 0)
        return false;
    limite.rlim_cur = rlim_t(octets);
    return setrlimit(RLIMIT_FSIZE, &limite) == 0;
#else
    Q_UNUSED(octets);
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
    return routine(QCoreApplication::arguments().mid(1));
}

ProcessusEnfant::ProcessusEnfant(const QString& routine, const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(VariableRoutine), routine);
    processus_.setProcessEnvironment(env);
    processus_.setProcessChannelMode(QProcess::MergedChannels);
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
    return processus_.exitStatus() == QProcess::NormalExit ? processus_.exitCode() : -1;
}

QString ProcessusEnfant::sortie()
{
    lu_ += processus_.readAll();
    return QString::fromLocal8Bit(lu_);
}
