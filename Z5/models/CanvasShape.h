#pragma once
// The basic shapes of the canvas: rectangle, rounded rectangle, ellipse,
// triangle (apex at the top centre) and a horizontal line through the
// middle. Filled with `fillColor` and outlined inside the item's box with
// `borderColor`; `borderWidth` and `radius` are screen pixels, divided by the
// zoom of the render, so the outline keeps its screen width. A border width of
// 0 draws no outline at all (the SVG shapes agree). An unknown `shapeType`
// draws nothing, but the item still selects, moves and resizes.

#include "CanvasItem.h"

class CanvasShape : public CanvasItem {
    Q_OBJECT
    Q_PROPERTY(int shapeType READ shapeType WRITE setShapeType NOTIFY shapeTypeChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
    Q_PROPERTY(double borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    enum ShapeType { Rect = 0, RoundedRect = 1, Ellipse = 2, Triangle = 3, Line = 4 };
    Q_ENUM(ShapeType)

    explicit CanvasShape(QQuickItem* parent = nullptr);

    int shapeType() const { return m_shapeType; }
    QColor fillColor() const { return m_fillColor; }
    QColor borderColor() const { return m_borderColor; }
    double borderWidth() const { return m_borderWidth; }
    double radius() const { return m_radius; }

    // No range check: an unknown type paints nothing.
    void setShapeType(int type);
    void setFillColor(const QColor& color);
    void setBorderColor(const QColor& color);
    // Negative values become 0.
    void setBorderWidth(double width);
    void setRadius(double radius);

    void onCreated() override;
    void paint(QPainter* painter) override;
    QString itemType() const override;
    QSizeF minSize() const override;

signals:
    void shapeTypeChanged();
    void fillColorChanged();
    void borderColorChanged();
    void borderWidthChanged();
    void radiusChanged();

private:
    int m_shapeType = Rect;
    QColor m_fillColor = QColor(0, 120, 215);
    QColor m_borderColor = Qt::black;
    double m_borderWidth = 1.5;
    double m_radius = 0;
};
