#pragma once
// The manual page: one picture in a scrollable, zoomable view. PDFView draws
// the picture through a transform; it is dragged with the left button,
// scrolled with the wheel and zoomed with Ctrl + wheel (around the cursor)
// or the zoom bar's buttons (around the centre), 30 % to 600 % in steps of
// 10. A picture larger than the view always covers it, a smaller one always
// stays inside it. GUI thread only.

#include <QFrame>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <QWidget>

class QPushButton;
class QScrollBar;

class PDFView : public QWidget {
    Q_OBJECT
public:
    explicit PDFView(QWidget* parent = nullptr);

    // Shows the picture at 100 %, centred horizontally, top at the top.
    void setImage(const QImage& image);
    // Zooms to percent around the centre of the view (no sig_canvasScale).
    void setScale(int percent);
    // Keeps the picture in place and reports the scroll ranges.
    void updateScrollBarValue();
    // Shifts the picture by (-dx, -dy) and repaints.
    void moveCanvas(float dx, float dy);
    // Centres the picture horizontally again.
    void resizeWin();
    QRectF getScrollRect() const { return m_imageRect; }
    float scale() const { return m_scale; }
    QTransform transform() const { return m_transform; }

signals:
    void sig_canvasScale(float scale);
    void sig_scrollBarMaxValueChange(int hValue, int vValue);
    void sig_vBarValueChange(int vValue);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The page's scroll bars appearing or going change the view's size:
    // the picture is kept in place and the ranges follow.
    void resizeEvent(QResizeEvent* event) override;

private:
    // T applied after the current transform, to the picture rectangle too.
    void apply(const QTransform& t);
    void translate(qreal dx, qreal dy) { apply(QTransform::fromTranslate(dx, dy)); }

    QImage m_image;
    QTransform m_transform;
    QRectF m_imageRect;
    QPointF m_lastPoint;
    float m_scale = 100;
};

class JxPdfWidget : public QFrame {
    Q_OBJECT
public:
    explicit JxPdfWidget(QWidget* parent = nullptr);

    void setImage(QImage image);

    PDFView* view() const { return m_view; }
    QScrollBar* verticalBar() const { return m_vBar; }
    QScrollBar* horizontalBar() const { return m_hBar; }
    QFrame* zoomBar() const { return m_zoomBar; }
    QPushButton* zoomOutButton() const { return m_zoomOutButton; }
    QPushButton* zoomInButton() const { return m_zoomInButton; }
    QPushButton* scaleButton() const { return m_scaleButton; }

    void zoomOut();
    void zoomIn();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void slot_canvasVBarValueChanged(int value);
    void slot_canvasHBarValueChanged(int value);

private:
    void initWin();
    void connectBars();
    void disconnectBars();
    void resetScaleLabel();
    void setScaleLabel(int scale);
    void placeZoomBar();
    void onScrollRanges(int hValue, int vValue);
    void onWheelStep(int step);

    PDFView* m_view = nullptr;
    QScrollBar* m_vBar = nullptr;
    QScrollBar* m_hBar = nullptr;
    int m_lastVValue = 0;
    int m_lastHValue = 0;
    QFrame* m_zoomBar = nullptr;
    QPushButton* m_zoomOutButton = nullptr;
    QPushButton* m_scaleButton = nullptr;
    QPushButton* m_zoomInButton = nullptr;
    QImage m_image;
};
