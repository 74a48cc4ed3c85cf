#include "lumofw/audio/speech/manager.h"
#include "lumofw/base/trace.h"
#include "platform/c_runtime.h"

#include <cerrno>
#include <cstring>

using namespace lumofw;

struct LumofwAcmodel
{
    ModelPtr model;
};

namespace {

/// Empty after a read error.
std::string contentOf(std::FILE *file)
{
    std::string content;
    char block[4096];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file))
        content.append(block, count);
    return std::ferror(file) ? std::string() : content;
}

/// Writes beside the file and then renames, so that the user's model is never half there.
int replaceFile(const std::string &path, const std::string &content)
{
    const std::string draft = path + ".new";
    FilePtr file(lumofw_fopen(draft.c_str(), "wb"));
    if (!file) {
        const int code = errno;
        LUMOFW_LOG_ERROR(speechManagerTag, "Failed to open file for writing acmodel (%d: %s)", code,
                         std::strerror(code));
        return LUMOFW_ERROR_IO;
    }

    std::error_code error;
    if (std::fwrite(content.data(), 1, content.size(), file.get()) != content.size())
        error.assign(errno, std::generic_category());
    else if (const auto flushed = platform::flushToDisk(file.get()); !flushed)
        error.assign(flushed.error().code, std::generic_category());
    file.reset();
    if (!error)
        std::filesystem::rename(std::filesystem::u8path(draft), std::filesystem::u8path(path),
                                error);
    if (!error)
        return LUMOFW_OK;

    LUMOFW_LOG_ERROR(speechManagerTag, "Failed to write acmodel (%d: %s)", error.value(),
                     error.message().c_str());
    std::filesystem::remove(std::filesystem::u8path(draft), error);
    return LUMOFW_ERROR_IO;
}

} // namespace

LumofwAcmodel *lumofw_audio_speechmgr_load_acmodel(LumofwSpeechMgr *manager, const char *path,
                                                   const LumofwJsonValue *name)
{
    if (!manager || !path)
        return nullptr;
    const FilePtr file(lumofw_fopen(path, "rb"));
    if (!file) {
        LUMOFW_LOG_ERROR(speechManagerTag, "Can't open acoustic model file '%s'", path);
        return nullptr;
    }
    ModelPtr model;
    if (statusOf([&] { return manager->models().loadModel(contentOf(file.get()), name, model); }))
        return nullptr;
    LUMOFW_LOG_VERBOSE(speechManagerTag, "Loaded acmodel (%s) from disk.", path);
    return new LumofwAcmodel{model};
}

LumofwAcmodel *lumofw_audio_speechmgr_new_acmodel(LumofwSpeechMgr *manager)
{
    ModelPtr model;
    callManager(manager, [&] { model = manager->models().takeTrainedModel(); });
    return model ? new LumofwAcmodel{model} : nullptr;
}

int lumofw_audio_speechmgr_save_acmodel(LumofwSpeechMgr *manager, const LumofwAcmodel *model,
                                        const char *path, unsigned /*flags*/)
{
    if (!manager || !model || !path)
        return LUMOFW_ERROR_INVALID;
    std::string bytes;
    if (const int status = manager->models().saveModel(*model->model, bytes)) {
        LUMOFW_LOG_ERROR(speechManagerTag, "Failed to create acmodel blob (%d)", status);
        return status;
    }
    if (const int status = replaceFile(path, bytes))
        return status;
    LUMOFW_LOG_VERBOSE(speechManagerTag, "Wrote acmodel (%s) to disk.", path);
    return LUMOFW_OK;
}

int lumofw_audio_speechmgr_use_acmodel(LumofwSpeechMgr *manager, const LumofwAcmodel *model)
{
    return model ? callManager(manager, [=] { return manager->models().addModel(model->model); })
                 : LUMOFW_ERROR_INVALID;
}

void lumofw_audio_speechmgr_free_acmodel(LumofwAcmodel *model)
{
    delete model;
}
