// The label document's records: written member order, optional members left
// out, shortest numbers, defaults for absent keys, extra keys ignored, null
// emptying optional parts, and type errors failing the whole read.
#include "TestSupport.h"

#include "LabelInfo.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

using CanvasJson::LabelElementInfo;
using CanvasJson::LabelInfo;

namespace {

QStringList keysInOrder(const std::string& text)
{
    // The top-level keys of an object as written (four-space indent).
    QStringList keys;
    const QRegularExpression key(QStringLiteral("^    \"(\\w+)\":"), QRegularExpression::MultilineOption);
    auto it = key.globalMatch(QString::fromStdString(text));
    while (it.hasNext())
        keys.append(it.next().captured(1));
    return keys;
}

QJsonObject parsed(const std::string& text)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

LabelElementInfo element(const QString& type)
{
    LabelElementInfo e;
    e.id = QStringLiteral("7");
    e.type = type;
    e.location.z = 0;
    if (type == QLatin1String("text")) {
        e.textInfo.emplace();
        e.textInfo->aligment = 2;
        e.textInfo->aligmentVertical = 2;
        e.textInfo->text = QStringLiteral("Hello \"label\"\n");
    } else if (type == QLatin1String("photo")) {
        e.photoInfo.emplace();
        e.photoInfo->base64String = QStringLiteral("iVBORw0KGgo=");
    } else if (type == QLatin1String("shape")) {
        e.shapeInfo.emplace();
        e.shapeInfo->lineWidth_mm = 0.25f;
    } else if (type == QLatin1String("svgShape")) {
        e.svgShapeInfo.emplace();
        CanvasJson::SvgPathElement path;
        path.path = {{0, 0, 0}, {10.5, 0, 1}, {10.5, 7.25, 1}};
        path.imgRect = CanvasJson::ImageCropFrame{1, 2, 3, 4};
        e.svgShapeInfo->svgElements.push_back(path);
    } else if (type == QLatin1String("group")) {
        e.groupInfo.emplace();
        e.groupInfo->childIds = {QStringLiteral("8"), QStringLiteral("9")};
        e.groupInfo->hasOrientedFrame = true;
        e.groupInfo->groupRotationDeg = -37.8;
    }
    return e;
}

}  // namespace

class TestLabelInfo : public QObject {
    Q_OBJECT

private slots:
    void emptyDocumentGivesTheDefaults()
    {
        LabelInfo info;
        QVERIFY(LabelInfo::FromJson("{}", info));
        QCOMPARE(info.dpi, 203);
        QCOMPARE(info.version, 1);
        QCOMPARE(info.paperBackgroundColor, QStringLiteral("#FFFFFFFF"));
        QVERIFY(info.controlInfos.empty());
        QCOMPARE(info.labelWidth, 0.0f);
    }

    void documentMembersInTableOrder()
    {
        LabelInfo info;
        info.labelName = QStringLiteral("label");
        info.labelWidth = 100;
        info.labelHeight = 223;
        const std::string text = LabelInfo::ToJson(info);
        QCOMPARE(keysInOrder(text),
                 (QStringList{"dpi", "labelName", "labelWidth", "labelHeight", "version", "paperBackgroundColor",
                              "backgroundImageUrl", "backgroundImageData", "useImageFill", "controlInfos"}));
        QVERIFY(QString::fromStdString(text).contains(QStringLiteral("\"controlInfos\": []")));

        // Nested records keep their order too.
        info.controlInfos.push_back(element(QStringLiteral("shape")));
        info.controlInfos.push_back(element(QStringLiteral("svgShape")));
        const QString all = QString::fromStdString(LabelInfo::ToJson(info));
        auto inOrder = [&all](const QStringList& keys) {
            int at = all.indexOf(QLatin1Char('"') + keys.first() + QLatin1String("\":"));
            for (const QString& key : keys) {
                const int next = all.indexOf(QLatin1Char('"') + key + QLatin1String("\":"), at);
                if (next < at)
                    return false;
                at = next;
            }
            return true;
        };
        QVERIFY(inOrder({"shapeType", "lineWidth", "lineWidth_mm", "fill", "fillColor", "lineType", "rectangleRadius",
                         "color", "reverse", "isRedBlack", "equalRatioStretch"}));
        QVERIFY(inOrder({"svgSource", "roundness", "fillColor", "useImageFill", "borderColor", "borderWidth", "dashed",
                         "dashSegment", "dashGap", "fillImageData", "svgElements", "viewBoxX", "viewBoxY", "viewBoxW",
                         "viewBoxH", "svgId", "svgDataName"}));
        QVERIFY(inOrder({"id", "type", "parentId", "locked", "flip", "mirroredId", "mirrorType", "location"}));
    }

    void elementRoundTrips_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("part");
        for (const char* type : {"text", "photo", "shape", "svgShape", "group"}) {
            const QString t = QString::fromLatin1(type);
            QTest::newRow(type) << t << (t == QLatin1String("photo") ? QStringLiteral("photoInfo") : t + "Info");
        }
    }
    void elementRoundTrips()
    {
        QFETCH(QString, type);
        QFETCH(QString, part);
        LabelInfo info;
        info.controlInfos.push_back(element(type));
        const std::string text = LabelInfo::ToJson(info);
        QVERIFY(!text.empty());
        const QJsonObject written = parsed(text).value(QStringLiteral("controlInfos")).toArray().first().toObject();
        // Only the element's own part is written; "z" is always there, as 0.
        for (const char* other : {"textInfo", "photoInfo", "shapeInfo", "svgShapeInfo", "groupInfo"})
            QCOMPARE(written.contains(QLatin1String(other)), part == QLatin1String(other));
        QCOMPARE(written.value(QStringLiteral("location")).toObject().value(QStringLiteral("z")).toInt(-1), 0);
        if (type == QLatin1String("photo"))
            QVERIFY(!written.value(part).toObject().contains(QStringLiteral("cropFrame")));
        if (type == QLatin1String("text")) {
            const QJsonObject t = written.value(part).toObject();
            QCOMPARE(t.value(QStringLiteral("aligment")).toInt(), 2);
            QCOMPARE(t.value(QStringLiteral("aligmentVertical")).toInt(), 2);
            QCOMPARE(t.size(), 34);
        }

        LabelInfo back;
        QVERIFY(LabelInfo::FromJson(text, back));
        QCOMPARE(back.controlInfos.size(), size_t(1));
        const LabelElementInfo& e = back.controlInfos.front();
        QCOMPARE(e.type, type);
        QCOMPARE(e.id, QStringLiteral("7"));
        QCOMPARE(e.textInfo.has_value(), type == QLatin1String("text"));
        QCOMPARE(e.photoInfo.has_value(), type == QLatin1String("photo"));
        QCOMPARE(e.shapeInfo.has_value(), type == QLatin1String("shape"));
        QCOMPARE(e.svgShapeInfo.has_value(), type == QLatin1String("svgShape"));
        QCOMPARE(e.groupInfo.has_value(), type == QLatin1String("group"));
        // Written again, the document is the same text.
        QCOMPARE(LabelInfo::ToJson(back), text);
        if (type == QLatin1String("text"))
            QCOMPARE(e.textInfo->text, QStringLiteral("Hello \"label\"\n"));
        if (type == QLatin1String("svgShape")) {
            QCOMPARE(e.svgShapeInfo->svgElements.front().path.size(), size_t(3));
            QCOMPARE(e.svgShapeInfo->svgElements.front().path[2].y, 7.25);
            QVERIFY(e.svgShapeInfo->svgElements.front().imgRect.has_value());
            QVERIFY(!e.svgShapeInfo->svgElements.front().embImgRect.has_value());
        }
        if (type == QLatin1String("group")) {
            QCOMPARE(e.groupInfo->childIds, (std::vector<QString>{"8", "9"}));
            QCOMPARE(e.groupInfo->groupRotationDeg, -37.8);
        }
    }

    void numbersUseTheShortestForm()
    {
        LabelInfo info;
        LabelElementInfo e;
        e.location.x = 300 * (203.0 / 300);
        e.location.y = 150 * (203.0 / 300);
        e.location.width = 100 * (203.0 / 300);
        e.location.height = 50 * (203.0 / 300);
        e.location.rotateAngle = -37;
        info.controlInfos.push_back(e);
        const QString text = QString::fromStdString(LabelInfo::ToJson(info));
        QVERIFY(text.contains(QStringLiteral("\"x\": 203,")));
        QVERIFY(text.contains(QStringLiteral("\"y\": 101.5,")));
        QVERIFY(text.contains(QStringLiteral("\"width\": 67.66666666666666,")));
        QVERIFY(text.contains(QStringLiteral("\"height\": 33.83333333333333,")));
        QVERIFY(text.contains(QStringLiteral("\"rotateAngle\": -37")));
        // A float member is written as the float it holds.
        info.labelWidth = 0.1f;
        QVERIFY(QString::fromStdString(LabelInfo::ToJson(info)).contains(QStringLiteral("\"labelWidth\": 0.1,")));
    }

    void extraKeysAndNullParts()
    {
        const std::string text = R"({"controlInfos": [
            {"id": "1", "type": "text", "textInfo": null, "futureKey": {"a": [1, 2]}},
            {"id": "2", "type": "shape", "shapeInfo": {"shapeType": 2, "unknown": true}}
        ], "somethingNew": 5})";
        LabelInfo info;
        QVERIFY(LabelInfo::FromJson(text, info));
        QCOMPARE(info.controlInfos.size(), size_t(2));
        QVERIFY(!info.controlInfos[0].textInfo.has_value());
        QCOMPARE(info.controlInfos[1].shapeInfo->shapeType, 2);
        QCOMPARE(info.controlInfos[1].shapeInfo->color, QStringLiteral("#000000"));
        QCOMPARE(info.controlInfos[1].location.x, 0.0);
    }

    void textDefaults()
    {
        LabelInfo info;
        QVERIFY(LabelInfo::FromJson(R"({"controlInfos": [{"type": "text", "textInfo": {}}]})", info));
        const CanvasJson::TextElementInfo& t = *info.controlInfos.front().textInfo;
        QCOMPARE(t.itemFitType, 2);
        QVERIFY(t.cdOutlineFillInner);
        QVERIFY(!t.aligment.has_value());
        QCOMPARE(t.fontIntSize, 0);
    }

    void typeErrorsFailTheWholeRead_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("word for a number") << QByteArray(R"({"labelWidth": "wide"})");
        QTest::newRow("fraction for an integer") << QByteArray(R"({"dpi": 203.5})");
        QTest::newRow("number for a string") << QByteArray(R"({"labelName": 5})");
        QTest::newRow("string for a boolean") << QByteArray(R"({"useImageFill": "yes"})");
        QTest::newRow("object for a list") << QByteArray(R"({"controlInfos": {}})");
        QTest::newRow("number in a list of elements") << QByteArray(R"({"controlInfos": [3]})");
        QTest::newRow("deep type error") << QByteArray(
            R"({"controlInfos": [{"type": "group", "groupInfo": {"childIds": [1]}}]})");
        QTest::newRow("integer out of range") << QByteArray(R"({"version": 1e12})");
        // Past the float range the value would become infinity, which no save
        // could write again.
        QTest::newRow("float past its range") << QByteArray(R"({"labelWidth": 1e39})");
        QTest::newRow("float past its range, negative")
            << QByteArray(R"({"controlInfos": [{"type": "shape", "shapeInfo": {"lineWidth_mm": -3.5e38}}]})");
        QTest::newRow("double past its range") << QByteArray(R"({"controlInfos": [{"location": {"x": 1e400}}]})");
        QTest::newRow("not JSON") << QByteArray("{\"dpi\": ");
        QTest::newRow("not an object") << QByteArray("[1, 2]");
    }
    void typeErrorsFailTheWholeRead()
    {
        QFETCH(QByteArray, json);
        LabelInfo info;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^LabelInfo::FromJson failed:")));
        QVERIFY(!LabelInfo::FromJson(json.toStdString(), info));
    }

    void everyReadDocumentCanBeWrittenAgain()
    {
        // The largest float still reads, and what reads writes back.
        LabelInfo info;
        QVERIFY(LabelInfo::FromJson(R"({"labelWidth": 3.4e38, "labelHeight": -3.4e38})", info));
        QCOMPARE(info.labelWidth, 3.4e38f);
        const std::string text = LabelInfo::ToJson(info);
        QVERIFY(!text.empty());
        LabelInfo again;
        QVERIFY(LabelInfo::FromJson(text, again));
        QCOMPARE(again.labelHeight, -3.4e38f);
    }

    void unwritableNumbersFailTheWrite()
    {
        LabelInfo info;
        info.controlInfos.emplace_back();
        info.controlInfos.back().location.x = std::nan("");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^LabelInfo::ToJson exception:")));
        QVERIFY(LabelInfo::ToJson(info).empty());
    }
};

DORVIK_TEST_CORE_MAIN(TestLabelInfo)
#include "tst_label_info.moc"
