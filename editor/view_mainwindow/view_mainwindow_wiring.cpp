// The design window as switchboard: the connections between the canvas tool
// bar, the canvas view, the layer panel, the window itself and the frame,
// and the handlers that carry decisions (element loaded, layer renamed,
// context menu, beginner-guide highlight of the tool bar). All connections
// are direct, on the GUI thread, made once by the constructor.

#include "view_mainwindow.h"

#include "CanvasToolBar.h"
#include "Common.h"
#include "EditorHost.h"
#include "JxHelper.h"
#include "JxMaskWidgetBase.h"
#include "JxPushButton.h"
#include "JxToastEx.h"
#include "JxToolMenu.h"
#include "LayerCtrlFrame.h"
#include "SVGDocument/SVGDocument.h"
#include "editorview.h"

#include <QEvent>
#include <QTimer>

namespace {

constexpr int kGuideDelayMs = 300;
// The internal screen-change event the tool bar receives when the window
// moves to another screen.
constexpr int kScreenChangeEvent = 216;
constexpr int kToastMs = 3000;
// Toasts sit this far below the top of the widget they belong to.
constexpr int kToastTop = 102;

constexpr int kGuideRadius = 16;
constexpr int kGuideArrow = 6;

}  // namespace

void View_MainWindow::connectWiring()
{
    connectToolBar();
    connectView();
    connectLayerPanel();

    connect(this, &QWidget::customContextMenuRequested, this, &View_MainWindow::slot_customContextMenu);
    connect(EditorHost::instance(), &EditorHost::mainWindowMoved, this, &View_MainWindow::closeMenusForMove);
    connect(m_guideTimer, &QTimer::timeout, this, &View_MainWindow::updateGuidePosition);
}

void View_MainWindow::connectToolBar()
{
    CanvasToolBar* bar = m_canvasToolBar;
    if (!bar)
        return;
    connect(bar, &CanvasToolBar::sig_canvasOpt, this, &View_MainWindow::slot_canvasOPt);
    connect(bar, &CanvasToolBar::sig_optValueChange, this, [this](const QString& key, double value, bool) {
        if (key == QLatin1String("rotate") && m_editorView)
            m_editorView->OnRotate(static_cast<float>(value), false);
    });
    connect(bar, &CanvasToolBar::sig_posChange, this, [this](float x, float y) {
        if (m_editorView)
            m_editorView->UpdatePos(x, y);
    });
    connect(bar, &CanvasToolBar::sig_sizeChange, this, [this](float w, float h) {
        if (m_editorView)
            m_editorView->UpdateSize(w, h);
    });
    connect(bar, &CanvasToolBar::sig_showTextFilterView, this, &View_MainWindow::showTextFilterView);
    connect(bar, &CanvasToolBar::sig_attrChange, this, [this](const QString& name, const QString& value) {
        if (!m_editorView)
            return;
        m_editorView->SetAttributes({name.toStdWString()}, {value.toStdWString()}, true);
        // A text being typed takes the keys again once its size, spacing or
        // anchor is set.
        if (CSVGDocument* doc = document(); doc && doc->HasTextFlash())
            m_editorView->setFocus(Qt::OtherFocusReason);
    });
    connect(bar, &CanvasToolBar::sig_attributesChanged, this,
            [this](const std::vector<std::wstring>& names, const std::vector<std::wstring>& values) {
                if (m_editorView)
                    m_editorView->SetAttributes(names, values, true);
            });
    connect(bar, &CanvasToolBar::sig_selectAll, this, [this](bool all) {
        if (!m_editorView)
            return;
        if (all)
            m_editorView->SelectAll();
        else
            m_editorView->ClearSelectAll();
    });
    connect(bar, &CanvasToolBar::sig_sizeLock, this, [this](bool lock) {
        if (m_editorView)
            m_editorView->SizeLock(lock);
    });
    connect(bar, &CanvasToolBar::sig_fontStyleChange, this, &View_MainWindow::slot_fontStyleChange);
    connect(bar, &CanvasToolBar::sig_elementDistortion, this, [this](const QMap<QString, QVariant>& settings) {
        if (m_editorView)
            m_editorView->layerDistort(settings);
    });
    connect(bar, &CanvasToolBar::sig_restoreDistortionParam, this, [this]() {
        if (m_editorView)
            m_editorView->layerUndoDistort();
    });
    connect(bar, &CanvasToolBar::sig_elementCurvature, this, [this](int value, bool flag) {
        if (m_editorView)
            m_editorView->layerCurvature(value, flag);
    });
    connect(bar, &CanvasToolBar::sig_activeCurvature, this, [this](bool active) {
        if (m_editorView)
            m_editorView->activeCurvature(active);
    });
}

void View_MainWindow::connectView()
{
    EditorView* view = m_editorView;
    if (!view)
        return;
    connect(view, &EditorView::sig_makeProject, this,
            [](const ProjectJsonInfo& info) { EditorHost::instance()->makeBtnClicked(info); });
    connect(view, &EditorView::sig_loadCanvasFont, this, [this](const QList<QString>& fontIds) {
        m_loadFontIdList = fontIds;
        loadDefaultProjectFont(true);
    });
    connect(view, &EditorView::sig_autoCTypeSuccess, this, &View_MainWindow::sig_autoCTypeSuccess);
    connect(view, &EditorView::sig_loadElementSuccess, this, &View_MainWindow::slot_loadElementSuccess);
    connect(view, &EditorView::sig_showLoading, this, &View_MainWindow::sig_showLoading);
    connect(view, &EditorView::sig_hideLoading, this, &View_MainWindow::sig_hideLoading);
}

void View_MainWindow::connectLayerPanel()
{
    LayerCtrlFrame* panel = m_layerCtrlFrame;
    if (!panel)
        return;
    // The two selection and merge slots are overloaded or keyed by name: they
    // are connected by their signatures.
    connect(panel, SIGNAL(sig_mergeType(QString, QString)), this, SLOT(slot_mergeOpt(QString, QString)));
    connect(panel, SIGNAL(sig_selectElement(QStringList)), this, SLOT(slot_selectElement(QStringList)));
    connect(panel, &LayerCtrlFrame::sig_changePage, this, &View_MainWindow::sig_changePage);
    connect(panel, &LayerCtrlFrame::sig_LayerCtrlFramHelp, this, &View_MainWindow::sig_layerCtrlFramHelp);
    connect(panel, &LayerCtrlFrame::sig_changeLayerName, this, &View_MainWindow::sig_changeLayerName);
    connect(panel, &LayerCtrlFrame::sig_autoSize, this, [this](std::wstring id, QRectF rect, CUTSIZE size) {
        if (m_editorView)
            m_editorView->AutoSize(id, rect, size);
    });
    if (m_canvasToolBar) {
        connect(panel, &LayerCtrlFrame::sig_menuShow, this, [this]() {
            if (m_toolMenu)
                m_toolMenu->hide();
            if (m_canvasToolBar)
                m_canvasToolBar->slot_menuShow();
        });
        connect(m_canvasToolBar, &CanvasToolBar::sig_menuShow, this, [this]() {
            if (m_toolMenu)
                m_toolMenu->hide();
            if (m_layerCtrlFrame)
                m_layerCtrlFrame->slot_menuShow();
        });
    }
    if (!m_editorView)
        return;
    connect(panel, &LayerCtrlFrame::sig_updateLayer, this, &View_MainWindow::slot_updateLayer);
    connect(panel, SIGNAL(sig_appendChild(std::wstring, std::wstring, std::wstring, std::wstring, bool)), m_editorView,
            SLOT(appendChildToParent(std::wstring, std::wstring, std::wstring, std::wstring, bool)));
    connect(panel, SIGNAL(sig_elementVisible(QList<std::wstring>, std::wstring)), m_editorView,
            SLOT(OnSetElementVisible(QList<std::wstring>, std::wstring)));
}

void View_MainWindow::closeMenusForMove()
{
    if (m_toolMenu)
        m_toolMenu->hide();
    if (m_layerCtrlFrame)
        m_layerCtrlFrame->slot_menuShow();
    if (m_canvasToolBar)
        m_canvasToolBar->slot_menuShow();
}

// ---- Element loaded -------------------------------------------------------------------------

void View_MainWindow::slot_loadElementSuccess(bool ok)
{
    emit sig_hideLoading();
    EditorHost* host = EditorHost::instance();
    const QString page = QStringLiteral("MainPage");
    if (host->isAboutAdding())
        host->sendMsg(page, QStringLiteral("resLoadstate"), ok ? QStringLiteral("1") : QStringLiteral("0"));
    if (Common::Instance()->isGuide())
        host->sendMsg(page, QStringLiteral("receiveLoadElementStatue"),
                      ok ? QStringLiteral("0") : QStringLiteral("-1"));
    if (ok) {
        m_bGuidePending = true;
        host->loadSvgSuccess(true);
        // The texts of the loaded project get the fonts collected for them.
        if (m_fontIdList.isEmpty() && m_jsonFontIdList.isEmpty() && m_fontNameList.isEmpty()
            && m_fontFamilyList.isEmpty() && m_fontStyleList.isEmpty())
            return;
        if (m_editorView)
            m_editorView->SetProjectTextAttribute(fontRowMap(), false);
        clearFontRows();
        return;
    }
    showAddErrorToast();
    clearFontRows();
}

// ---- Layer update -----------------------------------------------------------------------------

void View_MainWindow::slot_updateLayer(QList<std::wstring> ids, std::wstring key, std::wstring value, bool flag)
{
    if (m_editorView)
        m_editorView->updateLayerColor(ids, key, value, flag);
    if (key != L"name")
        return;
    auto* toast = new Jxen::JxToastEx(this);
    toast->setContent(tr("cut_RenameSuccess"), Jxen::JxToastEx::Success, false);
    toast->showWithTimeout(kToastMs);
    // The toast is a window of its own: the parent's place on the screen,
    // also where the parent sits inside the main window.
    const QWidget* parent = parentWidget();
    const QRect frame = parent ? QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size()) : QRect();
    toast->move(frame.x() + frame.width() / 2 - toast->width() / 2, frame.y() + kToastTop);
}

// ---- Context menu -------------------------------------------------------------------------------

QRect View_MainWindow::layerArea() const
{
    if (!m_layerCtrlFrame)
        return QRect();
    const QSize panel = m_layerCtrlFrame->size();
    return QRect(width() - panel.width() - 1, height() - panel.height() - 1, panel.width(), panel.height());
}

void View_MainWindow::slot_customContextMenu(const QPoint& pos)
{
    if (!m_toolMenu)
        return;
    const bool inLayerArea = m_layerCtrlFrame && layerArea().contains(pos);
    if (inLayerArea && m_layerCtrlFrame->getCurrIndex() == 1)
        return;
    for (QWidget* entry : m_toolMenu->actions()) {
        auto* button = qobject_cast<JxPushButton*>(entry);
        if (!button || button->property("key").toString() != QLatin1String("rename"))
            continue;
        const bool offered =
            inLayerArea && m_layerCtrlFrame->getCurrIndex() == 0 && m_layerCtrlFrame->getSelectCount() == 1;
        button->setVisible(offered);
        button->setEnabled(offered);
        button->repaint();
        break;
    }

    m_toolMenu->fitToContents();
    m_toolMenu->setGeometry(QRect(mapToGlobal(pos), m_toolMenu->size()));
    m_toolMenu->show();
    m_toolMenu->fitToContents();

    const QRect screen = Jxen::JxHelper::getAvailableScreenRect();
    const QRect menu = m_toolMenu->geometry();
    QPoint shift;
    if (menu.left() < screen.left())
        shift.rx() += screen.left() - menu.left();
    if (menu.right() > screen.right())
        shift.rx() += screen.right() - menu.right();
    if (menu.top() < screen.top())
        shift.ry() += screen.top() - menu.top();
    if (menu.bottom() > screen.bottom())
        shift.ry() += screen.bottom() - menu.bottom();
    if (!shift.isNull())
        m_toolMenu->move(menu.topLeft() + shift);

    if (m_layerCtrlFrame)
        m_layerCtrlFrame->slot_menuShow();
    if (m_canvasToolBar)
        m_canvasToolBar->slot_menuShow();
}

// ---- Beginner-guide highlight -------------------------------------------------------------------

void View_MainWindow::watchToolBarForGuide(QObject* watched, QEvent* event)
{
    if (!m_canvasToolBar || watched != m_canvasToolBar || !Common::Instance()->isGuide())
        return;
    const bool sizeOrScreen = event->type() == QEvent::Resize || int(event->type()) == kScreenChangeEvent;
    if (!sizeOrScreen || m_guideTimer->isActive() || !m_bGuidePending)
        return;
    m_bGuidePending = false;
    m_guideTimer->start(kGuideDelayMs);
}

void View_MainWindow::updateGuidePosition()
{
    if (!m_canvasToolBar || !Common::Instance()->isGuide())
        return;
    EditorHost* host = EditorHost::instance();
    QWidget* frame = host->guideFrame();
    const QPoint corner = m_canvasToolBar->mapToGlobal(QPoint(0, 0));
    const QRect highlight(frame ? frame->mapFromGlobal(corner) : corner, m_canvasToolBar->size());
    if (Jxen::JxMaskWidgetBase* overlay = host->renewGuideOverlay())
        overlay->setFocusArea(highlight, kGuideRadius, false, true, Jxen::JxBubbleWidget::ArrowDirection(kGuideArrow),
                              QString(), tr("cut_begindesign"), true);
    host->reportMakeBtnPosition(0, m_layerCtrlFrame ? m_layerCtrlFrame->getNewhandRect() : QRect());
}
