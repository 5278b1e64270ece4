#pragma once
// TEMPORARY MINIMAL STAND-IN for a mat thumbnail of the make page's mat strip.
// It draws nothing: it keeps the card state it was given last and its number,
// and sends its number with sig_selectIndex when clicked.

#include "ElementInfo.h"

#include <QMap>
#include <QPushButton>

class PlatePushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PlatePushButton(QWidget* parent = nullptr) : QPushButton(parent)
    {
        setCheckable(true);
        connect(this, &QPushButton::clicked, this, [this] { emit sig_selectIndex(m_index); });
    }

    void setData(int index, const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_ADAPTER_SIZES_DATA& size,
                 const STRUCT_PAPER_DATA& paper, const QMap<int, ELEMENT_INFO>& elements, const QString& plateKind,
                 bool printThenCut)
    {
        m_index = index;
        m_plate = plate;
        m_size = size;
        m_paper = paper;
        m_elements = elements;
        m_plateKind = plateKind;
        m_printThenCut = printThenCut;
    }
    void updateData(const QMap<int, ELEMENT_INFO>& elements)
    {
        m_elements = elements;
        ++m_updateCount;
    }
    void setIndex(int index) { m_index = index; }
    int getIndex() const { return m_index; }

    // Stand-in only: the state last given.
    int m_index = -1;
    STRUCT_BASE_PLATE_DATA m_plate;
    STRUCT_ADAPTER_SIZES_DATA m_size;
    STRUCT_PAPER_DATA m_paper;
    QMap<int, ELEMENT_INFO> m_elements;
    QString m_plateKind;
    bool m_printThenCut = false;
    int m_updateCount = 0;

signals:
    void sig_selectIndex(int index);
};
