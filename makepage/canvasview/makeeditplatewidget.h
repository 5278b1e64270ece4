#pragma once
// The edit-mat dialog: one mat in its own canvas, where the user selects,
// drags and rotates the mat's elements, zooms with buttons from 30 to 600
// percent and scrolls with two scroll bars. It works on a copy of the mat's
// elements; only Save hands them back (sig_elementData). Cancel, the close
// button and Escape close it without a word. It deletes itself when closed.

#include "ElementInfo.h"

#include <QFrame>
#include <QMap>
#include <QTransform>

class CanvasView;
class QPushButton;
class QScrollBar;

class MakeEditPlateWidget : public QFrame {
    Q_OBJECT
public:
    explicit MakeEditPlateWidget(QWidget* parent = nullptr);

    void setCutPadAfterPrinting(bool on);
    // Fills the canvas with the mat, its paper (print-then-cut sheets) or the
    // given size in centimetres, and the elements with none selected. The
    // size record itself is not read.
    void setCanvasData(const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_PAPER_DATA& paper,
                       const STRUCT_ADAPTER_SIZES_DATA& size, float width, float height,
                       QMap<int, ELEMENT_INFO> elements);
    void setTipContent(int number, int unused);
    int tipContent() const { return m_tipContent; }
    int getScale() const { return m_scale; }
    QTransform getScreenMat() const { return m_screenMat; }

    CanvasView* canvasView() const { return m_canvasView; }
    QScrollBar* verticalBar() const { return m_vScrollBar; }
    QScrollBar* horizontalBar() const { return m_hScrollBar; }
    QPushButton* zoomInButton() const { return m_zoomInButton; }
    QPushButton* zoomOutButton() const { return m_zoomOutButton; }
    QPushButton* scaleButton() const { return m_scaleButton; }
    QPushButton* saveButton() const { return m_saveButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QPushButton* closeButton() const { return m_closeButton; }
    QFrame* scaleFrame() const { return m_scaleFrame; }

signals:
    void sig_elementData(int number, QMap<int, ELEMENT_INFO> elements);

public slots:
    void slot_okPbClicked();
    void slot_canvasVBarValueChanged(int value);
    void slot_canvasHBarValueChanged(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void initWin();
    void zoomStep(bool in);
    void showScale(int scale);
    void onCanvasScale(int scale);
    void onScrollMax(int hMax, int vMax);
    void onWheelScroll(int delta);
    void connectBars();
    void disconnectBars();

    CanvasView* m_canvasView = nullptr;
    QScrollBar* m_vScrollBar = nullptr;
    QScrollBar* m_hScrollBar = nullptr;
    int m_vBarValue = 0;
    int m_hBarValue = 0;
    QFrame* m_scaleFrame = nullptr;
    QPushButton* m_scaleButton = nullptr;
    QPushButton* m_zoomOutButton = nullptr;
    QPushButton* m_zoomInButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    int m_tipContent = -1;
    int m_scale = 100;
    QTransform m_screenMat;
};
