#include "TestSupport.h"

#include "toolbar_fixtures.h"

#include "AppConstants.h"
#include "CanvasToolBar.h"
#include "JxPushButton.h"
#include "ToolBarItem.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScopeGuard>

#include <functional>

using namespace toolbartest;

using Emitter = std::function<void(CanvasToolBar&)>;
Q_DECLARE_METATYPE(Emitter)

// The tool bar's frame: its groups in one scrolled row, the scroll buttons,
// the relayed requests and what it hands down to its groups.
class TestToolBarFrame : public QObject {
    Q_OBJECT

    BrushServer brushes;

    static QList<QWidget*> rowWidgets(CanvasToolBar& bar)
    {
        QList<QWidget*> widgets;
        auto* row = qobject_cast<QHBoxLayout*>(bar.scrollArea()->widget()->layout());
        for (int i = 0; i < row->count(); ++i) {
            if (QWidget* widget = row->itemAt(i)->widget())
                widgets << widget;
        }
        return widgets;
    }

private slots:
    void initTestCase() { QVERIFY(brushes.start()); }
    void init() { useMachine(QStringLiteral("M74")); }

    // Seven groups in order with a separator after each but the last.
    void groupsInOrder()
    {
        CanvasToolBar bar;
        bar.initWin();
        const QList<QWidget*> widgets = rowWidgets(bar);
        QStringList kinds;
        QStringList titles;
        for (QWidget* widget : widgets) {
            if (auto* item = qobject_cast<ToolBarItem*>(widget)) {
                kinds << QString::number(item->type());
                titles << item->title();
            } else if (auto* frame = qobject_cast<QFrame*>(widget)) {
                QCOMPARE(frame->width(), 1);
                kinds << QStringLiteral("|");
            }
        }
        QCOMPARE(kinds, QStringList({"0", "|", "1", "|", "2", "|", "3", "|", "4", "|", "5", "|", "6"}));
        QCOMPARE(titles,
                 QStringList({"cut_Operate", "cut_Text", "cut_Layout", "", "", "cut_fontSize", "cut_Position"}));
        auto* row = bar.scrollArea()->widget()->layout();
        QCOMPARE(row->contentsMargins(), QMargins(21, 9, 21, 10));
        QCOMPARE(row->spacing(), 14);
        QCOMPARE(bar.scrollArea()->widget()->objectName(), QStringLiteral("LAYER_WIDGET_BK"));
        QCOMPARE(bar.scrollArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(bar.scrollArea()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(bar.leftScrollButton()->size(), QSize(20, 70));
        QVERIFY(bar.leftScrollButton()->isHidden());
        QVERIFY(bar.rightScrollButton()->isHidden());
    }

    // Every group holds its controls whole and keeps its width whatever the
    // selection shows (the widest size and position in either unit, no
    // text, everything selected, several cut types): the tool bar asks for
    // one width, so the panel beside the canvas keeps one width.
    void everyGroupKeepsOneWidthWhateverItShows_data()
    {
        QTest::addColumn<Emitter>("show");
        constexpr double points = toolbarunits::kPointsPerCm;
        QTest::newRow("largest size") << Emitter([points](CanvasToolBar& bar) {
            bar.setToolBarChange({{"size", true}, {"sizeWH", QRectF(0, 0, 500 * points, 500 * points)}});
        });
        QTest::newRow("largest size in inches") << Emitter([points](CanvasToolBar& bar) {
            bar.metricChange(true);
            bar.setToolBarChange({{"size", true}, {"sizeWH", QRectF(0, 0, 500 * points, 500 * points)}});
        });
        QTest::newRow("farthest position") << Emitter([points](CanvasToolBar& bar) {
            bar.setToolBarChange({{"pos", true}, {"pos_x", 467.6 * points}, {"pos_y", 493 * points}});
        });
        QTest::newRow("no text") << Emitter([](CanvasToolBar& bar) {
            bar.setTextToolBarChange({{-101, QStringLiteral("0")}}, false);
        });
        QTest::newRow("everything selected") << Emitter([](CanvasToolBar& bar) {
            bar.setToolBarChange({{"select_all", true}, {"select_state", false}});
        });
        QTest::newRow("several cut types") << Emitter([](CanvasToolBar& bar) {
            bar.setToolBarChange({{"cType", QStringList{CTYPE_JC, CTYPE_HB}}});
        });
    }
    void everyGroupKeepsOneWidthWhateverItShows()
    {
        QFETCH(Emitter, show);
        Common::Instance()->setMetric(false);
        const auto metric = qScopeGuard([] { Common::Instance()->setMetric(false); });
        CanvasToolBar bar;
        bar.initWin();
        QList<int> widths;
        for (int type = BarItem_Operate; type <= BarItem_Position; ++type)
            widths << bar.item(BarItem_Type(type))->width();
        const int row = bar.rowWidth();
        show(bar);
        for (int type = BarItem_Operate; type <= BarItem_Position; ++type) {
            ToolBarItem* item = bar.item(BarItem_Type(type));
            // The text group may grow within the room the tool bar keeps
            // for it (a longer font or style name).
            QVERIFY2(item->width() == widths.at(type) || type == BarItem_Text,
                     qPrintable(
                         QStringLiteral("group %1: %2 against %3").arg(type).arg(item->width()).arg(widths.at(type))));
            QVERIFY2(controlOutside(item).isEmpty(), qPrintable(controlOutside(item)));
        }
        QCOMPARE(bar.rowWidth(), row);
    }

    // The operate group is never narrower than its title; the copy button
    // names its shortcut and asks for "copy".
    void operateGroupControls()
    {
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* item = bar.item(BarItem_Operate);
        bar.setToolBarChange({{"copy", true}});
        QVERIFY(item->width() >= item->titleLabel()->width());
        QCOMPARE(controlOutside(item), QString());
        QCOMPARE(item->copyButton()->tipContent(), QStringLiteral("cut_Copy (Ctrl+C)"));
        QCOMPARE(item->deleteButton()->tipContent(), QStringLiteral("cut_Delete (Del)"));
        QCOMPARE(item->cutTypeButton()->property("cType").toString(), QStringLiteral("_ct_jc"));
        QCOMPARE(item->colorButton()->size(), QSize(24, 24));
        QCOMPARE(item->colorButton()->property("brush_color").toString(), QStringLiteral("#494949"));
        QSignalSpy commands(&bar, &CanvasToolBar::sig_canvasOpt);
        emit item->copyButton()->clicked(false);
        emit item->deleteButton()->clicked(false);
        QCOMPARE(commands.count(), 2);
        QCOMPARE(commands.at(0).at(0).toString(), QStringLiteral("copy"));
        QCOMPARE(commands.at(1).at(0).toString(), QStringLiteral("delete"));

        // Attribute requests are relayed as they are.
        QStringList relayed;
        connect(&bar, &CanvasToolBar::sig_attributesChanged, this,
                [&relayed](const std::vector<std::wstring>& names, const std::vector<std::wstring>& values) {
                    relayed << QString::fromStdWString(names.at(0)) + '=' + QString::fromStdWString(values.at(0));
                });
        emit item->sig_attributesChanged({L"fill"}, {L"#FF0000"});
        QCOMPARE(relayed, QStringList({"fill=#FF0000"}));
    }

    // The text controls' requests.
    void textControlRequests()
    {
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* text = bar.item(BarItem_Text);
        QSignalSpy attributes(&bar, &CanvasToolBar::sig_attrChange);
        typeInto(text->fontSizeField(), QStringLiteral("12.5"));
        typeInto(text->letterSpacingField(), QStringLiteral("-3"));
        typeInto(text->lineSpacingField(), QStringLiteral("7.25"));
        emit text->textAnchorButtons().at(1)->clicked(true);
        QStringList sent;
        for (const QList<QVariant>& attribute : attributes)
            sent << attribute.at(0).toString() + QLatin1Char('=') + attribute.at(1).toString();
        QCOMPARE(sent, QStringList({"font-size=12.5pt", "letter-spacing=-3", "leading=7.25", "text-anchor=middle"}));

        // The font button asks for the font list at its corner.
        text->fontButton()->setProperty("font_id", QStringLiteral("41"));
        text->fontButton()->setProperty("font_name", QStringLiteral("Arial"));
        QSignalSpy menus(&bar, &CanvasToolBar::sig_menuShow);
        QSignalSpy fonts(&bar, &CanvasToolBar::sig_showTextFilterView);
        emit text->fontButton()->clicked(false);
        QCOMPARE(menus.count(), 1);
        QCOMPARE(fonts.count(), 1);
        QCOMPARE(fonts.first().at(0).toString(), QStringLiteral("41"));
        QCOMPARE(fonts.first().at(1).toString(), QStringLiteral("Arial"));
        QCOMPARE(fonts.first().at(2).toPoint(),
                 text->fontButton()->mapToGlobal(QPoint(-10, text->fontButton()->height() - 10)));
    }

    // Every relayed request reaches the tool bar's signal of the same name;
    // the groups whose signal is not relayed reach nothing.
    void relays_data()
    {
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<Emitter>("trigger");
        QTest::addColumn<bool>("relayed");
        auto row = [](const char* name, BarItem_Type, const char* signal, Emitter emitter, bool relayed) {
            QTest::newRow(name) << QByteArray(signal) << emitter << relayed;
        };
        row(
            "size command", BarItem_Size, SIGNAL(sig_canvasOpt(QString)),
            [](CanvasToolBar& b) { emit b.item(BarItem_Size)->sig_canvasOpt("x"); }, true);
        row(
            "position command", BarItem_Position, SIGNAL(sig_canvasOpt(QString)),
            [](CanvasToolBar& b) { emit b.item(BarItem_Position)->sig_canvasOpt("x"); }, true);
        row(
            "offset command", BarItem_Offset, SIGNAL(sig_canvasOpt(QString)),
            [](CanvasToolBar& b) { emit b.item(BarItem_Offset)->sig_canvasOpt("x"); }, false);
        row(
            "layout rotation", BarItem_Layout, SIGNAL(sig_optValueChange(QString, double, bool)),
            [](CanvasToolBar& b) { emit b.item(BarItem_Layout)->sig_optValueChange("rotate", 3, true); }, true);
        row(
            "size value", BarItem_Size, SIGNAL(sig_optValueChange(QString, double, bool)),
            [](CanvasToolBar& b) { emit b.item(BarItem_Size)->sig_optValueChange("rotate", 3, true); }, false);
        row(
            "text font", BarItem_Text, SIGNAL(sig_fontStyleChange(QString, QString, QString, QString)),
            [](CanvasToolBar& b) { emit b.item(BarItem_Text)->sig_fontStyleChange("p", "f", "s", "i"); }, true);
        row(
            "text curve", BarItem_Text, SIGNAL(sig_elementCurvature(int, bool)),
            [](CanvasToolBar& b) { emit b.item(BarItem_Text)->sig_elementCurvature(5, true); }, true);
        row(
            "text curve on", BarItem_Text, SIGNAL(sig_activeCurvature(bool)),
            [](CanvasToolBar& b) { emit b.item(BarItem_Text)->sig_activeCurvature(true); }, true);
        row(
            "warp distortion", BarItem_Warp, SIGNAL(sig_elementDistortion(QVariantMap)),
            [](CanvasToolBar& b) { emit b.item(BarItem_Warp)->sig_elementDistortion({}); }, true);
        row(
            "warp restore", BarItem_Warp, SIGNAL(sig_restoreDistortionParam()),
            [](CanvasToolBar& b) { emit b.item(BarItem_Warp)->sig_restoreDistortionParam(); }, true);
        row(
            "layout select", BarItem_Layout, SIGNAL(sig_selectAll(bool)),
            [](CanvasToolBar& b) { emit b.item(BarItem_Layout)->sig_selectAll(true); }, true);
        row(
            "size lock", BarItem_Size, SIGNAL(sig_sizeLock(bool)),
            [](CanvasToolBar& b) { emit b.item(BarItem_Size)->sig_sizeLock(false); }, true);
        row(
            "position move", BarItem_Position, SIGNAL(sig_posChange(float, float)),
            [](CanvasToolBar& b) { emit b.item(BarItem_Position)->sig_posChange(1, 2); }, true);
        row(
            "layout menu shown", BarItem_Layout, SIGNAL(sig_menuShow()),
            [](CanvasToolBar& b) { emit b.item(BarItem_Layout)->sig_menuShow(); }, true);
        row(
            "size menu shown", BarItem_Size, SIGNAL(sig_menuShow()),
            [](CanvasToolBar& b) { emit b.item(BarItem_Size)->sig_menuShow(); }, false);
    }

    void relays()
    {
        QFETCH(QByteArray, signal);
        QFETCH(Emitter, trigger);
        QFETCH(bool, relayed);
        CanvasToolBar bar;
        bar.initWin();
        QSignalSpy spy(&bar, signal.constData());
        QVERIFY(spy.isValid());
        trigger(bar);
        QCOMPARE(spy.count(), relayed ? 1 : 0);
    }

    // The text report switches the whole text group on or off.
    void textReportEnablesTheTextGroup()
    {
        CanvasToolBar bar;
        bar.initWin();
        bar.setTextToolBarChange({}, false);
        QVERIFY(!bar.item(BarItem_Text)->isEnabled());
        bar.setTextToolBarChange({}, true);
        QVERIFY(bar.item(BarItem_Text)->isEnabled());
    }

    // A row narrower than the window shows no scroll button.
    void narrowRowHasNoScrollButtons()
    {
        CanvasToolBar bar;
        bar.initWin();
        bar.resize(2400, 110);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        bar.updateScrollBtn();
        QVERIFY(!bar.leftScrollButton()->isVisible());
        QVERIFY(!bar.rightScrollButton()->isVisible());
    }

    // At the width the tool bar asks for, every group shows inside it and
    // the warp and offset groups keep their words whole, whatever the
    // report: a text with a long font and style name selected, then a shape.
    void rowWidthShowsEveryGroupWhole()
    {
        CanvasToolBar bar;
        bar.initWin();
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const int width = bar.rowWidth();
        bar.resize(width, 110);
        QWidget* viewport = bar.scrollArea()->viewport();
        const auto whole = [&bar, viewport] {
            for (BarItem_Type type : {BarItem_Operate, BarItem_Text, BarItem_Layout, BarItem_Warp, BarItem_Offset,
                                      BarItem_Size, BarItem_Position}) {
                ToolBarItem* item = bar.item(type);
                if (!viewport->rect().contains(QRect(item->mapTo(viewport, QPoint(0, 0)), item->size())))
                    return false;
            }
            return bar.item(BarItem_Warp)->width() >= bar.item(BarItem_Warp)->warpButton()->width()
                   && bar.item(BarItem_Offset)->width() >= bar.item(BarItem_Offset)->offsetButton()->width()
                   && !bar.rightScrollButton()->isVisible();
        };
        QTRY_VERIFY(whole());
        QMap<int, QString> text;
        text.insert(global.getIndexByAttrName(L"font-name"), QStringLiteral("A font with a very long name"));
        text.insert(global.getIndexByAttrName(L"font-style"), QStringLiteral("Black Italic"));
        text.insert(global.getIndexByAttrName(L"font-size"), QStringLiteral("24pt"));
        bar.setTextToolBarChange(text, true);
        QTRY_VERIFY(whole());
        bar.setToolBarChange({{"offest", true}, {"pos", true}, {"size", true}, {"sizeWH", QRectF(0, 0, 100, 50)}});
        QTRY_VERIFY(whole());
    }

    // A wide row: the right button scrolls by at most 200 pixels a click and
    // hides at the row's end; the left button shows once scrolled.
    void wideRowScrolls()
    {
        CanvasToolBar bar;
        bar.initWin();
        bar.resize(500, 110);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QScrollBar* scroll = bar.scrollArea()->horizontalScrollBar();
        QTRY_VERIFY(scroll->maximum() > 400);
        bar.updateScrollBtn();
        QPushButton* left = bar.leftScrollButton();
        QPushButton* right = bar.rightScrollButton();
        QVERIFY(right->isVisible());
        QVERIFY(!left->isVisible());
        QCOMPARE(right->geometry(), QRect(500 - 20 - 4, 110 / 2 - 35, 20, 70));
        QCOMPARE(left->pos(), QPoint(4, 110 / 2 - 35));

        QTest::mouseClick(right, Qt::LeftButton);
        QVERIFY(bar.isScrolling());
        // The steps stop after 200 pixels.
        QTRY_VERIFY(!bar.isScrolling());
        QCOMPARE(scroll->value(), 200);
        QVERIFY(left->isVisible());

        // Close to the end one click reaches the end and the button hides.
        scroll->setValue(scroll->maximum() - 1);
        QTest::mouseClick(right, Qt::LeftButton);
        QTRY_COMPARE(scroll->value(), scroll->maximum());
        QTRY_VERIFY(!right->isVisible());

        QTest::mouseClick(left, Qt::LeftButton);
        QTRY_COMPARE(scroll->value(), scroll->maximum() - 200);
        QVERIFY(right->isVisible());
    }

    // A machine change builds a new cut-type menu.
    void machineChangeRebuildsTheCutTypeMenu()
    {
        CanvasToolBar bar;
        bar.initWin();
        QPointer<Jxen::JxToolMenu> before = bar.item(BarItem_Operate)->optMenu();
        useMachine(QStringLiteral("Z5"));
        bar.deviceChange(Common::Instance()->getCurrentDevice());
        QVERIFY(bar.item(BarItem_Operate)->optMenu() != before.data());
        QCOMPARE(keysOf(bar.item(BarItem_Operate)->optMenu()), QStringList({"base", "pen", "cut_print", "guide"}));
        QTRY_VERIFY(before.isNull());
    }

    // The distortion request scrolls the warp group into view.
    void distortionRequestShowsTheWarpGroup()
    {
        CanvasToolBar bar;
        bar.initWin();
        bar.resize(400, 110);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QScrollBar* scroll = bar.scrollArea()->horizontalScrollBar();
        QTRY_VERIFY(scroll->maximum() > 0);
        emit bar.sig_setUpDistort();
        ToolBarItem* warp = bar.item(BarItem_Warp);
        const QRect shown = QRect(warp->mapTo(bar.scrollArea()->viewport(), QPoint()), warp->size());
        QVERIFY(bar.scrollArea()->viewport()->rect().contains(shown));
    }
};

DORVIK_TEST_MAIN(TestToolBarFrame)
#include "tst_toolbar_frame.moc"
