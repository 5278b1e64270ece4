#include "TestSupport.h"

#include "RoadApp.h"

#include "CProjectSqliteOperator.h"
#include "JxCanvasMgr.h"
#include "JxMainFrame.h"
#include "WindowTabButton.h"
#include "editorview.h"
#include "jxmainwindow.h"
#include "view_mainwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QWebEngineView>

// Every save a person asks for after a change writes, also one asked for
// while the save before it still runs: a new user's sample project changed
// and saved by name, then, one right after the other, a change and the save
// key, a change and the Save button, a change and the save key. The changes
// are a star from the library, or a nudge of the selected shapes with the
// arrow key pressed right after the save before it (the keys still reach the
// canvas after a click on Save). Each of the three saves writes the project
// anew, the tab shows the design unsaved until the last has written what the
// canvas holds, and the project opened again from its card is the last
// state.
namespace {

road::RoadApp& app()
{
    return road::RoadApp::instance();
}

WindowTabButton* canvasTab()
{
    return app().window()->tabButton(BAR_CANVAS_TAB);
}

// The file the row of the project of that name names now.
QString rowFile(const QString& name)
{
    CProjectSqliteOperator database(JxCanvasMgr::databasePath(QString()), nullptr);
    QList<LocalProjectInfo> rows;
    if (!database.openDb() || !database.queryTableAllProject(CProjectSqliteOperator::localTable(), rows))
        return QString();
    for (const LocalProjectInfo& row : qAsConst(rows))
        if (row.projectName == name)
            return row.jsonFilePath;
    return QString();
}

// The project files of the data folder.
QStringList projectFiles()
{
    return QDir(CProjectSqliteOperator::jsonFolder(QString()))
        .entryList({QStringLiteral("project_save_*.json")}, QDir::Files);
}

// A new canvas in place of the design: true once it is empty.
bool emptyCanvas()
{
    return road::clickText(road::shown(QStringLiteral("Home")))
           && road::clickPageText(app().mainPage(), QStringLiteral("New canvas"))
           && app().answerMessageBox(road::shown(QStringLiteral("Replace")))
           && testsupport::waitUntil([] { return app().canvasElementCount() == 0; });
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

QByteArray canvasContent()
{
    return JxMainWindow::contentDigest(app().designWindow()->getCanvasELementData());
}

// Each element's name and place on the canvas, in order: what a project
// read back keeps of the design (its records are written anew).
struct Placed {
    QString name;
    QRectF box;
};

QList<Placed> placed()
{
    QList<Placed> out;
    for (const STRUCT_ELEMENT_DATA& record : app().designWindow()->getCanvasELementData())
        out << Placed{record.attrs.value(QStringLiteral("name")), record.path.boundingRect()};
    return out;
}

bool samePlaces(const QList<Placed>& a, const QList<Placed>& b)
{
    const auto near = [](qreal x, qreal y) { return qAbs(x - y) < 0.05; };
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const QRectF p = a.at(i).box;
        const QRectF q = b.at(i).box;
        if (a.at(i).name != b.at(i).name || !near(p.x(), q.x()) || !near(p.y(), q.y()) || !near(p.width(), q.width())
            || !near(p.height(), q.height())) {
            qWarning() << "road:" << a.at(i).name << p << "where" << b.at(i).name << q << "was";
            return false;
        }
    }
    return true;
}

// The selected shapes one step to the right, by the key alone (whatever had
// the keys last keeps them): true once the design changed.
bool nudge()
{
    const QByteArray before = canvasContent();
    road::pressKey(Qt::Key_Right);
    return testsupport::waitUntil([&before] { return canvasContent() != before; });
}

// The save key, on the canvas clicked first (clickCanvas) or pressed
// wherever the keys are.
bool saveKey(bool clickCanvas)
{
    EditorView* canvas = app().designWindow()->editorView();
    if (clickCanvas && !road::clickWidget(canvas))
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

    void everySaveAfterAChangeWrites_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("stars from the library") << false;
        QTest::newRow("nudges by the arrow key") << true;
    }

    void everySaveAfterAChangeWrites()
    {
        QFETCH(bool, byKeys);
        // Each case has a sample project of its own, on an empty canvas;
        // the toast of the last save lies over the page until it goes.
        QVERIFY(testsupport::waitUntil([] {
            QWidget* toast = app().frame()->m_canvasMgr->lastToast();
            return !toast || !toast->isVisible();
        }));
        if (app().designWindow() && app().canvasElementCount() > 0)
            QVERIFY(emptyCanvas());
        QVERIFY(road::clickText(road::shown(QStringLiteral("Home"))));
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Sample project")));
        QVERIFY(testsupport::waitUntil([] { return app().canvasElementCount() > 0; }));
        QVERIFY(addStar());
        QTRY_VERIFY_WITH_TIMEOUT(canvasTab()->isDirty(), 30000);
        const QString name = byKeys ? QStringLiteral("Nudged") : QStringLiteral("Writes");
        const QStringList before = projectFiles();
        QVERIFY(app().saveOnThisComputer(name));
        const QString first = rowFile(name);
        QVERIFY(!first.isEmpty());
        if (byKeys) {
            // The shapes selected; the keys go to the canvas from here on.
            QVERIFY(road::clickWidget(app().designWindow()->editorView()));
            QVERIFY(road::clickText(road::shown(QStringLiteral("Select all"))));
        }
        const auto change = [byKeys] { return byKeys ? nudge() : addStar(); };

        app().clearPageMessages();
        QVERIFY(change());
        QVERIFY(saveKey(!byKeys));
        QVERIFY(change());
        QVERIFY(road::clickQuickText(road::shown(QStringLiteral("Save"))));
        QVERIFY2(change(), "the change right after the click on Save");
        QVERIFY(saveKey(!byKeys));
        const int last = app().canvasElementCount();
        const QList<Placed> lastPlaces = placed();
        QVERIFY2(testsupport::waitUntil([] { return saveReports() == 3; }, 120000),
                 qPrintable(app().pageMessages().join(QLatin1Char('\n'))));
        QTRY_VERIFY_WITH_TIMEOUT(!canvasTab()->isDirty(), 30000);
        // Three writes, each a file of its own that the row named in turn:
        // one file of the project is left, beside those of the projects
        // before it.
        const QString written = rowFile(name);
        QVERIFY(written != first);
        QCOMPARE(projectFiles(), QStringList(before) << QFileInfo(written).fileName());

        // The last state opens from the card.
        QVERIFY(emptyCanvas());
        QVERIFY(road::clickText(road::shown(QStringLiteral("Home"))));
        // The newest card first.
        QVERIFY(road::pageShowsText(app().mainPage(), name));
        QVERIFY(app().clickMainPage(QStringLiteral("#projectGrid .project:nth-child(1) button.open")));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), last, 60000);
        QVERIFY(samePlaces(placed(), lastPlaces));
        QCOMPARE(canvasTab()->tabText(), name);
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadSaveWrites)
#include "tst_road_save_writes.moc"
