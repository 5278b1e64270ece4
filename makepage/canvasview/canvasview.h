#pragma once
// The mat editing canvas: one mat at a time with the material or paper on
// it and the mat's elements, at a zoom the user chooses, with scrolling,
// selecting, dragging, rotating, hiding and mirroring.
//
// Units: element paths and mat sizes are mat units (28.35 per centimetre);
// the view transform maps them to widget pixels.
//
// Setters never draw: they raise three paint flags (mat picture, re-layout
// into the content rectangle, overlap marks) and the next paint acts on each
// raised flag once, in that order, before it draws.
//
// Choices of this class beyond the make page's rules:
// - Auto size is skipped for a widget narrower than 2 pixels and the zoom
//   never drops below 1 percent; setScale ignores a zoom of 0 or less. Every
//   zoom step therefore keeps the view transform invertible.
// - When an element is turned back into its upright frame or re-laid, the
//   children of a flattened part move with the part.
//
// GUI thread only.

#include "ElementInfo.h"

#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>
#include <QWidget>

class ShadowLabel;
class QPainter;

class CanvasView : public QWidget {
    Q_OBJECT
public:
    explicit CanvasView(QWidget* parent = nullptr, PlateStyle style = PlateStyle_None);
    ~CanvasView() override;

    // Mat, paper and sizes.
    void setPlateData(const STRUCT_BASE_PLATE_DATA& plate);
    void setPlateType(PlateStyle style);
    void setPlateSize(double width, double height);  // centimetres
    void setMaterData(const STRUCT_PAPER_DATA& paper, bool updateContent);
    STRUCT_ADAPTER_SIZES_DATA getK9AdapaterData(const QString& tag) const;
    STRUCT_ADAPTER_SIZES_DATA getK9ContentData(const QString& tag) const;

    // View.
    QTransform getScreenMat() const { return m_screenMat; }
    QRectF getScrollRect() const { return m_scrollRect; }
    int getScale() const { return m_scale; }
    void setScale(int percent);
    void moveCanvas(float dx, float dy);
    void updateSize();
    void updateScrollBarValue();
    void updatePlatePixmap();
    void showViewPos(const ELEMENT_INFO& element);

    // Elements.
    void setELementInfoData(const QMap<int, ELEMENT_INFO>& map);
    void updateELementInfoData(const QMap<int, ELEMENT_INFO>& map);
    QMap<int, ELEMENT_INFO> getElementInfoMap() const { return m_elementInfoMap; }
    // Flips the layout of the mat left to right; reports the map 50 ms later.
    void setMirror();

    void setCutPadAfterPrinting(bool on) { m_cutPadAfterPrinting = on; }
    bool getCutPadAfterPrinting() const { return m_cutPadAfterPrinting; }
    void setAutoSize(bool on) { m_autoSize = on; }
    void setMoveEable(bool on);

    // Drawing (called by the paint handler when their flag is raised).
    void drawCanvasImage();
    void updateIntersectElement();
    void updateContentRect();

    // Read-only views of the state, for the page and for tests.
    PlateStyle plateStyle() const { return m_plateStyle; }
    STRUCT_BASE_PLATE_DATA plateData() const { return m_plateData; }
    QSizeF plateSize() const { return m_plateSize; }
    QSizeF materSize() const { return m_materSize; }
    QRectF plateRect() const { return m_plateRect; }
    QRectF contentRect() const { return m_contentRect; }
    QMap<int, QList<QRectF>> cardContentRects() const { return m_cardContentRects; }
    QImage plateImage() const { return m_plateImage; }
    QPixmap platePixmap() const { return m_platePixmap; }
    ELEMENT_INFO curElementInfo() const { return m_curElementInfo; }
    int opType() const { return m_opType; }
    bool mouseInPlate() const { return m_mouseInPlate; }
    ShadowLabel* toolbar() const { return m_shadowLabel; }
    QString platePixmapPath() const { return m_platePixmapPath; }

signals:
    void sig_canvasScale(int percent);
    void sig_scrollBarMaxValueChange(int hMax, int vMax);
    void sig_vBarValueChange(int delta);
    void sig_updateElementData(QMap<int, ELEMENT_INFO> map);
    void sig_movePlate(int index);
    void sig_hideElementInfo(ELEMENT_INFO element);

public slots:
    void slot_rotate();
    void slot_hideElement();
    void slot_addMovePlate();
    void slot_showElement(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // View helpers.
    void applyBaseTransform();
    void buildScrollRect();
    void applyStep(const QTransform& step);
    void zoomAbout(const QPointF& point, double factor);
    void redraw();
    void placeToolbar(const ELEMENT_INFO& element);
    void placeToolbarForSelection();

    // Picture helpers.
    void drawGeneralPlate(QPainter& painter, const QColor& lineColor);
    void drawCardSingle(QPainter& painter, const QColor& lineColor);
    void drawCardFour(QPainter& painter);
    void drawPrintMarks(QPainter& painter, double ml, double mt, double materW);

    // Painting helpers.
    void drawPart(QPainter& painter, const PATH_INFO& part, const QColor& materColor) const;
    QColor materColor() const;

    // Mouse helpers.
    int firstSelectedKey() const;
    bool correctionInto(const QPainterPath& path, double& cx, double& cy, bool singlePrecision) const;
    void switchCardPosition(const QPointF& mouse);

    QRectF m_scrollRect;
    QTransform m_screenMat;
    PlateStyle m_plateStyle = PlateStyle_None;
    STRUCT_BASE_PLATE_DATA m_plateData;
    STRUCT_PAPER_DATA m_paperData;
    QImage m_plateImage;
    QRectF m_imageRect;
    QRectF m_viewRect;
    QRectF m_plateRect;
    QRectF m_contentRect;
    QMap<int, QList<QRectF>> m_cardContentRects;
    QPointF m_mousePos;
    QMap<int, ELEMENT_INFO> m_elementInfoMap;
    QPointF m_midPressPos;
    QPointF m_pressPos;
    int m_opType = 0;
    QSizeF m_plateSize;
    QSizeF m_materSize;
    ShadowLabel* m_shadowLabel = nullptr;
    ELEMENT_INFO m_curElementInfo;
    double m_rotateAngle = 0;
    bool m_moveEable = true;
    QPointF m_center;
    int m_scale = 100;
    bool m_updateImage = false;
    bool m_updateContentRect = false;
    bool m_updateIntersect = false;
    bool m_cutPadAfterPrinting = false;
    bool m_mouseInPlate = false;
    bool m_autoSize = false;
    QPixmap m_platePixmap;
    QString m_platePixmapPath;
};
