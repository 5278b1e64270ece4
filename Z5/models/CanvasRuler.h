#pragma once
// The rulers along the top and left edges of the canvas view: ticks and
// numbers in millimetres or inches, the safe-area band and a highlight band
// for the selected item's extent. A painted Qt Quick item of its own, not a
// canvas item: the view binds `pxPerMm` (screen pixels per millimetre, the
// zoom included), `offset` (where the paper's zero lies along the ruler,
// in the ruler's pixels) and the bands to the paper.
//
// Steps: millimetres have a tick every 1 mm (2 mm below 4 px/mm) and a number
// every 10 mm; inches a number every inch and ticks every 1/8, 1/4, 1/2 or
// whole inch as the inch grows smaller on screen (numbers every 2 inches
// below 4 pixels per inch). When numbers would crowd (closer than their
// widest text plus 4 pixels), every odd one is dropped and its tick drawn
// short. Numbers are written in the digits of the editor's language
// (`language`, a code of its language box; empty: the program's), as the
// property fields write them; negative ones carry the minus sign U+2212. A
// vertical ruler's numbers read upwards.

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QString>
#include <QVector>

class CanvasRuler : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)
    Q_PROPERTY(double pxPerMm READ pxPerMm WRITE setPxPerMm NOTIFY pxPerMmChanged)
    Q_PROPERTY(int unitMode READ unitMode WRITE setUnitMode NOTIFY unitModeChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(double offset READ offset WRITE setOffset NOTIFY offsetChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor bgColor READ bgColor WRITE setBgColor NOTIFY bgColorChanged)
    Q_PROPERTY(double fixedRangeMin READ fixedRangeMin WRITE setFixedRangeMin NOTIFY fixedRangeChanged)
    Q_PROPERTY(double fixedRangeMax READ fixedRangeMax WRITE setFixedRangeMax NOTIFY fixedRangeChanged)
    Q_PROPERTY(QColor fixedRangeColor READ fixedRangeColor WRITE setFixedRangeColor NOTIFY fixedRangeChanged)
    Q_PROPERTY(double highlightPos READ highlightPos WRITE setHighlightPos NOTIFY highlightChanged)
    Q_PROPERTY(double highlightSize READ highlightSize WRITE setHighlightSize NOTIFY highlightChanged)
    Q_PROPERTY(bool highlightVisible READ highlightVisible WRITE setHighlightVisible NOTIFY highlightChanged)

public:
    // Tick spacing in units (millimetres or inches).
    struct Steps {
        double minor = 1;
        double labelled = 10;
    };
    // One tick as paint() draws it: its position along the ruler in pixels,
    // whether it is long, and its number (empty for none).
    struct Tick {
        double position = 0;
        bool major = false;
        QString label;
    };

    explicit CanvasRuler(QQuickItem* parent = nullptr);

    static Steps stepsFor(double pxPerMm, int unitMode);
    // The ticks of the visible length, with the ruler's font.
    QVector<Tick> ticks() const;
    // Pixel range of the bands along the ruler (empty when not drawn).
    QPair<double, double> safeAreaBand() const;
    QPair<double, double> selectionBand() const;

    void paint(QPainter* painter) override;

    Qt::Orientation orientation() const { return m_orientation; }
    double pxPerMm() const { return m_pxPerMm; }
    int unitMode() const { return m_unitMode; }
    QString language() const { return m_language; }
    double offset() const { return m_offset; }
    QColor color() const { return m_color; }
    QColor bgColor() const { return m_bgColor; }
    QFont font() const { return m_font; }
    double fixedRangeMin() const { return m_fixedRangeMin; }
    double fixedRangeMax() const { return m_fixedRangeMax; }
    QColor fixedRangeColor() const { return m_fixedRangeColor; }
    double highlightPos() const { return m_highlightPos; }
    double highlightSize() const { return m_highlightSize; }
    bool highlightVisible() const { return m_highlightVisible; }

    void setOrientation(Qt::Orientation orientation);
    // Values not above 0 are refused.
    void setPxPerMm(double pxPerMm);
    // 1 means inches, anything else millimetres.
    void setUnitMode(int mode);
    void setLanguage(const QString& language);
    void setOffset(double offset);
    void setColor(const QColor& color);
    void setBgColor(const QColor& color);
    void setFixedRangeMin(double mm);
    void setFixedRangeMax(double mm);
    void setFixedRangeColor(const QColor& color);
    void setHighlightPos(double mm);
    void setHighlightSize(double mm);
    void setHighlightVisible(bool visible);

signals:
    void orientationChanged();
    void pxPerMmChanged();
    void unitModeChanged();
    void languageChanged();
    void offsetChanged();
    void colorChanged();
    void bgColorChanged();
    void fixedRangeChanged();
    void highlightChanged();

private:
    double length() const;
    double thickness() const;
    double positionOf(double mm) const { return mm * m_pxPerMm + m_offset; }
    // A whole number of the ruler, in the language's digits.
    QString numberText(double value) const;

    Qt::Orientation m_orientation = Qt::Horizontal;
    double m_pxPerMm = 11.811023622047244;
    int m_unitMode = 0;
    QString m_language;
    double m_offset = 0;
    QColor m_color = QColor(QStringLiteral("#777C8D"));
    QColor m_bgColor = QColor(QStringLiteral("#FFFFFF"));
    QFont m_font;
    double m_fixedRangeMin = 0;
    double m_fixedRangeMax = 94;
    QColor m_fixedRangeColor = QColor(48, 204, 216, 31);
    double m_highlightPos = 0;
    double m_highlightSize = 0;
    bool m_highlightVisible = false;
};
