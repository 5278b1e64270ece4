#include "TestSupport.h"

#include "toolbar_fixtures.h"

#include "CanvasToolBar.h"
#include "ColorSetWidget.h"
#include "ColorWorkbench.h"
#include "CutPushButton.h"
#include "JxPushButton.h"
#include "JxToolMenu.h"
#include "ToolBarItem.h"
#include "View_PenBrushWidget.h"

#include <QComboBox>

using namespace toolbartest;

// The colour button opens the pen pop-up, the foil colour menu or the colour
// workbench, and their choices become requests.
class TestToolBarColourPopups : public QObject {
    Q_OBJECT

    BrushServer brushes;

    // A tool bar whose operate group holds the server's lists.
    struct Bar {
        CanvasToolBar bar;
        ToolBarItem* item = nullptr;
        Bar()
        {
            bar.initWin();
            item = bar.item(BarItem_Operate);
        }
        void press() { emit item->colorButton()->buttonPressed(); }
        CutPushButton* swatch() const { return item->colorButton(); }
    };

private slots:
    void initTestCase()
    {
        QVERIFY(brushes.start());
        useMachine(QStringLiteral("M74"));
    }

    // Which pop-up the colour button opens.
    void decision_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("opened");
        QTest::newRow("mixed operations") << "multi"
                                          << "_ct_hb"
                                          << "pen"
                                          << "nothing";
        QTest::newRow("pen with a pen") << "pen"
                                        << "_ct_hb"
                                        << "pen"
                                        << "pen";
        QTest::newRow("pen, several colours") << "pen"
                                              << "_ct_hb"
                                              << "other"
                                              << "pen";
        QTest::newRow("pen cut type, fill style") << "pen"
                                                  << "_ct_hb"
                                                  << "brush"
                                                  << "workbench";
        QTest::newRow("foil without style") << "foilTransfer"
                                            << "_ct_bzy"
                                            << "none"
                                            << "foil";
        QTest::newRow("base cut, fill") << "base"
                                        << "_ct_jc"
                                        << "brush"
                                        << "workbench";
        QTest::newRow("base cut, several fills") << "base"
                                                 << "_ct_jc"
                                                 << "other"
                                                 << "workbench";
        QTest::newRow("nothing to set") << "base"
                                        << "_ct_jc"
                                        << "none"
                                        << "nothing";
    }

    void decision()
    {
        QFETCH(QString, type);
        QFETCH(QString, code);
        QFETCH(QString, style);
        QFETCH(QString, opened);
        Bar b;
        b.item->cutTypeButton()->setProperty("type", type);
        b.item->cutTypeButton()->setProperty("cType", code);
        b.swatch()->setProperty("style", style);
        b.swatch()->setProperty("ft_style", QStringLiteral("FB"));
        QSignalSpy shown(b.item, &ToolBarItem::sig_menuShow);
        b.press();
        const bool pen = b.item->penBrushWidget() && b.item->penBrushWidget()->isVisible();
        const bool workbench = b.item->colorWorkbench() && b.item->colorWorkbench()->isVisible();
        if (opened == QLatin1String("foil"))
            QVERIFY(shown.wait());
        const bool foil = b.item->foilColorMenu() && b.item->foilColorMenu()->isVisible();
        QCOMPARE(pen, opened == QLatin1String("pen"));
        QCOMPARE(workbench, opened == QLatin1String("workbench"));
        QCOMPARE(foil, opened == QLatin1String("foil"));
        if (pen || workbench) {
            QWidget* popup = pen ? static_cast<QWidget*>(b.item->penBrushWidget()) : b.item->colorWorkbench();
            const int h = b.swatch()->height();
            QCOMPARE(popup->pos(), b.swatch()->mapToGlobal(QPoint(-10, 2 * h - 10)));
            QCOMPARE(shown.count(), 1);
        }
    }

    // The pen pop-up gets the pen list and the current pen; a row or a
    // colour it reports becomes the pen request.
    void penPopup()
    {
        Bar b;
        QVERIFY(loadLists(b.item));
        b.item->cutTypeButton()->setProperty("cType", QStringLiteral("_ct_hb"));
        b.swatch()->setProperty("style", QStringLiteral("pen"));
        b.swatch()->setProperty("pen_group_id", QStringLiteral("4"));
        b.swatch()->setProperty("pen_color", QStringLiteral("#FF0000"));
        b.swatch()->setProperty("stroke_opacity", 0.5f);
        b.press();
        View_PenBrushWidget* popup = b.item->penBrushWidget();
        QVERIFY(popup && popup->isVisible());
        QCOMPARE(popup->styleCombo()->count(), 2);
        QCOMPARE(popup->styleCombo()->currentIndex(), 1);  // brush 4
        QCOMPARE(popup->colorSetWidget()->color(), QColor(Qt::red));
        QCOMPARE(popup->colorSetWidget()->alpha(), 0.5f);

        AttributeRecorder recorder(b.item);
        popup->styleCombo()->setCurrentIndex(0);
        QCOMPARE(recorder.requests.size(), 1);
        QCOMPARE(recorder.requests.first(), QStringList({"stroke=#FF0000", "stroke-width=1.42", "pen-group-id=3",
                                                         "pen-color-id=", "color-name=Red", "color-name=Signal red"}));
        QCOMPARE(b.swatch()->property("style").toString(), QStringLiteral("pen"));

        // Showing the pen pop-up hides the workbench and the cut-type menu.
        b.item->optMenu()->show();
        popup->hide();
        b.press();
        QVERIFY(!b.item->optMenu()->isVisible());
    }

    // The foil menu lists the current foil style's colours and marks the
    // pen colour in any case; a colour click asks for three attributes.
    void foilMenu()
    {
        Bar b;
        QVERIFY(loadLists(b.item));
        b.item->cutTypeButton()->setProperty("cType", QStringLiteral("_ct_bzy"));
        b.swatch()->setProperty("ft_style", QStringLiteral("FB"));
        b.swatch()->setProperty("pen_color", QStringLiteral("#c0c0c0"));
        QSignalSpy shown(b.item, &ToolBarItem::sig_menuShow);
        b.press();
        QVERIFY(shown.wait());
        Jxen::JxToolMenu* menu = b.item->foilColorMenu();
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), b.swatch()->mapToGlobal(QPoint(-10, b.swatch()->height() - 10)));
        const QList<JxPushButton*> colours = rowsOf(menu);
        QCOMPARE(colours.size(), 2);
        QCOMPARE(colours.at(0)->getText(), QStringLiteral("Gold"));
        QCOMPARE(colours.at(0)->kind(), BTN_ICON_COLOR_TEXT);
        QVERIFY(colours.at(0)->colorLabel()->styleSheet().contains("#D4AF37"));
        QVERIFY(!colours.at(0)->isChecked());
        QVERIFY(colours.at(1)->isChecked());
        QCOMPARE(colours.at(1)->iconPath(), QStringLiteral(":/images/machineCalibration/select.png"));

        AttributeRecorder recorder(b.item);
        emit colours.at(0)->clicked(true);
        QCOMPARE(recorder.requests, QList<QStringList>({{"pen-color-id=71", "stroke=#D4AF37", "color-name=Gold"}}));
        QCOMPARE(b.swatch()->property("pen_color").toString(), QStringLiteral("#D4AF37"));
        QCOMPARE(b.swatch()->getBorderColor(), QColor(QStringLiteral("#D4AF37")));
        QCOMPARE(b.swatch()->tipContent(), QString());
        QVERIFY(colours.at(1)->iconPath().isEmpty());
        QVERIFY(!colours.at(1)->isChecked());
        QVERIFY(menu->isVisible());

        // A style without colours opens an empty menu; reopening rebuilds it.
        b.swatch()->setProperty("ft_style", QStringLiteral("FM"));
        menu->hide();
        b.press();
        QVERIFY(shown.wait());
        QTRY_COMPARE(rowsOf(menu).size(), 0);
    }

    // The workbench gets the distinct fill colours, shows the first with the
    // fill opacity; its choice asks for the fill only, in upper case.
    void workbench()
    {
        Bar b;
        b.item->cutTypeButton()->setProperty("cType", QStringLiteral("_ct_jc"));
        b.swatch()->setProperty("style", QStringLiteral("brush"));
        b.swatch()->setProperty("brush_list", QStringList({"#FF0000", "#ff0000", "#000000"}));
        b.swatch()->setProperty("fill_opacity", 0.4f);
        b.press();
        ColorWorkbench* bench = b.item->colorWorkbench();
        QVERIFY(bench && bench->isVisible());
        QCOMPARE(bench->size(), QSize(250, 415));
        QCOMPARE(bench->colorList(), QList<QColor>({QColor(Qt::red), QColor(Qt::black)}));
        QCOMPARE(bench->colorSetWidget()->color(), QColor(Qt::red));
        QCOMPARE(bench->colorSetWidget()->alpha(), 0.4f);

        AttributeRecorder recorder(b.item);
        emit bench->sig_colorChanged(QColor(QStringLiteral("#a1b2c3")), 0.2f);
        QCOMPARE(recorder.requests, QList<QStringList>({{"fill=#A1B2C3"}}));
        QCOMPARE(b.swatch()->property("brush_color").toString(), QStringLiteral("#A1B2C3"));

        // An empty list keeps the workbench's colour.
        b.swatch()->setProperty("brush_list", QStringList());
        bench->hide();
        b.press();
        QVERIFY(bench->colorList().isEmpty());
        QCOMPARE(bench->colorSetWidget()->color(), QColor(Qt::red));
    }

    // A report that turns the operation off closes the open pop-ups.
    void unusableOperationClosesThePopups()
    {
        Bar b;
        b.item->cutTypeButton()->setProperty("cType", QStringLiteral("_ct_jc"));
        b.swatch()->setProperty("style", QStringLiteral("brush"));
        b.press();
        QVERIFY(b.item->colorWorkbench()->isVisible());
        b.bar.setToolBarChange({{"opt", false}});
        QVERIFY(!b.item->colorWorkbench()->isVisible());
    }
};

DORVIK_TEST_MAIN(TestToolBarColourPopups)
#include "tst_toolbar_colour_popups.moc"
