#include "MaskBinder.h"

#include "MaskWidget.h"

#include <QEvent>
#include <QVariant>

namespace Jxen {

namespace {

// Closes a veil, through safeClose() when it is one of ours so that a later
// safeClose() by its owner does nothing.
void closeMask(QWidget* mask)
{
    if (auto* veil = qobject_cast<MaskWidget*>(mask))
        veil->safeClose();
    else
        mask->close();
}

const int kMetaTypeId = qRegisterMetaType<Jxen::MaskBinder*>("Jxen::MaskBinder*");

}  // namespace

MaskBinder::MaskBinder(QWidget* content, QWidget* mask) : QObject(content), m_content(content), m_mask(mask)
{
    Q_UNUSED(kMetaTypeId);
    if (!content)
        return;
    content->installEventFilter(this);
    content->setProperty(kPropertyName, QVariant::fromValue(this));
    connect(content, &QObject::destroyed, this, &MaskBinder::onContentDestroyed);
}

// A QWidget deletes its children before its destroyed() signal goes out, so
// the binder usually learns of the content's end here, as a child being
// deleted with it.
MaskBinder::~MaskBinder()
{
    onContentDestroyed();
}

void MaskBinder::requestHide()
{
    if (!m_content)
        return;
    m_hideRequested = true;
    m_content->hide();
    // A content whose window was never shown (a veil opened while the
    // program starts) gets no hide event: its veil closes all the same.
    if (m_hideRequested) {
        m_hideRequested = false;
        closeMaskLater();
    }
}

void MaskBinder::closeMaskLater()
{
    if (!m_mask)
        return;
    QPointer<QWidget> mask = m_mask;
    m_mask.clear();
    QMetaObject::invokeMethod(
        mask.data(),
        [mask] {
            if (mask)
                closeMask(mask.data());
        },
        Qt::QueuedConnection);
}

MaskBinder* MaskBinder::from(QWidget* widget)
{
    if (!widget)
        return nullptr;
    const QVariant value = widget->property(kPropertyName);
    if (!value.isValid() || value.userType() != qMetaTypeId<MaskBinder*>())
        return nullptr;
    return value.value<MaskBinder*>();
}

bool MaskBinder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_content && event->type() == QEvent::Hide && m_hideRequested) {
        m_hideRequested = false;
        closeMaskLater();
    }
    return QObject::eventFilter(watched, event);
}

void MaskBinder::onContentDestroyed()
{
    m_content = nullptr;
    if (!m_mask)
        return;
    emit sig_activeResize();
    // The handler of sig_activeResize may have closed the veil already.
    if (m_mask)
        closeMask(m_mask.data());
    m_mask.clear();
}

}  // namespace Jxen
