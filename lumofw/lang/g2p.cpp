#include "lumofw/lang/g2p.h"

#include "lumofw/base/json.h"
#include "lumofw/lang/g2p_file.h"
#include "lumofw/lang/g2p_search.h"
#include "lumofw/lang/lang_modules.h"

#include <mutex>

namespace {

/// The registered data files, by language.
class FileRegistry
{
public:
    bool isUsable() const { return m_paths != nullptr; }

    int set(const char *code, const char *variant, const char *path)
    {
        const std::string key = keyOf(code, variant);
        const std::lock_guard lock(m_mutex);
        return path ? lumofw_json_object_set_string(m_paths.get(), key.c_str(), path)
                    : lumofw_json_object_set(m_paths.get(), key.c_str(), nullptr);
    }

    std::optional<std::string> find(const char *code, const char *variant)
    {
        const std::string key = keyOf(code, variant);
        const std::lock_guard lock(m_mutex);
        if (const char *path = lumofw_json_object_get_string(m_paths.get(), key.c_str(), nullptr))
            return path;
        return std::nullopt;
    }

private:
    static std::string keyOf(const std::string &code, const char *variant)
    {
        return variant ? code + '-' + variant : code;
    }

    std::mutex m_mutex;
    const lumofw::JsonPtr m_paths{lumofw_json_new_object()};
};

struct Engine : lumofw::HeapObject
{
    const LumofwLanguage *language = nullptr;
    lumofw::G2pTable table;
};

FileRegistry *fileRegistry()
{
    return lumofw::staticData<FileRegistry>(lumofw::g2pModule);
}

void destroyFileRegistry()
{
    fileRegistry()->~FileRegistry();
}

int createFileRegistry(void *)
{
    if ((new (fileRegistry()) FileRegistry)->isUsable())
        return LUMOFW_OK;
    destroyFileRegistry();
    return LUMOFW_ERROR_NO_MEMORY;
}

} // namespace

const LumofwModuleDescriptor lumofw::g2pModule{lumofw::g2pTag, createFileRegistry,
                                               destroyFileRegistry, sizeof(FileRegistry)};

int lumofw_g2p_register(const char *code, const char *variant, const char *path)
{
    FileRegistry *files = fileRegistry();
    if (!code || !files)
        return LUMOFW_ERROR_INVALID;
    return lumofw::statusOf([=] { return files->set(code, variant, path); });
}

void *lumofw_g2p_open(const char *code, const char *variant)
{
    FileRegistry *files = fileRegistry();
    const LumofwLanguage *language = lumofw_lang_entry(code, variant);
    std::unique_ptr<Engine> engine(new Engine);
    if (!files || !language || !engine)
        return nullptr;

    engine->language = language;
    const int status = lumofw::statusOf([&] {
        const auto path = files->find(code, variant);
        return path ? lumofw::loadG2pFile(path->c_str(), engine->table) : LUMOFW_ERROR_INVALID;
    });
    return status == LUMOFW_OK ? engine.release() : nullptr;
}

void lumofw_g2p_close(void *handle)
{
    delete static_cast<Engine *>(handle);
}

int lumofw_g2p_convert(void *handle, const char *text, LumofwString *out, unsigned flags)
{
    const auto *engine = static_cast<const Engine *>(handle);
    if (!engine || !text || !out)
        return LUMOFW_ERROR_INVALID;
    const lumofw::StringPtr expanded(
        lumofw_lang_expand_numbers(text, engine->language->code, engine->language->variant));

    return lumofw::statusOf([&] {
        const auto phonemes =
            lumofw::findPhonemes(engine->table, expanded ? lumofw::view(expanded.get()) : text,
                                 flags & LUMOFW_G2P_STRICT);
        const int status = lumofw_string_assign(out, phonemes ? phonemes->c_str() : nullptr);
        return phonemes ? status : LUMOFW_ERROR_UNSUPPORTED;
    });
}
