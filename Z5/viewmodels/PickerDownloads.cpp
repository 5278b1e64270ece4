#include "PickerDownloads.h"

#include <algorithm>

PickerDownloads::PickerDownloads(std::function<void()> changed) : m_changed(std::move(changed)) {}

QStringList PickerDownloads::ids() const
{
    QStringList ids = m_downloadingIds.values();
    std::sort(ids.begin(), ids.end());
    return ids;
}

void PickerDownloads::begin(const QString& fileKey, const QString& displayName, const QString& assetId)
{
    m_assetIdByFileKey.insert(fileKey, assetId);
    m_displayNameByFileKey.insert(fileKey, displayName);
    markDownloading(assetId, true);
    markDownloading(fileKey, true);
}

PickerDownloads::Finished PickerDownloads::finish(const QString& fileKey)
{
    Finished finished;
    finished.assetId = m_assetIdByFileKey.take(fileKey);
    finished.displayName = m_displayNameByFileKey.take(fileKey);
    markDownloading(fileKey, false);
    markDownloading(finished.assetId, false);
    return finished;
}

PickerDownloads::Finished PickerDownloads::delivered(const QString& fileKey, const QByteArray& bytes,
                                                     const QString& displayName)
{
    Finished finished = finish(fileKey);
    if (!displayName.isEmpty())
        finished.displayName = displayName;
    storePayload(fileKey, bytes);
    return finished;
}

void PickerDownloads::storePayload(const QString& fileKey, const QByteArray& bytes)
{
    m_payloadByFileKey.insert(fileKey, bytes);
}

bool PickerDownloads::takePayload(const QString& fileKey, QByteArray* bytes)
{
    auto it = m_payloadByFileKey.find(fileKey);
    if (it == m_payloadByFileKey.end())
        return false;
    *bytes = it.value();
    m_payloadByFileKey.erase(it);
    return true;
}

void PickerDownloads::markDownloading(const QString& key, bool on)
{
    if (key.isEmpty())
        return;
    const bool changed = on ? !m_downloadingIds.contains(key) : m_downloadingIds.contains(key);
    if (!changed)
        return;
    if (on)
        m_downloadingIds.insert(key);
    else
        m_downloadingIds.remove(key);
    if (m_changed)
        m_changed();
}
