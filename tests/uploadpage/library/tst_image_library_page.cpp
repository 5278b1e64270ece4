// The image library page on the test's own data folder and the fake server:
// local paging, the empty state, local add and delete, the canvas answer,
// and the cloud list, search, delete and download requests, including
// replies that arrive after a logout.

#include "CCosManager.h"
#include "FileUtil.h"
#include "ImageDetailItem.h"
#include "ImageFilterPageView.h"
#include "JxFlowLayout.h"
#include "JxTrack.h"
#include "JxWarningWidget.h"
#include "LibraryFixture.h"
#include "ProgramLanguage.h"
#include "TestSupport.h"
#include "TrackRecorder.h"
#include "UploadDBManager.h"

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTextLayout>

#include <memory>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QtTest>

using namespace librarytest;
using testsupport::FakeHttpServer;
using testsupport::FakeResponse;

namespace {

QString hexId(int n)
{
    return QStringLiteral("%1").arg(n, 32, 16, QLatin1Char('0'));
}

SourceImageInfo localRow(int n)
{
    SourceImageInfo info;
    info.id = hexId(n);
    info.materialFileKey = FileUtil::getAppdataDir() + QStringLiteral("/upload/svg_cache/%1.svg").arg(info.id);
    info.name = QStringLiteral("local %1").arg(n);
    info.materialNo = QString();
    info.thumbnailFileUrl = FileUtil::getAppdataDir() + QStringLiteral("/upload/svg_cache/%1_thumb.png").arg(info.id);
    info.updateTime = QStringLiteral("2026-03-04 05:%1:00.000").arg(n, 2, 10, QLatin1Char('0'));
    info.userId = -1;
    return info;
}

QJsonObject image(const QString& id, const QString& name = QString())
{
    return QJsonObject{{"id", id},
                       {"materialFileKey", "key/" + id},
                       {"name", name.isEmpty() ? "cloud " + id : name},
                       {"materialNo", "M" + id},
                       {"thumbnailFileUrl", "/thumbs/" + id + ".png"},
                       {"updateTime", "2026-01-01"}};
}

QByteArray listReply(const QStringList& ids, int total, bool emptyFlag = false, bool ok = true)
{
    QJsonArray list;
    for (const QString& id : ids)
        list.append(image(id));
    QJsonObject data{{"emptyFlag", emptyFlag}, {"list", list}, {"total", total}, {"pages", 1}};
    QJsonObject reply{{"ok", ok}, {"msg", ok ? "" : "refused"}, {"code", ok ? 0 : 500}};
    if (ok)
        reply.insert("data", data);
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

QJsonObject bodyOf(const testsupport::RecordedRequest& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

}  // namespace

class TestImageLibraryPage : public QObject {
    Q_OBJECT

    FakeHttpServer* server = nullptr;
    MainWindowStage* stage = nullptr;
    std::unique_ptr<testsupport::ProgramLanguage> language =
        std::make_unique<testsupport::ProgramLanguage>(QStringLiteral("en"));

    void writeCacheFiles(const QString& id)
    {
        const QString folder = FileUtil::getAppdataDir() + QStringLiteral("/upload/svg_cache/");
        QDir().mkpath(folder);
        for (const QString& name : {id + ".svg", id + "_thumb.png"}) {
            QFile file(folder + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<svg xmlns='http://www.w3.org/2000/svg'/>");
        }
    }

    int cloudRequests() { return server->requests("POST", "/userImage/queryPage").size(); }

private slots:
    void init()
    {
        signOut();
        UploadDBManager::instance()->close();
        QDir(FileUtil::getAppdataDir() + QStringLiteral("/upload")).removeRecursively();
        UploadDBManager::instance()->init();
        server = new FakeHttpServer;
        QVERIFY(server->listen());
        useServer(*server);
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/fileHost"), server->baseUrl());
        stage = new MainWindowStage;
    }

    void cleanup()
    {
        delete stage;
        delete server;
        signOut();
    }

    void localPagingFifteenAtATime()
    {
        for (int n = 0; n < 16; ++n)
            QVERIFY(UploadDBManager::instance()->insertImage(localRow(n)));
        ImageFilterPageView page(nullptr, 0);
        QCOMPARE(page.localTiles().size(), 15);
        QCOMPARE(page.countLabel()->text(), QStringLiteral("Uploaded images (16)"));
        QVERIFY(!page.localIds().contains(hexId(0)));  // the oldest is on page 2
        page.getHistoryImageData(2, 0);
        QCOMPARE(page.localTiles().size(), 16);
        QCOMPARE(page.localPageNumber(), 2);
        page.getHistoryImageData(3, 0);
        QCOMPARE(page.localPageNumber(), 2);  // empty page: back by one
        QCOMPARE(page.localTiles().size(), 16);
    }

    void localPageSkipsShownIds()
    {
        for (int n = 1; n <= 15; ++n)
            QVERIFY(UploadDBManager::instance()->insertImage(localRow(n)));
        ImageFilterPageView page(nullptr, 0);
        QCOMPARE(page.localTiles().size(), 15);
        // A newer row moves the former 15th (already shown) onto page 2.
        QVERIFY(UploadDBManager::instance()->insertImage(localRow(40)));
        QVERIFY(UploadDBManager::instance()->insertImage(localRow(0)));
        page.getHistoryImageData(2, 0);
        QCOMPARE(page.localFlow()->count(), 16);
        QVERIFY(page.localIds().contains(hexId(0)));
        QVERIFY(!page.localIds().contains(hexId(40)));
        QCOMPARE(page.countLabel()->text(), QStringLiteral("Uploaded images (17)"));
    }

    // The title and its count are one text in the language's pattern, laid
    // out in the language's direction: the count follows the title in
    // reading order, after one blank.
    void theTitleReadsInTheLanguagesDirection_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("en") << "en"
                            << "Uploaded images (0)" << Qt::LeftToRight;
        QTest::newRow("ru") << "ru"
                            << "Загруженные изображения (0)" << Qt::LeftToRight;
        QTest::newRow("de") << "de"
                            << "Hochgeladene Bilder (0)" << Qt::LeftToRight;
        QTest::newRow("ar") << "ar"
                            << "الصور المرفوعة (٠)" << Qt::RightToLeft;
    }

    void theTitleReadsInTheLanguagesDirection()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(Qt::LayoutDirection, direction);
        this->language.reset();
        this->language = std::make_unique<testsupport::ProgramLanguage>(language);
        QVERIFY(this->language->loaded());
        QLocale::setDefault(QLocale(language == QLatin1String("en") ? QStringLiteral("en_US") : language));
        const auto back = qScopeGuard([&] {
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
            this->language.reset();
            this->language = std::make_unique<testsupport::ProgramLanguage>(QStringLiteral("en"));
        });
        ImageFilterPageView page(nullptr, 0);
        QCOMPARE(page.countLabel()->text(), title);
        QCOMPARE(page.countLabel()->layoutDirection(), direction);
        // Laid out in that direction, the title's first letter is at the
        // start side of the text (right in Arabic) and the count at the end.
        page.resize(800, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QLabel* label = page.countLabel();
        QTextLayout layout(label->text(), label->font());
        QTextOption option;
        option.setTextDirection(label->layoutDirection());
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        const int bracket = label->text().indexOf(QLatin1Char('('));
        const qreal titleX = line.cursorToX(0);
        const qreal countX = line.cursorToX(bracket);
        if (direction == Qt::RightToLeft)
            QVERIFY2(countX < titleX, qPrintable(QStringLiteral("%1 %2").arg(countX).arg(titleX)));
        else
            QVERIFY2(countX > titleX, qPrintable(QStringLiteral("%1 %2").arg(countX).arg(titleX)));
    }

    void emptyStateAndItsReplacement()
    {
        ImageFilterPageView page(nullptr, 0);
        QCOMPARE(page.countLabel()->text(), QStringLiteral("Uploaded images (0)"));
        QCOMPARE(page.listStack()->currentIndex(), 2);
        page.show();
        QCOMPARE(page.listStack()->currentIndex(), 0);
        // A local upload arrives: first tile, count from the history.
        QVERIFY(UploadDBManager::instance()->insertImage(localRow(1)));
        page.updateLocalImgData(localRow(1));
        QVERIFY(UploadDBManager::instance()->insertImage(localRow(2)));
        page.updateLocalImgData(localRow(2));
        QCOMPARE(page.countLabel()->text(), QStringLiteral("Uploaded images (2)"));
        QCOMPARE(page.localFlow()->itemAt(0)->widget(), page.localTiles().value(hexId(2)));
    }

    void localDelete()
    {
        QVERIFY(UploadDBManager::instance()->insertImage(localRow(1)));
        writeCacheFiles(hexId(1));
        ImageFilterPageView page(nullptr, 0);
        QPointer<ImageDetailItem> tile = page.localTiles().value(hexId(1));
        QVERIFY(tile);
        // The confirmation box comes first; OK deletes.
        page.slot_deleteImage(localRow(1));
        auto boxes = stage->frame->findChildren<JxWarningWidget*>();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first()->title(), ImageFilterPageView::tr("cut_Warm_Hint"));
        boxes.first()->okButton()->click();
        QVERIFY(!tile);
        QCOMPARE(page.countLabel()->text(), QStringLiteral("Uploaded images (0)"));
        QCOMPARE(UploadDBManager::instance()->queryTotalCount(), 0);
        const QString folder = FileUtil::getAppdataDir() + QStringLiteral("/upload/svg_cache/");
        QVERIFY(!QFile::exists(folder + hexId(1) + ".svg"));
        QVERIFY(!QFile::exists(folder + hexId(1) + "_thumb.png"));
        QCOMPARE(stage->toastTexts(), QStringList{ImageFilterPageView::tr("cut_DeleSuccess")});
        // Again at zero: the count stays at zero.
        page.deleteImage(localRow(1));
        QCOMPARE(page.shownTotal(), 0);
    }

    void localDeleteKeepsFilesOfForeignIds()
    {
        // A row whose id is not one the local save makes names no files.
        const QString outside = FileUtil::getAppdataDir() + QStringLiteral("/upload/keep.svg");
        QDir().mkpath(FileUtil::getAppdataDir() + QStringLiteral("/upload/svg_cache"));
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        SourceImageInfo row = localRow(1);
        row.id = QStringLiteral("../keep");
        QVERIFY(UploadDBManager::instance()->insertImage(row));
        ImageFilterPageView page(nullptr, 0);
        page.deleteImage(row);
        QCOMPARE(UploadDBManager::instance()->queryTotalCount(), 0);
        QVERIFY(QFile::exists(outside));
    }

    void localDeleteRefusedByTheDatabase()
    {
        QVERIFY(UploadDBManager::instance()->insertImage(localRow(1)));
        ImageFilterPageView page(nullptr, 0);
        UploadDBManager::instance()->close();
        page.deleteImage(localRow(1));
        QVERIFY(page.localTiles().value(hexId(1)));
        QCOMPARE(page.countLabel()->text(), QStringLiteral("Uploaded images (1)"));
        QCOMPARE(stage->toastTexts(), QStringList{ImageFilterPageView::tr("cut_DeleteFailed")});
    }

    void localAddToCanvas()
    {
        writeCacheFiles(hexId(1));
        ImageFilterPageView page(nullptr, 0);
        QSignalSpy added(&page, &ImageFilterPageView::sig_addSvgData);
        QSignalSpy hidden(&page, &ImageFilterPageView::sig_hideLoading);
        page.slot_addToCanvas(localRow(1));
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().at(0).toByteArray(), QByteArray("<svg xmlns='http://www.w3.org/2000/svg'/>"));
        QCOMPARE(added.first().at(1).toString(), QStringLiteral("local 1"));
        QCOMPARE(added.first().at(2).toBool(), false);
        QCOMPARE(hidden.count(), 0);  // the canvas answers later
        // An empty file: failure toast, loading ends, nothing sent.
        QFile::resize(localRow(1).materialFileKey, 0);
        page.slot_addToCanvas(localRow(1));
        QCOMPARE(added.count(), 1);
        QCOMPARE(hidden.count(), 1);
        const auto toasts = page.findChildren<ToastWidget*>();
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first()->textLabel()->text(), ImageFilterPageView::tr("cut_AddError"));
    }

    // The canvas took the picture added by "+": the canvas is shown and
    // says so over the main window (the page is left, its own toast would
    // go unseen); it did not: the page says so and stays. An answer the
    // page did not wait for (a late one to an addition made elsewhere)
    // leaves it alone.
    void canvasAnswerToasts()
    {
        writeCacheFiles(hexId(1));
        ImageFilterPageView page(nullptr, 0);
        page.setToastCloseDelay(50);
        QSignalSpy canvas(&page, &ImageFilterPageView::sig_showCanvas);
        QSignalSpy hidden(&page, &ImageFilterPageView::sig_hideLoading);
        QVERIFY(!page.loadSVGSuccess(true));
        QCOMPARE(canvas.count(), 0);
        QCOMPARE(hidden.count(), 0);
        QVERIFY(stage->toastTexts().isEmpty());
        page.slot_addToCanvas(localRow(1));
        QVERIFY(page.addingToCanvas());
        QVERIFY(page.loadSVGSuccess(true));
        QVERIFY(!page.addingToCanvas());
        QCOMPARE(canvas.count(), 1);
        QCOMPARE(hidden.count(), 1);
        QCOMPARE(stage->toastTexts(), QStringList{ImageFilterPageView::tr("cut_AddToCanvasSuccess")});
        QVERIFY(page.findChildren<ToastWidget*>().isEmpty());
        QVERIFY(!page.loadSVGSuccess(true));  // answered once
        QCOMPARE(canvas.count(), 1);
        page.slot_addToCanvas(localRow(1));
        QVERIFY(page.loadSVGSuccess(false));
        QCOMPARE(canvas.count(), 1);
        QCOMPARE(hidden.count(), 2);
        QPointer<ToastWidget> failed = page.findChildren<ToastWidget*>().value(0);
        QVERIFY(failed);
        QCOMPARE(failed->textLabel()->text(), ImageFilterPageView::tr("cut_AddError"));
        QTRY_VERIFY(page.findChildren<ToastWidget*>().isEmpty());  // closed by the page's timer
    }

    void failedLoadWarnsAndReports()
    {
        ImageFilterPageView page(nullptr, 0);
        QSignalSpy hidden(&page, &ImageFilterPageView::sig_hideLoading);
        QSignalSpy entered(&page, &ImageFilterPageView::sig_entryEditImg);
        testsupport::TrackRecorder::clear();
        IMAGE_DATA record;
        record.name = QStringLiteral("broken");
        record.fileType = QStringLiteral("png");
        page.slot_entryEditImg(QString(), record, false, false);
        QCOMPARE(entered.count(), 0);
        QCOMPARE(hidden.count(), 1);
        const auto warnings = stage->frame->findChildren<UploadWarningWidget*>();
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings.first()->size(), stage->frame->size());
        QCOMPARE(warnings.first()->contentLabel()->text(), ImageFilterPageView::tr("cut_filei_ssues"));
        const auto events = testsupport::TrackRecorder::events();
        QCOMPARE(int(events.size()), 1);
        QCOMPARE(events.front().name, std::string("PCUploadFail"));
        QCOMPARE(events.front().properties.keys(),
                 (std::vector<std::string>{"entry_type", "fail_reason", "fail_detail", "is_success", "file_type"}));
    }

    // A load that failed with a reason (a picture the loader refused) shows
    // that reason.
    void failedLoadShowsItsReason()
    {
        ImageFilterPageView page(nullptr, 0);
        IMAGE_DATA record;
        record.name = QStringLiteral("huge");
        record.fileType = QStringLiteral("png");
        page.slot_entryEditImg(QStringLiteral("This picture is too large to open."), record, false, false);
        const auto warnings = stage->frame->findChildren<UploadWarningWidget*>();
        QVERIFY(!warnings.isEmpty());
        QCOMPARE(warnings.last()->contentLabel()->text(), QStringLiteral("This picture is too large to open."));
        qDeleteAll(warnings);
    }

    void cloudFirstPageWhileLocalShown()
    {
        signIn();
        server->route("POST", "/userImage/queryPage", FakeResponse::json(listReply({"a", "b"}, 7)));
        ImageFilterPageView page(nullptr, 0);
        QTRY_COMPARE(page.cloudTiles().size(), 2);
        QCOMPARE(page.cloudTotal(), 7);
        QCOMPARE(page.countLabel()->text(), QStringLiteral("Uploaded images (0)"));
        const auto request = server->requests("POST", "/userImage/queryPage").constFirst();
        QCOMPARE(request.header("token"), QByteArray("tok-1"));
        QCOMPARE(bodyOf(request), (QJsonObject{{"pageNum", 1}, {"pageSize", 15}, {"name", ""}}));
        const SourceImageInfo info = page.cloudTiles().value("a")->getImageDetailInfo();
        QCOMPARE(info.thumbnailFileUrl, server->baseUrl() + "/thumbs/a.png");
        QCOMPARE(info.userId, 0);
        QCOMPARE(info.materialNo, QStringLiteral("Ma"));
        // The toggle shows the cloud figure.
        page.toggleGroup()->button(1)->click();
        QCOMPARE(page.countLabel()->text(), QStringLiteral("Uploaded images (7)"));
        QCOMPARE(page.listStack()->currentIndex(), 1);
    }

    void cloudAfterLoginAndVisitor()
    {
        server->route("POST", "/userImage/queryPage", FakeResponse::json(listReply({"a"}, 1)));
        ImageFilterPageView page(nullptr, 1);
        QCOMPARE(cloudRequests(), 0);  // nobody signed in
        signIn();
        Common::Instance()->m_isVisitor.store(true);
        emit UploadPageHost::instance()->loginOrSkipLoginOccurs();
        page.getHistoryImageData(2, 1);
        QCOMPARE(page.cloudPageNumber(), 2);  // raised, nothing sent
        // A request the page sent would have reached the server by now.
        QVERIFY(testsupport::waitForClientsAnswered({&page}));
        QCOMPARE(cloudRequests(), 0);
        Common::Instance()->m_isVisitor.store(false);
        emit UploadPageHost::instance()->loginOrSkipLoginOccurs();
        QTRY_COMPARE(page.countLabel()->text(), QStringLiteral("Uploaded images (1)"));
        QCOMPARE(page.cloudTiles().size(), 1);
    }

    void cloudFurtherPageWithEmptyFlag()
    {
        signIn();
        server->enqueue("POST", "/userImage/queryPage", FakeResponse::json(listReply({"a"}, 1)));
        server->route("POST", "/userImage/queryPage", FakeResponse::json(listReply({}, 1, true)));
        ImageFilterPageView page(nullptr, 1);
        QTRY_COMPARE(page.cloudTiles().size(), 1);
        page.getHistoryImageData(2, 1);
        QTRY_COMPARE(cloudRequests(), 2);
        QCOMPARE(bodyOf(server->requests("POST", "/userImage/queryPage").constLast()).value("pageNum").toInt(), 2);
        QTRY_COMPARE(page.cloudPageNumber(), 1);
        QCOMPARE(page.cloudTiles().size(), 1);
    }

    void freshUploadByName_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<QString>("first");
        QTest::newRow("match") << QStringList{"x", "new"} << "new" << 2 << "new";
        QTest::newRow("no match") << QStringList{"x", "y"} << "new" << 1 << "old";
        QTest::newRow("already listed") << QStringList{"old"} << "old" << 1 << "old";
    }

    void freshUploadByName()
    {
        QFETCH(QStringList, listed);
        QFETCH(QString, wanted);
        QFETCH(int, tiles);
        QFETCH(QString, first);
        signIn();
        server->enqueue("POST", "/userImage/queryPage", FakeResponse::json(listReply({"old"}, 1)));
        server->route("POST", "/userImage/queryPage", FakeResponse::json(listReply(listed, 9)));
        ImageFilterPageView page(nullptr, 1);
        QTRY_COMPARE(page.cloudTiles().size(), 1);
        page.getImageDataByName(QStringLiteral("pic"), wanted);
        QTRY_COMPARE(page.cloudTotal(), 2);  // raised by one, not taken from the reply
        QCOMPARE(page.cloudTiles().size(), tiles);
        QCOMPARE(page.cloudFlow()->count(), tiles);
        QCOMPARE(page.cloudFlow()->itemAt(0)->widget(), page.cloudTiles().value(first));
        QCOMPARE(bodyOf(server->requests("POST", "/userImage/queryPage").constLast()).value("name").toString(),
                 QStringLiteral("pic"));
        QCOMPARE(page.countLabel()->text(), QStringLiteral("Uploaded images (2)"));
    }

    void cloudDelete_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("gone");
        QTest::addColumn<QString>("toast");
        QTest::newRow("ok") << 200 << QByteArray(R"({"ok":true,"msg":""})") << true << "cut_DeleSuccess";
        QTest::newRow("refused") << 200 << QByteArray(R"({"ok":false,"code":3,"msg":"no"})") << false
                                 << "cut_DeleteFailed";
        QTest::newRow("http error") << 502 << QByteArray("bad gateway") << false << "cut_NetworkError";
    }

    void cloudDelete()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, gone);
        QFETCH(QString, toast);
        signIn();
        server->route("POST", "/userImage/queryPage", FakeResponse::json(listReply({"a?b", "c"}, 2)));
        FakeResponse answer = FakeResponse::bytes(body, status == 200 ? "application/json" : "text/plain");
        answer.status = status;
        // Unencoded, "?b" would turn into a query and miss this route.
        server->route("GET", "/userImage/delete/a?b", answer);
        ImageFilterPageView page(nullptr, 1);
        QTRY_COMPARE(page.cloudTiles().size(), 2);
        page.checkoutImageData(1);
        page.deleteImage(page.cloudTiles().value("a?b")->getImageDetailInfo());
        QTRY_COMPARE(stage->toastTexts().size(), 1);
        QCOMPARE(stage->toastTexts().first(), ImageFilterPageView::tr(qPrintable(toast)));
        QCOMPARE(server->requests("GET", "/userImage/delete/a?b").size(), 1);
        QCOMPARE(page.cloudTiles().contains("a?b"), !gone);
        QCOMPARE(page.cloudTotal(), gone ? 1 : 2);
        QCOMPARE(page.countLabel()->text(),
                 gone ? QStringLiteral("Uploaded images (1)") : QStringLiteral("Uploaded images (2)"));
    }

    void cloudDownloadForTheCanvas()
    {
        signIn();
        server->route("POST", "/userImage/queryPage", FakeResponse::json(listReply({"a", "b"}, 2)));
        server->route("GET", "/cos/key/a", FakeResponse::bytes("<svg id='a'/>", "image/svg+xml"));
        server->route("GET", "/cos/key/b", FakeResponse::bytes("", "image/svg+xml"));
        CCosManager::instance()->setPreUrl(server->baseUrl() + "/cos");
        CCosManager::instance()->setCosTempSecret("id", "secret", "session", 0);
        ImageFilterPageView page(nullptr, 1);
        QTRY_COMPARE(page.cloudTiles().size(), 2);
        QSignalSpy added(&page, &ImageFilterPageView::sig_addSvgData);
        QSignalSpy hidden(&page, &ImageFilterPageView::sig_hideLoading);
        page.slot_addToCanvas(page.cloudTiles().value("a")->getImageDetailInfo());
        QVERIFY(testsupport::waitForSignal(added));
        QCOMPARE(added.first().at(0).toByteArray(), QByteArray("<svg id='a'/>"));
        QCOMPARE(added.first().at(1).toString(), QStringLiteral("cloud a"));
        QCOMPARE(added.first().at(2).toBool(), false);
        page.slot_addToCanvas(page.cloudTiles().value("b")->getImageDetailInfo());
        QVERIFY(testsupport::waitForSignal(hidden));
        QCOMPARE(added.count(), 1);
        QCOMPARE(page.findChildren<ToastWidget*>().size(), 1);
    }

    void malformedRepliesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("warning");
        QTest::newRow("not JSON") << QByteArray("{oops") << "parse data Failed to parse text message as JSON object:";
        QTest::newRow("not an object") << QByteArray("[1,2]")
                                       << "parse data Received JSON message that is not an object";
    }

    void malformedRepliesChangeNothing()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, warning);
        signIn();
        server->route("POST", "/userImage/queryPage", FakeResponse::json(body));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CutSetting_HTTP: \"HTTP_REQUEST_IMAGE_ALLLIST_QUERY\" "
                                                              + QRegularExpression::escape(warning)));
        ImageFilterPageView page(nullptr, 1);
        QTRY_COMPARE(page.pendingListRequests(), 0);
        QCOMPARE(page.cloudTiles().size(), 0);
        QCOMPARE(page.cloudTotal(), 0);
    }

    void repliesAfterLogoutAreDropped()
    {
        signIn();
        server->route("POST", "/userImage/queryPage", FakeResponse::held());
        ImageFilterPageView page(nullptr, 1);
        QTRY_COMPARE(server->heldCount("POST", "/userImage/queryPage"), 1);
        QCOMPARE(page.pendingListRequests(), 1);
        signOut();
        emit UploadPageHost::instance()->exitLoginSuccess();
        QCOMPARE(page.pendingListRequests(), 0);
        // Another account signs in before the old reply comes; the old
        // request's connection is gone with it, so its reply reaches nothing.
        signIn(QStringLiteral("user-2"), QStringLiteral("tok-2"));
        QTRY_COMPARE(server->heldCount("POST", "/userImage/queryPage"), 0);
        QVERIFY(!server->releaseHeld("POST", "/userImage/queryPage", FakeResponse::json(listReply({"a"}, 1))));
        QCOMPARE(page.cloudTiles().size(), 0);
        QCOMPARE(page.cloudTotal(), 0);
        QCOMPARE(page.cloudPageNumber(), 1);
    }

    void replyForAnotherAccountIsDropped()
    {
        signIn();
        FakeResponse slow = FakeResponse::json(listReply({"a"}, 1));
        slow.delayMs = 200;
        server->route("POST", "/userImage/queryPage", slow);
        ImageFilterPageView page(nullptr, 1);
        QTRY_COMPARE(cloudRequests(), 1);
        signIn(QStringLiteral("user-2"), QStringLiteral("tok-2"));
        QTRY_COMPARE(page.pendingListRequests(), 0);
        QCOMPARE(page.cloudTiles().size(), 0);
    }
};

DORVIK_TEST_MAIN(TestImageLibraryPage)
#include "tst_image_library_page.moc"
