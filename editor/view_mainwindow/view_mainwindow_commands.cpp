// The canvas view operations that the window's command keys and slots name,
// run on the window's view.

#include "view_mainwindow.h"

#include "editorview.h"
#include "DorvikLog.h"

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
    case C::Delete: view->OnDel(); return;
    case C::Group: view->OnGroup(); return;
    case C::UnGroup: view->OnUnGroup(); return;
    case C::LayerUp: view->LayerUp(); return;
    case C::LayerTop: view->LayerTop(); return;
    case C::LayerDown: view->LayerDown(); return;
    case C::LayerBottom: view->LayerBottom(); return;
    case C::MirrorRight: view->MirrorRight(); return;
    case C::MirrorBottom: view->MirrorBottom(); return;
    case C::TurnRight: view->TurnRight(); return;
    case C::TurnLeft: view->TurnLeft(); return;
    case C::LeftAlign: view->LeftAlign(); return;
    case C::TopAlign: view->TopAlign(); return;
    case C::RightAlign: view->RightAlign(); return;
    case C::BottomAlign: view->BottomAlign(); return;
    case C::VerLineAlign: view->VerLineAlign(); return;
    case C::HorLineAlign: view->HorLineAlign(); return;
    case C::CenterAlign: view->CenterAlign(); return;
    case C::VerticalAlign: view->VerticalAlign(); return;
    case C::HorizontalAlign: view->HorizontalAlign(); return;
    case C::HorSpaceAlign: view->HorSpaceAlign(); return;
    case C::VerSpaceAlign: view->VerSpaceAlign(); return;
    case C::SameWidthAlign: view->SameWidthAlign(); return;
    case C::SameHeightAlign: view->SameHeightAlign(); return;
    case C::SameSizeAlign: view->SameSizeAlign(); return;
    case C::LayerWeld: view->layerWeld(); return;
    case C::LayerUnified: view->layerUnified(); return;
    case C::LayerSub: view->layerSub(); return;
    case C::LayerIntersect: view->layerIntersect(); return;
    case C::LayerDifference: view->layerDifference(); return;
    case C::LayerSection: view->layerSection(); return;
    case C::LayerAttach: view->layerAttach(); return;
    case C::LayerUnAttach: view->layerUnAttach(); return;
    case C::LayerFlat: view->layerFlat(); return;
    case C::LayerUnFlat: view->layerUnFlat(); return;
    case C::LayerMerge: view->layerMerge(); return;
    case C::LayerUndoMerge: view->layerUndoMerge(argument.toString()); return;
    case C::InputBackSpace: view->InputBackSpace(); return;
    case C::KeyLeft: view->KeyLeft(); return;
    case C::KeyRight: view->KeyRight(); return;
    case C::InputText: {
        std::wstring text = argument.toString().toStdWString();
        view->InputText(text);
        return;
    }
    case C::Rotate: view->OnRotate(argument.toFloat(), true); return;
    case C::DrawImage: view->OnDrawImage(); return;
    case C::None: return;
    }
    qCWarning(lcDorvik) << "View_MainWindow: the canvas cannot run" << operationName(command) << argument;
}
