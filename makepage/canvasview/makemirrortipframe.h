#pragma once
// A small floating note beside a mat card's mirror button that recommends
// mirroring for iron-on vinyl and leather. Its creator places, raises and
// shows it; it closes (and deletes itself) as soon as the keyboard focus
// moves to any other widget.

#include <QLabel>

class MakeMirrorTipFrame : public QLabel {
    Q_OBJECT
public:
    explicit MakeMirrorTipFrame(QWidget* parent = nullptr);
};
