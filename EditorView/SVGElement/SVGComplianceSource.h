#pragma once
// Where the compliance checks of the element model read the current machine
// family, the mats of its series, the default mat and the default paper.
// By default that is the base library's Common singleton; a test may install
// a source of its own (fixture mats and papers) and remove it again. The
// installed source is read on the thread that owns the element tree.

#include "PlateData.h"

#include <QList>

class CSVGComplianceSource
{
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
