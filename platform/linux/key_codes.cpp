#include "platform/key_codes.h"

#include "platform/linux/input/channel.h"
#include "platform/linux/input/key_table.h"

namespace platform {

int virtualKeyOfScanCode(unsigned scanCode)
{
    const int keycode = x11::keycodeOfScanCode(scanCode);
    const auto channel = x11::InputChannel::shared();
    if (const Result<x11::InputChannel::Access> access = channel->access())
        return x11::KeyLayout(access->display()).virtualKeyOf(keycode);
    return x11::usVirtualKeys()[keycode];
}

unsigned scanCodeOfNativeKey(unsigned nativeKey)
{
    return x11::scanCodeOfKeycode(int(nativeKey));
}

} // namespace platform
