#include "app/screen_bench.h"

#include <cstdio>
#include <vector>

#include "app/sim_calls.h"
#include "platform/engine.h"
#include "platform/scene.h"

namespace bh {

namespace {

// Play before the first press, between presses, and after the last before measuring: the
// opening fade is over and a popup has finished opening.
constexpr double kFirstPress = 1;
constexpr double kBetweenPresses = 1;
constexpr double kSettle = 1.5;

}  // namespace

struct ScreenBench::Screen {
    std::string_view name;
    std::vector<const char*> presses;   // objects pressed in turn
    const char* keepCalling = nullptr;  // called before every frame once the presses are done
};

const std::vector<ScreenBench::Screen>& ScreenBench::Screens() {
    static const std::vector<Screen> screens{
        {"fight", {}},
        {"shop_kicks", {"CallWindowButton_Shop"}},
        {"shop_weapons", {"CallWindowButton_Shop", "CategoryButton_1"}},
        {"shop_gear", {"CallWindowButton_Shop", "CategoryButton_2"}},
        {"shop_boosters", {"CallWindowButton_Shop", "CategoryButton_3"}},
        {"shop_packs", {"CallWindowButton_Shop", "CategoryButton_4"}},
        // A turn starts again as soon as one ends, its prize shown meanwhile.
        {"wheel_turning", {"CallWindowButton_FortuneWheel"}, "FortuneWheelController.TurnWheel"},
        {"double_speed", {"CallWindowButton_X2_Speed"}},
        {"time_travel", {"CallWindowButton_TimeTravel"}},
        {"prestige", {"CallWindowButton_Prestige"}},
        {"offline", {"CallWindowButton_OfflineEarn"}},
        {"settings", {"CallWindowButton_Settings"}},
    };
    return screens;
}

std::optional<ScreenBench> ScreenBench::Named(std::string_view name, int frames) {
    for (const Screen& screen : Screens())
        if (screen.name == name) return ScreenBench(screen, frames);
    return std::nullopt;
}

std::string ScreenBench::Names() {
    std::string names;
    for (const Screen& screen : Screens())
        names += (names.empty() ? "" : ", ") + std::string(screen.name);
    return names;
}

double ScreenBench::MeasureFrom() const {
    return kFirstPress + double(screen_->presses.size()) * kBetweenPresses + kSettle;
}

bool ScreenBench::BeforeFrame(Engine& engine, double played) {
    if (pressed_ < screen_->presses.size() &&
        played >= kFirstPress + double(pressed_) * kBetweenPresses) {
        const char* name = screen_->presses[pressed_++];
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
    if (stats_->frames() < frames_) return false;
    const std::string first =
        "\"screen\": \"" + std::string(screen_->name) + "\", \"drivers\": \"" + renderer + "\", ";
    std::printf("%s\n", stats_->Json(first).c_str());
    std::fflush(stdout);
    return true;
}

}  // namespace bh
