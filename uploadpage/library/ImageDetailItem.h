#pragma once
// The tiles and the detail pop-up of the image library.
//
// ImageDetailItem: one tile (227 x 292): thumbnail, name (elided with the
// whole name as tooltip), a delete button and an add-to-canvas button.
// ImageDetailWidget: the detail pop-up over the main window (width 454):
// larger thumbnail, the whole name wrapped by hand, the material number on a
// copy button, Delete and Add buttons; deleted when closed.
//
// Thumbnails: a local image's thumbnail is read from its file; a cloud
// image's is downloaded (request "HTTP_REQUEST_IMAGE_THUMBNAIL_QUERY") 10 ms
// after it is asked for. The account token goes with the download only when
// the URL's host is the configured application host. A tile keeps at most one
// download in flight; after a failed one it shows the fall-back picture and
// tries again on its next show.

#include "SourceImageInfo.h"

#include <QFrame>
#include <QPushButton>

#include <functional>

class QLabel;
class QTimer;

namespace uploadlibrary {
// Starts the thumbnail download of url for owner; calls done with the reply
// bytes, or failed with the error text. The client is a child of owner.
void downloadThumbnail(QObject* owner, const QString& url, std::function<void(const QByteArray&)> done,
                       std::function<void(const QString&)> failed);
// The picture read from the bytes (format from the content), scaled into size.
QPixmap scaledThumbnail(const QImage& image, const QSize& size);
}  // namespace uploadlibrary

class ImageDetailItem : public QPushButton {
    Q_OBJECT
public:
    ImageDetailItem(QWidget* parent, bool remote);

    void setImageDetailInfo(const SourceImageInfo& info);
    SourceImageInfo getImageDetailInfo() const { return m_info; }
    void getThumbnailFile();

    bool isRemote() const { return m_remote; }
    bool thumbnailLoaded() const { return m_loaded; }
    bool downloadInFlight() const { return m_inFlight; }
    QLabel* thumbnailLabel() const { return m_thumb; }
    QLabel* nameLabel() const { return m_name; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* addButton() const { return m_add; }

signals:
    void sig_showImageDetailInfo(SourceImageInfo info);
    void sig_addImageDetailInfo(SourceImageInfo info);
    void sig_deleteImage(SourceImageInfo info);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void startDownload();

    SourceImageInfo m_info;
    bool m_remote = false;
    bool m_loaded = false;
    bool m_inFlight = false;
    QLabel* m_thumb = nullptr;
    QLabel* m_name = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_add = nullptr;
    QTimer* m_downloadTimer = nullptr;
};

class ImageDetailWidget : public QFrame {
    Q_OBJECT
public:
    ImageDetailWidget(QWidget* parent, int remote);

    void setImageDetailInfo(const SourceImageInfo& info);
    SourceImageInfo getImageDetailInfo() const { return m_info; }
    void getThumbnailFile();

    // The name with a line feed before each character that would pass
    // maxWidth in the font (the running width restarts on the new line).
    static QString wrapName(const QString& name, const QFont& font, int maxWidth);

    QLabel* thumbnailLabel() const { return m_thumb; }
    QLabel* nameLabel() const { return m_name; }
    QPushButton* idButton() const { return m_idButton; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* closeButton() const { return m_close; }

signals:
    void sig_addTcanvas(SourceImageInfo info);
    void sig_deleteImage(SourceImageInfo info);
    void sig_close();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void copyId();
    void placeCloseButton();

    SourceImageInfo m_info;
    bool m_remote = false;
    QLabel* m_thumb = nullptr;
    QLabel* m_name = nullptr;
    QPushButton* m_idButton = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_close = nullptr;
    QTimer* m_downloadTimer = nullptr;
};
