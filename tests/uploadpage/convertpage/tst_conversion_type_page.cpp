// The conversion-type page: card sizes, the conversion request and result,
// the flat-picture road (file, record, routing, one retry after login) and
// its analytics.

#include "ChoseConverPageView.h"
#include "ImageData.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxTrack.h"
#include "FileSizeLimit.h"
#include "JxToastEx.h"
#include "TestSupport.h"
#include "TrackRecorder.h"

#include <QSignalSpy>
#include <QSvgRenderer>
#include <QtTest>

namespace {

IMAGE_DATA record(QSize size = QSize(120, 80))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(40, 160, 220));
    IMAGE_DATA d;
    d.name = QStringLiteral("bird");
    d.baseImage = image;
    d.curImage = image;
    d.curImagePath = UploadWorkDir::ensure() + QStringLiteral("/curImage.png");
    image.save(d.curImagePath);
    return d;
}

IMAGE_DATA layer(const QByteArray& svg, const QString& colours, QSize size)
{
    IMAGE_DATA d;
    d.svgData = svg;
    d.colors = colours;
    d.svgPath = UploadWorkDir::path() + QStringLiteral("/curSvg.svg");
    d.curImage = QImage(size, QImage::Format_ARGB32);
    d.curImage.fill(Qt::red);
    return d;
}

bool recorded(const std::string& prefix)
{
    for (const std::string& call : testsupport::TrackRecorder::calls())
        if (call.rfind(prefix, 0) == 0)
            return true;
    return false;
}

}  // namespace

class TestConversionTypePage : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        QDir(UploadWorkDir::path()).removeRecursively();
        Jxen::JxAccountManager::Instance()->setLoginState(false);
        Jxen::JxConfigManager::instance()->setUploadSetting(0);
    }

    void cardSizes_data();
    void cardSizes();
    void pictureStartsTheLayersConversion();
    void conversionResults();
    void flatRoad_data();
    void flatRoad();
    void flatRoadWaitsForOneLogin();
    void aFlatPictureThatCannotBeWrittenUploadsNothing();
    void layersNextAndPrevious();
};

void TestConversionTypePage::cardSizes_data()
{
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("card");
    QTest::newRow("1000x600") << QSize(1000, 600) << QSize(874, 379) << QSize(421, 379);
    QTest::newRow("1600x900") << QSize(1600, 900) << QSize(1399, 569) << QSize(544, 496);
}

void TestConversionTypePage::cardSizes()
{
    QFETCH(QSize, page);
    QFETCH(QSize, frame);
    QFETCH(QSize, card);
    ChoseConverPageView view;
    view.resize(page);
    testsupport::TrackRecorder::clear();
    view.show();
    QCOMPARE(view.choiceFrame()->size(), frame);
    QCOMPARE(view.layersCard()->size(), card);
    QCOMPARE(view.flatCard()->size(), card);
    QVERIFY(recorded("registerCommonProperties:"));
    bool pageCode = false;
    for (const std::string& call : testsupport::TrackRecorder::calls())
        pageCode = pageCode || call.find("dorpc00025") != std::string::npos;
    QVERIFY(pageCode);
}

void TestConversionTypePage::pictureStartsTheLayersConversion()
{
    ChoseConverPageView view;
    view.show();
    view.flatCard()->click();
    QCOMPARE(view.getConverType(), CONVER_FLAT_IMAGE);
    QSignalSpy request(&view, &ChoseConverPageView::sig_imageConverToSVG);
    QSignalSpy typeChange(&view, &ChoseConverPageView::sig_converTypeChange);
    view.layersConverted = true;
    const IMAGE_DATA d = record();
    view.setImageData(d);
    QCOMPARE(view.getConverType(), CONVER_LAYERS);
    QVERIFY(!view.layersConverted);
    QCOMPARE(request.count(), 1);
    QCOMPARE(request.first(), (QList<QVariant>{d.curImagePath, 9, true}));
    QCOMPARE(typeChange.count(), 0);
    QVERIFY(view.layersCard()->isLoading());
    QVERIFY(!view.flatCard()->isLoading());
    QCOMPARE(view.flatCard()->storedPreview().size(), d.curImage.size());

    // A card click is tracked and flushed, and reported as a type change.
    testsupport::TrackRecorder::clear();
    view.flatCard()->click();
    QCOMPARE(typeChange.last().first().value<Conver_Type>(), CONVER_FLAT_IMAGE);
    QVERIFY(recorded("trackEvent:PCElementClick"));
    QVERIFY(recorded("flush"));
    const auto events = testsupport::TrackRecorder::events();
    QVERIFY(!events.empty());
}

void TestConversionTypePage::conversionResults()
{
    ChoseConverPageView view;
    const IMAGE_DATA d = record();
    QSignalSpy done(&view, &ChoseConverPageView::sig_converSuccess);

    // Hidden: dropped.
    view.setImageData(d);
    view.slot_imageToSVGResult({layer("<svg/>", "#ff0000", QSize(5, 5))});
    QCOMPARE(done.count(), 0);
    QVERIFY(!view.layersConverted);

    view.show();
    // An empty list still completes the card with its own record.
    view.slot_imageToSVGResult({});
    QCOMPARE(done.count(), 1);
    QVERIFY(view.layersConverted);
    QVERIFY(!view.layersCard()->isLoading());
    QCOMPARE(view.layersCard()->storedPreview().size(), d.curImage.size());

    // Several: only the last one is used; the rest of the record stays.
    view.setImageData(d);
    view.slot_imageToSVGResult(
        {layer("<svg a/>", "#111111", QSize(5, 5)), layer("<svg b/>", "#222222;#333333", QSize(7, 9))});
    const IMAGE_DATA got = view.getImageData();
    QCOMPARE(got.svgData, QByteArray("<svg b/>"));
    QCOMPARE(got.colors, QStringLiteral("#222222;#333333"));
    QCOMPARE(got.curImage.size(), QSize(7, 9));
    QCOMPARE(got.svgPath, UploadWorkDir::path() + QStringLiteral("/curSvg.svg"));
    QCOMPARE(got.name, d.name);
    QCOMPARE(got.curImagePath, d.curImagePath);
    QCOMPARE(got.baseImage, d.baseImage);
}

void TestConversionTypePage::flatRoad_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<QString>("route");  // "cloud", "local" or "login"
    QTest::newRow("cloud, signed in") << 1 << true << "cloud";
    QTest::newRow("cloud, not signed in") << 1 << false << "login";
    QTest::newRow("this computer") << 0 << false << "local";
    QTest::newRow("this computer, signed in") << 2 << true << "local";
}

// The work file of a flat picture cannot be written in full (the disk is
// full, say): nothing is uploaded or saved, the file is left as it was, and
// the user is told.
void TestConversionTypePage::aFlatPictureThatCannotBeWrittenUploadsNothing()
{
    Jxen::JxConfigManager::instance()->setUploadSetting(1);
    Jxen::JxAccountManager::Instance()->setLoginState(true);
    ChoseConverPageView view;
    view.show();
    view.setImageData(record(QSize(120, 80)));
    view.flatCard()->click();
    const QString work = UploadWorkDir::ensure() + QStringLiteral("/curSvg.svg");
    {
        QFile earlier(work);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("<svg/>");
    }
    QSignalSpy cloud(&view, &ChoseConverPageView::sig_uploadSvg);
    QSignalSpy local(&view, &ChoseConverPageView::sig_uploadLocalSvg);
    {
        testsupport::FileSizeLimit limit(64);
        QVERIFY(limit.active());
        view.slot_next();
    }
    QCOMPARE(cloud.count() + local.count(), 0);
    QFile file(work);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("<svg/>"));
    const QList<Jxen::JxToastEx*> toasts = view.window()->findChildren<Jxen::JxToastEx*>();
    QCOMPARE(toasts.size(), 1);
    QCOMPARE(toasts.first()->textLabel()->text(), QStringLiteral("cut_UploadFileNotWritten"));

    // With room on the disk, the same Next goes out.
    view.slot_next();
    QCOMPARE(cloud.count(), 1);
    Jxen::JxAccountManager::Instance()->setLoginState(false);
}

void TestConversionTypePage::flatRoad()
{
    QFETCH(int, setting);
    QFETCH(bool, loggedIn);
    QFETCH(QString, route);
    Jxen::JxConfigManager::instance()->setUploadSetting(setting);
    Jxen::JxAccountManager::Instance()->setLoginState(loggedIn);
    ChoseConverPageView view;
    view.show();
    IMAGE_DATA d = record(QSize(120, 80));
    d.svgPath = QStringLiteral("/somewhere/own.svg");  // a user's SVG: the work file is used all the same
    view.setImageData(d);
    view.flatCard()->click();
    QSignalSpy cloud(&view, &ChoseConverPageView::sig_uploadSvg);
    QSignalSpy local(&view, &ChoseConverPageView::sig_uploadLocalSvg);
    QSignalSpy login(&view, &ChoseConverPageView::loginFromInvalidLogin);
    QSignalSpy report(&view, &ChoseConverPageView::sig_reportEvent);
    view.slot_next();
    const QString work = UploadWorkDir::path() + QStringLiteral("/curSvg.svg");
    if (route == QLatin1String("login")) {
        QCOMPARE(login.count(), 1);
        QCOMPARE(cloud.count() + local.count() + report.count(), 0);
        QVERIFY(!QFile::exists(work));
        return;
    }
    QCOMPARE(login.count(), 0);
    IMAGE_DATA sent;
    if (route == QLatin1String("cloud")) {
        QCOMPARE(cloud.count(), 1);
        QCOMPARE(local.count(), 0);
        QCOMPARE(cloud.first().at(0).toString(), QStringLiteral("bird"));
        QCOMPARE(cloud.first().at(1).toString(), work);
        sent = cloud.first().at(2).value<IMAGE_DATA>();
    } else {
        QCOMPARE(local.count(), 1);
        QCOMPARE(cloud.count(), 0);
        sent = local.first().first().value<IMAGE_DATA>();
    }
    QCOMPARE(sent.convertType, QStringLiteral("printThenCut"));
    QCOMPARE(sent.layers, 1);
    QCOMPARE(sent.svgPath, work);
    QCOMPARE(sent.baseImage, d.baseImage);
    QSvgRenderer back(work);
    QVERIFY(back.isValid());
    QCOMPARE(back.defaultSize(), QSize(120, 80));
    QCOMPARE(back.viewBox(), QRect(0, 0, 120, 80));
    QCOMPARE(report.count(), 1);
    QCOMPARE(report.first().at(0).toString(), QStringLiteral("PCElementClick"));
    const QJsonObject page = report.first().at(1).toJsonObject();
    const QJsonObject element = report.first().at(2).toJsonObject();
    QCOMPARE(page.value("page_code").toString(), QStringLiteral("dorpc00052"));
    QCOMPARE(element.value("element_name").toString(), QStringLiteral("flat_graphic"));
    QCOMPARE(element.value("element_title").toString(), QStringLiteral("平面图像"));
}

void TestConversionTypePage::flatRoadWaitsForOneLogin()
{
    Jxen::JxConfigManager::instance()->setUploadSetting(1);
    Jxen::JxAccountManager::Instance()->setLoginState(false);
    ChoseConverPageView view;
    view.show();
    view.setImageData(record());
    view.flatCard()->click();
    QSignalSpy cloud(&view, &ChoseConverPageView::sig_uploadSvg);
    QSignalSpy login(&view, &ChoseConverPageView::loginFromInvalidLogin);
    view.slot_next();
    view.slot_next();
    view.slot_next();
    QCOMPARE(login.count(), 3);
    QVERIFY(view.isWaitingForLogin());
    Jxen::JxAccountManager::Instance()->setLoginState(true);
    view.slot_loginSucceeded();
    view.slot_loginSucceeded();  // a later login: nothing is waiting
    QCOMPARE(cloud.count(), 1);
    QVERIFY(!view.isWaitingForLogin());
}

void TestConversionTypePage::layersNextAndPrevious()
{
    ChoseConverPageView view;
    view.show();
    view.setImageData(record());
    QSignalSpy next(&view, &ChoseConverPageView::sig_nextPage);
    QSignalSpy report(&view, &ChoseConverPageView::sig_reportEvent);
    QSignalSpy prev(&view, &ChoseConverPageView::sig_prePage);
    view.slot_next();
    QCOMPARE(next.count(), 1);
    QCOMPARE(next.first().first().toInt(), 3);
    QCOMPARE(report.first().at(2).toJsonObject().value("element_name").toString(),
             QStringLiteral("single_multiple_layers"));
    view.slot_prev();
    QCOMPARE(prev.count(), 1);
    QCOMPARE(prev.first().first().toInt(), 1);
    IMAGE_DATA svg = record();
    svg.isSvg = true;
    view.setImageData(svg);
    view.slot_prev();
    QCOMPARE(prev.count(), 1);
}

DORVIK_TEST_MAIN(TestConversionTypePage)
#include "tst_conversion_type_page.moc"
