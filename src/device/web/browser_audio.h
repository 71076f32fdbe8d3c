// Sound in the browser: the game's own synthesised effects and music mixed here and played
// through SDL's audio, which hands them to Web Audio. A browser holds a page's sound back
// until the player first touches it; the page resumes it then (page.js), and the mix runs
// meanwhile, unheard. Everything runs on the browser's one thread: the sounds are made one
// a frame, between frames, and SDL calls the mix from the same thread.
#pragma once

#include <memory>

#include "platform/log.h"
#include "platform/sound/audio.h"

namespace bh {

class BrowserAudio final : public AudioOutput {
public:
    static constexpr int kRate = 44100;
    static constexpr int kFramesPerMix = 1024;
    static constexpr double kMusicFadeSeconds = 1.5;
    static constexpr int kEffectVoices = 14;

    // The page's sound opened; null, with one log line, when the browser offers none.
    static std::unique_ptr<BrowserAudio> Open(Log& log);
    ~BrowserAudio() override;
    BrowserAudio(const BrowserAudio&) = delete;
    BrowserAudio& operator=(const BrowserAudio&) = delete;

    // Until a sound is made, playing it is silence.
    void Prepare(const std::vector<const Sound*>& sounds) override;
    void Play(const Sound& sound) override;
    void PlayMusic(const Sound* track) override;
    // Makes the next sound asked for, starts the music once its track is made and lets go
    // of tracks that faded out.
    void Update() override;

    struct Parts;

private:
    explicit BrowserAudio(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};

}  // namespace bh
