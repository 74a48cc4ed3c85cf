#include "lumofw/base/text.h"
#include "lumofw/lang/language.h"

#include <charconv>
#include <string>

namespace {

constexpr std::string_view digits = "0123456789";

class Expansion
{
public:
    explicit Expansion(const LumofwLangFunction &speller)
        : m_speller(speller)
    {}

    const std::string &text() const { return m_text; }

    int expand(std::string_view rest)
    {
        while (!rest.empty()) {
            m_text += takeUpTo(rest, rest.find_first_of(digits));
            if (rest.empty())
                break;
            if (const int status = spellRun(takeUpTo(rest, rest.find_first_not_of(digits))))
                return status;
            if (!rest.empty() && !lumofw_is_space(rest.front()))
                m_text += ' ';
        }
        return LUMOFW_OK;
    }

private:
    static std::string_view takeUpTo(std::string_view &text, std::size_t end)
    {
        const std::string_view head = text.substr(0, end);
        text.remove_prefix(head.size());
        return head;
    }

    int spellRun(std::string_view run)
    {
        std::int32_t number = 0;
        if (std::from_chars(run.data(), run.data() + run.size(), number).ec == std::errc())
            return spell(number);
        for (const char digit : run) {
            if (const int status = spell(digit - '0'))
                return status;
        }
        return LUMOFW_OK;
    }

    int spell(std::int32_t number)
    {
        if (const int status = m_speller.convertNumber(number, m_words.get()))
            return status;
        if (!m_text.empty() && !lumofw_is_space(m_text.back()))
            m_text += ' ';
        m_text += lumofw::view(m_words.get());
        return LUMOFW_OK;
    }

    const LumofwLangFunction &m_speller;
    const lumofw::StringPtr m_words{lumofw_string_new()};
    std::string m_text;
};

} // namespace

LumofwString *lumofw_lang_expand_numbers(const char *text, const char *code, const char *variant)
{
    const LumofwLangFunction *speller = lumofw_lang_function(code, variant, "number2text");
    if (!text || !speller)
        return nullptr;
    Expansion expansion(*speller);
    if (lumofw::statusOf([&] { return expansion.expand(text); }) != LUMOFW_OK)
        return nullptr;
    return lumofw_string_new_text(expansion.text().c_str());
}
