// The catalogue records of a chosen material on the selected elements.

#include "editorview.h"

#include "SVGDocument/SVGDocument.h"

void EditorView::setGoodsInfoAndTopic(const QVector<GoodsInfo>& goods, const QVector<QString>& topics)
{
    if (m_pDoc)
        m_pDoc->setGoodsInfo(goods, topics);
}
