#pragma once
// Shared helpers of the text model tests: the shipped test font, small
// element builders and an SVG font table fixture.

#include "Common.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElementText.h"
#include "SVGElementTextContent.h"
#include "SVGElementTspan.h"
#include "SVGGlobal.h"
#include "TestSupport.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <QtTest>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace textfx {

inline QString ws(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

// Family of the font file shipped with the tests, loaded once.
inline QString family()
{
    return testsupport::fontFamily(QStringLiteral("tests/EditorView/fonts/DejaVuSansMono.ttf"));
}

// The font a run of the test family at a pixel size lays out with.
inline QFont pixelFont(int pixelSize)
{
    QFont f;
    f.setFamily(family());
    f.setPixelSize(pixelSize);
    return f;
}

inline QRectF qr(const CSVGRectF& r)
{
    return QRectF(r.x, r.y, r.width, r.height);
}

inline bool near(double a, double b, double tolerance = 0.01)
{
    return std::fabs(a - b) <= tolerance;
}

inline bool nearRect(const QRectF& a, const QRectF& b, double tolerance = 0.01)
{
    return near(a.x(), b.x(), tolerance) && near(a.y(), b.y(), tolerance) && near(a.width(), b.width(), tolerance)
           && near(a.height(), b.height(), tolerance);
}

using Attributes = std::initializer_list<std::pair<const wchar_t*, const wchar_t*>>;

// A text content run of the document with attributes and a value, kept under
// the root so the document releases it.
inline CSVGElementTextContent* run(CSVGDocument* doc, const std::wstring& value, Attributes attributes = {})
{
    auto* content = static_cast<CSVGElementTextContent*>(doc->createElement(L"textcontent"));
    for (const auto& a : attributes)
        content->setAttribute(a.first, a.second, false);
    content->setNodeValue(value, false);
    doc->GetRootSVGElement()->addChild(content, false, false);
    return content;
}

// A text element under the root with the test family and attributes.
inline CSVGElementText* text(CSVGDocument* doc, const std::wstring& value, Attributes attributes = {})
{
    auto* t = static_cast<CSVGElementText*>(doc->createElement(L"text"));
    doc->GetRootSVGElement()->addChild(t, false, false);
    t->setAttribute(L"font-family", family().toStdWString(), false);
    for (const auto& a : attributes)
        t->setAttribute(a.first, a.second, false);
    if (!value.empty())
        t->setNodeValue(value, false);
    return t;
}

// ---- SVG font table fixture ----------------------------------------------------

struct Glyph {
    QString unicode;
    QString advance;
    QString d;
};

inline SVGFontElementAttributes attrs(std::initializer_list<std::pair<const char*, QString>> list)
{
    SVGFontElementAttributes a;
    for (const auto& p : list)
        a.insert(QString::fromLatin1(p.first), p.second);
    return a;
}

// Installs an SVG font under an id in the application's table.
inline void installSvgFont(const QString& id, const QString& unitsPerEm, const QString& ascent, const QString& descent,
                           const QString& fontAdvance, const QString& missingAdvance, const QList<Glyph>& glyphs)
{
    SVGFontElements font;
    font.insert(QStringLiteral("font"), attrs({{"horiz-adv-x", fontAdvance}}));
    SVGFontElementAttributes face =
        attrs({{"font-family", QStringLiteral("Fixture")}, {"ascent", ascent}, {"descent", descent}});
    if (!unitsPerEm.isNull())
        face.insert(QStringLiteral("units-per-em"), unitsPerEm);
    font.insert(QStringLiteral("font-face"), face);
    font.insert(QStringLiteral("missing-glyph"), attrs({{"horiz-adv-x", missingAdvance}}));
    for (const Glyph& g : glyphs) {
        SVGFontElementAttributes a = attrs({{"unicode", g.unicode}, {"d", g.d}});
        if (!g.advance.isNull())
            a.insert(QStringLiteral("horiz-adv-x"), g.advance);
        font.insert(QStringLiteral("glyph"), a);
    }
    SVGFontFamilyTable table = Common::Instance()->getSVGFontFamilyData();
    table.insert(id, font);
    Common::Instance()->setSVGFontFamilyData(table);
}

}  // namespace textfx
