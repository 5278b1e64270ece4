// The pressure slider: range and value, handle placement, steps, dragging
// and the numbers it draws.

#include "TestSupport.h"

#include "MakeCutPressureSlider.h"

#include <QImage>

class TestPressureSlider : public QObject {
    Q_OBJECT

private slots:
    void rangeAndValueAreClamped()
    {
        MakeCutPressureSlider slider;
        QCOMPARE(slider.minimum(), 0.0f);
        QCOMPARE(slider.maximum(), 99.0f);
        QVERIFY(!slider.hasHandle());
        slider.setRange(800, 700);
        QCOMPARE(slider.minimum(), 700.0f);
        QCOMPARE(slider.maximum(), 700.0f);

        QSignalSpy changed(&slider, &MakeCutPressureSlider::sig_updatePressure);
        slider.setRange(650, 1000);
        slider.setCurValue(1200);
        QCOMPARE(slider.getCurValue(), 1000.0f);
        slider.setCurValue(100);
        QCOMPARE(slider.getCurValue(), 650.0f);
        QVERIFY(slider.hasHandle());
        QCOMPARE(changed.count(), 0);  // set by the host: not reported
    }

    void handleFollowsTheValue()
    {
        MakeCutPressureSlider slider;
        slider.resize(820, 60);
        slider.setRange(650, 1000);
        slider.setCurValue(825);
        QCOMPARE(slider.handleCentre(), QPointF(410, (60 - 1) / 2 - 5));
        slider.setCurValue(650);
        QCOMPARE(slider.handleCentre().x(), 10.0);
        slider.setRange(0, 0);
        slider.setCurValue(0);
        QCOMPARE(slider.handleCentre().x(), 10.0);  // no range: at the start
    }

    void handleAndNumbersForRanges_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        QTest::addColumn<float>("value");
        QTest::addColumn<double>("centreX");
        QTest::addColumn<QStringList>("texts");  // above, left, right
        QTest::newRow("at the minimum") << 400 << 650.f << 1000.f << 650.f << 10.0 << QStringList{"25", "25", "375"};
        QTest::newRow("middle of 820") << 820 << 650.f << 1000.f << 825.f << 410.0 << QStringList{"200", "25", "375"};
        QTest::newRow("at the maximum") << 220 << 600.f << 800.f << 800.f << 210.0 << QStringList{"175", "-25", "175"};
        QTest::newRow("fraction cut") << 300 << 650.f << 1000.f << 700.9f << 10 + 280 * (50.9 / 350)
                                      << QStringList{"75", "25", "375"};
        QTest::newRow("min equals max") << 300 << 700.f << 700.f << 700.f << 10.0 << QStringList{"75", "75", "75"};
    }
    void handleAndNumbersForRanges()
    {
        QFETCH(int, width);
        QFETCH(float, min);
        QFETCH(float, max);
        QFETCH(float, value);
        QFETCH(double, centreX);
        QFETCH(QStringList, texts);
        MakeCutPressureSlider slider;
        slider.resize(width, 60);
        slider.setRange(min, max);
        slider.setCurValue(value);
        QVERIFY(qAbs(slider.handleCentre().x() - centreX) < 0.01);
        QCOMPARE(slider.handleCentre().y(), 24.0);
        QCOMPARE((QStringList{slider.valueText(), slider.minimumText(), slider.maximumText()}), texts);
        // Painting an empty range must not divide by zero.
        QImage image(slider.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        slider.render(&image);
    }

    // The numbers in the program's language: its digits and sign, and no
    // group sign in a pressure of four digits ("1.150" reads as a decimal
    // in German).
    void numbersInTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("texts");  // above, left, right
        QTest::newRow("en") << "en_US" << QStringList{"1150", "-25", "1375"};
        QTest::newRow("de") << "de_DE" << QStringList{"1150", "-25", "1375"};
        QTest::newRow("ar") << "ar_EG"
                            << QStringList{
                                   "١١٥٠",
                                   QString(QLocale(QStringLiteral("ar_EG")).negativeSign()) + QStringLiteral("٢٥"),
                                   "١٣٧٥"};
    }
    void numbersInTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, texts);
        QLocale::setDefault(QLocale(locale));
        MakeCutPressureSlider slider;
        slider.resize(820, 60);
        slider.setRange(600, 2000);
        slider.setCurValue(1775);
        const QStringList shown{slider.valueText(), slider.minimumText(), slider.maximumText()};
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(shown, texts);
    }

    void draggingOnAnEmptyRangeKeepsTheValue()
    {
        MakeCutPressureSlider slider;
        slider.resize(200, 60);
        slider.setRange(700, 700);
        slider.setCurValue(700);
        const QPoint centre = slider.handleCentre().toPoint();
        QSignalSpy changed(&slider, &MakeCutPressureSlider::sig_updatePressure);
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, centre);
        QMouseEvent move(QEvent::MouseMove, QPointF(centre.x() + 30, centre.y()), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&slider, &move);
        QCOMPARE(changed.last().first().toInt(), 700);
        QCOMPARE(slider.getCurValue(), 700.0f);
    }

    void stepsAreClampedAndAlwaysReported()
    {
        MakeCutPressureSlider slider;
        slider.resize(300, 60);
        slider.setRange(650, 1000);
        slider.setCurValue(997);
        QSignalSpy changed(&slider, &MakeCutPressureSlider::sig_updatePressure);
        slider.slot_mulValue();
        slider.slot_mulValue();
        QCOMPARE(slider.getCurValue(), 1000.0f);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().first().toInt(), 1000);
        slider.setCurValue(652);
        slider.slot_subValue();
        QCOMPARE(slider.getCurValue(), 650.0f);
        QCOMPARE(changed.last().first().toInt(), 650);
        QCOMPARE(changed.count(), 3);
    }

    void draggingMovesTheHandleWithinTheTrack()
    {
        MakeCutPressureSlider slider;
        slider.resize(220, 60);
        slider.setRange(600, 800);
        slider.setCurValue(700);  // centre at x 110
        const QPoint centre = slider.handleCentre().toPoint();
        QSignalSpy changed(&slider, &MakeCutPressureSlider::sig_updatePressure);

        // A press beside the handle starts nothing.
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(180, centre.y()));
        QVERIFY(!slider.isDragging());
        QTest::mouseMove(&slider, QPoint(200, centre.y()));
        QCOMPARE(changed.count(), 0);

        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, centre);
        QVERIFY(slider.isDragging());
        QMouseEvent move(QEvent::MouseMove, QPointF(centre.x() + 50, centre.y()), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&slider, &move);
        QCOMPARE(changed.last().first().toInt(), 750);
        QCOMPARE(slider.handleCentre().x(), 160.0);

        // Past the start: the minimum is reported, the handle stays inside.
        QMouseEvent far(QEvent::MouseMove, QPointF(-200, centre.y()), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&slider, &far);
        QCOMPARE(changed.last().first().toInt(), 600);
        QCOMPARE(slider.handleCentre().x(), 160.0);
        QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(0, centre.y()));
        QVERIFY(!slider.isDragging());
    }

    void numbersAreShownLessTheOffset()
    {
        MakeCutPressureSlider slider;
        slider.resize(400, 80);
        slider.setRange(650, 1000);
        slider.setCurValue(650);
        QImage withText(slider.size(), QImage::Format_ARGB32);
        withText.fill(Qt::white);
        slider.render(&withText);
        slider.setDrawText(false);
        QImage without(slider.size(), QImage::Format_ARGB32);
        without.fill(Qt::white);
        slider.render(&without);
        QVERIFY(withText != without);  // the three numbers are drawn only with texts on
        // Texts are dark pixels above the handle (value "25") and below the track.
        auto darkRows = [](const QImage& image, int top, int bottom) {
            int dark = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = 0; x < image.width(); ++x)
                    dark += qGray(image.pixel(x, y)) < 60 ? 1 : 0;
            return dark;
        };
        QVERIFY(darkRows(withText, 0, 20) > 0);
        QCOMPARE(darkRows(without, 0, 20), 0);
    }
};

DORVIK_TEST_MAIN(TestPressureSlider)
#include "tst_pressure_slider.moc"
