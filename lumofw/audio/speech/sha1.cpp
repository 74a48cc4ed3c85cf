#include "lumofw/audio/speech/sha1.h"

#include <array>
#include <cstdio>

namespace {

constexpr std::size_t blockSize = 64;
constexpr std::size_t digestSize = 20;

constexpr std::uint32_t rotateLeft(std::uint32_t word, int bits)
{
    return word << bits | word >> (32 - bits);
}

/// The round's function plus its constant.
constexpr std::uint32_t mix(std::size_t round, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    if (round < 20)
        return ((b & c) | (~b & d)) + 0x5a827999;
    if (round < 40)
        return (b ^ c ^ d) + 0x6ed9eba1;
    if (round < 60)
        return ((b & c) | (b & d) | (c & d)) + 0x8f1bbcdc;
    return (b ^ c ^ d) + 0xca62c1d6;
}

} // namespace

struct LumofwSha1 : lumofw::HeapObject
{
    void add(std::uint8_t byte)
    {
        block[length % blockSize] = byte;
        if (++length % blockSize == 0)
            compress();
    }

    void compress()
    {
        std::array<std::uint32_t, 80> w{};
        for (std::size_t i = 0; i < blockSize; ++i)
            w[i / 4] = w[i / 4] << 8 | block[i];
        for (std::size_t t = 16; t < w.size(); ++t)
            w[t] = rotateLeft(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);

        std::array<std::uint32_t, 5> working = state;
        for (std::size_t t = 0; t < w.size(); ++t) {
            const auto [a, b, c, d, e] = working;
            working = {rotateLeft(a, 5) + mix(t, b, c, d) + e + w[t], a, rotateLeft(b, 30), c, d};
        }
        for (std::size_t i = 0; i < state.size(); ++i)
            state[i] += working[i];
    }

    void finish()
    {
        const std::uint64_t bits = length * 8;
        add(0x80);
        while (length % blockSize != blockSize - sizeof bits)
            add(0);
        for (int shift = 56; shift >= 0; shift -= 8)
            add(std::uint8_t(bits >> shift));

        for (std::size_t i = 0; i < digestSize; ++i) {
            digest[i] = std::uint8_t(state[i / 4] >> (24 - 8 * (i % 4)));
            std::snprintf(&hex[2 * i], 3, "%02x", digest[i]);
        }
        finished = true;
    }

    std::array<std::uint32_t, 5> state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};
    std::array<std::uint8_t, blockSize> block{};
    std::uint64_t length = 0; ///< in bytes
    std::array<std::uint8_t, digestSize> digest{};
    std::array<char, 2 * digestSize + 1> hex{};
    bool finished = false;
};

LumofwSha1 *lumofw_sha1_new(unsigned flags)
{
    return flags == 0 ? new LumofwSha1 : nullptr;
}

void lumofw_sha1_free(LumofwSha1 *context)
{
    delete context;
}

void lumofw_sha1_update(LumofwSha1 *context, const void *bytes, std::size_t n)
{
    if (!context || !bytes || context->finished)
        return;
    for (std::size_t i = 0; i < n; ++i)
        context->add(static_cast<const std::uint8_t *>(bytes)[i]);
}

const std::uint8_t *lumofw_sha1_digest(LumofwSha1 *context)
{
    if (!context)
        return nullptr;
    if (!context->finished)
        context->finish();
    return context->digest.data();
}

std::size_t lumofw_sha1_length(const LumofwSha1 *context)
{
    return context ? digestSize : 0;
}

const char *lumofw_sha1_hex(const LumofwSha1 *context)
{
    return context && context->finished ? context->hex.data() : nullptr;
}
