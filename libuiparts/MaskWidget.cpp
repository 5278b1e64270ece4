#include "MaskWidget.h"

namespace Jxen {

MaskWidget::MaskWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_MouseTracking);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,76);"));
}

void MaskWidget::safeClose()
{
    if (m_closing)
        return;
    m_closing = true;
    close();
}

// The events stay accepted, so they reach neither the parent nor the widgets
// under the veil.
void MaskWidget::mousePressEvent(QMouseEvent*) {}
void MaskWidget::mouseReleaseEvent(QMouseEvent*) {}
void MaskWidget::mouseMoveEvent(QMouseEvent*) {}

}  // namespace Jxen
