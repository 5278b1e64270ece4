#include "MaterInfo.h"

#include <QtGlobal>

void registerMaterMetaTypes()
{
    qRegisterMetaType<MATER_INFO>("MATER_INFO");
    qRegisterMetaType<MATER_KNIFECONFIG_INFO>("MATER_KNIFECONFIG_INFO");
    qRegisterMetaType<MATER_PAINTBRUSHCONFIG_INFO>("MATER_PAINTBRUSHCONFIG_INFO");
    qRegisterMetaType<QList<MATER_INFO>>("QList<MATER_INFO>");
}

// Runs when the shared library is loaded, before any signal can carry a record.
Q_CONSTRUCTOR_FUNCTION(registerMaterMetaTypes)

QStringList requiredToolCodes(const QStringList& cutTypes)
{
    QStringList codes;
    for (const QString& type : cutTypes) {
        if (type == QLatin1String("_ct_jc"))
            codes.append(kBaseKnifeCode);
        else if (type == QLatin1String("_ct_hb"))
            codes.append(kPenCode);
    }
    return codes;
}

bool servesToolCodes(const MATER_INFO& info, const QStringList& toolCodes)
{
    QStringList own;
    for (const MATER_KNIFECONFIG_INFO& knife : info.supportKnifeConfigList)
        own.append(knife.knifeCode);
    for (const MATER_PAINTBRUSHCONFIG_INFO& pen : info.supportPaintingBrushConfigList)
        own.append(pen.knifeCode);
    for (const QString& code : toolCodes) {
        if (!own.contains(code))
            return false;
    }
    return true;
}

bool isCompatibleWithCutTypes(const MATER_INFO& info, const QStringList& cutTypes)
{
    return servesToolCodes(info, requiredToolCodes(cutTypes));
}

int indexOfName(const QList<MATER_INFO>& list, const QString& name)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).localizedName == name)
            return i;
    }
    return -1;
}

bool replaceFirstByName(QList<MATER_INFO>& list, const MATER_INFO& info)
{
    const int index = indexOfName(list, info.localizedName);
    if (index < 0)
        return false;
    list[index] = info;
    return true;
}
