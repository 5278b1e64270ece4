#pragma once
// Ties a veil's life to the panel shown on it. The binder is a child of the
// content widget and records itself on it as the property "_mask_binder_".
// - Plain hide() of the content leaves the veil open.
// - requestHide() hides the content and closes the veil one event-loop turn
//   later, also when the content's window was never shown.
// - Destroying the content while its veil is open emits sig_activeResize() and
//   closes the veil.

#include "uiparts_global.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace Jxen {

class UIPARTS_EXPORT MaskBinder : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kPropertyName = "_mask_binder_";

    MaskBinder(QWidget* content, QWidget* mask);
    ~MaskBinder() override;

    // Hides the content and closes the veil on the next turn of the loop.
    void requestHide();
    // The binder recorded on the widget, or null.
    static MaskBinder* from(QWidget* widget);

    QWidget* mask() const { return m_mask; }

signals:
    void sig_activeResize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onContentDestroyed();
    void closeMaskLater();

    QWidget* m_content = nullptr;
    QPointer<QWidget> m_mask;
    bool m_hideRequested = false;
};

}  // namespace Jxen

Q_DECLARE_METATYPE(Jxen::MaskBinder*)
