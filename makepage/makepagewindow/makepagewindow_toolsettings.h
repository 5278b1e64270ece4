#pragma once
// The tool settings of a material that cut-data generation hands to the
// tool-path library: the knife setting named like the tool in use and the
// passes of the pen. Internal to the make page.

#include "MaterInfo.h"

#include <QString>

namespace makepage {

struct KnifeSetting {
    int radius = 0;
    int cutTimes = 1;
    float sharpAngle = 0.0f;
    float closure = 0.0f;
};

// The first knife setting of the material whose name equals knifeName; tool
// radius 0, one pass and no compensations when none does.
inline KnifeSetting knifeSettingOf(const MATER_INFO& material, const QString& knifeName)
{
    KnifeSetting setting;
    for (const MATER_KNIFECONFIG_INFO& knife : material.supportKnifeConfigList) {
        if (knife.knifeName != knifeName)
            continue;
        setting.radius = int(knife.toolRadius);
        setting.cutTimes = knife.defaultCutTimes;
        setting.sharpAngle = knife.shapeAngleCompensation;
        setting.closure = knife.closureCompensation;
        break;
    }
    return setting;
}

// Passes of the pen: those of the material's last pen setting, else one.
inline int penCutTimes(const MATER_INFO& material)
{
    const auto& pens = material.supportPaintingBrushConfigList;
    return pens.isEmpty() ? 1 : pens.last().defaultCutTimes;
}

}  // namespace makepage
