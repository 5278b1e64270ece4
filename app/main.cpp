#include "TerminationWatcher.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorvik"));
    QApplication::setApplicationDisplayName(QStringLiteral("Dorvik"));

    TerminationWatcher terminationWatcher;

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Dorvik"));
    window.resize(1280, 800);
    window.show();

    return app.exec();
}
