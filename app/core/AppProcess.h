#pragma once
// Process-level pieces of the program's entry: the start-up environment, the
// version text, the single-instance guard, the quit handler and the ends of
// the process.
//
// Single instance: one copy runs per data folder (so per user). The copy
// that runs holds an exclusive lock (flock) on the file "instance.lock" in
// its data folder from the guard until it quits: taking the lock is the test
// and the claim in one step, so two copies started at the same moment
// cannot both pass, and the system lets the lock go with the process
// however it ends (a copy killed leaves no guard behind, only the file).
// Neither the temporary folder nor the environment of a start changes
// which file is locked, only the data folder does.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QApplication;
class QDeadlineTimer;
class QObject;

namespace AppProcess {

inline constexpr const char* kApplicationName = "Dorvik";
inline constexpr const char* kChromiumFlags = "--disable-features=ElasticOverscroll,OverscrollHistoryNavigation";

// The single-instance lock file: "instance.lock" in the data folder.
QString instanceLockPath();

// Puts the web engine's variables into the environment: the Chromium flags
// above and "QTWEBENGINE_DISABLE_SANDBOX" "1", whatever they held before.
// With `withoutGpu` the flags also switch the engine's GPU and GPU
// compositing off (its software path).
void applyWebEngineEnvironment(bool withoutGpu = false);

// Rendering without OpenGL (a virtual machine, a remote desktop, the
// offscreen platform): the program falls back to software rendering instead
// of aborting when a Qt Quick scene or a web view first shows.
// - Before the application object: true when the platform the process will
//   use ("QT_QPA_PLATFORM": offscreen, minimal, vnc, linuxfb) has no OpenGL.
bool platformWithoutOpenGl();
// - Once the application object exists, before any Qt Quick window: true
//   when an OpenGL context can be created and made current.
bool openGlWorks();

// What OpenGL the display offers this process.
enum class OpenGl {
    None,      // no context can be made current
    Software,  // only a software rasteriser (llvmpipe, softpipe, swrast)
    Hardware,
    Unchecked,  // no child could run: checked here once the application exists
};
// The renderer's name as GL_RENDERER gives it: a software rasteriser or not.
bool softwareRenderer(const QByteArray& renderer);
// - Before the application object and before any thread: the OpenGL of the
//   display, found by a child process that makes a context current and reads
//   its renderer, so that the driver it loads stays out of this process (a
//   software rasteriser with its compiler maps some 60 MB that this process
//   would keep). None on the platforms above; Unchecked where no child can
//   run (chooseSceneGraph then checks here that OpenGL works); a child that gives no answer within
//   `timeoutMs` (a hanging driver) is ended and counts as None.
OpenGl probeOpenGl(int timeoutMs = 20000);
// - Rendering in software where OpenGL is missing or is only a software
//   rasteriser (Qt Quick's software scene graph is lighter and faster there):
//   on X the process then makes no OpenGL context at all
//   ("QT_XCB_GL_INTEGRATION" "none"). Call before the application object.
void renderWithoutOpenGl();
// - Chooses Qt Quick's software scene graph when the probe found OpenGL
//   missing or in software, or, where it could not look, when OpenGL does not
//   work here; answers whether software rendering was chosen.
bool chooseSceneGraph(OpenGl probed = OpenGl::Unchecked);

// Initialises the web engine. Call before the application object exists
// (with Qt::AA_ShareOpenGLContexts set), as Qt asks.
void initialiseWebEngine();

// "Ver 1.0(yyyy-MM-dd hh:mm:ss)" from the compiler's date text ("Nov  5 2026",
// a day below 10 written as a blank and a digit) and time text ("09:03:01").
// The date-time part is empty when the texts do not parse.
QString buildVersionText(const QString& compilerDate, const QString& compilerTime);

// The single-instance guard: true when this process must not continue
// (another process holds the lock, or this process holds it already); false
// when this process has just taken it. It stands for hadSharedMemory, the
// guard by a named shared-memory segment: a segment outlives a process that
// was killed or crashed and then keeps every later copy from starting, while
// the lock on this file ends with the process that holds it. Where the lock file cannot be opened
// or locked (a folder that cannot be written) the program starts unguarded,
// with a warning.
bool anotherInstanceRuns(const QString& lockPath = instanceLockPath());

// Whether this process holds the guard (any thread may ask).
bool holdsSingleInstance();

// Lets the guard go (another copy may start from now on).
void releaseSingleInstance();

// Stops every active QTimer among all descendants of root (not root itself).
void stopAllTimers(QObject* root);

// The quit handler (connected directly to aboutToQuit). Machine "Z5": only
// AppLauncher::prepareQuit. Otherwise: stop the timers below the application
// object, finish a project save still writing (JxCanvasMgr::
// finishSavesAtEnd, within the end's bound), JxMainWindow::closeWindow when
// the frame has a main window. The single-instance guard is kept: the end
// lets it go last, once its workers have ended (runToTheEnd), so that no
// second copy starts while this one still writes its files.
void handleAboutToQuit(const QString& machine);

// The waits of the program's end (after the main loop, and before a
// restart), all within the one deadline: from its start no owner starts new
// work (Jxen::programEnded), the threads named to the end are asked to
// stop, then the analytics worker, the work handed to the global and the
// background thread pools and the worker threads let go are waited for,
// each only as long as the deadline leaves (a wait that gives up says how
// much of it it was given). True when all of it has ended. Otherwise what
// still runs is reported and must not see the application object or the
// static objects destroyed under it: the caller ends the process at once
// (endProcessNow), which leaves it to the system.
bool endWorkers(const QDeadlineTimer& deadline);

// Ends the process at once with the status: flushes the log and the standard
// streams, then leaves without static destructors or aboutToQuit.
[[noreturn]] void endProcessNow(int status);

// What the program's end does besides its own steps (main gives its quit
// handler; the end's probe says where it is).
struct EndSteps {
    // Inside the aboutToQuit emission, once the end's deadline runs.
    std::function<void()> atQuit;
    // Before a hard end.
    std::function<void()> beforeHardEnd;
};

// The main loop and the program's end, as main runs them. The end begins
// inside aboutToQuit: from there everything it waits for gets one bound
// together (Jxen::programEndDeadline), and steps.atQuit runs. After the loop
// every worker still there (those of windows closed before or with the
// frame, those of the pages kept to the end, the thread pools' work, the
// analytics worker, the keyring's thread) gets what is left of that bound,
// together (endWorkers). Work still running after it, or a run of the QML
// editor, must not see the application destroyed under it: the process
// then ends at once (steps.beforeHardEnd, the guard let go, endProcessNow).
// Otherwise the sub-windows' manager goes (its account client's network
// thread and its QML loader thread must not deliver events while the
// application is being destroyed), the guard is let go, and the loop's
// status is answered; the caller then destroys the application object.
int runToTheEnd(QApplication& app, const EndSteps& steps = EndSteps());

// The status of a start that failed.
inline constexpr int kFailedStartStatus = -1;
// A start that failed (the editor could not be started) ends as a normal end
// does, without a main loop: the end begins there (its deadline runs, and
// from then on no owner starts new work), whatever the start began gets the
// end's one bound, and the process then ends at once or goes on as after
// runToTheEnd (steps.atQuit is not run: no window was shown). Answers
// kFailedStartStatus.
int endAfterFailedStart(const EndSteps& steps = EndSteps());

// What the process makes on disk is not kept private by its umask (what the
// user saves where they choose, and what a child process writes, follows
// the user's own umask): the data and cache folders are the user's alone by
// their own rights (Jxen::JxPath), and so are the places where Qt and the
// web engine keep files of their own for the program: the data folder's
// "QtWebEngine" (the web engine's profile), the cache folder (the QML
// cache) and Qt's "QtProject.conf" of the file dialog in the configuration
// folder, in that order.
QStringList placesQtWrites();

// Makes those places ready before Qt writes there: the two folders (and the
// QML cache's "qmlcache") exist, the user's alone with what comes into
// them, and a missing "QtProject.conf" is made empty and 0600, so that Qt,
// which keeps the rights of the settings file it rewrites, keeps them
// private. The application's name must be set.
void preparePlacesQtWrites();

// Prepares those places (above), then, on the thread pool, takes the
// group's and others' rights off what an earlier run may have left open to
// others there, their files and folders (symbolic links left as they are).
void tidyPlacesQtWrites();
// That walk over the given places, on the calling thread (every folder met
// keeps what comes into it private, too); answers how many files and
// folders were changed.
int takeOthersRights(const QStringList& places);

}  // namespace AppProcess
