// The picture exchange's connections: the bytes a client sends, cut into
// pieces as they may arrive, through the connection reader, and the picture
// decoded as the server does (with the program's picture cap).
//
// The first byte chooses: bit 0 the input follows the run's secret (else it
// is the whole connection); bits 1-7 the piece size. The reader never holds
// more than the secret and one frame, refuses for good, and a picture it
// hands over fits its block.

#include "FuzzSupport.h"

#include "UploadExchangeReader.h"
#include "imgloader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 256 * 1024)
        return 0;
    fuzz::InputReader reader(data, size);
    const uint8_t mode = reader.byte();
    const QByteArray secret(32, 's');
    QByteArray bytes = reader.rest();
    if (mode & 1)
        bytes.prepend(secret);
    const int piece = 1 + (mode >> 1);
    UploadExchangeReader connection(secret);
    for (int at = 0; at < bytes.size(); at += piece) {
        const UploadExchangeReader::State before = connection.state();
        const UploadExchangeReader::State state = connection.feed(bytes.mid(at, piece));
        fuzz::check(before == UploadExchangeReader::State::NeedMore || state == before, "a finished reader changed");
        fuzz::check(connection.buffered() <= qint64(secret.size()) + 4 + UploadExchangeReader::kMaxBlock,
                    "the reader holds more than one frame");
        if (state != UploadExchangeReader::State::NeedMore)
            break;
    }
    if (connection.state() == UploadExchangeReader::State::Picture) {
        fuzz::check(connection.authenticated(), "a picture without the secret");
        fuzz::check(connection.picture().size() <= bytes.size(), "a picture longer than what was sent");
        const QImage image = ImgLoader::decode(connection.picture());
        fuzz::check(image.isNull() || ImgLoader::fitsSizeCap(image.size()), "a picture above the size cap");
    }
    fuzz::settle();
    return 0;
}
