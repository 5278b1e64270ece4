// The layer panel over large designs: rows made a bounded number per turn,
// rows given back to their elements by a rebuild, canvas selections that
// wait for their rows, and reports or clicks that arrive while rows are
// still to come. A panel that built everything at once is the reference.

#include "LayerFixtures.h"

#include "ItemLabel.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include "TestSupport.h"

#include <QtTest>

#include <functional>

using namespace layerfixtures;

namespace {

STRUCT_ELEMENT_DATA r(int i, const QString& fill = QStringLiteral("#FF0000"))
{
    STRUCT_ELEMENT_DATA d =
        rectRecord(QStringLiteral("p%1").arg(i), QRectF(i * 3, 0, 20, 10), fill, QStringLiteral("_ct_jc"), i);
    return d;
}

QString recordId(const STRUCT_ELEMENT_DATA& record)
{
    return record.attrs.value(QStringLiteral("id"));
}

QList<STRUCT_ELEMENT_DATA> shapes(int count, int from = 0)
{
    QList<STRUCT_ELEMENT_DATA> records;
    for (int i = from; i < from + count; ++i)
        records.append(r(i, i % 3 == 0 ? QStringLiteral("#00FF00") : QStringLiteral("#FF0000")));
    return records;
}

// Everything a page shows of its rows: id (or colour), level, parent,
// whether the panel hid it (under a collapsed row), width beyond the page's
// row width (which follows the panel and its scroll bars), selection state,
// child rows; first, whether the layer page's row width is the one its
// deepest row asks for.
QStringList describe(const LayerCtrlFrame& panel, int page)
{
    QStringList lines;
    const int pageWidth = page == 0 ? panel.rowWidth() : panel.colourRowWidth();
    if (page == 0) {
        int deepest = 0;
        for (LayerCtrlFrameItem* row : panel.pageRows(0))
            deepest = qMax(deepest, row->getItemLevel());
        lines << QStringLiteral("deepest L%1 row width %2")
                     .arg(deepest)
                     .arg(panel.rowWidth() == panel.rowWidthFor(deepest) ? QStringLiteral("as asked")
                                                                         : QStringLiteral("other"));
    }
    for (LayerCtrlFrameItem* row : panel.pageRows(page)) {
        const QString id = row->getItemID().isEmpty() ? row->getItemName() : row->getItemID();
        lines << QStringLiteral("%1 L%2 under %3 %4 w+%5 %6 kids %7")
                     .arg(id)
                     .arg(row->getItemLevel())
                     .arg(row->getParentItem() ? idOf(row->getParentItem()) : QStringLiteral("-"))
                     .arg(row->isFolded() ? QStringLiteral("folded") : QStringLiteral("listed"))
                     .arg(row->width() - pageWidth)
                     .arg(row->checked())
                     .arg(row->getChildNodeCount());
    }
    return lines;
}

QStringList idsOf(const QList<LayerCtrlFrameItem*>& rows)
{
    QStringList ids;
    for (LayerCtrlFrameItem* row : rows)
        ids << idOf(row);
    return ids;
}

// A shown panel of the design window's width. A stepped one keeps the
// steps it defers for the test to run: its building turns one at a time,
// the re-selection a rebuild's report asks for when the test chooses.
struct Panel {
    explicit Panel(int rowsPerSlice, bool stepped = false) : stepped(stepped)
    {
        panel.resize(260, 400);
        panel.setRowsPerSlice(rowsPerSlice);
        if (stepped)
            panel.setStepScheduler([this](LayerCtrlFrame::DeferredStep kind, std::function<void()> step) {
                (kind == LayerCtrlFrame::DeferredStep::Turn ? turns : reselections).append(std::move(step));
            });
        panel.show();
    }
    // Runs the next building turn the panel asked for; false when none.
    bool turn()
    {
        if (turns.isEmpty())
            return false;
        turns.takeFirst()();
        return true;
    }
    // Runs that many turns, all of them when count is negative.
    void runTurns(int count)
    {
        if (count < 0)
            return settle();
        for (int done = 0; done < count; ++done)
            QVERIFY(turn());
    }
    // Runs the re-selections asked for so far.
    void reselect()
    {
        QVERIFY(!reselections.isEmpty());
        while (!reselections.isEmpty())
            reselections.takeFirst()();
    }
    // Runs the turns of a stepped panel, or waits for the panel to
    // announce complete pages.
    void settle()
    {
        if (stepped) {
            for (int turn = 0; turn < 100000 && this->turn(); ++turn) {
            }
            QVERIFY(!panel.isBuilding());
            return;
        }
        if (!panel.isBuilding())
            return;
        QSignalSpy complete(&panel, &LayerCtrlFrame::pagesComplete);
        QVERIFY(complete.wait(30000));
        QVERIFY(!panel.isBuilding());
    }
    // Shows the colour page (which waits while hidden unless it fits in
    // one turn) and lets it be made.
    void showColourPage()
    {
        panel.form().colorSyncPb->click();
        QCOMPARE(panel.getCurrIndex(), 1);
        settle();
    }
    const bool stepped;
    QList<std::function<void()>> turns;
    QList<std::function<void()>> reselections;
    LayerCtrlFrame panel;
};

}  // namespace

class tst_layer_slices : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { settleThumbnails(); }

    // Rows come a few per turn, always in their final order, and the
    // finished pages equal those of a panel that built them at once.
    void slicedListingEndsAsOneGoes()
    {
        const QList<STRUCT_ELEMENT_DATA> records =
            shapes(12) + QList<STRUCT_ELEMENT_DATA>{groupRecord(QStringLiteral("g"), shapes(5, 100))};
        Panel reference(1000);
        reference.panel.addSvgRootElement(records, L"root", {});
        QVERIFY(!reference.panel.isBuilding());
        const QStringList wanted = pageIds(reference.panel, 0);
        QCOMPARE(wanted.size(), 18);

        Panel sliced(2);
        QSignalSpy complete(&sliced.panel, &LayerCtrlFrame::pagesComplete);
        sliced.panel.addSvgRootElement(records, L"root", {});
        QVERIFY(sliced.panel.isBuilding());
        // More than one slice: the report itself makes no row.
        QCOMPARE(sliced.panel.rowsMade(), 0);
        // One turn of the event loop at a time.
        for (int turn = 0; turn < 10000 && pageIds(sliced.panel, 0).isEmpty(); ++turn)
            QCoreApplication::processEvents();
        const QStringList first = pageIds(sliced.panel, 0);
        QVERIFY(first.size() < wanted.size());
        QCOMPARE(first, wanted.mid(0, first.size()));
        // After one more turn there are more rows, still in their order.
        QTRY_VERIFY_WITH_TIMEOUT(pageIds(sliced.panel, 0).size() > first.size(), 30000);
        const QStringList later = pageIds(sliced.panel, 0);
        QCOMPARE(later, wanted.mid(0, later.size()));

        // The last rows may have come within the turns waited for above.
        QVERIFY(!complete.isEmpty() || complete.wait(30000));
        QCOMPARE(complete.count(), 1);
        QCOMPARE(describe(sliced.panel, 0), describe(reference.panel, 0));
        QCOMPARE(sliced.panel.rowWidth() - sliced.panel.baseRowWidth(),
                 reference.panel.rowWidth() - reference.panel.baseRowWidth());
        QCOMPARE(sliced.panel.getMakeELementData().size(), records.size());
        // The hidden colour page has waited; shown, it comes in slices too.
        QVERIFY(sliced.panel.colourPageWaits());
        QVERIFY(sliced.panel.pageRows(1).isEmpty());
        sliced.panel.form().colorSyncPb->click();
        QVERIFY(!sliced.panel.pageRows(1).isEmpty());
        QVERIFY(sliced.panel.isBuilding());
        sliced.settle();
        QCOMPARE(describe(sliced.panel, 1), describe(reference.panel, 1));
        QCOMPARE(describe(sliced.panel, 0), describe(reference.panel, 0));
    }

    // A command that turns the listed shapes into one merge keeps their
    // rows: only the merge's rows are made, the others move below it. The
    // merge the report selects ends selected with every row below it, as
    // on a page built at once, whether the selection comes before the rows,
    // between the turns that make them or after the last one.
    void rebuildGivesRowsBackToTheirElements_data()
    {
        QTest::addColumn<int>("turnsBeforeSelection");
        QTest::newRow("selection before the first turn") << 0;
        QTest::newRow("selection between turns") << 1;
        QTest::newRow("selection after the last turn") << -1;
    }

    void rebuildGivesRowsBackToTheirElements()
    {
        QFETCH(int, turnsBeforeSelection);
        const QList<STRUCT_ELEMENT_DATA> records = shapes(40);
        Panel panel(4, true);
        panel.panel.addSvgRootElement(records, L"root", {});
        panel.settle();
        // Both pages made: the rebuild gives the colour rows back as well,
        // while the hidden colour page waits.
        panel.panel.completePages();
        // Guarded: a row deleted in the rebuild must not pass for a new one
        // made at the same address.
        QHash<QString, QPointer<LayerCtrlFrameItem>> before;
        for (LayerCtrlFrameItem* row : panel.panel.pageRows(0))
            before.insert(row->getItemID(), row);
        QList<QPointer<LayerCtrlFrameItem>> colourRows;
        for (LayerCtrlFrameItem* row : panel.panel.pageRows(1))
            colourRows.append(row);
        QCOMPARE(colourRows.size(), 42);

        const STRUCT_ELEMENT_DATA merged = mergeRecord(QStringLiteral("u"), MERGE_UNIFY, records);
        const int made = panel.panel.rowsMade();
        const int reused = panel.panel.rowsReused();
        panel.panel.addSvgRootElement({merged}, L"root", {merged});
        // More than one slice: the report itself makes no row.
        QVERIFY(!panel.panel.layerRow(QStringLiteral("u")));
        panel.runTurns(turnsBeforeSelection);
        if (turnsBeforeSelection > 0) {
            // The merge's row is there, rows below it are still to come.
            QVERIFY(panel.panel.layerRow(QStringLiteral("u")));
            QVERIFY(panel.panel.layerRowMap().size() < 1 + records.size());
        }
        if (turnsBeforeSelection < 0) {
            // Until the selection comes nothing is selected.
            Panel unselected(1000);
            unselected.panel.addSvgRootElement({merged}, L"root", {});
            QCOMPARE(describe(panel.panel, 0), describe(unselected.panel, 0));
            QCOMPARE(describe(panel.panel, 1), describe(unselected.panel, 1));
        }
        panel.reselect();
        panel.settle();
        // The merge's colour page fits in one turn: made while hidden.
        QVERIFY(!panel.panel.colourPageWaits());

        Panel reference(1000, true);
        reference.panel.addSvgRootElement({merged}, L"root", {merged});
        reference.reselect();
        // The re-selection's rows are selected in a turn of their own.
        QVERIFY(reference.panel.isBuilding());
        reference.settle();
        QCOMPARE(describe(panel.panel, 0), describe(reference.panel, 0));
        QCOMPARE(describe(panel.panel, 1), describe(reference.panel, 1));
        QCOMPARE(idsOf(panel.panel.selectedRows()), idsOf(reference.panel.selectedRows()));
        LayerCtrlFrameItem* top = panel.panel.layerRow(QStringLiteral("u"));
        QVERIFY(top);
        QCOMPARE(top->checked(), QStringLiteral("true"));
        for (const STRUCT_ELEMENT_DATA& record : records) {
            LayerCtrlFrameItem* row = panel.panel.layerRow(recordId(record));
            const QPointer<LayerCtrlFrameItem> kept = before.value(recordId(record));
            QVERIFY2(kept, qPrintable(recordId(record)));
            QCOMPARE(row, kept.data());
            QCOMPARE(row->getParentItem(), top);
            QCOMPARE(row->getItemLevel(), 1);
        }
        // The merge's layer row and its colour rows are new; no shape row is.
        QVERIFY(panel.panel.rowsMade() - made <= 1 + panel.panel.pageRows(1).size());
        QVERIFY(panel.panel.rowsReused() - reused >= records.size());
        // Rows no page shows any more are deleted.
        const QList<LayerCtrlFrameItem*> shown = panel.panel.pageRows(1);
        for (const QPointer<LayerCtrlFrameItem>& row : qAsConst(colourRows))
            if (!shown.contains(row.data()))
                QTRY_VERIFY_WITH_TIMEOUT(row.isNull(), 30000);
    }

    // A collapsed group stays collapsed through a rebuild in slices, its
    // members hidden as they come (and the reused ones hidden again).
    void collapsedGroupsThroughSlices()
    {
        const QList<STRUCT_ELEMENT_DATA> design = {groupRecord(QStringLiteral("g"), shapes(12)),
                                                   groupRecord(QStringLiteral("h"), shapes(6, 50))};
        Panel panel(1);
        panel.panel.addSvgRootElement(design, L"root", {});
        panel.settle();
        panel.panel.layerRow(QStringLiteral("g"))->slot_openClicked();
        QVERIFY(panel.panel.layerRow(QStringLiteral("p0"))->isFolded());

        const QList<STRUCT_ELEMENT_DATA> more = design + shapes(8, 200);
        panel.panel.addSvgRootElement(more, L"root", {});
        QVERIFY(panel.panel.isBuilding());
        panel.settle();
        QVERIFY(!panel.panel.layerRow(QStringLiteral("g"))->getOpenState());
        for (const STRUCT_ELEMENT_DATA& member : design.first().children)
            QVERIFY(panel.panel.layerRow(recordId(member))->isFolded());
        for (const STRUCT_ELEMENT_DATA& member : design.last().children)
            QVERIFY(!panel.panel.layerRow(recordId(member))->isFolded());
        QCOMPARE(pageIds(panel.panel, 0).size(), 2 + 12 + 6 + 8);
    }

    // A canvas selection of a row still to come is applied when it comes;
    // a cleared selection drops it.
    void selectionsWaitForTheirRows()
    {
        const QList<STRUCT_ELEMENT_DATA> records = shapes(20);
        Panel panel(1);
        panel.panel.addSvgRootElement(records, L"root", {});
        // The bottom row of the page comes last.
        const STRUCT_ELEMENT_DATA last = records.first();
        QVERIFY(!panel.panel.layerRow(recordId(last)));
        panel.panel.addSelectItem(last, QStringLiteral("true"));
        panel.panel.addSelectItem(records.at(1), QStringLiteral("true"));
        panel.panel.addSelectItem(records.at(1), QStringLiteral("false"));
        panel.settle();
        LayerCtrlFrameItem* row = panel.panel.layerRow(recordId(last));
        QVERIFY(row);
        QCOMPARE(row->checked(), QStringLiteral("true"));
        QCOMPARE(panel.panel.selectedRows(), QList<LayerCtrlFrameItem*>{row});
        QCOMPARE(panel.panel.layerRow(recordId(records.at(1)))->checked(), QStringLiteral("false"));

        panel.panel.addSvgRootElement(records, L"root", {});
        panel.panel.addSelectItem(last, QStringLiteral("true"));
        panel.panel.clearAllSelect();
        panel.settle();
        for (LayerCtrlFrameItem* shown : panel.panel.pageRows(0))
            QCOMPARE(shown->checked(), QStringLiteral("false"));
        QVERIFY(panel.panel.selectedRows().isEmpty());
    }

    // Canvas selections act in the order reported and on whole row trees:
    // a group selected while its members still come, then one member
    // deselected and a shape still to come selected, end as on a page built
    // at once, whichever turn the reports come after.
    void selectionsActInTheOrderReported_data()
    {
        QTest::addColumn<int>("turnsBeforeReports");
        QTest::addColumn<int>("plannedAtOnce");
        QTest::newRow("before the first turn") << 0 << int(LayerCtrlFrame::kRecordsPlannedAtOnce);
        QTest::newRow("group and one member made") << 2 << int(LayerCtrlFrame::kRecordsPlannedAtOnce);
        QTest::newRow("after the last turn") << -1 << int(LayerCtrlFrame::kRecordsPlannedAtOnce);
        // The rebuild waits to be planned in a turn of its own.
        QTest::newRow("before the rebuild is planned") << 0 << 3;
        QTest::newRow("planned in a turn of its own, after the last turn") << -1 << 3;
    }

    void selectionsActInTheOrderReported()
    {
        QFETCH(int, turnsBeforeReports);
        QFETCH(int, plannedAtOnce);
        const STRUCT_ELEMENT_DATA shape = r(0);
        const STRUCT_ELEMENT_DATA group = groupRecord(QStringLiteral("g"), shapes(6, 10));
        // The group's rows come first, its last member first below it.
        const STRUCT_ELEMENT_DATA member = group.children.last();
        const QList<STRUCT_ELEMENT_DATA> design = {shape, group};
        const auto report = [&](LayerCtrlFrame& panel) {
            panel.addSelectItem(group, QStringLiteral("true"));
            panel.addSelectItem(member, QStringLiteral("false"));
            panel.addSelectItem(shape, QStringLiteral("true"));
        };

        Panel panel(1, true);
        panel.panel.setRecordsPlannedAtOnce(plannedAtOnce);
        panel.panel.addSvgRootElement(design, L"root", {});
        if (plannedAtOnce < 8) {
            // Nothing planned yet: the page shows nothing, the panel builds.
            QVERIFY(panel.panel.isBuilding());
            QVERIFY(!panel.panel.layerRow(QStringLiteral("g")));
        }
        panel.runTurns(turnsBeforeReports);
        if (turnsBeforeReports > 0) {
            QVERIFY(panel.panel.layerRow(recordId(member)));
            QVERIFY(!panel.panel.layerRow(recordId(group.children.first())));
            QVERIFY(!panel.panel.layerRow(recordId(shape)));
        }
        report(panel.panel);
        panel.settle();

        Panel reference(1000);
        reference.panel.addSvgRootElement(design, L"root", {});
        QVERIFY(!reference.panel.isBuilding());
        report(reference.panel);
        QCOMPARE(describe(panel.panel, 0), describe(reference.panel, 0));
        QCOMPARE(idsOf(panel.panel.selectedRows()), idsOf(reference.panel.selectedRows()));
        QCOMPARE(panel.panel.layerRow(QStringLiteral("g"))->checked(), QStringLiteral("true"));
        QCOMPARE(panel.panel.layerRow(recordId(member))->checked(), QStringLiteral("false"));
        QCOMPARE(panel.panel.layerRow(recordId(group.children.first()))->checked(), QStringLiteral("child_true"));
    }

    // Reports, clicks and a second rebuild that arrive while rows are still
    // to come see (and leave) whole pages.
    void reportsWhileBuilding()
    {
        const QList<STRUCT_ELEMENT_DATA> records = shapes(16);
        Panel panel(1);
        panel.panel.addSvgRootElement(records, L"root", {});
        QVERIFY(panel.panel.isBuilding());
        // A removal finishes the layer page first; the hidden colour page
        // still waits and loses the rows to come.
        panel.panel.removeChildElements({records.at(3), records.at(7)});
        QList<STRUCT_ELEMENT_DATA> left = records;
        left.removeAt(7);
        left.removeAt(3);
        Panel reference(1000);
        reference.panel.addSvgRootElement(left, L"root", {});
        QCOMPARE(pageIds(panel.panel, 0), pageIds(reference.panel, 0));
        QVERIFY(panel.panel.colourPageWaits());
        panel.panel.completePages();
        QCOMPARE(pageIds(panel.panel, 1), pageIds(reference.panel, 1));
        panel.settle();

        // A second rebuild over an unfinished one: the rows of both end up
        // as one rebuild makes them, none twice.
        panel.panel.addSvgRootElement(shapes(16, 8), L"root", {});
        QVERIFY(panel.panel.isBuilding());
        panel.panel.addSvgRootElement(shapes(10, 4), L"root", {});
        panel.settle();
        Panel second(1000);
        second.panel.addSvgRootElement(shapes(10, 4), L"root", {});
        QCOMPARE(describe(panel.panel, 0), describe(second.panel, 0));
        panel.panel.completePages();
        QCOMPARE(describe(panel.panel, 1), describe(second.panel, 1));
        QCOMPARE(panel.panel.layerRowMap().size(), 10);

        // A click on a shown row while others still come selects it among
        // whole pages.
        panel.panel.addSvgRootElement(shapes(12), L"root", {});
        QVERIFY(panel.panel.isBuilding());
        LayerCtrlFrameItem* clicked = panel.panel.pageRows(0).first();
        panel.panel.slot_OnClickedItem(clicked, clicked->getItemID(), QStringLiteral("true"), 0, false, false);
        QCOMPARE(pageIds(panel.panel, 0).size(), 12);
        QCOMPARE(panel.panel.selectedRows(), QList<LayerCtrlFrameItem*>{clicked});
        panel.settle();
    }

    // Added elements (a paste, an opened project) come in slices too and
    // end on top of the page as when added at once.
    void addedElementsInSlices()
    {
        Panel panel(2);
        Panel reference(1000);
        for (Panel* p : {&panel, &reference}) {
            p->panel.addSvgRootElement(shapes(3), L"root", {});
            p->settle();
            p->panel.addElement(QVector<STRUCT_ELEMENT_DATA>::fromList(shapes(9, 50)));
        }
        QVERIFY(panel.panel.isBuilding());
        panel.settle();
        QCOMPARE(describe(panel.panel, 0), describe(reference.panel, 0));
        panel.showColourPage();
        QCOMPARE(describe(panel.panel, 1), describe(reference.panel, 1));
    }

    // The hidden colour page of a large design waits to be shown, and its
    // plan keeps in step with the reports meanwhile: made when first shown
    // (a slice per turn), it equals the page of a panel that made both
    // pages at once after the same reports (groups, rows in order, names,
    // pictures, collapsed groups, selection). Rows given back to their
    // elements while it waited and then removed are deleted.
    // Also with reports of more than a few records planned in turns of
    // their own, and the plans of the waiting colour page made only when
    // the page is shown or changed.
    void hiddenColourPageMadeWhenShown_data()
    {
        QTest::addColumn<QString>("reports");
        QTest::addColumn<int>("plannedAtOnce");
        const QList<QPair<const char*, const char*>> rows = {
            {"rebuild", "rebuild"},
            {"added elements", "rebuild add"},
            {"removed elements, a whole group", "rebuild remove"},
            {"changed elements", "rebuild change"},
            {"a rebuild over the waiting one", "rebuild rebuild2"},
            {"everything while waiting", "rebuild add change remove colour"},
            {"page made, then reports", "rebuild made add remove"},
            {"page made, then a rebuild and removals", "rebuild made rebuild2 remove"},
            {"page made, then a rebuild and a change", "rebuild made rebuild2 change add"},
            {"a layer row renamed while waiting", "rebuild rename"},
            {"page made, then a layer row renamed", "rebuild made rename add"},
        };
        for (int atOnce : {LayerCtrlFrame::kRecordsPlannedAtOnce, 5})
            for (const auto& row : rows)
                QTest::newRow(qPrintable(QString::fromLatin1(row.first)
                                         + (atOnce == 5 ? QStringLiteral(", planned later") : QString())))
                    << QString::fromLatin1(row.second) << atOnce;
    }

    void hiddenColourPageMadeWhenShown()
    {
        QFETCH(QString, reports);
        QFETCH(int, plannedAtOnce);
        const STRUCT_ELEMENT_DATA blue = r(70, QStringLiteral("#0000FF"));
        const STRUCT_ELEMENT_DATA group = groupRecord(QStringLiteral("g"), shapes(5, 100));
        const QList<STRUCT_ELEMENT_DATA> design = shapes(24) + QList<STRUCT_ELEMENT_DATA>{blue, group};
        QList<QPointer<LayerCtrlFrameItem>> madeRows;
        // The colour rows of the made page (of the last panel sent to).
        const auto send = [&](Panel& p) {
            LayerCtrlFrame& panel = p.panel;
            madeRows.clear();
            for (const QString& report : reports.split(QLatin1Char(' '))) {
                if (report == QLatin1String("rebuild")) {
                    panel.addSvgRootElement(design, L"root", {});
                } else if (report == QLatin1String("rebuild2")) {
                    panel.addSvgRootElement(shapes(20, 4) + shapes(4, 300) + QList<STRUCT_ELEMENT_DATA>{blue, group},
                                            L"root", {});
                } else if (report == QLatin1String("add")) {
                    panel.addElement(QVector<STRUCT_ELEMENT_DATA>::fromList(
                        shapes(6, 50) + QList<STRUCT_ELEMENT_DATA>{r(80, QStringLiteral("#00FFFF"))}));
                } else if (report == QLatin1String("remove")) {
                    panel.removeChildElements({design.at(6), design.at(9), blue, group});
                } else if (report == QLatin1String("change")) {
                    STRUCT_ELEMENT_DATA changed = design.at(10);
                    changed.attrs.insert(QStringLiteral("fill"), QStringLiteral("#0000FF"));
                    changed.attrs.insert(QStringLiteral("name"), QStringLiteral("renamed"));
                    changed.brush = QBrush(QColor(QStringLiteral("#0000FF")));
                    panel.updateElementData({changed});
                } else if (report == QLatin1String("rename")) {
                    // The user renames an element's row on the layer page.
                    p.settle();
                    LayerCtrlFrameItem* row = panel.layerRow(recordId(design.at(4)));
                    QVERIFY(row);
                    emit row->nameLabel()->sig_nameChange(QStringLiteral("Apple"));
                } else if (report == QLatin1String("colour")) {
                    panel.addColorItem(r(90, QStringLiteral("#00FF00")));
                } else if (report == QLatin1String("made")) {
                    // The whole page made; a colour row clicked and the
                    // green group collapsed by the user.
                    p.settle();
                    panel.completePages();
                    QVERIFY(!panel.colourPageWaits());
                    for (LayerCtrlFrameItem* row : panel.pageRows(1))
                        madeRows.append(row);
                    LayerCtrlFrameItem* member = panel.colourGroups().value(QStringLiteral("#FF0000")).at(2);
                    member->setChecked(QStringLiteral("true"));
                    panel.slot_OnClickedItem(member, member->getItemID(), QStringLiteral("true"), 1, false, false);
                    panel.colourGroups().value(QStringLiteral("#00FF00")).first()->updateOpenStatus();
                }
            }
            p.settle();
        };

        Panel reference(1000);
        send(reference);
        QVERIFY(!reference.panel.colourPageWaits());
        Panel panel(1);
        panel.panel.setRecordsPlannedAtOnce(plannedAtOnce);
        QSignalSpy complete(&panel.panel, &LayerCtrlFrame::pagesComplete);
        send(panel);
        // The layer page is done; the colour page waits without holding it up.
        QVERIFY(panel.panel.colourPageWaits());
        QVERIFY(!panel.panel.isBuilding());
        QVERIFY(complete.count() > 0);
        QCOMPARE(describe(panel.panel, 0), describe(reference.panel, 0));

        panel.showColourPage();
        QVERIFY(!panel.panel.colourPageWaits());
        QCOMPARE(describe(panel.panel, 1), describe(reference.panel, 1));
        if (reports.contains(QLatin1String("rename"))) {
            // The colour page shows the new name, also when made afterwards.
            for (const Panel* p : {&panel, &reference}) {
                QStringList names;
                for (LayerCtrlFrameItem* row : p->panel.pageRows(1))
                    if (row->getItemID() == recordId(design.at(4)))
                        names << row->nameLabel()->text();
                QCOMPARE(names, QStringList{QStringLiteral("Apple")});
            }
        }
        QCOMPARE(describe(panel.panel, 0), describe(reference.panel, 0));
        const QList<LayerCtrlFrameItem*> rows = panel.panel.pageRows(1);
        const QList<LayerCtrlFrameItem*> wanted = reference.panel.pageRows(1);
        QCOMPARE(rows.size(), wanted.size());
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows.at(i)->getItemName(), wanted.at(i)->getItemName());
            QCOMPARE(rows.at(i)->getItemType(), wanted.at(i)->getItemType());
            QCOMPARE(rows.at(i)->getOpenState(), wanted.at(i)->getOpenState());
            QCOMPARE(rows.at(i)->nameLabel()->text(), wanted.at(i)->nameLabel()->text());
            QCOMPARE(rows.at(i)->pixmap().toImage(), wanted.at(i)->pixmap().toImage());
        }
        const auto groups = panel.panel.colourGroups();
        const auto wantedGroups = reference.panel.colourGroups();
        QCOMPARE(groups.keys(), wantedGroups.keys());
        for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
            QCOMPARE(idsOf(it.value()), idsOf(wantedGroups.value(it.key())));
            QCOMPARE(idsOf(it.value().first()->getChildNodes()),
                     idsOf(wantedGroups.value(it.key()).first()->getChildNodes()));
        }
        QCOMPARE(idsOf(panel.panel.selectedRows()), idsOf(reference.panel.selectedRows()));
        // Rows no page shows are deleted.
        for (const QPointer<LayerCtrlFrameItem>& row : qAsConst(madeRows))
            if (!rows.contains(row.data()))
                QTRY_VERIFY_WITH_TIMEOUT(row.isNull(), 30000);
    }
};

DORVIK_TEST_MAIN(tst_layer_slices)
#include "tst_layer_slices.moc"
