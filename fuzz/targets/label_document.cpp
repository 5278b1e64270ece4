// The QML editor's label documents, from a file or the clipboard: the label
// reader, and the canvas's clipboard reader of its own item format.
//
// The first byte chooses: bit 0 the input is a clipboard text (else a label
// document).
//
// A label document that reads writes again (a number that the writer
// refuses, such as a float past its range, must be refused on reading), and
// what was written reads back to the same text. The items made of it, and
// pasted items (never more than the clipboard listed), hold values of their
// enumerations (a text's fit type, a picture's fill mode).

#include "FuzzSupport.h"

#include "CanvasImage.h"
#include "CanvasItem.h"
#include "CanvasPaper.h"
#include "CanvasText.h"
#include "LabelInfo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

void checkEnumerations(const QList<CanvasItem*>& items, const char* what)
{
    for (const CanvasItem* item : items) {
        if (const auto* text = qobject_cast<const CanvasText*>(item))
            fuzz::check(fuzz::namesValue(text->itemFitType()), what, QStringLiteral("a text's fit type"));
        if (const auto* image = qobject_cast<const CanvasImage*>(item))
            fuzz::check(fuzz::namesValue(image->fillMode()), what, QStringLiteral("a picture's fill mode"));
    }
}

void labelDocument(const QByteArray& bytes)
{
    CanvasJson::LabelInfo info;
    if (!CanvasJson::LabelInfo::FromJson(bytes.toStdString(), info))
        return;
    const std::string written = CanvasJson::LabelInfo::ToJson(info);
    fuzz::check(!written.empty(), "a label document that reads cannot be written");
    CanvasJson::LabelInfo again;
    fuzz::check(CanvasJson::LabelInfo::FromJson(written, again), "a written label document does not read",
                QString::fromStdString(written));
    fuzz::check(CanvasJson::LabelInfo::ToJson(again) == written, "a written label document reads back otherwise",
                QString::fromStdString(written));
    const QList<CanvasItem*> items = info.toCanvasItems(nullptr);
    checkEnumerations(items, "an item of a label document holds a value outside its enumeration");
    qDeleteAll(items);
}

void clipboardText(const QByteArray& bytes)
{
    static CanvasPaper* paper = new CanvasPaper;
    const int listed = QJsonDocument::fromJson(bytes).object().value(QStringLiteral("items")).toArray().size();
    const QList<CanvasItem*> items = paper->deserializeItems(bytes);
    fuzz::check(items.size() <= listed, "more items pasted than the clipboard listed");
    checkEnumerations(items, "a pasted item holds a value outside its enumeration");
    for (CanvasItem* item : items) {
        fuzz::check(item != nullptr, "a pasted item is null");
        delete item;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 128 * 1024)
        return 0;
    fuzz::InputReader reader(data, size);
    const uint8_t mode = reader.byte();
    const QByteArray bytes = reader.rest();
    if (mode & 1)
        clipboardText(bytes);
    else
        labelDocument(bytes);
    fuzz::settle();
    return 0;
}
