// The canvas view's shape operations: booleans, slice, attach, flatten,
// merge and their undo, the path offset with its panel, distortion and text
// curvature. Most run on the document's worker; the screen follows when the
// document reports back.

#include "editorview.h"
#include "editorview_arp.h"

#include "EditorHost.h"
#include "SVGDocument/SVGDocument.h"
#include "offestoolWidget.h"


void EditorView::layerWeld()
{
    EDITORVIEW_ARP(layerWeld());
}

void EditorView::layerUnified()
{
    if (m_pDoc)
        m_pDoc->layerUnified();
}

void EditorView::layerSub()
{
    if (m_pDoc)
        m_pDoc->layerSub();
}

void EditorView::layerIntersect()
{
    if (m_pDoc)
        m_pDoc->layerIntersect();
}

void EditorView::layerDifference()
{
    if (m_pDoc)
        m_pDoc->layerDifference();
}

void EditorView::layerSection()
{
    if (!m_pDoc)
        return;
    m_pDoc->layerSection();
    repaintIfNeeded();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::layerAttach()
{
    if (m_pDoc)
        m_pDoc->layerAttach();
}

void EditorView::layerFlat()
{
    if (m_pDoc)
        m_pDoc->layerFlat();
}

void EditorView::layerMerge()
{
    if (m_pDoc)
        m_pDoc->layerMerge();
}

void EditorView::layerUnAttach()
{
    EDITORVIEW_ARP(layerUnAttach());
}

void EditorView::layerUnFlat()
{
    EDITORVIEW_ARP(layerUnFlat());
}

void EditorView::layerOffest()
{
    if (QWidget* main = EditorHost::instance()->mainWindow())
        offestoolWidget::instance()->placeInWindow(main, EditorHost::instance()->offsetPanelAnchor());
    if (m_pDoc)
        m_pDoc->layerOffest();
}

void EditorView::layerOffestClear()
{
    if (!m_pDoc)
        return;
    m_pDoc->layerOffestClear();
    repaintIfNeeded();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::layerDistort(QMap<QString, QVariant> settings)
{
    if (m_pDoc)
        m_pDoc->layerDistort(settings);
}

void EditorView::layerUndoDistort()
{
    if (m_pDoc)
        m_pDoc->layerUndoDistort();
}

void EditorView::layerCurvature(int value, bool flag)
{
    if (m_pDoc)
        m_pDoc->layerCurvature(value, flag);
}

void EditorView::activeCurvature(bool active)
{
    if (m_pDoc)
        m_pDoc->activeCurvature(active);
}

void EditorView::layerUndoMerge(const QString& key)
{
    if (!m_pDoc)
        return;
    if (key == QLatin1String("merge_undo_unified"))
        m_pDoc->layerUndoUnified();
    else if (key == QLatin1String("merge_undo_sub"))
        m_pDoc->layerUndoSub();
    else if (key == QLatin1String("merge_undo_intersect"))
        m_pDoc->layerUndoIntersect();
    else if (key == QLatin1String("merge_undo_difference"))
        m_pDoc->layerUndoDifference();
    m_pDoc->ResetSelectElementToAreaIfChange();
    repaintIfNeeded();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}
