#include "TestSupport.h"

#include "PngWriter.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QThreadPool>
#include <QtEndian>

#include <cmath>
#include <zlib.h>

// The banded PNG writer: whatever the picture, its PNG decodes to the pixels
// Qt's own writer gives back, is a well-formed zlib stream (checked by zlib,
// which verifies the data check), and is the same whatever the threads.
class TestAppbasePng : public QObject {
    Q_OBJECT

    static QImage star(int width, int height, QImage::Format format)
    {
        QImage image(width, height, format);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x30, 0x60, 0xC0, 0xD0));
        QPainterPath path;
        for (int i = 0; i < 10; ++i) {
            const double r = (i % 2 ? 0.38 : 0.95) * std::min(width, height) / 2;
            const double a = M_PI / 5 * i - M_PI / 2;
            const QPointF q(width / 2 + r * std::cos(a), height / 2 + r * std::sin(a));
            i ? path.lineTo(q) : path.moveTo(q);
        }
        p.drawPath(path);
        p.setBrush(QColor(0xE8, 0xB0, 0x30, 0x60));
        p.drawEllipse(QRectF(0, 0, width / 3.0, height / 3.0));
        return image;
    }

    static QImage noise(int width, int height, QImage::Format format)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        QRandomGenerator random(11);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, random.generate());
        return image.convertToFormat(format);
    }

    static QImage qtRoundTrip(const QImage& image)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return QImage::fromData(bytes, "PNG");
    }

    // The IDAT bytes inflated by zlib (which checks the adler-32 at its end);
    // empty when the stream is broken.
    static QByteArray inflatedData(const QByteArray& png)
    {
        QByteArray idat;
        for (int at = 8; at + 12 <= png.size();) {
            const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
            if (png.mid(at + 4, 4) == "IDAT")
                idat += png.mid(at + 8, int(length));
            at += 12 + int(length);
        }
        QByteArray out(64 << 20, '\0');
        uLongf size = uLongf(out.size());
        if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(idat.constData()),
                       uLong(idat.size()))
            != Z_OK)
            return QByteArray();
        out.resize(int(size));
        return out;
    }

private slots:
    void decodesToQtsPixels_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<int>("channels");
        // Several bands (about 1 MB of rows each), premultiplied colours
        // with partial alpha.
        QTest::newRow("star, premultiplied, bands") << star(900, 700, QImage::Format_ARGB32_Premultiplied) << 4;
        QTest::newRow("star, straight alpha") << star(301, 257, QImage::Format_ARGB32) << 4;
        QTest::newRow("noise, opaque, bands") << noise(700, 500, QImage::Format_RGB32) << 3;
        QTest::newRow("noise, RGBA8888") << noise(333, 97, QImage::Format_RGBA8888) << 4;
        QTest::newRow("grey") << noise(64, 48, QImage::Format_Grayscale8) << 3;
        QTest::newRow("palette with transparency")
            << star(120, 90, QImage::Format_ARGB32).convertToFormat(QImage::Format_Indexed8) << 4;
        QTest::newRow("one pixel") << noise(1, 1, QImage::Format_ARGB32) << 4;
        QTest::newRow("one long row") << noise(5000, 1, QImage::Format_RGB32) << 3;
        QTest::newRow("one tall column") << noise(1, 3000, QImage::Format_ARGB32) << 4;
        // Rows longer than a band.
        QTest::newRow("rows wider than a band") << noise(300000, 2, QImage::Format_ARGB32) << 4;
        // 16 bits a channel keep their depth through Qt's writer.
        QTest::newRow("16 bits") << noise(40, 30, QImage::Format_RGBA64) << 0;
    }

    void decodesToQtsPixels()
    {
        QFETCH(QImage, image);
        QFETCH(int, channels);
        const QByteArray png = Jxen::encodePng(image);
        QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
        const QImage decoded = QImage::fromData(png, "PNG");
        QVERIFY(!decoded.isNull());
        const QImage expected = qtRoundTrip(image);
        QCOMPARE(decoded.size(), image.size());
        if (channels == 0) {
            QCOMPARE(decoded.convertToFormat(QImage::Format_RGBA64), expected.convertToFormat(QImage::Format_RGBA64));
            return;
        }
        QCOMPARE(decoded.hasAlphaChannel(), channels == 4);
        QCOMPARE(decoded.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(decoded.dotsPerMeterX(), image.dotsPerMeterX());
        const QByteArray rows = inflatedData(png);
        QCOMPARE(rows.size(), image.height() * (image.width() * channels + 1));
    }

    void sameBytesWhateverTheThreads()
    {
        const QImage image = star(900, 1400, QImage::Format_ARGB32_Premultiplied);
        const QByteArray many = Jxen::encodePng(image);
        const int before = QThreadPool::globalInstance()->maxThreadCount();
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        const QByteArray one = Jxen::encodePng(image);
        QThreadPool::globalInstance()->setMaxThreadCount(before);
        QVERIFY(!many.isEmpty());
        QCOMPARE(one, many);
    }

    void nullPicture() { QVERIFY(Jxen::encodePng(QImage()).isEmpty()); }
};

DORVIK_TEST_GUI_MAIN(TestAppbasePng)
#include "tst_appbase_png.moc"
