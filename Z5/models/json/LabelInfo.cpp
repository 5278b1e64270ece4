#include "LabelInfo.h"

#include "JsonMapping.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>

#include <exception>

namespace CanvasJson {

using detail::Reader;
using detail::Writer;

void ElementLocation::write(Writer& out) const
{
    out.member("x", x);
    out.member("y", y);
    out.member("z", z);
    out.member("width", width);
    out.member("height", height);
    out.member("rotateAngle", rotateAngle);
}

void ElementLocation::read(const QJsonObject& o, Reader& r)
{
    r.field(o, "x", x);
    r.field(o, "y", y);
    r.field(o, "z", z);
    r.field(o, "width", width);
    r.field(o, "height", height);
    r.field(o, "rotateAngle", rotateAngle);
}

void TextElementInfo::write(Writer& out) const
{
    out.member("autoFontSize", autoFontSize);
    out.member("wordWrap", wordWrap);
    out.member("aligment", aligment);
    out.member("aligmentVertical", aligmentVertical);
    out.member("arcDirection", arcDirection);
    out.member("arcAngle", arcAngle);
    out.member("autoAddCount", autoAddCount);
    out.member("autoAddNumber", autoAddNumber);
    out.member("reverse", reverse);
    out.member("bold", bold);
    out.member("isRedBlack", isRedBlack);
    out.member("color", color);
    out.member("fontID", fontID);
    out.member("fontIntSize", fontIntSize);
    out.member("fontName", fontName);
    out.member("fontSize", fontSize);
    out.member("italic", italic);
    out.member("kerning", kerning);
    out.member("leading", leading);
    out.member("lineSpace", lineSpace);
    out.member("strikethrough", strikethrough);
    out.member("text", text);
    out.member("underline", underline);
    out.member("number", number);
    out.member("blackBackground", blackBackground);
    out.member("excelColumn", excelColumn);
    out.member("priceLabelType", priceLabelType);
    out.member("itemFitType", itemFitType);
    out.member("cdLineSpacing", cdLineSpacing);
    out.member("cdLetterSpacing", cdLetterSpacing);
    out.member("cdOutlineColor", cdOutlineColor);
    out.member("cdOutlineWidth", cdOutlineWidth);
    out.member("cdOutlineFillInner", cdOutlineFillInner);
    out.member("cdCurveValue", cdCurveValue);
}

void TextElementInfo::read(const QJsonObject& o, Reader& r)
{
    r.field(o, "autoFontSize", autoFontSize);
    r.field(o, "wordWrap", wordWrap);
    r.field(o, "aligment", aligment);
    r.field(o, "aligmentVertical", aligmentVertical);
    r.field(o, "arcDirection", arcDirection);
    r.field(o, "arcAngle", arcAngle);
    r.field(o, "autoAddCount", autoAddCount);
    r.field(o, "autoAddNumber", autoAddNumber);
    r.field(o, "reverse", reverse);
    r.field(o, "bold", bold);
    r.field(o, "isRedBlack", isRedBlack);
    r.field(o, "color", color);
    r.field(o, "fontID", fontID);
    r.field(o, "fontIntSize", fontIntSize);
    r.field(o, "fontName", fontName);
    r.field(o, "fontSize", fontSize);
    r.field(o, "italic", italic);
    r.field(o, "kerning", kerning);
    r.field(o, "leading", leading);
    r.field(o, "lineSpace", lineSpace);
    r.field(o, "strikethrough", strikethrough);
    r.field(o, "text", text);
    r.field(o, "underline", underline);
    r.field(o, "number", number);
    r.field(o, "blackBackground", blackBackground);
    r.field(o, "excelColumn", excelColumn);
    r.field(o, "priceLabelType", priceLabelType);
    r.field(o, "itemFitType", itemFitType);
    r.field(o, "cdLineSpacing", cdLineSpacing);
    r.field(o, "cdLetterSpacing", cdLetterSpacing);
    r.field(o, "cdOutlineColor", cdOutlineColor);
    r.field(o, "cdOutlineWidth", cdOutlineWidth);
    r.field(o, "cdOutlineFillInner", cdOutlineFillInner);
    r.field(o, "cdCurveValue", cdCurveValue);
}

void ImageCropFrame::write(Writer& out) const
{
    out.member("x", x);
    out.member("y", y);
    out.member("w", w);
    out.member("h", h);
}

void ImageCropFrame::read(const QJsonObject& o, Reader& r)
{
    r.field(o, "x", x);
    r.field(o, "y", y);
    r.field(o, "w", w);
    r.field(o, "h", h);
}

void ImageElementInfo::write(Writer& out) const
{
    out.member("ossId", ossId);
    out.member("base64String", base64String);
    out.member("tile", tile);
    out.member("colorModel", colorModel);
    out.member("cropType", cropType);
    out.member("angle", angle);
    out.member("cropFrame", cropFrame);
    out.member("brightness", brightness);
    out.member("contrast", contrast);
    out.member("labelStickerUrl", labelStickerUrl);
    out.member("scale", scale);
    out.member("equalRatioStretch", equalRatioStretch);
    out.member("url", url);
    out.member("imgStr", imgStr);
    out.member("LRMirror", LRMirror);
    out.member("fillMode", fillMode);
}

void ImageElementInfo::read(const QJsonObject& o, Reader& r)
{
    r.field(o, "ossId", ossId);
    r.field(o, "base64String", base64String);
    r.field(o, "tile", tile);
    r.field(o, "colorModel", colorModel);
    r.field(o, "cropType", cropType);
    r.field(o, "angle", angle);
    r.field(o, "cropFrame", cropFrame);
    r.field(o, "brightness", brightness);
    r.field(o, "contrast", contrast);
    r.field(o, "labelStickerUrl", labelStickerUrl);
    r.field(o, "scale", scale);
    r.field(o, "equalRatioStretch", equalRatioStretch);
    r.field(o, "url", url);
    r.field(o, "imgStr", imgStr);
    r.field(o, "LRMirror", LRMirror);
    r.field(o, "fillMode", fillMode);
}

void ShapeElementInfo::write(Writer& out) const
{
    out.member("shapeType", shapeType);
    out.member("lineWidth", lineWidth);
    out.member("lineWidth_mm", lineWidth_mm);
    out.member("fill", fill);
    out.member("fillColor", fillColor);
    out.member("lineType", lineType);
    out.member("rectangleRadius", rectangleRadius);
    out.member("color", color);
    out.member("reverse", reverse);
    out.member("isRedBlack", isRedBlack);
    out.member("equalRatioStretch", equalRatioStretch);
}

void ShapeElementInfo::read(const QJsonObject& o, Reader& r)
{
    r.field(o, "shapeType", shapeType);
    r.field(o, "lineWidth", lineWidth);
    r.field(o, "lineWidth_mm", lineWidth_mm);
    r.field(o, "fill", fill);
    r.field(o, "fillColor", fillColor);
    r.field(o, "lineType", lineType);
    r.field(o, "rectangleRadius", rectangleRadius);
    r.field(o, "color", color);
    r.field(o, "reverse", reverse);
    r.field(o, "isRedBlack", isRedBlack);
    r.field(o, "equalRatioStretch", equalRatioStretch);
}

void SvgPathPoint::write(Writer& out) const
{
    out.member("x", x);
    out.member("y", y);
    out.member("t", t);
}

void SvgPathPoint::read(const QJsonObject& o, Reader& r)
{
    r.field(o, "x", x);
    r.field(o, "y", y);
    r.field(o, "t", t);
}

void SvgPathElement::write(Writer& out) const
{
    out.member("path", path);
    out.member("fill", fill);
    out.member("stroke", stroke);
    out.member("sw", sw);
    out.member("ss", ss);
    out.member("fr", fr);
    out.member("id", id);
    out.member("dataName", dataName);
    out.member("hasImg", hasImg);
    out.member("imgData", imgData);
    out.member("imgRect", imgRect);
    out.member("isImgElem", isImgElem);
    out.member("embImgData", embImgData);
    out.member("embImgRect", embImgRect);
}

void SvgPathElement::read(const QJsonObject& o, Reader& r)
{
    r.field(o, "path", path);
    r.field(o, "fill", fill);
    r.field(o, "stroke", stroke);
    r.field(o, "sw", sw);
    r.field(o, "ss", ss);
    r.field(o, "fr", fr);
    r.field(o, "id", id);
    r.field(o, "dataName", dataName);
    r.field(o, "hasImg", hasImg);
    r.field(o, "imgData", imgData);
    r.field(o, "imgRect", imgRect);
    r.field(o, "isImgElem", isImgElem);
    r.field(o, "embImgData", embImgData);
    r.field(o, "embImgRect", embImgRect);
}

void SvgShapeElementInfo::write(Writer& out) const
{
    out.member("svgSource", svgSource);
    out.member("roundness", roundness);
    out.member("fillColor", fillColor);
    out.member("useImageFill", useImageFill);
    out.member("borderColor", borderColor);
    out.member("borderWidth", borderWidth);
    out.member("dashed", dashed);
    out.member("dashSegment", dashSegment);
    out.member("dashGap", dashGap);
    out.member("fillImageData", fillImageData);
    out.member("svgElements", svgElements);
    out.member("viewBoxX", viewBoxX);
    out.member("viewBoxY", viewBoxY);
    out.member("viewBoxW", viewBoxW);
    out.member("viewBoxH", viewBoxH);
    out.member("svgId", svgId);
    out.member("svgDataName", svgDataName);
}

void SvgShapeElementInfo::read(const QJsonObject& o, Reader& r)
{
    r.field(o, "svgSource", svgSource);
    r.field(o, "roundness", roundness);
    r.field(o, "fillColor", fillColor);
    r.field(o, "useImageFill", useImageFill);
    r.field(o, "borderColor", borderColor);
    r.field(o, "borderWidth", borderWidth);
    r.field(o, "dashed", dashed);
    r.field(o, "dashSegment", dashSegment);
    r.field(o, "dashGap", dashGap);
    r.field(o, "fillImageData", fillImageData);
    r.field(o, "svgElements", svgElements);
    r.field(o, "viewBoxX", viewBoxX);
    r.field(o, "viewBoxY", viewBoxY);
    r.field(o, "viewBoxW", viewBoxW);
    r.field(o, "viewBoxH", viewBoxH);
    r.field(o, "svgId", svgId);
    r.field(o, "svgDataName", svgDataName);
}

void GroupElementInfo::write(Writer& out) const
{
    out.member("childIds", childIds);
    out.member("frameVersion", frameVersion);
    out.member("hasOrientedFrame", hasOrientedFrame);
    out.member("frameX", frameX);
    out.member("frameY", frameY);
    out.member("frameWidth", frameWidth);
    out.member("frameHeight", frameHeight);
    out.member("groupRotationDeg", groupRotationDeg);
}

void GroupElementInfo::read(const QJsonObject& o, Reader& r)
{
    r.field(o, "childIds", childIds);
    r.field(o, "frameVersion", frameVersion);
    r.field(o, "hasOrientedFrame", hasOrientedFrame);
    r.field(o, "frameX", frameX);
    r.field(o, "frameY", frameY);
    r.field(o, "frameWidth", frameWidth);
    r.field(o, "frameHeight", frameHeight);
    r.field(o, "groupRotationDeg", groupRotationDeg);
}

void LabelElementInfo::write(Writer& out) const
{
    out.member("id", id);
    out.member("type", type);
    out.member("parentId", parentId);
    out.member("locked", locked);
    out.member("flip", flip);
    out.member("mirroredId", mirroredId);
    out.member("mirrorType", mirrorType);
    out.member("location", location);
    out.member("textInfo", textInfo);
    out.member("photoInfo", photoInfo);
    out.member("shapeInfo", shapeInfo);
    out.member("svgShapeInfo", svgShapeInfo);
    out.member("groupInfo", groupInfo);
}

void LabelElementInfo::read(const QJsonObject& o, Reader& r)
{
    r.field(o, "id", id);
    r.field(o, "type", type);
    r.field(o, "parentId", parentId);
    r.field(o, "locked", locked);
    r.field(o, "flip", flip);
    r.field(o, "mirroredId", mirroredId);
    r.field(o, "mirrorType", mirrorType);
    r.field(o, "location", location);
    r.field(o, "textInfo", textInfo);
    r.field(o, "photoInfo", photoInfo);
    r.field(o, "shapeInfo", shapeInfo);
    r.field(o, "svgShapeInfo", svgShapeInfo);
    r.field(o, "groupInfo", groupInfo);
}

void LabelInfo::write(Writer& out) const
{
    out.member("dpi", dpi);
    out.member("labelName", labelName);
    out.member("labelWidth", labelWidth);
    out.member("labelHeight", labelHeight);
    out.member("version", version);
    out.member("paperBackgroundColor", paperBackgroundColor);
    out.member("backgroundImageUrl", backgroundImageUrl);
    out.member("backgroundImageData", backgroundImageData);
    out.member("useImageFill", useImageFill);
    out.member("controlInfos", controlInfos);
}

void LabelInfo::read(const QJsonObject& o, Reader& r)
{
    r.field(o, "dpi", dpi);
    r.field(o, "labelName", labelName);
    r.field(o, "labelWidth", labelWidth);
    r.field(o, "labelHeight", labelHeight);
    r.field(o, "version", version);
    r.field(o, "paperBackgroundColor", paperBackgroundColor);
    r.field(o, "backgroundImageUrl", backgroundImageUrl);
    r.field(o, "backgroundImageData", backgroundImageData);
    r.field(o, "useImageFill", useImageFill);
    r.field(o, "controlInfos", controlInfos);
}

bool LabelInfo::FromJson(const std::string& json, LabelInfo& info)
{
    try {
        QJsonParseError error;
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromRawData(json.data(), int(json.size())), &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            const QString reason = error.error != QJsonParseError::NoError
                                       ? QStringLiteral("%1 at offset %2").arg(error.errorString()).arg(error.offset)
                                       : QStringLiteral("the document is not an object");
            qCWarning(lcDorvik) << "LabelInfo::FromJson failed:" << reason;
            return false;
        }
        Reader reader;
        info.read(document.object(), reader);
        if (reader.failed()) {
            qCWarning(lcDorvik) << "LabelInfo::FromJson failed:" << reader.error();
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        qCWarning(lcDorvik) << "LabelInfo::FromJson exception:" << e.what();
    } catch (...) {
        qCWarning(lcDorvik) << "LabelInfo::FromJson unknown exception";
    }
    return false;
}

std::string LabelInfo::ToJson(const LabelInfo& info)
{
    try {
        Writer writer;
        writer.beginObject();
        info.write(writer);
        writer.endObject();
        return writer.text();
    } catch (const std::exception& e) {
        qCWarning(lcDorvik) << "LabelInfo::ToJson exception:" << e.what();
    } catch (...) {
        qCWarning(lcDorvik) << "LabelInfo::ToJson unknown exception";
    }
    return std::string();
}

}  // namespace CanvasJson
