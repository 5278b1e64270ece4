// The naming page, the checkerboard label and the picture exchange server.

#include "ImageLabel.h"
#include "JxAccountManager.h"
#include "JxTrack.h"
#include "LibraryFixture.h"
#include "TestSupport.h"
#include "TrackRecorder.h"
#include "UploadImageServer.h"
#include "UploadSavePageView.h"
#include "imgloader.h"

#include <QBuffer>
#include <QDataStream>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QtTest>

using namespace librarytest;

namespace {

QByteArray pngOf(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

// A started exchange server on an ephemeral port, and its clients.
struct ExchangeStage {
    ExchangeStage()
    {
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("upload/exchangePort"), 0);
        started = server.startServer();
        Jxen::JxConfigManager::instance()->remove(QStringLiteral("upload/exchangePort"));
    }
    QTcpSocket* connect()
    {
        auto* socket = new QTcpSocket(&server);
        socket->connectToHost(server.serverAddress(), server.serverPort());
        return socket;
    }
    UploadImageServer server;
    bool started = false;
};

QByteArray frame(const QByteArray& encoded)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out << encoded;
    QByteArray whole;
    QDataStream head(&whole, QIODevice::WriteOnly);
    head << quint32(body.size());
    return whole + body;
}

}  // namespace

class TestUploadWindowParts : public QObject {
    Q_OBJECT

private slots:
    void namingPageRules()
    {
        MainWindowStage stage;
        signOut();
        UploadSavePageView page;
        QCOMPARE(page.nameEdit()->maxLength(), 50);
        QCOMPARE(page.nameEdit()->placeholderText(), UploadSavePageView::tr("cut_PleaseEnter"));
        page.nameEdit()->setText(QString(60, QLatin1Char('n')));
        QCOMPARE(page.nameEdit()->text().size(), 50);
        IMAGE_DATA data;
        data.svgPath = QStringLiteral("/tmp/a.svg");
        page.setImageData(data);
        QSignalSpy login(&page, &UploadSavePageView::loginFromInvalidLogin);
        QSignalSpy upload(&page, &UploadSavePageView::sig_uploadSvg);
        QSignalSpy can(&page, &UploadSavePageView::sig_canUploadChanged);
        page.slot_uploadSvgData();  // nobody signed in: only the login
        QCOMPARE(login.count(), 1);
        QCOMPARE(upload.count(), 0);
        QCOMPARE(stage.toastTexts(), QStringList());
        signIn();
        page.nameEdit()->clear();
        page.slot_uploadSvgData();
        QCOMPARE(stage.toastTexts(), QStringList{UploadSavePageView::tr("cut_NameEmpty")});
        QCOMPARE(upload.count(), 0);
        QCOMPARE(can.count(), 0);
        page.nameEdit()->setText(QStringLiteral(" "));
        page.slot_uploadSvgData();
        QCOMPARE(upload.count(), 1);
        QCOMPARE(upload.first().at(0).toString(), QStringLiteral(" "));
        QCOMPARE(upload.first().at(1).toString(), QStringLiteral("/tmp/a.svg"));
        QCOMPARE(can.last().first().toBool(), false);
        // Showing registers the page and clears the name.
        testsupport::TrackRecorder::clear();
        page.show();
        QCOMPARE(page.nameEdit()->text(), QString());
        QVERIFY(testsupport::TrackRecorder::superProperties().toJson().find("\"page_code\":\"dorpc00028\"")
                != std::string::npos);
        signOut();
    }

    void namingPageGoesBack_data()
    {
        QTest::addColumn<bool>("isSvg");
        QTest::addColumn<bool>("layered");
        QTest::addColumn<int>("page");
        QTest::newRow("svg, layered") << true << true << 0;
        QTest::newRow("layers") << false << true << 3;
        QTest::newRow("flat") << false << false << 2;
    }

    void namingPageGoesBack()
    {
        QFETCH(bool, isSvg);
        QFETCH(bool, layered);
        QFETCH(int, page);
        UploadSavePageView view;
        IMAGE_DATA data;
        data.isSvg = isSvg;
        data.isLayered = layered;
        view.setImageData(data);
        QSignalSpy back(&view, &UploadSavePageView::sig_prePage);
        view.slot_prev();
        QCOMPARE(back.first().first().toInt(), page);
    }

    void checkerboard()
    {
        ImageLabel label;
        label.resize(100, 70);
        QImage image(100, 70, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        const QColor grey(QStringLiteral("#E3E2E3"));
        QCOMPARE(image.pixelColor(30, 10), QColor(Qt::white));  // column 1, row 0
        QCOMPARE(image.pixelColor(30, 30), grey);               // column 1, row 1
        QCOMPARE(image.pixelColor(90, 10), grey);               // column 4, row 0
        QCOMPARE(image.pixelColor(90, 30), QColor(Qt::white));  // column 4, row 1
        QCOMPARE(image.pixelColor(50, 65), QColor(Qt::white));  // column 2, row 3 (cut to 10 px)
        QCOMPARE(image.pixelColor(30, 65), grey);               // column 1, row 3
        QCOMPARE(image.pixelColor(1, 1).alpha(), 0);            // outside the rounded corner
        QCOMPARE(image.pixelColor(98, 68).alpha(), 0);
    }

    // The exchange listens on loopback only: another address in the
    // setting is refused, with a warning, and loopback used.
    void exchangeListensOnLoopbackOnly_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("listening");
        QTest::addColumn<bool>("warned");
        QTest::newRow("default") << QString() << "127.0.0.1" << false;
        QTest::newRow("loopback") << "127.0.0.1"
                                  << "127.0.0.1" << false;
        QTest::newRow("every address") << "0.0.0.0"
                                       << "127.0.0.1" << true;
        QTest::newRow("a network address") << "192.168.1.20"
                                           << "127.0.0.1" << true;
        QTest::newRow("not an address") << "exchange.example"
                                        << "127.0.0.1" << true;
    }
    void exchangeListensOnLoopbackOnly()
    {
        QFETCH(QString, setting);
        QFETCH(QString, listening);
        QFETCH(bool, warned);
        auto* config = Jxen::JxConfigManager::instance();
        if (setting.isEmpty())
            config->remove(QStringLiteral("upload/exchangeAddress"));
        else
            config->setValue(QStringLiteral("upload/exchangeAddress"), setting);
        if (warned)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^exchange: upload/exchangeAddress .* "
                                                                   "is not a loopback address; refused")));
        ExchangeStage stage;
        QVERIFY(stage.started);
        config->remove(QStringLiteral("upload/exchangeAddress"));
        QCOMPARE(stage.server.serverAddress(), QHostAddress(listening));
    }

    // The program's own client: the secret, then one frame (sent in two
    // pieces, the first taken alone), one picture, the connection closed;
    // and the picture the program sends back, without waiting.
    void exchangeTakesOnePictureFromItsOwnClient()
    {
        ExchangeStage stage;
        QVERIFY(stage.started);
        QSignalSpy received(&stage.server, &UploadImageServer::imageReceived);
        QSignalSpy authenticated(&stage.server, &UploadImageServer::clientAuthenticated);
        QSignalSpy sent(&stage.server, &UploadImageServer::imageSent);
        QTcpSocket* client = stage.connect();
        const QByteArray whole = stage.server.secret() + frame(pngOf(8, 6));
        const int firstPiece = UploadImageServer::kSecretSize + 6;
        client->write(whole.left(firstPiece));
        QVERIFY(testsupport::waitUntil([&] { return stage.server.bufferedBytes() == 6; }));
        QCOMPARE(received.count(), 0);
        QCOMPARE(authenticated.count(), 1);

        // The program's picture goes out while the client is still sending.
        QTcpSocket* serverEnd = authenticated.first().first().value<QTcpSocket*>();
        QImage outgoing(5, 4, QImage::Format_RGB32);
        outgoing.fill(Qt::red);
        QVERIFY(stage.server.sendImage(serverEnd, outgoing));
        QVERIFY(testsupport::waitForSignal(sent));
        QVERIFY(testsupport::waitUntil([&] {
            return client->bytesAvailable() > 0
                   && QImage::fromData(client->peek(client->bytesAvailable()), "JPG").size() == QSize(5, 4);
        }));

        client->write(whole.mid(firstPiece));
        QVERIFY(testsupport::waitForSignal(received));
        QCOMPARE(received.first().first().value<QImage>().size(), QSize(8, 6));
        QCOMPARE(stage.server.lastImage().size(), QSize(8, 6));
        QTRY_COMPARE(client->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(stage.server.connectionCount(), 0);
    }

    // What is not the program's own client, or not a picture the program
    // takes, closes that connection and changes nothing.
    void exchangeRefusesStrangers_data()
    {
        QTest::addColumn<QByteArray>("bytes");  // after the secret when it starts with "+"
        const QByteArray picture = frame(pngOf(8, 6));
        QByteArray oversized;
        QDataStream(&oversized, QIODevice::WriteOnly) << quint32(UploadImageServer::kMaxBlock + 1) << quint32(16);
        QByteArray lying;
        QDataStream(&lying, QIODevice::WriteOnly) << quint32(8) << quint32(1000) << quint32(0);
        QTest::newRow("no secret") << picture;
        QTest::newRow("wrong secret") << QByteArray(UploadImageServer::kSecretSize, 'x') + picture;
        QTest::newRow("block above the cap") << "+" + oversized;
        QTest::newRow("length beyond its block") << "+" + lying;
        QTest::newRow("not a picture") << "+" + frame("not a picture");
        QTest::newRow("picture above the size cap") << "+" + frame(pngOf(300, 2));
    }
    void exchangeRefusesStrangers()
    {
        QFETCH(QByteArray, bytes);
        ExchangeStage stage;
        QVERIFY(stage.started);
        QSignalSpy received(&stage.server, &UploadImageServer::imageReceived);
        const int side = ImgLoader::maxSide();
        ImgLoader::setSizeCap(200, 0);
        QTcpSocket* client = stage.connect();
        client->write(bytes.startsWith('+') ? stage.server.secret() + bytes.mid(1) : bytes);
        const bool closed =
            testsupport::waitUntil([&] { return client->state() == QAbstractSocket::UnconnectedState; });
        ImgLoader::setSizeCap(side, 0);
        QVERIFY(closed);
        QCOMPARE(received.count(), 0);
        QVERIFY(stage.server.lastImage().isNull());
        QCOMPARE(stage.server.connectionCount(), 0);
    }

    // At most a few connections at once; idle and truncated ones are
    // dropped at the time-out, and their places serve again.
    void exchangeCapsAndDropsConnections()
    {
        ExchangeStage stage;
        QVERIFY(stage.started);
        QSignalSpy received(&stage.server, &UploadImageServer::imageReceived);
        QTcpSocket* truncated = stage.connect();
        truncated->write(stage.server.secret() + frame(pngOf(8, 6)).left(10));
        QList<QTcpSocket*> idle;
        for (int i = 1; i < UploadImageServer::kMaxConnections; ++i)
            idle << stage.connect();
        QVERIFY(testsupport::waitUntil([&] {
            return stage.server.connectionCount() == UploadImageServer::kMaxConnections
                   && stage.server.bufferedBytes() == 10;
        }));
        QTcpSocket* extra = stage.connect();
        QTRY_COMPARE(extra->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(stage.server.connectionCount(), UploadImageServer::kMaxConnections);
        QCOMPARE(truncated->state(), QAbstractSocket::ConnectedState);

        // The time-out, shortened now, drops every one of them.
        stage.server.setConnectionTimeoutMs(1);
        QVERIFY(testsupport::waitUntil([&] { return truncated->state() == QAbstractSocket::UnconnectedState; }));
        for (QTcpSocket* socket : idle)
            QTRY_COMPARE(socket->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(stage.server.connectionCount(), 0);
        QCOMPARE(received.count(), 0);

        stage.server.setConnectionTimeoutMs(0);  // the default again
        QTcpSocket* again = stage.connect();
        again->write(stage.server.secret() + frame(pngOf(3, 3)));
        QVERIFY(testsupport::waitForSignal(received));
        QCOMPARE(received.first().first().value<QImage>().size(), QSize(3, 3));
    }
};

DORVIK_TEST_MAIN(TestUploadWindowParts)
#include "tst_upload_window_parts.moc"
