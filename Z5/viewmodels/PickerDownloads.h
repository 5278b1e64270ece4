#pragma once
// The download bookkeeping of the shape and element pickers: which asset ids
// and file keys are being downloaded (the panel shows a spinner on those
// cards), the asset id and display name of each running download, and the
// bytes of finished downloads until the panel places them on the canvas.
//
// `changed` is called after every mark or unmark that changed the set of
// downloading keys (the picker sends downloadingChanged from it).

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class PickerDownloads {
public:
    explicit PickerDownloads(std::function<void()> changed);

    QStringList ids() const;
    bool contains(const QString& key) const { return m_downloadingIds.contains(key); }

    // Records the download of the file key (replacing earlier records) and
    // marks the asset id (when not empty) and the file key.
    void begin(const QString& fileKey, const QString& displayName, const QString& assetId);

    struct Finished {
        QString assetId;
        QString displayName;
    };
    // Takes the records of the file key out and unmarks the file key and
    // its asset id.
    Finished finish(const QString& fileKey);

    // A download answered with its bytes: finish(), the bytes stored for
    // placing, and the display name of the answer unless it is empty.
    Finished delivered(const QString& fileKey, const QByteArray& bytes, const QString& displayName);

    // The bytes of a finished download, replacing earlier ones.
    void storePayload(const QString& fileKey, const QByteArray& bytes);
    // Takes the bytes out; false when none are stored.
    bool takePayload(const QString& fileKey, QByteArray* bytes);
    void dropPayload(const QString& fileKey) { m_payloadByFileKey.remove(fileKey); }

private:
    void markDownloading(const QString& key, bool on);

    std::function<void()> m_changed;
    QSet<QString> m_downloadingIds;
    QHash<QString, QString> m_assetIdByFileKey;
    QHash<QString, QString> m_displayNameByFileKey;
    QHash<QString, QByteArray> m_payloadByFileKey;
};
