#pragma once
// ChoseConverPageView: the conversion-type page of the upload wizard. Two
// checkable cards (ConverItem) in one exclusive group: layers (id 0, checked
// by default; its preview is a 9-colour one-pass conversion it requests as
// soon as it gets the picture) and flat image (id 1; its preview is the
// picture). Next with the layers card asks for the layer page; with the flat
// card it renders the picture into the work file curSvg.svg and asks for the
// cloud upload or the local save (a cloud upload without login asks for a
// login first and runs once more after slot_loginSucceeded).
//
// Upper layers are told by signals only: the window forwards
// sig_imageConverToSVG to its conversion worker, sig_reportEvent to the
// frame's event report, and calls slot_loginSucceeded after each login.

#include "ImageData.h"

#include <QJsonObject>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

class QButtonGroup;
class QFrame;
class QMovie;

enum Conver_Type : qint32 { CONVER_LAYERS = 0, CONVER_FLAT_IMAGE = 1 };
Q_DECLARE_METATYPE(Conver_Type)

class ConverItem : public QPushButton {
    Q_OBJECT
public:
    ConverItem(QWidget* parent, Conver_Type type);
    ~ConverItem() override;

    void setImageData(IMAGE_DATA data);
    IMAGE_DATA getImageData();
    void querySVGLayer();
    void setConverData(QList<IMAGE_DATA> layers);
    void setPixmap(const QPixmap& pixmap);
    QList<IMAGE_DATA> getImageDatas() const { return m_imageDatas; }
    static bool compressJpegToSize(const QImage& image, const QString& path, int size);

    Conver_Type converType() const { return m_type; }
    QLabel* previewLabel() const { return m_preview; }
    QPixmap storedPreview() const { return m_pixmap; }
    bool isLoading() const;
    IMAGE_DATA record() const { return m_data; }

signals:
    void sig_imageConverToSVG(QString imagePath, int count, bool isSelectSingle = false);
    void sig_converSuccess();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initWin();
    void trackClick();

    Conver_Type m_type;
    QLabel* m_preview = nullptr;
    QPixmap m_pixmap;
    IMAGE_DATA m_data;
    QList<IMAGE_DATA> m_imageDatas;
    QMovie* m_movie = nullptr;
};

class ChoseConverPageView : public QWidget {
    Q_OBJECT
public:
    explicit ChoseConverPageView(QWidget* parent = nullptr);
    ~ChoseConverPageView() override;

    void initData() {}
    void setImageData(IMAGE_DATA data);
    IMAGE_DATA getImageData();
    Conver_Type getConverType() const;
    QList<IMAGE_DATA> getImageDatas();
    bool canExitDirectly() const { return !m_data.isEdited; }
    void clearCache();
    void ConverElementClick(int type);
    // Not used by the upload flow. False (the file as it was) when the file
    // could not be written.
    static bool saveSvgFile(const QString& path, int width, int height);
    static bool saveSvgFile(const QString& path, QList<IMAGE_DATA> layers, int width, int height);

    bool layersConverted = false;

    ConverItem* layersCard() const { return m_layersCard; }
    ConverItem* flatCard() const { return m_flatCard; }
    QFrame* choiceFrame() const { return m_frame; }
    bool isWaitingForLogin() const { return m_retryAfterLogin; }

public slots:
    void slot_imageToSVGResult(QList<IMAGE_DATA> imageDataList);
    void slot_next();
    // The flat image goes to this computer's uploads whatever the setting
    // says (a guest's choice when the setting names the cloud).
    void keepFlatImageHere();
    void slot_prev();
    void slot_updateImageData(IMAGE_DATA) {}
    // Connected by the window to the frame's login signal: runs the Next
    // that waited for a login, once.
    void slot_loginSucceeded();

signals:
    void sig_nextPage(int index);
    void sig_prePage(int index);
    void sig_imageConverToSVG(QString imagePath, int count, bool isSelectSingle = false);
    void sig_uploadSvg(QString name, QString filePath, IMAGE_DATA baseImageData);
    void sig_uploadLocalSvg(IMAGE_DATA baseImageData);
    void sig_converTypeChange(Conver_Type converType);
    void sig_converSuccess();
    void loginFromInvalidLogin();
    // An analytics event for the frame's report (event, page, element).
    void sig_reportEvent(const QString& event, const QJsonObject& page, const QJsonObject& element);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The toast over the window: the file to upload could not be written.
    void showWriteFailure();
    void initWin();
    void updateSizes();
    void reportNext(bool flat);

    IMAGE_DATA m_data;
    QList<IMAGE_DATA> m_imageDatas;
    QFrame* m_frame = nullptr;
    ConverItem* m_layersCard = nullptr;
    ConverItem* m_flatCard = nullptr;
    QButtonGroup* m_group = nullptr;
    bool m_retryAfterLogin = false;
    void goOn(bool keepHere);
};
