#pragma once
// TEMPORARY MINIMAL STAND-IN for a mat thumbnail of the make page's mat strip.
// It draws nothing: it only keeps the element map it was given last.

#include "ElementInfo.h"

#include <QMap>
#include <QPushButton>

class PlatePushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PlatePushButton(QWidget* parent = nullptr) : QPushButton(parent) {}

    void updateData(const QMap<int, ELEMENT_INFO>& elements)
    {
        m_elements = elements;
        ++m_updateCount;
    }

    // Stand-in only: the last map and the number of updates.
    QMap<int, ELEMENT_INFO> m_elements;
    int m_updateCount = 0;
};
