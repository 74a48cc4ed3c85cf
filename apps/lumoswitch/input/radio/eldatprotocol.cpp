#include "input/radio/eldatprotocol.h"

#include "core/log.h"
#include "input/serialport.h"

#include <QTime>

bool EldatDevice::Protocol::write(SerialPort &port, const Message &message)
{
    QString text;
    switch (message.type) {
    case Message::Id:
        text = "ID?";
        break;
    case Message::GetPositions:
        text = "GETP?";
        break;
    case Message::ReadPosition:
        text = QString::asprintf("RDP?,%02x", message.position);
        break;
    case Message::Transmit:
        text = QString::asprintf("TXP,%02x,%c", message.position, message.key);
        break;
    default:
        LOG_ERROR("Unsupported message type");
        return false;
    }
    LOG_DEBUG(text);
    const QByteArray line = text.toUtf8() + endOfLine;
    return port.write(line.constData(), line.size()) == line.size();
}

bool EldatDevice::Protocol::read(SerialPort &port, Message &message, QDeadlineTimer deadline)
{
    QString line;
    if (!port.readUntil(line, endOfLine, deadline)) {
        LOG_ERROR("Read timed out");
        return false;
    }
    const std::optional<Message> parsed = parse(line);
    message = parsed.value_or(message);
    return parsed.has_value();
}

bool EldatDevice::Protocol::exchange(SerialPort &port, Message &message,
                                     std::chrono::milliseconds timeout)
{
    if (!write(port, message))
        return false;
    // Someone may be pressing a key meanwhile, and a telegram is no reply.
    for (const QDeadlineTimer deadline(timeout); read(port, message, deadline);) {
        if (message.type != Message::Received)
            return true;
        if (deadline.hasExpired())
            break;
    }
    return false;
}

std::optional<EldatDevice::Message> EldatDevice::Protocol::parse(QString line)
{
    line.remove(endOfLine);
    LOG_DEBUG(line);

    const QStringList fields = line.split('\t');
    if (fields[0] == "ERROR" || fields.value(1, "OK") != "OK")
        return Message{Message::Error};
    if (fields[0] == "OK")
        return Message{Message::Ok};

    const QStringList parts = fields[0].split(',');
    const auto hex = [&](int index, bool *ok = nullptr) {
        return parts.value(index).toUInt(ok, 16);
    };
    const auto invalid = [](const char *name) {
        LOG_ERROR("Invalid %s message", name);
        return std::nullopt;
    };

    Message message;
    if (parts[0] == "ID") {
        if (parts.size() != 4)
            return invalid("ID");
        message.type = Message::Id;
        message.id1 = quint16(hex(1));
        message.id2 = quint16(hex(2));
        message.id3 = quint16(hex(3));
    } else if (parts[0] == "GETP") {
        if (parts.size() != 2)
            return invalid("GETP?");
        message.type = Message::GetPositions;
        message.position = quint8(parts[1].toUInt());
    } else if (parts[0] == "RDP") {
        if (parts.size() != 3)
            return invalid("RDP?");
        message.type = Message::ReadPosition;
        message.position = quint8(parts[1].toUInt());
        message.value = hex(2);
    } else if (parts[0] == "REC") {
        bool hasSender = false;
        message.type = Message::Received;
        message.value = hex(1, &hasSender);
        message.key = *parts.value(2).toLatin1().constData();
        // Any other key would count as a key of some other sender.
        if (parts.size() != 3 || !hasSender || !isKey(message.key))
            return invalid("REC");
    } else {
        LOG_ERROR("Unknown message: %ls", qUtf16Printable(parts[0]));
        return std::nullopt;
    }
    message.time = QTime::currentTime().msecsSinceStartOfDay();
    return message;
}
