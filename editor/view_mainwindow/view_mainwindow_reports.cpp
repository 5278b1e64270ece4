// The document's reports, passed on to the tool bar and the layer panel.

#include "view_mainwindow.h"

#include "CanvasToolBar.h"
#include "LayerCtrlFrame.h"

void View_MainWindow::slot_textToolbarChange(QMap<int, QString> attrs, bool show)
{
    if (m_canvasToolBar)
        m_canvasToolBar->setTextToolBarChange(attrs, show);
}

void View_MainWindow::slot_toolBarChange(QHash<QString, QVariant> info)
{
    if (m_canvasToolBar)
        m_canvasToolBar->setToolBarChange(info);
    if (m_layerCtrlFrame)
        m_layerCtrlFrame->updateTool(info);
}

void View_MainWindow::slot_selectElement(ELEMENT_DATA element, bool select)
{
    if (m_layerCtrlFrame)
        m_layerCtrlFrame->addSelectItem(element, select ? QStringLiteral("true") : QStringLiteral("false"));
}

void View_MainWindow::slot_clearAllSelectElement()
{
    if (m_layerCtrlFrame)
        m_layerCtrlFrame->clearAllSelect();
}

void View_MainWindow::slot_addSvgRootElement(QList<STRUCT_ELEMENT_DATA> elements, std::wstring rootId,
                                             QList<STRUCT_ELEMENT_DATA> selectInfos)
{
    if (m_layerCtrlFrame)
        m_layerCtrlFrame->addSvgRootElement(elements, rootId, selectInfos);
}

void View_MainWindow::slot_addElement(QVector<STRUCT_ELEMENT_DATA> elements)
{
    if (m_layerCtrlFrame)
        m_layerCtrlFrame->addElement(elements);
}

void View_MainWindow::slot_removeElement(QVector<STRUCT_ELEMENT_DATA> elements)
{
    if (!m_layerCtrlFrame)
        return;
    for (const STRUCT_ELEMENT_DATA& element : elements)
        m_layerCtrlFrame->removeChildElement(element);
}

void View_MainWindow::slot_updateElement(QVector<STRUCT_ELEMENT_DATA> elements)
{
    if (m_layerCtrlFrame)
        m_layerCtrlFrame->updateElementData(elements);
}

void View_MainWindow::slot_showWarnContent(QString content)
{
    showToast(content, width() / 2, height() / 2, 14, true);
}

void View_MainWindow::slot_saveDoProject() {}
