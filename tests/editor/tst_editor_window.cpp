// The design window's frame: form, docks, canvas show / hide / new, toasts,
// window events and the scroll bars that follow the canvas.

#include "TestSupport.h"

#include "JxToastEx.h"

#include "CToastWidget.h"
#include "CanvasToolBar.h"
#include "JxToolMenu.h"
#include "EditorHost.h"
#include "LayerCtrlFrame.h"
#include "SVGDocument/SVGDocument.h"
#include "View_Menu_Frame.h"
#include "editorview.h"
#include "view_mainwindow.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDockWidget>
#include <QGridLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QtTest>

namespace {

// A shown design window whose view is 800 x 600.
struct ShownWindow {
    View_MainWindow window{nullptr, nullptr};
    ShownWindow()
    {
        window.resize(1200, 800);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
    EditorView* view() { return window.editorView(); }
    CSVGDocument& doc() { return *window.document(); }
    // The canvas extent in view pixels.
    QRectF mapped() { return view()->getScreenMat().mapRect(QRectF(0, 0, 14175, 14175)); }
};

}  // namespace

class TestEditorWindow : public QObject {
    Q_OBJECT

private:
    QStringList m_messages;

private slots:
    void init()
    {
        m_messages.clear();
        EditorHost::instance()->clearHooks();
        EditorHost::instance()->sendMsgHook = [this](const QString& page, const QString& method,
                                                     const QString& payload) {
            m_messages << page + QLatin1Char('|') + method + QLatin1Char('|') + payload;
        };
    }

    void cleanup() { EditorHost::instance()->clearHooks(); }

    void buildsTheFormWithItsNamesAndDocks()
    {
        View_MainWindow window(nullptr, nullptr);
        QCOMPARE(window.objectName(), QStringLiteral("View_MainWindow"));
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("centralwidget")));
        QVERIFY(window.findChild<QGridLayout*>(QStringLiteral("gridLayout_2")));
        QVERIFY(window.findChild<QGridLayout*>(QStringLiteral("gLay_view")));
        QVERIFY(window.findChild<QMenuBar*>(QStringLiteral("menubar")));
        QVERIFY(window.findChild<QStatusBar*>(QStringLiteral("statusbar")));
        QVERIFY(window.editorView());
        QVERIFY(window.document());
        QCOMPARE(window.document()->parent(), window.editorView());

        QCOMPARE(window.leftDock()->width(), 0);
        QCOMPARE(window.leftDock()->widget(), window.menuFrame());
        QCOMPARE(window.rightDock()->minimumWidth(), 338);
        QCOMPARE(window.rightDock()->maximumWidth(), 600);
        QCOMPARE(window.rightDock()->features(), QDockWidget::NoDockWidgetFeatures);
        QCOMPARE(window.rightDock()->widget(), window.layerCtrlFrame());
        QCOMPARE(window.dockWidgetArea(window.rightDock()), Qt::RightDockWidgetArea);

        QCOMPARE(window.verticalBar()->maximum(), 14155);
        QCOMPARE(window.horizontalBar()->maximum(), 14155);
        QCOMPARE(window.verticalBar()->orientation(), Qt::Vertical);
        QCOMPARE(window.horizontalBar()->singleStep(), 50);
        QCOMPARE(window.verticalBar()->singleStep(), 1);
        QCOMPARE(window.lastVerticalValue(), 20);
        QVERIFY(window.guideTimer()->isSingleShot());
        QVERIFY(!window.guideTimer()->isActive());
    }

    void newCanvasClearsShowsAndAllowsMake()
    {
        View_MainWindow window(nullptr, nullptr);
        window.show();
        emit window.menuFrame()->buttonGroup()->idClicked(View_Menu_Frame::Image);
        window.hideCanvas();
        QVERIFY(!window.isCanvasViewVisible());
        QVERIFY(!window.rightDock()->isVisible());

        QSignalSpy changes(&window, &View_MainWindow::canvasItemChange);
        window.newCanvas();
        // The report of the cleared document consumes the new-canvas flag
        // without a message of its own, and the emptied layer list is no
        // design change.
        QVERIFY(!window.isNewCanvas());
        QCOMPARE(changes.size(), 0);
        QVERIFY(window.isCanvasViewVisible());
        QVERIFY(window.rightDock()->isVisible());
        QCOMPARE(window.menuFrame()->currentItem(), -1);
        QCOMPARE(m_messages.size(), 1);
        const QStringList parts = m_messages.first().split(QLatin1Char('|'));
        QCOMPARE(parts.value(0), QStringLiteral("MainPage"));
        QCOMPARE(parts.value(1), QStringLiteral("MakeEnableCheck"));
        const QJsonObject body = QJsonDocument::fromJson(parts.value(2).toUtf8()).object();
        QCOMPARE(body.value(QStringLiteral("isVilable")).toString(), QStringLiteral("1"));
        QCOMPARE(parts.value(2), QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Indented)));
    }

    void showCanvasResetsTheMenuAndHideCanvasHidesBoth()
    {
        ShownWindow w;
        emit w.window.menuFrame()->buttonGroup()->idClicked(View_Menu_Frame::Phrase);
        w.window.hideCanvas();
        QVERIFY(!w.window.isCanvasViewVisible());
        QVERIFY(!w.window.rightDock()->isVisible());
        w.window.showCanvas();
        QVERIFY(w.window.isCanvasViewVisible());
        QVERIFY(w.window.rightDock()->isVisible());
        QCOMPARE(w.window.menuFrame()->currentItem(), -1);
        QVERIFY(m_messages.isEmpty());
    }

    void smallServicesOfTheFrame()
    {
        View_MainWindow window(nullptr, nullptr);
        window.setupStatusBar();
        auto* label = window.form()->statusbar->findChild<QLabel*>();
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("(0,0)"));
        QCOMPARE(label->minimumSize(), QSize(200, 15));
        QVERIFY(!window.form()->statusbar->isSizeGripEnabled());

        window.onChangeEditViewToCursor(int(Qt::PointingHandCursor));
        QCOMPARE(window.editorView()->cursor().shape(), Qt::PointingHandCursor);

        QVERIFY(window.maybeSave());
        Jxen::JxToolMenu* menu = window.toolMenu();
        window.setObjNULL();
        QVERIFY(!window.toolMenu());
        QVERIFY(!window.mergeMenu());
        QVERIFY(!window.canvasArea());
        QCOMPARE(menu->parent(), &window);
    }

    void viewFileSignalIsForwarded()
    {
        View_MainWindow window(nullptr, nullptr);
        QSignalSpy files(&window, &View_MainWindow::loadSvgFilePath);
        emit window.editorView()->loadSvgFilePath(QStringLiteral("drawing.svg"));
        QCOMPARE(files.count(), 1);
        QCOMPARE(files.first().first().toString(), QStringLiteral("drawing.svg"));
    }

    // ---- Toasts --------------------------------------------------------------------------------

    void toastIsPlacedDarkAndWhite_data()
    {
        QTest::addColumn<bool>("center");
        QTest::newRow("centred on the point") << true;
        QTest::newRow("corner at the point") << false;
    }

    void toastIsPlacedDarkAndWhite()
    {
        QFETCH(bool, center);
        ShownWindow w;
        w.window.showToast(QStringLiteral("cut_RenameSuccess"), 500, 300, 14, center);
        CToastWidget* toast = w.window.currentToast();
        QVERIFY(toast);
        QVERIFY(toast->isVisible());
        QCOMPARE(toast->parentWidget(), &w.window);
        QCOMPARE(toast->contentText(), QStringLiteral("cut_RenameSuccess"));
        QCOMPARE(toast->backgroundColor(), QColor(36, 36, 33, 204));
        const QPoint expected = center ? QPoint(500 - toast->width() / 2, 300 - toast->height() / 2) : QPoint(500, 300);
        QCOMPARE(toast->pos(), expected);
        if (center && toast->size() == QSize(200, 40))
            QCOMPARE(toast->pos(), QPoint(400, 280));
        auto* timer = toast->findChild<QTimer*>(QStringLiteral("toastTimer"));
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), View_MainWindow::kToastMs);
    }

    void eachToastKeepsItsOwnTime()
    {
        ShownWindow w;
        w.window.setToastDuration(50);
        w.window.showToast(QStringLiteral("first"), 10, 10, 14, false);
        QPointer<CToastWidget> first = w.window.currentToast();
        w.window.setToastDuration(60000);
        w.window.showToast(QStringLiteral("second"), 10, 10, 14, false);
        QPointer<CToastWidget> second = w.window.currentToast();
        // The first toast is closed at once, and its timer goes with it.
        QTRY_VERIFY(first.isNull());
        QVERIFY(second);
        QCOMPARE(second->contentText(), QStringLiteral("second"));
        QVERIFY(second->isVisible());
        QCOMPARE(second->findChildren<QTimer*>().size(), 1);

        // A toast closes itself when its own time is up, a time long enough
        // to read its text.
        w.window.setToastDuration(50);
        const QString sentence = QStringLiteral("The design could not be renamed. Try another name.");
        w.window.showToast(sentence, 10, 10, 14, false);
        QTRY_VERIFY(second.isNull());
        auto* timer = w.window.currentToast()->findChild<QTimer*>(QStringLiteral("toastTimer"));
        QCOMPARE(timer->interval(), Jxen::JxToastEx::lifeFor(sentence, 50));
        QVERIFY(timer->interval() >= 3000);
        timer->start(0);
        QTRY_VERIFY(!w.window.currentToast());
    }

    // ---- Window events -------------------------------------------------------------------------

    void pressOutsideTheToolMenuHidesIt()
    {
        ShownWindow w;
        Jxen::JxToolMenu* menu = w.window.toolMenu();
        menu->setGeometry(w.window.mapToGlobal(QPoint(100, 100)).x(), w.window.mapToGlobal(QPoint(100, 100)).y(), 200,
                          200);
        // The window takes the focus first (a focus change closes the menu by itself).
        QTest::mouseClick(&w.window, Qt::LeftButton, Qt::NoModifier, QPoint(600, 600));
        menu->show();
        QTest::mousePress(&w.window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
        QVERIFY(menu->isVisible());
        QTest::mousePress(&w.window, Qt::LeftButton, Qt::NoModifier, QPoint(600, 600));
        QVERIFY(!menu->isVisible());
    }

    void releaseEndsALayerDragAndCloseIsAccepted()
    {
        ShownWindow w;
        LayerCtrlFrame* panel = w.window.layerCtrlFrame();
        STRUCT_ELEMENT_DATA record;
        record.nodeType = 72;
        record.attrs.insert(QStringLiteral("id"), QStringLiteral("box"));
        record.attrs.insert(QStringLiteral("fill"), QStringLiteral("#FF0000"));
        panel->addSvgRootElement({record}, L"root", {});
        QList<LayerCtrlFrameItem*> marked = panel->pageRows(0) + panel->pageRows(1);
        QCOMPARE(marked.size(), 3);
        for (LayerCtrlFrameItem* row : marked)
            row->setDrawDragPos(true, Qt::red);
        QTest::mouseRelease(&w.window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // The drop marks of both pages are gone.
        for (LayerCtrlFrameItem* row : marked)
            QVERIFY(!row->drawDragPos());
        QCloseEvent close;
        QApplication::sendEvent(&w.window, &close);
        QVERIFY(close.isAccepted());
    }

    // ---- Scroll bars ----------------------------------------------------------------------------

    void draggingABarPansTheCanvas()
    {
        ShownWindow w;
        QScrollBar* bar = w.window.verticalBar();
        bar->setValue(300);
        const qreal top = w.mapped().y();
        bar->setValue(350);
        QCOMPARE(w.mapped().y(), top - 50);
        QCOMPARE(w.window.lastVerticalValue(), 350);

        QScrollBar* across = w.window.horizontalBar();
        across->setValue(400);
        const qreal left = w.mapped().x();
        across->setValue(450);
        QCOMPARE(w.mapped().x(), left - 50);
    }

    void barEndsPutTheCanvasEdges()
    {
        ShownWindow w;
        QScrollBar* bar = w.window.horizontalBar();
        bar->setValue(500);
        bar->setValue(bar->minimum());
        const QRect visible = w.view()->getCanvasScreenRect();
        QCOMPARE(w.mapped().x(), qreal(visible.left() + 20));
        bar->setValue(bar->maximum());
        QCOMPARE(w.mapped().x() + w.mapped().width(), qreal(visible.left() + visible.width()));

        QScrollBar* vertical = w.window.verticalBar();
        vertical->setValue(vertical->maximum());
        QCOMPARE(w.mapped().y() + w.mapped().height(), qreal(visible.top() + visible.height()));
        vertical->setValue(vertical->minimum());
        QCOMPARE(w.mapped().y(), qreal(visible.top() + 20));
    }

    void barsFollowAPanAndTheNextStepMovesOneStep()
    {
        ShownWindow w;
        QScrollBar* bar = w.window.verticalBar();
        bar->setValue(1000);
        // A pan of the canvas with the mouse or the keys, reported by the view.
        w.doc().moveCanvas(0, -137, false);
        emit w.view()->sig_canvasMove(0, 137);
        QCOMPARE(bar->value(), int(20 - w.mapped().y()));
        QCOMPARE(w.window.lastVerticalValue(), bar->value());
        const qreal top = w.mapped().y();
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(w.mapped().y(), top - 1);

        QScrollBar* across = w.window.horizontalBar();
        across->setValue(1000);
        w.doc().moveCanvas(-77, 0, false);
        emit w.view()->sig_canvasMove(77, 0);
        QCOMPARE(across->value(), int(20 - w.mapped().x()));
        const qreal left = w.mapped().x();
        across->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(w.mapped().x(), left - 50);
    }

    void barsTakeTheRangeOfAZoom()
    {
        ShownWindow w;
        w.view()->zoomScale(0.5f);
        const QRect visible = w.view()->getCanvasScreenRect();
        QCOMPARE(w.window.verticalBar()->maximum(), int(w.mapped().height() - visible.height()));
        QCOMPARE(w.window.horizontalBar()->maximum(), int(w.mapped().width() - visible.width()));
        QCOMPARE(w.window.verticalBar()->value(), int(20 - w.mapped().y()));
        QCOMPARE(w.window.lastHorizontalValue(), w.window.horizontalBar()->value());

        // Showing the window again does not reset the bars.
        w.window.verticalBar()->setValue(700);
        const qreal top = w.mapped().y();
        w.window.hide();
        w.window.show();
        QCOMPARE(w.window.verticalBar()->value(), 700);
        QCOMPARE(w.mapped().y(), top);

        // Zoomed out until the canvas fits, the bars stay at 0.
        w.view()->zoomScale(0.03f);
        QCOMPARE(w.window.verticalBar()->maximum(), 0);
        QCOMPARE(w.window.verticalBar()->value(), 0);
    }
};

DORVIK_TEST_MAIN(TestEditorWindow)
#include "tst_editor_window.moc"
