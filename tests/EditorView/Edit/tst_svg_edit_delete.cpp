// Deleting the selection: one undo step, groups emptied by the deletion go
// with their children, the touched parents at once and the removed
// elements 100 ms later.

#include "TestSupport.h"
#include "edit_fixtures.h"

#include "SVGElementText.h"

#include <QSignalSpy>
#include <QtTest>

using namespace editfx;


class TestSvgEditDelete : public QObject {
    Q_OBJECT

private slots:
    void deleteWithNothingSelectedDoesNothing()
    {
        CanvasDoc d;
        d.add(path(d.doc, 0, 0, 10, 10, L"a"));
        QSignalSpy updated(&d.doc, &CSVGDocument::sig_updateElement);
        const int steps = d.steps();
        QVERIFY(d.doc.Delete());
        QCOMPARE(d.steps(), steps);
        QCOMPARE(updated.count(), 0);
        QCOMPARE(childIds(d.root()), QStringLiteral("a"));
    }

    void deletedElementsComeBackWithOneUndo_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("rootAfter");
        QTest::addColumn<QString>("groupAfter");
        QTest::addColumn<int>("removedCount");
        QTest::newRow("top-level element") << QStringList{"z"} << "g"
                                           << "a b" << 1;
        QTest::newRow("one child of two") << QStringList{"a"} << "g z"
                                          << "b" << 1;
        QTest::newRow("all children of the group") << QStringList{"a", "b"} << "z"
                                                   << "" << 3;
        QTest::newRow("children and a top-level element") << QStringList{"b", "z", "a"} << ""
                                                          << "" << 4;
    }

    void deletedElementsComeBackWithOneUndo()
    {
        QFETCH(QStringList, selected);
        QFETCH(QString, rootAfter);
        QFETCH(QString, groupAfter);
        QFETCH(int, removedCount);
        CanvasDoc d;
        CSVGElementShape* g = d.add(group(d.doc, L"g"));
        CSVGElementShape* a = d.add(path(d.doc, 0, 0, 10, 10, L"a"), g);
        CSVGElementShape* b = d.add(path(d.doc, 20, 0, 10, 10, L"b"), g);
        CSVGElementShape* z = d.add(path(d.doc, 50, 0, 10, 10, L"z"));
        for (const QString& id : selected)
            d.doc.AddToSelect(id == QLatin1String("a")   ? a
                              : id == QLatin1String("b") ? b
                                                         : z,
                              QColor(Qt::green), false);
        QCOMPARE(d.doc.GetSelectElements().size(), selected.size());
        QSignalSpy updated(&d.doc, &CSVGDocument::sig_updateElement);
        QSignalSpy removed(&d.doc, &CSVGDocument::sig_removeElement);
        const int steps = d.steps();
        QVERIFY(d.doc.Delete());
        QCOMPARE(d.steps(), steps + 1);
        QCOMPARE(childIds(d.root()), rootAfter);
        if (g->getParentNode())
            QCOMPARE(childIds(g), groupAfter);
        QVERIFY(d.doc.GetSelectElements().isEmpty());
        QCOMPARE(updated.count(), 1);
        // The removal report follows later, after the call returned.
        QCOMPARE(removed.count(), 0);
        QVERIFY(testsupport::waitForSignal(removed));
        QCOMPARE(removed.first().first().value<QVector<STRUCT_ELEMENT_DATA>>().size(), removedCount);

        d.doc.undoManager()->undo();
        QCOMPARE(childIds(d.root()), QStringLiteral("g z"));
        QCOMPARE(childIds(g), QStringLiteral("a b"));
        d.doc.undoManager()->redo();
        QCOMPARE(childIds(d.root()), rootAfter);
    }

    // An undo before the deletion's removal report went out: the report
    // leaves out what is back (the layer panel keeps its row), and still
    // names what stays deleted.
    void aRemovalReportLeavesOutWhatAnUndoBroughtBack()
    {
        CanvasDoc d;
        CSVGElementShape* g = d.add(group(d.doc, L"g"));
        CSVGElementShape* a = d.add(path(d.doc, 0, 0, 10, 10, L"a"), g);
        d.add(path(d.doc, 20, 0, 10, 10, L"b"), g);
        CSVGElementShape* z = d.add(path(d.doc, 50, 0, 10, 10, L"z"));
        QSignalSpy removed(&d.doc, &CSVGDocument::sig_removeElement);
        d.doc.AddToSelect(z, QColor(Qt::green), false);
        d.doc.AddToSelect(a, QColor(Qt::green), false);
        QVERIFY(d.doc.Delete());
        d.doc.undoManager()->undo();
        QCOMPARE(childIds(d.root()), QStringLiteral("g z"));

        // A second deletion, reported after the first.
        CSVGElementShape* w = d.add(path(d.doc, 80, 0, 10, 10, L"w"));
        d.doc.ClearAllSelect();
        d.doc.AddToSelect(w, QColor(Qt::green), false);
        QVERIFY(d.doc.Delete());
        QTRY_VERIFY(!removed.isEmpty());
        QCOMPARE(removed.count(), 1);
        const auto records = removed.first().first().value<QVector<STRUCT_ELEMENT_DATA>>();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().attrs.value(QStringLiteral("id")), QStringLiteral("w"));
    }

    void forwardDeleteInAnEditedText_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caretAfter");
        QTest::newRow("character after the caret") << "ABCDEFG" << 2 << 0 << -1 << "ABDEFG" << 2;
        QTest::newRow("caret at the end") << "ABC" << 3 << 0 << -1 << "ABC" << 3;
        QTest::newRow("characters 4 to 6") << "ABCDEFG" << 7 << 4 << 6 << "ABCG" << 3;
        QTest::newRow("down to blanks") << "A  " << 0 << 0 << -1 << "  " << 0;
        QTest::newRow("down to empty") << "A" << 0 << 0 << -1 << "" << 0;
    }

    void forwardDeleteInAnEditedText()
    {
        QFETCH(QString, start);
        QFETCH(int, caret);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, after);
        QFETCH(int, caretAfter);
        CanvasDoc d;
        CSVGElementText* t = editedText(d, start.toStdWString());
        d.doc.setTextEditIndex(caret);
        if (first > 0)
            selectCharacters(t, first, last);
        const int steps = d.steps();
        QVERIFY(d.doc.Delete());
        QCOMPARE(qs(t->getNodeValue()), after);
        QCOMPARE(d.doc.getTextEditIndex(), caretAfter);
        QCOMPARE(t->getParentNode(), d.root());
        // Every result, also an empty or blank text, is one undo step.
        QCOMPARE(d.steps(), steps + 1);
        d.doc.undoManager()->undo();
        QCOMPARE(qs(t->getNodeValue()), start);
        d.doc.undoManager()->redo();
        QCOMPARE(qs(t->getNodeValue()), after);
    }

    void forwardDeleteBeyondTheEndRefuses()
    {
        CanvasDoc d;
        CSVGElementText* t = editedText(d, L"ABC");
        d.doc.setTextEditIndex(5);
        const int steps = d.steps();
        QVERIFY(!d.doc.Delete());
        QCOMPARE(qs(t->getNodeValue()), QStringLiteral("ABC"));
        QCOMPARE(d.steps(), steps);
    }

    void deleteElementWorksInDocumentOrder()
    {
        CanvasDoc d;
        CSVGElementShape* g = d.add(group(d.doc, L"g"));
        CSVGElementShape* a = d.add(path(d.doc, 0, 0, 10, 10, L"a"), g);
        d.add(path(d.doc, 50, 0, 10, 10, L"z"));
        d.doc.AddToSelect(a, QColor(Qt::green), false);
        QSignalSpy root(&d.doc, &CSVGDocument::sig_svgRootElement);
        const int steps = d.steps();
        d.doc.DeleteElement();
        QCOMPARE(d.steps(), steps + 1);
        QCOMPARE(childIds(d.root()), QStringLiteral("z"));
        QCOMPARE(root.count(), 1);
        d.doc.undoManager()->undo();
        QCOMPARE(childIds(d.root()), QStringLiteral("g z"));
        QCOMPARE(childIds(g), QStringLiteral("a"));
    }
};

DORVIK_TEST_MAIN(TestSvgEditDelete)
#include "tst_svg_edit_delete.moc"
