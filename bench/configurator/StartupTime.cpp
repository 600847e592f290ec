// Start-up time of the configuration program: from starting the process to
// its main window on the screen with the factory configuration (a fresh start
// directory every run). The program says "shown" once its window is up.
// Budget: under 300 ms.
//
// configurator_startup_time [RUNS] [--language]   (default 11; the platform is
// offscreen unless QT_QPA_PLATFORM says otherwise; with --language the start
// directory holds a language file whose every line is a text, so that the
// whole line map is applied)

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstring>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// "lng.txt" of 413 lines in Windows-1251: the signature and a text per line.
void writeLanguageFile(const QString &directory)
{
    QByteArray text = "// ZMV Language file - do not change this line!\r\n";
    for (int line = 1; line < 413; ++line)
        text += "\xD2\xE5\xEA\xF1\xF2 " + QByteArray::number(line) + "\r\n"; // "Текст n"
    QFile file(QDir(directory).filePath(QStringLiteral("lng.txt")));
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int runs = 11;
    bool language = false;
    for (int a = 1; a < argc; ++a) {
        if (std::strcmp(argv[a], "--language") == 0)
            language = true;
        else
            runs = std::max(1, atoi(argv[a]));
    }
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir startDir, runtimeDir;
        if (language)
            writeLanguageFile(startDir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
        env.insert(QStringLiteral("ZMV_STARTUP_PROBE"), QStringLiteral("1"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(startDir.path());
        QElapsedTimer timer;
        timer.start();
        program.start(QStringLiteral(ZMV_CONFIGURATOR_BINARY), {});
        double shown = -1;
        while (program.waitForReadyRead(10000)) {
            if (program.readAllStandardOutput().contains("shown")) {
                shown = timer.nsecsElapsed() / 1e6;
                break;
            }
        }
        program.waitForFinished(10000);
        if (shown < 0) {
            std::fprintf(stderr, "run %d: the window was never shown\n", i + 1);
            return 1;
        }
        times.push_back(shown);
        std::printf("run %2d: %7.1f ms\n", i + 1, shown);
    }
    std::sort(times.begin(), times.end());
    std::printf("start-up to window shown%s: median %.1f ms, min %.1f ms, max %.1f ms (%d runs)\n",
                language ? " with a language file" : "", times[times.size() / 2], times.front(), times.back(), runs);
    return 0;
}
