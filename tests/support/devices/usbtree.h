#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace simulated {

struct UsbIdentity
{
    std::string vendorId;
    std::string productId;
    std::string driver;
    std::string manufacturer;
    std::string product;
    std::string serial;
};

inline const UsbIdentity zWaveBridge{"0403", "6001", "ftdi_sio", "FTDI", "USB UART", "A600"};
inline const UsbIdentity radioReceiver{"155a", "1006", "cp210x", "Eldat", "Easywave", "0042"};

/// Made-up USB devices in place of the computer's own: the tree that umockdev shows a process in
/// place of /sys and /dev. It needs no Qt, so that the platform layer's tests can use it too. This
/// process sees it when it links `simulated_usb_tree_here`.
class UsbTree
{
public:
    UsbTree();

    /// Makes the device number `number`, replacing what was there. Its port is "ttyUSB`number`"
    /// and leads to `device` below /dev, such as "pts/3". Without a device, its driver has made no
    /// port.
    void plug(const UsbIdentity &identity, int number, const std::string &device);
    void unplug(int number);

    const std::filesystem::path &root() const { return m_root; }

private:
    void link(const std::filesystem::path &from, const std::filesystem::path &to) const;

    std::unique_ptr<void, void (*)(void *)> m_testbed;
    std::filesystem::path m_root;
};

} // namespace simulated
