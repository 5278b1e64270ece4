// The paper's key, wheel and context-menu front end in a shown window: Space
// panning and where Space belongs to a text field, Escape, several papers in
// one program, deactivation during a chrome gesture, the wheel's zoom and
// scrolling, and the context menu rules.
#include "TestSupport.h"

#include "CanvasSelectionChrome.h"
#include "PaperFixture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QNativeGestureEvent>
#include <QWheelEvent>

using namespace paperfixture;

namespace {

class FakeFlickable : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(double contentX MEMBER contentX)
    Q_PROPERTY(double contentY MEMBER contentY)
    Q_PROPERTY(double contentWidth MEMBER contentWidth)

public:
    using QQuickItem::QQuickItem;
    double contentX = 0;
    double contentY = 0;
    double contentWidth = 10000;
};

// A paper inside a scrolling workspace in a shown, active window.
struct Workspace {
    Workspace()
    {
        window.resize(900, 600);
        flickable = new FakeFlickable(window.contentItem());
        flickable->setSize(QSizeF(900, 600));
        paper = new CanvasPaper(flickable);
        paper->setTransformOrigin(QQuickItem::TopLeft);
        a = addShape(*paper, QStringLiteral("A"), 100, 100);
        b = addShape(*paper, QStringLiteral("B"), 300, 100);
        window.show();
        window.requestActivate();
    }
    bool ready() { return QTest::qWaitForWindowActive(&window); }
    // Whether the paper's filter takes a key event sent to the window.
    bool paperTakes(int k, QEvent::Type type = QEvent::KeyPress, bool repeat = false)
    {
        QKeyEvent event(type, k, Qt::NoModifier, QString(), repeat);
        return static_cast<QObject*>(paper)->eventFilter(&window, &event);
    }

    QQuickWindow window;
    FakeFlickable* flickable = nullptr;
    CanvasPaper* paper = nullptr;
    CanvasShape* a = nullptr;
    CanvasShape* b = nullptr;
};

}  // namespace

class TestCanvasPaperInput : public QObject {
    Q_OBJECT

private slots:
    void spacePansUnlessATextTakesIt()
    {
        Workspace w;
        QVERIFY(w.ready());
        w.paper->takeKeyboardFocus();
        QSignalSpy panning(w.paper, &CanvasPaper::spacePanningChanged);
        QVERIFY(w.paperTakes(Qt::Key_Space));
        QVERIFY(w.paper->spacePanning());
        QVERIFY(w.paperTakes(Qt::Key_Space, QEvent::KeyPress, true));
        QVERIFY(w.paperTakes(Qt::Key_Space, QEvent::KeyRelease, true));
        QVERIFY(w.paper->spacePanning());
        QVERIFY(w.paperTakes(Qt::Key_Space, QEvent::KeyRelease));
        QVERIFY(!w.paper->spacePanning());
        QCOMPARE(panning.count(), 2);

        // Typed into a text field, Space reaches the text.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nTextInput { width: 100; height: 20 }", QUrl());
        QScopedPointer<QObject> created(component.create());
        auto* input = qobject_cast<QQuickItem*>(created.data());
        QVERIFY2(input, qPrintable(component.errorString()));
        input->setParentItem(w.window.contentItem());
        input->forceActiveFocus();
        QTRY_COMPARE_WITH_TIMEOUT(w.window.activeFocusItem(), input, 10000);
        QVERIFY(!w.paperTakes(Qt::Key_Space));
        QVERIFY(!w.paper->spacePanning());
    }

    void escapeClearsAnExistingSelectionOnly()
    {
        Workspace w;
        QVERIFY(w.ready());
        w.paper->takeKeyboardFocus();
        QVERIFY(!w.paperTakes(Qt::Key_Escape));
        w.paper->selectItem(w.a);
        QVERIFY(w.paperTakes(Qt::Key_Escape));
        QCOMPARE(w.paper->selectedItem(), nullptr);

        // A dialog of the same window that holds the focus keeps its Escape.
        auto* overlay = new QQuickItem(w.window.contentItem());
        overlay->setFlag(QQuickItem::ItemIsFocusScope);
        overlay->forceActiveFocus();
        QTRY_COMPARE_WITH_TIMEOUT(w.window.activeFocusItem(), overlay, 10000);
        w.paper->selectItem(w.a);
        QVERIFY(!w.paperTakes(Qt::Key_Escape));
        QCOMPARE(w.paper->selectedItem(), w.a);
    }

    // Of two editor tabs only the shown paper takes Space and Escape.
    void aHiddenPaperLeavesTheKeysAlone()
    {
        Workspace w;
        QVERIFY(w.ready());
        auto* hidden = new CanvasPaper(w.flickable);
        hidden->setVisible(false);
        CanvasShape* h = addShape(*hidden, QStringLiteral("H"), 10, 10);
        hidden->selectItem(h);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QVERIFY(!static_cast<QObject*>(hidden)->eventFilter(&w.window, &escape));
        QCOMPARE(hidden->selectedItem(), h);
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        QVERIFY(!static_cast<QObject*>(hidden)->eventFilter(&w.window, &space));
        QVERIFY(!hidden->spacePanning());
        // Events for other objects are not the paper's either.
        w.paper->selectItem(w.a);
        QVERIFY(!static_cast<QObject*>(w.paper)->eventFilter(w.flickable, &escape));
        QCOMPARE(w.paper->selectedItem(), w.a);
    }

    void deactivationCancelsAChromeGesture()
    {
        Workspace w;
        QVERIFY(w.ready());
        w.paper->selectItem(w.a);
        CanvasSelectionChrome* chrome = w.paper->selectionChrome();
        QVERIFY(chrome->beginAtPaperPoint(QPointF(200, 200), w.paper->mapToScene(QPointF(200, 200))));
        QVERIFY(w.a->isDragging());
        QEvent deactivate(QEvent::WindowDeactivate);
        QVERIFY(!static_cast<QObject*>(w.paper)->eventFilter(&w.window, &deactivate));
        QVERIFY(!chrome->interactionActive());
        QVERIFY(!w.a->isDragging());
    }

    void wheelZoomsAndScrolls()
    {
        Workspace w;
        QVERIFY(w.ready());
        const QPointF pos(200, 150);
        QWheelEvent zoom(pos, w.paper->mapToGlobal(pos), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                         Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w.paper, &zoom);
        QVERIFY(qAbs(w.paper->zoom() - 1.1) < 1e-9);
        // The point under the pointer stays put.
        QVERIFY(qAbs(w.flickable->contentX - (200 * 1.1 - 200)) < 1e-6);

        w.flickable->contentX = 500;
        w.flickable->contentY = 500;
        QWheelEvent scroll(pos, w.paper->mapToGlobal(pos), QPoint(), QPoint(-30, -60), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w.paper, &scroll);
        QCOMPARE(w.flickable->contentX, 530.0);
        QCOMPARE(w.flickable->contentY, 560.0);
        QWheelEvent sideways(pos, w.paper->mapToGlobal(pos), QPoint(), QPoint(0, -40), Qt::NoButton, Qt::ShiftModifier,
                             Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w.paper, &sideways);
        QCOMPARE(w.flickable->contentX, 570.0);
        QCOMPARE(w.flickable->contentY, 560.0);
    }

    // The trackpad pinch arrives as a native gesture on the window.
    void pinchZoomsAtThePointer()
    {
        Workspace w;
        QVERIFY(w.ready());
        const QPointF local(200, 150);
        const QPointF global = w.flickable->mapToGlobal(local);
        QNativeGestureEvent pinch(Qt::ZoomNativeGesture, nullptr, local, local, global, 0.5, 0, 0);
        QVERIFY(static_cast<QObject*>(w.paper)->eventFilter(&w.window, &pinch));
        QVERIFY(qAbs(w.paper->zoom() - 1.5) < 1e-9);
        QVERIFY(qAbs(w.flickable->contentX - (200 * 1.5 - 200)) < 1e-6);
        // Outside the workspace, or on a hidden paper, the gesture is not taken.
        const QPointF outside = w.flickable->mapToGlobal(QPointF(2000, 2000));
        QNativeGestureEvent far(Qt::ZoomNativeGesture, nullptr, local, local, outside, 0.5, 0, 0);
        QVERIFY(!static_cast<QObject*>(w.paper)->eventFilter(&w.window, &far));
        w.paper->setVisible(false);
        QVERIFY(!static_cast<QObject*>(w.paper)->eventFilter(&w.window, &pinch));
        QVERIFY(qAbs(w.paper->zoom() - 1.5) < 1e-9);
    }

    void contextMenuRules()
    {
        Workspace w;
        QVERIFY(w.ready());
        QSignalSpy menu(w.paper, &CanvasPaper::contextMenuRequested);
        // Nothing selected: the paper asks for the blank menu on release.
        w.paper->handleContextMenuAt(20, 20);
        QCOMPARE(menu.count(), 0);
        w.paper->handleReleaseAt(20, 20, Qt::RightButton);
        QCOMPARE(menu.count(), 1);
        QCOMPARE(menu.last().at(2).toBool(), false);

        w.paper->selectItem(w.a);
        w.paper->handleContextMenuAt(150, 150, 11, 22);
        QCOMPARE(menu.count(), 2);
        QCOMPARE(menu.last().at(0).toDouble(), 11.0);
        QCOMPARE(menu.last().at(2).toBool(), true);
        // Outside the selection it is cleared and nothing is asked yet.
        w.paper->handleContextMenuAt(700, 500);
        QCOMPARE(menu.count(), 2);
        QCOMPARE(w.paper->selectedItem(), nullptr);
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasPaperInput)
#include "tst_canvas_paper_input.moc"
