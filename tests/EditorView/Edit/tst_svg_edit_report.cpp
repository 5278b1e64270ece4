// The toolbar property report: the three signals and their order, the keys
// of each selection case, positions, sizes, colour and cut-type lists, the
// flatten and foil rules, and the availability entries inserted last.

#include "TestSupport.h"
#include "edit_fixtures.h"

#include "Common.h"

#include <QSignalSpy>
#include <QtTest>

using namespace editfx;

namespace {

using Report = QHash<QString, QVariant>;

struct Doc {
    const int mapType = qRegisterMetaType<QMap<int, QString>>();
    CSVGDocument doc;
    QSignalSpy toolbar{&doc, &CSVGDocument::sig_toolBarChange};
    QSignalSpy textbar{&doc, &CSVGDocument::sig_textToolbarChange};

    CSVGElementShape* add(CSVGElementShape* e, CSVGElement* parent = nullptr)
    {
        (parent ? parent : doc.GetRootSVGElement())->addChild(e, true, false);
        return e;
    }
    Report report()
    {
        toolbar.clear();
        textbar.clear();
        doc.UpdatePropertyInfo(false);
        return toolbar.count() == 1 ? toolbar.first()[0].value<Report>() : Report();
    }
    QMap<int, QString> textMap() const
    {
        return textbar.count() == 1 ? textbar.first()[0].value<QMap<int, QString>>() : QMap<int, QString>();
    }
    bool isText() const { return textbar.count() == 1 && textbar.first()[1].toBool(); }
};

CSVGElementShape* coloured(CSVGDocument& doc, qreal x, const std::wstring& id, const std::wstring& fill)
{
    CSVGElementShape* p = path(doc, x, 0, 10, 10, id);
    p->setAttribute(L"fill", fill, false);
    p->setAttribute(L"stroke", L"#00ff00", false);
    p->setAttribute(L"ctype", L"_ct_jc", false);
    return p;
}

QMap<int, QString> flagsOnly(const char* a, const char* b, const char* c)
{
    return {{-101, QLatin1String(a)}, {-102, QLatin1String(b)}, {-103, QLatin1String(c)}};
}

}  // namespace

class TestSvgEditReport : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Common::Instance()->setBZYBrushData({}); }

    void signalsInOrder_data()
    {
        QTest::addColumn<bool>("layers");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("layer rebuild") << true
                                       << QStringList{"sig_svgRootElement", "sig_textToolbarChange",
                                                      "sig_toolBarChange"};
        QTest::newRow("plain") << false << QStringList{"sig_textToolbarChange", "sig_toolBarChange"};
    }

    void signalsInOrder()
    {
        QFETCH(bool, layers);
        QFETCH(QStringList, order);
        CSVGDocument doc;
        QStringList seen;
        connect(&doc, &CSVGDocument::sig_svgRootElement, this, [&] { seen << "sig_svgRootElement"; });
        connect(&doc, &CSVGDocument::sig_textToolbarChange, this, [&] { seen << "sig_textToolbarChange"; });
        connect(&doc, &CSVGDocument::sig_toolBarChange, this, [&] { seen << "sig_toolBarChange"; });
        doc.UpdatePropertyInfo(layers);
        QCOMPARE(seen, order);
    }

    void emptyCanvas()
    {
        Doc d;
        const Report r = d.report();
        QCOMPARE(r.value("make"), QVariant(true));
        QCOMPARE(r.value("save"), QVariant(false));
        QCOMPARE(r.value("select_all"), QVariant(false));
        QCOMPARE(r.value("select_state"), QVariant(true));
        QCOMPARE(r.value("paste"), QVariant(false));
        QCOMPARE(r.value("layer_editor"), QVariant(false));
        QCOMPARE(r.value("size_lock"), QVariant(true));
        QCOMPARE(r.value("pos_x"), QVariant(0));
        QCOMPARE(r.value("cType").toStringList(), QStringList());
        QVERIFY(!r.contains("bSingle") && !r.contains("brush_color") && !r.contains("sizeWH"));
        QCOMPARE(d.textMap(), flagsOnly("1", "0", "0"));
        QVERIFY(!d.isText());
    }

    void nothingMakeableButSomethingToSave()
    {
        Doc d;
        CSVGElementShape* guide = d.add(path(d.doc, 0, 0, 10, 10, L"guide"));
        guide->setAttribute(L"ctype", L"_ct_yd", false);
        CSVGElementShape* hidden = d.add(path(d.doc, 20, 0, 10, 10, L"hidden"));
        hidden->setAttribute(L"visibility", L"hidden", false);
        Report r = d.report();
        QCOMPARE(r.value("make"), QVariant(true));
        QCOMPARE(r.value("save"), QVariant(true));
        QCOMPARE(r.value("select_all"), QVariant(true));  // the guide counts as visible
        d.add(path(d.doc, 40, 0, 10, 10, L"cut"));
        QCOMPARE(d.report().value("make"), QVariant(false));
    }

    void afterCopyPasteIsOffered()
    {
        Doc d;
        CSVGElementShape* p = d.add(path(d.doc, 0, 0, 10, 10, L"p"));
        d.doc.setCopiedElements({p});
        const Report r = d.report();
        QCOMPARE(r.value("paste"), QVariant(true));
        QCOMPARE(r.value("layer_editor"), QVariant(true));
        QCOMPARE(r.value("cut"), QVariant(false));
        QCOMPARE(r.value("delete"), QVariant(false));
    }

    void oneElement()
    {
        Doc d;
        CSVGElementShape* a = d.add(coloured(d.doc, 0, L"a", L"red"));
        CSVGElementShape* b = d.add(coloured(d.doc, 20, L"b", L"#0000ff"));
        Q_UNUSED(b);
        a->setRotate(30);
        d.doc.AddToSelect(a);
        const Report r = d.report();
        QCOMPARE(r.value("bSingle"), QVariant(true));
        QCOMPARE(r.value("pos_x").type(), QVariant::Double);
        QCOMPARE(r.value("angle"), QVariant(30.0f));
        QCOMPARE(r.value("brush_color").toStringList(), QStringList{"#FF0000"});  // keyword as its colour
        QCOMPARE(r.value("pen_color").toStringList(), QStringList{"#00FF00"});
        QCOMPARE(r.value("cType").toStringList(), QStringList{"_ct_jc"});
        QCOMPARE(r.value("sizeWH").toRectF(), a->getRect());
        QCOMPARE(r.value("up"), QVariant(true));  // b lies above
        QCOMPARE(r.value("down"), QVariant(false));
        QCOMPARE(r.value("select_state"), QVariant(true));  // 2 elements shown, 1 selected
        QCOMPARE(r.value("bShowWeld"), QVariant(false));
        QCOMPARE(r.value("opt"), QVariant(true));
        QVERIFY(!r.contains("font"));
        QCOMPARE(d.textMap(), flagsOnly("1", "0", "0"));
    }

    void oneHiddenElement()
    {
        Doc d;
        CSVGElementShape* a = d.add(path(d.doc, 0, 0, 10, 10, L"a"));
        a->setAttribute(L"visibility", L"hidden", false);
        a->setRotate(12);
        d.doc.AddToSelect(a);
        const Report r = d.report();
        QCOMPARE(r.value("pos_x"), QVariant(0));
        QCOMPARE(r.value("pos_y"), QVariant(0));
        for (const char* key : {"pos", "rotate", "mirror", "layer_align", "opt", "editText", "size"})
            QCOMPARE(r.value(key), QVariant(false));
        QCOMPARE(r.value("angle"), QVariant(12.0f));
    }

    void oneLineReportsItsLength()
    {
        Doc d;
        CSVGElementShape* l = d.add(line(d.doc, 0, 0, 100.7f, 0, L"l"));
        l->setLineType(2);
        d.doc.AddToSelect(l);
        const Report r = d.report();
        QCOMPARE(r.value("sizeWH").toRectF(), QRectF(0, 0, 100, 0));
        QCOMPARE(r.value("sizeW"), QVariant(true));
        QCOMPARE(r.value("sizeH"), QVariant(false));
        QCOMPARE(r.value("size"), QVariant(true));
        QCOMPARE(r.value("size_lock"), QVariant(true));
    }

    void severalElements_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("distribute");
        QTest::newRow("two") << 2 << false;
        QTest::newRow("three") << 3 << true;
    }

    void severalElements()
    {
        QFETCH(int, count);
        QFETCH(bool, distribute);
        Doc d;
        for (int i = 0; i < 3; ++i)
            d.add(coloured(d.doc, i * 20 - 3.7, std::to_wstring(i) + L"x", L"red"));
        for (int i = 0; i < count; ++i)
            d.doc.AddToSelect(d.doc.GetRootSVGElement()->getChild(i));
        const Report r = d.report();
        QCOMPARE(r.value("hor_distribution"), QVariant(distribute));
        QCOMPARE(r.value("ver_distribution"), QVariant(distribute));
        QCOMPARE(r.value("pos_x").toDouble(), double(-3.7f));                 // not truncated: fields show 2 decimals
        QCOMPARE(r.value("brush_color").toStringList(), QStringList{"RED"});  // keyword as written
        for (const char* key : {"group", "left_align", "center_align", "layer_align", "bShowWeld"})
            QCOMPARE(r.value(key), QVariant(true));
        for (const char* key : {"up", "top", "down", "bottom", "arrange", "ungroup"})
            QCOMPARE(r.value(key), QVariant(false));
        QCOMPARE(r.value("select_state"), QVariant(count != 3));
        QVERIFY(!r.contains("bSingle") && !r.contains("pen_group_id"));
        QVERIFY(!d.isText());
        QCOMPARE(d.textMap(), flagsOnly("1", "0", "0"));
    }

    void flattenGroup()
    {
        Doc d;
        auto* flat = sh(d.doc.createElement(L"merge"));
        flat->setMergeType(MERGE_FLATTEN);
        d.add(flat);
        d.add(coloured(d.doc, 0, L"inner", L"#123456"), flat);
        d.doc.updateParentElementRect(flat, true);
        d.doc.AddToSelect(flat);
        Report r = d.report();
        QCOMPARE(r.value("cType").toStringList(), QStringList{"_ct_pc"});
        QCOMPARE(r.value("opt"), QVariant(false));
        QCOMPARE(r.value("brush_color").toStringList(), QStringList());
        QCOMPARE(r.value("pen_color").toStringList(), QStringList());

        // Beside another element: no select-all entry, lists emptied.
        CSVGElementShape* other = d.add(coloured(d.doc, 50, L"other", L"red"));
        d.doc.AddToSelect(other);
        r = d.report();
        QVERIFY(!r.contains("select_all"));
        QCOMPARE(r.value("ft_style").toStringList(), QStringList());
        QCOMPARE(r.value("opt"), QVariant(false));
        QVERIFY(d.doc.IsChildHasFlatElement(d.doc.GetRootSVGElement()));
        flat->setMergeType(MERGE_ATTACH);
        QVERIFY(!d.doc.IsChildHasFlatElement(d.doc.GetRootSVGElement()));
    }

    void foilStylesByStrokeWidth()
    {
        STRUCT_BRUSH_DATA thin;
        thin.brushCode = "foil-thin";
        thin.thickness = 0.5f;
        STRUCT_BRUSH_DATA thick;
        thick.brushCode = "foil-thick";
        thick.thickness = 1.0f;
        Common::Instance()->setBZYBrushData({{"1", thin}, {"2", thick}});
        Doc d;
        CSVGElementShape* a = d.add(path(d.doc, 0, 0, 10, 10, L"a"));
        a->setAttribute(L"stroke-width", L"0.5", false);
        CSVGElementShape* b = d.add(path(d.doc, 20, 0, 10, 10, L"b"));
        b->setAttribute(L"ft-style", L"gold", false);
        d.doc.AddToSelect(a);
        QCOMPARE(d.report().value("ft_style").toStringList(), QStringList{"foil-thin"});
        d.doc.AddToSelect(b);
        QCOMPARE(d.report().value("ft_style").toStringList(), (QStringList{"foil-thin", "gold"}));
    }

    // A text being typed: the element commands wait, the text tool bar
    // shows the text's font and size and is enabled (its curve waits too).
    void editedElement()
    {
        Doc d;
        auto* t = sh(d.doc.createElement(L"text"));
        d.add(t);
        t->setAttribute(L"fill-opacity", L"0.5", false);
        t->setAttribute(L"font-size", L"24pt", false);
        t->setAttribute(L"font-name", L"Sans", false);
        d.doc.AddToSelect(t);
        t->setEditState(true);
        const Report r = d.report();
        for (const char* key : {"editText", "offest", "bShowWeld", "cut", "copy", "copyPaste", "delete", "opt"})
            QCOMPARE(r.value(key), QVariant(false));
        QCOMPARE(r.value("bSingle"), QVariant(true));
        QCOMPARE(r.value("fill_opacity"), QVariant(0.5f));
        QCOMPARE(r.value("cType").toStringList(), QStringList());
        QVERIFY(d.isText());
        const QMap<int, QString> map = d.textMap();
        QCOMPARE(map.value(global.getIndexByAttrName(L"font-size")), QStringLiteral("24pt"));
        QCOMPARE(map.value(global.getIndexByAttrName(L"font-name")), QStringLiteral("Sans"));
        QCOMPARE(map.value(-100), QStringLiteral("1"));
        QCOMPARE(map.value(-101), QStringLiteral("1"));
        QCOMPARE(map.value(-102), QStringLiteral("0"));

        // A hidden text being edited keeps the text tool bar off.
        t->setAttribute(L"visibility", L"hidden", false);
        d.report();
        QVERIFY(!d.isText());
    }

    void textMapOfSeveralTexts_data()
    {
        QTest::addColumn<QString>("secondSize");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sizes differ") << "14"
                                      << "-";
        QTest::newRow("sizes equal") << "12"
                                     << "12";
    }

    void textMapOfSeveralTexts()
    {
        QFETCH(QString, secondSize);
        QFETCH(QString, expected);
        Doc d;
        auto* a = sh(d.doc.createElement(L"text"));
        auto* b = sh(d.doc.createElement(L"text"));
        d.add(a);
        d.add(b);
        a->setAttribute(L"font-size", L"12", false);
        b->setAttribute(L"font-size", secondSize.toStdWString(), false);
        d.doc.AddToSelect(a);
        d.doc.AddToSelect(b);
        d.report();
        QVERIFY(d.isText());
        const QMap<int, QString> map = d.textMap();
        QCOMPARE(map.value(global.getIndexByAttrName(L"font-size")), expected);
        QCOMPARE(map.value(-102), QStringLiteral("0"));
        QCOMPARE(map.value(-100), QStringLiteral("1"));

        // A text beside a rectangle: only the flags.
        d.add(path(d.doc, 0, 0, 10, 10, L"p"));
        d.doc.AddToSelect(d.doc.GetRootSVGElement()->getChild(2));
        d.report();
        QVERIFY(!d.isText());
        QCOMPARE(d.textMap().keys(), (QList<int>{-103, -102, -101}));
    }

    void availabilityEntriesComeLast()
    {
        Doc d;
        d.doc.AddToSelect(d.add(path(d.doc, 0, 0, 10, 10, L"a")));
        const Report r = d.report();
        const Report merged[] = {d.doc.CanMerge(), d.doc.CanAttach(), d.doc.CanFlat(), d.doc.CanDistort()};
        for (const Report& part : merged)
            for (auto it = part.cbegin(); it != part.cend(); ++it)
                QCOMPARE(r.value(it.key()), it.value());
        QCOMPARE(r.value("slice"), QVariant(d.doc.CanSlice()));
        QVERIFY(r.contains("merge") && r.contains("attach") && r.contains("flat") && r.contains("bDistort"));
    }

    void undoStateFollowsStack()
    {
        Doc d;
        CSVGElementShape* p = d.add(path(d.doc, 0, 0, 10, 10, L"p"));
        QCOMPARE(d.report().value("undo"), QVariant(false));
        d.doc.undoManager()->addCommand(new UndoCommandAttr(&d.doc, p, L"fill", L"red", true));
        Report r = d.report();
        QCOMPARE(r.value("undo"), QVariant(true));
        QCOMPARE(r.value("redo"), QVariant(false));
        d.doc.undoManager()->undo();
        QCOMPARE(d.report().value("redo"), QVariant(true));
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgEditReport)
#include "tst_svg_edit_report.moc"
