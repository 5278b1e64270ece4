#pragma once
// The running program for end-to-end tests: the real application frame
// (JxMainFrame::install / init), its main window with the real embedded web
// pages in real web views, the design window, the make page, the device
// managers and the cutting job, started once per process, in the road's
// language (roadLanguage(): English unless the test names another). A
// simulated machine of one family is plugged in next to the platform
// transports (the way the program's test start offers it), so searches find
// it and the program connects and cuts through its own device code.
//
// Two starts (choose before the first instance()):
// - prepared (the default): the frame is made and shown at 1440 x 900,
//   against the fake web server, every family plugged in on demand; the
//   first screens (account window, machine chooser, guide) are passed by
//   clicks as the start ends, so each test begins on the home page of a
//   user who has seen them;
// - as a new user (startAsNewUser()): the program's own start
//   (AppLauncher::start: start page, shown for a moment unless its 2.6 s
//   are asked for, the frame sizing its window, the
//   account window, the machine chooser, the beginner guide) on the empty
//   home folder of the test process, with nothing written into its settings
//   but the README's test-start keys ("app/test", the family of
//   DORVIK_ROAD_TEST_START, the plugin of DORVIK_SIMMACHINE_PLUGIN, the K7
//   link key); no server exists, as on a machine without network.
// Neither start sets the beginner guide or the designer mode: the person
// passes the first screens (passFirstScreens) and brings designs in through
// the Upload page (uploadFile), as a user of the normal mode does.
//
//   road::RoadApp& app = road::RoadApp::instance();   // QVERIFY(app.isRunning())
//   QVERIFY(app.passFirstScreens("M74"));             // account window, machine chooser, guide skipped
//   app.plugMachine("K8");
//   QVERIFY(app.connectMachine());                    // Connect on the main page, the machine in the list
//   QVERIFY(app.openCanvas());                        // New canvas on the main page
//   QVERIFY(app.openDesign(road::writeRoadDesign(dir)));
//   QVERIFY(app.clickMainPage("#canvasMakeBtn"));
//   ...
//   app.unplugMachine();                              // in cleanup()
//
// Everything the user does goes through what the user sees: widgets are
// clicked at their place on the screen (the widget under that point takes
// the click, so an overlay or a box above it takes it instead), the web
// pages' visible elements are found by their text and clicked in the page
// (runJavaScript on the element, once the page is what lies under it), QML
// items by their text at their place on the screen, keys go to the focused
// widget. The free functions below do that for any test. The helpers fail
// (false or null, with a warning naming the step) instead of asserting, so
// callers QVERIFY each step.
//
// The test's executable must be started with the web engine prepared
// (DORVIK_TEST_WEB_MAIN); it finds the program's web pages in "resources"
// beside itself, as the program does (tests/road/CMakeLists.txt links the
// program's copy there).
//
// The test start: with DORVIK_ROAD_TEST_START naming a family and
// DORVIK_SIMMACHINE_PLUGIN the simulated-machine plugin, the program is
// started the way the README's test start configures it ("app/test" true,
// the family and the plugin, the K7 link key), and its own plugin offers the
// one machine: plugMachine() of that family only stands for it, and
// finishedJobs() asks the plugin what it cut.

#include "CProjectSqliteOperator.h"
#include "RoadGeometry.h"
#include "SimulatedFamily.h"

#include <QObject>
#include <QProcess>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class JxMainFrame;
class QAbstractButton;
class QPoint;
class QQuickItem;
class QRect;
class JxMainWindow;
class JxSaveDialog;
class JxWebCommon;
class MakePageWindow;
class QWebEngineView;
class QWidget;
class View_MainWindow;

namespace testsupport {
class FakeHttpServer;
class SimulatedMachineRegistry;
}  // namespace testsupport

namespace road {

class RoadApp : public QObject {
    Q_OBJECT
public:
    // The program, started on first use (the frame lives for the process).
    static RoadApp& instance();
    bool isRunning() const { return m_running; }
    // Makes the first instance() start the program as a new user (see above).
    // Its start page shows for a moment (Brief), or for the time it shows a
    // user (AsShipped: the first run of a new user, whose restore of an
    // unsaved canvas and guide come while it shows).
    enum class StartPage { Brief, AsShipped };
    static void startAsNewUser(StartPage startPage = StartPage::Brief);
    static bool startsAsNewUser();

    // ---- the program's objects
    JxMainFrame* frame() const { return m_frame; }
    JxMainWindow* window() const;
    View_MainWindow* designWindow() const;
    MakePageWindow* makePage() const;
    QWebEngineView* mainPage() const;
    JxWebCommon* mainPageBridge() const;
    testsupport::FakeHttpServer& server() { return *m_server; }

    // ---- the machine
    // Plugs in a machine of the family ("K7", "K8", "K9"), replacing the one
    // plugged in before; searches find it from now on.
    // A K7 deciphers with k7LinkKey (the program's, kK7LinkKey, by default).
    testsupport::SimulatedFamilyMachine& plugMachine(const QString& family, const QByteArray& k7LinkKey = QByteArray());
    // The link key the program and the simulated K7 share by default.
    static const QByteArray kK7LinkKey;
    // The program's own K7 link key setting (its K7 adapter made anew).
    void setProgramK7LinkKey(const QByteArray& key);
    testsupport::SimulatedFamilyMachine& machine() { return m_machine; }
    // Whether a machine is plugged in (in the test start: the plugin's, once
    // its family was plugged).
    bool hasMachine() const;
    // The family of the test start (DORVIK_ROAD_TEST_START), or nothing.
    static QString testStartFamily();
    // A model code of the family in the machine chooser (K7 "M720", K8
    // "M74", K9 "M760").
    static QString modelCodeOf(const QString& family);
    // The PLT text of every job the machine took to its end, in order (K7:
    // each finished job; K8 / K9: each complete tool text).
    QList<QByteArray> finishedJobs() const;
    // Disconnects the program from the machine (waiting until it knows),
    // closes the make page's job and removes the machine.
    void unplugMachine();
    // Main page "Connect", then the machine's row in the connection dialog;
    // true once the program reports the machine connected.
    bool connectMachine(int timeoutMs = 120000);
    // The machine's row in the connection dialog the program shows (say
    // when Make finds no machine); true once the machine is connected.
    bool connectInDialog(int timeoutMs = 120000);
    // Only clicks the machine's row there, once the search listed it.
    bool chooseInDialog(int timeoutMs = 20000);
    bool connectionDialogShown() const;
    // The connection dialog's close button once the dialog shows: true once
    // it is gone and the title bar works again.
    bool closeConnectionDialog(int timeoutMs = 60000);
    // The button of the main page's message box (a page of its own) once the
    // box shows: true once the box is gone.
    bool answerMessageBox(const QString& button, int timeoutMs = 120000);
    // The PLT text the machine received for each tool so far, in order (K7:
    // the plot data of the job; K8 / K9: each completed tool text).
    QList<QByteArray> receivedToolTexts() const;

    // ---- the main page
    // Runs a script in the main page and answers its value.
    QVariant evalMainPage(const QString& script, int timeoutMs = 10000);
    // The same in another page view of the program (the message box, the
    // About page ...; a view holding a web view is searched for it).
    static QVariant evalIn(QWidget* view, const QString& script, int timeoutMs = 10000);
    // Clicks the first element matching the CSS selector; false when none
    // exists, it is disabled or hidden.
    bool clickMainPage(const QString& selector);
    // Waits until the script's value (as text) is expected. The time-out
    // catches a page that never gets there, not a loaded machine: at three
    // times as many tests as cores the page's own timers and the GUI thread
    // can be held up for many seconds.
    bool waitMainPage(const QString& expression, const QString& expected, int timeoutMs = 60000,
                      QString* last = nullptr);
    // The same in another page view (see evalIn).
    static bool waitIn(QWidget* view, const QString& expression, const QString& expected, int timeoutMs = 60000,
                       QString* last = nullptr);
    // Every message the program sent to the main page since the last call
    // of clearPageMessages(), as "method:payload".
    QStringList pageMessages() const { return m_pageMessages; }
    void clearPageMessages() { m_pageMessages.clear(); }
    // Waits for a message to the main page that starts with "method:" (and
    // the payload prefix when given).
    bool waitForPageMessage(const QString& method, const QString& payloadPrefix = QString(), int timeoutMs = 20000);
    // The answer the program gave the main page for a setting it asked for
    // ("onGetConfigValue", since the last clearPageMessages()); false while
    // none came.
    bool settingAnswer(const QString& key, QString* value) const;
    // True once a later start (no beginner guide) is done with the canvas
    // the last run left: the settings said nothing waits, or the program told
    // the page how the restore ended (and, when nothing came back, the page
    // went home). Decide what the start shows after it.
    bool waitForStartRestore(int timeoutMs = 120000);
    // Script warnings and errors of the pages ("js" log category) so far.
    QStringList scriptProblems() const;
    void clearScriptProblems();

    // ---- the first screens of a new user
    // The account window's close button (once it shows), the machine of that
    // model code in the machine chooser and "Enter" (once the chooser shows),
    // then the beginner guide's skip and "Leave" in the box that asks (once
    // the guide shows): true once the window's title bar works again. Each
    // screen comes when the start's settings say it does (a later start
    // shows none of them). With skipTheGuide false the guide is left
    // running for the caller.
    bool passFirstScreens(const QString& modelCode, int timeoutMs = 120000, bool skipTheGuide = true);
    // The beginner guide's overlay while it shows, else null.
    QWidget* guideOverlay() const;
    // The guide's skip button, then "Leave" in the main page's box: true once
    // the guide has ended (guideEnded()).
    bool skipGuide(int timeoutMs = 120000);
    // Whether the first guide has ended, by what its end leaves for good:
    // the settings no longer ask for it, none runs, its overlay is gone and
    // the title bar is enabled. A guide still to begin (waiting for the
    // restore of an unsaved canvas, say) has not ended, and an end that came
    // before the question is still seen.
    bool guideEnded() const;
    // Waits until guideEnded(); says what was left of the guide otherwise.
    bool waitForGuideEnd(int timeoutMs = 120000);
    // Whether the title bar (window buttons, tabs, moving) takes the pointer.
    bool titleBarEnabled() const;

    // ---- bringing files in, as a user of the normal mode does
    // "Upload" on the main page (home or canvas view), "Upload image(s)" on
    // the upload page, the file typed into the file dialog. True once the
    // file dialog is gone.
    bool uploadFile(const QString& path, int timeoutMs = 120000);
    // The same with the file dropped (as from a file manager) on the
    // upload page's drop area ("Drag the image here, or click here to add")
    // instead of chosen in the dialog.
    bool dropOnUploadPage(const QString& path, int timeoutMs = 120000);
    // The first upload ever asks where uploads are kept, once the upload is
    // on its way: "Save to This Device (Local)", then Confirm.
    // Nothing when it was not the first upload (firstUpload, read before).
    bool confirmUploadSetting(bool firstUpload, int timeoutMs = 120000);
    // uploadFile for an SVG file, with the box of the first upload: true
    // once the canvas shows again, holds more elements than before and the
    // main page offers Make for them.
    bool uploadDesign(const QString& svgPath, int timeoutMs = 120000);
    // True once the main page's Make button takes a click.
    bool makeOffered();
    // How the upload wizard turns a picture into elements.
    enum class Conversion {
        SingleLayer,  // colour layers, merged into one
        FlatImage,    // the picture itself, printed then cut
    };
    // How the picture file comes onto the upload page.
    enum class Arrival {
        Chosen,   // uploadFile
        Dropped,  // dropOnUploadPage
    };
    // uploadFile (or dropOnUploadPage) for a picture, through the wizard:
    // the edit page (with a 1:1 crop when `crop`), Continue, the conversion
    // page's card, Upload, the box of the first upload; true once the
    // canvas holds more elements than before and shows.
    bool uploadPicture(const QString& path, Conversion conversion, bool crop = false, int timeoutMs = 120000,
                       Arrival arrival = Arrival::Chosen);
    // True once the canvas holds more elements than elementsBefore and the
    // window shows the canvas page again instead of the upload page.
    bool waitForUploadOnCanvas(int elementsBefore, int timeoutMs);

    // ---- the end of the program
    // The window's close button (and, when the canvas holds unsaved work,
    // the answer's button in the box that asks); then, as the program's
    // main() does, its event loop runs until the program ends it (the main
    // page decides), and the program's end steps run
    // (AppProcess::handleAboutToQuit). True when the program ended its loop
    // within the time. The program is gone afterwards: nothing of it may be
    // used.
    bool quitByCloseButton(const QString& answer = QString(), int timeoutMs = 120000);
    // The same with the steps a person takes after the close button (they
    // run inside the program's loop; false when one fails).
    bool quitBy(const std::function<bool()>& steps, int timeoutMs = 120000);
    // The steps (clicks ending in a restart the program asks for, such as
    // the language switch's Restart), run inside the program's loop like
    // quitBy, until the program starts its new copy and ends. The new copy
    // is not started (the test's next process stands for it); `program`
    // receives what would have been started. True when the program asked
    // for it and ended its loop within the time.
    bool quitForRestart(const std::function<bool()>& steps, QString* program = nullptr, int timeoutMs = 120000);
    // Only the window's close button and the answer's button in the box that
    // asks (none when the answer is empty).
    bool answerCloseButton(const QString& answer, int timeoutMs = 120000);

    // ---- the user's steps
    // The canvas page: nothing when it shows already, else "New canvas" on
    // the main page the first time, the canvas tab of the title bar once
    // there is one; true once the design window and the main page's canvas
    // view show.
    bool openCanvas();
    // An empty canvas showing: nothing when it shows already, else Home and
    // "New canvas" on the main page, "Replace" in the box that asks when
    // the canvas held a design.
    bool newCanvas();
    // The SVG file as a new job: newCanvas, then the file through Upload
    // (uploadDesign); true once the canvas holds the file's elements.
    bool openDesign(const QString& svgPath, int timeoutMs = 120000);
    // The elements on the canvas (as the make road reads them).
    int canvasElementCount() const;
    // The tool bar's font box of the selected text (it names the text's
    // font, shownFont), then the family in the font panel's list of the
    // fonts of this computer (the panel offers them when the catalogue
    // cannot be reached): true once the tool bar names that family.
    bool chooseComputerFont(const QString& shownFont, const QString& family, int timeoutMs = 120000);
    // The canvas page's Save, the project's name typed, "This computer" and
    // OK: true once the program says it is saved and the tab shows the name.
    bool saveOnThisComputer(const QString& name, int timeoutMs = 120000);
    // The save dialog once it shows (null when it does not).
    JxSaveDialog* shownSaveDialog(int timeoutMs = 120000) const;
    // In the save dialog that shows: the name typed, "This computer", OK.
    bool saveInDialog(const QString& name, int timeoutMs = 120000);
    // Make on the main page: true once the make page shows its mats and the
    // main page its make view.
    bool make();
    // The mat chooser Make shows when the user has to choose the mat (null
    // when it does not show), and a click on its first offered mat and OK.
    QQuickItem* shownMatChooser() const;
    bool chooseOfferedMat();
    // The make page's Next: true once the make panel offers materials.
    bool nextToMaterials();
    // The first material of the make panel, then Start once the main page
    // was sent readyMessage (the machine is ready: "onSwitchTool" from a K7
    // that fed the material, "materPbClickedCheckSuccess" on K8 / K9).
    bool chooseMaterialAndStart(const QString& readyMessage, int timeoutMs = 20000);
    // Finish in the make panel: true once the make page is gone and the
    // canvas shows again.
    bool finishJob();
    // Whether the main page shows the element of that id.
    bool isShown(const QString& elementId);

private:
    RoadApp();
    ~RoadApp() override;
    bool start();
    // The analytics, started as the program's start starts them.
    void startAnalytics();

    bool startPrepared();
    bool startNewUser();
    bool waitForMainPage();
    void noteFirstScreens();
    // Keeps what the program sends to the main page from the moment its
    // bridge exists (once).
    void recordPageMessages();

    bool m_running = false;
    bool m_accountWindowComes = false;
    bool m_machineChooserComes = false;
    bool m_guideComes = false;
    JxMainFrame* m_frame = nullptr;
    std::unique_ptr<testsupport::FakeHttpServer> m_server;
    QPointer<testsupport::SimulatedMachineRegistry> m_registry;
    testsupport::SimulatedFamilyMachine m_machine;
    bool m_testStartPlugged = false;
    QStringList m_pageMessages;
    QMetaObject::Connection m_bridgeConnection;
};

// ---- what a person does on screen --------------------------------------------------------
// The visible widget of the program whose text (button, label, line edit's
// placeholder), tool tip or accessible name is the text (whitespace
// collapsed, mnemonic marks left out), scrolled into sight inside its scroll
// area; the one on top at its centre when several show. Null when none
// shows.
QWidget* visibleWidget(const QString& text);
// The same, waiting until it shows.
QWidget* waitForWidget(const QString& text, int timeoutMs = 120000);
// The visible button inside the parent whose "key" property is the key (a
// command's button of the layer panel or a menu); null when none shows.
QAbstractButton* keyedButton(QWidget* parent, const QString& key);
// A click as the pointer makes it: the pointer moves to the point, the
// window under it gets the press and release there (so the widget or item
// under the point takes it). False when no window of the program is there.
bool clickAt(const QPoint& global, Qt::MouseButton button = Qt::LeftButton, bool doubleClick = false);
// A click at the widget's centre; false (with a warning) when the widget is
// not on screen or something else lies on top of that point.
bool clickWidget(QWidget* widget, Qt::MouseButton button = Qt::LeftButton);
// waitForWidget(text), then clickWidget.
bool clickText(const QString& text, int timeoutMs = 120000);
// Keys to the widget (or QML window) that has the keyboard focus.
void typeText(const QString& text);
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The enabled, visible item of the program's QML views and windows whose
// "text" is the text, with its centre on screen; null when none shows.
QQuickItem* visibleQuickItem(const QString& text, QPoint* global = nullptr);
// Waits for such an item and clicks its centre.
bool clickQuickText(const QString& text, int timeoutMs = 120000);
// A click at the centre of the item, where the view that shows it has it
// on screen; false when it does not show.
bool clickQuickItem(QQuickItem* item);
// The web page in the view (a QWebEngineView, or a widget holding one): the
// rectangle, in the view, of its visible element whose text (or title, or
// aria-label) is the text (exact) or contains it, scrolled into sight; an
// invalid rectangle when none shows or it is disabled.
QRect pageElementRect(QWidget* view, const QString& text, bool exact = true);
// Waits for that element, makes sure the page is what lies under its centre
// on screen, and clicks it (its click() in the page).
bool clickPageText(QWidget* view, const QString& text, int timeoutMs = 120000, bool exact = true);
// Waits until the page shows such an element.
bool pageShowsText(QWidget* view, const QString& text, int timeoutMs = 120000, bool exact = true);
// ---- the user menu and Settings
// The pointer comes onto the title bar's "Log in now" (from beside it) and
// stays there: true once the user menu shows.
bool pointAtLoginButton();
// Only the pointer's way onto the button: the button, once the pointer is
// on it (the window has handled its coming), or null when it shows no
// such button.
QWidget* moveOntoLoginButton();
// The settings dialog's own page (its QML root) while it shows, else null.
QQuickItem* settingsDialog();
// "Log in now" pointed at, Settings in the user menu: true once the dialog
// shows and takes the keys.
bool openSettings();
// True once the settings dialog is gone.
bool settingsClosed();

// ---- the language the program shows
// The language the road tests start the program in: DORVIK_ROAD_LANGUAGE
// ("zh", "de" ...), else the one the program saved for its restart (its
// language switch), else English.
QString roadLanguage();
// What the program shows, in its current language, for a text of the
// English catalogue (resources/i18n/Mervo_en_US.ts): the translation of the
// key whose English text it is (or, when none is, of the one English text
// that holds it). A text the catalogue does not have (a name, what the user
// typed) stays as it is; in English every text does.
QString shown(const QString& english);
// Of the shown texts (as shownTexts() gives them), those still in English
// where the program's language has a text of its own (a text that is also
// one of that language's own texts does not count).
QStringList textsLeftInEnglish(const QStringList& shownTexts);

// Every text the program shows now, each with where it shows ("widget
// QLabel: Settings", "QML Text: Pen", "page: ..."): the texts, names and
// placeholders of its visible widgets, the items of their combo boxes,
// lists and menus, the window titles, the "text" and "placeholderText" of
// the visible items of its QML views and windows, and the visible text of
// its web pages (their innerText and the placeholders of visible fields).
QStringList shownTexts();
// The texts the program shows now that do not fit where they show, each
// with where and why: a widget's text (label, button, combo box) wider than
// the room it is given, a wrapped label taller than its box, or a widget
// its parents clip; a QML text item elided, wider or (wrapped) taller than
// its box, or drawn outside its window or a clipping ancestor; an element
// of a web page whose own text overflows the box that clips it, or that
// runs out of the page's view. Only the parts asked for are looked at.
enum class FitPart { Widgets = 1, Quick = 2, Pages = 4 };
Q_DECLARE_FLAGS(FitParts, FitPart)
QStringList textsCutOff(FitParts parts = FitParts(FitPart::Widgets) | FitPart::Quick | FitPart::Pages);
// The open-file dialog a click opened (Qt's own): the path typed into its
// file name field and Return; true once the dialog has gone.
bool chooseFileInDialog(const QString& path, int timeoutMs = 120000);
// The files dragged (as a file manager drags them: their URLs) to the
// point on screen and dropped there: the pointer comes to the point, the
// widget under it that takes drops (it or the first of its parents) gets
// the drag's entry, move and drop. True when it took the drop.
bool dropFiles(const QPoint& global, const QStringList& paths);

// What of the program's data folder (its web engine profile "QtWebEngine"
// included), its cache folder (as "cache/...", the QML cache in it) and Qt's
// "QtProject.conf" (as "config/QtProject.conf") others may read, write or
// enter: every file there must be 0600, every folder 0700 (symbolic links
// aside). Paths relative to the data folder. `files` receives how many
// files were looked at, `seenFiles` their paths, named the same way.
QStringList openToOthers(int* files = nullptr, QStringList* seenFiles = nullptr);
// The analytics staging file (the records not yet sent, with the user's and
// the device's ids), relative to the data folder.
QString analyticsStagingFile();
// The project files saved on this computer without an account, by name.
QStringList localProjectFiles();
// The rows of the table of projects saved on this computer without an
// account, as the program reads them; empty when the table cannot be read.
QList<LocalProjectInfo> localProjectRows();

// Scripts for the element of that id on a page: whether it shows ("true" /
// "false"), its text.
QString shownScript(const char* id);
QString textScript(const char* id);
// Every visible QML item under the item, depth first.
void collectItems(QQuickItem* item, QList<QQuickItem*>* items);
// A label's text as it shows: rich text without its tags.
QString plainText(const QString& text);
// A page script's function shown(e): whether the element and every element
// round it show and it takes room on the page.
extern const char kShownElementFunction[];

// A small design in one row: a 30 x 20 mm rectangle at (10, 10) mm, a circle
// of 25 mm round (62.5, 20), a triangle (85, 32.5) (115, 32.5) (100, 7.5) and
// the text "Road" (DejaVu Sans, 10 mm) from (122, 27), each to be cut with
// the base blade ("_ct_jc"), on a 160 x 40 mm page, written in canvas units
// as "road.svg" into the folder. Answers its path.
QString writeRoadDesign(const QString& folder);

// Road tests whose scenario spans several runs of the program run each step
// in a child process: this test program again, running only its slot
// "childStep", with DORVIK_ROAD_PHASE naming the step and DORVIK_ROAD_HOME
// the home folder the program runs on. Started here, not waited for.
std::unique_ptr<QProcess> startChildStep(const QString& step, const QString& home);
// A child step run to its end, within `runMs`: true when it ended normally
// with status 0 (what went wrong otherwise is warned).
bool runChildStep(const QString& step, const QString& home, int runMs);
// In a child process, the step and the home folder (empty in the test's own
// process).
QString childStepName();
QString childStepHome();
// In a child process: the program started as a new user on the step's home
// folder (HOME pointed there); true once it runs.
bool startChildAsNewUser();

// The body of a test's child-step slot: in a child process (a step named),
// the program started as a new user on the step's home folder and
// `run(step)`; in the test's own process the slot is skipped.
#define ROAD_CHILD_STEP(run)                                             \
    do {                                                                 \
        const QString step_ = road::childStepName();                     \
        if (step_.isEmpty())                                             \
            QSKIP("a step of the scenario, run in its child processes"); \
        QVERIFY(road::startChildAsNewUser());                            \
        run(step_);                                                      \
    } while (false)

}  // namespace road

Q_DECLARE_OPERATORS_FOR_FLAGS(road::FitParts)

// For test rows that bring a file in either way.
Q_DECLARE_METATYPE(road::RoadApp::Arrival)
