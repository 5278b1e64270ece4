#include "SVGElementImage.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElementPath.h"
#include "SVGElementShapeKinds.h"
#include "SVGGlobal.h"
#include "SVGNumbers.h"
#include "DorvikLog.h"
#include "imgloader.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace {

bool tooManyPixels(const QSize& size)
{
    return size.isValid()
           && static_cast<qint64>(size.width()) * static_cast<qint64>(size.height())
                  > CSVGElementImage::kMaxDecodePixels;
}

// The size a picture of `size` is read at under the 2000-pixel cap on its
// longer side; invalid when it is read at its own size.
QSize cappedSize(const QSize& size)
{
    QSize scaled;
    if (size.isValid() && size.height() > 0) {
        const int w = size.width(), h = size.height();
        const double r = static_cast<double>(w) / static_cast<double>(h);
        const int side = CSVGElementImage::kMaxSide;
        if (w < h && h > side)
            scaled = QSize(static_cast<int>(std::trunc(r * side)), side);
        else if (w >= h && w > side)
            scaled = QSize(side, static_cast<int>(std::trunc(side / r)));
    }
    return scaled;
}

// The value of each Latin-1 character as a base64 digit; -1 for any other.
struct Base64Digits {
    signed char value[256];
    constexpr Base64Digits() : value()
    {
        for (int c = 0; c < 256; ++c)
            value[c] = -1;
        for (int i = 0; i < 26; ++i) {
            value['A' + i] = static_cast<signed char>(i);
            value['a' + i] = static_cast<signed char>(26 + i);
        }
        for (int i = 0; i < 10; ++i)
            value['0' + i] = static_cast<signed char>(52 + i);
        value[int('+')] = 62;
        value[int('/')] = 63;
    }
};
constexpr Base64Digits kBase64Digits;

QByteArray base64Bytes(const std::wstring& text)
{
    // The text's bytes in one pass, its "&#10;" breaks left out; any other
    // character that is no base64 digit is skipped (as QByteArray::fromBase64
    // does, padding included).
    QByteArray bytes(static_cast<int>(text.size() / 4 * 3 + 3), Qt::Uninitialized);
    char* out = bytes.data();
    int n = 0;
    unsigned bits = 0;
    int held = 0;
    const wchar_t* const begin = text.data();
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        const wchar_t c = begin[i];
        if (c == L'&' && text.compare(i, 5, L"&#10;") == 0) {
            i += 4;
            continue;
        }
        const int digit = c >= 0 && c < 256 ? kBase64Digits.value[c] : -1;
        if (digit < 0)
            continue;
        bits = (bits << 6) | unsigned(digit);
        held += 6;
        if (held >= 8) {
            held -= 8;
            out[n++] = char(bits >> held);
        }
    }
    bytes.truncate(n);
    return bytes;
}

// Reads the picture with the pixel budget and, when asked, the 2000-pixel
// cap on the longer side. Null on any failure. An 8-bit RGB or RGBA PNG over
// the cap (its bytes given) is decoded straight to the capped size, without
// the full-size picture, faster than Qt's reader.
QImage readPicture(PictureReader& picture, bool capSide, const QByteArray* encoded = nullptr)
{
    // The size its decoder allocates was read from the picture's headers
    // before any reader ran: none for a drawing, that of a PNG inside an
    // icon.
    if (picture.refused()) {
        qCDebug(lcDorvik) << "Image refused before decoding";
        return QImage();
    }
    QImageReader& reader = picture.reader();
    const QSize size = reader.size();
    if (tooManyPixels(size)) {
        qCDebug(lcDorvik) << "Image refused, too many pixels:" << size;
        PictureRefusalTally::note();
        return QImage();
    }
    QSize scaled;
    if (capSide)
        scaled = cappedSize(size);
    const qint64 pixels = qint64(size.width()) * size.height();
    if (scaled.isValid() && encoded && reader.format() == "png") {
        const QImage image = ImgLoader::decodePngScaled(*encoded, scaled);
        if (!image.isNull())
            return image;
    }
    // Other PNGs: the PNG reader scales row by row at about half the pace
    // of reading the picture whole and scaling it smoothly: a 32-bit PNG of
    // up to kMaxWholeDecodePixels is read whole and then scaled (a larger
    // one is scaled as it is read, in less memory).
    const QImage::Format whole = reader.imageFormat();
    const bool thenScale = scaled.isValid() && reader.format() == "png"
                           && (whole == QImage::Format_RGB32 || whole == QImage::Format_ARGB32)
                           && pixels <= CSVGElementImage::kMaxWholeDecodePixels;
    if (scaled.isValid() && !thenScale)
        reader.setScaledSize(scaled);
    if (!reader.canRead()) {
        PictureRefusalTally::note();
        return QImage();
    }
    qCDebug(lcDorvik) << "Image size" << size << "scaled size" << scaled;
    QImage image = picture.read();
    if (image.isNull())
        return QImage();
    qCDebug(lcDorvik) << "Image load success!";
    if (thenScale && image.size() != scaled)
        image = image.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(whole);
    return image;
}

}  // namespace

CSVGElementImage::CSVGElementImage(CSVGDocument* document) : CSVGElementShape(document, L"image", SVGNode::Image) {}

CSVGElementImage::~CSVGElementImage()
{
    clear();
}

void CSVGElementImage::clear()
{
    deletePathSegList(m_segments);
    m_image = QImage();
}

void CSVGElementImage::setAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (addorsetAttribute(name, value, notify))
        CSVGElement::setAttribute(name, value, notify);
    else
        CSVGElementStyleable::setAttribute(name, value, notify);
}

bool CSVGElementImage::addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    float* field =
        svgshape::numberField(name, {{L"x", &m_x}, {L"y", &m_y}, {L"width", &m_width}, {L"height", &m_height}});
    if (field) {
        *field = global.atof_3(value);
    } else if (name == L"xlink:href" || name == L"href") {
        if (value != m_source && !m_keepPictureOnSource)
            m_image = QImage();
        m_source = value;
    } else if (name == L"d") {
        const std::wstring clean = svgCleanPathData(value);
        if (m_pathChange)
            parseD(clean.c_str());
    } else {
        return false;
    }
    if (notify)
        pathHasChange();
    return true;
}

bool CSVGElementImage::sameOutlineBox(const QPainterPath& a, const QPainterPath& b)
{
    const QRectF p = a.boundingRect(), q = b.boundingRect();
    constexpr qreal kWritten = 0.005;
    return std::abs(p.left() - q.left()) < kWritten && std::abs(p.top() - q.top()) < kWritten
           && std::abs(p.right() - q.right()) < kWritten && std::abs(p.bottom() - q.bottom()) < kWritten;
}

bool CSVGElementImage::Toxml(std::wstring& out, int depth)
{
    if (!m_ownerDocument || !m_ownerDocument->isWritingFile())
        return CSVGElementShape::Toxml(out, depth);
    // The element shows its outline on the canvas and draws its picture
    // under its total transform; a file places both by "transform". It holds
    // that transform and the outline as shown, in the picture's own pixels,
    // in SVG's path syntax (without the ";" the model's path text puts
    // between segments).
    AttributeOverrides overrides;
    const std::wstring total = transforms().total.isIdentity() ? std::wstring() : getTotalMatrix().getText();
    if (total != getAttribute(L"transform"))
        overrides.push_back({L"transform", total});
    const std::wstring d = getAttribute(L"d");
    bool invertible = false;
    const QTransform toPicture = transforms().total.inverted(&invertible);
    const QPainterPath inPicture = d.empty() || !invertible ? QPainterPath() : toPicture.map(GetPainterPath());
    // An outline that is in the picture's pixels already is written as it
    // stands.
    if (!inPicture.isEmpty() && !sameOutlineBox(inPicture, CSVGElementPath::outlineOfPathData(d)))
        overrides.push_back({L"d", global.pathToSvgData(inPicture)});
    else if (d.find(L';') != std::wstring::npos)
        overrides.push_back({L"d", CSVGGlobal::standardPathData(d)});
    if (!m_source.empty() && m_source.compare(0, 5, L"data:") != 0) {
        QByteArray bytes = base64Bytes(m_source);
        const QByteArray format = ImgLoader::formatOf(bytes);
        if (!format.isEmpty()) {
            overrides.push_back(
                {L"xlink:href", L"data:image/" + QString::fromLatin1(format).toStdWString() + L";base64," + m_source});
            overrides.push_back({L"href", std::wstring()});
        }
    }
    return overrides.empty() ? CSVGElementShape::Toxml(out, depth) : writeXml(out, depth, overrides, nullptr, true);
}

void CSVGElementImage::parseD(const wchar_t* text)
{
    clear();
    if (!text)
        return;
    m_segments = global.parseSVGFontD(text);
}

std::set<std::wstring> CSVGElementImage::getAttrNames()
{
    std::set<std::wstring> names = CSVGElementShape::getAttrNames();
    names.insert({L"x", L"y", L"width", L"height"});
    return names;
}

void CSVGElementImage::calBBox()
{
    m_bbox = CSVGRectF(m_x, m_y, m_width, m_height);
}

void CSVGElementImage::resetPath()
{
    if (!m_pathChange)
        return;
    m_originalPath = svgSegmentsToPainterPath(m_segments);
    if (m_image.isNull()) {
        if (!m_source.empty())
            m_image = LoadFromBase64(GetEmbedImageDataBySrcImage(m_source));
        if (!m_layerQueried) {
            m_layerQueried = true;
            querySVGLayer(std::wstring());
        }
    }
    CSVGElementShape::resetPath();
}

// ---- Decoding -------------------------------------------------------------------------

QSize CSVGElementImage::decodedSize(const std::wstring& source)
{
    // Refused before any reader runs when the loader does not read it or its
    // size is past the cap.
    PictureReader picture(base64Bytes(GetEmbedImageDataBySrcImage(source)));
    if (picture.refused())
        return QSize();
    QImageReader& reader = picture.reader();
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || tooManyPixels(size) || !reader.canRead()) {
        PictureRefusalTally::note();
        return QSize();
    }
    const QSize scaled = cappedSize(size);
    return scaled.isValid() ? scaled : size;
}

QImage CSVGElementImage::LoadFromBase64(const std::wstring& text)
{
    const QByteArray bytes = base64Bytes(text);
    PictureReader picture(bytes);
    return readPicture(picture, true, &bytes);
}

bool CSVGElementImage::IsEmbedImage() const
{
    return m_source.find(L"data:image") != std::wstring::npos || m_source.find(L"data:metafile") != std::wstring::npos;
}

std::wstring CSVGElementImage::GetEmbedImageData() const
{
    if (!IsEmbedImage())
        return std::wstring();
    const size_t at = m_source.find(L"base64,");
    return at == std::wstring::npos ? std::wstring() : m_source.substr(at + 7);
}

std::wstring CSVGElementImage::GetEmbedImageDataBySrcImage(std::wstring text)
{
    const size_t at = text.rfind(L"base64,");
    return at == std::wstring::npos ? text : text.substr(at + 7);
}

// ---- Pattern tiles -----------------------------------------------------------------------

QString CSVGElementImage::patternFile() const
{
    if (!m_ownerDocument || m_source.empty())
        return QString();
    const QString folder = QString::fromStdWString(m_ownerDocument->getLocalFolder());
    if (folder.isEmpty())
        return QString();
    const QString base = QFileInfo(folder).canonicalFilePath();
    if (base.isEmpty())
        return QString();
    const QString source = QString::fromStdWString(m_source);
    for (const QString& candidate : {source, folder + source}) {
        const QFileInfo info(candidate);
        if (!info.exists() || !info.isFile())
            continue;
        const QString canonical = info.canonicalFilePath();
        if (canonical.startsWith(base + QLatin1Char('/')))
            return canonical;
    }
    return QString();
}

void CSVGElementImage::resetpatternPath(int width, int height)
{
    if (!m_pathChange)
        return;
    calBBox();
    m_pathChange = false;
    const float bw = m_bbox.width, bh = m_bbox.height;
    m_originalPath = QPainterPath();
    if (IsEmbedImage()) {
        m_image = LoadFromBase64(GetEmbedImageData());
    } else {
        const QString file = patternFile();
        if (!file.isEmpty()) {
            // Read by the reader of the format its content shows (a refused
            // file leaves the reader without a device: nothing is read).
            PictureReader picture(file);
            m_image = readPicture(picture, false);
        }
    }
    // An empty box would give an infinite target size: no fit.
    if (std::fabs(bw) < 1e-6f || std::fabs(bh) < 1e-6f)
        return;
    const float tw = static_cast<float>(width / static_cast<double>(bw) + 0.00001) * m_width;
    const float th = static_cast<float>(height / static_cast<double>(bh) + 0.00001) * m_height;
    if (!(tw > 0) || !(m_height > 0) || m_image.isNull())
        return;
    const int pw = m_image.width(), ph = m_image.height();
    if (tw == static_cast<float>(pw) && th == static_cast<float>(ph))
        return;
    const float sx = static_cast<float>(static_cast<double>(tw) / pw);
    const float sy = static_cast<float>(static_cast<double>(th) / ph);
    float s;
    int dx = 0, dy = 0;
    if (sx >= sy) {
        s = sy;
        dx = std::max(0, svgToInt((tw - sy * pw) * 0.5));
    } else {
        s = sx;
        dy = std::max(0, svgToInt((m_height - ph * sx) * 0.5));
    }
    const int cw = svgToInt(tw), ch = svgToInt(th);
    if (cw <= 0 || ch <= 0)
        return;
    QImage canvas(cw, ch, QImage::Format_ARGB32);
    canvas.fill(0);
    {
        QPainter painter(&canvas);
        painter.drawImage(
            dx, dy, m_image.scaled(svgToInt(s * pw), svgToInt(s * ph), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    m_image = canvas;
}

// ---- Clip, hit test, resize -----------------------------------------------------------------

namespace {

// A picture of one bit per pixel with the bits of each row beyond its
// width cleared: a PNG holds them, and a copy of part of a picture leaves
// them unset (its bytes were different from one load to the next).
QImage withClearedRowEnds(QImage picture)
{
    const int used = picture.width() % 8;
    if (picture.depth() != 1 || used == 0)
        return picture;
    const int last = picture.width() / 8;
    const auto mask =
        static_cast<uchar>(picture.format() == QImage::Format_MonoLSB ? (1u << used) - 1u : 0xFF00u >> used);
    for (int y = 0; y < picture.height(); ++y)
        picture.scanLine(y)[last] &= mask;
    return picture;
}

}  // namespace

void CSVGElementImage::keepPicture(const QImage& kept)
{
    const QImage picture = withClearedRowEnds(kept);
    m_image = picture;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    m_keepPictureOnSource = true;
    setAttribute(L"href", QString::fromLatin1(bytes.toBase64()).toStdWString(), true);
    m_keepPictureOnSource = false;
}

void CSVGElementImage::setClipPath(QPainterPath clip)
{
    if (m_image.isNull())
        return;
    QImage canvas(m_image.size(), QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setClipPath(clip, Qt::ReplaceClip);
        painter.drawImage(0, 0, m_image);
    }
    keepPicture(canvas);
}

void CSVGElementImage::cropTo(const QRect& area)
{
    const QRect kept = area & m_image.rect();
    if (m_image.isNull() || kept.isEmpty() || kept == m_image.rect())
        return;
    keepPicture(m_image.copy(kept));
}

bool CSVGElementImage::IsPtInShape(float x, int y, std::wstring&, std::wstring& second)
{
    const bool hit =
        svgRotatedRectHit(m_rect, m_center, m_rotate, nullptr, QPointF(static_cast<qreal>(x), static_cast<qreal>(y)));
    if (hit)
        second = getAttributeId();
    return hit;
}

void CSVGElementImage::SizeTo(int handle, int x, int y, const CSVGMatrix& matrix)
{
    if (handle < SVGHandle::TopLeft || handle > SVGHandle::MiddleLeft)
        return;
    const CSVGPointF p = svgshape::handlePoint(&matrix, m_usedMatrix, x, y);
    const int right = svgToInt(static_cast<double>(m_x) + m_width);
    const int bottom = svgToInt(static_cast<double>(m_y) + m_height);
    const bool moveLeft =
        handle == SVGHandle::TopLeft || handle == SVGHandle::BottomLeft || handle == SVGHandle::MiddleLeft;
    const bool moveTop =
        handle == SVGHandle::TopLeft || handle == SVGHandle::TopMiddle || handle == SVGHandle::TopRight;
    const bool moveRight =
        handle == SVGHandle::TopRight || handle == SVGHandle::MiddleRight || handle == SVGHandle::BottomRight;
    const bool moveBottom =
        handle == SVGHandle::BottomRight || handle == SVGHandle::BottomMiddle || handle == SVGHandle::BottomLeft;
    if (moveLeft) {
        m_x = p.x;
        m_width = right - p.x;
    }
    if (moveRight)
        m_width = p.x - m_x;
    if (moveTop) {
        m_y = p.y;
        m_height = bottom - p.y;
    }
    if (moveBottom)
        m_height = p.y - m_y;
    if (m_width < 5.0f) {
        m_width = 5.0f;
        if (moveLeft)
            m_x = right - 5.0f;
    }
    if (m_height < 5.0f) {
        m_height = 5.0f;
        if (moveTop)
            m_y = bottom - 5.0f;
    }
    // Keep the attribute map in step, without notification.
    CSVGElement::setAttribute(L"x", global.ftostring(m_x), false);
    CSVGElement::setAttribute(L"y", global.ftostring(m_y), false);
    CSVGElement::setAttribute(L"width", global.ftostring(m_width), false);
    CSVGElement::setAttribute(L"height", global.ftostring(m_height), false);
}

CSVGElement* CSVGElementImage::cloneNode(bool deep)
{
    return svgshape::reparseClone(this, CSVGElementStyleable::cloneNode(deep),
                                  {L"x", L"y", L"width", L"height", L"xlink:href", L"href", L"d"});
}
