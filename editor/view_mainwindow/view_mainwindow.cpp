#include "view_mainwindow.h"

#include "CToastWidget.h"
#include "CanvasToolBar.h"
#include "DpiUtil.h"
#include "EditorHost.h"
#include "JxLogManager.h"
#include "JxToastEx.h"
#include "JxToolMenu.h"
#include "LayerCtrlFrame.h"
#include "SVGDocument/SVGDocument.h"
#include "View_Menu_Frame.h"
#include "editorview.h"
#include "DorvikLog.h"

#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

const QString View_MainWindow::kDefaultFontId = QStringLiteral("-1");
const QStringList View_MainWindow::kPathSeparators = {QStringLiteral(";"), QStringLiteral(" "), QStringLiteral(",")};
const QString View_MainWindow::kFontFileQueryRequestId = QStringLiteral("HTTP_REQUEST_FONTFILEBYFONTID_QUERY");
const QString View_MainWindow::kSvgFontSuffix = QStringLiteral("svg");
const QString View_MainWindow::kFontCacheFolder =
    QStringLiteral("font") + QDir::separator() + QStringLiteral("downloadFonts");

namespace {

// Set once any design window of the process has been shown with its view.
bool g_scrollBarsInitialised = false;

constexpr int kLayerDockMinWidth = 338;
constexpr int kLayerDockMaxWidth = 600;

}  // namespace

View_MainWindow::View_MainWindow(QWidget* parent, MainWindow* window)
    : QMainWindow(parent), m_ui(new Form), m_mainWindow(window)
{
    // The form.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("View_MainWindow"));
    resize(800, 600);
    m_ui->centralwidget = new QWidget(this);
    m_ui->centralwidget->setObjectName(QStringLiteral("centralwidget"));
    m_ui->gridLayout_2 = new QGridLayout(m_ui->centralwidget);
    m_ui->gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    m_ui->gridLayout_2->setContentsMargins(0, 0, 0, 0);
    m_ui->gLay_view = new QGridLayout();
    m_ui->gLay_view->setObjectName(QStringLiteral("gLay_view"));
    m_ui->gridLayout_2->addLayout(m_ui->gLay_view, 0, 0, 1, 1);
    setCentralWidget(m_ui->centralwidget);
    m_ui->menubar = new QMenuBar(this);
    m_ui->menubar->setObjectName(QStringLiteral("menubar"));
    m_ui->menubar->setGeometry(QRect(0, 0, 800, 23));
    setMenuBar(m_ui->menubar);
    m_ui->statusbar = new QStatusBar(this);
    m_ui->statusbar->setObjectName(QStringLiteral("statusbar"));
    setStatusBar(m_ui->statusbar);
    setWindowTitle(tr("MainWindow"));
    QMetaObject::connectSlotsByName(this);

    m_guideTimer = new QTimer(this);
    m_guideTimer->setSingleShot(true);

    m_ui->centralwidget->setMouseTracking(true);
    setMouseTracking(true);
    setContentsMargins(0, 0, 0, 0);
    // No separator under the tool bar's dock (its height is fixed; the
    // separator beside the layer panel stays).
    setStyleSheet(QStringLiteral("QMainWindow{background-color:#ffffff;}QMainWindow::separator{height:0px;}"));
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    installEventFilter(this);
    m_ui->statusbar->hide();
    m_ui->menubar->hide();

    createView();
    initToolFrame();
    initLayerFrame();
    initToolBarDock();
    createToolMenu();
    createMergeMenu();
    loadDefaultFont();
    connectWiring();
    giveTheKeysToTheCanvas();

    setContextMenuPolicy(Qt::CustomContextMenu);
}

void View_MainWindow::giveTheKeysToTheCanvas()
{
    // A click on the window or the layer panel where nothing takes the keys
    // itself (a button of the tool bar or the panel, a row, the scroll bars)
    // gives them to the canvas: the arrow keys, Delete and the editing keys
    // act on the design whatever was clicked around it. A field or a name
    // being edited still takes its own keys.
    setFocusProxy(m_editorView);
    m_layerCtrlFrame->setFocusProxy(m_editorView);
    m_editorView->setFocus(Qt::OtherFocusReason);
}

View_MainWindow::~View_MainWindow()
{
    delete m_ui;
}

CSVGDocument* View_MainWindow::document() const
{
    return m_editorView ? m_editorView->document() : nullptr;
}

void View_MainWindow::createView()
{
    m_canvasArea = new QMainWindow(this);
    m_canvasArea->setMouseTracking(true);
    m_ui->gLay_view->addWidget(m_canvasArea);

    auto* container = new QWidget(this);
    auto* column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 2);
    column->setSpacing(0);

    // The tool bar goes into the dock across the window's top
    // (initToolBarDock), so that it has the width of the layer panel too.
    m_canvasToolBar = new CanvasToolBar(this);
    m_canvasToolBar->installEventFilter(this);
    m_canvasToolBar->initWin();

    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_editorView = new EditorView(this, this);
    connectDocument(m_editorView->document());
    connect(m_editorView, &EditorView::loadSvgFilePath, this, &View_MainWindow::loadSvgFilePath);
    row->addWidget(m_editorView);

    m_vScrollBar = new QScrollBar(Qt::Vertical, this);
    m_vScrollBar->setRange(0, kCanvasExtent - kScrollMargin);
    m_vScrollBar->setValue(0);
    m_vScrollBar->setSingleStep(1);
    m_hScrollBar = new QScrollBar(Qt::Horizontal, this);
    m_hScrollBar->setRange(0, kCanvasExtent - kScrollMargin);
    m_hScrollBar->setValue(0);
    m_hScrollBar->setSingleStep(50);
    connectScrollBars();
    row->addWidget(m_vScrollBar);
    column->addLayout(row);
    column->addWidget(m_hScrollBar);
    container->setLayout(column);

    connect(m_editorView, &EditorView::sig_canvasMove, this, &View_MainWindow::slot_canvasMoved);
    connect(m_editorView, &EditorView::sig_canvasScale, this, &View_MainWindow::slot_canvasScaled);

    column->setStretch(0, 1);
    column->setStretch(1, 0);

    auto* inner = new QMainWindow(this);
    inner->setCentralWidget(container);
    container->setMouseTracking(true);
    inner->setMouseTracking(true);
    m_canvasArea->setCentralWidget(inner);
}

void View_MainWindow::connectDocument(CSVGDocument* doc)
{
    connect(doc, &CSVGDocument::sig_textToolbarChange, this, &View_MainWindow::slot_textToolbarChange);
    connect(doc, &CSVGDocument::sig_toolBarChange, this, &View_MainWindow::slot_toolBarChange);
    connectSelectionEcho(true);
    connect(doc, &CSVGDocument::sig_svgRootElement, this, &View_MainWindow::slot_addSvgRootElement);
    connect(doc, &CSVGDocument::sig_addElement, this, &View_MainWindow::slot_addElement);
    connect(doc, &CSVGDocument::sig_removeElement, this, &View_MainWindow::slot_removeElement);
    connect(doc, &CSVGDocument::sig_updateElement, this, &View_MainWindow::slot_updateElement);
    connect(doc, &CSVGDocument::sig_showWarnContent, this, &View_MainWindow::slot_showWarnContent);
    connect(doc, &CSVGDocument::sig_saveDoProject, this, &View_MainWindow::slot_saveDoProject);
}

void View_MainWindow::connectSelectionEcho(bool on)
{
    CSVGDocument* doc = document();
    if (!doc)
        return;
    if (on) {
        connect(doc, SIGNAL(sig_addSelectElement(STRUCT_ELEMENT_DATA, bool)), this,
                SLOT(slot_selectElement(ELEMENT_DATA, bool)));
        connect(doc, &CSVGDocument::sig_addSelectElements, this, &View_MainWindow::slot_selectElements);
        connect(doc, &CSVGDocument::sig_clearAllselect, this, &View_MainWindow::slot_clearAllSelectElement);
    } else {
        disconnect(doc, SIGNAL(sig_addSelectElement(STRUCT_ELEMENT_DATA, bool)), this,
                   SLOT(slot_selectElement(ELEMENT_DATA, bool)));
        disconnect(doc, &CSVGDocument::sig_addSelectElements, this, &View_MainWindow::slot_selectElements);
        disconnect(doc, &CSVGDocument::sig_clearAllselect, this, &View_MainWindow::slot_clearAllSelectElement);
    }
}

void View_MainWindow::initToolFrame()
{
    m_menuFrame = new View_Menu_Frame(this);
    m_menuFrame->setMouseTracking(true);
    connect(m_menuFrame, &View_Menu_Frame::clientSizeChangeByDrag, this, &View_MainWindow::clientSizeChangeByDrag);

    m_leftDock = new QDockWidget(this);
    m_leftDock->setMouseTracking(true);
    m_leftDock->setTitleBarWidget(new QWidget(m_leftDock));
    m_leftDock->setFixedWidth(0);
    m_leftDock->setAllowedAreas(Qt::LeftDockWidgetArea);
    m_leftDock->setWidget(m_menuFrame);
    addDockWidget(Qt::LeftDockWidgetArea, m_leftDock);
    m_leftDock->installEventFilter(this);
}

void View_MainWindow::initLayerFrame()
{
    m_layerCtrlFrame = new LayerCtrlFrame(this);

    m_rightDock = new QDockWidget(this);
    m_rightDock->setContentsMargins(0, 0, 0, 0);
    m_rightDock->setMouseTracking(true);
    m_rightDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_rightDock->setTitleBarWidget(new QWidget(m_rightDock));
    m_rightDock->setMinimumWidth(kLayerDockMinWidth);
    m_rightDock->setMaximumWidth(kLayerDockMaxWidth);
    m_rightDock->resize(kLayerDockMinWidth, height());
    m_rightDock->setAllowedAreas(Qt::RightDockWidgetArea);
    m_rightDock->setWidget(m_layerCtrlFrame);
    addDockWidget(Qt::RightDockWidgetArea, m_rightDock);
    m_rightDock->installEventFilter(this);
}

void View_MainWindow::initToolBarDock()
{
    m_topDock = new QDockWidget(this);
    m_topDock->setObjectName(QStringLiteral("toolBarDock"));
    m_topDock->setContentsMargins(0, 0, 0, 0);
    m_topDock->setMouseTracking(true);
    m_topDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_topDock->setTitleBarWidget(new QWidget(m_topDock));
    m_topDock->setAllowedAreas(Qt::TopDockWidgetArea);
    m_topDock->setWidget(m_canvasToolBar);
    // As high as the tool bar's groups, never more: the rest is canvas.
    m_topDock->setFixedHeight(m_canvasToolBar->sizeHint().height());
    // The top area takes both top corners: the tool bar runs over the
    // layer panel as well as the canvas.
    setCorner(Qt::TopLeftCorner, Qt::TopDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::TopDockWidgetArea);
    addDockWidget(Qt::TopDockWidgetArea, m_topDock);
}

int View_MainWindow::wantedWidth() const
{
    const int bar = m_vScrollBar ? m_vScrollBar->sizeHint().width() : 0;
    return qMax(m_canvasToolBar ? m_canvasToolBar->rowWidth() : 0, 2 * kLayerDockMinWidth + bar);
}

bool View_MainWindow::roomForLayerPanel(int width) const
{
    const int bar = m_vScrollBar ? m_vScrollBar->sizeHint().width() : 0;
    return width - kLayerDockMinWidth - bar >= kLayerDockMinWidth;
}

void View_MainWindow::fitLayerPanel()
{
    if (!m_rightDock || !m_canvasArea)
        return;
    const bool wanted = !m_canvasArea->isHidden() && roomForLayerPanel(width());
    if (m_rightDock->isHidden() == wanted)
        m_rightDock->setVisible(wanted);
}

// ---- Canvas visibility -------------------------------------------------------------------

void View_MainWindow::newCanvas()
{
    m_bNewCanvas = true;
    if (m_editorView)
        m_editorView->newCanvas();
    showCanvas();
    QJsonObject body;
    body.insert(QStringLiteral("isVilable"), QStringLiteral("1"));
    EditorHost::instance()->sendMsg(QStringLiteral("MainPage"), QStringLiteral("MakeEnableCheck"),
                                    QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Indented)));
}

void View_MainWindow::showCanvas()
{
    if (m_menuFrame)
        m_menuFrame->resetMenuItemState();
    if (m_canvasArea)
        m_canvasArea->show();
    if (m_topDock)
        m_topDock->show();
    fitLayerPanel();
}

void View_MainWindow::hideCanvas()
{
    if (m_canvasArea)
        m_canvasArea->hide();
    if (m_topDock)
        m_topDock->hide();
    if (m_rightDock)
        m_rightDock->hide();
}

bool View_MainWindow::isCanvasViewVisible() const
{
    return m_canvasArea && m_canvasArea->isVisible();
}

void View_MainWindow::onChangeEditViewToCursor(int cursorShape)
{
    if (m_editorView)
        m_editorView->setCursor(QCursor(Qt::CursorShape(cursorShape)));
}

void View_MainWindow::saveProject()
{
    emit sig_saveProject();
}

void View_MainWindow::setupStatusBar()
{
    m_ui->statusbar->setSizeGripEnabled(false);
    m_statusLabel = new QLabel(QStringLiteral("(0,0)"), this);
    m_statusLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_statusLabel->setMinimumSize(200, 15);
    m_ui->statusbar->addWidget(m_statusLabel);
}

void View_MainWindow::setObjNULL()
{
    m_toolMenu = nullptr;
    m_mergeMenu = nullptr;
    m_canvasArea = nullptr;
}

// ---- Toasts --------------------------------------------------------------------------------

void View_MainWindow::showToast(const QString& text, int x, int y, int fontSize, bool center)
{
    // A toast is made for each message: a hidden toast left from before
    // would show its old text.
    if (m_toast) {
        m_toast->close();
        m_toast = nullptr;
    }
    const int contentSize = int(DpiUtil::Scaled(fontSize));
    m_toast = new CToastWidget(0, text, this);
    m_toast->setBackgroundColor(QColor(36, 36, 33, 204));
    m_toast->setContentFontSize(contentSize);
    m_toast->setContentTextColor(255, 255, 255);
    if (center)
        m_toast->move(x - m_toast->width() / 2, y - m_toast->height() / 2);
    else
        m_toast->move(x, y);
    m_toast->show();
    // The toast's own timer closes it, so a later toast keeps its full time
    // and the timer goes with the toast it was started for.
    auto* timer = new QTimer(m_toast);
    timer->setObjectName(QStringLiteral("toastTimer"));
    timer->setSingleShot(true);
    timer->setInterval(Jxen::JxToastEx::lifeFor(text, m_toastMs));
    CToastWidget* toast = m_toast;
    connect(timer, &QTimer::timeout, toast, [this, toast] {
        if (m_toast == toast)
            m_toast = nullptr;
        toast->close();
    });
    timer->start();
}

// ---- Window events --------------------------------------------------------------------------

bool View_MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    watchToolBarForGuide(watched, event);
    return QMainWindow::eventFilter(watched, event);
}

void View_MainWindow::timerEvent(QTimerEvent* event)
{
    QMainWindow::timerEvent(event);
}

void View_MainWindow::mousePressEvent(QMouseEvent* event)
{
    QMainWindow::mousePressEvent(event);
    if (m_toolMenu && !m_toolMenu->geometry().contains(event->globalPos()))
        m_toolMenu->hide();
}

void View_MainWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_layerCtrlFrame) {
        m_layerCtrlFrame->slot_moveOver(0);
        m_layerCtrlFrame->slot_moveOver(1);
    }
    QMainWindow::mouseReleaseEvent(event);
}

void View_MainWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_editorView && m_editorView->underMouse() && (event->buttons() & Qt::LeftButton)) {
        event->accept();
        return;
    }
    QMainWindow::mouseMoveEvent(event);
}

void View_MainWindow::resizeEvent(QResizeEvent* event)
{
    if (m_toolMenu)
        m_toolMenu->hide();
    fitLayerPanel();
    QMainWindow::resizeEvent(event);
}

void View_MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
}

void View_MainWindow::showEvent(QShowEvent* event)
{
    if (!g_scrollBarsInitialised && m_editorView) {
        g_scrollBarsInitialised = true;
        initScrollBars();
    }
    QMainWindow::showEvent(event);
}

void View_MainWindow::hideEvent(QHideEvent* event)
{
    closeFontPanel();
    QMainWindow::hideEvent(event);
}

// ---- Scroll bars ------------------------------------------------------------------------------

QRectF View_MainWindow::mappedCanvas() const
{
    if (!m_editorView)
        return QRectF();
    return m_editorView->getScreenMat().mapRect(QRectF(0, 0, kCanvasExtent, kCanvasExtent));
}

void View_MainWindow::connectScrollBars()
{
    connect(m_vScrollBar, &QScrollBar::valueChanged, this, &View_MainWindow::slot_canvasVBarValueChanged);
    connect(m_hScrollBar, &QScrollBar::valueChanged, this, &View_MainWindow::slot_canvasHBarValueChanged);
}

void View_MainWindow::disconnectScrollBars()
{
    disconnect(m_vScrollBar, &QScrollBar::valueChanged, this, &View_MainWindow::slot_canvasVBarValueChanged);
    disconnect(m_hScrollBar, &QScrollBar::valueChanged, this, &View_MainWindow::slot_canvasHBarValueChanged);
}

void View_MainWindow::fitScrollBar(QScrollBar* bar, double mappedStart, double mappedExtent, int visibleExtent)
{
    bar->setRange(0, int(mappedExtent - visibleExtent));
    bar->setValue(int(kScrollMargin - mappedStart));
}

void View_MainWindow::initScrollBars()
{
    if (!m_editorView)
        return;
    const QRectF mapped = mappedCanvas();
    const QRect visible = m_editorView->getCanvasScreenRect();
    fitScrollBar(m_hScrollBar, mapped.x(), mapped.width(), visible.width());
    fitScrollBar(m_vScrollBar, mapped.y(), mapped.height(), visible.height());
}

namespace {

// How far a bar's new value pans the canvas along the bar: to the far edge
// at the maximum, to the margin at the minimum, else by the change.
int barDistance(const QScrollBar* bar, int value, int old, double mappedStart, double mappedExtent, int visibleStart,
                int visibleExtent)
{
    double distance;
    if (value == bar->maximum())
        distance = (mappedStart + mappedExtent) - (visibleStart + visibleExtent);
    else if (value == bar->minimum())
        distance = mappedStart - visibleStart - View_MainWindow::kScrollMargin;
    else
        distance = value - old;
    return int(distance);
}

}  // namespace

void View_MainWindow::panByScrollBar(Qt::Orientation orientation, int value)
{
    const bool vertical = orientation == Qt::Vertical;
    int& last = vertical ? m_nLastVValue : m_nLastHValue;
    const int old = last;
    last = value;
    if (!m_editorView)
        return;
    const QRectF mapped = mappedCanvas();
    const QRect visible = m_editorView->getCanvasScreenRect();
    if (vertical)
        m_editorView->moveCanvas(
            0, barDistance(m_vScrollBar, value, old, mapped.y(), mapped.height(), visible.top(), visible.height()),
            true);
    else
        m_editorView->moveCanvas(
            barDistance(m_hScrollBar, value, old, mapped.x(), mapped.width(), visible.left(), visible.width()), 0,
            true);
}

void View_MainWindow::slot_canvasVBarValueChanged(int value)
{
    qCDebug(lcDorvik) << "slot_canvasVBarValueChanged:======" << m_vScrollBar->value() << m_vScrollBar->maximum()
                      << m_nLastVValue << value;
    panByScrollBar(Qt::Vertical, value);
}

void View_MainWindow::slot_canvasHBarValueChanged(int value)
{
    panByScrollBar(Qt::Horizontal, value);
}

void View_MainWindow::slot_canvasMoved(int, int)
{
    const QRectF mapped = mappedCanvas();
    disconnectScrollBars();
    m_vScrollBar->setValue(int(kScrollMargin - mapped.y()));
    m_hScrollBar->setValue(int(kScrollMargin - mapped.x()));
    m_nLastVValue = m_vScrollBar->value();
    m_nLastHValue = m_hScrollBar->value();
    connectScrollBars();
}

void View_MainWindow::slot_canvasScaled(float)
{
    if (!m_editorView)
        return;
    const QRectF mapped = mappedCanvas();
    const QRect visible = m_editorView->getCanvasScreenRect();
    disconnectScrollBars();
    fitScrollBar(m_vScrollBar, mapped.y(), mapped.height(), visible.height());
    m_nLastVValue = m_vScrollBar->value();
    fitScrollBar(m_hScrollBar, mapped.x(), mapped.width(), visible.width());
    m_nLastHValue = m_hScrollBar->value();
    connectScrollBars();
}
