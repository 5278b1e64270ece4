// Selection between the canvas and the layer panel (clicks with and without
// Ctrl and Shift, promotion to the group, colour rows, selections reported
// by the canvas), the eye button over the row tree, renaming, scrolling and
// the keys typed into the panel.

#include "TestSupport.h"

#include "LayerFixtures.h"

#include "Dll_Dialog.h"
#include "ItemLabel.h"
#include "JxPushButton.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace layerfixtures;

namespace {

STRUCT_ELEMENT_DATA r(const QString& id, const QString& fill = QStringLiteral("#FF0000"), int index = 0)
{
    return rectRecord(id, QRectF(0, 0, 20, 10), fill, QStringLiteral("_ct_jc"), index);
}

// A panel holding g(c1, c2), x and y.
struct Design {
    LayerCtrlFrame panel;
    Design() { panel.addSvgRootElement({groupRecord("g", {r("c1"), r("c2")}), r("x"), r("y")}, L"root", {}); }
    LayerCtrlFrameItem* row(const char* id) const { return panel.layerRow(QLatin1String(id)); }
    void click(const char* id, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        LayerCtrlFrameItem* target = row(id);
        QTest::mousePress(target, Qt::LeftButton, modifiers, QPoint(3, 3));
        QTest::mouseRelease(target, Qt::LeftButton, modifiers, QPoint(3, 3));
    }
    QStringList selectedIds() const
    {
        QStringList ids;
        for (LayerCtrlFrameItem* row : panel.selectedRows())
            ids << row->getItemID();
        return ids;
    }
};

QStringList lastIds(const QSignalSpy& spy)
{
    return spy.isEmpty() ? QStringList{"<none>"} : spy.last().first().toStringList();
}

}  // namespace

class tst_layer_select : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { settleThumbnails(); }

    void plainClickSelectsTheRowAlone()
    {
        Design d;
        QSignalSpy select(&d.panel, &LayerCtrlFrame::sig_selectElement);
        d.click("x");
        d.click("y", Qt::ShiftModifier);
        d.click("g", Qt::ShiftModifier);
        QCOMPARE(d.selectedIds(), (QStringList{"x", "y", "g"}));
        d.click("g");
        QCOMPARE(lastIds(select), QStringList{"g"});
        QCOMPARE(d.selectedIds(), QStringList{"g"});
        QCOMPARE(d.row("x")->checked(), QStringLiteral("false"));
        QCOMPARE(d.row("y")->checked(), QStringLiteral("false"));
        QCOMPARE(d.row("c1")->checked(), QStringLiteral("child_true"));
    }

    void ctrlTogglesOneRow()
    {
        Design d;
        QSignalSpy select(&d.panel, &LayerCtrlFrame::sig_selectElement);
        d.click("x");
        d.click("y", Qt::ControlModifier);
        QCOMPARE(lastIds(select), (QStringList{"x", "y"}));
        d.click("x", Qt::ControlModifier);
        QCOMPARE(lastIds(select), QStringList{"y"});
        QCOMPARE(d.row("x")->checked(), QStringLiteral("false"));
        const int before = select.count();
        d.click("y", Qt::ControlModifier);  // the only selected row: nothing to report
        QCOMPARE(select.count(), before);
        QVERIFY(d.selectedIds().isEmpty());
    }

    void shiftUnderASelectedParentAndDuplicates()
    {
        Design d;
        QSignalSpy select(&d.panel, &LayerCtrlFrame::sig_selectElement);
        d.click("g");
        d.click("c1", Qt::ShiftModifier);
        QCOMPARE(d.row("c1")->checked(), QStringLiteral("child_true"));
        QCOMPARE(lastIds(select), QStringList{"g"});
        QCOMPARE(d.selectedIds(), QStringList{"g"});
        // Shift on a selected row does not list it twice.
        d.click("x");
        d.click("x", Qt::ShiftModifier);
        QCOMPARE(d.selectedIds(), QStringList{"x"});
        QCOMPARE(d.panel.getSelectCount(), 1);
    }

    void selectingAllChildrenSelectsTheGroup()
    {
        Design d;
        QSignalSpy select(&d.panel, &LayerCtrlFrame::sig_selectElement);
        d.click("c1");
        QCOMPARE(lastIds(select), QStringList{"c1"});
        d.click("c2", Qt::ControlModifier);
        QCOMPARE(lastIds(select), QStringList{"g"});
        QCOMPARE(d.row("g")->checked(), QStringLiteral("true"));
        QCOMPARE(d.row("c1")->checked(), QStringLiteral("child_true"));
        QCOMPARE(d.row("c2")->checked(), QStringLiteral("child_true"));
        QCOMPARE(d.selectedIds(), QStringList{"g"});
    }

    void colourRowClicks()
    {
        LayerCtrlFrame panel;
        panel.addSvgRootElement({r("a", "#FF0000", 1), r("b", "#FF0000", 2), r("c", "#00FF00", 3)}, L"root", {});
        panel.addSelectItem(panel.layerRow(QStringLiteral("c")));
        QSignalSpy select(&panel, &LayerCtrlFrame::sig_selectElement);
        const QList<LayerCtrlFrameItem*> rows = panel.pageRows(1);  // [red header, b, a, green header, c]
        QTest::mousePress(rows.at(0), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(lastIds(select), (QStringList{"a", "b"}));
        QTest::mouseRelease(rows.at(0), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QTest::mousePress(rows.at(4), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(lastIds(select), QStringList{"c"});
        QTest::mouseRelease(rows.at(4), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(rows.at(0)->checked(), QStringLiteral("false"));
        QCOMPARE(rows.at(1)->checked(), QStringLiteral("false"));
        // The layer page selection is left alone.
        QCOMPARE(panel.selectedRows(), QList<LayerCtrlFrameItem*>{panel.layerRow(QStringLiteral("c"))});
    }

    void canvasSelectionReports()
    {
        Design d;
        d.panel.slot_showWarn(QStringLiteral("x"), QStringLiteral("t"), QStringLiteral("c"), 0, L"x", QRectF(),
                              CUTSIZE());
        QVERIFY(d.panel.warnDialog()->isVisible() || !d.panel.warnDialog()->isHidden());
        d.panel.addSelectItem(r("x"), QStringLiteral("true"));
        QCOMPARE(d.row("x")->checked(), QStringLiteral("true"));
        QVERIFY(d.panel.warnDialog()->isHidden());
        d.panel.addSelectItem(groupRecord("g", {}), QStringLiteral("true"));
        QCOMPARE(d.selectedIds(), (QStringList{"x", "g"}));
        QCOMPARE(d.row("c2")->checked(), QStringLiteral("child_true"));
        d.panel.addSelectItem(r("x"), QStringLiteral("false"));
        QCOMPARE(d.row("x")->checked(), QStringLiteral("false"));
        QCOMPARE(d.selectedIds(), QStringList{"g"});
        // A deselection of an element without a row only closes the warning.
        d.panel.slot_showWarn(QStringLiteral("x"), QStringLiteral("t"), QStringLiteral("c"), 0, L"x", QRectF(),
                              CUTSIZE());
        d.panel.addSelectItem(r("nothing"), QStringLiteral("false"));
        QVERIFY(d.panel.warnDialog()->isHidden());
        QCOMPARE(d.selectedIds(), QStringList{"g"});

        d.panel.updateTool({{"ungroup", true}});
        d.panel.clearAllSelect();
        QVERIFY(d.selectedIds().isEmpty());
        QCOMPARE(d.row("g")->checked(), QStringLiteral("false"));
        QCOMPARE(d.row("c1")->checked(), QStringLiteral("false"));
        QVERIFY(!d.panel.toolButton(QStringLiteral("group"))->isHidden());
        QVERIFY(!d.panel.toolButton(QStringLiteral("group"))->isEnabled());
        QVERIFY(d.panel.toolButton(QStringLiteral("ungroup"))->isHidden());
    }

    void selectCountAndRenaming()
    {
        Design d;
        d.panel.addSelectItem(r("x"), QStringLiteral("true"));
        QCOMPARE(d.panel.getSelectCount(), 1);
        d.row("x")->setItemVisible(false);
        QCOMPARE(d.panel.getSelectCount(), 0);
        d.panel.addSelectItem(r("y"), QStringLiteral("true"));
        QCOMPARE(d.panel.getSelectCount(), 2);
        d.panel.restName();
        QVERIFY(d.row("x")->nameLabel()->isRenaming());
        QVERIFY(d.row("y")->nameLabel()->isRenaming());
        QVERIFY(!d.row("g")->nameLabel()->isRenaming());
    }

    void eyeButtonOverTheTree()
    {
        LayerCtrlFrame panel;
        panel.addSvgRootElement({groupRecord("g", {r("only"), groupRecord("h", {r("deep")})})}, L"root", {});
        QSignalSpy visible(&panel, &LayerCtrlFrame::sig_elementVisible);
        LayerCtrlFrameItem* h = panel.layerRow(QStringLiteral("h"));
        panel.layerRow(QStringLiteral("only"))->slot_visibleClicked();
        QCOMPARE(visible.count(), 1);
        QCOMPARE(visible.last().at(1).value<std::wstring>(), std::wstring(L"hidden"));
        QCOMPARE(visible.last().at(0).value<QList<std::wstring>>(), (QList<std::wstring>{L"only"}));
        // Hiding the last visible child hides the group too; its id comes first.
        h->slot_visibleClicked();
        QCOMPARE(visible.last().at(0).value<QList<std::wstring>>(), (QList<std::wstring>{L"g", L"h", L"deep"}));
        QVERIFY(!panel.layerRow(QStringLiteral("g"))->IsVisible());
        // Showing one child shows the group again.
        panel.layerRow(QStringLiteral("deep"))->slot_visibleClicked();
        QCOMPARE(visible.last().at(0).value<QList<std::wstring>>(), (QList<std::wstring>{L"h", L"g", L"deep"}));
        QCOMPARE(visible.last().at(1).value<std::wstring>(), std::wstring(L"visible"));
    }

    void renamesRefreshTheColourPage()
    {
        LayerCtrlFrame panel;
        panel.addSvgRootElement({r("a")}, L"root", {});
        QSignalSpy layer(&panel, &LayerCtrlFrame::sig_updateLayer);
        LayerCtrlFrameItem* colourRow = panel.colourGroups().value(QStringLiteral("#FF0000")).at(1);
        colourRow->setItemName(QStringLiteral("stale"));
        emit panel.layerRow(QStringLiteral("a"))->nameLabel()->sig_nameChange(QStringLiteral("Apple"));
        QCOMPARE(layer.count(), 1);
        QCOMPARE(layer.first().at(1).value<std::wstring>(), std::wstring(L"name"));
        // Refreshed from its record, which took the new name.
        QCOMPARE(colourRow->getItemName(), QStringLiteral("Apple"));
        QCOMPARE(colourRow->getSVGElementData().attrs.value(QStringLiteral("name")), QStringLiteral("Apple"));
    }

    void scrollSteps()
    {
        LayerCtrlFrame panel;
        panel.resize(300, 300);
        QList<STRUCT_ELEMENT_DATA> many;
        for (int i = 0; i < 20; ++i)
            many << r(QStringLiteral("e%1").arg(i));
        panel.addSvgRootElement(many, L"root", {});
        panel.show();
        QScrollBar* bar = panel.layerArea()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        panel.slot_scrollBarValueChange(false);
        QCOMPARE(bar->value(), 0);
        panel.slot_scrollBarValueChange(true);
        QCOMPARE(bar->value(), bar->singleStep());
        bar->setValue(bar->maximum());
        panel.slot_scrollBarValueChange(true);
        QCOMPARE(bar->value(), bar->maximum());
        // A row's wheel while pressed reaches the same step.
        LayerCtrlFrameItem* row = panel.layerRow(QStringLiteral("e0"));
        QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QWheelEvent up(QPointF(5, 5), QPointF(row->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, -120),
                       Qt::LeftButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(row, &up);
        QCOMPARE(bar->value(), bar->maximum() - bar->singleStep());
        QTest::mouseRelease(row, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    }

    // Rows selected while scrolled out of sight place their eye button and
    // labels once they come into view, as the rows in view did at once.
    void rowsSelectedOutOfSight_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("scrolled to") << "scroll";
        QTest::newRow("panel made taller") << "taller";
    }

    void rowsSelectedOutOfSight()
    {
        QFETCH(QString, route);
        LayerCtrlFrame panel;
        panel.resize(300, 300);
        QList<STRUCT_ELEMENT_DATA> many;
        for (int i = 0; i < 60; ++i)
            many << r(QStringLiteral("e%1").arg(i, 2, 10, QLatin1Char('0')));
        panel.addSvgRootElement(many, L"root", {});
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTRY_VERIFY(!panel.isBuilding());
        // The newest element is listed first.
        LayerCtrlFrameItem* top = panel.layerRow(QStringLiteral("e59"));
        LayerCtrlFrameItem* middle = panel.layerRow(QStringLiteral("e30"));
        QVERIFY(top && middle);
        QVERIFY(top->inView());
        QVERIFY(!middle->inView());
        for (const STRUCT_ELEMENT_DATA& record : qAsConst(many))
            panel.addSelectItem(record, QStringLiteral("true"));
        QCOMPARE(panel.getSelectCount(), many.size());
        QVERIFY(!top->visibleButton()->isHidden());
        // What the panel has queued happens first, as it would before a
        // user's next action: the page takes the height of its rows, and
        // the panel scrolls to the row selected last (the top one).
        QCoreApplication::sendPostedEvents();
        QVERIFY(top->inView());

        if (route == QLatin1String("scroll"))
            panel.layerArea()->ensureWidgetVisible(middle);
        else
            panel.resize(300, 60 * top->height() + 400);
        QTRY_VERIFY(middle->inView());
        QTRY_VERIFY(!middle->visibleButton()->isHidden());
        QCOMPARE(middle->buttonFrame()->geometry(), top->buttonFrame()->geometry());
        QCOMPARE(middle->nameLabel()->width(), top->nameLabel()->width());
        QCOMPARE(middle->nameLabel()->isHidden(), top->nameLabel()->isHidden());
        QCOMPARE(middle->thumbnailLabel()->isHidden(), top->thumbnailLabel()->isHidden());
    }

    // Rows make their eye and warning buttons only when one of them shows;
    // a row that comes into view later looks as the rows in view did at
    // once: the eye of a hidden element, the drag handle of a colour row,
    // and the name's width beside buttons never made or made and hidden.
    void rowsComingIntoViewLookAlike_data()
    {
        QTest::addColumn<bool>("styled");
        QTest::newRow("no style sheet") << false;
        QTest::newRow("the program's style sheet") << true;
    }

    void rowsComingIntoViewLookAlike()
    {
        QFETCH(bool, styled);
        const ProgramStyle style(styled);
        QCOMPARE(style.applied(), styled);

        LayerCtrlFrame panel;
        panel.resize(300, 300);
        QList<STRUCT_ELEMENT_DATA> many;
        for (int i = 0; i < 60; ++i) {
            STRUCT_ELEMENT_DATA record = r(QStringLiteral("e%1").arg(i, 2, 10, QLatin1Char('0')));
            if (i == 59 || i == 20)
                record.attrs.insert(QStringLiteral("visibility"), QStringLiteral("hidden"));
            many << record;
        }
        panel.addSvgRootElement(many, L"root", {});
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTRY_VERIFY(!panel.isBuilding());

        // The newest element is listed first.
        LayerCtrlFrameItem* topHidden = panel.layerRow(QStringLiteral("e59"));
        LayerCtrlFrameItem* topShown = panel.layerRow(QStringLiteral("e58"));
        LayerCtrlFrameItem* farHidden = panel.layerRow(QStringLiteral("e20"));
        LayerCtrlFrameItem* farShown = panel.layerRow(QStringLiteral("e21"));
        QVERIFY(topHidden && topShown && farHidden && farShown);
        QVERIFY(topHidden->inView() && topShown->inView());
        QVERIFY(!farHidden->inView() && !farShown->inView());
        // The page is as tall as its rows; rows far out of sight are not
        // shown at all, nor made whole.
        QTRY_VERIFY(panel.layerArea()->widget()->height() >= many.size() * LayerCtrlFrameItem::kRowHeight);
        QVERIFY(farHidden->isHidden() && !farHidden->insidesMade());
        QTRY_VERIFY(topHidden->buttonsMade());
        QVERIFY(!topHidden->visibleButton()->isHidden());
        // The pointer passes over a shown row: its eye shows and hides again.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(topShown, &enter);
        QVERIFY(topShown->buttonsMade());
        QVERIFY(!topShown->visibleButton()->isHidden());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(topShown, &leave);
        QVERIFY(topShown->visibleButton()->isHidden());

        panel.layerArea()->ensureWidgetVisible(farHidden);
        QTRY_VERIFY(farHidden->inView() && farShown->inView());
        QTRY_VERIFY(farHidden->buttonsMade());
        QVERIFY(!farHidden->visibleButton()->isHidden());
        QCOMPARE(topHidden->visibleButton()->toolTip(), LayerCtrlFrameItem::tr("cut_Unhide"));
        QCOMPARE(farHidden->visibleButton()->toolTip(), LayerCtrlFrameItem::tr("cut_Unhide"));
        QCOMPARE(farHidden->visibleButton()->icon().cacheKey(), topHidden->visibleButton()->icon().cacheKey());
        QCOMPARE(farHidden->buttonFrame()->geometry(), topHidden->buttonFrame()->geometry());
        QCOMPARE(farHidden->nameLabel()->width(), topHidden->nameLabel()->width());
        QVERIFY(!farShown->buttonsMade());
        QCOMPARE(farShown->nameLabel()->width(), topShown->nameLabel()->width());
        QCOMPARE(farShown->nameLabel()->isHidden(), topShown->nameLabel()->isHidden());
        QCOMPARE(farShown->thumbnailLabel()->isHidden(), topShown->thumbnailLabel()->isHidden());

        // The colour page, shown later, lists one colour with every element
        // (made a slice per turn once shown).
        QTest::mouseClick(panel.form().colorSyncPb, Qt::LeftButton);
        QTRY_VERIFY(panel.colorArea()->isVisible());
        QTRY_VERIFY(!panel.isBuilding());
        const QList<LayerCtrlFrameItem*> colourRows = panel.pageRows(1);
        QCOMPARE(colourRows.size(), 61);
        LayerCtrlFrameItem* nearMember = colourRows.at(1);
        LayerCtrlFrameItem* farMember = colourRows.last();
        QTRY_VERIFY(nearMember->inView());
        QTRY_VERIFY(nearMember->buttonsMade());
        QVERIFY(!nearMember->visibleButton()->isHidden());
        QVERIFY(!farMember->inView());
        QTRY_VERIFY(panel.colorArea()->widget()->height() >= colourRows.size() * LayerCtrlFrameItem::kRowHeight);
        QVERIFY(farMember->isHidden() && !farMember->insidesMade());
        // Only the rows in view have painted their pictures.
        QVERIFY(!nearMember->pictureWaits());
        QVERIFY(farMember->pictureWaits());
        panel.colorArea()->ensureWidgetVisible(farMember);
        QTRY_VERIFY(farMember->inView());
        QTRY_VERIFY(farMember->buttonsMade());
        QVERIFY(!farMember->pictureWaits());
        QCOMPARE(farMember->thumbnailLabel()->pixmap(Qt::ReturnByValue).toImage(),
                 panel.drawLabelPixmap(farMember->elementData(), farMember->elementData().path).toImage());
        QVERIFY(farMember->thumbnailLabel()->pixmap(Qt::ReturnByValue).toImage()
                != LayerCtrlFrameItem(nullptr, nullptr, 1).pixmap().toImage());
        QVERIFY(!farMember->visibleButton()->isHidden());
        QCOMPARE(farMember->visibleButton()->toolTip(), nearMember->visibleButton()->toolTip());
        QCOMPARE(farMember->buttonFrame()->geometry(), nearMember->buttonFrame()->geometry());
        QCOMPARE(farMember->nameLabel()->width(), nearMember->nameLabel()->width());
    }

    void panelKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("buttonsEnabled");
        QTest::addColumn<QString>("expected");
        const int ctrl = int(Qt::ControlModifier);
        QTest::newRow("ctrl g enabled") << int(Qt::Key_G) << ctrl << "" << true << "group:";
        QTest::newRow("ctrl g disabled") << int(Qt::Key_G) << ctrl << "" << false << "";
        QTest::newRow("g alone types") << int(Qt::Key_G) << 0 << "g" << false << "inputText:g";
        QTest::newRow("ctrl d") << int(Qt::Key_D) << ctrl << "" << true << "copyPaste:";
        QTest::newRow("return") << int(Qt::Key_Return) << 0 << "\r" << false << "inputText:\r";
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "" << false << "backspace:";
        QTest::newRow("delete") << int(Qt::Key_Delete) << 0 << "" << false << "delete:";
        QTest::newRow("undo disabled") << int(Qt::Key_Z) << ctrl << "" << false << "";
        QTest::newRow("undo") << int(Qt::Key_Z) << ctrl << "" << true << "undo:";
        QTest::newRow("redo") << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier) << "" << true
                              << "redo:";
        QTest::newRow("select all") << int(Qt::Key_A) << ctrl << "" << false << "selectAll:";
        QTest::newRow("paste") << int(Qt::Key_V) << ctrl << "" << false << "paste:";
        QTest::newRow("ctrl ]") << int(Qt::Key_BracketRight) << ctrl << "" << false << "layerUp:";
        QTest::newRow("ctrl [") << int(Qt::Key_BracketLeft) << ctrl << "" << false << "layerDown:";
        QTest::newRow("left") << int(Qt::Key_Left) << 0 << "" << false << "left:";
        QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << "\t" << false << "inputText:\t";
        QTest::newRow("digit") << int(Qt::Key_5) << 0 << "5" << false << "inputText:5";
        QTest::newRow("no text") << int(Qt::Key_F5) << 0 << "" << false << "";
    }

    void panelKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(bool, buttonsEnabled);
        QFETCH(QString, expected);
        LayerCtrlFrame panel;
        panel.updateTool(
            {{"group", buttonsEnabled}, {"copy", buttonsEnabled}, {"undo", buttonsEnabled}, {"redo", buttonsEnabled}});
        QSignalSpy words(&panel, &LayerCtrlFrame::sig_mergeType);
        QTest::sendKeyEvent(QTest::Press, &panel, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        QTest::sendKeyEvent(QTest::Release, &panel, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        QStringList got;
        for (const QList<QVariant>& call : words)
            got << call.at(0).toString() + QLatin1Char(':') + call.at(1).toString();
        QCOMPARE(got.join(QLatin1Char('|')), expected);
    }

    void panelInputMethodAndColourRowKeys()
    {
        LayerCtrlFrame panel;
        panel.addSvgRootElement({r("a")}, L"root", {});
        QSignalSpy words(&panel, &LayerCtrlFrame::sig_mergeType);
        QInputMethodEvent preedit(QStringLiteral("zh"), {});
        QApplication::sendEvent(&panel, &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("中"));
        QApplication::sendEvent(&panel, &commit);
        QCOMPARE(words.count(), 1);
        QCOMPARE(words.first().at(1).toString(), QStringLiteral("中"));
        // A key typed on a colour row reaches the design window once.
        words.clear();
        QTest::sendKeyEvent(QTest::Press, panel.pageRows(1).last(), Qt::Key_Delete, QString(), Qt::NoModifier);
        QCOMPARE(words.count(), 1);
    }
};

DORVIK_TEST_MAIN(tst_layer_select)
#include "tst_layer_select.moc"
