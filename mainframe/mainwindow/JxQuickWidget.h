#pragma once
// A QML page in the middle of a full-size frame, optionally on the dim
// loading-mask background (object name "LOADING_MASK_BG") and optionally in
// a white card with 12 px corners. It follows every main-window resize to
// (0, 0, width, height), so a widget over the main window's central frame
// keeps covering it. With setCanClose(true) a press beside the page or
// Escape closes it (or, with a close-request handler, asks the handler,
// which may keep it open); it deletes itself when closed.
//
// The page sees the program's web bridge as the context property
// "webBridge" (a view of its own, so no QML engine but one holds it as a
// module singleton).

#include <QFrame>
#include <QQuickWidget>
#include <QUrl>

#include <functional>

class QQmlComponent;
class QQmlEngine;

class JxQuickWidget : public QFrame {
    Q_OBJECT
public:
    // loadingMask: the dim background; transparent: no white card around the page.
    JxQuickWidget(QWidget* parent, bool loadingMask, bool transparent);

    QQuickItem* rootObject() const;
    QQmlEngine* engine() const;
    QQuickWidget* view() const { return m_view; }
    QFrame* innerFrame() const { return m_inner; }
    // Call before setSource.
    void setContextProperty(const QString& name, QObject* value);
    // Gives a view the property "webBridge" (when the frame has its bridge).
    static void shareWebBridge(QQuickWidget* view);
    void setCanClose(bool canClose) { m_canClose = canClose; }
    bool canClose() const { return m_canClose; }
    // Called instead of closing when the user presses beside the page or
    // Escape (with setCanClose(true)).
    void setCloseRequestHandler(std::function<void()> handler) { m_closeRequest = std::move(handler); }

signals:
    void statusChanged(QQuickWidget::Status status);
    void sceneGraphError(QQuickWindow::SceneGraphError error, const QString& message);

public slots:
    void setSource(const QUrl& url);
    void setContent(const QUrl& url, QQmlComponent* component, QObject* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QQuickWidget* m_view = nullptr;
    QFrame* m_inner = nullptr;
    bool m_canClose = false;
    std::function<void()> m_closeRequest;

    void requestClose();
};
