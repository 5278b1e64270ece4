// TEMPORARY MINIMAL STAND-IN. Placeholder for the canvas view's forwarders
// that loading content and fonts calls: setGoodsInfoAndTopic passes its
// arguments to the document unchanged; the text setters (both
// SetTextAttribute forms, SetProjectTextAttribute) answer nothing, because
// the document has no text setters yet.

#include "editorview.h"

#include "SVGDocument/SVGDocument.h"

void EditorView::setGoodsInfoAndTopic(const QVector<GoodsInfo>& goods, const QVector<QString>& topics)
{
    if (m_pDoc)
        m_pDoc->setGoodsInfo(goods, topics);
}

void EditorView::SetTextAttribute(std::vector<std::wstring>, std::vector<std::wstring>, bool, bool) {}

void EditorView::SetTextAttribute(const QMap<QString, QStringList>&, const bool&) {}

void EditorView::SetProjectTextAttribute(const QMap<QString, QStringList>&, const bool&) {}
