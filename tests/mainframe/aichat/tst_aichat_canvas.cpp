#include "PictureData.h"
#include "WorkerThreadEnd.h"
#include "imgloader.h"
#include "TestSupport.h"

#include "AIChatFixture.h"

#include <QFile>
#include <QQuickWidget>
#include <QTemporaryDir>


using namespace aichattest;
using testsupport::FakeResponse;

// Adding a generated picture to the canvas (converted once on the worker
// and handed on by sig_addSvgData) and the preview state, without a window.
class TestAiChatCanvas : public QObject {
    Q_OBJECT

    std::unique_ptr<ChatFixture> f;
    QTemporaryDir folder;
    QString picture;

    QString picUrl(const QString& name) const { return f->server.baseUrl() + QStringLiteral("/pic/") + name; }

    bool generate(qint64 taskId, const QStringList& urls)
    {
        f->server.route("POST", kGeneratePath, FakeResponse::json(generateReply(taskId, urls)));
        f->chat->sendMessage(QStringLiteral("picture please"));
        return testsupport::waitUntil([this] { return !f->chat->generationInFlight(); });
    }

private slots:
    void init()
    {
        f.reset(new ChatFixture);
        QVERIFY(f->start());
        // Style 10 cuts, 20 draws with a pen, 30 prints then cuts.
        QVERIFY(f->loadStyles(styleReply({{0, {10}}, {1, {20}}, {2, {30}}})));
        QVERIFY(folder.isValid());
        picture = folder.filePath(QStringLiteral("local.png"));
        QVERIFY(FileUtil::writeToFile(picture, png(40, 40)));
    }

    void cleanup()
    {
        Jxen::setProgramEnded(false);
        f.reset();
    }

    void localFileConvertsAtOnce_data()
    {
        QTest::addColumn<qlonglong>("styleId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("marker");
        QTest::newRow("cut") << 10LL << "cut_base" << QByteArray("#000000");
        QTest::newRow("pen") << 20LL << "cut_pen" << QByteArray("pen_ct_hb");
        QTest::newRow("print then cut") << 30LL << "cut_PrintThenCut" << QByteArray("<image");
        QTest::newRow("unknown style") << 5000000000LL << "123" << QByteArray("#000000");
    }

    void localFileConvertsAtOnce()
    {
        QFETCH(qlonglong, styleId);
        QFETCH(QString, name);
        QFETCH(QByteArray, marker);
        QSignalSpy added(f->chat.get(), &AIChatController::sig_addSvgData);
        f->chat->addToCanvas(404, styleId, QUrl::fromLocalFile(picture).toString());
        QVERIFY(testsupport::waitForSignal(added));
        QCOMPARE(added.first().at(1).toString(), name);
        QCOMPARE(added.first().at(2).toLongLong(), styleId);
        QCOMPARE(added.first().at(3).toBool(), true);
        QVERIFY(added.first().at(0).toByteArray().contains(marker));
        QVERIFY(f->chat->convertingImageKeys().isEmpty());
    }

    void nothingWithoutTheCanvasManager()
    {
        f->canvasManager = false;
        QSignalSpy converting(f->chat.get(), &AIChatController::sig_imageConverToSVG);
        f->chat->addToCanvas(1, 10, picture);
        QCOMPARE(converting.count(), 0);
    }

    // Two presses while the conversion runs send one; a press after the
    // answer converts again and adds a second copy.
    void oneConversionAtATime()
    {
        QSignalSpy converting(f->chat.get(), &AIChatController::sig_imageConverToSVG);
        QSignalSpy added(f->chat.get(), &AIChatController::sig_addSvgData);
        f->chat->addToCanvas(1, 10, picture);
        f->chat->addToCanvas(1, 10, picture);
        QCOMPARE(converting.count(), 1);
        QCOMPARE(f->chat->convertingImageKeys(), QSet<QString>{QStringLiteral("%1|0|10").arg(picture)});
        QVERIFY(testsupport::waitForSignal(added));
        f->chat->addToCanvas(1, 10, picture);
        QVERIFY(testsupport::waitForSignal(added, 2));
        QCOMPARE(converting.count(), 2);
    }

    void failedConversionShowsTheToast()
    {
        const QString path = folder.filePath(QStringLiteral("grey.png"));
        QVERIFY(writeGreyPng(path));
        QSignalSpy added(f->chat.get(), &AIChatController::sig_addSvgData);
        f->chat->addToCanvas(1, 10, path);
        QTRY_COMPARE_WITH_TIMEOUT(f->toasts(), QStringList{QString::fromUtf8("失败")}, 30000);
        QCOMPARE(added.count(), 0);
        QVERIFY(f->chat->convertingImageKeys().isEmpty());
        // The next request is answered as its own.
        f->chat->addToCanvas(1, 10, picture);
        QVERIFY(testsupport::waitForSignal(added));
    }

    // Once the program's end has begun no picture is converted, whether the
    // controller was made before (its worker left to the end) or after (it
    // has no worker): the add fails as a failed conversion does.
    void noConversionOnceTheEndHasBegun_data()
    {
        QTest::addColumn<bool>("madeAfter");
        QTest::newRow("controller made before") << false;
        QTest::newRow("controller made after") << true;
    }

    void noConversionOnceTheEndHasBegun()
    {
        QFETCH(bool, madeAfter);
        Jxen::setProgramEnded();
        if (madeAfter) {
            f->makeController();
            QVERIFY(f->chat->findChildren<QThread*>().isEmpty());
        }
        QSignalSpy converting(f->chat.get(), &AIChatController::sig_imageConverToSVG);
        QSignalSpy added(f->chat.get(), &AIChatController::sig_addSvgData);
        QTest::ignoreMessage(QtWarningMsg, "add AI image to canvas failed: the program is ending");
        f->chat->addToCanvas(1, 10, picture);
        QCOMPARE(converting.count(), 0);
        QCOMPARE(f->toasts(), QStringList{QString::fromUtf8("失败")});
        QVERIFY(f->chat->convertingImageKeys().isEmpty());
        QCOMPARE(added.count(), 0);
    }

    // A picture the loader refuses (past the size cap) shows why instead of
    // the general failure; the next failure without a reason has the
    // general words again.
    void refusedPictureShowsItsReason()
    {
        const QString path = folder.filePath(QStringLiteral("huge.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(testsupport::pngHeaderOf(16000, 16000));
        file.close();
        f->chat->addToCanvas(1, 10, path);
        QTRY_COMPARE_WITH_TIMEOUT(f->toasts(), QStringList{ImgLoader::refusalText(ImgLoader::Refusal::TooLarge)},
                                  30000);
        const QString grey = folder.filePath(QStringLiteral("grey.png"));
        QVERIFY(writeGreyPng(grey));
        f->chat->addToCanvas(1, 10, grey);
        QTRY_COMPARE_WITH_TIMEOUT(f->toasts().size(), 2, 30000);
        QCOMPARE(f->toasts().last(), QString::fromUtf8("失败"));
    }

    // Two presses on a picture that is still downloading: one download,
    // then one conversion.
    void downloadThenConvert()
    {
        f->server.route("GET", "/pic/d.png", FakeResponse::held());
        QVERIFY(generate(80, {picUrl("d.png")}));
        QTRY_COMPARE_WITH_TIMEOUT(f->server.heldCount("GET", "/pic/d.png"), 1, 30000);
        QSignalSpy added(f->chat.get(), &AIChatController::sig_addSvgData);
        f->chat->addToCanvas(80, 20, picUrl("d.png"));
        f->chat->addToCanvas(80, 20, picUrl("d.png"));
        QCOMPARE(f->chat->pendingCanvasAdds().size(), 1);
        QVERIFY(f->server.releaseHeld("GET", "/pic/d.png", FakeResponse::bytes(png(40, 40), "image/png")));
        QVERIFY(testsupport::waitForSignal(added));
        QCOMPARE(added.first().at(1).toString(), QStringLiteral("cut_pen"));
        QCOMPARE(f->server.requests("GET", "/pic/d.png").size(), 1);
        QVERIFY(f->chat->pendingCanvasAdds().isEmpty());
        // Now cached: the next add converts from the file at once.
        f->chat->addToCanvas(80, 20, picUrl("d.png"));
        QVERIFY(testsupport::waitForSignal(added, 2));
        QCOMPARE(f->server.requests("GET", "/pic/d.png").size(), 1);
    }

    void urlOfNoEntryIsPictureZero()
    {
        f->server.route("GET", "/pic/first.png", FakeResponse::held());
        f->server.route("GET", "/pic/second.png", FakeResponse::held());
        QVERIFY(generate(81, {picUrl("first.png"), picUrl("second.png")}));
        f->chat->addToCanvas(81, 10, QStringLiteral("http://elsewhere/other.png"));
        const QString key = AIChatController::imageDownloadKey(f->chat->shownUserKey(), 81, 0);
        QVERIFY(f->chat->pendingCanvasAdds().contains(key));
    }

    void failedDownloadDropsTheWaitingAdd()
    {
        FakeResponse down = FakeResponse::bytes("down", "text/plain");
        down.status = 503;
        f->server.route("GET", "/pic/x.png", FakeResponse::held());
        f->chat->setImageCacheRetryDelay(0);
        QVERIFY(generate(82, {picUrl("x.png")}));
        f->chat->addToCanvas(82, 10, picUrl("x.png"));
        QCOMPARE(f->chat->pendingCanvasAdds().size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(f->server.heldCount("GET", "/pic/x.png"), 1, 30000);
        f->server.route("GET", "/pic/x.png", down);
        f->server.releaseHeld("GET", "/pic/x.png", down);
        QTRY_VERIFY_WITH_TIMEOUT(f->chat->pendingCanvasAdds().isEmpty(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(f->chat->imageCacheDownloadKeys().isEmpty(), 30000);
        QVERIFY(f->chat->convertingImageKeys().isEmpty());
    }

    void missingMessageOrBadUrlAddsNothing()
    {
        QSignalSpy converting(f->chat.get(), &AIChatController::sig_imageConverToSVG);
        f->chat->addToCanvas(999, 10, QStringLiteral("http://h/none.png"));  // no such message
        // A gone local file of a message without a network address.
        f->chat->ensureCurrentUser();
        f->server.route(
            "POST", kGeneratePath,
            FakeResponse::json(generateReply(83, {QUrl::fromLocalFile(folder.filePath("gone.png")).toString()})));
        f->chat->sendMessage(QStringLiteral("x"));
        QTRY_VERIFY_WITH_TIMEOUT(!f->chat->generationInFlight(), 30000);
        f->chat->addToCanvas(83, 10, QUrl::fromLocalFile(folder.filePath("gone.png")).toString());
        QVERIFY(f->chat->pendingCanvasAdds().isEmpty());
        QVERIFY(f->chat->imageCacheDownloadKeys().isEmpty());
        QCOMPARE(converting.count(), 0);
    }

    // The preview without a main window does nothing; with one it keeps
    // the state until its window is gone; an add from the chat is reported,
    // one from the history is not.
    void previewStateAndAdds()
    {
        AIChatHost noWindow;
        f->chat->setHost(noWindow);
        f->chat->showImagePreview(1, 10, 0, picture, 1, QStringLiteral("chat"));
        QCOMPARE(f->chat->previewImageUrl(), QString());

        QPointer<QWidget> made;
        AIChatHost host;
        host.mainWindow = [this]() -> QWidget* { return &f->window; };
        host.hasCanvasManager = [] { return true; };
        host.reportEvent = [this](const QString& event, const QJsonObject&, const QJsonObject& element) {
            f->reported << event + QLatin1Char(':') + element.value("element_name").toString() + QLatin1Char(':')
                               + element.value("resource_id").toString() + QLatin1Char(':')
                               + element.value("tag_name").toString();
        };
        host.createPreviewWindow = [&made](QWidget* parent) {
            auto* frame = new QWidget(parent);
            frame->setAttribute(Qt::WA_DeleteOnClose);
            made = frame;
            return AIChatPreviewWindow{frame, new QQuickWidget(frame)};
        };
        f->chat->setHost(host);
        QSignalSpy preview(f->chat.get(), &AIChatController::previewImageChanged);
        f->chat->showImagePreview(1, 20, 1, QStringLiteral("  ") + picture + QStringLiteral(" "), 2,
                                  QStringLiteral(" chat "));
        QVERIFY(made);
        QCOMPARE(f->chat->previewWindow(), made.data());
        QCOMPARE(f->chat->previewImageUrl(), picture);
        QCOMPARE(f->chat->previewImageScale(), 2);
        QCOMPARE(made->geometry(), f->window.rect());
        // A second preview reuses the window.
        QWidget* first = made;
        f->chat->showImagePreview(1, 20, 1, picture, 1, QStringLiteral("chat"));
        QCOMPARE(made.data(), first);
        QCOMPARE(f->chat->previewImageScale(), 1);

        QSignalSpy added(f->chat.get(), &AIChatController::sig_addSvgData);
        f->chat->addPreviewImageToCanvas();
        QCOMPARE(f->reported, QStringList{"PCElementClick:photo_add:20:cut_Pen"});
        QTRY_VERIFY(!made);  // closed and gone
        QCOMPARE(f->chat->previewImageUrl(), QString());
        QCOMPARE(f->chat->previewImageScale(), 0);
        QVERIFY(preview.count() >= 3);
        QVERIFY(testsupport::waitForSignal(added));

        f->chat->showImagePreview(1, 20, 0, picture, 0, QStringLiteral("history"));
        f->chat->addPreviewImageToCanvas();
        QCOMPARE(f->reported.size(), 1);
        QVERIFY(testsupport::waitForSignal(added, 2));
    }
};

DORVIK_TEST_MAIN(TestAiChatCanvas)
#include "tst_aichat_canvas.moc"
