#include "platform/voices.h"

#include "platform/windows/com_object.h"
#include "platform/windows/handle.h"
#include "platform/windows/text.h"

#include <sapi.h>

namespace platform {
namespace {

using Token = ComPtr<ISpObjectToken>;

constexpr wchar_t voicesCategory[] = LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Speech\Voices)";
constexpr DWORD interruptAndReturn = SPF_ASYNC | SPF_PURGEBEFORESPEAK;

/// Frees the text that the Speech API has handed over.
std::string take(wchar_t *text)
{
    const Owned<wchar_t *, CoTaskMemFree> owned(text);
    return text ? toUtf8(text) : std::string();
}

Result<std::vector<Token>> voiceTokens()
{
    const auto category = createComObject<ISpObjectTokenCategory>(CLSID_SpObjectTokenCategory);
    if (!category)
        return category.error();

    ComPtr<IEnumSpObjectTokens> tokens;
    HRESULT status = (*category)->SetId(voicesCategory, FALSE);
    if (SUCCEEDED(status))
        status = (*category)->EnumTokens(nullptr, nullptr, tokens.GetAddressOf());
    if (FAILED(status))
        return systemError(status);

    std::vector<Token> voices;
    Token token;
    while (tokens->Next(1, token.ReleaseAndGetAddressOf(), nullptr) == S_OK && token)
        voices.push_back(token);
    return voices;
}

VoiceInfo describe(const Token &token)
{
    wchar_t *id = nullptr;
    token->GetId(&id);

    wchar_t *name = nullptr;
    ComPtr<ISpDataKey> attributes;
    if (SUCCEEDED(token->OpenKey(L"Attributes", attributes.GetAddressOf())))
        attributes->GetStringValue(L"Name", &name);
    return {take(id), take(name)};
}

/// Nothing says that a stream's number is never 0, as that of an utterance has to be.
std::uint64_t utteranceOf(ULONG stream)
{
    return std::uint64_t(stream) + 1;
}

VoiceEvent translate(const SPEVENT &raw)
{
    VoiceEvent event{VoiceEvent::Kind(raw.eEventId), utteranceOf(raw.ulStreamNum)};
    switch (event.kind) {
    case VoiceEvent::Bookmark:
        if (raw.elParamType == SPET_LPARAM_IS_STRING && raw.lParam)
            event.bookmark = toUtf8(reinterpret_cast<const wchar_t *>(raw.lParam));
        break;
    case VoiceEvent::WordBoundary:
    case VoiceEvent::SentenceBoundary:
        event.offset = int(raw.lParam);
        event.length = int(raw.wParam);
        break;
    case VoiceEvent::Phoneme:
    case VoiceEvent::Viseme:
        event.duration = HIWORD(raw.wParam);
        event.next = LOWORD(raw.wParam);
        event.current = LOWORD(raw.lParam);
        event.feature = HIWORD(raw.lParam);
        break;
    case VoiceEvent::AudioLevel:
        event.level = unsigned(raw.wParam);
        break;
    default:
        break;
    }
    return event;
}

void releaseDataOf(const SPEVENT &event)
{
    if (!event.lParam)
        return;
    if (event.elParamType == SPET_LPARAM_IS_TOKEN || event.elParamType == SPET_LPARAM_IS_OBJECT)
        reinterpret_cast<IUnknown *>(event.lParam)->Release();
    if (event.elParamType == SPET_LPARAM_IS_POINTER || event.elParamType == SPET_LPARAM_IS_STRING)
        CoTaskMemFree(reinterpret_cast<void *>(event.lParam));
}

/// Its events come through the message loop of the thread that called setInterests().
class SapiVoice final : public Voice
{
public:
    SapiVoice(ComPtr<ISpVoice> voice, SpeechService::EventHandler handler)
        : m_voice(std::move(voice))
        , m_handler(std::move(handler))
    {}

    ~SapiVoice() override
    {
        m_voice->SetNotifySink(nullptr);
        silence();
    }

    Result<std::uint64_t> speak(const std::string &text) override
    {
        ULONG stream = 0;
        const HRESULT status = m_voice->Speak(toWide(text).c_str(), interruptAndReturn, &stream);
        if (FAILED(status))
            return systemError(status);
        return utteranceOf(stream);
    }

    void silence() override { m_voice->Speak(L"", interruptAndReturn, nullptr); }

    Result<int> volume() override
    {
        USHORT volume = 0;
        if (const HRESULT status = m_voice->GetVolume(&volume); FAILED(status))
            return systemError(status);
        return int(volume);
    }

    Result<> setVolume(int volume) override
    {
        return checkedCom(m_voice->SetVolume(USHORT(volume)));
    }

    Result<int> rate() override
    {
        LONG rate = 0;
        if (const HRESULT status = m_voice->GetRate(&rate); FAILED(status))
            return systemError(status);
        return int(rate);
    }

    Result<> setRate(int rate) override { return checkedCom(m_voice->SetRate(rate)); }

    Result<VoiceInfo> selected() override
    {
        Token token;
        if (const HRESULT status = m_voice->GetVoice(token.GetAddressOf()); !token)
            return systemError(status);
        return describe(token);
    }

    Result<> select(const VoiceInfo &voice) override
    {
        if (voice.id.empty() && voice.name.empty())
            return checkedCom(m_voice->SetVoice(nullptr));

        const Result<std::vector<Token>> tokens = voiceTokens();
        if (!tokens)
            return tokens.error();
        for (const Token &token : *tokens) {
            const VoiceInfo installed = describe(token);
            if (voice.id.empty() ? installed.name == voice.name : installed.id == voice.id)
                return checkedCom(m_voice->SetVoice(token.Get()));
        }
        return systemError(ERROR_NOT_FOUND);
    }

    Result<> setInterests(std::uint64_t mask) override
    {
        constexpr std::uint64_t flagCheck = 1ULL << SPEI_RESERVED1 | 1ULL << SPEI_RESERVED2;
        if (mask != 0)
            mask |= flagCheck;
        HRESULT status = m_voice->SetInterest(mask, mask);
        if (SUCCEEDED(status))
            status = m_voice->SetNotifyCallbackFunction(notify, 0, reinterpret_cast<LPARAM>(this));
        return checkedCom(status);
    }

private:
    static void __stdcall notify(WPARAM, LPARAM self)
    {
        reinterpret_cast<SapiVoice *>(self)->reportEvents();
    }

    void reportEvents()
    {
        SPEVENT raw{};
        ULONG count = 0;
        while (SUCCEEDED(m_voice->GetEvents(1, &raw, &count)) && count == 1) {
            if (raw.eEventId >= SPEI_START_INPUT_STREAM && raw.eEventId <= SPEI_TTS_AUDIO_LEVEL) {
                VoiceEvent event = translate(raw);
                if (event.kind == VoiceEvent::End)
                    event.failure = lastFailure();
                m_handler(event);
            }
            releaseDataOf(raw);
        }
    }

    std::string lastFailure() const
    {
        SPVOICESTATUS status{};
        if (FAILED(m_voice->GetStatus(&status, nullptr)) || SUCCEEDED(status.hrLastResult))
            return {};
        const Error error = systemError(status.hrLastResult);
        return '(' + std::to_string(error.code) + ") " + error.text;
    }

    const ComPtr<ISpVoice> m_voice;
    const SpeechService::EventHandler m_handler;
};

/// Holds no COM object, since it outlives the apartment.
class SapiService final : public SpeechService
{
public:
    Result<std::unique_ptr<Voice>> createVoice(EventHandler handler) override
    {
        const auto voice = createComObject<ISpVoice>(CLSID_SpVoice);
        if (!voice)
            return voice.error();
        return {std::make_unique<SapiVoice>(*voice, std::move(handler))};
    }

    Result<std::vector<VoiceInfo>> installedVoices() override
    {
        const Result<std::vector<Token>> tokens = voiceTokens();
        if (!tokens)
            return tokens.error();
        std::vector<VoiceInfo> voices;
        for (const Token &token : *tokens)
            voices.push_back(describe(token));
        return voices;
    }
};

} // namespace

std::unique_ptr<SpeechService> createSpeechService()
{
    return std::make_unique<SapiService>();
}

} // namespace platform
