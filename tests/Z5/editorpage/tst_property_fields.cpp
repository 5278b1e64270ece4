// The number fields of the QML editor's property panel in each of its
// languages, typed into as a user types: a value shows the language's way
// (its decimal sign and digits), is read back in that form and in the C
// form, and a text that is no number is refused, the field returning to
// what the item holds. Values out of range are clamped, and after an entry,
// an undo, a redo or another selection every field shows what the selected
// item holds.

#include "EditorStart.h"
#include "FakeHttpServer.h"
#include "TestSupport.h"

#include "CanvasPaper.h"
#include "CanvasRuler.h"
#include "CanvasText.h"
#include "NumberFieldText.h"
#include "Z5EditorEngine.h"
#include "Z5LanguageHelper.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>
#include <memory>

namespace {

// A number written with a C decimal point and Latin digits, in the sign and
// digits given.
QString written(const QString& cText, QChar decimal, QChar zero)
{
    QString out;
    for (const QChar c : cText) {
        if (c == QLatin1Char('.'))
            out += decimal;
        else if (c.isDigit() && c.unicode() < 0x80)
            out += QChar(ushort(zero.unicode() + (c.unicode() - '0')));
        else
            out += c;
    }
    return out;
}

bool near(double a, double b, double tolerance = 1e-6)
{
    return std::abs(a - b) < tolerance;
}

}  // namespace

class TestPropertyFields : public editortest::EditorSession {
    Q_OBJECT
private:
    QChar m_decimal = QLatin1Char('.');
    QChar m_zero = QLatin1Char('0');

    QQuickItem* input(const char* field) const
    {
        QQuickItem* holder = find(QString::fromLatin1(field));
        return holder ? holder->findChild<QQuickItem*>(QStringLiteral("input")) : nullptr;
    }
    QString shown(const char* field) const
    {
        QQuickItem* edit = input(field);
        return edit ? edit->property("text").toString() : QStringLiteral("<no field %1>").arg(field);
    }
    // The value as the language writes it with that many decimals.
    QString local(double value, int decimals) const
    {
        return written(QString::number(value, 'f', decimals), m_decimal, m_zero);
    }
    QString local(const char* cText) const { return written(QString::fromLatin1(cText), m_decimal, m_zero); }
    // Clicks the field, selects what it shows, types the text and presses
    // Enter, as a user does.
    bool enter(const char* field, const QString& text)
    {
        QQuickItem* edit = input(field);
        if (!click(edit))
            return false;
        // The field has the keys once its window has taken them: on a busy
        // machine the window of a tab just opened may become active a turn
        // after the click.
        if (!QTest::qWaitFor([edit] { return edit->hasActiveFocus(); }))
            return false;
        QTest::keyClick(m_window, Qt::Key_End);
        QTest::keyClick(m_window, Qt::Key_Home, Qt::ShiftModifier);
        editortest::typeText(m_window, text);
        QTest::keyClick(m_window, Qt::Key_Return);
        return true;
    }
    // The five layout fields of the selection, each showing what the item
    // holds; the first one that does not, else empty.
    QString layoutFault(CanvasItem* item) const
    {
        const double mm = paper()->pxPerMm();
        const struct {
            const char* field;
            QString expected;
        } fields[] = {
            {"layoutX", local(item->ix() / mm, 1)},     {"layoutY", local(item->iy() / mm, 1)},
            {"layoutWidth", local(item->iw() / mm, 1)}, {"layoutHeight", local(item->ih() / mm, 1)},
            {"layoutRotation", local(item->irot(), 1)},
        };
        for (const auto& f : fields) {
            if (shown(f.field) != f.expected)
                return QStringLiteral("%1 shows \"%2\", the item holds \"%3\"")
                    .arg(f.field, shown(f.field), f.expected);
        }
        return QString();
    }

private slots:
    void initTestCase() { QVERIFY(start()); }

    void cleanupTestCase() { m_engine.reset(); }

    void fieldsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QChar>("decimal");
        QTest::addColumn<QChar>("zero");
        const QChar point = QLatin1Char('.');
        const QChar comma = QLatin1Char(',');
        const QChar latin = QLatin1Char('0');
        QTest::newRow("en") << "en_US" << point << latin;
        QTest::newRow("de") << "de" << comma << latin;
        QTest::newRow("fr") << "fr" << comma << latin;
        QTest::newRow("es") << "es" << comma << latin;
        QTest::newRow("it") << "it" << comma << latin;
        QTest::newRow("ru") << "ru" << comma << latin;
        QTest::newRow("tr") << "tr" << comma << latin;
        QTest::newRow("pt") << "pt" << comma << latin;
        // ARABIC DECIMAL SEPARATOR and ARABIC-INDIC DIGIT ZERO.
        QTest::newRow("ar") << "ar" << QChar(0x066B) << QChar(0x0660);
        QTest::newRow("ja") << "ja" << point << latin;
        QTest::newRow("zh") << "zh_CN" << point << latin;
    }

    // What a field shows, typed back, is the value it showed: thousands
    // are never grouped, and a value that rounds to zero shows no minus.
    void aShownValueReadsBack_data() { fieldsInEveryLanguage_data(); }
    void aShownValueReadsBack()
    {
        QFETCH(QString, code);
        QFETCH(QChar, decimal);
        QFETCH(QChar, zero);
        const NumberFieldText numbers;
        const struct {
            double value;
            int decimals;
            const char* shown;
        } cases[] = {
            {1234.56, 1, "1234.6"}, {-12.5, 2, "-12.50"}, {-0.04, 1, "0.0"}, {-0.4, 0, "0"}, {0.05, 1, "0.1"},
        };
        for (const auto& c : cases) {
            const QString text = numbers.format(c.value, c.decimals, code);
            QCOMPARE(text, written(QString::fromLatin1(c.shown), decimal, zero));
            QCOMPARE(numbers.read(text, code).toDouble(), QString::fromLatin1(c.shown).toDouble());
        }
        QVERIFY(!numbers.read(QStringLiteral("1e2"), code).isValid());
        QVERIFY(!numbers.read(QStringLiteral(" "), code).isValid());
    }

    void fieldsInEveryLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QChar, decimal);
        QFETCH(QChar, zero);
        m_decimal = decimal;
        m_zero = zero;
        QVERIFY(freshTab(code, QStringLiteral("fields")));
        CanvasPaper* canvas = paper();
        const double mm = canvas->pxPerMm();

        // A text from the navigation, selected: its fields show it the
        // language's way.
        QVERIFY(click(find(QStringLiteral("navEntry_text"))));
        auto* text = qobject_cast<CanvasText*>(canvas->items().last());
        QVERIFY(text);
        QCOMPARE(canvas->selectedItem(), text);
        QVERIFY(input("layoutWidth"));
        QTRY_VERIFY2(layoutFault(text).isEmpty(), qPrintable(layoutFault(text)));
        QCOMPARE(shown("textFontSize"), local(34, 0));
        QCOMPARE(shown("textLetterSpacing"), local(0, 2));
        // The rulers write their numbers in the same digits.
        for (const char* name : {"horizontalRuler", "verticalRuler"}) {
            auto* ruler = qobject_cast<CanvasRuler*>(find(QString::fromLatin1(name)));
            QVERIFY(ruler);
            QStringList numbers;
            for (const CanvasRuler::Tick& tick : ruler->ticks())
                if (!tick.label.isEmpty())
                    numbers << tick.label;
            QVERIFY2(numbers.contains(local(20, 0)) && numbers.contains(local(200, 0)),
                     qPrintable(name + QStringLiteral(": ") + numbers.join(QLatin1Char(' '))));
        }
        // Its box takes the width its whole words fill nearest to the one
        // typed, and the field shows that width.
        QVERIFY(enter("layoutWidth", local("60.5")));
        QVERIFY2(near(text->iw(), 60.5 * mm, 5 * mm), qPrintable(QString::number(text->iw() / mm)));
        QVERIFY2(layoutFault(text).isEmpty(), qPrintable(layoutFault(text)));
        // A width below the least the text takes: the field shows the width
        // it kept.
        QVERIFY(enter("layoutWidth", local("0")));
        QVERIFY(text->iw() > 0);
        QVERIFY2(layoutFault(text).isEmpty(), qPrintable(layoutFault(text)));
        // The spacing typed is one undo step with the box it gave the text:
        // undone and redone, the fields show the spacing and the box together.
        const QSizeF boxBefore(text->iw(), text->ih());
        QVERIFY(enter("textLetterSpacing", local("1")));
        QCOMPARE(text->letterSpacing(), 1.0);
        const QSizeF boxSpaced(text->iw(), text->ih());
        canvas->undo();
        QCOMPARE(text->letterSpacing(), 0.0);
        QCOMPARE(QSizeF(text->iw(), text->ih()), boxBefore);
        QCOMPARE(shown("textLetterSpacing"), local(0, 2));
        QVERIFY2(layoutFault(text).isEmpty(), qPrintable(QStringLiteral("after undo: ") + layoutFault(text)));
        canvas->redo();
        QCOMPARE(QSizeF(text->iw(), text->ih()), boxSpaced);
        QCOMPARE(shown("textLetterSpacing"), local(1, 2));
        QVERIFY2(layoutFault(text).isEmpty(), qPrintable(QStringLiteral("after redo: ") + layoutFault(text)));
        canvas->undo();

        // A rectangle takes the values typed: the language's form and the C
        // form are both read.
        CanvasItem* shape = canvas->createShape(0, 150, 120);
        QVERIFY(shape);
        canvas->selectItem(shape);
        QTRY_VERIFY2(layoutFault(shape).isEmpty(), qPrintable(layoutFault(shape)));
        const struct {
            const char* field;
            QString typed;
            double (CanvasItem::*read)() const;
            double stored;
        } entries[] = {
            {"layoutWidth", local("40.5"), &CanvasItem::iw, 40.5 * mm},
            {"layoutWidth", QStringLiteral("45.5"), &CanvasItem::iw, 45.5 * mm},
            {"layoutHeight", local("20.25"), &CanvasItem::ih, 20.25 * mm},
            {"layoutX", QStringLiteral("33.5"), &CanvasItem::ix, 33.5 * mm},
            {"layoutY", local("-12.5"), &CanvasItem::iy, -12.5 * mm},
            {"layoutY", QStringLiteral("-0.5"), &CanvasItem::iy, -0.5 * mm},
            {"layoutRotation", local("7.5"), &CanvasItem::irot, 7.5},
            // The item holds its angle within -180..180, and so the field.
            {"layoutRotation", QStringLiteral("-200"), &CanvasItem::irot, 160},
            {"layoutRotation", local("0"), &CanvasItem::irot, 0},
        };
        for (const auto& e : entries) {
            QVERIFY(enter(e.field, e.typed));
            QVERIFY2(near((shape->*e.read)(), e.stored),
                     qPrintable(QStringLiteral("%1 <- \"%2\": %3").arg(e.field, e.typed).arg((shape->*e.read)())));
            QVERIFY2(layoutFault(shape).isEmpty(), qPrintable(e.typed + QStringLiteral(": ") + layoutFault(shape)));
        }

        // What is no number is refused: the item keeps its place and the
        // field shows it again.
        const QStringList refused{
            QStringLiteral("abc"),  QStringLiteral("1e2"), QStringLiteral("1,234.5"), QStringLiteral("1.234,5"),
            QStringLiteral("3..5"), QStringLiteral("-"),   QStringLiteral("7,2,5"),   QString()};
        for (const QString& typed : refused) {
            QVERIFY(enter("layoutX", typed));
            QVERIFY2(near(shape->ix(), 33.5 * mm), qPrintable(typed));
            QVERIFY2(layoutFault(shape).isEmpty(), qPrintable(typed + QStringLiteral(": ") + layoutFault(shape)));
        }
        // Leaving a field with a text it cannot read refuses it too.
        QQuickItem* x = input("layoutX");
        QVERIFY(click(x));
        QTest::keyClick(m_window, Qt::Key_End);
        QTest::keyClick(m_window, Qt::Key_Home, Qt::ShiftModifier);
        editortest::typeText(m_window, QStringLiteral("4x"));
        QVERIFY(click(input("layoutY")));
        QVERIFY(!x->hasActiveFocus());
        QCOMPARE(shown("layoutX"), local("33.5"));

        // Undo and redo of a resize: the fields follow the item.
        const double before = shape->iw();
        QVERIFY(enter("layoutWidth", local("29")));
        QVERIFY(near(shape->iw(), 29 * mm));
        canvas->undo();
        QVERIFY(near(shape->iw(), before));
        QVERIFY2(layoutFault(shape).isEmpty(), qPrintable(QStringLiteral("after undo: ") + layoutFault(shape)));
        canvas->redo();
        QVERIFY(near(shape->iw(), 29 * mm));
        QVERIFY2(layoutFault(shape).isEmpty(), qPrintable(QStringLiteral("after redo: ") + layoutFault(shape)));

        // Typing without Enter and choosing another item: the text typed is
        // dropped, and each field shows the selected item.
        QVERIFY(click(input("layoutX")));
        editortest::typeText(m_window, local("99.5"));
        canvas->selectItem(text);
        QTRY_VERIFY2(layoutFault(text).isEmpty(), qPrintable(layoutFault(text)));
        QVERIFY(near(shape->ix(), 33.5 * mm));
        canvas->selectItem(shape);
        QTRY_VERIFY2(layoutFault(shape).isEmpty(), qPrintable(layoutFault(shape)));
        canvas->selectItem(text);
        QTRY_VERIFY2(layoutFault(text).isEmpty(), qPrintable(layoutFault(text)));
        QVERIFY(near(shape->ix(), 33.5 * mm));

        // Two items: the fields show their common frame, through an entry,
        // its undo and its redo.
        canvas->selectItem(shape);
        canvas->addItemToSelection(text);
        QCOMPARE(canvas->property("selectionKind").toInt(), 2);
        const auto frameFault = [&] {
            const QRectF frame = canvas->outerSelectionFrameRect();
            const QRectF box = canvas->outerSelectionVisualRect();
            if (shown("layoutWidth") != local(frame.width() / mm, 1))
                return QStringLiteral("W shows \"%1\", the frame is %2 mm")
                    .arg(shown("layoutWidth"))
                    .arg(frame.width() / mm);
            if (shown("layoutX") != local(box.x() / mm, 1))
                return QStringLiteral("X shows \"%1\", the frame is at %2 mm").arg(shown("layoutX")).arg(box.x() / mm);
            return QString();
        };
        QTRY_VERIFY2(frameFault().isEmpty(), qPrintable(frameFault()));
        const double frameWidth = canvas->outerSelectionFrameRect().width();
        QVERIFY(enter("layoutWidth", local(2 * frameWidth / mm, 1)));
        QVERIFY(near(canvas->outerSelectionFrameRect().width(), 2 * frameWidth, mm / 10));
        QVERIFY2(frameFault().isEmpty(), qPrintable(frameFault()));
        QVERIFY(enter("layoutX", local("5")));
        QVERIFY(near(canvas->outerSelectionVisualRect().x(), 5 * mm));
        canvas->undo();
        canvas->undo();
        QVERIFY(near(canvas->outerSelectionFrameRect().width(), frameWidth));
        QVERIFY2(frameFault().isEmpty(), qPrintable(QStringLiteral("after undo: ") + frameFault()));
        canvas->redo();
        QVERIFY2(frameFault().isEmpty(), qPrintable(QStringLiteral("after redo: ") + frameFault()));
        canvas->selectItem(text);

        // Spacing takes both forms and clamps to -1..2.
        QVERIFY(enter("textLetterSpacing", local("0.5")));
        QVERIFY(near(text->letterSpacing(), 0.5));
        QCOMPARE(shown("textLetterSpacing"), local("0.50"));
        const struct {
            QString typed;
            double stored;
        } spacings[] = {
            {local("2.5"), 2}, {QStringLiteral("0.25"), 0.25}, {QStringLiteral("5"), 2},
            {local("-3"), -1}, {QStringLiteral("1,5.0"), -1},
        };
        for (const auto& s : spacings) {
            QVERIFY(enter("textLetterSpacing", s.typed));
            QVERIFY2(near(text->letterSpacing(), s.stored), qPrintable(s.typed));
            QCOMPARE(shown("textLetterSpacing"), local(s.stored, 2));
        }

        // The size: whole points, clamped to 6..240.
        const struct {
            QString typed;
            int stored;
        } sizes[] = {{local("48"), 48}, {QStringLiteral("300"), 240}, {local("2"), 6}, {local("12.4"), 12}};
        for (const auto& s : sizes) {
            QVERIFY(enter("textFontSize", s.typed));
            QVERIFY2(text->fontSize() == s.stored, qPrintable(s.typed));
            QCOMPARE(shown("textFontSize"), local(s.stored, 0));
        }
    }
};

DORVIK_TEST_MAIN(TestPropertyFields)
#include "tst_property_fields.moc"
