#pragma once
// ClipItem: the cut-out tool panel of the edit page. Ten tool buttons
// (automatic cut-out, pick, eraser, restore; free crop and five ratios) and
// the options of the chosen tool (hint, brush size field and slider, crop
// accept / reject). Does no image work: reports by signals; the edit page
// reports the automatic cut-out state back (setAutoActive).

#include "UploadEditTypes.h"

#include <QFrame>
#include <QList>

class QLabel;
class NumberValidator;
class QLineEdit;
class QPushButton;
class UploadSlider;
class UploadStyleButton;

class ClipItem : public QFrame {
    Q_OBJECT
public:
    ClipItem(QWidget* parent, Image_Opt_Type type);

    void setAutoActive(bool active);
    bool isAutoActive() const { return autoActive; }
    void initAutoMatting();
    void initManualMatting();
    void unCheckedAll();
    void setMaualEnable(bool enable);
    Image_Opt_Type getImageOptType() const { return m_type; }
    int getValue() const;
    void setValue(int value);
    void setChecked(bool) {}

    UploadStyleButton* button(Manual_Type type) const { return m_buttons.value(type); }
    QLabel* hintLabel() const { return m_hint; }
    QLabel* sizeLabel() const { return m_sizeLabel; }
    QLineEdit* valueEdit() const { return m_valueEdit; }
    UploadSlider* slider() const { return m_slider; }
    QPushButton* acceptButton() const { return m_accept; }
    QPushButton* rejectButton() const { return m_reject; }

public slots:
    void slot_btnTextChange(bool statue);

signals:
    void sig_optType(Manual_Type type);
    void sig_autoCutOut(bool state);
    void sig_valueChange(float value);
    void sig_acceptCrop();
    void sig_rejectCrop();
    void sig_itemClicked(Image_Opt_Type type);
    void sig_saveOpt();

private:
    void initWin();
    void slot_OptBtnClicked();
    void onSliderValue(float value);
    void onValueEdited();

    Image_Opt_Type m_type;
    bool autoActive = false;
    QList<UploadStyleButton*> m_buttons;
    QLabel* m_hint = nullptr;
    QLabel* m_sizeLabel = nullptr;
    UploadSlider* m_slider = nullptr;
    QLineEdit* m_valueEdit = nullptr;
    NumberValidator* m_valueValidator = nullptr;
    QPushButton* m_accept = nullptr;
    QPushButton* m_reject = nullptr;
};
