#pragma once

#include <QByteArray>

// Variable-length integers: 7-bit groups, the most significant first, with bit 7 set on the last
// byte only. They carry the word ids inside n-gram keys and every number of a trie file.

constexpr bool endsVLI(char byte)
{
    return (byte & 0x80) != 0;
}

/// The value so far, continued by one more byte.
constexpr quint32 withVLIGroup(quint32 value, char byte)
{
    return value << 7 | (byte & 0x7F);
}

void appendVLI(QByteArray &bytes, quint32 value);
QByteArray encodeVLI(quint32 value);
quint32 decodeVLI(const QByteArray &bytes);

/// What follows the first `count` integers of a key; empty when the key has no more than those.
QByteArray extractAfterVLIs(const QByteArray &key, int count);
