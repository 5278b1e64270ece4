// The layer panel's actions reaching the document, and the document's
// element records and checks answered for the design window.

#include "editorview.h"

#include "SVGDocument/SVGDocument.h"

void EditorView::OnSetElementVisible(QList<std::wstring> idList, std::wstring visible)
{
    if (!m_pDoc)
        return;
    m_pDoc->layerVisible(idList, visible);
    m_pDoc->ResetSelectElementToAreaIfChange();
    if (m_pDoc->IsNeedRepaint())
        update();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::appendChildToParent(std::wstring fromParentId, std::wstring toParentId, std::wstring fromId,
                                     std::wstring toId, bool toTop)
{
    if (!m_pDoc)
        return;
    m_pDoc->appendChildToParent(fromParentId, toParentId, fromId, toId, toTop);
    repaintIfNeeded();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::updateLayerColor(QList<std::wstring> ids, std::wstring attrKey, std::wstring attrValue, bool bChanged)
{
    if (!m_pDoc)
        return;
    m_pDoc->SetAttribute(ids, attrKey, attrValue, bChanged);
    repaintIfNeeded();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

QList<STRUCT_ELEMENT_DATA> EditorView::getMakeELementData() const
{
    return m_pDoc ? m_pDoc->getMakeELementData() : QList<STRUCT_ELEMENT_DATA>();
}

QList<STRUCT_ELEMENT_DATA> EditorView::getCanvasELementData() const
{
    return m_pDoc ? m_pDoc->getCanvasELementData() : QList<STRUCT_ELEMENT_DATA>();
}

bool EditorView::undoStatckEmpty() const
{
    return m_pDoc && m_pDoc->undoStatckEmpty();
}

bool EditorView::hasDistortElement() const
{
    return m_pDoc && m_pDoc->hasDistortElement();
}

bool EditorView::IsComplianceCutType() const
{
    return m_pDoc ? m_pDoc->IsComplianceCutType() : true;
}

SizeCompliance EditorView::IsComplianceSize() const
{
    return m_pDoc ? m_pDoc->IsComplianceSize() : SizeCompliance();
}

QStringList EditorView::getComplianceCutTypeList() const
{
    return m_pDoc ? m_pDoc->getComplianceCutTypeList() : QStringList();
}

QImage EditorView::SaveElementImage(int width, int height) const
{
    return m_pDoc ? m_pDoc->SaveElementImage(width, height) : QImage();
}

QList<GoodsInfo> EditorView::getElementGoodsInfoDatas() const
{
    return m_pDoc ? m_pDoc->getElementGoodsInfoDatas() : QList<GoodsInfo>();
}

QVector<QString> EditorView::getElementTopicInfoDatas() const
{
    return m_pDoc ? m_pDoc->getElementTopicInfoDatas() : QVector<QString>();
}

QList<ParentInfo> EditorView::getElementParentInfoDatas() const
{
    return m_pDoc ? m_pDoc->getElementParentInfoDatas() : QList<ParentInfo>();
}

QList<STRUCT_ELEMENT_DATA> EditorView::openDefault(const QString& path) const
{
    return m_pDoc ? m_pDoc->LoadDefaultFile(path) : QList<STRUCT_ELEMENT_DATA>();
}

CSVGElement* EditorView::GetRootSVGElement() const
{
    return m_pDoc ? m_pDoc->GetRootSVGElement() : nullptr;
}

QList<QMap<QString, QString>> EditorView::getSelectElementAttr() const
{
    return m_pDoc ? m_pDoc->getSelectElementAttr() : QList<QMap<QString, QString>>();
}

void EditorView::setGoodsInfoAndTopic(const QVector<GoodsInfo>& goods, const QVector<QString>& topics)
{
    if (m_pDoc)
        m_pDoc->setGoodsInfo(goods, topics);
}

void EditorView::setExGoodsInfoById(std::wstring id, const QVector<GoodsInfo>& goods)
{
    if (m_pDoc)
        m_pDoc->setExGoodsInfoById(id, goods);
}

void EditorView::UpdatePropertyInfo()
{
    if (m_pDoc)
        resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::resetLayer()
{
    if (m_pDoc)
        m_pDoc->UpdatePropertyInfo(true);
}

void EditorView::metricChange(bool)
{
    if (!m_pDoc)
        return;
    m_pDoc->SetShowGrid(true);
    m_pDoc->ResetAllFocus();
    update();
}
