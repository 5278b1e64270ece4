#pragma once
// Chooses the editor the process runs and shows the start page while it is
// prepared: the last machine "Z5" gets the QML editor, every other model (or
// none) the widget editor around JxMainFrame. Releases the QML editor's
// window at quit, tells main whether the process must end hard, and restarts
// the program when the user switches to a machine of the other editor family.
// GUI thread only.

#include <QString>
#include <QStringList>

#include <functional>

class QApplication;
class QTranslator;
class Z5EditorEngine;

class AppLauncher {
public:
    AppLauncher() = delete;

    // Fills machine with the last machine's model code, shows the start page
    // and prepares the chosen editor; false only when the QML editor fails to
    // start (the start page is then closed and deleted).
    static bool start(QApplication& app, QTranslator& translator, const QString& i18nName, QString& machine);
    // End-of-run clean-up of the QML editor: releases its window, forgets the
    // engine (not deleted: the process ends hard) and requests the hard exit.
    static void shutdown();
    // Releases the QML editor's main window (application about to quit).
    static void prepareQuit();
    static bool needsHardProcessExit();
    // Schedules the restart on a zero-delay timer; the caller has stored the
    // newly chosen machine first. The restart saves the canvas and waits for
    // the workers as the program's end does (AppProcess::endWorkers), within
    // the one bound, then starts the new copy and ends this one at once.
    static void restartToApplyMachineSwitch();

    // The running QML editor engine, null for the widget editor.
    static Z5EditorEngine* editorEngine();

    // True for the model code that runs the QML editor ("Z5", case-sensitive).
    static bool isQmlEditorMachine(const QString& machine);

    // The style sheet at path as Latin-1 text up to the first zero byte; ok
    // tells whether the file could be opened.
    static QString readStyleSheet(const QString& path, bool* ok);
    static QString styleSheetPath();
    // Tests point the launcher at another (or a missing) style sheet.
    static void setStyleSheetPath(const QString& path);

    // Text for use inside single quotes of a shell command: every "'" becomes
    // the four characters '\''.
    static QString escapeSingleQuoted(const QString& text);

    struct RelaunchCommand {
        QString program;
        QStringList arguments;
    };
    enum class Platform { MacOS, Linux };
    // The command that starts a new copy. macOS: "/bin/sh" "-c"
    // "sleep 1 && open -n '<bundle>'" one second later, with the bundle path
    // (applicationDir without "/Contents/MacOS") escaped as above. Linux: the
    // executable itself with the given arguments (this run's, without the
    // program name), started directly so no shell ever reads the path.
    static RelaunchCommand relaunchCommand(Platform platform, const QString& applicationDirPath,
                                           const QString& applicationFilePath,
                                           const QStringList& programArguments = QStringList());
    static RelaunchCommand relaunchCommandForThisPlatform();

    // What the restart uses to start the new copy and to end this process.
    // Empty members mean the defaults (QProcess::startDetached and
    // AppProcess::endProcessNow); tests inject recorders so nothing restarts.
    struct RestartHooks {
        std::function<bool(const QString& program, const QStringList& arguments)> startDetached;
        std::function<void(int status)> exitProcess;
    };
    static void setRestartHooks(RestartHooks hooks);

private:
    static bool prepareByMachine(QApplication& app, QTranslator& translator, const QString& i18nName,
                                 const QString& machine);
    static void releaseEditorWindow();
    static void runRestart();
};
