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
// when this process has just taken it. Where the lock file cannot be opened
// or locked (a folder that cannot be written) the program starts unguarded,
// with a warning.
bool anotherInstanceRuns(const QString& lockPath = instanceLockPath());

// Whether this process holds the guard.
bool holdsSingleInstance();

// Lets the guard go (another copy may start from now on).
void releaseSingleInstance();

// Stops every active QTimer among all descendants of root (not root itself).
void stopAllTimers(QObject* root);

// The quit handler (connected directly to aboutToQuit). Machine "Z5": only
// AppLauncher::prepareQuit. Otherwise: stop the timers below the application
// object, JxMainWindow::closeWindow when the frame has a main window, let the
// single-instance guard go.
void handleAboutToQuit(const QString& machine);

// The waits of the program's end (after the main loop, and before a
// restart), all within the one deadline: the threads named to the end are
// asked to stop, then the analytics worker, the work handed to the global
// and the background thread pools and the worker threads let go are waited
// for, each only as long as the deadline leaves. True when all of it has
// ended. Otherwise what still runs is reported and must not see the
// application object or the static objects destroyed under it: the caller
// ends the process at once (endProcessNow), which leaves it to the system.
bool endWorkers(const QDeadlineTimer& deadline);

// Ends the process at once with the status: flushes the log and the standard
// streams, then leaves without static destructors or aboutToQuit.
[[noreturn]] void endProcessNow(int status);

// What the process makes on disk is its user's alone: from this call on
// every file it (or a process it starts, such as the web engine's) creates
// is 0600 and every folder 0700 (umask 077), including what Qt and the web
// engine keep of their own (the web engine's profile in the data folder, the
// QML cache, Qt's "QtProject.conf" of the file dialog). Call first thing.
void keepNewFilesPrivate();

// The places of those files that an earlier run may have left open to
// others (the data folder's "QtWebEngine", the cache folder, Qt's
// "QtProject.conf" in the configuration folder).
QStringList placesQtWrites();

// Takes the group's and others' rights off those places, their files and
// folders (symbolic links left as they are), on the thread pool; the
// application's name must be set.
void tidyPlacesQtWrites();
// The same walk over the given places, on the calling thread; answers how
// many files and folders were changed.
int takeOthersRights(const QStringList& places);

}  // namespace AppProcess
