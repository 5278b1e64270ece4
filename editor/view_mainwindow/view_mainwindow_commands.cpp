// The canvas view operations that the window's command keys and slots name,
// run on the window's view.

#include "view_mainwindow.h"

#include "editorview.h"

#include <QDebug>

namespace {

using C = View_MainWindow::ViewCommand;

// The view operation each command names, for the log.
const char* operationName(C command)
{
    switch (command) {
    case C::None: return "";
    case C::Cut: return "OnCut";
    case C::Copy: return "OnCopy";
    case C::Paste: return "OnPaste";
    case C::CopyPaste: return "OnCopyPaste";
    case C::Delete: return "OnDel";
    case C::Undo: return "OnUndo";
    case C::Redo: return "OnRedo";
    case C::SelectAll: return "SelectAll";
    case C::Group: return "Group";
    case C::UnGroup: return "UnGroup";
    case C::LayerUp: return "LayerUp";
    case C::LayerTop: return "LayerTop";
    case C::LayerDown: return "LayerDown";
    case C::LayerBottom: return "LayerBottom";
    case C::MirrorRight: return "MirrorRight";
    case C::MirrorBottom: return "MirrorBottom";
    case C::TurnRight: return "TurnRight";
    case C::TurnLeft: return "TurnLeft";
    case C::LeftAlign: return "LeftAlign";
    case C::TopAlign: return "TopAlign";
    case C::RightAlign: return "RightAlign";
    case C::BottomAlign: return "BottomAlign";
    case C::VerLineAlign: return "VerLineAlign";
    case C::HorLineAlign: return "HorLineAlign";
    case C::CenterAlign: return "CenterAlign";
    case C::VerticalAlign: return "VerticalAlign";
    case C::HorizontalAlign: return "HorizontalAlign";
    case C::HorSpaceAlign: return "HorSpaceAlign";
    case C::VerSpaceAlign: return "VerSpaceAlign";
    case C::SameWidthAlign: return "SameWidthAlign";
    case C::SameHeightAlign: return "SameHeightAlign";
    case C::SameSizeAlign: return "SameSizeAlign";
    case C::LayerWeld: return "layerWeld";
    case C::LayerUnified: return "layerUnified";
    case C::LayerSub: return "layerSub";
    case C::LayerIntersect: return "layerIntersect";
    case C::LayerDifference: return "layerDifference";
    case C::LayerSection: return "layerSection";
    case C::LayerAttach: return "layerAttach";
    case C::LayerUnAttach: return "layerUnAttach";
    case C::LayerFlat: return "layerFlat";
    case C::LayerUnFlat: return "layerUnFlat";
    case C::LayerMerge: return "layerMerge";
    case C::LayerUndoMerge: return "layerUndoMerge";
    case C::InputBackSpace: return "InputBackSpace";
    case C::KeyLeft: return "KeyLeft";
    case C::KeyRight: return "KeyRight";
    case C::InputText: return "InputText";
    case C::Rotate: return "OnRotate";
    case C::DrawImage: return "OnDrawImage";
    case C::DrawContinue: return "OnDrawContinue";
    case C::ZoomRestore: return "ZoomRestore";
    case C::Lock: return "Lock";
    case C::UnLock: return "UnLock";
    case C::ShowRule: return "ShowRule";
    case C::ShowGrid: return "ShowGrid";
    }
    return "";
}

}  // namespace

void View_MainWindow::runViewCommand(ViewCommand command, const QVariant& argument)
{
    if (!m_editorView || command == ViewCommand::None)
        return;
    EditorView* view = m_editorView;
    switch (command) {
    case C::Cut: view->OnCut(); return;
    case C::Copy: view->OnCopy(); return;
    case C::Paste: view->OnPaste(); return;
    case C::CopyPaste: view->OnCopyPaste(); return;
    case C::Undo: view->OnUndo(); return;
    case C::Redo: view->OnRedo(); return;
    case C::SelectAll: view->SelectAll(); return;
    case C::DrawContinue: view->OnDrawContinue(); return;
    case C::ZoomRestore: view->ZoomRestore(); return;
    case C::Lock: view->Lock(); return;
    case C::UnLock: view->UnLock(); return;
    case C::ShowRule: view->ShowRule(); return;
    case C::ShowGrid: view->ShowGrid(); return;
    default:
        break;
    }
    // The design document of this build has no operation behind the command
    // (delete, grouping, layer order, turning, alignment, the boolean
    // operations, text-caret keys): it is logged and nothing changes.
    qWarning() << "View_MainWindow: the canvas cannot run" << operationName(command) << argument;
}
