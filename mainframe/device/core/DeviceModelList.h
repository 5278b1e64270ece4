#pragma once
// Reading the application server's machine model list ("/device/snprefix/list")
// into machine records, shared by the connection manager and the machine
// chooser.
//
// Each entry of the reply's array "data" with a text "typeName" becomes one
// record: "id" (0 when missing), "snPrefix", "typeName" as the model code,
// "series" (empty when missing), "maker", and "imgFileUrl" moved onto the file
// host (Common::replaceHost). The first entry of a model code wins; the list
// keeps the order of first appearance. With local paths, a record's local
// picture file is the user-data folder followed by the last "/" segment of
// the raw picture address (the folder itself when that segment is empty).

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

#include "JxDeviceData.h"

namespace Jxen {

// The records of a model-list reply body, or nothing when the body is not a
// JSON object (the parser's error text then goes to *error when given).
std::optional<QList<_Jx_DEVICE_DATA>> parseServerDeviceList(const QByteArray& body, bool withLocalPaths,
                                                            QString* error = nullptr);

// Whether a picture file name taken from a server address may be written
// into the user-data folder: not empty, not "." or "..", no path separator
// and no NUL.
bool isSafePictureFileName(const QString& name);

}  // namespace Jxen
