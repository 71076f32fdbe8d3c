#include "device/services/save_notice.h"

#include <algorithm>

namespace bh {

namespace {

constexpr float kTextSize = 24;
constexpr float kLineHeight = 34;
// Characters of the text's size that fit a line of the card, a little under its width.
constexpr size_t kLineChars = 40;
constexpr size_t kMostLines = 16;
constexpr float kPanelX = 60, kPanelW = 600;

// The words of `text` in lines of at most kLineChars characters; a longer word (a path)
// is cut across lines.
std::vector<std::string> WrapWords(const std::string& text) {
    std::vector<std::string> lines(1);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(start, end - start);
        start = end + 1;
        while (!word.empty()) {
            std::string& line = lines.back();
            const size_t room = kLineChars - std::min(kLineChars, line.size() + !line.empty());
            if (word.size() <= room) {
                line += (line.empty() ? "" : " ") + word;
                word.clear();
            } else if (line.empty()) {
                line = word.substr(0, kLineChars);
                word.erase(0, kLineChars);
                lines.emplace_back();
            } else {
                lines.emplace_back();
            }
        }
    }
    if (lines.back().empty()) lines.pop_back();
    if (lines.size() > kMostLines) {
        lines.resize(kMostLines);
        lines.back() += " …";
    }
    return lines;
}

float PanelHeight(size_t lines) {
    return 240 + kLineHeight * float(lines);
}

Rect PanelOf(size_t lines) {
    const float h = PanelHeight(lines);
    return {kPanelX, (1280 - h) / 2, kPanelW, h};
}

Rect ButtonOf(const Rect& panel) {
    return {panel.x + (panel.w - 220) / 2, panel.y + panel.h - 104, 220, 76};
}

}  // namespace

SaveNotice::SaveNotice(const std::string& text) : showing_(!text.empty()) {
    if (showing_) lines_ = WrapWords(text);
}

void SaveNotice::Pointer(const PointerEvent& event) {
    if (!showing_) return;
    if (event.kind == PointerEvent::Kind::Press) pressed_ = true;
    if (event.kind == PointerEvent::Kind::Release && pressed_) showing_ = false;
}

void SaveNotice::Draw(Painter& p) const {
    if (!showing_) return;
    const Affine id;
    const Rect panel = PanelOf(lines_.size());
    FillRect(p, id, {0, 0, 720, 1280}, Color{0, 0, 0, 0.6f});
    FillRoundRect(p, id, {panel.x, panel.y + 6, panel.w, panel.h}, 22, Color{0, 0, 0, 0.4f});
    FillRoundRect(p, id, panel, 22, Color::Hex(0xF4F6FB));
    const Color ink = Color::Hex(0x1E2846);
    p.DrawText("About your save", {panel.x, panel.y + 24, panel.w, 50}, id, {32, ink, true});
    for (size_t i = 0; i < lines_.size(); ++i)
        p.DrawText(lines_[i],
                   {panel.x + 30, panel.y + 90 + kLineHeight * float(i), panel.w - 60, kLineHeight},
                   id, {kTextSize, ink, false, TextAlign::Left, true});
    const Rect button = ButtonOf(panel);
    FillRoundRect(p, id, button, 18, Color::Hex(0x2F80ED));
    p.DrawText("OK", button, id, {28, Color::White(), true});
}

}  // namespace bh
