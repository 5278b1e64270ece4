// The font, shape and element catalogue clients against a fake application
// server: request paths and filters, the record maps made of the replies
// (value conversions, trees, flat lists, wrong types) and exactly one signal
// per request.

#include "AssetTestSupport.h"

#include "ElementMaterialApi.h"
#include "FontMaterialApi.h"
#include "JxHttp.h"
#include "ShapeMaterialApi.h"
#include "Z5Api.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using testsupport::FakeResponse;

namespace {

// A list of maps as compact JSON (keys sorted), to compare with an expected text.
QByteArray json(const QVariantList& list)
{
    return QJsonDocument(QJsonArray::fromVariantList(list)).toJson(QJsonDocument::Compact);
}

QByteArray normalized(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).toJson(QJsonDocument::Compact);
}

}  // namespace

class TestZ5Catalogues : public QObject {
    Q_OBJECT
private:
    testsupport::FakeHttpServer m_server;

    // Waits for the first of the two spies and checks nothing else came.
    static bool answered(QSignalSpy& ready, QSignalSpy& failed)
    {
        const bool any = testsupport::waitUntil([&] { return ready.count() + failed.count() > 0; });
        return any && ready.count() + failed.count() == 1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        assettest::useServer(m_server);
    }
    void init()
    {
        m_server.clearRoutes();
        m_server.clearRequests();
    }

    void valueConversions_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("integer");
        QTest::newRow("string id") << QByteArray("\"123\"") << "123"
                                   << "123" << 0;
        QTest::newRow("fraction") << QByteArray("12.6") << "13"
                                  << "" << 0;
        QTest::newRow("half") << QByteArray("2.5") << "3"
                              << "" << 0;
        QTest::newRow("whole number") << QByteArray("1") << "1"
                                      << "" << 1;
        QTest::newRow("one and a half") << QByteArray("1.5") << "2"
                                        << "" << 0;
        QTest::newRow("not an integer string") << QByteArray("\"12x\"") << "0"
                                               << "12x" << 0;
        QTest::newRow("true") << QByteArray("true") << "1"
                              << "" << 0;
        QTest::newRow("null") << QByteArray("null") << "0"
                              << "" << 0;
        QTest::newRow("array") << QByteArray("[1]") << "0"
                               << "" << 0;
        QTest::newRow("beyond 32 bits") << QByteArray("5000000000") << "5000000000"
                                        << "" << 0;
    }
    void valueConversions()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, id);
        QFETCH(QString, text);
        QFETCH(int, integer);
        const QJsonValue v = QJsonDocument::fromJson("{\"v\":" + value + "}").object().value("v");
        QCOMPARE(Z5Api::idText(v), id);
        QCOMPARE(Z5Api::text(v), text);
        QCOMPARE(Z5Api::integer(v), integer);
        QCOMPARE(Z5Api::idText(QJsonObject().value("missing")), QStringLiteral("0"));
    }

    void percentEncoding()
    {
        QCOMPARE(Z5Api::percentEncoded(QStringLiteral("形 状")), QStringLiteral("%E5%BD%A2%20%E7%8A%B6"));
        QCOMPARE(Z5Api::percentEncoded(QStringLiteral("aZ09-._~")), QStringLiteral("aZ09-._~"));
        QCOMPARE(Z5Api::percentEncoded(QStringLiteral("a+b&c=d/é")), QStringLiteral("a%2Bb%26c%3Dd%2F%C3%A9"));
    }

    void fontReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("categories");
        QTest::addColumn<QByteArray>("fonts");  // empty: the request fails
        QTest::newRow("a font in two categories")
            << QByteArray(R"({"ok":true,"data":[
              {"id":"7","name":"Serif","materials":[{"name":"Alpha","coverImg":"c.png","vipType":1,"file":"f/a.ttf"}]},
              {"id":12.6,"name":"All","materials":[{"name":"Alpha","vipType":1.5,"file":"f/a.ttf"}]}]})")
            << QByteArray(R"([{"id":"7","name":"Serif"},{"id":"13","name":"All"}])")
            << QByteArray(R"([{"family":"Alpha","coverImg":"c.png","vipType":1,"categoryId":"7","file":"f/a.ttf"},
                              {"family":"Alpha","coverImg":"","vipType":0,"categoryId":"13","file":"f/a.ttf"}])");
        QTest::newRow("categories without fonts, wrong types")
            << QByteArray(
                   R"({"ok":true,"data":[{"id":"x1","materials":[]},5,{"name":"N","materials":[7,{"name":3,"vipType":"1"}]}]})")
            << QByteArray(R"([{"id":"0","name":"N"}])")
            << QByteArray(R"([{"family":"","coverImg":"","vipType":0,"categoryId":"0","file":""},
                              {"family":"","coverImg":"","vipType":0,"categoryId":"0","file":""}])");
        QTest::newRow("no data") << QByteArray(R"({"ok":true})") << QByteArray("[]") << QByteArray("[]");
        QTest::newRow("data not an array")
            << QByteArray(R"({"ok":true,"data":{"a":1}})") << QByteArray("[]") << QByteArray("[]");
        QTest::newRow("refused with a message")
            << QByteArray(R"({"ok":false,"msg":"server says no"})") << QByteArray() << QByteArray();
        QTest::newRow("ok missing") << QByteArray(R"({"data":[]})") << QByteArray() << QByteArray();
        QTest::newRow("not an object") << QByteArray(R"([{"ok":true}])") << QByteArray() << QByteArray();
    }
    void fontReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, categories);
        QFETCH(QByteArray, fonts);
        m_server.route("GET", QStringLiteral("/zfive/material/app/queryCategoryMaterials"), FakeResponse::json(reply));
        FontMaterialApi api;
        QSignalSpy ready(&api, &FontMaterialApi::categoryMaterialsReady);
        QSignalSpy failed(&api, &FontMaterialApi::categoryMaterialsFailed);
        api.fetchCategoryMaterials(2);
        QVERIFY(answered(ready, failed));
        QCOMPARE(m_server.lastRequest().query.query(), QStringLiteral("categoryType=2"));
        if (fonts.isEmpty()) {
            QCOMPARE(failed.front().at(0).toString(), assettest::loadText());
            return;
        }
        QCOMPARE(json(ready.front().at(0).toList()), normalized(categories));
        QCOMPARE(json(ready.front().at(1).toList()), normalized(fonts));
    }

    void shapeTreesAreWalkedDepthFirst()
    {
        m_server.route("GET", QStringLiteral("/zfive/material/app/queryCategoryMaterials"),
                       FakeResponse::json(R"({"ok":true,"data":[
            {"id":1,"name":"A","children":[
                {"id":2,"name":"B","no":"n2","originName":"Bo","type":5,"sort":3,"parentId":1,"level":2,"path":"1/2",
                 "materials":[{"id":21,"name":"b1","file":"s/b1.svg","fileKey":"ignored"},
                              {"id":"22","name":"b2","file":"","fileKey":"s/b2.svg"}],
                 "children":[{"id":3,"name":"C","materials":[{"id":31,"shapeFileKey":"s/c1.svg","vipType":1}]}]}]},
            {"id":4,"name":"D","materials":[{"id":41}]}]})"));
        ShapeMaterialApi api;
        QSignalSpy ready(&api, &ShapeMaterialApi::categoryMaterialsReady);
        QSignalSpy failed(&api, &ShapeMaterialApi::categoryMaterialsFailed);
        api.fetchCategoryMaterials(5, QString(), QString());
        QVERIFY(answered(ready, failed));
        QCOMPARE(m_server.lastRequest().query.query(), QStringLiteral("categoryType=5"));
        QCOMPARE(json(ready.front().at(0).toList()), normalized(R"([
            {"id":"2","name":"B","no":"n2","originName":"Bo","type":5,"sort":3,"parentId":"1","level":2,"path":"1/2"},
            {"id":"3","name":"C","no":"","originName":"","type":0,"sort":0,"parentId":"0","level":0,"path":""},
            {"id":"4","name":"D","no":"","originName":"","type":0,"sort":0,"parentId":"0","level":0,"path":""}])"));
        QCOMPARE(json(ready.front().at(1).toList()), normalized(R"([
            {"id":"21","name":"b1","originName":"","coverImg":"","vipType":0,"categoryId":"2","file":"s/b1.svg"},
            {"id":"22","name":"b2","originName":"","coverImg":"","vipType":0,"categoryId":"2","file":"s/b2.svg"},
            {"id":"31","name":"","originName":"","coverImg":"","vipType":1,"categoryId":"3","file":"s/c1.svg"},
            {"id":"41","name":"","originName":"","coverImg":"","vipType":0,"categoryId":"4","file":""}])"));
    }

    void shapeFiltersArePercentEncoded()
    {
        m_server.route("GET", QStringLiteral("/zfive/material/app/queryCategoryMaterials"),
                       FakeResponse::json(R"({"ok":false,"msg":"nothing"})"));
        ShapeMaterialApi api;
        QSignalSpy ready(&api, &ShapeMaterialApi::categoryMaterialsReady);
        QSignalSpy failed(&api, &ShapeMaterialApi::categoryMaterialsFailed);
        api.fetchCategoryMaterials(5, QStringLiteral("形 状"), QStringLiteral("a&b"));
        QVERIFY(answered(ready, failed));
        QCOMPARE(failed.front().at(0).toString(), assettest::loadText());
        const QUrlQuery query = m_server.lastRequest().query;
        QCOMPARE(query.query(QUrl::FullyEncoded),
                 QStringLiteral("categoryType=5&categoryName=%E5%BD%A2%20%E7%8A%B6&materialName=a%26b"));
        QCOMPARE(query.queryItemValue(QStringLiteral("categoryName"), QUrl::FullyDecoded), QStringLiteral("形 状"));
    }

    void transportFailuresGiveTheNetworkText()
    {
        m_server.route("GET", QStringLiteral("/zfive/material/app/queryCategoryMaterials"), FakeResponse::dropped());
        FontMaterialApi fonts;
        QSignalSpy fontsFailed(&fonts, &FontMaterialApi::categoryMaterialsFailed);
        QSignalSpy fontsReady(&fonts, &FontMaterialApi::categoryMaterialsReady);
        ShapeMaterialApi shapes;
        QSignalSpy shapesFailed(&shapes, &ShapeMaterialApi::categoryMaterialsFailed);
        QSignalSpy shapesReady(&shapes, &ShapeMaterialApi::categoryMaterialsReady);
        fonts.fetchCategoryMaterials(2);
        shapes.fetchCategoryMaterials(5, QString(), QString());
        QVERIFY(answered(fontsReady, fontsFailed));
        QVERIFY(answered(shapesReady, shapesFailed));
        QCOMPARE(fontsFailed.front().at(0).toString(), assettest::networkText());
        QCOMPARE(shapesFailed.front().at(0).toString(), assettest::networkText());
    }

    void elementPagesAreClamped_data()
    {
        QTest::addColumn<int>("pageNum");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("byType");
        QTest::addColumn<QString>("query");
        QTest::newRow("page 0, size 0") << 0 << 0 << "" << false << "pageNum=1&pageSize=30&categoryType=3";
        QTest::newRow("page -3, size 500") << -3 << 500 << "" << false << "pageNum=1&pageSize=200&categoryType=3";
        QTest::newRow("page 4, size 150, category")
            << 4 << 150 << "a b" << false << "pageNum=4&pageSize=150&categoryType=3&categoryId=a%20b";
        QTest::newRow("by type with a name")
            << 2 << 30 << "形" << true << "pageNum=2&pageSize=30&categoryType=3&name=%E5%BD%A2";
        QTest::newRow("by type without a name") << 1 << -1 << "" << true << "pageNum=1&pageSize=30&categoryType=3";
    }
    void elementPagesAreClamped()
    {
        QFETCH(int, pageNum);
        QFETCH(int, pageSize);
        QFETCH(QString, filter);
        QFETCH(bool, byType);
        QFETCH(QString, query);
        const QString path = byType ? QStringLiteral("/zfive/material/app/queryPageByType")
                                    : QStringLiteral("/zfive/material/app/queryPage");
        m_server.route("GET", path,
                       FakeResponse::json(R"({"ok":true,"data":{"current":0,"total":5000000000,"pages":5000000001,
            "records":[{"id":"9","name":"e","file":"","fileKey":"","shapeFileKey":"","materialFile":"e/9.png","vipType":2}]}})"));
        ElementMaterialApi api;
        QSignalSpy ready(&api, &ElementMaterialApi::pageReady);
        QSignalSpy failed(&api, &ElementMaterialApi::pageFailed);
        if (byType)
            api.fetchPageByType(pageNum, pageSize, 3, filter);
        else
            api.fetchPage(pageNum, pageSize, 3, filter);
        QVERIFY(answered(ready, failed));
        QCOMPARE(m_server.lastRequest().path, path);
        QCOMPARE(m_server.lastRequest().query.query(QUrl::FullyEncoded), query);
        const QList<QVariant> page = ready.front();
        QCOMPARE(json(page.at(0).toList()),
                 normalized(R"([{"id":"9","name":"e","originName":"","coverImg":"","vipType":2,"file":"e/9.png"}])"));
        QCOMPARE(page.at(1).toInt(), 1);  // "current" 0
        QCOMPARE(page.at(2).toInt(), 0);  // no "size"
        QCOMPARE(page.at(3).toLongLong(), Q_INT64_C(5000000000));
        QCOMPARE(page.at(4).toLongLong(), Q_INT64_C(5000000001));
    }

    void elementCategoryTrees_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("tree");  // ids and children only
        QTest::newRow("flat list becomes two levels")
            << QByteArray(R"([
            {"id":1,"level":1},{"id":11,"level":2,"parentId":1},{"id":2,"level":1},
            {"id":21,"level":2,"parentId":"2"},{"id":12,"level":2,"parentId":1},{"id":99,"level":2,"parentId":7},
            {"id":13,"level":3,"parentId":1}])")
            << QByteArray(R"([{"id":"1","children":["11","12","13"]},{"id":"2","children":["21"]}])");
        QTest::newRow("only level 2") << QByteArray(
            R"([{"id":11,"level":2,"parentId":1},{"id":12,"level":2,"parentId":1}])")
                                      << QByteArray(R"([{"id":"11","children":[]},{"id":"12","children":[]}])");
        QTest::newRow("a tree as sent") << QByteArray(
            R"([{"id":1,"level":1,"children":[{"id":11,"level":2,"parentId":1}]},
            {"id":12,"level":2,"parentId":1}])")
                                        << QByteArray(R"([{"id":"1","children":["11"]},{"id":"12","children":[]}])");
        QTest::newRow("empty") << QByteArray("[]") << QByteArray("[]");
    }
    void elementCategoryTrees()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, tree);
        m_server.route("GET", QStringLiteral("/zfive/material/category/app/queryList"),
                       FakeResponse::json("{\"ok\":true,\"data\":" + data + "}"));
        ElementMaterialApi api;
        QSignalSpy ready(&api, &ElementMaterialApi::categoriesReady);
        QSignalSpy failed(&api, &ElementMaterialApi::categoriesFailed);
        api.fetchCategories(3);
        QVERIFY(answered(ready, failed));
        QCOMPARE(m_server.lastRequest().query.query(), QStringLiteral("type=3"));
        QJsonArray shown;
        for (const QVariant& root : ready.front().at(0).toList()) {
            QJsonArray children;
            for (const QVariant& child : root.toMap().value("children").toList())
                children.append(child.toMap().value("id").toString());
            shown.append(QJsonObject{{"id", root.toMap().value("id").toString()}, {"children", children}});
        }
        QCOMPARE(QJsonDocument(shown).toJson(QJsonDocument::Compact), normalized(tree));
        const QVariantMap first = ready.front().at(0).toList().value(0).toMap();
        if (!first.isEmpty())
            QCOMPARE(first.keys(),
                     QStringList({"children", "id", "level", "name", "no", "originName", "parentId", "sort", "type"}));
    }

    void elementRepliesThatAreNotUsable()
    {
        m_server.route("GET", QStringLiteral("/zfive/material/category/app/queryList"),
                       FakeResponse::json(R"({"ok":false,"msg":"closed"})"));
        m_server.route("GET", QStringLiteral("/zfive/material/app/queryPage"), FakeResponse::json("not json", 200));
        ElementMaterialApi api;
        QSignalSpy categories(&api, &ElementMaterialApi::categoriesReady);
        QSignalSpy categoriesFailed(&api, &ElementMaterialApi::categoriesFailed);
        QSignalSpy pages(&api, &ElementMaterialApi::pageReady);
        QSignalSpy pagesFailed(&api, &ElementMaterialApi::pageFailed);
        api.fetchCategories(3);
        QVERIFY(answered(categories, categoriesFailed));
        QCOMPARE(categoriesFailed.front().at(0).toString(), assettest::loadText());
        api.fetchPage(1, 30, 3, QString());
        QVERIFY(answered(pages, pagesFailed));
        QCOMPARE(pagesFailed.front().at(0).toString(), assettest::loadText());
        // "data" of the wrong type: an empty page.
        m_server.route("GET", QStringLiteral("/zfive/material/app/queryPage"),
                       FakeResponse::json(R"({"ok":true,"data":[]})"));
        pagesFailed.clear();
        api.fetchPage(1, 30, 3, QString());
        QVERIFY(answered(pages, pagesFailed));
        QCOMPARE(pages.front().mid(1), QList<QVariant>({1, 0, qlonglong(0), qlonglong(0)}));
        QVERIFY(pages.front().at(0).toList().isEmpty());
    }

    void repliesOfOtherRequestsAreIgnored()
    {
        ElementMaterialApi api;
        QSignalSpy categories(&api, &ElementMaterialApi::categoriesReady);
        QSignalSpy pages(&api, &ElementMaterialApi::pageReady);
        QSignalSpy categoriesFailed(&api, &ElementMaterialApi::categoriesFailed);
        QSignalSpy pagesFailed(&api, &ElementMaterialApi::pageFailed);
        for (JxHttp* http : api.findChildren<JxHttp*>())
            emit http->signalReceiveResults(QStringLiteral("HTTP_REQUEST_SOMETHING_ELSE"), R"({"ok":true,"data":[]})");
        QCOMPARE(categories.count() + pages.count() + categoriesFailed.count() + pagesFailed.count(), 0);
    }

    // A failing category request is reported as such, although a page
    // request went out after it.
    void aCategoryFailureIsNotTakenForAPageFailure()
    {
        m_server.route("GET", QStringLiteral("/zfive/material/category/app/queryList"), FakeResponse::dropped());
        m_server.route("GET", QStringLiteral("/zfive/material/app/queryPage"),
                       FakeResponse::json(R"({"ok":true,"data":{"current":1,"size":30,"records":[]}})"));
        ElementMaterialApi api;
        QSignalSpy categories(&api, &ElementMaterialApi::categoriesReady);
        QSignalSpy categoriesFailed(&api, &ElementMaterialApi::categoriesFailed);
        QSignalSpy pages(&api, &ElementMaterialApi::pageReady);
        QSignalSpy pagesFailed(&api, &ElementMaterialApi::pageFailed);
        api.fetchCategories(3);
        api.fetchPage(1, 30, 3, QStringLiteral("5"));
        QVERIFY(answered(categories, categoriesFailed));
        QVERIFY(answered(pages, pagesFailed));
        QCOMPARE(categoriesFailed.front().at(0).toString(), assettest::networkText());
        QCOMPARE(pages.front().at(2).toInt(), 30);
    }
};

DORVIK_TEST_CORE_MAIN(TestZ5Catalogues)
#include "tst_z5_catalogues.moc"
