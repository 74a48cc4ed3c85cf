#include "lumofw/base/json.h"
#include "lumofw/base/text.h"
#include "lumofw/support/framework.h"
#include "lumofw/support/fuzzing.h"

#include <nlohmann/json.hpp>

using lumofw::JsonPtr;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const JsonPtr value(
        lumofw_json_parse(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    const std::size_t complaints = support::takeTrace().size();
    REQUIRE(complaints == (value ? 0 : 1));

    const JsonPtr written(lumofw_json_serialize(value.get()));
    if (const char *text = lumofw_json_get_string(written.get(), nullptr)) {
        REQUIRE(lumofw_json_equal(value.get(), JsonPtr(lumofw_json_copy(value.get())).get()));
        REQUIRE(JsonPtr(lumofw_json_parse(text, 0)));
        REQUIRE(nlohmann::json::accept(text) == lumofw::isValidUtf8(text));
    }
    return 0;
}
