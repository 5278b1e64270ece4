#pragma once
// The native side of the QML editor's frameless main window (published as
// "Z5Chrome"): maximises it to the work area of its screen and restores it,
// hiding the jump of the content behind a snapshot overlay until the second
// frame rendered after the change (or 120 ms), and settles move and resize
// gestures of the title bar and the borders: a title bar pushed above the
// work area is pulled back down, one that left the work area undoes the
// gesture. The window document drives moves and resizes by hand on every
// platform here, so each gesture ends in endMoveResizeGesture().
//
// The helper reads and writes the window's properties "maximallyExpanded",
// "shadowMargin" and "titleBarHeight". GUI thread only.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QQuickWindow>
#include <QRect>
#include <QSize>

class QLabel;

class Z5WindowHelper : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
    Q_PROPERTY(bool maximized READ maximized NOTIFY maximizedChanged)
public:
    enum MoveResizeGesture { NoGesture = 0, MoveGesture = 1, ResizeGesture = 2 };
    Q_ENUM(MoveResizeGesture)

    // The overlay waits this long for the frames before it hides anyway.
    static constexpr int kOverlayHideMs = 120;

    explicit Z5WindowHelper(QQuickWindow* window, QObject* parent = nullptr);
    ~Z5WindowHelper() override;

    bool maximized() const { return m_maximized; }

    Q_INVOKABLE void toggleMaximize();
    Q_INVOKABLE void restoreFromMaximized();
    Q_INVOKABLE void beginMoveGesture();
    Q_INVOKABLE void beginResizeGesture();
    Q_INVOKABLE void endMoveResizeGesture();

    void maximize();
    // withSnapshot: the overlay covers the change.
    void restore(bool withSnapshot);
    void rememberGestureOrigin(MoveResizeGesture gesture);

    QRect currentScreenWorkRect() const;
    bool titleBarInCurrentScreenWorkArea() const;

    void showOverlay(const QPixmap& pixmap, const QRect& rect);
    void hideOverlay();
    void scheduleHideOverlay();
    void syncQmlMaximizedFlag();
    // The overlay label, null before the first snapshot.
    QLabel* overlay() const { return m_overlay; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

signals:
    void maximizedChanged();

private:
    void onFrameSwapped();
    int intProperty(const char* name) const;
    QPixmap snapshot(const QSize& fallbackSize) const;

    QPointer<QQuickWindow> m_window;
    QLabel* m_overlay = nullptr;
    bool m_maximized = false;
    bool m_overlayHidePending = false;
    int m_framesBeforeHide = 0;
    QRect m_normalGeometry;
    QSize m_normalMinimumSize;
    MoveResizeGesture m_gesture = NoGesture;
    QRect m_gestureOrigin;
    bool m_gestureFromMaximized = false;
};
