// The hooks through which a library asks the layers above it (HostHook.h).

#include "TestSupport.h"

#include "HostHook.h"


namespace {

class SampleHost : public HookRegistry {
public:
    HostHook<QString()> pageHook{this, "pageHook"};
    HostHook<void(int)> stepHook{this, "stepHook"};
    HostHook<bool()> flagHook{this, "flagHook"};
};

}  // namespace

class TestAppbaseHosts : public QObject {
    Q_OBJECT

private slots:
    // An unset hook answers an empty value and does nothing, and says so in
    // the log the first time it is called (and only then).
    void unsetHooksWarnOnceAndAnswerNothing()
    {
        SampleHost host;
        QCOMPARE(host.unsetHooks(), (QStringList{"pageHook", "stepHook", "flagHook"}));
        QTest::ignoreMessage(QtWarningMsg, "host hook pageHook is not set: the call does nothing");
        QCOMPARE(host.pageHook(), QString());
        QCOMPARE(host.pageHook(), QString());
        QTest::ignoreMessage(QtWarningMsg, "host hook stepHook is not set: the call does nothing");
        host.stepHook(3);
        QTest::ignoreMessage(QtWarningMsg, "host hook flagHook is not set: the call does nothing");
        QVERIFY(!host.flagHook());
        QVERIFY(!host.pageHook);
    }

    void setHooksAreCalledAndListedAsSet()
    {
        SampleHost host;
        QList<int> steps;
        host.pageHook = [] { return QStringLiteral("main"); };
        host.stepHook = [&steps](int step) { steps << step; };
        QCOMPARE(host.unsetHooks(), QStringList{"flagHook"});
        QVERIFY(host.pageHook);
        QCOMPARE(host.pageHook(), QStringLiteral("main"));
        host.stepHook(4);
        QCOMPARE(steps, QList<int>{4});
        // A hook set to nothing is unset again; clearHooks forgets them all.
        host.stepHook = nullptr;
        QCOMPARE(host.unsetHooks(), (QStringList{"stepHook", "flagHook"}));
        host.flagHook = [] { return true; };
        host.clearHooks();
        QCOMPARE(host.unsetHooks(), (QStringList{"pageHook", "stepHook", "flagHook"}));
    }
};

DORVIK_TEST_CORE_MAIN(TestAppbaseHosts)
#include "tst_appbase_hosts.moc"
