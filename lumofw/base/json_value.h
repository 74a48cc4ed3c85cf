#pragma once

// The inside of a JSON value, for the files that implement json.h.

#include "lumofw/base/hash_map.h"
#include "lumofw/base/json.h"

#include <variant>

struct LumofwJsonValue : lumofw::HeapObject
{
    struct String
    {
        const char *text;            ///< null when absent
        lumofw::Block<char> storage; ///< null for a constant text
    };

    struct Object : lumofw::HashMap<LumofwJsonValue *>
    {
        ~Object();
    };

    struct Array : lumofw::Array<LumofwJsonValue *>
    {
        ~Array();
    };

    /// The alternatives stand in the order of LumofwJsonType.
    std::variant<std::monostate, std::int64_t, double, bool, String, Object, Array> payload;
};

namespace lumofw {

/// The payload of `value` when it is a `T`, else null.
template <typename T, typename Value>
auto *payloadOf(Value *value)
{
    return value ? std::get_if<T>(&value->payload) : nullptr;
}

} // namespace lumofw
