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
    // keepNewEntriesPrivate). Answers the path. A folder is made private once
    // per run (the data and cache folders with it, at their first use, also
    // when an older run left them open to others); a later call only looks
    // at it, and makes it private again when it is gone or open to others
    // since. A folder that cannot be made the user's alone is told in the
    // log (once); one that cannot be made at all is left to the writer that
    // needed it.
    static QString ensurePrivateFolder(const QString& path);
    // From now on, what any writer makes in the folder (Qt's caches and
    // settings, SQLite, the web engine, a child process) starts as its
    // owner's alone whatever the process's umask: the folder's default
    // access list grants the owner everything and the group and others
    // nothing, and a new entry keeps of the rights it is created with only
    // what that list allows (0600 files, 0700 folders; a new folder inherits
    // the list). Where the file system keeps no access lists (vfat, some
    // network homes) nothing changes: the folder's own 0700 still keeps
    // others out, and the log says once in a run that files there follow
    // the umask. Another failure is told in the log (once per folder). True
    // when the list is in place.
    static bool keepNewEntriesPrivate(const QString& folder);
    // The call that gives a folder its default access list (acl_set_file):
    // 0 when set, otherwise -1 with errno. Tests stand in a file system
    // without access lists; null brings the system's call back. Answers the
    // call in use before.
    using AccessListWriter = int (*)(const char* folder);
    static AccessListWriter setAccessListWriter(AccessListWriter writer);
    // Whether the path lies inside the data or the cache folder.
    static bool isPrivatePath(const QString& path);
    // "<cache>/uploadImage", created when missing.
    static QString UploadImageCacheDir();
    // Joins the parts with single "/" separators.
    static QString PathCombine(const QStringList& parts);
    static QString PathCombine(const QString& a, const QString& b);
};

}  // namespace Jxen
