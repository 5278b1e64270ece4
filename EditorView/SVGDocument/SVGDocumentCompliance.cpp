// What the make flow asks of the design before making: the make list, whether
// the current machine family can perform every cut type, whether every make
// unit fits the mat, card or paper it will be made on, and the special cut
// types a K9-family design uses.
//
// Make units are the leaves of the root by grouping (groups, switches and
// distortion groups opened; every merge group is one unit). Lengths compared
// in the size check are centimetres rounded to two decimals; 28.35 canvas
// units make one centimetre. The machine family, mats and paper come from
// the compliance source the element model reads (Common by default).

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "AppConstants.h"
#include "SVGElement/SVGComplianceSource.h"
#include "DorvikLog.h"

#include <QCoreApplication>
#include <QDebug>

#include <exception>
#include <unordered_set>

using namespace svgedit;

namespace {

using compliance::fix2;
using compliance::kUnitsPerCm;

// The side of the square card, in centimetres.
constexpr double kSquareCard = 12.1;

QString ctypeOf(CSVGElement* e)
{
    return QString::fromStdWString(e->getAttribute(L"ctype"));
}

bool visibleByValue(CSVGElement* e)
{
    const std::wstring v = e->getAttribute(L"visibility");
    return v.empty() || v == L"visible";
}

bool isMergeKind(CSVGElement* e, int kind)
{
    return e && e->getNodeType() == SVGNode::Merge && e->getMergeType() == kind;
}

struct CmSize {
    double width = 0;
    double height = 0;
};

CmSize measured(const QRectF& box)
{
    return {fix2(box.width() / kUnitsPerCm), fix2(box.height() / kUnitsPerCm)};
}

QRectF quarterTurned(const QPainterPath& outline)
{
    QTransform turn;
    turn.rotate(90);
    return turn.map(outline).boundingRect();
}

// A unit's check: passed, or failed against a usable size.
struct CheckResult {
    bool fits = true;
    CmSize limit;
};

CheckResult failedAgainst(double w, double h)
{
    return {false, {w, h}};
}

double usableWidth(const STRUCT_BASE_PLATE_DATA& m)
{
    return m.width - (m.contentOffset.left + m.contentOffset.right + m.border.left + m.border.right);
}

double usableHeight(const STRUCT_BASE_PLATE_DATA& m)
{
    return m.height - (m.contentOffset.top + m.contentOffset.bottom + m.border.top + m.border.bottom);
}

CheckResult paperCheck(const CSVGComplianceSource& source, const QPainterPath& outline, const QRectF& box)
{
    const QSizeF usable = compliance::usablePaperSize(source);
    const double aw = usable.width();
    const double ah = usable.height();
    CmSize e = measured(box);
    if (e.width > aw && e.height <= aw)
        e = measured(quarterTurned(outline));
    if (e.width > aw || e.height > ah)
        return failedAgainst(aw, ah);
    return {};
}

CheckResult cardCheck(const STRUCT_BASE_PLATE_DATA& card, const STRUCT_BASE_PLATE_DATA& defaultMat, const QRectF& box)
{
    const STRUCT_EDGE_DATA& o = card.contentOffset;
    QSizeF r = box.size();
    if (r.width() > r.height())
        r.transpose();
    const double ew = fix2(r.width() / kUnitsPerCm);
    const double eh = fix2(r.height() / kUnitsPerCm);
    const double square = fix2(kSquareCard - o.left - o.right);
    auto usable = [&o](const STRUCT_ADAPTER_SIZES_DATA& s) {
        return CmSize{fix2(s.width - o.left - o.right), fix2(s.height - o.top - o.bottom)};
    };
    const QList<STRUCT_ADAPTER_SIZES_DATA>& sizes = defaultMat.adapterSizes;
    for (const STRUCT_ADAPTER_SIZES_DATA& s : sizes) {
        const CmSize a = usable(s);
        if (ew <= a.width && eh <= a.height)
            return {};
    }
    CmSize reported;
    if (ew > square && eh > square) {
        for (const STRUCT_ADAPTER_SIZES_DATA& s : sizes) {
            if (s.width == kSquareCard) {
                reported = usable(s);
                break;
            }
        }
    } else {
        for (const STRUCT_ADAPTER_SIZES_DATA& s : sizes) {
            if (s.width == kSquareCard && ew != eh)
                continue;
            reported = usable(s);
        }
    }
    return failedAgainst(reported.width, reported.height);
}

}  // namespace

// ---------------------------------------------------------------------------
// Cut-type probes

bool CSVGDocument::hasPCType(CSVGElement* element)
{
    if (!element)
        return false;
    for (CSVGElement* leaf : element->GetAllChildElementByAttach()) {
        if (!leaf || isHidden(leaf))
            continue;
        if (isMergeKind(leaf, MERGE_FLATTEN) || ctypeOf(leaf) == CTYPE_PC)
            return true;
    }
    return false;
}

bool CSVGDocument::hasYDType()
{
    if (!m_root)
        return false;
    for (CSVGElement* e : m_root->GetAllChildElement())
        if (e && ctypeOf(e) == CTYPE_YD)
            return true;
    return false;
}

bool CSVGDocument::IsComplianceCutType()
{
    if (!m_root)
        return true;
    const CSVGComplianceSource& source = CSVGComplianceSource::current();
    const bool k8OrK9 = source.currentMachineIsK8() || source.currentMachineIsK9();
    const bool k7 = !k8OrK9 && source.currentMachineIsK7();
    if (!k8OrK9 && !k7)
        return true;
    for (CSVGElement* leaf : m_root->GetAllChildElementByAttach()) {
        if (!leaf || !visibleByValue(leaf))
            continue;
        const QString c = ctypeOf(leaf);
        const bool fails = k8OrK9 ? (c == CTYPE_BW || c == CTYPE_CK || c == CTYPE_WL || c == CTYPE_DK)
                                  : (c == CTYPE_KH || c == CTYPE_BZY);
        if (fails)
            return false;
    }
    return true;
}

QStringList CSVGDocument::getComplianceCutTypeList()
{
    QStringList out;
    if (!m_root || !CSVGComplianceSource::current().currentMachineIsK9())
        return out;
    static const QHash<QString, const char*> keys = {
        {CTYPE_BW, QT_TRANSLATE_NOOP("CSVGDocument", "cut_ripple")},
        {CTYPE_CK, QT_TRANSLATE_NOOP("CSVGDocument", "cut_hole")},
        {CTYPE_WL, QT_TRANSLATE_NOOP("CSVGDocument", "cut_sunken")},
        {CTYPE_PC, QT_TRANSLATE_NOOP("CSVGDocument", "cut_PrintThenCut")},
        {CTYPE_DK, QT_TRANSLATE_NOOP("CSVGDocument", "cut_sculpture")},
        {CTYPE_YW, QT_TRANSLATE_NOOP("CSVGDocument", "cut_ambossing")},
        {CTYPE_BZY, QT_TRANSLATE_NOOP("CSVGDocument", "cut_Foil")},
        {CTYPE_KH, QT_TRANSLATE_NOOP("CSVGDocument", "cut_\u200BScoring")},
    };
    for (CSVGElement* child : m_root->childList()) {
        if (!child || !child->IsShape())
            continue;
        const unsigned short type = child->getNodeType();
        const bool open = type == SVGNode::G || type == SVGNode::Distort || isMergeKind(child, MERGE_ATTACH);
        const QList<CSVGElement*> gathered = open ? child->GetAllChildElementByAttach() : QList<CSVGElement*>{child};
        for (CSVGElement* e : gathered) {
            const char* key = e ? keys.value(ctypeOf(e), nullptr) : nullptr;
            if (!key)
                continue;
            const QString text = QCoreApplication::translate("CSVGDocument", key);
            if (!out.contains(text))
                out.append(text);
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// Make list

namespace {

// The element's record, or nothing (with a warning) when building it throws.
bool recordOf(CSVGElement* e, ELEMENT_DATA& record)
{
    try {
        record = e->getElementInfo();
        return true;
    } catch (const std::exception& error) {
        qCWarning(lcDorvik).noquote() << "getElementInfo failed, skip element:" << QString::fromLocal8Bit(error.what());
    } catch (...) {
        qCWarning(lcDorvik) << "getElementInfo failed (unknown), skip element";
    }
    return false;
}

bool madeUnitCandidate(CSVGElement* e)
{
    return e && e->IsShape() && !isHidden(e) && ctypeOf(e) != CTYPE_YD;
}

}  // namespace

namespace {

// The group holding the runs of one text (a text a run) that `e` is a run
// of, or null.
CSVGElement* runsGroupOf(CSVGElement* e)
{
    CSVGElement* parent = e ? e->getParentNode() : nullptr;
    if (!parent || e->getNodeType() != SVGNode::Text || parent->getNodeType() != SVGNode::G)
        return nullptr;
    return parent->getAttribute(kTextRunsAttribute) == L"1" ? parent : nullptr;
}

// What a run's piece is cut from: its cut type, and for base and ripple cuts
// (each colour cut from a material of its own) its colour ("fill", else its
// brush; colour words resolved), as the mat layout tells the materials apart.
QString materialOf(const ELEMENT_DATA& run)
{
    const QString ctype = run.attrs.value(QStringLiteral("ctype"));
    if (ctype != CTYPE_JC && ctype != CTYPE_BW)
        return ctype;
    QString colour = run.attrs.value(QStringLiteral("fill"));
    if (colour.isEmpty())
        colour = run.brush.color().name();
    const std::wstring word = global.GetColorByWord(colour.toStdWString());
    if (!word.empty())
        colour = global.StdToQColor(word).name();
    return ctype + QLatin1Char(' ') + colour.toUpper();
}

// The runs of one text cut as it was drawn: the runs cut from one material
// together, as one piece that keeps them where they are relative to each
// other (on their common baseline), a piece a material. A piece of several
// runs is the first of them with the outline of them all; the pieces after
// the first take `id` with their number (ids tell the pieces apart).
QList<ELEMENT_DATA> piecesOfRuns(const QList<ELEMENT_DATA>& runs, const QString& id)
{
    QStringList materials;
    QList<QList<ELEMENT_DATA>> byMaterial;
    for (const ELEMENT_DATA& run : runs) {
        const QString material = materialOf(run);
        int at = materials.indexOf(material);
        if (at < 0) {
            materials.append(material);
            byMaterial.append(QList<ELEMENT_DATA>());
            at = materials.size() - 1;
        }
        byMaterial[at].append(run);
    }
    QList<ELEMENT_DATA> pieces;
    for (const QList<ELEMENT_DATA>& together : byMaterial) {
        ELEMENT_DATA piece = together.first();
        for (int i = 1; i < together.size(); ++i) {
            const ELEMENT_DATA& run = together.at(i);
            piece.path = piece.path.united(run.path);
            piece.text += QLatin1Char('\r') + run.text;
            for (const GoodsInfo& goods : run.goodsInfo)
                if (!piece.goodsInfo.contains(goods))
                    piece.goodsInfo.append(goods);
            for (const QString& topic : run.topicInfo)
                if (!piece.topicInfo.contains(topic))
                    piece.topicInfo.append(topic);
        }
        piece.originalPath = piece.path;
        piece.rect = piece.path.boundingRect();
        piece.center = piece.rect.center();
        if (!pieces.isEmpty() && !id.isEmpty())
            piece.attrs[QStringLiteral("id")] = id + QLatin1Char(':') + QString::number(pieces.size() + 1);
        else if (!id.isEmpty())
            piece.attrs[QStringLiteral("id")] = id;
        pieces.append(piece);
    }
    return pieces;
}

}  // namespace

QList<ELEMENT_DATA> CSVGDocument::getMakeELementData()
{
    QList<ELEMENT_DATA> out;
    if (!m_root)
        return out;
    // The runs of one text kept as a text a run, gathered until the last of
    // them (they are the group's leaves in a row).
    CSVGElement* runsGroup = nullptr;
    QList<ELEMENT_DATA> runs;
    auto endRuns = [&] {
        if (!runs.isEmpty())
            out += piecesOfRuns(runs, QString());
        runs.clear();
        runsGroup = nullptr;
    };
    for (CSVGElement* unit : m_root->GetAllChildElementByGroup()) {
        CSVGElement* group = runsGroupOf(unit);
        if (group != runsGroup)
            endRuns();
        runsGroup = group;
        if (!madeUnitCandidate(unit))
            continue;
        ELEMENT_DATA record;
        if (!recordOf(unit, record))
            continue;
        unit->setPathHasChanged(false);
        record.path = shape(unit)->GetPainterPath();
        if (group) {
            runs.append(record);
            continue;
        }
        if (isMergeKind(unit, MERGE_ATTACH)) {
            record.children.clear();
            QList<int> lineTypes;
            for (CSVGElement* leaf : unit->GetAllChildElementByAttach()) {
                if (!madeUnitCandidate(leaf))
                    continue;
                ELEMENT_DATA child;
                if (!recordOf(leaf, child))
                    continue;
                record.children.append(child);
                const int lineType = static_cast<int>(shape(leaf)->getLineType());
                if (!lineTypes.contains(lineType))
                    lineTypes.append(lineType);
            }
            if (record.children.isEmpty())
                continue;
            if (lineTypes.first() != 0)
                record.lineType = lineTypes.first();
        }
        // A text whose runs are cut from materials of their own (its runs
        // in colours of their own, cut from coloured material) is cut as a
        // saved and reopened one is: a piece a material.
        if (!record.runs.isEmpty()) {
            const QList<ELEMENT_DATA> pieces = piecesOfRuns(record.runs, record.attrs.value(QStringLiteral("id")));
            if (pieces.size() > 1) {
                out += pieces;
                continue;
            }
        }
        out.append(record);
    }
    endRuns();
    return out;
}

// ---------------------------------------------------------------------------
// Size check

SizeCompliance CSVGDocument::IsComplianceSize()
{
    SizeCompliance result;
    if (!m_root)
        return result;
    const CSVGComplianceSource& source = CSVGComplianceSource::current();
    const QList<ELEMENT_DATA> makeList = getMakeELementData();

    // The runs of a text kept as a text a run are measured together, as the
    // text they were (the group's runs, once).
    std::unordered_set<const CSVGElement*> measuredRuns;
    for (CSVGElement* unit : m_root->GetAllChildElementByGroup()) {
        CSVGElementShape* s = shape(unit);
        if (!s || isHidden(unit))
            continue;
        const QString ctype = ctypeOf(unit);

        // The outline measured, unrotated.
        QPainterPath outline;
        if (unit->getNodeType() == SVGNode::Text && ctype == CTYPE_YD)
            continue;
        if (CSVGElement* runs = runsGroupOf(unit)) {
            if (!measuredRuns.insert(runs).second)
                continue;
            for (CSVGElement* run : runs->childList())
                if (runsGroupOf(run) && madeUnitCandidate(run))
                    outline.addPath(shape(run)->GetPainterPath());
        } else if (isMergeKind(unit, MERGE_ATTACH) || isMergeKind(unit, MERGE_FLATTEN)) {
            for (CSVGElement* part : unit->GetAllChildElement())
                if (madeUnitCandidate(part))
                    outline.addPath(shape(part)->GetPainterPath());
        } else {
            outline = s->GetPainterPath();
        }
        if (s->getRotate() != 0.0f)
            outline = rotationAbout(s->getCenter(), -static_cast<qreal>(s->getRotate())).map(outline);
        const QRectF box = outline.boundingRect();

        CheckResult check;
        if (hasPCType(unit)) {
            check = paperCheck(source, outline, box);
        } else {
            // The cut type the mat is chosen for.
            QString t = ctype;
            if (isMergeKind(unit, MERGE_ATTACH)) {
                const QStringList kinds = unit->getCutTypeData();
                t = CTYPE_JC;
                if (kinds.contains(CTYPE_PC)) {
                    t = CTYPE_PC;
                } else {
                    for (const QString& k : kinds)
                        if (compliance::isSpecialToolCutType(k))
                            t = CTYPE_DK;
                }
            }
            // A base cut sharing its fill with a ripple element, and a pen
            // drawing in a design that uses another tool, go on special mats.
            if (t == CTYPE_JC || t == CTYPE_HB) {
                const QString fill = QString::fromStdWString(unit->getAttribute(L"fill"));
                for (const ELEMENT_DATA& r : makeList) {
                    const QString visibility = r.attrs.value(QStringLiteral("visibility"));
                    if (visibility == QLatin1String("hidden") || visibility == QLatin1String("none")
                        || r.attrs.value(QStringLiteral("ctype")) == CTYPE_YD)
                        continue;
                    const bool ripple = unit->hasBWCType(r);
                    if (t == CTYPE_JC && ripple && r.attrs.value(QStringLiteral("fill")) == fill) {
                        t = CTYPE_DK;
                        break;
                    }
                    if (t == CTYPE_HB && unit->hasTowCType(r) && !ripple) {
                        t = CTYPE_DK;
                        break;
                    }
                }
            }

            // The mat.
            const QList<STRUCT_BASE_PLATE_DATA> mats = source.getBasePlateData();
            const STRUCT_BASE_PLATE_DATA defaultMat = source.getDefaultPlateData();
            STRUCT_BASE_PLATE_DATA chosen;
            for (const STRUCT_BASE_PLATE_DATA& m : mats) {
                bool candidate = false;
                if (t == CTYPE_JC || t == CTYPE_HB || t.isEmpty()) {
                    chosen = defaultMat;
                    break;
                }
                if (compliance::isSpecialToolCutType(t)) {
                    if (defaultMat.type != QLatin1String("None")) {
                        chosen = defaultMat;
                        break;
                    }
                    candidate = m.type == QLatin1String("Card") || m.type == QLatin1String("General");
                } else {
                    candidate = m.type == QLatin1String("General");
                }
                if (candidate && m.width >= chosen.width && m.height >= chosen.height)
                    chosen = m;
            }

            if (chosen.type == QLatin1String("Card")) {
                check = cardCheck(chosen, defaultMat, box);
            } else {
                const double aw = fix2(usableWidth(chosen));
                const double ah = fix2(usableHeight(chosen));
                CmSize e = measured(box);
                if (e.width > e.height)
                    e = measured(quarterTurned(outline));
                if (e.width > aw || e.height > ah)
                    check = failedAgainst(aw, ah);
            }
        }

        if (check.fits)
            continue;
        if (check.limit.width <= 0 || check.limit.height <= 0) {
            qCWarning(lcDorvik) << "size check: no mat, card or paper size to measure against, element"
                                << QString::fromStdWString(unit->getAttribute(L"id"));
            result.cannotCheck = true;
            return result;
        }
        result.width = check.limit.width;
        result.height = check.limit.height;
        return result;
    }
    return result;
}
