#include "TestSupport.h"

#include "AIChatTestSupport.h"
#include "PictureData.h"
#include "imgloader.h"
#include "AiImageProcess.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <opencv2/core.hpp>

bool aichattest::writeGreyPng(const QString& path)
{
    QImage grey(20, 20, QImage::Format_Grayscale8);
    grey.fill(0);
    return grey.save(path, "PNG");
}

using namespace aichattest;

namespace {

// Dark line art: a black cross on white.
QImage lineArt()
{
    QImage image(80, 80, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 5));
    painter.drawLine(10, 40, 70, 40);
    painter.drawLine(40, 10, 40, 70);
    return image;
}

}  // namespace

// The picture conversion worker: one answer per request, in order, with
// the SVG of the style type; unknown types, unreadable and grey pictures
// answer false.
class TestAiImageProcess : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    QString save(const QString& name, const QImage& image)
    {
        const QString path = folder.filePath(name);
        return image.save(path) ? path : QString();
    }

private slots:
    void conversions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("status");
        QTest::addColumn<QStringList>("contains");
        QTest::newRow("cut") << 0 << "square.png" << true << QStringList{"<svg id=\"svg\"", "fill=\"#000000\""};
        QTest::newRow("pen") << 1 << "cross.png" << true << QStringList{"id=\"pen_ct_hb\"", "stroke=\"black\""};
        QTest::newRow("print then cut") << 2 << "square.png" << true << QStringList{"<svg", "<image", "base64,"};
        QTest::newRow("cut as file URL") << 0 << "file:square.png" << true << QStringList{"fill=\"#000000\""};
        QTest::newRow("missing cut") << 0 << "missing.png" << false << QStringList{};
        QTest::newRow("missing pen") << 1 << "missing.png" << false << QStringList{};
        QTest::newRow("missing print") << 2 << "missing.png" << false << QStringList{};
        QTest::newRow("grey cut") << 0 << "grey.png" << false << QStringList{};
        QTest::newRow("grey pen") << 1 << "grey.png" << false << QStringList{};
        QTest::newRow("type 3") << 3 << "square.png" << false << QStringList{};
        QTest::newRow("type -1") << -1 << "square.png" << false << QStringList{};
        QTest::newRow("type 7") << 7 << "square.png" << false << QStringList{};
    }

    void conversions()
    {
        QFETCH(int, type);
        QFETCH(QString, file);
        QFETCH(bool, status);
        QFETCH(QStringList, contains);
        QVERIFY(folder.isValid());
        QImage square(64, 64, QImage::Format_ARGB32);
        square.fill(Qt::white);
        for (int y = 16; y < 48; ++y)
            for (int x = 16; x < 48; ++x)
                square.setPixel(x, y, qRgb(0, 0, 0));
        save(QStringLiteral("square.png"), square);
        save(QStringLiteral("cross.png"), lineArt());
        QVERIFY(writeGreyPng(folder.filePath(QStringLiteral("grey.png"))));

        QString path = folder.filePath(file.startsWith(QLatin1String("file:")) ? file.mid(5) : file);
        if (file.startsWith(QLatin1String("file:")))
            path = QUrl::fromLocalFile(path).toString();
        AiImageProcess worker;
        QSignalSpy answers(&worker, &AiImageProcess::sig_imageToSVGResult);
        worker.slot_imageConverToSVG(path, type, 5000000001LL);
        QCOMPARE(answers.count(), 1);
        const QByteArray svg = answers.first().at(0).toByteArray();
        QCOMPARE(answers.first().at(1).toBool(), status);
        QCOMPARE(answers.first().at(2).toLongLong(), 5000000001LL);
        if (!status)
            QVERIFY(svg.isEmpty());
        for (const QString& part : contains)
            QVERIFY2(svg.contains(part.toUtf8()), svg.left(300).constData());
    }

    // A picture the loader refuses says why, just before the failed answer,
    // for every kind of conversion; a picture it reads says nothing.
    void refusedPicturesSayWhy_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("why");
        for (const int type : {0, 1, 2}) {
            QTest::addRow("past the cap, type %d", type)
                << type << testsupport::pngHeaderOf(16000, 16000) << int(ImgLoader::Refusal::TooLarge);
            QTest::addRow("a drawing, type %d", type)
                << type << testsupport::drawingSvgz() << int(ImgLoader::Refusal::NotAPicture);
        }
        QTest::newRow("a picture") << 0 << testsupport::pngBytes(lineArt()) << int(ImgLoader::Refusal::None);
    }
    void refusedPicturesSayWhy()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, content);
        QFETCH(int, why);
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("sent.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        file.close();
        AiImageProcess worker;
        QList<QString> order;
        connect(&worker, &AiImageProcess::sig_imageRefused, this, [&order](const QString& text) { order << text; });
        connect(&worker, &AiImageProcess::sig_imageToSVGResult, this, [&order](const QByteArray&, bool ok) {
            order << (ok ? QStringLiteral("ok") : QStringLiteral("failed"));
        });
        worker.slot_imageConverToSVG(path, type, 1);
        if (why == int(ImgLoader::Refusal::None))
            QCOMPARE(order, QList<QString>{QStringLiteral("ok")});
        else
            QCOMPARE(order,
                     (QList<QString>{ImgLoader::refusalText(ImgLoader::Refusal(why)), QStringLiteral("failed")}));
    }

    void answersComeInRequestOrder()
    {
        QVERIFY(folder.isValid());
        const QString cross = save(QStringLiteral("order.png"), lineArt());
        QThread thread;
        auto* worker = new AiImageProcess;
        worker->moveToThread(&thread);
        connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        thread.start();
        QSignalSpy answers(worker, &AiImageProcess::sig_imageToSVGResult);
        for (int i = 0; i < 4; ++i) {
            const int type = i == 2 ? 9 : i % 3;  // one unknown type among them
            QMetaObject::invokeMethod(worker, "slot_imageConverToSVG", Qt::QueuedConnection, Q_ARG(QString, cross),
                                      Q_ARG(int, type), Q_ARG(qlonglong, qlonglong(i + 1)));
        }
        QVERIFY(testsupport::waitForSignal(answers, 4));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(answers.at(i).at(2).toLongLong(), qlonglong(i + 1));
        QCOMPARE(answers.at(2).at(1).toBool(), false);
        thread.quit();
        thread.wait();
    }

    void matrixConversions()
    {
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(qRgba(10, 20, 30, 255));
        image.setPixel(2, 1, qRgba(200, 100, 50, 128));
        const cv::Mat mat = AiImageProcess::QImage2Mat(image);
        QCOMPARE(mat.channels(), 4);
        QCOMPARE(mat.cols, 3);
        QCOMPARE(mat.rows, 2);
        QVERIFY(mat.data != image.constBits());  // a copy
        const cv::Vec4b pixel = mat.at<cv::Vec4b>(1, 2);
        QCOMPARE(int(pixel[0]), 50);   // blue
        QCOMPARE(int(pixel[2]), 200);  // red
        QCOMPARE(int(pixel[3]), 128);  // alpha
        const QImage back = AiImageProcess::Mat2QImage(mat);
        QCOMPARE(back.format(), QImage::Format_ARGB32);
        QCOMPARE(back.pixel(2, 1), image.pixel(2, 1));
        cv::Mat bgr(1, 1, CV_8UC3, cv::Scalar(1, 2, 3));
        QCOMPARE(AiImageProcess::Mat2QImage(bgr).pixel(0, 0), qRgba(3, 2, 1, 255));
        // Other formats are converted first.
        QImage rgb888(2, 2, QImage::Format_RGB888);
        rgb888.fill(qRgb(9, 8, 7));
        QCOMPARE(AiImageProcess::QImage2Mat(rgb888).at<cv::Vec4b>(0, 0)[2], uchar(9));
    }
};

DORVIK_TEST_MAIN(TestAiImageProcess)
#include "tst_aichat_worker.moc"
