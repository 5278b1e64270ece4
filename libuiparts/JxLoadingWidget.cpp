#include "JxLoadingWidget.h"

#include "ui_JxLoadingWidget.h"

#include <QMovie>

namespace Jxen {

JxLoadingWidget::JxLoadingWidget(QWidget* parent) : QWidget(parent), ui(new Ui_JxLoadingWidget)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_MouseTracking);

    m_movie = new QMovie(QStringLiteral(":/images/common/loading.gif"), QByteArray(), this);
    m_movie->setScaledSize(ui->labLoading->size());
    m_movie->start();
    ui->labLoading->setMovie(m_movie);
}

JxLoadingWidget::~JxLoadingWidget()
{
    m_movie->stop();
    delete ui;
}

void JxLoadingWidget::setPromptText(const QString& text)
{
    ui->labPrompt->setText(text);
}

}  // namespace Jxen
