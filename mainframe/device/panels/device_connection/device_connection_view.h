#pragma once
// The dialog in which the user searches for cutters over USB, HID and
// Bluetooth, picks one from the list of found machines, watches the
// connection being made, reads the connected machine's details and
// disconnects it. A frameless panel drawn inside the main window: the left
// column shows the connected machine's details or a "no machine" page, the
// right column the step of the search (searching, search failed, USB or
// Bluetooth connection failed, the list of found machines, Bluetooth off).
//
// Choices of this implementation:
// - The program's connection manager (JxDeviceMgr::programManager()) and its
//   window host give the main window, the make page, the masks, the user
//   centre and the interface language; without them those steps are skipped
//   (no question is asked before a disconnect or a change, the interface
//   counts as not Chinese).
// - Delays are process-wide settings (timing()) so tests can shorten them.
// - The help-centre address is "https://" + the configured help host
//   (config.ini "server/helpHost") + "/#/product?pl=dorvik&lang=<help
//   language>&mo=Software", with the language percent-encoded.
// - The contact link of the search-failed page asks for the failed-log
//   upload once, like the other two.
// GUI thread only.

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <mutex>
#include <string>

#include "JxDeviceData.h"
#include "device_list_view.h"

class DeviceStatusTipsView;
class QFontMetrics;
class QMovie;
class QTimer;

namespace Ui {
class DeviceConnectionView;
}
namespace Jxen {
class JxToastEx;
}

class DeviceConnectionView : public QWidget {
    Q_OBJECT
    friend struct DeviceConnectionViewTestAccess;

public:
    enum ConnectlType { USB = 0, HID = 1, BLUETOOTH = 2 };

    struct Timing {
        int searchTimeoutMs = 30000;    // a search that found nothing ends
        int searchingTipsMs = 500;      // step of the searching hint
        int bluetoothOffPageMs = 1000;  // Bluetooth-off page after the report
        int changeConnectMs = 200;      // connect after a confirmed change
    };
    static Timing& timing();
    // Opens an address in the web browser; false when none took it (the
    // desktop's own opener, replaced in tests).
    static std::function<bool(const QUrl&)>& urlOpener();
    // The help page that "No connectable device found?" opens.
    static QUrl helpUrl();

    explicit DeviceConnectionView(QWidget* parent = nullptr);
    ~DeviceConnectionView() override;

    // Set by the connection manager: the dialog was opened to connect before
    // making. The dialog itself never reads it.
    bool m_forMake = false;
    // True until the dialog's first page view of the program run was sent.
    static bool m_firstTimeShow;

    // ---- called by the connection manager
    void initConnectionStats();
    void setItemConnectionStatus(Jxen::_Jx_DEVICE_DATA data, CONNECTION_STATUS status);
    void updateConnectedDeviceSNToUI(const QString& sn);
    void updateConnectedDeviceFirmwareVerToUI(const QString& version);
    void updateConnectedDeviceBleVerToUI(const QString& version);
    void updateConnectedDeviceMacAddrToUI(const QString& address);
    // Shows the Bluetooth-version row unless the current series is exactly
    // "Velta Orna".
    void checkBleVer();
    void clearSelectedState();
    void centerWidget();
    CONNECTION_STATUS getConnectionStatus() const { return m_connectionStatus; }
    // Resets the transport, then asks to be closed.
    void closeDeviceConnectionView();

    // ---- search and connect
    void searchDeviceAgain(int delay);
    void startSearchDevice(int delay);
    void stopSearchDevice();
    void clearSearchTimer();
    void doConnectOrSearchDevice();
    void endConnectOrSearchDevice();
    void updateDeviceListData(Jxen::_Jx_DEVICE_DATA data);
    void showDisconnectDeviceTips();
    void showChangeDeviceTips(Jxen::_Jx_DEVICE_DATA data);

    // ---- analytics
    void PCPerformanceDeviceLog(std::string logType, std::string bleStatus, bool searchStatus);

    // The serial-number caption as shown: a single word wider than width is
    // broken with "-" and a line feed before the character that overflows,
    // the character before the break moving to the new line.
    static QString wrapSingleWord(const QString& text, const QFontMetrics& metrics, int width);

    Ui::DeviceConnectionView* form() const { return ui; }
    DeviceListView* deviceListView() const { return m_deviceListView; }
    DeviceStatusTipsView* statusTipsView() const;

signals:
    void closeWindow();
    void disconnectCurrentDevice(bool doconnect);
    void sig_confirmDisconnectDeviceInMake();
    void sig_confirmChangeDeviceInMake();
    void sig_updateSearchStatus(bool searchStatue, QString bleStatus);
    void sig_connectDevice(ConnectlType type, Jxen::_Jx_DEVICE_DATA device);
    void disconnectConnectingDevice();
    void sig_DeviceTips();

protected:
    void showEvent(QShowEvent* event) override;
    // The help toast goes with the dialog.
    void hideEvent(QHideEvent* event) override;
    // Escape closes the dialog, except during the beginner guide.
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_btnClose_clicked();
    void on_btnDisconnect_clicked();
    void on_btnSearchAgainSearchFailed_clicked();
    void on_btnSearchAgainUSBFailed_clicked();
    void on_btnSearchAgainBluetoothFailed_clicked();
    void on_btnSearchAgainList_clicked();
    void on_btnSearchAgainMac_clicked();
    void on_label_50_linkActivated(const QString& link);
    void on_label_16_linkActivated(const QString& link);
    void on_label_48_linkActivated(const QString& link);
    void on_label_49_linkActivated(const QString& link);
    void on_label_4_linkActivated(const QString& link);
    void on_noDeviceCanConect_linkActivated(const QString& link);
    void on_labConnectUSBFailedContactUS_linkActivated(const QString& link);
    void on_labConnectBthFailedContactUS_linkActivated(const QString& link);
    void on_labSearchFailedContactUS_linkActivated(const QString& link);
    void updateSearchingTips();
    void searchingDeviceTimeout();

private:
    void initUI();
    void bindDeviceManager();
    void adjustWidgetByContent();
    void resetSearchingTips();
    void stopSearchingTips();
    void setListEnabled(bool enabled);
    void sendPageView(const char* code, const char* name, const char* title);
    // The help page in the web browser; without one its address is copied
    // and the user told so.
    void openHelpUrl();
    void showHelpToast(const QString& text, int type);
    // Opens the help centre and asks for the failed-log upload; false when
    // there is no user centre (nothing happens then).
    bool contactSupport();
    void onDeviceChosen(Jxen::_Jx_DEVICE_DATA data);
    void showBluetoothOffPage();
    void raiseAndFocus();
    QWidget* mainWindow() const;
    QWidget* makePage() const;
    bool makePageVisible() const;
    bool interfaceIsChinese() const;
    static Jxen::_Jx_DEVICE_DATA currentDeviceWithoutConnection();

    Ui::DeviceConnectionView* ui;
    QPointer<QTimer> m_searchingTipsTimer;
    QPointer<Jxen::JxToastEx> m_helpToast;
    QPointer<DeviceListView> m_deviceListView;
    QPointer<DeviceStatusTipsView> m_statusTipsView;
    Jxen::_Jx_DEVICE_DATA m_connectedDevice;
    QPointer<QTimer> m_searchTimer;
    std::mutex m_searchTimerMutex;
    QMap<QString, QJsonObject> m_searchedDevices;
    QDateTime m_searchBeginTime;
    QDateTime m_searchEndTime;
    std::string m_searchLog;
    QString m_bleSearchError;
    CONNECTION_STATUS m_connectionStatus = CONNECTION_NONE;
    Jxen::_Jx_DEVICE_DATA m_selectedDevice;
    QMovie* m_searchingMovie = nullptr;
};
