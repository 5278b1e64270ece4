// User edits of the layout, size and position groups turned into requests:
// select all, rotation, width and height with the proportion lock, the lock
// itself and moves; and the unit change of the size fields.

#include "ToolBarItem.h"
#include "ToolBarItemShared.h"

#include "Common.h"
#include "JxPushButton.h"

#include <cmath>

using namespace toolbaritem;

void ToolBarItem::onSelectAllClicked()
{
    const bool selectAll = m_selectAllBtn->property(kSelectState).toBool();
    showSelectAllState(!selectAll);
    emit sig_selectAll(selectAll);
}

void ToolBarItem::showSelectAllState(bool selectAll)
{
    if (!m_selectAllBtn)
        return;
    m_selectAllBtn->setProperty(kSelectState, selectAll);
    if (selectAll) {
        m_selectAllBtn->setText(tr("cut_Simple_Select_All"));
        m_selectAllBtn->setToolTip(tr("cut_SelectAllObject"), QString(), QString());
    } else {
        m_selectAllBtn->setText(tr("cut_DeselectAll"));
        m_selectAllBtn->setToolTip(tr("cut_canvas_tool_deselectall"), QString(), QString());
    }
    m_selectAllBtn->setFixedWidth(m_selectAllWidth);
}

void ToolBarItem::onRotateEdited(double value, bool isClick)
{
    if (value < 0 || value > 360) {
        value = std::fmod(value, 360.0);
        if (value < 0)
            value += 360.0;
        m_rotateSpin->setValue(value);
    }
    emit sig_optValueChange(m_rotateSpin->property(kKey).toString(), value, isClick);
}

namespace {

// The edited side of a size edit and its partner.
struct SizeSide {
    JxPushButton* field;
    float& last;
};

// Scales the partner with the edited side when the lock is on, clamping the
// partner to the size range (the edited side then follows the clamp).
// Answers the partner's factor; 1 when the partner is not scaled.
float lockedPartnerFactor(bool locked, SizeSide edited, SizeSide partner, double& value)
{
    if (!locked || !partner.field->isEnabled() || partner.last <= 0.0f)
        return 1.0f;
    float ratio = static_cast<float>(value / edited.last);
    const float scaled = ratio * static_cast<float>(partner.field->value());
    if (scaled < kMinSize || scaled > kMaxSize) {
        const double bound = scaled < kMinSize ? kMinSize : kMaxSize;
        ratio = static_cast<float>(bound / partner.last);
        value = edited.last * ratio;
        edited.field->setValue(value);
        partner.field->setValue(bound);
    } else {
        partner.field->setValue(scaled);
    }
    return ratio;
}

}  // namespace

void ToolBarItem::onWidthEdited(double value)
{
    if (m_lastWidth <= 0.0f) {
        // No ratio to a width of 0: remember the typed width, send nothing.
        m_lastWidth = static_cast<float>(value);
        return;
    }
    const bool locked = m_lockBtn->property(kLock).toBool();
    const float sy = lockedPartnerFactor(locked, {m_widthSpin, m_lastWidth}, {m_heightSpin, m_lastHeight}, value);
    emit sig_sizeChange(static_cast<float>(value / m_lastWidth), sy);
    m_lastWidth = static_cast<float>(m_widthSpin->value());
}

void ToolBarItem::onHeightEdited(double value)
{
    if (m_lastHeight <= 0.0f) {
        m_lastHeight = static_cast<float>(value);
        return;
    }
    const bool locked = m_lockBtn->property(kLock).toBool();
    const float sx = lockedPartnerFactor(locked, {m_heightSpin, m_lastHeight}, {m_widthSpin, m_lastWidth}, value);
    emit sig_sizeChange(sx, static_cast<float>(value / m_lastHeight));
    m_lastHeight = static_cast<float>(m_heightSpin->value());
}

void ToolBarItem::onLockClicked()
{
    const bool locked = m_lockBtn->property(kLock).toBool();
    if (locked) {
        m_lockBtn->setIconPath(QString::fromLatin1(kUnlockIcon));
        m_lockBtn->setToolTip(tr("cut_SwitchToLock"), QString(), QString());
    } else {
        m_lockBtn->setIconPath(QString::fromLatin1(kLockIcon));
        m_lockBtn->setToolTip(tr("cut_SwitchToUnlock"), QString(), QString());
    }
    m_lockBtn->setProperty(kLock, !locked);
    emit sig_sizeLock(!locked);
}

namespace {

float pointsOfDisplayMove(double delta)
{
    double points = delta * toolbarunits::kPointsPerCm;
    if (Common::Instance()->getMetric())
        points /= toolbarunits::kInchPerCm;
    return static_cast<float>(points);
}

}  // namespace

void ToolBarItem::onPosXEdited(double value)
{
    emit sig_posChange(pointsOfDisplayMove(value - m_lastPosX), 0.0f);
}

void ToolBarItem::onPosYEdited(double value)
{
    emit sig_posChange(0.0f, pointsOfDisplayMove(value - m_lastPosY));
}

void ToolBarItem::metricChange(bool inch)
{
    for (JxPushButton* field : {m_heightSpin, m_widthSpin}) {
        if (!field)
            continue;
        if (inch) {
            field->setValue(field->value() * toolbarunits::kInchPerCm);
            field->setUnitText(tr("cut_Inch"));
        } else {
            field->setValue(field->value() / toolbarunits::kInchPerCm);
            field->setUnitText(tr("cut_Cm"));
        }
    }
    equalizeSizeFields();
    adjustSize();
}

void ToolBarItem::updateSizeBtn()
{
    for (JxPushButton* field : {m_heightSpin, m_widthSpin}) {
        if (field)
            field->setValue(field->value());
    }
    equalizeSizeFields();
    adjustSize();
}
