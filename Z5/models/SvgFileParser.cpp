#include "SvgFileParser.h"

#include "DorvikLog.h"
#include "SvgPathParser.h"
#include "SvgStyle.h"
#include "imgloader.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

double plainNumber(const QStringRef& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0;
}

double attributeNumber(const QXmlStreamAttributes& attributes, const char* name)
{
    return plainNumber(attributes.value(QLatin1String(name)));
}

QString attributeText(const QXmlStreamAttributes& attributes, const char* name)
{
    return attributes.value(QLatin1String(name)).toString();
}

QString imageReference(const QXmlStreamAttributes& attributes)
{
    const QString xlink = attributeText(attributes, "xlink:href");
    return xlink.isEmpty() ? attributeText(attributes, "href") : xlink;
}

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

// "width" and "height", each falling back when it is not positive.
QSizeF sizeOr(const QXmlStreamAttributes& attributes, const QSizeF& fallback)
{
    const double w = attributeNumber(attributes, "width");
    const double h = attributeNumber(attributes, "height");
    return QSizeF(w > 0 ? w : fallback.width(), h > 0 ? h : fallback.height());
}

QPointF positionOf(const QXmlStreamAttributes& attributes)
{
    return QPointF(attributeNumber(attributes, "x"), attributeNumber(attributes, "y"));
}

// A picture defined in defs: its rectangle falls back to the picture's size.
SvgFileParser::DefImage defImageFrom(const QXmlStreamAttributes& attributes, const QImage& image)
{
    return SvgFileParser::DefImage{image, QRectF(QPointF(0, 0), sizeOr(attributes, image.size()))};
}

// A placed picture: its rectangle mapped through the element transform.
SvgElement pictureElement(const QImage& image, const QRectF& rect, const QTransform& transform)
{
    SvgElement element;
    element.image = image;
    element.isImage = true;
    const QPolygonF corners = transform.map(QPolygonF(rect));
    element.imageRect = corners.boundingRect();
    QPainterPath outline;
    outline.addPolygon(corners);
    outline.closeSubpath();
    element.path = outline;
    return element;
}

QTransform elementTransform(const QList<QTransform>& stack)
{
    QTransform transform;
    for (int i = stack.size() - 1; i >= 0; --i)
        transform *= stack.at(i);
    return transform;
}

QPainterPath shapeOutline(const QStringRef& tag, const QXmlStreamAttributes& a)
{
    QPainterPath path;
    if (tag == QLatin1String("path")) {
        path = SvgPathParser::parse(attributeText(a, "d"));
    } else if (tag == QLatin1String("rect")) {
        const QRectF r(attributeNumber(a, "x"), attributeNumber(a, "y"), attributeNumber(a, "width"),
                       attributeNumber(a, "height"));
        double rx = attributeNumber(a, "rx");
        double ry = attributeNumber(a, "ry");
        if (rx > 0 || ry > 0) {
            if (!(rx > 0))
                rx = ry;
            if (!(ry > 0))
                ry = rx;
            path.addRoundedRect(r, std::min(rx, r.width() / 2), std::min(ry, r.height() / 2), Qt::AbsoluteSize);
        } else {
            path.addRect(r);
        }
    } else if (tag == QLatin1String("ellipse") || tag == QLatin1String("circle")) {
        const bool circle = tag == QLatin1String("circle");
        const double rx = attributeNumber(a, circle ? "r" : "rx");
        const double ry = attributeNumber(a, circle ? "r" : "ry");
        const double cx = attributeNumber(a, "cx");
        const double cy = attributeNumber(a, "cy");
        path.addEllipse(QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry));
    } else if (tag == QLatin1String("line")) {
        path.moveTo(attributeNumber(a, "x1"), attributeNumber(a, "y1"));
        path.lineTo(attributeNumber(a, "x2"), attributeNumber(a, "y2"));
    } else {
        const QList<double> numbers = SvgFileParser::numberList(attributeText(a, "points"));
        if (numbers.size() >= 2) {
            path.moveTo(numbers.at(0), numbers.at(1));
            for (int i = 2; i + 1 < numbers.size(); i += 2)
                path.lineTo(numbers.at(i), numbers.at(i + 1));
            if (tag == QLatin1String("polygon"))
                path.closeSubpath();
        }
    }
    return path;
}

bool isShapeTag(const QStringRef& tag)
{
    static const char* const shapes[] = {"path", "rect", "ellipse", "circle", "line", "polygon", "polyline"};
    for (const char* shape : shapes) {
        if (tag == QLatin1String(shape))
            return true;
    }
    return false;
}

}  // namespace

QList<double> SvgFileParser::numberList(const QString& text)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    static const QRegularExpression ends(QStringLiteral("^[\\s,]+|[\\s,]+$"));
    QList<double> numbers;
    QString trimmed = text;
    trimmed.remove(ends);
    if (trimmed.isEmpty())
        return numbers;
    int start = 0;
    QRegularExpressionMatchIterator matches = separators.globalMatch(trimmed);
    while (numbers.size() < kMaxListNumbers) {
        if (!matches.hasNext()) {
            numbers.append(plainNumber(trimmed.midRef(start)));
            break;
        }
        const QRegularExpressionMatch match = matches.next();
        numbers.append(plainNumber(trimmed.midRef(start, match.capturedStart() - start)));
        start = match.capturedEnd();
    }
    return numbers;
}

QTransform SvgFileParser::groupTransform(const QString& transform)
{
    if (transform.isEmpty())
        return QTransform();
    static const QRegularExpression matrix(QStringLiteral("matrix\\s*\\(([^)]*)\\)"));
    static const QRegularExpression translate(QStringLiteral("translate\\s*\\(([^)]*)\\)"));
    static const QRegularExpression scale(QStringLiteral("scale\\s*\\(([^)]*)\\)"));
    static const QRegularExpression rotate(QStringLiteral("rotate\\s*\\(([^)]*)\\)"));
    QRegularExpressionMatch match = matrix.match(transform);
    if (match.hasMatch()) {
        const QList<double> n = numberList(match.captured(1));
        if (n.size() < 6)
            return QTransform();
        return QTransform(n[0], n[1], n[2], n[3], n[4], n[5]);
    }
    match = translate.match(transform);
    if (match.hasMatch()) {
        const QList<double> n = numberList(match.captured(1));
        return QTransform::fromTranslate(n.value(0), n.value(1));
    }
    match = scale.match(transform);
    if (match.hasMatch()) {
        const QList<double> n = numberList(match.captured(1));
        const double sx = n.value(0);
        return QTransform::fromScale(sx, n.size() > 1 ? n.at(1) : sx);
    }
    match = rotate.match(transform);
    if (match.hasMatch()) {
        const QList<double> n = numberList(match.captured(1));
        QTransform t;
        if (n.size() >= 3) {
            t.translate(n[1], n[2]);
            t.rotate(n.value(0));
            t.translate(-n[1], -n[2]);
        } else {
            t.rotate(n.value(0));
        }
        return t;
    }
    return QTransform();
}

QPainterPath SvgFileParser::mergedPath(const QList<SvgElement>& elements)
{
    QPainterPath merged;
    for (const SvgElement& element : elements)
        merged.addPath(element.path);
    merged.setFillRule(Qt::OddEvenFill);
    return merged;
}

QImage SvgFileParser::decodeDataUri(const QString& reference)
{
    static const QString png = QStringLiteral("data:image/png;base64,");
    static const QString jpeg = QStringLiteral("data:image/jpeg;base64,");
    const char* format = nullptr;
    int prefix = 0;
    if (reference.startsWith(png)) {
        format = "png";
        prefix = png.size();
    } else if (reference.startsWith(jpeg)) {
        format = "jpeg";
        prefix = jpeg.size();
    } else {
        return QImage();
    }
    // Of the named format alone, its size checked against the picture cap
    // before anything is decoded.
    return ImgLoader::decode(QByteArray::fromBase64(reference.midRef(prefix).toLatin1()), format);
}

SvgFileParser::ParseResult SvgFileParser::parseFile(const QString& path)
{
    ParseResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("Cannot open file: %1 (%2)").arg(path, file.errorString());
        return result;
    }
    qCDebug(lcDorvik) << "[SVG-Parser] QFile size=" << file.size() << "for" << path;
    const QByteArray bytes = file.readAll();
    file.close();
    qCDebug(lcDorvik) << "[SVG-Parser] readFile size=" << bytes.size()
                      << "first 100 bytes hex=" << bytes.left(100).toHex();
    if (bytes.size() >= 4) {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
        if (b[0] == 0x89 && b[1] == 0x50 && b[2] == 0x4E && b[3] == 0x47) {
            qCWarning(lcDorvik) << "[SVG-Parser] File is PNG image, not SVG:" << path;
            result.error = QStringLiteral("File is a PNG image, not SVG");
            return result;
        }
        if (b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) {
            qCWarning(lcDorvik) << "[SVG-Parser] File is JPEG image, not SVG:" << path;
            result.error = QStringLiteral("File is a JPEG image, not SVG");
            return result;
        }
        if (b[0] == 0x1F && b[1] == 0x8B) {
            qCWarning(lcDorvik) << "[SVG-Parser] File is gzip compressed (SVGZ), not supported:" << path;
            result.error = QStringLiteral("SVGZ (compressed SVG) is not supported. Please save as uncompressed .svg");
            return result;
        }
    }
    const int zero = bytes.indexOf('\0');
    const QString text = QString::fromUtf8(bytes.constData(), zero < 0 ? bytes.size() : zero);
    qCDebug(lcDorvik) << "[SVG-Parser] data length=" << text.size() << "first 200 chars=" << text.left(200);
    return parseData(text);
}

SvgFileParser::ParseResult SvgFileParser::parseData(const QString& data)
{
    std::fprintf(stderr, "[SVG-Parser] parseData enter, data length=%lld\n", static_cast<long long>(data.size()));
    ParseResult result;

    // Pre-scan: pictures defined in defs, so a use may name one defined later.
    QHash<QString, DefImage> defImages;
    {
        QXmlStreamReader reader(data);
        bool inDefs = false;
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (reader.name() == QLatin1String("defs")) {
                    inDefs = true;
                } else if (inDefs && reader.name() == QLatin1String("image")) {
                    const QXmlStreamAttributes attributes = reader.attributes();
                    const QImage image = decodeDataUri(imageReference(attributes));
                    if (!image.isNull()) {
                        const QString id = attributeText(attributes, "id");
                        defImages.insert(id, defImageFrom(attributes, image));
                        std::fprintf(stderr, "[SVG-Parser] Pre-scan defs image: id=%s size=%dx%d\n",
                                     utf8(id).constData(), image.width(), image.height());
                    }
                }
            } else if (token == QXmlStreamReader::EndElement && reader.name() == QLatin1String("defs")) {
                inDefs = false;
            }
        }
    }
    std::fprintf(stderr, "[SVG-Parser] Pre-scan done: defImages count=%d\n", int(defImages.size()));

    const QList<SvgStyle::CssRule> rules = SvgStyle::parseStyleRules(data);

    QXmlStreamReader reader(data);
    bool inDefs = false;
    QString patternId;
    QRectF patternRect;
    QList<QTransform> transforms;
    QList<SvgStyle::InheritedStyle> groupStyles;
    SvgStyle::InheritedStyle rootStyle;
    QHash<QString, SvgPatternDef> patterns;
    auto inherited = [&]() -> const SvgStyle::InheritedStyle& {
        return groupStyles.isEmpty() ? rootStyle : groupStyles.last();
    };

    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            const QStringRef name = reader.name();
            if (name == QLatin1String("pattern")) {
                patternId.clear();
            } else if (name == QLatin1String("defs")) {
                inDefs = false;
            } else if (name == QLatin1String("g")) {
                if (!transforms.isEmpty())
                    transforms.removeLast();
                if (!groupStyles.isEmpty())
                    groupStyles.removeLast();
            }
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringRef tag = reader.name();
        const QXmlStreamAttributes attributes = reader.attributes();
        if (tag == QLatin1String("svg")) {
            const QList<double> box = numberList(attributeText(attributes, "viewBox"));
            if (box.size() == 4)
                result.viewBox = QRectF(box[0], box[1], box[2], box[3]);
            if (result.viewBox.width() == 0 && result.viewBox.height() == 0) {
                const double w = attributeNumber(attributes, "width");
                const double h = attributeNumber(attributes, "height");
                if (w > 0 && h > 0)
                    result.viewBox = QRectF(0, 0, w, h);
            }
            result.svgId = attributeText(attributes, "id");
            result.svgDataName = attributeText(attributes, "data-name");
            rootStyle = SvgStyle::resolveGroupStyle(attributes, rules, rootStyle);
        } else if (tag == QLatin1String("defs")) {
            std::fprintf(stderr, "[SVG-Parser] <defs> start\n");
            inDefs = true;
        } else if (tag == QLatin1String("g")) {
            transforms.append(groupTransform(attributeText(attributes, "transform")));
            groupStyles.append(SvgStyle::resolveGroupStyle(attributes, rules, inherited()));
        } else if (tag == QLatin1String("pattern")) {
            patternId = attributeText(attributes, "id");
            patternRect = QRectF(attributeNumber(attributes, "x"), attributeNumber(attributes, "y"),
                                 attributeNumber(attributes, "width"), attributeNumber(attributes, "height"));
        } else if (tag == QLatin1String("image")) {
            const QString reference = imageReference(attributes);
            std::fprintf(stderr, "[SVG-Parser] <image> href_len=%d inDefs=%d inPattern=%s\n", int(reference.size()),
                         inDefs ? 1 : 0, utf8(patternId).constData());
            const QImage image = decodeDataUri(reference);
            if (image.isNull()) {
                std::fprintf(stderr, "[SVG-Parser] <image> FAILED to decode data URI (len=%d)\n",
                             int(reference.size()));
                continue;
            }
            if (!patternId.isEmpty()) {
                patterns.insert(patternId, SvgPatternDef{image, patternRect});
                qCDebug(lcDorvik) << "[SVG-Parser] Extracted pattern image:" << patternId << "size:" << image.width()
                                  << "x" << image.height() << "rect:" << patternRect;
            } else if (inDefs) {
                const QString id = attributeText(attributes, "id");
                defImages.insert(id, defImageFrom(attributes, image));
                std::fprintf(stderr, "[SVG-Parser] Extracted defs image: id=%s size=%dx%d\n", utf8(id).constData(),
                             image.width(), image.height());
            } else {
                const QRectF rect(positionOf(attributes), sizeOr(attributes, image.size()));
                result.elements.append(pictureElement(image, rect, elementTransform(transforms)));
            }
        } else if (tag == QLatin1String("use")) {
            const QString reference = imageReference(attributes);
            std::fprintf(stderr, "[SVG-Parser] <use> href=%s\n", utf8(reference).constData());
            if (!reference.startsWith(QLatin1Char('#')))
                continue;
            const QString refId = reference.mid(1);
            const auto found = defImages.constFind(refId);
            if (found == defImages.constEnd()) {
                std::fprintf(stderr, "[SVG-Parser] <use> refId=%s NOT found in defImages (count=%d)\n",
                             utf8(refId).constData(), int(defImages.size()));
                continue;
            }
            const QRectF rect(positionOf(attributes), sizeOr(attributes, found->rect.size()));
            const SvgElement element = pictureElement(found->image, rect, elementTransform(transforms));
            result.elements.append(element);
            std::fprintf(stderr, "[SVG-Parser] <use> resolved to image: ref=%s rect=[%.1f,%.1f %.1fx%.1f]\n",
                         utf8(refId).constData(), element.imageRect.x(), element.imageRect.y(),
                         element.imageRect.width(), element.imageRect.height());
        } else if (!inDefs && isShapeTag(tag)) {
            SvgElement element;
            element.path = shapeOutline(tag, attributes);
            element.id = attributeText(attributes, "id");
            element.dataName = attributeText(attributes, "data-name");
            SvgStyle::applyResolvedStyle(element, SvgStyle::resolveStyleStrings(attributes, rules, inherited()),
                                         patterns);
            element.path = elementTransform(transforms).map(element.path);
            result.elements.append(element);
        }
    }
    if (reader.hasError()) {
        result.error = QStringLiteral("XML parse error: ") + reader.errorString();
        std::fprintf(stderr, "[SVG-Parser] XML error: %s\n", utf8(result.error).constData());
    }
    result.ok = !result.elements.isEmpty();
    std::fprintf(stderr, "[SVG-Parser] parseData done: elements=%d ok=%d viewBox=[%.1f,%.1f %.1fx%.1f]\n",
                 int(result.elements.size()), result.ok ? 1 : 0, result.viewBox.x(), result.viewBox.y(),
                 result.viewBox.width(), result.viewBox.height());
    return result;
}
