#pragma once
// A splitter whose boundary the user can never drag: its handles are
// disabled, so only setSizes() moves the boundary.

#include <QSplitter>

class NoDragSplitter : public QSplitter {
    Q_OBJECT
public:
    explicit NoDragSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    QSplitterHandle* createHandle() override;
};
