// The mat thumbnail button: its card picture, the drag payload and image,
// and the drag-move and drop handlers fed with hand-made drag data.

#include "TestSupport.h"

#include "Common.h"
#include "PlatePushButton.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>

namespace {

void useFamily(const QString& model, bool inch)
{
    Jxen::_Jx_DEVICE_DATA device;
    device.type = model;  // M72: K7, M74: K8, M760: K9
    Common::Instance()->setCurrentDeviceData(device);
    Common::Instance()->setMetric(inch);
}

STRUCT_BASE_PLATE_DATA plateOf(const QString& kind)
{
    STRUCT_BASE_PLATE_DATA plate;
    plate.type = kind;
    plate.width = 12;
    plate.height = 18;
    plate.cardLayout = QStringLiteral("Single");
    return plate;
}

STRUCT_ADAPTER_SIZES_DATA sizeOf(double w, double h)
{
    STRUCT_ADAPTER_SIZES_DATA size;
    size.width = w;
    size.height = h;
    return size;
}

QMimeData* payload(const QByteArray& format, const QByteArray& index, bool withIndex = true)
{
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(format), format);
    if (withIndex)
        data->setData(QStringLiteral("index"), index);
    return data;
}

// Hands a drag event straight to the widget's handlers (the application's
// dispatch only delivers drag events that a platform drag started).
void deliver(QWidget* widget, QEvent* event)
{
    static_cast<QObject*>(widget)->event(event);
}

}  // namespace

class TestPlateThumbnail : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { useFamily(QStringLiteral("M760"), false); }

    void buttonLook()
    {
        PlatePushButton button;
        QCOMPARE(button.size(), QSize(184, 184));
        QCOMPARE(button.iconSize(), QSize(150, 160));
        QVERIFY(button.isCheckable());
        QVERIFY(!button.isChecked());
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!button.needsRedraw());
        button.setData(4, plateOf("General"), sizeOf(10, 10), {}, {}, QStringLiteral("GeneralBasePlate"), false);
        QVERIFY(button.needsRedraw());
        QSignalSpy selected(&button, &PlatePushButton::sig_selectIndex);
        button.click();
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().first().toInt(), 4);
    }

    void cardPictureByFamilyWidthAndUnit_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("inch");
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("K9 8.9 cm card") << "M760" << false << 8.9 << "Card"
                                        << ":/images/Make_icon/CardPlate_cm1.png";
        QTest::newRow("K9 8.9 inch") << "M760" << true << 8.9 << "Card"
                                     << ":/images/Make_icon/CardPlate_inch1.png";
        QTest::newRow("K9 other width") << "M760" << false << 12.7 << "Card"
                                        << ":/images/Make_icon/CardPlate_cm2.png";
        QTest::newRow("K9 other inch") << "M760" << true << 8.95 << "Card"
                                       << ":/images/Make_icon/CardPlate_inch2.png";
        QTest::newRow("K8 cm") << "M74" << false << 8.9 << "Card"
                               << ":/images/Make_icon/CardPlate_cm_K8.png";
        QTest::newRow("K8 inch") << "M74" << true << 12.7 << "Card"
                                 << ":/images/Make_icon/CardPlate_inch_K8.png";
        QTest::newRow("K7 none") << "M72" << false << 8.9 << "Card"
                                 << "";
        QTest::newRow("General none") << "M760" << false << 8.9 << "General"
                                      << "";
    }
    void cardPictureByFamilyWidthAndUnit()
    {
        QFETCH(QString, model);
        QFETCH(bool, inch);
        QFETCH(double, width);
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        useFamily(model, inch);
        PlatePushButton button;
        button.setData(1, plateOf(kind), sizeOf(width, 5.4), {}, {}, QString(), false);
        if (expected.isEmpty()) {
            QVERIFY(button.cardPixmap().isNull());
        } else {
            const QPixmap wanted = Common::Instance()->get(expected);
            QVERIFY(!wanted.isNull());
            QCOMPARE(button.cardPixmap().cacheKey(), wanted.cacheKey());
        }
    }

    void nonCardMatKeepsTheCardPicture()
    {
        useFamily(QStringLiteral("M74"), false);
        PlatePushButton button;
        button.setData(1, plateOf("Card"), sizeOf(8.9, 5.4), {}, {}, QString(), false);
        const qint64 key = button.cardPixmap().cacheKey();
        QVERIFY(!button.cardPixmap().isNull());
        button.setData(1, plateOf("General"), sizeOf(8.9, 5.4), {}, {}, QString(), false);
        QCOMPARE(button.cardPixmap().cacheKey(), key);
    }

    void acceptedSizeByTag()
    {
        STRUCT_PAPER_DATA paper;
        STRUCT_ADAPTER_SIZES_DATA a = sizeOf(21, 29.7), b = sizeOf(30, 40), c = sizeOf(1, 1);
        a.tag = QStringLiteral("short");
        b.tag = QStringLiteral("long");
        c.tag = QStringLiteral("long");
        paper.adapterSizes = {a, b, c};
        PlatePushButton button;
        button.setData(1, plateOf("General"), sizeOf(1, 1), paper, {}, QString(), true);
        QCOMPARE(button.getK9AdapaterData(QStringLiteral("long")).width, 30.0);
        QCOMPARE(button.getK9AdapaterData(QStringLiteral("short")).height, 29.7);
        const STRUCT_ADAPTER_SIZES_DATA none = button.getK9AdapaterData(QStringLiteral("other"));
        QCOMPARE(none.width, 0.0);
        QCOMPARE(none.height, 0.0);
        QVERIFY(none.tag.isEmpty());
    }

    void dragPayloadCarriesFormatTextAndIndex()
    {
        PlatePushButton button;
        button.setIndex(12);
        std::unique_ptr<QMimeData> data(button.createDragData());
        QCOMPARE(data->data(QStringLiteral("application/plate-pb-item")), QByteArray("application/plate-pb-item"));
        QCOMPARE(data->data(QStringLiteral("index")), QByteArray("12"));
        QVERIFY(data->hasText());
        QVERIFY(data->text().isEmpty());
        QCOMPARE(PlatePushButton::draggedIndex(data.get()), 12);
    }

    void dragImageIsRecolouredAndRounded()
    {
        QImage grabbed(4, 1, QImage::Format_ARGB32);
        grabbed.setPixel(0, 0, qRgb(0xde, 0xf1, 0xfe));
        grabbed.setPixel(1, 0, qRgb(0xde, 0xf1, 0xff));  // one off: kept
        grabbed.setPixel(2, 0, qRgb(255, 255, 255));
        grabbed.setPixel(3, 0, qRgba(0xde, 0xf1, 0xfe, 128));  // matched by colour alone
        const QImage image = PlatePushButton::recolourForDrag(grabbed).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.pixel(0, 0), qRgba(0xb9, 0xd7, 0xec, 230));
        QCOMPARE(image.pixel(1, 0), qRgb(0xde, 0xf1, 0xff));
        QCOMPARE(image.pixel(2, 0), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(3, 0), qRgba(0xb9, 0xd7, 0xec, 230));

        PlatePushButton button;
        button.setStyleSheet(QStringLiteral("QPushButton{background: #def1fe; border: none;}"));
        const QImage drag = button.createDragPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(drag.size(), QSize(184, 184));
        QCOMPARE(qAlpha(drag.pixel(0, 0)), 0);  // outside the radius-12 corner
        QCOMPARE(qAlpha(drag.pixel(183, 183)), 0);
        const QRgb centre = drag.pixel(92, 92);
        QVERIFY(qAbs(qAlpha(centre) - 230) <= 1);
        QVERIFY(qAbs(qRed(centre) - 0xb9) <= 1);
        QVERIFY(qAbs(qBlue(centre) - 0xec) <= 1);
    }

    void dragMoveReportsHalfAndIndex_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<bool>("hasIndex");
        QTest::addColumn<int>("expectedIndex");
        QTest::addColumn<bool>("before");
        QTest::newRow("left half at 92") << 92 << QByteArray("3") << true << 3 << true;
        QTest::newRow("right half at 93") << 93 << QByteArray("3") << true << 3 << false;
        QTest::newRow("left edge") << 0 << QByteArray("7") << true << 7 << true;
        QTest::newRow("not a number") << 10 << QByteArray("x1") << true << 0 << true;
        QTest::newRow("no index") << 150 << QByteArray() << false << 0 << false;
    }
    void dragMoveReportsHalfAndIndex()
    {
        QFETCH(int, x);
        QFETCH(QByteArray, index);
        QFETCH(bool, hasIndex);
        QFETCH(int, expectedIndex);
        QFETCH(bool, before);
        PlatePushButton button;
        button.setAcceptDrops(true);
        button.setIndex(5);
        QSignalSpy passing(&button, &PlatePushButton::sig_curIndex);
        std::unique_ptr<QMimeData> data(payload("application/plate-pb-item", index, hasIndex));
        QDragMoveEvent move(QPoint(x, 40), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        move.ignore();
        deliver(&button, &move);
        QVERIFY(move.isAccepted());
        QCOMPARE(passing.count(), 1);
        QCOMPARE(passing.first().at(0).toInt(), 5);
        QCOMPARE(passing.first().at(1).toInt(), expectedIndex);
        QCOMPARE(passing.first().at(2).toBool(), before);
        QCOMPARE(button.insertBefore(), before);
    }

    void foreignDragDataIsIgnored()
    {
        PlatePushButton button;
        button.setAcceptDrops(true);
        QSignalSpy passing(&button, &PlatePushButton::sig_curIndex);
        QSignalSpy dropped(&button, &PlatePushButton::sig_dropOver);
        std::unique_ptr<QMimeData> data(payload("text/uri-list", "2"));
        QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        deliver(&button, &enter);
        QVERIFY(!enter.isAccepted());
        QDragMoveEvent move(QPoint(10, 10), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        deliver(&button, &move);
        QDropEvent drop(QPointF(10, 10), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        deliver(&button, &drop);
        QCOMPARE(passing.count(), 0);
        QCOMPARE(dropped.count(), 0);
    }

    void dropReportsDraggedIndexAndHidesTheTile()
    {
        PlatePushButton button;
        button.setAcceptDrops(true);
        button.setIndex(2);
        button.showDragOverlay();
        QLabel* tile = button.dragOverlay();
        QVERIFY(tile);
        QVERIFY(!tile->isHidden());
        QCOMPARE(tile->size(), button.size());
        button.overDrag();
        QVERIFY(tile->isHidden());
        button.showDragOverlay();
        QCOMPARE(button.dragOverlay(), tile);  // made once, reused
        QVERIFY(!tile->isHidden());

        QSignalSpy dropped(&button, &PlatePushButton::sig_dropOver);
        std::unique_ptr<QMimeData> data(payload("application/plate-pb-item", "9"));
        QDropEvent drop(QPointF(20, 20), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        deliver(&button, &drop);
        QCOMPARE(dropped.count(), 1);
        QCOMPARE(dropped.first().first().toInt(), 9);
        QVERIFY(tile->isHidden());
    }

    void movesWithoutDragStartNoDrag()
    {
        // Below the start distance, without the left button, or on a button
        // that takes no drops: no drag starts (a started drag would block here).
        PlatePushButton button;
        QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QMouseEvent near(QEvent::MouseMove, QPointF(51, 50), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&button, &near);
        QMouseEvent far(QEvent::MouseMove, QPointF(150, 150), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QVERIFY(!button.acceptDrops());
        QCoreApplication::sendEvent(&button, &far);
        QVERIFY(far.isAccepted());
        QVERIFY(!button.dragOverlay());
        button.setAcceptDrops(true);
        QMouseEvent hover(QEvent::MouseMove, QPointF(150, 150), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&button, &hover);
        QVERIFY(!button.dragOverlay());
    }
};

DORVIK_TEST_MAIN(TestPlateThumbnail)
#include "tst_plate_thumbnail.moc"
