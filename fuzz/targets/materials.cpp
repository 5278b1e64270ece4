// The material readers: a catalogue reply of the server (first byte even)
// or a custom material file (first byte odd).
//
// - A reply's materials are read the way the make page reads them and then
//   written in the file form; that text read as a file and written again is
//   the same.
// - A custom material file is read by a holder of the account's store; the
//   id it hands out for a new material is no id in use and not negative; the
//   store written and read back holds the same materials.

#include "FuzzSupport.h"

#include "CustomMaterFile.h"
#include "JxAccountManager.h"
#include "MaterJson.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

QJsonArray fileForm(const QList<MATER_INFO>& materials)
{
    QJsonArray out;
    for (const MATER_INFO& info : materials)
        out.append(materjson::materToFileJson(info));
    return out;
}

QList<MATER_INFO> readFileForm(const QJsonArray& array)
{
    QList<MATER_INFO> out;
    for (const QJsonValue& value : array)
        out.append(materjson::materFromJson(value.toObject(), materjson::Format::file()));
    return out;
}

void catalogueReply(const QByteArray& bytes)
{
    const QJsonObject reply = QJsonDocument::fromJson(bytes).object();
    QList<MATER_INFO> materials;
    const materjson::Format format = materjson::Format::reply(QStringLiteral("Pen"));
    for (const QJsonValue& group : reply.value(QStringLiteral("data")).toArray())
        for (const QJsonValue& value : group.toObject().value(QStringLiteral("sourceMaterialVOList")).toArray())
            materials.append(materjson::materFromJson(value.toObject(), format));
    const QJsonArray written = fileForm(materials);
    const QJsonArray again = fileForm(readFileForm(written));
    fuzz::check(again == written, "a material written to the file reads back otherwise",
                QString::fromUtf8(QJsonDocument(written).toJson(QJsonDocument::Compact)));
}

void customFile(const QByteArray& bytes)
{
    const QString path = CustomMaterFile::filePath();
    {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            return;
    }
    CustomMaterFile holder(CustomMaterFile::editorOptions());
    if (!holder.parseCustomMaterFile(path))
        return;
    const int id = holder.nextCustomId();
    fuzz::check(id >= 0, "a negative custom material id");
    for (const QList<MATER_INFO>* list : {&holder.customMaterList(), &holder.changedMaterList()})
        for (const MATER_INFO& info : *list)
            fuzz::check(info.id != id, "a custom material id already in use", QString::number(id));

    MATER_INFO added;
    added.id = id;
    added.materialTypeId = CUSTOM_MATER_TYPE_ID;
    added.localizedName = QStringLiteral("fuzz");
    holder.customMaterList().append(added);
    QList<MATER_INFO> stored = holder.customMaterList();
    stored += holder.changedMaterList();
    if (!holder.updateJsonData())
        return;
    QList<MATER_INFO> reread;
    fuzz::check(CustomMaterFile::readMaterials(path, reread), "a written custom material file does not read");
    fuzz::check(fileForm(reread) == fileForm(stored), "the custom material file reads back otherwise");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 256 * 1024)
        return 0;
    static const bool account = (Jxen::JxAccountManager::Instance()->setAccount(QStringLiteral("fuzz")), true);
    (void)account;
    fuzz::InputReader reader(data, size);
    const bool file = reader.flag();
    const QByteArray bytes = reader.rest();
    if (file)
        customFile(bytes);
    else
        catalogueReply(bytes);
    fuzz::settle();
    return 0;
}
