#include "TestSupport.h"

#include "toolbar_fixtures.h"

#include "BrushListReply.h"
#include "CanvasToolBar.h"
#include "ColorWorkbench.h"
#include "Common.h"
#include "CutPushButton.h"
#include "JxAccountManager.h"
#include "JxHttp.h"
#include "JxToolTip.h"
#include "JxToolTipWidget.h"
#include "ToolBarItem.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace toolbartest;

// The pen and foil colour lists of the application server, and the pen,
// foil and fill choice shown on the swatch and written into the document.
class TestToolBarColourLists : public QObject {
    Q_OBJECT

    BrushServer brushes;

    static int clientsOf(QObject* item) { return item->findChildren<JxHttp*>().size(); }

    static QJsonObject bodyOf(const testsupport::RecordedRequest& request)
    {
        return QJsonDocument::fromJson(request.body).object();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(brushes.start());
        Jxen::JxAccountManager::Instance()->setAccountToken(QStringLiteral("token-of-the-test"));
        useMachine(QStringLiteral("M760"));
    }

    void init()
    {
        brushes.server.clearRequests();
        brushes.answerLists();
        useMachine(QStringLiteral("M760"));
    }

    // The first tool bar shown in the process asks for both lists; later
    // showings do not, a machine change does again. (First in this class:
    // the flag lives for the whole process.)
    void listsAreRequestedOnFirstShowAndMachineChange()
    {
        CanvasToolBar first;
        first.initWin();
        first.show();
        QVERIFY(testsupport::waitUntil([this] { return brushes.server.requestCount() == 2; }));
        first.hide();
        first.show();
        CanvasToolBar second;
        second.initWin();
        second.show();
        QVERIFY(testsupport::waitUntil([&] {
            return clientsOf(first.item(BarItem_Operate)) == 0 && clientsOf(second.item(BarItem_Operate)) == 0;
        }));
        QCOMPARE(brushes.server.requestCount(), 2);

        useMachine(QStringLiteral("M720"));
        second.deviceChange(Common::Instance()->getCurrentDevice());
        QVERIFY(testsupport::waitUntil([this] { return brushes.server.requestCount() == 4; }));
        QCOMPARE(bodyOf(brushes.requests(false).last()).value("deviceType").toString(), QStringLiteral("M720"));
    }

    // Bodies, addresses, request ids and the login token of both requests;
    // the foil list always asks for the model the server files foils under.
    void requestsCarryTheModelAndTheToken()
    {
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* item = bar.item(BarItem_Operate);
        QVERIFY(loadLists(item));
        const auto pens = brushes.requests(false);
        const auto foils = brushes.requests(true);
        QCOMPARE(pens.size(), 1);
        QCOMPARE(foils.size(), 1);
        QCOMPARE(pens.first().method, QByteArray("POST"));
        QCOMPARE(pens.first().path, QStringLiteral("/paintingBrush/queryList"));
        QCOMPARE(bodyOf(pens.first()), QJsonObject({{"deviceType", "M760"}}));
        QCOMPARE(pens.first().header("REQUEST_CODE"), QByteArray("HTTP_REQUEST_PAINTING_BRUSH"));
        QCOMPARE(pens.first().header("token"), QByteArray("token-of-the-test"));
        QCOMPARE(foils.first().path, QStringLiteral("/paintingBrush/queryList"));
        QCOMPARE(foils.first().query.queryItemValue("brushType"), QStringLiteral("FoilTransfer"));
        QCOMPARE(bodyOf(foils.first()), QJsonObject({{"deviceType", "M74"}}));
        QCOMPARE(foils.first().header("REQUEST_CODE"), QByteArray("HTTP_REQUEST_BZY_COLORLIST"));
        QCOMPARE(foils.first().header("token"), QByteArray("token-of-the-test"));
        // Each client goes once it was answered.
        QVERIFY(testsupport::waitUntil([item] { return clientsOf(item) == 0; }));
    }

    // The lists as the item and Common keep them.
    void listsAreStored()
    {
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* item = bar.item(BarItem_Operate);
        QVERIFY(loadLists(item));
        const QList<STRUCT_BRUSH_DATA> pens = Common::Instance()->getBrushData();
        QCOMPARE(pens.size(), 2);
        QCOMPARE(pens.first().brushCode, QStringLiteral("P05"));
        QCOMPARE(pens.first().brushId, 3);
        QCOMPARE(pens.first().brushLocalName, QStringLiteral("Fine"));
        QCOMPARE(pens.first().thickness, 0.5f);
        QCOMPARE(pens.first().colorList.size(), 2);
        QCOMPARE(pens.first().colorList.at(1).colorId, 13);
        QCOMPARE(item->penBrushList().size(), 2);
        const QHash<QString, STRUCT_BRUSH_DATA> foils = Common::Instance()->getBZYBrushData();
        QCOMPARE(foils.keys().size(), 2);
        QCOMPARE(foils.value("FB").colorList.at(1).colorLocalName, QStringLiteral("Silver"));
        QCOMPARE(Common::Instance()->getBZYColorNames().value("Gold"), QStringLiteral("#D4AF37"));
    }

    // Duplicate codes, elements that are no objects and missing keys.
    void replyFixture()
    {
        const QByteArray reply = R"({"ok":false,"data":[
            {"brushCode":"FN","brushId":1,"colorList":[{"color":"#111111","colorLocalName":"First"}]},
            "not an object",
            {"brushId":"text","colorList":[{"colorId":5}]},
            {"brushCode":"FN","brushId":2,"thickness":1.5,"colorList":[{"color":"#222222","colorLocalName":"Second"}]}
        ]})";
        const brushlist::Reply parsed = brushlist::parse(reply);
        QCOMPARE(parsed.kind, brushlist::Reply::Ok);
        QCOMPARE(parsed.brushes.size(), 4);
        const STRUCT_BRUSH_DATA& empty = parsed.brushes.at(1);
        QCOMPARE(empty.brushCode, QString());
        QCOMPARE(empty.brushId, 0);
        QCOMPARE(empty.thickness, 0.0f);
        QVERIFY(empty.colorList.isEmpty());
        const STRUCT_BRUSH_DATA& partial = parsed.brushes.at(2);
        QCOMPARE(partial.brushId, 0);  // not a number
        QCOMPARE(partial.colorList.size(), 1);
        QCOMPARE(partial.colorList.first().colorId, 5);
        QCOMPARE(partial.colorList.first().color, QString());

        const QHash<QString, STRUCT_BRUSH_DATA> table = brushlist::foilTable(parsed.brushes);
        QCOMPARE(table.size(), 2);               // "FN" and the empty code
        QCOMPARE(table.value("FN").brushId, 2);  // the later one wins
        QCOMPARE(table.value("FN").thickness, 1.5f);
        QVERIFY(table.contains(QString()));

        QCOMPARE(brushlist::parse(R"({"ok":false,"msg":"refused"})").brushes.size(), 0);
        QCOMPARE(brushlist::parse("[1,2]").kind, brushlist::Reply::NotObject);
        QCOMPARE(brushlist::parse("{broken").kind, brushlist::Reply::NotJson);
        QVERIFY(!brushlist::parse("{broken").parseError.isEmpty());
    }

    // Replies that cannot be read leave the lists as they were; an object
    // without "data" empties them; HTTP failures change nothing.
    void badReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("emptied");
        QTest::addColumn<QString>("warning");
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << false << "Failed to parse text message";
        QTest::newRow("not an object") << 200 << QByteArray("[]") << false << "that is not an object";
        QTest::newRow("no data") << 200 << QByteArray(R"({"ok":false,"code":500})") << true << QString();
        QTest::newRow("server error") << 502 << QByteArray("bad gateway") << false << QString();
    }

    void badReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(bool, emptied);
        QFETCH(QString, warning);
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* item = bar.item(BarItem_Operate);
        QVERIFY(loadLists(item));

        testsupport::FakeHttpServer::Handler answer = [status, reply](const testsupport::RecordedRequest&) {
            testsupport::FakeResponse response = testsupport::FakeResponse::json(reply, status);
            if (status != 200)
                response.contentType = "text/plain";
            return response;
        };
        brushes.server.route("POST", QStringLiteral("/paintingBrush/queryList"), answer);
        if (!warning.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^PenBrush_Frame_HTTP:.*") + warning));
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^materialColor/queryList:.*") + warning));
        }
        item->getPainterBrush();
        item->getBzyMaterialColor();
        QVERIFY(testsupport::waitUntil([item] { return clientsOf(item) == 0; }));
        QCOMPARE(item->penBrushList().isEmpty(), emptied);
        QCOMPARE(item->foilBrushHash().isEmpty(), emptied);
        QCOMPARE(Common::Instance()->getBrushData().isEmpty(), emptied);
        QCOMPARE(Common::Instance()->getBZYBrushData().isEmpty(), emptied);
        // Names once learnt stay.
        QVERIFY(Common::Instance()->getBZYColorNames().contains("Gold"));
    }

    // After a machine change the older request may be answered last: only
    // the latest request's list is kept.
    void lateReplyOfAnEarlierMachineIsDropped()
    {
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* item = bar.item(BarItem_Operate);
        testsupport::FakeResponse slow =
            testsupport::FakeResponse::json(R"({"data":[{"brushCode":"OLD","brushId":1}]})");
        slow.delayMs = 2000;
        brushes.server.enqueue("POST", QStringLiteral("/paintingBrush/queryList"), slow);
        item->getPainterBrush();
        QVERIFY(testsupport::waitUntil([this] { return brushes.server.requestCount() == 1; }));
        useMachine(QStringLiteral("M720"));
        item->getPainterBrush();
        QVERIFY(testsupport::waitUntil([item] { return clientsOf(item) == 0; }, 15000));
        QCOMPARE(item->penBrushList().size(), 2);
        QCOMPARE(item->penBrushList().first().brushCode, QStringLiteral("P05"));
        QCOMPARE(Common::Instance()->getBrushData().first().brushCode, QStringLiteral("P05"));
    }

    // A pen choice: swatch ring, then the attributes with one colour name per
    // brush that lists the colour exactly (upper case).
    void penChoice_data()
    {
        QTest::addColumn<float>("width");
        QTest::addColumn<QString>("strokeWidth");
        QTest::newRow("half a millimetre") << 0.5f << "1.42";
        QTest::newRow("no width") << 0.0f << "2.84";
        QTest::newRow("negative width") << -1.0f << "2.84";
        QTest::newRow("ten millimetres") << 10.0f << "28.35";
        QTest::newRow("two millimetres") << 2.0f << "5.67";
        QTest::newRow("one millimetre") << 1.0f << "2.84";
    }

    void penChoice()
    {
        QFETCH(float, width);
        QFETCH(QString, strokeWidth);
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* item = bar.item(BarItem_Operate);
        QVERIFY(loadLists(item));
        AttributeRecorder recorder(item);
        QVERIFY(QMetaObject::invokeMethod(item, "slot_penBrushColor", Q_ARG(QString, QStringLiteral("pen")),
                                          Q_ARG(QString, QStringLiteral("#ff0000")), Q_ARG(float, width),
                                          Q_ARG(bool, true), Q_ARG(QString, QStringLiteral("3")),
                                          Q_ARG(QString, QStringLiteral("12"))));
        QCOMPARE(recorder.requests.size(), 1);
        QCOMPARE(recorder.requests.first(),
                 QStringList({"stroke=#FF0000", "stroke-width=" + strokeWidth, "pen-group-id=3", "pen-color-id=12",
                              "color-name=Red", "color-name=Signal red"}));
        CutPushButton* swatch = item->colorButton();
        QCOMPARE(swatch->property("style").toString(), QStringLiteral("pen"));
        QCOMPARE(swatch->property("pen_color").toString(), QStringLiteral("#FF0000"));
        QCOMPARE(swatch->property("pen_width").toFloat(), width);
        QCOMPARE(swatch->getBorderColor(), QColor(Qt::red));
        QCOMPARE(swatch->tipContent(), QStringLiteral("cut_ModifyPenProperties"));
    }

    // The other keys of the choice.
    void otherChoices_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("change");
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QString>("tip");
        QTest::newRow("fill") << "brush" << true << QStringList{"fill=#12AB34"} << QColor("#12AB34")
                              << "cut_ModifyMaterialColor";
        QTest::newRow("fill shown only") << "brush" << false << QStringList() << QColor("#12AB34")
                                         << "cut_ModifyMaterialColor";
        QTest::newRow("pen shown only") << "pen" << false << QStringList() << QColor("#242421")
                                        << "cut_ModifyPenProperties";
        QTest::newRow("several") << "other" << true << QStringList() << QColor(Qt::white)
                                 << "cut_NoSetMultiObjectProperties";
        QTest::newRow("none") << "none" << true << QStringList() << QColor(Qt::white) << "cut_NoSetProperties";
        QTest::newRow("unknown") << "strange" << true << QStringList() << QColor(Qt::white) << QString();
    }

    void otherChoices()
    {
        QFETCH(QString, key);
        QFETCH(bool, change);
        QFETCH(QStringList, pairs);
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* item = bar.item(BarItem_Operate);
        AttributeRecorder recorder(item);
        QVERIFY(QMetaObject::invokeMethod(item, "slot_penBrushColor", Q_ARG(QString, key),
                                          Q_ARG(QString, QStringLiteral("#12ab34")), Q_ARG(float, 1.0f),
                                          Q_ARG(bool, change)));
        QCOMPARE(recorder.requests, pairs.isEmpty() ? QList<QStringList>() : QList<QStringList>{pairs});
        CutPushButton* swatch = item->colorButton();
        QCOMPARE(swatch->property("style").toString(), key);
        QTEST(swatch->getBackColor(), "face");
        QTEST(swatch->tipContent(), "tip");
        if (key == QLatin1String("brush"))
            QCOMPARE(swatch->property("brush_color").toString(), QStringLiteral("#12AB34"));
        // A fill choice never touches the ring.
        if (key != QLatin1String("pen"))
            QCOMPARE(swatch->getBorderColor(), QColor(Qt::black));
    }

    // The swatch's tip, shown while the pointer rests on it, goes when a
    // click opens the colour pop-up below it: it would cover the pop-up's
    // title. Whether the tip was due or already shown.
    void swatchTipGoesWhenThePopupOpens_data()
    {
        QTest::addColumn<bool>("tipShown");
        QTest::newRow("tip due") << false;
        QTest::newRow("tip shown") << true;
    }

    void swatchTipGoesWhenThePopupOpens()
    {
        QFETCH(bool, tipShown);
        CanvasToolBar bar;
        bar.initWin();
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        ToolBarItem* item = bar.item(BarItem_Operate);
        QVERIFY(QMetaObject::invokeMethod(item, "slot_penBrushColor", Q_ARG(QString, QStringLiteral("brush")),
                                          Q_ARG(QString, QStringLiteral("#12ab34")), Q_ARG(float, 1.0f),
                                          Q_ARG(bool, false)));
        CutPushButton* swatch = item->colorButton();
        QVERIFY(swatch->isVisible());
        Jxen::JxToolTip* tips = Jxen::JxToolTip::Instance();
        QTest::mouseMove(swatch, swatch->rect().center());
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(swatch, &enter);
        QVERIFY(tips->showTimer().isActive());
        if (tipShown) {
            QMetaObject::invokeMethod(const_cast<QTimer*>(&tips->showTimer()), "timeout");
            QTRY_VERIFY(tips->currentTip() && tips->currentTip()->isVisible());
        }
        QTest::mouseClick(swatch, Qt::LeftButton, Qt::NoModifier, swatch->rect().center());
        QVERIFY(item->colorWorkbench() && item->colorWorkbench()->isVisible());
        QVERIFY(!tips->showTimer().isActive());
        QTRY_VERIFY(!tips->currentTip() || !tips->currentTip()->isVisible());
    }
};

DORVIK_TEST_MAIN(TestToolBarColourLists)
#include "tst_toolbar_colour_lists.moc"
