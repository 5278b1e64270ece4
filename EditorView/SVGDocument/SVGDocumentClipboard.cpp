// The design canvas's clipboard: copy, cut, paste and duplicate. Element
// copies stay inside the document as the copy list; the worker makes the
// pasted copies from detached copies lent to it, and the completion places
// them (by the paste offset, at a point, or where an Option drag has got
// to). Characters of a text being edited are copied, cut and pasted as text.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGElementText.h"
#include "Undo/SVGElementLife.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>

using namespace svgedit;

namespace {

STRUCT_ELEMENT_DATA recordOf(CSVGElement* e)
{
    if (CSVGElementShape* s = shape(e))
        return s->getElementInfo();
    return e->getElementInfo();
}

// The selected character numbers of a text, ascending.
QList<int> selectedNumbers(CSVGElement* e)
{
    auto* t = dynamic_cast<CSVGElementText*>(e);
    QList<int> numbers = t ? t->getSelectTextIndex() : QList<int>();
    std::sort(numbers.begin(), numbers.end());
    // Slot 0 stands before the first character and holds none: counted in
    // the run it would take one character too many out of the value.
    while (!numbers.isEmpty() && numbers.first() < 1)
        numbers.removeFirst();
    return numbers;
}

std::wstring charactersOf(CSVGElement* e, const QList<int>& numbers)
{
    auto* t = dynamic_cast<CSVGElementText*>(e);
    if (!t)
        return {};
    const QMap<int, QChar> chars = t->getCharValueData();
    QString out;
    for (int n : numbers) {
        const auto found = chars.constFind(n);
        if (found != chars.constEnd())
            out += *found;
    }
    return out.toStdWString();
}

// Takes the run of `numbers` (first s, count n) out of `value`: the n
// characters from index max(s, 1) - 1. Answers the caret after the removal.
int removeRun(std::wstring& value, const QList<int>& numbers)
{
    const int s = numbers.first();
    const size_t from = static_cast<size_t>(std::max(s, 1) - 1);
    if (from < value.size())
        value.erase(from, static_cast<size_t>(numbers.size()));
    return s <= 0 ? 0 : s - 1;
}

void clearCharacterSelection(CSVGElement* e)
{
    if (CSVGTextServices* t = text(e))
        t->updateSelectIndex(CSVGRectF());
}

// The edit rectangle as centre, rect and the rect attributes.
QRectF editRectOf(CSVGElement* e)
{
    auto* t = dynamic_cast<CSVGElementText*>(e);
    return t ? t->getEditBoundingRect() : QRectF();
}

void takeEditRect(CSVGElementShape* s)
{
    const QRectF r = editRectOf(s);
    refreshRect(s, r.center(), r);
}

// Trimmed text that is SVG markup: an <svg> document, or a bare drawable
// element (a dropped picture comes as an <image>).
bool isSvgMarkup(const std::wstring& text, std::wstring& document)
{
    const QString t = QString::fromStdWString(text).trimmed();
    if (!t.startsWith(QLatin1Char('<')))
        return false;
    if (t.contains(QLatin1String("<svg"), Qt::CaseInsensitive)) {
        document = t.toStdWString();
        return true;
    }
    static const char* const bare[] = {"<image", "<path",     "<rect",    "<circle", "<ellipse",
                                       "<line",  "<polyline", "<polygon", "<text",   "<g"};
    for (const char* tag : bare) {
        const QString open = QLatin1String(tag);
        if (t.startsWith(open, Qt::CaseInsensitive) && t.size() > open.size()
            && (t.at(open.size()).isSpace() || t.at(open.size()) == QLatin1Char('>')
                || t.at(open.size()) == QLatin1Char('/'))) {
            document = (QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                       "xmlns:xlink=\"http://www.w3.org/1999/xlink\">")
                        + t + QStringLiteral("</svg>"))
                           .toStdWString();
            return true;
        }
    }
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// The copy list

QVector<CSVGElement*> CSVGDocument::copiedElements() const
{
    // An element copied and later freed (its undone add dropped from the
    // undo stack) is left out: a paste never reads it.
    QVector<CSVGElement*> live;
    for (int i = 0; i < m_copyElements.size(); ++i) {
        CSVGElement* e = m_copyElements.at(i);
        if (!e)
            live.append(nullptr);
        else if (i < m_copySerials.size() && svgElementLife::isAlive(e, m_copySerials.at(i)))
            live.append(e);
    }
    return live;
}

void CSVGDocument::setCopiedElements(const QVector<CSVGElement*>& elements)
{
    m_copyElements = elements;
    m_copySerials.clear();
    for (CSVGElement* e : elements)
        m_copySerials.append(e ? svgElementLife::serial(e) : 0);
}

CSVGElement* CSVGDocument::editedAlone() const
{
    if (m_selection.size() != 1)
        return nullptr;
    CSVGElement* e = m_selection.first();
    return e && e->getEditState() ? e : nullptr;
}

// ---------------------------------------------------------------------------
// Copy

std::wstring CSVGDocument::Copy()
{
    if (CSVGElement* edited = editedAlone()) {
        const QList<int> numbers = selectedNumbers(edited);
        if (!numbers.isEmpty()) {
            const std::wstring chars = charactersOf(edited, numbers);
            clearCharacterSelection(edited);
            m_redrawForeground = true;
            return chars;
        }
    }
    if (m_selection.isEmpty())
        return {};
    // The selection box's outline corner is (0, 0): the box holds no
    // children, so the next paste lands 20 units off the sources.
    m_pasteOffset = QPointF(20, 20);
    std::stable_sort(m_selection.begin(), m_selection.end(), SortElementByIndex);
    setCopiedElements(m_selection);
    return {};
}

// ---------------------------------------------------------------------------
// Cut

std::wstring CSVGDocument::Cut()
{
    if (refuseWhileBusy("Cut") || m_selection.isEmpty())
        return {};
    if (m_selection.size() == 1 && m_selection.first() && m_selection.first()->getEditState()) {
        CSVGElementShape* t = shape(m_selection.first());
        const QList<int> numbers = selectedNumbers(t);
        if (!t || numbers.isEmpty())
            return {};
        const std::wstring result = charactersOf(t, numbers);
        const int caretBefore = m_textEditIndex;
        std::wstring value = t->getNodeValue();
        m_textEditIndex = removeRun(value, numbers);
        // Recorded even when the text ends up empty, so every cut can be
        // taken back.
        auto* command = new UndoCommandValue(this, t, value, caretBefore);
        t->setNodeValue(value, true);
        if (CSVGTextServices* ts = text(t)) {
            ts->resetPath(true);
            ts->resetMatrix(true);
        }
        clearCharacterSelection(t);
        takeEditRect(t);
        AddElementToArea(t);
        updateParentElementRect(t, true);
        m_focusManager.ResetAllFocus();
        m_focusManager.ResetFocus(t, m_textEditIndex);
        m_redrawForeground = true;
        m_redrawAreas = true;
        ResettoAreaIfChange(m_root);
        emit sig_svgRootElement(getCanvasELementData(), m_root ? m_root->getAttribute(L"id") : std::wstring(),
                                {t->getElementInfo()});
        command->EndValue();
        if (m_undoManager)
            m_undoManager->addCommand(command);
        else
            delete command;
        return result;
    }

    qCDebug(lcDorvik) << "元素操作："
                      << "剪切元素";
    m_pasteOffset = QPointF(20, 20);
    auto* composite = new UndoCommandComposite(this);
    std::stable_sort(m_selection.begin(), m_selection.end(), SortElementByIndex);
    QVector<STRUCT_ELEMENT_DATA> removed;
    QVector<CSVGElement*> touched;
    QVector<CSVGElement*> cut;
    for (CSVGElement* e : m_selection) {
        if (!e)
            continue;
        CSVGElement* parent = e->getParentNode();
        composite->PushBack(new UndoCommandDelete(this, e));
        removed.append(recordOf(e));
        if (parent && parent != m_root) {
            // A group left empty goes in the same step.
            if (parent->getChildCount() == 1) {
                composite->PushBack(new UndoCommandDelete(this, parent));
                removed.append(recordOf(parent));
            }
        }
        for (CSVGElement* a = parent; a && a != m_root && a != this; a = a->getParentNode())
            touched.append(a);
        cut.append(e);
    }
    ClearAllSelect();
    if (m_undoManager)
        m_undoManager->addCommand(composite);
    else
        delete composite;
    setCopiedElements(cut);
    // Boxes of the groups that keep children, now that the cut ones left.
    for (CSVGElement* a : touched)
        if (a->getParentNode() && a->getChildCount() > 0)
            updateParentElementRect(a, true);
    m_redrawAreas = true;
    QVector<STRUCT_ELEMENT_DATA> updated;
    for (CSVGElement* a : touched)
        updated.append(recordOf(a));
    emit sig_updateElement(updated);
    reportRemovedElements(removed);
    ResettoAreaIfChange(m_root);
    return {};
}

// ---------------------------------------------------------------------------
// Paste

bool CSVGDocument::pasteWith(const std::wstring& text, const PendingPaste& how)
{
    CSVGElement* alone = m_selection.size() == 1 ? m_selection.first() : nullptr;
    if (m_textEditIndex >= 0 && !text.empty() && alone && alone->getNodeType() == SVGNode::Text) {
        pasteIntoText(alone, text);
        return true;
    }
    std::wstring markup;
    if (m_textEditIndex < 0 && isSvgMarkup(text, markup)) {
        pasteMarkup(markup, how);
        return false;
    }
    ClearAllSelect();
    QVector<CSVGElement*> sources = copiedElements();
    std::stable_sort(sources.begin(), sources.end(), SortElementByIndex);
    setCopiedElements(sources);
    requestPaste(sources, how);
    return false;
}

void CSVGDocument::Paste(const std::wstring& text)
{
    if (!refuseWhileBusy("Paste"))
        pasteWith(text, PendingPaste());
}

void CSVGDocument::Paste(const std::wstring& text, QPoint point)
{
    CSVGMatrix inverse = m_screenMatrix;
    inverse.Inverse();
    const CSVGPointF target =
        CSVGPointF(static_cast<float>(point.x()), static_cast<float>(point.y())).matrixTransform(inverse);
    const QPointF at(target.x, target.y);
    // Pasted elements arrive from the worker later: they are centred on the
    // point when they arrive.
    if (refuseWhileBusy("Paste") || !pasteWith(text, PendingPaste{PasteKind::AtPoint, at}))
        return;

    QRectF united;
    for (CSVGElement* e : m_selection)
        if (CSVGElementShape* s = shape(e)) {
            const CSVGRectF b = s->getMatrixBBox();
            united = united.united(QRectF(b.x, b.y, b.width, b.height));
        }
    const QPointF offset = at - united.center();
    BeginElementTransformAction();
    for (CSVGElement* e : m_selection) {
        if (!e)
            continue;
        CSVGMatrix m = e->getMatrix();
        m.LTranslate(static_cast<float>(offset.x()), static_cast<float>(offset.y()));
        e->setAttribute(L"transform", m.getText(), true);
        e->resetUseMatrix(nullptr);
        if (CSVGTextServices* ts = svgedit::text(e)) {
            // A text lays its outlines out again from the moved matrix.
            ts->resetPath(true);
            ts->resetMatrix(true);
            if (e->getEditState())
                takeEditRect(shape(e));
            updateParentElementRect(e, true);
            AddElementToArea(shape(e));
        }
        m_focusManager.AddElement(e, QColor(Qt::green));
    }
    EndElementAttrAction();
    m_redrawForeground = true;
    m_redrawAreas = true;
}

void CSVGDocument::pasteIntoText(CSVGElement* target, const std::wstring& text)
{
    CSVGElementShape* t = shape(target);
    auto* composite = new UndoCommandComposite(this);
    const int n = static_cast<int>(text.size());
    const int caretBefore = m_textEditIndex;
    std::wstring value = t->getNodeValue();
    const QList<int> numbers = selectedNumbers(t);
    if (!numbers.isEmpty())
        m_textEditIndex = removeRun(value, numbers);
    const size_t at = static_cast<size_t>(std::clamp(m_textEditIndex, 0, static_cast<int>(value.size())));
    value.insert(at, text);
    m_textEditIndex = static_cast<int>(at) + n;

    composite->PushBack(new UndoCommandAttr(this, t, L"textContent", value, true));
    auto* valueCommand = new UndoCommandValue(this, t, value, caretBefore);
    t->setAttribute(L"textContent", value, true);
    t->setNodeValue(value, true);
    if (CSVGTextServices* ts = svgedit::text(t)) {
        ts->resetPath(true);
        ts->resetMatrix(true);
    }
    valueCommand->EndValue();
    composite->PushBack(valueCommand);

    QVector<STRUCT_ELEMENT_DATA> changed;
    if (t->getEditState()) {
        clearCharacterSelection(t);
        takeEditRect(t);
        AddElementToArea(t);
        if (t->getEditNameEnable()) {
            composite->PushBack(new UndoCommandAttr(this, t, L"name", value, true));
            t->setAttribute(L"name", value, true);
        }
        updateParentElementRect(m_focusPointInfo, true);
        m_focusManager.ResetFocus(m_focusPointInfo, -1);
        m_focusManager.ResetAllFocus();
        m_showFlash = true;
        m_focusManager.ResetFocus(t, m_textEditIndex);
        m_redrawForeground = true;
        m_redrawAreas = true;
        for (CSVGElement* e = t; e && e != m_root && e != this; e = e->getParentNode())
            changed.append(recordOf(e));
    }
    if (m_undoManager)
        m_undoManager->addCommand(composite);
    else
        delete composite;
    ResettoAreaIfChange(m_root);
    emit sig_updateElement(changed);
}

void CSVGDocument::requestPaste(QVector<CSVGElement*> elements, const PendingPaste& how)
{
    // The worker copies detached copies; the elements of the tree stay here.
    const QVector<CSVGElement*> lent = lendToWorker(elements);
    if (m_svgParse && m_parseThread && m_parseThread->isRunning())
        m_pendingPastes.push_back(how);
    sendToWorker([&]() { emit sig_pasteElement(lent); });
}

void CSVGDocument::placePastedCopies(const PendingPaste& how)
{
    CSVGElementShape* box = shape(m_focusPointInfo);
    if (!box)
        return;
    const bool record = m_recordTransform;
    m_recordTransform = false;
    switch (how.kind) {
    case PasteKind::Offset:
        TranslateG(QTransform::fromTranslate(m_pasteOffset.x(), m_pasteOffset.y()), box, false);
        m_pasteOffset += QPointF(20, 20);
        break;
    case PasteKind::AtPoint: {
        updateParentElementRect(box, true);
        const QPointF shift = how.point - box->getMatrixRect().center();
        TranslateG(QTransform::fromTranslate(shift.x(), shift.y()), box, false);
        break;
    }
    case PasteKind::DragDuplicate: {
        // The copy stands where the Option drag has got to meanwhile (the
        // moves made while the worker copied were held back) and becomes
        // the moved selection.
        CSVGMatrix inverse = m_screenMatrix;
        inverse.Inverse();
        const CSVGPointF now =
            CSVGPointF(static_cast<float>(m_currentPoint.x()), static_cast<float>(m_currentPoint.y()))
                .matrixTransform(inverse);
        const CSVGPointF last = CSVGPointF(static_cast<float>(m_lastPoint.x()), static_cast<float>(m_lastPoint.y()))
                                    .matrixTransform(inverse);
        TranslateG(QTransform::fromTranslate(now.x - last.x, now.y - last.y), box, false);
        m_lastPoint = m_currentPoint;
        if (m_leftButtonDown)
            m_altElements = m_selection;
        break;
    }
    }
    m_recordTransform = record;
}

// ---------------------------------------------------------------------------
// SVG markup handed in by drops and the clipboard

void CSVGDocument::pasteMarkup(const std::wstring& text, const PendingPaste& how)
{
    qCDebug(lcDorvik) << "元素操作："
                      << "粘贴SVG";
    ClearAllSelect();
    CSVGParse* worker = m_svgParse;
    if (!worker || !m_parseThread || !m_parseThread->isRunning())
        return;
    sendToWorker([&]() {
        QMetaObject::invokeMethod(
            worker,
            [worker, text, how]() {
                // The lease keeps the document until the result is queued to
                // it; a document that goes later drops the queued result.
                DocumentLink::Lease doc(worker->documentLink());
                CSVGElement* parsed = doc ? worker->readSvgForPaste(text) : nullptr;
                if (!parsed)
                    return;
                CSVGDocument* document = doc.document();
                QMetaObject::invokeMethod(
                    document, [document, parsed, how]() { document->onMarkupPasteResult(parsed, how); },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    });
}

void CSVGDocument::onMarkupPasteResult(CSVGElement* parsed, const PendingPaste& how)
{
    // Added as imported SVG is, one undo step per drawing, the parsed
    // container freed; selected, to be placed.
    takeMaterial(parsed, QString(), {}, {}, MaterialType_UserSvg, 0, true);
    CSVGElementShape* box = shape(m_focusPointInfo);
    if (how.kind != PasteKind::AtPoint || m_selection.isEmpty() || !box)
        return;
    placePastedCopies(how);
    checkedCopyElement(box);
    updateParentElementRect(box, true);
    m_focusManager.ResetFocus(box, -1);
    showElementInCanvas(box);
    m_redrawForeground = true;
    m_redrawAreas = true;
    ResettoAreaIfChange(m_root);
    QVector<STRUCT_ELEMENT_DATA> moved;
    for (CSVGElement* e : m_selection)
        if (e)
            moved.append(recordOf(e));
    emit sig_updateElement(moved);
}

// ---------------------------------------------------------------------------
// Duplicate

std::wstring CSVGDocument::CopyPaste()
{
    return duplicate(PasteKind::Offset);
}

std::wstring CSVGDocument::duplicate(PasteKind kind)
{
    if (refuseWhileBusy("CopyPaste") || m_selection.isEmpty())
        return {};
    setCopiedElements({});
    if (m_textEditIndex < 0) {
        Copy();
        pasteWith(std::wstring(), PendingPaste{kind, QPointF()});
        return {};
    }

    CSVGElement* target = editedAlone();
    if (!target)
        return {};
    const QList<int> numbers = selectedNumbers(target);
    const std::wstring chars = numbers.isEmpty() ? std::wstring() : charactersOf(target, numbers);
    if (!chars.empty()) {
        // The selected run is duplicated: its characters go in a second
        // time right behind it, as one undo step.
        clearCharacterSelection(target);
        m_textEditIndex = std::max(numbers.first(), 1) - 1 + numbers.size();
        pasteIntoText(target, chars);
    }
    endTextEditingForDuplicate(target);
    return chars;
}

void CSVGDocument::endTextEditingForDuplicate(CSVGElement* target)
{
    CSVGElementShape* t = shape(target);
    m_textEditIndex = -1;
    clearCharacterSelection(t);
    t->setEditState(false);
    // A text left empty (or blank) is taken out in one undo step that
    // brings back what it held before the editing.
    if (!removeIfEmptyText(t)) {
        if (CSVGTextServices* ts = text(t)) {
            ts->resetPath(true);
            ts->resetMatrix(true);
        }
        t->calBBox();
        updateParentElementRect(t, true);
        AddElementToArea(t);
        emit sig_svgRootElement(getCanvasELementData(), m_root ? m_root->getAttribute(L"id") : std::wstring(),
                                QList<STRUCT_ELEMENT_DATA>());
        m_redrawAreas = true;
    }
    m_focusManager.ResetAllFocus();
    m_redrawForeground = true;
    ResettoAreaIfChange(m_root);
}

// ---------------------------------------------------------------------------
// Text editing entry

int CSVGDocument::EditText()
{
    if (refuseWhileBusy("EditText") || m_selection.size() != 1)
        return 0;
    CSVGElementShape* t = shape(m_selection.first());
    if (!t || t->getNodeType() != SVGNode::Text || t->getEditState())
        return 0;
    // The characters of a text on a path belong to its textPath: it is not
    // edited as a text of runs.
    if (auto* onPath = dynamic_cast<CSVGElementText*>(t); onPath && onPath->textPathChild())
        return 0;
    t->setEditState(true);
    if (CSVGTextServices* ts = text(t)) {
        ts->resetPath(true);
        ts->resetMatrix(true);
    }
    updateParentElementRect(t, true);
    const QRectF r = editRectOf(t);
    if (CSVGTextServices* ts = text(t))
        ts->updateSelectIndex(CSVGRectF(static_cast<float>(r.x()), static_cast<float>(r.y()),
                                        static_cast<float>(r.width()), static_cast<float>(r.height())));
    AddElementToArea(t);
    ClearAllSelect();
    AddToSelect(t, QColor(Qt::green), true);
    emit sig_addSelectElement(t->getElementInfo(), true);
    m_focusManager.RemoveElement(m_focusPointInfo);
    const std::wstring value = t->getNodeValue();
    m_textEditIndex = static_cast<int>(value.size());
    t->setBaseNodeValue(value);
    m_showFlash = true;
    m_focusManager.ResetFocus(t, m_textEditIndex);
    ResettoAreaIfChange(t);
    return 0;
}
