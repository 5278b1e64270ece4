// Readers of the project document format: JSON objects to node records.
// Every key is looked up by name; a missing key or a value of another JSON
// type takes the format's default and is never reported. ReadOptions tells
// what the different readers of the program fill in beyond the document.

#include "ProjectNodes.h"

#include "ProjectCipher.h"
#include "ProjectJsonFields.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

namespace {

using namespace ProjectJsonFields;
using ProjectJson::ReadOptions;

// How many bytes of raw document text a warning may show.
constexpr int kLoggedBytes = 200;

// The AI-style entries as compact JSON text; the option's text without an
// "aiStyleInfoList" array (an empty array is written as "[]").
QString aiStyleText(const QJsonObject& o, const ReadOptions& options)
{
    const QJsonValue value = o.value(QLatin1String("aiStyleInfoList"));
    if (!value.isArray())
        return options.missingAiStyle;
    const QJsonArray list = value.toArray();
    if (list.isEmpty() && options.missingAiStyle.isEmpty())
        return QString();
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

// The name and visibility every kind reads. The kind stays the record's own:
// the caller made the record for the "type" it read, and a record whose kind
// said otherwise would be taken for another kind by every later reader.
void readName(const QJsonObject& o, Node_JSON& node, const ReadOptions& options)
{
    node.name = options.nameFromHeader ? options.nodeName : text(o, "name");
    node.visable = o.value(QLatin1String("visable")).toBool(false);
}

// The cut type with the previous one (only when present), the material
// colour and the pen and foil block: shapes, texts and groups.
void readCutStyle(const QJsonObject& o, Node_JSON& node)
{
    node.cutType = enumValue(o, "cutType", NodeCutType::EmptyCut);
    if (o.contains(QLatin1String("preCutType")))
        node.preCutType = enumValue(o, "preCutType", NodeCutType::EmptyCut);
    node.materialColor = text(o, "materialColor");
    readPenAndFoil(o, node);
}

// The catalogue, topic and parent references of a leaf's info object, with
// the defaults the options fill in. A reference list counts as empty when its
// JSON array has no entry.
template <typename Record>
void readReferences(const QJsonObject& info, Record& node, const ReadOptions& options)
{
    node.goodsInfo = infoList<GoodsInfo>(info, "goodsInfo");
    node.topicInfo.clear();
    if (options.fillTopic && info.value(QLatin1String("topicInfo")).toArray().isEmpty())
        node.topicInfo.append(options.defaultTopic);
    node.topicInfo += topicList(info);
    node.parentInfo.clear();
    if (options.fillParent && info.value(QLatin1String("parentInfo")).toArray().isEmpty()) {
        ParentInfo parent;
        parent.id = options.parentId;
        parent.type = options.parentType;
        node.parentInfo.append(parent);
    }
    node.parentInfo += infoList<ParentInfo>(info, "parentInfo");
}

// What shapes and images read alike from their info object: centre, angle,
// references, the node's AI styles and the deciphered outline (split when
// asked to).
template <typename Record>
void readPlacement(const QJsonObject& o, const QJsonObject& info, Record& node, const ReadOptions& options)
{
    readCentreAndAngle(info, node);
    readReferences(info, node, options);
    if (options.readAiStyle)
        node.aiStyleInfo = aiStyleText(o, options);
    node.path = ProjectJson::decipherPath(text(info, "path"));
    if (options.pathCommands)
        node.pathCommands += options.pathCommands(node.path);
}

bool validFontId(const QString& id)
{
    if (ProjectJson::isSystemFontId(id))
        return true;
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    if (!digits.match(id).hasMatch())
        return false;
    bool fits = false;
    id.toLongLong(&fits, 10);
    return fits;
}

template <typename Record>
QSharedPointer<Node_JSON> readAs(const QJsonObject& o, const ReadOptions& options,
                                 bool (*reader)(const QJsonObject&, Record&, const ReadOptions&))
{
    Record* record = nullptr;
    QSharedPointer<Node_JSON> holder = makeNode(&record);
    reader(o, *record, options);
    return holder;
}

// The group reader with the depth it is read at (0 for the node handed in).
// `warned` keeps the depth warning to one per node handed in.
bool readGroupAt(const QJsonObject& o, GroupNode_JSON& node, const ReadOptions& options, int depth, bool& warned);

QSharedPointer<Node_JSON> readNodeAt(const QJsonObject& o, const ReadOptions& options, int depth, bool& warned)
{
    switch (enumValue(o, "type", NodeType::InvalidNode)) {
    case NodeType::Shape: return readAs<ShapeNode_JSON>(o, options, &ProjectJson::readShape);
    case NodeType::Text: return readAs<TextNode_JSON>(o, options, &ProjectJson::readText);
    case NodeType::Image: return readAs<ImageNode_JSON>(o, options, &ProjectJson::readImage);
    case NodeType::Group: {
        GroupNode_JSON* record = nullptr;
        QSharedPointer<Node_JSON> holder = makeNode(&record);
        readGroupAt(o, *record, options, depth, warned);
        return holder;
    }
    default: return QSharedPointer<Node_JSON>();
    }
}

bool readGroupAt(const QJsonObject& o, GroupNode_JSON& node, const ReadOptions& options, int depth, bool& warned)
{
    readName(o, node, options);
    const QJsonObject info = object(o, "groupInfo");
    readCentreAndAngle(info, node);
    node.mergeType = enumValue(info, "mergeType", NodeMergeType::Normal);
    node.textRuns = node.mergeType == NodeMergeType::Normal && info.value(QLatin1String("textRuns")).toBool();
    readCutStyle(o, node);
    if (node.mergeType == NodeMergeType::Distort) {
        const QJsonObject distort = object(o, "distortInfo");
        node.distortType = whole(distort, "distortType");
        node.distortValue = whole(distort, "distortValue");
    }
    const QJsonArray children = info.value(QLatin1String("contents")).toArray();
    if (depth >= options.maxGroupDepth) {
        // A document nested this deep was not written by this program; its
        // deeper levels are left out rather than read without bound.
        if (!children.isEmpty() && !warned) {
            qCWarning(lcDorvik) << "project json: groups nested deeper than" << options.maxGroupDepth
                                << "levels, their contents were skipped";
            warned = true;
        }
        return true;
    }
    for (const QJsonValue& child : children) {
        if (!child.isObject())
            continue;
        if (QSharedPointer<Node_JSON> read = readNodeAt(child.toObject(), options, depth + 1, warned))
            node.contents.append(read);
    }
    return true;
}

}  // namespace

namespace ProjectJson {

ReadOptions formatReadOptions()
{
    ReadOptions options;
    options.pathCommands = &parsePathCommands;
    return options;
}

bool readShape(const QJsonObject& o, ShapeNode_JSON& node, const ReadOptions& options)
{
    readName(o, node, options);
    readCutStyle(o, node);
    node.id = text(o, "id");
    node.fillPaint = text(o, "fillPaint");
    readPlacement(o, object(o, "shapeInfo"), node, options);
    return true;
}

bool readText(const QJsonObject& o, TextNode_JSON& node, const ReadOptions& options)
{
    readName(o, node, options);
    readCutStyle(o, node);
    const QJsonObject info = object(o, "textInfo");
    readTextInfo(info, node);
    readReferences(info, node, options);
    if (options.checkFontId && !validFontId(node.fontId))
        node.fontId = QStringLiteral("-1");
    return true;
}

bool readImage(const QJsonObject& o, ImageNode_JSON& node, const ReadOptions& options)
{
    readName(o, node, options);
    node.cutType =
        options.imageCutTypeFromJson ? enumValue(o, "cutType", NodeCutType::EmptyCut) : NodeCutType::PrintThenCut;
    const QJsonObject info = object(o, "imageInfo");
    readMatrix(info, node.m11, node.m12, node.m21, node.m22, node.dx, node.dy);
    node.srcImage = info.contains(QLatin1String("srcImage")) ? text(info, "srcImage") : text(info, "href");
    node.srcWidth = floatNumber(info, "srcWidth");
    node.srcHeight = floatNumber(info, "srcHeight");
    readPlacement(o, info, node, options);
    return true;
}

bool readGroup(const QJsonObject& o, GroupNode_JSON& node, const ReadOptions& options)
{
    bool warned = false;
    return readGroupAt(o, node, options, 0, warned);
}

QSharedPointer<Node_JSON> readNode(const QJsonObject& object, const ReadOptions& options)
{
    bool warned = false;
    return readNodeAt(object, options, 0, warned);
}

QSharedPointer<Node_JSON> readNode(const QJsonObject& object)
{
    return readNode(object, formatReadOptions());
}

QList<QSharedPointer<Node_JSON>> readNodes(const QJsonArray& array, const ReadOptions& options)
{
    QList<QSharedPointer<Node_JSON>> nodes;
    for (const QJsonValue& entry : array) {
        if (!entry.isObject())
            continue;
        if (QSharedPointer<Node_JSON> node = readNode(entry.toObject(), options))
            nodes.append(node);
    }
    return nodes;
}

QString logPrefix(const QByteArray& bytes)
{
    const QString head = QString::fromUtf8(bytes.left(kLoggedBytes));
    return QStringLiteral("%1 bytes \"%2%3\"")
        .arg(bytes.size())
        .arg(head, bytes.size() > kLoggedBytes ? QStringLiteral("...") : QString());
}

QJsonDocument parseTopLevel(const QByteArray& json, bool wantArray, const char* what)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error == QJsonParseError::NoError && (wantArray ? doc.isArray() : doc.isObject()))
        return doc;
    qCWarning(lcDorvik).noquote() << what << logPrefix(json) << "Error is:" << error.errorString();
    return QJsonDocument();
}

bool readProject(const QByteArray& json, ProjectJsonInfo& info, QList<QSharedPointer<Node_JSON>>& nodes,
                 const ReadOptions& options)
{
    const QJsonDocument doc = parseTopLevel(json, false, "project json failed to parse as JSON object:");
    if (doc.isNull())
        return false;
    const QJsonObject project = doc.object();
    readView(project, info);
    nodes += readNodes(project.value(QLatin1String("contents")).toArray(), options);
    return true;
}

bool readProject(const QByteArray& json, ProjectJsonInfo& info, QList<QSharedPointer<Node_JSON>>& nodes)
{
    return readProject(json, info, nodes, formatReadOptions());
}

bool readPhrase(const QByteArray& json, QList<QSharedPointer<Node_JSON>>& nodes, const ReadOptions& options)
{
    const QJsonDocument doc = parseTopLevel(json, true, "phrase json failed to parse as JSON object:");
    if (doc.isNull())
        return false;
    nodes += readNodes(doc.array(), options);
    return true;
}

bool readPhrase(const QByteArray& json, QList<QSharedPointer<Node_JSON>>& nodes)
{
    return readPhrase(json, nodes, formatReadOptions());
}

QString decipherPath(const QString& enciphered)
{
    if (enciphered.isEmpty())
        return QString();
    bool ok = false;
    QByteArray plain = ProjectCipher::decipher(enciphered.toUtf8(), &ok);
    if (!ok)
        return QString();
    const int zero = plain.indexOf('\0');
    if (zero >= 0)
        plain.truncate(zero);
    return QString::fromUtf8(plain);
}

QVector<NodePathCommand> parsePathCommands(const QString& text)
{
    QVector<NodePathCommand> out;
    for (const QString& rawPiece : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString piece = rawPiece.trimmed();
        if (piece.isEmpty())
            continue;
        const NodePathType type =
            EnumStrings<NodePathType>::ValueByName(QString(piece.at(0)), NodePathType::InvalidPath);
        int wanted = 0;
        switch (type) {
        case NodePathType::M:
        case NodePathType::L: wanted = 1; break;
        case NodePathType::Q: wanted = 2; break;
        case NodePathType::C: wanted = 3; break;
        default: continue;
        }
        NodePathCommand command;
        command.type = type;
        for (const QString& pair : piece.mid(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (command.points.size() == wanted)
                break;
            const QStringList xy = pair.split(QLatin1Char(','));
            bool okX = false;
            bool okY = false;
            const double x = xy.value(0).toDouble(&okX);
            const double y = xy.value(1).toDouble(&okY);
            if (xy.size() != 2 || !okX || !okY)
                break;
            command.points.append(QPointF(x, y));
        }
        if (command.points.size() == wanted)
            out.append(command);
    }
    return out;
}

}  // namespace ProjectJson
