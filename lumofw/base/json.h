#pragma once

#include "lumofw/base/memory.h"

#include <cstdint>

/// A JSON value. A tree belongs to one thread at a time, and a container owns its members.
struct LumofwJsonValue;

enum LumofwJsonType : std::uint16_t {
    LUMOFW_JSON_NULL = 0,
    LUMOFW_JSON_INT = 1,
    LUMOFW_JSON_DOUBLE = 2,
    LUMOFW_JSON_BOOL = 3,
    LUMOFW_JSON_STRING = 4,
    LUMOFW_JSON_OBJECT = 5,
    LUMOFW_JSON_ARRAY = 6,
};

/// The codes of lumofw_json_build(), each with the arguments that it consumes.
enum LumofwJsonBuildCode : int {
    LUMOFW_BUILD_NULL = 0,
    LUMOFW_BUILD_INT = 1,    ///< int
    LUMOFW_BUILD_DOUBLE = 2, ///< double
    LUMOFW_BUILD_BOOL = 3,   ///< int or bool
    LUMOFW_BUILD_STRING = 4, ///< const char *
    LUMOFW_BUILD_INT64 = 7,  ///< two 32-bit words, low then high
    LUMOFW_BUILD_OBJECT = 8, ///< for each member: code, name, the code's arguments
    LUMOFW_BUILD_OBJECT_END = 9,
    LUMOFW_BUILD_ARRAY = 10, ///< for each element: code, the code's arguments
    LUMOFW_BUILD_ARRAY_END = 11,
};

// New values; null when memory fails.
LumofwJsonValue *lumofw_json_new_null();
LumofwJsonValue *lumofw_json_new_bool(bool value);
LumofwJsonValue *lumofw_json_new_int(std::int32_t value);
LumofwJsonValue *lumofw_json_new_int64(std::uint32_t low, std::uint32_t high);
LumofwJsonValue *lumofw_json_new_double(double value);
/// Copies the text. A null text makes a string whose text is absent.
LumofwJsonValue *lumofw_json_new_string(const char *text);
/// Refers to a text that outlives the value and its copies.
LumofwJsonValue *lumofw_json_new_static_string(const char *text);
/// Takes over a text on the framework's heap, also when it fails.
LumofwJsonValue *lumofw_json_new_owned_string(char *text);
LumofwJsonValue *lumofw_json_new_object();
LumofwJsonValue *lumofw_json_new_array();
/// A deep copy; null for null.
LumofwJsonValue *lumofw_json_copy(const LumofwJsonValue *value);
/// A whole tree from LumofwJsonBuildCode codes; null for an unknown code or a null member name.
LumofwJsonValue *lumofw_json_build(int code, ...);
void lumofw_json_free(LumofwJsonValue *value);

LumofwJsonType lumofw_json_type(const LumofwJsonValue *value);
bool lumofw_json_is_object(const LumofwJsonValue *value);
bool lumofw_json_is_array(const LumofwJsonValue *value);
/// Structural equality. Numbers compare by value, and a null pointer equals a null value.
bool lumofw_json_equal(const LumofwJsonValue *a, const LumofwJsonValue *b);

// Getters never convert: null, any other type and an integer that does not fit give `fallback`.
bool lumofw_json_get_bool(const LumofwJsonValue *value, bool fallback);
std::int32_t lumofw_json_get_int(const LumofwJsonValue *value, std::int32_t fallback);
std::int64_t lumofw_json_get_int64(const LumofwJsonValue *value, std::int64_t fallback);
double lumofw_json_get_double(const LumofwJsonValue *value, double fallback);
const char *lumofw_json_get_string(const LumofwJsonValue *value, const char *fallback);

// Objects. Setters return a status code and own `value` from then on, also when they fail (unless
// it is the object itself).

/// Replaces a member of the same name; a null `value` only removes it.
int lumofw_json_object_set(LumofwJsonValue *object, const char *name, LumofwJsonValue *value);
int lumofw_json_object_set_int(LumofwJsonValue *object, const char *name, std::int64_t value);
int lumofw_json_object_set_double(LumofwJsonValue *object, const char *name, double value);
int lumofw_json_object_set_string(LumofwJsonValue *object, const char *name, const char *text);
void lumofw_json_object_remove(LumofwJsonValue *object, const char *name);
/// Detaches a member and hands it to the caller.
LumofwJsonValue *lumofw_json_object_take(LumofwJsonValue *object, const char *name);

LumofwJsonValue *lumofw_json_object_get(const LumofwJsonValue *object, const char *name);
bool lumofw_json_object_has(const LumofwJsonValue *object, const char *name);
bool lumofw_json_object_get_bool(const LumofwJsonValue *object, const char *name, bool fallback);
std::int32_t lumofw_json_object_get_int(const LumofwJsonValue *object, const char *name,
                                        std::int32_t fallback);
std::int64_t lumofw_json_object_get_int64(const LumofwJsonValue *object, const char *name,
                                          std::int64_t fallback);
double lumofw_json_object_get_double(const LumofwJsonValue *object, const char *name,
                                     double fallback);
const char *lumofw_json_object_get_string(const LumofwJsonValue *object, const char *name,
                                          const char *fallback);

// The first member and the one after `name`, in hash-map order; false at the end.
bool lumofw_json_object_first(const LumofwJsonValue *object, const char **name,
                              std::size_t *nameLength, LumofwJsonValue **value);
bool lumofw_json_object_next(const LumofwJsonValue *object, const char **name,
                             std::size_t *nameLength, LumofwJsonValue **value);

// Arrays. Any other value reads as an empty array; ownership passes as for objects.
int lumofw_json_array_count(const LumofwJsonValue *array);
bool lumofw_json_array_is_empty(const LumofwJsonValue *array);
LumofwJsonValue *lumofw_json_array_get(const LumofwJsonValue *array, int index);
int lumofw_json_array_append(LumofwJsonValue *array, LumofwJsonValue *value);
/// Inserts before `index` (clamped).
int lumofw_json_array_insert(LumofwJsonValue *array, int index, LumofwJsonValue *value);
void lumofw_json_array_remove(LumofwJsonValue *array, int index);
/// Makes room for `n` more elements; returns a status code.
int lumofw_json_array_reserve(LumofwJsonValue *array, int n);

/// How deep the reader lets containers nest. Trees are walked recursively, so this bounds the
/// stack.
inline constexpr int LUMOFW_JSON_MAX_DEPTH = 512;

/// Reads JSON text (NUL-terminated when `length` is not positive); null, with a line in the trace,
/// when it is faulty.
LumofwJsonValue *lumofw_json_parse(const char *text, int length);
/// A new string value that holds the JSON text. Null for a null pointer and for what cannot be
/// written: a number that is not finite, or a control character without a short escape.
LumofwJsonValue *lumofw_json_serialize(const LumofwJsonValue *value);

namespace lumofw {

using JsonPtr = Handle<LumofwJsonValue, lumofw_json_free>;

/// A new integer from one 64-bit number; null when memory fails.
JsonPtr jsonInteger(std::int64_t value);

/// Whether `holds(name, value)` is true for every member. It stops at the first that fails.
template <typename Predicate>
bool allMembers(const LumofwJsonValue *object, Predicate &&holds)
{
    const char *name = nullptr;
    std::size_t length = 0;
    LumofwJsonValue *value = nullptr;
    for (bool found = lumofw_json_object_first(object, &name, &length, &value); found;
         found = lumofw_json_object_next(object, &name, &length, &value)) {
        if (!holds(name, value))
            return false;
    }
    return true;
}

} // namespace lumofw
