#include "JxWarningWidget.h"

#include "Common.h"
#include "JxPixelFont.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using Jxen::pixelFont;

namespace {

struct ResizeSource {
    QPointer<QObject> sender;
    QByteArray signal;
};

ResizeSource& resizeSource()
{
    static ResizeSource source;
    return source;
}

std::function<void()>& guideReset()
{
    static std::function<void()> reset;
    return reset;
}

}  // namespace

// ---- framed boxes -----------------------------------------------------------------------

JxFramedWarningBox::JxFramedWarningBox(QWidget* parent, bool k7Look) : QFrame(parent)
{
    setObjectName(QStringLiteral("UPLOAD_MASK_FRAME"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("UPLOAD_DETAIL_FRAME_SMALL"));
    m_frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    outer->addWidget(m_frame, 0, Qt::AlignCenter);

    auto* inner = new QVBoxLayout(m_frame);
    inner->setContentsMargins(20, 20, 20, 20);
    inner->setSpacing(12);
    m_title = new QLabel(m_frame);
    m_title->setFont(pixelFont(16, 75));
    m_title->setWordWrap(true);
    m_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_title->setAlignment(k7Look ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter);
    m_content = new QLabel(m_frame);
    m_content->setFont(pixelFont(14, 50));
    m_content->setWordWrap(true);
    m_content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_content->setAlignment(k7Look ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignTop);
    inner->addWidget(m_title);
    inner->addWidget(m_content);
    if (k7Look)
        inner->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 8, 0, 0);
    buttons->setSpacing(12);
    buttons->addStretch();
    m_second = new QPushButton(m_frame);
    m_second->setObjectName(QStringLiteral("SECOND_BTN_SMALL"));
    m_first = new QPushButton(m_frame);
    m_first->setObjectName(QStringLiteral("FIRST_BTN_SMALL"));
    for (QPushButton* b : {m_second, m_first}) {
        b->setFixedHeight(32);
        b->setMinimumWidth(104);
        buttons->addWidget(b);
    }
    m_second->hide();
    inner->addLayout(buttons);

    m_close = new QPushButton(this);
    m_close->setFixedSize(20, 20);
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setIcon(QIcon(QStringLiteral(":/images/upload_page/close.png")));
    m_close->setIconSize(QSize(20, 20));
    m_close->setStyleSheet(QStringLiteral("background: none;border:none;"));
    connect(m_close, &QPushButton::clicked, this, [this] {
        emit sig_close();
        close();
    });

    const ResizeSource& source = resizeSource();
    if (source.sender)
        connect(source.sender.data(), source.signal.constData(), this, SLOT(followMainWindow(QSize)));
}

void JxFramedWarningBox::setResizeSource(QObject* sender, const char* signal)
{
    resizeSource() = ResizeSource{sender, QByteArray(signal)};
}

void JxFramedWarningBox::followMainWindow(QSize size)
{
    setFixedSize(size);
}

void JxFramedWarningBox::setTitle(const QString& text)
{
    m_title->setText(text);
    m_title->adjustSize();
    m_frame->adjustSize();
}

void JxFramedWarningBox::setWarnContent(const QString& text)
{
    m_content->setText(text);
    m_content->adjustSize();
    m_frame->adjustSize();
}

void JxFramedWarningBox::setOkPbText(const QString& text)
{
    m_first->setText(text);
}

void JxFramedWarningBox::setCancelPbText(const QString& text)
{
    m_second->setText(text);
    m_second->show();
}

void JxFramedWarningBox::setMessageSize(int width, int height)
{
    m_frame->setFixedWidth(width);
    m_frame->setMinimumHeight(height);
}

QString JxFramedWarningBox::title() const
{
    return m_title->text();
}
QString JxFramedWarningBox::warnContent() const
{
    return m_content->text();
}

void JxFramedWarningBox::placeCloseButton()
{
    const QRect g = m_frame->geometry();
    m_close->move(g.right() + 1 - m_close->width() - 10, g.top() + 10);
    m_close->raise();
}

void JxFramedWarningBox::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (layout())
        layout()->activate();
    placeCloseButton();
    setFocus(Qt::OtherFocusReason);
}

void JxFramedWarningBox::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (layout())
        layout()->activate();
    placeCloseButton();
}

void JxFramedWarningBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        emit sig_close();
    }
    QFrame::keyPressEvent(event);
}

JxWarningWidget::JxWarningWidget(QWidget* parent) : JxFramedWarningBox(parent, false)
{
    m_first->setText(tr("cut_ok"));
    m_second->setText(tr("cut_Cancel"));
    connect(m_first, &QPushButton::clicked, this, [this] {
        emit sig_ok();
        close();
    });
    connect(m_second, &QPushButton::clicked, this, [this] {
        emit sig_cancel();
        close();
    });
}

MakeWarningWidgetK7::MakeWarningWidgetK7(QWidget* parent, bool leaveGuide)
    : JxFramedWarningBox(parent, true), m_leaveGuide(leaveGuide)
{
    m_first->setText(tr("cut_I_know"));
    m_second->setText(tr("cut_I_know"));
    connect(m_first, &QPushButton::clicked, this, &MakeWarningWidgetK7::sig_I_know);
    connect(m_second, &QPushButton::clicked, this, &MakeWarningWidgetK7::sig_cancel);
}

void MakeWarningWidgetK7::setGuideReset(std::function<void()> reset)
{
    guideReset() = std::move(reset);
}

void MakeWarningWidgetK7::resetGuide()
{
    if (!m_leaveGuide && Common::Instance()->isGuide() && guideReset())
        guideReset()();
}

void MakeWarningWidgetK7::showEvent(QShowEvent* event)
{
    JxFramedWarningBox::showEvent(event);
    resetGuide();
}

void MakeWarningWidgetK7::closeEvent(QCloseEvent* event)
{
    JxFramedWarningBox::closeEvent(event);
    resetGuide();
}

// ---- the simple box ---------------------------------------------------------------------

MakeWarningWidget::MakeWarningWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    auto* menu = new QWidget(this);
    menu->setObjectName(QStringLiteral("TOOL_MENU"));
    outer->addWidget(menu);
    auto* inner = new QVBoxLayout(menu);
    inner->setContentsMargins(24, 0, 24, 20);

    m_content = new QLabel(menu);
    m_content->setAlignment(Qt::AlignCenter);
    m_content->setWordWrap(true);
    QFont font;
    font.setPixelSize(18);
    m_content->setFont(font);
    inner->addWidget(m_content, 1);

    m_ok = new QPushButton(tr("cut_I_know"), menu);
    m_ok->setObjectName(QStringLiteral("MAKE_OK_PB"));
    QFont buttonFont;
    buttonFont.setPixelSize(14);
    m_ok->setFont(buttonFont);
    m_ok->setMinimumWidth(300);
    inner->addWidget(m_ok, 0, Qt::AlignCenter);
    connect(m_ok, &QPushButton::clicked, this, &MakeWarningWidget::sig_Ok);

    auto* shadow = new QGraphicsDropShadowEffect(menu);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(20);
    QColor color(QStringLiteral("#FCFCFC"));
    color.setAlphaF(0.1);
    shadow->setColor(color);
    menu->setGraphicsEffect(shadow);
}

void MakeWarningWidget::setWarnContent(QString text)
{
    m_content->setText(text);
}
QString MakeWarningWidget::warnContent() const
{
    return m_content->text();
}
