// The pen and foil colour lists of the application server, and the one
// operation through which a pen, foil or fill colour choice is shown on the
// colour swatch and written into the document.

#include "ToolBarItem.h"
#include "ToolBarItemShared.h"

#include "BrushListReply.h"
#include "Common.h"
#include "CutPushButton.h"
#include "JxAccountManager.h"
#include "JxHttp.h"
#include "SVGGlobal.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QJsonObject>

using namespace toolbaritem;

namespace {

const QString kPenListRequest = QStringLiteral("HTTP_REQUEST_PAINTING_BRUSH");
const QString kFoilListRequest = QStringLiteral("HTTP_REQUEST_BZY_COLORLIST");
const QString kPenListPath = QStringLiteral("/paintingBrush/queryList");
const QString kFoilListPath = QStringLiteral("/paintingBrush/queryList?brushType=FoilTransfer");
// The server lists the foils under this model code, whatever machine is current.
const QString kFoilListModelCode = QStringLiteral("M74");

// Posts one colour-list request on a client of its own, which goes after its
// answer. Only the answer of the latest request of its kind (serial) is
// handed to onReply.
template <typename OnReply>
void postBrushRequest(ToolBarItem* item, quint64& serial, const QString& requestId, const QString& path,
                      const QString& modelCode, const QString& errorPrefix, OnReply onReply)
{
    auto* http = new JxHttp(item, true);
    const quint64 mine = ++serial;
    const quint64* latest = &serial;
    QObject::connect(http, &JxHttp::signalReceiveResults, item,
                     [http, mine, latest, onReply](const QString& id, const QByteArray& reply) {
                         http->deleteLater();
                         if (mine != *latest) {
                             qCDebug(lcDorvik) << id << "reply of an older request dropped";
                             return;
                         }
                         onReply(id, reply);
                     });
    QObject::connect(http, &JxHttp::signalHttpError, item, [http, errorPrefix](const QString& error) {
        http->deleteLater();
        qCDebug(lcDorvik) << errorPrefix << error;
    });
    QJsonObject body;
    body.insert(QStringLiteral("deviceType"), modelCode);
    http->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    http->post(requestId, Common::Instance()->getHost() + path, body);
}

// Logs a reply that is no JSON object; true when the reply can be read.
bool readable(const brushlist::Reply& parsed, const char* prefix, const QString& requestId, const QByteArray& reply)
{
    if (parsed.kind == brushlist::Reply::NotJson) {
        qCWarning(lcDorvik) << prefix << requestId
                            << "parsePenBrushInfo fcst Failed to parse text message as JSON object:" << reply
                            << "Error is:" << parsed.parseError;
        return false;
    }
    if (parsed.kind == brushlist::Reply::NotObject) {
        qCWarning(lcDorvik) << prefix << requestId
                            << "parsePenBrushInfo fcst Received JSON message that is not an object: " << reply;
        return false;
    }
    return true;
}

}  // namespace

void ToolBarItem::getPainterBrush()
{
    postBrushRequest(this, m_penRequestSerial, kPenListRequest, kPenListPath,
                     Common::Instance()->getCurrentDevice().type, QStringLiteral("/paintingBrush/queryList ERROR:"),
                     [this](const QString& id, const QByteArray& reply) { onPenBrushReply(id, reply); });
}

void ToolBarItem::getBzyMaterialColor()
{
    postBrushRequest(this, m_foilRequestSerial, kFoilListRequest, kFoilListPath, kFoilListModelCode,
                     QStringLiteral("HTTP_REQUEST_BZY_COLORLIST ERROR:"),
                     [this](const QString& id, const QByteArray& reply) { onFoilBrushReply(id, reply); });
}

void ToolBarItem::onPenBrushReply(const QString& requestId, const QByteArray& reply)
{
    const brushlist::Reply parsed = brushlist::parse(reply);
    if (!readable(parsed, "PenBrush_Frame_HTTP:", requestId, reply))
        return;
    m_penBrushList = parsed.brushes;
    Common::Instance()->setBrushData(m_penBrushList);
}

void ToolBarItem::onFoilBrushReply(const QString& requestId, const QByteArray& reply)
{
    const brushlist::Reply parsed = brushlist::parse(reply);
    if (!readable(parsed, "materialColor/queryList:", requestId, reply))
        return;
    Common* common = Common::Instance();
    for (const STRUCT_BRUSH_DATA& brush : parsed.brushes) {
        for (const STRUCT_BRUSH_COLOR_DATA& color : brush.colorList)
            common->setBZYColorName(color.colorLocalName, color.color);
    }
    m_foilBrushHash = brushlist::foilTable(parsed.brushes);
    common->setBZYBrushData(m_foilBrushHash);
}

void ToolBarItem::slot_penBrushColor(QString const& key, QString color, float width, bool isMChange, QString penGroupId,
                                     QString penColorId, float alpha)
{
    Q_UNUSED(alpha)  // no opacity travels through this choice
    if (!m_colorBtn)
        return;
    color = color.toUpper();
    m_colorBtn->setProperty(kStyle, key);
    if (key == QLatin1String("pen")) {
        m_colorBtn->setBorderColor(QColor(color));
        m_colorBtn->setProperty(kPenColor, color);
        m_colorBtn->setProperty(kPenWidth, width);
        m_colorBtn->setToolTip(tr("cut_ModifyPenProperties"), QString(), QString());
        if (isMChange) {
            const float millimetres = width > 0 ? width : 1.0f;
            AttributeList attributes;
            attributes.add(QStringLiteral("stroke"), color);
            attributes.add(QStringLiteral("stroke-width"), QString::fromStdWString(global.ftostring(static_cast<float>(
                                                               millimetres * toolbarunits::kPointsPerCm / 10))));
            attributes.add(QStringLiteral("pen-group-id"), penGroupId);
            attributes.add(QStringLiteral("pen-color-id"), penColorId);
            for (const STRUCT_BRUSH_DATA& brush : qAsConst(m_penBrushList)) {
                for (const STRUCT_BRUSH_COLOR_DATA& entry : brush.colorList) {
                    if (entry.color == color) {
                        attributes.add(QStringLiteral("color-name"), entry.colorLocalName);
                        break;
                    }
                }
            }
            emit sig_attributesChanged(attributes.names, attributes.values);
        }
    } else if (key == QLatin1String("brush")) {
        m_colorBtn->setBackColor(QColor(color));
        m_colorBtn->setProperty(kBrushColor, color);
        m_colorBtn->setToolTip(tr("cut_ModifyMaterialColor"), QString(), QString());
        if (isMChange) {
            AttributeList attributes;
            attributes.add(QStringLiteral("fill"), color);
            emit sig_attributesChanged(attributes.names, attributes.values);
        }
    } else {
        m_colorBtn->setBackColor(Qt::white);
        QString tip;
        if (key == QLatin1String("other"))
            tip = tr("cut_NoSetMultiObjectProperties");
        else if (key == QLatin1String("none"))
            tip = tr("cut_NoSetProperties");
        m_colorBtn->setToolTip(tip, QString(), QString());
    }
    m_colorBtn->update();
}
