// The canvas view's text setters and catalogue records: each passes its
// arguments to the document, then repaints when the document asks and lets
// it send its tool-bar state.

#include "editorview.h"

#include "SVGDocument/SVGDocument.h"

void EditorView::SetTextAttribute(std::vector<std::wstring> names, std::vector<std::wstring> values, bool bChanged,
                                  bool bSvgFont)
{
    if (!m_pDoc)
        return;
    m_pDoc->SetTextAttribute(names, values, bChanged, bSvgFont);
    repaintIfNeeded();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::SetTextAttribute(const QMap<QString, QStringList>& attributes, const bool& bChanged)
{
    if (!m_pDoc)
        return;
    bool undo = bChanged;
    m_pDoc->SetTextAttribute(attributes, undo);
    repaintIfNeeded();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::SetProjectTextAttribute(const QMap<QString, QStringList>& attributes, const bool& bChanged)
{
    if (!m_pDoc)
        return;
    bool undo = bChanged;
    m_pDoc->SetProjectTextAttribute(attributes, undo);
    repaintIfNeeded();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::setGoodsInfoAndTopic(const QVector<GoodsInfo>& goods, const QVector<QString>& topics)
{
    if (m_pDoc)
        m_pDoc->setGoodsInfo(goods, topics);
}
