// Bytes arriving on a K7 link: cut into chunks by the input and fed to the
// frame assembler and to the K7 adapter. In the first mode the chunks are
// raw link bytes; in the second each chunk is a plain reply that is framed
// and enciphered with the link key first, so the reply decoding is reached.
// The assembler only hands out whole frames and never holds more than its
// cap.

#include "FuzzSupport.h"

#include "SilentLink.h"
#include "device_adapter_k7.h"
#include "k7_frame_codec.h"
#include "ymodemfiletransmit.h"

namespace {

const QByteArray kKey("0123456789abcdef");

void checkFrame(const QByteArray& frame)
{
    fuzz::check(frame.size() >= 6 && frame.startsWith(QByteArray::fromHex("5aa5"))
                    && frame.endsWith(QByteArray::fromHex("0d0a")),
                "a frame without its marks", QString::fromLatin1(frame.toHex()));
    const int length = quint8(frame.at(2)) + 256 * quint8(frame.at(3));
    fuzz::check(frame.size() == length + 6, "a frame of another length than declared",
                QString::fromLatin1(frame.toHex()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 1024 * 1024)
        return 0;
    fuzz::InputReader reader(data, size);
    const bool framed = reader.flag();
    {
        fuzz::SilentLink link;
        Jxen::DeviceAdapterK7 adapter(&link, kKey);
        Jxen::K7::FrameAssembler assembler;
        while (!reader.atEnd()) {
            QByteArray chunk = reader.bytes(size_t(reader.byte()) + 1);
            if (framed)
                chunk = Jxen::K7::envelope(Jxen::K7::encryptECB(chunk, kKey));
            for (const QByteArray& frame : assembler.append(chunk))
                checkFrame(frame);
            fuzz::check(assembler.buffer().size() <= Jxen::K7::FrameAssembler::kMaxBufferSize, "buffer cap");
            adapter.parseData(chunk);
        }
    }
    fuzz::settle();
    return 0;
}
