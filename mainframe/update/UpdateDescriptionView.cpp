#include "UpdateDescriptionView.h"

#include "ui_UpdateDescriptionView.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSpacerItem>

UpdateDescriptionView::UpdateDescriptionView(QWidget* parent) : QWidget(parent), ui(new Ui::UpdateDescriptionView)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    centerWidget();
    if (parent)
        parent->installEventFilter(this);
    ui->textBrowserContent->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical{width:0px;background:#E8FFFD;}"
                       "QScrollBar::handle:vertical{background:#DEDCDC;border-radius:4px;min-height:80px;}"
                       "QScrollBar::handle:vertical:hover{background:#AAAAAA;}"
                       "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
                       "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:#E8FFFD;}"));
}

UpdateDescriptionView::~UpdateDescriptionView()
{
    delete ui;
}

void UpdateDescriptionView::setUpdateDscription(const QString& current, const QString& latest,
                                                const QString& description, bool forced)
{
    m_currentVersion = current;
    m_latestVersion = latest;
    ui->labCurrentVersion->setText(QStringLiteral("V ") + current);
    ui->labLatestVersion->setText(QStringLiteral("V ") + latest);
    ui->textBrowserContent->setText(description);
    if (forced) {
        ui->btnClose->hide();
        ui->btnUpdateLater->hide();
        ui->verticalSpacerCancel->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        ui->verticalSpacerBottom->changeSize(0, 5, QSizePolicy::Fixed, QSizePolicy::Fixed);
        ui->widgetCenter->setMinimumHeight(224);
        ui->widgetCenter->setMaximumHeight(224);
        ui->widgetMain->setMinimumHeight(480);
        ui->widgetMain->setMaximumHeight(480);
        setMinimumHeight(480);
        resize(width(), 480);
        layout()->invalidate();
    }
}

void UpdateDescriptionView::centerWidget()
{
    if (QWidget* parent = parentWidget()) {
        move((parent->width() - width()) / 2, (parent->height() - height()) / 2);
        return;
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
}

bool UpdateDescriptionView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        centerWidget();
    return QWidget::eventFilter(watched, event);
}

void UpdateDescriptionView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && ui->btnClose->isVisible()) {
        emit sig_closeWindow();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void UpdateDescriptionView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ui->btnUpdateNow->setMinimumWidth(ui->btnUpdateLater->width());
}

void UpdateDescriptionView::on_btnClose_clicked()
{
    emit sig_closeWindow();
}

void UpdateDescriptionView::on_btnUpdateNow_clicked()
{
    emit sig_updateNow();
}

void UpdateDescriptionView::on_btnUpdateLater_clicked()
{
    emit sig_updateLater(m_latestVersion);
}
