#pragma once
// Enumerations of the project document format with their name tables, and
// SVGCommon, the process-wide helper for the cut path text and the project
// node path text.

#include "SVGPathSeg.h"

#include <QByteArray>
#include <QObject>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <atomic>
#include <string>
#include <utility>
#include <vector>

// Kind of a project node ("type").
enum class NodeType : int { InvalidNode = 0, Shape = 1, Text = 2, Group = 3, Image = 4 };
// Command letter of the project node path text.
enum class NodePathType : int { InvalidPath = 0, M = 1, L = 2, Q = 3, C = 4 };
// Boolean operation of a merge group ("mergeType"). The name "Diffrence" is
// the file format's spelling.
enum class NodeMergeType : int {
    Normal = 0,
    Weld = 1,
    Unite = 2,
    Subtract = 3,
    Intersect = 4,
    Diffrence = 5,
    Attach = 6,
    Flatten = 7,
    Distort = 8,
};
// Alignment of a text node ("textAligment", the file format's spelling).
enum class TextNodeAligment : int { Left = 0, Center = 1, Right = 2 };
// Font style of a text node ("style").
enum class TextNodeStyle : int {
    Regular = 0,
    Italic = 1,
    Bold = 2,
    Medium = 3,
    Black = 4,
    MediumItalic = 5,
    BoldItalic = 6,
    BlackItalic = 7,
};
// Cut type of a node ("cutType", "preCutType"). "Ambossing" is the file
// format's spelling.
enum class NodeCutType : int {
    EmptyCut = 0,
    Base = 1,
    Ripple = 2,
    Hole = 3,
    Pen = 4,
    Ambossing = 5,
    Sunken = 6,
    Sculpture = 7,
    PrintThenCut = 8,
    FoilTransfer = 9,
    FoilTransferMid = 10,
    FoilTransferMin = 11,
    Guide = 12,
    Scoring = 13,
};

// Binds an enumeration to its names. Each table keeps its (value, name) pairs
// twice: sorted by value for ToString and by name (byte-wise) for
// ValueByName. One read-only table per enumeration exists for the process;
// it may be read from any thread.
template <typename T>
class EnumStrings {
public:
    using Entry = std::pair<int, std::string>;

    EnumStrings(const Entry* entries, size_t count)
        : m_byValue(entries, entries + count), m_byName(entries, entries + count)
    {
        std::sort(m_byValue.begin(), m_byValue.end(), CompareFirst);
        std::sort(m_byName.begin(), m_byName.end(), CompareSecond);
    }

    // The name of a value; an empty name for a value not in the table.
    static const char* ToString(T value)
    {
        const auto& list = gSingleton().m_byValue;
        const Entry key(static_cast<int>(value), std::string());
        const auto it = std::lower_bound(list.begin(), list.end(), key, CompareFirst);
        if (it == list.end() || it->first != static_cast<int>(value))
            return "";
        return it->second.c_str();
    }

    // The value of a name (exact and case-sensitive), else the default.
    static T ValueByName(const std::string& name, T defaultValue)
    {
        const auto& list = gSingleton().m_byName;
        const Entry key(0, name);
        const auto it = std::lower_bound(list.begin(), list.end(), key, CompareSecond);
        if (it == list.end() || it->second != name)
            return defaultValue;
        return static_cast<T>(it->first);
    }
    static T ValueByName(const char* name, T defaultValue)
    {
        return ValueByName(std::string(name ? name : ""), defaultValue);
    }
    static T ValueByName(const QByteArray& name, T defaultValue)
    {
        return ValueByName(name.toStdString(), defaultValue);
    }
    static T ValueByName(const QString& name, T defaultValue)
    {
        return ValueByName(name.toUtf8().toStdString(), defaultValue);
    }

    static bool CompareFirst(const Entry& a, const Entry& b) { return a.first < b.first; }
    static bool CompareSecond(const Entry& a, const Entry& b) { return a.second < b.second; }

    // The process-wide table of this enumeration.
    static const EnumStrings& gSingleton();

    const std::vector<Entry>& byValue() const { return m_byValue; }
    const std::vector<Entry>& byName() const { return m_byName; }

private:
    std::vector<Entry> m_byValue;
    std::vector<Entry> m_byName;
};

template <>
const EnumStrings<NodeType>& EnumStrings<NodeType>::gSingleton();
template <>
const EnumStrings<NodePathType>& EnumStrings<NodePathType>::gSingleton();
template <>
const EnumStrings<NodeMergeType>& EnumStrings<NodeMergeType>::gSingleton();
template <>
const EnumStrings<TextNodeAligment>& EnumStrings<TextNodeAligment>::gSingleton();
template <>
const EnumStrings<TextNodeStyle>& EnumStrings<TextNodeStyle>::gSingleton();
template <>
const EnumStrings<NodeCutType>& EnumStrings<NodeCutType>::gSingleton();

class SVGCommon : public QObject {
    Q_OBJECT
public:
    // The process-wide instance, created on first use (thread-safe). The
    // parent is used only by the call that creates it.
    static SVGCommon* Instance(QObject* parent = nullptr);

    // Cut path text: moves and lines as whole numbers ("M2,4"), cubics with
    // two decimals and the end point first ("C5.00,6.00 1.00,2.00 3.00,4.00"),
    // segments joined by ";".
    QString pathToString(const QPainterPath& path) const;
    // Turns the output of CSVGGlobal::pathToProjectString into the project
    // node path text: "," inside each point and ";" between commands. Reading
    // stops at a character that is not a command letter M, L, Q or C; the
    // rest is returned as it is.
    QString reparseCmdPath(const QString& text) const;

    // Segment factories; every segment but the close gets parse type 1.
    CSVGPathSegMoveto* createSVGPathSegMoveto(float x, float y) const;
    CSVGPathSegLineto* createSVGPathSegLineto(float x, float y) const;
    CSVGPathSegCurvetoCubic* createSVGPathSegCurvetoCubic(float ctrl1X, float ctrl1Y, float ctrl2X, float ctrl2Y,
                                                          float x, float y) const;
    CSVGPathSegArc* createSVGPathSegArc(float r1, float r2, float angle, float x, float y) const;
    CSVGPathSegClosePath* createSVGPathSegClose() const;

private:
    explicit SVGCommon(QObject* parent) : QObject(parent) {}

    // The instance Instance() made; null before the first call.
    static SVGCommon* _instance;
};
