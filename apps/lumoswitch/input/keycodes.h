#pragma once

#include "platform/key_codes.h"

#include <QObject>

/// Lets the UI documents store a key in the form that the settings hold on every system.
class KeyCodes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The scan code for the `nativeScanCode` of a key event, or 0 when the key has none.
    Q_INVOKABLE uint scanCodeOf(uint nativeScanCode) const
    {
        return platform::scanCodeOfNativeKey(nativeScanCode);
    }
};
