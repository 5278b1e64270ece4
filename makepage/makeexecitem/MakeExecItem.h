#pragma once
// One step of the make page's execution phase as a widget: a numbered header
// with the step's title over a body the host can fold away. The kind is fixed
// at construction: 1 print (size line, Send to print, I have printed),
// 2 material (bookmarked / popular / all-materials tabs of material tiles and
// the pressure slider), 3 loading (tool and machine tiles, tip line),
// 4 start (a hint line).
//
// The material step lists bookmarked materials and the compatible popular
// ones; choosing the all-materials tab asks the host to open the material
// library (sig_materTypeChanged) and snaps back to the last list tab. A
// click on a tile makes its material current only when it is compatible and
// the machine is connected; the tile is marked in both tabs either way and
// sig_materChecked always follows.

#include "MaterInfo.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QWidget>

class MakeCutPressureSlider;
class MakeMaterButton;
class QLabel;
class QLayout;
class QPushButton;
class QTabWidget;

namespace Jxen {
class JxFlowLayout;
}

// A picture (180 x 150) over a caption 180 wide whose height fits its text.
class LoadToolItem : public QFrame {
    Q_OBJECT
public:
    explicit LoadToolItem(QWidget* parent = nullptr);

    void setPixmap(const QPixmap& pixmap);
    void setText(const QString& text);

    QLabel* pictureLabel() const { return m_picture; }
    QLabel* captionLabel() const { return m_caption; }

private:
    QLabel* m_picture = nullptr;
    QLabel* m_caption = nullptr;
};

class MakeExecItem : public QWidget {
    Q_OBJECT
public:
    enum Kind { Print = 1, Material = 2, Loading = 3, Start = 4 };

    MakeExecItem(QWidget* parent, int kind);

    void setIndex(int index);
    // Stores the size and shows it in the unit in force.
    void setMaterSize(float width, float height, const QString& name);
    void metricChange(bool inch);
    void setSelectState(bool selected);
    void setTipContent(const QString& text);
    void setCutType(int cutType, const QString& color);
    void setAllMaterData(const QMap<QString, QList<MATER_INFO>>& materials);
    void setStoreData(const QList<MATER_INFO>& list);
    // Rebuilds the bookmarked tab from the list (not stored), marking the current material.
    void updateStoreData(const QList<MATER_INFO>& list);
    void setPopularData(const QList<MATER_INFO>& list);
    void updateMaterList();
    void updataMaterSetWin(const MATER_INFO& material);
    // The bookmark star of the popular tile of that name (none: nothing); the
    // popular record keeps it too, so rebuilding the tab shows the same star.
    void updatePopularMaterButton(const QString& name, bool stored);
    void setPressure(int cutType, const QVariant& configuration);
    int getCurrMaterToolPressure() const;
    void setPressureSliderVisible(bool visible);
    void clearLayout(QLayout* layout);

    int stepKind() const { return m_kind; }
    int cutType() const { return m_cutType; }
    MATER_INFO currentMater() const { return m_currentMater; }
    int lastListTab() const { return m_lastListTab; }
    QList<MATER_INFO> storeData() const { return m_storeList; }
    QList<MATER_INFO> popularData() const { return m_popularList; }
    QMap<QString, QList<MATER_INFO>> allMaterData() const { return m_allMater; }
    QMap<QString, MakeMaterButton*> storeButtons() const { return m_storeButtons; }
    QMap<QString, MakeMaterButton*> popularButtons() const { return m_popularButtons; }
    QMap<int, LoadToolItem*> loadTiles() const { return m_loadTiles; }
    QPushButton* numberButton() const { return m_numberButton; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QPushButton* openButton() const { return m_openButton; }
    QFrame* bodyFrame() const { return m_bodyFrame; }
    QLabel* sizeLabel() const { return m_sizeLabel; }
    QLabel* tipLabel() const { return m_tipLabel; }
    QLabel* hintLabel() const { return m_hintLabel; }
    QFrame* pressureFrame() const { return m_pressureFrame; }
    MakeCutPressureSlider* pressureSlider() const { return m_slider; }
    QTabWidget* tabWidget() const { return m_tabWidget; }
    QPushButton* printButton() const { return m_printButton; }
    QPushButton* printedButton() const { return m_printedButton; }

public slots:
    void slot_materPbClicked(const QString& name, const MATER_INFO& material);
    void slot_materTypeChanged(int index);

signals:
    void sig_itemClicked(int kind, bool fromOpenButton);
    void sig_materChecked(QString name, MATER_INFO material);
    void sig_materTypeChanged();
    void sig_materStore(MATER_INFO material, bool stored);
    void sig_printerSet();
    void sig_pressureValueChange(int value);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void initWin();
    void initPrintBody();
    void initMaterialBody();
    void initLoadingBody();
    void initStartBody();
    void sizeTabsFor(int index);
    void rebuildStoreTab(const QList<MATER_INFO>& list, bool placeholderAlwaysTakesHeight);
    void rebuildPopularTab();
    MakeMaterButton* addMaterButton(const MATER_INFO& material, Jxen::JxFlowLayout* layout,
                                    QMap<QString, MakeMaterButton*>& buttons);
    void markButtons(const QString& name);
    void renderSize(bool inch);
    void showCurrentMaterial(const QString& name);
    void applyPressureRange(int min, int max, int value);

    int m_kind;
    int m_cutType = 0;
    float m_sizeWidth = 0.0f;
    float m_sizeHeight = 0.0f;
    QString m_sizeName;
    QTabWidget* m_tabWidget = nullptr;
    Jxen::JxFlowLayout* m_storeLayout = nullptr;
    Jxen::JxFlowLayout* m_popularLayout = nullptr;
    Jxen::JxFlowLayout* m_allLayout = nullptr;
    QPushButton* m_openButton = nullptr;
    QFrame* m_bodyFrame = nullptr;
    QLabel* m_sizeLabel = nullptr;
    QPushButton* m_numberButton = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_tipLabel = nullptr;
    QLabel* m_hintLabel = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_printedButton = nullptr;
    QFrame* m_pressureFrame = nullptr;
    MakeCutPressureSlider* m_slider = nullptr;
    MATER_INFO m_currentMater;
    int m_lastListTab = 0;
    QMap<QString, QList<MATER_INFO>> m_allMater;
    QList<MATER_INFO> m_storeList;
    QList<MATER_INFO> m_popularList;
    QMap<QString, MakeMaterButton*> m_storeButtons;
    QMap<QString, MakeMaterButton*> m_popularButtons;
    QMap<int, LoadToolItem*> m_loadTiles;
};
