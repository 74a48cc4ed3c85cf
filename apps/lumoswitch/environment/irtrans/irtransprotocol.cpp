#include "environment/irtrans/irtransprotocol.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace IrTransProtocol {

QByteArray searchPacket()
{
    return '\xC8' + QByteArray(67, '\0') + QByteArray::fromHex("04E2E101");
}

std::optional<QString> parseSearchAnswer(const QByteArray &datagram)
{
    constexpr int macOffset = 4;
    constexpr int macSize = 6;
    if (datagram.size() < macOffset + macSize || datagram[0] != '\xE9')
        return std::nullopt;
    return QString::fromLatin1(datagram.mid(macOffset, macSize).toHex('-'));
}

DeviceList parseDeviceList(const QString &line)
{
    QStringList pieces = line.split(',');
    const QStringList head = pieces.takeFirst().split(' ');
    if (head.size() != 3)
        return {{}, "Error: malformed first token"};
    if (head[1] != "DEVICELIST")
        return {{}, "Error: not response to device list"};

    DeviceList list;
    for (const QString &piece : std::as_const(pieces)) {
        const QStringList words = piece.split(' ');
        if (words.size() >= 4)
            list.transmitters.append({words[2], words[3]});
    }
    return list;
}

int indexOfLineEnd(const QByteArray &data)
{
    const auto end =
        std::find_if(data.begin(), data.end(), [](char c) { return c == '\r' || c == '\n'; });
    return end == data.end() ? -1 : int(end - data.begin());
}

QString sendLine(const QString &code)
{
    return "Asndhex H" + code + '\r';
}

std::optional<QString> LearntCodeReader::feed(const QString &text)
{
    constexpr int longestLine = 1 << 16;
    for (const QChar character : text) {
        if (character != '\r' && character != '\n') {
            if (m_line.size() < longestLine)
                m_line += character;
            continue;
        }
        const QString line = std::exchange(m_line, {});
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        const int code = words.indexOf("LEARN") + 1;
        if (code > 0 && code < words.size() && line.size() < longestLine)
            return words[code];
    }
    return std::nullopt;
}

} // namespace IrTransProtocol
