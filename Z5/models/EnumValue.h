#pragma once
// A number from outside (a pasted document, a label file, QML) as a value of
// one of the items' enumerations (a Q_ENUM): the fallback when the
// enumeration names no such value, so that no number outside it is ever
// cast to it.

#include <QMetaEnum>

template <typename Enum>
Enum enumValueOr(int value, Enum fallback)
{
    return QMetaEnum::fromType<Enum>().valueToKey(value) ? static_cast<Enum>(value) : fallback;
}
