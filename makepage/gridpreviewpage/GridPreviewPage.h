#pragma once
// The make page's overview of all mats: a vertically scrolling grid of mat
// thumbnails (PlatePushButton), one per mat, wrapped into rows. A click makes
// a mat current (sig_selectIndex); dragging a thumbnail onto another moves it
// there live, scrolling while the cursor is within 62 pixels of the top or
// bottom edge, and the drop renumbers the thumbnails 1..n in display order
// and reports the last position reached (sig_dragMove).

#include "ElementInfo.h"
#include "PlateData.h"

#include <QFrame>
#include <QMap>

class PlatePushButton;
class QScrollArea;
class QTimer;

namespace Jxen {
class JxFlowLayout;
}

class GridPreviewPage : public QFrame {
    Q_OBJECT
public:
    enum ScrollMode { ScrollUp = 0, ScrollNone = 1, ScrollDown = 2 };

    explicit GridPreviewPage(QWidget* parent = nullptr);

    void addPlate(int index, const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_ADAPTER_SIZES_DATA& size,
                  const STRUCT_PAPER_DATA& paper, const QMap<int, ELEMENT_INFO>& elements, const QString& plateKind,
                  bool printThenCut);
    void updateData(int index, const QMap<int, ELEMENT_INFO>& elements);
    void clearPlatePb();
    // Checks the thumbnail of the index and scrolls it into view; unchecks the others.
    void setCurIndex(int index);
    void clearPlatePbSelect();
    void overDrag();
    // Moves the thumbnail of the index to the layout position (-1: only
    // hides its drag tile) and renumbers.
    void updateDropGridPlate(int index, int position);

    // Room kept free below the last row, in pixels: where the page floats
    // its mat strip and Next button over the grid. The last row scrolls
    // above them; the margin is never less than the grid's own 40.
    void setBottomClearance(int clearance);
    int bottomClearance() const { return m_bottomClearance; }

    // Sets the auto-scroll band from a cursor height in the scroll area:
    // down below height - 62, up above 62, still between.
    void updateScrollMode(int y);

    PlatePushButton* plateButton(int index) const { return m_plates.value(index, nullptr); }
    QMap<int, PlatePushButton*> plateButtons() const { return m_plates; }
    // The thumbnails in display order.
    QList<PlatePushButton*> orderedButtons() const;
    Jxen::JxFlowLayout* flowLayout() const { return m_flowLayout; }
    QScrollArea* scrollArea() const { return m_scrollArea; }
    QTimer* scrollTimer() const { return m_scrollTimer; }
    int scrollMode() const { return m_scrollMode; }
    int lastDropPosition() const { return m_lastDropPosition; }

public slots:
    void slot_dragMove(int targetIndex, int draggedIndex, bool before);
    void slot_dropOver(int draggedIndex);
    void scrollDown();

signals:
    void sig_selectIndex(int index);
    void sig_dragMove(int position, int draggedIndex);

private:
    void initWin();
    void selectIndex(int index);
    void markCurrent(int index);
    // Numbers the thumbnails 1..n in layout order and scrolls the checked one into view.
    void renumber();

    Jxen::JxFlowLayout* m_flowLayout = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QMap<int, PlatePushButton*> m_plates;
    QTimer* m_scrollTimer = nullptr;
    int m_scrollMode = ScrollNone;
    int m_lastDropPosition = -1;
    int m_bottomClearance = 0;
};
