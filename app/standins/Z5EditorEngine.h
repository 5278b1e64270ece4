#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the QML editor shell: it has the
// interface the launcher calls.
//
// start() loads one plain QML window (qml/Z5StandInWindow.qml)
// in place of the editor; the environment variable "DORVIK_Z5_MAIN_QML" may
// name another main-window URL, which lets tests make the start fail.

#include <QObject>
#include <QPointer>
#include <QString>

class QCoreApplication;
class QQmlApplicationEngine;
class QQuickWindow;

class Z5EditorEngine : public QObject {
    Q_OBJECT
public:
    explicit Z5EditorEngine(QObject* parent = nullptr);
    ~Z5EditorEngine() override;

    // False when app is null or the main window fails to load.
    virtual bool start(QCoreApplication* app, const QString& i18nName);
    // Shows, raises and activates the main window when it still exists.
    void revealMainWindow();

    // Start flags (both true by default).
    bool m_showSplashScreen = true;
    bool m_showMainWindowOnStart = true;
    // The editor's main window.
    QPointer<QQuickWindow> m_mainWindow;

private:
    QQmlApplicationEngine* m_engine = nullptr;
};
