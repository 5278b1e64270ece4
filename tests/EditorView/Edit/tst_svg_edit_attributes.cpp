// The toolbar's attribute lists: one undo step per list, canvas size with
// nothing selected, groups and attach groups passing values on, the font
// family filter, font size without the text's vertical scale, the minimum
// text size and the defaults of new elements; the scale setter they use.

#include "TestSupport.h"
#include "edit_fixtures.h"

#include "SVGElementText.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

using namespace editfx;

namespace {

using Doc = CanvasDoc;

QString attr(CSVGElement* e, const wchar_t* name)
{
    return qs(e->getAttribute(name));
}

// Whether `told` is the record `e` gives of itself, its children's included.
bool isOwnRecord(const STRUCT_ELEMENT_DATA& told, const STRUCT_ELEMENT_DATA& own)
{
    if (told.attrs != own.attrs || told.brush != own.brush || told.pen != own.pen || told.path != own.path
        || told.rect != own.rect || told.sizeCompliance != own.sizeCompliance
        || told.cutTypeCompliant != own.cutTypeCompliant || told.paint != own.paint
        || told.children.size() != own.children.size())
        return false;
    for (int i = 0; i < told.children.size(); ++i)
        if (!isOwnRecord(told.children.at(i), own.children.at(i)))
            return false;
    return true;
}

}  // namespace

class TestSvgEditAttributes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!testFontFamily().isEmpty()); }

    void requestsThatChangeNothingOnTheSelection()
    {
        Doc d;
        CSVGElementShape* a = d.add(path(d.doc, 0, 0, 10, 10, L"a"));
        d.doc.AddToSelect(a);
        QSignalSpy updated(&d.doc, &CSVGDocument::sig_updateElement);
        QSignalSpy toolbar(&d.doc, &CSVGDocument::sig_toolBarChange);
        const int steps = d.steps();
        // Lists of different length: nothing at all.
        d.doc.SetAttributes({L"stroke", L"fill"}, {L"#FF0000"}, true);
        QCOMPARE(d.steps(), steps);
        QCOMPARE(updated.count(), 0);
        QCOMPARE(attr(a, L"stroke"), QString());
        QCOMPARE(qs(d.doc.GetDefaultStroke()), QStringLiteral("#000000"));

        // Nothing selected: one (empty) step, an empty notice, the report.
        d.doc.ClearAllSelect();
        d.doc.SetAttributes({L"stroke"}, {L"#FF0000"}, false);
        QCOMPARE(d.steps(), steps + 1);
        QCOMPARE(updated.count(), 1);
        QVERIFY(updated.at(0).at(0).value<QVector<STRUCT_ELEMENT_DATA>>().isEmpty());
        QCOMPARE(toolbar.count(), 1);
    }

    // A change of many shapes in one group of a layer tells each element
    // once, in the order first met: a change of paint the shapes it wrote
    // (the layer panel puts their records into the ones it keeps of the
    // group and the layer), any other change the group and the layer too
    // (whose record holds the records of all its shapes).
    void changedElementsAreToldOnce_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("told");
        const QStringList shapes{"p0", "p1", "p2", "p3"};
        const QStringList withGroups{"p0", "g", "L", "p1", "p2", "p3"};
        QTest::newRow("fill") << QStringList{"fill-opacity", "fill"} << QStringList{"1", "#123456"} << shapes;
        QTest::newRow("stroke") << QStringList{"stroke-opacity", "stroke"} << QStringList{"1", "#123456"} << shapes;
        QTest::newRow("cut type") << QStringList{"ctype"} << QStringList{"_ct_hb"} << withGroups;
        QTest::newRow("fill and cut type")
            << QStringList{"fill", "ctype"} << QStringList{"#123456", "_ct_hb"} << withGroups;
    }

    void changedElementsAreToldOnce()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, values);
        QFETCH(QStringList, told);
        Doc d;
        const QStringList ids = layerOfPaths(d.doc, 4);
        d.doc.AddToSelects(ids);
        QSignalSpy updated(&d.doc, &CSVGDocument::sig_updateElement);
        std::vector<std::wstring> wideNames;
        std::vector<std::wstring> wideValues;
        for (int i = 0; i < names.size(); ++i) {
            wideNames.push_back(names.at(i).toStdWString());
            wideValues.push_back(values.at(i).toStdWString());
        }
        d.doc.SetAttributes(wideNames, wideValues, false);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(toldIds(updated.at(0)), told);
        for (const QString& id : ids)
            QCOMPARE(attr(d.doc.GetRootSVGElement()->getElementById(id.toStdWString()), wideNames.back().c_str()),
                     values.last());
        // Each record, also one taken from the layer's, is the element's
        // own as it is now.
        for (const STRUCT_ELEMENT_DATA& record : updated.at(0).at(0).value<QVector<STRUCT_ELEMENT_DATA>>()) {
            CSVGElement* e = d.doc.GetRootSVGElement()->getElementById(record.attrs.value("id").toStdWString());
            QVERIFY(e);
            QVERIFY2(isOwnRecord(record, e->getElementInfo()), qPrintable(record.attrs.value("id")));
            if (record.nodeType == SVGNode::Path && names.contains("fill"))
                QCOMPARE(record.brush.color(), QColor(0x12, 0x34, 0x56));
        }
    }

    // The canvas grid: a change of paint files again only the shapes it
    // painted, so that only their cells are painted anew, and so do its
    // undo and redo; any other change files the selection's layer again.
    void aChangeOfPaintFilesOnlyThePaintedShapesAgain()
    {
        Doc d;
        CSVGElementShape* layer = group(d.doc, L"L");
        CSVGElementShape* g = group(d.doc, L"g");
        CSVGElementShape* near = path(d.doc, 20, 20, 40, 40, L"near");
        CSVGElementShape* far = path(d.doc, 420, 20, 40, 40, L"far");
        g->addChild(near, true, false);
        g->addChild(far, true, false);
        layer->addChild(g, true, false);
        d.add(layer);
        d.doc.updateParentElementRect(g, true);
        d.doc.ResettoAreaIfChange(d.root());
        QVERIFY(!near->areaList().empty() && !far->areaList().empty());
        QVERIFY(near->areaList() != far->areaList());
        const auto cleanCells = [&d] {
            for (AreaManager* cell : d.doc.areaList())
                cell->m_dirty = false;
        };
        const auto dirty = [](CSVGElementShape* s) {
            return std::any_of(s->areaList().begin(), s->areaList().end(),
                               [](AreaManager* c) { return c->m_dirty.load(); });
        };
        d.doc.AddToSelect(near);
        cleanCells();
        d.doc.SetAttributes({L"fill"}, {L"#00ff00"}, false);
        QVERIFY(dirty(near));
        QVERIFY(!dirty(far));
        QVERIFY(!near->IsAttrChange());
        for (const bool undo : {true, false}) {
            cleanCells();
            undo ? d.doc.Undo() : d.doc.Redo();
            QCOMPARE(attr(near, L"fill"), undo ? QString() : QStringLiteral("#00ff00"));
            QVERIFY(dirty(near));
            QVERIFY2(!dirty(far), undo ? "undo" : "redo");
        }
        cleanCells();
        d.doc.SetAttributes({L"ctype"}, {L"_ct_hb"}, false);
        QVERIFY(dirty(near));
        QVERIFY(dirty(far));
    }

    // Undo and redo of a change of paint tell the layer panel the records
    // of the shapes they paint (with the step's lists, when those come in a
    // turn of their own) and leave the selection as it is; a step that
    // changed more is taken back with the canvas lists.
    void undoAndRedoOfAChangeOfPaintTellTheRecordsOfWhatTheyPaint()
    {
        Doc d;
        layerOfPaths(d.doc, 4);
        d.doc.AddToSelects({"p0", "p2"});
        d.doc.SetAttributes({L"fill"}, {L"#123456"}, false);
        QSignalSpy lists(&d.doc, &CSVGDocument::sig_svgRootElement);
        QSignalSpy updated(&d.doc, &CSVGDocument::sig_updateElement);
        QSignalSpy cleared(&d.doc, &CSVGDocument::sig_clearAllselect);
        CSVGElement* p0 = d.doc.GetRootSVGElement()->getElementById(L"p0");
        CSVGElement* p2 = d.doc.GetRootSVGElement()->getElementById(L"p2");

        d.doc.Undo(CSVGDocument::ListReport::Later);
        QCOMPARE(attr(p0, L"fill"), QString());
        QCOMPARE(updated.count(), 0);
        d.doc.reportDueLists();
        QCOMPARE(updated.count(), 1);
        QCOMPARE(toldIds(updated.at(0)), (QStringList{"p0", "p2"}));
        for (const STRUCT_ELEMENT_DATA& record : updated.at(0).at(0).value<QVector<STRUCT_ELEMENT_DATA>>())
            QVERIFY(isOwnRecord(
                record,
                d.doc.GetRootSVGElement()->getElementById(record.attrs.value("id").toStdWString())->getElementInfo()));
        d.doc.reportDueLists();
        QCOMPARE(updated.count(), 1);

        d.doc.Redo();
        QCOMPARE(attr(p2, L"fill"), QStringLiteral("#123456"));
        QCOMPARE(updated.count(), 2);
        QCOMPARE(toldIds(updated.at(1)), (QStringList{"p0", "p2"}));
        QCOMPARE(lists.count(), 0);
        QCOMPARE(cleared.count(), 0);
        QCOMPARE(selectionIds(d.doc), QStringLiteral("p0 p2"));

        // A shape taken out of the design before the lists' turn is not told.
        d.doc.Undo(CSVGDocument::ListReport::Later);
        d.doc.ClearAllSelect();
        p2->getParentNode()->deleteChild(p2);
        d.doc.reportDueLists();
        QCOMPARE(updated.count(), 3);
        QCOMPARE(toldIds(updated.at(2)), QStringList{"p0"});

        d.doc.AddToSelects({"p0"});
        d.doc.SetAttributes({L"fill", L"ctype"}, {L"#654321", L"_ct_hb"}, false);
        d.doc.Undo();
        QCOMPARE(attr(p0, L"ctype"), QString());
        QCOMPARE(lists.count(), 1);
    }

    void canvasSizeWithNothingSelected()
    {
        Doc d;
        d.root()->setAttribute(L"width", L"600", false);
        d.root()->setAttribute(L"height", L"400", false);
        d.doc.SetAttributes({L"width"}, {L"812.7"}, false);
        QCOMPARE(attr(d.root(), L"width"), QStringLiteral("812.7"));
        QCOMPARE(attr(d.root(), L"viewBox"), QStringLiteral("0 0 812.7 400"));
        QCOMPARE(d.doc.canvasWidth(), 812);
        QCOMPARE(d.doc.canvasHeight(), 400);
        d.doc.SetAttributes({L"height"}, {L"500"}, false);
        QCOMPARE(attr(d.root(), L"viewBox"), QStringLiteral("0 0 812.7 500"));
        QCOMPARE(d.doc.canvasHeight(), 500);

        // With a selection "width" goes onto the selected elements.
        CSVGElementShape* a = d.add(path(d.doc, 0, 0, 10, 10, L"a"));
        d.doc.AddToSelect(a);
        d.doc.SetAttributes({L"width"}, {L"30"}, false);
        QCOMPARE(attr(a, L"width"), QStringLiteral("30"));
        QCOMPARE(attr(d.root(), L"width"), QStringLiteral("812.7"));
    }

    void groupsPassValuesToTheirDescendantsInOneStep()
    {
        Doc d;
        CSVGElementShape* g = d.add(group(d.doc, L"g"));
        CSVGElementShape* p1 = d.add(path(d.doc, 0, 0, 10, 10, L"p1"), g);
        CSVGElementShape* p2 = d.add(path(d.doc, 20, 0, 10, 10, L"p2"), g);
        CSVGElementShape* flat = d.add(merge(d.doc, 7, L"flat"));
        CSVGElementShape* inFlat = d.add(path(d.doc, 50, 0, 10, 10, L"f1"), flat);
        d.doc.AddToSelect(g);
        d.doc.AddToSelect(flat);
        const int steps = d.steps();
        QSignalSpy updated(&d.doc, &CSVGDocument::sig_updateElement);
        d.doc.SetAttributes({L"stroke"}, {L"#FF0000"}, false);
        for (CSVGElement* e : {static_cast<CSVGElement*>(g), static_cast<CSVGElement*>(p1),
                               static_cast<CSVGElement*>(p2), static_cast<CSVGElement*>(flat)})
            QCOMPARE(attr(e, L"stroke"), QStringLiteral("#FF0000"));
        QCOMPARE(attr(inFlat, L"stroke"), QString());  // a flatten group keeps the value
        QCOMPARE(d.steps(), steps + 1);
        QCOMPARE(updated.count(), 1);
        d.doc.Undo();
        for (CSVGElement* e : {static_cast<CSVGElement*>(g), static_cast<CSVGElement*>(p1),
                               static_cast<CSVGElement*>(p2), static_cast<CSVGElement*>(flat)})
            QCOMPARE(attr(e, L"stroke"), QString());
    }

    void attachGroupMembers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("onPen");
        QTest::newRow("fill reaches the other leaves") << "fill"
                                                       << "#00FF00";
        QTest::newRow("stroke stays on the group") << "stroke"
                                                   << "";
    }

    void attachGroupMembers()
    {
        QFETCH(QString, name);
        QFETCH(QString, onPen);
        Doc d;
        CSVGElementShape* attach = d.add(merge(d.doc, 6, L"attach"));
        CSVGElementShape* base = d.add(path(d.doc, 0, 0, 10, 10, L"base"), attach);
        CSVGElementShape* pen = d.add(path(d.doc, 20, 0, 10, 10, L"pen"), attach);
        CSVGElementShape* ptc = d.add(path(d.doc, 40, 0, 10, 10, L"ptc"), attach);
        base->setAttribute(L"ctype", L"_ct_jc", false);
        pen->setAttribute(L"ctype", L"_ct_hb", false);
        ptc->setAttribute(L"ctype", L"_ct_pc", false);
        QCOMPARE(d.doc.getParentAttachElement(base), static_cast<CSVGElement*>(attach));
        d.doc.AddToSelect(base);
        QCOMPARE(d.doc.GetSelectElements(), QVector<CSVGElement*>{base});
        const std::wstring n = name.toStdWString();
        d.doc.SetAttributes({n}, {L"#00FF00"}, false);
        QCOMPARE(attr(base, n.c_str()), QStringLiteral("#00FF00"));
        QCOMPARE(attr(attach, n.c_str()), QStringLiteral("#00FF00"));
        QCOMPARE(attr(pen, n.c_str()), onPen);
        QCOMPARE(attr(ptc, n.c_str()), QString());
        // A pen-cut member passes nothing on.
        d.doc.ClearAllSelect();
        d.doc.AddToSelect(pen);
        d.doc.SetAttributes({n}, {L"#0000FF"}, false);
        QCOMPARE(attr(attach, n.c_str()), QStringLiteral("#00FF00"));
    }

    void fontFamilyChangesOnlyTextsOfThatFamilyInAMultipleSelection()
    {
        Doc d;
        const std::wstring family = testFontFamily().toStdWString();
        CSVGElementText* same = text(d, L"AB", L"t1", nullptr, family);
        CSVGElementText* other = text(d, L"CD", L"t2", nullptr, L"Other");
        d.doc.AddToSelect(same);
        d.doc.AddToSelect(other);
        d.doc.SetAttributes({L"font-family", L"fill"}, {family, L"#112233"}, false);
        QCOMPARE(attr(same, L"fill"), QStringLiteral("#112233"));
        QCOMPARE(attr(other, L"fill"), QString());
        QCOMPARE(attr(other, L"font-family"), QStringLiteral("Other"));
        // One text selected: always changed.
        d.doc.ClearAllSelect();
        d.doc.AddToSelect(other);
        d.doc.SetAttributes({L"font-family"}, {family}, false);
        QCOMPARE(qs(other->getAttribute(L"font-family")), qs(family));
    }

    void fontSizeCancelsTheVerticalScaleAndTextsKeepAMinimumSize()
    {
        Doc d;
        CSVGElementText* t = text(d, L"AB");
        d.doc.ScaleG(QTransform::fromScale(1, 2), t, t, false);
        QVERIFY(qAbs(t->getTotalQTransform().m22() - 2) < 1e-4);
        d.doc.AddToSelect(t);
        d.doc.SetAttributes({L"font-size"}, {L"40"}, true);
        QVERIFY2(qAbs(t->getTotalQTransform().m22() - 1) < 1e-3,
                 qPrintable(QString::number(t->getTotalQTransform().m22())));
        QVERIFY(qAbs(t->getTotalQTransform().m11() - 0.5) < 1e-3);
        QCOMPARE(qs(d.doc.GetDefaultFontSize()), QStringLiteral("40"));

        // A text that ends up lower than the minimum is scaled up to it.
        d.doc.SetAttributes({L"font-size"}, {L"1"}, false);
        const QRectF r = t->getRect();
        QVERIFY2(qMin(r.width(), r.height()) >= 4.2525 - 1e-3, qPrintable(QString::number(r.height())));
    }

    void textContentIsTheValueWithoutUndo()
    {
        Doc d;
        CSVGElementText* t = text(d, L"AB");
        d.doc.AddToSelect(t);
        d.doc.EditText();
        QVERIFY(!t->getSelectTextIndex().isEmpty());
        d.doc.SetAttributes({L"textcontent"}, {L"XYZ"}, false);
        QCOMPARE(qs(t->getNodeValue()), QStringLiteral("XYZ"));
        QVERIFY(t->getSelectTextIndex().isEmpty());
        QCOMPARE(d.doc.GetSelectElements(), QVector<CSVGElement*>{t});
        d.doc.Undo();  // the step holds no command for the value
        QCOMPARE(qs(t->getNodeValue()), QStringLiteral("XYZ"));

        // A font change on the edited text keeps it shown.
        d.doc.SetAttributes({L"font-weight"}, {L"bold"}, false);
        QVERIFY(attr(t, L"visibility") != QStringLiteral("hidden"));
        QCOMPARE(d.doc.GetSelectElements(), QVector<CSVGElement*>{t});
    }

    void defaultsForNewElements_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("onText");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("textFill");
        QTest::newRow("shape, flag") << true << false << "#ABCDEF"
                                     << "#000000";
        QTest::newRow("single text, flag") << true << true << "#242421"
                                           << "#ABCDEF";
        QTest::newRow("no flag") << false << false << "#242421"
                                 << "#000000";
    }

    void defaultsForNewElements()
    {
        QFETCH(bool, flag);
        QFETCH(bool, onText);
        QFETCH(QString, fill);
        QFETCH(QString, textFill);
        Doc d;
        QCOMPARE(qs(d.doc.GetDefaultStroke()), QStringLiteral("#000000"));
        QCOMPARE(qs(d.doc.GetDefaultStrokeWidth()), QStringLiteral("1"));
        QCOMPARE(qs(d.doc.GetDefaultFill()), QStringLiteral("#242421"));
        QCOMPARE(qs(d.doc.GetDefaultTextFill()), QStringLiteral("#000000"));
        QCOMPARE(qs(d.doc.GetDefaultFillOpacity()), QStringLiteral("1"));
        QCOMPARE(qs(d.doc.GetDefaultFontName()), QStringLiteral("SIMSUN"));
        QCOMPARE(qs(d.doc.GetDefaultFontId()), QStringLiteral("SIMSUN"));
        QCOMPARE(qs(d.doc.GetDefaultFontSize()), QStringLiteral("24pt"));
        QCOMPARE(qs(d.doc.GetDefaultDashLine()), QString());
        CSVGElementShape* e = onText ? text(d, L"A") : d.add(path(d.doc, 0, 0, 10, 10, L"p"));
        d.doc.AddToSelect(e);
        d.doc.SetAttributes({L"fill", L"stroke-dasharray"}, {L"#ABCDEF", L"5,5"}, flag);
        QCOMPARE(attr(e, L"fill"), QStringLiteral("#ABCDEF"));
        QCOMPARE(qs(d.doc.GetDefaultFill()), fill);
        QCOMPARE(qs(d.doc.GetDefaultTextFill()), textFill);
        QCOMPARE(qs(d.doc.GetDefaultDashLine()), flag ? QStringLiteral("5,5") : QString());
    }

    void updateSizeScalesAboutTheTopLeftCornerInOneStep()
    {
        Doc d;
        CSVGElementShape* a = d.add(path(d.doc, 10, 10, 20, 20, L"a"));
        d.doc.AddToSelect(a);
        const int steps = d.steps();
        d.doc.UpdateSize(2, 1);
        QVERIFY(sameRect(a->getMatrixRect(), QRectF(10, 10, 40, 20)));
        QCOMPARE(d.steps(), steps + 1);
        d.doc.Undo();
        QVERIFY(sameRect(a->getMatrixRect(), QRectF(10, 10, 20, 20)));
    }
};

DORVIK_TEST_MAIN(TestSvgEditAttributes)
#include "tst_svg_edit_attributes.moc"
