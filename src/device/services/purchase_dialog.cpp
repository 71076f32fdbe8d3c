#include "device/services/purchase_dialog.h"

namespace bh {

namespace {
constexpr Rect kPanel{80, 420, 560, 440};
constexpr Rect kBuy{kPanel.x + 300, kPanel.y + 320, 220, 90};
constexpr Rect kCancel{kPanel.x + 40, kPanel.y + 320, 220, 90};

bool Inside(const Rect& r, Vec2 p) {
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

// A tap beside the dialog is its cancel, as on a popup of the game.
std::optional<PurchaseAnswer> AnswerAt(Vec2 p) {
    if (Inside(kBuy, p)) return PurchaseAnswer::Buy;
    if (Inside(kCancel, p) || !Inside(kPanel, p)) return PurchaseAnswer::Cancel;
    return std::nullopt;
}
}  // namespace

void PurchaseDialog::Ask(std::string_view title, std::string_view price) {
    showing_ = true;
    title_ = std::string(title);
    price_ = std::string(price);
    pressed_.reset();
    answer_.reset();
}

std::optional<PurchaseAnswer> PurchaseDialog::Step(double) {
    if (!answer_) return std::nullopt;
    showing_ = false;
    std::optional<PurchaseAnswer> answer = answer_;
    answer_.reset();
    return answer;
}

void PurchaseDialog::Pointer(const PointerEvent& event) {
    if (!showing_ || answer_) return;
    if (event.kind == PointerEvent::Kind::Press) pressed_ = AnswerAt(event.position);
    if (event.kind == PointerEvent::Kind::Release) {
        if (pressed_ && AnswerAt(event.position) == pressed_) answer_ = pressed_;
        pressed_.reset();
    }
}

void PurchaseDialog::Confirm() {
    if (showing_ && !answer_) answer_ = PurchaseAnswer::Buy;
}

void PurchaseDialog::Back() {
    if (showing_ && !answer_) answer_ = PurchaseAnswer::Cancel;
}

void PurchaseDialog::Draw(Painter& p) const {
    if (!showing_) return;
    const Affine id;
    FillRect(p, id, {0, 0, 720, 1280}, Color{0, 0, 0, 0.6f});
    FillRoundRect(p, id, {kPanel.x, kPanel.y + 6, kPanel.w, kPanel.h}, 22, Color{0, 0, 0, 0.4f});
    FillRoundRect(p, id, kPanel, 22, Color::Hex(0xF4F6FB));
    const Color ink = Color::Hex(0x1E2846), muted = Color::Hex(0x5B6380);
    p.DrawText("Confirm your purchase", {kPanel.x, kPanel.y + 24, kPanel.w, 50}, id,
               {32, ink, true});
    p.DrawText(title_, {kPanel.x + 30, kPanel.y + 110, kPanel.w - 60, 60}, id,
               {34, ink, true, TextAlign::Center, true});
    p.DrawText("for " + price_, {kPanel.x + 30, kPanel.y + 170, kPanel.w - 60, 50}, id,
               {30, muted, false});
    p.DrawText("Brukhold Store: a test purchase, no money is taken.",
               {kPanel.x + 30, kPanel.y + 240, kPanel.w - 60, 40}, id,
               {18, muted, false, TextAlign::Center, true});
    FillRoundRect(p, id, kCancel, 18, Color::Hex(0xC9CEDD));
    p.DrawText("Cancel", kCancel, id, {28, ink, true});
    FillRoundRect(p, id, kBuy, 18, Color::Hex(0x2F80ED));
    p.DrawText("Buy", kBuy, id, {28, Color::White(), true});
}

}  // namespace bh
