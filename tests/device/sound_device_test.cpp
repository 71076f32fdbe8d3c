// The window's sound as SDL's file-writing driver records it, and the window without any
// sound device.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "device/window/sdl_mixer_audio.h"
#include "scene/sound_art.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace bh::test {
namespace {

namespace fs = std::filesystem;

bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The game in its window for `seconds`, on a fresh data folder holding `settings`, with
// SDL's sound going to `driver` (and to `recording` for the disk driver).
ProcessResult PlayWindow(const TempDir& dir, const std::string& settings, const std::string& driver,
                         double seconds, const fs::path& recording = {}) {
    const fs::path data = dir.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "settings.json") << settings;
    // The dynamic loader names every library it opens, in files beside the data folder.
    std::vector<std::string> argv{"/usr/bin/env", "SDL_AUDIODRIVER=" + driver, "LD_DEBUG=files",
                                  "LD_DEBUG_OUTPUT=" + (dir.path() / "loaded").string()};
    if (!recording.empty()) argv.push_back("SDL_DISKAUDIOFILE=" + recording.string());
    argv.insert(argv.end(),
                {BRUKHOLD_BINARY, "--data", data.string(), "--seed", "1", "--screenshot",
                 (dir.path() / "shot.png").string(), "--after", std::to_string(seconds)});
    return RunProcess(argv);
}

// What the disk driver wrote: the mixer's mono floating point.
Samples Recorded(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    Samples mix(bytes.size() / sizeof(float));
    std::memcpy(mix.data(), bytes.data(), mix.size() * sizeof(float));
    return mix;
}

// What the window played in `seconds` on the disk driver, with `settings`; empty when it
// did not run.
Samples RecordWindow(const std::string& settings, double seconds) {
    TempDir dir;
    const fs::path recording = dir.path() / "sound.raw";
    auto run = PlayWindow(dir, settings, "disk", seconds, recording);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.status == 0 ? Recorded(recording) : Samples{};
}

// How much the stretch of `stream` from `at` looks like `sound`, from 0 (nothing alike)
// to 1 (the sound alone).
double Likeness(const Samples& stream, size_t at, const Samples& sound) {
    double dot = 0, heard = 0, own = 0;
    for (size_t i = 0; i < sound.size() && at + i < stream.size(); ++i) {
        dot += double(stream[at + i]) * sound[i];
        heard += double(stream[at + i]) * stream[at + i];
        own += double(sound[i]) * sound[i];
    }
    return heard > 0 && own > 0 ? dot / std::sqrt(heard * own) : 0;
}

std::vector<Samples> Made(const SoundList& sounds) {
    std::vector<Samples> made;
    for (const Sound* sound : sounds) made.push_back(sound->make(SdlMixerAudio::kRate));
    return made;
}

// For each stretch where the mixer can start a sound (it starts them at the start of a
// mix), how much it looks like the likeliest of `sounds`.
std::vector<double> Likenesses(const Samples& stream, const std::vector<Samples>& sounds) {
    std::vector<double> best;
    for (size_t at = 0; at < stream.size(); at += SdlMixerAudio::kFramesPerMix) {
        double most = 0;
        for (const Samples& sound : sounds) most = std::max(most, Likeness(stream, at, sound));
        best.push_back(most);
    }
    return best;
}

double Loudness(const Samples& stream, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to && i < stream.size(); ++i) sum += double(stream[i]) * stream[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

TEST(SoundDevice, TheRecordedFightHoldsKicksAndAKillEachSoundingItsOwnAndNothingClips) {
    if (!HasDisplay()) GTEST_SKIP() << "no DISPLAY to open a window on";
    // The music off, so that the effects stand alone: the first enemy falls to the fourth
    // kick, some six seconds in.
    const Samples stream = RecordWindow(R"({"music": false})", 9);
    ASSERT_GT(stream.size(), size_t(SdlMixerAudio::kRate) * 8);

    EXPECT_GT(Loudness(stream, 0, stream.size()), 0.003);
    float loudest = 0;
    for (float s : stream) loudest = std::max(loudest, std::fabs(s));
    EXPECT_LE(loudest, 0.95f + 1e-6f);

    std::vector<Samples> blows = Made(KickHitSounds()), falls = Made(HumanDeathSounds());
    for (Samples& fall : Made(CreatureDeathSounds())) falls.push_back(std::move(fall));
    const std::vector<double> blow = Likenesses(stream, blows), fall = Likenesses(stream, falls);
    int kicks = 0, kills = 0;
    for (size_t i = 0; i < blow.size(); ++i) {
        if (blow[i] > 0.9) {
            ++kicks;
            EXPECT_LT(fall[i], 0.5) << "mix " << i;  // a kick does not sound like a kill
        }
        if (fall[i] > 0.6) {
            ++kills;
            // Softer than the kick it comes with, but heard over it: no kick alone there.
            EXPECT_LT(blow[i], 0.9) << "mix " << i;
        }
    }
    EXPECT_GE(kicks, 3);
    EXPECT_EQ(kills, 1);
}

TEST(SoundDevice, WithTheSoundOffOnlyTheMusicIsHeard) {
    if (!HasDisplay()) GTEST_SKIP() << "no DISPLAY to open a window on";
    const Samples stream = RecordWindow(R"({"sound": false})", 6);
    const size_t second = SdlMixerAudio::kRate;
    ASSERT_GT(stream.size(), 5 * second);
    EXPECT_GT(Loudness(stream, 4 * second, 5 * second), 0.005);  // made and faded in by now
    for (double likeness : Likenesses(stream, Made(KickHitSounds()))) EXPECT_LT(likeness, 0.5);
}

TEST(SoundDevice, WithoutASoundDeviceTheGamePlaysSilentAndSaysSoOnce) {
    if (!HasDisplay()) GTEST_SKIP() << "no DISPLAY to open a window on";
    // The mixer, and all it pulls in, is loaded only where a device opened to play on.
    for (auto [driver, mixerLoaded] : {std::pair{"no-such-driver", false}, {"dummy", true}}) {
        SCOPED_TRACE(driver);
        TempDir dir;
        auto run = PlayWindow(dir, "{}", driver, 1.5);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        int said = 0;
        for (const std::string& line : Lines(dir.path() / "data" / "brukhold.log"))
            said += line.find(" Sound:") != std::string::npos;  // after its time stamp
        EXPECT_EQ(said, 1);
        std::string loaded;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (entry.path().filename().string().starts_with("loaded."))
                for (const std::string& line : Lines(entry.path())) loaded += line + "\n";
        EXPECT_NE(loaded.find("libSDL2-2.0"), std::string::npos);  // the loader did speak
        EXPECT_EQ(loaded.find("SDL2_mixer") != std::string::npos, mixerLoaded);
    }
}

// Each surroundings' track as the mixer plays it to SDL's disk driver: from its start,
// through its fade-in, for `seconds`.
Samples RecordTrack(const Sound& track, double seconds) {
    TempDir dir;
    const fs::path file = dir.path() / "track.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        Log log;
        std::unique_ptr<SdlMixerAudio> audio = SdlMixerAudio::Open(log);
        if (!audio) return {};
        audio->PlayMusic(&track);
        for (int i = 0; i < int(seconds * 100); ++i) {
            audio->Update();
            SDL_Delay(10);
        }
    }
    unsetenv("SDL_DISKAUDIOFILE");
    return Recorded(file);
}

TEST(SoundDevice, EveryTrackSoundsAsLoudAsTheOthers) {
    std::vector<double> heard;
    for (const Sound* track : MusicTracks()) {
        SCOPED_TRACE(track->id);
        const Samples stream = RecordTrack(*track, 4.6);
        // The same stretch of each: from two seconds after it starts, past its fade-in.
        size_t onset = 0;
        while (onset < stream.size() && stream[onset] == 0) ++onset;
        const size_t from = onset + 2 * size_t(SdlMixerAudio::kRate);
        ASSERT_GT(stream.size(), from + 2 * size_t(SdlMixerAudio::kRate));
        heard.push_back(20 * std::log10(Loudness(stream, from, from + 2 * SdlMixerAudio::kRate)));
    }
    const auto [quietest, loudest] = std::minmax_element(heard.begin(), heard.end());
    EXPECT_LT(*loudest - *quietest, 1.0)
        << "dB: " << heard[0] << ", " << heard[1] << ", " << heard[2] << ", " << heard[3];
}

TEST(SoundDevice, ATrackIsMadeWhenFirstPlayedAndAgainOnlyAfterItHasFadedOut) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log log;
    std::unique_ptr<SdlMixerAudio> audio = SdlMixerAudio::Open(log);
    ASSERT_TRUE(audio);
    int made[2] = {0, 0};
    auto track = [&made](int which) {
        return Sound{"track", [&made, which](int rate) {
                         ++made[which];
                         return Samples(size_t(rate), 0.1f);
                     }};
    };
    const Sound first = track(0), second = track(1);
    // The game's frames for `seconds`.
    auto frames = [&](double seconds) {
        for (int i = 0; i < int(seconds * 100); ++i) {
            audio->Update();
            SDL_Delay(10);
        }
    };

    audio->PlayMusic(&first);
    frames(0.3);
    audio->PlayMusic(&second);
    frames(0.3);
    audio->PlayMusic(&first);  // back while it still fades out: kept
    frames(0.3);
    EXPECT_EQ(made[0], 1);
    EXPECT_EQ(made[1], 1);
    frames(SdlMixerAudio::kMusicFadeMs / 1000.0 + 0.5);
    audio->PlayMusic(&second);  // faded out since, and let go: made again
    frames(0.3);
    EXPECT_EQ(made[0], 1);
    EXPECT_EQ(made[1], 2);
}

TEST(SoundDevice, TheHeadlessRunNeverLoadsTheSoundLibrary) {
    // The dynamic loader names every library it opens.
    auto run =
        RunProcess({"/usr/bin/env", "LD_DEBUG=files", BRUKHOLD_BINARY, "sim"}, "wait 2\nstate\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("libc.so"), std::string::npos);  // the loader did speak
    EXPECT_EQ(run.err.find("SDL2_mixer"), std::string::npos);
}

}  // namespace
}  // namespace bh::test
