// The design window's side of the element records: what reaches the layer
// panel, when canvasItemChange() announces a change (new-canvas suppression,
// the deferred update), device and unit changes, the tool menu's hiding on
// presses outside the window, the warning toast and the neutral answers of
// the queries on an empty design.

#include "TestSupport.h"

#include "CanvasToolBar.h"
#include "EditorHost.h"
#include "JxPushButton.h"
#include "JxToastEx.h"
#include "JxToolMenu.h"
#include "../layerctrlframe/LayerFixtures.h"
#include "LayerCtrlFrame.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElement.h"
#include "editorview.h"
#include "view_mainwindow.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>

namespace {

// Records of rectangles named "r<index>".
QVector<STRUCT_ELEMENT_DATA> records(std::initializer_list<int> indexes, const QString& name = QString())
{
    QVector<STRUCT_ELEMENT_DATA> out;
    for (int index : indexes) {
        const QString id = QStringLiteral("r%1").arg(index);
        STRUCT_ELEMENT_DATA record = layerfixtures::rectRecord(id, QRectF(0, 0, 10, 10), QStringLiteral("#FF0000"),
                                                               QStringLiteral("_ct_jc"), index);
        if (!name.isEmpty())
            record.attrs.insert(QStringLiteral("name"), name);
        out << record;
    }
    return out;
}

QList<STRUCT_ELEMENT_DATA> recordList(std::initializer_list<int> indexes)
{
    return records(indexes).toList();
}

// A row whose warning is on although its element fits: a warning pass turns it off.
LayerCtrlFrameItem* rowWithStaleWarning(LayerCtrlFrame* panel)
{
    panel->addSvgRootElement(recordList({1}), L"root", {});
    LayerCtrlFrameItem* row = panel->layerRow(QStringLiteral("r1"));
    row->setWarnState(true);
    return row;
}

}  // namespace

class TestViewRecords : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        EditorHost::instance()->clearHooks();
        layerfixtures::settleThumbnails();
    }

    void removedRecordsReachThePanelWithOneAnnouncement()
    {
        View_MainWindow window(nullptr, nullptr);
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        panel->addSvgRootElement(recordList({4, 7, 9, 10}), L"root", {});
        QSignalSpy changes(&window, &View_MainWindow::canvasItemChange);
        window.slot_removeElement(records({4, 7, 9}));
        QCOMPARE(layerfixtures::pageIds(*panel, 0), QStringList{"r10"});
        QCOMPARE(changes.size(), 1);
    }

    void emptyNoticesDoNothing()
    {
        View_MainWindow window(nullptr, nullptr);
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        panel->addSvgRootElement(recordList({1}), L"root", {});
        QSignalSpy changes(&window, &View_MainWindow::canvasItemChange);
        window.slot_removeElement({});
        window.slot_updateElement({});
        window.slot_addElement({});
        // Any refresh they could have started would have come by now.
        QVERIFY(testsupport::letTimersFire(View_MainWindow::kLayerUpdateDelayMs));
        QCOMPARE(layerfixtures::pageIds(*panel, 0), QStringList{"r1"});
        QCOMPARE(changes.size(), 0);
    }

    void additionsReachThePanelWithoutAnnouncement()
    {
        View_MainWindow window(nullptr, nullptr);
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        QSignalSpy changes(&window, &View_MainWindow::canvasItemChange);
        window.slot_addElement(records({1, 2}));
        QCOMPARE(layerfixtures::pageIds(*panel, 0), (QStringList{"r2", "r1"}));
        QCOMPARE(changes.size(), 0);
    }

    void eachUpdateRefreshesThePanelAfterItsOwnDelay()
    {
        View_MainWindow window(nullptr, nullptr);
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        panel->addSvgRootElement(recordList({1, 2, 3}), L"root", {});
        QSignalSpy changes(&window, &View_MainWindow::canvasItemChange);
        QElapsedTimer clock;
        clock.start();
        window.slot_updateElement(records({1}, QStringLiteral("one")));
        window.slot_updateElement(records({2, 3}, QStringLiteral("more")));
        // Nothing before the delay has passed.
        QCOMPARE(panel->layerRow(QStringLiteral("r1"))->getItemName(), QStringLiteral("r1"));
        QCOMPARE(changes.size(), 0);
        QTRY_COMPARE(changes.size(), 2);
        QVERIFY(clock.elapsed() >= View_MainWindow::kLayerUpdateDelayMs - 5);
        QCOMPARE(panel->layerRow(QStringLiteral("r1"))->getItemName(), QStringLiteral("one"));
        QCOMPARE(panel->layerRow(QStringLiteral("r3"))->getItemName(), QStringLiteral("more"));
    }

    // A whole list given while an update waits for its shot is newer: the
    // update's records do not go over its rows, the change is still told.
    void aWholeListOutdatesTheUpdatesWaiting()
    {
        View_MainWindow window(nullptr, nullptr);
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        window.slot_addSvgRootElement(records({1, 2}, QStringLiteral("typed")).toList(), L"root", {});
        QSignalSpy changes(&window, &View_MainWindow::canvasItemChange);
        window.slot_updateElement(records({1}, QStringLiteral("typed")));
        window.slot_addSvgRootElement(records({1, 2}, QStringLiteral("undone")).toList(), L"root", {});
        QCOMPARE(changes.size(), 1);
        QTRY_COMPARE(window.layerUpdatesWaiting(), 0);
        QCOMPARE(changes.size(), 2);
        QCOMPARE(panel->layerRow(QStringLiteral("r1"))->getItemName(), QStringLiteral("undone"));
        // An update armed after the list goes on as before.
        window.slot_updateElement(records({2}, QStringLiteral("later")));
        QTRY_COMPARE(panel->layerRow(QStringLiteral("r2"))->getItemName(), QStringLiteral("later"));
        QCOMPARE(panel->layerRow(QStringLiteral("r1"))->getItemName(), QStringLiteral("undone"));
    }

    void aFreshCanvasAnnouncesOnlyExplicitSaves()
    {
        View_MainWindow window(nullptr, nullptr);
        window.setNewCanvas(true);
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        QSignalSpy changes(&window, &View_MainWindow::canvasItemChange);
        window.slot_addSvgRootElement(recordList({1, 2}), L"root", {});
        QCOMPARE(layerfixtures::pageIds(*panel, 0), (QStringList{"r2", "r1"}));
        window.slot_removeElement(records({1}));
        window.slot_updateElement(records({2}, QStringLiteral("two")));
        QTRY_COMPARE(panel->layerRow(QStringLiteral("r2"))->getItemName(), QStringLiteral("two"));
        QCOMPARE(layerfixtures::pageIds(*panel, 0), QStringList{"r2"});
        QCOMPARE(changes.size(), 0);
        window.slot_saveDoProject();
        QCOMPARE(changes.size(), 1);

        window.setNewCanvas(false);
        window.slot_addSvgRootElement({}, L"root", {});
        QCOMPARE(changes.size(), 2);
        QVERIFY(layerfixtures::pageIds(*panel, 0).isEmpty());
    }

    void documentSelectionReachesThePanel()
    {
        View_MainWindow window(nullptr, nullptr);
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        panel->addSvgRootElement(recordList({1, 2}), L"root", {});
        LayerCtrlFrameItem* row = panel->layerRow(QStringLiteral("r1"));
        window.slot_selectElement(records({1}).first(), true);
        QCOMPARE(row->checked(), QStringLiteral("true"));
        QCOMPARE(panel->selectedRows(), QList<LayerCtrlFrameItem*>{row});
        window.slot_selectElement(records({1}).first(), false);
        QCOMPARE(row->checked(), QStringLiteral("false"));
        QVERIFY(panel->selectedRows().isEmpty());
        window.slot_selectElement(records({2}).first(), true);
        window.slot_clearAllSelectElement();
        QCOMPARE(panel->layerRow(QStringLiteral("r2"))->checked(), QStringLiteral("false"));
        QVERIFY(panel->selectedRows().isEmpty());
    }

    void panelSelectionIsNotEchoedBack()
    {
        View_MainWindow window(nullptr, nullptr);
        window.resize(800, 600);
        CSVGDocument* doc = window.document();
        QVERIFY(
            doc->LoadFromBuff(L"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                              L"<rect id=\"a\" x=\"1\" y=\"1\" width=\"5\" height=\"5\"/>"
                              L"<rect id=\"b\" x=\"20\" y=\"20\" width=\"5\" height=\"5\"/></svg>",
                              QString()));
        const QString id = QString::fromStdWString(doc->GetRootSVGElement()->getChild(0)->getAttribute(L"id"));
        QVERIFY(!id.isEmpty());
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        panel->addSvgRootElement({layerfixtures::rectRecord(id, QRectF(1, 1, 5, 5))}, L"root", {});
        LayerCtrlFrameItem* row = panel->layerRow(id);
        window.slot_selectElement(QStringList{id});
        QCOMPARE(doc->GetSelectElements().size(), 1);
        QCOMPARE(QString::fromStdWString(doc->GetSelectElements().first()->getAttribute(L"id")), id);
        QCOMPARE(row->checked(), QStringLiteral("false"));
        QVERIFY(panel->selectedRows().isEmpty());
        // Selections changed in the document itself still reach the panel.
        row->setChecked(QStringLiteral("true"));
        doc->ClearAllSelect();
        QCOMPARE(row->checked(), QStringLiteral("false"));
    }

    void deviceChangeReachesToolBarDocumentAndPanel()
    {
        View_MainWindow window(nullptr, nullptr);
        ToolBarItem* operate = window.canvasToolBar()->item(BarItem_Operate);
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        LayerCtrlFrameItem* row = rowWithStaleWarning(panel);
        QPointer<Jxen::JxToolMenu> oldMenu = operate->optMenu();
        operate->copyButton()->setEnabled(true);
        window.deviceChange(Jxen::_Jx_DEVICE_DATA());
        // The tool bar rebuilds its cut-type menu, then the document's
        // property report (nothing to copy) reaches it; the panel
        // recomputes its warnings and follows the same report.
        QVERIFY(operate->optMenu() && operate->optMenu() != oldMenu.data());
        QVERIFY(!operate->copyButton()->isEnabled());
        QVERIFY(!row->warnState());
        QCOMPARE(panel->toolButton(QStringLiteral("delete"))->isEnabled(), operate->deleteButton()->isEnabled());
    }

    void unitChangeShowsTheGridAndTellsTheToolBar()
    {
        View_MainWindow window(nullptr, nullptr);
        window.document()->SetShowGrid(false);
        window.metricChange(true);
        QVERIFY(window.document()->IsShowGrid());
        QCOMPARE(window.canvasToolBar()->item(BarItem_Size)->widthField()->unitLabel()->text(),
                 QStringLiteral("cut_Inch"));
        LayerCtrlFrameItem* row = rowWithStaleWarning(window.layerCtrlFrame());
        window.updateLayerWarn();
        QVERIFY(!row->warnState());
        QSignalSpy distort(window.canvasToolBar(), &CanvasToolBar::sig_setUpDistort);
        window.setUpDistort();
        QCOMPARE(distort.size(), 1);
    }

    void pressOutsideTheWindowHidesTheToolMenu()
    {
        View_MainWindow window(nullptr, nullptr);
        window.setGeometry(100, 100, 400, 300);
        window.toolMenu()->show();
        window.slot_mousePressPos(QPoint(100, 100));  // corner: inside
        window.slot_mousePressPos(QPoint(499, 399));
        QVERIFY(window.toolMenu()->isVisible());
        window.slot_mousePressPos(QPoint(500, 250));
        QVERIFY(!window.toolMenu()->isVisible());
    }

    void endingTextEditingClosesBothMenus()
    {
        View_MainWindow window(nullptr, nullptr);
        CSVGDocument* doc = window.document();
        window.editorView()->SetDrawTool(12, {}, {}, false, false);  // places a text, selected
        window.editorView()->EditText();
        QVERIFY(doc->HasTextFlash());
        window.toolMenu()->show();
        window.mergeMenu()->show();
        window.resetTextFocus();
        QVERIFY(!doc->HasTextFlash());
        QVERIFY(!window.toolMenu()->isVisible());
        QVERIFY(!window.mergeMenu()->isVisible());
    }

    void warningsShowAsErrorToastOverTheMainWindow()
    {
        QWidget mainWindow;
        mainWindow.resize(600, 400);
        mainWindow.show();
        EditorHost::instance()->mainWindowHook = [&mainWindow] { return &mainWindow; };
        View_MainWindow window(nullptr, nullptr);
        window.slot_showWarnContent(QStringLiteral("Slice needs two shapes"));
        auto* toast = mainWindow.findChild<Jxen::JxToastEx*>();
        QVERIFY(toast);
        bool shown = false;
        for (QLabel* label : toast->findChildren<QLabel*>())
            shown = shown || label->text() == QLatin1String("Slice needs two shapes");
        QVERIFY(shown);

        EditorHost::instance()->mainWindowHook = nullptr;
        window.slot_showWarnContent(QStringLiteral("nowhere"));  // no main window: nothing, no crash
    }

    void queriesOfAnEmptyDesign()
    {
        View_MainWindow window(nullptr, nullptr);
        QVERIFY(window.IsComplianceCutType());
        QVERIFY(window.IsComplianceSize().fits());
        QVERIFY(window.getMakeELementData().isEmpty());
        QVERIFY(window.getCanvasELementData().isEmpty());
        QVERIFY(window.getComplianceCutTypeList().isEmpty());
        QVERIFY(!window.hasDistortElement());
        QCOMPARE(window.getCanvasScale(), window.document()->getScale());
    }
};

DORVIK_TEST_MAIN(TestViewRecords)
#include "tst_view_records.moc"
