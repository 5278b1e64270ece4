// The basic shape item: defaults, setters, and what each shape type paints
// into the item's content image (pixel probes and exact comparisons with the
// geometry the outline must have).
#include "TestSupport.h"

#include "CanvasShape.h"
#include "TestCanvasPaper.h"

#include <QPainter>

#include <functional>

namespace {

const QColor kBlue(0, 120, 215);

QImage rendered(CanvasShape& shape)
{
    shape.renderContent();
    return shape.contentImage();
}

// What the shape's content must look like: drawn by `draw` with the render
// hints of the content image.
QImage reference(QSize size, const std::function<void(QPainter&)>& draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    draw(painter);
    return image;
}

QPen outline(double width)
{
    return QPen(QBrush(Qt::black), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

bool isColour(QRgb pixel, const QColor& colour)
{
    return qAlpha(pixel) == 255 && qRed(pixel) == colour.red() && qGreen(pixel) == colour.green()
           && qBlue(pixel) == colour.blue();
}

bool isDark(QRgb pixel)
{
    return qAlpha(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

}  // namespace

class TestCanvasShape : public QObject {
    Q_OBJECT

private slots:
    void newShapeIsABlueRectangleWithABlackOutline()
    {
        CanvasShape shape;
        QCOMPARE(shape.shapeType(), int(CanvasShape::Rect));
        QCOMPARE(shape.fillColor(), kBlue);
        QCOMPARE(shape.borderColor(), QColor(Qt::black));
        QCOMPARE(shape.borderWidth(), 1.5);
        QCOMPARE(shape.radius(), 0.0);
        QCOMPARE(shape.itemType(), QStringLiteral("CanvasShape"));
        QCOMPARE(shape.minSize(), QSizeF(10, 10));
        shape.setSize(QSizeF(100, 40));
        const QImage image = rendered(shape);
        QVERIFY(isColour(image.pixel(50, 20), kBlue));
        QVERIFY(isDark(image.pixel(0, 20)));
        QVERIFY(isDark(image.pixel(99, 20)));
        QVERIFY(isDark(image.pixel(50, 0)));
        QVERIFY(isColour(image.pixel(3, 20), kBlue));
        const QImage expected = reference(QSize(100, 40), [](QPainter& p) {
            p.setPen(outline(1.5));
            p.setBrush(kBlue);
            p.drawRect(QRectF(0.75, 0.75, 98.5, 38.5));
        });
        QCOMPARE(image, expected);
    }

    void settersMarkTheContentAndEmitOnChange()
    {
        CanvasShape shape;
        QSignalSpy type(&shape, &CanvasShape::shapeTypeChanged);
        QSignalSpy fill(&shape, &CanvasShape::fillColorChanged);
        QSignalSpy border(&shape, &CanvasShape::borderColorChanged);
        QSignalSpy width(&shape, &CanvasShape::borderWidthChanged);
        QSignalSpy radius(&shape, &CanvasShape::radiusChanged);
        shape.setShapeType(CanvasShape::Ellipse);
        shape.setShapeType(CanvasShape::Ellipse);
        shape.setFillColor(Qt::red);
        shape.setFillColor(Qt::red);
        shape.setBorderColor(Qt::green);
        shape.setBorderColor(Qt::green);
        QCOMPARE(type.count(), 1);
        QCOMPARE(fill.count(), 1);
        QCOMPARE(border.count(), 1);
        shape.setBorderWidth(-3);
        QCOMPARE(shape.borderWidth(), 0.0);
        QCOMPARE(width.count(), 1);
        shape.setBorderWidth(0);
        QCOMPARE(width.count(), 1);
        shape.setBorderWidth(2 + 1e-14);
        shape.setBorderWidth(2);
        QCOMPARE(width.count(), 2);
        shape.setRadius(-1);
        QCOMPARE(radius.count(), 0);
        shape.setRadius(8);
        QCOMPARE(shape.radius(), 8.0);
        QCOMPARE(radius.count(), 1);
        shape.setShapeType(42);
        QCOMPARE(shape.shapeType(), 42);
    }

    void onCreatedRefreshesSizeBindings()
    {
        CanvasShape shape;
        shape.setSize(QSizeF(10, 10));
        shape.renderContent();
        QSignalSpy iw(&shape, &CanvasItem::iwChanged);
        QSignalSpy ih(&shape, &CanvasItem::ihChanged);
        shape.onCreated();
        QCOMPARE(iw.count(), 1);
        QCOMPARE(ih.count(), 1);
        QVERIFY(shape.isContentDirty());
    }

    // 100 x 40 with radius 50 and border 2: inset by 1, radii half the inset height.
    void roundedRectangleRadiusIsCappedByTheInsetBox()
    {
        CanvasShape shape;
        shape.setSize(QSizeF(100, 40));
        shape.setShapeType(CanvasShape::RoundedRect);
        shape.setRadius(50);
        shape.setBorderWidth(2);
        auto rounded = [](double r) {
            return reference(QSize(100, 40), [r](QPainter& p) {
                p.setPen(outline(2));
                p.setBrush(kBlue);
                p.drawRoundedRect(QRectF(1, 1, 98, 38), r, r, Qt::AbsoluteSize);
            });
        };
        const QImage image = rendered(shape);
        QCOMPARE(image, rounded(19));
        QVERIFY(image != rounded(20));
        QVERIFY(image != rounded(18));
        QCOMPARE(qAlpha(image.pixel(2, 2)), 0);
        // A small radius is used as it is.
        shape.setRadius(6);
        QCOMPARE(rendered(shape), rounded(6));
    }

    // Outline width and radius are screen pixels: divided by the zoom.
    void outlineKeepsItsScreenWidthUnderZoom()
    {
        CanvasPaper paper;
        paper.setScale(2);
        CanvasShape shape(&paper);
        shape.setSize(QSizeF(60, 30));
        shape.setBorderWidth(4);
        QCOMPARE(rendered(shape), reference(QSize(60, 30), [](QPainter& p) {
                     p.setPen(outline(2));
                     p.setBrush(kBlue);
                     p.drawRect(QRectF(1, 1, 58, 28));
                 }));
        shape.setShapeType(CanvasShape::RoundedRect);
        shape.setRadius(10);
        QCOMPARE(rendered(shape), reference(QSize(60, 30), [](QPainter& p) {
                     p.setPen(outline(2));
                     p.setBrush(kBlue);
                     p.drawRoundedRect(QRectF(1, 1, 58, 28), 5, 5, Qt::AbsoluteSize);
                 }));
    }

    // A zero width draws no outline at all (not Qt's one-pixel cosmetic line).
    void zeroBorderDrawsNoOutline()
    {
        CanvasShape shape;
        shape.setSize(QSizeF(40, 20));
        shape.setBorderWidth(0);
        const QImage image = rendered(shape);
        QVERIFY(isColour(image.pixel(0, 10), kBlue));
        QVERIFY(isColour(image.pixel(0, 0), kBlue));
        QVERIFY(isColour(image.pixel(39, 19), kBlue));
        shape.setShapeType(CanvasShape::Line);
        const QImage line = rendered(shape);
        for (int y = 0; y < line.height(); ++y)
            for (int x = 0; x < line.width(); ++x)
                QCOMPARE(qAlpha(line.pixel(x, y)), 0);
    }

    void eachTypeDrawsItsFigure()
    {
        CanvasShape shape;
        shape.setSize(QSizeF(100, 60));
        shape.setShapeType(CanvasShape::Ellipse);
        QImage image = rendered(shape);
        QVERIFY(isColour(image.pixel(50, 30), kBlue));
        QCOMPARE(qAlpha(image.pixel(3, 3)), 0);
        QCOMPARE(qAlpha(image.pixel(96, 56)), 0);
        QVERIFY(isDark(image.pixel(0, 30)));

        shape.setShapeType(CanvasShape::Triangle);
        image = rendered(shape);
        QVERIFY(isColour(image.pixel(50, 45), kBlue));
        QCOMPARE(qAlpha(image.pixel(5, 5)), 0);
        QCOMPARE(qAlpha(image.pixel(95, 5)), 0);
        QVERIFY(isDark(image.pixel(50, 59)));  // Base along the bottom.
        QVERIFY(isDark(image.pixel(50, 1)));   // Apex at the top centre.

        shape.setShapeType(CanvasShape::Line);
        shape.setBorderWidth(4);
        image = rendered(shape);
        QVERIFY(isDark(image.pixel(50, 30)));
        QVERIFY(isDark(image.pixel(3, 29)));
        QCOMPARE(qAlpha(image.pixel(50, 25)), 0);
        QCOMPARE(qAlpha(image.pixel(50, 35)), 0);
        QCOMPARE(qAlpha(image.pixel(50, 5)), 0);  // No fill.
    }

    void unknownTypePaintsNothing()
    {
        CanvasShape shape;
        shape.setSize(QSizeF(30, 30));
        shape.setShapeType(7);
        const QImage image = rendered(shape);
        QCOMPARE(image.size(), QSize(30, 30));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(qAlpha(image.pixel(x, y)), 0);
        // It is still an item: it can be selected and resized.
        shape.setSelected(true);
        QCOMPARE(shape.handleAt(QPointF(30, 30)), int(CanvasItem::BottomRight));
    }

    void invalidFillIsOpaqueBlack()
    {
        CanvasShape shape;
        shape.setSize(QSizeF(30, 30));
        shape.setFillColor(QColor());
        QVERIFY(isColour(rendered(shape).pixel(15, 15), QColor(0, 0, 0)));
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasShape)
#include "tst_canvas_shape.moc"
