#pragma once

#include "lumofw/audio/init.h"
#include "lumofw/audio/json_literal.h"
#include "lumofw/lang/init.h"
#include "lumofw/support/framework.h"
#include "support/sounds/sounds.h"

#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <numeric>

using Texts = std::vector<std::string>;

inline constexpr std::chrono::seconds patience{60};

/// The framework, and an empty folder.
class AudioTest : public testing::Test
{
protected:
    AudioTest()
    {
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }

    std::string pathOf(const std::string &name) const { return m_folder / name; }

    std::string write(const std::string &name, const std::string &content) const
    {
        std::ofstream(pathOf(name), std::ios::binary) << content;
        return pathOf(name);
    }

    std::string read(const std::string &name) const
    {
        std::ifstream file(pathOf(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// What was written to the trace since the last call.
    static std::string trace()
    {
        const Texts lines = support::takeTrace();
        return std::accumulate(lines.begin(), lines.end(), std::string());
    }

private:
    support::BaseLayer m_base;
    support::Layer m_audio{lumofw_audio_init, lumofw_audio_deinit};
    support::Layer m_lang{lumofw_lang_init, lumofw_lang_deinit};
    std::filesystem::path m_folder = std::filesystem::temp_directory_path() / "audio-test";
};

/// What has happened, as told by any thread.
class Journal
{
public:
    void add(std::string entry)
    {
        const std::lock_guard lock(m_mutex);
        m_entries.push_back(std::move(entry));
        m_changed.notify_all();
    }

    /// The entries since the last call.
    Texts take()
    {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_entries, {});
    }

    /// The same, once there is one that begins with `text`.
    Texts takeAfter(const std::string &text)
    {
        const auto matches = [&](const std::string &entry) { return entry.rfind(text, 0) == 0; };
        const auto arrived = [&] {
            return std::any_of(m_entries.begin(), m_entries.end(), matches);
        };
        std::unique_lock lock(m_mutex);
        EXPECT_TRUE(m_changed.wait_for(lock, patience, arrived)) << "waiting for " << text;
        return std::exchange(m_entries, {});
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    Texts m_entries;
};

inline lumofw::JsonPtr json(const std::string &text)
{
    return lumofw::JsonPtr(lumofw_json_parse(text.c_str(), 0));
}

inline std::string textOf(const LumofwJsonValue *object, const char *member)
{
    return lumofw_json_object_get_string(object, member, "");
}

inline double numberOf(const LumofwJsonValue *object, const char *member)
{
    return lumofw::numberOr(lumofw_json_object_get(object, member), -1);
}

/// Runs in a locale with a decimal comma for as long as it exists.
struct FinnishLocale
{
    FinnishLocale() { EXPECT_TRUE(std::setlocale(LC_ALL, "fi_FI.UTF-8")); }
    ~FinnishLocale() { std::setlocale(LC_ALL, "C"); }
};
