#pragma once
// A small floating note beside a mat card's mirror button that recommends
// mirroring for iron-on vinyl and leather. Its creator places, raises and
// shows it; it closes (and deletes itself) as soon as the keyboard focus
// moves to any other widget and, when it belongs to an anchor (the button it
// explains), as soon as the pointer is seen anywhere but on that anchor or on
// the note itself (also when it was shown without the pointer on the anchor).

#include <QLabel>
#include <QPointer>

class MakeMirrorTipFrame : public QLabel {
    Q_OBJECT
public:
    explicit MakeMirrorTipFrame(QWidget* parent = nullptr, QWidget* anchor = nullptr);

    // Whether the pointer is on the anchor or on the note.
    bool pointerOnAnchorOrNote() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_anchor;
};
