#include "matlayout.h"

#include "CutTypes.h"
#include "ElementInfoBuilder.h"
#include "SVGGlobal.h"

#include <QPainterPath>
#include <QTransform>

#include <cmath>

namespace MatLayout {

namespace {
constexpr double k = kMatUnitsPerCm;

double dec2(double v)
{
    return MatGeometry::roundTo2(v);
}

QString ctypeOf(const STRUCT_ELEMENT_DATA& e)
{
    return e.attrs.value(QStringLiteral("ctype"));
}

bool isAttachMerge(const STRUCT_ELEMENT_DATA& e)
{
    return e.nodeType == ElementNode::Merge && e.mergeType == ElementNode::MergeAttach;
}

bool isHiddenOrNone(const STRUCT_ELEMENT_DATA& e)
{
    const QString v = e.attrs.value(QStringLiteral("visibility"));
    return v == QLatin1String("hidden") || v == QLatin1String("none");
}
}  // namespace

QRectF contentRect(const STRUCT_BASE_PLATE_DATA& p)
{
    const STRUCT_EDGE_DATA& o = p.contentOffset;
    const STRUCT_EDGE_DATA& b = p.border;
    if (p.type == QLatin1String("Card") || p.type == QLatin1String("General")) {
        return QRectF(0, 0, p.width * k - (o.right * k + o.left * k + b.left * k + b.right * k),
                      p.height * k - (o.bottom * k + o.top * k + b.top * k + b.bottom * k));
    }
    if (p.type == QLatin1String("None")) {
        return QRectF(o.left * k, o.top * k, p.width * k - o.right * k - o.left * k,
                      p.height * k - o.bottom * k - o.top * k);
    }
    return QRectF(0, 0, 0, 0);
}

bool isPrintCutElement(const STRUCT_ELEMENT_DATA& e)
{
    if (e.nodeType == ElementNode::Merge && e.mergeType == ElementNode::MergeFlatten)
        return true;
    if (isAttachMerge(e)) {
        for (const STRUCT_ELEMENT_DATA& c : e.children)
            if (isPrintCutElement(c))
                return true;
        return false;
    }
    return ctypeOf(e) == CutType::PrintCut;
}

bool isBaseOrRippleElement(const STRUCT_ELEMENT_DATA& e)
{
    if (isAttachMerge(e)) {
        for (const STRUCT_ELEMENT_DATA& c : e.children)
            if (isBaseOrRippleElement(c))
                return true;
        return false;
    }
    const QString c = ctypeOf(e);
    return c == CutType::Base || c == CutType::Ripple;
}

std::optional<STRUCT_ADAPTER_SIZES_DATA> generalWholeSize(const STRUCT_BASE_PLATE_DATA& p)
{
    const double iw = dec2(p.width - (p.border.left + p.border.right));
    const double ih = dec2(p.height - (p.border.top + p.border.bottom));
    for (const STRUCT_ADAPTER_SIZES_DATA& s : p.adapterSizes)
        if (s.width == iw && s.height == ih)
            return s;
    return std::nullopt;
}

STRUCT_ADAPTER_SIZES_DATA largestAdapterSize(const QList<STRUCT_ADAPTER_SIZES_DATA>& sizes)
{
    STRUCT_ADAPTER_SIZES_DATA best;
    for (const STRUCT_ADAPTER_SIZES_DATA& s : sizes)
        if (best.width <= s.width && best.height <= s.height)
            best = s;
    return best;
}

int cardCapacity(const QString& cardLayout)
{
    return cardLayout == QLatin1String("Four") ? 4 : 1;
}

QTransform quarterTurn(const QRectF& r)
{
    const QPointF c(r.x() + r.width() * 0.5, r.y() + r.height() * 0.5);
    QTransform m;
    m.translate(c.x(), c.y());
    m.rotate(90.0);
    m.translate(-c.x(), -c.y());
    return m;
}

void turnElement(ELEMENT_INFO& info, const QRectF& rect)
{
    const QTransform m = quarterTurn(rect);
    info.path = m.map(info.path);
    for (PATH_INFO& p : info.pathInfos) {
        if (MatGeometry::isFlattenPart(p)) {
            for (PATH_INFO& q : p.children) {
                q.path = m.map(q.path);
                q.transform = q.transform * m;
            }
            continue;
        }
        p.path = m.map(p.path);
        p.transform = p.transform * m;
    }
    MatGeometry::setCorners(info, MatGeometry::selectableRect(info.path.boundingRect()));
}

QSizeF turnToWidth(ELEMENT_INFO& info, double width)
{
    const QRectF r = info.path.boundingRect();
    const double w = dec2(r.width());
    const double h = dec2(r.height());
    if (!(w > width && h <= width))
        return QSizeF(w, h);
    turnElement(info, r);
    return info.path.boundingRect().size();
}

QSizeF turnToFit(ELEMENT_INFO& info, double width, double height)
{
    const auto fits = [&](const QSizeF& size) { return dec2(size.width()) <= width && dec2(size.height()) <= height; };
    ELEMENT_INFO drawn = info;
    const QSizeF size = turnToWidth(drawn, width);
    if (!fits(size) && info.elementData.rotate != 0.0f) {
        ELEMENT_INFO upright = info;
        turnUpright(upright);
        const QSizeF uprightSize = turnToWidth(upright, width);
        if (fits(uprightSize)) {
            info = upright;
            return uprightSize;
        }
    }
    info = drawn;
    return size;
}

bool RowCounter::add(int position, double w, double h)
{
    const double prev = m_rowHeight;
    if (position == 0) {
        m_x += w;
        if (m_x > m_width)
            m_x = w + kElementGap;
        m_rowHeight = h;
        m_used += h;
    } else {
        m_x += w + kElementGap;
        if (m_x <= m_width) {
            if (h > prev) {
                m_used = m_used - prev + h;
                m_rowHeight = h;
            } else {
                m_rowHeight = prev;
            }
        } else {
            m_x = w + kElementGap;
            m_rowHeight = h;
            m_used += h + kElementGap;
        }
    }
    if (dec2(m_height / k) >= dec2((m_used - kElementGap) / k))
        return true;
    m_rowHeight = h;
    m_x = w + kElementGap;
    m_used = h + kElementGap;
    return false;
}

QRectF uprightRect(const STRUCT_ELEMENT_DATA& e)
{
    QPainterPath outline;
    if (isAttachMerge(e)) {
        for (const STRUCT_ELEMENT_DATA& c : e.children) {
            if (ctypeOf(c) == CutType::Guide || isHiddenOrNone(c))
                continue;
            outline.addPath(c.path);
        }
    } else {
        outline = e.path;
    }
    if (e.rotate != 0.0f)
        outline = MatGeometry::rotationAbout(e.center, -e.rotate).map(outline);
    return outline.boundingRect();
}

QSizeF sizeTurnedToFit(const QRectF& r, double availableWidth)
{
    QSizeF s = r.size();
    if (s.width() > s.height() && dec2(s.width()) > availableWidth)
        s.transpose();
    return QSizeF(dec2(s.width()), dec2(s.height()));
}

bool elementAbleByRect(const QList<STRUCT_ELEMENT_DATA>& elements, const QRectF& rect)
{
    const double a = dec2(rect.width());
    const double b = dec2(rect.height());
    for (const STRUCT_ELEMENT_DATA& e : elements) {
        const QSizeF s = sizeTurnedToFit(uprightRect(e), a);
        if (s.width() > a || s.height() > b)
            return false;
    }
    return true;
}

bool defaultPlateEnable(const QList<STRUCT_ELEMENT_DATA>& elements, const STRUCT_BASE_PLATE_DATA& d,
                        const STRUCT_PAPER_DATA& paper, bool k9Family)
{
    static const QStringList setB{CutType::Sculpture, CutType::PrintCut};
    static const QStringList setC{CutType::Ripple, CutType::Hole, CutType::Embossing, CutType::Sunken, CutType::Foil};
    static const QStringList k9PassedOver{CutType::Ripple,   CutType::Hole,      CutType::Sunken,
                                          CutType::PrintCut, CutType::Sculpture, CutType::Embossing};

    const QStringList types = getCTypeByElementDatas(elements);
    const bool hasPrintCut = types.contains(CutType::PrintCut);
    const STRUCT_EDGE_DATA& o = d.contentOffset;
    const STRUCT_EDGE_DATA& b = d.border;
    double a = 0;
    double h = 0;
    if (d.type == QLatin1String("None")) {
        if (hasPrintCut)
            return false;
        a = d.width * k - o.right * k - o.left * k;
        h = d.height * k - o.bottom * k - o.top * k;
    } else if (d.type == QLatin1String("General")) {
        a = d.width * k - (b.right + b.left + o.right + o.left) * k;
        h = d.height * k - (b.bottom + b.top + o.bottom + o.top) * k;
        if (hasPrintCut) {
            const float roomW = float(d.width - o.left - o.right);
            const float roomH = float(d.height - o.top - o.bottom);
            if (paper.width > double(roomW) || paper.height > double(roomH))
                return false;
        }
    } else if (d.type == QLatin1String("Card")) {
        for (const STRUCT_ADAPTER_SIZES_DATA& s : d.adapterSizes) {
            const double cw = s.width * k - o.right * k - o.left * k;
            const double ch = s.height * k - o.bottom * k - o.top * k;
            if (cw >= a && ch > h) {
                a = cw;
                h = ch;
            }
        }
    }
    a = dec2(a);
    h = dec2(h);

    for (const STRUCT_ELEMENT_DATA& e : elements) {
        const QString c = ctypeOf(e);
        if (isHiddenOrNone(e) || c == CutType::Guide)
            continue;
        if (k9Family && k9PassedOver.contains(c))
            continue;
        const QSizeF s = sizeTurnedToFit(uprightRect(e), a);
        const bool tooBig = s.width() > a || s.height() > h;
        if (d.type == QLatin1String("None") && (setB.contains(c) || setC.contains(c) || tooBig))
            return false;
        if (d.type == QLatin1String("Card") && (setB.contains(c) || tooBig))
            return false;
        if (tooBig)
            return false;
    }
    return true;
}

bool onlyBaseOrPenCuts(const QList<STRUCT_ELEMENT_DATA>& elements)
{
    for (const QString& c : getCTypeByElementDatas(elements))
        if (c != CutType::Base && c != CutType::Pen)
            return false;
    return true;
}

GroupMatChoice chooseGroupMat(int group, const QList<STRUCT_ELEMENT_DATA>& elements, const GroupMatInputs& in)
{
    const bool multiple = in.selected.type == QLatin1String("Multiple");
    auto firstOfKind = [&](const QString& kind) -> std::optional<STRUCT_BASE_PLATE_DATA> {
        for (const STRUCT_BASE_PLATE_DATA& p : in.plates)
            if (p.type == kind)
                return p;
        return std::nullopt;
    };
    auto defaultEnable = [&] { return in.defaultEnable ? in.defaultEnable(elements) : false; };

    GroupMatChoice out;
    if (group == 1) {
        out.type = QStringLiteral("general");
        if (!multiple) {
            out.plate = in.selected;
        } else if (in.defaultType == QLatin1String("General") && defaultEnable()) {
            out.plate = in.defaultPlate;
        } else {
            for (const STRUCT_BASE_PLATE_DATA& p : in.plates) {
                if (p.type == QLatin1String("None") || p.type == QLatin1String("Card")
                    || p.type == QLatin1String("Multiple"))
                    continue;
                const QRectF r(
                    0, 0,
                    p.width * k - (p.border.right + p.border.left + p.contentOffset.right + p.contentOffset.left) * k,
                    p.height * k - (p.border.bottom + p.border.top + p.contentOffset.bottom + p.contentOffset.top) * k);
                if (elementAbleByRect(elements, r)) {
                    out.plate = p;
                    break;
                }
            }
        }
        return out;
    }

    if (onlyBaseOrPenCuts(elements)) {
        out.type = QStringLiteral("no");
        if (!multiple)
            out.plate = in.selected;
        else if (in.defaultType == QLatin1String("none"))
            out.plate = firstOfKind(QStringLiteral("None"));
        else if (defaultEnable())
            out.plate = in.defaultPlate;
        else
            out.plate = firstOfKind(QStringLiteral("None"));
        return out;
    }

    out.type = QStringLiteral("need");
    if (!multiple) {
        out.plate = in.selected;
    } else if (in.defaultType == QLatin1String("General") && defaultEnable()) {
        out.plate = in.defaultPlate;
    } else {
        for (int i = in.plates.size() - 1; i >= 0; --i) {
            if (in.plates.at(i).type == QLatin1String("General")) {
                out.plate = in.plates.at(i);
                break;
            }
        }
    }
    return out;
}

QList<QPair<QString, QList<STRUCT_ELEMENT_DATA>>> colourGroups(const QList<STRUCT_ELEMENT_DATA>& elements)
{
    QList<QPair<QString, QList<STRUCT_ELEMENT_DATA>>> groups;
    for (const STRUCT_ELEMENT_DATA& e : elements) {
        QString key = e.attrs.value(QStringLiteral("fill"));
        if (key.isEmpty())
            key = e.brush.color().name();
        const std::wstring word = global.GetColorByWord(key.toStdWString());
        if (!word.empty())
            key = global.StdToQColor(word).name();
        key = key.toUpper();
        int at = -1;
        for (int i = 0; i < groups.size(); ++i)
            if (groups.at(i).first == key) {
                at = i;
                break;
            }
        if (at < 0) {
            groups.append({key, {}});
            at = groups.size() - 1;
        }
        groups[at].second.append(e);
    }
    return groups;
}

int stripWidth(int pageWidth, int panelWidth, int count)
{
    const int freeWidth = pageWidth - panelWidth;
    const float x = float(0.7 * freeWidth);
    if (count <= 7) {
        int w = 76 * count + 111;
        if (w > x)
            w = int(x);
        return w;
    }
    return x > 720 ? 720 : int(x);
}

QPair<double, double> rowFillArea(const RowFillInput& in)
{
    const STRUCT_EDGE_DATA& o = in.plate.contentOffset;
    if (in.plate.type == QLatin1String("None") && !in.sizeChange) {
        const double limit = noMatLengthLimit(in.k7OrK8Family) * k;
        return {dec2(in.accepted.width * k - o.right * k - o.left * k), dec2(limit - o.bottom * k - o.top * k) / k};
    }
    if (!in.printCut || in.sizeChange)
        return {dec2(in.accepted.width * k - o.right * k - o.left * k),
                dec2(in.accepted.height * k - o.bottom * k - o.top * k) / k};
    if (in.k9Family) {
        for (const STRUCT_ADAPTER_SIZES_DATA& e : in.paper.contentSizes)
            if (e.tag == in.plate.spec)
                return {dec2(e.width * k), dec2(e.height * k) / k};
        return {dec2(in.accepted.width * k), dec2(in.accepted.height * k) / k};
    }
    const STRUCT_EDGE_DATA& po = in.paper.contentOffset;
    return {dec2(in.paper.width * k - po.right * k - po.left * k),
            dec2(in.paper.height * k - po.bottom * k - po.top * k) / k};
}

void setUpright(ELEMENT_INFO& info)
{
    if (info.angle == 0.0f)
        return;
    const QPointF c = info.path.boundingRect().center();
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(-info.angle);
    t.translate(-c.x(), -c.y());
    MatGeometry::transformElement(info, t, false);
    MatGeometry::setCorners(info, MatGeometry::selectableRect(info.path.boundingRect()));
    info.center = info.path.boundingRect().center();
    info.angle = 0.0f;
}

RowFillResult fillRows(const QList<QMap<int, ELEMENT_INFO>>& groups, const RowFillInput& in)
{
    const QPair<double, double> area = rowFillArea(in);
    const double W = area.first;
    const double H = area.second;
    const bool none = in.plate.type == QLatin1String("None") && !in.sizeChange;
    RowFillResult out;
    double x = 0, rowH = 0, used = 0;
    for (const QMap<int, ELEMENT_INFO>& group : groups) {
        QMap<int, ELEMENT_INFO> page;
        int i = 0;
        for (ELEMENT_INFO e : group) {
            if (!in.sizeChange)
                setUpright(e);
            QRectF r = e.path.boundingRect();
            double w = dec2(r.width());
            double h = dec2(r.height());
            if (w > W && h <= W) {
                turnElement(e, QRectF(r.x(), r.y(), w, h));
                r = e.path.boundingRect();
                w = r.width();
                h = r.height();
            }
            e.center = r.center();
            const double prevRowH = rowH;
            bool newRow = false;
            if (none) {
                x += w;
                if (x > W) {
                    x = w;
                    rowH = h;
                    used += h + kElementGap;
                    newRow = true;
                } else {
                    x += kElementGap;
                }
            } else {
                x += w + (i > 0 ? kElementGap : 0.0);
                if (x > W) {
                    x = w + kElementGap;
                    rowH = h;
                    used += h + (i > 0 ? kElementGap : 0.0);
                    newRow = true;
                }
            }
            if (!newRow) {
                if (i == 0) {
                    used += h;
                    rowH = h;
                } else if (h > prevRowH) {
                    used = used - prevRowH + h;
                    rowH = h;
                } else {
                    rowH = prevRowH;
                }
            }
            if (dec2(used / k) <= dec2(H)) {
                const int n = page.size();
                e.index = n;
                page.insert(n, e);
            } else {
                out.pages.append(page);
                page.clear();
                e.index = 0;
                page.insert(0, e);
                rowH = h;
                x = w + kElementGap;
                used = h + kElementGap;
            }
            ++i;
        }
        out.pages.append(page);
    }
    if (in.plate.type == QLatin1String("None") && !in.sizeChange) {
        const STRUCT_EDGE_DATA& o = in.plate.contentOffset;
        const STRUCT_EDGE_DATA& b = in.plate.border;
        out.neededLength = dec2((o.top * k + used + o.bottom * k) / k) + b.top + b.bottom + o.top + o.bottom;
    }
    return out;
}

std::optional<STRUCT_ADAPTER_SIZES_DATA> cardSizeFor(const QMap<int, ELEMENT_INFO>& elements,
                                                     const STRUCT_BASE_PLATE_DATA& plate)
{
    double maxW = 0, maxH = 0;
    for (const ELEMENT_INFO& e : elements) {
        const QRectF r = e.path.boundingRect();
        const double w = r.width() > r.height() ? r.height() : r.width();
        const double h = r.width() > r.height() ? r.width() : r.height();
        maxW = qMax(maxW, w);
        maxH = qMax(maxH, h);
    }
    maxW = dec2(maxW / k);
    maxH = dec2(maxH / k);
    const STRUCT_EDGE_DATA& o = plate.contentOffset;
    for (const STRUCT_ADAPTER_SIZES_DATA& s : plate.adapterSizes)
        if (dec2(s.width - o.left - o.right) >= maxW && dec2(s.height - o.top - o.bottom) >= maxH)
            return s;
    return std::nullopt;
}

QString matChangeGroupKey(const STRUCT_ELEMENT_DATA& element, const QString& materColor)
{
    if (isPrintCutElement(element))
        return QStringLiteral("#FFFFFF");
    if (isBaseOrRippleElement(element))
        return materColor;
    return QStringLiteral("none-hb");
}

QList<QMap<int, ELEMENT_INFO>> matChangeGroups(const QMap<int, ELEMENT_INFO>& elements, const QString& materColor)
{
    QMap<QString, QMap<int, ELEMENT_INFO>> groups;
    for (const ELEMENT_INFO& e : elements) {
        QMap<int, ELEMENT_INFO>& g = groups[matChangeGroupKey(e.elementData, materColor)];
        g.insert(g.size(), e);
    }
    return groups.values();
}

QList<QMap<int, ELEMENT_INFO>> cardPages(const QMap<int, ELEMENT_INFO>& elements, const QString& cardLayout)
{
    const int per = cardCapacity(cardLayout);
    QList<QMap<int, ELEMENT_INFO>> pages;
    for (ELEMENT_INFO e : elements) {
        if (pages.isEmpty() || pages.last().size() >= per)
            pages.append(QMap<int, ELEMENT_INFO>());
        e.index = pages.last().size();
        pages.last().insert(e.index, e);
    }
    return pages;
}

MatChangePages matChangePages(const QMap<int, ELEMENT_INFO>& elements, const RowFillInput& in)
{
    MatChangePages out;
    out.acceptedHeight = in.accepted.height;
    const QString& type = in.plate.type;
    if (type == QLatin1String("Card")) {
        out.pages = cardPages(elements, in.plate.cardLayout);
        return out;
    }
    if (type != QLatin1String("None") && type != QLatin1String("General"))
        return out;
    const RowFillResult r = fillRows(matChangeGroups(elements, in.plate.materColor), in);
    out.pages = r.pages;
    if (type == QLatin1String("None") && r.neededLength > out.acceptedHeight)
        out.acceptedHeight = r.neededLength;
    return out;
}

QSizeF paperSheetArea(const STRUCT_PAPER_DATA& paper, const QString& matSpec, bool k9Family)
{
    if (k9Family) {
        for (const STRUCT_ADAPTER_SIZES_DATA& e : paper.contentSizes)
            if (e.tag == matSpec)
                return QSizeF(e.width * k, e.height * k);
        return QSizeF(paper.width * k, paper.height * k);
    }
    const STRUCT_EDGE_DATA& b = paper.border;
    const STRUCT_EDGE_DATA& o = paper.contentOffset;
    return QSizeF(dec2(paper.width * k - b.right * k - b.left * k - o.right * k - o.left * k),
                  dec2(paper.height * k - b.bottom * k - b.top * k - o.bottom * k - o.top * k));
}

QList<QMap<int, ELEMENT_INFO>> fillPaperSheets(const QMap<int, ELEMENT_INFO>& elements, const QSizeF& area)
{
    const double W = area.width();
    const double Hcm = area.height() / k;
    QList<QMap<int, ELEMENT_INFO>> sheets;
    if (elements.isEmpty())
        return sheets;
    QMap<int, ELEMENT_INFO> sheet;
    double x = 0, y = 0, r = 0;
    int i = 0;
    for (ELEMENT_INFO e : elements) {
        QRectF b = e.path.boundingRect();
        double w = dec2(b.width());
        double h = dec2(b.height());
        if (w > W && h <= W) {
            turnElement(e, b);
            b = e.path.boundingRect();
            w = b.width();
            h = b.height();
            e.center = b.center();
        }
        x += w + (i > 0 ? kElementGap : 0.0);
        if (x > W) {
            x = w + kElementGap;
            r = h;
            y += h + (i > 0 ? kElementGap : 0.0);
        } else if (i == 0) {
            r = h;
            y += h;
        } else if (h > r) {
            y = y - r + h;
            r = h;
        }
        if (dec2(Hcm) >= dec2(y / k)) {
            e.index = sheet.size();
            sheet.insert(e.index, e);
        } else {
            sheets.append(sheet);
            sheet.clear();
            e.index = 0;
            sheet.insert(0, e);
            x = w;
            y = h;
        }
        ++i;
    }
    sheets.append(sheet);
    return sheets;
}

}  // namespace MatLayout

namespace MatLayout {

QList<QList<ELEMENT_INFO>> copyPlateGroups(const QList<ELEMENT_INFO>& elements, int count,
                                           const std::function<bool(const STRUCT_ELEMENT_DATA&)>& isPrintCut,
                                           const std::function<bool(const STRUCT_ELEMENT_DATA&)>& isBaseOrRipple)
{
    QList<ELEMENT_INFO> printCut, baseOrRipple, others;
    for (const ELEMENT_INFO& source : elements) {
        ELEMENT_INFO copy = source;
        copy.isSelected = false;
        QList<ELEMENT_INFO>& list = isPrintCut(copy.elementData)       ? printCut
                                    : isBaseOrRipple(copy.elementData) ? baseOrRipple
                                                                       : others;
        for (int i = 0; i < count; ++i) {
            if (i == 1)
                copy.followPlate = false;
            list.append(copy);
        }
    }
    QList<QList<ELEMENT_INFO>> groups;
    if (!printCut.isEmpty())
        groups.append(printCut);
    if (!others.isEmpty())
        groups.append(others);
    QStringList colours;
    QList<QList<ELEMENT_INFO>> byColour;
    for (const ELEMENT_INFO& e : qAsConst(baseOrRipple)) {
        int at = colours.indexOf(e.plateData.materColor);
        if (at < 0) {
            colours.append(e.plateData.materColor);
            byColour.append(QList<ELEMENT_INFO>());
            at = colours.size() - 1;
        }
        byColour[at].append(e);
    }
    groups.append(byColour);
    return groups;
}

QSizeF copyArea(const ELEMENT_INFO& r, bool printCut, bool k9Family)
{
    const STRUCT_BASE_PLATE_DATA& m = r.plateData;
    const STRUCT_ADAPTER_SIZES_DATA& a = r.adapterSize;
    const STRUCT_PAPER_DATA& p = r.paperData;
    if (!printCut)
        return {dec2(a.width * k - m.contentOffset.right * k - m.contentOffset.left * k),
                dec2(a.height * k - m.contentOffset.bottom * k - m.contentOffset.top * k)};
    if (k9Family) {
        for (const STRUCT_ADAPTER_SIZES_DATA& s : p.contentSizes)
            if (s.tag == m.spec)
                return {dec2(s.width * k), dec2(s.height * k)};
        return {dec2(p.width * k), dec2(p.height * k)};
    }
    return {dec2(p.width * k - p.border.right * k - p.border.left * k - p.contentOffset.right * k
                 - p.contentOffset.left * k),
            dec2(p.height * k - p.border.bottom * k - p.border.top * k - p.contentOffset.bottom * k
                 - p.contentOffset.top * k)};
}

namespace {
// A new mat for the group of representative r; the open page goes over at
// every tenth mat.
int openCopyMat(CopyDistribution& d, const ELEMENT_INFO& r)
{
    const int n = ++d.plateCount;
    d.openPage.insert(n, r);
    d.plateElementInfos.insert(n, {});
    if (n % 10 == 0) {
        d.pages.append(d.openPage);
        d.openPage.clear();
    }
    return n;
}

void joinCopyMat(CopyDistribution& d, int n, ELEMENT_INFO e)
{
    QMap<int, ELEMENT_INFO>& mat = d.plateElementInfos[n];
    e.index = mat.size();
    mat.insert(e.index, e);
}
}  // namespace

void distributeCopies(CopyDistribution& d, QList<ELEMENT_INFO> elements, const CopyAreaInput& in)
{
    if (elements.isEmpty())
        return;
    const ELEMENT_INFO r = elements.first();
    const STRUCT_BASE_PLATE_DATA& m = r.plateData;
    bool printCut = false;
    for (const ELEMENT_INFO& e : qAsConst(elements))
        for (const PATH_INFO& part : e.pathInfos)
            printCut = printCut || (part.visible && part.ctype == CutType::PrintCut);

    if (m.type == QLatin1String("Card")) {
        const int capacity = cardCapacity(m.cardLayout);
        int n = 0;
        for (const ELEMENT_INFO& e : qAsConst(elements)) {
            if (n == 0 || d.plateElementInfos.value(n).size() >= capacity)
                n = openCopyMat(d, r);
            joinCopyMat(d, n, e);
        }
        return;
    }

    int n = openCopyMat(d, r);
    const bool none = m.type == QLatin1String("None");
    double W, H;
    if (none) {
        W = m.width * k - m.contentOffset.right * k - m.contentOffset.left * k;
        H = dec2(noMatLengthLimit(in.k7OrK8Family) * k - m.contentOffset.bottom * k - m.contentOffset.top * k);
    } else {
        const QSizeF area = copyArea(r, printCut, in.k9Family);
        W = area.width();
        H = area.height();
    }

    double x = 0, rowH = 0, used = 0;
    for (int i = 0; i < elements.size(); ++i) {
        const ELEMENT_INFO& e = elements.at(i);
        const QRectF b = e.path.boundingRect();
        const double w = b.width();
        const double h = b.height();
        if (i == 0) {
            x = w > W ? w + kElementGap : w;
            rowH = h;
            used += h;
        } else {
            const double next = x + w + kElementGap;
            if (next > W) {
                x = w + kElementGap;
                rowH = h;
                used += h + kElementGap;
            } else {
                x = next;
                const bool higher = none ? h >= rowH : float(dec2(h)) >= float(dec2(rowH));
                if (higher) {
                    used = used - rowH + h;
                    rowH = h;
                }
            }
        }
        if (!(dec2(H / k) >= dec2(used / k))) {
            n = openCopyMat(d, r);
            rowH = h;
            x = w + kElementGap;
            used = h;
        }
        joinCopyMat(d, n, e);
    }
}

void closeCopyPages(CopyDistribution& d)
{
    if (d.openPage.size() < 10) {
        d.pages.append(d.openPage);
        d.openPage.clear();
    }
}

}  // namespace MatLayout
