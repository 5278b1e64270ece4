// The Make press's feature usage, its "PCToMake" event and the material-use
// upload, against a scripted design window and the fake HTTP server.

#include "FakeHttpServer.h"
#include "TestSupport.h"
#include "TrackRecorder.h"

#include "JxAccountManager.h"
#include "JxCanvasMgr.h"
#include "JxConfigManager.h"
#include "JxHttp.h"
#include "fake_design.h"
#include "JxTrack.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using testsupport::FakeHttpServer;
using testsupport::FakeResponse;

namespace {

STRUCT_ELEMENT_DATA element(const RecordAttributes& attrs, const QString& ai = QString())
{
    STRUCT_ELEMENT_DATA e;
    e.nodeType = 1;
    e.mergeType = -1;
    e.attrs = attrs;
    e.aiStyleInfo = ai;
    return e;
}

STRUCT_ELEMENT_DATA flattened(const QList<STRUCT_ELEMENT_DATA>& children)
{
    STRUCT_ELEMENT_DATA e;
    e.nodeType = 97;
    e.mergeType = 7;
    e.children = children;
    return e;
}

GoodsInfo goods(const QString& id, int type)
{
    return GoodsInfo{id, type};
}
ParentInfo parentRef(const QString& id, int type)
{
    return ParentInfo{id, type};
}

QJsonObject lastToMake()
{
    QJsonObject found;
    for (const auto& event : testsupport::TrackRecorder::events()) {
        if (event.name == "PCToMake")
            found = QJsonDocument::fromJson(QByteArray::fromStdString(event.properties.toJson())).object();
    }
    return found;
}

QStringList texts(const QJsonValue& list)
{
    QStringList out;
    for (const QJsonValue& v : list.toArray())
        out << v.toString();
    return out;
}

const QStringList kFlags{"is_AImake", "is_flatten",         "is_print_cut", "is_text_curve_confirmed",
                         "is_warp",   "is_with_guide_frame"};

}  // namespace

class TestMakeAnalytics : public QObject {
    Q_OBJECT

    canvasfix::FakeDesign design;
    std::unique_ptr<JxCanvasMgr> mgr;
    FakeHttpServer server;

private slots:
    void initTestCase()
    {
        QVERIFY(server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
        server.route("POST", QStringLiteral("/materialUse/collect"), FakeResponse::json("{\"ok\":true}"));
    }

    void init()
    {
        design = canvasfix::FakeDesign();
        mgr.reset(new JxCanvasMgr);
        mgr->setDesignSource(&design);
        Jxen::JxConfigManager::instance()->setPrinterThenCut(true);
        testsupport::TrackRecorder::clear();
        server.clearRequests();
    }

    void cleanup() { mgr.reset(); }

    void featureUsageAndItsEvent_data()
    {
        QTest::addColumn<QList<STRUCT_ELEMENT_DATA>>("elements");
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QString>("tags");
        using A = RecordAttributes;
        QTest::newRow("flat curvature 0, no distortion")
            << QList<STRUCT_ELEMENT_DATA>{element(A{{"text-curvature", "0"}}), element(A{{"distortType", "0"}}),
                                          element(A{{"distortType", "-1"}}), element(A{{"distortType", "abc"}})}
            << QStringList() << QStringList() << QStringList() << QString();
        QTest::newRow("curved text") << QList<STRUCT_ELEMENT_DATA>{element(A{{"text-curvature", "15"}})}
                                     << QStringList{"is_text_curve_confirmed"} << QStringList() << QStringList()
                                     << QString();
        QTest::newRow("two distortions, ids in set order, one type")
            << QList<STRUCT_ELEMENT_DATA>{element(A{{"distortType", "2"}}), element(A{{"distortType", "10"}}),
                                          element(A{{"distortType", "2"}})}
            << QStringList{"is_warp"} << QStringList{"10", "2"} << QStringList{"元素扭曲"} << QString();
        QTest::newRow("print then cut by type and by flattening")
            << QList<STRUCT_ELEMENT_DATA>{element(A{{"ctype", "_ct_pc"}})} << QStringList{"is_print_cut"}
            << QStringList() << QStringList() << QString();
        QTest::newRow("flattened merge") << QList<STRUCT_ELEMENT_DATA>{flattened({element(A())})}
                                         << QStringList{"is_flatten", "is_print_cut"} << QStringList() << QStringList()
                                         << QString();
        QTest::newRow("AI styles: first of one resource id stays, others in id order")
            << QList<STRUCT_ELEMENT_DATA>{element(A(),
                                                  "[{\"resource_id\":8,\"tag_id\":9},{\"resource_id\":8,\"tag_id\":7},"
                                                  "{\"resource_id\":3,\"tag_id\":4},{\"tag_id\":1},\"text\"]")}
            << QStringList{"is_AImake"} << QStringList() << QStringList() << QString("topic,1,4,9");
        QTest::newRow("AI text that is no array still counts")
            << QList<STRUCT_ELEMENT_DATA>{element(A(), "{\"resource_id\":8}")} << QStringList{"is_AImake"}
            << QStringList() << QStringList() << QString("topic");
        // Once the four flags are set, later elements are not examined: the
        // second element's distortion, AI style and print-then-cut type are
        // not collected.
        STRUCT_ELEMENT_DATA all = flattened(
            {element(A{{"text-curvature", "3"}, {"distortType", "5"}}, "[{\"resource_id\":1,\"tag_id\":11}]")});
        STRUCT_ELEMENT_DATA later =
            element(A{{"distortType", "6"}, {"ctype", "_ct_pc"}}, "[{\"resource_id\":2,\"tag_id\":22}]");
        QTest::newRow("walk stops once all four are set")
            << QList<STRUCT_ELEMENT_DATA>{all, later}
            << QStringList{"is_AImake", "is_flatten", "is_print_cut", "is_text_curve_confirmed", "is_warp"}
            << QStringList{"5"} << QStringList{"元素扭曲"} << QString("topic,11");
    }
    void featureUsageAndItsEvent()
    {
        QFETCH(QList<STRUCT_ELEMENT_DATA>, elements);
        QFETCH(QStringList, flags);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, types);
        QFETCH(QString, tags);
        design.elements = elements;
        design.topics = {QStringLiteral(" topic "), QStringLiteral(""), QStringLiteral("topic")};
        mgr->checkFunctionUsage();
        mgr->toMakeTrack(true);

        const QJsonObject event = lastToMake();
        QStringList sent;
        for (const QString& flag : kFlags) {
            if (event.contains(flag)) {
                QCOMPARE(event.value(flag).toString(), QStringLiteral("是"));
                sent << flag;
            }
        }
        QCOMPARE(sent, flags);
        QCOMPARE(texts(event.value(QStringLiteral("resource_id_list"))), ids);
        QCOMPARE(texts(event.value(QStringLiteral("resource_type_list"))), types);
        QCOMPARE(event.value(QStringLiteral("tag_id")).toString(), tags.isEmpty() ? QStringLiteral("topic") : tags);
        QCOMPARE(event.value(QStringLiteral("first_entry")).toString(), QStringLiteral("画布"));
        const auto calls = testsupport::TrackRecorder::calls();
        QCOMPARE(QString::fromStdString(calls.back()), QStringLiteral("flush"));
    }

    void guideFrameFlagFollowsTheAlignmentAid()
    {
        Jxen::JxConfigManager::instance()->setPrinterThenCut(false);
        mgr->checkFunctionUsage();
        mgr->toMakeTrack(false);
        const QJsonObject event = lastToMake();
        QCOMPARE(event.value(QStringLiteral("is_with_guide_frame")).toString(), QStringLiteral("是"));
        QCOMPARE(texts(event.value(QStringLiteral("resource_id_list"))), QStringList());
        QCOMPARE(event.value(QStringLiteral("tag_id")).toString(), QString());
        // Without the first-entry flag the header's text is sent.
        QCOMPARE(event.value(QStringLiteral("first_entry")).toString(), ProjectJsonInfo().firstEntry);
    }

    void referencesAreNamedByKindAndListedOnce()
    {
        design.goods = {goods("g1", 6), goods("g2", 2), goods("g1", 2), goods("g3", 42)};
        design.parents = {parentRef("p1", 6), parentRef("g2", 0), parentRef("p2", -1)};
        mgr->m_projectHeader.materialId = QStringLiteral("project-9");
        mgr->m_projectHeader.firstEntry = QStringLiteral("home");
        mgr->checkFunctionUsage();
        mgr->toMakeTrack(false);
        const QJsonObject event = lastToMake();
        QCOMPARE(texts(event.value(QStringLiteral("resource_id_list"))), (QStringList{"g1", "g2", "g3", "p1", "p2"}));
        QCOMPARE(texts(event.value(QStringLiteral("resource_type_list"))),
                 (QStringList{"AI创作", "字体", "项目", "图像"}));
        QCOMPARE(event.value(QStringLiteral("project_id")).toString(), QStringLiteral("project-9"));
        QCOMPARE(event.value(QStringLiteral("first_entry")).toString(), QStringLiteral("home"));
    }

    void materialUseListsEachReferenceOncePerKind()
    {
        Jxen::JxAccountManager::Instance()->setAccountToken(QStringLiteral("token-1"));
        STRUCT_ELEMENT_DATA a = element({});
        a.parentInfo = {parentRef("shared", 4)};
        a.goodsInfo = {goods("shared", 1), goods("g2", 2)};
        STRUCT_ELEMENT_DATA b = element({});
        b.goodsInfo = {goods("g2", 5), goods("g3", 3)};
        // Children are not walked.
        STRUCT_ELEMENT_DATA child = element({});
        child.goodsInfo = {goods("child", 0)};
        b.children = {child};
        mgr->uploadGoodsInfo({a, b});
        QTRY_COMPARE(server.requestCount(), 1);
        const auto request = server.lastRequest();
        QCOMPARE(request.path, QStringLiteral("/materialUse/collect"));
        QCOMPARE(request.header("REQUEST_CODE"), QByteArray("HTTP_REQUEST_MATERIALUSE_COLLECT"));
        QCOMPARE(request.header("token"), QByteArray("token-1"));
        const QJsonArray list = QJsonDocument::fromJson(request.body).object().value("useMaterialList").toArray();
        const QJsonArray want{QJsonObject{{"materialId", "shared"}, {"materialType", 4}},
                              QJsonObject{{"materialId", "shared"}, {"materialType", 1}},
                              QJsonObject{{"materialId", "g2"}, {"materialType", 2}},
                              QJsonObject{{"materialId", "g3"}, {"materialType", 3}}};
        QCOMPARE(list, want);
        // The client goes once it has its answer.
        QTRY_COMPARE(mgr->findChildren<JxHttp*>().size(), 0);
    }

    void emptyDesignPostsAnEmptyList()
    {
        mgr->uploadGoodsInfo({});
        QTRY_COMPARE(server.requestCount(), 1);
        const QJsonObject body = QJsonDocument::fromJson(server.lastRequest().body).object();
        QVERIFY(body.value(QStringLiteral("useMaterialList")).isArray());
        QCOMPARE(body.value(QStringLiteral("useMaterialList")).toArray().size(), 0);
    }

    void failedUploadIsOnlyLogged()
    {
        FakeResponse down = FakeResponse::bytes("down", "text/plain");
        down.status = 500;
        server.enqueue("POST", QStringLiteral("/materialUse/collect"), down);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^/materialUse/collect: ")));
        mgr->uploadGoodsInfo({});
        QTRY_COMPARE(server.requestCount(), 1);
        QTRY_COMPARE(mgr->findChildren<JxHttp*>().size(), 0);
    }
};

DORVIK_TEST_MAIN(TestMakeAnalytics)
#include "tst_make_analytics.moc"
