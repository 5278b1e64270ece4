// The design window's file operations: opening SVG files, saving and
// exporting the canvas, the save question, reloading, and showing a file's
// folder or opening it with the system's application.

#include "view_mainwindow.h"

#include "CanvasDropData.h"
#include "EditorFileDialogs.h"
#include "EditorHost.h"
#include "editorview.h"

#include "Common.h"
#include "JxToast.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

void View_MainWindow::fileOpen()
{
    const QStringList paths =
        EditorFileDialogs::openFiles()(this, tr("打开文件..."), QString(), QStringLiteral("svg(*.svg);;All(*.*)"));
    for (const QString& path : paths) {
        if (OpenFile(path))
            emit loadSvgFilePath(path);
    }
}

bool View_MainWindow::mayReplaceTheDesign()
{
    // Only a design with something on it and unsaved changes is asked for.
    if (!m_editorView || getCanvasELementData().isEmpty())
        return true;
    return ShowSaveMessage(m_editorView);
}

bool View_MainWindow::OpenFile(const QString& path)
{
    if (!m_editorView || !canvasdrop::isSvgFilePath(path) || !mayReplaceTheDesign())
        return false;
    m_editorView->open(path.toStdWString());
    return true;
}

bool View_MainWindow::openSampleProject()
{
    QFile file(QStringLiteral(":/default/sampleProject.svg"));
    if (!m_editorView || !file.open(QIODevice::ReadOnly) || !mayReplaceTheDesign())
        return false;
    m_editorView->openMarkup(QString::fromUtf8(file.readAll()));
    return true;
}

void View_MainWindow::reportSaveFailure()
{
    Jxen::JxToast::showToastEx(tr("cut_SaveFailed"), Jxen::JxToastEx::ToastType(4),
                               EditorHost::instance()->mainWindow(), false, kToastMs);
}

void View_MainWindow::saveThroughView(bool (EditorView::*save)(QString&))
{
    if (!m_editorView)
        return;
    QString name;
    // An empty path is a cancelled dialog, not a failed write.
    if (!(m_editorView->*save)(name) && !m_editorView->filePath().isEmpty())
        reportSaveFailure();
    Common::Instance()->setCurrentSVGPath(m_editorView->filePath());
}

void View_MainWindow::fileSave()
{
    saveThroughView(&EditorView::Save);
}

void View_MainWindow::fileSaveAs()
{
    saveThroughView(&EditorView::SaveAs);
}

void View_MainWindow::fileSaveASPng()
{
    if (m_editorView)
        m_editorView->SaveAsPng();
}

void View_MainWindow::fileSaveASJpg()
{
    if (m_editorView)
        m_editorView->SaveAsJpg();
}

bool View_MainWindow::ShowSaveMessage(QWidget* widget)
{
    auto* view = qobject_cast<EditorView*>(widget);
    if (!view || !view->IsModify())
        return true;
    const QString file = view->filePath().isEmpty() ? tr("新建文件") : view->filePath();
    // Over the main window, which centres it (this window when there is none).
    QWidget* over = EditorHost::instance()->mainWindow();
    QMessageBox box(QMessageBox::Warning, tr("警告"), file + tr("文件已经修改,是否保存?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, over ? over : window(),
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setModal(true);
    box.button(QMessageBox::Save)->setText(tr("保存"));
    box.button(QMessageBox::Discard)->setText(tr("不保存"));
    box.button(QMessageBox::Cancel)->setText(tr("取消"));
    // Centred on the window it stands over, at its final size.
    box.adjustSize();
    QWidget* owner = box.parentWidget()->window();
    box.move(owner->frameGeometry().center() - QPoint(box.width() / 2, box.height() / 2));
    switch (EditorFileDialogs::runMessageBox()(box)) {
    case QMessageBox::Save: {
        QString name;
        return view->Save(name);
    }
    case QMessageBox::Discard: return true;
    default: return false;
    }
}

void View_MainWindow::ReLoadFile(QAction* action)
{
    if (!action)
        return;
    if (auto* view = static_cast<EditorView*>(action->data().value<void*>()))
        view->ReloadFile();
}

void View_MainWindow::OpenFolder(QAction* action)
{
    if (!action)
        return;
    const QString path = action->data().toString();
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).dir().absolutePath()));
}

void View_MainWindow::OpenByDefault(QAction* action)
{
    if (!action)
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(action->data().toString()));
}

void View_MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void View_MainWindow::dropEvent(QDropEvent* event)
{
    for (const QUrl& url : event->mimeData()->urls()) {
        const QString path = url.toLocalFile();
        if (canvasdrop::isSvgFilePath(path))
            OpenFile(path);
    }
}
