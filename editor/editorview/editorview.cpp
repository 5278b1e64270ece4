#include "editorview.h"

#include "EditorHost.h"
#include "EditorViewOwner.h"
#include "JxConfigManager.h"
#include "JxWebEngine.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElement.h"
#include "TurnQueue.h"
#include "offestoolWidget.h"

#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initEditorResources()
{
    Q_INIT_RESOURCE(editor);
}

namespace {

constexpr int kCaretTickMs = 200;
constexpr qint64 kCaretFlipMs = 501;
constexpr double kMinButtonPercent = 30.0;
constexpr double kMaxButtonPercent = 600.0;
constexpr double kButtonStep = 30.0;
constexpr double kMinZoom = 0.3;
constexpr double kMaxZoom = 6.0;
constexpr double kZoomStep = 0.1;

}  // namespace

EditorView::EditorView(QWidget* parent, EditorViewOwner* owner) : QWidget(parent), m_owner(owner)
{
    initEditorResources();
    m_pDoc = new CSVGDocument(this);
    setAcceptDrops(Jxen::JxConfigManager::instance()->isDesignToolModel());
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setFocus();
    setAttribute(Qt::WA_InputMethodEnabled);
    installEventFilter(this);
    buildScaleFrame();
    loadStyleSheet();
    setShortcutkeyOpt();
    // Asks the web engine for the main page's bridge so that it exists when
    // the page talks to the canvas; the bridge itself is not kept.
    JxWebEngine::install()->getWebCommon(EditorHost::instance()->mainPageUrl() + QStringLiteral("?page=MainPage"));
    connectDocument();
}

EditorView::~EditorView()
{
    // The design goes without the window waiting for a worker still busy
    // with it (a large paste, say): it goes once the worker has let it go.
    CSVGDocument::letGo(m_pDoc.data());
}

CSVGDocument* EditorView::document() const
{
    return m_pDoc;
}

void EditorView::buildScaleFrame()
{
    m_scaleFrame = new QFrame(this);
    m_scaleFrame->setFixedSize(120, 36);
    m_scaleFrame->setObjectName(QStringLiteral("SCALE_WIDGET"));
    m_scaleFrame->setCursor(Qt::PointingHandCursor);
    m_scaleFrame->installEventFilter(this);

    auto* layout = new QHBoxLayout(m_scaleFrame);
    layout->setSpacing(0);
    layout->setContentsMargins(8, 0, 7, 0);
    auto* zoomOut = new QPushButton(m_scaleFrame);
    zoomOut->setObjectName(QStringLiteral("ZOOMOUT_PB"));
    m_scaleButton = new QPushButton(m_scaleFrame);
    m_scaleButton->setObjectName(QStringLiteral("SCALE_PB"));
    QFont font = m_scaleButton->font();
    font.setPixelSize(20);
    m_scaleButton->setFont(font);
    m_scaleButton->setText(QStringLiteral("100%"));
    m_scaleButton->setProperty("scale", 100.0f);
    auto* zoomIn = new QPushButton(m_scaleFrame);
    zoomIn->setObjectName(QStringLiteral("ZOOMIN_PB"));
    layout->addWidget(zoomOut);
    layout->addWidget(m_scaleButton);
    layout->addWidget(zoomIn);
    connect(zoomOut, &QPushButton::released, this, &EditorView::onZoomOutReleased);
    connect(zoomIn, &QPushButton::released, this, &EditorView::onZoomInReleased);
}

void EditorView::loadStyleSheet()
{
    QFile file(QStringLiteral(":/ui_style/editor_view.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    setStyleSheet(QString::fromLatin1(file.readAll()));
}


void EditorView::setScaleHover(bool hover)
{
    const auto children = m_scaleFrame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        child->setProperty("hover", hover);
        child->style()->unpolish(child);
        child->style()->polish(child);
        child->update();
    }
}

void EditorView::connectDocument()
{
    CSVGDocument* doc = m_pDoc;
    connect(doc, &CSVGDocument::sig_ZoomScale, this, &EditorView::slot_zoomScale);
    connect(doc, &CSVGDocument::sig_update, this, [this] {
        repaintIfNeeded();
        resetOwnerToolBar();
        m_pDoc->UpdatePropertyInfo(false);
    });
    connect(doc, &CSVGDocument::sig_canvasMove, this, &EditorView::sig_canvasMove);
    connect(doc, &CSVGDocument::sig_loadCanvasFont, this, &EditorView::sig_loadCanvasFont);
    connect(doc, &CSVGDocument::sig_makeProject, this, &EditorView::sig_makeProject);
    connect(doc, &CSVGDocument::sig_loadElementSuccess, this, &EditorView::sig_loadElementSuccess);
    connect(doc, &CSVGDocument::sig_autoCTypeSuccess, this, &EditorView::sig_autoCTypeSuccess);
    connect(doc, &CSVGDocument::sig_loadSVGSuccess, this, [this](bool success) {
        update();
        resetOwnerToolBar();
        m_pDoc->UpdatePropertyInfo(false);
        emit sig_loadElementSuccess(success);
    });
    offestoolWidget* offset = offestoolWidget::instance();
    doc->setOffsetSettingsSource([] { return offestoolWidget::instance()->getInfo(); });
    // An Apply waiting for the offset task runs under the loading indicator.
    connect(doc, &CSVGDocument::sig_offsetWaiting, this, [this](bool waiting) {
        if (waiting) {
            emit sig_showLoading();
        } else {
            emit sig_hideLoading();
            repaintIfNeeded();
        }
    });
    connect(offset, &offestoolWidget::sig_applyedClick, this, &EditorView::layerOffest);
    connect(offset, &offestoolWidget::sig_sliderReleased, this, &EditorView::layerOffest);
    connect(offset, &offestoolWidget::sig_closeOffestWidget, this, &EditorView::layerOffestClear);
}

void EditorView::repaintIfNeeded()
{
    if (m_pDoc && m_pDoc->IsNeedRepaint())
        update();
}

void EditorView::resetOwnerToolBar()
{
    if (m_owner)
        m_owner->ResetToolBarEnable();
}

void EditorView::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        if (m_pDoc) {
            m_pDoc->PrepareDraw();
            m_pDoc->Draw(&painter);
        }
    }
    // The cells of a large design a frame left are painted in the next.
    if (m_pDoc && m_pDoc->needsAnotherFrame())
        queueFrameTurn();
    QWidget::paintEvent(event);
}

void EditorView::queueFrameTurn()
{
    if (m_frameTurnQueued)
        return;
    m_frameTurnQueued = true;
    Jxen::TurnQueue::gui().queue(this, [this] {
        m_frameTurnQueued = false;
        // A canvas not shown paints nothing: it goes on when shown again.
        if (m_pDoc && m_pDoc->needsAnotherFrame())
            repaint();
    });
}

void EditorView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutView();
}

void EditorView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    layoutView();
}

void EditorView::layoutView()
{
    if (m_pDoc)
        m_pDoc->Resize(width(), height());
    if (m_scaleFrame)
        m_scaleFrame->move(35, height() - m_scaleFrame->height() - 15);
    update();
}

QPoint EditorView::zoomCentre() const
{
    return QPoint((width() - 1) / 2, (height() - 1) / 2);
}

// ---- Zoom control ------------------------------------------------------------------

void EditorView::onZoomOutReleased()
{
    double percent = m_scaleButton->property("scale").toFloat();
    if (percent == kMinButtonPercent)
        return;
    percent = std::max(kMinButtonPercent, percent - kButtonStep);
    m_scaleButton->setProperty("scale", float(percent));
    m_scaleButton->setText(QStringLiteral("%1%").arg(int(percent)));
    applyButtonZoom(percent);
}

void EditorView::onZoomInReleased()
{
    const int whole = int(m_scaleButton->property("scale").toFloat());
    if (whole == int(kMaxButtonPercent))
        return;
    const double percent = std::min(kMaxButtonPercent, double(whole) + kButtonStep);
    m_scaleButton->setText(QStringLiteral("%1%").arg(int(percent)));
    m_scaleButton->setProperty("scale", float(percent));
    applyButtonZoom(percent);
}

void EditorView::applyButtonZoom(double percent)
{
    if (!m_pDoc)
        return;
    m_pDoc->zoomSCale(zoomCentre(), float(percent / 100.0));
    repaintIfNeeded();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::slot_zoomScale(float scale)
{
    if (!m_scaleButton)
        return;
    const float percent = 100.0f * scale;
    m_scaleButton->setProperty("scale", percent);
    m_scaleButton->setText(QStringLiteral("%1%").arg(int(percent)));
    emit sig_canvasScale(scale);
}

void EditorView::zoomPlus()
{
    setFocus();
    if (!m_pDoc)
        return;
    const float value = float(std::min(kMaxZoom, double(m_pDoc->getScale()) + kZoomStep));
    m_pDoc->zoomSCale(zoomCentre(), value);
    repaintIfNeeded();
}

void EditorView::zoomMinus()
{
    setFocus();
    if (!m_pDoc)
        return;
    const float value = float(std::max(kMinZoom, double(m_pDoc->getScale()) - kZoomStep));
    m_pDoc->zoomSCale(zoomCentre(), value);
    repaintIfNeeded();
}

void EditorView::zoomScale(float scale)
{
    setFocus();
    if (!m_pDoc)
        return;
    m_pDoc->zoomSCale(zoomCentre(), scale);
    repaintIfNeeded();
}

void EditorView::ZoomRestore()
{
    if (!m_pDoc)
        return;
    m_pDoc->OnZoomRestore();
    update();
}

void EditorView::ShowGrid()
{
    if (!m_pDoc)
        return;
    m_pDoc->SetShowGrid(!m_pDoc->IsShowGrid());
    update();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::ShowRule()
{
    if (!m_pDoc)
        return;
    m_pDoc->SetShowRule(!m_pDoc->IsShowRule());
    update();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::moveCanvas(float h, float v, bool flag)
{
    if (!m_pDoc)
        return;
    m_pDoc->SetShowGrid(true);
    m_pDoc->SetShowRule(true);
    m_pDoc->SetShowCanas(true);
    m_pDoc->moveCanvas(-h, -v, flag);
    repaintIfNeeded();
}

// ---- Queries ------------------------------------------------------------------------

float EditorView::getCanvasScale() const
{
    return m_pDoc ? m_pDoc->getScale() : 1.0f;
}

QPoint EditorView::getCanvasCurPos() const
{
    return m_pDoc ? m_pDoc->getCanvasCurPos() : QPoint();
}

QRect EditorView::getCanvasScreenRect() const
{
    return m_pDoc ? m_pDoc->getCanvasScreenRect() : QRect();
}

QTransform EditorView::getScreenMat() const
{
    return m_pDoc ? m_pDoc->getScreenMat() : QTransform();
}

QTransform EditorView::getPXTOCMScale() const
{
    return m_pDoc ? m_pDoc->getPXTOCMScale() : QTransform();
}

// ---- Caret ----------------------------------------------------------------------------

void EditorView::restartCaret()
{
    if (!m_pDoc || !m_pDoc->hasSelectText())
        return;
    if (m_caretTimerId != -1) {
        killTimer(m_caretTimerId);
        m_caretTimerId = -1;
    }
    if (m_pDoc->HasTextFlash()) {
        m_lastInputTime = QDateTime::currentDateTime();
        m_pDoc->SetShowFalsh(true);
        m_caretTimerId = startTimer(kCaretTickMs, Qt::CoarseTimer);
    }
}

void EditorView::timerEvent(QTimerEvent* event)
{
    QWidget::timerEvent(event);
    const QDateTime now = QDateTime::currentDateTime();
    if (m_lastInputTime.isValid() && m_lastInputTime.msecsTo(now) < kCaretFlipMs)
        return;
    m_lastInputTime = now;
    if (m_pDoc && m_pDoc->HasTextFlash()) {
        m_pDoc->SetShowFalsh(!m_pDoc->GetShowFlash());
        update();
    }
}

void EditorView::newCanvas()
{
    if (!m_pDoc)
        return;
    m_pDoc->Clear();
    // The layer panel empties with the canvas.
    m_pDoc->resetLayer();
    update();
    // The layer panel lists the cleared design too: a project that comes
    // next adds its rows to an empty panel.
    m_pDoc->UpdatePropertyInfo(true);
}
