#pragma once
// TEMPORARY MINIMAL STAND-IN for the main window's combo-box list delegate:
// paints the rows as the standard item delegate does, from their display text.

#include <QStyledItemDelegate>

class CutComboboxDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CutComboboxDelegate(QWidget* parent) : QStyledItemDelegate(parent) {}
};
