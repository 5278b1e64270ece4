#pragma once
// The file choice area at the top of the image library page: a drop frame
// with an upload button and a hint whose link opens the file dialog. A
// chosen or dropped file of an accepted kind ("svg", "png", "jpg", "jpeg",
// "bmp", "gif", "heic"; the suffix is the last dot-part of the whole path,
// lower-cased) is loaded on a worker thread of its own (ImageProcess) and
// reported with sig_entryEditImg (on failure with what the user is told, or
// empty); another kind shows the unsupported hint and
// loads nothing. The open dialog is window-modal without a local event loop
// (the choice comes to its finished handler, only while the page lives, and
// the page going away closes it); it is injectable (setDialogRunner) for
// tests.
// A load's thread is asked to quit once the load has answered; the page
// going away lets go of the loads still running without waiting for them:
// they finish on their own, their answers going nowhere.
//
// The three picture utilities are pure functions (OpenCV stays in the
// source): QImage2Mat gives 3-channel BGR of any image (converted to ARGB32
// first); Mat2QImage accepts 3-channel 8-bit or float matrices (float scaled
// by 255) and gives ARGB32 with alpha 255, a null image otherwise;
// loadAndResizeImage never enlarges, and reads the source by the picture
// loader's rules, shrunk while it decodes: a drawing, a damaged file or a
// picture past the size cap gives an empty matrix and writes nothing.

#include "ImageData.h"
#include "WorkerThreadEnd.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace cv {
class Mat;
}

class QFileDialog;
class QFrame;
class QLabel;
class QPushButton;
class QThread;

class UploadPageView : public QWidget {
    Q_OBJECT
public:
    explicit UploadPageView(QWidget* parent = nullptr);
    ~UploadPageView() override;

    static const QStringList& acceptedSuffixes();
    // "Images (*.svg *.png ...)" from the accepted suffixes.
    static QString nameFilter();
    // The suffix as the check sees it (no dot: the whole path), lower-cased.
    static QString suffixOf(const QString& path);

    void setShowType(int type) { m_showType = type; }
    int showType() const { return m_showType; }
    void openFile();
    void handleFile(const QString& path);
    void UploadElementClick();
    void initData();

    // Shows the open dialog; chosen(path) follows, with an empty path when
    // the user cancelled. The default opens a QFileDialog with nameFilter()
    // over the page's window.
    using DialogRunner =
        std::function<void(const QString& filter, const std::function<void(const QString& path)>& chosen)>;
    void setDialogRunner(DialogRunner runner) { m_dialogRunner = std::move(runner); }
    // The default open dialog while it is open.
    QFileDialog* fileDialog() const;
    // Where the cursor is in global coordinates (default QCursor::pos).
    void setCursorPosition(std::function<QPoint()> provider) { m_cursorPos = std::move(provider); }

    QString normalHint() const;
    QString unsupportedHint() const;
    QLabel* hintLabel() const { return m_hint; }
    QFrame* dropFrame() const { return m_frame; }
    QPushButton* uploadButton() const { return m_upload; }

    // The threads of the loads not yet ended.
    QList<QThread*> loadThreads() const { return m_loads.threads(); }

    static cv::Mat QImage2Mat(const QImage& image);
    static QImage Mat2QImage(const cv::Mat& mat);
    // The source picture fitted within maxWidth × maxHeight (a side scaled by
    // the smaller of the two ratios and rounded), written to pngPath as PNG
    // and read back from it with all its channels. Empty when the source is
    // not read or pngPath cannot be written, with what the user is told of
    // it in `why`.
    static cv::Mat loadAndResizeImage(const QString& source, const QString& pngPath, int maxWidth, int maxHeight,
                                      QString* why = nullptr);

signals:
    void sig_entryEditImg(const QString& text, IMAGE_DATA data, bool isSvg, bool ok);
    void sig_showLoading();
    void sig_hideLoading();
    void sig_loadLocalImage(const QString& path);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void initWin();
    bool cursorInFrame() const;
    void registerResultPage();

    int m_showType = 0;
    QFrame* m_frame = nullptr;
    QPushButton* m_upload = nullptr;
    QLabel* m_hint = nullptr;
    QLabel* m_types = nullptr;
    void runFileDialog(const QString& filter, const std::function<void(const QString& path)>& chosen);

    DialogRunner m_dialogRunner;
    QPointer<QFileDialog> m_fileDialog;
    std::function<QPoint()> m_cursorPos;
    Jxen::WorkerThreads m_loads;
};
