#include "TestSupport.h"

#include "ColorPickerParts.h"

#include <QImage>
#include <QMouseEvent>

namespace {

// A square whose colour area is 200 x 117 pixels (5-pixel margins), shown
// so that it gets its resize events.
void sizeSquare(ColorSVCanvas& square, int areaWidth = 200, int areaHeight = 117)
{
    square.resize(areaWidth + 10, areaHeight + 10);
    if (!square.isVisible()) {
        square.show();
        QVERIFY(QTest::qWaitForWindowExposed(&square));
    }
}

void send(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

class TestColorPickerParts : public QObject {
    Q_OBJECT

private slots:
    // Integer mappings between the marker and saturation / value.
    void squareMappings_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QPoint>("sv");
        QTest::newRow("top left") << QPoint(5, 5) << QPoint(0, 255);
        QTest::newRow("right edge of the area") << QPoint(5 + 199, 5) << QPoint(253, 255);
        QTest::newRow("just past the area") << QPoint(5 + 200, 5) << QPoint(255, 255);
        QTest::newRow("bottom left") << QPoint(5, 5 + 117) << QPoint(0, 0);
        QTest::newRow("middle") << QPoint(5 + 100, 5 + 58) << QPoint(127, 129);
    }

    void squareMappings()
    {
        QFETCH(QPoint, pos);
        QFETCH(QPoint, sv);
        ColorSVCanvas square;
        sizeSquare(square);
        QCOMPARE(square.valueFromPos(pos), sv);
        QCOMPARE(square.availabilityRect(), QRect(5, 5, 200, 117));
        QCOMPARE(square.margin(), 5);
    }

    void squarePositions_data()
    {
        QTest::addColumn<QPoint>("sv");
        QTest::addColumn<QPoint>("pos");
        QTest::newRow("full") << QPoint(255, 255) << QPoint(205, 5);
        QTest::newRow("black") << QPoint(0, 0) << QPoint(5, 122);
        QTest::newRow("half") << QPoint(128, 128) << QPoint(5 + 100, 5 + 58);
    }

    void squarePositions()
    {
        QFETCH(QPoint, sv);
        ColorSVCanvas square;
        sizeSquare(square);
        QTEST(square.posFromValue(sv), "pos");
    }

    void hueBounds_data()
    {
        QTest::addColumn<int>("hue");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("-1") << -1 << false;
        QTest::newRow("0") << 0 << true;
        QTest::newRow("359") << 359 << true;
        QTest::newRow("360") << 360 << false;
    }

    void hueBounds()
    {
        QFETCH(int, hue);
        QFETCH(bool, accepted);
        ColorSVCanvas square;
        sizeSquare(square);
        square.setHue(200);
        QSignalSpy colours(&square, &ColorSVCanvas::sig_colorChanged);
        QCOMPARE(square.setHue(hue, false), accepted);
        QCOMPARE(colours.count(), accepted ? 1 : 0);
        QCOMPARE(square.hue(), accepted ? hue : 200);
        if (accepted) {
            QCOMPARE(colours.first().at(0).value<QColor>(), QColor::fromHsv(hue, 255, 255));
            QCOMPARE(colours.first().at(1).toBool(), false);
        }
    }

    void saturationValueBounds_data()
    {
        QTest::addColumn<QPoint>("sv");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("saturation too big") << QPoint(256, 0) << false;
        QTest::newRow("value negative") << QPoint(0, -1) << false;
        QTest::newRow("black") << QPoint(0, 0) << true;
        QTest::newRow("full") << QPoint(255, 255) << true;
    }

    void saturationValueBounds()
    {
        QFETCH(QPoint, sv);
        QFETCH(bool, accepted);
        ColorSVCanvas square;
        sizeSquare(square);
        square.setHue(120);
        const QPoint before = square.markerPos();
        QSignalSpy colours(&square, &ColorSVCanvas::sig_colorChanged);
        QCOMPARE(square.setSaturationValue(sv), accepted);
        QCOMPARE(colours.count(), accepted ? 1 : 0);
        if (!accepted) {
            QCOMPARE(square.markerPos(), before);
            return;
        }
        QCOMPARE(square.markerPos(), square.posFromValue(sv));
        QCOMPARE(colours.first().at(0).value<QColor>(), QColor::fromHsv(120, sv.x(), sv.y()));
        QCOMPARE(colours.first().at(1).toBool(), true);
    }

    // The first resize puts the marker at the top right and reports the
    // hue's full colour; later resizes keep the marker's pixel position.
    void firstResizePlacesTheMarker()
    {
        ColorSVCanvas square;
        square.setHue(60);
        QCOMPARE(square.markerPos(), QPoint(-1, -1));
        QSignalSpy colours(&square, &ColorSVCanvas::sig_colorChanged);
        sizeSquare(square);
        QCOMPARE(square.markerPos(), QPoint(205, 5));
        QCOMPARE(colours.count(), 1);
        QCOMPARE(colours.first().at(0).value<QColor>(), QColor::fromHsv(60, 255, 255));
        QCOMPARE(colours.first().at(1).toBool(), true);
        sizeSquare(square, 100, 50);
        QCOMPARE(square.markerPos(), QPoint(205, 5));
        QCOMPARE(colours.count(), 1);
    }

    // Press moves the marker silently, a drag reports with update false, the
    // release reports with update true; outside the area only the release.
    void pointerInput()
    {
        ColorSVCanvas square;
        sizeSquare(square);
        square.setHue(0);
        QSignalSpy colours(&square, &ColorSVCanvas::sig_colorChanged);
        send(&square, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        QCOMPARE(square.markerPos(), QPoint(5, 5));
        QCOMPARE(colours.count(), 0);
        send(&square, QEvent::MouseMove, QPoint(105, 63), Qt::LeftButton);
        send(&square, QEvent::MouseMove, QPoint(300, 63), Qt::LeftButton);  // outside: ignored
        QCOMPARE(colours.count(), 1);
        QCOMPARE(colours.last().at(1).toBool(), false);
        send(&square, QEvent::MouseButtonRelease, QPoint(300, 63), Qt::NoButton);
        QCOMPARE(colours.count(), 2);
        QCOMPARE(colours.last().at(1).toBool(), true);
        QCOMPARE(colours.last().at(0).value<QColor>(), square.color());
        QCOMPARE(square.markerPos(), QPoint(105, 63));

        send(&square, QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton);
        QCOMPARE(square.markerPos(), QPoint(105, 63));
        send(&square, QEvent::MouseButtonRelease, QPoint(1, 1), Qt::NoButton);
        QCOMPARE(colours.count(), 3);
        QCOMPARE(colours.last().at(1).toBool(), true);
    }

    // A square with no colour area neither divides by zero nor moves its
    // marker.
    void emptyAreaIsGuarded()
    {
        ColorSVCanvas square;
        square.resize(10, 40);
        square.show();  // the first resize finds no area to place the marker in
        QVERIFY(QTest::qWaitForWindowExposed(&square));
        QCOMPARE(square.valueFromPos(QPoint(3, 3)), QPoint(0, 0));
        QVERIFY(!square.setSaturationValue(10, 10));
        QCOMPARE(square.markerPos(), QPoint(-1, -1));
        send(&square, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        send(&square, QEvent::MouseMove, QPoint(5, 6), Qt::LeftButton);
        send(&square, QEvent::MouseButtonRelease, QPoint(5, 6), Qt::NoButton);
        QCOMPARE(square.markerPos(), QPoint(-1, -1));
        QVERIFY(square.color().isValid());
        QVERIFY(!square.grab().isNull());
    }

    // A press jumps to truncate(max * x / width) without a report; a drag
    // reports with false, the release with true.
    void sliderPressValue()
    {
        ColorHueBar bar(nullptr, 16);
        ColorSlider* slider = bar.slider();
        slider->setFixedWidth(300);
        slider->resize(300, 24);
        QSignalSpy values(&bar, &ColorHueBar::sig_valueChanged);
        QSignalSpy moves(slider, &QSlider::valueChanged);
        send(slider, QEvent::MouseButtonPress, QPoint(299, 10), Qt::LeftButton);
        // The press takes the pressed value first (the slider's own press
        // handling may then page on).
        QVERIFY(!moves.isEmpty());
        QCOMPARE(moves.first().at(0).toInt(), 357);
        QCOMPARE(values.count(), 0);
        send(slider, QEvent::MouseMove, QPoint(150, 10), Qt::LeftButton);
        QCOMPARE(values.count(), 1);
        QCOMPARE(values.last().at(0).toInt(), 179);
        QCOMPARE(values.last().at(1).toBool(), false);
        send(slider, QEvent::MouseMove, QPoint(400, 10), Qt::LeftButton);  // off the bar: no report
        QCOMPARE(values.count(), 1);
        send(slider, QEvent::MouseButtonRelease, QPoint(400, 10), Qt::NoButton);
        QCOMPARE(values.count(), 2);
        QCOMPARE(values.last().at(1).toBool(), true);
        QCOMPARE(values.last().at(0).toInt(), slider->value());
        bar.setValue(400);
        QCOMPARE(bar.value(), 359);
    }

    void hueBarLook()
    {
        ColorHueBar bar(nullptr, 16);
        QCOMPARE(bar.slider()->minimum(), 0);
        QCOMPARE(bar.slider()->maximum(), 359);
        QCOMPARE(bar.slider()->height(), 24);
        const QString style = bar.slider()->styleSheet();
        QVERIFY(style.contains("stop:0.5 hsv(179,255,255)"));
        QVERIFY(style.contains("border-radius: 12px;"));
        QCOMPARE(bar.layout()->contentsMargins(), QMargins(6, 6, 6, 6));
    }

    // Alpha bar: opaque colour kept, its style fades from transparent, every
    // change of the slider reports the colour with that alpha.
    void alphaBar()
    {
        ColorAlphaBar bar;
        QCOMPARE(bar.color(), QColor(255, 0, 0, 255));
        QSignalSpy colours(&bar, &ColorAlphaBar::sig_colorChanged);
        bar.setColor(QColor(0, 0, 255, 10));
        QCOMPARE(colours.count(), 1);
        QCOMPARE(colours.last().at(0).value<QColor>(), QColor(0, 0, 255, 255));
        QVERIFY(bar.slider()->styleSheet().contains("stop:0 #000000ff,stop:1 #0000ff"));
        QVERIFY(bar.slider()->styleSheet().contains("height: 12px;"));
        bar.setValue(128);
        QCOMPARE(colours.count(), 2);
        QCOMPARE(colours.last().at(0).value<QColor>(), QColor(0, 0, 255, 128));
        QCOMPARE(bar.color().alpha(), 128);
        bar.resize(200, 40);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QCOMPARE(bar.checker()->geometry(), QRect(0, 14, 200, 12));
    }

    // Cells of 6 pixels, grey where row + column is even.
    void checkerboard()
    {
        ColorChecker checker;
        checker.resize(20, 13);
        const QImage image = checker.grab().toImage();
        QCOMPARE(image.pixelColor(1, 1), QColor(0x80, 0x80, 0x80));
        QCOMPARE(image.pixelColor(7, 1), QColor(Qt::white));
        QCOMPARE(image.pixelColor(7, 7), QColor(0x80, 0x80, 0x80));
        QCOMPARE(image.pixelColor(19, 12), QColor(Qt::white));
    }
};

DORVIK_TEST_MAIN(TestColorPickerParts)
#include "tst_color_picker_parts.moc"
