// Typing into the canvas: keys and input-method text, Backspace and the
// arrow keys, each either edits the text in editing or acts on the selection.

#include "editorview.h"

#include "SVGDocument/SVGDocument.h"
#include "DorvikLog.h"

#include <QInputMethodEvent>

// What the user types is never logged.
void EditorView::typeText(const QString& text)
{
    const std::wstring wide = text.toStdWString();
    if (m_pDoc && !wide.empty()) {
        m_pDoc->InputText(wide);
        m_lastInputTime = QDateTime::currentDateTime();
        refresh();
    }
}

void EditorView::onInputMethod(QInputMethodEvent* event)
{
    // A composition in progress types nothing; only its committed text does.
    if (!event->preeditString().isEmpty() || event->commitString().isEmpty())
        return;
    typeText(sanitizeTextCurveInput(event->commitString()));
}

void EditorView::backspaceKey()
{
    if (m_pDoc && m_pDoc->InputBackSpace()) {
        m_lastInputTime = QDateTime::currentDateTime();
        repaintIfNeeded();
        resetOwnerToolBar();
        m_pDoc->UpdatePropertyInfo(false);
        return;
    }
    OnDel();
}

void EditorView::arrowKey(int key)
{
    if (!m_pDoc)
        return;
    bool caretMoved = false;
    if (key == Qt::Key_Left)
        caretMoved = m_pDoc->KeyLeft();
    else if (key == Qt::Key_Up)
        caretMoved = m_pDoc->KeyUp();
    else if (key == Qt::Key_Right)
        caretMoved = m_pDoc->KeyRight();
    else
        caretMoved = m_pDoc->KeyDown();
    if (caretMoved) {
        m_lastInputTime = QDateTime::currentDateTime();
        refresh();
        return;
    }
    // A move of the selection: the frame and the property report follow in
    // turns of their own, once however many keys came meanwhile.
    refreshAfterStep();
}

void EditorView::InputText(std::wstring& text)
{
    setFocus();
    text = sanitizeTextCurveInput(QString::fromStdWString(text)).toStdWString();
    if (!m_pDoc || text.empty())
        return;
    m_pDoc->InputText(text);
    m_lastInputTime = QDateTime::currentDateTime();
    refresh();
}

void EditorView::InputBackSpace()
{
    setFocus();
    if (m_pDoc && m_pDoc->InputBackSpace()) {
        m_lastInputTime = QDateTime::currentDateTime();
        repaintIfNeeded();
        return;
    }
    OnDel();
}

void EditorView::KeyLeft()
{
    setFocus();
    arrowKey(Qt::Key_Left);
}

void EditorView::KeyRight()
{
    setFocus();
    arrowKey(Qt::Key_Right);
}
