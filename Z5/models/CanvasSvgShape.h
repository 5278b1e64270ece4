#pragma once
// Vector artwork on the canvas: library shapes, SVG files the user opens,
// SVG text from the shape picker and path data from QML. The artwork
// (SvgElement records from SvgFileParser or SvgPathParser) is stretched from
// its source box onto the item's box, x and y independently; new artwork is
// sized so its longer side is 40 mm at the paper's pixels per millimetre.
//
// Pure vector artwork (no pictures, no pattern fills: `isShapeSvg`) takes
// the user's overrides: fill colour, a picture fill clipped to the outline,
// outline colour, width and dashes, and corner rounding (PathRounder).
// Every new artwork clears the overrides, so it shows its own colours until
// the user changes them. An outline width of 0 or less draws no outline.
//
// Picture files (PNG, JPEG, BMP, GIF) are refused by their header whatever
// their name; compressed SVG is refused by the parser. A failed load keeps
// the previous artwork, size and look. GUI thread.

#include "CanvasItem.h"
#include "SvgElement.h"
#include "SvgFileParser.h"

#include <QPainterPath>
#include <QUrl>

class CanvasSvgShape : public CanvasItem {
    Q_OBJECT
    Q_PROPERTY(QString svgPath READ svgPath WRITE setSvgPath NOTIFY svgPathChanged)
    Q_PROPERTY(QString svgElementId READ svgElementId NOTIFY svgElementIdChanged)
    Q_PROPERTY(QString svgDataName READ svgDataName NOTIFY svgDataNameChanged)
    Q_PROPERTY(int roundness READ roundness WRITE setRoundness NOTIFY roundnessChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
    Q_PROPERTY(QColor displayFillColor READ displayFillColor NOTIFY fillColorChanged)
    Q_PROPERTY(QUrl fillImage READ fillImage WRITE setFillImage NOTIFY fillImageChanged)
    Q_PROPERTY(bool useImageFill READ useImageFill WRITE setUseImageFill NOTIFY fillModeChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
    Q_PROPERTY(double borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(double dashSegment READ dashSegment WRITE setDashSegment NOTIFY dashChanged)
    Q_PROPERTY(double dashGap READ dashGap WRITE setDashGap NOTIFY dashChanged)
    Q_PROPERTY(bool dashed READ dashed WRITE setDashed NOTIFY dashChanged)
    Q_PROPERTY(bool isShapeSvg READ isShapeSvg NOTIFY isShapeSvgChanged)

public:
    explicit CanvasSvgShape(QQuickItem* parent = nullptr);

    Q_INVOKABLE bool loadSvgFile(const QString& filePath);
    Q_INVOKABLE bool loadSvgData(const QString& svgData);
    // One element filled with the current fill colour, no outline; the item
    // keeps its size, identifiers and overrides.
    Q_INVOKABLE void setPathData(const QString& d);

    // Takes a parse result as new artwork: elements, source box, identifiers,
    // the 40 mm size at pxPerMm, overrides cleared.
    void applyParseResult(const SvgFileParser::ParseResult& result, double pxPerMm);
    // Restoring saved or copied artwork; the item keeps its size.
    void setSourceElements(const QList<SvgElement>& elements);
    const QList<SvgElement>& sourceElements() const { return m_sourceElements; }
    QRectF sourceRect() const { return m_sourceRect; }
    void setSourceRect(const QRectF& rect);
    // Artwork space to item space: the source box stretched onto the item.
    QTransform svgTransform() const;
    // The merged, rounded outline in item coordinates (the picture fill's clip).
    QPainterPath outlinePath();

    QString svgPath() const { return m_svgPath; }
    QString svgElementId() const { return m_svgElementId; }
    QString svgDataName() const { return m_svgDataName; }
    int roundness() const { return m_roundness; }
    QColor fillColor() const { return m_fillColor; }
    QColor displayFillColor() const;
    QUrl fillImage() const { return m_fillImage; }
    // Set by setFillImage or restored by the paper (which then invalidates).
    QImage fillImageData() const { return m_fillImageData; }
    void setFillImageData(const QImage& image);
    bool useImageFill() const { return m_useImageFill; }
    QColor borderColor() const { return m_borderColor; }
    double borderWidth() const { return m_borderWidth; }
    double dashSegment() const { return m_dashSegment; }
    double dashGap() const { return m_dashGap; }
    bool dashed() const { return m_dashed; }
    bool isShapeSvg() const { return m_isShapeSvg; }
    bool fillColorSet() const { return m_fillColorSet; }
    bool borderColorSet() const { return m_borderColorSet; }
    bool borderWidthSet() const { return m_borderWidthSet; }

    void setSvgPath(const QString& path);
    void setSvgElementId(const QString& id);
    void setSvgDataName(const QString& name);
    // Clamped to 0 ... 100.
    void setRoundness(int roundness);
    void setFillColor(const QColor& color);
    // A missing or unreadable file clears the picture and the URL.
    void setFillImage(const QUrl& url);
    void setUseImageFill(bool on);
    void setBorderColor(const QColor& color);
    void setBorderWidth(double width);
    void setDashSegment(double length);
    void setDashGap(double length);
    void setDashed(bool on);

    void onCreated() override;
    void paint(QPainter* painter) override;
    QString itemType() const override;
    QSizeF minSize() const override;

signals:
    void svgPathChanged();
    void svgElementIdChanged();
    void svgDataNameChanged();
    void roundnessChanged();
    void fillColorChanged();
    void fillImageChanged();
    void fillModeChanged();
    void borderColorChanged();
    void borderWidthChanged();
    void dashChanged();
    void isShapeSvgChanged();

protected:
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void updateIsShapeSvg();
    void syncAppearanceFromElements();
    void rebuildPath();
    QPainterPath roundedIfAsked(const QPainterPath& path) const;

    QString m_svgPath;
    QString m_svgElementId;
    QString m_svgDataName;
    QList<SvgElement> m_sourceElements;
    QRectF m_sourceRect;
    int m_roundness = 0;
    QColor m_fillColor = QColor(0, 120, 215);
    QUrl m_fillImage;
    QImage m_fillImageData;
    bool m_useImageFill = false;
    QColor m_borderColor = Qt::black;
    double m_borderWidth = 1.5;
    bool m_dashed = false;
    double m_dashSegment = 6;
    double m_dashGap = 4;
    QPainterPath m_path;
    bool m_pathDirty = true;
    bool m_isShapeSvg = true;
    bool m_fillColorSet = false;
    bool m_borderColorSet = false;
    bool m_borderWidthSet = false;
};
