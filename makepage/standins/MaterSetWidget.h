#pragma once
// TEMPORARY MINIMAL STAND-IN for the make page's mat card. It only holds the
// two values the make page's material queries read: the distinct cut-type
// keys of the card's elements and the card's mat record, both set by hand.

#include "PlateData.h"

#include <QStringList>
#include <QWidget>

class MaterSetWidget : public QWidget {
    Q_OBJECT
public:
    explicit MaterSetWidget(QWidget* parent = nullptr) : QWidget(parent) {}

    QStringList getCutTypeData() const { return m_cutTypes; }
    STRUCT_BASE_PLATE_DATA getPlateData() const { return m_plate; }

    void setCutTypeData(const QStringList& cutTypes) { m_cutTypes = cutTypes; }
    void setPlateData(const STRUCT_BASE_PLATE_DATA& plate) { m_plate = plate; }

private:
    QStringList m_cutTypes;
    STRUCT_BASE_PLATE_DATA m_plate;
};
