#pragma once

// Type-safe ways to write the audio layer's many small JSON values:
//     jsonObject({{"event", "abort"}, {"levels", std::move(array)}})

#include "lumofw/base/json.h"

#include <initializer_list>
#include <string>
#include <type_traits>

namespace lumofw {

inline JsonPtr toJson(JsonPtr value)
{
    return value;
}

inline JsonPtr toJson(const char *text)
{
    return JsonPtr(lumofw_json_new_string(text));
}

inline JsonPtr toJson(const std::string &text)
{
    return toJson(text.c_str());
}

template <typename Number, typename = std::enable_if_t<std::is_arithmetic_v<Number>>>
JsonPtr toJson(Number number)
{
    if constexpr (std::is_same_v<Number, bool>)
        return JsonPtr(lumofw_json_new_bool(number));
    else if constexpr (std::is_integral_v<Number>)
        return jsonInteger(std::int64_t(number));
    else
        return JsonPtr(lumofw_json_new_double(number));
}

struct JsonMember
{
    template <typename Value>
    JsonMember(const char *name, Value &&value)
        : name(name)
        , value(toJson(std::forward<Value>(value)))
    {}

    const char *name;
    mutable JsonPtr value; ///< so that it can be moved out of an initializer list
};

/// Sets members of an object. One whose value is a null pointer is left out.
void setMembers(LumofwJsonValue *object, std::initializer_list<JsonMember> members);
JsonPtr jsonObject(std::initializer_list<JsonMember> members);

/// An array of `convert(item)` for each item.
template <typename Items, typename Convert>
JsonPtr jsonArray(const Items &items, Convert convert)
{
    JsonPtr array(lumofw_json_new_array());
    for (const auto &item : items)
        lumofw_json_array_append(array.get(), toJson(convert(item)).release());
    return array;
}

/// A number of either JSON type, where the getters of the base layer take only their own.
double numberOr(const LumofwJsonValue *value, double fallback);
/// The value as JSON text; empty when it cannot be written.
std::string jsonText(const LumofwJsonValue *value);

} // namespace lumofw
