#pragma once
// The recently used colours of the QML editor's colour pickers, per scope:
// at most nine, most recent first. All scopes live in one stored text (the
// base library's colour-history text), a compact JSON object mapping each
// scope id to its list of "#aarrggbb" texts; every save re-reads that
// object, so the lists of other scopes and instances are kept. The "app"
// scope without a list of its own starts from the longest "tab:" list.
// Each panel creates its own instance (QML type "ColorHistoryManager" of
// the module "Canvas" 1.0). GUI thread only.

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantList>

class ColorHistoryManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString scopeId READ scopeId WRITE setScopeId NOTIFY scopeIdChanged)
    Q_PROPERTY(QString projectId READ scopeId WRITE setProjectId NOTIFY projectIdChanged)
    Q_PROPERTY(QVariantList colors READ colors NOTIFY colorsChanged)
    Q_PROPERTY(int maxCount READ maxCount CONSTANT)
public:
    static constexpr int kMaxCount = 9;

    explicit ColorHistoryManager(QObject* parent = nullptr);

    QString scopeId() const { return m_scopeId; }
    // The text trimmed, "default" when blank; a new scope is loaded.
    void setScopeId(const QString& scopeId);
    void setProjectId(const QString& projectId) { setScopeId(projectId); }
    QVariantList colors() const { return m_colors; }
    int maxCount() const { return kMaxCount; }

    // Puts the colour first (moving it when present) and saves.
    Q_INVOKABLE void addColor(const QColor& color);
    // Reads the stored list of the scope again.
    Q_INVOKABLE void reload() { load(); }
    Q_INVOKABLE bool contains(const QColor& color) const { return indexOf(color) >= 0; }
    // Position of the first colour with the same 32-bit ARGB value, or -1.
    Q_INVOKABLE int indexOf(const QColor& color) const;
    Q_INVOKABLE bool colorEqual(const QColor& a, const QColor& b) const { return a.rgba() == b.rgba(); }

    void load();
    void save();

    QJsonObject loadHistoryObject() const;
    void saveHistoryObject(const QJsonObject& root) const;
    // Empties the settings store older versions kept the history in.
    void migrateFromRegistryIfNeeded(QJsonObject& root);
    QVariantList colorsFromArray(const QJsonArray& array) const;
    QJsonArray colorsToArray(const QVariantList& list) const;

signals:
    void projectIdChanged();
    void scopeIdChanged();
    void colorsChanged();

private:
    QString m_scopeId = QStringLiteral("default");
    QVariantList m_colors;
};
