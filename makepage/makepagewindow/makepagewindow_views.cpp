// The make page's two views (preview, execution), the placement of its free
// widgets, the canvas scroll bars, the ending of card drags and the page's
// warning box.

#include "makepagewindow.h"

#include "GridPreviewPage.h"
#include "JxFlowLayout.h"
#include "JxWarningWidget.h"
#include "MakeHideElementListFrame.h"
#include "MakeIndicator.h"
#include "canvasview.h"
#include "makeeditplatewidget.h"
#include "matersetwidget.h"

#include "Common.h"
#include "JxTrack.h"
#include "PropertiesNode.h"
#include "device_manager.h"
#include "DorvikLog.h"

#include <QApplication>
#include <QDebug>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>

namespace {
// Set by the first show of any make page.
bool g_firstShowDone = false;

void registerPage(const char* code, const char* name, const char* title)
{
    sensors_analytics::PropertiesNode node;
    node.SetString("page_code", code);
    node.SetString("page_name", name);
    node.SetString("$title", title);
    Jxen::JxTrack::registerCommonProperties(node);
}

int hiddenElementCount(const CanvasView* canvas)
{
    int count = 0;
    if (canvas)
        for (const ELEMENT_INFO& e : canvas->getElementInfoMap())
            if (!e.isVisible)
                ++count;
    return count;
}
}  // namespace

void MakePageWindow::resizeMakeView(bool preview)
{
    if (!preview) {
        registerPage("dorpc00018", "cut_execute", "制作执行页");
        m_cutSeconds = 0;
        m_penPasses = 0;
        m_bladePasses = 0;
        for (QWidget* w : {static_cast<QWidget*>(m_nextButton), static_cast<QWidget*>(m_hiddenButton),
                           static_cast<QWidget*>(m_scaleFrame)})
            if (w)
                w->hide();
        return;
    }
    if (Common::Instance()->isGuide()) {
        QTimer::singleShot(m_guideFocusDelayMs, this, [this] {
            if (m_nextButton)
                emit sig_guideFocus(getNextStepRect(), 4, tr("cut_confirmmat_click"));
        });
    }
    registerPage("dorpc00017", "cut_preview", "制作预览页");
    if (m_nextButton)
        m_nextButton->show();
    if (m_materSetFrame)
        m_materSetFrame->setEnabled(true);
    hideOverlay();
    const bool gridShown = m_viewStack && m_viewStack->currentIndex() == 1;
    for (MaterSetWidget* card : qAsConst(m_cards))
        if (card)
            card->setCheckState(!gridShown && card->getIndex() == m_currentIndex);
    if (m_hiddenButton) {
        if (hiddenElementCount(m_canvasView) > 0) {
            m_hiddenButton->show();
            m_hiddenButton->adjustSize();
            placeHiddenButton();
        } else {
            m_hiddenButton->hide();
        }
    }
    if (m_scaleFrame)
        m_scaleFrame->show();
    if (m_countEdit) {
        m_countEdit->show();
        m_addCountButton->show();
        m_subCountButton->show();
        m_countLabel->setText(m_countEdit->text());
        m_countLabel->hide();
    }
}

QRect MakePageWindow::getNextStepRect() const
{
    if (!m_nextButton)
        return {};
    QRect r = m_nextButton->geometry();
    if (m_popupFrame)
        r.moveTopLeft(m_nextButton->mapTo(m_popupFrame.data(), QPoint(0, 0)));
    return r.adjusted(-5, -5, 5, 5);
}

void MakePageWindow::hideOverlay()
{
    if (m_overlay)
        m_overlay->hide();
    if (Common::Instance()->isGuide() && m_makeStarted)
        emit sig_guideFocus(QRect(), 0, QString());
}

void MakePageWindow::placeScaleFrame()
{
    if (m_scaleFrame)
        m_scaleFrame->move((m_materSetFrame ? m_materSetFrame->width() : 0) + 20,
                           height() - m_scaleFrame->height() - 20);
}

void MakePageWindow::placeNextButton()
{
    if (m_nextButton)
        m_nextButton->move(width() - m_nextButton->width() - 20, height() - m_nextButton->height() - 20);
}

void MakePageWindow::placeHideElementList()
{
    if (m_hideElementList && m_hiddenButton)
        m_hideElementList->move(
            MakeHideElementListFrame::placement(m_hiddenButton->geometry(), m_hideElementList->size(), width()));
}

void MakePageWindow::showWarnMessage(const QString& content)
{
    if (m_loadingWidget)
        m_loadingWidget->close();
    if (m_pauseWidget)
        m_pauseWidget->close();
    if (!isVisible())
        return;
    showShadowMask();
    QWidget* frame = m_popupFrame ? m_popupFrame.data() : this;
    if (!m_warnWidget) {
        auto* box = new MakeWarningWidget(frame);
        box->setWarnContent(content);
        box->setFixedWidth(484);
        box->setMinimumHeight(190);
        m_warnWidget = box;
        connect(box, &QObject::destroyed, this, [this] { hideShadowMask(); });
        connect(box, &MakeWarningWidget::sig_Ok, this, [this, box] {
            m_isCutting = false;
            if (m_materSetFrame)
                m_materSetFrame->setEnabled(true);
            hideOverlay();
            box->close();
            ejectMaterial(false);
            emit sig_initCut();
        });
    }
    m_warnWidget->setWarnContent(content);
    m_warnWidget->adjustSize();
    m_warnWidget->move(frame->width() / 2 - m_warnWidget->width() / 2,
                       frame->height() / 2 - m_warnWidget->height() / 2);
    m_warnWidget->show();
    m_warnWidget->raise();
}

void MakePageWindow::ejectMaterial(bool rightNow)
{
    Common* c = Common::Instance();
    if (c->currentMachineIsK9() || c->currentMachineIsK8())
        m_deviceFront->execCommand(3);
    else if (rightNow)
        m_deviceFront->requestPaperEjectionRightNow();
    else
        m_deviceFront->requestPaperEjection();
}

// ---- Canvas scroll bars ----

void MakePageWindow::slot_canvasHBarValueChanged(int value)
{
    if (!m_canvasView)
        return;
    const int d = value - m_lastHBarValue;
    m_lastHBarValue = value;
    m_canvasView->moveCanvas(d, 0);
}

void MakePageWindow::slot_canvasVBarValueChanged(int value)
{
    if (!m_canvasView)
        return;
    const int d = value - m_lastVBarValue;
    m_lastVBarValue = value;
    m_canvasView->moveCanvas(0, d);
}

void MakePageWindow::slot_canvasScrollRange(int hValue, int vValue)
{
    disconnect(m_canvasHBar, &QScrollBar::valueChanged, this, &MakePageWindow::slot_canvasHBarValueChanged);
    disconnect(m_canvasVBar, &QScrollBar::valueChanged, this, &MakePageWindow::slot_canvasVBarValueChanged);
    m_canvasHBar->setRange(0, hValue);
    m_canvasHBar->setVisible(hValue != 0);
    m_canvasVBar->setRange(0, vValue);
    m_canvasVBar->setVisible(vValue != 0);
    if (m_canvasView) {
        const QRectF r = m_canvasView->getScrollRect();
        m_canvasVBar->setValue(int(-r.y()));
        m_canvasHBar->setValue(int(-r.x()));
    }
    m_lastVBarValue = m_canvasVBar->value();
    m_lastHBarValue = m_canvasHBar->value();
    connect(m_canvasHBar, &QScrollBar::valueChanged, this, &MakePageWindow::slot_canvasHBarValueChanged);
    connect(m_canvasVBar, &QScrollBar::valueChanged, this, &MakePageWindow::slot_canvasVBarValueChanged);
}

void MakePageWindow::slot_canvasWheel(int delta)
{
    disconnect(m_canvasVBar, &QScrollBar::valueChanged, this, &MakePageWindow::slot_canvasVBarValueChanged);
    const int max = m_canvasVBar->maximum();
    const int min = m_canvasVBar->minimum();
    const int v = m_canvasVBar->value();
    m_lastVBarValue = v;
    const bool atEnd = (delta > 0 && v == max) || (delta < 0 && v == min);
    if (!atEnd && !m_canvasVBar->isHidden()) {
        const int n = qBound(min, v + delta, max);
        if (m_canvasView)
            m_canvasView->moveCanvas(0, n - v);
        m_lastVBarValue = n;
        m_canvasVBar->setValue(n);
    }
    connect(m_canvasVBar, &QScrollBar::valueChanged, this, &MakePageWindow::slot_canvasVBarValueChanged);
}

// ---- Events ----

void MakePageWindow::resizeEvent(QResizeEvent* event)
{
    qCDebug(lcDorvik) << "MakePageWindow=========resizeEvent==========";
    QWidget::resizeEvent(event);
    placeHideElementList();
    if (m_canvasView)
        m_canvasView->updateSize();
    QWidget* frame = m_popupFrame ? m_popupFrame.data() : this;
    if (m_warnWidget)
        m_warnWidget->move(frame->width() / 2 - m_warnWidget->width() / 2,
                           frame->height() / 2 - m_warnWidget->height() / 2);
    if (QWidget* edit = m_editPlateWidget) {
        edit->setFixedSize(560, qMin(frame->height(), 714));
        edit->move(width() / 2 - edit->width() / 2, height() / 2 - edit->height() / 2);
    }
    if (m_movePlateWidget && m_movePlateWidget->isVisible())
        m_movePlateWidget->move(width() / 2 - m_movePlateWidget->width() / 2,
                                height() / 2 - m_movePlateWidget->height() / 2);
    if (m_overlay)
        m_overlay->setGeometry(rect());
    placeScaleFrame();
    placeHiddenButton();
    placeNextButton();
    for (QWidget* box : {static_cast<QWidget*>(m_disconnectWarning.data()), m_machineWarnBox.data()})
        if (box)
            box->setGeometry(0, 0, frame->width(), frame->height());
    updatePlateListSize();
}

void MakePageWindow::showEvent(QShowEvent* event)
{
    qCDebug(lcDorvik) << "MakePageWindow=========showEvent==========";
    QWidget::showEvent(event);
    if (!g_firstShowDone) {
        if (m_canvasView)
            m_canvasView->updateSize();
        g_firstShowDone = true;
    }
    placeScaleFrame();
    placeHiddenButton();
    placeNextButton();
    updatePlateListSize();
    emit changeMakeMode();
}

void MakePageWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    qCDebug(lcDorvik) << "MakePageWindow=========hideEvent==========" << (m_makeStarted ? "true" : "false");
}

void MakePageWindow::endCardDrag()
{
    m_dragScrollDirection = 1;
    if (m_dragScrollTimer)
        m_dragScrollTimer->stop();
    if (m_dropIndicator) {
        if (m_cardLayout)
            m_cardLayout->removeWidget(m_dropIndicator);
        m_dropIndicator->hide();
    }
}

void MakePageWindow::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragScrollDirection = 1;
    m_dragScrollTimer->stop();
    QWidget::mouseReleaseEvent(event);
}

void MakePageWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void MakePageWindow::dragLeaveEvent(QDragLeaveEvent* event)
{
    endCardDrag();
    QWidget::dragLeaveEvent(event);
}

void MakePageWindow::dropEvent(QDropEvent* event)
{
    const QString value = QString::fromUtf8(event->mimeData()->data(QStringLiteral("index")));
    slot_dropOver(value.toInt());
}

bool MakePageWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (m_scaleFrame && watched == m_scaleFrame) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            const bool hover = event->type() == QEvent::Enter;
            for (QWidget* child : m_scaleFrame->findChildren<QWidget*>()) {
                child->setProperty("hover", hover);
                child->style()->unpolish(child);
                child->style()->polish(child);
                child->update();
            }
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint p = mouse->screenPos().toPoint();
        bool insidePage = false;
        for (QWidget* w = QApplication::widgetAt(p); w; w = w->parentWidget()) {
            if (w->window() == window()) {
                insidePage = QRect(mapToGlobal(QPoint(0, 0)), size()).contains(p);
                break;
            }
        }
        if (!insidePage) {
            endCardDrag();
            if (m_gridPage)
                m_gridPage->overDrag();
        }
    }
    return QWidget::eventFilter(watched, event);
}
