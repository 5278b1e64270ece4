// The first beginner guide: its start after the machine choice, the steps
// the main page leads it through (their rectangles reported as sub-guide
// steps and shown on the guide overlay), and its end in every way it can
// end: the page skips or finishes it ("skipGuide", handled by the web
// router), the page is closed, reloaded or fails to load, or it never
// reports a step. Each end gives the window its title bar, buttons and
// resizing back and clears the configuration's guide flag, so the guide does
// not come again on the next start.

#include "JxMainFrame.h"

#include "CGlobalNotifyCenter.h"
#include "Common.h"
#include "CommonManager.h"
#include "JxBeginner.h"
#include "JxBubbleWidget.h"
#include "JxCanvasMgr.h"
#include "JxConfigManager.h"
#include "JxWebCommon.h"
#include "JxWebEngine.h"
#include "jxmainwindow.h"
#include "DorvikLog.h"

#include <QEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

// How long the main page has to report the first step of the guide before
// the guide ends without it (a page that never loaded, or stays silent).
int& firstStepWait()
{
    static int ms = 20000;
    return ms;
}

// The overlay's hole is a little larger than the element the page measured.
constexpr int kGuideMargin = 6;
constexpr int kGuideRadius = 12;

}  // namespace

int& JxMainFrame::guideFirstStepWaitMs()
{
    return firstStepWait();
}

JxWebCommon* JxMainFrame::mainPageBridge()
{
    return JxWebEngine::install()->getWebCommon(getMainPageUrl() + QStringLiteral("?page=MainPage"));
}

void JxMainFrame::startFirstGuide()
{
    Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
    if (!config->isBeginnerGuide())
        return;
    if (!m_mainWindow)
        return;
    // Asked again while it runs (the first screens and the restore's end
    // both ask): the running guide and the step it shows stay as they are.
    if (Common::Instance()->isGuide())
        return;
    if (config->isExistenceProject()) {
        // The main page restores the canvas first; its end decides,
        // whether it comes before this or after.
        qCInfo(lcDorvik) << "an unsaved canvas waits in the auto-save: the beginner guide waits for its restore";
        m_guideAwaitsRestore = true;
        return;
    }
    m_guideAwaitsRestore = false;
    m_mainWindow->resetResizableWidget(false);
    JxWebCommon* bridge = mainPageBridge();
    if (bridge)
        bridge->setGuide(true);
    Common::Instance()->setGuide(true);
    watchFirstGuide(bridge);
}

void JxMainFrame::guideAfterRestore(bool restored)
{
    // The restore may end before the start asks for the guide, or after:
    // either way the guide starts once both have happened.
    const bool waited = m_guideAwaitsRestore;
    m_guideAwaitsRestore = false;
    if (restored) {
        // A design made in the guide is back: the user goes on with it.
        if (!Common::Instance()->isGuide())
            Jxen::JxConfigManager::instance()->setBeginnerGuide(false);
        return;
    }
    if (waited)
        startFirstGuide();
}

void JxMainFrame::watchFirstGuide(JxWebCommon* bridge)
{
    stopGuideWatch();
    m_guideStepShown = false;
    if (!m_guideWatch) {
        m_guideWatch = new QTimer(this);
        m_guideWatch->setSingleShot(true);
        connect(m_guideWatch, &QTimer::timeout, this, [this] {
            if (!m_guideStepShown) {
                qCWarning(lcDorvik) << "the main page reported no step of the beginner guide: the guide ends";
                endFirstGuide();
            }
        });
    }
    m_guideWatch->start(firstStepWait());
    // The page goes away (closed, failed, its renderer gone) or loads anew:
    // it can no longer lead the guide.
    m_guideLinks << connect(m_mainWindow, &JxMainWindow::sig_mainPageLost, this, [this] {
        qCInfo(lcDorvik) << "the main page was lost during the beginner guide: the guide ends";
        endFirstGuide();
    });
    if (!bridge)
        return;
    QPointer<JxWebCommon> guarded(bridge);
    m_guideLinks << connect(bridge, &QObject::destroyed, this, [this] { endFirstGuide(); });
    m_guideLinks << connect(bridge, &JxWebCommon::jsInit, this, [this, guarded] {
        if (m_guideStepShown) {
            // Announced again after it led a step: the page was reloaded.
            qCInfo(lcDorvik) << "the main page was reloaded during the beginner guide: the guide ends";
            endFirstGuide();
        } else if (guarded) {
            // Announced only now: it missed the start, which is given again.
            guarded->setGuide(true);
        }
    });
}

void JxMainFrame::stopGuideWatch()
{
    if (m_guideWatch)
        m_guideWatch->stop();
    for (const QMetaObject::Connection& link : qAsConst(m_guideLinks))
        disconnect(link);
    m_guideLinks.clear();
    disconnect(m_guideNextLink);
    m_guideStepShown = false;
    m_pendingGuideStep = -1;
}

void JxMainFrame::addSubGuide(const QString& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isObject())
        return;
    const QJsonObject object = document.object();
    int reported = -1;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const int step = it.key().toInt(nullptr, 10);
        m_subGuideSteps.insert(step, it.value().toObject());
        reported = qMax(reported, step);
    }
    if (reported > 0)
        showPageGuideStep(reported);
}

void JxMainFrame::showPageGuideStep(int step)
{
    if (!m_mainWindow || !Common::Instance()->isGuide())
        return;
    const QJsonObject data = m_subGuideSteps.value(step);
    const QRect area = m_mainWindow->mainPageRectInFrame(
        QRectF(data.value(QLatin1String("x")).toDouble(), data.value(QLatin1String("y")).toDouble(),
               data.value(QLatin1String("width")).toDouble(), data.value(QLatin1String("height")).toDouble()));
    if (area.isNull()) {
        // The page reported it while its view was hidden or not laid out
        // yet (the window still to show, the canvas closing): it shows once
        // the view does, as the page does not report an unmoved step again.
        qCDebug(lcDorvik) << "guide step" << step << "is not on screen yet";
        m_pendingGuideStep = step;
        if (QWidget* view = m_mainWindow->mainPageView())
            view->installEventFilter(this);
        return;
    }
    m_pendingGuideStep = -1;
    m_guideStepShown = true;
    if (m_guideWatch)
        m_guideWatch->stop();
    m_mainWindow->initBeginner();
    Jxen::JxBeginner* guide = Jxen::JxBeginner::instance();
    guide->setStep(Jxen::SkipPageStep);
    const auto arrow = Jxen::JxBubbleWidget::ArrowDirection(data.value(QLatin1String("arrow")).toInt(6));
    const QRect hole = area.adjusted(-kGuideMargin, -kGuideMargin, kGuideMargin, kGuideMargin);
    guide->setFocusArea(hole, kGuideRadius, data.value(QLatin1String("through")).toBool(), true, arrow, QString(),
                        data.value(QLatin1String("text")).toString(), data.value(QLatin1String("next")).toBool());
    // The bubble stays inside the window.
    if (Jxen::JxBubbleWidget* bubble = guide->bubble()) {
        const QRect room = guide->rect().adjusted(8, 8, -8, -8);
        QPoint at = bubble->pos();
        at.setX(qBound(room.left(), at.x(), qMax(room.left(), room.right() - bubble->width())));
        at.setY(qBound(room.top(), at.y(), qMax(room.top(), room.bottom() - bubble->height())));
        bubble->move(at);
        bubble->raise();
        guide->placeSkipButton();
        disconnect(m_guideNextLink);
        m_guideNextLink = connect(bubble, &Jxen::JxBubbleWidget::sig_clickNextStep, this, [this, step] {
            sendMsg(QStringLiteral("MainPage"), QStringLiteral("guideNextStep"), QString::number(step));
        });
    }
    guide->pointFinger(data.value(QLatin1String("finger")).toBool());
    guide->setSkipButton(true);
    if (guide->skipButton())
        guide->skipButton()->raise();
}

bool JxMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pendingGuideStep >= 0 && m_mainWindow && watched == m_mainWindow->mainPageView()
        && (event->type() == QEvent::Show || event->type() == QEvent::Resize)) {
        // After the view's own handling, once its size is set.
        QTimer::singleShot(0, this, [this] {
            if (m_pendingGuideStep >= 0)
                showPageGuideStep(m_pendingGuideStep);
        });
    }
    return QObject::eventFilter(watched, event);
}

bool JxMainFrame::pageLeadsGuide() const
{
    return m_guideStepShown && Common::Instance()->isGuide();
}

void JxMainFrame::endFirstGuide()
{
    stopGuideWatch();
    if (!Common::Instance()->isGuide() && !Jxen::JxBeginner::exists())
        return;
    // The program's end takes the main page with it: the guide was not left
    // and comes again on the next start, and the canvas stays as the close
    // left it (what the user chose to keep or let go of is not marked anew).
    if (quittingFlag().load())
        return;
    Jxen::JxConfigManager::instance()->setBeginnerGuide(false);
    Common::Instance()->setGuide(false);
    finishGuide();
}

void JxMainFrame::endMakePageGuide()
{
    stopGuideWatch();
    finishGuide();
}

void JxMainFrame::finishGuide()
{
    Jxen::JxBeginner::destroyInstance();
    if (JxWebCommon* shared = Jxen::CommonManager::Instance())
        shared->setGuideOverlay(false);
    if (JxWebCommon* bridge = mainPageBridge())
        bridge->setGuide(false, false);
    emit CGlobalNotifyCenter::instance()->sig_hideDeviceConnect();
    sendMsg(QStringLiteral("MainPage"), QStringLiteral("stopGuideToMainPage"), QString());
    if (m_canvasMgr) {
        m_canvasMgr->slot_closePadSettingWidget();
        m_canvasMgr->stopGuideRevertCanvas();
    }
    if (m_mainWindow) {
        m_mainWindow->resetResizableWidget(true);
        m_mainWindow->resetCanvsTab();
    }
}
