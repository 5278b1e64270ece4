// One public slot per editing command, drawing tool and style setting of the
// design window; each forwards to the canvas view.

#include "view_mainwindow.h"

#include "ViewCommandTables.h"
#include "editorview.h"

#include "JxToolMenu.h"
#include "SVGGlobal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QTimer>

namespace {

std::wstring wide(const QString& text)
{
    return text.toStdWString();
}

}  // namespace

void View_MainWindow::copy()
{
    runViewCommand(ViewCommand::Copy);
}
void View_MainWindow::paste()
{
    runViewCommand(ViewCommand::Paste);
}
void View_MainWindow::cut()
{
    runViewCommand(ViewCommand::Cut);
}
void View_MainWindow::copyPaste()
{
    runViewCommand(ViewCommand::CopyPaste);
}
void View_MainWindow::del()
{
    runViewCommand(ViewCommand::Delete);
}
void View_MainWindow::undo()
{
    runViewCommand(ViewCommand::Undo);
}
void View_MainWindow::redo()
{
    runViewCommand(ViewCommand::Redo);
}
void View_MainWindow::drawimage()
{
    runViewCommand(ViewCommand::DrawImage);
}
void View_MainWindow::drawcontinue()
{
    runViewCommand(ViewCommand::DrawContinue);
}
void View_MainWindow::zoomrestore()
{
    runViewCommand(ViewCommand::ZoomRestore);
}
void View_MainWindow::layerUnified()
{
    runViewCommand(ViewCommand::LayerUnified);
}
void View_MainWindow::layerDifference()
{
    runViewCommand(ViewCommand::LayerDifference);
}
void View_MainWindow::layerSub()
{
    runViewCommand(ViewCommand::LayerSub);
}
void View_MainWindow::layerIntersect()
{
    runViewCommand(ViewCommand::LayerIntersect);
}
void View_MainWindow::OnLock()
{
    runViewCommand(ViewCommand::Lock);
}
void View_MainWindow::OnUnlock()
{
    runViewCommand(ViewCommand::UnLock);
}
void View_MainWindow::OnShowRule()
{
    runViewCommand(ViewCommand::ShowRule);
}
void View_MainWindow::OnShowGrid()
{
    runViewCommand(ViewCommand::ShowGrid);
}
void View_MainWindow::layertop()
{
    runViewCommand(ViewCommand::LayerTop);
}
void View_MainWindow::layerbottom()
{
    runViewCommand(ViewCommand::LayerBottom);
}
void View_MainWindow::layerup()
{
    runViewCommand(ViewCommand::LayerUp);
}
void View_MainWindow::layerdown()
{
    runViewCommand(ViewCommand::LayerDown);
}
void View_MainWindow::mirrorright()
{
    runViewCommand(ViewCommand::MirrorRight);
}
void View_MainWindow::mirrorbottom()
{
    runViewCommand(ViewCommand::MirrorBottom);
}
void View_MainWindow::turnright()
{
    runViewCommand(ViewCommand::TurnRight);
}
void View_MainWindow::turnleft()
{
    runViewCommand(ViewCommand::TurnLeft);
}
void View_MainWindow::alignleft()
{
    runViewCommand(ViewCommand::LeftAlign);
}
void View_MainWindow::aligntop()
{
    runViewCommand(ViewCommand::TopAlign);
}
void View_MainWindow::alignright()
{
    runViewCommand(ViewCommand::RightAlign);
}
void View_MainWindow::alignverline()
{
    runViewCommand(ViewCommand::VerLineAlign);
}
void View_MainWindow::alignhorline()
{
    runViewCommand(ViewCommand::HorLineAlign);
}
void View_MainWindow::alignbottom()
{
    runViewCommand(ViewCommand::BottomAlign);
}
void View_MainWindow::aligncenter()
{
    runViewCommand(ViewCommand::CenterAlign);
}
void View_MainWindow::alignhorspace()
{
    runViewCommand(ViewCommand::HorSpaceAlign);
}
void View_MainWindow::alignverspace()
{
    runViewCommand(ViewCommand::VerSpaceAlign);
}
void View_MainWindow::alignsamewidth()
{
    runViewCommand(ViewCommand::SameWidthAlign);
}
void View_MainWindow::alignsameheight()
{
    runViewCommand(ViewCommand::SameHeightAlign);
}
void View_MainWindow::alignsamesize()
{
    runViewCommand(ViewCommand::SameSizeAlign);
}

void View_MainWindow::rotate(double angle)
{
    runViewCommand(ViewCommand::Rotate, angle);
}

void View_MainWindow::OnFillUrl(std::wstring url)
{
    if (m_editorView)
        m_editorView->FillUrl(url);
}

void View_MainWindow::OnGroup()
{
    runViewCommand(ViewCommand::Group);
    hideToolMenu();
}

void View_MainWindow::OnUnGroup()
{
    runViewCommand(ViewCommand::UnGroup);
    hideToolMenu();
}

// ---- Drawing tools ------------------------------------------------------------------

void View_MainWindow::selectDrawTool(int tool, bool startCaret)
{
    if (m_editorView)
        m_editorView->SetDrawTool(tool, {}, {}, startCaret, false);
}

void View_MainWindow::arrow()
{
    selectDrawTool(0, false);
}
void View_MainWindow::drawline()
{
    selectDrawTool(1, false);
}
void View_MainWindow::drawrect()
{
    selectDrawTool(2, false);
}
void View_MainWindow::drawcircle()
{
    selectDrawTool(3, false);
}
void View_MainWindow::drawellipse()
{
    selectDrawTool(4, false);
}
void View_MainWindow::drawpolyline()
{
    selectDrawTool(5, false);
}
void View_MainWindow::drawpolygon()
{
    selectDrawTool(7, false);
}
void View_MainWindow::drawpath()
{
    selectDrawTool(9, false);
}
void View_MainWindow::drawtext()
{
    selectDrawTool(11, false);
}
void View_MainWindow::zoomin()
{
    selectDrawTool(14, false);
}
void View_MainWindow::zoomout()
{
    selectDrawTool(15, false);
}
void View_MainWindow::zoommove()
{
    selectDrawTool(16, false);
}

void View_MainWindow::drawtextAAA(bool flag)
{
    if (!m_editorView)
        return;
    selectDrawTool(12, flag);
    if (flag)
        QTimer::singleShot(kTextFocusDelayMs, this, [this] {
            if (m_editorView)
                m_editorView->setFocus(Qt::OtherFocusReason);
        });
}

void View_MainWindow::drawcustom(const QString& text)
{
    if (!m_editorView)
        return;
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text, QClipboard::Clipboard);
    selectDrawTool(17, false);
}

// ---- Attribute setters -----------------------------------------------------------------

void View_MainWindow::setSelectionAttributes(std::vector<std::wstring> names, std::vector<std::wstring> values)
{
    if (m_editorView)
        m_editorView->SetAttributes(std::move(names), std::move(values), true);
}

void View_MainWindow::OntextBold()
{
    setSelectionAttributes({L"font-weight"}, {L"Bold"});
}
void View_MainWindow::OntextItalic()
{
    setSelectionAttributes({L"font-style"}, {L"italic"});
}
void View_MainWindow::OntextUnderLine()
{
    setSelectionAttributes({L"text-decoration"}, {L"Underline"});
}

void View_MainWindow::OntextColor(QColor color)
{
    setSelectionAttributes({L"fill"}, {global.QColorToStr(color)});
}

void View_MainWindow::OnStrokeWidth(int width)
{
    setSelectionAttributes({L"stroke-width"}, {global.itostring(width)});
}

void View_MainWindow::OnStrokeDashType(int index)
{
    setSelectionAttributes({L"stroke-dasharray"}, {wide(viewcmd::dashPattern(index))});
}

void View_MainWindow::OnStrokeColor(QColor color)
{
    if (color.alpha() == 0)
        setSelectionAttributes({L"stroke-opacity"}, {L"0"});
    else
        setSelectionAttributes({L"stroke-opacity", L"stroke"}, {L"1", global.QColorToStr(color)});
}

void View_MainWindow::OnFillColor(QColor color)
{
    if (color.alpha() == 0)
        setSelectionAttributes({L"fill-opacity"}, {L"0"});
    else
        setSelectionAttributes({L"fill-opacity", L"fill"}, {L"1", global.QColorToStr(color)});
}

void View_MainWindow::slot_letterSpacingChange(QString value)
{
    setSelectionAttributes({L"letter-spacing"}, {wide(value)});
}

void View_MainWindow::slot_leadingChange(QString value)
{
    setSelectionAttributes({L"leading"}, {wide(value)});
}

void View_MainWindow::slot_text_align(QAbstractButton* button)
{
    if (!button)
        return;
    setSelectionAttributes({wide(button->property("key").toString())}, {wide(button->property("value").toString())});
}

// ---- Declared slots without work of their own ----------------------------------------------

void View_MainWindow::fileNew() {}
void View_MainWindow::perpertyview() {}
void View_MainWindow::drawarc() {}
void View_MainWindow::drawtextv() {}
void View_MainWindow::arrowmatrix() {}
void View_MainWindow::tabClose(int) {}
void View_MainWindow::tabcurrentChanged(int) {}
void View_MainWindow::OncustomContextMenuRequested(const QPoint&) {}
void View_MainWindow::OnCloseTab(QAction*) {}
void View_MainWindow::OnCloseAllTab(QAction*) {}
void View_MainWindow::OnCloseRightTab(QAction*) {}
void View_MainWindow::OnAbout() {}
void View_MainWindow::OnMenuViewToShow() {}
void View_MainWindow::slot_fontFamilyChange(int) {}
