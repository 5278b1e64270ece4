#pragma once
// Where and how the application updater installs a downloaded version.
// Every value is a setting of the configuration manager ("update/..."),
// read here and nowhere else; the defaults are the macOS values on macOS:
//   mountProgram    "hdiutil"                  update/mountProgram
//   copyProgram     "ditto"                    update/copyProgram
//   unmountProgram  "hdiutil"                  update/unmountProgram
//   imageName       "Dorvik.dmg"               update/imageName
//   mountPoint      "/Volumes/update_install"  update/mountPoint
//   bundleName      "Dorvik.app"               update/bundleName
//   installTarget   "/Applications/Dorvik.app" update/installTarget
//   restartProgram  "/Applications/Dorvik.app/Contents/MacOS/Dorvik"
//                                              update/restartProgram
//   allowHttpHost   empty                      update/allowHttpHost
// On other systems the disk-image tools do not exist: the two programs
// default to the Linux installer scripts shipped beside the executable
// (<program folder>/installer/hdiutil and .../ditto: "attach" unpacks the
// downloaded archive into the mount point, "ditto" copies a folder,
// "detach" removes the mount point), the mount point lies in the user's own
// cache folder ("<cache>/update/update_install") and the install target is "<application data>/app" with the
// running program as restart program.
// Downloads must use https; plain http is accepted only from allowHttpHost
// (a test server).

#include <QString>
#include <QStringList>

struct UpdateInstallerSettings {
    QString mountProgram;
    QString copyProgram;
    QString unmountProgram;
    QString imageName;
    QString mountPoint;
    QString bundleName;
    QString installTarget;
    QString restartProgram;
    QString allowHttpHost;

    static UpdateInstallerSettings load();

    QStringList mountArguments(const QString& image) const;
    QStringList copyArguments(const QString& destination) const;
    QStringList unmountArguments() const;
    // True when the download address may be fetched (https, or http from
    // allowHttpHost).
    bool acceptsDownloadUrl(const QString& url) const;
};
