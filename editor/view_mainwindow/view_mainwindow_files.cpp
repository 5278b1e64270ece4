// The design window's file operations: opening SVG files, saving and
// exporting the canvas, the save question, reloading, and showing a file's
// folder or opening it with the system's application.

#include "view_mainwindow.h"

#include "CanvasDropData.h"
#include "EditorFileDialogs.h"
#include "EditorHost.h"
#include "editorview.h"

#include "Common.h"
#include "JxMsgBox.h"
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
#include <QPointer>
#include <QPushButton>
#include <QUrl>

void View_MainWindow::fileOpen()
{
    EditorFileDialogs::chooseFilesToOpen(
        this, tr("打开文件..."), QString(), QStringLiteral("svg(*.svg);;All(*.*)"), [this](const QStringList& paths) {
            openFiles(paths, [this](const QString& path) { emit loadSvgFilePath(path); });
        });
}

void View_MainWindow::openFiles(QStringList paths, const std::function<void(const QString&)>& opened)
{
    if (paths.isEmpty())
        return;
    const QString path = paths.takeFirst();
    QPointer<View_MainWindow> self(this);
    OpenFile(path, [self, path, paths, opened](bool done) {
        if (!self)
            return;
        if (done && opened)
            opened(path);
        self->openFiles(paths, opened);
    });
}

void View_MainWindow::mayReplaceTheDesign(const std::function<void(bool)>& then)
{
    // Only a design with something on it and unsaved changes is asked for:
    // changes as the window counts them (a design just opened or saved as a
    // project has none).
    const EditorHost* host = EditorHost::instance();
    if (!m_editorView || getCanvasELementData().isEmpty()
        || (host->designUnsavedHook ? !host->designUnsavedHook() : !m_editorView->IsModify())) {
        then(true);
        return;
    }
    ShowSaveMessage(m_editorView, then);
}

void View_MainWindow::OpenFile(const QString& path, const std::function<void(bool)>& done)
{
    auto answer = [done](bool opened) {
        if (done)
            done(opened);
    };
    if (!m_editorView || !canvasdrop::isSvgFilePath(path)) {
        answer(false);
        return;
    }
    QPointer<EditorView> view = m_editorView;
    mayReplaceTheDesign([view, path, answer](bool replace) {
        if (!replace || !view) {
            answer(false);
            return;
        }
        // Answered once the file is in, or found unreadable (the design
        // then stays as it was).
        view->open(path.toStdWString(), [answer](bool) { answer(true); });
    });
}

void View_MainWindow::openSampleProject(const std::function<void(bool)>& done)
{
    auto answer = [done](bool opened) {
        if (done)
            done(opened);
    };
    QFile file(QStringLiteral(":/default/sampleProject.svg"));
    if (!m_editorView || !file.open(QIODevice::ReadOnly)) {
        answer(false);
        return;
    }
    const QString markup = QString::fromUtf8(file.readAll());
    // Its parts (the tag, the heart, the star, in the file's order) by the
    // names the layer panel shows, in the user's language.
    // The group that holds them is the sample project itself.
    const QStringList names{tr("sample_tag"), tr("sample_heart"), tr("sample_star")};
    const QString groupName = tr("sample_group");
    QPointer<EditorView> view = m_editorView;
    mayReplaceTheDesign([view, markup, names, groupName, answer](bool replace) {
        if (replace && view)
            view->openMarkup(markup, names, groupName);
        answer(replace && view);
    });
}

void View_MainWindow::reportSaveFailure()
{
    Jxen::JxToast::showToastEx(tr("cut_SaveFailed"), Jxen::JxToastEx::ToastType(4),
                               EditorHost::instance()->mainWindow(), false, kToastMs);
}

void View_MainWindow::saveThroughView(void (EditorView::*save)(const std::function<void(bool)>&))
{
    if (!m_editorView)
        return;
    QPointer<View_MainWindow> self(this);
    QPointer<EditorView> view = m_editorView;
    (m_editorView->*save)([self, view](bool saved) {
        if (!self || !view)
            return;
        // An empty path is a cancelled dialog, not a failed write.
        if (!saved && !view->filePath().isEmpty())
            self->reportSaveFailure();
        Common::Instance()->setCurrentSVGPath(view->filePath());
    });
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

void View_MainWindow::ShowSaveMessage(QWidget* widget, const std::function<void(bool)>& then)
{
    auto* view = qobject_cast<EditorView*>(widget);
    if (!view || !view->IsModify()) {
        then(true);
        return;
    }
    // Over the main window, which centres it (this window when there is
    // none) and is dimmed meanwhile, as for the program's other questions;
    // the answer is dropped when the view is gone meanwhile.
    EditorHost* host = EditorHost::instance();
    QWidget* over = host->mainWindow();
    auto* box = new Jxen::JxMsgBox(over ? over : window());
    box->setTexts(tr("replace_title"), tr("replace_text"));
    box->titleLabel()->setStyleSheet(QStringLiteral("font-size:16px; font-weight:bold; color:#232530;"));
    box->contentLabel()->setStyleSheet(QStringLiteral("font-size:14px; color:#5b5f70;"));
    box->contentLabel()->setContentsMargins(0, 10, 0, 16);
    box->setButtonText(tr("取消"), tr("保存"), tr("不保存"));
    // Each button ends the question with its own answer; the close button
    // and Escape are Cancel.
    const std::pair<QPushButton*, QMessageBox::StandardButton> answers[] = {
        {box->okButton(), QMessageBox::Save},
        {box->confirmButton(), QMessageBox::Discard},
        {box->cancelButton(), QMessageBox::Cancel},
        {box->closeButton(), QMessageBox::Cancel}};
    for (const auto& [button, answer] : answers) {
        QObject::disconnect(button, &QPushButton::clicked, box, nullptr);
        connect(button, &QPushButton::clicked, box, [box, answer = answer] { box->done(answer); });
    }
    // The answer buttons hold their texts in every language, with room
    // around them.
    for (QPushButton* button : {box->okButton(), box->confirmButton(), box->cancelButton()}) {
        button->ensurePolished();
        button->setMinimumSize(button->fontMetrics().horizontalAdvance(button->text()) + 40, 36);
    }
    // Centred on the window it stands over, at its final size.
    box->adjustSize();
    QWidget* owner = box->parentWidget()->window();
    box->move(owner->frameGeometry().center() - QPoint(box->width() / 2, box->height() / 2));
    if (over) {
        host->showShadowMask(false, QStringLiteral("background-color: rgba(0, 0, 0, 76);"));
        // Light again once it is answered, or gone unanswered.
        connect(box, &QDialog::finished, host, [host] { host->hideShadowMask(); });
        connect(box, &QObject::destroyed, host, [host] { host->hideShadowMask(); });
    }
    QPointer<EditorView> guard(view);
    EditorFileDialogs::ask(box, [guard, then](int button) {
        switch (button) {
        case QMessageBox::Save:
            if (guard)
                guard->Save(then);
            else
                then(false);
            return;
        case QMessageBox::Discard: then(true); return;
        default: then(false); return;
        }
    });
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
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        const QString path = url.toLocalFile();
        if (canvasdrop::isSvgFilePath(path))
            paths << path;
    }
    openFiles(paths, {});
}
