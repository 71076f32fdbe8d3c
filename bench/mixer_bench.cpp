// What the mixer costs: SDL_mixer on SDL's dummy driver (which mixes in real time as a
// sound card would take it) playing the music and a busy fight's effects, its audio
// thread's time on the processor for every 1/60 s frame of sound.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <SDL.h>

#include "device/window/sdl_mixer_audio.h"
#include "scene/sound_art.h"

namespace bh {
namespace {

// Nanoseconds on the processor of every thread of this process named like SDL's audio one.
double AudioThreadNanoseconds() {
    double total = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.rfind("SDLAudio", 0) != 0) continue;
        double ns = 0;
        std::ifstream(task.path() / "schedstat") >> ns;
        total += ns;
    }
    return total;
}

void BM_MixerPerFrame(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log log;
    auto audio = SdlMixerAudio::Open(log);
    if (!audio) return state.SkipWithError("no dummy sound driver");
    SoundList sounds = KickHitSounds();
    const SoundList tracks = MusicTracks();
    sounds.insert(sounds.end(), tracks.begin(), tracks.end());
    for (const Sound* s : {&WeaponStrikeSound(), &ClickSound()}) sounds.push_back(s);
    const SoundList coins = CoinChimeSounds();
    sounds.insert(sounds.end(), coins.begin(), coins.end());
    audio->Prepare(sounds);
    const auto frame = std::chrono::microseconds(16667);
    for (int i = 0; i < 120; ++i) {  // two seconds to make them
        audio->Update();
        std::this_thread::sleep_for(frame);
    }
    audio->PlayMusic(tracks[0]);
    for (auto _ : state) {
        const double before = AudioThreadNanoseconds();
        constexpr int kFrames = 180;
        for (int i = 0; i < kFrames; ++i) {
            audio->Update();
            if (i % 10 == 0) audio->Play(*KickHitSounds()[size_t(i / 10) % 3]);
            if (i % 15 == 0) audio->Play(*coins[0]);
            if (i % 60 == 0) audio->Play(WeaponStrikeSound());
            std::this_thread::sleep_for(frame);
        }
        state.counters["mix_us_per_frame"] = (AudioThreadNanoseconds() - before) / kFrames / 1000;
    }
}
BENCHMARK(BM_MixerPerFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bh
