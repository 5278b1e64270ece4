#pragma once
// The records of the rows of a whole design (getCanvasELementData) are
// filled in one go: while a RecordPaintScope made for a design without any
// gradient or pattern lives on a thread, the records filled there leave
// their paint markup (STRUCT_ELEMENT_DATA::paint) empty without reading
// each shape's paint, as it would come out. Elsewhere every record reads
// its shape's paint.

class CSVGElement;

class RecordPaintScope {
public:
    // `design` is the root the records are filled from.
    explicit RecordPaintScope(CSVGElement* design);
    ~RecordPaintScope();
    RecordPaintScope(const RecordPaintScope&) = delete;
    RecordPaintScope& operator=(const RecordPaintScope&) = delete;

    // Whether a record filled on this thread now may leave its paint out.
    static bool paintLeftOut();

private:
    const bool m_outer;
};
