#include "lumofw/audio/json_literal.h"

namespace lumofw {

void setMembers(LumofwJsonValue *object, std::initializer_list<JsonMember> members)
{
    for (const JsonMember &member : members)
        lumofw_json_object_set(object, member.name, member.value.release());
}

JsonPtr jsonObject(std::initializer_list<JsonMember> members)
{
    JsonPtr object(lumofw_json_new_object());
    setMembers(object.get(), members);
    return object;
}

double numberOr(const LumofwJsonValue *value, double fallback)
{
    if (lumofw_json_type(value) == LUMOFW_JSON_INT)
        return double(lumofw_json_get_int64(value, 0));
    return lumofw_json_get_double(value, fallback);
}

std::string jsonText(const LumofwJsonValue *value)
{
    return lumofw_json_get_string(JsonPtr(lumofw_json_serialize(value)).get(), "");
}

} // namespace lumofw
