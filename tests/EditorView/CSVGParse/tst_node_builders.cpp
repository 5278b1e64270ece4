// The node builders, run on the document's worker thread with brush tables
// of the test's own: attributes, cut types, colours, line types, placement,
// rotation, ids and the group kinds.

#include "TestSupport.h"

#include "parse_fixtures.h"

#include "CSVGParse/ElementNodeConverter.h"

#include "Common.h"
#include "SVGElementDistort.h"
#include "SVGElementImage/SVGElementImage.h"
#include "SVGElementText.h"

#include <QCoreApplication>

#include <cmath>
#include <memory>

using namespace parsefx;

namespace {

using NodePtr = QSharedPointer<Node_JSON>;
using Owned = std::unique_ptr<CSVGElement>;

ShapeNode_JSON* square(NodePtr& holder, NodeCutType cut = NodeCutType::Base, double cx = 5, double cy = 5)
{
    ShapeNode_JSON* s = nullptr;
    holder = makeNode(&s);
    s->name = QStringLiteral("Square");
    s->cutType = cut;
    s->centerX = cx;
    s->centerY = cy;
    s->path = QStringLiteral("M%1,%2;L%3,%2;L%3,%4;L%1,%4;L%1,%2;Z;").arg(cx - 5).arg(cy - 5).arg(cx + 5).arg(cy + 5);
    return s;
}

TextNode_JSON* textNode(NodePtr& holder, const QString& text = QStringLiteral("Hi"))
{
    TextNode_JSON* t = nullptr;
    holder = makeNode(&t);
    t->text = text;
    t->cutType = NodeCutType::Base;
    t->fontSize = 20;
    t->fontName = testFontFamily();
    t->fontId = QStringLiteral("f1");
    return t;
}

GroupNode_JSON* group(NodePtr& holder, NodeMergeType kind, QVector<NodePtr> children)
{
    GroupNode_JSON* g = nullptr;
    holder = makeNode(&g);
    g->mergeType = kind;
    g->contents = children;
    return g;
}

QPointF centre(CSVGElement* e)
{
    return shape(e)->getCenter();
}

bool near(double a, double b, double tolerance = 1e-3)
{
    return std::fabs(a - b) <= tolerance;
}

}  // namespace

class TestNodeBuilders : public QObject {
    Q_OBJECT

    CSVGElement* shapeOf(ShapeNode_JSON* node, QTransform t = QTransform(), float rotation = 0)
    {
        return onWorker(*m_doc, [&](CSVGParse* w) { return w->parseShapeJsonObject(node, t, nullptr, rotation); });
    }
    CSVGElement* textOf(TextNode_JSON* node, QTransform t = QTransform())
    {
        return onWorker(*m_doc, [&](CSVGParse* w) { return w->parseTextJsonObject(node, t, nullptr); });
    }
    CSVGElement* groupOf(GroupNode_JSON* node, QTransform t = QTransform(), float rotation = 0)
    {
        return onWorker(*m_doc, [&](CSVGParse* w) { return w->parseGroupJsonObject(node, t, nullptr, rotation); });
    }

    std::unique_ptr<CSVGDocument> m_doc;

private slots:
    void initTestCase()
    {
        QVERIFY(!testFontFamily().isEmpty());
        STRUCT_BRUSH_DATA pens;
        pens.brushId = 3;
        pens.colorList = {{QStringLiteral("#000080"), 6, QStringLiteral("Navy")},
                          {QStringLiteral("#0000FF"), 7, QStringLiteral("Night blue")}};
        STRUCT_BRUSH_DATA other;
        other.brushId = 0;
        other.colorList = {{QStringLiteral("#111111"), 0, QStringLiteral("Zero pen")}};
        Common::Instance()->setBrushData({pens, other});
        STRUCT_BRUSH_DATA gold;
        gold.colorList = {{QStringLiteral("#c0c0c0"), 1, QStringLiteral("Silver")},
                          {QStringLiteral("#ffd700"), 2, QStringLiteral("Gold leaf")}};
        Common::Instance()->setBZYBrushData({{QStringLiteral("FN"), gold}});
    }

    void init() { m_doc.reset(new CSVGDocument); }
    void cleanup() { m_doc.reset(); }

    void cutTypeCodes_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<QString>("dash");
        QTest::addColumn<QString>("groupCtype");
        const struct {
            int cut;
            const char* ctype;
            const char* dash;
            const char* group;
        } rows[] = {
            {0, "_ct_jc", "", ""},           {1, "_ct_jc", "", "_ct_jc"},       {2, "_ct_bw", "", "_ct_bw"},
            {3, "_ct_ck", "10 5", "_ct_ck"}, {4, "_ct_hb", "", "_ct_hb"},       {5, "_ct_yw", "20 10", "_ct_yw"},
            {6, "_ct_ax", "", "_ct_ax"},     {7, "_ct_dk", "", "_ct_dk"},       {8, "_ct_pc", "", "_ct_pc"},
            {9, "_ct_bzy", "", "_ct_bzy"},   {10, "_ct_bzy", "", "_ct_bzy"},    {11, "_ct_bzy", "", "_ct_bzy"},
            {12, "_ct_yd", "", "_ct_yd"},    {13, "_ct_yw", "20 10", "_ct_yw"}, {99, "_ct_jc", "", ""}};
        for (const auto& r : rows)
            QTest::newRow(qPrintable(QString::number(r.cut))) << r.cut << r.ctype << r.dash << r.group;
    }

    void cutTypeCodes()
    {
        QFETCH(int, cut);
        QFETCH(QString, ctype);
        QFETCH(QString, dash);
        QFETCH(QString, groupCtype);
        NodePtr holder;
        ShapeNode_JSON* node = square(holder, NodeCutType(cut));
        node->preCutType = NodeCutType(cut);
        Owned e(shapeOf(node));
        QCOMPARE(attr(e.get(), L"ctype"), ctype);
        QCOMPARE(attr(e.get(), L"stroke-dasharray"), dash);
        // Previous cut types use the same table, without a fallback.
        QCOMPARE(attr(e.get(), L"pre-ctype"), cut >= 1 && cut <= 13 ? ctype : QString());

        NodePtr child;
        square(child);
        NodePtr groupHolder;
        GroupNode_JSON* g = group(groupHolder, NodeMergeType::Normal, {child});
        g->cutType = NodeCutType(cut);
        Owned built(groupOf(g));
        QCOMPARE(attr(built.get(), L"ctype"), groupCtype);
        QCOMPARE(attr(built.get(), L"stroke-dasharray"), dash);
    }

    void shapeColours_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("pen");
        QTest::addColumn<double>("penStroke");
        QTest::addColumn<QString>("attributes");

        QTest::newRow("base, no colours")
            << 1 << ""
            << "" << 1.0 << "fill=#FFFFFF fill-opacity=1 stroke=#000000 stroke-opacity=1 stroke-width=1";
        QTest::newRow("keyword fill stays") << 1 << "red"
                                            << "" << 1.0 << "fill=red fill-opacity=1";
        QTest::newRow("hex digits get #") << 1 << "FF0000"
                                          << "" << 1.0 << "fill=#FF0000";
        QTest::newRow("# kept") << 1 << "#00ff00"
                                << "" << 1.0 << "fill=#00ff00";
        QTest::newRow("pen keyword gets #")
            << 4 << ""
            << "blue" << 2.0 << "stroke=#blue stroke-width=2 fill-opacity=0 stroke-opacity=1";
        QTest::newRow("pen width 0 is 1") << 4 << ""
                                          << "#123456" << 0.0 << "stroke-width=1";
        QTest::newRow("base with a pen ends at width 1")
            << 1 << ""
            << "#123456" << 2.0 << "stroke=#123456 stroke-width=1 fill-opacity=0";
        QTest::newRow("ripple without pen") << 2 << ""
                                            << "" << 1.0 << "stroke=#000000 stroke-width=1";
        QTest::newRow("hole keeps its fill") << 3 << "#ABCDEF"
                                             << "" << 1.0 << "fill=#ABCDEF fill-opacity=1 stroke= stroke-width=";
    }

    void shapeColours()
    {
        QFETCH(int, cut);
        QFETCH(QString, material);
        QFETCH(QString, pen);
        QFETCH(double, penStroke);
        QFETCH(QString, attributes);
        NodePtr holder;
        ShapeNode_JSON* node = square(holder, NodeCutType(cut));
        node->materialColor = material;
        node->penInfo.color = pen;
        node->penInfo.stroke = penStroke;
        Owned e(shapeOf(node));
        for (const QString& pair : attributes.split(QLatin1Char(' '))) {
            const QString name = pair.section(QLatin1Char('='), 0, 0);
            const QString value = pair.section(QLatin1Char('='), 1);
            QCOMPARE(attr(e.get(), name.toStdWString().c_str()), value);
        }
    }

    void printThenCutOpacities_data()
    {
        QTest::addColumn<int>("previous");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("stroke");
        QTest::newRow("after pen") << 4 << "0"
                                   << "1";
        QTest::newRow("after base") << 1 << "1"
                                    << "0";
        QTest::newRow("none before") << 0 << "1"
                                     << "0";
    }

    void printThenCutOpacities()
    {
        QFETCH(int, previous);
        QFETCH(QString, fill);
        QFETCH(QString, stroke);
        NodePtr holder;
        ShapeNode_JSON* node = square(holder, NodeCutType::PrintThenCut);
        node->preCutType = NodeCutType(previous);
        NodePtr textHolder;
        TextNode_JSON* text = textNode(textHolder);
        text->cutType = NodeCutType::PrintThenCut;
        text->preCutType = NodeCutType(previous);
        Owned e(shapeOf(node));
        Owned t(textOf(text));
        for (CSVGElement* built : {e.get(), t.get()}) {
            QCOMPARE(attr(built, L"fill-opacity"), fill);
            QCOMPARE(attr(built, L"stroke-opacity"), stroke);
        }
    }

    void penAndFoilNames()
    {
        NodePtr holder;
        ShapeNode_JSON* pen = square(holder, NodeCutType::Pen);
        pen->penInfo = {QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("0000FF"), 1.0};
        Owned e(shapeOf(pen));
        QCOMPARE(attr(e.get(), L"color-name"), QStringLiteral("Night blue"));
        QCOMPARE(attr(e.get(), L"pen-group-id"), QStringLiteral("3"));
        QCOMPARE(attr(e.get(), L"pen-color-id"), QStringLiteral("7"));
        // Ids that are no numbers count as 0; the first matching brush ends
        // the walk even when none of its colours matches.
        pen->penInfo = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("#111111"), 1.0};
        Owned zero(shapeOf(pen));
        QCOMPARE(attr(zero.get(), L"color-name"), QStringLiteral("Zero pen"));
        pen->penInfo = {QStringLiteral("3"), QStringLiteral("99"), QStringLiteral("#111111"), 1.0};
        Owned none(shapeOf(pen));
        QCOMPARE(attr(none.get(), L"color-name"), QString());

        const struct {
            NodeCutType cut;
            const char* type;
            const char* color;
            const char* width;
            const char* name;
        } foils[] = {{NodeCutType::FoilTransfer, "FB", "FFD700", "3.69", "Gold"},
                     {NodeCutType::FoilTransferMid, "FN", "FFD700", "2.84", "Gold leaf"},
                     {NodeCutType::FoilTransferMin, "FM", "", "1.84", "Gold"}};
        for (const auto& f : foils) {
            NodePtr foilHolder;
            ShapeNode_JSON* foil = square(foilHolder, f.cut);
            foil->foilTransferInfo.type = QString::fromLatin1(f.type);
            foil->foilTransferInfo.color = QString::fromLatin1(f.color);
            foil->foilTransferInfo.name = QStringLiteral("Gold");
            Owned built(shapeOf(foil));
            QCOMPARE(attr(built.get(), L"stroke-width"), QString::fromLatin1(f.width));
            QCOMPARE(attr(built.get(), L"ft-style"), QString::fromLatin1(f.type));
            QCOMPARE(attr(built.get(), L"color-name"), QString::fromUtf8(f.name));
            QCOMPARE(attr(built.get(), L"stroke"), QStringLiteral("#") + QString::fromLatin1(f.color));
            QCOMPARE(attr(built.get(), L"fill-opacity"), QStringLiteral("0"));
        }
    }

    void lineTypes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("lineType");
        QTest::newRow("horizontal") << "M0,0;L50,0;" << 0.0 << 2;
        QTest::newRow("vertical") << "M0,0;L0,50;" << 0.0 << 1;
        QTest::newRow("turned horizontal line keeps its kind") << "M0,0;L50,0;" << 30.0 << 2;
        QTest::newRow("small open polyline") << "M0,0;L0.5,0;L0.5,0.5;" << 0.0 << 3;
        QTest::newRow("closed square") << "M0,0;L10,0;L10,10;L0,10;L0,0;" << 0.0 << 0;
        QTest::newRow("unreadable") << "garbage" << 0.0 << 0;
    }

    void lineTypes()
    {
        QFETCH(QString, path);
        QFETCH(double, angle);
        QFETCH(int, lineType);
        NodePtr holder;
        ShapeNode_JSON* node = square(holder);
        node->path = path;
        node->angle = angle;
        Owned e(shapeOf(node));
        QCOMPARE(shape(e.get())->getLineType(), lineType);
        QCOMPARE(attr(e.get(), L"d").isEmpty(), path == QLatin1String("garbage"));
    }

    void rotationAndPlacement_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("inherited");
        QTest::addColumn<double>("rotation");
        QTest::newRow("wraps past 360") << 30.0 << 350.0 << 20.0;
        QTest::newRow("negative") << -30.0 << 0.0 << 330.0;
        QTest::newRow("none") << 0.0 << 0.0 << 0.0;
    }

    void rotationAndPlacement()
    {
        QFETCH(double, angle);
        QFETCH(double, inherited);
        QFETCH(double, rotation);
        NodePtr holder;
        ShapeNode_JSON* node = square(holder, NodeCutType::Base, 5, 5);
        node->path = QStringLiteral("M0,5;L10,5;");
        node->angle = angle;
        QTransform move;
        move.translate(100, 0);
        Owned e(shapeOf(node, move, static_cast<float>(inherited)));
        QVERIFY(near(shape(e.get())->getRotate(), rotation));
        QCOMPARE(centre(e.get()), QPointF(105, 5));
        // The outline turns by the node's own angle about the placed centre.
        const QPainterPath outline = global.StringToPath(e->getAttribute(L"d"));
        const QPointF end = outline.elementAt(1);
        const double rad = qDegreesToRadians(angle);
        QVERIFY(near(end.x(), 105 + 5 * std::cos(rad), 0.01));
        QVERIFY(near(end.y(), 5 + 5 * std::sin(rad), 0.01));
    }

    void textNodes()
    {
        NodePtr holder;
        TextNode_JSON* node = textNode(holder);
        node->name.clear();
        node->materialColor.clear();
        node->style = TextNodeStyle::BoldItalic;
        node->textAligment = TextNodeAligment::Center;
        node->curveValue = 30;
        node->m11 = 0;
        node->m12 = 1;
        node->m21 = -1;
        node->m22 = 0;
        node->dx = 10;
        node->dy = 20;
        QTransform move;
        move.translate(100, 0);
        Owned e(textOf(node, move));
        QVERIFY(e);
        QCOMPARE(attr(e.get(), L"name"), QStringLiteral("Hi"));
        QCOMPARE(attr(e.get(), L"font-style"), QStringLiteral("BoldItalic"));
        QCOMPARE(attr(e.get(), L"text-anchor"), QStringLiteral("middle"));
        QCOMPARE(attr(e.get(), L"text-curvature"), QStringLiteral("30"));
        QCOMPARE(attr(e.get(), L"font-family"), testFontFamily());
        QCOMPARE(attr(e.get(), L"json-font-id"), QStringLiteral("f1"));
        QCOMPARE(attr(e.get(), L"layer-id"), attr(e.get(), L"id"));
        // Base cut without pen: the base rule turns the fill on.
        QCOMPARE(attr(e.get(), L"fill"), QStringLiteral("#FFFFFF"));
        QCOMPARE(attr(e.get(), L"fill-opacity"), QStringLiteral("1"));
        QCOMPARE(attr(e.get(), L"stroke"), QStringLiteral("#000000"));
        QCOMPARE(attr(e.get(), L"transform"), ws(CSVGMatrix(0, 1, -1, 0, 110, 20).getText()));
        QVERIFY(near(shape(e.get())->getRotate(), 90));
        QCOMPARE(ws(e->getNodeValue()), QStringLiteral("Hi"));
        QCOMPARE(e->getChildCount(), 1u);
        QVERIFY(!shape(e.get())->GetPainterPath().isEmpty());

        node->m12 = -1;
        node->m21 = 1;
        node->dx = node->dy = 0;
        node->fontId = QStringLiteral("-1");
        node->style = TextNodeStyle(9);
        node->textAligment = TextNodeAligment(5);
        node->cutType = NodeCutType::Pen;
        node->penInfo.color = QStringLiteral("#FF0000");
        Owned turned(textOf(node));
        QVERIFY(near(shape(turned.get())->getRotate(), 270));
        QCOMPARE(attr(turned.get(), L"font-family"), QStringLiteral("Source Han Sans"));
        QCOMPARE(attr(turned.get(), L"font-name"), QStringLiteral("思源黑体"));
        QCOMPARE(attr(turned.get(), L"font-style"), QStringLiteral("Regular"));
        QCOMPARE(attr(turned.get(), L"text-anchor"), QStringLiteral("start"));
        QCOMPARE(attr(turned.get(), L"fill-opacity"), QStringLiteral("0"));
    }

    // A text saved under a name of its own keeps that name, and is written
    // under it again; one saved without a name, or named by its own
    // characters, is named by its characters as they change.
    void aTextsOwnNameStaysItsOwn_data()
    {
        QTest::addColumn<QString>("savedName");
        QTest::addColumn<bool>("namedByItsCharacters");
        QTest::newRow("renamed") << "Caption" << false;
        QTest::newRow("no name") << "" << true;
        QTest::newRow("named by its characters") << "Hi" << true;
    }

    void aTextsOwnNameStaysItsOwn()
    {
        QFETCH(QString, savedName);
        QFETCH(bool, namedByItsCharacters);
        NodePtr holder;
        TextNode_JSON* node = textNode(holder);
        node->name = savedName;
        Owned e(textOf(node));
        QVERIFY(e);
        QCOMPARE(e->getEditNameEnable(), namedByItsCharacters);
        TextNode_JSON written;
        ElementNodeConverter::generateTextObject(&written, QTransform(), shape(e.get())->getElementInfo(), false);
        QCOMPARE(written.name, namedByItsCharacters ? QString() : savedName);
    }

    void blankTextBuildsNothingAndLeavesNoEntry()
    {
        NodePtr holder;
        TextNode_JSON* node = textNode(holder, QStringLiteral("   "));
        const int before = m_doc->idCounter();
        QVERIFY(!textOf(node));
        // The id it took is no longer indexed, and its number is not given
        // out again.
        const std::wstring taken = L"text_" + std::to_wstring(before);
        QVERIFY(!m_doc->getElementById(taken));
        QVERIFY(!m_doc->idMapContains(taken));
        NodePtr next;
        Owned e(shapeOf(square(next)));
        QVERIFY(idNumber(e.get()) > before);
    }

    static int idNumber(CSVGElement* e)
    {
        const QString id = attr(e, L"id");
        return id.mid(id.lastIndexOf(QLatin1Char('_')) + 1).toInt();
    }

    void imageNodes()
    {
        ImageNode_JSON* node = nullptr;
        NodePtr holder = makeNode(&node);
        node->cutType = NodeCutType::Base;
        node->name = QStringLiteral("Photo");
        node->path = QStringLiteral("M0,0;L10,0;L10,10;L0,10;Z;");
        node->centerX = 5;
        node->centerY = 5;
        node->srcWidth = 10;
        node->srcHeight = 10;
        node->m11 = node->m22 = 1;
        node->dx = 3;
        NodePtr groupHolder;
        GroupNode_JSON* g = group(groupHolder, NodeMergeType::Normal, {holder});
        g->centerX = 0;
        g->centerY = 0;
        g->angle = 90;
        Owned built(groupOf(g));
        QVERIFY(built);
        CSVGElement* image = built->getChild(0);
        QCOMPARE(attr(image, L"ctype"), QStringLiteral("_ct_pc"));
        QCOMPARE(attr(image, L"layer-id"), attr(image, L"id"));
        QVERIFY(static_cast<CSVGElementImage*>(image)->layerQueried());
        // Its own matrix stays; centre and outline follow the group.
        QCOMPARE(attr(image, L"transform"), ws(CSVGMatrix(1, 0, 0, 1, 3, 0).getText()));
        QCOMPARE(shape(image)->getTotalQTransform(), QTransform(1, 0, 0, 1, 3, 0));
        QVERIFY(near(centre(image).x(), -5) && near(centre(image).y(), 5));
        QVERIFY(near(shape(image)->getRotate(), 90));
    }

    void groupKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("mergeType");
        QTest::addColumn<QString>("nameKey");
        QTest::addColumn<QString>("fill");
        QTest::newRow("normal") << 0 << "g" << int(MERGE_NONE) << "cut_group"
                                << "";
        QTest::newRow("weld") << 1 << "merge" << 1 << "cut_weldResult"
                              << "#FFFFFF";
        QTest::newRow("unite") << 2 << "merge" << 2 << "cut_Unify"
                               << "#FFFFFF";
        QTest::newRow("subtract") << 3 << "merge" << 3 << "cut_subtract"
                                  << "#FFFFFF";
        QTest::newRow("intersect") << 4 << "merge" << 4 << "cut_intersect"
                                   << "#FFFFFF";
        QTest::newRow("difference") << 5 << "merge" << 5 << "cut_differenceSet"
                                    << "#FFFFFF";
        QTest::newRow("attach") << 6 << "merge" << 6 << "cut_attach"
                                << "#FFFFFF";
        QTest::newRow("flatten") << 7 << "merge" << 7 << "cut_Flatten"
                                 << "";
        QTest::newRow("distort") << 8 << "distort" << int(MERGE_NONE) << "cut_warp"
                                 << "";
    }

    void groupKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, tag);
        QFETCH(int, mergeType);
        QFETCH(QString, nameKey);
        QFETCH(QString, fill);
        NodePtr a;
        NodePtr b;
        square(a, NodeCutType::Base, 5, 5);
        square(b, NodeCutType::Base, 30, 5);
        NodePtr holder;
        GroupNode_JSON* g = group(holder, NodeMergeType(kind), {a, b});
        g->distortType = 3;
        g->distortValue = 40;
        Owned e(groupOf(g));
        QVERIFY(e);
        QCOMPARE(ws(e->getTagName()), tag);
        QCOMPARE(e->getMergeType(), mergeType);
        QCOMPARE(attr(e.get(), L"name"), QCoreApplication::translate("CSVGParse", qPrintable(nameKey)));
        QCOMPARE(attr(e.get(), L"fill"), fill);
        // Attach groups take their base leaf's style (fill-opacity among it).
        QCOMPARE(attr(e.get(), L"fill-opacity").isEmpty(), kind != 6);
        QVERIFY(attr(e.get(), L"ctype").isEmpty());
        QCOMPARE(e->getChildCount(), 2u);
        if (kind == 8) {
            QCOMPARE(attr(e.get(), L"distortType"), QStringLiteral("3"));
            QCOMPARE(attr(e.get(), L"distortValue"), QStringLiteral("40"));
            QCOMPARE(static_cast<CSVGElementDistort*>(e.get())->getDistortType(), 3);
        }
        // The group takes its id before its children.
        QVERIFY(idNumber(e.get()) < idNumber(e->getChild(0)));
        QVERIFY(idNumber(e->getChild(0)) < idNumber(e->getChild(1)));

        g->name = QStringLiteral("Mine");
        g->materialColor = QStringLiteral("red");
        Owned named(groupOf(g));
        QCOMPARE(attr(named.get(), L"name"), QStringLiteral("Mine"));
        // An attach group's fill comes from its base leaf instead.
        QCOMPARE(attr(named.get(), L"fill"), kind == 6 ? QStringLiteral("#FFFFFF") : QStringLiteral("#red"));
        QCOMPARE(attr(named.get(), L"fill-opacity"), QStringLiteral("1"));
    }

    void groupsWithoutChildrenOrOfUnknownKindBuildNothing()
    {
        NodePtr holder;
        GroupNode_JSON* empty = group(holder, NodeMergeType::Normal, {});
        QVERIFY(!groupOf(empty));
        NodePtr child;
        square(child);
        NodePtr unknownHolder;
        GroupNode_JSON* unknown = group(unknownHolder, NodeMergeType(9), {child});
        QVERIFY(!groupOf(unknown));
        // A nested empty group adds nothing to its parent.
        NodePtr inner;
        group(inner, NodeMergeType::Normal, {});
        NodePtr outerHolder;
        GroupNode_JSON* outer = group(outerHolder, NodeMergeType::Normal, {inner, child});
        Owned e(groupOf(outer));
        QCOMPARE(e->getChildCount(), 1u);
    }

    void groupCutTypeRules_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<QString>("pen");
        QTest::addColumn<QString>("attributes");
        QTest::newRow("base without pen") << 1 << ""
                                          << "fill-opacity=1;stroke=#000000;stroke-opacity=1;stroke-width=1";
        QTest::newRow("print-then-cut without pen") << 8 << ""
                                                    << "fill-opacity=1;stroke=#000000;stroke-opacity=0";
        QTest::newRow("base with pen width 2") << 1 << "#123456"
                                               << "stroke=#123456;stroke-width=1;stroke-opacity=1";
        QTest::newRow("pen") << 4 << "#123456"
                             << "fill-opacity=0;stroke-width=2";
        QTest::newRow("empty cut") << 0 << ""
                                   << "ctype=;stroke=;stroke-width=";
        QTest::newRow("scoring") << 13 << ""
                                 << "ctype=_ct_yw;stroke-dasharray=20 10";
    }

    void groupCutTypeRules()
    {
        QFETCH(int, cut);
        QFETCH(QString, pen);
        QFETCH(QString, attributes);
        NodePtr child;
        square(child);
        NodePtr holder;
        GroupNode_JSON* g = group(holder, NodeMergeType::Normal, {child});
        g->cutType = NodeCutType(cut);
        g->penInfo.color = pen;
        g->penInfo.stroke = 2;
        Owned e(groupOf(g));
        for (const QString& pair : attributes.split(QLatin1Char(';'))) {
            const QString name = pair.section(QLatin1Char('='), 0, 0);
            const QString value = pair.section(QLatin1Char('='), 1);
            QCOMPARE(attr(e.get(), name.toStdWString().c_str()), value);
        }
    }

    void childrenFollowTheGroupsTurn()
    {
        NodePtr onCentre;
        square(onCentre, NodeCutType::Base, 50, 50);
        NodePtr right;
        square(right, NodeCutType::Base, 60, 50);
        NodePtr holder;
        GroupNode_JSON* g = group(holder, NodeMergeType::Normal, {onCentre, right});
        g->centerX = 50;
        g->centerY = 50;
        g->angle = 90;
        g->penInfo = {QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("#0000FF"), 3.0};
        g->cutType = NodeCutType::Pen;
        Owned e(groupOf(g));
        QVERIFY(near(centre(e->getChild(0)).x(), 50) && near(centre(e->getChild(0)).y(), 50));
        QVERIFY(near(centre(e->getChild(1)).x(), 50) && near(centre(e->getChild(1)).y(), 60));
        QVERIFY(near(shape(e->getChild(1))->getRotate(), 90));
        QCOMPARE(attr(e.get(), L"angle"), QStringLiteral("90"));
        // Shape children without a pen colour take the group's pen record.
        const auto* childNode = nodeAs<ShapeNode_JSON>(right);
        QCOMPARE(childNode->penInfo.color, QStringLiteral("#0000FF"));
        QCOMPARE(childNode->penInfo.groupId, QStringLiteral("3"));
        QCOMPARE(attr(e->getChild(1), L"stroke"), QStringLiteral("#0000FF"));
        QCOMPARE(attr(e->getChild(1), L"color-name"), QStringLiteral("Night blue"));
    }

    void nestedRotationsAdd()
    {
        NodePtr leaf;
        square(leaf);
        NodePtr innerHolder;
        GroupNode_JSON* inner = group(innerHolder, NodeMergeType::Normal, {leaf});
        inner->angle = 90;
        NodePtr outerHolder;
        GroupNode_JSON* outer = group(outerHolder, NodeMergeType::Normal, {innerHolder});
        outer->angle = 300;
        Owned e(groupOf(outer));
        CSVGElement* innerGroup = e->getChild(0);
        QVERIFY(near(shape(e.get())->getRotate(), 300));
        QVERIFY(near(shape(innerGroup)->getRotate(), 30));
        QVERIFY(near(shape(innerGroup->getChild(0))->getRotate(), 30));
    }

    void attachTakesTheFirstBaseLeafsStyle()
    {
        NodePtr guide;
        ShapeNode_JSON* guideNode = square(guide, NodeCutType::Guide);
        guideNode->materialColor = QStringLiteral("#111111");
        NodePtr base;
        ShapeNode_JSON* baseNode = square(base, NodeCutType::Base, 20, 5);
        baseNode->materialColor = QStringLiteral("#222222");
        NodePtr ripple;
        square(ripple, NodeCutType::Ripple, 40, 5);
        NodePtr print;
        ShapeNode_JSON* printNode = square(print, NodeCutType::PrintThenCut, 60, 5);
        printNode->materialColor = QStringLiteral("#444444");
        NodePtr holder;
        GroupNode_JSON* g = group(holder, NodeMergeType::Attach, {guide, base, ripple, print});
        Owned e(groupOf(g));
        QCOMPARE(attr(e.get(), L"fill"), QStringLiteral("#222222"));
        QCOMPARE(attr(e.get(), L"stroke"), QStringLiteral("#000000"));
        CSVGElement* guideLeaf = e->getChild(0);
        CSVGElement* rippleLeaf = e->getChild(2);
        CSVGElement* printLeaf = e->getChild(3);
        // The guide takes only the fill, the ripple the whole style, the
        // print-then-cut leaf keeps its own.
        QCOMPARE(attr(guideLeaf, L"fill"), QStringLiteral("#222222"));
        QCOMPARE(attr(guideLeaf, L"ctype"), QStringLiteral("_ct_yd"));
        QCOMPARE(attr(rippleLeaf, L"fill"), QStringLiteral("#222222"));
        QCOMPARE(attr(rippleLeaf, L"ctype"), QStringLiteral("_ct_bw"));
        QCOMPARE(attr(printLeaf, L"fill"), QStringLiteral("#444444"));
    }
};

DORVIK_TEST_GUI_MAIN(TestNodeBuilders)
#include "tst_node_builders.moc"
