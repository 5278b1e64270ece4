// The main window's queries for other parts of the program (make button
// position, empty canvas), and its page and tab hosting.
//
// TEMPORARY MINIMAL STAND-IN for the page and tab hosting: the design
// window, the upload page, the page tabs and the AI chat panel are not
// hosted by this window yet. Each operation below (from titlerbarClick on)
// records its call as "name" or "name:arguments" in m_pageCallsForStandIn
// and changes nothing else, except slot_make, which also hands the design
// to the make page (jxmainwindow_makepage.cpp); the canvas page is an empty
// container in the page stack.

#include "jxmainwindow.h"

#include "JxWindowHost.h"
#include "makepagewindow.h"

#include <QQuickItem>
#include <QQuickWidget>
#include <QStackedWidget>
#include <QtMath>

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
    // The canvas content lives in the design window; without one the canvas
    // holds nothing.
    return m_designWindow == nullptr;
}

void JxMainWindow::titlerbarClick(const int& page)
{
    m_pageCallsForStandIn << QStringLiteral("titlerbarClick:%1").arg(page);
}

void JxMainWindow::addTab(int pageType)
{
    m_pageCallsForStandIn << QStringLiteral("addTab:%1").arg(pageType);
}

void JxMainWindow::showCanvasView()
{
    m_pageCallsForStandIn << QStringLiteral("showCanvasView");
}

void JxMainWindow::onMakeView(const QString& value, QObject*)
{
    m_pageCallsForStandIn << QStringLiteral("onMakeView:") + value;
}

void JxMainWindow::clearDirty()
{
    m_pageCallsForStandIn << QStringLiteral("clearDirty");
}

void JxMainWindow::resizeWeb(const QString& data)
{
    m_pageCallsForStandIn << QStringLiteral("resizeWeb:") + data;
}

void JxMainWindow::hideAiChatPanel()
{
    m_pageCallsForStandIn << QStringLiteral("hideAiChatPanel");
}

void JxMainWindow::showMainPage()
{
    m_pageCallsForStandIn << QStringLiteral("showMainPage");
}

void JxMainWindow::closeCanvasTab()
{
    m_pageCallsForStandIn << QStringLiteral("closeCanvasTab");
}

void JxMainWindow::resetCanvsTab()
{
    m_pageCallsForStandIn << QStringLiteral("resetCanvsTab");
}

void JxMainWindow::showTargetPage(int page_type, QString data)
{
    m_pageCallsForStandIn << QStringLiteral("showTargetPage:%1,").arg(page_type) + data;
}

void JxMainWindow::updateProjectName(const QString& name)
{
    m_pageCallsForStandIn << QStringLiteral("updateProjectName:") + name;
}

void JxMainWindow::connectAdapterK9(bool connect)
{
    m_pageCallsForStandIn << QStringLiteral("connectAdapterK9:%1").arg(connect);
}

void JxMainWindow::onNext(QStringList cutTypeList, QString plateType)
{
    m_pageCallsForStandIn << QStringLiteral("onNext:") + cutTypeList.join(QLatin1Char('|')) + QLatin1Char(',')
                                 + plateType;
}

void JxMainWindow::slot_make(STRUCT_BASE_PLATE_DATA plate, QMap<int, QList<STRUCT_ELEMENT_DATA>> elementsPerMat,
                             QString text, ProjectJsonInfo project, QList<STRUCT_ELEMENT_DATA> elements)
{
    m_pageCallsForStandIn << QStringLiteral("slot_make:%1|%2|%3|%4|%5")
                                 .arg(plate.name)
                                 .arg(elementsPerMat.size())
                                 .arg(text, project.projectName)
                                 .arg(elements.size());
    // The design goes to the make page, shown as preview.
    showMakeView(3);
    MakePageWindow* page = makePage();
    page->initMake();
    page->setPlateData(plate);
    page->setElementDatas(elementsPerMat, text, project);
}

void JxMainWindow::slot_makeLog(int makeTimes)
{
    m_pageCallsForStandIn << QStringLiteral("slot_makeLog:%1").arg(makeTimes);
}

AIChatStyleItem JxMainWindow::getStyleItemForId(qint64) const
{
    return AIChatStyleItem();
}

void JxMainWindow::createViewEidtor()
{
    if (m_canvasContainer || !m_stack)
        return;
    m_canvasContainer = new QWidget(m_stack);
    m_canvasContainer->setObjectName(QStringLiteral("canvasContainer"));
    m_stack->addWidget(m_canvasContainer);
}
