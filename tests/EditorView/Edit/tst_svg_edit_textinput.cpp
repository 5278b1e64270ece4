// Typing into an edited text, Backspace and the arrow keys: where characters
// go, where the caret ends, one undo step per edit (also down to an empty or
// blank text), characters beyond the Basic Multilingual Plane, and the
// selection moves of the arrow keys.

#include "TestSupport.h"
#include "edit_fixtures.h"

#include <QtTest>

using namespace editfx;

namespace {

QString value(CSVGElement* e)
{
    return qs(e->getNodeValue());
}

QRectF box(CSVGElementShape* s)
{
    return s->getMatrixRect();
}

}  // namespace

class TestSvgEditTextInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!testFontFamily().isEmpty()); }

    void typingInsertsAtTheCaretAsOneUndoStep()
    {
        CanvasDoc d;
        CSVGElementText* t = editedText(d, L"ABC");
        d.doc.setTextEditIndex(1);
        const int steps = d.steps();
        d.doc.InputText(L"xy");
        QCOMPARE(value(t), QStringLiteral("AxyBC"));
        QCOMPARE(d.doc.getTextEditIndex(), 3);
        QCOMPARE(d.steps(), steps + 1);
        d.doc.undoManager()->undo();
        QCOMPARE(value(t), QStringLiteral("ABC"));
        QCOMPARE(d.doc.getTextEditIndex(), 1);
        d.doc.undoManager()->redo();
        QCOMPARE(value(t), QStringLiteral("AxyBC"));
        QCOMPARE(d.doc.getTextEditIndex(), 3);
    }

    void typingReplacesTheSelectedCharacters()
    {
        CanvasDoc d;
        CSVGElementText* t = editedText(d, L"ABCD");
        selectCharacters(t, 2, 3);
        d.doc.InputText(L"z");
        QCOMPARE(value(t), QStringLiteral("AzD"));
        QCOMPARE(d.doc.getTextEditIndex(), 2);
    }

    void returnIsALineFeedExceptInCurvedText_data()
    {
        QTest::addColumn<bool>("curved");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("newSteps");
        QTest::newRow("plain text") << false << QStringLiteral("AB\n") << 1;
        QTest::newRow("curved text") << true << QStringLiteral("AB") << 0;
    }

    void returnIsALineFeedExceptInCurvedText()
    {
        QFETCH(bool, curved);
        QFETCH(QString, after);
        QFETCH(int, newSteps);
        CanvasDoc d;
        CSVGElementText* t = editedText(d, L"AB");
        if (curved)
            t->setAttribute(L"text-curvature", L"30", false);
        const int steps = d.steps();
        d.doc.InputText(L"\r");
        QCOMPARE(value(t), after);
        QCOMPARE(d.steps(), steps + newSteps);
    }

    void typingOnlyActsOnATextBeingEdited()
    {
        CanvasDoc d;
        CSVGElementText* t = text(d, L"AB");
        d.select(t);
        const int steps = d.steps();
        d.doc.InputText(L"x");
        QCOMPARE(value(t), QStringLiteral("AB"));
        QCOMPARE(d.steps(), steps);
        QVERIFY(!d.doc.InputBackSpace());
        QCOMPARE(value(t), QStringLiteral("AB"));
    }

    void backspaceRemovesBeforeTheCaretOrTheSelection_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("firstSelected");  // 0: none
        QTest::addColumn<int>("lastSelected");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caretAfter");
        QTest::newRow("character before the caret") << "ABC" << 2 << 0 << 0 << "AC" << 1;
        QTest::newRow("at the end") << "ABC" << 3 << 0 << 0 << "AB" << 2;
        QTest::newRow("caret at the start changes nothing") << "ABC" << 0 << 0 << 0 << "ABC" << 0;
        QTest::newRow("selected characters") << "ABCD" << 4 << 2 << 3 << "AD" << 1;
        QTest::newRow("last character") << "A" << 1 << 0 << 0 << "" << 0;
    }

    void backspaceRemovesBeforeTheCaretOrTheSelection()
    {
        QFETCH(QString, start);
        QFETCH(int, caret);
        QFETCH(int, firstSelected);
        QFETCH(int, lastSelected);
        QFETCH(QString, after);
        QFETCH(int, caretAfter);
        CanvasDoc d;
        CSVGElementText* t = editedText(d, start.toStdWString());
        if (firstSelected > 0)
            selectCharacters(t, firstSelected, lastSelected);
        d.doc.setTextEditIndex(caret);
        const int steps = d.steps();
        QVERIFY(d.doc.InputBackSpace());
        QCOMPARE(value(t), after);
        QCOMPARE(d.doc.getTextEditIndex(), caretAfter);
        // Every Backspace is one step, also one that leaves the text empty.
        QCOMPARE(d.steps(), steps + 1);
        d.doc.undoManager()->undo();
        QCOMPARE(value(t), start);
        QCOMPARE(d.doc.getTextEditIndex(), caret);
    }

    void backspaceWithTheCaretBeyondTheEndChangesNothing()
    {
        CanvasDoc d;
        CSVGElementText* t = editedText(d, L"AB");
        d.doc.setTextEditIndex(5);
        const int steps = d.steps();
        QVERIFY(!d.doc.InputBackSpace());
        QCOMPARE(value(t), QStringLiteral("AB"));
        QCOMPARE(d.steps(), steps);
    }

    void blankResultsAreUndoableToo()
    {
        CanvasDoc d;
        CSVGElementText* t = editedText(d, L"A");
        QVERIFY(d.doc.InputBackSpace());
        d.doc.InputText(L" ");
        QCOMPARE(value(t), QStringLiteral(" "));
        d.doc.undoManager()->undo();
        QCOMPARE(value(t), QString());
        d.doc.undoManager()->undo();
        QCOMPARE(value(t), QStringLiteral("A"));
    }

    void charactersBeyondTheBasicPlaneCountAsOne()
    {
        CanvasDoc d;
        // "a", a character outside the Basic Multilingual Plane, "b".
        const std::wstring start{L'a', static_cast<wchar_t>(0x1F600), L'b'};
        CSVGElementText* t = editedText(d, start);
        QCOMPARE(d.doc.getTextEditIndex(), 3);
        QVERIFY(d.doc.KeyRight());
        QCOMPARE(d.doc.getTextEditIndex(), 3);
        QVERIFY(d.doc.InputBackSpace());
        QVERIFY(d.doc.InputBackSpace());
        QCOMPARE(t->getNodeValue(), std::wstring(L"a"));
        QCOMPARE(d.doc.getTextEditIndex(), 1);
        d.doc.InputText(std::wstring{static_cast<wchar_t>(0x1F600)});
        QCOMPARE(d.doc.getTextEditIndex(), 2);
        QVERIFY(d.doc.KeyLeft());
        d.doc.InputText(L"x");
        QCOMPARE(t->getNodeValue(), (std::wstring{L'a', L'x', static_cast<wchar_t>(0x1F600)}));
    }

    void caretKeysMoveTheCaretWithinTheText()
    {
        CanvasDoc d;
        CSVGElementText* t = editedText(d, L"AB");
        const QRectF before = box(t);
        QVERIFY(d.doc.KeyRight());
        QCOMPARE(d.doc.getTextEditIndex(), 2);
        QVERIFY(d.doc.KeyLeft());
        QVERIFY(d.doc.KeyLeft());
        QVERIFY(d.doc.KeyLeft());
        QCOMPARE(d.doc.getTextEditIndex(), 0);
        QVERIFY(d.doc.KeyRight());
        QCOMPARE(d.doc.getTextEditIndex(), 1);
        // Up and down are selection moves, and a text being edited stays.
        QVERIFY(!d.doc.KeyUp());
        QVERIFY(!d.doc.KeyDown());
        d.doc.MoveOver();
        QVERIFY(sameRect(box(t), before));
        QCOMPARE(d.doc.getTextEditIndex(), 1);
    }

    void arrowKeysMoveTheSelectionWhenNoTextIsEdited_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QPointF>("shift");
        QTest::newRow("left") << 0 << QPointF(-1, 0);
        QTest::newRow("right") << 1 << QPointF(1, 0);
        QTest::newRow("up") << 2 << QPointF(0, -1);
        QTest::newRow("down") << 3 << QPointF(0, 1);
    }

    void arrowKeysMoveTheSelectionWhenNoTextIsEdited()
    {
        QFETCH(int, key);
        QFETCH(QPointF, shift);
        CanvasDoc d;
        CSVGElementShape* a = d.add(path(d.doc, 100, 100, 10, 10, L"a"));
        d.select(a);
        bool (CSVGDocument::*const keys[])() = {&CSVGDocument::KeyLeft, &CSVGDocument::KeyRight, &CSVGDocument::KeyUp,
                                                &CSVGDocument::KeyDown};
        QVERIFY(!(d.doc.*keys[key])());
        d.doc.MoveOver();
        QVERIFY(sameRect(box(a), QRectF(QPointF(100, 100) + shift, QSizeF(10, 10))));
    }
};

DORVIK_TEST_MAIN(TestSvgEditTextInput)
#include "tst_svg_edit_textinput.moc"
