// Canvas element records to project nodes: angles and centres in groups, the
// outline turned back by the node's angle, cut types with foil styles, pen
// and foil blocks, material colours, texts, images, merge kinds, and a round
// trip through the writers and the loaders' readers.

#include "TestSupport.h"

#include "CSVGParse/ElementNodeConverter.h"
#include "CSVGParse/ProjectNodes.h"
#include "Common.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"

#include <QJsonDocument>

using namespace ElementNodeConverter;

namespace {

using Attrs = RecordAttributes;

STRUCT_ELEMENT_DATA element(unsigned short type, const Attrs& attrs = {}, float rotate = 0, QPointF centre = QPointF(),
                            const QPainterPath& path = QPainterPath())
{
    STRUCT_ELEMENT_DATA e;
    e.nodeType = type;
    e.attrs = attrs;
    e.rotate = rotate;
    e.center = centre;
    e.originalPath = path;
    e.pen = QPen(QColor("#112233"));
    e.brush = QBrush(QColor("#abcdef"));
    return e;
}

QPainterPath square(double x, double y, double side)
{
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + side, y);
    path.lineTo(x + side, y + side);
    path.lineTo(x, y + side);
    return path;
}

// The points of a node's path text.
QVector<QPointF> pointsOf(const QString& pathText)
{
    QVector<QPointF> points;
    for (const NodePathCommand& command : ProjectJson::parsePathCommands(pathText))
        points += command.points;
    return points;
}

bool near(const QVector<QPointF>& got, const QVector<QPointF>& want)
{
    if (got.size() != want.size())
        return false;
    for (int i = 0; i < got.size(); ++i)
        if (std::abs(got[i].x() - want[i].x()) > 0.011 || std::abs(got[i].y() - want[i].y()) > 0.011)
            return false;
    return true;
}

QVector<QPointF> mapped(const QPainterPath& path, const QTransform& t)
{
    QVector<QPointF> points;
    const QPainterPath m = t.map(path);
    for (int i = 0; i < m.elementCount(); ++i)
        points << QPointF(m.elementAt(i).x, m.elementAt(i).y);
    return points;
}

QTransform turn(QPointF centre, double angle)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(angle);
    t.translate(-centre.x(), -centre.y());
    return t;
}

// The node as its kind, sharing its ownership.
template <typename T>
QSharedPointer<T> as(const QSharedPointer<Node_JSON>& node)
{
    if (!nodeAs<T>(node))
        qFatal("unexpected node kind");
    return qSharedPointerCast<T>(node);
}

}  // namespace

class TestElementNodeConverter : public QObject {
    Q_OBJECT

private slots:
    void cutTypeCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("value");
        const QList<QPair<QString, int>> table = {{"_ct_jc", 1},
                                                  {"_ct_bw", 2},
                                                  {"_ct_ck", 3},
                                                  {"_ct_hb", 4},
                                                  {"_ct_yw", 5},
                                                  {"_ct_ax", 6},
                                                  {"_ct_dk", 7},
                                                  {"_ct_pc", 8},
                                                  {"_ct_bzy", 9},
                                                  {"FoilTransferBig", 9},
                                                  {"FoilTransferMid", 10},
                                                  {"FoilTransferMin", 11},
                                                  {"_ct_yd", 12},
                                                  {"_ct_kh", 13},
                                                  {"", 0},
                                                  {"_CT_JC", 0},
                                                  {"Base", 0}};
        for (const auto& row : table)
            QTest::newRow(qPrintable(row.first.isEmpty() ? QStringLiteral("empty") : row.first))
                << row.first << row.second;
    }

    void cutTypeCodes()
    {
        QFETCH(QString, code);
        QFETCH(int, value);
        QCOMPARE(Common::cutTypeStrToEnum(code), value);
    }

    // The text names the SVG model writes read back as the same values.
    void textNamesAgreeWithTheModel()
    {
        QCOMPARE(Common::textAlignStrToEnum("start"), int(TextNodeAligment::Left));
        QCOMPARE(Common::textAlignStrToEnum("middle"), int(TextNodeAligment::Center));
        QCOMPARE(Common::textAlignStrToEnum("end"), int(TextNodeAligment::Right));
        for (int style = 0; style <= 7; ++style)
            QCOMPARE(Common::textStyleStrToEnum(
                         QString::fromUtf8(EnumStrings<TextNodeStyle>::ToString(TextNodeStyle(style)))),
                     style);
        QCOMPARE(Common::textStyleStrToEnum("oblique"), 0);
    }

    void mergeKinds_data()
    {
        QTest::addColumn<int>("nodeType");
        QTest::addColumn<int>("mergeType");
        QTest::addColumn<int>("kind");
        QTest::newRow("distort group") << 98 << 3 << 8;
        for (int m = 1; m <= 7; ++m)
            QTest::newRow(qPrintable(QStringLiteral("merge %1").arg(m))) << 97 << m << m;
        QTest::newRow("merge 8 (merge)") << 97 << 8 << 0;
        QTest::newRow("merge 0") << 97 << 0 << 0;
        QTest::newRow("plain group") << 60 << 3 << 0;
    }

    void mergeKinds()
    {
        QFETCH(int, nodeType);
        QFETCH(int, mergeType);
        QFETCH(int, kind);
        STRUCT_ELEMENT_DATA e = element(nodeType);
        e.mergeType = mergeType;
        QCOMPARE(int(mergeTypeStrToEnum(e)), kind);
    }

    // The path text of an unrotated outline, exactly.
    void pathTextForm()
    {
        QPainterPath path;
        path.moveTo(0, 0);
        path.lineTo(10, 0);
        path.lineTo(10, 10);
        path.cubicTo(12, 2, 14, 4, 16, 6);
        const auto node = as<ShapeNode_JSON>(convert(element(72, {}, 0, QPointF(5, 5), path)));
        // Cubics are written end point first, the form the element builder reads.
        QCOMPARE(node->path, QStringLiteral("M0.00,0.00;L10.00,0.00;L10.00,10.00;C16.00,6.00 12.00,2.00 14.00,4.00"));
    }

    void rotatedShape()
    {
        const QPointF centre(100, 50);
        const QPainterPath outline = square(90, 40, 20);
        STRUCT_ELEMENT_DATA e =
            element(72, {{"name", "sq"}, {"layer-id", "L7"}, {"ctype", "_ct_jc"}}, 30, centre, outline);
        e.goodsInfo = {GoodsInfo{"g", 3}};
        e.topicInfo = {"t"};
        e.aiStyleInfo = "[1]";
        const auto node = as<ShapeNode_JSON>(convert(e));
        QCOMPARE(node->angle, 30.0);
        QCOMPARE(QPointF(node->centerX, node->centerY), centre);
        QVERIFY(near(pointsOf(node->path), mapped(outline, turn(centre, -30))));
        QCOMPARE(node->name, QStringLiteral("sq"));
        QCOMPARE(node->id, QStringLiteral("L7"));
        QCOMPARE(node->cutType, NodeCutType::Base);
        QCOMPARE(node->goodsInfo.size(), 1);
        QCOMPARE(node->topicInfo, QVector<QString>{"t"});
        QCOMPARE(node->aiStyleInfo, QStringLiteral("[1]"));
        QCOMPARE(node->materialColor, QStringLiteral("abcdef"));
        QVERIFY(node->visable);
    }

    // Angles are relative to the enclosing group, in [0, 360).
    void anglesInGroups()
    {
        const QPointF outer(100, 100);
        STRUCT_ELEMENT_DATA group = element(60, {}, 40, outer);
        group.children << element(72, {}, 10, QPointF(120, 100), square(110, 90, 20));
        STRUCT_ELEMENT_DATA inner = element(60, {}, 0, QPointF(80, 100));
        inner.children << element(72, {}, 0, QPointF(80, 100), square(70, 90, 20));
        group.children << inner;
        const auto node = as<GroupNode_JSON>(convert(group));
        QCOMPARE(node->angle, 40.0);
        QCOMPARE(node->contents.size(), 2);
        QCOMPARE(as<ShapeNode_JSON>(node->contents.at(0))->angle, 330.0);
        const auto innerNode = as<GroupNode_JSON>(node->contents.at(1));
        QCOMPARE(innerNode->angle, 320.0);
        // The inner group hands its children the transform it was given
        // (the outer group turned back) and parent angle 0.
        const QTransform given = turn(outer, -40);
        const auto leaf = as<ShapeNode_JSON>(innerNode->contents.first());
        QCOMPARE(leaf->angle, 0.0);
        const QPointF leafCentre = given.map(QPointF(80, 100));
        QVERIFY(std::abs(leaf->centerX - leafCentre.x()) < 1e-6 && std::abs(leaf->centerY - leafCentre.y()) < 1e-6);
        QVERIFY(near(pointsOf(leaf->path), mapped(square(70, 90, 20), given)));
    }

    void negativeAndLargeAngles_data()
    {
        QTest::addColumn<float>("rotate");
        QTest::addColumn<double>("angle");
        QTest::newRow("-30") << -30.0f << 330.0;
        QTest::newRow("370") << 370.0f << 10.0;
        QTest::newRow("360") << 360.0f << 0.0;
    }

    void negativeAndLargeAngles()
    {
        QFETCH(float, rotate);
        QFETCH(double, angle);
        QCOMPARE(as<ShapeNode_JSON>(convert(element(72, {}, rotate)))->angle, angle);
    }

    void styleBlocks_data()
    {
        QTest::addColumn<int>("nodeType");
        QTest::addColumn<Attrs>("attrs");
        QTest::addColumn<bool>("noPen");
        QTest::addColumn<bool>("preFlag");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fill opacity 0") << 72 << Attrs{{"fill-opacity", "0"}} << false << false << "material=";
        QTest::newRow("fill opacity 0.0")
            << 72 << Attrs{{"fill-opacity", "0.0"}} << false << false << "material=abcdef";
        QTest::newRow("foil FN") << 72 << Attrs{{"ctype", "_ct_bzy"}, {"ft-style", "FN"}, {"stroke-width", "5"}}
                                 << false << false
                                 << "cut=10;foilWidth=0.65;foilCode=FN;foilColor=112233;foilId=7;foilName=Navy";
        QTest::newRow("foil FM") << 72 << Attrs{{"ctype", "_ct_bzy"}, {"ft-style", "FM"}} << false << false
                                 << "cut=11;foilWidth=1;foilCode=FM";
        QTest::newRow("foil FB") << 72 << Attrs{{"ctype", "_ct_bzy"}, {"ft-style", "FB"}} << false << false
                                 << "cut=9;foilWidth=1.3;foilCode=FB;foilId=;foilName=";
        QTest::newRow("foil other case") << 72 << Attrs{{"ctype", "_ct_bzy"}, {"ft-style", "fm"}} << false << false
                                         << "cut=9;foilWidth=1.3";
        QTest::newRow("foil mid keeps its width")
            << 72 << Attrs{{"ctype", "FoilTransferMid"}, {"ft-style", "FN"}, {"stroke-width", "2.5"}} << false << false
            << "cut=10;foilWidth=2.5;foilId=7";
        QTest::newRow("foil without pen")
            << 72 << Attrs{{"ctype", "_ct_bzy"}, {"ft-style", "FN"}} << true << false << "foilColor=;foilId=;foilName=";
        QTest::newRow("print then cut without opacity")
            << 72 << Attrs{{"ctype", "_ct_pc"}} << false << false << "cut=8;penColor=;penWidth=1";
        QTest::newRow("print then cut with opacity")
            << 72
            << Attrs{{"ctype", "_ct_pc"},
                     {"stroke-opacity", "1"},
                     {"stroke-width", "2"},
                     {"pen-group-id", "g"},
                     {"pen-color-id", "c"}}
            << false << false << "penColor=112233;penWidth=2;penGroup=g;penId=c";
        QTest::newRow("pen shape without width") << 72 << Attrs{{"ctype", "_ct_hb"}} << false << false << "penWidth=0";
        QTest::newRow("pen merge group without width") << 97 << Attrs{{"ctype", "_ct_hb"}, {"stroke", "#445566"}}
                                                       << false << false << "cut=4;penWidth=1;penColor=445566";
        // Only the pen's width of 0 becomes 1.0 in a group, not the foil's.
        QTest::newRow("foil mid merge group without width")
            << 97 << Attrs{{"ctype", "FoilTransferMid"}, {"ft-style", "FN"}, {"stroke", "#112233"}} << false << false
            << "cut=10;foilWidth=0;foilColor=112233;foilId=7";
        QTest::newRow("previous cut type only with the flag")
            << 72 << Attrs{{"pre-ctype", "_ct_hb"}} << false << false << "precut=0";
        QTest::newRow("previous cut type with the flag")
            << 72 << Attrs{{"pre-ctype", "_ct_hb"}} << false << true << "precut=4";
        QTest::newRow("hidden") << 72 << Attrs{{"visibility", "hidden"}} << false << false << "visible=0";
        QTest::newRow("visibility in capitals")
            << 72 << Attrs{{"visibility", "Visible"}} << false << false << "visible=0";
        QTest::newRow("plain group keeps no cut")
            << 60 << Attrs{{"ctype", "_ct_hb"}, {"fill", "#ff0000"}} << false << false << "cut=0;material=";
        QTest::newRow("attach merge keeps no cut")
            << 97 << Attrs{{"ctype", "_ct_jc"}, {"fill", "#ff0000"}} << false << false << "cut=0;material=ff0000";
    }

    void styleBlocks()
    {
        QFETCH(int, nodeType);
        QFETCH(Attrs, attrs);
        QFETCH(bool, noPen);
        QFETCH(bool, preFlag);
        QFETCH(QString, expected);
        STRUCT_BRUSH_DATA navy;
        navy.brushCode = "FN";
        navy.colorList = {STRUCT_BRUSH_COLOR_DATA{"#000000", 5, "Black"}, STRUCT_BRUSH_COLOR_DATA{"#112233", 7, "Navy"},
                          STRUCT_BRUSH_COLOR_DATA{"#112233", 8, "Second"}};
        Common::Instance()->setBZYBrushData({{"FN", navy}});
        STRUCT_ELEMENT_DATA e = element(nodeType, attrs);
        if (nodeType == 97)
            e.mergeType = attrs.value("ctype") == QLatin1String("_ct_jc") ? 6 : 1;
        if (noPen)
            e.pen = QPen(Qt::NoPen);
        const QSharedPointer<Node_JSON> node = convert(e, QTransform(), 0, preFlag);
        QMap<QString, QString> got{{"cut", QString::number(int(node->cutType))},
                                   {"precut", QString::number(int(node->preCutType))},
                                   {"material", node->materialColor},
                                   {"visible", node->visable ? "1" : "0"},
                                   {"penColor", node->penInfo.color},
                                   {"penWidth", QString::number(node->penInfo.stroke)},
                                   {"penGroup", node->penInfo.groupId},
                                   {"penId", node->penInfo.penId},
                                   {"foilColor", node->foilTransferInfo.color},
                                   {"foilWidth", QString::number(node->foilTransferInfo.stroke)},
                                   {"foilCode", node->foilTransferInfo.type},
                                   {"foilId", node->foilTransferInfo.foilTransferId},
                                   {"foilName", node->foilTransferInfo.name}};
        for (const QString& pair : expected.split(';')) {
            const QString key = pair.section('=', 0, 0);
            QCOMPARE(key + "=" + got.value(key), pair);
        }
        Common::Instance()->setBZYBrushData({});
    }

    // A flatten merge hands the flag to everything below it.
    void flattenMergeHandsDownThePreviousCutType()
    {
        STRUCT_ELEMENT_DATA flatten = element(97, {{"pre-ctype", "_ct_hb"}});
        flatten.mergeType = 7;
        STRUCT_ELEMENT_DATA group = element(60, {{"pre-ctype", "_ct_ck"}});
        group.children << element(72, {{"pre-ctype", "_ct_pc"}});
        flatten.children << group;
        for (bool flag : {false, true}) {
            const auto node = as<GroupNode_JSON>(convert(flatten, QTransform(), 0, flag));
            QCOMPARE(node->preCutType, flag ? NodeCutType::Pen : NodeCutType::EmptyCut);
            QCOMPARE(node->mergeType, NodeMergeType::Flatten);
            QCOMPARE(node->materialColor, QString());
            const auto inner = as<GroupNode_JSON>(node->contents.first());
            QCOMPARE(inner->preCutType, NodeCutType::Hole);
            QCOMPARE(inner->contents.first()->preCutType, NodeCutType::PrintThenCut);
        }
    }

    void distortGroup()
    {
        STRUCT_ELEMENT_DATA e = element(98, {{"distortType", "2"}, {"distortValue", "40"}, {"fill", "#ff0000"}});
        const auto node = as<GroupNode_JSON>(convert(e));
        QCOMPARE(node->mergeType, NodeMergeType::Distort);
        QCOMPARE(node->distortType, 2);
        QCOMPARE(node->distortValue, 40);
        QCOMPARE(node->materialColor, QString());
        e.attrs["distortValue"] = "4.5";
        QCOMPARE(as<GroupNode_JSON>(convert(e))->distortValue, 0);
    }

    void texts()
    {
        STRUCT_ELEMENT_DATA e = element(85, {{"name", "own"},
                                             {"text-curvature", "-12.7"},
                                             {"font-size", "36"},
                                             {"font-name", "Sans"},
                                             {"json-font-id", "42"},
                                             {"letter-spacing", "1.5"},
                                             {"leading", "2"},
                                             {"text-anchor", "end"},
                                             {"font-style", "BoldItalic"},
                                             {"transform", "matrix(2 0 0 2 5 6)"},
                                             {"ctype", "_ct_hb"}});
        e.text = "Hi";
        e.editNameEnable = true;
        const QTransform moved = QTransform::fromTranslate(10, 20);
        auto node = as<TextNode_JSON>(convert(e, moved));
        QCOMPARE(node->name, QString());
        QCOMPARE(node->text, QStringLiteral("Hi"));
        QCOMPARE(node->curveValue, -12);
        QCOMPARE(node->fontSize, 36.0);
        QCOMPARE(node->fontName, QStringLiteral("Sans"));
        QCOMPARE(node->fontId, QStringLiteral("42"));
        QCOMPARE(node->kerning, 1.5);
        QCOMPARE(node->leading, 2.0);
        QCOMPARE(node->textAligment, TextNodeAligment::Right);
        QCOMPARE(node->style, TextNodeStyle::BoldItalic);
        QCOMPARE(node->materialColor, QStringLiteral("abcdef"));
        QCOMPARE(node->cutType, NodeCutType::Pen);
        // The attribute's matrix first, then the received transform.
        QCOMPARE(QVector<double>({node->m11, node->m12, node->m21, node->m22, node->dx, node->dy}),
                 QVector<double>({2, 0, 0, 2, 15, 26}));
        e.editNameEnable = false;
        e.attrs["text-curvature"] = "0";
        node = as<TextNode_JSON>(convert(e));
        QCOMPARE(node->name, QStringLiteral("own"));
        QCOMPARE(node->curveValue, 0);
        e.attrs["text-curvature"] = "12.7";
        QCOMPARE(as<TextNode_JSON>(convert(e))->curveValue, 12);
    }

    // A text with glyphs but no characters of its own (a text on a path)
    // is kept as the outline of its glyphs, with its name and cut type.
    void textWithoutRunsIsKeptAsItsOutline()
    {
        STRUCT_ELEMENT_DATA e =
            element(85, {{"name", "On a path"}, {"ctype", "_ct_jc"}}, 0, QPointF(15, 15), square(10, 10, 10));
        const auto node = as<ShapeNode_JSON>(convert(e));
        QCOMPARE(node->name, QStringLiteral("On a path"));
        QCOMPARE(node->cutType, NodeCutType::Base);
        QVERIFY(near(pointsOf(node->path), mapped(square(10, 10, 10), QTransform())));
        // A blank text stays a text (the loader drops it).
        e.text = " ";
        QVERIFY(nodeAs<TextNode_JSON>(convert(e)));

        // The record of an imported text on a path is one of those, also
        // where runs stand before and after the path: the outline holds
        // their glyphs and those on the path.
        for (const wchar_t* content : {L"<textPath xlink:href=\"#p\">Along</textPath>",
                                       L"Text <textPath xlink:href=\"#p\">Along</textPath> <tspan>after</tspan>"}) {
            CSVGDocument doc;
            doc.LoadFromBuff(std::wstring(L"<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                          L"xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"200\" "
                                          L"height=\"200\"><path id=\"p\" d=\"M 20 150 L 180 150\" fill=\"none\" "
                                          L"stroke=\"black\"/><text x=\"20\" y=\"40\" font-size=\"20\">")
                                 + content + L"</text></svg>",
                             QString());
            std::vector<CSVGElement*> all;
            doc.GetRootSVGElement()->GetAllElementFlat(all, false);
            CSVGElementShape* onPath = nullptr;
            for (CSVGElement* child : all)
                if (child && child->getNodeType() == 85)
                    onPath = static_cast<CSVGElementShape*>(child);
            QVERIFY(onPath);
            const QSharedPointer<Node_JSON> node = convert(onPath->getElementInfo());
            QVERIFY2(nodeAs<ShapeNode_JSON>(node), qPrintable(QString::fromWCharArray(content)));
            const auto outline = as<ShapeNode_JSON>(node);
            QPolygonF points;
            for (const QPointF& p : pointsOf(outline->path))
                points << p;
            const QRectF glyphs = onPath->GetPainterPath().boundingRect();
            QVERIFY(!glyphs.isEmpty());
            QVERIFY2(qAbs(points.boundingRect().width() - glyphs.width()) < 0.5
                         && qAbs(points.boundingRect().height() - glyphs.height()) < 0.5,
                     qPrintable(QStringLiteral("%1x%2 for %3x%4")
                                    .arg(points.boundingRect().width())
                                    .arg(points.boundingRect().height())
                                    .arg(glyphs.width())
                                    .arg(glyphs.height())));
        }
    }

    // An image's transform is its own attribute alone; its centre, angle and
    // outline follow the group.
    void imageInsideARotatedGroup()
    {
        const QPointF groupCentre(50, 50);
        STRUCT_ELEMENT_DATA group = element(60, {}, 90, groupCentre);
        STRUCT_ELEMENT_DATA image = element(64,
                                            {{"transform", "translate(10,20)"},
                                             {"width", "640"},
                                             {"height", "480.5"},
                                             {"name", "pic"},
                                             {"ctype", "_ct_pc"}},
                                            90, QPointF(70, 50), square(60, 40, 20));
        image.imageData = "data:image/png;base64,AAAA";
        group.children << image;
        const auto node = as<ImageNode_JSON>(as<GroupNode_JSON>(convert(group))->contents.first());
        QCOMPARE(QVector<double>({node->m11, node->m12, node->m21, node->m22, node->dx, node->dy}),
                 QVector<double>({1, 0, 0, 1, 10, 20}));
        QCOMPARE(node->angle, 0.0);
        const QPointF centre = turn(groupCentre, -90).map(QPointF(70, 50));
        QVERIFY(std::abs(node->centerX - centre.x()) < 1e-4 && std::abs(node->centerY - centre.y()) < 1e-4);
        QCOMPARE(node->srcImage, QStringLiteral("data:image/png;base64,AAAA"));
        QCOMPARE(node->srcWidth, 640.0f);
        QCOMPARE(node->srcHeight, 480.5f);
        QCOMPARE(node->cutType, NodeCutType::PrintThenCut);
        QCOMPARE(node->name, QStringLiteral("pic"));
    }

    void otherNodeTypesAreShapes()
    {
        STRUCT_ELEMENT_DATA group = element(60);
        group.children << element(72) << element(3) << element(85) << element(64) << element(98);
        const auto node = as<GroupNode_JSON>(convert(group));
        QStringList kinds;
        for (const QSharedPointer<Node_JSON>& child : node->contents)
            kinds << QString::fromUtf8(EnumStrings<NodeType>::ToString(child->type));
        QCOMPARE(kinds, (QStringList{"Shape", "Shape", "Text", "Image", "Group"}));
        QCOMPARE(convert(element(3))->type, NodeType::Shape);
    }

    // Converted, written and read back by the loaders' readers, the fields
    // that matter survive.
    void roundTrip()
    {
        STRUCT_ELEMENT_DATA shape = element(72, {{"name", "s"}, {"ctype", "_ct_hb"}, {"stroke-width", "1.5"}}, 30,
                                            QPointF(100, 50), square(90, 40, 20));
        STRUCT_ELEMENT_DATA text = element(85, {{"name", "t"}, {"json-font-id", "7"}});
        text.text = "Hi";
        text.editNameEnable = false;
        STRUCT_ELEMENT_DATA group = element(97, {{"name", "g"}, {"ctype", "_ct_jc"}}, 20, QPointF(10, 10));
        group.mergeType = 1;
        group.children << element(72, {{"name", "c"}}, 25, QPointF(12, 12), square(5, 5, 10));
        QList<QSharedPointer<Node_JSON>> nodes;
        for (const STRUCT_ELEMENT_DATA& e : {shape, text, group})
            nodes << convert(e);
        const QByteArray json = ProjectJson::writeProject(QString(), 0, 0, 1.0f, nodes);

        ProjectJson::ReadOptions options;
        options.imageCutTypeFromJson = false;
        options.checkFontId = true;
        ProjectJsonInfo info;
        QList<QSharedPointer<Node_JSON>> back;
        QVERIFY(ProjectJson::readProject(json, info, back, options));
        QCOMPARE(back.size(), 3);
        const auto s = as<ShapeNode_JSON>(back.at(0));
        const auto original = as<ShapeNode_JSON>(nodes.at(0));
        QCOMPARE(s->name, QStringLiteral("s"));
        QCOMPARE(s->cutType, NodeCutType::Pen);
        QCOMPARE(s->penInfo.stroke, 1.5);
        QCOMPARE(s->angle, 30.0);
        QCOMPARE(QPointF(s->centerX, s->centerY), QPointF(100, 50));
        QCOMPARE(s->path, original->path);
        const auto t = as<TextNode_JSON>(back.at(1));
        QCOMPARE(t->name, QStringLiteral("t"));
        QCOMPARE(t->text, QStringLiteral("Hi"));
        QCOMPARE(t->fontId, QStringLiteral("7"));
        const auto g = as<GroupNode_JSON>(back.at(2));
        QCOMPARE(g->mergeType, NodeMergeType::Weld);
        QCOMPARE(g->cutType, NodeCutType::Base);
        QCOMPARE(g->angle, 20.0);
        const auto c = as<ShapeNode_JSON>(g->contents.first());
        QCOMPARE(c->angle, 5.0);
        QCOMPARE(c->path, as<ShapeNode_JSON>(as<GroupNode_JSON>(nodes.at(2))->contents.first())->path);
    }
};

DORVIK_TEST_GUI_MAIN(TestElementNodeConverter)
#include "tst_element_node_converter.moc"
