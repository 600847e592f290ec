// Start-up time of the configuration program: from starting the process to
// its main window on the screen with the factory configuration (a fresh start
// directory every run). The program says "shown" once its window is up.
// Budget: under 300 ms.
//
// configurator_startup_time [RUNS]   (default 11; the platform is offscreen
// unless QT_QPA_PLATFORM says otherwise)

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 11;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir startDir, runtimeDir;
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
    std::printf("start-up to window shown: median %.1f ms, min %.1f ms, max %.1f ms (%d runs)\n",
                times[times.size() / 2], times.front(), times.back(), runs);
    return 0;
}
