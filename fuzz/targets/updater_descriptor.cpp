// The version information the updater acts on: the application server's
// descriptor ("data" with "version", "resource", "sha256", "forceFlag") and
// the version comparison that decides whether it offers an update.
//
// The first byte chooses: 0 the rest is a descriptor reply, 1 two version
// texts separated by NUL.
//
// The comparison is a strict order: a version is never newer than itself,
// and of two versions at most one is newer than the other.

#include "FuzzSupport.h"

#include "StrUtil.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kCurrent = QStringLiteral("1.10.1");

void compare(const QString& a, const QString& b)
{
    fuzz::check(!StrUtil::compareVersion(a, a), "a version newer than itself", a);
    fuzz::check(!(StrUtil::compareVersion(a, b) && StrUtil::compareVersion(b, a)),
                "two versions each newer than the other", a + QStringLiteral(" / ") + b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 64 * 1024)
        return 0;
    const fuzz::Choice input = fuzz::choose(data, size, 2);
    const QByteArray& rest = input.body;
    if (input.kind == 0) {
        const QJsonObject info = QJsonDocument::fromJson(rest).object().value(QStringLiteral("data")).toObject();
        const QString version = info.value(QStringLiteral("version")).toString();
        (void)info.value(QStringLiteral("resource")).toString();
        (void)info.value(QStringLiteral("sha256")).toString();
        compare(kCurrent, version);
    } else {
        const fuzz::NulSplit versions = fuzz::splitAtNul(rest);
        compare(QString::fromUtf8(versions.before), QString::fromUtf8(versions.after));
    }
    fuzz::settle();
    return 0;
}
