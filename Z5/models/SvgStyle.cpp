#include "SvgStyle.h"

#include "DorvikLog.h"

#include <QRegularExpression>

namespace {

const QString kFill = QStringLiteral("fill");
const QString kStroke = QStringLiteral("stroke");
const QString kStrokeWidth = QStringLiteral("stroke-width");
const QString kStrokeDasharray = QStringLiteral("stroke-dasharray");
const QString kFillOpacity = QStringLiteral("fill-opacity");
const QString kStrokeOpacity = QStringLiteral("stroke-opacity");
const QString kFillRule = QStringLiteral("fill-rule");

const QRegularExpression& declarationPattern()
{
    static const QRegularExpression pattern(QStringLiteral("(\\w[-\\w]*)\\s*:\\s*([^;]+)"));
    return pattern;
}

double plainNumber(const QString& text, double fallback)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : fallback;
}

SvgStyle::Declarations declarationsOf(const QXmlStreamAttributes& attributes, const QList<SvgStyle::CssRule>& rules)
{
    SvgStyle::Declarations declarations =
        SvgStyle::parseStyleAttribute(attributes.value(QLatin1String("style")).toString());
    SvgStyle::applyClassRules(declarations, attributes.value(QLatin1String("class")).toString(), rules);
    return declarations;
}

QString firstNonEmpty(const QString& a, const QString& b, const QString& c)
{
    if (!a.isEmpty())
        return a;
    if (!b.isEmpty())
        return b;
    return c;
}

}  // namespace

QList<SvgStyle::CssRule> SvgStyle::parseStyleRules(const QString& document)
{
    QList<CssRule> rules;
    static const QRegularExpression blockPattern(QStringLiteral("<style[^>]*>([\\s\\S]*?)</style>"),
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression rulePattern(QStringLiteral("(\\.|#)?([\\w-]+)\\s*\\{([^}]*)\\}"));
    QRegularExpressionMatchIterator blocks = blockPattern.globalMatch(document);
    while (blocks.hasNext()) {
        const QString block = blocks.next().captured(1);
        QRegularExpressionMatchIterator ruleMatches = rulePattern.globalMatch(block);
        while (ruleMatches.hasNext()) {
            const QRegularExpressionMatch match = ruleMatches.next();
            CssRule rule;
            rule.selector = match.captured(1) + match.captured(2);
            QRegularExpressionMatchIterator declarations = declarationPattern().globalMatch(match.captured(3));
            while (declarations.hasNext()) {
                const QRegularExpressionMatch d = declarations.next();
                const QString name = d.captured(1).toLower();
                const QString value = d.captured(2).trimmed();
                if (name == kFill)
                    rule.fill = value;
                else if (name == kStroke)
                    rule.stroke = value;
                else if (name == kStrokeWidth)
                    rule.strokeWidth = value;
                else if (name == kStrokeDasharray)
                    rule.strokeDasharray = value;
            }
            rules.append(rule);
        }
    }
    return rules;
}

SvgStyle::Declarations SvgStyle::parseStyleAttribute(const QString& style)
{
    Declarations declarations;
    if (style.isEmpty())
        return declarations;
    QRegularExpressionMatchIterator matches = declarationPattern().globalMatch(style);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        declarations.insert(match.captured(1).toLower(), match.captured(2).trimmed());
    }
    return declarations;
}

void SvgStyle::applyClassRules(Declarations& declarations, const QString& classes, const QList<CssRule>& rules)
{
    if (classes.isEmpty())
        return;
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    const QStringList names = classes.split(whitespace, Qt::SkipEmptyParts);
    for (const CssRule& rule : rules) {
        for (const QString& name : names) {
            if (rule.selector != name && rule.selector != QLatin1Char('.') + name)
                continue;
            if (!rule.fill.isEmpty())
                declarations.insert(kFill, rule.fill);
            if (!rule.stroke.isEmpty())
                declarations.insert(kStroke, rule.stroke);
            if (!rule.strokeWidth.isEmpty())
                declarations.insert(kStrokeWidth, rule.strokeWidth);
            if (!rule.strokeDasharray.isEmpty())
                declarations.insert(kStrokeDasharray, rule.strokeDasharray);
        }
    }
}

SvgStyle::InheritedStyle SvgStyle::resolveGroupStyle(const QXmlStreamAttributes& attributes,
                                                     const QList<CssRule>& rules, const InheritedStyle& parent)
{
    const Declarations declarations = declarationsOf(attributes, rules);
    auto pick = [&](const QString& name, const QString& inherited) {
        const QString attribute = attributes.value(name).toString();
        if (!attribute.isEmpty())
            return attribute;
        const auto declared = declarations.constFind(name);
        if (declared != declarations.constEnd())
            return *declared;
        return inherited;
    };
    InheritedStyle style;
    style.fill = pick(kFill, parent.fill);
    style.stroke = pick(kStroke, parent.stroke);
    style.strokeWidth = pick(kStrokeWidth, parent.strokeWidth);
    style.strokeDasharray = pick(kStrokeDasharray, parent.strokeDasharray);
    return style;
}

SvgStyle::ResolvedStyleStrings SvgStyle::resolveStyleStrings(const QXmlStreamAttributes& attributes,
                                                             const QList<CssRule>& rules,
                                                             const InheritedStyle& inherited)
{
    const Declarations declarations = declarationsOf(attributes, rules);
    auto own = [&](const QString& name) {
        const QString attribute = attributes.value(name).toString();
        return attribute.isEmpty() ? declarations.value(name) : attribute;
    };
    ResolvedStyleStrings style;
    style.fill = firstNonEmpty(own(kFill), QString(), inherited.fill);
    style.stroke = firstNonEmpty(own(kStroke), QString(), inherited.stroke);
    style.strokeWidth = firstNonEmpty(own(kStrokeWidth), QString(), inherited.strokeWidth);
    style.strokeDasharray = firstNonEmpty(own(kStrokeDasharray), QString(), inherited.strokeDasharray);
    style.fillOpacity = own(kFillOpacity);
    style.strokeOpacity = own(kStrokeOpacity);
    style.fillRule = own(kFillRule);
    return style;
}

void SvgStyle::applyResolvedStyle(SvgElement& element, const ResolvedStyleStrings& style,
                                  const QHash<QString, SvgPatternDef>& patterns)
{
    const QString fill = style.fill.isEmpty() ? QStringLiteral("black") : style.fill;
    if (fill.startsWith(QLatin1String("url(#")) && fill.endsWith(QLatin1Char(')'))) {
        const QString id = fill.mid(5, fill.size() - 6);
        const auto pattern = patterns.constFind(id);
        if (pattern != patterns.constEnd()) {
            element.patternImage = pattern->image;
            element.patternRect = pattern->rect;
            element.hasPatternImage = true;
        } else {
            qCWarning(lcDorvik) << "[SVG-Parser] Pattern not found:" << id;
        }
        element.fill = QColor();
    } else {
        element.fill = parseColor(fill, style.fillOpacity.isEmpty() ? 1 : plainNumber(style.fillOpacity, 0));
    }
    element.stroke = parseColor(style.stroke, style.strokeOpacity.isEmpty() ? 1 : plainNumber(style.strokeOpacity, 0));
    element.strokeWidth = parseStrokeWidth(style.strokeWidth);
    element.strokeStyle = !style.strokeDasharray.isEmpty() && style.strokeDasharray != QLatin1String("none") ? 2 : 1;
    if (!style.fillRule.isEmpty())
        element.fillRule = style.fillRule;
}

double SvgStyle::parseStrokeWidth(const QString& text)
{
    if (text.isEmpty())
        return 1.0;
    static const QRegularExpression units(QStringLiteral("[a-zA-Z%]+$"));
    QString number = text.trimmed();
    number.remove(units);
    return plainNumber(number, 1.0);
}

QColor SvgStyle::parseColor(const QString& text, double opacity)
{
    if (text.isEmpty() || text == QLatin1String("none") || text == QLatin1String("transparent"))
        return QColor();
    QColor colour;
    colour.setNamedColor(text);
    if (!colour.isValid()) {
        static const QRegularExpression rgb(
            QStringLiteral("rgba?\\s*\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)(?:\\s*,\\s*([\\d.]+))?\\s*\\)"));
        const QRegularExpressionMatch match = rgb.match(text);
        if (match.hasMatch()) {
            bool okR = false;
            bool okG = false;
            bool okB = false;
            const int r = match.captured(1).toInt(&okR);
            const int g = match.captured(2).toInt(&okG);
            const int b = match.captured(3).toInt(&okB);
            if (okR && okG && okB && r < 256 && g < 256 && b < 256) {
                colour = QColor(r, g, b);
                if (!match.captured(4).isEmpty())
                    opacity = plainNumber(match.captured(4), 0);
            }
        }
    }
    if (colour.isValid() && opacity >= 0 && opacity < 1)
        colour.setAlphaF(opacity);
    return colour;
}
