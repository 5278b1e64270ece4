// The connection dialog's window: form, pages, details panel, searching hint,
// help and contact links, size, position, keys and page-view analytics.
// The search, connect and disconnect flows are in
// device_connection_search.cpp.

#include "device_connection_view.h"

#include "DeleteLater.h"
#include "ui_device_connection_view.h"

#include "Common.h"
#include "DevicePanel.h"
#include "DeviceResources.h"
#include "JxConfigManager.h"
#include "JxDeviceMgr.h"
#include "JxDevicePanelHost.h"
#include "JxLogManager.h"
#include "JxToastEx.h"
#include "JxTrack.h"
#include "device_manager.h"
#include "devicestatustipsview.h"
#include "DorvikLog.h"
#include "imgloader.h"

#include <QPushButton>
#include <QClipboard>
#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QMovie>
#include <QPixmap>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kContactTemplate = QStringLiteral(
    "<html><head/><body><p style=\"font-size: 14px; color: #171717;\">%1<a href='link1' style='color: #23D0D8; "
    "text-decoration: none;'>%2</a></p></body></html>");
const QString kHelpTemplate = QStringLiteral(
    "<html><head/><body><a href='link1' style='color: #1A89FF; text-decoration: none;'>%1</a></body></html>");

// The help toast's top in the dialog, and its room below the close mark.
constexpr int kHelpToastTop = 24;
constexpr int kHelpToastGap = 8;

}  // namespace

bool DeviceConnectionView::m_firstTimeShow = true;

DeviceConnectionView::Timing& DeviceConnectionView::timing()
{
    static Timing values;
    return values;
}

DeviceConnectionView::DeviceConnectionView(QWidget* parent) : QWidget(parent), ui(new Ui::DeviceConnectionView)
{
    initDeviceResources();
    ui->setupUi(this);
    m_selectedDevice = Common::Instance()->getCurrentDevice();
    m_connectionStatus = m_selectedDevice.isConnected ? CONNECTION_SUCCESS : CONNECTION_NONE;
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    initUI();
    bindDeviceManager();
    ui->btnClose->setVisible(!Common::Instance()->isGuide());
    // Machines are found over USB only: the failed search's tips name no
    // Bluetooth step.
    for (QWidget* bluetoothTip :
         {static_cast<QWidget*>(ui->label_42), static_cast<QWidget*>(ui->picSearchFailedBth),
          static_cast<QWidget*>(ui->labSearchFailedBth), static_cast<QWidget*>(ui->picSearchFailedNearby),
          static_cast<QWidget*>(ui->labSearchFailedNearby), static_cast<QWidget*>(ui->picSearchFailedMatch),
          static_cast<QWidget*>(ui->labSearchFailedSystemRight)})
        bluetoothTip->hide();
    // The "Search again" buttons grow with their words where a language
    // needs more than their least width (French).
    for (QPushButton* again : {ui->btnSearchAgainSearchFailed, ui->btnSearchAgainUSBFailed,
                               ui->btnSearchAgainBluetoothFailed, ui->btnSearchAgainList, ui->btnSearchAgainMac}) {
        again->ensurePolished();
        again->setMinimumWidth(qMax(again->minimumWidth(), again->fontMetrics().horizontalAdvance(again->text()) + 40));
    }
    ui->labDevicePic->setAlignment(Qt::AlignCenter);
    ui->labDevicePic->setPixmap(QPixmap(QStringLiteral(":/images/connectpage/device_icon.png"))
                                    .scaled(ui->labDevicePic->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    followMainWindowResize(this);
}

DeviceConnectionView::~DeviceConnectionView()
{
    delete ui;
}

void DeviceConnectionView::initUI()
{
    for (QLabel* value :
         {ui->labDeviceName, ui->labDeviceMac, ui->labDeviceBleVer, ui->labDeviceFirmwareVer, ui->labDeviceSN})
        value->clear();

    m_deviceListView = new DeviceListView();
    auto* column = new QVBoxLayout();
    column->setSpacing(0);
    column->addWidget(m_deviceListView);
    auto* row = new QHBoxLayout(ui->widgetDeviceList);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(column);
    connect(m_deviceListView, &DeviceListView::doDeviceConnection, this, &DeviceConnectionView::onDeviceChosen);

    m_searchingMovie = new QMovie(QStringLiteral(":/images/connectpage/searching.gif"), QByteArray(), this);
    m_searchingMovie->setScaledSize(ui->labSearchingGif->size());
    m_searchingMovie->start();
    ui->labSearchingGif->setMovie(m_searchingMovie);

    connect(ui->stkMainRight, &QStackedWidget::currentChanged, this, [this](int) { adjustWidgetByContent(); });
    adjustWidgetByContent();

    ui->widgetBleVer->hide();

    const QString contact = kContactTemplate.arg(tr("cut_NeedHelp"), tr("cut_ContactUS"));
    for (QLabel* label :
         {ui->labSearchFailedContactUS, ui->labConnectUSBFailedContactUS, ui->labConnectBthFailedContactUS})
        label->setText(contact);
    const QString help = kHelpTemplate.arg(tr("cut_noDeviceConnect"));
    for (QLabel* label : {ui->label_50, ui->label_16, ui->label_48, ui->label_49, ui->label_4})
        label->setText(help);
    connect(ui->stkMainLeft, &QStackedWidget::currentChanged, this, [this, help](int) {
        ui->noDeviceCanConect->setText(ui->stkMainLeft->currentWidget() == ui->pageNoDevice ? help : QString());
    });
}

DeviceStatusTipsView* DeviceConnectionView::statusTipsView() const
{
    return m_statusTipsView;
}

QWidget* DeviceConnectionView::mainWindow() const
{
    JxDevicePanelHost* host = JxDevicePanelHost::of(JxDeviceMgr::programManager());
    return host ? host->mainWindow() : nullptr;
}

QWidget* DeviceConnectionView::makePage() const
{
    JxDevicePanelHost* host = JxDevicePanelHost::of(JxDeviceMgr::programManager());
    return host ? host->makePage() : nullptr;
}

bool DeviceConnectionView::makePageVisible() const
{
    QWidget* page = makePage();
    return page && page->isVisible();
}

bool DeviceConnectionView::interfaceIsChinese() const
{
    return deviceInterfaceIsChinese();
}

Jxen::_Jx_DEVICE_DATA DeviceConnectionView::currentDeviceWithoutConnection()
{
    Jxen::_Jx_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    device.clearConnectionFields();
    return device;
}

void DeviceConnectionView::adjustWidgetByContent()
{
    QWidget* page = ui->stkMainRight->currentWidget();
    if (page == ui->pageSearching)
        resetSearchingTips();
    else
        stopSearchingTips();

    if (page == ui->pageSearchFailed) {
        if (interfaceIsChinese()) {
            ui->scrollAreaWidgetContents->setFixedHeight(325);
            ui->verticalLayoutSearchFailed->setContentsMargins(30, 0, 30, 0);
        } else {
            ui->scrollAreaWidgetContents->setFixedHeight(500);
            ui->verticalLayoutSearchFailed->setContentsMargins(30, 0, 4, 0);
        }
        setFixedHeight(553);
    } else {
        setFixedHeight(580);
    }
    centerWidget();
}

void DeviceConnectionView::centerWidget()
{
    centerDevicePanel(this);
}

void DeviceConnectionView::resetSearchingTips()
{
    if (m_searchingTipsTimer)
        return;
    auto* timer = new QTimer(this);
    m_searchingTipsTimer = timer;
    connect(timer, &QTimer::timeout, this, &DeviceConnectionView::updateSearchingTips);
    timer->start(timing().searchingTipsMs);
}

void DeviceConnectionView::stopSearchingTips()
{
    if (!m_searchingTipsTimer)
        return;
    disconnect(m_searchingTipsTimer, &QTimer::timeout, this, &DeviceConnectionView::updateSearchingTips);
    Jxen::deleteLaterAndForget(m_searchingTipsTimer);
}

void DeviceConnectionView::updateSearchingTips()
{
    QString text = ui->labSearchingTips->text();
    if (text.endsWith(QStringLiteral("...")))
        text.remove(QLatin1Char('.'));
    else
        text.append(QLatin1Char('.'));
    ui->labSearchingTips->setText(text);
}

void DeviceConnectionView::initConnectionStats()
{
    setItemConnectionStatus(m_selectedDevice, m_connectionStatus);
    qCDebug(lcDorvik).noquote() << "=================================" << m_selectedDevice.name
                                << int(m_connectionStatus);
}

void DeviceConnectionView::setItemConnectionStatus(Jxen::_Jx_DEVICE_DATA data, CONNECTION_STATUS status)
{
    m_connectionStatus = status;
    if (m_deviceListView)
        m_deviceListView->setItemConnectionStatus(data, status);

    if (status != CONNECTION_SUCCESS) {
        ui->widgetBleVer->hide();
        m_connectedDevice = currentDeviceWithoutConnection();
        for (QLabel* value :
             {ui->labDeviceName, ui->labDeviceMac, ui->labDeviceBleVer, ui->labDeviceFirmwareVer, ui->labDeviceSN})
            value->clear();
        qCDebug(lcDorvik) << "====CONNECTION_FAI snNumberL====";
        qCDebug(lcDorvik) << "====updateConnectedDeviceFirmwareVerToUI firmwareVer====";
        ui->stkMainLeft->setCurrentWidget(ui->pageNoDevice);
        return;
    }

    m_connectedDevice = data;
    m_selectedDevice = data;
    ui->labDeviceName->setText(data.name);
    ui->labDeviceMac->setText(data.address);
    const Jxen::_Jx_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
    ui->labDeviceSN->setText(current.snNumber);
    qCDebug(lcDorvik) << "====CONNECTION_SUCCESS snNumber====" << current.snNumber;
    ui->labDeviceFirmwareVer->setText(current.firmwareVer);
    qCDebug(lcDorvik) << "====CONNECTION_SUCCESS firmwareVer====" << current.firmwareVer;
    ui->labDeviceBleVer->setText(current.bleVer);
    qCDebug(lcDorvik) << "====CONNECTION_SUCCESS bleVer====" << current.bleVer;
    ui->stkMainLeft->setCurrentWidget(ui->pageConnectedDevice);
    ui->widgetMacAddr->setVisible(!data.name.contains(QStringLiteral("HID")));
    if (data.address.isEmpty())
        ui->labDeviceMac->setText(current.address);

    ui->labDevicePic->setScaledContents(false);
    QPixmap picture;
    if (!current.localImgFile.isEmpty() && QFile::exists(current.localImgFile))
        picture = QPixmap::fromImage(PictureReader(current.localImgFile).read());
    if (picture.isNull()) {
        Common* common = Common::Instance();
        if (common->currentMachineIsK7())
            picture.load(QStringLiteral(":/images/common/K7.png"));
        else if (common->currentMachineIsK8())
            picture.load(QStringLiteral(":/images/common/K8.png"));
        else if (common->currentMachineIsK9())
            picture.load(QStringLiteral(":/images/common/K9.png"));
    }
    if (picture.isNull())
        ui->labDevicePic->setPixmap(QPixmap());
    else
        ui->labDevicePic->setPixmap(
            picture.scaled(ui->labDevicePic->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void DeviceConnectionView::updateConnectedDeviceSNToUI(const QString& sn)
{
    ui->labDeviceSN->setText(sn);
    qCDebug(lcDorvik) << "====updateConnectedDeviceSNToUI====" << sn;
}

void DeviceConnectionView::updateConnectedDeviceFirmwareVerToUI(const QString& version)
{
    ui->labDeviceFirmwareVer->setText(version);
    qCDebug(lcDorvik) << "====updateConnectedDeviceFirmwareVerToUI====" << version;
}

void DeviceConnectionView::updateConnectedDeviceBleVerToUI(const QString& version)
{
    ui->labDeviceBleVer->setText(version);
    qCDebug(lcDorvik) << "====updateConnectedDeviceBleVerToUI====" << version;
}

void DeviceConnectionView::updateConnectedDeviceMacAddrToUI(const QString& address)
{
    ui->labDeviceMac->setText(address);
}

void DeviceConnectionView::checkBleVer()
{
    ui->widgetBleVer->setVisible(Common::Instance()->getCurrentDevice().series != QStringLiteral("Velta Orna"));
}

void DeviceConnectionView::clearSelectedState()
{
    if (m_deviceListView)
        m_deviceListView->clearSelectedState();
}

void DeviceConnectionView::closeDeviceConnectionView()
{
    Jxen::DeviceManager::instance().resetDeviceManager();
    emit closeWindow();
}

QString DeviceConnectionView::wrapSingleWord(const QString& text, const QFontMetrics& metrics, int width)
{
    QString rebuilt;
    int running = 0;
    for (const QChar c : text) {
        const int advance = metrics.horizontalAdvance(c);
        if (running + advance > width && !rebuilt.isEmpty()) {
            const QChar last = rebuilt.back();
            rebuilt.chop(1);
            rebuilt += QStringLiteral("-\n");
            rebuilt += last;
            running = metrics.horizontalAdvance(last);
        }
        rebuilt += c;
        running += advance;
    }
    return rebuilt;
}

void DeviceConnectionView::showEvent(QShowEvent* event)
{
    qCInfo(lcDorvik) << "show device connection page";
    sendPageView("dorpc00048", "device_search", "设备连接");
    if (!interfaceIsChinese()) {
        // Always from the caption itself, so a second show does not break the
        // caption a second time.
        const QString caption = tr("cut_CurrentMachineSN");
        QLabel* label = ui->label_7;
        const QFontMetrics metrics(label->font());
        if (caption.split(QLatin1Char(' '), Qt::KeepEmptyParts).size() == 1
            && metrics.horizontalAdvance(caption) > label->width())
            label->setText(wrapSingleWord(caption, metrics, label->width()));
        else
            label->setText(caption);
    }
    ui->btnClose->setVisible(!Common::Instance()->isGuide());
    QWidget::showEvent(event);
}

void DeviceConnectionView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !Common::Instance()->isGuide()) {
        closeDeviceConnectionView();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DeviceConnectionView::sendPageView(const char* code, const char* name, const char* title)
{
    sensors_analytics::PropertiesNode node;
    node.SetNumber("$is_first_time", m_firstTimeShow ? 1 : 0);
    node.SetString("page_code", code);
    node.SetString("page_name", name);
    node.SetString("$title", title);
    Jxen::JxTrack::trackEvent("$pageview", node);
    Jxen::JxTrack::flush();
    m_firstTimeShow = false;
}

void DeviceConnectionView::PCPerformanceDeviceLog(std::string logType, std::string bleStatus, bool searchStatus)
{
    m_searchEndTime = QDateTime::currentDateTimeUtc();
    std::vector<std::string> devices;
    for (const QJsonObject& device : m_searchedDevices)
        devices.push_back(QJsonDocument(device).toJson(QJsonDocument::Compact).toStdString());
    sensors_analytics::PropertiesNode node;
    node.SetNumber("$is_first_time", m_firstTimeShow ? 1 : 0);
    node.SetString("device_logType", logType);
    // Before the first transport search of this dialog the begin time is
    // unset: the end time stands in for it.
    const QDateTime begin = m_searchBeginTime.isValid() ? m_searchBeginTime : m_searchEndTime;
    node.SetNumber("begin_timestamp", std::int64_t(begin.toMSecsSinceEpoch()));
    node.SetNumber("end_timestamp", std::int64_t(m_searchEndTime.toMSecsSinceEpoch()));
    node.SetList("search_devices", devices);
    node.SetBool("search_status", searchStatus);
    node.SetString("ble_status", bleStatus);
    node.SetString("log", m_searchLog);
    Jxen::JxTrack::trackEvent("PCPerformanceDeviceLog", node);
    Jxen::JxTrack::flush();
}

std::function<bool(const QUrl&)>& DeviceConnectionView::urlOpener()
{
    static std::function<bool(const QUrl&)> opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}

QUrl DeviceConnectionView::helpUrl()
{
    const QString host = Jxen::JxConfigManager::instance()->helpHost();
    const QString language = QString::fromLatin1(QUrl::toPercentEncoding(Common::getHelpLang()));
    return QUrl(QStringLiteral("https://%1/#/product?pl=dorvik&lang=%2&mo=Software").arg(host, language),
                QUrl::TolerantMode);
}

void DeviceConnectionView::openHelpUrl()
{
    const QUrl url = helpUrl();
    if (urlOpener()(url)) {
        showHelpToast(tr("cut_HelpPageOpening"), Jxen::JxToastEx::Info);
        return;
    }
    qCWarning(lcDorvik) << "no web browser opened the connection help page";
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(url.toString());
    showHelpToast(tr("cut_HelpPageNotOpened"), Jxen::JxToastEx::Error);
}

void DeviceConnectionView::showHelpToast(const QString& text, int type)
{
    // Above the dialog, near its top, where the eye is, but below its close
    // mark: the dialog still closes by its × while the toast shows. One help
    // toast at a time; it goes with the dialog.
    if (m_helpToast)
        m_helpToast->close();
    auto* toast = new Jxen::JxToastEx(this);
    m_helpToast = toast;
    toast->setContent(text, Jxen::JxToastEx::ToastType(type), false);
    toast->showWithTimeout(type == Jxen::JxToastEx::Error ? 8000 : 3000);
    int top = kHelpToastTop;
    if (ui->btnClose->isVisible())
        top = qMax(top, ui->btnClose->mapTo(this, QPoint(0, ui->btnClose->height())).y() + kHelpToastGap);
    toast->move(mapToGlobal(QPoint(width() / 2 - toast->width() / 2, top)));
    toast->raise();
}

void DeviceConnectionView::hideEvent(QHideEvent* event)
{
    if (m_helpToast)
        m_helpToast->close();
    QWidget::hideEvent(event);
}

bool DeviceConnectionView::contactSupport()
{
    JxDeviceMgr* manager = JxDeviceMgr::programManager();
    JxDeviceWindowHost* host = manager ? manager->windowHost() : nullptr;
    if (!host || !host->openHelpCenter())
        return false;
    JxLogManager::Instance().uploadFailedLog();
    return true;
}

void DeviceConnectionView::on_btnClose_clicked()
{
    closeDeviceConnectionView();
}

void DeviceConnectionView::on_btnSearchAgainSearchFailed_clicked()
{
    searchDeviceAgain(0);
}

void DeviceConnectionView::on_btnSearchAgainUSBFailed_clicked()
{
    searchDeviceAgain(0);
}

void DeviceConnectionView::on_btnSearchAgainBluetoothFailed_clicked()
{
    searchDeviceAgain(0);
}

void DeviceConnectionView::on_btnSearchAgainList_clicked()
{
    searchDeviceAgain(0);
}

void DeviceConnectionView::on_btnSearchAgainMac_clicked()
{
    searchDeviceAgain(0);
}

void DeviceConnectionView::on_label_50_linkActivated(const QString&)
{
    openHelpUrl();
}

void DeviceConnectionView::on_label_16_linkActivated(const QString&)
{
    openHelpUrl();
}

void DeviceConnectionView::on_label_48_linkActivated(const QString&)
{
    openHelpUrl();
}

void DeviceConnectionView::on_label_49_linkActivated(const QString&)
{
    openHelpUrl();
}

void DeviceConnectionView::on_label_4_linkActivated(const QString&)
{
    openHelpUrl();
}

void DeviceConnectionView::on_noDeviceCanConect_linkActivated(const QString&)
{
    openHelpUrl();
}

void DeviceConnectionView::on_labConnectUSBFailedContactUS_linkActivated(const QString&)
{
    contactSupport();
}

void DeviceConnectionView::on_labConnectBthFailedContactUS_linkActivated(const QString&)
{
    contactSupport();
}

void DeviceConnectionView::on_labSearchFailedContactUS_linkActivated(const QString&)
{
    // The failed logs go up once, with or without a user centre.
    if (!contactSupport())
        JxLogManager::Instance().uploadFailedLog();
}
