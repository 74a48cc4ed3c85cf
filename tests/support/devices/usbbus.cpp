// First, because GLib uses the word "signals", which Qt defines as a macro.
#include <umockdev.h>

#include "support/devices/usbbus.h"

#include "support/desktop/files.h"
#include "support/devices/preload.h"

#include <QMap>

namespace simulated {
namespace {

constexpr char rootVariable[] = "UMOCKDEV_DIR";

} // namespace

UsbBus::UsbBus()
    : m_testbed(umockdev_testbed_new(), g_object_unref)
    , m_root(qEnvironmentVariable(rootVariable))
{
    for (const char *folder : {"dev", "sys/bus", "sys/class/tty"})
        m_root.mkpath(folder);
}

void UsbBus::plug(const SerialDevice &device, const UsbIdentity &identity, int number)
{
    unplug(number);
    const QString name = QString("ttyUSB%1").arg(number);
    const QString usbDevice = QString("sys/devices/usb1/1-%1").arg(number);
    const QString bridge = usbDevice + '/' + name;
    const QString terminal = bridge + "/tty/" + name;

    const QMap<QString, QByteArray> files{
        {usbDevice + "/uevent", "DEVTYPE=usb_device"},
        {usbDevice + "/idVendor", identity.vendorId},
        {usbDevice + "/idProduct", identity.productId},
        {usbDevice + "/manufacturer", identity.manufacturer},
        {usbDevice + "/product", identity.product},
        {usbDevice + "/serial", identity.serial},
        {bridge + "/uevent", "DRIVER=" + identity.driver},
        {terminal + "/uevent", "DEVNAME=" + name.toUtf8()},
    };
    for (auto file = files.begin(); file != files.end(); ++file)
        desktop::putFile(m_root.filePath(file.key()), file.value() + '\n');

    link(usbDevice + "/subsystem", "sys/bus/usb");
    link(bridge + "/subsystem", "sys/bus/usb-serial");
    link(bridge + "/driver", "sys/bus/usb-serial/drivers/" + identity.driver);
    link(terminal + "/subsystem", "sys/class/tty");
    link("sys/class/tty/" + name, terminal);
    QFile::link("/dev/" + device.portName(), m_root.filePath("dev/" + name));
}

void UsbBus::unplug(int number)
{
    QFile::remove(m_root.filePath("dev/ttyUSB%1").arg(number));
    QFile::remove(m_root.filePath("sys/class/tty/ttyUSB%1").arg(number));
    QDir(m_root.filePath("sys/devices/usb1/1-%1").arg(number)).removeRecursively();
}

void UsbBus::exposeTo(QProcessEnvironment &environment) const
{
    environment.insert(rootVariable, m_root.path());
    preload(environment, UMOCKDEV_PRELOAD);
}

// Relative, as the kernel's links are, so that they stay inside the tree.
void UsbBus::link(const QString &from, const QString &to) const
{
    QFile::link(QString("../").repeated(from.count('/')) + to, m_root.filePath(from));
}

} // namespace simulated
