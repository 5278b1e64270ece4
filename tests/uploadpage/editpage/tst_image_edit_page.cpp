// The image edit page and its tool panel: history, zoom, replace flow,
// automatic cut-out against the fake server, tool-panel signals and the
// brush-size slider.

#include "BusyWorkers.h"
#include "ClipItem.h"
#include "FakeHttpServer.h"
#include "ImageData.h"
#include "ImageEditPageView.h"
#include "ImageProcess.h"
#include "JxToastEx.h"
#include "JxTrack.h"
#include "JxWarningWidget.h"
#include "NumberText.h"
#include "ProgramLanguage.h"
#include "TestSupport.h"
#include "TrackRecorder.h"
#include "TypedNumbers.h"
#include "UploadCanvasView.h"
#include "UploadSlider.h"
#include "UploadStyleButton.h"
#include "UploadToast.h"

#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <memory>

using testsupport::FakeHttpServer;
using testsupport::FakeResponse;

namespace {

QImage picture(int w = 200, int h = 100, QColor colour = QColor(200, 120, 80))
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

IMAGE_DATA record(const QImage& image)
{
    IMAGE_DATA d;
    d.name = QStringLiteral("pic");
    d.baseImage = image;
    d.curImage = image;
    d.curImagePath = UploadWorkDir::ensure() + QStringLiteral("/curImage.png");
    d.baseImagePath = UploadWorkDir::ensure() + QStringLiteral("/baseImage.png");
    image.save(d.curImagePath);
    return d;
}

void mouse(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos.toPoint()), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// One eraser click at the picture point.
void eraseAt(ImageEditPageView& page, QPointF picturePoint)
{
    UploadCanvasView* canvas = page.canvas();
    canvas->setCropType(2);
    const QPointF p = canvas->viewTransform().map(picturePoint);
    mouse(canvas, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    mouse(canvas, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

// Whether the cut-out worker, looked at on its own thread, has nothing of a
// background removal left: no request on its way and none of its timers (the
// deadline, the pause before the next status query) running. The thread is
// asked and answers through an atomic: the GUI thread does not wait for it.
bool cutOutWorkerIdle(ImageProcess* worker)
{
    if (!worker)
        return false;
    auto idle = std::make_shared<std::atomic<int>>(-1);
    QMetaObject::invokeMethod(
        worker,
        [worker, idle] {
            bool busy = false;
            for (const QTimer* timer : worker->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
                busy = busy || timer->isActive();
            for (const QNetworkReply* reply : worker->findChildren<QNetworkReply*>())
                busy = busy || reply->isRunning();
            idle->store(busy ? 0 : 1);
        },
        Qt::QueuedConnection);
    return testsupport::waitUntil([&idle] { return idle->load() >= 0; }) && idle->load() == 1;
}

struct Page {
    QWidget window;
    ImageEditPageView* page;
    Page()
    {
        window.resize(1280, 800);
        page = new ImageEditPageView(&window, EDIT_OPT_UPLOAD);
        page->resize(1280, 800);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("window not exposed");
    }
};

QByteArray statusDone(const QString& image)
{
    return QJsonDocument(QJsonObject{{"data", QJsonObject{{"task_id", "T9"}, {"state", "1"}, {"image", image}}}})
        .toJson();
}

QByteArray pngBytes(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

class TestImageEditPage : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QDir(UploadWorkDir::path()).removeRecursively(); }

    void historyActions_data();
    void historyActions();
    void historyIsCapped();
    void pageZoomButtons();
    void showRegistersPageAndSpacerFollowsWidth();
    void thePictureReachesTheEdgesBesideOriginal_data();
    void thePictureReachesTheEdgesBesideOriginal();
    void replaceFlow();
    void theFileDialogDoesNotWaitAndGoesWithThePage();
    void aSecondPictureDoesNotWaitForTheFirst();
    void goingWhileItsWorkersRun();
    void automaticCutOut();
    void automaticCutOutErrorsAndCancel();
    void toolPanelClicks_data();
    void toolPanelClicks();
    void toolPanelAutoButtonAndReset();
    void brushSizeFieldAndSlider();
    void brushSizeTypedInTheLanguage_data();
    void brushSizeTypedInTheLanguage();
    void sliderGeometry();
};

void TestImageEditPage::historyActions_data()
{
    // e = erase stroke, u = undo, r = redo, n = new picture (setImageData)
    QTest::addColumn<QString>("actions");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("undo");
    QTest::addColumn<bool>("redo");
    QTest::addColumn<bool>("exitDirectly");
    QTest::newRow("fresh") << "" << 1 << 0 << false << false << true;
    QTest::newRow("undo at first does nothing") << "u" << 1 << 0 << false << false << true;
    QTest::newRow("one erase") << "e" << 2 << 1 << true << false << false;
    QTest::newRow("erase then undo") << "eu" << 2 << 0 << false << true << true;
    QTest::newRow("redo at last does nothing") << "eur" << 2 << 1 << true << false << false;
    QTest::newRow("edit after undo drops redo") << "eeue" << 3 << 2 << true << false << false;
    QTest::newRow("two undos") << "eeuu" << 3 << 0 << false << true << true;
    QTest::newRow("new picture restarts") << "een" << 1 << 0 << true << false << true;
}

void TestImageEditPage::historyActions()
{
    QFETCH(QString, actions);
    QFETCH(int, size);
    QFETCH(int, position);
    QFETCH(bool, undo);
    QFETCH(bool, redo);
    QFETCH(bool, exitDirectly);
    Page p;
    p.page->initData();
    p.page->setImageData(record(picture()));
    int x = 10;
    for (QChar a : actions) {
        if (a == 'e')
            eraseAt(*p.page, QPointF(x += 30, 50));
        else if (a == 'u')
            p.page->Undo();
        else if (a == 'r')
            p.page->Redo();
        else if (a == 'n')
            p.page->setImageData(record(picture(120, 80)));
    }
    QCOMPARE(p.page->historySize(), size);
    QCOMPARE(p.page->historyPosition(), position);
    // After a new picture the buttons keep their states (the page does not refresh them).
    QCOMPARE(p.page->undoButton()->isEnabled(), undo);
    QCOMPARE(p.page->redoButton()->isEnabled(), redo);
    QCOMPARE(p.page->canExitDirectly(), exitDirectly);
    if (actions == QLatin1String("eu"))  // the shown picture is the first state again
        QCOMPARE(qAlpha(p.page->canvas()->getImageData().curImage.pixel(40, 50)), 255);
}

void TestImageEditPage::historyIsCapped()
{
    Page p;
    p.page->setHistoryLimit(3);
    p.page->setImageData(record(picture()));
    for (int i = 0; i < 5; ++i)
        eraseAt(*p.page, QPointF(20 + 30 * i, 50));
    QCOMPARE(p.page->historySize(), 3);
    QCOMPARE(p.page->historyPosition(), 2);
    p.page->Undo();
    p.page->Undo();
    QVERIFY(!p.page->undoButton()->isEnabled());
    // The oldest kept state already holds the first three strokes.
    const QImage oldest = p.page->canvas()->getImageData().curImage;
    QCOMPARE(qAlpha(oldest.pixel(80, 50)), 0);
    QCOMPARE(qAlpha(oldest.pixel(140, 50)), 255);
}

void TestImageEditPage::pageZoomButtons()
{
    Page p;
    p.page->setImageData(record(picture(1000, 500)));
    for (int expected : {70, 40, 30}) {
        p.page->zoomOutButton()->click();
        QCOMPARE(p.page->zoomEdit()->text(), QStringLiteral("%1%").arg(expected));
    }
    QVERIFY(!p.page->zoomOutButton()->isEnabled());
    p.page->zoomEdit()->setText("1000");
    p.page->slot_scaleEditingFinished();
    QCOMPARE(p.page->zoomEdit()->text(), QStringLiteral("600%"));
    // A canvas zoom is followed: 100 % after a new picture.
    p.page->setImageData(record(picture(1000, 500)));
    QCOMPARE(p.page->zoomEdit()->text(), QStringLiteral("100%"));
    QVERIFY(p.page->zoomInButton()->isEnabled() && p.page->zoomOutButton()->isEnabled());
}

void TestImageEditPage::showRegistersPageAndSpacerFollowsWidth()
{
    testsupport::TrackRecorder::clear();
    Page p;
    bool registered = false;
    for (const std::string& call : testsupport::TrackRecorder::calls())
        registered = registered
                     || (call.rfind("registerCommonProperties:", 0) == 0 && call.find("dorpc00024") != std::string::npos
                         && call.find("cutout_result") != std::string::npos);
    QVERIFY(registered);
    const int expected = p.page->canvas()->width() - p.page->replaceButton()->width() - 255 - 45;
    QCOMPARE(p.page->spacerFrame()->width(), qMax(0, expected));
    p.page->resize(500, 600);  // narrow: the spacer shrinks to nothing
    QCOMPARE(p.page->spacerFrame()->width(), 0);
}

void TestImageEditPage::thePictureReachesTheEdgesBesideOriginal_data()
{
    QTest::addColumn<QSize>("pageSize");
    QTest::addColumn<QSize>("pictureSize");
    // The page in a restored and in a maximised window; pictures that touch
    // the canvas left and right, or top and bottom.
    QTest::newRow("restored, wide") << QSize(740, 490) << QSize(600, 400);
    QTest::newRow("restored, tall") << QSize(741, 491) << QSize(300, 500);
    QTest::newRow("maximised, wide") << QSize(1630, 980) << QSize(1200, 600);
    QTest::newRow("maximised, tall") << QSize(1631, 981) << QSize(400, 900);
}

// A fitted picture covers the canvas to its last pixel column or row: no
// strip of checkerboard (white and grey bars) beside the Original button at
// the bottom right, nor at the other edges; the button stays on the canvas.
void TestImageEditPage::thePictureReachesTheEdgesBesideOriginal()
{
    QFETCH(QSize, pageSize);
    QFETCH(QSize, pictureSize);
    QWidget window;
    window.resize(pageSize);
    auto* page = new ImageEditPageView(&window, EDIT_OPT_UPLOAD);
    page->resize(pageSize);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QColor colour(40, 90, 160);
    IMAGE_DATA data = record(picture(pictureSize.width(), pictureSize.height(), colour));
    data.isEdited = true;
    page->setImageData(data);
    UploadCanvasView* canvas = page->canvas();
    const QImage shown = canvas->grab().toImage();
    const int W = shown.width();
    const int H = shown.height();
    QVERIFY(W > 100 && H > 100);
    const QRect original = canvas->showOriginalButton()->geometry();
    QVERIFY(canvas->showOriginalButton()->isVisible());
    QVERIFY(canvas->rect().contains(original));

    // The edges the picture touches, over the part of them it covers (one
    // pixel in from its antialiased ends).
    const bool wide = double(pictureSize.width()) / pictureSize.height() > double(W) / H;
    const double s = wide ? double(W) / pictureSize.width() : double(H) / pictureSize.height();
    const int across = int(std::ceil((wide ? H - pictureSize.height() * s : W - pictureSize.width() * s) / 2)) + 1;
    QStringList uncovered;
    const auto check = [&](int x, int y) {
        if (shown.pixelColor(x, y) != colour && uncovered.size() < 5)
            uncovered << QStringLiteral("(%1,%2) %3").arg(x).arg(y).arg(shown.pixelColor(x, y).name());
    };
    if (wide) {
        for (int y = across; y < H - across; ++y) {
            check(0, y);
            check(W - 1, y);
        }
    } else {
        for (int x = across; x < W - across; ++x) {
            check(x, 0);
            check(x, H - 1);
        }
    }
    QVERIFY2(uncovered.isEmpty(), qPrintable(uncovered.join(QLatin1Char(' '))));
    // Beside the button: between its right edge and the canvas edge.
    if (wide && original.top() >= across && original.bottom() < H - across) {
        for (int x = original.right() + 1; x < W; ++x)
            QCOMPARE(shown.pixelColor(x, original.center().y()), colour);
    }
}

// The program's own file dialog stays open without a local event loop: the
// click comes back at once, and the page going meanwhile takes the dialog
// with it, a choice made then reaching nothing.
void TestImageEditPage::theFileDialogDoesNotWaitAndGoesWithThePage()
{
    Page p;
    p.page->setImageData(record(picture()));
    QPointer<QFileDialog> dialog;
    bool gone = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* open = qobject_cast<QFileDialog*>(widget); open && open->isVisible())
                dialog = open;
        }
        delete p.page;
        p.page = nullptr;
        if (dialog)
            static_cast<QDialog*>(dialog.data())->done(QDialog::Accepted);
        gone = true;
    });
    p.page->replaceButton()->click();
    QVERIFY(p.page);
    QVERIFY(p.page->fileDialog() && p.page->fileDialog()->isVisible());
    QCOMPARE(p.page->fileDialog()->windowModality(), Qt::WindowModal);
    QVERIFY(testsupport::waitUntil([&] { return gone; }));
    QVERIFY(!dialog);
}

void TestImageEditPage::replaceFlow()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("other.png"));
    picture(40, 30, Qt::darkGreen).save(file);
    Page p;
    int asked = 0;
    p.page->setFileChooser([&](const std::function<void(const QString&)>& chosen) {
        ++asked;
        chosen(file);
    });
    p.page->setImageData(record(picture()));
    QSignalSpy name(p.page, &ImageEditPageView::sig_updateFileName);
    QSignalSpy hidden(p.page, &ImageEditPageView::sig_hideLoading);

    // No edit: the chooser opens at once.
    p.page->replaceButton()->click();
    QCOMPARE(asked, 1);
    QVERIFY(testsupport::waitForSignal(name));
    QCOMPARE(name.first().first().toString(), QStringLiteral("other"));
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(p.page->historySize(), 1);
    QCOMPARE(p.page->canvas()->getImageData().curImage.size(), QSize(40, 30));

    // After an erase: asks first; cancelling changes nothing.
    eraseAt(*p.page, QPointF(20, 15));
    p.page->replaceButton()->click();
    QCOMPARE(asked, 1);
    auto* box = qobject_cast<JxWarningWidget*>(p.page->replaceConfirmation());
    QVERIFY(box);
    box->cancelButton()->click();
    QVERIFY(testsupport::waitUntil([&] { return p.page->replaceConfirmation() == nullptr; }));
    QCOMPARE(asked, 1);
    p.page->replaceButton()->click();
    box = qobject_cast<JxWarningWidget*>(p.page->replaceConfirmation());
    QVERIFY(box);
    box->okButton()->click();
    QCOMPARE(asked, 2);
    QVERIFY(testsupport::waitForSignal(name, 2));
    QCOMPARE(p.page->historySize(), 1);
}

// A second picture is chosen while the first one's reader is still busy: the
// GUI thread does not wait for that reader, the first picture's answer,
// coming late, is dropped (neither shown nor ending the second reader), and
// the second picture is shown.
void TestImageEditPage::aSecondPictureDoesNotWaitForTheFirst()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.png"));
    const QString second = dir.filePath(QStringLiteral("second.png"));
    QVERIFY(picture(40, 30, Qt::darkGreen).save(first));
    QVERIFY(picture(60, 20, Qt::darkBlue).save(second));
    Page p;
    QSignalSpy name(p.page, &ImageEditPageView::sig_updateFileName);
    const QList<QThread*> before = p.page->findChildren<QThread*>();
    p.page->loadFile(first);
    QPointer<QThread> reader;
    for (QThread* thread : p.page->findChildren<QThread*>()) {
        if (!before.contains(thread))
            reader = thread;
    }
    QVERIFY(reader);
    // Held right after its read: its answer is on its way, not yet taken.
    testsupport::ThreadHold hold(reader);
    QVERIFY(hold.held());
    {
        testsupport::StuckGuiRescue rescue([&hold] { hold.release(); });
        const qint64 held = testsupport::guiHeldMs([&] { p.page->loadFile(second); });
        QVERIFY(rescue.back());
        QVERIFY2(held < testsupport::kGuiHoldLimitMs, qPrintable(QString::number(held)));
    }
    QVERIFY(testsupport::waitForSignal(name));
    QCOMPARE(name.count(), 1);
    QCOMPARE(name.first().first().toString(), QStringLiteral("second"));
    QCOMPARE(p.page->canvas()->getImageData().curImage.size(), QSize(60, 20));
    QVERIFY(reader && reader->isRunning());
    hold.release();
    QTRY_VERIFY(!reader);
    QCOMPARE(name.count(), 1);
}

// The page goes while its cut-out worker and a picture's reader are busy:
// the GUI thread does not wait for them, and they end on their own.
void TestImageEditPage::goingWhileItsWorkersRun()
{
    auto page = std::make_unique<ImageEditPageView>(nullptr, EDIT_OPT_UPLOAD);
    page->loadFile(QStringLiteral("/nowhere/picture.png"));
    const QList<QThread*> threads = page->findChildren<QThread*>();
    QCOMPARE(threads.size(), 2);
    const QString fault = testsupport::endWhileBusy(threads, [&page] { page.reset(); });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestImageEditPage::automaticCutOut()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.route("POST", "/api/tasks/visual/segmentation", FakeResponse::json(R"({"data":{"task_id":"T9"}})"));
    const QString resultUrl = server.baseUrl() + QStringLiteral("/cut.png");
    server.route("GET", "/api/tasks/visual/segmentation/T9", FakeResponse::json(statusDone(resultUrl)));
    server.route("GET", "/cut.png",
                 FakeResponse::bytes(pngBytes(QSize(200, 100), QColor(0, 0, 255, 255)), "image/png"));

    Page p;
    p.page->cutOutWorker()->setCutOutServiceBase(server.baseUrl());
    p.page->cutOutWorker()->setStatusPollInterval(0);
    p.page->setImageData(record(picture()));
    // Erase, then undo: the file on disk still holds the erased state, the
    // screen the first one; the service must get what is on screen.
    eraseAt(*p.page, QPointF(100, 50));
    p.page->Undo();

    ClipItem* panel = p.page->toolPanel();
    panel->button(MANUAL_AUTO)->click();
    QVERIFY(p.page->loadingToast());
    QVERIFY(testsupport::waitUntil([&] { return panel->isAutoActive(); }, 20000));
    QVERIFY(testsupport::waitUntil([&] { return p.page->loadingToast() == nullptr; }));
    const auto posts = server.requests("POST", "/api/tasks/visual/segmentation");
    QCOMPARE(posts.size(), 1);
    QImage sent;
    for (const auto& part : posts.first().parts)
        if (part.name == "image_file")
            sent = QImage::fromData(part.body);
    QCOMPARE(qAlpha(sent.pixel(100, 50)), 255);  // the picture on screen, not the erased file
    QCOMPARE(p.page->canvas()->getImageData().curImage.pixelColor(5, 5), QColor(0, 0, 255));
    QCOMPARE(panel->button(MANUAL_AUTO)->captionText(), QCoreApplication::translate("ClipItem", "cut_Restore"));
    QVERIFY(panel->button(MANUAL_RESTORE)->isEnabled());
    const int states = p.page->historySize();

    // Off: back to the base picture; on again: the cached result, no request.
    panel->button(MANUAL_AUTO)->click();
    QVERIFY(!panel->isAutoActive());
    QCOMPARE(p.page->canvas()->getImageData().curImage.pixelColor(5, 5), QColor(200, 120, 80));
    panel->button(MANUAL_AUTO)->click();
    QVERIFY(panel->isAutoActive());
    QCOMPARE(server.requests("POST", "/api/tasks/visual/segmentation").size(), 1);
    QCOMPARE(p.page->historySize(), states + 2);

    // An erase clears the cache: the next turn-on asks again.
    eraseAt(*p.page, QPointF(10, 10));
    QVERIFY(p.page->cachedCutOut().isNull());
    panel->button(MANUAL_AUTO)->click();  // off
    panel->button(MANUAL_AUTO)->click();  // on: asks
    QVERIFY(testsupport::waitUntil(
        [&] { return server.requests("POST", "/api/tasks/visual/segmentation").size() == 2; }, 20000));

    // Next with the cut-out on marks the record.
    QVERIFY(testsupport::waitUntil([&] { return panel->isAutoActive(); }, 20000));
    QSignalSpy next(p.page, &ImageEditPageView::sig_nextPage);
    p.page->slot_next();
    QCOMPARE(next.count(), 1);
    QCOMPARE(next.first().first().toInt(), 2);
    QVERIFY(p.page->getImageData().aiRemoveBg);
}

void TestImageEditPage::automaticCutOutErrorsAndCancel()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.route("POST", "/api/tasks/visual/segmentation", FakeResponse::json(R"({"data":{"task_id":"T9"}})"));
    server.route("GET", "/api/tasks/visual/segmentation/T9",
                 FakeResponse::json(R"({"data":{"task_id":"T9","state":"-7"}})"));
    Page p;
    p.page->cutOutWorker()->setCutOutServiceBase(server.baseUrl());
    p.page->cutOutWorker()->setStatusPollInterval(0);
    p.page->setImageData(record(picture()));
    ClipItem* panel = p.page->toolPanel();

    // A failure state: the toast closes, no error toast, the cut-out stays off.
    panel->button(MANUAL_AUTO)->click();
    QVERIFY(testsupport::waitUntil([&] { return p.page->loadingToast() == nullptr; }, 20000));
    QVERIFY(!panel->isAutoActive());
    QCOMPARE(p.window.findChildren<Jxen::JxToastEx*>().size(), 0);
    QCOMPARE(p.page->historySize(), 1);

    // A transport error: the message is shown.
    server.route("GET", "/api/tasks/visual/segmentation/T9", FakeResponse::dropped());
    panel->button(MANUAL_AUTO)->click();
    QVERIFY(testsupport::waitUntil([&] { return p.page->loadingToast() == nullptr; }, 20000));
    QVERIFY(!panel->isAutoActive());
    QCOMPARE(p.window.findChildren<Jxen::JxToastEx*>().size(), 1);

    // Cancel from the toast's close button while the service is busy.
    server.route("GET", "/api/tasks/visual/segmentation/T9",
                 FakeResponse::json(R"({"data":{"task_id":"T9","state":"0"}})"));
    p.page->cutOutWorker()->setStatusPollInterval(50);
    const int before = server.requests("GET", "/api/tasks/visual/segmentation/T9").size();
    panel->button(MANUAL_AUTO)->click();
    QVERIFY(p.page->loadingToast());
    QVERIFY(testsupport::waitUntil(
        [&] { return server.requests("GET", "/api/tasks/visual/segmentation/T9").size() >= before + 2; }, 20000));
    p.page->loadingToast()->closeButton()->click();
    QVERIFY(testsupport::waitUntil([&] { return p.page->loadingToast() == nullptr; }));
    QVERIFY(!panel->isAutoActive());
    const int sent = server.requests("GET", "/api/tasks/visual/segmentation/T9").size();
    // The status query on its way when the toast closed may still reach the
    // server; once the worker has nothing left, no further one follows.
    QVERIFY(testsupport::waitUntil([&] { return cutOutWorkerIdle(p.page->cutOutWorker()); }));
    QVERIFY(server.requests("GET", "/api/tasks/visual/segmentation/T9").size() <= sent + 1);
    QCOMPARE(p.page->historySize(), 1);
}

void TestImageEditPage::toolPanelClicks_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("hintShown");
    QTest::addColumn<bool>("brushShown");
    QTest::addColumn<bool>("cropShown");
    QTest::newRow("auto") << 0 << "cut_quickbackground" << true << false << false;
    QTest::newRow("pick") << 1 << "cut_area_remove" << true << false << false;
    QTest::newRow("erase") << 2 << "cut_area_delete" << true << true << false;
    QTest::newRow("restore") << 3 << "cut_area_restore" << true << true << false;
    QTest::newRow("free crop after erase") << 4 << "cut_area_delete" << false << false << true;
    QTest::newRow("4:3 after erase") << 9 << "cut_area_delete" << false << false << true;
}

void TestImageEditPage::toolPanelClicks()
{
    QFETCH(int, tool);
    QFETCH(QString, hint);
    QFETCH(bool, hintShown);
    QFETCH(bool, brushShown);
    QFETCH(bool, cropShown);
    QWidget host;
    auto* panel = new ClipItem(&host, IMAGE_OPT_CUTOUT);
    host.show();
    if (tool >= 4)
        panel->button(MANUAL_ERASE)->click();
    QSignalSpy types(panel, &ClipItem::sig_optType);
    QSignalSpy autoCut(panel, &ClipItem::sig_autoCutOut);
    panel->button(Manual_Type(tool))->click();
    panel->button(Manual_Type(tool))->click();  // the checked one again: still checked, signalled again
    QCOMPARE(types.count(), 2);
    QCOMPARE(types.last().first().value<Manual_Type>(), Manual_Type(tool));
    QCOMPARE(autoCut.count(), tool == 0 ? 2 : 0);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(panel->button(Manual_Type(i))->isChecked(), i == tool);
    QCOMPARE(panel->hintLabel()->text(), QCoreApplication::translate("ClipItem", qPrintable(hint)));
    QCOMPARE(panel->hintLabel()->isVisible(), hintShown);
    QCOMPARE(panel->sizeLabel()->isVisible(), brushShown);
    QCOMPARE(panel->valueEdit()->isVisible(), brushShown);
    QCOMPARE(panel->slider()->isVisible(), brushShown);
    QCOMPARE(panel->acceptButton()->isVisible(), cropShown);
    QCOMPARE(panel->rejectButton()->isVisible(), cropShown);
}

void TestImageEditPage::toolPanelAutoButtonAndReset()
{
    QWidget host;
    auto* panel = new ClipItem(&host, IMAGE_OPT_CUTOUT);
    host.show();
    QSignalSpy autoCut(panel, &ClipItem::sig_autoCutOut);
    panel->button(MANUAL_AUTO)->click();
    QCOMPARE(autoCut.last().first().toBool(), true);
    QVERIFY(!panel->isAutoActive());  // the panel never changes it by itself
    panel->setAutoActive(true);
    QCOMPARE(panel->button(MANUAL_AUTO)->captionText(), QCoreApplication::translate("ClipItem", "cut_Restore"));
    panel->button(MANUAL_AUTO)->click();
    QCOMPARE(autoCut.last().first().toBool(), false);
    panel->slot_btnTextChange(false);
    QCOMPARE(panel->button(MANUAL_AUTO)->captionText(), QCoreApplication::translate("ClipItem", "cut_Auto"));

    panel->setAutoActive(true);
    panel->button(MANUAL_ERASE)->click();
    panel->valueEdit()->setText("12");
    QSignalSpy size(panel, &ClipItem::sig_valueChange);
    panel->initAutoMatting();
    panel->initManualMatting();
    panel->unCheckedAll();
    QVERIFY(!panel->isAutoActive());
    for (int i = 0; i < 10; ++i)
        QVERIFY(!panel->button(Manual_Type(i))->isChecked());
    QVERIFY(!panel->button(MANUAL_RESTORE)->isEnabled());
    QCOMPARE(panel->valueEdit()->text(), QStringLiteral("50"));
    QCOMPARE(panel->slider()->getCurValue(), 50);
    QCOMPARE(size.last().first().toFloat(), 50.0f);
    QVERIFY(!panel->slider()->isVisible() && !panel->hintLabel()->isVisible());
}

// The brush size field takes the whole sizes 1 to 100 in the language's
// digits or the Latin ones, shows them in the language's, and refuses the
// rest: the slider keeps its size and the field shows it again.
void TestImageEditPage::brushSizeTypedInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("size");
    QTest::newRow("ar digits") << "ar_EG"
                               << "٧٠" << 70;
    QTest::newRow("ar latin digits") << "ar_EG"
                                     << "70" << 70;
    QTest::newRow("de") << "de_DE"
                        << "70" << 70;
    QTest::newRow("es") << "es_ES"
                        << "100" << 100;
    QTest::newRow("en letters") << "en_US"
                                << "abc" << 50;
    QTest::newRow("de a fraction") << "de_DE"
                                   << "7,5" << 50;
    QTest::newRow("en above the range") << "en_US"
                                        << "150" << 50;
    QTest::newRow("en zero") << "en_US"
                             << "0" << 50;
    QTest::newRow("ar empty") << "ar_EG"
                              << "" << 50;
}

void TestImageEditPage::brushSizeTypedInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(int, size);
    testsupport::DefaultLocale language(locale);
    QWidget host;
    auto* panel = new ClipItem(&host, IMAGE_OPT_CUTOUT);
    panel->button(MANUAL_ERASE)->click();
    QCOMPARE(panel->valueEdit()->text(), NumberText::number(50, 0));
    QSignalSpy sizes(panel, &ClipItem::sig_valueChange);
    QLineEdit* edit = panel->valueEdit();
    testsupport::typeAndReturn(edit, typed);
    QTRY_COMPARE(edit->text(), NumberText::number(size, 0));
    QCOMPARE(panel->slider()->getCurValue(), size);
    QCOMPARE(panel->getValue(), size);
    if (size != 50) {
        QCOMPARE(sizes.count(), 1);
        QCOMPARE(sizes.first().first().toFloat(), float(size));
    } else {
        for (const QList<QVariant>& reported : qAsConst(sizes))
            QCOMPARE(reported.first().toFloat(), 50.0f);
    }
}

void TestImageEditPage::brushSizeFieldAndSlider()
{
    QWidget host;
    auto* panel = new ClipItem(&host, IMAGE_OPT_CUTOUT);
    host.resize(400, 700);
    host.show();
    panel->button(MANUAL_ERASE)->click();
    QSignalSpy size(panel, &ClipItem::sig_valueChange);
    QSignalSpy sliderMoves(panel->slider(), &UploadSlider::sig_valueChanged);
    panel->valueEdit()->setText("7");
    emit panel->valueEdit()->editingFinished();
    QCOMPARE(size.count(), 1);
    QCOMPARE(size.first().first().toFloat(), 7.0f);
    QCOMPARE(sliderMoves.count(), 0);
    QCOMPARE(panel->slider()->getCurValue(), 7);

    // Dragging the handle: every move signals; the field shows whole numbers.
    UploadSlider* slider = panel->slider();
    const QPointF handle = slider->handleRect().center();
    mouse(slider, QEvent::MouseButtonPress, handle, Qt::LeftButton, Qt::LeftButton);
    mouse(slider, QEvent::MouseMove, handle + QPointF(10, 0), Qt::NoButton, Qt::LeftButton);
    mouse(slider, QEvent::MouseMove, handle + QPointF(23, 0), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(sliderMoves.count(), 2);
    const float v = size.last().first().toFloat();
    QCOMPARE(panel->valueEdit()->text(), QString::number(int(v)));
    QVERIFY(v > 7.0f);
    // Far past the right end: the maximum, the handle stays.
    const QRectF before = slider->handleRect();
    mouse(slider, QEvent::MouseMove, QPointF(5000, handle.y()), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(size.last().first().toFloat(), 100.0f);
    QCOMPARE(slider->handleRect(), before);
    QSignalSpy released(slider, &UploadSlider::sig_mouseRelease);
    mouse(slider, QEvent::MouseButtonRelease, QPointF(5000, handle.y()), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(released.count(), 1);
    // A click on the track beside the handle does nothing.
    const int moves = sliderMoves.count();
    mouse(slider, QEvent::MouseButtonPress, QPointF(30, 13), Qt::LeftButton, Qt::LeftButton);
    mouse(slider, QEvent::MouseMove, QPointF(60, 13), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(sliderMoves.count(), moves);
}

void TestImageEditPage::sliderGeometry()
{
    UploadSlider slider(nullptr, EDIT_OPT_UPLOAD);
    slider.resize(320, 25);
    slider.setRange(1, 100);
    slider.setCurValue(50);
    QCOMPARE(slider.trackRect(), QRectF(26, 12, 253, 4));
    QVERIFY(std::abs(slider.handleRect().center().x() - (26 + 253.0 * 49 / 99)) < 0.01);
    QCOMPARE(slider.handleRect().center().y(), 14.0);
    slider.setCurValue(500);
    QCOMPARE(slider.getCurValue(), 100);
    slider.setRange(100, 1);
    QCOMPARE(slider.minValue(), 1);
    QCOMPARE(slider.maxValue(), 1);
    UploadSlider other(nullptr, Edit_Opt_Type(1));
    other.resize(320, 25);
    QCOMPARE(other.trackRect(), QRectF(14, 12, 282, 4));
}

DORVIK_TEST_MAIN(TestImageEditPage)
#include "tst_image_edit_page.moc"
