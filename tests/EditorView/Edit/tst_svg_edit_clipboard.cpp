// The canvas clipboard: copy, cut, paste and duplicate of elements through
// the worker (offset series, ids, the copy list), the text paths of an edited
// text, SVG markup handed to a paste, the free-standing element copy and the
// start of text editing.

#include "TestSupport.h"
#include "edit_fixtures.h"

#include "SVGElementImage/SVGElementImage.h"
#include "SVGElementText.h"
#include "Undo/SVGElementLife.h"

#include <QSignalSpy>
#include <QtTest>

using namespace editfx;

namespace {

struct Doc : CanvasDoc {
    CSVGElementShape* lastChild() { return sh(root()->getChild(root()->getChildCount() - 1)); }
    // Runs `paste` and waits for the copies and the end of the busy state.
    bool pasted(const std::function<void()>& paste)
    {
        QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
        paste();
        return testsupport::waitForSignal(added) && testsupport::waitUntil([&] { return !doc.isBusy(); });
    }
    bool idle()
    {
        return testsupport::waitUntil([&] { return !doc.isBusy(); });
    }
};

QString value(CSVGElement* e)
{
    return qs(e->getNodeValue());
}

}  // namespace

class TestSvgEditClipboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!testFontFamily().isEmpty()); }

    void pasteSeriesMovesOnByTwentyAndRestartsAfterACopy()
    {
        Doc d;
        CSVGElementShape* a = d.add(path(d.doc, 100, 100, 50, 50, L"a"));
        d.doc.AddToSelect(a);
        QVERIFY(d.doc.Copy().empty());
        QCOMPARE(d.doc.copiedElements(), QVector<CSVGElement*>{a});
        QStringList ids;
        for (int step = 1; step <= 3; ++step) {
            QVERIFY(d.pasted([&] { d.doc.Paste(L""); }));
            CSVGElementShape* copy = d.lastChild();
            QVERIFY2(sameRect(copy->getRect(), QRectF(100 + 20 * step, 100 + 20 * step, 50, 50)),
                     qPrintable(QString::number(step)));
            QCOMPARE(d.doc.GetSelectElements(), QVector<CSVGElement*>{copy});
            ids << qs(copy->getAttribute(L"id"));
        }
        for (const QString& id : ids)
            QVERIFY2(id.startsWith(QStringLiteral("path_")), qPrintable(id));
        QCOMPARE(ids.removeDuplicates(), 0);
        QVERIFY(sameRect(a->getRect(), QRectF(100, 100, 50, 50)));

        // A new copy starts the series again.
        d.doc.ClearAllSelect();
        d.doc.AddToSelect(a);
        d.doc.Copy();
        QCOMPARE(d.doc.pasteOffset(), QPointF(20, 20));
        QVERIFY(d.pasted([&] { d.doc.Paste(L""); }));
        QVERIFY(sameRect(d.lastChild()->getRect(), QRectF(120, 120, 50, 50)));
        // One undo step per paste.
        d.doc.Undo();
        QCOMPARE(d.root()->getChildCount(), 4u);
    }

    void pasteWithoutCopyLandsOnTheSourceAndStaysOnTheCanvas()
    {
        Doc d;
        CSVGElementShape* a = d.add(path(d.doc, 100, 100, 50, 50, L"a"));
        d.doc.setCopiedElements({a});
        QVERIFY(d.pasted([&] { d.doc.Paste(L""); }));
        QVERIFY(sameRect(d.lastChild()->getRect(), QRectF(100, 100, 50, 50)));

        // Pushed past the right edge of the canvas area: moved back onto it.
        CSVGElementShape* edge = d.add(path(d.doc, 14110, 100, 50, 50, L"e"));
        d.doc.ClearAllSelect();
        d.doc.AddToSelect(edge);
        d.doc.Copy();
        QVERIFY(d.pasted([&] { d.doc.Paste(L""); }));
        const QRectF r = d.lastChild()->getMatrixRect();
        QVERIFY2(qAbs(r.right() - 14175) < 1e-2, qPrintable(QString::number(r.right())));
        QVERIFY(qAbs(r.top() - 120) < 1e-2);
    }

    void copyKeepsDocumentOrderAndAnEmptySelectionCopiesNothing()
    {
        Doc d;
        CSVGElementShape* a = d.add(path(d.doc, 0, 0, 10, 10, L"a"));
        CSVGElementShape* b = d.add(path(d.doc, 20, 0, 10, 10, L"b"));
        CSVGElementShape* c = d.add(path(d.doc, 40, 0, 10, 10, L"c"));
        for (CSVGElement* e :
             {static_cast<CSVGElement*>(c), static_cast<CSVGElement*>(a), static_cast<CSVGElement*>(b)})
            d.doc.AddToSelect(e);
        QVERIFY(d.doc.Copy().empty());
        const QVector<CSVGElement*> ordered{a, b, c};
        QCOMPARE(d.doc.copiedElements(), ordered);
        QCOMPARE(d.doc.GetSelectElements(), ordered);

        d.doc.ClearAllSelect();
        QVERIFY(d.doc.Copy().empty());
        QVERIFY(d.doc.CopyPaste().empty());
        QCOMPARE(d.doc.copiedElements(), ordered);
    }

    void pasteNeverReadsAFreedCopiedElement()
    {
        Doc d;
        CSVGElementShape* a = d.add(path(d.doc, 100, 100, 50, 50, L"a"));
        d.doc.AddToSelect(a);
        d.doc.Copy();
        QVERIFY(d.pasted([&] { d.doc.Paste(L""); }));
        CSVGElement* pastedCopy = d.lastChild();
        const quint64 serial = svgElementLife::serial(pastedCopy);
        d.doc.Copy();  // the copy list holds the pasted copy
        QCOMPARE(d.doc.copiedElements(), QVector<CSVGElement*>{pastedCopy});
        d.doc.Undo();  // the copy is out, held by its undone add
        // A new step drops the undone add, which frees the copy.
        d.doc.ClearAllSelect();
        d.doc.AddToSelect(a);
        d.doc.SetAttributes({L"stroke"}, {L"#FF0000"}, false);
        QVERIFY(!svgElementLife::isAlive(pastedCopy, serial));
        QVERIFY(d.doc.copiedElements().isEmpty());
        QSignalSpy added(&d.doc, &CSVGDocument::sig_addElement);
        d.doc.Paste(L"");
        QVERIFY(d.idle());
        QCOMPARE(added.count(), 0);
        QCOMPARE(d.root()->getChildCount(), 1u);
    }

    void cutOfAGroupsOnlyChildTakesTheGroupInTheSameStep()
    {
        Doc d;
        CSVGElementShape* g = d.add(group(d.doc, L"g"));
        CSVGElementShape* p = d.add(path(d.doc, 10, 10, 20, 20, L"p"), g);
        CSVGElementShape* other = d.add(path(d.doc, 100, 10, 20, 20, L"o"));
        d.doc.updateParentElementRect(p, true);
        const int steps = d.doc.undoManager()->count();
        d.doc.AddToSelect(p);
        QSignalSpy updated(&d.doc, &CSVGDocument::sig_updateElement);
        QSignalSpy removed(&d.doc, &CSVGDocument::sig_removeElement);
        QVERIFY(d.doc.Cut().empty());
        QCOMPARE(updated.count(), 1);
        QCOMPARE(removed.count(), 0);  // comes 100 ms later
        QCOMPARE(childIds(d.root()), QStringLiteral("o"));
        QVERIFY(d.doc.GetSelectElements().isEmpty());
        QCOMPARE(d.doc.copiedElements(), QVector<CSVGElement*>{p});
        QCOMPARE(d.doc.pasteOffset(), QPointF(20, 20));
        QCOMPARE(d.doc.undoManager()->count(), steps + 1);
        QVERIFY(testsupport::waitForSignal(removed));
        const auto records = removed.at(0).at(0).value<QVector<STRUCT_ELEMENT_DATA>>();
        QCOMPARE(records.size(), 2);

        d.doc.Undo();
        QCOMPARE(childIds(d.root()), QStringLiteral("g o"));
        QCOMPARE(childIds(g), QStringLiteral("p"));
        // The cut element pastes back from the copy list.
        QVERIFY(d.pasted([&] { d.doc.Paste(L""); }));
        QVERIFY(sameRect(d.lastChild()->getRect(), QRectF(30, 30, 20, 20)));
        Q_UNUSED(other);
    }

    void textPasteReplacesTheSelectedCharacters()
    {
        Doc d;
        CSVGElementText* t = editedText(d, L"ABCD");
        QCOMPARE(d.doc.getTextEditIndex(), 4);
        selectCharacters(t, 2, 3);
        QCOMPARE(t->getSelectTextIndex(), (QList<int>{2, 3}));
        const int steps = d.doc.undoManager()->count();
        QSignalSpy updated(&d.doc, &CSVGDocument::sig_updateElement);
        d.doc.Paste(L"xy");
        QCOMPARE(value(t), QStringLiteral("AxyD"));
        QCOMPARE(d.doc.getTextEditIndex(), 3);
        QVERIFY(t->getSelectTextIndex().isEmpty());
        QCOMPARE(updated.count(), 1);
        QCOMPARE(d.doc.undoManager()->count(), steps + 1);
        d.doc.Undo();
        QCOMPARE(value(t), QStringLiteral("ABCD"));

        // No characters selected: inserted at the caret.
        d.doc.setTextEditIndex(1);
        d.doc.Paste(L"-");
        QCOMPARE(value(t), QStringLiteral("A-BCD"));
        QCOMPARE(d.doc.getTextEditIndex(), 2);
    }

    void textCopyAndCutTakeTheSelectedCharacters()
    {
        Doc d;
        CSVGElementText* t = editedText(d, L"ABCD");
        selectCharacters(t, 2, 3);
        QCOMPARE(qs(d.doc.Copy()), QStringLiteral("BC"));
        QVERIFY(t->getSelectTextIndex().isEmpty());
        QVERIFY(d.doc.copiedElements().isEmpty());

        selectCharacters(t, 2, 3);
        QCOMPARE(qs(d.doc.Cut()), QStringLiteral("BC"));
        QCOMPARE(value(t), QStringLiteral("AD"));
        QCOMPARE(d.doc.getTextEditIndex(), 1);
        QVERIFY(t->getEditState());
        d.doc.Undo();
        QCOMPARE(value(t), QStringLiteral("ABCD"));

        // Nothing selected: nothing is cut.
        t->updateSelectIndex(CSVGRectF());
        QVERIFY(d.doc.Cut().empty());
        QCOMPARE(value(t), QStringLiteral("ABCD"));

        // Cutting every character leaves an empty text that undo restores.
        Doc e;
        CSVGElementText* all = editedText(e, L"ABCD");
        selectCharacters(all, 1, 4);
        const int steps = e.doc.undoManager()->count();
        QCOMPARE(qs(e.doc.Cut()), QStringLiteral("ABCD"));
        QCOMPARE(value(all), QString());
        QCOMPARE(e.doc.getTextEditIndex(), 0);
        QCOMPARE(e.doc.undoManager()->count(), steps + 1);
        e.doc.Undo();
        QCOMPARE(value(all), QStringLiteral("ABCD"));

        // A run that starts on the slot before the first character takes
        // only the characters it covers.
        Doc f;
        CSVGElementText* head = editedText(f, L"ABCD");
        selectCharacters(head, 0, 2);
        QCOMPARE(head->getSelectTextIndex(), (QList<int>{0, 1, 2}));
        QCOMPARE(qs(f.doc.Cut()), QStringLiteral("AB"));
        QCOMPARE(value(head), QStringLiteral("CD"));
        QCOMPARE(f.doc.getTextEditIndex(), 0);
    }

    void emptyClipboardWhileEditingPastesElements()
    {
        Doc d;
        CSVGElementShape* a = d.add(path(d.doc, 300, 300, 10, 10, L"a"));
        d.doc.AddToSelect(a);
        d.doc.Copy();
        d.doc.ClearAllSelect();
        CSVGElementText* t = editedText(d, L"AB");
        QVERIFY(d.pasted([&] { d.doc.Paste(L""); }));
        QCOMPARE(d.doc.getTextEditIndex(), -1);
        QCOMPARE(value(t), QStringLiteral("AB"));
        QVERIFY(sameRect(d.lastChild()->getRect(), QRectF(320, 320, 10, 10)));
    }

    void duplicate_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("after");
        QTest::newRow("selected run doubled") << "ABCD" << 2 << 3 << "BC"
                                              << "ABCBCD";
        QTest::newRow("no characters") << "ABCD" << 0 << 0 << ""
                                       << "ABCD";
        QTest::newRow("blank text removed") << "  " << 0 << 0 << ""
                                            << "";
    }

    void duplicate()
    {
        QFETCH(QString, start);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, answer);
        QFETCH(QString, after);
        Doc d;
        CSVGElementText* t = editedText(d, start.toStdWString());
        if (first > 0)
            selectCharacters(t, first, last);
        d.doc.setTextEditIndex(0);  // the caret at 0 still takes the text path
        QCOMPARE(qs(d.doc.CopyPaste()), answer);
        QCOMPARE(d.doc.getTextEditIndex(), -1);
        QVERIFY(!t->getEditState());
        QVERIFY(d.idle());
        if (after.isEmpty()) {
            QCOMPARE(d.root()->getChildCount(), 0u);  // out through the undo stack
            d.doc.Undo();
            QCOMPARE(d.root()->getChildCount(), 1u);
        } else {
            QCOMPARE(d.root()->getChildCount(), 1u);  // no element copy
            QCOMPARE(value(t), after);
        }
    }

    void duplicateOfElementsPastesCopiesOffByTwenty()
    {
        Doc d;
        CSVGElementShape* a = d.add(path(d.doc, 100, 100, 50, 50, L"a"));
        d.doc.AddToSelect(a);
        QVERIFY(d.pasted([&] { QVERIFY(d.doc.CopyPaste().empty()); }));
        QVERIFY(sameRect(d.lastChild()->getRect(), QRectF(120, 120, 50, 50)));
        QCOMPARE(d.doc.GetSelectElements(), QVector<CSVGElement*>{d.lastChild()});
        QCOMPARE(d.doc.copiedElements(), QVector<CSVGElement*>{a});
    }

    void pasteAtAPointCentresThePaste()
    {
        Doc d;
        CSVGElementShape* a = d.add(path(d.doc, 100, 100, 50, 50, L"a"));
        d.doc.AddToSelect(a);
        d.doc.Copy();
        QVERIFY(d.pasted([&] { d.doc.Paste(L"", QPoint(400, 300)); }));
        QVERIFY(sameRect(d.lastChild()->getMatrixRect(), QRectF(375, 275, 50, 50)));
        QCOMPARE(d.doc.pasteOffset(), QPointF(20, 20));  // the series is not advanced

        // An edited text is moved so that its centre lies on the point.
        CSVGElementText* t = editedText(d, L"AB");
        d.doc.Paste(L"C", QPoint(200, 150));
        QCOMPARE(value(t), QStringLiteral("ABC"));
        const CSVGRectF box = t->getMatrixBBox();
        QVERIFY(qAbs(box.x + box.width / 2 - 200) < 0.5f && qAbs(box.y + box.height / 2 - 150) < 0.5f);
    }

    void svgMarkupIsPastedAsNewElements()
    {
        Doc d;
        CSVGElementShape* a = d.add(path(d.doc, 100, 100, 50, 50, L"a"));
        d.doc.AddToSelect(a);
        d.doc.Copy();
        QVERIFY(d.pasted([&] {
            d.doc.Paste(
                L"<svg xmlns=\"http://www.w3.org/2000/svg\"><rect x=\"0\" y=\"0\" width=\"40\" "
                L"height=\"20\"/></svg>",
                QPoint(500, 400));
        }));
        QCOMPARE(d.root()->getChildCount(), 2u);
        CSVGElementShape* pasted = d.lastChild();
        QVERIFY2(sameRect(pasted->getMatrixRect(), QRectF(480, 390, 40, 20), 0.1),
                 qPrintable(QString("%1 %2").arg(pasted->getMatrixRect().x()).arg(pasted->getMatrixRect().y())));
        QCOMPARE(d.doc.GetSelectElements(), QVector<CSVGElement*>{pasted});
        d.doc.Undo();
        QCOMPARE(d.root()->getChildCount(), 1u);

        // A bare picture element (a dropped picture) is markup too.
        const QString png = QStringLiteral(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
        QVERIFY(d.pasted([&] {
            d.doc.Paste(QStringLiteral("<image width=\"10\" height=\"10\" xlink:href=\"data:image/png;base64,%1\"/>")
                            .arg(png)
                            .toStdWString());
        }));
        QCOMPARE(qs(d.lastChild()->getTagName()), QStringLiteral("image"));
    }

    void pastedPicturesKeepTheirPicture()
    {
        // A picture whose shown picture is not its reference's (a traced
        // crop): the copies show the same picture, alone or in a group.
        Doc d;
        const QString png = QStringLiteral(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
        auto picture = [&](const std::wstring& id) {
            auto* p = static_cast<CSVGElementImage*>(d.doc.createElement(L"image"));
            p->setAttribute(L"width", L"10", false);
            p->setAttribute(L"height", L"10", false);
            p->setAttribute(L"xlink:href", (QStringLiteral("data:image/png;base64,") + png).toStdWString(), false);
            p->setAttribute(L"id", id, false);
            p->setLayerQueried(true);
            QImage crop(7, 5, QImage::Format_ARGB32);
            crop.fill(Qt::red);
            p->setImage(crop);
            settle(p);
            return p;
        };
        CSVGElementShape* alone = d.add(picture(L"pic"));
        CSVGElementShape* g = d.add(group(d.doc, L"g"));
        d.add(picture(L"inner"), g);
        d.doc.updateParentElementRect(g->getChild(0), true);
        d.doc.AddToSelect(alone);
        d.doc.AddToSelect(g);
        d.doc.Copy();
        QVERIFY(d.pasted([&] { d.doc.Paste(L""); }));
        QCOMPARE(d.root()->getChildCount(), 4u);
        auto* pastedAlone = dynamic_cast<CSVGElementImage*>(d.root()->getChild(2));
        QVERIFY(pastedAlone);
        QCOMPARE(pastedAlone->getImage().size(), QSize(7, 5));
        auto* pastedInner = dynamic_cast<CSVGElementImage*>(d.root()->getChild(3)->getChild(0));
        QVERIFY(pastedInner);
        QCOMPARE(pastedInner->getImage().size(), QSize(7, 5));
        std::unique_ptr<CSVGElement> copy(d.doc.CopyByNode(alone));
        QCOMPARE(static_cast<CSVGElementImage*>(copy.get())->getImage().size(), QSize(7, 5));
    }

    void elementCopyByNode()
    {
        Doc d;
        CSVGElementShape* a = d.add(path(d.doc, 100, 100, 50, 50, L"a"));
        a->setAttribute(L"fill", L"url(#grad)", false);
        d.doc.AddToSelect(a);
        d.doc.Copy();  // a paste offset of 20 does not move node copies
        std::unique_ptr<CSVGElement> copy(d.doc.CopyByNode(a));
        QVERIFY(copy);
        QVERIFY(!copy->getParentNode());
        QVERIFY(qs(copy->getAttribute(L"id")).startsWith(QStringLiteral("path_")));
        QCOMPARE(qs(copy->getAttribute(L"fill")), QStringLiteral("url(#grad)"));
        QVERIFY(sameRect(sh(copy.get())->getRect(), QRectF(100, 100, 50, 50)));
        QVERIFY(sameRect(sh(copy.get())->GetPainterPath().boundingRect(), QRectF(100, 100, 50, 50)));
        QCOMPARE(d.doc.getElementById(L"a"), static_cast<CSVGElement*>(a));

        CSVGElementShape* g = d.add(group(d.doc, L"g"));
        d.add(path(d.doc, 0, 0, 10, 10, L"c1"), g);
        d.add(path(d.doc, 20, 0, 10, 10, L"c2"), g);
        std::unique_ptr<CSVGElement> groupCopy(d.doc.CopyByNode(g));
        QCOMPARE(groupCopy->getChildCount(), 2u);
        QVERIFY(qs(groupCopy->getChild(0)->getAttribute(L"id")) != QStringLiteral("c1"));

        std::unique_ptr<CSVGElement> gradient(d.doc.createElement(L"linearGradient"));
        QTest::ignoreMessage(QtCriticalMsg, "CopyByNode: pElement不是CSVGElementShape类型！");
        QVERIFY(!d.doc.CopyByNode(gradient.get()));
        QVERIFY(!d.doc.CopyByNode(nullptr));
    }

    void editTextSelectsEveryCharacterWithTheCaretBehind()
    {
        Doc d;
        CSVGElementText* t = text(d, L"abc");
        d.doc.AddToSelect(t);
        QSignalSpy selected(&d.doc, &CSVGDocument::sig_addSelectElement);
        QCOMPARE(d.doc.EditText(), 0);
        QVERIFY(t->getEditState());
        QCOMPARE(d.doc.getTextEditIndex(), 3);
        // Slot 0 (before the first character) counts among the selected.
        QVERIFY(t->getSelectTextIndex().contains(1) && t->getSelectTextIndex().contains(3));
        QCOMPARE(qs(d.doc.Copy()), QStringLiteral("abc"));
        QVERIFY(d.doc.GetShowFlash());
        QCOMPARE(selected.count(), 1);
        QCOMPARE(d.doc.EditText(), 0);  // a second call does nothing
        QCOMPARE(selected.count(), 1);

        // Not a text: nothing.
        Doc e;
        CSVGElementShape* p = e.add(path(e.doc, 0, 0, 10, 10, L"p"));
        e.doc.AddToSelect(p);
        e.doc.EditText();
        QVERIFY(!p->getEditState());
        QCOMPARE(e.doc.getTextEditIndex(), -1);
    }
};

DORVIK_TEST_MAIN(TestSvgEditClipboard)
#include "tst_svg_edit_clipboard.moc"
