#pragma once
// The popup in which the user picks the material colour of a new mat when
// selected elements move to one: a wrapping row of round-cornered swatches
// (the material colours in use), a colour chooser below them, and Cancel /
// New. Picking a swatch loads its colour into the chooser; every change made
// in the chooser rebuilds the row as the material colours plus one checked
// swatch of the chosen colour and opacity. New reports the first checked
// swatch (colour name and opacity) and leaves closing to the caller; Cancel
// and Escape report sig_cancel. The popup deletes itself when closed.

#include <QColor>
#include <QList>
#include <QSize>
#include <QWidget>

class ColorSetWidget;
class CutPushButton;
class QAbstractButton;
class QButtonGroup;
class QLayout;
class QPushButton;

namespace Jxen {
class JxFlowLayout;
}

class MoveNewPlateWidget : public QWidget {
    Q_OBJECT
public:
    explicit MoveNewPlateWidget(QWidget* parent = nullptr);

    // The popup's fixed size for a main window of that height: 440 x 802
    // above 801 pixels, else 460 x the height; 460 wide for more than 7
    // colours.
    static QSize sizeFor(int windowHeight, int colourCount);

    // One swatch per colour; the one equal to `current` is checked.
    void setColorList(const QList<QColor>& colors, const QColor& current);
    void clearLayout(QLayout* layout);

    QList<CutPushButton*> swatches() const { return m_swatches; }
    ColorSetWidget* colorChooser() const { return m_chooser; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QPushButton* newButton() const { return m_newButton; }

public slots:
    void slot_colorChanged(const QColor& color, float alpha);
    void slot_activeButtonClicked(QAbstractButton* button);

signals:
    void sig_colorChanged(QString color, float alpha);
    void sig_cancel();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    CutPushButton* addSwatch(const QColor& color, float alpha, bool checked, bool chosen);
    void resetSwatches();
    void groupSwatches();
    void emitChosen();

    ColorSetWidget* m_chooser = nullptr;
    Jxen::JxFlowLayout* m_swatchRow = nullptr;
    QList<QColor> m_colors;
    QList<CutPushButton*> m_swatches;
    QButtonGroup* m_group = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_newButton = nullptr;
};
