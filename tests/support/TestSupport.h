#pragma once
// Entry and waiting helpers shared by every test executable.

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace testsupport {

// Runs a test offscreen (unless the test runner chose a platform) and keeps
// every standard location inside Qt's test folders, never the user's. Each
// test program gets a home folder of its own, so test programs running side
// by side never share settings, data or cache files; child processes it
// starts inherit that home. The folder is removed when the program ends.
inline void prepareTestEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/dorvik-test-home-XXXXXX"));
    if (home.isValid())
        qputenv("HOME", QFile::encodeName(home.path()));
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qunsetenv(name);
    QStandardPaths::setTestModeEnabled(true);
}

inline void nameApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("DorvikTests"));
    QCoreApplication::setApplicationName(QStringLiteral("Dorvik"));
}

// Waits until the spy has seen at least `count` emissions or the time is up.
inline bool waitForSignal(QSignalSpy& spy, int count = 1, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (spy.count() < count && timer.elapsed() < timeoutMs)
        QTest::qWait(5);
    return spy.count() >= count;
}

// Waits until the predicate holds or the time is up.
template <typename Predicate>
bool waitUntil(Predicate predicate, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!predicate() && timer.elapsed() < timeoutMs)
        QTest::qWait(5);
    return predicate();
}

}  // namespace testsupport

#define DORVIK_TEST_MAIN_WITH(AppClass, TestObject)          \
    int main(int argc, char** argv)                           \
    {                                                         \
        testsupport::prepareTestEnvironment();                \
        AppClass app(argc, argv);                             \
        testsupport::nameApplication();                       \
        TestObject tc;                                        \
        QTEST_SET_MAIN_SOURCE_PATH                            \
        return QTest::qExec(&tc, argc, argv);                 \
    }

// Widgets available (QApplication).
#define DORVIK_TEST_MAIN(TestObject) DORVIK_TEST_MAIN_WITH(QApplication, TestObject)
// Fonts, images and painting without widgets (QGuiApplication).
#define DORVIK_TEST_GUI_MAIN(TestObject) DORVIK_TEST_MAIN_WITH(QGuiApplication, TestObject)
// Pure logic and networking (QCoreApplication).
#define DORVIK_TEST_CORE_MAIN(TestObject) DORVIK_TEST_MAIN_WITH(QCoreApplication, TestObject)
