#include "ProjectJsonFields.h"
#include "DorvikLog.h"

#include <QDebug>

#include <cmath>
#include <limits>

namespace ProjectJsonFields {

QString text(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toString();
}

namespace {

double refused(const char* key, double value)
{
    qCWarning(lcDorvik) << "project json: number out of range for" << key << value;
    return 0.0;
}

}  // namespace

double number(const QJsonObject& o, const char* key)
{
    const double value = o.value(QLatin1String(key)).toDouble(0.0);
    return std::isfinite(value) ? value : refused(key, value);
}

float floatNumber(const QJsonObject& o, const char* key)
{
    const double value = number(o, key);
    if (std::fabs(value) > double(std::numeric_limits<float>::max()))
        return float(refused(key, value));
    return static_cast<float>(value);
}

void readView(const QJsonObject& project, ProjectJsonInfo& info)
{
    const auto start = [&project](const char* key) -> qint32 {
        const QJsonValue value = project.value(QLatin1String(key));
        if (value.isDouble() && !ProjectJson::isShownViewStart(value.toDouble())) {
            qCWarning(lcDorvik) << "project json:" << key << "out of range, read as 0:" << value.toDouble();
            return 0;
        }
        return whole(value);
    };
    info.viewStartX = start("viewStartX");
    info.viewStartY = start("viewStartY");
    const QJsonValue scale = project.value(QLatin1String("canvasScale"));
    info.canvasScale = 1.0f;
    if (!scale.isDouble())
        return;
    if (ProjectJson::isShownScale(scale.toDouble()))
        info.canvasScale = static_cast<float>(scale.toDouble());
    else
        qCWarning(lcDorvik) << "project json: canvasScale out of range, read as 1:" << scale.toDouble();
}

qint32 whole(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    const double d = value.toDouble();
    if (std::floor(d) != d || d < std::numeric_limits<qint32>::min() || d > std::numeric_limits<qint32>::max())
        return 0;
    return static_cast<qint32>(d);
}

qint32 whole(const QJsonObject& o, const char* key)
{
    return whole(o.value(QLatin1String(key)));
}

QJsonObject object(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toObject();
}

QVector<QString> topicList(const QJsonObject& o)
{
    QVector<QString> out;
    for (const QJsonValue& entry : o.value(QLatin1String("topicInfo")).toArray())
        if (entry.isString())
            out.append(entry.toString());
    return out;
}

void readMatrix(const QJsonObject& info, double& m11, double& m12, double& m21, double& m22, double& dx, double& dy)
{
    const QJsonObject m = object(info, "transform");
    m11 = number(m, "m11");
    m12 = number(m, "m12");
    m21 = number(m, "m21");
    m22 = number(m, "m22");
    dx = number(m, "dx");
    dy = number(m, "dy");
}

void readTextInfo(const QJsonObject& info, TextNode_JSON& node)
{
    readMatrix(info, node.m11, node.m12, node.m21, node.m22, node.dx, node.dy);
    node.textAligment = enumValue(info, "textAligment", TextNodeAligment::Left);
    node.style = enumValue(info, "style", TextNodeStyle::Regular);
    node.kerning = number(info, "kerning");
    node.leading = number(info, "leading");
    node.fontId = text(info, "fontId");
    node.fontSize = number(info, "fontSize");
    node.text = text(info, "text");
    node.fontName = text(info, "fontName");
    node.updateTime = text(info, "updateTime");
    node.curveValue = whole(info, "curveValue");
}

QString foilKind(NodeCutType type)
{
    switch (type) {
    case NodeCutType::FoilTransfer: return QStringLiteral("FB");
    case NodeCutType::FoilTransferMid: return QStringLiteral("FN");
    case NodeCutType::FoilTransferMin: return QStringLiteral("FM");
    default: return QString();
    }
}

void readPenAndFoil(const QJsonObject& node, Node_JSON& record)
{
    const QJsonObject pen = object(node, "penInfo");
    if (record.cutType == NodeCutType::Pen
        || (record.cutType == NodeCutType::PrintThenCut && !text(pen, "color").isEmpty())) {
        record.penInfo.penId = text(pen, "penId");
        record.penInfo.groupId = text(pen, "groupId");
        record.penInfo.color = text(pen, "color");
        record.penInfo.stroke = number(pen, "stroke");
        return;
    }
    const QString kind = foilKind(record.cutType);
    if (kind.isEmpty())
        return;
    const QJsonObject foil = object(node, "foilTransferInfo");
    FoilTransferInfo_JSON& f = record.foilTransferInfo;
    f.foilTransferId = text(foil, "foilTransferId");
    f.name = text(foil, "name");
    f.color = text(foil, "color");
    f.stroke = number(foil, "stroke");
    f.groupId = text(foil, "groupId");
    f.type = kind;
}

}  // namespace ProjectJsonFields
