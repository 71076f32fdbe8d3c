// `brukhold --bench SCREEN --frames N`: the window brought to one of the screens a player
// sees, by the presses a player makes, then N frames of it measured (FrameStats) and printed
// as one JSON line, and the game quits. The fortune wheel's screen keeps the wheel turning.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_screens.h"
#include "device/frame_stats.h"

namespace bh {

class Engine;

class ScreenBench {
public:
    // The bench of the screen named `name`, or nothing when no screen has that name.
    static std::optional<ScreenBench> Named(std::string_view name, int frames);
    // The screens' names, for the option's help.
    static std::string Names();

    // Before the frame that follows `played` seconds of play: the next press when one is due;
    // false, with one line on standard error, when what it presses or calls is missing.
    bool BeforeFrame(Engine& engine, double played);
    // After that frame was shown; true when the measured frames are done and printed.
    bool FrameShown(double played, const std::string& renderer);

private:
    ScreenBench(const GameScreen& screen, int frames) : screen_(&screen), frames_(frames) {}
    double MeasureFrom() const;

    const GameScreen* screen_;
    int frames_;
    size_t pressed_ = 0;
    std::optional<FrameStats> stats_;
};

}  // namespace bh
