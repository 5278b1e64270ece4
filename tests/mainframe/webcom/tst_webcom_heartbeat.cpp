#include "TestSupport.h"

#include "FakeWebComHost.h"
#include "JxWebCommon.h"
#include "JxWebEngine.h"
#include "jxwebcommgr.h"

#include <QHash>
#include <QRegularExpression>

#include <functional>
#include <memory>

namespace {

// Views of bare bridges: a page object per bridge, reloads and closes recorded.
class FakeViews : public JxWebComViews {
public:
    QHash<JxWebCommon*, QObject*> pages;
    QList<QObject*> reloaded;
    QStringList closed;
    QHash<QObject*, std::function<void(bool)>> watchers;

    QObject* page(JxWebCommon* bridge) override { return pages.value(bridge); }
    QString url(QObject* page) override { return page ? page->objectName() : QString(); }
    void reload(QObject* page) override { reloaded << page; }
    void watchLoad(QObject* page, QObject*, std::function<void(bool)> done) override
    {
        watchers[page] = std::move(done);
    }
    void close(const QString& url) override { closed << url; }
};

int pings(const QSignalSpy& spy)
{
    int n = 0;
    for (const QList<QVariant>& args : spy)
        if (args.at(0).toString() == QLatin1String("heartbeat") && args.at(1).toString().isEmpty())
            ++n;
    return n;
}

}  // namespace

class TestWebComHeartbeat : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeWebComHost> host;
    std::unique_ptr<JxWebComMgr> router;
    FakeViews views;
    static constexpr int kReloadMs = 20;
    static constexpr int kTimeoutMs = 80;

    // The reload delays and time-outs the router started, fired by the tests
    // when they choose (never by the clock).
    QList<QPair<int, std::function<void()>>> shots;

    void answer(JxWebCommon* bridge) { router->_recvFromJs(QStringLiteral("heartbeat"), QString(), bridge); }

    // Fires the pending shots of that delay; false when there was none.
    bool fire(int ms)
    {
        bool fired = false;
        for (int i = 0; i < shots.size();) {
            if (shots.at(i).first != ms) {
                ++i;
                continue;
            }
            const std::function<void()> shot = shots.takeAt(i).second;
            shot();
            fired = true;
        }
        return fired;
    }

private slots:
    void initTestCase() { qRegisterMetaType<JxWebCommon*>(); }

    void init()
    {
        host = std::make_unique<FakeWebComHost>();
        router = std::make_unique<JxWebComMgr>(nullptr, host.get());
        router->setTiming({5000, kReloadMs, kTimeoutMs});
        router->stopTimer();  // ticks are driven by the tests
        shots.clear();
        router->setSingleShot([this](int ms, std::function<void()> shot) { shots.append({ms, std::move(shot)}); });
        views = FakeViews();
        router->setViews(&views);
    }

    void cleanup()
    {
        router.reset();
        host.reset();
    }

    void pageBehaviours_data()
    {
        QTest::addColumn<int>("answerEvery");  // 0: never answers
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("expectedPings");
        QTest::addColumn<bool>("reloaded");
        QTest::newRow("answers every tick") << 1 << 20 << 20 << false;
        QTest::newRow("answers every fourth tick") << 4 << 20 << 20 << false;
        QTest::newRow("answers every fifth tick") << 5 << 5 << 4 << true;
        QTest::newRow("silent from the start") << 0 << 5 << 4 << true;
    }

    void pageBehaviours()
    {
        QFETCH(int, answerEvery);
        QFETCH(int, ticks);
        QFETCH(int, expectedPings);
        QFETCH(bool, reloaded);
        JxWebCommon bridge;
        QObject page;
        page.setObjectName("file:///pages/index.html?page=MainPage");
        views.pages.insert(&bridge, &page);
        router->connectWebcom(&bridge);
        QSignalSpy toPage(&bridge, &JxWebCommon::qtToJs);
        QSignalSpy hidden(router.get(), &JxWebComMgr::hideQtView);

        for (int tick = 1; tick <= ticks; ++tick) {
            router->_check();
            if (answerEvery > 0 && tick % answerEvery == 0)
                answer(&bridge);
        }
        QCOMPARE(pings(toPage), expectedPings);
        QCOMPARE(router->pageState(&bridge).reloading, reloaded);
        if (!reloaded)
            return;
        // The reload comes after the reload delay; the page is pinged no more meanwhile.
        QCOMPARE(router->pageState(&bridge).unanswered, 0);
        QCOMPARE(hidden.count(), 0);
        router->_check();
        QCOMPARE(pings(toPage), expectedPings);
        QVERIFY(views.reloaded.isEmpty());
        QVERIFY(fire(kReloadMs));
        QCOMPARE(views.reloaded.size(), 1);
        QCOMPARE(views.reloaded.at(0), &page);
        QCOMPARE(hidden.count(), 1);
    }

    void reloadFinishingInTimeResumesPinging()
    {
        JxWebCommon bridge;
        QObject page;
        views.pages.insert(&bridge, &page);
        router->connectWebcom(&bridge);
        QSignalSpy recreated(router.get(), &JxWebComMgr::recreateWebView);
        QSignalSpy toPage(&bridge, &JxWebCommon::qtToJs);
        for (int tick = 0; tick < 5; ++tick)
            router->_check();
        QVERIFY(fire(kReloadMs));
        QVERIFY(views.watchers.contains(&page));
        views.watchers.value (&page)(true);
        QVERIFY(!router->pageState(&bridge).reloading);
        // The time-out comes after the reload finished: nothing happens.
        QVERIFY(fire(kTimeoutMs));
        QCOMPARE(recreated.count(), 0);
        QVERIFY(views.closed.isEmpty());
        router->_check();
        QCOMPARE(pings(toPage), 5);
        QCOMPARE(router->pageState(&bridge).unanswered, 1);
    }

    void reloadNeverFinishingRebuildsThePageOnce()
    {
        JxWebCommon bridge;
        QObject page;
        page.setObjectName("file:///pages/index.html?page=MsgBox");
        views.pages.insert(&bridge, &page);
        router->connectWebcom(&bridge);
        QSignalSpy recreated(router.get(), &JxWebComMgr::recreateWebView);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("reload webengine:.*page=MsgBox"));
        QTest::ignoreMessage(QtWarningMsg, "reload timeout+++++++++++++");
        for (int tick = 0; tick < 5; ++tick)
            router->_check();
        QVERIFY(fire(kReloadMs));
        QCOMPARE(recreated.count(), 0);
        QVERIFY(fire(kTimeoutMs));
        QCOMPARE(recreated.count(), 1);
        QCOMPARE(recreated.at(0).at(0).value<JxWebCommon*>(), &bridge);
        QCOMPARE(views.closed, QStringList({"file:///pages/index.html?page=MsgBox"}));
        QVERIFY(!router->pageState(&bridge).reloading);
        // Nothing else is pending: the page is rebuilt once.
        QVERIFY(shots.isEmpty());
        QCOMPARE(recreated.count(), 1);
    }

    // A page found silent without a view stays marked and is skipped; the
    // entries after it wait for the next tick.
    void silentPageWithoutViewStaysMarked()
    {
        JxWebCommon bridge;
        router->connectWebcom(&bridge);
        QSignalSpy toPage(&bridge, &JxWebCommon::qtToJs);
        for (int tick = 0; tick < 8; ++tick)
            router->_check();
        QCOMPARE(pings(toPage), 4);
        QVERIFY(router->pageState(&bridge).reloading);
        QVERIFY(views.reloaded.isEmpty());
        // Connecting it anew clears the mark.
        router->connectWebcom(&bridge);
        QVERIFY(!router->pageState(&bridge).reloading);
    }

    void heartbeatFromUnknownBridgeCreatesItsEntry()
    {
        JxWebCommon bridge;
        QVERIFY(!router->pageState(&bridge).present);
        answer(&bridge);
        QCOMPARE(router->pageState(&bridge).present, true);
        QCOMPARE(router->pageState(&bridge).unanswered, 0);
        QSignalSpy toPage(&bridge, &JxWebCommon::qtToJs);
        router->_check();
        QCOMPARE(pings(toPage), 1);
    }

    void stopAndRestart()
    {
        JxWebCommon bridge;
        router->connectWebcom(&bridge);
        connect(&bridge, &JxWebCommon::qtToJs, this, [&] { answer(&bridge); });
        router->setTiming({10, kReloadMs, kTimeoutMs});
        router->restart();
        QVERIFY(router->isHeartbeatRunning());
        QSignalSpy toPage(&bridge, &JxWebCommon::qtToJs);
        QTRY_VERIFY(pings(toPage) >= 1);
        router->stopTimer();
        QVERIFY(!router->isHeartbeatRunning());
        router->stopTimer();  // stopping a stopped timer is harmless
        router->restart();
        router->restart();  // restarting a running timer keeps it running
        QVERIFY(router->isHeartbeatRunning());
        const int before = pings(toPage);
        QTRY_VERIFY(pings(toPage) > before);
    }

    void clearChannelPrunesOnlyItsPage()
    {
        JxWebCommon kept;
        auto* gone = new JxWebCommon;
        router->connectWebcom(&kept);
        router->connectWebcom(gone);
        QCOMPARE(router->pageCount(), 2);
        emit JxWebEngine::install()->clearChannel(QStringLiteral("NoSuchPage"));
        QCOMPARE(router->pageCount(), 2);
        delete gone;  // a gone page counts as a null page
        emit JxWebEngine::install()->clearChannel(QStringLiteral("NoSuchPage"));
        QCOMPARE(router->pageCount(), 1);
        QVERIFY(router->pageState(&kept).present);
    }

    void disconnectAllStopsRouting()
    {
        JxWebCommon bridge;
        router->connectWebcom(&bridge);
        router->disconnectAll();
        bridge.jsToQt("hideTitle", "");
        host->shared.jsToQt("hideTitle", "");
        QCOMPARE(host->calls, QStringList());
        QVERIFY(router->pageState(&bridge).present);
    }
};

DORVIK_TEST_MAIN(TestWebComHeartbeat)

#include "tst_webcom_heartbeat.moc"
