#pragma once
// File and folder helpers. Paths under the application data folder follow
// QStandardPaths (test mode included).

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

class QFileDevice;
class QImage;
class QImageWriter;
class QSaveFile;

class FileUtil {
public:
    // The application data folder (same as Jxen::JxPath::getAppDataPath()).
    static QString getAppdataDir();
    static QString getTempDirLocation();

    static bool isDirExist(const QString& path);
    // Creates the folder with all missing parents; true when it exists after.
    static bool createDir(const QString& path);
    // Removes the folder and everything below it; true when it is gone.
    static bool deleteDir(const QString& path);
    static bool deleteFile(const QString& path);

    // The one way the program writes a file of the data or cache folder:
    // opens the file (a QFile, or a QSaveFile with its temporary file) for
    // writing and, inside those folders, makes its existing folders the
    // user's alone (0700; it makes no folder) and the file the user's alone
    // (0600) before the first byte is written. Files elsewhere (an export the
    // user chose) are opened as they are. False, with the file closed (a
    // QSaveFile cancelled), when it cannot be opened or its rights cannot be
    // set.
    static bool openPrivate(QFileDevice& file, QIODevice::OpenMode mode = QIODevice::WriteOnly);
    // The same for a file that is the user's alone wherever it lies (what a
    // library keeps of the user: an analytics queue, crash reports): the
    // file gets the owner's read and write only before its first byte, also
    // outside the data and cache folders.
    static bool openOwnerOnly(QFileDevice& file, QIODevice::OpenMode mode = QIODevice::WriteOnly);
    // Writes the bytes through a temporary file renamed into place, so the
    // target is either the old file or the whole new one. Creates the folder
    // and opens the file with openPrivate.
    static bool writeToFile(const QString& path, const QByteArray& data);
    // The picture encoded as QImage::save would (the format from the file's
    // suffix when none is given), written with writeToFile.
    static bool saveImage(const QImage& image, const QString& path, const char* format = nullptr, int quality = -1);
    // The same with a writer the caller has set up (quality, compression,
    // format; without a format, the file's suffix): it encodes into memory,
    // then the bytes go to the file. Its errorString() tells why it failed.
    static bool saveImage(const QImage& image, const QString& path, QImageWriter& writer);
    // Copies a file to a path that does not exist yet, written with
    // writeToFile (a plain copy would keep the source's rights).
    static bool copyFile(const QString& source, const QString& target);

    // A file of the user's data (below the data or cache folder) is the
    // user's alone: an open file (a QSaveFile: its temporary file, renamed
    // with its rights) gets the owner's read and write only; for a path, its
    // folders are made the user's and a missing file is made empty with those
    // rights, so that what opens it next (a database) keeps them. Files
    // elsewhere are left as they are. False when the rights cannot be set.
    static bool keepPrivate(QFileDevice& file);
    static bool keepPrivate(const QString& path);
    // Ends a QSaveFile that was written to: the new file takes the place of
    // the old one only when every byte reached it. Qt's own commit() renames
    // the new file into place even when its last buffered bytes could not be
    // written (a full disk, a size limit), which leaves a cut file; here the
    // buffer is flushed and checked first, and on a failure the writing is
    // cancelled, the old file stays as it was and false is returned.
    static bool commitSaveFile(QSaveFile& file);
    // Appends one record and its line end to a file of records, one a line,
    // in a single write: the file is open for appending without a buffer
    // (QIODevice::ReadWrite | Append | Unbuffered; without ReadWrite the
    // check of the line end below is left out). A record goes whole or not
    // at all: a write cut short (a full disk) is taken back by cutting the
    // file to its size before. Where the file does not end with a line end
    // (a record cut short that could not be taken back, a process killed
    // while it wrote) the record begins with one, so it stays a line of its
    // own.
    enum class Appended {
        Whole,     // the record is in the file
        Refused,   // none of it is: the file is as it was
        PartLeft,  // a part of it stays: the file could not be cut back
    };
    static Appended appendLine(QFileDevice& file, const QByteArray& record);
    static QByteArray readFile(const QString& path, bool* ok = nullptr);

    // The text with path separators, control characters and the characters
    // not allowed in file names (\\ / : * ? " < > |) replaced by "_", for
    // use as part of a file name.
    static QString safeFileNamePart(const QString& text);

    // Appends the path of every file below the folder (recursively) to list.
    static void getDirFilePathList(const QString& folder, QStringList& list);

    // Extracts a zip archive (stored or deflated entries, no zip64) into the
    // folder, creating it. Entries whose paths would not lie inside the
    // folder (absolute names, drive names, names with "..", names Qt reads
    // as resources, which begin with ":") and names with a zero byte are
    // refused and never written; symbolic links are not created. Each
    // entry's CRC is checked. An archive of more than 4096 entries, or whose
    // entries come to more than 512 MiB once extracted, is refused before
    // anything is written; an entry takes memory as its data unpacks, never
    // more than it gives. True only when every entry was written.
    static bool decompressZipFile(const QString& archive, const QString& folder);
};
