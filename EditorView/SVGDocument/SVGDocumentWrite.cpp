// Writing SVG text: the document is written once, read back as a load into
// a temporary document reads it (import normalisation, grouping, move to
// the origin; SVGDocumentReadBack.cpp) and written again from there, with
// namespace declarations for every prefix in use.

#include "SVGDocument.h"
#include "SVGWriteRoom.h"

#include "SVGGlobal.h"

#include <QMutex>
#include <QMutexLocker>

#include <map>
#include <set>
#include <vector>

namespace {

const wchar_t* const kSvgNamespace = L"http://www.w3.org/2000/svg";
const wchar_t* const kXlinkNamespace = L"http://www.w3.org/1999/xlink";

const std::map<std::wstring, std::wstring>& namespaceTable()
{
    static const std::map<std::wstring, std::wstring> table{
        {L"xmlns:dc", L"http://purl.org/dc/elements/1.1/"},
        {L"xmlns:cc", L"http://creativecommons.org/ns#"},
        {L"xmlns:rdf", L"http://www.w3.org/1999/02/22-rdf-syntax-ns#"},
        {L"xmlns:svg", kSvgNamespace},
        {L"xmlns:xlink", kXlinkNamespace},
        {L"xmlns:sodipodi", L"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd"},
        {L"xmlns:inkscape", L"http://www.inkscape.org/namespaces/inkscape"},
        {L"xmlns:xmlns", L""},
        {L"xmlns:xml", L""},
    };
    return table;
}

// The characters the text of `all` takes, a little over: each element's
// tag with its blanks and its end, each attribute with its name, "=" and
// quotes, and twice its value (path data may be written anew, in longer
// numbers). A design of a few thousand paths writes megabytes: room made
// short is copied over again as the text grows, room left over is never
// touched.
size_t writtenRoom(const std::vector<CSVGElement*>& all)
{
    constexpr size_t kRoomPerTag = 48;
    constexpr size_t kRoomPerAttribute = 32;
    size_t room = 0;
    for (const CSVGElement* e : all) {
        if (!e)
            continue;
        room += kRoomPerTag + 2 * e->getTagName().size();
        for (const auto& attribute : e->storedAttributes())
            room += kRoomPerAttribute + 2 * attribute.second.size();
    }
    return room;
}

QMutex g_fallbackMutex;
std::wstring g_fallbackNamespace = L"urn:x-dorvik:unknown-prefix";

void collectPrefix(const std::wstring& name, std::set<std::wstring>& prefixes)
{
    const size_t colon = name.find(L':');
    if (colon != std::wstring::npos && colon > 0)
        prefixes.insert(name.substr(0, colon));
}

}  // namespace

void CSVGDocument::setFallbackNamespace(const std::wstring& name)
{
    QMutexLocker lock(&g_fallbackMutex);
    g_fallbackNamespace = name;
}

std::wstring CSVGDocument::fallbackNamespace()
{
    QMutexLocker lock(&g_fallbackMutex);
    return g_fallbackNamespace;
}

void CSVGDocument::RepairNameSpace()
{
    CSVGElement* root = m_root;
    if (!root)
        return;
    root->setAttribute(L"xmlns", kSvgNamespace, true);
    root->setAttribute(L"xmlns:xlink", kXlinkNamespace, true);
    root->setAttribute(L"version", L"1.1", true);

    std::set<std::wstring> prefixes;
    std::vector<CSVGElement*> all;
    root->GetAllElementFlat(all, true);
    // Attribute names by their vocabulary index, each looked at once: most
    // documents use a few dozen names over thousands of elements.
    std::vector<bool> seen;
    for (CSVGElement* e : all) {
        if (!e)
            continue;
        collectPrefix(e->getTagName(), prefixes);
        for (const auto& attribute : e->storedAttributes()) {
            const int index = attribute.first;
            if (index < 0)
                continue;
            if (static_cast<size_t>(index) >= seen.size())
                seen.resize(static_cast<size_t>(index) + 1);
            if (!seen[static_cast<size_t>(index)]) {
                seen[static_cast<size_t>(index)] = true;
                collectPrefix(global.getAttrNameByIndex(index), prefixes);
            }
        }
    }
    const std::set<std::wstring> rootNames = root->getAttrNames();
    const auto& table = namespaceTable();
    for (const std::wstring& prefix : prefixes) {
        const std::wstring attr = L"xmlns:" + prefix;
        if (rootNames.count(attr) && !root->getAttribute(attr).empty())
            continue;
        const auto it = table.find(attr);
        const std::wstring value = it != table.end() ? it->second : fallbackNamespace();
        if (!value.empty())
            root->setAttribute(attr, value, true);
    }
}

std::wstring CSVGDocument::writtenText()
{
    ResetUrlUsed();
    RepairNameSpace();
    const bool buildIds = m_buildIds;
    m_buildIds = false;
    std::wstring text = writeroom::takeText();
    m_writingFile = true;
    if (m_root) {
        std::vector<CSVGElement*> all;
        m_root->GetAllElementFlat(all, true);
        // The room kept from the last write is taken as it is where it is
        // near what this text takes (the room is two or three times the
        // text); a text beyond it grows once.
        const size_t room = writtenRoom(all);
        if (text.capacity() < room / 4)
            text.reserve(room);
        m_root->Toxml(text, 0);
    }
    m_writingFile = false;
    m_buildIds = buildIds;
    return text;
}

void CSVGDocument::appendText(std::wstring& out)
{
    m_buildIds = false;
    std::wstring written = writtenText();
    if (!readBackQuickly(written, out))
        readBackFully(written, out);
    writeroom::keepText(std::move(written));
    m_buildIds = true;
}

std::wstring CSVGDocument::Toxml()
{
    std::wstring text;
    appendText(text);
    return text;
}

std::wstring CSVGDocument::ToFileXml()
{
    std::wstring text = L"<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>";
    appendText(text);
    return text;
}
