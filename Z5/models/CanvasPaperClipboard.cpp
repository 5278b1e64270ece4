// The clipboard document of canvas items (format version 2) and installing
// duplicated members into their group.
//
// Pictures of picture items travel as keys of the process-wide picture cache;
// a picture without a key gets one made from the MD5 of its PNG bytes, so a
// key never names another picture later in the run. Pictures of SVG shapes
// travel inside the document as Base64 PNG.
#include "CanvasPaper.h"

#include "CanvasGroupDocumentOps.h"
#include "CanvasGroupGraph.h"
#include "CanvasGroupLogic.h"
#include "CanvasImage.h"
#include "CanvasImageCache.h"
#include "CanvasPaperCommands.h"
#include "CanvasShape.h"
#include "CanvasSvgShape.h"
#include "EnumValue.h"
#include "LabelConversion.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>


namespace {

QString argbName(const QColor& c)
{
    return c.isValid() ? c.name(QColor::HexArgb) : QString();
}

QColor colourOf(const QJsonValue& v)
{
    const QString text = v.toString();
    if (text.isEmpty())
        return QColor();
    QColor c;
    c.setNamedColor(text);
    return c;
}

QJsonObject rectObject(const QRectF& r)
{
    return QJsonObject{{"x", r.x()}, {"y", r.y()}, {"w", r.width()}, {"h", r.height()}};
}

QRectF rectOf(const QJsonValue& v)
{
    const QJsonObject o = v.toObject();
    return QRectF(o.value("x").toDouble(), o.value("y").toDouble(), o.value("w").toDouble(), o.value("h").toDouble());
}

QJsonArray pathArray(const QPainterPath& path)
{
    QJsonArray points;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        points.append(QJsonObject{{"x", e.x}, {"y", e.y}, {"t", int(e.type)}});
    }
    return points;
}

QPainterPath pathOf(const QJsonArray& points)
{
    QPainterPath path;
    for (int i = 0; i < points.size(); ++i) {
        const QJsonObject p = points.at(i).toObject();
        const QPointF at(p.value("x").toDouble(), p.value("y").toDouble());
        switch (p.value("t").toInt()) {
        case 0: path.moveTo(at); break;
        case 1: path.lineTo(at); break;
        case 2:
            if (i + 2 < points.size()) {
                const QJsonObject c2 = points.at(i + 1).toObject();
                const QJsonObject end = points.at(i + 2).toObject();
                path.cubicTo(at, QPointF(c2.value("x").toDouble(), c2.value("y").toDouble()),
                             QPointF(end.value("x").toDouble(), end.value("y").toDouble()));
                i += 2;
            }
            break;
        default: break;
        }
    }
    return path;
}

QJsonObject elementObject(const SvgElement& e)
{
    QJsonObject o{{"path", pathArray(e.path)},
                  {"fill", argbName(e.fill)},
                  {"stroke", argbName(e.stroke)},
                  {"sw", e.strokeWidth},
                  {"ss", e.strokeStyle},
                  {"fr", e.fillRule},
                  {"id", e.id},
                  {"dataName", e.dataName},
                  {"hasImg", e.hasPatternImage}};
    if (e.hasPatternImage && !e.patternImage.isNull()) {
        o.insert("imgData", CanvasJson::imageToBase64(e.patternImage));
        o.insert("imgRect", rectObject(e.patternRect));
    }
    return o;
}

SvgElement elementOf(const QJsonObject& o)
{
    SvgElement e;
    e.path = pathOf(o.value("path").toArray());
    const QString rule = o.value("fr").toString();
    e.path.setFillRule(rule == QLatin1String("nonzero") ? Qt::WindingFill : Qt::OddEvenFill);
    e.fillRule = rule;
    e.fill = colourOf(o.value("fill"));
    e.stroke = colourOf(o.value("stroke"));
    e.strokeWidth = o.value("sw").toDouble();
    e.strokeStyle = o.value("ss").toInt();
    e.id = o.value("id").toString();
    e.dataName = o.value("dataName").toString();
    e.hasPatternImage = o.value("hasImg").toBool();
    if (e.hasPatternImage) {
        const QString data = o.value("imgData").toString();
        if (!data.isEmpty())
            e.patternImage = CanvasJson::base64ToImage(data.toStdString());
        e.patternRect = rectOf(o.value("imgRect"));
    }
    return e;
}

QString contentKey(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("clip_")
           + QString::fromLatin1(QCryptographicHash::hash(png, QCryptographicHash::Md5).toHex());
}

}  // namespace

void CanvasPaper::finishTextEdit(CanvasItem* item)
{
    finishTextEditOf(item);
}

QList<CanvasItem*> CanvasPaper::itemsForClipboardExport(const QList<CanvasItem*>& selection) const
{
    return CanvasGroupDocumentOps::itemsForDuplicateExport(m_items, selection, lookup());
}

QByteArray CanvasPaper::serializeItems(const QList<CanvasItem*>& items)
{
    QJsonArray array;
    for (CanvasItem* item : items) {
        if (!item)
            continue;
        QJsonObject o{{"itemId", item->itemId()},
                      {"parentGroupId", item->parentGroupId()},
                      {"type", item->itemType()},
                      {"x", item->ix()},
                      {"y", item->iy()},
                      {"w", item->width()},
                      {"h", item->height()},
                      {"rotation", item->irot()},
                      {"locked", item->isLocked()},
                      {"flip", item->flip()}};
        const QString type = item->itemType();
        if (CanvasText* text = type == QLatin1String("CanvasText") ? asText(item) : nullptr) {
            o.insert("text", text->text());
            o.insert("color", argbName(text->color()));
            o.insert("fontFamily", text->fontFamily());
            o.insert("fontSize", text->fontSize());
            o.insert("bold", text->bold());
            o.insert("italic", text->italic());
            o.insert("underline", text->underline());
            o.insert("hAlign", text->hAlign());
            o.insert("vAlign", text->vAlign());
            o.insert("lineSpacing", text->lineSpacing());
            o.insert("letterSpacing", text->letterSpacing());
            o.insert("outlineColor", argbName(text->outlineColor()));
            o.insert("outlineWidth", text->outlineWidth());
            o.insert("fillInnerContour", text->fillInnerContour());
            o.insert("curveValue", text->curveValue());
            o.insert("itemFitType", int(text->itemFitType()));
        } else if (type == QLatin1String("CanvasShape")) {
            auto* shape = static_cast<CanvasShape*>(item);
            o.insert("shape", shape->shapeType());
            o.insert("fillColor", argbName(shape->fillColor()));
            o.insert("borderColor", argbName(shape->borderColor()));
            o.insert("borderWidth", shape->borderWidth());
            o.insert("radius", shape->radius());
        } else if (type == QLatin1String("CanvasImage")) {
            auto* image = static_cast<CanvasImage*>(item);
            o.insert("source", image->source().toString());
            o.insert("fillMode", int(image->fillMode()));
            o.insert("defaultSizePolicy", image->property("defaultSizePolicy").toInt());
            o.insert("outlineColor", argbName(image->outlineColor()));
            o.insert("outlineWidth", image->outlineWidth());
            o.insert("fillInner", image->fillInner());
            QString key = image->imageCacheKey();
            if (key.isEmpty() && image->source().isLocalFile())
                key = CanvasImageCache::md5KeyFromFileName(image->source().toLocalFile());
            if (!image->image().isNull()) {
                if (key.isEmpty())
                    key = contentKey(image->image());
                CanvasImageCache::instance().put(key, image->image());
                o.insert("cacheKey", key);
            } else if (!key.isEmpty()) {
                o.insert("cacheKey", key);
            }
        } else if (type == QLatin1String("CanvasSvgShape")) {
            auto* svg = static_cast<CanvasSvgShape*>(item);
            o.insert("svgFilePath", svg->svgPath());
            o.insert("svgElementId", svg->svgElementId());
            o.insert("svgDataName", svg->svgDataName());
            o.insert("roundness", svg->roundness());
            o.insert("fillColor", argbName(svg->fillColor()));
            o.insert("useImageFill", svg->useImageFill());
            o.insert("borderColor", argbName(svg->borderColor()));
            o.insert("borderWidth", svg->borderWidth());
            o.insert("dashed", svg->dashed());
            o.insert("dashSegment", svg->dashSegment());
            o.insert("dashGap", svg->dashGap());
            const QRectF box = svg->sourceRect();
            o.insert("sourceViewBox", QJsonArray{box.x(), box.y(), box.width(), box.height()});
            if (!svg->fillImageData().isNull())
                o.insert("fillImageData", CanvasJson::imageToBase64(svg->fillImageData()));
            QJsonArray elements;
            for (const SvgElement& e : svg->sourceElements())
                elements.append(elementObject(e));
            o.insert("svgElements", elements);
        } else if (CanvasGroup* group = asGroup(item)) {
            QSet<int> ids;
            for (CanvasItem* other : items) {
                if (other && other->parentGroupId() == group->itemId())
                    ids.insert(other->itemId());
            }
            if (ids.isEmpty()) {
                for (CanvasItem* member : flattenGroupMembers(group))
                    ids.insert(member->itemId());
            }
            QJsonArray children;
            for (CanvasItem* other : items) {
                if (other && ids.contains(other->itemId()))
                    children.append(other->itemId());
            }
            o.insert("childIds", children);
            o.insert("groupRotationDeg", group->irot());
            if (group->width() > 0 && group->height() > 0)
                o.insert("orientedFrame",
                         rectObject(QRectF(group->ix(), group->iy(), group->width(), group->height())));
        }
        array.append(o);
    }
    return QJsonDocument(QJsonObject{{"formatVersion", 2}, {"items", array}}).toJson(QJsonDocument::Compact);
}

namespace {

// The readers of the clipboard document's item kinds: each makes its item
// from the kind's own fields; the fields every item has are read after.
CanvasItem* groupFromClipboard(const QJsonObject&)
{
    return new CanvasGroup;
}

CanvasItem* textFromClipboard(const QJsonObject& o)
{
    auto* text = new CanvasText;
    text->setText(o.value("text").toString());
    text->setColor(colourOf(o.value("color")));
    text->setFontFamily(o.value("fontFamily").toString());
    text->setFontSize(o.value("fontSize").toInt());
    text->setBold(o.value("bold").toBool());
    text->setItalic(o.value("italic").toBool());
    text->setUnderline(o.value("underline").toBool());
    if (o.contains("hAlign"))
        text->setHAlign(o.value("hAlign").toInt());
    if (o.contains("vAlign"))
        text->setVAlign(o.value("vAlign").toInt());
    if (o.contains("lineSpacing"))
        text->setLineSpacing(o.value("lineSpacing").toDouble());
    if (o.contains("letterSpacing"))
        text->setLetterSpacing(o.value("letterSpacing").toDouble());
    if (o.contains("outlineColor"))
        text->setOutlineColor(colourOf(o.value("outlineColor")));
    if (o.contains("outlineWidth"))
        text->setOutlineWidth(o.value("outlineWidth").toDouble());
    if (o.contains("fillInnerContour"))
        text->setFillInnerContour(o.value("fillInnerContour").toBool());
    if (o.contains("curveValue"))
        text->setCurveValueNoRefit(o.value("curveValue").toDouble());
    if (o.contains("itemFitType"))
        text->setItemFitType(enumValueOr(o.value("itemFitType").toInt(), CanvasText::ItemAutoFitWidth));
    return text;
}

CanvasItem* shapeFromClipboard(const QJsonObject& o)
{
    auto* shape = new CanvasShape;
    shape->setShapeType(o.value("shape").toInt());
    shape->setFillColor(colourOf(o.value("fillColor")));
    shape->setBorderColor(colourOf(o.value("borderColor")));
    shape->setBorderWidth(o.value("borderWidth").toDouble());
    shape->setRadius(o.value("radius").toDouble());
    return shape;
}

// The picture comes from the process-wide cache under its key, else from
// its local file, else from the document's Base64 PNG (put into the cache
// under the key when there is one).
void loadClipboardPicture(CanvasImage* image, const QJsonObject& o)
{
    const QUrl source(o.value("source").toString());
    QString key = o.value("cacheKey").toString();
    if (key.isEmpty() && source.isLocalFile())
        key = CanvasImageCache::md5KeyFromFileName(source.toLocalFile());
    if (!key.isEmpty() && CanvasImageCache::instance().contains(key)) {
        image->applyImageCacheKey(key);
        if (!source.isEmpty())
            image->setSource(source);
        if (!image->image().isNull())
            return;
    }
    if (source.isLocalFile() && QFileInfo::exists(source.toLocalFile())) {
        image->setSource(source);
        if (!image->image().isNull())
            return;
    }
    const QString data = o.value("imageData").toString();
    if (data.isEmpty())
        return;
    const QImage picture = CanvasJson::base64ToImage(data.toStdString());
    if (picture.isNull())
        return;
    if (!key.isEmpty()) {
        CanvasImageCache::instance().put(key, picture);
        image->applyImageCacheKey(key);
        if (!source.isEmpty())
            image->setSource(source);
    } else {
        image->setSourceImage(picture);
    }
}

CanvasItem* imageFromClipboard(const QJsonObject& o)
{
    auto* image = new CanvasImage;
    image->setFillMode(enumValueOr(o.value("fillMode").toInt(), CanvasImage::Stretch));
    if (o.contains("defaultSizePolicy"))
        image->setProperty("defaultSizePolicy", o.value("defaultSizePolicy").toInt());
    loadClipboardPicture(image, o);
    if (o.contains("outlineColor"))
        image->setOutlineColor(colourOf(o.value("outlineColor")));
    if (o.contains("outlineWidth"))
        image->setOutlineWidth(o.value("outlineWidth").toDouble());
    if (o.contains("fillInner"))
        image->setFillInner(o.value("fillInner").toBool());
    return image;
}

CanvasItem* svgShapeFromClipboard(const QJsonObject& o)
{
    auto* svg = new CanvasSvgShape;
    QList<SvgElement> elements;
    for (const QJsonValue& e : o.value("svgElements").toArray())
        elements.append(elementOf(e.toObject()));
    const QJsonArray box = o.value("sourceViewBox").toArray();
    if (box.size() == 4)
        svg->setSourceRect(QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble()));
    if (!elements.isEmpty())
        svg->setSourceElements(elements);
    svg->setRoundness(o.value("roundness").toInt());
    svg->setFillColor(colourOf(o.value("fillColor")));
    svg->setUseImageFill(o.value("useImageFill").toBool());
    svg->setBorderColor(colourOf(o.value("borderColor")));
    svg->setBorderWidth(o.value("borderWidth").toDouble());
    svg->setDashed(o.value("dashed").toBool());
    svg->setDashSegment(o.value("dashSegment").toDouble());
    svg->setDashGap(o.value("dashGap").toDouble());
    if (o.contains("svgElementId"))
        svg->setSvgElementId(o.value("svgElementId").toString());
    if (o.contains("svgDataName"))
        svg->setSvgDataName(o.value("svgDataName").toString());
    const QString fill = o.value("fillImageData").toString();
    if (!fill.isEmpty()) {
        const QImage picture = CanvasJson::base64ToImage(fill.toStdString());
        if (!picture.isNull())
            svg->setFillImageData(picture);
    }
    return svg;
}

// The item kinds of the clipboard document by their "type"; other types are
// skipped.
CanvasItem* itemFromClipboard(const QJsonObject& o)
{
    using Reader = CanvasItem* (*)(const QJsonObject&);
    static const QHash<QString, Reader> readers = {
        {QStringLiteral("CanvasGroup"), &groupFromClipboard},
        {QStringLiteral("CanvasText"), &textFromClipboard},
        {QStringLiteral("CanvasShape"), &shapeFromClipboard},
        {QStringLiteral("CanvasImage"), &imageFromClipboard},
        {QStringLiteral("CanvasSvgShape"), &svgShapeFromClipboard},
    };
    const Reader reader = readers.value(o.value("type").toString(), nullptr);
    return reader ? reader(o) : nullptr;
}

// Whether the item's geometry (and a group's rotation and frame) lies within
// the single precision range that label files keep: the clipboard may hold
// another program's text, and a paste moves items by their joint box.
bool clipboardGeometryInRange(const QJsonObject& o)
{
    constexpr double most = std::numeric_limits<float>::max();
    auto inRange = [](double v) { return std::isfinite(v) && std::abs(v) <= most; };
    QList<double> values;
    for (const char* key : {"x", "y", "w", "h", "rotation", "groupRotationDeg"})
        values << o.value(QLatin1String(key)).toDouble();
    const QRectF frame = rectOf(o.value("orientedFrame"));
    values << frame.x() << frame.y() << frame.width() << frame.height();
    return std::all_of(values.cbegin(), values.cend(), inRange);
}

// The fields every item has: geometry, stacking, lock and flip, and a
// group's rotation and oriented frame.
void readCommonClipboardFields(CanvasItem* item, const QJsonObject& o, int z)
{
    const double x = o.value("x").toDouble();
    const double y = o.value("y").toDouble();
    const double w = o.value("w").toDouble();
    const double h = o.value("h").toDouble();
    const double rotation = o.value("rotation").toDouble();
    item->setGeometrySilent(x, y, w, h, rotation);
    item->setZ(z);
    item->setLocked(o.value("locked").toBool());
    if (o.contains("flip"))
        item->setFlip(o.value("flip").toInt());
    if (CanvasGroup* group = CanvasPaper::asGroup(item)) {
        if (o.contains("groupRotationDeg"))
            group->setGroupRotationDeg(o.value("groupRotationDeg").toDouble());
        if (o.contains("orientedFrame"))
            group->setOrientedFrame(rectOf(o.value("orientedFrame")), group->irot());
        else
            group->setGeometrySilent(x, y, 0, 0, group->irot());
    }
}

}  // namespace

QList<CanvasItem*> CanvasPaper::deserializeItems(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return {};
    const QJsonObject root = document.object();
    const QJsonArray array = root.value("items").toArray();
    QList<CanvasItem*> result;
    QJsonArray kept;
    const int z = std::max(1, biggestZ() + 1);
    for (const QJsonValue& value : array) {
        const QJsonObject o = value.toObject();
        CanvasItem* item = clipboardGeometryInRange(o) ? itemFromClipboard(o) : nullptr;
        if (!item)
            continue;
        readCommonClipboardFields(item, o, z);
        result.append(item);
        kept.append(o);
    }
    if (root.value("formatVersion").toInt() >= 2 && !result.isEmpty()) {
        for (CanvasItem* doomed : wireGroupStructureFromClipboard(result, kept)) {
            result.removeAll(doomed);
            doomed->setParentItem(nullptr);
            delete doomed;
        }
    }
    return result;
}

QList<CanvasItem*> CanvasPaper::wireGroupStructureFromClipboard(const QList<CanvasItem*>& items,
                                                                const QJsonArray& array) const
{
    const int n = std::min(int(items.size()), int(array.size()));
    QHash<int, int> newIdOf;
    for (int i = 0; i < n; ++i) {
        const int old = array.at(i).toObject().value("itemId").toInt();
        if (old != 0)
            newIdOf.insert(old, items[i]->itemId());
    }
    QHash<int, CanvasItem*> byNewId;
    for (CanvasItem* item : items) {
        item->setParentGroupId(0);
        byNewId.insert(item->itemId(), item);
        if (CanvasGroup* group = asGroup(item))
            group->clearChildIds();
    }
    auto link = [](CanvasGroup* group, CanvasItem* member) {
        group->addChildId(member->itemId());
        member->setParentGroupId(group->itemId());
    };
    for (int i = 0; i < n; ++i) {
        CanvasGroup* group = asGroup(items[i]);
        if (!group)
            continue;
        for (const QJsonValue& child : array.at(i).toObject().value("childIds").toArray()) {
            if (CanvasItem* member = byNewId.value(newIdOf.value(child.toInt(), 0), nullptr))
                link(group, member);
        }
    }
    for (int i = 0; i < n; ++i) {
        if (items[i]->parentGroupId() != 0)
            continue;
        const int parent = newIdOf.value(array.at(i).toObject().value("parentGroupId").toInt(), 0);
        if (CanvasGroup* group = asGroup(byNewId.value(parent, nullptr)))
            link(group, items[i]);
    }
    QList<CanvasItem*> doomed;
    for (CanvasGroup* group :
         CanvasGroupGraph::flattenHierarchy(items, [&byNewId](int id) { return byNewId.value(id, nullptr); }))
        doomed.append(group);
    return doomed;
}

// --- Duplicates into a group. ---

void CanvasPaper::installDuplicatedItemsIntoGroup(CanvasGroup* group, const QList<CanvasItem*>& items, double dx,
                                                  double dy)
{
    if (!group || items.isEmpty() || !m_items.contains(group))
        return;
    clearSelection();
    QList<CanvasItem*> attached;
    for (CanvasItem* item : items) {
        if (!item || item->isGroup())
            continue;
        if (installCopy(item, dx, dy, group))
            attached.append(item);
    }
    emit itemCountChanged();
    if (attached.isEmpty()) {
        emit actionAvailabilityChanged();
        return;
    }
    insertItemsAboveGroupMembers(group, attached);
    CanvasGroupDocumentOps::reconcileGroupOrientedFrame(group, this, lookup());
    setSelectedInternal(attached.last(), QVariant());
    syncContextSelectionFrame(true);
    notifySelectionRectsChanged();
    update();
    emit actionAvailabilityChanged();
}

void CanvasPaper::insertItemsAboveGroupMembers(CanvasGroup* group, const QList<CanvasItem*>& items)
{
    if (!group || items.isEmpty())
        return;
    int anchor = -1;
    bool found = false;
    for (int id : group->childIds()) {
        if (CanvasItem* member = itemById(id)) {
            anchor = std::max(anchor, int(m_items.indexOf(member)));
            found = true;
        }
    }
    if (!found || anchor < 0)
        anchor = m_items.indexOf(group);
    QList<CanvasItem*> order = m_items;
    for (CanvasItem* item : items)
        order.removeAll(item);
    const int m = order.size();
    for (int i = 0; i < items.size(); ++i)
        order.insert(std::min(std::min(anchor + 1, m) + i, int(order.size())), items[i]);
    if (order == m_items)
        restoreItemOrder(order);
    else
        pushUndo(new ZOrderChangeCommand(this, m_items, order));
}
