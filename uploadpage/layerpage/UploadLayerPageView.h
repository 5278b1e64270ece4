#pragma once
// UploadLayerPageView: the layer page, the last page of the upload wizard
// for a picture cut in layers. Tab 0 shows a single-layer conversion (made
// on a worker of its own when the tab is first chosen), tab 1 the colour
// conversions: the choice panel lists the picture converted with at most
// 1 … 9 colours as they arrive from the window's conversion worker, and the
// floating layer strip holds one button per colour of the chosen one (split
// into layer records on the global thread pool). Strip and distribute-view
// clicks only change what the canvas shows; the output is always one SVG
// document written to the shown picture's svgPath: the whole chosen
// conversion in tab 1, the single-layer conversion in tab 0.
//
// Work that a newer picture or choice supersedes is dropped: every split
// carries a generation number and only the newest generation fills the
// strip; a single-layer request waits for the one already running for the
// same picture, and a request for a newer picture abandons it. The page
// never outlives a running worker thread (quit and waited for on errors and
// in the destructor; detached when it does not end in time).
//
// Upwards only by signals: the window forwards the conversion requests to
// its worker and the results to the slots below. A local save needs no
// account; the window asks for a login before a cloud upload. GUI thread
// only.

#include "ImageData.h"
#include "WorkerThreadEnd.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class LayerButton;
class LayerListButton;
class QAbstractButton;
class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QLayout;
class QLabel;
class QScrollArea;
class QScrollBar;
class QStackedWidget;
class QThread;
class TabButtons;
class UploadCanvasView;

namespace Jxen {
class JxFlowLayout;
}

class UploadLayerPageView : public QWidget {
    Q_OBJECT
public:
    explicit UploadLayerPageView(QWidget* parent = nullptr);
    ~UploadLayerPageView() override;

    void setImageData(IMAGE_DATA data);
    void querySVGLayer(IMAGE_DATA data);
    void querySingleLayer(IMAGE_DATA data);
    void updateLayerListSize();

    // Not used by the upload flow.
    void setImageDatas(QList<IMAGE_DATA> list);
    // Not used by the upload flow: walks the SVG file of the shown picture
    // (svgPath, opened for reading only) and writes each token's kind and
    // name to the debug log, never the document's text or attribute values;
    // an XML error is logged as a warning. True when the file was read to
    // its end without an error. The argument is not used.
    bool parseSVGData(QByteArray data);
    // The layers' document in the work file layer.svg; its path, empty when
    // it could not be written.
    QString saveSvgFile(QList<IMAGE_DATA> layers);
    IMAGE_DATA getImageData();
    void clearCache();
    void showScrollBar();
    static void clearLayout(QLayout* layout);

    // What the page holds (read by the window and by tests).
    int currentTab() const { return m_tab; }
    IMAGE_DATA basePicture() const { return m_base; }
    IMAGE_DATA shownPicture() const { return m_shown; }
    IMAGE_DATA singleLayerPicture() const { return m_single; }
    IMAGE_DATA multiLayerPicture() const { return m_multi; }
    TabButtons* tabBar() const { return m_tabBar; }
    QStackedWidget* stackedView() const { return m_stacked; }
    UploadCanvasView* canvas() const { return m_canvas; }
    QFrame* stripPanel() const { return m_stripPanel; }
    QScrollArea* stripArea() const { return m_stripArea; }
    QScrollBar* stripScrollBar() const { return m_stripBar; }
    QFrame* choicePanel() const { return m_choicePanel; }
    QFrame* loadingItem() const { return m_loading; }
    QButtonGroup* stripGroup() const { return m_stripGroup; }
    LayerButton* stackButton() const { return m_stackBtn; }
    LayerButton* distributeButton() const { return m_distributeBtn; }
    QList<LayerButton*> layerButtons() const;
    QList<LayerListButton*> choiceButtons() const { return m_choices; }
    Jxen::JxFlowLayout* choiceLayout() const { return m_choiceFlow; }
    Jxen::JxFlowLayout* distributeLayout() const { return m_distributeFlow; }
    bool isSingleLayerRunning() const;
    // Whether the step a tab switch defers (the canvas of tab 1, the
    // single-layer request of tab 0) is still to come.
    bool isTabStepPending() const { return m_tabStep.isActive(); }

public slots:
    void slot_imageConverResult(IMAGE_DATA result);
    void slot_imageToSVGResult(QList<IMAGE_DATA> imageDataList);
    void slot_colorData(IMAGE_DATA imageData);
    void slot_updateLayer(int index);
    void slot_prev();
    void slot_next();
    void slot_uploadLocal();

signals:
    void sig_nextPage(int index);
    void sig_prePage(int index);
    void loginFromInvalidLogin();
    void sig_showLoading();
    void sig_hideLoading();
    void sig_imageConverToSVG(QString imagePath, int count, bool isSelectSingle);
    void sig_imageConverSingleToSVG(QString imagePath, int count, bool isSelectSingle);
    void sig_uploadSvg(const QString& name, const QString& filePath, IMAGE_DATA baseImageData);
    void sig_uploadLocalSvg(IMAGE_DATA baseImageData);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void slot_layerBtnClicked(QAbstractButton* btn);

private:
    void initWin();
    void buildStripPanel();
    void buildChoicePanel();
    void resetStripGroup(bool checkStack);
    void startSplit(const IMAGE_DATA& conversion, bool checkStack);
    void fillStrip(const QList<IMAGE_DATA>& layers, bool checkStack);
    void onItemClicked(IMAGE_DATA layer);
    void showOnCanvas(IMAGE_DATA data);
    // A conversion choice made the shown one (its number the shown picture's
    // layers when above 0), the layer strip rebuilt from it.
    void showConversion(const IMAGE_DATA& imageData, int number);
    void onSingleLayerResult(const IMAGE_DATA& result, QThread* thread);
    void endSingleLayer(QThread* thread);
    void updateStripScrollBar();
    bool stripOverflows() const;
    bool writeOutput();

    IMAGE_DATA m_base;
    IMAGE_DATA m_shown;
    IMAGE_DATA m_single;
    IMAGE_DATA m_multi;
    int m_tab = 1;
    // The deferred step of the last tab switch: a later switch replaces it,
    // so a step never acts for a tab that is no longer shown.
    QTimer m_tabStep;
    std::function<void()> m_tabStepAction;

    TabButtons* m_tabBar = nullptr;
    QStackedWidget* m_stacked = nullptr;
    UploadCanvasView* m_canvas = nullptr;
    QScrollArea* m_distributeArea = nullptr;
    Jxen::JxFlowLayout* m_distributeFlow = nullptr;
    QFrame* m_stripPanel = nullptr;
    LayerButton* m_distributeBtn = nullptr;
    LayerButton* m_stackBtn = nullptr;
    QScrollArea* m_stripArea = nullptr;
    QHBoxLayout* m_stripLayout = nullptr;
    QScrollBar* m_stripBar = nullptr;
    QMetaObject::Connection m_stripValueLink;
    QFrame* m_choicePanel = nullptr;
    Jxen::JxFlowLayout* m_choiceFlow = nullptr;
    QFrame* m_loading = nullptr;
    QButtonGroup* m_stripGroup = nullptr;
    QButtonGroup* m_choiceGroup = nullptr;
    QList<LayerListButton*> m_choices;

    // The generation of the picture or choice whose layers fill the strip;
    // splits of older generations are dropped.
    quint64 m_splitGeneration = 0;
    // Single-layer conversion: the running request (one at a time) and the
    // picture generation it belongs to; every worker thread not yet ended,
    // for the page's end (within one bound together).
    QPointer<QThread> m_singleThread;
    quint64 m_singleGeneration = 0;
    quint64 m_pictureGeneration = 0;
    Jxen::WorkerThreads m_workers;
    // An upload asked for while the single-layer conversion still runs.
    enum class PendingUpload { None, Local, Cloud };
    PendingUpload m_uploadWhenReady = PendingUpload::None;
    bool waitForSingleLayer(PendingUpload upload);
};
