// The layer page on an offscreen stage: taking a picture, the conversion
// choices, choosing one (and dropping the layers of a superseded choice), the
// tabs with the single-layer worker, the output per tab, its failures, the
// login wait of a local save, the strip and distribute-view clicks, and the
// placement of the floating strip.

#include "ImageData.h"
#include "JxAccountManager.h"
#include "JxFlowLayout.h"
#include "JxTrack.h"
#include "LayerButtons.h"
#include "BusyWorkers.h"
#include "FileSizeLimit.h"
#include "JxToastEx.h"
#include "TestSupport.h"
#include "TrackRecorder.h"
#include "UploadCanvasView.h"
#include "UploadLayerPageView.h"

#include <QButtonGroup>
#include <QFutureWatcherBase>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QThread>
#include <QtTest>

namespace {

struct Shape {
    QString colour;
    QRect rect;
};

// A conversion as the tracer writes it: the svg line, one path per colour
// on a line of its own, the closing tag.
IMAGE_DATA conversion(QSize size, const QList<Shape>& shapes)
{
    QString text = QStringLiteral(
                       "<svg id=\"svg\" version=\"1.1\" width=\"%1\" height=\"%2\" "
                       "xmlns=\"http://www.w3.org/2000/svg\">")
                       .arg(size.width())
                       .arg(size.height());
    QStringList colours;
    for (const Shape& s : shapes) {
        text += QStringLiteral("\n<path d=\"M%1 %2h%3v%4h-%3z\" fill=\"%5\"/>")
                    .arg(s.rect.x())
                    .arg(s.rect.y())
                    .arg(s.rect.width())
                    .arg(s.rect.height())
                    .arg(s.colour);
        colours << s.colour;
    }
    text += QStringLiteral("\n</svg>");
    IMAGE_DATA d;
    d.svgData = text.toUtf8();
    d.colors = colours.join(QLatin1Char(';'));
    d.curImage = renderSvgImage(d.svgData);
    d.svgPath = UploadWorkDir::ensure() + QStringLiteral("/curSvg.svg");
    return d;
}

IMAGE_DATA threeColours()
{
    return conversion(
        QSize(90, 30),
        {{"#ff0000", QRect(0, 0, 30, 30)}, {"#00ff00", QRect(30, 0, 30, 30)}, {"#0000ff", QRect(60, 0, 30, 30)}});
}

IMAGE_DATA twoColours()
{
    return conversion(QSize(60, 30), {{"#FFFFFF", QRect(0, 0, 30, 30)}, {"#ff0000", QRect(30, 0, 30, 30)}});
}

// The record the conversion page hands over: the picture with the layered
// conversion it made.
IMAGE_DATA picture(const IMAGE_DATA& made, QSize size = QSize(60, 40),
                   const QString& file = QStringLiteral("curImage.png"))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    for (int y = size.height() / 4; y < size.height() * 3 / 4; ++y)
        for (int x = size.width() / 4; x < size.width() * 3 / 4; ++x)
            image.setPixel(x, y, qRgb(10, 10, 10));
    IMAGE_DATA d = made;
    d.name = QStringLiteral("bird");
    d.baseImage = image;
    d.curImagePath = UploadWorkDir::ensure() + QLatin1Char('/') + file;
    image.save(d.curImagePath);
    d.fileType = QStringLiteral("png");
    return d;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool registered(const std::string& part)
{
    for (const std::string& call : testsupport::TrackRecorder::calls())
        if (call.rfind("registerCommonProperties:", 0) == 0 && call.find(part) != std::string::npos)
            return true;
    return false;
}

}  // namespace

class TestLayerPage : public QObject {
    Q_OBJECT

    UploadLayerPageView* page = nullptr;

    void makePage(QSize size = QSize(1400, 800))
    {
        delete page;
        page = new UploadLayerPageView;
        page->resize(size);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
    }

    // Every split handed to the pool has been handled.
    void waitForSplits() { QTRY_VERIFY_WITH_TIMEOUT(page->findChildren<QFutureWatcherBase*>().isEmpty(), 30000); }

    // Selects tab 0 and waits for the single-layer conversion.
    void convertSingleLayer()
    {
        page->tabBar()->setCurrentIndex(0);
        QTRY_VERIFY_WITH_TIMEOUT(!page->singleLayerPicture().curImage.isNull(), 30000);
        QTRY_VERIFY(!page->isSingleLayerRunning());
    }

    QStringList choiceNumbers() const
    {
        QStringList numbers;
        for (LayerListButton* b : page->choiceButtons())
            numbers << b->numberLabel()->text();
        return numbers;
    }

private slots:
    void init()
    {
        Jxen::JxAccountManager::Instance()->setLoginState(false);
        testsupport::TrackRecorder::clear();
        makePage();
    }

    void cleanup()
    {
        delete page;
        page = nullptr;
        Jxen::JxAccountManager::Instance()->setLoginState(false);
        QDir(UploadWorkDir::path()).removeRecursively();
    }

    void takingAPictureFillsTheStripAndAsksForTheChoices()
    {
        QCOMPARE(page->stripPanel()->objectName(), QStringLiteral("MFRAME"));
        QCOMPARE(page->stripPanel()->height(), 86);
        QCOMPARE(page->choicePanel()->objectName(), QStringLiteral("pItemBgFrame"));
        QCOMPARE(page->choicePanel()->width(), 320);
        QCOMPARE(page->stripScrollBar()->objectName(), QStringLiteral("SCROLLBAR_TRANSPARENT"));
        QVERIFY(page->stackButton()->isChecked());
        QVERIFY(!page->loadingItem()->isVisible());
        QVERIFY(registered("dorpc00027"));
        QVERIFY(registered("convert_layer"));

        QSignalSpy requests(page, &UploadLayerPageView::sig_imageConverToSVG);
        const IMAGE_DATA data = picture(threeColours());
        page->setImageData(data);
        QCOMPARE(page->currentTab(), 1);
        QVERIFY(page->stripPanel()->isVisible() && page->choicePanel()->isVisible());
        QVERIFY(page->loadingItem()->isVisible());
        QCOMPARE(page->canvas()->getImageData().curImage, data.curImage);
        // The handed conversion's layers fill the strip while the choices
        // are computed.
        waitForSplits();
        const QList<LayerButton*> layers = page->layerButtons();
        QCOMPARE(layers.size(), 3);
        QCOMPARE(page->stripGroup()->id(page->stackButton()), 0);
        QCOMPARE(page->stripGroup()->id(page->distributeButton()), 1);
        QStringList colours;
        for (int i = 0; i < layers.size(); ++i) {
            QCOMPARE(page->stripGroup()->id(layers.at(i)), i + 2);
            colours << layers.at(i)->getImageData().colors;
            QVERIFY(!layers.at(i)->getImageData().curImage.isNull());
        }
        QCOMPARE(colours, (QStringList{"#ff0000", "#00ff00", "#0000ff"}));
        QCOMPARE(page->distributeButton()->getLayerDatas().size(), 3);
        QVERIFY(page->stackButton()->isChecked());
        QVERIFY(testsupport::waitForSignal(requests));
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.first().at(0).toString(), data.curImagePath);
        QCOMPARE(requests.first().at(1).toInt(), 9);
        QCOMPARE(requests.first().at(2).toBool(), false);
    }

    void choicesArriveNumberedAndTheLastIsChecked()
    {
        page->setImageData(picture(threeColours()));
        waitForSplits();
        const QList<LayerButton*> strip = page->layerButtons();
        for (const IMAGE_DATA& choice : {twoColours(), threeColours(), twoColours()})
            page->slot_imageConverResult(choice);
        QCOMPARE(choiceNumbers(), (QStringList{"01", "02", "03"}));
        QCOMPARE(page->choiceButtons().at(1)->swatches().size(), 3);
        // The loading item always follows the last choice.
        QCOMPARE(page->choiceLayout()->count(), 4);
        QCOMPARE(page->choiceLayout()->itemAt(3)->widget(), page->loadingItem());
        QVERIFY(page->loadingItem()->isVisible());
        page->slot_imageToSVGResult({});
        QVERIFY(!page->loadingItem()->isVisible());
        QVERIFY(page->choiceButtons().last()->isChecked());
        // Checking from code neither rebuilds the strip nor changes the
        // shown picture.
        waitForSplits();
        QCOMPARE(page->layerButtons(), strip);
        QCOMPARE(page->shownPicture().svgData, threeColours().svgData);

        // Results that arrive while the page is hidden are dropped.
        page->hide();
        page->slot_imageConverResult(twoColours());
        page->slot_imageToSVGResult({});
        QCOMPARE(page->choiceButtons().size(), 3);
        // A new picture empties the choices.
        page->show();
        page->setImageData(picture(twoColours()));
        QVERIFY(page->choiceButtons().isEmpty());
        QCOMPARE(page->choiceLayout()->count(), 0);
        page->slot_imageConverResult(threeColours());
        QCOMPARE(choiceNumbers(), QStringList{"01"});
    }

    // A picture that plainly holds two colours comes with the choice of two
    // checked, and shown: the canvas, the strip and what is uploaded are that
    // conversion's. Without a count of its own (a photo) the last choice is
    // checked, as above.
    void theChoiceOfTheColoursThePictureHoldsIsCheckedAndShown_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("checked");
        QTest::newRow("two colours") << 2 << 2;
        QTest::newRow("no plain colours") << 0 << 3;
        QTest::newRow("more than were converted") << 5 << 3;
    }
    void theChoiceOfTheColoursThePictureHoldsIsCheckedAndShown()
    {
        QFETCH(int, held);
        QFETCH(int, checked);
        page->setImageData(picture(threeColours()));
        waitForSplits();
        for (IMAGE_DATA choice : {threeColours(), twoColours(), threeColours()}) {
            choice.heldColours = held;
            page->slot_imageConverResult(choice);
        }
        page->slot_imageToSVGResult({});
        for (int i = 0; i < page->choiceButtons().size(); ++i)
            QCOMPARE(page->choiceButtons().at(i)->isChecked(), i == checked - 1);
        waitForSplits();
        const IMAGE_DATA shown = checked == 2 ? twoColours() : threeColours();
        QCOMPARE(page->shownPicture().svgData, shown.svgData);
        QCOMPARE(page->layerButtons().size(), shown.colors.split(';').size());
        if (checked == 2)
            QCOMPARE(page->shownPicture().layers, 2);
    }

    void choosingAConversionDropsTheLayersOfTheEarlierOne()
    {
        const IMAGE_DATA data = picture(threeColours());
        page->setImageData(data);
        page->slot_imageConverResult(threeColours());
        page->slot_imageConverResult(twoColours());
        // Clicked before the split of the handed conversion came back: only
        // the chosen conversion's layers may reach the strip.
        page->choiceButtons().at(1)->click();
        waitForSplits();
        QCOMPARE(page->layerButtons().size(), 2);
        QVERIFY(page->stackButton()->isChecked());
        const IMAGE_DATA shown = page->shownPicture();
        QCOMPARE(shown.svgData, twoColours().svgData);
        QCOMPARE(shown.colors, twoColours().colors);
        QCOMPARE(shown.layers, 2);
        QCOMPARE(shown.name, QStringLiteral("bird"));
        QCOMPARE(shown.baseImage, data.baseImage);
        QCOMPARE(page->multiLayerPicture().svgData, shown.svgData);
        QCOMPARE(page->canvas()->getImageData().curImage, twoColours().curImage);
        QCOMPARE(page->distributeButton()->getLayerDatas().size(), 2);
    }

    void tabOneShowsTheChosenConversion()
    {
        const IMAGE_DATA data = picture(threeColours());
        page->setImageData(data);
        convertSingleLayer();
        // None checked: the multi-layer picture (here the handed one).
        page->tabBar()->setCurrentIndex(1);
        QTRY_COMPARE(page->canvas()->getImageData().curImage, data.curImage);
        QCOMPARE(page->shownPicture().svgData, data.svgData);
        // A checked choice: shown with its number as the layer count.
        page->slot_imageConverResult(threeColours());
        page->slot_imageConverResult(twoColours());
        page->slot_imageToSVGResult({});
        page->tabBar()->setCurrentIndex(0);
        QCOMPARE(page->canvas()->getImageData().curImage, page->singleLayerPicture().curImage);
        page->tabBar()->setCurrentIndex(1);
        QCOMPARE(page->shownPicture().layers, 2);
        QCOMPARE(page->shownPicture().svgData, twoColours().svgData);
        QCOMPARE(page->shownPicture().name, QStringLiteral("bird"));
        QTRY_COMPARE(page->canvas()->getImageData().curImage, twoColours().curImage);
    }

    void tabZeroConvertsOnceAndShowsTheSingleLayer()
    {
        const IMAGE_DATA data = picture(threeColours());
        page->setImageData(data);
        QSignalSpy requests(page, &UploadLayerPageView::sig_imageConverSingleToSVG);
        convertSingleLayer();
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.first().at(0).toString(), data.curImagePath);
        QCOMPARE(requests.first().at(1).toInt(), 0);
        QVERIFY(!page->stripPanel()->isVisible() && !page->choicePanel()->isVisible());
        const IMAGE_DATA single = page->singleLayerPicture();
        QVERIFY(single.svgData.contains("<path"));
        QCOMPARE(single.name, QStringLiteral("bird"));
        QCOMPARE(single.baseImage, data.baseImage);
        QCOMPARE(page->canvas()->getImageData().curImage, single.curImage);
        // Back to tab 0 later: shown at once, no new conversion, and the
        // canvas tab 1 asked for on the way is called off with it.
        page->tabBar()->setCurrentIndex(1);
        QVERIFY(page->isTabStepPending());
        page->tabBar()->setCurrentIndex(0);
        QCOMPARE(page->canvas()->getImageData().curImage, single.curImage);
        QVERIFY(!page->isTabStepPending());
        QVERIFY(!page->isSingleLayerRunning());
        QCOMPARE(requests.count(), 1);
    }

    // A request while one runs for the same picture waits for it; one for a
    // newer picture abandons the running one, whose answer is dropped.
    void singleLayerRequestsDoNotPileUp()
    {
        const IMAGE_DATA first = picture(threeColours(), QSize(60, 40), QStringLiteral("first.png"));
        page->setImageData(first);
        QSignalSpy requests(page, &UploadLayerPageView::sig_imageConverSingleToSVG);
        page->querySingleLayer(first);
        page->querySingleLayer(first);
        QCOMPARE(requests.count(), 1);
        const IMAGE_DATA second = picture(threeColours(), QSize(40, 70), QStringLiteral("second.png"));
        page->setImageData(second);
        page->querySingleLayer(second);
        QCOMPARE(requests.count(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(!page->singleLayerPicture().curImage.isNull(), 30000);
        QTRY_VERIFY(page->findChildren<QThread*>().isEmpty());
        QCOMPARE(page->singleLayerPicture().curImage.size(), QSize(40, 70));
    }

    // The worker answers and then stays busy: the page shows the answer
    // without waiting for the worker's thread, which ends once it is free,
    // and a page going meanwhile does not wait for it either.
    void anAnsweredConversionIsNotWaitedFor()
    {
        const IMAGE_DATA data = picture(threeColours(), QSize(60, 40), QStringLiteral("held.png"));
        page->setImageData(data);
        page->querySingleLayer(data);
        const QList<QThread*> threads = page->findChildren<QThread*>();
        QCOMPARE(threads.size(), 1);
        const QPointer<QThread> thread = threads.first();
        testsupport::ThreadHold hold(thread);  // queued after the conversion
        QVERIFY(hold.held());
        testsupport::StuckGuiRescue rescue([&hold] { hold.release(); });
        QVERIFY(testsupport::waitUntil([this] { return !page->singleLayerPicture().curImage.isNull(); }));
        QVERIFY(!page->isSingleLayerRunning());
        QVERIFY(thread && thread->isRunning());
        const qint64 held = testsupport::guiHeldMs([this] {
            delete page;
            page = nullptr;
        });
        QVERIFY(rescue.back());
        QVERIFY2(held < testsupport::kGuiHoldLimitMs, qPrintable(QString::number(held)));
        hold.release();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), testsupport::kDefaultWaitMs);
    }

    void singleLayerErrorsEndTheWorker()
    {
        IMAGE_DATA data = picture(threeColours());
        data.curImagePath = UploadWorkDir::ensure() + QStringLiteral("/missing.png");
        page->setImageData(data);
        QSignalSpy hidden(page, &UploadLayerPageView::sig_hideLoading);
        page->querySingleLayer(data);
        QVERIFY(testsupport::waitForSignal(hidden));
        QTRY_VERIFY(!page->isSingleLayerRunning());
        QTRY_VERIFY(page->findChildren<QThread*>().isEmpty());
        QVERIFY(page->singleLayerPicture().curImage.isNull());
        // A page deleted while its worker converts takes it down cleanly.
        auto* other = new UploadLayerPageView;
        const IMAGE_DATA good = picture(threeColours(), QSize(300, 300), QStringLiteral("big.png"));
        other->setImageData(good);
        other->querySingleLayer(good);
        QVERIFY(other->isSingleLayerRunning());
        delete other;
    }

    void output_data()
    {
        QTest::addColumn<QList<int>>("tabs");  // tabs selected in order before the output
        QTest::addColumn<bool>("cloud");
        QTest::addColumn<bool>("single");  // the file holds the single-layer conversion
        QTest::newRow("tab 1, cloud") << QList<int>{1} << true << false;
        QTest::newRow("tab 1, this computer") << QList<int>{1} << false << false;
        QTest::newRow("tab 0, cloud") << QList<int>{0} << true << true;
        QTest::newRow("tab 0, this computer") << QList<int>{0} << false << true;
        QTest::newRow("tabs 1, 0, 1, 0, this computer") << QList<int>{1, 0, 1, 0} << false << true;
    }

    void output()
    {
        QFETCH(QList<int>, tabs);
        QFETCH(bool, cloud);
        QFETCH(bool, single);
        Jxen::JxAccountManager::Instance()->setLoginState(true);
        page->setImageData(picture(threeColours()));
        page->slot_imageConverResult(twoColours());
        page->slot_imageConverResult(threeColours());
        page->slot_imageToSVGResult({});
        convertSingleLayer();
        for (int tab : tabs)
            page->tabBar()->setCurrentIndex(tab);
        // The file is complete on disk when the signal arrives.
        QList<QByteArray> atSignal;
        QList<IMAGE_DATA> records;
        connect(page, &UploadLayerPageView::sig_uploadSvg, this,
                [&](const QString& name, const QString& path, IMAGE_DATA d) {
                    QCOMPARE(name, QStringLiteral("bird"));
                    QCOMPARE(path, d.svgPath);
                    atSignal << fileBytes(path);
                    records << d;
                });
        connect(page, &UploadLayerPageView::sig_uploadLocalSvg, this, [&](IMAGE_DATA d) {
            atSignal << fileBytes(d.svgPath);
            records << d;
        });
        QSignalSpy loading(page, &UploadLayerPageView::sig_showLoading);
        QSignalSpy cloudSpy(page, &UploadLayerPageView::sig_uploadSvg);
        QSignalSpy localSpy(page, &UploadLayerPageView::sig_uploadLocalSvg);
        if (cloud)
            page->slot_next();
        else
            page->slot_uploadLocal();
        QCOMPARE(loading.count(), 1);
        QCOMPARE(cloudSpy.count(), cloud ? 1 : 0);
        QCOMPARE(localSpy.count(), cloud ? 0 : 1);
        QCOMPARE(records.size(), 1);
        const QByteArray expected = single ? page->singleLayerPicture().svgData : threeColours().svgData;
        QCOMPARE(atSignal.first(), expected);
        QCOMPARE(records.first().svgPath, UploadWorkDir::path() + QStringLiteral("/curSvg.svg"));
        QCOMPARE(records.first().convertType, single ? QStringLiteral("singleLayer") : QStringLiteral("multipleLayer"));
        QCOMPARE(records.first().layers, single ? 1 : 2);
    }

    // The work file cannot be written in full (the disk is full, say):
    // nothing is uploaded or saved, the file is left as it was, the loading
    // view goes and the user is told.
    void aFileThatCannotBeWrittenUploadsNothing_data()
    {
        QTest::addColumn<bool>("cloud");
        QTest::newRow("cloud") << true;
        QTest::newRow("this computer") << false;
    }
    void aFileThatCannotBeWrittenUploadsNothing()
    {
        QFETCH(bool, cloud);
        Jxen::JxAccountManager::Instance()->setLoginState(true);
        page->setImageData(picture(threeColours()));
        page->slot_imageConverResult(threeColours());
        page->slot_imageToSVGResult({});
        convertSingleLayer();
        const QString work = UploadWorkDir::ensure() + QStringLiteral("/curSvg.svg");
        {
            QFile earlier(work);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("<svg/>");
        }
        QSignalSpy hidden(page, &UploadLayerPageView::sig_hideLoading);
        QSignalSpy cloudSpy(page, &UploadLayerPageView::sig_uploadSvg);
        QSignalSpy localSpy(page, &UploadLayerPageView::sig_uploadLocalSvg);
        {
            testsupport::FileSizeLimit limit(64);
            QVERIFY(limit.active());
            if (cloud)
                page->slot_next();
            else
                page->slot_uploadLocal();
        }
        QCOMPARE(cloudSpy.count() + localSpy.count(), 0);
        QCOMPARE(hidden.count(), 1);
        QCOMPARE(fileBytes(work), QByteArray("<svg/>"));
        const QList<Jxen::JxToastEx*> toasts = page->window()->findChildren<Jxen::JxToastEx*>();
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first()->textLabel()->text(), QStringLiteral("cut_UploadFileNotWritten"));
    }

    void outputFailures()
    {
        Jxen::JxAccountManager::Instance()->setLoginState(true);
        IMAGE_DATA data = picture(threeColours());
        page->setImageData(data);
        QSignalSpy hidden(page, &UploadLayerPageView::sig_hideLoading);
        QSignalSpy cloudSpy(page, &UploadLayerPageView::sig_uploadSvg);
        QSignalSpy localSpy(page, &UploadLayerPageView::sig_uploadLocalSvg);
        // Tab 0 before its conversion arrived: nothing is written or sent
        // yet, the loading view stays; the upload asked last goes out once
        // the conversion answered.
        QFile::remove(data.svgPath);
        page->tabBar()->setCurrentIndex(0);
        page->slot_next();
        page->slot_uploadLocal();
        QCOMPARE(hidden.count(), 0);
        QVERIFY(!QFile::exists(data.svgPath));
        QCOMPARE(cloudSpy.count() + localSpy.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(localSpy.count(), 1, 30000);
        QCOMPARE(cloudSpy.count(), 0);
        QVERIFY(!page->singleLayerPicture().curImage.isNull());
        // The page stays usable: the next upload goes out at once.
        page->slot_next();
        QCOMPARE(cloudSpy.count(), 1);

        // A work file that cannot be opened.
        UploadLayerPageView other;
        other.show();
        data.svgPath = UploadWorkDir::ensure();  // a folder
        other.setImageData(data);
        QSignalSpy otherHidden(&other, &UploadLayerPageView::sig_hideLoading);
        QSignalSpy otherCloud(&other, &UploadLayerPageView::sig_uploadSvg);
        QSignalSpy otherLocal(&other, &UploadLayerPageView::sig_uploadLocalSvg);
        other.slot_next();
        other.slot_uploadLocal();
        QCOMPARE(otherHidden.count(), 2);
        QCOMPARE(otherCloud.count() + otherLocal.count(), 0);
        QVERIFY(other.shownPicture().convertType.isEmpty());
    }

    // A local save needs no account, in either tab: a guest keeps the
    // colour layers on this computer.
    void localSaveNeedsNoLogin()
    {
        Jxen::JxAccountManager::Instance()->setLoginState(false);
        page->setImageData(picture(threeColours()));
        QSignalSpy login(page, &UploadLayerPageView::loginFromInvalidLogin);
        QSignalSpy saved(page, &UploadLayerPageView::sig_uploadLocalSvg);
        QFile::remove(page->shownPicture().svgPath);
        page->slot_uploadLocal();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(fileBytes(page->shownPicture().svgPath), threeColours().svgData);
        QCOMPARE(page->shownPicture().convertType, QStringLiteral("multipleLayer"));
        convertSingleLayer();
        page->slot_uploadLocal();
        QCOMPARE(saved.count(), 2);
        QCOMPARE(login.count(), 0);
    }

    void stripAndItemClicksChangeOnlyTheView()
    {
        Jxen::JxAccountManager::Instance()->setLoginState(true);
        const IMAGE_DATA data = picture(twoColours());
        page->setImageData(data);
        waitForSplits();
        const QList<LayerButton*> layers = page->layerButtons();
        QCOMPARE(layers.size(), 2);
        layers.at(1)->click();
        QCOMPARE(page->stackedView()->currentIndex(), 0);
        QCOMPARE(page->canvas()->getImageData().curImage, layers.at(1)->getImageData().curImage);
        QCOMPARE(page->canvas()->getImageData().colors, QStringLiteral("#ff0000"));
        // The distribute view, rebuilt and numbered from 1 on each click.
        for (int round = 0; round < 2; ++round) {
            page->distributeButton()->click();
            QCOMPARE(page->stackedView()->currentIndex(), 1);
            QTRY_COMPARE(page->findChildren<LayerItem*>().size(), 2);
            QCOMPARE(page->distributeLayout()->count(), 2);
            auto* first = qobject_cast<LayerItem*>(page->distributeLayout()->itemAt(0)->widget());
            QVERIFY(first);
            QCOMPARE(first->badge()->text(), QStringLiteral("01"));
        }
        // An item of the white layer checks the white layer's button, not
        // the stack button (which carries the default white too).
        auto* white = qobject_cast<LayerItem*>(page->distributeLayout()->itemAt(0)->widget());
        white->click();
        QCOMPARE(page->stackedView()->currentIndex(), 0);
        QVERIFY(layers.at(0)->isChecked());
        QVERIFY(!page->stackButton()->isChecked());
        QCOMPARE(page->canvas()->getImageData().colors, QStringLiteral("#FFFFFF"));
        // The stack button shows the whole conversion again.
        page->stackButton()->click();
        QCOMPARE(page->canvas()->getImageData().curImage, data.curImage);
        // None of it changed the output.
        QCOMPARE(page->shownPicture().svgData, data.svgData);
        QSignalSpy cloud(page, &UploadLayerPageView::sig_uploadSvg);
        page->slot_next();
        QCOMPARE(cloud.count(), 1);
        QCOMPARE(fileBytes(data.svgPath), data.svgData);
    }

    void goingBackResetsTheShownPicture()
    {
        page->setImageData(picture(threeColours()));
        QSignalSpy back(page, &UploadLayerPageView::sig_prePage);
        page->slot_prev();
        QCOMPARE(back.count(), 1);
        QCOMPARE(back.first().at(0).toInt(), 2);
        QVERIFY(page->shownPicture().svgData.isEmpty());
        QCOMPARE(page->basePicture().name, QStringLiteral("bird"));
    }

    void placement_data()
    {
        QTest::addColumn<QSize>("pageSize");
        QTest::addColumn<int>("layers");
        QTest::addColumn<int>("stripWidth");
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("barShown");
        // n = buttons of the strip group (stack, distribute and the layers).
        QTest::newRow("n 3") << QSize(1400, 800) << 1 << 312 << 384 << false;
        QTest::newRow("n 11, room for all") << QSize(1400, 800) << 9 << 816 << 132 << false;
        QTest::newRow("n 11, odd width truncated") << QSize(1401, 800) << 9 << 816 << 132 << false;
        QTest::newRow("n 11, narrow page") << QSize(1000, 800) << 9 << 520 << 80 << true;
    }

    void canvasPillsStayOnTheCanvas_data()
    {
        QTest::addColumn<QSize>("pageSize");
        QTest::addColumn<bool>("oneRow");
        // The page in a restored window leaves the canvas about 200 px wide,
        // too narrow for the zoom pill beside Original.
        QTest::newRow("restored window") << QSize(680, 480) << false;
        QTest::newRow("maximised window") << QSize(1600, 960) << true;
    }

    // The canvas's zoom pill and its Original button lie whole on the
    // canvas, apart, 8 px from its right and bottom edges; where the canvas
    // is too narrow for both in a row, the pill stands above the button.
    void canvasPillsStayOnTheCanvas()
    {
        QFETCH(QSize, pageSize);
        QFETCH(bool, oneRow);
        makePage(pageSize);
        page->setImageData(picture(threeColours()));
        UploadCanvasView* canvas = page->canvas();
        QWidget* pill = canvas->zoomFrame();
        QPushButton* original = canvas->showOriginalButton();
        QVERIFY(pill->isVisible() && original->isVisible());
        const QRect area(canvas->mapTo(page, QPoint(0, 0)), canvas->size());
        const QRect pillRect(pill->mapTo(page, QPoint(0, 0)), pill->size());
        const QRect buttonRect(original->mapTo(page, QPoint(0, 0)), original->size());
        QVERIFY2(area.contains(pillRect), qPrintable(QStringLiteral("pill at %1,%2 on a canvas %3 px wide")
                                                         .arg(pill->x())
                                                         .arg(pill->y())
                                                         .arg(canvas->width())));
        QVERIFY(area.contains(buttonRect));
        QVERIFY(page->rect().contains(pillRect));
        QVERIFY(!pillRect.intersects(buttonRect));
        QCOMPARE(buttonRect.right(), area.right() - 8);
        QCOMPARE(buttonRect.bottom(), area.bottom() - 8);
        if (oneRow) {
            QCOMPARE(pillRect.right(), buttonRect.left() - 9);
            QCOMPARE(pillRect.bottom(), buttonRect.bottom());
        } else {
            QCOMPARE(pillRect.right(), buttonRect.right());
            QCOMPARE(pillRect.bottom(), buttonRect.top() - 9);
        }
    }

    void choiceListStartsUnderItsTitle_data()
    {
        QTest::addColumn<QSize>("pageSize");
        QTest::newRow("restored window") << QSize(680, 480);
        QTest::newRow("maximised window") << QSize(1600, 960);
    }

    // The list of conversions fills its column from right under the title
    // down to the column's foot, however tall the page is.
    void choiceListStartsUnderItsTitle()
    {
        QFETCH(QSize, pageSize);
        makePage(pageSize);
        page->setImageData(picture(threeColours()));
        page->slot_imageConverResult(twoColours());
        page->slot_imageConverResult(threeColours());
        QFrame* panel = page->choicePanel();
        QLayout* column = panel->layout();
        QWidget* title = column->itemAt(0)->widget();
        QWidget* list = column->itemAt(1)->widget();
        QVERIFY(title && list);
        QTRY_COMPARE(list->y(), title->geometry().bottom() + 1 + column->spacing());
        QCOMPARE(title->height(), title->sizeHint().height());
        QCOMPARE(list->geometry().bottom(), panel->height() - 1 - column->contentsMargins().bottom());
        LayerListButton* first = page->choiceButtons().first();
        QTRY_COMPARE(first->mapTo(panel, QPoint(0, 0)).y(), list->y() + list->contentsRect().top());
    }

    // The SVG walk without a caller logs the structure of the shown
    // picture's file, never what it says, and changes no file.
    void parseSVGDataLogsTheStructureOnly()
    {
        page->setImageData(picture(threeColours()));
        const QString path = page->shownPicture().svgPath;
        static QStringList logged;
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
                if (text.startsWith(QLatin1String("parseSVGData")))
                    logged << QString::number(type) + QLatin1Char(' ') + text.trimmed();
            });
        auto walk = [&](const QByteArray& file) {
            logged.clear();
            if (!file.isNull())
                testsupport::writeFile(path, file);
            return page->parseSVGData(QByteArray("unused"));
        };
        const QByteArray svg =
            "<svg xmlns=\"http://www.w3.org/2000/svg\"><title>private words</title>"
            "<path id=\"secret-id\" d=\"M0 0h9\"/></svg>";
        QVERIFY(walk(svg));
        QCOMPARE(fileBytes(path), svg);
        const QString debug = QString::number(QtDebugMsg) + QStringLiteral(" parseSVGData: ");
        QVERIFY2(logged.contains(debug + "StartElement svg") && logged.contains(debug + "StartElement title")
                     && logged.contains(debug + "Characters") && logged.contains(debug + "EndElement path")
                     && logged.contains(debug + "EndDocument"),
                 qPrintable(logged.join('\n')));
        const QString all = logged.join('\n');
        QVERIFY(!all.contains("private") && !all.contains("secret") && !all.contains("M0"));

        QVERIFY(!walk("<svg><path>private</svg>"));
        QCOMPARE(fileBytes(path), QByteArray("<svg><path>private</svg>"));
        QVERIFY(!logged.isEmpty() && logged.constLast().startsWith(QString::number(QtWarningMsg)));
        QVERIFY(!logged.join('\n').contains("private"));

        QVERIFY(QFile::remove(path));
        QVERIFY(!walk(QByteArray()));
        QVERIFY(!QFile::exists(path));
        qInstallMessageHandler(previous);
    }

    void placement()
    {
        QFETCH(QSize, pageSize);
        QFETCH(int, layers);
        QFETCH(int, stripWidth);
        QFETCH(int, x);
        QFETCH(bool, barShown);
        makePage(pageSize);
        QList<Shape> shapes;
        for (int i = 0; i < layers; ++i)
            shapes << Shape{QColor::fromHsv(i * 36, 255, 255).name(), QRect(i * 10, 0, 10, 10)};
        page->setImageData(picture(conversion(QSize(layers * 10, 10), shapes)));
        waitForSplits();
        QCOMPARE(page->layerButtons().size(), layers);
        QTRY_COMPARE(page->stripPanel()->width(), stripWidth);
        QCOMPARE(page->stripPanel()->x(), x);
        QCOMPARE(page->stripPanel()->y(), pageSize.height() - 86 - 16);
        // The strip's own scroll bar follows after the layout settled.
        QTRY_COMPARE(page->stripScrollBar()->width(), stripWidth - 171);
        QCOMPARE(page->stripScrollBar()->height(), 10);
        QCOMPARE(page->stripScrollBar()->y(), 72);
        QTRY_COMPARE(page->stripScrollBar()->isVisible(), barShown);
        if (barShown) {
            // The bars follow each other both ways.
            QScrollBar* area = page->stripArea()->horizontalScrollBar();
            QTRY_VERIFY(area->maximum() > 0);
            page->stripScrollBar()->setValue(area->maximum());
            QCOMPARE(area->value(), area->maximum());
            area->setValue(0);
            QCOMPARE(page->stripScrollBar()->value(), 0);
        }
    }
};

DORVIK_TEST_MAIN(TestLayerPage)
#include "tst_layer_page.moc"
