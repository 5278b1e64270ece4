// The groups follow the property report of the selection: enabled states,
// the cut type and the colour swatch, menu rows, rotation, size with the
// lock, and position.

#include "ToolBarItem.h"
#include "ToolBarItemShared.h"

#include "AppConstants.h"
#include "ColorWorkbench.h"
#include "Common.h"
#include "CutPushButton.h"
#include "JxPushButton.h"
#include "JxQuickPopup.h"
#include "JxToolMenu.h"
#include "View_PenBrushWidget.h"
#include "offestoolWidget.h"

#include <QLabel>
#include <QRectF>
#include <QtMath>

#include <cmath>

using namespace toolbaritem;

namespace {

const QString kTrue = QStringLiteral("true");

// The text of a cut-type code that no row of the menu shows.
struct CodeText {
    const QString& code;
    const char* textKey;
};

const CodeText kCodeTexts[] = {
    {CTYPE_BW, QT_TRANSLATE_NOOP("ToolBarItem", "cut_ripple")},
    {CTYPE_CK, QT_TRANSLATE_NOOP("ToolBarItem", "cut_hole")},
    {CTYPE_YW, QT_TRANSLATE_NOOP("ToolBarItem", "cut_ambossing")},
    {CTYPE_WL, QT_TRANSLATE_NOOP("ToolBarItem", "cut_sunken")},
    {CTYPE_DK, QT_TRANSLATE_NOOP("ToolBarItem", "cut_sculpture")},
    {CTYPE_PC, QT_TRANSLATE_NOOP("ToolBarItem", "cut_PrintThenCut")},
    // The key begins with a zero-width space, written as the character itself
    // (an escape followed by "c" would read as five hex digits to the text
    // extraction).
    {CTYPE_KH, QT_TRANSLATE_NOOP("ToolBarItem", "​cut_Scoring")},
    {CTYPE_BZY, QT_TRANSLATE_NOOP("ToolBarItem", "cut_Foil")},
};

}  // namespace

QStringList ToolBarItem::cutTypeTexts() const
{
    QStringList texts{tr("cut_base"), tr("cut_pen"), tr("cut_MultiOperation")};
    for (const CodeText& entry : kCodeTexts)
        texts << tr(entry.textKey);
    return texts;
}

namespace {

double displayLength(double points)
{
    double value = points / toolbarunits::kPointsPerCm;
    if (Common::Instance()->getMetric())
        value *= toolbarunits::kInchPerCm;
    return value;
}

}  // namespace

void ToolBarItem::setToolBarChange(QHash<QString, QVariant> report)
{
    switch (m_type) {
    case BarItem_Operate: applyOperateReport(report); break;
    case BarItem_Text: return;  // the text report drives this group
    case BarItem_Layout: applyLayoutReport(report); break;
    case BarItem_Warp:
        if (!m_warpBtn)
            return;
        if (report.contains(QStringLiteral("bDistort"))) {
            const bool distortable = report.value(QStringLiteral("bDistort")).toBool();
            setEnabled(distortable);
            m_warpBtn->setEnabled(distortable);
            if (!distortable && m_distortPopup)
                m_distortPopup->deleteLater();
        }
        if (report.contains(QStringLiteral("distortType")))
            m_warpBtn->setDistortType(report.value(QStringLiteral("distortType")).toInt());
        if (report.contains(QStringLiteral("distortValue")))
            m_warpBtn->setDistortValue(report.value(QStringLiteral("distortValue")).toInt());
        break;
    case BarItem_Offset:
        if (report.contains(QStringLiteral("offest"))) {
            const bool offsettable = report.value(QStringLiteral("offest")).toBool();
            setEnabled(offsettable);
            if (m_offsetBtn)
                m_offsetBtn->setEnabled(offsettable);
        }
        offestoolWidget::instance()->setToolBarChange(report);
        break;
    case BarItem_Size: applySizeReport(report); break;
    case BarItem_Position:
        if (!report.contains(QStringLiteral("pos")))
            return;
        applyPositionReport(report);
        break;
    }
    adjustSize();
}

// ---- Operate group ------------------------------------------------------------------------------

QString ToolBarItem::swatchTipByType() const
{
    const QString type = m_cutTypeBtn ? m_cutTypeBtn->property(kType).toString() : QString();
    if (type == QLatin1String("multi"))
        return tr("cut_NoSetMultiObjectProperties");
    if (type == QLatin1String("pen"))
        return tr("cut_ModifyPenProperties");
    return tr("cut_MaterialColor");
}

void ToolBarItem::setSwatchTip(const QString& tip)
{
    if (m_colorBtn)
        m_colorBtn->setToolTip(tip, QString(), QString());
}

void ToolBarItem::applyOperateReport(const QHash<QString, QVariant>& report)
{
    const QStringList brushes = report.value(QStringLiteral("brush_color")).toStringList();
    if (m_colorBtn) {
        m_colorBtn->setProperty(kBrushList, brushes);
        m_colorBtn->setProperty(kStrokeOpacity, report.value(QStringLiteral("stroke_opacity")).toFloat());
        m_colorBtn->setProperty(kFillOpacity, report.value(QStringLiteral("fill_opacity")).toFloat());
    }
    if (report.contains(QStringLiteral("cType")))
        applyCutTypes(report, report.value(QStringLiteral("cType")).toStringList());

    if (report.contains(QStringLiteral("hasSVGFont"))) {
        const bool svgFont = report.value(QStringLiteral("hasSVGFont")).toBool();
        for (JxPushButton* row : menuRows(m_optMenu)) {
            const QString code = row->property(kCType).toString();
            row->setEnabled(!(svgFont && (code == CTYPE_JC || code == CTYPE_BW)));
        }
    }
    if (m_colorBtn) {
        if (report.contains(QStringLiteral("pen_group_id")))
            m_colorBtn->setProperty(kPenGroupId, report.value(QStringLiteral("pen_group_id")).toString());
        if (report.contains(QStringLiteral("pen_color_id")))
            m_colorBtn->setProperty(kPenColorId, report.value(QStringLiteral("pen_color_id")).toString());
    }
    if (report.contains(QStringLiteral("opt"))) {
        const bool usable = report.value(QStringLiteral("opt")).toBool();
        if (m_cutTypeBtn)
            m_cutTypeBtn->setEnabled(usable);
        if (m_colorBtn)
            m_colorBtn->setEnabled(usable);
        if (!usable) {
            if (m_colorBtn)
                m_colorBtn->setProperty(kStyle, QStringLiteral("none"));
            for (QWidget* popup : {static_cast<QWidget*>(m_optMenu), static_cast<QWidget*>(m_colorWorkbench),
                                   static_cast<QWidget*>(m_penBrushWidget)}) {
                if (popup)
                    popup->hide();
            }
        }
    }
    const std::pair<JxPushButton*, const char*> clipboard[] = {
        {m_copyBtn, "copy"}, {m_pasteBtn, "paste"}, {m_cutBtn, "cut"}, {m_deleteBtn, "delete"}};
    for (const auto& [button, key] : clipboard) {
        if (button)
            button->setEnabled(report.value(QLatin1String(key)).toBool());
    }
}

void ToolBarItem::applyCutTypes(const QHash<QString, QVariant>& report, const QStringList& codes)
{
    if (!m_cutTypeBtn)
        return;
    if (codes.isEmpty()) {
        m_cutTypeBtn->setText(tr("cut_base"));
        m_cutTypeBtn->setProperty(kType, QStringLiteral("base"));
        m_cutTypeBtn->setProperty(kCType, QStringLiteral("none"));
        if (m_colorBtn) {
            m_colorBtn->setProperty(kStyle, QStringLiteral("none"));
            setSwatchTip(tr("cut_NoSetProperties"));
            m_colorBtn->setProperty(kFtStyle, QString());
            m_colorBtn->update();
        }
        return;
    }
    if (codes.size() > 1) {
        if (m_colorBtn) {
            m_colorBtn->setProperty(kStyle, QStringLiteral("other"));
            setSwatchTip(tr("cut_NoSetMultiObjectProperties"));
            m_colorBtn->setProperty(kFtStyle, QString());
            m_colorBtn->update();
        }
        m_cutTypeBtn->setText(tr("cut_MultiOperation"));
        m_cutTypeBtn->setProperty(kType, QStringLiteral("multi"));
        m_cutTypeBtn->setProperty(kCType, QStringLiteral("multi"));
        m_cutTypeBtn->update();
        for (JxPushButton* row : menuRows(m_optMenu))
            setRowTicked(row, false);
        return;
    }

    const QString code = codes.first();
    bool matched = false;
    for (JxPushButton* row : menuRows(m_optMenu)) {
        if (row->property(kCType).toString() == code) {
            // A foil row is never ticked in the first level: its style is.
            setRowTicked(row, code != CTYPE_BZY);
            m_cutTypeBtn->setText(row->getText());
            m_cutTypeBtn->setProperty(kType, row->property(kKey).toString());
            m_cutTypeBtn->setProperty(kCType, code);
            matched = true;
        } else {
            setRowTicked(row, false);
        }
        row->update();
    }
    if (!matched) {
        QString text;
        for (const CodeText& entry : kCodeTexts) {
            if (entry.code == code)
                text = tr(entry.textKey);
        }
        m_cutTypeBtn->setText(text);
        m_cutTypeBtn->setProperty(kCType, code);
        if (code == CTYPE_BW || code == CTYPE_PC || code == CTYPE_BZY)
            m_cutTypeBtn->setProperty(kType, QStringLiteral("none"));
    }
    if (m_colorBtn) {
        applySwatchRules(report, code);
        m_colorBtn->update();
    }
}

void ToolBarItem::applySwatchRules(const QHash<QString, QVariant>& report, const QString& code)
{
    const QStringList brushes = report.value(QStringLiteral("brush_color")).toStringList();
    const QStringList pens = report.value(QStringLiteral("pen_color")).toStringList();
    const QStringList foils = report.value(QStringLiteral("ft_style")).toStringList();
    const bool forced = report.contains(QStringLiteral("ctype_stype"));
    const QString forcedStyle = report.value(QStringLiteral("ctype_stype")).toString();

    if (code == CTYPE_JC || code == CTYPE_BW || code == CTYPE_PC) {
        m_colorBtn->setProperty(kFtStyle, QString());
        if (brushes.size() != 1) {
            m_colorBtn->setProperty(kStyle, QStringLiteral("other"));
            setSwatchTip(swatchTipByType());
        } else if (forced) {
            m_colorBtn->setProperty(kStyle, forcedStyle);
            setSwatchTip(tr("cut_NoSetProperties"));
        } else {
            m_colorBtn->setProperty(kStyle, QStringLiteral("brush"));
            setSwatchTip(tr("cut_ModifyMaterialColor"));
            m_colorBtn->setProperty(kBrushColor, brushes.first());
            if (!pens.isEmpty())
                m_colorBtn->setProperty(kPenColor, pens.first());
        }
        return;
    }
    if (code == CTYPE_HB || code == CTYPE_BZY) {
        const QString foil = code == CTYPE_BZY && !foils.isEmpty() ? foils.first() : QString();
        if (pens.size() != 1) {
            m_colorBtn->setProperty(kType, QStringLiteral("multi"));
            m_colorBtn->setProperty(kStyle, QStringLiteral("other"));
            m_colorBtn->setProperty(kPenColor, QString());
            setSwatchTip(swatchTipByType());
            m_colorBtn->setProperty(kFtStyle, foil);
        } else if (forced) {
            m_colorBtn->setProperty(kStyle, forcedStyle);
            setSwatchTip(tr("cut_NoSetProperties"));
        } else {
            m_colorBtn->setProperty(kStyle, QStringLiteral("pen"));
            setSwatchTip(tr("cut_ModifyPenProperties"));
            if (!brushes.isEmpty())
                m_colorBtn->setProperty(kBrushColor, brushes.first());
            m_colorBtn->setProperty(kPenColor, pens.first());
            m_colorBtn->setProperty(kFtStyle, foil);
        }
        return;
    }
    m_colorBtn->setProperty(kStyle, QStringLiteral("none"));
    setSwatchTip(tr("cut_NoSetProperties"));
    m_colorBtn->setProperty(kFtStyle, QString());
}

// ---- Layout group -----------------------------------------------------------------------------

void ToolBarItem::applyLayoutReport(const QHash<QString, QVariant>& report)
{
    auto flag = [&report](const char* key) { return report.value(QLatin1String(key)).toBool(); };
    auto has = [&report](const char* key) { return report.contains(QLatin1String(key)); };
    auto hideMenu = [](Jxen::JxToolMenu* menu) {
        if (menu && menu->isVisible())
            menu->hide();
    };

    if (has("select_all") && m_selectAllBtn) {
        m_selectAllBtn->setEnabled(flag("select_all"));
        showSelectAllState(flag("select_state"));
    }
    const struct {
        JxPushButton* button;
        Jxen::JxToolMenu* menu;
        bool enabled;
    } dropDowns[] = {
        {m_moveUpBtn, m_moveUpMenu, flag("up") || flag("top")},
        {m_moveDownBtn, m_moveDownMenu, flag("down") || flag("bottom")},
    };
    for (const auto& dropDown : dropDowns) {
        if (!dropDown.button)
            continue;
        dropDown.button->setEnabled(dropDown.enabled);
        if (dropDown.enabled)
            updateMenuItemState(dropDown.menu, report);
        else
            hideMenu(dropDown.menu);
    }
    if (has("mirror") && m_flipBtn) {
        m_flipBtn->setEnabled(flag("mirror"));
        if (!flag("mirror"))
            hideMenu(m_flipMenu);
    }
    if (has("layer_align") && m_alignBtn) {
        m_alignBtn->setEnabled(flag("layer_align"));
        if (flag("layer_align"))
            updateMenuItemState(m_alignMenu, report);
        else
            hideMenu(m_alignMenu);
    }
    if (has("rotate") && m_rotateSpin) {
        m_rotateSpin->setEnabled(flag("rotate"));
        double angle = std::fmod(report.value(QStringLiteral("angle")).toDouble(), 360.0);
        if (angle < 0)
            angle += 360.0;
        m_rotateSpin->setValue(angle);
    }
    if (m_groupBtn) {
        const bool grouping = flag("group") || flag("ungroup");
        m_groupBtn->setEnabled(grouping);
        if (grouping)
            updateMenuItemState(m_groupMenu, report);
        else
            hideMenu(m_groupMenu);
    }
    auto equalize = [](QWidget* a, QWidget* b) {
        if (!a || !b)
            return;
        const int width = qMax(a->width(), b->width());
        a->setFixedWidth(width);
        b->setFixedWidth(width);
    };
    equalize(m_moveUpBtn, m_moveDownBtn);
    equalize(m_flipBtn, m_alignBtn);
    equalize(m_rotateSpin, m_groupBtn);
}

// ---- Size and position groups -------------------------------------------------------------------

void ToolBarItem::equalizeSizeFields()
{
    if (!m_widthSpin || !m_heightSpin)
        return;
    const int width = qMax(m_widthSpin->width(), m_heightSpin->width());
    m_widthSpin->setFixedWidth(width);
    m_heightSpin->setFixedWidth(width);
}

void ToolBarItem::applySizeReport(const QHash<QString, QVariant>& report)
{
    if (!m_widthSpin || !m_heightSpin || !m_lockBtn)
        return;
    if (report.contains(QStringLiteral("size"))) {
        const bool sized = report.value(QStringLiteral("size")).toBool();
        setEnabled(sized);
        if (sized) {
            const QRectF rect = report.value(QStringLiteral("sizeWH")).toRectF();
            const double width = displayLength(rect.width());
            const double height = displayLength(rect.height());
            m_widthSpin->setValue(width);
            m_heightSpin->setValue(height);
            m_lastWidth = static_cast<float>(width);
            m_lastHeight = static_cast<float>(height);
        } else {
            m_widthSpin->setValue(0);
            m_heightSpin->setValue(0);
            m_lastWidth = 0.0f;
            m_lastHeight = 0.0f;
        }
        if (report.contains(QStringLiteral("sizeW")))
            m_widthSpin->setEnabled(report.value(QStringLiteral("sizeW")).toBool());
        if (report.contains(QStringLiteral("sizeH")))
            m_heightSpin->setEnabled(report.value(QStringLiteral("sizeH")).toBool());
        equalizeSizeFields();
    }
    if (report.contains(QStringLiteral("size_lock"))) {
        const bool locked = report.value(QStringLiteral("size_lock")).toBool();
        m_lockBtn->setProperty(kLock, locked);
        if (locked) {
            m_lockBtn->setIconPath(QString::fromLatin1(kLockIcon));
            m_lockBtn->setToolTip(tr("cut_SwitchToUnlock"), QString(), QString());
        } else {
            m_lockBtn->setIconPath(QString::fromLatin1(kUnlockIcon));
            m_lockBtn->setToolTip(tr("cut_SwitchToLock"), QString(), QString());
        }
    }
}

void ToolBarItem::applyPositionReport(const QHash<QString, QVariant>& report)
{
    const bool placed = report.value(QStringLiteral("pos")).toBool();
    setEnabled(placed);
    if (m_posXSpin)
        m_posXSpin->setEnabled(placed);
    if (m_posYSpin)
        m_posYSpin->setEnabled(placed);
    const double x = displayLength(report.value(QStringLiteral("pos_x")).toDouble());
    const double y = displayLength(report.value(QStringLiteral("pos_y")).toDouble());
    if (m_posXSpin)
        m_posXSpin->setValue(x);
    if (m_posYSpin)
        m_posYSpin->setValue(y);
    m_lastPosX = x;
    m_lastPosY = y;
}
