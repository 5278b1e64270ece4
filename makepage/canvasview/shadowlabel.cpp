#include "shadowlabel.h"

#include "canvasresources.h"

#include <QGraphicsDropShadowEffect>
#include <QVBoxLayout>

OptButton::OptButton(QWidget* parent) : QPushButton(parent)
{
    ensureCanvasViewResources();
}

void OptButton::setIconPath(const QString& path)
{
    m_iconPath = path;
    showPicture(path);
}

void OptButton::setActivePath(const QString& path)
{
    m_activePath = path;
}

void OptButton::showPicture(const QString& path)
{
    m_shownPath = path;
    setIcon(QIcon(path));
}

void OptButton::enterEvent(QEvent*)
{
    showPicture(m_activePath);
}

void OptButton::leaveEvent(QEvent*)
{
    showPicture(m_iconPath);
}

namespace {

QFrame* makePanel(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setStyleSheet(QStringLiteral("QFrame{border: 1px solid #DEE0E0;border-radius: 18px;background: #FFFFFF;}"));
    auto* shadow = new QGraphicsDropShadowEffect(frame);
    shadow->setBlurRadius(15);
    shadow->setColor(QColor(0, 0, 0, 31));
    shadow->setOffset(0, 0);
    frame->setGraphicsEffect(shadow);
    return frame;
}

OptButton* makeButton(QWidget* parent, const QString& tip, const QString& icon, const QString& active)
{
    auto* button = new OptButton(parent);
    button->setStyleSheet(QStringLiteral("background: transparent;border: none;"));
    button->setFixedSize(24, 24);
    button->setIconSize(QSize(24, 24));
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(tip);
    button->setIconPath(icon);
    button->setActivePath(active);
    return button;
}

}  // namespace

ShadowLabel::ShadowLabel(QWidget* parent) : QFrame(parent)
{
    ensureCanvasViewResources();
    setStyleSheet(QStringLiteral("QFrame{background:transparent;border:none;}"));
    initWin();
}

void ShadowLabel::initWin()
{
    m_rotateFrame = makePanel(this);
    m_rotateFrame->setFixedSize(36, 36);
    m_rotateFrame->move(2, 2);
    auto* rotateLayout = new QVBoxLayout(m_rotateFrame);
    rotateLayout->setContentsMargins(0, 0, 0, 0);
    m_rotateButton = makeButton(m_rotateFrame, tr("cut_RotateLayer"), QStringLiteral(":/images/Make_icon/rotate.png"),
                                QStringLiteral(":/images/Make_icon/rotate_clicked.png"));
    rotateLayout->addWidget(m_rotateButton, 0, Qt::AlignCenter);
    connect(m_rotateButton, &QPushButton::pressed, this, &ShadowLabel::sig_rotate);

    m_optFrame = makePanel(this);
    m_optFrame->setFixedSize(36, 68);
    m_optFrame->move(m_rotateFrame->x(), m_rotateFrame->y() + m_rotateFrame->height() + 12);
    auto* optLayout = new QVBoxLayout(m_optFrame);
    optLayout->setSpacing(4);
    optLayout->setContentsMargins(6, 6, 6, 6);
    m_hideButton = makeButton(m_optFrame, tr("cut_HideLayer"), QStringLiteral(":/images/Make_icon/hide.png"),
                              QStringLiteral(":/images/Make_icon/hide_clicked.png"));
    m_moveButton = makeButton(m_optFrame, tr("cut_MoveLayer"), QStringLiteral(":/images/Make_icon/move.png"),
                              QStringLiteral(":/images/Make_icon/move_clicked.png"));
    optLayout->addWidget(m_hideButton, 0, Qt::AlignCenter);
    optLayout->addWidget(m_moveButton, 0, Qt::AlignCenter);
    connect(m_hideButton, &QPushButton::clicked, this, &ShadowLabel::sig_hide);
    connect(m_moveButton, &QPushButton::clicked, this, &ShadowLabel::sig_move);
}

void ShadowLabel::setMoveEable(bool on)
{
    if (on)
        return;
    m_optFrame->hide();
    setFixedSize(40, 40);
}
