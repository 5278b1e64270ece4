// The font picker against the fake application server and object storage:
// catalogue replies to states and lists, the category splits, and the rules
// of applying a font to a text item (at once, after a download, one pending
// application, a vanished item, a failed download).

#include "PickerTestSupport.h"

#include "CanvasText.h"
#include "FontFileService.h"
#include "FontPickerViewModel.h"

#include <QFile>
#include <QPointer>

using testsupport::FakeResponse;

namespace {

const QString kCatalogue = QStringLiteral("/zfive/material/app/queryCategoryMaterials");

QJsonObject category(const QString& id, const QString& name, const QJsonArray& fonts)
{
    return QJsonObject{{"id", id}, {"name", name}, {"materials", fonts}};
}

QJsonObject font(const QString& family, const QString& file)
{
    return QJsonObject{{"name", family}, {"coverImg", "http://img/" + family}, {"vipType", 0}, {"file", file}};
}

QByteArray fontBytes()
{
    QFile file(testsupport::sourcePath(QStringLiteral("tests/EditorView/fonts/DejaVuSansMono.ttf")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}


}  // namespace

using pickertest::ids;

class TestFontPicker : public QObject {
    Q_OBJECT
private:
    testsupport::FakeHttpServer m_server;
    int m_nextKey = 0;

    QString freshKey() { return QStringLiteral("fonts/f%1.ttf").arg(++m_nextKey); }

    static bool loaded(FontPickerViewModel& picker)
    {
        return testsupport::waitUntil([&] { return picker.state() != QLatin1String("loading"); });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        pickertest::useServer(m_server);
        QVERIFY(!fontBytes().isEmpty());
    }
    void init()
    {
        m_server.clearRoutes();
        m_server.clearRequests();
    }

    void catalogueStates_data()
    {
        QTest::addColumn<QVariant>("answer");  // a FakeResponse body, or false for a dropped connection
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("currentId");
        QTest::addColumn<int>("categories");
        const QJsonArray two = {category("7", "Hand", {font("A", "a.ttf")}),
                                category("8", "Serif", {font("B", "b.ttf")})};
        QTest::newRow("two categories") << QVariant(pickertest::okReply(two)) << "ready"
                                        << "7" << 2;
        QTest::newRow("no categories") << QVariant(pickertest::okReply(QJsonArray())) << "empty"
                                       << "" << 0;
        QTest::newRow("refused") << QVariant(pickertest::refusedReply()) << "error"
                                 << "" << 0;
        QTest::newRow("connection dropped") << QVariant(false) << "error"
                                            << "" << 0;
    }
    void catalogueStates()
    {
        QFETCH(QVariant, answer);
        QFETCH(QString, state);
        QFETCH(QString, currentId);
        QFETCH(int, categories);
        m_server.route(
            "GET", kCatalogue,
            answer.type() == QVariant::Bool ? FakeResponse::dropped() : FakeResponse::json(answer.toByteArray()));
        FontPickerViewModel picker;
        QCOMPARE(picker.state(), QStringLiteral("idle"));
        QSignalSpy states(&picker, &FontPickerViewModel::stateChanged);
        picker.load();
        QCOMPARE(picker.state(), QStringLiteral("loading"));
        QVERIFY(loaded(picker));
        QCOMPARE(picker.state(), state);
        QCOMPARE(states.count(), 2);
        QCOMPARE(picker.currentCategoryId(), currentId);
        QCOMPARE(picker.categories().size(), categories);
        QCOMPARE(picker.hasData(), categories > 0);
        const QList<testsupport::RecordedRequest> requests = m_server.requests("GET", kCatalogue);
        // A dropped connection is tried once more by the network layer.
        QCOMPARE(requests.size(), answer.type() == QVariant::Bool ? 2 : 1);
        QCOMPARE(requests.first().query.queryItemValue("categoryType"), QStringLiteral("2"));
    }

    void everyReplySelectsTheFirstCategoryAgain()
    {
        m_server.route("GET", kCatalogue,
                       FakeResponse::json(pickertest::okReply(QJsonArray{category("7", "Hand", {font("A", "a")})})));
        FontPickerViewModel picker;
        QSignalSpy current(&picker, &FontPickerViewModel::currentCategoryIdChanged);
        picker.load();
        QVERIFY(loaded(picker));
        picker.setCurrentCategoryId(QStringLiteral("9"));
        QCOMPARE(current.count(), 2);
        picker.setCurrentCategoryId(QStringLiteral("9"));
        QCOMPARE(current.count(), 2);
        picker.setCurrentCategoryId(QStringLiteral("7"));
        picker.reload();
        QVERIFY(testsupport::waitUntil([&] { return current.count() == 4; }));
        QCOMPARE(picker.currentCategoryId(), QStringLiteral("7"));
    }

    void categorySplitsAndFontsByCategory()
    {
        QJsonArray seven;
        for (int i = 1; i <= 7; ++i)
            seven.append(category(QString::number(i), QStringLiteral("C%1").arg(i),
                                  {font(QStringLiteral("F%1").arg(i), "f"), font(QStringLiteral("Shared"), "s")}));
        m_server.route("GET", kCatalogue, FakeResponse::json(pickertest::okReply(seven)));
        FontPickerViewModel picker;
        picker.load();
        QVERIFY(loaded(picker));
        QCOMPARE(ids(picker.primaryCategories()), (QStringList{"1", "2", "3", "4", "5"}));
        QCOMPARE(ids(picker.moreCategories()), (QStringList{"6", "7"}));
        QVERIFY(picker.primaryCategories(0).isEmpty());
        QCOMPARE(ids(picker.primaryCategories(9)).size(), 7);
        QVERIFY(picker.moreCategories(7).isEmpty());
        QCOMPARE(ids(picker.moreCategories(-1)).size(), 7);
        QCOMPARE(ids(picker.fontsByCategory("3"), "family"), (QStringList{"F3", "Shared"}));
        QVERIFY(picker.fontsByCategory("99").isEmpty());
        QVERIFY(picker.fontsByCategory(QString()).isEmpty());
    }

    void moreCategoriesOfFiveIsEmpty()
    {
        QJsonArray five;
        for (int i = 1; i <= 5; ++i)
            five.append(category(QString::number(i), "C", {font("F", "f")}));
        m_server.route("GET", kCatalogue, FakeResponse::json(pickertest::okReply(five)));
        FontPickerViewModel picker;
        picker.load();
        QVERIFY(loaded(picker));
        QVERIFY(picker.moreCategories().isEmpty());
        QCOMPARE(picker.primaryCategories().size(), 5);
    }

    void invalidTextItemsAreRefused()
    {
        FontPickerViewModel picker;
        QSignalSpy failed(&picker, &FontPickerViewModel::applyFailed);
        QSignalSpy succeeded(&picker, &FontPickerViewModel::applySucceeded);
        QSignalSpy applying(&picker, &FontPickerViewModel::applyingChanged);
        CanvasItem plain;
        QObject notAnItem;
        for (QObject* target : {static_cast<QObject*>(nullptr), static_cast<QObject*>(&plain), &notAnItem})
            picker.applyFont(target, QStringLiteral("A"), QStringLiteral("a.ttf"));
        QCOMPARE(failed.count(), 3);
        for (const QList<QVariant>& args : failed)
            QCOMPARE(args.at(0).toString(), QStringLiteral("invalid text item"));
        QCOMPARE(succeeded.count(), 0);
        QCOMPARE(applying.count(), 0);
        QCOMPARE(m_server.requestCount(), 0);
    }

    void fontWithoutFileAppliesAtOnce()
    {
        FontPickerViewModel picker;
        RecordingText text;
        QSignalSpy succeeded(&picker, &FontPickerViewModel::applySucceeded);
        QSignalSpy applying(&picker, &FontPickerViewModel::applyingChanged);
        picker.applyFont(&text, QStringLiteral("Sans"), QString());
        QCOMPARE(text.applied, (QList<QPair<QString, QString>>{{"Sans", "Sans"}}));
        QCOMPARE(succeeded.count(), 1);
        QCOMPARE(succeeded.first(), (QList<QVariant>{"Sans", "Sans"}));
        QCOMPARE(applying.count(), 0);
        QVERIFY(!picker.applying());
        QCOMPARE(m_server.requestCount(), 0);
    }

    // A then B before A arrives: only B is applied, to B's item; A's late
    // answer changes nothing. A repeated pick of the pending family keeps it.
    void onlyTheNewestPickIsApplied()
    {
        const QString keyA = freshKey();
        const QString keyB = freshKey();
        m_server.route("GET", "/cos/" + keyA, FakeResponse::held());
        m_server.route("GET", "/cos/" + keyB, FakeResponse::held());
        FontPickerViewModel picker;
        RecordingText first;
        RecordingText second;
        QSignalSpy pending(&picker, &FontPickerViewModel::pendingFamilyChanged);
        QSignalSpy succeeded(&picker, &FontPickerViewModel::applySucceeded);
        QSignalSpy failed(&picker, &FontPickerViewModel::applyFailed);

        picker.applyFont(&first, QStringLiteral("Alpha"), keyA);
        QVERIFY(picker.applying());
        QCOMPARE(picker.pendingFamily(), QStringLiteral("Alpha"));
        picker.applyFont(&first, QStringLiteral("Alpha"), keyA);
        QCOMPARE(pending.count(), 1);
        QVERIFY(testsupport::waitUntil([&] { return m_server.heldCount("GET", "/cos/" + keyA) == 1; }));
        picker.applyFont(&second, QStringLiteral("Beta"), keyB);
        QCOMPARE(pending.count(), 2);
        QCOMPARE(picker.pendingFamily(), QStringLiteral("Beta"));
        QVERIFY(testsupport::waitUntil([&] { return m_server.heldCount("GET", "/cos/" + keyB) == 1; }));

        QVERIFY(m_server.releaseHeld("GET", "/cos/" + keyB, FakeResponse::bytes(fontBytes())));
        QVERIFY(testsupport::waitForSignal(succeeded));
        QCOMPARE(second.applied.size(), 1);
        QVERIFY(!second.applied.first().first.isEmpty());
        QCOMPARE(second.applied.first().second, QStringLiteral("Beta"));
        QCOMPARE(succeeded.first().at(1).toString(), QStringLiteral("Beta"));
        QVERIFY(!picker.applying());
        QVERIFY(picker.pendingFamily().isEmpty());

        // A's answer arrives after it was replaced: the file service still
        // delivers it (its own signal), the picker ignores it.
        FontFileService* service = picker.findChild<FontFileService*>();
        QVERIFY(service);
        QSignalSpy serviceReady(service, &FontFileService::fontReady);
        QVERIFY(m_server.releaseHeld("GET", "/cos/" + keyA, FakeResponse::bytes(fontBytes())));
        QVERIFY(testsupport::waitForSignal(serviceReady));
        QCOMPARE(serviceReady.first().at(0).toString(), keyA);
        QVERIFY(first.applied.isEmpty());
        QCOMPARE(second.applied.size(), 1);
        QCOMPARE(succeeded.count(), 1);
        QCOMPARE(failed.count(), 0);
    }

    void aFontHeldAlreadyIsAppliedInsideTheCall()
    {
        const QString key = freshKey();
        m_server.route("GET", "/cos/" + key, FakeResponse::bytes(fontBytes()));
        FontPickerViewModel picker;
        RecordingText text;
        QSignalSpy succeeded(&picker, &FontPickerViewModel::applySucceeded);
        picker.applyFont(&text, QStringLiteral("Mono"), key);
        QVERIFY(testsupport::waitForSignal(succeeded));
        const QString family = succeeded.first().at(0).toString();
        QVERIFY(!family.isEmpty());
        // The file service answers from memory inside ensureFont.
        RecordingText other;
        picker.applyFont(&other, QStringLiteral("Mono again"), key);
        QCOMPARE(succeeded.count(), 2);
        QCOMPARE(other.applied, (QList<QPair<QString, QString>>{{family, "Mono again"}}));
        QVERIFY(!picker.applying());
        QCOMPARE(m_server.requests("GET", "/cos/" + key).size(), 1);
    }

    // The canvas's own text item takes the registered family and shows the
    // picked name.
    void aCanvasTextGetsTheDownloadedFont()
    {
        const QString key = freshKey();
        m_server.route("GET", "/cos/" + key, FakeResponse::bytes(fontBytes()));
        FontPickerViewModel picker;
        CanvasText text;
        QSignalSpy succeeded(&picker, &FontPickerViewModel::applySucceeded);
        QSignalSpy fontChanged(&text, &CanvasText::fontFamilyChanged);
        picker.applyFont(&text, QStringLiteral("Picked Mono"), key);
        QVERIFY(testsupport::waitForSignal(succeeded));
        const QString family = succeeded.first().at(0).toString();
        QCOMPARE(family, testsupport::fontFamily(QStringLiteral("tests/EditorView/fonts/DejaVuSansMono.ttf")));
        QCOMPARE(text.fontFamily(), family);
        QCOMPARE(text.fontDisplayName(), QStringLiteral("Picked Mono"));
        QVERIFY(fontChanged.count() >= 1);
    }

    void anItemDestroyedWhileItsFontDownloadsIsNeverTouched()
    {
        const QString key = freshKey();
        m_server.route("GET", "/cos/" + key, FakeResponse::held());
        FontPickerViewModel picker;
        auto* text = new RecordingText;
        QSignalSpy failed(&picker, &FontPickerViewModel::applyFailed);
        QSignalSpy succeeded(&picker, &FontPickerViewModel::applySucceeded);
        picker.applyFont(text, QStringLiteral("Gone"), key);
        QVERIFY(testsupport::waitUntil([&] { return m_server.heldCount("GET", "/cos/" + key) == 1; }));
        delete text;
        QVERIFY(m_server.releaseHeld("GET", "/cos/" + key, FakeResponse::bytes(fontBytes())));
        QVERIFY(testsupport::waitForSignal(failed));
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("text item gone"));
        QCOMPARE(succeeded.count(), 0);
        QVERIFY(!picker.applying());
        QVERIFY(picker.pendingFamily().isEmpty());
    }

    void aFailedDownloadReportsTheServicesText()
    {
        const QString key = freshKey();
        m_server.route("GET", "/cos/" + key, FakeResponse::bytes("not a font"));
        m_server.route("GET", "/support/file/downLoad", FakeResponse::json(pickertest::refusedReply()));
        FontPickerViewModel picker;
        RecordingText text;
        QSignalSpy failed(&picker, &FontPickerViewModel::applyFailed);
        QSignalSpy applying(&picker, &FontPickerViewModel::applyingChanged);
        picker.applyFont(&text, QStringLiteral("Broken"), key);
        QVERIFY(testsupport::waitForSignal(failed));
        QCOMPARE(failed.first().at(0).toString(), pickertest::loadText());
        QCOMPARE(applying.count(), 2);
        QVERIFY(!picker.applying());
        QVERIFY(picker.pendingFamily().isEmpty());
        QVERIFY(text.applied.isEmpty());
    }
};

DORVIK_TEST_GUI_MAIN(TestFontPicker)
#include "tst_font_picker.moc"
