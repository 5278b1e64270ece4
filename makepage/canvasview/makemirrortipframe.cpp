#include "makemirrortipframe.h"

#include <QApplication>
#include <QCursor>
#include <QGraphicsDropShadowEffect>

MakeMirrorTipFrame::MakeMirrorTipFrame(QWidget* parent, QWidget* anchor) : QLabel(parent), m_anchor(anchor)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setStyleSheet(
        QStringLiteral("QLabel{background-color: #FFFFFF;border:none;border-radius: 14px; padding-left: 12px; "
                       "padding-top: 8px; padding-right: 12px; padding-bottom: 8px;}"));
    setFixedWidth(224);
    QFont textFont;
    textFont.setPixelSize(12);
    setFont(textFont);
    setAlignment(Qt::AlignLeft);
    setWordWrap(true);
    setText(tr("cut_OpenMirror"));
    adjustSize();

    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(15);
    QColor shadowColor(QStringLiteral("#000000"));
    shadowColor.setAlphaF(0.1);
    shadow->setColor(shadowColor);
    setGraphicsEffect(shadow);

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != this)
            close();
    });
    // The note explains what the pointer rests on: every move of the
    // pointer is looked at, so a note shown while the pointer was elsewhere
    // (a click on the button, then the pointer gone), or a leave the anchor
    // did not see, ends with the pointer's next move as well.
    if (anchor)
        qApp->installEventFilter(this);
}

bool MakeMirrorTipFrame::pointerOnAnchorOrNote() const
{
    const QPoint pointer = QCursor::pos();
    const auto holds = [&pointer](const QWidget* widget) {
        return widget && widget->isVisible()
               && QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).contains(pointer);
    };
    return holds(m_anchor) || holds(this);
}

bool MakeMirrorTipFrame::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::Wheel:
    case QEvent::WindowDeactivate:
        if (isVisible() && !pointerOnAnchorOrNote())
            close();
        break;
    default: break;
    }
    return QLabel::eventFilter(watched, event);
}
