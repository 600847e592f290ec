// main() of the test binaries: GoogleTest inside a QCoreApplication (a
// QApplication for the tests of windows), so that workers can hand their
// calls to a real user-interface thread.

#ifdef ZMV_TEST_WIDGETS
#include <QApplication>
using Application = QApplication;
#else
#include <QCoreApplication>
using Application = QCoreApplication;
#endif
#include "platform/Thread.h"

#include <QDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // A private runtime directory, as the user session would give.
        const QByteArray dir = QDir::tempPath().toUtf8() + "/zmv-test-runtime-" + QByteArray::number(getuid());
        mkdir(dir.constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", dir);
    }
    Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // A modal window opened inside an operation fails the test that opened it.
    zmv::UiOperation::SetViolationHandler([](const std::string &reason) { ADD_FAILURE() << reason; });
    return RUN_ALL_TESTS();
}
