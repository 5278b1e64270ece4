#pragma once
// Path segments of the SVG model: one object per drawing command. A path
// outline is an array of segment pointers that owns its segments (delete
// each through the virtual destructor); the array keeps the pointers of one
// outline together, where a linked list made one more allocation per
// segment and scattered them. The segments themselves come from blocks of
// a few kilobytes that each thread fills in turn (see operator new): reading
// a path makes no allocation per segment, and its segments lie side by side.
//
// Each kind writes its own text (Encode / EncodeText). The parse type picks
// the form: 0 the spaced form with two decimals ("M3.14 2.00"), 1 the comma
// form ("M3,2" for moves and lines, two decimals for curves).

#include <cstddef>
#include <string>
#include <vector>

class CSVGPathSeg {
public:
    enum Type : unsigned short {
        PATHSEG_MOVETO = 0,
        PATHSEG_LINETO = 2,
        PATHSEG_CURVETO_CUBIC = 4,
        PATHSEG_CURVETO_QUADRATIC = 6,
        PATHSEG_ARC = 8,
        PATHSEG_CURVETO_CUBIC_SMOOTH = 14,
        PATHSEG_CURVETO_QUADRATIC_SMOOTH = 16,
        PATHSEG_CLOSEPATH = 18,
    };

    virtual ~CSVGPathSeg() = default;

    // Segments are placed one after another in the block the making thread
    // fills; a block is released when its last segment is deleted, on any
    // thread.
    static void* operator new(size_t size);
    static void operator delete(void* segment, size_t size);

    // Writes the segment text, zero-terminated, into the caller's buffer of
    // `size` wide characters and returns the number of characters written.
    // A kind that has no text for its parse type leaves the buffer as it was
    // and returns 0. A text longer than size - 1 is cut to fit.
    virtual int Encode(wchar_t* buffer, int size);
    // The segment text in a string of its own (empty when the kind writes
    // nothing for its parse type).
    virtual std::wstring EncodeText() = 0;

    unsigned short getType() const { return m_type; }
    int getParseType() const { return m_parseType; }
    void setParseType(int parseType) { m_parseType = parseType; }

protected:
    explicit CSVGPathSeg(unsigned short type) : m_type(type) {}

private:
    unsigned short m_type;
    int m_parseType = 0;
};

using CSVGPathSegList = std::vector<CSVGPathSeg*>;

// Deletes every segment of the list and empties it.
void deletePathSegList(CSVGPathSegList& list);

// A segment that ends at the point (x, y); the curves add their controls.
class CSVGPathSegTo : public CSVGPathSeg {
public:
    float x = 0.0f;
    float y = 0.0f;

protected:
    explicit CSVGPathSegTo(unsigned short type) : CSVGPathSeg(type) {}
    CSVGPathSegTo(unsigned short type, float px, float py) : CSVGPathSeg(type), x(px), y(py) {}
};

class CSVGPathSegMoveto : public CSVGPathSegTo {
public:
    CSVGPathSegMoveto() : CSVGPathSegTo(PATHSEG_MOVETO) {}
    CSVGPathSegMoveto(float px, float py) : CSVGPathSegTo(PATHSEG_MOVETO, px, py) {}
    std::wstring EncodeText() override;
};

class CSVGPathSegLineto : public CSVGPathSegTo {
public:
    CSVGPathSegLineto() : CSVGPathSegTo(PATHSEG_LINETO) {}
    CSVGPathSegLineto(float px, float py) : CSVGPathSegTo(PATHSEG_LINETO, px, py) {}
    std::wstring EncodeText() override;
};

// The end point is stored first; the text lists the controls first (SVG order).
// A parse type other than 0 and 1 is turned into 1 when the text is written.
class CSVGPathSegCurvetoCubic : public CSVGPathSegTo {
public:
    CSVGPathSegCurvetoCubic() : CSVGPathSegTo(PATHSEG_CURVETO_CUBIC) {}
    std::wstring EncodeText() override;

    float ctrl1X = 0.0f;
    float ctrl1Y = 0.0f;
    float ctrl2X = 0.0f;
    float ctrl2Y = 0.0f;
};

class CSVGPathSegCurvetoQuadratic : public CSVGPathSegTo {
public:
    CSVGPathSegCurvetoQuadratic() : CSVGPathSegTo(PATHSEG_CURVETO_QUADRATIC) {}
    std::wstring EncodeText() override;

    float ctrl1X = 0.0f;
    float ctrl1Y = 0.0f;
};

// Elliptical arc; writes text only with parse type 0.
class CSVGPathSegArc : public CSVGPathSegTo {
public:
    CSVGPathSegArc() : CSVGPathSegTo(PATHSEG_ARC) {}
    std::wstring EncodeText() override;

    float r1 = 0.0f;
    float r2 = 0.0f;
    float angle = 0.0f;
    unsigned char largeArcFlag = 0;
    unsigned char sweepFlag = 0;
};

class CSVGPathSegCurvetoCubicSmooth : public CSVGPathSegTo {
public:
    CSVGPathSegCurvetoCubicSmooth() : CSVGPathSegTo(PATHSEG_CURVETO_CUBIC_SMOOTH) {}
    std::wstring EncodeText() override;

    float ctrl2X = 0.0f;
    float ctrl2Y = 0.0f;
};

// Smooth quadratic: has no text of its own (see the path writers).
class CSVGPathSegCurvetoQuadraticSmooth : public CSVGPathSegTo {
public:
    CSVGPathSegCurvetoQuadraticSmooth() : CSVGPathSegTo(PATHSEG_CURVETO_QUADRATIC_SMOOTH) {}
    std::wstring EncodeText() override;
};

// Close: writes "Z". Its x and y are -100000 and are never a point.
class CSVGPathSegClosePath : public CSVGPathSegTo {
public:
    CSVGPathSegClosePath() : CSVGPathSegTo(PATHSEG_CLOSEPATH, -100000.0f, -100000.0f) {}
    std::wstring EncodeText() override;
};
