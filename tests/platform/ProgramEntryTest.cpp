#include "configimage/ProgramSettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QProcessEnvironment programEnvironment(const QString &runtimeDir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    env.remove(QStringLiteral("ZMV_STARTUP_PROBE"));
    return env;
}

// Waits until the first copy holds its lock in the runtime directory.
bool waitForLock(const QString &runtimeDir, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (!QDir(runtimeDir).entryList({QStringLiteral("zmv-*.lock")}, QDir::Files | QDir::Hidden).isEmpty())
            return true;
        QThread::msleep(20);
    }
    return false;
}

} // namespace

// Both programs, by their binaries.
const char *const kPrograms[] = {ZMV_CONFIGURATOR_BINARY, ZMV_SAYLOADER_BINARY};

TEST(ProgramEntry, ASecondCopyIsRefusedAndTouchesNoFile)
{
    for (const char *program : kPrograms) {
        SCOPED_TRACE(program);
        QTemporaryDir runtime, firstDir, secondDir;
        ASSERT_TRUE(runtime.isValid() && firstDir.isValid() && secondDir.isValid());
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QProcess first;
        first.setProcessEnvironment(programEnvironment(runtime.path()));
        first.setWorkingDirectory(firstDir.path());
        first.start(QString::fromLocal8Bit(program), {});
        ASSERT_TRUE(first.waitForStarted(5000));
        ASSERT_TRUE(waitForLock(runtime.path(), 10000));

        QProcess second;
        second.setProcessEnvironment(programEnvironment(runtime.path()));
        second.setWorkingDirectory(secondDir.path());
        second.start(QString::fromLocal8Bit(program), {});
        // It ends by itself: a sanitized start on a busy machine takes seconds.
        ASSERT_TRUE(second.waitForFinished(20000));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_TRUE(
            QString::fromUtf8(second.readAllStandardError()).contains(QStringLiteral("Программа уже запущена")));
        // The refused copy read and wrote nothing in its directory.
        EXPECT_TRUE(QDir(secondDir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());

        // The lock of a copy that did not end cleanly does not block the next.
        first.kill();
        ASSERT_TRUE(first.waitForFinished(10000));
        QProcess third;
        third.setProcessEnvironment(programEnvironment(runtime.path()));
        third.setWorkingDirectory(secondDir.path());
        third.start(QString::fromLocal8Bit(program), {});
        ASSERT_TRUE(third.waitForStarted(5000));
        EXPECT_FALSE(third.waitForFinished(1500)); // it runs rather than being refused
        third.kill();
        third.waitForFinished(5000);
    }
}

// Every caption is the window's own: nothing (such as the program's name) is
// appended by the window system.
TEST(ProgramEntry, CaptionsGetNothingAppended)
{
    for (const char *program : kPrograms) {
        SCOPED_TRACE(program);
        QTemporaryDir runtime, startDir;
        ASSERT_TRUE(runtime.isValid() && startDir.isValid());
        QProcessEnvironment env = programEnvironment(runtime.path());
        env.insert(QStringLiteral("ZMV_STARTUP_PROBE"), QStringLiteral("1"));
        QProcess process;
        process.setProcessEnvironment(env);
        // A port that is never there: the program touches no serial line of
        // the machine, which other tests may hold at the same moment.
        ASSERT_EQ(zmv::config::SaveProgramSettings(zmv::config::ProgramSettingsPath(startDir.path()), "ttyUSB9"), 0);
        process.setWorkingDirectory(startDir.path());
        process.start(QString::fromLocal8Bit(program), {});
        ASSERT_TRUE(process.waitForFinished(30000));
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
        EXPECT_TRUE(lines.contains(QStringLiteral("shown")));
        EXPECT_TRUE(lines.contains(QStringLiteral("caption suffix: "))) << lines.join(QLatin1Char('|')).toStdString();
    }
}
