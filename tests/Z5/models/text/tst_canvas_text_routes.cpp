// The canvas text's display routes through the OpenGL scene graph (Xvfb,
// software GL): an outlined straight text waits for its glyph fields and
// then shows the glyph atlas (fill and outline band on screen); a style
// change keeps the old glyphs until the new atlas is ready; an outline the
// atlas cannot draw falls back to the node engine; a text that only moves
// is laid out no more.

#include "TestSupport.h"
#include "TextTestSupport.h"

#include "CanvasText.h"
#include "GlyphDistanceFieldCache.h"
#include "TestCanvasPaper.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtTest>

class TestCanvasTextRoutes : public QObject {
    Q_OBJECT

    QQmlEngine* m_engine = nullptr;
    QQuickWindow* m_window = nullptr;
    CanvasPaper* m_paper = nullptr;

    QColor at(QPointF p)
    {
        return m_window->grabWindow().pixelColor((p * m_window->effectiveDevicePixelRatio()).toPoint());
    }

private slots:
    void initTestCase()
    {
        m_engine = new QQmlEngine(this);
        m_window = new QQuickWindow;
        m_window->setColor(Qt::white);
        m_window->resize(900, 400);
        QQmlComponent rootComponent(m_engine);
        rootComponent.setData("import QtQuick 2.15\nItem { width: 900; height: 400 }", QUrl());
        auto* root = qobject_cast<QQuickItem*>(rootComponent.create());
        QVERIFY(root);
        root->setParentItem(m_window->contentItem());
        m_paper = new CanvasPaper(root);
        m_paper->setSize(QSizeF(900, 400));
        QQmlEngine::setContextForObject(m_paper, m_engine->rootContext());
        QSignalSpy swapped(m_window, &QQuickWindow::frameSwapped);
        m_window->show();
        QVERIFY(testsupport::waitForSignal(swapped));
        if (m_window->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
            QSKIP("needs the OpenGL scene graph");
    }
    void cleanupTestCase() { delete m_window; }
    void cleanup() { QVERIFY(QThreadPool::globalInstance()->waitForDone(60000)); }

    // A selected text that only moves is laid out no more: every frame of
    // a drag updates its nodes from the layouts it keeps.
    void movedTextLaysOutNoMore()
    {
        auto* item = new CanvasText(m_paper);
        item->setFontFamily(texttest::font().family());
        item->setText(QStringLiteral("Moved along"));
        item->setFontSize(30);
        item->onCreated();
        item->setSelected(true);
        QSignalSpy swapped(m_window, &QQuickWindow::frameSwapped);
        item->update();
        QVERIFY(testsupport::waitForSignal(swapped));
        QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
        // One more frame takes in what the pool built; asked for, since the
        // pool may have ended before the first frame and ask for none.
        const int settled = swapped.count();
        item->update();
        QVERIFY(testsupport::waitForSignal(swapped, settled + 1));
        const quint64 before = TextLayoutEngine::layoutsRun();
        for (int step = 1; step <= 5; ++step) {
            const int frames = swapped.count();
            item->setGeometrySilent(20 + 10 * step, 30, item->width(), item->height(), 0);
            item->update();
            QVERIFY(testsupport::waitForSignal(swapped, frames + 1));
        }
        QCOMPARE(TextLayoutEngine::layoutsRun(), before);
        delete item;
    }

    void atlasRoute()
    {
        GlyphDistanceFieldCache::Cache::instance().clear();
        auto* item = new CanvasText(m_paper);
        item->setFontFamily(texttest::font().family());
        item->setText(QStringLiteral("HI"));
        item->setFontSize(60);
        item->setColor(QColor(0, 0, 255));
        item->setOutlineColor(QColor(255, 0, 0));
        item->setOutlineWidth(4);
        item->onCreated();
        QCOMPARE(item->resolveDisplayMode(), CanvasText::Outline);
        QTRY_COMPARE_WITH_TIMEOUT(item->lastRoute(), QStringLiteral("atlas"), 60000);
        QVERIFY(item->isAtlasBacked());
        QVERIFY(item->qsgOwnsGlyphsForMode(CanvasText::Outline));
        QCOMPARE(item->textAreaRoot()->opacity(), 0.0);

        const TextLayoutEngine::LayoutResult r = item->layoutResult(-1);
        const QRectF h = r.glyphs.first().bounds.translated(item->textContentOrigin());
        const QPointF stem(h.left() + 4, h.center().y());
        const QPointF band(h.left() - 2, h.center().y());
        QVERIFY(testsupport::waitUntil([&] { return at(stem).blue() > 200 && at(stem).red() < 60; }));
        QVERIFY(testsupport::waitUntil([&] { return at(band).red() > 200 && at(band).blue() < 60; }));

        // A style change keeps the old glyphs until the new atlas is ready:
        // the first update after it waits for the bold glyphs with the old
        // atlas on screen.
        texttest::LogCapture log;
        item->setFontSize(70);
        QVERIFY(item->glyphStyleTransition());
        QVERIFY(item->qsgOwnsGlyphsForMode(CanvasText::Outline));
        // The transition ends with the new atlas shown.
        QTRY_VERIFY_WITH_TIMEOUT(!item->glyphStyleTransition(), 60000);
        QCOMPARE(item->lastRoute(), QStringLiteral("atlas"));
        QCOMPARE(
            log.linesStartingWith(QStringLiteral("[TextRenderRoutePerf] sample route=atlas-prewarm-front-held")).size(),
            1);
        QVERIFY(item->isAtlasBacked());
        delete item;
    }

    // Zoomed in (raster scale 4) an outline of 70 does not fit the largest
    // spread: the engine's outline is shown instead.
    void fallbackToEngine()
    {
        auto* item = new CanvasText(m_paper);
        item->setFontFamily(texttest::font().family());
        item->setText(QStringLiteral("F"));
        item->setFontSize(30);
        item->setOutlineWidth(70);
        item->onCreated();
        m_paper->setScale(2);
        QTRY_COMPARE_WITH_TIMEOUT(item->lastRoute(), QStringLiteral("fallback-outline"), 60000);
        QVERIFY(!item->isAtlasBacked());
        QTRY_VERIFY_WITH_TIMEOUT(item->isEngineBacked(), 60000);
        m_paper->setScale(1);
        delete item;
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasTextRoutes)
#include "tst_canvas_text_routes.moc"
