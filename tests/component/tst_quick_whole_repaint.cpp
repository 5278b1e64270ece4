// A Qt Quick window drawn in software, its clear parts transparent as the
// account window's, shows exactly its scene after small items change: none
// of their pixels stay behind, and no pixel beside them is left cleared. The
// class runs at the scale of a 100 dpi display (about 1.04), where frames
// that redrew only what changed left such lines, and at a scale of 2, where
// the window still redraws only what changed.

#include "TestSupport.h"

#include "QuickWholeRepaint.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSignalSpy>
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
};

DORVIK_TEST_GUI_MAIN(TestQuickWholeRepaint)
#include "tst_quick_whole_repaint.moc"
