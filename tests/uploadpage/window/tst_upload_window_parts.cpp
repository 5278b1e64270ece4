// The naming page, the checkerboard label and the picture exchange server.

#include "ImageLabel.h"
#include "JxAccountManager.h"
#include "JxTrack.h"
#include "LibraryFixture.h"
#include "TestSupport.h"
#include "TrackRecorder.h"
#include "UploadImageServer.h"
#include "UploadSavePageView.h"

#include <QBuffer>
#include <QDataStream>
#include <QLineEdit>
#include <QTcpSocket>
#include <QtTest>

using namespace librarytest;

namespace {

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

    void exchangeServer()
    {
        UploadImageServer server;
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("upload/exchangePort"), 0);
        QVERIFY(server.startServer());
        QCOMPARE(server.serverAddress(), QHostAddress(QHostAddress::LocalHost));
        QSignalSpy received(&server, &UploadImageServer::imageReceived);

        QImage picture(8, 6, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");

        // A good frame, sent in two pieces: one picture, then the socket closes.
        QTcpSocket good;
        good.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(good.waitForConnected(5000));
        const QByteArray whole = frame(png);
        good.write(whole.left(6));
        good.flush();
        QVERIFY(testsupport::letTimersFire(20));
        good.write(whole.mid(6));
        QVERIFY(testsupport::waitForSignal(received));
        QCOMPARE(received.first().first().value<QImage>().size(), QSize(8, 6));
        QTRY_COMPARE(good.state(), QAbstractSocket::UnconnectedState);

        // A truncated frame waits and hurts nothing; another connection still works.
        QTcpSocket truncated;
        truncated.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(truncated.waitForConnected(5000));
        truncated.write(frame(png).left(10));
        truncated.flush();

        // A length above the cap closes that connection.
        QTcpSocket oversized;
        oversized.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(oversized.waitForConnected(5000));
        QByteArray huge;
        QDataStream out(&huge, QIODevice::WriteOnly);
        out << quint32(UploadImageServer::kMaxBlock + 1) << quint32(16);
        oversized.write(huge);
        QTRY_COMPARE(oversized.state(), QAbstractSocket::UnconnectedState);

        // A byte-array length that does not fit its block closes it too.
        QTcpSocket lying;
        lying.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(lying.waitForConnected(5000));
        QByteArray lie;
        QDataStream lieOut(&lie, QIODevice::WriteOnly);
        lieOut << quint32(8) << quint32(1000) << quint32(0);
        lying.write(lie);
        QTRY_COMPARE(lying.state(), QAbstractSocket::UnconnectedState);

        QTcpSocket again;
        again.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(again.waitForConnected(5000));
        again.write(frame(png));
        QVERIFY(testsupport::waitForSignal(received, 2));
        QCOMPARE(received.count(), 2);
        QCOMPARE(truncated.state(), QAbstractSocket::ConnectedState);
        Jxen::JxConfigManager::instance()->remove(QStringLiteral("upload/exchangePort"));
    }
};

DORVIK_TEST_MAIN(TestUploadWindowParts)
#include "tst_upload_window_parts.moc"
