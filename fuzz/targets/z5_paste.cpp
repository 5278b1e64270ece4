// The QML editor's paste road: what another program (or an earlier copy)
// left on the clipboard, pasted onto the paper as the editing action does,
// at the paper's own offset or at a point, once or several times over.
//
// The first byte: bits 0-1 the clipboard's content (0 the editor's item
// document, 1 plain text, 2 both, 3 the item document as text only); bit 2
// paste at a point; bits 3-4 how many pastes follow the first.
//
// Whatever was on the clipboard, every item on the paper afterwards has
// finite geometry (position, size, rotation), every text keeps to the
// editor's length limit, and a text's fit type and a picture's fill mode are
// values of their enumerations.

#include "FuzzSupport.h"

#include "CanvasImage.h"
#include "CanvasItem.h"
#include "CanvasPaper.h"
#include "CanvasText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <cmath>

namespace {

const QString kMime = QStringLiteral("application/x-canvas-demo-items");

QString describe(const CanvasItem* item)
{
    return QStringLiteral("%1 at %2, %3 size %4 x %5 turned %6")
        .arg(item->itemType())
        .arg(item->ix())
        .arg(item->iy())
        .arg(item->width())
        .arg(item->height())
        .arg(item->irot());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 64 * 1024)
        return 0;
    // A paper of its own: what it keeps of an earlier paste stays with it.
    CanvasPaper paper;
    paper.setImageImporter(nullptr);
    fuzz::InputReader reader(data, size);
    const uint8_t mode = reader.byte();
    const QByteArray bytes = reader.rest();
    auto* mime = new QMimeData;
    const int content = mode & 3;
    if (content == 0 || content == 2)
        mime->setData(kMime, bytes);
    if (content != 0)
        mime->setText(QString::fromUtf8(bytes));
    QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);

    const QVariant point = (mode & 4) ? QVariant(QPointF(240, 160)) : QVariant();
    const int pastes = 1 + ((mode >> 3) & 3);
    for (int i = 0; i < pastes; ++i)
        paper.pasteItems(point);

    for (const CanvasItem* item : paper.items()) {
        fuzz::check(std::isfinite(item->ix()) && std::isfinite(item->iy()) && std::isfinite(item->width())
                        && std::isfinite(item->height()) && std::isfinite(item->irot()),
                    "a pasted item's geometry is not finite", describe(item));
        if (const auto* text = qobject_cast<const CanvasText*>(item)) {
            fuzz::check(text->text().size() <= CanvasText::kMaxTextLength, "a pasted text is longer than the limit",
                        QString::number(text->text().size()));
            fuzz::check(fuzz::namesValue(text->itemFitType()),
                        "a pasted text's fit type is no value of its enumeration");
        }
        if (const auto* image = qobject_cast<const CanvasImage*>(item))
            fuzz::check(fuzz::namesValue(image->fillMode()),
                        "a pasted picture's fill mode is no value of its enumeration");
    }
    paper.clearAll();
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    fuzz::settle();
    return 0;
}
