#pragma once
// The main() of a Qt Quick Test: runs the tst_*.qml files of a folder of the
// source tree (given relative to it, e.g. "tests/resources/login")
// offscreen unless a platform is chosen, with the standard paths in test
// mode. The setup object receives the engine in its slot
// qmlEngineAvailable(QQmlEngine*) and gives it what the pages use.

#include <QDir>
#include <QObject>
#include <QStandardPaths>
#include <QtQuickTest>

inline int runQuickTests(int argc, char** argv, const char* name, const QString& folder, QObject* setup)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    const QByteArray path = QDir(qEnvironmentVariable("DORVIK_SOURCE_DIR")).filePath(folder).toLocal8Bit();
    return quick_test_main_with_setup(argc, argv, name, path.constData(), setup);
}
