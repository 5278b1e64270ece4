// Reordering cards by drag and drop, the card's side: the payload, the drag
// picture, when a drag starts, and the handlers with hand-made mime data
// (upper-half boundary, missing or foreign data).

#include "card_fixtures.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QMimeData>

using namespace cards;

namespace {

QMimeData* cardData(const QByteArray& index, bool withIndex = true)
{
    auto* data = new QMimeData;
    data->setData(MaterSetWidget::kMimeType, MaterSetWidget::kMimeType.toLatin1());
    data->setText(QString());
    if (withIndex)
        data->setData(QStringLiteral("index"), index);
    return data;
}

// Drag moves and drops reach the widget that accepted the drag's enter event.
void enter(QWidget* card, const QMimeData* data)
{
    QDragEnterEvent event(QPoint(10, 10), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(card, &event);
}

struct DragCard {
    QWidget host;
    MaterSetWidget* card;
    QList<QDrag*> drags;
    DragCard()
    {
        host.resize(400, 800);
        card = makeCard(lMat(1), size(11.43, 16.51), false, &host);
        card->setIndex(2);
        card->runDrag = [this](QDrag* drag) {
            drags << drag;
            return Qt::MoveAction;
        };
        host.show();
    }
};

}  // namespace

class TestMatCardDrag : public QObject {
    Q_OBJECT
private slots:
    void init() { useFamily(QStringLiteral("M760")); }

    void payloadInWrittenOrder()
    {
        MaterSetWidget card;
        card.setIndex(3);
        std::unique_ptr<QMimeData> data(card.createDragMimeData());
        QCOMPARE(data->formats(), QStringList({"application/mater-set-item", "text/plain", "index"}));
        QCOMPARE(data->data("application/mater-set-item"), QByteArray("application/mater-set-item"));
        QCOMPARE(data->data("index"), QByteArray("3"));
    }

    void dragPictureRecolouredAndRounded()
    {
        QImage grabbed(80, 60, QImage::Format_RGB32);
        grabbed.fill(QColor(0xDE, 0xF1, 0xFE));
        grabbed.setPixel(40, 30, qRgb(0xDE, 0xF1, 0xFD));  // one channel off: kept
        const QImage image = MaterSetWidget::dragImage(grabbed);
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        const auto raw = [&](int x, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]; };
        QCOMPARE(raw(10, 10), QRgb(0xE6B9D7EC));
        QCOMPARE(raw(40, 30), qRgb(0xDE, 0xF1, 0xFD));

        const QImage picture = MaterSetWidget::dragPixmap(grabbed).toImage();
        QCOMPARE(picture.size(), QSize(80, 60));
        QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);  // outside the 24 px corner
        QCOMPARE(qAlpha(picture.pixel(79, 59)), 0);
        QVERIFY(qAlpha(picture.pixel(20, 30)) > 200);  // the recoloured body
    }

    void dragStartsAtTheDragDistance()
    {
        DragCard f;
        const QPoint press(100, 100);
        QTest::mousePress(f.card, Qt::LeftButton, {}, press);
        const int d = QApplication::startDragDistance();
        QMouseEvent near(QEvent::MouseMove, press + QPoint(d - 1, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.card, &near);
        QCOMPARE(f.drags.size(), 0);
        QMouseEvent far(QEvent::MouseMove, press + QPoint(d / 2, d - d / 2), Qt::NoButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(f.card, &far);
        QCOMPARE(f.drags.size(), 1);
        QCOMPARE(f.drags.first()->mimeData()->data("index"), QByteArray("2"));
        QCOMPARE(f.drags.first()->hotSpot(), press + QPoint(d / 2, d - d / 2));
        QVERIFY(!f.drags.first()->pixmap().isNull());

        // Without the left button nothing starts.
        QMouseEvent noButton(QEvent::MouseMove, press + QPoint(50, 50), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f.card, &noButton);
        QCOMPARE(f.drags.size(), 1);
    }

    void rightPressKeepsThePressPoint()
    {
        DragCard f;
        QTest::mousePress(f.card, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseRelease(f.card, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mousePress(f.card, Qt::RightButton, {}, QPoint(200, 300));
        QTest::mouseRelease(f.card, Qt::RightButton, {}, QPoint(200, 300));
        // Measured from the left press: a move next to the right press starts a drag.
        QMouseEvent move(QEvent::MouseMove, QPoint(200, 300), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.card, &move);
        QCOMPARE(f.drags.size(), 1);
    }

    void cardRefusingDropsIsNotDraggedButClickable()
    {
        DragCard f;
        f.card->setAcceptDropsState(false);
        QVERIFY(!f.card->acceptDrops());
        QTest::mousePress(f.card, Qt::LeftButton, {}, QPoint(100, 100));
        QMouseEvent move(QEvent::MouseMove, QPoint(160, 160), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.card, &move);
        QCOMPARE(f.drags.size(), 0);
        QSignalSpy selected(f.card, &MaterSetWidget::sig_selectIndex);
        QTest::mouseClick(f.card, Qt::LeftButton, {}, QPoint(100, 100));
        QCOMPARE(selected.count(), 1);
    }

    void movesOverACardReportItsHalf_data()
    {
        QTest::addColumn<int>("dy");  // from half the height
        QTest::addColumn<bool>("upper");
        QTest::newRow("at half counts as upper") << 0 << true;
        QTest::newRow("one below") << 1 << false;
        QTest::newRow("top") << -100 << true;
    }

    void movesOverACardReportItsHalf()
    {
        QFETCH(int, dy);
        QFETCH(bool, upper);
        DragCard f;
        QSignalSpy current(f.card, &MaterSetWidget::sig_curIndex);
        std::unique_ptr<QMimeData> data(cardData("7"));
        enter(f.card, data.get());
        QDragMoveEvent move(QPoint(50, f.card->height() / 2 + dy), Qt::MoveAction, data.get(), Qt::LeftButton,
                            Qt::NoModifier);
        QApplication::sendEvent(f.card, &move);
        QVERIFY(move.isAccepted());
        QCOMPARE(current.count(), 1);
        QCOMPARE(current.first().at(0).toInt(), 2);  // the card under the pointer
        QCOMPARE(current.first().at(1).toBool(), upper);
    }

    void dropsReportTheDraggedIndex_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<bool>("withIndex");
        QTest::addColumn<int>("reported");
        QTest::newRow("number") << QByteArray("4") << true << 4;
        QTest::newRow("no number") << QByteArray("x") << true << 0;
        QTest::newRow("missing") << QByteArray() << false << 0;
    }

    void dropsReportTheDraggedIndex()
    {
        QFETCH(QByteArray, index);
        QFETCH(bool, withIndex);
        QFETCH(int, reported);
        DragCard f;
        QSignalSpy dropped(f.card, &MaterSetWidget::sig_dropOver);
        std::unique_ptr<QMimeData> data(cardData(index, withIndex));
        enter(f.card, data.get());
        QDropEvent drop(QPointF(50, 50), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.card, &drop);
        QCOMPARE(dropped.count(), 1);
        QCOMPARE(dropped.first().at(0).toInt(), reported);
        QVERIFY(drop.isAccepted());
    }

    void foreignDragsAreIgnored()
    {
        DragCard f;
        QSignalSpy current(f.card, &MaterSetWidget::sig_curIndex);
        QSignalSpy dropped(f.card, &MaterSetWidget::sig_dropOver);
        QMimeData text;
        text.setText(QStringLiteral("hello"));
        text.setData(QStringLiteral("index"), "1");
        QDragEnterEvent foreignEnter(QPoint(10, 10), Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
        foreignEnter.ignore();
        QApplication::sendEvent(f.card, &foreignEnter);
        QVERIFY(!foreignEnter.isAccepted());

        // Even with the card as the drag's target, foreign data reports nothing.
        std::unique_ptr<QMimeData> ours(cardData("1"));
        QDragEnterEvent ourEnter(QPoint(10, 10), Qt::MoveAction, ours.get(), Qt::LeftButton, Qt::NoModifier);
        ourEnter.ignore();
        QApplication::sendEvent(f.card, &ourEnter);
        QVERIFY(ourEnter.isAccepted());
        QDragMoveEvent move(QPoint(10, 10), Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
        move.ignore();
        QApplication::sendEvent(f.card, &move);
        QVERIFY(!move.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
        drop.ignore();
        QApplication::sendEvent(f.card, &drop);
        QVERIFY(!drop.isAccepted());
        QCOMPARE(current.count(), 0);
        QCOMPARE(dropped.count(), 0);
    }
};

DORVIK_TEST_MAIN(TestMatCardDrag)
#include "tst_mat_card_drag.moc"
