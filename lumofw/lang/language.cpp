#include "lumofw/lang/language.h"

#include "lumofw/lang/finnish.h"
#include "lumofw/lang/lang_modules.h"

#include <cstring>

namespace {

const LumofwLangNamedFunction finnishFunctions[] = {
    {"g2p", {lumofw_lang_g2p_fi}},
    {"number2text", {nullptr, lumofw_lang_number2text_fi}},
    {},
};

const LumofwLanguage languages[] = {
    {"fi", nullptr, finnishFunctions},
    {},
};

struct LangData
{
    int languageCount;
    int defaultLanguage;
};

bool isSameName(const char *a, const char *b)
{
    return a && b ? std::strcmp(a, b) == 0 : a == b;
}

int chooseDefaultLanguage(void *)
{
    auto *data = lumofw::staticData<LangData>(lumofw::langModule);
    while (languages[data->languageCount].code)
        ++data->languageCount;
    data->defaultLanguage = data->languageCount > 0 ? 0 : -1;
    return LUMOFW_OK;
}

const LumofwLanguage *languageAt(int index)
{
    return index >= 0 ? &languages[index] : nullptr;
}

} // namespace

const LumofwModuleDescriptor lumofw::langModule{"LumofwLang/Lang", chooseDefaultLanguage, nullptr,
                                                sizeof(LangData)};

int lumofw_lang_find(const char *code, const char *variant)
{
    int found = -1;
    for (int index = 0; languages[index].code; ++index) {
        if (!isSameName(languages[index].code, code))
            continue;
        found = index;
        if (isSameName(languages[index].variant, variant))
            break;
    }
    return found;
}

const LumofwLanguage *lumofw_lang_entry(const char *code, const char *variant)
{
    return languageAt(lumofw_lang_find(code, variant));
}

const LumofwLanguage *lumofw_lang_default()
{
    const auto *data = lumofw::staticData<LangData>(lumofw::langModule);
    return data ? languageAt(data->defaultLanguage) : nullptr;
}

const LumofwLangFunction *lumofw_lang_function(const char *code, const char *variant,
                                               const char *name)
{
    const LumofwLanguage *language = lumofw_lang_entry(code, variant);
    if (!language)
        return nullptr;
    for (const LumofwLangNamedFunction *function = language->functions; function->name;
         ++function) {
        if (isSameName(function->name, name))
            return &function->operations;
    }
    return nullptr;
}
