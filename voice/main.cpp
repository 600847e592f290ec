#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Программатор голосовых сообщений"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Программатор голосовых сообщений"));
    window.resize(700, 500);
    window.show();
    return app.exec();
}
