#pragma once
// The secret table of the PLT tests: 16 secrets of lengths 1 to 16, so that
// keys shorter than, equal to and longer than the random block are all used.
// Installed through the settings the program reads ("device/secrets/<n>");
// each test program uses an application name of its own, so its config.ini is
// its own.

#include "JxConfigManager.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace plttest {

inline QStringList secretList()
{
    QStringList list;
    const QString source = QStringLiteral("q7Z!m2#Lp9@Xr4$Wv");
    // Lengths 1 to 16, each starting with its own letter.
    for (int i = 0; i < 16; ++i)
        list << QString(QChar('A' + i)) + source.left(i);
    return list;
}

inline QMap<int, QString> secretTable()
{
    QMap<int, QString> table;
    const QStringList list = secretList();
    for (int i = 0; i < list.size(); ++i)
        table.insert(i, list.at(i));
    return table;
}

inline QString settingKey(int index)
{
    return QStringLiteral("device/secrets/%1").arg(index);
}

inline void installSecrets()
{
    const QStringList list = secretList();
    for (int i = 0; i < list.size(); ++i)
        Jxen::JxConfigManager::instance()->setValue(settingKey(i), list.at(i));
}

inline void removeSecrets()
{
    for (int i = 0; i < 16; ++i)
        Jxen::JxConfigManager::instance()->remove(settingKey(i));
}

}  // namespace plttest
