// The connection dialog's flows: starting a search and its time-out, what
// the transport reports (machines, signal strengths, Bluetooth outcomes,
// connection results, a lost client), connecting the machine the user picks
// and disconnecting, with the questions asked while the make page is open.

#include "device_connection_view.h"

#include "DeleteLater.h"
#include "ui_device_connection_view.h"

#include "Common.h"
#include "JxDeviceMgr.h"
#include "JxDevicePanelHost.h"
#include "JxLogManager.h"
#include "JxTrack.h"
#include "device_manager.h"
#include "devicestatustipsview.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QTimer>

namespace {

const QString kMaskStyle = QStringLiteral("background-color: rgba(0, 0, 0, 76);");

JxDeviceWindowHost* windowHost()
{
    JxDeviceMgr* manager = JxDeviceMgr::programManager();
    return manager ? manager->windowHost() : nullptr;
}

void hideShadowMask2()
{
    if (JxDeviceWindowHost* host = windowHost())
        host->hideShadowMask2();
}

void showShadowMask2()
{
    JxDeviceWindowHost* host = windowHost();
    if (host && host->hasMainWindow())
        host->showShadowMask2(true, kMaskStyle);
}

void disconnectCurrentDeviceOfManager(bool flag)
{
    if (JxDeviceMgr* manager = JxDeviceMgr::programManager())
        manager->disconnectCurrentDevice(flag);
}

}  // namespace

void DeviceConnectionView::setListEnabled(bool enabled)
{
    if (m_deviceListView)
        m_deviceListView->setEnabled(enabled);
    ui->btnSearchAgainList->setEnabled(enabled);
}

void DeviceConnectionView::doConnectOrSearchDevice()
{
    setListEnabled(false);
}

void DeviceConnectionView::endConnectOrSearchDevice()
{
    setListEnabled(true);
}

void DeviceConnectionView::raiseAndFocus()
{
    raise();
    setFocus(Qt::OtherFocusReason);
}

void DeviceConnectionView::searchDeviceAgain(int delay)
{
    m_searchLog.clear();
    if (m_connectionStatus != CONNECTION_DOING && m_deviceListView)
        m_deviceListView->setEnabled(true);
    startSearchDevice(Jxen::DeviceManager::instance().hasClientExistNotRun() ? 0 : delay);
}

void DeviceConnectionView::startSearchDevice(int delay)
{
    m_searchedDevices.clear();
    if (m_connectionStatus != CONNECTION_DOING && m_deviceListView)
        m_deviceListView->resetDeviceData();
    ui->stkMainRight->setCurrentWidget(ui->pageSearching);
    sendPageView("dorpc00031", "device_search", "设备搜索");

    clearSearchTimer();
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &DeviceConnectionView::searchingDeviceTimeout);
    m_searchTimer = timer;
    timer->start(timing().searchTimeoutMs);

    QTimer::singleShot(delay, delay >= 2000 ? Qt::CoarseTimer : Qt::PreciseTimer, this, [this] {
        qCDebug(lcDorvik) << "开始设备搜索....";
        m_searchBeginTime = QDateTime::currentDateTimeUtc();
        Jxen::DeviceManager::instance().startSearchDeviceList(Common::Instance()->getDevicesData(),
                                                              Common::Instance()->getCurrentDevice().type, 10000);
    });
}

void DeviceConnectionView::stopSearchDevice()
{
    Jxen::DeviceManager::instance().stopSearchDeviceList(false);
}

void DeviceConnectionView::clearSearchTimer()
{
    std::lock_guard<std::mutex> lock(m_searchTimerMutex);
    if (m_searchTimer && m_searchTimer->isActive()) {
        Jxen::deleteLaterAndForget(m_searchTimer);
    }
}

void DeviceConnectionView::searchingDeviceTimeout()
{
    qCInfo(lcDorvik) << "device connection wg, search device end";
    endConnectOrSearchDevice();
    if (m_deviceListView && m_deviceListView->deviceListIsEmpty()) {
        Jxen::DeviceManager::instance().stopSearchDeviceList(false);
        ui->stkMainRight->setCurrentWidget(ui->pageSearchFailed);
    } else {
        ui->stkMainRight->setCurrentWidget(ui->pageDevicesList);
    }
}

void DeviceConnectionView::updateDeviceListData(Jxen::_Jx_DEVICE_DATA data)
{
    if (ui->stkMainRight->currentWidget() != ui->pageDevicesList && m_deviceListView
        && m_deviceListView->deviceListIsEmpty())
        sendPageView("dorpc00032", "device_search_result", "设备搜索结果");
    clearSearchTimer();
    if (m_deviceListView)
        m_deviceListView->updateDeviceData(data);
    ui->stkMainRight->setCurrentWidget(ui->pageDevicesList);

    // A cable machine is known by its kind and name (its address may differ
    // from search to search).
    const bool wired = m_connectedDevice.isUsb || m_connectedDevice.isHid
                       || m_connectedDevice.name.contains(QStringLiteral("USB"))
                       || m_connectedDevice.name.contains(QStringLiteral("HID"));
    if (data.vid == m_connectedDevice.vid && data.pid == m_connectedDevice.pid && data.name == m_connectedDevice.name
        && (wired || data.address == m_connectedDevice.address)) {
        clearSelectedState();
        qCDebug(lcDorvik) << "============setItemConnectionStatus:" << data.name << 2;
        if (m_deviceListView)
            m_deviceListView->setItemConnectionStatus(data, CONNECTION_SUCCESS);
    }
}

void DeviceConnectionView::showBluetoothOffPage()
{
    ui->stkMainLeft->setCurrentWidget(ui->pageNoDevice);
    QString locale;
    if (JxDeviceWindowHost* host = windowHost())
        locale = host->translationName();
    locale.remove(QStringLiteral("Mervo_"));
    ui->labNotOpenMac->setStyleSheet(
        QStringLiteral("border-image: url(:/images/connectpage/open_bluetooth_mac_%1.png);").arg(locale));
    ui->stkMainRight->setCurrentWidget(ui->pageBthNotOpenMac);
}

void DeviceConnectionView::bindDeviceManager()
{
    Jxen::DeviceManager& transport = Jxen::DeviceManager::instance();
    connect(&transport, &Jxen::JxDeviceManagerBase::sig_updateDeviceData, this,
            [this](const Jxen::_Jx_DEVICE_DATA& data) { updateDeviceListData(data); });
    connect(&transport, &Jxen::JxDeviceManagerBase::sig_updateRssi, this, [this](const Jxen::_Jx_DEVICE_DATA& data) {
        QJsonObject entry;
        entry.insert(QStringLiteral("mac"), data.address);
        entry.insert(QStringLiteral("rssi"), int(data.rssi));
        entry.insert(QStringLiteral("name"), data.name);
        m_searchedDevices.insert(data.address, entry);
    });
    connect(&transport, &Jxen::JxDeviceManagerBase::sig_bluetoothNotTurnedOn, this, [this] {
        qCInfo(lcDorvik) << "bluetooth not turn on";
        emit sig_updateSearchStatus(false, QStringLiteral("poweredOff"));
        PCPerformanceDeviceLog("search", "poweredOff", false);
        clearSearchTimer();
        endConnectOrSearchDevice();
        if (m_deviceListView && m_deviceListView->deviceListIsEmpty())
            QTimer::singleShot(timing().bluetoothOffPageMs, Qt::PreciseTimer, this, [this] { showBluetoothOffPage(); });
    });
    connect(&transport, &Jxen::JxDeviceManagerBase::sig_bluetoothSetUpError, this, [this] {
        clearSearchTimer();
        endConnectOrSearchDevice();
        emit sig_updateSearchStatus(false, QStringLiteral("resetting"));
        PCPerformanceDeviceLog("search", "resetting", false);
        if (m_deviceListView && m_deviceListView->deviceListIsEmpty())
            ui->stkMainRight->setCurrentWidget(ui->pageSearchFailed);
    });
    connect(&transport, &Jxen::JxDeviceManagerBase::sig_bluetoothSearchFinished, this, [this] {
        qCDebug(lcDorvik) << "device connection wg, search device finish.";
        clearSearchTimer();
        endConnectOrSearchDevice();
        emit sig_updateSearchStatus(true, QStringLiteral("poweredOn"));
        PCPerformanceDeviceLog("search", "poweredOn", true);
        if (m_deviceListView && m_deviceListView->deviceListIsEmpty())
            ui->stkMainRight->setCurrentWidget(ui->pageSearchFailed);
    });
    connect(&transport, &Jxen::JxDeviceManagerBase::sig_bluetoothSearchErrorOccurred, this,
            [this](const QString& error) {
                qCDebug(lcDorvik) << "搜索失败埋点上报------------" << m_searchedDevices.size() << error;
                m_searchedDevices.clear();
                JxLogManager::Instance().uploadLogFile(JxLogManager::UploadSearch);
                m_bleSearchError = error;
                clearSearchTimer();
                endConnectOrSearchDevice();
            });
    connect(&transport, &Jxen::JxDeviceManagerBase::sig_connectStateChanged, this,
            [this](const Jxen::_Jx_DEVICE_DATA& data, bool connected, bool passive, bool isAutoConnect, bool) {
                Jxen::DeviceManager::instance().stopSearchDeviceList(false);
                setItemConnectionStatus(data, connected ? CONNECTION_SUCCESS : CONNECTION_NONE);
                endConnectOrSearchDevice();
                if (!connected && !passive && !isAutoConnect)
                    ui->stkMainRight->setCurrentWidget(data.isUsb ? ui->pageConnectUSBFailed
                                                                  : ui->pageConnectBluetoothFailed);
            });
    connect(&transport, &Jxen::JxDeviceManagerBase::sig_clientDisconnected, this, [this] {
        qCInfo(lcDorvik) << "client disconnected";
        ui->stkMainRight->setCurrentWidget(ui->pageSearchFailed);
    });
    connect(&JxLogManager::Instance(), &JxLogManager::PCPerformanceSearchLog, this, [this](const QString& log) {
        m_searchLog = log.toUtf8().toStdString();
        PCPerformanceDeviceLog("search", m_bleSearchError.toUtf8().toStdString(), false);
    });
}

void DeviceConnectionView::onDeviceChosen(Jxen::_Jx_DEVICE_DATA data)
{
    Jxen::_Jx_DEVICE_DATA copy = data;
    const auto searched = m_searchedDevices.constFind(copy.address);
    if (searched != m_searchedDevices.constEnd())
        copy.rssi = qint16(searched->value(QStringLiteral("rssi")).toInt());

    Common* common = Common::Instance();
    if (makePageVisible() && !common->getCurrentDevice().name.isEmpty() && !common->m_isCalibration.load()) {
        showChangeDeviceTips(copy);
        return;
    }

    Jxen::DeviceManager& transport = Jxen::DeviceManager::instance();
    transport.stopSearchDeviceList(false);
    transport.disconnectDevice();
    disconnectCurrentDeviceOfManager(true);
    doConnectOrSearchDevice();
    m_selectedDevice = copy;
    setItemConnectionStatus(copy, CONNECTION_DOING);
    common->setCurrentDeviceData(currentDeviceWithoutConnection());
    JxLogManager::Instance().m_deviceName = copy.name;
    JxLogManager::Instance().m_deviceAddress = copy.address;
    transport.connectToDevice(copy, false);
}

void DeviceConnectionView::on_btnDisconnect_clicked()
{
    if (makePageVisible() && !Common::Instance()->m_isCalibration.load()) {
        showDisconnectDeviceTips();
        return;
    }
    setItemConnectionStatus(currentDeviceWithoutConnection(), CONNECTION_NONE);
    emit disconnectCurrentDevice(false);
    clearSelectedState();
}

void DeviceConnectionView::showDisconnectDeviceTips()
{
    if (m_statusTipsView)
        delete m_statusTipsView.data();
    auto* tips = new DeviceStatusTipsView(mainWindow());
    m_statusTipsView = tips;
    connect(tips, &QObject::destroyed, this, [this] {
        hideShadowMask2();
        raiseAndFocus();
    });
    connect(tips, &DeviceStatusTipsView::sig_confirmDisconnectDevice, this, [this] {
        emit sig_confirmDisconnectDeviceInMake();
        if (m_statusTipsView)
            m_statusTipsView->close();
        raiseAndFocus();
        hideShadowMask2();
        setItemConnectionStatus(currentDeviceWithoutConnection(), CONNECTION_NONE);
        emit disconnectCurrentDevice(false);
        clearSelectedState();
        emit closeWindow();
    });
    connect(tips, &DeviceStatusTipsView::sig_continueMake, this, [this] {
        if (m_statusTipsView)
            m_statusTipsView->close();
        raiseAndFocus();
        hideShadowMask2();
        emit closeWindow();
    });
    showShadowMask2();
    tips->changeToDisconnectDeviceModel();
    tips->show();
    tips->setFocus(Qt::OtherFocusReason);
    tips->raise();
}

void DeviceConnectionView::showChangeDeviceTips(Jxen::_Jx_DEVICE_DATA data)
{
    if (m_statusTipsView)
        delete m_statusTipsView.data();
    JxDevicePanelHost* host = JxDevicePanelHost::of(JxDeviceMgr::programManager());
    auto* tips = new DeviceStatusTipsView(host ? host->centralFrame() : nullptr);
    m_statusTipsView = tips;
    connect(tips, &QObject::destroyed, this, [this] {
        hideShadowMask2();
        raiseAndFocus();
    });
    connect(tips, &DeviceStatusTipsView::sig_confirmChangeDevice, this, [this, data] {
        emit sig_confirmChangeDeviceInMake();
        if (m_statusTipsView)
            m_statusTipsView->close();
        raiseAndFocus();
        hideShadowMask2();
        Jxen::DeviceManager& transport = Jxen::DeviceManager::instance();
        transport.stopSearchDeviceList(false);
        transport.disconnectDevice();
        disconnectCurrentDeviceOfManager(false);
        m_selectedDevice = data;
        doConnectOrSearchDevice();
        setItemConnectionStatus(data, CONNECTION_DOING);
        Common::Instance()->setCurrentDeviceData(currentDeviceWithoutConnection());
        JxLogManager::Instance().m_deviceName = data.name;
        JxLogManager::Instance().m_deviceAddress = data.address;
        QTimer::singleShot(timing().changeConnectMs, Qt::PreciseTimer, this,
                           [data] { Jxen::DeviceManager::instance().connectToDevice(data, false); });
    });
    connect(tips, &DeviceStatusTipsView::sig_continueMake, this, [this] {
        if (m_statusTipsView)
            m_statusTipsView->close();
        hideShadowMask2();
        emit closeWindow();
    });
    connect(tips, &DeviceStatusTipsView::sig_closeForChangeDeviceWidget, this, [this] {
        if (m_statusTipsView)
            m_statusTipsView->close();
        hideShadowMask2();
        searchDeviceAgain(0);
    });
    showShadowMask2();
    tips->changeToChangeDeviceModel();
    tips->show();
    tips->setFocus(Qt::OtherFocusReason);
    tips->raise();
}
