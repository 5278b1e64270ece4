// Replies of a K7, K8 or K9 machine (the first byte chooses) while a cut job
// is in flight: the job is started the family's way and its first packet
// sent, then the input is a run of steps: a reply (K7: a plain reply framed
// and enciphered with the link key, or raw link bytes), one block sent by
// the machine over and over, the next packet, or a turn of the event loop in
// which the adapter's timers (all set to 0 ms) fire.
//
// - The receive buffers never hold more than their caps.
// - K7 sends a packet again at most kMaxResends times.
// - Every cut rate K8 / K9 report is a number.

#include "FuzzSupport.h"

#include "Common.h"
#include "SilentLink.h"
#include "device_adapter_k7.h"
#include "device_adapter_k8.h"
#include "device_adapter_k9.h"
#include "k7_frame_codec.h"
#include "ymodemfiletransmit.h"

#include <QCoreApplication>

#include <cmath>
#include <memory>

namespace {

const QByteArray kKey("0123456789abcdef");

QByteArray packet(fuzz::InputReader& reader)
{
    return reader.bytes(size_t(reader.byte() % 64) + 1);
}

void runK7(fuzz::InputReader& reader)
{
    fuzz::SilentLink link;
    Jxen::DeviceAdapterK7 adapter(&link, kKey);
    adapter.setResendInterval(0);
    adapter.requestReadyCut();
    adapter.sendCuttingData(packet(reader));
    for (int steps = 0; !reader.atEnd() && steps < 256; ++steps) {
        switch (reader.pick(5)) {
        case 0: adapter.parseData(Jxen::K7::envelope(Jxen::K7::encryptECB(packet(reader), kKey))); break;
        case 1: adapter.parseData(packet(reader)); break;
        case 2: adapter.sendCuttingData(packet(reader)); break;
        case 3: {
            const int times = reader.byte() + 1;
            const QByteArray block = packet(reader);
            for (int i = 0; i < times; ++i)
                adapter.parseData(block);
            break;
        }
        default: QCoreApplication::processEvents(); break;
        }
        fuzz::check(adapter.receiveBuffer().size() <= Jxen::K7::FrameAssembler::kMaxBufferSize, "K7 buffer cap");
        fuzz::check(adapter.resendCount() <= Jxen::DeviceAdapterK7::kMaxResends, "K7 resent beyond its limit");
    }
    adapter.abandonTransfer();
}

void runText(fuzz::InputReader& reader, bool k9)
{
    fuzz::selectModel(k9 ? QStringLiteral("M760") : QStringLiteral("M74"));
    fuzz::SilentLink link;
    std::unique_ptr<Jxen::DeviceAdapterText> adapter;
    if (k9)
        adapter = std::make_unique<Jxen::DeviceAdapterK9>(&link);
    else
        adapter = std::make_unique<Jxen::DeviceAdapterK8>(&link);
    adapter->setTimings(Jxen::DeviceAdapterText::Timings{0, 0, 0, 0, 0});
    bool numbersOnly = true;
    QObject::connect(adapter.get(), &Jxen::DeviceAdapterText::sig_updateCutCurrRate,
                     [&numbersOnly](float rate, bool) { numbersOnly = numbersOnly && std::isfinite(rate); });
    adapter->setCutCount(reader.pick(5));
    adapter->sendDataProcess(packet(reader), true);
    for (int steps = 0; !reader.atEnd() && steps < 256; ++steps) {
        switch (reader.pick(6)) {
        case 0:
        case 1: adapter->parseData(packet(reader)); break;
        case 2: adapter->sendDataProcess(packet(reader), true); break;
        case 3: adapter->setProgressBarValue(reader.pick(6)); break;
        case 4: {
            // A machine that keeps sending the same block.
            const int times = reader.byte() + 1;
            const QByteArray block = packet(reader);
            for (int i = 0; i < times; ++i) {
                adapter->parseData(block);
                fuzz::check(adapter->receiveBuffer().size() <= Jxen::DeviceAdapterText::kMaxReceiveBuffer,
                            "buffer cap");
            }
            break;
        }
        default: QCoreApplication::processEvents(); break;
        }
        fuzz::check(adapter->receiveBuffer().size() <= Jxen::DeviceAdapterText::kMaxReceiveBuffer, "buffer cap");
        fuzz::check(numbersOnly, "a cut rate that is no number");
    }
    adapter->abandonTransfer();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 256 * 1024)
        return 0;
    fuzz::InputReader reader(data, size);
    switch (reader.pick(3)) {
    case 0: runK7(reader); break;
    case 1: runText(reader, false); break;
    default: runText(reader, true); break;
    }
    fuzz::settle();
    return 0;
}
