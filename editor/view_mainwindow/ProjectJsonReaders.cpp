#include "ProjectJsonReaders.h"

#include "CSVGParse/ProjectJsonFields.h"
#include "DorvikLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

namespace DesignProjectJson {

namespace {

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

}  // namespace

ProjectJson::ReadOptions readOptions()
{
    ProjectJson::ReadOptions options;
    options.imageCutTypeFromJson = true;
    options.readAiStyle = false;
    options.checkFontId = true;
    options.pathCommands = &parsePathText;
    return options;
}

bool readShape(const QJsonObject& o, ShapeNode_JSON* node)
{
    return ProjectJson::readShape(o, *node, readOptions());
}

bool readText(const QJsonObject& o, TextNode_JSON* node)
{
    return ProjectJson::readText(o, *node, readOptions());
}

bool readImage(const QJsonObject& o, ImageNode_JSON* node)
{
    return ProjectJson::readImage(o, *node, readOptions());
}

bool readGroup(const QJsonObject& o, GroupNode_JSON* node)
{
    return ProjectJson::readGroup(o, *node, readOptions());
}

QSharedPointer<Node_JSON> readNodeByType(const QJsonObject& node)
{
    return ProjectJson::readNode(node, readOptions());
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

bool readProjectDocument(const QByteArray& json, const QString& name, ProjectJsonInfo& info, QByteArray& contents,
                         CanvasProjectIdentity* identity)
{
    const QJsonDocument doc = ProjectJson::parseTopLevel(json, false, "project json failed to parse as JSON object:");
    if (doc.isNull())
        return false;
    const QJsonObject project = doc.object();
    info.projectName = name;
    ProjectJsonFields::readView(project, info);
    info.isProject = true;
    contents = QJsonDocument(project.value(QLatin1String("contents")).toArray()).toJson(QJsonDocument::Compact);
    if (identity)
        *identity = CanvasProjectIdentity::readFrom(project);
    return true;
}

bool readPhraseNodes(const QByteArray& json, QList<QSharedPointer<Node_JSON>>& nodes)
{
    return ProjectJson::readPhrase(json, nodes, readOptions());
}

bool readRestoredNodes(const QByteArray& json, QList<QSharedPointer<Node_JSON>>& nodes)
{
    ProjectJson::ReadOptions options = readOptions();
    options.readAiStyle = true;
    return ProjectJson::readPhrase(json, nodes, options);
}

}  // namespace DesignProjectJson
