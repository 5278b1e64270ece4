// The settings window's consumable models made from the server's replies:
// materials with their tools (knives, pens, brushes), written back as JSON
// and read again.
//
// The input is a JSON object of a material, as the material list reply
// holds it. A material that reads writes, and the written form reads into a
// material that writes the same again.

#include "FuzzSupport.h"

#include "ConsumableModels.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 64 * 1024)
        return 0;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    if (!document.isObject())
        return 0;
    std::unique_ptr<MaterialModel> material(MaterialModel::fromJson(document.object(), nullptr));
    if (!material)
        return 0;
    const QJsonObject written = material->toJson();
    std::unique_ptr<MaterialModel> again(MaterialModel::fromJson(written, nullptr));
    fuzz::check(again != nullptr, "a written material does not read");
    fuzz::check(again->toJson() == written, "a written material reads back otherwise",
                QString::fromUtf8(QJsonDocument(written).toJson(QJsonDocument::Compact)));
    std::unique_ptr<MaterialModel> copy(material->clone(nullptr));
    fuzz::check(copy && copy->toJson() == written, "a material's copy differs");
    fuzz::settle();
    return 0;
}
