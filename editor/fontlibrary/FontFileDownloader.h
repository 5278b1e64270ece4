#pragma once
// Fetches one font file from object storage on the thread it lives in (the
// font panel gives each download a thread of its own) and answers with the
// bytes, empty when the download failed or the file key is empty (nothing is
// fetched for an empty key).

#include <QByteArray>
#include <QObject>
#include <QString>

class FontFileDownloader : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    void slot_downloadFontData(const QString& path, const QString& fontId, const QString& fontName,
                               const QString& fontStyleName);

signals:
    void sig_fontDatas(const QByteArray& bytes, const QString& fontId, const QString& fontName,
                       const QString& fontStyleName);
};
