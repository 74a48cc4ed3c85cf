#pragma once

#include "lumofw/lang/language.h"

#include <map>
#include <memory>
#include <string>

namespace lumofw {

/// Words with their pronunciations, in the order in which those were added.
using UserDictionary = std::multimap<std::string, std::string>;

/// Tells a recogniser how words are pronounced. Functions return status codes.
class PronunciationProvider
{
public:
    /// Takes the language's letter-to-phoneme converter, if it has one that opens.
    int open(const LumofwLanguage *language);
    void setDictionary(std::shared_ptr<const UserDictionary> dictionary);

    /// The dictionary's pronunciations of the word, joined by ";", or else the converter's.
    int lookUp(const char *word, LumofwString *out, unsigned flags) const;

private:
    const LumofwLangFunction *m_converter = nullptr;
    std::shared_ptr<void> m_handle;
    std::shared_ptr<const UserDictionary> m_dictionary;
};

} // namespace lumofw
