#pragma once
// Entry and waiting helpers shared by every test executable.

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace testsupport {

// Runs a test offscreen (unless the test runner chose a platform) and keeps
// every standard location inside Qt's test folders, never the user's.
inline void prepareTestEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
