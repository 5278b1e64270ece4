#include "WindowTabButton.h"

#include "JxConfigManager.h"

#include <QDir>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QStyle>

WindowTabButton::WindowTabButton(QWidget* parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("TAB_BTN"));
    setCheckable(true);
    setFixedHeight(30);
    setCursor(Qt::PointingHandCursor);
    initUI();
}

void WindowTabButton::initUI()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 3, 10, 3);
    layout->setSpacing(3);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(16, 16);
    m_iconLabel->setStyleSheet(QStringLiteral("border-radius: 8px;"));
    layout->addWidget(m_iconLabel);
    layout->addStretch();

    m_dirtyDot = new QLabel(this);
    m_dirtyDot->setFixedSize(16, 16);
    m_dirtyDot->hide();
    m_dirtyDot->setPixmap(QPixmap(QStringLiteral(":/images/main_title/red.svg"))
                              .scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    layout->addWidget(m_dirtyDot);

    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("TAB_CLOSE_BTN"));
    m_closeButton->hide();
    m_closeButton->setFixedSize(16, 16);
    m_closeButton->setIconSize(QSize(16, 16));
    m_closeButton->setIcon(QIcon(QStringLiteral(":/images/main_title/close_18.png")));
    layout->addWidget(m_closeButton);
    connect(m_closeButton, &QPushButton::clicked, this, [this] {
        if (!m_bKeepOnClose)
            hide();
        emit sig_close();
    });
}

void WindowTabButton::setWidthRange(int min, int max)
{
    m_minWidth = min;
    m_maxWidth = max;
}

void WindowTabButton::setTabText(const QString& text)
{
    m_tabText = text;
    updateWidth();
    setToolTip(text);
}

QString WindowTabButton::iconStyleSheet(const QString& path, int radius)
{
    QString quoted = path;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    quoted.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return QStringLiteral("border-radius: %1px;border-image: url(\"%2\");").arg(radius).arg(quoted);
}

void WindowTabButton::setIconPath(const QString& path, int radius)
{
    m_iconPath = QDir::fromNativeSeparators(path);
    m_iconLabel->setStyleSheet(iconStyleSheet(m_iconPath, radius));
}

void WindowTabButton::setCloseBtnVisible(bool visible)
{
    m_closeBtnVisible = visible;
    // The centred text keeps clear of the slot on the right where the close
    // button and the unsaved-changes dot show (the style sheet's rule for a
    // closable tab pads that side as the icon's side is padded).
    setProperty("closable", visible);
    style()->unpolish(this);
    style()->polish(this);
}

void WindowTabButton::setDirtyState(bool dirty)
{
    Jxen::JxConfigManager::instance()->setExistenceProject(dirty);
    emit sig_dirtyStateChanged(dirty);
    m_dirty = dirty;
    m_dirtyDot->setVisible(dirty);
}

void WindowTabButton::updateWidth()
{
    const QMargins margins = layout()->contentsMargins();
    int preferred = margins.left();
    if (m_iconLabel)
        preferred += m_iconLabel->width() + 3;
    if (!m_tabText.isEmpty())
        preferred = int(QFontMetricsF(font()).horizontalAdvance(m_tabText) + preferred) + 3;
    if (m_closeBtnVisible)
        preferred += m_closeButton->width() + 12;
    else
        preferred += 3;
    preferred += margins.right();

    const int width = preferred > m_maxWidth ? m_maxWidth : qMax(preferred, m_minWidth);
    setFixedWidth(width);

    if (!m_tabText.isEmpty()) {
        const int space = width
                          - (margins.left() + (m_iconLabel ? m_iconLabel->width() : 0) + 3
                             + (m_closeBtnVisible ? m_closeButton->width() + 3 : 0))
                          - margins.right();
        setText(QFontMetrics(font()).elidedText(m_tabText, Qt::ElideRight, space));
    }
}

void WindowTabButton::showEvent(QShowEvent* event)
{
    updateWidth();
    QPushButton::showEvent(event);
}

void WindowTabButton::enterEvent(QEvent* event)
{
    if (!isEnabled())
        return;
    emit sig_hovered();
    if (m_dirty) {
        m_dirtyDot->hide();
        m_closeButton->show();
    } else if (m_closeBtnVisible) {
        m_closeButton->show();
    }
    QPushButton::enterEvent(event);
}

void WindowTabButton::leaveEvent(QEvent* event)
{
    if (!isEnabled())
        return;
    emit sig_leave();
    if (m_dirty) {
        m_dirtyDot->show();
        m_closeButton->hide();
    } else if (m_closeBtnVisible) {
        m_closeButton->hide();
    }
    QPushButton::leaveEvent(event);
}
