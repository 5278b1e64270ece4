#pragma once
// The content of the make page's Select Tools dialog: a row of tool tiles
// (LoadItem: a picture of the tool kind over a caption) and an OK button.
// The user presses a tile to choose the tool; OK, enabled from the first
// press on, reports the chosen type (0 pen, 1 knife), its index among the
// pens and the pen colour text given to setToolData.

#include "PathInfo.h"

#include <QFrame>
#include <QMap>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

// One tool tile: picture 180 x 150 over a wrapping caption 180 wide.
class LoadItem : public QFrame {
    Q_OBJECT
public:
    static const QString kSelectedStyle;
    static const QString kUnselectedStyle;

    explicit LoadItem(QWidget* parent = nullptr);

    // Sets the caption and fits its height to whole lines.
    void setText(const QString& text);
    void setPixmap(const QPixmap& pixmap);
    void setType(int type) { m_type = type; }
    void setIndex(int index) { m_index = index; }
    void setElementeData(const PATH_INFO& path) { m_path = path; }
    void setSelectState(bool selected);

    int type() const { return m_type; }
    int index() const { return m_index; }
    bool isSelected() const { return m_selected; }
    QLabel* pictureLabel() const { return m_picture; }
    QLabel* captionLabel() const { return m_caption; }

signals:
    void sig_itemPress(int type, int index, PATH_INFO path);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* m_picture = nullptr;
    QLabel* m_caption = nullptr;
    int m_type = -1;
    int m_index = -1;
    PATH_INFO m_path;
    bool m_selected = false;
};

class MakeToolItem : public QWidget {
    Q_OBJECT
public:
    explicit MakeToolItem(QWidget* parent = nullptr);

    // Appends one tile: the knife (type not 0) or a pen of the colour.
    void setToolData(int type, const QString& color);
    // Appends the knife (type 1) and one tile per pen path (type 0), then a stretch.
    void setToolDatas(const QMap<int, QList<PATH_INFO>>& tools);

    QPushButton* okButton() const { return m_okButton; }
    QMap<int, LoadItem*> tiles() const { return m_tiles; }
    // Every tile in row order.
    QList<LoadItem*> rowTiles() const;
    int chosenType() const { return m_type; }
    int chosenIndex() const { return m_index; }
    PATH_INFO chosenPath() const { return m_path; }

public slots:
    void slot_itemType(int type, int index, const PATH_INFO& path);

signals:
    void sig_itemPress(int type, int index, QString color);

private:
    LoadItem* addTile(int type, int index, const QString& caption, const QString& picture);
    // A pen tile's caption: the pen of that colour, in one sentence of the
    // language ("Red Pen"); the pen alone without a colour name.
    static QString penCaption(const QString& colour);

    QHBoxLayout* m_row = nullptr;
    QPushButton* m_okButton = nullptr;
    QMap<int, LoadItem*> m_tiles;
    int m_type = -1;
    int m_index = -1;
    PATH_INFO m_path;
    QString m_color;
};
