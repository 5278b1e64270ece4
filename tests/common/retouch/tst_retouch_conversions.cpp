// Float HSL, YCbCr, wide text, Base64 and the resource holder.
#include "TestSupport.h"

#include "RIVadirerCommand.h"
#include "RetouchTestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <opencv2/imgproc.hpp>

#include <clocale>
#include <cstring>
#include <string>

using retouchtest::sameBytes;
using RIVadirer::Command;
using RIVadirer::Resource;

class TstRetouchConversions : public QObject {
    Q_OBJECT

private slots:
    void hueChannels()
    {
        QCOMPARE(Command::hue2rgb(0.2f, 0.8f, -0.25f), 0.2f);  // as 0.75: p
        QCOMPARE(Command::hue2rgb(0.2f, 0.8f, 0.3f), 0.8f);
        QVERIFY(qAbs(Command::hue2rgb(0.f, 1.f, 0.1f) - 0.6f) < 1e-6f);
        QCOMPARE(Command::HueToRGB_float(0.2f, 0.8f, 420.f), 0.8f);  // as 60: q
        QCOMPARE(Command::HueToRGB_float(0.2f, 0.8f, -60.f), 0.2f);  // as 300: p
        QCOMPARE(Command::HueToRGB_float(-0.5f, 2.f, 100.f), 1.f);   // limited
    }

    void floatHsl_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<float>("g");
        QTest::addColumn<float>("b");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("l");
        QTest::newRow("red") << 1.f << 0.f << 0.f << 0.0 << 1.0 << 0.5;
        QTest::newRow("blue") << 0.f << 0.f << 1.f << 240.0 << 1.0 << 0.5;
        QTest::newRow("grey") << 0.5f << 0.5f << 0.5f << 0.0 << 0.0 << 0.5;
        QTest::newRow("dark cyan") << 0.f << 0.4f << 0.4f << 180.0 << 1.0 << 0.2;
    }
    void floatHsl()
    {
        QFETCH(float, r);
        QFETCH(float, g);
        QFETCH(float, b);
        QFETCH(double, h);
        QFETCH(double, s);
        QFETCH(double, l);
        double hue = -1, saturation = -1, lightness = -1;
        Command::rgb2hsl(r, g, b, hue, saturation, lightness);
        QVERIFY(qAbs(hue - h) < 1e-5 && qAbs(saturation - s) < 1e-5 && qAbs(lightness - l) < 1e-5);
        float rr = -1, gg = -1, bb = -1;
        Command::hsl2rgb(float(h), float(s), float(l), rr, gg, bb);
        QVERIFY2(qAbs(rr - r) < 1e-5f && qAbs(gg - g) < 1e-5f && qAbs(bb - b) < 1e-5f,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(rr).arg(gg).arg(bb)));
    }

    void floatHslGreyAndLimits()
    {
        float r = 0, g = 0, b = 0;
        Command::hsl2rgb(200.f, 0.f, 0.3f, r, g, b);
        QVERIFY(r == 0.3f && g == 0.3f && b == 0.3f);
        Command::hsl2rgb(0.f, 3.f, 0.5f, r, g, b);  // saturation above 1 counts as 1
        QVERIFY(r == 1.f && g == 0.f && b == 0.f);
    }

    void ycbcr_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<float>("cr");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("cb");
        QTest::newRow("black") << 0 << 0 << 0 << 128.f << 16.f << 128.f;
        QTest::newRow("white") << 255 << 255 << 255 << 128.f << 235.f << 128.f;
        // 16 + 65.481 = 81.48 → 81; 128 − 37.797 → 90; 128 + 112 → 240.
        QTest::newRow("red") << 255 << 0 << 0 << 240.f << 81.f << 90.f;
        QTest::newRow("blue") << 0 << 0 << 255 << 110.f << 41.f << 240.f;
    }
    void ycbcr()
    {
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(float, cr);
        QFETCH(float, y);
        QFETCH(float, cb);
        float outCr = -1, outY = -1, outCb = -1;
        Command::rgb2ycbcr(uchar(r), uchar(g), uchar(b), outCr, outY, outCb);
        QCOMPARE(outCr, cr);
        QCOMPARE(outY, y);
        QCOMPARE(outCb, cb);
        uchar rr = 0, gg = 0, bb = 0;
        Command::ycbcr2rgb(outCr, outCb, outY, rr, gg, bb);
        QVERIFY2(qAbs(rr - r) <= 2 && qAbs(gg - g) <= 2 && qAbs(bb - b) <= 2,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(rr).arg(gg).arg(bb)));
    }

    void ycbcrEnds()
    {
        uchar r = 0, g = 0, b = 0;
        Command::ycbcr2rgb(128.f, 128.f, 235.f, r, g, b);
        QVERIFY(r == 255 && g == 255 && b == 255);
        Command::ycbcr2rgb(128.f, 128.f, 16.f, r, g, b);
        QVERIFY(r == 0 && g == 0 && b == 0);
        // Out of range: limited at both ends.
        Command::ycbcr2rgb(0.f, 0.f, 16.f, r, g, b);
        QVERIFY(r == 0 && b == 0);
        Command::ycbcr2rgb(255.f, 255.f, 235.f, r, g, b);
        QVERIFY(r == 255 && b == 255);
    }

    // The conversions are UTF-8 and never switch the process locale (the
    // old way switched to a locale Linux does not have and never switched
    // back).
    void wideText()
    {
        const std::string before = std::setlocale(LC_ALL, nullptr);
        const std::wstring wide = L"Mat \u00e9t\u00e9 \u4e2d\u6587 \U0001F600";
        const std::string narrow = Command::wstring2string(wide);
        QCOMPARE(QString::fromStdString(narrow), QString::fromStdWString(wide));
        QCOMPARE(narrow.size(), size_t(4 + 6 + 7 + 4));  // nothing cut off
        QVERIFY(Command::string2wstring(narrow) == wide);
        QVERIFY(Command::string2wstring(std::string()).empty());
        QVERIFY(Command::wstring2string(std::wstring()).empty());
        QCOMPARE(std::string(std::setlocale(LC_ALL, nullptr)), before);
    }

    void base64Encode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("dots");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << QByteArray() << false << QString();
        QTest::newRow("one byte") << QByteArray("a") << false << QStringLiteral("YQ==");
        QTest::newRow("one byte, dots") << QByteArray("a") << true << QStringLiteral("YQ..");
        QTest::newRow("two bytes, dots") << QByteArray("ab") << true << QStringLiteral("YWI.");
        QTest::newRow("three bytes") << QByteArray("abc") << true << QStringLiteral("YWJj");
        QTest::newRow("high bytes") << QByteArray("\xff\xfe\x00\x01", 4) << false << QStringLiteral("//4AAQ==");
    }
    void base64Encode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, dots);
        QFETCH(QString, text);
        const std::string encoded = Command::base64_encode(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                                           static_cast<unsigned long>(bytes.size()), dots);
        QCOMPARE(QString::fromStdString(encoded), text);
        QCOMPARE(QByteArray::fromStdString(Command::base64_decode(encoded)), bytes);
    }

    void base64Decode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no padding") << QStringLiteral("YQ") << QByteArray("a");
        QTest::newRow("stops at =") << QStringLiteral("YQ==YWJj") << QByteArray("a");
        QTest::newRow("stops at a space") << QStringLiteral("YWJj YWJj") << QByteArray("abc");
        QTest::newRow("dot padding") << QStringLiteral("YWI.") << QByteArray("ab");
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void base64Decode()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(QByteArray::fromStdString(Command::base64_decode(text.toStdString())), bytes);
    }

    void pictureBase64()
    {
        cv::Mat picture(9, 13, CV_8UC3);
        cv::randu(picture, 0, 256);
        const std::string text = Command::mat_to_base64(picture, ".png");
        QVERIFY(text.size() > 76);
        cv::Mat back;
        QVERIFY(Command::base64_to_mat(text, back, 1));
        QVERIFY(sameBytes(back, picture));

        // Wrapped at 76 characters with CR LF: decodes as if unwrapped.
        std::string wrapped;
        for (size_t i = 0; i < text.size(); i += 76)
            wrapped += text.substr(i, 76) + "\r\n";
        cv::Mat unwrapped;
        QVERIFY(Command::base64_to_mat(wrapped, unwrapped, -1));
        QVERIFY(sameBytes(unwrapped, picture));

        // Text that is no picture reports failure and leaves the matrix.
        cv::Mat untouched(2, 2, CV_8UC1, cv::Scalar(5));
        QVERIFY(!Command::base64_to_mat("aGVsbG8gd29ybGQ=", untouched, 1));
        QVERIFY(!Command::base64_to_mat(std::string(), untouched, 1));
        QVERIFY(retouchtest::uniform(untouched, cv::Scalar(5)));
    }

    void replaceAndLower()
    {
        std::string text = "aaa";
        QCOMPARE(QString::fromStdString(Command::replace_str(text, "a", "aa")), QStringLiteral("aaaaaa"));
        QCOMPARE(QString::fromStdString(text), QStringLiteral("aaaaaa"));
        std::string lines = "a\r\nb\r\n";
        QCOMPARE(QString::fromStdString(Command::replace_str(lines, "\r\n", "")), QStringLiteral("ab"));
        std::string kept = "abc";
        QCOMPARE(QString::fromStdString(Command::replace_str(kept, "", "x")), QStringLiteral("abc"));

        char mixed[] = "AbC-Z\xc3\x89z";
        Command::p_tolower(mixed);
        QCOMPARE(QByteArray(mixed), QByteArray("abc-z\xc3\x89z"));
        Command::p_tolower(nullptr);
    }

    void modelPath()
    {
        const QString saved = QDir::currentPath();
        QTemporaryDir deep;
        QVERIFY(deep.isValid());
        // Longer than the 99 characters an old fixed buffer held.
        const QString path = deep.path() + QStringLiteral("/") + QString(60, QLatin1Char('d')) + QStringLiteral("/")
                             + QString(60, QLatin1Char('e'));
        QVERIFY(QDir().mkpath(path));
        QVERIFY(QDir::setCurrent(path));
        const std::string model = Resource::GetModelPath();
        Resource::ReleaseModel();
        Resource::ReleaseModel();
        QVERIFY(QDir::setCurrent(saved));
        QCOMPARE(QDir(QString::fromStdString(model)).canonicalPath(), QDir(path).canonicalPath());
        QVERIFY(!model.empty() && model.back() != '/');
        QVERIFY(model.size() > 120);
    }
};

DORVIK_TEST_CORE_MAIN(TstRetouchConversions)
#include "tst_retouch_conversions.moc"
