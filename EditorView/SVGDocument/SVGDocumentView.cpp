// The view of the design canvas: zooming to a scale, scrolling within the
// keep-in-view rule, the display switches, and locking and size-locking
// elements.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGGlobal.h"

#include <vector>

using namespace svgedit;

void CSVGDocument::zoomSCale(QPoint p, float scale)
{
    if (static_cast<double>(scale) == m_scale)
        return;
    // Scaled about p from the reset matrix, so earlier scrolling is dropped.
    m_screenMatrix = CSVGMatrix(1, 0, 0, 1, 20, 20);
    m_screenMatrix.LTranslate(static_cast<float>(p.x()), static_cast<float>(p.y()));
    m_screenMatrix.LScale(scale, scale);
    m_screenMatrix.LTranslate(static_cast<float>(-p.x()), static_cast<float>(-p.y()));
    m_scale = scale;
    finishZoom();
}

void CSVGDocument::finishZoom()
{
    keepViewCovered(true, nullptr);
    emit sig_ZoomScale(static_cast<float>(m_scale));
    m_redrawBackground = true;
    m_redrawForeground = true;
    m_redrawAreas = true;
    dropCellImages();
}

void CSVGDocument::moveCanvas(float dx, float dy, bool notify)
{
    m_screenMatrix.LTranslate(dx, dy);
    QPointF applied;
    keepViewCovered(false, &applied);
    const int cx = static_cast<int>(applied.x());
    const int cy = static_cast<int>(applied.y());
    if (notify && (cx != 0 || cy != 0))
        emit sig_canvasMove(cx, cy);
    updateCanvasCurPos();
    m_redrawBackground = true;
    m_redrawForeground = true;
    m_redrawAreas = true;
    dropCellImages();
}

QPoint CSVGDocument::getCanvasCurPos() const
{
    return QPoint(static_cast<int>(m_screenMatrix.e), static_cast<int>(m_screenMatrix.f));
}

QTransform CSVGDocument::getScreenMat() const
{
    return global.SVGMatrixToQTransform(m_screenMatrix);
}

QTransform CSVGDocument::getPXTOCMScale() const
{
    constexpr qreal kUnitsPerCm = 28.35;
    return getScreenMat().inverted() * QTransform::fromScale(1.0 / kUnitsPerCm, 1.0 / kUnitsPerCm);
}

void CSVGDocument::SetShowGrid(bool show)
{
    m_showGrid = show;
    m_redrawBackground = true;
}

void CSVGDocument::SetShowRule(bool show)
{
    m_showRule = show;
    m_redrawForeground = true;
}

void CSVGDocument::SetShowCanas(bool show)
{
    m_showCanvas = show;
    m_redrawBackground = true;
}

void CSVGDocument::SetShowFalsh(bool show)
{
    if (m_showFlash == show)
        return;
    m_showFlash = show;
    m_redrawForeground = true;
}

void CSVGDocument::Lock()
{
    if (m_selectChild) {
        m_selectChild->SetLock(true);
        if (CSVGElementShape* s = shape(m_selectChild))
            s->setSelectState(false);
        m_focusManager.RemoveElement(m_selectChild);
        m_selectChild = nullptr;
    } else {
        for (CSVGElement* e : m_selection) {
            if (!e)
                continue;
            e->SetLock(true);
            if (CSVGElementShape* s = shape(e))
                s->setSelectState(false);
            m_focusManager.RemoveElement(e);
        }
        m_selection.clear();
        // The selection box no longer stands for anything.
        m_focusManager.RemoveElement(m_focusPointInfo);
    }
    m_hasLockShape = true;
    m_redrawForeground = true;
}

void CSVGDocument::UnLock()
{
    if (m_root) {
        std::vector<CSVGElement*> all;
        GetChildElement(m_root, all);
        for (CSVGElement* e : all)
            e->SetLock(false);
    }
    m_hasLockShape = false;
}

void CSVGDocument::SizeLock(bool on)
{
    m_sizeLock = on;
    for (CSVGElement* e : m_selection)
        if (e)
            e->SizeLock(on);
    if (m_focusPointInfo) {
        m_focusPointInfo->SizeLock(on);
        m_focusManager.ResetFocus(m_focusPointInfo, -1);
    }
    m_redrawForeground = true;
    m_redrawAreas = true;
}
