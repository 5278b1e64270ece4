#include "WindowControls.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTimer>

namespace {
const char kClose[] = ":/images/main_title/close_mac.png";
const char kMinimize[] = ":/images/main_title/minimize_mac.png";
const char kMaximize[] = ":/images/main_title/maximize_mac.png";
const char kRestore[] = ":/images/main_title/restore_maximize_mac.png";
}  // namespace

WindowControls::WindowControls(QWidget* window, QWidget* parent) : QWidget(parent), m_window(window)
{
    setObjectName(QStringLiteral("windowControls"));
    setupMacStyle();
}

void WindowControls::setupMacStyle()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->setAlignment(Qt::AlignVCenter);
    m_closeButton = createMacButton(QStringLiteral("#ff5f57"), QStringLiteral("#ff3b30"));
    m_minimizeButton = createMacButton(QStringLiteral("#ffbd2e"), QStringLiteral("#ffaa00"));
    m_maximizeButton = createMacButton(QStringLiteral("#28c840"), QStringLiteral("#1aab29"));
    // What each dot does, for the pointer's tip and for assistive tools.
    m_closeButton->setToolTip(tr("cut_window_close"));
    m_closeButton->setAccessibleName(tr("cut_window_close"));
    m_minimizeButton->setToolTip(tr("cut_window_minimize"));
    m_minimizeButton->setAccessibleName(tr("cut_window_minimize"));
    updateMaximizeButton();
    layout->addWidget(m_closeButton);
    layout->addWidget(m_minimizeButton);
    layout->addWidget(m_maximizeButton);
    connect(m_closeButton, &QPushButton::clicked, this, &WindowControls::onClose);
    connect(m_minimizeButton, &QPushButton::clicked, this, &WindowControls::onMinimize);
    connect(m_maximizeButton, &QPushButton::clicked, this, &WindowControls::onMaximize);
    setMinimumHeight(40);
}

QPushButton* WindowControls::createMacButton(const QString& color, const QString& hoverColor)
{
    auto* button = new QPushButton(this);
    button->setFlat(true);
    button->setFixedSize(12, 12);
    button->setIconSize(QSize(12, 12));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QPushButton {   background-color: %1;   border: none;   border-radius: 6px;}"
                                         "QPushButton:hover {   background-color: %2;}")
                              .arg(color, hoverColor));
    return button;
}

bool WindowControls::windowIsLarge() const
{
    return m_window && (m_window->isMaximized() || m_window->isFullScreen());
}

void WindowControls::onClose()
{
    emit closeRequested();
}

void WindowControls::onMinimize()
{
    if (m_window)
        m_window->showMinimized();
}

void WindowControls::onMaximize()
{
    if (!m_window)
        return;
    if (windowIsLarge()) {
        m_window->showNormal();
    } else {
        QWidget* window = m_window;
        QTimer::singleShot(0, this, [window] { window->showFullScreen(); });
    }
    updateMaximizeButton();
}

void WindowControls::updateMaximizeButton()
{
    const QString name = windowIsLarge() ? tr("cut_window_restore") : tr("cut_window_fullscreen");
    m_maximizeButton->setToolTip(name);
    m_maximizeButton->setAccessibleName(name);
    // The glyphs show only under the pointer.
    if (underMouse())
        m_maximizeButton->setIcon(QIcon(QString::fromLatin1(windowIsLarge() ? kRestore : kMaximize)));
}

void WindowControls::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    if (!isEnabled())
        return;
    m_closeButton->setIcon(QIcon(QString::fromLatin1(kClose)));
    m_minimizeButton->setIcon(QIcon(QString::fromLatin1(kMinimize)));
    m_maximizeButton->setIcon(QIcon(QString::fromLatin1(windowIsLarge() ? kRestore : kMaximize)));
}

void WindowControls::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (!isEnabled())
        return;
    for (QPushButton* button : {m_closeButton, m_minimizeButton, m_maximizeButton})
        button->setIcon(QIcon());
}
