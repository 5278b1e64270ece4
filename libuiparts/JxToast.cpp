#include "JxToast.h"

#include "DpiUtil.h"
#include "JxHelper.h"
#include "JxToastCard.h"
#include "SysUtil.h"

#include <QDesktopServices>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVariant>
#include <QVBoxLayout>

namespace Jxen {

namespace {

// The mark of a widget toasts keep clear of, and the room they leave below it.
const char kKeepClearOfToasts[] = "_keep_clear_of_toasts_";
const char kKeepClearHeight[] = "_keep_clear_of_toasts_height_";
constexpr int kClearance = 8;

}  // namespace

// --- JxToastEx -------------------------------------------------------------------

QString JxToastEx::iconPathFor(int type)
{
    switch (type) {
    case Success: return QStringLiteral(":/images/success.png");
    case Warning:
    case Error: return QStringLiteral(":/images/error.png");
    default: return QStringLiteral(":/images/info.png");
    }
}

QColor JxToastEx::borderColorFor(int type)
{
    switch (type) {
    case Success: return QColor(JxToastCard::borderColorName(JxToastCard::Tone::Success));
    case Warning:
    case Error: return QColor(JxToastCard::borderColorName(JxToastCard::Tone::Failure));
    default: return QColor(JxToastCard::borderColorName(JxToastCard::Tone::Info));
    }
}

JxToastEx::JxToastEx(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    // Laid out in the direction the program's language reads (the
    // application itself stays left to right): the icon, then the sentence,
    // then its link or action, from the right in Arabic.
    setLayoutDirection(QLocale().textDirection());

    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(26, 26);
    m_iconLabel->setPixmap(QIcon(QStringLiteral(":/images/info.png")).pixmap(26, 26));

    m_textLabel = new QLabel(this);
    m_textLabel->setStyleSheet(QStringLiteral("QLabel{font-size:16px;}"));

    m_linkPart = new QWidget(this);
    m_linkButton = new QPushButton(m_linkPart);
    m_linkButton->setStyleSheet(
        QStringLiteral("QPushButton {font-size: 14px;color: #2CD2DB;background-color: transparent;border: none;}"
                       "QPushButton::hover {color:#992CD2DB; text-decoration:underline;}"));
    m_linkButton->setCursor(Qt::PointingHandCursor);
    connect(m_linkButton, &QPushButton::clicked, this, &JxToastEx::handleLinkClick);

    auto* row = new QHBoxLayout;
    row->addWidget(m_iconLabel);
    row->addSpacing(10);
    row->addWidget(m_textLabel);
    row->addWidget(m_linkPart);
    row->setContentsMargins(20, 0, 20, 0);

    auto* linkRow = new QHBoxLayout(m_linkPart);
    linkRow->addSpacing(20);
    linkRow->addWidget(m_linkButton);
    linkRow->setContentsMargins(0, 0, 0, 0);
    linkRow->setSpacing(0);
    m_linkPart->hide();

    auto* column = new QVBoxLayout(this);
    column->addSpacing(21);
    column->addLayout(row);
    column->addSpacing(21);
    column->setContentsMargins(0, 0, 0, 0);

    connect(&m_closeTimer, &QTimer::timeout, this, &QWidget::close);
}

void JxToastEx::setContent(const QString& text, ToastType type, bool wordWrap)
{
    if (text != m_textLabel->text()) {
        m_textLabel->setWordWrap(wordWrap);
        m_textLabel->setText(text);
        m_textLabel->adjustSize();
    }
    if (type != m_type) {
        m_type = type;
        m_iconLabel->setPixmap(QIcon(iconPathFor(type)).pixmap(26, 26));
        update();
    }
}

void JxToastEx::setLink(const QString& text, const QString& url)
{
    if (text.isEmpty() || url.isEmpty()) {
        m_linkPart->hide();
        return;
    }
    m_linkButton->setText(text);
    m_linkButton->setProperty("linkUrl", url);
    m_linkButton->setProperty("isAction", false);
    m_linkPart->show();
}

void JxToastEx::setAction(const QString& text)
{
    m_linkButton->setText(text);
    m_linkButton->setProperty("linkUrl", QVariant());
    m_linkButton->setProperty("isAction", !text.isEmpty());
    m_linkPart->setVisible(!text.isEmpty());
}

int JxToastEx::lifeFor(const QString& text, int askedMs)
{
    int characters = 0;
    for (const QChar c : text) {
        if (c.isSpace() || c.isLowSurrogate())
            continue;
        // The wide scripts say a word in a character or two.
        characters += c.unicode() >= 0x2E80 && !c.isHighSurrogate() ? 2 : 1;
    }
    const int reading = qMin(kLongestLifeMs, kNoticeMs + kMsPerCharacter * characters);
    return qMax(askedMs, reading);
}

void JxToastEx::showWithTimeout(int ms)
{
    if (!m_linkButton->isVisible())
        resize(width() - m_linkButton->width() - 30, height());
    show();
    const QString link = m_linkPart->isHidden() ? QString() : m_linkButton->text();
    m_closeTimer.start(lifeFor(m_textLabel->text() + QLatin1Char(' ') + link, ms));
}

void JxToastEx::keepClearOfToasts(QWidget* widget, int topHeight)
{
    if (!widget)
        return;
    widget->setProperty(kKeepClearOfToasts, true);
    widget->setProperty(kKeepClearHeight, topHeight);
}

void JxToastEx::placeOver(QWidget* window)
{
    if (!window)
        return;
    QRect place(QPoint(window->width() / 2 - width() / 2, kTopLine), size());
    QList<QWidget*> clear;
    for (QWidget* widget : window->window()->findChildren<QWidget*>()) {
        if (widget->property(kKeepClearOfToasts).toBool() && widget->isVisible())
            clear << widget;
    }
    // Below each one it would cover, as often as one lower down is met.
    for (int pass = 0; pass <= clear.size(); ++pass) {
        bool moved = false;
        for (QWidget* widget : qAsConst(clear)) {
            const QVariant band = widget->property(kKeepClearHeight);
            const int height =
                band.isValid() && band.toInt() >= 0 ? qMin(band.toInt(), widget->height()) : widget->height();
            const QRect taken(window->mapFromGlobal(widget->mapToGlobal(QPoint(0, 0))), QSize(widget->width(), height));
            if (taken.isEmpty())
                continue;
            if (taken.intersects(place)) {
                place.moveTop(taken.bottom() + 1 + kClearance);
                moved = true;
            }
        }
        if (!moved)
            break;
    }
    move(window->mapToGlobal(place.topLeft()));
}

void JxToastEx::handleLinkClick()
{
    if (m_linkButton->property("isAction").toBool()) {
        emit actionTriggered();
        close();
        return;
    }
    const QString link = m_linkButton->property("linkUrl").toString();
    if (link.isEmpty())
        return;
    // Only web addresses: a link text must never open local files or run
    // other URL handlers.
    const QUrl url(link);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return;
    QDesktopServices::openUrl(url);
}

void JxToastEx::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    JxToastCard::paint(painter, size(), borderColorFor(m_type));
}

// --- JxToast -------------------------------------------------------------------------

JxToast::JxToast(const QString& text, QWidget* parent, int fontSize, bool showClose, bool showCheck,
                 const QString& extraText)
    : QWidget(parent),
      m_extraText(extraText),
      m_contentText(text),
      m_fontSize(fontSize),
      m_showClose(showClose),
      m_showCheck(showCheck)
{
    buildUi();
}

JxToast::JxToast(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::FramelessWindowHint);
}

void JxToast::buildUi()
{
    m_row = new QHBoxLayout(this);

    m_pictureLabel = new QLabel(this);
    m_pictureLabel->setFixedSize(99, 75);
    m_pictureLabel->setAlignment(Qt::AlignCenter);
    m_pictureLabel->hide();
    m_pictureLabel->setStyleSheet(QStringLiteral("background: #FFFFFF; border: none; border-radius: 22px;"));
    m_row->addWidget(m_pictureLabel);

    QFont font = this->font();
    font.setPixelSize(m_fontSize);

    m_contentLabel = new QLabel(this);
    m_contentLabel->setFont(font);
    m_contentLabel->setText(m_contentText);
    m_contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_contentLabel->adjustSize();
    m_row->addWidget(m_contentLabel);
    m_row->addStretch();

    m_checkButton = new QPushButton(this);
    m_checkButton->setFont(font);
    m_checkButton->setText(tr("check"));
    m_checkButton->setVisible(m_showCheck);
    m_checkButton->setStyleSheet(QStringLiteral("QPushButton{background:none;border:none;}"));
    m_checkButton->adjustSize();
    m_row->addWidget(m_checkButton);

    if (m_showClose) {
        m_closeButton = new QPushButton(this);
        m_closeButton->setIcon(QIcon());
        m_closeButton->setFixedSize(32, 32);
        m_closeButton->setStyleSheet(QStringLiteral(
            "QPushButton{background:none;border:none;border-image: url(:/images/Toast/close.png);}"
            "QPushButton:hover{background:none;border:none;border-image: url(:/images/Toast/close-hover.png);}"
            "QPushButton:pressed{background:none;border:none;border-image: url(:/images/Toast/close-click.png);}"));
    }
}

void JxToast::setBackgroundColor(const QColor& color)
{
    m_background = color;
    update();
}

void JxToast::setContentTextColor(int red, int green, int blue)
{
    if (m_contentLabel)
        m_contentLabel->setStyleSheet(QStringLiteral("color:rgb(%1, %2, %3)").arg(red).arg(green).arg(blue));
}

void JxToast::setPixmap(const QPixmap& picture)
{
    m_picture = picture;
    if (!m_pictureLabel)
        return;
    if (picture.isNull()) {
        m_row->setContentsMargins(72, 0, 72, 0);
        return;
    }
    m_row->setContentsMargins(12, 12, 30, 12);
    m_row->setSpacing(24);
    m_pictureLabel->setVisible(true);
    m_pictureLabel->setPixmap(picture.scaled(m_pictureLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void JxToast::setContentFontSize(int size)
{
    if (!m_contentLabel)
        return;
    QFont font(SysUtil::getRegularSystemFont(), static_cast<int>(DpiUtil::Scaled(size)), -1, false);
    m_contentLabel->setFont(font);
}

void JxToast::setContentText(const QString& text)
{
    if (m_contentLabel)
        m_contentLabel->setText(text);
}

QTimer* JxToast::closeTimer()
{
    if (!m_closeTimer) {
        m_closeTimer = new QTimer(this);
        m_closeTimer->setSingleShot(true);
        connect(m_closeTimer, &QTimer::timeout, this, &QWidget::close);
    }
    return m_closeTimer;
}

void JxToast::setOkText(const QString& text)
{
    if (!m_checkButton)
        return;
    m_checkButton->setVisible(true);
    m_checkButton->setText(text);
    const qreal w = QFontMetricsF(m_checkButton->font()).boundingRect(text).width();
    m_checkButton->setFixedWidth(static_cast<int>(JxHelper::pointsToPixels(w)));
}

void JxToast::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_closeButton)
        m_closeButton->setGeometry(width() - m_closeButton->width() - 10, 10, m_closeButton->width(),
                                   m_closeButton->height());
    update();
}

void JxToast::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(m_background);
    painter.drawRoundedRect(QRect(0, 0, width(), height()), 36, 36, Qt::AbsoluteSize);
}

// --- statics -------------------------------------------------------------------------

JxToastEx* JxToast::showToastEx(const QString& text, JxToastEx::ToastType type, QWidget* parent, bool wordWrap, int ms)
{
    if (!parent)
        return nullptr;
    auto* toast = new JxToastEx(parent);
    toast->setContent(text, type, wordWrap);
    toast->showWithTimeout(ms);
    toast->placeOver(parent);
    return toast;
}

JxToastEx* JxToast::showToastEx2(const QString& text, JxToastEx::ToastType type, const QPoint& point, QWidget* parent,
                                 bool wordWrap, int ms)
{
    auto* toast = new JxToastEx(parent);
    toast->setContent(text, type, wordWrap);
    toast->showWithTimeout(ms);
    toast->move(point.x() - toast->width() / 2, point.y() + 20);
    return toast;
}

JxToastEx* JxToast::showToastInCurWidget(const QString& text, JxToastEx::ToastType type, QWidget* widget, bool wordWrap,
                                         int ms)
{
    auto* toast = new JxToastEx(widget);
    toast->setContent(text, type, wordWrap);
    toast->showWithTimeout(ms);
    const QRect g = widget->geometry();
    toast->move(g.x() + g.width() / 2 - toast->width() / 2, g.y() + 102);
    return toast;
}

JxToast* JxToast::showToast(const QString& text, QWidget* parent, int fontSize, int ms, const QPixmap& picture,
                            bool showClose, bool showCheck, const QPoint& point, const QString&)
{
    auto* toast = new JxToast(text, parent, fontSize, showClose, showCheck, QString());
    toast->setBackgroundColor(QColor(36, 36, 33, 204));
    toast->update();
    toast->setContentTextColor(255, 255, 255);
    toast->setPixmap(picture);
    toast->adjustSize();
    toast->setFixedHeight(100);
    toast->show();

    const bool hasPoint = !point.isNull();
    const int w = toast->width();
    const int h = toast->height();
    if (parent) {
        if (hasPoint)
            toast->move(point.x() - w / 2, point.y());
        else
            toast->move(parent->width() / 2 - w / 2, parent->height() / 2 - h / 2);
    } else if (hasPoint) {
        toast->move(point.x() - w / 2, point.y());
    } else {
        const QRect area = JxHelper::getAvailableScreenRect();
        toast->move(area.width() / 2 - w / 2, area.height() / 2 - h / 2);
    }
    toast->closeTimer()->start(JxToastEx::lifeFor(text, ms));
    return toast;
}

}  // namespace Jxen
