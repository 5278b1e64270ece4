#pragma once
// CSVGElementImage: the raster picture "image". It keeps a box ("x", "y",
// "width", "height"), a source text ("href" or "xlink:href": a data URL,
// bare Base64 text, or for pattern tiles a file name), the lazily decoded
// picture (longer side capped at 2000 pixels) and an optional outline "d"
// that becomes its painter path. The picture itself is drawn unscaled at the
// element's origin under its transforms by element drawing.
//
// Safety choices:
// - Decoding refuses pictures whose declared size exceeds kMaxDecodePixels
//   before any pixel is read.
// - Pattern tiles load files only from inside the document's local folder;
//   absolute paths elsewhere, ".." escapes and an unset folder load nothing.
// - A source text that differs from the current one drops the decoded
//   picture, so a replaced picture shows (setClipPath keeps its clipped one).

#include "SVGElement/SVGElementShape.h"
#include "SVGPathSeg.h"

#include <QImage>
#include <QPainterPath>

namespace cv {
class Mat;
}

class CSVGElementImage : public CSVGElementShape {
public:
    static constexpr int kMaxSide = 2000;
    static constexpr qint64 kMaxDecodePixels = 100000000;
    // A PNG over the side cap is decoded straight to the capped size when
    // it is an 8-bit RGB or RGBA one (ImgLoader::decodePngScaled); any
    // other of up to this many pixels is read whole and then scaled (faster
    // than Qt's reader scaling it), a larger one scaled as it is read.
    static constexpr qint64 kMaxWholeDecodePixels = 4000 * 4000;

    explicit CSVGElementImage(CSVGDocument* document);
    ~CSVGElementImage() override;

    // A copy with the attributes and the geometry read from them.
    CSVGElement* cloneNode(bool deep) override;

    void setAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    // In a file the picture's source is written as a data URL in
    // "xlink:href", which every SVG reader understands; the bare Base64 text
    // this element and its tracing keep is not.
    bool Toxml(std::wstring& out, int depth) override;
    std::set<std::wstring> getAttrNames() override;
    void resetpatternPath(int width, int height) override;
    bool IsPtInShape(float x, int y, std::wstring& first, std::wstring& second) override;
    void resetPath() override;
    void calBBox() override;
    // Moves one edge or corner of the box (handles 100001 to 100008) to the
    // point, keeping at least 5 units on each side.
    virtual void SizeTo(int handle, int x, int y, const CSVGMatrix& matrix);

    bool addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify);
    void parseD(const wchar_t* text);
    void clear();

    QImage getImage() const { return m_image; }
    std::wstring getImageData() const { return m_source; }
    bool layerQueried() const { return m_layerQueried; }
    void setLayerQueried(bool queried) { m_layerQueried = queried; }
    // Used by the document's copy, layer and paste operations.
    void setImage(const QImage& image) { m_image = image; }
    const CSVGPathSegList& outlineSegments() const { return m_segments; }

    // Clips the picture and writes it back as bare Base64 PNG in "href".
    void setClipPath(QPainterPath clip);
    // Keeps only the part of the picture within `area` (in its pixels) and
    // writes it back as bare Base64 PNG in "href".
    void cropTo(const QRect& area);

    static QImage LoadFromBase64(const std::wstring& text);
    // The size in pixels of the picture a source text decodes to (the
    // 2000-pixel cap applied), read from its header only; invalid when the
    // text holds no picture that would decode.
    static QSize decodedSize(const std::wstring& source);
    bool IsEmbedImage() const;
    std::wstring GetEmbedImageData() const;
    static std::wstring GetEmbedImageDataBySrcImage(std::wstring text);
    // Whether two outlines lie in the same box, to the written precision
    // (a file keeps the outline it gives where they do).
    static bool sameOutlineBox(const QPainterPath& a, const QPainterPath& b);

    // Traces the picture's opaque area into the outline, crops the picture
    // to it and shifts the total transform by the crop origin; started at
    // most once per element from resetPath. The picture is the decoding of
    // the element's source when it has one: a picture kept whole keeps a
    // source that is a PNG data URL; any other is embedded again as PNG in
    // "href". The text is not used.
    void querySVGLayer(const std::wstring& text);
    // The picture as an 8-bit, 4-channel matrix owning its pixels, in the
    // byte order of the 32-bit formats (blue, green, red, alpha); other
    // formats are first converted to ARGB32.
    static cv::Mat QImage2Mat(QImage image);
    // An ARGB32 copy in which every pixel with some opacity is black with
    // its alpha kept.
    static QImage makeOpaqueAreasBlackFast(const QImage& image);

    float x() const { return m_x; }
    float y() const { return m_y; }
    float width() const { return m_width; }
    float height() const { return m_height; }

private:
    // Makes `picture` the element's picture and writes it back as bare
    // Base64 PNG in "href".
    void keepPicture(const QImage& picture);
    // The file a pattern tile may load for the source text, empty when none.
    QString patternFile() const;

    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_width = 0.0f;
    float m_height = 0.0f;
    std::wstring m_source;
    QImage m_image;
    bool m_layerQueried = false;
    CSVGPathSegList m_segments;
    bool m_keepPictureOnSource = false;
};
