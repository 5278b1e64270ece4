// The canvas view's input: the event filter that routes mouse, key and
// input-method events into the document, the wheel, the keyboard shortcuts,
// key presses and releases, and typed text with its curved-text filter.

#include "editorview.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElement.h"
#include "SVGGlobal.h"
#include "EditorViewOwner.h"
#include "DorvikLog.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr int kPasteAtClickTool = 17;
constexpr int kTextTool = 11;
constexpr int kArrowTool = 0;
constexpr float kStraightCurvature = 0.0001f;

struct Modifiers {
    bool ctrl;
    bool alt;
    bool shift;
};

// The modifier keys as the application sees them now (not the event's).
Modifiers currentModifiers()
{
    const Qt::KeyboardModifiers m = QGuiApplication::keyboardModifiers();
    return {m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier), m.testFlag(Qt::ShiftModifier)};
}

std::wstring toWide(const QString& text)
{
    const QVector<uint> ucs4 = text.toUcs4();
    std::wstring out;
    out.reserve(size_t(ucs4.size()));
    for (uint c : ucs4)
        out.push_back(wchar_t(c));
    return out;
}

}  // namespace

QPoint EditorView::viewPos(QMouseEvent* event) const
{
    const QPointF global = event->screenPos();
    return mapFromGlobal(QPoint(qRound(global.x()), qRound(global.y())));
}

void EditorView::refresh()
{
    if (!m_pDoc)
        return;
    repaintIfNeeded();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::leaveTextTool()
{
    if (m_pDoc && m_pDoc->GetDrawTool() == kTextTool)
        m_pDoc->SetDrawTool(kArrowTool, {}, {}, false, false);
}

// ---- Event filter ---------------------------------------------------------------------

bool EditorView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scaleFrame) {
        if (event->type() == QEvent::Enter)
            setScaleHover(true);
        else if (event->type() == QEvent::Leave)
            setScaleHover(false);
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::MiddleButton)
            OnMiddleButtonDown(mouse);
        else if (mouse->button() == Qt::RightButton)
            OnRButtonDown(mouse);
        else if (mouse->button() == Qt::LeftButton)
            OnLButtonDown(mouse);
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::MiddleButton)
            OnMiddleButtonUp(mouse);
        else if (mouse->button() == Qt::LeftButton)
            OnLButtonUp(mouse);
        break;
    }
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            OnLButtonDBClick(mouse);
        break;
    }
    case QEvent::MouseMove: OnMouseMove(static_cast<QMouseEvent*>(event)); break;
    case QEvent::KeyPress: OnKeyEvent(static_cast<QKeyEvent*>(event)); break;
    case QEvent::KeyRelease: onKeyRelease(static_cast<QKeyEvent*>(event)); break;
    case QEvent::InputMethod: onInputMethod(static_cast<QInputMethodEvent*>(event)); break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Mouse ----------------------------------------------------------------------------------

void EditorView::OnMouseMove(QMouseEvent* event)
{
    if (!m_pDoc)
        return;
    const Modifiers mod = currentModifiers();
    const int shape = m_pDoc->OnMouseMove(viewPos(event), mod.ctrl, mod.alt, m_bSpaceHeld);
    repaintIfNeeded();
    ResetCursor(shape);
}

void EditorView::OnLButtonDown(QMouseEvent* event)
{
    if (!m_pDoc)
        return;
    const QPoint pos = viewPos(event);
    m_lastPressPos = pos;
    if (m_pDoc->GetDrawTool() == kPasteAtClickTool) {
        m_pDoc->Paste(toWide(QGuiApplication::clipboard()->text(QClipboard::Clipboard)), pos);
    } else {
        const Modifiers mod = currentModifiers();
        ResetCursor(m_pDoc->OnMouseLButtonDown(pos, mod.ctrl, mod.alt, mod.shift));
        restartCaret();
    }
}

void EditorView::OnLButtonUp(QMouseEvent* event)
{
    if (!m_pDoc)
        return;
    const int shape = m_pDoc->OnMouseLButtonUp(viewPos(event), currentModifiers().ctrl, false);
    leaveTextTool();
    update();
    ResetCursor(shape);
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::OnLButtonDBClick(QMouseEvent* event)
{
    if (!m_pDoc)
        return;
    const int shape = m_pDoc->OnMouseLDBClick(viewPos(event));
    leaveTextTool();
    ResetCursor(shape);
    restartCaret();
    refresh();
}

void EditorView::OnRButtonDown(QMouseEvent* event)
{
    if (!m_pDoc)
        return;
    ResetCursor(m_pDoc->OnMouseRButtonDown(viewPos(event)));
    refresh();
}

void EditorView::OnMiddleButtonDown(QMouseEvent* event)
{
    if (m_pDoc)
        ResetCursor(m_pDoc->OnMouseMButtonDown(viewPos(event)));
}

void EditorView::OnMiddleButtonUp(QMouseEvent* event)
{
    if (m_pDoc)
        ResetCursor(m_pDoc->OnMouseMButtonUp(viewPos(event)));
}

void EditorView::wheelEvent(QWheelEvent* event)
{
    const Modifiers mod = currentModifiers();
    if (mod.alt || !m_pDoc)
        return;
    const QPointF global = event->globalPosition();
    const QPoint pos = mapFromGlobal(QPoint(int(global.x()), int(global.y())));
    m_pDoc->OnMouseWheel(pos, mod.ctrl, mod.shift, event->angleDelta().y(), event->angleDelta().x());
    update();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

// ---- Shortcuts --------------------------------------------------------------------------------

QShortcut* EditorView::addShortcut(const QKeySequence& keys, Qt::ShortcutContext context, std::function<void()> action)
{
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(context);
    connect(shortcut, &QShortcut::activated, this, std::move(action));
    m_shortcuts << shortcut;
    return shortcut;
}

void EditorView::setShortcutkeyOpt()
{
    const Qt::ShortcutContext window = Qt::WindowShortcut;
    addShortcut(QKeySequence(Qt::CTRL + Qt::Key_Plus), window, [this] { zoomPlus(); });
    addShortcut(QKeySequence(Qt::CTRL + Qt::Key_Minus), window, [this] { zoomMinus(); });
    addShortcut(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_BracketRight), window, [this] {
        qCDebug(lcDorvik) << "LayerTop";
        LayerTop();
    });
    addShortcut(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_BracketLeft), window, [this] {
        qCDebug(lcDorvik) << "LayerBottom";
        LayerBottom();
    });
    addShortcut(QKeySequence::Redo, window, [this] { OnRedo(); });
    addShortcut(QKeySequence::Undo, Qt::WidgetShortcut, [this] { OnUndo(); });
    // Group and ungroup wherever the focus is in the window: after a menu of
    // the tool bar closed (Align, say), the keys reach the canvas all the
    // same.
    addShortcut(QKeySequence(Qt::CTRL + Qt::Key_G), window, [this] {
        if (!m_pDoc)
            return;
        m_pDoc->Group();
        refresh();
    });
    addShortcut(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_G), window, [this] {
        if (!m_pDoc)
            return;
        m_pDoc->UnGroup();
        refresh();
    });
    addShortcut(QKeySequence(Qt::CTRL + Qt::Key_0), window, [this] {
        setFocus();
        if (!m_pDoc)
            return;
        m_pDoc->zoomSCale(zoomCentre(), 1.0f);
        repaintIfNeeded();
    });
    addShortcut(QKeySequence::Copy, window, [this] { OnCopy(); });
    addShortcut(QKeySequence::Paste, window, [this] { OnPaste(); });
    addShortcut(QKeySequence::Cut, window, [this] { OnCut(); });
    addShortcut(QKeySequence(Qt::Key_Backspace), window, [this] { backspaceKey(); });
    addShortcut(QKeySequence::Delete, window, [this] { OnDel(); });
    addShortcut(QKeySequence(Qt::CTRL + Qt::Key_D), window, [this] {
        if (!m_pDoc)
            return;
        m_pDoc->CopyPaste();
        refresh();
    });
}

// ---- Key press and release ------------------------------------------------------------------------

void EditorView::OnKeyEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::SelectAll)) {
        if (!m_pDoc)
            return;
        // As after an undo: the canvas first, the tool bar's report (which
        // reads the whole selection) in a turn of its own. The canvas's turn
        // is queued before the selection is reported, so that the layer
        // panel's turn selecting the rows comes after the frame.
        refreshAfterStep();
        m_pDoc->SelectAll();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const int key = event->key();
    if (modifiers == Qt::ControlModifier && key == Qt::Key_BracketRight) {
        LayerUp();
        return;
    }
    if (modifiers == Qt::ControlModifier && key == Qt::Key_BracketLeft) {
        LayerDown();
        return;
    }
    if ((modifiers == Qt::ControlModifier && (key == Qt::Key_1 || key == Qt::Key_2))
        || event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste)
        || event->matches(QKeySequence::Cut))
        return;

    const bool ctrl = currentModifiers().ctrl;
    const QString text = event->text();
    switch (key) {
    case Qt::Key_Space:
        m_bSpaceHeld = true;
        typeText(sanitizeTextCurveInput(text));
        return;
    case Qt::Key_D:
        if (ctrl) {
            if (!m_pDoc)
                return;
            m_pDoc->CopyPaste();
            refresh();
            return;
        }
        break;
    case Qt::Key_S:
        if (ctrl) {
            if (m_owner)
                m_owner->saveProject();
            return;
        }
        break;
    case Qt::Key_Escape: SetDrawTool(kArrowTool, {}, {}, false, false); return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_F5: return;
    case Qt::Key_Return: typeText(sanitizeTextCurveInput(text)); return;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: arrowKey(key); return;
    default: break;
    }
    const bool letterOrDigit = (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z);
    if (letterOrDigit || text.size() == 1)
        typeText(sanitizeTextCurveInput(text));
}

void EditorView::onKeyRelease(QKeyEvent* event)
{
    if (!m_pDoc && event->key() != Qt::Key_Space)
        return;
    switch (event->key()) {
    case Qt::Key_Space: m_bSpaceHeld = false; break;
    case Qt::Key_V:
        if (!event->isAutoRepeat() && currentModifiers().ctrl)
            m_pDoc->OptOver();
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (!event->isAutoRepeat())
            m_pDoc->MoveOver();
        break;
    case Qt::Key_Alt: m_pDoc->clearAltElement(); break;
    default: break;
    }
}

// ---- Text input ----------------------------------------------------------------------------------

bool EditorView::isTextCurveLineBreak(const QChar& ch)
{
    const ushort c = ch.unicode();
    return c == 0x000A || c == 0x000D || c == 0x0085 || c == 0x2028 || c == 0x2029;
}

QString EditorView::sanitizeTextCurveInput(const QString& text) const
{
    if (!m_pDoc)
        return text;
    CSVGElement* alone = m_pDoc->GetAloneSelectElement(true);
    if (!alone || alone->getNodeType() != SVGNode::Text)
        return text;
    const float curvature = global.atof_3(alone->getAttribute(L"text-curvature"));
    if (std::fabs(curvature) <= kStraightCurvature)
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text)
        if (!isTextCurveLineBreak(ch))
            out.append(ch);
    return out;
}

void EditorView::EditText()
{
    if (!m_pDoc)
        return;
    const int shape = m_pDoc->EditText();
    m_pDoc->ResetSelectElementToAreaIfChange();
    leaveTextTool();
    ResetCursor(shape);
    restartCaret();
    refresh();
}

void EditorView::resetTextFocus()
{
    if (!m_pDoc)
        return;
    m_pDoc->resetTextFocus(true);
    update();
}
