// The project document format: node records written as JSON and read back,
// the defaults the readers supply, whole documents, and the cipher of the
// path texts.

#include "TestSupport.h"

#include "parse_fixtures.h"

#include "AesBase64.h"
#include "AppConstants.h"
#include "CSVGParse/ProjectCipher.h"
#include "CSVGParse/ProjectNodes.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace {

using NodePtr = QSharedPointer<Node_JSON>;

template <typename T>
QString name(T value)
{
    return QString::fromUtf8(EnumStrings<T>::ToString(value));
}

QString infos(const QVector<GoodsInfo>& list)
{
    QStringList out;
    for (const GoodsInfo& g : list)
        out << g.id + QLatin1Char(':') + QString::number(g.type);
    return out.join(QLatin1Char(','));
}

QString infos(const QVector<ParentInfo>& list)
{
    QStringList out;
    for (const ParentInfo& p : list)
        out << p.id + QLatin1Char(':') + QString::number(p.type);
    return out.join(QLatin1Char(','));
}

// Every field of a record (and its children) as one text, so two records
// compare at a glance. Path commands are left out: only readers fill them.
QString dump(const NodePtr& node)
{
    if (!node)
        return QStringLiteral("null");
    const Node_JSON& n = *node;
    QStringList f;
    f << name(n.type) << n.name << QString::number(n.visable) << name(n.cutType) << name(n.preCutType)
      << n.penInfo.groupId << n.penInfo.penId << n.penInfo.color << QString::number(n.penInfo.stroke)
      << n.foilTransferInfo.groupId << n.foilTransferInfo.foilTransferId << n.foilTransferInfo.color
      << QString::number(n.foilTransferInfo.stroke) << n.foilTransferInfo.type << n.foilTransferInfo.name
      << QString::number(n.distortType) << QString::number(n.distortValue) << n.materialColor;
    if (const ShapeNode_JSON* s = nodeAs<ShapeNode_JSON>(node))
        f << QString::number(s->centerX) << QString::number(s->centerY) << s->path << QString::number(s->angle) << s->id
          << infos(s->goodsInfo) << s->aiStyleInfo << infos(s->parentInfo);
    if (const TextNode_JSON* t = nodeAs<TextNode_JSON>(node))
        f << t->text << QString::number(t->fontSize) << t->fontId << t->fontName << name(t->textAligment)
          << name(t->style) << t->updateTime << QString::number(t->leading) << QString::number(t->kerning)
          << QString::number(t->m11) << QString::number(t->m12) << QString::number(t->m21) << QString::number(t->m22)
          << QString::number(t->dx) << QString::number(t->dy) << infos(t->goodsInfo) << infos(t->parentInfo)
          << QStringList(t->topicInfo.toList()).join(QLatin1Char('|')) << QString::number(t->curveValue);
    if (const ImageNode_JSON* i = nodeAs<ImageNode_JSON>(node))
        f << QString::number(i->centerX) << QString::number(i->centerY) << i->path << QString::number(i->angle)
          << i->srcImage << QString::number(i->srcWidth) << QString::number(i->srcHeight) << QString::number(i->m11)
          << QString::number(i->dx) << infos(i->goodsInfo) << infos(i->parentInfo) << i->aiStyleInfo;
    if (const GroupNode_JSON* g = nodeAs<GroupNode_JSON>(node)) {
        f << name(g->mergeType) << QString::number(g->centerX) << QString::number(g->centerY)
          << QString::number(g->angle);
        for (const NodePtr& child : g->contents)
            f << QLatin1Char('{') + dump(child) + QLatin1Char('}');
    }
    return f.join(QLatin1Char(';'));
}

NodePtr shapeNode(NodeCutType cut, NodeCutType pre = NodeCutType::EmptyCut)
{
    ShapeNode_JSON* s = nullptr;
    NodePtr node = makeNode(&s);
    s->name = QStringLiteral("Star");
    s->cutType = cut;
    s->preCutType = pre;
    s->materialColor = QStringLiteral("#123456");
    s->centerX = 12.5;
    s->centerY = -3;
    s->angle = 30;
    s->id = QStringLiteral("layer_7");
    s->path = QStringLiteral("M0,0;L10,0;L10,10;Z;");
    s->goodsInfo = {{QStringLiteral("g1"), 3}};
    s->parentInfo = {{QStringLiteral("p1"), 4}};
    s->aiStyleInfo = QStringLiteral("[{\"id\":5}]");
    return node;
}

NodePtr withPen(NodePtr node)
{
    node->penInfo = {QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("#0000FF"), 2.5};
    return node;
}

NodePtr withFoil(NodePtr node, const QString& storedType)
{
    node->foilTransferInfo = {QString(),  QStringLiteral("foil9"), QStringLiteral("FFD700"), 1.5,
                              storedType, QStringLiteral("Gold")};
    return node;
}

NodePtr textNode()
{
    TextNode_JSON* t = nullptr;
    NodePtr node = makeNode(&t);
    t->name = QStringLiteral("Hello");
    t->cutType = NodeCutType::Base;
    t->text = QStringLiteral("Hello");
    t->fontSize = 24;
    t->fontId = QStringLiteral("f12");
    t->fontName = QStringLiteral("Sans");
    t->textAligment = TextNodeAligment::Right;
    t->style = TextNodeStyle::BlackItalic;
    t->updateTime = QStringLiteral("2024:01:02 03:04:05");
    t->leading = 1.5;
    t->kerning = 0.25;
    t->m11 = 0;
    t->m12 = 1;
    t->m21 = -1;
    t->m22 = 0;
    t->dx = 10;
    t->dy = 20;
    t->goodsInfo = {{QStringLiteral("g2"), 1}};
    t->parentInfo = {{QStringLiteral("p2"), 1}};
    t->topicInfo = {QStringLiteral("t1"), QStringLiteral("t2")};
    t->curveValue = -40;
    return node;
}

NodePtr imageNode()
{
    ImageNode_JSON* i = nullptr;
    NodePtr node = makeNode(&i);
    i->name = QStringLiteral("Photo");
    i->cutType = NodeCutType::PrintThenCut;
    i->centerX = 5;
    i->centerY = 6;
    i->angle = 90;
    i->path = QStringLiteral("M0,0;L4,0;L4,4;Z;");
    i->srcImage = QStringLiteral("iVBORw0KGgo=");
    i->srcWidth = 1.1f;
    i->srcHeight = 40;
    i->m11 = 2;
    i->dx = 7;
    i->goodsInfo = {{QStringLiteral("g3"), 0}};
    i->parentInfo = {{QStringLiteral("p3"), 1}};
    return node;
}

NodePtr groupNode(NodeMergeType kind, QVector<NodePtr> children, NodeCutType cut = NodeCutType::EmptyCut)
{
    GroupNode_JSON* g = nullptr;
    NodePtr node = makeNode(&g);
    g->name = QStringLiteral("Bunch");
    g->mergeType = kind;
    g->cutType = cut;
    g->centerX = 50;
    g->centerY = 60;
    g->angle = 45;
    g->contents = children;
    if (kind == NodeMergeType::Distort) {
        g->distortType = 3;
        g->distortValue = 40;
    }
    return node;
}

// What a top-level text or image keeps of a node written and read back:
// its parent list is written only inside groups.
NodePtr asTopLevel(NodePtr node)
{
    if (auto* t = nodeAs<TextNode_JSON>(node))
        t->parentInfo.clear();
    if (auto* i = nodeAs<ImageNode_JSON>(node))
        i->parentInfo.clear();
    return node;
}

// The value at a "/"-separated key path of a node object ("" when absent).
QJsonValue at(const QJsonObject& o, const QString& path)
{
    QJsonValue v = o;
    for (const QString& key : path.split(QLatin1Char('/'))) {
        bool isIndex = false;
        const int index = key.toInt(&isIndex);
        v = isIndex ? v.toArray().at(index) : v.toObject().value(key);
    }
    return v;
}

}  // namespace

Q_DECLARE_METATYPE(NodePtr)

class TestProjectFormat : public QObject {
    Q_OBJECT

private slots:
    void nodesReadBackAsWritten_data()
    {
        QTest::addColumn<NodePtr>("node");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QString>("foilTypeRead");

        QTest::newRow("base shape") << shapeNode(NodeCutType::Base)
                                    << QStringList{"cutType", "id", "shapeInfo/path", "shapeInfo/parentInfo",
                                                   "aiStyleInfoList/0"}
                                    << QStringList{"preCutType", "penInfo", "foilTransferInfo", "shapeInfo/topicInfo"}
                                    << QString();
        QTest::newRow("pen shape") << withPen(shapeNode(NodeCutType::Pen)) << QStringList{"penInfo/stroke"}
                                   << QStringList{"foilTransferInfo"} << QString();
        QTest::newRow("print-then-cut after pen")
            << withPen(shapeNode(NodeCutType::PrintThenCut, NodeCutType::Pen))
            << QStringList{"penInfo/color", "preCutType"} << QStringList{"foilTransferInfo"} << QString();
        QTest::newRow("print-then-cut after base")
            << shapeNode(NodeCutType::PrintThenCut, NodeCutType::Base) << QStringList{"preCutType"}
            << QStringList{"penInfo", "foilTransferInfo"} << QString();
        QTest::newRow("foil") << withFoil(shapeNode(NodeCutType::FoilTransfer), QStringLiteral("FB"))
                              << QStringList{"foilTransferInfo/type"} << QStringList{"penInfo"} << "FB";
        QTest::newRow("foil mid, stored type differs")
            << withFoil(shapeNode(NodeCutType::FoilTransferMid), QStringLiteral("XX"))
            << QStringList{"foilTransferInfo/name"} << QStringList{"penInfo"} << "FN";
        QTest::newRow("foil min") << withFoil(shapeNode(NodeCutType::FoilTransferMin), QString())
                                  << QStringList{"foilTransferInfo"} << QStringList{} << "FM";
        QTest::newRow("top-level text") << textNode() << QStringList{"textInfo/transform/m12", "textInfo/topicInfo/1"}
                                        << QStringList{"textInfo/parentInfo", "id"} << QString();
        QTest::newRow("image") << imageNode() << QStringList{"imageInfo/srcImage", "aiStyleInfoList"}
                               << QStringList{"imageInfo/parentInfo", "preCutType", "materialColor", "penInfo"}
                               << QString();
        QTest::newRow("texts and images in a group")
            << groupNode(NodeMergeType::Normal, {textNode(), imageNode(), shapeNode(NodeCutType::Base)})
            << QStringList{"groupInfo/contents/0/textInfo/parentInfo", "groupInfo/contents/1/imageInfo/parentInfo",
                           "groupInfo/contents/2/shapeInfo/parentInfo"}
            << QStringList{"cutType", "distortInfo", "groupInfo/contents/3"} << QString();
        const NodeMergeType kinds[] = {NodeMergeType::Weld,      NodeMergeType::Unite,     NodeMergeType::Subtract,
                                       NodeMergeType::Intersect, NodeMergeType::Diffrence, NodeMergeType::Attach,
                                       NodeMergeType::Flatten};
        for (NodeMergeType kind : kinds)
            QTest::newRow(qPrintable(QStringLiteral("group ") + name(kind)))
                << groupNode(kind, {shapeNode(NodeCutType::Base), shapeNode(NodeCutType::Ripple)}, NodeCutType::Base)
                << QStringList{"cutType", "groupInfo/mergeType"} << QStringList{"distortInfo"} << QString();
        QTest::newRow("distort group") << groupNode(NodeMergeType::Distort, {shapeNode(NodeCutType::Hole)})
                                       << QStringList{"distortInfo/distortType", "distortInfo/distortValue"}
                                       << QStringList{"cutType"} << QString();
        NodePtr emptyCut = groupNode(NodeMergeType::Normal, {groupNode(NodeMergeType::Weld, {textNode()})});
        emptyCut->preCutType = NodeCutType::Pen;
        QTest::newRow("empty-cut group keeps its previous cut type")
            << emptyCut << QStringList{"preCutType", "groupInfo/contents/0/groupInfo/contents/0/textInfo/parentInfo"}
            << QStringList{"cutType", "penInfo", "foilTransferInfo"} << QString();
        QTest::newRow("pen group") << withPen(
            groupNode(NodeMergeType::Normal, {shapeNode(NodeCutType::Base)}, NodeCutType::Pen))
                                   << QStringList{"penInfo/groupId"} << QStringList{} << QString();
    }

    void nodesReadBackAsWritten()
    {
        QFETCH(NodePtr, node);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QFETCH(QString, foilTypeRead);

        const QJsonObject json = ProjectJson::nodeToJson(*node);
        for (const QString& path : present)
            QVERIFY2(!at(json, path).isUndefined(), qPrintable(path));
        for (const QString& path : absent)
            QVERIFY2(at(json, path).isUndefined(), qPrintable(path));

        // Through text, as a file holds it.
        const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Compact);
        const NodePtr back = ProjectJson::readNode(QJsonDocument::fromJson(text).object());
        QVERIFY(back);
        if (!foilTypeRead.isEmpty())
            node->foilTransferInfo.type = foilTypeRead;
        QCOMPARE(dump(back), dump(asTopLevel(node)));
    }

    void shapeWritesTheSameWithAndWithoutTheGroupFlag()
    {
        const NodePtr node = shapeNode(NodeCutType::Base);
        const auto* shape = nodeAs<ShapeNode_JSON>(node);
        QCOMPARE(shape->toJsonObj(true), shape->toJsonObj(false));
    }

    void aiStyleListPassesOnlyArrays_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("entries");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("object") << "{\"id\":1}" << 0;
        QTest::newRow("not json") << "[1," << 0;
        QTest::newRow("array") << "[{\"id\":1},{\"id\":2}]" << 2;
    }

    void aiStyleListPassesOnlyArrays()
    {
        QFETCH(QString, stored);
        QFETCH(int, entries);
        ShapeNode_JSON shape;
        shape.aiStyleInfo = stored;
        const QJsonValue list = shape.toJsonObj(false).value(QStringLiteral("aiStyleInfoList"));
        QVERIFY(list.isArray());
        QCOMPARE(list.toArray().size(), entries);
    }

    void readerDefaults_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");

        // Expected: the dump of the record the reader makes, or "null".
        auto shapeDefaults = [] {
            NodePtr n = makeNode<ShapeNode_JSON>();
            n->visable = false;
            return dump(n);
        };
        QTest::newRow("bare shape: hidden, everything empty") << QByteArray("{\"type\":\"Shape\"}") << shapeDefaults();
        QTest::newRow("wrong json types") << QByteArray(
            "{\"type\":\"Shape\",\"visable\":\"true\",\"name\":7,\"cutType\":3,"
            "\"shapeInfo\":{\"center\":{\"x\":\"1\"},\"angle\":\"30\",\"goodsInfo\":{}}}")
                                          << shapeDefaults();
        QTest::newRow("wrong-case cut type")
            << QByteArray("{\"type\":\"Shape\",\"cutType\":\"pen\"}") << shapeDefaults();
        QTest::newRow("unknown kind") << QByteArray("{\"type\":\"Circle\"}") << "null";
        QTest::newRow("wrong-case kind") << QByteArray("{\"type\":\"shape\"}") << "null";
        QTest::newRow("no kind") << QByteArray("{\"name\":\"x\"}") << "null";

        NodePtr text = makeNode<TextNode_JSON>();
        auto* t = static_cast<TextNode_JSON*>(text.data());
        t->visable = false;
        t->textAligment = TextNodeAligment::Left;
        t->m11 = t->m22 = 0;
        QTest::newRow("bare text: zero matrix, left aligned") << QByteArray("{\"type\":\"Text\"}") << dump(text);
        QTest::newRow("fractional curvature")
            << QByteArray("{\"type\":\"Text\",\"textInfo\":{\"curveValue\":10.5}}") << dump(text);

        NodePtr image = makeNode<ImageNode_JSON>();
        auto* i = static_cast<ImageNode_JSON*>(image.data());
        i->visable = false;
        i->m11 = i->m22 = 0;
        i->srcImage = QStringLiteral("abc");
        QTest::newRow("image picture under href")
            << QByteArray("{\"type\":\"Image\",\"imageInfo\":{\"href\":\"abc\"}}") << dump(image);

        NodePtr pen = makeNode<ShapeNode_JSON>();
        pen->visable = false;
        pen->cutType = NodeCutType::PrintThenCut;
        QTest::newRow("pen data without colour is not read")
            << QByteArray("{\"type\":\"Shape\",\"cutType\":\"PrintThenCut\",\"penInfo\":{\"penId\":\"3\"}}")
            << dump(pen);
        pen->cutType = NodeCutType::Pen;
        pen->penInfo.stroke = 0;
        QTest::newRow("pen members missing")
            << QByteArray("{\"type\":\"Shape\",\"cutType\":\"Pen\",\"penInfo\":{}}") << dump(pen);

        NodePtr foil = makeNode<ShapeNode_JSON>();
        foil->visable = false;
        foil->cutType = NodeCutType::FoilTransferMin;
        foil->foilTransferInfo.stroke = 0;
        foil->foilTransferInfo.groupId = QStringLiteral("grp");
        foil->foilTransferInfo.type = QStringLiteral("FM");
        QTest::newRow("foil type from the cut type") << QByteArray(
            "{\"type\":\"Shape\",\"cutType\":\"FoilTransferMin\","
            "\"foilTransferInfo\":{\"type\":\"FB\",\"groupId\":\"grp\"}}")
                                                     << dump(foil);

        NodePtr weld = makeNode<GroupNode_JSON>();
        weld->visable = false;
        static_cast<GroupNode_JSON*>(weld.data())->mergeType = NodeMergeType::Weld;
        QTest::newRow("distortion only for distort groups") << QByteArray(
            "{\"type\":\"Group\",\"groupInfo\":{\"mergeType\":\"Weld\"},"
            "\"distortInfo\":{\"distortType\":3,\"distortValue\":4}}")
                                                            << dump(weld);
        NodePtr distort = makeNode<GroupNode_JSON>();
        distort->visable = false;
        distort->distortValue = 40;
        static_cast<GroupNode_JSON*>(distort.data())->mergeType = NodeMergeType::Distort;
        QTest::newRow("fractional distortion kind") << QByteArray(
            "{\"type\":\"Group\",\"groupInfo\":{\"mergeType\":\"Distort\",\"contents\":[1,\"x\","
            "{\"type\":\"Circle\"}]},\"distortInfo\":{\"distortType\":2.5,\"distortValue\":40}}")
                                                    << dump(distort);
    }

    void readerDefaults()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        QCOMPARE(dump(ProjectJson::readNode(QJsonDocument::fromJson(json).object())), expected);
    }

    void projectDocumentRoundTrip()
    {
        const QByteArray text =
            ProjectJson::writeProject(QStringLiteral("Card"), 10, -20, 1.1f,
                                      {shapeNode(NodeCutType::Base), makeNode<Node_JSON>(), NodePtr(), textNode()});
        // Compact: no blank or line break between tokens.
        QVERIFY(!text.contains('\n'));
        QVERIFY(!text.contains("\": "));
        QVERIFY(!text.contains(", "));
        QVERIFY(text.contains("\"canvasScale\":1.100000023841858"));
        QVERIFY(text.contains("\"name\":\"Card\""));

        ProjectJsonInfo info;
        QList<NodePtr> nodes;
        QVERIFY(ProjectJson::readProject(text, info, nodes));
        QCOMPARE(info.viewStartX, 10);
        QCOMPARE(info.viewStartY, -20);
        QCOMPARE(info.canvasScale, 1.1f);
        QCOMPARE(nodes.size(), 2);
        QCOMPARE(dump(nodes.at(1)), dump(asTopLevel(textNode())));
    }

    void projectReaderDefaults()
    {
        ProjectJsonInfo info;
        info.canvasScale = 3;
        QList<NodePtr> nodes;
        QVERIFY(ProjectJson::readProject(
            "{\"viewStartX\":10.5,\"viewStartY\":\"7\",\"contents\":[5,{\"type\":\"Circle\"},{\"type\":\"Group\"}]}",
            info, nodes));
        QCOMPARE(info.viewStartX, 0);
        QCOMPARE(info.viewStartY, 0);
        QCOMPARE(info.canvasScale, 1.0f);
        QCOMPARE(nodes.size(), 1);
        QCOMPARE(nodes.at(0)->type, NodeType::Group);
    }

    void numbersOutOfRangeAreRefused()
    {
        // Beyond the float range (canvasScale, srcWidth, srcHeight) or the
        // zoom range, and view starts far off the canvas: every refused value
        // reads as the format's default, so what is written reads back the same.
        const QByteArray text = R"({"viewStartX":2147483647,"viewStartY":-2147483648,"canvasScale":1e39,
            "contents":[{"type":"Image","visable":true,"imageInfo":{"srcWidth":1e39,"srcHeight":-3.5e38,
            "angle":1e308}},{"type":"Text","visable":true,"textInfo":{"kerning":1.5e308,"fontSize":12}}]})";
        ProjectJsonInfo info;
        QList<NodePtr> nodes;
        QVERIFY(ProjectJson::readProject(text, info, nodes));
        QCOMPARE(info.viewStartX, 0);
        QCOMPARE(info.viewStartY, 0);
        QCOMPARE(info.canvasScale, 1.0f);
        QCOMPARE(nodes.size(), 2);
        const ImageNode_JSON* image = nodeAs<ImageNode_JSON>(nodes.at(0));
        QVERIFY(image);
        QCOMPARE(image->srcWidth, 0.0f);
        QCOMPARE(image->srcHeight, 0.0f);
        QCOMPARE(image->angle, 1e308);  // a double field keeps a finite double

        const QByteArray written =
            ProjectJson::writeProject(QStringLiteral("p"), info.viewStartX, info.viewStartY, info.canvasScale, nodes);
        QVERIFY(!written.contains("null"));
        ProjectJsonInfo again;
        QList<NodePtr> reread;
        QVERIFY(ProjectJson::readProject(written, again, reread));
        QCOMPARE(ProjectJson::writeProject(QStringLiteral("p"), again.viewStartX, again.viewStartY, again.canvasScale,
                                           reread),
                 written);
    }

    void documentsOfTheWrongShapeAreRejected()
    {
        ProjectJsonInfo info;
        QList<NodePtr> nodes;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^project json failed to parse as JSON object: .*\\[1\\].* Error is:"));
        QVERIFY(!ProjectJson::readProject("[1]", info, nodes));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^project json failed to parse as JSON object: .*"
                                                              "Error is: [a-z ]+$"));
        QVERIFY(!ProjectJson::readProject("{\"name\":1", info, nodes));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^phrase json failed to parse as JSON object: "));
        QVERIFY(!ProjectJson::readPhrase("{}", nodes));
        QVERIFY(nodes.isEmpty());

        QVERIFY(ProjectJson::readPhrase(ProjectJson::writePhrase({shapeNode(NodeCutType::Base), textNode()}), nodes));
        QCOMPARE(nodes.size(), 2);
    }

    void headerDefaultsAndCopy()
    {
        ProjectJsonInfo info;
        QCOMPARE(info.entryType, QStringLiteral("画布"));
        QCOMPARE(info.firstEntry, QStringLiteral("画布"));
        QCOMPARE(info.canvasScale, 1.0f);
        QCOMPARE(info.viewStartX, 0);
        QVERIFY(!info.flag);
        info.projectName = QStringLiteral("P");
        info.materialId = QStringLiteral("m1");
        info.reserved = QStringLiteral("r");
        info.moduleName = QStringLiteral("mod");
        info.flag = true;
        const ProjectJsonInfo copy(info);
        QCOMPARE(copy.projectName, info.projectName);
        QCOMPARE(copy.materialId, info.materialId);
        QCOMPARE(copy.reserved, info.reserved);
        QCOMPARE(copy.moduleName, info.moduleName);
        QVERIFY(copy.flag);
    }

    void pathCipherUsesTheProjectKeySetting()
    {
        const QByteArray plain("M0,0;L10,0;C1,1 2,2 3,3;Z;");
        const QByteArray enciphered = ProjectCipher::encipher(plain);
        QCOMPARE(enciphered, qaes::encipherToBase64(plain, Key_Project.toLatin1(), IvParameter_Project.toLatin1()));
        bool ok = false;
        QCOMPARE(ProjectCipher::decipher(enciphered, &ok), plain);
        QVERIFY(ok);
        // Another key pair does not read it.
        bool otherOk = true;
        const QByteArray other = qaes::decipherFromBase64(enciphered, QByteArrayLiteral("0123456789abcdef"),
                                                          IvParameter_Project.toLatin1(), &otherOk);
        QVERIFY(!otherOk || other != plain);
    }

    void emptyPathIsOneBlockOfPadding()
    {
        const QString enciphered = ProjectCipher::encipherText(QString());
        QCOMPARE(enciphered.size(), 24);
        bool ok = false;
        QCOMPARE(ProjectCipher::decipherText(enciphered, &ok), QString());
        QVERIFY(ok);

        ShapeNode_JSON shape;
        const QJsonObject json = shape.toJsonObj(false);
        QCOMPARE(at(json, QStringLiteral("shapeInfo/path")).toString().size(), 24);
        const NodePtr back = ProjectJson::readNode(json);
        QCOMPARE(nodeAs<ShapeNode_JSON>(back)->path, QString());
        QVERIFY(nodeAs<ShapeNode_JSON>(back)->pathCommands.isEmpty());
    }

    void damagedPathsReadAsEmpty_data()
    {
        QTest::addColumn<QString>("stored");
        const QString good = ProjectCipher::encipherText(QStringLiteral("M1,2;L3,4;"));
        QByteArray cipher = QByteArray::fromBase64(good.toLatin1());
        QByteArray badPadding = cipher;
        badPadding[badPadding.size() - 1] = static_cast<char>(badPadding.at(badPadding.size() - 1) ^ 0x5A);
        QTest::newRow("not base64") << QStringLiteral("@@@###");
        QTest::newRow("cut short") << good.left(good.size() - 6);
        QTest::newRow("not whole blocks") << QString::fromLatin1(cipher.left(cipher.size() - 3).toBase64());
        QTest::newRow("bad padding") << QString::fromLatin1(badPadding.toBase64());
        QTest::newRow("plain text") << QStringLiteral("M1,2;L3,4;");
        QTest::newRow("non-latin") << QStringLiteral("路径");
    }

    void damagedPathsReadAsEmpty()
    {
        QFETCH(QString, stored);
        bool ok = true;
        QCOMPARE(ProjectCipher::decipherText(stored, &ok), QString());
        QVERIFY(!ok);
        const QJsonObject json{{"type", "Image"}, {"imageInfo", QJsonObject{{"path", stored}}}};
        const NodePtr back = ProjectJson::readNode(json);
        QVERIFY(back);
        QCOMPARE(nodeAs<ImageNode_JSON>(back)->path, QString());
        QVERIFY(nodeAs<ImageNode_JSON>(back)->pathCommands.isEmpty());
    }

    void pathTextSplitsIntoCommands_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("commands");
        QTest::newRow("every kind") << "M1,2;L3,4;Q1,1 2,2;C1,1 2,2 3,3;Z;"
                                    << "M1,2 L3,4 Q1,1,2,2 C1,1,2,2,3,3";
        QTest::newRow("empty pieces") << ";;M5,6;;"
                                      << "M5,6";
        QTest::newRow("unknown letters") << "X1,2;Z;z;"
                                         << "";
        QTest::newRow("too few points") << "C1,1 2,2;Q1,1;"
                                        << "";
        QTest::newRow("unreadable point") << "M1;Lx,y;L7,8;"
                                          << "L7,8";
        QTest::newRow("negative and fractions") << "M-1.5,2e1;"
                                                << "M-1.5,20";
    }

    void pathTextSplitsIntoCommands()
    {
        QFETCH(QString, text);
        QFETCH(QString, commands);
        QStringList out;
        for (const NodePathCommand& c : ProjectJson::parsePathCommands(text)) {
            QStringList points;
            for (const QPointF& p : c.points)
                points << QString::number(p.x()) + QLatin1Char(',') + QString::number(p.y());
            out << name(c.type) + points.join(QLatin1Char(','));
        }
        QCOMPARE(out.join(QLatin1Char(' ')), commands);
    }
};

DORVIK_TEST_GUI_MAIN(TestProjectFormat)
#include "tst_project_format.moc"
