#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "app/fenetres/Fenetres.h"
#include "platform/Interface.h"
#include "support/ProcessusEnfant.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // A child process that runs the program's own start does so before
    // anything below: Main makes its application and prepares its process.
    if (const int code = executerRoutineProgramme(argc, argv); code >= 0)
        return code;
    QApplication app(argc, argv);
    // The folders given for pictures and seeds are read from where the tests
    // start, though a test environment works inside its own root folder.
    for (const char* variable : {"TREVAQUIN_CAPTURES", "TREVAQUIN_GRAINES"})
        if (const QString dossier = qEnvironmentVariable(variable); !dossier.isEmpty())
            qputenv(variable, QFile::encodeName(QDir(dossier).absolutePath()));
    // The font and the Qt translations the program sets.
    preparerInterface();
    brancherFenetres();
    // A child process of a test runs its routine instead of the tests.
    if (const int code = executerRoutineEnfant(); code >= 0)
        return code;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
