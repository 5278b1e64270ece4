// Outline tracing of a newly decoded picture: the opaque area is traced
// into the picture's print-then-cut outline, the picture is cropped to it
// and the element is moved so the cropped picture stays where it was.

#include "SVGElementImage.h"

#include "PhotoHandle.h"
#include "PngWriter.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGGlobal.h"
#include "DorvikLog.h"

#include <QByteArray>
#include <QDebug>


// ---- Picture conversions -----------------------------------------------------------------

cv::Mat CSVGElementImage::QImage2Mat(QImage image)
{
    const QImage::Format f = image.format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return cv::Mat();
    const cv::Mat view(image.height(), image.width(), CV_8UC4, const_cast<uchar*>(image.constBits()),
                       static_cast<size_t>(image.bytesPerLine()));
    return view.clone();
}

QImage CSVGElementImage::makeOpaqueAreasBlackFast(const QImage& image)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (qAlpha(line[x]) != 0)
                line[x] &= 0xFF000000u;
    }
    return out;
}

// ---- Tracing -------------------------------------------------------------------------------

void CSVGElementImage::querySVGLayer(const std::wstring&)
{
    if (m_image.isNull()) {
        qCDebug(lcDorvik).noquote() << QStringLiteral("图像元素加载失败！");
        return;
    }

    // A picture that carries its outline already (traced before it was
    // saved, or given by the file) keeps it and its size.
    if (!getAttribute(L"d").empty())
        return;

    // The tracer reads the opacity alone, which is the fourth byte of each
    // pixel of the 32-bit formats: it reads the decoded picture in place
    // (other formats through one conversion), without a copy.
    const QImage::Format f = m_image.format();
    const QImage picture =
        f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied
            ? m_image
            : m_image.convertToFormat(QImage::Format_ARGB32);
    cv::Mat pixels(picture.height(), picture.width(), CV_8UC4, const_cast<uchar*>(picture.constBits()),
                   static_cast<size_t>(picture.bytesPerLine()));
    const std::vector<std::string> texts = OCTTree::getPrintThenCutSVG(pixels);
    if (texts.size() != 2)
        return;

    QByteArray latin = QString::fromUtf8(texts[0].data(), static_cast<int>(texts[0].size())).toLatin1();
    const int nul = latin.indexOf('\0');
    if (nul >= 0)
        latin.truncate(nul);
    const std::wstring svgText = QString::fromLatin1(latin).toStdWString();

    // The traced layers read by the document's reader, in the picture's
    // coordinates (no document, no layers).
    QList<STRUCT_ELEMENT_DATA> records;
    if (m_ownerDocument)
        records = m_ownerDocument->LoadImageBuff(svgText);

    QPainterPath outline;
    for (const STRUCT_ELEMENT_DATA& record : records)
        outline = outline.united(record.path);
    // No outline read (no document to read it into): the element stays as it is.
    if (outline.isEmpty())
        return;

    const QRectF r = outline.boundingRect();
    const QRect crop(static_cast<int>(r.x()), static_cast<int>(r.y()), static_cast<int>(r.width()),
                     static_cast<int>(r.height()));
    // An outline over the whole picture keeps the picture itself.
    const bool whole = crop.isEmpty() || crop == m_image.rect();
    const QImage cropped = whole ? m_image : m_image.copy(crop);

    setTotalQTransform(getTotalQTransform() * QTransform::fromTranslate(r.x(), r.y()));

    // The picture traced here is the decoding of the element's source when
    // it has one: kept whole, a source that is a PNG data URL already keeps
    // its bytes, which decode to the same pixels. Cropped, or from any other
    // source (none, another format, a label of another form), it is embedded
    // as a PNG that the element (and the written document) can decode again;
    // written in bands on the thread pool (a picture of millions of pixels
    // took Qt's writer several times as long as its tracing).
    // "iVBORw0KGgo" is the PNG signature in base64.
    static const std::wstring kPngData = L"data:image/png;base64,iVBORw0KGgo";
    if (!whole || m_source.compare(0, kPngData.size(), kPngData) != 0) {
        const QByteArray png = Jxen::encodePng(cropped);
        setAttribute(L"href",
                     (QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64())).toStdWString(),
                     true);
    }

    const int width = cropped.width();
    const int height = cropped.height();
    setAttribute(L"d", global.pathToString(outline), true);
    setFloatAttribute(L"width", static_cast<float>(width), true);
    setFloatAttribute(L"height", static_cast<float>(height), true);
    // Setting the outline and size drops the decoded picture: keep the
    // cropped one.
    m_image = cropped;
}
