// The paper's own settings: defaults, setters with the relative comparison and
// their signals, the unit mode and bleed guides shared through the
// configuration, zoom and zoom at a point inside a scrolling view, the
// clipboard watcher, and what the paper's life does to its items.
#include "TestSupport.h"

#include "CanvasCommandStack.h"
#include "JxConfigManager.h"
#include "PaperFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>

using namespace paperfixture;

namespace {

// What the paper needs of a Flickable: contentX/contentY it may write.
class FakeFlickable : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(double contentX MEMBER contentX)
    Q_PROPERTY(double contentY MEMBER contentY)
    Q_PROPERTY(double contentWidth MEMBER contentWidth)

public:
    double contentX = 0;
    double contentY = 0;
    double contentWidth = 10000;
};

Jxen::JxConfigManager* config()
{
    return Jxen::JxConfigManager::instance();
}

}  // namespace

class TestCanvasPaperSettings : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        config()->setUnit(QStringLiteral("mm"));
        config()->setShowBleedLines(true);
    }

    void defaults()
    {
        CanvasPaper paper;
        QCOMPARE(paper.paperWmm(), 100.0);
        QCOMPARE(paper.paperHmm(), 223.0);
        QCOMPARE(paper.safeWmm(), 94.0);
        QCOMPARE(paper.safeHmm(), 200.0);
        for (double bleed : {paper.bleedTopMm(), paper.bleedBottomMm(), paper.bleedLeftMm(), paper.bleedRightMm()})
            QCOMPARE(bleed, 3.0);
        QCOMPARE(paper.pxPerMm(), 11.811023622047244);
        QCOMPARE(paper.paperW(), 100 * 11.811023622047244);
        QCOMPARE(paper.width(), paper.paperW());
        QCOMPARE(paper.height(), 223 * 11.811023622047244);
        QCOMPARE(paper.zoom(), 1.0);
        QCOMPARE(paper.zoomPercent(), 100);
        QCOMPARE(paper.selectionColor(), QColor(0x30, 0xCC, 0xD8));
        QCOMPARE(paper.safeAreaColor(), QColor(0, 0, 0, 0x66));
        QCOMPARE(paper.bleedLineColor(), QColor(0xDC, 0x3C, 0x3C));
        QCOMPARE(paper.backgroundColor(), QColor(Qt::white));
        QVERIFY(!paper.canUndo());
        QVERIFY(!paper.canRedo());
        QVERIFY(!paper.autoFit());
        QCOMPARE(paper.selectionKind(), int(CanvasSelection::None));
        QVERIFY(paper.multiRootFrameItem());
        QVERIFY(!paper.multiRootFrameItem()->isVisible());
        QVERIFY(!paper.multiRootFrameItem()->contains(QPointF(0, 0)));
        QVERIFY(paper.commandStack());
        QCOMPARE(paper.commandStack()->parent(), &paper);
    }

    void millimetreSetters_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("changes");
        QTest::addColumn<bool>("resizes");
        QTest::newRow("paperWmm equal by the relative rule")
            << QByteArray("paperWmm") << 100.0000000000001 << false << false;
        QTest::newRow("paperWmm") << QByteArray("paperWmm") << 120.0 << true << true;
        QTest::newRow("paperHmm") << QByteArray("paperHmm") << 150.0 << true << true;
        QTest::newRow("safeWmm") << QByteArray("safeWmm") << 90.0 << true << false;
        QTest::newRow("safeHmm equal") << QByteArray("safeHmm") << 200.0 << false << false;
        QTest::newRow("bleedTopMm") << QByteArray("bleedTopMm") << 2.5 << true << false;
        QTest::newRow("bleedBottomMm") << QByteArray("bleedBottomMm") << 2.5 << true << false;
        QTest::newRow("bleedLeftMm") << QByteArray("bleedLeftMm") << 4.0 << true << false;
        QTest::newRow("bleedRightMm") << QByteArray("bleedRightMm") << 4.0 << true << false;
        QTest::newRow("pxPerMm") << QByteArray("pxPerMm") << 8.0 << true << true;
        QTest::newRow("pxPerMm zero is ignored") << QByteArray("pxPerMm") << 0.0 << false << false;
        QTest::newRow("pxPerMm negative is ignored") << QByteArray("pxPerMm") << -1.0 << false << false;
    }
    void millimetreSetters()
    {
        QFETCH(QByteArray, property);
        QFETCH(double, value);
        QFETCH(bool, changes);
        QFETCH(bool, resizes);
        CanvasPaper paper;
        const double before = paper.property(property).toDouble();
        QSignalSpy layout(&paper, &CanvasPaper::bleedLayoutChanged);
        QSignalSpy size(&paper, &CanvasPaper::paperSizeChanged);
        QVERIFY(paper.setProperty(property, value));
        QCOMPARE(paper.property(property).toDouble(), changes ? value : before);
        QCOMPARE(layout.count(), changes ? 1 : 0);
        QCOMPARE(size.count(), resizes ? 1 : 0);
        QCOMPARE(paper.width(), paper.pxPerMm() * paper.paperWmm());
        QCOMPARE(paper.height(), paper.pxPerMm() * paper.paperHmm());
    }

    void pixelSizeLeavesTheMillimetres()
    {
        CanvasPaper paper;
        QSignalSpy size(&paper, &CanvasPaper::paperSizeChanged);
        QSignalSpy layout(&paper, &CanvasPaper::bleedLayoutChanged);
        paper.setPaperW(500);
        paper.setPaperH(600);
        QCOMPARE(size.count(), 2);
        QCOMPARE(layout.count(), 0);
        QCOMPARE(paper.width(), 500.0);
        QCOMPARE(paper.height(), 600.0);
        QCOMPARE(paper.paperWmm(), 100.0);
        paper.setPxPerMm(10);
        QCOMPARE(paper.paperW(), 1000.0);
        QCOMPARE(paper.paperH(), 2230.0);
        QCOMPARE(paper.width(), 1000.0);
    }

    void coloursPictureAndFill()
    {
        CanvasPaper paper;
        QSignalSpy background(&paper, &CanvasPaper::backgroundColorChanged);
        QSignalSpy layout(&paper, &CanvasPaper::bleedLayoutChanged);
        QSignalSpy picture(&paper, &CanvasPaper::paperImageChanged);
        QSignalSpy fill(&paper, &CanvasPaper::useImageFillChanged);
        paper.setBackgroundColor(Qt::white);
        paper.setBackgroundColor(Qt::red);
        paper.setSafeAreaColor(Qt::blue);
        paper.setBleedLineColor(Qt::green);
        paper.setUseImageFill(true);
        paper.setUseImageFill(true);
        QCOMPARE(background.count(), 1);
        QCOMPARE(layout.count(), 2);
        QCOMPARE(fill.count(), 1);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sheet.dat"));
        QImage image(8, 4, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path, "PNG"));
        paper.setPaperImage(QUrl::fromLocalFile(path));
        QCOMPARE(picture.count(), 1);
        QCOMPARE(paper.paperPicture().size(), QSize(8, 4));
        paper.setPaperImage(QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing.png"))));
        QCOMPARE(picture.count(), 2);
        QVERIFY(paper.paperPicture().isNull());
    }

    void selectionColourReachesEveryItem()
    {
        ThreeShapes s;
        QSignalSpy changed(&s.paper, &CanvasPaper::selectionColorChanged);
        s.paper.setSelectionColor(QColor(Qt::magenta));
        QCOMPARE(changed.count(), 1);
        for (CanvasItem* item : s.paper.items())
            QCOMPARE(item->selectionColor(), QColor(Qt::magenta));
        CanvasShape* d = addShape(s.paper, QStringLiteral("D"), 0, 0);
        QCOMPARE(d->selectionColor(), QColor(Qt::magenta));
    }

    void zoomClampsAndRounds_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("percent");
        QTest::newRow("above the range") << 10.0 << 4.0 << 400;
        QTest::newRow("below the range") << 0.1 << 0.16 << 16;
        QTest::newRow("an eighth is below the floor") << 0.125 << 0.16 << 16;
        QTest::newRow("one and a half") << 1.5 << 1.5 << 150;
    }
    void zoomClampsAndRounds()
    {
        QFETCH(double, zoom);
        QFETCH(double, stored);
        QFETCH(int, percent);
        CanvasPaper paper;
        paper.setZoom(zoom);
        QCOMPARE(paper.zoom(), stored);
        QCOMPARE(paper.zoomPercent(), percent);
    }

    // A zoom of 0.125 lies below the floor, so the rounding of halves is
    // checked where it can be stored: 112.5 % shows as 113.
    void zoomPercentRoundsHalvesUp()
    {
        CanvasPaper paper;
        paper.setZoom(1.125);
        QCOMPARE(paper.zoomPercent(), 113);
    }

    void zoomPercentAndAutoFit()
    {
        CanvasPaper paper;
        QSignalSpy zoom(&paper, &CanvasPaper::zoomChanged);
        QSignalSpy percent(&paper, &CanvasPaper::zoomPercentChanged);
        QSignalSpy fit(&paper, &CanvasPaper::autoFitChanged);
        paper.setAutoFit(true);
        paper.setZoom(1.5);
        QVERIFY(paper.autoFit());
        QCOMPARE(zoom.count(), 1);
        QCOMPARE(percent.count(), 1);
        paper.setZoom(1.5);
        QCOMPARE(zoom.count(), 1);
        paper.setZoomPercent(150);
        QVERIFY(!paper.autoFit());
        QCOMPARE(fit.count(), 2);
        QCOMPARE(zoom.count(), 1);
        paper.setZoomPercent(5);
        QCOMPARE(paper.zoomPercent(), 16);
        paper.setZoomPercent(1000);
        QCOMPARE(paper.zoomPercent(), 400);
    }

    void zoomAtKeepsThePointUnderTheCursor()
    {
        FakeFlickable flickable;
        CanvasPaper paper(&flickable);
        paper.setPosition(QPointF(5000, 5000));
        flickable.contentX = 4800;
        flickable.contentY = 4900;
        paper.zoomToAt(2, 5100, 5100);
        QCOMPARE(paper.zoom(), 2.0);
        QCOMPARE(flickable.contentX, 4900.0);
        QCOMPARE(flickable.contentY, 5000 + 100 * 2 - 200.0);
        paper.zoomAt(-0.5, 5100, 5100);
        QCOMPARE(paper.zoom(), 1.5);
        QCOMPARE(paper.enclosingFlickable(), &flickable);
    }

    void zoomAtWithoutAViewOnlyZooms()
    {
        CanvasPaper paper;
        QVERIFY(!paper.enclosingFlickable());
        paper.setAutoFit(true);
        QSignalSpy fit(&paper, &CanvasPaper::autoFitChanged);
        QSignalSpy zoom(&paper, &CanvasPaper::zoomChanged);
        paper.zoomToAt(1, 10, 10);
        QCOMPARE(fit.count(), 1);
        QCOMPARE(zoom.count(), 0);
        paper.zoomToAt(3, 10, 10);
        QCOMPARE(paper.zoom(), 3.0);
    }

    void unitModeFromTheConfiguration_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("mode");
        QTest::newRow("inch") << QStringLiteral("inch") << 1;
        QTest::newRow("INCH") << QStringLiteral("INCH") << 1;
        QTest::newRow("mm") << QStringLiteral("mm") << 0;
        QTest::newRow("cm") << QStringLiteral("cm") << 0;
    }
    void unitModeFromTheConfiguration()
    {
        QFETCH(QString, unit);
        QFETCH(int, mode);
        config()->setUnit(unit);
        CanvasPaper paper;
        QCOMPARE(paper.unitMode(), mode);
    }

    void unitModeWritesTheConfigurationOnce()
    {
        CanvasPaper paper;
        QSignalSpy changed(&paper, &CanvasPaper::unitModeChanged);
        paper.setUnitMode(1);
        QCOMPARE(config()->getUnit(), QStringLiteral("inch"));
        config()->setUnit(QStringLiteral("marker"));
        paper.setUnitMode(1);
        paper.setUnitMode(7);
        QCOMPARE(config()->getUnit(), QStringLiteral("marker"));
        QCOMPARE(changed.count(), 1);
        paper.setUnitMode(0);
        QCOMPARE(config()->getUnit(), QStringLiteral("mm"));
    }

    void bleedLinesAndCachedSettings()
    {
        CanvasPaper paper;
        QVERIFY(paper.showBleedLines());
        QSignalSpy shown(&paper, &CanvasPaper::showBleedLinesChanged);
        QSignalSpy unit(&paper, &CanvasPaper::unitModeChanged);
        paper.setShowBleedLines(false);
        QVERIFY(!config()->getShowBleedLines());
        QCOMPARE(shown.count(), 1);

        // Changed elsewhere: a later applyCachedSettings takes them over
        // without writing back.
        CanvasPaper other;
        QVERIFY(!other.showBleedLines());
        config()->setShowBleedLines(true);
        config()->setUnit(QStringLiteral("inch"));
        paper.applyCachedSettings();
        QVERIFY(paper.showBleedLines());
        QCOMPARE(paper.unitMode(), 1);
        QCOMPARE(shown.count(), 2);
        QCOMPARE(unit.count(), 1);
        paper.applyCachedSettings();
        QCOMPARE(shown.count(), 2);
        QCOMPARE(unit.count(), 1);
    }

    void foreignClipboardDataTellsTheActions()
    {
        ThreeShapes s;
        s.paper.selectItem(s.a);
        s.paper.copySelectedItems();
        QVERIFY(!s.paper.clipboardBuffer().isEmpty());
        QSignalSpy availability(&s.paper, &CanvasPaper::actionAvailabilityChanged);
        QGuiApplication::clipboard()->setText(QStringLiteral("from another program"));
        QTRY_VERIFY_WITH_TIMEOUT(availability.count() >= 1, 10000);
        QVERIFY(s.paper.clipboardBuffer().isEmpty());
    }

    void destroyingThePaperDeletesItsItems()
    {
        QPointer<CanvasItem> kept;
        QPointer<CanvasItem> removed;
        {
            ThreeShapes s;
            kept = s.a;
            removed = s.b;
            s.paper.deleteItem(s.b);
            QVERIFY(!s.paper.items().contains(s.b));
            QVERIFY(removed);
        }
        QVERIFY(kept.isNull());
        QVERIFY(removed.isNull());
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasPaperSettings)
#include "tst_canvas_paper_settings.moc"
