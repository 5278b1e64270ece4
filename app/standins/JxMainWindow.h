#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the main window: an empty
// top-level window with the interface the application core and the
// application frame call; it records what those calls receive.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "AIChatStyleItem.h"
#include "JxDeviceData.h"
#include "PlateData.h"
#include "CSVGParse/ProjectNodes.h"
#include "SVGElement/SVGElementData.h"

class JxMainWindow : public QWidget {
    Q_OBJECT
public:
    explicit JxMainWindow(QWidget* parent = nullptr);

    // Marks the window as closing and emits sig_closing (the application frame
    // makes the canvas manager save a pending auto-save at once).
    void closeWindow();

    // Stand-in only: whether closeWindow ran.
    bool isClosing() const { return m_closing; }

    // Last normal size (width, height): the size after the last resize while
    // the window was neither maximised nor full screen.
    int m_lastNormalWidth = 0;
    int m_lastNormalHeight = 0;

    // Centres the window in the available geometry of its screen (or on its
    // parent); each offset is halved (toward zero) and added.
    void centerWidget(int offsetX, int offsetY);
    // Closes the current pooled web view (the stand-in has no pool).
    void closeWebView();
    // Hides (or releases) the pooled page with that URL.
    void closeWebView(const QString& url);
    void onUpdateLoginStatus(const QString& avatarPath, QString nickName);
    void resetResizableWidget(const bool& resizable);
    void initDeviceSelection();
    void updateProjectName(const QString& name);
    // The optional draggable title strip; this window has none.
    QWidget* getDraggableWidget() const { return nullptr; }

    // Unsaved-changes state of the open design: set by edits, cleared once a
    // project has been loaded or saved.
    void setDirty(bool dirty) { m_dirty = dirty; }
    bool isDirty() const { return m_dirty; }
    void clearDirty() { m_dirty = false; }
    // Requests of the web pages (routed by the web message router). The
    // stand-in has no pages, tabs, message boxes or design window: each call
    // is recorded as "name" or "name:arguments" in m_webRequestsForStandIn.
    void showMsgBox(const QString& description) { record(QStringLiteral("showMsgBox:") + description); }
    void hideMsgBox() { record(QStringLiteral("hideMsgBox")); }
    // True: the stand-in has no design window, so no canvas content.
    bool dataIsEmpty() const { return true; }
    void setDraggable(int x, int y, int width, int height)
    {
        record(QStringLiteral("setDraggable:%1,%2,%3,%4").arg(x).arg(y).arg(width).arg(height));
    }
    void addTab(int pageType) { record(QStringLiteral("addTab:%1").arg(pageType)); }
    void showCanvasView() { record(QStringLiteral("showCanvasView")); }
    QWidget* showWebView(int x, int y, int width, int height, const QString& styleSheet, int webWidth, int webHeight,
                         const QString& url, const QString& id, const QString& data, const QString& rx,
                         const QString& ry, bool& created, QWidget* updateWindow, bool isToast, const int& inset);
    void hideWebView(const QString& url) { record(QStringLiteral("hideWebView:") + url); }
    void setWebView(const QString& url, int width, int height, int webWidth, int webHeight);
    void onMakeView(const QString& value, QObject* bridge);
    void showManualView() { record(QStringLiteral("showManualView")); }
    void hideManualView() { record(QStringLiteral("hideManualView")); }
    void resizeWeb(const QString& data) { record(QStringLiteral("resizeWeb:") + data); }
    void hideAiChatPanel() { record(QStringLiteral("hideAiChatPanel")); }
    void showMainPage() { record(QStringLiteral("showMainPage")); }
    void closeCanvasTab() { record(QStringLiteral("closeCanvasTab")); }
    void resetCanvsTab() { record(QStringLiteral("resetCanvsTab")); }
    QStringList m_webRequestsForStandIn;

    // The AI image style with that id from the AI chat's loaded styles, or
    // an empty item. The stand-in has no AI chat and always answers empty.
    AIChatStyleItem getStyleItemForId(int id) const;

    // Stand-in only: what the calls above received, in order.
    QStringList m_closedWebViews;
    int m_closeCurrentWebViewCount = 0;
    QList<QStringList> m_loginStatusUpdates;
    QList<bool> m_resizableValues;
    int m_initDeviceSelectionCount = 0;
    QString m_projectName;
    QList<QPair<bool, QString>> m_connectionStatusUpdates;
    // Stand-in only: the make requests received (mat name, mats with
    // elements, text, project name, element count).
    QStringList m_makeCallsForStandIn;

public slots:
    void onUpdateDeviceConnectionStatus(bool connected, const QString& name);
    void showTargetPage(int pageType, const QString& data)
    {
        record(QStringLiteral("showTargetPage:%1,").arg(pageType) + data);
    }
    // Shows the make view and hands the mat, the elements per mat and the
    // project to the make page (the stand-in records the request).
    void slot_make(STRUCT_BASE_PLATE_DATA plate, QMap<int, QList<STRUCT_ELEMENT_DATA>> elementsPerMat, QString text,
                   ProjectJsonInfo project, QList<STRUCT_ELEMENT_DATA> elements);

signals:
    // The window is closing (emitted by closeWindow).
    void sig_closing();
    void sig_selectDevice(Jxen::_Jx_DEVICE_DATA device);
    void sig_showUserInfo();
    void sig_hideUserInfo();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void record(const QString& call) { m_webRequestsForStandIn << call; }
    bool m_closing = false;
    bool m_dirty = false;
};
