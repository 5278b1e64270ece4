// What the canvas reads from a drag: library items, the SVG file test, the
// drop point, dropped SVG text and the image element of a dropped picture;
// and the text of a saved SVG file.

#include "TestSupport.h"

#include "CanvasDropData.h"
#include "imgloader.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>

namespace {

QByteArray pngBase64(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toBase64();
}

}  // namespace

class TestCanvasDropData : public QObject {
    Q_OBJECT

private slots:
    void libraryItemFromJson()
    {
        const auto item = canvasdrop::parseLibraryItem(
            QStringLiteral(R"({"path":"p/k.json","id":"42","type":4,"projectType":1,"localName":"Card"})"));
        QVERIFY(item);
        QCOMPARE(item->path, QStringLiteral("p/k.json"));
        QCOMPARE(item->id, QStringLiteral("42"));
        QCOMPARE(item->type, 4);
        QCOMPARE(item->projectType, 1);
        QCOMPARE(item->localName, QStringLiteral("Card"));

        const auto sparse = canvasdrop::parseLibraryItem(QStringLiteral(R"({"id":"7"})"));
        QVERIFY(sparse);
        QCOMPARE(sparse->type, 0);
        QVERIFY(sparse->path.isEmpty() && sparse->localName.isEmpty());
    }

    void textThatIsNoLibraryItemIsIgnored_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain text") << "hello";
        QTest::newRow("svg markup") << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
        QTest::newRow("array") << "[1,2]";
        QTest::newRow("object without id") << R"({"type":0,"path":"x"})";
        QTest::newRow("empty") << "";
    }

    void textThatIsNoLibraryItemIsIgnored()
    {
        QFETCH(QString, text);
        QVERIFY(!canvasdrop::parseLibraryItem(text));
    }

    void svgFilesByTheirRealSuffix_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("svg");
        QTest::newRow("lower") << "/tmp/logo.svg" << true;
        QTest::newRow("upper") << "/tmp/Logo.SVG" << true;
        QTest::newRow("svg before another suffix") << "/tmp/a.svg.png" << false;
        QTest::newRow("png") << "/tmp/a.png" << false;
        QTest::newRow("svg in a folder name") << "/tmp/x.svg/readme" << false;
        QTest::newRow("bare suffix") << "/tmp/.svg" << false;
        QTest::newRow("empty") << "" << false;
    }

    void svgFilesByTheirRealSuffix()
    {
        QFETCH(QString, path);
        QFETCH(bool, svg);
        QCOMPARE(canvasdrop::isSvgFilePath(path), svg);
    }

    void dropPointRoundsHalvesUpward()
    {
        QCOMPARE(canvasdrop::dropPoint(QPointF(10.5, -2.5)), QPoint(11, -2));
        QCOMPARE(canvasdrop::dropPoint(QPointF(10.49, 3.51)), QPoint(10, 4));
    }

    void droppedTextEndsAtTheFirstNul()
    {
        QCOMPARE(canvasdrop::textUpToNul(QByteArray("<svg/>\0junk", 11)), QStringLiteral("<svg/>"));
        QCOMPARE(canvasdrop::textUpToNul(QByteArray("\xc3\xa9t\xc3\xa9")), QStringLiteral("été"));
    }

    void pictureElementIsCentredOnTheDropPoint()
    {
        const QByteArray data = pngBase64(31, 20);
        const QString text = canvasdrop::pictureElement(QPoint(100, 50), QStringLiteral("png"), data);
        QCOMPARE(text, QStringLiteral("<image x=\"85\" y=\"40\" width=\"31\" height=\"20\" "
                                      "xlink:href=\"data:image/png; base64, %1\"/>")
                           .arg(QString::fromLatin1(data)));
        // Six significant digits: a large coordinate switches to exponent form.
        const QString far = canvasdrop::pictureElement(QPoint(12345678, 0), QStringLiteral("jpg"), data);
        QVERIFY2(far.startsWith(QLatin1String("<image x=\"1.23457e+07\" y=\"-10\"")), qPrintable(far));
    }

    void pictureDataThatIsNoPictureGivesAnEmptySize()
    {
        ImgLoader::Refusal why = ImgLoader::Refusal::None;
        const QString text = canvasdrop::pictureElement(QPoint(5, 5), QStringLiteral("gif"), QByteArray("AAAA"), &why);
        QVERIFY(text.contains(QLatin1String("x=\"5\" y=\"5\" width=\"0\" height=\"0\"")));
        QVERIFY(text.contains(QLatin1String("data:image/gif; base64, AAAA\"/>")));
        // The view tells the user why instead of pasting it.
        QCOMPARE(int(why), int(ImgLoader::Refusal::NotAPicture));
    }

    // Dropped bytes come from another program: a picture above the
    // program's picture cap is not decoded (no size taken from it).
    void pictureDataAboveThePictureCapGivesAnEmptySize()
    {
        const int side = ImgLoader::maxSide();
        ImgLoader::setSizeCap(30, 0);
        ImgLoader::Refusal why = ImgLoader::Refusal::None;
        const QString text = canvasdrop::pictureElement(QPoint(5, 5), QStringLiteral("png"), pngBase64(31, 20), &why);
        ImgLoader::setSizeCap(side, 0);
        QVERIFY2(text.contains(QLatin1String("x=\"5\" y=\"5\" width=\"0\" height=\"0\"")), qPrintable(text));
        QCOMPARE(int(why), int(ImgLoader::Refusal::TooLarge));
        // Within the cap it is read.
        canvasdrop::pictureElement(QPoint(5, 5), QStringLiteral("png"), pngBase64(31, 20), &why);
        QCOMPARE(int(why), int(ImgLoader::Refusal::None));
    }

    void craftedPictureDataCannotAddAttributes()
    {
        const QByteArray crafted = pngBase64(4, 4) + "\" onload=\"alert(1)\" x=\"";
        const QString text = canvasdrop::pictureElement(QPoint(0, 0), QStringLiteral("png"), crafted);
        // Exactly the five attributes, the reference made of Base64 characters only.
        const QRegularExpression shape(QStringLiteral(
            R"(^<image x="[^"]*" y="[^"]*" width="4" height="4" xlink:href="data:image/png; base64, [A-Za-z0-9+/=]*"/>$)"));
        QVERIFY2(shape.match(text).hasMatch(), qPrintable(text));
        QVERIFY(!text.contains(QLatin1String("onload=")));
    }

    void savedFileStartsWithTheDeclarationLine()
    {
        QCOMPARE(canvasdrop::svgFileText(QStringLiteral("<svg/>")),
                 QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n<svg/>"));
    }
};

DORVIK_TEST_MAIN(TestCanvasDropData)
#include "tst_canvas_drop_data.moc"
