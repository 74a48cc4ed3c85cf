#include "lumofw/audio/speech/pronunciation.h"

namespace lumofw {

int PronunciationProvider::open(const LumofwLanguage *language)
{
    m_handle.reset();
    m_converter = nullptr;
    if (!language)
        return LUMOFW_ERROR_UNSUPPORTED;

    const LumofwLangFunction *g2p = lumofw_lang_function(language->code, language->variant, "g2p");
    if (g2p && g2p->open) {
        void *handle = g2p->open(language->code, language->variant);
        if (!handle)
            return LUMOFW_OK;
        m_handle.reset(
            handle, g2p->close ? g2p->close : +[](void *) {});
    }
    m_converter = g2p;
    return LUMOFW_OK;
}

void PronunciationProvider::setDictionary(std::shared_ptr<const UserDictionary> dictionary)
{
    m_dictionary = std::move(dictionary);
}

int PronunciationProvider::lookUp(const char *word, LumofwString *out, unsigned flags) const
{
    if (word && m_dictionary && m_dictionary->count(word) > 0) {
        const auto [first, end] = m_dictionary->equal_range(word);
        std::string joined;
        for (auto entry = first; entry != end; ++entry)
            joined += (entry == first ? "" : ";") + entry->second;
        return lumofw_string_assign(out, joined.c_str());
    }
    return m_converter ? m_converter->convert(m_handle.get(), word, out, flags)
                       : LUMOFW_ERROR_INVALID;
}

} // namespace lumofw
