#include "TestSupport.h"

#include "RIVadirerFiles.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

using RIVadirer::Files;

namespace {

// A picture of every kind the readers meet, its pixels varied in every
// channel (alpha too, where it has one).
QImage sample(QImage::Format format)
{
    QImage rgba(23, 17, QImage::Format_RGBA64);
    for (int y = 0; y < rgba.height(); ++y)
        for (int x = 0; x < rgba.width(); ++x)
            rgba.setPixelColor(x, y,
                               QColor::fromRgba64(quint16(x * 2801 + y * 13), quint16(y * 3851 + 7),
                                                  quint16((x * y * 977) & 0xFFFF), quint16(65535 - x * 1500)));
    if (format == QImage::Format_Indexed8)
        return rgba.convertToFormat(QImage::Format_ARGB32).convertToFormat(format, Qt::ThresholdDither);
    return rgba.convertToFormat(format);
}

QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    return writer.write(image) ? bytes : QByteArray();
}

bool same(const cv::Mat& a, const cv::Mat& b)
{
    return a.type() == b.type() && a.size() == b.size() && cv::norm(a, b, cv::NORM_INF) == 0;
}

QByteArray describe(const cv::Mat& a, const cv::Mat& b)
{
    return QStringLiteral("type %1 / %2, %3x%4 / %5x%6, largest difference %7")
        .arg(a.type())
        .arg(b.type())
        .arg(a.cols)
        .arg(a.rows)
        .arg(b.cols)
        .arg(b.rows)
        .arg(a.type() == b.type() && a.size() == b.size() ? cv::norm(a, b, cv::NORM_INF) : -1)
        .toUtf8();
}

}  // namespace

// Picture files to matrices and back without OpenCV's codecs: the matrices
// are those OpenCV's own codecs give for the same bytes, and what is written
// reads back as it was.
class TestRetouchFiles : public QObject {
    Q_OBJECT
private slots:
    void readsAsOpenCvReads_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("flags");
        const QList<QPair<const char*, QImage::Format>> kinds{
            {"grey", QImage::Format_Grayscale8},   {"grey 16-bit", QImage::Format_Grayscale16},
            {"rgb", QImage::Format_RGB888},        {"rgba", QImage::Format_ARGB32},
            {"rgb 16-bit", QImage::Format_RGBX64}, {"rgba 16-bit", QImage::Format_RGBA64},
            {"palette", QImage::Format_Indexed8},  {"black and white", QImage::Format_Mono},
        };
        const QList<QPair<const char*, int>> reads{
            {"unchanged", Files::Unchanged}, {"colour", Files::Colour}, {"grey", Files::Grey}};
        for (const auto& kind : kinds)
            for (const auto& read : reads)
                QTest::addRow("%s, read %s", kind.first, read.first) << int(kind.second) << read.second;
    }
    void readsAsOpenCvReads()
    {
        QFETCH(int, format);
        QFETCH(int, flags);
        const QByteArray png = pngOf(sample(QImage::Format(format)));
        QVERIFY(!png.isEmpty());
        const cv::Mat theirs = cv::imdecode(std::vector<uchar>(png.cbegin(), png.cend()), flags);
        const cv::Mat ours = Files::decode(png, flags);
        if (flags == Files::Grey && theirs.depth() == ours.depth() && theirs.size() == ours.size()) {
            // The grey levels of a colour picture are weighted alike; the
            // two round them each their own way.
            QVERIFY2(cv::norm(theirs, ours, cv::NORM_INF) <= 1, describe(ours, theirs));
        } else {
            QVERIFY2(same(ours, theirs), describe(ours, theirs));
        }

        // From a file: the same.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("picture.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(png) == png.size());
        file.close();
        QVERIFY(same(Files::read(path, flags), ours));
    }

    void writtenPicturesReadBack_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("tolerance");
        for (const int type : {CV_8UC1, CV_8UC3, CV_8UC4, CV_16UC1, CV_16UC3, CV_16UC4})
            QTest::addRow(".png type %d", type) << QStringLiteral(".png") << type << 0.0;
        QTest::newRow(".PNG") << QStringLiteral(".PNG") << int(CV_8UC3) << 0.0;
        QTest::newRow(".bmp") << QStringLiteral(".bmp") << int(CV_8UC3) << 0.0;
        QTest::newRow(".jpg") << QStringLiteral(".jpg") << int(CV_8UC3) << 40.0;
    }
    void writtenPicturesReadBack()
    {
        QFETCH(QString, extension);
        QFETCH(int, type);
        QFETCH(double, tolerance);
        cv::Mat picture(19, 31, type);
        cv::randu(picture, 0, CV_MAT_DEPTH(type) == CV_16U ? 65536 : 256);
        if (tolerance > 0)
            cv::GaussianBlur(picture, picture, cv::Size(7, 7), 3);
        std::vector<uchar> bytes;
        QVERIFY(Files::encode(extension.toStdString(), picture, bytes));
        // OpenCV's reader reads it as it was.
        const cv::Mat theirs = cv::imdecode(bytes, cv::IMREAD_UNCHANGED);
        QCOMPARE(theirs.type(), type);
        QVERIFY2(cv::norm(theirs, picture, cv::NORM_INF) <= tolerance, describe(theirs, picture));
        const cv::Mat ours = Files::decode(QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())));
        QVERIFY2(same(ours, theirs), describe(ours, theirs));
    }

    void whatCannotBeReadOrWritten()
    {
        std::vector<uchar> bytes{1, 2, 3};
        const cv::Mat picture(4, 4, CV_8UC3, cv::Scalar(1, 2, 3));
        QVERIFY(!Files::encode(".nope", picture, bytes));
        QVERIFY(!Files::encode("", picture, bytes));
        QVERIFY(!Files::encode(".png", cv::Mat(), bytes));
        QVERIFY(!Files::encode(".png", cv::Mat(4, 4, CV_32FC1, cv::Scalar(0.5)), bytes));
        QCOMPARE(bytes, (std::vector<uchar>{1, 2, 3}));

        QVERIFY(Files::decode(QByteArray()).empty());
        QVERIFY(Files::decode(QByteArray("hello world")).empty());
        const QByteArray png = pngOf(sample(QImage::Format_RGB888));
        // Half a file: nothing, or the picture's size with what could be read.
        const cv::Mat half = Files::decode(png.left(png.size() / 2));
        QVERIFY(half.empty() || half.size() == cv::Size(23, 17));
        QVERIFY(Files::read(QStringLiteral("/nonexistent/picture.png")).empty());
    }
};

DORVIK_TEST_GUI_MAIN(TestRetouchFiles)
#include "tst_retouch_files.moc"
