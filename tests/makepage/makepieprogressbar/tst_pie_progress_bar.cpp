// The job progress widget: setters and clamping, the percentage text, the
// painted sweep, and the job buttons.
#include "TestSupport.h"

#include "MakePieProgressBar.h"

#include <QImage>
#include <QPushButton>
#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace {

// The colour of the painted bar at an angle (degrees, counter-clockwise from
// three o'clock) on the ring's centre line.
QColor ringColourAt(PieProgressBar& bar, double degrees)
{
    QImage image(bar.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    bar.render(&image);
    const double left = (bar.width() - 1) / 2 - 75;
    const double top = (bar.height() - 1) / 2 - 75;
    const QPointF centre(left + 75, top + 75);
    const double radius = 135 / 2.0;
    const double a = degrees * M_PI / 180.0;
    return image.pixelColor(QPointF(centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a)).toPoint());
}

}  // namespace

class TestPieProgressBar : public QObject {
    Q_OBJECT
private slots:
    void rangeAndValueSetters_data();
    void rangeAndValueSetters();
    void textAndDecimals();
    void angleAndPenWidths();
    void ringSweepsClockwiseFromTwelve();
    void buttonsFollowTheJob();
};

void TestPieProgressBar::rangeAndValueSetters_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    // Starting from range 0..100 and value 90.
    QTest::newRow("value above maximum") << "value" << 150 << 0 << 0 << 100 << 100;
    QTest::newRow("value below minimum") << "value" << -5 << 0 << 0 << 100 << 0;
    QTest::newRow("swapped range clamps") << "range" << 80 << 20 << 20 << 80 << 80;
    QTest::newRow("minimum above maximum swaps") << "minimum" << 120 << 0 << 100 << 120 << 100;
    QTest::newRow("maximum below value clamps") << "maximum" << 50 << 0 << 0 << 50 << 50;
    QTest::newRow("maximum below minimum swaps") << "maximum" << -10 << 0 << -10 << 0 << 0;
}

void TestPieProgressBar::rangeAndValueSetters()
{
    QFETCH(QString, call);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    MakePieProgressBar widget(nullptr, PieProgressBar::Ring);
    widget.setValue(90);
    if (call == "value")
        widget.setValue(a);
    else if (call == "range")
        widget.setRange(a, b);
    else if (call == "minimum")
        widget.setMinimum(a);
    else
        widget.setMaximum(a);
    QCOMPARE(widget.bar()->getMinValue(), minimum);
    QCOMPARE(widget.getMaxValue(), maximum);
    QCOMPARE(widget.getValue(), value);
}

void TestPieProgressBar::textAndDecimals()
{
    PieProgressBar bar;
    bar.setValue(25);
    QCOMPARE(bar.percentText(), QStringLiteral("25%"));
    bar.setDecimals(2);
    QCOMPARE(bar.percentText(), QStringLiteral("25.00%"));
    bar.setDecimals(-1);
    QCOMPARE(bar.decimals(), 2);
    bar.setRange(20, 80);
    bar.setValue(50);
    QCOMPARE(bar.percentText(), QStringLiteral("50.00%"));
    QCOMPARE(bar.sweepDegrees(), 180.0);
    bar.setRange(5, 5);  // empty range: no sweep, 0 %
    QCOMPARE(bar.sweepDegrees(), 0.0);
    QCOMPARE(bar.percentText(), QStringLiteral("0.00%"));
}

void TestPieProgressBar::angleAndPenWidths()
{
    PieProgressBar bar(nullptr, PieProgressBar::Pie);
    QCOMPARE(bar.startAngle(), 90.0);
    bar.setStartAngle(45);
    bar.setOutlinePenWidth(3);
    bar.setDataPenWidth(2);
    QCOMPARE(bar.startAngle(), 45.0);
    QCOMPARE(bar.outlinePenWidth(), 3.0);
    QCOMPARE(bar.dataPenWidth(), 2.0);
    bar.setStartAngle(std::numeric_limits<double>::quiet_NaN());
    QVERIFY(std::isnan(bar.startAngle()));
    bar.setBarStyle(PieProgressBar::Outline);
    QCOMPARE(bar.barStyle(), PieProgressBar::Outline);
}

void TestPieProgressBar::ringSweepsClockwiseFromTwelve()
{
    PieProgressBar bar(nullptr, PieProgressBar::Ring);
    bar.resize(200, 200);
    const QColor data(QStringLiteral("#0078D6"));
    const QColor base(QStringLiteral("#DEE3E7"));
    // At the minimum only the base ring shows.
    QCOMPARE(ringColourAt(bar, 45), base);
    bar.setValue(25);
    // A quarter from twelve o'clock to three o'clock, clockwise.
    QCOMPARE(ringColourAt(bar, 45), data);
    QCOMPARE(ringColourAt(bar, 135), base);
    QCOMPARE(ringColourAt(bar, -45), base);
}

void TestPieProgressBar::buttonsFollowTheJob()
{
    MakePieProgressBar widget;
    widget.show();
    QSignalSpy stop(&widget, &MakePieProgressBar::sig_stop);
    QSignalSpy unload(&widget, &MakePieProgressBar::sig_unload);
    QSignalSpy ok(&widget, &MakePieProgressBar::sig_okClicked);
    QVERIFY(widget.isRunning());
    QVERIFY(widget.stopButton()->isVisible());
    QVERIFY(!widget.unloadButton()->isVisible());
    QVERIFY(!widget.completedButton()->isVisible());
    widget.stopButton()->click();
    QCOMPARE(stop.takeFirst(), QVariantList{false});
    QCOMPARE(widget.stopButton()->text(), MakePieProgressBar::tr("cut_Start"));
    QVERIFY(widget.unloadButton()->isVisible());
    widget.unloadButton()->click();
    QCOMPARE(unload.count(), 1);
    widget.stopButton()->click();
    QCOMPARE(stop.takeFirst(), QVariantList{true});
    QVERIFY(!widget.unloadButton()->isVisible());
    widget.setCutState(true);
    QVERIFY(widget.completedButton()->isVisible());
    QVERIFY(!widget.stopButton()->isVisible());
    widget.completedButton()->click();
    QCOMPARE(ok.count(), 1);
    widget.resetWin();
    QVERIFY(!widget.completedButton()->isVisible());
    QVERIFY(widget.stopButton()->isVisible());
    QCOMPARE(widget.stopButton()->text(), MakePieProgressBar::tr("cut_Stop"));
}

DORVIK_TEST_MAIN(TestPieProgressBar)
#include "tst_pie_progress_bar.moc"
