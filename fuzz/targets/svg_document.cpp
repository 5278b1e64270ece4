// An SVG document read from a buffer the way a file is loaded, written, and
// the written text read and written again, and the text drawn as a small
// picture (its own size read from the root's size or view box). A written
// text never holds a non-finite number the input did not spell out itself.

#include "FuzzSupport.h"

#include "SVGDocument/SVGDocument.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 1024 * 1024)
        return 0;
    const QString text = fuzz::utf8(data, size);
    const bool spelledOut = fuzz::holdsNonFiniteNumber(text);
    {
        CSVGDocument document;
        document.LoadFromBuff(text.toStdWString(), QStringLiteral("fuzz"));
        const std::wstring written = document.Toxml();
        const QString out = QString::fromStdWString(written);
        if (!spelledOut)
            fuzz::check(!fuzz::holdsNonFiniteNumber(out), "the written document holds a non-finite number", out);

        CSVGDocument again;
        again.LoadFromBuff(written, QStringLiteral("again"));
        const QString rewritten = QString::fromStdWString(again.Toxml());
        if (!spelledOut)
            fuzz::check(!fuzz::holdsNonFiniteNumber(rewritten), "the rewritten document holds a non-finite number",
                        rewritten);
    }
    (void)CSVGDocument::SVGFileAsImage(text.toStdWString(), [](const QSize&) { return QSize(8, 8); });
    fuzz::settle();
    return 0;
}
