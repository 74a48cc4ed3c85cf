#include "lumofw/audio/init.h"

#include "lumofw/audio/io/audio_input.h"
#include "lumofw/audio/io/audio_output.h"
#include "lumofw/audio/io/audio_player.h"
#include "lumofw/audio/io/file_input.h"
#include "lumofw/audio/io/file_output.h"
#include "lumofw/audio/noise/noise_recogniser.h"
#include "lumofw/audio/path/module_class.h"
#include "lumofw/audio/vad/voice_detector.h"

using namespace lumofw;

namespace {

constexpr auto audioInput = registrarOf<AudioInput>("AudioInput/DirectSound");
constexpr auto fileInput = registrarOf<FileInput>("AudioInput/File");
constexpr auto audioOutput = registrarOf<AudioOutput>("AudioOutput/DirectSound");
constexpr auto fileOutput = registrarOf<FileOutput>("AudioOutput/File");
constexpr auto audioPlayer = registrarOf<AudioPlayer>("AudioPlayer");
constexpr auto voiceDetector = registrarOf<VoiceDetector>("VAD");
constexpr auto noiseRecogniser = registrarOf<NoiseRecogniser>("NR/NoiseRec");

const LumofwModuleDescriptor *const audioModules[] = {
    &audioManagerModule, &audioInput,    &fileInput,       &audioOutput, &fileOutput,
    &audioPlayer,        &voiceDetector, &noiseRecogniser, nullptr,
};

} // namespace

int lumofw_audio_init(void *argument)
{
    return lumofw_module_list_init(audioModules, argument);
}

void lumofw_audio_deinit()
{
    lumofw_module_list_deinit(audioModules);
}
