#pragma once
// TEMPORARY MINIMAL STAND-IN for the drop marker of the make page's card
// area: a plain label of the given fixed size without a look of its own.

#include <QLabel>

class MakeIndicator : public QLabel {
public:
    explicit MakeIndicator(bool look = false, QWidget* parent = nullptr) : QLabel(parent), m_look(look) {}
    bool look() const { return m_look; }

private:
    bool m_look;
};
