// The canvas view's editing commands: clipboard, undo, delete, grouping,
// layer order, turns and mirrors, sizes and positions, attributes,
// selection, locks, the canvas background and the enable queries. Each
// forwards to the document and then refreshes the steps its command needs.

#include "editorview.h"
#include "editorview_arp.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElement.h"
#include "TurnQueue.h"

#include <QClipboard>
#include <QColor>
#include <QColorDialog>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

namespace {

QClipboard* clipboard()
{
    return QGuiApplication::clipboard();
}

void putOnClipboard(const std::wstring& text)
{
    if (!text.empty())
        clipboard()->setText(QString::fromStdWString(text), QClipboard::Clipboard);
}

}  // namespace

int EditorView::selectionCount() const
{
    return m_pDoc ? m_pDoc->GetSelectElements().size() : 0;
}

// ---- Clipboard ---------------------------------------------------------------------------------

void EditorView::OnCopy()
{
    setFocus();
    if (!m_pDoc)
        return;
    putOnClipboard(m_pDoc->Copy());
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::OnCut()
{
    setFocus();
    if (!m_pDoc)
        return;
    putOnClipboard(m_pDoc->Cut());
    refresh();
}

void EditorView::OnCopyPaste()
{
    setFocus();
    if (!m_pDoc)
        return;
    putOnClipboard(m_pDoc->CopyPaste());
    refresh();
}

void EditorView::OnPaste()
{
    setFocus();
    if (!m_pDoc)
        return;
    m_pDoc->Paste(clipboard()->text(QClipboard::Clipboard).toStdWString());
    refresh();
}

// ---- Undo, delete, grouping --------------------------------------------------------------------------

void EditorView::OnUndo()
{
    setFocus();
    if (!m_pDoc)
        return;
    m_pDoc->Undo(CSVGDocument::ListReport::Later);
    refreshAfterStep();
}

void EditorView::OnRedo()
{
    setFocus();
    if (!m_pDoc)
        return;
    m_pDoc->Redo(CSVGDocument::ListReport::Later);
    refreshAfterStep();
}

void EditorView::refreshAfterStep()
{
    m_stepTurn = StepTurn::Canvas;
    if (!m_stepTurnQueued) {
        m_stepTurnQueued = true;
        Jxen::TurnQueue::gui().queue(this, [this] { takeStepTurn(); });
    }
}

void EditorView::takeStepTurn()
{
    m_stepTurnQueued = false;
    if (!m_pDoc)
        return;
    switch (m_stepTurn) {
    case StepTurn::None: return;
    case StepTurn::Canvas:
        // The frame within this turn: posted, it would run in one stretch
        // with the turn that follows.
        if (m_pDoc->IsNeedRepaint())
            repaint();
        m_stepTurn = StepTurn::Lists;
        break;
    case StepTurn::Lists:
        m_pDoc->reportDueLists();
        m_stepTurn = StepTurn::Properties;
        break;
    case StepTurn::Properties:
        m_stepTurn = StepTurn::None;
        resetOwnerToolBar();
        m_pDoc->UpdatePropertyInfo(false);
        return;
    }
    m_stepTurnQueued = true;
    Jxen::TurnQueue::gui().queue(this, [this] { takeStepTurn(); });
}

void EditorView::OnDel()
{
    setFocus();
    if (!m_pDoc)
        return;
    if (m_pDoc->Delete())
        m_lastInputTime = QDateTime::currentDateTime();
    refresh();
}

void EditorView::DeleteElement()
{
    if (!m_pDoc)
        return;
    m_pDoc->DeleteElement();
    repaintIfNeeded();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::Group()
{
    setFocus();
    if (!m_pDoc)
        return;
    m_pDoc->Group();
    m_pDoc->ResetSelectElementToAreaIfChange();
    refresh();
}

void EditorView::UnGroup()
{
    setFocus();
    if (!m_pDoc)
        return;
    m_pDoc->UnGroup();
    m_pDoc->ResetSelectElementToAreaIfChange();
    refresh();
}

void EditorView::OnGroup()
{
    Group();
    if (!m_pDoc)
        return;
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::OnUnGroup()
{
    UnGroup();
    if (!m_pDoc)
        return;
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

// ---- Layer order and transforms --------------------------------------------------------------------------

void EditorView::LayerTop()
{
    setFocus();
    EDITORVIEW_ARP(LayerTop());
}

void EditorView::LayerBottom()
{
    setFocus();
    EDITORVIEW_ARP(LayerBottom());
}

void EditorView::LayerUp()
{
    setFocus();
    EDITORVIEW_ARP(LayerUP());
}

void EditorView::LayerDown()
{
    setFocus();
    EDITORVIEW_ARP(LayerDown());
}

void EditorView::TurnRight()
{
    EDITORVIEW_ARP(TurnRight());
}

void EditorView::TurnLeft()
{
    EDITORVIEW_ARP(TurnLeft());
}

void EditorView::MirrorRight()
{
    EDITORVIEW_ARP(MirrorRight());
}

void EditorView::MirrorBottom()
{
    EDITORVIEW_ARP(MirrorBottom());
}

void EditorView::UpdateSize(float width, float height)
{
    EDITORVIEW_ARP(UpdateSize(width, height));
}

void EditorView::UpdatePos(float x, float y)
{
    EDITORVIEW_ARP(UpdatePos(x, y));
}

void EditorView::AutoCType()
{
    EDITORVIEW_ARP(AutoCType());
}

void EditorView::AutoSize(std::wstring id, QRectF rect, CUTSIZE size)
{
    EDITORVIEW_ARP(AutoSize(id, rect, size));
}

void EditorView::OnRotate(float angle, bool finish)
{
    if (!m_pDoc)
        return;
    m_pDoc->Rotate(angle, finish);
    m_pDoc->ResetSelectElementToAreaIfChange();
    update();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::OnZoomSize(int width, int height, bool finish)
{
    if (!m_pDoc)
        return;
    m_pDoc->ZoomSizeFixValue(width, height, finish);
    repaintIfNeeded();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

// ---- Alignment and distribution ------------------------------------------------------------------------

void EditorView::LeftAlign()
{
    EDITORVIEW_ARP(LeftAlign());
}

void EditorView::TopAlign()
{
    EDITORVIEW_ARP(TopAlign());
}

void EditorView::RightAlign()
{
    EDITORVIEW_ARP(RightAlign());
}

void EditorView::BottomAlign()
{
    EDITORVIEW_ARP(BottomAlign());
}

void EditorView::VerLineAlign()
{
    EDITORVIEW_ARP(VerLineAlign());
}

void EditorView::HorLineAlign()
{
    EDITORVIEW_ARP(HorLineAlign());
}

void EditorView::CenterAlign()
{
    EDITORVIEW_ARP(CenterAlign());
}

void EditorView::VerticalAlign()
{
    EDITORVIEW_ARP(VerticalAlign());
}

void EditorView::HorizontalAlign()
{
    EDITORVIEW_ARP(HorizontalAlign());
}

void EditorView::HorSpaceAlign()
{
    EDITORVIEW_ARP(HorSpaceAlign());
}

void EditorView::VerSpaceAlign()
{
    EDITORVIEW_ARP(VerSpaceAlign());
}

void EditorView::SameWidthAlign()
{
    EDITORVIEW_ARP(SameWidthAlign());
}

void EditorView::SameHeightAlign()
{
    EDITORVIEW_ARP(SameHeightAlign());
}

void EditorView::SameSizeAlign()
{
    EDITORVIEW_ARP(SameSizeAlign());
}

// ---- Attributes ----------------------------------------------------------------------------------------------

void EditorView::SetAttributes(std::vector<std::wstring> names, std::vector<std::wstring> values, bool flag)
{
    // The document files the shapes again itself and makes the tool bar's
    // report as it ends.
    if (!m_pDoc)
        return;
    m_pDoc->SetAttributes(std::move(names), std::move(values), flag);
    repaintIfNeeded();
    resetOwnerToolBar();
}

void EditorView::SetTextAttribute(std::vector<std::wstring> names, std::vector<std::wstring> values, bool undo,
                                  bool svgFont)
{
    if (!m_pDoc)
        return;
    m_pDoc->SetTextAttribute(names, values, undo, svgFont);
    repaintIfNeeded();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::SetTextAttribute(const QMap<QString, QStringList>& fonts, const bool& undo)
{
    if (!m_pDoc)
        return;
    bool step = undo;
    m_pDoc->SetTextAttribute(fonts, step);
    repaintIfNeeded();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::SetProjectTextAttribute(const QMap<QString, QStringList>& fonts, const bool& undo)
{
    if (!m_pDoc)
        return;
    bool step = undo;
    m_pDoc->SetProjectTextAttribute(fonts, step);
    repaintIfNeeded();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::OntextChanged(const QString& strName, const QString& strValue)
{
    if (!m_pDoc)
        return;
    m_pDoc->SetAttributes({strName.toStdWString()}, {strValue.toStdWString()}, false);
    refresh();
}

void EditorView::FillUrl(const std::wstring& url)
{
    if (!m_pDoc)
        return;
    m_pDoc->FillUrl(url);
    update();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

// ---- Selection ------------------------------------------------------------------------------------------------

void EditorView::SelectAll()
{
    setFocus();
    if (!m_pDoc)
        return;
    m_pDoc->SelectAll();
    repaintIfNeeded();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::ClearSelectAll()
{
    if (!m_pDoc)
        return;
    m_pDoc->ClearAllSelect();
    repaintIfNeeded();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::addSelectElement(QStringList ids)
{
    if (!m_pDoc)
        return;
    m_pDoc->AddToSelects(ids);
    // The frame and the property report (which reads every selected leaf)
    // follow in turns of their own: a row that selects thousands of shapes
    // leaves the window answering.
    refreshAfterStep();
}

// ---- Locks ----------------------------------------------------------------------------------------------------

void EditorView::Lock()
{
    if (!m_pDoc)
        return;
    m_pDoc->Lock();
    update();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::UnLock()
{
    if (!m_pDoc)
        return;
    m_pDoc->UnLock();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::SizeLock(bool locked)
{
    if (!m_pDoc)
        return;
    m_pDoc->SizeLock(locked);
    update();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

std::wstring EditorView::GetSelectWidth() const
{
    return m_pDoc ? m_pDoc->GetSelectWidth() : std::wstring();
}

std::wstring EditorView::GetSelectHeight() const
{
    return m_pDoc ? m_pDoc->GetSelectHeight() : std::wstring();
}

bool EditorView::GetSizeLock() const
{
    return m_pDoc && m_pDoc->GetSizeLock();
}

bool EditorView::HasLockShape() const
{
    return m_pDoc && m_pDoc->HasLockShape();
}

// ---- Canvas background ----------------------------------------------------------------------------------------

void EditorView::setCanvasBack(bool on, const QColor* color, bool repaint)
{
    if (!m_pDoc)
        return;
    m_pDoc->SetHasCanvasBack(on);
    if (color)
        m_pDoc->SetCanvasBackColor(*color);
    if (repaint)
        update();
}

void EditorView::OnCanvasNoBack()
{
    setCanvasBack(false, nullptr, false);
}

void EditorView::OnCanvasDeepBlue()
{
    const QColor color(14, 18, 65);
    setCanvasBack(true, &color, true);
}

void EditorView::OnCanvasMidBlue()
{
    const QColor color(21, 28, 100);
    setCanvasBack(true, &color, true);
}

void EditorView::OnCanvasLightBlue()
{
    const QColor color(29, 36, 133);
    setCanvasBack(true, &color, true);
}

void EditorView::OnCanvasWhite()
{
    const QColor color(Qt::white);
    setCanvasBack(true, &color, true);
}

void EditorView::OnCanvasDeepBlack()
{
    const QColor color(16, 32, 52);
    setCanvasBack(true, &color, true);
}

void EditorView::OnCanvasMoreColor()
{
    const QColor chosen = m_colorChooser ? m_colorChooser() : QColorDialog::getColor();
    if (!chosen.isValid())
        return;
    setCanvasBack(true, &chosen, false);
}

// ---- Enable queries ---------------------------------------------------------------------------------------------

bool EditorView::CanUndo() const
{
    return m_pDoc && m_pDoc->CanUndo();
}

bool EditorView::CanRedo() const
{
    return m_pDoc && m_pDoc->CanRedo();
}

bool EditorView::CanCopy() const
{
    return selectionCount() >= 1;
}

bool EditorView::CanRotate() const
{
    return selectionCount() >= 1;
}

bool EditorView::HasSelectShape() const
{
    return selectionCount() >= 1;
}

bool EditorView::CanGroup() const
{
    return selectionCount() >= 2;
}

bool EditorView::HasSelectMoreOneShape() const
{
    return selectionCount() >= 2;
}

bool EditorView::hasSelectMoveTwoShape() const
{
    return selectionCount() >= 3;
}

bool EditorView::CanUnGroup() const
{
    if (!m_pDoc)
        return false;
    const auto selection = m_pDoc->GetSelectElements();
    return std::any_of(selection.begin(), selection.end(),
                       [](CSVGElement* e) { return e && e->getNodeType() == SVGNode::G; });
}

bool EditorView::CanPaste() const
{
    const QString text = clipboard()->text(QClipboard::Clipboard);
    if (!text.isEmpty() && text.contains(QLatin1Char('<')))
        return true;
    const QMimeData* mime = clipboard()->mimeData(QClipboard::Clipboard);
    if (mime && mime->hasImage())
        return true;
    // Element copies stay in the document, so the clipboard alone does not
    // tell whether a paste would add anything.
    return m_pDoc && m_pDoc->hasCopiedElements();
}
