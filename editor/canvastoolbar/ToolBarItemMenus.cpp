// The arrangement menus of the layout group (move up, move down, flip,
// align, group), their common builder, the enabling of their entries from
// the property report, and the item's remaining arrangement slots.

#include "ToolBarItem.h"
#include "ToolBarItemShared.h"

#include "CutPushButton.h"
#include "JxPushButton.h"
#include "JxToolMenu.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QPointer>

using namespace toolbaritem;

Jxen::JxToolMenu* ToolBarItem::createToolMenu(JxPushButton* button, const QStringList& texts, const QStringList&,
                                              const QStringList& keys)
{
    if (!button)
        return nullptr;
    auto* menu = new Jxen::JxToolMenu(this);
    auto* group = new QButtonGroup(this);
    int entries = 0;
    for (const QString& text : texts) {
        if (text.isEmpty()) {
            menu->addSeparator();
            continue;
        }
        auto* entry = new JxPushButton(this, BTN_TEXT);
        entry->setObjectName(QStringLiteral("ICON_BTN"));
        entry->setFontSize(14);
        entry->setCheckable(true);
        entry->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        entry->setText(text);
        if (entries < keys.size())
            entry->setProperty(kKey, keys.at(entries));
        entry->setFixedHeight(30);
        group->addButton(entry);
        menu->addActionWidget(entry);
        QPointer<Jxen::JxToolMenu> guard = menu;
        connect(entry, &JxPushButton::clicked, this, [this, entry, guard] {
            emit sig_canvasOpt(entry->property(kKey).toString());
            if (guard)
                guard->hide();
        });
        ++entries;
    }
    menu->hide();
    m_menuList.append(menu);
    connect(button, &JxPushButton::clicked, this, [this, button, menu] { showMenuBelow(button, menu); });
    return menu;
}

void ToolBarItem::updateMenuItemState(Jxen::JxToolMenu* menu, const QHash<QString, QVariant>& report)
{
    if (!menu)
        return;
    for (JxPushButton* entry : menuRows(menu))
        entry->setEnabled(report.value(entry->property(kKey).toString()).toBool());
}

void ToolBarItem::createMoveUpMenu()
{
    m_moveUpMenu = createToolMenu(m_moveUpBtn, {tr("cut_MoveUpOne"), tr("cut_MoveToFront")}, {},
                                  {QStringLiteral("up"), QStringLiteral("top")});
}

void ToolBarItem::createMoveDownMenu()
{
    m_moveDownMenu = createToolMenu(m_moveDownBtn, {tr("cut_MoveDownOne"), tr("cut_SendToBack")}, {},
                                    {QStringLiteral("down"), QStringLiteral("bottom")});
}

void ToolBarItem::createFlipMenu()
{
    m_flipMenu = createToolMenu(m_flipBtn, {tr("cut_FlipHorizontally"), tr("cut_FlipVertically")}, {},
                                {QStringLiteral("horFlip"), QStringLiteral("verFlip")});
}

void ToolBarItem::createAlignMenu()
{
    // The distribution keys are crossed on purpose: the design window spaces
    // the elements out horizontally for "ver_distribution".
    m_alignMenu = createToolMenu(
        m_alignBtn,
        {tr("cut_LeftAlign"), tr("cut_HorizontalCenter"), tr("cut_RightAlign"), tr("cut_alignVerTop"),
         tr("cut_VerticallyCenter"), tr("cut_AlignVerticalBottom"), tr("cut_LeftCenter"), QString(),
         tr("cut_HorizontalDistribution"), tr("cut_VerticalDistribution")},
        {},
        {QStringLiteral("left_align"), QStringLiteral("hor_line_align"), QStringLiteral("right_align"),
         QStringLiteral("top_align"), QStringLiteral("ver_line_align"), QStringLiteral("bottom_align"),
         QStringLiteral("center_align"), QStringLiteral("ver_distribution"), QStringLiteral("hor_distribution")});
}

void ToolBarItem::createGroupMenu()
{
    m_groupMenu = createToolMenu(m_groupBtn, {tr("cut_Combo"), tr("cut_Ungroup")}, {},
                                 {QStringLiteral("group"), QStringLiteral("ungroup")});
}

// ---- Slots of the meta-object interface that nothing connects ---------------------------------

void ToolBarItem::slot_menuTriggered(QAction* action)
{
    if (action)
        emit sig_canvasOpt(action->property(kKey).toString());
}

void ToolBarItem::slot_layerAlign(QAbstractButton* button)
{
    Q_UNUSED(button)
    if (m_alignMenu)
        m_alignMenu->hide();
}

void ToolBarItem::slot_MoveUpMenu()
{
    if (auto* button = qobject_cast<CutPushButton*>(sender())) {
        button->setChecked(true);
        button->update();
    }
}

void ToolBarItem::slot_MoveBottomMenu()
{
    slot_MoveUpMenu();
}

void ToolBarItem::slot_FontStyleMenu() {}

void ToolBarItem::slot_posXValueChange(double value, bool)
{
    m_lastPosX = value;
}

void ToolBarItem::slot_posYValueChange(double value, bool)
{
    m_lastPosY = value;
}
