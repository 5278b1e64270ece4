#pragma once
// Helpers of the project-loading tests: a node record written as named
// fields, and enciphered fixtures.

#include "CSVGParse/ProjectCipher.h"
#include "CSVGParse/ProjectNodes.h"

#include <QJsonDocument>
#include <QMap>
#include <QStringList>

namespace loadtest {

template <typename T>
QString enumName(T value)
{
    return QString::fromUtf8(EnumStrings<T>::ToString(value));
}

template <typename Info>
QString infos(const QVector<Info>& list)
{
    QStringList out;
    for (const Info& i : list)
        out << i.id + QLatin1Char(':') + QString::number(i.type);
    return out.join(QLatin1Char('|'));
}

// The fields of a record by name ("cut", "penStroke", "topics" ...), for
// tables that name only the fields a case is about.
inline QMap<QString, QString> fields(const QSharedPointer<Node_JSON>& node)
{
    QMap<QString, QString> f;
    if (!node)
        return f;
    const Node_JSON& n = *node;
    f["kind"] = enumName(n.type);
    f["name"] = n.name;
    f["visible"] = n.visable ? "1" : "0";
    f["cut"] = enumName(n.cutType);
    f["precut"] = enumName(n.preCutType);
    f["penId"] = n.penInfo.penId;
    f["penGroup"] = n.penInfo.groupId;
    f["penColor"] = n.penInfo.color;
    f["penStroke"] = QString::number(n.penInfo.stroke);
    f["foilId"] = n.foilTransferInfo.foilTransferId;
    f["foilGroup"] = n.foilTransferInfo.groupId;
    f["foilColor"] = n.foilTransferInfo.color;
    f["foilStroke"] = QString::number(n.foilTransferInfo.stroke);
    f["foilCode"] = n.foilTransferInfo.type;
    f["foilName"] = n.foilTransferInfo.name;
    f["distort"] = QStringLiteral("%1/%2").arg(n.distortType).arg(n.distortValue);
    f["material"] = n.materialColor;
    if (const ShapeNode_JSON* s = nodeAs<ShapeNode_JSON>(node)) {
        f["id"] = s->id;
        f["centre"] = QStringLiteral("%1,%2").arg(s->centerX).arg(s->centerY);
        f["angle"] = QString::number(s->angle);
        f["path"] = s->path;
        f["goods"] = infos(s->goodsInfo);
        f["parents"] = infos(s->parentInfo);
        f["topics"] = QStringList(s->topicInfo.toList()).join(QLatin1Char('|'));
        f["ai"] = s->aiStyleInfo;
    }
    if (const TextNode_JSON* t = nodeAs<TextNode_JSON>(node)) {
        f["text"] = t->text;
        f["fontId"] = t->fontId;
        f["align"] = enumName(t->textAligment);
        f["style"] = enumName(t->style);
        f["curve"] = QString::number(t->curveValue);
        f["kerning"] = QString::number(t->kerning);
        f["matrix"] =
            QStringLiteral("%1 %2 %3 %4 %5 %6").arg(t->m11).arg(t->m12).arg(t->m21).arg(t->m22).arg(t->dx).arg(t->dy);
        f["goods"] = infos(t->goodsInfo);
        f["parents"] = infos(t->parentInfo);
        f["topics"] = QStringList(t->topicInfo.toList()).join(QLatin1Char('|'));
    }
    if (const ImageNode_JSON* i = nodeAs<ImageNode_JSON>(node)) {
        f["centre"] = QStringLiteral("%1,%2").arg(i->centerX).arg(i->centerY);
        f["angle"] = QString::number(i->angle);
        f["path"] = i->path;
        f["src"] = i->srcImage;
        f["srcSize"] = QStringLiteral("%1x%2").arg(double(i->srcWidth), 0, 'g', 9).arg(double(i->srcHeight), 0, 'g', 9);
        f["matrix"] =
            QStringLiteral("%1 %2 %3 %4 %5 %6").arg(i->m11).arg(i->m12).arg(i->m21).arg(i->m22).arg(i->dx).arg(i->dy);
        f["goods"] = infos(i->goodsInfo);
        f["parents"] = infos(i->parentInfo);
        f["topics"] = QStringList(i->topicInfo.toList()).join(QLatin1Char('|'));
        f["ai"] = i->aiStyleInfo;
    }
    if (const GroupNode_JSON* g = nodeAs<GroupNode_JSON>(node)) {
        f["merge"] = enumName(g->mergeType);
        f["centre"] = QStringLiteral("%1,%2").arg(g->centerX).arg(g->centerY);
        f["angle"] = QString::number(g->angle);
        QStringList kinds;
        for (const QSharedPointer<Node_JSON>& child : g->contents)
            kinds << enumName(child->type);
        f["children"] = kinds.join(QLatin1Char('|'));
    }
    return f;
}

// "key=value;key=value" into a map (a value may be empty).
inline QMap<QString, QString> expectations(const QString& text)
{
    QMap<QString, QString> out;
    for (const QString& pair : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int at = pair.indexOf(QLatin1Char('='));
        out.insert(pair.left(at), pair.mid(at + 1));
    }
    return out;
}

inline QString enciphered(const QByteArray& plain)
{
    return QString::fromLatin1(ProjectCipher::encipher(plain));
}

inline QJsonObject objectOf(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

}  // namespace loadtest
