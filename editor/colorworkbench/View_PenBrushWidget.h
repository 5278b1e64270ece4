#pragma once
// The pen pop-up of the canvas tool bar: the machine's pen styles in a combo
// box ("Fine(0.3)") and a colour set widget for the pen colour. A row or a
// colour choice leaves through sig_penBrushColor("pen", colour, thickness,
// true, brush id, "", alpha). The pop-up hides when the keyboard focus moves
// to a widget outside it.
//
// Choices of this implementation: the first row's thickness is kept in the
// combo's property "brush_width" ("width" is the widget's own width).
// setCurrBrushData also remembers the pen
// colour it is given as the combo's "colorValue", so a row chosen before any
// colour was picked asks for the current pen colour rather than an empty
// one (which would write an empty stroke into the document).

#include "BrushData.h"

#include <QColor>
#include <QList>
#include <QWidget>

class ColorSetWidget;
class QComboBox;
class QLayout;

class View_PenBrushWidget : public QWidget {
    Q_OBJECT
public:
    explicit View_PenBrushWidget(QWidget* parent = nullptr);

    void setPenBrushData(QList<STRUCT_BRUSH_DATA> list);
    void setCurrBrushData(QString penGroupId, QString penColorId, QString color, float alpha);
    bool isSelfAncestor(QWidget* widget) const;
    // Takes every item out: widgets are deleted later, nested layouts cleared.
    void clearLayout(QLayout* layout);

    QComboBox* styleCombo() const { return m_combo; }
    ColorSetWidget* colorSetWidget() const { return m_colorSet; }

signals:
    void sig_penBrushColor(QString key, QString color, float width, bool isChange, QString penGroupId,
                           QString penColorId, float alpha = 1.0);
    void sig_menuShow();

public slots:
    void slot_penBrushStyleClicked(int index);
    void slot_colorChanged(QColor color, float alpha = 1.0);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initWin();

    ColorSetWidget* m_colorSet = nullptr;
    QComboBox* m_combo = nullptr;
    QList<STRUCT_BRUSH_DATA> m_brushes;
};
