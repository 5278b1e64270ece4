#include "ElementNodeConverter.h"

#include "Common.h"
#include "SVGCommon.h"
#include "SVGGlobal.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace ElementNodeConverter {

namespace {

constexpr unsigned short kGroup = 60;
constexpr unsigned short kImage = 64;
constexpr unsigned short kText = 85;
constexpr unsigned short kMergeGroup = 97;
constexpr unsigned short kDistortGroup = 98;
constexpr int kAttachMerge = 6;
constexpr int kFlattenMerge = 7;

QString attr(const STRUCT_ELEMENT_DATA& e, const char* key)
{
    return e.attrs.value(QLatin1String(key));
}

float number(const STRUCT_ELEMENT_DATA& e, const char* key)
{
    return global.atof_3(attr(e, key).toStdWString());
}

bool isFoil(NodeCutType type)
{
    return type == NodeCutType::FoilTransfer || type == NodeCutType::FoilTransferMid
           || type == NodeCutType::FoilTransferMin;
}

NodeCutType cutTypeOf(const QString& code)
{
    return static_cast<NodeCutType>(Common::cutTypeStrToEnum(code));
}

// The stroke colour text of a shape or a text: the pen colour as "#rrggbb"
// unless the pen draws nothing.
QString penColourText(const STRUCT_ELEMENT_DATA& e)
{
    return e.pen.style() == Qt::NoPen ? QString() : e.pen.color().name();
}

// Steps shared by shapes, texts and groups once the cut type is known: the
// foil style, the previous cut type, the pen and foil blocks.
void readCutStyle(Node_JSON& node, const STRUCT_ELEMENT_DATA& e, const QString& strokeText, bool preCutType, bool group)
{
    float width = number(e, "stroke-width");
    const QString foilStyle = attr(e, "ft-style");
    if (node.cutType == NodeCutType::FoilTransfer) {
        if (foilStyle == QLatin1String("FM")) {
            width = 1.0f;
            node.cutType = NodeCutType::FoilTransferMin;
        } else if (foilStyle == QLatin1String("FN")) {
            width = 0.65f;
            node.cutType = NodeCutType::FoilTransferMid;
        } else {
            width = 1.3f;
        }
    }
    if (preCutType)
        node.preCutType = cutTypeOf(attr(e, "pre-ctype"));
    const QString colour = strokeText.mid(1);
    if (node.cutType == NodeCutType::Pen
        || (node.cutType == NodeCutType::PrintThenCut && number(e, "stroke-opacity") != 0.0f)) {
        node.penInfo.color = colour;
        // A group without a stroke width still draws with the pen's width.
        node.penInfo.stroke = group && width == 0.0f ? 1.0f : width;
        node.penInfo.groupId = attr(e, "pen-group-id");
        node.penInfo.penId = attr(e, "pen-color-id");
    }
    if (!isFoil(node.cutType))
        return;
    FoilTransferInfo_JSON& foil = node.foilTransferInfo;
    foil.color = colour;
    foil.stroke = width;
    foil.type = foilStyle;
    if (colour.isEmpty())
        return;
    const QHash<QString, STRUCT_BRUSH_DATA> brushes = Common::Instance()->getBZYBrushData();
    const auto brush = brushes.constFind(foilStyle);
    if (brush == brushes.constEnd())
        return;
    const QString wanted = colour.toUpper();
    for (const STRUCT_BRUSH_COLOR_DATA& entry : brush->colorList) {
        if (entry.color.toUpper().contains(wanted)) {
            foil.foilTransferId = QString::number(entry.colorId);
            foil.name = entry.colorLocalName;
            return;
        }
    }
}

bool visibleOf(const STRUCT_ELEMENT_DATA& e)
{
    const QString visibility = attr(e, "visibility");
    return visibility.isEmpty() || visibility == QLatin1String("visible");
}

float angleOf(const STRUCT_ELEMENT_DATA& e, float parentAngle)
{
    float angle = std::fmod(e.rotate - parentAngle, 360.0f);
    if (angle < 0)
        angle += 360.0f;
    return angle;
}

// The rotation by -angle about centre.
QTransform turnBack(const QPointF& centre, float angle)
{
    return ProjectJson::rotationAbout(centre, -angle);
}

// The undistorted outline through the transform, then turned back by the
// node's angle about the node's centre, as compact path text.
QString pathText(const STRUCT_ELEMENT_DATA& e, const QTransform& transform, const QPointF& centre, float angle)
{
    const QPainterPath mapped = (transform * turnBack(centre, angle)).map(e.originalPath);
    const std::wstring text = global.pathToProjectString(global.pathToString(mapped));
    return SVGCommon::Instance()->reparseCmdPath(QString::fromStdWString(text));
}

// Empty when "fill-opacity" is exactly "0", else the colour without "#".
QString materialColour(const STRUCT_ELEMENT_DATA& e, const QString& colour)
{
    if (attr(e, "fill-opacity") == QLatin1String("0"))
        return QString();
    return colour.contains(QLatin1Char('#')) ? colour.mid(1) : colour;
}

CSVGMatrix matrixOf(const QString& text)
{
    CSVGMatrix matrix;
    if (!text.isEmpty())
        matrix.setText(text.toStdWString());
    return matrix;
}

// The six numbers of a text's or image's matrix.
template <typename Node>
void setMatrix(Node& node, const CSVGMatrix& matrix)
{
    node.m11 = matrix.a;
    node.m12 = matrix.b;
    node.m21 = matrix.c;
    node.m22 = matrix.d;
    node.dx = matrix.e;
    node.dy = matrix.f;
}

// The catalogue, parent and topic references every leaf copies.
template <typename Node>
void copyReferences(Node& node, const STRUCT_ELEMENT_DATA& e)
{
    node.goodsInfo = e.goodsInfo;
    node.parentInfo = e.parentInfo;
    node.topicInfo = e.topicInfo;
}

// Angle, centre and outline of a shape or an image.
template <typename Node>
void setPlacement(Node& node, const QTransform& transform, const STRUCT_ELEMENT_DATA& e, float parentAngle)
{
    const float angle = angleOf(e, parentAngle);
    const QPointF centre = transform.map(e.center);
    node.angle = angle;
    node.centerX = centre.x();
    node.centerY = centre.y();
    node.path = pathText(e, transform, centre, angle);
}

}  // namespace

NodeMergeType mergeTypeStrToEnum(const STRUCT_ELEMENT_DATA& element)
{
    if (element.nodeType == kDistortGroup)
        return NodeMergeType::Distort;
    if (element.nodeType == kMergeGroup && element.mergeType >= 1 && element.mergeType <= 7)
        return static_cast<NodeMergeType>(element.mergeType);
    return NodeMergeType::Normal;
}

void generateShapeObject(ShapeNode_JSON* node, const QTransform& transform, const STRUCT_ELEMENT_DATA& e,
                         float parentAngle, bool preCutType)
{
    node->type = NodeType::Shape;
    node->name = attr(e, "name");
    node->visable = visibleOf(e);
    node->cutType = cutTypeOf(attr(e, "ctype"));
    readCutStyle(*node, e, penColourText(e), preCutType, false);
    node->materialColor = materialColour(e, e.brush.color().name());
    node->id = attr(e, "layer-id");
    setPlacement(*node, transform, e, parentAngle);
    copyReferences(*node, e);
    node->aiStyleInfo = e.aiStyleInfo;
    node->fillPaint = e.paint;
}

void generateTextObject(TextNode_JSON* node, const QTransform& transform, const STRUCT_ELEMENT_DATA& e, bool preCutType)
{
    node->type = NodeType::Text;
    if (!e.editNameEnable)
        node->name = attr(e, "name");
    node->visable = visibleOf(e);
    node->cutType = cutTypeOf(attr(e, "ctype"));
    readCutStyle(*node, e, penColourText(e), preCutType, false);
    node->materialColor = attr(e, "fill-opacity") == QLatin1String("0") ? QString() : e.brush.color().name().mid(1);
    node->text = e.text;
    node->fontSize = number(e, "font-size");
    node->fontName = attr(e, "font-name");
    node->fontId = attr(e, "json-font-id");
    node->kerning = number(e, "letter-spacing");
    node->leading = number(e, "leading");
    node->textAligment = static_cast<TextNodeAligment>(Common::textAlignStrToEnum(attr(e, "text-anchor")));
    node->style = static_cast<TextNodeStyle>(Common::textStyleStrToEnum(attr(e, "font-style")));
    const float curvature = number(e, "text-curvature");
    if (curvature != 0.0f)
        node->curveValue = static_cast<qint32>(std::trunc(curvature));
    const QTransform combined = global.SVGMatrixToQTransform(matrixOf(attr(e, "transform"))) * transform;
    setMatrix(*node, global.QTransformToSVGMatrix(combined));
    copyReferences(*node, e);
}

void generateImageObject(ImageNode_JSON* node, const QTransform& transform, const STRUCT_ELEMENT_DATA& e,
                         float parentAngle, bool)
{
    node->type = NodeType::Image;
    node->name = attr(e, "name");
    node->visable = visibleOf(e);
    node->cutType = cutTypeOf(attr(e, "ctype"));
    setPlacement(*node, transform, e, parentAngle);
    node->srcImage = e.imageData;
    node->srcWidth = static_cast<float>(attr(e, "width").toDouble());
    node->srcHeight = static_cast<float>(attr(e, "height").toDouble());
    setMatrix(*node, matrixOf(attr(e, "transform")));
    copyReferences(*node, e);
    node->aiStyleInfo = e.aiStyleInfo;
}

void generateGroupObject(GroupNode_JSON* node, const QTransform& received, const STRUCT_ELEMENT_DATA& e,
                         float parentAngle, bool preCutType)
{
    const QPointF centre = received.map(e.center);
    QTransform transform = received;
    if (e.rotate != 0.0f)
        transform = transform * turnBack(centre, e.rotate - parentAngle);

    node->type = NodeType::Group;
    node->name = attr(e, "name");
    node->visable = visibleOf(e);
    const bool cuttingMerge = e.nodeType == kMergeGroup && e.mergeType != kAttachMerge && e.mergeType != kFlattenMerge;
    node->cutType = cuttingMerge ? cutTypeOf(attr(e, "ctype")) : NodeCutType::EmptyCut;
    readCutStyle(*node, e, attr(e, "stroke"), preCutType, true);
    if (e.nodeType == kDistortGroup) {
        node->distortType = attr(e, "distortType").toInt();
        node->distortValue = attr(e, "distortValue").toInt();
    }
    const bool noColour = e.nodeType == kGroup || e.nodeType == kDistortGroup
                          || (e.nodeType == kMergeGroup && e.mergeType == kFlattenMerge);
    if (!noColour && attr(e, "fill-opacity") != QLatin1String("0"))
        node->materialColor = attr(e, "fill").mid(1);
    node->mergeType = mergeTypeStrToEnum(e);
    node->textRuns =
        e.nodeType == kGroup && e.attrs.value(QString::fromWCharArray(kTextRunsAttribute)) == QLatin1String("1");
    node->angle = angleOf(e, parentAngle);
    node->centerX = centre.x();
    node->centerY = centre.y();

    const bool childFlag = preCutType || node->mergeType == NodeMergeType::Flatten;
    for (const STRUCT_ELEMENT_DATA& child : e.children)
        node->contents.append(convert(child, transform, e.rotate, childFlag));
}

QSharedPointer<Node_JSON> convert(const STRUCT_ELEMENT_DATA& element, const QTransform& transform, float parentAngle,
                                  bool preCutType)
{
    switch (element.nodeType) {
    case kGroup:
    case kMergeGroup:
    case kDistortGroup: {
        GroupNode_JSON* group = nullptr;
        QSharedPointer<Node_JSON> node = makeNode(&group);
        generateGroupObject(group, transform, element, parentAngle, preCutType);
        return node;
    }
    case kImage: {
        ImageNode_JSON* image = nullptr;
        QSharedPointer<Node_JSON> node = makeNode(&image);
        generateImageObject(image, transform, element, parentAngle, false);
        return node;
    }
    case kText: {
        // A text of runs that one text node cannot hold is kept as its runs,
        // one text node each where the run is, grouped as the text was
        // placed and named.
        if (element.runs.size() == 1)
            return convert(element.runs.first(), transform, parentAngle, preCutType);
        if (!element.runs.isEmpty()) {
            STRUCT_ELEMENT_DATA group = element;
            group.nodeType = kGroup;
            group.children = element.runs;
            group.runs.clear();
            group.attrs[QString::fromWCharArray(kTextRunsAttribute)] = QStringLiteral("1");
            if (attr(group, "name").isEmpty())
                group.attrs[QStringLiteral("name")] =
                    QString(element.text).replace(QLatin1Char('\r'), QLatin1Char(' ')).simplified();
            return convert(group, transform, parentAngle, preCutType);
        }
        // A text with glyphs but no characters of its own (a text on a
        // path) is kept as the outline of its glyphs: a text node holds
        // runs only, and one without characters would be dropped.
        if (element.text.isEmpty() && !element.originalPath.isEmpty()) {
            ShapeNode_JSON* shape = nullptr;
            QSharedPointer<Node_JSON> node = makeNode(&shape);
            generateShapeObject(shape, transform, element, parentAngle, preCutType);
            return node;
        }
        TextNode_JSON* text = nullptr;
        QSharedPointer<Node_JSON> node = makeNode(&text);
        generateTextObject(text, transform, element, preCutType);
        return node;
    }
    default: {
        ShapeNode_JSON* shape = nullptr;
        QSharedPointer<Node_JSON> node = makeNode(&shape);
        generateShapeObject(shape, transform, element, parentAngle, preCutType);
        return node;
    }
    }
}

QJsonArray contentsArray(const QList<STRUCT_ELEMENT_DATA>& elements)
{
    QJsonArray contents;
    for (const STRUCT_ELEMENT_DATA& element : elements) {
        const QSharedPointer<Node_JSON> node = convert(element);
        contents.append(ProjectJson::nodeToJson(*node, false));
    }
    return contents;
}

namespace {

QJsonObject projectObject(const QString& name, QPoint viewStart, float scale,
                          const QList<STRUCT_ELEMENT_DATA>& elements)
{
    QJsonObject project;
    project.insert(QStringLiteral("name"), name);
    project.insert(QStringLiteral("viewStartX"), viewStart.x());
    project.insert(QStringLiteral("viewStartY"), viewStart.y());
    project.insert(QStringLiteral("canvasScale"), static_cast<double>(scale));
    project.insert(QStringLiteral("contents"), contentsArray(elements));
    return project;
}

}  // namespace

QByteArray projectDocument(const QString& name, QPoint viewStart, float scale,
                           const QList<STRUCT_ELEMENT_DATA>& elements)
{
    return QJsonDocument(projectObject(name, viewStart, scale, elements)).toJson(QJsonDocument::Compact);
}

QByteArray autoSaveDocument(const CanvasProjectIdentity& identity, QPoint viewStart, float scale,
                            const QList<STRUCT_ELEMENT_DATA>& elements)
{
    QJsonObject project = projectObject(identity.projectName, viewStart, scale, elements);
    if (identity.known)
        identity.writeTo(project);
    return QJsonDocument(project).toJson(QJsonDocument::Compact);
}

QByteArray phraseDocument(const QList<STRUCT_ELEMENT_DATA>& elements)
{
    return QJsonDocument(contentsArray(elements)).toJson(QJsonDocument::Compact);
}

}  // namespace ElementNodeConverter
