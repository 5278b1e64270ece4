#pragma once
// The path-offset panel, one per process (instance()): the signed offset
// distance (a slider of -2500 .. 2500, 1000 steps per cm or inch, and a
// typed field clamped to +-2.5), rounded or square corners, and whether the
// offset outlines are welded. It computes nothing: the document reads the
// settings with getInfo() when it previews (sig_sliderReleased) or applies
// (sig_applyedClick) an offset, and drops the preview on
// sig_closeOffestWidget, which every close emits. "Apply" keeps the settings
// for the next showing and closes the panel 100 ms later; a showing always
// restarts from the applied settings; the panel closes when the keyboard
// focus moves to a widget outside it.
//
// Choices of this implementation: showing the panel also gives the weld
// toggle the applied checked state (not only its picture), so the next click
// reports the state the user sees; the close delay after "Apply" goes
// through a replaceable timer hook.

#include "SVGDocument/OffsetInfo.h"

#include <QHash>
#include <QSlider>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>

class JxPushButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class OffestSlider : public QSlider {
    Q_OBJECT
public:
    OffestSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class offestoolWidget : public QWidget {
    Q_OBJECT
public:
    static offestoolWidget* instance();

    OFFSET_INFO getInfo() const { return m_info; }
    // Hangs the panel on the window (a child of it from then on) on top of
    // the window's other children; when `keepUnder`, a sibling, shows (the
    // window's message box), the panel stays under it.
    void placeInWindow(QWidget* window, QWidget* keepUnder);
    void setToolBarChange(QHash<QString, QVariant> report);
    bool isSelfAncestor(QWidget* widget) const;

    // The controls (for the tool bar's tests and style sheets).
    QLineEdit* distanceField() const { return m_distanceEdit; }
    OffestSlider* slider() const { return m_slider; }
    QPushButton* stepDownButton() const { return m_stepDownBtn; }
    QPushButton* stepUpButton() const { return m_stepUpBtn; }
    QLabel* unitLabel() const { return m_unitLabel; }
    QButtonGroup* cornerGroup() const { return m_cornerGroup; }
    JxPushButton* weldToggle() const { return m_weldBtn; }
    QPushButton* applyButton() const { return m_applyBtn; }
    QPushButton* cancelButton() const { return m_cancelBtn; }
    OFFSET_INFO appliedInfo() const { return m_applied; }

    // Runs `done` after `ms` milliseconds with the panel as context (tests
    // replace it to close at once).
    std::function<void(int ms, std::function<void()> done)> delayHook;

signals:
    void sig_sliderReleased();
    void sig_applyedClick();
    void sig_closeOffestWidget();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    offestoolWidget();
    void initWin();
    double unitFactor() const;
    void showDistanceText(double displayValue);
    void onSliderValue(int value);
    void onDistanceEdited();
    // One step of the ⊖ (-1) or ⊕ (+1) button, then a preview.
    void stepDistance(int direction);
    void onCornerClicked(int id);
    void onWeldClicked(bool checked);
    void onApply();
    void onFocusChanged(QWidget* now);
    void setWeldPicture(bool welded);

    OFFSET_INFO m_info;
    OFFSET_INFO m_applied;
    int m_halfRange = 2500;
    QString m_activeStyle;
    QString m_inactiveStyle;
    QLineEdit* m_distanceEdit = nullptr;
    QLabel* m_unitLabel = nullptr;
    OffestSlider* m_slider = nullptr;
    QButtonGroup* m_cornerGroup = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    QPushButton* m_applyBtn = nullptr;
    QPushButton* m_stepDownBtn = nullptr;
    QPushButton* m_stepUpBtn = nullptr;
    JxPushButton* m_weldBtn = nullptr;
};
