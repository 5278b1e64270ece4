#pragma once
// Where the compliance checks of the element model read the current machine
// family, the mats of its series, the default mat and the default paper.
// By default that is the base library's Common singleton; a test may install
// a source of its own (fixture mats and papers) and remove it again. The
// installed source is read on the thread that owns the element tree.

#include "PlateData.h"

#include <QList>
#include <QSizeF>
#include <QString>

class CSVGElement;

class CSVGComplianceSource {
public:
    virtual ~CSVGComplianceSource() = default;

    virtual bool currentMachineIsK7() const;
    virtual bool currentMachineIsK8() const;
    virtual bool currentMachineIsK9() const;
    virtual QList<STRUCT_BASE_PLATE_DATA> getBasePlateData() const;
    virtual STRUCT_BASE_PLATE_DATA getDefaultPlateData() const;
    virtual STRUCT_PAPER_DATA getDefaultPaperData() const;

    // The installed source, else the one reading Common.
    static const CSVGComplianceSource& current();
    // Installs a source (not owned); null restores the Common one.
    static void install(const CSVGComplianceSource* source);
};

// Rules the size checks of elements and of the document share. Lengths are
// centimetres.
namespace compliance {

// Canvas units per centimetre.
constexpr double kUnitsPerCm = 28.35;
// The value written with two decimals in fixed notation and read back: every
// length is rounded this way before it is compared.
double fix2(double value);
// Ripple and the tool cut types (embossing, hole, sunken, sculpture,
// scoring, foil transfer): the work that goes on special mats.
bool isSpecialToolCutType(const QString& ctype);
// The printable area of the default paper, each side through fix2: on a
// K9-family machine the paper's content size tagged with a "General" default
// mat's spec (else the largest content size); on other machines the paper
// less its borders and content offsets. (0, 0) when the data have none.
QSizeF usablePaperSize(const CSVGComplianceSource& source);

// While one lives on a thread, the size checks there remember the verdict of
// each leaf they measure: the report of a group measures every leaf once
// for the group and once more for the leaf's own record. The cut-type checks
// there ask for the machine family once. Only for spans in which no element
// and no machine changes. Nested scopes share the outermost one's memory.
class SizeVerdictScope {
public:
    SizeVerdictScope();
    ~SizeVerdictScope();
    SizeVerdictScope(const SizeVerdictScope&) = delete;
    SizeVerdictScope& operator=(const SizeVerdictScope&) = delete;
    struct Memo;

private:
    Memo* m_memo;
};

// The size verdict of one record being filled while a SizeVerdictScope
// lives, made before anything else of the record. A group (an element whose
// size check walks its leaves) has the verdict of its first failing leaf,
// in the order its size check walks them: each leaf is measured when its own
// record starts, while it is at hand, and the group's verdict is told once
// the records of its children are filled. A leaf is measured only where the
// group's own check would have come to it (no leaf before it failed), so
// the verdicts are those IsComplianceSize gives. Records are filled from one
// record into its children, outermost first.
class RecordSizeVerdict {
public:
    explicit RecordSizeVerdict(CSVGElement* element);
    ~RecordSizeVerdict();
    RecordSizeVerdict(const RecordSizeVerdict&) = delete;
    RecordSizeVerdict& operator=(const RecordSizeVerdict&) = delete;

    // Whether the record's verdict is the group's, told by groupVerdict().
    bool isGroup() const { return m_group >= 0; }
    // The group's verdict, once the records of its children are filled.
    QString groupVerdict() const;
    // Whether the record is a path's that was measured as it started: its
    // verdict, told by ownVerdict(), is then what its IsComplianceSize
    // gives.
    bool hasOwnVerdict() const { return m_hasOwnVerdict; }
    QString ownVerdict() const { return m_ownVerdict; }

private:
    SizeVerdictScope::Memo* m_memo = nullptr;
    int m_group = -1;
    bool m_hasOwnVerdict = false;
    QString m_ownVerdict;
};

}  // namespace compliance
