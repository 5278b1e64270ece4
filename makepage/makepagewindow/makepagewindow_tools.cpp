// Tool codes of the make page and the cut report records it writes.

#include "makepagewindow.h"

#include "CutReportContext.h"

#include "Common.h"
#include "DorvikLog.h"

#include <QDebug>

namespace {
struct ToolCodeRow {
    const char* code;
    int headType;
};
// Tool codes and the K7 head's tool type, in table order.
constexpr ToolCodeRow kToolCodes[] = {{"FP1", 0}, {"DP1", 0}, {"E1", 0}, {"D1", 0}, {"R1", 1},
                                      {"W1", 1},  {"P1", 1},  {"S1", 1}, {"S2", 1}, {"KB1", 2}};

struct MachineErrorRow {
    const char* name;
    const char* key;
};
// K8 / K9 machine error names and their cut report keys.
constexpr MachineErrorRow kNamedErrors[] = {
    {"X_Motor", "x_motor_error"},  {"Y_Motor", "y_motor_error"},   {"L&R_Sensor", "left_right_sensor_error"},
    {"X_PLimit", "x_limit_error"}, {"Length", "cut_length_error"}, {"M_Sensor", "center_sensor_error"}};
}  // namespace

int MakePageWindow::toolType(const QString& code)
{
    for (const ToolCodeRow& row : kToolCodes)
        if (code == QLatin1String(row.code))
            return row.headType;
    return 0;
}

bool MakePageWindow::toolTypeIsCorrect(const QString& /*unused*/, const QString& tagId) const
{
    if (tagId.isEmpty() || m_knifeSelectList.isEmpty())
        return false;
    const KNIFE_INFO& first = m_knifeSelectList.first();
    qCDebug(lcDorvik) << "toolTypeIsCorrect:" << first.second << ", 刀具编码:" << first.first << tagId;
    return first.first == tagId;
}

void MakePageWindow::reportMaterial(const KNIFE_INFO& curKnife, const MATER_INFO& info)
{
    if (!info.supportPaintingBrushConfigList.isEmpty()) {
        reportMaterialInfo(info.supportPaintingBrushConfigList.last(), false);
        return;
    }
    for (const MATER_KNIFECONFIG_INFO& knife : info.supportKnifeConfigList) {
        if (knife.knifeName == curKnife.second) {
            reportMaterialInfo(knife, false);
            return;
        }
    }
}

void MakePageWindow::reportMaterialInfo(const MATER_KNIFECONFIG_INFO& info, bool /*skip*/)
{
    CutReportContext::setValue(QStringLiteral("closeCompensation"), QVariant(info.closureCompensation));
    CutReportContext::setValue(QStringLiteral("sharpAngleCompensation"), QVariant(info.shapeAngleCompensation));
    CutReportContext::setValue(QStringLiteral("pressure"), QVariant(info.defaultCutPressure + info.cutPressureOffset));
    CutReportContext::setValue(QStringLiteral("speed"), QVariant(info.defaultSpeed + info.speedOffset));
    CutReportContext::set(QStringLiteral("tool_type"), info.knifeName);
}

void MakePageWindow::reportMaterialInfo(const MATER_PAINTBRUSHCONFIG_INFO& info, bool /*skip*/)
{
    CutReportContext::setValue(QStringLiteral("closeCompensation"), QVariant(0.0));
    CutReportContext::setValue(QStringLiteral("sharpAngleCompensation"), QVariant(0.0));
    CutReportContext::setValue(QStringLiteral("pressure"), QVariant(info.defaultCutPressure + info.cutPressureOffset));
    CutReportContext::setValue(QStringLiteral("speed"), QVariant(info.defaultSpeed + info.speedOffset));
    CutReportContext::set(QStringLiteral("tool_type"), QStringLiteral("cut_pen"));
}

void MakePageWindow::reportError(const QString& error, int errorCode)
{
    const Common* c = Common::Instance();
    if (c->currentMachineIsK8() || c->currentMachineIsK9()) {
        for (const MachineErrorRow& row : kNamedErrors) {
            if (error == QLatin1String(row.name)) {
                CutReportContext::setValue(QString::fromLatin1(row.key), QVariant(true));
                return;
            }
        }
        return;
    }
    if (!c->currentMachineIsK7())
        return;
    const char* key = nullptr;
    switch (errorCode) {
    case 1: key = "x_motor_error"; break;
    case 2: key = "y_motor_error"; break;
    case 3: key = "z_motor_error"; break;
    case 6: key = "x_limit_error"; break;
    default: break;
    }
    if (key)
        CutReportContext::setValue(QString::fromLatin1(key), QVariant(true));
}
