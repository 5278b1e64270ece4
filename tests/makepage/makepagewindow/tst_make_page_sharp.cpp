// The make page on a screen at twice the scale (this test runs with
// QT_SCALE_FACTOR=2), as a K9 user meets it: the overview of the mats, the
// strip of mat thumbnails, the mat cards and, after a click on a mat, the
// mat canvas with its "Insert Direction" are all drawn at the screen's two
// device pixels per pixel, not at one and enlarged.
#include "TestSupport.h"

#include "CSVGParse/ProjectNodes.h"
#include "Common.h"
#include "CutTypes.h"
#include "GridPreviewPage.h"
#include "PlatePushButton.h"
#include "canvasview.h"
#include "makepagewindow.h"
#include "mat_test_fixtures.h"

#include <QLabel>
#include <QStackedWidget>

namespace {

// Whether a picture shown at a logical size holds the screen's device pixels.
QString sharpness(const QString& what, qreal ratio, const QSize& pixels, const QSizeF& logical)
{
    const QSize expected = (logical * ratio).toSize();
    if (qFuzzyCompare(ratio, 2.0) && pixels == expected)
        return QString();
    return QStringLiteral("%1: %2x%3 pixels at ratio %4 for %5x%6")
        .arg(what)
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(ratio)
        .arg(logical.width())
        .arg(logical.height());
}

}  // namespace

class TestMakePageSharp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void matPicturesAreDrawnAtTheScreensScale()
    {
        Jxen::_Jx_DEVICE_DATA device;
        device.type = QStringLiteral("M760");
        device.isConnected = true;
        Common::Instance()->setCurrentDeviceData(device);
        MakePageWindow page;
        page.resize(937, 593);
        QList<STRUCT_ELEMENT_DATA> shapes;
        for (const char* colour : {"#2A6F97", "#C0392B"}) {
            STRUCT_ELEMENT_DATA shape = mattest::rectElement(QRectF(1, 1, 5, 5), CutType::Ripple, QString());
            shape.attrs.insert(QStringLiteral("fill"), QString::fromLatin1(colour));
            shapes << shape;
        }
        page.setElementDatas({{3, shapes}}, QString(), ProjectJsonInfo());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(page.devicePixelRatioF(), 2.0);
        // The thumbnails of the layout's first build go with deferred deletes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QStringList faults;
        auto* overview = page.findChild<GridPreviewPage*>();
        QVERIFY(overview && overview->isVisible());
        const QList<PlatePushButton*> grid = overview->orderedButtons();
        QVERIFY(grid.size() >= 2);
        for (PlatePushButton* thumbnail : grid) {
            QTRY_VERIFY(!thumbnail->picture().isNull());
            const QPixmap picture = thumbnail->picture();
            faults << sharpness(QStringLiteral("grid thumbnail"), picture.devicePixelRatio(), picture.size(),
                                QSizeF(150, 160));
        }
        int strip = 0;
        for (PlatePushButton* thumbnail : page.findChildren<PlatePushButton*>(QStringLiteral("MAKE_PLATE_PB_SECOND"))) {
            if (thumbnail->picture().isNull())
                continue;
            ++strip;
            const QPixmap picture = thumbnail->picture();
            faults << sharpness(QStringLiteral("strip thumbnail"), picture.devicePixelRatio(), picture.size(),
                                QSizeF(150, 160));
        }
        QCOMPARE(strip, grid.size());
        int cards = 0;
        for (QLabel* label : page.findChildren<QLabel*>()) {
            const QPixmap preview = label->pixmap(Qt::ReturnByValue);
            if (preview.isNull() || QSizeF(preview.size()) / preview.devicePixelRatio() != QSizeF(160, 170))
                continue;
            ++cards;
            faults << sharpness(QStringLiteral("mat card"), preview.devicePixelRatio(), preview.size(),
                                QSizeF(160, 170));
        }
        QVERIFY(cards >= 2);

        // A click on the first mat of the overview opens its canvas.
        QTest::mouseClick(grid.first(), Qt::LeftButton);
        auto* canvas = page.findChild<CanvasView*>();
        QVERIFY(canvas);
        QTRY_VERIFY(canvas->isVisible() && !canvas->plateImage().isNull());
        const QImage mat = canvas->plateImage();
        // Its picture of the mat (a square part of the view, at the view's
        // scale) holds two device pixels per view pixel.
        const QSizeF drawn = QSizeF(mat.size()) / mat.devicePixelRatio();
        QVERIFY(drawn.width() <= canvas->width() && drawn.height() <= canvas->height());
        faults << sharpness(QStringLiteral("mat canvas"), mat.devicePixelRatio(), mat.size(), drawn);
        faults.removeAll(QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

DORVIK_TEST_MAIN(TestMakePageSharp)
#include "tst_make_page_sharp.moc"
