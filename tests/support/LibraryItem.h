#pragma once
// A picture kept in the upload library on this computer: a small SVG file
// and the row that names it.

#include "SourceImageInfo.h"
#include "TestSupport.h"

#include <QTemporaryDir>

namespace testsupport {

// Writes `name`.svg (a disc) into `folder`; the row is empty if it could
// not be written.
inline SourceImageInfo keptLibraryItem(const QTemporaryDir& folder, const QString& name)
{
    SourceImageInfo kept;
    const QString path = folder.filePath(name + QStringLiteral(".svg"));
    if (!writeFile(path,
                   "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>"
                   "<circle cx='10' cy='10' r='8'/></svg>"))
        return kept;
    kept.name = name;
    kept.materialFileKey = path;
    return kept;
}

}  // namespace testsupport
