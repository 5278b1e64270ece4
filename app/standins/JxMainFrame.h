#pragma once
// TEMPORARY MINIMAL STAND-IN, to be replaced by the application frame
// (app/jxmainframe). Only the members the launcher, the quit handler and the
// restart use.

#include <QObject>
#include <QString>

class JxCanvasMgr;
class JxMainWindow;
class JxUserInfoViewMgr;
class QTranslator;

class JxMainFrame : public QObject {
    Q_OBJECT
public:
    // The process-wide frame (function-local static, never null).
    static JxMainFrame* install();

    // Creates the canvas and user-centre managers and the main window (shown
    // or hidden by the flag). Runs once; later calls only show or hide.
    void init(QTranslator* translator, const QString& i18nName, bool show);
    // Creates the main window on first use, then shows and activates it
    // (true) or hides it (false).
    void showMainWindow(bool show);
    JxMainWindow* getMainWindow() const { return m_mainWindow; }

    JxCanvasMgr* m_canvasMgr = nullptr;
    JxUserInfoViewMgr* m_userInfoViewMgr = nullptr;

private:
    JxMainFrame() = default;
    JxMainWindow* m_mainWindow = nullptr;
    bool m_initialised = false;
};
