// Set-up and end of tests with web engine views, and the collection of
// what their pages report as script problems.
//
// The web engine starts helper processes (a zygote and, forked from it, the
// renderers; the browser also keeps a spare renderer warm). A renderer whose
// launch is still under way when the test program ends never reaches the
// gone browser and waits 15 s before it gives up, holding the test's output
// pipe all that time, so CTest waits with it. A web test therefore adopts
// every orphaned descendant (child subreaper) and, once its application
// object and with it the web engine are gone, ends whatever helper is left.

#include "TestSupport.h"
#include "ScriptProblems.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::vector<pid_t> childrenOf(pid_t parent)
{
    std::vector<pid_t> children;
    DIR* proc = opendir("/proc");
    if (!proc)
        return children;
    while (dirent* entry = readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (pid <= 0 || *end != '\0')
            continue;
        char path[64];
        std::snprintf(path, sizeof path, "/proc/%ld/stat", pid);
        FILE* file = std::fopen(path, "r");
        if (!file)
            continue;
        char line[512];
        const bool read = std::fgets(line, sizeof line, file) != nullptr;
        std::fclose(file);
        if (!read)
            continue;
        // "pid (name) state ppid ...": the name may hold blanks and brackets.
        const char* afterName = std::strrchr(line, ')');
        char state = 0;
        long ppid = 0;
        if (afterName && std::sscanf(afterName + 1, " %c %ld", &state, &ppid) == 2 && ppid == parent)
            children.push_back(pid_t(pid));
    }
    closedir(proc);
    return children;
}

// Ends and reaps every process left below this one. Orphans of the helpers
// come to this process (subreaper), so the loop ends when none is left.
void endWebEngineHelpers()
{
    for (;;) {
        for (pid_t child : childrenOf(getpid()))
            kill(child, SIGKILL);
        int status = 0;
        if (waitpid(-1, &status, 0) < 0 && errno == ECHILD)
            return;
    }
}

QtMessageHandler previousHandler = nullptr;
bool collecting = false;

void collectScriptProblem(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && qstrcmp(context.category, "js") == 0 && type != QtDebugMsg && type != QtInfoMsg)
        testsupport::scriptProblems() << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

}  // namespace

QStringList& testsupport::scriptProblems()
{
    static QStringList problems;
    return problems;
}

void testsupport::collectScriptProblems()
{
    if (collecting)
        return;
    collecting = true;
    previousHandler = qInstallMessageHandler(collectScriptProblem);
}

void testsupport::stopCollectingScriptProblems()
{
    if (!collecting)
        return;
    collecting = false;
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

void testsupport::prepareWebEngineTest()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // A test whose scenes render in software (QT_QUICK_BACKEND "software")
    // composites the pages in software too, as the program does on a display
    // without OpenGL.
    QByteArray flags("--no-sandbox --disable-gpu");
    if (qgetenv("QT_QUICK_BACKEND") == "software")
        flags += " --disable-gpu-compositing";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    std::atexit(endWebEngineHelpers);
}
