#include "input/radio/eldatprotocol.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const auto message = EldatDevice::Protocol::parse(QLatin1String(data, int(size)));
    if (message && message->type == EldatDevice::Message::Received
        && (message->key < 'A' || message->key > 'D'))
        std::abort();
    return 0;
}
