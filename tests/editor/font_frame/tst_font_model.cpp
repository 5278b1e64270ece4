// The font query model against the fake server: request bodies and tokens per
// kind and filter, the drop of a page request while one is in flight, the
// reply envelope variants, record parsing and the bookmark outcomes.

#include "FontTestSupport.h"

#include "Common.h"
#include "FakeHttpServer.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "jxfont_model.h"

#include <QJsonArray>
#include <QSignalSpy>

using testsupport::FakeHttpServer;
using testsupport::FakeResponse;

namespace {

const QString kPagePath = QStringLiteral("/font/app/queryPage");
const QString kFilterPath = QStringLiteral("/materialGroup/queryList");

QByteArray plainEnvelope(const QJsonValue& data, bool ok = true)
{
    return QJsonDocument(QJsonObject{{"ok", ok}, {"code", ok ? 0 : 5003}, {"msg", "m"}, {"data", data}})
        .toJson(QJsonDocument::Compact);
}

QByteArray pageEnvelope(const QJsonArray& list)
{
    return plainEnvelope(QJsonObject{{"list", list}, {"total", list.size()}});
}

QSet<int> toSet(const QJsonArray& array)
{
    QSet<int> set;
    for (const QJsonValue& v : array)
        set.insert(v.toInt());
    return set;
}

}  // namespace

class TestFontModel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), m_server.baseUrl());
        qRegisterMetaType<QVector<JxFontModel::FontGroupInfo>>();
        qRegisterMetaType<QVector<JxFontModel::FontMaterialInfo>>();
    }

    void init()
    {
        m_server.clearRoutes();
        m_server.clearRequests();
        Jxen::JxConfigManager::instance()->setDesignToolModel(false);
        Jxen::JxAccountManager::Instance()->setAccountToken("account-token");
    }

    void pageRequestBodies_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QList<int>>("langs");
        QTest::addColumn<QList<int>>("styles");
        QTest::newRow("none, bare") << 0 << QString() << QList<int>{} << QList<int>{} << QList<int>{};
        QTest::newRow("all, search") << 1 << QString("Sans") << QList<int>{} << QList<int>{} << QList<int>{};
        QTest::newRow("all, filters") << 1 << QString() << QList<int>{3, 4} << QList<int>{7} << QList<int>{9};
        QTest::newRow("collect, all keys") << 2 << QString("x") << QList<int>{1} << QList<int>{2} << QList<int>{5, 6};
        QTest::newRow("collect, bare") << 2 << QString() << QList<int>{} << QList<int>{} << QList<int>{};
    }

    void pageRequestBodies()
    {
        QFETCH(int, kind);
        QFETCH(QString, search);
        QFETCH(QList<int>, types);
        QFETCH(QList<int>, langs);
        QFETCH(QList<int>, styles);
        m_server.route("POST", kPagePath, FakeResponse::json(pageEnvelope({})));
        JxFontModel model;
        QSignalSpy cards(&model, &JxFontModel::updateCardInfo);
        const QSet<int> typeSet(types.begin(), types.end());
        const QSet<int> langSet(langs.begin(), langs.end());
        const QSet<int> styleSet(styles.begin(), styles.end());
        model.queryCardInfo(QueryFontDataType(kind), 3, search, typeSet, langSet, styleSet, kind == 2);
        QVERIFY(cards.wait());
        QCOMPARE(cards.at(0).at(1).value<QueryFontDataType>(), QueryFontDataType(kind));
        QCOMPARE(cards.at(0).at(2).toBool(), kind == 2);

        const auto recorded = m_server.requests("POST", kPagePath);
        QCOMPARE(recorded.size(), 1);
        QCOMPARE(recorded.at(0).header("token"), QByteArray("account-token"));
        QCOMPARE(recorded.at(0).header("request_code"), QByteArray("HTTP_REQUEST_APP_QUERYPAGE"));
        const QJsonObject body = QJsonDocument::fromJson(recorded.at(0).body).object();
        QCOMPARE(body.value("pageNum").toInt(), 3);
        QCOMPARE(body.value("pageSize").toInt(), 10);
        QCOMPARE(body.contains("localName"), !search.isEmpty());
        QCOMPARE(body.value("localName").toString(), search);
        QCOMPARE(body.contains("classificationIdList"), !typeSet.isEmpty());
        QCOMPARE(toSet(body.value("classificationIdList").toArray()), typeSet);
        QCOMPARE(body.contains("supportLangIdList"), !langSet.isEmpty());
        QCOMPARE(toSet(body.value("supportLangIdList").toArray()), langSet);
        QVERIFY(!body.contains("supportLangList"));
        QCOMPARE(body.contains("fontStyleIdList"), !styleSet.isEmpty());
        QCOMPARE(toSet(body.value("fontStyleIdList").toArray()), styleSet);
        QCOMPARE(body.contains("myStuff"), kind == 2);
        if (kind == 2)
            QCOMPARE(body.value("myStuff").toArray(), (QJsonArray{0}));
    }

    void pageRequestWhileBusyIsDroppedUntilTheAnswer()
    {
        FakeResponse slow = FakeResponse::json(pageEnvelope({QJsonObject{{"id", "1"}, {"name", "A"}}}));
        slow.delayMs = 200;
        m_server.route("POST", kPagePath, slow);
        JxFontModel model;
        QSignalSpy cards(&model, &JxFontModel::updateCardInfo);
        model.queryCardInfo(QueryFontAll, 1, QString(), {}, {}, {}, false);
        QVERIFY(model.isBusy());
        model.queryCardInfo(QueryFontAll, 2, QString(), {}, {}, {}, true);
        QVERIFY(cards.wait());
        QCOMPARE(cards.size(), 1);
        QVERIFY(!model.isBusy());
        QCOMPARE(m_server.requests("POST", kPagePath).size(), 1);
        QCOMPARE(cards.at(0).at(2).toBool(), false);
        // Once answered the next page goes out.
        m_server.route("POST", kPagePath, FakeResponse::json(pageEnvelope({})));
        model.queryCardInfo(QueryFontAll, 2, QString(), {}, {}, {}, true);
        QVERIFY(cards.wait());
        QCOMPARE(m_server.requests("POST", kPagePath).size(), 2);
        QCOMPARE(cards.at(1).at(2).toBool(), true);
    }

    void pageTransportErrorClearsBusy()
    {
        m_server.route("POST", kPagePath, FakeResponse::dropped());
        JxFontModel model;
        QSignalSpy failed(&model, &JxFontModel::updateCardInfoFailed);
        QSignalSpy cards(&model, &JxFontModel::updateCardInfo);
        model.queryCardInfo(QueryFontCollect, 1, QString(), {}, {}, {}, false);
        QVERIFY(failed.wait());
        QCOMPARE(cards.size(), 0);
        QVERIFY(!model.isBusy());
    }

    void filterRequestTokenOnlyInDesignerMode_data()
    {
        QTest::addColumn<bool>("designer");
        QTest::newRow("user mode") << false;
        QTest::newRow("designer mode") << true;
    }

    void filterRequestTokenOnlyInDesignerMode()
    {
        QFETCH(bool, designer);
        Jxen::JxConfigManager::instance()->setDesignToolModel(designer);
        m_server.route("POST", kFilterPath, FakeResponse::json(plainEnvelope(QJsonArray{})));
        JxFontModel model;
        QSignalSpy groups(&model, &JxFontModel::updateFilterInfo);
        model.queryFilterInfo();
        QVERIFY(groups.wait());
        const auto recorded = m_server.requests("POST", kFilterPath);
        QCOMPARE(recorded.size(), 1);
        QCOMPARE(QJsonDocument::fromJson(recorded.at(0).body).object(), (QJsonObject{{"materialType", 2}}));
        QCOMPARE(recorded.at(0).header("token"), designer ? QByteArray("account-token") : QByteArray());
    }

    void filterReplyEnvelopes_data()
    {
        const QJsonArray groups{QJsonObject{
            {"groupId", 4},
            {"groupType", "supportLangList"},
            {"groupLocalName", "Language"},
            {"mutualExclusiveFlag", true},
            {"childList",
             QJsonArray{QJsonObject{{"id", 11}, {"groupId", 4}, {"localClassificationName", "English"}},
                        QJsonObject{{"id", 12}, {"groupId", 5}, {"localClassificationName", "Other"}},
                        QJsonObject{{"id", 13}, {"groupId", 4}, {"localClassificationName", "中文简体"}}}}}};
        QJsonObject enciphered{
            {"ok", true},
            {"encrypt", true},
            {"data", QString::fromLatin1(qaes::encipherToBase64(QJsonDocument(groups).toJson(QJsonDocument::Compact),
                                                                Key_Req.toUtf8(), IvParameter_Req.toLatin1()))}};
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("groupCount");
        QTest::newRow("plain") << plainEnvelope(groups) << 1;
        QTest::newRow("enciphered") << QJsonDocument(enciphered).toJson() << 1;
        QTest::newRow("ok false") << plainEnvelope(groups, false) << 0;
        QTest::newRow("no ok") << QByteArray(R"({"data":[{"groupId":1}]})") << 0;
        QTest::newRow("not an object") << QByteArray("[1,2]") << 0;
        QTest::newRow("bad base64") << QByteArray(R"({"ok":true,"encrypt":true,"data":"***"})") << 0;
    }

    void filterReplyEnvelopes()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, groupCount);
        if (QByteArray(QTest::currentDataTag()) == "bad base64")
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^JSON parse error:"));
        m_server.route("POST", kFilterPath, FakeResponse::json(reply));
        JxFontModel model;
        QSignalSpy groups(&model, &JxFontModel::updateFilterInfo);
        QSignalSpy network(&model, &JxFontModel::networkError);
        model.queryFilterInfo();
        QVERIFY(groups.wait());
        QCOMPARE(network.size(), 0);
        const auto list = groups.at(0).at(0).value<QVector<JxFontModel::FontGroupInfo>>();
        QCOMPARE(list.size(), groupCount);
        if (groupCount) {
            QCOMPARE(list.at(0).groupId, 4);
            QCOMPARE(list.at(0).groupType, QString("supportLangList"));
            QCOMPARE(list.at(0).mutualExclusiveFlag, true);
            // The option of another group is dropped, order kept.
            QCOMPARE(list.at(0).childList.size(), 2);
            QCOMPARE(list.at(0).childList.at(0).id, 11);
            QCOMPARE(list.at(0).childList.at(1).localClassificationName, QString("中文简体"));
        }
    }

    void filterGroupFieldsReadStrictly()
    {
        // No "groupId" reads 0 (children with 0 kept), a numeric flag reads
        // false, a missing option list gives no options.
        const QJsonArray groups{
            QJsonObject{{"groupType", "classificationIdList"},
                        {"mutualExclusiveFlag", 1},
                        {"childList", QJsonArray{QJsonObject{{"id", 1}}, QJsonObject{{"id", 2}, {"groupId", 3}}}}},
            QJsonObject{{"groupId", 8}, {"groupType", "fontStyleIdList"}}};
        const auto list = JxFontModel::parseFilterReply(plainEnvelope(groups));
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).groupId, 0);
        QCOMPARE(list.at(0).mutualExclusiveFlag, false);
        QCOMPARE(list.at(0).childList.size(), 1);
        QCOMPARE(list.at(0).childList.at(0).id, 1);
        QCOMPARE(list.at(1).childList.size(), 0);
    }

    void filterTransportErrorIsNetworkError()
    {
        m_server.route("POST", kFilterPath, FakeResponse::dropped());
        JxFontModel model;
        QSignalSpy network(&model, &JxFontModel::networkError);
        QSignalSpy groups(&model, &JxFontModel::updateFilterInfo);
        model.queryFilterInfo();
        QVERIFY(network.wait());
        QCOMPARE(groups.size(), 0);
    }

    void pageRecordsParsed_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("inBookmark");
        QTest::addColumn<bool>("defaultFlag");
        QTest::newRow("full") << QJsonObject{{"id", "17"},          {"name", "Serif"},
                                             {"inBookmark", 2},     {"defaultFlag", 1},
                                             {"localName", "衬线"}, {"updateTime", "2024-05-01 10:00:00"}}
                              << "17"
                              << "Serif" << true << true;
        QTest::newRow("numeric id") << QJsonObject{{"id", 17}, {"name", "N"}} << ""
                                    << "N" << false << false;
        QTest::newRow("empty name") << QJsonObject{{"id", "3"}, {"name", ""}} << "3"
                                    << "Zuvoz-Ovid" << false << false;
        QTest::newRow("missing name") << QJsonObject{{"id", "4"}} << "4"
                                      << "Zuvoz-Ovid" << false << false;
        QTest::newRow("boolean flags")
            << QJsonObject{{"id", "5"}, {"name", "B"}, {"inBookmark", true}, {"defaultFlag", true}} << "5"
            << "B" << false << false;
        QTest::newRow("zero flags") << QJsonObject{{"id", "6"}, {"name", "Z"}, {"inBookmark", 0}} << "6"
                                    << "Z" << false << false;
    }

    void pageRecordsParsed()
    {
        QFETCH(QJsonObject, record);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(bool, inBookmark);
        QFETCH(bool, defaultFlag);
        const auto list = JxFontModel::parsePageReply(pageEnvelope({record}));
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).id, id);
        QCOMPARE(list.at(0).name, name);
        QCOMPARE(list.at(0).inBookmark, inBookmark);
        QCOMPARE(list.at(0).defaultFlag, defaultFlag);
        QCOMPARE(list.at(0).updateTime, record.value("updateTime").toString());
        QCOMPARE(list.at(0).localName, record.value("localName").toString());
        QVERIFY(list.at(0).lastUsedDate.isEmpty());
    }

    void pageEnvelopes()
    {
        const QJsonArray list{QJsonObject{{"id", "1"}, {"name", "A"}}, QJsonObject{{"id", "2"}, {"name", "B"}}};
        const QByteArray plain = QJsonDocument(QJsonObject{{"list", list}}).toJson(QJsonDocument::Compact);
        const QJsonObject enciphered{
            {"ok", true},
            {"encrypt", true},
            {"data", QString::fromLatin1(qaes::encipherToBase64(plain, Key_Req.toUtf8(), IvParameter_Req.toLatin1()))}};
        const auto fromCipher = JxFontModel::parsePageReply(QJsonDocument(enciphered).toJson());
        QCOMPARE(fromCipher.size(), 2);
        QCOMPARE(fromCipher.at(1).id, QString("2"));

        const QJsonObject arrayCipher{
            {"ok", true},
            {"encrypt", true},
            {"data", QString::fromLatin1(qaes::encipherToBase64("[1]", Key_Req.toUtf8(), IvParameter_Req.toLatin1()))}};
        QTest::ignoreMessage(QtWarningMsg, "Decoded data is not a JSON object.");
        QVERIFY(JxFontModel::parsePageReply(QJsonDocument(arrayCipher).toJson()).isEmpty());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^JSON parse error:"));
        QTest::ignoreMessage(QtWarningMsg, "Decoded data is not a JSON object.");
        QVERIFY(JxFontModel::parsePageReply(R"({"ok":true,"encrypt":true,"data":"bm90IGNpcGhlcg=="})").isEmpty());
        QVERIFY(JxFontModel::parsePageReply(pageEnvelope(list).replace("true", "false")).isEmpty());
        QVERIFY(JxFontModel::parsePageReply("not json").isEmpty());
    }

    void thumbnailsFollowTheFileHost()
    {
        const QString url = QStringLiteral("https://files.example.test/a/b.png");
        const auto list =
            JxFontModel::parsePageReply(pageEnvelope({QJsonObject{{"id", "1"}, {"wrapLineThumbnailFileUrl", url}}}));
        QCOMPARE(list.at(0).wrapLineThumbnailFileUrl, Common::Instance()->replaceHost(url));
    }

    void bookmarkOutcomes_data()
    {
        QTest::addColumn<bool>("collect");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<bool>("success");
        QTest::newRow("collect ok") << true << plainEnvelope(QJsonValue()) << false << true;
        QTest::newRow("collect refused by server") << true << plainEnvelope(QJsonValue(), false) << false << true;
        QTest::newRow("remove ok") << false << plainEnvelope(QJsonValue()) << false << true;
        QTest::newRow("collect transport error") << true << QByteArray() << true << false;
        QTest::newRow("remove transport error") << false << QByteArray() << true << false;
    }

    void bookmarkOutcomes()
    {
        QFETCH(bool, collect);
        QFETCH(QByteArray, reply);
        QFETCH(bool, dropped);
        QFETCH(bool, success);
        const QString path = collect ? "/materialBookmark/collect" : "/materialBookmark/removeFrom";
        m_server.route("POST", path, dropped ? FakeResponse::dropped() : FakeResponse::json(reply));
        JxFontModel model;
        QSignalSpy ok(&model, &JxFontModel::collectSuccess);
        QSignalSpy failed(&model, &JxFontModel::collectFailed);
        model.collectFont("42", collect);
        QTRY_COMPARE(ok.size() + failed.size(), 1);
        QSignalSpy& fired = success ? ok : failed;
        QCOMPARE(fired.size(), 1);
        QCOMPARE(fired.at(0).at(0).toString(), QString("42"));
        QCOMPARE(fired.at(0).at(1).toBool(), collect);
        // A dropped connection may be retried by the network stack.
        const auto recorded = m_server.requests("POST", path);
        QVERIFY(!recorded.isEmpty());
        QCOMPARE(QJsonDocument::fromJson(recorded.at(0).body).object(),
                 (QJsonObject{{"materialId", "42"}, {"materialType", 2}}));
        QCOMPARE(recorded.at(0).header("token"), QByteArray("account-token"));
        QCOMPARE(recorded.at(0).header("request_code"), collect ? QByteArray("HTTP_REQUEST_MATERIAL_COLLECT")
                                                                : QByteArray("HTTP_REQUEST_MATERIAL_REMOVEFROM"));
    }

private:
    FakeHttpServer m_server;
};

DORVIK_TEST_GUI_MAIN(TestFontModel)
#include "tst_font_model.moc"
