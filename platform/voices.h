#pragma once

#include "platform/result.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// One installed voice.
struct VoiceInfo
{
    std::string id;   ///< What the speech service knows it by.
    std::string name; ///< What the user knows it by.
};

/// Something that happened while a voice spoke. A service reports only the kinds that it knows of.
struct VoiceEvent
{
    /// The values are the bit numbers of Voice::setInterests().
    enum Kind {
        Start = 1,
        End = 2, ///< The text was spoken, cut off, or turned out to be unspeakable.
        VoiceChange = 3,
        Bookmark = 4,
        WordBoundary = 5,
        Phoneme = 6,
        SentenceBoundary = 7,
        Viseme = 8,
        AudioLevel = 9
    };

    Kind kind = Start;
    std::uint64_t utterance = 0; ///< What Voice::speak() returned.
    std::string failure = {};    ///< End: why nothing was heard; otherwise empty.
    std::string bookmark = {};
    int offset = 0; ///< Boundaries: position and length in the text, in UTF-16 units.
    int length = 0;
    unsigned duration = 0; ///< Phonemes and visemes.
    unsigned next = 0;
    unsigned current = 0;
    unsigned feature = 0;
    unsigned level = 0;
};

/// A speaker with settings of its own. Two voices do not talk over each other: the later one waits.
class Voice
{
public:
    virtual ~Voice() = default;

    /// Drops what this voice is saying or has queued and starts on `text`, without waiting for it.
    /// Returns the number, never 0, that the events of this utterance carry.
    virtual Result<std::uint64_t> speak(const std::string &text) = 0;
    /// Drops what this voice is saying or has queued.
    virtual void silence() = 0;

    /// 0 to 100.
    virtual Result<int> volume() = 0;
    virtual Result<> setVolume(int volume) = 0;
    /// -10 (slowest) to 10.
    virtual Result<int> rate() = 0;
    virtual Result<> setRate(int rate) = 0;

    virtual Result<VoiceInfo> selected() = 0;
    /// A voice without an `id` is found by its name.
    virtual Result<> select(const VoiceInfo &voice) = 0;

    /// Bit n asks for the events of kind n. No event is reported before this is called.
    virtual Result<> setInterests(std::uint64_t mask) = 0;
};

class SpeechService
{
public:
    /// May be called on any thread, but not after its voice has been destroyed.
    using EventHandler = std::function<void(const VoiceEvent &)>;

    virtual ~SpeechService() = default;

    /// The voice must not outlive the service.
    virtual Result<std::unique_ptr<Voice>> createVoice(EventHandler handler) = 0;
    /// May have to start the service, and so take a moment the first time.
    virtual Result<std::vector<VoiceInfo>> installedVoices() = 0;
};

std::unique_ptr<SpeechService> createSpeechService();

} // namespace platform
