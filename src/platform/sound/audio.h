// Sound: effects and looping music that the game makes with its own code, played by the
// device's mixer. A sound is a recipe of samples, made once when the device readies it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bh {

// Mono samples from -1 to 1 at the rate the device asks for.
using Samples = std::vector<float>;

struct Sound {
    std::string id;
    std::function<Samples(int rate)> make;
    // At most this many copies play at once; a request beyond them is dropped.
    int maxVoices = 3;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Makes these sounds ready, so that playing one later costs next to nothing.
    virtual void Prepare(const std::vector<const Sound*>& sounds) = 0;
    // Plays an effect once.
    virtual void Play(const Sound& sound) = 0;
    // Loops `track` as the music, crossfading from the track before; null fades it out.
    // A track is made when it is first asked for, and let go once it has faded out: tracks
    // are long, and only one or two of them sound at a time.
    virtual void PlayMusic(const Sound* track) = 0;
    // Called by the engine before each frame.
    virtual void Update() {}
    // Everything that sounds holds while the game is sent to the background (an
    // advertisement over it, a minimised window) and carries on when it comes back.
    virtual void SetPaused(bool paused) { (void)paused; }
};

// A device without sound.
class NoAudio final : public AudioOutput {
public:
    void Prepare(const std::vector<const Sound*>&) override {}
    void Play(const Sound&) override {}
    void PlayMusic(const Sound*) override {}
};

}  // namespace bh
