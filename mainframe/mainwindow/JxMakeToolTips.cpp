#include "JxMakeToolTips.h"

#include "JxWindowHost.h"
#include "ui_JxMakeToolTips.h"


JxMakeToolTips::JxMakeToolTips(QWidget* parent) : QWidget(parent), ui(new Ui::JxMakeToolTips)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_MouseTracking);
}

JxMakeToolTips::~JxMakeToolTips()
{
    delete ui;
}

int& JxMakeToolTips::leaveCloseMs()
{
    static int ms = 1000;
    return ms;
}

void JxMakeToolTips::closeUnlessMouseOn()
{
    if (m_bMouseOn || m_closed)
        return;
    m_closed = true;
    close();
}

void JxMakeToolTips::closeDelay(int ms)
{
    m_bClosing = true;
    Jxen::runAfter(m_delayScheduler, ms, this, [this] { closeUnlessMouseOn(); });
}

void JxMakeToolTips::enterEvent(QEvent* event)
{
    m_bMouseOn = true;
    m_bClosing = false;
    QWidget::enterEvent(event);
}

void JxMakeToolTips::leaveEvent(QEvent* event)
{
    m_bMouseOn = false;
    m_bClosing = true;
    Jxen::runAfter(m_delayScheduler, leaveCloseMs(), this, [this] { closeUnlessMouseOn(); });
    QWidget::leaveEvent(event);
}

void JxMakeToolTips::on_btnOpenHelp_clicked()
{
    JxWindowHost::call(JxWindowHost::instance()->openHelpCenterHook);
}
