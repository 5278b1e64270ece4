#include "TestSupport.h"

#include "upgrade_packets.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

// Checksums, control packets and service texts of the upgrades.
class TestUpgradePackets : public QObject {
    Q_OBJECT

private slots:
    void checksums_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("crc16");
        QTest::addColumn<QString>("crc32");
        QTest::newRow("check string") << QByteArray("123456789") << "c331"
                                      << "2639f4cb";
        QTest::newRow("crc16 below 0x1000 keeps four digits") << QByteArray("cr") << "ac00"
                                                              << "8b3a02b1";
        QTest::newRow("empty") << QByteArray() << "0000"
                               << "00000000";
        // CRC-32 0xD202EF8D: the high digits must not be dropped or swapped.
        QTest::newRow("one zero byte") << QByteArray(1, '\0') << "0000"
                                       << "8def02d2";
    }

    void checksums()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, crc16);
        QFETCH(QString, crc32);
        QCOMPARE(getCrc16(data), crc16);
        QCOMPARE(getCrc16Data(data), QByteArray::fromHex(crc16.toLatin1()));
        QCOMPARE(getCrc32(data), crc32);
    }

    void controlPackets()
    {
        PortData port;
        QCOMPARE(port.getBeginUpdate(), QByteArray::fromHex("1f1114"));
        QCOMPARE(port.updateSuccess(), QByteArray::fromHex("1f1115"));
        QCOMPARE(port.updateFail(), QByteArray::fromHex("1f1116"));
        QCOMPARE(port.bleBeginUpdate(), QByteArray::fromHex("1f110f"));
        QCOMPARE(port.bleBeginUpdateUsb(), QByteArray::fromHex("1f1214"));
        QCOMPARE(port.getBeginUpdate() + littleEndian32(70000), QByteArray::fromHex("1f1114701101"
                                                                                    "00"));
        QCOMPARE(port.makeAtPacket(QStringLiteral("AT+MODE=1\r")), QByteArray::fromHex("41542b4d4f44453d310d"));
        QCOMPARE(port.makeAtPacket(QStringLiteral("AT+\u4e2d")), QByteArray("AT+?"));
    }

    void serviceTexts()
    {
        PortData port;
        QCOMPARE(port.setPressure(120), QByteArray("SP120;PU2400,0;PD2400,0;"));
        QCOMPARE(port.setCutPressure(150), QByteArray("SP:150;"));
        QCOMPARE(port.checkLengt(3), QByteArray("SSSSTART:1200,4572;"));
        QCOMPARE(port.setXYCompensate(-3, 12), QByteArray("SSSDDDSETXYCPS:-3,12;"));
        QCOMPARE(port.setSN(QStringLiteral("AB12")), QByteArray("SSSSETSN:AB12;"));
        QCOMPARE(port.getCutData(5), QByteArray());
    }

    void testFigureHasThreeClosedOutlines()
    {
        const QByteArray plt = PortData().plt();
        QVERIFY(plt.startsWith("IN;PU2052,1985;PD1446,1985;"));
        QVERIFY(plt.endsWith("!PG;"));
        const QList<QByteArray> commands = plt.mid(3, plt.size() - 7).split(';');
        QList<QList<QPoint>> outlines;
        for (const QByteArray& command : commands) {
            if (command.isEmpty())
                continue;
            const QList<QByteArray> xy = command.mid(2).split(',');
            if (command.startsWith("PU"))
                outlines.append(QList<QPoint>());
            QVERIFY(!outlines.isEmpty());
            outlines.last().append(QPoint(xy.at(0).toInt(), xy.at(1).toInt()));
        }
        QCOMPARE(outlines.size(), 3);
        QCOMPARE(outlines.at(0).size(), 51);
        QCOMPARE(outlines.at(1).size(), 117);
        QCOMPARE(outlines.at(2).size(), 21);
        QCOMPARE(outlines.at(1).first(), QPoint(2249, 825));
        QCOMPARE(outlines.at(2).first(), QPoint(649, 511));
        for (const QList<QPoint>& outline : outlines)
            QCOMPARE(outline.first(), outline.last());
    }

    void onlyBinFilesAreRemoved()
    {
        QTemporaryDir dir;
        for (const char* name : {"a.bin", "b.bin", "c.BIN", "notes.txt"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("keep.bin")));
        deleteFilesInDirectory(dir.path());
        QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        left.sort();
        QCOMPARE(left, (QStringList{"c.BIN", "keep.bin", "notes.txt"}));
        deleteFilesInDirectory(dir.filePath(QStringLiteral("missing")));  // no folder: nothing happens
    }
};

DORVIK_TEST_MAIN(TestUpgradePackets)
#include "tst_upgrade_packets.moc"
