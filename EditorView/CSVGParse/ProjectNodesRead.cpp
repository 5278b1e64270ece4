// Readers of the project document format: JSON objects to node records.
// Every key is looked up by name; a missing key or a value of another JSON
// type takes the format's default and is never reported.

#include "ProjectNodes.h"

#include "ProjectCipher.h"
#include "ProjectJsonFields.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

using namespace ProjectJsonFields;

// The AI-style entries as compact JSON text; empty without entries.
QString aiStyleText(const QJsonObject& o)
{
    const QJsonArray list = o.value(QLatin1String("aiStyleInfoList")).toArray();
    if (list.isEmpty())
        return QString();
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

// The keys every kind shares, with the pen and foil blocks of all kinds but
// images.
void readHead(const QJsonObject& o, Node_JSON& node, bool penAndFoil)
{
    node.name = text(o, "name");
    node.visable = o.value(QLatin1String("visable")).toBool(false);
    node.cutType = enumValue(o, "cutType", NodeCutType::EmptyCut);
    if (o.contains(QLatin1String("preCutType")))
        node.preCutType = enumValue(o, "preCutType", NodeCutType::EmptyCut);
    node.materialColor = text(o, "materialColor");
    if (!penAndFoil)
        return;
    readPenAndFoil(o, node);
}

// The plain path text of an enciphered "path" value; empty when damaged.
QString plainPath(const QJsonObject& info)
{
    const QString enciphered = text(info, "path");
    if (enciphered.isEmpty())
        return QString();
    return ProjectCipher::decipherText(enciphered);
}

// Centre, angle and outline of a shape or image info object.
template <typename Node>
void readPlacement(const QJsonObject& info, Node& node)
{
    readCentreAndAngle(info, node);
    node.path = plainPath(info);
    node.pathCommands = ProjectJson::parsePathCommands(node.path);
}

QSharedPointer<Node_JSON> readShape(const QJsonObject& o)
{
    ShapeNode_JSON* node = nullptr;
    QSharedPointer<Node_JSON> holder = makeNode(&node);
    readHead(o, *node, true);
    node->id = text(o, "id");
    const QJsonObject info = object(o, "shapeInfo");
    readPlacement(info, *node);
    readCatalogue(info, *node);
    node->aiStyleInfo = aiStyleText(o);
    return holder;
}

QSharedPointer<Node_JSON> readText(const QJsonObject& o)
{
    TextNode_JSON* node = nullptr;
    QSharedPointer<Node_JSON> holder = makeNode(&node);
    readHead(o, *node, true);
    const QJsonObject info = object(o, "textInfo");
    readTextInfo(info, *node);
    return holder;
}

QSharedPointer<Node_JSON> readImage(const QJsonObject& o)
{
    ImageNode_JSON* node = nullptr;
    QSharedPointer<Node_JSON> holder = makeNode(&node);
    readHead(o, *node, false);
    const QJsonObject info = object(o, "imageInfo");
    node->parentInfo = infoList<ParentInfo>(info, "parentInfo");
    readPlacement(info, *node);
    node->goodsInfo = infoList<GoodsInfo>(info, "goodsInfo");
    readMatrix(info, node->m11, node->m12, node->m21, node->m22, node->dx, node->dy);
    node->srcImage = info.contains(QLatin1String("srcImage")) ? text(info, "srcImage") : text(info, "href");
    node->srcWidth = floatNumber(info, "srcWidth");
    node->srcHeight = floatNumber(info, "srcHeight");
    node->topicInfo = topicList(info);
    node->aiStyleInfo = aiStyleText(o);
    return holder;
}

QSharedPointer<Node_JSON> readGroup(const QJsonObject& o)
{
    GroupNode_JSON* node = nullptr;
    QSharedPointer<Node_JSON> holder = makeNode(&node);
    readHead(o, *node, true);
    const QJsonObject info = object(o, "groupInfo");
    node->mergeType = enumValue(info, "mergeType", NodeMergeType::Normal);
    if (node->mergeType == NodeMergeType::Distort) {
        const QJsonObject distort = object(o, "distortInfo");
        node->distortType = whole(distort, "distortType");
        node->distortValue = whole(distort, "distortValue");
    }
    readCentreAndAngle(info, *node);
    for (const QJsonValue& child : info.value(QLatin1String("contents")).toArray()) {
        if (!child.isObject())
            continue;
        if (QSharedPointer<Node_JSON> read = ProjectJson::readNode(child.toObject()))
            node->contents.append(read);
    }
    return holder;
}

// Parses `json`; null document (logged with `what`) when it fails or when
// its top level is not of the wanted kind.
QJsonDocument parseDocument(const QByteArray& json, bool wantArray, const char* what)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    const bool ok = error.error == QJsonParseError::NoError && (wantArray ? doc.isArray() : doc.isObject());
    if (!ok) {
        qCWarning(lcDorvik) << what << QString::fromUtf8(json) << "Error is:" << error.errorString();
        return QJsonDocument();
    }
    return doc;
}

void readContents(const QJsonArray& array, QList<QSharedPointer<Node_JSON>>& nodes)
{
    for (const QJsonValue& entry : array) {
        if (!entry.isObject())
            continue;
        if (QSharedPointer<Node_JSON> node = ProjectJson::readNode(entry.toObject()))
            nodes.append(node);
    }
}

}  // namespace

namespace ProjectJson {

QSharedPointer<Node_JSON> readNode(const QJsonObject& object)
{
    switch (enumValue(object, "type", NodeType::InvalidNode)) {
    case NodeType::Shape: return readShape(object);
    case NodeType::Text: return readText(object);
    case NodeType::Image: return readImage(object);
    case NodeType::Group: return readGroup(object);
    default: return QSharedPointer<Node_JSON>();
    }
}

bool readProject(const QByteArray& json, ProjectJsonInfo& info, QList<QSharedPointer<Node_JSON>>& nodes)
{
    const QJsonDocument doc = parseDocument(json, false, "project json failed to parse as JSON object:");
    if (doc.isNull())
        return false;
    const QJsonObject project = doc.object();
    readView(project, info);
    readContents(project.value(QLatin1String("contents")).toArray(), nodes);
    return true;
}

bool readPhrase(const QByteArray& json, QList<QSharedPointer<Node_JSON>>& nodes)
{
    const QJsonDocument doc = parseDocument(json, true, "phrase json failed to parse as JSON object:");
    if (doc.isNull())
        return false;
    readContents(doc.array(), nodes);
    return true;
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
