#include "TestSupport.h"

#include "RoadApp.h"

#include "CProjectSqliteOperator.h"
#include "JxCanvasMgr.h"
#include "WindowTabButton.h"
#include "editorview.h"
#include "jxmainwindow.h"
#include "view_mainwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QWebEngineView>

// Every save a person asks for after a change writes, also one asked for
// while the save before it still runs: a new user's sample project changed
// and saved by name, then, one right after the other, a change and the save key, a change
// and the Save button, a change and the save key. Each of the three saves
// writes the project anew, the tab shows the design unsaved until the last
// has written what the canvas holds, and the project opened again from its
// card is the last state.
namespace {

road::RoadApp& app()
{
    return road::RoadApp::instance();
}

WindowTabButton* canvasTab()
{
    return app().window()->tabButton(BAR_CANVAS_TAB);
}

// The file the project's row names now.
QString rowFile()
{
    CProjectSqliteOperator database(JxCanvasMgr::databasePath(QString()), nullptr);
    QList<LocalProjectInfo> rows;
    if (!database.openDb() || !database.queryTableAllProject(CProjectSqliteOperator::localTable(), rows)
        || rows.size() != 1)
        return QString();
    return rows.first().jsonFilePath;
}

int saveReports()
{
    return app().pageMessages().count(QStringLiteral("ProjectSaveStatus:1"));
}

// A star from the library beside the canvas: true once the canvas holds it.
bool addStar()
{
    const int before = app().canvasElementCount();
    return road::clickPageText(app().mainPage(), QStringLiteral("Star"))
           && testsupport::waitUntil([before] { return app().canvasElementCount() == before + 1; });
}

bool saveKey()
{
    EditorView* canvas = app().designWindow()->editorView();
    if (!road::clickWidget(canvas))
        return false;
    road::pressKey(Qt::Key_S, Qt::ControlModifier);
    return true;
}

}  // namespace

class TestRoadSaveWrites : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        road::RoadApp::startAsNewUser();
        QVERIFY(app().isRunning());
        QVERIFY(app().passFirstScreens(QStringLiteral("M74")));
    }

    void everySaveAfterAChangeWrites()
    {
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Sample project")));
        QVERIFY(testsupport::waitUntil([] { return app().canvasElementCount() > 0; }));
        QVERIFY(addStar());
        QTRY_VERIFY_WITH_TIMEOUT(canvasTab()->isDirty(), 30000);
        QVERIFY(app().saveOnThisComputer(QStringLiteral("Writes")));
        QStringList files{rowFile()};
        QVERIFY(!files.first().isEmpty());

        app().clearPageMessages();
        QVERIFY(addStar());
        QVERIFY(saveKey());
        QVERIFY(addStar());
        QVERIFY(road::clickQuickText(road::shown(QStringLiteral("Save"))));
        QVERIFY(addStar());
        QVERIFY(saveKey());
        const int last = app().canvasElementCount();
        QVERIFY2(testsupport::waitUntil([] { return saveReports() == 3; }, 120000),
                 qPrintable(app().pageMessages().join(QLatin1Char('\n'))));
        QTRY_VERIFY_WITH_TIMEOUT(!canvasTab()->isDirty(), 30000);
        // Three writes, each a file of its own that the row named in turn;
        // one file is left.
        files << rowFile();
        QVERIFY(files.last() != files.first());
        const QStringList left = QDir(CProjectSqliteOperator::jsonFolder(QString()))
                                     .entryList({QStringLiteral("project_save_*.json")}, QDir::Files);
        QCOMPARE(left, QStringList{QFileInfo(files.last()).fileName()});

        // The last state opens from the card.
        QVERIFY(road::clickText(road::shown(QStringLiteral("Home"))));
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("New canvas")));
        QVERIFY(app().answerMessageBox(road::shown(QStringLiteral("Replace"))));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), 0, 30000);
        QVERIFY(road::clickText(road::shown(QStringLiteral("Home"))));
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Open")));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), last, 60000);
        QCOMPARE(canvasTab()->tabText(), QStringLiteral("Writes"));
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadSaveWrites)
#include "tst_road_save_writes.moc"
