#pragma once
// Speech bubble of the beginner guide: a white rounded body with a cyan
// outline and a small triangular arrow, holding an optional bold title, the
// step text and an optional "next" button. The arrow direction also chooses
// which side gets the wider margin (room for the arrow).

#include "uiparts_global.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Jxen {

class UIPARTS_EXPORT JxBubbleWidget : public QWidget {
    Q_OBJECT
public:
    // Based on int: a direction number read from guide data is a valid value
    // even when it names no arrow (such a bubble is not placed).
    enum ArrowDirection : int {
        ArrowNone = 0,
        ArrowRight = 1,
        ArrowBottom = 2,
        ArrowBottomCenter = 3,
        ArrowBottomRight = 4,
        ArrowLeft = 5,
        ArrowTop = 6,
        ArrowTopRight = 7,
    };
    Q_ENUM(ArrowDirection)

    explicit JxBubbleWidget(QWidget* parent = nullptr);

    // Replaces the whole content. With an empty content text there is no
    // content label; the width then follows the title (120) or the next
    // button's minimum width (80), whichever is larger.
    void setBubbleContent(const QString& title, const QString& content, bool showNext, ArrowDirection direction);
    // Changes the text, the next button's visibility and the direction of the
    // current content. Direction 4 keeps the margins.
    void changeBubbleContent(const QString& content, bool showNext, ArrowDirection direction);
    void setNextStep(bool show);

    ArrowDirection arrowDirection() const { return m_direction; }
    // The arrow triangle for a bubble of the given size (empty for no arrow).
    static QPolygon arrowPolygon(ArrowDirection direction, int width, int height);
    // Whether the interface language puts the bottom-right arrow further left.
    static bool chineseInterface();

signals:
    void sig_clickNextStep();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyMargins(QVBoxLayout* layout, bool forChange);
    int contentWidth() const;
    void discardContent();

    QLabel* m_title = nullptr;
    QLabel* m_content = nullptr;
    QPushButton* m_next = nullptr;
    ArrowDirection m_direction = ArrowNone;
};

}  // namespace Jxen
