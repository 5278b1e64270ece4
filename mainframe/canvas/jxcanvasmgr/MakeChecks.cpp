#include "MakeChecks.h"
#include "NumberText.h"

#include "Common.h"

#include <QColor>
#include <QCoreApplication>
#include <QPainterPath>
#include <QTransform>

namespace {

const QString kCType = QStringLiteral("ctype");
const QString kVisibility = QStringLiteral("visibility");
const QString kGuide = QStringLiteral("_ct_yd");
// The checks' messages are texts of the canvas manager.
struct CanvasTexts {
    Q_DECLARE_TR_FUNCTIONS(JxCanvasMgr)
};

const QString kBase = QStringLiteral("_ct_jc");
const QString kRipple = QStringLiteral("_ct_bw");
const QString kPen = QStringLiteral("_ct_hb");
const QString kPrintThenCut = QStringLiteral("_ct_pc");

bool isKind(const STRUCT_BASE_PLATE_DATA& plate, const char* kind)
{
    return plate.type == QLatin1String(kind);
}

// The element's outline, turned back by its rotation about its centre. An
// attach merge is the union of its direct children accepted by the filter.
template <typename ChildFilter>
QPainterPath outlineOf(const STRUCT_ELEMENT_DATA& e, ChildFilter accept)
{
    QPainterPath outline;
    if (MakeChecks::isAttachMerge(e)) {
        for (const STRUCT_ELEMENT_DATA& child : e.children)
            if (accept(child))
                outline.addPath(child.path);
    } else {
        outline = e.path;
    }
    if (!(e.rotate == 0.0f)) {  // a NaN rotation counts as turned
        QTransform t;
        t.translate(e.center.x(), e.center.y());
        t.rotate(-double(e.rotate));
        t.translate(-e.center.x(), -e.center.y());
        outline = t.map(outline);
    }
    return outline;
}

QRectF turned90(const QRectF& r)
{
    const QPointF c = r.center();
    return QRectF(c.x() - r.height() / 2, c.y() - r.width() / 2, r.height(), r.width());
}

// Measured size in cm of an outline on a content area whose width is
// contentWidthCm; a landscape outline wider than that area is turned upright.
struct Measure {
    double w = 0;
    double h = 0;
    bool turned = false;
};

Measure measure(const QPainterPath& outline, double contentWidthCm)
{
    QRectF r = outline.boundingRect();
    Measure m;
    if (r.width() - r.height() > 0 && MakeChecks::round2(r.width() / MakeNode::CanvasUnitsPerCm) > contentWidthCm) {
        r = turned90(r);
        m.turned = true;
    }
    m.w = MakeChecks::round2(r.width() / MakeNode::CanvasUnitsPerCm);
    m.h = MakeChecks::round2(r.height() / MakeNode::CanvasUnitsPerCm);
    return m;
}

struct MatCheck {
    QMap<int, bool>& results;
    QMap<int, QString>& reasons;

    void refuse(int i, const QString& reason)
    {
        reasons[i] = reason;
        results[i] = false;
    }

    void sizeCheck(int i, const Measure& m, double contentW, double contentH)
    {
        if (m.h > contentH)
            refuse(i, m.turned ? CanvasTexts::tr("cut_WidthExceeds") : CanvasTexts::tr("cut_LengthExceeds"));
        else if (m.w > contentW)
            refuse(i, CanvasTexts::tr("cut_WidthExceeds"));
    }

    // A printed design must lie within the sheet's printable area: the
    // reason names that area and what to do.
    void printAreaCheck(int i, const Measure& m, double contentW, double contentH, bool inch)
    {
        if (m.h <= contentH && m.w <= contentW)
            return;
        if (contentW <= 0 || contentH <= 0) {
            refuse(i, CanvasTexts::tr("cut_NoPrintArea"));
            return;
        }
        // Inches as every size the program shows them (0.39375 to the cm).
        const double toUnit = inch ? 0.39375 : 1;
        const QString area = NumberText::size(contentW * toUnit, contentH * toUnit, inch);
        refuse(i, CanvasTexts::tr("cut_PrintAreaExceeds").arg(area));
    }

    void cardCheck(int i, const STRUCT_BASE_PLATE_DATA& mat, const Measure& m)
    {
        if (mat.adapterSizes.isEmpty()) {
            refuse(i, QString());
            return;
        }
        const STRUCT_EDGE_DATA& off = mat.contentOffset;
        for (const STRUCT_ADAPTER_SIZES_DATA& size : mat.adapterSizes)
            if (m.w <= size.width - (off.left + off.right) && m.h <= size.height - (off.top + off.bottom))
                return;
        refuse(i, m.turned ? CanvasTexts::tr("cut_WidthExceeds") : CanvasTexts::tr("cut_LengthExceeds"));
    }
};

void addUnsupportedOnNone(const QStringList& codes, QStringList& unsupported)
{
    for (const QString& code : codes)
        if (code != kPen && code != kBase && !unsupported.contains(code))
            unsupported << code;
}

QString labelOf(const QString& code)
{
    if (code == QLatin1String("_ct_bw"))
        return CanvasTexts::tr("cut_ripple");
    if (code == QLatin1String("_ct_ck"))
        return CanvasTexts::tr("cut_hole");
    if (code == QLatin1String("_ct_yw"))
        return CanvasTexts::tr("cut_ambossing");
    if (code == QLatin1String("_ct_ax"))
        return CanvasTexts::tr("cut_sunken");
    if (code == QLatin1String("_ct_dk"))
        return CanvasTexts::tr("cut_sculpture");
    if (code == QLatin1String("_ct_pc"))
        return CanvasTexts::tr("cut_PrintThenCut");
    if (code == QLatin1String("_ct_bzy"))
        return CanvasTexts::tr("cut_Foil");
    if (code == QLatin1String("_ct_kh"))
        return CanvasTexts::tr("cut_\u200BScoring");
    return QString();
}

// Mat content area: size less content offsets and borders, in cm, rounded.
QSizeF matContent(const STRUCT_BASE_PLATE_DATA& mat)
{
    const STRUCT_EDGE_DATA& b = mat.border;
    const STRUCT_EDGE_DATA& o = mat.contentOffset;
    return QSizeF(MakeChecks::round2(mat.width - (o.left + o.right + b.left + b.right)),
                  MakeChecks::round2(mat.height - (o.top + o.bottom + b.top + b.bottom)));
}

}  // namespace

MakeCheckEnv MakeCheckEnv::current()
{
    Common* common = Common::Instance();
    MakeCheckEnv env;
    env.k7 = common->currentMachineIsK7();
    env.k8 = common->currentMachineIsK8();
    env.k9 = common->currentMachineIsK9();
    env.inch = common->getMetric();
    env.plates = common->getBasePlateData();
    env.defaultPlate = common->getDefaultPlateData();
    env.defaultPaper = common->getDefaultPaperData();
    return env;
}

namespace MakeChecks {

double round2(double value)
{
    return QString::number(value, 'f', 2).toDouble();
}

bool isHiddenRecord(const STRUCT_ELEMENT_DATA& e)
{
    const QString v = e.attrs.value(kVisibility);
    return v == QLatin1String("hidden") || v == QLatin1String("none");
}

bool isCandidate(const STRUCT_ELEMENT_DATA& e)
{
    return !isHiddenRecord(e) && e.attrs.value(kCType) != kGuide;
}

bool isAttachMerge(const STRUCT_ELEMENT_DATA& e)
{
    return e.nodeType == MakeNode::Merge && e.mergeType == MakeNode::MergeAttach;
}

bool isContainer(const STRUCT_ELEMENT_DATA& e)
{
    return e.nodeType == MakeNode::Group || e.nodeType == MakeNode::Distort
           || (e.nodeType == MakeNode::Merge
               && (e.mergeType == MakeNode::MergeAttach || e.mergeType == MakeNode::MergeFlatten));
}

bool isMakeable(const STRUCT_ELEMENT_DATA& e)
{
    if (isAttachMerge(e)) {
        for (const STRUCT_ELEMENT_DATA& child : e.children)
            if (isMakeable(child))
                return true;
        return false;
    }
    const QString v = e.attrs.value(kVisibility);
    return (v.isEmpty() || v == QLatin1String("visible")) && e.attrs.value(kCType) != kGuide;
}

bool hasPCType(const STRUCT_ELEMENT_DATA& e)
{
    if (e.nodeType == MakeNode::Merge && e.mergeType == MakeNode::MergeFlatten)
        return true;
    if (isAttachMerge(e)) {
        for (const STRUCT_ELEMENT_DATA& child : e.children)
            if (hasPCType(child))
                return true;
        return false;
    }
    return e.attrs.value(kCType) == kPrintThenCut;
}

bool hasJCorBWCType(const STRUCT_ELEMENT_DATA& e)
{
    if (isAttachMerge(e)) {
        for (const STRUCT_ELEMENT_DATA& child : e.children)
            if (hasJCorBWCType(child))
                return true;
        return false;
    }
    const QString c = e.attrs.value(kCType);
    return c == kBase || c == kRipple;
}

QStringList getCTypeByElementDatas(const QList<STRUCT_ELEMENT_DATA>& list)
{
    QStringList result;
    for (const STRUCT_ELEMENT_DATA& e : list) {
        const QStringList codes =
            isContainer(e) ? getCTypeByElementDatas(e.children) : QStringList{e.attrs.value(kCType)};
        for (const QString& code : codes)
            if (!result.contains(code))
                result << code;
    }
    return result;
}

STRUCT_ADAPTER_SIZES_DATA getK9AdapaterData(const QString& tag, const STRUCT_PAPER_DATA& paper)
{
    for (const STRUCT_ADAPTER_SIZES_DATA& size : paper.adapterSizes)
        if (size.tag == tag)
            return size;
    return STRUCT_ADAPTER_SIZES_DATA();
}

QMap<int, QList<STRUCT_ELEMENT_DATA>> MakeGroups::asMap() const
{
    QMap<int, QList<STRUCT_ELEMENT_DATA>> map;
    map.insert(1, printThenCut);
    map.insert(2, otherTools);
    map.insert(3, baseAndRipple);
    return map;
}

MakeGroups groupElements(const QList<STRUCT_ELEMENT_DATA>& list)
{
    MakeGroups groups;
    for (const STRUCT_ELEMENT_DATA& e : list) {
        if (!isCandidate(e))
            continue;
        if (hasPCType(e))
            groups.printThenCut << e;
        else if (hasJCorBWCType(e))
            groups.baseAndRipple << e;
        else
            groups.otherTools << e;
    }
    return groups;
}

void checkedMakeData(const MakeCheckEnv& env, QList<STRUCT_ELEMENT_DATA> list, QMap<int, bool>& results,
                     QMap<int, QString>& reasons, QList<STRUCT_ELEMENT_DATA>& printThenCut,
                     QList<STRUCT_ELEMENT_DATA>& otherTools, QList<STRUCT_ELEMENT_DATA>& baseAndRipple,
                     QStringList& fillColors)
{
    results[0] = true;
    results[1] = true;
    results[2] = true;
    if (env.k9)
        results[3] = true;

    const MakeGroups groups = groupElements(list);
    printThenCut << groups.printThenCut;
    otherTools << groups.otherTools;
    baseAndRipple << groups.baseAndRipple;

    MatCheck check{results, reasons};
    QStringList unsupportedOnNone;
    const auto candidate = [](const STRUCT_ELEMENT_DATA& child) { return isCandidate(child); };
    const auto stillOpen = [&results](int i, const STRUCT_BASE_PLATE_DATA& mat) {
        return !isKind(mat, "Multiple") && results.value(i, true);
    };

    if (!groups.printThenCut.isEmpty()) {
        addUnsupportedOnNone(getCTypeByElementDatas(groups.printThenCut), unsupportedOnNone);
        const STRUCT_PAPER_DATA& paper = env.defaultPaper;
        for (const STRUCT_ELEMENT_DATA& e : groups.printThenCut) {
            const QPainterPath outline = outlineOf(e, candidate);
            if (outline.isEmpty())
                continue;
            for (int i = 0; i < env.plates.size(); ++i) {
                const STRUCT_BASE_PLATE_DATA& mat = env.plates.at(i);
                if (!stillOpen(i, mat))
                    continue;
                if (isKind(mat, "None")) {
                    results[i] = false;
                    continue;
                }
                if (isKind(mat, "Card")) {
                    check.refuse(i, CanvasTexts::tr("cut_ErrOperType").arg(CanvasTexts::tr("cut_PrintThenCut")));
                    continue;
                }
                double refW = paper.width;
                double refH = paper.height;
                if (env.k9) {
                    const STRUCT_ADAPTER_SIZES_DATA ref = getK9AdapaterData(mat.spec, paper);
                    refW = ref.width;
                    refH = ref.height;
                }
                const float usableW = float(mat.width - mat.border.left - mat.border.right);
                const float usableH = float(mat.height - mat.border.top - mat.border.bottom);
                if (double(usableW) < refW || double(usableH) < refH) {
                    check.refuse(i, CanvasTexts::tr("cut_print_mat_size"));
                    continue;
                }
                double contentW = 0;
                double contentH = 0;
                if (env.k9) {
                    for (const STRUCT_ADAPTER_SIZES_DATA& size : paper.contentSizes) {
                        if (size.tag == mat.spec) {
                            contentW = round2(size.width);
                            contentH = round2(size.height);
                            break;
                        }
                    }
                } else {
                    const STRUCT_EDGE_DATA& b = paper.border;
                    const STRUCT_EDGE_DATA& o = paper.contentOffset;
                    contentW = round2(paper.width - (o.left + o.right + b.left + b.right));
                    contentH = round2(paper.height - (o.top + o.bottom + b.top + b.bottom));
                }
                check.printAreaCheck(i, measure(outline, contentW), contentW, contentH, env.inch);
            }
        }
    }

    // The other-tools and the base-and-ripple groups: the None mat takes the
    // group only when its codes allow it (noneAllows), then sizes decide.
    const auto walkGroup = [&](const QList<STRUCT_ELEMENT_DATA>& group, bool noneAllows, bool collectFill) {
        for (const STRUCT_ELEMENT_DATA& e : group) {
            const QPainterPath outline = outlineOf(e, candidate);
            if (outline.isEmpty())
                continue;
            if (collectFill) {
                const QString fill = e.attrs.value(QStringLiteral("fill")).toUpper();
                if (!fillColors.contains(fill))
                    fillColors << fill;
            }
            for (int i = 0; i < env.plates.size(); ++i) {
                const STRUCT_BASE_PLATE_DATA& mat = env.plates.at(i);
                if (!stillOpen(i, mat))
                    continue;
                const QSizeF content = matContent(mat);
                const Measure m = measure(outline, content.width());
                if (isKind(mat, "None")) {
                    if (!noneAllows)
                        results[i] = false;
                    else
                        check.sizeCheck(i, m, content.width(), content.height());
                } else if (isKind(mat, "Card")) {
                    check.cardCheck(i, mat, m);
                } else {
                    check.sizeCheck(i, m, content.width(), content.height());
                }
            }
        }
    };

    if (!groups.otherTools.isEmpty()) {
        const QStringList codes = getCTypeByElementDatas(groups.otherTools);
        const bool penOnly = codes == QStringList{kPen};
        addUnsupportedOnNone(codes, unsupportedOnNone);
        walkGroup(groups.otherTools, penOnly, false);
    }
    if (!groups.baseAndRipple.isEmpty()) {
        const QStringList codes = getCTypeByElementDatas(groups.baseAndRipple);
        bool baseOrPen = true;
        for (const QString& code : codes)
            baseOrPen = baseOrPen && (code == kBase || code == kPen);
        addUnsupportedOnNone(codes, unsupportedOnNone);
        walkGroup(groups.baseAndRipple, baseOrPen, true);
    }

    if (!unsupportedOnNone.isEmpty()) {
        QStringList labels;
        for (const QString& code : unsupportedOnNone) {
            const QString label = labelOf(code);
            if (!label.isEmpty())
                labels << label;
        }
        reasons[0] = CanvasTexts::tr("cut_ErrOperType").arg(labels.join(QChar(0x3001)));
        results[0] = false;
    }
}

bool isDefaultPalteEnable(const MakeCheckEnv& env, const QList<STRUCT_ELEMENT_DATA>& list)
{
    static const QStringList cardRefused{QStringLiteral("_ct_dk"), QStringLiteral("_ct_pc")};
    static const QStringList noneRefused{QStringLiteral("_ct_bw"), QStringLiteral("_ct_ck"),  QStringLiteral("_ct_yw"),
                                         QStringLiteral("_ct_ax"), QStringLiteral("_ct_bzy"), QStringLiteral("_ct_kh")};
    static const QStringList k9Skipped{QStringLiteral("_ct_bw"), QStringLiteral("_ct_ck"), QStringLiteral("_ct_ax"),
                                       QStringLiteral("_ct_pc"), QStringLiteral("_ct_dk"), QStringLiteral("_ct_yw")};
    const QStringList types = getCTypeByElementDatas(list);
    const auto usesAny = [&types](const QStringList& codes) {
        for (const QString& t : types)
            if (codes.contains(t))
                return true;
        return false;
    };
    const STRUCT_BASE_PLATE_DATA& plate = env.defaultPlate;
    const STRUCT_EDGE_DATA& o = plate.contentOffset;
    const STRUCT_EDGE_DATA& b = plate.border;
    const bool card = isKind(plate, "Card");
    double W = 0;
    double H = 0;
    if (isKind(plate, "None")) {
        if (usesAny(cardRefused) || usesAny(noneRefused))
            return false;
        W = plate.width - o.left - o.right;
        H = plate.height - o.top - o.bottom;
    } else if (isKind(plate, "General")) {
        W = plate.width - o.left - o.right - b.left - b.right;
        H = plate.height - o.top - o.bottom - b.top - b.bottom;
        if (types.contains(kPrintThenCut)) {
            double paperW = env.defaultPaper.width;
            double paperH = env.defaultPaper.height;
            if (env.k9) {
                const STRUCT_ADAPTER_SIZES_DATA size = getK9AdapaterData(plate.spec, env.defaultPaper);
                paperW = size.width;
                paperH = size.height;
            }
            if (double(float(plate.width - o.left - o.right)) < paperW
                || double(float(plate.height - o.top - o.bottom)) < paperH)
                return false;
        }
    } else if (card) {
        if (usesAny(cardRefused))
            return false;
    }

    const double roundW = round2(W);
    const double roundH = round2(H);
    const auto accept = [](const STRUCT_ELEMENT_DATA& child) {
        return child.attrs.value(kCType) != kGuide && !isHiddenRecord(child);
    };
    for (const STRUCT_ELEMENT_DATA& e : list) {
        const QString ctype = e.attrs.value(kCType);
        if (isHiddenRecord(e) || ctype == kGuide || (env.k9 && k9Skipped.contains(ctype)))
            continue;
        QRectF r = outlineOf(e, accept).boundingRect();
        const bool landscape = r.width() > r.height();
        if (landscape && (card || round2(r.width() / MakeNode::CanvasUnitsPerCm) > roundW))
            r = turned90(r);
        const double w = round2(r.width() / MakeNode::CanvasUnitsPerCm);
        const double h = round2(r.height() / MakeNode::CanvasUnitsPerCm);
        bool fits = false;
        if (card) {
            for (const STRUCT_ADAPTER_SIZES_DATA& size : plate.adapterSizes) {
                if (round2(size.width - o.left - o.right) >= w && round2(size.height - o.top - o.bottom) >= h) {
                    fits = true;
                    break;
                }
            }
        } else {
            fits = w <= roundW && h <= roundH;
        }
        if (!fits)
            return false;
    }
    return true;
}

bool isCTypeSupported(const MakeCheckEnv& env, const QString& ctype)
{
    static const QStringList everywhere{QStringLiteral("_ct_jc"), QStringLiteral("_ct_hb"), QStringLiteral("_ct_yd"),
                                        QStringLiteral("_ct_yw")};
    static const QStringList k7{QStringLiteral("_ct_pc"), QStringLiteral("_ct_ck"), QStringLiteral("_ct_ax"),
                                QStringLiteral("_ct_dk"), QStringLiteral("_ct_bw")};
    static const QStringList k8{QStringLiteral("_ct_pc"), QStringLiteral("_ct_kh"), QStringLiteral("_ct_bzy")};
    static const QStringList k9{QStringLiteral("_ct_kh"), QStringLiteral("_ct_bzy")};
    if (everywhere.contains(ctype))
        return true;
    return (env.k7 && k7.contains(ctype)) || (env.k8 && k8.contains(ctype)) || (env.k9 && k9.contains(ctype));
}

STRUCT_ELEMENT_DATA AutoCType(const MakeCheckEnv& env, STRUCT_ELEMENT_DATA record)
{
    if (isHiddenRecord(record))
        return record;
    if (isContainer(record)) {
        static const QStringList takeFillK8K9{QStringLiteral("_ct_ck"), QStringLiteral("_ct_ax"),
                                              QStringLiteral("_ct_dk"), QStringLiteral("_ct_bw")};
        static const QStringList takeFillK7{QStringLiteral("_ct_kh"), QStringLiteral("_ct_bzy")};
        for (STRUCT_ELEMENT_DATA& child : record.children) {
            if (isHiddenRecord(child))
                continue;
            const QString was = child.attrs.value(kCType);
            child = AutoCType(env, child);
            if ((takeFillK8K9.contains(was) && (env.k8 || env.k9)) || (takeFillK7.contains(was) && env.k7)) {
                const QString fill = record.attrs.value(QStringLiteral("fill"));
                child.attrs.insert(QStringLiteral("fill"), fill);
                child.brush.setColor(QColor(fill));
            }
        }
        if (record.mergeType == MakeNode::MergeFlatten && record.nodeType == MakeNode::Merge && !env.k8 && !env.k7) {
            record.nodeType = MakeNode::Group;
            record.mergeType = -1;
            record.attrs.insert(kCType, kBase);
        }
        return record;
    }
    const QString ctype = record.attrs.value(kCType);
    if (isCTypeSupported(env, ctype))
        return record;
    if (ctype == QLatin1String("_ct_ck") || ctype == QLatin1String("_ct_kh"))
        record.attrs.insert(QStringLiteral("stroke-dasharray"), QString());
    record.attrs.insert(QStringLiteral("fill"), QStringLiteral("#D6DCDC"));
    record.attrs.insert(QStringLiteral("fill-opacity"), QStringLiteral("1"));
    record.attrs.insert(QStringLiteral("stroke-width"), QStringLiteral("1"));
    record.attrs.insert(QStringLiteral("stroke"), QStringLiteral("#000000"));
    record.attrs.insert(QStringLiteral("stroke-opacity"), QStringLiteral("1"));
    record.attrs.insert(kCType, kBase);
    record.pen = QPen(QBrush(QColor(QStringLiteral("#000000"))), 1, Qt::SolidLine);
    record.brush = QBrush(QColor(QStringLiteral("#D6DCDC")), Qt::SolidPattern);
    return record;
}

QList<STRUCT_ELEMENT_DATA> getElementDataByGroup(const STRUCT_ELEMENT_DATA& record)
{
    if (record.nodeType != MakeNode::Group && record.nodeType != MakeNode::Distort)
        return {record};
    QList<STRUCT_ELEMENT_DATA> leaves;
    for (const STRUCT_ELEMENT_DATA& child : record.children)
        leaves << getElementDataByGroup(child);
    return leaves;
}

QList<STRUCT_ELEMENT_DATA> getAllElementData(const STRUCT_ELEMENT_DATA& record)
{
    if (!isContainer(record))
        return {record};
    QList<STRUCT_ELEMENT_DATA> all;
    for (const STRUCT_ELEMENT_DATA& child : record.children) {
        if (child.children.isEmpty())
            all << child;
        else
            all << getAllElementData(child);
    }
    return all;
}

QStringList getCTypeByElementData(const STRUCT_ELEMENT_DATA& record)
{
    if (record.attrs.value(kCType) == kGuide || isHiddenRecord(record))
        return {};
    if (record.nodeType == MakeNode::Group || record.nodeType == MakeNode::Distort || isAttachMerge(record)) {
        QStringList codes;
        for (const STRUCT_ELEMENT_DATA& child : record.children)
            codes << getCTypeByElementData(child);
        return codes;
    }
    return {record.attrs.value(kCType)};
}

}  // namespace MakeChecks
