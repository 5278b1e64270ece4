#pragma once
// Mat, paper and material-size records of the machine series tables. Lengths
// are centimetres. The records are filled by Common from the compiled-in
// tables ":/default/{L,O,P}_BasePlate.json" and the paper tables of the
// current series.

#include <QList>
#include <QMetaType>
#include <QSizeF>
#include <QString>

#include <cmath>

// Mat kinds, as numbered by Common::StringToPlateStyle.
enum PlateStyle {
    PlateStyle_None = 0,
    PlateStyle_General = 1,
    PlateStyle_Other = 2,
    PlateStyle_Card = 3,
    PlateStyle_Multiple = 4,
};

// A length worked out from the tables' lengths (centimetres, given to the
// thousandth) as the decimal result of its sum or difference: rounded to the
// millionth of a centimetre, far finer than the tables and far coarser than
// what binary arithmetic leaves over.
inline double plateTableLength(double cm)
{
    return std::round(cm * 1e6) / 1e6;
}

// Four lengths around a rectangle.
struct STRUCT_EDGE_DATA {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool operator==(const STRUCT_EDGE_DATA& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

struct STRUCT_ADAPTER_SIZES_DATA {
    double width = 0;
    double height = 0;
    QString tag;  // a paper name ("A4"), a mat spec ("short", "long") or empty

    bool operator==(const STRUCT_ADAPTER_SIZES_DATA& o) const
    {
        return width == o.width && height == o.height && tag == o.tag;
    }
};

struct STRUCT_BASE_PLATE_DATA {
    QString type;                                    // "None", "General", "Card", "Multiple"
    QString name;                                    // table "name": translation key of the mat name
    QString title;                                   // table "title"
    QString description;                             // table "description"
    QString color = QStringLiteral("#A6A6A6");       // mat body (may lack the "#")
    QString materColor = QStringLiteral("#A6A6A6");  // material laid on the mat
    float materColorAlpha = 1.0f;                    // kept together with materColor
    QString code;                                    // table "code"
    double width = 0;
    double height = 0;
    QString spec;                    // "short" or "long" for General mats
    STRUCT_EDGE_DATA border;         // frame of the mat around its sticky area
    STRUCT_EDGE_DATA contentOffset;  // margin to the area the machine may cut
    QString cardLayout;              // "Single" or "Four"
    // Four-card layout (table "cardLayoutValues", in this order).
    double frameLeftInset = 0, frameRightInset = 0, columnGap = 0, rowGap = 0;
    double leftStripWidth = 0, rightStripWidth = 0, labelStripHeight = 0;
    QList<STRUCT_ADAPTER_SIZES_DATA> adapterSizes;
    bool isDefault = false;

    bool operator==(const STRUCT_BASE_PLATE_DATA& o) const
    {
        return type == o.type && name == o.name && title == o.title && description == o.description && color == o.color
               && materColor == o.materColor && materColorAlpha == o.materColorAlpha && code == o.code
               && width == o.width && height == o.height && spec == o.spec && border == o.border
               && contentOffset == o.contentOffset && cardLayout == o.cardLayout && frameLeftInset == o.frameLeftInset
               && frameRightInset == o.frameRightInset && columnGap == o.columnGap && rowGap == o.rowGap
               && leftStripWidth == o.leftStripWidth && rightStripWidth == o.rightStripWidth
               && labelStripHeight == o.labelStripHeight && adapterSizes == o.adapterSizes && isDefault == o.isDefault;
    }
    bool operator!=(const STRUCT_BASE_PLATE_DATA& o) const { return !(*this == o); }

    // The sticky area (the mat less its frame) in centimetres or, with
    // `inch`, in the program's inches (centimetres x 0.39375). Its
    // centimetres are the mat's own, the exact difference of the table's
    // lengths (plateTableLength): 24.13 - 1.265 - 1.265 is 21.6 cm, as the
    // material size of that mat reads, and so 8.51 inches wherever either is
    // shown, not the 8.50 of the 21.599999999999998 that the subtraction in
    // binary leaves.
    QSizeF usableSize(bool inch) const
    {
        const double factor = inch ? 0.39375 : 1.0;
        return QSizeF(plateTableLength(width - border.left - border.right) * factor,
                      plateTableLength(height - border.top - border.bottom) * factor);
    }
};

struct STRUCT_PAPER_DATA {
    QString name;
    double width = 0;
    double height = 0;
    double lineWidth = 0;
    double lineHeight = 0;
    bool isDefault = false;
    STRUCT_EDGE_DATA border;  // distance of the registration marks from the edges
    STRUCT_EDGE_DATA contentOffset;
    // The two size lists keep this order: "adapterSizes" first, "contentSizes"
    // second. The print-then-cut size check on K9 machines reads the second
    // list, the printable area for each mat spec.
    QList<STRUCT_ADAPTER_SIZES_DATA> adapterSizes;  // material sizes the paper takes
    QList<STRUCT_ADAPTER_SIZES_DATA> contentSizes;  // print area per mat spec, by tag

    bool operator==(const STRUCT_PAPER_DATA& o) const
    {
        return name == o.name && width == o.width && height == o.height && lineWidth == o.lineWidth
               && lineHeight == o.lineHeight && isDefault == o.isDefault && border == o.border
               && contentOffset == o.contentOffset && adapterSizes == o.adapterSizes && contentSizes == o.contentSizes;
    }
    bool operator!=(const STRUCT_PAPER_DATA& o) const { return !(*this == o); }
};

// Registers the three records under "BASE_PLATE_DATA", "PAPER_DATA" and
// "ADAPTER_SIZES_DATA". Safe to call repeatedly.
void registerPlateDataMetaTypes();

Q_DECLARE_METATYPE(STRUCT_ADAPTER_SIZES_DATA)
Q_DECLARE_METATYPE(STRUCT_BASE_PLATE_DATA)
Q_DECLARE_METATYPE(STRUCT_PAPER_DATA)
