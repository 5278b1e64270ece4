#include "MakeToolItem.h"

#include "toolpictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

const QString LoadItem::kSelectedStyle =
    QStringLiteral("border: 2px solid #0078D6;border-radius: 4px;background: #B9B9B9;");
const QString LoadItem::kUnselectedStyle =
    QStringLiteral("border: 0px solid #0078D6;border-radius: 4px;background: #B9B9B9;");

LoadItem::LoadItem(QWidget* parent) : QFrame(parent)
{
    buildToolTile(this, &m_picture, &m_caption);
}

void LoadItem::setText(const QString& text)
{
    fitCaption(m_caption, text, 20, true);
}

void LoadItem::setPixmap(const QPixmap& pixmap)
{
    m_picture->setPixmap(pixmap);
}

void LoadItem::setSelectState(bool selected)
{
    m_selected = selected;
    m_picture->setStyleSheet(selected ? kSelectedStyle : kUnselectedStyle);
}

void LoadItem::mousePressEvent(QMouseEvent* event)
{
    emit sig_itemPress(m_type, m_index, m_path);
    m_picture->setStyleSheet(kSelectedStyle);
    m_selected = true;
    QFrame::mousePressEvent(event);
}

MakeToolItem::MakeToolItem(QWidget* parent) : QWidget(parent)
{
    ensureToolPictures();
    auto* layout = new QVBoxLayout(this);
    m_row = new QHBoxLayout;
    m_row->setContentsMargins(64, 36, 64, 36);
    m_row->setSpacing(36);
    layout->addLayout(m_row);
    m_okButton = new QPushButton(tr("cut_Ok"), this);
    m_okButton->setObjectName(QStringLiteral("MAKE_OK_PB"));
    m_okButton->setFixedWidth(160);
    m_okButton->setEnabled(false);
    layout->addWidget(m_okButton, 0, Qt::AlignCenter);
    connect(m_okButton, &QPushButton::clicked, this, [this] { emit sig_itemPress(m_type, m_index, m_color); });
}

QString MakeToolItem::penCaption(const QString& colour)
{
    return colour.isEmpty() ? tr("cut_Pen") : tr("cut_ColourPen").arg(colour);
}

LoadItem* MakeToolItem::addTile(int type, int index, const QString& caption, const QString& picture)
{
    auto* tile = new LoadItem(this);
    tile->setText(caption);
    tile->setPixmap(QPixmap(picture));
    tile->setType(type);
    tile->setIndex(index);
    m_tiles.insert(type, tile);
    m_row->addWidget(tile);
    connect(tile, &LoadItem::sig_itemPress, this, &MakeToolItem::slot_itemType);
    return tile;
}

void MakeToolItem::setToolData(int type, const QString& color)
{
    m_color = color;
    if (type != 0)
        addTile(type, 0, tr("cut_Base"), QStringLiteral(":/images/Make_icon/tool.png"));
    else
        addTile(type, 0, penCaption(color), QStringLiteral(":/images/Make_icon/pen.png"));
}

void MakeToolItem::setToolDatas(const QMap<int, QList<PATH_INFO>>& tools)
{
    for (auto it = tools.cbegin(); it != tools.cend(); ++it) {
        if (it.key() == 1) {
            addTile(1, 0, tr("cut_Base"), QStringLiteral(":/images/Make_icon/tool.png"));
        } else if (it.key() == 0) {
            for (int i = 0; i < it.value().size(); ++i) {
                const PATH_INFO& path = it.value().at(i);
                const QString name = path.elementData.attrs.value(QStringLiteral("color-name"));
                addTile(0, i, penCaption(name), QStringLiteral(":/images/Make_icon/pen.png"));
            }
        }
    }
    m_row->addStretch();
}

QList<LoadItem*> MakeToolItem::rowTiles() const
{
    QList<LoadItem*> tiles;
    for (int i = 0; i < m_row->count(); ++i) {
        if (auto* tile = qobject_cast<LoadItem*>(m_row->itemAt(i)->widget()))
            tiles << tile;
    }
    return tiles;
}

void MakeToolItem::slot_itemType(int type, int index, const PATH_INFO& path)
{
    m_type = type;
    m_index = index;
    m_path = path;
    for (auto it = m_tiles.cbegin(); it != m_tiles.cend(); ++it) {
        if (it.key() != type)
            it.value()->setSelectState(false);
    }
    m_okButton->setEnabled(true);
}
