// The shape picker against the fake application server and object storage:
// catalogue replies to states, the filter by category, clicks on shapes (one
// download however often clicked), failed downloads and the placement of
// the downloaded SVG on the paper.

#include "PickerTestSupport.h"

#include "CanvasPaper.h"
#include "CanvasSvgShape.h"
#include "ShapePickerViewModel.h"

using testsupport::FakeResponse;

namespace {

const QString kCatalogue = QStringLiteral("/zfive/material/app/queryCategoryMaterials");

QJsonObject shape(const QString& id, const QString& name, const QString& file)
{
    return QJsonObject{{"id", id}, {"name", name}, {"coverImg", "http://img/" + id}, {"file", file}};
}

// Two categories: "10" with shapes 1 and 2, its child "11" with shape 3
// (whose file key is empty).
QByteArray catalogue(const QString& prefix = QStringLiteral("shapes"))
{
    const QJsonObject child{{"id", 11}, {"name", "Stars"}, {"materials", QJsonArray{shape("3", "Star", "")}}};
    const QJsonObject root{
        {"id", 10},
        {"name", "Basic"},
        {"materials", QJsonArray{shape("1", "Heart", prefix + "/heart.svg"), shape("2", "Moon", prefix + "/moon.svg")}},
        {"children", QJsonArray{child}}};
    return pickertest::okReply(QJsonArray{root});
}


}  // namespace

using pickertest::ids;

class TestShapePicker : public QObject {
    Q_OBJECT
private:
    testsupport::FakeHttpServer m_server;
    int m_run = 0;

    // A picker with the catalogue loaded; file keys under a prefix of their
    // own, so the file service's cache of an earlier test does not answer.
    bool loadedPicker(ShapePickerViewModel& picker, QString* prefix)
    {
        *prefix = QStringLiteral("run%1").arg(++m_run);
        m_server.route("GET", kCatalogue, FakeResponse::json(catalogue(*prefix)));
        picker.load();
        return testsupport::waitUntil([&] { return picker.state() == QLatin1String("ready"); });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        pickertest::useServer(m_server);
    }
    void init()
    {
        m_server.clearRoutes();
        m_server.clearRequests();
    }

    void catalogueStates_data()
    {
        QTest::addColumn<QVariant>("answer");  // a body, or false for a dropped connection
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("currentId");
        QTest::newRow("categories") << QVariant(catalogue()) << "ready"
                                    << ""
                                    << "10";
        QTest::newRow("no categories") << QVariant(pickertest::okReply(QJsonArray())) << "empty"
                                       << ""
                                       << "";
        QTest::newRow("refused") << QVariant(pickertest::refusedReply()) << "error" << pickertest::loadText() << "";
        QTest::newRow("connection dropped") << QVariant(false) << "error" << pickertest::networkText() << "";
    }
    void catalogueStates()
    {
        QFETCH(QVariant, answer);
        QFETCH(QString, state);
        QFETCH(QString, error);
        QFETCH(QString, currentId);
        m_server.route(
            "GET", kCatalogue,
            answer.type() == QVariant::Bool ? FakeResponse::dropped() : FakeResponse::json(answer.toByteArray()));
        ShapePickerViewModel picker;
        QCOMPARE(picker.state(), QStringLiteral("idle"));
        picker.load();
        QCOMPARE(picker.state(), QStringLiteral("loading"));
        QVERIFY(testsupport::waitUntil([&] { return picker.state() != QLatin1String("loading"); }));
        QCOMPARE(picker.state(), state);
        QCOMPARE(picker.errorMessage(), error);
        QCOMPARE(picker.currentCategoryId(), currentId);
        QCOMPARE(picker.hasData(), state == QLatin1String("ready"));
        const QList<testsupport::RecordedRequest> requests = m_server.requests("GET", kCatalogue);
        // A dropped connection is tried once more by the network layer.
        QCOMPARE(requests.size(), answer.type() == QVariant::Bool ? 2 : 1);
        QCOMPARE(requests.first().query.queryItemValue("categoryType"), QStringLiteral("5"));
        QVERIFY(!requests.first().query.hasQueryItem("categoryName"));
        QVERIFY(!requests.first().query.hasQueryItem("materialName"));

        // Loading again clears the error at once.
        picker.reload();
        QVERIFY(picker.errorMessage().isEmpty());
        QCOMPARE(picker.state(), QStringLiteral("loading"));
        QVERIFY(testsupport::waitUntil([&] { return picker.state() != QLatin1String("loading"); }));
    }

    // A failure shown while the language is chosen in place reads in the new
    // language, and the panel is told to read it again.
    void aShownFailureFollowsTheLanguage()
    {
        m_server.route("GET", kCatalogue, FakeResponse::dropped());
        ShapePickerViewModel picker;
        picker.load();
        QVERIFY(testsupport::waitUntil([&] { return picker.state() == QLatin1String("error"); }));
        QCOMPARE(picker.errorMessage(), pickertest::networkText());
        QSignalSpy changed(&picker, &ShapePickerViewModel::errorMessageChanged);
        {
            pickertest::TableTranslator english({{{"ShapeMaterialApi", pickertest::networkText()}, "Network error"}});
            QVERIFY(!changed.isEmpty());
            QCOMPARE(picker.errorMessage(), QStringLiteral("Network error"));
            changed.clear();
        }
        QVERIFY(!changed.isEmpty());
        pickertest::TableTranslator german({{{"ShapeMaterialApi", pickertest::networkText()}, "Netzwerkfehler"}});
        QCOMPARE(picker.errorMessage(), QStringLiteral("Netzwerkfehler"));
        QCOMPARE(picker.state(), QStringLiteral("error"));
    }

    void aSecondReplySelectsTheFirstCategoryAgain()
    {
        ShapePickerViewModel picker;
        QString prefix;
        QVERIFY(loadedPicker(picker, &prefix));
        QSignalSpy current(&picker, &ShapePickerViewModel::currentCategoryIdChanged);
        picker.reload();
        QVERIFY(testsupport::waitForSignal(current));
        QCOMPARE(picker.currentCategoryId(), QStringLiteral("10"));
        QCOMPARE(picker.state(), QStringLiteral("ready"));
    }

    void shapesByCategory()
    {
        ShapePickerViewModel picker;
        QString prefix;
        QVERIFY(loadedPicker(picker, &prefix));
        QCOMPARE(ids(picker.shapesByCategory(QString())), (QStringList{"1", "2", "3"}));
        QCOMPARE(ids(picker.shapesByCategory("10")), (QStringList{"1", "2"}));
        QCOMPARE(ids(picker.shapesByCategory("11")), (QStringList{"3"}));
        QVERIFY(picker.shapesByCategory("99").isEmpty());
    }

    void clicksThatCannotDownload_data()
    {
        QTest::addColumn<QString>("shapeId");
        QTest::newRow("empty id") << "";
        QTest::newRow("unknown id") << "77";
        QTest::newRow("no file key") << "3";
    }
    void clicksThatCannotDownload()
    {
        QFETCH(QString, shapeId);
        ShapePickerViewModel picker;
        QString prefix;
        QVERIFY(loadedPicker(picker, &prefix));
        m_server.clearRequests();
        QSignalSpy failed(&picker, &ShapePickerViewModel::downloadFailed);
        QSignalSpy downloading(&picker, &ShapePickerViewModel::downloadingChanged);
        picker.onShapeClick(shapeId);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().at(0).toString(), pickertest::loadText());
        QCOMPARE(downloading.count(), 0);
        picker.downloadShape(QString());
        QCOMPARE(failed.count(), 2);
        QCOMPARE(m_server.requestCount(), 0);
    }

    // Two clicks while the file downloads: one download, one answer; the
    // bytes are placed once, a second placement has nothing to place.
    void twoClicksOneDownloadPlacedOnce()
    {
        ShapePickerViewModel picker;
        QString prefix;
        QVERIFY(loadedPicker(picker, &prefix));
        const QString key = prefix + "/heart.svg";
        m_server.route("GET", "/cos/" + key, FakeResponse::held());
        QSignalSpy succeeded(&picker, &ShapePickerViewModel::downloadSucceeded);
        picker.onShapeClick("1");
        picker.onShapeClick("1");
        QVERIFY(picker.isDownloading("1"));
        QVERIFY(picker.isDownloading(key));
        QCOMPARE(picker.downloadingIds(), (QStringList{"1", key}));
        QVERIFY(testsupport::waitUntil([&] { return m_server.heldCount("GET", "/cos/" + key) == 1; }));
        QVERIFY(
            m_server.releaseHeld("GET", "/cos/" + key, FakeResponse::bytes(pickertest::svgBytes(), "image/svg+xml")));
        QVERIFY(testsupport::waitForSignal(succeeded));
        QCOMPARE(succeeded.first(), (QList<QVariant>{key, "Heart", "1"}));
        QVERIFY(picker.downloadingIds().isEmpty());
        QCOMPARE(succeeded.count(), 1);
        QCOMPARE(m_server.requests("GET", "/cos/" + key).size(), 1);

        CanvasPaper paper;
        QObject notAPaper;
        QVERIFY(!picker.placeOnCanvas(&notAPaper, key));
        QVERIFY(!picker.placeOnCanvas(&paper, QString()));
        QVERIFY(picker.placeOnCanvas(&paper, key));
        QCOMPARE(paper.itemCount(), 1);
        auto* placed = qobject_cast<CanvasSvgShape*>(paper.items().first());
        QVERIFY(placed);
        QVERIFY(placed->isSelected());
        // At the paper's default place: centred, for the first item.
        QVERIFY(qAbs(placed->x() + placed->width() / 2 - paper.paperW() / 2) < 1);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("\\[ShapePickerViewModel\\] placeOnCanvas: no payload for"));
        QVERIFY(!picker.placeOnCanvas(&paper, key));
        QCOMPARE(paper.itemCount(), 1);

        // Placing again needs the file once more: the file service's cache.
        picker.onShapeClick("1");
        QCOMPARE(succeeded.count(), 2);
        QVERIFY(picker.placeOnCanvas(&paper, key));
        QCOMPARE(paper.itemCount(), 2);
    }

    void aFailedDownloadLeavesTheCatalogueReady()
    {
        ShapePickerViewModel picker;
        QString prefix;
        QVERIFY(loadedPicker(picker, &prefix));
        const QString key = prefix + "/moon.svg";
        m_server.route("GET", "/cos/" + key, FakeResponse::bytes("no svg here"));
        m_server.route("GET", "/support/file/downLoad", FakeResponse::dropped());
        QSignalSpy failed(&picker, &ShapePickerViewModel::downloadFailed);
        QSignalSpy states(&picker, &ShapePickerViewModel::stateChanged);
        picker.onShapeClick("2");
        QVERIFY(testsupport::waitForSignal(failed));
        QCOMPARE(failed.first().at(0).toString(), pickertest::networkText());
        QCOMPARE(picker.state(), QStringLiteral("ready"));
        QCOMPARE(states.count(), 0);
        QVERIFY(picker.downloadingIds().isEmpty());
        CanvasPaper paper;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("\\[ShapePickerViewModel\\] placeOnCanvas: no payload for"));
        QVERIFY(!picker.placeOnCanvas(&paper, key));
    }
};

DORVIK_TEST_GUI_MAIN(TestShapePicker)
#include "tst_shape_picker.moc"
