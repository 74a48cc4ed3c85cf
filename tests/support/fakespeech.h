#pragma once

#include "platform/voices.h"

/// A voice that says nothing, and begins and ends its speech when the test tells it to.
struct FakeVoice : platform::Voice
{
    using Event = platform::VoiceEvent;
    template <typename T = std::monostate>
    using Result = platform::Result<T>;

    void begin() { handler({Event::Start, spoken.size()}); }
    void end() { handler({Event::End, spoken.size()}); }

    Result<std::uint64_t> speak(const std::string &text) override
    {
        if (refuses)
            return platform::Error{1, "refused"};
        silence();
        spoken.push_back(text);
        return std::uint64_t(spoken.size());
    }
    void silence() override
    {
        if (!spoken.empty())
            end();
    }
    Result<int> volume() override { return loudness; }
    Result<> setVolume(int volume) override { return assign(loudness, volume); }
    Result<int> rate() override { return speed; }
    Result<> setRate(int rate) override { return assign(speed, rate); }
    Result<platform::VoiceInfo> selected() override { return identity; }
    Result<> select(const platform::VoiceInfo &voice) override { return assign(identity, voice); }
    Result<> setInterests(std::uint64_t mask) override { return assign(interests, mask); }

    template <typename T>
    static Result<> assign(T &setting, const T &value)
    {
        setting = value;
        return {};
    }

    platform::SpeechService::EventHandler handler;
    std::vector<std::string> spoken;
    platform::VoiceInfo identity{"anna", "Anna"};
    std::uint64_t interests = 0;
    int loudness = 100;
    int speed = 0;
    bool refuses = false;
};

struct FakeSpeechService : platform::SpeechService
{
    FakeVoice &programVoice() { return *voices.at(voices.size() - 2); }
    FakeVoice &userVoice() { return *voices.back(); }

    platform::Result<std::unique_ptr<platform::Voice>> createVoice(EventHandler handler) override
    {
        if (!available)
            return platform::Error{1, "no speech"};
        auto voice = std::make_unique<FakeVoice>();
        voice->handler = std::move(handler);
        voices.push_back(voice.get());
        return std::unique_ptr<platform::Voice>(std::move(voice));
    }

    platform::Result<std::vector<platform::VoiceInfo>> installedVoices() override
    {
        return std::vector<platform::VoiceInfo>{{"anna", "Anna"}, {"ben", "Ben"}};
    }

    std::vector<FakeVoice *> voices;
    bool available = true;
};
