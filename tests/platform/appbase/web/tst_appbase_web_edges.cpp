#include "TestSupport.h"

#include "JxWebView.h"

#include <QScreen>
#include <QSignalSpy>
#include <QWindow>

// At a fractional scale (this test runs at 100/96, a 100 dpi screen) a web
// view that narrows in a translucent window, as the main window's page
// beside the canvas does, shows its page up to its last screen pixels: the
// right-most column and the bottom rows are the page's, not left empty.
class TestAppbaseWebEdges : public QObject {
    Q_OBJECT

    static QImage screenOf(QWidget* window)
    {
        return window->windowHandle()->screen()->grabWindow(window->winId()).toImage();
    }

private slots:
    void pageReachesTheViewsLastPixels_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("strip beside the AI panel") << 104;
        QTest::newRow("panel of a small window") << 220;
        QTest::newRow("panel of its own width") << 360;
    }

    void pageReachesTheViewsLastPixels()
    {
        QFETCH(int, width);
        QWidget window;
        window.setAttribute(Qt::WA_TranslucentBackground);
        window.resize(480, 300);
        auto* view = new JxWebView(&window);
        view->setGeometry(0, 0, width + 60, 240);
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        view->setHtml(QStringLiteral("<html><body style='margin:0;background:#123456'></body></html>"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(loaded.wait(60000));

        const qreal ratio = window.devicePixelRatioF();
        QVERIFY2(ratio != qRound(ratio), "the test needs a fractional scale");
        const QColor page(0x12, 0x34, 0x56);
        QVERIFY(testsupport::waitUntil([&] { return screenOf(&window).pixelColor(width, 100) == page; }, 60000));
        view->resize(width, 240);

        // The screen pixels wholly inside the view.
        const int right = int(width * ratio) - 1;
        const int bottom = int(240 * ratio) - 1;
        QString seen;
        const auto edgesShowThePage = [&] {
            const QImage shot = screenOf(&window);
            for (int y = 0; y <= bottom; y += 5) {
                if (shot.pixelColor(right, y) != page) {
                    seen =
                        QStringLiteral("column %1, row %2: %3").arg(right).arg(y).arg(shot.pixelColor(right, y).name());
                    return false;
                }
            }
            for (int x = 0; x <= right; x += 5) {
                if (shot.pixelColor(x, bottom) != page) {
                    seen = QStringLiteral("row %1, column %2: %3")
                               .arg(bottom)
                               .arg(x)
                               .arg(shot.pixelColor(x, bottom).name());
                    return false;
                }
            }
            // What was the page's right of the view is left.
            if (shot.pixelColor(right + 4, bottom / 2) == page) {
                seen = QStringLiteral("the view did not narrow");
                return false;
            }
            return true;
        };
        QVERIFY2(testsupport::waitUntil(edgesShowThePage, 20000), qPrintable(seen));
    }
};

DORVIK_TEST_WEB_MAIN(TestAppbaseWebEdges)

#include "tst_appbase_web_edges.moc"
