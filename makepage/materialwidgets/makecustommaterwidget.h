#pragma once
// The editor of the user's own materials: one row per material under column
// titles, a page to add a material by name, and the rows' edit, save and
// delete. Every add, save and delete rewrites the account's custom material
// file (lists shared with every other window that edits that file), tells
// the user when that write fails, and is reported through a signal carrying
// the material.
//
// A window that embeds the editor constructs it, calls setCTypeList and
// setCustomMaterData and connects its four signals. GUI thread only.

#include "CustomMaterFile.h"
#include "MaterInfo.h"

#include <QMap>
#include <QWidget>

class MakeCustomMaterItem;
class QFrame;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

class MakeCustomMaterWidget : public QWidget {
    Q_OBJECT
public:
    explicit MakeCustomMaterWidget(QWidget* parent = nullptr);

    // One row in display state per material.
    void setCustomMaterData(const QList<MATER_INFO>& list);
    // One row in edit state; the material becomes current (empty name: nothing).
    void setCustomMaterData(const MATER_INFO& info);
    void setCTypeList(const QStringList& types);
    // Creates a custom material with that name (refused for a name in use).
    void addCustomMater(const QString& name);

    // State, for the embedding window and for tests.
    QString filePath() const { return m_strFilePath; }
    MATER_INFO curMater() const { return m_curMater; }
    QList<MATER_INFO> customMaterList() const { return m_file.customMaterList(); }
    QList<MATER_INFO> changedMaterList() const { return m_file.changedMaterList(); }
    QMap<QString, MakeCustomMaterItem*> materItemMap() const { return m_materItemMap; }
    QVBoxLayout* materListLayout() const { return m_pMaterListLayout; }
    QToolButton* addMaterButton() const { return m_pAddMaterBtn; }
    QFrame* newMaterFrame() const { return m_pNewMaterFrame; }
    QLineEdit* nameEdit() const { return m_pNameEdit; }
    QPushButton* newSaveButton() const { return m_pNewSaveBtn; }
    QPushButton* newCancelButton() const { return m_pNewCancelBtn; }
    QPushButton* completedButton() const { return m_pCompletedBtn; }

public slots:
    void slot_deleteMater(const MATER_INFO& info);
    void slot_saveMater(const MATER_INFO& info);
    void slot_editMater(const MATER_INFO& info);

signals:
    void sig_saveMater(MATER_INFO info);
    void sig_addmMter(MATER_INFO info);
    void sig_deleteMater(MATER_INFO info);
    void sig_selectMater(MATER_INFO info);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initWin();
    void initCustomMater(const QString& path);
    void openNewMaterPage();
    MakeCustomMaterItem* addRow(bool edit);
    void scrollToLater(QWidget* widget);
    void showOthersInDisplay(const QString& name);
    // Writes the file; a failure shows "cut_SaveFailed" (the lists keep the
    // change) and answers false.
    bool writeFile();

    QToolButton* m_pAddMaterBtn = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QVBoxLayout* m_pMaterListLayout = nullptr;
    QFrame* m_pNewMaterFrame = nullptr;
    QLineEdit* m_pNameEdit = nullptr;
    QPushButton* m_pNewSaveBtn = nullptr;
    QPushButton* m_pNewCancelBtn = nullptr;
    QPushButton* m_pCompletedBtn = nullptr;
    QString m_strFilePath;
    CustomMaterFile m_file;
    MATER_INFO m_curMater;
    QMap<QString, MakeCustomMaterItem*> m_materItemMap;
    QStringList m_cTypeList;
};
