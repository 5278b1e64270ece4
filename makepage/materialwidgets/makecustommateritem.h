#pragma once
// One row of the custom material editor. A display page (height 81: name,
// pressure, cut count, tools, Edit) and an edit page (height 180: tool list,
// pressure slider with minus and plus, cut count, Cancel / Delete / Save).
// Pressures are shown as the stored value - 625. The row keeps its own copy
// of the material, rebuilds its knife and pen lists from the tools the user
// used when it is saved, and hands the result on through its signals.
//
// Tool list entries: text = the tool's name (toolDisplayName), Qt::UserRole =
// the tool's record (knife or pen; its kind tells a pen), Qt::UserRole + 1 =
// the used mark (the material's own tools and every tool whose pressure the
// user changed; only those are saved).

#include "MaterInfo.h"

#include <QFrame>

class MakeCutPressureSlider;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;

class MakeCustomMaterItem : public QFrame {
    Q_OBJECT
public:
    explicit MakeCustomMaterItem(QWidget* parent = nullptr);

    void setMaterData(const MATER_INFO& info);
    void addMaterData(const MATER_INFO& info);
    void setCTypeList(const QStringList& types);
    // Page 1 and height 180 when editing, page 0 and height 81 otherwise.
    void setEditState(bool edit);
    void updateName();

    MATER_INFO materInfo() const { return m_materInfo; }
    bool isNewMater() const { return m_bNewMater; }
    QStringList toolCodeList() const { return m_toolCodeList; }
    QStackedWidget* stack() const { return m_pStackedWidget; }
    QComboBox* bladeTypeCombo() const { return m_pBladeTypeCombo; }
    QComboBox* multiCutCombo() const { return m_pMultiCutCombo; }
    MakeCutPressureSlider* pressureSlider() const { return m_pPressureSlider; }
    QLabel* pressureLabel() const { return m_pPressureLabel; }
    QLabel* pressureSetLabel() const { return m_pPressureSetLabel; }
    QLabel* multiCutLabel() const { return m_pMultiCutLabel; }
    QLabel* toolLabel() const { return m_pToolLabel; }
    QPushButton* editButton() const { return m_pEditBtn; }
    QPushButton* deleteButton() const { return m_pDeleteBtn; }
    QPushButton* saveButton() const { return m_pSaveBtn; }
    QPushButton* cancelButton() const { return m_pCancelBtn; }

public slots:
    void slot_deleteMater();
    void slot_saveMater();
    void slot_bladeTypeChanged(int index);
    void slot_multiCutndexChanged(int index);

signals:
    void sig_deleteMater(MATER_INFO info);
    void sig_saveMater(MATER_INFO info);
    void sig_editMater(MATER_INFO info);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initWin();
    void buildToolList();
    // Refill: the cut-count list is refilled for the tool (setMaterData and a
    // tool change); labels: the pressure labels follow the tool.
    void applyCurrentTool(bool refill, bool labels);
    void fillMultiCut(bool pen);
    bool isPenEntry(int index) const;
    void setBladeConnected(bool connected);
    void onPressureChanged(int value);
    void onEdit();
    void onCancel();
    void showNames();

    QStackedWidget* m_pStackedWidget = nullptr;
    QLabel* m_pMaterNameLabel = nullptr;
    QLabel* m_pPressureLabel = nullptr;
    QLabel* m_pMultiCutLabel = nullptr;
    QLabel* m_pToolLabel = nullptr;
    QPushButton* m_pEditBtn = nullptr;
    QPushButton* m_pDeleteBtn = nullptr;
    QPushButton* m_pSaveBtn = nullptr;
    QPushButton* m_pCancelBtn = nullptr;
    QComboBox* m_pMultiCutCombo = nullptr;
    QComboBox* m_pBladeTypeCombo = nullptr;
    QLabel* m_pMaterNameSetLabel = nullptr;
    QLabel* m_pPressureSetLabel = nullptr;
    MATER_INFO m_materInfo;
    QFrame* m_pPressureFrame = nullptr;
    MakeCutPressureSlider* m_pPressureSlider = nullptr;
    QStringList m_toolCodeList;
    bool m_bNewMater = false;
    bool m_bSaveClicked = false;
};
