// The design window's readers of project JSON: node objects into records
// with the lenient conversions, the pen and foil rule, font-id
// normalisation, groups, the deciphering and parsing of node outlines, and
// the document and phrase levels.

#include "TestSupport.h"

#include "AesBase64.h"
#include "CSVGParse/ProjectCipher.h"
#include "ProjectJsonReaders.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace {

using NodePtr = QSharedPointer<Node_JSON>;
using namespace DesignProjectJson;

QJsonObject objectOf(const char* json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(json), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("bad fixture: %s", json);
    return doc.object();
}

// The commands as "M(10,20) L(30,40)".
QString commandsText(const QVector<NodePathCommand>& commands)
{
    QStringList out;
    for (const NodePathCommand& c : commands) {
        QStringList points;
        for (const QPointF& p : c.points)
            points << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
        out << QString::fromUtf8(EnumStrings<NodePathType>::ToString(c.type)) + QLatin1Char('(')
                   + points.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out.join(QLatin1Char(' '));
}

QString enciphered(const QByteArray& plain)
{
    return QString::fromLatin1(ProjectCipher::encipher(plain));
}

// A shape node object whose "path" holds `path` as it stands.
QJsonObject shapeWithPath(const QString& path)
{
    QJsonObject info{{QStringLiteral("path"), path}};
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("Shape")}, {QStringLiteral("shapeInfo"), info}};
}

}  // namespace

class TestDesignJsonReaders : public QObject {
    Q_OBJECT

private slots:
    void shapeWithOnlyTypeTakesEveryDefault()
    {
        ShapeNode_JSON shape;
        shape.visable = true;
        shape.centerX = 5;
        QVERIFY(readShape(objectOf(R"({"type":"Shape"})"), &shape));
        QCOMPARE(shape.type, NodeType::Shape);
        QCOMPARE(shape.name, QString());
        QCOMPARE(shape.cutType, NodeCutType::EmptyCut);
        QCOMPARE(shape.visable, false);
        QCOMPARE(shape.centerX, 0.0);
        QCOMPARE(shape.centerY, 0.0);
        QCOMPARE(shape.angle, 0.0);
        QCOMPARE(shape.path, QString());
        QVERIFY(shape.pathCommands.isEmpty());
        QCOMPARE(shape.penInfo.stroke, 1.0);
    }

    void shapeReadsItsKeys()
    {
        const QJsonObject o{
            {QStringLiteral("type"), QStringLiteral("Shape")},
            {QStringLiteral("name"), QStringLiteral("heart")},
            {QStringLiteral("id"), QStringLiteral("s-7")},
            {QStringLiteral("visable"), true},
            {QStringLiteral("cutType"), QStringLiteral("Base")},
            {QStringLiteral("preCutType"), QStringLiteral("Pen")},
            {QStringLiteral("materialColor"), QStringLiteral("#ff0000")},
            {QStringLiteral("shapeInfo"),
             QJsonObject{
                 {QStringLiteral("center"), QJsonObject{{QStringLiteral("x"), 1.5}, {QStringLiteral("y"), -2}}},
                 {QStringLiteral("angle"), 30},
                 {QStringLiteral("path"), enciphered("M1,2;L3,4;Z;")},
                 {QStringLiteral("goodsInfo"),
                  QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("g1")}, {QStringLiteral("type"), 3}}}},
                 {QStringLiteral("topicInfo"), QJsonArray{QStringLiteral("t1"), 5, QStringLiteral("t2")}},
                 {QStringLiteral("parentInfo"),
                  QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("p1")}, {QStringLiteral("type"), 1}}}}}},
            {QStringLiteral("aiStyleInfoList"), QJsonArray{QJsonObject{{QStringLiteral("id"), 1}}}},
        };
        ShapeNode_JSON shape;
        readShape(o, &shape);
        QCOMPARE(shape.name, QStringLiteral("heart"));
        QCOMPARE(shape.id, QStringLiteral("s-7"));
        QVERIFY(shape.visable);
        QCOMPARE(shape.cutType, NodeCutType::Base);
        QCOMPARE(shape.preCutType, NodeCutType::Pen);
        QCOMPARE(shape.materialColor, QStringLiteral("#ff0000"));
        QCOMPARE(shape.centerX, 1.5);
        QCOMPARE(shape.centerY, -2.0);
        QCOMPARE(shape.angle, 30.0);
        QCOMPARE(shape.path, QStringLiteral("M1,2;L3,4;Z;"));
        QCOMPARE(commandsText(shape.pathCommands), QStringLiteral("M(1,2) L(3,4)"));
        QCOMPARE(shape.goodsInfo.size(), 1);
        QCOMPARE(shape.goodsInfo.at(0).id, QStringLiteral("g1"));
        QCOMPARE(shape.goodsInfo.at(0).type, 3);
        QCOMPARE(shape.topicInfo, (QVector<QString>{QStringLiteral("t1"), QStringLiteral("t2")}));
        QCOMPARE(shape.parentInfo.size(), 1);
        QCOMPARE(shape.parentInfo.at(0).id, QStringLiteral("p1"));
        // The design window's readers leave the AI styles alone.
        QCOMPARE(shape.aiStyleInfo, QString());
    }

    void lenientConversions_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("curve");
        QTest::addColumn<QString>("fontId");
        QTest::addColumn<int>("cutType");

        QTest::newRow("visable as text counts as absent")
            << QByteArray(R"({"type":"Text","visable":"true","textInfo":{"fontId":"5"}})") << false << 0 << "5" << 0;
        QTest::newRow("curve with a fraction gives 0")
            << QByteArray(R"({"type":"Text","visable":true,"textInfo":{"curveValue":12.5,"fontId":"1024"}})") << true
            << 0 << "1024" << 0;
        QTest::newRow("whole curve as real is kept")
            << QByteArray(R"({"type":"Text","textInfo":{"curveValue":12.0,"fontId":"-1"}})") << false << 12 << "-1"
            << 0;
        QTest::newRow("curve as text gives 0")
            << QByteArray(R"({"type":"Text","textInfo":{"curveValue":"12"}})") << false << 0 << "-1" << 0;
        QTest::newRow("empty font id becomes default")
            << QByteArray(R"({"type":"Text","textInfo":{"fontId":""}})") << false << 0 << "-1" << 0;
        QTest::newRow("font id with letters becomes default")
            << QByteArray(R"({"type":"Text","textInfo":{"fontId":"12ab"}})") << false << 0 << "-1" << 0;
        QTest::newRow("font id as number counts as absent")
            << QByteArray(R"({"type":"Text","textInfo":{"fontId":77}})") << false << 0 << "-1" << 0;
        QTest::newRow("font id of a font of the computer is kept")
            << QByteArray(R"({"type":"Text","textInfo":{"fontId":"system:Z003"}})") << false << 0 << "system:Z003" << 0;
        QTest::newRow("cut type in other case is EmptyCut")
            << QByteArray(R"({"type":"Text","cutType":"pen","textInfo":{"fontId":"3"}})") << false << 0 << "3" << 0;
        QTest::newRow("known cut type") << QByteArray(
            R"({"type":"Text","cutType":"Scoring","textInfo":{"fontId":"3"}})")
                                        << false << 0 << "3" << 13;
    }

    void lenientConversions()
    {
        QFETCH(QByteArray, json);
        TextNode_JSON text;
        QVERIFY(readText(objectOf(json.constData()), &text));
        QTEST(text.visable, "visible");
        QTEST(static_cast<int>(text.curveValue), "curve");
        QTEST(text.fontId, "fontId");
        QTEST(static_cast<int>(text.cutType), "cutType");
    }

    void textWithoutTransformHasZeroMatrix()
    {
        TextNode_JSON text;
        QCOMPARE(text.m11, 1.0);
        readText(objectOf(R"({"type":"Text","textInfo":{"text":"hi","fontSize":24,"style":"BoldItalic",
                              "textAligment":"Right","kerning":1.5,"leading":2,"fontName":"Sans",
                              "updateTime":"2024"}})"),
                 &text);
        QCOMPARE(text.m11, 0.0);
        QCOMPARE(text.m12, 0.0);
        QCOMPARE(text.m21, 0.0);
        QCOMPARE(text.m22, 0.0);
        QCOMPARE(text.dx, 0.0);
        QCOMPARE(text.dy, 0.0);
        QCOMPARE(text.text, QStringLiteral("hi"));
        QCOMPARE(text.fontSize, 24.0);
        QCOMPARE(text.style, TextNodeStyle::BoldItalic);
        QCOMPARE(text.textAligment, TextNodeAligment::Right);
        QCOMPARE(text.kerning, 1.5);
        QCOMPARE(text.leading, 2.0);
        QCOMPARE(text.fontName, QStringLiteral("Sans"));
        QCOMPARE(text.updateTime, QStringLiteral("2024"));

        // Absent alignment is Left, not the record's Center.
        TextNode_JSON bare;
        readText(objectOf(R"({"type":"Text","textInfo":{"transform":{"m11":2,"m22":3,"dx":4}}})"), &bare);
        QCOMPARE(bare.textAligment, TextNodeAligment::Left);
        QCOMPARE(bare.m11, 2.0);
        QCOMPARE(bare.m22, 3.0);
        QCOMPARE(bare.dx, 4.0);
        QCOMPARE(bare.m12, 0.0);
    }

    void penAndFoilBlocks_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("penColor");
        QTest::addColumn<QString>("penId");
        QTest::addColumn<double>("penStroke");
        QTest::addColumn<QString>("foilType");
        QTest::addColumn<QString>("foilId");
        QTest::addColumn<double>("foilStroke");

        const char* both = R"("penInfo":{"penId":"p1","groupId":"g","color":"blue","stroke":0.5},
                              "foilTransferInfo":{"foilTransferId":"f1","color":"gold","name":"Gold","stroke":2,
                                                  "groupId":"fg","type":"XX"})";
        auto node = [](const char* cut, const char* rest) {
            return QByteArray(R"({"type":"Shape","cutType":")") + cut + "\"," + rest + "}";
        };
        QTest::newRow("pen reads pen block") << node("Pen", both) << "blue"
                                             << "p1" << 0.5 << ""
                                             << "" << 1.0;
        QTest::newRow("print then cut with colour reads pen, absent stroke 0")
            << node("PrintThenCut", R"("penInfo":{"penId":"p2","color":"black"})") << "black"
            << "p2" << 0.0 << ""
            << "" << 1.0;
        QTest::newRow("print then cut without colour keeps defaults")
            << node("PrintThenCut", R"("penInfo":{"penId":"p2","color":"","stroke":3})") << ""
            << "" << 1.0 << ""
            << "" << 1.0;
        QTest::newRow("foil style from cut type FB") << node("FoilTransfer", both) << ""
                                                     << "" << 1.0 << "FB"
                                                     << "f1" << 2.0;
        QTest::newRow("foil style from cut type FN") << node("FoilTransferMid", both) << ""
                                                     << "" << 1.0 << "FN"
                                                     << "f1" << 2.0;
        QTest::newRow("foil style from cut type FM") << node("FoilTransferMin", both) << ""
                                                     << "" << 1.0 << "FM"
                                                     << "f1" << 2.0;
        QTest::newRow("other cut types read neither") << node("Base", both) << ""
                                                      << "" << 1.0 << ""
                                                      << "" << 1.0;
    }

    void penAndFoilBlocks()
    {
        QFETCH(QByteArray, json);
        // The same rule for shapes, texts and groups.
        ShapeNode_JSON shape;
        readShape(objectOf(json.constData()), &shape);
        QByteArray asGroup = json;
        asGroup.replace("\"Shape\"", "\"Group\"");
        GroupNode_JSON group;
        readGroup(objectOf(asGroup.constData()), &group);
        for (const Node_JSON* n : {static_cast<const Node_JSON*>(&shape), static_cast<const Node_JSON*>(&group)}) {
            QTEST(n->penInfo.color, "penColor");
            QTEST(n->penInfo.penId, "penId");
            QTEST(n->penInfo.stroke, "penStroke");
            QTEST(n->foilTransferInfo.type, "foilType");
            QTEST(n->foilTransferInfo.foilTransferId, "foilId");
            QTEST(n->foilTransferInfo.stroke, "foilStroke");
        }
    }

    void imageReadsItsOwnKeys_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("source");
        QTest::newRow("srcImage wins even when empty")
            << QByteArray(R"({"type":"Image","imageInfo":{"srcImage":"","href":"http:\/\/x"}})") << "";
        QTest::newRow("href without srcImage")
            << QByteArray(R"({"type":"Image","imageInfo":{"href":"http:\/\/x"}})") << "http://x";
        QTest::newRow("srcImage") << QByteArray(R"({"type":"Image","imageInfo":{"srcImage":"data:1"}})") << "data:1";
    }

    void imageReadsItsOwnKeys()
    {
        QFETCH(QByteArray, json);
        ImageNode_JSON image;
        QVERIFY(readImage(objectOf(json.constData()), &image));
        QTEST(image.srcImage, "source");

        ImageNode_JSON full;
        readImage(objectOf(R"({"type":"Image","cutType":"PrintThenCut","preCutType":"Pen","materialColor":"white",
                               "penInfo":{"color":"red","penId":"p"},
                               "imageInfo":{"srcWidth":640,"srcHeight":480.5,"transform":{"m11":1,"m22":1}}})"),
                  &full);
        QCOMPARE(full.cutType, NodeCutType::PrintThenCut);
        QCOMPARE(full.preCutType, NodeCutType::EmptyCut);
        QCOMPARE(full.materialColor, QString());
        QCOMPARE(full.penInfo.color, QString());
        QCOMPARE(full.srcWidth, 640.0f);
        QCOMPARE(full.srcHeight, 480.5f);
        QCOMPARE(full.m11, 1.0);
        QCOMPARE(full.m12, 0.0);
    }

    void groupDistortionOnlyForDistortMerge_data()
    {
        QTest::addColumn<QString>("merge");
        QTest::addColumn<int>("mergeType");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("amount");
        QTest::newRow("weld ignores distortion") << "Weld" << 1 << 0 << 0;
        QTest::newRow("distort reads distortion") << "Distort" << 8 << 2 << 40;
        QTest::newRow("unknown merge is normal") << "weld" << 0 << 0 << 0;
    }

    void groupDistortionOnlyForDistortMerge()
    {
        QFETCH(QString, merge);
        QJsonObject o = objectOf(R"({"type":"Group","distortInfo":{"distortType":2,"distortValue":40},
                                     "groupInfo":{"center":{"x":3,"y":4},"angle":90}})");
        QJsonObject info = o.value(QStringLiteral("groupInfo")).toObject();
        info.insert(QStringLiteral("mergeType"), merge);
        o.insert(QStringLiteral("groupInfo"), info);
        GroupNode_JSON group;
        QVERIFY(readGroup(o, &group));
        QTEST(static_cast<int>(group.mergeType), "mergeType");
        QTEST(static_cast<int>(group.distortType), "kind");
        QTEST(static_cast<int>(group.distortValue), "amount");
        QCOMPARE(group.centerX, 3.0);
        QCOMPARE(group.centerY, 4.0);
        QCOMPARE(group.angle, 90.0);
    }

    void groupKeepsOnlyKnownChildrenAndNests()
    {
        GroupNode_JSON group;
        readGroup(objectOf(R"({"type":"Group","groupInfo":{"contents":[
                                 7, "Text", {"type":"Circle"}, {"type":"InvalidNode"}, {"type":"text"},
                                 {"type":"Text","textInfo":{"fontId":"9"}},
                                 {"type":"Group","groupInfo":{"contents":[{"type":"Image"},{"type":"Shape"}]}}
                               ]}})"),
                  &group);
        QCOMPARE(group.contents.size(), 2);
        const TextNode_JSON* text = nodeAs<TextNode_JSON>(group.contents.at(0));
        QVERIFY(text);
        QCOMPARE(text->fontId, QStringLiteral("9"));
        const GroupNode_JSON* inner = nodeAs<GroupNode_JSON>(group.contents.at(1));
        QVERIFY(inner);
        QCOMPARE(inner->contents.size(), 2);
        QCOMPARE(inner->contents.at(0)->type, NodeType::Image);
        QCOMPARE(inner->contents.at(1)->type, NodeType::Shape);
    }

    void readNodeByTypeMatchesExactNames_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("type");
        QTest::newRow("Shape") << QByteArray(R"({"type":"Shape"})") << 1;
        QTest::newRow("Text") << QByteArray(R"({"type":"Text"})") << 2;
        QTest::newRow("Group") << QByteArray(R"({"type":"Group"})") << 3;
        QTest::newRow("Image") << QByteArray(R"({"type":"Image"})") << 4;
        QTest::newRow("lower case") << QByteArray(R"({"type":"shape"})") << -1;
        QTest::newRow("absent") << QByteArray(R"({"name":"x"})") << -1;
        QTest::newRow("not text") << QByteArray(R"({"type":1})") << -1;
    }

    void readNodeByTypeMatchesExactNames()
    {
        QFETCH(QByteArray, json);
        const NodePtr node = readNodeByType(objectOf(json.constData()));
        QTEST(node ? static_cast<int>(node->type) : -1, "type");
    }

    void pathTextCommands_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("commands");
        QTest::newRow("moves, lines, close and trailing part") << QByteArray("M10,20;L30,40;Z;") << "M10,20;L30,40;Z;"
                                                               << "M(10,20) L(30,40)";
        QTest::newRow("cubic") << QByteArray("C1,2 3,4 5,6;") << "C1,2 3,4 5,6;"
                               << "C(1,2 3,4 5,6)";
        QTest::newRow("quadratic") << QByteArray("Q1,2 3,4;") << "Q1,2 3,4;"
                                   << "Q(1,2 3,4)";
        QTest::newRow("blank before the comma") << QByteArray("M10 ,20;") << "M10 ,20;"
                                                << "M(10,0)";
        QTest::newRow("lower-case letter") << QByteArray("m10,20;") << "m10,20;"
                                           << "";
        QTest::newRow("signs and exponents") << QByteArray("M-1.5,2e2;L+3,-4.25E-1;") << "M-1.5,2e2;L+3,-4.25E-1;"
                                             << "M(-1.5,200) L(3,-0.425)";
        QTest::newRow("unreadable number is zero") << QByteArray("L,5;") << "L,5;"
                                                   << "L(0,5)";
        QTest::newRow("zero byte ends the text") << QByteArray("M1,2;\0L3,4;", 11) << "M1,2;"
                                                 << "M(1,2)";
        QTest::newRow("no separator at the end") << QByteArray("L7,8") << "L7,8"
                                                 << "L(7,8)";
        QTest::newRow("empty") << QByteArray() << ""
                               << "";
    }

    void pathTextCommands()
    {
        QFETCH(QByteArray, plain);
        ShapeNode_JSON shape;
        readShape(shapeWithPath(plain.isEmpty() ? QString() : enciphered(plain)), &shape);
        QTEST(shape.path, "path");
        QTEST(commandsText(shape.pathCommands), "commands");

        // Images decode their outline the same way.
        ImageNode_JSON image;
        QJsonObject o{{QStringLiteral("type"), QStringLiteral("Image")},
                      {QStringLiteral("imageInfo"),
                       QJsonObject{{QStringLiteral("path"), plain.isEmpty() ? QString() : enciphered(plain)}}}};
        readImage(o, &image);
        QTEST(image.path, "path");
        QTEST(commandsText(image.pathCommands), "commands");
    }

    void damagedPathsGiveNoOutline_data()
    {
        QTest::addColumn<QString>("path");
        const QByteArray good = ProjectCipher::encipher("M1,2;L3,4;L5,6;L7,8;");
        QTest::newRow("plain text") << "M1,2;L3,4;";
        QTest::newRow("not Base64") << "@@@@!!!!";
        QTest::newRow("not whole blocks") << QString::fromLatin1(QByteArray::fromBase64(good).left(20).toBase64());
        QTest::newRow("truncated Base64") << QString::fromLatin1(good.left(good.size() - 8));
        QTest::newRow("other key") << QString::fromLatin1(
            qaes::encipherToBase64("M1,2;", "0123456789abcdef", "0000000000000000"));
        QByteArray flipped = QByteArray::fromBase64(good);
        flipped[flipped.size() - 1] = char(flipped.at(flipped.size() - 1) ^ 0x5a);
        QTest::newRow("bad padding") << QString::fromLatin1(flipped.toBase64());
    }

    void damagedPathsGiveNoOutline()
    {
        QFETCH(QString, path);
        ShapeNode_JSON shape;
        QVERIFY(readShape(shapeWithPath(path), &shape));
        QVERIFY2(shape.pathCommands.isEmpty(), qPrintable(commandsText(shape.pathCommands)));
        QCOMPARE(shape.path, QString());
    }

    void documentLevel_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("viewX");
        QTest::addColumn<int>("viewY");
        QTest::addColumn<float>("scale");
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("empty file") << QByteArray() << false << 0 << 0 << 1.0f << QByteArray();
        QTest::newRow("array is not a project") << QByteArray("[]") << false << 0 << 0 << 1.0f << QByteArray();
        QTest::newRow("no contents") << QByteArray(R"({"name":"n","viewStartX":4,"viewStartY":-3})") << true << 4 << -3
                                     << 1.0f << QByteArray("[]");
        QTest::newRow("fractional view start, scale as text")
            << QByteArray(R"({"viewStartX":10.5,"viewStartY":2,"canvasScale":"2","contents":[{"type":"Shape"}]})")
            << true << 0 << 2 << 1.0f << QByteArray(R"([{"type":"Shape"}])");
        QTest::newRow("scale") << QByteArray(R"({"canvasScale":0.75,"contents":{"a":1}})") << true << 0 << 0 << 0.75f
                               << QByteArray("[]");
        // Views the canvas cannot show read as the format's defaults.
        QTest::newRow("view start at the edge of what shows")
            << QByteArray(R"({"viewStartX":141750,"viewStartY":-141750,"canvasScale":10})") << true << 141750 << -141750
            << 10.0f << QByteArray("[]");
        QTest::newRow("view start beyond the canvas")
            << QByteArray(R"({"viewStartX":2147483647,"viewStartY":-141751,"canvasScale":0.02})") << true << 0 << 0
            << 0.02f << QByteArray("[]");
        QTest::newRow("scale beyond the zoom range")
            << QByteArray(R"({"canvasScale":1e30})") << true << 0 << 0 << 1.0f << QByteArray("[]");
        QTest::newRow("scale beyond the float range")
            << QByteArray(R"({"canvasScale":1e39})") << true << 0 << 0 << 1.0f << QByteArray("[]");
        QTest::newRow("scale zero") << QByteArray(R"({"canvasScale":0})") << true << 0 << 0 << 1.0f << QByteArray("[]");
        QTest::newRow("negative scale") << QByteArray(R"({"canvasScale":-2})") << true << 0 << 0 << 1.0f
                                        << QByteArray("[]");
    }

    void documentLevel()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        if (!ok)
            QTest::ignoreMessage(
                QtWarningMsg,
                QRegularExpression(QStringLiteral("^project json failed to parse as JSON object:.*Error is:")));
        ProjectJsonInfo info;
        QByteArray contents;
        QCOMPARE(readProjectDocument(json, QStringLiteral("restored"), info, contents), ok);
        if (!ok) {
            QVERIFY(!info.isProject);
            return;
        }
        QCOMPARE(info.projectName, QStringLiteral("restored"));
        QVERIFY(info.isProject);
        QTEST(static_cast<int>(info.viewStartX), "viewX");
        QTEST(static_cast<int>(info.viewStartY), "viewY");
        QTEST(info.canvasScale, "scale");
        QTEST(contents, "contents");
        QCOMPARE(info.entryType, ProjectJson::defaultEntryText());
    }

    void phraseLevelSkipsWhatIsNoNode()
    {
        QList<NodePtr> nodes;
        QVERIFY(readPhraseNodes(R"([1,"Text",null,{"type":"Circle"},{"type":"group"},
                                    {"type":"Text","textInfo":{"fontId":"7"}},{"type":"Group"}])",
                                nodes));
        QCOMPARE(nodes.size(), 2);
        QCOMPARE(nodes.at(0)->type, NodeType::Text);
        QCOMPARE(nodes.at(1)->type, NodeType::Group);

        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^phrase json failed to parse as JSON object:")));
        QList<NodePtr> none;
        QVERIFY(!readPhraseNodes(R"({"type":"Text"})", none));
        QVERIFY(none.isEmpty());
    }

    void parseWarningShowsOnlyAShortPrefix()
    {
        QByteArray secret(5000, 'x');
        secret.prepend("{\"contents\":[");
        const QString logged = ProjectJson::logPrefix(secret);
        // The length and at most the first 200 bytes.
        QVERIFY(logged.size() < 240);
        QVERIFY(logged.contains(QString::number(secret.size())));
        QVERIFY(logged.contains(QStringLiteral("{\"contents\":[")));
        QCOMPARE(ProjectJson::logPrefix("[1]"), QStringLiteral("3 bytes \"[1]\""));
    }
};

DORVIK_TEST_MAIN(TestDesignJsonReaders)
#include "tst_design_json_readers.moc"
