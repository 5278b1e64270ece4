#include "TestSupport.h"

#include "toolbar_fixtures.h"

#include "CanvasToolBar.h"
#include "Common.h"
#include "CutPushButton.h"
#include "JxPushButton.h"
#include "JxToolMenu.h"
#include "ToolBarItem.h"

#include <QRectF>

using namespace toolbartest;

// The groups of the tool bar follow the property report of the selection.
class TestToolBarState : public QObject {
    Q_OBJECT

    using Report = QHash<QString, QVariant>;

    static ToolBarItem* operate(CanvasToolBar& bar) { return bar.item(BarItem_Operate); }

private slots:
    void init()
    {
        Common::Instance()->setMetric(false);
        useMachine(QStringLiteral("M74"));
    }

    // The cut-type button and the swatch for every kind of "cType" list.
    void cutTypeAndSwatch_data()
    {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<Report>("report");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("cType");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QStringList>("ticked");

        const QStringList none;
        QTest::newRow("nothing selected") << "M74" << Report{{"cType", QStringList()}} << "cut_base"
                                          << "base"
                                          << "none"
                                          << "none"
                                          << "cut_NoSetProperties" << none;
        QTest::newRow("two operations") << "M74" << Report{{"cType", QStringList{"_ct_jc", "_ct_hb"}}}
                                        << "cut_MultiOperation"
                                        << "multi"
                                        << "multi"
                                        << "other"
                                        << "cut_NoSetMultiObjectProperties" << none;
        QTest::newRow("base cut, one fill colour")
            << "M74" << Report{{"cType", QStringList{"_ct_jc"}}, {"brush_color", QStringList{"#112233"}}} << "cut_base"
            << "base"
            << "_ct_jc"
            << "brush"
            << "cut_ModifyMaterialColor" << QStringList{"base"};
        QTest::newRow("base cut, forced style") << "M74"
                                                << Report{{"cType", QStringList{"_ct_jc"}},
                                                          {"brush_color", QStringList{"#112233"}},
                                                          {"ctype_stype", "locked"}}
                                                << "cut_base"
                                                << "base"
                                                << "_ct_jc"
                                                << "locked"
                                                << "cut_NoSetProperties" << QStringList{"base"};
        QTest::newRow("print then cut, two fill colours")
            << "M74" << Report{{"cType", QStringList{"_ct_pc"}}, {"brush_color", QStringList{"#112233", "#445566"}}}
            << "cut_PrintThenCut"
            << "cut_print"
            << "_ct_pc"
            << "other"
            << "cut_MaterialColor" << QStringList{"cut_print"};
        QTest::newRow("pen, one pen colour") << "M74"
                                             << Report{{"cType", QStringList{"_ct_hb"}},
                                                       {"pen_color", QStringList{"#FF0000"}},
                                                       {"brush_color", QStringList{"#00FF00"}}}
                                             << "cut_pen"
                                             << "pen"
                                             << "_ct_hb"
                                             << "pen"
                                             << "cut_ModifyPenProperties" << QStringList{"pen"};
        QTest::newRow("pen, two pen colours")
            << "M74" << Report{{"cType", QStringList{"_ct_hb"}}, {"pen_color", QStringList{"#FF0000", "#0000FF"}}}
            << "cut_pen"
            << "pen"
            << "_ct_hb"
            << "other"
            << "cut_ModifyPenProperties" << QStringList{"pen"};
        // The foil row gives its text and key but is never ticked itself.
        QTest::newRow("foil on a K8") << "M74"
                                      << Report{{"cType", QStringList{"_ct_bzy"}},
                                                {"pen_color", QStringList{"#EEDB5F"}},
                                                {"ft_style", QStringList{"FN"}}}
                                      << "cut_Foil"
                                      << "foilTransfer"
                                      << "_ct_bzy"
                                      << "pen"
                                      << "cut_ModifyPenProperties" << none;
        QTest::newRow("ripple on a K8 without a ripple row")
            << "M74" << Report{{"cType", QStringList{"_ct_bw"}}, {"brush_color", QStringList{"#112233"}}}
            << "cut_ripple"
            << "none"
            << "_ct_bw"
            << "brush"
            << "cut_ModifyMaterialColor" << none;
        QTest::newRow("ripple on a K7") << "M720" << Report{{"cType", QStringList{"_ct_bw"}}} << "cut_ripple"
                                        << "corrugation"
                                        << "_ct_bw"
                                        << "other"
                                        << "cut_MaterialColor" << QStringList{"corrugation"};
        QTest::newRow("scoring") << "M74" << Report{{"cType", QStringList{"_ct_kh"}}}
                                 << QString::fromUtf8("\u200Bcut_Scoring") << QString() << "_ct_kh"
                                 << "none"
                                 << "cut_NoSetProperties" << none;
        QTest::newRow("unknown code") << "M74" << Report{{"cType", QStringList{"_ct_zz"}}} << QString() << QString()
                                      << "_ct_zz"
                                      << "none"
                                      << "cut_NoSetProperties" << none;
    }

    void cutTypeAndSwatch()
    {
        QFETCH(QString, machine);
        QFETCH(Report, report);
        useMachine(machine);
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* item = operate(bar);
        bar.setToolBarChange(report);

        QTEST(item->cutTypeButton()->getText(), "text");
        QTEST(item->cutTypeButton()->property("type").toString(), "type");
        QTEST(item->cutTypeButton()->property("cType").toString(), "cType");
        QTEST(item->colorButton()->property("style").toString(), "style");
        QTEST(item->colorButton()->tipContent(), "tip");
        QStringList ticked;
        for (JxPushButton* row : rowsOf(item->optMenu())) {
            QCOMPARE(row->isChecked(), !row->iconPath().isEmpty());
            if (row->isChecked())
                ticked << row->property("key").toString();
        }
        QTEST(ticked, "ticked");
    }

    // What the swatch keeps of the colours, the opacities and the pen ids.
    void swatchKeepsTheSelectionsColours()
    {
        CanvasToolBar bar;
        bar.initWin();
        CutPushButton* swatch = operate(bar)->colorButton();
        bar.setToolBarChange({{"cType", QStringList{"_ct_bzy"}},
                              {"pen_color", QStringList{"#EEDB5F"}},
                              {"brush_color", QStringList{"#123456", "#654321"}},
                              {"ft_style", QStringList{"FB", "FM"}},
                              {"stroke_opacity", 0.5f},
                              {"fill_opacity", 0.25f},
                              {"pen_group_id", "3"},
                              {"pen_color_id", "12"}});
        QCOMPARE(swatch->property("pen_color").toString(), QStringLiteral("#EEDB5F"));
        QCOMPARE(swatch->property("brush_color").toString(), QStringLiteral("#123456"));
        QCOMPARE(swatch->property("ft_style").toString(), QStringLiteral("FB"));
        QCOMPARE(swatch->property("brush_list").toStringList(), QStringList({"#123456", "#654321"}));
        QCOMPARE(swatch->property("stroke_opacity").toFloat(), 0.5f);
        QCOMPARE(swatch->property("fill_opacity").toFloat(), 0.25f);
        QCOMPARE(swatch->property("pen_group_id").toString(), QStringLiteral("3"));
        QCOMPARE(swatch->property("pen_color_id").toString(), QStringLiteral("12"));

        // Pens of several colours: the swatch forgets the pen colour but keeps
        // the foil style; a base cut clears the foil style.
        bar.setToolBarChange({{"cType", QStringList{"_ct_bzy"}},
                              {"pen_color", QStringList{"#EEDB5F", "#000000"}},
                              {"ft_style", QStringList{"FN"}}});
        QCOMPARE(swatch->property("type").toString(), QStringLiteral("multi"));
        QCOMPARE(swatch->property("pen_color").toString(), QString());
        QCOMPARE(swatch->property("ft_style").toString(), QStringLiteral("FN"));
        bar.setToolBarChange({{"cType", QStringList{"_ct_jc"}}, {"brush_color", QStringList{"#ABCDEF"}}});
        QCOMPARE(swatch->property("ft_style").toString(), QString());
        QCOMPARE(swatch->property("brush_color").toString(), QStringLiteral("#ABCDEF"));
        // Without the ids the last ones stay.
        QCOMPARE(swatch->property("pen_group_id").toString(), QStringLiteral("3"));
    }

    // An SVG font can only be drawn: base cut and ripple rows are disabled.
    void svgFontDisablesTheCuttingRows()
    {
        useMachine(QStringLiteral("M720"));
        CanvasToolBar bar;
        bar.initWin();
        Jxen::JxToolMenu* menu = operate(bar)->optMenu();
        bar.setToolBarChange({{"hasSVGFont", true}});
        QStringList disabled;
        for (JxPushButton* row : rowsOf(menu)) {
            if (!row->isEnabled())
                disabled << row->property("key").toString();
        }
        QCOMPARE(disabled, QStringList({"base", "corrugation"}));
        bar.setToolBarChange({{"hasSVGFont", false}});
        for (JxPushButton* row : rowsOf(menu))
            QVERIFY(row->isEnabled());
    }

    // "opt" false: cut type and swatch unusable, the open cut-type menu closes.
    void unusableOperationClosesTheMenu()
    {
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* item = operate(bar);
        bar.setToolBarChange({{"cType", QStringList{"_ct_jc"}}, {"brush_color", QStringList{"#112233"}}});
        item->optMenu()->show();
        bar.setToolBarChange({{"opt", false}});
        QVERIFY(!item->cutTypeButton()->isEnabled());
        QVERIFY(!item->colorButton()->isEnabled());
        QCOMPARE(item->colorButton()->property("style").toString(), QStringLiteral("none"));
        QVERIFY(!item->optMenu()->isVisible());
        bar.setToolBarChange({{"opt", true}});
        QVERIFY(item->cutTypeButton()->isEnabled());
        QVERIFY(item->colorButton()->isEnabled());
    }

    // The clipboard buttons follow their keys; a missing key disables.
    void clipboardButtons()
    {
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* item = operate(bar);
        bar.setToolBarChange({{"copy", true}, {"paste", true}, {"cut", false}});
        QVERIFY(item->copyButton()->isEnabled());
        QVERIFY(item->pasteButton()->isEnabled());
        QVERIFY(!item->cutButton()->isEnabled());
        QVERIFY(!item->deleteButton()->isEnabled());
    }

    void rotationShown_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("shown");
        QTest::newRow("negative") << -30.0 << 330.0;
        QTest::newRow("two turns") << 725.0 << 5.0;
        QTest::newRow("past a turn") << 400.0 << 40.0;
        QTest::newRow("a quarter") << 90.0 << 90.0;
    }

    void rotationShown()
    {
        QFETCH(double, angle);
        CanvasToolBar bar;
        bar.initWin();
        JxPushButton* field = bar.item(BarItem_Layout)->rotateField();
        bar.setToolBarChange({{"rotate", false}, {"angle", angle}});
        QTEST(field->value(), "shown");
        QVERIFY(!field->isEnabled());
    }

    // The arrangement buttons, their menus' entries and the select-all toggle.
    void layoutGroup()
    {
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* layout = bar.item(BarItem_Layout);
        bar.setToolBarChange({{"select_all", true},
                              {"select_state", false},
                              {"up", true},
                              {"mirror", true},
                              {"layer_align", true},
                              {"left_align", true},
                              {"hor_distribution", false},
                              {"ungroup", true}});
        QVERIFY(layout->selectAllButton()->isEnabled());
        QCOMPARE(layout->selectAllButton()->getText(), QStringLiteral("cut_DeselectAll"));
        QCOMPARE(layout->selectAllButton()->property("select_state").toBool(), false);
        QVERIFY(layout->moveUpButton()->isEnabled());
        QVERIFY(rowOfKey(layout->moveUpMenu(), "up")->isEnabled());
        QVERIFY(!rowOfKey(layout->moveUpMenu(), "top")->isEnabled());
        QVERIFY(!layout->moveDownButton()->isEnabled());
        QVERIFY(layout->alignButton()->isEnabled());
        QVERIFY(rowOfKey(layout->alignMenu(), "left_align")->isEnabled());
        QVERIFY(!rowOfKey(layout->alignMenu(), "hor_distribution")->isEnabled());
        QVERIFY(layout->groupButton()->isEnabled());
        QVERIFY(!rowOfKey(layout->groupMenu(), "group")->isEnabled());
        QVERIFY(rowOfKey(layout->groupMenu(), "ungroup")->isEnabled());
        // Pairs of drop-downs share one width.
        QCOMPARE(layout->moveUpButton()->width(), layout->moveDownButton()->width());
        QCOMPARE(layout->flipButton()->width(), layout->alignButton()->width());
        QCOMPARE(layout->rotateField()->width(), layout->groupButton()->width());

        // "mirror" false while the flip menu is open: disabled and closed;
        // the flip entries themselves never change.
        layout->flipMenu()->show();
        bar.setToolBarChange({{"mirror", false}, {"select_all", true}, {"select_state", true}});
        QVERIFY(!layout->flipButton()->isEnabled());
        QVERIFY(!layout->flipMenu()->isVisible());
        for (JxPushButton* entry : rowsOf(layout->flipMenu()))
            QVERIFY(entry->isEnabled());
        QCOMPARE(layout->selectAllButton()->getText(), QStringLiteral("cut_Simple_Select_All"));
        QVERIFY(!layout->moveUpButton()->isEnabled());
    }

    void warpAndOffsetGroups()
    {
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* warp = bar.item(BarItem_Warp);
        ToolBarItem* offset = bar.item(BarItem_Offset);
        bar.setToolBarChange({{"bDistort", true}, {"distortType", 4}, {"distortValue", -5}, {"offest", false}});
        QVERIFY(warp->isEnabled());
        QCOMPARE(warp->warpButton()->getDistortType(), 4);
        QCOMPARE(warp->warpButton()->getDistortValue(), 0);
        QVERIFY(!offset->isEnabled());
        QVERIFY(!offset->offsetButton()->isEnabled());
        bar.setToolBarChange({{"bDistort", false}, {"offest", true}});
        QVERIFY(!warp->isEnabled());
        QCOMPARE(warp->warpButton()->getDistortType(), 4);  // kept without the key
        QVERIFY(offset->offsetButton()->isEnabled());
        QCOMPARE(warp->width(), warp->warpButton()->width());
    }

    void sizeShown_data()
    {
        QTest::addColumn<bool>("inch");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("cm") << false << 10.0 << 5.0;
        QTest::newRow("inch") << true << 3.94 << 1.97;
    }

    void sizeShown()
    {
        QFETCH(bool, inch);
        Common::Instance()->setMetric(inch);
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* size = bar.item(BarItem_Size);
        bar.setToolBarChange({{"size", true}, {"sizeWH", QRectF(0, 0, 283.5, 141.75)}, {"sizeH", false}});
        QTEST(size->widthField()->value(), "width");
        QTEST(size->heightField()->value(), "height");
        QCOMPARE(size->lastWidth(), float(inch ? 3.9375 : 10.0));
        QVERIFY(size->widthField()->isEnabled());
        QVERIFY(!size->heightField()->isEnabled());
        QCOMPARE(size->widthField()->width(), size->heightField()->width());
        QCOMPARE(controlOutside(size), QString());

        bar.setToolBarChange({{"size", false}, {"size_lock", false}});
        QVERIFY(!size->isEnabled());
        QCOMPARE(size->widthField()->value(), 0.0);
        QCOMPARE(size->lastHeight(), 0.0f);
        QCOMPARE(size->lockButton()->property("bLock").toBool(), false);
        QCOMPARE(size->lockButton()->iconPath(), QStringLiteral(":/images/ToolBar_icon/unlock.png"));
        QCOMPARE(size->lockButton()->tipContent(), QStringLiteral("cut_SwitchToLock"));
    }

    // Positions in the display unit; a report without "pos" changes nothing.
    void positionShown()
    {
        Common::Instance()->setMetric(true);
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* position = bar.item(BarItem_Position);
        bar.setToolBarChange({{"pos", true}, {"pos_x", 283.5}, {"pos_y", 56.7}});
        // Two decimals, as the size fields.
        QCOMPARE(position->posXField()->value(), 3.94);
        QCOMPARE(position->posYField()->value(), 0.79);
        QCOMPARE(position->lastPosX(), 3.9375);
        bar.setToolBarChange({{"pos_x", 0.0}, {"copy", true}});
        QCOMPARE(position->posXField()->value(), 3.94);
        QCOMPARE(position->lastPosX(), 3.9375);
        QVERIFY(position->isEnabled());
        QCOMPARE(controlOutside(position), QString());
        bar.setToolBarChange({{"pos", false}});
        QVERIFY(!position->posXField()->isEnabled());
    }
};

DORVIK_TEST_MAIN(TestToolBarState)
#include "tst_toolbar_state.moc"
