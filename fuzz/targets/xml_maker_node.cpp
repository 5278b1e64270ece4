// XML maker nodes: the input read as XML, written, and read back; what was
// written reads back into the same tree (and so into the same text).

#include "FuzzSupport.h"

#include "XMLMakerNode/XMLMakerNode.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 1024 * 1024)
        return 0;
    const QString input = fuzz::utf8(data, size);
    CXMLMakerNode node;
    node.LoadFromXml(input.toStdWString());
    const std::wstring written = node.GetXML();
    node.GetJSON(true);
    node.GetChildMatrix(node.children().isEmpty() ? &node : &node.children().last());

    CXMLMakerNode back;
    back.LoadFromXml(written);
    fuzz::check(back.GetXML() == written, "a written node reads back into another tree",
                QString::fromStdWString(written));
    return 0;
}
