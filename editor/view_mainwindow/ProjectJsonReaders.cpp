#include "ProjectJsonReaders.h"

#include "CSVGParse/ProjectCipher.h"
#include "CSVGParse/ProjectJsonFields.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QTextStream>

namespace DesignProjectJson {

namespace {

using namespace ProjectJsonFields;

// How many characters of raw project text a warning may show.
constexpr int kLoggedChars = 64;

// Kind, name, cut type and visibility: what every kind reads first.
void readKind(const QJsonObject& o, Node_JSON& node)
{
    node.type = enumValue(o, "type", NodeType::InvalidNode);
    node.name = text(o, "name");
    node.cutType = enumValue(o, "cutType", NodeCutType::EmptyCut);
    node.visable = o.value(QLatin1String("visable")).toBool(false);
}

// The keys of shapes, texts and groups on top of readKind: the previous cut
// type (only when present), the material colour and the pen and foil block.
void readCutStyle(const QJsonObject& o, Node_JSON& node)
{
    if (o.contains(QLatin1String("preCutType")))
        node.preCutType = enumValue(o, "preCutType", NodeCutType::EmptyCut);
    node.materialColor = text(o, "materialColor");
    readPenAndFoil(o, node);
}

template <typename Record>
QSharedPointer<Node_JSON> readAs(const QJsonObject& o, bool (*reader)(const QJsonObject&, Record*))
{
    Record* record = nullptr;
    QSharedPointer<Node_JSON> holder = makeNode(&record);
    reader(o, record);
    return holder;
}

// Reads one number the way a text stream does; 0 when none can be read.
double streamNumber(QTextStream& in)
{
    double value = 0.0;
    in >> value;
    return value;
}

QPointF streamPoint(QTextStream& in)
{
    const double x = streamNumber(in);
    in.read(1);
    const double y = streamNumber(in);
    return QPointF(x, y);
}

int pointCount(NodePathType type)
{
    switch (type) {
    case NodePathType::M:
    case NodePathType::L: return 1;
    case NodePathType::Q: return 2;
    case NodePathType::C: return 3;
    default: return 0;
    }
}

// Parses `json` as a document whose top level must be an object (or an
// array); a null document after the warning `what` otherwise.
QJsonDocument parseTopLevel(const QByteArray& json, bool wantArray, const char* what)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error == QJsonParseError::NoError && (wantArray ? doc.isArray() : doc.isObject()))
        return doc;
    qCWarning(lcDorvik).noquote() << what << logPrefix(json) << "Error is:" << error.errorString();
    return QJsonDocument();
}

}  // namespace

bool readShape(const QJsonObject& o, ShapeNode_JSON* node)
{
    readKind(o, *node);
    readCutStyle(o, *node);
    node->id = text(o, "id");
    const QJsonObject info = object(o, "shapeInfo");
    readCentreAndAngle(info, *node);
    node->path = text(info, "path");
    readCatalogue(info, *node);
    decodeNodePath(node->path, node->pathCommands);
    return true;
}

bool readText(const QJsonObject& o, TextNode_JSON* node)
{
    readKind(o, *node);
    readCutStyle(o, *node);
    const QJsonObject info = object(o, "textInfo");
    readTextInfo(info, *node);
    bool numeric = false;
    node->fontId.toLongLong(&numeric, 10);
    if (!numeric)
        node->fontId = QStringLiteral("-1");
    return true;
}

bool readImage(const QJsonObject& o, ImageNode_JSON* node)
{
    readKind(o, *node);
    const QJsonObject info = object(o, "imageInfo");
    readCentreAndAngle(info, *node);
    node->path = text(info, "path");
    readMatrix(info, node->m11, node->m12, node->m21, node->m22, node->dx, node->dy);
    node->srcImage = info.contains(QLatin1String("srcImage")) ? text(info, "srcImage") : text(info, "href");
    node->srcWidth = floatNumber(info, "srcWidth");
    node->srcHeight = floatNumber(info, "srcHeight");
    readCatalogue(info, *node);
    decodeNodePath(node->path, node->pathCommands);
    return true;
}

bool readGroup(const QJsonObject& o, GroupNode_JSON* node)
{
    readKind(o, *node);
    readCutStyle(o, *node);
    const QJsonObject info = object(o, "groupInfo");
    readCentreAndAngle(info, *node);
    node->mergeType = enumValue(info, "mergeType", NodeMergeType::Normal);
    if (node->mergeType == NodeMergeType::Distort) {
        const QJsonObject distort = object(o, "distortInfo");
        node->distortType = whole(distort, "distortType");
        node->distortValue = whole(distort, "distortValue");
    }
    for (const QJsonValue& child : info.value(QLatin1String("contents")).toArray())
        if (QSharedPointer<Node_JSON> read = readNodeByType(child.toObject()))
            node->contents.append(read);
    return true;
}

QSharedPointer<Node_JSON> readNodeByType(const QJsonObject& node)
{
    switch (enumValue(node, "type", NodeType::InvalidNode)) {
    case NodeType::Shape: return readAs<ShapeNode_JSON>(node, &readShape);
    case NodeType::Text: return readAs<TextNode_JSON>(node, &readText);
    case NodeType::Image: return readAs<ImageNode_JSON>(node, &readImage);
    case NodeType::Group: return readAs<GroupNode_JSON>(node, &readGroup);
    default: return QSharedPointer<Node_JSON>();
    }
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

QVector<NodePathCommand> parsePathText(const QString& plain)
{
    QVector<NodePathCommand> commands;
    for (QString part : plain.split(QLatin1Char(';'))) {
        QTextStream in(&part, QIODevice::ReadOnly);
        NodePathCommand command;
        command.type = EnumStrings<NodePathType>::ValueByName(in.read(1).toUtf8(), NodePathType::InvalidPath);
        const int count = pointCount(command.type);
        if (count == 0)
            continue;
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                in.read(1);
            command.points.append(streamPoint(in));
        }
        commands.append(command);
    }
    return commands;
}

void decodeNodePath(QString& path, QVector<NodePathCommand>& commands)
{
    path = decipherPath(path);
    commands += parsePathText(path);
}

bool readProjectDocument(const QByteArray& json, const QString& name, ProjectJsonInfo& info, QByteArray& contents)
{
    const QJsonDocument doc = parseTopLevel(json, false, "project json failed to parse as JSON object:");
    if (doc.isNull())
        return false;
    const QJsonObject project = doc.object();
    info.projectName = name;
    readView(project, info);
    info.isProject = true;
    contents = QJsonDocument(project.value(QLatin1String("contents")).toArray()).toJson(QJsonDocument::Compact);
    return true;
}

bool readPhraseNodes(const QByteArray& json, QList<QSharedPointer<Node_JSON>>& nodes)
{
    const QJsonDocument doc = parseTopLevel(json, true, "phrase json failed to parse as JSON object:");
    if (doc.isNull())
        return false;
    for (const QJsonValue& entry : doc.array()) {
        if (!entry.isObject())
            continue;
        if (QSharedPointer<Node_JSON> node = readNodeByType(entry.toObject()))
            nodes.append(node);
    }
    return true;
}

QString logPrefix(const QByteArray& bytes)
{
    const QString head = QString::fromUtf8(bytes.left(kLoggedChars));
    return QStringLiteral("%1 bytes \"%2%3\"")
        .arg(bytes.size())
        .arg(head, bytes.size() > kLoggedChars ? QStringLiteral("...") : QString());
}

}  // namespace DesignProjectJson
