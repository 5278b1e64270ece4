// Writers of the project document format: node records to JSON objects and
// whole documents to compact JSON text.

#include "ProjectNodes.h"

#include "ProjectCipher.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>

namespace {

template <typename T>
QString enumName(T value)
{
    return QString::fromUtf8(EnumStrings<T>::ToString(value));
}

bool isFoil(NodeCutType type)
{
    return type == NodeCutType::FoilTransfer || type == NodeCutType::FoilTransferMid
           || type == NodeCutType::FoilTransferMin;
}

QJsonObject point(double x, double y)
{
    return QJsonObject{{QStringLiteral("x"), x}, {QStringLiteral("y"), y}};
}

template <typename Info>
QJsonArray infoList(const QVector<Info>& list)
{
    QJsonArray out;
    for (const Info& entry : list)
        out.append(QJsonObject{{QStringLiteral("id"), entry.id}, {QStringLiteral("type"), entry.type}});
    return out;
}

QJsonArray topicList(const QVector<QString>& topics)
{
    QJsonArray out;
    for (const QString& topic : topics)
        out.append(topic);
    return out;
}

QJsonObject matrix(double m11, double m12, double m21, double m22, double dx, double dy)
{
    return QJsonObject{{QStringLiteral("m11"), m11}, {QStringLiteral("m12"), m12}, {QStringLiteral("m21"), m21},
                       {QStringLiteral("m22"), m22}, {QStringLiteral("dx"), dx},   {QStringLiteral("dy"), dy}};
}

// The stored AI-style text when it is a JSON array, else an empty array.
QJsonArray aiStyleList(const QString& text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return QJsonArray();
    return doc.array();
}

// "penInfo" for Pen nodes and for PrintThenCut nodes that were Pen before;
// otherwise "foilTransferInfo" for the foil kinds; otherwise nothing.
void writePenOrFoil(QJsonObject& o, const Node_JSON& node)
{
    const bool pen = node.cutType == NodeCutType::Pen
                     || (node.cutType == NodeCutType::PrintThenCut && node.preCutType == NodeCutType::Pen);
    if (pen) {
        o.insert(QStringLiteral("penInfo"), QJsonObject{{QStringLiteral("penId"), node.penInfo.penId},
                                                        {QStringLiteral("groupId"), node.penInfo.groupId},
                                                        {QStringLiteral("color"), node.penInfo.color},
                                                        {QStringLiteral("stroke"), node.penInfo.stroke}});
    } else if (isFoil(node.cutType)) {
        const FoilTransferInfo_JSON& foil = node.foilTransferInfo;
        o.insert(QStringLiteral("foilTransferInfo"),
                 QJsonObject{{QStringLiteral("foilTransferId"), foil.foilTransferId},
                             {QStringLiteral("name"), foil.name},
                             {QStringLiteral("color"), foil.color},
                             {QStringLiteral("stroke"), foil.stroke},
                             {QStringLiteral("type"), foil.type}});
    }
}

// "type", "name", "cutType", "preCutType" (when set), "visable",
// "materialColor" and the pen or foil block: the head of shapes and texts.
void writeLeafHead(QJsonObject& o, const Node_JSON& node, const QString& typeName)
{
    o.insert(QStringLiteral("type"), typeName);
    o.insert(QStringLiteral("name"), node.name);
    o.insert(QStringLiteral("cutType"), enumName(node.cutType));
    if (node.preCutType != NodeCutType::EmptyCut)
        o.insert(QStringLiteral("preCutType"), enumName(node.preCutType));
    o.insert(QStringLiteral("visable"), node.visable);
    o.insert(QStringLiteral("materialColor"), node.materialColor);
}

}  // namespace

QJsonObject ShapeNode_JSON::toJsonObj(bool) const
{
    QJsonObject o;
    writeLeafHead(o, *this, QStringLiteral("Shape"));
    o.insert(QStringLiteral("id"), id);
    writePenOrFoil(o, *this);
    o.insert(QStringLiteral("shapeInfo"), QJsonObject{{QStringLiteral("center"), point(centerX, centerY)},
                                                      {QStringLiteral("goodsInfo"), infoList(goodsInfo)},
                                                      {QStringLiteral("parentInfo"), infoList(parentInfo)},
                                                      {QStringLiteral("angle"), angle},
                                                      {QStringLiteral("path"), ProjectCipher::encipherText(path)}});
    o.insert(QStringLiteral("aiStyleInfoList"), aiStyleList(aiStyleInfo));
    if (!fillPaint.isEmpty())
        o.insert(QStringLiteral("fillPaint"), fillPaint);
    return o;
}

QJsonObject TextNode_JSON::toJsonObj(bool inGroup) const
{
    QJsonObject o;
    writeLeafHead(o, *this, QStringLiteral("Text"));
    writePenOrFoil(o, *this);
    QJsonObject info;
    if (inGroup)
        info.insert(QStringLiteral("parentInfo"), infoList(parentInfo));
    info.insert(QStringLiteral("goodsInfo"), infoList(goodsInfo));
    info.insert(QStringLiteral("topicInfo"), topicList(topicInfo));
    info.insert(QStringLiteral("transform"), matrix(m11, m12, m21, m22, dx, dy));
    info.insert(QStringLiteral("textAligment"), enumName(textAligment));
    info.insert(QStringLiteral("style"), enumName(style));
    info.insert(QStringLiteral("kerning"), kerning);
    info.insert(QStringLiteral("leading"), leading);
    info.insert(QStringLiteral("fontId"), fontId);
    info.insert(QStringLiteral("fontSize"), fontSize);
    info.insert(QStringLiteral("text"), text);
    info.insert(QStringLiteral("fontName"), fontName);
    info.insert(QStringLiteral("updateTime"), updateTime);
    info.insert(QStringLiteral("curveValue"), curveValue);
    o.insert(QStringLiteral("textInfo"), info);
    return o;
}

QJsonObject ImageNode_JSON::toJsonObj(bool inGroup) const
{
    QJsonObject o;
    o.insert(QStringLiteral("type"), QStringLiteral("Image"));
    o.insert(QStringLiteral("name"), name);
    o.insert(QStringLiteral("cutType"), enumName(cutType));
    o.insert(QStringLiteral("visable"), visable);
    QJsonObject info;
    if (inGroup)
        info.insert(QStringLiteral("parentInfo"), infoList(parentInfo));
    info.insert(QStringLiteral("center"), point(centerX, centerY));
    info.insert(QStringLiteral("angle"), angle);
    info.insert(QStringLiteral("path"), ProjectCipher::encipherText(path));
    info.insert(QStringLiteral("goodsInfo"), infoList(goodsInfo));
    info.insert(QStringLiteral("transform"), matrix(m11, m12, m21, m22, dx, dy));
    info.insert(QStringLiteral("srcImage"), srcImage);
    info.insert(QStringLiteral("srcWidth"), static_cast<double>(srcWidth));
    info.insert(QStringLiteral("srcHeight"), static_cast<double>(srcHeight));
    o.insert(QStringLiteral("imageInfo"), info);
    o.insert(QStringLiteral("aiStyleInfoList"), aiStyleList(aiStyleInfo));
    return o;
}

QJsonObject GroupNode_JSON::toJsonObj() const
{
    QJsonObject o;
    o.insert(QStringLiteral("type"), QStringLiteral("Group"));
    o.insert(QStringLiteral("name"), name);
    o.insert(QStringLiteral("visable"), visable);
    o.insert(QStringLiteral("materialColor"), materialColor);
    if (preCutType != NodeCutType::EmptyCut)
        o.insert(QStringLiteral("preCutType"), enumName(preCutType));
    if (cutType != NodeCutType::EmptyCut) {
        o.insert(QStringLiteral("cutType"), enumName(cutType));
        writePenOrFoil(o, *this);
    }
    if (mergeType == NodeMergeType::Distort)
        o.insert(QStringLiteral("distortInfo"), QJsonObject{{QStringLiteral("distortType"), distortType},
                                                            {QStringLiteral("distortValue"), distortValue}});
    QJsonArray children;
    for (const QSharedPointer<Node_JSON>& child : contents) {
        if (!child)
            continue;
        switch (child->type) {
        case NodeType::Shape:
        case NodeType::Group: children.append(ProjectJson::nodeToJson(*child, false)); break;
        case NodeType::Text:
        case NodeType::Image: children.append(ProjectJson::nodeToJson(*child, true)); break;
        default: break;
        }
    }
    QJsonObject info{{QStringLiteral("center"), point(centerX, centerY)},
                     {QStringLiteral("angle"), angle},
                     {QStringLiteral("mergeType"), enumName(mergeType)},
                     {QStringLiteral("contents"), children}};
    if (textRuns)
        info.insert(QStringLiteral("textRuns"), true);
    o.insert(QStringLiteral("groupInfo"), info);
    return o;
}

ProjectJsonInfo::ProjectJsonInfo()
    : entryType(ProjectJson::defaultEntryText()), firstEntry(ProjectJson::defaultEntryText())
{}

ProjectJsonInfo::ProjectJsonInfo(const ProjectJsonInfo& other) = default;

namespace {
const QLatin1String kIdentityName("name");
const QLatin1String kIdentityLocalId("localProjectId");
const QLatin1String kIdentityCloudId("cloudProjectId");
const QLatin1String kIdentityType("projectType");
const QLatin1String kIdentityToCloud("saveToCloud");
const QLatin1String kIdentityAccount("account");
}  // namespace

void CanvasProjectIdentity::writeTo(QJsonObject& project) const
{
    project.insert(kIdentityName, projectName);
    project.insert(kIdentityLocalId, localProjectId);
    project.insert(kIdentityCloudId, cloudProjectId);
    project.insert(kIdentityType, projectType);
    project.insert(kIdentityToCloud, saveToCloud);
    project.insert(kIdentityAccount, account);
}

CanvasProjectIdentity CanvasProjectIdentity::readFrom(const QJsonObject& project)
{
    CanvasProjectIdentity identity;
    // Every document has a "name" (empty in older auto-saves); the type
    // tells a document that keeps its identity.
    if (!project.value(kIdentityType).isDouble())
        return identity;
    identity.known = true;
    identity.projectName = project.value(kIdentityName).toString();
    identity.localProjectId = project.value(kIdentityLocalId).toString();
    identity.cloudProjectId = project.value(kIdentityCloudId).toString();
    identity.projectType = project.value(kIdentityType).toInt();
    identity.saveToCloud = project.value(kIdentityToCloud).toBool();
    identity.account = project.value(kIdentityAccount).toString();
    return identity;
}

namespace ProjectJson {

namespace {
const QString kSystemFontPrefix = QStringLiteral("system:");
}

QString systemFontId(const QString& family)
{
    return kSystemFontPrefix + family;
}

bool isSystemFontId(const QString& fontId)
{
    return fontId.startsWith(kSystemFontPrefix) && !fontId.midRef(kSystemFontPrefix.size()).trimmed().isEmpty();
}

QString systemFontFamily(const QString& fontId)
{
    return isSystemFontId(fontId) ? fontId.mid(kSystemFontPrefix.size()) : QString();
}

QString defaultEntryText()
{
    return QStringLiteral("画布");
}

bool isShownScale(double scale)
{
    return std::isfinite(scale) && scale >= kMinCanvasScale && scale <= kMaxCanvasScale;
}

bool isShownViewStart(double start)
{
    return std::isfinite(start) && std::fabs(start) <= kMaxViewStart;
}

void keepViewShown(ProjectJsonInfo& info)
{
    if (!isShownViewStart(info.viewStartX) || !isShownViewStart(info.viewStartY)) {
        qCWarning(lcDorvik) << "project view start out of range, read as 0:" << info.viewStartX << info.viewStartY;
        info.viewStartX = isShownViewStart(info.viewStartX) ? info.viewStartX : 0;
        info.viewStartY = isShownViewStart(info.viewStartY) ? info.viewStartY : 0;
    }
    if (!isShownScale(info.canvasScale)) {
        qCWarning(lcDorvik) << "project canvas scale out of range, read as 1:" << info.canvasScale;
        info.canvasScale = 1.0f;
    }
}

QTransform rotationAbout(const QPointF& centre, double angle)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(angle);
    t.translate(-centre.x(), -centre.y());
    return t;
}

QJsonObject nodeToJson(const Node_JSON& node, bool inGroup)
{
    switch (node.type) {
    case NodeType::Shape: return static_cast<const ShapeNode_JSON&>(node).toJsonObj(inGroup);
    case NodeType::Text: return static_cast<const TextNode_JSON&>(node).toJsonObj(inGroup);
    case NodeType::Image: return static_cast<const ImageNode_JSON&>(node).toJsonObj(inGroup);
    case NodeType::Group: return static_cast<const GroupNode_JSON&>(node).toJsonObj();
    default: return QJsonObject();
    }
}

namespace {

QJsonArray nodeArray(const QList<QSharedPointer<Node_JSON>>& nodes)
{
    QJsonArray out;
    for (const QSharedPointer<Node_JSON>& node : nodes) {
        if (!node || node->type == NodeType::InvalidNode)
            continue;
        const QJsonObject object = nodeToJson(*node, false);
        if (!object.isEmpty())
            out.append(object);
    }
    return out;
}

}  // namespace

QByteArray writeProject(const QString& name, qint32 viewStartX, qint32 viewStartY, float canvasScale,
                        const QList<QSharedPointer<Node_JSON>>& nodes)
{
    const QJsonObject project{{QStringLiteral("name"), name},
                              {QStringLiteral("viewStartX"), viewStartX},
                              {QStringLiteral("viewStartY"), viewStartY},
                              {QStringLiteral("canvasScale"), static_cast<double>(canvasScale)},
                              {QStringLiteral("contents"), nodeArray(nodes)}};
    return QJsonDocument(project).toJson(QJsonDocument::Compact);
}

QByteArray writePhrase(const QList<QSharedPointer<Node_JSON>>& nodes)
{
    return QJsonDocument(nodeArray(nodes)).toJson(QJsonDocument::Compact);
}

}  // namespace ProjectJson
