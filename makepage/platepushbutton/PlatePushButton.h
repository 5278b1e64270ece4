#pragma once
// The thumbnail of one mat on the make page (the grid of all mats and the mat
// strip): a checkable 184 x 184 button whose icon (150 x 160) shows the mat
// with the elements laid out on it. The picture is drawn lazily on the first
// paint after the data changed.
//
// Thumbnails that accept drops can be dragged onto each other: the drag
// carries the format "application/plate-pb-item" and the dragged mat's index
// under "index"; a thumbnail reports where a drag passes (sig_curIndex) and
// where it is dropped (sig_dropOver). While its drag runs, and until
// overDrag(), the source thumbnail is covered by a white rounded tile.

#include "ElementInfo.h"
#include "PlateData.h"

#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QPushButton>

class QLabel;
class QMimeData;

class PlatePushButton : public QPushButton {
    Q_OBJECT
public:
    static const QString kDragFormat;  // "application/plate-pb-item"

    explicit PlatePushButton(QWidget* parent = nullptr);

    void setData(int index, const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_ADAPTER_SIZES_DATA& size,
                 const STRUCT_PAPER_DATA& paper, const QMap<int, ELEMENT_INFO>& elements, const QString& plateKind,
                 bool printThenCut);
    void updateData(const QMap<int, ELEMENT_INFO>& elements);
    void setIndex(int index) { m_index = index; }
    int getIndex() const { return m_index; }
    // Hides the tile that covers the thumbnail while it is dragged.
    void overDrag();
    // The paper's accepted size whose tag is `tag` (a zero size when none).
    STRUCT_ADAPTER_SIZES_DATA getK9AdapaterData(const QString& tag) const;
    // The printed-card background of a Card mat for the current family and
    // unit; other mat kinds keep the picture they had.
    void updatePlatePixmap();
    // Draws the picture anew and makes it the icon.
    void drawCanvasImage();

    // The drag payload of this thumbnail and its drag image.
    QMimeData* createDragData() const;
    QPixmap createDragPixmap();

    // Covers the thumbnail with its white drag tile (made on first use).
    void showDragOverlay();

    QPixmap picture() const { return m_picture; }
    QPixmap cardPixmap() const { return m_cardPixmap; }
    bool needsRedraw() const { return m_redraw; }
    QLabel* dragOverlay() const { return m_dragOverlay; }
    bool insertBefore() const { return m_insertBefore; }
    QMap<int, ELEMENT_INFO> elements() const { return m_elements; }
    STRUCT_BASE_PLATE_DATA plate() const { return m_plate; }
    QString plateKind() const { return m_plateKind; }
    bool isPrintThenCut() const { return m_printThenCut; }

    // The pixel colours of the drag image: #def1fe becomes #b9d7ec at alpha 230.
    static QImage recolourForDrag(const QImage& grabbed);
    // The mat index carried by a drag payload (0 when missing or not a number).
    static int draggedIndex(const QMimeData* data);

signals:
    void sig_selectIndex(int index);
    void sig_curIndex(int index, int draggedIndex, bool before);
    void sig_dropOver(int draggedIndex);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool m_redraw = false;
    QPixmap m_picture;
    QMap<int, ELEMENT_INFO> m_elements;
    STRUCT_BASE_PLATE_DATA m_plate;
    STRUCT_ADAPTER_SIZES_DATA m_size;
    STRUCT_PAPER_DATA m_paper;
    QString m_plateKind;
    int m_index = -1;
    bool m_printThenCut = false;
    QPoint m_dragStart;
    bool m_insertBefore = true;
    QLabel* m_dragOverlay = nullptr;
    QPixmap m_cardPixmap;
};
