#pragma once
// TEMPORARY MINIMAL STAND-IN for the make page's grid preview of all mats.
// It shows nothing: it keeps the mat numbers it was given (in order), the
// current number and every updateData call.

#include "ElementInfo.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QWidget>

class GridPreviewPage : public QWidget {
    Q_OBJECT
public:
    explicit GridPreviewPage(QWidget* parent = nullptr) : QWidget(parent) {}

    void updateData(int number, const QMap<int, ELEMENT_INFO>& elements) { m_updates.append({number, elements}); }
    void addPlate(int number, const STRUCT_BASE_PLATE_DATA&, const STRUCT_ADAPTER_SIZES_DATA&, const STRUCT_PAPER_DATA&,
                  const QMap<int, ELEMENT_INFO>&, const QString&, bool)
    {
        m_plates.append(number);
    }
    void clearPlatePb() { m_plates.clear(); }
    void setCurIndex(int number) { m_curIndex = number; }
    void overDrag() { ++m_overDragCount; }
    // Moves mat `number` to `position` and numbers the mats 1..n in order.
    void updateDropGridPlate(int number, int position)
    {
        const int at = m_plates.indexOf(number);
        if (at < 0)
            return;
        m_plates.move(at, qBound(0, position, m_plates.size() - 1));
        m_order = m_plates;
        for (int i = 0; i < m_plates.size(); ++i)
            m_plates[i] = i + 1;
    }

    // Stand-in only.
    QList<QPair<int, QMap<int, ELEMENT_INFO>>> m_updates;
    QList<int> m_plates;  // mat numbers of the thumbnails in order
    QList<int> m_order;   // the numbers before the last renumbering, in the new order
    int m_curIndex = -1;
    int m_overDragCount = 0;
};
