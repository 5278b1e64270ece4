// The records of changed elements as the editing core reports them, each
// made once: the record of an element below another one reported is taken
// from the record above.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGElement/SVGRecordPaint.h"

#include <unordered_map>

namespace {

// The record an element reports on its own.
STRUCT_ELEMENT_DATA ownRecord(CSVGElement* e)
{
    if (CSVGElementShape* s = svgedit::shape(e))
        return s->getElementInfo();
    return e ? e->getElementInfo() : STRUCT_ELEMENT_DATA();
}

// Where a record lists its children: each child that is a shape, in order;
// a text lists none.
bool listsChildren(CSVGElement* e)
{
    return e->IsShape() && e->getNodeType() != SVGNode::Text;
}

}  // namespace

namespace svgedit {

QVector<STRUCT_ELEMENT_DATA> recordsOf(const QVector<CSVGElement*>& elements)
{
    QVector<STRUCT_ELEMENT_DATA> records(elements.size());
    // A design without gradients and patterns: the records leave their
    // paint markup out without reading each shape's paint.
    CSVGElement* design = nullptr;
    for (CSVGElement* e : elements)
        if (!design && e)
            design = e;
    const RecordPaintScope paint(design);
    std::unordered_map<const CSVGElement*, int> listed;
    listed.reserve(static_cast<size_t>(elements.size()));
    for (int i = 0; i < elements.size(); ++i)
        if (elements[i])
            listed.emplace(elements[i], i);
    // The listed element highest above each one (itself when none is), and
    // the record places of a parent's shape children.
    const auto highest = [&listed](CSVGElement* e) {
        CSVGElement* top = e;
        for (CSVGElement* a = e->getParentNode(); a; a = a->getParentNode())
            if (listed.count(a))
                top = a;
        return top;
    };
    std::unordered_map<const CSVGElement*, std::unordered_map<const CSVGElement*, int>> places;
    const auto placeIn = [&places](CSVGElement* parent, const CSVGElement* child) {
        auto it = places.find(parent);
        if (it == places.end()) {
            std::unordered_map<const CSVGElement*, int> order;
            int at = 0;
            for (CSVGElement* c : parent->childList())
                if (c && c->IsShape())
                    order.emplace(c, at++);
            it = places.emplace(parent, std::move(order)).first;
        }
        const auto found = it->second.find(child);
        return found == it->second.end() ? -1 : found->second;
    };

    std::vector<CSVGElement*> tops(static_cast<size_t>(elements.size()), nullptr);
    for (int i = 0; i < elements.size(); ++i) {
        CSVGElement* e = elements[i];
        if (!e)
            continue;
        tops[static_cast<size_t>(i)] = highest(e);
        const int first = listed.at(e);
        if (first < i)
            tops[static_cast<size_t>(i)] = nullptr;  // listed again: a copy of its first record, below
        else if (tops[static_cast<size_t>(i)] == e)
            records[i] = ownRecord(e);
    }
    for (int i = 0; i < elements.size(); ++i) {
        CSVGElement* e = elements[i];
        CSVGElement* top = tops[static_cast<size_t>(i)];
        if (!e || top == e)
            continue;
        if (!top) {
            records[i] = records[listed.at(e)];
            continue;
        }
        // The child places from the top down to `e`.
        std::vector<int> path;
        bool found = e->IsShape();
        for (CSVGElement* c = e; found && c != top; c = c->getParentNode()) {
            CSVGElement* parent = c->getParentNode();
            found = parent && listsChildren(parent);
            const int at = found ? placeIn(parent, c) : -1;
            found = at >= 0;
            path.push_back(at);
        }
        const STRUCT_ELEMENT_DATA* record = &records[listed.at(top)];
        for (auto at = path.rbegin(); found && at != path.rend(); ++at) {
            found = *at < record->children.size();
            if (found)
                record = &record->children.at(*at);
        }
        records[i] = found ? *record : ownRecord(e);
    }
    return records;
}

namespace {

void restamp(STRUCT_ELEMENT_DATA& record, const CSVGDocument& document)
{
    if (const CSVGElement* e = document.getElementById(record.attrs.value(QStringLiteral("id")).toStdWString()))
        record.index = e->getIndex();
    for (STRUCT_ELEMENT_DATA& child : record.children)
        restamp(child, document);
}

}  // namespace

void restampIndices(QVector<STRUCT_ELEMENT_DATA>& records, const CSVGDocument& document)
{
    for (STRUCT_ELEMENT_DATA& record : records)
        restamp(record, document);
}

}  // namespace svgedit
