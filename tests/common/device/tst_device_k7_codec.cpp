// The K7 frame codec on its own: frames, check bytes, packages, reassembly.
#include "TestSupport.h"

#include "k7_frame_codec.h"

using namespace Jxen;

namespace {
const QByteArray kKey("0123456789abcdef");

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Frame of a plain message, built from the codec's pieces.
QByteArray frameOf(const QByteArray& plain)
{
    return K7::envelope(K7::encryptECB(plain, kKey));
}

QList<QByteArray> feed(K7::FrameAssembler& assembler, const QList<QByteArray>& chunks)
{
    QList<QByteArray> frames;
    for (const QByteArray& chunk : chunks)
        frames += assembler.append(chunk);
    return frames;
}
}  // namespace

class TestDeviceK7Codec : public QObject {
    Q_OBJECT
private slots:
    void statusQueryFrameIsByteExact();
    void checkBytes_data();
    void checkBytes();
    void frameSizes_data();
    void frameSizes();
    void frameDecipheresToCommandAndCheckBytes();
    void invalidKeyBuildsNothing();
    void decipherRejectsMalformedCipherText_data();
    void decipherRejectsMalformedCipherText();
    void firstPackageBytes();
    void otherPackageBytes();
    void reassembly_data();
    void reassembly();
    void implausibleLengthDoesNotSwallowFollowingFrames();
    void receiveBufferStaysBounded_data();
    void receiveBufferStaysBounded();
};

void TestDeviceK7Codec::statusQueryFrameIsByteExact()
{
    const QByteArray command = hex("aa00200000");
    QCOMPARE(K7::checkCode(command, kKey), hex("0bbf"));
    QCOMPARE(K7::commandFrame(command, kKey), hex("5aa5100095db19a0904e58ea05efa5edf3c11e680d0a"));
}

void TestDeviceK7Codec::checkBytes_data()
{
    // Reference values computed independently (SHA-256 of command + key,
    // sums of the two digest halves).
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("check");
    QTest::newRow("status query") << hex("aa00200000") << hex("0bbf");
    QTest::newRow("heartbeat") << hex("aa00490000") << hex("a89b");
    QTest::newRow("pressure 300") << hex("bb001102002c01") << hex("a028");
    QTest::newRow("blade code AB") << hex("bb0053040000004142") << hex("3b90");
    QTest::newRow("serial 123") << hex("bb00790f00313233000000000000000000000000") << hex("9244");
}

void TestDeviceK7Codec::checkBytes()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, check);
    QCOMPARE(K7::checkCode(command, kKey), check);
    // Another key gives other check bytes: the key takes part in them.
    QVERIFY(K7::checkCode(command, QByteArray("fedcba9876543210")) != check);
}

void TestDeviceK7Codec::frameSizes_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("cipherLength");
    QTest::newRow("5-byte command") << K7::commandFrame(hex("aa00790000"), kKey) << 16;
    QTest::newRow("8 payload bytes fill one block")
        << K7::commandFrame(hex("bb00000800") + QByteArray(8, 'x'), kKey) << 16;
    QTest::newRow("9 payload bytes need a padding block")
        << K7::commandFrame(hex("bb00000900") + QByteArray(9, 'x'), kKey) << 32;
    QTest::newRow("first package") << K7::packageFrame(K7::firstPackagePlain("Dorvik_CUT_FILE_", 1000), kKey) << 32;
    QTest::newRow("200-byte chunk") << K7::packageFrame(K7::otherPackagePlain(QByteArray(200, 'a'), 2), kKey) << 208;
    QTest::newRow("41-byte chunk") << K7::packageFrame(K7::otherPackagePlain(QByteArray(41, 'a'), 2), kKey) << 48;
}

void TestDeviceK7Codec::frameSizes()
{
    QFETCH(QByteArray, frame);
    QFETCH(int, cipherLength);
    QCOMPARE(frame.size(), cipherLength + 6);
    QCOMPARE(frame.left(2), hex("5aa5"));
    QCOMPARE(quint8(frame.at(2)) + 256 * quint8(frame.at(3)), cipherLength);
    QCOMPARE(frame.right(2), hex("0d0a"));
}

void TestDeviceK7Codec::frameDecipheresToCommandAndCheckBytes()
{
    const QByteArray command = hex("bb00560200012c");
    const QByteArray frame = K7::commandFrame(command, kKey);
    bool ok = false;
    const QByteArray plain = K7::decryptECB(frame.mid(4, frame.size() - 6), kKey, &ok);
    QVERIFY(ok);
    // Padding stays on the deciphered bytes: 9 plain bytes + 7 bytes of 07.
    QCOMPARE(plain, command + K7::checkCode(command, kKey) + QByteArray(7, char(7)));
}

void TestDeviceK7Codec::invalidKeyBuildsNothing()
{
    for (const QByteArray& key : {QByteArray(), QByteArray("short"), QByteArray("0123456789abcdef0")}) {
        QVERIFY(!K7::isValidKey(key));
        QVERIFY(K7::commandFrame(hex("aa00200000"), key).isEmpty());
        QVERIFY(K7::packageFrame(K7::firstPackagePlain("f", 1), key).isEmpty());
        bool ok = true;
        QVERIFY(K7::decryptECB(QByteArray(16, 'x'), key, &ok).isEmpty());
        QVERIFY(!ok);
    }
}

void TestDeviceK7Codec::decipherRejectsMalformedCipherText_data()
{
    QTest::addColumn<QByteArray>("cipher");
    const QByteArray good = K7::encryptECB(hex("aa0079000001"), kKey);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not whole blocks") << good.left(15);
    QTest::newRow("one block too many") << good + QByteArray(1, 'x');
    // A full block of data enciphered with PKCS7 gets a padding block; its
    // first block alone deciphers to 16 bytes ending in 0x00: bad padding.
    QTest::newRow("bad padding") << K7::encryptECB(QByteArray(16, '\0'), kKey).left(16);
}

void TestDeviceK7Codec::decipherRejectsMalformedCipherText()
{
    QFETCH(QByteArray, cipher);
    bool ok = true;
    QVERIFY(K7::decryptECB(cipher, kKey, &ok).isEmpty());
    QVERIFY(!ok);
}

void TestDeviceK7Codec::firstPackageBytes()
{
    const QByteArray plain = K7::firstPackagePlain(QStringLiteral("Dorvik_CUT_FILE_"), 1000);
    QCOMPARE(plain, hex("cc01301400e8030000") + QByteArray("Dorvik_CUT_FILE_") + hex("94"));
    QCOMPARE(plain.size(), 26);
    // Sizes above 16 bits keep all four bytes; names are UTF-8.
    QCOMPARE(K7::firstPackagePlain(QStringLiteral("é"), 0x01020304).mid(5, 6), hex("04030201c3a9"));
}

void TestDeviceK7Codec::otherPackageBytes()
{
    const QByteArray chunk("IN;PU0,0;");
    const QByteArray plain = K7::otherPackagePlain(chunk, 3);
    QCOMPARE(plain.left(5), hex("cc03300900"));
    QCOMPARE(plain.mid(5, chunk.size()), chunk);
    QCOMPARE(quint8(plain.back()), K7::byteSum(plain.left(plain.size() - 1)));
    // The sequence number is the low byte of the index; the length is LE.
    const QByteArray big = K7::otherPackagePlain(QByteArray(300, char(0xff)), 300);
    QCOMPARE(big.left(5), hex("cc2c302c01"));
    // 0xcc + 0x2c + 0x30 + 0x2c + 0x01 + 300 * 0xff, mod 256
    QCOMPARE(quint8(big.back()), quint8((0xcc + 0x2c + 0x30 + 0x2c + 0x01 + 300 * 0xff) & 0xff));
}

void TestDeviceK7Codec::reassembly_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QList<QByteArray>>("expected");
    QTest::addColumn<QByteArray>("remaining");
    QTest::addColumn<bool>("warns");

    const QByteArray a = frameOf(hex("aa00620000aabb"));
    const QByteArray b = frameOf(hex("bb0011020000001122"));
    QByteArray badEnd = frameOf(hex("aa00690000aabb"));
    badEnd[badEnd.size() - 1] = 'X';

    QTest::newRow("whole frame") << QList<QByteArray>{a} << QList<QByteArray>{a} << QByteArray() << false;
    QTest::newRow("garbage before the mark")
        << QList<QByteArray>{hex("0102035a0d0a") + a} << QList<QByteArray>{a} << QByteArray() << false;
    QTest::newRow("chunk without a mark is dropped")
        << QList<QByteArray>{hex("01020304"), a} << QList<QByteArray>{a} << QByteArray() << false;
    QTest::newRow("split frame waits for its rest")
        << QList<QByteArray>{a.left(7), a.mid(7)} << QList<QByteArray>{a} << QByteArray() << false;
    QTest::newRow("split inside the length field")
        << QList<QByteArray>{a.left(3), a.mid(3)} << QList<QByteArray>{a} << QByteArray() << false;
    QTest::newRow("two frames in one chunk keep their order")
        << QList<QByteArray>{a + b} << QList<QByteArray>{a, b} << QByteArray() << false;
    QTest::newRow("frame and a half") << QList<QByteArray>{a + b.left(10)} << QList<QByteArray>{a} << b.left(10)
                                      << false;
    QTest::newRow("bad end mark dropped, next frame decoded")
        << QList<QByteArray>{badEnd + b} << QList<QByteArray>{b} << QByteArray() << true;
    QTest::newRow("start mark split over two chunks")
        << QList<QByteArray>{hex("0707") + a.left(1), a.mid(1)} << QList<QByteArray>{a} << QByteArray() << false;
    QTest::newRow("declared length without an end mark is dropped")
        << QList<QByteArray>{hex("5aa51000") + QByteArray(30, 'x')} << QList<QByteArray>{} << QByteArray() << true;
    QTest::newRow("frame without an end mark over three chunks, next frame decoded")
        << QList<QByteArray>{hex("5aa51000") + QByteArray(10, 'x'), QByteArray(12, 'x'), a} << QList<QByteArray>{a}
        << QByteArray() << true;
    QTest::newRow("lone 5a followed by noise is dropped")
        << QList<QByteArray>{hex("5a"), hex("0102")} << QList<QByteArray>{} << QByteArray() << false;
}

void TestDeviceK7Codec::reassembly()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QList<QByteArray>, expected);
    QFETCH(QByteArray, remaining);
    QFETCH(bool, warns);
    K7::FrameAssembler assembler;
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("complete frame is not end with 0D0A"));
    QCOMPARE(feed(assembler, chunks), expected);
    QCOMPARE(assembler.buffer(), remaining);
}

void TestDeviceK7Codec::implausibleLengthDoesNotSwallowFollowingFrames()
{
    // A stray start mark announcing 0xfff0 bytes of cipher text would hold back
    // every later reply until 64 KiB arrived; it is skipped instead.
    const QByteArray a = frameOf(hex("aa00620000aabb"));
    K7::FrameAssembler assembler;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("implausible frame length"));
    QCOMPARE(assembler.append(hex("5aa5f0ff0d0a") + a), QList<QByteArray>{a});
    // A plausible length still waits for its bytes.
    QCOMPARE(assembler.append(a.left(5)), QList<QByteArray>{});
    QCOMPARE(assembler.buffer(), a.left(5));
}

void TestDeviceK7Codec::receiveBufferStaysBounded_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("filler");
    QTest::newRow("frame head, then bytes without an end mark") << hex("5aa51000") << QByteArray(4096, 'x');
    QTest::newRow("largest plausible head, then noise") << hex("5aa50010") << QByteArray(4096, char(0x5a));
    QTest::newRow("implausible head, then noise") << hex("5aa5f0ff") << QByteArray(4096, 'y');
    QByteArray heads;
    while (heads.size() < 4096)
        heads += hex("5aa5f00f");
    QTest::newRow("start marks everywhere") << QByteArray() << heads;
}

void TestDeviceK7Codec::receiveBufferStaysBounded()
{
    // 16 MB after one frame head: every append looks at its own bytes only
    // and nothing piles up, and a real frame still comes through afterwards.
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, filler);
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    K7::FrameAssembler assembler;
    assembler.append(head);
    int largest = 0;
    for (int i = 0; i < 4096; ++i) {
        assembler.append(filler);
        largest = qMax(largest, assembler.buffer().size());
    }
    const QByteArray a = frameOf(hex("aa00620000aabb"));
    QList<QByteArray> frames = assembler.append(QByteArray(K7::kMaxCipherLength + 6, 'z'));
    frames += assembler.append(a);
    qInstallMessageHandler(previous);
    QVERIFY2(largest < K7::kMaxCipherLength + 6, qPrintable(QString::number(largest)));
    QCOMPARE(frames, QList<QByteArray>{a});
}

DORVIK_TEST_CORE_MAIN(TestDeviceK7Codec)
#include "tst_device_k7_codec.moc"
