// The design window as a person meets it, by clicks and keys on what shows:
// the sample project opens with nothing selected; at the default size and
// at full HD, with and without AI Creation, the canvas is the widest part
// and at full HD the whole tool bar shows; the zoom label follows a new
// canvas; Escape closes the colour pop-up; the text tool bar sets a text
// while it is typed; a typed width keeps the layer row highlighted; a typed
// position keeps two decimals; a weld keeps what lay above its shapes above
// it.

#include "TestSupport.h"

#include "RoadApp.h"
#include "road_toolbar.h"

#include "CanvasToolBar.h"
#include "ColorWorkbench.h"
#include "CutPushButton.h"
#include "JxPushButton.h"
#include "JxToolMenu.h"
#include "LineEdit.h"
#include "LayerCtrlFrame.h"
#include "LayerCtrlFrameItem.h"
#include "NoDragSplitter.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"
#include "ToolBarItem.h"
#include "editorview.h"
#include "jxmainwindow.h"
#include "view_mainwindow.h"

#include <QAbstractButton>
#include <QDockWidget>
#include <QWebEngineView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>

namespace {

road::RoadApp& app()
{
    return road::RoadApp::instance();
}

View_MainWindow* design()
{
    return app().designWindow();
}

CSVGDocument* document()
{
    return design() ? design()->document() : nullptr;
}

ToolBarItem* group(BarItem_Type type)
{
    return design()->canvasToolBar()->item(type);
}

// The window at the size, the canvas page shown and laid out for it.
bool canvasAtSize(const QSize& size)
{
    JxMainWindow* window = app().window();
    window->showNormal();
    window->resize(size);
    if (QScreen* screen = window->screen())
        window->move(screen->availableGeometry().topLeft());
    if (!app().openCanvas())
        return false;
    return testsupport::waitUntil([window, size] {
        return window->size() == size && design()->width() == window->stack()->width()
               && design()->width() == window->splitter()->width() - window->mainPageView()->width();
    });
}

// The layer panel's visible row of the element, once the panel has built it.
LayerCtrlFrameItem* layerRow(const QString& id)
{
    LayerCtrlFrameItem* found = nullptr;
    testsupport::waitUntil([&] {
        for (LayerCtrlFrameItem* row : design()->layerCtrlFrame()->findChildren<LayerCtrlFrameItem*>())
            if (row->getItemID() == id && row->isVisible())
                found = row;
        return found != nullptr;
    });
    return found;
}

bool layerPanelDone()
{
    return testsupport::waitUntil([] { return !design()->layerCtrlFrame()->isBuilding(); });
}

// A shape of the library's list on the main page, clicked onto the canvas:
// its id (empty when none came).
QString addLibraryShape(const QString& name)
{
    const int before = app().canvasElementCount();
    if (!road::clickPageText(app().mainPage(), name))
        return QString();
    if (!testsupport::waitUntil([before] { return app().canvasElementCount() == before + 1; }))
        return QString();
    const QVector<CSVGElement*> selected = document()->GetSelectElements();
    return selected.size() == 1 ? QString::fromStdWString(selected.first()->getAttribute(L"id")) : QString();
}

// The number typed into a field of the tool bar, as a person does.
bool typeIntoField(JxPushButton* field, const QString& number)
{
    return road::typeIntoToolBarField(design()->canvasToolBar(), field, number);
}

CSVGElementShape* onlySelected()
{
    const QVector<CSVGElement*> selected = document()->GetSelectElements();
    return selected.size() == 1 && selected.first()->IsShape() ? static_cast<CSVGElementShape*>(selected.first())
                                                               : nullptr;
}

}  // namespace

class TestRoadDesignWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(app().isRunning()); }

    void init()
    {
        JxMainWindow* window = app().window();
        if (QWidget* box = window->msgBoxContainer())
            box->hide();
        // AI Creation left open by a test before is closed as a person does.
        if (window->aiChatWidget() && window->aiChatWidget()->isVisible()) {
            QVERIFY(app().clickMainPage("#aiCloseBtn"));
            QTRY_VERIFY_WITH_TIMEOUT(!window->aiChatWidget()->isVisible(), 20000);
        }
        QVERIFY(canvasAtSize(QSize(1440, 900)));
    }

    // The sample opens with its layers listed and none of them selected,
    // nothing selected on the canvas either.
    void sampleOpensWithNothingSelected()
    {
        QVERIFY(app().newCanvas());
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Home")));
        QVERIFY(road::clickPageText(app().mainPage(), QStringLiteral("Sample project")));
        QVERIFY(testsupport::waitUntil([] { return app().canvasElementCount() > 0; }, 30000));
        QVERIFY(app().openCanvas());
        QVERIFY(layerPanelDone());
        QVERIFY(!design()->layerCtrlFrame()->findChildren<LayerCtrlFrameItem*>().isEmpty());
        QVERIFY(document()->GetSelectElements().isEmpty());
        QVERIFY(design()->layerCtrlFrame()->selectedRows().isEmpty());
        for (LayerCtrlFrameItem* row : design()->layerCtrlFrame()->findChildren<LayerCtrlFrameItem*>())
            QCOMPARE(row->checked(), QStringLiteral("false"));
    }

    // The canvas is wider than the layer panel, the main page's panel and
    // the AI panel; at full HD the tool bar shows every group, Size and
    // Location included. Beside AI Creation in the default window the
    // layer panel gives way to the canvas and comes back with the close.
    void theCanvasIsTheWidestPart_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("ai");
        QTest::newRow("default window") << QSize(937, 625) << false;
        QTest::newRow("default window, AI Creation") << QSize(937, 625) << true;
        QTest::newRow("full HD") << QSize(1920, 1080) << false;
        QTest::newRow("full HD, AI Creation") << QSize(1920, 1080) << true;
    }

    void theCanvasIsTheWidestPart()
    {
        QFETCH(QSize, size);
        QFETCH(bool, ai);
        JxMainWindow* window = app().window();
        QVERIFY(canvasAtSize(size));
        if (ai) {
            QVERIFY(app().clickMainPage("#canvasAiBtn"));
            QTRY_VERIFY_WITH_TIMEOUT(window->aiChatWidget() && window->aiChatWidget()->isVisible(), 30000);
            QTRY_VERIFY_WITH_TIMEOUT(design()->width() + window->aiChatWidget()->width() == window->stack()->width(),
                                     20000);
        }
        const int canvas = design()->editorView()->width();
        const int layers = design()->rightDock()->isVisible() ? design()->rightDock()->width() : 0;
        const int panel = ai ? window->aiChatWidget()->width() : 0;
        const QString widths = QStringLiteral("canvas %1, layers %2, main page %3, AI panel %4")
                                   .arg(canvas)
                                   .arg(layers)
                                   .arg(window->mainPageView()->width())
                                   .arg(panel);
        QVERIFY2(canvas > layers && canvas > window->mainPageView()->width() && canvas > panel, qPrintable(widths));
        // The tool bar runs over the layer panel too.
        QCOMPARE(design()->canvasToolBar()->width(), design()->width());
        if (size.width() >= 1920 && !ai) {
            QVERIFY(layers > 0);
            QVERIFY(!design()->canvasToolBar()->rightScrollButton()->isVisible());
            QWidget* viewport = design()->canvasToolBar()->scrollArea()->viewport();
            for (BarItem_Type type : {BarItem_Offset, BarItem_Size, BarItem_Position}) {
                ToolBarItem* item = group(type);
                QVERIFY(viewport->rect().contains(QRect(item->mapTo(viewport, QPoint(0, 0)), item->size())));
            }
        }
        if (ai) {
            QVERIFY(app().clickMainPage("#aiCloseBtn"));
            QTRY_VERIFY_WITH_TIMEOUT(!window->aiChatWidget()->isVisible(), 20000);
            QTRY_VERIFY_WITH_TIMEOUT(design()->rightDock()->isVisible(), 20000);
        }
    }

    // A zoom by the canvas's plus button, then New canvas: the new canvas
    // shows at 100 % and its label says so.
    void zoomLabelShowsTheNewCanvasScale()
    {
        QVERIFY(!addLibraryShape(QStringLiteral("Heart")).isEmpty());
        QPushButton* label = design()->editorView()->scaleButton();
        auto* zoomIn = design()->editorView()->findChild<QWidget*>(QStringLiteral("ZOOMIN_PB"));
        QVERIFY(zoomIn);
        QVERIFY(road::clickWidget(zoomIn));
        QTRY_COMPARE(label->text(), QStringLiteral("130%"));
        QCOMPARE(document()->getScale(), 1.3f);
        QVERIFY(app().newCanvas());
        QCOMPARE(document()->getScale(), 1.0f);
        QTRY_COMPARE(label->text(), QStringLiteral("100%"));
    }

    // The colour swatch opens the colour pop-up; Escape closes it and
    // leaves the shape selected.
    void escapeClosesTheColourPopup()
    {
        QVERIFY(app().newCanvas());
        QVERIFY(!addLibraryShape(QStringLiteral("Heart")).isEmpty());
        ToolBarItem* operate = group(BarItem_Operate);
        QTRY_VERIFY(operate->colorButton()->isEnabled());
        QVERIFY(road::clickWidget(operate->colorButton()));
        ColorWorkbench* popup = nullptr;
        QTRY_VERIFY((popup = operate->findChild<ColorWorkbench*>()) && popup->isVisible());
        road::pressKey(Qt::Key_Escape);
        QTRY_VERIFY(!popup->isVisible());
        QVERIFY(onlySelected());
    }

    // A new text in a full HD window: while it is typed the text tool bar
    // shows its font and size, and the whole tool bar still shows; a size
    // typed there applies, and the typing goes on.
    void textToolBarSetsTheTextWhileItIsTyped()
    {
        QVERIFY(canvasAtSize(QSize(1920, 1080)));
        QVERIFY(app().newCanvas());
        QVERIFY(app().clickMainPage("#addTextBtn"));
        QTRY_VERIFY_WITH_TIMEOUT(design()->editorView()->hasFocus(), 20000);
        road::typeText(QStringLiteral("Hi"));
        ToolBarItem* text = group(BarItem_Text);
        QTRY_VERIFY(text->isEnabled());
        QVERIFY(text->fontSizeField()->value() > 0);
        QVERIFY(!text->fontButton()->getText().isEmpty());
        QVERIFY(text->fontButton()->getText() != QLatin1String("-"));
        QTRY_VERIFY(!design()->canvasToolBar()->rightScrollButton()->isVisible());
        CSVGElementShape* typed = onlySelected();
        QVERIFY(typed && typed->getEditState());

        QVERIFY(typeIntoField(text->fontSizeField(), QStringLiteral("30")));
        QTRY_COMPARE(QString::fromStdWString(typed->getAttribute(L"font-size")), QStringLiteral("30pt"));
        QCOMPARE(text->fontSizeField()->value(), 30.0);
        QTRY_VERIFY(design()->editorView()->hasFocus());
        road::typeText(QStringLiteral("ya"));
        QTRY_COMPARE(QString::fromStdWString(typed->getNodeValue()), QStringLiteral("Hiya"));
        QVERIFY(typed->getEditState());
        QCOMPARE(onlySelected(), typed);
    }

    // A width typed for the selected shape: the shape takes it and its
    // layer row stays highlighted.
    void typedWidthKeepsTheLayerRowHighlighted()
    {
        QVERIFY(app().newCanvas());
        const QString heart = addLibraryShape(QStringLiteral("Heart"));
        QVERIFY(!heart.isEmpty());
        LayerCtrlFrameItem* row = layerRow(heart);
        QVERIFY(row);
        QTRY_COMPARE(row->checked(), QStringLiteral("true"));
        QVERIFY(typeIntoField(group(BarItem_Size)->widthField(), QStringLiteral("8")));
        QTRY_COMPARE(group(BarItem_Size)->widthField()->value(), 8.0);
        QVERIFY(layerPanelDone());
        row = layerRow(heart);
        QVERIFY(row);
        QTRY_COMPARE(row->checked(), QStringLiteral("true"));
        QVERIFY(onlySelected());
    }

    // A position typed with two decimals stays as typed.
    void typedPositionKeepsTwoDecimals()
    {
        QVERIFY(app().newCanvas());
        QVERIFY(!addLibraryShape(QStringLiteral("Heart")).isEmpty());
        JxPushButton* x = group(BarItem_Position)->posXField();
        QVERIFY(typeIntoField(x, QStringLiteral("5.25")));
        CSVGElementShape* heart = onlySelected();
        QVERIFY(heart);
        QTRY_VERIFY(qAbs(heart->getShapeCorner().x() - 5.25 * 28.35) < 0.01);
        QCOMPARE(x->value(), 5.25);
        QCOMPARE(x->lineEdit()->text(), QStringLiteral("5.25"));
    }

    // Undo and redo with the layer panel's buttons keep the selection by
    // identity: a changed shape stays selected, a deleted one comes back
    // selected, and a redone delete leaves nothing selected.
    void undoAndRedoKeepTheSelection()
    {
        QVERIFY(app().newCanvas());
        const QString rectangle = addLibraryShape(QStringLiteral("Rectangle"));
        const QString circle = addLibraryShape(QStringLiteral("Circle"));
        QVERIFY(!rectangle.isEmpty() && !circle.isEmpty());
        LayerCtrlFrame* layers = design()->layerCtrlFrame();
        QAbstractButton* undo = road::keyedButton(layers, QStringLiteral("undo"));
        QAbstractButton* redo = road::keyedButton(layers, QStringLiteral("redo"));
        QAbstractButton* remove = road::keyedButton(layers, QStringLiteral("delete"));
        QVERIFY(undo && redo && remove);
        const auto selectedIds = [] {
            QStringList ids;
            for (CSVGElement* e : document()->GetSelectElements())
                ids << QString::fromStdWString(e->getAttribute(L"id"));
            return ids;
        };

        // The panel shows the element's row, selected (asked without waiting).
        const auto rowShownSelected = [layers](const QString& id) {
            for (LayerCtrlFrameItem* row : layers->findChildren<LayerCtrlFrameItem*>())
                if (row->getItemID() == id && row->isVisible() && row->checked() == QLatin1String("true"))
                    return true;
            return false;
        };

        // The rectangle, selected by its row, made 8 wide; undone.
        LayerCtrlFrameItem* row = layerRow(rectangle);
        QVERIFY(row && road::clickWidget(row));
        QTRY_COMPARE(selectedIds(), QStringList{rectangle});
        QVERIFY(typeIntoField(group(BarItem_Size)->widthField(), QStringLiteral("8")));
        QTRY_COMPARE(group(BarItem_Size)->widthField()->value(), 8.0);
        QTRY_VERIFY(undo->isEnabled());
        QVERIFY(road::clickWidget(undo));
        QTRY_VERIFY(group(BarItem_Size)->widthField()->value() != 8.0);
        QTRY_COMPARE(selectedIds(), QStringList{rectangle});
        QVERIFY(layerPanelDone());
        QTRY_VERIFY_WITH_TIMEOUT(rowShownSelected(rectangle), 30000);
        QVERIFY(road::clickWidget(redo));
        QTRY_COMPARE(group(BarItem_Size)->widthField()->value(), 8.0);
        QCOMPARE(selectedIds(), QStringList{rectangle});

        // The circle deleted; undone it is back and selected, redone gone.
        row = layerRow(circle);
        QVERIFY(row && road::clickWidget(row));
        QTRY_COMPARE(selectedIds(), QStringList{circle});
        QTRY_VERIFY(remove->isEnabled());
        QVERIFY(road::clickWidget(remove));
        QTRY_COMPARE(app().canvasElementCount(), 1);
        // Undone at once, before the panel heard of the deletion.
        QVERIFY(road::clickWidget(undo));
        QTRY_COMPARE(app().canvasElementCount(), 2);
        QTRY_COMPARE(selectedIds(), QStringList{circle});
        QVERIFY(layerPanelDone());
        QTRY_VERIFY_WITH_TIMEOUT(rowShownSelected(circle), 30000);
        QVERIFY(road::clickWidget(redo));
        QTRY_COMPARE(app().canvasElementCount(), 1);
        QVERIFY(selectedIds().isEmpty());
    }

    // Two shapes aligned through the tool bar's Align menu, then Ctrl+G:
    // the keys group them although the menu had the focus last.
    void ctrlGGroupsAfterTheAlignMenu()
    {
        QVERIFY(app().newCanvas());
        const QString rectangle = addLibraryShape(QStringLiteral("Rectangle"));
        const QString circle = addLibraryShape(QStringLiteral("Circle"));
        QVERIFY(!rectangle.isEmpty() && !circle.isEmpty());
        LayerCtrlFrameItem* first = layerRow(rectangle);
        LayerCtrlFrameItem* second = layerRow(circle);
        QVERIFY(first && second);
        QVERIFY(road::clickWidget(first));
        QTest::mouseClick(second, Qt::LeftButton, Qt::ControlModifier, second->rect().center());
        QTRY_COMPARE(document()->GetSelectElements().size(), 2);
        ToolBarItem* layout = group(BarItem_Layout);
        QVERIFY(road::scrollToolBarTo(design()->canvasToolBar(), layout->alignButton()));
        QTRY_VERIFY(layout->alignButton()->isEnabled());
        QVERIFY(road::clickWidget(layout->alignButton()));
        QTRY_VERIFY(layout->alignMenu() && layout->alignMenu()->isVisible());
        // The pointer onto the entry and a click there: the menu's own
        // window takes it, as the window manager lets it.
        QAbstractButton* left = road::keyedButton(layout->alignMenu(), QStringLiteral("left_align"));
        QVERIFY(left);
        const QPoint at = left->mapToGlobal(left->rect().center());
        QTRY_COMPARE(QApplication::widgetAt(at), static_cast<QWidget*>(left));
        QVERIFY(road::clickAt(at));
        QTRY_VERIFY(!layout->alignMenu()->isVisible());
        QCOMPARE(document()->GetSelectElements().size(), 2);
        road::pressKey(Qt::Key_G, Qt::ControlModifier);
        // One group on the canvas, shown as one row of the layer panel.
        CSVGElement* root = document()->GetRootSVGElement();
        QTRY_COMPARE_WITH_TIMEOUT(root->childList().size(), size_t(1), 30000);
        CSVGElement* only = root->childList().front();
        QCOMPARE(only->getNodeType(), SVGNode::G);
        QCOMPARE(only->childList().size(), size_t(2));
        QVERIFY(layerPanelDone());
        QTRY_VERIFY(layerRow(QString::fromStdWString(only->getAttribute(L"id"))));
    }

    // Two of three shapes welded by the layer panel's merge menu: the star
    // that lay above them stays on top, above their path.
    void weldKeepsWhatLayAboveOnTop()
    {
        QVERIFY(app().newCanvas());
        const QString rectangle = addLibraryShape(QStringLiteral("Rectangle"));
        const QString circle = addLibraryShape(QStringLiteral("Circle"));
        const QString star = addLibraryShape(QStringLiteral("Star"));
        QVERIFY(!rectangle.isEmpty() && !circle.isEmpty() && !star.isEmpty());
        LayerCtrlFrameItem* first = layerRow(rectangle);
        LayerCtrlFrameItem* second = layerRow(circle);
        QVERIFY(first && second);
        QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, first->rect().center());
        QTest::mouseClick(second, Qt::LeftButton, Qt::ControlModifier, second->rect().center());
        QTRY_COMPARE(document()->GetSelectElements().size(), 2);

        LayerCtrlFrame* layers = design()->layerCtrlFrame();
        QAbstractButton* merge = road::keyedButton(layers, QStringLiteral("merge"));
        QVERIFY(merge);
        QTRY_VERIFY(merge->isEnabled());
        QVERIFY(road::clickWidget(merge));
        QTRY_VERIFY_WITH_TIMEOUT(layers->mergeMenu() && layers->mergeMenu()->isVisible(), 20000);
        QAbstractButton* weld = road::keyedButton(layers->mergeMenu(), QStringLiteral("weld"));
        QVERIFY(weld);
        QVERIFY(road::clickWidget(weld));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), 2, 30000);

        CSVGElement* root = document()->GetRootSVGElement();
        QVector<CSVGElement*> shapes;
        for (CSVGElement* child : root->childList())
            if (child && child->IsShape())
                shapes.append(child);
        QCOMPARE(shapes.size(), 2);
        QCOMPARE(QString::fromStdWString(shapes.last()->getAttribute(L"id")), star);
        QCOMPARE(QString::fromStdWString(shapes.first()->getTagName()), QStringLiteral("path"));
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadDesignWindow)
#include "tst_road_design_window.moc"
