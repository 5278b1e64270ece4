// The document's element records passed on to the layer panel, the
// announcement of every design change (canvasItemChange), device and unit
// changes, and the queries other parts of the application ask the window.

#include "view_mainwindow.h"

#include "EditorHost.h"
#include "editorview.h"

#include "CanvasToolBar.h"
#include "JxToast.h"
#include "JxToolMenu.h"
#include "LayerCtrlFrame.h"

#include <QTimer>

void View_MainWindow::announceDesignChange()
{
    if (!m_bNewCanvas)
        emit canvasItemChange();
}

void View_MainWindow::slot_addSvgRootElement(QList<STRUCT_ELEMENT_DATA> elements, std::wstring rootId,
                                             QList<STRUCT_ELEMENT_DATA> selectInfos)
{
    // The whole list is newer than every update still waiting for its shot.
    ++m_layerListsGiven;
    if (m_layerCtrlFrame)
        m_layerCtrlFrame->addSvgRootElement(elements, rootId, selectInfos);
    announceDesignChange();
}

void View_MainWindow::slot_addElement(QVector<STRUCT_ELEMENT_DATA> elements)
{
    if (elements.isEmpty())
        return;
    if (m_layerCtrlFrame)
        m_layerCtrlFrame->addElement(elements);
}

void View_MainWindow::slot_removeElement(QVector<STRUCT_ELEMENT_DATA> elements)
{
    if (elements.isEmpty())
        return;
    if (m_layerCtrlFrame)
        m_layerCtrlFrame->removeChildElements(elements);
    announceDesignChange();
}

void View_MainWindow::slot_updateElement(QVector<STRUCT_ELEMENT_DATA> elements)
{
    if (elements.isEmpty())
        return;
    ++m_layerUpdatesWaiting;
    const int list = m_layerListsGiven;
    QTimer::singleShot(kLayerUpdateDelayMs, this, [this, elements, list] {
        --m_layerUpdatesWaiting;
        // Records made before a whole list given since (a step undone
        // meanwhile, say) would put older names and shapes over its rows.
        if (m_layerCtrlFrame && list == m_layerListsGiven)
            m_layerCtrlFrame->updateElementData(elements);
        announceDesignChange();
    });
}

void View_MainWindow::slot_selectElement(ELEMENT_DATA element, bool checked)
{
    if (m_layerCtrlFrame)
        m_layerCtrlFrame->addSelectItem(element, checked ? QStringLiteral("true") : QStringLiteral("false"));
}

void View_MainWindow::slot_selectElements(QList<STRUCT_ELEMENT_DATA> elements)
{
    if (m_layerCtrlFrame)
        m_layerCtrlFrame->addSelectItems(elements);
}

void View_MainWindow::slot_clearAllSelectElement()
{
    if (m_layerCtrlFrame)
        m_layerCtrlFrame->clearAllSelect();
}

void View_MainWindow::slot_showWarnContent(QString content)
{
    Jxen::JxToast::showToastEx(content, Jxen::JxToastEx::ToastType(3), EditorHost::instance()->mainWindow(), false,
                               kToastMs);
}

void View_MainWindow::slot_saveDoProject()
{
    emit canvasItemChange();
}

void View_MainWindow::slot_selectElement(QStringList ids)
{
    if (!m_editorView)
        return;
    connectSelectionEcho(false);
    m_editorView->addSelectElement(ids);
    connectSelectionEcho(true);
}

// ---- Device, unit and panel notices ------------------------------------------------------

void View_MainWindow::deviceChange(Jxen::_Jx_DEVICE_DATA device)
{
    if (m_canvasToolBar)
        m_canvasToolBar->deviceChange(device);
    if (m_editorView)
        m_editorView->UpdatePropertyInfo();
    if (m_layerCtrlFrame)
        m_layerCtrlFrame->deviceChange(device);
}

void View_MainWindow::updateLayerWarn()
{
    if (m_layerCtrlFrame)
        m_layerCtrlFrame->updateWarn();
}

void View_MainWindow::setUpDistort()
{
    if (m_canvasToolBar)
        emit m_canvasToolBar->sig_setUpDistort();
}

void View_MainWindow::metricChange(bool inch)
{
    if (m_editorView)
        m_editorView->metricChange(inch);
    if (m_canvasToolBar)
        m_canvasToolBar->metricChange(inch);
}

void View_MainWindow::resetTextFocus()
{
    if (m_editorView)
        m_editorView->resetTextFocus();
    hideToolMenu();
    if (m_mergeMenu)
        m_mergeMenu->hide();
}

void View_MainWindow::slot_mousePressPos(QPoint point)
{
    if (!geometry().contains(point))
        hideToolMenu();
}

// ---- Queries --------------------------------------------------------------------------------

float View_MainWindow::getCanvasScale() const
{
    return m_editorView ? m_editorView->getCanvasScale() : 1.0f;
}

QPoint View_MainWindow::getCanvasCurPos() const
{
    return m_editorView ? m_editorView->getCanvasCurPos() : QPoint();
}

QTransform View_MainWindow::getPXTOCMScale() const
{
    return m_editorView ? m_editorView->getPXTOCMScale() : QTransform();
}

QList<STRUCT_ELEMENT_DATA> View_MainWindow::getMakeELementData() const
{
    return m_editorView ? m_editorView->getMakeELementData() : QList<STRUCT_ELEMENT_DATA>();
}

QList<STRUCT_ELEMENT_DATA> View_MainWindow::getCanvasELementData() const
{
    return m_editorView ? m_editorView->getCanvasELementData() : QList<STRUCT_ELEMENT_DATA>();
}

bool View_MainWindow::undoStatckEmpty() const
{
    return m_editorView && m_editorView->undoStatckEmpty();
}

bool View_MainWindow::hasDistortElement() const
{
    return m_editorView && m_editorView->hasDistortElement();
}

bool View_MainWindow::IsComplianceCutType() const
{
    return m_editorView ? m_editorView->IsComplianceCutType() : true;
}

SizeCompliance View_MainWindow::IsComplianceSize() const
{
    return m_editorView ? m_editorView->IsComplianceSize() : SizeCompliance();
}

QStringList View_MainWindow::getComplianceCutTypeList() const
{
    return m_editorView ? m_editorView->getComplianceCutTypeList() : QStringList();
}

QImage View_MainWindow::SaveElementImage(int width, int height) const
{
    return m_editorView ? m_editorView->SaveElementImage(width, height) : QImage();
}

QList<GoodsInfo> View_MainWindow::getElementGoodsInfoDatas() const
{
    return m_editorView ? m_editorView->getElementGoodsInfoDatas() : QList<GoodsInfo>();
}

QVector<QString> View_MainWindow::getElementTopicInfoDatas() const
{
    return m_editorView ? m_editorView->getElementTopicInfoDatas() : QVector<QString>();
}

QList<ParentInfo> View_MainWindow::getElementParentInfoDatas() const
{
    return m_editorView ? m_editorView->getElementParentInfoDatas() : QList<ParentInfo>();
}

QList<STRUCT_ELEMENT_DATA> View_MainWindow::GetDefaultSVGElement(const QString& path) const
{
    return m_editorView ? m_editorView->openDefault(path) : QList<STRUCT_ELEMENT_DATA>();
}

void View_MainWindow::setExGoodsInfoById(std::wstring id, const QVector<GoodsInfo>& goods)
{
    if (m_editorView)
        m_editorView->setExGoodsInfoById(id, goods);
}

// ---- Hooks without work of their own -------------------------------------------------------

void View_MainWindow::ShowMousePosition(QPoint) {}
void View_MainWindow::setTextToolBatChange(QMap<int, QString>, bool) {}
void View_MainWindow::ForceCloseFile(const QString&) {}
void View_MainWindow::ReNameFile(const QString&, const QString&) {}
void View_MainWindow::ResetToolBarEnable() {}
void View_MainWindow::ResetViewFileMark(EditorView*) {}
