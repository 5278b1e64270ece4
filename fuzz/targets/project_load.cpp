// The project loading road: a project or phrase as it comes from the server
// or a file (optionally through the project cipher), read by the parse
// worker's and the loading front's readers of ProjectLoadReader, then
// written and read back.
//
// The first byte chooses: bit 0 a phrase (else a project), bit 1 the front's
// options (else the worker's), bit 2 the input is cipher text to decipher
// first, bit 3 the input is enciphered and deciphered first (it must come
// back whole). The next bytes up to a NUL are the header's report-info text.
//
// What reads writes, and the written document reads again into as many
// nodes.

#include "FuzzSupport.h"

#include "CSVGParse/ProjectCipher.h"
#include "CSVGParse/ProjectNodes.h"
#include "ProjectLoadReader.h"

using Nodes = QList<QSharedPointer<Node_JSON>>;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 256 * 1024)
        return 0;
    fuzz::InputReader reader(data, size);
    const uint8_t mode = reader.byte();
    const bool phrase = mode & 1;
    QByteArray rest = reader.rest();
    const fuzz::NulSplit parts = fuzz::splitAtNul(rest);
    const QString reportInfo = parts.found ? QString::fromUtf8(parts.before) : QString();
    QByteArray bytes = parts.found ? parts.after : rest;
    if (mode & 4) {
        bool ok = false;
        const QByteArray plain = ProjectCipher::decipher(bytes, &ok);
        fuzz::check(ok || plain.isEmpty(), "damaged cipher text gave bytes");
        bytes = plain;
    }
    if (mode & 8) {
        bool ok = false;
        const QByteArray back = ProjectCipher::decipher(ProjectCipher::encipher(bytes), &ok);
        fuzz::check(ok && back == bytes, "an enciphered document deciphers otherwise");
    }
    const ProjectJson::ReadOptions options =
        (mode & 2) ? ProjectLoad::frontOptions(QStringLiteral("42"), ProjectLoad::kProjectParent)
                   : ProjectLoad::workerOptions(QStringLiteral("fuzz"), ProjectType_Content, QStringLiteral("42"),
                                                phrase ? ProjectLoad::kPhraseParent : ProjectLoad::kProjectParent);
    ProjectJsonInfo header;
    Nodes nodes;
    const bool read = phrase ? ProjectLoad::readPhrase(bytes, options, nodes)
                             : ProjectLoad::readProject(bytes, QStringLiteral("42"), QStringLiteral("fuzz"), reportInfo,
                                                        options, header, nodes);
    if (read) {
        const QByteArray written = phrase ? ProjectJson::writePhrase(nodes)
                                          : ProjectJson::writeProject(QStringLiteral("fuzz"), header.viewStartX,
                                                                      header.viewStartY, header.canvasScale, nodes);
        Nodes again;
        ProjectJsonInfo againHeader;
        const bool reread = phrase ? ProjectLoad::readPhrase(written, options, again)
                                   : ProjectLoad::readProject(written, QStringLiteral("42"), QStringLiteral("fuzz"),
                                                              reportInfo, options, againHeader, again);
        fuzz::check(reread, "a written document does not read", QString::fromUtf8(written.left(2000)));
        fuzz::check(again.size() == nodes.size(), "a written document reads into other nodes");
    }
    ProjectJsonInfo entries;
    ProjectLoad::readReportInfo(reportInfo, entries);
    fuzz::settle();
    return 0;
}
