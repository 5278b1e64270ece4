// Text on the canvas: the curved-text line-break filter, starting and
// ending a text edit from the view, and the caret blink.

#include "TestSupport.h"
#include "editor_fixtures.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElement.h"
#include "SVGElementText.h"
#include "editorview.h"

#include <QSignalSpy>
#include <QTimerEvent>
#include <QtTest>

namespace {

struct View : editorfx::ShownView {
    CSVGElementText* addText(const std::wstring& id, const std::wstring& curvature)
    {
        return editorfx::addText(doc(), id, curvature);
    }
};

const QString kBreaks = QStringLiteral("a\nb\rc") + QChar(0x0085) + QChar(0x2028) + QStringLiteral("d") + QChar(0x2029);

}  // namespace

class TestEditorText : public QObject {
    Q_OBJECT

private slots:
    void lineBreakCharacters()
    {
        for (ushort c : {0x000A, 0x000D, 0x0085, 0x2028, 0x2029})
            QVERIFY(EditorView::isTextCurveLineBreak(QChar(c)));
        for (ushort c : {0x0020, 0x0009, 0x000B, 0x000C, 0x0041})
            QVERIFY(!EditorView::isTextCurveLineBreak(QChar(c)));
    }

    void curvedTextLosesLineBreaks_data()
    {
        QTest::addColumn<QString>("curvature");
        QTest::addColumn<int>("texts");
        QTest::addColumn<QString>("expected");
        QTest::newRow("curved") << "30" << 1 << "abcd";
        QTest::newRow("curved the other way") << "-5" << 1 << "abcd";
        QTest::newRow("tiny curvature counts as straight") << "0.00005" << 1 << kBreaks;
        QTest::newRow("straight") << "0" << 1 << kBreaks;
        QTest::newRow("no curvature") << "" << 1 << kBreaks;
        QTest::newRow("two selected") << "30" << 2 << kBreaks;
        QTest::newRow("nothing selected") << "30" << 0 << kBreaks;
    }

    void curvedTextLosesLineBreaks()
    {
        QFETCH(QString, curvature);
        QFETCH(int, texts);
        QFETCH(QString, expected);
        View v;
        CSVGElementText* first = v.addText(L"t1", curvature.toStdWString());
        CSVGElementText* second = v.addText(L"t2", curvature.toStdWString());
        if (texts >= 1)
            v.doc().AddToSelect(first);
        if (texts >= 2)
            v.doc().AddToSelect(second);
        QCOMPARE(v.view.sanitizeTextCurveInput(kBreaks), expected);
    }

    void aCurvedShapeThatIsNoTextKeepsLineBreaks()
    {
        View v;
        CSVGElementShape* box = editorfx::addShape(v.doc(), L"path", QRectF(10, 10, 40, 40), L"box");
        box->setAttribute(L"text-curvature", L"30", false);
        v.doc().AddToSelect(box);
        QCOMPARE(v.view.sanitizeTextCurveInput(kBreaks), kBreaks);
    }

    void editTextStartsTheCaretAndLeavesTheTextTool()
    {
        View v;
        CSVGElementText* text = v.addText(L"t", L"");
        v.doc().AddToSelect(text);
        v.view.SetDrawTool(11, {}, {}, false, false);
        QSignalSpy reports(&v.doc(), &CSVGDocument::sig_toolBarChange);
        v.view.EditText();
        QVERIFY(v.doc().HasTextFlash());
        QVERIFY(v.doc().GetShowFlash());
        QCOMPARE(v.doc().GetDrawTool(), 0);
        QVERIFY(v.view.caretTimerId() != -1);
        QVERIFY(reports.count() >= 1);

        v.view.resetTextFocus();
        QVERIFY(!v.doc().HasTextFlash());
    }

    void editTextOnAShapeOnlyRefreshes()
    {
        View v;
        CSVGElementShape* box = editorfx::addShape(v.doc(), L"path", QRectF(10, 10, 40, 40), L"box");
        v.doc().AddToSelect(box);
        v.view.setCursor(Qt::CrossCursor);
        QSignalSpy reports(&v.doc(), &CSVGDocument::sig_toolBarChange);
        v.view.EditText();
        QVERIFY(!v.doc().HasTextFlash());
        QCOMPARE(v.view.caretTimerId(), -1);
        QCOMPARE(v.view.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(reports.count(), 1);
    }

    void caretFlipsOnlyHalfASecondAfterTheLastInput()
    {
        View v;
        CSVGElementText* text = v.addText(L"t", L"");
        v.doc().AddToSelect(text);
        v.view.EditText();
        QVERIFY(v.doc().GetShowFlash());

        // A tick right after the input leaves the caret as it is.
        v.view.setLastInputTime(QDateTime::currentDateTime());
        QTimerEvent early(v.view.caretTimerId());
        QApplication::sendEvent(&v.view, &early);
        QVERIFY(v.doc().GetShowFlash());

        const QDateTime past = QDateTime::currentDateTime().addMSecs(-600);
        v.view.setLastInputTime(past);
        QTimerEvent late(v.view.caretTimerId());
        QApplication::sendEvent(&v.view, &late);
        QVERIFY(!v.doc().GetShowFlash());
        QVERIFY(v.view.lastInputTime() > past);
    }
};

DORVIK_TEST_MAIN(TestEditorText)
#include "tst_editor_text.moc"
