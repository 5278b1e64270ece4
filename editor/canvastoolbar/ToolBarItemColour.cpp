// The colour button of the operate group opens the pen pop-up, the foil
// colour menu or the colour workbench, chosen by the selection's cut type and
// colour style, and turns their choices into requests.

#include "ToolBarItem.h"
#include "ToolBarItemShared.h"

#include "AppConstants.h"
#include "ColorWorkbench.h"
#include "CutPushButton.h"
#include "JxPushButton.h"
#include "JxToolMenu.h"
#include "JxToolTip.h"
#include "View_PenBrushWidget.h"
#include "DorvikLog.h"

#include <QBoxLayout>
#include <QDebug>

using namespace toolbaritem;

void ToolBarItem::slot_optInfoSet()
{
    if (!m_cutTypeBtn || !m_colorBtn)
        return;
    if (m_cutTypeBtn->property(kType).toString().contains(QLatin1String("multi")))
        return;
    const QString style = m_colorBtn->property(kStyle).toString();
    const QString code = m_cutTypeBtn->property(kCType).toString();
    const bool otherOrPen = style == QLatin1String("other") || style == QLatin1String("pen");
    if (code == CTYPE_HB && otherOrPen)
        openPenPopup();
    else if (code == CTYPE_BZY)
        openFoilColorMenu();
    else if (style == QLatin1String("brush") || style == QLatin1String("other"))
        openColorWorkbench();
    else
        return;
    // The button's tip (shown, or due, under the pointer) would cover the
    // pop-up's title: it has said what the button does.
    Jxen::JxToolTip::Instance()->hideToolTip();
}

void ToolBarItem::placeBelowColorButton(QWidget* popup)
{
    const int h = m_colorBtn->height();
    popup->move(m_colorBtn->mapToGlobal(QPoint(-10, h - 10)) + QPoint(0, h));
    popup->show();
    popup->raise();
}

void ToolBarItem::openPenPopup()
{
    if (!m_penBrushWidget) {
        m_penBrushWidget = new View_PenBrushWidget(this);
        m_penBrushWidget->hide();
        connect(m_penBrushWidget, &View_PenBrushWidget::sig_penBrushColor, this, &ToolBarItem::slot_penBrushColor);
        connect(m_penBrushWidget, &View_PenBrushWidget::sig_menuShow, this, [this] {
            emit sig_menuShow();
            if (m_optMenu) {
                m_optMenu->hide();
                qCDebug(lcDorvik) << "====m_pOpt_menu::hide====slot_optInfoSet111====";
            }
            if (m_colorWorkbench)
                m_colorWorkbench->hide();
        });
    }
    m_penBrushWidget->setPenBrushData(m_penBrushList);
    m_penBrushWidget->setCurrBrushData(
        m_colorBtn->property(kPenGroupId).toString(), m_colorBtn->property(kPenColorId).toString(),
        m_colorBtn->property(kPenColor).toString(), m_colorBtn->property(kStrokeOpacity).toFloat());
    placeBelowColorButton(m_penBrushWidget);
}

void ToolBarItem::openFoilColorMenu()
{
    if (!m_foilColorMenu)
        m_foilColorMenu = new Jxen::JxToolMenu(this);
    else
        m_foilColorMenu->clear();
    const QString penColor = m_colorBtn->property(kPenColor).toString();
    const STRUCT_BRUSH_DATA brush = m_foilBrushHash.value(m_colorBtn->property(kFtStyle).toString());
    for (const STRUCT_BRUSH_COLOR_DATA& colour : brush.colorList) {
        auto* button = new JxPushButton(this, BTN_ICON_COLOR_TEXT);
        button->setObjectName(QStringLiteral("ICON_BTN"));
        button->setCheckable(true);
        // The badge takes its colour from "color" when the text is set.
        button->setProperty("colorId", colour.colorId);
        button->setProperty("color", colour.color);
        button->setProperty("colorName", colour.colorLocalName);
        button->mainLayout()->setSpacing(8);
        button->setMainLayoutContentsMargins(8, 8, 8, 8);
        button->setFontSize(14);
        button->setText(colour.colorLocalName);
        button->setFixedHeight(40);
        setRowTicked(button, colour.color == penColor);
        m_foilColorMenu->addActionWidget(button);
        connect(button, &JxPushButton::clicked, this, [this, button] { onFoilColorClicked(button); });
    }
    // The marks go by the colour in any case.
    const QString current = m_colorBtn->property(kPenColor).toString().toUpper();
    for (JxPushButton* button : menuRows(m_foilColorMenu)) {
        setRowTicked(button, button->property("color").toString().toUpper() == current);
        button->update();
    }
    showMenuBelow(m_colorBtn, m_foilColorMenu, true);
}

void ToolBarItem::onFoilColorClicked(JxPushButton* button)
{
    if (!button)
        return;
    button->setIconPath(QString::fromLatin1(kSelectIcon));
    const QString colorId = button->property("colorId").toString();
    const QString color = button->property("color").toString();
    const QString colorName = button->property("colorName").toString();
    m_colorBtn->setBorderColor(QColor(color));
    m_colorBtn->setProperty(kPenColor, color);
    m_colorBtn->setToolTip(QString(), QString(), QString());
    AttributeList attributes;
    attributes.add(QStringLiteral("pen-color-id"), colorId);
    attributes.add(QStringLiteral("stroke"), color);
    attributes.add(QStringLiteral("color-name"), colorName);
    emit sig_attributesChanged(attributes.names, attributes.values);
    for (JxPushButton* other : menuRows(m_foilColorMenu)) {
        if (other != button)
            setRowTicked(other, false);
    }
}

void ToolBarItem::openColorWorkbench()
{
    QList<QColor> colours;
    for (const QString& text : m_colorBtn->property(kBrushList).toStringList()) {
        const QColor colour(text);
        if (!colours.contains(colour))
            colours << colour;
    }
    if (!m_colorWorkbench) {
        m_colorWorkbench = new ColorWorkbench(this);
        m_colorWorkbench->setFixedSize(250, 415);
        m_colorWorkbench->hide();
        connect(m_colorWorkbench, &ColorWorkbench::sig_colorChanged, this, [this](const QColor& colour, float) {
            slot_penBrushColor(QStringLiteral("brush"), colour.name(), 1.0f, true, QString(), QString());
        });
        connect(m_colorWorkbench, &ColorWorkbench::sig_menuShow, this, [this] {
            emit sig_menuShow();
            if (m_optMenu) {
                m_optMenu->hide();
                qCDebug(lcDorvik) << "====m_pOpt_menu::hide====slot_optInfoSet222====";
            }
            if (m_penBrushWidget)
                m_penBrushWidget->hide();
        });
    }
    const float opacity = m_colorBtn->property(kFillOpacity).toFloat();
    m_colorWorkbench->setColorList(colours);
    if (!colours.isEmpty())
        m_colorWorkbench->setColor(colours.first(), opacity);
    placeBelowColorButton(m_colorWorkbench);
}
