#include "platform/runtime/AudioOutput.h"

#include <SDL.h>

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr int CHANNELS = 2;
constexpr Uint16 DEVICE_BUFFER_FRAMES = 1024;
/// A tenth of a second: enough to ride out two slow frames, little enough for an effect to follow its tap.
constexpr std::size_t QUEUED_SAMPLES = Mixer::SAMPLE_RATE / 10 * CHANNELS;

}  // namespace

AudioOutput::AudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::info("no sound: {}", SDL_GetError());
        return;
    }
    const SDL_AudioSpec wanted{
        .freq = Mixer::SAMPLE_RATE, .format = AUDIO_F32SYS, .channels = CHANNELS, .samples = DEVICE_BUFFER_FRAMES};
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!isOpen()) {
        log::info("no sound: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mixer::getInstance().setOutputAttached(true);
    SDL_PauseAudioDevice(_device, 0);
}

AudioOutput::~AudioOutput() {
    close();
}

void AudioOutput::feed() {
    // A device that has been unplugged reads as stopped.
    if (isOpen() && SDL_GetAudioDeviceStatus(_device) == SDL_AUDIO_STOPPED) close();
    if (!isOpen()) return;
    const std::size_t queued = SDL_GetQueuedAudioSize(_device) / sizeof(float);
    if (queued >= QUEUED_SAMPLES) return;
    _samples.resize((QUEUED_SAMPLES - queued) / CHANNELS * CHANNELS);
    Mixer::getInstance().mix(_samples);
    SDL_QueueAudio(_device, _samples.data(), static_cast<Uint32>(_samples.size() * sizeof(float)));
}

void AudioOutput::close() {
    if (!isOpen()) return;
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _device = 0;
    Mixer::getInstance().setOutputAttached(false);
}

}  // namespace platform
