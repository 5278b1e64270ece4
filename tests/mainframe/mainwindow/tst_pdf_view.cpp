#include "TestSupport.h"

#include "JxPdfWidget.h"

#include <QPushButton>
#include <QScrollBar>

#include <memory>

namespace {

QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

void mouse(PDFView* view, QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, view->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

void drag(PDFView* view, const QPoint& from, const QPoint& to)
{
    mouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    mouse(view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    mouse(view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

void wheel(PDFView* view, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF pos(view->width() / 2, view->height() / 2);
    QWheelEvent event(pos, view->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &event);
}

}  // namespace

// The manual page: picture placement, scroll ranges, dragging, wheel and
// zoom steps.
class TestPdfView : public QObject {
    Q_OBJECT

    std::unique_ptr<JxPdfWidget> page;

    PDFView* view() const { return page->view(); }
    int scaleLabel() const { return page->scaleButton()->property("scale").toInt(); }

    void showPicture(const QImage& image)
    {
        page = std::make_unique<JxPdfWidget>();
        page->resize(600, 400);
        page->setImage(image);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }

private slots:
    void cleanup() { page.reset(); }

    void smallPictureStaysInsideTheView()
    {
        showPicture(picture(200, 100));
        QVERIFY(!page->horizontalBar()->isVisible());
        QVERIFY(!page->verticalBar()->isVisible());
        const int w = view()->width();
        const QRectF shown = view()->getScrollRect();
        QCOMPARE(shown.size(), QSizeF(200, 100));
        QCOMPARE(shown.top(), 0.0);
        QVERIFY(shown.left() > 0 && shown.right() < w - 1);
        QVERIFY(qAbs(shown.center().x() - w / 2.0) < 10);
        QCOMPARE(page->scaleButton()->text(), QStringLiteral("100%"));

        drag(view(), QPoint(300, 50), QPoint(300 + 2000, 50 + 2000));
        QCOMPARE(view()->getScrollRect().right(), qreal(w - 1));
        QCOMPARE(view()->getScrollRect().bottom(), qreal(view()->height() - 1));
        drag(view(), QPoint(300, 300), QPoint(300 - 4000, 300 - 4000));
        QCOMPARE(view()->getScrollRect().topLeft(), QPointF(0, 0));
    }

    void widePictureCoversTheView()
    {
        showPicture(picture(2000, 100));
        const int w = view()->width();
        QVERIFY(page->horizontalBar()->isVisible());
        QCOMPARE(page->horizontalBar()->maximum(), 2000 - w);
        drag(view(), QPoint(100, 50), QPoint(100 + 3000, 50));
        QCOMPARE(view()->getScrollRect().left(), 0.0);
        QCOMPARE(page->horizontalBar()->value(), 0);
        drag(view(), QPoint(400, 50), QPoint(400 - 5000, 50));
        QCOMPARE(view()->getScrollRect().right(), qreal(w - 1));

        // The scroll bar moves the picture by its own steps.
        page->horizontalBar()->setValue(page->horizontalBar()->value() - 100);
        QCOMPARE(view()->getScrollRect().right(), qreal(w - 1 + 100));
    }

    void nullPictureGivesEmptyRanges()
    {
        showPicture(picture(2000, 2000));
        QVERIFY(page->horizontalBar()->isVisible());
        QImage before(view()->size(), QImage::Format_ARGB32);
        view()->render(&before);
        QCOMPARE(before.pixelColor(10, 10), QColor(Qt::red));
        page->setImage(QImage());
        QCOMPARE(page->horizontalBar()->maximum(), 0);
        QCOMPARE(page->verticalBar()->maximum(), 0);
        QVERIFY(!page->horizontalBar()->isVisible());
        QVERIFY(!page->verticalBar()->isVisible());
        QImage shot(view()->size(), QImage::Format_ARGB32);
        shot.fill(Qt::white);
        view()->render(&shot);
        QVERIFY(shot.pixelColor(10, 10) != QColor(Qt::red));
        QVERIFY(shot.pixelColor(view()->width() / 2, 50) != QColor(Qt::red));
    }

    void ctrlWheelZoomsUpToTheLimit()
    {
        showPicture(picture(200, 100));
        while (scaleLabel() < 590)
            page->zoomIn();
        QCOMPARE(view()->scale(), 590.f);
        QSignalSpy scaled(view(), &PDFView::sig_canvasScale);
        wheel(view(), 120, Qt::ControlModifier);
        QCOMPARE(scaled.count(), 1);
        QCOMPARE(view()->scale(), 600.f);
        QCOMPARE(page->scaleButton()->text(), QStringLiteral("600%"));
        QVERIFY(!page->zoomInButton()->isEnabled());
        const QRectF at600 = view()->getScrollRect();
        wheel(view(), 120, Qt::ControlModifier);
        QCOMPARE(scaled.count(), 1);
        QCOMPARE(view()->getScrollRect(), at600);

        // Zooming out: the picture's size follows the scale.
        wheel(view(), -120, Qt::ControlModifier);
        QCOMPARE(view()->scale(), 590.f);
        QCOMPARE(view()->getScrollRect().width(), 200 * 5.9);
        QVERIFY(page->zoomInButton()->isEnabled());
    }

    void zoomOutButtonStopsAtThirty()
    {
        showPicture(picture(200, 100));
        while (scaleLabel() > 40)
            page->zoomOut();
        QVERIFY(page->zoomOutButton()->isEnabled());
        page->zoomOutButton()->click();
        QCOMPARE(scaleLabel(), 30);
        QCOMPARE(page->scaleButton()->text(), QStringLiteral("30%"));
        QCOMPARE(view()->scale(), 30.f);
        QCOMPARE(view()->getScrollRect().width(), 60.0);
        QVERIFY(!page->zoomOutButton()->isEnabled());
        const QRectF at30 = view()->getScrollRect();
        page->zoomOut();
        QCOMPARE(scaleLabel(), 30);
        QCOMPARE(view()->getScrollRect(), at30);

        // Shown again: natural size, 100 %.
        page->hide();
        page->show();
        QCOMPARE(scaleLabel(), 100);
        QCOMPARE(page->scaleButton()->text(), QStringLiteral("100%"));
        QCOMPARE(view()->getScrollRect().size(), QSizeF(200, 100));
    }

    void wheelScrollsWithinTheRange()
    {
        showPicture(picture(100, 2000));
        QScrollBar* bar = page->verticalBar();
        QVERIFY(bar->isVisible());
        const int max = bar->maximum();
        QCOMPARE(max, 2000 - view()->height());

        bar->setValue(max);
        const QRectF atEnd = view()->getScrollRect();
        wheel(view(), -120, Qt::NoModifier);
        QCOMPARE(bar->value(), max);
        QCOMPARE(view()->getScrollRect(), atEnd);

        bar->setValue(max - 20);
        const qreal top = view()->getScrollRect().top();
        wheel(view(), -120, Qt::NoModifier);
        QCOMPARE(bar->value(), max);
        QCOMPARE(view()->getScrollRect().top(), top - 20);

        wheel(view(), 120, Qt::NoModifier);
        QCOMPARE(bar->value(), max - 50);
        QCOMPARE(view()->getScrollRect().top(), top + 30);
    }

    void zoomBarSitsAtTheBottomLeft()
    {
        showPicture(picture(200, 100));
        QCOMPARE(page->zoomBar()->geometry(), QRect(60, 400 - 100, 141, 40));
        page->resize(700, 500);
        QTRY_COMPARE(page->zoomBar()->geometry(), QRect(60, 500 - 100, 141, 40));
    }
};

DORVIK_TEST_MAIN(TestPdfView)
#include "tst_pdf_view.moc"
