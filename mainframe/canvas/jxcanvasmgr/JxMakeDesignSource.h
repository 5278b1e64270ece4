#pragma once
// What the canvas manager asks of the design window on the make road. The
// application hands the manager an implementation that forwards to the open
// design window; without one the design counts as empty.

#include <functional>

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QVector>

#include "JxDeviceData.h"

#include "CSVGParse/ProjectNodes.h"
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
    // Restores the auto-saved canvas; `restored` is told the saved project
    // the file names once its content is back (never when nothing came back).
    virtual void loadDefaultCanvasProject(const std::function<void(const CanvasProjectIdentity&)>& restored) = 0;
    // Opens the sample project bundled with the program; done(false) when
    // the design stayed (no design window, or the user kept an unsaved
    // design). The answer may come later, after the user was asked.
    virtual void openSampleProject(const std::function<void(bool opened)>& done) = 0;
    // Parent of the Make button's hover tip (the design window).
    virtual QWidget* tipParent() = 0;

    // ---- job relays, machine change and make-button analytics
    // The design's elements rendered into a picture of that size.
    virtual QImage SaveElementImage(int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        return image;
    }
    // The current machine changed.
    virtual void deviceChange(const Jxen::_Jx_DEVICE_DATA&) {}
    // The mat size changed: the layer warnings are checked again.
    virtual void updateLayerWarn() {}
    // The catalogue and parent references and the topic ids of the canvas.
    virtual QList<GoodsInfo> getElementGoodsInfoDatas() { return {}; }
    virtual QList<ParentInfo> getElementParentInfoDatas() { return {}; }
    virtual QVector<QString> getElementTopicInfoDatas() { return {}; }
};
