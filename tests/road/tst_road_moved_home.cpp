// A home folder that moved keeps its projects: a new user saves two
// projects on this computer and closes the program; the home folder is then
// renamed (as a renamed account, a home restored from a backup or copied to
// another computer has it), its project rows naming their files by the
// absolute paths of the old home, as older versions wrote them. Started
// again from the new home, the program lists both projects and opens each
// from its card with its design; no project file was removed.
//
// The program runs in child processes (this test again, running only
// childStep with DORVIK_ROAD_PHASE naming the step and DORVIK_ROAD_HOME the
// home folder).

#include "TestSupport.h"

#include "RoadApp.h"

#include "AppProcess.h"
#include "CProjectSqliteOperator.h"
#include "FileUtil.h"
#include "JxCanvasMgr.h"
#include "JxMainFrame.h"
#include "JxMainFrameDeviceHost.h"
#include "WindowTabButton.h"
#include "device_connection_view.h"
#include "jxmainwindow.h"
#include "view_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QWebEngineView>

#include <memory>

namespace moved_home {

constexpr int kStepMs = 120000;
constexpr int kRunMs = 5 * 60 * 1000;

QString home()
{
    return road::childStepHome();
}

bool writeNote(const QString& name, const QByteArray& content)
{
    QFile file(QDir(home()).filePath(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray readNote(const QString& folder, const QString& name)
{
    QFile file(QDir(folder).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TestRoadMovedHome : public QObject {
    Q_OBJECT

    static road::RoadApp& app() { return road::RoadApp::instance(); }

    static void closeTheConnectionDialog()
    {
        if (JxMainFrameDeviceHost* devices = app().frame()->m_deviceHost)
            if (DeviceConnectionView* dialog = devices->connectionView())
                if (dialog->isVisible())
                    QVERIFY(road::clickWidget(dialog->findChild<QWidget*>(QStringLiteral("btnClose"))));
    }

    static bool home_()
    {
        return road::clickText(road::shown(QStringLiteral("Home")))
               && testsupport::waitUntil([] { return app().isShown(QStringLiteral("homeView")); });
    }

    // The sample project, with `stars` stars from the library beside it,
    // saved under the name; its element count is noted.
    static void saveSample(const QString& name, int stars)
    {
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Sample project")));
        QVERIFY(testsupport::waitUntil([] { return app().canvasElementCount() > 0; }));
        for (int i = 0; i < stars; ++i) {
            const int before = app().canvasElementCount();
            QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Star")));
            QVERIFY(testsupport::waitUntil([before] { return app().canvasElementCount() == before + 1; }));
        }
        QTRY_VERIFY_WITH_TIMEOUT(app().window()->tabButton(BAR_CANVAS_TAB)->isDirty(), kStepMs);
        QVERIFY(app().saveOnThisComputer(name));
        QVERIFY(writeNote(name, QByteArray::number(app().canvasElementCount())));
        // The toast that tells it lies over the page until it goes.
        QVERIFY(testsupport::waitUntil(
            [] {
                QWidget* toast = app().frame()->m_canvasMgr->lastToast();
                return !toast || !toast->isVisible();
            },
            kStepMs));
    }

    static void runChildStep(const QString& step)
    {
        QVERIFY(app().passFirstScreens(QStringLiteral("M74")));
        closeTheConnectionDialog();
        if (step == QLatin1String("saveTwo")) {
            QVERIFY(writeNote(QStringLiteral("data-folder"), FileUtil::getAppdataDir().toUtf8()));
            saveSample(QStringLiteral("Kept one"), 1);
            QVERIFY(home_());
            QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("New canvas")));
            QVERIFY(app().answerMessageBox(road::shown(QStringLiteral("Replace"))));
            QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), 0, kStepMs);
            QVERIFY(home_());
            saveSample(QStringLiteral("Kept two"), 2);
            QVERIFY(app().quitByCloseButton());
            QVERIFY(AppProcess::endWorkers(QDeadlineTimer(kStepMs)));
        } else if (step == QLatin1String("openEach")) {
            const QString shared = home();
            QVERIFY(app().isShown(QStringLiteral("homeView")) || home_());
            // The newest first: each card opens its own project.
            const QStringList names{QStringLiteral("Kept two"), QStringLiteral("Kept one")};
            for (int i = 0; i < names.size(); ++i) {
                QVERIFY(road::pageShowsText(app().mainPage(), names.at(i)));
                const QString open = QStringLiteral("#projectGrid .project:nth-child(%1) button.open").arg(i + 1);
                app().clearPageMessages();
                QVERIFY(app().clickMainPage(open));
                JxMainWindow* window = app().window();
                const int elements = readNote(shared, names.at(i)).toInt();
                QVERIFY(elements > 0);
                // The card's answer: the question before a design on the
                // canvas is replaced, then the project's load. The canvas
                // may hold this project already, so what it holds alone
                // does not tell that the card was answered.
                const auto told = [](const QString& method) {
                    return !app().pageMessages().filter(method + QLatin1Char(':')).isEmpty();
                };
                const QString loaded = QStringLiteral("ProjectLoadingCompleted");
                QVERIFY(testsupport::waitUntil([&] { return told(QStringLiteral("ReplaceCanvas")) || told(loaded); },
                                               kStepMs));
                if (!told(loaded))
                    QVERIFY(app().answerMessageBox(road::shown(QStringLiteral("Replace"))));
                QVERIFY(app().waitForPageMessage(loaded, QString(), kStepMs));
                const auto opened = [&] {
                    return app().designWindow() && app().designWindow()->isVisible()
                           && window->tabButton(BAR_CANVAS_TAB)->tabText() == names.at(i)
                           && app().canvasElementCount() == elements;
                };
                QVERIFY2(testsupport::waitUntil(opened, kStepMs),
                         qPrintable(QString::number(app().canvasElementCount())));
                QVERIFY(home_());
            }
        } else {
            QFAIL(qPrintable(QStringLiteral("no step ") + step));
        }
    }

    // The rows of the home's project database (the signed-out account's)
    // as older versions wrote them: each file by its absolute path, in the
    // data folder of the home as it is now. Answers the files the rows name.
    static QStringList rowsNamedAbsolutely(const QString& dataFolder)
    {
        QStringList files;
        const QString connection = QStringLiteral("moved-home");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(dataFolder + QStringLiteral("/project/db/public/")
                               + CProjectSqliteOperator::databaseFileName());
            if (db.open()) {
                QSqlQuery rows(db);
                rows.exec(QStringLiteral("SELECT jsonFilePath FROM project_local"));
                while (rows.next())
                    files << rows.value(0).toString();
                QSqlQuery old(db);
                old.prepare(QStringLiteral("UPDATE project_local SET jsonFilePath = :data || '/' || jsonFilePath"));
                old.bindValue(QStringLiteral(":data"), dataFolder);
                if (!old.exec())
                    files.clear();
            }
        }
        QSqlDatabase::removeDatabase(connection);
        return files;
    }

private slots:
    void projectsOfAMovedHomeOpenFromTheirCards()
    {
        if (!home().isEmpty())
            QSKIP("the scenario runs in the test's own process");
        QTemporaryDir place;
        QVERIFY(place.isValid());
        const QString before = place.filePath(QStringLiteral("olduser"));
        const QString after = place.filePath(QStringLiteral("newuser"));
        QVERIFY(QDir().mkpath(before));
        QVERIFY(road::runChildStep(QStringLiteral("saveTwo"), before, kRunMs));

        // New rows name their files inside the data folder.
        const QString data = QString::fromUtf8(readNote(before, QStringLiteral("data-folder")));
        QVERIFY(data.startsWith(before + QLatin1Char('/')));
        const QStringList named = rowsNamedAbsolutely(data);
        QCOMPARE(named.size(), 2);
        for (const QString& file : named)
            QVERIFY2(file.startsWith(QStringLiteral("project/json/public/project_save_")), qPrintable(file));

        QVERIFY(QDir().rename(before, after));
        QVERIFY(road::runChildStep(QStringLiteral("openEach"), after, kRunMs));
        const QString movedData = after + data.mid(before.size());
        for (const QString& file : named)
            QVERIFY2(QFileInfo::exists(movedData + QLatin1Char('/') + file), qPrintable(file));
    }

    void childStep() { ROAD_CHILD_STEP(runChildStep); }
};

}  // namespace moved_home

DORVIK_TEST_WEB_MAIN(moved_home::TestRoadMovedHome)
#include "tst_road_moved_home.moc"
