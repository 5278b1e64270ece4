// The design window's keyed commands (tool bar, layer panel, menu entries,
// keyed button groups) and the property reports: the Make availability
// message, the tool menu's visible and enabled entries, the merge menu's undo
// label and what the tool bar and the layer panel receive.

#include "TestSupport.h"

#include "CanvasToolBar.h"
#include "Common.h"
#include "EditorHost.h"
#include "jxfont_view.h"
#include "JxPushButton.h"
#include "JxToolMenu.h"
#include "LayerCtrlFrame.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGGlobal.h"
#include "editorview.h"
#include "view_mainwindow.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>

Q_DECLARE_METATYPE(View_MainWindow::ViewCommand)
Q_DECLARE_METATYPE(View_MainWindow::TextKeyCommand)

namespace {

using Report = QHash<QString, QVariant>;
using Cmd = View_MainWindow::ViewCommand;

JxPushButton* entry(Jxen::JxToolMenu* menu, const QString& key)
{
    for (QWidget* w : menu->actions())
        if (w->property("key").toString() == key)
            return qobject_cast<JxPushButton*>(w);
    return nullptr;
}

const QStringList kToolKeys = {"rename",    "editText", "group",    "ungroup", "cut",   "copy",   "paste",
                               "copyPaste", "delete",   "top",      "up",      "down",  "bottom", "slice",
                               "merge",     "attach",   "unattach", "flat",    "unflat"};

// A report with every tool-menu key set to `value`, then `extra` on top.
Report fullReport(bool single, bool value, const Report& extra = {})
{
    Report report;
    for (const QString& key : kToolKeys)
        if (key != QLatin1String("rename"))
            report.insert(key, value);
    report.insert(QStringLiteral("bSingle"), single);
    for (auto it = extra.begin(); it != extra.end(); ++it)
        report.insert(it.key(), it.value());
    return report;
}

void useMachine(bool k9)
{
    Common::setModelFamilyTable({{QStringLiteral("TEST-K9"), Common::FamilyK9}});
    Jxen::_Jx_DEVICE_DATA device;
    device.type = k9 ? QStringLiteral("TEST-K9") : QStringLiteral("TEST-OTHER");
    Common::Instance()->setCurrentDeviceData(device);
}

}  // namespace

class TestViewDispatch : public QObject {
    Q_OBJECT

    QStringList m_messages;

private slots:
    void init()
    {
        m_messages.clear();
        EditorHost::instance()->clearHooks();
        EditorHost::instance()->sendMsgHook = [this](const QString& page, const QString& method, const QString& p) {
            m_messages << page + QLatin1Char('|') + method + QLatin1Char('|') + p;
        };
        useMachine(false);
    }

    void cleanup()
    {
        EditorHost::instance()->clearHooks();
        Common::Instance()->setCurrentDeviceData(Jxen::_Jx_DEVICE_DATA());
        Common::resetModelFamilyTable();
    }

    // ---- Key tables --------------------------------------------------------------------

    void toolBarKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<Cmd>("command");
        QTest::newRow("cut") << "cut" << Cmd::Cut;
        QTest::newRow("copyPaste") << "copyPaste" << Cmd::CopyPaste;
        QTest::newRow("delete") << "delete" << Cmd::Delete;
        QTest::newRow("ungroup") << "ungroup" << Cmd::UnGroup;
        QTest::newRow("up") << "up" << Cmd::LayerUp;
        QTest::newRow("bottom") << "bottom" << Cmd::LayerBottom;
        QTest::newRow("horFlip") << "horFlip" << Cmd::MirrorRight;
        QTest::newRow("verFlip") << "verFlip" << Cmd::MirrorBottom;
        QTest::newRow("ver_line_align") << "ver_line_align" << Cmd::VerLineAlign;
        QTest::newRow("hor_line_align") << "hor_line_align" << Cmd::HorLineAlign;
        QTest::newRow("ver_distribution") << "ver_distribution" << Cmd::VerticalAlign;
        QTest::newRow("hor_distribution") << "hor_distribution" << Cmd::HorizontalAlign;
        QTest::newRow("layer-panel key") << "layerUp" << Cmd::None;
        QTest::newRow("other case") << "Cut" << Cmd::None;
        QTest::newRow("weld is not a tool-bar key") << "weld" << Cmd::None;
    }

    void toolBarKeys()
    {
        QFETCH(QString, key);
        QFETCH(Cmd, command);
        QCOMPARE(View_MainWindow::canvasOptCommand(key), command);
    }

    void layerPanelExactKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<Cmd>("command");
        QTest::newRow("weld") << "weld" << Cmd::LayerWeld;
        QTest::newRow("unified") << "unified" << Cmd::LayerUnified;
        QTest::newRow("difference") << "difference" << Cmd::LayerDifference;
        QTest::newRow("undo") << "undo" << Cmd::Undo;
        QTest::newRow("redo") << "redo" << Cmd::Redo;
        QTest::newRow("layerTop") << "layerTop" << Cmd::LayerTop;
        QTest::newRow("layerDown") << "layerDown" << Cmd::LayerDown;
        QTest::newRow("selectAll") << "selectAll" << Cmd::SelectAll;
        QTest::newRow("slice") << "slice" << Cmd::LayerSection;
        QTest::newRow("unattach") << "unattach" << Cmd::LayerUnAttach;
        QTest::newRow("unflat") << "unflat" << Cmd::LayerUnFlat;
        QTest::newRow("merge_merge") << "merge_merge" << Cmd::LayerMerge;
        QTest::newRow("tool-bar key") << "up" << Cmd::None;
        QTest::newRow("undo entry key") << "merge_undo_sub" << Cmd::None;
    }

    void layerPanelExactKeys()
    {
        QFETCH(QString, key);
        QFETCH(Cmd, command);
        QCOMPARE(View_MainWindow::mergeOptCommand(key), command);
    }

    void layerPanelContainsKeys_data()
    {
        using C = View_MainWindow::TextKeyCommand;
        QTest::addColumn<QString>("key");
        QTest::addColumn<C>("command");
        QTest::newRow("merge undo") << "merge_undo_sub" << C::UndoMerge;
        QTest::newRow("zoom plus") << "btn_zoom_plus" << C::ZoomPlus;
        QTest::newRow("zoom minus") << "zoom_minus" << C::ZoomMinus;
        QTest::newRow("zoom one") << "zoom_1" << C::ZoomOne;
        QTest::newRow("backspace") << "backspace" << C::BackSpace;
        QTest::newRow("left") << "key_left" << C::CaretLeft;
        QTest::newRow("left before right") << "rightleft" << C::CaretLeft;
        QTest::newRow("right") << "right" << C::CaretRight;
        QTest::newRow("input") << "inputText" << C::InputText;
        QTest::newRow("nothing") << "rename" << C::None;
    }

    void layerPanelContainsKeys()
    {
        QFETCH(QString, key);
        QFETCH(View_MainWindow::TextKeyCommand, command);
        QCOMPARE(View_MainWindow::mergeOptTextCommand(key), command);
    }

    void menuEntryKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<Cmd>("command");
        QTest::newRow("top") << "top" << Cmd::LayerTop;
        QTest::newRow("copy") << "copy" << Cmd::Copy;
        QTest::newRow("slice") << "slice" << Cmd::LayerSection;
        QTest::newRow("flat") << "flat" << Cmd::LayerFlat;
        QTest::newRow("intersect") << "intersect" << Cmd::LayerIntersect;
        QTest::newRow("sub") << "sub" << Cmd::LayerSub;
        QTest::newRow("merge_merge") << "merge_merge" << Cmd::LayerMerge;
        QTest::newRow("group has its own slot") << "group" << Cmd::None;
        QTest::newRow("merge opens a menu") << "merge" << Cmd::None;
    }

    void menuEntryKeys()
    {
        QFETCH(QString, key);
        QFETCH(Cmd, command);
        QCOMPARE(View_MainWindow::toolMenuCommand(key), command);
    }

    void keyedButtonGroups()
    {
        QCOMPARE(View_MainWindow::layerArrangeCommand(QStringLiteral("down")), Cmd::LayerDown);
        QCOMPARE(View_MainWindow::layerArrangeCommand(QStringLiteral("cut")), Cmd::None);
        QCOMPARE(View_MainWindow::layerEditorCommand(QStringLiteral("paste")), Cmd::Paste);
        QCOMPARE(View_MainWindow::layerEditorCommand(QStringLiteral("up")), Cmd::None);
        QCOMPARE(View_MainWindow::layerAlignCommand(QStringLiteral("center_align")), Cmd::CenterAlign);
        QCOMPARE(View_MainWindow::layerAlignCommand(QStringLiteral("bottom_align")), Cmd::BottomAlign);
        QCOMPARE(View_MainWindow::layerAlignCommand(QStringLiteral("delete")), Cmd::None);
    }

    // ---- Keyed commands on a window ------------------------------------------------------

    void zoomOneSetsTheScaleToExactlyOne()
    {
        View_MainWindow window(nullptr, nullptr);
        window.resize(800, 600);
        window.editorView()->zoomScale(2.5f);
        QCOMPARE(window.getCanvasScale(), 2.5f);
        window.slot_mergeOpt(QStringLiteral("zoom_1"), QString());
        QCOMPARE(window.getCanvasScale(), 1.0f);
    }

    void undoAndRedoKeysReachTheDesign()
    {
        View_MainWindow window(nullptr, nullptr);
        window.resize(800, 600);
        CSVGDocument* doc = window.document();
        window.drawpath();  // adds a path as one undo step
        QCOMPARE(doc->getCanvasELementData().size(), 1);
        window.slot_mergeOpt(QStringLiteral("undo"), QString());
        QCOMPARE(doc->getCanvasELementData().size(), 0);
        window.slot_mergeOpt(QStringLiteral("redo"), QString());
        QCOMPARE(doc->getCanvasELementData().size(), 1);
        window.slot_canvasOPt(QStringLiteral("undo"));  // not a tool-bar key
        QCOMPARE(doc->getCanvasELementData().size(), 1);
    }

    void editingSlotsReachTheDesign()
    {
        View_MainWindow window(nullptr, nullptr);
        window.resize(800, 600);
        CSVGDocument* doc = window.document();
        window.drawpath();
        window.drawpath();
        QCOMPARE(doc->getCanvasELementData().size(), 2);
        window.editorView()->SelectAll();
        window.del();  // one undo step for the whole selection
        QCOMPARE(doc->getCanvasELementData().size(), 0);
        window.undo();
        QCOMPARE(doc->getCanvasELementData().size(), 2);
    }

    void alignGroupLeavesTheToolMenuOpen()
    {
        View_MainWindow window(nullptr, nullptr);
        QPushButton button;
        button.setProperty("key", QStringLiteral("left_align"));
        window.toolMenu()->show();
        window.slot_layerAlign(&button);
        QVERIFY(window.toolMenu()->isVisible());
        button.setProperty("key", QStringLiteral("up"));
        window.slot_layerArrange(&button);
        QVERIFY(!window.toolMenu()->isVisible());
        window.toolMenu()->show();
        button.setProperty("key", QStringLiteral("no such key"));
        window.slot_layerEditor(&button);
        QVERIFY(!window.toolMenu()->isVisible());
    }

    void menuClicksHideTheToolMenuOnlyFromMenuButtons()
    {
        View_MainWindow window(nullptr, nullptr);
        window.toolMenu()->show();
        window.slot_toolClicked();  // no sender
        QVERIFY(window.toolMenu()->isVisible());
        QPushButton plain;
        connect(&plain, &QPushButton::clicked, &window, &View_MainWindow::slot_toolClicked);
        plain.click();
        QVERIFY(window.toolMenu()->isVisible());
        emit entry(window.toolMenu(), QStringLiteral("copy"))->clicked(false);
        QVERIFY(!window.toolMenu()->isVisible());
    }

    // ---- Property reports ----------------------------------------------------------------

    void makeAvailabilityMessage_data()
    {
        QTest::addColumn<Report>("report");
        QTest::addColumn<QString>("value");
        QTest::newRow("make") << Report{{"make", true}} << "1";
        QTest::newRow("nothing to make") << Report{{"make", false}} << "0";
        QTest::newRow("no make key") << Report{{"save", true}} << QString();
    }

    void makeAvailabilityMessage()
    {
        QFETCH(Report, report);
        QFETCH(QString, value);
        View_MainWindow window(nullptr, nullptr);
        m_messages.clear();
        window.slot_toolBarChange(report);
        if (value.isEmpty()) {
            QVERIFY(m_messages.isEmpty());
            return;
        }
        QCOMPARE(m_messages.size(), 1);
        const QStringList parts = m_messages.first().split(QLatin1Char('|'));
        QCOMPARE(parts.mid(0, 2), QStringList({"MainPage", "MakeEnableCheck"}));
        QJsonObject expected;
        expected.insert(QStringLiteral("isVilable"), value);
        QCOMPARE(parts.at(2), QString::fromUtf8(QJsonDocument(expected).toJson(QJsonDocument::Indented)));
    }

    void firstReportAfterANewCanvasSendsNothing()
    {
        View_MainWindow window(nullptr, nullptr);
        window.setNewCanvas(true);
        m_messages.clear();
        window.slot_toolBarChange({{"save", true}});  // without "make" the flag stays
        QVERIFY(window.isNewCanvas());
        window.slot_toolBarChange({{"make", true}});
        QVERIFY(m_messages.isEmpty());
        QVERIFY(!window.isNewCanvas());
        window.slot_toolBarChange({{"make", true}});
        QCOMPARE(m_messages.size(), 1);
    }

    void everyReportReachesToolBarAndPanelAndAsksForTheAutoSave()
    {
        View_MainWindow window(nullptr, nullptr);
        QSignalSpy autoSave(&window, &View_MainWindow::sig_saveCurrCanvasProject);
        QVERIFY(!window.layerCtrlFrame()->toolButton(QStringLiteral("copyPaste"))->isEnabled());
        window.slot_toolBarChange({{"copy", true}});
        ToolBarItem* operate = window.canvasToolBar()->item(BarItem_Operate);
        QVERIFY(operate->copyButton()->isEnabled());
        QVERIFY(!operate->pasteButton()->isEnabled());
        QVERIFY(window.layerCtrlFrame()->toolButton(QStringLiteral("copyPaste"))->isEnabled());
        QCOMPARE(autoSave.size(), 1);

        // Without an open font panel a text report only reaches the tool bar,
        // whose text group follows the report's flag.
        ToolBarItem* text = window.canvasToolBar()->item(BarItem_Text);
        const int fontIdIndex = global.getIndexByAttrName(L"json-font-id");
        window.slot_textToolbarChange({{fontIdIndex, QStringLiteral("font-42")}}, true);
        QVERIFY(!window.fontPanel());

        // The open panel marks the text's font only for a report with its flag set.
        window.showTextFilterView(QStringLiteral("1"), QString(), QPoint(10, 10));
        QPointer<JxFontWidget> panel = window.fontPanel();
        QVERIFY(panel);
        window.slot_textToolbarChange({{fontIdIndex, QStringLiteral("font-42")}}, false);
        QCOMPARE(panel->selectedFontId(), QStringLiteral("1"));
        QVERIFY(!text->isEnabled());
        window.slot_textToolbarChange({{fontIdIndex, QStringLiteral("font-42")}}, true);
        QCOMPARE(panel->selectedFontId(), QStringLiteral("font-42"));
        window.slot_textToolbarChange({}, true);
        QCOMPARE(panel->selectedFontId(), QString());
        QVERIFY(text->isEnabled());
        delete panel.data();
    }

    void toolMenuFollowsTheReport_data()
    {
        QTest::addColumn<bool>("single");
        QTest::addColumn<bool>("k9");
        QTest::addColumn<bool>("value");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("several, K9, all true") << false << true << true << QStringList{"flat", "unflat"};
        QTest::newRow("several, K9, all false") << false << true << false << QStringList{"editText", "flat", "unflat"};
        QTest::newRow("several, other, all true") << false << false << true << QStringList();
        QTest::newRow("several, other, all false") << false << false << false << QStringList{"editText"};
        QTest::newRow("single, other, all true") << true << false << true << QStringList();
        QTest::newRow("single, K9, all true") << true << true << true << QStringList{"flat", "unflat"};
        QTest::newRow("single, other, all false")
            << true << false << false
            << QStringList{"editText", "group", "ungroup", "slice", "merge", "attach", "unattach", "flat", "unflat"};
    }

    void toolMenuFollowsTheReport()
    {
        QFETCH(bool, single);
        QFETCH(bool, k9);
        QFETCH(bool, value);
        QFETCH(QStringList, hidden);
        useMachine(k9);
        View_MainWindow window(nullptr, nullptr);
        window.slot_toolBarChange(fullReport(single, value));
        for (const QString& key : kToolKeys) {
            JxPushButton* e = entry(window.toolMenu(), key);
            QVERIFY2(e, qPrintable(key));
            QCOMPARE(e->isVisibleTo(window.toolMenu()), !hidden.contains(key) || key == QLatin1String("rename"));
            // A report never carries "rename"; every other entry is enabled per its value.
            QCOMPARE(e->isEnabled(), key == QLatin1String("rename") ? false : value);
        }
    }

    void singleSelectionKeepsOtherEntriesAsTheyWere()
    {
        View_MainWindow window(nullptr, nullptr);
        window.slot_toolBarChange(fullReport(false, true));
        entry(window.toolMenu(), QStringLiteral("copy"))->setVisible(false);
        window.slot_toolBarChange(fullReport(true, true));
        QVERIFY(!entry(window.toolMenu(), QStringLiteral("copy"))->isVisibleTo(window.toolMenu()));
        // editText follows its value whatever the selection.
        window.slot_toolBarChange(fullReport(true, true, {{"editText", false}}));
        QVERIFY(!entry(window.toolMenu(), QStringLiteral("editText"))->isVisibleTo(window.toolMenu()));
    }

    void mergeUndoEntryLabel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        // Without a translator installed the entry shows the translation key.
        QTest::newRow("unify") << 2 << "cut_UndoUnification"
                               << "merge_undo_unified";
        QTest::newRow("subtract") << 3 << "cut_UndoSub"
                                  << "merge_undo_sub";
        QTest::newRow("intersect") << 4 << "cut_UndoIntersect"
                                   << "merge_undo_intersect";
        QTest::newRow("difference") << 5 << "cut_UndoDifferrnce"
                                    << "merge_undo_difference";
        QTest::newRow("weld") << 1 << "cut_UndoMultiple"
                              << "merge_undo_other";
        QTest::newRow("none") << -1 << "cut_UndoMultiple"
                              << "merge_undo_other";
    }

    void mergeUndoEntryLabel()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(QString, value);
        View_MainWindow window(nullptr, nullptr);
        window.slot_toolBarChange(fullReport(true, true, {{"merge_undo", true}, {"merge_undo_type", type}}));
        JxPushButton* undo = entry(window.mergeMenu(), QStringLiteral("merge_undo"));
        QVERIFY(undo->isVisibleTo(window.mergeMenu()));
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->property("value").toString(), value);
        QCOMPARE(undo->property("adjustSize").toBool(), false);
        QCOMPARE(undo->getText(), text);
        QCOMPARE(undo->tipTitle(), text);
        QCOMPARE(undo->tipContent(), QString());
        QCOMPARE(undo->tipAnimation(), QString());
    }

    void mergeMenuFollowsTheReportOnlyWhileMergeIsPossible()
    {
        View_MainWindow window(nullptr, nullptr);
        Jxen::JxToolMenu* merge = window.mergeMenu();
        window.slot_toolBarChange(fullReport(true, true, {{"weld", false}, {"sub", true}, {"merge_merge", true}}));
        QVERIFY(!entry(merge, QStringLiteral("weld"))->isEnabled());
        QVERIFY(entry(merge, QStringLiteral("sub"))->isEnabled());
        QVERIFY(entry(merge, QStringLiteral("merge_merge"))->isVisibleTo(merge));
        QVERIFY(!entry(merge, QStringLiteral("merge_undo"))->isVisibleTo(merge));  // no "merge_undo" key

        // "merge" false: the merge entry hides and the merge menu keeps its state.
        window.slot_toolBarChange(fullReport(true, true, {{"merge", false}, {"weld", true}, {"merge_merge", false}}));
        QVERIFY(!entry(window.toolMenu(), QStringLiteral("merge"))->isVisibleTo(window.toolMenu()));
        QVERIFY(!entry(merge, QStringLiteral("weld"))->isEnabled());
        QVERIFY(entry(merge, QStringLiteral("merge_merge"))->isVisibleTo(merge));
    }
};

DORVIK_TEST_MAIN(TestViewDispatch)
#include "tst_view_dispatch.moc"
