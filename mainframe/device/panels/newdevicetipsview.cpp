#include "newdevicetipsview.h"

#include "ui_newdevicetipsview.h"

#include "DevicePanel.h"
#include "DeviceResources.h"

#include <QKeyEvent>

NewDeviceTipsView::NewDeviceTipsView(QWidget* parent) : QWidget(parent), ui(new Ui::NewDeviceTipsView)
{
    initDeviceResources();
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    centerWidget();
    ui->btnOK->adjustSize();
    ui->btnCancel->adjustSize();
    if (ui->btnOK->width() < ui->btnCancel->width())
        ui->btnOK->setFixedWidth(ui->btnCancel->width());
    else
        ui->btnCancel->setFixedWidth(ui->btnOK->width());
    followMainWindowResize(this);
}

NewDeviceTipsView::~NewDeviceTipsView()
{
    delete ui;
}

void NewDeviceTipsView::setDeviceInfo(const QString& currentName, const QString& newName)
{
    ui->labCurrentDevice->setText(QStringLiteral(" ") + currentName);
    ui->labNewDevice->setText(QStringLiteral(" ") + newName);
}

void NewDeviceTipsView::centerWidget()
{
    centerDevicePanel(this);
}

void NewDeviceTipsView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        emit sig_close();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void NewDeviceTipsView::on_btnClose_clicked()
{
    emit sig_close();
}

void NewDeviceTipsView::on_btnCancel_clicked()
{
    emit sig_close();
}

void NewDeviceTipsView::on_btnOK_clicked()
{
    if (ui->labNewDevice->text().contains(QStringLiteral("USB"), Qt::CaseInsensitive))
        emit changeToUSB();
    else
        emit changeToHID();
    emit sig_close();
}
