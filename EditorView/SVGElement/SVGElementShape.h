#pragma once
// CSVGElementShape: the base of every element shown on the design canvas
// (groups, links, basic shapes, paths, pictures, texts, use, the root svg,
// merges and distortions). It keeps the element's geometry in three painter
// paths (original, distorted, curved), its placement (translation, scale,
// rotation about a centre, rectangle) and transforms, its bounding box, the
// grid cells its document filed it in, and its selection and drawing flags.
// It implements the handle and rectangle hit tests, the bounding box of
// containers and the transform bookkeeping shared by all canvas elements.

#include "SVGElementStyleable.h"
#include "SVGPlainLook.h"
#include "SVGPointF.h"
#include "SVGRecordAttributes.h"
#include "SVGRectF.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <memory>
#include <vector>

class AreaManager;
class CActionComposite;
class CSVGTextServices;
class QPainter;

// Line kind a drawable keeps: 1 vertical segment, 2 horizontal segment,
// 3 open outline, 0 any other outline. Interpreted by the document.
typedef int LINE_TYPE;

// Handle codes answered by HitTest.
namespace SVGHandle {
enum : int {
    TopLeft = 100001,
    TopMiddle = 100002,
    TopRight = 100003,
    MiddleRight = 100004,
    BottomRight = 100005,
    BottomMiddle = 100006,
    BottomLeft = 100007,
    MiddleLeft = 100008,
    Rotate = 100009
};
}

class CSVGElementShape : public CSVGElementStyleable {
public:
    CSVGElementShape(CSVGDocument* document, const std::wstring& tagName, unsigned short nodeType);
    ~CSVGElementShape() override;
    void prefetchFreedBlocks() const override;

    bool IsShape() override { return true; }
    std::set<std::wstring> getAttrNames() override;

    // ---- Slots 20 to 26 ----------------------------------------------------
    virtual void Draw(QPainter* painter, const CSVGMatrix* matrix);
    virtual void resetpatternPath(int width, int height);
    virtual bool IsPtInShape(float x, int y, std::wstring& first, std::wstring& second);
    virtual bool IsShapeInRect(const CSVGRectF& rect);
    virtual int HitTest(int x, int y, const CSVGMatrix* matrix);
    virtual void resetPath();
    virtual void calBBox();

    // The shape's look when Draw paints it plainly, as Draw would paint it
    // now (and with what Draw does to the shape's flags); false for a shape
    // drawn another way: containers, merges drawing their children, uses,
    // pictures, texts, clipped shapes and fills of a paint server.
    bool plainLook(PlainLook& look);

    // A text painted as Draw paints it when it is not being edited, without
    // the curve guide: filled by its cut type (each run in its own paint)
    // and outlined with its cut type's pen, `scale` being the pixels per unit
    // of the painter's coordinates. Nothing for other shapes.
    void DrawTextLook(QPainter* painter, double scale);

    // The brush of the gradient or pattern the shape's fill names, as Draw
    // fills the outline with it (in the outline's coordinates, a paint of
    // the object's box spanning the outline as drawn, a text's paint in its
    // own space); no brush when the fill names none.
    QBrush paintServerFill();
    // What Draw fills the shape with, whatever its cut type: its colour,
    // else the paint server's brush above (no brush for neither).
    QBrush canvasFill();

    // Installs the clip paths of this element and its enclosing groups.
    void DoClipPath(QPainter* painter, const CSVGMatrix& matrix);

    // ---- Painter paths -------------------------------------------------------
    // Display path: distorted, else curved, else the original rebuilt by
    // resetPath (a text is not rebuilt here).
    QPainterPath& GetPainterPath();
    QPainterPath& GetOriginalPath() { return m_originalPath; }
    QPainterPath& GetDistortPath() { return m_distortPath; }
    QPainterPath& getCurvedPath() { return m_curvedPath; }
    void setPath(const QPainterPath& path) { m_originalPath = path; }
    void setDistortPath(const QPainterPath& path) { m_distortPath = path; }
    void setCurvedPath(const QPainterPath& path);
    QPainterPath GetMergePath();
    QList<QPainterPath> GetAllPath();
    bool IsClosePath() const;
    // Maps the outlines (original and distorted) by `transform`.
    void updateTransfrom(const QTransform& transform);
    // What updateTransfrom does to one outline.
    static void moveOutline(QPainterPath& path, const QTransform& transform);

    // ---- Boxes ------------------------------------------------------------------
    CSVGRectF getBBox();
    void resetBBox() { m_bbox.Empty(); }
    QRectF getRect() const { return m_rect; }
    void setRect(const QRectF& rect) { m_rect = rect; }
    // Rectangle attributes left to be written later (an import writes them
    // where the shape ends up); any write of them drops what is left.
    void deferRectAttributes(const QRectF& rect)
    {
        m_pendingRectAttributes = rect;
        m_rectAttributesPending = true;
    }
    bool takeDeferredRectAttributes(QRectF& rect)
    {
        if (!m_rectAttributesPending)
            return false;
        rect = m_pendingRectAttributes;
        m_rectAttributesPending = false;
        return true;
    }
    void dropDeferredRectAttributes() { m_rectAttributesPending = false; }
    // Writes "rect-x", "rect-y", "rect-width" and "rect-height" of `rect`
    // into `e` as setFloatAttributeAt sets them, the element and its
    // document told once, with the last of the four; a shape drops what was
    // left to be written.
    static void writeRectAttributes(CSVGElement* e, const QRectF& rect);
    QRectF getMatrixRect() const;
    CSVGRectF getMatrixBBox() const;
    QRectF getBoundingRect();
    QPointF getShapePos();
    // The top-left corner of the bounding box of the visible leaf outlines
    // (getShapePos is this corner truncated toward zero).
    QPointF getShapeCorner();

    // ---- Placement ----------------------------------------------------------------
    CSVGPointF getTranslate() const { return m_translate; }
    void setTranslate(const CSVGPointF& t) { m_translate = t; }
    void setScale(float x, float y)
    {
        m_scaleX = x;
        m_scaleY = y;
    }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    void setRotate(float degrees) { m_rotate = degrees; }
    float getRotate() const { return m_rotate; }
    void setCenter(const QPointF& c) { m_center = c; }
    QPointF getCenter() const { return m_center; }

    // ---- Transforms ----------------------------------------------------------------
    void setTranslateMatrix(const QTransform& t);
    void setScaleMatrix(const QTransform& t);
    void setRotateMatrix(const QTransform& t);
    QTransform getTranslateMatrix() const { return transforms().translate; }
    QTransform getScaleMatrix() const { return transforms().scale; }
    QTransform getRotateMatrix() const { return transforms().rotate; }
    QTransform getTotalQTransform() const { return transforms().total; }
    CSVGMatrix getTotalMatrix() const;
    void setTotalQTransform(const QTransform& t);

    // ---- Style access -----------------------------------------------------------------
    QBrush GetBrush() { return GetSingleBrush(); }
    QPen GetSignalPen() { return GetPen(); }
    using CSVGElementStyleable::getUseStyle;
    std::wstring getUseStyle(const std::wstring& name);
    std::wstring GetUseStyleVlaue(int index) { return CSVGElementStyleable::getUseStyle(index); }

    // ---- Flags ----------------------------------------------------------------------------
    void setDrawChild(bool draw) { m_drawChild = draw; }
    bool getDrawChild() const { return m_drawChild; }
    void setLineType(LINE_TYPE type) { m_lineType = type; }
    LINE_TYPE getLineType() const { return m_lineType; }
    void setSelectState(bool selected);
    bool getSelectState() const { return m_selected; }
    bool IsSelectAll();

    // ---- Hit tests and focus rectangle ----------------------------------------------------
    bool IsContainsPt(float x, int y);
    void updateFocusInfo(CActionComposite* composite, bool record);

    // ---- Element report ----------------------------------------------------------------------
    STRUCT_ELEMENT_DATA getElementInfo();
    // Fills `data` (a default record) as getElementInfo answers: the rows
    // of a group are filled where its record keeps them.
    void fillElementInfo(STRUCT_ELEMENT_DATA& data);

    // Grid cells holding this element; written only by the document under
    // its grid lock.
    std::vector<AreaManager*>& areaList() { return m_areas; }

protected:
    // The small fields packed together first (see the element base).
    CSVGRectF m_bbox;
    CSVGPointF m_translate;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotate = 0.0f;
    LINE_TYPE m_lineType = 0;
    bool m_rectAttributesPending = false;
    bool m_drawChild = false;
    bool m_selected = false;
    std::vector<AreaManager*> m_areas;
    QPainterPath m_originalPath;
    QPainterPath m_distortPath;
    QPainterPath m_curvedPath;
    QPointF m_center;
    QRectF m_rect;
    QRectF m_pendingRectAttributes;
    // The transforms set on the shape. Most shapes never have one: they
    // share one set of identities and get a set of their own when the
    // first is set, which keeps the shape small (a design holds shapes by
    // the ten thousand, and each is made and walked several times by a
    // load).
    struct Transforms {
        QTransform translate;
        QTransform scale;
        QTransform rotate;
        QTransform total;
    };
    const Transforms& transforms() const
    {
        static const Transforms identities;
        return m_transforms ? *m_transforms : identities;
    }
    Transforms& ownTransforms()
    {
        if (!m_transforms)
            m_transforms = std::make_unique<Transforms>();
        return *m_transforms;
    }
    std::unique_ptr<Transforms> m_transforms;

    static bool isThin(const QRectF& r)
    {
        return (r.width() > 1 && r.height() < 1) || (r.width() < 1 && r.height() > 1);
    }
    // translate(centre), rotate(angle), translate(-centre).
    static QTransform turnAbout(const QPointF& centre, qreal angle);

private:
    // The attributes of the record as last made, while the element's
    // attributes are still those of `m_reportAttrsVersion`: the rows of a
    // design are made again after every change of its tree, and the path
    // data among them, by far the longest texts, is seldom what changed.
    // Held in the element (one shared array, the size of a pointer): the
    // rows of a load make one per element. An element whose attributes
    // never changed (version 0) holds none, which the empty one stands for.
    RecordAttributes m_reportAttrs;
    quint32 m_reportAttrsVersion = 0;

    void applyTransformSetter(QTransform Transforms::*field, const wchar_t* attribute, const QTransform& t);

    // The fill and the outline pen Draw gives a shape by its cut type (the
    // text services when the shape is a text; a text being edited is filled
    // faintly and whole).
    void fillLook(QPainter* painter, CSVGTextServices* text, bool editing);
    QPen lookPen(CSVGTextServices* text, double scale);
};
