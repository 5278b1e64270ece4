// The first run of a new user, from an empty home folder to a finished cut,
// by what shows on screen alone: the program's own start in the README's
// test start (a simulated K8; nothing else in the settings), under a window
// manager on a 1920 x 1080 screen. Each scenario runs the program in child
// processes that share one home folder, so "quit and start again" and "the
// program was killed" are what they say:
//
// - the guide skipped: the account window closed, a K8 model chosen, the
//   guide followed to a new canvas with a heart and skipped there (the
//   heart stays, unsaved, and the connection dialog opens, as no machine
//   is connected), the machine connected there, the window's full-screen and restore buttons
//   (the user menu, Settings, About and the login window above the window
//   in both), a rectangle and an ellipse from the shapes, a text typed
//   "Hello", an SVG file and a PNG through Upload, saved on this computer,
//   quit; started again: no guide, the project listed, opened with the same
//   content, made, mat and material, cut to "All done!", the cut matching
//   the canvas;
// - the guide finished, step by step: its last step points at Make, and
//   Make pressed there ends the guide with the star kept and opens the
//   connection dialog (no machine is connected); the star is cut; then the
//   whole upload wizard for a PNG (edit page with a crop, conversion into a
//   colour layer) onto the canvas and cut; started again, no guide;
// - the window closed during the guide, on its step after a star: the
//   title bar's close button asks "Close Dorvik?" as it does elsewhere,
//   Cancel keeps the guide; killed, then started with the auto-save file
//   left empty: nothing is restored and nothing says so, the guide comes
//   again; killed once more: the star is back with its notice, the guide
//   does not come again; discarded in the close question, the next start
//   shows the home page alone;
// - the window closed during the guide, on the same step, and Save answered:
//   the name dialog lies above the guide's veil and takes its clicks; OK
//   saves the project on this computer and ends the program;
// - a canvas never saved (two shapes and a text in a font of this
//   computer) comes back after the program is killed (SIGKILL), in its
//   fonts; the window's close button asks to save it: the save dialog
//   cancelled or failing keeps the program, saved it ends the program, and
//   the next start lists the project with that work;
// - the language: Settings, General, the language box, 中文简体 and Restart
//   in a full-screen window; started again, full screen, the home page, the
//   canvas tool bar and Settings show Chinese and nothing left in English;
//   back to English the same way.
//
// The children are this test program again (DORVIK_ROAD_PHASE names the
// step they run, DORVIK_ROAD_HOME the shared home folder).

#include "TestSupport.h"

#include "RoadApp.h"
#include "RoadGeometry.h"
#include "road_design_file.h"

#include "CSVGParse/ProjectCipher.h"
#include "JxCanvasParseThread.h"
#include "JxConfigManager.h"
#include "JxDeviceMgr.h"
#include "JxLanguageManager.h"
#include "JxMainFrame.h"
#include "JxMainFrameDeviceHost.h"
#include "JxMaskWidgetBase.h"
#include "JxSaveDialog.h"
#include "ProjectSaveWorker.h"
#include "SVGDocument/SVGDocument.h"
#include "JxUserInfoViewMgr.h"
#include "device_connection_view.h"
#include "device_manager.h"
#include "editorview.h"
#include "jxSubWinManager.h"
#include "jxmainwindow.h"
#include "makepagewindow.h"
#include "matersetwidget.h"
#include "WindowTabButton.h"
#include "view_mainwindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWebEngineView>

#include <csignal>
#include <unistd.h>
#include <functional>
#include <memory>

namespace {

constexpr int kStepMs = 120000;
// A whole run of the program in a child process: a bound that only catches
// a step that hangs (a step takes seconds; each of its waits has kStepMs).
constexpr int kRunMs = 5 * 60 * 1000;

QString homeFolder()
{
    return qEnvironmentVariable("DORVIK_ROAD_HOME");
}

// Files the test writes for the program to take, in the shared home folder.
QString testFile(const QString& name)
{
    return QDir(homeFolder()).filePath(name);
}

// An SVG of the canvas's units: a black 40 x 25 mm rectangle.
QString writeSvg()
{
    const auto u = road::canvasUnits;
    return road::writeDesignFile(
        homeFolder(), QStringLiteral("badge.svg"), 60, 40,
        QStringLiteral("  <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%3\" fill=\"#000000\"/>\n")
            .arg(u(10), u(40), u(25)));
}

// A picture: a dark blue block on white, and a smaller dark disc beside it.
QString writePng(const QString& name)
{
    QImage image(240, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(20, 30, 120, 90), QColor(20, 40, 160));
    painter.setBrush(QColor(20, 40, 160));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRect(165, 50, 50, 50));
    painter.end();
    const QString path = testFile(name);
    return image.save(path) ? path : QString();
}

// What a person sees of the canvas: its elements by kind and name, with
// their sizes (canvas units, rounded), sorted.
QStringList canvasContent(View_MainWindow* design)
{
    QStringList lines;
    for (const STRUCT_ELEMENT_DATA& e : design->getCanvasELementData()) {
        const QRectF box = e.path.boundingRect();
        lines << QStringLiteral("%1|%2|%3|%4x%5")
                     .arg(e.nodeType)
                     .arg(e.text)
                     .arg(e.children.size())
                     .arg(qRound(box.width()))
                     .arg(qRound(box.height()));
    }
    lines.sort();
    return lines;
}

QString contentFile()
{
    return testFile(QStringLiteral("canvas-content.json"));
}

bool rememberContent(View_MainWindow* design)
{
    QFile file(contentFile());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(QJsonDocument(QJsonArray::fromStringList(canvasContent(design))).toJson()) > 0;
}

QStringList rememberedContent()
{
    QFile file(contentFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QJsonValue& v : QJsonDocument::fromJson(file.readAll()).array())
        lines << v.toString();
    return lines;
}

// The elements the auto-save file holds, as the program reads it back.
QJsonArray autoSaved()
{
    QFile file(JxCanvasParseThread::autoSavePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(ProjectCipher::decipher(file.readAll()))
        .object()
        .value(QStringLiteral("contents"))
        .toArray();
}

int autoSavedElements()
{
    return autoSaved().size();
}

// The font ids of the auto-saved texts.
QStringList autoSavedFontIds()
{
    QStringList ids;
    for (const QJsonValue& node : autoSaved())
        if (node[QLatin1String("type")].toString() == QLatin1String("Text"))
            ids << node[QLatin1String("textInfo")][QLatin1String("fontId")].toString();
    return ids;
}

// The blade widens a box by its compensation (see tst_road_cut.cpp).
constexpr double kBladeMm = 1.1;

}  // namespace

// A step of a test function done by a helper: the function ends with the
// helper's failure.
#define ROAD_STEP(call)                 \
    do {                                \
        call;                           \
        if (QTest::currentTestFailed()) \
            return;                     \
    } while (false)

// ---- the steps a child runs ------------------------------------------------------------------

class FirstRunSteps : public QObject {
    Q_OBJECT

    road::RoadApp& app() { return road::RoadApp::instance(); }
    JxMainWindow* window() { return app().window(); }

    // The make road on the simulated K8 up to "All done!", mat after mat,
    // and the cut compared with the canvas; from Make, or from where the
    // program went on to by itself (pressMake false).
    void makeAndCut(bool pressMake = true)
    {
        const QList<STRUCT_ELEMENT_DATA> design = app().designWindow()->getMakeELementData();
        QVERIFY(!design.isEmpty());
        // This make's jobs are those after the ones the machine has taken.
        const int jobsBefore = app().finishedJobs().size();
        if (pressMake)
            QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Make")));
        QVERIFY(testsupport::waitUntil(
            [this] { return app().shownMatChooser() || (app().makePage() && app().makePage()->isVisible()); },
            kStepMs));
        if (app().shownMatChooser())
            QVERIFY(app().chooseOfferedMat());
        QTRY_VERIFY_WITH_TIMEOUT(app().makePage() && app().makePage()->isVisible(), kStepMs);
        QVERIFY(app().nextToMaterials());
        const int mats = app().makePage()->findChildren<MaterSetWidget*>().size();
        QVERIFY(mats >= 1);
        for (int mat = 0; mat < mats; ++mat) {
            if (mat > 0) {
                // The mat comes out (Unload on a K8), the next mat asks for its material.
                if (app().isShown(QStringLiteral("unloadBtn")) && app().isShown(QStringLiteral("makeCutting")))
                    QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Unload mat")));
                QVERIFY(app().waitMainPage(road::shownScript("makeMaterial"), "true", kStepMs));
            }
            QVERIFY(app().chooseMaterialAndStart(QStringLiteral("materPbClickedCheckSuccess"), kStepMs));
            if (mat + 1 < mats)
                QVERIFY(app().waitForPageMessage(QStringLiteral("onCutFinish"), QString(), kStepMs));
        }
        QVERIFY(app().waitMainPage(road::shownScript("makeDone"), "true", kStepMs));
        QVERIFY(road::pageShowsText(app().mainPage(), QStringLiteral("All done!")));

        // What the machine took is the canvas: every outline cut, in place
        // within its element, at its size.
        QList<road::Outline> cut;
        for (const QByteArray& job : app().finishedJobs().mid(jobsBefore))
            cut += road::decodePlt(job, (0.5 + 0.6) * road::kUnitsPerMm);
        const road::GeometryReport report =
            road::compareOutlines(cut, road::canvasOutlines(design), road::Placement::PerGroup, 0.5 + kBladeMm);
        QVERIFY2(report.ok(), qPrintable(report.text()));
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Finish")));
        QTRY_VERIFY_WITH_TIMEOUT(!app().makePage() || !app().makePage()->isVisible(), kStepMs);
    }

    // The simulated K8 connected: found by the program's own search of the
    // last machine, or its row in the connection dialog that Make opened or
    // that Connect opens.
    void connectTheMachine()
    {
        app().plugMachine(QStringLiteral("K8"));
        if (Jxen::DeviceManager::instance().isDeviceConnected())
            return;
        if (!app().connectionDialogShown())
            QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Connect")));
        QVERIFY(app().connectInDialog());
    }

    // The machine plugged in while the connection dialog that Make opened is
    // up: its row clicked (unless the program's own search took it first),
    // and the program goes on to the make by itself.
    void connectForTheMake()
    {
        app().plugMachine(QStringLiteral("K8"));
        if (!Jxen::DeviceManager::instance().isDeviceConnected())
            QVERIFY(app().chooseInDialog());
        QVERIFY(testsupport::waitUntil(
            [this] {
                return !app().connectionDialogShown()
                       && (app().shownMatChooser() || (app().makePage() && app().makePage()->isVisible()));
            },
            kStepMs));
    }

    // The window is the size the program gives it on this screen.
    void checkFirstWindow()
    {
        const QSize screen = QGuiApplication::primaryScreen()->size();
        QCOMPARE(window()->size(), JxMainFrame::windowSizeFor(screen, QSize()));
        QCOMPARE(window()->minimumSize(), JxMainFrame::minimumWindowSizeFor(screen));
    }

    // The window's pop-ups show above it, where the window manager keeps a
    // full-screen window above the windows of no one: the user menu from
    // "Log in now", Settings from the menu, About and the login window.
    void popUpsAboveTheWindow()
    {
        JxUserInfoViewMgr* user = app().frame()->m_userInfoViewMgr;
        QVERIFY(road::openSettings());
        road::pressKey(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!user->settingDialog(), kStepMs);

        QVERIFY(road::pointAtLoginButton());
        QVERIFY(road::clickQuickText(QStringLiteral("About Dorvik"), kStepMs));
        QTRY_VERIFY_WITH_TIMEOUT(user->aboutView() && user->aboutView()->isVisible(), kStepMs);
        QVERIFY(road::clickQuickText(QStringLiteral("\u00d7"), kStepMs));
        QTRY_VERIFY_WITH_TIMEOUT(!user->aboutView(), kStepMs);

        QQuickWindow* account = jxSubWinManager::instance()->getQQuickWindow();
        QVERIFY(road::clickText(QStringLiteral("Log in now")));
        QTRY_VERIFY_WITH_TIMEOUT(account->isVisible(), kStepMs);
        QVERIFY(road::clickQuickText(QStringLiteral("\u00d7"), kStepMs));
        QTRY_VERIFY_WITH_TIMEOUT(!account->isVisible(), kStepMs);
    }

    // The window in full screen and standing on the whole screen: clicks
    // land where it is drawn only then (its place follows its state).
    void waitForFullScreen()
    {
        QTRY_VERIFY_WITH_TIMEOUT(window()->isFullScreen(), kStepMs);
        QTRY_COMPARE_WITH_TIMEOUT(window()->geometry(), window()->screen()->geometry(), kStepMs);
    }

    // Full screen and back with the window's own buttons; the pop-ups in
    // both states.
    void fullScreenAndBack()
    {
        const QSize normal = window()->size();
        ROAD_STEP(popUpsAboveTheWindow());
        QVERIFY(road::clickText(QStringLiteral("Full screen")));
        ROAD_STEP(waitForFullScreen());
        ROAD_STEP(popUpsAboveTheWindow());
        QVERIFY(road::clickText(QStringLiteral("Restore")));
        QTRY_VERIFY_WITH_TIMEOUT(!window()->isFullScreen() && !window()->isMaximized(), kStepMs);
        QTRY_COMPARE_WITH_TIMEOUT(window()->size(), normal, kStepMs);
        // The main page keeps room beside the canvas at this size.
    }

    // Onto the canvas shown, which holds `before` elements.
    void addShapesAndText(int before)
    {
        QTRY_VERIFY_WITH_TIMEOUT(app().designWindow() && app().designWindow()->isVisible(), kStepMs);
        QVERIFY(app().mainPage()->isVisible());
        QVERIFY2(app().mainPage()->width() >= JxMainWindow::kWebPanelMinWidth,
                 qPrintable(QString::number(app().mainPage()->width())));
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Rectangle")));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), before + 1, kStepMs);
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Ellipse")));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), before + 2, kStepMs);
        // Text: a new text takes what the user types.
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Text")));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), before + 3, kStepMs);
        QTRY_VERIFY_WITH_TIMEOUT(app().designWindow()->editorView()->hasFocus(), kStepMs);
        road::typeText(QStringLiteral("Hello"));
        road::pressKey(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(canvasContent(app().designWindow()).join(' ').contains(QLatin1String("Hello|")),
                                 kStepMs);
    }

    void saveOnThisComputer(const QString& name)
    {
        QVERIFY(road::clickQuickText(QStringLiteral("Save")));
        QWidget* field = road::waitForWidget(QStringLiteral("Project name"));
        QVERIFY(field);
        QVERIFY(road::clickText(QStringLiteral("This computer")));
        QLineEdit* edit = field->parentWidget()->findChild<QLineEdit*>();
        QVERIFY(edit);
        QVERIFY(road::clickWidget(edit));
        road::pressKey(Qt::Key_A, Qt::ControlModifier);
        road::typeText(name);
        QVERIFY(road::clickText(QStringLiteral("OK")));
        QTRY_VERIFY_WITH_TIMEOUT(!window()->tabButton(BAR_CANVAS_TAB)->isDirty(), kStepMs);
    }

    // The window's close button asks about the unsaved canvas; its Save
    // opens the save dialog. Cancelled (in a full-screen window) or failed,
    // the program stays with the work; saved, the program ends.
    void saveInTheCloseQuestion()
    {
        int quits = 0;
        const std::function<void()> quit = JxMainWindow::quitApplication();
        JxMainWindow::quitApplication() = [&quits, quit] {
            ++quits;
            quit();
        };
        QVERIFY(road::clickText(QStringLiteral("Full screen")));
        ROAD_STEP(waitForFullScreen());
        QVERIFY(app().answerCloseButton(QStringLiteral("Save")));
        JxSaveDialog* dialog = app().shownSaveDialog();
        QVERIFY(dialog);
        QVERIFY(road::clickWidget(dialog->cancelButton()));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), kStepMs);

        // The projects' folder cannot be made: a file stands in its place.
        const QString folder = ProjectSave::jsonFolder(QString());
        QVERIFY(!QFileInfo::exists(folder) || QDir(folder).removeRecursively());
        QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        app().clearPageMessages();
        QVERIFY(app().answerCloseButton(QStringLiteral("Save")));
        QVERIFY(app().saveInDialog(QStringLiteral("Back again")));
        QVERIFY(app().waitForPageMessage(QStringLiteral("ProjectSaveStatus"), QStringLiteral("0"), kStepMs));
        QVERIFY(road::waitForWidget(QStringLiteral("Saving the project failed"), kStepMs));
        dialog = app().shownSaveDialog();
        QVERIFY(dialog);
        QVERIFY(road::clickWidget(dialog->cancelButton()));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), kStepMs);
        QVERIFY(blocker.remove());
        QVERIFY(window()->tabButton(BAR_CANVAS_TAB)->isDirty());

        QVERIFY(road::clickText(QStringLiteral("Restore")));
        QTRY_VERIFY_WITH_TIMEOUT(!window()->isFullScreen(), kStepMs);
        int quitsBefore = -1;
        QVERIFY(app().quitBy([&] {
            if (!app().answerCloseButton(QStringLiteral("Save")))
                return false;
            // The box of this question shows: the page has done with every
            // answer before it.
            quitsBefore = quits;
            return app().saveInDialog(QStringLiteral("Back again"));
        }));
        QCOMPARE(quitsBefore, 0);
        QCOMPARE(quits, 1);
    }

    // The connection dialog that came after the first screens, closed by
    // its close button.
    void closeTheConnectionDialog()
    {
        if (JxMainFrameDeviceHost* devices = app().frame()->m_deviceHost)
            if (DeviceConnectionView* dialog = devices->connectionView())
                if (dialog->isVisible())
                    QVERIFY(road::clickWidget(dialog->findChild<QWidget*>(QStringLiteral("btnClose"))));
    }

    // Settings, General, the language box, the language's entry in its
    // list, then Restart in the box that asks: the program saves the
    // language and ends to start again.
    void restartInLanguage(const QString& entry, const QString& code)
    {
        QVERIFY(road::openSettings());
        QVERIFY(road::clickQuickText(road::shown(QStringLiteral("General"))));
        QQuickItem* dialog = road::settingsDialog();
        QQuickItem* box = dialog->findChild<QQuickItem*>(QStringLiteral("languageBox"));
        QVERIFY(box);
        // Clicked where the page has laid it out; its list opens.
        QTRY_VERIFY_WITH_TIMEOUT(box->isVisible() && dialog->property("settled").toBool(), kStepMs);
        QVERIFY(road::clickQuickItem(box));
        QObject* list = box->property("popup").value<QObject*>();
        QVERIFY(list);
        QTRY_VERIFY_WITH_TIMEOUT(list->property("opened").toBool(), kStepMs);
        QVERIFY(road::clickQuickText(entry));
        QString program;
        QVERIFY(app().quitForRestart([] { return road::clickText(road::shown(QStringLiteral("Restart"))); }, &program));
        QCOMPARE(program, QCoreApplication::applicationFilePath());
        QCOMPARE(JxLanguageManager::savedLanguage(), code);
    }

    // The canvas shows what was remembered of it, and the opening that
    // brought it there has ended: the window sets the tab's unsaved mark a
    // moment after the content is in (on the design's own timer, let fire
    // here).
    void rememberedContentShown()
    {
        QTRY_VERIFY_WITH_TIMEOUT(app().designWindow() && app().designWindow()->isVisible()
                                     && app().canvasElementCount() == rememberedContent().size(),
                                 kStepMs);
        QCOMPARE(canvasContent(app().designWindow()), rememberedContent());
        QVERIFY(testsupport::letTimersFire(CSVGDocument::kProjectClearDirtyDelayMs));
    }

    // The program told the main page that the restore of the unsaved canvas
    // brought the design back: the restore is over.
    void restoreEndedWithTheDesign()
    {
        QVERIFY(app().waitForPageMessage(QStringLiteral("canvasRestored"), QString(), kStepMs));
        QVERIFY2(app().pageMessages().contains(QStringLiteral("canvasRestored:1")),
                 qPrintable(app().pageMessages().filter(QStringLiteral("canvasRestored")).join(' ')));
    }

    // The program's answer to the main page's question whether unsaved work
    // waits in the auto-save ("app/existenceProject"), once it was sent.
    bool unsavedWorkAnswer(QString* answer)
    {
        return testsupport::waitUntil(
            [&] { return app().settingAnswer(QStringLiteral("app/existenceProject"), answer); }, kStepMs);
    }

    // What shows holds no text key and nothing left in English.
    void checkTheLanguage(const QString& where)
    {
        QStringList wrong = road::textsLeftInEnglish(road::shownTexts());
        QVERIFY2(wrong.isEmpty(),
                 qPrintable(where + QStringLiteral(" shows English texts:\n  ") + wrong.join(QStringLiteral("\n  "))));
    }

private slots:
    void initTestCase()
    {
        // The start page for its time: the restore of an unsaved canvas and
        // the guide come while it shows, as a new user's start has them.
        road::RoadApp::startAsNewUser(road::RoadApp::StartPage::AsShipped);
        QVERIFY(app().isRunning());
    }

    // The screen inside the guide's hole shows the page undarkened, and
    // beside it darkened: the page's ground left of what the hole is for
    // (the hole is a little larger than it), and the veil beyond.
    bool holeShowsThePage()
    {
        auto* guide = qobject_cast<Jxen::JxMaskWidgetBase*>(app().guideOverlay());
        if (!guide || !guide->clickThrough() || guide->focusRect().isEmpty())
            return false;
        const QRect hole(guide->mapTo(window(), guide->focusRect().topLeft()), guide->focusRect().size());
        const QImage screen = window()->screen()->grabWindow(window()->winId()).toImage();
        const qreal scale = window()->devicePixelRatioF();
        const auto lightness = [&](int x, int y) {
            return screen.pixelColor(QPointF(x * scale, y * scale).toPoint()).lightness();
        };
        const int y = hole.center().y();
        return lightness(hole.left() + 3, y) > 220 && lightness(hole.left() - 4, y) < 180;
    }

    // The guide followed to its canvas steps: New canvas and a shape
    // through its highlight.
    void guideToTheCanvas(const QString& shape)
    {
        QVERIFY(app().passFirstScreens(QStringLiteral("M74"), kStepMs, false));
        QTRY_VERIFY_WITH_TIMEOUT(app().guideOverlay(), kStepMs);
        QVERIFY(!app().titleBarEnabled());
        // The machine: Next.
        QVERIFY(road::clickText(QStringLiteral("Next")));
        // New canvas, in a hole of the veil that shows the page as it is.
        QVERIFY(road::waitForWidget(QStringLiteral("Click New canvas to start your first design.")));
        QTRY_VERIFY_WITH_TIMEOUT(holeShowsThePage(), kStepMs);
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("New canvas")));
        QTRY_VERIFY_WITH_TIMEOUT(app().designWindow() && app().designWindow()->isVisible(), kStepMs);
        QVERIFY(road::clickPageText(app().mainPage(), shape));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), 1, kStepMs);
        // It is the user's unsaved work from the start, kept by the auto-save.
        QTRY_VERIFY_WITH_TIMEOUT(window()->tabButton(BAR_CANVAS_TAB)->isDirty(), kStepMs);
    }

    // The test kills the program as soon as it sees the file "drawn": a
    // healthy step's time at most, and no longer than the test itself is
    // there.
    void waitToBeKilled()
    {
        const pid_t test = ::getppid();
        QFile ready(testFile(QStringLiteral("drawn")));
        QVERIFY(ready.open(QIODevice::WriteOnly));
        ready.close();
        testsupport::waitUntil([test] { return ::getppid() != test; }, kStepMs);
        QFAIL("the program was not killed");
    }

    // During the guide, on its step after the shape: the title bar's close
    // button is within reach and asks as it does elsewhere; Cancel keeps the
    // program and the guide. The auto-save holds the star; then the program
    // is killed.
    void closeDuringTheGuide()
    {
        ROAD_STEP(guideToTheCanvas(QStringLiteral("Star")));
        QVERIFY(road::waitForWidget(QStringLiteral("Add a text of your own, or upload a picture or an SVG file.")));
        QVERIFY(app().answerCloseButton(QStringLiteral("Cancel")));
        QTRY_VERIFY_WITH_TIMEOUT(!window()->msgBoxContainer()->isVisible(), kStepMs);
        QVERIFY(app().guideOverlay());
        QCOMPARE(app().canvasElementCount(), 1);
        QVERIFY(rememberContent(app().designWindow()));
        QTRY_COMPARE_WITH_TIMEOUT(autoSavedElements(), 1, kStepMs);
        // Where the file is, for the test that damages it.
        QFile where(testFile(QStringLiteral("autosave-path")));
        QVERIFY(where.open(QIODevice::WriteOnly | QIODevice::Truncate));
        where.write(QFile::encodeName(JxCanvasParseThread::autoSavePath()));
        where.close();
        ROAD_STEP(waitToBeKilled());
    }

    // During the guide, on its step after a star: the close question's
    // Save opens the name dialog above the guide's veil; its controls take
    // their clicks, and OK saves the project on this computer and ends the
    // program.
    void saveAskedDuringTheGuide()
    {
        ROAD_STEP(guideToTheCanvas(QStringLiteral("Star")));
        QVERIFY(road::waitForWidget(QStringLiteral("Add a text of your own, or upload a picture or an SVG file.")));
        QVERIFY(app().guideOverlay());
        const QString name = QStringLiteral("Guided star");
        QVERIFY(app().quitBy(
            [this, name] { return app().answerCloseButton(QStringLiteral("Save")) && app().saveInDialog(name); }));
        const QStringList files = road::localProjectFiles();
        QCOMPARE(files.size(), 1);
        const QList<LocalProjectInfo> rows = road::localProjectRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().projectName, name);
        QCOMPARE(QFileInfo(rows.first().jsonFilePath).fileName(), files.first());
    }

    // The auto-save file was left empty: nothing comes back and nothing
    // says so; the guide, never left, comes again, and the same close
    // during it follows.
    void brokenAutoSaveSaysNothing()
    {
        // The program tells the main page how the restore ended, and the page
        // speaks of a restore only when something came back: once it was
        // told that nothing did, no notice can come.
        QVERIFY(app().waitForPageMessage(QStringLiteral("canvasRestored"), QString(), kStepMs));
        QVERIFY(app().pageMessages().contains(QStringLiteral("canvasRestored:0")));
        QVERIFY(!app().pageMessages().contains(QStringLiteral("canvasRestored:1")));
        QTRY_VERIFY_WITH_TIMEOUT(app().guideOverlay(), kStepMs);
        QVERIFY(app().waitMainPage(road::shownScript("homeView"), "true"));
        QVERIFY(!road::pageShowsText(app().mainPage(), QStringLiteral("back on the canvas"), 0, false));
        QVERIFY(!Jxen::JxConfigManager::instance()->isExistenceProject());
        ROAD_STEP(closeDuringTheGuide());
    }

    // The star made during the guide is back, said so, and still unsaved; the
    // guide does not come again. Discarded in the close question, nothing
    // comes back on the next start.
    void guideDesignIsBack()
    {
        ROAD_STEP(restoreEndedWithTheDesign());
        ROAD_STEP(rememberedContentShown());
        QVERIFY(road::pageShowsText(app().mainPage(),
                                    QStringLiteral("Your design that was not saved is back on the canvas.")));
        QVERIFY(!app().guideOverlay());
        QVERIFY(!Jxen::JxConfigManager::instance()->isBeginnerGuide());
        QVERIFY(window()->tabButton(BAR_CANVAS_TAB)->isDirty());
        QVERIFY(app().quitByCloseButton(QStringLiteral("Discard")));
    }

    void nothingBackAfterDiscarding()
    {
        // The page asks whether unsaved work waits and restores (and says so)
        // only when the answer is yes: answered no, nothing comes back.
        QString unsaved;
        QVERIFY(unsavedWorkAnswer(&unsaved));
        QVERIFY2(unsaved != QLatin1String("true"), qPrintable(unsaved));
        QVERIFY(app().waitMainPage(road::shownScript("homeView"), "true"));
        QVERIFY(!road::pageShowsText(app().mainPage(), QStringLiteral("back on the canvas"), 0, false));
        QVERIFY(!app().pageMessages().join(QLatin1Char(' ')).contains(QLatin1String("canvasRestored")));
        QVERIFY(!app().guideOverlay());
        QVERIFY(app().quitByCloseButton());
    }

    // The guide is over and the design made during it is still in front of
    // the user, as their unsaved work; nothing was asked for.
    void guideEndedWithTheDesign(int elements)
    {
        QVERIFY(app().waitForGuideEnd(kStepMs));
        QVERIFY(app().designWindow()->isVisible());
        QCOMPARE(app().canvasElementCount(), elements);
        QVERIFY(window()->tabButton(BAR_CANVAS_TAB)->isDirty());
        QVERIFY(app().waitMainPage(road::shownScript("canvasView"), "true"));
    }

    // First start: the guide skipped on the canvas, the design made and
    // saved, quit.
    void designAfterSkippingTheGuide()
    {
        ROAD_STEP(checkFirstWindow());
        ROAD_STEP(guideToTheCanvas(QStringLiteral("Heart")));
        QVERIFY(app().skipGuide());
        ROAD_STEP(guideEndedWithTheDesign(1));
        // Left without a machine, the guide opens the connection dialog,
        // where the machine is connected (unless the program's own search
        // of the last machine took it first).
        QTRY_VERIFY_WITH_TIMEOUT(app().connectionDialogShown() || Jxen::DeviceManager::instance().isDeviceConnected(),
                                 kStepMs);
        ROAD_STEP(connectTheMachine());
        QVERIFY(app().titleBarEnabled());
        ROAD_STEP(fullScreenAndBack());
        ROAD_STEP(addShapesAndText(1));
        const QString svg = writeSvg();
        QVERIFY(app().uploadDesign(svg));
        QCOMPARE(app().canvasElementCount(), 5);
        const QString png = writePng(QStringLiteral("blocks.png"));
        QVERIFY(!png.isEmpty());
        QVERIFY(app().uploadPicture(png, road::RoadApp::Conversion::SingleLayer));
        QCOMPARE(app().canvasElementCount(), 6);
        ROAD_STEP(saveOnThisComputer(QStringLiteral("First run")));
        QVERIFY(rememberContent(app().designWindow()));
        QVERIFY(app().quitByCloseButton());
    }

    // Started again: no first screens; the project opens as it was saved
    // and is cut.
    void reopenAndCut()
    {
        QVERIFY(app().titleBarEnabled());
        QVERIFY(!app().guideOverlay());
        QVERIFY(!Jxen::JxConfigManager::instance()->isBeginnerGuide());
        QVERIFY(road::pageShowsText(app().mainPage(), QStringLiteral("First run")));
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Open")));
        ROAD_STEP(rememberedContentShown());
        ROAD_STEP(connectTheMachine());
        ROAD_STEP(makeAndCut());
        QVERIFY(app().quitByCloseButton());
    }

    // First start: the guide followed to its end; then a picture through
    // the whole wizard, cut.
    void wizardAfterFinishingTheGuide()
    {
        ROAD_STEP(checkFirstWindow());
        // The account window, the machine chooser, the guide's home and
        // canvas steps.
        ROAD_STEP(guideToTheCanvas(QStringLiteral("Star")));
        // Text and Upload: Next. Make: the bubble points at it and offers no
        // Next of its own; Make itself, through the highlight, ends the
        // guide and goes on to make: without a machine the connection
        // dialog opens, as Make asked.
        QVERIFY(road::clickText(QStringLiteral("Next")));
        QWidget* bubbleText = road::waitForWidget(QStringLiteral("When your design is ready, click Make to cut it."));
        QVERIFY(bubbleText);
        QVERIFY(bubbleText->parentWidget());
        for (QAbstractButton* button : bubbleText->parentWidget()->findChildren<QAbstractButton*>())
            QVERIFY2(!button->isVisible() || button->text() != QLatin1String("Next"), "the last step offers Next");
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Make")));
        // The machine is plugged in from the start: when the program's own
        // search of the last machine took it before Make, Make goes on to
        // the make at once.
        QVERIFY(app().waitForGuideEnd(kStepMs));
        QVERIFY(testsupport::waitUntil(
            [this] {
                return app().connectionDialogShown() || app().shownMatChooser()
                       || (app().makePage() && app().makePage()->isVisible());
            },
            kStepMs));
        if (app().connectionDialogShown()) {
            ROAD_STEP(guideEndedWithTheDesign(1));
            ROAD_STEP(connectForTheMake());
        } else {
            QCOMPARE(app().canvasElementCount(), 1);
            QVERIFY(window()->tabButton(BAR_CANVAS_TAB)->isDirty());
        }
        // The star the guide made is what is cut.
        ROAD_STEP(makeAndCut(false));

        // A new canvas from the home page: the star is the user's unsaved
        // work, so it is asked.
        QVERIFY(road::clickText(QStringLiteral("Home")));
        QVERIFY(app().waitMainPage(road::shownScript("homeView"), "true"));
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("New canvas")));
        QVERIFY(testsupport::waitUntil(
            [this] { return window()->msgBoxContainer() && window()->msgBoxContainer()->isVisible(); }, kStepMs));
        QVERIFY(road::clickPageText(window()->msgBoxContainer(), QStringLiteral("Replace")));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), 0, kStepMs);
        const QString png = writePng(QStringLiteral("wizard.png"));
        QVERIFY(!png.isEmpty());
        QVERIFY(app().uploadPicture(png, road::RoadApp::Conversion::SingleLayer, true));
        ROAD_STEP(makeAndCut());
        // Not saved: the box asks, the work is let go.
        QVERIFY(app().quitByCloseButton(QStringLiteral("Discard")));
    }

    void noGuideOnTheNextStart()
    {
        QVERIFY(road::pageShowsText(app().mainPage(), QStringLiteral("New canvas")));
        QVERIFY(app().titleBarEnabled());
        QVERIFY(!app().guideOverlay());
        QVERIFY(app().quitByCloseButton());
    }

    // A canvas that was never saved by name, written by the auto-save;
    // then the test kills the program.
    void drawAndWait()
    {
        QVERIFY(app().passFirstScreens(QStringLiteral("M74")));
        ROAD_STEP(closeTheConnectionDialog());
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("New canvas")));
        QTRY_VERIFY_WITH_TIMEOUT(app().designWindow() && app().designWindow()->isVisible(), kStepMs);
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Heart")));
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Hexagon")));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), 2, kStepMs);
        // A phrase in a font of this computer (it is wider than the default
        // font, so its size tells them apart).
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Hello")));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), 3, kStepMs);
        QVERIFY(app().chooseComputerFont(QStringLiteral("Source Han Sans"), QStringLiteral("DejaVu Sans")));
        QVERIFY(rememberContent(app().designWindow()));
        // The auto-save has it once its file holds the shapes and the text
        // in its font.
        QTRY_COMPARE_WITH_TIMEOUT(autoSavedElements(), 3, kStepMs);
        QTRY_COMPARE_WITH_TIMEOUT(autoSavedFontIds(), QStringList{QStringLiteral("system:DejaVu Sans")}, kStepMs);
        ROAD_STEP(waitToBeKilled());
    }

    void drawingIsBack()
    {
        ROAD_STEP(restoreEndedWithTheDesign());
        QVERIFY(!app().guideOverlay());
        ROAD_STEP(rememberedContentShown());
        // It is still the user's unsaved work.
        QVERIFY(window()->tabButton(BAR_CANVAS_TAB)->isDirty());
        ROAD_STEP(saveInTheCloseQuestion());
    }

    // Started again: the project saved on the way out is listed and holds
    // the recovered work.
    void savedOnTheWayOut()
    {
        QVERIFY(road::pageShowsText(app().mainPage(), QStringLiteral("Back again")));
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Open")));
        ROAD_STEP(rememberedContentShown());
        QVERIFY(!window()->tabButton(BAR_CANVAS_TAB)->isDirty());
        QVERIFY(app().quitByCloseButton());
    }

    // A new user makes the window full screen and switches to Chinese.
    void switchToChinese()
    {
        QVERIFY(app().passFirstScreens(QStringLiteral("M74")));
        // Leaving the guide without a machine opens the connection dialog.
        ROAD_STEP(connectTheMachine());
        QVERIFY(road::clickText(QStringLiteral("Full screen")));
        ROAD_STEP(waitForFullScreen());
        ROAD_STEP(restartInLanguage(QStringLiteral("中文简体"), QStringLiteral("zh")));
    }

    // Started again: full screen as it was, the home page, the canvas tool
    // bar and Settings in Chinese; then back to English.
    void chineseAfterTheRestart()
    {
        QCOMPARE(road::roadLanguage(), QStringLiteral("zh"));
        ROAD_STEP(waitForFullScreen());
        const QString newCanvas = road::shown(QStringLiteral("New canvas"));
        QVERIFY2(newCanvas != QLatin1String("New canvas"), "the program's texts are not in Chinese");
        QVERIFY(road::pageShowsText(app().mainPage(), newCanvas));
        QVERIFY(road::pageShowsText(app().mainPage(), road::shown(QStringLiteral("Sample project"))));
        ROAD_STEP(checkTheLanguage(QStringLiteral("the home page")));
        QVERIFY(road::clickPageText(app().mainPage(), newCanvas));
        QTRY_VERIFY_WITH_TIMEOUT(app().designWindow() && app().designWindow()->isVisible(), kStepMs);
        QVERIFY(road::waitForWidget(road::shown(QStringLiteral("Select all"))));
        QVERIFY(road::waitForWidget(road::shown(QStringLiteral("Operation"))));
        ROAD_STEP(checkTheLanguage(QStringLiteral("the canvas and its tool bar")));
        QVERIFY(road::openSettings());
        QVERIFY(road::clickQuickText(road::shown(QStringLiteral("General"))));
        QVERIFY(road::visibleQuickItem(road::shown(QStringLiteral("Language"))));
        ROAD_STEP(checkTheLanguage(QStringLiteral("Settings")));
        road::pressKey(Qt::Key_Escape);
        QVERIFY(road::settingsClosed());
        ROAD_STEP(restartInLanguage(QStringLiteral("English"), QStringLiteral("en")));
    }

    void englishAfterTheRestart()
    {
        QCOMPARE(road::roadLanguage(), QStringLiteral("en"));
        ROAD_STEP(waitForFullScreen());
        QVERIFY(road::pageShowsText(app().mainPage(), QStringLiteral("New canvas")));
        QVERIFY(road::openSettings());
        QVERIFY(road::clickQuickText(QStringLiteral("General")));
        QQuickItem* box = road::settingsDialog()->findChild<QQuickItem*>(QStringLiteral("languageBox"));
        QVERIFY(box);
        QTRY_COMPARE_WITH_TIMEOUT(box->property("currentText").toString(), QStringLiteral("English"), kStepMs);
        road::pressKey(Qt::Key_Escape);
        QVERIFY(road::settingsClosed());
        QVERIFY(app().quitByCloseButton());
    }
};

// ---- the scenarios ---------------------------------------------------------------------------

class TestRoadFirstRun : public QObject {
    Q_OBJECT

    QProcess m_windowManager;

    // Runs one step of the program in a child process on the home folder.
    static QProcess* startStep(const QString& step, const QString& home)
    {
        auto* child = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DORVIK_ROAD_PHASE"), step);
        env.insert(QStringLiteral("DORVIK_ROAD_HOME"), home);
        child->setProcessEnvironment(env);
        child->setProcessChannelMode(QProcess::ForwardedChannels);
        child->start(QCoreApplication::applicationFilePath(), QStringList());
        return child;
    }

    static bool runStep(const QString& step, const QString& home)
    {
        std::unique_ptr<QProcess> child(startStep(step, home));
        if (!child->waitForStarted(kStepMs))
            return false;
        const bool ended = testsupport::waitUntil([&] { return child->state() == QProcess::NotRunning; }, kRunMs);
        if (!ended) {
            child->kill();
            child->waitForFinished(kStepMs);
            qWarning() << "road: the step" << step << "did not end";
            return false;
        }
        if (child->exitStatus() != QProcess::NormalExit || child->exitCode() != 0) {
            qWarning() << "road: the step" << step << "failed with" << child->exitCode();
            return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DORVIK_ROAD_TEST_START"), "the test runs in the README's test start");
        // The desktop's window manager: full screen and restore are its work.
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        QVERIFY2(!openbox.isEmpty(), "openbox is needed (scripts/install-deps.sh installs it)");
        m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_windowManager.start(openbox, QStringList());
        QVERIFY(m_windowManager.waitForStarted(kStepMs));
    }

    void cleanupTestCase()
    {
        m_windowManager.terminate();
        if (!m_windowManager.waitForFinished(kStepMs))
            m_windowManager.kill();
    }

    void firstRunSkippingTheGuide()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(runStep(QStringLiteral("designAfterSkippingTheGuide"), home.path()));
        QVERIFY(runStep(QStringLiteral("reopenAndCut"), home.path()));
    }

    void firstRunFinishingTheGuide()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(runStep(QStringLiteral("wizardAfterFinishingTheGuide"), home.path()));
        QVERIFY(runStep(QStringLiteral("noGuideOnTheNextStart"), home.path()));
    }

    // The interface language switched by clicks, to Chinese and back, each
    // applied by the restart it asks for.
    void languageSwitchedByClicks()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(runStep(QStringLiteral("switchToChinese"), home.path()));
        QVERIFY(runStep(QStringLiteral("chineseAfterTheRestart"), home.path()));
        QVERIFY(runStep(QStringLiteral("englishAfterTheRestart"), home.path()));
    }

    // The close question's Save during the beginner guide, answered in the
    // name dialog by clicks.
    void savedFromTheCloseQuestionDuringTheGuide()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(runStep(QStringLiteral("saveAskedDuringTheGuide"), home.path()));
    }

    // Runs the step until it has drawn, then kills it (SIGKILL).
    static void killWhenDrawn(const QString& step, const QString& home)
    {
        const QString drawn = QDir(home).filePath(QStringLiteral("drawn"));
        QFile::remove(drawn);
        std::unique_ptr<QProcess> child(startStep(step, home));
        QVERIFY(child->waitForStarted(kStepMs));
        QVERIFY(testsupport::waitUntil([&] { return QFile::exists(drawn) || child->state() == QProcess::NotRunning; },
                                       kRunMs));
        QVERIFY2(QFile::exists(drawn), "the drawing step ended before it drew");
        ::kill(pid_t(child->processId()), SIGKILL);
        QVERIFY(testsupport::waitUntil([&] { return child->state() == QProcess::NotRunning; }, kStepMs));
        QCOMPARE(child->exitStatus(), QProcess::CrashExit);
    }

    void unsavedCanvasSurvivesAKill()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        killWhenDrawn(QStringLiteral("drawAndWait"), home.path());
        if (QTest::currentTestFailed())
            return;
        QVERIFY(runStep(QStringLiteral("drawingIsBack"), home.path()));
        QVERIFY(runStep(QStringLiteral("savedOnTheWayOut"), home.path()));
    }

    // The design made during the beginner guide, after a close question
    // cancelled and a kill: an auto-save file left empty restores nothing
    // and says nothing; a whole one brings the star back.
    void guideDesignSurvivesAKill()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        killWhenDrawn(QStringLiteral("closeDuringTheGuide"), home.path());
        if (QTest::currentTestFailed())
            return;
        // The file as a torn write leaves it.
        QFile where(QDir(home.path()).filePath(QStringLiteral("autosave-path")));
        QVERIFY(where.open(QIODevice::ReadOnly));
        const QString autoSave = QFile::decodeName(where.readAll());
        QVERIFY2(QFileInfo(autoSave).size() > 0, qPrintable(autoSave));
        QFile file(autoSave);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.close();
        killWhenDrawn(QStringLiteral("brokenAutoSaveSaysNothing"), home.path());
        if (QTest::currentTestFailed())
            return;
        QVERIFY(runStep(QStringLiteral("guideDesignIsBack"), home.path()));
        QVERIFY(runStep(QStringLiteral("nothingBackAfterDiscarding"), home.path()));
    }
};

int main(int argc, char** argv)
{
    testsupport::prepareWebEngineTest();
    testsupport::prepareTestEnvironment();
    // A step runs on the scenario's home folder.
    if (!homeFolder().isEmpty())
        qputenv("HOME", QFile::encodeName(homeFolder()));
    QApplication app(argc, argv);
    testsupport::nameApplication();
    const QString step = qEnvironmentVariable("DORVIK_ROAD_PHASE");
    int status = 0;
    if (step.isEmpty()) {
        TestRoadFirstRun scenarios;
        status = QTest::qExec(&scenarios, argc, argv);
    } else {
        FirstRunSteps steps;
        status = QTest::qExec(&steps, QStringList{QCoreApplication::applicationFilePath(), step});
    }
    testsupport::waitForPoolsAtEnd(60000);
    return status;
}

#include "tst_road_first_run.moc"
