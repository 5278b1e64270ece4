#include "SVGTextProperties.h"

#include "DorvikLog.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace {

using Declaration = std::pair<QString, QString>;

std::vector<Declaration> declarationsOf(const QString& style)
{
    std::vector<Declaration> out;
    for (const QString& part : style.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int colon = part.indexOf(QLatin1Char(':'));
        if (colon > 0)
            out.emplace_back(part.left(colon).trimmed(), part.mid(colon + 1).trimmed());
    }
    return out;
}

bool isFontStyle(const QString& w)
{
    return w == QLatin1String("italic") || w == QLatin1String("oblique");
}

bool isFontWeight(const QString& w)
{
    static const QRegularExpression number(QStringLiteral("^[1-9]00$"));
    return w == QLatin1String("bold") || w == QLatin1String("bolder") || w == QLatin1String("lighter")
           || number.match(w).hasMatch();
}

bool isFontStretch(const QString& w)
{
    return svgtext::fontStretchOf(w.toStdWString()) != 0;
}

bool isFontSize(const QString& w)
{
    static const QStringList named{QStringLiteral("xx-small"), QStringLiteral("x-small"), QStringLiteral("small"),
                                   QStringLiteral("medium"),   QStringLiteral("large"),   QStringLiteral("x-large"),
                                   QStringLiteral("xx-large"), QStringLiteral("larger"),  QStringLiteral("smaller")};
    return w.at(0).isDigit() || w.at(0) == QLatin1Char('.') || named.contains(w);
}

// The longhands of a "font" value, in the order CSS lists them; empty
// when the value is not a valid shorthand.
std::vector<Declaration> longhandsOf(const QString& value)
{
    QString style = QStringLiteral("normal"), variant = QStringLiteral("normal"), weight = QStringLiteral("normal"),
            stretch = QStringLiteral("normal");
    // Leading keywords, then the size (with an optional "/line-height"),
    // then the family list as it stands.
    static const QRegularExpression word(QStringLiteral("^\\s*(\\S+)"));
    int at = 0;
    while (at < value.size()) {
        const QRegularExpressionMatch m = word.match(value.mid(at));
        if (!m.hasMatch())
            return {};
        const QString token = m.captured(1).toLower();
        const int end = at + m.capturedEnd(1);
        if (token == QLatin1String("normal")) {
        } else if (isFontStyle(token)) {
            style = token;
        } else if (token == QLatin1String("small-caps")) {
            variant = token;
        } else if (isFontWeight(token)) {
            weight = token;
        } else if (isFontStretch(token)) {
            stretch = token;
        } else {
            const QString size = m.captured(1).section(QLatin1Char('/'), 0, 0);
            const QString family = value.mid(end).trimmed();
            if (size.isEmpty() || family.isEmpty() || !isFontSize(size.toLower()))
                return {};
            return {{QStringLiteral("font-style"), style},   {QStringLiteral("font-variant"), variant},
                    {QStringLiteral("font-weight"), weight}, {QStringLiteral("font-stretch"), stretch},
                    {QStringLiteral("font-size"), size},     {QStringLiteral("font-family"), family}};
        }
        at = end;
    }
    return {};
}

// Rewrites the declarations of a style text that `rewrite` changes (it
// answers whether it changed the one it is given); false when it changes
// none, and the text is left as it is.
template <typename Rewrite>
bool rewriteDeclarations(std::wstring& style, Rewrite rewrite)
{
    std::vector<Declaration> declarations = declarationsOf(QString::fromStdWString(style));
    bool changed = false;
    for (Declaration& d : declarations)
        changed = rewrite(d) || changed;
    if (!changed)
        return false;
    QString out;
    for (const Declaration& d : declarations)
        out += d.first + QLatin1Char(':') + d.second + QLatin1Char(';');
    style = out.toStdWString();
    return true;
}

}  // namespace

namespace svgtext {

bool expandFontShorthand(std::wstring& style)
{
    if (style.find(L"font") == std::wstring::npos)
        return false;
    const std::vector<Declaration> declarations = declarationsOf(QString::fromStdWString(style));
    bool shorthand = false;
    for (const Declaration& d : declarations)
        shorthand = shorthand || d.first.compare(QLatin1String("font"), Qt::CaseInsensitive) == 0;
    if (!shorthand)
        return false;
    // Everything in reading order, the shorthands expanded; a property
    // keeps only its last declaration, at the place of that declaration.
    std::vector<Declaration> expanded;
    for (const Declaration& d : declarations) {
        if (d.first.compare(QLatin1String("font"), Qt::CaseInsensitive) != 0) {
            expanded.push_back(d);
            continue;
        }
        const std::vector<Declaration> longhands = longhandsOf(d.second);
        if (longhands.empty())
            qCWarning(lcDorvik).noquote() << "import: the font shorthand" << d.second
                                          << "gives no size and family (or names a system font); it is not kept";
        for (const Declaration& longhand : longhands)
            expanded.push_back(longhand);
    }
    std::vector<Declaration> kept;
    for (size_t i = 0; i < expanded.size(); ++i) {
        bool later = false;
        for (size_t j = i + 1; j < expanded.size() && !later; ++j)
            later = expanded[j].first == expanded[i].first;
        if (!later)
            kept.push_back(expanded[i]);
    }
    QString out;
    for (const Declaration& d : kept)
        out += d.first + QLatin1Char(':') + d.second + QLatin1Char(';');
    style = out.toStdWString();
    return true;
}

bool styleWithFace(std::wstring& style, const std::vector<std::pair<std::wstring, std::wstring>>& face)
{
    if (style.find(L"font-style") == std::wstring::npos && style.find(L"font-weight") == std::wstring::npos)
        return false;
    return rewriteDeclarations(style, [&face](Declaration& d) {
        bool changed = false;
        for (const auto& entry : face) {
            if (d.first != QString::fromStdWString(entry.first))
                continue;
            d.second = entry.second.empty() ? QStringLiteral("normal") : QString::fromStdWString(entry.second);
            changed = true;
        }
        return changed;
    });
}

qreal baselineOffset(const std::wstring& baseline, const QFont& font)
{
    if (baseline.empty() || baseline == L"auto" || baseline == L"alphabetic" || baseline == L"baseline")
        return 0;
    const QFontMetricsF metrics(font);
    if (baseline == L"middle")
        return metrics.xHeight() / 2;
    if (baseline == L"central")
        return (metrics.ascent() - metrics.descent()) / 2;
    if (baseline == L"hanging")
        return 0.8 * metrics.ascent();
    if (baseline == L"mathematical")
        return 0.5 * metrics.ascent();
    if (baseline == L"text-before-edge" || baseline == L"before-edge" || baseline == L"text-top" || baseline == L"top")
        return metrics.ascent();
    if (baseline == L"text-after-edge" || baseline == L"after-edge" || baseline == L"text-bottom"
        || baseline == L"bottom" || baseline == L"ideographic")
        return -metrics.descent();
    return 0;
}

bool styleWithDeclaration(std::wstring& style, const std::wstring& name, const std::wstring& value)
{
    if (style.find(name) == std::wstring::npos)
        return false;
    const QString property = QString::fromStdWString(name);
    return rewriteDeclarations(style, [&property, &value](Declaration& d) {
        if (d.first != property)
            return false;
        d.second = QString::fromStdWString(value);
        return true;
    });
}

std::wstring cssFamilyName(const std::wstring& family)
{
    const QString name = QString::fromStdWString(family).trimmed();
    static const QStringList keywords{
        QStringLiteral("serif"),   QStringLiteral("sans-serif"), QStringLiteral("monospace"), QStringLiteral("cursive"),
        QStringLiteral("fantasy"), QStringLiteral("system-ui"),  QStringLiteral("inherit"),   QStringLiteral("initial"),
        QStringLiteral("unset"),   QStringLiteral("default"),    QStringLiteral("revert")};
    // An identifier: a letter, "_" or a character beyond ASCII first (after
    // at most one "-"), then those, digits and "-".
    const auto identifier = [](const QString& word) {
        int i = word.startsWith(QLatin1Char('-')) ? 1 : 0;
        if (i >= word.size())
            return false;
        const auto start = [](QChar c) { return c.isLetter() || c == QLatin1Char('_') || c.unicode() > 127; };
        if (!start(word.at(i)))
            return false;
        for (++i; i < word.size(); ++i) {
            const QChar c = word.at(i);
            if (!(start(c) || c.isDigit() || c == QLatin1Char('-')))
                return false;
        }
        return true;
    };
    bool plain = !name.isEmpty() && !keywords.contains(name.toLower());
    for (const QString& word : name.split(QLatin1Char(' ')))
        plain = plain && identifier(word);
    if (plain)
        return name.toStdWString();
    QString quoted = name;
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return (QLatin1Char('\'') + quoted + QLatin1Char('\'')).toStdWString();
}

std::wstring cssFamilyList(const std::wstring& list)
{
    QStringList written;
    const QString text = QString::fromStdWString(list);
    int i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text.at(i).isSpace() || text.at(i) == QLatin1Char(',')))
            ++i;
        if (i >= text.size())
            break;
        const QChar quote = text.at(i);
        if (quote == QLatin1Char('"') || quote == QLatin1Char('\'')) {
            // A quoted name, "\" escaping the character after it.
            QString name;
            for (++i; i < text.size() && text.at(i) != quote; ++i) {
                if (text.at(i) == QLatin1Char('\\') && i + 1 < text.size())
                    ++i;
                name += text.at(i);
            }
            ++i;
            written << QString::fromStdWString(cssFamilyName(name.toStdWString()));
            continue;
        }
        const int comma = text.indexOf(QLatin1Char(','), i);
        const QString name = text.mid(i, comma < 0 ? -1 : comma - i).simplified();
        i = comma < 0 ? text.size() : comma;
        if (!name.isEmpty())
            written << name;
    }
    return written.join(QStringLiteral(", ")).toStdWString();
}

int fontStretchOf(const std::wstring& stretch)
{
    static const std::pair<const wchar_t*, int> keywords[] = {{L"ultra-condensed", QFont::UltraCondensed},
                                                              {L"extra-condensed", QFont::ExtraCondensed},
                                                              {L"condensed", QFont::Condensed},
                                                              {L"semi-condensed", QFont::SemiCondensed},
                                                              {L"semi-expanded", QFont::SemiExpanded},
                                                              {L"expanded", QFont::Expanded},
                                                              {L"extra-expanded", QFont::ExtraExpanded},
                                                              {L"ultra-expanded", QFont::UltraExpanded}};
    for (const auto& k : keywords)
        if (stretch == k.first)
            return k.second;
    const QString text = QString::fromStdWString(stretch).trimmed();
    if (text.endsWith(QLatin1Char('%'))) {
        bool ok = false;
        const double percent = text.chopped(1).toDouble(&ok);
        if (ok && percent >= 50 && percent <= 200 && int(percent + 0.5) != 100)
            return int(percent + 0.5);
    }
    return 0;
}

}  // namespace svgtext
