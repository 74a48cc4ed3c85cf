#pragma once

#include "input/polledbuttonset.h"
#include "input/radio/eldatdevice.h"

/// One key of one radio transmitter, which repeats its telegram while the key is held.
class EldatButton : public PolledButton
{
    Q_OBJECT
    Q_PROPERTY(uint serial READ serial NOTIFY notifySerial)

public:
    using PolledButton::PolledButton;

    /// The transmitter's serial number times four, plus the index of the key.
    uint serial() const { return m_serial; }
    void setSerial(uint serial) { store(this, m_serial, serial, &EldatButton::notifySerial); }

    void incoming(const EldatDevice::Message &message);

    void load(const QVariant &state) override;
    QVariant save(const QVariant &state) override;

signals:
    void notifySerial();

private:
    uint m_serial = 0;
};

/// Turns the receiver's telegrams into presses. Its signals name a button by its `serial`.
class EldatButtonSet : public PolledButtonSet
{
    Q_OBJECT
    Q_PROPERTY(EldatDevice *device READ device WRITE setDevice NOTIFY notifyDevice)

public:
    using PolledButtonSet::PolledButtonSet;

    EldatDevice *device() const { return m_device; }
    void setDevice(EldatDevice *device);

    Q_INVOKABLE bool add(EldatButton *btn, bool force = false);
    Q_INVOKABLE EldatButton *get(uint serial) const;

public slots:
    /// Takes one telegram, and lets the buttons repeat and release.
    void refresh();

signals:
    void notifyDevice();

protected:
    uint idOf(const PolledButton *button) const override;
    void loadEntry(const QVariantMap &entry) override;

private:
    void deliver(const EldatDevice::Message &telegram);

    QPointer<EldatDevice> m_device;
};
