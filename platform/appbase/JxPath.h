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
// - The data and cache folders and the folders this layer creates in them
//   are the user's alone (0700, and what is made in them later too: see
//   keepNewEntriesPrivate); FileUtil writes its files there 0600.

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
    // Creates the folder (and its missing parents) when missing; a folder
    // inside the data or cache folder, and the folders between, become the
    // user's alone (0700, and what is made in them later: see
    // keepNewEntriesPrivate). Answers the path.
    static QString ensurePrivateFolder(const QString& path);
    // From now on, what any writer makes in the folder (Qt's caches and
    // settings, SQLite, the web engine, a child process) starts as its
    // owner's alone whatever the process's umask: the folder's default
    // access list grants the owner everything and the group and others
    // nothing, and a new entry keeps of the rights it is created with only
    // what that list allows (0600 files, 0700 folders; a new folder inherits
    // the list). Where the file system keeps no access lists nothing
    // changes (the folder's own 0700 still keeps others out).
    static void keepNewEntriesPrivate(const QString& folder);
    // Whether the path lies inside the data or the cache folder.
    static bool isPrivatePath(const QString& path);
    // "<cache>/uploadImage", created when missing.
    static QString UploadImageCacheDir();
    // Joins the parts with single "/" separators.
    static QString PathCombine(const QStringList& parts);
    static QString PathCombine(const QString& a, const QString& b);
};

}  // namespace Jxen
