#pragma once
// The saved label document of the QML editor: one paper (one label) as a JSON
// object, in records of the namespace CanvasJson.
//
// Mapping. Each record lists its members in writing order in two functions,
// write() and read(), built on the small mapper in JsonMapping.h (Qt's JSON
// parser for reading, an ordered writer of our own for writing, since
// QJsonObject sorts its keys):
// - writing puts every member in the order of the record, integers in
//   decimal, float and double members in the shortest decimal form that reads
//   back to the same value, booleans, strings, nested records and lists; an
//   optional member (std::optional) without a value is left out; the text is
//   pretty-printed UTF-8;
// - reading matches members by name in any order, skips keys the record does
//   not declare, leaves an absent member at the value it had (its default),
//   empties an optional member for null, and fails the whole read on a value
//   of the wrong JSON type (a string where a number is expected, a number with
//   a fraction for an integer member, an object where a list is expected) or
//   on text that is not JSON.
//
// Element coordinates are in dots of a 203-dpi printer (paper pixels at 300
// dpi times 203/300); the label size is in millimetres.
//
// Converting between records and canvas items is in LabelConversion.h.

#include <QString>
#include <QtGlobal>

#include <optional>
#include <string>
#include <vector>

class CanvasItem;
class QJsonObject;
class QQuickItem;
template <typename T>
class QList;
template <class Key, class T>
class QHash;

namespace CanvasJson {

namespace detail {
class Reader;
class Writer;
}  // namespace detail

struct ElementLocation {
    double x = 0;
    double y = 0;
    // Written as 0, never read.
    std::optional<int> z;
    double width = 0;
    double height = 0;
    int rotateAngle = 0;

    void write(detail::Writer& out) const;
    void read(const QJsonObject& o, detail::Reader& r);
};

struct TextElementInfo {
    bool autoFontSize = false;
    bool wordWrap = false;
    // 1 left, 2 centre, 3 right (the keys are spelled so).
    std::optional<int> aligment;
    // 1 top, 2 centre, 3 bottom.
    std::optional<int> aligmentVertical;
    // 0 straight, 1 positive curve, 2 negative curve.
    int arcDirection = 0;
    float arcAngle = 0;
    int autoAddCount = 0;
    int autoAddNumber = 0;
    bool reverse = false;
    bool bold = false;
    bool isRedBlack = false;
    QString color;
    QString fontID;
    int fontIntSize = 0;
    QString fontName;
    // Read only when fontIntSize is below 1.
    QString fontSize;
    bool italic = false;
    int kerning = 0;
    int leading = 0;
    float lineSpace = 0;
    bool strikethrough = false;
    QString text;
    bool underline = false;
    QString number;
    bool blackBackground = false;
    QString excelColumn;
    int priceLabelType = 0;
    int itemFitType = 2;
    double cdLineSpacing = 0;
    double cdLetterSpacing = 0;
    QString cdOutlineColor;
    double cdOutlineWidth = 0;
    bool cdOutlineFillInner = true;
    double cdCurveValue = 0;

    void write(detail::Writer& out) const;
    void read(const QJsonObject& o, detail::Reader& r);
};

// Also the rectangles "imgRect" and "embImgRect" of SVG elements.
struct ImageCropFrame {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    void write(detail::Writer& out) const;
    void read(const QJsonObject& o, detail::Reader& r);
};

struct ImageElementInfo {
    qint64 ossId = 0;
    // PNG, standard Base64, at most 2000 pixels on the longer side.
    QString base64String;
    bool tile = false;
    int colorModel = 0;
    int cropType = 0;
    int angle = 0;
    std::optional<ImageCropFrame> cropFrame;
    int brightness = 0;
    int contrast = 0;
    QString labelStickerUrl;
    float scale = 1;
    bool equalRatioStretch = false;
    QString url;
    // The picture's source address as text.
    QString imgStr;
    int LRMirror = 0;
    int fillMode = 1;

    void write(detail::Writer& out) const;
    void read(const QJsonObject& o, detail::Reader& r);
};

struct ShapeElementInfo {
    int shapeType = 0;
    int lineWidth = 0;
    float lineWidth_mm = 0;
    bool fill = false;
    QString fillColor;
    int lineType = 0;
    float rectangleRadius = 0;
    QString color = QStringLiteral("#000000");
    bool reverse = false;
    bool isRedBlack = false;
    bool equalRatioStretch = false;

    void write(detail::Writer& out) const;
    void read(const QJsonObject& o, detail::Reader& r);
};

// A point of a painter path: t is the element kind (0 move to, 1 line to,
// 2 start of a cubic curve, 3 curve data).
struct SvgPathPoint {
    double x = 0;
    double y = 0;
    int t = 0;

    void write(detail::Writer& out) const;
    void read(const QJsonObject& o, detail::Reader& r);
};

struct SvgPathElement {
    std::vector<SvgPathPoint> path;
    QString fill;
    QString stroke;
    double sw = 1;
    int ss = 1;
    QString fr;
    QString id;
    QString dataName;
    bool hasImg = false;
    QString imgData;
    std::optional<ImageCropFrame> imgRect;
    bool isImgElem = false;
    QString embImgData;
    std::optional<ImageCropFrame> embImgRect;

    void write(detail::Writer& out) const;
    void read(const QJsonObject& o, detail::Reader& r);
};

struct SvgShapeElementInfo {
    // Written, not read.
    QString svgSource;
    int roundness = 0;
    QString fillColor;
    bool useImageFill = false;
    QString borderColor = QStringLiteral("#000000");
    double borderWidth = 1.5;
    bool dashed = false;
    double dashSegment = 6;
    double dashGap = 4;
    QString fillImageData;
    std::vector<SvgPathElement> svgElements;
    double viewBoxX = 0;
    double viewBoxY = 0;
    double viewBoxW = 0;
    double viewBoxH = 0;
    QString svgId;
    QString svgDataName;

    void write(detail::Writer& out) const;
    void read(const QJsonObject& o, detail::Reader& r);
};

struct GroupElementInfo {
    std::vector<QString> childIds;
    int frameVersion = 1;
    bool hasOrientedFrame = false;
    double frameX = 0;
    double frameY = 0;
    double frameWidth = 0;
    double frameHeight = 0;
    double groupRotationDeg = 0;

    void write(detail::Writer& out) const;
    void read(const QJsonObject& o, detail::Reader& r);
};

struct LabelElementInfo {
    QString id;
    // "text", "photo", "shape", "svgShape" or "group".
    QString type;
    QString parentId;
    int locked = 0;
    int flip = 0;
    QString mirroredId;
    int mirrorType = 0;
    ElementLocation location;
    std::optional<TextElementInfo> textInfo;
    std::optional<ImageElementInfo> photoInfo;
    std::optional<ShapeElementInfo> shapeInfo;
    std::optional<SvgShapeElementInfo> svgShapeInfo;
    std::optional<GroupElementInfo> groupInfo;

    void write(detail::Writer& out) const;
    void read(const QJsonObject& o, detail::Reader& r);
};

struct LabelInfo {
    int dpi = 203;
    QString labelName;
    float labelWidth = 0;
    float labelHeight = 0;
    int version = 1;
    QString paperBackgroundColor = QStringLiteral("#FFFFFFFF");
    QString backgroundImageUrl;
    QString backgroundImageData;
    bool useImageFill = false;
    std::vector<LabelElementInfo> controlInfos;

    void write(detail::Writer& out) const;
    void read(const QJsonObject& o, detail::Reader& r);

    // Replaces controlInfos by one element per convertible item, in order
    // (geometry in dots: paper pixels x 203/300).
    void fromCanvasItems(const QList<CanvasItem*>& items, QQuickItem* paper);
    // New items for the elements, not on any paper, in document order, with
    // their group membership rebuilt (one level deep).
    QList<CanvasItem*> toCanvasItems(QQuickItem* paper) const;

    // Fills `info` (default-constructed by the caller) from the text. False,
    // with the warning "LabelInfo::FromJson failed:" and the reason, for text
    // that is not JSON or a value of the wrong type; `info` is then not to be
    // used.
    static bool FromJson(const std::string& json, LabelInfo& info);
    // The document text; empty when writing failed.
    static std::string ToJson(const LabelInfo& info);
};

// Rebuilds membership among the created items from the elements' ids; the
// groups nested in other groups are taken out of `created` and deleted.
void wireGroupRelationsFromLabelElements(const std::vector<LabelElementInfo>& elements,
                                         const QHash<QString, CanvasItem*>& byDocumentId, QList<CanvasItem*>* created);

}  // namespace CanvasJson
