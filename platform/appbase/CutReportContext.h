#pragma once
// The fields of the cut report being assembled for the current job, such as
// "cut_type" (the cut-type name of the tool in use), "scan_result" and
// "scan_info" (arrays of texts). Process-wide and thread-safe.

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class CutReportContext {
public:
    static void set(const QString& key, const QString& value);
    // A value of another kind (number, flag, bytes as text); value() reads
    // it back.
    static void setValue(const QString& key, const QVariant& value);
    static QVariant value(const QString& key);
    static void setArray(const QString& key, const QStringList& values);
    // The text stored under key; empty when missing or an array.
    static QString get(const QString& key);
    static QStringList getArray(const QString& key);
    static bool contains(const QString& key);
    static void remove(const QString& key);
    static void clear();
    // All fields as one JSON object (texts and arrays of texts).
    static QJsonObject toJson();

    // Takes the alarm details a K8/K9 machine reports after "Num04.AlarmInfo:".
    // The text (closing ";" dropped) is stored under "alarm_info" and its
    // comma-separated items under "alarm_items". Returns the items.
    static QStringList parseVnAlarmInfo(const QString& text);
};
