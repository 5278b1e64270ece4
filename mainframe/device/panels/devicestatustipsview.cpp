#include "devicestatustipsview.h"

#include "ui_devicestatustipsview.h"

#include "Common.h"
#include "DevicePanel.h"
#include "DeviceResources.h"

#include <QKeyEvent>

namespace {

// The text before the first "-" (the whole text without one).
QString shortName(const QString& name)
{
    return name.split(QLatin1Char('-'), Qt::KeepEmptyParts, Qt::CaseSensitive).first();
}

}  // namespace

DeviceStatusTipsView::DeviceStatusTipsView(QWidget* parent) : QWidget(parent), ui(new Ui::DeviceStatusTipsView)
{
    initDeviceResources();
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->stackedWidget->setCurrentWidget(ui->pageDisconnectDevice);
    centerWidget();
    followMainWindowResize(this);
}

DeviceStatusTipsView::~DeviceStatusTipsView()
{
    delete ui;
}

void DeviceStatusTipsView::changeToDisconnectDeviceModel()
{
    ui->stackedWidget->setCurrentWidget(ui->pageDisconnectDevice);
}

void DeviceStatusTipsView::changeToDisconnectDeviceInPrintModel()
{
    ui->stackedWidget->setCurrentWidget(ui->pageDisconnectDevicePrint);
}

void DeviceStatusTipsView::changeToChangeDeviceModel()
{
    ui->stackedWidget->setCurrentWidget(ui->pageChangeDevice);
}

void DeviceStatusTipsView::changeToDeviceIncompatible(const QString& connectedName, const QString& lastName)
{
    ui->stackedWidget->setCurrentWidget(ui->pageIncompatibleDevice);
    setFixedHeight(220);
    const QString message = Common::Instance()->currentMachineIsK7() ? tr("cut_newmachine_incompatible2")
                                                                     : tr("cut_newmachine_incompatible");
    ui->labDeviceIncompatible->setText(message.arg(shortName(connectedName)).arg(shortName(lastName)));
    ui->btnOKIncompatible->setText(Common::Instance()->isGuide() ? tr("cut_exittutorial") : tr("cut_not_reconnect"));
}

void DeviceStatusTipsView::centerWidget()
{
    centerDevicePanel(this);
}

void DeviceStatusTipsView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    QWidget* page = ui->stackedWidget->currentWidget();
    if (page == ui->pageDisconnectDevice || page == ui->pageDisconnectDevicePrint)
        close();
    else if (page == ui->pageChangeDevice)
        emit sig_closeForChangeDeviceWidget();
    event->accept();
}

void DeviceStatusTipsView::on_btnClose_clicked()
{
    close();
}

void DeviceStatusTipsView::on_btnClosePrint_clicked()
{
    close();
}

void DeviceStatusTipsView::on_btnCancel_clicked()
{
    close();
}

void DeviceStatusTipsView::on_btnCloseChange_clicked()
{
    emit sig_closeForChangeDeviceWidget();
}

void DeviceStatusTipsView::on_btnConfirm_clicked()
{
    emit sig_confirmDisconnectDevice();
}

void DeviceStatusTipsView::on_btnContinue_clicked()
{
    emit sig_continueMake();
}

void DeviceStatusTipsView::on_btnConfirmChange_clicked()
{
    emit sig_confirmChangeDevice();
}

void DeviceStatusTipsView::on_btnContinueChange_clicked()
{
    emit sig_continueMake();
}

void DeviceStatusTipsView::on_btnReconnect_clicked()
{
    emit sig_reconnectDevice();
}

void DeviceStatusTipsView::on_btnReconnectIncompatible_clicked()
{
    emit sig_reconnectDevice();
}

void DeviceStatusTipsView::on_btnOKIncompatible_clicked()
{
    emit sig_deviceIncompatibleOK();
}
