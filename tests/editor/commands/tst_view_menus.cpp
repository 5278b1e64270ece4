// The tool pop-up menu and the merge pop-up menu: their entries, the merge
// menu's place beside "merge" near the screen edges, closing after leaving
// "merge", and the entries with clicks of their own.

#include "TestSupport.h"
#include "../editor_fixtures.h"

#include "CanvasToolBar.h"
#include "Common.h"
#include "JxHelper.h"
#include "JxPushButton.h"
#include "JxToolMenu.h"
#include "ItemLabel.h"
#include "LayerCtrlFrame.h"
#include "SVGDocument/SVGDocument.h"
#include "view_mainwindow.h"

#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QTimer>

namespace {

JxPushButton* entry(Jxen::JxToolMenu* menu, const QString& key)
{
    for (QWidget* w : menu->actions())
        if (w->property("key").toString() == key)
            return qobject_cast<JxPushButton*>(w);
    return nullptr;
}

QStringList keys(Jxen::JxToolMenu* menu)
{
    QStringList out;
    for (QWidget* w : menu->actions())
        out << w->property("key").toString();
    return out;
}

// Shows the tool menu with its top-left corner at `corner` and hovers "merge".
JxPushButton* hoverMerge(View_MainWindow& window, const QPoint& corner)
{
    window.slot_toolBarChange({{"merge", true}, {"bSingle", false}});
    Jxen::JxToolMenu* tool = window.toolMenu();
    tool->move(corner);
    tool->show();
    tool->move(corner);  // the menu clamps itself when shown
    JxPushButton* merge = entry(tool, QStringLiteral("merge"));
    emit merge->hover();
    return merge;
}

// Waits until the event loop has run past `ms` milliseconds of timers
// started now (single-shot timers fire in the order they expire).
void passTimersOf(int ms)
{
    bool passed = false;
    QTimer::singleShot(ms + 20, [&passed] { passed = true; });
    QTRY_VERIFY(passed);
}

}  // namespace

class TestViewMenus : public QObject {
    Q_OBJECT

private slots:
    void toolMenuEntriesInOrder()
    {
        View_MainWindow window(nullptr, nullptr);
        Jxen::JxToolMenu* tool = window.toolMenu();
        QCOMPARE(keys(tool), QStringList({"rename", "editText", "group", "ungroup", "cut", "copy", "paste", "copyPaste",
                                          "delete", "top", "up", "down", "bottom", "slice", "merge", "attach",
                                          "unattach", "flat", "unflat"}));
        // The platform's own names of the keys the canvas binds.
        const QHash<QString, QString> shortcuts = {
            {"group", "Ctrl+G"}, {"ungroup", "Ctrl+Shift+G"}, {"cut", "Ctrl+X"}, {"copy", "Ctrl+C"},
            {"paste", "Ctrl+V"}, {"copyPaste", "Ctrl+D"},     {"delete", "Del"}, {"top", ""}};
        for (auto it = shortcuts.begin(); it != shortcuts.end(); ++it)
            QCOMPARE(entry(tool, it.key())->rightLabel()->text(), it.value());
        QCOMPARE(entry(tool, QStringLiteral("copyPaste"))->leftLabel()->text(), QStringLiteral("cut_CopyAndPaste"));
        for (QWidget* w : tool->actions()) {
            auto* e = qobject_cast<JxPushButton*>(w);
            QVERIFY(e);
            QCOMPARE(e->objectName(), QStringLiteral("JX_MENU_BTN"));
            QCOMPARE(e->height(), 30);
            QVERIFY(!e->isEnabled());
            QCOMPARE(e->kind(), e->property("key") == QLatin1String("merge") ? BTN_TEXT_ICON : BTN_LEFT_RIGHT_TEXT);
        }
        QCOMPARE(entry(tool, QStringLiteral("merge"))->iconPath(), QStringLiteral(":/images/Layer_icon/right.png"));
        QVERIFY(!tool->isVisible());
    }

    // The menu of a right click on a selection of several shapes shows all
    // of its rows whole, one below the other, inside the menu and on the
    // screen (a window sized by adjustSize() alone ends at two thirds of the
    // screen's height and cuts the last rows off).
    void toolMenuShowsEveryRowWhole()
    {
        View_MainWindow window(nullptr, nullptr);
        QHash<QString, QVariant> report{{"bSingle", false}};
        for (const QString& key : keys(window.toolMenu()))
            report.insert(key, key != QLatin1String("editText"));
        window.slot_toolBarChange(report);
        window.slot_customContextMenu(QPoint(20, 20));
        Jxen::JxToolMenu* tool = window.toolMenu();
        QVERIFY(tool->isVisible());
        QCoreApplication::processEvents();

        const QRect screen = Jxen::JxHelper::getAvailableScreenRect();
        QVERIFY2(screen.contains(tool->geometry()), qPrintable(QStringLiteral("menu %1,%2 %3x%4 on %5x%6")
                                                                   .arg(tool->x())
                                                                   .arg(tool->y())
                                                                   .arg(tool->width())
                                                                   .arg(tool->height())
                                                                   .arg(screen.width())
                                                                   .arg(screen.height())));
        QStringList shown;
        int below = 0;
        for (QWidget* w : tool->actions()) {
            if (!w->isVisibleTo(tool))
                continue;
            const QRect row(w->mapTo(tool, QPoint(0, 0)), w->size());
            QVERIFY2(tool->rect().contains(row) && row.top() >= below && w->height() == 30,
                     qPrintable(QStringLiteral("%1 at %2..%3 (the row before ends at %4) in a menu %5 high")
                                    .arg(w->property("key").toString())
                                    .arg(row.top())
                                    .arg(row.bottom())
                                    .arg(below)
                                    .arg(tool->height())));
            below = row.bottom() + 1;
            shown << w->property("key").toString();
        }
        QStringList expected{"group", "ungroup", "cut",    "copy",  "paste", "copyPaste", "delete",  "top",
                             "up",    "down",    "bottom", "slice", "merge", "attach",    "unattach"};
        if (!Common::Instance()->currentMachineIsK9())
            expected << "flat"
                     << "unflat";
        QCOMPARE(shown, expected);
    }

    void mergeMenuEntriesInOrder()
    {
        View_MainWindow window(nullptr, nullptr);
        Jxen::JxToolMenu* merge = window.mergeMenu();
        QCOMPARE(window.toolMenu()->secondMenu(), merge);
        QCOMPARE(keys(merge),
                 QStringList({"weld", "unified", "sub", "intersect", "difference", "merge_undo", "merge_merge"}));
        for (QWidget* w : merge->actions()) {
            auto* e = qobject_cast<JxPushButton*>(w);
            QCOMPARE(e->kind(), BTN_TEXT);
            QVERIFY(!e->isEnabled());
            QCOMPARE(e->textLabel()->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        }
        // Tool-tips: explanation, title and animation.
        const QHash<QString, QStringList> tips = {
            {"weld", {"cut_weld_explain", "cut_weld", ":/images/Layer_icon/layer_merge_weld.gif"}},
            {"unified", {"cut_unify_explain", "cut_unify", ":/images/Layer_icon/layer_merge_unify.gif"}},
            {"sub", {"cut_subtract_explain", "cut_subtract", ":/images/Layer_icon/layer_merge_sub.gif"}},
            {"intersect", {"cut_intersect_explain", "cut_intersect", ":/images/Layer_icon/layer_merge_intersect.gif"}},
            {"difference",
             {"cut_differenceSet_explain", "cut_differenceSet", ":/images/Layer_icon/layer_merge_diffrenceSet.gif"}},
            {"merge_undo", {"cut_UndoMerge", "", ""}},
            {"merge_merge", {"cut_mergeLayers", "", ""}}};
        for (auto it = tips.begin(); it != tips.end(); ++it) {
            const JxPushButton* e = entry(merge, it.key());
            QCOMPARE(QStringList({e->tipContent(), e->tipTitle(), e->tipAnimation()}), it.value());
            if (!it.value().at(2).isEmpty())
                QVERIFY2(QFile::exists(it.value().at(2)), qPrintable(it.value().at(2)));
        }
        QVERIFY(!entry(merge, QStringLiteral("merge_undo"))->isVisibleTo(merge));
        QVERIFY(!entry(merge, QStringLiteral("merge_merge"))->isVisibleTo(merge));
        QVERIFY(entry(merge, QStringLiteral("weld"))->isVisibleTo(merge));
    }

    void theToolMenuIsBuiltOnce()
    {
        View_MainWindow window(nullptr, nullptr);
        Jxen::JxToolMenu* tool = window.toolMenu();
        window.createToolMenu();
        QCOMPARE(window.toolMenu(), tool);
        // The window's tool and merge menus (the layer panel has its own merge
        // menu, the canvas tool bar the menus of its groups).
        QList<Jxen::JxToolMenu*> menus = window.findChildren<Jxen::JxToolMenu*>();
        menus.removeAll(window.layerCtrlFrame()->mergeMenu());
        for (Jxen::JxToolMenu* own : window.canvasToolBar()->findChildren<Jxen::JxToolMenu*>())
            menus.removeAll(own);
        QCOMPARE(menus.size(), 2);
    }

    void hidingTheToolMenuHidesTheMergeMenu()
    {
        View_MainWindow window(nullptr, nullptr);
        hoverMerge(window, QPoint(100, 100));
        QVERIFY(window.mergeMenu()->isVisible());
        window.toolMenu()->hide();
        QVERIFY(!window.mergeMenu()->isVisible());
    }

    void mergeMenuOpensBesideMerge()
    {
        View_MainWindow window(nullptr, nullptr);
        JxPushButton* merge = hoverMerge(window, QPoint(50, 50));
        Jxen::JxToolMenu* menu = window.mergeMenu();
        QVERIFY(menu->isVisible());
        const QPoint entryTopLeft = merge->mapToGlobal(QPoint(0, 0));
        QCOMPARE(menu->x(), entryTopLeft.x() + merge->width());
        // 10 px above the entry, lifted when it would end below the screen.
        const QRect screen = Jxen::JxHelper::getAvailableScreenRect();
        QCOMPARE(menu->y(), qMin(entryTopLeft.y() - 10, screen.bottom() - menu->height() + 1));

        // Hovering again while it is open leaves it where it is.
        const QPoint before = menu->pos();
        window.toolMenu()->move(60, 60);
        emit merge->hover();
        QCOMPARE(menu->pos(), before);
    }

    void mergeMenuFlipsLeftAtTheRightEdgeAndRisesAtTheBottom()
    {
        const QRect screen = Jxen::JxHelper::getAvailableScreenRect();
        QVERIFY(screen.isValid());
        View_MainWindow window(nullptr, nullptr);
        window.toolMenu()->adjustSize();
        const QSize toolSize = window.toolMenu()->size();
        JxPushButton* merge =
            hoverMerge(window, QPoint(screen.right() - toolSize.width() + 1, screen.bottom() - toolSize.height() + 1));
        Jxen::JxToolMenu* menu = window.mergeMenu();
        const QPoint entryTopLeft = merge->mapToGlobal(QPoint(0, 0));
        // Left of the entry: the menu's right edge ends before the entry starts.
        QCOMPARE(menu->x(), entryTopLeft.x() - menu->width());
        QVERIFY(menu->geometry().bottom() <= screen.bottom());
        QVERIFY(menu->y() >= screen.top());
    }

    void leavingMergeClosesTheMenuUnlessThePointerIsInIt()
    {
        View_MainWindow window(nullptr, nullptr);
        JxPushButton* merge = hoverMerge(window, QPoint(50, 50));
        Jxen::JxToolMenu* menu = window.mergeMenu();
        QCursor::setPos(menu->geometry().center());
        if (QCursor::pos() != menu->geometry().center())
            QSKIP("this platform does not move the pointer");
        emit merge->leave();
        passTimersOf(View_MainWindow::kMergeMenuCloseMs);
        QVERIFY(menu->isVisible());

        QCursor::setPos(menu->geometry().bottomRight() + QPoint(50, 50));
        emit merge->leave();
        QVERIFY(menu->isVisible());  // not at once
        QTRY_VERIFY(!menu->isVisible());
    }

    void undoEntryUndoesItsValueAndClosesBothMenus()
    {
        View_MainWindow window(nullptr, nullptr);
        window.slot_toolBarChange({{"merge", true}, {"bSingle", true}, {"merge_undo", true}, {"merge_undo_type", 3}});
        hoverMerge(window, QPoint(50, 50));
        JxPushButton* undo = entry(window.mergeMenu(), QStringLiteral("merge_undo"));
        QCOMPARE(undo->property("value").toString(), QStringLiteral("merge_undo_sub"));
        emit undo->clicked(false);
        QVERIFY(!window.mergeMenu()->isVisible());
        QVERIFY(!window.toolMenu()->isVisible());
    }

    void renameEntryStartsRenamingInThePanel()
    {
        View_MainWindow window(nullptr, nullptr);
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        STRUCT_ELEMENT_DATA record;
        record.nodeType = 72;
        record.attrs.insert(QStringLiteral("id"), QStringLiteral("box"));
        panel->addSvgRootElement({record}, L"root", {});
        LayerCtrlFrameItem* row = panel->layerRow(QStringLiteral("box"));
        panel->addSelectItem(row);
        window.toolMenu()->show();
        emit entry(window.toolMenu(), QStringLiteral("rename"))->clicked(false);
        QVERIFY(row->nameLabel()->isRenaming());
        QVERIFY(!window.toolMenu()->isVisible());
        window.toolMenu()->show();
        emit entry(window.toolMenu(), QStringLiteral("group"))->clicked(false);
        QVERIFY(!window.toolMenu()->isVisible());
    }

    void editTextEntryStartsEditingTheSelectedText()
    {
        View_MainWindow window(nullptr, nullptr);
        CSVGDocument* doc = window.document();
        doc->AddToSelect(editorfx::addText(*doc, L"t", L""));
        window.toolMenu()->show();
        emit entry(window.toolMenu(), QStringLiteral("editText"))->clicked(false);
        QVERIFY(doc->HasTextFlash());
        QVERIFY(!window.toolMenu()->isVisible());
    }
};

DORVIK_TEST_MAIN(TestViewMenus)
#include "tst_view_menus.moc"
