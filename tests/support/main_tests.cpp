#include <QApplication>
#include <gtest/gtest.h>

#include "app/fenetres/Fenetres.h"
#include "platform/Interface.h"
#include "support/ProcessusEnfant.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The font and the Qt translations the program sets.
    preparerInterface();
    brancherFenetres();
    // A child process of a test runs its routine instead of the tests.
    if (const int code = executerRoutineEnfant(); code >= 0)
        return code;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
