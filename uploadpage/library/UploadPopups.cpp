#include "UploadPopups.h"

#include "UploadPageHost.h"
#include "DorvikLog.h"
#include "JxToastCard.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>

// ---- ToastWidget ----

ToastWidget::ToastWidget(const QString& text, int pixelSize, bool showCheck, TOST_TYPE kind, QWidget* parent)
    : QWidget(parent)
{
    UploadPageHost::initResources();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    const bool success = kind == TOST_SUCCESS;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_frame = new QFrame(this);
    m_frame->setFixedHeight(62);
    m_frame->setStyleSheet(Jxen::JxToastCard::frameStyleSheet(success ? Jxen::JxToastCard::Tone::Success
                                                                      : Jxen::JxToastCard::Tone::Failure));
    auto* row = new QHBoxLayout(m_frame);
    row->setContentsMargins(20, 0, 20, 0);
    row->setSpacing(10);
    const QString plain = QStringLiteral("QLabel{background: transparent;border: none;}");
    m_icon = new QLabel(m_frame);
    m_icon->setFixedSize(20, 20);
    m_icon->setStyleSheet(plain);
    m_icon->setAlignment(Qt::AlignCenter);
    m_icon->setPixmap(QPixmap(success ? QStringLiteral(":/images/upload_page/success.png")
                                      : QStringLiteral(":/images/upload_page/failed.png")));
    row->addWidget(m_icon);
    QFont font = this->font();
    font.setPixelSize(pixelSize);
    m_text = new QLabel(text, m_frame);
    m_text->setStyleSheet(plain);
    m_text->setFont(font);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_text->adjustSize();
    row->addWidget(m_text);
    row->addStretch();
    m_check = new QPushButton(tr("cut_Check"), m_frame);
    m_check->setFont(font);
    m_check->setStyleSheet(QStringLiteral("QPushButton{background:none;border:none;color:#2CD2DB;}"));
    m_check->setCursor(Qt::PointingHandCursor);
    m_check->adjustSize();
    m_check->setVisible(showCheck);
    row->addWidget(m_check);
    connect(m_check, &QPushButton::clicked, this, &ToastWidget::okBtnClicked);
    outer->addWidget(m_frame);
    outer->activate();
    m_frame->adjustSize();
    if (m_frame->width() <= 239)
        m_frame->setFixedWidth(240);
    else
        m_frame->setFixedWidth(m_frame->width());
    setFixedSize(m_frame->size());
}

void ToastWidget::showEvent(QShowEvent* event)
{
    qCDebug(lcDorvik) << "====ToastWidget::showEvent====";
    QWidget::showEvent(event);
}

// ---- UploadWarningWidget ----

UploadWarningWidget::UploadWarningWidget(QWidget* parent) : JxFramedWarningBox(parent, false)
{
    connect(UploadPageHost::instance(), &UploadPageHost::mainWindowResized, this,
            [this](QSize size) { setFixedSize(size); });
    setMessageSize(480, 152);
    m_first->setText(tr("cut_I_know"));
    m_first->setCursor(Qt::PointingHandCursor);
    connect(m_first, &QPushButton::clicked, this, &QWidget::close);
}

// ---- ImageBackgroundWidget ----

ImageBackgroundWidget::ImageBackgroundWidget(QWidget* parent) : QWidget(parent) {}

void ImageBackgroundWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor clear(214, 243, 248, 0);
    QLinearGradient gradient(0, 0, 0, 396);
    gradient.setColorAt(0, QColor(QStringLiteral("#D0F9E6")));
    gradient.setColorAt(1, clear);
    painter.fillRect(QRect(0, 0, width(), 396), gradient);
    if (height() > 396)
        painter.fillRect(QRect(0, 396, width(), height() - 396), clear);
}
