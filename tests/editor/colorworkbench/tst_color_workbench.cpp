#include "TestSupport.h"

#include "ColorSetWidget.h"
#include "ColorWorkbench.h"
#include "CutPushButton.h"
#include "JxPushButton.h"
#include "LineEdit.h"

#include <QLineEdit>

// The material-colour pop-up: swatches of the selection's fill colours over
// a colour set widget, and the colour-text parser.
class TestColorWorkbench : public QObject {
    Q_OBJECT

    static QStringList namesOf(const QList<CutPushButton*>& swatches)
    {
        QStringList names;
        for (CutPushButton* swatch : swatches)
            names << swatch->property("color").toString() + (swatch->isChecked() ? "*" : "");
        return names;
    }

private slots:
    void colourList()
    {
        ColorWorkbench bench;
        bench.setColorList({});
        QVERIFY(bench.swatches().isEmpty());
        bench.setColorList({QColor(Qt::red), QColor(Qt::blue)});
        QCOMPARE(namesOf(bench.swatches()), QStringList({"#ff0000*", "#0000ff"}));
        QCOMPARE(bench.swatches().first()->size(), QSize(20, 20));
        QCOMPARE(bench.swatches().first()->getBorderColor(), QColor("#EAEAEA"));
        bench.setColorList({QColor(Qt::green)});
        QCOMPARE(namesOf(bench.swatches()), QStringList({"#00ff00*"}));
    }

    // A swatch click collapses the row to that colour and reports it whole.
    void swatchClickCollapsesTheRow()
    {
        ColorWorkbench bench;
        bench.setColorList({QColor(Qt::red), QColor(Qt::blue), QColor(Qt::black)});
        QSignalSpy colours(&bench, &ColorWorkbench::sig_colorChanged);
        QTest::mouseClick(bench.swatches().at(1), Qt::LeftButton);
        QCOMPARE(colours.count(), 1);
        QCOMPARE(colours.first().at(0).value<QColor>(), QColor(Qt::blue));
        QCOMPARE(colours.first().at(1).toFloat(), 1.0f);
        QCOMPARE(namesOf(bench.swatches()), QStringList({"#0000ff*"}));
        QCOMPARE(bench.swatches().first()->getBorderWidth(), 0);
    }

    // A colour of the colour set widget collapses the row to one bordered
    // swatch and keeps the widget's alpha.
    void colourSetWidgetChoice()
    {
        ColorWorkbench bench;
        bench.setColorList({QColor(Qt::red), QColor(Qt::blue)});
        QSignalSpy colours(&bench, &ColorWorkbench::sig_colorChanged);
        emit bench.colorSetWidget()->sig_colorChanged(QColor("#123456"), 0.3f);
        QCOMPARE(colours.count(), 1);
        QCOMPARE(colours.first().at(1).toFloat(), 0.3f);
        QCOMPARE(namesOf(bench.swatches()), QStringList({"#123456*"}));
        QCOMPARE(bench.swatches().first()->getBorderWidth(), 1);
        QCOMPARE(bench.swatches().first()->getBorderColor(), QColor("#EAEAEA"));
    }

    // setColor shows the colour in the panel without a report.
    void setColorReportsNothing()
    {
        ColorWorkbench bench;
        QSignalSpy colours(&bench, &ColorWorkbench::sig_colorChanged);
        bench.setColor(QColor(Qt::blue), 0.5f);
        QCOMPARE(bench.colorSetWidget()->color(), QColor(Qt::blue));
        QCOMPARE(bench.colorSetWidget()->alpha(), 0.5f);
        QCOMPARE(colours.count(), 0);
    }

    // Focus inside (the hex field) keeps it open, focus elsewhere hides it,
    // focus leaving the application keeps it; showing announces itself.
    void focusRule()
    {
        QWidget canvas;
        auto* elsewhere = new QLineEdit(&canvas);
        canvas.show();
        ColorWorkbench bench;
        QSignalSpy shown(&bench, &ColorWorkbench::sig_menuShow);
        bench.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bench));
        QCOMPARE(shown.count(), 1);
        emit qApp->focusChanged(nullptr, bench.colorSetWidget()->hexField()->lineEdit());
        QVERIFY(bench.isVisible());
        emit qApp->focusChanged(elsewhere, nullptr);
        QVERIFY(bench.isVisible());
        emit qApp->focusChanged(nullptr, elsewhere);
        QVERIFY(!bench.isVisible());
        QVERIFY(bench.isSelfAncestor(bench.colorSetWidget()->hexField()));
        QVERIFY(!bench.isSelfAncestor(elsewhere));
    }

    void colourTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("hex") << "#ff8800" << QColor(0xff, 0x88, 0x00);
        QTest::newRow("keyword") << "orange" << QColor("orange");
        QTest::newRow("rgb") << "rgb(10, 20, 30)" << QColor(10, 20, 30);
        QTest::newRow("rgba fraction") << "rgba(10,20,30,0.5)" << QColor(10, 20, 30, 128);
        QTest::newRow("rgba byte") << "rgba(10,20,30,128)" << QColor(10, 20, 30, 128);
        QTest::newRow("rgba one") << "rgba(10,20,30,1)" << QColor(10, 20, 30, 255);
        QTest::newRow("rgba with three numbers") << "rgba(10,20,30)" << QColor(10, 20, 30);
        QTest::newRow("hsv") << "hsv(120,255,255)" << QColor(0, 255, 0);
        QTest::newRow("two numbers") << "rgb(1,2)" << QColor();
        QTest::newRow("unknown model") << "cmyk(1,2,3)" << QColor();
        QTest::newRow("out of range") << "rgb(300,0,0)" << QColor();
        QTest::newRow("no numbers") << "rgb()" << QColor();
        QTest::newRow("not a number part") << "rgb(12.5,0,0)" << QColor(0, 0, 0);
        QTest::newRow("alpha past the int range") << "rgba(10,20,30,99999999999999999999)" << QColor();
    }

    void colourTexts()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        const QColor parsed = ColorWorkbench::colorFromStr(text);
        QCOMPARE(parsed.isValid(), colour.isValid());
        if (colour.isValid())
            QCOMPARE(parsed.rgba(), colour.rgba());
    }
};

DORVIK_TEST_MAIN(TestColorWorkbench)
#include "tst_color_workbench.moc"
