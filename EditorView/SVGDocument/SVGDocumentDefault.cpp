// Default designs and traced image layers: SVG text read into a detached
// group, normalised like an import and turned into element records.

#include "SVGDocument.h"

#include "SVGElement/SVGElementShape.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QFile>
#include <QTransform>

#include <memory>
#include <vector>

namespace {

constexpr double kDefaultWidth = 141.75;  // 5 cm
constexpr double kDefaultHeight = 340.2;  // 12 cm
constexpr double kUnitsPerCm = 28.35;

CSVGElementShape* asShape(CSVGElement* e)
{
    return e && e->IsShape() ? static_cast<CSVGElementShape*>(e) : nullptr;
}

}  // namespace

QList<STRUCT_ELEMENT_DATA> CSVGDocument::LoadDefaultFile(const QString& path)
{
    if (path.isEmpty())
        return {};
    QFile file(path);
    const qint64 limit = maxFileSize();
    if (limit > 0 && file.size() > limit)
        return {};
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QByteArray bytes = file.readAll();
    file.close();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return LoadDefaultBuff(QString::fromUtf8(bytes).toStdWString());
}

QList<STRUCT_ELEMENT_DATA> CSVGDocument::LoadDefaultBuff(const std::wstring& text)
{
    return loadRecords(text, true);
}

QList<STRUCT_ELEMENT_DATA> CSVGDocument::LoadImageBuff(const std::wstring& text)
{
    return loadRecords(text, false);
}

QList<STRUCT_ELEMENT_DATA> CSVGDocument::loadRecords(const std::wstring& text, bool makeDefault)
{
    // The parse root never joins the canvas tree; it is released with the
    // elements once the records are taken.
    std::unique_ptr<CSVGElement> root(createElement(L"g"));
    ParserBuffer(text.c_str(), root.get());

    CSVGElement* svg = nullptr;
    for (CSVGElement* child : root->childList()) {
        if (!child)
            continue;
        qCDebug(lcDorvik) << QString::fromStdWString(child->getAttribute(L"id"))
                          << QString::fromStdWString(child->getTagName());
        if (child->getNodeType() == SVGNode::Svg)
            svg = child;
    }
    QList<STRUCT_ELEMENT_DATA> result;
    if (!svg) {
        forgetIdsOf(root.get());
        return result;
    }

    auto scaleBy = [this](CSVGElement* e, double s) {
        QTransform t;
        t.translate(0, 0);
        t.scale(s, s);
        t.translate(0, 0);
        ScaleG(t, e, e, false);
    };
    // Over a copy of the list: a child may be replaced or refused.
    for (CSVGElement* child : std::vector<CSVGElement*>(svg->childList())) {
        CSVGElement* r = InitElement(child, QString());
        CSVGElementShape* shape = asShape(r);
        if (!makeDefault || !shape)
            continue;
        QRectF rect = shape->getRect();
        QTransform move;
        move.translate(-rect.x(), -rect.y());
        TranslateG(move, shape, false);
        rect = shape->getRect();
        // An element without width (or height, when taller than wide) cannot
        // be brought to the default size; it stays as it is.
        if (rect.height() > rect.width()) {
            if (rect.height() <= 0)
                continue;
            scaleBy(shape, kDefaultHeight / rect.height());
            rect = shape->getRect();
            if (rect.width() <= 0)
                continue;
            scaleBy(shape, kDefaultWidth / rect.width());
        } else {
            if (rect.width() <= 0)
                continue;
            scaleBy(shape, kDefaultWidth / rect.width());
        }
        rect = shape->getRect();
        qCDebug(lcDorvik) << "make default image size:" << rect.width() / kUnitsPerCm << "cm"
                          << "x" << rect.height() / kUnitsPerCm << "cm";
    }

    for (CSVGElement* leaf : svg->GetAllChildElementByGroup()) {
        CSVGElementShape* shape = asShape(leaf);
        if (!shape)
            continue;
        STRUCT_ELEMENT_DATA d = shape->getElementInfo();
        shape->setPathHasChanged(false);
        d.path = shape->GetPainterPath();
        if (shape->getNodeType() == SVGNode::Merge
            && (shape->getMergeType() == MERGE_ATTACH || shape->getMergeType() == MERGE_FLATTEN)) {
            d.children.clear();
            QList<int> lineTypes;
            for (CSVGElement* k : shape->GetAllChildElementByAttachAndFlat()) {
                CSVGElementShape* ks = asShape(k);
                if (!ks || ks == shape)
                    continue;
                d.children.append(ks->getElementInfo());
                const std::wstring vis = ks->getAttribute(L"visibility");
                if (vis != L"hidden" && vis != L"none" && ks->getAttribute(L"ctype") != L"_ct_yd"
                    && !lineTypes.contains(ks->getLineType()))
                    lineTypes.append(ks->getLineType());
            }
            if (!lineTypes.isEmpty() && lineTypes.first() != 0)
                d.lineType = lineTypes.first();
        }
        result.append(d);
    }
    forgetIdsOf(root.get());
    return result;
}
