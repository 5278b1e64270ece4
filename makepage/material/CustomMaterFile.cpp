#include "CustomMaterFile.h"

#include "MaterJson.h"

#include "FileUtil.h"
#include "JxAccountManager.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>

#include <algorithm>
#include <limits>
#include <set>

// The lists of one account's file, shared by every holder of that file.
struct CustomMaterLists {
    QList<MATER_INFO> custom;
    QList<MATER_INFO> changed;
};

namespace {

// Stores alive, by the file path they were opened for.
QHash<QString, std::weak_ptr<CustomMaterLists>>& liveStores()
{
    static QHash<QString, std::weak_ptr<CustomMaterLists>> stores;
    return stores;
}

std::shared_ptr<CustomMaterLists> storeFor(const QString& path)
{
    auto& stores = liveStores();
    if (std::shared_ptr<CustomMaterLists> store = stores.value(path).lock())
        return store;
    auto store = std::make_shared<CustomMaterLists>();
    stores.insert(path, store);
    return store;
}

}  // namespace

CustomMaterFile::Options CustomMaterFile::libraryOptions()
{
    Options options;
    options.computeCustomCompatibility = true;
    options.logSavePath = false;
    return options;
}

CustomMaterFile::Options CustomMaterFile::editorOptions()
{
    Options options;
    options.computeCustomCompatibility = false;
    options.logSavePath = true;
    return options;
}

CustomMaterFile::CustomMaterFile(const Options& options) : m_options(options), m_lists(storeFor(filePath())) {}

CustomMaterFile::~CustomMaterFile() = default;

QString CustomMaterFile::fileNameForAccount(const QString& account)
{
    return QStringLiteral("customMater_%1.json").arg(FileUtil::safeFileNamePart(account));
}

QString CustomMaterFile::filePath()
{
    const QString account = Jxen::JxAccountManager::Instance()->getAccount();
    return QDir(FileUtil::getAppdataDir()).filePath(fileNameForAccount(account));
}

bool CustomMaterFile::readMaterials(const QString& path, QList<MATER_INFO>& materials)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        qCDebug(lcDorvik) << "Failed to parse JSON:" << error.errorString();
        return false;
    }

    materials.clear();
    const materjson::Format format = materjson::Format::file();
    const QJsonArray array = document.array();
    for (const QJsonValue& value : array)
        materials.append(materjson::materFromJson(value.toObject(), format));
    return true;
}

bool CustomMaterFile::parseCustomMaterFile(const QString& path)
{
    QList<MATER_INFO> materials;
    if (!readMaterials(path, materials))
        return false;
    m_lists->custom.clear();
    m_lists->changed.clear();
    for (MATER_INFO& info : materials) {
        if (info.isCustom()) {
            if (m_options.computeCustomCompatibility)
                info.isCompatible = isCompatibleWithCutTypes(info, m_cTypeList);
            m_lists->custom.append(info);
        } else {
            m_lists->changed.append(info);
        }
    }
    return true;
}

bool CustomMaterFile::updateJsonData()
{
    QJsonArray array;
    for (const MATER_INFO& info : qAsConst(m_lists->custom))
        array.append(materjson::materToFileJson(info));
    for (const MATER_INFO& info : qAsConst(m_lists->changed))
        array.append(materjson::materToFileJson(info));

    const QString path = filePath();
    if (m_options.logSavePath)
        qCDebug(lcDorvik) << "custom save filename:" << path;
    return writeArray(path, array);
}

bool CustomMaterFile::writeBytes(const QString& path, const QByteArray& bytes)
{
    // Written through a temporary file renamed into place, so a failed write
    // never leaves a half file behind.
    QSaveFile file(path);
    if (!FileUtil::openPrivate(file, QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)
        || file.write(bytes) != bytes.size() || !FileUtil::commitSaveFile(file)) {
        qCDebug(lcDorvik) << "file error!";
        qCWarning(lcDorvik) << "custom-material file not written:" << QFileInfo(path).fileName() << file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

bool CustomMaterFile::writeArray(const QString& path, const QJsonArray& array)
{
    return writeBytes(path, QJsonDocument(array).toJson(QJsonDocument::Indented));
}

bool CustomMaterFile::removeEntries(const QString& path, int id)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    if (error.error != QJsonParseError::NoError) {
        qCDebug(lcDorvik) << "Failed to parse JSON:" << error.errorString();
        return false;
    }
    if (!document.isArray())
        return false;
    QJsonArray kept;
    for (const QJsonValue& value : document.array()) {
        if (value.toObject().value(QStringLiteral("id")).toInt(0) != id)
            kept.append(value);
    }
    return writeArray(path, kept);
}

bool CustomMaterFile::createJsonFile()
{
    const QString path = filePath();
    QFile file(path);
    if (!file.exists() && FileUtil::openPrivate(file, QIODevice::WriteOnly | QIODevice::Text))
        file.close();
    return QFileInfo::exists(path);
}

QJsonArray CustomMaterFile::QStringListToJsonArray(const QStringList& list)
{
    return materjson::stringListToJsonArray(list);
}

QList<MATER_INFO>& CustomMaterFile::customMaterList()
{
    return m_lists->custom;
}
QList<MATER_INFO>& CustomMaterFile::changedMaterList()
{
    return m_lists->changed;
}
const QList<MATER_INFO>& CustomMaterFile::customMaterList() const
{
    return m_lists->custom;
}
const QList<MATER_INFO>& CustomMaterFile::changedMaterList() const
{
    return m_lists->changed;
}

int CustomMaterFile::nextCustomId() const
{
    int largest = -1;
    std::set<int> used;
    for (const QList<MATER_INFO>* list : {&m_lists->custom, &m_lists->changed}) {
        for (const MATER_INFO& info : *list) {
            largest = std::max(largest, info.id);
            used.insert(info.id);
        }
    }
    if (largest < std::numeric_limits<int>::max())
        return largest + 1;
    // The file holds the largest id there is: the lowest free one instead.
    int id = 0;
    while (used.count(id))
        ++id;
    return id;
}
