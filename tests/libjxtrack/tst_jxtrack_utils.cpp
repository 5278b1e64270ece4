// The analytics utilities: track ids, the device identifier and its cache,
// the staging folder, the first-day flag and the last-device values.

#include "TestSupport.h"
#include "TrackTestSupport.h"

#include "JxTrackUtils.h"

#include <QDate>
#include <QRegularExpression>

using Jxen::JxTrackUtils;

class TestJxTrackUtils : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        JxTrackUtils::setRandomSource(nullptr);
        QFile::remove(JxTrackUtils::configPath());
    }

    void trackIdsJoinTheirThreeParts_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<qint64>("millis");
        QTest::addColumn<qint64>("id");
        // 105 -> "05", 1007 -> "007", ...0123 -> "0123": the leading zero goes.
        QTest::newRow("leading zero") << 5 << 7 << Q_INT64_C(1700000000123) << Q_INT64_C(50070123);
        QTest::newRow("largest parts") << 98 << 998 << Q_INT64_C(1700000009999) << Q_INT64_C(989989999);
        QTest::newRow("wrapping randoms") << 99 + 12 << 999 + 345 << Q_INT64_C(42) << Q_INT64_C(1234542);
        QTest::newRow("all zero") << 0 << 0 << Q_INT64_C(0) << Q_INT64_C(0);
    }
    void trackIdsJoinTheirThreeParts()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(qint64, millis);
        QFETCH(qint64, id);
        QCOMPARE(qint64(JxTrackUtils::composeTrackId(first, second, millis)), id);
    }

    void generatedTrackIdsDrawTwoRandomNumbers()
    {
        std::vector<int> draws = {5, 7};
        std::size_t next = 0;
        JxTrackUtils::setRandomSource([&] { return draws[next++ % draws.size()]; });
        const qint64 id = JxTrackUtils::GenerateTrackId();
        QCOMPARE(int(next), 2);
        // "05" "007" and the last four digits of the clock.
        QVERIFY2(id >= 50070000 && id <= 50079999, qPrintable(QString::number(id)));
        JxTrackUtils::setRandomSource(nullptr);
        for (int i = 0; i < 50; ++i) {
            const QString text = QString::number(JxTrackUtils::GenerateTrackId());
            QVERIFY(text.size() <= 9);
            QVERIFY(!(text.size() == 9 && text.startsWith(QLatin1String("99"))));
        }
    }

    void deviceIdentifiersFollowTheClockInSeconds()
    {
        const std::string a = Jxen::trackdetail::generateId(1700000000);
        QCOMPARE(Jxen::trackdetail::generateId(1700000000), a);
        QVERIFY(Jxen::trackdetail::generateId(1700000001) != a);
        const QRegularExpression shape(
            QStringLiteral("^[0-9a-f]+-[0-9a-f]+-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]+$"));
        for (qint64 seconds : {Q_INT64_C(0), Q_INT64_C(1700000000), Q_INT64_C(1999999999)})
            QVERIFY(shape.match(QString::fromStdString(Jxen::trackdetail::generateId(seconds))).hasMatch());
        // The C library's generator is left alone.
        std::srand(77);
        const int expected = std::rand();
        std::srand(77);
        Jxen::trackdetail::generateId();
        QCOMPARE(std::rand(), expected);
    }

    void theIdentifierIsMadeOnceAndCached()
    {
        const QString cache =
            QFileInfo(JxTrackUtils::getAppDataPath()).absolutePath() + QStringLiteral("/cache_120120");
        QFile::remove(cache);
        const QString first = JxTrackUtils::getUUID();
        QVERIFY(!first.isEmpty());
        QVERIFY(QFile::exists(cache));
        QCOMPARE(Jxen::trackdetail::readRegistry(cache, QStringLiteral("uuid")), first);
        QCOMPARE(JxTrackUtils::getUUID(), first);
        Jxen::trackdetail::writeRegistry(cache, QStringLiteral("stored-id"));
        QCOMPARE(JxTrackUtils::getUUID(), QStringLiteral("stored-id"));
    }

    void theStagingFolderIsCreatedOnFirstUse()
    {
        const QString expected = JxTrackUtils::getAppDataPath() + QStringLiteral("/track/data");
        QDir(expected).removeRecursively();
        QCOMPARE(JxTrackUtils::getAppTrackDataPath(), expected);
        QVERIFY(QFileInfo(expected).isDir());
        QVERIFY(testsupport::ownerOnly(expected));
        QCOMPARE(JxTrackUtils::getAppTrackDataPath(), expected);
    }

    void theFirstRecordOfADay_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("first");
        QTest::newRow("today") << QVariant(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))) << false;
        QTest::newRow("yesterday") << QVariant(QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyy-MM-dd")))
                                   << true;
        QTest::newRow("missing") << QVariant() << true;
        QTest::newRow("empty") << QVariant(QString()) << true;
        QTest::newRow("not a date") << QVariant(QStringLiteral("abc")) << false;
    }
    void theFirstRecordOfADay()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, first);
        tracktest::configure(QStringLiteral("last_record"), stored);
        QCOMPARE(JxTrackUtils::isFirstRecordTimeToday(), first);
        JxTrackUtils::setLastRecordTime();
        QVERIFY(!JxTrackUtils::isFirstRecordTimeToday());
        QSettings settings(JxTrackUtils::configPath(), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("last_record")).toString(),
                 QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
        QVERIFY(testsupport::ownerOnly(JxTrackUtils::configPath()));
    }

    void lastDeviceValuesComeFromTheConfiguration()
    {
        QCOMPARE(JxTrackUtils::getLastMacAddress(), QString());
        QCOMPARE(JxTrackUtils::getLastSN(), QString());
        tracktest::configure(QStringLiteral("last_connected_address"), QStringLiteral("AA:BB:CC"));
        tracktest::configure(QStringLiteral("last_firmware_ver"), QStringLiteral("2.1.0"));
        tracktest::configure(QStringLiteral("last_model"), QStringLiteral("Velta Lumo"));
        tracktest::configure(QStringLiteral("last_typename"), QStringLiteral("M760"));
        tracktest::configure(QStringLiteral("last_sn"), QStringLiteral("SN42"));
        QCOMPARE(JxTrackUtils::getLastMacAddress(), QStringLiteral("AA:BB:CC"));
        QCOMPARE(JxTrackUtils::getLastFirmwareVer(), QStringLiteral("2.1.0"));
        QCOMPARE(JxTrackUtils::getLastModel(), QStringLiteral("Velta Lumo"));
        QCOMPARE(JxTrackUtils::getLastTypeName(), QStringLiteral("M760"));
        QCOMPARE(JxTrackUtils::getLastSN(), QStringLiteral("SN42"));
        QVERIFY(!JxTrackUtils::isUsingWiFi());
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const qint64 now = JxTrackUtils::CurrentTimestamp();
        QVERIFY(now >= before && now <= QDateTime::currentMSecsSinceEpoch());
    }
};

DORVIK_TEST_CORE_MAIN(TestJxTrackUtils)
#include "tst_jxtrack_utils.moc"
