// The framed numeric field (pattern, editing, arrow areas) and the combo-box
// row delegate (chip colours, current row, text colour).

#include "TestSupport.h"

#include "CutComboboxDelegate.h"
#include "CutSpinBox.h"
#include "NumberText.h"
#include "ProgramLanguage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>
#include <QValidator>

namespace {

bool near(const QColor& a, const QColor& b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Paints the arrows once so the arrow areas are known.
void paintOnce(CutSpinBox& box)
{
    box.grab();
}

}  // namespace

class TestCutSpinBox : public QObject {
    Q_OBJECT

private slots:
    void newBoxShowsZeroAndItsUpArrowWaitsForARange()
    {
        CutSpinBox box;
        box.resize(90, 30);
        QCOMPARE(box.lineEdit()->text(), QStringLiteral("0.0"));
        QCOMPARE(box.lineEdit()->placeholderText(), QStringLiteral("0.0"));
        QCOMPARE(box.value(), 0.0);
        QCOMPARE(box.singleStep(), 1.0);
        QCOMPARE(box.decimals(), 1);
        QCOMPARE(box.maximum(), 0.0);
        QCOMPARE(box.cursor().shape(), Qt::PointingHandCursor);

        paintOnce(box);
        QSignalSpy changes(&box, &CutSpinBox::sig_valueChange);
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 3, 3));
        QCOMPARE(box.value(), 0.0);
        QCOMPARE(box.lineEdit()->text(), QStringLiteral("0.0"));
        QCOMPARE(changes.count(), 0);
    }

    void pattern_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("lone minus") << "en_US"
                                    << "-" << false;
        QTest::newRow("ending in a point") << "en_US"
                                           << "12." << false;
        QTest::newRow("minus point five") << "en_US"
                                          << "-.5" << true;
        QTest::newRow("whole number") << "en_US"
                                      << "12" << true;
        QTest::newRow("decimal") << "en_US"
                                 << "0.25" << true;
        QTest::newRow("two points") << "en_US"
                                    << "1.2.3" << false;
        QTest::newRow("letters") << "en_US"
                                 << "1e3" << false;
        QTest::newRow("empty") << "en_US"
                               << "" << false;
        // The language's way and the C locale's.
        QTest::newRow("de comma") << "de_DE"
                                  << "-6,5" << true;
        QTest::newRow("de point") << "de_DE"
                                  << "6.5" << true;
        QTest::newRow("de ending in a comma") << "de_DE"
                                              << "6," << false;
        QTest::newRow("en comma") << "en_US"
                                  << "6,5" << false;
        QTest::newRow("ar digits") << "ar_EG"
                                   << "٦٫٥" << true;
        QTest::newRow("ar latin digits") << "ar_EG"
                                         << "6.5" << true;
    }

    void pattern()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, acceptable);
        testsupport::DefaultLocale language(locale);
        CutSpinBox box;
        box.setRange(-100, 100);
        const QValidator* validator = box.lineEdit()->validator();
        QVERIFY(validator);
        QString copy = text;
        int pos = 0;
        QCOMPARE(validator->validate(copy, pos) == QValidator::Acceptable, acceptable);

        // A text that does not match cannot finish an edit.
        QSignalSpy changes(&box, &CutSpinBox::sig_valueChange);
        box.lineEdit()->setText(text);
        QTest::keyClick(box.lineEdit(), Qt::Key_Return);
        if (!acceptable)
            QCOMPARE(changes.count(), 0);
        else if (NumberText::parse(text) != 0.0)
            QCOMPARE(changes.count(), 1);
    }

    void editing_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("signalled");

        // Range 1 .. 50, value 5, one decimal.
        QTest::newRow("same number") << "en_US"
                                     << "5" << 5.0 << "5" << false;
        QTest::newRow("below the minimum") << "en_US"
                                           << "0.5" << 1.0 << "1.0" << true;
        QTest::newRow("above the maximum") << "en_US"
                                           << "75" << 50.0 << "50.0" << true;
        QTest::newRow("inside stays unrounded") << "en_US"
                                                << "12.345" << 12.345 << "12.345" << true;
        QTest::newRow("negative") << "en_US"
                                  << "-.5" << 1.0 << "1.0" << true;
        // Rewritten as the language writes numbers.
        QTest::newRow("de comma inside") << "de_DE"
                                         << "12,5" << 12.5 << "12,5" << true;
        QTest::newRow("de above the maximum") << "de_DE"
                                              << "75,5" << 50.0 << "50,0" << true;
        QTest::newRow("ar digits below the minimum") << "ar_EG"
                                                     << "٠٫٥" << 1.0 << "١٫٠" << true;
        QTest::newRow("ar latin digits") << "ar_EG"
                                         << "7.25" << 7.25 << "7.25" << true;
    }

    void editing()
    {
        QFETCH(QString, locale);
        testsupport::DefaultLocale language(locale);
        QFETCH(QString, typed);
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(bool, signalled);

        CutSpinBox box;
        box.setRange(1, 50);
        box.setValue(5);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QApplication::setActiveWindow(&box);
        box.lineEdit()->setFocus();
        QTRY_VERIFY(box.lineEdit()->hasFocus());

        QSignalSpy changes(&box, &CutSpinBox::sig_valueChange);
        box.lineEdit()->setText(typed);
        QTest::keyClick(box.lineEdit(), Qt::Key_Return);
        QCOMPARE(box.value(), value);
        QCOMPARE(box.lineEdit()->text(), text);
        QVERIFY(!box.lineEdit()->hasFocus());
        QCOMPARE(changes.count(), signalled ? 1 : 0);
        if (signalled) {
            QCOMPARE(changes.at(0).at(0).toDouble(), value);
            QCOMPARE(changes.at(0).at(1).toBool(), false);
        }
    }

    void arrows_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("signalled");

        // Range 0 .. 3, step 0.5.
        QTest::newRow("up") << 1.0 << true << 1.5 << true;
        QTest::newRow("down") << 1.0 << false << 0.5 << true;
        QTest::newRow("up at the maximum") << 3.0 << true << 3.0 << false;
        QTest::newRow("down at the minimum") << 0.0 << false << 0.0 << false;
        QTest::newRow("up past the maximum") << 2.8 << true << 2.8 << false;
    }

    void arrows()
    {
        QFETCH(double, start);
        QFETCH(bool, up);
        QFETCH(double, value);
        QFETCH(bool, signalled);

        CutSpinBox box;
        box.resize(90, 31);
        box.setRange(0, 3);
        box.setSingleStep(0.5);
        box.setValue(start);
        paintOnce(box);
        const QRectF arrow = box.arrowRect();
        QVERIFY(arrow.width() > 0);
        QCOMPARE(arrow.right(), qreal(box.width() - 1));

        QSignalSpy changes(&box, &CutSpinBox::sig_valueChange);
        const QPoint at(box.width() - 2, up ? 3 : box.height() - 4);
        QTest::mouseClick(&box, Qt::LeftButton, {}, at);
        QVERIFY(box.value() == value);
        QCOMPARE(box.lineEdit()->text(), QString::number(value, 'f', 1));
        QCOMPARE(changes.count(), signalled ? 1 : 0);
        if (signalled)
            QCOMPARE(changes.at(0).at(1).toBool(), true);
    }

    void pressOutsideTheArrowsDoesNotStep()
    {
        CutSpinBox box;
        box.resize(90, 31);
        box.setRange(0, 3);
        box.setValue(1);
        paintOnce(box);
        QSignalSpy changes(&box, &CutSpinBox::sig_valueChange);
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(0, 3));
        QCOMPARE(changes.count(), 0);
        QCOMPARE(box.value(), 1.0);
    }

    void beforeTheFirstPaintTheArrowAreasStartAtZero()
    {
        CutSpinBox box;
        box.resize(90, 31);
        box.setRange(0, 3);
        box.setValue(1);
        QCOMPARE(box.arrowRect(), QRectF());
        QSignalSpy changes(&box, &CutSpinBox::sig_valueChange);
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(0, 3));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(box.value(), 2.0);
    }

    // --- CutComboboxDelegate ----------------------------------------------------

    void delegateRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QColor>("chip");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<bool>("check");

        const QColor teal(QStringLiteral("#2CD2DB"));
        const QColor light(QStringLiteral("#F8F8F8"));
        QTest::newRow("plain row") << 0 << false << true << QColor(Qt::white) << QColor(Qt::black) << false;
        QTest::newRow("selected row") << 0 << true << true << light << QColor(Qt::black) << false;
        QTest::newRow("disabled row") << 2 << false << false << light << QColor(QStringLiteral("#B9B9B9")) << false;
        QTest::newRow("current row") << 1 << false << true << teal << QColor(Qt::white) << true;
        QTest::newRow("current and selected") << 1 << true << true << teal << QColor(Qt::white) << true;
    }

    void delegateRows()
    {
        QFETCH(int, row);
        QFETCH(bool, selected);
        QFETCH(bool, enabled);
        QFETCH(QColor, chip);
        QFETCH(QColor, text);
        QFETCH(bool, check);

        QComboBox combo;
        combo.addItems({QStringLiteral("Cardstock"), QStringLiteral("Vinyl"), QStringLiteral("Felt")});
        combo.setItemData(1, QStringLiteral("ignored"), Qt::UserRole);
        combo.setCurrentIndex(1);
        auto* delegate = new CutComboboxDelegate(&combo);
        combo.setItemDelegate(delegate);

        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 200, 32);
        option.state = QStyle::State_None;
        if (enabled)
            option.state |= QStyle::State_Enabled;
        if (selected)
            option.state |= QStyle::State_Selected;
        QImage image(200, 32, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            delegate->paint(&painter, option, combo.model()->index(row, 0));
        }

        QVERIFY(near(image.pixelColor(1, 1), Qt::white));
        QVERIFY(near(image.pixelColor(6, 6), chip));
        QVERIFY(near(image.pixelColor(198, 16), Qt::white));
        // The row text is drawn in its colour, starting 15 px in.
        int textPixels = 0;
        for (int y = 6; y < 26; ++y)
            for (int x = 15; x < 60; ++x)
                textPixels +=
                    (near(image.pixelColor(x, y), text, 30) && !near(image.pixelColor(x, y), chip, 30)) ? 1 : 0;
        QVERIFY2(textPixels > 3, qPrintable(QString::number(textPixels)));
        QVERIFY(!near(image.pixelColor(14, 16), text, 30) || near(text, chip, 30));
        // The check picture sits 31 px before the right end of the current row.
        int checkPixels = 0;
        for (int y = 8; y < 24; ++y)
            for (int x = 169; x < 185; ++x)
                checkPixels += near(image.pixelColor(x, y), chip, 30) ? 0 : 1;
        QCOMPARE(checkPixels > 3, check);
        if (!check)
            QCOMPARE(checkPixels, 0);
    }

    void delegateWithoutCheck()
    {
        QComboBox combo;
        combo.addItems({QStringLiteral("Cardstock"), QStringLiteral("Vinyl")});
        combo.setCurrentIndex(0);
        CutComboboxDelegate delegate(&combo);
        delegate.setShowCheck(false);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 200, 32);
        option.state = QStyle::State_Enabled;
        QImage image(200, 32, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            delegate.paint(&painter, option, combo.model()->index(0, 0));
        }
        int checkPixels = 0;
        for (int y = 8; y < 24; ++y)
            for (int x = 169; x < 185; ++x)
                checkPixels += near(image.pixelColor(x, y), Qt::white, 30) ? 1 : 0;
        QCOMPARE(checkPixels, 0);
        // Text starts at the padding of 8.
        int textPixels = 0;
        for (int y = 6; y < 26; ++y)
            for (int x = 8; x < 14; ++x)
                textPixels += near(image.pixelColor(x, y), Qt::white, 30) ? 1 : 0;
        QVERIFY(textPixels > 0);
    }
};

DORVIK_TEST_MAIN(TestCutSpinBox)
#include "tst_cutspinbox.moc"
