#include "TestSupport.h"

#include "AesBase64.h"
#include "QAESEncryption.h"

#include <QJsonDocument>

#include <atomic>
#include <thread>
#include <QJsonParseError>

// The AES layer against published vectors, its paddings, and the Base64
// helper pair, including the inputs that must fail cleanly.
class TestQaesEncryption : public QObject {
    Q_OBJECT

    static QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

    // SP 800-38A plain text, four blocks.
    static QByteArray spPlain()
    {
        return hex(
            "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
            "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    }
    static QByteArray spIv() { return hex("000102030405060708090a0b0c0d0e0f"); }
    static QByteArray spKey(QAESEncryption::Aes level)
    {
        switch (level) {
        case QAESEncryption::AES_128: return hex("2b7e151628aed2a6abf7158809cf4f3c");
        case QAESEncryption::AES_192: return hex("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b");
        case QAESEncryption::AES_256: return hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
        }
        return QByteArray();
    }

    static const QByteArray& commonKey()
    {
        static const QByteArray key("qv7tw2egpl4hcy#u");
        return key;
    }
    static const QByteArray& commonIv()
    {
        static const QByteArray iv("5530418846207713");
        return iv;
    }

private slots:
    // -- published known-answer vectors ------------------------------------

    void knownAnswers_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("iv");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("cipher");

        using A = QAESEncryption;
        // FIPS-197 appendix C, one block each.
        const QByteArray fipsPlain = hex("00112233445566778899aabbccddeeff");
        QTest::newRow("fips197-128-ecb") << int(A::AES_128) << int(A::ECB) << hex("000102030405060708090a0b0c0d0e0f")
                                         << QByteArray() << fipsPlain << hex("69c4e0d86a7b0430d8cdb78070b4c55a");
        QTest::newRow("fips197-192-ecb") << int(A::AES_192) << int(A::ECB)
                                         << hex("000102030405060708090a0b0c0d0e0f1011121314151617") << QByteArray()
                                         << fipsPlain << hex("dda97ca4864cdfe06eaf70a0ec0d7191");
        QTest::newRow("fips197-256-ecb") << int(A::AES_256) << int(A::ECB)
                                         << hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f")
                                         << QByteArray() << fipsPlain << hex("8ea2b7ca516745bfeafc49904b496089");

        // SP 800-38A F.1 to F.4 (CFB is CFB128).
        struct Row {
            const char* name;
            A::Aes level;
            A::Mode mode;
            const char* cipher;
        };
        const Row rows[] = {
            {"sp800-38a-128-ecb", A::AES_128, A::ECB,
             "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
             "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4"},
            {"sp800-38a-192-ecb", A::AES_192, A::ECB,
             "bd334f1d6e45f25ff712a214571fa5cc974104846d0ad3ad7734ecb3ecee4eef"
             "ef7afd2270e2e60adce0ba2face6444e9a4b41ba738d6c72fb16691603c18e0e"},
            {"sp800-38a-256-ecb", A::AES_256, A::ECB,
             "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
             "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7"},
            {"sp800-38a-128-cbc", A::AES_128, A::CBC,
             "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
             "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
            {"sp800-38a-192-cbc", A::AES_192, A::CBC,
             "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
             "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
            {"sp800-38a-256-cbc", A::AES_256, A::CBC,
             "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
             "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
            {"sp800-38a-128-cfb", A::AES_128, A::CFB,
             "3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"
             "26751f67a3cbb140b1808cf187a4f4dfc04b05357c5d1c0eeac4c66f9ff7f2e6"},
            {"sp800-38a-192-cfb", A::AES_192, A::CFB,
             "cdc80d6fddf18cab34c25909c99a417467ce7f7f81173621961a2b70171d3d7a"
             "2e1e8a1dd59b88b1c8e60fed1efac4c9c05f9f9ca9834fa042ae8fba584b09ff"},
            {"sp800-38a-256-cfb", A::AES_256, A::CFB,
             "dc7e84bfda79164b7ecd8486985d386039ffed143b28b1c832113c6331e5407b"
             "df10132415e54b92a13ed0a8267ae2f975a385741ab9cef82031623d55b1e471"},
            {"sp800-38a-128-ofb", A::AES_128, A::OFB,
             "3b3fd92eb72dad20333449f8e83cfb4a7789508d16918f03f53c52dac54ed825"
             "9740051e9c5fecf64344f7a82260edcc304c6528f659c77866a510d9c1d6ae5e"},
            {"sp800-38a-192-ofb", A::AES_192, A::OFB,
             "cdc80d6fddf18cab34c25909c99a4174fcc28b8d4c63837c09e81700c1100401"
             "8d9a9aeac0f6596f559c6d4daf59a5f26d9f200857ca6c3e9cac524bd9acc92a"},
            {"sp800-38a-256-ofb", A::AES_256, A::OFB,
             "dc7e84bfda79164b7ecd8486985d38604febdc6740d20b3ac88f6ad82a4fb08d"
             "71ab47a086e86eedf39d1c5bba97c4080126141d67f37be8538f5a8be740e484"},
        };
        for (const Row& row : rows) {
            QTest::newRow(row.name) << int(row.level) << int(row.mode) << spKey(row.level)
                                    << (row.mode == A::ECB ? QByteArray() : spIv()) << spPlain() << hex(row.cipher);
        }
    }

    // ZERO padding adds nothing to whole blocks, so the ciphertext is the raw
    // AES output of the published vectors, in both directions.
    void knownAnswers()
    {
        QFETCH(int, level);
        QFETCH(int, mode);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, iv);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, cipher);

        QAESEncryption aes(QAESEncryption::Aes(level), QAESEncryption::Mode(mode), QAESEncryption::ZERO);
        bool ok = false;
        QCOMPARE(aes.encode(plain, key, iv, &ok).toHex(), cipher.toHex());
        QVERIFY(ok);
        QCOMPARE(aes.decode(cipher, key, iv, &ok).toHex(), plain.toHex());
        QVERIFY(ok);
    }

    // With PKCS7 the same vectors gain one whole block of padding, and the
    // first blocks are unchanged.
    void pkcs7AddsAWholeBlockToAlignedInput()
    {
        QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
        const QByteArray key = spKey(QAESEncryption::AES_128);
        bool ok = false;
        const QByteArray cipher = aes.encode(spPlain(), key, spIv(), &ok);
        QVERIFY(ok);
        QCOMPARE(cipher.size(), 80);
        QCOMPARE(cipher.left(64).toHex(),
                 QByteArray("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                            "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"));
        const QByteArray padded = aes.decode(cipher, key, spIv(), &ok);
        QVERIFY(ok);
        QCOMPARE(padded.right(16), QByteArray(16, char(16)));
        QCOMPARE(aes.RemovePadding(padded, &ok), spPlain());
        QVERIFY(ok);
    }

    // -- paddings and round trips -------------------------------------------

    void roundTrip_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("padding");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("cipherLength");

        using A = QAESEncryption;
        const struct {
            const char* name;
            A::Padding padding;
        } paddings[] = {{"zero", A::ZERO}, {"pkcs7", A::PKCS7}, {"iso", A::ISO}};
        const struct {
            const char* name;
            A::Mode mode;
        } modes[] = {{"ecb", A::ECB}, {"cbc", A::CBC}, {"cfb", A::CFB}, {"ofb", A::OFB}};
        for (const auto& m : modes) {
            for (const auto& p : paddings) {
                for (int length : {0, 1, 15, 16, 17, 32}) {
                    // ZERO pads only to the block end; the others always add.
                    const int cipherLength = p.padding == A::ZERO ? (length + 15) / 16 * 16 : (length / 16 + 1) * 16;
                    QTest::addRow("%s-%s-%d", m.name, p.name, length)
                        << int(m.mode) << int(p.padding) << length << cipherLength;
                }
            }
        }
    }

    void roundTrip()
    {
        QFETCH(int, mode);
        QFETCH(int, padding);
        QFETCH(int, length);
        QFETCH(int, cipherLength);

        QAESEncryption aes(QAESEncryption::AES_256, QAESEncryption::Mode(mode), QAESEncryption::Padding(padding));
        const QByteArray key = spKey(QAESEncryption::AES_256);
        // Plain text without trailing zero bytes (ZERO padding cannot tell them
        // from padding), with a byte 0x80 and small values to tempt ISO/PKCS7.
        QByteArray plain;
        for (int i = 0; i < length; ++i)
            plain.append(char(i % 3 == 0 ? 0x80 : (i % 3 == 1 ? 0x01 : 'a' + i % 26)));
        bool ok = false;
        const QByteArray cipher = aes.encode(plain, key, spIv(), &ok);
        QVERIFY(ok);
        QCOMPARE(cipher.size(), cipherLength);
        if (length >= 8)  // a short text may occur in random bytes by chance
            QVERIFY(!cipher.contains(plain));
        const QByteArray decoded = aes.decode(cipher, key, spIv(), &ok);
        QVERIFY(ok);
        QCOMPARE(decoded.size(), cipherLength);
        QCOMPARE(aes.RemovePadding(decoded, &ok), plain);
        QVERIFY(ok);
    }

    void paddingBytes_data()
    {
        QTest::addColumn<int>("padding");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("padded");

        using A = QAESEncryption;
        QTest::newRow("pkcs7-15") << int(A::PKCS7) << QByteArray(15, 'x') << QByteArray(15, 'x') + QByteArray(1, 1);
        QTest::newRow("pkcs7-3") << int(A::PKCS7) << QByteArray("abc") << QByteArray("abc") + QByteArray(13, 13);
        QTest::newRow("iso-3") << int(A::ISO) << QByteArray("abc")
                               << QByteArray("abc") + QByteArray(1, char(0x80)) + QByteArray(12, 0);
        QTest::newRow("iso-16") << int(A::ISO) << QByteArray(16, 'y')
                                << QByteArray(16, 'y') + QByteArray(1, char(0x80)) + QByteArray(15, 0);
        QTest::newRow("zero-3") << int(A::ZERO) << QByteArray("abc") << QByteArray("abc") + QByteArray(13, 0);
    }

    // The padding applied is exactly the standard one (ECB decode of our own
    // output shows the padded block).
    void paddingBytes()
    {
        QFETCH(int, padding);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, padded);
        QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::Padding(padding));
        QAESEncryption raw(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ZERO);
        const QByteArray key = spKey(QAESEncryption::AES_128);
        const QByteArray cipher = aes.encode(plain, key);
        QCOMPARE(raw.decode(cipher, key).toHex(), padded.toHex());
    }

    void removePaddingRejectsBadPadding_data()
    {
        QTest::addColumn<int>("padding");
        QTest::addColumn<QByteArray>("data");

        using A = QAESEncryption;
        const QByteArray body(15, 'q');
        QTest::newRow("pkcs7-empty") << int(A::PKCS7) << QByteArray();
        QTest::newRow("pkcs7-zero-count") << int(A::PKCS7) << body + QByteArray(1, 0);
        QTest::newRow("pkcs7-count-17") << int(A::PKCS7) << body + QByteArray(1, 17);
        QTest::newRow("pkcs7-count-255") << int(A::PKCS7) << body + QByteArray(1, char(0xff));
        QTest::newRow("pkcs7-longer-than-data") << int(A::PKCS7) << QByteArray("a") + QByteArray(1, 5);
        QTest::newRow("pkcs7-inconsistent") << int(A::PKCS7) << QByteArray(12, 'q') + QByteArray("\x04\x04\x03\x04", 4);
        QTest::newRow("iso-empty") << int(A::ISO) << QByteArray();
        QTest::newRow("iso-no-marker") << int(A::ISO) << QByteArray(32, 0);
        QTest::newRow("iso-data-after-marker") << int(A::ISO) << body + QByteArray(1, char(0x80)) + QByteArray("z");
        QTest::newRow("iso-marker-beyond-a-block") << int(A::ISO) << QByteArray(1, char(0x80)) + QByteArray(16, 0);
    }

    void removePaddingRejectsBadPadding()
    {
        QFETCH(int, padding);
        QFETCH(QByteArray, data);
        bool ok = true;
        QCOMPARE(QAESEncryption::RemovePadding(data, QAESEncryption::Padding(padding), &ok), QByteArray());
        QVERIFY(!ok);
        // The member form follows the object's padding.
        QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::Padding(padding));
        ok = true;
        QCOMPARE(aes.RemovePadding(data, &ok), QByteArray());
        QVERIFY(!ok);
    }

    void removeZeroPaddingNeverFails()
    {
        bool ok = false;
        QCOMPARE(QAESEncryption::RemovePadding(QByteArray(), QAESEncryption::ZERO, &ok), QByteArray());
        QVERIFY(ok);
        QCOMPARE(QAESEncryption::RemovePadding(QByteArray(16, 0), QAESEncryption::ZERO, &ok), QByteArray());
        QVERIFY(ok);
        QCOMPARE(QAESEncryption::RemovePadding(QByteArray("ab\0c\0\0", 6), QAESEncryption::ZERO, &ok),
                 QByteArray("ab\0c", 4));
        QVERIFY(ok);
    }

    // -- bad keys, vectors and ciphertexts -----------------------------------

    void rejectsBadParameters_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("iv");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("encodeFails");

        using A = QAESEncryption;
        const QByteArray block(16, 'b');
        QTest::newRow("128-key-too-short")
            << int(A::AES_128) << int(A::CBC) << QByteArray(15, 'k') << spIv() << block << true;
        QTest::newRow("128-key-of-192") << int(A::AES_128) << int(A::CBC) << QByteArray(24, 'k') << spIv() << block
                                        << true;
        QTest::newRow("256-key-of-128") << int(A::AES_256) << int(A::ECB) << QByteArray(16, 'k') << QByteArray()
                                        << block << true;
        QTest::newRow("cbc-no-iv") << int(A::AES_128) << int(A::CBC) << QByteArray(16, 'k') << QByteArray() << block
                                   << true;
        QTest::newRow("ofb-short-iv") << int(A::AES_128) << int(A::OFB) << QByteArray(16, 'k') << QByteArray(8, 'i')
                                      << block << true;
        // Only decoding meets input that is not whole blocks.
        QTest::newRow("cbc-17-bytes") << int(A::AES_128) << int(A::CBC) << QByteArray(16, 'k') << spIv()
                                      << QByteArray(17, 'c') << false;
        QTest::newRow("ecb-15-bytes") << int(A::AES_128) << int(A::ECB) << QByteArray(16, 'k') << QByteArray()
                                      << QByteArray(15, 'c') << false;
    }

    void rejectsBadParameters()
    {
        QFETCH(int, level);
        QFETCH(int, mode);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, iv);
        QFETCH(QByteArray, input);
        QFETCH(bool, encodeFails);
        QAESEncryption aes(QAESEncryption::Aes(level), QAESEncryption::Mode(mode), QAESEncryption::PKCS7);
        bool ok = true;
        QCOMPARE(aes.decode(input, key, iv, &ok), QByteArray());
        QVERIFY(!ok);
        if (encodeFails) {
            ok = true;
            QCOMPARE(aes.encode(input, key, iv, &ok), QByteArray());
            QVERIFY(!ok);
        }
    }

    // -- Base64 helper pair ------------------------------------------------

    // A 16-byte text gives one extra padding block: 32 cipher bytes, 44
    // Base64 characters, and it deciphers back.
    void helperFullBlockText()
    {
        bool ok = false;
        const QByteArray base64 = qaes::encipherToBase64("0123456789abcdef", commonKey(), commonIv(), &ok);
        QVERIFY(ok);
        QCOMPARE(base64.size(), 44);
        QCOMPARE(QByteArray::fromBase64(base64).size(), 32);
        // Reference value made independently with the openssl command line.
        QCOMPARE(base64, QByteArray("KX7bVrCKEhmOmxLOSstZTxe4qBhTt7bFrN3e56NFhNk="));
        QCOMPARE(qaes::decipherFromBase64(base64, commonKey(), commonIv(), &ok), QByteArray("0123456789abcdef"));
        QVERIFY(ok);
    }

    // Interoperates with standard AES-128-CBC/PKCS7 (as the server uses it):
    // a reference ciphertext of a UTF-8 JSON text deciphers to that text.
    void helperDeciphersReferenceText()
    {
        const QString expected = QString::fromUtf8("{\"fontId\":12,\"name\":\"Ünï\"}");
        bool ok = false;
        QCOMPARE(qaes::decipherText(QStringLiteral("830xtSEULpNhDCyD3cliV+h948F7dIX3Vx1tw3jzin8="),
                                    QString::fromLatin1(commonKey()), QString::fromLatin1(commonIv()), &ok),
                 expected);
        QVERIFY(ok);
        QCOMPARE(qaes::encipherText(expected, QString::fromLatin1(commonKey()), QString::fromLatin1(commonIv()), &ok),
                 QStringLiteral("830xtSEULpNhDCyD3cliV+h948F7dIX3Vx1tw3jzin8="));
        QVERIFY(ok);
    }

    void helperRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("15") << QStringLiteral("fifteen chars!!");
        QTest::newRow("16") << QStringLiteral("sixteen chars!!!");
        QTest::newRow("17") << QStringLiteral("seventeen chars!!");
        QTest::newRow("json-unicode") << QString::fromUtf8("{\"text\":\"箔转印-粗 “quoted” ✂\"}");
    }

    void helperRoundTrip()
    {
        QFETCH(QString, text);
        const QString key = QStringLiteral("abcdefghijklmn!1");
        const QString iv = QStringLiteral("1234567890123456");
        bool ok = false;
        const QString base64 = qaes::encipherText(text, key, iv, &ok);
        QVERIFY(ok);
        QCOMPARE(QByteArray::fromBase64(base64.toLatin1()).size(), (text.toUtf8().size() / 16 + 1) * 16);
        QCOMPARE(qaes::decipherText(base64, key, iv, &ok), text);
        QVERIFY(ok);
        // White space around or inside the Base64 text does not matter.
        QCOMPARE(qaes::decipherText(
                     QLatin1String("  ") + base64.left(8) + QLatin1String("\r\n") + base64.mid(8) + QLatin1String("\n"),
                     key, iv, &ok),
                 text);
        QVERIFY(ok);
    }

    void helperFailsCleanly_data()
    {
        QTest::addColumn<QByteArray>("base64");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("iv");

        const QByteArray good = qaes::encipherToBase64("{\"a\":1}", commonKey(), commonIv());
        QByteArray lastBlockFlipped = QByteArray::fromBase64(good);
        lastBlockFlipped[lastBlockFlipped.size() - 1] = char(lastBlockFlipped.at(lastBlockFlipped.size() - 1) ^ 0x5a);

        QTest::newRow("empty") << QByteArray() << commonKey() << commonIv();
        QTest::newRow("not-base64") << QByteArray("this is *not* base64!") << commonKey() << commonIv();
        QTest::newRow("base64-url-alphabet") << QByteArray("-_") + good.mid(2) << commonKey() << commonIv();
        QTest::newRow("17-bytes") << QByteArray(17, 'c').toBase64() << commonKey() << commonIv();
        QTest::newRow("15-bytes") << QByteArray(15, 'c').toBase64() << commonKey() << commonIv();
        QTest::newRow("truncated") << good.left(good.size() - 4) << commonKey() << commonIv();
        QTest::newRow("corrupted-padding-block") << lastBlockFlipped.toBase64() << commonKey() << commonIv();
        QTest::newRow("short-key") << good << QByteArray("short") << commonIv();
        QTest::newRow("long-iv") << good << commonKey() << QByteArray(17, '1');
    }

    void helperFailsCleanly()
    {
        QFETCH(QByteArray, base64);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, iv);
        bool ok = true;
        QCOMPARE(qaes::decipherFromBase64(base64, key, iv, &ok), QByteArray());
        QVERIFY(!ok);
        ok = true;
        QCOMPARE(
            qaes::decipherText(QString::fromLatin1(base64), QString::fromLatin1(key), QString::fromLatin1(iv), &ok),
            QString());
        QVERIFY(!ok);
    }

    void helperEncipherRejectsBadKey()
    {
        bool ok = true;
        QCOMPARE(qaes::encipherToBase64("text", QByteArray(24, 'k'), commonIv(), &ok), QByteArray());
        QVERIFY(!ok);
        ok = true;
        QCOMPARE(qaes::encipherText(QStringLiteral("text"), QStringLiteral("k"), QString::fromLatin1(commonIv()), &ok),
                 QString());
        QVERIFY(!ok);
    }

    // Project files are enciphered on worker threads while the GUI thread
    // deciphers replies: independent calls share no state.
    void helperIsSafeAcrossThreads()
    {
        std::atomic<int> failures{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t) {
            threads.emplace_back([t, &failures] {
                const QByteArray key = t % 2 ? commonKey() : QByteArray("p0p1p2p3p4p5p6p!");
                const QByteArray iv = t % 2 ? commonIv() : QByteArray("9876543210987654");
                for (int i = 0; i < 200; ++i) {
                    const QByteArray plain = QByteArray::number(t) + ':' + QByteArray(i, char('a' + t));
                    bool ok = false;
                    const QByteArray base64 = qaes::encipherToBase64(plain, key, iv, &ok);
                    if (!ok || qaes::decipherFromBase64(base64, key, iv, &ok) != plain || !ok)
                        ++failures;
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        QCOMPARE(failures.load(), 0);
    }

    // Text enciphered under another key either fails the padding check or
    // gives bytes that are not the JSON text: callers see a parse error.
    void otherKeyNeverYieldsTheJson()
    {
        const QByteArray json = "{\"ok\":true,\"data\":[1,2,3]}";
        const QByteArray otherKey("zzzzzzzzzzzzzzz!");
        for (int i = 0; i < 64; ++i) {
            const QByteArray iv = QByteArray::number(1000000000000000LL + i);
            const QByteArray base64 = qaes::encipherToBase64(json, otherKey, iv);
            bool ok = true;
            const QByteArray plain = qaes::decipherFromBase64(base64, commonKey(), iv, &ok);
            QVERIFY(plain != json);
            QJsonParseError error{};
            QJsonDocument::fromJson(plain, &error);
            QVERIFY(error.error != QJsonParseError::NoError);
        }
    }
};

DORVIK_TEST_CORE_MAIN(TestQaesEncryption)
#include "tst_qaes_encryption.moc"
