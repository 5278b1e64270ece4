#include "TestSupport.h"

#include "JxConfigManager.h"
#include "JxDeviceManagerBase.h"
#include "JxDeviceLink.h"
#include "JxTestMachine.h"

#include <QCoreApplication>

// The program's test start: only the test flag together with a machine
// family loads the simulated-machine plugin, which then offers one machine
// next to the real transports. Every other configuration, the default first,
// leaves the device manager's transports alone.
class TestTestMachine : public QObject {
    Q_OBJECT

private:
    static void configure(bool test, const QString& family, const QString& plugin)
    {
        Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
        config->setTest(test);
        config->setValue(QStringLiteral("test/simulatedMachine"), family);
        config->setValue(QStringLiteral("test/simulatedMachinePlugin"), plugin);
    }

    static QString pluginPath() { return qEnvironmentVariable("DORVIK_SIMMACHINE_PLUGIN"); }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Dorvik-tst_test_machine"));
        Jxen::JxConfigManager::instance()->reload();
        QVERIFY2(QFile::exists(pluginPath()), "DORVIK_SIMMACHINE_PLUGIN names no plugin");
    }

    void defaultStartOffersNothing()
    {
        QVERIFY(!Jxen::JxConfigManager::instance()->isTest());
        QVERIFY(Jxen::JxConfigManager::instance()->value(QStringLiteral("test/simulatedMachine")).toString().isEmpty());
        Jxen::JxDeviceManagerBase manager;
        QVERIFY(!JxTestMachine::offerConfigured(manager));
        QVERIFY(manager.backends().empty());  // the platform transports come as usual
    }

    void otherConfigurationsOfferNothing_data()
    {
        QTest::addColumn<bool>("test");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("withPlugin");
        QTest::newRow("family without the test flag") << false << "K7" << true;
        QTest::newRow("test flag without a family") << true << "" << true;
        QTest::newRow("unknown family") << true << "K5" << true;
        QTest::newRow("no plugin") << true << "K7" << false;
    }

    void otherConfigurationsOfferNothing()
    {
        QFETCH(bool, test);
        QFETCH(QString, family);
        QFETCH(bool, withPlugin);
        configure(test, family, withPlugin ? pluginPath() : QStringLiteral("/nonexistent/simmachine.so"));
        Jxen::JxDeviceManagerBase manager;
        QVERIFY(!JxTestMachine::offerConfigured(manager));
        QVERIFY(manager.backends().empty());
        configure(false, QString(), QString());
    }

    // Runs last: the offer is made once per process.
    void testStartOffersTheFamilysMachine()
    {
        configure(true, QStringLiteral("K8"), pluginPath());
        Jxen::JxDeviceManagerBase manager;
        QVERIFY(JxTestMachine::offerConfigured(manager));
        const auto backends = manager.backends();
        const auto platform = Jxen::JxDeviceManagerBase::platformBackends();
        QCOMPARE(int(backends.size()), int(platform.size()) + 1);
        for (std::size_t i = 0; i < platform.size(); ++i)
            QCOMPARE(backends[i]->name(), platform[i]->name());
        const QList<Jxen::_Jx_DEVICE_DATA> found = backends.back()->search({}, QString());
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().type, QStringLiteral("M74"));
        QCOMPARE(found.first().name, QStringLiteral("Simulated K8"));
        QVERIFY(found.first().isUsb);
        configure(false, QString(), QString());
    }
};

DORVIK_TEST_MAIN(TestTestMachine)
#include "tst_test_machine.moc"
