#include "lumofw/base/json.h"
#include "lumofw/base/trace.h"

#include <json-parser/json.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

using lumofw::JsonPtr;

constexpr char tag[] = "LumofwBase/json/parser";

/// json-parser looks a few bytes past the end of a text that stops inside an escape or a keyword.
constexpr std::size_t lookAhead = 16;

json_settings parserSettings()
{
    json_settings settings{};
    settings.mem_alloc = [](std::size_t size, int zeroed, void *) {
        return zeroed ? lumofw_calloc(1, size) : lumofw_malloc(size);
    };
    settings.mem_free = [](void *block, void *) { lumofw::freeBlock(block); };
    return settings;
}

void freeTree(json_value *tree)
{
    json_settings settings = parserSettings();
    json_value_free_ex(&settings, tree);
}

LumofwJsonValue *convert(json_value &node, int depth);

LumofwJsonValue *convertObject(json_value &node, int depth)
{
    JsonPtr object(lumofw_json_new_object());
    for (const json_object_entry &entry : node.u.object) {
        LumofwJsonValue *member = convert(*entry.value, depth);
        if (!member || lumofw_json_object_set(object.get(), entry.name, member) != LUMOFW_OK)
            return nullptr;
    }
    return object.release();
}

LumofwJsonValue *convertArray(json_value &node, int depth)
{
    JsonPtr array(lumofw_json_new_array());
    if (lumofw_json_array_reserve(array.get(), static_cast<int>(node.u.array.length)) != LUMOFW_OK)
        return nullptr;
    for (json_value *element : node.u.array) {
        if (lumofw_json_array_append(array.get(), convert(*element, depth)) != LUMOFW_OK)
            return nullptr;
    }
    return array.release();
}

/// `depth` is the number of containers around the node.
LumofwJsonValue *convert(json_value &node, int depth)
{
    switch (node.type) {
    case json_null:
        return lumofw_json_new_null();
    case json_boolean:
        return lumofw_json_new_bool(node.u.boolean != 0);
    case json_integer:
        return lumofw::jsonInteger(node.u.integer).release();
    case json_double:
        return lumofw_json_new_double(node.u.dbl);
    case json_string:
        return lumofw_json_new_owned_string(std::exchange(node.u.string.ptr, nullptr));
    case json_object:
    case json_array:
        if (depth == LUMOFW_JSON_MAX_DEPTH) {
            LUMOFW_LOG_WARN(tag, "Nested deeper than %d levels", LUMOFW_JSON_MAX_DEPTH);
            return nullptr;
        }
        return node.type == json_object ? convertObject(node, depth + 1)
                                        : convertArray(node, depth + 1);
    case json_none:
        break;
    }
    return nullptr;
}

} // namespace

LumofwJsonValue *lumofw_json_parse(const char *text, int length)
{
    if (!text)
        return nullptr;
    const std::size_t size = length > 0 ? static_cast<std::size_t>(length) : std::strlen(text);
    const lumofw::Block<char> padded(static_cast<char *>(lumofw_calloc(size + lookAhead, 1)));
    if (!padded)
        return nullptr;
    std::copy_n(text, size, padded.get());

    json_settings settings = parserSettings();
    char error[json_error_max] = {};
    const lumofw::Handle<json_value, freeTree> tree(
        json_parse_ex(&settings, padded.get(), size, error));
    if (!tree) {
        // The message may quote one byte of a character, for which the trace would drop the line.
        std::replace_if(
            std::begin(error), std::end(error), [](unsigned char byte) { return byte > 0x7F; },
            '?');
        LUMOFW_LOG_WARN(tag, "%s", error);
        return nullptr;
    }
    return convert(*tree, 0);
}
