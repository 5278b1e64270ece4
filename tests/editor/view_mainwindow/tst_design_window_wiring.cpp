// The design window as switchboard: signals of the tool bar, canvas view and
// layer panel reaching their targets, the element-loaded notifications, the
// rename toast, the context menu, the beginner-guide highlight of the tool
// bar and the font panel pop-up.

#include "TestSupport.h"

#include "../editor_fixtures.h"

#include "BackgroundPool.h"
#include "CanvasToolBar.h"
#include "Common.h"
#include "EditorHost.h"
#include "FontCache.h"
#include "JxBubbleWidget.h"
#include "jxfont_view.h"
#include "JxHelper.h"
#include "JxMaskWidgetBase.h"
#include "JxPushButton.h"
#include "JxToastEx.h"
#include "JxToolMenu.h"
#include "LayerCtrlFrame.h"
#include "SVGDocument/SVGDocument.h"
#include "TurnQueue.h"
#include "editorview.h"
#include "view_mainwindow.h"

#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QSemaphore>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using Emitter = std::function<void(View_MainWindow&)>;
// Reads the state a handler changed, as text.
using Probe = std::function<QString(View_MainWindow&)>;

// The toasts of a kind shown below `parent` (they are its children).
QList<Jxen::JxToastEx*> toastsOf(QWidget* parent)
{
    return parent ? parent->findChildren<Jxen::JxToastEx*>() : QList<Jxen::JxToastEx*>();
}

QString toastText(Jxen::JxToastEx* toast)
{
    return toast && toast->textLabel() ? toast->textLabel()->text() : QString();
}

// Calls `seen` for each event of `type` that `watched` receives.
class EventWatch : public QObject {
public:
    EventWatch(QObject* watched, QEvent::Type type, std::function<void()> seen) : m_type(type), m_seen(std::move(seen))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            m_seen();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_seen;
};

// Rectangles "s0", "s1", ... side by side in one row, 60 apart: shape N
// holds the canvas point (30 + 60 N, 20).
void addShapeRow(CSVGDocument& doc, int count)
{
    for (int i = 0; i < count; ++i)
        editorfx::addShape(doc, L"rect", QRectF(10 + 60 * i, 10, 40, 20), QStringLiteral("s%1").arg(i).toStdWString());
}

// Rectangles "s0", "s1", ... overlapping in rows of twenty, 15 apart.
void addShapeBlock(CSVGDocument& doc, int count)
{
    for (int i = 0; i < count; ++i)
        editorfx::addShape(doc, L"rect", QRectF(10 + 15 * (i % 20), 10 + 15 * (i / 20), 20, 20),
                           QStringLiteral("s%1").arg(i).toStdWString());
}

// The window on screen at a size with room for the panel to scroll.
bool showWindow(View_MainWindow& window)
{
    window.resize(1200, 800);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// The window on screen with a block of `count` shapes, listed by its layer
// panel, every pending turn taken.
bool showShapeBlock(View_MainWindow& window, int count)
{
    if (!showWindow(window))
        return false;
    addShapeBlock(*window.document(), count);
    window.document()->UpdatePropertyInfo(true);
    return QTest::qWaitFor(
        [&] { return Jxen::TurnQueue::gui().waiting() == 0 && !window.layerCtrlFrame()->isBuilding(); });
}

// Counts the timeouts of a 1 ms timer from its making: of two events, the
// one seen at a higher count came after the event loop ran between them.
struct TurnTicker {
    TurnTicker()
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] { ++ticks; });
        timer.start();
    }
    QTimer timer;
    int ticks = 0;
};

// The ids of the panel's selected rows, in the order selected.
QStringList selectedRowIds(const LayerCtrlFrame* panel)
{
    QStringList ids;
    for (LayerCtrlFrameItem* row : panel->selectedRows())
        ids << row->getItemID();
    return ids;
}

// The ids of the rows drawn as selected (or as within a selection), sorted.
QStringList checkedRowIds(const LayerCtrlFrame* panel)
{
    QStringList ids;
    for (LayerCtrlFrameItem* row : panel->layerRowMap())
        if (row->checked() != QLatin1String("false"))
            ids << row->getItemID();
    std::sort(ids.begin(), ids.end());
    return ids;
}

QStringList sortedIds(QStringList ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

QString attrOf(View_MainWindow& w, const wchar_t* id, const wchar_t* name)
{
    CSVGElement* e = w.document()->getElementById(id);
    return e ? QString::fromStdWString(e->getAttribute(name)) : QStringLiteral("<none>");
}

// The ids of the root's children (or of the selection), in order.
QString idsOf(const std::vector<CSVGElement*>& elements)
{
    QStringList ids;
    for (CSVGElement* e : elements)
        ids << QString::fromStdWString(e->getAttribute(L"id"));
    return ids.join(QLatin1Char(' '));
}

QString rootOrder(View_MainWindow& w)
{
    return idsOf(w.document()->GetRootSVGElement()->childList());
}

QString selectedIds(View_MainWindow& w)
{
    const QVector<CSVGElement*> selection = w.document()->GetSelectElements();
    return idsOf(std::vector<CSVGElement*>(selection.begin(), selection.end()));
}

// The tool menu's "rename" entry as the command menus made it.
JxPushButton* renameEntry(View_MainWindow& window)
{
    for (QWidget* entry : window.toolMenu()->actions()) {
        auto* button = qobject_cast<JxPushButton*>(entry);
        if (button && button->property("key").toString() == QLatin1String("rename"))
            return button;
    }
    return nullptr;
}

// The window with its font rows in reach.
class RowWindow : public View_MainWindow {
public:
    RowWindow() : View_MainWindow(nullptr, nullptr) {}
    using View_MainWindow::m_fontFamilyList;
    using View_MainWindow::m_fontIdList;
    using View_MainWindow::m_fontNameList;
    using View_MainWindow::m_fontStyleList;
    using View_MainWindow::m_jsonFontIdList;

    bool rowsEmpty() const
    {
        return m_fontIdList.isEmpty() && m_jsonFontIdList.isEmpty() && m_fontNameList.isEmpty()
               && m_fontFamilyList.isEmpty() && m_fontStyleList.isEmpty();
    }
};

}  // namespace

Q_DECLARE_METATYPE(Emitter)
Q_DECLARE_METATYPE(Probe)

class TestDesignWindowWiring : public QObject {
    Q_OBJECT

private:
    QStringList m_messages;
    QStringList m_hostCalls;
    bool m_aboutAdding = false;
    std::unique_ptr<QWidget> m_mainWindow;
    std::unique_ptr<Jxen::JxMaskWidgetBase> m_overlay;

    void recordHost()
    {
        EditorHost* host = EditorHost::instance();
        host->clearHooks();
        host->sendMsgHook = [this](const QString& page, const QString& method, const QString& payload) {
            m_messages << page + QLatin1Char('|') + method + QLatin1Char('|') + payload;
        };
        host->mainWindowHook = [this]() { return m_mainWindow.get(); };
        host->isAboutAddingHook = [this]() {
            const bool was = m_aboutAdding;
            m_aboutAdding = false;
            return was;
        };
        host->loadSvgSuccessHook = [this](bool ok) { m_hostCalls << QStringLiteral("loadSVGSuccess:%1").arg(ok); };
        host->makeBtnClickedHook = [this](const ProjectJsonInfo& info) {
            m_hostCalls << QStringLiteral("makeBtnClicked:") + info.projectName;
        };
        host->makeBtnPositionHook = [this](int step, const QRect& rect) {
            m_hostCalls << QStringLiteral("makeBtnPosition:%1:%2,%3,%4,%5")
                               .arg(step)
                               .arg(rect.x())
                               .arg(rect.y())
                               .arg(rect.width())
                               .arg(rect.height());
        };
        host->closePadSettingHook = [this]() { m_hostCalls << QStringLiteral("closePadSetting"); };
        host->showShadowMaskHook = [this](bool raise, const QString& style) {
            m_hostCalls << QStringLiteral("showShadowMask:%1:%2").arg(raise).arg(style);
        };
        host->hideShadowMaskHook = [this]() { m_hostCalls << QStringLiteral("hideShadowMask"); };
        host->guideFrameHook = [this]() { return m_mainWindow.get(); };
        host->renewGuideOverlayHook = [this]() {
            m_hostCalls << QStringLiteral("renewGuideOverlay");
            m_overlay.reset(new Jxen::JxMaskWidgetBase(m_mainWindow.get()));
            return m_overlay.get();
        };
    }

private slots:
    void init()
    {
        m_messages.clear();
        m_hostCalls.clear();
        m_aboutAdding = false;
        m_overlay.reset();
        m_mainWindow.reset(new QWidget);
        m_mainWindow->setGeometry(100, 50, 800, 600);
        Common::Instance()->setGuide(false);
        recordHost();
    }

    void cleanup()
    {
        EditorHost::instance()->clearHooks();
        Common::Instance()->setGuide(false);
        m_overlay.reset();
        m_mainWindow.reset();
    }

    void signalsReachTheirTargets_data()
    {
        QTest::addColumn<Emitter>("trigger");
        QTest::addColumn<QByteArray>("windowSignal");
        QTest::addColumn<QString>("hostCall");

        QTest::newRow("layer panel page change")
            << Emitter([](View_MainWindow& w) { emit w.layerCtrlFrame()->sig_changePage(); })
            << QByteArray(SIGNAL(sig_changePage())) << QString();
        QTest::newRow("layer panel help")
            << Emitter([](View_MainWindow& w) { emit w.layerCtrlFrame()->sig_LayerCtrlFramHelp(); })
            << QByteArray(SIGNAL(sig_layerCtrlFramHelp())) << QString();
        QTest::newRow("layer panel rename request") << Emitter([](View_MainWindow& w) {
            emit w.layerCtrlFrame()->sig_changeLayerName(QStringLiteral("n"), STRUCT_ELEMENT_DATA());
        }) << QByteArray(SIGNAL(sig_changeLayerName(QString, STRUCT_ELEMENT_DATA)))
                                                    << QString();
        QTest::newRow("view auto cut type")
            << Emitter([](View_MainWindow& w) { emit w.editorView()->sig_autoCTypeSuccess(); })
            << QByteArray(SIGNAL(sig_autoCTypeSuccess())) << QString();
        QTest::newRow("view shows loading")
            << Emitter([](View_MainWindow& w) { emit w.editorView()->sig_showLoading(); })
            << QByteArray(SIGNAL(sig_showLoading())) << QString();
        QTest::newRow("view hides loading")
            << Emitter([](View_MainWindow& w) { emit w.editorView()->sig_hideLoading(); })
            << QByteArray(SIGNAL(sig_hideLoading())) << QString();
        QTest::newRow("view file path") << Emitter(
            [](View_MainWindow& w) { emit w.editorView()->loadSvgFilePath(QStringLiteral("/a.svg")); })
                                        << QByteArray(SIGNAL(loadSvgFilePath(QString))) << QString();
        QTest::newRow("view project to make") << Emitter([](View_MainWindow& w) {
            ProjectJsonInfo info;
            info.projectName = QStringLiteral("cards");
            emit w.editorView()->sig_makeProject(info);
        }) << QByteArray() << QStringLiteral("makeBtnClicked:cards");
        QTest::newRow("tool bar font box") << Emitter([](View_MainWindow& w) {
            emit w.canvasToolBar()->sig_showTextFilterView(QStringLiteral("8"), QString(), QPoint(40, 40));
        }) << QByteArray() << QStringLiteral("closePadSetting");
    }

    void signalsReachTheirTargets()
    {
        QFETCH(Emitter, trigger);
        QFETCH(QByteArray, windowSignal);
        QFETCH(QString, hostCall);
        View_MainWindow window(nullptr, nullptr);
        std::unique_ptr<QSignalSpy> spy;
        if (!windowSignal.isEmpty())
            spy.reset(new QSignalSpy(&window, windowSignal.constData()));
        trigger(window);
        if (spy)
            QCOMPARE(spy->count(), 1);
        if (!hostCall.isEmpty())
            QCOMPARE(m_hostCalls.value(0), hostCall);
        delete window.fontPanel();
    }

    void toolBarAndLayerPanelEditsReachTheCanvas_data()
    {
        QTest::addColumn<bool>("selectFirst");
        QTest::addColumn<Emitter>("trigger");
        QTest::addColumn<Probe>("probe");
        QTest::addColumn<QString>("expected");

        const Probe selected = [](View_MainWindow& w) {
            return QString::number(w.document()->GetSelectElements().size());
        };
        const Probe fill = [](View_MainWindow& w) {
            return QString::fromStdWString(w.document()->GetSelectElements().value(0)->getAttribute(L"fill"));
        };
        QTest::newRow("select all") << false
                                    << Emitter([](View_MainWindow& w) { emit w.canvasToolBar()->sig_selectAll(true); })
                                    << selected << "2";
        QTest::newRow("clear selection") << true << Emitter([](View_MainWindow& w) {
            emit w.canvasToolBar()->sig_selectAll(false);
        }) << selected << "0";
        QTest::newRow("size lock") << true << Emitter([](View_MainWindow& w) {
            emit w.canvasToolBar()->sig_sizeLock(true);
        }) << Probe([](View_MainWindow& w) { return QString::number(w.document()->GetSizeLock()); })
                                   << "1";
        QTest::newRow("one attribute") << true << Emitter([](View_MainWindow& w) {
            emit w.canvasToolBar()->sig_attrChange(QStringLiteral("fill"), QStringLiteral("#ff0000"));
        }) << fill << "#ff0000";
        QTest::newRow("attribute lists") << true << Emitter([](View_MainWindow& w) {
            emit w.canvasToolBar()->sig_attributesChanged({L"fill"}, {L"#00ff00"});
        }) << fill << "#00ff00";
        const Probe undo = [](View_MainWindow& w) { return QString::number(w.editorView()->CanUndo()); };
        QTest::newRow("rotate") << true << Emitter([](View_MainWindow& w) {
            emit w.canvasToolBar()->sig_optValueChange(QStringLiteral("rotate"), 30.0, false);
        }) << undo << "1";
        QTest::newRow("other value keys change nothing") << true << Emitter([](View_MainWindow& w) {
            emit w.canvasToolBar()->sig_optValueChange(QStringLiteral("size"), 30.0, false);
        }) << undo << "0";
        QTest::newRow("position") << true << Emitter([](View_MainWindow& w) {
            emit w.canvasToolBar()->sig_posChange(40.0f, 50.0f);
        }) << undo << "1";
        QTest::newRow("size") << true
                              << Emitter([](View_MainWindow& w) { emit w.canvasToolBar()->sig_sizeChange(2.0f, 1.0f); })
                              << Probe([](View_MainWindow& w) { return QString::number(w.editorView()->CanUndo()); })
                              << "1";
        QTest::newRow("tool bar command key") << true << Emitter([](View_MainWindow& w) {
            emit w.canvasToolBar()->sig_canvasOpt(QStringLiteral("delete"));
        }) << Probe(rootOrder) << "";
        QTest::newRow("layer panel command key") << false << Emitter([](View_MainWindow& w) {
            emit w.layerCtrlFrame()->sig_mergeType(QStringLiteral("selectAll"), QString());
        }) << selected << "2";
        QTest::newRow("layer panel selection")
            << false << Emitter([](View_MainWindow& w) { emit w.layerCtrlFrame()->sig_selectElement({"b"}); })
            << Probe(selectedIds) << "b";
        QTest::newRow("layer hidden") << false << Emitter([](View_MainWindow& w) {
            emit w.layerCtrlFrame()->sig_elementVisible({L"a"}, L"hidden");
        }) << Probe([](View_MainWindow& w) { return attrOf(w, L"a", L"visibility") + attrOf(w, L"b", L"visibility"); })
                                      << "hidden";
        QTest::newRow("layer colour") << false << Emitter([](View_MainWindow& w) {
            emit w.layerCtrlFrame()->sig_updateLayer({L"b"}, L"fill", L"#123456", true);
        }) << Probe([](View_MainWindow& w) {
            return attrOf(w, L"b", L"fill") + QStringLiteral(" undo=%1").arg(w.editorView()->CanUndo());
        }) << "#123456 undo=1";
        QTest::newRow("layer dragged above another") << false << Emitter([](View_MainWindow& w) {
            const std::wstring root = w.document()->GetRootSVGElement()->getAttribute(L"id");
            emit w.layerCtrlFrame()->sig_appendChild(root, root, L"a", L"b", true);
        }) << Probe(rootOrder) << "b a";
        QTest::newRow("layer fitted to the cut area") << false << Emitter([](View_MainWindow& w) {
            CUTSIZE limit;
            limit.width = 20;
            limit.height = 20;
            editorfx::addShape(*w.document(), L"path", QRectF(10, 50, 40, 20), L"c");
            emit w.layerCtrlFrame()->sig_autoSize(L"c", QRectF(10, 50, 40, 20), limit);
        }) << Probe([](View_MainWindow& w) {
            const QRectF r = static_cast<CSVGElementShape*>(w.document()->getElementById(L"c"))->getRect();
            return QStringLiteral("%1x%2").arg(r.width()).arg(r.height());
        }) << "20x10";
    }

    void toolBarAndLayerPanelEditsReachTheCanvas()
    {
        QFETCH(bool, selectFirst);
        QFETCH(Emitter, trigger);
        QFETCH(Probe, probe);
        View_MainWindow window(nullptr, nullptr);
        editorfx::addShape(*window.document(), L"rect", QRectF(10, 10, 40, 20), L"a");
        editorfx::addShape(*window.document(), L"rect", QRectF(80, 10, 40, 20), L"b");
        if (selectFirst)
            window.document()->SelectAll();
        trigger(window);
        QTEST(probe(window), "expected");
    }

    // Select all on the canvas selects every row of the layer panel, the
    // whole selection reported to it at once.
    void selectAllSelectsEveryLayerRow()
    {
        View_MainWindow window(nullptr, nullptr);
        CSVGDocument* doc = window.document();
        QStringList ids;
        for (int i = 0; i < 12; ++i) {
            ids << QStringLiteral("s%1").arg(i);
            editorfx::addShape(*doc, L"rect", QRectF(10 + 60 * i, 10, 40, 20), ids.last().toStdWString());
        }
        doc->UpdatePropertyInfo(true);
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        QTRY_VERIFY(!panel->isBuilding());
        doc->SelectAll();
        QTRY_VERIFY(!panel->isBuilding());
        QCOMPARE(panel->getSelectCount(), ids.size());
        for (const QString& id : ids)
            QCOMPARE(panel->layerRow(id)->checked(), QStringLiteral("true"));
    }

    // Undo of a unify of many shapes puts them back, selected, and tells the
    // layer panel and the window once (not once per shape); redo takes them
    // into the unified shape again, reported the same way. The panel then
    // lists exactly the shapes there are, the selected ones checked.
    void undoAndRedoOfAManyShapeStepReportOnce()
    {
        View_MainWindow window(nullptr, nullptr);
        CSVGDocument* doc = window.document();
        CSVGElement* root = doc->GetRootSVGElement();
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        QStringList ids;
        for (int i = 0; i < 60; ++i) {
            ids << QStringLiteral("s%1").arg(i);
            editorfx::addShape(*doc, L"rect", QRectF(10 + 15 * (i % 20), 10 + 15 * (i / 20), 20, 20),
                               ids.last().toStdWString());
        }
        doc->UpdatePropertyInfo(true);
        QTRY_VERIFY(!panel->isBuilding());
        doc->SelectAll();
        doc->layerUnified();
        QTRY_VERIFY(!doc->isBusy() && root->getChildCount() == 1);
        const QString unified = QString::fromStdWString(root->getChild(0)->getAttribute(L"id"));
        QTRY_VERIFY(!panel->isBuilding());

        const auto idsOfRecords = [](const QList<STRUCT_ELEMENT_DATA>& records) {
            QStringList out;
            for (const STRUCT_ELEMENT_DATA& record : records)
                out << record.attrs.value(QStringLiteral("id"));
            return out;
        };
        struct Step {
            const char* name;
            std::function<void()> act;
            QStringList listed;
            // Every row of the panel, nested ones included.
            QStringList rows;
        };
        const std::vector<Step> steps = {
            {"undo", [&] { window.editorView()->OnUndo(); }, ids, ids},
            {"redo", [&] { window.editorView()->OnRedo(); }, {unified}, ids + QStringList{unified}}};
        for (const Step& step : steps) {
            QSignalSpy lists(doc, &CSVGDocument::sig_svgRootElement);
            QSignalSpy one(doc, &CSVGDocument::sig_addSelectElement);
            QSignalSpy several(doc, &CSVGDocument::sig_addSelectElements);
            QSignalSpy changes(&window, &View_MainWindow::canvasItemChange);
            step.act();
            // The report comes in a turn after the step (see
            // undoAndRedoShowTheCanvasBeforeTheLists).
            QTRY_COMPARE(lists.count(), 1);
            // The panel selects the rows once they are made.
            QTRY_VERIFY(Jxen::TurnQueue::gui().waiting() == 0 && !panel->isBuilding());
            QTRY_COMPARE(panel->getSelectCount(), step.listed.size());
            QCOMPARE(lists.count(), 1);
            QCOMPARE(one.count(), 0);
            QCOMPARE(several.count(), 0);
            QCOMPARE(changes.count(), 1);
            // The one report lists the shapes and carries the selection.
            QCOMPARE(idsOfRecords(lists.at(0).at(0).value<QList<STRUCT_ELEMENT_DATA>>()), step.listed);
            QCOMPARE(idsOfRecords(lists.at(0).at(2).value<QList<STRUCT_ELEMENT_DATA>>()), step.listed);

            QStringList rows = panel->layerRowMap().uniqueKeys();
            QStringList expected = step.rows;
            std::sort(rows.begin(), rows.end());
            std::sort(expected.begin(), expected.end());
            QCOMPARE(rows, expected);
            for (const QString& id : step.listed)
                QVERIFY2(panel->layerRow(id)->checked() == QLatin1String("true"), qPrintable(step.name + (' ' + id)));
        }
    }

    // Undo and redo of a many-shape step show it in turns of their own: the
    // step changes the document and the canvas, the canvas is painted, and
    // the layer panel gets the canvas lists in a later turn, with the event
    // loop's timers (input, paints) taking their turns between.
    void undoAndRedoShowTheCanvasBeforeTheLists()
    {
        View_MainWindow window(nullptr, nullptr);
        QVERIFY(showShapeBlock(window, 40));
        CSVGDocument* doc = window.document();
        CSVGElement* root = doc->GetRootSVGElement();
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        doc->SelectAll();
        doc->layerUnified();
        QTRY_VERIFY(!doc->isBusy() && root->getChildCount() == 1);
        QTRY_VERIFY(Jxen::TurnQueue::gui().waiting() == 0 && !panel->isBuilding());

        TurnTicker ticker;
        int paintedAt = -1;
        int listedAt = -1;
        EventWatch paints(window.editorView(), QEvent::Paint, [&] {
            if (paintedAt < 0)
                paintedAt = ticker.ticks;
        });
        connect(doc, &CSVGDocument::sig_svgRootElement, this, [&] {
            if (listedAt < 0)
                listedAt = ticker.ticks;
        });
        const std::pair<const char*, std::function<void()>> steps[] = {
            {"undo", [&] { window.editorView()->OnUndo(); }}, {"redo", [&] { window.editorView()->OnRedo(); }}};
        for (const auto& step : steps) {
            paintedAt = listedAt = -1;
            const int children = int(root->getChildCount());
            step.second();
            QVERIFY2(int(root->getChildCount()) != children, step.first);
            QVERIFY2(listedAt < 0, step.first);
            QTRY_VERIFY2(listedAt >= 0, step.first);
            QVERIFY2(paintedAt >= 0 && paintedAt < listedAt, step.first);
            QTRY_VERIFY(Jxen::TurnQueue::gui().waiting() == 0 && !panel->isBuilding());
        }
    }

    // Select all on the canvas selects at once; the tool bar's report of the
    // selection (which reads every selected shape) comes in a later turn,
    // once, the same as a report made at once.
    void selectAllKeyReportsToTheToolBarInALaterTurn()
    {
        View_MainWindow window(nullptr, nullptr);
        CSVGDocument* doc = window.document();
        addShapeRow(*doc, 12);
        QTRY_VERIFY(Jxen::TurnQueue::gui().waiting() == 0 && !window.layerCtrlFrame()->isBuilding());
        QSignalSpy reports(doc, &CSVGDocument::sig_toolBarChange);
        QKeyEvent keys(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        window.editorView()->OnKeyEvent(&keys);
        QCOMPARE(doc->GetSelectElements().size(), 12);
        QCOMPARE(reports.count(), 0);
        QTRY_COMPARE(reports.count(), 1);
        QTRY_VERIFY(Jxen::TurnQueue::gui().waiting() == 0);
        QCOMPARE(reports.count(), 1);
        doc->UpdatePropertyInfo(false);
        QCOMPARE(reports.count(), 2);
        QCOMPARE(reports.at(0).at(0), reports.at(1).at(0));
    }

    // Select all on the canvas: the key's handler selects in the document,
    // the canvas is painted in a turn of its own and the layer panel selects
    // its rows in a later one, with the event loop between them. The rows
    // end as when the panel selects them one by one at once: the same rows,
    // in the same order, scrolled to the same place.
    void selectAllKeySelectsTheRowsAfterTheCanvasFrame()
    {
        View_MainWindow window(nullptr, nullptr);
        QVERIFY(showShapeBlock(window, 40));
        CSVGDocument* doc = window.document();
        CSVGElement* root = doc->GetRootSVGElement();
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        QScrollBar* bar = panel->layerArea()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);

        // The panel's rows selected one by one, at once, from the bottom of
        // the page.
        bar->setValue(bar->maximum());
        for (CSVGElement* child : root->childList())
            panel->addSelectItem(static_cast<CSVGElementShape*>(child)->getElementInfo(), QStringLiteral("true"));
        QTRY_VERIFY(bar->value() != bar->maximum());
        const QStringList expected = selectedRowIds(panel);
        const int expectedScroll = bar->value();
        QCOMPARE(expected.size(), 40);
        panel->clearAllSelect();

        TurnTicker ticker;
        int paintedAt = -1;
        int rowsAtPaint = -1;
        EventWatch paints(window.editorView(), QEvent::Paint, [&] {
            if (paintedAt < 0) {
                paintedAt = ticker.ticks;
                rowsAtPaint = panel->selectedRows().size();
            }
        });
        int selectedAt = -1;
        connect(panel, &LayerCtrlFrame::pagesComplete, this, [&] { selectedAt = ticker.ticks; });
        QList<int> rowsAtReport;
        connect(doc, &CSVGDocument::sig_toolBarChange, this, [&] { rowsAtReport << panel->selectedRows().size(); });

        bar->setValue(bar->maximum());
        QKeyEvent keys(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        window.editorView()->OnKeyEvent(&keys);
        QCOMPARE(doc->GetSelectElements().size(), 40);
        QVERIFY(panel->selectedRows().isEmpty());
        QVERIFY(checkedRowIds(panel).isEmpty());
        QTRY_VERIFY(selectedAt >= 0);
        QVERIFY(paintedAt >= 0 && paintedAt < selectedAt);
        QCOMPARE(rowsAtPaint, 0);
        QTRY_VERIFY(Jxen::TurnQueue::gui().waiting() == 0 && !panel->isBuilding());
        QCOMPARE(selectedRowIds(panel), expected);
        QCOMPARE(checkedRowIds(panel), sortedIds(expected));
        QTRY_VERIFY(bar->value() != bar->maximum());
        QCOMPARE(bar->value(), expectedScroll);
        // The tool bar's report, once, sees the rows selected.
        QCOMPARE(rowsAtReport, QList<int>{40});
    }

    // A selection made before the panel's turn selecting all rows comes
    // takes its place: the rows end as the latest selection.
    void selectionBeforeTheRowsTurnEndsAsTheLatest_data()
    {
        // Steps taken one after another, before any turn: "all" the select
        // all key, "empty" a click on the canvas past the shapes, "sN" a
        // click on shape N.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("rows");
        QStringList all;
        for (int i = 0; i < 12; ++i)
            all << QStringLiteral("s%1").arg(i);
        QTest::newRow("select all twice") << QStringList{"all", "all"} << all;
        QTest::newRow("a click on the empty canvas") << QStringList{"all", "empty"} << QStringList();
        QTest::newRow("a click on the empty canvas, then on a shape")
            << QStringList{"all", "empty", "s3"} << QStringList{"s3"};
        QTest::newRow("a click on a shape, then select all") << QStringList{"all", "empty", "s3", "all"} << all;
    }

    void selectionBeforeTheRowsTurnEndsAsTheLatest()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, rows);
        View_MainWindow window(nullptr, nullptr);
        CSVGDocument* doc = window.document();
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        addShapeRow(*doc, 12);
        doc->UpdatePropertyInfo(true);
        QTRY_VERIFY(Jxen::TurnQueue::gui().waiting() == 0 && !panel->isBuilding());
        for (const QString& step : steps) {
            if (step == QLatin1String("all")) {
                QKeyEvent keys(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
                window.editorView()->OnKeyEvent(&keys);
                continue;
            }
            const QPointF onCanvas =
                step == QLatin1String("empty") ? QPointF(400, 600) : QPointF(30 + 60 * step.mid(1).toInt(), 20);
            const CSVGPointF p =
                CSVGPointF(float(onCanvas.x()), float(onCanvas.y())).matrixTransform(doc->getScreenSVGMat());
            const QPoint at(qRound(p.x), qRound(p.y));
            doc->OnMouseLButtonDown(at, false, false, false);
            doc->OnMouseLButtonUp(at, false, false);
        }
        QVERIFY(Jxen::TurnQueue::gui().waiting() > 0);
        QTRY_VERIFY(Jxen::TurnQueue::gui().waiting() == 0 && !panel->isBuilding());
        QStringList inDocument;
        for (CSVGElement* e : doc->GetSelectElements())
            inDocument << QString::fromStdWString(e->getAttribute(L"id"));
        QCOMPARE(sortedIds(inDocument), sortedIds(rows));
        QCOMPARE(sortedIds(selectedRowIds(panel)), sortedIds(rows));
        QCOMPARE(checkedRowIds(panel), sortedIds(rows));
    }

    // A window closed before the panel's turn: the turn passes without it.
    void selectAllKeyThenTheWindowCloses()
    {
        auto window = std::make_unique<View_MainWindow>(nullptr, nullptr);
        addShapeRow(*window->document(), 12);
        window->document()->UpdatePropertyInfo(true);
        QTRY_VERIFY(Jxen::TurnQueue::gui().waiting() == 0 && !window->layerCtrlFrame()->isBuilding());
        QKeyEvent keys(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        window->editorView()->OnKeyEvent(&keys);
        QVERIFY(Jxen::TurnQueue::gui().waiting() > 0);
        window.reset();
        QTRY_VERIFY(Jxen::TurnQueue::gui().waiting() == 0);
    }

    // With every thread of the background pool held by the test, undo and
    // redo still end on the GUI thread: the canvas, the lists and the
    // panel's rows come, the rows' thumbnails later, once the pool is free.
    void undoAndRedoDoNotWaitForTheThumbnails()
    {
        View_MainWindow window(nullptr, nullptr);
        CSVGDocument* doc = window.document();
        CSVGElement* root = doc->GetRootSVGElement();
        LayerCtrlFrame* panel = window.layerCtrlFrame();
        for (int i = 0; i < 20; ++i)
            editorfx::addShape(*doc, L"rect", QRectF(10 + 15 * i, 10, 20, 20),
                               QStringLiteral("s%1").arg(i).toStdWString());
        doc->UpdatePropertyInfo(true);
        doc->SelectAll();
        doc->layerUnified();
        QTRY_VERIFY(!doc->isBusy() && root->getChildCount() == 1);
        QTRY_VERIFY(Jxen::TurnQueue::gui().waiting() == 0 && !panel->isBuilding());
        QVERIFY(Jxen::backgroundPool()->waitForDone(testsupport::kDefaultWaitMs));

        auto gate = std::make_shared<QSemaphore>();
        auto started = std::make_shared<QSemaphore>();
        const int threads = Jxen::backgroundPool()->maxThreadCount();
        for (int i = 0; i < threads; ++i)
            Jxen::runInBackground([gate, started] {
                started->release();
                gate->acquire();
            });
        QVERIFY(started->tryAcquire(threads, testsupport::kDefaultWaitMs));
        {
            testsupport::StuckGuiRescue rescue([gate, threads] { gate->release(threads); });
            window.editorView()->OnUndo();
            QTRY_VERIFY(Jxen::TurnQueue::gui().waiting() == 0 && !panel->isBuilding());
            QCOMPARE(root->getChildCount(), 20u);
            QCOMPARE(panel->layerRowMap().uniqueKeys().size(), 20);
            window.editorView()->OnRedo();
            QTRY_VERIFY(Jxen::TurnQueue::gui().waiting() == 0 && !panel->isBuilding());
            QCOMPARE(root->getChildCount(), 1u);
            QVERIFY(Jxen::backgroundPool()->activeThreadCount() == threads);
            QVERIFY(rescue.back());
        }
        gate->release(threads);
        QVERIFY(Jxen::backgroundPool()->waitForDone(testsupport::kDefaultWaitMs));
    }

    void distortionAndCurvatureReachTheCanvas()
    {
        View_MainWindow window(nullptr, nullptr);
        CSVGDocument* doc = window.document();
        editorfx::addText(*doc, L"t", L"30");
        editorfx::addShape(*doc, L"rect", QRectF(10, 10, 40, 20), L"a");
        doc->SelectAll();
        QVariantMap distortion;
        int curvature = 0;
        connect(doc, &CSVGDocument::sig_layerDistort, this,
                [&](QVector<CSVGElement*>, UndoCommandComposite*, QMap<QString, QVariant> options) {
                    distortion = options;
                });
        connect(doc, &CSVGDocument::sig_layerCurvature, this,
                [&](QVector<CSVGElement*>, UndoCommandComposite*, int value) { curvature = value; });

        emit window.canvasToolBar()->sig_elementDistortion({{QStringLiteral("distortType"), 2}});
        QCOMPARE(distortion.value(QStringLiteral("distortType")).toInt(), 2);
        emit window.canvasToolBar()->sig_elementCurvature(45, false);
        QCOMPARE(curvature, 45);
        emit window.canvasToolBar()->sig_activeCurvature(true);
        QCOMPARE(attrOf(window, L"t", L"text-curvature-circle"), QStringLiteral("1"));
        emit window.canvasToolBar()->sig_activeCurvature(false);
        QCOMPARE(attrOf(window, L"t", L"text-curvature-circle"), QStringLiteral("0"));
    }

    void restoringTheDistortionTakesTheGroupApart()
    {
        View_MainWindow window(nullptr, nullptr);
        CSVGDocument* doc = window.document();
        editorfx::addShape(*doc, L"rect", QRectF(10, 10, 40, 20), L"a");
        // A distort group "d" around "a".
        CSVGElement* root = doc->GetRootSVGElement();
        CSVGElement* a = doc->getElementById(L"a");
        auto* group = static_cast<CSVGElementShape*>(doc->createElement(L"distort"));
        group->setAttribute(L"id", L"d", false);
        group->setAttribute(L"distortType", L"1", false);
        group->setAttribute(L"distortValue", L"0", false);
        root->removeChild(a, false);
        group->addChild(a, true, false);
        root->addChild(group, true, false);
        doc->updateParentElementRect(group, true);
        doc->ReSetAllElementIndex();
        doc->ClearAllSelect();
        doc->AddToSelect(group, QColor(Qt::green), false);
        QCOMPARE(rootOrder(window), QStringLiteral("d"));

        emit window.canvasToolBar()->sig_restoreDistortionParam();
        QCOMPARE(rootOrder(window), QStringLiteral("a"));
        QVERIFY(window.editorView()->CanUndo());
    }

    void toolBarFontStyleReachesTheSelectedText()
    {
        const QString family = testsupport::fontFamily(QStringLiteral("tests/EditorView/fonts/DejaVuSansMono.ttf"));
        QVERIFY(!family.isEmpty());
        const QStringList styles = QFontDatabase().styles(family);
        QVERIFY(!styles.isEmpty());
        // A cached font of that name whose style the font database knows.
        QVERIFY(QDir().mkpath(fontcache::cacheRoot() + QDir::separator() + family));
        View_MainWindow window(nullptr, nullptr);
        editorfx::addText(*window.document(), L"t", std::wstring());
        window.document()->SelectAll();
        emit window.canvasToolBar()->sig_fontStyleChange(QStringLiteral("font.ttf"), family, styles.first(),
                                                         QStringLiteral("9"));
        QCOMPARE(attrOf(window, L"t", L"font-style"), styles.first());
    }

    void canvasFontRequestLoadsInCanvasFontMode()
    {
        View_MainWindow window(nullptr, nullptr);
        QSignalSpy hidden(&window, &View_MainWindow::sig_hideLoading);
        emit window.editorView()->sig_loadCanvasFont({QStringLiteral("-1")});
        QVERIFY(window.isCanvasFontMode());
        // The default font needs no task: it is applied at once.
        QCOMPARE(hidden.count(), 1);
        QCOMPARE(window.loadFontCount(), 0);
    }

    void menuNoticesHideTheToolMenu_data()
    {
        QTest::addColumn<Emitter>("trigger");
        QTest::newRow("layer panel menu")
            << Emitter([](View_MainWindow& w) { emit w.layerCtrlFrame()->sig_menuShow(); });
        QTest::newRow("tool bar menu") << Emitter([](View_MainWindow& w) { emit w.canvasToolBar()->sig_menuShow(); });
        QTest::newRow("main window moved")
            << Emitter([](View_MainWindow&) { emit EditorHost::instance()->mainWindowMoved(5, 6); });
    }

    void menuNoticesHideTheToolMenu()
    {
        QFETCH(Emitter, trigger);
        View_MainWindow window(nullptr, nullptr);
        window.toolMenu()->show();
        QVERIFY(window.toolMenu()->isVisible());
        trigger(window);
        QVERIFY(!window.toolMenu()->isVisible());
    }

    void elementLoadedNotifies_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("aboutAdding");
        QTest::addColumn<bool>("guide");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("toast");

        const QString loaded = QStringLiteral("MainPage|resLoadstate|1");
        const QString failed = QStringLiteral("MainPage|resLoadstate|0");
        const QString guideOk = QStringLiteral("MainPage|receiveLoadElementStatue|0");
        const QString guideFail = QStringLiteral("MainPage|receiveLoadElementStatue|-1");
        QTest::newRow("ok, nothing announced") << true << false << false << QStringList() << false;
        QTest::newRow("ok, announced") << true << true << false << QStringList{loaded} << false;
        QTest::newRow("ok during the guide") << true << false << true << QStringList{guideOk} << false;
        QTest::newRow("ok, announced, guide") << true << true << true << QStringList{loaded, guideOk} << false;
        QTest::newRow("failed") << false << false << false << QStringList() << true;
        QTest::newRow("failed, announced, guide") << false << true << true << QStringList{failed, guideFail} << true;
    }

    void elementLoadedNotifies()
    {
        QFETCH(bool, ok);
        QFETCH(bool, aboutAdding);
        QFETCH(bool, guide);
        QFETCH(bool, toast);
        m_aboutAdding = aboutAdding;
        Common::Instance()->setGuide(guide);
        View_MainWindow window(nullptr, nullptr);
        QSignalSpy hidden(&window, &View_MainWindow::sig_hideLoading);

        emit window.editorView()->sig_loadElementSuccess(ok);

        QCOMPARE(hidden.count(), 1);
        QTEST(m_messages, "messages");
        QCOMPARE(m_aboutAdding, false);  // the announcement is used up
        QCOMPARE(window.isGuidePending(), ok);
        QCOMPARE(m_hostCalls, ok ? QStringList{QStringLiteral("loadSVGSuccess:1")} : QStringList());
        const QList<Jxen::JxToastEx*> toasts = toastsOf(m_mainWindow.get());
        QCOMPARE(toasts.size(), toast ? 1 : 0);
        if (toast) {
            QCOMPARE(toastText(toasts.first()), QStringLiteral("cut_AddError"));
            QCOMPARE(int(toasts.first()->type()), int(Jxen::JxToastEx::Error));
        }
    }

    void loadedProjectTextsTakeTheCollectedFonts_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("rows");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("fontName");

        const QString shipped = testsupport::fontFamily(QStringLiteral("tests/EditorView/fonts/DejaVuSansMono.ttf"));
        QTest::newRow("loaded with rows") << true << true << "Seven Sans"
                                          << "Seven";
        QTest::newRow("loaded without rows") << true << false << shipped << "";
        QTest::newRow("failed with rows") << false << true << shipped << "";
    }

    void loadedProjectTextsTakeTheCollectedFonts()
    {
        QFETCH(bool, ok);
        QFETCH(bool, rows);
        RowWindow window;
        CSVGElementText* text = editorfx::addText(*window.document(), L"t", std::wstring());
        text->setAttribute(L"json-font-id", L"7", false);
        if (rows) {
            window.m_fontIdList << "3";
            window.m_jsonFontIdList << "7";
            window.m_fontNameList << "Seven";
            window.m_fontFamilyList << "Seven Sans";
            window.m_fontStyleList << "Regular";
        }

        emit window.editorView()->sig_loadElementSuccess(ok);

        QTEST(attrOf(window, L"t", L"font-family"), "family");
        QTEST(attrOf(window, L"t", L"font-name"), "fontName");
        QVERIFY(window.rowsEmpty());
        // The fonts of a loaded project are no step of their own.
        QVERIFY(!window.editorView()->CanUndo());
    }

    void renameShowsToastBelowParentTop()
    {
        QWidget parent;
        parent.setGeometry(200, 80, 900, 700);
        auto* window = new View_MainWindow(&parent, nullptr);

        emit window->layerCtrlFrame()->sig_updateLayer({L"a"}, L"fill", L"#fff", false);
        QVERIFY(toastsOf(window).isEmpty());
        emit window->layerCtrlFrame()->sig_updateLayer({L"a"}, L"Name", L"x", false);
        QVERIFY(toastsOf(window).isEmpty());

        emit window->layerCtrlFrame()->sig_updateLayer({L"a"}, L"name", L"Heart", false);
        const QList<Jxen::JxToastEx*> toasts = toastsOf(window);
        QCOMPARE(toasts.size(), 1);
        Jxen::JxToastEx* toast = toasts.first();
        QCOMPARE(toastText(toast), QStringLiteral("cut_RenameSuccess"));
        QCOMPARE(int(toast->type()), int(Jxen::JxToastEx::Success));
        QCOMPARE(toast->pos(), QPoint(200 + 900 / 2 - toast->width() / 2, 80 + 102));
    }

    // In the program the design window's parent is a page inside the main
    // window: the toast is placed by where that page is on the screen.
    void renameToastFollowsANestedParent()
    {
        QWidget top;
        top.setGeometry(200, 80, 1000, 800);
        auto* page = new QWidget(&top);
        page->setGeometry(30, 40, 900, 700);
        auto* window = new View_MainWindow(page, nullptr);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        emit window->layerCtrlFrame()->sig_updateLayer({L"a"}, L"name", L"Heart", false);
        const QList<Jxen::JxToastEx*> toasts = toastsOf(window);
        QCOMPARE(toasts.size(), 1);
        const QPoint pageOnScreen = page->mapToGlobal(QPoint(0, 0));
        QCOMPARE(toasts.first()->pos(),
                 QPoint(pageOnScreen.x() + 900 / 2 - toasts.first()->width() / 2, pageOnScreen.y() + 102));
    }

    void contextMenuOffersRenameOnlyForOneLayer_data()
    {
        QTest::addColumn<bool>("inLayerArea");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("menuShown");
        QTest::addColumn<bool>("renameOffered");

        QTest::newRow("colour page: no menu") << true << 1 << 1 << false << false;
        QTest::newRow("one layer selected") << true << 0 << 1 << true << true;
        QTest::newRow("two layers selected") << true << 0 << 2 << true << false;
        QTest::newRow("hidden layer counts as none") << true << 0 << 0 << true << false;
        QTest::newRow("outside the layer area") << false << 0 << 1 << true << false;
        QTest::newRow("outside, colour page") << false << 1 << 1 << true << false;
    }

    void contextMenuOffersRenameOnlyForOneLayer()
    {
        QFETCH(bool, inLayerArea);
        QFETCH(int, page);
        QFETCH(int, selected);
        QFETCH(bool, menuShown);
        QFETCH(bool, renameOffered);
        View_MainWindow window(nullptr, nullptr);
        window.resize(700, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        JxPushButton* rename = renameEntry(window);
        QVERIFY(rename);
        // The opposite of what is expected, so that the handler has to set both.
        rename->setVisible(!renameOffered);
        rename->setEnabled(!renameOffered);
        // The panel shows the page and has `selected` layers selected (none:
        // one hidden layer, which counts as none).
        LayerCtrlFrame* layers = window.layerCtrlFrame();
        QList<STRUCT_ELEMENT_DATA> records;
        for (const char* id : {"r0", "r1"}) {
            STRUCT_ELEMENT_DATA record;
            record.nodeType = 72;
            record.attrs.insert(QStringLiteral("id"), QLatin1String(id));
            records << record;
        }
        layers->addSvgRootElement(records, L"root", {});
        layers->form().stackedWidget->setCurrentIndex(page);
        layers->addSelectItem(layers->layerRow(QStringLiteral("r0")));
        if (selected == 2)
            layers->addSelectItem(layers->layerRow(QStringLiteral("r1")));
        if (selected == 0)
            layers->layerRow(QStringLiteral("r0"))->setItemVisible(false);
        QCOMPARE(layers->getSelectCount(), selected);

        const QSize panel = window.layerCtrlFrame()->size();
        const QPoint inside(window.width() - panel.width() / 2, window.height() - panel.height() / 2);
        emit window.customContextMenuRequested(inLayerArea ? inside : QPoint(5, 5));

        QCOMPARE(window.toolMenu()->isVisible(), menuShown);
        if (!menuShown)
            return;
        QCOMPARE(!rename->isHidden(), renameOffered);
        QCOMPARE(rename->isEnabled(), renameOffered);
    }

    // Every entry of the canvas menu and of its merge menu shows its whole
    // text and shortcut, the entries lined up at one width.
    void contextMenuTextsAreWhole()
    {
        View_MainWindow window(nullptr, nullptr);
        window.resize(900, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        emit window.customContextMenuRequested(QPoint(100, 100));
        QVERIFY(window.toolMenu()->isVisible());
        window.mergeMenu()->show();
        for (Jxen::JxToolMenu* menu : {window.toolMenu(), window.mergeMenu()}) {
            QSet<int> widths;
            for (QWidget* widget : menu->actions()) {
                auto* entry = qobject_cast<JxPushButton*>(widget);
                if (!entry || entry->isHidden())
                    continue;
                widths.insert(entry->width());
                for (QLabel* label : {entry->leftLabel(), entry->rightLabel(), entry->textLabel()}) {
                    if (!label || label->text().isEmpty())
                        continue;
                    QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                             qPrintable(label->text() + QStringLiteral(" in %1 px").arg(label->width())));
                }
            }
            QCOMPARE(widths.size(), 1);
        }
        window.mergeMenu()->hide();
    }

    void contextMenuIsKeptOnScreen()
    {
        const QRect screen = Jxen::JxHelper::getAvailableScreenRect();
        QVERIFY(!screen.isEmpty());
        View_MainWindow window(nullptr, nullptr);
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A short menu: only the first three command entries stay.
        const QList<QWidget*> entries = window.toolMenu()->actions();
        for (int i = 4; i < entries.size(); ++i)
            entries.at(i)->hide();

        // Opened at the bottom-right corner: moved left and up until it fits
        // (the menu may shrink once its separators are settled, so only the
        // bottom's containment is exact).
        emit window.customContextMenuRequested(window.mapFromGlobal(QPoint(screen.right() - 3, screen.bottom() - 3)));
        const QRect menu = window.toolMenu()->geometry();
        QVERIFY(window.toolMenu()->isVisible());
        QVERIFY(menu.width() > 3 && menu.height() > 3 && menu.height() < screen.height());
        QCOMPARE(menu.right(), screen.right());
        QVERIFY(screen.contains(menu));

        // Opened near the top of the right edge: moved left only.
        window.toolMenu()->hide();
        emit window.customContextMenuRequested(window.mapFromGlobal(QPoint(screen.right() - 3, screen.top() + 10)));
        QCOMPARE(window.toolMenu()->geometry().right(), screen.right());
        QCOMPARE(window.toolMenu()->geometry().top(), screen.top() + 10);
    }

    void guideHighlightsToolBarOncePerLoad_data()
    {
        QTest::addColumn<int>("eventType");
        QTest::newRow("resize") << int(QEvent::Resize);
        QTest::newRow("screen change") << 216;
    }

    void guideHighlightsToolBarOncePerLoad()
    {
        QFETCH(int, eventType);
        Common::Instance()->setGuide(true);
        View_MainWindow window(nullptr, nullptr);
        QTimer* timer = window.guideTimer();
        QSignalSpy fired(timer, &QTimer::timeout);
        auto poke = [&]() {
            QEvent event{QEvent::Type(eventType)};
            QResizeEvent resize(QSize(300, 40), QSize(200, 40));
            QCoreApplication::sendEvent(window.canvasToolBar(), eventType == QEvent::Resize ? &resize : &event);
        };

        poke();  // nothing loaded yet
        QVERIFY(!timer->isActive());

        emit window.editorView()->sig_loadElementSuccess(true);
        poke();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 300);
        QVERIFY(timer->isSingleShot());
        QVERIFY(!window.isGuidePending());
        poke();
        QVERIFY(testsupport::waitForSignal(fired));
        poke();
        QVERIFY(!timer->isActive());
        QCOMPARE(fired.count(), 1);

        QCOMPARE(m_hostCalls.filter(QStringLiteral("renewGuideOverlay")).size(), 1);
        QVERIFY(m_overlay);
        QCOMPARE(m_overlay->focusRect().size(), window.canvasToolBar()->size());
        QCOMPARE(m_overlay->focusRect().topLeft(),
                 m_mainWindow->mapFromGlobal(window.canvasToolBar()->mapToGlobal(QPoint(0, 0))));
        QCOMPARE(m_overlay->cornerRadius(), 16);
        QCOMPARE(m_overlay->clickThrough(), false);
        QVERIFY(m_overlay->bubble());
        QCOMPARE(int(m_overlay->bubble()->arrowDirection()), 6);
        bool textShown = false;
        for (QLabel* label : m_overlay->bubble()->findChildren<QLabel*>())
            textShown = textShown || label->text() == QStringLiteral("cut_begindesign");
        QVERIFY(textShown);
        // The tutorial button of the layer panel, in the guide widget's coordinates.
        const QRect tutorial = window.layerCtrlFrame()->getNewhandRect();
        QCOMPARE(tutorial.size(), window.layerCtrlFrame()->newhandButton()->size());
        QCOMPARE(m_hostCalls.last(), QStringLiteral("makeBtnPosition:0:%1,%2,%3,%4")
                                         .arg(tutorial.x())
                                         .arg(tutorial.y())
                                         .arg(tutorial.width())
                                         .arg(tutorial.height()));
    }

    void guideIgnoresToolBarOutsideTheGuide()
    {
        View_MainWindow window(nullptr, nullptr);
        emit window.editorView()->sig_loadElementSuccess(true);
        QResizeEvent resize(QSize(300, 40), QSize(200, 40));
        QCoreApplication::sendEvent(window.canvasToolBar(), &resize);
        QVERIFY(!window.guideTimer()->isActive());
        window.updateGuidePosition();
        QVERIFY(m_hostCalls.filter(QStringLiteral("renewGuideOverlay")).isEmpty());
    }

    void fontPanelOpensBesideTheFontBox()
    {
        View_MainWindow window(nullptr, nullptr);
        window.showTextFilterView(QStringLiteral("1024"), QStringLiteral("Sans"), QPoint(300, 200));
        QPointer<JxFontWidget> panel = window.fontPanel();
        QVERIFY(panel);
        QVERIFY(!panel->parent());
        QVERIFY(panel->isVisible());
        const QSize size = panel->size();
        QCOMPARE(panel->geometry().topLeft(), QPoint(294, 196));
        QCOMPARE(panel->selectedFontId(), QStringLiteral("1024"));
        QCOMPARE(m_hostCalls, QStringList{QStringLiteral("closePadSetting")});

        window.showTextFilterView(QStringLiteral("7"), QString(), QPoint(5000, -20));
        QCOMPARE(window.fontPanel(), panel.data());
        QCOMPARE(panel->geometry().topLeft(), QPoint(4994, -24));
        QCOMPARE(panel->size(), size);
        QCOMPARE(panel->selectedFontId(), QStringLiteral("7"));

        QSignalSpy expired(&window, &View_MainWindow::loginFromInvalidLogin);
        QSignalSpy hidden(&window, &View_MainWindow::sig_hideLoading);
        emit panel->loginFromInvalidLogin();
        QCOMPARE(expired.count(), 1);
        emit panel->finishRequest();
        QCOMPARE(hidden.count(), 1);
        delete panel.data();
    }

    void fontPanelResultsReachTheWindow()
    {
        View_MainWindow window(nullptr, nullptr);
        editorfx::addShape(*window.document(), L"rect", QRectF(10, 10, 40, 20), L"a");
        window.document()->SelectAll();
        window.showTextFilterView(QStringLiteral("1"), QString(), QPoint(10, 10));
        QPointer<JxFontWidget> panel = window.fontPanel();
        QVERIFY(panel);
        QSignalSpy hidden(&window, &View_MainWindow::sig_hideLoading);

        // Each font delivered counts down the fonts being loaded.
        emit panel->sig_fontData(-1, QStringLiteral("-1"), QStringLiteral("Name"), {QStringLiteral("Family")},
                                 QStringLiteral("Regular"), false);
        QCOMPARE(window.loadFontCount(), -1);
        QCOMPARE(hidden.count(), 1);
        emit panel->sig_SVGFontData(-3, QStringLiteral("no-such-svg-font"), QString(), QByteArray(),
                                    QStringLiteral("Regular"), false);
        QCOMPARE(window.loadFontCount(), -2);

        // A library material's records go onto the selected element.
        ShapeNode_JSON* record = nullptr;
        QSharedPointer<Node_JSON> node = makeNode<ShapeNode_JSON>(&record);
        GoodsInfo goods;
        goods.id = QStringLiteral("m-7");
        goods.type = MaterialType_Shape;
        record->goodsInfo = {goods};
        record->topicInfo = {QStringLiteral("topic-1")};
        emit panel->sig_materialNodeData(node);
        QCOMPARE(window.getElementGoodsInfoDatas(), QList<GoodsInfo>{goods});
        QCOMPARE(window.getElementTopicInfoDatas(), QVector<QString>{QStringLiteral("topic-1")});
        delete panel.data();
    }

    void fontPanelDimsWhileLoadingAndUndimsOnce()
    {
        View_MainWindow window(nullptr, nullptr);
        window.showTextFilterView(QStringLiteral("1"), QString(), QPoint(10, 10));
        delete window.fontPanel();
        QVERIFY(!window.fontPanel());
        window.showTextFilterView(QStringLiteral("2"), QString(), QPoint(10, 10));
        JxFontWidget* panel = window.fontPanel();
        QVERIFY(panel);
        m_hostCalls.clear();

        emit panel->loadFont();
        QCOMPARE(m_hostCalls, QStringList{QStringLiteral("showShadowMask:1:background-color: rgba(0, 0, 0, 76);")});
        QCOMPARE(panel->isFontWidgetEnabled(), false);

        // Any end of loading undims, once, however many panels were made.
        emit window.sig_hideLoading();
        QCOMPARE(m_hostCalls.filter(QStringLiteral("hideShadowMask")).size(), 1);
        QCOMPARE(panel->isFontWidgetEnabled(), true);

        // Other listeners of the loading signal keep their connection.
        QSignalSpy hidden(&window, &View_MainWindow::sig_hideLoading);
        window.showTextFilterView(QStringLiteral("3"), QString(), QPoint(10, 10));
        emit window.sig_hideLoading();
        QCOMPARE(hidden.count(), 1);
        delete panel;
    }

    void hidingTheWindowClosesTheFontPanel()
    {
        View_MainWindow window(nullptr, nullptr);
        window.show();
        window.showTextFilterView(QStringLiteral("1"), QString(), QPoint(10, 10));
        QPointer<JxFontWidget> panel = window.fontPanel();
        QVERIFY(panel);
        window.hide();
        // Hidden and forgotten at once, deleted from the event loop (the
        // window may hide while the panel's own signal is handled).
        QVERIFY(!window.fontPanel());
        QVERIFY(!panel || !panel->isVisible());
        QTRY_VERIFY(!panel);
        window.show();
        QVERIFY(!window.fontPanel());
    }

    // A network error undims the window; the open panel says it itself, so
    // only a panel closed before the answer leaves it to a toast.
    void fontPanelNetworkErrorUndimsAndToasts_data()
    {
        QTest::addColumn<bool>("panelOpen");
        QTest::newRow("panel open") << true;
        QTest::newRow("panel closed meanwhile") << false;
    }

    void fontPanelNetworkErrorUndimsAndToasts()
    {
        QFETCH(bool, panelOpen);
        View_MainWindow window(nullptr, nullptr);
        window.showTextFilterView(QStringLiteral("1"), QString(), QPoint(10, 10));
        JxFontWidget* panel = window.fontPanel();
        QVERIFY(panel->isVisible());
        QSignalSpy hidden(&window, &View_MainWindow::sig_hideLoading);
        emit panel->loadFont();
        if (!panelOpen)
            panel->hide();
        emit panel->networkError();

        QCOMPARE(hidden.count(), 1);
        QCOMPARE(panel->isFontWidgetEnabled(), true);
        QVERIFY(m_hostCalls.contains(QStringLiteral("hideShadowMask")));
        const QList<Jxen::JxToastEx*> toasts = toastsOf(m_mainWindow.get());
        QCOMPARE(toasts.size(), panelOpen ? 0 : 1);
        if (!panelOpen) {
            Jxen::JxToastEx* toast = toasts.first();
            QCOMPARE(toastText(toast), QStringLiteral("cut_NetworkError"));
            QCOMPARE(int(toast->type()), int(Jxen::JxToastEx::Error));
            QCOMPARE(toast->pos(), QPoint(100 + 800 / 2 - toast->width() / 2, 50 + 102));
            delete toast;
        }
        delete panel;
    }
};

DORVIK_TEST_MAIN(TestDesignWindowWiring)
#include "tst_design_window_wiring.moc"
