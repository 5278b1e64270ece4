#pragma once
// The application-side owner of the machine connection: one per program,
// made by the application frame (widget editor) or by the QML editor's
// engine. It keeps the current machine record of Common in step with the
// transport, persists the last connected machine, tells the main web page,
// shows the connected / disconnected toast, reads the connected machine's
// identity (serial number, firmware version, Bluetooth-module version,
// address), reconnects the last machine after start-up, keeps the machine
// model list and pictures fresh and reports search and connection analytics.
//
// Choices of this implementation:
// - The main window is reached through JxDeviceWindowHost (setWindowHost).
//   Without a host (the QML editor has no main window) every main-window
//   step is skipped: make page, masks, beginner guide, toast.
// - Messages to the web pages leave as sig_sendPageMessage and the user
//   centre's copy of a newly connected machine as sig_deviceDataForUserCentre;
//   the frame connects them. Installing a connected machine as current raises
//   JxDeviceNotifier::instance()->deviceChange().
// - Delays are process-wide settings (timing()) with the defaults below, so
//   tests can shorten them; the error-log throttle reads monotonicClock().
// - Delayed steps are bound to this object: none runs after it is gone.
// - The substitute serial number (a machine that reports none) is written
//   into the machine only for a reply actually received and at most once per
//   connection.
// - Starting the reconnect loop again replaces the subscriptions of an
//   earlier start instead of adding a second set.
// - The model-list picture worker ends its thread after its last answer.
// - A failed connection attempt is reported ("PCConnectResults" with
//   is_success false, failed-log upload) also when no machine was connected
//   before it.
// - The device panels (connection dialogs, status and new-device tips,
//   firmware prompt and progress, print page, connection toast) are opened,
//   updated and asked about only through the host's panel operations; the
//   panels library's JxDevicePanelHost makes them as children of the host's
//   central frame or main window (the calibration dialog has a parent of its
//   caller's) and calls the panels' answers below. Without such a host no
//   panel opens. The process-wide signals of the notify hub reach them
//   through JxDeviceNotifier (hideDeviceConnect, requestHideDeviceConnect).
// - The cancel-make flag (set by a reconnect from the incompatible-machine
//   tip) is cleared when a connection succeeds, so a later, unrelated close of
//   the connection dialog does not cancel the make page.
// - programManager() is the manager created last that still exists: the
//   panels reach the program's manager through it.
//
// Everything runs on the GUI thread except the picture download.

#include <QJsonObject>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>

#include <functional>
#include <optional>

#include "AppConstants.h"
#include "DeviceReport.h"
#include "JxDeviceData.h"
#include "WorkerThreadEnd.h"

class FirmwareUpgradeViewModel;
class JxDeviceWindowHost;
class QTimer;

class JxDeviceMgr : public QObject {
    Q_OBJECT
    friend struct JxDeviceMgrTestAccess;

public:
    struct Timing {
        int connectReportMs = 3000;    // connect report after a connect
        int makeEntryMs = 6000;        // make view after a connect for making
        int loopStartMs = 3000;        // first look of the reconnect loop
        int loopRetryMs = 1000;        // each further wait of the loop
        int loopFoundReportMs = 2000;  // search report after the last Bluetooth machine was found
        int linkChangeMs = 1000;       // connect on the new link after the disconnect
        int errorLogWindowMs = 2000;   // at most one error-log upload per window
        int remakeMs = 300;            // make again after the incompatible-machine tip
        int makeStepMs = 1000;         // make step after enterMakeView
    };
    static Timing& timing();
    // Milliseconds of a monotonic clock (the error-log throttle).
    static std::function<qint64()>& monotonicClock();

    explicit JxDeviceMgr(QObject* parent = nullptr);
    ~JxDeviceMgr() override;

    // The program's manager: the one created last that still exists.
    static JxDeviceMgr* programManager();

    void setWindowHost(JxDeviceWindowHost* host);
    JxDeviceWindowHost* windowHost() const { return m_host; }

    // Start-up choice of the current machine: the recently used model code,
    // else the first known model.
    void init();
    // Installs a record as the current machine.
    static void _setCurrentConnectDeviceData(const Jxen::_Jx_DEVICE_DATA& device);

    // ---- model list, pictures, device data report
    void getServerDeviceInfo();
    // On a thread of its own, kept in devicePictureThreads() until it ends
    // after its last answer; this going lets it go, and the program's end
    // gives it its one bound. From the end on nothing is downloaded.
    void asyDownloadDevicePic(const QList<Jxen::_Jx_DEVICE_DATA>& devices);
    QList<QThread*> devicePictureThreads() const { return m_pictureDownloads.threads(); }
    void uploadDeviceData();

    // ---- reconnect loop
    // Whether the start-up reconnect loop still waits or searches.
    bool lastConnectionLoopRunning() const { return m_reconnectTimer || m_loopSearching; }
    void initLoopForLastConnection();
    void disconnectConnectionBind();
    void reportSearchResult(const QString& bleStatus, bool success);

    // ---- device views (opened through the host's panel operations)
    // The main connection dialog (child of the central frame, kept and
    // reused): for making, to reconnect during a cut, to be hidden after the
    // next connection change while the make page shows.
    void showDeviceConnectionView(bool forMake, bool reconnectInCut, bool hideAfterConnect);
    // The connection dialog of a calibration window (deleted when it closes).
    void showDeviceConnectionView(QObject* parent, bool calibrationForMake, bool padSetting);
    void hideDeviceConnectionView();
    bool isDeviceConnectionVisible() const;
    void showDeviceConnectionFailed(bool failed);
    // The new-machine tip; its answer moves the link to plain USB or HID.
    void showChangeToNewDevice(const QString& currentName, const QString& newName);
    // The incompatible-machine tip for a newly connected machine.
    void showDeviceStatusTipsView(const Jxen::_Jx_DEVICE_DATA& device, bool rememberAsLast);
    // The disconnect-during-printing tip.
    void showDisconnectDeviceInPrintTips();

    // ---- firmware offer, make entry and print view
    // Once per connection: skips the check (K7 on HID, beginner guide) or asks
    // the server for newer firmware and offers it or goes on to making.
    void doFirmwareUpdate(bool skippable);
    void showFirmwareUpgradeView(const QString& filePath, bool forced, const QString& latestVersion, bool askedByHand,
                                 bool skippable);
    void hideUpgradeView();
    // Opens the make page 1000 ms later when the connection dialog was opened
    // for making.
    void enterMakeView();
    // The print page of a print-then-cut job.
    void showGoPrint();
    // Brings a visible print view back to the front.
    void raisePrintView();
    // The background of the panels' shadow masks.
    static QString maskStyle();

    // The report and the firmware check this manager owns.
    DeviceReport& deviceReport() { return m_deviceReport; }
    FirmwareUpgradeViewModel* firmwareCheckModel() const;

    // ---- answers of the panels (the host's panels call these)
    // The main connection dialog closed (its mask is hidden here).
    void onConnectionViewClosed();
    // The calibration connection dialog closed (the host has dropped it).
    void onCalibrationConnectionViewClosed();
    // The dialog's search outcome for the search report.
    void onSearchStatus(bool found, const QString& text);
    // The new-machine tip's answers: the link moves to plain USB or HID.
    void switchToUsb();
    void switchToHid();
    // The incompatible-machine tip's answers (the host hides its mask before
    // and closes it after): go on with the machine, or choose another.
    void onIncompatibleContinue(const Jxen::_Jx_DEVICE_DATA& device);
    void onIncompatibleReconnect(const Jxen::_Jx_DEVICE_DATA& device, bool rememberAsLast);

public slots:
    // Drops the link and clears the current machine's connection fields; the
    // flag changes nothing.
    void disconnectCurrentDevice(bool flag = false);
    void disconnectConnectingDevice();
    void slot_connectStateChanged(const Jxen::_Jx_DEVICE_DATA& device, bool connected, bool passive = false,
                                  bool isAutoConnect = true, bool upload = false);
    void slot_getServerDeviceInfo();

signals:
    void sig_confirmDisconnectDeviceInMake();
    void sig_confirmChangeDeviceInMake();
    void sig_connectStateChanged(const Jxen::_Jx_DEVICE_DATA& device, bool connected, bool passive = false,
                                 bool isUsb = true);
    void sig_currentDeviceDataChanged(Jxen::_Jx_DEVICE_DATA device);
    void sig_closeConnectionView();
    void sig_updateDeviceList();
    void sig_updateDeviceConnectionStatus(bool connected, const QString& name);
    void sig_closePadSettingWidget();
    // To the embedded web pages (the frame's sendMsg).
    void sig_sendPageMessage(const QString& page, const QString& method, const QString& value);
    // A newly connected machine for the user centre (its sendDeviceData).
    void sig_deviceDataForUserCentre(Jxen::_Jx_DEVICE_DATA device);

private:
    // identity and link events
    void onSerialNumber(const QString& sn);
    void onFirmwareVersion(const QString& version);
    void onBleVersion(const QString& version);
    void onMacAddress(const QString& address);
    void onReportMachineError();
    void onChangeToNewDevice(const QString& oldName, const QString& newName);
    void onChangeLink(DEVICETYPE type, bool usb);
    void onConnectionStart();

    // reconnect loop
    void onLoopTimer();
    void onLoopDeviceData(const Jxen::_Jx_DEVICE_DATA& device);
    void onLoopRssi(const Jxen::_Jx_DEVICE_DATA& device);
    void onLoopWiredFinished(bool usbSide);
    void onLoopBluetoothNotOn();
    void onLoopBluetoothSetUpError();
    void onLoopBluetoothFinished();
    void onLoopBluetoothSearchError(const QString& error);
    void endReconnectTimer();
    // True (and the loop ended) when a machine is connected already.
    bool loopFindsAMachineConnected();

    // log manager answers
    void onSearchLogUploaded(const QString& text);
    void onConnectLogUploaded(const QString& text);

    // The steps of a connection change (slot_connectStateChanged): its
    // status and report, what it records, what a connected or disconnected
    // machine changes (each returns the toast's text), the views it updates
    // and the last steps of a connection.
    void reportConnectionChange(const Jxen::_Jx_DEVICE_DATA& device, bool connected, bool upload);
    void recordConnectionChange(const Jxen::_Jx_DEVICE_DATA& device, bool connected, bool passive,
                                const QString& newSeries);
    QString onMachineConnected(const Jxen::_Jx_DEVICE_DATA& device, bool hasMakePage);
    QString onMachineDisconnected(bool passive, bool failedAttempt);
    void updateViewsAfterConnectionChange(const Jxen::_Jx_DEVICE_DATA& device, bool connected, bool passive,
                                          bool isAutoConnect, const QString& toastText, bool hasMakePage);
    void finishConnection(const Jxen::_Jx_DEVICE_DATA& device, const QString& seriesToMake, const QString& newSeries,
                          bool hasMakePage);
    void reportFailedConnection();
    bool connectionViewVisible() const;
    bool mainWindowVisible() const;
    bool hostHasMakePage() const;
    bool makePageVisible() const;

    // device views
    void stopReconnectLoop();
    void rememberAsLastConnected(const QString& deviceName);
    // The connection dialog Make opened is still open and no make page
    // shows: the make goes on once the machine is there.
    bool makeEntryAsked() const;
    void runMakeStep();

    JxDeviceWindowHost* m_host = nullptr;
    Jxen::WorkerThreads m_pictureDownloads;
    QPointer<QTimer> m_reconnectTimer;
    bool m_loopSearching = false;
    int m_loopRetryCount = 0;
    QPointer<FirmwareUpgradeViewModel> m_firmwareCheckModel;
    bool m_firmwareChecked = false;
    bool m_substituteSnWritten = false;
    bool m_statusTipsConfirmed = false;
    Jxen::_Jx_DEVICE_DATA m_usbCandidate;
    Jxen::_Jx_DEVICE_DATA m_hidCandidate;
    bool m_usbDone = false;
    bool m_hidDone = false;
    bool m_hideAfterConnect = false;
    bool m_reconnectInCut = false;
    bool m_calibrationForMake = false;
    bool m_padSetting = false;
    bool m_cancelMake = false;
    DeviceReport m_deviceReport;
    QString m_lastSearchError;
    QList<QMetaObject::Connection> m_loopConnections;
    QMetaObject::Connection m_rssiConnection;
    QMetaObject::Connection m_searchLogConnection;
};
