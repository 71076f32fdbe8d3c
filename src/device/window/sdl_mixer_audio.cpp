#include "device/window/sdl_mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "device/window/sound_limiter.h"

namespace bh {

namespace {

constexpr int kMusicChannels = 2;  // the track playing and the one fading out
constexpr int kEffectChannels = 14;

// The few SDL_mixer calls the game makes, looked up in the library once it is loaded.
struct MixerLibrary {
    void* handle = nullptr;
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_ReserveChannels) ReserveChannels = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoadRaw = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_FadeInChannelTimed) FadeInChannelTimed = nullptr;
    decltype(&Mix_FadeOutChannel) FadeOutChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_GetChunk) GetChunk = nullptr;
    decltype(&Mix_SetPostMix) SetPostMix = nullptr;

    // False with the reason when the library or one of its calls is missing.
    bool Load(std::string& error) {
        for (const char* name : {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"})
            if ((handle = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
        if (!handle) {
            error = "SDL_mixer is not installed";
            return false;
        }
        bool all = true;
        auto find = [&](auto& fn, const char* symbol) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, symbol));
            if (!fn && all) error = std::string("SDL_mixer has no ") + symbol;
            all = all && fn;
        };
        find(OpenAudioDevice, "Mix_OpenAudioDevice");
        find(CloseAudio, "Mix_CloseAudio");
        find(AllocateChannels, "Mix_AllocateChannels");
        find(ReserveChannels, "Mix_ReserveChannels");
        find(QuickLoadRaw, "Mix_QuickLoad_RAW");
        find(FreeChunk, "Mix_FreeChunk");
        find(PlayChannelTimed, "Mix_PlayChannelTimed");
        find(FadeInChannelTimed, "Mix_FadeInChannelTimed");
        find(FadeOutChannel, "Mix_FadeOutChannel");
        find(HaltChannel, "Mix_HaltChannel");
        find(Playing, "Mix_Playing");
        find(Pause, "Mix_Pause");
        find(Resume, "Mix_Resume");
        find(GetChunk, "Mix_GetChunk");
        find(SetPostMix, "Mix_SetPostMix");
        return all;
    }
    // The library stays loaded to the end of the process: what it and the libraries it
    // pulls in set up when loaded is theirs to keep, and SDL may still call into it.
};

void LimitMix(void* limiter, Uint8* stream, int bytes) {
    static_cast<SoundLimiter*>(limiter)->Apply(reinterpret_cast<float*>(stream),
                                               bytes / int(sizeof(float)));
}

// ALSA writes its own complaints to the terminal when it finds no sound card; the log
// already says in one line that the game plays silent. The library SDL loads is the one
// loaded here, so its complaints go nowhere from now on.
void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    using SetHandler = int (*)(void (*)(const char*, int, const char*, int, const char*, ...));
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(IgnoreAlsa);
    // Held to the end of the process: SDL keeps using it.
}

// Whether the default output device opens in the form the mixer asks for; closed again at
// once, for the mixer to open.
bool DeviceOpens() {
    SDL_AudioSpec wanted{};
    wanted.freq = SdlMixerAudio::kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = SdlMixerAudio::kFramesPerMix;
    wanted.callback = [](void*, Uint8* stream, int bytes) {
        std::memset(stream, 0, size_t(bytes));
    };
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) return false;
    SDL_CloseAudioDevice(device);
    return true;
}

// A sound made ready: its samples, which are the mixer's own form, and its chunk.
struct Made {
    Samples frames;
    Mix_Chunk* chunk = nullptr;
    int maxVoices = 1;
};

}  // namespace

struct SdlMixerAudio::Parts {
    MixerLibrary mixer;
    bool audioStarted = false;  // SDL's audio subsystem, ours to stop
    bool deviceOpen = false;
    SoundLimiter limiter;
    std::map<const Sound*, Made> made;  // main thread only
    std::set<const Sound*> asked;       // handed to the maker, ready or not
    std::set<const Sound*> tracks;      // every sound asked for as music

    // The maker's thread, what waits for it and what it hands over, under `handedMutex`.
    std::thread maker;
    std::mutex handedMutex;
    std::deque<const Sound*> toMake;
    std::vector<std::pair<const Sound*, Made>> handed;
    std::atomic<bool> makerDone{true};

    const Sound* music = nullptr;  // the track asked for
    const Sound* playingMusic = nullptr;
    int musicChannel = 0;

    ~Parts() {
        if (maker.joinable()) maker.join();
        if (deviceOpen) {
            mixer.SetPostMix(nullptr, nullptr);
            mixer.CloseAudio();  // stops every channel before the chunks go
        }
        for (auto& [sound, m] : made)
            if (m.chunk) mixer.FreeChunk(m.chunk);
        for (auto& [sound, m] : handed)
            if (m.chunk) mixer.FreeChunk(m.chunk);
        if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void TakeHanded() {
        std::vector<std::pair<const Sound*, Made>> taken;
        {
            std::lock_guard lock(handedMutex);
            taken.swap(handed);
        }
        for (auto& [sound, m] : taken) {
            m.chunk = mixer.QuickLoadRaw(reinterpret_cast<Uint8*>(m.frames.data()),
                                         Uint32(m.frames.size() * sizeof(float)));
            made[sound] = std::move(m);
        }
    }

    Mix_Chunk* ChunkOf(const Sound* sound) const {
        auto found = made.find(sound);
        return found == made.end() ? nullptr : found->second.chunk;
    }

    // Lets go of each track that is neither asked for nor still sounding, fading out.
    void ForgetSilentTracks() {
        for (auto it = made.begin(); it != made.end();) {
            const auto& [sound, m] = *it;
            bool keep = sound == music || !tracks.contains(sound);
            for (int channel = 0; channel < kMusicChannels && !keep; ++channel)
                keep = mixer.Playing(channel) && mixer.GetChunk(channel) == m.chunk;
            if (keep) {
                ++it;
                continue;
            }
            if (m.chunk) mixer.FreeChunk(m.chunk);
            asked.erase(sound);
            it = made.erase(it);
        }
    }

    void StartMusic() {
        if (music == playingMusic) return;
        Mix_Chunk* chunk = music ? ChunkOf(music) : nullptr;
        if (music && !chunk) return;  // starts once it is made
        if (playingMusic) mixer.FadeOutChannel(musicChannel, kMusicFadeMs);
        playingMusic = music;
        if (!chunk) return;
        musicChannel = 1 - musicChannel;
        mixer.HaltChannel(musicChannel);
        mixer.FadeInChannelTimed(musicChannel, chunk, -1, kMusicFadeMs, -1);
    }
};

SdlMixerAudio::SdlMixerAudio(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

SdlMixerAudio::~SdlMixerAudio() = default;

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::Open(Log& log) {
    auto parts = std::make_unique<Parts>();
    SilenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.Warning(std::string("Sound: no audio device (") + SDL_GetError() +
                    "); the game plays silent");
        return nullptr;
    }
    parts->audioStarted = true;
    // The device is tried before the mixer is loaded: the mixer pulls in a dozen libraries
    // (its decoders and synthesisers) worth megabytes, for nothing where no sound can play.
    if (!DeviceOpens()) {
        log.Warning(std::string("Sound: the audio device would not open (") + SDL_GetError() +
                    "); the game plays silent");
        return nullptr;
    }
    std::string error;
    if (!parts->mixer.Load(error)) {
        log.Warning("Sound: " + error + "; the game plays silent");
        return nullptr;
    }
    // Mixed in floating point, so that the limiter sees the true sum before anything clips.
    // Mono, as every sound is: a sound is kept as it is made, at half the memory of
    // stereo, and SDL spreads the mix over the device's own channels.
    if (parts->mixer.OpenAudioDevice(kRate, AUDIO_F32SYS, 1, kFramesPerMix, nullptr, 0) != 0) {
        log.Warning(std::string("Sound: the audio device would not open (") + SDL_GetError() +
                    "); the game plays silent");
        return nullptr;
    }
    parts->deviceOpen = true;
    parts->mixer.AllocateChannels(kMusicChannels + kEffectChannels);
    parts->mixer.ReserveChannels(kMusicChannels);
    parts->mixer.SetPostMix(LimitMix, &parts->limiter);
    const char* driver = SDL_GetCurrentAudioDriver();
    log.Info(std::string("Sound: playing through '") + (driver ? driver : "?") + "'");
    return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio(std::move(parts)));
}

void SdlMixerAudio::Prepare(const std::vector<const Sound*>& sounds) {
    Parts& p = *parts_;
    std::vector<const Sound*> wanted;
    for (const Sound* sound : sounds)
        if (sound && sound->make && p.asked.insert(sound).second) wanted.push_back(sound);
    if (wanted.empty()) return;
    {
        // A maker at work takes these too, once it is through what it was given.
        std::lock_guard lock(p.handedMutex);
        p.toMake.insert(p.toMake.end(), wanted.begin(), wanted.end());
        if (!p.makerDone) return;
        p.makerDone = false;
    }
    if (p.maker.joinable()) p.maker.join();  // done, and on its way out
    p.maker = std::thread([&p] {
        for (;;) {
            const Sound* sound = nullptr;
            {
                std::lock_guard lock(p.handedMutex);
                if (p.toMake.empty()) {
                    p.makerDone = true;
                    return;
                }
                sound = p.toMake.front();
                p.toMake.pop_front();
            }
            Made m{sound->make(kRate), nullptr, std::max(sound->maxVoices, 1)};
            std::lock_guard lock(p.handedMutex);
            p.handed.emplace_back(sound, std::move(m));
        }
    });
}

void SdlMixerAudio::Update() {
    Parts& p = *parts_;
    p.TakeHanded();
    if (p.makerDone && p.maker.joinable()) p.maker.join();
    p.StartMusic();
    p.ForgetSilentTracks();
}

void SdlMixerAudio::Play(const Sound& sound) {
    Parts& p = *parts_;
    auto found = p.made.find(&sound);
    if (found == p.made.end() || !found->second.chunk) return;
    int playing = 0;
    for (int channel = kMusicChannels; channel < kMusicChannels + kEffectChannels; ++channel)
        playing += p.mixer.Playing(channel) && p.mixer.GetChunk(channel) == found->second.chunk;
    if (playing >= found->second.maxVoices) return;
    p.mixer.PlayChannelTimed(-1, found->second.chunk, 0, -1);
}

void SdlMixerAudio::SetPaused(bool paused) {
    if (paused)
        parts_->mixer.Pause(-1);
    else
        parts_->mixer.Resume(-1);
}

void SdlMixerAudio::PlayMusic(const Sound* track) {
    if (track) {
        parts_->tracks.insert(track);
        Prepare({track});
    }
    parts_->music = track;
    parts_->StartMusic();
}

}  // namespace bh
