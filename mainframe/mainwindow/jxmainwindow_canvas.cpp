// The canvas page of the main window: the design window beside the AI chat
// panel in the page stack, its wiring to this window and to the window's
// project-loading front, and the AI chat panel sized against the main web
// page (the two share 460 px).

#include "jxmainwindow.h"

#include "JxWholeRepaint.h"
#include "AIChatController.h"
#include "JxQuickWidget.h"
#include "Common.h"
#include "JsonPayload.h"
#include "CanvasToolBar.h"
#include "JxBeginner.h"
#include "JxCanvasCommon.h"
#include "JxConfigManager.h"
#include "JxPageHost.h"
#include "JxToastEx.h"
#include "JxWebCommon.h"
#include "JxWindowHost.h"
#include "JxWindowPages.h"
#include "NoDragSplitter.h"
#include "view_mainwindow.h"
#include "DorvikLog.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlError>
#include <QQmlContext>
#include <QQuickWidget>
#include <QStackedWidget>
#include <QtDebug>

namespace {

constexpr int kSharedWidth = 460;

}  // namespace

void JxMainWindow::createViewEidtor()
{
    if (m_designWindow || !m_stack)
        return;
    auto* design = new View_MainWindow(this, nullptr);
    m_designWindow = design;
    design->setWindowFlags(Qt::FramelessWindowHint);
    design->setAttribute(Qt::WA_TranslucentBackground);
    design->setAttribute(Qt::WA_MouseTracking);
    // The window's toasts show below the tool bar, never over its labels.
    Jxen::JxToastEx::keepClearOfToasts(design->canvasToolBar());

    ensureAiChatWidget();
    m_canvasContainer = new QWidget(this);
    m_canvasContainer->setObjectName(QStringLiteral("canvasContainer"));
    auto* layout = new QHBoxLayout(m_canvasContainer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (m_aiChatWidget)
        layout->addWidget(m_aiChatWidget);
    layout->addWidget(design);
    m_stack->addWidget(m_canvasContainer);

    // The design window's own notices handled here; the canvas manager's
    // rows are made by the application frame on sig_designWindowCreated.
    connect(design, &View_MainWindow::sig_layerCtrlFramHelp, this, &JxMainWindow::onLayerPanelHelp);
    connect(design, &View_MainWindow::sig_newCanvas, this, [] {
        JxWindowHost::instance()->sendMsg(QStringLiteral("MainPage"), QStringLiteral("NewCanvas"), QStringLiteral("1"));
    });
    connect(design, &View_MainWindow::sig_resetProjectName, this,
            [] { JxPageHost::call(JxPageHost::instance()->setProjectNameHook, QString()); });
    connect(design, &View_MainWindow::sig_changePage, this,
            [] { JxPageHost::call(JxPageHost::instance()->showSettingViewHook); });
    connect(design, &View_MainWindow::canvasItemChange, this, &JxMainWindow::announceCanvasChange);
    // A restore that brought nothing back (the auto-save file missing,
    // damaged or empty) leaves no unsaved mark, neither for the next project
    // opened nor for the next start. The main page speaks of the restore only
    // once it knows how it ended.
    connect(design, &View_MainWindow::canvasRestoreEnded, this, [this](bool restored) {
        if (!restored) {
            m_nextLoadUnsaved = false;
            Jxen::JxConfigManager::instance()->setExistenceProject(false);
        }
        _sendMsg(m_mainPageUrl, QStringLiteral("canvasRestored"), restored ? QByteArray("1") : QByteArray("0"));
        emit canvasRestoreEnded(restored);
    });
    connect(this, &JxMainWindow::sig_mousePressPos, design, &View_MainWindow::slot_mousePressPos);

    JxCanvasCommon* common = canvasCommon();
    connect(common, &JxCanvasCommon::sigPhraseDatas, design, &View_MainWindow::onPhraseDatas);
    connect(common, &JxCanvasCommon::sigImageDatas, design, &View_MainWindow::onImageDatas);
    connect(common, &JxCanvasCommon::sigFontData, design, &View_MainWindow::slot_fontData);
    connect(common, &JxCanvasCommon::sigSVGFontData, design, &View_MainWindow::slot_SVGFontDataByAddText);
    connect(common, &JxCanvasCommon::sigAddSVGShapeData, design, &View_MainWindow::slot_addSVGShapeData);
    connect(common, &JxCanvasCommon::sig_materialNodeData, design, &View_MainWindow::slot_materialNodeData);
    emit sig_designWindowCreated(design);
}

void JxMainWindow::onLayerPanelHelp()
{
    JxPageHost* pages = JxPageHost::instance();
    if (pages->isDeviceConnectionVisibleHook && pages->isDeviceConnectionVisibleHook())
        return;
    if (!Jxen::JxConfigManager::instance()->isBeginnerGuide()) {
        if (JxWebCommon* bridge = m_pages ? m_pages->getWebCommon(m_mainPageUrl) : nullptr)
            bridge->setGuide(true, false);
        Common::Instance()->setGuide(true);
    }
    JxWindowHost::instance()->sendMsg(QStringLiteral("MainPage"), QStringLiteral("secondaryGuide"), QString());
    showMainPage();
    initBeginner();
}

QWidget* JxMainWindow::aiChatWidget() const
{
    return m_aiChatWidget;
}

AIChatController* JxMainWindow::aiChatController() const
{
    return m_aiChatController;
}

void JxMainWindow::createAiChatController()
{
    if (m_aiChatController)
        return;
    m_aiChatController = new AIChatController(this);
    AIChatHost host;
    QPointer<JxMainWindow> self(this);
    host.mainWindow = [self]() -> QWidget* { return self.data(); };
    host.hasCanvasManager = [] { return JxWindowHost::instance()->hasCanvasManager(); };
    host.reportEvent = [](const QString& event, const QJsonObject& page, const QJsonObject& element) {
        JxPageHost::call(JxPageHost::instance()->reportEventHook, event, page, element);
    };
    // The user centre takes its feedback arguments as texts: each reason
    // option goes as its compact JSON object.
    host.showFeedBackView = [](int function, const QVariantList& tagOptions) {
        QStringList arguments;
        for (const QVariant& option : tagOptions)
            arguments << QString::fromUtf8(
                QJsonDocument(QJsonObject::fromVariantMap(option.toMap())).toJson(QJsonDocument::Compact));
        JxPageHost::call(JxPageHost::instance()->showFeedBackViewHook, function, arguments);
    };
    host.createPreviewWindow = [](QWidget* parent) {
        auto* window = new JxQuickWidget(parent, true, true);
        window->setCanClose(true);
        return AIChatPreviewWindow{window, window->view()};
    };
    m_aiChatController->setHost(host);
    m_aiChatController->prepareForDisplay();
}

void JxMainWindow::ensureAiChatWidget()
{
    if (m_aiChatWidget)
        return;
    createAiChatController();
    auto* widget = new QQuickWidget(this);
    Jxen::JxWholeRepaint::install(widget);
    widget->setResizeMode(QQuickWidget::SizeRootObjectToView);
    widget->setAttribute(Qt::WA_TranslucentBackground);
    widget->setClearColor(Qt::transparent);
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(QStringLiteral("background: transparent;"));
    widget->hide();
    m_aiChatWidget = widget;
    connect(widget, &QQuickWidget::statusChanged, this, [widget](QQuickWidget::Status status) {
        if (status == QQuickWidget::Error)
            qCWarning(lcDorvik) << "load AI chat qml failed:" << widget->errors();
    });
    disconnect(m_aiAddSvgConnection);
    m_aiAddSvgConnection =
        connect(m_aiChatController, &AIChatController::sig_addSvgData, this,
                [this](const QByteArray& svg, const QString& name, qint64 id, bool) { onAiSvgData(svg, name, id); });
    m_aiChatController->attachWidget(widget);
    JxQuickWidget::shareWebBridge(widget);
    widget->setSource(QUrl(QStringLiteral("qrc:/ui/qml/AI/AIChatStack.qml")));
}

void JxMainWindow::onAiSvgData(const QByteArray& svg, const QString& name, qint64 id)
{
    if (!m_designWindow)
        return;
    GoodsInfo goods;
    goods.id = QString::number(id);
    goods.type = 6;
    m_designWindow->_addSVGShapeData(svg, QVector<GoodsInfo>{goods}, QVector<QString>(), MaterialType(6), name, id,
                                     true);
}

void JxMainWindow::showAiChatPanel()
{
    QJsonObject page;
    page.insert(QStringLiteral("page_code"), QStringLiteral("dorpc00006"));
    page.insert(QStringLiteral("page_name"), QStringLiteral("graphic"));
    page.insert(QStringLiteral("page_title"), QStringLiteral("画布"));
    QJsonObject element;
    element.insert(QStringLiteral("element_type"), QStringLiteral("button"));
    element.insert(QStringLiteral("element_name"), QStringLiteral("AImake"));
    element.insert(QStringLiteral("element_title"), QStringLiteral("AI创作"));
    JxPageHost::call(JxPageHost::instance()->reportEventHook, QStringLiteral("PCElementClick"), page, element);
    ensureAiChatWidget();
    m_aiPanelShown = true;
    if (m_aiChatController)
        m_aiChatController->prepareForDisplay();
    updateAiChatGeometry();
}

void JxMainWindow::hideAiChatPanel()
{
    m_aiPanelShown = false;
    if (m_aiChatController)
        m_aiChatController->closeImagePreview();
    if (m_aiChatWidget)
        m_aiChatWidget->hide();
}

void JxMainWindow::updateAiChatGeometry()
{
    QQuickWidget* widget = m_aiChatWidget;
    if (!widget)
        return;
    const bool wanted =
        m_aiPanelShown && m_currentPage == PAGE_CANVAS && isVisible() && widget->status() != QQuickWidget::Error;
    if (!wanted) {
        widget->hide();
        return;
    }
    int webWidth = kSharedWidth;
    if (m_mainPageView && m_mainPageView->width() > 0)
        webWidth = m_mainPageView->width();
    else if (m_webWidth > 0)
        webWidth = m_webWidth;
    int height = 0;
    if (m_splitter)
        height = m_splitter->height();
    else if (m_mainPageView)
        height = m_mainPageView->height();
    if (height <= 0 && m_mainPageView)
        height = m_mainPageView->height();
    if (height <= 0)
        height = this->height();
    if (webWidth < kSharedWidth && height > 0) {
        widget->setFixedWidth(kSharedWidth - webWidth);
        widget->show();
        widget->raise();
    } else {
        widget->hide();
    }
}

void JxMainWindow::resizeWeb(const QString& data)
{
    const JsonPayload payload(data);
    if (payload.error == 0 && payload.object.contains(QStringLiteral("width"))) {
        m_webWidth = payload.object.value(QStringLiteral("width")).toInt();
        fitWebPanelBesideTheStack();
    }
    updateAiChatGeometry();
}

AIChatStyleItem JxMainWindow::getStyleItemForId(qint64 id) const
{
    return m_aiChatController ? m_aiChatController->getStyleItemForId(id) : AIChatStyleItem();
}
