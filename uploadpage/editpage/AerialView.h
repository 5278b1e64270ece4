#pragma once
// The mini-map of the edit canvas: the whole picture in 132 × 88 pixels,
// the part visible on the canvas framed and the rest dimmed. Drags and wheel
// turns are reported as pan distances in canvas pixels (sig_aerialViewMove);
// the canvas applies them.

#include <QFrame>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QTransform>

class AerialView : public QFrame {
    Q_OBJECT
public:
    explicit AerialView(QWidget* parent = nullptr);

    // A null picture is ignored.
    void setImage(const QImage& picture);
    // The visible part, in picture coordinates.
    void setRect(const QRect& visible);

    QRectF frameRectF() const { return m_frameRect; }
    QTransform pictureTransform() const { return m_transform; }
    QPointF drawOffset() const { return m_drawOffset; }
    QImage image() const { return m_image; }

signals:
    void sig_aerialViewMove(int dx, int dy);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QImage m_image;
    QRectF m_imageRect;
    QRectF m_frameRect;
    QTransform m_transform;
    QPoint m_lastPoint;
    QPointF m_drawOffset;
};
