// The node readers of project loading: the common fields with their
// conversions, pen and foil blocks by cut type, references with the
// defaults the worker and the front fill in, texts, images and groups.

#include "TestSupport.h"

#include "AppConstants.h"
#include "Common.h"
#include "JxCanvasParseThread.h"
#include "LoadTestSupport.h"
#include "ProjectLoadReader.h"
#include "QAESEncryption.h"

#include <QJsonArray>

using namespace loadtest;

namespace {

const QString kParent = QStringLiteral("P1");
const QString kTopic = QStringLiteral("T9");
const QString kHeaderName = QStringLiteral("Header");

// Reads one node object as the worker does (mode "worker": a cloud project,
// "worker0": content whose nodes take the header's name) or as the front
// does ("front"), each for a project with the id kParent.
QSharedPointer<Node_JSON> readAs(const QString& mode, const QJsonObject& object)
{
    const NodeType type =
        EnumStrings<NodeType>::ValueByName(object.value("type").toString().toUtf8(), NodeType::InvalidNode);
    if (mode == QLatin1String("front"))
        return ProjectJson::readNode(object, ProjectLoad::frontOptions(kParent, ProjectLoad::kProjectParent));
    JxCanvasParseThread worker;
    ProjectJsonInfo header;
    header.projectName = kHeaderName;
    const ProjectType projectType = mode == QLatin1String("worker0") ? ProjectType_Content : ProjectType_Cloud;
    const auto read = [&](auto* record, auto reader) {
        QSharedPointer<Node_JSON> node = makeNode(&record);
        (worker.*reader)(object, kParent, record, header, projectType, 4, true);
        return node;
    };
    switch (type) {
    case NodeType::Shape:
        return read(static_cast<ShapeNode_JSON*>(nullptr), &JxCanvasParseThread::parseShapeJsonObject);
    case NodeType::Text: return read(static_cast<TextNode_JSON*>(nullptr), &JxCanvasParseThread::parseTextJsonObject);
    case NodeType::Image:
        return read(static_cast<ImageNode_JSON*>(nullptr), &JxCanvasParseThread::parseImageJsonObject);
    case NodeType::Group: {
        GroupNode_JSON* record = nullptr;
        QSharedPointer<Node_JSON> node = makeNode(&record);
        worker.parseGroupJsonObject(object, kParent, record, header, projectType, 4);
        return node;
    }
    default: return QSharedPointer<Node_JSON>();
    }
}

}  // namespace

class TestLoadNodeReaders : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Common::Instance()->setCurrentTopic(kTopic); }

    void nodeFields_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");

        // Common fields and references.
        QTest::newRow("bare shape, worker")
            << "worker" << QByteArray(R"({"type":"Shape","name":"own"})")
            << "kind=Shape;name=own;visible=0;cut=EmptyCut;precut=EmptyCut;centre=0,0;angle=0;path=;goods=;"
               "topics=T9;parents=P1:4;ai=[];penStroke=1;foilStroke=1";
        QTest::newRow("bare shape, front: no topic")
            << "front" << QByteArray(R"({"type":"Shape","name":"own"})") << "name=own;topics=;parents=P1:4;ai=[]";
        QTest::newRow("content: the header's name")
            << "worker0" << QByteArray(R"({"type":"Shape","name":"own","visable":true})") << "name=Header;visible=1";
        QTest::newRow("stored references are kept alone")
            << "worker"
            << QByteArray(R"({"type":"Shape","shapeInfo":{"topicInfo":["a","b"],"parentInfo":[{"id":"x","type":1}]}})")
            << "topics=a|b;parents=x:1";
        QTest::newRow("goods: text and fractional types read as 0")
            << "worker"
            << QByteArray(R"({"type":"Shape","shapeInfo":{"goodsInfo":[{"id":"a","type":"3"},{"id":"b","type":2.5},)"
                          R"(7,{"id":"c","type":2}]}})")
            << "goods=a:0|b:0|:0|c:2";
        QTest::newRow("previous cut type present")
            << "worker" << QByteArray(R"({"type":"Shape","preCutType":"Hole"})") << "precut=Hole";
        QTest::newRow("previous cut type in the wrong case")
            << "worker" << QByteArray(R"({"type":"Shape","preCutType":"hole"})") << "precut=EmptyCut";
        QTest::newRow("numeric cut type")
            << "worker" << QByteArray(R"({"type":"Shape","cutType":4,"penInfo":{"color":"red"}})")
            << "cut=EmptyCut;penColor=";
        QTest::newRow("AI styles as compact text")
            << "worker" << QByteArray(R"({"type":"Shape","aiStyleInfoList":[ {"resourceId": 5} ]})")
            << R"(ai=[{"resourceId":5}])";
        QTest::newRow("shape centre, angle, id")
            << "worker" << QByteArray(R"({"type":"Shape","id":"s1","shapeInfo":{"center":{"x":3,"y":"4"},"angle":30}})")
            << "id=s1;centre=3,0;angle=30";

        // Pen and foil blocks.
        QTest::newRow("pen without stroke")
            << "worker"
            << QByteArray(R"({"type":"Shape","cutType":"Pen","penInfo":{"penId":"p","groupId":"g","color":"red"}})")
            << "cut=Pen;penId=p;penGroup=g;penColor=red;penStroke=0";
        QTest::newRow("print then cut without pen colour")
            << "worker" << QByteArray(R"({"type":"Shape","cutType":"PrintThenCut","penInfo":{"penId":"p","stroke":2}})")
            << "penId=;penStroke=1";
        QTest::newRow("print then cut with pen colour")
            << "worker"
            << QByteArray(
                   R"({"type":"Shape","cutType":"PrintThenCut","penInfo":{"penId":"p","groupId":"g","color":"red","stroke":2}})")
            << "penId=p;penGroup=g;penColor=red;penStroke=2";
        QTest::newRow("foil code from the cut type")
            << "worker"
            << QByteArray(R"({"type":"Shape","cutType":"FoilTransferMin","foilTransferInfo":)"
                          R"({"type":"FB","foilTransferId":"f","groupId":"g","color":"gold","name":"Gold"}})")
            << "cut=FoilTransferMin;foilCode=FM;foilId=f;foilGroup=g;foilColor=gold;foilName=Gold;foilStroke=0";
        QTest::newRow("base ignores pen and foil")
            << "worker"
            << QByteArray(R"({"type":"Shape","cutType":"Base","penInfo":{"penId":"p","color":"red","stroke":3},)"
                          R"("foilTransferInfo":{"foilTransferId":"f","stroke":2}})")
            << "cut=Base;penId=;penColor=;penStroke=1;foilId=;foilStroke=1;foilCode=";

        // Texts.
        QTest::newRow("bare text")
            << "worker" << QByteArray(R"({"type":"Text"})")
            << "kind=Text;text=;fontId=-1;align=Left;style=Regular;curve=0;kerning=0;matrix=0 0 0 0 0 0;"
               "topics=T9;parents=P1:4";
        QTest::newRow("text keys")
            << "worker"
            << QByteArray(
                   R"({"type":"Text","id":"ignored","textInfo":{"text":"Hi","textAligment":"Right","style":"BlackItalic",)"
                   R"("curveValue":40,"kerning":1.5,"fontId":"00123","transform":{"m11":1,"m22":1}}})")
            << "text=Hi;align=Right;style=BlackItalic;curve=40;kerning=1.5;fontId=00123;matrix=1 0 0 1 0 0";
        QTest::newRow("text names in the wrong case, curve as text")
            << "worker"
            << QByteArray(
                   R"({"type":"Text","textInfo":{"textAligment":"right","style":"Bold Italic","curveValue":"40","kerning":"2"}})")
            << "align=Left;style=Regular;curve=0;kerning=0";
        QTest::newRow("fractional curve")
            << "worker" << QByteArray(R"({"type":"Text","textInfo":{"curveValue":40.5}})") << "curve=0";
        QTest::newRow("font id as a number")
            << "worker" << QByteArray(R"({"type":"Text","textInfo":{"fontId":1024}})") << "fontId=-1";
        QTest::newRow("font id not a number")
            << "worker" << QByteArray(R"({"type":"Text","textInfo":{"fontId":"12ab"}})") << "fontId=-1";
        QTest::newRow("font id signed") << "worker" << QByteArray(R"({"type":"Text","textInfo":{"fontId":"+5"}})")
                                        << "fontId=+5";
        QTest::newRow("font id minus one")
            << "worker" << QByteArray(R"({"type":"Text","textInfo":{"fontId":"-1"}})") << "fontId=-1";
        QTest::newRow("font id beyond 64 bits")
            << "worker" << QByteArray(R"({"type":"Text","textInfo":{"fontId":"99999999999999999999"}})") << "fontId=-1";
        QTest::newRow("font id with blanks")
            << "worker" << QByteArray(R"({"type":"Text","textInfo":{"fontId":" 12"}})") << "fontId=-1";
        // A font of the computer is stored by its family and found again by it.
        QTest::newRow("font id of a font of the computer")
            << "worker" << QByteArray(R"({"type":"Text","textInfo":{"fontId":"system:DejaVu Serif"}})")
            << "fontId=system:DejaVu Serif";
        QTest::newRow("font id of the computer without a family")
            << "worker" << QByteArray(R"({"type":"Text","textInfo":{"fontId":"system: "}})") << "fontId=-1";
        QTest::newRow("text pen block") << "worker"
                                        << QByteArray(
                                               R"({"type":"Text","cutType":"Pen","penInfo":{"penId":"p","color":"c"}})")
                                        << "cut=Pen;penId=p;penColor=c;penStroke=0";
        QTest::newRow("text front: own name, no topic")
            << "front" << QByteArray(R"({"type":"Text","name":"t"})") << "name=t;topics=;parents=P1:4";

        // Images.
        QTest::newRow("bare image")
            << "worker" << QByteArray(R"({"type":"Image"})")
            << "kind=Image;cut=PrintThenCut;visible=0;src=;srcSize=0x0;centre=0,0;angle=0;matrix=0 0 0 0 0 0;"
               "path=;goods=;topics=T9;parents=P1:4;ai=[]";
        QTest::newRow("srcImage wins even when empty")
            << "worker" << QByteArray(R"({"type":"Image","imageInfo":{"srcImage":"","href":"h"}})") << "src=";
        QTest::newRow("srcImage of another type")
            << "worker" << QByteArray(R"({"type":"Image","imageInfo":{"srcImage":5,"href":"h"}})") << "src=";
        QTest::newRow("href without srcImage")
            << "worker" << QByteArray(R"({"type":"Image","imageInfo":{"href":"h"}})") << "src=h";
        QTest::newRow("image cut type forced, no pen")
            << "worker"
            << QByteArray(
                   R"({"type":"Image","cutType":"Pen","materialColor":"red","penInfo":{"penId":"p","color":"c"}})")
            << "cut=PrintThenCut;penId=;penColor=;material=";
        QTest::newRow("image size and partial matrix")
            << "worker"
            << QByteArray(
                   R"({"type":"Image","imageInfo":{"srcWidth":1000.7,"srcHeight":2,"transform":{"m11":2,"m22":3}}})")
            << QStringLiteral("srcSize=%1x2;matrix=2 0 0 3 0 0").arg(double(1000.7f), 0, 'g', 9);

        // Groups.
        QTest::newRow("group without contents")
            << "worker" << QByteArray(R"({"type":"Group","groupInfo":{"angle":40,"center":{"x":1,"y":2}}})")
            << "kind=Group;children=;angle=40;centre=1,2;merge=Normal;visible=0";
        QTest::newRow("group children in order, others skipped")
            << "worker"
            << QByteArray(
                   R"({"type":"Group","groupInfo":{"contents":[{"type":"Text"},{"type":"Image"},{"type":"Circle"},)"
                   R"(3,{"type":"Group"},{"type":"Shape"}]}})")
            << "children=Text|Image|Group|Shape";
        QTest::newRow("distort info inside groupInfo is not read")
            << "worker"
            << QByteArray(
                   R"({"type":"Group","groupInfo":{"mergeType":"Distort","distortInfo":{"distortType":2,"distortValue":30}}})")
            << "merge=Distort;distort=0/0";
        QTest::newRow("distort info of a weld is not read")
            << "worker"
            << QByteArray(
                   R"({"type":"Group","groupInfo":{"mergeType":"Weld"},"distortInfo":{"distortType":2,"distortValue":30}})")
            << "merge=Weld;distort=0/0";
        QTest::newRow("distort group")
            << "worker"
            << QByteArray(
                   R"({"type":"Group","groupInfo":{"mergeType":"Distort"},"distortInfo":{"distortType":2,"distortValue":30}})")
            << "merge=Distort;distort=2/30";
        QTest::newRow("unknown merge type")
            << "worker" << QByteArray(R"({"type":"Group","groupInfo":{"mergeType":"Difference"}})") << "merge=Normal";
        QTest::newRow("group pen cut")
            << "worker"
            << QByteArray(R"({"type":"Group","cutType":"Pen","penInfo":{"penId":"p","color":"c","stroke":2}})")
            << "cut=Pen;penId=p;penStroke=2";
    }

    void nodeFields()
    {
        QFETCH(QString, mode);
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        const QJsonObject object = objectOf(json);
        QVERIFY2(!object.isEmpty(), json.constData());
        const QMap<QString, QString> got = fields(readAs(mode, object));
        const QMap<QString, QString> want = expectations(expected);
        for (auto it = want.begin(); it != want.end(); ++it) {
            QVERIFY2(got.contains(it.key()), qPrintable(it.key()));
            QCOMPARE(got.value(it.key()) + QStringLiteral(" (") + it.key() + ")",
                     it.value() + QStringLiteral(" (") + it.key() + ")");
        }
    }

    // The name and the parent reference reach every depth; groups carry no
    // references of their own, and each child keeps its own fields.
    void groupsHandDownNameAndParent()
    {
        const QJsonObject object = objectOf(R"({"type":"Group","name":"g1","cutType":"Pen","groupInfo":{"contents":[
            {"type":"Group","name":"g2","groupInfo":{"contents":[
                {"type":"Group","name":"g3","groupInfo":{"contents":[
                    {"type":"Shape","name":"leaf","cutType":"Base","visable":true}]}}]}}]}})");
        for (const QString& mode : {QStringLiteral("worker"), QStringLiteral("worker0")}) {
            const QSharedPointer<Node_JSON> top = readAs(mode, object);
            QList<QSharedPointer<Node_JSON>> chain{top};
            while (const GroupNode_JSON* g = nodeAs<GroupNode_JSON>(chain.last())) {
                QCOMPARE(g->contents.size(), 1);
                chain << g->contents.first();
            }
            QCOMPARE(chain.size(), 4);
            const bool headerName = mode == QLatin1String("worker0");
            const QStringList names{"g1", "g2", "g3", "leaf"};
            for (int i = 0; i < chain.size(); ++i)
                QCOMPARE(chain.at(i)->name, headerName ? kHeaderName : names.at(i));
            const ShapeNode_JSON* leaf = nodeAs<ShapeNode_JSON>(chain.last());
            QVERIFY(leaf);
            QCOMPARE(infos(leaf->parentInfo), QStringLiteral("P1:4"));
            QCOMPARE(leaf->cutType, NodeCutType::Base);
            QCOMPARE(leaf->visable, true);
            QCOMPARE(chain.first()->cutType, NodeCutType::Pen);
            QCOMPARE(chain.first()->visable, false);
        }
    }

    // A document nested far deeper than the program writes is read down to
    // the limit and no further, with one warning.
    void deepNestingStopsAtTheLimit()
    {
        QJsonObject node{{"type", "Shape"}};
        const int levels = 200;
        for (int i = 0; i < levels; ++i)
            node = QJsonObject{{"type", "Group"}, {"groupInfo", QJsonObject{{"contents", QJsonArray{node}}}}};
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("nested deeper than 64 levels"));
        const QSharedPointer<Node_JSON> top = readAs("worker", node);
        int depth = 0;
        QSharedPointer<Node_JSON> at = top;
        while (const GroupNode_JSON* g = nodeAs<GroupNode_JSON>(at)) {
            if (g->contents.isEmpty())
                break;
            at = g->contents.first();
            ++depth;
        }
        QCOMPARE(depth, 64);
        QCOMPARE(at->type, NodeType::Group);

        // 64 levels below the top, as the program may write, read whole.
        QJsonObject written{{"type", "Shape"}};
        for (int i = 0; i < 64; ++i)
            written = QJsonObject{{"type", "Group"}, {"groupInfo", QJsonObject{{"contents", QJsonArray{written}}}}};
        at = readAs("worker", written);
        depth = 0;
        while (const GroupNode_JSON* g = nodeAs<GroupNode_JSON>(at)) {
            QCOMPARE(g->contents.size(), 1);
            at = g->contents.first();
            ++depth;
        }
        QCOMPARE(depth, 64);
        QCOMPARE(at->type, NodeType::Shape);
    }

    void pathDeciphering_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("plain");
        QTest::newRow("enciphered path") << enciphered("M0,0;L10,0;C1,2 3,4 5,6;") << "M0,0;L10,0;C1,2 3,4 5,6;";
        QTest::newRow("zero byte ends the text") << enciphered(QByteArray("M1,2;\0L3,4;", 11)) << "M1,2;";
        QTest::newRow("20 bytes: not whole blocks") << QString::fromLatin1(QByteArray(20, 'a').toBase64()) << "";
        // A whole block whose last byte is no valid padding.
        QAESEncryption raw(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::ZERO);
        const QByteArray block =
            raw.encode("M1,2;L3,4;ZZZZ\x02\x05", Key_Project.toUtf8(), IvParameter_Project.toLatin1());
        QTest::newRow("bad padding") << QString::fromLatin1(block.toBase64()) << "";
        QTest::newRow("not Base64") << "%%%"
                                    << "";
        QTest::newRow("no path") << ""
                                 << "";
    }

    void pathDeciphering()
    {
        QFETCH(QString, stored);
        QFETCH(QString, plain);
        for (const QString& kind : {QStringLiteral("Shape"), QStringLiteral("Image")}) {
            const QString infoKey = kind == QLatin1String("Shape") ? "shapeInfo" : "imageInfo";
            const QJsonObject object{{"type", kind}, {infoKey, QJsonObject{{"path", stored}}}};
            QCOMPARE(fields(readAs("worker", object)).value("path"), plain);
        }
    }
};

DORVIK_TEST_CORE_MAIN(TestLoadNodeReaders)
#include "tst_load_node_readers.moc"
