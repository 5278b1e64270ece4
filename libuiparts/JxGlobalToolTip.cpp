#include "JxGlobalToolTip.h"

#include "ui_JxGlobalToolTip.h"

JxGlobalToolTip::JxGlobalToolTip(QWidget* parent) : QWidget(parent), ui(new Ui_JxGlobalToolTip)
{
    ui->setupUi(this);
    setWindowFlags(Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
}

JxGlobalToolTip::~JxGlobalToolTip()
{
    delete ui;
}

void JxGlobalToolTip::setContentText(const QString& text)
{
    ui->labContent->setText(text);
    adjustSize();
}

QString JxGlobalToolTip::getContentText() const
{
    return ui->labContent->text();
}

void JxGlobalToolTip::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}
