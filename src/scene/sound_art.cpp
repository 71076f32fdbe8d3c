#include "scene/sound_art.h"

#include <array>
#include <cmath>

#include "platform/sound/synth.h"

namespace bh {

namespace {

using synth::Note;
using synth::Pitch;
using synth::Render;
using synth::Wave;

// How loud each kind of sound is heard (the RMS of its loudest 50 ms, dB below full scale):
// all within a few dB of one another, so that an hour of play has no sound that stands out,
// the blows of the fight a little over the rewards and these over the interface's ticks.
constexpr float kBlowLoudness = -15;
constexpr float kStrikeLoudness = -14;  // the weapon's rare, big hit
constexpr float kDeathLoudness = -17;   // comes after every few kicks: under them
constexpr float kRewardLoudness = -18;
constexpr float kInterfaceLoudness = -19;
// Effects peak well under full scale, so that a few at once still leave headroom.
constexpr float kEffectCeiling = 0.55f;
// The music sits far under the effects, every track as loud as the others over its loop.
constexpr float kMusicLoudness = -31;
constexpr float kMusicCeiling = 0.14f;

Sound Effect(std::string id, float seconds, std::vector<Note> notes, float loudness = kBlowLoudness,
             int voices = 3) {
    return {std::move(id),
            [seconds, notes = std::move(notes), loudness](int rate) {
                Samples sound = Render(rate, seconds, notes, 1);
                synth::ScaleTo(sound, synth::Loudness(sound, rate), loudness, kEffectCeiling);
                return sound;
            },
            voices};
}

// A body blow: a falling thump with a short burst of air on top.
Sound Blow(std::string id, float thump, float bite, float brightness) {
    return Effect(std::move(id), 0.2f,
                  {{.wave = Wave::Sine, .from = thump, .to = thump * 0.38f, .decay = 0.055f},
                   {.wave = Wave::Noise, .decay = 0.018f, .gain = bite, .lowpass = brightness},
                   {.wave = Wave::Triangle,
                    .from = thump * 2.1f,
                    .to = thump,
                    .decay = 0.02f,
                    .gain = 0.35f}});
}

// A fall: a heavy thud, then a voice or a rasp sliding down; soft and short, as it comes
// after every few kicks.
Sound Death(std::string id, Wave voice, float from, float to, float rasp) {
    return Effect(std::move(id), 0.45f,
                  {{.wave = Wave::Sine, .from = 95, .to = 38, .decay = 0.08f, .gain = 1.2f},
                   {.wave = Wave::Noise, .decay = 0.03f, .gain = 0.4f, .lowpass = 900},
                   {.wave = voice,
                    .start = 0.03f,
                    .from = from,
                    .to = to,
                    .attack = 0.03f,
                    .decay = 0.12f,
                    .gain = 0.6f,
                    .lowpass = 800},
                   {.wave = Wave::Noise,
                    .start = 0.04f,
                    .attack = 0.04f,
                    .decay = 0.1f,
                    .gain = rasp,
                    .lowpass = 500}},
                  kDeathLoudness);
}

// Bell-like notes one after another: `steps` semitones from A4, `gap` seconds apart.
std::vector<Note> Chimes(std::initializer_list<float> steps, float gap, float decay,
                         Wave wave = Wave::Sine) {
    std::vector<Note> notes;
    float start = 0;
    for (float step : steps) {
        notes.push_back({.wave = wave, .start = start, .from = Pitch(step), .decay = decay});
        notes.push_back({.wave = Wave::Sine,
                         .start = start,
                         .from = Pitch(step + 19),
                         .decay = decay / 2,
                         .gain = 0.2f});  // a bright overtone
        start += gap;
    }
    return notes;
}

// A looping track: a pad of chords, a bass on the beat and a soft plucked arpeggio.
struct Tune {
    float beatsPerMinute;
    float root;                   // semitones from A4 of the first chord's root
    std::array<float, 4> chords;  // each bar's chord root, semitones above `root`
    std::array<float, 3> shape;   // the chord's notes above its root
    Wave pluck;
    float pluckDecay;
    float pluckLowpass = 2400;  // Hz: a square's edge is filed down well below it
};

// The notes of a track of `bars` bars.
std::vector<Note> TrackNotes(const Tune& tune, int bars) {
    const float beat = 60 / tune.beatsPerMinute;
    std::vector<Note> notes;
    for (int bar = 0; bar < bars; ++bar) {
        const float chord = tune.root + tune.chords[size_t(bar % 4)];
        const float at = beat * 4 * float(bar);
        for (float step : tune.shape)
            notes.push_back({.wave = Wave::Triangle,
                             .start = at,
                             .from = Pitch(chord + step - 12),
                             .attack = beat,
                             .decay = beat * 3,
                             .length = beat * 4.4f,
                             .gain = 0.3f,
                             .lowpass = 700});
        for (int b = 0; b < 4; ++b)
            notes.push_back({.wave = Wave::Sine,
                             .start = at + beat * float(b),
                             .from = Pitch(chord - 24),
                             .attack = 0.01f,
                             .decay = beat * 0.5f,
                             .gain = b == 0 ? 0.9f : 0.5f});
        for (int eighth = 0; eighth < 8; ++eighth) {
            const int turn = bar >= 4 ? 7 - eighth : eighth;
            const float step = tune.shape[size_t(turn % 3)] + (turn >= 3 ? 12.0f : 0.0f);
            notes.push_back({.wave = tune.pluck,
                             .start = at + beat * 0.5f * float(eighth),
                             .from = Pitch(chord + step),
                             .attack = 0.005f,
                             .decay = tune.pluckDecay,
                             .gain = 0.28f,
                             .lowpass = tune.pluckLowpass});
        }
    }
    return notes;
}

// The notes are worked out with the samples, when the track is first played.
Sound Track(std::string id, Tune tune) {
    const int bars = 8;  // the four chords twice, the second time with the arpeggio turned
    const float seconds = 60 / tune.beatsPerMinute * 4 * bars;
    return {std::move(id),
            [seconds, tune](int rate) {
                Samples track = Render(rate, seconds, TrackNotes(tune, bars), 1, true);
                synth::ScaleTo(track, synth::AverageLoudness(track), kMusicLoudness, kMusicCeiling);
                return track;
            },
            1};
}

}  // namespace

// Each call returns a fresh list, but its pointers lead to the same static sounds. A variant added
// to the array must be added to the returned list too, here and in the other list functions.
SoundList KickHitSounds() {
    static const Sound kicks[] = {Blow("kick_0", 150, 0.55f, 1800), Blow("kick_1", 132, 0.6f, 1500),
                                  Blow("kick_2", 168, 0.5f, 2100)};
    return {&kicks[0], &kicks[1], &kicks[2]};
}

// Pitched well above the kicks, 240 and 270 against 132 to 168, with louder and brighter noise.
SoundList PunchHitSounds() {
    static const Sound punches[] = {Blow("punch_0", 270, 0.8f, 3600),
                                    Blow("punch_1", 240, 0.9f, 3000)};
    return {&punches[0], &punches[1]};
}

const Sound& WeaponStrikeSound() {
    static const Sound strike = Effect(
        "weapon_strike", 0.6f,
        {{.wave = Wave::Sine, .from = 110, .to = 36, .decay = 0.14f, .gain = 1.3f},
         {.wave = Wave::Noise, .decay = 0.035f, .gain = 0.8f, .lowpass = 5000},
         {.wave = Wave::Square,
          .start = 0.005f,
          .from = 620,
          .to = 560,
          .decay = 0.09f,
          .gain = 0.35f,
          .lowpass = 2600},
         {.wave = Wave::Triangle, .start = 0.005f, .from = 933, .decay = 0.16f, .gain = 0.3f}},
        kStrikeLoudness, 2);
    return strike;
}

// A triangle voice with little rasp; the creatures use a square voice that slides lower, with more
// rasp.
SoundList HumanDeathSounds() {
    static const Sound deaths[] = {Death("death_human_0", Wave::Triangle, 330, 120, 0.15f),
                                   Death("death_human_1", Wave::Triangle, 294, 98, 0.2f)};
    return {&deaths[0], &deaths[1]};
}

SoundList CreatureDeathSounds() {
    static const Sound deaths[] = {Death("death_creature_0", Wave::Square, 210, 55, 0.5f),
                                   Death("death_creature_1", Wave::Square, 180, 50, 0.6f)};
    return {&deaths[0], &deaths[1]};
}

SoundList CoinChimeSounds() {
    static const Sound coins[] = {
        Effect("coin_0", 0.3f, Chimes({19, 26}, 0.045f, 0.07f), kRewardLoudness, 2),
        Effect("coin_1", 0.3f, Chimes({21, 28}, 0.045f, 0.07f), kRewardLoudness, 2)};
    return {&coins[0], &coins[1]};
}

const Sound& DiamondSound() {
    static const Sound diamond =
        Effect("diamond", 0.45f, Chimes({22, 27, 31, 34}, 0.05f, 0.1f), kRewardLoudness, 2);
    return diamond;
}

const Sound& UpgradeSound() {
    static const Sound upgrade = Effect(
        "upgrade", 0.45f, Chimes({3, 7, 10, 15}, 0.06f, 0.09f, Wave::Triangle), kRewardLoudness);
    return upgrade;
}

const Sound& BuySound() {
    static const Sound buy = Effect(
        "buy", 0.5f,
        {{.wave = Wave::Noise, .decay = 0.02f, .gain = 0.4f, .lowpass = 4000},
         {.wave = Wave::Square,
          .start = 0.02f,
          .from = Pitch(10),
          .decay = 0.06f,
          .gain = 0.5f,
          .lowpass = 3000},
         {.wave = Wave::Triangle, .start = 0.11f, .from = Pitch(15), .decay = 0.14f},
         {.wave = Wave::Sine, .start = 0.11f, .from = Pitch(34), .decay = 0.08f, .gain = 0.25f}},
        kRewardLoudness);
    return buy;
}

const Sound& ClickSound() {
    static const Sound click =
        Effect("click", 0.05f,
               {{.wave = Wave::Sine, .from = 1250, .to = 850, .attack = 0.001f, .decay = 0.01f},
                {.wave = Wave::Noise, .decay = 0.004f, .gain = 0.3f, .lowpass = 6000}},
               kInterfaceLoudness, 2);
    return click;
}

const Sound& EquipSound() {
    static const Sound equip = Effect(
        "equip", 0.35f,
        {{.wave = Wave::Noise, .attack = 0.04f, .decay = 0.05f, .gain = 0.6f, .lowpass = 1600},
         {.wave = Wave::Triangle, .start = 0.08f, .from = Pitch(12), .decay = 0.06f},
         {.wave = Wave::Sine, .start = 0.08f, .from = Pitch(31), .decay = 0.05f, .gain = 0.3f}},
        kRewardLoudness, 2);
    return equip;
}

const Sound& PopupOpenSound() {
    static const Sound open =
        Effect("popup_open", 0.16f,
               {{.wave = Wave::Sine, .from = 420, .to = 840, .attack = 0.02f, .decay = 0.06f},
                {.wave = Wave::Triangle,
                 .from = 630,
                 .to = 1260,
                 .attack = 0.02f,
                 .decay = 0.04f,
                 .gain = 0.25f}},
               kInterfaceLoudness, 2);
    return open;
}

const Sound& PopupCloseSound() {
    static const Sound close =
        Effect("popup_close", 0.16f,
               {{.wave = Wave::Sine, .from = 760, .to = 360, .attack = 0.01f, .decay = 0.05f},
                {.wave = Wave::Triangle,
                 .from = 1140,
                 .to = 540,
                 .attack = 0.01f,
                 .decay = 0.03f,
                 .gain = 0.25f}},
               kInterfaceLoudness, 2);
    return close;
}

const Sound& WheelTickSound() {
    static const Sound tick =
        Effect("wheel_tick", 0.03f,
               {{.wave = Wave::Triangle, .from = 2200, .attack = 0.001f, .decay = 0.005f},
                {.wave = Wave::Noise, .decay = 0.003f, .gain = 0.4f, .lowpass = 7000}},
               kInterfaceLoudness - 3, 2);  // twenty of them a turn
    return tick;
}

const Sound& WheelPrizeSound() {
    static const Sound prize = [] {
        std::vector<Note> notes = Chimes({3, 7, 10}, 0.09f, 0.1f, Wave::Triangle);
        for (float step : {15.0f, 19.0f, 22.0f})
            notes.push_back({.wave = Wave::Triangle,
                             .start = 0.27f,
                             .from = Pitch(step),
                             .attack = 0.01f,
                             .decay = 0.35f,
                             .gain = 0.7f});
        return Effect("wheel_prize", 1.0f, std::move(notes), kRewardLoudness, 1);
    }();
    return prize;
}

const Sound& SpeedStartSound() {
    static const Sound start = Effect(
        "speed_start", 0.45f,
        {{.wave = Wave::Square,
          .from = 220,
          .to = 880,
          .attack = 0.05f,
          .decay = 0.25f,
          .length = 0.42f,
          .gain = 0.5f,
          .lowpass = 1800},
         {.wave = Wave::Sine, .start = 0.25f, .from = Pitch(27), .decay = 0.08f, .gain = 0.5f},
         {.wave = Wave::Sine, .start = 0.32f, .from = Pitch(34), .decay = 0.08f, .gain = 0.4f}},
        kRewardLoudness, 1);
    return start;
}

const Sound& SpeedEndSound() {
    static const Sound end = Effect("speed_end", 0.45f,
                                    {{.wave = Wave::Square,
                                      .from = 880,
                                      .to = 220,
                                      .attack = 0.02f,
                                      .decay = 0.25f,
                                      .length = 0.42f,
                                      .gain = 0.5f,
                                      .lowpass = 1500}},
                                    kRewardLoudness, 1);
    return end;
}

const Sound& PrestigeSound() {
    static const Sound prestige = [] {
        std::vector<Note> notes;
        for (float step : {-9.0f, -2.0f, 3.0f, 7.0f, 10.0f})
            notes.push_back({.wave = Wave::Triangle,
                             .from = Pitch(step),
                             .attack = 0.12f,
                             .decay = 0.5f,
                             .gain = 0.6f,
                             .lowpass = 2000});
        for (const Note& chime : Chimes({15, 19, 22, 27}, 0.08f, 0.25f)) notes.push_back(chime);
        return Effect("prestige", 1.6f, std::move(notes), kRewardLoudness, 1);
    }();
    return prestige;
}

SoundList MusicTracks() {
    static const Sound tracks[] = {
        // The dojo: calm, in A minor.
        Track("music_dojo", {84, -12, {0, -4, 3, -2}, {0, 3, 7}, Wave::Triangle, 0.18f}),
        // The bamboo forest: airy, D dorian.
        Track("music_bamboo", {76, -7, {0, 5, 3, -2}, {0, 3, 10}, Wave::Sine, 0.3f}),
        // The snowy pass: slow bells in E minor.
        Track("music_snow", {66, -5, {0, -4, -9, -2}, {0, 7, 15}, Wave::Sine, 0.5f}),
        // The volcano: low and driving, C minor.
        Track("music_volcano", {96, -21, {0, -4, -2, -5}, {0, 3, 7}, Wave::Square, 0.12f, 900}),
    };
    return {&tracks[0], &tracks[1], &tracks[2], &tracks[3]};
}

}  // namespace bh
