#include "UploadCanvasView.h"
#include "FileUtil.h"

#include "AerialView.h"
#include "ImageProcess.h"
#include "PictureFit.h"
#include "RIVadirerFiles.h"
#include "imgloader.h"
#include "UploadZoomSteps.h"
#include "DorvikLog.h"
#include "WorkerThreadEnd.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QImageWriter>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QFile>
#include <QThread>
#include <QWheelEvent>

#include <cmath>

namespace {

QTransform scaleAbout(double cx, double cy, double sx, double sy)
{
    return QTransform::fromTranslate(-cx, -cy) * QTransform::fromScale(sx, sy) * QTransform::fromTranslate(cx, cy);
}

QTransform scaleAbout(double cx, double cy, double s)
{
    return scaleAbout(cx, cy, s, s);
}

// Maps a picture of the size `picture`, scaled by s, with its centre onto
// the canvas's exact middle: a middle rounded down to whole pixels left the
// last column or row of a fitted picture uncovered, a strip of checkerboard
// beside the overlays at the bottom right.
QTransform centredFit(const QSize& canvas, const QSize& picture, double s)
{
    const double cx = canvas.width() / 2.0;
    const double cy = canvas.height() / 2.0;
    return QTransform::fromTranslate(cx - picture.width() / 2.0, cy - picture.height() / 2.0) * scaleAbout(cx, cy, s);
}

// The picture of a button on a dark pill, drawn at 40 % while the button is
// disabled, as its text is.
QIcon dimmedWhenDisabled(const QString& path)
{
    const QPixmap picture(path);
    QPixmap dimmed(picture.size());
    dimmed.fill(Qt::transparent);
    QPainter painter(&dimmed);
    painter.setOpacity(0.4);
    painter.drawPixmap(0, 0, picture);
    painter.end();
    QIcon icon(picture);
    icon.addPixmap(dimmed, QIcon::Disabled);
    return icon;
}

bool isCropTool(int tool)
{
    return tool >= MANUAL_CROP_FREE && tool <= MANUAL_CROP_4_3;
}

}  // namespace

UploadCanvasView::UploadCanvasView(QWidget* parent) : QFrame(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::WheelFocus);

    m_showOriginalButton = new QPushButton(tr("cut_showOriginal"), this);
    m_showOriginalButton->setObjectName(QStringLiteral("UPLOAD_VIEW_ORIGINAL_BTN"));
    m_showOriginalButton->setCursor(Qt::PointingHandCursor);
    m_showOriginalButton->setEnabled(false);
    m_showOriginalButton->setFixedHeight(36);
    m_showOriginalButton->setMinimumWidth(108);
    m_showOriginalButton->setIcon(dimmedWhenDisabled(QStringLiteral(":/images/upload_page/viewOrig.png")));
    m_showOriginalButton->adjustSize();
    m_showOriginalButton->setFixedHeight(36);
    connect(m_showOriginalButton, &QPushButton::pressed, this, &UploadCanvasView::slot_showOriginalImage);
    connect(m_showOriginalButton, &QPushButton::released, this, &UploadCanvasView::slot_showEditImage);

    m_zoomFrame = new QFrame(this);
    m_zoomFrame->setObjectName(QStringLiteral("UPLOAD_TITLE_FRAME"));
    m_zoomFrame->setFixedSize(120, 36);
    m_zoomInButton = new QPushButton(m_zoomFrame);
    m_zoomOutButton = new QPushButton(m_zoomFrame);
    for (QPushButton* button : {m_zoomInButton, m_zoomOutButton}) {
        button->setFixedSize(20, 20);
        button->setIconSize(QSize(20, 20));
        button->setCursor(Qt::PointingHandCursor);
    }
    m_zoomInButton->setObjectName(QStringLiteral("UPLOAD_IN_PB"));
    m_zoomOutButton->setObjectName(QStringLiteral("UPLOAD_OUT_PB"));
    connect(m_zoomInButton, &QPushButton::clicked, this, &UploadCanvasView::slot_canvasIn);
    connect(m_zoomOutButton, &QPushButton::clicked, this, &UploadCanvasView::slot_canvasOut);

    m_zoomEdit = new QLineEdit(m_zoomFrame);
    m_zoomEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_zoomEdit->setAlignment(Qt::AlignCenter);
    QFont font = m_zoomEdit->font();
    font.setPixelSize(14);
    m_zoomEdit->setFont(font);
    m_zoomEdit->setText(QStringLiteral("100%"));
    m_zoomEdit->setStyleSheet(QStringLiteral(
        "QLineEdit{background: transparent;border:none;color: #FFFFFF;}QLineEdit::cursor { color: red; }"));
    m_zoomEdit->setProperty("scale", 100);
    m_zoomEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9%]*")), m_zoomEdit));
    connect(m_zoomEdit, &QLineEdit::editingFinished, this, &UploadCanvasView::slot_scaleEditingFinished);

    auto* zoomLayout = new QHBoxLayout(m_zoomFrame);
    zoomLayout->setContentsMargins(10, 0, 10, 0);
    zoomLayout->setSpacing(0);
    zoomLayout->addWidget(m_zoomOutButton);
    zoomLayout->addWidget(m_zoomEdit);
    zoomLayout->addWidget(m_zoomInButton);
    m_zoomFrame->hide();

    m_aerialView = new AerialView(this);
    m_aerialView->hide();
    m_aerialView->move(0, 0);
    connect(m_aerialView, &AerialView::sig_aerialViewMove, this, [this](int dx, int dy) {
        const QTransform oldView = view;
        const QRectF oldCrop = cropRect;
        const QTransform t = QTransform::fromTranslate(dx, dy);
        view = view * t;
        cropRect = cropRect.translated(dx, dy);
        keepVisible(oldView, oldCrop);
        m_aerialView->setRect(visiblePictureRect());
        update();
    });

    connect(this, &UploadCanvasView::sig_canvasScale, this, &UploadCanvasView::slot_canvasScale);
}

UploadCanvasView::~UploadCanvasView()
{
    // A running click cut-out ends on its own (let go, not waited for); its
    // thread's finished signal deletes worker and thread, and its result no
    // longer reaches this canvas.
    Jxen::releaseWorkerThread(m_mattingThread, lcDorvik, "upload canvas: a click cut-out");
}

// -------------------------------------------------------------- record

void UploadCanvasView::initData()
{
    toolMode = -1;
    ResetCursor(SHAPE_ARROW);
}

void UploadCanvasView::setImageData(IMAGE_DATA data)
{
    imageData = data;
    m_showOriginalButton->setEnabled(data.isEdited);
    setImage(imageData.curImage);
    m_aerialView->setImage(imageData.curImage);
    if (!imageData.viewTransform.isIdentity()) {
        view = imageData.viewTransform;
        baseScale = imageData.viewScale;
        scale = float(view.m22()) / baseScale;
    } else {
        scale = 1.0f;
    }
    emit sig_canvasScale(scale);
    scale = QString::number(scale, 'f', 2).toFloat();
    if (zoomedIn()) {
        m_aerialView->show();
        m_aerialView->setRect(visiblePictureRect());
    } else {
        m_aerialView->hide();
    }
    update();
}

IMAGE_DATA UploadCanvasView::getImageData()
{
    imageData.viewTransform = view;
    imageData.viewScale = baseScale;
    return imageData;
}

void UploadCanvasView::setImage(const QImage& picture)
{
    cropRect = QRectF();
    if (picture.isNull())
        return;
    displayImage = picture;
    const double w = picture.width();
    const double h = picture.height();
    imageRect = QRectF(0, 0, w, h);
    const double W = width();
    const double H = height();
    const double s = (w / h > W / H) ? W / w : H / h;
    view = centredFit(size(), picture.size(), s);
    baseScale = float(view.m22());
}

void UploadCanvasView::setImageFilePath(const QString& path)
{
    cropRect = QRectF();
    QFile file(path);
    const QImage picture = file.open(QIODevice::ReadOnly) ? renderSvgImage(file.readAll()) : QImage();
    if (picture.isNull())
        return;
    displayImage = picture;
    imageData.curImage = picture;
    imageData.svgPath = path;
    const double w = picture.width();
    const double h = picture.height();
    imageRect = QRectF(0, 0, w, h);
    const double W = width();
    const double H = height();
    double s;
    if (w > h)
        s = (H / W >= h / w) ? W / w : H / h;
    else
        s = H / h;
    view = centredFit(size(), picture.size(), s);
    baseScale = float(view.m22());
    update();
}

void UploadCanvasView::setElementDatas(const QList<STRUCT_ELEMENT_DATA>&)
{
    update();
}

void UploadCanvasView::clearCache()
{
    originalImage = QImage();
    displayImage = QImage();
    imageData = IMAGE_DATA();
    baseImageData = IMAGE_DATA();
}

// ------------------------------------------------------- view helpers

QRect UploadCanvasView::visibleWidgetRect() const
{
    const QRectF s = view.mapRect(imageRect);
    return QRect(int(s.x()), int(s.y()), int(s.width()), int(s.height())) & rect();
}

QRect UploadCanvasView::visiblePictureRect() const
{
    return view.inverted().mapRect(visibleWidgetRect());
}

bool UploadCanvasView::keepVisible(const QTransform& oldView, const QRectF& oldCrop)
{
    const QRect visible = visibleWidgetRect();
    if (visible.width() >= 80 && visible.height() >= 80)
        return true;
    view = oldView;
    cropRect = oldCrop;
    scale = float(view.m22()) / baseScale;
    return false;
}

void UploadCanvasView::updateAerial(bool showWhenZoomed)
{
    if (zoomedIn()) {
        if (showWhenZoomed) {
            m_aerialView->show();
            m_aerialView->setRect(visiblePictureRect());
        }
    } else {
        m_aerialView->hide();
    }
}

void UploadCanvasView::placeOverlays()
{
    const int W = width();
    const int H = height();
    m_aerialView->setGeometry(8, H - m_aerialView->height() - 8, m_aerialView->width(), m_aerialView->height());
    const QSize button = m_showOriginalButton->size();
    m_showOriginalButton->move(W - button.width() - 8, H - button.height() - 8);
    // The zoom pill sits 8 px left of the button; on a canvas too narrow for
    // both in one row (the layer page in a small window) it stands above the
    // button, right-aligned with it, instead of running off the left edge.
    const int besideX = W - button.width() - m_zoomFrame->width() - 16;
    if (besideX >= 8)
        m_zoomFrame->move(besideX, H - m_zoomFrame->height() - 8);
    else
        m_zoomFrame->move(qMax(0, W - m_zoomFrame->width() - 8), H - button.height() - m_zoomFrame->height() - 16);
}

// --------------------------------------------------------------- zoom

void UploadCanvasView::setScale(float factor)
{
    const QTransform oldView = view;
    const QRectF oldCrop = cropRect;
    const QTransform t = scaleAbout(width() / 2, height() / 2, factor);
    view = view * t;
    cropRect = t.mapRect(cropRect);
    scale = float(view.m22()) / baseScale;
    if (zoomedIn()) {
        keepVisible(oldView, oldCrop);
        if (aerialAllowed) {
            m_aerialView->show();
            m_aerialView->setRect(visiblePictureRect());
        }
    } else {
        m_aerialView->hide();
    }
    update();
}

void UploadCanvasView::setZoomText(int percent)
{
    disconnect(m_zoomEdit, &QLineEdit::editingFinished, this, &UploadCanvasView::slot_scaleEditingFinished);
    m_zoomEdit->setText(QStringLiteral("%1%").arg(percent));
    connect(m_zoomEdit, &QLineEdit::editingFinished, this, &UploadCanvasView::slot_scaleEditingFinished);
}

void UploadCanvasView::slot_canvasIn()
{
    const int a = qRound(m_zoomEdit->property("scale").toDouble());
    const int b = UploadZoomSteps::stepIn(a);
    if (b == a || a <= 0)
        return;
    if (b == UploadZoomSteps::kMax)
        m_zoomInButton->setEnabled(false);
    m_zoomOutButton->setEnabled(true);
    setScale(float(double(b) / a));
    setZoomText(b);
    m_zoomEdit->setProperty("scale", b);
}

void UploadCanvasView::slot_canvasOut()
{
    const int a = qRound(m_zoomEdit->property("scale").toDouble());
    const int b = UploadZoomSteps::stepOut(a);
    if (b == a || a <= 0)
        return;
    if (b == UploadZoomSteps::kMin)
        m_zoomOutButton->setEnabled(false);
    m_zoomInButton->setEnabled(true);
    m_zoomEdit->setProperty("scale", b);
    setZoomText(b);
    setScale(float(double(b) / a));
}

void UploadCanvasView::slot_scaleEditingFinished()
{
    const int c = UploadZoomSteps::typed(m_zoomEdit->text());
    const double b = m_zoomEdit->property("scale").toDouble();
    if (b > 0)
        setScale(float(c / b));
    setZoomText(c);
    m_zoomEdit->setProperty("scale", c);
}

void UploadCanvasView::slot_canvasScale(float s)
{
    m_zoomEdit->setProperty("scale", double(s) * 100.0);
    setZoomText(int(s * 100.0f));
}

void UploadCanvasView::setShowMosaic(bool on)
{
    showMosaic = on;
    update();
}

void UploadCanvasView::setMosaicStep(int step)
{
    mosaicStep = qMax(1, step);
    update();
}

void UploadCanvasView::setAerialViewVisible(bool allowed)
{
    aerialAllowed = allowed;
    if (allowed && zoomedIn()) {
        m_aerialView->show();
        m_aerialView->setRect(visiblePictureRect());
    }
}

void UploadCanvasView::showScaleView(bool on)
{
    m_zoomFrame->setVisible(on);
}

void UploadCanvasView::setRadius(float size)
{
    brushSize = size;
    if (toolMode == MANUAL_ERASE)
        ResetCursor(SHAPE_ERASE);
    else if (toolMode == MANUAL_RESTORE)
        ResetCursor(SHAPE_RESTORE);
}

void UploadCanvasView::wheelEvent(QWheelEvent* event)
{
    if (!drop) {
        event->ignore();
        return;
    }
    const bool forward = event->angleDelta().y() > 0;
    const QTransform oldView = view;
    const QRectF oldCrop = cropRect;
    if (event->modifiers() == Qt::ControlModifier) {
        if (forward && scale == 6.0f) {
            event->ignore();
            return;
        }
        const QPointF p = event->position();
        const QTransform t = scaleAbout(p.x(), p.y(), forward ? 1.05 : 0.95);
        view = view * t;
        cropRect = t.mapRect(cropRect);
        scale = float(view.m22()) / baseScale;
        if (!zoomedIn()) {
            if (m_aerialView->isVisible())
                m_aerialView->hide();
        } else {
            keepVisible(oldView, oldCrop);
            if (aerialAllowed) {
                m_aerialView->show();
                m_aerialView->setRect(visiblePictureRect());
            }
        }
        float s = float(view.m22()) / baseScale;
        if (s > 6.0f || s < 0.3f) {
            const float bound = s > 6.0f ? 6.0f : 0.3f;
            const QTransform clamp = scaleAbout(p.x(), p.y(), bound / s);
            view = view * clamp;
            cropRect = clamp.mapRect(cropRect);
            s = bound;
        }
        scale = s;
        emit sig_canvasScale(s);
        update();
        event->accept();
        return;
    }

    const double step = forward ? 50.0 : -50.0;
    view = view * QTransform::fromTranslate(0, step);
    const QRectF screen = view.mapRect(imageRect);
    double correction = 0;
    if (step < 0 && screen.top() + screen.height() < height() - 1)
        correction = (height() - 1) - (screen.top() + screen.height());
    else if (step > 0 && screen.top() > 0)
        correction = -screen.top();
    view = view * QTransform::fromTranslate(0, correction);
    cropRect.translate(0, step + correction);
    scale = QString::number(scale, 'f', 2).toFloat();
    if (keepVisible(oldView, oldCrop))
        m_aerialView->setRect(visiblePictureRect());
    update();
    event->accept();
}

// ------------------------------------------------------------- tools

void UploadCanvasView::setCropType(int tool)
{
    toolMode = tool;
    switch (tool) {
    case MANUAL_PICK:
        cropRect = QRectF();
        ResetCursor(SHAPE_PICK);
        break;
    case MANUAL_ERASE:
        cropRect = QRectF();
        ResetCursor(SHAPE_ERASE);
        break;
    case MANUAL_RESTORE:
        cropRect = QRectF();
        ResetCursor(SHAPE_RESTORE);
        break;
    default:
        if (isCropTool(tool)) {
            startCrop(tool);
            ResetCursor(SHAPE_ARROW);
            m_showOriginalButton->setEnabled(false);
            update();
            return;
        }
        ResetCursor(SHAPE_ARROW);
        break;
    }
    m_showOriginalButton->setEnabled(imageData.isEdited);
    update();
}

void UploadCanvasView::ResetCursor(MOUSESHAPE shape)
{
    mouseShape = shape;
    auto imageCursor = [](const char* path, Qt::CursorShape fallback, bool topLeftHotSpot = false) {
        const QPixmap pixmap{QString::fromLatin1(path)};
        if (pixmap.isNull())
            return QCursor(fallback);
        return topLeftHotSpot ? QCursor(pixmap, 0, 0) : QCursor(pixmap);
    };
    switch (shape) {
    case SHAPE_ARROW: setCursor(Qt::ArrowCursor); break;
    case SHAPE_LEFT_EDGE:
    case SHAPE_RIGHT_EDGE: setCursor(imageCursor(":/images/ToolBar_icon/left_right.png", Qt::SizeHorCursor)); break;
    case SHAPE_TOP_EDGE:
    case SHAPE_BOTTOM_EDGE: setCursor(imageCursor(":/images/ToolBar_icon/top_bottom.png", Qt::SizeVerCursor)); break;
    case SHAPE_TOP_LEFT:
    case SHAPE_BOTTOM_RIGHT:
        setCursor(imageCursor(":/images/ToolBar_icon/right_bottom.png", Qt::SizeFDiagCursor));
        break;
    case SHAPE_TOP_RIGHT:
    case SHAPE_BOTTOM_LEFT: setCursor(imageCursor(":/images/ToolBar_icon/right_top.png", Qt::SizeBDiagCursor)); break;
    case SHAPE_PICK: setCursor(imageCursor(":/images/upload_page/mouse_chose.png", Qt::CrossCursor, true)); break;
    case SHAPE_ERASE:
    case SHAPE_RESTORE: {
        const int d = int(brushSize);
        QImage circle(int(brushSize + 4), int(brushSize + 4), QImage::Format_ARGB32);
        circle.fill(Qt::transparent);
        QPainter painter(&circle);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, 4));
        painter.setBrush(Qt::NoBrush);
        painter.setOpacity(0.8);
        painter.setBrush(QColor(QStringLiteral("#FFFFFF")));
        painter.drawEllipse(QRect(2, 2, d, d));
        painter.end();
        setCursor(QCursor(QPixmap::fromImage(circle)));
        break;
    }
    default: break;
    }
}

// --------------------------------------------------------------- crop

void UploadCanvasView::startCrop(int tool)
{
    imageData.viewTransform = QTransform();
    setImageData(imageData);
    m_aerialView->hide();
    const QRectF r = screenImageRect();
    const double w = r.width();
    const double h = r.height();
    const double m = std::min(w, h);
    QSizeF size;
    switch (tool) {
    case MANUAL_CROP_FREE: size = QSizeF(w, h); break;
    case MANUAL_CROP_1_1: size = QSizeF(m, m); break;
    case MANUAL_CROP_2_3:
        size = w > h ? QSizeF(2 * h / 3, h) : (w / h < 2.0 / 3.0 ? QSizeF(w, 3 * w / 2) : QSizeF(2 * w / 3, w));
        break;
    case MANUAL_CROP_3_2: size = QSizeF(m, 2 * m / 3); break;
    case MANUAL_CROP_3_4:
        size = w > h ? QSizeF(3 * h / 4, h) : (w / h < 0.75 ? QSizeF(w, 4 * w / 3) : QSizeF(3 * w / 4, w));
        break;
    case MANUAL_CROP_4_3: size = QSizeF(m, 3 * m / 4); break;
    default: return;
    }
    size = QSizeF(float(size.width()), float(size.height()));
    if (tool == MANUAL_CROP_FREE)
        cropRect = QRectF(r.topLeft(), size);
    else
        cropRect =
            QRectF(r.center().x() - size.width() / 2, r.center().y() - size.height() / 2, size.width(), size.height());
}

void UploadCanvasView::buildHandles()
{
    handles.clear();
    handleOrder.clear();
    if (!isCropTool(toolMode) || cropRect.width() <= 0 || cropRect.height() <= 0)
        return;
    const double x = cropRect.x();
    const double y = cropRect.y();
    const double w = cropRect.width();
    const double h = cropRect.height();
    QPainterPath box;
    box.addRect(cropRect);
    auto corner = [&](double cx, double cy, int shape) {
        QPainterPath square;
        square.addRect(QRectF(int(cx), int(cy), 20, 20));
        handles.insert(shape, square.subtracted(box));
        handleOrder << shape;
    };
    corner(x - 3, y - 3, SHAPE_TOP_LEFT);
    corner(x + w - 17, y - 3, SHAPE_TOP_RIGHT);
    corner(x + w - 17, y + h - 17, SHAPE_BOTTOM_RIGHT);
    corner(x - 3, y + h - 17, SHAPE_BOTTOM_LEFT);
    if (toolMode == MANUAL_CROP_FREE) {
        auto edge = [&](const QRectF& r, int shape) {
            QPainterPath path;
            path.addRect(r);
            handles.insert(shape, path);
            handleOrder << shape;
        };
        edge(QRectF(x - 3, y + h / 2 - 15, 6, 30), SHAPE_LEFT_EDGE);
        edge(QRectF(x + w / 2 - 15, y - 3, 30, 6), SHAPE_TOP_EDGE);
        edge(QRectF(x + w - 3, y + h / 2 - 15, 6, 30), SHAPE_RIGHT_EDGE);
        edge(QRectF(x + w / 2 - 15, y + h - 3, 30, 6), SHAPE_BOTTOM_EDGE);
    }
}

void UploadCanvasView::moveCrop(const QPointF& p)
{
    cropEditing = true;
    cropRect.translate(p - lastPoint);
    const QRectF r = screenImageRect();
    if (cropRect.right() > r.right())
        cropRect.translate(-float(cropRect.right() - r.right()), 0);
    else if (cropRect.left() < r.left())
        cropRect.translate(float(r.left() - cropRect.left()), 0);
    if (cropRect.bottom() > r.bottom())
        cropRect.translate(0, -float(cropRect.bottom() - r.bottom()));
    else if (cropRect.top() < r.top())
        cropRect.translate(0, float(r.top() - cropRect.top()));
}

bool UploadCanvasView::resizeCrop(const QPointF& p)
{
    const double x = cropRect.x();
    const double y = cropRect.y();
    const double w = cropRect.width();
    const double h = cropRect.height();
    QPointF a;
    bool ignored = false;
    bool horizontal = true;
    bool vertical = true;
    switch (mouseShape) {
    case SHAPE_LEFT_EDGE:
        a = {x + w, y + h / 2};
        ignored = p.x() > x + w;
        vertical = false;
        break;
    case SHAPE_RIGHT_EDGE:
        a = {x, y + h / 2};
        ignored = p.x() < x;
        vertical = false;
        break;
    case SHAPE_TOP_EDGE:
        a = {x + w / 2, y + h};
        ignored = p.y() > y + h;
        horizontal = false;
        break;
    case SHAPE_BOTTOM_EDGE:
        a = {x + w / 2, y};
        ignored = p.y() < y;
        horizontal = false;
        break;
    case SHAPE_TOP_LEFT:
        a = {x + w, y + h};
        ignored = p.x() > a.x() || p.y() > a.y();
        break;
    case SHAPE_TOP_RIGHT:
        a = {x, y + h};
        ignored = p.x() < a.x() || p.y() > a.y();
        break;
    case SHAPE_BOTTOM_LEFT:
        a = {x + w, y};
        ignored = p.x() > a.x() || p.y() < a.y();
        break;
    case SHAPE_BOTTOM_RIGHT:
        a = {x, y};
        ignored = p.x() < a.x() || p.y() < a.y();
        break;
    default: return false;
    }
    if (ignored)
        return false;
    cropEditing = true;
    double fx = 1.0;
    double fy = 1.0;
    const bool cornerHandle = mouseShape >= SHAPE_TOP_LEFT;
    if (cornerHandle && toolMode == MANUAL_CROP_FREE) {
        // Each axis by itself; a previous pointer on the anchor's row or
        // column would divide by zero: that axis keeps its size.
        const double nx = p.x() - a.x();
        const double dx = lastPoint.x() - a.x();
        const double ny = p.y() - a.y();
        const double dy = lastPoint.y() - a.y();
        fx = nx == 0 ? 0.0 : (dx == 0 ? 1.0 : nx / dx);
        fy = ny == 0 ? 0.0 : (dy == 0 ? 1.0 : ny / dy);
    } else {
        const double now = std::hypot(p.x() - a.x(), p.y() - a.y());
        const double before = std::hypot(lastPoint.x() - a.x(), lastPoint.y() - a.y());
        const double f = (now == 0 || before == 0) ? 1.0 : now / before;
        fx = f;
        fy = f;
    }
    if (!std::isfinite(fx) || !std::isfinite(fy))
        return false;
    cropRect = scaleAbout(a.x(), a.y(), horizontal ? fx : 1.0, vertical ? fy : 1.0).mapRect(cropRect);

    const QRectF r = screenImageRect();
    const bool left = mouseShape == SHAPE_LEFT_EDGE || mouseShape == SHAPE_TOP_LEFT || mouseShape == SHAPE_BOTTOM_LEFT;
    const bool right =
        mouseShape == SHAPE_RIGHT_EDGE || mouseShape == SHAPE_TOP_RIGHT || mouseShape == SHAPE_BOTTOM_RIGHT;
    const bool top = mouseShape == SHAPE_TOP_EDGE || mouseShape == SHAPE_TOP_LEFT || mouseShape == SHAPE_TOP_RIGHT;
    const bool bottom =
        mouseShape == SHAPE_BOTTOM_EDGE || mouseShape == SHAPE_BOTTOM_LEFT || mouseShape == SHAPE_BOTTOM_RIGHT;
    if (left && cropRect.left() < r.left())
        cropRect.setLeft(r.left());
    if (right && cropRect.right() > r.right())
        cropRect.setWidth(r.right() - cropRect.left());
    if (top && cropRect.top() < r.top())
        cropRect.setTop(r.top());
    if (bottom && cropRect.bottom() > r.bottom())
        cropRect.setHeight(r.bottom() - cropRect.top());
    return true;
}

bool UploadCanvasView::applyCropImage()
{
    mouseShape = SHAPE_ARROW;
    const QRectF c = cropRect & screenImageRect();
    if (c.width() <= 0 || c.height() <= 0 || displayImage.isNull()) {
        qCWarning(lcDorvik) << "crop refused: the box does not overlap the picture";
        return false;
    }
    const QRectF mapped = view.inverted().mapRect(c);
    const int left = int(mapped.left());
    const int top = int(mapped.top());
    QRect q(left, top, int(std::ceil(mapped.right() - left)), int(std::ceil(mapped.bottom() - top)));
    q &= displayImage.rect();
    if (q.isEmpty())
        return false;
    QImage cut = displayImage.copy(q);
    if (cut.format() != QImage::Format_ARGB32)
        cut = cut.convertToFormat(QImage::Format_ARGB32);
    const QString path = UploadWorkDir::ensure() + QStringLiteral("/cropImage.png");
    if (!FileUtil::saveImage(cut, path))
        qCWarning(lcDorvik) << "saving the cropped picture failed";

    static const char* const names[] = {"free", "1x1", "2x3", "3x2", "3x4", "4x3"};
    imageData.viewTransform = QTransform();
    imageData.viewScale = 1.0f;
    imageData.baseImagePath = path;
    imageData.curImagePath = path;
    imageData.baseImage = cut;
    imageData.curImage = cut;
    imageData.isEdited = true;
    imageData.cropType =
        isCropTool(toolMode) ? QString::fromLatin1(names[toolMode - MANUAL_CROP_FREE]) : QStringLiteral("original");
    setImageData(imageData);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setImage(cut);
    lastCropRect = QRectF(q);
    cropRect = QRectF();
    m_showOriginalButton->setEnabled(true);
    toolMode = -1;
    return true;
}

// ------------------------------------------------------------- brushes

int UploadCanvasView::brushPenWidth() const
{
    return view.m22() == 0 ? 0 : int(brushSize / view.m22());
}

void UploadCanvasView::brush(const QPainterPath& path, bool erase)
{
    if (displayImage.isNull())
        return;
    if (displayImage.format() != QImage::Format_ARGB32)
        displayImage = displayImage.convertToFormat(QImage::Format_ARGB32);
    const QTransform inverse = view.inverted();
    const QRectF grown = path.boundingRect().adjusted(-brushSize, -brushSize, brushSize, brushSize);
    // Only the stroke's grown bounds within the picture are painted and scanned.
    const QRectF bounds = inverse.mapRect(grown) & QRectF(displayImage.rect());
    const QRect area = bounds.toAlignedRect() & displayImage.rect();
    if (area.isEmpty())
        return;
    QImage mask(area.size(), QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-area.topLeft());
        painter.setPen(QPen(QColor(0, 0, 255, 50), brushPenWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(inverse.map(path));
    }
    QImage source;
    if (!erase) {
        source = imageData.baseImage.convertToFormat(QImage::Format_ARGB32);
        if (source.isNull())
            return;
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y - area.top()));
        auto* line = reinterpret_cast<QRgb*>(displayImage.scanLine(y));
        const QRgb* src =
            (!erase && y < source.height()) ? reinterpret_cast<const QRgb*>(source.constScanLine(y)) : nullptr;
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qAlpha(m[x - area.left()]) == 0)
                continue;
            if (erase) {
                if (qAlpha(line[x]) != 0)
                    line[x] = 0;
            } else if (src && x < source.width()) {
                line[x] = src[x];
            }
        }
    }
    imageData.isEdited = true;
    if (erase)
        imageData.eraseRemoveBg = true;
    m_showOriginalButton->setEnabled(true);
}

void UploadCanvasView::erasePixelByPath(QPainterPath path)
{
    brush(path, true);
}

void UploadCanvasView::restorePixelByPath(QPainterPath path)
{
    brush(path, false);
}

void UploadCanvasView::finishStroke()
{
    strokePath = QPainterPath();
    const bool erase = toolMode == MANUAL_ERASE;
    if (!imageData.curImagePath.isEmpty()) {
        const bool saved = erase ? FileUtil::saveImage(displayImage, imageData.curImagePath)
                                 : FileUtil::saveImage(displayImage, imageData.curImagePath, "PNG");
        if (!saved)
            qCWarning(lcDorvik) << "saving the edited picture failed";
    }
    imageData.curImage = displayImage;
    imageData.isEdited = true;
    if (erase)
        emit sig_eraseMatting();
    else
        emit sig_saveAction();
}

// ------------------------------------------------------ click cut-out

void UploadCanvasView::requestMatting(const QPoint& widgetPoint)
{
    const QPointF mapped = view.inverted().map(QPointF(widgetPoint));
    const QPoint q(qRound(mapped.x()), qRound(mapped.y()));
    QImage picture = imageData.curImage;
    if (!picture.rect().contains(q))
        return;
    if (picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_ARGB32);
    if (qAlpha(picture.pixel(q)) == 0)
        return;
    ImageProcess* worker = nullptr;
    QThread* thread = makeImageProcessThread(worker, nullptr);
    if (!thread)
        return;  // the program's end has begun
    emit sig_showLoading(true);
    m_mattingThread = thread;
    connect(worker, &ImageProcess::sig_imageConverResult, this, [this, thread](IMAGE_DATA result) {
        if (thread == m_mattingThread)
            onMattingResult(result);
        thread->quit();
    });
    thread->start();
    const auto request = connect(this, &UploadCanvasView::sig_imageMatting, worker, &ImageProcess::slot_imageMatting);
    emit sig_imageMatting(q, imageData);
    disconnect(request);
}

void UploadCanvasView::onMattingResult(IMAGE_DATA result)
{
    m_mattingThread = nullptr;
    imageData.curImage = result.curImage;
    imageData.viewTransform = view;
    imageData.viewScale = baseScale;
    imageData.isEdited = true;
    if (!imageData.curImagePath.isEmpty() && !FileUtil::saveImage(imageData.curImage, imageData.curImagePath))
        qCWarning(lcDorvik) << "saving the cut-out picture failed";
    imageData.selectRemoveBg = true;
    setImageData(imageData);
    emit sig_choseMatting();
    emit sig_showLoading(false);
}

QImage UploadCanvasView::subtractImage(const QImage& a, const QImage& b)
{
    return ImageProcess::subtractImage(a, b);
}

cv::Mat UploadCanvasView::loadAndResizeImage(const QString& path, int maxWidth, int maxHeight, QString* why)
{
    QString told;
    QSize onFile;
    const QImage picture = picturefit::read(path, maxWidth, maxHeight, &told, &onFile);
    cv::Mat mat;
    if (!picture.isNull() && picture.size() == onFile) {
        mat = RIVadirer::Files::read(path);
    } else if (!picture.isNull()) {
        // The fitted picture as its file would hold it.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const bool ownFormat = QImageWriter(&buffer, QFileInfo(path).suffix().toLatin1()).write(picture);
        if (!ownFormat) {
            bytes.clear();
            buffer.seek(0);
            QImageWriter(&buffer, "png").write(picture);
        }
        if (ownFormat && UploadWorkDir::holds(path))
            UploadWorkDir::writeFile(path, bytes);
        mat = RIVadirer::Files::decode(bytes);
    }
    if (mat.empty()) {
        qCDebug(lcDorvik) << "loadAndResizeImage: the picture could not be read";
        if (why)
            *why = told.isEmpty() ? ImgLoader::refusalText(ImgLoader::Refusal::Unreadable) : told;
        return cv::Mat();
    }
    if (why)
        why->clear();
    return mat;
}

// -------------------------------------------------------------- events

void UploadCanvasView::slot_showOriginalImage()
{
    showingOriginal = true;
    update();
}

void UploadCanvasView::slot_showEditImage()
{
    showingOriginal = false;
    update();
}

void UploadCanvasView::mousePressEvent(QMouseEvent* event)
{
    const QPointF p(event->pos());
    if (event->button() == Qt::MiddleButton || event->button() == Qt::RightButton) {
        lastPoint = p;
    } else if (event->button() == Qt::LeftButton) {
        lastPoint = p;
        if (cropRect.contains(p)) {
            if (handles.isEmpty())
                buildHandles();
            bool onHandle = false;
            for (int shape : qAsConst(handleOrder)) {
                if (handles.value(shape).boundingRect().contains(p)) {
                    ResetCursor(MOUSESHAPE(shape));
                    onHandle = true;
                    break;
                }
            }
            if (!onHandle)
                mouseShape = SHAPE_MOVE;
        }
        if (toolMode == MANUAL_ERASE || toolMode == MANUAL_RESTORE) {
            m_stroking = true;
            strokePath = QPainterPath();
            strokePath.moveTo(p);
            strokePath.lineTo(p + QPointF(1, 1));
            brush(QPainterPath(strokePath), toolMode == MANUAL_ERASE);
        } else if (toolMode == MANUAL_PICK) {
            if (m_mattingThread) {
                // A cut-out is still running on the current picture: ignored.
                event->accept();
                return;
            }
            const QPointF mapped = view.inverted().map(p);
            const QPoint q(qRound(mapped.x()), qRound(mapped.y()));
            const QImage& picture = imageData.curImage;
            if (picture.rect().contains(q) && qAlpha(picture.pixel(q)) == 0) {
                event->accept();
                return;
            }
            requestMatting(p.toPoint());
        }
    }
    update();
    QFrame::mousePressEvent(event);
}

void UploadCanvasView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p(event->pos());
    if (event->buttons() & Qt::LeftButton) {
        switch (mouseShape) {
        case SHAPE_ARROW:
        case SHAPE_PICK:
        case SHAPE_ERASE:
        case SHAPE_RESTORE:
            if (m_stroking && (toolMode == MANUAL_ERASE || toolMode == MANUAL_RESTORE)) {
                strokePath = QPainterPath();
                strokePath.moveTo(lastPoint);
                strokePath.lineTo(p);
                brush(QPainterPath(strokePath), toolMode == MANUAL_ERASE);
            }
            break;
        case SHAPE_MOVE:
            if (isCropTool(toolMode))
                moveCrop(p);
            break;
        default:
            if (!resizeCrop(p)) {
                // An ignored move: nothing changes, lastPoint included.
                QFrame::mouseMoveEvent(event);
                return;
            }
            break;
        }
    } else if (event->buttons() & Qt::MiddleButton) {
        if (!drop)
            return;
        const QTransform oldView = view;
        const QRectF oldCrop = cropRect;
        view = view * QTransform::fromTranslate(p.x() - lastPoint.x(), p.y() - lastPoint.y());
        keepVisible(oldView, oldCrop);
        m_aerialView->setRect(visiblePictureRect());
    } else if (event->buttons() == Qt::NoButton) {
        bool onHandle = false;
        for (int shape : qAsConst(handleOrder)) {
            if (handles.value(shape).boundingRect().contains(p)) {
                ResetCursor(MOUSESHAPE(shape));
                onHandle = true;
                break;
            }
        }
        if (!onHandle && mouseShape != SHAPE_ARROW && mouseShape != SHAPE_PICK && mouseShape != SHAPE_ERASE
            && mouseShape != SHAPE_RESTORE)
            ResetCursor(SHAPE_ARROW);
    }
    lastPoint = p;
    update();
    QFrame::mouseMoveEvent(event);
}

void UploadCanvasView::mouseReleaseEvent(QMouseEvent* event)
{
    lastPoint = QPointF(event->pos());
    cropEditing = false;
    if (m_stroking && event->button() == Qt::LeftButton) {
        m_stroking = false;
        if (toolMode == MANUAL_ERASE || toolMode == MANUAL_RESTORE)
            finishStroke();
    }
    update();
    QFrame::mouseReleaseEvent(event);
}

void UploadCanvasView::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    imageData.viewTransform = QTransform();
    setImageData(imageData);
    emit sig_replaceAction();
    setCropType(toolMode);
    placeOverlays();
    update();
}

void UploadCanvasView::showEvent(QShowEvent* event)
{
    placeOverlays();
    update();
    QFrame::showEvent(event);
}

void UploadCanvasView::drawOriginal(QPainter& painter)
{
    if (originalImage.size() == displayImage.size()) {
        painter.setTransform(view);
        painter.drawImage(QPointF(0, 0), originalImage);
        painter.resetTransform();
    } else if (!originalImage.isNull()) {
        const double bw = originalImage.width();
        const double bh = originalImage.height();
        const double W = width();
        const double H = height();
        double s;
        if (bw > bh)
            s = (H / (W - 16) >= bh / bw) ? (W - 16) / bw : H / bh;
        else
            s = (H - 16) / bh;
        const QTransform fit = centredFit(size(), originalImage.size(), s);
        painter.setTransform(fit);
        painter.drawImage(QPointF(0, 0), originalImage);
        painter.resetTransform();
        view = QTransform::fromTranslate(lastCropRect.left(), lastCropRect.top()) * fit;
    }
    scale = float(view.m22()) / baseScale;
    emit sig_canvasScale(scale);
    if (zoomedIn()) {
        m_aerialView->show();
        m_aerialView->setRect(visiblePictureRect());
    } else {
        m_aerialView->hide();
    }
}

void UploadCanvasView::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::NoPen);
        const int W = width();
        const int H = height();
        if (showMosaic) {
            QPainterPath outline;
            outline.addRoundedRect(QRectF(0, 0, W, H), 27, 27);
            painter.save();
            painter.setClipPath(outline);
            const int step = mosaicStep;
            const QColor dark(QStringLiteral("#E3E2E3"));
            for (int i = 0; i * step < W; ++i)
                for (int j = 0; j * step < H; ++j)
                    painter.fillRect(i * step, j * step, step, step, (i + j) % 2 ? QColor(Qt::white) : dark);
            painter.restore();
        }
        if (showingOriginal) {
            drawOriginal(painter);
        } else if (!displayImage.isNull()) {
            painter.setTransform(view);
            painter.drawImage(QPointF(0, 0), displayImage);
            painter.resetTransform();
        }
        buildHandles();
        if (isCropTool(toolMode) && cropRect.width() > 0 && cropRect.height() > 0) {
            QPainterPath outside;
            outside.addRect(QRectF(0, 0, W, H));
            QPainterPath box;
            box.addRect(cropRect);
            const QPainterPath dim = outside.subtracted(box);
            painter.setOpacity(0.5);
            painter.fillPath(dim, Qt::black);
            painter.setOpacity(1.0);
            painter.setPen(QPen(Qt::white, 3));
            painter.drawPath(dim);
            if (cropEditing) {
                painter.setPen(QPen(Qt::white, 1));
                const float x = float(cropRect.x());
                const float y = float(cropRect.y());
                const float w = float(cropRect.width());
                const float h = float(cropRect.height());
                painter.drawLine(QPointF(x + w / 3, y), QPointF(x + w / 3, y + h));
                painter.drawLine(QPointF(x + 2 * w / 3, y), QPointF(x + 2 * w / 3, y + h));
                painter.drawLine(QPointF(x, y + h / 3), QPointF(x + w, y + h / 3));
                painter.drawLine(QPointF(x, y + 2 * h / 3), QPointF(x + w, y + 2 * h / 3));
            }
            painter.setBrush(Qt::white);
            for (int shape : qAsConst(handleOrder))
                painter.drawPath(handles.value(shape));
        }
    }
    QFrame::paintEvent(event);
}
