// Shared by the canvas view's command files: runs a document command, then
// re-files the selection in the grid, repaints when needed, tells the design
// window and sends the property report. Used inside EditorView members only.
#pragma once

#define EDITORVIEW_ARP(call)                        \
    do {                                            \
        if (!m_pDoc)                                \
            return;                                 \
        m_pDoc->call;                               \
        m_pDoc->ResetSelectElementToAreaIfChange(); \
        repaintIfNeeded();                          \
        resetOwnerToolBar();                        \
        m_pDoc->UpdatePropertyInfo(false);          \
    } while (false)
