#include "lumofw/base/file.h"
#include "lumofw/base/text.h"
#include "lumofw/lang/finnish.h"
#include "lumofw/lang/g2p_file.h"
#include "lumofw/lang/g2p_search.h"
#include "lumofw/support/framework.h"
#include "lumofw/support/fuzzing.h"

// The input is a G2P file. What follows its data is a text to convert.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const lumofw::FilePtr file(fmemopen(const_cast<std::uint8_t *>(data), size, "rb"));
    if (!file)
        return 0;
    lumofw::G2pTable table;
    const int status = lumofw::readG2pFile(file.get(), "input", table);
    support::takeTrace();
    REQUIRE(status == LUMOFW_OK || status == LUMOFW_ERROR_IO);
    if (status != LUMOFW_OK)
        return 0;

    const std::string text(std::string(data + std::ftell(file.get()), data + size).c_str());
    for (const bool strict : {false, true}) {
        const auto phonemes = lumofw::findPhonemes(table, text, strict);
        REQUIRE(!phonemes || lumofw::isValidUtf8(*phonemes));
    }
    const lumofw::StringPtr out(lumofw_string_new());
    REQUIRE((lumofw_lang_g2p_fi(nullptr, text.c_str(), out.get(), 0) == LUMOFW_OK)
            == lumofw::isValidUtf8(text));
    return 0;
}
