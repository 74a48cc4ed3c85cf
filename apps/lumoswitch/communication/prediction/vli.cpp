#include "communication/prediction/vli.h"

void appendVLI(QByteArray &bytes, quint32 value)
{
    for (int shift = 28; shift > 0; shift -= 7) {
        if (value >> shift)
            bytes += char(value >> shift & 0x7F);
    }
    bytes += char(value | 0x80);
}

QByteArray encodeVLI(quint32 value)
{
    QByteArray bytes;
    appendVLI(bytes, value);
    return bytes;
}

quint32 decodeVLI(const QByteArray &bytes)
{
    quint32 value = 0;
    for (const char byte : bytes)
        value = withVLIGroup(value, byte);
    return value;
}

QByteArray extractAfterVLIs(const QByteArray &key, int count)
{
    int position = 0;
    while (count > 0 && position < key.size())
        count -= endsVLI(key[position++]);
    return key.mid(position);
}
