// Handlers whose pop-ups and text state come with the colour tools; until
// then they do nothing.

#include "ToolBarItem.h"

void ToolBarItem::setTextToolBarChange(QMap<int, QString>, bool) {}
void ToolBarItem::createFontStyleMenu() {}
void ToolBarItem::onFontStyleChosen(JxPushButton*) {}
void ToolBarItem::slot_optInfoSet() {}
void ToolBarItem::openCurvePopup() {}
void ToolBarItem::openDistortionPopup() {}
void ToolBarItem::showDistortionPopup() {}
void ToolBarItem::slot_elementDistortion(QVariant) {}
void ToolBarItem::slot_distortionHide() {}
void ToolBarItem::slot_closeCurvature() {}
