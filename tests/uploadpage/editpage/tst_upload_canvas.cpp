// The edit canvas: fit, zoom and pan geometry, the crop box, the brushes,
// the click cut-out with a real worker, the mini-map and the waiting toast.

#include "AerialView.h"
#include "ImageData.h"
#include "SVGElement/SVGElementData.h"
#include "BusyWorkers.h"
#include "TestSupport.h"
#include "UploadCanvasView.h"
#include "UploadToast.h"
#include "imgloader.h"

#include <QClipboard>
#include <QImageReader>
#include <QTemporaryDir>
#include <QMovie>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <opencv2/core.hpp>

namespace {

QImage plain(int w, int h, QColor colour = QColor(200, 120, 80))
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

IMAGE_DATA record(const QImage& picture)
{
    IMAGE_DATA d;
    d.baseImage = picture;
    d.curImage = picture;
    d.curImagePath = UploadWorkDir::ensure() + QStringLiteral("/curImage.png");
    d.baseImagePath = UploadWorkDir::ensure() + QStringLiteral("/baseImage.png");
    return d;
}

void mouse(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons,
           Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos.toPoint()), button, buttons, mods);
    QApplication::sendEvent(w, &event);
}

void press(QWidget* w, QPointF p, Qt::MouseButton b = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonPress, p, b, b);
}

void drag(QWidget* w, QPointF p, Qt::MouseButtons b = Qt::LeftButton)
{
    mouse(w, QEvent::MouseMove, p, Qt::NoButton, b);
}

void release(QWidget* w, QPointF p, Qt::MouseButton b = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
}

void wheel(QWidget* w, QPointF p, int delta, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWheelEvent event(p, w->mapToGlobal(p.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, mods, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(w, &event);
}

bool near(double a, double b, double tolerance = 0.01)
{
    return std::abs(a - b) <= tolerance;
}

struct Canvas {
    UploadCanvasView view;
    explicit Canvas(QSize size = QSize(800, 600))
    {
        view.resize(size);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            qWarning("canvas not exposed");
    }
    double zoom() const { return view.viewTransform().m22() / view.getBaseScale(); }
};

}  // namespace

class TestUploadCanvas : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QDir(UploadWorkDir::path()).removeRecursively(); }

    void fit_data();
    void fit();
    void zoomButtonsAndTypedValues();
    void ctrlWheelZoomsAboutPointerWithinBounds();
    void eightyPixelRuleTakesBackSteps();
    void plainWheelPinsLowPicture();
    void navigationOff();
    void recordKeepsItsView();
    void designElementsOnlyRepaint();
    void miniMapGeometry_data();
    void miniMapGeometry();
    void miniMapDragAndWheel();
    void cropStarts_data();
    void cropStarts();
    void cropMoveAndResize();
    void cropFreeCornerOnAnchorLine();
    void cropApply();
    void cropApplyRefusedWithoutOverlap();
    void resizeDuringCropPlacesFreshBox();
    void brushPenFollowsZoom();
    void eraserAndRestore();
    void eraserStrokeMatchesWholePictureMask();
    void clickCutOutWithWorker();
    void goingWhileACutOutRuns();
    void toastPlacement();
    void roundedLabelClipsTheFrameCorners();
    void loadAndResizeImage_data();
    void loadAndResizeImage();
    void loadAndResizeImageRefusals();
};

void TestUploadCanvas::fit_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<double>("s");
    QTest::addColumn<QRectF>("onScreen");
    // Centred on the canvas's exact middle: the picture touches both sides.
    QTest::newRow("wide") << QSize(1000, 500) << 0.8 << QRectF(0, 100, 800, 400);
    QTest::newRow("tall") << QSize(500, 1000) << 0.6 << QRectF(250, 0, 300, 600);
    QTest::newRow("strip") << QSize(2000, 20) << 0.4 << QRectF(0, 296, 800, 8);
}

void TestUploadCanvas::fit()
{
    QFETCH(QSize, picture);
    QFETCH(double, s);
    QFETCH(QRectF, onScreen);
    Canvas c;
    c.view.showScaleView(true);
    QSignalSpy scale(&c.view, &UploadCanvasView::sig_canvasScale);
    c.view.setImageData(record(plain(picture.width(), picture.height())));
    QVERIFY(near(c.view.getBaseScale(), s, 1e-6));
    QCOMPARE(scale.count(), 1);
    QCOMPARE(scale.first().first().toFloat(), 1.0f);
    QCOMPARE(c.view.zoomEdit()->text(), QStringLiteral("100%"));
    const QRectF r = c.view.screenImageRect();
    QVERIFY2(near(r.x(), onScreen.x()) && near(r.y(), onScreen.y()) && near(r.width(), onScreen.width(), 0.01)
                 && near(r.height(), onScreen.height(), 0.01),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
}

void TestUploadCanvas::zoomButtonsAndTypedValues()
{
    Canvas c;
    c.view.showScaleView(true);
    c.view.setImageData(record(plain(1000, 500)));
    for (int expected : {130, 160, 190, 220, 250}) {
        c.view.zoomInButton()->click();
        QCOMPARE(c.view.zoomEdit()->text(), QStringLiteral("%1%").arg(expected));
        QVERIFY(near(c.zoom(), expected / 100.0, 1e-4));
    }
    for (int i = 0; i < 20; ++i)
        c.view.zoomInButton()->click();
    QCOMPARE(c.view.zoomEdit()->text(), QStringLiteral("600%"));
    QVERIFY(!c.view.zoomInButton()->isEnabled());
    QVERIFY(near(c.zoom(), 6.0, 1e-4));

    // Typed values are clamped to 30 … 600; the text follows.
    const QList<QPair<QString, int>> typed = {{"45", 45}, {"5", 30}, {"900", 600}, {"12%5", 125}, {"", 30}};
    for (const auto& entry : typed) {
        c.view.zoomEdit()->setText(entry.first);
        c.view.slot_scaleEditingFinished();
        QCOMPARE(c.view.zoomEdit()->text(), QStringLiteral("%1%").arg(entry.second));
        QCOMPARE(c.view.zoomEdit()->property("scale").toInt(), entry.second);
    }
    QVERIFY(!c.view.zoomEdit()->hasAcceptableInput() || c.view.zoomEdit()->validator());
    QString letters = QStringLiteral("abc");
    int pos = 0;
    QCOMPARE(c.view.zoomEdit()->validator()->validate(letters, pos), QValidator::Invalid);

    // From 100 %, zoom out: 70, 40, 30 and disabled.
    c.view.setImageData(record(plain(1000, 500)));
    c.view.zoomEdit()->setText("100");
    c.view.slot_scaleEditingFinished();
    c.view.zoomOutButton()->setEnabled(true);
    for (int expected : {70, 40, 30}) {
        c.view.zoomOutButton()->click();
        QCOMPARE(c.view.zoomEdit()->text(), QStringLiteral("%1%").arg(expected));
    }
    QVERIFY(!c.view.zoomOutButton()->isEnabled());
}

void TestUploadCanvas::ctrlWheelZoomsAboutPointerWithinBounds()
{
    Canvas c;
    c.view.setAerialViewVisible(true);
    c.view.setImageData(record(plain(1000, 500)));
    const QPointF p(300, 250);
    const QPointF pictureUnder = c.view.viewTransform().inverted().map(p);
    QSignalSpy scale(&c.view, &UploadCanvasView::sig_canvasScale);
    for (int i = 1; i <= 36; ++i)
        wheel(&c.view, p, 120, Qt::ControlModifier);
    QVERIFY(c.zoom() < 6.0 && c.zoom() > 5.7);
    const QPointF stays = c.view.viewTransform().map(pictureUnder);
    QVERIFY(near(stays.x(), p.x(), 1e-3) && near(stays.y(), p.y(), 1e-3));
    QVERIFY(c.view.aerialView()->isVisible());
    wheel(&c.view, p, 120, Qt::ControlModifier);
    QCOMPARE(scale.last().first().toFloat(), 6.0f);
    QVERIFY(near(c.zoom(), 6.0, 1e-5));
    const QTransform at6 = c.view.viewTransform();
    wheel(&c.view, p, 120, Qt::ControlModifier);
    QCOMPARE(c.view.viewTransform(), at6);

    c.view.setImageData(record(plain(1000, 500)));
    for (int i = 0; i < 24; ++i)
        wheel(&c.view, QPointF(400, 300), -120, Qt::ControlModifier);
    QVERIFY(near(c.zoom(), 0.3, 1e-5));
    QVERIFY(!c.view.aerialView()->isVisible());
}

void TestUploadCanvas::eightyPixelRuleTakesBackSteps()
{
    Canvas c;
    c.view.setImageData(record(plain(2000, 20)));
    const QTransform fitted = c.view.viewTransform();
    c.view.setScale(2.0f);  // 16 pixels high: taken back
    QCOMPARE(c.view.viewTransform(), fitted);
    c.view.setScale(12.0f);  // 96 pixels high, but only 400 of 19200 wide matter: stands
    QVERIFY(c.view.visibleWidgetRect().height() >= 80);
    QVERIFY(c.view.viewTransform() != fitted);

    // A pan that would leave less than 80 pixels is taken back.
    c.view.setImageData(record(plain(1000, 500)));
    const QTransform before = c.view.viewTransform();
    press(&c.view, QPointF(400, 300), Qt::MiddleButton);
    drag(&c.view, QPointF(400 + 760, 300), Qt::MiddleButton);
    QCOMPARE(c.view.viewTransform(), before);
    drag(&c.view, QPointF(400 + 700, 300), Qt::MiddleButton);
    QVERIFY(near(c.view.screenImageRect().left(), before.map(QPointF(0, 0)).x() - 60, 1e-6));
}

void TestUploadCanvas::plainWheelPinsLowPicture()
{
    Canvas c;
    c.view.setImageData(record(plain(1000, 500)));  // 400 high, top at 100
    wheel(&c.view, QPointF(400, 300), -120);
    QVERIFY(near(c.view.screenImageRect().bottom(), 599, 1e-6));
    wheel(&c.view, QPointF(400, 300), 120);
    QVERIFY(near(c.view.screenImageRect().top(), 0, 1e-6));
}

void TestUploadCanvas::navigationOff()
{
    Canvas c;
    c.view.setImageData(record(plain(1000, 500)));
    c.view.setDrop(false);
    const QTransform before = c.view.viewTransform();
    wheel(&c.view, QPointF(400, 300), 120);
    wheel(&c.view, QPointF(400, 300), 120, Qt::ControlModifier);
    press(&c.view, QPointF(400, 300), Qt::MiddleButton);
    drag(&c.view, QPointF(300, 300), Qt::MiddleButton);
    QCOMPARE(c.view.viewTransform(), before);
}

void TestUploadCanvas::recordKeepsItsView()
{
    Canvas c;
    c.view.setImageData(record(plain(1000, 500)));
    c.view.setScale(2.0f);
    const IMAGE_DATA kept = c.view.getImageData();
    QCOMPARE(kept.viewTransform, c.view.viewTransform());
    QCOMPARE(kept.viewScale, c.view.getBaseScale());
    c.view.setImageData(record(plain(1000, 500)));
    QSignalSpy scale(&c.view, &UploadCanvasView::sig_canvasScale);
    c.view.setImageData(kept);
    QCOMPARE(c.view.viewTransform(), kept.viewTransform);
    QVERIFY(near(scale.last().first().toFloat(), 2.0, 1e-4));
    QVERIFY(c.view.aerialView()->isVisible());  // zoomed in: shown whatever is allowed

    // A resize returns to the fit and says so.
    QSignalSpy replaced(&c.view, &UploadCanvasView::sig_replaceAction);
    c.view.resize(700, 500);
    QCOMPARE(replaced.count(), 1);
    QCOMPARE(scale.last().first().toFloat(), 1.0f);
    QCOMPARE(float(c.view.getImageData().viewTransform.m22()), c.view.getBaseScale());
}

// Design elements handed to the canvas are not its business: the picture,
// the record and the view stay as they were, and what it shows is painted
// again.
void TestUploadCanvas::designElementsOnlyRepaint()
{
    Canvas c;
    c.view.setImageData(record(plain(400, 300, Qt::blue)));
    c.view.setScale(1.5f);
    const QTransform view = c.view.viewTransform();
    const QImage before = c.view.grab().toImage();
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    c.view.installEventFilter(&counter);
    STRUCT_ELEMENT_DATA element;
    element.path.addRect(0, 0, 50, 50);
    element.rect = QRectF(0, 0, 50, 50);
    c.view.setElementDatas({element, element});
    QTRY_VERIFY(counter.paints > 0);
    QCOMPARE(c.view.viewTransform(), view);
    QCOMPARE(c.view.getImageData().curImage, plain(400, 300, Qt::blue));
    QCOMPARE(c.view.grab().toImage(), before);
    c.view.setElementDatas({});
}

void TestUploadCanvas::miniMapGeometry_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<double>("s");
    QTest::newRow("wide") << QSize(1000, 500) << QPointF(8, 0) << 0.116;
    QTest::newRow("tall") << QSize(500, 1000) << QPointF(0, 8) << 0.072;
    QTest::newRow("wide but high") << QSize(1000, 900) << QPointF(8, 0) << 88.0 / 900;
}

void TestUploadCanvas::miniMapGeometry()
{
    QFETCH(QSize, picture);
    QFETCH(QPointF, offset);
    QFETCH(double, s);
    AerialView map;
    map.setImage(plain(picture.width(), picture.height()));
    QCOMPARE(map.drawOffset(), offset);
    QVERIFY(near(map.pictureTransform().m11(), s, 1e-9));
    // The picture's centre sits on (65, 43).
    const QPointF centre = map.pictureTransform().map(QPointF(picture.width() / 2.0, picture.height() / 2.0));
    QVERIFY(near(centre.x(), 65, 1e-6) && near(centre.y(), 43, 1e-6));
    const QRectF frame = map.frameRectF();
    map.setImage(QImage());
    QCOMPARE(map.frameRectF(), frame);
    QCOMPARE(map.image().size(), picture);
}

void TestUploadCanvas::miniMapDragAndWheel()
{
    QWidget canvas;
    canvas.resize(800, 600);
    auto* map = new AerialView(&canvas);
    QSignalSpy moves(map, &AerialView::sig_aerialViewMove);
    press(map, QPointF(40, 40));
    drag(map, QPointF(50, 40));
    QCOMPARE(moves.count(), 1);
    QCOMPARE(moves.last(), (QList<QVariant>{-60, 0}));
    wheel(map, QPointF(40, 40), 120);
    QCOMPARE(moves.last(), (QList<QVariant>{0, -120}));
    wheel(map, QPointF(40, 40), -120);
    QCOMPARE(moves.last(), (QList<QVariant>{0, 120}));

    // On the canvas the same drag pans the picture by (-60, 0).
    Canvas c;
    c.view.setAerialViewVisible(true);
    c.view.setImageData(record(plain(1000, 500)));
    c.view.setScale(2.0f);
    const double left = c.view.screenImageRect().left();
    emit c.view.aerialView()->sig_aerialViewMove(-60, 0);
    QVERIFY(near(c.view.screenImageRect().left(), left - 60, 1e-6));
}

void TestUploadCanvas::cropStarts_data()
{
    QTest::addColumn<QSize>("picture");  // on an 800 × 600 canvas
    QTest::addColumn<int>("tool");
    QTest::addColumn<QSizeF>("box");
    const QSize wide(1000, 500);  // shown 800 × 400
    QTest::newRow("800x400 free") << wide << 4 << QSizeF(800, 400);
    QTest::newRow("800x400 1:1") << wide << 5 << QSizeF(400, 400);
    QTest::newRow("800x400 2:3") << wide << 6 << QSizeF(266.6667, 400);
    QTest::newRow("800x400 3:2") << wide << 7 << QSizeF(400, 266.6667);
    QTest::newRow("800x400 3:4") << wide << 8 << QSizeF(300, 400);
    QTest::newRow("800x400 4:3") << wide << 9 << QSizeF(400, 300);
    const QSize tall(300, 600);  // shown 300 × 600
    QTest::newRow("300x600 2:3") << tall << 6 << QSizeF(300, 450);
    QTest::newRow("300x600 3:4") << tall << 8 << QSizeF(300, 400);
    QTest::newRow("300x600 3:2") << tall << 7 << QSizeF(300, 200);
    QTest::newRow("300x600 4:3") << tall << 9 << QSizeF(300, 225);
    const QSize mid(450, 600);
    QTest::newRow("450x600 2:3") << mid << 6 << QSizeF(300, 450);
    QTest::newRow("450x600 3:4") << mid << 8 << QSizeF(337.5, 450);
}

void TestUploadCanvas::cropStarts()
{
    QFETCH(QSize, picture);
    QFETCH(int, tool);
    QFETCH(QSizeF, box);
    Canvas c;
    c.view.setImageData(record(plain(picture.width(), picture.height())));
    c.view.setScale(1.5f);
    c.view.setCropType(tool);
    QVERIFY(near(c.zoom(), 1.0, 1e-6));  // re-fitted
    const QRectF r = c.view.screenImageRect();
    const QRectF crop = c.view.getCropRect();
    QVERIFY2(near(crop.width(), box.width(), 0.01) && near(crop.height(), box.height(), 0.01),
             qPrintable(QStringLiteral("%1x%2").arg(crop.width()).arg(crop.height())));
    if (tool == 4)
        QCOMPARE(crop.topLeft(), r.topLeft());
    else
        QVERIFY(near(crop.center().x(), r.center().x(), 1e-3) && near(crop.center().y(), r.center().y(), 1e-3));
    QVERIFY(!c.view.showOriginalButton()->isEnabled());
    c.view.grab();
    QCOMPARE(c.view.getHandles().size(), tool == 4 ? 8 : 4);
}

void TestUploadCanvas::cropMoveAndResize()
{
    Canvas c;
    c.view.setImageData(record(plain(1000, 500)));  // r = (0, 100) 800 × 400
    c.view.setCropType(5);                          // 400 × 400 centred at (400, 300)
    c.view.grab();
    const QRectF r = c.view.screenImageRect();
    QRectF box = c.view.getCropRect();

    // Moving far right leaves the box flush with the picture's right edge.
    press(&c.view, box.center());
    QCOMPARE(c.view.getMouseShape(), SHAPE_MOVE);
    drag(&c.view, box.center() + QPointF(1000, 0));
    QVERIFY(c.view.isCropEditing());
    QVERIFY(near(c.view.getCropRect().right(), r.right(), 1e-3));
    release(&c.view, box.center() + QPointF(1000, 0));
    QVERIFY(!c.view.isCropEditing());

    // Top-left corner of a 4:3 box (400 × 300) dragged outward: keeps its
    // ratio until an edge clamps.
    c.view.setCropType(9);
    c.view.grab();
    box = c.view.getCropRect();
    const QPointF corner = box.topLeft() + QPointF(2, 2);
    press(&c.view, corner);
    QCOMPARE(c.view.getMouseShape(), SHAPE_TOP_LEFT);
    drag(&c.view, corner + QPointF(-20, -15));
    QRectF grown = c.view.getCropRect();
    QVERIFY(near(grown.width() / grown.height(), 4.0 / 3.0, 1e-3) && grown.width() > box.width());
    QVERIFY(near(grown.right(), box.right(), 1e-3) && near(grown.bottom(), box.bottom(), 1e-3));
    drag(&c.view, corner + QPointF(-120, -90));  // past the top: only the top is clamped
    grown = c.view.getCropRect();
    QVERIFY(near(grown.top(), r.top(), 1e-3));
    // Past the anchor corner: ignored, and the next move continues from the last accepted point.
    const QRectF beforeIgnored = c.view.getCropRect();
    drag(&c.view, box.bottomRight() + QPointF(50, 50));
    QCOMPARE(c.view.getCropRect(), beforeIgnored);
    release(&c.view, box.bottomRight());

    // The free box's left edge dragged diagonally changes only the width.
    c.view.setCropType(4);
    c.view.grab();
    box = c.view.getCropRect();
    c.view.setScale(1.0f);
    c.view.grab();
    // shrink first so there is room: right edge handle
    const QPointF rightEdge(box.right() - 1, box.center().y());
    press(&c.view, rightEdge);
    QCOMPARE(c.view.getMouseShape(), SHAPE_RIGHT_EDGE);
    drag(&c.view, rightEdge + QPointF(-200, 77));
    QRectF after = c.view.getCropRect();
    QCOMPARE(after.height(), box.height());
    QVERIFY(after.width() < box.width());
    release(&c.view, rightEdge);
}

void TestUploadCanvas::cropFreeCornerOnAnchorLine()
{
    Canvas c;
    c.view.setImageData(record(plain(1000, 500)));
    c.view.setCropType(4);
    c.view.grab();
    const QRectF box = c.view.getCropRect();
    // The bottom-right corner's anchor is the top-left corner: a previous
    // pointer on the anchor's column would divide by zero.
    const QPointF handle(box.right() - 2, box.bottom() - 2);
    press(&c.view, handle);
    QCOMPARE(c.view.getMouseShape(), SHAPE_BOTTOM_RIGHT);
    drag(&c.view, QPointF(box.left(), box.bottom() - 50));  // x on the anchor's column
    drag(&c.view, QPointF(box.left() + 100, box.bottom() - 60));
    const QRectF after = c.view.getCropRect();
    QVERIFY(std::isfinite(after.width()) && std::isfinite(after.height()));
    QVERIFY(std::isfinite(after.x()) && std::isfinite(after.y()));
    release(&c.view, QPointF(box.left() + 100, box.bottom() - 60));
}

void TestUploadCanvas::cropApply()
{
    Canvas c;
    QImage picture = plain(1000, 500);
    picture.setPixelColor(500, 250, Qt::blue);
    c.view.setImageData(record(picture));
    c.view.setCropType(5);
    QSignalSpy scale(&c.view, &UploadCanvasView::sig_canvasScale);
    QVERIFY(c.view.applyCropImage());
    const IMAGE_DATA d = c.view.getImageData();
    const QString path = UploadWorkDir::path() + QStringLiteral("/cropImage.png");
    QCOMPARE(d.curImagePath, path);
    QCOMPARE(d.baseImagePath, path);
    QCOMPARE(d.cropType, QStringLiteral("1x1"));
    QVERIFY(d.isEdited);
    QCOMPARE(d.curImage.size(), QSize(500, 500));
    QCOMPARE(d.curImage, d.baseImage);
    QCOMPARE(QImage(path).convertToFormat(QImage::Format_ARGB32), d.curImage);
    QCOMPARE(d.curImage.pixelColor(250, 250), QColor(Qt::blue));  // the centre stays the centre
    QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(500, 500));
    QCOMPARE(c.view.getToolMode(), -1);
    QVERIFY(c.view.getCropRect().isEmpty());
    QVERIFY(c.view.showOriginalButton()->isEnabled());
    QCOMPARE(scale.last().first().toFloat(), 1.0f);
    QCOMPARE(c.view.getLastCropRect(), QRectF(250, 0, 500, 500));
}

void TestUploadCanvas::cropApplyRefusedWithoutOverlap()
{
    Canvas c;
    c.view.setImageData(record(plain(1000, 500)));
    c.view.setCropType(5);  // box x 200 … 600
    // Slide the picture left under the box until only 90 pixels show.
    press(&c.view, QPointF(700, 300), Qt::MiddleButton);
    drag(&c.view, QPointF(700 - 710, 300), Qt::MiddleButton);
    QVERIFY(c.view.screenImageRect().right() < c.view.getCropRect().left());
    const IMAGE_DATA before = c.view.getImageData();
    QVERIFY(!c.view.applyCropImage());
    QVERIFY(!QFile::exists(UploadWorkDir::path() + QStringLiteral("/cropImage.png")));
    QCOMPARE(c.view.getImageData().curImage, before.curImage);
    QVERIFY(c.view.getImageData().cropType.isNull());
}

void TestUploadCanvas::resizeDuringCropPlacesFreshBox()
{
    Canvas c;
    c.view.setImageData(record(plain(1000, 500)));
    c.view.setCropType(5);
    c.view.grab();
    press(&c.view, c.view.getCropRect().center());
    drag(&c.view, c.view.getCropRect().center() + QPointF(100, 0));
    release(&c.view, c.view.getCropRect().center());
    QSignalSpy replaced(&c.view, &UploadCanvasView::sig_replaceAction);
    c.view.resize(1000, 600);
    QCOMPARE(replaced.count(), 1);
    const QRectF r = c.view.screenImageRect();
    QVERIFY(near(c.view.getCropRect().width(), std::min(r.width(), r.height()), 0.01));
    QVERIFY(near(c.view.getCropRect().center().x(), r.center().x(), 1e-3));
}

void TestUploadCanvas::brushPenFollowsZoom()
{
    Canvas c(QSize(400, 300));
    c.view.setImageData(record(plain(800, 600)));  // m22 0.5
    c.view.setRadius(50);
    QCOMPARE(c.view.brushPenWidth(), 100);
    Canvas d(QSize(400, 300));
    d.view.setImageData(record(plain(200, 150)));  // m22 2
    d.view.setRadius(50);
    QCOMPARE(d.view.brushPenWidth(), 25);
}

void TestUploadCanvas::eraserAndRestore()
{
    Canvas c(QSize(400, 300));
    QImage base = plain(200, 150, QColor(10, 200, 30, 255));
    base.setPixelColor(100, 75, QColor(10, 200, 30, 120));  // a half-transparent base pixel
    c.view.setImageData(record(base));                      // m22 2
    c.view.setRadius(20);                                   // 10 picture pixels wide
    c.view.setCropType(2);
    QSignalSpy erased(&c.view, &UploadCanvasView::sig_eraseMatting);
    const QPointF click = c.view.viewTransform().map(QPointF(100, 75));
    press(&c.view, click);
    release(&c.view, click);
    QCOMPARE(erased.count(), 1);
    const IMAGE_DATA d = c.view.getImageData();
    QVERIFY(d.isEdited && d.eraseRemoveBg);
    QCOMPARE(qAlpha(d.curImage.pixel(100, 75)), 0);
    QCOMPARE(qAlpha(d.curImage.pixel(103, 75)), 0);    // inside the round dot
    QCOMPARE(qAlpha(d.curImage.pixel(100, 90)), 255);  // outside it
    QCOMPARE(QImage(d.curImagePath).convertToFormat(QImage::Format_ARGB32), d.curImage);

    // Erasing over the cleared pixels again leaves them cleared.
    press(&c.view, click);
    release(&c.view, click);
    QCOMPARE(c.view.getImageData().curImage.pixel(100, 75), 0u);

    // The restore brush brings the base pixels back with their own alpha.
    c.view.setCropType(3);
    QSignalSpy saved(&c.view, &UploadCanvasView::sig_saveAction);
    press(&c.view, click);
    drag(&c.view, click + QPointF(4, 0));
    release(&c.view, click + QPointF(4, 0));
    QCOMPARE(saved.count(), 1);
    const QImage restored = c.view.getImageData().curImage;
    QCOMPARE(restored.pixel(100, 75), base.pixel(100, 75));
    QCOMPARE(qAlpha(restored.pixel(100, 75)), 120);
    QCOMPARE(restored.pixel(103, 75), base.pixel(103, 75));
}

void TestUploadCanvas::eraserStrokeMatchesWholePictureMask()
{
    // The stroke's mask covers only its grown bounds; the pixels it clears
    // must be exactly those a mask over the whole picture would clear.
    Canvas c(QSize(400, 300));
    const QImage base = plain(300, 200);
    c.view.setImageData(record(base));  // m22 4/3
    c.view.setRadius(24);
    c.view.setCropType(2);
    // Pointer positions are whole pixels.
    const QPointF from = c.view.viewTransform().map(QPointF(150, 60)).toPoint();
    const QPointF to = c.view.viewTransform().map(QPointF(230, 150)).toPoint();
    press(&c.view, from);
    drag(&c.view, to);
    release(&c.view, to);
    const QImage erased = c.view.getImageData().curImage;

    QImage reference(base.size(), QImage::Format_ARGB32);
    reference.fill(Qt::transparent);
    {
        QPainter painter(&reference);
        painter.setRenderHint(QPainter::Antialiasing);
        const QTransform inverse = c.view.viewTransform().inverted();
        painter.setPen(QPen(QColor(0, 0, 255, 50), c.view.brushPenWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath dot;
        dot.moveTo(from);
        dot.lineTo(from + QPointF(1, 1));
        painter.drawPath(inverse.map(dot));
        QPainterPath segment;
        segment.moveTo(from);
        segment.lineTo(to);
        painter.drawPath(inverse.map(segment));
    }
    int cleared = 0;
    for (int y = 0; y < base.height(); ++y) {
        for (int x = 0; x < base.width(); ++x) {
            const bool painted = qAlpha(reference.pixel(x, y)) != 0;
            QCOMPARE(qAlpha(erased.pixel(x, y)) == 0, painted);
            cleared += painted;
        }
    }
    QVERIFY(cleared > 1000);
}

// The canvas goes while its click cut-out's worker is busy: the GUI thread
// does not wait for it, and the worker ends on its own.
void TestUploadCanvas::goingWhileACutOutRuns()
{
    auto c = std::make_unique<Canvas>();
    QImage picture(60, 60, QImage::Format_ARGB32);
    picture.fill(QColor(220, 180, 160));
    c->view.setImageData(record(picture));
    c->view.setCropType(1);
    press(&c->view, c->view.viewTransform().map(QPointF(5, 5)));
    QThread* thread = c->view.mattingThread();
    QVERIFY(thread);
    const QString fault = testsupport::endWhileBusy({thread}, [&c] { c.reset(); });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestUploadCanvas::clickCutOutWithWorker()
{
    Canvas c;
    QImage picture(60, 60, QImage::Format_ARGB32);
    picture.fill(QColor(220, 180, 160));
    QPainter(&picture).fillRect(20, 20, 20, 20, Qt::red);
    picture.setPixelColor(59, 0, QColor(0, 0, 0, 0));
    c.view.setImageData(record(picture));
    c.view.setCropType(1);

    QStringList order;
    connect(&c.view, &UploadCanvasView::sig_showLoading, &c.view,
            [&](bool on) { order << (on ? "loading" : "loaded"); });
    connect(&c.view, &UploadCanvasView::sig_choseMatting, &c.view, [&] { order << "chose"; });

    // A transparent pixel and a point beside the picture request nothing.
    press(&c.view, c.view.viewTransform().map(QPointF(59, 0)));
    press(&c.view, QPointF(2, 2));
    QVERIFY(order.isEmpty());
    QVERIFY(!c.view.isMattingPending());
    c.view.setScale(1.5f);
    const QTransform zoomed = c.view.viewTransform();

    press(&c.view, zoomed.map(QPointF(5, 5)));
    QCOMPARE(order, QStringList{"loading"});
    QVERIFY(c.view.isMattingPending());
    press(&c.view, zoomed.map(QPointF(30, 30)));  // while one runs: ignored
    QVERIFY(testsupport::waitUntil([&] { return order.size() == 3; }, 20000));
    QCOMPARE(order, (QStringList{"loading", "chose", "loaded"}));
    const IMAGE_DATA d = c.view.getImageData();
    QVERIFY(d.isEdited && d.selectRemoveBg);
    QCOMPARE(qAlpha(d.curImage.pixel(5, 5)), 0);
    QCOMPARE(d.curImage.pixel(30, 30), qRgba(255, 0, 0, 255));  // the second click did not run
    QCOMPARE(c.view.viewTransform(), zoomed);
    QVERIFY(!c.view.isMattingPending());
}

// The rounded picture label draws the movie's current frame with corners of
// radius 15 cut off; nothing is drawn without a movie.
void TestUploadCanvas::roundedLabelClipsTheFrameCorners()
{
    QMovie movie(qEnvironmentVariable("DORVIK_SOURCE_DIR") + "/editor/images/Layer_icon/layer_attach.gif");
    QVERIFY(movie.jumpToFrame(0));
    const QImage frame = movie.currentImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(frame.size(), QSize(160, 100));
    RadiusLabel label;
    label.resize(frame.size());
    const QColor marker(1, 2, 3);
    auto paint = [&] {
        QImage image(frame.size(), QImage::Format_ARGB32);
        image.fill(marker);
        label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    QCOMPARE(paint().pixelColor(80, 50), marker);  // no movie: nothing drawn
    label.setRadiusMovie(&movie);
    const QImage drawn = paint();
    QCOMPARE(drawn.pixelColor(0, 0), marker);
    QCOMPARE(drawn.pixelColor(159, 99), marker);
    int compared = 0;
    for (int y = 15; y < 85; y += 7) {
        for (int x = 15; x < 145; x += 7) {
            if (frame.pixelColor(x, y).alpha() != 255)
                continue;
            QCOMPARE(drawn.pixelColor(x, y), frame.pixelColor(x, y));
            ++compared;
        }
    }
    QVERIFY(compared > 0);
}

void TestUploadCanvas::toastPlacement()
{
    QWidget window;
    window.resize(900, 700);
    window.show();
    auto* toast = new UploadToast(&window, QStringLiteral("A rather long waiting text that has to wrap"), true);
    toast->setFixedSize(window.size());
    toast->show();
    QVERIFY(toast->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(toast->objectName(), QStringLiteral("UPLOAD_MASK_BG"));
    QCOMPARE(toast->contentFrame()->width(), 138);
    QVERIFY(near(toast->contentFrame()->geometry().center().x(), toast->width() / 2.0, 1.0));
    auto closeAtCorner = [&] {
        return toast->closeButton()->pos() == QPoint(toast->contentFrame()->width() - toast->closeButton()->width(), 0);
    };
    QVERIFY(closeAtCorner());
    toast->setFixedSize(500, 400);
    QApplication::processEvents();
    QVERIFY(closeAtCorner());
    QCOMPARE(toast->movie()->speed(), 500);
    QVERIFY(toast->textLabel()->wordWrap());
    QSignalSpy closed(toast, &UploadToast::sig_close);
    toast->closeButton()->click();
    QCOMPARE(closed.count(), 1);
    QVERIFY(toast->isVisible());  // the page decides

    UploadToast silent(&window, QStringLiteral("wait"), false);
    silent.show();
    QVERIFY(!silent.closeButton()->isVisible());
}

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// A picture larger than the box comes back fitted; the file takes the fitted
// picture only when it is one of the upload's work files (a link there to a
// file elsewhere is not); a picture that fits comes back as the file holds it.
void TestUploadCanvas::loadAndResizeImage_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<int>("place");  // 0 work folder, 1 elsewhere, 2 a link in the work folder to elsewhere
    QTest::addColumn<QSize>("result");
    QTest::addColumn<bool>("rewritten");
    QTest::newRow("work file") << QSize(4000, 3000) << "png" << false << 0 << QSize(2000, 1500) << true;
    QTest::newRow("work file, JPEG") << QSize(4000, 3000) << "jpg" << false << 0 << QSize(2000, 1500) << true;
    QTest::newRow("work file, alpha") << QSize(3000, 100) << "png" << true << 0 << QSize(2000, 67) << true;
    QTest::newRow("fits") << QSize(1000, 800) << "png" << false << 0 << QSize(1000, 800) << false;
    QTest::newRow("elsewhere") << QSize(4000, 3000) << "png" << false << 1 << QSize(2000, 1500) << false;
    QTest::newRow("link to elsewhere") << QSize(1000, 3000) << "png" << false << 2 << QSize(667, 2000) << false;
}

void TestUploadCanvas::loadAndResizeImage()
{
    QFETCH(QSize, source);
    QFETCH(QString, suffix);
    QFETCH(bool, alpha);
    QFETCH(int, place);
    QFETCH(QSize, result);
    QFETCH(bool, rewritten);
    QTemporaryDir elsewhere;
    const QString name = QStringLiteral("picture.") + suffix;
    const QString file = place == 0 ? UploadWorkDir::ensure() + QLatin1Char('/') + name : elsewhere.filePath(name);
    QImage image(source, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(alpha ? QColor(40, 80, 120, 128) : QColor(40, 80, 120));
    QVERIFY(image.save(file));
    QString path = file;
    if (place == 2) {
        path = UploadWorkDir::ensure() + QStringLiteral("/link.") + suffix;
        QVERIFY(QFile::link(file, path));
    }
    const QByteArray before = bytesOf(file);

    QString why = QStringLiteral("not cleared");
    const cv::Mat mat = UploadCanvasView::loadAndResizeImage(path, 2000, 2000, &why);
    QCOMPARE(QSize(mat.cols, mat.rows), result);
    QCOMPARE(mat.channels(), alpha ? 4 : 3);
    QVERIFY(why.isEmpty());
    const cv::Vec3b bgr = alpha ? cv::Vec3b(mat.at<cv::Vec4b>(mat.rows / 2, mat.cols / 2).val)
                                : mat.at<cv::Vec3b>(mat.rows / 2, mat.cols / 2);
    QVERIFY(std::abs(bgr[0] - 120) <= 3 && std::abs(bgr[1] - 80) <= 3 && std::abs(bgr[2] - 40) <= 3);
    if (rewritten) {
        QCOMPARE(QImageReader(file).size(), result);
        QCOMPARE(QImageReader(file).format(), QByteArray(suffix == "jpg" ? "jpeg" : "png"));
    } else {
        QVERIFY(bytesOf(file) == before);
    }
}

// What the picture loader refuses gives an empty matrix, what the user is
// told of it, and no change to the file.
void TestUploadCanvas::loadAndResizeImageRefusals()
{
    QImage big(4000, 3000, QImage::Format_RGB32);
    big.fill(Qt::gray);
    const QString large = UploadWorkDir::ensure() + QStringLiteral("/large.png");
    QVERIFY(big.save(large));
    const QString drawing = UploadWorkDir::ensure() + QStringLiteral("/drawing.png");
    QVERIFY(testsupport::writeFile(drawing, "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>"));
    const QByteArray before = bytesOf(large);
    const int side = ImgLoader::maxSide();
    const qint64 pixels = ImgLoader::maxPixels();
    const struct {
        QString path;
        int cap;
        int width, height;
        ImgLoader::Refusal why;
    } cases[] = {
        {large, 3000, 2000, 2000, ImgLoader::Refusal::TooLarge},
        {drawing, 0, 2000, 2000, ImgLoader::Refusal::NotAPicture},
        {UploadWorkDir::path() + QStringLiteral("/missing.png"), 0, 2000, 2000, ImgLoader::Refusal::Unreadable},
        {large, 0, 0, 2000, ImgLoader::Refusal::Unreadable},
    };
    for (const auto& c : cases) {
        ImgLoader::setSizeCap(c.cap > 0 ? c.cap : side, pixels);
        QString why;
        const cv::Mat mat = UploadCanvasView::loadAndResizeImage(c.path, c.width, c.height, &why);
        ImgLoader::setSizeCap(side, pixels);
        QVERIFY2(mat.empty(), qPrintable(QFileInfo(c.path).fileName()));
        QCOMPARE(why, ImgLoader::refusalText(c.why));
    }
    QVERIFY(bytesOf(large) == before);
}

DORVIK_TEST_MAIN(TestUploadCanvas)
#include "tst_upload_canvas.moc"
