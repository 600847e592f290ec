#include "configimage/ProgramSettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <string>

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

// Waits until the process takes SIGTERM, SIGHUP and SIGINT itself: its window
// is built and its event loop about to run.
bool waitForSignalHandlers(qint64 pid, int timeoutMs)
{
    const std::uint64_t wanted = (1u << (SIGTERM - 1)) | (1u << (SIGHUP - 1)) | (1u << (SIGINT - 1));
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("SigCgt:") && (line.mid(7).trimmed().toULongLong(nullptr, 16) & wanted) == wanted)
                    return true;
        }
        QThread::msleep(20);
    }
    return false;
}

} // namespace

// Both programs, by their binaries.
const char *const kPrograms[] = {ZMV_CONFIGURATOR_BINARY, ZMV_SAYLOADER_BINARY};

namespace {

// A program's files in its start directory and its save caption.
struct ProgramFiles {
    const char *program;
    const char *settings;
    const char *inForce;
    const char *saveCaption;
};

const ProgramFiles kProgramFiles[] = {
    {ZMV_CONFIGURATOR_BINARY, "ZMVConfig.cfg", "default.cnt", "Сохранение конфигурации"},
    {ZMV_SAYLOADER_BINARY, "sld.cfg", "default.vce", "Сохранение файла голосовых сообщений"},
};

// A program started in its own start and runtime directories, once it
// handles the system's close requests.
class RunningProgram {
public:
    RunningProgram(const ProgramFiles &files, const QProcessEnvironment &extra = {})
    {
        runtime.setAutoRemove(true);
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = programEnvironment(runtime.path());
        for (const QString &key : extra.keys())
            env.insert(key, extra.value(key));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(startDir.path());
        program = QString::fromLocal8Bit(files.program);
    }
    ~RunningProgram()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }
    bool Start()
    {
        process.start(program, {});
        return process.waitForStarted(5000) && waitForSignalHandlers(process.processId(), 30000);
    }
    QString File(const char *name) const { return startDir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir runtime, startDir;
    QString program;
    QProcess process;
};

} // namespace

// SIGTERM, SIGHUP (the terminal gone) and SIGINT (Ctrl+C) close the window
// as its close button does: the settings and the file in force are written,
// and the program ends normally.
TEST(ProgramEntry, SignalsCloseBothProgramsAsTheCloseButtonDoes)
{
    for (const ProgramFiles &files : kProgramFiles) {
        for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
            SCOPED_TRACE(std::string(files.program) + ", signal " + std::to_string(signal));
            RunningProgram run(files);
            ASSERT_TRUE(run.Start());
            ::kill(static_cast<pid_t>(run.process.processId()), signal);
            ASSERT_TRUE(run.process.waitForFinished(30000));
            EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(run.process.exitCode(), 0);
            EXPECT_TRUE(QFileInfo(run.File(files.settings)).isFile());
            EXPECT_TRUE(QFileInfo(run.File(files.inForce)).isFile());
        }
    }
}

// Nobody may be there to answer a box: a close asked by a signal that
// cannot write the file in force says so on standard error.
TEST(ProgramEntry, ASignalledCloseThatCannotSaveSaysSoOnStandardError)
{
    for (const ProgramFiles &files : kProgramFiles) {
        SCOPED_TRACE(files.program);
        RunningProgram run(files);
        ASSERT_TRUE(QDir().mkdir(run.File(files.inForce))); // a folder of that name
        ASSERT_TRUE(run.Start());
        ::kill(static_cast<pid_t>(run.process.processId()), SIGTERM);
        ASSERT_TRUE(run.process.waitForFinished(30000));
        EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.process.exitCode(), 0);
        const QString errors = QString::fromUtf8(run.process.readAllStandardError());
        EXPECT_TRUE(errors.contains(QString::fromUtf8(files.saveCaption) +
                                    QStringLiteral(": Невозможно сохранить файл")))
            << errors.toStdString();
        EXPECT_TRUE(QFileInfo(run.File(files.inForce)).isDir());
    }
}

// The window system gone, Qt ends the program: it writes what its close
// writes and ends rather than hanging on.
TEST(ProgramEntry, WithTheWindowSystemGoneTheProgramSavesAndEnds)
{
    for (const ProgramFiles &files : kProgramFiles) {
        SCOPED_TRACE(files.program);
        QProcess xserver;
        xserver.start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                       QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                       QStringLiteral("1024x768x24")});
        ASSERT_TRUE(xserver.waitForStarted(5000)) << "Xvfb is not installed";
        QByteArray display;
        while (!display.contains('\n') && xserver.waitForReadyRead(10000))
            display += xserver.readAllStandardOutput();
        ASSERT_TRUE(display.contains('\n'));

        QProcessEnvironment xcb;
        xcb.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        xcb.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(display.trimmed()));
        xcb.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0")); // Qt's own at exit()
        RunningProgram run(files, xcb);
        ASSERT_TRUE(run.Start());
        xserver.terminate();
        ASSERT_TRUE(xserver.waitForFinished(10000));
        ASSERT_TRUE(run.process.waitForFinished(30000)) << "the program hangs";
        EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit);
        EXPECT_TRUE(QFileInfo(run.File(files.settings)).isFile());
        EXPECT_TRUE(QFileInfo(run.File(files.inForce)).isFile());
    }
}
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
