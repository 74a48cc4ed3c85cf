#include "support/devices/usbbus.h"

#include "support/devices/preload.h"

namespace simulated {

void UsbBus::exposeTo(QProcessEnvironment &environment) const
{
    environment.insert("UMOCKDEV_DIR", QString::fromStdString(m_tree.root().string()));
    preload(environment, UMOCKDEV_PRELOAD);
}

} // namespace simulated
