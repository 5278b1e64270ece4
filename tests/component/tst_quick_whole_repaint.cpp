// A Qt Quick window drawn in software, its clear parts transparent as the
// account window's, shows exactly its scene after small items change: none
// of their pixels stay behind, and no pixel beside them is left cleared. The
// class runs at the scale of a 100 dpi display (about 1.04), where frames
// that redrew only what changed left such lines, and at a scale of 2, where
// the window still redraws only what changed. A Qt Quick widget drawn so
// shows no pixel its picture held before past its scene's last whole
// logical pixel.

#include "TestSupport.h"

#include "QuickWholeRepaint.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QWidget>
#include <private/qquickwindow_p.h>
#include <private/qsgsoftwarerenderer_p.h>

#include <cmath>
#include <memory>

namespace {

// A white card with sixty small dark marks, at whole logical positions that
// fall between device pixels at a fractional scale.
const QByteArray kScene = R"(
import QtQuick 2.15
Rectangle {
    width: 450; height: 300
    color: "white"
    property bool marked: true
    Repeater {
        model: 60
        Rectangle {
            x: 7 + (index % 10) * 43
            y: 20 + Math.floor(index / 10) * 37
            width: 11 + index % 7
            height: 9 + index % 5
            color: marked ? "#171717" : "white"
        }
    }
}
)";

// The pixels of the window as the screen shows them that are not white,
// within the marks' rows (the window's last device column and row, part of
// which lies outside the scene at such a scale, left out).
int markedPixels(QQuickWindow* window)
{
    const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
    int count = 0;
    for (int y = 10; y < shot.height() - 1; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = 0; x < shot.width() - 1; ++x)
            count += (line[x] & 0xFFFFFF) != 0xFFFFFF;
    }
    return count;
}

bool wholeRatio(qreal ratio)
{
    return std::abs(ratio - std::round(ratio)) < 1e-6;
}

}  // namespace

class TestQuickWholeRepaint : public QObject {
    Q_OBJECT

    std::unique_ptr<QQuickView> view;
    // What the last frame drew: the marks or none, and the region it showed
    // (in logical pixels).
    bool shownMarked = true;
    QRegion shown;
    QSize shownSize;

    // Sets the marks and waits for the frame that shows them.
    bool mark(bool marked)
    {
        view->rootObject()->setProperty("marked", marked);
        return testsupport::waitUntil([&] { return shownMarked == marked; });
    }

private slots:
    void init()
    {
        view = std::make_unique<QQuickView>();
        view->setColor(Qt::transparent);
        view->setFlags(Qt::FramelessWindowHint);
        QuickWholeRepaint::install(view.get());
        QVERIFY(QuickWholeRepaint::isInstalled(view.get()));
        QuickWholeRepaint::install(view.get());
        QCOMPARE(view->findChildren<QObject*>(QStringLiteral("QuickWholeRepaint"), Qt::FindDirectChildrenOnly).size(),
                 1);
        QQmlComponent component(view->engine());
        component.setData(kScene, QUrl());
        auto* root = qobject_cast<QQuickItem*>(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        view->setContent(QUrl(), nullptr, root);
        view->resize(450, 300);
        view->setPosition(0, 0);
        QQuickView* shownView = view.get();
        connect(
            shownView, &QQuickWindow::afterRendering, this,
            [this, shownView, root] {
                shownMarked = root->property("marked").toBool();
                shownSize = shownView->size();
                shown = static_cast<QSGSoftwareRenderer*>(QQuickWindowPrivate::get(shownView)->renderer)->flushRegion();
            },
            Qt::DirectConnection);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QTRY_VERIFY(markedPixels(view.get()) > 60 * 9 * 11);
    }

    void cleanup() { view.reset(); }

    void marksGoneLeaveNothing()
    {
        QVERIFY(view->rendererInterface()->graphicsApi() == QSGRendererInterface::Software);
        QVERIFY(mark(false));
        QCOMPARE(markedPixels(view.get()), 0);
        QVERIFY(mark(true));
        QVERIFY(mark(false));
        QCOMPARE(markedPixels(view.get()), 0);
    }

    // After the window was larger, the device pixels past its last logical
    // pixel show its clear colour, not what the larger frame had there.
    void pixelsPastTheSceneShowTheClearColour()
    {
        QVERIFY(mark(false));
        const auto resized = [this](const QSize& size) {
            view->resize(size);
            return testsupport::waitUntil([&] { return shownSize == size; });
        };
        QVERIFY(resized(QSize(500, 340)));
        QVERIFY(resized(QSize(437, 299)));
        const QImage shot = view->screen()->grabWindow(view->winId()).toImage();
        const qreal ratio = view->effectiveDevicePixelRatio();
        // The device pixels mostly within the scene's whole logical pixels.
        const int drawnWidth = qRound(int(shot.width() / ratio) * ratio);
        const int drawnHeight = qRound(int(shot.height() / ratio) * ratio);
        int past = 0;
        int shownClear = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (x < drawnWidth && y < drawnHeight)
                    continue;
                ++past;
                shownClear += (shot.pixel(x, y) & 0xFFFFFF) == 0;
            }
        }
        QCOMPARE(shownClear, past);
        if (!wholeRatio(ratio))
            QVERIFY(past > 0);
    }

    // At a fractional ratio each frame shows the whole window; at a whole
    // one a frame shows only what changed.
    void framesShowOnlyWhatIsNeeded()
    {
        QVERIFY(mark(false));
        QVERIFY(mark(true));
        QVERIFY(mark(false));
        const QRect window(QPoint(0, 0), view->size());
        const QRegion left = QRegion(window).subtracted(shown);
        if (wholeRatio(view->effectiveDevicePixelRatio())) {
            QVERIFY(!shown.isEmpty());
            QVERIFY(window.contains(shown.boundingRect()) && shown.boundingRect() != window);
        } else {
            QVERIFY(left.isEmpty());
        }
    }

    // A Qt Quick widget over a white ground, as the mat chooser's page in
    // its card: before each frame its picture holds red past the scene's
    // last whole logical pixel (as memory a new picture was given holds what
    // was there before); after the frame those pixels hold the widget's clear
    // colour, and the screen shows the ground there, never the red.
    void widgetPixelsPastTheSceneShowTheGround_data()
    {
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QSize>("size");
        QTest::newRow("mat chooser") << QPoint(13, 17) << QSize(461, 300);
        QTest::newRow("odd") << QPoint(6, 6) << QSize(437, 299);
        QTest::newRow("past pixels off the screen") << QPoint(24, 24) << QSize(450, 312);
    }

    void widgetPixelsPastTheSceneShowTheGround()
    {
        QFETCH(QPoint, place);
        QFETCH(QSize, size);
        view.reset();
        QWidget ground;
        ground.setStyleSheet(QStringLiteral("background: #FFFFFF;"));
        ground.setGeometry(0, 0, size.width() + 2 * place.x(), size.height() + 2 * place.y());
        auto* widget = new QQuickWidget(&ground);
        widget->setAttribute(Qt::WA_TranslucentBackground);
        widget->setClearColor(Qt::transparent);
        widget->setResizeMode(QQuickWidget::SizeRootObjectToView);
        QuickWholeRepaint::install(widget);
        QVERIFY(QuickWholeRepaint::isInstalled(widget));
        QQuickWindow* window = widget->quickWindow();
        const auto picture = [window]() -> QImage* {
            auto* renderer = static_cast<QSGSoftwareRenderer*>(QQuickWindowPrivate::get(window)->renderer);
            QPaintDevice* device = renderer ? renderer->currentPaintDevice() : nullptr;
            return device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
        };
        // The device pixels mostly within the picture's whole logical pixels.
        const auto drawn = [](const QImage& image) {
            const qreal ratio = image.devicePixelRatio();
            return QSize(qRound(int(image.width() / ratio) * ratio), qRound(int(image.height() / ratio) * ratio));
        };
        int frames = 0;
        connect(
            window, &QQuickWindow::beforeRendering, this,
            [&] {
                QImage* image = picture();
                if (!image)
                    return;
                const QSize inside = drawn(*image);
                for (int y = 0; y < image->height(); ++y)
                    for (int x = 0; x < image->width(); ++x)
                        if (x >= inside.width() || y >= inside.height())
                            image->setPixel(x, y, qRgb(255, 0, 0));
            },
            Qt::DirectConnection);
        connect(
            window, &QQuickWindow::afterRendering, this, [&frames] { ++frames; }, Qt::DirectConnection);
        QQmlComponent component(widget->engine());
        component.setData(kScene, QUrl());
        auto* root = qobject_cast<QQuickItem*>(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        widget->setContent(QUrl(), &component, root);
        widget->setGeometry(QRect(place, size));
        ground.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ground));
        QTRY_VERIFY(frames > 0);
        root->setProperty("marked", false);
        QTRY_VERIFY(frames > 1);

        const QImage framebuffer = widget->grabFramebuffer();
        QVERIFY(window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software);
        const QSize inside = drawn(framebuffer);
        int past = 0;
        int clear = 0;
        for (int y = 0; y < framebuffer.height(); ++y) {
            for (int x = 0; x < framebuffer.width(); ++x) {
                if (x < inside.width() && y < inside.height())
                    continue;
                ++past;
                clear += qAlpha(framebuffer.pixel(x, y)) == 0;
            }
        }
        QCOMPARE(clear, past);
        if (!wholeRatio(ground.devicePixelRatioF()))
            QVERIFY(past > 0);
        const auto redShown = [&ground] {
            const QImage shot = ground.screen()->grabWindow(ground.winId()).toImage();
            int red = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    red += qRed(shot.pixel(x, y)) > 200 && qGreen(shot.pixel(x, y)) < 100;
            return red;
        };
        QTRY_COMPARE(redShown(), 0);
    }
};

DORVIK_TEST_MAIN(TestQuickWholeRepaint)
#include "tst_quick_whole_repaint.moc"
