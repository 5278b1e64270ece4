#pragma once
// Value types that travel through the document's queued signals and are
// not declared to Qt's meta-type system elsewhere.

#include "SVGElement/SVGElement.h"

#include <QMetaType>
#include <QVector>

#include <string>

Q_DECLARE_METATYPE(std::wstring)
Q_DECLARE_METATYPE(MERGE_TYPE)
