#include "lumofw/base/json_value.h"

#include <algorithm>
#include <cstring>

using lumofw::JsonPtr;
using lumofw::payloadOf;

namespace {

using Value = LumofwJsonValue;

template <typename T, typename... Arguments>
Value *newValue(Arguments &&...arguments)
{
    auto *value = new Value;
    if (value)
        value->payload.emplace<T>(std::forward<Arguments>(arguments)...);
    return value;
}

template <typename T>
T payloadOr(const Value *value, T fallback)
{
    const T *payload = payloadOf<T>(value);
    return payload ? *payload : fallback;
}

Value *copyObject(const Value *object)
{
    JsonPtr result(lumofw_json_new_object());
    const bool complete = lumofw::allMembers(object, [&](const char *name, const Value *member) {
        Value *copy = lumofw_json_copy(member);
        return copy && lumofw_json_object_set(result.get(), name, copy) == LUMOFW_OK;
    });
    return complete ? result.release() : nullptr;
}

Value *copyArray(const Value::Array &elements)
{
    JsonPtr result(lumofw_json_new_array());
    if (lumofw_json_array_reserve(result.get(), elements.count) != LUMOFW_OK)
        return nullptr;
    for (const Value *element : elements) {
        if (lumofw_json_array_append(result.get(), lumofw_json_copy(element)) != LUMOFW_OK)
            return nullptr;
    }
    return result.release();
}

bool equalObjects(const Value *a, const Value *b)
{
    const auto memberCount = [](const Value *object) {
        return lumofw_hashmap_count(payloadOf<Value::Object>(object));
    };
    return memberCount(a) == memberCount(b)
           && lumofw::allMembers(a, [b](const char *name, const Value *member) {
                  const Value *other = lumofw_json_object_get(b, name);
                  return other && lumofw_json_equal(member, other);
              });
}

bool equalArrays(const Value::Array &a, const Value::Array &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), lumofw_json_equal);
}

bool equalAsDoubles(const Value *integer, const Value *real)
{
    const auto *whole = payloadOf<std::int64_t>(integer);
    const auto *number = payloadOf<double>(real);
    return whole && number && static_cast<double>(*whole) == *number;
}

} // namespace

JsonPtr lumofw::jsonInteger(std::int64_t value)
{
    return JsonPtr(newValue<std::int64_t>(value));
}

Value *lumofw_json_new_null()
{
    return new Value;
}

Value *lumofw_json_new_bool(bool value)
{
    return newValue<bool>(value);
}

Value *lumofw_json_new_int(std::int32_t value)
{
    return newValue<std::int64_t>(value);
}

Value *lumofw_json_new_int64(std::uint32_t low, std::uint32_t high)
{
    return newValue<std::int64_t>(static_cast<std::int64_t>(std::uint64_t{high} << 32 | low));
}

Value *lumofw_json_new_double(double value)
{
    return newValue<double>(value);
}

Value *lumofw_json_new_string(const char *text)
{
    if (!text)
        return lumofw_json_new_static_string(nullptr);
    auto copy = lumofw::copyText(text, std::strlen(text));
    return copy ? lumofw_json_new_owned_string(copy.release()) : nullptr;
}

Value *lumofw_json_new_static_string(const char *text)
{
    return newValue<Value::String>(Value::String{text, nullptr});
}

Value *lumofw_json_new_owned_string(char *text)
{
    return newValue<Value::String>(Value::String{text, lumofw::Block<char>(text)});
}

Value *lumofw_json_new_object()
{
    return newValue<Value::Object>();
}

Value *lumofw_json_new_array()
{
    return newValue<Value::Array>();
}

Value *lumofw_json_copy(const Value *value)
{
    switch (lumofw_json_type(value)) {
    case LUMOFW_JSON_NULL:
        return value ? lumofw_json_new_null() : nullptr;
    case LUMOFW_JSON_INT:
        return newValue<std::int64_t>(std::get<std::int64_t>(value->payload));
    case LUMOFW_JSON_DOUBLE:
        return newValue<double>(std::get<double>(value->payload));
    case LUMOFW_JSON_BOOL:
        return newValue<bool>(std::get<bool>(value->payload));
    case LUMOFW_JSON_STRING: {
        const auto &[text, storage] = std::get<Value::String>(value->payload);
        return storage ? lumofw_json_new_string(text) : lumofw_json_new_static_string(text);
    }
    case LUMOFW_JSON_OBJECT:
        return copyObject(value);
    case LUMOFW_JSON_ARRAY:
        return copyArray(std::get<Value::Array>(value->payload));
    }
    return nullptr;
}

void lumofw_json_free(Value *value)
{
    delete value;
}

LumofwJsonType lumofw_json_type(const Value *value)
{
    return value ? static_cast<LumofwJsonType>(value->payload.index()) : LUMOFW_JSON_NULL;
}

bool lumofw_json_is_object(const Value *value)
{
    return lumofw_json_type(value) == LUMOFW_JSON_OBJECT;
}

bool lumofw_json_is_array(const Value *value)
{
    return lumofw_json_type(value) == LUMOFW_JSON_ARRAY;
}

bool lumofw_json_equal(const Value *a, const Value *b)
{
    if (a == b)
        return true;
    if (lumofw_json_type(a) != lumofw_json_type(b))
        return equalAsDoubles(a, b) || equalAsDoubles(b, a);

    switch (lumofw_json_type(a)) {
    case LUMOFW_JSON_NULL:
        return true;
    case LUMOFW_JSON_INT:
        return lumofw_json_get_int64(a, 0) == lumofw_json_get_int64(b, 0);
    case LUMOFW_JSON_DOUBLE:
        return lumofw_json_get_double(a, 0) == lumofw_json_get_double(b, 0);
    case LUMOFW_JSON_BOOL:
        return lumofw_json_get_bool(a, false) == lumofw_json_get_bool(b, false);
    case LUMOFW_JSON_STRING:
        return std::strcmp(lumofw_json_get_string(a, ""), lumofw_json_get_string(b, "")) == 0;
    case LUMOFW_JSON_OBJECT:
        return equalObjects(a, b);
    case LUMOFW_JSON_ARRAY:
        return equalArrays(std::get<Value::Array>(a->payload), std::get<Value::Array>(b->payload));
    }
    return false;
}

bool lumofw_json_get_bool(const Value *value, bool fallback)
{
    return payloadOr(value, fallback);
}

std::int32_t lumofw_json_get_int(const Value *value, std::int32_t fallback)
{
    const std::int64_t number = lumofw_json_get_int64(value, fallback);
    const bool fits = number >= INT32_MIN && number <= INT32_MAX;
    return fits ? static_cast<std::int32_t>(number) : fallback;
}

std::int64_t lumofw_json_get_int64(const Value *value, std::int64_t fallback)
{
    return payloadOr(value, fallback);
}

double lumofw_json_get_double(const Value *value, double fallback)
{
    return payloadOr(value, fallback);
}

const char *lumofw_json_get_string(const Value *value, const char *fallback)
{
    const auto *string = payloadOf<Value::String>(value);
    return string && string->text ? string->text : fallback;
}
