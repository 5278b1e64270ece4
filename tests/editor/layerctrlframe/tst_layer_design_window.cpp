// The layer panel inside the running design window: the right dock holds
// it, the document's reports build its rows, and what the user does on the
// rows reaches the canvas (selection, visibility, renaming, reordering).

#include "TestSupport.h"

#include "LayerFixtures.h"

#include "../editor_fixtures.h"

#include "ItemLabel.h"
#include "JxPushButton.h"
#include "LayerPageView.h"
#include "LayerRecords.h"
#include "SVGDocument/SVGDocument.h"
#include "TurnQueue.h"
#include "editorview.h"
#include "view_mainwindow.h"

#include <QApplication>
#include <QDockWidget>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace layerfixtures;

namespace {

QString attrOf(CSVGDocument* doc, const wchar_t* id, const wchar_t* name)
{
    CSVGElement* e = doc->getElementById(id);
    return e ? QString::fromStdWString(e->getAttribute(name)) : QStringLiteral("<none>");
}

struct Window {
    View_MainWindow window{nullptr, nullptr};
    LayerCtrlFrame* panel = nullptr;
    CSVGDocument* doc = nullptr;

    Window()
    {
        window.resize(1200, 800);
        window.show();
        panel = window.layerCtrlFrame();
        doc = window.document();
    }
    // Three rectangles a, b, c (red, green, red), then the document's root report.
    bool load()
    {
        const struct {
            const wchar_t* id;
            qreal x;
            const wchar_t* fill;
        } shapes[] = {{L"a", 10, L"#ff0000"}, {L"b", 100, L"#00ff00"}, {L"c", 200, L"#ff0000"}};
        for (const auto& shape : shapes) {
            CSVGElementShape* added = editorfx::addShape(*doc, L"rect", QRectF(shape.x, 10, 50, 40), shape.id);
            added->setAttribute(L"fill", shape.fill, false);
            added->setAttribute(L"ctype", L"_ct_jc", false);
        }
        doc->UpdatePropertyInfo(true);
        return true;
    }
};

// What the layer page shows, row by row in page order: each row is brought
// into view first (a row out of sight places its buttons and labels then).
QStringList pageLook(LayerCtrlFrame& panel)
{
    QStringList look;
    for (LayerCtrlFrameItem* row : panel.pageRows(0)) {
        if (row->isFolded()) {
            look << idOf(row) + QStringLiteral(" under a closed row");
            continue;
        }
        // Scrolled to once the page has its height; then placed and
        // restyled (a row's first paint in view).
        const bool shown = QTest::qWaitFor([&panel, row] {
            panel.layerArea()->ensureWidgetVisible(row);
            return row->inView() && !row->placementPending() && !row->restylePending();
        });
        const bool eye = row->buttonsMade() && !row->visibleButton()->isHidden();
        const bool warn = row->buttonsMade() && !row->warnButton()->isHidden();
        // The style sheet draws the selection from the "checked" property.
        look << QStringLiteral("%1 level %2 %3 style %12 eye %4 warn %5 name '%6' %7 wide %8 thumbnail %9 row %10 %11")
                    .arg(idOf(row))
                    .arg(row->getItemLevel())
                    .arg(row->checked())
                    .arg(eye)
                    .arg(warn)
                    .arg(row->nameLabel()->nameButton()->textLabel()->text())
                    .arg(row->nameLabel()->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"))
                    .arg(row->nameLabel()->width())
                    .arg(!row->thumbnailLabel()->isHidden())
                    .arg(row->width())
                    .arg(shown ? QString() : QStringLiteral("not placed"))
                    .arg(row->property("checked").toString());
    }
    return look;
}

// An SVG file of `paths` paths in one layer, as an editor writes one: groups
// of ten, moved or turned by their transforms, each path with a fill of its
// own in its style text.
QByteArray layerOfPaths(int paths)
{
    QByteArray text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\">\n<g id=\"layer1\">\n";
    for (int i = 0; i < paths; ++i) {
        if (i % 10 == 0) {
            if (i > 0)
                text += "</g>\n";
            text +=
                ((i / 10) % 2 ? QStringLiteral("<g id=\"g%1\" transform=\"rotate(%2 500 500)\">\n").arg(i).arg(i % 30)
                              : QStringLiteral("<g id=\"g%1\" transform=\"translate(%2,3)\">\n").arg(i).arg(i % 7))
                    .toUtf8();
        }
        text += QStringLiteral(
                    "<path id=\"p%1\" style=\"fill:#%2;stroke:#1a1a1a;stroke-width:0.5\" "
                    "d=\"M%3 %4 l20 0 l0 20 c-5 5 -15 5 -20 0 z\"/>\n")
                    .arg(i)
                    .arg((i * 2654435761u) & 0xffffff, 6, 16, QLatin1Char('0'))
                    .arg((i * 37) % 900)
                    .arg((i * 91) % 900)
                    .toUtf8();
    }
    return text + "</g>\n</g>\n</svg>\n";
}

// Presses and releases the mouse where `row` shows in its window (with
// `modifiers` held), on whatever widget is there, as a person clicks.
bool clickWhereShown(LayerCtrlFrameItem* row, Qt::KeyboardModifiers modifiers)
{
    QWidget* window = row->window();
    const QPoint centre = row->mapTo(window, QPoint(row->width() / 2, row->height() / 2));
    QWidget* target = window->childAt(centre);
    if (!target || (target != row && !row->isAncestorOf(target)))
        return false;
    QTest::mouseClick(target, Qt::LeftButton, modifiers, target->mapFrom(window, centre));
    return true;
}

// The rows of the layer page whose centre shows in its view, top to bottom.
QList<LayerCtrlFrameItem*> rowsInView(LayerCtrlFrame* panel)
{
    QList<LayerCtrlFrameItem*> shown;
    QWidget* view = panel->layerArea()->viewport();
    for (LayerCtrlFrameItem* row : panel->pageRows(0)) {
        const QRect place(row->mapTo(view, QPoint(0, 0)), row->size());
        if (row->isVisible() && view->rect().contains(place.center()))
            shown.append(row);
    }
    return shown;
}

// The outline of what is selected on the canvas.
QRectF selectionBox(CSVGDocument* doc)
{
    QRectF box;
    for (CSVGElement* element : doc->GetSelectElements())
        box |= static_cast<CSVGElementShape*>(element)->getRect();
    return box;
}

// What has the keys, for a failure's message.
QByteArray keyTaker()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? QByteArray(focus->metaObject()->className()) + ' ' + focus->objectName().toUtf8()
                 : QByteArray("nothing");
}

// The design of load() with a and b grouped; the group's id, empty when the
// panel does not list it.
QString groupAandB(Window& w)
{
    if (!w.load())
        return QString();
    w.doc->AddToSelect(w.doc->getElementById(L"a"));
    w.doc->AddToSelect(w.doc->getElementById(L"b"));
    w.doc->Group();
    QString id;
    for (CSVGElement* element : w.doc->GetRootSVGElement()->childList())
        if (element->getNodeType() == SVGNode::G)
            id = QString::fromStdWString(element->getAttribute(L"id"));
    const bool listed = QTest::qWaitFor([&] {
        return !id.isEmpty() && !w.doc->isBusy() && !w.panel->isBuilding() && w.panel->layerRow(id)
               && w.panel->layerRow(QStringLiteral("c"));
    });
    return listed ? id : QString();
}

using PanelClick = std::function<bool(Window&)>;

// A record as the panel keeps it, its children's included; the compliance
// results of the row's own record only (the rows work those out for
// themselves, the copies above them keep what they were given).
QString recordText(const STRUCT_ELEMENT_DATA& r, bool own)
{
    QStringList attrs;
    for (auto it = r.attrs.begin(); it != r.attrs.end(); ++it)
        attrs << it.key() + QLatin1Char('=') + it.value();
    QString text = QStringLiteral("{%1 type %2 merge %3 index %4 brush %5 pen %6 %7 box %8,%9 %10x%11")
                       .arg(attrs.join(QLatin1Char(' ')))
                       .arg(r.nodeType)
                       .arg(r.mergeType)
                       .arg(r.index)
                       .arg(r.brush.color().name(QColor::HexArgb))
                       .arg(r.pen.color().name(QColor::HexArgb))
                       .arg(r.pen.widthF())
                       .arg(r.rect.x())
                       .arg(r.rect.y())
                       .arg(r.rect.width())
                       .arg(r.rect.height());
    if (own)
        text += QStringLiteral(" fits '%1' cut type %2").arg(r.sizeCompliance).arg(r.cutTypeCompliant);
    for (const STRUCT_ELEMENT_DATA& child : r.children)
        text += QLatin1Char(' ') + recordText(child, false);
    return text + QLatin1Char('}');
}

// Everything the panel holds of the design: both pages row by row (place,
// level, row above, name, open or closed, warning, records; a colour
// header's swatch as well), the colour groups as listed and the top-level
// records.
QStringList panelState(const LayerCtrlFrame& panel)
{
    QStringList state;
    for (int page : {0, 1}) {
        for (LayerCtrlFrameItem* row : panel.pageRows(page)) {
            QStringList children;
            for (LayerCtrlFrameItem* child : row->getChildNodes())
                children << idOf(child) + QLatin1Char('/') + child->getItemName();
            if (page == 1 && row->getItemLevel() == 0) {
                const QImage swatch = row->pixmap().toImage();
                state << QStringLiteral("page 1 header '%1' swatch %2")
                             .arg(row->getItemName(), swatch.isNull()
                                                          ? QStringLiteral("none")
                                                          : swatch.pixelColor(swatch.rect().center()).name());
            }
            state << QStringLiteral(
                         "page %1 %2 '%3' level %4 under %5 open %12 folded %6 warn %7 %8 %9 children %10 %11")
                         .arg(page)
                         .arg(idOf(row))
                         .arg(row->getItemName())
                         .arg(row->getItemLevel())
                         .arg(row->getParentItem() ? row->getParentItem()->getItemName() : QStringLiteral("-"))
                         .arg(row->isFolded())
                         .arg(row->warnState())
                         .arg(row->warnCutTypeList().join(QLatin1Char(',')))
                         .arg(QStringLiteral("%1x%2").arg(row->warnSize().width()).arg(row->warnSize().height()))
                         .arg(children.join(QLatin1Char(' ')))
                         .arg(recordText(row->elementData(), true))
                         .arg(row->getOpenState());
        }
    }
    const QMap<QString, QList<LayerCtrlFrameItem*>> groups = panel.colourGroups();
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
        QStringList ids;
        for (LayerCtrlFrameItem* row : it.value())
            ids << idOf(row) + QLatin1Char('/') + row->getItemName();
        state << QStringLiteral("colour %1: %2").arg(it.key(), ids.join(QLatin1Char(' ')));
    }
    for (const STRUCT_ELEMENT_DATA& record : panel.getMakeELementData())
        state << QStringLiteral("listed ") + recordText(record, false);
    return state;
}

// Where each page's view places its rows, top to bottom: the row, and its
// place as a count of rows from the top of the page.
QStringList placedRows(const LayerCtrlFrame& panel)
{
    QStringList placed;
    for (int page : {0, 1}) {
        const LayerPageView* view = panel.pageView(page);
        const int top = view->page()->contentsRect().top();
        for (LayerCtrlFrameItem* row : view->listedRows()) {
            const int offset = row->y() - top;
            placed << QStringLiteral("page %1 placed %2 '%3' at row %4%5")
                          .arg(page)
                          .arg(idOf(row), row->getItemName())
                          .arg(offset / LayerCtrlFrameItem::kRowHeight)
                          .arg(offset % LayerCtrlFrameItem::kRowHeight ? QStringLiteral(" and a part") : QString());
        }
    }
    return placed;
}

// An SVG of one layer of three groups of four paths; the fills repeat every
// third path, so that the colour page has groups of several members.
QByteArray layerOfGroups()
{
    static const char* const fills[] = {"#aa0000", "#00aa00", "#0000aa"};
    QByteArray text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"600\" height=\"600\">\n<g id=\"layer\">\n";
    for (int g = 0; g < 3; ++g) {
        text += QStringLiteral("<g id=\"g%1\" transform=\"translate(%2,0)\">\n").arg(g).arg(g * 150).toUtf8();
        for (int i = 0; i < 4; ++i) {
            const int n = g * 4 + i;
            text += QStringLiteral(
                        "<path id=\"p%1\" style=\"fill:%2;stroke:#1a1a1a\" d=\"M10 %3 l40 0 l0 30 l-40 0 z\"/>\n")
                        .arg(n)
                        .arg(QLatin1String(fills[n % 3]))
                        .arg(10 + 50 * i)
                        .toUtf8();
        }
        text += "</g>\n";
    }
    return text + "</g>\n</svg>\n";
}

}  // namespace

Q_DECLARE_METATYPE(PanelClick)

class tst_layer_design_window : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { settleThumbnails(); }

    void theRightDockHoldsThePanelBuiltFromTheDocument()
    {
        Window w;
        QVERIFY(w.panel);
        QCOMPARE(w.window.rightDock()->widget(), w.panel);
        QVERIFY(w.load());
        QTRY_COMPARE(pageIds(*w.panel, 0), (QStringList{"c", "b", "a"}));
        QCOMPARE(pageIds(*w.panel, 1), (QStringList{"#FF0000", "c", "a", "#00FF00", "b"}));
        QVERIFY(w.panel->isVisible());
    }

    // Rows fit the layer page across, rows in groups and groups in groups
    // too: their indentation comes out of the row's own room, and the page
    // scrolls sideways only for rows indented so deep that less than the
    // base row width would be left. Sizes: the design window in a restored
    // window of the desktop's default and of 1,440 x 900, and in a
    // maximised one; rows that fill the page upright as well (its vertical
    // scroll bar takes its width from them).
    void rowsFitThePageAcross_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("shapes");
        QTest::addColumn<int>("depth");
        QTest::newRow("restored, default size") << QSize(937, 583) << 3 << 0;
        QTest::newRow("restored, 1440 x 900") << QSize(1440, 858) << 3 << 0;
        QTest::newRow("maximised") << QSize(1920, 1038) << 3 << 0;
        QTest::newRow("restored, page full") << QSize(937, 583) << 30 << 0;
        QTest::newRow("maximised, page full") << QSize(1920, 1038) << 30 << 0;
        QTest::newRow("restored, in a group") << QSize(937, 583) << 3 << 1;
        QTest::newRow("restored, groups in groups") << QSize(937, 583) << 3 << 2;
        QTest::newRow("maximised, groups in groups") << QSize(1920, 1038) << 3 << 2;
        QTest::newRow("restored, page full of nested rows") << QSize(937, 583) << 30 << 2;
    }

    void rowsFitThePageAcross()
    {
        QFETCH(QSize, size);
        QFETCH(int, shapes);
        QFETCH(int, depth);
        const ProgramStyle style(true);
        QVERIFY(style.applied());
        Window w;
        w.window.resize(size);
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // `depth` groups, one inside the other, hold the shapes.
        CSVGElement* holder = w.doc->GetRootSVGElement();
        for (int level = 0; level < depth; ++level) {
            auto* group = static_cast<CSVGElementShape*>(w.doc->createElement(L"g"));
            group->setAttribute(L"id", QStringLiteral("g%1").arg(level).toStdWString(), false);
            holder->addChild(group, true, false);
            holder = group;
        }
        for (int i = 0; i < shapes; ++i) {
            CSVGElementShape* shape = editorfx::addShape(*w.doc, L"rect", QRectF(10 + 12 * i, 10, 20, 20),
                                                         QStringLiteral("s%1").arg(i).toStdWString());
            if (holder != w.doc->GetRootSVGElement()) {
                w.doc->GetRootSVGElement()->removeChildOnly(shape);
                holder->addChild(shape, true, false);
            }
        }
        int counter = 0;
        w.doc->ReSetChildElementIndex(w.doc->GetRootSVGElement(), counter);
        w.doc->UpdatePropertyInfo(true);
        QTRY_VERIFY(!w.doc->isBusy() && !w.panel->isBuilding() && pageIds(*w.panel, 0).size() == shapes + depth);
        QCoreApplication::processEvents();
        QCOMPARE(w.panel->layerRow(QStringLiteral("s0"))->getItemLevel(), depth);
        QScrollArea* area = w.panel->layerArea();
        QCOMPARE(area->verticalScrollBar()->maximum() > 0, shapes > 3);
        QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        // Each row reaches the page's right edge, on the colour page too
        // (which never scrolls sideways: a wider row would be cut).
        for (int index : {0, 1}) {
            w.panel->form().stackedWidget->setCurrentIndex(index);
            QScrollArea* shown = index == 0 ? area : w.panel->colorArea();
            QTRY_VERIFY(!w.panel->isBuilding() && w.panel->pageRows(index).size() >= shapes);
            const QWidget* page = shown->widget();
            QTRY_COMPARE(page->width(), shown->viewport()->width());
            for (LayerCtrlFrameItem* row : w.panel->pageRows(index))
                QCOMPARE(row->geometry().right(), page->contentsRect().right());
        }
    }

    // A new canvas leaves no rows of the old design in the panel.
    void newCanvasEmptiesThePanel()
    {
        Window w;
        QVERIFY(w.load());
        QTRY_COMPARE(pageIds(*w.panel, 0).size(), 3);
        w.window.newCanvas();
        QVERIFY(w.window.getCanvasELementData().isEmpty());
        QTRY_COMPARE(pageIds(*w.panel, 0), QStringList());
        QCOMPARE(pageIds(*w.panel, 1), QStringList());
    }

    // Undo and redo of a unify of more shapes than the page shows give the
    // rows back to their elements: after each step the page shows what it
    // showed at the step it returns to, in the same order, with the same
    // selection, eye buttons and names, the rows out of sight as well once
    // scrolled to.
    void undoAndRedoShowTheRowsOfTheStepTheyReturnTo_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("returnsTo");
        QTest::newRow("undo") << "unify undo"
                              << "";
        QTest::newRow("redo") << "unify undo redo"
                              << "unify";
        QTest::newRow("undo again") << "unify undo redo undo"
                                    << "";
    }

    void undoAndRedoShowTheRowsOfTheStepTheyReturnTo()
    {
        QFETCH(QString, steps);
        QFETCH(QString, returnsTo);
        const ProgramStyle style(true);
        // A design of 30 shapes, all selected, then the steps; the page as shown then.
        const auto lookAfter = [](const QString& steps) {
            Window w;
            const auto idle = [&w] { return !w.doc->isBusy() && !w.panel->isBuilding(); };
            for (int i = 0; i < 30; ++i) {
                const std::wstring id = QStringLiteral("s%1").arg(i, 2, 10, QLatin1Char('0')).toStdWString();
                CSVGElementShape* shape =
                    editorfx::addShape(*w.doc, L"rect", QRectF(10 + 12 * (i % 10), 10 + 12 * (i / 10), 20, 20), id);
                // Names too long for the row are shortened to its width.
                shape->setAttribute(L"name", L"shape " + id + L" with a name longer than the row", true);
            }
            w.doc->UpdatePropertyInfo(true);
            [&] { QTRY_VERIFY(idle()); }();
            w.doc->SelectAll();
            for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                [&] { QTRY_VERIFY(idle()); }();
                if (step == QLatin1String("unify"))
                    w.doc->layerUnified();
                else if (step == QLatin1String("undo"))
                    w.window.editorView()->OnUndo();
                else
                    w.window.editorView()->OnRedo();
            }
            [&] { QTRY_VERIFY(idle() && w.panel->getSelectCount() > 0); }();
            return pageLook(*w.panel);
        };
        const QStringList expected = lookAfter(returnsTo);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(expected.size(), returnsTo.isEmpty() ? 30 : 31);
        // The last row lay out of sight until the page was scrolled to it.
        QVERIFY2(
            expected.last().contains(returnsTo.isEmpty() ? QLatin1String("level 0 true style true eye 1")
                                                         : QLatin1String("level 1 child_true style child_true eye 0")),
            qPrintable(expected.last()));
        // Its name is cut short to the row's width.
        QVERIFY2(
            expected.last().contains(QStringLiteral("name 'shape s00 ")) && expected.last().contains(QChar(0x2026)),
            qPrintable(expected.last()));
        const QStringList look = lookAfter(steps);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(look.size(), expected.size());
        for (int i = 0; i < look.size(); ++i)
            QCOMPARE(look.at(i), expected.at(i));
    }

    // A file of 10,000 paths in one layer, brought in as the upload page's
    // Confirm hands it to the design window: a click on a path's row, then
    // Ctrl-clicks on the rows of four groups where they show (the page
    // scrolled to each with its scroll bar) select those four groups, on
    // the panel and on the canvas; also when the clicks come while the
    // panel is still making its rows. The arrow key then moves them and
    // Ctrl+Z takes the move back.
    void ctrlClicksOnGroupRowsOfALargeFileSelectTheGroups_data()
    {
        QTest::addColumn<bool>("whileBuilding");
        QTest::newRow("rows all made") << false;
        QTest::newRow("rows still being made") << true;
    }

    void ctrlClicksOnGroupRowsOfALargeFileSelectTheGroups()
    {
        QFETCH(bool, whileBuilding);
        const ProgramStyle style(true);
        Window w;
        w.window.resize(1440, 858);
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // While building, the panel's turns are held until the first rows
        // show, so that the clicks come with rows left to make however fast
        // the machine is; then they take their course again.
        bool holdTurns = whileBuilding;
        QList<std::function<void()>> heldTurns;
        if (whileBuilding)
            w.panel->setStepScheduler([&](LayerCtrlFrame::DeferredStep kind, std::function<void()> step) {
                if (kind == LayerCtrlFrame::DeferredStep::Turn && holdTurns)
                    heldTurns.append(std::move(step));
                else
                    QTimer::singleShot(
                        kind == LayerCtrlFrame::DeferredStep::Turn ? 0 : LayerCtrlFrame::kReselectDelayMs, w.panel,
                        std::move(step));
            });
        w.window._addSVGShapeData(layerOfPaths(10000), QVector<GoodsInfo>(), QVector<QString>(), MaterialType(5),
                                  QStringLiteral("layer"), -1, true);
        const auto listed = [&w] { return !w.doc->isBusy() && rowsInView(w.panel).size() >= 3; };
        if (!whileBuilding) {
            QTRY_VERIFY_WITH_TIMEOUT(listed(), 120000);
            QTRY_VERIFY_WITH_TIMEOUT(!w.panel->isBuilding(), 120000);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!w.doc->isBusy(), 120000);
            while (!listed()) {
                QTRY_VERIFY_WITH_TIMEOUT(listed() || !heldTurns.isEmpty(), 120000);
                if (!heldTurns.isEmpty())
                    heldTurns.takeFirst()();
            }
            QVERIFY(listed());
            QVERIFY(w.panel->isBuilding());
            holdTurns = false;
            for (std::function<void()>& step : heldTurns)
                QTimer::singleShot(0, w.panel, std::move(step));
            heldTurns.clear();
        }

        const auto firstInView = [&w](unsigned short type, const QStringList& except) -> LayerCtrlFrameItem* {
            for (LayerCtrlFrameItem* row : rowsInView(w.panel))
                if (row->getItemType() == type && row->getItemLevel() > 0 && !except.contains(row->getItemID()))
                    return row;
            return nullptr;
        };
        LayerCtrlFrameItem* path = firstInView(SVGNode::Path, {});
        QVERIFY(path);
        QVERIFY(clickWhereShown(path, Qt::NoModifier));
        QCOMPARE(w.doc->GetSelectElements().size(), 1);

        QStringList groups;
        QScrollBar* bar = w.panel->layerArea()->verticalScrollBar();
        while (groups.size() < 4) {
            LayerCtrlFrameItem* group = firstInView(SVGNode::G, groups);
            if (!group) {
                QVERIFY(bar->value() < bar->maximum());
                bar->setValue(bar->value() + bar->pageStep() / 2);
                continue;
            }
            QVERIFY(clickWhereShown(group, Qt::ControlModifier));
            groups.append(group->getItemID());
            QCOMPARE(group->checked(), QStringLiteral("true"));
        }
        QStringList onPanel;
        for (LayerCtrlFrameItem* row : w.panel->selectedRows())
            onPanel.append(row->getItemID());
        QStringList onCanvas;
        for (CSVGElement* element : w.doc->GetSelectElements())
            onCanvas.append(QString::fromStdWString(element->getAttribute(L"id")));
        onPanel.sort();
        onCanvas.sort();
        groups.sort();
        QCOMPARE(onPanel, groups);
        QCOMPARE(onCanvas, groups);
        QTRY_VERIFY_WITH_TIMEOUT(!w.panel->isBuilding(), 120000);
        QCOMPARE(w.doc->GetSelectElements().size(), 4);
        for (const QString& id : groups) {
            LayerCtrlFrameItem* group = w.panel->layerRow(id);
            QCOMPARE(group->checked(), QStringLiteral("true"));
            for (LayerCtrlFrameItem* member : group->getChildNodes())
                QCOMPARE(member->checked(), QStringLiteral("child_true"));
        }
        QCOMPARE(
            w.panel->layerRow(path->getItemID())->getParentItem()->checked(),
            groups.contains(path->getParentItem()->getItemID()) ? QStringLiteral("true") : QStringLiteral("false"));

        // The arrow key moves the four groups (the clicks left the keyboard
        // with the canvas), Ctrl+Z takes the move back: the keys go where a
        // person's keyboard sends them.
        QCOMPARE(QApplication::focusWidget(), w.window.editorView());
        const auto boxes = [&w, &groups] {
            QList<QRectF> out;
            for (const QString& id : groups)
                out << static_cast<CSVGElementShape*>(w.doc->getElementById(id.toStdWString()))->getRect();
            return out;
        };
        const QList<QRectF> before = boxes();
        // A group that was not clicked stays where it is.
        CSVGElementShape* other = nullptr;
        for (LayerCtrlFrameItem* row : w.panel->layerRow(groups.first())->getParentItem()->getChildNodes())
            if (row->getItemType() == SVGNode::G && !groups.contains(row->getItemID())) {
                other = static_cast<CSVGElementShape*>(w.doc->getElementById(row->getItemID().toStdWString()));
                break;
            }
        QVERIFY(other);
        const QRectF untouched = other->getRect();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTRY_VERIFY_WITH_TIMEOUT(!w.panel->isBuilding() && !w.doc->isBusy(), 120000);
        const QList<QRectF> moved = boxes();
        for (int i = 0; i < moved.size(); ++i) {
            QVERIFY(moved.at(i).x() > before.at(i).x());
            QCOMPARE(moved.at(i).y(), before.at(i).y());
        }
        QCOMPARE(other->getRect(), untouched);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(boxes() == before, 120000);
    }

    // After a click on the panel (a row, a row's button, a name typed over a
    // row's, a button of the panel, the page's tab) the keys act on the canvas: the arrow keys move the
    // selection, Ctrl+Z, a key of the canvas alone, takes the moves back.
    void keysActOnTheCanvasAfterAClickOnThePanel_data()
    {
        QTest::addColumn<PanelClick>("click");
        const auto rowOf = [](Window& w, const char* id) { return w.panel->layerRow(QLatin1String(id)); };
        const auto clickC = [rowOf](Window& w) { return clickWhereShown(rowOf(w, "c"), Qt::NoModifier); };
        const auto thenClick = [clickC](std::function<QWidget*(Window&)> widget) {
            return PanelClick([clickC, widget](Window& w) {
                if (!clickC(w))
                    return false;
                // The panel's buttons follow the selection's report.
                QWidget* target = nullptr;
                if (!QTest::qWaitFor([&] {
                        target = widget(w);
                        return target && target->isVisible() && target->isEnabled();
                    }))
                    return false;
                QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
                return true;
            });
        };
        QTest::newRow("a shape's row") << PanelClick(clickC);
        QTest::newRow("a group's row") << PanelClick([](Window& w) {
            for (LayerCtrlFrameItem* row : w.panel->pageRows(0))
                if (row->getItemType() == SVGNode::G)
                    return clickWhereShown(row, Qt::NoModifier);
            return false;
        });
        // The group's arrow folds it; the shape selected stays so.
        QTest::newRow("another row's arrow") << thenClick([rowOf](Window& w) -> QWidget* {
            LayerCtrlFrameItem* group = rowOf(w, "a")->getParentItem();
            return group ? group->openButton() : nullptr;
        });
        // A click, the double-click that starts renaming, a name and Return.
        QTest::newRow("a row renamed") << PanelClick([rowOf, clickC](Window& w) {
            ItemLabel* label = rowOf(w, "c")->nameLabel();
            if (!clickC(w))
                return false;
            QTest::mouseDClick(label, Qt::LeftButton, Qt::NoModifier, label->nameButton()->geometry().center());
            if (!QTest::qWaitFor([label] { return label->isRenaming() && label->nameEdit()->hasFocus(); }))
                return false;
            QTest::keyClicks(label->nameEdit(), QStringLiteral("Cherry"));
            QTest::keyClick(label->nameEdit(), Qt::Key_Return);
            return attrOf(w.doc, L"c", L"name") == QLatin1String("Cherry");
        });
        QTest::newRow("the panel's copy button")
            << thenClick([](Window& w) -> QWidget* { return w.panel->toolButton(QStringLiteral("copyPaste")); });
        QTest::newRow("the layer page's tab")
            << thenClick([](Window& w) -> QWidget* { return w.panel->form().layersPb; });
    }

    void keysActOnTheCanvasAfterAClickOnThePanel()
    {
        QFETCH(PanelClick, click);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QVERIFY(!groupAandB(w).isEmpty());
        QVERIFY(click(w));
        QTRY_VERIFY(!w.doc->isBusy() && !w.panel->isBuilding());
        QVERIFY2(QApplication::focusWidget() == w.window.editorView(), "the keys went to " + keyTaker());
        QCOMPARE(w.doc->GetSelectElements().size(), 1);

        const QRectF before = selectionBox(w.doc);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        const QRectF moved = selectionBox(w.doc);
        QVERIFY2(moved.x() > before.x() && moved.y() > before.y(), "the keys went to " + keyTaker());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(selectionBox(w.doc), before);
    }

    // Ctrl+Shift+G after a click on a group's row ungroups it, Ctrl+G groups
    // its shapes again (the canvas was never clicked).
    void groupKeysAfterAClickOnAGroupRow()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        const QString group = groupAandB(w);
        QVERIFY(!group.isEmpty());
        QVERIFY(clickWhereShown(w.panel->layerRow(group), Qt::NoModifier));
        QCOMPARE(w.doc->GetSelectElements().size(), 1);
        const auto groups = [&w] {
            int count = 0;
            for (CSVGElement* element : w.doc->GetRootSVGElement()->childList())
                count += element->getNodeType() == SVGNode::G;
            return count;
        };
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY2(groups() == 0, "the keys went to " + keyTaker());
        QCOMPARE(w.doc->GetRootSVGElement()->childList().size(), size_t(3));
        QTRY_VERIFY(!w.panel->isBuilding() && !w.panel->layerRow(group));
        QCOMPARE(w.doc->GetSelectElements().size(), 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(groups(), 1);
        QCOMPARE(w.doc->GetRootSVGElement()->childList().size(), size_t(2));
    }

    // The tool bar's fill and stroke colours on some shapes of a layer, and
    // their undo and redo, leave the layer panel's rows as a panel built
    // afresh from the design shows them, the colour page hidden or shown.
    // Picked: two paths of the first group and one of the last, their three
    // colours keeping other members; or every path of one colour, whose
    // group goes with the fill and comes back with its undo (the header it
    // leaves may come back as another colour's, also after it was closed).
    void colouringLeavesThePanelAsBuiltAfresh_data()
    {
        QTest::addColumn<bool>("colourPageShown");
        QTest::addColumn<QList<int>>("pickedPaths");
        QTest::addColumn<bool>("closeItsGroup");
        QTest::newRow("layer page") << false << QList<int>{1, 2, 9} << false;
        QTest::newRow("colour page shown") << true << QList<int>{1, 2, 9} << false;
        QTest::newRow("colour page shown, a whole colour") << true << QList<int>{0, 3, 6, 9} << false;
        QTest::newRow("colour page shown, a whole colour closed") << true << QList<int>{0, 3, 6, 9} << true;
        QTest::newRow("layer page, a whole colour") << false << QList<int>{0, 3, 6, 9} << false;
    }

    void colouringLeavesThePanelAsBuiltAfresh()
    {
        QFETCH(bool, colourPageShown);
        QFETCH(QList<int>, pickedPaths);
        QFETCH(bool, closeItsGroup);
        Window w;
        const auto idle = [&w] {
            return !w.doc->isBusy() && Jxen::TurnQueue::gui().waiting() == 0 && w.window.layerUpdatesWaiting() == 0
                   && !w.panel->isBuilding();
        };
        w.window._addSVGShapeData(layerOfGroups(), QVector<GoodsInfo>(), QVector<QString>(), MaterialType(5),
                                  QStringLiteral("layer"), -1, true);
        QTRY_VERIFY_WITH_TIMEOUT(idle() && w.panel->pageRows(0).size() >= 16, 30000);
        if (colourPageShown) {
            QTest::mouseClick(w.panel->form().colorSyncPb, Qt::LeftButton);
            QTRY_VERIFY(idle() && w.panel->getCurrIndex() == 1);
        }
        const QList<CSVGElement*> paths = w.doc->GetRootSVGElement()->GetAllChildElementByGroup();
        QCOMPARE(paths.size(), 12);
        QStringList picked;
        for (int at : qAsConst(pickedPaths))
            picked << QString::fromStdWString(paths.at(at)->getAttribute(L"id"));
        w.window.editorView()->addSelectElement(picked);
        QTRY_VERIFY(idle());
        const auto matchesFresh = [&w](const char* step) {
            LayerCtrlFrame fresh;
            fresh.addSvgRootElement(w.doc->getCanvasELementData(), w.doc->GetRootSVGElement()->getAttribute(L"id"), {});
            fresh.completePages();
            const QStringList expected = panelState(fresh) + placedRows(fresh);
            const QStringList shown = panelState(*w.panel) + placedRows(*w.panel);
            for (int i = 0; i < qMax(shown.size(), expected.size()); ++i) {
                if (i >= shown.size() || i >= expected.size())
                    QFAIL(qPrintable(QStringLiteral("%1, line %2: %3 lines against %4 of a panel built afresh")
                                         .arg(QLatin1String(step))
                                         .arg(i)
                                         .arg(shown.size())
                                         .arg(expected.size())));
                // Where they part.
                int same = 0;
                while (same < shown.at(i).size() && same < expected.at(i).size()
                       && shown.at(i).at(same) == expected.at(i).at(same))
                    ++same;
                const int from = qMax(0, same - 120);
                QVERIFY2(shown.at(i) == expected.at(i),
                         qPrintable(QStringLiteral("%1, line %2: ...%3\nfresh: ...%4")
                                        .arg(QLatin1String(step))
                                        .arg(i)
                                        .arg(shown.at(i).mid(from, 240), expected.at(i).mid(from, 240))));
            }
        };
        const auto fillOfPicked = [&] {
            QStringList fills;
            for (const QString& id : picked)
                fills << QString::fromStdWString(w.doc->getElementById(id.toStdWString())->getAttribute(L"fill"));
            return fills;
        };
        matchesFresh("load");
        if (QTest::currentTestFailed())
            return;
        // The group closed goes with the fill: no row then stays closed.
        if (closeItsGroup) {
            const QString colour = layerrecords::colourKey(w.panel->layerRow(picked.first())->elementData());
            LayerCtrlFrameItem* header = w.panel->colourGroups().value(colour).value(0);
            QVERIFY2(header && header->openButton() && header->openButton()->isVisible(), qPrintable(colour));
            QTest::mouseClick(header->openButton(), Qt::LeftButton);
            QTRY_VERIFY(idle() && !header->getOpenState());
        }
        const QStringList before = fillOfPicked();
        const std::vector<std::pair<const char*, std::function<void()>>> steps = {
            {"fill", [&] { w.window.OnFillColor(QColor(0x33, 0x66, 0xcc)); }},
            {"undo of the fill", [&] { w.window.editorView()->OnUndo(); }},
            {"redo of the fill", [&] { w.window.editorView()->OnRedo(); }},
            {"stroke", [&] { w.window.OnStrokeColor(QColor(0xcc, 0x33, 0x66)); }},
            {"undo of the stroke", [&] { w.window.editorView()->OnUndo(); }},
            {"undo of the fill again", [&] { w.window.editorView()->OnUndo(); }},
        };
        for (const auto& [name, act] : steps) {
            act();
            QTRY_VERIFY(idle());
            matchesFresh(name);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(int(w.doc->GetSelectElements().size()), int(picked.size()));
        }
        QCOMPARE(fillOfPicked(), before);
    }

    void rowsDriveTheCanvas()
    {
        Window w;
        QVERIFY(w.load());
        QTRY_VERIFY(w.panel->layerRow(QStringLiteral("b")));

        // A click selects the element on the canvas; the tool bar's report
        // of it follows in a turn after the click.
        QTRY_VERIFY(!w.panel->isBuilding() && !w.doc->isBusy());
        QSignalSpy reports(w.doc, &CSVGDocument::sig_toolBarChange);
        LayerCtrlFrameItem* b = w.panel->layerRow(QStringLiteral("b"));
        QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(w.doc->GetSelectElements().size(), 1);
        QCOMPARE(QString::fromStdWString(w.doc->GetSelectElements().first()->getAttribute(L"id")), QStringLiteral("b"));
        QCOMPARE(reports.count(), 0);
        QTRY_COMPARE(reports.count(), 1);
        const QHash<QString, QVariant> report = qvariant_cast<QHash<QString, QVariant>>(reports.last().at(0));
        const QPointF at = static_cast<CSVGElementShape*>(w.doc->GetSelectElements().first())->getShapePos();
        QCOMPARE(report.value(QStringLiteral("pos_x")).toDouble(), at.x());
        QCOMPARE(report.value(QStringLiteral("pos_y")).toDouble(), at.y());

        // The eye hides it.
        w.panel->layerRow(QStringLiteral("a"))->slot_visibleClicked();
        QCOMPARE(attrOf(w.doc, L"a", L"visibility"), QStringLiteral("hidden"));

        // A finished rename names it.
        LayerCtrlFrameItem* c = w.panel->layerRow(QStringLiteral("c"));
        c->restName();
        c->nameLabel()->nameEdit()->setText(QStringLiteral("Cherry"));
        emit c->nameLabel()->nameEdit()->editingFinished();
        QCOMPARE(attrOf(w.doc, L"c", L"name"), QStringLiteral("Cherry"));

        // A drop of a above c moves it to the top of the design; the panel follows.
        w.panel->slot_OnDragItem(w.panel->layerLayout()->indexOf(w.panel->layerRow(QStringLiteral("a"))),
                                 w.panel->layerLayout()->indexOf(w.panel->layerRow(QStringLiteral("c"))), true, 0);
        QTRY_COMPARE(pageIds(*w.panel, 0).first(), QStringLiteral("a"));

        // A colour-page drop recolours the element.
        const QList<LayerCtrlFrameItem*> colours = w.panel->pageRows(1);
        int green = -1;
        int redMember = -1;
        for (int i = 0; i < colours.size(); ++i) {
            if (colours.at(i)->getItemID() == QLatin1String("b"))
                green = i;
            if (colours.at(i)->getItemID() == QLatin1String("c"))
                redMember = i;
        }
        QVERIFY(green >= 0 && redMember >= 0);
        w.panel->slot_OnDragItem(redMember, green, false, 1);
        QCOMPARE(attrOf(w.doc, L"c", L"fill").toUpper(), QStringLiteral("#00FF00"));
    }
};

DORVIK_TEST_MAIN(tst_layer_design_window)
#include "tst_layer_design_window.moc"
