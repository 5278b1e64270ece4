#include "SVGCommon.h"

#include "SVGGlobal.h"


// Written by the painter-path walk of the path writers.
CSVGPathSegList cutPathSegments(const QPainterPath& path);

namespace {

template <typename T>
using Entry = typename EnumStrings<T>::Entry;

template <typename T, size_t N>
EnumStrings<T> makeTable(const std::pair<int, const char*> (&pairs)[N])
{
    std::vector<Entry<T>> entries;
    for (const auto& pair : pairs)
        entries.emplace_back(pair.first, pair.second);
    return EnumStrings<T>(entries.data(), entries.size());
}

// Separators of the path texts.
const QString kSegmentSeparator = QStringLiteral(";");
const QString kPointSeparator = QStringLiteral(",");

}  // namespace

template <>
const EnumStrings<NodeType>& EnumStrings<NodeType>::gSingleton()
{
    static const std::pair<int, const char*> pairs[] = {
        {0, "InvalidNode"}, {1, "Shape"}, {2, "Text"}, {3, "Group"}, {4, "Image"},
    };
    static const EnumStrings table = makeTable<NodeType>(pairs);
    return table;
}

template <>
const EnumStrings<NodePathType>& EnumStrings<NodePathType>::gSingleton()
{
    static const std::pair<int, const char*> pairs[] = {
        {0, "InvalidPath"}, {1, "M"}, {2, "L"}, {3, "Q"}, {4, "C"},
    };
    static const EnumStrings table = makeTable<NodePathType>(pairs);
    return table;
}

template <>
const EnumStrings<NodeMergeType>& EnumStrings<NodeMergeType>::gSingleton()
{
    static const std::pair<int, const char*> pairs[] = {
        {0, "Normal"},    {1, "Weld"},   {2, "Unite"},   {3, "Subtract"}, {4, "Intersect"},
        {5, "Diffrence"}, {6, "Attach"}, {7, "Flatten"}, {8, "Distort"},
    };
    static const EnumStrings table = makeTable<NodeMergeType>(pairs);
    return table;
}

template <>
const EnumStrings<TextNodeAligment>& EnumStrings<TextNodeAligment>::gSingleton()
{
    static const std::pair<int, const char*> pairs[] = {
        {0, "Left"},
        {1, "Center"},
        {2, "Right"},
    };
    static const EnumStrings table = makeTable<TextNodeAligment>(pairs);
    return table;
}

template <>
const EnumStrings<TextNodeStyle>& EnumStrings<TextNodeStyle>::gSingleton()
{
    static const std::pair<int, const char*> pairs[] = {
        {0, "Regular"}, {1, "Italic"},       {2, "Bold"},       {3, "Medium"},
        {4, "Black"},   {5, "MediumItalic"}, {6, "BoldItalic"}, {7, "BlackItalic"},
    };
    static const EnumStrings table = makeTable<TextNodeStyle>(pairs);
    return table;
}

template <>
const EnumStrings<NodeCutType>& EnumStrings<NodeCutType>::gSingleton()
{
    static const std::pair<int, const char*> pairs[] = {
        {0, "EmptyCut"},     {1, "Base"},         {2, "Ripple"},           {3, "Hole"},
        {4, "Pen"},          {5, "Ambossing"},    {6, "Sunken"},           {7, "Sculpture"},
        {8, "PrintThenCut"}, {9, "FoilTransfer"}, {10, "FoilTransferMid"}, {11, "FoilTransferMin"},
        {12, "Guide"},       {13, "Scoring"},
    };
    static const EnumStrings table = makeTable<NodeCutType>(pairs);
    return table;
}

SVGCommon* SVGCommon::_instance = nullptr;

SVGCommon* SVGCommon::Instance(QObject* parent)
{
    // The function-local static makes the one creation thread-safe.
    static SVGCommon* const instance = _instance = new SVGCommon(parent);
    return instance;
}

QString SVGCommon::pathToString(const QPainterPath& path) const
{
    CSVGPathSegList segments = cutPathSegments(path);
    const std::wstring text = global.pathToString(segments);
    deletePathSegList(segments);
    return QString::fromStdWString(text);
}

namespace {

// Walks a path text the way a text stream reads numbers and characters.
class PathTextCursor {
public:
    explicit PathTextCursor(QString& text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    int pos() const { return m_pos; }

    // Reads one character (nothing at the end).
    QChar readChar()
    {
        if (atEnd())
            return QChar();
        return m_text.at(m_pos++);
    }
    // Reads one character and writes `replacement` in its place.
    void replaceChar(const QString& replacement)
    {
        if (atEnd())
            return;
        m_text.replace(m_pos, 1, replacement);
        ++m_pos;
    }
    // Skips white space and reads a decimal number when one is there.
    void readNumber()
    {
        while (!atEnd() && m_text.at(m_pos).isSpace())
            ++m_pos;
        int i = m_pos;
        if (i < m_text.size() && (m_text.at(i) == QLatin1Char('+') || m_text.at(i) == QLatin1Char('-')))
            ++i;
        const int digitsStart = i;
        while (i < m_text.size() && m_text.at(i).isDigit())
            ++i;
        if (i < m_text.size() && m_text.at(i) == QLatin1Char('.')) {
            ++i;
            while (i < m_text.size() && m_text.at(i).isDigit())
                ++i;
        }
        if (i == digitsStart || (i == digitsStart + 1 && m_text.at(digitsStart) == QLatin1Char('.')))
            return;  // no number here
        if (i < m_text.size() && (m_text.at(i) == QLatin1Char('e') || m_text.at(i) == QLatin1Char('E'))) {
            int j = i + 1;
            if (j < m_text.size() && (m_text.at(j) == QLatin1Char('+') || m_text.at(j) == QLatin1Char('-')))
                ++j;
            if (j < m_text.size() && m_text.at(j).isDigit()) {
                while (j < m_text.size() && m_text.at(j).isDigit())
                    ++j;
                i = j;
            }
        }
        m_pos = i;
    }

private:
    QString& m_text;
    int m_pos = 0;
};

}  // namespace

QString SVGCommon::reparseCmdPath(const QString& text) const
{
    QString result = text;
    PathTextCursor cursor(result);
    while (!cursor.atEnd()) {
        const QChar command = cursor.readChar();
        const NodePathType type = EnumStrings<NodePathType>::ValueByName(QString(command), NodePathType::InvalidPath);
        int points;
        switch (type) {
        case NodePathType::M:
        case NodePathType::L: points = 1; break;
        case NodePathType::Q: points = 2; break;
        case NodePathType::C: points = 3; break;
        default:
            // Not a command letter: nothing more can be read as a command.
            return result;
        }
        for (int p = 0; p < points; ++p) {
            if (p > 0)
                cursor.readChar();  // the blank between two points stays
            cursor.readNumber();
            cursor.replaceChar(kPointSeparator);
            cursor.readNumber();
        }
        if (cursor.pos() < result.size() - 1)
            cursor.replaceChar(kSegmentSeparator);
    }
    return result;
}

CSVGPathSegMoveto* SVGCommon::createSVGPathSegMoveto(float x, float y) const
{
    CSVGPathSegMoveto* seg = global.createSVGPathSegMoveto(x, y);
    seg->setParseType(1);
    return seg;
}

CSVGPathSegLineto* SVGCommon::createSVGPathSegLineto(float x, float y) const
{
    CSVGPathSegLineto* seg = global.createSVGPathSegLineto(x, y);
    seg->setParseType(1);
    return seg;
}

CSVGPathSegCurvetoCubic* SVGCommon::createSVGPathSegCurvetoCubic(float ctrl1X, float ctrl1Y, float ctrl2X, float ctrl2Y,
                                                                 float x, float y) const
{
    CSVGPathSegCurvetoCubic* seg = global.createSVGPathSegCurvetoCubic(ctrl1X, ctrl1Y, ctrl2X, ctrl2Y, x, y);
    seg->setParseType(1);
    return seg;
}

CSVGPathSegArc* SVGCommon::createSVGPathSegArc(float r1, float r2, float angle, float x, float y) const
{
    CSVGPathSegArc* seg = global.createSVGPathSegArc(r1, r2, angle, x, y);
    seg->setParseType(1);
    return seg;
}

CSVGPathSegClosePath* SVGCommon::createSVGPathSegClose() const
{
    return global.createSVGPathSegClose();
}
