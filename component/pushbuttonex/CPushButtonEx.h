#pragma once
// An image and text button (the items of the design window's left menu): an
// icon label and a text label side by side, restyled by the button itself on
// every press, release, enter and leave. It swaps between a normal, a hover
// and a pressed picture from an images folder, recolours the text and, with
// custom index 1, its own background. Every press flips the chosen flag
// (property bChoosed); the checked flag is set by the owner. Press and
// release are reported through clientSizeChangeByDrag(bool). A press while
// the button shows a resize cursor (the window edge is being dragged) does
// not click it.
//
// Choices of this implementation: the text label's style keeps the
// declarations its setters appended and one colour after them (the last
// colour set wins), so restyling on every event does not make the style
// sheet grow.

#include <QPushButton>
#include <QString>

class QHBoxLayout;
class QLabel;

class CPushButtonEx : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(bool bChoosed READ getChooseState WRITE setChooseState)
public:
    enum CustomIndex : int {
        CustomNone = 0,
        // The button also recolours its background (normal, hover, pressed).
        CustomColor = 1,
    };

    explicit CPushButtonEx(QWidget* parent = nullptr);

    void setImagesDir(const QString& dir) { m_imagesDir = dir; }
    // "normal;hover;pressed" file names in the images folder.
    void setImages(const QString& names);
    void setBtnColor(QString normal, QString hover, QString pressed);
    void setTextNormalColor(QString color);
    void setTextHoverColor(QString color);
    void setTextClickColor(QString color);
    void setTextColor(const QString& color);
    void setFontFamily(const QString& family);
    void setFontSize(int pixelSize);
    void setFontWeight(int weight);
    // Sets the text label; a non-empty text also names the button.
    void setText(const QString& text);
    void setImageSize(const QSize& size);
    void setSpacing(int spacing);
    void setContentsMargins(int left, int top, int right, int bottom);
    void setCustomNum(CustomIndex index) { m_customIndex = index; }
    // Turns the button's own checkable mode on (for any argument) and passes
    // the argument to the base class.
    void setCheckable(bool checkable);

    bool getChooseState() const { return m_chosen; }
    void setChooseState(bool chosen) { m_chosen = chosen; }
    bool getCheckedState() const { return m_checked; }
    // Clearing it also shows the normal text colour and picture.
    void setCheckedState(bool checked);

    // Text width in the label's font + icon width + layout spacing + margins.
    int getMinimumWidth();
    // Swaps the row items at the two positions, each taking its stretch
    // factor along; false for a position outside the row.
    bool swapWidget(int a, int b);

    QString normalImage() const { return m_normalImage; }
    QString hoverImage() const { return m_hoverImage; }
    QString pressedImage() const { return m_pressedImage; }
    // The picture path shown now.
    QString shownImage() const { return m_shownImage; }
    // The text colour applied last (empty when none).
    QString shownTextColor() const { return m_textColor; }
    QLabel* iconLabel() const { return m_iconLabel; }
    QLabel* textLabel() const { return m_textLabel; }
    QHBoxLayout* rowLayout() const { return m_rowLayout; }

signals:
    void mannualClicked();
    void clientSizeChangeByDrag(bool bPress);

public slots:
    void onManualClicked();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void initUI();
    void initConnections();
    void applyPress();
    void onRelease();
    void onEnter();
    void onLeave();
    void showLook(const QString& textColor, const QString& image);
    // The click colour and pressed picture while chosen, else the others.
    void showChosenLook(const QString& otherTextColor, const QString& otherImage);
    // Hover look; for a checkable button the chosen look over it.
    void showHoverLook();
    void showTextColor(const QString& color);
    void appendTextStyle(const QString& declaration);
    void showImage(const QString& path);
    void showBackground(const QString& color);

    QString m_imagesDir;
    QString m_normalImage;
    QString m_hoverImage;
    QString m_pressedImage;
    QString m_shownImage;
    QString m_textNormalColor;
    QString m_textHoverColor;
    QString m_textClickColor;
    QString m_btnNormalColor;
    QString m_btnHoverColor;
    QString m_btnPressedColor;
    int m_spacing = 0;
    QHBoxLayout* m_rowLayout = nullptr;
    QLabel* m_iconLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QString m_textStyle;
    QString m_textColor;
    bool m_checkable = false;
    bool m_chosen = false;
    bool m_checked = false;
    CustomIndex m_customIndex = CustomNone;
};
