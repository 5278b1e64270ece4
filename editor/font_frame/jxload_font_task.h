#pragma once
// Loads one font of the online font library into the running application.
// A task serves one run: the caller creates it without parent, sets the
// values of its road, normally moves it to a thread of its own, connects the
// signals it needs and starts one slot once:
//   - runTask (query road): asks the server for the font's record
//     ("/font/app/queryFileByFontId"), loads a current cached copy or
//     downloads one style file, stores it in the cache and loads it;
//   - onLoadFont with the local-file state false (store road): stores the
//     bytes given with setZipFileBytes under the style name in the font's
//     cache folder, registers the font and replaces the file by its
//     enciphered copy, then writes the font's record (setFontRecord) there;
//   - onLoadFont with the local-file state true (cached road): loads the
//     enciphered files of the save folder (or answers from the fonts already
//     loaded in this process);
//   - onLoadStyle (style road): loads the enciphered files of the save folder
//     whose names contain the style name.
// A load reports its font data first (sig_SVGFontData per SVG font,
// sig_fontData for an ordinary one), then sig_materialData (not on the style
// road), then exactly one of loadFontSuccess / loadFontFail. A query-road run
// that does not reach a load ends with sig_fontRequestError (0: the request
// failed or was refused, 1: the download gave no bytes) or sig_hideLoading
// (the reply was no JSON object). The cache layout is FontCache.h's; a font
// name that is no safe folder name makes the store and query roads fail
// without writing anything.
//
// Tasks of the same font name use its cache folder one at a time (the
// query road from its cache check to the end of its load, the store, cached
// and style roads for their whole run).
//
// Registered fonts stay registered for the process: ordinary fonts in the
// application font database and the base library's table of loaded fonts
// (updated by one task at a time), SVG fonts in the base library's SVG font
// table.

#include "FontCache.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

class JxLoadFontTask : public QObject {
    Q_OBJECT
public:
    explicit JxLoadFontTask(QObject* parent = nullptr);

    void setRequestCode(const QString& code) { m_requestCode = code; }
    QString requestCode() const { return m_requestCode; }
    void setLoadFontId(const QString& id) { m_loadFontId = id; }
    QString loadFontId() const { return m_loadFontId; }
    void setZipFileBytes(const QByteArray& bytes) { m_fileBytes = bytes; }
    void setZipFileSaveDir(const QString& folder) { m_saveFolder = folder; }
    QString getZipFileSaveDir() const { return m_saveFolder; }
    void setFontName(const QString& name) { m_fontName = name; }
    QString fontName() const { return m_fontName; }
    void setFontStyleName(const QString& style) { m_fontStyleName = style; }
    QString fontStyleName() const { return m_fontStyleName; }
    // The server's record of the font the store road stores: it is written
    // into the font's folder ("fontList.ini") only once the font's file is
    // stored there, so that a cache folder that names a font always holds
    // it (a download or a store that did not end leaves no record, and the
    // next load downloads the font again).
    void setFontRecord(const fontcache::FontRecord& record)
    {
        m_record = record;
        m_hasRecord = true;
    }
    // Read and written under the class-wide lock, from any thread.
    void setLocalFontFileState(bool local);
    bool getLocalFontFileState() const;

    // Cache operations (FontCache.h); they run in the task's thread.
    bool checkUpdateInfo(const QString& fontId, const QString& fontName, QString& updateTime, QString& fontPath);
    void getFontFilePathList(const QString& folder, QList<QString>& list);
    bool encodeFontFile(const QString& folder);
    bool loadEncodedFontFile(const QString& folder);
    // Store step: writes the bytes to cache root / font name / style name and
    // sets saveFolder to the font's folder.
    bool decompressZipFile(const QString& unused, const QByteArray& bytes, QString& saveFolder);

    // Passed on as bChanged of the data signals.
    bool m_bChanged = false;
    // Serialises the local-file state and the read-and-decipher of cached files.
    static QMutex m_mutex;

public slots:
    void runTask();
    bool onLoadFont();
    bool onLoadStyle();

signals:
    void loadFontSuccess();
    void loadFontFail(QString loadFontId);
    void sig_fontData(int fontId, QString jsonFontId, QString fontName, QStringList families, QString fontStyle,
                      bool bChanged);
    void sig_SVGFontData(int fontId, QString jsonFontId, QString fontName, const QByteArray& bytes, QString fontStyle,
                         bool bChanged);
    void sig_materialData();
    void sig_fontRequestError(int type, const QString& errorCode = QString());
    void sig_hideLoading();

private:
    void onQueryReply(const QByteArray& reply);
    // Registers ordinary font bytes: the application font id (negative when
    // refused); families filled when registered.
    int registerFont(const QByteArray& bytes, QStringList& families);
    void registerSvgFont(const QByteArray& bytes);
    void recordFont(int appFontId, const QStringList& families);
    QByteArray readCipheredFile(const QString& path, bool* opened);
    // Loads the enciphered files in order (a file that cannot be opened ends
    // the walk): the outcome, id, families and kind of the last file handled.
    bool loadCipheredFiles(const QStringList& paths, int& appFontId, QStringList& families, bool& svg);
    // The file key of the style being stored: the record's, else the one
    // the folder's record names.
    QString styleFileKey(const QString& folder) const;

    QString m_requestCode;
    QString m_loadFontId;
    QByteArray m_fileBytes;
    QString m_saveFolder;
    bool m_localFileState = false;
    QString m_fontName;
    QString m_fontStyleName;
    QString m_currentCopyFolder;
    fontcache::FontRecord m_record;
    bool m_hasRecord = false;
};
