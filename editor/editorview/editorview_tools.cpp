// The canvas view's drawing tools and the cursor the document asks for.

#include "editorview.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElement.h"
#include "SVGElement/SVGElementShape.h"
#include "imgloader.h"

#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPixmap>

namespace {

// DRAWTOOL values of the document.
enum Tool : int {
    ToolLine = 1,
    ToolRect = 2,
    ToolCircle = 3,
    ToolEllipse = 4,
    ToolPolyline = 5,
    ToolContinuePolyline = 6,
    ToolPolygon = 7,
    ToolContinuePolygon = 8,
    ToolPath = 9,
    ToolContinuePath = 10,
    ToolText = 11,
};

constexpr int kCaretTickMs = 200;

// The cursor image of a MOUSESHAPE value, empty for the values without one.
QString cursorImage(int shape)
{
    switch (shape) {
    case 4:
    case 6: return QStringLiteral(":/images/ToolBar_icon/select.png");
    case 9: return QStringLiteral(":/images/ToolBar_icon/rotate_mouse.png");
    case 10: return QStringLiteral(":/images/ToolBar_icon/left_right.png");
    case 11: return QStringLiteral(":/images/ToolBar_icon/top_bottom.png");
    case 12: return QStringLiteral(":/images/ToolBar_icon/right_top.png");
    case 13: return QStringLiteral(":/images/ToolBar_icon/right_bottom.png");
    default: return QString();
    }
}

}  // namespace

void EditorView::SetDrawTool(int tool, std::vector<std::wstring> names, std::vector<std::wstring> values,
                             bool startCaret, bool flag)
{
    if (!m_pDoc)
        return;
    m_pDoc->SetDrawTool(tool, names, values, startCaret, flag);
    if (startCaret) {
        if (m_caretTimerId != -1)
            killTimer(m_caretTimerId);
        m_lastInputTime = QDateTime::currentDateTime();
        m_pDoc->SetShowFalsh(true);
        m_caretTimerId = startTimer(kCaretTickMs, Qt::CoarseTimer);
    }
    repaintIfNeeded();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::OnDrawLine()
{
    SetDrawTool(ToolLine, {}, {}, false, false);
}

void EditorView::OnDrawRect()
{
    SetDrawTool(ToolRect, {}, {}, false, false);
}

void EditorView::OnDrawCircle()
{
    SetDrawTool(ToolCircle, {}, {}, false, false);
}

void EditorView::OnDrawEllipse()
{
    SetDrawTool(ToolEllipse, {}, {}, false, false);
}

void EditorView::OnDrawPolyline()
{
    SetDrawTool(ToolPolyline, {}, {}, false, false);
}

void EditorView::OnDrawPolygon()
{
    SetDrawTool(ToolPolygon, {}, {}, false, false);
}

void EditorView::OnDrawPath()
{
    SetDrawTool(ToolPath, {}, {}, false, false);
}

void EditorView::OnDrawText()
{
    SetDrawTool(ToolText, {}, {}, false, false);
    if (!m_pDoc)
        return;
    m_pDoc->ResetSelectElementToAreaIfChange();
    repaintIfNeeded();
    resetOwnerToolBar();
    m_pDoc->UpdatePropertyInfo(false);
}

void EditorView::OnDrawImage()
{
    const QString caption = tr("打开文件...");
    const QString filter = tr("image (*.png *.jpg *.bmp);;All(*.*)");
    const QString file = m_fileChooser ? m_fileChooser(this, caption, QStringLiteral("."), filter)
                                       : QFileDialog::getOpenFileName(this, caption, QStringLiteral("."), filter);
    if (!file.isEmpty())
        InsertImage(file.toStdWString());
}

void EditorView::InsertImage(const std::wstring& path)
{
    if (!m_pDoc)
        return;
    QFile file(QString::fromStdWString(path));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    file.close();
    // Checked by the loader before anything is decoded: a drawing, another
    // file or a picture past the cap is not inserted, and the user is told
    // why; one that fails to decode after all is told the same way.
    const PictureReader picture(bytes);
    if (picture.refused()) {
        emit m_pDoc->sig_showWarnContent(ImgLoader::refusalText(picture.refusal()));
        return;
    }
    const PictureRefusalTally refused;
    m_pDoc->InsertImage(QString::fromLatin1(bytes.toBase64()).toStdWString());
    if (refused.count() > 0)
        emit m_pDoc->sig_showWarnContent(ImgLoader::refusalText(ImgLoader::Refusal::Unreadable));
    refresh();
}

bool EditorView::CanContinueDraw() const
{
    if (!m_pDoc)
        return false;
    CSVGElement* alone = m_pDoc->GetAloneSelectElement(false);
    if (!alone)
        return false;
    const unsigned short type = alone->getNodeType();
    return type == SVGNode::Polyline || type == SVGNode::Polygon || type == SVGNode::Path;
}

void EditorView::OnDrawContinue()
{
    if (!m_pDoc)
        return;
    CSVGElement* alone = m_pDoc->GetAloneSelectElement(false);
    if (!alone)
        return;
    switch (alone->getNodeType()) {
    case SVGNode::Polyline: m_pDoc->SetDrawTool(ToolContinuePolyline, {}, {}, false, false); break;
    case SVGNode::Polygon: m_pDoc->SetDrawTool(ToolContinuePolygon, {}, {}, false, false); break;
    case SVGNode::Path: m_pDoc->SetDrawTool(ToolContinuePath, {}, {}, false, false); break;
    default: break;
    }
}

void EditorView::ResetCursor(int shape)
{
    if (shape == 0) {
        setCursor(QCursor(Qt::ArrowCursor));
        return;
    }
    const QString image = cursorImage(shape);
    if (image.isEmpty())
        return;
    if (shape == 4 || shape == 6 || shape == 9) {
        setCursor(QCursor(QPixmap::fromImage(QImage(image)), -1, -1));
        return;
    }
    if (!m_pDoc)
        return;
    QTransform turn;
    CSVGElement* focus = m_pDoc->getFocusPointInfo();
    if (focus && focus->IsShape()) {
        auto* shapeElement = static_cast<CSVGElementShape*>(focus);
        const QPointF centre = shapeElement->getCenter();
        turn.translate(centre.x(), centre.y());
        turn.rotate(shapeElement->getRotate(), Qt::ZAxis);
        turn.translate(-centre.x(), -centre.y());
    }
    const QPixmap pixmap = QPixmap::fromImage(QImage(image)).transformed(turn, Qt::FastTransformation);
    setCursor(QCursor(pixmap, -1, -1));
}
