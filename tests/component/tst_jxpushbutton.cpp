// The tool-bar button: children and layout of every kind, fitting to the
// text, the numeric field (editing, stepping, spin fitting), the delayed
// click, hover and leave with the shared tool tip, and the stored values.

#include "TestSupport.h"

#include "JxPushButton.h"
#include "LineEdit.h"
#include "ProgramLanguage.h"

#include "JxToolTip.h"
#include "JxToolTipWidget.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

// The children a kind builds, as letters: i icon, t text, l left, r right,
// u unit, a arrow, c colour badge, e line edit, s spin indicators.
QString childrenOf(const JxPushButton& button)
{
    const QList<QPair<QChar, const QWidget*>> children{
        {'i', button.iconLabel()},  {'t', button.textLabel()}, {'l', button.leftLabel()},
        {'r', button.rightLabel()}, {'u', button.unitLabel()}, {'a', button.arrowLabel()},
        {'c', button.colorLabel()}, {'e', button.lineEdit()},  {'s', button.upButton()}};
    QString letters;
    for (const auto& child : children) {
        if (child.second)
            letters += child.first;
    }
    if (letters.contains(QLatin1Char('s')) && !button.downButton())
        letters += QLatin1Char('!');
    return letters;
}

// The size a label of that font, style and text takes when fitted.
QSize fittedSize(const QLabel* like, const QString& text)
{
    QLabel probe;
    probe.setFont(like->font());
    probe.setStyleSheet(like->styleSheet());
    probe.setWordWrap(like->wordWrap());
    probe.setText(text);
    probe.adjustSize();
    return probe.size();
}

QString pictureFile(const QTemporaryDir& dir, const QString& name, const QColor& color, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

}  // namespace

Q_DECLARE_METATYPE(QMargins)

class TestJxPushButton : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Jxen::setProcessorBrandQuery([] { return QByteArray("Generic CPU"); });
    }

    void kindsBuildTheirChildren_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("children");
        QTest::addColumn<bool>("hasLayout");
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<int>("spacing");

        const QMargins row(10, 0, 10, 0);
        QTest::newRow("0 plain") << 0 << "" << false << QMargins() << 0;
        QTest::newRow("1 text over icon") << 1 << "it" << true << row << 2;
        QTest::newRow("3 icon over text") << 3 << "it" << true << row << 2;
        QTest::newRow("8 icon") << 8 << "" << true << row << 2;
        QTest::newRow("9 icon text") << 9 << "it" << true << row << 2;
        QTest::newRow("12 text icon") << 12 << "it" << true << row << 2;
        QTest::newRow("13 left right") << 13 << "lr" << true << row << 10;
        QTest::newRow("14 text") << 14 << "t" << true << row << 2;
        QTest::newRow("16 text arrow") << 16 << "ta" << true << QMargins(2, 0, 6, 0) << 2;
        QTest::newRow("19 spin box") << 19 << "ues" << true << QMargins(0, 0, 6, 0) << 0;
        QTest::newRow("20 edit") << 20 << "e" << true << row << 2;
        QTest::newRow("23 underline edit") << 23 << "ie" << true << row << 2;
        QTest::newRow("24 icon text icon") << 24 << "itr" << true << row << 2;
        QTest::newRow("25 icon colour text") << 25 << "itc" << true << row << 2;
        for (int empty : {2, 4, 7, 10, 11, 15, 17, 18, 21, 22})
            QTest::addRow("%d empty row", empty) << empty << "" << true << row << 2;
    }

    void kindsBuildTheirChildren()
    {
        QFETCH(int, kind);
        QFETCH(QString, children);
        QFETCH(bool, hasLayout);
        QFETCH(QMargins, margins);
        QFETCH(int, spacing);

        JxPushButton button(nullptr, BUTTON_TYPE(kind));
        QCOMPARE(childrenOf(button), children);
        QCOMPARE(button.layout() != nullptr, hasLayout);
        if (hasLayout) {
            QCOMPARE(button.mainLayout()->contentsMargins(), margins);
            QCOMPARE(button.mainLayout()->spacing(), spacing);
            if (children.isEmpty())
                QCOMPARE(button.mainLayout()->count(), 0);
        }
        QCOMPARE(button.property("adjustSize").toBool(), true);
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(button.hasMouseTracking());
        if (button.upButton()) {
            QCOMPARE(button.upButton()->objectName(), QStringLiteral("SPINBOX_INDICATOR_BTN"));
            QCOMPARE(button.downButton()->objectName(), QStringLiteral("SPINBOX_INDICATOR_BTN"));
            QCOMPARE(button.upButton()->width(), 8);
            QCOMPARE(button.upButton()->iconSize(), QSize(8, 8));
            QVERIFY(!button.upButton()->icon().isNull());
            QVERIFY(button.unitLabel()->isHidden());
        }
        if (button.arrowLabel()) {
            QCOMPARE(button.arrowLabel()->size(), QSize(8, 8));
            QVERIFY(!button.arrowLabel()->pixmap(Qt::ReturnByValue).isNull());
        }
    }

    void setTextFitsTheButtonPerKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("adjustSize");
        QTest::addColumn<int>("minimumWidth");
        QTest::newRow("1 text over icon") << 1 << true << 0;
        QTest::newRow("3 icon over text") << 3 << true << 0;
        QTest::newRow("9 icon text") << 9 << true << 0;
        QTest::newRow("12 text icon keeps its size") << 12 << true << 0;
        QTest::newRow("14 text") << 14 << true << 0;
        QTest::newRow("14 text, adjustSize off") << 14 << false << 0;
        QTest::newRow("16 text arrow") << 16 << true << 0;
        QTest::newRow("16 text arrow, minimum width") << 16 << true << 240;
        QTest::newRow("24 icon text icon") << 24 << true << 0;
        QTest::newRow("25 icon colour text") << 25 << true << 0;
    }

    void setTextFitsTheButtonPerKind()
    {
        QFETCH(int, kind);
        QFETCH(bool, adjustSize);
        QFETCH(int, minimumWidth);

        JxPushButton button(nullptr, BUTTON_TYPE(kind));
        button.resize(77, 33);
        button.setProperty("adjustSize", adjustSize);
        button.setProperty("color", QStringLiteral("#FF8800"));
        button.setMinimumBtnWidth(minimumWidth);
        const QString text = QStringLiteral("Weld shapes");
        const QSize before = button.size();
        button.setText(text);
        QCOMPARE(button.getText(), text);

        const QSize fitted = fittedSize(button.textLabel(), text);
        QSize expected;
        switch (kind) {
        case 1:
        case 3:
            expected = QSize(fitted.width(), before.height());
            QCOMPARE(button.minimumSize(), expected);
            QCOMPARE(button.maximumSize(), expected);
            break;
        case 9: expected = QSize(fitted.width() + 20 + 2 + 20, fitted.height()); break;
        case 14: expected = adjustSize ? QSize(fitted.width() + 20, fitted.height()) : before; break;
        case 16: {
            const int natural = fittedSize(button.textLabel(), text).width() + 8 + 2 + 8;
            expected = QSize(qMax(natural, minimumWidth), before.height());
            if (minimumWidth > natural)
                QCOMPARE(button.textLabel()->width(), minimumWidth - 8 - 2 - 8);
            QCOMPARE(button.maximumSize(), expected);
            break;
        }
        case 24: expected = QSize(fitted.width() + 20 + 20 + 2 * 2 + 20, fitted.height()); break;
        case 25:
            expected = QSize(fitted.width() + 24 + 24 + 2 * 2 + 20, fitted.height());
            QCOMPARE(button.colorLabel()->styleSheet(), QStringLiteral("border-radius: 4px;background: #FF8800;"));
            break;
        default: expected = before; break;
        }
        QCOMPARE(button.size(), expected);
    }

    // A drop-down button with a bound keeps it: a longer text shows elided,
    // getText answers it whole, and a short one fits as without a bound.
    void dropDownTextWithinItsBound()
    {
        JxPushButton button(nullptr, BTN_TEXT_ARROW);
        button.resize(77, 24);
        button.setMinimumBtnWidth(40);
        button.setMaximumBtnWidth(90);
        const QString longText = QStringLiteral("A font with a very long name indeed");
        button.setText(longText);
        QCOMPARE(button.width(), 90);
        QCOMPARE(button.getText(), longText);
        QVERIFY(button.textLabel()->text() != longText);
        QVERIFY(button.textLabel()->text().endsWith(QChar(0x2026)));
        QVERIFY(button.textLabel()->fontMetrics().horizontalAdvance(button.textLabel()->text()) <= 90 - 8 - 2 - 8);

        button.setText(QStringLiteral("Sans"));
        QCOMPARE(button.getText(), QStringLiteral("Sans"));
        QCOMPARE(button.textLabel()->text(), QStringLiteral("Sans"));
        QCOMPARE(button.width(), qMax(40, fittedSize(button.textLabel(), QStringLiteral("Sans")).width() + 8 + 2 + 8));
    }

    void kindsWithoutTextLabelKeepTheBaseText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("plain") << 0;
        QTest::newRow("icon") << 8;
        QTest::newRow("left right") << 13;
    }

    void kindsWithoutTextLabelKeepTheBaseText()
    {
        QFETCH(int, kind);
        JxPushButton button(nullptr, BUTTON_TYPE(kind));
        button.QPushButton::setText(QStringLiteral("base"));
        button.resize(60, 30);
        button.setText(QStringLiteral("ignored"));
        QCOMPARE(button.getText(), QStringLiteral("base"));
        QCOMPARE(button.text(), QStringLiteral("base"));
        QCOMPARE(button.size(), QSize(60, 30));
    }

    void lineEditKindsTakeTheTextInTheirField()
    {
        JxPushButton edit(nullptr, BTN_EDIT);
        edit.setText(QStringLiteral("42"));
        QCOMPARE(edit.lineEdit()->text(), QStringLiteral("42"));
        QCOMPARE(edit.getText(), QStringLiteral("42"));
    }

    void leftAndRightTextsFitKind13()
    {
        JxPushButton row(nullptr, BTN_LEFT_RIGHT_TEXT);
        row.setLeftText(QStringLiteral("Copy"));
        row.setRightText(QStringLiteral("Ctrl+C"));
        const QSize left = fittedSize(row.leftLabel(), QStringLiteral("Copy"));
        const QSize right = fittedSize(row.rightLabel(), QStringLiteral("Ctrl+C"));
        QCOMPARE(row.size(), QSize(left.width() + right.width() + 10 + 20, left.height()));

        JxPushButton fixedRow(nullptr, BTN_LEFT_RIGHT_TEXT);
        fixedRow.setProperty("adjustSize", false);
        fixedRow.resize(150, 28);
        fixedRow.setRightText(QStringLiteral("Ctrl+V"));
        QCOMPARE(fixedRow.rightLabel()->text(), QStringLiteral("Ctrl+V"));
        QCOMPARE(fixedRow.size(), QSize(150, 28));
    }

    void callsNeedingAMissingChildAreIgnored()
    {
        JxPushButton text(nullptr, BTN_TEXT);
        text.resize(80, 30);
        text.setPixmapSize(30, 30);
        text.setValue(5.0);
        text.setUnitText(QStringLiteral("mm"));
        text.setRightIconPath(QStringLiteral(":/nothing.png"), QSize(10, 10));
        QDoubleValidator validator;
        text.setValidator(&validator);
        text.slot_addValue();
        text.slot_spinboxEditingFinished();
        QCOMPARE(text.value(), 0.0);
        QCOMPARE(text.currentValue(), 0.0);
        QCOMPARE(text.size(), QSize(80, 30));

        JxPushButton edit(nullptr, BTN_EDIT);
        edit.setUnitText(QStringLiteral("mm"));
        edit.setMinimumBtnWidth(500);
        edit.setText(QStringLiteral("1"));
        QCOMPARE(edit.maximumWidth(), QWIDGETSIZE_MAX);
        QCOMPARE(edit.lineEdit()->maximumWidth(), QWIDGETSIZE_MAX);

        JxPushButton plain(nullptr, BTN_PLAIN);
        plain.setFontSize(12);
        plain.setAlignment(Qt::AlignLeft);
        plain.setTextPadding(1, 2, 3, 4);
        plain.setMainLayoutContentsMargins(1, 1, 1, 1);
        QVERIFY(!plain.layout());
    }

    void iconPathShowsThePicturePerKind()
    {
        QTemporaryDir dir;
        const QString file = pictureFile(dir, QStringLiteral("pen.png"), Qt::red, QSize(40, 40));

        JxPushButton row(nullptr, BTN_ICON_TEXT);
        row.setIconPath(file);
        QCOMPARE(row.iconPath(), file);
        QCOMPARE(row.iconLabel()->pixmap(Qt::ReturnByValue).size(), QSize(20, 20));
        QCOMPARE(row.iconLabel()->pixmap(Qt::ReturnByValue).toImage().pixelColor(10, 10), QColor(Qt::red));
        row.setIconPath(QString());
        QVERIFY(row.iconLabel()->pixmap(Qt::ReturnByValue).isNull());

        row.setPixmapSize(12, 14);
        QCOMPARE(row.iconLabel()->size(), QSize(12, 14));

        JxPushButton icon(nullptr, BTN_ICON);
        icon.setIconPath(file);
        icon.setPixmapSize(18, 18);
        QVERIFY(!icon.icon().isNull());
        QCOMPARE(icon.iconSize(), QSize(18, 18));

        JxPushButton menuRow(nullptr, BTN_ICON_TEXT_ICON);
        menuRow.setRightIconPath(file, QSize(12, 12));
        QCOMPARE(menuRow.rightLabel()->size(), QSize(12, 12));
        QCOMPARE(menuRow.rightLabel()->pixmap(Qt::ReturnByValue).size(), QSize(40, 40));
    }

    void setValueShowsAndKeepsTheRoundedValueSilently()
    {
        JxPushButton spin(nullptr, BTN_SPINBOX);
        QSignalSpy changes(&spin, &JxPushButton::sig_valueChange);
        spin.setDecimals(1);
        spin.setValue(2.36);
        QCOMPARE(spin.value(), 2.4);
        QCOMPARE(spin.lineEdit()->text(), QStringLiteral("2.4"));
        QCOMPARE(spin.currentValue(), 2.4);
        spin.setDecimals(0);
        spin.setValue(7.5);
        QCOMPARE(spin.lineEdit()->text(), QStringLiteral("8"));
        QCOMPARE(spin.value(), 8.0);
        QCOMPARE(changes.count(), 0);
    }

    void editingFinished_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("lineEditMode");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("signalled");
        QTest::addColumn<bool>("focusKept");

        // Range 0 .. 100, one decimal.
        QTest::newRow("inside stays unrounded")
            << 19 << false << 5.0 << "12.345" << 12.345 << "12.345" << true << false;
        QTest::newRow("above the maximum") << 19 << false << 5.0 << "150" << 100.0 << "100.0" << true << false;
        QTest::newRow("below the minimum") << 20 << false << 5.0 << "-3" << 0.0 << "0.0" << true << false;
        QTest::newRow("at the maximum") << 20 << false << 5.0 << "100" << 100.0 << "100" << true << false;
        QTest::newRow("same number") << 19 << false << 5.0 << "5.00" << 5.0 << "5.00" << false << false;
        // A text that is no number changes nothing and gives way to the value.
        QTest::newRow("no number keeps the value") << 19 << false << 5.0 << "abc" << 5.0 << "5.0" << false << false;
        QTest::newRow("empty while 0") << 20 << false << 0.0 << "" << 0.0 << "0.0" << false << false;
        QTest::newRow("nan is no number") << 20 << false << 5.0 << "nan" << 5.0 << "5.0" << false << false;
        QTest::newRow("a group sign is no number") << 19 << false << 5.0 << "1,234.5" << 5.0 << "5.0" << false << false;
        QTest::newRow("line-edit mode reports text") << 20 << true << 5.0 << "hello" << 5.0 << "hello" << false << true;
    }

    void editingFinished()
    {
        QFETCH(int, kind);
        QFETCH(bool, lineEditMode);
        QFETCH(double, stored);
        QFETCH(QString, typed);
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(bool, signalled);
        QFETCH(bool, focusKept);

        JxPushButton button(nullptr, BUTTON_TYPE(kind));
        button.setRange(0, 100);
        button.setDecimals(1);
        button.setValue(stored);
        button.setLineEdit(lineEditMode);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QApplication::setActiveWindow(&button);
        button.lineEdit()->setFocus();
        QTRY_VERIFY(button.lineEdit()->hasFocus());

        QSignalSpy changes(&button, &JxPushButton::sig_valueChange);
        QSignalSpy texts(&button, &JxPushButton::editingFinished);
        button.lineEdit()->setText(typed);
        QTest::keyClick(button.lineEdit(), Qt::Key_Return);

        QCOMPARE(button.value(), value);
        QCOMPARE(button.lineEdit()->text(), text);
        QCOMPARE(button.lineEdit()->hasFocus(), focusKept);
        if (signalled) {
            QCOMPARE(changes.count(), 1);
            QCOMPARE(changes.at(0).at(0).toDouble(), value);
            QCOMPARE(changes.at(0).at(1).toBool(), false);
        } else {
            QCOMPARE(changes.count(), 0);
        }
        if (lineEditMode) {
            QCOMPARE(texts.count(), 1);
            QCOMPARE(texts.at(0).at(0).toString(), typed);
        } else {
            QCOMPARE(texts.count(), 0);
        }
    }

    // A field shows its value as the program's language writes numbers and
    // reads what a person types in that way or the C locale's; the stored
    // and signalled value is the number.
    void numbersInTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stepped");

        // Range 0 .. 100, two decimals, holding 6.04; the step is 1.
        QTest::newRow("en") << "en_US"
                            << "6.04"
                            << "6.5" << 6.5 << "6.5"
                            << "7.50";
        QTest::newRow("de comma") << "de_DE"
                                  << "6,04"
                                  << "6,5" << 6.5 << "6,5"
                                  << "7,50";
        QTest::newRow("de point") << "de_DE"
                                  << "6,04"
                                  << "6.5" << 6.5 << "6.5"
                                  << "7,50";
        QTest::newRow("de above the maximum") << "de_DE"
                                              << "6,04"
                                              << "150,5" << 100.0 << "100,00"
                                              << "100,00";
        QTest::newRow("ar digits") << "ar_EG"
                                   << "٦٫٠٤"
                                   << "٦٫٥" << 6.5 << "٦٫٥"
                                   << "٧٫٥٠";
        QTest::newRow("ar latin digits") << "ar_EG"
                                         << "٦٫٠٤"
                                         << "6.5" << 6.5 << "6.5"
                                         << "٧٫٥٠";
        QTest::newRow("ar below the minimum") << "ar_EG"
                                              << "٦٫٠٤"
                                              << "-3" << 0.0 << "٠٫٠٠"
                                              << "١٫٠٠";
    }

    void numbersInTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(double, value);
        testsupport::DefaultLocale language(locale);

        JxPushButton spin(nullptr, BTN_SPINBOX);
        spin.setRange(0, 100);
        spin.setDecimals(2);
        spin.setSingleStep(1);
        spin.setValue(6.04);
        QTEST(spin.lineEdit()->text(), "shown");
        QCOMPARE(spin.currentValue(), 6.04);

        QSignalSpy changes(&spin, &JxPushButton::sig_valueChange);
        spin.lineEdit()->setText(typed);
        emit spin.lineEdit()->editingFinished();
        QCOMPARE(spin.value(), value);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toDouble(), value);
        QTEST(spin.lineEdit()->text(), "text");
        QCOMPARE(spin.currentValue(), value);
        // The whole shown text fits in the field.
        QVERIFY(spin.lineEdit()->fontMetrics().horizontalAdvance(spin.lineEdit()->text()) <= spin.lineEdit()->width());

        QTest::mouseClick(spin.upButton(), Qt::LeftButton);
        QTEST(spin.lineEdit()->text(), "stepped");
    }

    void stepping_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("step");
        QTest::addColumn<bool>("up");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("signalled");

        // Range 0 .. 10, one decimal.
        QTest::newRow("up inside") << 4.0 << 0.5 << true << 4.5 << "4.5" << true;
        QTest::newRow("down inside") << 4.0 << 0.5 << false << 3.5 << "3.5" << true;
        QTest::newRow("up onto the maximum") << 9.5 << 0.5 << true << 10.0 << "10.0" << true;
        QTest::newRow("up at the maximum") << 10.0 << 0.5 << true << 10.0 << "10.0" << false;
        QTest::newRow("down at the minimum") << 0.0 << 0.5 << false << 0.0 << "0.0" << false;
        QTest::newRow("up past the maximum is not clamped") << 9.5 << 1.0 << true << 9.5 << "9.5" << false;
        QTest::newRow("down past the minimum is not clamped") << 0.5 << 1.0 << false << 0.5 << "0.5" << false;
        QTest::newRow("refused step leaves the value exact") << 9.9 << 0.2 << true << 9.9 << "9.9" << false;
    }

    void stepping()
    {
        QFETCH(double, start);
        QFETCH(double, step);
        QFETCH(bool, up);
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(bool, signalled);

        JxPushButton spin(nullptr, BTN_SPINBOX);
        spin.setRange(0, 10);
        spin.setDecimals(1);
        spin.setSingleStep(step);
        spin.setValue(start);
        const QString before = spin.lineEdit()->text();
        QStringList textsAtSignal;
        connect(&spin, &JxPushButton::sig_valueChange, this,
                [&](double, bool) { textsAtSignal << spin.lineEdit()->text(); });
        QSignalSpy changes(&spin, &JxPushButton::sig_valueChange);

        QTest::mouseClick(up ? spin.upButton() : spin.downButton(), Qt::LeftButton);

        // Exact: a refused step must not leave rounding noise behind.
        QVERIFY2(spin.value() == value, qPrintable(QString::number(spin.value(), 'g', 17)));
        QCOMPARE(spin.lineEdit()->text(), text);
        QCOMPARE(changes.count(), signalled ? 1 : 0);
        if (signalled) {
            QCOMPARE(changes.at(0).at(1).toBool(), true);
            // The signal comes before the text is rewritten.
            QCOMPARE(textsAtSignal, QStringList{before});
        }
    }

    void spinFitting_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("minimumWidth");
        QTest::newRow("no unit") << QString() << 0;
        QTest::newRow("unit") << "mm" << 0;
        QTest::newRow("minimum width") << QString() << 200;
        QTest::newRow("unit and minimum width") << "inch" << 200;
        QTest::newRow("sign") << QString::fromUtf8("\u00B0") << 0;
    }

    void spinFitting()
    {
        QFETCH(QString, unit);
        QFETCH(int, minimumWidth);

        JxPushButton spin(nullptr, BTN_SPINBOX);
        spin.setMinimumBtnWidth(minimumWidth);
        if (!unit.isEmpty())
            spin.setUnitText(unit);
        spin.setText(QStringLiteral("123.45"));

        const int advance = spin.lineEdit()->fontMetrics().horizontalAdvance(QStringLiteral("123.45"));
        // A unit word keeps a space's width from the number, a sign none.
        const QFontMetrics unitMetrics = spin.unitLabel()->fontMetrics();
        const int gap = !unit.isEmpty() && unit.at(0).isLetter() ? unitMetrics.horizontalAdvance(' ') : 0;
        const int unitWidth = unit.isEmpty() ? 0 : gap + unitMetrics.horizontalAdvance(unit);
        int edit = advance + 13;
        int total = advance + 19 + unitWidth + 8;
        if (total < minimumWidth) {
            total = minimumWidth;
            edit = minimumWidth - unitWidth - 8;
        }
        QCOMPARE(spin.lineEdit()->width(), edit);
        QCOMPARE(spin.width(), total);
        QCOMPARE(spin.unitLabel()->isHidden(), unit.isEmpty());

        // Showing refits to the same sizes.
        spin.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spin));
        QCOMPARE(spin.lineEdit()->width(), edit);
        QCOMPARE(spin.width(), total);

        // As drawn: the widest number the field is made for ends at least a
        // space before a unit word begins.
        if (gap > 0 && minimumWidth == 0) {
            const QImage drawn = spin.grab().toImage();
            auto inked = [&drawn](int x) {
                for (int y = 0; y < drawn.height(); ++y)
                    if (qGray(drawn.pixel(x, y)) < 128)
                        return true;
                return false;
            };
            const int edge = spin.unitLabel()->geometry().left();
            int numberEnd = edge - 1;
            while (numberEnd > 0 && !inked(numberEnd))
                --numberEnd;
            int unitStart = edge;
            while (unitStart < drawn.width() && !inked(unitStart))
                ++unitStart;
            QVERIFY2(unitStart - numberEnd > gap, qPrintable(QStringLiteral("%1 .. %2").arg(numberEnd).arg(unitStart)));
        }
    }

    void pressSendsTheToggleFlagTenMillisecondsLater()
    {
        JxPushButton button(nullptr, BTN_TEXT);
        button.setCheckable(true);
        QSignalSpy clicks(&button, &JxPushButton::clicked);
        QTest::mousePress(&button, Qt::LeftButton);
        QCOMPARE(clicks.count(), 0);
        QVERIFY(testsupport::waitForSignal(clicks, clicks.count() + 1));
        QCOMPARE(clicks.takeFirst().at(0).toBool(), true);
        QTest::mouseRelease(&button, Qt::LeftButton);
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(testsupport::waitForSignal(clicks, clicks.count() + 1));
        QCOMPARE(clicks.takeFirst().at(0).toBool(), false);

        // Checked by the program: the next press reports the unchecking.
        button.setChecked(true);
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(clicks.wait());
        QCOMPARE(clicks.takeFirst().at(0).toBool(), false);
        QVERIFY(!button.isChecked());

        JxPushButton plain(nullptr, BTN_TEXT);
        QSignalSpy plainClicks(&plain, &JxPushButton::clicked);
        QSignalSpy baseClicks(&plain, &QAbstractButton::clicked);
        QTest::mouseClick(&plain, Qt::LeftButton);
        QCOMPARE(baseClicks.count(), 1);
        QVERIFY(testsupport::waitForSignal(plainClicks, plainClicks.count() + 1));
        QCOMPARE(plainClicks.at(0).at(0).toBool(), false);
    }

    void hoverShowsTheTipAndLeaveOnlyWhenOutside()
    {
        QWidget window;
        window.setGeometry(100, 100, 300, 200);
        auto* button = new JxPushButton(&window, BTN_TEXT);
        button->setGeometry(20, 20, 120, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        button->setToolTip(QStringLiteral("Joins the selected shapes"), QStringLiteral("Weld"), QString());

        QSignalSpy hovers(button, &JxPushButton::hover);
        QSignalSpy leaves(button, &JxPushButton::leave);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button, &enter);
        QCOMPARE(hovers.count(), 1);
        QTRY_VERIFY(Jxen::JxToolTip::Instance()->currentTip()
                    && Jxen::JxToolTip::Instance()->currentTip()->isVisible());
        QCOMPARE(Jxen::JxToolTip::Instance()->currentTip()->contentLabel()->text(),
                 QStringLiteral("Joins the selected shapes"));

        // Onto a child of the button: the cursor is still inside.
        QCursor::setPos(button->mapToGlobal(QPoint(60, 20)));
        QEvent leaveInside(QEvent::Leave);
        QApplication::sendEvent(button, &leaveInside);
        QCOMPARE(leaves.count(), 0);
        QVERIFY(Jxen::JxToolTip::Instance()->currentTip()->isVisible());

        QCursor::setPos(button->mapToGlobal(QPoint(200, 120)));
        QEvent leaveOutside(QEvent::Leave);
        QApplication::sendEvent(button, &leaveOutside);
        QCOMPARE(leaves.count(), 1);
        QTRY_VERIFY(!Jxen::JxToolTip::Instance()->currentTip()
                    || !Jxen::JxToolTip::Instance()->currentTip()->isVisible());

        // A disabled button reports neither.
        button->setEnabled(false);
        QApplication::sendEvent(button, &enter);
        QApplication::sendEvent(button, &leaveOutside);
        QCOMPARE(hovers.count(), 1);
        QCOMPARE(leaves.count(), 1);
    }

    void storedToolBarValues()
    {
        JxPushButton button(nullptr, BTN_ICON);
        QCOMPARE(button.getDistortType(), -1);
        QCOMPARE(button.getDistortValue(), 0);
        QCOMPARE(button.getCurvature(), 0);
        button.setDistortValue(-5);
        QCOMPARE(button.getDistortValue(), 0);
        button.setDistortValue(35);
        QCOMPARE(button.getDistortValue(), 35);
        button.setDistortType(2);
        button.setCurvature(-40);
        QCOMPARE(button.getDistortType(), 2);
        QCOMPARE(button.getCurvature(), -40);
    }

    void lineEditHasNoContextMenu()
    {
        JxPushButton spin(nullptr, BTN_SPINBOX);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2));
        QApplication::sendEvent(spin.lineEdit(), &event);
        QVERIFY(!event.isAccepted());
    }
};

DORVIK_TEST_MAIN(TestJxPushButton)
#include "tst_jxpushbutton.moc"
