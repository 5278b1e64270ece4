#pragma once
// UploadCanvasView: the picture canvas of the upload pages. Shows one
// IMAGE_DATA fitted and centred on an optional checkerboard; zoom (buttons,
// typed percentage, Ctrl + wheel) and pan (wheel, middle button, mini-map)
// act on `view`, which maps picture to widget coordinates, each step
// multiplied on from the right (so it acts in screen space). A zoom or pan
// step that would leave less than 80 × 80 pixels of the picture visible is
// taken back.
//
// Tools (setCropType with a Manual_Type): the crop box (4…9), the click
// cut-out (1, on a worker of its own per click; further clicks are ignored
// while one runs), the eraser (2) and the restore brush (3). The canvas
// reports edits by signals and hands the edited record back through
// getImageData (which stores the view with it).

#include "ImageData.h"
#include "UploadEditTypes.h"

#include <QFrame>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QThread>
#include <QTransform>

namespace cv {
class Mat;
}

class AerialView;
class QLineEdit;
struct STRUCT_ELEMENT_DATA;
class QPushButton;

class UploadCanvasView : public QFrame {
    Q_OBJECT
public:
    explicit UploadCanvasView(QWidget* parent = nullptr);
    ~UploadCanvasView() override;

    void initData();
    void setImageData(IMAGE_DATA data);
    IMAGE_DATA getImageData();
    void setImage(const QImage& picture);
    void setImageFilePath(const QString& path);
    void setBaseImage(QImage picture) { originalImage = picture; }
    void setBaseImageData(IMAGE_DATA data) { baseImageData = data; }
    void setScale(float factor);
    double getScale() const { return scale; }
    void setShowMosaic(bool on);
    void setMosaicStep(int step);
    void setAerialViewVisible(bool allowed);
    void showScaleView(bool on);
    void setDrop(bool on) { drop = on; }
    void setRadius(float size);
    void setCropType(int tool);
    // Cuts the picture to the crop box; false (nothing changed) when the box
    // does not overlap the picture.
    bool applyCropImage();
    void erasePixelByPath(QPainterPath path);
    void restorePixelByPath(QPainterPath path);
    void clearCache();
    void ResetCursor(MOUSESHAPE shape);
    // Design elements handed to the canvas: it shows pictures only, so it
    // keeps and draws none of them and only repaints what it shows.
    void setElementDatas(const QList<STRUCT_ELEMENT_DATA>& elements);
    static QImage subtractImage(const QImage& a, const QImage& b);
    // The picture of the file, fitted within maxWidth × maxHeight when it is
    // larger (shrunk while it decodes, never enlarged), as OpenCV reads the
    // file: its own channels, alpha kept. A fitted picture replaces the file
    // (in the format its suffix names) only when the file is one of the
    // upload's work files; any other file is left as it is. Empty when the
    // file is not read (not a raster picture, past the size cap, damaged),
    // with what the user is told of it in `why`.
    static cv::Mat loadAndResizeImage(const QString& path, int maxWidth, int maxHeight, QString* why = nullptr);

    // State, for the pages and tests.
    QTransform viewTransform() const { return view; }
    float getBaseScale() const { return baseScale; }
    QRectF getCropRect() const { return cropRect; }
    QRectF getLastCropRect() const { return lastCropRect; }
    int getToolMode() const { return toolMode; }
    MOUSESHAPE getMouseShape() const { return mouseShape; }
    float getBrushSize() const { return brushSize; }
    QImage getDisplayImage() const { return displayImage; }
    bool isMattingPending() const { return m_mattingThread != nullptr; }
    // The thread of the click cut-out that runs (null when none does).
    QThread* mattingThread() const { return m_mattingThread; }
    bool isCropEditing() const { return cropEditing; }
    QHash<int, QPainterPath> getHandles() const { return handles; }
    // The picture's rectangle on screen.
    QRectF screenImageRect() const { return view.mapRect(imageRect); }
    // The visible part of the picture, in widget and in picture coordinates.
    QRect visibleWidgetRect() const;
    QRect visiblePictureRect() const;
    // The brush pen width in picture pixels at the current zoom.
    int brushPenWidth() const;
    AerialView* aerialView() const { return m_aerialView; }
    QPushButton* showOriginalButton() const { return m_showOriginalButton; }
    QLineEdit* zoomEdit() const { return m_zoomEdit; }
    QPushButton* zoomInButton() const { return m_zoomInButton; }
    QPushButton* zoomOutButton() const { return m_zoomOutButton; }
    QFrame* zoomFrame() const { return m_zoomFrame; }

public slots:
    void slot_showOriginalImage();
    void slot_showEditImage();
    void slot_canvasScale(float s);
    void slot_canvasIn();
    void slot_canvasOut();
    void slot_scaleEditingFinished();

signals:
    void sig_canvasScale(float s);
    void sig_saveAction();
    void sig_choseMatting();
    void sig_eraseMatting();
    void sig_imageMatting(const QPoint& point, IMAGE_DATA data);
    void sig_showLoading(bool on);
    void sig_replaceAction();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool zoomedIn() const { return scale - 1.0f > 0.00005f; }
    // Takes back the step when less than 80 × 80 pixels stay visible; true
    // when the step stands.
    bool keepVisible(const QTransform& oldView, const QRectF& oldCrop);
    void updateAerial(bool showWhenZoomed);
    void placeOverlays();
    void setZoomText(int percent);
    void startCrop(int tool);
    void moveCrop(const QPointF& p);
    bool resizeCrop(const QPointF& p);
    void buildHandles();
    void brush(const QPainterPath& path, bool erase);
    void finishStroke();
    void requestMatting(const QPoint& widgetPoint);
    void onMattingResult(IMAGE_DATA result);
    void drawOriginal(QPainter& painter);

    IMAGE_DATA imageData;
    IMAGE_DATA baseImageData;
    QImage displayImage;
    QImage originalImage;
    QRectF imageRect;
    QTransform view;
    float baseScale = 1.0f;
    float scale = 1.0f;
    bool showMosaic = true;
    int mosaicStep = 20;
    QRectF cropRect;
    QRectF lastCropRect;
    bool cropEditing = false;
    QHash<int, QPainterPath> handles;
    QList<int> handleOrder;
    int toolMode = -1;
    MOUSESHAPE mouseShape = SHAPE_ARROW;
    float brushSize = 50.0f;
    QPainterPath strokePath;
    QPointF lastPoint;
    bool drop = true;
    bool showingOriginal = false;
    bool aerialAllowed = false;
    bool m_stroking = false;  // a brush stroke started with a left press

    AerialView* m_aerialView = nullptr;
    QPushButton* m_showOriginalButton = nullptr;
    QFrame* m_zoomFrame = nullptr;
    QPushButton* m_zoomOutButton = nullptr;
    QLineEdit* m_zoomEdit = nullptr;
    QPushButton* m_zoomInButton = nullptr;
    QPointer<QThread> m_mattingThread;
};
