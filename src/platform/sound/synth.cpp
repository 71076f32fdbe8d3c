#include "platform/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bh::synth {

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kEdgeSeconds = 0.003f;  // the fade at each end of a one-shot sound

float WaveAt(Wave wave, float phase, uint32_t& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return 4 * std::fabs(phase - 0.5f) - 1;
        case Wave::Square:
            return phase < 0.5f ? 0.6f : -0.6f;  // softened: squares are loud
        case Wave::Noise:
            noise = noise * 1664525u + 1013904223u;
            return float(noise >> 8) / float(1 << 23) - 1;
    }
    return 0;
}

// Adds one note into `out`, wrapping round when `loop` is set. The pitch and the tail move
// by a constant factor a sample, so the loop holds no exponentials.
void AddNote(Samples& out, int rate, const Note& n, bool loop) {
    const float tail = n.length > 0 ? n.length : n.attack + n.decay * 5;
    const size_t count = size_t(tail * float(rate));
    if (count == 0) return;
    const size_t first = size_t(n.start * float(rate));
    const size_t attack = std::max<size_t>(1, size_t(n.attack * float(rate)));
    const size_t release = size_t(std::min(0.02f, tail / 4) * float(rate));
    const double glide = n.to > 0 ? std::pow(double(n.to) / n.from, 1.0 / double(count)) : 1;
    const double fall = std::exp(-1.0 / (double(n.decay) * rate));
    const float smoothing = n.lowpass > 0 ? 1 - std::exp(-kTwoPi * n.lowpass / float(rate)) : 1;
    uint32_t noise = uint32_t(first) * 2654435761u + 1;
    double step = n.from / double(rate), level = 1;
    float phase = 0, filtered = 0;
    for (size_t i = 0; i < count; ++i) {
        size_t at = first + i;
        if (at >= out.size()) {
            if (!loop) break;
            at %= out.size();
        }
        phase += float(step);
        phase -= std::floor(phase);
        step *= glide;
        float envelope = i < attack ? float(i) / float(attack) : float(level);
        if (i >= attack) level *= fall;
        if (count - i < release) envelope *= float(count - i) / float(release);
        filtered += smoothing * (WaveAt(n.wave, phase, noise) - filtered);
        out[at] += n.gain * envelope * filtered;
    }
}

}  // namespace

float Pitch(float semitones) {
    return 440.0f * std::exp2(semitones / 12.0f);
}

Samples Render(int rate, float seconds, const std::vector<Note>& notes, float peak, bool loop) {
    Samples out(size_t(std::max(seconds, 0.0f) * float(rate)), 0.0f);
    if (out.empty()) return out;
    for (const Note& n : notes) AddNote(out, rate, n, loop);
    float loudest = 0;
    for (float s : out) loudest = std::max(loudest, std::fabs(s));
    const float scale = loudest > 0 ? peak / loudest : 0;
    const size_t edge = loop ? 0 : std::min(out.size() / 2, size_t(kEdgeSeconds * float(rate)));
    for (size_t i = 0; i < out.size(); ++i) {
        float fade = 1;
        if (i < edge) fade = float(i) / float(edge);
        if (out.size() - i <= edge) fade = std::min(fade, float(out.size() - i - 1) / float(edge));
        out[i] *= scale * fade;
    }
    return out;
}

float Loudness(const Samples& sound, int rate) {
    const size_t window = std::max<size_t>(1, size_t(rate) / 20);
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        sum += double(sound[i]) * sound[i];
        if (i >= window) sum -= double(sound[i - window]) * sound[i - window];
        loudest = std::max(loudest, sum / double(window));
    }
    return loudest > 0 ? float(10 * std::log10(loudest)) : -200.0f;
}

float AverageLoudness(const Samples& sound) {
    double sum = 0;
    for (float x : sound) sum += double(x) * x;
    return sum > 0 ? float(10 * std::log10(sum / double(sound.size()))) : -200.0f;
}

void ScaleTo(Samples& sound, float loudness, float db, float ceiling) {
    float peak = 0;
    for (float x : sound) peak = std::max(peak, std::fabs(x));
    if (peak <= 0) return;
    const float gain = std::min(std::pow(10.0f, (db - loudness) / 20), ceiling / peak);
    for (float& x : sound) x *= gain;
}

}  // namespace bh::synth
