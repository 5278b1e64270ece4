// Converting between the label document's elements and canvas items.
#include "LabelConversion.h"
#include "LabelInfo.h"

#include "CanvasGroup.h"
#include "CanvasGroupGraph.h"
#include "CanvasImage.h"
#include "CanvasItem.h"
#include "CanvasShape.h"
#include "CanvasSvgShape.h"
#include "CanvasText.h"
#include "DorvikLog.h"
#include "EnumValue.h"

#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QUrl>

#include <cmath>

namespace CanvasJson {

namespace {

constexpr double kToDots = 203.0 / 300.0;
constexpr double kToPixels = 300.0 / 203.0;
constexpr double kPxPerMm = 11.811023622047244;

ImageCropFrame cropOf(const QRectF& r)
{
    return ImageCropFrame{float(r.x()), float(r.y()), float(r.width()), float(r.height())};
}

QRectF rectOf(const ImageCropFrame& f)
{
    return QRectF(f.x, f.y, f.w, f.h);
}

SvgPathElement elementOf(const SvgElement& e)
{
    SvgPathElement out;
    for (int i = 0; i < e.path.elementCount(); ++i) {
        const QPainterPath::Element p = e.path.elementAt(i);
        out.path.push_back(SvgPathPoint{p.x, p.y, int(p.type)});
    }
    out.fill = colorToString(e.fill);
    out.stroke = colorToString(e.stroke);
    out.sw = e.strokeWidth;
    out.ss = e.strokeStyle;
    out.fr = e.fillRule;
    out.id = e.id;
    out.dataName = e.dataName;
    auto picture = [](const QImage& image, const QRectF& rect, QString* data, std::optional<ImageCropFrame>* where) {
        if (!image.isNull())
            *data = imageToBase64(image);
        *where = cropOf(rect);
    };
    if (e.hasPatternImage) {
        out.hasImg = true;
        picture(e.patternImage, e.patternRect, &out.imgData, &out.imgRect);
    }
    if (e.isImage) {
        out.isImgElem = true;
        picture(e.image, e.imageRect, &out.embImgData, &out.embImgRect);
    }
    return out;
}

SvgElement elementFrom(const SvgPathElement& in)
{
    SvgElement e;
    const std::vector<SvgPathPoint>& pts = in.path;
    for (size_t i = 0; i < pts.size(); ++i) {
        const QPointF at(pts[i].x, pts[i].y);
        if (pts[i].t == 0) {
            e.path.moveTo(at);
        } else if (pts[i].t == 1) {
            e.path.lineTo(at);
        } else if (pts[i].t == 2 && i + 2 < pts.size()) {
            e.path.cubicTo(at, QPointF(pts[i + 1].x, pts[i + 1].y), QPointF(pts[i + 2].x, pts[i + 2].y));
            i += 2;
        }
    }
    e.fill = colorFromString(in.fill);
    e.stroke = colorFromString(in.stroke);
    e.strokeWidth = in.sw;
    e.strokeStyle = in.ss;
    e.fillRule = in.fr;
    e.id = in.id;
    e.dataName = in.dataName;
    auto picture = [](const QString& data, const std::optional<ImageCropFrame>& where, QImage* image, QRectF* rect) {
        *image = base64ToImage(data.toStdString());
        if (where)
            *rect = rectOf(*where);
    };
    if (in.hasImg) {
        e.hasPatternImage = true;
        picture(in.imgData, in.imgRect, &e.patternImage, &e.patternRect);
    }
    if (in.isImgElem) {
        e.isImage = true;
        picture(in.embImgData, in.embImgRect, &e.image, &e.imageRect);
    }
    return e;
}

void imageFromCanvasItem(CanvasImage* image, LabelElementInfo* element)
{
    ImageElementInfo info;
    qCDebug(lcDorvik) << "[SAVE] imageFromCanvasItem: loaded=" << image->isLoaded()
                      << "sourceImageNull=" << image->image().isNull() << "srcSize=" << image->image().size()
                      << "imgStr=" << image->source().toString();
    if (!image->source().isEmpty())
        info.imgStr = image->source().toString();
    if (!image->image().isNull()) {
        info.base64String = imageToBase64(image->image());
        qCDebug(lcDorvik) << "[SAVE] base64 length=" << info.base64String.size()
                          << "(after downscale, see [SAVE] downscale log above if applied)";
    }
    info.LRMirror = image->flip();
    info.fillMode = int(image->fillMode());
    info.scale = 1;
    qCDebug(lcDorvik) << "[SAVE] final base64String size=" << info.base64String.size();
    element->type = QStringLiteral("photo");
    element->photoInfo = info;
}

void setGeometry(CanvasItem* item, const ElementLocation& l)
{
    item->setGeometrySilent(l.x * kToPixels, l.y * kToPixels, l.width * kToPixels, l.height * kToPixels, l.rotateAngle);
}

CanvasItem* imageToCanvasItem(const ImageElementInfo& info, const ElementLocation& location)
{
    auto* image = new CanvasImage;
    // A fill mode the editor does not know takes the file's default.
    image->setFillMode(enumValueOr(info.fillMode, CanvasImage::PreserveAspectFit));
    setGeometry(image, location);
    qCDebug(lcDorvik) << "[LOAD] imageToCanvasItem: base64String size=" << info.base64String.size()
                      << "imgStr=" << info.imgStr << "loc w/h=" << location.width << location.height;
    if (!info.base64String.isEmpty()) {
        const QImage picture = base64ToImage(info.base64String.toStdString());
        if (!picture.isNull()) {
            qCDebug(lcDorvik) << "[LOAD] base64 decoded OK, size=" << picture.size();
            image->setSourceImage(picture);
            setGeometry(image, location);
            return image;
        }
        qCWarning(lcDorvik) << "[LOAD] imageToCanvasItem: base64 decode failed, fallback to local path";
    }
    const QUrl url(info.imgStr);
    const QString path = url.isLocalFile() ? url.toLocalFile() : info.imgStr;
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        image->setSource(QUrl::fromLocalFile(path));
        setGeometry(image, location);
    } else {
        qCWarning(lcDorvik) << "imageToCanvasItem: no usable image source (base64 empty and local path missing):"
                            << info.imgStr;
    }
    return image;
}

}  // namespace

void LabelInfo::fromCanvasItems(const QList<CanvasItem*>& items, QQuickItem* paper)
{
    Q_UNUSED(paper)
    controlInfos.clear();
    for (CanvasItem* item : items) {
        if (!item)
            continue;
        const QString type = item->itemType();
        LabelElementInfo e;
        e.id = QString::number(item->itemId());
        if (item->parentGroupId() != 0)
            e.parentId = QString::number(item->parentGroupId());
        e.locked = item->isLocked() ? 1 : 0;
        e.flip = item->flip();
        e.location.x = item->ix() * kToDots;
        e.location.y = item->iy() * kToDots;
        e.location.z = 0;
        e.location.width = item->width() * kToDots;
        e.location.height = item->height() * kToDots;
        e.location.rotateAngle = int(std::trunc(item->irot()));
        if (auto* text = type == QLatin1String("CanvasText") ? qobject_cast<CanvasText*>(item) : nullptr) {
            TextElementInfo t;
            t.text = text->text();
            t.color = colorToString(text->color());
            t.fontName = text->fontFamily();
            t.fontIntSize = text->fontSize();
            t.bold = text->bold();
            t.italic = text->italic();
            t.underline = text->underline();
            t.cdLineSpacing = text->lineSpacing();
            t.cdLetterSpacing = text->letterSpacing();
            t.cdOutlineColor = colorToString(text->outlineColor());
            t.cdOutlineWidth = text->outlineWidth();
            t.cdOutlineFillInner = text->fillInnerContour();
            t.cdCurveValue = text->curveValue();
            t.itemFitType = int(text->itemFitType());
            t.arcDirection = text->curveValue() > 0 ? 1 : text->curveValue() < 0 ? 2 : 0;
            t.arcAngle = float(std::abs(text->curveValue()));
            const int h = text->hAlign();
            t.aligment = (h & Qt::AlignLeft) ? 1 : (h & Qt::AlignRight) ? 3 : 2;
            const int v = text->vAlign();
            t.aligmentVertical = (v & Qt::AlignTop) ? 1 : (v & Qt::AlignBottom) ? 3 : 2;
            e.type = QStringLiteral("text");
            e.textInfo = t;
        } else if (type == QLatin1String("CanvasImage")) {
            imageFromCanvasItem(static_cast<CanvasImage*>(item), &e);
        } else if (type == QLatin1String("CanvasShape")) {
            auto* shape = static_cast<CanvasShape*>(item);
            ShapeElementInfo s;
            s.shapeType = shape->shapeType();
            s.fill = shape->fillColor().isValid();
            s.fillColor = colorToString(shape->fillColor());
            s.color = colorToString(shape->borderColor());
            s.lineWidth_mm = float(shape->borderWidth() / kPxPerMm);
            s.lineWidth = int(std::round(shape->borderWidth() * kToDots));
            s.rectangleRadius = float(shape->radius());
            s.lineType = 0;
            e.type = QStringLiteral("shape");
            e.shapeInfo = s;
        } else if (type == QLatin1String("CanvasSvgShape")) {
            auto* svg = static_cast<CanvasSvgShape*>(item);
            SvgShapeElementInfo s;
            s.svgSource = svg->svgPath();
            s.roundness = svg->roundness();
            s.fillColor = colorToString(svg->fillColor());
            s.useImageFill = svg->useImageFill();
            s.borderColor = colorToString(svg->borderColor());
            s.borderWidth = svg->borderWidth();
            s.dashed = svg->dashed();
            s.dashSegment = svg->dashSegment();
            s.dashGap = svg->dashGap();
            if (!svg->fillImageData().isNull())
                s.fillImageData = imageToBase64(svg->fillImageData());
            const QRectF box = svg->sourceRect();
            s.viewBoxX = box.x();
            s.viewBoxY = box.y();
            s.viewBoxW = box.width();
            s.viewBoxH = box.height();
            s.svgId = svg->svgElementId();
            s.svgDataName = svg->svgDataName();
            for (const SvgElement& element : svg->sourceElements())
                s.svgElements.push_back(elementOf(element));
            e.type = QStringLiteral("svgShape");
            e.svgShapeInfo = s;
        } else if (auto* group = qobject_cast<CanvasGroup*>(item)) {
            GroupElementInfo g;
            for (int id : group->childIds())
                g.childIds.push_back(QString::number(id));
            g.frameVersion = 1;
            if (group->width() > 0 && group->height() > 0) {
                g.hasOrientedFrame = true;
                g.frameX = group->ix() * kToDots;
                g.frameY = group->iy() * kToDots;
                g.frameWidth = group->width() * kToDots;
                g.frameHeight = group->height() * kToDots;
                g.groupRotationDeg = group->irot();
            }
            e.type = QStringLiteral("group");
            e.groupInfo = g;
        } else {
            qCWarning(lcDorvik) << "LabelInfo::fromCanvasItems: unknown itemType" << type;
            continue;
        }
        controlInfos.push_back(e);
    }
}

QList<CanvasItem*> LabelInfo::toCanvasItems(QQuickItem* paper) const
{
    Q_UNUSED(paper)
    QList<CanvasItem*> created;
    QHash<QString, CanvasItem*> byId;
    for (const LabelElementInfo& e : controlInfos) {
        CanvasItem* item = nullptr;
        if (e.type == QLatin1String("photo") && e.photoInfo) {
            item = imageToCanvasItem(*e.photoInfo, e.location);
        } else if (e.type == QLatin1String("shape") && e.shapeInfo) {
            const ShapeElementInfo& s = *e.shapeInfo;
            auto* shape = new CanvasShape;
            shape->setShapeType(s.shapeType);
            shape->setFillColor(colorFromString(s.fillColor));
            shape->setBorderColor(colorFromString(s.color));
            // The width was written in millimetres and dots of the paper's
            // pixels: read back as paper pixels, so a saved width round-trips.
            shape->setBorderWidth(s.lineWidth_mm > 0 ? s.lineWidth_mm * kPxPerMm : s.lineWidth * kToPixels);
            if (s.rectangleRadius > 0)
                shape->setRadius(s.rectangleRadius);
            setGeometry(shape, e.location);
            item = shape;
        } else if (e.type == QLatin1String("svgShape") && e.svgShapeInfo) {
            const SvgShapeElementInfo& s = *e.svgShapeInfo;
            auto* svg = new CanvasSvgShape;
            svg->setRoundness(s.roundness);
            svg->setFillColor(colorFromString(s.fillColor));
            svg->setUseImageFill(s.useImageFill);
            svg->setBorderColor(colorFromString(s.borderColor));
            svg->setBorderWidth(s.borderWidth);
            svg->setDashed(s.dashed);
            svg->setDashSegment(s.dashSegment);
            svg->setDashGap(s.dashGap);
            if (!s.svgElements.empty()) {
                QList<SvgElement> elements;
                for (const SvgPathElement& element : s.svgElements)
                    elements.append(elementFrom(element));
                svg->setSourceElements(elements);
            }
            if (s.viewBoxW > 0 && s.viewBoxH > 0)
                svg->setSourceRect(QRectF(s.viewBoxX, s.viewBoxY, s.viewBoxW, s.viewBoxH));
            if (!s.svgId.isEmpty())
                svg->setSvgElementId(s.svgId);
            if (!s.svgDataName.isEmpty())
                svg->setSvgDataName(s.svgDataName);
            const QImage fill = base64ToImage(s.fillImageData.toStdString());
            if (!fill.isNull())
                svg->setFillImageData(fill);
            setGeometry(svg, e.location);
            item = svg;
        } else if (e.type == QLatin1String("group") && e.groupInfo) {
            const GroupElementInfo& g = *e.groupInfo;
            auto* group = new CanvasGroup;
            setGeometry(group, e.location);
            if (g.hasOrientedFrame && g.frameWidth > 0 && g.frameHeight > 0)
                group->setOrientedFrame(QRectF(g.frameX * kToPixels, g.frameY * kToPixels, g.frameWidth * kToPixels,
                                               g.frameHeight * kToPixels),
                                        g.groupRotationDeg);
            else
                group->setGeometrySilent(group->ix(), group->iy(), 0, 0, group->irot());
            item = group;
        } else if (e.type == QLatin1String("text") && e.textInfo) {
            const TextElementInfo& t = *e.textInfo;
            auto* text = new CanvasText;
            text->setText(t.text);
            text->setColor(colorFromString(t.color));
            // The default font under any of its names (a file without one,
            // or one naming the family the default font stands for) is the
            // font carried, which the text is drawn with and the file
            // records again.
            text->setFontFamily(t.fontName.isEmpty() || CanvasText::isDefaultCanvasFont(t.fontName)
                                    ? CanvasText::defaultFontFamily()
                                    : t.fontName);
            int size = t.fontIntSize;
            if (size < 1 && !t.fontSize.isEmpty()) {
                bool ok = false;
                const int parsed = t.fontSize.toInt(&ok);
                if (ok)
                    size = parsed;
            }
            text->setFontSize(size < 1 ? 24 : size);
            text->setBold(t.bold);
            text->setItalic(t.italic);
            text->setUnderline(t.underline);
            text->setLineSpacing(t.cdLineSpacing);
            text->setLetterSpacing(t.cdLetterSpacing);
            if (!t.cdOutlineColor.isEmpty())
                text->setOutlineColor(colorFromString(t.cdOutlineColor));
            if (t.cdOutlineWidth > 0)
                text->setOutlineWidth(t.cdOutlineWidth);
            text->setFillInnerContour(t.cdOutlineFillInner);
            if (t.cdCurveValue != 0)
                text->setCurveValueNoRefit(t.cdCurveValue);
            else if (t.arcAngle != 0)
                text->setCurveValueNoRefit(t.arcDirection == 2 ? -t.arcAngle : t.arcAngle);
            // A fit type the editor does not know leaves the text's own.
            text->setItemFitType(enumValueOr(t.itemFitType, text->itemFitType()));
            if (t.aligment)
                text->setHAlign(*t.aligment == 1   ? Qt::AlignLeft
                                : *t.aligment == 3 ? Qt::AlignRight
                                                   : Qt::AlignHCenter);
            if (t.aligmentVertical)
                text->setVAlign(*t.aligmentVertical == 1   ? Qt::AlignTop
                                : *t.aligmentVertical == 3 ? Qt::AlignBottom
                                                           : Qt::AlignVCenter);
            setGeometry(text, e.location);
            item = text;
        } else {
            qCWarning(lcDorvik) << "LabelInfo::toCanvasItems: unknown type" << e.type;
        }
        if (!item)
            continue;
        item->setLocked(e.locked == 1);
        int flip = e.flip;
        if (flip == 0 && e.type == QLatin1String("photo") && e.photoInfo)
            flip = e.photoInfo->LRMirror;
        item->setFlip(flip);
        byId.insert(e.id, item);
        created.append(item);
    }
    wireGroupRelationsFromLabelElements(controlInfos, byId, &created);
    return created;
}

void wireGroupRelationsFromLabelElements(const std::vector<LabelElementInfo>& elements,
                                         const QHash<QString, CanvasItem*>& byDocumentId, QList<CanvasItem*>* created)
{
    for (CanvasItem* item : *created) {
        item->setParentGroupId(0);
        if (auto* group = qobject_cast<CanvasGroup*>(item))
            group->clearChildIds();
    }
    auto link = [](CanvasGroup* group, CanvasItem* member) {
        group->addChildId(member->itemId());
        member->setParentGroupId(group->itemId());
    };
    for (const LabelElementInfo& e : elements) {
        auto* group = e.type == QLatin1String("group") && e.groupInfo
                          ? qobject_cast<CanvasGroup*>(byDocumentId.value(e.id, nullptr))
                          : nullptr;
        if (!group)
            continue;
        for (const QString& child : e.groupInfo->childIds) {
            if (CanvasItem* member = byDocumentId.value(child, nullptr))
                link(group, member);
        }
    }
    for (const LabelElementInfo& e : elements) {
        CanvasItem* item = byDocumentId.value(e.id, nullptr);
        if (!item || item->parentGroupId() != 0 || e.parentId.isEmpty())
            continue;
        if (auto* group = qobject_cast<CanvasGroup*>(byDocumentId.value(e.parentId, nullptr)))
            link(group, item);
    }
    QHash<int, CanvasItem*> byItemId;
    for (CanvasItem* item : *created)
        byItemId.insert(item->itemId(), item);
    for (CanvasGroup* nested :
         CanvasGroupGraph::flattenHierarchy(*created, [&byItemId](int id) { return byItemId.value(id, nullptr); })) {
        created->removeAll(nested);
        delete nested;
    }
}

}  // namespace CanvasJson
