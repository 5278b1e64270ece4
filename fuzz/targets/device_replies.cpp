// Server replies of the machine and firmware flows: the machine model list
// (first byte 0 or 1: without or with local picture paths), the firmware
// offer (2) and the download addresses the upgrade stores files under (3).
//
// - A model list keeps one record per model code, and every local picture
//   file whose name may be written lies directly in the user-data folder.
// - An upgrade file name is never empty, ".", ".." or a path, and holds only
//   [A-Za-z0-9._-]; the offer's address gives such a name too.

#include "FuzzSupport.h"

#include "DeviceModelList.h"
#include "FirmwareOffer.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

void checkFileName(const QString& url)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9._-]+$"));
    const QString name = upgradeFileNameForUrl(url);
    fuzz::check(allowed.match(name).hasMatch() && name != QLatin1String(".") && name != QLatin1String(".."),
                "an unsafe upgrade file name", url + QStringLiteral(" -> ") + name);
    fuzz::check(Jxen::isSafePictureFileName(name), "an upgrade file name that is no plain name", name);
}

void modelList(const QByteArray& body, bool withLocalPaths)
{
    const std::optional<QList<Jxen::_Jx_DEVICE_DATA>> list = Jxen::parseServerDeviceList(body, withLocalPaths);
    if (!list)
        return;
    QSet<QString> codes;
    QSet<QString> folders;
    for (const Jxen::_Jx_DEVICE_DATA& record : *list) {
        fuzz::check(!codes.contains(record.type), "a model code listed twice", record.type);
        codes.insert(record.type);
        const QString name = record.localImgFile.mid(record.localImgFile.lastIndexOf(QLatin1Char('/')) + 1);
        if (withLocalPaths && Jxen::isSafePictureFileName(name))
            folders.insert(QFileInfo(record.localImgFile).absolutePath());
    }
    fuzz::check(folders.size() <= 1, "picture files that may be written outside the user-data folder",
                QStringList(folders.values()).join(QLatin1Char(',')));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 256 * 1024)
        return 0;
    fuzz::InputReader reader(data, size);
    const int kind = reader.pick(4);
    const QByteArray bytes = reader.rest();
    switch (kind) {
    case 0:
    case 1: modelList(bytes, kind == 1); break;
    case 2: {
        const FirmwareOffer offer = parseFirmwareOffer(bytes);
        if (!offer.fileUrl.isEmpty())
            checkFileName(offer.fileUrl);
        break;
    }
    default: checkFileName(QString::fromUtf8(bytes)); break;
    }
    fuzz::settle();
    return 0;
}
