// The layer panel's frame: its form, the tool buttons and what they send,
// the tool state from property reports, the merge menu, the panel
// shortcuts, the tab buttons, the tutorial button and its pages' geometry
// at small sizes.

#include "TestSupport.h"

#include "LayerFixtures.h"

#include "EditorHost.h"
#include "JxPushButton.h"
#include "JxToolMenu.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QPainter>
#include <QStyleOptionViewItem>

using namespace layerfixtures;

namespace {

using Report = QHash<QString, QVariant>;

QString iconName(JxPushButton* button)
{
    return button->iconPath().section(QLatin1Char('/'), -1);
}

QString words(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& call : spy)
        out << call.first().toString();
    return out.join(QLatin1Char(','));
}

// The warnings Qt gives for a widget asked to take a negative size, while
// an object of this type lives (GUI thread only).
struct NegativeSizeWarnings {
    NegativeSizeWarnings() { m_previous = qInstallMessageHandler(&NegativeSizeWarnings::handle); }
    ~NegativeSizeWarnings() { qInstallMessageHandler(m_previous); }
    static QStringList& lines()
    {
        static QStringList captured;
        return captured;
    }
    static void handle(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        if (text.contains(QStringLiteral("Negative sizes")))
            lines() << text;
    }
    QtMessageHandler m_previous = nullptr;
};

}  // namespace

class tst_layer_panel : public QObject {
    Q_OBJECT

private slots:
    void formAndStartState()
    {
        LayerCtrlFrame panel;
        QCOMPARE(panel.objectName(), QStringLiteral("LAYER_BK"));
        const LayerCtrlFrameForm& form = panel.form();
        QCOMPARE(form.stackedWidget->currentIndex(), 0);
        QVERIFY(form.layersPb->isChecked());
        QCOMPARE(form.layersPb->text(), QStringLiteral("cut_layer"));
        QCOMPARE(form.colorSyncPb->text(), QStringLiteral("cut_colorSync"));
        QCOMPARE(form.label->text(), QStringLiteral("cut_LongPressAndDrag"));
        QCOMPARE(form.frame_3->height(), 50);
        for (const char* key :
             {"undo", "redo", "group", "ungroup", "copyPaste", "delete", "slice", "merge", "attach", "flat"}) {
            JxPushButton* button = panel.toolButton(QLatin1String(key));
            QVERIFY2(button, key);
            QVERIFY2(!button->isEnabled(), key);
            QCOMPARE(button->objectName(), QStringLiteral("ICON_BTN"));
            QCOMPARE(button->size(), QSize(24, 24));
        }
        QVERIFY(panel.toolButton(QStringLiteral("ungroup"))->isHidden());
        QVERIFY(!panel.toolButton(QStringLiteral("group"))->isHidden());
        QCOMPARE(panel.toolButton(QStringLiteral("slice"))->tipContent(), QStringLiteral("cut_PlaceholderSlice"));
        QCOMPARE(panel.toolButton(QStringLiteral("slice"))->tipAnimation(),
                 QStringLiteral(":/images/Layer_icon/layer_slice.gif"));
        QVERIFY(!QPixmap(panel.toolButton(QStringLiteral("slice"))->iconPath()).isNull());
        QVERIFY(!panel.newhandButton()->isHidden());
        QVERIFY(panel.mergeMenu()->isHidden());
        QCOMPARE(panel.scrollTimer()->interval(), 50);
    }

    void buttonsSendTheirWords()
    {
        LayerCtrlFrame panel;
        panel.updateTool({{"undo", true},
                          {"redo", true},
                          {"copy", true},
                          {"delete", true},
                          {"slice", true},
                          {"group", true},
                          {"attach", false},
                          {"unattach", true},
                          {"flat", true},
                          {"unflat", false}});
        QSignalSpy spy(&panel, &LayerCtrlFrame::sig_mergeType);
        for (const char* key : {"delete", "copyPaste", "undo", "redo", "slice", "attach", "flat"})
            emit panel.toolButton(QLatin1String(key))->clicked(false);
        QCOMPARE(words(spy), QStringLiteral("delete,copyPaste,undo,redo,slice,unattach,flat"));
        for (const QList<QVariant>& call : spy)
            QVERIFY(call.at(1).toString().isEmpty());

        // Group empties the selection before the word leaves.
        panel.addSvgRootElement({rectRecord("a", QRectF(0, 0, 5, 5))}, L"root", {});
        panel.addSelectItem(panel.layerRow(QStringLiteral("a")));
        QCOMPARE(panel.selectedRows().size(), 1);
        spy.clear();
        int selectedWhenSent = -1;
        connect(&panel, &LayerCtrlFrame::sig_mergeType, this,
                [&](const QString&) { selectedWhenSent = panel.selectedRows().size(); });
        emit panel.toolButton(QStringLiteral("group"))->clicked(false);
        QCOMPARE(words(spy), QStringLiteral("group"));
        QCOMPARE(selectedWhenSent, 0);
    }

    void updateToolGroupPlace_data()
    {
        QTest::addColumn<Report>("report");
        QTest::addColumn<bool>("groupShown");
        QTest::addColumn<bool>("ungroupShown");
        QTest::addColumn<bool>("ungroupEnabled");
        QTest::addColumn<QString>("groupIcon");
        QTest::newRow("both true") << Report{{"group", true}, {"ungroup", true}} << false << true << true
                                   << "group.png";
        QTest::newRow("both false") << Report{{"group", false}, {"ungroup", false}} << true << false << false
                                    << "group_disable.png";
        QTest::newRow("group only") << Report{{"group", true}} << true << false << false << "group.png";
        QTest::newRow("ungroup only") << Report{{"ungroup", true}} << false << true << true << "group.png";
    }

    void updateToolGroupPlace()
    {
        QFETCH(Report, report);
        QFETCH(bool, groupShown);
        QFETCH(bool, ungroupShown);
        QFETCH(bool, ungroupEnabled);
        QFETCH(QString, groupIcon);
        LayerCtrlFrame panel;
        panel.updateTool(report);
        JxPushButton* group = panel.toolButton(QStringLiteral("group"));
        JxPushButton* ungroup = panel.toolButton(QStringLiteral("ungroup"));
        QCOMPARE(!group->isHidden(), groupShown);
        QCOMPARE(!ungroup->isHidden(), ungroupShown);
        QCOMPARE(ungroup->isEnabled(), ungroupEnabled);
        QCOMPARE(iconName(group), groupIcon);
    }

    void updateToolIcons()
    {
        LayerCtrlFrame panel;
        panel.updateTool({{"undo", true}, {"redo", false}, {"merge", false}});
        QCOMPARE(iconName(panel.toolButton(QStringLiteral("undo"))), QStringLiteral("undo.png"));
        QVERIFY(panel.toolButton(QStringLiteral("undo"))->isEnabled());
        QCOMPARE(iconName(panel.toolButton(QStringLiteral("redo"))), QStringLiteral("redo_disable.png"));
        QCOMPARE(iconName(panel.toolButton(QStringLiteral("merge"))), QStringLiteral("merge_disable.png"));
        // Keys missing from a report leave their buttons alone.
        panel.updateTool({{"redo", true}});
        QVERIFY(panel.toolButton(QStringLiteral("undo"))->isEnabled());
    }

    void updateToolAttachFlatten_data()
    {
        QTest::addColumn<Report>("report");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("icon");
        QTest::newRow("attach") << Report{{"attach", true}, {"unattach", false}} << true << "attach"
                                << "attach.png";
        QTest::newRow("separate") << Report{{"attach", false}, {"unattach", true}} << true << "unattach"
                                  << "unattach.png";
        QTest::newRow("neither") << Report{{"attach", false}, {"unattach", false}} << false << "attach"
                                 << "attach_disable.png";
        QTest::newRow("one key only leaves it") << Report{{"attach", true}} << false << "attach"
                                                << "attach.png";
    }

    void updateToolAttachFlatten()
    {
        QFETCH(Report, report);
        QFETCH(bool, enabled);
        QFETCH(QString, word);
        QFETCH(QString, icon);
        LayerCtrlFrame panel;
        panel.updateTool(report);
        JxPushButton* attach = panel.toolButton(QStringLiteral("attach"));
        QCOMPARE(attach->isEnabled(), enabled);
        QCOMPARE(attach->property("merge_type").toString(), word);
        QCOMPARE(iconName(attach), icon);

        // The flatten button follows the same pattern with its own keys.
        Report flat;
        for (auto it = report.constBegin(); it != report.constEnd(); ++it)
            flat.insert(QString(it.key()).replace(QLatin1String("attach"), QLatin1String("flat")), it.value());
        panel.updateTool(flat);
        JxPushButton* flatButton = panel.toolButton(QStringLiteral("flat"));
        QCOMPARE(flatButton->property("merge_type").toString(),
                 QString(word).replace(QLatin1String("attach"), QLatin1String("flat")));
        QCOMPARE(iconName(flatButton), QString(icon).replace(QLatin1String("attach"), QLatin1String("flat")));
    }

    void updateToolMergeEntries_data()
    {
        QTest::addColumn<Report>("report");
        QTest::addColumn<QString>("undoText");
        QTest::addColumn<QString>("undoValue");
        QTest::addColumn<bool>("undoShown");
        QTest::addColumn<bool>("weldEnabled");
        QTest::addColumn<bool>("subEnabled");
        QTest::newRow("before any report") << Report() << "cut_UndoDifferrnce"
                                           << "merge_undo" << true << true << true;
        QTest::newRow("unify")
            << Report{{"merge", true}, {"merge_undo", true}, {"merge_undo_type", 2}, {"weld", true}, {"sub", false}}
            << "cut_UndoUnification"
            << "merge_undo_unified" << true << true << false;
        QTest::newRow("subtract") << Report{{"merge", true}, {"merge_undo", true}, {"merge_undo_type", 3}}
                                  << "cut_UndoSub"
                                  << "merge_undo_sub" << true << false << false;
        QTest::newRow("intersect") << Report{{"merge", true}, {"merge_undo", true}, {"merge_undo_type", 4}}
                                   << "cut_UndoIntersect"
                                   << "merge_undo_intersect" << true << false << false;
        QTest::newRow("difference") << Report{{"merge", true}, {"merge_undo", true}, {"merge_undo_type", 5}}
                                    << "cut_UndoDifferrnce"
                                    << "merge_undo_difference" << true << false << false;
        QTest::newRow("other type") << Report{{"merge", true}, {"merge_undo", true}, {"merge_undo_type", 1}}
                                    << "cut_UndoMultiple"
                                    << "merge_undo_other" << true << false << false;
        QTest::newRow("no type") << Report{{"merge", true}, {"merge_undo", true}} << "cut_UndoMultiple"
                                 << "merge_undo_other" << true << false << false;
        QTest::newRow("undo hidden") << Report{{"merge", true}, {"merge_undo", false}, {"weld", true}}
                                     << "cut_UndoDifferrnce"
                                     << "merge_undo" << false << true << false;
    }

    void updateToolMergeEntries()
    {
        QFETCH(Report, report);
        QFETCH(QString, undoText);
        QFETCH(QString, undoValue);
        QFETCH(bool, undoShown);
        QFETCH(bool, weldEnabled);
        QFETCH(bool, subEnabled);
        LayerCtrlFrame panel;
        panel.updateTool(report);
        JxPushButton* undo = panel.mergeEntry(QStringLiteral("merge_undo"));
        QCOMPARE(undo->getText(), undoText);
        QCOMPARE(undo->property("value").toString(), undoValue);
        QCOMPARE(!undo->isHidden(), undoShown);
        QCOMPARE(panel.mergeEntry(QStringLiteral("weld"))->isEnabled(), weldEnabled);
        QCOMPARE(panel.mergeEntry(QStringLiteral("sub"))->isEnabled(), subEnabled);
        QVERIFY(panel.toolButton(QStringLiteral("merge"))->isEnabled() == report.value("merge").toBool());

        QSignalSpy spy(&panel, &LayerCtrlFrame::sig_mergeType);
        emit undo->clicked(false);
        QCOMPARE(words(spy), undoValue);
    }

    void mergeMenuOpensAndHides()
    {
        LayerCtrlFrame panel;
        panel.resize(300, 500);
        panel.show();
        panel.updateTool({{"merge", true}, {"weld", true}, {"merge_merge", true}});
        QSignalSpy shown(&panel, &LayerCtrlFrame::sig_menuShow);
        QSignalSpy spy(&panel, &LayerCtrlFrame::sig_mergeType);
        JxPushButton* merge = panel.toolButton(QStringLiteral("merge"));
        emit merge->clicked(false);
        QVERIFY(panel.mergeMenu()->isHidden());  // shows after its delay
        QTRY_VERIFY(panel.mergeMenu()->isVisible());
        QCOMPARE(shown.count(), 1);
        const QPoint corner = merge->mapToGlobal(QPoint(-10, merge->height() - 10));
        QCOMPARE(panel.mergeMenu()->pos(), corner);
        emit panel.mergeEntry(QStringLiteral("weld"))->clicked(false);
        QCOMPARE(words(spy), QStringLiteral("weld"));
        QVERIFY(panel.mergeMenu()->isHidden());

        emit merge->clicked(false);
        QTRY_VERIFY(panel.mergeMenu()->isVisible());
        panel.resize(320, 500);
        QTRY_VERIFY(panel.mergeMenu()->isHidden());

        emit merge->clicked(false);
        QTRY_VERIFY(panel.mergeMenu()->isVisible());
        panel.updateTool({{"merge", false}});
        QVERIFY(panel.mergeMenu()->isHidden());
    }

    void panelShortcuts()
    {
        LayerCtrlFrame panel;
        QSignalSpy spy(&panel, &LayerCtrlFrame::sig_mergeType);
        QMap<QString, QShortcut*> byKeys;
        for (QShortcut* shortcut : panel.findChildren<QShortcut*>()) {
            if (shortcut->parent() == &panel)
                byKeys.insert(shortcut->key().toString(QKeySequence::PortableText), shortcut);
        }
        QCOMPARE(byKeys.keys(),
                 (QStringList{"Ctrl++", "Ctrl+-", "Ctrl+0", "Ctrl+Shift+G", "Ctrl+Shift+[", "Ctrl+Shift+]"}));
        for (const char* keys : {"Ctrl++", "Ctrl+-", "Ctrl+Shift+]", "Ctrl+Shift+[", "Ctrl+0", "Ctrl+Shift+G"})
            emit byKeys.value(QLatin1String(keys))->activated();
        // Ungroup says nothing while its button is disabled.
        QCOMPARE(words(spy), QStringLiteral("zoom_plus,zoom_minus,layerTop,layerBottom,zoom_1"));
        panel.updateTool({{"ungroup", true}});
        emit byKeys.value(QStringLiteral("Ctrl+Shift+G"))->activated();
        QCOMPARE(spy.last().first().toString(), QStringLiteral("ungroup"));
    }

    void tabsAndTutorial()
    {
        LayerCtrlFrame panel;
        panel.form().colorSyncPb->click();
        QCOMPARE(panel.getCurrIndex(), 1);
        QVERIFY(panel.form().colorSyncPb->isChecked() && !panel.form().layersPb->isChecked());
        panel.form().layersPb->click();
        QCOMPARE(panel.getCurrIndex(), 0);

        QSignalSpy help(&panel, &LayerCtrlFrame::sig_LayerCtrlFramHelp);
        emit panel.newhandButton()->clicked(false);
        QCOMPARE(help.count(), 1);
        auto* close = panel.newhandButton()->findChild<QPushButton*>(QStringLiteral("LAYER_ITEM_PB"));
        QVERIFY(close);
        close->click();
        QVERIFY(panel.newhandButton()->isHidden());
        emit EditorHost::instance()->canvasGuideShown();
        QVERIFY(!panel.newhandButton()->isHidden());
        const QLabel* text = panel.newhandButton()->findChild<QLabel*>();
        QCOMPARE(panel.newhandButton()->width(), text->width() + close->width() + 10);
    }

    // Both pages, empty and with rows, shown and resized down to the sizes
    // of a small window: no widget is asked to take a negative size, and
    // each page's frame still covers its scroll area's width.
    void pagesAtSmallSizes_data()
    {
        QTest::addColumn<bool>("rows");
        QTest::newRow("empty design") << false;
        QTest::newRow("rows on both pages") << true;
    }

    void pagesAtSmallSizes()
    {
        QFETCH(bool, rows);
        NegativeSizeWarnings::lines().clear();
        const NegativeSizeWarnings warnings;
        LayerCtrlFrame panel;
        panel.resize(300, 400);
        if (rows)
            panel.addSvgRootElement({rectRecord("a", QRectF(0, 0, 20, 10), QStringLiteral("#FF0000")),
                                     rectRecord("b", QRectF(0, 0, 20, 10), QStringLiteral("#00FF00"))},
                                    L"root", {});
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTRY_VERIFY(!panel.isBuilding());
        for (int page : {0, 1}) {
            panel.form().stackedWidget->setCurrentIndex(page);
            QScrollArea* area = page == 0 ? panel.layerArea() : panel.colorArea();
            for (const QSize& size : {QSize(300, 400), QSize(120, 90), QSize(30, 20), QSize(1, 1), QSize(260, 300)}) {
                panel.resize(size);
                QTRY_VERIFY(!panel.isBuilding());
                QVERIFY(testsupport::settleLayouts());
                QVERIFY2(NegativeSizeWarnings::lines().isEmpty(),
                         qPrintable(NegativeSizeWarnings::lines().join(QLatin1Char('\n'))));
                if (area->isVisible())
                    QVERIFY(area->widget()->width() >= area->viewport()->width());
            }
        }
        if (rows)
            QVERIFY(panel.layerRow(QStringLiteral("a")));
    }

    void tutorialRectangleInTheGuideWidget()
    {
        QWidget guide;
        guide.setGeometry(40, 30, 800, 600);
        LayerCtrlFrame panel(&guide);
        panel.move(500, 20);
        guide.show();
        EditorHost::instance()->guideFrameHook = [&guide]() -> QWidget* { return &guide; };
        const QRect rect = panel.getNewhandRect();
        EditorHost::instance()->clearHooks();
        QCOMPARE(rect.topLeft(), panel.newhandButton()->mapTo(&guide, QPoint(0, 0)));
        QCOMPARE(rect.size(), panel.newhandButton()->size());
    }

    void treeDelegatePaintsGrey()
    {
        CutLayerItemDelegate delegate;
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 20, 20);
        delegate.paint(&painter, option, QModelIndex());
        painter.end();
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::gray));
    }
};

DORVIK_TEST_MAIN(tst_layer_panel)
#include "tst_layer_panel.moc"
