// A save still writing when the program ends keeps the project, from an
// empty home folder. A new user opens the sample project, adds a star and
// saves it on this computer under a name; the file is held on its way to the
// disk while the user closes the window (through the window manager: the save
// dialog's veil covers the window's own buttons) and answers "Discard" in
// the box that asks (the design counts as unsaved until the save has
// written). The program's end, as main runs it, finishes the save: its row
// names the file.
// Started again, the program opens its home page (nothing to restore), and
// the project's card opens the saved design. The user adds a star and
// presses Save, the file is held again, adds one more star and presses Save
// again (kept to run after the first), then closes with the window's close
// button and "Discard": the end finishes both, and the project's one file is
// the design as it was left.
//
// The program runs in child processes (this test again, running only
// childStep with DORVIK_ROAD_PHASE naming the step and DORVIK_ROAD_HOME the
// home folder).

#include "TestSupport.h"

#include "RoadApp.h"

#include "AppProcess.h"
#include "CProjectSqliteOperator.h"
#include "CSVGParse/ElementNodeConverter.h"
#include "CSVGParse/ProjectCipher.h"
#include "JxCanvasMgr.h"
#include "JxConfigManager.h"
#include "JxMainFrame.h"
#include "WindowControls.h"
#include "WindowTabButton.h"
#include "jxmainwindow.h"
#include "view_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineView>

#include <atomic>
#include <memory>

namespace end_saves {

constexpr int kStepMs = 120000;
constexpr int kRunMs = 5 * 60 * 1000;
const QString kProject = QStringLiteral("Kept");

QString home()
{
    return road::childStepHome();
}

bool writeNote(const QString& name, const QByteArray& content)
{
    QFile file(QDir(home()).filePath(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray readNote(const QString& name)
{
    QFile file(QDir(home()).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A step done by a helper: the test function ends with the helper's failure.
#define ROAD_END_STEP(call)             \
    do {                                \
        call;                           \
        if (QTest::currentTestFailed()) \
            return;                     \
    } while (false)

class TestRoadEndSaves : public QObject {
    Q_OBJECT

    static road::RoadApp& app() { return road::RoadApp::instance(); }
    static JxCanvasMgr* canvas() { return app().frame()->m_canvasMgr; }

    static void addStar()
    {
        const int before = app().canvasElementCount();
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Star")));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), before + 1, kStepMs);
    }

    // The next save's write waits until the program's end has begun (the
    // saves after it write at once); `writing` is released once it waits.
    static std::shared_ptr<QSemaphore> holdTheNextWrite(const std::shared_ptr<QSemaphore>& writing)
    {
        auto release = std::make_shared<QSemaphore>();
        auto held = std::make_shared<std::atomic<bool>>(false);
        canvas()->setSaveWriteInterrupt([writing, release, held] {
            if (held->exchange(true))
                return;
            writing->release();
            release->acquire();
        });
        return release;
    }

    // How the user closes the window: its close button, or the window
    // manager's close (Alt+F4) while the save dialog's veil covers the
    // window.
    enum class Close { Button, WindowManager };

    // The close, and "Discard" in the box that asks.
    static bool closeDiscarding(Close how)
    {
        JxMainWindow* window = app().window();
        if (how == Close::WindowManager)
            window->close();
        else if (!window->windowControls() || !road::clickWidget(window->windowControls()->closeButton()))
            return false;
        return testsupport::waitUntil(
                   [window] { return window->msgBoxContainer() && window->msgBoxContainer()->isVisible(); }, kStepMs)
               && road::clickPageText(window->msgBoxContainer(), road::shown(QStringLiteral("Discard")), kStepMs);
    }

    // closeDiscarding, then the program's end as main runs it
    // (AppProcess::runToTheEnd): the held write goes on once the end has
    // begun. A close that does not come about ends the program as well.
    static void closeAndEnd(Close how, const std::shared_ptr<QSemaphore>& release)
    {
        bool answered = false;
        QTimer::singleShot(0, qApp, [how, &answered] {
            answered = closeDiscarding(how);
            if (!answered)
                QCoreApplication::quit();
        });
        AppProcess::EndSteps steps;
        steps.atQuit = [release] {
            release->release();
            AppProcess::handleAboutToQuit(QString());
        };
        QCOMPARE(AppProcess::runToTheEnd(*qApp, steps), 0);
        QVERIFY(answered);
    }

    // What the next start finds: one row of the project naming the one
    // project file, which holds the design as the canvas shows it, nothing
    // unsaved to restore, and a sweep that keeps the file.
    static void theProjectIsWhatTheCanvasShows()
    {
        CProjectSqliteOperator database(JxCanvasMgr::databasePath(QString()), nullptr);
        QList<LocalProjectInfo> rows;
        QVERIFY(database.openDb());
        QVERIFY(database.queryTableAllProject(CProjectSqliteOperator::localTable(), rows));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().projectName, kProject);
        QCOMPARE(QDir(CProjectSqliteOperator::jsonFolder(QString())).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(rows.first().jsonFilePath).fileName()});
        QFile file(rows.first().jsonFilePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        View_MainWindow* design = app().designWindow();
        QCOMPARE(QJsonDocument::fromJson(ProjectCipher::decipher(file.readAll())),
                 QJsonDocument::fromJson(ElementNodeConverter::projectDocument(
                     kProject, design->getCanvasCurPos(), design->getCanvasScale(), design->getCanvasELementData())));
        QVERIFY(!Jxen::JxConfigManager::instance()->isExistenceProject());
        QCOMPARE(CProjectSqliteOperator::removeAllUnnamedProjectFiles(), 0);
        QVERIFY(writeNote(QStringLiteral("elements"), QByteArray::number(app().canvasElementCount())));
    }

    static void runChildStep(const QString& step)
    {
        QVERIFY(app().passFirstScreens(QStringLiteral("M74")));
        // Leaving the guide without a machine opens the connection dialog.
        if (app().connectionDialogShown())
            QVERIFY(app().closeConnectionDialog());
        auto writing = std::make_shared<QSemaphore>();
        if (step == QLatin1String("firstSaveAtTheEnd")) {
            QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Sample project")));
            QVERIFY(testsupport::waitUntil([] { return app().canvasElementCount() > 0; }, kStepMs));
            addStar();
            const auto release = holdTheNextWrite(writing);
            QVERIFY(road::clickQuickText(road::shown(QStringLiteral("Save"))));
            QVERIFY(app().saveInDialog(kProject));
            QVERIFY(writing->tryAcquire(1, kStepMs));
            ROAD_END_STEP(closeAndEnd(Close::WindowManager, release));
            ROAD_END_STEP(theProjectIsWhatTheCanvasShows());
        } else if (step == QLatin1String("openThenTwoSavesAtTheEnd")) {
            // The home page, not a restore: the project opens from its card.
            QVERIFY(app().isShown(QStringLiteral("homeView")));
            QVERIFY(road::pageShowsText(app().mainPage(), kProject));
            QVERIFY(app().clickMainPage(QStringLiteral("#projectGrid .project:nth-child(1) button.open")));
            const int saved = readNote(QStringLiteral("elements")).toInt();
            QVERIFY(saved > 0);
            WindowTabButton* tab = app().window()->tabButton(BAR_CANVAS_TAB);
            QVERIFY2(testsupport::waitUntil(
                         [&] {
                             return app().designWindow() && app().designWindow()->isVisible()
                                    && tab->tabText() == kProject && !tab->isDirty()
                                    && app().canvasElementCount() == saved;
                         },
                         kStepMs),
                     qPrintable(QString::number(app().canvasElementCount())));
            addStar();
            const auto release = holdTheNextWrite(writing);
            QVERIFY(road::clickQuickText(road::shown(QStringLiteral("Save"))));
            QVERIFY(writing->tryAcquire(1, kStepMs));
            addStar();
            QVERIFY(road::clickQuickText(road::shown(QStringLiteral("Save"))));
            ROAD_END_STEP(closeAndEnd(Close::Button, release));
            ROAD_END_STEP(theProjectIsWhatTheCanvasShows());
            QCOMPARE(app().canvasElementCount(), saved + 2);
        } else {
            QFAIL(qPrintable(QStringLiteral("no step ") + step));
        }
    }

private slots:
    void savesStillWritingAtTheEndKeepTheProject()
    {
        if (!home().isEmpty())
            QSKIP("the scenario runs in the test's own process");
        QTemporaryDir place;
        QVERIFY(place.isValid());
        QVERIFY(road::runChildStep(QStringLiteral("firstSaveAtTheEnd"), place.path(), kRunMs));
        QVERIFY(road::runChildStep(QStringLiteral("openThenTwoSavesAtTheEnd"), place.path(), kRunMs));
    }

    void childStep() { ROAD_CHILD_STEP(runChildStep); }
};

}  // namespace end_saves

DORVIK_TEST_WEB_MAIN(end_saves::TestRoadEndSaves)
#undef ROAD_END_STEP
#include "tst_road_end_saves.moc"
