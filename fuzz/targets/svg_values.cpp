// The value texts of SVG attributes: transforms, colours, numbers with
// units, font sizes, point lists and references. Every number written back
// is finite.

#include "FuzzSupport.h"

#include "SVGElementPolyline.h"
#include "SVGElementTextContent.h"
#include "SVGGlobal.h"
#include "SVGMatrix.h"

#include <QColor>
#include <QTransform>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 16 * 1024)
        return 0;
    const QString input = fuzz::utf8(data, size);
    const std::wstring text = input.toStdWString();

    CSVGMatrix matrix;
    matrix.setText(text);
    CSVGMatrix copy(matrix);
    copy.Inverse();
    copy.Add(matrix);
    for (const CSVGMatrix& m : {matrix, copy}) {
        fuzz::check(!fuzz::holdsNonFiniteNumber(QString::fromStdWString(m.getText())), "matrix text",
                    QString::fromStdWString(m.getText()));
    }
    global.SVGMatrixToQTransform(matrix).map(QPointF(1, 1));

    const unsigned int colour = global.StrToColor(text);
    global.ColorToStr(colour);
    global.GetColorType(text);
    global.StdToQColor(text);
    global.StrToQColor(input);

    const float number = global.atof_3(text);
    global.strtoi(text);
    for (const std::wstring& written : {global.ftostring(number), global.ftostring4(number)})
        fuzz::check(!fuzz::holdsNonFiniteNumber(QString::fromStdWString(written)), "number text",
                    QString::fromStdWString(written));
    float fontSize = 0.0f;
    if (svgtext::parseFontSize(text, fontSize))
        fuzz::check(fontSize >= 0.0f && fontSize <= svgtext::kMaxFontSize, "font size range", input);

    CSVGElementPolyline::LoadFrompoints(text);
    global.UrlStringGetId(text);
    global.tokenize(text, L" ,;");
    return 0;
}
