#include "environment/irtrans/irtransprotocol.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace IrTransProtocol;
    const QByteArray answer(reinterpret_cast<const char *>(data), int(size));

    if (const auto mac = parseSearchAnswer(answer); mac && mac->size() != 17)
        std::abort();

    const DeviceList list = parseDeviceList(answer.mid(0, indexOfLineEnd(answer)));
    for (const Transmitter &transmitter : list.transmitters) {
        if (list.error || indexOfLineEnd((transmitter.mac + transmitter.addres).toUtf8()) >= 0)
            std::abort();
    }

    // However the answer is cut up, the same code comes out.
    const QString text = QString::fromLatin1(answer.constData(), answer.size());
    LearntCodeReader reader;
    std::optional<QString> code;
    for (int i = 0; i < text.size() && !code; i += 3)
        code = reader.feed(text.mid(i, 3));
    if (code != LearntCodeReader().feed(text) || (code && indexOfLineEnd(code->toLatin1()) >= 0))
        std::abort();
    return 0;
}
