// main() of the test binaries: GoogleTest inside a QCoreApplication (a
// QApplication for the tests of windows), so that workers can hand their
// calls to a real user-interface thread.
//
// Every test process gets a directory of its own, whatever runs it (ctest
// runs each test in a process of its own, often many at once, and so may
// two copies of the suite): its runtime directory, where the single-instance
// locks and sockets live, and the directory the port layer opens devices
// in, which holds nothing but a link to the pseudo-terminals. So no test
// meets another's lock, and no program under test opens a serial line of
// the machine; the emulators' "pts/N" are reached as ever.

#ifdef ZMV_TEST_WIDGETS
#include <QApplication>
using Application = QApplication;
#else
#include <QCoreApplication>
using Application = QCoreApplication;
#endif
#include "platform/Thread.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QTemporaryDir own(QDir::tempPath() + QStringLiteral("/zmv-test-XXXXXX"));
    const QString runtime = own.filePath(QStringLiteral("runtime"));
    const QString devices = own.filePath(QStringLiteral("dev"));
    if (!own.isValid() || !QDir().mkdir(runtime) || !QDir().mkdir(devices) ||
        !QFile::link(QStringLiteral("/dev/pts"), devices + QStringLiteral("/pts")) ||
        !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        std::fprintf(stderr, "cannot make the test's own directory under %s\n", qPrintable(QDir::tempPath()));
        return 2;
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("ZMV_DEVICE_DIR", QFile::encodeName(devices));

    Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // A modal window opened inside an operation fails the test that opened it.
    zmv::UiOperation::SetViolationHandler([](const std::string &reason) { ADD_FAILURE() << reason; });
    return RUN_ALL_TESTS();
}
