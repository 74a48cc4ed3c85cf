#include "lumofw/base/json.h"

#include <cstdarg>

namespace {

using lumofw::JsonPtr;

LumofwJsonValue *build(int code, std::va_list &arguments);

LumofwJsonValue *buildObject(std::va_list &arguments)
{
    JsonPtr object(lumofw_json_new_object());
    for (int code; (code = va_arg(arguments, int)) != LUMOFW_BUILD_OBJECT_END;) {
        const char *name = va_arg(arguments, const char *);
        LumofwJsonValue *member = name ? build(code, arguments) : nullptr;
        if (!member || lumofw_json_object_set(object.get(), name, member) != LUMOFW_OK)
            return nullptr;
    }
    return object.release();
}

LumofwJsonValue *buildArray(std::va_list &arguments)
{
    JsonPtr array(lumofw_json_new_array());
    for (int code; (code = va_arg(arguments, int)) != LUMOFW_BUILD_ARRAY_END;) {
        if (lumofw_json_array_append(array.get(), build(code, arguments)) != LUMOFW_OK)
            return nullptr;
    }
    return array.release();
}

LumofwJsonValue *build(int code, std::va_list &arguments)
{
    switch (code) {
    case LUMOFW_BUILD_NULL:
        return lumofw_json_new_null();
    case LUMOFW_BUILD_INT:
        return lumofw_json_new_int(va_arg(arguments, std::int32_t));
    case LUMOFW_BUILD_DOUBLE:
        return lumofw_json_new_double(va_arg(arguments, double));
    case LUMOFW_BUILD_BOOL:
        return lumofw_json_new_bool(va_arg(arguments, int) != 0);
    case LUMOFW_BUILD_STRING: {
        const char *text = va_arg(arguments, const char *);
        return lumofw_json_new_string(text ? text : "");
    }
    case LUMOFW_BUILD_INT64: {
        const auto low = va_arg(arguments, std::uint32_t);
        const auto high = va_arg(arguments, std::uint32_t);
        return lumofw_json_new_int64(low, high);
    }
    case LUMOFW_BUILD_OBJECT:
        return buildObject(arguments);
    case LUMOFW_BUILD_ARRAY:
        return buildArray(arguments);
    default:
        return nullptr;
    }
}

} // namespace

LumofwJsonValue *lumofw_json_build(int code, ...)
{
    std::va_list arguments;
    va_start(arguments, code);
    LumofwJsonValue *value = build(code, arguments);
    va_end(arguments);
    return value;
}
