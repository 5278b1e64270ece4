#include "TestSupport.h"

#include "RoadApp.h"
#include "road_design_file.h"

#include "CanvasToolBar.h"
#include "JxPushButton.h"
#include "JxToolMenu.h"
#include "LayerCtrlFrame.h"
#include "LayerCtrlFrameItem.h"
#include "ToolBarItem.h"
#include "editorview.h"
#include "view_mainwindow.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QLabel>
#include <QQuickItem>
#include <QScreen>
#include <QTemporaryDir>

// The menus of the canvas page and the mat chooser, opened from their
// buttons in the window as it comes, show every text whole: the layer panel's
// Merge menu at the window's right edge, the canvas's right-click menu with
// its Merge menu beside it, the tool bar's "Move up" menu, and the reason a
// mat cannot take the design on its card in the mat chooser.
namespace {

road::RoadApp& app()
{
    return road::RoadApp::instance();
}

View_MainWindow* design()
{
    return app().designWindow();
}

// "text (shown of needed px)" for each visible label of the window whose
// text is cut: narrower than its text, or not whole inside each widget that
// holds it; and the window itself when it is not whole on its screen.
QStringList cutTexts(QWidget* window)
{
    QStringList cut;
    const QRect screen = window->screen()->availableGeometry();
    if (!screen.contains(window->geometry()))
        cut << QStringLiteral("the window at %1,%2 %3x%4 on a screen of %5x%6")
                   .arg(window->x())
                   .arg(window->y())
                   .arg(window->width())
                   .arg(window->height())
                   .arg(screen.width())
                   .arg(screen.height());
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(window))
            continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        bool whole = label->contentsRect().width() >= needed;
        for (QWidget* w = label; whole && w != window; w = w->parentWidget())
            whole = w->parentWidget()->rect().contains(w->geometry());
        if (!whole)
            cut << QStringLiteral("%1 (%2 of %3 px)").arg(label->text()).arg(label->contentsRect().width()).arg(needed);
    }
    return cut;
}

QStringList shownTexts(QWidget* window)
{
    QStringList texts;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (!label->text().isEmpty() && label->isVisibleTo(window))
            texts << label->text();
    return texts;
}

// A window shown with every text whole, holding the texts of the keys given
// (of that class's translations) in the program's language.
void checkWhole(QWidget* window, const char* context, const QStringList& expected)
{
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 20000);
    // The menu's size settles once its layout has run.
    QCoreApplication::processEvents();
    const QStringList shown = shownTexts(window);
    for (const QString& key : expected) {
        const QString text = QCoreApplication::translate(context, key.toUtf8().constData());
        QVERIFY2(shown.contains(text), qPrintable(QStringLiteral("%1 not in: %2").arg(text, shown.join(", "))));
    }
    const QStringList cut = cutTexts(window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

void closeMenu(QWidget* menu)
{
    menu->hide();
}

void selectAll()
{
    EditorView* canvas = design()->editorView();
    canvas->setFocus();
    QTest::keyClick(canvas, Qt::Key_A, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(canvas->document()->GetSelectElements().size() > 0, 20000);
}

QList<QQuickItem*> quickItemsNamed(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> found;
    QList<QQuickItem*> items{root};
    while (!items.isEmpty()) {
        QQuickItem* item = items.takeFirst();
        if (item->objectName() == name)
            found << item;
        items += item->childItems();
    }
    return found;
}

}  // namespace

class TestRoadMenus : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void cleanupTestCase() { app().unplugMachine(); }

    void initTestCase()
    {
        QVERIFY(app().isRunning());
        QVERIFY(m_dir.isValid());
        QVERIFY(app().clickMainPage("#sampleBtn"));
        QVERIFY(testsupport::waitUntil([] { return app().canvasElementCount() > 1; }, 30000));
        QVERIFY(testsupport::waitUntil([] { return design() && design()->isVisible(); }, 30000));
    }

    // Everything chosen, the Merge button of the layer panel at the window's
    // right edge: the menu shows its whole texts on the screen.
    void layerPanelMergeMenu()
    {
        selectAll();
        LayerCtrlFrame* layers = design()->layerCtrlFrame();
        QAbstractButton* merge = road::keyedButton(layers, QStringLiteral("merge"));
        QVERIFY(merge);
        QTRY_VERIFY_WITH_TIMEOUT(merge->isEnabled(), 20000);
        QTest::mouseClick(merge, Qt::LeftButton);
        checkWhole(layers->mergeMenu(), "LayerCtrlFrame",
                   {"cut_weld", "cut_unify", "cut_subtract", "cut_intersect", "cut_differenceSet"});
        closeMenu(layers->mergeMenu());
    }

    // A right click on the chosen design: the menu and, with the pointer on
    // its Merge row, the Merge menu beside it show their whole texts.
    void canvasRightClickMenu()
    {
        selectAll();
        EditorView* canvas = design()->editorView();
        // The window system's context menu request that follows a right
        // press on the canvas.
        const QPoint at = canvas->rect().center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, canvas->mapToGlobal(at));
        QCoreApplication::sendEvent(canvas, &rightClick);
        Jxen::JxToolMenu* menu = design()->toolMenu();
        checkWhole(menu, "View_MainWindow",
                   {"cut_Cut", "cut_Copy", "cut_MoveToFront", "cut_MoveUp", "cut_MoveDown", "cut_merge"});
        JxPushButton* mergeRow = nullptr;
        for (QWidget* row : menu->actions())
            if (row->property("key").toString() == QLatin1String("merge"))
                mergeRow = qobject_cast<JxPushButton*>(row);
        QVERIFY(mergeRow && mergeRow->isVisible());
        // The pointer comes onto the row.
        emit mergeRow->hover();
        checkWhole(design()->mergeMenu(), "View_MainWindow", {"cut_subtract", "cut_intersect", "cut_differenceSet"});
        design()->mergeMenu()->hide();
        closeMenu(menu);
    }

    // A design of two shapes on a new canvas, one longer than the machine's
    // mats; the lower one chosen in the layer panel, the tool bar's "Move up"
    // button.
    void toolBarMoveUpMenu()
    {
        EditorView* canvas = design()->editorView();
        canvas->document()->Clear();
        QTRY_COMPARE(app().canvasElementCount(), 0);
        const auto u = road::canvasUnits;
        const QString rect =
            QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"#000000\" ctype=\"_ct_jc\"/>\n");
        const QString path =
            road::writeDesignFile(m_dir.path(), QStringLiteral("long.svg"), 40, 1500,
                                  rect.arg(u(2), u(2), u(10), u(1490)) + rect.arg(u(20), u(10), u(10), u(10)));
        QVERIFY(!path.isEmpty());
        QVERIFY(app().openDesign(path));
        QTRY_COMPARE_WITH_TIMEOUT(app().canvasElementCount(), 2, 20000);

        LayerCtrlFrame* layers = design()->layerCtrlFrame();
        QTRY_VERIFY_WITH_TIMEOUT(!layers->isBuilding() && layers->pageRows(0).size() >= 2, 20000);
        // The rows from the bottom up until the one chosen can move up.
        CanvasToolBar* bar = design()->canvasToolBar();
        JxPushButton* moveUp = bar->item(BarItem_Layout)->moveUpButton();
        const QList<LayerCtrlFrameItem*> rows = layers->pageRows(0);
        for (int i = rows.size() - 1; i >= 0 && !moveUp->isEnabled(); --i) {
            QTest::mouseClick(rows.at(i), Qt::LeftButton, Qt::NoModifier, rows.at(i)->rect().center());
            testsupport::waitUntil([moveUp] { return moveUp->isEnabled(); }, 5000);
        }
        QVERIFY(moveUp->isEnabled());
        QTest::mouseClick(moveUp, Qt::LeftButton);
        checkWhole(bar->item(BarItem_Layout)->moveUpMenu(), "ToolBarItem", {"cut_MoveUpOne", "cut_MoveToFront"});
        closeMenu(bar->item(BarItem_Layout)->moveUpMenu());
    }

    // Make with a machine connected: the mat chooser's cards tell why a mat
    // cannot take the design, each reason whole on its card.
    void matChooserReasons()
    {
        QVERIFY(app().plugMachine(QStringLiteral("K8")).isValid());
        QVERIFY(app().connectMachine());
        app().clearPageMessages();
        QVERIFY(app().clickMainPage("#canvasMakeBtn"));
        QQuickItem* chooser = nullptr;
        QVERIFY(testsupport::waitUntil([&chooser] { return (chooser = app().shownMatChooser()) != nullptr; }, 30000));
        QStringList reasons;
        QStringList cut;
        QTRY_VERIFY_WITH_TIMEOUT(!quickItemsNamed(chooser, QStringLiteral("reasonText")).isEmpty(), 20000);
        for (QQuickItem* text : quickItemsNamed(chooser, QStringLiteral("reasonText"))) {
            if (!text->isVisible())
                continue;
            const QString said = text->property("text").toString();
            reasons << said;
            // The card that holds the reason.
            QQuickItem* card = text;
            while (card && !card->objectName().startsWith(QLatin1String("plateItem_")))
                card = card->parentItem();
            QVERIFY(card);
            const QRectF onCard = text->mapRectToItem(card, QRectF(0, 0, text->width(), text->height()));
            const double painted = text->property("contentWidth").toDouble();
            if (painted > text->width() + 0.5 || !QRectF(0, 0, card->width(), card->height()).contains(onCard))
                cut << QStringLiteral("%1 (%2 px of text in %3 px at %4..%5 on a card %6 wide)")
                           .arg(said)
                           .arg(painted)
                           .arg(text->width())
                           .arg(onCard.left())
                           .arg(onCard.right())
                           .arg(card->width());
        }
        QVERIFY2(!reasons.isEmpty(), "no mat card told why it cannot take the design");
        QVERIFY2(
            reasons.contains(road::shown(QStringLiteral("The design is longer than the cutting area of this mat"))),
            qPrintable(reasons.join(QStringLiteral(", "))));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadMenus)
#include "tst_road_menus.moc"
