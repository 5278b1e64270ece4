#include "TestSupport.h"

#include "ColorPickerParts.h"
#include "ColorSetWidget.h"
#include "CutPushButton.h"
#include "JxPushButton.h"
#include "LineEdit.h"
#include "ProgramLanguage.h"
#include "TypedNumbers.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QValidator>

namespace {

// The user types into a line-edit field and finishes the edit.
void typeInto(JxPushButton* field, const QString& text)
{
    field->lineEdit()->setText(text);
    emit field->lineEdit()->editingFinished();
}

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

class TestColorSetWidget : public QObject {
    Q_OBJECT

    // A built panel of the default sizes, 250 wide.
    struct Panel {
        ColorSetWidget widget;
        Panel()
        {
            widget.initWin();
            widget.resize(250, 260);
            widget.layout()->activate();
        }
    };

private slots:
    // 28 preset swatches in four rows of seven below an empty first row.
    void presetPalette()
    {
        Panel panel;
        const QList<CutPushButton*> swatches = panel.widget.swatches();
        QCOMPARE(swatches.size(), 28);
        QStringList colours;
        for (CutPushButton* swatch : swatches) {
            colours << swatch->property("color").toString();
            QCOMPARE(swatch->property("style").toString(), QStringLiteral("color"));
            QCOMPARE(swatch->size(), QSize(20, 20));
            QCOMPARE(swatch->getBorderWidth(), 1);
            QVERIFY(!swatch->isCheckable());
        }
        QCOMPARE(colours.first(), QStringLiteral("#ef9999"));
        QCOMPARE(colours.at(9), QStringLiteral("#3f51b5"));
        QCOMPARE(colours.at(16), QStringLiteral("#3f51b5"));
        QCOMPARE(colours.last(), QStringLiteral("#8d5609"));
        QCOMPARE(colours, ColorSetWidget::paletteColors());
        auto* grid = panel.widget.findChild<QGridLayout*>();
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(swatches.at(8)), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QPoint(column, row), QPoint(1, 2));
        QCOMPARE(panel.widget.square()->height(), 117);
        QCOMPARE(panel.widget.hexField()->objectName(), QStringLiteral("COLOR_LINEEDIT"));
        QVERIFY(panel.widget.opacityField()->isHidden());
        QCOMPARE(panel.widget.hexField()->getText(), QStringLiteral("#000000"));
        QCOMPARE(panel.widget.opacityField()->getText(), QStringLiteral("100%"));
    }

    // The sizes an owner sets before initWin.
    void ownerSizes()
    {
        ColorSetWidget widget;
        widget.setFont(QFont());  // before initWin: nothing to set
        widget.setAhpEditEnable(true);
        QVERIFY(!widget.opacityField());
        widget.setCanvasHeight(252);
        widget.setColorSize(40, 40);
        widget.setHsvBarHeight(24);
        widget.setBaseLayoutSpacing(20);
        widget.initWin();
        QCOMPARE(widget.square()->height(), 252);
        QCOMPARE(widget.swatches().first()->size(), QSize(40, 40));
        QCOMPARE(widget.preview()->size(), QSize(40, 40));
        QCOMPARE(widget.findChild<QGridLayout*>()->spacing(), 20);
        QVERIFY(widget.opacityField()->isHidden());
        widget.setAhpEditEnable(true);
        QVERIFY(!widget.opacityField()->isHidden());
        QFont font;
        font.setPixelSize(16);
        widget.setFont(font);
        QCOMPARE(widget.hexField()->lineEdit()->font().pixelSize(), 16);
    }

    void hexEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QColor>("reported");
        QTest::newRow("six digits") << "ff0000"
                                    << "#FF0000" << QColor(Qt::red);
        QTest::newRow("with a hash") << "#00ff00"
                                     << "#00FF00" << QColor(Qt::green);
        QTest::newRow("keyword") << "red"
                                 << "#FF0000" << QColor(Qt::red);
        QTest::newRow("five digits") << "12345"
                                     << "12345" << QColor();
        QTest::newRow("not hex") << "#GG0000"
                                 << "#GG0000" << QColor();
    }

    void hexEntry()
    {
        QFETCH(QString, typed);
        QFETCH(QColor, reported);
        Panel panel;
        panel.widget.opacityField()->setText(QStringLiteral("40%"));
        QSignalSpy colours(&panel.widget, &ColorSetWidget::sig_colorChanged);
        typeInto(panel.widget.hexField(), typed);
        QTEST(panel.widget.hexField()->getText(), "shown");
        if (!reported.isValid()) {
            QCOMPARE(colours.count(), 0);
            QCOMPARE(panel.widget.color(), QColor(QStringLiteral("#000000")));
            return;
        }
        QCOMPARE(colours.count(), 1);
        QCOMPARE(colours.first().at(0).value<QColor>(), reported);
        QCOMPARE(colours.first().at(1).toFloat(), 0.4f);
        QCOMPARE(panel.widget.color(), reported);
        QCOMPARE(panel.widget.hueBar()->value(), reported.hsvHue());
    }

    // setColor shows everything and reports nothing.
    void setColorShowsWithoutReporting()
    {
        Panel panel;
        QSignalSpy colours(&panel.widget, &ColorSetWidget::sig_colorChanged);
        panel.widget.setColor(QColor(Qt::blue), 0.5f);
        QCOMPARE(colours.count(), 0);
        QCOMPARE(panel.widget.hexField()->getText(), QStringLiteral("#0000FF"));
        QCOMPARE(panel.widget.opacityField()->getText(), QStringLiteral("50%"));
        QCOMPARE(panel.widget.hueBar()->value(), 240);
        QCOMPARE(panel.widget.square()->hue(), 240);
        const QRect area = panel.widget.square()->availabilityRect();
        QCOMPARE(panel.widget.square()->markerPos(), QPoint(area.left() + area.width(), area.top()));
        QVERIFY(panel.widget.preview()->styleSheet().contains("background-color:#0000ff;"));

        // A grey: hue 0, marker on the left edge at the grey's value.
        panel.widget.setColor(QColor(128, 128, 128), 1.0f);
        QCOMPARE(panel.widget.hueBar()->value(), 0);
        QCOMPARE(panel.widget.square()->hue(), 0);
        QCOMPARE(panel.widget.square()->markerPos().x(), area.left());
        QCOMPARE(panel.widget.square()->markerPos(), panel.widget.square()->posFromValue(QPoint(0, 128)));
        QCOMPARE(colours.count(), 0);
    }

    // A swatch reports its colour at full opacity; the panel takes the
    // opacity field's value.
    void swatchClick()
    {
        Panel panel;
        panel.widget.opacityField()->setText(QStringLiteral("30%"));
        QSignalSpy colours(&panel.widget, &ColorSetWidget::sig_colorChanged);
        CutPushButton* indigo = panel.widget.swatches().at(9);
        QTest::mouseClick(indigo, Qt::LeftButton);
        QCOMPARE(colours.count(), 1);
        QCOMPARE(colours.first().at(0).value<QColor>(), QColor(QStringLiteral("#3f51b5")));
        QCOMPARE(colours.first().at(1).toFloat(), 1.0f);
        QCOMPARE(panel.widget.color(), QColor(QStringLiteral("#3f51b5")));
        QCOMPARE(panel.widget.alpha(), 0.3f);
        QCOMPARE(panel.widget.hueBar()->value(), QColor(QStringLiteral("#3f51b5")).hsvHue());
        // The texts show the square's re-read colour, within its rounding.
        const QColor shown(panel.widget.hexField()->getText());
        QVERIFY2(qAbs(shown.red() - 0x3f) <= 4 && qAbs(shown.green() - 0x51) <= 4 && qAbs(shown.blue() - 0xb5) <= 4,
                 qPrintable(shown.name() + QLatin1Char(' ') + QString::number(panel.widget.square()->width())));
    }

    void opacityEntry_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<float>("reported");
        QTest::newRow("half") << "en_US"
                              << "80%"
                              << "50"
                              << "50" << 0.5f;
        QTest::newRow("with percent") << "en_US"
                                      << "80%"
                                      << "25%"
                                      << "25%" << 0.25f;
        QTest::newRow("too much") << "en_US"
                                  << "80%"
                                  << "150%"
                                  << "100%" << 1.0f;
        // Bounded before it becomes a whole number.
        QTest::newRow("far too much") << "en_US"
                                      << "80%"
                                      << "99999999999"
                                      << "100%" << 1.0f;
        // The language's digits and the Latin ones.
        QTest::newRow("ar digits") << "ar_EG"
                                   << "٨٠%"
                                   << "٢٥%"
                                   << "٢٥%" << 0.25f;
        QTest::newRow("ar latin digits") << "ar_EG"
                                         << "٨٠%"
                                         << "50"
                                         << "50" << 0.5f;
        QTest::newRow("ar too much") << "ar_EG"
                                     << "٨٠%"
                                     << "١٥٠"
                                     << "١٠٠%" << 1.0f;
    }

    void opacityEntry()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(float, reported);
        testsupport::DefaultLocale language(locale);
        Panel panel;
        panel.widget.setColor(QColor(Qt::red), 0.8f);
        QTEST(panel.widget.opacityField()->getText(), "before");
        QString checked = typed;
        int position = 0;
        QVERIFY(panel.widget.opacityField()->lineEdit()->validator()->validate(checked, position)
                != QValidator::Invalid);
        QSignalSpy colours(&panel.widget, &ColorSetWidget::sig_colorChanged);
        typeInto(panel.widget.opacityField(), typed);
        QTEST(panel.widget.opacityField()->getText(), "shown");
        QCOMPARE(colours.count(), 1);
        QCOMPARE(colours.first().at(1).toFloat(), reported);
        QCOMPARE(colours.first().at(0).value<QColor>().rgb(), QColor(Qt::red).rgb());
        QCOMPARE(panel.widget.alpha(), 0.8f);  // the stored alpha stays
    }

    // What the opacity field cannot read it refuses: typed keys it cannot
    // take stay out, a text that is no whole percentage reports no other
    // opacity and gives way to the one the field held.
    void opacityRefusesWhatItCannotRead_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "en_US"
                               << "";
        QTest::newRow("letters") << "en_US"
                                 << "abc";
        QTest::newRow("a fraction") << "en_US"
                                    << "50.5";
        QTest::newRow("only a minus") << "de_DE"
                                      << "-";
        QTest::newRow("ar latin comma") << "ar_EG"
                                        << "5,5";
    }

    void opacityRefusesWhatItCannotRead()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        testsupport::DefaultLocale language(locale);
        Panel panel;
        panel.widget.setColor(QColor(Qt::red), 0.8f);
        const QString before = panel.widget.opacityField()->getText();
        QSignalSpy colours(&panel.widget, &ColorSetWidget::sig_colorChanged);
        QLineEdit* edit = panel.widget.opacityField()->lineEdit();
        testsupport::typeAndReturn(edit, typed);
        QTRY_COMPARE(panel.widget.opacityField()->getText(), before);
        for (const QList<QVariant>& colour : qAsConst(colours))
            QCOMPARE(colour.at(1).toFloat(), 0.8f);
        // A swatch then takes the opacity the field shows.
        QTest::mouseClick(panel.widget.swatches().first(), Qt::LeftButton);
        QCOMPARE(panel.widget.alpha(), 0.8f);
    }

    // An opacity under a hex field that holds no colour reports nothing.
    void opacityWithoutAColour()
    {
        Panel panel;
        panel.widget.hexField()->setText(QStringLiteral("#GG0000"));
        QSignalSpy colours(&panel.widget, &ColorSetWidget::sig_colorChanged);
        typeInto(panel.widget.opacityField(), QStringLiteral("20"));
        QCOMPARE(colours.count(), 0);
    }

    // A drag in the square rewrites the texts at every move and reports
    // once, at the release.
    void dragInTheSquare()
    {
        Panel panel;
        panel.widget.setColor(QColor(Qt::red), 1.0f);
        QSignalSpy colours(&panel.widget, &ColorSetWidget::sig_colorChanged);
        ColorSVCanvas* square = panel.widget.square();
        const QRect area = square->availabilityRect();
        sendMouse(square, QEvent::MouseButtonPress, area.center());
        sendMouse(square, QEvent::MouseMove, area.center() + QPoint(10, 0));
        const QString first = panel.widget.hexField()->getText();
        sendMouse(square, QEvent::MouseMove, area.bottomLeft() + QPoint(0, -2));
        const QString second = panel.widget.hexField()->getText();
        QVERIFY(first != QStringLiteral("#FF0000"));
        QVERIFY(second != first);
        QCOMPARE(colours.count(), 0);
        sendMouse(square, QEvent::MouseButtonRelease, area.bottomLeft() + QPoint(0, -2));
        QCOMPARE(colours.count(), 1);
        QCOMPARE(colours.first().at(0).value<QColor>().name().toUpper(), second);
        QCOMPARE(colours.first().at(1).toFloat(), 1.0f);
    }

    // The hue bar's drag recolours the square and the texts; its release
    // reports.
    void hueDrag()
    {
        Panel panel;
        panel.widget.setColor(QColor(Qt::red), 1.0f);
        QSignalSpy colours(&panel.widget, &ColorSetWidget::sig_colorChanged);
        emit panel.widget.hueBar()->sig_valueChanged(120, false);
        QCOMPARE(panel.widget.hexField()->getText(), QStringLiteral("#00FF00"));
        QCOMPARE(colours.count(), 0);
        emit panel.widget.hueBar()->sig_valueChanged(120, true);
        QCOMPARE(colours.count(), 1);
    }

    // setActiveColor writes the texts only.
    void activeColourTextsOnly()
    {
        Panel panel;
        panel.widget.setColor(QColor(Qt::red), 0.5f);
        panel.widget.setActiveColor(QColor(Qt::blue));
        QCOMPARE(panel.widget.hexField()->getText(), QStringLiteral("#0000FF"));
        QCOMPARE(panel.widget.opacityField()->getText(), QStringLiteral("50%"));
        QCOMPARE(panel.widget.color(), QColor(Qt::red));
        QCOMPARE(panel.widget.hueBar()->value(), 0);
    }
};

DORVIK_TEST_MAIN(TestColorSetWidget)
#include "tst_color_set_widget.moc"
