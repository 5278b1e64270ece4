#pragma once
// Small element records, mat and paper tables and a translator that shows
// where a reason's placeholder went, shared by the make road tests.

#include "MakeChecks.h"

#include <QCoreApplication>
#include <QTranslator>

namespace makefix {

inline STRUCT_ELEMENT_DATA shape(const QString& ctype, double wCm, double hCm, const QString& visibility = QString())
{
    STRUCT_ELEMENT_DATA e;
    e.nodeType = 1;
    e.mergeType = -1;
    if (!ctype.isNull())
        e.attrs.insert(QStringLiteral("ctype"), ctype);
    if (!visibility.isNull())
        e.attrs.insert(QStringLiteral("visibility"), visibility);
    e.path.addRect(0, 0, wCm * MakeNode::CanvasUnitsPerCm, hCm * MakeNode::CanvasUnitsPerCm);
    e.center = e.path.boundingRect().center();
    return e;
}

inline STRUCT_ELEMENT_DATA container(int nodeType, int mergeType, const QList<STRUCT_ELEMENT_DATA>& children)
{
    STRUCT_ELEMENT_DATA e;
    e.nodeType = static_cast<unsigned short>(nodeType);
    e.mergeType = mergeType;
    e.children = children;
    for (const STRUCT_ELEMENT_DATA& c : children)
        e.path.addPath(c.path);
    e.center = e.path.boundingRect().center();
    return e;
}

inline STRUCT_ELEMENT_DATA withFill(STRUCT_ELEMENT_DATA e, const QString& fill)
{
    e.attrs.insert(QStringLiteral("fill"), fill);
    return e;
}

inline STRUCT_EDGE_DATA edges(double l, double t, double r, double b)
{
    STRUCT_EDGE_DATA e;
    e.left = l;
    e.top = t;
    e.right = r;
    e.bottom = b;
    return e;
}

inline STRUCT_BASE_PLATE_DATA mat(const QString& kind, double w, double h, const QString& spec = QString(),
                                  STRUCT_EDGE_DATA border = STRUCT_EDGE_DATA(),
                                  STRUCT_EDGE_DATA offset = STRUCT_EDGE_DATA())
{
    STRUCT_BASE_PLATE_DATA p;
    p.type = kind;
    p.width = w;
    p.height = h;
    p.spec = spec;
    p.border = border;
    p.contentOffset = offset;
    return p;
}

inline STRUCT_ADAPTER_SIZES_DATA size(double w, double h, const QString& tag = QString())
{
    STRUCT_ADAPTER_SIZES_DATA s;
    s.width = w;
    s.height = h;
    s.tag = tag;
    return s;
}

// None 30.5 x 30.5; General short (usable 30.5 x 30.5) and long (30.5 x 61);
// Card 20 x 20 with 0.5 offsets taking 10 x 15 cards; Multiple. The paper is
// 21 x 29.7 with border 1.285 and offset 0.85 (content 16.73 x 25.43); on K9
// it offers a "long" size only.
inline MakeCheckEnv env(bool k9 = false)
{
    MakeCheckEnv env;
    env.k8 = !k9;
    env.k9 = k9;
    STRUCT_BASE_PLATE_DATA card =
        mat(QStringLiteral("Card"), 20, 20, QString(), STRUCT_EDGE_DATA(), edges(0.5, 0.5, 0.5, 0.5));
    card.adapterSizes << size(10, 15);
    env.plates << mat(QStringLiteral("None"), 30.5, 30.5)
               << mat(QStringLiteral("General"), 33, 35.5, QStringLiteral("short"), edges(1.25, 2.5, 1.25, 2.5))
               << mat(QStringLiteral("General"), 33, 66, QStringLiteral("long"), edges(1.25, 2.5, 1.25, 2.5)) << card
               << mat(QStringLiteral("Multiple"), 0, 0);
    env.defaultPlate = env.plates.at(1);
    STRUCT_PAPER_DATA paper;
    paper.width = 21;
    paper.height = 29.7;
    paper.border = edges(1.285, 1.285, 1.285, 1.285);
    paper.contentOffset = edges(0.85, 0.85, 0.85, 0.85);
    paper.adapterSizes << size(21, 29.7, QStringLiteral("long"));
    paper.contentSizes << size(20, 28, QStringLiteral("long"));
    env.defaultPaper = paper;
    return env;
}

// Shows the placeholder texts of the reasons: "cut_ErrOperType" becomes
// "ErrOperType(%1)", "cut_AdjustMaterial" "AdjustMaterial(%1)",
// "cut_PrintAreaExceeds" "PrintAreaExceeds(%1)"; every other key stays as
// it is.
class PlaceholderTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override
    {
        const QString key = QString::fromUtf8(source);
        if (key == QLatin1String("cut_ErrOperType"))
            return QStringLiteral("ErrOperType(%1)");
        if (key == QLatin1String("cut_AdjustMaterial"))
            return QStringLiteral("AdjustMaterial(%1)");
        if (key == QLatin1String("cut_PrintAreaExceeds"))
            return QStringLiteral("PrintAreaExceeds(%1)");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

}  // namespace makefix
