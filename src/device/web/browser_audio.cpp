#include "device/web/browser_audio.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "device/window/sound_limiter.h"

namespace bh {

namespace {

// One sound playing: its samples from `at` on, at a gain that moves towards `target` by
// `step` a sample (the music's fades).
struct Voice {
    const Sound* sound = nullptr;
    const Samples* samples = nullptr;
    size_t at = 0;
    bool loops = false;
    float gain = 1, target = 1, step = 0;
};

float FadeStep() {
    return float(1 / (BrowserAudio::kMusicFadeSeconds * BrowserAudio::kRate));
}

}  // namespace

struct BrowserAudio::Parts {
    SDL_AudioDeviceID device = 0;
    SoundLimiter limiter;
    std::map<const Sound*, Samples> made;
    std::set<const Sound*> asked;  // made or waiting to be
    std::deque<const Sound*> toMake;
    std::set<const Sound*> tracks;
    std::vector<Voice> effects;
    std::vector<Voice> music;  // the track asked for, and those still fading out
    const Sound* wantedMusic = nullptr;
    const Sound* playingMusic = nullptr;

    // SDL's audio callback: runs between frames on the page's own thread.
    static void Mix(void* self, Uint8* stream, int bytes) {
        static_cast<Parts*>(self)->MixInto(reinterpret_cast<float*>(stream),
                                           bytes / int(sizeof(float)));
    }

    void MixInto(float* out, int count) {
        std::fill(out, out + count, 0.0f);
        for (Voice& v : effects) Add(v, out, count);
        for (Voice& v : music) Add(v, out, count);
        std::erase_if(effects, [](const Voice& v) { return !v.samples; });
        std::erase_if(music, [](const Voice& v) { return !v.samples; });
        limiter.Apply(out, count);
    }

    // Adds what `v` plays next to `out`; a voice that ended or faded out lets go of its
    // samples.
    static void Add(Voice& v, float* out, int count) {
        const Samples& s = *v.samples;
        for (int i = 0; i < count && v.samples; ++i) {
            if (v.at >= s.size()) {
                if (!v.loops || s.empty()) {
                    v.samples = nullptr;
                    break;
                }
                v.at = 0;
            }
            if (v.gain != v.target)
                v.gain = v.gain < v.target ? std::min(v.target, v.gain + v.step)
                                           : std::max(v.target, v.gain - v.step);
            out[i] += s[v.at++] * v.gain;
            if (v.gain == 0 && v.target == 0) v.samples = nullptr;
        }
    }

    void StartMusic() {
        if (wantedMusic == playingMusic) return;
        auto found = wantedMusic ? made.find(wantedMusic) : made.end();
        if (wantedMusic && found == made.end()) return;  // starts once it is made
        SDL_LockAudioDevice(device);
        for (Voice& v : music) v.target = 0, v.step = FadeStep();
        if (wantedMusic) music.push_back({wantedMusic, &found->second, 0, true, 0, 1, FadeStep()});
        SDL_UnlockAudioDevice(device);
        playingMusic = wantedMusic;
    }

    // A track heard no more is made again if it is asked for again: tracks are long.
    void ForgetSilentTracks() {
        for (auto it = tracks.begin(); it != tracks.end();) {
            const Sound* track = *it;
            const bool sounding = std::any_of(music.begin(), music.end(),
                                              [&](const Voice& v) { return v.sound == track; });
            if (track == wantedMusic || sounding || !made.count(track)) {
                ++it;
                continue;
            }
            made.erase(track);
            asked.erase(track);
            it = tracks.erase(it);
        }
    }
};

BrowserAudio::BrowserAudio(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

BrowserAudio::~BrowserAudio() {
    SDL_CloseAudioDevice(parts_->device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<BrowserAudio> BrowserAudio::Open(Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.Warning(std::string("Sound: the browser offers none (") + SDL_GetError() +
                    "); the game plays silent");
        return nullptr;
    }
    auto parts = std::make_unique<Parts>();
    // Mono in floating point, as every sound is made: the limiter sees the true sum.
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kFramesPerMix;
    wanted.callback = &Parts::Mix;
    wanted.userdata = parts.get();
    parts->device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (parts->device == 0) {
        log.Warning(std::string("Sound: the browser's audio would not open (") + SDL_GetError() +
                    "); the game plays silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(parts->device, 0);
    log.Info("Sound: playing through the browser's Web Audio");
    return std::unique_ptr<BrowserAudio>(new BrowserAudio(std::move(parts)));
}

void BrowserAudio::Prepare(const std::vector<const Sound*>& sounds) {
    for (const Sound* sound : sounds)
        if (sound && sound->make && parts_->asked.insert(sound).second)
            parts_->toMake.push_back(sound);
}

void BrowserAudio::Update() {
    Parts& p = *parts_;
    // The music asked for goes before the effects still waiting: it is heard at once.
    auto next = p.toMake.begin();
    if (p.wantedMusic) {
        auto music = std::find(p.toMake.begin(), p.toMake.end(), p.wantedMusic);
        if (music != p.toMake.end()) next = music;
    }
    if (next != p.toMake.end()) {
        const Sound* sound = *next;
        p.toMake.erase(next);
        Samples samples = sound->make(kRate);
        SDL_LockAudioDevice(p.device);
        p.made[sound] = std::move(samples);
        SDL_UnlockAudioDevice(p.device);
    }
    p.StartMusic();
    p.ForgetSilentTracks();
}

void BrowserAudio::Play(const Sound& sound) {
    Parts& p = *parts_;
    auto found = p.made.find(&sound);
    if (found == p.made.end()) return;
    const auto playing = std::count_if(p.effects.begin(), p.effects.end(),
                                       [&](const Voice& v) { return v.sound == &sound; });
    if (playing >= std::max(sound.maxVoices, 1) || int(p.effects.size()) >= kEffectVoices) return;
    SDL_LockAudioDevice(p.device);
    p.effects.push_back({&sound, &found->second});
    SDL_UnlockAudioDevice(p.device);
}

void BrowserAudio::PlayMusic(const Sound* track) {
    if (track) {
        parts_->tracks.insert(track);
        Prepare({track});
    }
    parts_->wantedMusic = track;
    parts_->StartMusic();
}

}  // namespace bh
