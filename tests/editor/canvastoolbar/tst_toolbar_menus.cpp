#include "TestSupport.h"

#include "ProgramLanguage.h"

#include "toolbar_fixtures.h"

#include "CanvasToolBar.h"
#include "Common.h"
#include "CutPushButton.h"
#include "JxEventMenu.h"
#include "JxPushButton.h"
#include "JxToolMenu.h"
#include "ToolBarItem.h"
#include "ToolBarItemShared.h"

#include <QLabel>
#include <QWidgetAction>

using namespace toolbartest;

// The arrangement menus and the cut-type menu with its foil-style sub-menu.
class TestToolBarMenus : public QObject {
    Q_OBJECT

    BrushServer brushes;

    static ToolBarItem* layoutOf(CanvasToolBar& bar) { return bar.item(BarItem_Layout); }

private slots:
    void initTestCase() { QVERIFY(brushes.start()); }
    void init() { useMachine(QStringLiteral("M74")); }

    // Entries, in order, with the keys they send.
    void arrangementMenus_data()
    {
        QTest::addColumn<int>("menu");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("move up") << 0 << QStringList{"cut_MoveUpOne", "cut_MoveToFront"} << QStringList{"up", "top"};
        QTest::newRow("move down") << 1 << QStringList{"cut_MoveDownOne", "cut_SendToBack"}
                                   << QStringList{"down", "bottom"};
        QTest::newRow("flip") << 2 << QStringList{"cut_FlipHorizontally", "cut_FlipVertically"}
                              << QStringList{"horFlip", "verFlip"};
        // The distribution keys are crossed.
        QTest::newRow("align") << 3 << QStringList{"cut_LeftAlign",           "cut_HorizontalCenter",
                                                   "cut_RightAlign",          "cut_alignVerTop",
                                                   "cut_VerticallyCenter",    "cut_AlignVerticalBottom",
                                                   "cut_LeftCenter",          "cut_HorizontalDistribution",
                                                   "cut_VerticalDistribution"}
                               << QStringList{"left_align",   "hor_line_align",   "right_align",
                                              "top_align",    "ver_line_align",   "bottom_align",
                                              "center_align", "ver_distribution", "hor_distribution"};
        QTest::newRow("group") << 4 << QStringList{"cut_Combo", "cut_Ungroup"} << QStringList{"group", "ungroup"};
    }

    void arrangementMenus()
    {
        QFETCH(int, menu);
        QFETCH(QStringList, keys);
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* layout = layoutOf(bar);
        const QList<Jxen::JxToolMenu*> menus = {layout->moveUpMenu(), layout->moveDownMenu(), layout->flipMenu(),
                                                layout->alignMenu(), layout->groupMenu()};
        QCOMPARE(layout->menus(), menus);
        Jxen::JxToolMenu* chosen = menus.at(menu);
        QStringList texts;
        for (JxPushButton* entry : rowsOf(chosen))
            texts << entry->getText();
        QTEST(texts, "texts");
        QCOMPARE(keysOf(chosen), keys);

        // Each entry sends its key and closes the menu.
        QSignalSpy commands(&bar, &CanvasToolBar::sig_canvasOpt);
        for (JxPushButton* entry : rowsOf(chosen)) {
            chosen->show();
            emit entry->clicked(true);
            QVERIFY(!chosen->isVisible());
        }
        QStringList sent;
        for (const QList<QVariant>& command : commands)
            sent << command.at(0).toString();
        QCOMPARE(sent, keys);
    }

    // The align menu's separator stands between the alignments and the
    // distributions.
    void alignMenuSeparator()
    {
        CanvasToolBar bar;
        bar.initWin();
        Jxen::JxToolMenu* menu = layoutOf(bar)->alignMenu();
        QStringList kinds;
        for (int i = 0; i < menu->columnLayout()->count(); ++i) {
            QWidget* widget = menu->columnLayout()->itemAt(i)->widget();
            kinds << (widget->property("type").toString() == QLatin1String("separator") ? "-" : "entry");
        }
        QCOMPARE(kinds.indexOf("-"), 7);
        QCOMPARE(kinds.size(), 10);
    }

    // A drop-down opens its menu under it, a little later, and tells so
    // (the cut-type menu: the left-most one, so the screen does not push it).
    void dropDownOpensItsMenu()
    {
        CanvasToolBar bar;
        bar.initWin();
        bar.resize(780, 110);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        ToolBarItem* operate = bar.item(BarItem_Operate);
        QSignalSpy shown(&bar, &CanvasToolBar::sig_menuShow);
        emit operate->cutTypeButton()->clicked(false);
        QVERIFY(!operate->optMenu()->isVisible());
        QVERIFY(shown.wait());
        QVERIFY(operate->optMenu()->isVisible());
        JxPushButton* button = operate->cutTypeButton();
        QCOMPARE(operate->optMenu()->geometry().topLeft(), button->mapToGlobal(QPoint(-10, button->height() - 10)));
        operate->optMenu()->hide();
    }

    // The entry picked last stays checked; picking another moves the check.
    void lastPickedEntryStaysChecked()
    {
        CanvasToolBar bar;
        bar.initWin();
        Jxen::JxToolMenu* menu = layoutOf(bar)->moveUpMenu();
        JxPushButton* up = rowOfKey(menu, "up");
        JxPushButton* top = rowOfKey(menu, "top");
        QSignalSpy commands(&bar, &CanvasToolBar::sig_canvasOpt);
        QTest::mouseClick(up, Qt::LeftButton);
        QVERIFY(commands.wait());
        QVERIFY(up->isChecked());
        QTest::mouseClick(top, Qt::LeftButton);
        QVERIFY(commands.wait());
        QVERIFY(top->isChecked());
        QVERIFY(!up->isChecked());
        QCOMPARE(commands.last().at(0).toString(), QStringLiteral("top"));
    }

    void meta_slotsNobodyConnects()
    {
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* layout = layoutOf(bar);
        QSignalSpy commands(layout, &ToolBarItem::sig_canvasOpt);
        QAction action;
        action.setProperty("key", QStringLiteral("copy"));
        QVERIFY(QMetaObject::invokeMethod(layout, "slot_menuTriggered", Q_ARG(QAction*, &action)));
        QVERIFY(QMetaObject::invokeMethod(layout, "slot_menuTriggered", Q_ARG(QAction*, nullptr)));
        QCOMPARE(commands.count(), 1);
        QCOMPARE(commands.first().at(0).toString(), QStringLiteral("copy"));
        QVERIFY(QMetaObject::invokeMethod(bar.item(BarItem_Position), "slot_posXValueChange", Q_ARG(double, 4.5),
                                          Q_ARG(bool, true)));
        QCOMPARE(bar.item(BarItem_Position)->lastPosX(), 4.5);
    }

    // Every pop-up menu of the tool bar, shown, shows each of its texts
    // whole: no row is narrower than the text it carries.
    // In each language the program ships.
    void menusShowTheirWholeTexts_data()
    {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("language");
        for (const QString& language : testsupport::ProgramLanguage::shipped()) {
            QTest::addRow("K7 %s", qPrintable(language)) << "M720" << language;
            QTest::addRow("K8 %s", qPrintable(language)) << "M74" << language;
            QTest::addRow("K9 %s", qPrintable(language)) << "M760" << language;
        }
    }

    void menusShowTheirWholeTexts()
    {
        QFETCH(QString, machine);
        QFETCH(QString, language);
        testsupport::ProgramLanguage shown(language);
        QVERIFY(shown.loaded());
        useMachine(machine);
        CanvasToolBar bar;
        bar.initWin();
        bar.show();
        QStringList cut;
        for (BarItem_Type type : {BarItem_Operate, BarItem_Text, BarItem_Layout}) {
            ToolBarItem* item = bar.item(type);
            if (!item)
                continue;
            for (Jxen::JxToolMenu* menu : {item->optMenu(), item->moveUpMenu(), item->moveDownMenu(), item->flipMenu(),
                                           item->alignMenu(), item->groupMenu(), item->foilStyleMenu()}) {
                if (!menu)
                    continue;
                menu->show();
                QCoreApplication::processEvents();
                for (QLabel* label : menu->findChildren<QLabel*>()) {
                    if (label->text().isEmpty() || !label->isVisibleTo(menu) || label->property("type") == "separator")
                        continue;
                    const int needed = label->fontMetrics().horizontalAdvance(label->text());
                    if (label->contentsRect().width() < needed)
                        cut << QStringLiteral("%1 (%2 of %3 px)")
                                   .arg(label->text())
                                   .arg(label->contentsRect().width())
                                   .arg(needed);
                }
                menu->hide();
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String(", "))));
    }

    // The cut-type menu's heading names the cutting operations; the
    // clipboard's Cut (the button's tip) is a text of its own, which many
    // languages say with another word.
    void cutHeadingIsNotTheClipboardCut_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("twoWords");
        const QStringList sameWord{QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("it"),
                                   QStringLiteral("ar")};
        for (const QString& language : testsupport::ProgramLanguage::shipped())
            QTest::newRow(qPrintable(language)) << language << !sameWord.contains(language);
    }
    void cutHeadingIsNotTheClipboardCut()
    {
        QFETCH(QString, language);
        QFETCH(bool, twoWords);
        testsupport::ProgramLanguage shown(language);
        QVERIFY(shown.loaded());
        useMachine(QStringLiteral("M720"));
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* operate = bar.item(BarItem_Operate);
        QLabel* heading = nullptr;
        for (QWidget* widget : operate->optMenu()->actions())
            if ((heading = qobject_cast<QLabel*>(widget)))
                break;
        QVERIFY(heading);
        const QString clipboard = operate->cutButton()->tipContent();
        const QString cut = QCoreApplication::translate("ToolBarItem", "cut_Cut");
        QCOMPARE(heading->text(), QCoreApplication::translate("ToolBarItem", "cut_CutHeading"));
        QVERIFY2(clipboard.startsWith(cut + QStringLiteral(" (")), qPrintable(clipboard));
        QVERIFY(!heading->text().startsWith(QLatin1String("cut_")) && !cut.startsWith(QLatin1String("cut_")));
        QCOMPARE(heading->text() != cut, twoWords);
        if (language == QLatin1String("de")) {
            QCOMPARE(heading->text(), QStringLiteral("Schneiden"));
            QCOMPARE(cut, QStringLiteral("Ausschneiden"));
        }
    }

    // The rows each family offers.
    void cutTypeRowsPerFamily_data()
    {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("K7") << "M720"
                            << QStringList{"base",    "corrugation", "bore", "pen", "emboss", "concave_texture",
                                           "engrave", "cut_print",   "guide"};
        QTest::newRow("K8") << "M74" << QStringList{"base", "pen", "foilTransfer", "emboss", "cut_print", "guide"};
        QTest::newRow("K9") << "M760" << QStringList{"base", "pen", "foilTransfer", "emboss", "cut_print", "guide"};
        QTest::newRow("no family") << "Z5" << QStringList{"base", "pen", "cut_print", "guide"};
    }

    void cutTypeRowsPerFamily()
    {
        QFETCH(QString, machine);
        useMachine(machine);
        CanvasToolBar bar;
        bar.initWin();
        Jxen::JxToolMenu* menu = bar.item(BarItem_Operate)->optMenu();
        QTEST(keysOf(menu), "keys");
        QCOMPARE(menu->objectName(), QStringLiteral("m_pOpt_menu"));
        int headings = 0;
        for (QWidget* widget : menu->actions()) {
            if (qobject_cast<QLabel*>(widget))
                ++headings;
        }
        QCOMPARE(headings, 2);
        if (JxPushButton* foil = rowOfKey(menu, "foilTransfer")) {
            QCOMPARE(foil->kind(), BTN_ICON_TEXT_ICON);
            QVERIFY(foil->rightLabel()->isVisibleTo(foil));
        }
    }

    // The attributes each row asks for, in order.
    void cutTypeAttributes_data()
    {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("pairs");
        const QString e;
        QTest::newRow("base") << "M720"
                              << "base"
                              << QStringList{"ctype=_ct_jc", "stroke-dasharray=", "stroke-opacity=1", "fill-opacity=1"};
        QTest::newRow("ripple") << "M720"
                                << "corrugation"
                                << QStringList{"ctype=_ct_bw", "stroke-dasharray=", "stroke-opacity=1",
                                               "fill-opacity=1"};
        QTest::newRow("perforate") << "M720"
                                   << "bore"
                                   << QStringList{"ctype=_ct_ck", "stroke-dasharray=10 5", "stroke-opacity=1",
                                                  "fill-opacity=0"};
        QTest::newRow("emboss") << "M720"
                                << "emboss"
                                << QStringList{"ctype=_ct_yw", "stroke-dasharray=20 10", "stroke-opacity=1",
                                               "fill-opacity=0"};
        QTest::newRow("recessed texture")
            << "M720"
            << "concave_texture"
            << QStringList{"ctype=_ct_ax", "stroke-dasharray=", "stroke-opacity=1", "fill-opacity=0"};
        QTest::newRow("engrave") << "M720"
                                 << "engrave"
                                 << QStringList{"ctype=_ct_dk", "stroke-dasharray=", "stroke-opacity=1",
                                                "fill-opacity=0"};
        QTest::newRow("print then cut") << "M74"
                                        << "cut_print"
                                        << QStringList{"ctype=_ct_pc", "stroke-dasharray=", "stroke-opacity=0",
                                                       "fill-opacity=1"};
        QTest::newRow("reference") << "M74"
                                   << "guide"
                                   << QStringList{"ctype=_ct_yd", "stroke-dasharray=", "stroke-width=1",
                                                  "fill-opacity=0", "stroke-opacity=1"};
        // No pen list yet: only the four basic attributes.
        QTest::newRow("pen without a pen list")
            << "M74"
            << "pen" << QStringList{"ctype=_ct_hb", "stroke-dasharray=", "stroke-opacity=1", "fill-opacity=0"};
    }

    void cutTypeAttributes()
    {
        QFETCH(QString, machine);
        QFETCH(QString, key);
        useMachine(machine);
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* item = bar.item(BarItem_Operate);
        AttributeRecorder recorder(item);
        JxPushButton* row = rowOfKey(item->optMenu(), key);
        QVERIFY(row);
        item->optMenu()->show();
        emit row->clicked(true);
        QCOMPARE(recorder.requests.size(), 1);
        QTEST(recorder.requests.first(), "pairs");
        QCOMPARE(item->cutTypeButton()->getText(), row->getText());
        QCOMPARE(item->cutTypeButton()->property("type").toString(), key);
        QCOMPARE(item->colorButton()->property("key").toString(), key);
        QVERIFY(!item->optMenu()->isVisible());
        QCOMPARE(row->iconPath(), QString::fromLatin1(toolbaritem::kSelectIcon));
    }

    // Recessed texture and engrave clear the swatch after asking; the other
    // rows leave it.
    void swatchResetAfterTheRequest_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("style");
        QTest::newRow("recessed texture") << "concave_texture"
                                          << "none";
        QTest::newRow("engrave") << "engrave"
                                 << "none";
        QTest::newRow("emboss") << "emboss"
                                << "pen";
    }

    void swatchResetAfterTheRequest()
    {
        QFETCH(QString, key);
        useMachine(QStringLiteral("M720"));
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* item = bar.item(BarItem_Operate);
        CutPushButton* swatch = item->colorButton();
        QVERIFY(QMetaObject::invokeMethod(item, "slot_penBrushColor", Q_ARG(QString, QStringLiteral("pen")),
                                          Q_ARG(QString, QStringLiteral("#00ff00")), Q_ARG(float, 1.0f),
                                          Q_ARG(bool, false)));
        QString styleWhenAsked;
        connect(item, &ToolBarItem::sig_attributesChanged, this,
                [&] { styleWhenAsked = swatch->property("style").toString(); });
        emit rowOfKey(item->optMenu(), key)->clicked(true);
        QCOMPARE(styleWhenAsked, QStringLiteral("pen"));
        QTEST(swatch->property("style").toString(), "style");
        if (swatch->property("style").toString() == QLatin1String("none")) {
            QCOMPARE(swatch->tipContent(), QStringLiteral("cut_NoSetProperties"));
            QCOMPARE(swatch->getBackColor(), QColor(Qt::white));
        }
    }

    // The first pen choice takes the first pen group and its width; a pen
    // group already on the swatch keeps the request to the basics.
    void penChoiceWithAPenList()
    {
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* item = bar.item(BarItem_Operate);
        QVERIFY(loadLists(item));
        AttributeRecorder recorder(item);
        JxPushButton* pen = rowOfKey(item->optMenu(), "pen");
        emit pen->clicked(true);
        QCOMPARE(recorder.requests.last(), QStringList({"ctype=_ct_hb", "stroke-dasharray=", "stroke-opacity=1",
                                                        "fill-opacity=0", "pen-group-id=3", "stroke-width=1.4175"}));
        bar.setToolBarChange({{"pen_group_id", "4"}});
        emit pen->clicked(true);
        QCOMPARE(recorder.requests.last(),
                 QStringList({"ctype=_ct_hb", "stroke-dasharray=", "stroke-opacity=1", "fill-opacity=0"}));
    }

    // A foil style takes the group's colour that matches the swatch's pen
    // colour (in any case), else the group's first; without colours the
    // default yellow without a name.
    void foilStyleChoice_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("penColor");
        QTest::addColumn<QStringList>("pairs");
        QTest::newRow("thick, current colour in the group")
            << "thick"
            << "#c0c0c0"
            << QStringList{"ctype=_ct_bzy",       "stroke-dasharray=", "stroke=#C0C0C0", "color-name=Silver",
                           "stroke-width=3.6855", "ft-style=FB",       "fill-opacity=0", "stroke-opacity=1"};
        QTest::newRow("thick, other colour")
            << "thick"
            << "#123456"
            << QStringList{"ctype=_ct_bzy",       "stroke-dasharray=", "stroke=#D4AF37", "color-name=Gold",
                           "stroke-width=3.6855", "ft-style=FB",       "fill-opacity=0", "stroke-opacity=1"};
        QTest::newRow("slim, empty group")
            << "slim"
            << "#123456" << QStringList{"ctype=_ct_bzy", "stroke-dasharray=", "stroke=#EEDB5F",  "stroke-width=1.84275",
                                        "ft-style=FM",   "fill-opacity=0",    "stroke-opacity=1"};
        QTest::newRow("common, group not listed")
            << "common"
            << "#123456" << QStringList{"ctype=_ct_bzy", "stroke-dasharray=", "stroke=#EEDB5F",  "stroke-width=2.835",
                                        "ft-style=FN",   "fill-opacity=0",    "stroke-opacity=1"};
    }

    void foilStyleChoice()
    {
        QFETCH(QString, style);
        QFETCH(QString, penColor);
        CanvasToolBar bar;
        bar.initWin();
        bar.resize(1400, 110);
        bar.show();
        ToolBarItem* item = bar.item(BarItem_Operate);
        QVERIFY(loadLists(item));
        item->colorButton()->setProperty("pen_color", penColor);
        item->colorButton()->setProperty("ft_style", QStringLiteral("FB"));
        JxPushButton* foil = rowOfKey(item->optMenu(), "foilTransfer");
        item->optMenu()->show();
        emit foil->hover();
        Jxen::JxToolMenu* styles = item->foilStyleMenu();
        QVERIFY(styles && styles->isVisible());
        QCOMPARE(item->optMenu()->secondMenu(), styles);
        QCOMPARE(keysOf(styles), QStringList({"slim", "common", "thick"}));
        QStringList ticked;
        for (JxPushButton* row : rowsOf(styles)) {
            if (row->isChecked())
                ticked << row->property("ft_style").toString();
        }
        QCOMPARE(ticked, QStringList({"FB"}));

        AttributeRecorder recorder(item);
        emit rowOfKey(styles, style)->clicked(true);
        QCOMPARE(recorder.requests.size(), 1);
        QTEST(recorder.requests.first(), "pairs");
        QCOMPARE(item->cutTypeButton()->getText(), QStringLiteral("cut_Foil"));
        QCOMPARE(item->cutTypeButton()->property("type").toString(), QStringLiteral("foilTransfer"));
        QCOMPARE(item->colorButton()->property("key").toString(), QStringLiteral("foilTransfer"));
        QVERIFY(!styles->isVisible());
        QVERIFY(!item->optMenu()->isVisible());
    }

    // Re-clicking the ticked row unticks it and asks for the same again; the
    // other rows lose their ticks.
    void reclickingTheTickedRow()
    {
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* item = bar.item(BarItem_Operate);
        bar.setToolBarChange({{"cType", QStringList{"_ct_pc"}}});
        item->optMenu()->show();
        JxPushButton* print = rowOfKey(item->optMenu(), "cut_print");
        QVERIFY(print->isChecked());
        AttributeRecorder recorder(item);
        emit print->clicked(false);
        QCOMPARE(print->iconPath(), QString());
        QCOMPARE(recorder.requests.size(), 1);
        QCOMPARE(recorder.requests.first().first(), QStringLiteral("ctype=_ct_pc"));
        item->optMenu()->show();
        JxPushButton* base = rowOfKey(item->optMenu(), "base");
        QVERIFY(!base->isChecked());
        QVERIFY(rowOfKey(item->optMenu(), "cut_print")->isChecked());
    }

    // Opening the menu ticks the row of the selection's code, never foil.
    void openingTicksTheSelectionsRow()
    {
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* item = bar.item(BarItem_Operate);
        QSignalSpy shown(item, &ToolBarItem::sig_menuShow);
        item->cutTypeButton()->setProperty("cType", QStringLiteral("_ct_hb"));
        item->optMenu()->show();
        QCOMPARE(shown.count(), 1);
        QStringList ticked;
        for (JxPushButton* row : rowsOf(item->optMenu())) {
            if (row->isChecked())
                ticked << row->property("key").toString();
        }
        QCOMPARE(ticked, QStringList({"pen"}));
        item->optMenu()->hide();
        item->cutTypeButton()->setProperty("cType", QStringLiteral("_ct_bzy"));
        item->optMenu()->show();
        for (JxPushButton* row : rowsOf(item->optMenu()))
            QVERIFY(!row->isChecked());
        item->optMenu()->hide();
    }

    // A machine change rebuilds the cut-type menu for the new family.
    void machineChangeRebuildsTheMenu()
    {
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* item = bar.item(BarItem_Operate);
        QPointer<Jxen::JxToolMenu> old = item->optMenu();
        useMachine(QStringLiteral("M720"));
        item->deviceChange(Common::Instance()->getCurrentDevice());
        QVERIFY(item->optMenu() != old.data());
        QCOMPARE(keysOf(item->optMenu()).size(), 9);
        QTRY_VERIFY(old.isNull());
    }

    // The generic text menu: rows with their keys, empty texts as spacers.
    void genericTextMenu()
    {
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* item = bar.item(BarItem_Operate);
        Jxen::JxEventMenu* menu = item->createMenu({"One", "", "Two"}, {":/a.png"}, {"k1", "k2"});
        QVERIFY(!menu->isVisible());
        QCOMPARE(menu->actions().size(), 3);
        auto* spacer = qobject_cast<QWidgetAction*>(menu->actions().at(1));
        QVERIFY(qobject_cast<QLabel*>(spacer->defaultWidget()));
        auto* second =
            qobject_cast<JxPushButton*>(qobject_cast<QWidgetAction*>(menu->actions().at(2))->defaultWidget());
        QCOMPARE(second->property("key").toString(), QStringLiteral("k2"));
        QCOMPARE(second->iconPath(), QString());
        QSignalSpy commands(item, &ToolBarItem::sig_canvasOpt);
        emit second->clicked(true);
        QCOMPARE(commands.count(), 1);
        QCOMPARE(commands.first().at(0).toString(), QStringLiteral("k2"));
    }

    // Where the foil-style sub-menu goes when the screens end.
    void subMenuFitsTheScreens_data()
    {
        QTest::addColumn<QRect>("menu");
        QTest::addColumn<QPoint>("shift");
        const QRect screens(0, 0, 800, 600);
        QTest::newRow("inside") << QRect(100, 100, 150, 130) << QPoint();
        QTest::newRow("past the right edge") << QRect(700, 100, 150, 130) << QPoint(-(180 + 150), 0);
        QTest::newRow("past the bottom edge") << QRect(100, 500, 150, 130) << QPoint(0, 599 - 629);
        QTest::newRow("above the top edge") << QRect(100, -20, 150, 130) << QPoint(0, 20);
        QTest::newRow("left of the left edge") << QRect(-30, 100, 150, 130) << QPoint(30, 0);
    }

    void subMenuFitsTheScreens()
    {
        QFETCH(QRect, menu);
        QTEST(toolbaritem::subMenuShift(menu, QRect(0, 0, 800, 600), 180), "shift");
    }
};

DORVIK_TEST_MAIN(TestToolBarMenus)
#include "tst_toolbar_menus.moc"
