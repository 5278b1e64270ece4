// Times the layout of one long line of text as a file read or a paste lays
// it out (the text's outline from its glyphs, then placed by its matrix:
// resetPath and resetMatrix), against its peer, the glyph layout alone (the
// runs shaping their characters and placing each glyph's outline, without
// the outline of the whole text), for lines of Latin, of joined Arabic
// words and of a script face whose letters overlap their neighbours.
//
// For each it prints the median of the runs of both, their ratio, and how
// the time per character grows from the first size to each larger one (1.00
// where the time grows as the text's length).
//
//   text_bench [--runs N] [--only NAME] [CHARACTERS ...]
//                               (default: 3 runs of 1000 12000, every line;
//                                NAME: the start of a line's name)
//
// Under callgrind (valgrind --tool=callgrind build/bench/text_bench --runs 1
// 12000) the inclusive counts of layOut and glyphsAlone are one layout and
// one glyph layout.

#include "bench_support.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElementText.h"
#include "SVGElementTextContent.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRawFont>
#include <QStringList>

#include <cstdio>
#include <vector>

namespace {

struct Line {
    const char* name;
    QString family;
    QString words;  // repeated to the line's length
};

// `words` repeated to exactly `count` characters.
QString lineOf(const QString& words, int count)
{
    QString text;
    text.reserve(count + words.size());
    while (text.size() < count)
        text += words;
    text.truncate(count);
    return text;
}

CSVGElementText* newText(CSVGDocument& document, const Line& line, const QString& characters)
{
    auto* text = static_cast<CSVGElementText*>(document.createElement(L"text"));
    document.GetRootSVGElement()->addChild(text, false, false);
    text->setAttribute(L"font-family", line.family.toStdWString(), false);
    text->setAttribute(L"font-size", L"24px", false);
    text->setAttribute(L"x", L"10", false);
    text->setAttribute(L"y", L"40", false);
    text->setNodeValue(characters.toStdWString(), false);
    return text;
}

// The text's layout: what a read file or a paste has each text do.
double __attribute__((noinline)) layOut(CSVGElementText* text)
{
    QElapsedTimer clock;
    clock.start();
    text->resetPath(true);
    text->resetMatrix(true);
    return clock.nsecsElapsed() / 1e6;
}

// The peer: the runs' glyphs laid out, without the text's outline.
double __attribute__((noinline)) glyphsAlone(CSVGElementText* text)
{
    QElapsedTimer clock;
    clock.start();
    for (CSVGElementTextContent* run : text->GetTextContentArray())
        run->resetTextPathAtBaseline(10.0f, 40.0f);
    return clock.nsecsElapsed() / 1e6;
}

struct Timing {
    double layoutMs = 0;
    double glyphsMs = 0;
    int glyphs = 0;
};

Timing timeOnce(const Line& line, int count)
{
    const QString characters = lineOf(line.words, count);
    Timing timing;
    {
        CSVGDocument document;
        CSVGElementText* text = newText(document, line, characters);
        timing.layoutMs = layOut(text);
        for (CSVGElementTextContent* run : text->GetTextContentArray())
            timing.glyphs += run->getBasePaths().size();
    }
    {
        CSVGDocument document;
        CSVGElementText* text = newText(document, line, characters);
        timing.glyphsMs = glyphsAlone(text);
    }
    return timing;
}

bool installed(const QString& family)
{
    return QRawFont::fromFont(QFont(family)).familyName() == family;
}

}  // namespace

int main(int argc, char** argv)
{
    bench::Program program(argc, argv, 3);
    QStringList& arguments = program.arguments;
    const int runs = program.runs;
    const QString only = bench::takeOption(arguments, QStringLiteral("--only"));
    const QList<int> counts = bench::sizesFromArguments(arguments, {1000, 12000});

    const std::vector<Line> lines = {
        {"Latin", QStringLiteral("DejaVu Sans"), QStringLiteral("Dorvik cuts what was drawn, AVA Wave. ")},
        {"Arabic, joined", QStringLiteral("DejaVu Sans"), QStringLiteral("مرحبا بكم في السلامُ عليكم ")},
        {"Latin, script face", QStringLiteral("Z003"), QStringLiteral("Handwritten flourishes join. ")},
    };
    bench::printLoad();
    std::printf("%-20s %7s %7s %11s %11s %7s %9s\n", "text line", "chars", "glyphs", "layout ms", "glyphs ms", "ratio",
                "growth");
    for (const Line& line : lines) {
        if (!QString::fromLatin1(line.name).startsWith(only))
            continue;
        if (!installed(line.family)) {
            std::printf("%-20s no font %s on this computer\n", line.name, qPrintable(line.family));
            continue;
        }
        double firstPerCharacter = 0;
        for (int count : counts) {
            const bench::Runs<Timing> all(runs, [&] { return timeOnce(line, count); });
            const Timing layout = all.median([](const Timing& t) { return t.layoutMs; });
            const Timing glyphs = all.median([](const Timing& t) { return t.glyphsMs; });
            const double perCharacter = layout.layoutMs / count;
            if (firstPerCharacter == 0)
                firstPerCharacter = perCharacter;
            std::printf("%-20s %7d %7d %11.1f %11.1f %7.2f %9.2f\n", line.name, count, layout.glyphs, layout.layoutMs,
                        glyphs.glyphsMs, glyphs.glyphsMs > 0 ? layout.layoutMs / glyphs.glyphsMs : 0.0,
                        firstPerCharacter > 0 ? perCharacter / firstPerCharacter : 0.0);
            std::fflush(stdout);
        }
    }
    return 0;
}
