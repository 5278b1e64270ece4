#pragma once
// Path segments of the SVG model: one heap object per drawing command. A path
// outline is an array of segment pointers that owns its segments (delete
// each through the virtual destructor); the array keeps the pointers of one
// outline together, where a linked list made one more allocation per
// segment and scattered them.
//
// Each kind writes its own text (Encode / EncodeText). The parse type picks
// the form: 0 the spaced form with two decimals ("M3.14 2.00"), 1 the comma
// form ("M3,2" for moves and lines, two decimals for curves).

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

class CSVGPathSegMoveto : public CSVGPathSeg {
public:
    CSVGPathSegMoveto() : CSVGPathSeg(PATHSEG_MOVETO) {}
    CSVGPathSegMoveto(float px, float py) : CSVGPathSeg(PATHSEG_MOVETO), x(px), y(py) {}
    std::wstring EncodeText() override;

    float x = 0.0f;
    float y = 0.0f;
};

class CSVGPathSegLineto : public CSVGPathSeg {
public:
    CSVGPathSegLineto() : CSVGPathSeg(PATHSEG_LINETO) {}
    CSVGPathSegLineto(float px, float py) : CSVGPathSeg(PATHSEG_LINETO), x(px), y(py) {}
    std::wstring EncodeText() override;

    float x = 0.0f;
    float y = 0.0f;
};

// The end point is stored first; the text lists the controls first (SVG order).
// A parse type other than 0 and 1 is turned into 1 when the text is written.
class CSVGPathSegCurvetoCubic : public CSVGPathSeg {
public:
    CSVGPathSegCurvetoCubic() : CSVGPathSeg(PATHSEG_CURVETO_CUBIC) {}
    std::wstring EncodeText() override;

    float x = 0.0f;
    float y = 0.0f;
    float ctrl1X = 0.0f;
    float ctrl1Y = 0.0f;
    float ctrl2X = 0.0f;
    float ctrl2Y = 0.0f;
};

class CSVGPathSegCurvetoQuadratic : public CSVGPathSeg {
public:
    CSVGPathSegCurvetoQuadratic() : CSVGPathSeg(PATHSEG_CURVETO_QUADRATIC) {}
    std::wstring EncodeText() override;

    float x = 0.0f;
    float y = 0.0f;
    float ctrl1X = 0.0f;
    float ctrl1Y = 0.0f;
};

// Elliptical arc; writes text only with parse type 0.
class CSVGPathSegArc : public CSVGPathSeg {
public:
    CSVGPathSegArc() : CSVGPathSeg(PATHSEG_ARC) {}
    std::wstring EncodeText() override;

    float x = 0.0f;
    float y = 0.0f;
    float r1 = 0.0f;
    float r2 = 0.0f;
    float angle = 0.0f;
    unsigned char largeArcFlag = 0;
    unsigned char sweepFlag = 0;
};

class CSVGPathSegCurvetoCubicSmooth : public CSVGPathSeg {
public:
    CSVGPathSegCurvetoCubicSmooth() : CSVGPathSeg(PATHSEG_CURVETO_CUBIC_SMOOTH) {}
    std::wstring EncodeText() override;

    float x = 0.0f;
    float y = 0.0f;
    float ctrl2X = 0.0f;
    float ctrl2Y = 0.0f;
};

// Smooth quadratic: has no text of its own (see the path writers).
class CSVGPathSegCurvetoQuadraticSmooth : public CSVGPathSeg {
public:
    CSVGPathSegCurvetoQuadraticSmooth() : CSVGPathSeg(PATHSEG_CURVETO_QUADRATIC_SMOOTH) {}
    std::wstring EncodeText() override;

    float x = 0.0f;
    float y = 0.0f;
};

// Close: writes "Z". Its x and y are -100000 and are never a point.
class CSVGPathSegClosePath : public CSVGPathSeg {
public:
    CSVGPathSegClosePath() : CSVGPathSeg(PATHSEG_CLOSEPATH) {}
    std::wstring EncodeText() override;

    float x = -100000.0f;
    float y = -100000.0f;
};
