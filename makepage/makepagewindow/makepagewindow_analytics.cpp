// Usage analytics of a cutting job: one "PCCutResult" per mat, one
// "PCCutSuccess" when all mats are done, both with the library resources the
// job's elements come from.

#include "makepagewindow.h"

#include "AppConstants.h"

#include "ElementInfoBuilder.h"
#include "matersetwidget.h"

#include "JxTrack.h"
#include "PropertiesNode.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QSet>

namespace {
std::string utf8(const QString& text)
{
    return text.toStdString();
}

}  // namespace

QString MakePageWindow::bladeTrackName(const QString& bladeName)
{
    const auto label = ::cutType.find(bladeName.toStdString());
    return label == ::cutType.cend() ? QString() : QString::fromStdString(label.value());
}

QString MakePageWindow::matTrackName(const STRUCT_BASE_PLATE_DATA& plate)
{
    if (plate.type == QLatin1String("General"))
        return plate.spec == QLatin1String("short") ? QStringLiteral("短垫板") : QStringLiteral("长垫板");
    if (plate.type == QLatin1String("Card"))
        return QStringLiteral("卡片垫板");
    return QStringLiteral("无垫板");
}

QString MakePageWindow::resourceTypeTrackName(int type)
{
    switch (type) {
    case 0: return QStringLiteral("图像");
    case 1: return QStringLiteral("短语");
    case 2: return QStringLiteral("字体");
    case 3: return QStringLiteral("形状");
    case 5: return QStringLiteral("用户上传的SVG");
    default: return QStringLiteral("项目");
    }
}

void MakePageWindow::singleTrack(MaterSetWidget* card, bool success)
{
    if (!card)
        return;
    qCDebug(lcDorvik) << "singleTrack============";
    const MATER_INFO m = card->getCurSelectMater();
    sensors_analytics::PropertiesNode node;
    node.SetString("material_type", utf8(m.localizedMaterialType));
    node.SetString("material_id", std::to_string(m.id));
    node.SetString("material_name", utf8(m.localizedName));
    int paintPressure = 0;
    if (card->getCutTypeData().contains(QStringLiteral("_ct_hb")))
        for (const MATER_PAINTBRUSHCONFIG_INFO& pen : m.supportPaintingBrushConfigList)
            paintPressure = pen.cutPressureOffset;
    node.SetString("paint_pressure", std::to_string(paintPressure));
    int pressure = 0;
    for (const MATER_KNIFECONFIG_INFO& knife : m.supportKnifeConfigList) {
        if (knife.knifeName == currentToolName) {
            pressure = knife.cutPressureOffset;
            break;
        }
    }
    node.SetString("pressure", std::to_string(pressure));
    node.SetBool("is_mirror", card->IsMirror());
    node.SetString("mat_set", utf8(matTrackName(card->getPlateData())));
    node.SetBool("is_success", success);
    node.SetString("project_id", utf8(m_projectId));
    resourceTrack(node);

    qint64 seconds = 0;
    if (m_cutStartTime.isValid() && m_cutEndTime.isValid())
        seconds = m_cutStartTime.msecsTo(m_cutEndTime) / 1000;
    m_cutSeconds += int(seconds);

    node.SetString("blade", utf8(bladeTrackName(currentToolName)));
    node.SetNumber("event_duration", std::int64_t(seconds));
    node.SetString("first_entry", utf8(m_firstEntry));
    node.SetString("second_page_name", utf8(m_secondPageName));
    node.SetString("second_page_title", utf8(m_secondPageTitle));
    node.SetString("module_name", utf8(m_moduleName));
    node.SetString("cut_process_id", utf8(cutProcessId()));
    Jxen::JxTrack::trackEvent("PCCutResult", node);
    Jxen::JxTrack::flush();
}

void MakePageWindow::allTrack()
{
    qCDebug(lcDorvik) << "allTrack===================" << m_bladePasses;
    sensors_analytics::PropertiesNode page;
    page.SetString("page_code", "dorpc00047");
    page.SetString("page_name", "cut_end");
    page.SetString("$title", "耗材制作完成页");
    Jxen::JxTrack::registerCommonProperties(page);

    sensors_analytics::PropertiesNode node;
    node.SetNumber("cut_copies", m_copies);
    node.SetNumber("tool_num", m_bladePasses);
    node.SetNumber("paint_num", m_penPasses);
    node.SetString("cut_process_id", utf8(cutProcessId()));
    node.SetString("project_id", utf8(m_projectId));
    resourceTrack(node);
    node.SetNumber("event_duration", m_cutSeconds);
    node.SetString("requset_id", "PCConnectResults_1");
    node.SetString("from", "PCConnectResults_2");
    node.SetString("recall_surce", "PCConnectResults_3");
    node.SetString("first_entry", utf8(m_firstEntry));
    node.SetString("second_page_name", utf8(m_secondPageName));
    node.SetString("second_page_title", utf8(m_secondPageTitle));
    node.SetString("module_name", utf8(m_moduleName));
    Jxen::JxTrack::trackEvent("PCCutSuccess", node);
    Jxen::JxTrack::flush();
}

void MakePageWindow::resourceTrack(sensors_analytics::PropertiesNode& node) const
{
    int mats = 0;
    QStringList ids;
    QStringList types;
    QSet<QString> tags;
    for (MaterSetWidget* card : qAsConst(m_cards)) {
        if (!card)
            continue;
        if (card->isVisible())
            ++mats;
        const QMap<int, ELEMENT_INFO> elements = card->getElementInfos();
        for (const ELEMENT_INFO& element : elements) {
            if (!element.isVisible)
                continue;
            for (const STRUCT_ELEMENT_DATA& leaf : getAllElementDataByMerge(element.elementData)) {
                const auto take = [&](const QString& id, int type) {
                    if (!ids.contains(id))
                        ids << id;
                    const QString name = resourceTypeTrackName(type);
                    if (!types.contains(name))
                        types << name;
                };
                for (const GoodsInfo& g : leaf.goodsInfo)
                    take(g.id, g.type);
                for (const ParentInfo& p : leaf.parentInfo)
                    take(p.id, p.type);
                for (const QString& topic : leaf.topicInfo) {
                    const QString t = topic.trimmed();
                    if (!t.isEmpty())
                        tags.insert(t);
                }
            }
        }
    }
    const auto toList = [](const QStringList& list) {
        std::vector<std::string> out;
        for (const QString& s : list)
            out.push_back(utf8(s));
        return out;
    };
    node.SetNumber("mat_num", mats);
    node.SetList("resource_id_list", toList(ids));
    node.SetList("resource_type_list", toList(types));
    node.SetNumber("resource_number", int(ids.size()));
    node.SetString("tag_id", utf8(QStringList(tags.values()).join(QLatin1Char(','))));
}
