#pragma once
// The canvas view in the middle of the design window. It owns the design
// document (CSVGDocument), paints it, tells it the client size, carries the
// zoom control in its lower-left corner, runs the text caret's blink and
// routes mouse, wheel, keyboard, text input and the window's editing
// commands into the document. The document's notifications reach the design
// window through the connections made by the constructor.
//
// Every operation checks the document first: without one an operation does
// nothing and a query answers a neutral value (false, 1.0, identity, empty).
//
// The view's work is spread over several source files, one per area
// (editorview.cpp: construction, painting, zoom, caret); members are grouped
// by area below.
//
// GUI thread only.

#include "CSVGParse/ProjectNodes.h"

#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTransform>
#include <QWidget>

#include <string>

class CSVGDocument;
class QFrame;
class QPushButton;
class View_MainWindow;

class EditorView : public QWidget {
    Q_OBJECT
public:
    // ---- Construction -----------------------------------------------------------------
    explicit EditorView(View_MainWindow* window);
    ~EditorView() override;

    CSVGDocument* document() const { return m_pDoc; }
    View_MainWindow* mainWindow() const { return m_pMainWindow; }
    QFrame* scaleFrame() const { return m_scaleFrame; }
    QPushButton* scaleButton() const { return m_scaleButton; }

    // ---- Zoom and view state ------------------------------------------------------------
    void zoomPlus();
    void zoomMinus();
    void zoomScale(float scale);
    void ZoomRestore();
    void ShowGrid();
    void ShowRule();
    // Pans the document by (-h, -v) view pixels, switching grid, rulers and
    // canvas on.
    void moveCanvas(float h, float v, bool flag);
    // The view's centre in whole pixels, about which the zoom steps scale.
    QPoint zoomCentre() const;

    // ---- Queries ---------------------------------------------------------------------------
    float getCanvasScale() const;
    QPoint getCanvasCurPos() const;
    QRect getCanvasScreenRect() const;
    QTransform getScreenMat() const;

    // ---- Canvas ------------------------------------------------------------------------------
    // Empties the canvas for a new design.
    void newCanvas();

    // ---- Caret ------------------------------------------------------------------------------
    // Restarts the blink when a text is selected and has a caret.
    void restartCaret();
    int caretTimerId() const { return m_caretTimerId; }
    QDateTime lastInputTime() const { return m_lastInputTime; }
    void setLastInputTime(const QDateTime& time) { m_lastInputTime = time; }

public slots:
    void slot_zoomScale(float scale);

signals:
    void sig_canvasMove(int hMove, int vMove);
    void sig_canvasScale(float scale);
    void sig_loadCanvasFont(QList<QString> fontIdList);
    void loadSvgFilePath(const QString& filePath);
    void sig_makeProject(const ProjectJsonInfo& projectInfo);
    void sig_loadElementSuccess(bool success);
    void sig_autoCTypeSuccess();
    void sig_showLoading();
    void sig_hideLoading();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void buildScaleFrame();
    void loadStyleSheet();
    void connectDocument();
    void layoutView();
    void onZoomOutReleased();
    void onZoomInReleased();
    // Zooms the document to percent / 100 about the centre and refreshes.
    void applyButtonZoom(double percent);
    void setScaleHover(bool hover);
    void repaintIfNeeded();

    // ---- Frame --------------------------------------------------------------------------------
    View_MainWindow* m_pMainWindow = nullptr;
    CSVGDocument* m_pDoc = nullptr;
    QFrame* m_scaleFrame = nullptr;
    QPushButton* m_scaleButton = nullptr;

    // ---- Caret and input -------------------------------------------------------------------
    int m_caretTimerId = -1;
    int m_dropTimerId = -1;
    QDateTime m_lastInputTime;
    QPoint m_lastPressPos;
    bool m_bSpaceHeld = false;
};
