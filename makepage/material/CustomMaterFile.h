#pragma once
// The per-account file of the user's own materials: "customMater_<account>.json"
// in the application data folder, one JSON array holding first the custom
// materials (type CUSTOM_MATER_TYPE_ID), then the library materials whose
// knife and pen settings the user changed, each in list order. The text is
// indented by four spaces with members sorted by name.
//
// CustomMaterFile is the reader, writer and creator used by every window
// that edits the file (the material library and the custom material editor).
// Its static writers are the one way every custom-material file of the
// program is written, this one and the settings model's files per machine
// model ("material/customMater_<model>_<account>.json"): a file is replaced
// whole through a temporary file renamed into place, so a write that fails
// reports false and leaves the previous file as it was.
// The two lists are not the holder's own: all holders of one account share
// one store for as long as any of them lives, so a write by one holder always
// carries the changes of the others instead of discarding them. The holders
// differ only in the Options below.
//
// The account name becomes part of the file name: path separators and
// characters not allowed in file names are replaced by "_", so the file always
// lies directly in the application data folder. The path is computed again
// from the signed-in account at every write and creation.
//
// GUI thread only.

#include "MaterInfo.h"

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

struct CustomMaterLists;

class CustomMaterFile {
public:
    struct Options {
        // Custom materials read from the file are compatible when their
        // tools serve the cut types of cTypeList(), instead of taking
        // "isCompatible" from the file.
        bool computeCustomCompatibility = false;
        // Writes the debug line "custom save filename:" with the path before
        // every write.
        bool logSavePath = false;
    };
    // The material library: compatibility from the cut types, no save log.
    static Options libraryOptions();
    // The custom material editor: compatibility from the file, save log.
    static Options editorOptions();

    // Joins the store of the signed-in account's file.
    explicit CustomMaterFile(const Options& options);
    ~CustomMaterFile();
    CustomMaterFile(const CustomMaterFile&) = delete;
    CustomMaterFile& operator=(const CustomMaterFile&) = delete;

    // "customMater_<account>.json" with unsafe characters replaced.
    static QString fileNameForAccount(const QString& account);
    // The file of the account signed in now.
    static QString filePath();

    // Reads the file into the two lists. False, lists untouched, when there is
    // no file, it cannot be opened or it is no JSON ("Failed to parse JSON:"
    // in the debug log). A top-level object gives two empty lists.
    bool parseCustomMaterFile(const QString& path);
    // Writes both lists to the signed-in account's file, replacing it whole.
    // When the file cannot be written: "file error!" in the debug log, false,
    // and the file stays as it was.
    bool updateJsonData();
    // Creates an empty file for the signed-in account when none exists;
    // returns whether the file exists afterwards. An existing file is left
    // as it is.
    bool createJsonFile();

    static QJsonArray QStringListToJsonArray(const QStringList& list);

    // Replaces the file at path with the bytes. False, the previous file
    // untouched, when it cannot be written ("file error!" in the debug log,
    // the file's name and the reason in the warning log).
    static bool writeBytes(const QString& path, const QByteArray& bytes);
    // The same with the array as indented JSON.
    static bool writeArray(const QString& path, const QJsonArray& array);
    // Removes every entry whose "id" (0 when missing) is id from the array in
    // the file at path. False, the file untouched, when there is no file, it
    // cannot be read, holds no JSON array ("Failed to parse JSON:" in the
    // debug log for no JSON) or cannot be written.
    static bool removeEntries(const QString& path, int id);

    // Reads every material of a custom material file, in file order, into
    // materials (replacing its content). False, materials untouched, when
    // there is no file, it cannot be opened or it is no JSON ("Failed to
    // parse JSON:" in the debug log). A top-level object holds no material.
    static bool readMaterials(const QString& path, QList<MATER_INFO>& materials);

    QList<MATER_INFO>& customMaterList();
    QList<MATER_INFO>& changedMaterList();
    const QList<MATER_INFO>& customMaterList() const;
    const QList<MATER_INFO>& changedMaterList() const;

    // Cut types of the current mat's elements, for the compatibility rule.
    void setCTypeList(const QStringList& cutTypes) { m_cTypeList = cutTypes; }
    QStringList cTypeList() const { return m_cTypeList; }

    // The unique id for a new custom material: the largest id in use + 1, or
    // the lowest unused id from 0 up when the largest id is INT_MAX.
    int nextCustomId() const;

private:
    Options m_options;
    std::shared_ptr<CustomMaterLists> m_lists;
    QStringList m_cTypeList;
};
