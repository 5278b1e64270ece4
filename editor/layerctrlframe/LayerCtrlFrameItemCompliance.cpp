// Whether a layer row's element can be made on the chosen machine: its cut
// type against the machine family, its size against the mat, card or paper
// that its cut type needs, and the warning text with the allowed size when
// the user presses the row's warning button.
//
// Lengths: element geometry is in canvas units (28.35 per centimetre), mats
// and paper in centimetres; every size is rounded to hundredths before it
// is compared. Machine family, mats and paper are read from the compliance
// source of the element model (the base library's Common unless a test
// installs its own); the model code and the unit from Common.

#include "LayerCtrlFrameItem.h"
#include "LayerRecords.h"

#include "AppConstants.h"
#include "Common.h"
#include "LayerCtrlFrame.h"
#include "SVGElement/SVGComplianceSource.h"
#include "SVGElement/SVGElement.h"

#include <QCoreApplication>
#include <QTransform>

namespace {

using layerrecords::attr;
using layerrecords::hidden;
using layerrecords::isMerge;

using compliance::fix2;
using compliance::kUnitsPerCm;

constexpr double kInchPerCm = 0.39375;
constexpr double kCardWidth = 12.1;


struct SizeCm {
    double width = 0;
    double height = 0;
};

SizeCm measure(const QPainterPath& outline)
{
    const QRectF r = outline.boundingRect();
    return {fix2(r.width() / kUnitsPerCm), fix2(r.height() / kUnitsPerCm)};
}

SizeCm turned(const QPainterPath& outline)
{
    QTransform quarter;
    quarter.rotate(90);
    return measure(quarter.map(outline));
}

// The kind of cut a list of cut types is made with: print-then-cut, a
// special tool (stood for by engrave) or the base cut.
QString combinedCutType(const QStringList& codes)
{
    if (codes.contains(CTYPE_PC))
        return CTYPE_PC;
    for (const QString& code : codes)
        if (compliance::isSpecialToolCutType(code))
            return CTYPE_DK;
    return CTYPE_JC;
}

bool isPlain(const QString& c)
{
    return c == CTYPE_JC || c == CTYPE_HB || c.isEmpty();
}

// The largest of the mats that pass the filter (the last of equals wins),
// starting from an empty mat.
template <typename Filter>
STRUCT_BASE_PLATE_DATA largestMat(const QList<STRUCT_BASE_PLATE_DATA>& mats, Filter filter)
{
    STRUCT_BASE_PLATE_DATA choice;
    for (const STRUCT_BASE_PLATE_DATA& mat : mats)
        if (filter(mat) && mat.width >= choice.width && mat.height >= choice.height)
            choice = mat;
    return choice;
}

bool isCardOrGeneral(const STRUCT_BASE_PLATE_DATA& mat)
{
    return mat.type == QLatin1String("Card") || mat.type == QLatin1String("General");
}

// The mat an element of cut type c is made on.
STRUCT_BASE_PLATE_DATA matFor(const CSVGComplianceSource& source, const QString& c)
{
    const QList<STRUCT_BASE_PLATE_DATA> mats = source.getBasePlateData();
    const STRUCT_BASE_PLATE_DATA defaultMat = source.getDefaultPlateData();
    if (isPlain(c)) {
        for (const STRUCT_BASE_PLATE_DATA& mat : mats) {
            if (defaultMat.type == QLatin1String("Card"))
                return defaultMat;
            if (mat.type == QLatin1String("None"))
                return mat;
        }
        return STRUCT_BASE_PLATE_DATA();
    }
    if (compliance::isSpecialToolCutType(c)) {
        if (defaultMat.type != QLatin1String("None") && !mats.isEmpty())
            return defaultMat;
        return largestMat(mats, isCardOrGeneral);
    }
    return largestMat(mats, [](const STRUCT_BASE_PLATE_DATA&) { return true; });
}

SizeCm usableCardSize(const STRUCT_ADAPTER_SIZES_DATA& size, const STRUCT_BASE_PLATE_DATA& mat)
{
    return {fix2(size.width - mat.contentOffset.left - mat.contentOffset.right),
            fix2(size.height - mat.contentOffset.top - mat.contentOffset.bottom)};
}

// The print area of the default paper for the allowed-size text.
SizeCm allowedPaperSize(const CSVGComplianceSource& source)
{
    const STRUCT_PAPER_DATA paper = source.getDefaultPaperData();
    const STRUCT_BASE_PLATE_DATA mat = source.getDefaultPlateData();
    if (!source.currentMachineIsK9())
        return {
            paper.width - paper.border.left - paper.border.right - paper.contentOffset.left - paper.contentOffset.right,
            paper.height - paper.border.top - paper.border.bottom - paper.contentOffset.top
                - paper.contentOffset.bottom};
    for (const STRUCT_ADAPTER_SIZES_DATA& size : paper.contentSizes) {
        if (mat.type != QLatin1String("General") || size.tag == mat.spec)
            return {size.width, size.height};
    }
    return {};
}

// The card size the rectangle should be fitted into (0 x 0 when none).
SizeCm allowedCardSize(const STRUCT_BASE_PLATE_DATA& card, const QRectF& rect)
{
    double w = rect.width();
    double h = rect.height();
    if (w > h)
        std::swap(w, h);
    w = fix2(w / kUnitsPerCm);
    h = fix2(h / kUnitsPerCm);
    const double wide = fix2(kCardWidth - card.contentOffset.left - card.contentOffset.right);
    SizeCm allowed;
    if (w > wide && h > wide) {
        for (const STRUCT_ADAPTER_SIZES_DATA& size : card.adapterSizes)
            if (size.width == kCardWidth)
                return usableCardSize(size, card);
        return allowed;
    }
    for (const STRUCT_ADAPTER_SIZES_DATA& size : card.adapterSizes) {
        if (size.width == kCardWidth && w != h)
            continue;
        const SizeCm usable = usableCardSize(size, card);
        if (w > usable.width || h > usable.height)
            allowed = usable;
    }
    return allowed;
}

// The name keys of the cut types a warning may list.
const char* cutTypeNameKey(const QString& code)
{
    static const struct {
        const QString& code;
        const char* key;
    } names[] = {
        {CTYPE_BW, QT_TRANSLATE_NOOP("LayerCtrlFrameItem", "cut_ripple")},
        {CTYPE_CK, QT_TRANSLATE_NOOP("LayerCtrlFrameItem", "cut_hole")},
        {CTYPE_YW, QT_TRANSLATE_NOOP("LayerCtrlFrameItem", "cut_ambossing")},
        {CTYPE_WL, QT_TRANSLATE_NOOP("LayerCtrlFrameItem", "cut_sunken")},
        {CTYPE_DK, QT_TRANSLATE_NOOP("LayerCtrlFrameItem", "cut_sculpture")},
        {CTYPE_PC, QT_TRANSLATE_NOOP("LayerCtrlFrameItem", "cut_PrintThenCut")},
        {CTYPE_BZY, QT_TRANSLATE_NOOP("LayerCtrlFrameItem", "cut_Foil")},
        {CTYPE_KH, QT_TRANSLATE_NOOP("LayerCtrlFrameItem", "cut_\u200BScoring")},
    };
    for (const auto& entry : names)
        if (entry.code == code)
            return entry.key;
    return nullptr;
}

}  // namespace

// ---- Checks ---------------------------------------------------------------------------------

bool LayerCtrlFrameItem::IsComplianceCutType() const
{
    if (hidden(m_elementData))
        return true;
    QString code = attr(m_elementData, "ctype");
    if (isMerge(m_elementData, MERGE_FLATTEN))
        code = CTYPE_PC;
    const CSVGComplianceSource& source = CSVGComplianceSource::current();
    if (source.currentMachineIsK8() || source.currentMachineIsK9())
        return !(code == CTYPE_BW || code == CTYPE_CK || code == CTYPE_WL || code == CTYPE_DK);
    if (source.currentMachineIsK7())
        return !(code == CTYPE_KH || code == CTYPE_BZY);
    return true;
}

QString LayerCtrlFrameItem::effectiveCutTypeForSize() const
{
    QString c = isMerge(m_elementData, MERGE_ATTACH) ? combinedCutType(getCutTypeData(m_elementData))
                                                     : attr(m_elementData, "ctype");
    if (!m_ownerFrame || (c != CTYPE_JC && c != CTYPE_HB))
        return c;
    // A base cut of a ripple's colour, or a pen next to a special tool
    // without a ripple, is made with the special tools.
    const LayerCtrlFrame::CutTypeContext& others = m_ownerFrame->cutTypeContext();
    if (c == CTYPE_JC && others.rippleFills.contains(attr(m_elementData, "fill").toCaseFolded()))
        return CTYPE_DK;
    if (c == CTYPE_HB && others.specialToolWithoutRipple)
        return CTYPE_DK;
    return c;
}

QString LayerCtrlFrameItem::IsComplianceSize() const
{
    // The answer names the cut type whose limit is exceeded; an element
    // without a cut type is cut as a base cut (an empty answer would read as
    // "fits").
    const auto exceeded = [](const QString& c) { return c.isEmpty() ? CTYPE_JC : c; };
    if (attr(m_elementData, "ctype") == CTYPE_YD || hidden(m_elementData))
        return QString();
    QPainterPath outline;
    if (isMerge(m_elementData, MERGE_ATTACH) || isMerge(m_elementData, MERGE_FLATTEN)) {
        for (const STRUCT_ELEMENT_DATA& leaf : getAllElementData(m_elementData))
            if (attr(leaf, "ctype") != CTYPE_YD && !hidden(leaf))
                outline.addPath(leaf.path);
    } else {
        outline = m_elementData.path;
    }
    if (m_elementData.rotate != 0.0f) {
        const QPointF c = m_elementData.center;
        QTransform upright;
        upright.translate(c.x(), c.y());
        upright.rotate(-qreal(m_elementData.rotate));
        upright.translate(-c.x(), -c.y());
        outline = upright.map(outline);
    }
    SizeCm size = measure(outline);
    const CSVGComplianceSource& source = CSVGComplianceSource::current();

    if (hasPCtype()) {
        const QSizeF paper = compliance::usablePaperSize(source);
        if (size.width > size.height)
            size = turned(outline);
        const bool fits = size.width <= paper.width() && size.height <= paper.height();
        return fits ? QString() : CTYPE_PC;
    }
    const QString c = effectiveCutTypeForSize();
    const STRUCT_BASE_PLATE_DATA mat = matFor(source, c);
    if (mat.type == QLatin1String("Card")) {
        if (size.width > size.height)
            size = turned(outline);
        for (const STRUCT_ADAPTER_SIZES_DATA& entry : mat.adapterSizes) {
            const SizeCm usable = usableCardSize(entry, mat);
            if (size.width <= usable.width && size.height <= usable.height)
                return QString();
        }
        return exceeded(c);
    }
    const double w =
        fix2(mat.width - mat.contentOffset.left - mat.contentOffset.right - mat.border.left - mat.border.right);
    const double h =
        fix2(mat.height - mat.contentOffset.top - mat.contentOffset.bottom - mat.border.top - mat.border.bottom);
    if (size.width > w && size.height <= w)
        size = turned(outline);
    return size.width <= w && size.height <= h ? QString() : exceeded(c);
}

QStringList LayerCtrlFrameItem::getCutTypeData(const STRUCT_ELEMENT_DATA& record)
{
    if (record.children.isEmpty())
        return {attr(record, "ctype")};
    QStringList codes;
    for (const STRUCT_ELEMENT_DATA& child : record.children)
        for (const QString& code : getCutTypeData(child))
            if (!codes.contains(code))
                codes.append(code);
    return codes;
}

void LayerCtrlFrameItem::updateWarn()
{
    updateOwnWarn();
    for (LayerCtrlFrameItem* child : m_childNodes)
        child->updateWarn();
}

void LayerCtrlFrameItem::updateOwnWarn()
{
    m_elementData.cutTypeCompliant = IsComplianceCutType();
    m_elementData.sizeCompliance = IsComplianceSize();
}

// ---- Warning button -------------------------------------------------------------------------

void LayerCtrlFrameItem::slot_warnClicked()
{
    const WarnMessage message = warnMessage();
    if (message.type < 0)
        return;
    emit sig_showWarn(m_itemId, message.title, message.content, message.type, attr(m_elementData, "id").toStdWString(),
                      m_warnSize, message.size);
}

QString LayerCtrlFrameItem::warnReason() const
{
    const WarnMessage message = warnMessage();
    if (message.type < 0)
        return tr("cut_Reeor");
    return message.title + QLatin1Char('\n') + message.content;
}

LayerCtrlFrameItem::WarnMessage LayerCtrlFrameItem::warnMessage() const
{
    WarnMessage message;
    const QString model = Common::Instance()->getCurrentDevice().type;
    if (!m_warnCutTypeList.isEmpty()) {
        QStringList names;
        for (const QString& code : m_warnCutTypeList)
            if (const char* key = cutTypeNameKey(code))
                names.append(tr(key));
        // Whole sentences with the model and the operations in them, so that
        // each language places them where it says them.
        message.title = tr("cut_NotAvailableOn").arg(model);
        message.content = tr("cut_CutTypesMismatch").arg(model, names.join(tr("cut_ListSeparator")));
        message.type = 0;
        return message;
    }
    if (m_warnSize.width() <= 0 || m_warnSize.height() <= 0)
        return message;

    const CSVGComplianceSource& source = CSVGComplianceSource::current();
    const STRUCT_BASE_PLATE_DATA defaultMat = source.getDefaultPlateData();
    const bool printThenCut = hasPCtype();
    SizeCm allowed;
    if (printThenCut) {
        allowed = allowedPaperSize(source);
    } else {
        QString c = combinedCutType(getCutTypeData(m_elementData));
        if (c == CTYPE_JC && m_ownerFrame) {
            const QString fill = attr(m_elementData, "fill");
            for (const STRUCT_ELEMENT_DATA& other : m_ownerFrame->getMakeELementData()) {
                if (attr(other, "ctype") == CTYPE_YD || hidden(other))
                    continue;
                if (hasBWCType(other) && attr(other, "fill").compare(fill, Qt::CaseInsensitive) == 0) {
                    c = CTYPE_DK;
                    break;
                }
            }
        }
        if (defaultMat.type == QLatin1String("Card")) {
            allowed = allowedCardSize(defaultMat, m_warnSize);
        } else {
            STRUCT_BASE_PLATE_DATA mat = defaultMat;
            const QList<STRUCT_BASE_PLATE_DATA> mats = source.getBasePlateData();
            if (c == CTYPE_DK && defaultMat.type == QLatin1String("None"))
                mat = largestMat(mats, isCardOrGeneral);
            else if (c == CTYPE_PC)
                mat = largestMat(mats,
                                 [](const STRUCT_BASE_PLATE_DATA& m) { return m.type == QLatin1String("General"); });
            allowed = {fix2(mat.width - mat.border.left - mat.border.right - defaultMat.contentOffset.left
                            - defaultMat.contentOffset.right),
                       fix2(mat.height - mat.border.top - mat.border.bottom - defaultMat.contentOffset.top
                            - defaultMat.contentOffset.bottom)};
        }
    }

    const bool inch = Common::Instance()->getMetric();
    const double factor = inch ? kInchPerCm : 1.0;
    const QString unit = inch ? tr("cut_Inch") : tr("cut_Cm");
    const QString limit = QStringLiteral("%1 * %2 %3")
                              .arg(Common::formatDouble(allowed.width * factor, 2),
                                   Common::formatDouble(allowed.height * factor, 2), unit);
    // A print-then-cut element must fit the paper's print area, not the mat:
    // the title says so.
    message.title = printThenCut ? tr("cut_PrintCutTooLarge") : tr("cut_SizeLarge");
    message.content = tr("cut_AdjustMaterial").arg(limit);
    message.type = (!source.currentMachineIsK9() && printThenCut) ? 2 : 1;
    message.size.width = fix2(allowed.width * kUnitsPerCm);
    message.size.height = fix2(allowed.height * kUnitsPerCm);
    return message;
}
