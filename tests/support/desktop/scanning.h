#pragma once

#include "support/desktop/program.h"

namespace desktop {

/// Scanning settings for a test: quick steps, and passes enough for a loaded machine.
QJsonObject briskScanning();

/// The settings of a key function that opens the on-screen keyboard, scanning briskly.
QJsonObject keyboardFunction(int layoutId = 1);

/// A scanning window as the user of one switch works it: watch the highlight, press in time.
/// The switch is a key; the window is known by its title.
class ScanningWindow
{
public:
    ScanningWindow(const Program &program, QString switchKey, QString title);

    bool isOpen() const { return bool(window()); }
    /// Taps the switch unless the window is open, and waits for the scan to start.
    void open() const;
    void waitUntilClosed() const;

    /// Chooses an entry of a dialog that scans its entries one by one.
    void chooseEntry(const QString &name) const;
    /// Chooses a cell of a grid: first its column, then the cell.
    void chooseCell(const QString &name) const;
    /// The same with a long press, held until the window closes.
    void holdCell(const QString &name) const;

private:
    Element window() const;
    Element element(const QString &name, const QString &role) const;
    void pressOnCell(const QString &name, const std::function<void()> &press) const;
    void pressOn(const Element &target, const std::function<void()> &press) const;

    const Program &m_program;
    QString m_switchKey;
    QString m_title;
};

/// The on-screen keyboard. Keys go by their names: "b", "Backspace", "Symbols".
class Keyboard : public ScanningWindow
{
public:
    Keyboard(const Program &program, const QString &switchKey)
        : ScanningWindow(program, switchKey, "Keyboard scanning")
    {}

    void choose(const QString &key) const { chooseCell(key); }
    void chooseAlternative(const QString &key) const { holdCell(key); }
};

} // namespace desktop
