#pragma once

#include "input/radio/eldatdevice.h"

#include <optional>

/// The transceiver's text lines. A port that fails throws.
class EldatDevice::Protocol
{
public:
    static constexpr char endOfLine = '\r';

    /// Whether the whole line was written.
    static bool write(SerialPort &port, const Message &message);
    /// Whether a line came in time and was understood.
    static bool read(SerialPort &port, Message &message, QDeadlineTimer deadline);
    /// Sends a command and replaces it with its reply, passing over the telegrams that come
    /// meanwhile. Whether the reply came in time.
    static bool exchange(SerialPort &port, Message &message, std::chrono::milliseconds timeout);
    /// Nothing, and a log line, for a line that makes no sense.
    static std::optional<Message> parse(QString line);

    static bool isKey(char letter) { return letter >= 'A' && letter <= 'D'; }
};
