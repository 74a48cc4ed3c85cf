#include "lumofw/audio/chain.h"

using namespace lumofw;

namespace {

void notePathEvent(LumofwAudioPath *, void *journal, LumofwPathEvent event,
                   const LumofwJsonValue *payload)
{
    constexpr const char *names[] = {nullptr,           nullptr,   "started",
                                     "post-processing", "resumed", "stopped"};
    const std::string reason = textOf(payload, "reason");
    if (const char *name = names[int(event)])
        static_cast<Journal *>(journal)->add(name + (reason.empty() ? "" : ": " + reason));
}

} // namespace

void Feeder::feed(const sounds::Samples &samples)
{
    constexpr std::size_t batch = 800;
    runOnPath(path, [&] {
        for (std::size_t i = 0; i < samples.size() && isRunning(); i += batch) {
            const std::size_t length = 2 * std::min(batch, samples.size() - i);
            EXPECT_EQ(lumofw_ring_write(ring(), this, &samples[i], length), length);
            handOn();
        }
        return LUMOFW_OK;
    });
}

bool Feeder::stop(unsigned flags)
{
    lumofw_audio_module_stop_output(this, flags);
    return true;
}

JsonPtr Probe::parameter(std::string_view name) const
{
    return JsonPtr(lumofw_json_copy(lumofw_json_object_get(parameters.get(), name.data())));
}

int Probe::setFormat(PcmFormat format)
{
    if (format.rate == refusedRate)
        return LUMOFW_ERROR_UNSUPPORTED;
    rate = format.rate;
    return LUMOFW_OK;
}

int Probe::start()
{
    journal.add("probe start");
    return startStatus != LUMOFW_OK ? startStatus : lumofw_audio_module_start_output(this);
}

bool Probe::stop(unsigned flags)
{
    const bool aborted = flags & LUMOFW_STOP_ABORT;
    if (state != LumofwModuleState::StartPending)
        journal.add(aborted ? "probe abort" : "probe stop");
    if (aborted || !postProcesses)
        return true;
    lumofw_audio_module_begin_post_processing(this);
    return false;
}

int Probe::command(std::string_view name, const LumofwJsonValue *data, JsonPtr &returnValue)
{
    if (name == "vadMark")
        journal.add(textOf(data, "voiced") + textOf(data, "silence") + " mark at "
                    + std::to_string(received.size() / 32));
    returnValue = toJson(name == agreesTo);
    return LUMOFW_OK;
}

void Probe::dataAvailable(LumofwRingBuffer *ring)
{
    if (!takesData)
        return;
    const platform::BufferPieces region = lumofw_ring_region(ring, this);
    received.append(region.first, region.first + region.firstSize);
    received.append(region.second, region.second + region.secondSize);
    lumofw_ring_pass(ring, this, regionLength);
}

Chain::Chain()
    : m_path(lumofw_audio_path_create("Test", notePathEvent, &journal))
{}

LumofwAudioModule &Chain::add(const char *className)
{
    return adopt(lumofw_audio_module_create(className, className, nullptr));
}

LumofwAudioModule &Chain::adopt(LumofwAudioModule *module)
{
    EXPECT_EQ(lumofw_audio_path_add_module(path(), module), LUMOFW_OK);
    if (!m_modules.empty())
        lumofw_audio_path_link(m_modules.back().get(), module);
    return *m_modules.emplace_back(module);
}

int Chain::start()
{
    if (!std::exchange(m_initialised, true)) {
        EXPECT_EQ(lumofw_audio_path_init(path()), LUMOFW_OK);
    }
    return lumofw_audio_path_start(path());
}

void Chain::run(const std::function<void()> &work)
{
    runOnPath(path(), [&] {
        work();
        return LUMOFW_OK;
    });
}
