// Cut-type and size compliance of elements against the current machine, the
// cut-type lists and record tests built on them, the fill and cut type of
// each leaf and the outlines of paths and texts with their owners.
//
// Sizes: 28.35 document units make one centimetre; every size entering a
// comparison is rounded to two decimals. A leaf may be turned by a quarter
// turn to fit; equal values fit.

#include "SVGElement.h"
#include "SVGComplianceSource.h"
#include "SVGElementKindServices.h"
#include "SVGElementShape.h"
#include "SVGGlobal.h"
#include "SVGAddressHash.h"

#include "AppConstants.h"
#include "Common.h"

#include <QTransform>

#include <QHash>

#include <algorithm>

#include <atomic>
#include <optional>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <utility>
#include <vector>


// ---- Where machine, mats and paper come from ---------------------------------------

bool CSVGComplianceSource::currentMachineIsK7() const
{
    return Common::Instance()->currentMachineIsK7();
}
bool CSVGComplianceSource::currentMachineIsK8() const
{
    return Common::Instance()->currentMachineIsK8();
}
bool CSVGComplianceSource::currentMachineIsK9() const
{
    return Common::Instance()->currentMachineIsK9();
}

QList<STRUCT_BASE_PLATE_DATA> CSVGComplianceSource::getBasePlateData() const
{
    return Common::Instance()->getBasePlateData();
}

STRUCT_BASE_PLATE_DATA CSVGComplianceSource::getDefaultPlateData() const
{
    return Common::Instance()->getDefaultPlateData();
}

STRUCT_PAPER_DATA CSVGComplianceSource::getDefaultPaperData() const
{
    return Common::Instance()->getDefaultPaperData();
}

namespace {

std::atomic<const CSVGComplianceSource*> g_installedSource{nullptr};

}  // namespace

const CSVGComplianceSource& CSVGComplianceSource::current()
{
    static const CSVGComplianceSource commonSource;
    const CSVGComplianceSource* installed = g_installedSource.load();
    return installed ? *installed : commonSource;
}

void CSVGComplianceSource::install(const CSVGComplianceSource* source)
{
    g_installedSource.store(source);
}

// ---- Rules shared with the document's size check ---------------------------------------

double compliance::fix2(double value)
{
    // The text form rounds the exact binary value to hundredths, halves away
    // from zero, and reading it back gives the double nearest to k / 100,
    // which is what the (correctly rounded) division k / 100.0 gives too.
    // Zero prints as "0.00" whatever its sign; other values keep theirs,
    // "-0.00" included.
    if (value == 0)
        return 0.0;
    const double a = std::fabs(value);
    if (!(a < 1e13))  // large, infinite or not a number: through the text
        return QString::number(value, 'f', 2).toDouble();
    const double p = a * 100.0;
    const double error = std::fma(a, 100.0, -p);  // a * 100 == p + error exactly
    const double whole = std::floor(p);
    // The exact fraction is (p - whole) + error; its sign against one half
    // decides (p - whole - 0.5 is exact wherever the sum can come near 0).
    const double over = (p - whole - 0.5) + error;
    const double k = over >= 0 ? whole + 1 : whole;
    return std::copysign(k / 100.0, value);
}

bool compliance::isSpecialToolCutType(const QString& c)
{
    return c == CTYPE_BW || c == CTYPE_YW || c == CTYPE_CK || c == CTYPE_WL || c == CTYPE_DK || c == CTYPE_KH
           || c == CTYPE_BZY;
}

QSizeF compliance::usablePaperSize(const CSVGComplianceSource& source)
{
    const STRUCT_PAPER_DATA paper = source.getDefaultPaperData();
    const STRUCT_BASE_PLATE_DATA mat = source.getDefaultPlateData();
    double width = 0;
    double height = 0;
    if (source.currentMachineIsK9()) {
        // The print areas per mat spec are the paper's second size list.
        for (const STRUCT_ADAPTER_SIZES_DATA& entry : paper.contentSizes) {
            if (mat.type == QLatin1String("General")) {
                if (entry.tag == mat.spec) {
                    width = entry.width;
                    height = entry.height;
                    break;
                }
            } else if (entry.width >= width && entry.height >= height) {
                width = entry.width;
                height = entry.height;
            }
        }
    } else {
        width = paper.width
                - (paper.border.left + paper.border.right + paper.contentOffset.left + paper.contentOffset.right);
        height = paper.height
                 - (paper.border.top + paper.border.bottom + paper.contentOffset.top + paper.contentOffset.bottom);
    }
    return QSizeF(fix2(width), fix2(height));
}

// ---- Helpers ------------------------------------------------------------------------------

namespace {

using compliance::fix2;
using compliance::kUnitsPerCm;

int visibilityIndex()
{
    static const int index = global.getIndexByAttrName(L"visibility");
    return index;
}

// The cut type as text. A design holds a handful of cut types over
// thousands of leaves: the last text made on this thread is handed out
// again, shared, when the next leaf has the same one.
QString ctypeOf(CSVGElement* e)
{
    static const int index = global.getIndexByAttrName(L"ctype");
    const std::wstring& v = e->attributeAt(index);
    thread_local QString last;
    if (static_cast<size_t>(last.size()) == v.size()
        && std::equal(v.begin(), v.end(), last.constBegin(),
                      [](wchar_t a, QChar b) { return static_cast<quint32>(a) == b.unicode(); }))
        return last;
    QString text = svgToQString(v);
    // Only a text of one unit per character compares as above.
    if (static_cast<size_t>(text.size()) == v.size())
        last = text;
    return text;
}

// Whether `v` is the ASCII text `value`, compared in place: for an ASCII
// value the same answer as comparing the converted text. From the end: the
// cut-type codes differ in their last characters.
inline bool textIs(const std::wstring& v, const QString& value)
{
    const size_t n = v.size();
    if (n != static_cast<size_t>(value.size()))
        return false;
    const wchar_t* a = v.data();
    const QChar* b = value.constData();
    for (size_t i = n; i-- > 0;)
        if (a[i] != static_cast<wchar_t>(b[i].unicode()))
            return false;
    return true;
}

// Whether the attribute of vocabulary index `index` is the ASCII text `value`.
bool attrIs(CSVGElement* e, int index, const QString& value)
{
    return textIs(e->attributeAt(index), value);
}

bool ctypeIs(CSVGElement* e, const QString& value)
{
    static const int index = global.getIndexByAttrName(L"ctype");
    return attrIs(e, index, value);
}

// Whether `v` is the word `word`, its length compared first.
template <size_t N>
bool wordIs(const std::wstring& v, const wchar_t (&word)[N])
{
    return v.size() == N - 1 && std::wmemcmp(v.data(), word, N - 1) == 0;
}

bool isHidden(CSVGElement* e)
{
    // The value is read once for both words.
    const std::wstring& v = e->attributeAt(visibilityIndex());
    return wordIs(v, L"hidden") || wordIs(v, L"none");
}

bool isMergeOfType(CSVGElement* e, int type)
{
    return e->getNodeType() == SVGNode::Merge && e->getMergeType() == type;
}

bool isPlainCutType(const QString& c)
{
    return c == CTYPE_JC || c == CTYPE_HB || c.isEmpty();
}

struct SizeCm {
    double width = 0;
    double height = 0;
};

SizeCm sizeOf(const QPainterPath& outline)
{
    const QRectF r = outline.boundingRect();
    return {fix2(r.width() / kUnitsPerCm), fix2(r.height() / kUnitsPerCm)};
}

// The printable area of the default paper.
SizeCm paperLimit(const CSVGComplianceSource& source)
{
    const QSizeF usable = compliance::usablePaperSize(source);
    return {usable.width(), usable.height()};
}

// The cutting area of the mat the cut type is processed on.
SizeCm matLimit(const CSVGComplianceSource& source, const QString& ctype)
{
    const QList<STRUCT_BASE_PLATE_DATA> mats = source.getBasePlateData();
    const STRUCT_BASE_PLATE_DATA defaultMat = source.getDefaultPlateData();
    const bool plain = isPlainCutType(ctype);
    const bool special = compliance::isSpecialToolCutType(ctype);
    STRUCT_BASE_PLATE_DATA choice;
    for (const STRUCT_BASE_PLATE_DATA& mat : mats) {
        bool candidate = false;
        if (plain) {
            if (defaultMat.type == QLatin1String("Card")) {
                choice = defaultMat;
                break;
            }
            if (mat.type == QLatin1String("None")) {
                choice = mat;
                break;
            }
            continue;
        }
        if (special) {
            if (defaultMat.type != QLatin1String("None")) {
                choice = defaultMat;
                break;
            }
            candidate = mat.type == QLatin1String("Card") || mat.type == QLatin1String("General");
        } else {
            candidate = mat.type == QLatin1String("General");
        }
        if (candidate && mat.width >= choice.width && mat.height >= choice.height)
            choice = mat;
    }
    const double w =
        choice.width
        - (choice.contentOffset.left + choice.contentOffset.right + choice.border.left + choice.border.right);
    const double h =
        choice.height
        - (choice.contentOffset.top + choice.contentOffset.bottom + choice.border.top + choice.border.bottom);
    return {fix2(w), fix2(h)};
}

// The record tests: an attach merge answers for its nested records.
template <typename Test>
bool recordHas(const STRUCT_ELEMENT_DATA& record, Test test)
{
    if (record.nodeType == SVGNode::Merge && record.mergeType == MERGE_ATTACH) {
        for (const STRUCT_ELEMENT_DATA& child : record.children)
            if (recordHas(child, test))
                return true;
        return false;
    }
    return test(record.attrs.value(QStringLiteral("ctype")));
}

QList<QPainterPath> textBasePaths(CSVGElementShape* text)
{
    if (auto* services = dynamic_cast<CSVGTextShapeServices*>(text))
        return services->GetBasePaths();
    return {text->GetPainterPath()};
}

// The machine families the cut-type check tells apart.
enum class MachineFamily { K8OrK9, K7, Other };
MachineFamily machineFamily();

}  // namespace

// ---- Cut-type compliance ------------------------------------------------------------------

bool CSVGElement::IsComplianceCutType()
{
    static const int ctypeIndex = global.getIndexByAttrName(L"ctype");
    const std::wstring& ctype = attributeAt(ctypeIndex);
    // No code at all is every family's; the cut type is compared in place,
    // the visibility read only for a code the machine has no tool for.
    if (ctype.empty())
        return true;
    bool lacking = false;
    switch (machineFamily()) {
    case MachineFamily::K8OrK9:
        lacking =
            textIs(ctype, CTYPE_BW) || textIs(ctype, CTYPE_CK) || textIs(ctype, CTYPE_WL) || textIs(ctype, CTYPE_DK);
        break;
    case MachineFamily::K7: lacking = textIs(ctype, CTYPE_KH) || textIs(ctype, CTYPE_BZY); break;
    case MachineFamily::Other: break;
    }
    if (!lacking)
        return true;
    const std::wstring& visibility = attributeAt(visibilityIndex());
    return !visibility.empty() && !wordIs(visibility, L"visible");
}

// ---- Print then cut -------------------------------------------------------------------------

bool CSVGElement::hasPCTypeByElement(CSVGElement* element)
{
    if (!element)
        return false;
    if (isMergeOfType(element, MERGE_FLATTEN))
        return true;
    // A path is its own only leaf: no list is made for it.
    if (element->getNodeType() == SVGNode::Path)
        return !isHidden(element) && ctypeIs(element, CTYPE_PC);
    for (CSVGElement* leaf : element->GetAllChildElementByAttach()) {
        if (isMergeOfType(leaf, MERGE_FLATTEN))
            return true;
        if (isHidden(leaf))
            continue;
        if (ctypeIs(leaf, CTYPE_PC))
            return true;
    }
    return false;
}

bool CSVGElement::hasPCType()
{
    if (ctypeIs(this, CTYPE_PC))
        return true;
    for (CSVGElement* child : m_children)
        if (child && child->IsShape() && child->hasPCType())
            return true;
    return false;
}

// ---- Size compliance ------------------------------------------------------------------------

namespace {

// The limits of one size check, read from the source once for each cut type.
class SizeLimits {
public:
    explicit SizeLimits(const CSVGComplianceSource& source) : m_source(source) {}
    SizeCm paper()
    {
        if (!m_havePaper) {
            m_paper = paperLimit(m_source);
            m_havePaper = true;
        }
        return m_paper;
    }
    // The mat limit of the cut type as the leaf stores it: compared in
    // place with the one asked for last (leaves one after another mostly
    // share their cut type), the text made only for another one.
    SizeCm mat(const std::wstring& ctype)
    {
        if (m_haveLast && ctype == m_lastCtype)
            return m_lastMat;
        m_lastMat = mat(svgToQString(ctype));
        m_lastCtype = ctype;
        m_haveLast = true;
        return m_lastMat;
    }
    SizeCm mat(const QString& ctype)
    {
        auto it = m_mats.constFind(ctype);
        if (it == m_mats.constEnd())
            it = m_mats.insert(ctype, matLimit(m_source, ctype));
        return *it;
    }

private:
    const CSVGComplianceSource& m_source;
    bool m_havePaper = false;
    SizeCm m_paper;
    QHash<QString, SizeCm> m_mats;
    bool m_haveLast = false;
    std::wstring m_lastCtype;
    SizeCm m_lastMat;
};

// Whether a leaf fails the size check, and the cut type it fails with.
struct SizeVerdict {
    bool fails = false;
    QString text;
};

}  // namespace

// The verdicts of the leaves measured while a SizeVerdictScope lives on
// this thread, by leaf.
struct compliance::SizeVerdictScope::Memo {
    // The verdicts in the order they were filed: the rows of a group's
    // leaves ask for them in that same order, and each is then read from
    // the entry after the last one read, next in memory. An open table by
    // leaf finds the others; a group's thousands of leaves cost no
    // allocation each. A cell belongs to the current scope when it carries
    // its generation, so that ending a scope empties the table at once.
    struct Cell {
        const CSVGElement* leaf = nullptr;
        unsigned generation = 0;
        unsigned entry = 0;  // its place in `filed`
    };
    std::vector<Cell> cells;
    std::vector<std::pair<const CSVGElement*, SizeVerdict>> filed;
    size_t next = 0;  // the entry after the last one found
    unsigned generation = 1;
    // The machine family, asked for once per scope (-1: not yet).
    int family = -1;
    // The limits of the leaves measured as their records start, read once
    // per scope.
    std::optional<SizeLimits> limits;
    // The groups whose records are being filled, outermost first, and the
    // first failing verdict of each one's leaves filed so far.
    struct Group {
        bool failed = false;
        QString text;
    };
    std::vector<Group> groups;
    // The records being filled, outermost first: the groups whose size check
    // walks to the record (`low` to `high`, none when `low` is -1), the
    // record's own group (-1: none) and whether the groups walk on through
    // the record to its children.
    struct Level {
        int low = -1;
        int high = -1;
        int group = -1;
        bool walkedThrough = false;
    };
    std::vector<Level> levels;

    size_t cellOf(const CSVGElement* leaf) const
    {
        const size_t mask = cells.size() - 1;
        size_t at = addressSlot(leaf, mask);
        while (cells[at].generation == generation && cells[at].leaf != leaf)
            at = (at + 1) & mask;
        return at;
    }
    // The verdict filed for `leaf`, or null; it holds until the next insert.
    const SizeVerdict* find(const CSVGElement* leaf)
    {
        if (filed.empty())
            return nullptr;
        if (next < filed.size() && filed[next].first == leaf)
            return &filed[next++].second;
        const Cell& cell = cells[cellOf(leaf)];
        if (cell.generation != generation)
            return nullptr;
        next = cell.entry + 1;
        return &filed[cell.entry].second;
    }
    void insert(const CSVGElement* leaf, const SizeVerdict& verdict)
    {
        if (2 * (filed.size() + 1) > cells.size())
            rebuild(std::max<size_t>(64, 2 * cells.size()));
        Cell& cell = cells[cellOf(leaf)];
        if (cell.generation == generation) {
            filed[cell.entry].second = verdict;
            return;
        }
        cell = Cell{leaf, generation, static_cast<unsigned>(filed.size())};
        filed.emplace_back(leaf, verdict);
    }
    // Room for `more` verdicts beyond those filed, made at once: a group's
    // leaves are then filed without the memory growing on the way.
    void reserve(size_t more)
    {
        // At least doubled when it grows: nested groups each ask for room
        // for their own children.
        if (filed.size() + more > filed.capacity())
            filed.reserve(std::max(filed.size() + more, 2 * filed.capacity()));
        size_t size = std::max<size_t>(64, cells.size());
        while (2 * (filed.size() + more) > size)
            size *= 2;
        if (size != cells.size())
            rebuild(size);
    }
    void rebuild(size_t size)
    {
        cells.assign(size, Cell());
        for (size_t i = 0; i < filed.size(); ++i)
            cells[cellOf(filed[i].first)] = Cell{filed[i].first, generation, static_cast<unsigned>(i)};
    }
    void clear()
    {
        family = -1;
        next = 0;
        limits.reset();
        groups.clear();
        levels.clear();
        if (filed.empty())
            return;
        filed.clear();
        if (++generation == 0) {
            // After four thousand million scopes the generations start again.
            cells.assign(cells.size(), Cell());
            generation = 1;
        }
    }
};

namespace {

// One memory per thread, emptied when its outermost scope ends: a design's
// rows open a scope each, and most of them only read it.
compliance::SizeVerdictScope::Memo& threadMemo()
{
    thread_local compliance::SizeVerdictScope::Memo memo;
    return memo;
}

thread_local compliance::SizeVerdictScope::Memo* t_verdicts = nullptr;

// The family of the current machine; read once while a size verdict scope
// lives (no element and no machine changes within one).
MachineFamily machineFamily()
{
    const auto read = []() {
        const CSVGComplianceSource& source = CSVGComplianceSource::current();
        if (source.currentMachineIsK8() || source.currentMachineIsK9())
            return MachineFamily::K8OrK9;
        return source.currentMachineIsK7() ? MachineFamily::K7 : MachineFamily::Other;
    };
    if (!t_verdicts)
        return read();
    if (t_verdicts->family < 0)
        t_verdicts->family = static_cast<int>(read());
    return static_cast<MachineFamily>(t_verdicts->family);
}

// Whether the leaf fails the size check and with which cut type; hidden
// leaves and guide texts are not measured and never fail. The cut type is
// compared as the leaf stores it; its text is made for a failing leaf alone.
SizeVerdict leafSizeVerdict(CSVGElement* leaf, SizeLimits& limits)
{
    auto* shape = static_cast<CSVGElementShape*>(leaf);
    if (isHidden(leaf))
        return SizeVerdict();
    static const int ctypeIndex = global.getIndexByAttrName(L"ctype");
    const std::wstring& ctype = leaf->attributeAt(ctypeIndex);
    const bool attach = isMergeOfType(leaf, MERGE_ATTACH);

    // The outline measured: the leaf's own, read in place, unless one is
    // made of its parts or turned.
    QPainterPath made;
    const QPainterPath* outline = &made;
    if (attach || isMergeOfType(leaf, MERGE_FLATTEN)) {
        for (CSVGElement* part : leaf->GetAllChildElement()) {
            if (!part || !part->IsShape() || ctypeIs(part, CTYPE_YD) || isHidden(part))
                continue;
            made.addPath(static_cast<CSVGElementShape*>(part)->GetPainterPath());
        }
    } else if (leaf->getNodeType() == SVGNode::Text && textIs(ctype, CTYPE_YD)) {
        return SizeVerdict();
    } else {
        outline = &shape->GetPainterPath();
    }

    // Measured unrotated.
    if (shape->getRotate() != 0.0f) {
        const QPointF c = shape->getCenter();
        QTransform unturn;
        unturn.translate(c.x(), c.y());
        unturn.rotate(-static_cast<qreal>(shape->getRotate()));
        unturn.translate(-c.x(), -c.y());
        made = unturn.map(*outline);
        outline = &made;
    }
    SizeCm size = sizeOf(*outline);

    SizeCm limit;
    // The cut type an attach merge is judged by (none: the leaf's own).
    QString attachCtype;
    // A shown path is print-then-cut work by its own cut type, read above.
    const bool printThenCut =
        leaf->getNodeType() == SVGNode::Path ? textIs(ctype, CTYPE_PC) : leaf->hasPCTypeByElement(leaf);
    if (printThenCut) {
        limit = limits.paper();
    } else if (attach) {
        const QStringList kinds = leaf->getCutTypeData();
        if (kinds.contains(CTYPE_PC)) {
            attachCtype = CTYPE_PC;
        } else {
            attachCtype = CTYPE_JC;
            for (const QString& k : kinds)
                if (compliance::isSpecialToolCutType(k)) {
                    attachCtype = CTYPE_DK;
                    break;
                }
        }
        limit = limits.mat(attachCtype);
    } else {
        limit = limits.mat(ctype);
    }

    // A quarter turn when only the width is in the way.
    if (size.width > limit.width && size.height <= limit.width) {
        QTransform quarter;
        quarter.rotate(90);
        size = sizeOf(quarter.map(*outline));
    }
    if (size.width > limit.width || size.height > limit.height)
        return SizeVerdict{true, printThenCut ? CTYPE_PC : attach ? attachCtype : ctypeOf(leaf)};
    return SizeVerdict();
}

}  // namespace

compliance::RecordSizeVerdict::RecordSizeVerdict(CSVGElement* element) : m_memo(element ? t_verdicts : nullptr)
{
    if (!m_memo)
        return;
    SizeVerdictScope::Memo& memo = *m_memo;
    // The groups walking to this record: those walking through its parent,
    // and the parent's own.
    SizeVerdictScope::Memo::Level level;
    if (!memo.levels.empty()) {
        const SizeVerdictScope::Memo::Level& parent = memo.levels.back();
        if (parent.group >= 0) {
            level.high = parent.group;
            level.low = parent.walkedThrough && parent.low >= 0 ? parent.low : parent.group;
        }
    }
    // What GetAllChildElementByGroup walks: from a group, into groups,
    // switches and distortions; from the element asked, also into a nested
    // svg, a symbol or a link.
    const unsigned short type = element->getNodeType();
    level.walkedThrough = type == SVGNode::G || type == SVGNode::Switch || type == SVGNode::Distort;
    const bool walked = level.walkedThrough || type == SVGNode::Svg || type == SVGNode::Symbol || type == SVGNode::A;

    if (level.low >= 0 && !level.walkedThrough && element->IsShape()) {
        // A leaf of the groups from `low` to `high`: measured when a group's
        // check would come to it, before anything of its record is read.
        bool reached = false;
        for (int g = level.low; g <= level.high && !reached; ++g)
            reached = !memo.groups[static_cast<size_t>(g)].failed;
        if (reached) {
            SizeVerdict verdict;
            if (const SizeVerdict* known = memo.find(element)) {
                verdict = *known;
            } else {
                if (!memo.limits)
                    memo.limits.emplace(CSVGComplianceSource::current());
                verdict = leafSizeVerdict(element, *memo.limits);
                // A path is its own only leaf: its record takes the verdict
                // from here, and nothing else asks for it again.
                if (type != SVGNode::Path)
                    memo.insert(element, verdict);
            }
            if (type == SVGNode::Path) {
                m_hasOwnVerdict = true;
                m_ownVerdict = verdict.fails ? verdict.text : QStringLiteral("");
            }
            if (verdict.fails)
                for (int g = level.low; g <= level.high; ++g) {
                    SizeVerdictScope::Memo::Group& group = memo.groups[static_cast<size_t>(g)];
                    if (!group.failed) {
                        group.failed = true;
                        group.text = verdict.text;
                    }
                }
        }
    }
    if (walked) {
        m_group = static_cast<int>(memo.groups.size());
        level.group = m_group;
        memo.groups.emplace_back();
    }
    memo.levels.push_back(level);
}

compliance::RecordSizeVerdict::~RecordSizeVerdict()
{
    if (!m_memo)
        return;
    m_memo->levels.pop_back();
    if (m_group >= 0)
        m_memo->groups.pop_back();
}

QString compliance::RecordSizeVerdict::groupVerdict() const
{
    if (m_memo && m_group >= 0) {
        const SizeVerdictScope::Memo::Group& group = m_memo->groups[static_cast<size_t>(m_group)];
        if (group.failed)
            return group.text;
    }
    return QStringLiteral("");
}

compliance::SizeVerdictScope::SizeVerdictScope() : m_memo(t_verdicts ? nullptr : &threadMemo())
{
    if (m_memo)
        t_verdicts = m_memo;
}

compliance::SizeVerdictScope::~SizeVerdictScope()
{
    if (m_memo) {
        t_verdicts = nullptr;
        m_memo->clear();
    }
}

QString CSVGElement::IsComplianceSize()
{
    // Within a verdict scope the limits are read once for all its records.
    std::optional<SizeLimits> own;
    if (t_verdicts && !t_verdicts->limits)
        t_verdicts->limits.emplace(CSVGComplianceSource::current());
    else if (!t_verdicts)
        own.emplace(CSVGComplianceSource::current());
    SizeLimits& limits = t_verdicts ? *t_verdicts->limits : *own;
    // A path is its own only leaf: no list is made for it.
    const bool path = m_nodeType == SVGNode::Path;
    const QList<CSVGElement*> leaves = path ? QList<CSVGElement*>() : GetAllChildElementByGroup();
    const int count = path ? 1 : leaves.size();
    if (t_verdicts && !path)
        t_verdicts->reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        CSVGElement* leaf = path ? this : leaves.at(i);
        if (!leaf || !leaf->IsShape())
            continue;
        SizeVerdict verdict;
        if (t_verdicts) {
            if (const SizeVerdict* known = t_verdicts->find(leaf)) {
                verdict = *known;
            } else {
                verdict = leafSizeVerdict(leaf, limits);
                // A group's leaves are asked again for their own records; a
                // path asks for itself once.
                if (!path)
                    t_verdicts->insert(leaf, verdict);
            }
        } else {
            verdict = leafSizeVerdict(leaf, limits);
        }
        if (verdict.fails)
            return verdict.text;
    }
    return QStringLiteral("");
}

// ---- Cut-type lists and record tests ------------------------------------------------------

QStringList CSVGElement::getCutTypeData()
{
    QStringList out;
    for (CSVGElement* leaf : GetAllChildElementByAttachAndFlat()) {
        const QString c = ctypeOf(leaf);
        if (!out.contains(c))
            out.append(c);
    }
    return out;
}

QStringList CSVGElement::getShowCutTypeData()
{
    QStringList out;
    for (CSVGElement* leaf : GetAllChildElementByAttachAndFlat()) {
        if (isHidden(leaf))
            continue;
        const QString c = ctypeOf(leaf);
        if (!out.contains(c))
            out.append(c);
    }
    return out;
}

bool CSVGElement::hasBWCType(const STRUCT_ELEMENT_DATA& record)
{
    return recordHas(record, [](const QString& c) { return c == CTYPE_BW; });
}

bool CSVGElement::hasTowCType(const STRUCT_ELEMENT_DATA& record)
{
    return recordHas(record, [](const QString& c) {
        return c == CTYPE_YW || c == CTYPE_CK || c == CTYPE_DK || c == CTYPE_WL || c == CTYPE_BZY || c == CTYPE_KH;
    });
}

// ---- Leaf attributes and outlines ---------------------------------------------------------

QList<QMap<QString, QString>> CSVGElement::getChildElementAttr()
{
    QList<QMap<QString, QString>> out;
    for (CSVGElement* child : m_children) {
        if (!child || !child->IsShape())
            continue;
        const unsigned short t = child->getNodeType();
        if (t == SVGNode::G || t == SVGNode::Distort) {
            out += child->getChildElementAttr();
            continue;
        }
        QMap<QString, QString> entry;
        entry.insert(QStringLiteral("fill"),
                     QString::fromStdWString(static_cast<CSVGElementShape*>(child)->GetUseStyleVlaue(0)));
        entry.insert(QStringLiteral("ctype"), ctypeOf(child));
        out.append(entry);
    }
    return out;
}

std::vector<std::pair<CSVGElement*, QPainterPath>> CSVGElement::getBezierPaths()
{
    std::vector<std::pair<CSVGElement*, QPainterPath>> out;
    switch (m_nodeType) {
    case SVGNode::G:
    case SVGNode::Merge:
    case SVGNode::Distort:
        for (CSVGElement* child : m_children) {
            if (!child || !child->IsShape())
                continue;
            const auto part = child->getBezierPaths();
            out.insert(out.end(), part.begin(), part.end());
        }
        break;
    case SVGNode::Path:
        if (IsShape())
            out.emplace_back(this, static_cast<CSVGElementShape*>(this)->GetPainterPath());
        break;
    case SVGNode::Text:
        if (IsShape())
            for (const QPainterPath& glyph : textBasePaths(static_cast<CSVGElementShape*>(this)))
                out.emplace_back(this, glyph);
        break;
    default: break;
    }
    return out;
}
