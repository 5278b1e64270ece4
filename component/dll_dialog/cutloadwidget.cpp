#include "cutloadwidget.h"

#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

#include "ComponentHost.h"

CutLoadWidget::CutLoadWidget(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("UPLOAD_MASK_FRAME"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    m_card = new QFrame(this);
    m_card->setStyleSheet(
        QStringLiteral("QFrame{background-color: #FFFFFF;border:none;border-radius:16px; padding:0px 12px}"));
    m_card->setMinimumSize(160, 160);
    m_card->setMaximumWidth(240);
    auto* cardLayout = new QVBoxLayout(m_card);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    cardLayout->setSpacing(0);

    m_pictureLabel = new QLabel(m_card);
    m_pictureLabel->setStyleSheet(QStringLiteral("QLabel{background-color: none;border:none;border-radius:16px;}"));
    m_pictureLabel->setAlignment(Qt::AlignCenter);
    startMovie(QStringLiteral(":/images/common/loading.gif"));

    m_tipLabel = new QLabel(m_card);
    QFont font = m_tipLabel->font();
    font.setPixelSize(16);
    m_tipLabel->setFont(font);
    m_tipLabel->setStyleSheet(QStringLiteral("QLabel{background-color: none;border:none;color:#30CCD8;}"));
    m_tipLabel->setWordWrap(true);
    m_tipLabel->setAlignment(Qt::AlignCenter);
    m_tipLabel->hide();

    cardLayout->addStretch();
    cardLayout->addWidget(m_pictureLabel, 0, Qt::AlignCenter);
    cardLayout->addWidget(m_tipLabel, 0, Qt::AlignCenter);
    cardLayout->addStretch();
    outer->addWidget(m_card, 0, Qt::AlignCenter);

    connect(ComponentHost::instance(), &ComponentHost::mainWindowResized, this,
            [this](QSize size) { setFixedSize(size); });
}

void CutLoadWidget::setContentTip(const QString& text)
{
    m_tipLabel->setText(text);
    m_tipLabel->show();
    m_card->adjustSize();
}

void CutLoadWidget::setMovie(const QString& file)
{
    startMovie(file);
}

void CutLoadWidget::startMovie(const QString& file)
{
    QMovie* old = m_movie;
    m_movie = new QMovie(file, QByteArray(), this);
    m_movie->setScaledSize(QSize(48, 48));
    m_pictureLabel->setMovie(m_movie);
    m_movie->start();
    delete old;
}
