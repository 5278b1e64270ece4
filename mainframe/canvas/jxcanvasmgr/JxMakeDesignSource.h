#pragma once
// What the canvas manager asks of the design window on the make road. The
// application hands the manager an implementation that forwards to the open
// design window; without one the design counts as empty.

#include <QList>
#include <QSizeF>

#include "SVGElement/SVGElementData.h"

class QWidget;

class JxMakeDesignSource {
public:
    virtual ~JxMakeDesignSource() = default;
    // The element records to be cut, in canvas order.
    virtual QList<STRUCT_ELEMENT_DATA> getMakeELementData() = 0;
    // The usable size (cm) some element exceeds, or 0 x 0 when the design fits.
    virtual QSizeF IsComplianceSize() = 0;
    // False when some cut type cannot be done by the current machine family.
    virtual bool IsComplianceCutType() = 0;
    // Ends text editing and closes the canvas's pop-up menus.
    virtual void resetTextFocus() = 0;
    // Restores the auto-saved canvas.
    virtual void loadDefaultCanvasProject() = 0;
    // Parent of the Make button's hover tip (the design window).
    virtual QWidget* tipParent() = 0;
};
