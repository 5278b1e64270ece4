// The offset effect of the design window's tool bar, as a user meets it: a
// design on the canvas, everything selected, the tool bar scrolled to
// "Offset effect" and the button clicked where it shows. The panel must show
// on top of the window (what lies under its controls is the panel), its
// preview must come onto the canvas, Apply must add the outlines to the
// design as one undo step, and all of it in the window's normal size and
// when it fills the screen.

#include "TestSupport.h"

#include "RoadApp.h"

#include "CanvasToolBar.h"
#include "JxPushButton.h"
#include "SVGDocument/SVGDocument.h"
#include "Undo/SVGElementUndoCommand.h"
#include "editorview.h"
#include "jxmainwindow.h"
#include "offestoolWidget.h"
#include "view_mainwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The widget a user's pointer meets at the centre of `target` (what shows on
// top there), or null.
QWidget* shownAt(QWidget* target)
{
    return QApplication::widgetAt(target->mapToGlobal(target->rect().center()));
}

// What lies on top of the control, for failure messages.
QByteArray onTopOf(QWidget* target)
{
    QWidget* top = shownAt(target);
    QByteArray text = top ? QByteArray(top->metaObject()->className()) + " " + top->objectName().toUtf8() : "nothing";
    for (QWidget* w = top ? top->parentWidget() : nullptr; w; w = w->parentWidget())
        text += " < " + QByteArray(w->metaObject()->className()) + " " + w->objectName().toUtf8();
    return text;
}

bool showsOnTop(QWidget* target)
{
    QWidget* top = shownAt(target);
    return top && (top == target || target->isAncestorOf(top));
}

// A click where the control shows, delivered to whatever lies on top there.
bool clickWhereShown(QWidget* target)
{
    if (!target->isVisible() || !showsOnTop(target)) {
        qWarning() << "road: on" << target << "lies" << onTopOf(target);
        return false;
    }
    QWidget* top = shownAt(target);
    QTest::mouseClick(top, Qt::LeftButton, Qt::NoModifier,
                      top->mapFromGlobal(target->mapToGlobal(target->rect().center())));
    return true;
}

// The offset button in the viewport of the tool bar's row: the row scrolled
// by its right arrow, as a user does in a narrow window.
bool scrollToOffsetButton(CanvasToolBar* bar, QWidget* button)
{
    QWidget* viewport = bar->scrollArea()->viewport();
    auto inView = [&] {
        const QRect r(button->mapTo(viewport, QPoint(0, 0)), button->size());
        return viewport->rect().contains(r);
    };
    for (int click = 0; click < 20 && !inView(); ++click) {
        QPushButton* right = bar->rightScrollButton();
        if (!right->isVisible())
            break;
        const int before = bar->scrollArea()->horizontalScrollBar()->value();
        QTest::mouseClick(right, Qt::LeftButton);
        testsupport::waitUntil([&] { return bar->scrollArea()->horizontalScrollBar()->value() != before; });
        // The arrow scrolls in ticks until its timer ends.
        testsupport::waitUntil([&] { return bar->findChildren<QTimer*>().isEmpty(); });
    }
    return inView();
}

int previewCount(EditorView* view)
{
    return view->document() ? view->document()->offsetPreviews().size() : 0;
}

}  // namespace

class TestRoadOffset : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        road::RoadApp& app = road::RoadApp::instance();
        QVERIFY(app.isRunning());
        QVERIFY(dir.isValid());
        QVERIFY(app.openCanvas());
    }

    void offsetEffectPreviewsAndApplies_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("normal window") << false;
        QTest::newRow("window filling the screen") << true;
    }

    void offsetEffectPreviewsAndApplies()
    {
        QFETCH(bool, fullScreen);
        road::RoadApp& app = road::RoadApp::instance();
        JxMainWindow* main = app.window();
        if (fullScreen)
            main->showFullScreen();
        else
            main->showNormal();
        QVERIFY(app.openCanvas());
        View_MainWindow* design = app.designWindow();
        EditorView* view = design->editorView();
        QVERIFY(view && view->document());
        view->document()->Clear();
        QTRY_COMPARE(app.canvasElementCount(), 0);
        QVERIFY(app.openDesign(road::writeRoadDesign(dir.path())));
        const int shapes = app.canvasElementCount();
        QVERIFY(shapes > 0);
        const int undoSteps = view->document()->undoManager()->count();

        // Everything selected (Ctrl+A on the canvas).
        view->setFocus();
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QTRY_VERIFY(!view->document()->GetSelectElements().isEmpty());

        CanvasToolBar* bar = design->canvasToolBar();
        JxPushButton* offset = bar->item(BarItem_Offset)->offsetButton();
        QTRY_VERIFY(offset->isEnabled());
        QVERIFY(scrollToOffsetButton(bar, offset));
        QVERIFY(clickWhereShown(offset));

        // The panel shows over the window, with its controls on top.
        offestoolWidget* panel = offestoolWidget::instance();
        QTRY_VERIFY(panel->isVisible());
        QVERIFY2(showsOnTop(panel->applyButton()), "on the panel's Apply lies " + onTopOf(panel->applyButton()));
        QVERIFY(showsOnTop(panel->distanceField()));
        const QRect onScreen(panel->mapToGlobal(QPoint(0, 0)), panel->size());
        QVERIFY2(main->frameGeometry().contains(onScreen.center()), "the offset panel shows outside the window");

        // A typed distance previews the outlines on the canvas.
        QVERIFY(clickWhereShown(panel->distanceField()));
        panel->distanceField()->selectAll();
        QTest::keyClicks(panel->distanceField(), QStringLiteral("0.5"));
        QTest::keyClick(panel->distanceField(), Qt::Key_Return);
        QVERIFY(panel->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(previewCount(view) > 0, 20000);
        QCOMPARE(app.canvasElementCount(), shapes);

        // Apply adds them to the design as one undo step and closes the panel.
        QVERIFY(clickWhereShown(panel->applyButton()));
        QTRY_VERIFY_WITH_TIMEOUT(app.canvasElementCount() > shapes, 20000);
        QTRY_VERIFY(!panel->isVisible());
        QCOMPARE(view->document()->undoManager()->count(), undoSteps + 1);
        QCOMPARE(previewCount(view), 0);
        main->showNormal();
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadOffset)
#include "tst_road_offset.moc"
