#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZMV Configurator"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("ZMV Configurator"));
    window.resize(900, 600);
    window.show();
    return app.exec();
}
