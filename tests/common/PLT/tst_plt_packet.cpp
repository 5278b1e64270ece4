// The tagged packet of the K8 / K9 cutters: exact layout with scripted random
// draws, the CRC form, the secret table from the settings, every key index
// read back by the simulated cutter's independent reader, PLT text cut into
// 200-byte packets, and the refusals (empty secret, NUL or non-ASCII text).
#include "TestSupport.h"

#include "Common.h"
#include "JxConfigManager.h"
#include "PltTestSecrets.h"
#include "SimulatedTaggedCutter.h"
#include "StrUtil.h"
#include "plt_manager.h"
#include "tagged_packet.h"

#include <QMutex>
#include <QScopeGuard>
#include <QStringList>

using testsupport::decodeTaggedPacket;

namespace {

// Draws from a fixed list, in order.
PltPacket::RandomDraw scripted(QList<quint32> draws)
{
    auto remaining = std::make_shared<QList<quint32>>(std::move(draws));
    return [remaining]() -> quint32 { return remaining->isEmpty() ? 0u : remaining->takeFirst(); };
}

QByteArray be32(quint32 v)
{
    QByteArray out(4, '\0');
    out[0] = char(v >> 24);
    out[1] = char(v >> 16);
    out[2] = char(v >> 8);
    out[3] = char(v);
    return out;
}

QString pltText(int bytes)
{
    QString text = QStringLiteral("IN;");
    for (int i = 0; text.size() < bytes; ++i)
        text += QStringLiteral("PU%1,%2;PD%3,0;").arg(i * 10).arg(i * 7).arg(i);
    text.truncate(bytes);
    return text;
}

// Log lines written while a check runs.
QMutex g_logMutex;
QStringList g_log;
QtMessageHandler g_previous = nullptr;
void captureLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        QMutexLocker lock(&g_logMutex);
        g_log << message;
    }
    if (g_previous)
        g_previous(type, context, message);
}

}  // namespace

class TestPltPacket : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void crcForm_data();
    void crcForm();
    void secretTableFromSettings();

    void layoutWithScriptedDraws_data();
    void layoutWithScriptedDraws();
    void everyKeyIndexReadsBack();
    void drawsDifferBetweenPackets();
    void packetsOfManagerAndBaseAgree();

    void pltTextSplit_data();
    void pltTextSplit();
    void pltTextRefused_data();
    void pltTextRefused();
    void emptySecretRefused();
    void secretsNeverLogged();
};

void TestPltPacket::initTestCase()
{
    // A config.ini of this program's own.
    QCoreApplication::setApplicationName(QStringLiteral("DorvikPltPacketTest"));
    plttest::installSecrets();
}

void TestPltPacket::crcForm_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("crc");
    QTest::newRow("empty") << QByteArray() << QByteArray::fromHex("00000000");
    QTest::newRow("check value") << QByteArray("123456789") << QByteArray::fromHex("cbf43926");
    QTest::newRow("one byte") << QByteArray("a") << QByteArray::fromHex("e8b7be43");
    QTest::newRow("binary") << QByteArray::fromHex("00ff00ff") << QByteArray::fromHex("b2de047c");
}

void TestPltPacket::crcForm()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, crc);
    QCOMPARE(StrUtil::calcCRC32(input).toHex(), crc.toHex());
}

void TestPltPacket::secretTableFromSettings()
{
    QCOMPARE(Common::Instance()->getSecrets(), plttest::secretTable());

    // Without the settings: the deployment's defaults, 16 non-empty secrets,
    // which the packets use as well.
    plttest::removeSecrets();
    const auto restore = qScopeGuard([] { plttest::installSecrets(); });
    const QMap<int, QString> defaults = Common::Instance()->getSecrets();
    QCOMPARE(defaults.size(), 16);
    QVERIFY(PltPacket::emptySecretIndexes(defaults).isEmpty());
    QVERIFY(defaults != plttest::secretTable());
    PLT_Manager manager(nullptr, nullptr);
    const auto read = decodeTaggedPacket(manager.getPackageData("TOVA", "SSSPAUSE"), defaults);
    QVERIFY2(read.valid, qPrintable(read.error));
    QCOMPARE(read.payload, QByteArray("SSSPAUSE"));
}

void TestPltPacket::layoutWithScriptedDraws_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<quint32>("indexDraw");
    QTest::addColumn<QByteArray>("lengthField");

    QTest::newRow("empty payload") << QByteArray("TOVA") << QByteArray() << 0x0fffffffu
                                   << QByteArray::fromHex("00000000");
    QTest::newRow("one byte, key 15") << QByteArray("TOVA") << QByteArray("I") << 0xf0000000u
                                      << QByteArray::fromHex("00000001");
    QTest::newRow("300 bytes") << QByteArray("TOVA") << pltText(300).toLatin1() << 0x3abcdef0u
                               << QByteArray::fromHex("0000012c");
    QTest::newRow("65537 bytes") << QByteArray("TOVA") << QByteArray(65537, 'P') << 0x70000001u
                                 << QByteArray::fromHex("00010001");
    QTest::newRow("binary payload") << QByteArray("TOVA") << QByteArray::fromHex("00ff7f80") << 0x9fffffffu
                                    << QByteArray::fromHex("00000004");
    QTest::newRow("other tag") << QByteArray("XY") << QByteArray("SSSPAUSE") << 0x10000000u
                               << QByteArray::fromHex("00000008");
    QTest::newRow("empty tag") << QByteArray() << QByteArray("SSSPAUSE") << 0x20000000u
                               << QByteArray::fromHex("00000008");
}

void TestPltPacket::layoutWithScriptedDraws()
{
    QFETCH(QByteArray, tag);
    QFETCH(QByteArray, payload);
    QFETCH(quint32, indexDraw);
    QFETCH(QByteArray, lengthField);

    const QMap<int, QString> secrets = plttest::secretTable();
    // Only the top byte of each random draw counts.
    const QByteArray randomBlock = QByteArray::fromHex("a100ff7f");
    const QByteArray packet =
        PltPacket::build(tag, payload, secrets, &StrUtil::calcCRC32,
                         scripted({indexDraw, 0xa1ffffffu, 0x00abcdefu, 0xff000000u, 0x7f123456u}));
    const int k = int(indexDraw >> 28);
    const int t = tag.size();
    QCOMPARE(packet.size(), t + 16 + payload.size());
    QCOMPARE(packet.left(t), tag);
    QCOMPARE(packet.mid(t, 4).toHex(), (QByteArray(1, char(k)) + QByteArray(3, '\0')).toHex());
    QCOMPARE(packet.mid(t + 4, 4).toHex(), randomBlock.toHex());

    // Derived key and CRC computed here from their definitions.
    const QByteArray secret = secrets.value(k).toLatin1();
    QByteArray key = secret;
    for (int i = 0; i < key.size(); ++i)
        key[i] = char(secret[i] ^ randomBlock[i % 4]);
    const QByteArray crc = StrUtil::calcCRC32(tag + packet.mid(t, 8) + key);
    QCOMPARE(packet.mid(t + 8, 4).toHex(), crc.toHex());
    QCOMPARE(packet.mid(t + 12, 4).toHex(), lengthField.toHex());
    QCOMPARE(lengthField, be32(quint32(payload.size())));

    QByteArray plain = packet.mid(t + 16);
    for (int i = 0; i < plain.size(); ++i)
        plain[i] = char(plain[i] ^ key[i % key.size()]);
    QCOMPARE(plain, payload);
    if (payload.size() > key.size())
        QVERIFY(packet.mid(t + 16) != payload);  // scrambled on the wire

    // The simulated cutter reads it the same way.
    const auto read = decodeTaggedPacket(packet, secrets, tag);
    QVERIFY2(read.valid, qPrintable(read.error));
    QCOMPARE(read.keyIndex, k);
    QCOMPARE(read.payload, payload);
}

void TestPltPacket::everyKeyIndexReadsBack()
{
    const QMap<int, QString> secrets = plttest::secretTable();
    const QByteArray payload = pltText(37).toLatin1();
    for (int k = 0; k < 16; ++k) {
        const QByteArray packet = PltPacket::build(
            "TOVA", payload, secrets, &StrUtil::calcCRC32,
            scripted({quint32(k) << 28 | 0x0abcdefu, 0x11000000u, 0x22000000u, 0x33000000u, 0x44000000u}));
        const auto read = decodeTaggedPacket(packet, secrets);
        QVERIFY2(read.valid, qPrintable(QStringLiteral("key %1: %2").arg(k).arg(read.error)));
        QCOMPARE(read.keyIndex, k);
        QCOMPARE(read.payload, payload);

        // A wrong secret or a changed byte is noticed by the CRC.
        QMap<int, QString> other = secrets;
        other[k] = other[k] + QLatin1Char('x');
        QVERIFY(!decodeTaggedPacket(packet, other).valid);
        QByteArray flipped = packet;
        flipped[6] = char(flipped[6] ^ 0x01);  // a random block byte
        QVERIFY(!decodeTaggedPacket(flipped, secrets).valid);
    }
}

void TestPltPacket::drawsDifferBetweenPackets()
{
    PLT_Manager manager(nullptr, nullptr);
    const QMap<int, QString> secrets = plttest::secretTable();
    const QByteArray first = manager.getPackageData("TOVA", "SSSPAUSE");
    const QByteArray second = manager.getPackageData("TOVA", "SSSPAUSE");
    QVERIFY(first != second);
    // Index and random blocks are drawn anew (equal by chance once in 2^36).
    QVERIFY(first.mid(4, 8) != second.mid(4, 8));
    for (const QByteArray& packet : {first, second}) {
        const auto read = decodeTaggedPacket(packet, secrets);
        QVERIFY2(read.valid, qPrintable(read.error));
        QCOMPARE(read.payload, QByteArray("SSSPAUSE"));
    }
}

void TestPltPacket::packetsOfManagerAndBaseAgree()
{
    PLT_Manager manager(nullptr, nullptr);
    const QString text = pltText(450);
    const QMap<int, QString> secrets = plttest::secretTable();
    const QList<QByteArray> fromManager = manager.getPltData("TOVA", text);
    const QList<QByteArray> fromBase = Common::Instance()->getPltData("TOVA", text);
    QCOMPARE(fromManager.size(), 3);
    QCOMPARE(fromBase.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto a = decodeTaggedPacket(fromManager[i], secrets);
        const auto b = decodeTaggedPacket(fromBase[i], secrets);
        QVERIFY(a.valid && b.valid);
        QCOMPARE(a.payload, b.payload);
        QCOMPARE(fromManager[i].size(), fromBase[i].size());
    }
}

void TestPltPacket::pltTextSplit_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QList<int>>("pieces");
    QTest::newRow("0 bytes") << 0 << QList<int>{};
    QTest::newRow("1 byte") << 1 << QList<int>{1};
    QTest::newRow("200 bytes") << 200 << QList<int>{200};
    QTest::newRow("201 bytes") << 201 << QList<int>{200, 1};
    QTest::newRow("401 bytes") << 401 << QList<int>{200, 200, 1};
}

void TestPltPacket::pltTextSplit()
{
    QFETCH(int, bytes);
    QFETCH(QList<int>, pieces);
    const QString text = pltText(bytes);
    const QMap<int, QString> secrets = plttest::secretTable();
    PLT_Manager manager(nullptr, nullptr);
    const QList<QByteArray> packets = manager.getPltData("TOVA", text);
    QCOMPARE(packets.size(), pieces.size());
    QByteArray joined;
    for (int i = 0; i < packets.size(); ++i) {
        const auto read = decodeTaggedPacket(packets[i], secrets);
        QVERIFY2(read.valid, qPrintable(read.error));
        QCOMPARE(read.payload.size(), pieces[i]);
        joined += read.payload;
    }
    // Pieces are byte boundaries: a command may be split, nothing is lost.
    QCOMPARE(joined, text.toLatin1());
}

void TestPltPacket::pltTextRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("NUL inside the first piece") << (pltText(50) + QChar(0) + pltText(300));
    QTest::newRow("NUL in a later piece") << (pltText(250) + QChar(0));
    QTest::newRow("Latin-1 letter") << (pltText(20) + QChar(0xe9));
    QTest::newRow("character beyond Latin-1") << (pltText(20) + QChar(0x20ac));
    QTest::newRow("byte 0x80") << (pltText(210) + QChar(0x80));
}

void TestPltPacket::pltTextRefused()
{
    QFETCH(QString, text);
    PLT_Manager manager(nullptr, nullptr);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("refused")));
    QVERIFY(manager.getPltData("TOVA", text).isEmpty());
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("refused")));
    QVERIFY(Common::Instance()->getPltData("TOVA", text).isEmpty());
    // The highest plain ASCII character is carried.
    QCOMPARE(manager.getPltData("TOVA", pltText(20) + QChar(0x7f)).size(), 1);
}

void TestPltPacket::emptySecretRefused()
{
    QMap<int, QString> secrets = plttest::secretTable();
    secrets[3].clear();
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("key index 3 is empty")));
    QVERIFY(PltPacket::build("TOVA", "SSSPAUSE", secrets, &StrUtil::calcCRC32, scripted({0x30000000u, 1u, 2u, 3u, 4u}))
                .isEmpty());
    // An empty payload is refused as well: the packet would carry no key.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("key index 3 is empty")));
    QVERIFY(
        PltPacket::build("TOVA", QByteArray(), secrets, &StrUtil::calcCRC32, scripted({0x30000000u, 1u, 2u, 3u, 4u}))
            .isEmpty());
    // A text is all or nothing: the second piece draws index 3.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("key index 3 is empty")));
    QVERIFY(PltPacket::buildText("TOVA", pltText(300), secrets, &StrUtil::calcCRC32,
                                 scripted({0x00000000u, 1u, 2u, 3u, 4u, 0x30000000u, 1u, 2u, 3u, 4u}))
                .isEmpty());
}

void TestPltPacket::secretsNeverLogged()
{
    {
        QMutexLocker lock(&g_logMutex);
        g_log.clear();
    }
    g_previous = qInstallMessageHandler(captureLog);
    {
        PLT_Manager manager(nullptr, nullptr);
        for (int i = 0; i < 64; ++i)
            manager.getPackageData("TOVA", "SSSPAUSE");
        manager.getPltData("TOVA", pltText(30) + QChar(0));
        Common::Instance()->getPltData("TOVA", pltText(600));
    }
    qInstallMessageHandler(g_previous);
    QMutexLocker lock(&g_logMutex);
    QVERIFY(!g_log.isEmpty());  // the refusals were logged ...
    for (const QString& line : qAsConst(g_log)) {
        for (const QString& secret : plttest::secretList()) {
            if (secret.size() >= 4)  // ... but no secret long enough to be recognisable
                QVERIFY2(!line.contains(secret), qPrintable(line));
        }
    }
}

DORVIK_TEST_CORE_MAIN(TestPltPacket)
#include "tst_plt_packet.moc"
