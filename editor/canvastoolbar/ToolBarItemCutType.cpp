// The cut-type menu of the operate group: the rows the machine family
// offers, the attribute requests of each choice, the foil-style sub-menu with
// its colour choice, and the generic text-menu builder.

#include "ToolBarItem.h"
#include "ToolBarItemShared.h"

#include "AppConstants.h"
#include "ColorWorkbench.h"
#include "Common.h"
#include "CutPushButton.h"
#include "JxEventMenu.h"
#include "JxPushButton.h"
#include "JxToolMenu.h"
#include "View_PenBrushWidget.h"
#include "DorvikLog.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidgetAction>

using namespace toolbaritem;

namespace {

// A foil style of the sub-menu: its row key, style code and stroke width in
// points (0.65, 1.0 and 1.3 mm at 2.835 points per millimetre).
struct FoilStyle {
    const char* key;
    const char* code;
    float width;
    const char* icon;
    const char* textKey;
};

const FoilStyle kFoilStyles[] = {
    {"slim", "FM", 1.84275f, ":/images/ToolBar_icon/Fine.svg", QT_TRANSLATE_NOOP("ToolBarItem", "cut_Fine")},
    {"common", "FN", 2.835f, ":/images/ToolBar_icon/ft_common.png", QT_TRANSLATE_NOOP("ToolBarItem", "cut_middle")},
    {"thick", "FB", 3.6855f, ":/images/ToolBar_icon/ft_thick.png", QT_TRANSLATE_NOOP("ToolBarItem", "cut_Thick")},
};

// The colour a foil without a colour list is transferred in.
const QString kDefaultFoilColor = QStringLiteral("#EEDB5F");

const FoilStyle* foilStyleOfKey(const QString& key)
{
    for (const FoilStyle& style : kFoilStyles) {
        if (key == QLatin1String(style.key))
            return &style;
    }
    return nullptr;
}

}  // namespace

JxPushButton* ToolBarItem::newCutTypeRow(const QString& key, const QString& code, const QString& text)
{
    auto* row = new JxPushButton(this, BTN_ICON_TEXT);
    row->mainLayout()->setSpacing(8);
    row->setMainLayoutContentsMargins(8, 8, 8, 8);
    row->setObjectName(QStringLiteral("ICON_BTN"));
    row->setCheckable(true);
    row->setFontSize(14);
    row->setProperty(kCType, code);
    row->setIconPath(QString());
    row->setProperty(kKey, key);
    row->setText(text);
    row->setFixedHeight(40);
    return row;
}

void ToolBarItem::createOptMenu()
{
    auto* menu = new Jxen::JxToolMenu(this);
    menu->setObjectName(QStringLiteral("m_pOpt_menu"));
    menu->setMinimumWidth(200);
    menu->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    menu->hide();
    connect(menu, &Jxen::JxToolMenu::sig_showMenu, this, &ToolBarItem::onOptMenuShown);
    m_optMenu = menu;

    const Common* common = Common::Instance();
    const bool k7 = common->currentMachineIsK7();
    const bool k8k9 = common->currentMachineIsK8() || common->currentMachineIsK9();

    auto heading = [this, menu](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setStyleSheet(QStringLiteral("font-size: 14px;font-weight: bold;color: #171717;"));
        menu->addActionWidget(label);
    };
    auto row = [this, menu](const char* key, const QString& code, const QString& text) {
        JxPushButton* entry = newCutTypeRow(QLatin1String(key), code, text);
        menu->addActionWidget(entry);
        connect(entry, &JxPushButton::clicked, this, &ToolBarItem::slot_OptMenu);
    };

    // The heading of the cutting operations (the clipboard's Cut is "cut_Cut").
    heading(tr("cut_CutHeading"));
    row("base", CTYPE_JC, tr("cut_base"));
    if (k7) {
        row("corrugation", CTYPE_BW, tr("cut_ripple"));
        row("bore", CTYPE_CK, tr("cut_hole"));
    }
    menu->addSeparator();
    heading(tr("cut_Draw"));
    row("pen", CTYPE_HB, tr("cut_pen"));
    if (k7) {
        row("emboss", CTYPE_YW, tr("cut_ambossing"));
        row("concave_texture", CTYPE_WL, tr("cut_sunken"));
        row("engrave", CTYPE_DK, tr("cut_sculpture"));
    }
    if (k8k9) {
        auto* foil = new JxPushButton(this, BTN_ICON_TEXT_ICON);
        foil->mainLayout()->setSpacing(8);
        foil->setMainLayoutContentsMargins(8, 8, 8, 8);
        foil->setObjectName(QStringLiteral("ICON_BTN"));
        foil->setCheckable(true);
        foil->setFontSize(14);
        foil->setProperty(kCType, CTYPE_BZY);
        foil->setIconPath(QString());
        foil->setProperty(kKey, QStringLiteral("foilTransfer"));
        foil->setText(tr("cut_Foil"));
        foil->setRightIconPath(QStringLiteral(":/images/Layer_icon/right.png"), QSize(20, 20));
        foil->setVisible(true);
        foil->setFixedHeight(40);
        menu->addActionWidget(foil);
        connect(foil, &JxPushButton::hover, this, [this, foil] { openFoilStyleMenu(foil); });
        connect(foil, &JxPushButton::clicked, this, [this, foil] { openFoilStyleMenu(foil); });
        connect(foil, &JxPushButton::leave, this, &ToolBarItem::closeFoilStyleMenu);
        row("emboss", CTYPE_YW, tr("cut_ambossing"));
    }
    menu->addSeparator();
    row("cut_print", CTYPE_PC, tr("cut_PrintThenCut"));
    row("guide", CTYPE_YD, tr("cut_guide"));
}

void ToolBarItem::onOptMenuShown()
{
    const QString code = m_cutTypeBtn ? m_cutTypeBtn->property(kCType).toString() : QString();
    for (JxPushButton* row : menuRows(m_optMenu))
        setRowTicked(row, row->property(kCType).toString() == code && code != CTYPE_BZY);
    emit sig_menuShow();
    if (m_colorWorkbench)
        m_colorWorkbench->hide();
    if (m_penBrushWidget)
        m_penBrushWidget->hide();
}

void ToolBarItem::slot_OptMenu(bool checked)
{
    auto* row = qobject_cast<JxPushButton*>(sender());
    if (!row)
        return;
    row->setIconPath(checked ? QString::fromLatin1(kSelectIcon) : QString());
    QString text = row->getText();
    QString key = row->property(kKey).toString();
    if (m_colorBtn)
        m_colorBtn->setProperty(kKey, key);

    AttributeList attributes;
    auto basic = [&attributes](const QString& code, const QString& dash, const char* strokeOpacity,
                               const char* fillOpacity) {
        attributes.add(QStringLiteral("ctype"), code);
        attributes.add(QStringLiteral("stroke-dasharray"), dash);
        attributes.add(QStringLiteral("stroke-opacity"), QLatin1String(strokeOpacity));
        attributes.add(QStringLiteral("fill-opacity"), QLatin1String(fillOpacity));
    };
    bool resetSwatch = false;
    if (key == QLatin1String("base")) {
        basic(CTYPE_JC, QString(), "1", "1");
    } else if (key == QLatin1String("corrugation")) {
        basic(CTYPE_BW, QString(), "1", "1");
    } else if (key == QLatin1String("bore")) {
        basic(CTYPE_CK, QStringLiteral("10 5"), "1", "0");
    } else if (key == QLatin1String("pen")) {
        basic(CTYPE_HB, QString(), "1", "0");
        const bool hasGroup = m_colorBtn && !m_colorBtn->property(kPenGroupId).toString().isEmpty();
        if (!hasGroup && !m_penBrushList.isEmpty()) {
            const STRUCT_BRUSH_DATA& first = m_penBrushList.first();
            attributes.add(QStringLiteral("pen-group-id"), QString::number(first.brushId));
            attributes.add(QStringLiteral("stroke-width"),
                           QString::number(first.thickness * toolbarunits::kPointsPerCm / 10, 'g', 6));
        }
    } else if (key == QLatin1String("emboss")) {
        basic(CTYPE_YW, QStringLiteral("20 10"), "1", "0");
    } else if (key == QLatin1String("concave_texture")) {
        basic(CTYPE_WL, QString(), "1", "0");
        resetSwatch = true;
    } else if (key == QLatin1String("engrave")) {
        basic(CTYPE_DK, QString(), "1", "0");
        resetSwatch = true;
    } else if (key == QLatin1String("cut_print")) {
        basic(CTYPE_PC, QString(), "0", "1");
    } else if (key == QLatin1String("guide")) {
        attributes.add(QStringLiteral("ctype"), CTYPE_YD);
        attributes.add(QStringLiteral("stroke-dasharray"), QString());
        attributes.add(QStringLiteral("stroke-width"), QStringLiteral("1"));
        attributes.add(QStringLiteral("fill-opacity"), QStringLiteral("0"));
        attributes.add(QStringLiteral("stroke-opacity"), QStringLiteral("1"));
    } else if (foilStyleOfKey(key)) {
        foilStyleAttributes(key, attributes.names, attributes.values);
        key = QStringLiteral("foilTransfer");
        text = tr("cut_Foil");
        if (m_colorBtn)
            m_colorBtn->setProperty(kKey, key);
    }
    if (!attributes.empty())
        emit sig_attributesChanged(attributes.names, attributes.values);
    if (resetSwatch)
        slot_penBrushColor(QStringLiteral("none"), QString(), 1.0f, false, QString(), QString());

    if (m_cutTypeBtn) {
        m_cutTypeBtn->setText(text);
        m_cutTypeBtn->setProperty(kType, key);
    }
    if (m_optMenu) {
        m_optMenu->hide();
        for (JxPushButton* other : menuRows(m_optMenu)) {
            if (other != row)
                setRowTicked(other, false);
        }
    }
    if (m_subMenu && m_subMenu->isVisible())
        m_subMenu->hide();
}

void ToolBarItem::foilStyleAttributes(const QString& key, std::vector<std::wstring>& names,
                                      std::vector<std::wstring>& values)
{
    const FoilStyle* style = foilStyleOfKey(key);
    if (!style)
        return;
    const STRUCT_BRUSH_DATA group = m_foilBrushHash.value(QLatin1String(style->code));
    QString color = kDefaultFoilColor;
    QString colorName;
    if (!group.colorList.isEmpty()) {
        const QString current =
            m_colorBtn ? QColor(m_colorBtn->property(kPenColor).toString()).name().toUpper() : QString();
        const STRUCT_BRUSH_COLOR_DATA* chosen = &group.colorList.first();
        for (const STRUCT_BRUSH_COLOR_DATA& candidate : group.colorList) {
            if (candidate.color.toUpper() == current) {
                chosen = &candidate;
                break;
            }
        }
        color = chosen->color;
        colorName = chosen->colorLocalName;
    }
    AttributeList attributes;
    attributes.add(QStringLiteral("ctype"), CTYPE_BZY);
    attributes.add(QStringLiteral("stroke-dasharray"), QString());
    attributes.add(QStringLiteral("stroke"), color);
    if (!colorName.isEmpty())
        attributes.add(QStringLiteral("color-name"), colorName);
    attributes.add(QStringLiteral("stroke-width"), QString::number(style->width, 'g', 6));
    attributes.add(QStringLiteral("ft-style"), QLatin1String(style->code));
    attributes.add(QStringLiteral("fill-opacity"), QStringLiteral("0"));
    attributes.add(QStringLiteral("stroke-opacity"), QStringLiteral("1"));
    names.insert(names.end(), attributes.names.begin(), attributes.names.end());
    values.insert(values.end(), attributes.values.begin(), attributes.values.end());
}

// ---- Foil-style sub-menu --------------------------------------------------------------------------

void ToolBarItem::show_subMenu(QWidget*)
{
    if (m_subMenu)
        return;
    auto* menu = new Jxen::JxToolMenu(this);
    m_subMenu = menu;
    menu->installEventFilter(this);
    menu->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    menu->hide();
    if (m_optMenu)
        m_optMenu->setSecondMenu(menu);
    connect(menu, &Jxen::JxToolMenu::sig_showMenu, this, [this] {
        tickFoilStyles();
        emit sig_menuShow();
    });
    for (const FoilStyle& style : kFoilStyles) {
        auto* row = new JxPushButton(this, BTN_ICON_TEXT_ICON);
        row->mainLayout()->setSpacing(8);
        row->setMainLayoutContentsMargins(8, 8, 8, 8);
        row->setObjectName(QStringLiteral("ICON_BTN"));
        row->setCheckable(true);
        row->setFontSize(14);
        row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row->setPixmapSize(24, 24);
        row->setIconPath(QString());
        row->setRightIconPath(QLatin1String(style.icon), QSize(20, 20));
        row->setProperty(kKey, QLatin1String(style.key));
        row->setProperty(kCType, QLatin1String(style.key));
        row->setProperty(kFtStyle, QLatin1String(style.code));
        row->setText(tr(style.textKey));
        row->setFixedHeight(40);
        menu->addActionWidget(row);
        connect(row, &JxPushButton::clicked, this, &ToolBarItem::slot_OptMenu);
    }
}

void ToolBarItem::tickFoilStyles()
{
    const QString current = m_colorBtn ? m_colorBtn->property(kFtStyle).toString() : QString();
    for (JxPushButton* row : menuRows(m_subMenu))
        setRowTicked(row, row->property(kFtStyle).toString() == current);
}

void ToolBarItem::openFoilStyleMenu(JxPushButton* row)
{
    if (!m_subMenu)
        show_subMenu(row);
    Jxen::JxToolMenu* menu = m_subMenu;
    menu->fitToContents();
    const int rowWidth = row->width();
    const int rowHeight = row->height();
    const QPoint anchor = row->mapToGlobal(QPoint(-10, rowHeight - 10));
    menu->setGeometry(QRect(QPoint(anchor.x() + rowWidth + 10, anchor.y() - rowHeight), menu->size()));

    QRect screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens = screens.united(screen->geometry());
    const QPoint shift = subMenuShift(menu->geometry(), screens, rowWidth);
    if (!shift.isNull())
        menu->move(menu->pos() + shift);

    tickFoilStyles();
    menu->show();
    menu->fitToContents();
}

void ToolBarItem::closeFoilStyleMenu()
{
    if (m_subMenu && !m_subMenu->geometry().contains(QCursor::pos()))
        m_subMenu->hide();
}

// ---- Generic menus ----------------------------------------------------------------------------------

Jxen::JxEventMenu* ToolBarItem::createMenu(const QStringList& texts, const QStringList& icons, const QStringList& keys)
{
    auto* menu = new Jxen::JxEventMenu(this);
    menu->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    menu->setContentsMargins(3, 20, 3, 20);
    auto* group = new QButtonGroup(menu);
    int entries = 0;
    for (const QString& text : texts) {
        auto* action = new QWidgetAction(menu);
        if (text.isEmpty()) {
            action->setDefaultWidget(new QLabel(menu));
            menu->addAction(action);
            continue;
        }
        auto* entry = new JxPushButton(menu, BTN_TEXT);
        entry->setObjectName(QStringLiteral("ICON_BTN"));
        entry->setFontSize(14);
        entry->setCheckable(true);
        entry->setText(text);
        if (entries < keys.size())
            entry->setProperty(kKey, keys.at(entries));
        if (entries < icons.size())
            entry->setIconPath(icons.at(entries));
        entry->adjustSize();
        entry->setFixedHeight(30);
        group->addButton(entry);
        qCDebug(lcDorvik) << "tool bar menu entry" << entry->property(kKey).toString() << entry->width();
        connect(entry, &JxPushButton::clicked, this, &ToolBarItem::slot_optBtnClicked);
        action->setDefaultWidget(entry);
        menu->addAction(action);
        ++entries;
    }
    menu->hide();
    return menu;
}

void ToolBarItem::slot_optBtnClicked()
{
    if (auto* button = qobject_cast<JxPushButton*>(sender()))
        emit sig_canvasOpt(button->property(kKey).toString());
}
