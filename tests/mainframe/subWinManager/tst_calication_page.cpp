// The pressure calibration page against the fake HTTP server and a fake
// bridge: the joined material lists, tab choice by the bridge's selection,
// search, compatibility toasts, the steps of both flows with the heights the
// page reports, and the sizes and choices of its components.
#include "SceneWindow.h"
#include "TestSupport.h"

#include "FakeHttpServer.h"
#include "JxConfigManager.h"
#include "JxWebCommon.h"
#include "WindowHostRecorder.h"
#include "caliqml.h"
#include "JxWholeRepaint.h"
#include "jxSubWinManager.h"

#include <QScopeGuard>
#include <QImageReader>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWidget>
#include <QScreen>

#include <algorithm>
#include <memory>

using testsupport::FakeHttpServer;
using testsupport::FakeResponse;

namespace {

// What the page sees of the bridge, recording what it asks of it.
class FakeCaliBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString subplateCode MEMBER subplateCode NOTIFY subplateCodeChanged)
    Q_PROPERTY(QStringList operateList MEMBER operateList NOTIFY operateListChanged)
    Q_PROPERTY(QVariant selectIndex READ selectIndex WRITE setSelectIndex NOTIFY selectIndexChanged)
    Q_PROPERTY(bool inMake MEMBER inMake NOTIFY inMakeChanged)
    Q_PROPERTY(bool canNext READ canNext WRITE setCanNext NOTIFY canNextChanged)
    Q_PROPERTY(bool chcekingLoad MEMBER chcekingLoad NOTIFY chcekingLoadChanged)
    Q_PROPERTY(bool login MEMBER login NOTIFY loginChanged)
    Q_PROPERTY(bool isAlign MEMBER isAlign NOTIFY isAlignChanged)

public:
    QString subplateCode = QStringLiteral("GeneralBasePlate");
    QStringList operateList{QStringLiteral("_ct_jc")};
    QVariant selected;
    bool inMake = false;
    bool next = false;
    bool chcekingLoad = false;
    bool login = false;
    bool isAlign = false;
    QVariantList localCustoms;
    QStringList calls;
    QList<int> heights;
    QVariantMap lastCut;
    QList<QVariantList> toasts;

    QVariant selectIndex() const { return selected; }
    void setSelectIndex(const QVariant& value)
    {
        selected = value.toMap();
        emit selectIndexChanged();
    }
    bool canNext() const { return next; }
    void setCanNext(bool value)
    {
        next = value;
        emit canNextChanged(value);
    }

    Q_INVOKABLE void onQmlHeightChanged(int height) { heights << height; }
    Q_INVOKABLE void closeCalibrationWindow() { calls << QStringLiteral("closeCalibrationWindow"); }
    Q_INVOKABLE void returnMake(bool finish = false) { calls << QStringLiteral("returnMake:%1").arg(finish); }
    Q_INVOKABLE void showExitCalibration() { calls << QStringLiteral("showExitCalibration"); }
    Q_INVOKABLE void uploadPlate() { calls << QStringLiteral("uploadPlate"); }
    Q_INVOKABLE void checkedPlate(bool fromAlign = false) { calls << QStringLiteral("checkedPlate:%1").arg(fromAlign); }
    Q_INVOKABLE void sendToCanvas(const QString& data) { calls << QStringLiteral("sendToCanvas:") + data; }
    Q_INVOKABLE void start_cut(QVariant data)
    {
        lastCut = data.toMap();
        calls << QStringLiteral("start_cut");
    }
    Q_INVOKABLE void save_cutPress(int index) { calls << QStringLiteral("save_cutPress:%1").arg(index); }
    Q_INVOKABLE void start_Aligncut(QVariant data)
    {
        lastCut = data.toMap();
        calls << QStringLiteral("start_Aligncut");
    }
    Q_INVOKABLE void checkDeviceConnectInAlign(bool fromAlign = false)
    {
        calls << QStringLiteral("checkDeviceConnectInAlign:%1").arg(fromAlign);
    }
    Q_INVOKABLE void cutStop() { calls << QStringLiteral("cutStop"); }
    Q_INVOKABLE void showToast(const QString& text, int type) { toasts << QVariantList{text, type}; }
    Q_INVOKABLE void openHelpCenter() { calls << QStringLiteral("openHelpCenter"); }
    Q_INVOKABLE QVariant getLocalCustomMaterials()
    {
        calls << QStringLiteral("getLocalCustomMaterials");
        return QVariantMap{{"data", localCustoms}};
    }
    QVariantList bundledGroups;
    Q_INVOKABLE QVariant getBundledMaterials()
    {
        calls << QStringLiteral("getBundledMaterials");
        return QVariantMap{{"data", bundledGroups}};
    }

signals:
    void subplateCodeChanged();
    void operateListChanged();
    void selectIndexChanged();
    void inMakeChanged();
    void canNextChanged(bool canNext);
    void chcekingLoadChanged();
    void loginChanged();
    void isAlignChanged();
    void caliFnish();
    void canStartCalirate(bool state);
    void disconnectOnCuting();
    void connectOnCuting();
    void closeFromAlign();
    void enterAlignPre();
};

QJsonObject knife(const QString& name, int def = 650)
{
    return QJsonObject{{"knifeName", name},     {"knifeCode", "Base"},   {"defaultCutPressure", def},
                       {"minCutPressure", 600}, {"maxCutPressure", 700}, {"cutPressureOffset", 0}};
}

QJsonObject material(int id, int type, const QString& title, QJsonArray mats = {"GeneralBasePlate"},
                     QJsonArray knives = {knife("cut_fine_blade")}, bool compatible = true)
{
    return QJsonObject{{"id", id},
                       {"materialTypeId", type},
                       {"localizedName", title},
                       {"isCompatible", compatible},
                       {"supportSubplateCodeList", mats},
                       {"supportKnifeConfigList", knives}};
}

// The page's folder in the source tree (its qrc twin is the application's).
QUrl pageFolder()
{
    return QUrl::fromLocalFile(testsupport::sourcePath(QStringLiteral("resources/calication")) + QLatin1Char('/'));
}

QByteArray componentSource(const char* body)
{
    return "import QtQuick 2.15\nimport \"" + pageFolder().toString().toUtf8() + "\"\n" + body;
}

// An item of the scene by object name, through the visual children (popups
// live in the window's overlay).
QByteArray groupsReply(const QJsonArray& groups)
{
    return QJsonDocument(QJsonObject{{"code", 0}, {"data", groups}}).toJson(QJsonDocument::Compact);
}

QJsonArray twoGroups()
{
    return QJsonArray{
        QJsonObject{
            {"materialTypeId", 3},
            {"localizedMaterialType", "Paper"},
            {"sourceMaterialVOList", QJsonArray{material(31, 3, "Card paper"), material(32, 3, "Vinyl sticker")}}},
        QJsonObject{{"materialTypeId", 5},
                    {"localizedMaterialType", "Film"},
                    {"sourceMaterialVOList", QJsonArray{material(12, 5, "Glossy VINYL"), material(13, 5, "Iron-on")}}}};
}

// The pixels of an area of the window's picture (its backing store, what the
// screen shows; the area in logical pixels) in the light neutral greys of
// the loading placeholders: neither white nor a card's colours.
int greyPixels(QWidget& window, const QRect& area)
{
    const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QRect inShot =
        QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect() & shot.rect();
    int count = 0;
    for (int y = inShot.top(); y <= inShot.bottom(); ++y) {
        for (int x = inShot.left(); x <= inShot.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            const int low = std::min({qRed(p), qGreen(p), qBlue(p)});
            const int high = std::max({qRed(p), qGreen(p), qBlue(p)});
            count += low >= 0xE0 && high <= 0xFA && high - low <= 6;
        }
    }
    return count;
}

}  // namespace

class TestCalicationPage : public QObject {
    Q_OBJECT

    JxWebCommon shared;
    std::unique_ptr<FakeHttpServer> server;
    std::unique_ptr<FakeCaliBridge> bridge;
    std::unique_ptr<QQuickView> view;

    QPointer<QQuickItem> hosted;  // a page in a view of the test's own
    QQuickItem* root() const { return hosted ? hosted.data() : view->rootObject(); }
    QVariant prop(const char* name) const { return root()->property(name); }
    QVariant call(const char* function, const QVariant& argument = QVariant())
    {
        QVariant result;
        if (argument.isValid())
            QMetaObject::invokeMethod(root(), function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
        else
            QMetaObject::invokeMethod(root(), function, Q_RETURN_ARG(QVariant, result));
        return result;
    }
    QStringList tabs() const
    {
        QStringList titles;
        for (const QVariant& tab : prop("tabList").toList())
            titles << tab.toMap().value("title").toString();
        return titles;
    }
    QStringList shownTitles() const
    {
        auto* grid = root()->findChild<QQuickItem*>(QStringLiteral("materialGrid"));
        QStringList titles;
        QObject* model = grid ? grid->property("model").value<QObject*>() : nullptr;
        const int count = model ? model->property("count").toInt() : 0;
        for (int i = 0; i < count; ++i) {
            QJSValue item;
            QMetaObject::invokeMethod(model, "get", Q_RETURN_ARG(QJSValue, item), Q_ARG(int, i));
            titles << item.property("title").toString();
        }
        return titles;
    }
    QObject* button(const char* objectName) const { return root()->findChild<QObject*>(QLatin1String(objectName)); }
    void click(const char* objectName) { QMetaObject::invokeMethod(button(objectName), "clicked"); }

    void load()
    {
        view = std::make_unique<QQuickView>();
        view->rootContext()->setContextProperty(QStringLiteral("CailBridge"), bridge.get());
        view->rootContext()->setContextProperty(QStringLiteral("webBridge"), &shared);
        view->setSource(pageFolder().resolved(QUrl(QStringLiteral("Calication.qml"))));
        QString errors;
        for (const QQmlError& error : view->errors())
            errors += error.toString() + QLatin1Char('\n');
        QVERIFY2(view->status() == QQuickView::Ready, qPrintable(errors));
        call("initAllMaterial");
    }

private slots:
    void initTestCase()
    {
        registerFakeQmlModules(&shared);
        registerCalibrationQmlTypes();
        server = std::make_unique<FakeHttpServer>();
        QVERIFY(server->listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server->baseUrl() + "/");
    }

    void init()
    {
        server->clearRoutes();
        server->clearRequests();
        server->route("POST", "/material/queryAllList", FakeResponse::json(groupsReply(twoGroups())));
        server->route("POST", "/customMaterial/queryList", FakeResponse::json(groupsReply({})));
        bridge = std::make_unique<FakeCaliBridge>();
    }

    void cleanup()
    {
        view.reset();
        hosted.clear();
    }

    void loadingJoinsTheTwoLists_data()
    {
        QTest::addColumn<bool>("login");
        QTest::addColumn<QString>("customSource");
        QTest::newRow("logged out: local file") << false << "local";
        QTest::newRow("logged in: server") << true << "server";
    }

    void loadingJoinsTheTwoLists()
    {
        QFETCH(bool, login);
        QFETCH(QString, customSource);
        const QJsonArray customs{material(71, -29, "My vinyl", {}), material(72, -29, "My card", {})};
        bridge->login = login;
        if (login)
            server->route("POST", "/customMaterial/queryList", FakeResponse::json(groupsReply(customs)));
        else
            bridge->localCustoms = customs.toVariantList();
        server->route("POST", "/material/queryAllList", FakeResponse::json(groupsReply({})));
        load();
        QTRY_VERIFY(!prop("isLoading").toBool());
        QCOMPARE(tabs(), QStringList{"cut_Customize"});
        QCOMPARE(shownTitles(), (QStringList{"My vinyl", "My card"}));
        QCOMPARE(server->requests("POST", "/customMaterial/queryList").size(), login ? 1 : 0);
        QCOMPARE(bridge->calls.contains("getLocalCustomMaterials"), !login);

        const QJsonObject body =
            QJsonDocument::fromJson(server->requests("POST", "/material/queryAllList").first().body).object();
        QCOMPARE(body.value("searchType").toInt(), 1);
        QCOMPARE(body.value("isCalibrateMode").toBool(), true);
        QCOMPARE(body.value("subplateGroupQueryForm").toObject().value("subplateCode").toString(),
                 QStringLiteral("GeneralBasePlate"));
        QCOMPARE(body.value("subplateGroupQueryForm").toObject().value("toolCodeList").toArray(), QJsonArray{"Base"});
    }

    void alignDefaultPreselectsItsMaterial()
    {
        server->route("GET", "/config/queryByKey",
                      FakeResponse::json(R"({"code":0,"data":{"configId":1,"configValue":"32"}})"));
        bridge->isAlign = true;
        view = std::make_unique<QQuickView>();
        view->rootContext()->setContextProperty(QStringLiteral("CailBridge"), bridge.get());
        view->setSource(pageFolder().resolved(QUrl(QStringLiteral("Calication.qml"))));
        QCOMPARE(view->status(), QQuickView::Ready);
        call("queryAlignMaterial");
        QTRY_COMPARE(prop("alignDefaultIndex").toInt(), 32);
        QCOMPARE(server->requests("GET", "/config/queryByKey").first().query.queryItemValue("configKey"),
                 QStringLiteral("default_vinyl"));
        call("initAllMaterial");
        QTRY_VERIFY(!prop("isLoading").toBool());
        QCOMPARE(bridge->selected.toMap(), (QVariantMap{{"materialTypeId", 3}, {"id", 32}}));
        QCOMPARE(prop("selectedIndex").toInt(), 1);
    }

    void httpRepliesReachThePage_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("data");
        QTest::newRow("array") << QByteArray(R"({"data":[1,2]})") << "[1,2]";
        QTest::newRow("array in a text") << QByteArray(R"({"data":"[1,2]"})") << "[1,2]";
        QTest::newRow("object in a text") << QByteArray("{\"data\":\"{\\\"a\\\":1}\"}") << R"({"a":1})";
        QTest::newRow("plain text stays") << QByteArray(R"({"data":"ok"})") << R"("ok")";
        QTest::newRow("not an object") << QByteArray("[1]") << "null";
    }

    void httpRepliesReachThePage()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, data);
        const QVariant reply = CaliHttp::parseReply(body);
        const QString shown =
            reply.isValid() ? QString::fromUtf8(
                QJsonDocument::fromVariant(QVariantList{reply.toMap().value("data")}).toJson(QJsonDocument::Compact))
                            : QStringLiteral("[null]");
        QCOMPARE(shown, QLatin1Char('[') + data + QLatin1Char(']'));
    }

    // Without the server the machine's bundled material is offered, next to
    // the local custom materials; a server that answers is never replaced.
    void unreachableServerOffersTheBundledMaterial()
    {
        // The connection closes without an answer, as when the server is
        // not reachable.
        server->route("POST", "/material/queryAllList", FakeResponse::dropped());
        bridge->bundledGroups =
            QVariantList{QJsonObject{{"materialTypeId", 10},
                                     {"localizedMaterialType", "Vinyl"},
                                     {"sourceMaterialVOList", QJsonArray{material(52, 10, "Vinyl")}}}
                             .toVariantMap()};
        bridge->localCustoms = QJsonArray{material(71, -29, "My vinyl", {})}.toVariantList();
        load();
        QTRY_VERIFY(!prop("isLoading").toBool());
        QCOMPARE(prop("manualIndex").toInt(), -1);
        QCOMPARE(tabs(), (QStringList{"cut_Customize", "Vinyl"}));
        call("openTab", 1);
        QCOMPARE(shownTitles(), QStringList{"Vinyl"});

        // A server that answers keeps its own list.
        bridge->calls.clear();
        server->route("POST", "/material/queryAllList", FakeResponse::json(groupsReply(twoGroups())));
        call("reset");
        call("initAllMaterial");
        QTRY_VERIFY(!prop("isLoading").toBool());
        QVERIFY(!bridge->calls.contains("getBundledMaterials"));
        QVERIFY(tabs().contains("Paper") && !tabs().contains("Vinyl"));
    }

    void bothListsEmptyShowsTheNetworkError()
    {
        server->route("POST", "/material/queryAllList", FakeResponse::json("{}", 500));
        load();
        QTRY_COMPARE(prop("manualIndex").toInt(), 3);
        QVERIFY(button("reloadButton")->property("visible").toBool());
        // Searching does nothing on the error page.
        call("search", QStringLiteral("x"));
        QCOMPARE(prop("manualIndex").toInt(), 3);
    }

    void selectionChoosesTheTab_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("selected");
        QTest::newRow("tab of type 5") << 5 << 1 << 0;
        QTest::newRow("no tab of the type") << 9 << 0 << -1;
    }

    void selectionChoosesTheTab()
    {
        QFETCH(int, type);
        QFETCH(int, tab);
        QFETCH(int, selected);
        bridge->selected = QVariantMap{{"materialTypeId", type}, {"id", 12}};
        load();
        QTRY_VERIFY(!prop("isLoading").toBool());
        QCOMPARE(tabs(), (QStringList{"Paper", "Film"}));
        QCOMPARE(root()->findChild<QObject*>("tabBar")->property("currentIndex").toInt(), tab);
        QCOMPARE(prop("selectedIndex").toInt(), selected);
    }

    void searchAcrossTabs()
    {
        bridge->localCustoms = QVariantList{material(71, -29, "vinyl of mine", {}).toVariantMap()};
        load();
        QTRY_VERIFY(!prop("isLoading").toBool());
        QCOMPARE(tabs().first(), QStringLiteral("cut_Customize"));
        call("clickCard", 0);
        QCOMPARE(prop("selectedIndex").toInt(), 0);
        call("search", QStringLiteral("  VINYL "));
        // Non-negative types ascending, then the custom list.
        QCOMPARE(shownTitles(), (QStringList{"Vinyl sticker", "Glossy VINYL", "vinyl of mine"}));
        QCOMPARE(prop("selectedIndex").toInt(), -1);  // "Next" inactive again
        QVERIFY(!button("tabBar")->property("visible").toBool());
        call("search", QStringLiteral("nothing like it"));
        QCOMPARE(prop("manualIndex").toInt(), 2);
        call("search", QString());
        QCOMPARE(prop("manualIndex").toInt(), -1);
        QCOMPARE(shownTitles(), QStringList{"vinyl of mine"});
    }

    void incompatibleCardsToast_data()
    {
        QTest::addColumn<QString>("subplate");
        QTest::addColumn<QJsonObject>("card");
        QTest::addColumn<QString>("toast");
        QTest::newRow("custom without the fine blade")
            << "GeneralBasePlate" << material(0, -29, "Custom", {}, {knife("cut_deep_blade")}) << "cut_ConsumableOnly";
        QTest::newRow("mat kind missing: none") << "NoneBasePlate" << material(40, 3, "Paper") << "cut_ConsumablePads";
        QTest::newRow("mat kind missing: other")
            << "CardBasePlate" << material(40, 3, "Paper") << "cut_ConsumableNotPads";
    }

    void incompatibleCardsToast()
    {
        QFETCH(QString, subplate);
        QFETCH(QJsonObject, card);
        QFETCH(QString, toast);
        bridge->subplateCode = subplate;
        server->route("POST", "/material/queryAllList",
                      FakeResponse::json(groupsReply({QJsonObject{{"materialTypeId", 3},
                                                                  {"localizedMaterialType", "Paper"},
                                                                  {"sourceMaterialVOList", QJsonArray{card}}}})));
        load();
        QTRY_VERIFY(!prop("isLoading").toBool());
        call("clickCard", 0);
        QCOMPARE(prop("selectedIndex").toInt(), -1);
        QCOMPARE(bridge->toasts.size(), 1);
        QVERIFY2(bridge->toasts.first().at(0).toString().startsWith(toast),
                 qPrintable(bridge->toasts.first().at(0).toString()));
        QCOMPARE(bridge->toasts.first().at(1).toInt(), 4);
    }

    void calibrationSteps()
    {
        load();
        QTRY_VERIFY(!prop("isLoading").toBool());
        QCOMPARE(bridge->heights.last(), 564);
        call("clickCard", 1);  // "Vinyl sticker", material 32 of type 3
        click("rightButton");
        QCOMPARE(prop("currentStackIndex").toInt(), 1);
        QVERIFY(bridge->calls.contains("checkedPlate:0"));
        QVERIFY(prop("returnVisable").toBool());

        // Start acts only once the mat is checked.
        click("rightButton");
        QVERIFY(!bridge->calls.contains("start_cut"));
        bridge->setCanNext(true);
        click("rightButton");
        QVERIFY(bridge->calls.contains("start_cut"));
        QCOMPARE(bridge->lastCut.value("knifeName").toString(), QStringLiteral("cut_fine_blade"));
        QCOMPARE(bridge->lastCut.value("materialTypeId").toInt(), 3);
        QCOMPARE(bridge->lastCut.value("id").toInt(), 32);

        emit bridge->canStartCalirate(true);
        QVERIFY(prop("caliing").toBool());
        QCOMPARE(bridge->heights.last(), 540);
        bridge->calls.clear();
        emit bridge->caliFnish();
        QCOMPARE(prop("currentStackIndex").toInt(), 2);
        QCOMPARE(bridge->heights.last(), 548);
        QCOMPARE(bridge->calls, QStringList{"uploadPlate"});

        // Pick "7" in the result field: index 6 is saved.
        auto* field = root()->findChild<QQuickItem*>("resultField");
        QVERIFY(field);
        click("rightButton");  // nothing picked yet
        QVERIFY(!bridge->calls.contains("save_cutPress:6"));
        QMetaObject::invokeMethod(field, "closePopup");
        field->setProperty("currentIndex", 6);
        field->setProperty("select", true);
        click("rightButton");
        QVERIFY(bridge->calls.contains("save_cutPress:6"));
        QCOMPARE(prop("currentStackIndex").toInt(), 3);
        QCOMPARE(bridge->heights.last(), 538);
        click("rightButton");
        QVERIFY(bridge->calls.contains("returnMake:1"));
    }

    // The alignment's pressure field writes the tool's pressure and the
    // offset as the program's language writes whole numbers: no group sign
    // in German ("1.150" reads as a decimal there), Arabic digits in Arabic.
    void pressureInTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("text");
        QTest::newRow("en") << "en_US" << 5 << "1150 +5";
        QTest::newRow("de") << "de_DE" << -5 << "1150 -5";
        const QLocale arabic(QStringLiteral("ar_EG"));
        QTest::newRow("ar") << "ar_EG" << -5 << QStringLiteral("١١٥٠ ") + arabic.negativeSign() + QStringLiteral("٥");
    }

    void pressureInTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(int, offset);
        QFETCH(QString, text);
        load();
        QTRY_VERIFY(!prop("isLoading").toBool());
        QLocale::setDefault(QLocale(locale));
        const auto english = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
        auto* field = root()->findChild<QQuickItem*>(QStringLiteral("pressureField"));
        auto* shown = root()->findChild<QQuickItem*>(QStringLiteral("pressureText"));
        QVERIFY(field && shown);
        field->setProperty("defaultValue", 1150);
        field->setProperty("offset", offset);
        QCOMPARE(shown->property("text").toString(), text);
    }

    void takingTheMatOutBeforeTheGrid_data()
    {
        QTest::addColumn<bool>("inMake");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("step");
        QTest::newRow("checked mat: unload and check again")
            << false << true << QStringList{"uploadPlate", "checkedPlate:0"} << 1;
        QTest::newRow("checked mat of the make page: the make page unloads it")
            << true << true << QStringList{R"(sendToCanvas:{"id":"makeUnload"})"} << 1;
        QTest::newRow("no checked mat: back to the materials") << false << false << QStringList{"uploadPlate"} << 0;
    }

    void takingTheMatOutBeforeTheGrid()
    {
        QFETCH(bool, inMake);
        QFETCH(bool, checked);
        QFETCH(QStringList, calls);
        QFETCH(int, step);
        bridge->inMake = inMake;
        load();
        QTRY_VERIFY(!prop("isLoading").toBool());
        root()->setProperty("currentStackIndex", 1);
        if (checked)
            bridge->setCanNext(true);
        QCOMPARE(prop("uiInMake").toBool(), checked);
        bridge->calls.clear();
        click("leftButton");
        QCOMPARE(bridge->calls.value(0), calls.value(0));
        QTRY_COMPARE(bridge->calls, calls);
        QCOMPARE(prop("currentStackIndex").toInt(), step);
        QVERIFY(!prop("uiInMake").toBool());
        QVERIFY(!bridge->canNext());
    }

    void backArrowFromMakeReturnsAndCloses()
    {
        bridge->inMake = true;
        load();
        QTRY_VERIFY(!prop("isLoading").toBool());
        call("goBack");
        QCOMPARE(bridge->calls.mid(bridge->calls.indexOf("returnMake:0")),
                 (QStringList{"returnMake:0", "closeCalibrationWindow"}));
    }

    void alignmentSteps()
    {
        bridge->isAlign = true;
        QSignalSpy reported(&shared, &JxWebCommon::sig_reportEvent);
        load();
        QTRY_VERIFY(!prop("isLoading").toBool());
        call("clickCard", 0);
        click("rightButton");
        QCOMPARE(prop("currentStackIndex").toInt(), 4);
        QCOMPARE(bridge->heights.last(), 528);
        QMetaObject::invokeMethod(button("pressurePlus"), "clicked");
        QCOMPARE(prop("knifeData").value<QJSValue>().property("cutPressureOffset").toInt(), 5);
        click("rightButton");
        QVERIFY(bridge->calls.contains("checkDeviceConnectInAlign:1"));
        emit bridge->enterAlignPre();
        QCOMPARE(prop("currentStackIndex").toInt(), 5);
        bridge->setCanNext(true);
        click("rightButton");
        QVERIFY(bridge->calls.contains("start_Aligncut"));
        QCOMPARE(bridge->lastCut.value("cutPressureOffset").toInt(), 5);
        emit bridge->canStartCalirate(true);
        click("stopButton");
        QCOMPARE(button("stopButton")->property("title").value<QObject*>()->property("text").toString(),
                 QStringLiteral("cut_start_cut"));
        emit bridge->caliFnish();
        QCOMPARE(prop("currentStackIndex").toInt(), 6);
        QCOMPARE(reported.count(), 1);
        QCOMPARE(reported.at(0).at(0).toString(), QStringLiteral("$PCView"));
        const QJsonObject common = reported.at(0).at(1).toJsonObject();
        QCOMPARE(common.value("page_code").toString(), QStringLiteral("dor00057"));
        QCOMPARE(common.value("page_name").toString(), QStringLiteral("auxiliary_cutting_completed"));
        QCOMPARE(common.value("page_title").toString(), QStringLiteral("辅助切割完成"));
        QSignalSpy closed(root(), SIGNAL(closeWin()));
        click("rightButton");
        QCOMPARE(closed.count(), 1);
    }

    void machineNoticesMoveThePage()
    {
        bridge->isAlign = true;
        load();
        QTRY_VERIFY(!prop("isLoading").toBool());
        // Connection back on the pressure step: back to the materials.
        root()->setProperty("currentStackIndex", 4);
        emit bridge->connectOnCuting();
        QCOMPARE(prop("currentStackIndex").toInt(), 0);
        // Back on the step before the cut with the mat checked: unload, then
        // check again a second later.
        root()->setProperty("currentStackIndex", 5);
        bridge->setCanNext(true);
        QVERIFY(prop("uiInAlign").toBool());
        bridge->calls.clear();
        emit bridge->connectOnCuting();
        QVERIFY(!prop("uiInAlign").toBool());
        QVERIFY(!bridge->canNext());
        QCOMPARE(bridge->calls, QStringList{"uploadPlate"});
        QTRY_COMPARE(bridge->calls, (QStringList{"uploadPlate", "checkedPlate:0"}));
        // A lost connection ends the overlay; leaving the alignment closes.
        emit bridge->canStartCalirate(true);
        emit bridge->disconnectOnCuting();
        QVERIFY(!prop("caliing").toBool());
        QSignalSpy closed(root(), SIGNAL(closeWin()));
        bridge->calls.clear();
        emit bridge->closeFromAlign();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(bridge->calls, QStringList{"uploadPlate"});
    }

    void componentSizes_data()
    {
        QTest::addColumn<int>("titleWidth");
        QTest::addColumn<int>("width");
        QTest::newRow("short title keeps the minimum") << 10 << 136;
        QTest::newRow("long title") << 120 << 180;
    }

    void componentSizes()
    {
        QFETCH(int, titleWidth);
        QFETCH(int, width);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(componentSource("CaliButton {}"), QUrl());
        std::unique_ptr<QObject> item(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
        // An empty title padded to the wanted width stands in for a text of it.
        QObject* title = item->property("title").value<QObject*>();
        title->setProperty("leftPadding", titleWidth);
        QCOMPARE(item->property("width").toInt(), width);
        QCOMPARE(item->property("height").toInt(), 36);
    }

    void disabledButtonAndFittingPromptStayQuiet()
    {
        QQuickView window;
        window.resize(400, 200);
        QQmlComponent component(window.engine());
        component.setData(
            componentSource("Item { width: 400; height: 200\n"
                            "  CaliButton { objectName: \"button\"; enabled: false; title.text: \"x\" }\n"
                            "  PromptText { objectName: \"prompt\"; y: 100; width: 300; text: \"fits\" } }"),
            QUrl());
        auto* item = qobject_cast<QQuickItem*>(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
        item->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QObject* button = item->findChild<QObject*>(QStringLiteral("button"));
        QSignalSpy clicked(button, SIGNAL(clicked()));
        QSignalSpy pressed(button, SIGNAL(pressed()));
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(20, 18));
        QCOMPARE(clicked.count() + pressed.count(), 0);
        // A prompt that fits shows no tool tip; cut short, it shows its text.
        QObject* prompt = item->findChild<QObject*>(QStringLiteral("prompt"));
        QObject* tip = nullptr;
        for (QObject* child : prompt->findChildren<QObject*>()) {
            if (QByteArray(child->metaObject()->className()).contains("ToolTip"))
                tip = child;
        }
        QVERIFY(tip);
        QTest::mouseMove(&window, QPoint(10, 108));
        QCOMPARE(prompt->property("isElided").toBool(), false);
        QVERIFY(!tip->property("visible").toBool());
        prompt->setProperty("text", QStringLiteral("a text far too long for the width it is given here, cut short"));
        QVERIFY(prompt->property("isElided").toBool());
        QTest::mouseMove(&window, QPoint(12, 109));
        QTRY_VERIFY(tip->property("visible").toBool());
        QCOMPARE(tip->property("text").toString(), prompt->property("text").toString());
        delete item;
    }

    void picturesOfThePageDecode()
    {
        // Every picture the page names exists beside it and decodes; the
        // animations have several frames.
        QFile page(testsupport::sourcePath(QStringLiteral("resources/calication/Calication.qml")));
        QVERIFY(page.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(page.readAll());
        for (const char* component : {"SelectField.qml"}) {
            QFile file(testsupport::sourcePath(QStringLiteral("resources/calication/") + QLatin1String(component)));
            QVERIFY(file.open(QIODevice::ReadOnly));
            text += QString::fromUtf8(file.readAll());
        }
        const QRegularExpression picture(QStringLiteral("qrc:/images/calication/([A-Za-z0-9_]+\\.(png|gif|svg))"));
        QSet<QString> names;
        for (auto match = picture.globalMatch(text); match.hasNext();)
            names << match.next().captured(1);
        QVERIFY(names.size() > 20);
        for (const QString& name : qAsConst(names)) {
            QImageReader reader(testsupport::sourcePath(QStringLiteral("resources/images/calication/") + name));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(name + QLatin1String(": ") + reader.errorString()));
            if (name.endsWith(QLatin1String(".gif")))
                QCOMPARE(reader.imageCount(), 8);
        }
    }


    // The page as the program hosts it, through the loading placeholders,
    // the material list and the next step: below the first card row, where
    // only placeholders ever stood, the window shows white. The class also
    // runs at a fractional scale (tst_calication_page_scaled), where a page
    // drawn in parts kept their outlines.
    void placeholdersLeaveNoOutlines()
    {
        server->route("POST", "/material/queryAllList", FakeResponse::held());
        QWidget window;
        // The offscreen screen's picture holds as many device pixels as
        // the window has logical ones: large enough to cover the page.
        window.resize(1400, 1000);
        window.setStyleSheet(QStringLiteral("background: #F4F5F7;"));
        auto* mask = new QWidget(&window);
        mask->setGeometry(0, 0, 760, 640);
        mask->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 76);"));
        QQuickWidget* view = jxSubWinManager::createCalibrationView(
            mask, bridge.get(), pageFolder().resolved(QUrl(QStringLiteral("Calication.qml"))));
        QCOMPARE(view->status(), QQuickWidget::Ready);
        QVERIFY(Jxen::JxWholeRepaint::isInstalled(view));
        QQuickItem* page = view->rootObject();
        hosted = page;
        connect(page, &QQuickItem::heightChanged, view,
                [view, page] { jxSubWinManager::fitCalibrationView(view, int(page->height())); });
        jxSubWinManager::fitCalibrationView(view, int(page->height()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMetaObject::invokeMethod(page, "reset");
        QMetaObject::invokeMethod(page, "initAllMaterial");
        // Below the first row of cards, down to the bottom bar.
        const auto belowFirstRow = [&] {
            const QRect area(view->mapTo(&window, QPoint(24, 340)), QSize(652, int(page->height()) - 340 - 68));
            return greyPixels(window, area);
        };
        QTRY_VERIFY(server->heldCount("POST", "/material/queryAllList") > 0);
        QTRY_VERIFY(belowFirstRow() > 100 * 100);  // the placeholders of the second row

        const QJsonArray vinyl{QJsonObject{{"materialTypeId", 3},
                                           {"localizedMaterialType", "Vinyl"},
                                           {"sourceMaterialVOList", QJsonArray{material(31, 3, "Vinyl")}}}};
        QVERIFY(server->releaseHeld("POST", "/material/queryAllList", FakeResponse::json(groupsReply(vinyl))));
        QTRY_VERIFY(!prop("isLoading").toBool());
        QCOMPARE(shownTitles(), QStringList{"Vinyl"});
        QTRY_COMPARE(belowFirstRow(), 0);

        call("clickCard", 0);
        click("rightButton");
        QCOMPARE(prop("currentStackIndex").toInt(), 1);
        QTRY_COMPARE(belowFirstRow(), 0);
    }

    void selectFieldPicksARow()
    {
        QQuickView window;
        window.resize(700, 600);
        QQmlComponent component(window.engine());
        component.setData(componentSource("SelectField { y: 320 }"), QUrl());
        auto* field = qobject_cast<QQuickItem*>(component.create());
        QVERIFY2(field, qPrintable(component.errorString()));
        field->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(field->width(), 614.0);
        QCOMPARE(field->property("select").toBool(), false);

        // A click on the field opens the list, a second one closes it.
        const QPoint centre = field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint();
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre);
        QTRY_VERIFY(field->property("open").toBool());
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre);
        QTRY_VERIFY(!field->property("open").toBool());

        // Choosing "7".
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre);
        QTRY_VERIFY(field->property("open").toBool());
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = testsupport::findItem(window.contentItem(), QStringLiteral("selectRow6"))) != nullptr);
        const QPoint rowCentre = row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint();
        QTest::mouseClick(&window, Qt::LeftButton, {}, rowCentre);
        QTRY_COMPARE(field->property("currentIndex").toInt(), 6);
        QVERIFY(field->property("select").toBool());
        QCOMPARE(field->property("lb").value<QObject*>()->property("text").toString(), QStringLiteral("7"));
        QVERIFY(!field->property("open").toBool());
        delete field;
    }
};

DORVIK_TEST_MAIN(TestCalicationPage)
#include "tst_calication_page.moc"
