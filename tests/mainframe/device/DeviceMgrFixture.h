#pragma once
// Shared pieces of the connection manager tests: a recording main window,
// access to the manager's private state, the analytics and log recordings,
// and short delays.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "Common.h"
#include "JxConfigManager.h"
#include "JxDeviceMgr.h"
#include "JxDevicePanelHost.h"
#include "JxTrack.h"
#include "TrackRecorder.h"
#include "device_connection_view.h"
#include "devicestatustipsview.h"
#include "newdevicetipsview.h"
#include "firmwareupgradeview.h"
#include "upgradeprocessview.h"

struct JxDevicePanelHostTestAccess {
    static QPointer<DeviceConnectionView>& connectionView(JxDevicePanelHost& h) { return h.m_connectionView; }
    static QPointer<FirmwareUpgradeView>& firmwareView(JxDevicePanelHost& h) { return h.m_firmwareUpgradeView; }
    static QPointer<UpgradeProcessView>& progressView(JxDevicePanelHost& h) { return h.m_upgradeProcessView; }
};

struct JxDeviceMgrTestAccess {
    static QPointer<QTimer>& reconnectTimer(JxDeviceMgr& m) { return m.m_reconnectTimer; }
    static bool& loopSearching(JxDeviceMgr& m) { return m.m_loopSearching; }
    static int loopRetries(JxDeviceMgr& m) { return m.m_loopRetryCount; }
    static bool& hideAfterConnect(JxDeviceMgr& m) { return m.m_hideAfterConnect; }
    static bool& firmwareChecked(JxDeviceMgr& m) { return m.m_firmwareChecked; }
    static bool& reconnectInCut(JxDeviceMgr& m) { return m.m_reconnectInCut; }
    static bool& cancelMake(JxDeviceMgr& m) { return m.m_cancelMake; }
    static bool& statusTipsConfirmed(JxDeviceMgr& m) { return m.m_statusTipsConfirmed; }
    static bool& calibrationForMake(JxDeviceMgr& m) { return m.m_calibrationForMake; }
    static bool& padSetting(JxDeviceMgr& m) { return m.m_padSetting; }
};

namespace devicetest {

// JSON text written with single quotes.
inline QByteArray q(const char* text)
{
    return QByteArray(text).replace('\'', '"');
}

// A small picture as PNG bytes.
inline QByteArray pngBytes()
{
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A main window with a central frame and a make page, with the device
// panels; records what the manager and its panels ask of it.
class RecordingHost : public JxDevicePanelHost {
public:
    RecordingHost()
    {
        window.resize(900, 600);
        frame = new QWidget(&window);
        frame->setObjectName(QStringLiteral("windowFrame"));
        frame->setGeometry(0, 40, 900, 560);
        makePageWidget = new QWidget(&window);
    }

    QWidget* mainWindow() const override { return const_cast<QWidget*>(&window); }
    QWidget* makePage() const override { return hasMakePage ? makePageWidget : nullptr; }
    bool makeViewIsVisible() const override { return makeStepShowing; }
    bool makePageIsCutting() const override { return cutting; }
    QRect makePageNextStepRect() const override { return QRect(10, 20, 30, 40); }
    void makePageInitMachineConnect() override { calls << QStringLiteral("initMachineConnect"); }
    void hideWithMask(QWidget* widget) override
    {
        calls << QStringLiteral("hideWithMask");
        if (widget)
            widget->hide();
    }
    void hideShadowMask() override { calls << QStringLiteral("hideShadowMask"); }
    void focusBeginnerGuide(const QRect& area, const QString& text) override
    {
        calls << QStringLiteral("focusBeginnerGuide:%1,%2,%3,%4:%5")
                     .arg(area.x())
                     .arg(area.y())
                     .arg(area.width())
                     .arg(area.height())
                     .arg(text);
    }

    QWidget* centralFrame() const override { return frame; }
    void showWithMask(QWidget* widget, bool layout) override
    {
        calls << QStringLiteral("showWithMask:%1").arg(layout);
        widget->show();
        widget->raise();
    }
    void showShadowMask(bool raise, const QString& style) override
    {
        calls << QStringLiteral("showShadowMask:%1:").arg(raise) + style;
    }
    void showShadowMask2(bool raise, const QString& style) override
    {
        calls << QStringLiteral("showShadowMask2:%1:").arg(raise) + style;
    }
    void hideShadowMask2() override { calls << QStringLiteral("hideShadowMask2"); }
    void resetResizableWidget(bool enabled) override { calls << QStringLiteral("resetResizable:%1").arg(enabled); }
    void setBeginnerGuideStep(int step) override { calls << QStringLiteral("guideStep:%1").arg(step); }
    void destroyBeginnerGuide() override { calls << QStringLiteral("destroyBeginnerGuide"); }
    void setMainPageGuide(bool on, bool extra) override
    {
        calls << QStringLiteral("setMainPageGuide:%1,%2").arg(on).arg(extra);
    }
    void cancelMakePage() override { calls << QStringLiteral("cancelMakePage"); }
    void makePageReturnLastStepInMakeCut() override { calls << QStringLiteral("returnLastStepInMakeCut"); }
    void canvasMake() override { calls << QStringLiteral("canvasMake"); }
    void hideTextFilterPopup() override { calls << QStringLiteral("hideTextFilterPopup"); }
    void finishPrint() override { calls << QStringLiteral("finishPrint"); }
    void coverMakePageWithGuide() override { calls << QStringLiteral("coverMakePageWithGuide"); }
    bool makePagePrintData(QImage* image, QPageSize* size, QString* sizeName, bool* centreLine) override
    {
        if (!hasMakePage)
            return false;
        *image = QImage(8, 6, QImage::Format_RGB32);
        *size = QPageSize(QPageSize::A4);
        *sizeName = QStringLiteral("A4");
        *centreLine = true;
        return true;
    }
    void closePadSettingWidget() override { calls << QStringLiteral("closePadSettingWidget"); }
    void stopGuideRevertCanvas() override { calls << QStringLiteral("stopGuideRevertCanvas"); }
    void hidePressCalibration() override { calls << QStringLiteral("hidePressCalibration"); }
    bool openHelpCenter() override
    {
        calls << QStringLiteral("openHelpCenter");
        return hasUserCentre;
    }
    bool interfaceIsChinese() const override { return chinese; }
    QString translationName() const override { return translation; }

    // The calls whose text begins with the prefix.
    QStringList callsStartingWith(const QString& prefix) const
    {
        QStringList list;
        for (const QString& call : calls) {
            if (call.startsWith(prefix))
                list << call;
        }
        return list;
    }

    QWidget window;
    QWidget* frame = nullptr;
    QWidget* makePageWidget = nullptr;
    bool hasMakePage = false;
    bool makeStepShowing = false;
    bool cutting = false;
    bool hasUserCentre = true;
    bool chinese = false;
    QString translation = QStringLiteral("Mervo_en_US");
    QStringList calls;
};

// The device panels without a main window: of the panels, the manager
// reaches only those a test puts in.
class PanelsWithoutWindow : public JxDevicePanelHost {
public:
    QWidget* mainWindow() const override { return nullptr; }
    QWidget* makePage() const override { return nullptr; }
    bool makeViewIsVisible() const override { return false; }
    bool makePageIsCutting() const override { return false; }
    QRect makePageNextStepRect() const override { return QRect(); }
    void makePageInitMachineConnect() override {}
    void hideWithMask(QWidget*) override {}
    void hideShadowMask() override {}
    void focusBeginnerGuide(const QRect&, const QString&) override {}
};

inline void useShortDelays()
{
    JxDeviceMgr::Timing& t = JxDeviceMgr::timing();
    t.connectReportMs = 40;
    t.makeEntryMs = 80;
    t.loopStartMs = 30;
    t.loopRetryMs = 10;
    t.loopFoundReportMs = 30;
    t.linkChangeMs = 60;
}

// Events tracked with a property node, by name.
inline QList<sensors_analytics::PropertiesNode> events(const std::string& name)
{
    QList<sensors_analytics::PropertiesNode> list;
    for (const testsupport::TrackRecorder::Event& event : testsupport::TrackRecorder::events()) {
        if (event.name == name)
            list << event.properties;
    }
    return list;
}

inline QStringList keysOf(const sensors_analytics::PropertiesNode& node)
{
    QStringList list;
    for (const std::string& key : node.keys())
        list << QString::fromStdString(key);
    return list;
}

inline QString text(const sensors_analytics::PropertiesNode& node, const std::string& key)
{
    const auto value = node.value(key);
    if (const std::string* s = std::get_if<std::string>(&value))
        return QString::fromStdString(*s);
    return QString();
}

inline bool flag(const sensors_analytics::PropertiesNode& node, const std::string& key)
{
    const auto value = node.value(key);
    const bool* b = std::get_if<bool>(&value);
    return b && *b;
}

inline Jxen::_Jx_DEVICE_DATA knownModel(const QString& code)
{
    for (const Jxen::_Jx_DEVICE_DATA& model : Common::Instance()->getDevicesData()) {
        if (model.type == code)
            return model;
    }
    return Jxen::_Jx_DEVICE_DATA();
}

// Makes the known model of that code current, not connected.
inline void setCurrentModel(const QString& code)
{
    Common::Instance()->setCurrentDeviceData(knownModel(code));
}

}  // namespace devicetest
