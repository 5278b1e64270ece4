#include "firmwareupgradeview.h"

#include "ui_firmwareupgradeview.h"

#include "DevicePanel.h"
#include "DeviceResources.h"
#include "JxConfigManager.h"
#include "JxDeviceNotifier.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace {

const char* kHiddenScrollBarStyle =
    "QScrollBar:vertical{width:0px;background:#E8FFFD;margin:0;}"
    "QScrollBar::handle:vertical{background:#DEDCDC;border-radius:4px;min-height:80px;}"
    "QScrollBar::handle:vertical:hover{background:#AAAAAA;}"
    "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}";

}  // namespace

FirmwareUpgradeView::FirmwareUpgradeView(QWidget* parent) : QWidget(parent), ui(new Ui::FirmwareUpgradeView)
{
    initDeviceResources();
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFocusPolicy(Qt::StrongFocus);
    ui->labDescription->verticalScrollBar()->setStyleSheet(QString::fromLatin1(kHiddenScrollBarStyle));
    ui->labDescription->setText(tr("cut_FoundFirmwareOptional"));
    setFixedHeight(deviceInterfaceIsChinese() ? 470 : 510);
    followMainWindowResize(this);
}

FirmwareUpgradeView::~FirmwareUpgradeView()
{
    delete ui;
}

void FirmwareUpgradeView::setCurrentVersion(const QString& version)
{
    ui->labCurrentVersion->setText(QStringLiteral("V ") + version);
}

void FirmwareUpgradeView::setLatestVersion(const QString& version)
{
    m_latestVersion = version;
    ui->labLatestVersion->setText(QStringLiteral("V ") + version);
}

void FirmwareUpgradeView::applyShortHeight()
{
    ui->spacerButtons->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    ui->spacerBottom->changeSize(20, 10, QSizePolicy::Fixed, QSizePolicy::Fixed);
    ui->layoutMain->invalidate();
    setFixedHeight(deviceInterfaceIsChinese() ? 420 : 460);
}

void FirmwareUpgradeView::setForcedUpgradeMode()
{
    ui->btnClose->hide();
    ui->btnCancel->hide();
    ui->labDescription->setText(tr("cut_FoundFirmwareForce"));
    applyShortHeight();
}

void FirmwareUpgradeView::setNotSecondsModel()
{
    ui->btnCancel->hide();
    applyShortHeight();
}

void FirmwareUpgradeView::centerWidget()
{
    centerDevicePanel(this);
}

void FirmwareUpgradeView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        on_btnClose_clicked();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FirmwareUpgradeView::showEvent(QShowEvent* event)
{
    ui->btnOK->setMinimumWidth(ui->btnCancel->width());
    QWidget::showEvent(event);
}

void FirmwareUpgradeView::on_btnOK_clicked()
{
    emit sig_upgradeNow();
    close();
}

void FirmwareUpgradeView::on_btnCancel_clicked()
{
    Jxen::JxConfigManager::instance()->setNotUpdateFirmwareVersion(m_latestVersion);
    close();
}

void FirmwareUpgradeView::on_btnClose_clicked()
{
    close();
    emit JxDeviceNotifier::instance()->requestModuleUpgradeCheck();
}
