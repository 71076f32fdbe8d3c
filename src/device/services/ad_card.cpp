#include "device/services/ad_card.h"

#include <cmath>

namespace bh {

namespace {
constexpr Rect kCard{50, 200, 620, 880};
constexpr Rect kClose{kCard.x + kCard.w - 316, kCard.y + 18, 296, 68};
constexpr float kReach = 8;  // a press this close to the button still counts

bool OnClose(Vec2 p) {
    return p.x >= kClose.x - kReach && p.x <= kClose.x + kClose.w + kReach &&
           p.y >= kClose.y - kReach && p.y <= kClose.y + kClose.h + kReach;
}
}  // namespace

void AdCard::Begin(std::string_view, bool rewarded) {
    showing_ = true;
    rewarded_ = rewarded;
    left_ = rewarded ? kRewardedSeconds : kInterstitialSeconds;
    closePressed_ = besidePressed_ = false;
    ended_.reset();
}

std::optional<AdResult> AdCard::Step(double real_seconds) {
    if (!showing_) return std::nullopt;
    left_ -= real_seconds;
    if (!ended_) return std::nullopt;
    showing_ = false;
    std::optional<AdResult> ended = ended_;
    ended_.reset();
    return ended;
}

int AdCard::SecondsLeft() const {
    return int(std::ceil(std::max(left_, 0.0)));
}

std::string AdCard::ButtonText() const {
    if (Over()) return "Close";
    return rewarded_ ? "Skip \u2014 no reward" : "Close in " + std::to_string(SecondsLeft());
}

void AdCard::Pointer(const PointerEvent& event) {
    if (!showing_ || ended_) return;
    if (event.kind == PointerEvent::Kind::Press) {
        closePressed_ = OnClose(event.position);
        besidePressed_ = !kCard.Contains(event.position);
    }
    if (event.kind == PointerEvent::Kind::Release) {
        if (closePressed_ && OnClose(event.position)) Press();
        // A tap beside the card is the back action, as beside a popup of the game.
        if (besidePressed_ && !kCard.Contains(event.position)) Back();
        closePressed_ = besidePressed_ = false;
    }
}

void AdCard::Press() {
    if (showing_ && !ended_ && CanClose()) ended_ = Over() ? AdResult::Finished : AdResult::Skipped;
}

void AdCard::Back() {
    if (showing_ && !ended_) ended_ = Over() ? AdResult::Finished : AdResult::Skipped;
}

void AdCard::Draw(Painter& p) const {
    if (!showing_) return;
    const Affine id;
    const Color gold = Color::Hex(0xFFD340);
    FillRect(p, id, {0, 0, 720, 1280}, Color{0, 0, 0, 0.88f});
    FillRoundRect(p, id, {kCard.x, kCard.y + 6, kCard.w, kCard.h}, 24, Color{0, 0, 0, 0.4f});
    FillRoundRect(p, id, kCard, 24, Color::Hex(0x2C3A66));
    p.DrawText(rewarded_ ? "Sponsored video" : "Advertisement",
               {kCard.x + 30, kCard.y + 26, kClose.x - kCard.x - 40, 50}, id,
               {22, Color::Hex(0xB8C2E0), false, TextAlign::Left, true});

    // The poster: a burst of rays behind a golden trophy.
    const Vec2 c{360, 560};
    FillEllipse(p, id, c, {230, 230}, Color::Hex(0x4A5C99));
    for (int i = 0; i < 12; ++i)
        FillRingSector(p, id, c, 60, 230, float(i) * 30, float(i) * 30 + 12, Color::Hex(0x5D71B3));
    const Color deep = Color::Hex(0xD99A16);
    FillRoundRect(p, id, {c.x - 80, c.y + 110, 160, 40}, 8, Color::Hex(0x8A5A33));
    FillRect(p, id, {c.x - 18, c.y + 40, 36, 74}, deep);
    FillRingSector(p, id, {c.x - 92, c.y - 70}, 26, 42, 180, 360, deep);
    FillRingSector(p, id, {c.x + 92, c.y - 70}, 26, 42, 0, 180, deep);
    const Vec2 cup[4] = {
        {c.x - 100, c.y - 130}, {c.x + 100, c.y - 130}, {c.x + 62, c.y + 20}, {c.x - 62, c.y + 20}};
    FillPolygonLocal(p, id, cup, 4, gold);
    FillEllipse(p, id, {c.x, c.y + 18}, {62, 30}, gold);
    FillRect(p, id, {c.x - 100, c.y - 140, 200, 20}, deep);
    FillRoundRect(p, id, {c.x - 66, c.y - 110, 18, 100}, 9, Color{1, 1, 1, 0.55f});
    p.DrawText("BRUKHOLD ARENA", {kCard.x, 820, kCard.w, 70}, id, {44, gold, true});
    p.DrawText("Kick your way to the top.\nNew fighters every week!", {kCard.x, 890, kCard.w, 90},
               id, {26, Color::White(), false});

    // The countdown, then the button, which says what a press does now.
    std::string hint = Over() ? (rewarded_ ? "Reward earned" : "")
                              : (rewarded_ ? "Reward in " + std::to_string(SecondsLeft()) : "");
    p.DrawText(hint, {kCard.x, 1000, kCard.w, 50}, id, {26, Color::Hex(0xB8C2E0), true});
    // White text on each face reads at 4.5:1 or better.
    const Color face = !CanClose() ? Color::Hex(0x5B6380)
                       : Over()    ? Color::Hex(0x1E7B34)
                                   : Color::Hex(0x4A5068);
    FillRoundRect(p, id, kClose, kClose.h / 2, face);
    p.DrawText(ButtonText(), kClose, id, {26, Color::White(), true, TextAlign::Center, true});
}

}  // namespace bh
