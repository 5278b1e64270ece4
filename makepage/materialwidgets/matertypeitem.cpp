#include "matertypeitem.h"

#include "JxFlowLayout.h"

#include <QLabel>
#include <QVBoxLayout>

MaterTypeItem::MaterTypeItem(QWidget* parent, bool listStyle) : QWidget(parent), m_listStyle(listStyle)
{
    initWin();
    setAttribute(Qt::WA_MouseTracking);
}

void MaterTypeItem::initWin()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    m_typeLabel = new QLabel(this);
    if (m_listStyle)
        m_typeLabel->setStyleSheet(
            QStringLiteral("font-size:16px; font-weight:bold; color:#242421; background:none; border:none;"));
    else
        m_typeLabel->setObjectName(QStringLiteral("MAKE_ALLMATER_ITEM_LABEL"));
    layout->addWidget(m_typeLabel, 0, Qt::AlignLeft);
    m_flowLayout = new Jxen::JxFlowLayout(0, 12, 12);
    m_flowLayout->setContentsMargins(0, 12, 0, 12);
    layout->addLayout(m_flowLayout);
}

void MaterTypeItem::setType(const QString& type)
{
    m_typeLabel->setText(type);
}

QString MaterTypeItem::type() const
{
    return m_typeLabel->text();
}

void MaterTypeItem::setMaterType(MATER_TYPE type)
{
    m_materType = type;
}

void MaterTypeItem::addButton(const MATER_INFO& info, QWidget* parent)
{
    auto* button = new MakeMaterButton(parent, 1, m_listStyle);
    const bool more = m_materType == MATER_TYPE_OPEN_MORE;
    if (m_listStyle)
        button->setFixedSize(more ? 475 : 495, 42);
    else
        button->setFixedSize(more ? 240 : 260, 80);
    button->setContent(info.localizedName);
    button->setType(m_materType);
    button->setMaterInfo(info);
    m_buttonMap.insert(info.localizedName, button);
    m_flowLayout->addWidget(button);
    connect(button, &MakeMaterButton::sig_materChecked, this, &MaterTypeItem::slot_materChecked);
    connect(button, &MakeMaterButton::sig_materStore, this, &MaterTypeItem::sig_materStore);
}

void MaterTypeItem::setMaterData(const QList<MATER_INFO>& list)
{
    m_materList = list;
    for (const MATER_INFO& info : list)
        addButton(info, nullptr);
}

void MaterTypeItem::setMaterChecked(const QString& name)
{
    for (auto it = m_buttonMap.constBegin(); it != m_buttonMap.constEnd(); ++it)
        it.value()->setSelectState(it.key() == name);
}

void MaterTypeItem::setStoreState(const MATER_INFO& info, bool state)
{
    if (MakeMaterButton* button = m_buttonMap.value(info.localizedName))
        button->setStoreState(state);
}

void MaterTypeItem::searchItem(const QString& text)
{
    while (QLayoutItem* item = m_flowLayout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    m_buttonMap.clear();
    int made = 0;
    for (const MATER_INFO& info : qAsConst(m_materList)) {
        if (text.isEmpty() || info.localizedName.contains(text, Qt::CaseSensitive)) {
            addButton(info, this);
            ++made;
        }
    }
    setVisible(made > 0);
}

void MaterTypeItem::updateMaterInfo(const MATER_INFO& info)
{
    if (MakeMaterButton* button = m_buttonMap.value(info.localizedName))
        button->setMaterInfo(info);
    for (MATER_INFO& entry : m_materList) {
        if (entry.localizedName == info.localizedName) {
            entry = info;
            break;
        }
    }
}

void MaterTypeItem::updateSize()
{
    int height = m_typeLabel->height() + 110;
    int visible = 0;
    for (MakeMaterButton* button : qAsConst(m_buttonMap)) {
        if (!button->isVisible())
            continue;
        ++visible;
        if (visible >= 5 && (visible - 5) % 4 == 0)
            height += button->height() + 24;
    }
    setFixedHeight(height);
}

void MaterTypeItem::slot_materChecked(const QString& key, const MATER_INFO& info)
{
    setMaterChecked(key);
    emit sig_materChecked(key, info);
}
