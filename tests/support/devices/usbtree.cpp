#include "support/devices/usbtree.h"

#include <umockdev.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>

namespace fs = std::filesystem;

namespace simulated {
namespace {

void putFile(const fs::path &path, const std::string &content)
{
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << content << '\n'))
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

UsbTree::UsbTree()
    : m_testbed(umockdev_testbed_new(), g_object_unref)
    , m_root(std::getenv("UMOCKDEV_DIR"))
{
    for (const char *folder : {"dev", "sys/bus", "sys/class/tty"})
        fs::create_directories(m_root / folder);
}

void UsbTree::plug(const UsbIdentity &identity, int number, const std::string &device)
{
    unplug(number);
    const std::string name = "ttyUSB" + std::to_string(number);
    const fs::path usbDevice = "sys/devices/usb1/1-" + std::to_string(number);
    const fs::path bridge = usbDevice / name;
    const fs::path terminal = bridge / "tty" / name;

    std::map<fs::path, std::string> files{
        {usbDevice / "uevent", "DEVTYPE=usb_device"},
        {usbDevice / "idVendor", identity.vendorId},
        {usbDevice / "idProduct", identity.productId},
        {usbDevice / "manufacturer", identity.manufacturer},
        {usbDevice / "product", identity.product},
        {usbDevice / "serial", identity.serial},
    };
    if (!device.empty()) {
        files.insert({{bridge / "uevent", "DRIVER=" + identity.driver},
                      {terminal / "uevent", "DEVNAME=" + name}});
    }
    for (const auto &[file, content] : files)
        putFile(m_root / file, content);

    link(usbDevice / "subsystem", "sys/bus/usb");
    if (device.empty())
        return;
    link(bridge / "subsystem", "sys/bus/usb-serial");
    link(bridge / "driver", "sys/bus/usb-serial/drivers/" + identity.driver);
    link(terminal / "subsystem", "sys/class/tty");
    link("sys/class/tty/" + name, terminal);
    fs::create_symlink("/dev" / fs::path(device), m_root / "dev" / name);
}

void UsbTree::unplug(int number)
{
    const std::string name = "ttyUSB" + std::to_string(number);
    fs::remove(m_root / "dev" / name);
    fs::remove(m_root / "sys/class/tty" / name);
    fs::remove_all(m_root / "sys/devices/usb1" / ("1-" + std::to_string(number)));
}

// Relative, as the kernel's links are, so that they stay inside the tree.
void UsbTree::link(const fs::path &from, const fs::path &to) const
{
    fs::path up;
    for (auto part = from.begin(); std::next(part) != from.end(); ++part)
        up /= "..";
    fs::create_symlink(up / to, m_root / from);
}

} // namespace simulated
