#pragma once
// Process-level pieces of the program's entry: the start-up environment, the
// version text, the single-instance guard, the quit handler and the ends of
// the process.
//
// Single instance: a system semaphore keyed "Dorvik" + "Semaphore" serialises
// the test between processes; the test owns the shared-memory segment keyed
// "com.jx.dorvik.singleinstance" (56 bytes, content never used). On Linux both
// are SysV objects whose keys Qt derives from files in the temporary folder
// (TMPDIR), so tests isolate themselves with their own TMPDIR. The objects
// are the machine's, not the user's: both keys end in "." and the user's id,
// so that each user of the machine runs one copy (another user's copy must
// not keep a user's from starting).

#include <QByteArray>
#include <QSharedMemory>
#include <QString>

#include <functional>

class QObject;
class QSystemSemaphore;

// The process-wide single-instance segment (constructed before main, detached
// at the latest by its destructor at normal exit).
extern QSharedMemory sharedMemory;

namespace AppProcess {

inline constexpr const char* kApplicationName = "Dorvik";
inline constexpr const char* kSharedMemoryKey = "com.jx.dorvik.singleinstance";
inline constexpr const char* kChromiumFlags = "--disable-features=ElasticOverscroll,OverscrollHistoryNavigation";

// "Dorvik" followed by "Semaphore", "." and the user's id.
QString semaphoreKey();
// "com.jx.dorvik.singleinstance" followed by "." and the user's id.
QString sharedMemoryKey();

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

// The single-instance test: true when this process must not continue (the
// segment is taken, or this process already holds it), false when this
// process has just created the segment. A segment left behind by a crashed
// copy is cleared by attaching and detaching first.
bool hadSharedMemory();

// Acquires the semaphore, runs the test (hadSharedMemory) and releases the
// semaphore whatever the answer. An exception meanwhile logs "use mem and
// sema error", releases the semaphore, detaches the segment and propagates.
bool anotherInstanceRuns(QSystemSemaphore& semaphore, const std::function<bool()>& test = &hadSharedMemory);

// Detaches the single-instance segment when attached.
void releaseSingleInstance();

// Stops every active QTimer among all descendants of root (not root itself).
void stopAllTimers(QObject* root);

// The quit handler (connected directly to aboutToQuit). Machine "Z5": only
// AppLauncher::prepareQuit. Otherwise: stop the timers below the application
// object, JxMainWindow::closeWindow when the frame has a main window, detach
// the segment.
void handleAboutToQuit(const QString& machine);

// Ends the process at once with the status: flushes the log and the standard
// streams, then leaves without static destructors or aboutToQuit.
[[noreturn]] void endProcessNow(int status);

}  // namespace AppProcess
