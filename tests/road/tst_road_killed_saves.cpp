// A project saved again and again while the program is killed (SIGKILL) on
// the way, from an empty home folder: the program runs in child processes
// that share one home folder. A new user saves a large design on this
// computer, adds a shape and presses Save again; the program is killed once
// the click is in, and in a later run once the new file has its name. Right
// after each kill the projects' folder holds whole project files only (no
// empty, half or temporary one) and the auto-save, when there is one, is
// whole too; started again, the folder holds the one file the project's row
// names, the project is listed and opens from its card with the design of a
// save that ended (the last one, or the killed one when it got through), and
// saving it again keeps it at one file.
//
// The children are this test again, running only childStep with
// DORVIK_ROAD_PHASE naming the step and DORVIK_ROAD_HOME the shared home.

#include "TestSupport.h"

#include "RoadApp.h"
#include "road_design_file.h"

#include "AppProcess.h"
#include "CSVGParse/ProjectCipher.h"
#include "JxCanvasMgr.h"
#include "JxCanvasParseThread.h"
#include "JxMainFrameDeviceHost.h"
#include "JxMainFrame.h"
#include "ProjectSaveWorker.h"
#include "WindowTabButton.h"
#include "device_connection_view.h"
#include "jxmainwindow.h"
#include "view_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QWebEngineView>

#include <cmath>
#include <csignal>
#include <memory>
#include <unistd.h>

namespace killed_saves {

constexpr int kStepMs = 120000;
// A whole run of the program: only a run that hangs takes this long.
constexpr int kRunMs = 5 * 60 * 1000;
const QString kProject = QStringLiteral("Kept");

QString home()
{
    return road::childStepHome();
}

// What the steps tell the test, as files in the shared home folder.
QString note(const QString& name, const QString& folder = home())
{
    return QDir(folder).filePath(name);
}

bool writeNote(const QString& name, const QByteArray& content)
{
    QFile file(note(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray readNote(const QString& name, const QString& folder = home())
{
    QFile file(note(name, folder));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A design large enough that its save takes a while: many rings of many
// points.
QString writeLargeDesign()
{
    const auto u = road::canvasUnits;
    QString paths;
    for (int i = 0; i < 1200; ++i) {
        const double cx = 10 + (i % 40) * 5.0;
        const double cy = 10 + (i / 40) * 5.0;
        QString d;
        for (int k = 0; k < 24; ++k) {
            const double a = k * 2 * M_PI / 24;
            d += QStringLiteral("%1%2 %3 ").arg(k ? 'L' : 'M').arg(u(cx + 2 * std::cos(a)), u(cy + 2 * std::sin(a)));
        }
        paths += QStringLiteral("  <path d=\"%1Z\" fill=\"none\" stroke=\"#000000\"/>\n").arg(d);
    }
    return road::writeDesignFile(home(), QStringLiteral("rings.svg"), 220, 170, paths);
}

// What the canvas holds, as a person would tell it: each element's kind and
// size (canvas units, rounded), sorted.
QByteArray canvasContent()
{
    QStringList lines;
    for (const STRUCT_ELEMENT_DATA& e : road::RoadApp::instance().designWindow()->getCanvasELementData()) {
        const QRectF box = e.path.boundingRect();
        lines << QStringLiteral("%1|%2|%3x%4")
                     .arg(e.nodeType)
                     .arg(e.children.size())
                     .arg(qRound(box.width()))
                     .arg(qRound(box.height()));
    }
    lines.sort();
    return QJsonDocument(QJsonArray::fromStringList(lines)).toJson(QJsonDocument::Compact);
}

// Whether the file is a whole project document (or auto-save) as the
// program writes them.
bool wholeDocument(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    bool ok = false;
    const QByteArray plain = ProjectCipher::decipher(file.readAll(), &ok);
    return ok && QJsonDocument::fromJson(plain).isObject();
}

// What a kill left wrong in the projects' folder and the auto-save.
QStringList leftWrong(const QString& shared)
{
    QStringList wrong;
    const QDir folder(QString::fromUtf8(readNote(QStringLiteral("projects-folder"), shared)));
    for (const QFileInfo& entry :
         folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (!QDir::match(QStringLiteral("project_save_*.json"), entry.fileName()))
            wrong << QStringLiteral("stray: ") + entry.fileName();
        else if (entry.size() == 0)
            wrong << QStringLiteral("empty: ") + entry.fileName();
        else if (!wholeDocument(entry.filePath()))
            wrong << QStringLiteral("not whole: ") + entry.fileName();
    }
    const QString autoSave = QString::fromUtf8(readNote(QStringLiteral("auto-save"), shared));
    if (QFileInfo::exists(autoSave) && !wholeDocument(autoSave))
        wrong << QStringLiteral("auto-save not whole");
    return wrong;
}

// A step done by a helper: the test function ends with the helper's failure.
#define ROAD_KILLED_STEP(call)          \
    do {                                \
        call;                           \
        if (QTest::currentTestFailed()) \
            return;                     \
    } while (false)

class TestRoadKilledSaves : public QObject {
    Q_OBJECT

    static road::RoadApp& app() { return road::RoadApp::instance(); }

    // ---- the child's steps

    // Where the program keeps what this test looks at.
    static void notePlaces()
    {
        QVERIFY(writeNote(QStringLiteral("projects-folder"), ProjectSave::jsonFolder(QString()).toUtf8()));
        QVERIFY(writeNote(QStringLiteral("auto-save"), JxCanvasParseThread::autoSavePath().toUtf8()));
    }

    // The one project file the folder holds is the one its row names.
    static void oneFileTheRowNames()
    {
        const QStringList files = road::localProjectFiles();
        QCOMPARE(files.size(), 1);
        const QList<LocalProjectInfo> rows = road::localProjectRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().projectName, kProject);
        QCOMPARE(QFileInfo(rows.first().jsonFilePath).fileName(), files.first());
        QVERIFY(wholeDocument(rows.first().jsonFilePath));
    }

    // A star added, Save pressed for the saved project; the test kills the
    // program once it sees the click (or the new file) and is waited for.
    static void saveAgainUntilKilled()
    {
        const int before = app().canvasElementCount();
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Star")));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), before + 1, kStepMs);
        QVERIFY(writeNote(QStringLiteral("saving.json"), canvasContent()));
        const QStringList files = QDir(ProjectSave::jsonFolder(QString())).entryList(QDir::Files | QDir::Hidden);
        QVERIFY(writeNote(QStringLiteral("files-before"), files.join(QLatin1Char('\n')).toUtf8()));
        QVERIFY(road::clickQuickText(road::shown(QStringLiteral("Save"))));
        QVERIFY(writeNote(QStringLiteral("save-clicked"), QByteArray()));
        // Killed at the latest once the save is over.
        WindowTabButton* tab = app().window()->tabButton(BAR_CANVAS_TAB);
        if (testsupport::waitUntil([tab] { return !tab->isDirty(); }, kStepMs))
            QVERIFY(writeNote(QStringLiteral("save-over"), QByteArray()));
        const pid_t test = ::getppid();
        testsupport::waitUntil([test] { return ::getppid() != test; }, kStepMs);
        QFAIL("the program was not killed");
    }

    // Started again after a kill: the project opens from its card (the
    // design the crash restore brought back replaced) with the design of a
    // save that ended.
    static void reopenTheProject()
    {
        // A later start shows none of the first screens.
        QVERIFY(app().passFirstScreens(QStringLiteral("M74")));
        ROAD_KILLED_STEP(closeTheConnectionDialog());
        ROAD_KILLED_STEP(oneFileTheRowNames());
        // What the start brings back of the canvas the kill left has come.
        QVERIFY(app().waitForStartRestore());
        const QString canvasShown = QStringLiteral("String(!document.getElementById('canvasView').hidden)");
        if (app().evalMainPage(canvasShown).toString() == QLatin1String("true"))
            QVERIFY(road::clickPageText(app().mainPage(), road::shown(QStringLiteral("Home"))));
        QVERIFY(road::pageShowsText(app().mainPage(), kProject));
        QVERIFY(road::clickPageText(app().mainPage(), road::shown(QStringLiteral("Open"))));
        const QByteArray saved = readNote(QStringLiteral("saved.json"));
        const QByteArray saving = readNote(QStringLiteral("saving.json"));
        JxMainWindow* window = app().window();
        const auto boxShows = [window] { return window->msgBoxContainer() && window->msgBoxContainer()->isVisible(); };
        const auto opened = [&] {
            return app().designWindow() && app().designWindow()->isVisible()
                   && !window->tabButton(BAR_CANVAS_TAB)->isDirty()
                   && window->tabButton(BAR_CANVAS_TAB)->tabText() == kProject
                   && (canvasContent() == saved || canvasContent() == saving);
        };
        // The unsaved design the crash restore brought back is replaced
        // after the box asks.
        QVERIFY(testsupport::waitUntil([&] { return boxShows() || opened(); }, kStepMs));
        if (boxShows())
            QVERIFY(road::clickPageText(window->msgBoxContainer(), road::shown(QStringLiteral("Replace"))));
        QVERIFY2(testsupport::waitUntil(opened, kStepMs), canvasContent().constData());
        QVERIFY(writeNote(QStringLiteral("saved.json"), canvasContent()));
    }

    // The connection dialog leaving the guide without a machine opens.
    static void closeTheConnectionDialog()
    {
        if (JxMainFrameDeviceHost* devices = app().frame()->m_deviceHost)
            if (DeviceConnectionView* dialog = devices->connectionView())
                if (dialog->isVisible())
                    QVERIFY(road::clickWidget(dialog->findChild<QWidget*>(QStringLiteral("btnClose"))));
    }

    static void runChildStep(const QString& step)
    {
        if (step == QLatin1String("saveThenSaveAgain")) {
            // A new user's first start: the design saved by name.
            QVERIFY(app().passFirstScreens(QStringLiteral("M74")));
            ROAD_KILLED_STEP(closeTheConnectionDialog());
            ROAD_KILLED_STEP(notePlaces());
            const QString design = writeLargeDesign();
            QVERIFY(!design.isEmpty());
            QVERIFY(app().openDesign(design));
            QVERIFY(app().saveOnThisComputer(kProject));
            ROAD_KILLED_STEP(oneFileTheRowNames());
            QVERIFY(writeNote(QStringLiteral("saved.json"), canvasContent()));
            ROAD_KILLED_STEP(saveAgainUntilKilled());
        } else if (step == QLatin1String("reopenAndSaveAgain")) {
            ROAD_KILLED_STEP(reopenTheProject());
            ROAD_KILLED_STEP(saveAgainUntilKilled());
        } else if (step == QLatin1String("reopenSaveAndQuit")) {
            ROAD_KILLED_STEP(reopenTheProject());
            QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Star")));
            QVERIFY(road::clickQuickText(road::shown(QStringLiteral("Save"))));
            QTRY_VERIFY_WITH_TIMEOUT(!app().window()->tabButton(BAR_CANVAS_TAB)->isDirty(), kStepMs);
            ROAD_KILLED_STEP(oneFileTheRowNames());
            QVERIFY(app().quitByCloseButton());
            // The program's end, as main runs it after its loop: the save of
            // the canvas on the way out ends within it.
            QVERIFY(AppProcess::endWorkers(QDeadlineTimer(kStepMs)));
        } else {
            QFAIL(qPrintable(QStringLiteral("no step ") + step));
        }
    }

    // ---- the scenario

    // Where the test kills the program during a save.
    enum class KillAt {
        SaveClicked,  // once the step has clicked Save
        NewFile,      // once a file the folder did not hold before shows there
    };

    // Whether the kill point has come.
    static bool killPointCame(KillAt at, const QString& shared)
    {
        if (QFileInfo::exists(note(QStringLiteral("save-over"), shared)))
            return true;
        if (!QFileInfo::exists(note(QStringLiteral("save-clicked"), shared)))
            return false;
        if (at == KillAt::SaveClicked)
            return true;
        const QStringList before = QString::fromUtf8(readNote(QStringLiteral("files-before"), shared))
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QDir folder(QString::fromUtf8(readNote(QStringLiteral("projects-folder"), shared)));
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
            if (!before.contains(name))
                return true;
        return false;
    }

    // The step, killed at the point; then what it left is whole.
    static void killDuring(const QString& step, KillAt at, const QString& shared)
    {
        for (const QString& name : {QStringLiteral("save-clicked"), QStringLiteral("save-over")})
            QFile::remove(note(name, shared));
        std::unique_ptr<QProcess> child = road::startChildStep(step, shared);
        QVERIFY(child->waitForStarted(kStepMs));
        QVERIFY(testsupport::waitUntil(
            [&] { return killPointCame(at, shared) || child->state() == QProcess::NotRunning; }, kRunMs));
        QVERIFY2(child->state() == QProcess::Running, "the step ended before its save");
        ::kill(pid_t(child->processId()), SIGKILL);
        QVERIFY(testsupport::waitUntil([&] { return child->state() == QProcess::NotRunning; }, kStepMs));
        QCOMPARE(child->exitStatus(), QProcess::CrashExit);
        const QStringList wrong = leftWrong(shared);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    }

private slots:
    void savesKilledLeaveTheLastWholeProject()
    {
        if (!home().isEmpty())
            QSKIP("the scenario runs in the test's own process");
        QTemporaryDir shared;
        QVERIFY(shared.isValid());
        ROAD_KILLED_STEP(killDuring(QStringLiteral("saveThenSaveAgain"), KillAt::SaveClicked, shared.path()));
        ROAD_KILLED_STEP(killDuring(QStringLiteral("reopenAndSaveAgain"), KillAt::NewFile, shared.path()));
        ROAD_KILLED_STEP(killDuring(QStringLiteral("reopenAndSaveAgain"), KillAt::SaveClicked, shared.path()));
        QVERIFY(road::runChildStep(QStringLiteral("reopenSaveAndQuit"), shared.path(), kRunMs));
    }

    // The step of a child process (DORVIK_ROAD_PHASE), on the shared home
    // folder, in the program started as a new user there.
    void childStep() { ROAD_CHILD_STEP(runChildStep); }
};

}  // namespace killed_saves

DORVIK_TEST_WEB_MAIN(killed_saves::TestRoadKilledSaves)
#undef ROAD_KILLED_STEP
#include "tst_road_killed_saves.moc"
