// The canvas manager's report of the Make press: feature usage of the
// design, the "PCToMake" event and the material-use upload.

#include "JxCanvasMgr.h"

#include "Common.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxHttp.h"
#include "JxMakeDesignSource.h"
#include "JxTrack.h"
#include "SVGGlobal.h"
#include "makepagewindow.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

namespace {

const QString kGuideFrame = QStringLiteral("is_with_guide_frame");
const QString kTextCurve = QStringLiteral("is_text_curve_confirmed");
const QString kWarp = QStringLiteral("is_warp");
const QString kAiMake = QStringLiteral("is_AImake");
const QString kPrintCut = QStringLiteral("is_print_cut");
const QString kFlatten = QStringLiteral("is_flatten");

constexpr int kMergeNode = 97;
constexpr int kFlattenMerge = 7;

bool isFlattenedMerge(const STRUCT_ELEMENT_DATA& e)
{
    return e.nodeType == kMergeNode && e.mergeType == kFlattenMerge;
}

// The analytics name of a reference type; type 6 (AI creation) has its own
// name for catalogue references only, parents of type 6 are projects.
QString resourceTypeName(int type, bool catalogue)
{
    if (catalogue && type == 6)
        return QStringLiteral("AI创作");
    return MakePageWindow::resourceTypeTrackName(type);
}

void appendOnce(QStringList& list, const QString& text)
{
    if (!list.contains(text))
        list << text;
}

std::vector<std::string> toStd(const QStringList& list)
{
    std::vector<std::string> out;
    out.reserve(size_t(list.size()));
    for (const QString& s : list)
        out.push_back(s.toUtf8().toStdString());
    return out;
}

}  // namespace

std::set<std::string>& JxCanvasMgr::distortTypeSet()
{
    static std::set<std::string> set;
    return set;
}

std::set<AiStyleInfo>& JxCanvasMgr::aiStyleSet()
{
    static std::set<AiStyleInfo> set;
    return set;
}

void JxCanvasMgr::checkFunctionUsage()
{
    const QList<STRUCT_ELEMENT_DATA> elements = readMakeElements();
    m_featureUsage.clear();
    if (!Jxen::JxConfigManager::instance()->isPrinterThenCut())
        m_featureUsage[kGuideFrame] = true;
    distortTypeSet().clear();
    aiStyleSet().clear();
    for (const STRUCT_ELEMENT_DATA& e : elements)
        collectAttrib(e, m_featureUsage, distortTypeSet(), aiStyleSet());
}

void JxCanvasMgr::collectAttrib(const STRUCT_ELEMENT_DATA& element, QMap<QString, bool>& flags,
                                std::set<std::string>& distortTypes, std::set<AiStyleInfo>& aiStyles)
{
    if (flags.value(kAiMake) && flags.value(kTextCurve) && flags.value(kWarp) && flags.value(kFlatten))
        return;
    const QString curvature = element.attrs.value(QStringLiteral("text-curvature"));
    if (global.atof_3(curvature.toStdWString()) != 0)
        flags[kTextCurve] = true;
    const auto distort = element.attrs.constFind(QStringLiteral("distortType"));
    if (distort != element.attrs.constEnd()) {
        bool ok = false;
        const int value = distort.value().toInt(&ok);
        if (ok && value > 0) {
            flags[kWarp] = true;
            distortTypes.insert(distort.value().toUtf8().toStdString());
        }
    }
    if (!element.aiStyleInfo.isEmpty()) {
        flags[kAiMake] = true;
        getAiStyleInfoList(aiStyles, element.aiStyleInfo);
    }
    const bool flattened = isFlattenedMerge(element);
    if (flattened || element.attrs.value(QStringLiteral("ctype")) == QLatin1String("_ct_pc"))
        flags[kPrintCut] = true;
    if (flattened)
        flags[kFlatten] = true;
    for (const STRUCT_ELEMENT_DATA& child : element.children)
        collectAttrib(child, flags, distortTypes, aiStyles);
}

void JxCanvasMgr::getAiStyleInfoList(std::set<AiStyleInfo>& aiStyles, QString text)
{
    addAiStyleInfo(aiStyles, text);
}

void JxCanvasMgr::toMakeTrack(bool noProjectId)
{
    qCDebug(lcDorvik) << "toMakeTrack============";
    sensors_analytics::PropertiesNode node;
    // The project id of a header is the library id it was opened from.
    node.SetString("project_id", m_projectHeader.materialId.toUtf8().toStdString());

    QStringList ids;
    QStringList types;
    if (m_design) {
        for (const GoodsInfo& g : m_design->getElementGoodsInfoDatas()) {
            appendOnce(ids, g.id);
            appendOnce(types, resourceTypeName(g.type, true));
        }
        for (const ParentInfo& p : m_design->getElementParentInfoDatas()) {
            appendOnce(ids, p.id);
            appendOnce(types, resourceTypeName(p.type, false));
        }
    }
    QStringList tags;
    if (m_design) {
        for (const QString& topic : m_design->getElementTopicInfoDatas()) {
            const QString t = topic.trimmed();
            if (!t.isEmpty())
                appendOnce(tags, t);
        }
    }
    node.SetString("first_entry",
                   noProjectId ? std::string("画布") : m_projectHeader.firstEntry.toUtf8().toStdString());
    node.SetString("cut_process_id", m_cutProcessId.toUtf8().toStdString());

    for (auto it = m_featureUsage.constBegin(); it != m_featureUsage.constEnd(); ++it) {
        if (!it.value())
            continue;
        if (it.key() == kWarp) {
            for (const std::string& d : distortTypeSet())
                ids << QString::fromStdString(d);
            types << QStringLiteral("元素扭曲");
        } else if (it.key() == kAiMake) {
            for (const AiStyleInfo& info : aiStyleSet())
                tags << QString::number(info.tagId);
        }
        node.SetString(it.key().toUtf8().toStdString(), "是");
    }
    node.SetList("resource_id_list", toStd(ids));
    node.SetList("resource_type_list", toStd(types));
    node.SetString("tag_id", tags.join(QLatin1Char(',')).toUtf8().toStdString());
    Jxen::JxTrack::trackEvent("PCToMake", node);
    Jxen::JxTrack::flush();
}

void JxCanvasMgr::uploadGoodsInfo(const QList<STRUCT_ELEMENT_DATA>& elements)
{
    QStringList seenParents;
    QStringList seenGoods;
    QJsonArray useList;
    auto use = [&useList](const QString& id, int type) {
        useList.append(QJsonObject{{QStringLiteral("materialId"), id}, {QStringLiteral("materialType"), type}});
    };
    for (const STRUCT_ELEMENT_DATA& e : elements) {
        for (const ParentInfo& p : e.parentInfo) {
            if (!seenParents.contains(p.id)) {
                seenParents << p.id;
                use(p.id, p.type);
            }
        }
        for (const GoodsInfo& g : e.goodsInfo) {
            if (!seenGoods.contains(g.id)) {
                seenGoods << g.id;
                use(g.id, g.type);
            }
        }
    }
    const QJsonObject body{{QStringLiteral("useMaterialList"), useList}};

    QPointer<JxHttp> http = new JxHttp(this, true);
    connect(http, &JxHttp::signalReceiveResults, this, [http](QString, QByteArray) {
        if (http)
            http->deleteLater();
    });
    connect(http, &JxHttp::signalHttpError, this, [http](QString error) {
        qCWarning(lcDorvik) << "/materialUse/collect:" << error;
        if (http)
            http->deleteLater();
    });
    http->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    http->post(QStringLiteral("HTTP_REQUEST_MATERIALUSE_COLLECT"),
               Common::Instance()->getHost() + QStringLiteral("/materialUse/collect"), body);
}
