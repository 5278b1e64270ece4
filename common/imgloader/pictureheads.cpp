#include "pictureheads.h"

#include <QHash>
#include <QIODevice>
#include <QImageReader>
#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <optional>

namespace pictureheads {
namespace {

// The bytes every signature test sees.
constexpr qint64 kHeadBytes = 256;
// How far an XBM file's header lines are looked for.
constexpr qint64 kTextHeadBytes = 64 * 1024;
// How far into a GIF whose logical screen has a side of 0 its first frame
// is looked for (past the colour table and the extensions before it).
constexpr qint64 kGifFrameScanBytes = 1 << 20;

// The device's bytes, read where they are asked for; the device's position
// comes back when the source ends.
class Source {
public:
    explicit Source(QIODevice& device) : m_device(device), m_position(device.pos()), m_size(device.size()) {}
    ~Source() { m_device.seek(m_position); }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    QIODevice& device() const { return m_device; }
    qint64 size() const { return m_size; }
    // Up to `length` bytes from `at`; fewer at the end, none outside.
    QByteArray bytes(qint64 at, qint64 length) const
    {
        if (at < 0 || length <= 0 || at >= m_size || !m_device.seek(at))
            return QByteArray();
        return m_device.read(std::min(length, m_size - at));
    }
    // The unsigned number of `width` bytes at `at`; -1 when they lie past
    // the end.
    qint64 number(qint64 at, int width, bool bigEndian) const
    {
        const QByteArray b = bytes(at, width);
        if (b.size() != width)
            return -1;
        quint64 value = 0;
        for (int i = 0; i < width; ++i)
            value = (value << 8) | quint8(b[bigEndian ? i : width - 1 - i]);
        return value > quint64(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max() : qint64(value);
    }
    qint64 u8(qint64 at) const { return number(at, 1, false); }
    qint64 le16(qint64 at) const { return number(at, 2, false); }
    qint64 le32(qint64 at) const { return number(at, 4, false); }
    qint64 be16(qint64 at) const { return number(at, 2, true); }
    qint64 be32(qint64 at) const { return number(at, 4, true); }
    qint64 be64(qint64 at) const { return number(at, 8, true); }

private:
    QIODevice& m_device;
    const qint64 m_position;
    const qint64 m_size;
};

// A size of the given sides (those past an int's range kept as its
// largest); invalid when a side could not be read.
QSize sizeOf(qint64 width, qint64 height)
{
    if (width < 0 || height < 0)
        return QSize();
    constexpr qint64 most = std::numeric_limits<int>::max();
    return QSize(int(std::min(width, most)), int(std::min(height, most)));
}

// The sizes of the pictures a file holds, side by side the larger of each;
// one that cannot be known makes the whole unknown.
class Largest {
public:
    void add(const QSize& size)
    {
        if (!m_any)
            m_size = size;
        else if (m_size.isValid() && size.isValid())
            m_size = m_size.expandedTo(size);
        else
            m_size = QSize();
        m_any = true;
    }
    // Invalid when nothing was added.
    QSize size() const { return m_any ? m_size : QSize(); }

private:
    bool m_any = false;
    QSize m_size;
};

// The size a reader of the format declares, asked of that reader alone.
QSize declared(const Source& source, const char* format)
{
    source.device().seek(0);
    QImageReader reader(&source.device(), format);
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

bool pngAt(const Source& source, qint64 at)
{
    return source.bytes(at, 4) == "\x89PNG";
}

// A PNG's size from its header chunk; invalid when that is not the first.
QSize pngSize(const Source& source, qint64 at)
{
    if (source.bytes(at + 12, 4) != "IHDR")
        return QSize();
    return sizeOf(source.be32(at + 16), source.be32(at + 20));
}

// The little-endian word at `at` of the bytes (the caller has checked the
// length).
int wordAt(const QByteArray& bytes, int at)
{
    return int(quint8(bytes[at])) | (int(quint8(bytes[at + 1])) << 8);
}

// The right and bottom edges of a GIF's first frame (its left plus width,
// its top plus height), from the image descriptor that follows the screen,
// its colour table and the extensions before the frame; invalid when none
// is found.
QSize firstGifFrameEdges(const QByteArray& gif)
{
    if (gif.size() < 13)
        return QSize();
    const quint8 flags = quint8(gif[10]);
    qint64 at = 13 + ((flags & 0x80) ? 3 * (qint64(1) << ((flags & 7) + 1)) : 0);
    while (at < gif.size()) {
        const quint8 block = quint8(gif[int(at)]);
        if (block == 0x2C) {
            if (at + 9 > gif.size())
                return QSize();
            return QSize(wordAt(gif, int(at + 1)) + wordAt(gif, int(at + 5)),
                         wordAt(gif, int(at + 3)) + wordAt(gif, int(at + 7)));
        }
        if (block != 0x21)
            return QSize();  // the trailer or damage: no frame
        // An extension: its label, then data blocks up to one of length 0.
        at += 2;
        while (at < gif.size()) {
            const int length = quint8(gif[int(at)]);
            at += 1 + length;
            if (length == 0)
                break;
        }
    }
    return QSize();
}

// Qt's GIF decoder makes every frame a picture of the logical screen,
// whatever size the frame itself declares; a side of the screen that is 0
// it takes from the first frame's edge.
QSize gifSize(const Source& source)
{
    QSize screen = sizeOf(source.le16(6), source.le16(8));
    if (!screen.isValid())
        return QSize();
    if (screen.width() == 0 || screen.height() == 0) {
        const QSize edges = firstGifFrameEdges(source.bytes(0, kGifFrameScanBytes));
        if (!edges.isValid())
            return QSize();
        screen = QSize(screen.width() > 0 ? screen.width() : edges.width(),
                       screen.height() > 0 ? screen.height() : edges.height());
    }
    const QSize frame = declared(source, "gif");
    return frame.isValid() ? frame.expandedTo(screen) : screen;
}

// An icon directory at `base` whose pictures lie before `end`: each entry
// a bitmap of the entry's size (0 meaning 256), decoded at that size, or a
// PNG, decoded at its own.
QSize icoSize(const Source& source, qint64 base, qint64 end)
{
    const qint64 count = source.le16(base + 4);
    Largest largest;
    for (qint64 i = 0; i < count; ++i) {
        const qint64 entry = base + 6 + 16 * i;
        if (entry + 16 > end)
            break;  // the directory ends early: its reader stops there too
        const qint64 width = source.u8(entry);
        const qint64 height = source.u8(entry + 1);
        largest.add(QSize(width > 0 ? int(width) : 256, height > 0 ? int(height) : 256));
        const qint64 offset = source.le32(entry + 12);
        if (offset >= 0 && base + offset + 24 <= end && pngAt(source, base + offset))
            largest.add(pngSize(source, base + offset));
    }
    return largest.size();
}

// An animated cursor's frames are icon files in "icon" chunks (inside a
// "LIST" of frames), each decoded as one; its own header's size is not
// what they decode to.
QSize aniSize(const Source& source)
{
    Largest largest;
    for (qint64 at = 12; at + 8 <= source.size();) {
        const QByteArray id = source.bytes(at, 4);
        const qint64 length = source.le32(at + 4);
        if (id == "LIST") {
            at += 12;  // into the list: its chunks follow its type
            continue;
        }
        if (id == "icon")
            largest.add(icoSize(source, at + 8, std::min(source.size(), at + 8 + length)));
        at += 8 + length + (length & 1);
    }
    return largest.size();
}

// The side of the square (or nearly) picture each kind of icon element
// holds when it holds no PNG; 0 for the elements that hold no picture.
int icnsSide(const QByteArray& type)
{
    static const QHash<QByteArray, int> sides = {
        {"ics#", 16},  {"ics4", 16},  {"ics8", 16},   {"is32", 16},  {"s8mk", 16},  {"icm#", 16},  {"icm4", 16},
        {"icm8", 16},  {"icp4", 16},  {"ic04", 16},   {"icsb", 18},  {"sb24", 24},  {"ICON", 32},  {"ICN#", 32},
        {"icl4", 32},  {"icl8", 32},  {"il32", 32},   {"l8mk", 32},  {"icp5", 32},  {"ic05", 32},  {"ic11", 32},
        {"icsB", 36},  {"ich#", 48},  {"ich4", 48},   {"ich8", 48},  {"ih32", 48},  {"h8mk", 48},  {"SB24", 48},
        {"icp6", 64},  {"ic12", 64},  {"it32", 128},  {"t8mk", 128}, {"ic07", 128}, {"ic08", 256}, {"ic13", 256},
        {"ic09", 512}, {"ic14", 512}, {"ic10", 1024},
    };
    return sides.value(type, 0);
}

// An icon set's elements: a PNG (of any element) decoded at its own size,
// the others at their kind's. JPEG 2000 data is decoded at its own size by
// a reader that may be there, whose size is not read here.
QSize icnsSize(const Source& source)
{
    Largest largest;
    const auto element = [&source, &largest](qint64 data, const QByteArray& type) {
        const QByteArray signature = source.bytes(data, 12);
        if (signature.startsWith("\x89PNG"))
            largest.add(pngSize(source, data));
        else if (signature == QByteArray("\0\0\0\x0cjP  \r\n\x87\n", 12) || signature.startsWith("\xff\x4f\xff\x51"))
            largest.add(QSize());
        else if (const int side = icnsSide(type))
            largest.add(QSize(side, side));
    };
    for (qint64 at = 8; at + 8 <= source.size();) {
        const QByteArray type = source.bytes(at, 4);
        const qint64 length = source.be32(at + 4);
        if (length < 8)
            break;
        element(at + 8, type);
        // A table of contents: the elements it lists, placed one after
        // another behind it, as a reader may take them.
        if (type == "TOC ") {
            qint64 placed = at + length;
            for (qint64 entry = at + 8; entry + 8 <= std::min(at + length, source.size()); entry += 8) {
                const qint64 listed = source.be32(entry + 4);
                if (listed < 8 || placed >= source.size())
                    break;
                element(placed + 8, source.bytes(entry, 4));
                placed += listed;
            }
        }
        at += length;
    }
    return largest.size();
}

// The window of a PCX file, its last column and row included (as 16-bit
// numbers: one before its first wraps round).
QSize pcxSize(const Source& source)
{
    const qint64 left = source.le16(4), top = source.le16(6), right = source.le16(8), bottom = source.le16(10);
    if (left < 0 || top < 0 || right < 0 || bottom < 0)
        return QSize();
    return sizeOf(((right - left) & 0xFFFF) + 1, ((bottom - top) & 0xFFFF) + 1);
}

// An SGI file's size; its reader keeps a table of rows for each channel,
// so files of more channels than a picture has (four) are not known here.
QSize sgiSize(const Source& source)
{
    const qint64 channels = source.be16(10);
    if (channels < 0 || channels > 4)
        return QSize();
    return sizeOf(source.be16(6), std::max<qint64>(source.be16(8), 1));
}

QSize picSize(const Source& source)
{
    return sizeOf(source.be16(92), source.be16(94));
}

QSize tgaSize(const Source& source)
{
    return sizeOf(source.le16(12), source.le16(14));
}

// An XBM file as Qt's reader takes it: lines before the first that starts
// with '#' are passed over; that line gives the width and the next one the
// height, each "#define <name> <number>".
QSize xbmSize(const Source& source)
{
    static const QRegularExpression define(QStringLiteral("^#define[ \\t]+\\S+[ \\t]+([0-9]+)"));
    const QList<QByteArray> lines = source.bytes(0, kTextHeadBytes).split('\n');
    int first = 0;
    while (first < lines.size() && !lines.at(first).startsWith('#'))
        ++first;
    if (first + 1 >= lines.size())
        return QSize();
    qint64 sides[2] = {-1, -1};
    for (int i = 0; i < 2; ++i) {
        const QRegularExpressionMatch match = define.match(QString::fromLatin1(lines.at(first + i)));
        if (!match.hasMatch())
            return QSize();
        bool ok = false;
        sides[i] = match.captured(1).toLongLong(&ok);
        if (!ok)
            sides[i] = std::numeric_limits<qint64>::max();
    }
    return sizeOf(sides[0], sides[1]);
}

// A Radiance picture's size from its resolution line, the first after the
// blank line that ends its header: "-Y <rows> +X <columns>" (either sign,
// the axes in either order).
QSize hdrSize(const Source& source)
{
    static const QRegularExpression resolution(
        QStringLiteral("^([-+])([XY])[ \\t]+([0-9]+)[ \\t]+([-+])([XY])[ \\t]+([0-9]+)[ \\t\\r]*$"));
    const QByteArray head = source.bytes(0, kTextHeadBytes);
    const int end = head.indexOf("\n\n");
    if (end < 0)
        return QSize();
    const int from = end + 2;
    const int to = head.indexOf('\n', from);
    if (to < 0)
        return QSize();
    const QRegularExpressionMatch match = resolution.match(QString::fromLatin1(head.mid(from, to - from)));
    if (!match.hasMatch() || match.captured(2) == match.captured(5))
        return QSize();
    bool firstOk = false, secondOk = false;
    const qint64 first = match.captured(3).toLongLong(&firstOk);
    const qint64 second = match.captured(6).toLongLong(&secondOk);
    if (!firstOk || !secondOk)
        return sizeOf(std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max());
    return match.captured(2) == QLatin1String("Y") ? sizeOf(second, first) : sizeOf(first, second);
}

// HEIF and AVIF files: the largest extent any of their image items
// declares (a grid's is the whole picture's), in the properties of the
// file's "meta" box.
void itemExtents(const Source& source, qint64 at, qint64 end, int depth, Largest& largest)
{
    while (at + 8 <= end) {
        qint64 length = source.be32(at);
        const QByteArray type = source.bytes(at + 4, 4);
        qint64 header = 8;
        if (length == 1) {
            length = source.be64(at + 8);
            header = 16;
        } else if (length == 0) {
            length = end - at;
        }
        if (length < header)
            return;
        length = std::min(length, end - at);
        const qint64 content = at + header;
        if (depth < 3 && type == "meta")
            itemExtents(source, content + 4, at + length, depth + 1, largest);  // after its version and flags
        else if (depth < 3 && (type == "iprp" || type == "ipco"))
            itemExtents(source, content, at + length, depth + 1, largest);
        else if (type == "ispe")
            largest.add(sizeOf(source.be32(content + 4), source.be32(content + 8)));
        at += length;
    }
}

QSize heifSize(const Source& source)
{
    Largest largest;
    itemExtents(source, 0, source.size(), 0, largest);
    return largest.size();
}

// The brands of a HEIF or AVIF file's "ftyp" box, its major brand first.
QList<QByteArray> brands(const QByteArray& head)
{
    QList<QByteArray> out;
    if (head.size() < 12 || head.mid(4, 4) != "ftyp")
        return out;
    const qint64 length =
        (qint64(quint8(head[0])) << 24) | (quint8(head[1]) << 16) | (quint8(head[2]) << 8) | quint8(head[3]);
    out << head.mid(8, 4);
    for (qint64 at = 16; at + 4 <= std::min<qint64>(length, head.size()); at += 4)
        out << head.mid(int(at), 4);
    return out;
}

bool isAvif(const QByteArray& head)
{
    const QList<QByteArray> all = brands(head);
    return all.contains("avif") || all.contains("avis");
}

bool isHeif(const QByteArray& head)
{
    const QList<QByteArray> all = brands(head);
    if (all.isEmpty() || isAvif(head))
        return false;
    for (const char* brand : {"heic", "heix", "hevc", "hevx", "heim", "heis", "mif1", "msf1"})
        if (all.contains(brand))
            return true;
    return false;
}

bool isTga(const QByteArray& head)
{
    if (head.size() < 18)
        return false;
    const int mapType = quint8(head[1]), type = quint8(head[2]), depth = quint8(head[16]);
    const bool types = type == 1 || type == 2 || type == 3 || type == 9 || type == 10 || type == 11;
    const bool depths = depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32;
    return mapType <= 1 && types && depths;
}

// An icon (type 1) or cursor (type 2) directory of at least one entry (a
// TGA header may start as one of none).
bool isIconDirectory(const QByteArray& head, char type)
{
    return head.size() >= 22 && head.startsWith(QByteArray("\0\0", 2)) && head[2] == type && head[3] == 0
           && (head[4] != 0 || head[5] != 0);
}

bool isPpm(const QByteArray& head, char first, char last)
{
    return head.size() >= 3 && head[0] == 'P' && (head[1] == first || head[1] == last)
           && QByteArray(" \t\r\n").contains(head[2]);
}

struct Format {
    const char* name;
    bool (*is)(const QByteArray& head, const Source& source);
    // Null: the size the format's reader declares.
    QSize (*size)(const Source& source);
};

// In the order their contents are tested: signatures first, TGA's header
// fields last.
const Format kFormats[] = {
    {"png", [](const QByteArray& h, const Source&) { return h.startsWith("\x89PNG\r\n\x1a\n"); },
     [](const Source& s) { return pngSize(s, 0); }},
    {"jpeg", [](const QByteArray& h, const Source&) { return h.startsWith("\xff\xd8\xff"); }, nullptr},
    {"gif", [](const QByteArray& h, const Source&) { return h.startsWith("GIF87a") || h.startsWith("GIF89a"); },
     gifSize},
    {"bmp", [](const QByteArray& h, const Source&) { return h.startsWith("BM"); }, nullptr},
    {"tiff",
     [](const QByteArray& h, const Source&) {
         return h.startsWith(QByteArray("II*\0", 4)) || h.startsWith(QByteArray("MM\0*", 4));
     },
     nullptr},
    {"webp", [](const QByteArray& h, const Source&) { return h.startsWith("RIFF") && h.mid(8, 4) == "WEBP"; }, nullptr},
    {"ani", [](const QByteArray& h, const Source&) { return h.startsWith("RIFF") && h.mid(8, 4) == "ACON"; }, aniSize},
    {"ico", [](const QByteArray& h, const Source&) { return isIconDirectory(h, 1); },
     [](const Source& s) { return icoSize(s, 0, s.size()); }},
    {"cur", [](const QByteArray& h, const Source&) { return isIconDirectory(h, 2); },
     [](const Source& s) { return icoSize(s, 0, s.size()); }},
    {"icns", [](const QByteArray& h, const Source&) { return h.startsWith("icns"); }, icnsSize},
    {"rgb",
     [](const QByteArray& h, const Source&) {
         return h.size() >= 12 && h.startsWith("\x01\xda") && quint8(h[2]) <= 1 && (h[3] == 1 || h[3] == 2);
     },
     sgiSize},
    {"pic",
     [](const QByteArray& h, const Source&) { return h.startsWith("\x53\x80\xf6\x34") && h.mid(88, 4) == "PICT"; },
     picSize},
    {"pcx",
     [](const QByteArray& h, const Source&) {
         return h.size() >= 12 && h[0] == 0x0A && QByteArray("\0\2\3\4\5", 5).contains(h[1]) && quint8(h[2]) <= 1
                && QByteArray("\1\2\4\x8", 4).contains(h[3]);
     },
     pcxSize},
    {"pbm", [](const QByteArray& h, const Source&) { return isPpm(h, '1', '4'); }, nullptr},
    {"pgm", [](const QByteArray& h, const Source&) { return isPpm(h, '2', '5'); }, nullptr},
    {"ppm", [](const QByteArray& h, const Source&) { return isPpm(h, '3', '6'); }, nullptr},
    {"xpm", [](const QByteArray& h, const Source&) { return h.startsWith("/* XPM"); }, nullptr},
    {"hdr", [](const QByteArray& h, const Source&) { return h.startsWith("#?RADIANCE") || h.startsWith("#?RGBE"); },
     hdrSize},
    {"avif", [](const QByteArray& h, const Source&) { return isAvif(h); }, heifSize},
    {"heif", [](const QByteArray& h, const Source&) { return isHeif(h); }, heifSize},
    {"xbm", [](const QByteArray&, const Source& s) { return xbmSize(s).isValid(); }, xbmSize},
    {"tga", [](const QByteArray& h, const Source&) { return isTga(h); }, tgaSize},
};

// One name for the names of a format.
QByteArray canonical(const QByteArray& name)
{
    static const QHash<QByteArray, QByteArray> aliases = {
        {"jpg", "jpeg"}, {"jpe", "jpeg"}, {"jfif", "jpeg"}, {"tif", "tiff"}, {"dib", "bmp"}, {"heic", "heif"},
        {"cur", "ico"},  {"rgba", "rgb"}, {"bw", "rgb"},    {"sgi", "rgb"},  {"pbm", "ppm"}, {"pgm", "ppm"},
    };
    const QByteArray lower = name.toLower();
    return aliases.value(lower, lower);
}

}  // namespace

namespace {

// The first format (of `only`'s, when given) whose test the content passes.
const Format* formatOf(const Source& source, const QByteArray& only)
{
    const QByteArray head = source.bytes(0, kHeadBytes);
    const QByteArray wanted = canonical(only);
    for (const Format& format : kFormats) {
        if ((wanted.isEmpty() || canonical(format.name) == wanted) && format.is(head, source))
            return &format;
    }
    return nullptr;
}

}  // namespace

Head read(QIODevice& device, const QByteArray& only)
{
    if (!device.isOpen() || device.isSequential())
        return Head();
    const Source source(device);
    const Format* format = formatOf(source, only);
    if (!format)
        return Head();
    return {format->name, format->size ? format->size(source) : declared(source, format->name)};
}

QByteArray formatOf(QIODevice& device)
{
    if (!device.isOpen() || device.isSequential())
        return QByteArray();
    const Source source(device);
    const Format* format = formatOf(source, QByteArray());
    return format ? QByteArray(format->name) : QByteArray();
}

bool holdsSeveral(const QByteArray& format)
{
    return format == "ico" || format == "cur" || format == "ani" || format == "icns";
}

const QList<QByteArray>& suffixes()
{
    static const QList<QByteArray> all = {
        "png", "jpg", "jpeg", "jpe",  "jfif", "gif",  "bmp",  "dib", "tif", "tiff", "webp",
        "ani", "ico", "cur",  "icns", "rgb",  "rgba", "bw",   "sgi", "pic", "pcx",  "pbm",
        "pgm", "ppm", "xpm",  "xbm",  "heic", "heif", "avif", "tga", "hdr",
    };
    return all;
}

}  // namespace pictureheads
