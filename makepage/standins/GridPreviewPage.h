#pragma once
// TEMPORARY MINIMAL STAND-IN for the make page's grid preview of all mats.
// It shows nothing: it only records the element maps handed to it per mat
// number.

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

    // Stand-in only: every updateData call in order.
    QList<QPair<int, QMap<int, ELEMENT_INFO>>> m_updates;
};
