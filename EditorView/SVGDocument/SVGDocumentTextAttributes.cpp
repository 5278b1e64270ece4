// Font attributes put on texts once a font is chosen or has arrived: on the
// selected text or on the texts using one project font (two lists), on the
// texts of the selection or the texts of each project font (a map of aligned
// lists), and on the texts of a loaded project. A text switched to an SVG
// font is drawn as a pen cut and keeps its former cut type aside.

#include "SVGDocument.h"
#include "SVGDocumentAttributeStep.h"
#include "SVGDocumentEditCommon.h"

#include "SVGElementText.h"
#include "DorvikLog.h"

#include <QDebug>

#include <algorithm>

using namespace svgedit;

namespace {

const std::wstring kFontIdKey = L"json-font-id";

bool isTextElement(const CSVGElement* e)
{
    return e && e->getNodeType() == SVGNode::Text;
}

QVector<CSVGElement*> textsAmong(const QList<CSVGElement*>& leaves)
{
    QVector<CSVGElement*> out;
    for (CSVGElement* e : leaves)
        if (isTextElement(e))
            out.append(e);
    return out;
}

// Puts the cut type kept aside by an SVG-font switch back (no undo record).
void restorePreTextCType(CSVGElement* t)
{
    const std::wstring pre = t->getAttribute(L"pre-text-ctype");
    if (pre.empty())
        return;
    t->setAttribute(L"ctype", pre, true);
    t->setAttribute(L"pre-text-ctype", std::wstring(), true);
}

// Lays the text out again and measures it and its parent anew.
void refitText(CSVGDocument& doc, CSVGElement* t)
{
    if (CSVGTextServices* services = text(t)) {
        services->resetPath(true);
        services->resetMatrix(true);
    }
    doc.updateParentElementRect(t, true);
    if (CSVGElement* parent = t->getParentNode())
        doc.updateParentElementRect(parent, true);
}

void appendWithAncestors(CSVGDocument& doc, QVector<CSVGElement*>& list, CSVGElement* element)
{
    for (CSVGElement* e = element; e && e != doc.GetRootSVGElement() && e != &doc; e = e->getParentNode())
        list.append(e);
}

// Each text of the design whose project font id is in the map's id list
// takes, of every other key, the value at that id's position; an empty value
// leaves the text's own (a font of the computer names no face). Every text is
// refitted; answers the matched texts with their ancestors (every text with
// `reportAll`), nothing when the map holds no ids.
QVector<CSVGElement*> applyFontsById(CSVGDocument& doc, const QMap<QString, QStringList>& fonts, AttributeStep& step,
                                     bool reportAll)
{
    QVector<CSVGElement*> changed;
    const QStringList ids = fonts.value(QString::fromStdWString(kFontIdKey));
    CSVGElement* root = doc.GetRootSVGElement();
    if (ids.isEmpty() || !root)
        return changed;
    for (CSVGElement* t : textsAmong(root->GetAllChildElementByMerge())) {
        const int at = ids.indexOf(QString::fromStdWString(t->getAttribute(kFontIdKey)));
        if (at >= 0) {
            for (auto it = fonts.constBegin(); it != fonts.constEnd(); ++it) {
                if (it.key().toStdWString() == kFontIdKey || at >= it.value().size() || it.value().at(at).isEmpty())
                    continue;
                qCDebug(lcDorvik) << it.key() << it.value().at(at);
                step.write(t, it.key().toStdWString(), it.value().at(at).toStdWString(), false, true);
            }
        }
        refitText(doc, t);
        if (at >= 0 || reportAll)
            appendWithAncestors(doc, changed, t);
    }
    return changed;
}

// Pushes the step when there is one, refreshes the selection, the grid and
// the handles and announces the changed elements.
void finishTextAttributes(CSVGDocument& doc, UndoCommandComposite* composite, const QVector<CSVGElement*>& changed,
                          bool resetAll)
{
    if (composite) {
        if (doc.undoManager())
            doc.undoManager()->addCommand(composite);
        else
            delete composite;
    }
    doc.updateParentElementRect(doc.focusBox(), true);
    if (doc.GetRootSVGElement())
        doc.ResettoAreaIfChange(doc.GetRootSVGElement());
    if (resetAll)
        doc.focusManager().ResetAllFocus();
    else
        doc.focusManager().ResetFocus(doc.focusBox(), -1);
    doc.setRedrawForeground();
    doc.SetContentHasChange();
    QVector<STRUCT_ELEMENT_DATA> records;
    for (CSVGElement* e : changed)
        if (e)
            records.append(e->getElementInfo());
    emit doc.sig_updateElement(records);
}

}  // namespace

void CSVGDocument::SetTextAttribute(std::vector<std::wstring> names, std::vector<std::wstring> values, bool& undo,
                                    bool svgFont)
{
    if (names.size() != values.size())
        return;
    AttributeStep step(this);
    QVector<CSVGElement*> changed;
    auto writePairs = [&](CSVGElement* t) {
        for (size_t i = 0; i < names.size(); ++i)
            step.write(t, names[i], values[i], false, true);
    };
    CSVGElement* alone = m_selection.size() == 1 ? m_selection.first() : nullptr;
    if (isTextElement(alone)) {
        if (svgFont) {
            if (alone->getAttribute(L"pre-text-ctype").empty())
                alone->setAttribute(L"pre-text-ctype", alone->getAttribute(L"ctype"), true);
            // An SVG font is drawn by the pen; without an undo step the cut
            // type stays.
            CSVGTextServices* services = text(alone);
            if (undo && services && !services->isSvgFont()) {
                step.write(alone, L"ctype", L"_ct_hb", false, true);
                step.write(alone, L"stroke", L"#000000", false, true);
            }
        } else {
            restorePreTextCType(alone);
        }
        writePairs(alone);
        refitText(*this, alone);
        appendWithAncestors(*this, changed, alone);
    } else if (m_root) {
        const auto key = std::find(names.begin(), names.end(), kFontIdKey);
        for (CSVGElement* t : textsAmong(m_root->GetAllChildElementByMerge())) {
            if (key != names.end() && t->getAttribute(kFontIdKey) == values[static_cast<size_t>(key - names.begin())]) {
                writePairs(t);
                appendWithAncestors(*this, changed, t);
            }
            refitText(*this, t);
        }
    }
    UndoCommandComposite* composite = undo ? new UndoCommandComposite(this) : nullptr;
    step.finish(composite);
    finishTextAttributes(*this, composite, changed, false);
}

void CSVGDocument::SetTextAttribute(QMap<QString, QStringList> fonts, bool& undo)
{
    AttributeStep step(this);
    QVector<CSVGElement*> changed;
    if (m_selection.isEmpty()) {
        changed = applyFontsById(*this, fonts, step, false);
    } else {
        QList<CSVGElement*> leaves;
        for (CSVGElement* e : m_selection)
            if (e)
                leaves += e->GetAllChildElementByMerge();
        for (CSVGElement* t : textsAmong(leaves)) {
            for (auto it = fonts.constBegin(); it != fonts.constEnd(); ++it)
                for (const QString& value : it.value())
                    step.write(t, it.key().toStdWString(), value.toStdWString(), false, true);
            restorePreTextCType(t);
            refitText(*this, t);
            appendWithAncestors(*this, changed, t);
        }
    }
    UndoCommandComposite* composite = undo ? new UndoCommandComposite(this) : nullptr;
    step.finish(composite);
    finishTextAttributes(*this, composite, changed, true);
    UpdatePropertyInfo(false);
}

void CSVGDocument::SetProjectTextAttribute(QMap<QString, QStringList> fonts, bool& undo)
{
    AttributeStep step(this);
    const QVector<CSVGElement*> changed = applyFontsById(*this, fonts, step, true);
    UndoCommandComposite* composite = undo ? new UndoCommandComposite(this) : nullptr;
    step.finish(composite);
    finishTextAttributes(*this, composite, changed, true);
}
