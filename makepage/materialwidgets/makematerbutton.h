#pragma once
// The tile of one material in the material panels: one-line (name and
// bookmark star) or two-line (material type over name), in the card look
// (260 x 80, painted rounded background) or the list look (coloured by a
// style sheet). A press on the tile chooses the material (sig_materChecked,
// also for an incompatible material, which is not selected); a click on the
// star asks the owner to change the bookmark (sig_materStore with the state
// shown before the click; the star changes only through setStoreState).

#include "MaterInfo.h"

#include <QFrame>

class QLabel;
class QPushButton;

// Kind of a material tile.
enum MATER_TYPE : int {
    MATER_TYPE_BOOKMARKABLE = 0,  // the star shows the bookmark state
    MATER_TYPE_NO_BOOKMARK = 1,   // no star (custom materials)
    MATER_TYPE_OPEN_MORE = 2,     // opens more: arrow icon, never selected, 8 px corners
};

class MakeMaterButton : public QFrame {
    Q_OBJECT
public:
    // layoutKind 0: two-line tile; any other value: one-line tile.
    MakeMaterButton(QWidget* parent, int layoutKind, bool listStyle);

    void initWin(int layoutKind);
    void setSelectState(bool selected);
    void setStoreState(bool stored);
    void setCustomState(bool custom);
    void setTypeName(const QString& typeName);
    void setContent(const QString& content);
    void setMaterInfo(const MATER_INFO& info);
    void setType(MATER_TYPE type);

    bool selectState() const { return m_selectState; }
    bool hoverState() const { return m_hoverState; }
    QString content() const { return m_content; }
    MATER_INFO materInfo() const { return m_materInfo; }
    MATER_TYPE materType() const { return m_materType; }
    QPushButton* storeButton() const { return m_storeButton; }
    QLabel* contentLabel() const { return m_contentLabel; }
    QLabel* typeLabel() const { return m_typeLabel; }

    // Fill, pen colour (invalid: no pen) and corner radius the card look paints now.
    struct Look {
        QColor fill;
        QColor pen;
        int radius = 4;
    };
    Look currentLook() const;

signals:
    void sig_materChecked(QString key, MATER_INFO info);
    void sig_materStore(MATER_INFO info, bool state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showStoreIcon(bool stored);
    void onStoreClicked();

    QString m_typeName;
    QString m_content;
    QLabel* m_typeLabel = nullptr;
    QPushButton* m_storeButton = nullptr;
    QLabel* m_contentLabel = nullptr;
    bool m_selectState = false;
    bool m_hoverState = false;
    bool m_customState = false;
    MATER_INFO m_materInfo;
    MATER_TYPE m_materType = MATER_TYPE_BOOKMARKABLE;
    int m_layoutKind = 1;
    bool m_listStyle = false;
};
