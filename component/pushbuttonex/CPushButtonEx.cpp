#include "CPushButtonEx.h"

#include "SysUtil.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QStyle>

CPushButtonEx::CPushButtonEx(QWidget* parent) : QPushButton(parent)
{
    initUI();
    initConnections();
}

void CPushButtonEx::initUI()
{
    setStyleSheet(QStringLiteral("QPushButton{border:none;}"));

    m_rowLayout = new QHBoxLayout(this);
    m_rowLayout->setSpacing(0);
    m_rowLayout->setContentsMargins(8, 0, 0, 0);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setAlignment(Qt::AlignVCenter);
    m_iconLabel->setStyleSheet(QStringLiteral("QLabel{background:transparent;border:none;}"));
    m_iconLabel->setFixedSize(32, 32);
    m_iconLabel->setMouseTracking(true);

    m_textLabel = new QLabel(this);
    m_textLabel->setAlignment(Qt::AlignVCenter);
    m_textStyle = QStringLiteral(
                      "font-family:%2;font-size:14px;font-weight:400;color:%1;background:transparent;"
                      "border:none;")
                      .arg(QStringLiteral("#FFFFFF"), SysUtil::getRegularSystemFont());
    m_textLabel->setStyleSheet(m_textStyle);
    m_textLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_textLabel->setMouseTracking(true);

    m_rowLayout->addWidget(m_iconLabel);
    m_rowLayout->addSpacing(m_spacing);
    m_rowLayout->addWidget(m_textLabel);
    m_rowLayout->addStretch();
}

void CPushButtonEx::initConnections()
{
    connect(this, &CPushButtonEx::mannualClicked, this, &CPushButtonEx::onManualClicked);
}

// --- look ----------------------------------------------------------------------

void CPushButtonEx::appendTextStyle(const QString& declaration)
{
    m_textStyle += declaration;
    m_textLabel->setStyleSheet(m_textColor.isEmpty() ? m_textStyle
                                                     : m_textStyle + QStringLiteral("color:%1;").arg(m_textColor));
}

void CPushButtonEx::showTextColor(const QString& color)
{
    m_textColor = color;
    appendTextStyle(QString());
}

void CPushButtonEx::showImage(const QString& path)
{
    m_shownImage = path;
    const QPixmap picture(path);
    if (picture.isNull()) {
        m_iconLabel->setPixmap(QPixmap());
        return;
    }
    m_iconLabel->setPixmap(picture.scaled(m_iconLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void CPushButtonEx::showBackground(const QString& color)
{
    setStyleSheet(QStringLiteral("QPushButton{border:none;background-color: %1;}").arg(color));
}

void CPushButtonEx::setImages(const QString& names)
{
    if (names.isEmpty())
        return;
    const QStringList parts = names.split(QLatin1Char(';'));
    const QString folder = m_imagesDir + QLatin1Char('/');
    m_normalImage = folder + parts.value(0);
    m_hoverImage = folder + parts.value(1);
    m_pressedImage = folder + parts.value(2);
    showImage(m_normalImage);
}

void CPushButtonEx::setBtnColor(QString normal, QString hover, QString pressed)
{
    m_btnNormalColor = normal;
    m_btnHoverColor = hover;
    m_btnPressedColor = pressed;
}

void CPushButtonEx::setTextNormalColor(QString color)
{
    showTextColor(color);
    m_textNormalColor = color;
    m_textHoverColor = color;
    m_textClickColor = color;
}

void CPushButtonEx::setTextHoverColor(QString color)
{
    m_textHoverColor = color;
    m_textClickColor = color;
}

void CPushButtonEx::setTextClickColor(QString color)
{
    m_textClickColor = color;
}

void CPushButtonEx::setTextColor(const QString& color)
{
    showTextColor(color);
}

void CPushButtonEx::setFontFamily(const QString& family)
{
    appendTextStyle(QStringLiteral("font-family:%1;").arg(family));
}

void CPushButtonEx::setFontSize(int pixelSize)
{
    appendTextStyle(QStringLiteral("font-size:%1px;").arg(pixelSize));
}

void CPushButtonEx::setFontWeight(int weight)
{
    appendTextStyle(QStringLiteral("font-weight:%1;").arg(weight));
}

void CPushButtonEx::setText(const QString& text)
{
    m_textLabel->setText(text);
    if (!text.isEmpty())
        setObjectName(text);
}

void CPushButtonEx::setImageSize(const QSize& size)
{
    m_iconLabel->setFixedSize(size);
}

void CPushButtonEx::setSpacing(int spacing)
{
    m_spacing = spacing;
    if (auto* row = qobject_cast<QHBoxLayout*>(layout()))
        row->setSpacing(spacing);
}

void CPushButtonEx::setContentsMargins(int left, int top, int right, int bottom)
{
    m_rowLayout->setContentsMargins(left, top, right, bottom);
}

void CPushButtonEx::setCheckable(bool checkable)
{
    m_checkable = true;
    QPushButton::setCheckable(checkable);
}

void CPushButtonEx::setCheckedState(bool checked)
{
    m_checked = checked;
    if (!checked)
        showLook(m_textNormalColor, m_normalImage);
}

int CPushButtonEx::getMinimumWidth()
{
    m_textLabel->style()->polish(m_textLabel);
    const int textWidth = QFontMetrics(m_textLabel->font()).boundingRect(m_textLabel->text()).width();
    const QMargins margins = m_rowLayout->contentsMargins();
    return textWidth + m_iconLabel->width() + m_rowLayout->spacing() + margins.left() + margins.right();
}

bool CPushButtonEx::swapWidget(int a, int b)
{
    const int count = m_rowLayout->count();
    if (a < 0 || b < 0 || a >= count || b >= count)
        return false;
    if (a == b)
        return true;
    const int low = qMin(a, b);
    const int high = qMax(a, b);
    const int lowStretch = m_rowLayout->stretch(low);
    const int highStretch = m_rowLayout->stretch(high);
    QLayoutItem* highItem = m_rowLayout->takeAt(high);
    QLayoutItem* lowItem = m_rowLayout->takeAt(low);
    m_rowLayout->insertItem(low, highItem);
    m_rowLayout->insertItem(high, lowItem);
    m_rowLayout->setStretch(low, highStretch);
    m_rowLayout->setStretch(high, lowStretch);
    return true;
}

// --- events --------------------------------------------------------------------

void CPushButtonEx::showLook(const QString& textColor, const QString& image)
{
    showTextColor(textColor);
    showImage(image);
}

void CPushButtonEx::showChosenLook(const QString& otherTextColor, const QString& otherImage)
{
    showLook(m_chosen ? m_textClickColor : otherTextColor, m_chosen ? m_pressedImage : otherImage);
}

void CPushButtonEx::showHoverLook()
{
    if (m_checkable)
        showChosenLook(m_textHoverColor, m_hoverImage);
    else
        showLook(m_textHoverColor, m_hoverImage);
}

void CPushButtonEx::applyPress()
{
    m_chosen = !m_chosen;
    if (m_checkable)
        showChosenLook(m_textHoverColor, m_hoverImage);
    else
        showLook(m_textHoverColor, m_pressedImage);
    if (m_customIndex == CustomColor) {
        showLook(m_textClickColor, m_pressedImage);
        showBackground(m_btnPressedColor);
    }
}

void CPushButtonEx::onRelease()
{
    showHoverLook();
    if (m_checkable)
        showBackground(m_btnPressedColor);
}

void CPushButtonEx::onEnter()
{
    showHoverLook();
    if (m_customIndex == CustomColor)
        showBackground(m_btnHoverColor);
}

void CPushButtonEx::onLeave()
{
    if (m_checkable)
        showChosenLook(m_textNormalColor, m_normalImage);
    else if (m_checked)
        showLook(m_textHoverColor, m_pressedImage);
    else
        showLook(m_textNormalColor, m_normalImage);
    if (m_customIndex == CustomColor) {
        if (m_checked)
            showLook(m_textClickColor, m_pressedImage);
        else
            showLook(m_textNormalColor, m_normalImage);
        showBackground(m_checked ? m_btnPressedColor : m_btnNormalColor);
    }
}

bool CPushButtonEx::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        applyPress();
        emit clientSizeChangeByDrag(true);
        break;
    case QEvent::MouseButtonRelease:
        onRelease();
        emit clientSizeChangeByDrag(false);
        break;
    case QEvent::Enter: onEnter(); break;
    case QEvent::Leave: onLeave(); break;
    default: break;
    }
    return QPushButton::event(event);
}

void CPushButtonEx::mousePressEvent(QMouseEvent* event)
{
    const Qt::CursorShape shape = cursor().shape();
    if (shape == Qt::SizeHorCursor || shape == Qt::SizeVerCursor) {
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void CPushButtonEx::onManualClicked()
{
    qCDebug(lcDorvik) << (m_checkable ? "onManualClicked:m_bCheckable" : "onManualClicked:!m_bCheckable");
    applyPress();
}
