// The node engine through the OpenGL scene graph (Xvfb, software GL): the
// raster outline and then the distance-field outline with its material draw
// the fill and the outline band where they belong; a wider outline on the
// distance field changes only the uniforms and shows a wider band.

#include "SceneWindow.h"
#include "TestSupport.h"
#include "TextTestSupport.h"

#include "CanvasTextNodeEngine.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGNode>
#include <QtTest>

#include <memory>

namespace {

class GlEngineHost : public testsupport::SceneHost {
    Q_OBJECT
public:
    ~GlEngineHost() override { engine.clearParent(); }

    CanvasTextNodeEngine engine;
    TextOutlinePainter::LayoutInput input;
    TextOutlinePainter::PaintOptions options;

protected:
    void fill(QSGNode* root, bool) override { engine.rebuild(window(), root, this, input, options, QPointF(10, 10)); }
};

}  // namespace

class TestTextNodeEngineGl : public QObject {
    Q_OBJECT

private slots:
    void outlineRoutes()
    {
        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(500, 200);
        QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
        window.show();
        QVERIFY(testsupport::waitForSignal(swapped));
        if (window.rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
            QSKIP("needs the OpenGL scene graph");

        auto host = std::make_unique<GlEngineHost>();
        host->setParentItem(window.contentItem());
        host->setSize(QSizeF(480, 180));
        host->input.text = QStringLiteral("I");
        host->input.font = texttest::font(120);
        host->input.layoutWidth = 466;
        host->options.fillColor = QColor(0, 0, 255);
        host->engine.setSize(480, 180);
        host->engine.setOutlineColor(QColor(255, 0, 0));
        host->engine.setOutlineWidth(4);

        const QRectF ink = TextOutlinePainter::buildGlyphPath(host->input).boundingRect().translated(10, 10);
        const qreal dpr = window.effectiveDevicePixelRatio();
        auto at = [&](QPointF p) { return window.grabWindow().pixelColor((p * dpr).toPoint()); };
        const QPointF fill = ink.center();
        const QPointF band(ink.left() - 2, ink.center().y());
        const QPointF wide(ink.left() - 8, ink.center().y());
        auto isRed = [](const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
        auto isBlue = [](const QColor& c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; };

        // Raster outline first.
        QVERIFY(host->repaint());
        QCOMPARE(host->engine.lastOp(), QStringLiteral("stable"));
        QVERIFY(testsupport::waitUntil([&] { return isBlue(at(fill)) && isRed(at(band)); }));
        QCOMPARE(at(wide), QColor(Qt::white));

        // The distance field arrives and is drawn by its material.
        QTRY_VERIFY_WITH_TIMEOUT(host->engine.distanceFieldReady(), 60000);
        QCOMPARE(host->engine.lastOp(), QStringLiteral("distance-uniform"));
        QVERIFY(testsupport::waitUntil([&] { return isBlue(at(fill)) && isRed(at(band)); }));
        QCOMPARE(at(wide), QColor(Qt::white));

        // A wider outline: uniforms only, a wider band.
        host->engine.setOutlineWidth(12);
        QVERIFY(host->repaint());
        QCOMPARE(host->engine.lastOp(), QStringLiteral("distance-uniform"));
        QVERIFY(testsupport::waitUntil([&] { return isRed(at(wide)); }));
        QVERIFY(isBlue(at(fill)));
        QVERIFY(CanvasTextDistanceFieldJob::pool().waitForDone(60000));
    }
};

DORVIK_TEST_GUI_MAIN(TestTextNodeEngineGl)
#include "tst_text_node_engine_gl.moc"
