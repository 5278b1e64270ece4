#pragma once
// Runs the QML editor of the Z5 machine family: signs in as a visitor,
// creates the editor's services (device manager, settings controller,
// language helper), registers the canvas QML types, publishes the context
// properties "Z5Settings", "SettingModel", "appVersion", "Z5I18n" and
// "Z5Chrome", loads the main window document "qrc:/qml/MainWindow.qml"
// (after the splash "qrc:/z5/LaunchLoadingDialog.qml" when useSplash is
// set), gives the window its launch size and shows it when asked. The program
// ends when the window's close is approved (its closeApproved() signal, after
// the questions about unsaved canvases), or on any close of a document
// without that signal.
//
// A document that fails to load makes the application exit with -1 once the
// event loop runs (exitApplication(), replaceable by tests). The launcher
// ends the process without destroying the engine; the destructor runs when
// start failed. GUI thread only.

#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>

#include <functional>

class JxDeviceMgr;
class QCoreApplication;
class Z5LanguageHelper;
class Z5SettingController;
class Z5WindowHelper;

class Z5EditorEngine : public QObject {
    Q_OBJECT
public:
    static const QUrl kSplashUrl;
    static const QUrl kMainWindowUrl;
    // "appVersion": the program's version (APP_VERSION_TEXT); the title bar
    // shows it after a "V", as About does.
    static const QString kAppVersion;

    // The launch geometry on a screen of the given size and available area.
    struct LaunchGeometry {
        double scale = 1.0;
        QSize minimumSize;
        QSize size;
    };
    static LaunchGeometry launchGeometry(const QSize& screenSize, const QRect& available);
    // The top-left corner that centres a window of that size on the area.
    static QPoint centredPosition(const QRect& available, const QSize& windowSize);

    explicit Z5EditorEngine(QObject* parent = nullptr);
    ~Z5EditorEngine() override;

    // True when the main window is set up.
    bool start(QCoreApplication* application, const QString& language);
    // Shows, raises and activates the main window when it still exists.
    void revealMainWindow();
    void initLanguage(const QString& language);

    bool loadSplash(QCoreApplication* application);
    bool loadMainWindow(QCoreApplication* application);
    void setupMainWindow(QQuickWindow* window, QCoreApplication* application);
    void applyLaunchGeometry(QQuickWindow* window);

    QQuickWindow* mainWindow() const { return m_mainWindow.data(); }
    QQmlApplicationEngine* qmlEngine() { return &m_engine; }
    Z5SettingController* settingController() const { return m_settingController; }
    Z5LanguageHelper* languageHelper() const { return m_languageHelper; }
    Z5WindowHelper* windowHelper() const { return m_windowHelper; }

    // Other documents in place of the splash and the main window (tests);
    // an empty URL restores the default. Without one, the environment
    // variable DORVIK_Z5_MAIN_QML may name another main window document
    // among the program's resources ("qrc:" URLs only).
    static void setDocumentUrls(const QUrl& splash, const QUrl& mainWindow);
    // What a failed document load calls with -1 (default: the application's
    // exit); tests record the call instead.
    static std::function<void(int)>& exitApplication();

    // Start options, to be changed between construction and start.
    bool useSplash = true;
    bool autoShowMainWindow = true;

private slots:
    void onSplashFinished();
    void _onLoginVisitor();

private:
    void onLoginReply(const QByteArray& reply);
    void watchLoadFailure(QCoreApplication* application, const QUrl& url, const char* message);
    // Loads a document; its root objects (all of the engine's), none on failure.
    QList<QObject*> loadDocument(QCoreApplication* application, const QUrl& url, const char* failureMessage,
                                 const char* emptyMessage);

    QQmlApplicationEngine m_engine;
    QPointer<QQuickWindow> m_mainWindow;
    QPointer<QObject> m_splashRoot;
    Z5WindowHelper* m_windowHelper = nullptr;
    Z5SettingController* m_settingController = nullptr;
    Z5LanguageHelper* m_languageHelper = nullptr;
    JxDeviceMgr* m_deviceMgr = nullptr;
};
