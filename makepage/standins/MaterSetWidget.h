#pragma once
// TEMPORARY MINIMAL STAND-IN for the make page's mat card. It only holds what
// the make page reads and writes: the distinct cut-type keys of the card's
// elements, its mat record, accepted size, paper, print-then-cut flag,
// number and element map, each set by hand. setElementInfos stores the map
// and records the two flags it was given; nothing is placed or drawn.

#include "ElementInfo.h"
#include "PlateData.h"

#include <QMap>
#include <QStringList>
#include <QWidget>

class MaterSetWidget : public QWidget {
    Q_OBJECT
public:
    explicit MaterSetWidget(QWidget* parent = nullptr) : QWidget(parent) {}

    QStringList getCutTypeData() const { return m_cutTypes; }
    STRUCT_BASE_PLATE_DATA getPlateData() const { return m_plate; }
    STRUCT_ADAPTER_SIZES_DATA getAdapterSizeData() const { return m_size; }
    STRUCT_PAPER_DATA getPaperData() const { return m_paper; }
    bool getCutPadAfterPrinting() const { return m_cutPadAfterPrinting; }
    int getIndex() const { return m_index; }
    QMap<int, ELEMENT_INFO> getElementInfos() const { return m_elements; }

    void setCutTypeData(const QStringList& cutTypes) { m_cutTypes = cutTypes; }
    void setPlateData(const STRUCT_BASE_PLATE_DATA& plate) { m_plate = plate; }
    void setAdapterSizeData(const STRUCT_ADAPTER_SIZES_DATA& size) { m_size = size; }
    void setPaperData(const STRUCT_PAPER_DATA& paper) { m_paper = paper; }
    void setCutPadAfterPrinting(bool on) { m_cutPadAfterPrinting = on; }
    void setIndex(int index) { m_index = index; }
    void setElementInfos(const QMap<int, ELEMENT_INFO>& map, bool place, bool page)
    {
        m_elements = map;
        m_setElementCalls.append({place, page});
    }

    // Stand-in only: the (place, page) flags of every setElementInfos call.
    QList<QPair<bool, bool>> m_setElementCalls;

private:
    QStringList m_cutTypes;
    STRUCT_BASE_PLATE_DATA m_plate;
    STRUCT_ADAPTER_SIZES_DATA m_size;
    STRUCT_PAPER_DATA m_paper;
    bool m_cutPadAfterPrinting = false;
    int m_index = -1;
    QMap<int, ELEMENT_INFO> m_elements;
};
