#pragma once
// 2-D affine transform of the SVG model: [a c e; b d f; 0 0 1], so a point
// (x, y) maps to (a*x + c*y + e, b*x + d*y + f). Entries are single precision.
//
// Operations without the "L" prefix multiply the new transform on the right
// (it acts first, in the matrix's local coordinates, as SVG transform lists
// do); the "L" forms multiply on the left (it acts last, in the outer
// coordinates). Angles are in degrees. The text field holds the transform
// text last given to setText; every member that changes the entries clears
// it, except operator*=.

#include <string>

class CSVGMatrix {
public:
    CSVGMatrix() = default;
    CSVGMatrix(float ma, float mb, float mc, float md, float me, float mf) : a(ma), b(mb), c(mc), d(md), e(me), f(mf) {}
    // Copies the six entries; the copy's text is empty.
    CSVGMatrix(const CSVGMatrix& other);
    // Copies the six entries and empties the text.
    CSVGMatrix& operator=(const CSVGMatrix& other);
    virtual ~CSVGMatrix() = default;

    // Every entry within 0.0001 of the other's.
    bool operator==(const CSVGMatrix& other) const;
    bool operator!=(const CSVGMatrix& other) const { return !(*this == other); }

    // Identity with an empty text.
    void SetEmpty();
    // True when the matrix is the identity within 0.0001 per entry.
    bool IsEmpty() const;
    // Resets the process-wide staticmat to the identity and returns a copy.
    static CSVGMatrix getNullMatrix();

    // this := this x M
    void Add(const CSVGMatrix& m);
    void Translate(float dx, float dy);
    void Scale(float s);
    void Scale(float sx, float sy);
    void Rotate(float angle);
    void SkewX(float angle);
    void SkewY(float angle);
    void FlipX();
    void FlipY();
    // Same product as Add, text unchanged.
    CSVGMatrix& operator*=(const CSVGMatrix& m);

    // this := M x this
    void LAdd(const CSVGMatrix& m);
    void LTranslate(float dx, float dy);
    void LScale(float sx, float sy);
    void LRotate(float angle);

    // this x m as a new matrix; this one is unchanged.
    CSVGMatrix concat(const CSVGMatrix& m) const;
    // Replaces the matrix by its inverse. A singular matrix (determinant 0 or
    // not finite) has no inverse and is left unchanged.
    void Inverse();
    // Turns the x axis towards the vector (x, y): this := this x R(atan2(y, x)).
    // The zero vector leaves the entries unchanged. Clears the text.
    void RotateFromVector(float x, float y);

    // Reads an SVG transform list ("translate(10,20) scale(2)"): identity,
    // then each item in order. Items are separated by white space only; an
    // item without ")" is ignored.
    void setText(const std::wstring& text);
    // Applies one item such as "rotate(45,10,10" (without ")"). At most six
    // numbers are used; further ones are ignored. A null item does nothing.
    void parseMatrix(const wchar_t* item);
    // "matrix(a,b,c,d,e,f)" with each entry written by CSVGGlobal::ftostring4.
    std::wstring getText() const;
    // The text stored by setText (empty once the entries were changed).
    const std::wstring& storedText() const { return text; }

    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float e = 0.0f;
    float f = 0.0f;
    std::wstring text;

private:
    void multiplyRight(const CSVGMatrix& m);
    void multiplyLeft(const CSVGMatrix& m);
};

// Process-wide identity matrix, rewritten by CSVGMatrix::getNullMatrix.
extern CSVGMatrix staticmat;
