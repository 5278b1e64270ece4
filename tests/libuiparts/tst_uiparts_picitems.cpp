#include "TestSupport.h"

#include "JxClickWidget.h"
#include "JxIrregularShapeMovieWG.h"
#include "JxPicSelectItem.h"
#include "JxPicThumbnail.h"

#include <QMovie>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Jxen;

namespace {

QImage renderAlone(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

const QColor kGrey(0xBC, 0xBC, 0xBC);
const QColor kFrame(0x00, 0x78, 0xD6);

}  // namespace

class TestPicItems : public QObject {
    Q_OBJECT

private slots:
    void firstClickChecksAndReportsOnce()
    {
        JxPicSelectItem item;
        item.resize(100, 100);
        QVERIFY(QMetaType::type("JxPicSelectItem*") != QMetaType::UnknownType);
        QSignalSpy spy(&item, &JxPicSelectItem::changeItemCheckStatus);
        QVERIFY(!item.isItemChecked());
        QTest::mousePress(&item, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<JxPicSelectItem*>(), &item);
        QCOMPARE(spy.at(0).at(1).toBool(), true);
        QVERIFY(item.isItemChecked());
        QTest::mousePress(&item, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QCOMPARE(spy.count(), 1);

        // Only the owner unchecks, silently; the next click checks again.
        item.setItemChecked(false);
        QVERIFY(!item.isItemChecked());
        item.setItemChecked(true);
        item.setItemChecked(false);
        QCOMPARE(spy.count(), 1);
        QTest::mousePress(&item, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QCOMPARE(spy.count(), 2);
    }

    void pressDoesNotReachTheParent()
    {
        JxClickWidget parent;
        auto* item = new JxPicSelectItem(&parent);
        item->resize(50, 50);
        QSignalSpy pressed(&parent, &JxClickWidget::mousePress);
        QTest::mousePress(item, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mousePress(item, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(pressed.count(), 0);
    }

    void tilePainting()
    {
        JxPicSelectItem item;
        item.resize(100, 100);
        QImage image = renderAlone(&item);
        QVERIFY(near(image.pixelColor(50, 50), kGrey));
        QVERIFY(near(image.pixelColor(50, 1), kGrey));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);  // rounded corner

        item.setItemChecked(true);
        image = renderAlone(&item);
        QVERIFY(near(image.pixelColor(50, 0), kFrame, 10));
        QVERIFY(near(image.pixelColor(0, 50), kFrame, 10));
        QVERIFY(near(image.pixelColor(50, 4), kGrey));
        // The 32 x 32 icon is centred: its pixels land 34 px in.
        const QImage icon =
            QImage(QStringLiteral(":/images/item_slected.png")).scaled(32, 32).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!icon.isNull());
        for (const QPoint& p : {QPoint(16, 4), QPoint(4, 16), QPoint(27, 16), QPoint(16, 27)})
            QVERIFY2(near(image.pixelColor(QPoint(34, 34) + p), icon.pixelColor(p), 6),
                     qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
        QVERIFY(near(image.pixelColor(33, 50), kGrey));
        QVERIFY(near(image.pixelColor(66, 50), kGrey));
    }

    void smallTileDrawsTheWholeIconClipped()
    {
        JxPicSelectItem item;
        item.resize(20, 20);
        item.setItemChecked(true);
        const QImage image = renderAlone(&item);
        const QImage icon =
            QImage(QStringLiteral(":/images/item_slected.png")).scaled(32, 32).convertToFormat(QImage::Format_ARGB32);
        // Icon placed at (10 - 16, 10 - 16): its centre on the tile's centre.
        QVERIFY(near(image.pixelColor(10, 10), icon.pixelColor(16, 16), 6));
    }

    void pictureIsStretchedOverTheTile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.png"));
        QPixmap picture(10, 30);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(path));
        JxPicSelectItem item;
        item.resize(80, 60);
        item.setPicturePath(path);
        QCOMPARE(item.picturePath(), path);
        const QImage image = renderAlone(&item);
        // Not clipped to the rounded shape, not kept in aspect.
        QVERIFY(near(image.pixelColor(0, 0), QColor(Qt::darkGreen)));
        QVERIFY(near(image.pixelColor(79, 59), QColor(Qt::darkGreen)));
        QVERIFY(near(image.pixelColor(40, 30), QColor(Qt::darkGreen)));

        item.setPicturePath(dir.filePath(QStringLiteral("missing.png")));
        QVERIFY(near(renderAlone(&item).pixelColor(40, 30), kGrey));
    }

    void thumbnailReportsClose()
    {
        JxPicThumbnail thumb(QStringLiteral(":/images/mainpage/select.png"));
        QCOMPARE(thumb.objectName(), QStringLiteral("JxPicThumbnail"));
        QCOMPARE(thumb.styleSheet(),
                 QStringLiteral("QWidget#widget{border-image: url(:/images/mainpage/select.png);margin:8px;}"));
        auto* button = thumb.findChild<QPushButton*>(QStringLiteral("pushButton"));
        QVERIFY(button);
        QCOMPARE(button->minimumSize(), QSize(20, 20));
        QCOMPARE(button->maximumSize(), QSize(20, 20));
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(button->styleSheet().contains(QStringLiteral(":/images/common/close_hover_mac.png")));

        thumb.resize(334, 290);
        thumb.show();
        QVERIFY(QTest::qWaitForWindowExposed(&thumb));
        QCOMPARE(button->mapTo(&thumb, QPoint(0, 0)), QPoint(334 - 20, 0));

        QSignalSpy spy(&thumb, &JxPicThumbnail::closeWidget);
        button->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QString());
        thumb.setNameText(QStringLiteral("upload_3"));
        button->click();
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("upload_3"));
    }

    // The picture fills the thumbnail 8 px inside its edges, also for the
    // spaces and brackets that user pictures often have in their names.
    void thumbnailShowsItsPicture_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << "picture.png";
        QTest::newRow("space") << "my picture.png";
        QTest::newRow("brackets") << "picture (1).png";
    }

    void thumbnailShowsItsPicture()
    {
        QFETCH(QString, fileName);
        QTemporaryDir dir;
        const QString path = dir.filePath(fileName);
        QPixmap picture(40, 40);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(path, "PNG"));

        JxPicThumbnail thumb(path);
        thumb.resize(120, 100);
        thumb.show();
        QVERIFY(QTest::qWaitForWindowExposed(&thumb));
        const QImage image = thumb.grab().toImage();
        QVERIFY2(near(image.pixelColor(60, 60), QColor(Qt::darkGreen)), qPrintable(image.pixelColor(60, 60).name()));
        QVERIFY(!near(image.pixelColor(3, 60), QColor(Qt::darkGreen)));  // the 8 px margin
    }

    void movieWidgetPlaysWithRoundedCorners()
    {
        JxIrregularShapeMovieWG movie;
        QVERIFY(movie.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(movie.windowFlags() & Qt::FramelessWindowHint);
        movie.resize(160, 160);
        // Nothing of its own before a file is set.
        QImage image = renderAlone(&movie);
        QCOMPARE(image, [] {
            QImage empty(160, 160, QImage::Format_ARGB32_Premultiplied);
            empty.fill(Qt::transparent);
            return empty;
        }());

        movie.setFilePath(QStringLiteral(":/images/common/loading.gif"));
        QCOMPARE(movie.movie()->fileName(), QStringLiteral(":/images/common/loading.gif"));
        QCOMPARE(movie.movie()->state(), QMovie::Running);
        QCOMPARE(movie.movie()->parent(), &movie);
        image = renderAlone(&movie);
        // The spinner's top dot (centre 80, 28) is drawn; the corners are cut.
        QVERIFY2(image.pixelColor(80, 28).alpha() == 255, qPrintable(image.pixelColor(80, 28).name(QColor::HexArgb)));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);

        // Frames repaint the widget.
        QSignalSpy frames(movie.movie(), &QMovie::frameChanged);
        QVERIFY(testsupport::waitForSignal(frames, 2, 10000));
    }

    void movieScalesToOtherSizesOnly()
    {
        JxIrregularShapeMovieWG movie;
        movie.setFilePath(QStringLiteral(":/images/common/loading.gif"));
        QCOMPARE(movie.movie()->currentPixmap().size(), QSize(160, 160));
        movie.resize(160, 160);
        QResizeEvent same(QSize(160, 160), QSize(100, 30));
        QCoreApplication::sendEvent(&movie, &same);
        QVERIFY(!movie.movie()->scaledSize().isValid());

        movie.resize(80, 80);
        QResizeEvent other(QSize(80, 80), QSize(160, 160));
        QCoreApplication::sendEvent(&movie, &other);
        QCOMPARE(movie.movie()->scaledSize(), QSize(80, 80));
    }

    void clickWidgetReportsEveryPress()
    {
        JxClickWidget widget;
        widget.resize(40, 40);
        QSignalSpy spy(&widget, &JxClickWidget::mousePress);
        QTest::mousePress(&widget, Qt::LeftButton);
        QTest::mouseRelease(&widget, Qt::LeftButton);
        QTest::mousePress(&widget, Qt::RightButton);
        QCOMPARE(spy.count(), 2);
    }
};

DORVIK_TEST_MAIN(TestPicItems)
#include "tst_uiparts_picitems.moc"
