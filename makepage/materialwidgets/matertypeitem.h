#pragma once
// One material type of a material panel: the type's heading over a flow of
// material tiles, one per material, filed by material name (a later material
// of the same name takes the entry; its earlier tile stays in the flow). The
// block selects the chosen tile, shows bookmark changes, filters its tiles by
// a search text and computes its height from the rows of visible tiles.

#include "MaterInfo.h"
#include "makematerbutton.h"

#include <QList>
#include <QMap>
#include <QWidget>

class QLabel;
namespace Jxen {
class JxFlowLayout;
}

class MaterTypeItem : public QWidget {
    Q_OBJECT
public:
    // listStyle: bold heading, full-width tiles 42 pixels high.
    MaterTypeItem(QWidget* parent, bool listStyle);

    void setType(const QString& type);
    void setMaterType(MATER_TYPE type);
    // Keeps the list and appends one tile per material (earlier tiles stay).
    void setMaterData(const QList<MATER_INFO>& list);
    void setMaterChecked(const QString& name);
    void setStoreState(const MATER_INFO& info, bool state);
    // Rebuilds the tiles of the materials whose name contains text
    // (case-sensitive; all for an empty text); hidden when none is made.
    void searchItem(const QString& text);
    void updateMaterInfo(const MATER_INFO& info);
    void updateSize();

    QString type() const;
    QList<MATER_INFO> materList() const { return m_materList; }
    QMap<QString, MakeMaterButton*> buttonMap() const { return m_buttonMap; }
    QLabel* typeLabel() const { return m_typeLabel; }
    Jxen::JxFlowLayout* flowLayout() const { return m_flowLayout; }

public slots:
    void slot_materChecked(const QString& key, const MATER_INFO& info);

signals:
    void sig_materChecked(QString key, MATER_INFO info);
    void sig_materStore(MATER_INFO info, bool state);

private:
    void initWin();
    void addButton(const MATER_INFO& info, QWidget* parent);

    QLabel* m_typeLabel = nullptr;
    Jxen::JxFlowLayout* m_flowLayout = nullptr;
    QMap<QString, MakeMaterButton*> m_buttonMap;
    QList<MATER_INFO> m_materList;
    MATER_TYPE m_materType = MATER_TYPE_BOOKMARKABLE;
    bool m_listStyle = false;
};
