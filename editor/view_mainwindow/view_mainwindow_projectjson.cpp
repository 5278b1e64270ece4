// Project JSON reading of the design window and the restore of the
// auto-saved canvas. Reading runs on any thread; everything that touches the
// window's pending content, the canvas view or the font loading runs on the
// GUI thread (a reading on a worker hands its nodes over by a queued call).

#include "view_mainwindow.h"

#include "ProjectJsonReaders.h"
#include "editorview.h"

#include "CSVGParse/ProjectCipher.h"
#include "FileUtil.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QMetaType>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

bool View_MainWindow::parseShapeJsonObject(const QJsonObject& node, ShapeNode_JSON* record)
{
    return DesignProjectJson::readShape(node, record);
}

bool View_MainWindow::parseTextJsonObject(const QJsonObject& node, TextNode_JSON* record)
{
    return DesignProjectJson::readText(node, record);
}

bool View_MainWindow::parseImageJsonObject(const QJsonObject& node, ImageNode_JSON* record)
{
    return DesignProjectJson::readImage(node, record);
}

bool View_MainWindow::parseGroupJsonObject(const QJsonObject& node, GroupNode_JSON* record)
{
    return DesignProjectJson::readGroup(node, record);
}

bool View_MainWindow::parseProjectJson(const QByteArray& json, const QString& projectName, bool noUndo)
{
    ProjectJsonInfo info;
    QByteArray contents;
    if (!DesignProjectJson::readProjectDocument(json, projectName, info, contents)) {
        emit sig_hideLoading();
        return false;
    }
    parsePhraseJson(contents, info, noUndo);
    return true;
}

bool View_MainWindow::parsePhraseJson(const QByteArray& json, const ProjectJsonInfo& info, bool noUndo)
{
    QList<QSharedPointer<Node_JSON>> nodes;
    if (!DesignProjectJson::readPhraseNodes(json, nodes) || nodes.isEmpty()) {
        emit sig_hideLoading();
        return false;
    }
    if (QThread::currentThread() == thread()) {
        handOverParsedContent(nodes, info, noUndo);
    } else {
        QMetaObject::invokeMethod(
            this, [this, nodes, info, noUndo]() { handOverParsedContent(nodes, info, noUndo); }, Qt::QueuedConnection);
    }
    return true;
}

void View_MainWindow::handOverParsedContent(const QList<QSharedPointer<Node_JSON>>& nodes, const ProjectJsonInfo& info,
                                            bool noUndo)
{
    m_projectNodeList = nodes;
    m_projectJsonInfo = info;
    m_nLoadFontCount = 0;
    // Texts with fonts: the content waits for them and is added, without an
    // undo step and with the stored edit flag, once the last font is in.
    if (waitForFonts(collectFontIds(nodes)))
        return;
    if (m_editorView) {
        qCDebug(lcDorvik) << "加载上次异常关闭程序时的画布内容...";
        m_editorView->addProjectData(nodes, info, true, noUndo);
    }
    emit sig_hideLoading();
}

namespace {

QString defaultCanvasProjectFolder()
{
    return FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("canvas");
}

}  // namespace

QString View_MainWindow::defaultCanvasProjectPath()
{
    return defaultCanvasProjectFolder() + QDir::separator() + QStringLiteral("curProject.json");
}

QByteArray View_MainWindow::readDefaultCanvasProject()
{
    const QString folder = defaultCanvasProjectFolder();
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    QByteArray bytes;
    QFile file(defaultCanvasProjectPath());
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    file.close();
    // A torn or foreign file (another writer, another key, plain JSON) does
    // not decipher and gives empty bytes, which the reader rejects.
    return ProjectCipher::decipher(bytes);
}

namespace {

// What a restore read from the auto-save file: the header and nodes of its
// project (no nodes when it was missing, damaged or empty) and the saved
// project the canvas belonged to.
struct RestoredCanvas {
    ProjectJsonInfo info;
    QList<QSharedPointer<Node_JSON>> nodes;
    CanvasProjectIdentity identity;
};

// Runs on the pool and touches only the file and its own data.
RestoredCanvas readRestoredCanvas()
{
    RestoredCanvas restored;
    QByteArray contents;
    if (DesignProjectJson::readProjectDocument(View_MainWindow::readDefaultCanvasProject(), QString(), restored.info,
                                               contents, &restored.identity))
        DesignProjectJson::readRestoredNodes(contents, restored.nodes);
    return restored;
}

}  // namespace

void View_MainWindow::loadDefaultCanvasProject(const std::function<void(const CanvasProjectIdentity&)>& restored)
{
    emit sig_showLoading();
    qRegisterMetaType<QVector<STRUCT_ELEMENT_DATA>>("QVector<ELEMENT_DATA>");
    qRegisterMetaType<QMap<int, QString>>("QMap<int,QString>");

    // The task neither sees the window nor its document: the window may even
    // be gone when it ends (its watcher goes with it). The nodes are handed
    // over here, on the GUI thread, without an undo step and for editing.
    auto* watcher = new QFutureWatcher<RestoredCanvas>(this);
    connect(watcher, &QFutureWatcher<RestoredCanvas>::finished, this, [this, watcher, restored]() {
        const RestoredCanvas canvas = watcher->result();
        if (canvas.nodes.isEmpty())
            emit sig_hideLoading();
        else
            handOverParsedContent(canvas.nodes, canvas.info, true);
        // The layer panel is rebuilt when the canvas holds elements now.
        if (m_editorView && !getCanvasELementData().isEmpty())
            m_editorView->resetLayer();
        if (!canvas.nodes.isEmpty() && restored)
            restored(canvas.identity);
        emit canvasRestoreEnded(!canvas.nodes.isEmpty());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), &readRestoredCanvas));
}
