#pragma once
// Folders of the application. Every folder follows QStandardPaths, so a test
// that enables QStandardPaths::setTestModeEnabled(true) never touches the
// user's real folders.
//
// Choices of this layer:
// - application data: QStandardPaths::AppDataLocation (created on first use);
// - per-account data: "<data>/users/<account id>", "<data>/users/visitor"
//   while nobody is signed in;
// - shipped resources: the config.ini value "paths/resources" when set, else
//   "<folder of the executable>/resources"; given with a trailing "/";
// - embedded web pages: "<resources>/web";
// - cache: QStandardPaths::CacheLocation.

#include <QString>
#include <QStringList>

namespace Jxen {

class JxPath {
public:
    static QString getAppDataPath();
    static QString getAppUserDataPath();
    static QString getAppResPath();
    static QString getAppWebRespath();
    static QString getAppCachePath();
    // "<cache>/uploadImage", created when missing.
    static QString UploadImageCacheDir();
    // Joins the parts with single "/" separators.
    static QString PathCombine(const QStringList& parts);
    static QString PathCombine(const QString& a, const QString& b);
};

}  // namespace Jxen
