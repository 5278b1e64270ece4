// Typing into the text being edited, Backspace, and the arrow keys: the
// caret within the edited text, or the selection moved one unit.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QString>

void CSVGDocument::InputText(const std::wstring& text)
{
    // The typed characters are the user's: never logged.
    CSVGElement* alone = m_selection.size() == 1 ? m_selection.first() : nullptr;
    if (!alone || alone->getNodeType() != SVGNode::Text || m_textEditIndex < 0)
        return;
    QString typed = QString::fromStdWString(text);
    if (hasTextCurvature(alone)) {
        // A curved text runs along one line.
        typed.remove(QChar(13));
        typed.remove(QChar(10));
    } else if (typed == QString(QChar(13))) {
        typed = QString(QChar(10));
    }
    if (typed.isEmpty())
        return;
    // Typing replaces the selected characters and inserts at the caret as a
    // paste of the same characters does.
    pasteIntoText(alone, typed.toStdWString());
}

bool CSVGDocument::InputBackSpace()
{
    if (m_textEditIndex < 0)
        return false;
    qCDebug(lcDorvik) << "元素操作："
                      << "删除文本内容";
    CSVGElement* alone = m_selection.size() == 1 ? m_selection.first() : nullptr;
    if (alone && alone->getNodeType() == SVGNode::Text)
        return deleteInText(alone, true);
    if (m_root)
        ResettoAreaIfChange(m_root);
    UpdatePropertyInfo(false);
    return true;
}

bool CSVGDocument::KeyLeft()
{
    if (m_textEditIndex < 0) {
        MoveSelect(-1, 0);
        return false;
    }
    if (m_textEditIndex == 0)
        return true;
    --m_textEditIndex;
    CSVGElement* alone = m_selection.size() == 1 ? m_selection.first() : nullptr;
    if (alone && alone->getNodeType() == SVGNode::Text) {
        m_focusManager.ResetFocus(alone, m_textEditIndex);
        m_redrawForeground = true;
        m_showFlash = true;
    }
    return true;
}

bool CSVGDocument::KeyRight()
{
    if (m_textEditIndex < 0) {
        MoveSelect(1, 0);
        return false;
    }
    CSVGElement* alone = m_selection.size() == 1 ? m_selection.first() : nullptr;
    if (!alone || alone->getNodeType() != SVGNode::Text)
        return true;
    // The caret counts characters (code points) as the edits do.
    if (m_textEditIndex < static_cast<int>(alone->getNodeValue().size()))
        ++m_textEditIndex;
    m_focusManager.ResetFocus(alone, m_textEditIndex);
    m_redrawForeground = true;
    m_showFlash = true;
    return true;
}

bool CSVGDocument::KeyUp()
{
    MoveSelect(0, -1);
    return false;
}

bool CSVGDocument::KeyDown()
{
    MoveSelect(0, 1);
    return false;
}
