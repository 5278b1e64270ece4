// Content brought onto the canvas from outside (drops, SVG files, picture
// replacement) and the canvas written to files (SVG, PNG, JPEG).

#include "editorview.h"

#include "CanvasDropData.h"
#include "EditorFileDialogs.h"
#include "EditorHost.h"
#include "EditorViewOwner.h"

#include "Common.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElementImage/SVGElementImage.h"
#include "SVGGlobal.h"
#include "DorvikLog.h"
#include "imgloader.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <memory>

namespace {

constexpr int kImageNodeType = 64;

QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

}  // namespace

// ---- Drops -------------------------------------------------------------------------------------

void EditorView::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void EditorView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void EditorView::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();

    if (data->hasText())
        if (const auto item = canvasdrop::parseLibraryItem(data->text())) {
            if (item->type == MaterialType_Project)
                EditorHost::instance()->editProject(item->path, item->id, item->localName, item->projectType, false);
            else
                EditorHost::instance()->addImageToCanvas(item->id, MaterialType(item->type), item->path,
                                                         item->localName, QString());
        }

    if (data->hasUrls()) {
        QStringList paths;
        for (const QUrl& url : data->urls()) {
            const QString path = url.toLocalFile();
            if (canvasdrop::isSvgFilePath(path))
                paths << path;
        }
        if (m_owner) {
            QPointer<EditorView> self(this);
            m_owner->openFiles(paths, [self](const QString& path) {
                if (self)
                    emit self->loadSvgFilePath(path);
            });
        }
    } else if (m_pDoc) {
        if (!m_dropQueueConnected) {
            connect(m_pDoc, &CSVGDocument::sig_busyChanged, this, [this](bool busy) {
                if (!busy)
                    pasteNextDropped();
            });
            m_dropQueueConnected = true;
        }
        const QPoint point = canvasdrop::dropPoint(event->posF());
        pasteDroppedSvg(data->data(QStringLiteral("text")), point);
        pasteDroppedPictures(*data, point);
        pasteNextDropped();
        resetOwnerToolBar();
        m_pDoc->UpdatePropertyInfo(false);
        if (m_pDoc->IsNeedRepaint())
            update();
        if (m_dropTimerId >= 0)
            killTimer(m_dropTimerId);
        m_dropTimerId = startTimer(kDropTickMs, Qt::CoarseTimer);
    }
    event->acceptProposedAction();
}

void EditorView::pasteDroppedSvg(const QByteArray& bytes, const QPoint& point)
{
    if (bytes.isEmpty())
        return;
    // Several top-level elements become one group, placed as a whole.
    auto aside = std::make_unique<CSVGDocument>(nullptr);
    if (!aside->LoadFromBuff(canvasdrop::textUpToNul(bytes).toStdWString(), QString())) {
        qCWarning(lcDorvik) << "EditorView: dropped SVG text could not be read";
        return;
    }
    aside->MakeGroup();
    m_dropPastes.append({aside->ToFileXml(), true, point});
}

void EditorView::pasteDroppedPictures(const QMimeData& data, const QPoint& point)
{
    // The element carries its place around the drop point; the document
    // places pasted markup like imported content, so each picture is also
    // pasted centred on the drop point.
    // A picture the loader refuses is not pasted; the user is told why.
    const QPoint centre = m_pDoc->GetLogicPoint(point);
    for (const QString& suffix : canvasdrop::pictureSuffixes()) {
        const QByteArray bytes = data.data(QStringLiteral("text") + suffix);
        if (bytes.isEmpty())
            continue;
        ImgLoader::Refusal why = ImgLoader::Refusal::None;
        const QString element = canvasdrop::pictureElement(centre, suffix, bytes, &why);
        if (why == ImgLoader::Refusal::None)
            m_dropPastes.append({element.toStdWString(), true, point});
        else
            emit m_pDoc->sig_showWarnContent(ImgLoader::refusalText(why));
    }
}

void EditorView::pasteNextDropped()
{
    // The document takes one paste at a time: the next one goes when the
    // worker has handed back the previous one.
    while (m_pDoc && !m_dropPastes.isEmpty() && !m_pDoc->isBusy()) {
        const DroppedPaste paste = m_dropPastes.takeFirst();
        if (paste.atPoint)
            m_pDoc->Paste(paste.text, paste.point);
        else
            m_pDoc->Paste(paste.text);
    }
}

// ---- Opening and pictures ------------------------------------------------------------------------

void EditorView::open(std::wstring path, std::function<void(bool)> done)
{
    if (!m_pDoc) {
        if (done)
            done(false);
        return;
    }
    const QString folder = QFileInfo(QString::fromStdWString(path)).absolutePath() + QLatin1Char('/');
    QPointer<EditorView> self(this);
    QPointer<CSVGDocument> doc(m_pDoc);
    m_pDoc->LoadFromFileInTurns(path, [self, doc, folder, done](bool read) {
        if (self && doc) {
            // A design just opened has nothing unsaved.
            if (read)
                doc->SetModify(false);
            doc->setLocalFolder(folder.toStdWString());
            self->resetOwnerToolBar();
            doc->UpdatePropertyInfo(false);
            self->update();
        }
        if (done)
            done(read);
    });
    update();
}

void EditorView::openMarkup(const QString& text, const QStringList& shapeNames, const QString& groupName)
{
    if (m_pDoc) {
        if (m_pDoc->LoadFromBuff(text.toStdWString(), QString())) {
            if (nameShapes(shapeNames, groupName)) {
                // The layer panel lists the design anew, with the names, and
                // none of its rows selected (nothing is, on opening).
                emit m_pDoc->sig_svgRootElement(m_pDoc->getCanvasELementData(),
                                                m_pDoc->GetRootSVGElement()->getAttribute(L"id"),
                                                QList<STRUCT_ELEMENT_DATA>());
            }
            m_pDoc->SetModify(false);
        }
        resetOwnerToolBar();
        m_pDoc->UpdatePropertyInfo(false);
    }
    update();
}

bool EditorView::nameShapes(const QStringList& names, const QString& groupName)
{
    CSVGElement* root = m_pDoc ? m_pDoc->GetRootSVGElement() : nullptr;
    if (!root || (names.isEmpty() && groupName.isEmpty()))
        return false;
    std::vector<CSVGElement*> elements;
    root->GetAllElementFlat(elements, false);
    int next = 0;
    bool named = false;
    for (CSVGElement* element : elements) {
        if (element->getNodeType() == SVGNode::G) {
            if (!groupName.isEmpty() && element->getParentNode() == root) {
                element->setAttribute(L"name", groupName.toStdWString(), true);
                named = true;
            }
        } else if (element->IsShape() && next < names.size()) {
            element->setAttribute(L"name", names.at(next++).toStdWString(), true);
        }
    }
    return named || next > 0;
}

void EditorView::OnReplaceImage()
{
    if (!m_pDoc)
        return;
    CSVGElement* chosen = m_pDoc->GetAloneSelectElement(true);
    if (!chosen || chosen->getNodeType() != kImageNodeType)
        return;
    EditorFileDialogs::chooseFileToOpen(
        this, tr("打开文件..."), QStringLiteral("."), tr("image (*.png *.jpg *.bmp);;All(*.*)"),
        [this, chosen](const QString& path) {
            // The picture goes to the image still selected alone (the
            // design may have changed while the dialog showed).
            CSVGElement* element = m_pDoc ? m_pDoc->GetAloneSelectElement(true) : nullptr;
            if (path.isEmpty() || !element || element != chosen || element->getNodeType() != kImageNodeType)
                return;
            replaceImageFrom(element, path);
        });
}

void EditorView::replaceImageFrom(CSVGElement* element, const QString& path)
{
    const QByteArray bytes = readWholeFile(path);
    if (bytes.isEmpty())
        return;
    // A picture the loader refuses leaves the element as it was; the user
    // is told why.
    const PictureReader check(bytes);
    if (check.refused()) {
        emit m_pDoc->sig_showWarnContent(ImgLoader::refusalText(check.refusal()));
        return;
    }
    const QString base64 = QString::fromLatin1(bytes.toBase64());
    const QImage picture = CSVGElementImage::LoadFromBase64(base64.toStdWString());
    element->setAttribute(L"width", global.itostring(picture.isNull() ? 0 : picture.width()), true);
    element->setAttribute(L"height", global.itostring(picture.isNull() ? 0 : picture.height()), true);
    element->setAttribute(L"xlink:href", (QStringLiteral("data:image/png;base64,") + base64).toStdWString(), true);
    if (auto* shape = dynamic_cast<CSVGElementShape*>(element))
        shape->resetPath();
    m_pDoc->ClearAllSelect();
    m_pDoc->AddToSelect(element, QColor(Qt::green), true);
    update();
}

// ---- Saving and export ----------------------------------------------------------------------------

bool EditorView::IsModify() const
{
    return m_pDoc && m_pDoc->IsModify();
}

void EditorView::Save(const std::function<void(bool)>& done)
{
    if (!m_pDoc) {
        done(false);
        return;
    }
    if (m_filePath.isEmpty()) {
        SaveAs(done);
        return;
    }
    const QString text = canvasdrop::svgFileText(QString::fromStdWString(m_pDoc->Toxml()));
    if (!Common::SaveFileTextToUtf8(m_filePath, text)) {
        qCWarning(lcDorvik) << "EditorView: the design could not be written to" << m_filePath;
        done(false);
        return;
    }
    m_pDoc->SetModify(false);
    done(true);
}

void EditorView::SaveAs(const std::function<void(bool)>& done)
{
    if (!m_pDoc) {
        done(false);
        return;
    }
    EditorFileDialogs::chooseFileToSave(this, tr("另存为"), QStringLiteral("/newfile.svg"),
                                        QStringLiteral("svg(*.svg)"), [this, done](const QString& path) {
                                            m_filePath = path;
                                            if (m_filePath.isEmpty()) {
                                                done(false);
                                                return;
                                            }
                                            Save(done);
                                        });
}

void EditorView::exportPicture(const QString& caption, const QString& start, const QString& filter,
                               const std::wstring& type, int width, int height)
{
    if (!m_pDoc)
        return;
    EditorFileDialogs::chooseFileToSave(this, caption, start, filter, [this, type, width, height](const QString& path) {
        if (path.isEmpty() || !m_pDoc)
            return;
        const std::wstring xml = m_pDoc->ToFileXml();
        const QImage picture = width < 0 ? CSVGDocument::SVGFileAsImage(xml, type)
                                         : CSVGDocument::SVGFileAsImage(xml, type, width, height);
        const bool saved = type == L"jpg" ? picture.save(path, "JPG", 100) : picture.save(path);
        if (!saved)
            qCWarning(lcDorvik) << "EditorView: the picture could not be written to" << path;
    });
}

void EditorView::SaveAsPng()
{
    exportPicture(tr("另存为"), tr("新文件"), QStringLiteral("png(*.png)"), L"png", -1, -1);
}

void EditorView::SaveAsPng(int width, int height)
{
    exportPicture(tr("另存为"), tr("新文件"), QStringLiteral("png(*.png)"), L"png", width, height);
}

void EditorView::SaveAsJpg()
{
    exportPicture(tr("save as"), tr("new file"), QStringLiteral("jpg(*.jpg)"), L"jpg", -1, -1);
}

void EditorView::ReloadFile()
{
    if (!m_pDoc)
        return;
    auto reload = [this] {
        if (m_filePath.isEmpty())
            return;
        open(m_filePath.toStdWString());
        if (m_owner)
            m_owner->ResetViewFileMark(this);
    };
    if (m_pDoc->IsModify() && m_owner) {
        // The question's box goes with this view: no answer after it.
        m_owner->ShowSaveMessage(this, [reload](bool goOn) {
            if (goOn)
                reload();
        });
        return;
    }
    reload();
}
