#pragma once
// ImageEditPageView: the picture-editing page of the upload wizard. The edit
// canvas beside the cut-out tool panel, an undo / redo history of whole
// records (capped by config "upload/editHistoryLimit", default 50 states,
// oldest dropped), zoom buttons and box, replacing the picture (confirmation
// when edited, file chooser, a loading worker for the one file) and the
// automatic cut-out through a background-removal worker that lives as long
// as the page (its last result is cached).
//
// The page tells the window by signals: sig_nextPage(2) to go on,
// sig_showLoading / sig_hideLoading, sig_updateFileName. Toasts and the
// warning box are laid over the page's top-level window.
//
// The file chooser opens a window-modal dialog without a local event loop:
// the choice comes to its finished handler while the page lives, and the
// page going away closes it. It is injectable (setFileChooser) for tests.

#include "ImageData.h"
#include "UploadEditTypes.h"

#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace cv {
class Mat;
}

class ClipItem;
class ImageProcess;
class JxWarningWidget;
class QFileDialog;
class QFrame;
class QLineEdit;
class QPushButton;
class QThread;
class UploadCanvasView;
class UploadToast;

class ImageEditPageView : public QWidget {
    Q_OBJECT
public:
    ImageEditPageView(QWidget* parent, Edit_Opt_Type type);
    ~ImageEditPageView() override;

    void setImageFilePath(const QString& path);
    void initData();
    void setImageData(IMAGE_DATA data);
    IMAGE_DATA getImageData();
    bool canExitDirectly() const;

    bool CanUndo() const;
    bool CanRedo() const;
    void updateDoState();
    int saveAction();
    void showToast(const QString& text, bool closable);
    void hideToast();
    void openFile();
    // Loads the chosen picture into the page (nothing for an empty path).
    void loadFile(const QString& path);

    // Operations the upload flow does not use.
    void clearCache();
    QList<IMAGE_DATA> getImageDatas() const { return m_imageDatas; }
    static QImage subtractImage(const QImage& a, const QImage& b);
    static cv::Mat QImage2Mat(const QImage& image);
    static QImage Mat2QImage(const cv::Mat& mat);
    static bool isFileTooLarge(const QString&) { return false; }
    // Windows-only process tools: false / nothing here (never a shell).
    static bool isProcessRunning(const QString&) { return false; }
    static void killProcessByName(const QString&) {}

    // Asks for a file; chosen(path) follows, with an empty path when the user
    // cancelled.
    using FileChooser = std::function<void(const std::function<void(const QString& path)>& chosen)>;
    void setFileChooser(FileChooser chooser) { m_fileChooser = std::move(chooser); }
    // The default chooser's dialog while it is open.
    QFileDialog* fileDialog() const;
    // History cap (at least 1).
    void setHistoryLimit(int states);

    // Parts, for the window and tests.
    UploadCanvasView* canvas() const { return m_canvas; }
    ClipItem* toolPanel() const { return m_clipItem; }
    QPushButton* undoButton() const { return m_undoButton; }
    QPushButton* redoButton() const { return m_redoButton; }
    QPushButton* replaceButton() const { return m_replaceButton; }
    QPushButton* zoomInButton() const { return m_zoomInButton; }
    QPushButton* zoomOutButton() const { return m_zoomOutButton; }
    QLineEdit* zoomEdit() const { return m_zoomEdit; }
    QFrame* spacerFrame() const { return m_spacerFrame; }
    UploadToast* loadingToast() const;
    QWidget* replaceConfirmation() const { return m_warning; }
    ImageProcess* cutOutWorker() const;
    int historySize() const { return m_history.size(); }
    int historyPosition() const { return m_position; }
    QImage cachedCutOut() const { return m_cachedCutOut; }
    IMAGE_DATA currentData() const { return m_data; }

public slots:
    void Undo();
    void Redo();
    void slot_autoCutOut(bool on);
    void slot_choseMatting();
    void slot_restoreImage() {}
    void slot_imageEdit(Manual_Type type);
    void slot_replaceImage();
    void slot_xdoggl(QImage picture);
    void slot_scaleEditingFinished();
    void slot_next();

signals:
    void sig_replaceImage();
    void sig_manualCutOut(Manual_Type type);
    void sig_cropImage();
    void sig_nextPage(int index);
    void sig_prePage(int index);
    void sig_imageConverToSVG(QString path, int count, bool onePass);
    void sig_autoMatting(const QString& path);
    // A line-drawing (XDoG) picture of the data; the page does not send it
    // (the upload flow has no line-drawing step).
    void sig_updateXDog(IMAGE_DATA data, const cv::Mat& picture);
    void sig_loadLocalImage(const QString& path);
    void sig_xdoggl(QJsonObject params);
    void sig_showLoading();
    void sig_hideLoading();
    void sig_btnTextChange(bool on);
    void sig_updateFileName(const QString& name);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initWin();
    void createImageProcess();
    void pushAndRefresh();
    void updateSpacer();
    void setZoomText(int percent);
    void zoomOut();
    void zoomIn();
    void followCanvasZoom(float s);
    void onAutoCutResult(const QImage& picture, const QString& path);
    void onAutoCutError(const QString& message);
    void cancelAutoCut();
    void onLoadResult(IMAGE_DATA data);
    void onLoadError(const QString& message);
    void endLoadThread();
    void showErrorToast(const QString& text);

    Edit_Opt_Type m_type;
    UploadCanvasView* m_canvas = nullptr;
    ClipItem* m_clipItem = nullptr;
    QPushButton* m_replaceButton = nullptr;
    QPushButton* m_undoButton = nullptr;
    QPushButton* m_redoButton = nullptr;
    QPushButton* m_zoomOutButton = nullptr;
    QPushButton* m_zoomInButton = nullptr;
    QLineEdit* m_zoomEdit = nullptr;
    QFrame* m_leftFrame = nullptr;
    QFrame* m_toolsFrame = nullptr;
    QFrame* m_spacerFrame = nullptr;
    QPointer<UploadToast> m_toast;
    QPointer<QWidget> m_warning;  // the replace confirmation while shown
    IMAGE_DATA m_data;
    QList<IMAGE_DATA> m_history;
    int m_position = 0;
    int m_historyLimit = 50;
    QImage m_cachedCutOut;
    // Both gone once the program's end has let the thread go.
    QPointer<ImageProcess> m_worker;
    QPointer<QThread> m_workerThread;
    // The load whose answer the page waits for; answers of earlier loads are
    // dropped.
    QPointer<QThread> m_loadThread;
    QList<IMAGE_DATA> m_imageDatas;
    FileChooser m_fileChooser;
    QPointer<QFileDialog> m_fileDialog;
};
