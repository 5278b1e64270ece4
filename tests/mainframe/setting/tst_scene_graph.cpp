#include "SettingFixture.h"

#include "JxSceneGraph.h"
#include "PictureData.h"

#include <QBuffer>

using namespace settingtest;

namespace {
QByteArray logoPng()
{
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 5; y < 25; ++y)
        for (int x = 5; x < 35; ++x)
            image.setPixel(x, y, qRgba(200, 20, 20, 255));
    return testsupport::pngBytes(image);
}

// The logo as a file of that pixel format: a red mark (a dark grey one in
// the grey formats) filling the middle of an opaque white picture.
QByteArray logoFile(QImage::Format format, const char* fileFormat)
{
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    for (int y = 3; y < 27; ++y)
        for (int x = 3; x < 37; ++x)
            image.setPixel(x, y, qRgb(200, 20, 20));
    image = image.convertToFormat(format);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, fileFormat, 95);
    return bytes;
}

QString answerFor(const QString& logo, int operation, int type)
{
    JxSceneGraph* graph = JxSceneGraph::install();
    QSignalSpy answered(graph, &JxSceneGraph::photoListAnswered);
    emit graph->sigGetPhoto(logo, operation, type);
    if (!testsupport::waitForSignal(answered, 1, 60000))
        return QStringLiteral("<no answer>");
    return answered.first().first().toString();
}
}  // namespace

class TestSceneGraph : public QObject {
    Q_OBJECT
    Server server;

private slots:
    void initTestCase()
    {
        signIn("ann", "tok-ann");
        server.http.route("GET", "/logo.png", testsupport::FakeResponse::bytes(logoPng(), "image/png"));
        server.http.route("GET", "/text", testsupport::FakeResponse::bytes("not a picture", "text/plain"));
        server.http.route("GET", "/empty", testsupport::FakeResponse::bytes(QByteArray(), "image/png"));
        testsupport::FakeResponse missing = testsupport::FakeResponse::bytes("gone", "text/plain");
        missing.status = 404;
        server.http.route("GET", "/missing", missing);
    }

    void kindsPerOperation_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("kinds");
        QTest::newRow("38/0") << 38 << 0 << QList<int>{3, 0, 1, 4, 7};
        QTest::newRow("39/1") << 39 << 1 << QList<int>{6, 2, 1, 4, 7};
        QTest::newRow("40/0") << 40 << 0 << QList<int>{6, 2};
        QTest::newRow("40/1") << 40 << 1 << QList<int>{7, 0};
        QTest::newRow("41/0") << 41 << 0 << QList<int>{7, 0};
        QTest::newRow("41/1") << 41 << 1 << QList<int>{6, 2};
        QTest::newRow("unknown") << 42 << 0 << QList<int>{};
        QTest::newRow("type 2") << 38 << 2 << QList<int>{};
    }
    void kindsPerOperation()
    {
        QFETCH(int, operation);
        QFETCH(int, type);
        QFETCH(QList<int>, kinds);
        JxSceneGraph::install()->init();
        QCOMPARE(JxSceneGraph::install()->kindsFor(operation, type), kinds);
    }

    void answersPicturesInOrder()
    {
        const QString payload = answerFor(server.http.url("/logo.png").toString(), 40, 1);
        const QJsonArray pictures = QJsonDocument::fromJson(payload.toUtf8()).array();
        QCOMPARE(pictures.size(), 2);
        QVERIFY(payload.contains('\n'));
        QList<QImage> images;
        for (const QJsonValue& value : pictures) {
            const QString text = value.toString();
            QVERIFY(text.startsWith("data:image/png;base64,"));
            images << QImage::fromData(QByteArray::fromBase64(text.mid(22).toLatin1()), "PNG");
            QCOMPARE(images.last().size(), QSize(1000, 1000));
        }
        // Same order as the product list: the phone (dark) before the tumbler.
        const QImage phone(":/mockups/7.png");
        const QImage tumbler(":/mockups/0.png");
        QCOMPARE(images.at(0).pixelColor(2, 2).rgb(), phone.pixelColor(2, 2).rgb());
        QCOMPARE(images.at(1).pixelColor(2, 2).rgb(), tumbler.pixelColor(2, 2).rgb());
        // The token went to the application server's address.
        QCOMPARE(server.http.requests("GET", "/logo.png").last().header("token"), QByteArray("tok-ann"));

        const QJsonArray five =
            QJsonDocument::fromJson(answerFor(server.http.url("/logo.png").toString(), 38, 0).toUtf8()).array();
        QCOMPARE(five.size(), 5);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("expected");
        QTest::newRow("download fails") << "/missing" << 40 << QString();
        QTest::newRow("not a picture") << "/text" << 40 << QStringLiteral("[\n]\n");
        QTest::newRow("empty body") << "/empty" << 40 << QStringLiteral("[\n]\n");
        QTest::newRow("unknown operation") << "/logo.png" << 7 << QStringLiteral("[\n]\n");
    }
    void failures()
    {
        QFETCH(QString, path);
        QFETCH(int, operation);
        QFETCH(QString, expected);
        QCOMPARE(answerFor(server.http.url(path).toString(), operation, 0), expected);
    }

    void foreignAddresses()
    {
        // Not http(s): nothing is fetched, the page gets the failure answer.
        const int before = server.http.requestCount();
        QCOMPARE(answerFor(QStringLiteral("file:///etc/passwd"), 40, 0), QString());
        QCOMPARE(server.http.requestCount(), before);
        // Another host gets no token.
        const QString other = QStringLiteral("http://localhost:%1/logo.png").arg(server.http.port());
        const QJsonArray pictures = QJsonDocument::fromJson(answerFor(other, 40, 0).toUtf8()).array();
        QCOMPARE(pictures.size(), 2);
        QVERIFY(server.http.requests("GET", "/logo.png").last().header("token").isEmpty());
    }

    // Each product shows the logo in its place, whatever kind of picture
    // file the logo is (8 or 16 bits a sample, with or without alpha,
    // colour or grey): the middle of the product's box takes the logo's
    // red (a grey logo darkens it), the photo's corner stays as it was.
    void theLogoShowsOnEachProduct_data()
    {
        QTest::addColumn<QByteArray>("logo");
        QTest::addColumn<bool>("red");  // else a dark grey
        QTest::newRow("PNG, 8 bits with alpha") << logoPng() << true;
        QTest::newRow("PNG, 16 bits with alpha") << logoFile(QImage::Format_RGBA64, "PNG") << true;
        QTest::newRow("JPEG") << logoFile(QImage::Format_RGB32, "JPG") << true;
        QTest::newRow("PNG, grey") << logoFile(QImage::Format_Grayscale8, "PNG") << false;
        QTest::newRow("PNG, grey, 16 bits") << logoFile(QImage::Format_Grayscale16, "PNG") << false;
    }
    void theLogoShowsOnEachProduct()
    {
        QFETCH(QByteArray, logo);
        QFETCH(bool, red);
        const QList<QString> pictures = JxSceneGraph::composite(logo, {0, 1, 2, 3, 4, 5, 6, 7});
        QCOMPARE(pictures.size(), 8);
        // Each kind's box in the photo's pixels.
        const QRect boxes[8] = {{360, 300, 400, 450}, {300, 355, 365, 320}, {305, 230, 410, 550}, {307, 469, 370, 300},
                                {340, 235, 275, 300}, {360, 500, 200, 300}, {420, 300, 320, 430}, {410, 380, 300, 400}};
        for (int kind = 0; kind < 8; ++kind) {
            const QImage made = QImage::fromData(QByteArray::fromBase64(pictures.at(kind).mid(22).toLatin1()), "PNG");
            const QImage photo(QStringLiteral(":/mockups/%1.png").arg(kind));
            const QPoint middle = boxes[kind].center();
            const QColor shown = made.pixelColor(middle);
            const QColor before = photo.pixelColor(middle);
            const bool logoShows = red ? shown.red() > shown.green() + 60 && shown.red() > shown.blue() + 60
                                       : before.lightness() - shown.lightness() > 40;
            QVERIFY2(logoShows, qPrintable(QStringLiteral("kind %1: %2 at the middle of the box, the photo %3")
                                               .arg(kind)
                                               .arg(shown.name(), before.name())));
            QCOMPARE(made.pixelColor(5, 5).rgb(), photo.pixelColor(5, 5).rgb());
        }
    }

    void sendsToTheMainPage()
    {
        QSignalSpy sent(JxSceneGraph::install(), &JxSceneGraph::sig_sendMsg);
        answerFor(server.http.url("/missing").toString(), 40, 0);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.first().at(0).toString(), QStringLiteral("MainPage"));
        QCOMPARE(sent.first().at(1).toString(), QStringLiteral("getPhotoList"));
    }
};

DORVIK_TEST_MAIN(TestSceneGraph)
#include "tst_scene_graph.moc"
