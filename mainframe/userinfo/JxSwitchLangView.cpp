#include "JxSwitchLangView.h"

#include "JxWindowHost.h"
#include "ui_JxSwitchLangView.h"

#include <QGuiApplication>
#include <QScreen>

JxSwitchLangView::JxSwitchLangView(QWidget* parent) : QWidget(parent), ui(new Ui::JxSwitchLangView)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    connect(JxWindowHost::instance(), &JxWindowHost::mainWindowResized, this, &JxSwitchLangView::centerWidget);
}

JxSwitchLangView::~JxSwitchLangView()
{
    delete ui;
}

void JxSwitchLangView::centerWidget()
{
    if (QWidget* parent = parentWidget()) {
        move((parent->width() - width()) / 2, (parent->height() - height()) / 2);
        return;
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.center() - rect().center());
    }
}

void JxSwitchLangView::on_btnCancel_clicked()
{
    close();
}

void JxSwitchLangView::on_btnClose_clicked()
{
    close();
}

void JxSwitchLangView::on_btnRestart_clicked()
{
    emit sig_restartApp();
}
