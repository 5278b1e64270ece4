#pragma once
// The naming page of an upload: a required name (at most 50 characters)
// above a preview of the picture. Asking to upload without a signed-in user
// only asks for a login; an empty name shows a toast and sends nothing. The
// upload window does not lead through this page (it uploads under the
// picture's current name); it is complete for a flow that asks for a name.

#include "ImageData.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class UploadCanvasView;

class UploadSavePageView : public QWidget {
    Q_OBJECT
public:
    explicit UploadSavePageView(QWidget* parent = nullptr);

    void setImageFilePath(const QString& path);
    void setImageData(IMAGE_DATA data);
    void initUpload();
    bool isSvgFile() const { return m_data.isSvg; }

    QLineEdit* nameEdit() const { return m_name; }
    QLabel* caption() const { return m_caption; }
    UploadCanvasView* preview() const { return m_preview; }
    IMAGE_DATA imageData() const { return m_data; }

public slots:
    void slot_uploadSvgData();
    void slot_prev();
    void onLoginOrSkipLoginOccurs();

signals:
    void sig_canUploadChanged(bool state);
    void sig_uploadSvg(const QString& name, const QString& filePath);
    void sig_nextPage(int index);
    void sig_prePage(int index);
    void loginFromInvalidLogin();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_path;
    IMAGE_DATA m_data;
    QLineEdit* m_name = nullptr;
    QLabel* m_caption = nullptr;
    UploadCanvasView* m_preview = nullptr;
};
