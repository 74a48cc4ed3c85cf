#pragma once

#include "lumofw/base/json.h"

#include <string>

inline lumofw::JsonPtr parsed(const std::string &text)
{
    return lumofw::JsonPtr(lumofw_json_parse(text.data(), static_cast<int>(text.size())));
}

inline std::string written(const lumofw::JsonPtr &value)
{
    const lumofw::JsonPtr text(lumofw_json_serialize(value.get()));
    return lumofw_json_get_string(text.get(), "(failed)");
}
