// Mat choice on the card: the mat type list, the size or paper list, the
// content rectangle, the user's choices, the sizes and papers the make page
// sets, the length row of a mat of kind None and the unit switch.
//
// Fits and sizes are compared after bringing each operand to two decimals
// (MatGeometry::roundTo2); that includes the whole-mat size looked up when
// the user picks a General mat, where the table's 24.13 - 2 x 1.265 is not
// exactly 21.6 in double precision.

#include "matersetwidget.h"
#include "NumberText.h"
#include "NumberValidator.h"

#include "MatLengthLimit.h"

#include "Common.h"
#include "cardgeometry.h"
#include "DorvikLog.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

using MatGeometry::roundTo2;

const float MaterSetWidget::kNoMatMinLength = 6.315f;

namespace {
constexpr double U = kMatUnitsPerCm;
constexpr double kInchPerCm = 0.39375;
// A typed length is held to this many centimetres (or inches) before it
// becomes a float; every limit of a length lies far below it.
constexpr double kTypedLengthBound = 1e6;

// What a card's length edit showed when it last got the keyboard focus; one
// value for every card.
QString& focusText()
{
    static QString text;
    return text;
}

template <typename T>
T itemRecord(const QComboBox* combo, int i)
{
    const QVariant v = combo->itemData(i, Qt::UserRole);
    return v.canConvert<T>() ? v.value<T>() : T();
}

bool isNone(const STRUCT_BASE_PLATE_DATA& p)
{
    return p.type == QLatin1String("None");
}
bool isGeneral(const STRUCT_BASE_PLATE_DATA& p)
{
    return p.type == QLatin1String("General");
}
bool isCard(const STRUCT_BASE_PLATE_DATA& p)
{
    return p.type == QLatin1String("Card");
}

// An element of ew x eh cm fits into w x h cm less the offsets (all at most,
// after two-decimal rounding).
bool fitsInto(double ew, double eh, double w, double h, const STRUCT_EDGE_DATA& c)
{
    return ew <= roundTo2(w - c.left - c.right) && eh <= roundTo2(h - c.top - c.bottom);
}
}  // namespace

double MaterSetWidget::noMatMaxLength()
{
    Common* common = Common::Instance();
    return MatLayout::noMatLengthLimit(common->currentMachineIsK7() || common->currentMachineIsK8());
}

QString MaterSetWidget::unitWord() const
{
    return Common::Instance()->getMetric() ? tr("cut_Inch") : tr("cut_cm");
}

QString MaterSetWidget::lengthText(double cm) const
{
    return NumberText::number(Common::Instance()->getMetric() ? cm * kInchPerCm : cm, 2);
}

// A size of the size list: "%1*%2%3", its unit the word "cm" (not the
// "cut_cm" of the relabelled items, see metricChange) or "cut_Inch"; a
// paper's name follows it. As shown, in the language's reading order.
QString MaterSetWidget::sizeText(double w, double h, const QString& tail) const
{
    const bool inch = Common::Instance()->getMetric();
    return NumberText::shownSize(QStringLiteral("%1*%2%3").arg(Common::formatDouble(inch ? w * kInchPerCm : w, 2),
                                                               Common::formatDouble(inch ? h * kInchPerCm : h, 2),
                                                               inch ? tr("cut_Inch") : tr("cm"))
                                 + tail);
}

void MaterSetWidget::connectPlateTypeCombo(bool on)
{
    if (!m_pPlateTypeCombo)
        return;
    if (on)
        connect(m_pPlateTypeCombo.data(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &MaterSetWidget::slot_plateChanged, Qt::UniqueConnection);
    else
        disconnect(m_pPlateTypeCombo.data(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &MaterSetWidget::slot_plateChanged);
}

void MaterSetWidget::connectPlateSizeCombo(bool on)
{
    if (!m_pPlateSizeCombo)
        return;
    if (on)
        connect(m_pPlateSizeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &MaterSetWidget::slot_plateSizeChanged, Qt::UniqueConnection);
    else
        disconnect(m_pPlateSizeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &MaterSetWidget::slot_plateSizeChanged);
}

// ---- the mat type list -------------------------------------------------------------

QString MaterSetWidget::plateTypeLabel(const STRUCT_BASE_PLATE_DATA& plate) const
{
    QString label;
    if (isNone(plate) && m_noneMatEnabled) {
        label = tr("cut_onMatNone");
    } else if (isCard(plate) && m_cardMatEnabled) {
        label = tr("cut_OnCardMat");
    } else if (isGeneral(plate) && m_generalMatEnabled) {
        if (m_cutPadAfterPrinting && Common::Instance()->currentMachineIsK9())
            label = plate.spec == QLatin1String("short") ? tr("cut_OnShortPad") : tr("cut_OnLongPad");
        else
            label = tr("cut_onMatGeneral");
    }
    return label;
}

void MaterSetWidget::firstFillPlateTypeList()
{
    if (!m_pPlateTypeCombo)
        return;
    connectPlateTypeCombo(false);
    QComboBox* combo = m_pPlateTypeCombo;
    for (const STRUCT_BASE_PLATE_DATA& plate : Common::Instance()->getBasePlateData()) {
        const QString label = plateTypeLabel(plate);
        if (label.isEmpty())
            continue;
        const int at = combo->findText(label, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (at < 0) {
            combo->addItem(label, QVariant::fromValue(plate));
        } else {
            const auto kept = itemRecord<STRUCT_BASE_PLATE_DATA>(combo, at);
            if (plate.width >= kept.width && plate.height >= kept.height)
                combo->setItemData(at, QVariant::fromValue(plate), Qt::UserRole);
        }
        if (plate.type == m_plateData.type)
            combo->setCurrentIndex(combo->count() - 1);
    }
    connectPlateTypeCombo(true);
}

void MaterSetWidget::updatePlateState()
{
    if (!m_pPlateTypeCombo)
        return;
    QComboBox* combo = m_pPlateTypeCombo;
    combo->setEnabled(!m_elementInfos.isEmpty());
    connectPlateTypeCombo(false);
    int sel = combo->currentIndex();
    combo->clear();

    const double tallest = roundTo2(getMaxElementRect().height() / U);
    for (STRUCT_BASE_PLATE_DATA plate : Common::Instance()->getBasePlateData()) {
        const QString label = plateTypeLabel(plate);
        if (label.isEmpty())
            continue;
        if (isNone(plate))
            plate.height = m_plateData.height;
        const int at = combo->findText(label, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (at < 0) {
            combo->addItem(label, QVariant::fromValue(plate));
        } else if (isGeneral(plate)) {
            const auto kept = itemRecord<STRUCT_BASE_PLATE_DATA>(combo, at);
            const double inner = roundTo2(kept.height - kept.border.top - kept.border.bottom - kept.contentOffset.top
                                          - kept.contentOffset.bottom);
            if (tallest >= inner)
                combo->setItemData(at, QVariant::fromValue(plate), Qt::UserRole);
        }
    }

    QList<bool> disabled;
    for (int i = 0; i < combo->count(); ++i)
        disabled << false;
    for (const ELEMENT_INFO& element : m_elementInfos) {
        QPainterPath upright = element.path;
        if (element.angle != 0.0f)
            upright = MatGeometry::rotationAbout(upright.boundingRect().center(), -element.angle).map(upright);
        QRectF r = upright.boundingRect();
        if (r.width() >= r.height() && roundTo2(r.width()) > roundTo2(m_contentRect.width()))
            r = QRectF(0, 0, r.height(), r.width());
        const double ew = roundTo2(r.width() / U);
        const double eh = roundTo2(r.height() / U);
        for (int i = 0; i < combo->count(); ++i) {
            const auto m = itemRecord<STRUCT_BASE_PLATE_DATA>(combo, i);
            bool fits = true;
            bool tested = true;
            if (isNone(m)) {
                fits = m_noneMatEnabled && fitsInto(ew, eh, m.width, m.height, m.contentOffset);
            } else if (isCard(m) || isGeneral(m)) {
                fits = false;
                if (isCard(m) ? m_cardMatEnabled : m_generalMatEnabled)
                    for (const STRUCT_ADAPTER_SIZES_DATA& a : m.adapterSizes)
                        fits = fits || fitsInto(ew, eh, a.width, a.height, m.contentOffset);
            } else {
                tested = false;
            }
            if (tested && !fits && !disabled.at(i)) {
                disabled[i] = true;
                combo->setItemData(i, 0, Qt::UserRole - 1);
                combo->setItemData(i, QBrush(QColor(0xC0, 0xC0, 0xC0)), Qt::BackgroundRole);
            }
            if (m.type == m_plateData.type
                && (!isGeneral(m) || (m.width == m_plateData.width && m.height == m_plateData.height)))
                sel = i;
        }
    }
    if (combo->count() > 0)
        combo->setCurrentIndex(sel);
    connectPlateTypeCombo(true);
}

bool MaterSetWidget::moveAbleByPlateData(const STRUCT_BASE_PLATE_DATA& plate) const
{
    if (!m_pPlateTypeCombo)
        return false;
    for (int i = 0; i < m_pPlateTypeCombo->count(); ++i)
        if (itemRecord<STRUCT_BASE_PLATE_DATA>(m_pPlateTypeCombo, i).type == plate.type)
            return true;
    return false;
}

void MaterSetWidget::setNoneItemData()
{
    if (!m_pPlateTypeCombo)
        return;
    for (int i = 0; i < m_pPlateTypeCombo->count(); ++i) {
        if (isNone(itemRecord<STRUCT_BASE_PLATE_DATA>(m_pPlateTypeCombo, i))) {
            m_pPlateTypeCombo->setItemData(i, QVariant::fromValue(m_plateData), Qt::UserRole);
            return;
        }
    }
}

// ---- the size list and the length row ------------------------------------------------

void MaterSetWidget::updateStackWidget(bool updateSize)
{
    if (!m_pPlateSizeCombo)
        return;
    QComboBox* combo = m_pPlateSizeCombo;
    connectPlateSizeCombo(false);
    combo->clear();
    const QRectF maxRect = getMaxElementRect();
    const double ew = roundTo2(maxRect.width() / U);
    const double eh = roundTo2(maxRect.height() / U);
    const STRUCT_EDGE_DATA& c = m_plateData.contentOffset;
    Common* common = Common::Instance();

    // The first listed size at least as large as the chosen one.
    auto chooseSize = [&](bool takeSingle) {
        for (int i = 0; i < combo->count(); ++i) {
            const auto a = itemRecord<STRUCT_ADAPTER_SIZES_DATA>(combo, i);
            if ((a.width >= m_adapterSizeData.width && a.height >= m_adapterSizeData.height)
                || (takeSingle && combo->count() == 1)) {
                combo->setCurrentIndex(i);
                if (updateSize)
                    m_adapterSizeData = a;
                return;
            }
        }
    };

    if (isGeneral(m_plateData) || isCard(m_plateData)) {
        if (!m_cutPadAfterPrinting || isCard(m_plateData)) {
            for (const STRUCT_ADAPTER_SIZES_DATA& a : m_plateData.adapterSizes)
                if (fitsInto(ew, eh, a.width, a.height, c))
                    combo->addItem(sizeText(a.width, a.height), QVariant::fromValue(a));
            chooseSize(isCard(m_plateData));
        } else {
            bool found = false;
            const bool k9 = common->currentMachineIsK9();
            for (const STRUCT_PAPER_DATA& p : common->getLocalPaperData()) {
                QList<STRUCT_ADAPTER_SIZES_DATA> shown;
                if (k9) {
                    for (const STRUCT_ADAPTER_SIZES_DATA& a : p.adapterSizes)
                        if (a.tag == m_plateData.spec && fitsInto(ew, eh, a.width, a.height, p.contentOffset))
                            shown << a;
                } else {
                    STRUCT_EDGE_DATA inset;
                    inset.left = p.border.left + p.contentOffset.left;
                    inset.top = p.border.top + p.contentOffset.top;
                    inset.right = p.border.right + p.contentOffset.right;
                    inset.bottom = p.border.bottom + p.contentOffset.bottom;
                    STRUCT_ADAPTER_SIZES_DATA own;
                    own.width = p.width;
                    own.height = p.height;
                    if (fitsInto(ew, eh, p.width, p.height, inset))
                        shown << own;
                }
                for (const STRUCT_ADAPTER_SIZES_DATA& a : shown) {
                    combo->addItem(sizeText(a.width, a.height, QStringLiteral(" (%1)").arg(p.name)),
                                   QVariant::fromValue(p));
                    if (p.width == m_paperData.width && p.height == m_paperData.height) {
                        combo->setCurrentIndex(combo->count() - 1);
                        found = true;
                        if (updateSize)
                            m_paperData = p;
                    }
                }
            }
            if (!found) {
                for (int i = 0; i < combo->count(); ++i) {
                    const auto p = itemRecord<STRUCT_PAPER_DATA>(combo, i);
                    if (p.width >= ew && p.height >= eh) {
                        combo->setCurrentIndex(i);
                        m_paperData = p;
                        break;
                    }
                }
            }
        }
        if (m_pPlateSizeLabel)
            m_pPlateSizeLabel->setText(combo->currentText());
        if (m_pSizeStack)
            m_pSizeStack->setCurrentIndex(0);
    } else if (isNone(m_plateData)) {
        if (updateSize) {
            const QRectF all = getAllElementRect();
            double length = (all.height() + c.top * U + c.bottom * U) / U;
            length = qBound(double(kNoMatMinLength), length, noMatMaxLength());
            m_plateData.height = length;
        }
        if (m_pLengthWidthLabel) {
            m_pLengthWidthLabel->setText(lengthText(m_plateData.width));
            m_pLengthEdit->setText(lengthText(m_plateData.height));
            refreshLengthLabel(false);
        }
        m_adapterSizeData.width = m_plateData.width;
        m_adapterSizeData.height = m_plateData.height;
        setNoneItemData();
        if (m_pSizeStack)
            m_pSizeStack->setCurrentIndex(1);
    }
    connectPlateSizeCombo(true);
}

// The size label of the length row: width "x" length unit, or with the unit
// after both numbers.
void MaterSetWidget::refreshLengthLabel(bool unitAfterBoth)
{
    if (!m_pPlateSizeLabel || !m_pLengthWidthLabel)
        return;
    const QString unit = m_pLengthUnitLabel->text();
    m_pPlateSizeLabel->setText(NumberText::shownSize(m_pLengthWidthLabel->text() + (unitAfterBoth ? unit : QString())
                                                     + QStringLiteral("x") + m_pLengthEdit->text() + unit));
}

// ---- content rectangle and lookups ---------------------------------------------------

STRUCT_ADAPTER_SIZES_DATA MaterSetWidget::getK9AdapaterData(const QString& tag) const
{
    return CardGeometry::sizeWithTag(m_paperData.adapterSizes, tag);
}

STRUCT_ADAPTER_SIZES_DATA MaterSetWidget::getK9ContentData(const QString& tag) const
{
    return CardGeometry::sizeWithTag(m_paperData.contentSizes, tag);
}

QRectF MaterSetWidget::getContentRect()
{
    const STRUCT_BASE_PLATE_DATA& m = m_plateData;
    const STRUCT_EDGE_DATA& b = m.border;
    const STRUCT_EDGE_DATA& c = m.contentOffset;
    const STRUCT_EDGE_DATA& pb = m_paperData.border;
    const STRUCT_EDGE_DATA& pc = m_paperData.contentOffset;
    const bool k9 = Common::Instance()->currentMachineIsK9();
    double sw = m_adapterSizeData.width;
    double sh = m_adapterSizeData.height;
    if (m_cutPadAfterPrinting && k9) {
        const STRUCT_ADAPTER_SIZES_DATA s = getK9ContentData(m.spec);
        sw = s.width;
        sh = s.height;
    } else if (m_cutPadAfterPrinting) {
        sw = m_paperData.width;
        sh = m_paperData.height;
    } else if (isNone(m)) {
        sh = noMatMaxLength();
    }
    const double W = sw * U;
    const double H = sh * U;
    auto r = [](double x, double y, double w, double h) {
        return QRectF(roundTo2(x), roundTo2(y), roundTo2(w), roundTo2(h));
    };
    if ((isGeneral(m) && !m_cutPadAfterPrinting) || isCard(m)) {
        m_contentRect =
            r((b.left + c.left) * U, (b.top + c.top) * U, W - (c.right + c.left) * U, H - (c.bottom + c.top) * U);
    } else if (isGeneral(m) && k9) {
        m_contentRect = r((b.left + pc.left) * U, (b.top + pc.top) * U, W, H);
    } else if (isGeneral(m)) {
        m_contentRect =
            r((b.left + pb.left + pc.left) * U, (b.top + pb.top + pc.top) * U,
              W - (pb.right + pb.left + pc.right + pc.left) * U, H - (pb.bottom + pb.top + pc.bottom + pc.top) * U);
    } else if (isNone(m)) {
        m_contentRect =
            QRectF((b.left + c.left) * U, (b.top + c.top) * U, W - (c.right + c.left) * U, H - (c.bottom + c.top) * U);
    }
    return m_contentRect;
}

QString MaterSetWidget::getPlateTyle() const
{
    if (isNone(m_plateData))
        return QStringLiteral("NoneBasePlate");
    if (isCard(m_plateData))
        return QStringLiteral("CardBasePlate");
    return QStringLiteral("GeneralBasePlate");
}

QPageSize MaterSetWidget::getPapcrSize() const
{
    if (!m_cutPadAfterPrinting || !m_pPlateSizeCombo || m_pPlateSizeCombo->count() == 0)
        return QPageSize(QPageSize::A4);
    const QString name = itemRecord<STRUCT_PAPER_DATA>(m_pPlateSizeCombo, m_pPlateSizeCombo->currentIndex()).name;
    static const QHash<QString, QPageSize::PageSizeId> sizes = {
        {QStringLiteral("A4"), QPageSize::A4},       {QStringLiteral("Letter"), QPageSize::Letter},
        {QStringLiteral("Legal"), QPageSize::Legal}, {QStringLiteral("Tabloid"), QPageSize::Tabloid},
        {QStringLiteral("A3"), QPageSize::A3},       {QStringLiteral("A5"), QPageSize::A5},
    };
    return QPageSize(sizes.value(name, QPageSize::A4));
}

void MaterSetWidget::slot_buttonGroupCilcked(QAbstractButton*)
{
    emit sig_mirror();
}

// ---- the user's choices --------------------------------------------------------------

void MaterSetWidget::followPlate(const STRUCT_BASE_PLATE_DATA& reference, const STRUCT_ADAPTER_SIZES_DATA& size)
{
    for (auto it = m_elementInfos.begin(); it != m_elementInfos.end(); ++it) {
        ELEMENT_INFO& e = it.value();
        if (e.plateData.type == reference.type && e.plateData.materColor == reference.materColor && e.followPlate) {
            e.plateData = m_plateData;
            e.adapterSize = size;
        }
    }
}

void MaterSetWidget::slot_plateChanged(int index)
{
    if (!m_pPlateTypeCombo || index < 0 || index >= m_pPlateTypeCombo->count())
        return;
    m_prePlateData = m_plateData;
    STRUCT_BASE_PLATE_DATA n = itemRecord<STRUCT_BASE_PLATE_DATA>(m_pPlateTypeCombo, index);
    if (isGeneral(n)) {
        const double w = roundTo2(n.width - (n.border.left + n.border.right));
        const double h = roundTo2(n.height - (n.border.top + n.border.bottom));
        for (const STRUCT_ADAPTER_SIZES_DATA& a : n.adapterSizes) {
            if (roundTo2(a.width) == w && roundTo2(a.height) == h) {
                m_adapterSizeData = a;
                break;
            }
        }
    }
    n.materColor = m_plateData.materColor;
    n.materColorAlpha = m_plateData.materColorAlpha;
    m_plateData = n;
    updateStackWidget(true);

    if (isGeneral(n) || isCard(n)) {
        connectPlateSizeCombo(false);
        for (int i = 0; i < m_pPlateSizeCombo->count(); ++i) {
            bool same;
            if (m_cutPadAfterPrinting && isGeneral(n)) {
                const auto p = itemRecord<STRUCT_PAPER_DATA>(m_pPlateSizeCombo, i);
                same = p.width == m_paperData.width && p.height == m_paperData.height;
            } else {
                const auto a = itemRecord<STRUCT_ADAPTER_SIZES_DATA>(m_pPlateSizeCombo, i);
                same = a.width == m_adapterSizeData.width && a.height == m_adapterSizeData.height;
            }
            if (same) {
                m_pPlateSizeCombo->setCurrentIndex(i);
                break;
            }
        }
        connectPlateSizeCombo(true);
        if (m_pSizeStack && m_pSizeStack->count() > 0)
            m_pSizeStack->setCurrentIndex(0);
    } else {
        m_pLengthEdit->setText(lengthText(m_plateData.height));
        m_pLengthWidthLabel->setText(lengthText(m_plateData.width));
        refreshLengthLabel(true);
        m_adapterSizeData.width = m_plateData.width;
        m_adapterSizeData.height = m_plateData.height;
        m_pSizeStack->setCurrentIndex(1);
    }
    followPlate(m_prePlateData, m_adapterSizeData);
    emit sig_plateChange(m_plateData);
}

void MaterSetWidget::slot_plateSizeChanged(int index)
{
    if (!m_pPlateSizeCombo || index < 0 || index >= m_pPlateSizeCombo->count())
        return;
    const QList<STRUCT_BASE_PLATE_DATA> mats = Common::Instance()->getBasePlateData();
    if (m_cutPadAfterPrinting) {
        m_paperData = itemRecord<STRUCT_PAPER_DATA>(m_pPlateSizeCombo, index);
        const bool k9 = Common::Instance()->currentMachineIsK9();
        const double needed = k9 ? getK9AdapaterData(m_plateData.spec).height : m_paperData.height;
        for (STRUCT_BASE_PLATE_DATA t : mats) {
            if (!isGeneral(t) || t.height < needed || (k9 && t.spec != m_plateData.spec))
                continue;
            t.color = m_plateData.color;
            t.materColor = m_plateData.materColor;
            m_plateData = t;
            break;
        }
        emit sig_materChange(m_index, m_paperData);
        return;
    }
    const STRUCT_ADAPTER_SIZES_DATA a = itemRecord<STRUCT_ADAPTER_SIZES_DATA>(m_pPlateSizeCombo, index);
    m_adapterSizeData = a;
    if (isNone(m_plateData)) {
        followPlate(m_plateData, m_adapterSizeData);
        emit sig_plateChange(m_plateData);
        return;
    }
    const bool general = isGeneral(m_plateData);
    const QString kind = general ? QStringLiteral("General") : QStringLiteral("Card");
    for (STRUCT_BASE_PLATE_DATA t : mats) {
        if (t.type != kind || t.height < a.height)
            continue;
        t.materColor = m_plateData.materColor;
        t.materColorAlpha = m_plateData.materColorAlpha;
        m_plateData = t;
        break;
    }
    followPlate(m_plateData, a);
    emit sig_plateSizeChange(m_index, a, general);
}

// ---- sizes and papers set by the make page ---------------------------------------------

void MaterSetWidget::setAdapterSizeData(const STRUCT_ADAPTER_SIZES_DATA& size)
{
    if (m_cutPadAfterPrinting)
        return;
    m_adapterSizeData = size;
    if (isNone(m_plateData) && m_pLengthEdit) {
        m_pLengthEdit->setText(lengthText(size.height));
        refreshLengthLabel(false);
        m_plateData.width = size.width;
        m_plateData.height = size.height;
        setNoneItemData();
    } else if (m_pPlateSizeCombo) {
        connectPlateSizeCombo(false);
        for (int i = 0; i < m_pPlateSizeCombo->count(); ++i) {
            const auto a = itemRecord<STRUCT_ADAPTER_SIZES_DATA>(m_pPlateSizeCombo, i);
            if (a.width >= size.width && a.height >= size.height) {
                m_pPlateSizeCombo->setCurrentIndex(i);
                break;
            }
        }
        connectPlateSizeCombo(true);
        if (m_pPlateSizeLabel)
            m_pPlateSizeLabel->setText(m_pPlateSizeCombo->currentText());
    }
    followPlate(m_plateData, m_adapterSizeData);
    updatePlatePixmap();
    m_canvasImageDirty = true;
    m_pcImageDirty = true;
    update();
}

void MaterSetWidget::setPaperData(const STRUCT_PAPER_DATA& paper)
{
    if (!m_cutPadAfterPrinting)
        return;
    m_paperData = paper;
    if (!m_pPlateSizeCombo)
        return;
    connectPlateSizeCombo(false);
    for (int i = 0; i < m_pPlateSizeCombo->count(); ++i) {
        const auto p = itemRecord<STRUCT_PAPER_DATA>(m_pPlateSizeCombo, i);
        if (p.width == paper.width && p.height == paper.height) {
            m_pPlateSizeCombo->setCurrentIndex(i);
            break;
        }
    }
    connectPlateSizeCombo(true);
}

// ---- the length row and the unit switch ----------------------------------------------

void MaterSetWidget::onLengthEditingFinished()
{
    applyTypedLength(true);
}

void MaterSetWidget::onFocusChanged(QWidget* old, QWidget* now)
{
    if (!m_pLengthEdit)
        return;
    if (old == m_pLengthEdit)
        applyTypedLength(false);
    else if (now == m_pLengthEdit)
        focusText() = m_pLengthEdit->text();
}

void MaterSetWidget::applyTypedLength(bool enterPath)
{
    const bool inch = Common::Instance()->getMetric();
    if (enterPath && m_elementInfos.isEmpty()) {
        m_pLengthEdit->setText(lengthText(m_adapterSizeData.height));
        return;
    }
    bool ok = false;
    const double typed = NumberText::parse(m_pLengthEdit->text(), &ok);
    if (!ok) {
        // A text that is no number (left behind when the field lost the
        // focus) changes nothing: the field shows the length again.
        m_pLengthEdit->setText(lengthText(m_adapterSizeData.height));
        return;
    }
    // Bounded before it becomes a float: far above every longest length.
    float v = float(qBound(-kTypedLengthBound, typed, kTypedLengthBound));
    if (inch)
        v = float(v / kInchPerCm);
    if (double(v) == m_adapterSizeData.height) {
        qCDebug(lcDorvik) << "修改无垫板长度：" << m_adapterSizeData.height << m_pLengthEdit->text();
        return;
    }
    const double need =
        m_plateData.contentOffset.top * U + m_plateData.contentOffset.bottom * U + getMaxElementRect().height();
    if (enterPath)
        qCDebug(lcDorvik) << "no-mat length typed" << v * U << "needed" << need;
    const float needCm = float(need / U);
    const float l = need > v * U ? needCm : v;
    const double maxLength = noMatMaxLength();
    double length;
    if (l < kNoMatMinLength) {
        m_pLengthEdit->setText(lengthText(kNoMatMinLength));
        length = kNoMatMinLength;
    } else if (l > maxLength) {
        m_pLengthEdit->setText(lengthText(maxLength));
        length = maxLength;
        m_plateData.width = m_adapterSizeData.width;
        setNoneItemData();
    } else if (need >= v * U) {
        if (enterPath) {
            m_pLengthEdit->setText(lengthText(needCm));
            length = needCm;
        } else {
            const double shown = NumberText::parse(focusText());
            m_pLengthEdit->setText(NumberText::number(shown, 2));
            length = inch ? shown / kInchPerCm : shown;
        }
    } else {
        length = v;
    }
    m_plateData.height = length;
    m_adapterSizeData.height = length;
    followPlate(m_plateData, m_adapterSizeData);
    emit sig_plateSizeChange(m_index, m_adapterSizeData, true);
    updatePlatePixmap();
    m_canvasImageDirty = true;
    if (enterPath)
        m_pcImageDirty = true;
    update();
}

void MaterSetWidget::metricChange(bool inch)
{
    const double f = inch ? kInchPerCm : 1.0;
    const QString unit = inch ? tr("cut_Inch") : tr("cut_cm");
    if (!isNone(m_plateData)) {
        if (!m_pPlateSizeCombo || m_pPlateSizeCombo->count() == 0)
            return;
        const bool k9 = Common::Instance()->currentMachineIsK9();
        for (int i = 0; i < m_pPlateSizeCombo->count(); ++i) {
            double w;
            double h;
            QString tail;
            if (m_cutPadAfterPrinting) {
                const auto p = itemRecord<STRUCT_PAPER_DATA>(m_pPlateSizeCombo, i);
                w = p.width;
                h = p.height;
                if (k9) {
                    const STRUCT_ADAPTER_SIZES_DATA a = CardGeometry::sizeWithTag(p.adapterSizes, m_plateData.spec);
                    w = a.width;
                    h = a.height;
                }
                tail = QStringLiteral(" ") + p.name;
            } else {
                const auto a = itemRecord<STRUCT_ADAPTER_SIZES_DATA>(m_pPlateSizeCombo, i);
                w = a.width;
                h = a.height;
            }
            m_pPlateSizeCombo->setItemText(
                i, NumberText::shownSize(QStringLiteral("%1*%2%3").arg(Common::formatDouble(w * f, 2),
                                                                       Common::formatDouble(h * f, 2), unit)
                                         + tail));
        }
        return;
    }
    if (!m_pLengthEdit)
        return;
    m_pLengthValidator->setRange(inch ? 2.49 : double(kNoMatMinLength), m_plateData.height * f);
    m_pLengthWidthLabel->setText(NumberText::number(m_adapterSizeData.width * f, 2));
    m_pLengthEdit->setText(NumberText::number(m_adapterSizeData.height * f, 2));
    m_pLengthUnitLabel->setText(unit);
    refreshLengthLabel(false);
}
