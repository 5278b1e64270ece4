// Element records of the make page: pens by cut type, outline contrast,
// flattened / attach / hidden / rotated / thin elements, part lists and
// cut-type queries.

#include "TestSupport.h"

#include "CutTypes.h"
#include "ElementInfoBuilder.h"
#include "SharedPaths.h"
#include "ThreadCopy.h"

namespace {

STRUCT_ELEMENT_DATA shape(const QRectF& rect, const QString& ctype, const QColor& fill = Qt::white,
                          const QPen& pen = QPen(QColor("#FF0000"), 3))
{
    STRUCT_ELEMENT_DATA e;
    e.path.addRect(rect);
    e.pen = pen;
    e.brush = QBrush(fill);
    if (!ctype.isNull())
        e.attrs.insert(QStringLiteral("ctype"), ctype);
    e.center = rect.center();
    return e;
}

STRUCT_ELEMENT_DATA container(unsigned short nodeType, int mergeType, const QList<STRUCT_ELEMENT_DATA>& children)
{
    STRUCT_ELEMENT_DATA e;
    e.nodeType = nodeType;
    e.mergeType = mergeType;
    e.children = children;
    for (const STRUCT_ELEMENT_DATA& c : children)
        e.path.addPath(c.path);
    e.center = e.path.boundingRect().center();
    return e;
}

// Every path of the copy equals the original's and uses data of its own, at
// every depth; `visited` counts the non-empty paths compared.
void compareUnshared(const STRUCT_ELEMENT_DATA& copy, const STRUCT_ELEMENT_DATA& original, int& visited)
{
    for (const auto& [mine, theirs] :
         {std::pair{&copy.path, &original.path}, std::pair{&copy.originalPath, &original.originalPath}}) {
        QCOMPARE(*mine, *theirs);
        QVERIFY(!sharesData(*mine, *theirs));
        visited += theirs->isEmpty() ? 0 : 1;
    }
    QCOMPARE(copy.children.size(), original.children.size());
    for (int i = 0; i < original.children.size(); ++i)
        compareUnshared(copy.children.at(i), original.children.at(i), visited);
}

void compareUnshared(const PATH_INFO& copy, const PATH_INFO& original, int& visited)
{
    QCOMPARE(copy.path, original.path);
    QVERIFY(!sharesData(copy.path, original.path));
    visited += original.path.isEmpty() ? 0 : 1;
    compareUnshared(copy.elementData, original.elementData, visited);
    QCOMPARE(copy.children.size(), original.children.size());
    for (int i = 0; i < original.children.size(); ++i)
        compareUnshared(copy.children.at(i), original.children.at(i), visited);
}

QStringList ids(const QList<STRUCT_ELEMENT_DATA>& list)
{
    QStringList out;
    for (const STRUCT_ELEMENT_DATA& e : list)
        out << e.attrs.value(QStringLiteral("id"));
    return out;
}

STRUCT_ELEMENT_DATA named(STRUCT_ELEMENT_DATA e, const QString& id)
{
    e.attrs.insert(QStringLiteral("id"), id);
    return e;
}

}  // namespace

class TestElementRecords : public QObject {
    Q_OBJECT
private slots:
    void partPenFollowsCutType_data()
    {
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<double>("width");
        QTest::newRow("pen keeps its pen") << "_ct_hb"
                                           << "#ff0000" << 3.0;
        QTest::newRow("foil keeps its pen") << "_ct_bzy"
                                            << "#ff0000" << 3.0;
        QTest::newRow("hole black") << "_ct_ck"
                                    << "#000000" << 3.0;
        QTest::newRow("embossing black") << "_ct_yw"
                                         << "#000000" << 3.0;
        QTest::newRow("scoring black") << "_ct_kh"
                                       << "#000000" << 3.0;
        QTest::newRow("sunken black") << "_ct_ax"
                                      << "#000000" << 3.0;
        QTest::newRow("sculpture black") << "_ct_dk"
                                         << "#000000" << 3.0;
        QTest::newRow("no code black") << ""
                                       << "#000000" << 3.0;
        QTest::newRow("guide default blue pen") << "_ct_yd"
                                                << "#0078d6" << 1.0;
        QTest::newRow("print then cut hairline") << "_ct_pc"
                                                 << "#ff0000" << 0.0;
    }
    void partPenFollowsCutType()
    {
        QFETCH(QString, ctype);
        QFETCH(QString, colour);
        QFETCH(double, width);
        const ELEMENT_INFO info = initElementInfo(shape(QRectF(0, 0, 10, 10), ctype), 4);
        QCOMPARE(info.index, 4);
        QCOMPARE(info.pathInfos.size(), 1);
        const PATH_INFO& part = info.pathInfos.first();
        QCOMPARE(part.ctype, ctype);
        QCOMPARE(part.pen.color().name(), colour);
        QCOMPARE(part.pen.widthF(), width);
        QCOMPARE(part.brush.color(), QColor(Qt::white));
        QVERIFY(part.preCtype.isEmpty());
        QCOMPARE(part.elementData.attrs.value("ctype"), ctype);
    }

    void baseOutlineContrastsWithFill_data()
    {
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("outline");
        QTest::newRow("base near black") << "_ct_jc"
                                         << "#101010"
                                         << "#ffffff";
        QTest::newRow("base just past the threshold") << "_ct_jc"
                                                      << "#2A2A2A"
                                                      << "#000000";
        QTest::newRow("base light") << "_ct_jc"
                                    << "#D0E0F0"
                                    << "#000000";
        QTest::newRow("ripple black") << "_ct_bw"
                                      << "#000000"
                                      << "#ffffff";
        QTest::newRow("ripple at 38/255") << "_ct_bw"
                                          << "#262626"
                                          << "#ffffff";
    }
    void baseOutlineContrastsWithFill()
    {
        QFETCH(QString, ctype);
        QFETCH(QString, fill);
        QFETCH(QString, outline);
        const ELEMENT_INFO info = initElementInfo(shape(QRectF(0, 0, 10, 10), ctype, QColor(fill)), 0);
        QCOMPARE(info.pathInfos.first().pen.color().name(), outline);
    }

    void flattenedGroupSkipsGuidesAndHiddenParts()
    {
        STRUCT_ELEMENT_DATA print = shape(QRectF(0, 0, 50, 50), CutType::PrintCut);
        print.attrs.insert("pre-ctype", CutType::Pen);
        STRUCT_ELEMENT_DATA plainPrint = shape(QRectF(60, 0, 20, 20), CutType::PrintCut);
        STRUCT_ELEMENT_DATA guide = shape(QRectF(0, 200, 300, 1), CutType::Guide);
        STRUCT_ELEMENT_DATA hidden = shape(QRectF(-100, -100, 10, 10), CutType::Base);
        hidden.attrs.insert("visibility", "hidden");
        STRUCT_ELEMENT_DATA gone = shape(QRectF(500, 500, 10, 10), CutType::Base);
        gone.attrs.insert("visibility", "none");
        const STRUCT_ELEMENT_DATA group =
            container(ElementNode::Merge, ElementNode::MergeFlatten, {print, guide, hidden, plainPrint, gone});

        const ELEMENT_INFO info = initElementInfo(group, 0);
        QCOMPARE(info.pathInfos.size(), 2);
        QCOMPARE(info.path.boundingRect(), QRectF(0, 0, 80, 50));
        QCOMPARE(info.topLeft, QPointF(0, 0));
        QCOMPARE(info.bottomRight, QPointF(80, 50));
        QCOMPARE(info.center, QPointF(40, 25));
        // A flattened part keeps its pen width when it was a pen line; the
        // other print part becomes a hairline.
        QCOMPARE(info.pathInfos.at(0).preCtype, CutType::Pen);
        QCOMPARE(info.pathInfos.at(0).pen.widthF(), 3.0);
        QCOMPARE(info.pathInfos.at(1).pen.widthF(), 0.0);
    }

    void flattenedGroupWithOnlyHiddenPartsIsEmpty()
    {
        STRUCT_ELEMENT_DATA hidden = shape(QRectF(10, 10, 10, 10), CutType::Base);
        hidden.attrs.insert("visibility", "hidden");
        const ELEMENT_INFO info =
            initElementInfo(container(ElementNode::Merge, ElementNode::MergeFlatten, {hidden}), 0);
        QVERIFY(info.path.isEmpty());
        QVERIFY(info.pathInfos.isEmpty());
        QCOMPARE(info.topLeft, QPointF());
        QCOMPARE(info.bottomRight, QPointF());
        QCOMPARE(info.center, QPointF());
    }

    void attachMergeTurnsInnerFlattenIntoOnePrintRecord()
    {
        STRUCT_ELEMENT_DATA inner1 = shape(QRectF(0, 0, 10, 10), CutType::PrintCut);
        inner1.attrs.insert("pre-ctype", CutType::Pen);
        STRUCT_ELEMENT_DATA innerGuide = shape(QRectF(0, 0, 100, 100), CutType::Guide);
        STRUCT_ELEMENT_DATA inner2 = shape(QRectF(20, 0, 10, 10), CutType::PrintCut);
        const STRUCT_ELEMENT_DATA flatten =
            container(ElementNode::Merge, ElementNode::MergeFlatten, {inner1, innerGuide, inner2});
        const STRUCT_ELEMENT_DATA base = shape(QRectF(0, 50, 40, 10), CutType::Base, Qt::black);
        const STRUCT_ELEMENT_DATA attach = container(ElementNode::Merge, ElementNode::MergeAttach, {flatten, base});

        const ELEMENT_INFO info = initElementInfo(attach, 0);
        QCOMPARE(info.pathInfos.size(), 2);
        const PATH_INFO& print = info.pathInfos.at(0);
        QCOMPARE(print.ctype, CutType::PrintCut);
        QVERIFY(MatGeometry::isFlattenPart(print));
        QCOMPARE(print.children.size(), 2);
        QCOMPARE(print.path.boundingRect(), QRectF(0, 0, 30, 10));
        QCOMPARE(print.children.at(0).preCtype, CutType::Pen);
        // Inside an attach group a former pen line is a hairline too.
        QCOMPARE(print.children.at(0).pen.widthF(), 0.0);
        const PATH_INFO& outline = info.pathInfos.at(1);
        QCOMPARE(outline.ctype, CutType::Base);
        QVERIFY(outline.preCtype.isEmpty());
        QCOMPARE(outline.pen.color(), QColor(Qt::white));
        QCOMPARE(info.path.boundingRect(), QRectF(0, 0, 40, 60));
    }

    void hiddenPlainElementKeepsOneInvisiblePart()
    {
        STRUCT_ELEMENT_DATA e = named(shape(QRectF(5, 5, 10, 10), CutType::Base), "e1");
        e.attrs.insert("visibility", "hidden");
        const ELEMENT_INFO info = initElementInfo(e, 2);
        QCOMPARE(info.id, QStringLiteral("e1"));
        QCOMPARE(info.pathInfos.size(), 1);
        QVERIFY(!info.pathInfos.first().visible);
        QVERIFY(info.isVisible);
        QVERIFY(!info.isSelected);
        QVERIFY(info.followPlate);
        QCOMPARE(info.elementData.attrs.value("id"), QStringLiteral("e1"));
    }

    void guideLineElementKeepsItsBluePen()
    {
        const ELEMENT_INFO info = initElementInfo(shape(QRectF(0, 0, 100, 0), CutType::Guide), 0);
        QCOMPARE(info.pathInfos.size(), 1);
        QCOMPARE(info.pathInfos.first().pen.color(), QColor("#0078D6"));
    }

    // The mat takes the element as the canvas draws it; turned upright, it
    // is back in its own frame.
    void rotatedElementKeepsItsRotation()
    {
        const QRectF upright(100, 100, 120, 40);
        const QTransform turn = MatGeometry::rotationAbout(upright.center(), 30);
        STRUCT_ELEMENT_DATA e = shape(upright, CutType::Base);
        e.path = turn.map(e.path);
        e.rotate = 30;
        e.center = upright.center();
        const QRectF drawn = e.path.boundingRect();

        ELEMENT_INFO info = initElementInfo(e, 0);
        QCOMPARE(info.angle, 0.0f);
        QCOMPARE(info.path.boundingRect(), drawn);
        QCOMPARE(info.pathInfos.first().path.boundingRect(), drawn);
        QCOMPARE(info.bottomRight, drawn.bottomRight());
        QVERIFY(info.pathInfos.first().transform.isIdentity());

        turnUpright(info);
        const QRectF box = info.path.boundingRect();
        QVERIFY2(
            qAbs(box.x() - upright.x()) < 1e-6 && qAbs(box.y() - upright.y()) < 1e-6
                && qAbs(box.width() - upright.width()) < 1e-6 && qAbs(box.height() - upright.height()) < 1e-6,
            qPrintable(QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
        QVERIFY(qAbs(info.center.x() - 160) < 1e-6 && qAbs(info.center.y() - 120) < 1e-6);
        const PATH_INFO& part = info.pathInfos.first();
        QVERIFY(qAbs(part.path.boundingRect().width() - 120) < 1e-6);
        // The part's transform took the same turn back.
        const QPointF mapped = part.transform.map(turn.map(QPointF(100, 100)));
        QVERIFY(qAbs(mapped.x() - 100) < 1e-6 && qAbs(mapped.y() - 100) < 1e-6);
    }

    void rotatedFlattenGroupTurnsItsChildrenToo()
    {
        const QTransform turn = MatGeometry::rotationAbout(QPointF(50, 50), 90);
        STRUCT_ELEMENT_DATA a = shape(QRectF(0, 40, 40, 20), CutType::PrintCut);
        a.path = turn.map(a.path);
        STRUCT_ELEMENT_DATA b = shape(QRectF(60, 40, 40, 20), CutType::PrintCut);
        b.path = turn.map(b.path);
        STRUCT_ELEMENT_DATA flatten = container(ElementNode::Merge, ElementNode::MergeFlatten, {a, b});
        const STRUCT_ELEMENT_DATA attach = [&] {
            STRUCT_ELEMENT_DATA e = container(ElementNode::Merge, ElementNode::MergeAttach, {flatten});
            e.rotate = 90;
            e.center = QPointF(50, 50);
            return e;
        }();
        ELEMENT_INFO info = initElementInfo(attach, 0);
        QCOMPARE(info.pathInfos.size(), 1);
        QCOMPARE(info.path.boundingRect().toRect(), QRect(40, 0, 20, 100));
        turnUpright(info);
        const QRectF child = info.pathInfos.first().children.first().path.boundingRect();
        QVERIFY(qAbs(child.width() - 40) < 1e-6 && qAbs(child.height() - 20) < 1e-6);
        QCOMPARE(info.path.boundingRect().toRect(), QRect(0, 40, 100, 20));
    }

    void thinLinesGetASelectableBand_data()
    {
        QTest::addColumn<QRectF>("line");
        QTest::addColumn<QRectF>("corners");
        QTest::newRow("horizontal") << QRectF(20, 100, 50, 0) << QRectF(20, 90, 50, 20);
        QTest::newRow("vertical") << QRectF(30, 10, 0, 40) << QRectF(20, 10, 20, 40);
        QTest::newRow("dot stays") << QRectF(5, 5, 0.5, 0.5) << QRectF(5, 5, 0.5, 0.5);
    }
    void thinLinesGetASelectableBand()
    {
        QFETCH(QRectF, line);
        QFETCH(QRectF, corners);
        STRUCT_ELEMENT_DATA e;
        e.path.moveTo(line.topLeft());
        e.path.lineTo(line.bottomRight());
        e.attrs.insert("ctype", CutType::Pen);
        const ELEMENT_INFO info = initElementInfo(e, 0);
        QCOMPARE(info.topLeft, corners.topLeft());
        QCOMPARE(info.topRight, corners.topRight());
        QCOMPARE(info.bottomLeft, corners.bottomLeft());
        QCOMPARE(info.bottomRight, corners.bottomRight());
        QCOMPARE(info.center, corners.center());
    }

    void imageElementCarriesItsPictureAndTransform()
    {
        STRUCT_ELEMENT_DATA e = shape(QRectF(0, 0, 10, 10), QString(), QColor("#336699"));
        e.nodeType = ElementNode::Image;
        e.image = QImage(4, 4, QImage::Format_ARGB32);
        e.image.fill(Qt::red);
        e.attrs.insert("transform", "translate(10,20) scale(2)");
        const ELEMENT_INFO info = initElementInfo(e, 0);
        const PATH_INFO& part = info.pathInfos.first();
        QCOMPARE(part.image.size(), QSize(4, 4));
        QCOMPARE(part.brush.color(), QColor(Qt::black));
        QCOMPARE(part.transform, QTransform(2, 0, 0, 2, 10, 20));
    }

    void partListsOpenTheirContainerKinds()
    {
        const STRUCT_ELEMENT_DATA a = named(shape(QRectF(0, 0, 1, 1), CutType::Base), "a");
        const STRUCT_ELEMENT_DATA b = named(shape(QRectF(0, 0, 1, 1), CutType::Pen), "b");
        const STRUCT_ELEMENT_DATA c = named(shape(QRectF(0, 0, 1, 1), CutType::Base), "c");
        const STRUCT_ELEMENT_DATA d = named(shape(QRectF(0, 0, 1, 1), CutType::Base), "d");
        const STRUCT_ELEMENT_DATA weld = named(container(ElementNode::Merge, 1, {c, d}), "weld");
        const STRUCT_ELEMENT_DATA flatten =
            named(container(ElementNode::Merge, ElementNode::MergeFlatten, {b, c}), "flat");
        const STRUCT_ELEMENT_DATA group = named(container(ElementNode::Group, 0, {a, weld}), "group");
        const STRUCT_ELEMENT_DATA top =
            named(container(ElementNode::Merge, ElementNode::MergeAttach, {group, flatten, d}), "top");

        QCOMPARE(ids(getAllElementDataByAttach(top)), QStringList({"a", "weld", "flat", "d"}));
        // The weld has children, so the leaf walk asks it and gets it back whole.
        QCOMPARE(ids(getAllElementData(top)), QStringList({"a", "weld", "b", "c", "d"}));
        QCOMPARE(ids(getAllElementDataByMerge(top)), QStringList({"a", "c", "d", "b", "c", "d"}));
        // A weld is a container only for the last list.
        QCOMPARE(ids(getAllElementDataByAttach(weld)), QStringList({"weld"}));
        QCOMPARE(ids(getAllElementData(weld)), QStringList({"weld"}));
        QCOMPARE(ids(getAllElementDataByMerge(weld)), QStringList({"c", "d"}));
        // A plain element is its own list.
        QCOMPARE(ids(getAllElementDataByMerge(a)), QStringList({"a"}));
    }

    void cutTypesAreDistinctInFirstSeenOrder()
    {
        const STRUCT_ELEMENT_DATA base = shape(QRectF(0, 0, 1, 1), CutType::Base);
        const STRUCT_ELEMENT_DATA pen = shape(QRectF(0, 0, 1, 1), CutType::Pen);
        const STRUCT_ELEMENT_DATA bare = shape(QRectF(0, 0, 1, 1), QString());
        const STRUCT_ELEMENT_DATA group = container(ElementNode::Group, 0, {pen, base});
        QCOMPARE(getCTypeByElementDatas({base, group, bare}), QStringList({"_ct_jc", "_ct_hb", ""}));
        QVERIFY(!hasPCType({base, group, bare}));

        const STRUCT_ELEMENT_DATA print = shape(QRectF(0, 0, 1, 1), CutType::PrintCut);
        const STRUCT_ELEMENT_DATA flatten = container(ElementNode::Merge, ElementNode::MergeFlatten, {print});
        QVERIFY(hasPCType({base, flatten}));
        // A weld is not opened: its own (empty) code counts, not its parts'.
        const STRUCT_ELEMENT_DATA weld = container(ElementNode::Merge, 1, {print});
        QCOMPARE(getCTypeByElementDatas({weld}), QStringList({""}));
        QVERIFY(!hasPCType({weld}));
        QVERIFY(!hasPCType({shape(QRectF(0, 0, 1, 1), "_CT_PC")}));
    }

    void recordsTravelThroughTheMetaTypeSystem()
    {
        registerElementInfoMetaTypes();
        QVERIFY(QMetaType::type("ELEMENT_INFO") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("PATH_INFO") != QMetaType::UnknownType);
        const ELEMENT_INFO info = initElementInfo(shape(QRectF(0, 0, 10, 10), CutType::Base), 1);
        const QVariant v = QVariant::fromValue(info);
        QCOMPARE(v.value<ELEMENT_INFO>().path, info.path);
        const ELEMENT_INFO fresh;
        QCOMPARE(fresh.index, -1);
        QVERIFY(fresh.isVisible && fresh.followPlate);
        QCOMPARE(fresh.plateData.color, QStringLiteral("#A6A6A6"));
        QCOMPARE(fresh.plateData.materColor, QStringLiteral("#A6A6A6"));
        QCOMPARE(fresh.plateData.materColorAlpha, 1.0f);
        QVERIFY(fresh.plateData.adapterSizes.isEmpty());
        const PATH_INFO part;
        QVERIFY(part.visible && part.transform.isIdentity() && part.image.isNull() && part.children.isEmpty());
    }

    // What a worker is handed of a mat card (an attach group holding a
    // flattened group, and a plain shape): the same records with paths of
    // their own at every depth, the source records' included, while the
    // card's own stay as they were.
    void workerCopiesHavePathsOfTheirOwn()
    {
        STRUCT_ELEMENT_DATA inner1 = shape(QRectF(0, 0, 10, 10), CutType::PrintCut);
        inner1.attrs.insert("pre-ctype", CutType::Pen);
        inner1.originalPath = inner1.path;
        const STRUCT_ELEMENT_DATA inner2 = shape(QRectF(20, 0, 10, 10), CutType::PrintCut);
        const STRUCT_ELEMENT_DATA flatten = container(ElementNode::Merge, ElementNode::MergeFlatten, {inner1, inner2});
        const STRUCT_ELEMENT_DATA base = shape(QRectF(0, 50, 40, 10), CutType::Base, Qt::black);
        const QMap<int, ELEMENT_INFO> card{
            {0, initElementInfo(container(ElementNode::Merge, ElementNode::MergeAttach, {flatten, base}), 0)},
            {3, initElementInfo(shape(QRectF(5, 5, 30, 20), CutType::Base), 3)}};
        const QMap<int, ELEMENT_INFO> copy = unshared(card);
        QCOMPARE(copy.keys(), card.keys());
        int visited = 0;
        for (const int key : card.keys()) {
            const ELEMENT_INFO& mine = copy[key];
            const ELEMENT_INFO& theirs = card[key];
            QCOMPARE(mine.path, theirs.path);
            QVERIFY(!sharesData(mine.path, theirs.path));
            QCOMPARE(mine.index, theirs.index);
            compareUnshared(mine.elementData, theirs.elementData, visited);
            QCOMPARE(mine.pathInfos.size(), theirs.pathInfos.size());
            for (int i = 0; i < theirs.pathInfos.size(); ++i)
                compareUnshared(mine.pathInfos.at(i), theirs.pathInfos.at(i), visited);
        }
        // The attach group's parts, its flattened part's children and every
        // source record were walked.
        QVERIFY2(visited >= 12, qPrintable(QString::number(visited)));
    }

    void copiedPartsAreDeep()
    {
        PATH_INFO group;
        PATH_INFO child;
        child.ctype = CutType::PrintCut;
        group.children.append(child);
        PATH_INFO copy = group;
        copy.children[0].ctype = CutType::Base;
        QCOMPARE(group.children.first().ctype, CutType::PrintCut);
    }
};

DORVIK_TEST_GUI_MAIN(TestElementRecords)
#include "tst_element_records.moc"
