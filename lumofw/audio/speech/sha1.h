#pragma once

#include "lumofw/base/memory.h"

#include <cstdint>

/// A SHA-1 digest in the making. It tells contents apart; it is not for security.
struct LumofwSha1;

/// Null for `flags` other than 0.
LumofwSha1 *lumofw_sha1_new(unsigned flags);
void lumofw_sha1_free(LumofwSha1 *context);

/// Ignored once the digest has been taken.
void lumofw_sha1_update(LumofwSha1 *context, const void *bytes, std::size_t n);
/// The digest of all bytes given, owned by the context.
const std::uint8_t *lumofw_sha1_digest(LumofwSha1 *context);
/// The length of the digest in bytes.
std::size_t lumofw_sha1_length(const LumofwSha1 *context);
/// The digest in lower-case hexadecimal; null before it has been taken.
const char *lumofw_sha1_hex(const LumofwSha1 *context);

namespace lumofw {

using Sha1Ptr = Handle<LumofwSha1, lumofw_sha1_free>;

} // namespace lumofw
