#pragma once
// A push button that paints itself: a rounded rectangle with its fill,
// border and radius and the button text (plain kind), or, in the swatch kind
// 18, a colour chip whose look the dynamic property "style" chooses: "pen"
// (ring in "pen_color"), "brush" (chip in "brush_color"), "other" (question
// mark), "none" (red slash), "color" (chip in the back colour with hover ring
// and checked frame). Hover and press state live in the dynamic properties
// "hover", "press", "pressType" and "state" ("Y"/"N", "1" left / "2" right /
// "3" middle, "checked"/"unchecked") so paint code and style sheets can read
// them. buttonPressed() comes when a press that began on the button is
// released, before the base release handling.
//
// Choices of this implementation: kinds 1 to 4, 7 to 15 and 17 paint the
// plain background, then the picture of the current state (checked, disabled
// or normal picture, else the hex icon) at the left space, then the text in
// the font colour with the text alignment and the right text at the right
// edge. Kinds 0, 5, 6, 16 and every value outside 1 to 18 paint the plain
// kind.

#include <QColor>
#include <QPixmap>
#include <QPushButton>
#include <QString>

class QPainter;

class CutPushButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QColor backColor READ getBackColor WRITE setBackColor)
    Q_PROPERTY(QColor borderColor READ getBorderColor WRITE setBorderColor)
    Q_PROPERTY(QColor fontColor READ getFontColor WRITE setFontColor)
    Q_PROPERTY(int borderWidth READ getBorderWidth WRITE setBorderWidth)
    Q_PROPERTY(int borderRadius READ getBorderRadius WRITE setBorderRadius)
    Q_PROPERTY(int fontSize READ getFontSize WRITE setFontSize)
    Q_PROPERTY(QString pixmapPath READ getPixmapPath WRITE setPixmapPath)
    Q_PROPERTY(QString hex READ getHex WRITE setHex)
    Q_PROPERTY(QColor lefttopColor READ getLefttopColor WRITE setLefttopColor)
    Q_PROPERTY(QColor rightbottomColor READ getRightbottomColor WRITE setRightbottomColor)

public:
    // The swatch kind.
    static constexpr int kSwatchKind = 18;

    explicit CutPushButton(QWidget* parent = nullptr);

    void setType(int kind) { m_kind = kind; }
    int getType() const { return m_kind; }

    void setBackColor(const QColor& color);
    QColor getBackColor() const { return m_backColor; }
    void setHoverBackColor(const QColor& color);
    QColor getHoverBackColor() const { return m_hoverBackColor; }
    void setCheckBackColor(const QColor& color);
    QColor getCheckBackColor() const { return m_checkBackColor; }
    void setBorderColor(const QColor& color);
    QColor getBorderColor() const { return m_borderColor; }
    void setFontColor(const QColor& color);
    QColor getFontColor() const { return m_fontColor; }
    void setLefttopColor(const QColor& color);
    QColor getLefttopColor() const { return m_lefttopColor; }
    void setRightbottomColor(const QColor& color);
    QColor getRightbottomColor() const { return m_rightbottomColor; }
    void setBorderWidth(int width);
    int getBorderWidth() const { return m_borderWidth; }
    void setBorderRadius(int radius);
    int getBorderRadius() const { return m_borderRadius; }
    void setFontSize(int pixelSize);
    int getFontSize() const { return m_fontSize; }

    void setPixmapPath(const QString& path);
    QString getPixmapPath() const { return m_pixmapPath; }
    void setIconPath(QString path);
    QString getIconPath() const { return m_iconPath; }
    void setCheckedPixmapPath(const QString& path);
    void setEnablePixmapPath(const QString& path);
    void setHex(const QString& hex);
    QString getHex() const { return m_hex; }
    void setIconHex(QString hex);
    QString getIconHex() const { return m_iconHex; }

    // "center"/"left"/"right" by "center"/"top"/"bottom"; any other pair
    // gives centre.
    void setTextAlign(QString horizontal, QString vertical);
    Qt::Alignment textAlignment() const { return m_textAlignment; }
    void setRightText(const QString& text) { m_rightText = text; }
    QString rightText() const { return m_rightText; }
    void setLeftSpace(int space);
    int leftSpace() const { return m_leftSpace; }
    void updateStyle() {}

    // Stores the texts the shared tool tip shows.
    void setToolTip(const QString& content, const QString& title, const QString& animation);
    QString tipContent() const { return m_tipContent; }

signals:
    void buttonPressed();
    void hover(bool state);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void paintPlain(QPainter& painter);
    void paintSwatch(QPainter& painter);
    void paintPictureAndText(QPainter& painter);
    void setHovered(bool hovered);

    int m_kind = 0;
    QColor m_backColor;
    QColor m_hoverBackColor;
    QColor m_checkBackColor;
    QColor m_borderColor;
    QColor m_fontColor;
    QColor m_lefttopColor;
    QColor m_rightbottomColor;
    int m_borderWidth = 0;
    int m_borderRadius = 0;
    int m_fontSize = 16;

    QString m_pixmapPath;
    QString m_hex;
    QString m_iconPath;
    QString m_iconHex;
    QPixmap m_normalPixmap;
    QPixmap m_checkedPixmap;
    QPixmap m_disabledPixmap;
    QPixmap m_hexPixmap;
    Qt::Alignment m_textAlignment = Qt::AlignCenter;
    QString m_rightText;
    int m_leftSpace = 20;

    QString m_tipTitle;
    QString m_tipContent;
    QString m_tipAnimation;
};
