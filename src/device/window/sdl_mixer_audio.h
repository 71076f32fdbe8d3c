// Sound through SDL_mixer. The library is loaded only once the window's sound device has
// opened, so a headless run, or a window without sound, never loads it or what it pulls in. Effects
// play on their own channels, the music crossfades between two more, and a limiter on the finished
// mix keeps any number of sounds at once from clipping.
#pragma once

#include <memory>

#include "platform/log.h"
#include "platform/sound/audio.h"

namespace bh {

class SdlMixerAudio final : public AudioOutput {
public:
    static constexpr int kRate = 44100;
    static constexpr int kFramesPerMix = 1024;  // frames SDL_mixer mixes at a time
    static constexpr int kMusicFadeMs = 1500;

    // The default sound device opened; null when there is none, the library is missing or
    // the device would not open, which the log says in one line.
    static std::unique_ptr<SdlMixerAudio> Open(Log& log);
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    // Makes the sounds on a thread of their own, one after another in the order asked;
    // until one is made, playing it is silence.
    void Prepare(const std::vector<const Sound*>& sounds) override;
    void Play(const Sound& sound) override;
    void PlayMusic(const Sound* track) override;
    void SetPaused(bool paused) override;
    void Update() override;

private:
    struct Parts;
    explicit SdlMixerAudio(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};

}  // namespace bh
