#pragma once
// A design window for the canvas manager's tests: it hands out the records
// and references it is given and records what it is asked to do.

#include "JxMakeDesignSource.h"

#include <QStringList>

namespace canvasfix {

class FakeDesign : public JxMakeDesignSource {
public:
    QList<STRUCT_ELEMENT_DATA> elements;
    QList<GoodsInfo> goods;
    QList<ParentInfo> parents;
    QVector<QString> topics;
    // "SaveElementImage:WxH", "deviceChange:<model>", "updateLayerWarn".
    QStringList calls;

    QList<STRUCT_ELEMENT_DATA> getMakeELementData() override { return elements; }
    QSizeF IsComplianceSize() override { return {0, 0}; }
    bool IsComplianceCutType() override { return true; }
    void resetTextFocus() override {}
    void loadDefaultCanvasProject(const std::function<void(const CanvasProjectIdentity&)>&) override {}
    void openSampleProject(const std::function<void(bool)>& done) override { done(false); }
    QWidget* tipParent() override { return nullptr; }
    QImage SaveElementImage(int w, int h) override
    {
        calls << QStringLiteral("SaveElementImage:%1x%2").arg(w).arg(h);
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(Qt::red);
        return image;
    }
    void deviceChange(const Jxen::_Jx_DEVICE_DATA& d) override { calls << QStringLiteral("deviceChange:") + d.type; }
    void updateLayerWarn() override { calls << QStringLiteral("updateLayerWarn"); }
    QList<GoodsInfo> getElementGoodsInfoDatas() override { return goods; }
    QList<ParentInfo> getElementParentInfoDatas() override { return parents; }
    QVector<QString> getElementTopicInfoDatas() override { return topics; }
};

}  // namespace canvasfix
