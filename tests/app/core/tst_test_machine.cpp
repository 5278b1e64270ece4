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

    // Runs last: the offer is made once per process. The simulated machine
    // comes first, the platform transports follow as they were; the machine
    // a search finds is connected over the loopback link, not through the
    // platform backend of its link kind (USB here), and the offered K8 reads
    // the job packets it gets.
    void testStartOffersTheFamilysMachine()
    {
        configure(true, QStringLiteral("K8"), pluginPath());
        Jxen::JxDeviceManagerBase manager;
        QVERIFY(JxTestMachine::offerConfigured(manager));
        const auto backends = manager.backends();
        const auto platform = Jxen::JxDeviceManagerBase::platformBackends();
        QCOMPARE(int(backends.size()), int(platform.size()) + 1);
        for (std::size_t i = 0; i < platform.size(); ++i)
            QCOMPARE(backends[i + 1]->name(), platform[i]->name());
        const QList<Jxen::_Jx_DEVICE_DATA> found = backends.front()->search({}, QString());
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().type, QStringLiteral("M74"));
        QCOMPARE(found.first().name, QStringLiteral("Simulated K8"));
        QVERIFY(found.first().isUsb);

        // A record no simulated machine has stays with the platform.
        Jxen::_Jx_DEVICE_DATA real = found.first();
        real.address = QStringLiteral("usb-real-1");
        QVERIFY(!backends.front()->handles(real));
        QVERIFY(backends.front()->handles(found.first()));

        QByteArray received;
        connect(&manager, &Jxen::JxDeviceManagerBase::sig_readData, this,
                [&received](const QByteArray& bytes) { received += bytes; });
        manager.connectToDevice(found.first(), false);
        QVERIFY(testsupport::waitUntil([&] { return manager.isDeviceConnected(); }, 10000));
        QVERIFY(manager.sendData(QByteArray("SSSSTART:300,300;"), false));
        QVERIFY(testsupport::waitUntil([&] { return received.contains("SSSPAPERERR:OK;"); }));
        // The job side reads the packets: a damaged one is refused.
        received.clear();
        QVERIFY(manager.sendData(QByteArray("TOVA0123456789abcdefghijklmnopqrstuvwxyz"), false));
        QVERIFY(testsupport::waitUntil([&] { return received.contains("0800;"); }));
        manager.disconnectDevice();
        configure(false, QString(), QString());
    }
};

DORVIK_TEST_MAIN(TestTestMachine)
#include "tst_test_machine.moc"
