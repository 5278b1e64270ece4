// Page switching of the main window: the announced, delayed page requests,
// the page history, the canvas and home pages, the trade of places between
// the main web page and the page stack, and the queries of other parts of
// the program (make button position, empty canvas).

#include "jxmainwindow.h"

#include "Common.h"
#include "FileUtil.h"
#include "JsonPayload.h"
#include "JxHelper.h"
#include "JxTrack.h"
#include "JxWebCommon.h"
#include "JxWindowHost.h"
#include "NoDragSplitter.h"
#include "UploadPageWindow.h"
#include "WindowTabButton.h"
#include "makepagewindow.h"
#include "view_mainwindow.h"
#include "DorvikLog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTimer>
#include <QtDebug>
#include <QtMath>

namespace {

JxMainWindow::PageTiming& pageTimingStore()
{
    static JxMainWindow::PageTiming timing;
    return timing;
}

JxWebCommon* sharedBridge()
{
    return JxWindowHost::instance()->sharedBridge();
}

// The unit of the last session: true for inch.
bool readInchFromUnitFile()
{
    const QString folder = FileUtil::getAppdataDir() + QStringLiteral("/recently used/unti");
    if (!FileUtil::isDirExist(folder))
        return false;
    QFile file(folder + QStringLiteral("/last_unti_seralize.dat"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    QString unit;
    in >> unit;
    return unit == QLatin1String("inch");
}

}  // namespace

void JxMainWindow::setPageTiming(const PageTiming& timing)
{
    pageTimingStore() = timing;
}

JxMainWindow::PageTiming JxMainWindow::pageTiming()
{
    return pageTimingStore();
}

void JxMainWindow::getMakeBtnPosition()
{
    if (!m_upperBar || !m_windowFrame)
        return;
    QQuickItem* root = m_upperBar->rootObject();
    auto* button = root ? root->property("makeButton").value<QQuickItem*>() : nullptr;
    if (!button)
        return;
    const QPointF scene = button->mapToScene(QPointF(0, 0));
    const QPoint inBar(qFloor(scene.x() + 0.5), qFloor(scene.y() + 0.5));
    const QPoint inFrame = m_windowFrame->mapFromGlobal(m_upperBar->mapToGlobal(inBar));
    const QRect rect(inFrame.x() - 5, inFrame.y() - 5, int(button->width() + 10), int(button->height() + 10));
    JxWindowHost::call(JxWindowHost::instance()->reportMakeBtnPositionHook, 1, rect);
}

bool JxMainWindow::dataIsEmpty() const
{
    return !m_designWindow || m_designWindow->getCanvasELementData().isEmpty();
}

void JxMainWindow::announcePageToMainPage(int page)
{
    // The main page shows the view that goes with the page the window opened,
    // told in the title bar's words: a title-bar click told it already, a
    // page the program opened by itself (a replaced canvas, a direct request)
    // is told here. An earlier tab click's page opening while a later
    // click's is still to come is not: the later click told its own.
    if (m_laterTabToldMainPage)
        return;
    const QString text = page == PAGE_HOME ? QStringLiteral("[0, false]") : QStringLiteral("[1, false, false]");
    if (JxWebCommon* bridge = sharedBridge())
        bridge->sendMsgToWeb(QStringLiteral("MainPage"), QStringLiteral("titlerbarClick"), text);
}

void JxMainWindow::titlerbarClick(const int& page)
{
    qCDebug(lcDorvik) << "====titlerbarClick====" << page;
    QString text;
    // The upload page on the home tab is "[0, false, true]": the main page
    // beside it shows its upload panel, not the home page squeezed.
    const WindowTabButton* homeTab = m_tabButtons.value(BAR_HOME_TAB);
    const bool homeShowsUpload = homeTab && homeTab->property("page").toString() == QLatin1String("upload");
    switch (page) {
    case PAGE_HOME: text = homeShowsUpload ? QStringLiteral("[0, false, true]") : QStringLiteral("[0, false]"); break;
    case PAGE_CANVAS: text = QStringLiteral("[1, false, false]"); break;
    case PAGE_MAKE_VIEW: text = QStringLiteral("[1, true]"); break;
    case PAGE_MAKE_EXE:
    case PAGE_MAKE_FINISH:
        text = QStringLiteral("[1, true, true]");
        // The finished step opens at once.
        if (page == PAGE_MAKE_FINISH)
            showMakeView(PAGE_MAKE_FINISH);
        break;
    case PAGE_UPLOAD: {
        text = m_homeTabActive ? QStringLiteral("[0, false, true]") : QStringLiteral("[1, false]");
        const WindowBarItem key = m_homeTabActive ? BAR_HOME_TAB : BAR_CANVAS_TAB;
        if (WindowTabButton* tab = m_tabButtons.value(key))
            tab->setChecked(true);
        if (m_uploadPage)
            m_uploadPage->setShowType(m_homeTabActive ? 0 : 1);
        break;
    }
    case PAGE_MANUAL: text = QStringLiteral("[3, false]"); break;
    default: break;
    }
    if (JxWebCommon* bridge = sharedBridge())
        bridge->sendMsgToWeb(QStringLiteral("MainPage"), QStringLiteral("titlerbarClick"), text);

    const int requested = page;
    const quint64 ticket = m_pageOpenTicket;
    ++m_tabOpensPending;
    QTimer::singleShot(pageTiming().pageOpenMs, this, [this, requested, ticket] {
        --m_tabOpensPending;
        if (ticket != m_pageOpenTicket)
            return;
        const QScopedValueRollback<bool> keep(m_keepPendingPageOpens, true);
        const QScopedValueRollback<bool> told(m_laterTabToldMainPage, m_tabOpensPending > 0);
        switch (requested) {
        case PAGE_HOME: {
            Jxen::JxTrack::refreshMakeSessionId("key_session_id",
                                                Jxen::JxHelper::getDeviceUuid().toUtf8().toStdString());
            WindowTabButton* home = m_tabButtons.value(BAR_HOME_TAB);
            if (!home)
                break;
            home->setChecked(true);
            const QString homePage = home->property("page").toString();
            if (homePage == QLatin1String("main")) {
                showMainPage();
            } else if (homePage == QLatin1String("upload")) {
                showUploadView(-1);
                if (m_uploadPage)
                    m_uploadPage->setShowType(0);
            }
            if (m_upperBar)
                m_upperBar->hide();
            break;
        }
        case PAGE_CANVAS: showCanvasView(); break;
        case PAGE_MAKE_VIEW:
        case PAGE_MAKE_EXE: showMakeView(requested); break;
        case PAGE_UPLOAD: showUploadView(-1); break;
        case PAGE_MANUAL: showManualView(); break;
        default: break;
        }
    });
}

void JxMainWindow::showTargetPage(int page_type, QString data)
{
    const JsonPayload payload(data);
    // "unasked": the main page opens it for the program, not for a click of
    // the user (its answer to the guide's end, a project loaded, the
    // auto-save restored at the start); arriving late, it must not cancel
    // a tab the user clicked meanwhile.
    const QScopedValueRollback<bool> keep(
        m_keepPendingPageOpens, m_keepPendingPageOpens || payload.object.value(QStringLiteral("unasked")).toBool());
    switch (page_type) {
    case PAGE_HOME: showMainPage(); break;
    case PAGE_CANVAS: showCanvasView(); break;
    case PAGE_MAKE_VIEW:
    case PAGE_MAKE_EXE:
    case PAGE_MAKE_FINISH: showMakeView(page_type); break;
    case PAGE_UPLOAD: {
        showUploadView(payload.object.value(QStringLiteral("preIndex")).toInt());
        int showType = 0;
        if (QAbstractButton* checked = m_tabGroup ? m_tabGroup->checkedButton() : nullptr) {
            checked->setProperty("page", QStringLiteral("upload"));
            showType = checked->property("tab_type").toString() == QLatin1String("canvas") ? 1 : 0;
        }
        if (m_uploadPage)
            m_uploadPage->setShowType(showType);
        break;
    }
    case PAGE_MANUAL: showManualView(); break;
    case PAGE_CANVAS_AI:
        showCanvasView();
        showAiChatPanel();
        break;
    default: break;
    }
}

void JxMainWindow::showPrePage()
{
    if (m_pageHistory.isEmpty()) {
        titlerbarClick(PAGE_HOME);
        return;
    }
    const int page = m_pageHistory.takeLast();
    m_pageHistory.removeAll(page);
    titlerbarClick(page);
}

void JxMainWindow::purgeCanvasPages()
{
    for (int i = m_pageHistory.size() - 1; i >= 0; --i) {
        const int page = m_pageHistory.at(i);
        if (page == PAGE_CANVAS || page == PAGE_MAKE_VIEW || page == PAGE_MAKE_EXE || page == PAGE_MAKE_FINISH
            || page == PAGE_UPLOAD)
            m_pageHistory.removeAt(i);
    }
}

void JxMainWindow::canvasTabClick()
{
    WindowTabButton* tab = m_tabButtons.value(BAR_CANVAS_TAB);
    const QString page = tab ? tab->property("page").toString() : QString();
    int target = PAGE_CANVAS;
    if (page == QLatin1String("make_view"))
        target = PAGE_MAKE_VIEW;
    else if (page == QLatin1String("make_exe"))
        target = PAGE_MAKE_EXE;
    else if (page == QLatin1String("make_finish"))
        target = PAGE_MAKE_FINISH;
    titlerbarClick(target);
}

void JxMainWindow::showCanvasView()
{
    supersedePendingPageOpens();
    m_homeTabActive = false;
    if (JxWebCommon* bridge = sharedBridge())
        bridge->changeUpperBarIndex(1);
    if (m_splitter && m_splitter->widget(0) != m_mainPageView)
        swapWebAndStack(false);
    qCDebug(lcDorvik) << "跳转画布页";
    if (WindowTabButton* tab = m_tabButtons.value(BAR_CANVAS_TAB)) {
        if (tab->isHidden())
            tab->show();
        tab->setChecked(true);
        tab->setProperty("page", QStringLiteral("canvas"));
    } else {
        addTab(PAGE_CANVAS);
    }
    if (m_currentPage == PAGE_CANVAS) {
        // The main page may show another view over the canvas (the make
        // panel of a job whose mat chooser was left): it shows the canvas's.
        announcePageToMainPage(PAGE_CANVAS);
        return;
    }
    m_currentPage = PAGE_CANVAS;
    m_pageHistory.removeAll(PAGE_CANVAS);
    m_pageHistory.append(PAGE_CANVAS);
    announcePageToMainPage(PAGE_CANVAS);
    createViewEidtor();

    Common* common = Common::Instance();
    const bool inch = readInchFromUnitFile();
    if (inch != common->getMetric()) {
        common->setMetric(inch);
        if (m_designWindow)
            m_designWindow->metricChange(inch);
        if (m_makePage)
            m_makePage->metricChange(inch);
    }
    // The default fonts of the canvas load once per process.
    static bool defaultFontLoaded = false;
    if (m_designWindow && !defaultFontLoaded) {
        defaultFontLoaded = true;
        m_designWindow->loadDefaultProjectFont(true);
    }

    if (m_mainPageView)
        m_mainPageView->show();
    if (JxWebCommon* bridge = sharedBridge())
        bridge->setGuide(common->isGuide(), false);
    if (m_upperBar)
        m_upperBar->show();
    if (m_stack && m_canvasContainer) {
        m_stack->setCurrentWidget(m_canvasContainer);
        m_stack->show();
        fitWebPanelBesideTheStack();
    }
    updateAiChatGeometry();
}

void JxMainWindow::fitWebPanelBesideTheStack()
{
    if (!m_splitter || !m_stack || !m_mainPageView || m_splitter->count() < 2 || m_splitter->widget(0) != m_mainPageView
        || !m_stack->isVisibleTo(this))
        return;
    const int total = m_splitter->width();
    const int wanted = m_webWidth > 0 ? m_webWidth : kWebPanelWidth;
    if (!m_mainPageView->isVisibleTo(this))
        return;
    // A narrow window narrows the panel first, then the page; a width the
    // page asked for stands. The design window narrows the panel further
    // where that lets its whole tool bar show. The panel is one for the
    // pages beside it (the canvas and the upload page): it keeps the width
    // the canvas gives it on every one of them.
    int web = wanted;
    if (m_webWidth <= 0) {
        const int room = m_designWindow ? total - m_designWindow->wantedWidth() : -1;
        if (room >= kWebPanelToolBarWidth)
            web = qMin(wanted, room);
        else if (total - web < kCanvasPageMinWidth)
            web = qMax(qMin(wanted, kWebPanelMinWidth), total - kCanvasPageMinWidth);
    }
    web = qMax(0, qMin(web, total - m_stack->minimumWidth()));
    m_splitter->setSizes({web, total - web});
}

void JxMainWindow::showMainPage()
{
    supersedePendingPageOpens();
    if (WindowTabButton* home = m_tabButtons.value(BAR_HOME_TAB)) {
        home->setChecked(true);
        home->setProperty("page", QStringLiteral("main"));
    }
    if (m_currentPage == PAGE_HOME)
        return;
    m_currentPage = PAGE_HOME;
    m_pageHistory.removeAll(PAGE_HOME);
    m_pageHistory.append(PAGE_HOME);
    announcePageToMainPage(PAGE_HOME);
    if (m_mainPageView)
        m_mainPageView->show();
    if (m_upperBar)
        m_upperBar->hide();
    if (m_stack)
        m_stack->hide();
    if (m_aiChatWidget)
        m_aiChatWidget->hide();
}

void JxMainWindow::swapWebAndStack(bool stackFirst)
{
    if (!m_splitter || m_splitter->count() < 2)
        return;
    QWidget* first = m_splitter->widget(0);
    QWidget* second = m_splitter->widget(1);
    const int firstWidth = first->width();
    m_splitter->insertWidget(0, second);
    m_splitter->insertWidget(1, first);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({stackFirst ? 330 : m_webWidth, firstWidth});
}

void JxMainWindow::loadSVGSuccess(bool ok)
{
    if (m_uploadPage && m_uploadPage->isVisible())
        m_uploadPage->loadSVGSuccess(ok);
}
