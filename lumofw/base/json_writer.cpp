#include "lumofw/base/array.h"
#include "lumofw/base/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

constexpr std::uint16_t granularity = 32;
constexpr std::size_t numberRoom = 64;

/// Each step returns whether it succeeded.
class Writer
{
public:
    bool write(const LumofwJsonValue *value)
    {
        switch (lumofw_json_type(value)) {
        case LUMOFW_JSON_NULL:
            return put("null");
        case LUMOFW_JSON_BOOL:
            return put(lumofw_json_get_bool(value, false) ? "true" : "false");
        case LUMOFW_JSON_INT:
            return writeInteger(lumofw_json_get_int64(value, 0));
        case LUMOFW_JSON_DOUBLE:
            return writeDouble(lumofw_json_get_double(value, 0));
        case LUMOFW_JSON_STRING:
            return writeString(lumofw_json_get_string(value, ""));
        case LUMOFW_JSON_OBJECT:
            return writeObject(value);
        case LUMOFW_JSON_ARRAY:
            return writeArray(value);
        }
        return false;
    }

    LumofwJsonValue *takeText()
    {
        if (!put('\0'))
            return nullptr;
        lumofw_array_shrink(&m_text);
        return lumofw_json_new_owned_string(static_cast<char *>(lumofw_array_take(&m_text)));
    }

private:
    bool put(char byte) { return put({&byte, 1}); }

    bool put(std::string_view text)
    {
        return text.empty()
               || lumofw_array_append(&m_text, static_cast<int>(text.size()), text.data());
    }

    bool writeInteger(std::int64_t number)
    {
        char digits[numberRoom];
        const char *end = std::to_chars(digits, std::end(digits), number).ptr;
        return put(std::string_view(digits, end - digits));
    }

    bool writeDouble(double number)
    {
        if (!std::isfinite(number))
            return false;
        char buffer[numberRoom];
        std::snprintf(buffer, sizeof buffer, "%#.18g", number);

        // The separator is the locale's. Numbers of 18 whole digits have no digit behind it,
        // which JSON demands.
        const std::string_view text(buffer);
        const std::size_t separator = text.find_first_not_of("-0123456789");
        const std::size_t fraction = text.find_first_of("0123456789", separator);
        return put(text.substr(0, separator)) && put('.')
               && put(fraction == text.npos ? "0" : text.substr(fraction));
    }

    bool writeCharacter(char byte)
    {
        constexpr std::string_view escaped = "\"\\\b\t\n\f\r";
        constexpr std::string_view escapeLetters = "\"\\btnfr";
        if (const std::size_t index = escaped.find(byte); index != escaped.npos)
            return put('\\') && put(escapeLetters[index]);
        return static_cast<unsigned char>(byte) >= ' ' && put(byte);
    }

    bool writeString(std::string_view text)
    {
        bool written = put('"');
        for (const char byte : text)
            written = written && writeCharacter(byte);
        return written && put('"');
    }

    bool writeObject(const LumofwJsonValue *object)
    {
        std::string_view separator;
        const auto writeMember = [&](const char *name, const LumofwJsonValue *member) {
            return put(std::exchange(separator, ",")) && writeString(name) && put(": ")
                   && write(member);
        };
        return put('{') && lumofw::allMembers(object, writeMember) && put('}');
    }

    bool writeArray(const LumofwJsonValue *array)
    {
        const int count = lumofw_json_array_count(array);
        for (int i = 0; i < count; ++i) {
            if (!put(i == 0 ? "[ " : ", ") || !write(lumofw_json_array_get(array, i)))
                return false;
        }
        return put(count == 0 ? "[]" : " ]");
    }

    lumofw::Array<char> m_text{granularity};
};

} // namespace

LumofwJsonValue *lumofw_json_serialize(const LumofwJsonValue *value)
{
    Writer writer;
    return value && writer.write(value) ? writer.takeText() : nullptr;
}
