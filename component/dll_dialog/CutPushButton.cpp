#include "CutPushButton.h"

#include "JxToolTip.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const char kYes[] = "Y";
const char kNo[] = "N";

bool propertyIs(const QObject* object, const char* name, const char* value)
{
    return object->property(name).toString() == QLatin1String(value);
}

QColor propertyColor(const QObject* object, const char* name)
{
    return QColor(object->property(name).toString());
}

QFont pixelFont(int pixelSize)
{
    QFont font;
    font.setPixelSize(pixelSize > 0 ? pixelSize : 1);
    return font;
}

}  // namespace

CutPushButton::CutPushButton(QWidget* parent)
    : QPushButton(parent),
      m_backColor(255, 255, 255, 0),
      m_hoverBackColor(255, 255, 255, 0),
      m_checkBackColor(255, 255, 255, 0),
      m_borderColor(255, 255, 255, 0),
      m_fontColor(36, 36, 33),
      m_lefttopColor(255, 203, 194),
      m_rightbottomColor(205, 203, 194)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFont(pixelFont(m_fontSize));
    setStyleSheet(QStringLiteral("border:none;"));
}

// --- setters -------------------------------------------------------------------

void CutPushButton::setBackColor(const QColor& color)
{
    m_backColor = color;
    update();
}

void CutPushButton::setHoverBackColor(const QColor& color)
{
    m_hoverBackColor = color;
    update();
}

void CutPushButton::setCheckBackColor(const QColor& color)
{
    m_checkBackColor = color;
    update();
}

void CutPushButton::setBorderColor(const QColor& color)
{
    m_borderColor = color;
    update();
}

void CutPushButton::setFontColor(const QColor& color)
{
    m_fontColor = color;
    update();
}

void CutPushButton::setLefttopColor(const QColor& color)
{
    m_lefttopColor = color;
    update();
}

void CutPushButton::setRightbottomColor(const QColor& color)
{
    m_rightbottomColor = color;
    update();
}

void CutPushButton::setBorderWidth(int width)
{
    m_borderWidth = width;
    update();
}

void CutPushButton::setBorderRadius(int radius)
{
    m_borderRadius = radius;
    update();
}

void CutPushButton::setFontSize(int pixelSize)
{
    m_fontSize = pixelSize;
    setFont(pixelFont(pixelSize));
    update();
}

void CutPushButton::setPixmapPath(const QString& path)
{
    m_pixmapPath = path;
    m_iconPath = path;
    m_normalPixmap = QPixmap(path);
    update();
}

void CutPushButton::setIconPath(QString path)
{
    m_iconPath = path;
    m_normalPixmap = QPixmap(path);
}

void CutPushButton::setCheckedPixmapPath(const QString& path)
{
    m_checkedPixmap = QPixmap(path);
    update();
}

void CutPushButton::setEnablePixmapPath(const QString& path)
{
    m_disabledPixmap = QPixmap(path);
    update();
}

void CutPushButton::setHex(const QString& hex)
{
    m_hex = hex;
    m_iconHex = hex;
    update();
}

void CutPushButton::setIconHex(QString hex)
{
    m_iconHex = hex;
    m_hexPixmap = QPixmap(hex);
}

void CutPushButton::setTextAlign(QString horizontal, QString vertical)
{
    Qt::Alignment h;
    if (horizontal == QLatin1String("center"))
        h = Qt::AlignHCenter;
    else if (horizontal == QLatin1String("left"))
        h = Qt::AlignLeft;
    else if (horizontal == QLatin1String("right"))
        h = Qt::AlignRight;
    Qt::Alignment v;
    if (vertical == QLatin1String("center"))
        v = Qt::AlignVCenter;
    else if (vertical == QLatin1String("top"))
        v = Qt::AlignTop;
    else if (vertical == QLatin1String("bottom"))
        v = Qt::AlignBottom;
    m_textAlignment = (h && v) ? (h | v) : Qt::Alignment(Qt::AlignCenter);
    update();
}

void CutPushButton::setLeftSpace(int space)
{
    m_leftSpace = space;
    update();
}

void CutPushButton::setToolTip(const QString& content, const QString& title, const QString& animation)
{
    m_tipContent = content;
    m_tipTitle = title;
    m_tipAnimation = animation;
}

// --- painting ------------------------------------------------------------------

void CutPushButton::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isEnabled()) {
        if (isChecked())
            painter.setBrush(m_checkBackColor);
        else if (propertyIs(this, "hover", kYes))
            painter.setBrush(m_hoverBackColor);
        else
            painter.setBrush(m_backColor);
    }
    painter.setFont(pixelFont(m_fontSize));

    if (m_kind == kSwatchKind)
        paintSwatch(painter);
    else if (m_kind < 1 || m_kind > kSwatchKind || m_kind == 5 || m_kind == 6 || m_kind == 16)
        paintPlain(painter);
    else
        paintPictureAndText(painter);
}

void CutPushButton::paintPlain(QPainter& painter)
{
    painter.setPen(QPen(m_borderColor, qreal(m_borderWidth), Qt::SolidLine));
    painter.drawRoundedRect(rect(), m_borderRadius, m_borderRadius);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

void CutPushButton::paintSwatch(QPainter& painter)
{
    const QString style = property("style").toString();
    const QRect whole = rect();
    if (style == QLatin1String("pen")) {
        painter.setPen(QPen(propertyColor(this, "pen_color"), 5, Qt::SolidLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(whole, m_borderRadius, m_borderRadius);
    } else if (style == QLatin1String("brush")) {
        painter.setBrush(propertyColor(this, "brush_color"));
        painter.setPen(QPen(Qt::black, qreal(m_borderWidth), Qt::SolidLine));
        painter.drawRoundedRect(whole, m_borderRadius, m_borderRadius);
    } else if (style == QLatin1String("other")) {
        painter.setPen(QPen(QColor(204, 204, 204), 1, Qt::SolidLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(whole, m_borderRadius, m_borderRadius);
        painter.setPen(QPen(Qt::black, 2, Qt::SolidLine));
        painter.drawText(whole, Qt::AlignCenter, QStringLiteral("?"));
    } else if (style == QLatin1String("none")) {
        QColor red(255, 0, 0);
        if (!isEnabled())
            red.setAlphaF(0.5);
        painter.setPen(QPen(red, 3, Qt::SolidLine));
        painter.drawLine(0, height() - 1, width() - 1, 0);
        painter.setPen(QPen(QColor(204, 204, 204), 3, Qt::SolidLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(whole, m_borderRadius, m_borderRadius);
    } else if (style == QLatin1String("color")) {
        painter.setBrush(m_backColor);
        painter.setPen(QPen(m_borderColor, qreal(m_borderWidth), Qt::SolidLine));
        painter.drawRoundedRect(whole, m_borderRadius, m_borderRadius);
        if (propertyIs(this, "hover", kYes)) {
            painter.setPen(QPen(Qt::gray, 4, Qt::SolidLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(whole, m_borderRadius, m_borderRadius);
        }
        if (isChecked()) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(QStringLiteral("#2CD2DB")), 2, Qt::SolidLine));
            painter.drawRoundedRect(whole, m_borderRadius, m_borderRadius);
            const QPixmap mark(QStringLiteral(":/images/ToolBar_icon/checked.png"));
            if (!mark.isNull()) {
                const int cx = (width() - 1) / 2;
                const int cy = (height() - 1) / 2;
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawPixmap(QRect(cx - 4, cy - 4, 10, 10),
                                   mark.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
            }
        }
    }
}

void CutPushButton::paintPictureAndText(QPainter& painter)
{
    painter.setPen(QPen(m_borderColor, qreal(m_borderWidth), Qt::SolidLine));
    painter.drawRoundedRect(rect(), m_borderRadius, m_borderRadius);

    QPixmap picture = m_normalPixmap;
    if (!isEnabled() && !m_disabledPixmap.isNull())
        picture = m_disabledPixmap;
    else if (isChecked() && !m_checkedPixmap.isNull())
        picture = m_checkedPixmap;
    if (picture.isNull())
        picture = m_hexPixmap;

    int textLeft = m_leftSpace;
    if (!picture.isNull()) {
        painter.drawPixmap(m_leftSpace, (height() - picture.height()) / 2, picture);
        textLeft += picture.width() + 8;
    }
    painter.setPen(m_fontColor);
    painter.drawText(rect().adjusted(textLeft, 0, -m_leftSpace, 0), int(m_textAlignment), text());
    if (!m_rightText.isEmpty())
        painter.drawText(rect().adjusted(0, 0, -m_leftSpace, 0), Qt::AlignRight | Qt::AlignVCenter, m_rightText);
}

// --- mouse ---------------------------------------------------------------------

void CutPushButton::setHovered(bool hovered)
{
    setProperty("hover", QLatin1String(hovered ? kYes : kNo));
    emit hover(hovered);
    update();
}

void CutPushButton::mousePressEvent(QMouseEvent* event)
{
    setProperty("press", QLatin1String(kYes));
    if (event->button() == Qt::MiddleButton)
        setProperty("pressType", QStringLiteral("3"));
    else if (event->button() == Qt::RightButton)
        setProperty("pressType", QStringLiteral("2"));
    else if (event->button() == Qt::LeftButton)
        setProperty("pressType", QStringLiteral("1"));

    const QString style = property("style").toString();
    if ((style == QLatin1String("other") || style == QLatin1String("none")) && !m_tipContent.isEmpty()) {
        Jxen::JxToolTip::Instance()->showToolTip(m_tipTitle, m_tipContent, m_tipAnimation, this,
                                                 Jxen::JxToolTip::AtCursor, 0, true);
    }
    update();
    QPushButton::mousePressEvent(event);
}

void CutPushButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (isCheckable() && propertyIs(this, "pressType", "1"))
        setProperty("state", isChecked() ? QStringLiteral("unchecked") : QStringLiteral("checked"));
    if (propertyIs(this, "press", kYes))
        emit buttonPressed();
    setProperty("press", QLatin1String(kNo));
    setProperty("hover", QLatin1String(kNo));
    update();
    QPushButton::mouseReleaseEvent(event);
}

void CutPushButton::mouseMoveEvent(QMouseEvent* event)
{
    setHovered(true);
    QPushButton::mouseMoveEvent(event);
}

void CutPushButton::enterEvent(QEvent* event)
{
    setHovered(true);
    if (!m_tipContent.isEmpty()) {
        Jxen::JxToolTip::Instance()->showToolTip(m_tipTitle, m_tipContent, m_tipAnimation, this,
                                                 Jxen::JxToolTip::AtCursor, 0, false);
    }
    QPushButton::enterEvent(event);
}

void CutPushButton::leaveEvent(QEvent* event)
{
    setHovered(false);
    if (!m_tipContent.isEmpty())
        Jxen::JxToolTip::Instance()->hideToolTip();
    QPushButton::leaveEvent(event);
}
