// The file choice area: the suffix check, the dialog filter, a cancelled
// dialog, drops inside and outside the frame, loading real files through the
// worker, and the picture utilities.

#include "imgloader.h"
#include "JxTrack.h"
#include "BusyWorkers.h"
#include "TestSupport.h"
#include "TrackRecorder.h"
#include "UploadPageView.h"

#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <opencv2/core.hpp>

#include <memory>

namespace {

std::string stringValue(const sensors_analytics::PropertiesNode& node, const std::string& key)
{
    const auto value = node.value(key);
    return std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : std::string();
}

// Hands a synthesised drag event to the page's own handlers (no drag runs
// in the offscreen session, so the application would not route it).
void deliver(UploadPageView& page, QEvent* event)
{
    static_cast<QObject&>(page).event(event);
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestUploadFilePage : public QObject {
    Q_OBJECT

private slots:
    void suffixCheck_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Photo.PNG") << QStringLiteral("/nowhere/Photo.PNG") << true;
        QTest::newRow("a.JPEG") << QStringLiteral("/nowhere/a.JPEG") << true;
        QTest::newRow("drawing.Svg") << QStringLiteral("/nowhere/drawing.Svg") << true;
        QTest::newRow("notes.txt") << QStringLiteral("/nowhere/notes.txt") << false;
        QTest::newRow("archive.tar.gz") << QStringLiteral("/nowhere/archive.tar.gz") << false;
        QTest::newRow("no dot") << QStringLiteral("/nowhere/picture") << false;
        QTest::newRow("dot in folder only") << QStringLiteral("/some.png/picture") << false;
    }

    void suffixCheck()
    {
        QFETCH(QString, path);
        QFETCH(bool, accepted);
        UploadPageView page;
        QSignalSpy loading(&page, &UploadPageView::sig_showLoading);
        QSignalSpy entered(&page, &UploadPageView::sig_entryEditImg);
        page.handleFile(path);
        QCOMPARE(loading.count(), accepted ? 1 : 0);
        QCOMPARE(page.hintLabel()->text(), accepted ? page.normalHint() : page.unsupportedHint());
        // As read on the screen: the sentence, a space, its link.
        QTextDocument shown;
        shown.setHtml(page.hintLabel()->text());
        QCOMPARE(shown.toPlainText(),
                 (accepted ? QStringLiteral("cut_DragImgTo") : QStringLiteral("cut_SelectUnsupportedType"))
                     + QStringLiteral(" cut_HereAdd"));
        QVERIFY(page.hintLabel()->text().contains(QLatin1String("action://blueText")));
        if (accepted) {
            // A missing file: the worker fails and the record carries only name and suffix.
            QVERIFY(testsupport::waitForSignal(entered));
            QCOMPARE(entered.first().at(3).toBool(), false);
            const IMAGE_DATA record = entered.first().at(1).value<IMAGE_DATA>();
            QCOMPARE(record.name, QFileInfo(path).completeBaseName());
            QCOMPARE(record.fileType, QFileInfo(path).suffix());
        } else {
            // Loads run on threads of the page's own: once none is left and
            // what they answered has been handled, a load of the refused
            // file would have entered the editor.
            QVERIFY(testsupport::waitUntil([&] { return page.loadThreads().isEmpty(); }));
            QVERIFY(testsupport::settlePosted());
            QCOMPARE(entered.count(), 0);
        }
    }

    void dialogFilterAndCancel_data()
    {
        QTest::addColumn<int>("showType");
        QTest::addColumn<QString>("pageCode");
        QTest::addColumn<QString>("pageName");
        QTest::newRow("home page") << 0 << "dorpc00001"
                                   << "homepage";
        QTest::newRow("canvas") << 1 << "dorpc00003"
                                << "canvas";
    }

    void dialogFilterAndCancel()
    {
        QFETCH(int, showType);
        QFETCH(QString, pageCode);
        QFETCH(QString, pageName);
        UploadPageView page;
        page.setShowType(showType);
        QString seenFilter;
        page.setDialogRunner([&seenFilter](const QString& filter, const std::function<void(const QString&)>& chosen) {
            seenFilter = filter;
            chosen(QString());  // cancelled
        });
        page.handleFile(QStringLiteral("notes.txt"));
        QCOMPARE(page.hintLabel()->text(), page.unsupportedHint());
        testsupport::TrackRecorder::clear();
        page.uploadButton()->click();
        QCOMPARE(seenFilter, QStringLiteral("Images (*.svg *.png *.jpg *.jpeg *.bmp *.gif *.heic)"));
        QCOMPARE(page.hintLabel()->text(), page.normalHint());
        const auto events = testsupport::TrackRecorder::events();
        QCOMPARE(int(events.size()), 1);
        QCOMPARE(events.front().name, std::string("PCElementClick"));
        const auto& node = events.front().properties;
        QCOMPARE(QString::fromStdString(stringValue(node, "page_code")), pageCode);
        QCOMPARE(QString::fromStdString(stringValue(node, "page_name")), pageName);
        QCOMPARE(stringValue(node, "element_type"), std::string("button"));
        QCOMPARE(stringValue(node, "element_title"), std::string("上传"));
        QCOMPARE(stringValue(node, "element_name"), std::string("上传文件点击"));
        const auto calls = testsupport::TrackRecorder::calls();
        QCOMPARE(calls.back(), std::string("flush"));
        // The link opens the same dialog.
        seenFilter.clear();
        emit page.hintLabel()->linkActivated(QStringLiteral("action://blueText"));
        QVERIFY(!seenFilter.isEmpty());
        seenFilter.clear();
        emit page.hintLabel()->linkActivated(QStringLiteral("action://BlueText"));
        QVERIFY(seenFilter.isEmpty());
    }

    // The program's open dialog stays open without a local event loop: the
    // click comes back at once, and the page going meanwhile takes the
    // dialog with it, a choice made then reaching nothing.
    void theOpenDialogDoesNotWaitAndGoesWithThePage()
    {
        QWidget window;
        auto* page = new UploadPageView(&window);
        window.show();
        QPointer<QFileDialog> dialog;
        bool gone = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* open = qobject_cast<QFileDialog*>(widget); open && open->isVisible())
                    dialog = open;
            }
            delete page;
            page = nullptr;
            if (dialog)
                static_cast<QDialog*>(dialog.data())->done(QDialog::Accepted);
            gone = true;
        });
        page->uploadButton()->click();
        QVERIFY(page);
        QVERIFY(page->fileDialog() && page->fileDialog()->isVisible());
        QCOMPARE(page->fileDialog()->windowModality(), Qt::WindowModal);
        QVERIFY(testsupport::waitUntil([&] { return gone; }));
        QVERIFY(!dialog);
    }

    void loadsRealFiles()
    {
        QTemporaryDir dir;
        QImage picture(60, 40, QImage::Format_ARGB32);
        picture.fill(Qt::green);
        const QString png = dir.filePath(QStringLiteral("leaf.png"));
        QVERIFY(picture.save(png));
        const QString svg = dir.filePath(QStringLiteral("logo.svg"));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'><rect width='20' height='10'/></svg>");
        file.close();
        UploadPageView page;
        QSignalSpy entered(&page, &UploadPageView::sig_entryEditImg);
        QSignalSpy hidden(&page, &UploadPageView::sig_hideLoading);
        testsupport::TrackRecorder::clear();
        page.handleFile(svg);
        QVERIFY(testsupport::waitForSignal(entered));
        QCOMPARE(entered.last().at(0).toString(), QStringLiteral("logo"));
        QCOMPARE(entered.last().at(2).toBool(), true);
        QCOMPARE(entered.last().at(3).toBool(), true);
        IMAGE_DATA record = entered.last().at(1).value<IMAGE_DATA>();
        QVERIFY(record.isSvg);
        QCOMPARE(record.svgPath, svg);
        QCOMPARE(record.baseImagePath, svg);
        QVERIFY(!record.curImage.isNull());
        QCOMPARE(hidden.count(), 1);
        QCOMPARE(testsupport::TrackRecorder::superProperties().toJson().find("dorpc00023") != std::string::npos, true);

        page.handleFile(png);
        QVERIFY(testsupport::waitForSignal(entered, 2));
        record = entered.last().at(1).value<IMAGE_DATA>();
        QCOMPARE(entered.last().at(2).toBool(), false);
        QVERIFY(!record.isSvg);
        QVERIFY(record.svgPath.isEmpty());
        QCOMPARE(record.curImage.size(), QSize(60, 40));
        QCOMPARE(record.curImage.pixelColor(5, 5), record.baseImage.pixelColor(5, 5));
        // Both loads answered: their threads ended and deleted themselves
        // without the page waiting for them.
        QTRY_VERIFY_WITH_TIMEOUT(page.loadThreads().isEmpty(), testsupport::kDefaultWaitMs);
        QVERIFY(page.findChildren<QThread*>().isEmpty());
    }

    void anAnsweredLoadIsNotWaitedFor_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::newRow("loaded") << true;
        QTest::newRow("failed") << false;
    }

    // The worker answers and then stays busy: the page hands the answer on
    // without waiting for the worker's thread, which ends once it is free.
    void anAnsweredLoadIsNotWaitedFor()
    {
        QFETCH(bool, readable);
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("leaf.png"));
        if (readable) {
            QImage picture(20, 20, QImage::Format_ARGB32);
            picture.fill(Qt::green);
            QVERIFY(picture.save(png));
        }
        UploadPageView page;
        QSignalSpy entered(&page, &UploadPageView::sig_entryEditImg);
        page.handleFile(png);
        const QPointer<QThread> thread = page.loadThreads().value(0);
        QVERIFY(thread);
        testsupport::ThreadHold hold(thread);  // queued after the load
        QVERIFY(hold.held());
        testsupport::StuckGuiRescue rescue([&hold] { hold.release(); });
        QVERIFY(testsupport::waitForSignal(entered));
        QVERIFY(rescue.back());
        QCOMPARE(entered.first().at(3).toBool(), readable);
        // A failed load carries what the user is told: the missing file
        // cannot be read.
        if (!readable)
            QCOMPARE(entered.first().at(0).toString(), ImgLoader::refusalText(ImgLoader::Refusal::Unreadable));
        hold.release();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), testsupport::kDefaultWaitMs);
    }

    // The page goes while a load's worker is still busy: the GUI thread does
    // not wait for it, the running thread is not destroyed with the page
    // (that ends the program), and it deletes itself once its step is over.
    void goingWhileALoadRuns()
    {
        auto page = std::make_unique<UploadPageView>();
        page->handleFile(QStringLiteral("/nowhere/leaf.png"));
        QCOMPARE(page->loadThreads().size(), 1);
        const QString fault = testsupport::endWhileBusy(page->loadThreads(), [&page] { page.reset(); });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void dropsInsideAndOutsideTheFrame()
    {
        QTemporaryDir dir;
        QImage picture(30, 30, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        QList<QUrl> urls;
        for (const char* name : {"one.png", "two.png"}) {
            QVERIFY(picture.save(dir.filePath(QString::fromLatin1(name))));
            urls << QUrl::fromLocalFile(dir.filePath(QString::fromLatin1(name)));
        }
        UploadPageView page;
        page.resize(600, 188);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QPoint cursor = page.dropFrame()->mapToGlobal(QPoint(10, 10));
        page.setCursorPosition([&cursor] { return cursor; });
        QSignalSpy loading(&page, &UploadPageView::sig_showLoading);
        QSignalSpy entered(&page, &UploadPageView::sig_entryEditImg);
        QMimeData data;
        data.setUrls(urls);

        QDragMoveEvent move(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        deliver(page, &move);
        QVERIFY(page.dropFrame()->styleSheet().contains(QLatin1String("#61EEF4")));

        // Outside the frame: nothing is handled.
        cursor = page.dropFrame()->mapToGlobal(QPoint(-20, -20));
        QDragMoveEvent moveOut(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        deliver(page, &moveOut);
        QVERIFY(page.dropFrame()->styleSheet().contains(QLatin1String("dashed  #D1D1D1")));
        QDropEvent outside(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        deliver(page, &outside);
        QCOMPARE(loading.count(), 0);

        // Inside: both files load, each with its own result.
        cursor = page.dropFrame()->mapToGlobal(QPoint(10, 10));
        QDropEvent inside(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        deliver(page, &inside);
        QVERIFY(page.dropFrame()->styleSheet().contains(QLatin1String("dashed #D1D1D1")));
        QCOMPARE(loading.count(), 2);
        QVERIFY(testsupport::waitForSignal(entered, 2));
        QStringList names{entered.at(0).at(0).toString(), entered.at(1).at(0).toString()};
        names.sort();
        QCOMPARE(names, (QStringList{"one", "two"}));
    }

    void pictureUtilities()
    {
        // Any depth converts to 3-channel BGR.
        QImage indexed(5, 3, QImage::Format_Indexed8);
        indexed.setColorTable({qRgb(10, 20, 30)});
        indexed.fill(0);
        for (const QImage& image :
             {indexed, QImage(5, 3, QImage::Format_RGB888), QImage(5, 3, QImage::Format_ARGB32)}) {
            const cv::Mat mat = UploadPageView::QImage2Mat(image);
            QCOMPARE(mat.channels(), 3);
            QCOMPARE(mat.cols, 5);
            QCOMPARE(mat.rows, 3);
        }
        const cv::Mat fromIndexed = UploadPageView::QImage2Mat(indexed);
        const cv::Vec3b px = fromIndexed.at<cv::Vec3b>(1, 1);
        QCOMPARE(int(px[0]), 30);
        QCOMPARE(int(px[1]), 20);
        QCOMPARE(int(px[2]), 10);

        const QImage white = UploadPageView::Mat2QImage(cv::Mat(4, 6, CV_32FC3, cv::Scalar(1.0, 1.0, 1.0)));
        QCOMPARE(white.format(), QImage::Format_ARGB32);
        QCOMPARE(white.size(), QSize(6, 4));
        QCOMPARE(white.pixel(2, 2), qRgba(255, 255, 255, 255));
        const QImage blue = UploadPageView::Mat2QImage(cv::Mat(2, 2, CV_8UC3, cv::Scalar(255, 0, 0)));
        QCOMPARE(blue.pixel(1, 1), qRgba(0, 0, 255, 255));
        QVERIFY(UploadPageView::Mat2QImage(cv::Mat(2, 2, CV_8UC1, cv::Scalar(9))).isNull());
        QVERIFY(UploadPageView::Mat2QImage(cv::Mat(2, 2, CV_16UC3, cv::Scalar(9, 9, 9))).isNull());
    }

    // The fitting loader never enlarges, rounds the side it scales, keeps
    // the picture's channels and leaves the fitted picture in the PNG file.
    void loadAndResize_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("limits");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<QSize>("result");
        QTest::newRow("wide") << QSize(4000, 3000) << QSize(2000, 2000) << false << QSize(2000, 1500);
        QTest::newRow("fits") << QSize(1000, 800) << QSize(2000, 2000) << false << QSize(1000, 800);
        QTest::newRow("tall") << QSize(1000, 3000) << QSize(2000, 2000) << false << QSize(667, 2000);
        QTest::newRow("narrow box") << QSize(1500, 1500) << QSize(2000, 1000) << false << QSize(1000, 1000);
        QTest::newRow("with alpha") << QSize(3000, 100) << QSize(2000, 2000) << true << QSize(2000, 67);
    }

    void loadAndResize()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, limits);
        QFETCH(bool, alpha);
        QFETCH(QSize, result);
        QTemporaryDir dir;
        QImage image(source, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        image.fill(alpha ? QColor(40, 80, 120, 128) : QColor(40, 80, 120));
        const QString path = dir.filePath(QStringLiteral("in.png"));
        QVERIFY(image.save(path));
        const QString png = dir.filePath(QStringLiteral("out.png"));
        QString why = QStringLiteral("not cleared");
        const cv::Mat mat = UploadPageView::loadAndResizeImage(path, png, limits.width(), limits.height(), &why);
        QCOMPARE(QSize(mat.cols, mat.rows), result);
        QCOMPARE(mat.channels(), alpha ? 4 : 3);
        QVERIFY(why.isEmpty());
        const cv::Vec3b bgr = alpha ? cv::Vec3b(mat.at<cv::Vec4b>(mat.rows / 2, mat.cols / 2).val)
                                    : mat.at<cv::Vec3b>(mat.rows / 2, mat.cols / 2);
        QVERIFY(std::abs(bgr[0] - 120) <= 2 && std::abs(bgr[1] - 80) <= 2 && std::abs(bgr[2] - 40) <= 2);
        QCOMPARE(QImageReader(png).size(), result);
    }

    // What the picture loader refuses gives an empty matrix and what the
    // user is told of it; the PNG file is not touched, so a file left from
    // before is never taken for the picture.
    void loadAndResizeRefusals()
    {
        QTemporaryDir dir;
        QImage big(4000, 3000, QImage::Format_RGB32);
        big.fill(Qt::gray);
        const QString large = dir.filePath(QStringLiteral("large.png"));
        QVERIFY(big.save(large));
        const QString drawing = dir.filePath(QStringLiteral("drawing.png"));
        QVERIFY(testsupport::writeFile(drawing, "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>"));
        QFile whole(large);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QString damaged = dir.filePath(QStringLiteral("damaged.png"));
        QVERIFY(testsupport::writeFile(damaged, whole.read(100)));
        whole.close();

        const QString png = dir.filePath(QStringLiteral("out.png"));
        QImage old(5, 5, QImage::Format_RGB32);
        old.fill(Qt::red);
        QVERIFY(old.save(png));
        const QByteArray before = bytesOf(png);

        const int side = ImgLoader::maxSide();
        const qint64 pixels = ImgLoader::maxPixels();
        const struct {
            const char* name;
            QString source;
            int cap;
            ImgLoader::Refusal why;
        } cases[] = {
            {"past the cap", large, 3000, ImgLoader::Refusal::TooLarge},
            {"a drawing", drawing, 0, ImgLoader::Refusal::NotAPicture},
            {"damaged", damaged, 0, ImgLoader::Refusal::Unreadable},
            {"missing", dir.filePath(QStringLiteral("missing.png")), 0, ImgLoader::Refusal::Unreadable},
        };
        for (const auto& c : cases) {
            ImgLoader::setSizeCap(c.cap > 0 ? c.cap : side, pixels);
            QString why;
            QTest::ignoreMessage(QtDebugMsg, "loadAndResizeImage Failed to load the image.");
            const cv::Mat mat = UploadPageView::loadAndResizeImage(c.source, png, 2000, 2000, &why);
            ImgLoader::setSizeCap(side, pixels);
            QVERIFY2(mat.empty(), c.name);
            QCOMPARE(why, ImgLoader::refusalText(c.why));
            QVERIFY2(bytesOf(png) == before, c.name);
        }

        // A PNG path that cannot be written: nothing is read back.
        const QString folder = dir.filePath(QStringLiteral("folder.png"));
        QVERIFY(QDir().mkdir(folder));
        QString why;
        QTest::ignoreMessage(QtDebugMsg, "loadAndResizeImage Failed to load the image.");
        QVERIFY(UploadPageView::loadAndResizeImage(large, folder, 2000, 2000, &why).empty());
        QCOMPARE(why, QStringLiteral("cut_LoadingImgFailed"));
    }
};

DORVIK_TEST_MAIN(TestUploadFilePage)
#include "tst_upload_file_page.moc"
