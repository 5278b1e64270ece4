// Replies arriving on a K8 or K9 link (the first byte chooses the family),
// cut into chunks by the input and fed to the family's adapter as link
// bytes; the receive buffer never holds more than its cap.

#include "FuzzSupport.h"

#include "Common.h"
#include "SilentLink.h"
#include "device_adapter_k8.h"
#include "device_adapter_k9.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    if (size > 1024 * 1024)
        return 0;
    fuzz::InputReader reader(data, size);
    const bool k9 = reader.flag();
    fuzz::selectModel(k9 ? QStringLiteral("M760") : QStringLiteral("M74"));
    {
        fuzz::SilentLink link;
        std::unique_ptr<Jxen::DeviceAdapterText> adapter;
        if (k9)
            adapter = std::make_unique<Jxen::DeviceAdapterK9>(&link);
        else
            adapter = std::make_unique<Jxen::DeviceAdapterK8>(&link);
        while (!reader.atEnd()) {
            adapter->parseData(reader.bytes(size_t(reader.byte()) + 1));
            fuzz::check(adapter->receiveBuffer().size() <= Jxen::DeviceAdapterText::kMaxReceiveBuffer, "buffer cap");
        }
    }
    fuzz::settle();
    return 0;
}
