// A small synthesiser for the game's sounds: notes of simple waves with a pitch glide, a
// quick rise and a falling tail, mixed into one sound.
#pragma once

#include <vector>

#include "platform/sound/audio.h"

namespace bh::synth {

enum class Wave { Sine, Triangle, Square, Noise };

struct Note {
    Wave wave = Wave::Sine;
    float start = 0;        // seconds into the sound
    float from = 440;       // pitch at the start, Hz
    float to = 0;           // pitch it glides to over the note (0: stays at `from`)
    float attack = 0.004f;  // seconds of rise
    float decay = 0.15f;    // seconds for the tail to fall to a third (it sounds five of them)
    float length = 0;       // seconds the note sounds (0: until it has died away)
    float gain = 1;
    float lowpass = 0;  // Hz of a gentle low-pass (0: none)
};

// A frequency `semitones` above (or below) 440 Hz.
float Pitch(float semitones);

// The notes mixed into `seconds` of sound at `rate`, scaled so that the loudest sample is
// `peak`, with its ends faded so that it starts and stops without a click. With `loop`, a
// note that runs past the end carries on from the start, so the sound loops seamlessly.
Samples Render(int rate, float seconds, const std::vector<Note>& notes, float peak,
               bool loop = false);

// How loud a short sound is heard, in dB below full scale: the RMS of its loudest 50 ms.
float Loudness(const Samples& sound, int rate);
// How loud a long one is: the RMS of the whole of it, in dB below full scale.
float AverageLoudness(const Samples& sound);
// Scales `sound` so that `loudness` of it reads `db`, or less where its peak would pass
// `ceiling`.
void ScaleTo(Samples& sound, float loudness, float db, float ceiling);

}  // namespace bh::synth
