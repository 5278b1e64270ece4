#include "Dll_Dialog.h"
#include "DorvikLog.h"

#include <QCloseEvent>
#include <QDebug>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

Dll_Dialog::Dll_Dialog(const QString& name, QWidget* parent) : QDialog(parent), m_name(name)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setMouseTracking(true);
    setMinimumSize(100, 50);
    installEventFilter(this);
    setObjectName(QStringLiteral("custom_dia"));

    if (!name.contains(QLatin1String("login")) && !name.contains(QLatin1String("forget_password"))) {
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setOffset(3, 3);
        shadow->setBlurRadius(20);
        shadow->setColor(QColor(QStringLiteral("#444440")));
        setGraphicsEffect(shadow);
    }

    m_contentLayout = new QVBoxLayout(this);
    m_contentLayout->setContentsMargins(6, 0, 6, 0);

    m_minButton = newTitleButton(QStyle::SP_TitleBarMinButton, tr("最小化"));
    m_minButton->move(0, 0);
    connect(m_minButton, &QPushButton::clicked, this, &QWidget::showMinimized);

    m_maxButton = newTitleButton(QStyle::SP_TitleBarMaxButton, tr("最大化"));
    connect(m_maxButton, &QPushButton::clicked, this, &Dll_Dialog::onMaxButtonClicked);

    m_closeButton = newTitleButton(QStyle::SP_TitleBarCloseButton, tr("关闭"));
    m_closeButton->setObjectName(QStringLiteral("LOGIN_ITEM_MAIN"));
    m_closeButton->setCursor(Qt::PointingHandCursor);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);

    m_returnButton = new QPushButton(this);
    m_returnButton->setObjectName(QStringLiteral("LOGIN_ITEM_MAIN"));
    m_returnButton->setIcon(QIcon(QStringLiteral(":/images/Make_icon/return.png")));
    m_returnButton->setFixedSize(44, 44);
    m_returnButton->setIconSize(QSize(44, 44));
    m_returnButton->setToolTip(tr("返回"));
    m_returnButton->setFocusPolicy(Qt::NoFocus);
    m_returnButton->setCursor(Qt::PointingHandCursor);
    m_returnButton->hide();
    connect(m_returnButton, &QPushButton::clicked, this, &Dll_Dialog::sig_return);
}

QPushButton* Dll_Dialog::newTitleButton(QStyle::StandardPixmap icon, const QString& tip)
{
    auto* button = new QPushButton(this);
    button->setIcon(style()->standardIcon(icon));
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::NoFocus);
    button->resize(20, 20);
    button->hide();
    return button;
}

void Dll_Dialog::setMinButtonVisible(bool visible)
{
    m_minButton->setVisible(visible);
}

void Dll_Dialog::setMaxButtonVisible(bool visible)
{
    m_maxButton->setVisible(visible);
}

void Dll_Dialog::setCloseButtonVisible(bool visible)
{
    m_closeButton->setVisible(visible);
}

void Dll_Dialog::setReturnButtonVisible(bool visible)
{
    m_returnButton->setVisible(visible);
}

void Dll_Dialog::addWidget(QWidget* widget)
{
    if (widget)
        m_contentLayout->addWidget(widget);
}

void Dll_Dialog::addWinLayout(QLayout* layout)
{
    if (layout)
        m_contentLayout->addLayout(layout);
}

void Dll_Dialog::setTitle(const QString& title)
{
    m_title = title;
    m_contentLayout->setContentsMargins(6, 46, 6, 0);
    update();
}

void Dll_Dialog::setFontSize(int pixelSize)
{
    m_fontSize = pixelSize;
    update();
}

void Dll_Dialog::setTitleTop(float top)
{
    m_titleTop = top;
    update();
}

void Dll_Dialog::setTopMargin(int top)
{
    if (auto* box = qobject_cast<QVBoxLayout*>(layout())) {
        QMargins margins = box->contentsMargins();
        margins.setTop(top);
        box->setContentsMargins(margins);
    }
}

void Dll_Dialog::setMargin(int left, int top, int right, int bottom)
{
    m_contentLayout->setContentsMargins(left, top, right, bottom);
    update();
}

QPoint Dll_Dialog::titleOrigin(int dialogWidth, qreal titleWidth, float titleTop)
{
    return QPoint(int((dialogWidth - 1) / 2 - titleWidth / 2), int(titleTop));
}

// --- events --------------------------------------------------------------------

bool Dll_Dialog::eventFilter(QObject* watched, QEvent* event)
{
    return QDialog::eventFilter(watched, event);
}

bool Dll_Dialog::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        break;
    default: break;
    }
    return QWidget::event(event);
}

void Dll_Dialog::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
}

void Dll_Dialog::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_background);
    painter.drawRoundedRect(QRect(0, 0, width(), height()), 10, 10);

    QFont font;
    font.setPixelSize(m_fontSize > 0 ? m_fontSize : 1);
    font.setWeight(75);
    painter.setFont(font);
    painter.setPen(QColor(37, 42, 51));
    QPainterPath path;
    path.addText(0, 0, font, m_title);
    painter.drawText(titleOrigin(width(), path.boundingRect().width(), m_titleTop), m_title);
}

void Dll_Dialog::resizeEvent(QResizeEvent* event)
{
    if (m_closeButton)
        m_closeButton->move(width() - 30, 10);
    if (m_returnButton)
        m_returnButton->move(10, 10);
    QDialog::resizeEvent(event);
}

QRect Dll_Dialog::dragBounds() const
{
    if (QWidget* parent = parentWidget()) {
        if (isWindow())
            return QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
        return parent->rect();
    }
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void Dll_Dialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        qCDebug(lcDorvik) << "Dll_Dialog press: title top" << m_titleTop << "local" << event->localPos() << "global"
                          << event->globalPos();
        if (m_titleTop >= qRound(event->localPos().y()))
            m_dragging = true;
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
    }
    QWidget::mousePressEvent(event);
}

void Dll_Dialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        QPoint target = event->globalPos() - m_dragOffset;
        const QRect bounds = dragBounds();
        if (bounds.isValid()) {
            target.setX(qMax(bounds.left(), qMin(target.x(), bounds.right() - width())));
            target.setY(qMax(bounds.top(), qMin(target.y(), bounds.bottom() - height())));
        }
        move(target);
    }
    QWidget::mouseMoveEvent(event);
}

void Dll_Dialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void Dll_Dialog::closeEvent(QCloseEvent* event)
{
    emit sig_close();
    emit sig_close_by_key(m_name);
    QDialog::closeEvent(event);
}
