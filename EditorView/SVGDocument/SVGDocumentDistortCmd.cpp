// Distortion and text-curvature commands: start a distortion or a curvature
// change on the worker, take selected distort groups apart as one undo
// step, and show or hide the curvature guide of selected texts.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGElement/SVGElementShape.h"
#include "SVGGlobal.h"
#include "DorvikLog.h"

#include <QDebug>

#include <cmath>

using namespace svgedit;

void CSVGDocument::layerDistort(QMap<QString, QVariant> params)
{
    if (params.value(QStringLiteral("distortType")).toInt() == -1) {
        layerUndoDistort();
        resetWorkerDistort();
        return;
    }
    auto* composite = new UndoCommandComposite(this);
    const QVector<CSVGElement*> copy = m_selection;
    requestLayerDistort(copy, composite, params);
}

void CSVGDocument::layerUndoDistort()
{
    QVector<CSVGElement*> groups;
    for (int i = m_selection.size() - 1; i >= 0; --i)
        if (m_selection[i] && m_selection[i]->getNodeType() == SVGNode::Distort)
            groups << m_selection[i];
    if (groups.isEmpty() || refuseWhileBusy("layerUndoDistort"))
        return;
    auto* composite = new UndoCommandComposite(this);
    for (CSVGElement* group : groups)
        composite->PushBack(new UndoCommanUnDistort(this, group));
    qCDebug(lcDorvik) << "元素操作："
                      << "撤销扭曲";
    pushLayerStep(composite);
}

void CSVGDocument::layerCurvature(int value, bool preview)
{
    // Previews leave no undo step; the applied value does.
    UndoCommandComposite* composite = preview ? nullptr : new UndoCommandComposite(this);
    const QVector<CSVGElement*> copy = m_selection;
    requestLayerCurvature(copy, composite, value);
}

void CSVGDocument::activeCurvature(bool active)
{
    bool handled = false;
    for (CSVGElement* e : m_selection) {
        if (!e || e->getNodeType() != SVGNode::Text)
            continue;
        if (active) {
            const float curvature = global.atof_3(e->getAttribute(L"text-curvature"));
            if (std::fabs(curvature) > 0.0001f)
                if (CSVGTextServices* t = text(e))
                    t->setCurvature(curvature);
        }
        // The guide is a display state, not a change of the design.
        e->setAttribute(L"text-curvature-circle", active ? L"1" : L"0", false);
        AddElementToArea(static_cast<CSVGElementShape*>(e));
        handled = true;
    }
    if (!handled)
        return;
    m_redrawForeground = true;
    m_redrawAreas = true;
    emit sig_update();
}
