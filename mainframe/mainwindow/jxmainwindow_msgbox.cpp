// Overlays over the central frame: the web message box, the QML
// confirmation box, the two shadow masks and widgets shown over a mask. Every
// open mask adds one frame-resize block (the web message box adds none).

#include "jxmainwindow.h"

#include "Common.h"
#include "JsonPayload.h"
#include "JxMaskWidgetBase.h"
#include "JxQuickWidget.h"
#include "JxTitleMgr.h"
#include "JxWebCommon.h"
#include "JxWindowHost.h"
#include "JxWindowPages.h"
#include "MaskBinder.h"
#include "MaskHelper.h"
#include "MaskWidget.h"
#include "QuickWholeRepaint.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

const char kDimStyle[] = "background-color: rgba(0, 0, 0, 76);";
// The size of a message box of the program (the pages' own boxes are the same).
constexpr int kNoticeWidth = 460;
constexpr int kNoticeHeight = 230;
// The panel under the box's view is painted as the card (white, and square
// as the view is): at a fractional scale the view leaves its last row of
// pixels unpainted, and the panel shows there.
const char kNoticeCardStyle[] = "background-color: #ffffff;";

int intOf(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toInt();
}

QString textOf(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toString();
}

}  // namespace

void JxMainWindow::_createMsgBox()
{
    if (m_msgBoxContainer || !m_pages)
        return;
    bool created = false;
    m_msgBoxView = m_pages->acquire(m_msgBoxUrl, this, created, nullptr);
    m_msgBoxContainer = m_pages->getContainer(m_msgBoxUrl);
    m_msgBoxPageAnnounced = false;
    m_msgBoxUnheard = false;
    if (m_msgBoxContainer) {
        m_msgBoxContent = new QWidget(m_msgBoxContainer);
        // The window's questions (the close question among them) lie above
        // the beginner guide's veil and take their answers at every step.
        Jxen::JxMaskWidgetBase::setAboveGuide(m_msgBoxContainer);
    }
    if (JxWebCommon* bridge = m_pages->viewBridge(m_pages->getWebViewFromUrl(m_msgBoxUrl))) {
        JxWindowHost::call(JxWindowHost::instance()->connectWebcomHook, bridge);
        connect(bridge, &JxWebCommon::recvFromJs, this, &JxMainWindow::onMsgBoxPageMessage, Qt::UniqueConnection);
        connect(bridge, &JxWebCommon::jsInit, this, &JxMainWindow::onMsgBoxPageReady, Qt::UniqueConnection);
    }
    if (m_msgBoxContainer) {
        m_msgBoxContainer->hide();
        m_msgBoxContainer->removeEventFilter(this);
    }
}

void JxMainWindow::onMsgBoxPageMessage(const QString& name, const QString& data)
{
    if (name != QLatin1String("showMsgBox"))
        return;
    const JsonPayload payload(data);
    if (payload.type() == 1) {
        showMsgBox(data);
        return;
    }
    if (m_msgBoxContainer) {
        m_msgBoxContainer->hide();
        m_msgBoxContainer->removeEventFilter(this);
    }
}

void JxMainWindow::onMsgBoxPageReady()
{
    m_msgBoxPageAnnounced = true;
    if (!m_msgBoxUnheard)
        return;
    m_msgBoxUnheard = false;
    if (m_msgBoxContainer && m_msgBoxContainer->isVisible())
        _sendMsg(m_msgBoxUrl, QStringLiteral("MsgBoxInfo"),
                 textOf(JsonPayload(m_msgBoxJson).object, "contentText").toUtf8());
}

void JxMainWindow::showMsgBox(const QString& description)
{
    m_msgBoxJson = description;
    const bool existed = !m_msgBoxContainer.isNull();
    _createMsgBox();
    if (!m_msgBoxContainer || !m_msgBoxContent || !m_msgBoxView)
        return;

    const JsonPayload payload(description);
    qCDebug(lcDorvik) << "msgbox-------------";
    const QString style = textOf(payload.object, "styleSheet");
    m_msgBoxContainer->setStyleSheet(style.isEmpty() ? QString::fromLatin1(kDimStyle) : style);
    m_msgBoxContent->setStyleSheet(textOf(payload.object, "contentStyleSheet"));
    const QByteArray contentText = textOf(payload.object, "contentText").toUtf8();

    if (existed) {
        m_msgBoxContainer->show();
        m_msgBoxContainer->raise();
        // A page still loading (it is made with the window) drops what it
        // is sent before it announces itself; it gets the box again then.
        if (!m_msgBoxPageAnnounced)
            m_msgBoxUnheard = true;
        _sendMsg(m_msgBoxUrl, QStringLiteral("MsgBoxInfo"), contentText);
    } else {
        if (payload.object.value(QLatin1String("isClickHide")).toBool())
            m_msgBoxContainer->installEventFilter(this);
        // A page made now must load and announce itself first; the box is
        // posted once, not again on later announcements of the page.
        QPointer<QWidget> view = m_msgBoxView;
        m_pages->onLoadFinished(view, this, [this, view, contentText](bool) {
            JxWebCommon* bridge = m_pages ? m_pages->getWebCommon(m_msgBoxUrl) : nullptr;
            if (!bridge)
                return;
            auto link = std::make_shared<QMetaObject::Connection>();
            *link = connect(
                bridge, &JxWebCommon::jsInit, this,
                [this, view, bridge, contentText, link] {
                    disconnect(*link);
                    runAfter(timing().msgBoxInfoMs, bridge, [this, view, contentText] {
                        _sendMsg(m_msgBoxUrl, QStringLiteral("MsgBoxInfo"), contentText);
                        if (view && m_pages)
                            m_pages->disconnectLoadFinished(view, this);
                        if (m_msgBoxContainer) {
                            m_msgBoxContainer->show();
                            m_msgBoxContainer->raise();
                        }
                        if (m_draggableWidget)
                            m_draggableWidget->raise();
                    });
                },
                Qt::DirectConnection);
        });
    }
    resizeMsgBox(description);
    // The page is drawn by Qt Quick widgets of the view (made again for a
    // new page): at a scale that is no whole number their rows past the
    // page clear, so the card beneath shows there, not what they held.
    for (QQuickWidget* drawn : m_msgBoxView->findChildren<QQuickWidget*>())
        QuickWholeRepaint::install(drawn);
    m_msgBoxView->raise();
    m_msgBoxView->setFocus(Qt::OtherFocusReason);
}

void JxMainWindow::resizeMsgBox(const QString& description)
{
    if (!m_msgBoxContainer || !m_msgBoxContent || !m_msgBoxView || !m_windowFrame)
        return;
    const JsonPayload payload(description);
    const int W = m_windowFrame->width();
    const int H = m_windowFrame->height();
    const int m = m_shadowMargin;
    m_msgBoxContainer->setGeometry(m, m, W, H);
    if (payload.type() == 2) {
        m_msgBoxContent->setGeometry(0, 0, W, H);
        placeInContainer(m_msgBoxContainer, m_msgBoxView, QRect(m, m, W, H));
        return;
    }
    const int contentWidth = intOf(payload.object, "contentWidth");
    const int contentHeight = intOf(payload.object, "contentHeight");
    const int webWidth = intOf(payload.object, "webWidth");
    const int webHeight = intOf(payload.object, "webHeight");
    m_msgBoxContent->setGeometry((W - contentWidth) / 2, (H - contentHeight) / 2, contentWidth, contentHeight);
    placeInContainer(m_msgBoxContainer, m_msgBoxView,
                     QRect((W - webWidth) / 2, (H - webHeight) / 2, webWidth, webHeight));
}

void JxMainWindow::showNotice(const QString& title, const QString& text)
{
    // The box the pages ask with, answered to no page: its OK only closes it.
    QJsonObject content;
    content.insert(QStringLiteral("from"), QString());
    content.insert(QStringLiteral("id"), QString());
    content.insert(QStringLiteral("title"), title);
    content.insert(QStringLiteral("text"), text);
    QJsonObject box;
    box.insert(QStringLiteral("type"), 1);
    box.insert(QStringLiteral("isClickHide"), true);
    box.insert(QStringLiteral("contentText"), QString::fromUtf8(QJsonDocument(content).toJson(QJsonDocument::Compact)));
    box.insert(QStringLiteral("contentStyleSheet"), QString::fromLatin1(kNoticeCardStyle));
    for (const char* key : {"contentWidth", "webWidth"})
        box.insert(QLatin1String(key), kNoticeWidth);
    for (const char* key : {"contentHeight", "webHeight"})
        box.insert(QLatin1String(key), kNoticeHeight);
    showMsgBox(QString::fromUtf8(QJsonDocument(box).toJson(QJsonDocument::Compact)));
}

void JxMainWindow::hideMsgBox()
{
    if (!m_msgBoxContainer)
        return;
    m_msgBoxContainer->hide();
    m_msgBoxContainer->removeEventFilter(this);
}

void JxMainWindow::showMsgbox()
{
    auto* box = new JxQuickWidget(this, true, true);
    m_quickMsgBox = box;
    connect(box, &JxQuickWidget::statusChanged, this, [this, box](QQuickWidget::Status status) {
        if (status != QQuickWidget::Ready)
            return;
        QObject* root = box->rootObject();
        if (!root) {
            qCWarning(lcDorvik) << "rootObject null";
            return;
        }
        connect(root, SIGNAL(close()), this, SLOT(slot_closeMsgbox()));
        if (QObject* popup = root->property("popup").value<QObject*>())
            QMetaObject::invokeMethod(popup, "alert", Q_ARG(QVariant, QVariant(tr("操作成功"))));
    });
    box->setSource(QUrl(QStringLiteral("qrc:/ui/qml/MsgBox/Root.qml")));
    box->setGeometry(0, 0, width(), height());
    box->show();
    box->activateWindow();
}

void JxMainWindow::slot_closeMsgbox()
{
    if (m_quickMsgBox)
        m_quickMsgBox->hide();
}

// --- Shadow masks ---

void JxMainWindow::showShadowMaskImpl(QPointer<QWidget>& mask, bool raiseDraggable, const QString& styleSheet,
                                      bool onTop)
{
    if (!m_windowFrame)
        return;
    if (!mask) {
        mask = new QWidget(m_windowFrame);
        // The dim of a box keeps its place under the box, above the guide.
        Jxen::JxMaskWidgetBase::setAboveGuide(mask);
    }
    if (mask->isVisibleTo(this))
        return;
    mask->setStyleSheet(styleSheet);
    if (onTop)
        mask->setWindowFlag(Qt::WindowStaysOnTopHint);
    mask->setGeometry(0, 0, m_windowFrame->width(), m_windowFrame->height());
    mask->show();
    mask->raise();
    if (onTop && JxWindowHost::instance()->titleManagerHook) {
        QTimer::singleShot(timing().titleHideMs, this, [] {
            if (JxTitleMgr* titles = JxWindowHost::instance()->titleManager())
                titles->hide();
        });
    }
    if (raiseDraggable && m_draggableWidget)
        m_draggableWidget->raise();
    pushFrameResizeBlock();
}

void JxMainWindow::showShadowMask(bool raiseDraggable, QString styleSheet)
{
    if (Common::Instance()->isGuide())
        return;
    showShadowMaskImpl(m_shadowMask, raiseDraggable, styleSheet, true);
}

void JxMainWindow::showShadowMask2(bool raiseDraggable, QString styleSheet)
{
    // The canvas page's loading view is hidden by the canvas-common object,
    // which exists only with the design window.
    showShadowMaskImpl(m_shadowMask2, raiseDraggable, styleSheet, false);
}

void JxMainWindow::hideShadowMaskImpl(QWidget* mask)
{
    if (!mask)
        return;
    const bool wasVisible = mask->isVisibleTo(this);
    mask->hide();
    if (wasVisible)
        popFrameResizeBlock();
}

void JxMainWindow::hideShadowMask()
{
    hideShadowMaskImpl(m_shadowMask);
}

void JxMainWindow::hideShadowMask2()
{
    hideShadowMaskImpl(m_shadowMask2);
}

bool JxMainWindow::checkMask()
{
    if (m_shadowMask2 && m_shadowMask2->isVisibleTo(this))
        return true;
    return m_shadowMask && m_shadowMask->isVisibleTo(this);
}

// --- Widgets over a mask ---

void JxMainWindow::showWithMask(QWidget* widget, bool inLayout)
{
    QWidget* mask = inLayout ? Jxen::MaskHelper::showWithMaskLayout(m_windowFrame, widget)
                             : Jxen::MaskHelper::showWithMask(m_windowFrame, widget);
    if (mask && m_windowFrame)
        mask->setGeometry(0, 0, m_windowFrame->width(), m_windowFrame->height());
    if (Jxen::MaskBinder* binder = Jxen::MaskBinder::from(widget))
        connect(binder, &Jxen::MaskBinder::sig_activeResize, this, &JxMainWindow::Resizeactive);
    if (m_draggableWidget)
        m_draggableWidget->raise();
    pushFrameResizeBlock();
}

void JxMainWindow::Resizeactive()
{
    popFrameResizeBlock();
}

void JxMainWindow::hideWithMask(QWidget* widget)
{
    if (!widget)
        return;
    Jxen::MaskBinder* binder = Jxen::MaskBinder::from(widget);
    if (!binder) {
        widget->hide();
        return;
    }
    popFrameResizeBlock();
    binder->requestHide();
}

void JxMainWindow::raiseDrag()
{
    if (m_draggableWidget)
        m_draggableWidget->raise();
    pushFrameResizeBlock();
}
