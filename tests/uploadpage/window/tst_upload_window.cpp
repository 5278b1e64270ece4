// The upload window on an offscreen stage with the test's own data folder
// and settings: footer states, cancel, the edit page's click cut-out, the SVG
// road with the first-upload dialog, the local upload into the history, the
// cloud upload against the fake server with its outcome handlers and report,
// and the login resume.

#include "CommonCloseButton.h"
#include "FileUtil.h"
#include "ImageDetailItem.h"
#include "ImageFilterPageView.h"
#include "JxCommonDialog.h"
#include "JxFlowLayout.h"
#include "JxTrack.h"
#include "JxWarningWidget.h"
#include "ChoseConverPageView.h"
#include "LibraryFixture.h"
#include "PaintedDesign.h"
#include "BusyWorkers.h"
#include "TestSupport.h"
#include "TrackRecorder.h"
#include "UploadDBManager.h"
#include "UploadPageWindow.h"
#include "UploadToast.h"
#include "ClipItem.h"
#include "ImageEditPageView.h"
#include "UploadCanvasView.h"
#include "UploadStyleButton.h"
#include "ImageProcess.h"
#include "LayerButtons.h"
#include "UploadLayerPageView.h"
#include "UploadPageView.h"
#include "WorkerThreadEnd.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>
#include <vector>

#include <sys/stat.h>

using namespace librarytest;
using testsupport::FakeHttpServer;
using testsupport::FakeResponse;

namespace {

QString writeSvg(const QTemporaryDir& dir, const QString& name, int w, int h)
{
    const QString path = dir.filePath(name + QStringLiteral(".svg"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2'>"
                                  "<rect width='%1' height='%2' fill='red'/></svg>")
                       .arg(w)
                       .arg(h)
                       .toUtf8());
    return path;
}

IMAGE_DATA svgRecord(const QString& path, const QString& name)
{
    IMAGE_DATA data;
    data.name = name;
    data.svgPath = path;
    data.baseImagePath = path;
    data.isSvg = true;
    data.fileType = QStringLiteral("svg");
    return data;
}

QByteArray uploadReply(bool ok)
{
    return QJsonDocument(
               QJsonObject{{"ok", ok},
                           {"msg", ok ? "" : "refused"},
                           {"data", QJsonObject{{"id", "new-id"}, {"fileUrl", "f/url"}, {"imageFileKey", "k/key"}}}})
        .toJson(QJsonDocument::Compact);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A dialog runner that picks the destination of the text key (none: the
// preselection) and confirms, counting its runs.
UploadPageWindow::DialogRunner confirmWith(const char* key, int* runs = nullptr)
{
    return [key, runs](Jxen::JxCommonDialog* dialog) {
        if (runs)
            ++*runs;
        for (QRadioButton* r : dialog->findChildren<QRadioButton*>())
            if (key && r->text() == UploadPageWindow::tr(key))
                r->click();
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->objectName() == QLatin1String("FIRST_BTN_SMALL"))
                button->click();
    };
}

// A dialog runner that presses the button of the text key, keeping what the
// dialog said and counting its runs.
UploadPageWindow::DialogRunner answerWith(const char* key, QStringList* said, int* runs = nullptr)
{
    return [key, said, runs](Jxen::JxCommonDialog* dialog) {
        if (runs)
            ++*runs;
        if (said)
            for (QLabel* label : dialog->findChildren<QLabel*>())
                said->append(label->text());
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == UploadPageWindow::tr(key))
                button->click();
    };
}

std::vector<std::string> eventNames()
{
    std::vector<std::string> names;
    for (const std::string& call : testsupport::TrackRecorder::calls())
        if (call.rfind("trackEvent:", 0) == 0)
            names.push_back(call.substr(11, call.find(':', 11) - 11));
    return names;
}

// The umask of the test for the life of the value.
struct FileMask {
    explicit FileMask(mode_t mask) : previous(::umask(mask)) {}
    ~FileMask() { ::umask(previous); }
    const mode_t previous;
};

// The warnings the upload libraries log while the value lives.
struct ProgramWarnings {
    QStringList lines;
    ProgramWarnings()
    {
        current = this;
        previous = qInstallMessageHandler(collect);
    }
    ~ProgramWarnings()
    {
        qInstallMessageHandler(previous);
        current = nullptr;
    }
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (current && (type == QtWarningMsg || type == QtCriticalMsg)
            && QByteArray(context.category).startsWith("dorvik.upload"))
            current->lines << QStringLiteral("%1: %2").arg(QLatin1String(context.category), text);
        previous(type, context, text);
    }
    static inline ProgramWarnings* current = nullptr;
    static inline QtMessageHandler previous = nullptr;
};

}  // namespace

class TestUploadWindow : public QObject {
    Q_OBJECT

    FakeHttpServer* server = nullptr;
    MainWindowStage* stage = nullptr;
    QTemporaryDir* files = nullptr;

    QString cacheFolder() const { return FileUtil::getAppdataDir() + QStringLiteral("/upload/svg_cache"); }

private slots:
    void init()
    {
        signOut();
        auto* config = Jxen::JxConfigManager::instance();
        config->remove(QStringLiteral("upload/setting"));
        config->setFirstUpload(true);
        UploadDBManager::instance()->close();
        QDir(FileUtil::getAppdataDir() + QStringLiteral("/upload")).removeRecursively();
        UploadDBManager::instance()->init();
        server = new FakeHttpServer;
        QVERIFY(server->listen());
        useServer(*server);
        server->route("POST", "/userImage/queryPage", FakeResponse::json(R"({"ok":true,"data":{"emptyFlag":true}})"));
        stage = new MainWindowStage;
        files = new QTemporaryDir;
        testsupport::TrackRecorder::clear();
    }

    void cleanup()
    {
        delete files;
        delete stage;
        delete server;
        signOut();
    }

    void footerFollowsThePage()
    {
        UploadPageWindow window;
        QCOMPARE(window.pageStack()->objectName(), QStringLiteral("UPLOAD_STACK_BG"));
        QCOMPARE(window.footer()->height(), 76);
        QCOMPARE(window.pageStack()->currentWidget(), window.filterPage());
        QVERIFY(window.cancelButton()->isVisibleTo(&window));
        QVERIFY(!window.backButton()->isVisibleTo(&window));
        QVERIFY(!window.continueButton()->isVisibleTo(&window));
        QCOMPARE(window.cancelButton()->text(), UploadPageWindow::tr("cut_Cancel"));
        for (QPushButton* b : {window.backButton(), window.cancelButton(), window.continueButton()}) {
            QCOMPARE(b->height(), 40);
            QCOMPARE(b->minimumWidth(), 124);
            QCOMPARE(b->font().pixelSize(), 24);
        }
        // A raster picture enters: the edit page, with Return and Continue.
        QImage picture(50, 40, QImage::Format_ARGB32);
        picture.fill(Qt::yellow);
        const QString png = files->filePath("pic.png");
        QVERIFY(picture.save(png));
        IMAGE_DATA data;
        data.name = QStringLiteral("pic");
        data.baseImage = picture;
        data.curImage = picture;
        data.fileType = QStringLiteral("png");
        data.curImagePath = png;
        data.baseImagePath = png;
        QSignalSpy cleared(&window, &UploadPageWindow::sig_clearEditCount);
        emit window.filterPage()->sig_entryEditImg(png, data, false);
        QVERIFY(window.editPage());
        QCOMPARE(window.pageStack()->currentWidget(), window.editPage());
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(window.currentImageName(), QStringLiteral("pic"));
        QCOMPARE(window.cancelButton()->text(), UploadPageWindow::tr("cut_Return"));
        QVERIFY(window.continueButton()->isVisibleTo(&window));
        QVERIFY(!window.backButton()->isVisibleTo(&window));
        // Cancel on the unchanged edit page: back to the library at once.
        QVERIFY(window.editPage()->canExitDirectly());
        window.cancelButton()->click();
        QCOMPARE(window.pageStack()->currentWidget(), window.filterPage());
        QVERIFY(!window.editPage());
        QCOMPARE(window.cancelButton()->text(), UploadPageWindow::tr("cut_Cancel"));
        QVERIFY(!window.continueButton()->isVisibleTo(&window));
    }

    // The file page names the picture it loaded; the edit page keeps the
    // work picture the loading wrote, also beside a file of that name.
    void aPictureEntersByItsName()
    {
        QImage other(30, 30, QImage::Format_ARGB32);
        other.fill(Qt::blue);
        QVERIFY(other.save(files->filePath("pic"), "PNG"));
        QImage picture(50, 40, QImage::Format_ARGB32);
        picture.fill(Qt::yellow);
        const QString work = UploadWorkDir::ensure() + QLatin1Char('/') + QLatin1String(UploadWorkDir::CurImage);
        QVERIFY(picture.save(work, "PNG"));
        IMAGE_DATA data;
        data.name = QStringLiteral("pic");
        data.fileType = QStringLiteral("png");
        data.baseImage = picture;
        data.curImage = picture;
        data.baseImagePath = work;
        data.curImagePath = work;
        UploadPageWindow window;
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(files->path()));
        emit window.filterPage()->sig_entryEditImg(data.name, data, false);
        QVERIFY(QDir::setCurrent(previous));
        QVERIFY(window.editPage());
        QCOMPARE(window.pageStack()->currentWidget(), window.editPage());
        // What the automatic cut-out would send is the loaded picture.
        QCOMPARE(QImage(work).convertToFormat(QImage::Format_ARGB32), picture);
        QCOMPARE(window.editPage()->getImageData().curImage, picture);
    }

    // A picture chosen with the library's Upload button reaches the edit
    // page and, with Continue, the conversion page: its work pictures are
    // written through the program's writer, owner-only also under a umask
    // that leaves new files readable by others, and nothing fails on the way.
    void anUploadWritesItsWorkPicturesOwnerOnly()
    {
        QImage picture(60, 40, QImage::Format_ARGB32);
        picture.fill(QColor(20, 150, 90));
        const QString png = files->filePath("leaf.png");
        QVERIFY(picture.save(png));
        const FileMask mask(022);
        const ProgramWarnings warnings;
        UploadPageWindow window;
        window.resize(1400, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.filterPage()->filePage()->setDialogRunner(
            [png](const QString&, const std::function<void(const QString&)>& chosen) { chosen(png); });
        window.filterPage()->filePage()->uploadButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(window.editPage(), 30000);
        QCOMPARE(window.pageStack()->currentWidget(), window.editPage());
        window.continueButton()->click();
        QVERIFY(window.converPage());
        QCOMPARE(window.pageStack()->currentWidget(), window.converPage());
        QVERIFY2(warnings.lines.isEmpty(), qPrintable(warnings.lines.join(QLatin1Char('\n'))));
        const QFileDevice::Permissions ownerOnly =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
        for (const char* name : {UploadWorkDir::BaseImage, UploadWorkDir::CurImage}) {
            const QString path = UploadWorkDir::path() + QLatin1Char('/') + QLatin1String(name);
            QVERIFY2(QFile::exists(path), name);
            QCOMPARE(QFile::permissions(path), ownerOnly);
            QCOMPARE(QImage(path).convertToFormat(QImage::Format_ARGB32), picture);
        }
    }

    void cancelOnTheLibraryLeavesTheWizard()
    {
        UploadPageWindow window;
        window.setPreIndex(4);
        window.setPreIndex(-1);
        window.cancelButton()->click();
        QCOMPARE(stage->messages, QStringList{"MainPage:cancelFromUpload:4"});
    }

    void entryTypeAndAnalyticsPage()
    {
        UploadPageWindow window;
        QTest::ignoreMessage(QtDebugMsg, "canvas");
        window.setShowType(1);
        QCOMPARE(window.filterPage()->filePage()->showType(), 1);
        QTest::ignoreMessage(QtDebugMsg, "homepage");
        window.setShowType(0);
        QCOMPARE(window.filterPage()->filePage()->showType(), 0);
        window.show();
        const std::string common = testsupport::TrackRecorder::superProperties().toJson();
        QVERIFY(common.find("\"page_code\":\"dorpc00022\"") != std::string::npos);
        QVERIFY(common.find("\"page_name\":\"upload\"") != std::string::npos);
    }

    void firstUploadDialogPreselection_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("cloudChecked");
        QTest::newRow("signed in") << true << true;
    }

    void firstUploadDialogPreselection()
    {
        QFETCH(bool, loggedIn);
        QFETCH(bool, cloudChecked);
        if (loggedIn)
            signIn();
        UploadPageWindow window;
        bool ran = false;
        window.setDialogRunner([&](Jxen::JxCommonDialog* dialog) {
            ran = true;
            const auto radios = dialog->findChildren<QRadioButton*>();
            const auto find = [&](const QString& key) {
                for (QRadioButton* r : radios)
                    if (r->text() == UploadPageWindow::tr(qPrintable(key)))
                        return r;
                return static_cast<QRadioButton*>(nullptr);
            };
            QRadioButton* cloud = find("cut_SaveCloud");
            QRadioButton* device = find("cut_SaveDevice");
            if (!cloud || !device)
                return;
            [&] {
                QCOMPARE(cloud->isChecked(), cloudChecked);
                QCOMPARE(device->isChecked(), !cloudChecked);
                QCOMPARE(cloud->objectName(), QStringLiteral("OFFEST_ROUNDED2"));
            }();
            dialog->reject();  // closed without confirming
        });
        QSignalSpy added(&window, &UploadPageWindow::sig_addSvgData);
        const QString svg = writeSvg(*files, "logo", 50, 50);
        emit window.filterPage()->sig_entryEditImg(QStringLiteral("logo"), svgRecord(svg, "logo"), true);
        QVERIFY(ran);
        QVERIFY(Jxen::JxConfigManager::instance()->isFirstUpload());
        QVERIFY(!Jxen::JxConfigManager::instance()->hasUploadSetting());
        QCOMPARE(added.count(), 0);
        QCOMPARE(stage->masksShown, 1);
        QCOMPARE(stage->masksHidden, 1);
        QCOMPARE(UploadDBManager::instance()->queryTotalCount(), 0);
    }

    // The window goes while its upload-setting dialog is open (shown the
    // default way, without a local event loop): the dialog goes with it, and
    // nothing of the road runs, even when its confirm button is clicked then.
    void goingWhileTheUploadSettingDialogIsOpen()
    {
        signIn();
        auto window = std::make_unique<UploadPageWindow>();
        const QString svg = writeSvg(*files, "logo", 50, 50);
        QPointer<Jxen::JxCommonDialog> dialog;
        bool gone = false;
        QTimer::singleShot(0, [&] {
            dialog = window->uploadSettingDialog();
            window.reset();
            if (dialog)
                for (QPushButton* button : dialog->findChildren<QPushButton*>())
                    if (button->objectName() == QLatin1String("FIRST_BTN_SMALL"))
                        button->click();
            gone = true;
        });
        emit window->filterPage()->sig_entryEditImg(QStringLiteral("logo"), svgRecord(svg, "logo"), true);
        QVERIFY(window);
        QVERIFY(window->uploadSettingDialog() && window->uploadSettingDialog()->isVisible());
        QCOMPARE(window->uploadSettingDialog()->windowModality(), Qt::WindowModal);
        QVERIFY(testsupport::waitUntil([&] { return gone; }));
        QVERIFY(!dialog);
        QVERIFY(Jxen::JxConfigManager::instance()->isFirstUpload());
        QVERIFY(!Jxen::JxConfigManager::instance()->hasUploadSetting());
        QCOMPARE(UploadDBManager::instance()->queryTotalCount(), 0);
        QCOMPARE(stage->masksShown, 1);
        QCOMPARE(stage->masksHidden, 1);
    }

    void anAnsweredUploadIsNotWaitedFor_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("answered") << 200;
        QTest::newRow("transport error") << 503;
    }

    // The upload's worker answers and then stays busy (held from the first
    // signal the answer gives): the window finishes the road without waiting
    // for the worker's thread, which ends once it is free.
    void anAnsweredUploadIsNotWaitedFor()
    {
        QFETCH(int, status);
        signIn();
        FakeResponse answer = FakeResponse::json(uploadReply(true), status);
        server->route("POST", "/user/image/upload", answer);
        UploadPageWindow window;
        QPointer<QThread> thread;
        testsupport::ThreadHold hold;
        bool held = false;
        connect(&window, &UploadPageWindow::sig_hideLoading, this, [&] {
            hold.post(thread);
            held = hold.held();
        });
        window.slot_uploadSvg(QString(), writeSvg(*files, "x", 10, 10), svgRecord(QString(), "x"));
        thread = window.workerThreads().value(1);
        QVERIFY(thread);
        QSignalSpy hidden(&window, &UploadPageWindow::sig_hideLoading);
        testsupport::StuckGuiRescue rescue([&hold] { hold.release(); });
        QVERIFY(testsupport::waitForSignal(hidden));
        QVERIFY(rescue.back());
        QVERIFY(held);
        QCOMPARE(stage->toastTexts().size(), 1);
        hold.release();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), testsupport::kDefaultWaitMs);
    }

    // The window goes while its conversion worker and an upload's worker are
    // still busy: the GUI thread does not wait for them, their running
    // threads are not destroyed with the window (that ends the program), and
    // they delete themselves once their steps are over, their answers going
    // nowhere.
    void goingWhileWorkersRun()
    {
        signIn();
        server->route("POST", "/user/image/upload", FakeResponse::json(uploadReply(true)));
        auto window = std::make_unique<UploadPageWindow>();
        QCOMPARE(window->workerThreads().size(), 1);
        window->slot_uploadSvg(QString(), writeSvg(*files, "x", 10, 10), svgRecord(QString(), "x"));
        QCOMPARE(window->workerThreads().size(), 2);
        const QString fault = testsupport::endWhileBusy(window->workerThreads(), [&window] { window.reset(); });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(stage->toastTexts().isEmpty());
    }

    // Settings shows where uploads are kept: a guest's uploads on this
    // computer, a signed-in user's in the cloud. A guest's first upload is
    // kept there unasked; a signed-in user's first one asks first, unless
    // the user chose in Settings ("Keep uploads on") already. Asked or not,
    // a local save ends in the same toast.
    void theFirstUploadAsksOnlyWhatSettingsDoNotSay_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("chosenInSettings");
        QTest::addColumn<bool>("asked");
        QTest::newRow("guest") << false << false << false;
        QTest::newRow("signed in") << true << false << true;
        QTest::newRow("signed in, this computer chosen in Settings") << true << true << false;
    }
    void theFirstUploadAsksOnlyWhatSettingsDoNotSay()
    {
        QFETCH(bool, signedIn);
        QFETCH(bool, chosenInSettings);
        QFETCH(bool, asked);
        if (signedIn)
            signIn();
        UploadPageWindow window;
        int dialogs = 0;
        window.setDialogRunner(confirmWith("cut_SaveDevice", &dialogs));
        if (chosenInSettings) {
            // As the Settings dialog stores and announces it.
            Jxen::JxConfigManager::instance()->setUploadSetting(0);
            emit UploadPageHost::instance()->uploadSettingChanged(0);
        }
        QVERIFY(Jxen::JxConfigManager::instance()->isFirstUpload());
        QCOMPARE(UploadPageWindow::asksWhereUploadsAreKept(), asked);
        QSignalSpy added(&window, &UploadPageWindow::sig_addSvgData);
        const QString svg = writeSvg(*files, "logo", 40, 40);
        emit window.filterPage()->sig_entryEditImg(QStringLiteral("logo"), svgRecord(svg, "logo"), true);
        QCOMPARE(dialogs, asked ? 1 : 0);
        QCOMPARE(stage->masksShown, asked ? 1 : 0);
        QCOMPARE(UploadDBManager::instance()->queryTotalCount(), 1);
        QCOMPARE(added.count(), 1);
        QCOMPARE(stage->toastTexts(), QStringList{UploadPageWindow::tr("cut_UploadImageSuccess")});
        QCOMPARE(server->requests("POST", "/user/image/upload").size(), 0);
        QVERIFY(!UploadPageWindow::asksWhereUploadsAreKept());
    }

    void confirmingThisComputerSavesLocally()
    {
        signIn();
        UploadPageWindow window;
        window.setDialogRunner(confirmWith("cut_SaveDevice"));
        QSignalSpy added(&window, &UploadPageWindow::sig_addSvgData);
        QSignalSpy canvas(&window, &UploadPageWindow::showCanvas);
        const QString svg = writeSvg(*files, "logo", 100, 400);
        emit window.filterPage()->sig_entryEditImg(QStringLiteral("logo"), svgRecord(svg, "logo"), true);
        QVERIFY(!Jxen::JxConfigManager::instance()->isFirstUpload());
        QCOMPARE(Jxen::JxConfigManager::instance()->uploadSetting(), 0);
        const QList<SourceImageInfo> rows = UploadDBManager::instance()->queryImageList(1, 15);
        QCOMPARE(rows.size(), 1);
        const SourceImageInfo row = rows.first();
        QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(row.id).hasMatch());
        QCOMPARE(row.materialFileKey, cacheFolder() + "/" + row.id + ".svg");
        QCOMPARE(row.thumbnailFileUrl, cacheFolder() + "/" + row.id + "_thumb.png");
        QCOMPARE(row.name, QStringLiteral("logo"));
        QCOMPARE(row.materialNo, QString());
        QCOMPARE(row.userId, -1);
        QVERIFY(QDateTime::fromString(row.updateTime, "yyyy-MM-dd hh:mm:ss.zzz").isValid());
        QVERIFY(QFile::exists(row.materialFileKey));
        QCOMPARE(QImage(row.thumbnailFileUrl).size(), QSize(64, 256));
        QCOMPARE(stage->toastTexts(), QStringList{UploadPageWindow::tr("cut_UploadImageSuccess")});
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().at(2).toBool(), true);
        QVERIFY(added.first().at(0).toByteArray().startsWith("<svg"));
        QCOMPARE(canvas.count(), 1);
        QCOMPARE(window.filterPage()->localFlow()->itemAt(0)->widget(),
                 window.filterPage()->localTiles().value(row.id));
        QCOMPARE(window.pageStack()->currentWidget(), window.filterPage());
    }

    void thumbnailSizes_data()
    {
        QTest::addColumn<QSize>("svg");
        QTest::addColumn<QSize>("thumb");
        QTest::newRow("tall") << QSize(100, 400) << QSize(64, 256);
        QTest::newRow("square") << QSize(512, 512) << QSize(256, 256);
        QTest::newRow("small wide") << QSize(100, 50) << QSize(256, 128);
        QTest::newRow("empty") << QSize(0, 50) << QSize();
    }

    void thumbnailSizes()
    {
        QFETCH(QSize, svg);
        QFETCH(QSize, thumb);
        QCOMPARE(UploadPageWindow::thumbnailSize(svg), thumb);
        Jxen::JxConfigManager::instance()->setFirstUpload(false);
        Jxen::JxConfigManager::instance()->setUploadSetting(0);
        UploadPageWindow window;
        const QString path = writeSvg(*files, "shape", svg.width(), svg.height());
        if (thumb.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, "thumb.png error");
        window.slot_uploadLocalSvg(svgRecord(path, "shape"));
        const QList<SourceImageInfo> rows = UploadDBManager::instance()->queryImageList(1, 15);
        QCOMPARE(rows.size(), 1);
        const QImage saved(rows.first().thumbnailFileUrl);
        QCOMPARE(saved.isNull() ? QSize() : saved.size(), thumb);
    }

    // The history's picture of an uploaded SVG paints each shape as the
    // canvas paints it once the SVG is on it: gradients, a pattern, a red
    // text and a plain colour.
    void historyPicturePaintsAsTheCanvas()
    {
        const QString path = files->filePath(QStringLiteral("paint.svg"));
        QFile copy(path);
        QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(paintfixture::file()) > 0);
        copy.close();
        UploadPageWindow window;
        window.slot_uploadLocalSvg(svgRecord(path, "paint"));
        const QList<SourceImageInfo> rows = UploadDBManager::instance()->queryImageList(1, 15);
        QCOMPARE(rows.size(), 1);
        const QImage picture(rows.first().thumbnailFileUrl);
        // The file is 300 x 200.
        QCOMPARE(picture.size(), QSize(256, 170));
        const double k = 256.0 / 300;

        CSVGDocument doc;
        const std::vector<CSVGElementShape*> leaves = paintfixture::load(doc);
        QCOMPARE(leaves.size(), paintfixture::elements().size());
        QRectF design;
        for (CSVGElementShape* leaf : leaves)
            design |= paintfixture::drawnBox(leaf);
        const QRectF area = design.adjusted(-2, -2, 2, 2);
        // The canvas zoomed to the picture's size.
        const QImage reference = paintfixture::canvas(doc, leaves, area, k);
        // Where the upload placed the file on the canvas.
        const QPointF moved =
            paintfixture::drawnBox(leaves.front()).topLeft() - paintfixture::elements().front().box.topLeft();
        QString failed;
        for (size_t i = 0; i < leaves.size(); ++i) {
            const QRectF box = paintfixture::drawnBox(leaves[i]);
            const QRectF inFile = box.translated(-moved);
            const QRectF shown(inFile.topLeft() * k, inFile.size() * k);
            const QRectF zoomed((box.topLeft() - area.topLeft()) * k, box.size() * k);
            failed += paintfixture::comparePaint(picture, shown, reference, zoomed, i, 32);
        }
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    void failedSaveRemovesBothFiles_data()
    {
        QTest::addColumn<bool>("databaseDown");
        QTest::newRow("insert refused") << true;
        QTest::newRow("copy failed") << false;
    }

    void failedSaveRemovesBothFiles()
    {
        QFETCH(bool, databaseDown);
        UploadPageWindow window;
        QSignalSpy added(&window, &UploadPageWindow::sig_addSvgData);
        QString path = writeSvg(*files, "logo", 40, 40);
        if (databaseDown)
            UploadDBManager::instance()->close();
        else
            path = files->filePath("missing.svg");
        window.slot_uploadLocalSvg(svgRecord(path, "logo"));
        QCOMPARE(added.count(), 0);
        QCOMPARE(QDir(cacheFolder()).entryList(QDir::Files), QStringList());
        QCOMPARE(stage->toastTexts(), QStringList{UploadPageWindow::tr("cut_UploadImageFailed")});
        if (!databaseDown)
            QCOMPARE(UploadDBManager::instance()->queryTotalCount(), 0);
    }

    void cloudUpload_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("accepted") << true;
        QTest::newRow("refused") << false;
    }

    void cloudUpload()
    {
        QFETCH(bool, ok);
        signIn();
        Jxen::JxConfigManager::instance()->setFirstUpload(false);
        Jxen::JxConfigManager::instance()->setUploadSetting(1);
        server->route("POST", "/user/image/upload", FakeResponse::json(uploadReply(ok)));
        UploadPageWindow window;
        QTRY_COMPARE(server->requests("POST", "/userImage/queryPage").size(), 1);
        QSignalSpy added(&window, &UploadPageWindow::sig_addSvgData);
        QSignalSpy canvas(&window, &UploadPageWindow::showCanvas);
        QSignalSpy hidden(&window, &UploadPageWindow::sig_hideLoading);
        const QString svg = writeSvg(*files, "my logo", 30, 30);
        emit window.filterPage()->sig_entryEditImg(QStringLiteral("my logo"), svgRecord(svg, "my logo"), true);
        QVERIFY(testsupport::waitForSignal(hidden));
        const auto uploads = server->requests("POST", "/user/image/upload");
        QCOMPARE(uploads.size(), 1);
        QCOMPARE(uploads.first().query.queryItemValue("userUploadType"), QStringLiteral("6"));
        QCOMPARE(uploads.first().query.queryItemValue("name", QUrl::FullyDecoded), QStringLiteral("my logo"));
        QCOMPARE(added.count(), ok ? 1 : 0);
        QCOMPARE(canvas.count(), ok ? 1 : 0);
        if (ok) {
            QCOMPARE(added.first().at(1).toString(), QStringLiteral("my logo"));
            QVERIFY(added.first().at(0).toByteArray().startsWith("<svg"));
            // The library looks the new image up by name.
            QTRY_COMPARE(server->requests("POST", "/userImage/queryPage").size(), 2);
            const QJsonObject body =
                QJsonDocument::fromJson(server->requests("POST", "/userImage/queryPage").last().body).object();
            QCOMPARE(body.value("name").toString(), QStringLiteral("my logo"));
        }
        QCOMPARE(stage->toastTexts(),
                 QStringList{UploadPageWindow::tr(ok ? "cut_UploadImageSuccess" : "cut_UploadImageFailed")});
        const std::vector<std::string> expected = ok ? std::vector<std::string>{"PCUploadDeviceLog"}
                                                     : std::vector<std::string>{"PCUploadDeviceLog", "PCUploadFail"};
        QCOMPARE(eventNames(), expected);
        if (!ok) {
            const auto fail = testsupport::TrackRecorder::events().back().properties;
            QCOMPARE(fail.keys(),
                     (std::vector<std::string>{"entry_type", "fail_reason", "fail_detail", "is_success", "file_type"}));
            QCOMPARE(std::get<std::string>(fail.value("entry_type")), std::string("后台返回失败"));
            QCOMPARE(QString::fromStdString(std::get<std::string>(fail.value("fail_detail"))),
                     QString::fromUtf8(uploadReply(false)));
        }
        // A late second answer would find nothing to act on: each upload ends once.
        QCOMPARE(hidden.count(), 1);
    }

    void cloudUploadTransportError()
    {
        signIn();
        Jxen::JxConfigManager::instance()->setFirstUpload(false);
        Jxen::JxConfigManager::instance()->setUploadSetting(1);
        FakeResponse broken = FakeResponse::bytes("down", "text/plain");
        broken.status = 503;
        server->route("POST", "/user/image/upload", broken);
        UploadPageWindow window;
        QSignalSpy hidden(&window, &UploadPageWindow::sig_hideLoading);
        window.slot_uploadSvg(QString(), writeSvg(*files, "x", 10, 10), svgRecord(QString(), "x"));
        QVERIFY(testsupport::waitForSignal(hidden));
        QCOMPARE(eventNames(), std::vector<std::string>{"PCUploadFail"});
        QCOMPARE(std::get<std::string>(testsupport::TrackRecorder::events().back().properties.value("entry_type")),
                 std::string("网络异常"));
        QCOMPARE(stage->toastTexts().size(), 1);
    }

    void uploadReportMembers_data()
    {
        QTest::addColumn<QString>("fileType");
        QTest::addColumn<QString>("convertType");
        QTest::addColumn<QString>("cropType");
        QTest::addColumn<int>("layers");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("layered png") << "png"
                                     << "multipleLayer"
                                     << "free" << 4 << true
                                     << QStringList{"layers", "crop_type", "convert_type", "device_sn",
                                                    "connect_status"}
                                     << QStringList{};
        QTest::newRow("SVG") << "SVG"
                             << "multipleLayer"
                             << "" << 4 << false << QStringList{"convert_type"}
                             << QStringList{"layers", "crop_type", "device_mac", "connect_status"};
        QTest::newRow("Svg") << "Svg"
                             << "multipleLayer"
                             << "" << 4 << false << QStringList{} << QStringList{"layers"};
        QTest::newRow("single layer") << "png"
                                      << "singleLayer"
                                      << "1x1" << 1 << false << QStringList{"crop_type"} << QStringList{"layers"};
        QTest::newRow("no types") << "jpg"
                                  << ""
                                  << "" << 9 << false << QStringList{"file_type", "upload_status"}
                                  << QStringList{"crop_type", "convert_type", "layers"};
    }

    void uploadReportMembers()
    {
        QFETCH(QString, fileType);
        QFETCH(QString, convertType);
        QFETCH(QString, cropType);
        QFETCH(int, layers);
        QFETCH(bool, connected);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        Jxen::_Jx_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
        device.isConnected = connected;
        device.snNumber = QStringLiteral("SN1");
        Common::Instance()->setCurrentDeviceData(device);
        IMAGE_DATA data;
        data.fileType = fileType;
        data.convertType = convertType;
        data.cropType = cropType;
        data.layers = layers;
        UploadPageWindow::UploadReply reply;
        reply.ok = true;
        reply.fileUrl = QStringLiteral("f");
        reply.imageFileKey = QStringLiteral("k");
        const QJsonObject report = UploadPageWindow::uploadReport(data, reply, 1);
        for (const QString& key : present)
            QVERIFY2(report.contains(key), qPrintable(key));
        for (const QString& key : absent)
            QVERIFY2(!report.contains(key), qPrintable(key));
        if (present.contains("layers"))
            QCOMPARE(report.value("layers").toInt(), layers);
        QCOMPARE(report.value("entry_type").toString(), QStringLiteral("canvas"));
        QCOMPARE(report.value("origin_file_path").toString(), QStringLiteral("f"));
        QCOMPARE(report.value("upload_file_path").toString(), QStringLiteral("k"));
        device.isConnected = false;
        Common::Instance()->setCurrentDeviceData(device);
    }

    void renameOnTheEditPageWinsTheUpload()
    {
        signIn();
        server->route("POST", "/user/image/upload", FakeResponse::json(uploadReply(true)));
        UploadPageWindow window;
        QImage picture(20, 20, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        IMAGE_DATA data;
        data.name = QStringLiteral("first");
        data.baseImage = picture;
        data.curImage = picture;
        emit window.filterPage()->sig_entryEditImg(QString(), data, false);
        QVERIFY(window.editPage());
        emit window.editPage()->sig_updateFileName(QStringLiteral("renamed"));
        QSignalSpy added(&window, &UploadPageWindow::sig_addSvgData);
        window.slot_uploadSvg(QStringLiteral("first"), writeSvg(*files, "x", 10, 10), data);
        QVERIFY(testsupport::waitForSignal(added));
        QCOMPARE(added.first().at(1).toString(), QStringLiteral("renamed"));
        QCOMPARE(server->requests("POST", "/user/image/upload").first().query.queryItemValue("name"),
                 QStringLiteral("renamed"));
        QVERIFY(!window.editPage());
    }

    void loginResumesOneUploadOnly()
    {
        Jxen::JxConfigManager::instance()->setFirstUpload(true);
        server->route("POST", "/user/image/upload", FakeResponse::json(uploadReply(true)));
        // Asked on a signed-in user's first upload; the account is gone by the
        // time the cloud is confirmed.
        signIn();
        UploadPageWindow window;
        int dialogs = 0;
        const UploadPageWindow::DialogRunner confirmCloud = confirmWith("cut_SaveCloud", &dialogs);
        window.setDialogRunner([&](Jxen::JxCommonDialog* dialog) {
            signOut();
            confirmCloud(dialog);
        });
        QSignalSpy login(&window, &UploadPageWindow::loginFromInvalidLogin);
        QSignalSpy hidden(&window, &UploadPageWindow::sig_hideLoading);
        const IMAGE_DATA record = svgRecord(writeSvg(*files, "logo", 20, 20), "logo");
        emit window.filterPage()->sig_entryEditImg(QStringLiteral("logo"), record, true);
        // The setting, then the box that tells the guest what the cloud
        // needs, where the runner's confirming button is "Log in".
        QCOMPARE(dialogs, 2);
        QCOMPARE(Jxen::JxConfigManager::instance()->uploadSetting(), 1);
        // Asked again before anybody signed in.
        window.slot_upLoadSetClick(UploadPageWindow::UploadMethod{0});
        QCOMPARE(login.count(), 2);
        QCOMPARE(hidden.count(), 2);
        // An upload shows the loading veil as it begins and hides it once it
        // has its answer: the logins began one, and it ended.
        QSignalSpy begun(&window, &UploadPageWindow::sig_showLoading);
        signIn();
        emit UploadPageHost::instance()->accountLoggedIn();
        emit UploadPageHost::instance()->accountLoggedIn();
        QCOMPARE(begun.count(), 1);
        QVERIFY(testsupport::waitForSignal(hidden, 3));
        QCOMPARE(begun.count(), 1);
        QCOMPARE(server->requests("POST", "/user/image/upload").size(), 1);
    }

    void pageMovesThroughTheConversionPage_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("exit confirmed") << true;
        QTest::newRow("exit cancelled") << false;
    }

    void pageMovesThroughTheConversionPage()
    {
        QFETCH(bool, confirm);
        UploadPageWindow window;
        QImage picture(40, 30, QImage::Format_ARGB32);
        picture.fill(Qt::darkGreen);
        const QString png = files->filePath("p.png");
        QVERIFY(picture.save(png));
        IMAGE_DATA data;
        data.name = QStringLiteral("p");
        data.baseImage = picture;
        data.curImage = picture;
        data.curImagePath = png;
        data.baseImagePath = png;
        emit window.filterPage()->sig_entryEditImg(png, data, false);
        QVERIFY(window.editPage());
        window.slot_nextPage(2);
        QVERIFY(window.converPage());
        QCOMPARE(window.pageStack()->currentWidget(), window.converPage());
        QCOMPARE(window.continueButton()->text(), UploadPageWindow::tr("cut_Continue"));
        QVERIFY(!window.continueButton()->isEnabled());
        QVERIFY(window.backButton()->isVisibleTo(&window));
        QCOMPARE(window.cancelButton()->text(), UploadPageWindow::tr("cut_Cancel"));
        window.slot_converTypeChange(1);
        QCOMPARE(window.continueButton()->text(), UploadPageWindow::tr("cut_upload"));
        QVERIFY(window.continueButton()->isEnabled());
        window.slot_converTypeChange(0);
        QCOMPARE(window.continueButton()->isEnabled(), window.converPage()->layersConverted);
        // Back to the edit page: the conversion page goes.
        window.slot_prePage(1);
        QVERIFY(!window.converPage());
        QCOMPARE(window.pageStack()->currentWidget(), window.editPage());
        QVERIFY(window.continueButton()->isEnabled());
        // Cancel on the conversion page asks first.
        window.slot_nextPage(2);
        window.cancelButton()->click();
        const auto boxes = stage->frame->findChildren<JxWarningWidget*>();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first()->title(), UploadPageWindow::tr("cut_Warm_Hint"));
        QCOMPARE(boxes.first()->warnContent(), UploadPageWindow::tr("cut_ImageMode"));
        QCOMPARE(boxes.first()->okButton()->text(), UploadPageWindow::tr("cut_exit"));
        (confirm ? boxes.first()->okButton() : boxes.first()->cancelButton())->click();
        if (confirm) {
            QCOMPARE(window.pageStack()->currentWidget(), window.filterPage());
            QVERIFY(!window.editPage() && !window.converPage());
        } else {
            QCOMPARE(window.pageStack()->currentWidget(), window.converPage());
        }
    }

    // The edit page's pick tool: a click on the picture makes the region of
    // the clicked colour transparent (the matting on the edit page's own
    // worker), and Continue hands the edited picture to the conversion page.
    void clickCutOutReachesTheConversionPage()
    {
        UploadPageWindow window;
        reachEditPage(window);
        ImageEditPageView* edit = window.editPage();
        QVERIFY(edit);
        edit->toolPanel()->button(MANUAL_PICK)->click();
        UploadCanvasView* canvas = edit->canvas();
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier,
                          canvas->viewTransform().map(QPointF(10, 30)).toPoint());
        QVERIFY(canvas->isMattingPending());
        QTRY_VERIFY_WITH_TIMEOUT(!canvas->isMattingPending(), 30000);
        const QImage edited = edit->getImageData().curImage;
        QCOMPARE(qAlpha(edited.pixel(10, 30)), 0);
        QCOMPARE(qAlpha(edited.pixel(0, 0)), 0);
        QCOMPARE(edited.pixel(60, 30), qRgb(30, 60, 220));

        window.continueButton()->click();
        QVERIFY(window.converPage());
        const QImage handedOn = window.converPage()->getImageData().curImage;
        QCOMPARE(qAlpha(handedOn.pixel(10, 30)), 0);
        QCOMPARE(handedOn.pixel(60, 30), qRgb(30, 60, 220));
    }

    void conversionResultsAfterAStopAreDropped()
    {
        UploadPageWindow window;
        QSignalSpy forwarded(&window, &UploadPageWindow::sig_imageConverResult);
        window.conversionWorker()->stopConverSVG();
        // The result goes out on the worker's thread, and a notice queued to
        // the window right after it arrives after it.
        bool arrived = false;
        QMetaObject::invokeMethod(window.conversionWorker(), [&window, &arrived] {
            emit window.conversionWorker()->sig_imageConverResult(IMAGE_DATA());
            QMetaObject::invokeMethod(
                &window, [&arrived] { arrived = true; }, Qt::QueuedConnection);
        });
        QVERIFY(testsupport::waitUntil([&arrived] { return arrived; }));
        QCOMPARE(forwarded.count(), 0);
    }

    // A conversion stopped (the page left) whose results are still on their
    // way when the next conversion has begun: they are not taken for the
    // next one's. The worker is kept at each step by holds, so the results
    // of both are queued before the window sees any of them.
    void resultsOfAStoppedConversionAreNotTheNextOnes()
    {
        UploadPageWindow window;
        QThread* thread = window.workerThreads().value(0);
        QVERIFY(thread);
        // Two pictures that trace differently.
        const auto picture = [this](const QString& name, int inkWidth, QColor colour) {
            QImage image(40, 30, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter(&image).fillRect(QRect(5, 5, inkWidth, 20), colour);
            const QString path = files->filePath(name + QStringLiteral(".png"));
            return image.save(path) ? path : QString();
        };
        const QString first = picture(QStringLiteral("first"), 10, Qt::red);
        const QString next = picture(QStringLiteral("next"), 25, Qt::blue);
        QVERIFY(!first.isEmpty() && !next.isEmpty());
        QSignalSpy forwarded(&window, &UploadPageWindow::sig_imageConverResult);
        QSignalSpy forwardedLists(&window, &UploadPageWindow::sig_imageToSVGResult);
        QList<QByteArray> traced;
        QObject context;
        connect(
            window.conversionWorker(), &ImageProcess::sig_imageConverResult, &context,
            [&traced](IMAGE_DATA layer) { traced << layer.svgData; }, Qt::DirectConnection);

        testsupport::ThreadHold before(thread);
        QVERIFY(before.held());
        emit window.sig_imageConverToSVG(first, 2, true);
        testsupport::ThreadHold between;
        between.post(thread);
        before.release();
        QVERIFY(between.held(60000));  // the first conversion has answered
        window.slot_nextPage(0);       // back to the library: the conversion is stopped
        emit window.sig_imageConverToSVG(next, 2, true);
        testsupport::ThreadHold after;
        after.post(thread);
        between.release();
        QVERIFY(after.held(60000));  // the next one has answered too
        after.release();
        QCOMPARE(traced.size(), 2);
        QVERIFY(traced.first() != traced.last());
        // The results come in order: once the next one's list is there, the
        // stopped one's results have been seen too.
        QTRY_VERIFY(forwardedLists.count() >= 1);
        QCOMPARE(forwarded.count(), 1);
        QCOMPARE(forwarded.first().first().value<IMAGE_DATA>().svgData, traced.last());
        QCOMPARE(forwardedLists.count(), 1);
    }

    // The program keeps the window to its end: the conversion in hand when
    // the program ends (held just after it has begun) is asked to stop by
    // the end, traces nothing more and gives no answer, and the end's
    // bounded wait sees its thread end.
    void programEndStopsTheConversionInHand()
    {
        UploadPageWindow window;
        const QPointer<QThread> thread = window.workerThreads().value(0);
        QVERIFY(thread);
        QImage image(600, 400, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter(&image).fillRect(QRect(50, 50, 300, 200), Qt::darkGreen);
        const QString path = files->filePath(QStringLiteral("end.png"));
        QVERIFY(image.save(path));
        ImageProcess* worker = window.conversionWorker();
        std::atomic<int> answers{0};
        QSemaphore begun;
        QSemaphore goOn;
        QObject context;
        connect(
            worker, &ImageProcess::sig_conversionBegun, &context,
            [&](quint64) {
                begun.release();
                goOn.acquire();
            },
            Qt::DirectConnection);
        connect(
            worker, &ImageProcess::sig_imageConverResult, &context, [&answers](IMAGE_DATA) { ++answers; },
            Qt::DirectConnection);
        connect(
            worker, &ImageProcess::sig_imageToSVGResult, &context, [&answers](QList<IMAGE_DATA>) { ++answers; },
            Qt::DirectConnection);
        QSignalSpy forwarded(&window, &UploadPageWindow::sig_imageConverResult);

        emit window.sig_imageConverToSVG(path, 9, false);
        QVERIFY(begun.tryAcquire(1, testsupport::kDefaultWaitMs));
        Jxen::releaseWorkerThreadsAtProgramEnd();
        goOn.release();
        QVERIFY(Jxen::waitForReleasedWorkerThreads(testsupport::kDefaultWaitMs));
        QVERIFY(!thread || thread->isFinished());
        QCOMPARE(answers.load(), 0);
        QTRY_VERIFY(!thread);
        QCOMPARE(forwarded.count(), 0);
        QVERIFY(!window.conversionWorker());
        QVERIFY(window.workerThreads().isEmpty());
    }

    // --- The layer page ---

    // A two-colour picture (red left half, blue right half) enters the shown
    // window's edit page.
    void reachEditPage(UploadPageWindow& window)
    {
        window.resize(1400, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QImage picture(80, 60, QImage::Format_ARGB32);
        picture.fill(QColor(230, 40, 40));
        for (int y = 0; y < 60; ++y)
            for (int x = 40; x < 80; ++x)
                picture.setPixel(x, y, qRgb(30, 60, 220));
        const QString png = files->filePath("two.png");
        QVERIFY(picture.save(png));
        IMAGE_DATA data;
        data.name = QStringLiteral("two");
        data.baseImage = picture;
        data.curImage = picture;
        data.fileType = QStringLiteral("png");
        data.curImagePath = png;
        data.baseImagePath = png;
        emit window.filterPage()->sig_entryEditImg(png, data, false);
        QVERIFY(window.editPage());
    }

    // ... and goes on to the conversion page, whose layer preview comes from
    // the window's real conversion worker.
    void reachConversionPage(UploadPageWindow& window)
    {
        reachEditPage(window);
        if (QTest::currentTestFailed())
            return;
        window.slot_nextPage(2);
        QVERIFY(window.converPage());
        QTRY_VERIFY_WITH_TIMEOUT(window.converPage()->layersConverted, 60000);
        QVERIFY(window.continueButton()->isEnabled());
    }

    // ... and on to the layer page, where the choices of one and of two
    // colours arrive (no more than the picture holds) and the one of both
    // comes checked and shown.
    void reachLayerPage(UploadPageWindow& window)
    {
        reachConversionPage(window);
        if (QTest::currentTestFailed())
            return;
        window.continueButton()->click();
        QVERIFY(window.layerPage());
        QCOMPARE(window.pageStack()->currentWidget(), window.layerPage());
        QTRY_VERIFY_WITH_TIMEOUT(
            !window.layerPage()->choiceButtons().isEmpty() && !window.layerPage()->loadingItem()->isVisible(), 60000);
        QCOMPARE(window.layerPage()->choiceButtons().size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(window.layerPage()->choiceButtons().at(1)->isChecked(), 60000);
        QTRY_COMPARE(window.layerPage()->layerButtons().size(), 2);
    }

    void pageMovesThroughTheLayerPage()
    {
        UploadPageWindow window;
        reachConversionPage(window);
        ChoseConverPageView* conver = window.converPage();
        const IMAGE_DATA chosen = conver->getImageData();
        window.slot_nextPage(3);
        UploadLayerPageView* layers = window.layerPage();
        QVERIFY(layers);
        QCOMPARE(window.pageStack()->indexOf(layers), 3);
        QCOMPARE(window.pageStack()->currentWidget(), layers);
        QCOMPARE(layers->basePicture().svgData, chosen.svgData);
        QCOMPARE(layers->basePicture().name, QStringLiteral("two"));
        QCOMPARE(window.backButton()->text(), UploadPageWindow::tr("cut_Pre"));
        QVERIFY(window.backButton()->isVisible() && window.continueButton()->isVisible());
        QCOMPARE(window.cancelButton()->text(), UploadPageWindow::tr("cut_Cancel"));
        // The strip holds the layers of the conversion made on page 2.
        QTRY_COMPARE(layers->layerButtons().size(), chosen.colors.split(';').size());
        // Back: the layer page goes, its conversion is stopped, and the
        // conversion page is shown with its layers choice.
        QPointer<UploadLayerPageView> gone(layers);
        window.backButton()->click();
        QVERIFY(!gone);
        QVERIFY(!window.layerPage());
        QVERIFY(!window.conversionWorker()->isStopConverSVG());
        // A conversion result that still comes in is dropped: the marker
        // posted after it from the worker's thread arrives after the
        // forwarding would have run.
        QSignalSpy forwarded(&window, &UploadPageWindow::sig_imageConverResult);
        QSignalSpy forwardedList(&window, &UploadPageWindow::sig_imageToSVGResult);
        bool marker = false;
        ImageProcess* worker = window.conversionWorker();
        QMetaObject::invokeMethod(worker, [worker, &window, &marker] {
            emit worker->sig_imageConverResult(IMAGE_DATA());
            emit worker->sig_imageToSVGResult({});
            QMetaObject::invokeMethod(
                &window, [&marker] { marker = true; }, Qt::QueuedConnection);
        });
        QTRY_VERIFY(marker);
        QCOMPARE(forwarded.count() + forwardedList.count(), 0);
        QCOMPARE(window.pageStack()->currentWidget(), conver);
        QVERIFY(window.continueButton()->isEnabled());
        QCOMPARE(window.continueButton()->text(), UploadPageWindow::tr("cut_Continue"));
        conver->flatCard()->click();
        QCOMPARE(window.continueButton()->text(), UploadPageWindow::tr("cut_upload"));
        window.slot_prePage(4);  // no layer page: nothing
        QCOMPARE(window.pageStack()->currentWidget(), conver);
        // Cancel on the layer page asks first.
        conver->layersCard()->click();
        window.continueButton()->click();
        QVERIFY(window.layerPage());
        window.cancelButton()->click();
        const auto boxes = stage->frame->findChildren<JxWarningWidget*>();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first()->warnContent(), UploadPageWindow::tr("cut_ImageMode"));
        boxes.first()->okButton()->click();
        QCOMPARE(window.pageStack()->currentWidget(), window.filterPage());
        QVERIFY(!window.layerPage() && !window.converPage() && !window.editPage());
    }

    // The whole layered road with the real worker: the first upload asks
    // where to save, this computer is chosen, and the chosen conversion
    // (never a single layer) reaches the history and the canvas.
    void layeredRoadSavesTheChosenConversion()
    {
        signIn();
        UploadPageWindow window;
        QSignalSpy reports(&window, &UploadPageWindow::sig_reportEvent);
        reachLayerPage(window);
        QCOMPARE(reports.count(), 1);
        QCOMPARE(reports.first().at(2).toJsonObject().value("element_name").toString(),
                 QStringLiteral("single_multiple_layers"));
        UploadLayerPageView* layers = window.layerPage();
        QTRY_VERIFY(!layers->layerButtons().isEmpty());
        // The user picks the two-colour choice and looks at one layer.
        LayerListButton* choice = layers->choiceButtons().at(1);
        const IMAGE_DATA picked = choice->getImageData();
        QCOMPARE(picked.colors.split(';').size(), 2);
        choice->click();
        QTRY_COMPARE(layers->layerButtons().size(), 2);
        layers->layerButtons().first()->click();
        int dialogs = 0;
        window.setDialogRunner(confirmWith("cut_SaveDevice", &dialogs));
        QSignalSpy added(&window, &UploadPageWindow::sig_addSvgData);
        QSignalSpy canvas(&window, &UploadPageWindow::showCanvas);
        window.continueButton()->click();
        QCOMPARE(dialogs, 1);
        QVERIFY(!Jxen::JxConfigManager::instance()->isFirstUpload());
        QCOMPARE(Jxen::JxConfigManager::instance()->uploadSetting(), 0);
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().at(0).toByteArray(), picked.svgData);
        QCOMPARE(added.first().at(1).toString(), QStringLiteral("two"));
        QCOMPARE(canvas.count(), 1);
        const QList<SourceImageInfo> rows = UploadDBManager::instance()->queryImageList(1, 15);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().name, QStringLiteral("two"));
        QCOMPARE(fileBytes(rows.first().materialFileKey), picked.svgData);
        QCOMPARE(window.pageStack()->currentWidget(), window.filterPage());
        QVERIFY(!window.layerPage() && !window.converPage() && !window.editPage());
    }

    // The box a guest meets on the way to the cloud closes with the × of the
    // program's other dialogs; closed so, it uploads nothing, keeps nothing
    // here and asks for no login.
    void cloudBoxClosesWithTheCommonCloseButton()
    {
        Jxen::JxConfigManager::instance()->setFirstUpload(false);
        Jxen::JxConfigManager::instance()->setUploadSetting(1);
        UploadPageWindow window;
        int boxes = 0;
        bool common = false;
        window.setDialogRunner([&boxes, &common](Jxen::JxCommonDialog* dialog) {
            ++boxes;
            common = testsupport::showsTheCommonClose(dialog->closeButton());
            dialog->closeButton()->click();
        });
        reachLayerPage(window);
        QSignalSpy login(&window, &UploadPageWindow::loginFromInvalidLogin);
        QSignalSpy added(&window, &UploadPageWindow::sig_addSvgData);
        window.continueButton()->click();
        QCOMPARE(boxes, 1);
        QVERIFY(common);
        QVERIFY(!window.cloudNeedsLoginDialog());
        QCOMPARE(login.count(), 0);
        QCOMPARE(added.count(), 0);
        QCOMPARE(UploadDBManager::instance()->queryTotalCount(), 0);
        QVERIFY(server->requests("POST", "/user/image/upload").isEmpty());
        QCOMPARE(window.pageStack()->currentWidget(), window.layerPage());
    }

    // Upload on the layer page with the cloud setting while logged out,
    // pressed twice: each time a box says what the cloud needs; its "Log in"
    // opens the login, and one upload follows the login. Its "Keep on this
    // computer" saves the layers here without a login, also when the
    // account service cannot be reached. A local save of several layers
    // asks nothing.
    void layerPageLoginRoads()
    {
        Jxen::JxConfigManager::instance()->setFirstUpload(false);
        Jxen::JxConfigManager::instance()->setUploadSetting(1);
        server->route("POST", "/user/image/upload", FakeResponse::json(uploadReply(true)));
        UploadPageWindow window;
        QStringList said;
        int boxes = 0;
        window.setDialogRunner(answerWith("cut_LogInForCloud", &said, &boxes));
        reachLayerPage(window);
        QSignalSpy login(&window, &UploadPageWindow::loginFromInvalidLogin);
        QSignalSpy hidden(&window, &UploadPageWindow::sig_hideLoading);
        QSignalSpy added(&window, &UploadPageWindow::sig_addSvgData);
        window.continueButton()->click();
        window.continueButton()->click();
        QCOMPARE(boxes, 2);
        QVERIFY2(said.contains(UploadPageWindow::cloudNeedsLoginText()), qPrintable(said.join('|')));
        QCOMPARE(login.count(), 2);
        QCOMPARE(hidden.count(), 2);
        QVERIFY(server->requests("POST", "/user/image/upload").isEmpty());
        signIn();
        emit UploadPageHost::instance()->accountLoggedIn();
        QVERIFY(testsupport::waitForSignal(added));
        QCOMPARE(server->requests("POST", "/user/image/upload").size(), 1);
        QCOMPARE(window.pageStack()->currentWidget(), window.filterPage());
        // A second login starts nothing: an upload would show the loading
        // as it begins.
        QSignalSpy shown(&window, &UploadPageWindow::sig_showLoading);
        emit UploadPageHost::instance()->accountLoggedIn();
        QCOMPARE(shown.count(), 0);
        QCOMPARE(server->requests("POST", "/user/image/upload").size(), 1);

        // Still the cloud, logged out again and the server gone: the box's
        // "Keep on this computer" saves here, no login asked, the setting
        // unchanged.
        signOut();
        delete server;
        server = nullptr;
        window.setDialogRunner(answerWith("cut_KeepUploadHere", nullptr, &boxes));
        reachLayerPage(window);
        window.continueButton()->click();
        QCOMPARE(boxes, 3);
        QCOMPARE(login.count(), 2);
        QCOMPARE(added.count(), 2);
        QCOMPARE(UploadDBManager::instance()->queryTotalCount(), 1);
        QCOMPARE(Jxen::JxConfigManager::instance()->uploadSetting(), 1);
        QVERIFY(!window.layerPage());

        // This computer, logged out, several layers: saved at once, nothing
        // asked.
        Jxen::JxConfigManager::instance()->setUploadSetting(0);
        reachLayerPage(window);
        window.continueButton()->click();
        QCOMPARE(boxes, 3);
        QCOMPARE(login.count(), 2);
        QCOMPARE(added.count(), 3);
        QCOMPARE(UploadDBManager::instance()->queryTotalCount(), 2);
        QVERIFY(!window.layerPage());
    }

    // The flat picture of the conversion page with the cloud setting while
    // logged out: one upload after the login, however often asked.
    void flatUploadWaitsForOneLogin()
    {
        Jxen::JxConfigManager::instance()->setFirstUpload(false);
        Jxen::JxConfigManager::instance()->setUploadSetting(1);
        server->route("POST", "/user/image/upload", FakeResponse::json(uploadReply(true)));
        UploadPageWindow window;
        int boxes = 0;
        window.setDialogRunner(answerWith("cut_LogInForCloud", nullptr, &boxes));
        reachConversionPage(window);
        QSignalSpy login(&window, &UploadPageWindow::loginFromInvalidLogin);
        QSignalSpy added(&window, &UploadPageWindow::sig_addSvgData);
        window.converPage()->flatCard()->click();
        window.continueButton()->click();
        window.continueButton()->click();
        QCOMPARE(boxes, 2);
        QCOMPARE(login.count(), 2);
        signIn();
        emit UploadPageHost::instance()->accountLoggedIn();
        QVERIFY(testsupport::waitForSignal(added));
        QCOMPARE(server->requests("POST", "/user/image/upload").size(), 1);

        // Logged out again: "Keep on this computer" keeps the flat picture
        // here.
        signOut();
        window.setDialogRunner(answerWith("cut_KeepUploadHere", nullptr, &boxes));
        reachConversionPage(window);
        window.converPage()->flatCard()->click();
        window.continueButton()->click();
        QCOMPARE(boxes, 3);
        QCOMPARE(login.count(), 2);
        QTRY_COMPARE(added.count(), 2);
        QCOMPARE(UploadDBManager::instance()->queryTotalCount(), 1);
        QCOMPARE(server->requests("POST", "/user/image/upload").size(), 1);
    }
};

DORVIK_TEST_MAIN(TestUploadWindow)
#include "tst_upload_window.moc"
