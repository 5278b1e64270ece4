// The toolbar's attribute lists applied to the selection as one undo step,
// with the rules that depend on the name (text content, font size without
// the text's vertical scale, groups and attach groups passing values on,
// minimum text size, defaults of new elements); the scale setter they use
// and the attach-group lookup.

#include "SVGDocument.h"
#include "SVGDocumentAttributeStep.h"
#include "SVGDocumentEditCommon.h"

#include "SVGGlobal.h"
#include "DorvikLog.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace svgedit;

namespace {

constexpr float kMinTextSize = 4.2525f;
constexpr int kAttachMerge = 6;
constexpr int kFlattenMerge = 7;

bool isText(const CSVGElement* e)
{
    return e && e->getNodeType() == SVGNode::Text;
}

bool isFlatten(const CSVGElement* e)
{
    return e->getNodeType() == SVGNode::Merge && e->getMergeType() == kFlattenMerge;
}

// Names whose change re-lays an edited text out: its character selection
// is dropped and it is selected anew.
bool relaysEditedText(const std::wstring& name, const CSVGElement* e)
{
    static const wchar_t* const names[] = {L"letter-spacing", L"leading", L"font-style",
                                           L"font-weight",    L"font-id", L"font-size"};
    for (const wchar_t* n : names)
        if (name == n)
            return true;
    return name == L"text-curvature" && isText(e);
}

}  // namespace

CSVGElement* CSVGDocument::getParentAttachElement(CSVGElement* element)
{
    CSVGElement* outer = nullptr;
    for (CSVGElement* e = element; e; e = e->getParentNode())
        if (e->getMergeType() == kAttachMerge)
            outer = e;
    return outer;
}

void CSVGDocument::UpdateSize(float sx, float sy)
{
    if (m_selection.isEmpty())
        return;
    qCDebug(lcDorvik) << "元素操作："
                      << "修改元素尺寸";
    BeginElementTransformAction();
    CSVGElementShape* box = shape(m_focusPointInfo);
    CSVGElementShape* alone = m_selection.size() == 1 ? shape(m_selection.first()) : nullptr;
    if (alone && alone->getEditState()) {
        // Scaling leaves a text being edited as it is and ends its caret.
        const QPointF c = alone->getCenter();
        ScaleG(QTransform().translate(c.x(), c.y()).scale(sx, sy).translate(-c.x(), -c.y()), alone, alone,
               m_recordTransform);
    } else {
        const QPointF c = box->getCenter();
        const QRectF r = box->getRect();
        const QPointF anchor(c.x() - static_cast<float>(r.width() / 2), c.y() - static_cast<float>(r.height() / 2));
        ScaleG(QTransform().translate(anchor.x(), anchor.y()).scale(sx, sy).translate(-anchor.x(), -anchor.y()), box,
               box, m_recordTransform);
        m_focusManager.AddElement(box, QColor(Qt::green));
        checkedElementPos(m_selection);
    }
    m_recordTransform = false;
    updateParentElementRect(box, true);
    m_focusManager.ResetFocus(box, -1);
    EndElementAttrAction();
    m_redrawForeground = true;
    m_redrawAreas = true;
    ResetSelectElementToAreaIfChange();
    // The rows go out with the selection, which stays highlighted in the
    // layer panel.
    emit sig_svgRootElement(getCanvasELementData(), m_root ? m_root->getAttribute(L"id") : std::wstring(),
                            getSelectElementData());
}

void CSVGDocument::SetAttributes(std::vector<std::wstring> names, std::vector<std::wstring> values, bool defaultFlag)
{
    if (names.size() != values.size() || refuseWhileBusy("SetAttributes"))
        return;

    // Canvas size, with nothing selected.
    if (m_selection.isEmpty() && m_root) {
        for (size_t i = 0; i < names.size(); ++i) {
            const bool width = names[i] == L"width";
            if (!width && names[i] != L"height")
                continue;
            m_root->setAttribute(names[i], values[i], true);
            const std::wstring w = width ? values[i] : m_root->getAttribute(L"width");
            const std::wstring h = width ? m_root->getAttribute(L"height") : values[i];
            m_root->setAttribute(L"viewBox", L"0 0 " + w + L" " + h, true);
            m_canvasWidth = static_cast<int>(std::trunc(global.atof_3(w)));
            m_canvasHeight = static_cast<int>(std::trunc(global.atof_3(h)));
            m_redrawBackground = true;
        }
    }

    m_redrawAreas = true;
    auto* composite = new UndoCommandComposite(this);
    // A change of paint alone leaves the records of the groups above the
    // elements written as they were (the layer panel puts the elements'
    // records into those it keeps of them), their boxes and their filing in
    // the canvas grid.
    const bool paintOnly = allPaintOnly(names);
    // The elements whose records go out, each once (a layer's record holds
    // the records of all its shapes).
    ElementsOnce changed;
    const auto family = std::find(names.begin(), names.end(), std::wstring(L"font-family"));
    const std::wstring familyValue = family == names.end() ? std::wstring() : values[family - names.begin()];
    const QVector<CSVGElement*> selection = m_selection;
    // A text being typed keeps its caret where it was (at most at its end):
    // the text tool bar sets its font, size, spacing and anchor while the
    // typing goes on.
    CSVGElementShape* typed = selection.size() == 1 && isText(selection.first()) ? shape(selection.first()) : nullptr;
    if (typed && !typed->getEditState())
        typed = nullptr;
    const int caret = m_textEditIndex;
    auto selectAgain = [this, caret](CSVGElement* e) {
        if (CSVGTextServices* t = text(e))
            t->updateSelectIndex(CSVGRectF());
        ClearAllSelect();
        AddToSelect(e, QColor(Qt::GlobalColor(8)), true);
        m_textEditIndex = caret < 0 ? -1 : std::min(caret, static_cast<int>(e->getNodeValue().size()));
        // Its layer row stays highlighted.
        if (CSVGElementShape* s = shape(e))
            emit sig_addSelectElement(s->getElementInfo(), true);
    };

    // The scalings the size rules of texts ask for, made once the
    // attributes are recorded: the step that scales follows the step that
    // sets the size, so that undoing them one after the other meets each
    // state as it was made.
    std::vector<float> scalings;
    for (CSVGElement* e : selection) {
        if (!e)
            continue;
        float pendingScale = 1.0f;
        if (family != names.end() && isText(e) && selection.size() >= 2
            && e->getAttribute(L"font-family") != familyValue)
            continue;
        for (size_t i = 0; i < names.size(); ++i) {
            const std::wstring& name = names[i];
            const std::wstring& value = values[i];
            if (name == L"textcontent" && isText(e)) {
                if (e->getEditState())
                    selectAgain(e);
                e->setNodeValue(value, true);
            } else {
                composite->PushBack(new UndoCommandAttr(this, e, name, value, defaultFlag));
                e->setAttribute(name, value, true);
                CSVGElementShape* s = shape(e);
                if (name == L"font-size" && isText(e) && s) {
                    // The new size is applied without the text's vertical
                    // scale: the selection is scaled to cancel it.
                    QTransform t = s->getTotalQTransform();
                    const float r = s->getRotate();
                    if (r != 0.0f)
                        t *= rotationAbout(s->getCenter(), -r);
                    if (t.m22() != 1.0 && t.m22() != 0.0) {
                        const float scale = static_cast<float>(1.0 / t.m22());
                        scalings.push_back(scale);
                        pendingScale *= scale;
                    }
                }
                if (isGroupLike(e) && !isFlatten(e))
                    e->setChildAttribute(name, value, composite, true);
                const std::wstring ctype = e->getAttribute(L"ctype");
                if (ctype.empty() || ctype == L"_ct_jc" || ctype == L"_ct_bw") {
                    CSVGElement* attach = getParentAttachElement(e);
                    if (attach && attach != e) {
                        composite->PushBack(new UndoCommandAttr(this, attach, name, value, defaultFlag));
                        attach->setAttribute(name, value, true);
                        if (paintOnly)
                            changed.note(attach);
                        for (CSVGElement* leaf : attach->GetAllChildElementByAttach()) {
                            if (!leaf || leaf == e || leaf->getAttribute(L"ctype") == L"_ct_pc" || isFlatten(leaf))
                                continue;
                            if (name == L"fill") {
                                composite->PushBack(new UndoCommandAttr(this, leaf, name, value, defaultFlag));
                                leaf->setAttribute(name, value, true);
                            }
                            changed.note(leaf);
                        }
                    }
                }
            }
            // A text being edited is laid out anew: its character selection
            // goes and it is selected again. It stays visible.
            if (relaysEditedText(name, e) && e->getEditState())
                selectAgain(e);
        }
        if (isText(e)) {
            if (CSVGTextServices* t = text(e)) {
                t->resetPath(true);
                t->resetMatrix(true);
            }
            updateParentElementRect(e, true);
            // Measured as the scalings asked for above will leave it.
            const QRectF r = shape(e)->getRect();
            const float w = static_cast<float>(r.width()) * pendingScale;
            const float h = static_cast<float>(r.height()) * pendingScale;
            if (w > 0 && h > 0 && (w < kMinTextSize || h < kMinTextSize))
                scalings.push_back(kMinTextSize / std::min(w, h));
        }
        changed.note(e);
        if (!paintOnly)
            for (CSVGElement* a = e->getParentNode(); a && a != m_root && a != this; a = a->getParentNode())
                changed.note(a);
        for (CSVGElement* d : e->GetChildElements())
            changed.note(d);
    }

    if (defaultFlag) {
        CSVGElement* alone = selection.size() == 1 ? selection.first() : nullptr;
        for (size_t i = 0; i < names.size(); ++i) {
            const std::wstring& name = names[i];
            const std::wstring& value = values[i];
            if (name == L"stroke")
                m_defaultStroke = value;
            else if (name == L"stroke-width")
                m_defaultStrokeWidth = value;
            else if (name == L"fill")
                (isText(alone) ? m_defaultTextFill : m_defaultFill) = value;
            else if (name == L"fill-opacity")
                m_defaultFillOpacity = value;
            else if (name == L"font-family")
                m_defaultFontName = value;
            else if (name == L"font-id")
                m_defaultFontId = value;
            else if (name == L"font-size")
                m_defaultFontSize = value;
            else if (name == L"stroke-dasharray")
                m_defaultDashLine = value;
        }
    }

    // One step for the whole list, even when nothing was written. Its push
    // does not write the values a second time where writing them again
    // changes nothing else.
    if (paintOnly)
        composite->keepDoneOnPush();
    if (m_undoManager)
        m_undoManager->addCommand(composite);
    else
        delete composite;
    for (float scale : scalings)
        UpdateSize(scale, scale);
    updateParentElementRect(m_focusPointInfo, true);
    if (typed && typed->getEditState() && m_selection.size() == 1 && m_selection.first() == typed) {
        // The edit frame and the caret again, as after an undo while typing.
        m_focusManager.RemoveElement(m_focusPointInfo);
        m_showFlash = true;
        m_focusManager.ResetFocus(typed, m_textEditIndex);
    } else {
        m_focusManager.ResetFocus(m_focusPointInfo, -1);
    }
    m_redrawForeground = true;
    m_redrawAreas = true;
    // The shapes filed again: where painted, or the tops of the selection.
    if (paintOnly)
        fileAgainWherePainted(changed.list());
    else
        ResetSelectElementToAreaIfChange();
    emit sig_updateElement(recordsOf(changed.list()));
    UpdatePropertyInfo(false);
}
