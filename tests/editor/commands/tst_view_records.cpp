// The design window's side of the element records: what reaches the layer
// panel, when canvasItemChange() announces a change (new-canvas suppression,
// the deferred update), device and unit changes, the tool menu's hiding on
// presses outside the window, the warning toast and the neutral answers of
// the queries on an empty design.

#include "TestSupport.h"

#include "CanvasToolBar.h"
#include "EditorHost.h"
#include "JxToastEx.h"
#include "JxToolMenu.h"
#include "LayerCtrlFrame.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElement.h"
#include "editorview.h"
#include "view_mainwindow.h"

#include <QElapsedTimer>
#include <QLabel>

namespace {

QVector<STRUCT_ELEMENT_DATA> records(std::initializer_list<int> indexes)
{
    QVector<STRUCT_ELEMENT_DATA> out;
    for (int index : indexes) {
        STRUCT_ELEMENT_DATA record;
        record.index = index;
        out << record;
    }
    return out;
}

// The panel calls made since `from`.
QStringList callsSince(LayerCtrlFrame* panel, int from)
{
    return panel->calls().mid(from);
}

}  // namespace

class TestViewRecords : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { EditorHost::instance()->clearHooks(); }

    void removedRecordsReachThePanelInOrderWithOneAnnouncement()
    {
        View_MainWindow window(nullptr, nullptr);
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        const int from = panel->calls().size();
        QSignalSpy changes(&window, &View_MainWindow::canvasItemChange);
        window.slot_removeElement(records({4, 7, 9}));
        QCOMPARE(callsSince(panel, from),
                 QStringList({"removeChildElement:4", "removeChildElement:7", "removeChildElement:9"}));
        QCOMPARE(changes.size(), 1);
    }

    void emptyNoticesDoNothing()
    {
        View_MainWindow window(nullptr, nullptr);
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        const int from = panel->calls().size();
        QSignalSpy changes(&window, &View_MainWindow::canvasItemChange);
        window.slot_removeElement({});
        window.slot_updateElement({});
        window.slot_addElement({});
        QTest::qWait(2 * View_MainWindow::kLayerUpdateDelayMs);
        QCOMPARE(callsSince(panel, from), QStringList());
        QCOMPARE(changes.size(), 0);
    }

    void additionsReachThePanelWithoutAnnouncement()
    {
        View_MainWindow window(nullptr, nullptr);
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        const int from = panel->calls().size();
        QSignalSpy changes(&window, &View_MainWindow::canvasItemChange);
        window.slot_addElement(records({1, 2}));
        QCOMPARE(callsSince(panel, from), QStringList({"addElement:2"}));
        QCOMPARE(changes.size(), 0);
    }

    void eachUpdateRefreshesThePanelAfterItsOwnDelay()
    {
        View_MainWindow window(nullptr, nullptr);
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        const int from = panel->calls().size();
        QSignalSpy changes(&window, &View_MainWindow::canvasItemChange);
        QElapsedTimer clock;
        clock.start();
        window.slot_updateElement(records({1}));
        window.slot_updateElement(records({2, 3}));
        // Nothing before the delay has passed.
        QCOMPARE(callsSince(panel, from), QStringList());
        QCOMPARE(changes.size(), 0);
        QTRY_COMPARE(changes.size(), 2);
        QVERIFY(clock.elapsed() >= View_MainWindow::kLayerUpdateDelayMs - 5);
        QCOMPARE(callsSince(panel, from), QStringList({"updateElementData:1", "updateElementData:2"}));
    }

    void aFreshCanvasAnnouncesOnlyExplicitSaves()
    {
        View_MainWindow window(nullptr, nullptr);
        window.setNewCanvas(true);
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        const int from = panel->calls().size();
        QSignalSpy changes(&window, &View_MainWindow::canvasItemChange);
        window.slot_addSvgRootElement(QList<STRUCT_ELEMENT_DATA>(records({1, 2}).toList()), L"root", {});
        window.slot_removeElement(records({1}));
        window.slot_updateElement(records({2}));
        QTRY_COMPARE(callsSince(panel, from).size(), 3);
        QCOMPARE(callsSince(panel, from).first(), QStringLiteral("addSvgRootElement:2"));
        QCOMPARE(changes.size(), 0);
        window.slot_saveDoProject();
        QCOMPARE(changes.size(), 1);

        window.setNewCanvas(false);
        window.slot_addSvgRootElement({}, L"root", {});
        QCOMPARE(changes.size(), 2);
    }

    void documentSelectionReachesThePanelAsText()
    {
        View_MainWindow window(nullptr, nullptr);
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        const int from = panel->calls().size();
        window.slot_selectElement(STRUCT_ELEMENT_DATA(), true);
        window.slot_selectElement(STRUCT_ELEMENT_DATA(), false);
        window.slot_clearAllSelectElement();
        QCOMPARE(callsSince(panel, from),
                 QStringList({"addSelectItem:true", "addSelectItem:false", "clearAllSelect"}));
    }

    void panelSelectionIsNotEchoedBack()
    {
        View_MainWindow window(nullptr, nullptr);
        window.resize(800, 600);
        CSVGDocument* doc = window.document();
        QVERIFY(doc->LoadFromBuff(L"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                                  L"<rect id=\"a\" x=\"1\" y=\"1\" width=\"5\" height=\"5\"/>"
                                  L"<rect id=\"b\" x=\"20\" y=\"20\" width=\"5\" height=\"5\"/></svg>",
                                  QString()));
        const QString id = QString::fromStdWString(doc->GetRootSVGElement()->getChild(0)->getAttribute(L"id"));
        QVERIFY(!id.isEmpty());
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        const int from = panel->calls().size();
        window.slot_selectElement(QStringList{id});
        QCOMPARE(doc->GetSelectElements().size(), 1);
        QCOMPARE(QString::fromStdWString(doc->GetSelectElements().first()->getAttribute(L"id")), id);
        for (const QString& call : callsSince(panel, from))
            QVERIFY2(!call.startsWith(QLatin1String("addSelectItem")) && call != QLatin1String("clearAllSelect"),
                     qPrintable(call));
        // Selections made in the document itself still reach the panel.
        doc->ClearAllSelect();
        QCOMPARE(panel->calls().last(), QStringLiteral("clearAllSelect"));
    }

    void deviceChangeReachesToolBarDocumentAndPanelInOrder()
    {
        View_MainWindow window(nullptr, nullptr);
        CanvasToolBar* toolBar = window.canvasToolBar();
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        const int barFrom = toolBar->calls().size();
        const int panelFrom = panel->calls().size();
        window.deviceChange(Jxen::_Jx_DEVICE_DATA());
        // The document's property report reaches the tool bar after its own
        // device change and the panel's tool state before its device change.
        const QStringList barCalls = toolBar->calls().mid(barFrom);
        QCOMPARE(barCalls.first(), QStringLiteral("deviceChange"));
        QCOMPARE(barCalls.last(), QStringLiteral("setToolBarChange"));
        QCOMPARE(callsSince(panel, panelFrom), QStringList({"updateTool", "deviceChange"}));
    }

    void unitChangeShowsTheGridAndTellsTheToolBar()
    {
        View_MainWindow window(nullptr, nullptr);
        window.document()->SetShowGrid(false);
        const int from = window.canvasToolBar()->calls().size();
        window.metricChange(true);
        QVERIFY(window.document()->IsShowGrid());
        QCOMPARE(window.canvasToolBar()->calls().mid(from), QStringList({"metricChange:1"}));
        window.updateLayerWarn();
        QCOMPARE(window.layerCtrlFrame()->calls().last(), QStringLiteral("updateWarn"));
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
