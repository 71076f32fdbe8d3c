#include "app/screen_bench.h"

#include <cstdio>
#include <vector>

#include "app/game_screens.h"
#include "app/sim_calls.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace bh {

std::optional<ScreenBench> ScreenBench::Named(std::string_view name, int frames) {
    for (const GameScreen& screen : GameScreens())
        if (screen.name == name) return ScreenBench(screen, frames);
    if (name == PlayRound().name) return ScreenBench(PlayRound(), frames);
    return std::nullopt;
}

std::string ScreenBench::Names() {
    std::string names;
    for (const GameScreen& screen : GameScreens())
        names += (names.empty() ? "" : ", ") + std::string(screen.name);
    return names + ", " + std::string(PlayRound().name);
}

double ScreenBench::MeasureFrom() const {
    // A round played over and over is measured from its first press on.
    if (screen_->repeats) return kFirstPressAfter;
    return kFirstPressAfter + double(screen_->presses.size()) * kBetweenPresses + screen_->settle;
}

bool ScreenBench::BeforeFrame(Engine& engine, double played) {
    if ((screen_->repeats || pressed_ < screen_->presses.size()) &&
        played >= kFirstPressAfter + double(pressed_) * kBetweenPresses) {
        const char* name = screen_->presses[pressed_++ % screen_->presses.size()];
        if (std::string_view(name) == "back") {
            engine.input().PressBack();
            return true;
        }
        const Node* node = engine.scene().Find(name);
        if (!node) {
            std::fprintf(stderr, "brukhold: --bench %s: no object '%s' to press\n",
                         std::string(screen_->name).c_str(), name);
            return false;
        }
        const Vec2 at = node->WorldMatrix().Apply(node->LocalRect().Center());
        engine.input().AddPointer(PointerEvent::Kind::Press, at);
        engine.input().AddPointer(PointerEvent::Kind::Release, at);
    }
    if (screen_->keepCalling && pressed_ == screen_->presses.size())
        if (auto error = RunCall(engine.scene(), screen_->keepCalling, std::nullopt)) {
            std::fprintf(stderr, "brukhold: --bench %s: %s\n", std::string(screen_->name).c_str(),
                         error->c_str());
            return false;
        }
    return true;
}

bool ScreenBench::FrameShown(double played, const std::string& renderer) {
    if (played < MeasureFrom()) return false;
    if (!stats_) {
        stats_.emplace();  // from this present on
        return false;
    }
    stats_->FrameEnded();
    // A round played over and over holds all it needs by half time (its first rounds bring
    // each picture and text once, over two minutes): what it holds more at the end grew.
    if (screen_->repeats && stats_->frames() == frames_ / 2) stats_->MarkMemory();
    if (stats_->frames() < frames_) return false;
    const std::string first =
        "\"screen\": \"" + std::string(screen_->name) + "\", \"drivers\": \"" + renderer + "\", ";
    std::printf("%s\n", stats_->Json(first).c_str());
    std::fflush(stdout);
    return true;
}

}  // namespace bh
