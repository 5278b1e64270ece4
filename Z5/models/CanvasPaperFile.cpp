// Saving the paper as a label document and loading one.
//
// The file is written through QSaveFile: the old label stays intact until the
// new text is completely written and committed, and a failed write answers
// false.
#include "CanvasPaper.h"

#include "CanvasCommandStack.h"
#include "CanvasGroupBounds.h"
#include "DorvikLog.h"
#include "FileUtil.h"
#include "LabelConversion.h"
#include "LabelInfo.h"
#include "imgloader.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

namespace {

QString localPath(const QString& filePath)
{
    if (filePath.startsWith(QLatin1String("file:")))
        return QUrl(filePath).toLocalFile();
    return filePath;
}

}  // namespace

std::string CanvasPaper::labelDocumentText()
{
    CanvasJson::LabelInfo info;
    info.dpi = 203;
    info.labelName = QStringLiteral("label");
    info.labelWidth = float(m_paperWmm);
    info.labelHeight = float(m_paperHmm);
    info.version = 1;
    info.paperBackgroundColor = CanvasJson::colorToString(m_backgroundColor);
    info.useImageFill = m_useImageFill;
    if (!m_paperImage.isEmpty())
        info.backgroundImageUrl = m_paperImage.toString();
    if (!m_paperPicture.isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        m_paperPicture.save(&buffer, "PNG");
        info.backgroundImageData = QString::fromLatin1(png.toBase64());
    }
    info.fromCanvasItems(m_items, this);
    return CanvasJson::LabelInfo::ToJson(info);
}

bool CanvasPaper::hasUnsavedChanges()
{
    if (m_savedDocument.empty())
        return !m_items.isEmpty();
    return labelDocumentText() != m_savedDocument;
}

bool CanvasPaper::saveToFile(const QString& filePath)
{
    const QString path = localPath(filePath);
    const std::string text = labelDocumentText();
    if (text.empty()) {
        qCWarning(lcDorvik) << "CanvasPaper: LabelInfo::ToJson failed";
        return false;
    }
    const QByteArray bytes = QByteArray::fromStdString(text);
    qCDebug(lcDorvik) << "[SAVE] JSON total length=" << bytes.size();
    for (const char* key : {"base64String", "photoInfo", "imgStr"})
        qCDebug(lcDorvik) << "[SAVE] JSON contains '" << key << "':" << (bytes.contains(key) ? "true" : "false");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !FileUtil::commitSaveFile(file)) {
        qCWarning(lcDorvik) << "CanvasPaper: cannot save to" << path;
        return false;
    }
    m_savedDocument = text;
    m_currentFile = path;
    emit currentFileChanged();
    return true;
}

bool CanvasPaper::loadFromFile(const QString& filePath)
{
    const QString path = localPath(filePath);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCWarning(lcDorvik) << "CanvasPaper: cannot load from" << path;
        return false;
    }
    const QByteArray bytes = file.readAll();
    // Pictures of the file that the loader refuses are told once, when the
    // file has been read.
    const PictureRefusalTally refused;
    CanvasJson::LabelInfo info;
    if (!CanvasJson::LabelInfo::FromJson(bytes.toStdString(), info)) {
        qCWarning(lcDorvik) << "CanvasPaper: LabelInfo::FromJson failed";
        return false;
    }
    clearAll();
    if (info.labelWidth > 0)
        m_paperWmm = info.labelWidth;
    if (info.labelHeight > 0)
        m_paperHmm = info.labelHeight;
    recomputePaperPixels();
    applyPaperPixelSize();
    m_backgroundColor = info.paperBackgroundColor.isEmpty() ? QColor(Qt::white)
                                                            : CanvasJson::colorFromString(info.paperBackgroundColor);
    m_useImageFill = info.useImageFill;
    if (!info.backgroundImageUrl.isEmpty())
        m_paperImage = QUrl(info.backgroundImageUrl);
    m_paperPicture = info.backgroundImageData.isEmpty()
                         ? QImage()
                         : CanvasJson::base64ToImage(info.backgroundImageData.toStdString());
    markGuidesDirtyAndUpdate(true, true, true);

    const QList<CanvasItem*> created = info.toCanvasItems(this);
    clearSelection();
    for (CanvasItem* item : created) {
        item->setParent(this);
        item->setParentItem(this);
        finishCreateItem(item, item->ix(), item->iy(), true, true, false);
    }
    for (CanvasItem* item : created) {
        if (item->parentGroupId() == 0)
            continue;
        if (CanvasGroup* group = groupById(item->parentGroupId()))
            attachGroupChild(group, item);
    }
    for (CanvasItem* item : created) {
        CanvasGroup* group = asGroup(item);
        if (group && group->width() == 0 && group->height() == 0)
            CanvasGroupBounds::resetSelectionFrameFromMembers(group, this, lookup());
    }
    if (!created.isEmpty() && m_items.contains(created.first()))
        setSelectedInternal(created.first(), QVariant());
    // What was opened is where the history starts: nothing to take back.
    m_stack->clear();
    m_savedDocument = labelDocumentText();
    emit paperSizeChanged();
    emit bleedLayoutChanged();
    emit backgroundColorChanged();
    emit paperImageChanged();
    emit useImageFillChanged();
    update();
    m_currentFile = path;
    emit currentFileChanged();
    tellRefusedPictures(refused);
    return true;
}
