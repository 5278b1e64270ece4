#pragma once
// The project save worker: turns a snapshot of the design canvas into a
// saved project file on a pool thread. The file holds the project document
// (ElementNodeConverter::projectDocument, the builder every saver shares) as
// compact JSON, enciphered under the project key and Base64-encoded
// (ProjectCipher), in "<app data>/project/json/<account folder>/".
//
// File names are "project_save_<yyyy-MM-dd hh-mm-ss-zzz>.json", made unique
// with "_2", "_3" ... when the name is taken by a file or by a write in
// progress, so two saves in the same moment (also on two pool threads) never
// share a file that a database row points to. The name appears only with the
// whole content: the bytes are written to a file without a name in the
// folder, synced and renamed into place (QSaveFile), so a save interrupted
// at any point, a killed process included, leaves neither an empty nor a
// half file, only what was there before.
//
// The worker touches only its own snapshot, the file system and the
// stateless converter; nothing of the canvas manager.

#include "SVGElement/SVGElementData.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

// What the GUI thread copies before a save starts.
struct ProjectSaveSnapshot {
    QPoint viewStart;
    float zoom = 1.0f;
    QList<STRUCT_ELEMENT_DATA> elements;
    QByteArray thumbnailPng;  // the 450 x 450 canvas picture
    QString saveName;
    QString account;  // the signed-in account ("" when nobody is)
};

struct ProjectSaveResult {
    bool success = false;
    QString filePath;      // the file written; empty when the save failed
    QByteArray thumbnail;  // Base64 of the snapshot's PNG, no line breaks
};

namespace ProjectSave {

// "<app data>/project/json/<safe account folder, or public>".
QString jsonFolder(const QString& account);
// Writes the JSON text enciphered into a new file of the folder (made when
// missing). `interrupt`, when given, runs after the bytes were written and
// before they are committed (it may throw: the write is then abandoned and
// nothing is left behind).
ProjectSaveResult writeProjectFile(const QString& folder, const QByteArray& json,
                                   const QDateTime& now = QDateTime::currentDateTime(),
                                   const std::function<void()>& interrupt = {});

// The function object run by QtConcurrent::run on the global pool.
struct Worker {
    ProjectSaveSnapshot snapshot;
    std::function<void()> interrupt;  // see writeProjectFile
    ProjectSaveResult operator()() const;
};

}  // namespace ProjectSave
