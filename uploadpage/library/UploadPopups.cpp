#include "UploadPopups.h"

#include "UploadPageHost.h"
#include "DorvikLog.h"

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
    m_frame->setStyleSheet(QStringLiteral("QFrame{border: 1px solid %1; border-radius: 16px;background-color:#FFFFFF}")
                               .arg(success ? QStringLiteral("#2CD2DB") : QStringLiteral("#E55149")));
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

UploadWarningWidget::UploadWarningWidget(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("UPLOAD_MASK_FRAME"));
    setAttribute(Qt::WA_DeleteOnClose);
    connect(UploadPageHost::instance(), &UploadPageHost::mainWindowResized, this,
            [this](QSize size) { setFixedSize(size); });
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_card = new QFrame(this);
    m_card->setObjectName(QStringLiteral("UPLOAD_DETAIL_FRAME_SMALL"));
    m_card->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_card->setFixedWidth(480);
    m_card->setMinimumHeight(152);
    auto* box = new QVBoxLayout(m_card);
    box->setContentsMargins(20, 20, 20, 20);
    box->setSpacing(12);
    m_title = new QLabel(m_card);
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(16);
    titleFont.setWeight(QFont::Bold);
    m_title->setFont(titleFont);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_title->setWordWrap(true);
    m_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    box->addWidget(m_title);
    m_content = new QLabel(m_card);
    QFont contentFont = m_content->font();
    contentFont.setPixelSize(14);
    contentFont.setWeight(QFont::Normal);
    m_content->setFont(contentFont);
    m_content->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_content->setWordWrap(true);
    m_content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    box->addWidget(m_content);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 8, 0, 0);
    row->setSpacing(12);
    row->addStretch();
    m_ok = new QPushButton(tr("cut_I_know"), m_card);
    m_ok->setObjectName(QStringLiteral("FIRST_BTN_SMALL"));
    m_ok->setFixedHeight(32);
    m_ok->setMinimumWidth(104);
    m_ok->setCursor(Qt::PointingHandCursor);
    row->addWidget(m_ok);
    box->addLayout(row);
    outer->addWidget(m_card, 0, Qt::AlignCenter);
    m_close = new QPushButton(this);
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setFixedSize(20, 20);
    m_close->setIcon(QIcon(QStringLiteral(":/images/upload_page/close.png")));
    m_close->setIconSize(QSize(20, 20));
    m_close->setStyleSheet(QStringLiteral("background: none;border:none;"));
    connect(m_ok, &QPushButton::clicked, this, &QWidget::close);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
}

void UploadWarningWidget::setTitle(const QString& text)
{
    m_title->setText(text);
    m_title->adjustSize();
    m_card->adjustSize();
}

void UploadWarningWidget::setWarnContent(const QString& text)
{
    m_content->setText(text);
    m_content->adjustSize();
    m_card->adjustSize();
}

void UploadWarningWidget::setOkPbText(const QString& text)
{
    m_ok->setText(text);
}

void UploadWarningWidget::placeCloseButton()
{
    const QRect card = m_card->geometry();
    m_close->move(card.x() + card.width() - m_close->width() - 10, card.y() + 10);
    m_close->raise();
}

void UploadWarningWidget::showEvent(QShowEvent* event)
{
    qCDebug(lcDorvik) << "====UploadWarningWidget::showEvent====";
    placeCloseButton();
    setFocus(Qt::OtherFocusReason);
    QFrame::showEvent(event);
}

void UploadWarningWidget::resizeEvent(QResizeEvent* event)
{
    qCDebug(lcDorvik) << "====UploadWarningWidget::resizeEvent====";
    QFrame::resizeEvent(event);
    placeCloseButton();
}

void UploadWarningWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    QFrame::keyPressEvent(event);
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
