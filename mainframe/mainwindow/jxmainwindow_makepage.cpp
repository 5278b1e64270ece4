// The make page of the main window: the three make steps (preview,
// execution, finished), the page's one-time creation and wiring, a new job
// from the design side, the step from preview to execution, visibility and
// clearing, and the forwarders to the page.

#include "jxmainwindow.h"

#include "Common.h"
#include "JxPageHost.h"
#include "JxToastEx.h"
#include "JxWebCommon.h"
#include "JxWindowHost.h"
#include "NoDragSplitter.h"
#include "WindowTabButton.h"
#include "makepagewindow.h"
#include "plt_manager.h"
#include "view_mainwindow.h"
#include "DorvikLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWidget>
#include <QStackedWidget>
#include <QTimer>
#include <QtDebug>

namespace {

JxWebCommon* sharedBridge()
{
    return JxWindowHost::instance()->sharedBridge();
}

}  // namespace

void JxMainWindow::showMakeView(int page)
{
    supersedePendingPageOpens();
    if (JxWebCommon* bridge = sharedBridge())
        bridge->changeUpperBarIndex(0);
    qCDebug(lcDorvik) << "跳转制作页";
    WindowTabButton* tab = m_tabButtons.value(BAR_CANVAS_TAB);
    if (!tab) {
        addTab(PAGE_CANVAS);
    } else {
        if (tab->isHidden())
            tab->show();
        tab->setChecked(true);
        if (page == PAGE_MAKE_FINISH) {
            tab->setProperty("page", QStringLiteral("make_finish"));
        } else if (page == PAGE_MAKE_EXE) {
            tab->setProperty("page", QStringLiteral("make_exe"));
        } else if (page == PAGE_MAKE_VIEW) {
            tab->setProperty("page", QStringLiteral("make_view"));
            if (m_currentPage == PAGE_MAKE_EXE)
                emit sig_cancel();
        }
    }
    // The step asked for is already on screen: nothing to do. A make page
    // hidden meanwhile (its back button, say, with the canvas not open yet)
    // is shown again.
    if (page == m_currentPage && makeStepIsOnScreen(page))
        return;
    m_currentPage = Page_Type(page);
    m_pageHistory.removeOne(page);
    m_pageHistory.append(page);
    if (m_aiChatWidget && m_aiChatWidget->isVisible())
        m_aiChatWidget->hide();
    if (!m_makePage)
        createMakePage();
    const bool guide = Common::Instance()->isGuide();
    if (JxWebCommon* bridge = sharedBridge())
        bridge->setGuide(guide, false);
    if (m_upperBar)
        m_upperBar->show();
    if (!m_stack)
        return;
    m_stack->setUpdatesEnabled(false);
    if (page == PAGE_MAKE_FINISH) {
        m_stack->hide();
        if (m_mainPageView)
            m_mainPageView->show();
    } else {
        m_stack->setCurrentWidget(m_makePage);
        m_stack->show();
        JxWebCommon* bridge = sharedBridge();
        if (page == PAGE_MAKE_EXE) {
            if (bridge) {
                bridge->setTitleText(tr("cut_Make"));
                bridge->setGuideOverlay(guide);
            }
            if (m_splitter && m_splitter->widget(0) != m_stack)
                swapWebAndStack(true);
            if (m_mainPageView)
                m_mainPageView->show();
            m_makePage->resizeMakeView(false);
        } else if (page == PAGE_MAKE_VIEW) {
            if (bridge)
                bridge->setTitleText(tr("cut_Preview"));
            if (m_mainPageView && m_mainPageView->isVisible())
                m_mainPageView->hide();
            m_makePage->resizeMakeView(true);
        }
    }
    m_stack->setUpdatesEnabled(true);
}

bool JxMainWindow::makeStepIsOnScreen(int page) const
{
    if (page == PAGE_MAKE_FINISH)
        return true;
    return m_makePage && m_stack && m_stack->isVisibleTo(this) && m_stack->currentWidget() == m_makePage;
}

void JxMainWindow::createMakePage()
{
    auto* page = new MakePageWindow(this);
    m_makePage = page;
    page->hide();
    if (m_stack)
        m_stack->addWidget(page);
    QTimer::singleShot(0, this, [this] {
        if (m_makePage)
            installChromeMouseFilterOn(m_makePage);
    });

    connect(page, &MakePageWindow::sig_cancel, this, [this] {
        hideMakeView();
        titlerbarClick(PAGE_CANVAS);
    });
    if (page->metaObject()->indexOfSignal("sig_cutLoading()") >= 0)
        connect(page, SIGNAL(sig_cutLoading()), this, SLOT(onMakeCutLoading()));
    connect(page, &MakePageWindow::sig_cutFinish, this, &JxMainWindow::hideMakeView);
    connect(page, &MakePageWindow::sig_connectMachine, this,
            [] { JxPageHost::call(JxPageHost::instance()->showDeviceConnectionForMakeHook); });
    connect(page, &MakePageWindow::sig_movePlateToast, this, [this](const QString& text) {
        auto* toast = new Jxen::JxToastEx(this);
        toast->setContent(text, Jxen::JxToastEx::Error, false);
        toast->showWithTimeout(3000);
        toast->move(mapToGlobal(QPoint(width() / 2 - toast->width() / 2, 200)));
    });
    connect(page, &MakePageWindow::sig_next, this, &JxMainWindow::onNext);
    connect(page, &MakePageWindow::sig_makeLog, this, &JxMainWindow::slot_makeLog);
    connect(this, &JxMainWindow::sig_cancel, page, &MakePageWindow::slot_cancel);
    connect(this, &JxMainWindow::sig_materPbClicked, page, &MakePageWindow::slot_materPbClicked);
    connect(this, &JxMainWindow::sig_start, page, &MakePageWindow::slot_start);
    connect(this, &JxMainWindow::sig_stop, page, &MakePageWindow::slot_stop);
    connect(this, &JxMainWindow::sig_restart, page, &MakePageWindow::slot_restart);
    connect(this, &JxMainWindow::sig_restartFromCail, page, &MakePageWindow::slot_restartFromCail);
    connect(this, &JxMainWindow::sig_cutNext, page, &MakePageWindow::slot_cutNext);
    connect(this, &JxMainWindow::sig_resetMaterial, page, &MakePageWindow::slot_resetMaterial);
    connect(this, &JxMainWindow::sig_makeUnload, page, &MakePageWindow::slot_makeUnload);
    connect(this, &JxMainWindow::sig_makeUnloadPlate, page, &MakePageWindow::slot_makeUnloadPlate);
    connect(this, &JxMainWindow::sig_hadprinted, page, &MakePageWindow::slot_hadPrinted);
    connect(this, &JxMainWindow::sig_updateMater, page, &MakePageWindow::slot_updateMater);
    connect(this, &JxMainWindow::sig_disconnetFromK7MakeStart, page, &MakePageWindow::slot_disconnetFromK7MakeStart);
    connect(this, &JxMainWindow::sig_guideFeedPaperRead, page, &MakePageWindow::slot_guideFeedPaperRead);

    connect(Common::Instance(), &Common::sig_makeStep, page, [this](int step) {
        JxWebCommon* bridge = sharedBridge();
        if (!bridge)
            return;
        if (step == 4) {
            bridge->setTitleText(tr("cut_AllCompleted"));
        } else {
            const bool guide = Common::Instance()->isGuide();
            bridge->setGuideOverlay(guide);
        }
    });
    emit sig_makePageCreated(page);
}

void JxMainWindow::onMakeCutLoading()
{
    const QList<STRUCT_ELEMENT_DATA> elements =
        m_designWindow ? m_designWindow->getMakeELementData() : QList<STRUCT_ELEMENT_DATA>();
    JxPageHost::call(JxPageHost::instance()->uploadGoodsInfoHook, elements);
}

void JxMainWindow::slot_make(STRUCT_BASE_PLATE_DATA plate, QMap<int, QList<STRUCT_ELEMENT_DATA>> elementsPerMat,
                             QString text, ProjectJsonInfo project, QList<STRUCT_ELEMENT_DATA> elements)
{
    Q_UNUSED(elements)
    showMakeView(PAGE_MAKE_VIEW);
    if (!m_makePage)
        return;
    m_makePage->initMake();
    m_makePage->setPlateData(plate);
    m_makePage->setElementDatas(elementsPerMat, text, project);
    installChromeMouseFilterOn(m_makePage);
}

void JxMainWindow::onNext(QStringList cutTypeList, QString plateType)
{
    JxWindowHost* host = JxWindowHost::instance();
    host->sendMsg(QStringLiteral("MainPage"), QStringLiteral("onMakeViewType"), QStringLiteral("1"));
    QJsonObject object;
    object.insert(QStringLiteral("typeList"), QJsonArray::fromStringList(cutTypeList));
    object.insert(QStringLiteral("plateType"), plateType);
    object.insert(QStringLiteral("curMachine"), Common::Instance()->getCurrentDevice().series);
    JxPageHost::call(JxPageHost::instance()->setMaterialTypeHook, plateType, cutTypeList);
    host->sendMsg(QStringLiteral("MainPage"), QStringLiteral("onMakeTypeList"),
                  QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)));
    QTimer::singleShot(0, this, [this] { showMakeView(PAGE_MAKE_EXE); });
}

void JxMainWindow::setMakeViewVisible(bool visible, bool clear)
{
    if (clear && !visible && m_makePage && !m_makePage->checkMakeCutting()) {
        m_makePage->clear();
        if (Common::Instance()->currentMachineIsK9())
            PLT_Manager::Instance()->clear();
    }
    if (m_stack)
        m_stack->setVisible(visible);
}

bool JxMainWindow::makeViewIsVisible() const
{
    WindowTabButton* tab = m_tabButtons.value(BAR_CANVAS_TAB);
    if (!tab)
        return false;
    const QString page = tab->property("page").toString();
    return page == QLatin1String("make_view") || page == QLatin1String("make_exe")
           || page == QLatin1String("make_finish");
}

void JxMainWindow::hideMakeView()
{
    JxWindowHost::instance()->sendMsg(QStringLiteral("MainPage"), QStringLiteral("onHideMakePage"), QString());
    if (!m_stack)
        return;
    m_stack->hide();
    if (m_makePage)
        m_makePage->resetMakeCut();
}

void JxMainWindow::connectAdapterK7(bool connect)
{
    if (m_makePage)
        m_makePage->connectAdapterK7(connect);
    emit sig_makePageAdapter(7, connect);
}

void JxMainWindow::connectAdapterK9(bool connect)
{
    if (m_makePage)
        m_makePage->connectAdapterK9(connect);
    emit sig_makePageAdapter(9, connect);
    if (!connect)
        JxPageHost::call(JxPageHost::instance()->initCaliHook);
}

void JxMainWindow::finishPrint()
{
    if (m_makePage)
        m_makePage->finishPrint();
}

void JxMainWindow::metricChange(bool inch)
{
    if (m_designWindow)
        m_designWindow->metricChange(inch);
    if (m_makePage)
        m_makePage->metricChange(inch);
}
