// The image library's tiles, detail pop-up, toast and warning: geometry,
// names, copying the id, colours, the warning mask and Escape, and thumbnail
// downloads from the fake server.

#include "ImageDetailItem.h"
#include "LibraryFixture.h"
#include "TestSupport.h"
#include "UploadPopups.h"
#include "JxHttp.h"
#include "imgloader.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

using namespace librarytest;
using testsupport::FakeHttpServer;
using testsupport::FakeResponse;

namespace {

SourceImageInfo record(const QString& name, const QString& materialNo, const QString& thumb = QString())
{
    SourceImageInfo info;
    info.id = QStringLiteral("img-1");
    info.name = name;
    info.materialNo = materialNo;
    info.thumbnailFileUrl = thumb;
    return info;
}

// A name of at least `px` pixels (and less than px + one glyph) in the font.
QString nameOfWidth(const QFont& font, int px)
{
    QString name;
    const QFontMetrics metrics(font);
    while (metrics.horizontalAdvance(name) < px)
        name += QLatin1Char('W');
    return name;
}

}  // namespace

class TestLibraryWidgets : public QObject {
    Q_OBJECT

private slots:
    void init() { signOut(); }

    void tileGeometry()
    {
        ImageDetailItem item(nullptr, false);
        QCOMPARE(item.objectName(), QStringLiteral("UPLOAD_DETAIL_PB"));
        QCOMPARE(item.size(), QSize(227, 292));
        QCOMPARE(item.thumbnailLabel()->size(), QSize(195, 204));
        QCOMPARE(item.deleteButton()->size(), QSize(15, 15));
        QCOMPARE(item.addButton()->geometry(), QRect(227 - 36, 10, 26, 26));
        const auto separators = item.findChildren<QFrame*>();
        QVERIFY(std::any_of(separators.begin(), separators.end(), [](QFrame* f) {
            return f->styleSheet() == QLatin1String("border: 2px solid #EAEAEA;") && f->height() == 2;
        }));
    }

    void tileNameElidedWithWholeNameAsTooltip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("elided");
        QTest::newRow("short") << QStringLiteral("cat") << false;
        QTest::newRow("long") << QStringLiteral("a very long picture name that cannot fit on one tile") << true;
    }

    void tileNameElidedWithWholeNameAsTooltip()
    {
        QFETCH(QString, name);
        QFETCH(bool, elided);
        ImageDetailItem item(nullptr, false);
        item.show();
        QVERIFY(QTest::qWaitForWindowExposed(&item));
        item.setImageDetailInfo(record(name, QString()));
        QCOMPARE(item.nameLabel()->toolTip(), name);
        QCOMPARE(item.nameLabel()->text() != name, elided);
        if (elided)
            QVERIFY(item.nameLabel()->text().endsWith(QChar(0x2026)));
    }

    void tileSignalsCarryTheRecord()
    {
        ImageDetailItem item(nullptr, false);
        item.setImageDetailInfo(record(QStringLiteral("n"), QStringLiteral("M1")));
        QSignalSpy show(&item, &ImageDetailItem::sig_showImageDetailInfo);
        QSignalSpy add(&item, &ImageDetailItem::sig_addImageDetailInfo);
        QSignalSpy del(&item, &ImageDetailItem::sig_deleteImage);
        item.click();
        item.addButton()->click();
        item.deleteButton()->click();
        QCOMPARE(show.count(), 1);
        QCOMPARE(add.count(), 1);
        QCOMPARE(del.count(), 1);
        QCOMPARE(del.first().first().value<SourceImageInfo>().materialNo, QStringLiteral("M1"));
    }

    void detailPopupGeometry_data()
    {
        QTest::addColumn<int>("nameWidth");  // 0: empty name
        QTest::addColumn<QString>("materialNo");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("idShown");
        QTest::newRow("short name, number") << 40 << QStringLiteral("M123") << 1 << true;
        QTest::newRow("short name, no number") << 40 << QString() << 1 << false;
        QTest::newRow("600 px name") << 600 << QStringLiteral("M9") << 2 << true;
        QTest::newRow("empty name") << 0 << QStringLiteral("M9") << 0 << false;
    }

    void detailPopupGeometry()
    {
        QFETCH(int, nameWidth);
        QFETCH(QString, materialNo);
        QFETCH(int, lines);
        QFETCH(bool, idShown);
        QWidget parent;
        parent.resize(1000, 900);
        auto* popup = new ImageDetailWidget(&parent, 0);
        QCOMPARE(popup->objectName(), QStringLiteral("UPLOAD_DETAIL_FRAME"));
        QCOMPARE(popup->width(), 454);
        QCOMPARE(popup->maximumHeight(), 368);
        QVERIFY(popup->testAttribute(Qt::WA_DeleteOnClose));
        const QString name = nameWidth == 0 ? QString() : nameOfWidth(popup->nameLabel()->font(), nameWidth);
        popup->setImageDetailInfo(record(name, materialNo));
        parent.show();
        popup->show();
        QCOMPARE(popup->idButton()->isVisibleTo(popup), idShown);
        const int lineHeight = QFontMetrics(popup->nameLabel()->font()).lineSpacing();
        if (lines > 0) {
            QCOMPARE(popup->nameLabel()->text().count(QLatin1Char('\n')) + 1, lines);
            QCOMPARE(popup->nameLabel()->height(), lineHeight * (lines + 1));
        } else {
            QCOMPARE(popup->nameLabel()->text(), QString());
            QVERIFY(popup->thumbnailLabel()->pixmap(Qt::ReturnByValue).isNull());
        }
        if (idShown) {
            QCOMPARE(popup->idButton()->text(), materialNo);
            QVERIFY(popup->idButton()->width() >= 116);
        }
        if (lines == 0)
            return;  // no name: the label keeps no fixed height to count
        const int expected = qMax(368, popup->thumbnailLabel()->height() + 190 + popup->nameLabel()->height()
                                           + (idShown ? popup->idButton()->height() : 0));
        QCOMPARE(popup->height(), expected);
        QCOMPARE(popup->closeButton()->geometry(), QRect(454 - 40, 20, 20, 20));
    }

    void detailPopupButtonsEmitThenClose()
    {
        QWidget parent;
        QPointer<ImageDetailWidget> popup = new ImageDetailWidget(&parent, 0);
        popup->setImageDetailInfo(record(QStringLiteral("pic"), QStringLiteral("M1")));
        QSignalSpy add(popup.data(), &ImageDetailWidget::sig_addTcanvas);
        QSignalSpy closed(popup.data(), &ImageDetailWidget::sig_close);
        parent.show();
        popup->show();
        popup->addButton()->click();
        QCOMPARE(add.count(), 1);
        QCOMPARE(closed.count(), 1);
        QTRY_VERIFY(!popup);
    }

    void copyingTheIdFillsTheClipboardAndToasts()
    {
        MainWindowStage stage;
        QWidget parent;
        auto* popup = new ImageDetailWidget(&parent, 0);
        popup->setImageDetailInfo(record(QStringLiteral("pic"), QStringLiteral("#M778899")));
        popup->idButton()->click();
        QCOMPARE(QApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("#M778899"));
        QCOMPARE(stage.toastTexts(), QStringList{ImageDetailWidget::tr("cut_CopyId").arg("#M778899")});
    }

    void toastColoursAndWidth_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("border");
        QTest::newRow("success, short") << 0 << QStringLiteral("ok") << QStringLiteral("#2CD2DB");
        QTest::newRow("failure, short") << 1 << QStringLiteral("no") << QStringLiteral("#E55149");
        QTest::newRow("failure, long") << 1 << QString(60, QLatin1Char('x')) << QStringLiteral("#E55149");
    }

    void toastColoursAndWidth()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, border);
        auto* toast = new ToastWidget(text, 14, true, TOST_TYPE(kind), nullptr);
        QCOMPARE(
            toast->innerFrame()->styleSheet(),
            QStringLiteral("QFrame{border: 1px solid %1; border-radius: 16px;background-color:#FFFFFF}").arg(border));
        QVERIFY(toast->checkButton()->styleSheet().contains(QLatin1String("color:#2CD2DB")));
        QCOMPARE(toast->innerFrame()->height(), 62);
        QVERIFY(toast->width() >= 240);
        const int natural = toast->innerFrame()->sizeHint().width();
        QCOMPARE(toast->width(), qMax(240, natural));
        QCOMPARE(toast->size(), toast->innerFrame()->size());
        QSignalSpy ok(toast, &ToastWidget::okBtnClicked);
        toast->checkButton()->click();
        QCOMPARE(ok.count(), 1);
        delete toast;
    }

    void warningFollowsTheMainWindowAndEscapeCloses()
    {
        QWidget frame;
        frame.resize(900, 700);
        QPointer<UploadWarningWidget> warning = new UploadWarningWidget(&frame);
        QCOMPARE(warning->objectName(), QStringLiteral("UPLOAD_MASK_FRAME"));
        QCOMPARE(warning->card()->width(), 480);
        QCOMPARE(warning->okButton()->objectName(), QStringLiteral("FIRST_BTN_SMALL"));
        emit UploadPageHost::instance()->mainWindowResized(QSize(1234, 567));
        QCOMPARE(warning->size(), QSize(1234, 567));
        frame.show();
        warning->show();
        QTest::keyClick(warning.data(), Qt::Key_A);
        QVERIFY(warning->isVisible());
        QTest::keyClick(warning.data(), Qt::Key_Escape);
        QTRY_VERIFY(!warning);
    }

    void cloudThumbnails()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        useServer(server);
        signIn();
        server.route("GET", "/thumb/ok.png", FakeResponse::bytes(pngBytes(), "image/png"));
        server.route("GET", "/thumb/text", FakeResponse::bytes("not a picture", "text/plain"));
        FakeResponse missing = FakeResponse::bytes("gone", "text/plain");
        missing.status = 404;
        server.route("GET", "/thumb/missing", missing);

        // A picture: shown, flag set, the token sent to the application host.
        ImageDetailItem good(nullptr, true);
        good.setImageDetailInfo(record(QStringLiteral("a"), QString(), server.baseUrl() + "/thumb/ok.png"));
        QTRY_VERIFY(good.thumbnailLoaded());
        QVERIFY(!good.thumbnailLabel()->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(server.requests("GET", "/thumb/ok.png").constFirst().header("token"), QByteArray("tok-1"));

        // A reply that is no picture: an empty picture, but loaded.
        ImageDetailItem text(nullptr, true);
        text.setImageDetailInfo(record(QStringLiteral("b"), QString(), server.baseUrl() + "/thumb/text"));
        QTRY_VERIFY(text.thumbnailLoaded());
        QVERIFY(text.thumbnailLabel()->pixmap(Qt::ReturnByValue).isNull());

        // An HTTP error: fall-back picture, and a new try on the next show.
        ImageDetailItem broken(nullptr, true);
        broken.setImageDetailInfo(record(QStringLiteral("c"), QString(), server.baseUrl() + "/thumb/missing"));
        QTRY_VERIFY(!broken.downloadInFlight());
        QVERIFY(!broken.thumbnailLoaded());
        QVERIFY(!broken.thumbnailLabel()->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(server.requests("GET", "/thumb/missing").size(), 1);
        broken.show();
        QTRY_COMPARE(server.requests("GET", "/thumb/missing").size(), 2);
    }

    // The thumbnail's address comes from the cloud list: its picture is
    // decoded within the program's picture cap, here made small.
    void cloudThumbnailsKeepToThePictureCap()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        useServer(server);
        server.route("GET", "/thumb/small.png", FakeResponse::bytes(pngBytes(60, 40), "image/png"));
        server.route("GET", "/thumb/large.png", FakeResponse::bytes(pngBytes(200, 40), "image/png"));
        const int side = ImgLoader::maxSide();
        ImgLoader::setSizeCap(100, 0);
        auto restore = qScopeGuard([side] { ImgLoader::setSizeCap(side, 0); });

        ImageDetailItem small(nullptr, true);
        small.setImageDetailInfo(record(QStringLiteral("a"), QString(), server.baseUrl() + "/thumb/small.png"));
        QTRY_VERIFY(small.thumbnailLoaded());
        QVERIFY(!small.thumbnailLabel()->pixmap(Qt::ReturnByValue).isNull());
        ImageDetailItem large(nullptr, true);
        large.setImageDetailInfo(record(QStringLiteral("b"), QString(), server.baseUrl() + "/thumb/large.png"));
        QTRY_VERIFY(large.thumbnailLoaded());
        QVERIFY(large.thumbnailLabel()->pixmap(Qt::ReturnByValue).isNull());

        // The detail pop-up's download: done once its request is gone.
        for (const auto& [path, shown] :
             {std::pair<QString, bool>{"/thumb/small.png", true}, {"/thumb/large.png", false}}) {
            QWidget parent;
            auto* popup = new ImageDetailWidget(&parent, 1);
            popup->setImageDetailInfo(record(QStringLiteral("pic"), QString(), server.baseUrl() + path));
            const int before = server.requests("GET", path).size();
            QTRY_COMPARE(server.requests("GET", path).size(), before + 1);
            QTRY_VERIFY(popup->findChildren<JxHttp*>().isEmpty());
            QCOMPARE(!popup->thumbnailLabel()->pixmap(Qt::ReturnByValue).isNull(), shown);
        }
    }

    void oneDownloadInFlightPerTile()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        useServer(server);
        FakeResponse slow = FakeResponse::bytes(pngBytes(), "image/png");
        slow.delayMs = 300;
        server.route("GET", "/thumb/slow.png", slow);
        ImageDetailItem item(nullptr, true);
        item.setImageDetailInfo(record(QStringLiteral("a"), QString(), server.baseUrl() + "/thumb/slow.png"));
        item.show();
        item.hide();
        item.show();
        item.getThumbnailFile();
        QTRY_VERIFY(item.thumbnailLoaded());
        QCOMPARE(server.requests("GET", "/thumb/slow.png").size(), 1);
    }

    void tokenStaysWithTheApplicationHost()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        // The application host is elsewhere: the thumbnail host gets no token.
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"),
                                                    QStringLiteral("https://api.example.invalid"));
        signIn();
        server.route("GET", "/thumb/ok.png", FakeResponse::bytes(pngBytes(), "image/png"));
        ImageDetailItem item(nullptr, true);
        item.setImageDetailInfo(record(QStringLiteral("a"), QString(), server.baseUrl() + "/thumb/ok.png"));
        QTRY_VERIFY(item.thumbnailLoaded());
        QVERIFY(server.requests("GET", "/thumb/ok.png").constFirst().header("token").isEmpty());
    }
};

DORVIK_TEST_MAIN(TestLibraryWidgets)
#include "tst_library_widgets.moc"
