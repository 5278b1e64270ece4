#include "upgradeprocessview.h"

#include "ui_upgradeprocessview.h"

#include "Common.h"
#include "DevicePanel.h"
#include "DeviceResources.h"
#include "JxDeviceMgr.h"
#include "JxDeviceNotifier.h"
#include "JxDeviceWindowHost.h"
#include "device_manager.h"

#include <QKeyEvent>
#include <QTimer>

int& UpgradeProcessView::successDisconnectMs()
{
    static int ms = 300;
    return ms;
}

UpgradeProcessView::UpgradeProcessView(QWidget* parent) : QWidget(parent), ui(new Ui::UpgradeProcessView)
{
    initDeviceResources();
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    connect(ui->progressBar, &QProgressBar::valueChanged, this,
            [this](int value) { ui->labelProgress->setText(QString::number(value) + QLatin1Char('%')); });
    ui->progressBar->setValue(0);
    connect(ui->stackedWidgetMain, &QStackedWidget::currentChanged, this, &UpgradeProcessView::adjustWindowHeight);
    adjustWindowHeight();
    ui->stackedWidgetMain->setCurrentWidget(ui->pageDoingUpgrade);
    ui->btnClose->show();
    ui->btnCancel->show();

    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(16);
    connect(m_progressTimer, &QTimer::timeout, this, &UpgradeProcessView::onProgressTick);

    Jxen::DeviceManager& device = Jxen::DeviceManager::instance();
    connect(&device, &Jxen::DeviceManager::sig_updateFirmwareProgress, this, &UpgradeProcessView::onDeviceProgress);
    connect(&device, &Jxen::DeviceManager::sig_updateFirmwareFinished, this, &UpgradeProcessView::onDeviceFinished);
}

UpgradeProcessView::~UpgradeProcessView()
{
    if (m_viewModel)
        m_viewModel->deleteLater();
    delete ui;
}

void UpgradeProcessView::doUpgradeAction(const QString& path)
{
    m_filePath = path;
    startUpgrade();
}

void UpgradeProcessView::startUpgrade()
{
    if (Common::Instance()->currentMachineIsK7()) {
        Jxen::DeviceManager::instance().startUpgradeFirmwareRequest(m_filePath);
        return;
    }
    if (!m_viewModel) {
        m_viewModel = new FirmwareUpgradeViewModel(nullptr);
        connect(m_viewModel, &FirmwareUpgradeViewModel::sig_updateProcess, this,
                &UpgradeProcessView::setUpgradeProcess);
        connect(m_viewModel, &FirmwareUpgradeViewModel::sig_upgradeStatus, this, &UpgradeProcessView::onUpgradeStatus);
    }
    m_viewModel->upgradeFirmware(m_filePath);
}

void UpgradeProcessView::setUpgradeProcess(int percent)
{
    if (ui->stackedWidgetMain->currentWidget() != ui->pageDoingUpgrade)
        return;
    m_target = percent;
    stopTimer(m_progressTimer);
    m_progressTimer->start(16);
}

void UpgradeProcessView::onProgressTick()
{
    const int value = ui->progressBar->value();
    if (value > m_target)
        stopTimer(m_progressTimer);
    if (value <= 87)
        ui->progressBar->setValue(value + 2);
}

void UpgradeProcessView::stopTimer(QTimer* timer)
{
    if (timer && timer->isActive())
        timer->stop();
}

void UpgradeProcessView::onUpgradeStatus(FirmwareUpgradeViewModel::OperatorStatus status)
{
    if (status == FirmwareUpgradeViewModel::Status_Upgrade_Failed)
        ui->stackedWidgetMain->setCurrentWidget(ui->pageUpgradeFailed);
    else if (status == FirmwareUpgradeViewModel::Status_Upgrade_Success)
        showSuccess();
}

void UpgradeProcessView::showSuccess()
{
    if (!Common::Instance()->getCurrentDevice().address.isEmpty()) {
        QTimer::singleShot(successDisconnectMs(), this, [] {
            if (JxDeviceMgr* manager = JxDeviceMgr::programManager())
                manager->disconnectCurrentDevice(false);
        });
    }
    stopTimer(m_progressTimer);
    ui->stackedWidgetMain->setCurrentWidget(ui->pageUpgradeSuccess);
}

void UpgradeProcessView::onDeviceProgress(int value)
{
    if (value >= 0 && value <= 100)
        ui->progressBar->setValue(value);
}

void UpgradeProcessView::onDeviceFinished()
{
    if (ui->progressBar->value() != 100)
        ui->stackedWidgetMain->setCurrentWidget(ui->pageUpgradeFailed);
    else
        showSuccess();
}

void UpgradeProcessView::setDeviceFailed()
{
    // A link lost after the success (the disconnect the success page asks
    // for, or a cutter restarting into its new firmware) leaves the success.
    if (ui->stackedWidgetMain->currentWidget() == ui->pageUpgradeSuccess)
        return;
    stopTimer(m_progressTimer);
    ui->stackedWidgetMain->setCurrentWidget(ui->pageUpgradeFailed);
}

void UpgradeProcessView::centerWidget()
{
    centerDevicePanel(this);
}

void UpgradeProcessView::adjustWindowHeight()
{
    const bool chinese = deviceInterfaceIsChinese();
    QWidget* page = ui->stackedWidgetMain->currentWidget();
    int height = 0;
    if (page == ui->pageDoingUpgrade) {
        ui->labDescription->setFixedHeight(chinese ? 24 : 48);
        height = m_forced ? (chinese ? 196 : 220) : (chinese ? 260 : 284);
    } else if (page == ui->pageUpgradeSuccess) {
        height = chinese ? 226 : 250;
    } else {
        ui->labDescriptionFailed->setFixedHeight(chinese ? 100 : 120);
        height = chinese ? 260 : 280;
    }
    setFixedHeight(height);
}

void UpgradeProcessView::setForcedUpgradeMode()
{
    m_forced = true;
    for (QWidget* widget : {static_cast<QWidget*>(ui->btnClose), static_cast<QWidget*>(ui->btnCancel), ui->widgetBottom,
                            static_cast<QWidget*>(ui->btnCloseSuccess), static_cast<QWidget*>(ui->btnCloseFailed),
                            static_cast<QWidget*>(ui->btnHelpCenter)})
        widget->hide();
    const int current = ui->stackedWidgetMain->currentIndex();
    ui->stackedWidgetMain->setCurrentIndex(current == 0 ? 1 : 0);
    ui->stackedWidgetMain->setCurrentIndex(current);
}

void UpgradeProcessView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !m_forced) {
        on_btnCancel_clicked();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void UpgradeProcessView::on_btnClose_clicked()
{
    on_btnCancel_clicked();
}

void UpgradeProcessView::on_btnCancel_clicked()
{
    Jxen::DeviceManager::instance().stopUpgradeFirmware();
    close();
}

void UpgradeProcessView::on_btnCloseSuccess_clicked()
{
    close();
}

void UpgradeProcessView::on_btnGotIt_clicked()
{
    close();
}

void UpgradeProcessView::on_btnCloseFailed_clicked()
{
    close();
    emit JxDeviceNotifier::instance()->requestModuleUpgradeCheck();
}

void UpgradeProcessView::on_btnHelpCenter_clicked()
{
    disconnectAndOpenHelpCenter();
}

void UpgradeProcessView::on_btnRetry_clicked()
{
    if (!Common::Instance()->getCurrentDevice().isConnected) {
        emit sig_showDeviceConnectionView();
        return;
    }
    ui->stackedWidgetMain->setCurrentWidget(ui->pageDoingUpgrade);
    ui->btnClose->show();
    ui->btnCancel->show();
    ui->progressBar->setValue(0);
    startUpgrade();
}
