#include "lumofw/base/json_value.h"

#include <algorithm>

using lumofw::JsonPtr;
using lumofw::payloadOf;

namespace {

using Value = LumofwJsonValue;

/// The value that a slot of a container points to; null for no slot.
Value *valueIn(void *slot)
{
    return slot ? *static_cast<Value **>(slot) : nullptr;
}

int setBuilt(Value *object, const char *name, Value *built)
{
    return built ? lumofw_json_object_set(object, name, built) : LUMOFW_ERROR_NO_MEMORY;
}

template <auto Step>
bool stepThrough(const Value *object, const char **name, std::size_t *nameLength, Value **value)
{
    void *slot = nullptr;
    const bool found = Step(payloadOf<Value::Object>(object), name, nameLength, &slot);
    if (value)
        *value = valueIn(slot);
    return found;
}

} // namespace

Value::Object::~Object()
{
    lumofw::forEachEntry<Value *>(*this, [](const char *, Value *member) { delete member; });
}

Value::Array::~Array()
{
    std::for_each(begin(), end(), lumofw_json_free);
}

int lumofw_json_object_set(Value *object, const char *name, Value *value)
{
    if (value == object)
        return LUMOFW_ERROR_INVALID;
    Value *replaced = lumofw_json_object_get(object, name);
    auto *members = payloadOf<Value::Object>(object);
    if (const int status = lumofw_hashmap_set(members, name, 0, value ? &value : nullptr)) {
        delete value;
        return status;
    }
    if (replaced != value)
        delete replaced;
    return LUMOFW_OK;
}

int lumofw_json_object_set_int(Value *object, const char *name, std::int64_t value)
{
    return setBuilt(object, name, lumofw::jsonInteger(value).release());
}

int lumofw_json_object_set_double(Value *object, const char *name, double value)
{
    return setBuilt(object, name, lumofw_json_new_double(value));
}

int lumofw_json_object_set_string(Value *object, const char *name, const char *text)
{
    return setBuilt(object, name, lumofw_json_new_string(text));
}

void lumofw_json_object_remove(Value *object, const char *name)
{
    delete lumofw_json_object_take(object, name);
}

Value *lumofw_json_object_take(Value *object, const char *name)
{
    Value *member = lumofw_json_object_get(object, name);
    lumofw_hashmap_remove(payloadOf<Value::Object>(object), name, 0);
    return member;
}

Value *lumofw_json_object_get(const Value *object, const char *name)
{
    return valueIn(lumofw_hashmap_find(payloadOf<Value::Object>(object), name, 0));
}

bool lumofw_json_object_has(const Value *object, const char *name)
{
    return lumofw_json_object_get(object, name) != nullptr;
}

bool lumofw_json_object_get_bool(const Value *object, const char *name, bool fallback)
{
    return lumofw_json_get_bool(lumofw_json_object_get(object, name), fallback);
}

std::int32_t lumofw_json_object_get_int(const Value *object, const char *name,
                                        std::int32_t fallback)
{
    return lumofw_json_get_int(lumofw_json_object_get(object, name), fallback);
}

std::int64_t lumofw_json_object_get_int64(const Value *object, const char *name,
                                          std::int64_t fallback)
{
    return lumofw_json_get_int64(lumofw_json_object_get(object, name), fallback);
}

double lumofw_json_object_get_double(const Value *object, const char *name, double fallback)
{
    return lumofw_json_get_double(lumofw_json_object_get(object, name), fallback);
}

const char *lumofw_json_object_get_string(const Value *object, const char *name,
                                          const char *fallback)
{
    return lumofw_json_get_string(lumofw_json_object_get(object, name), fallback);
}

bool lumofw_json_object_first(const Value *object, const char **name, std::size_t *nameLength,
                              Value **value)
{
    return stepThrough<lumofw_hashmap_first>(object, name, nameLength, value);
}

bool lumofw_json_object_next(const Value *object, const char **name, std::size_t *nameLength,
                             Value **value)
{
    return stepThrough<lumofw_hashmap_next>(object, name, nameLength, value);
}

int lumofw_json_array_count(const Value *array)
{
    const auto *elements = payloadOf<Value::Array>(array);
    return elements ? elements->count : 0;
}

bool lumofw_json_array_is_empty(const Value *array)
{
    return lumofw_json_array_count(array) == 0;
}

Value *lumofw_json_array_get(const Value *array, int index)
{
    const auto *elements = payloadOf<Value::Array>(array);
    return elements ? valueIn(lumofw_array_get(elements, index)) : nullptr;
}

int lumofw_json_array_append(Value *array, Value *value)
{
    return lumofw_json_array_insert(array, lumofw_json_array_count(array), value);
}

int lumofw_json_array_insert(Value *array, int index, Value *value)
{
    if (!value || value == array)
        return LUMOFW_ERROR_INVALID;
    auto *elements = payloadOf<Value::Array>(array);
    if (elements && lumofw_array_insert(elements, index, 1, &value))
        return LUMOFW_OK;
    delete value;
    return elements ? LUMOFW_ERROR_NO_MEMORY : LUMOFW_ERROR_INVALID;
}

void lumofw_json_array_remove(Value *array, int index)
{
    if (const JsonPtr element{lumofw_json_array_get(array, index)})
        lumofw_array_remove(payloadOf<Value::Array>(array), index, 1);
}

int lumofw_json_array_reserve(Value *array, int n)
{
    auto *elements = payloadOf<Value::Array>(array);
    if (!elements)
        return LUMOFW_ERROR_INVALID;
    return lumofw_array_reserve(elements, n) ? LUMOFW_OK : LUMOFW_ERROR_NO_MEMORY;
}
