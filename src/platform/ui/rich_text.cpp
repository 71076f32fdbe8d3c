#include "platform/ui/rich_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace bh {

namespace {

std::optional<float> ParseSize(std::string_view digits) {
    float value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return {};
    if (!std::isfinite(value) || value <= 0) return {};
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view hex) {
    if (hex.empty() || hex[0] != '#') return {};
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return {};
    uint32_t value = 0;
    for (char c : hex) {
        int digit = HexDigit(c);
        if (digit < 0) return {};
        value = value << 4 | uint32_t(digit);
    }
    if (hex.size() == 6) value = value << 8 | 0xFF;
    return Color::Bytes(int(value >> 24), int(value >> 16 & 0xFF), int(value >> 8 & 0xFF),
                        int(value & 0xFF));
}

class Parser {
public:
    explicit Parser(const TextStyle& base) : base_(base) { lines_.push_back({{}, base.size}); }

    std::vector<TextLine> Run(std::string_view text) {
        for (size_t i = 0; i < text.size();) {
            char c = text[i];
            if (c == '\n') {
                EndLine();
                ++i;
            } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;  // a Windows line end reads as one break
            } else if (c == '<') {
                size_t close = text.find('>', i + 1);
                if (close != std::string_view::npos && Apply(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                } else {
                    Append(c);
                    ++i;
                }
            } else {
                Append(c);
                ++i;
            }
        }
        CloseLine();
        return std::move(lines_);
    }

private:
    float size() const { return sizes_.empty() ? base_.size : sizes_.back(); }
    Color color() const {
        if (colors_.empty()) return base_.color;
        return colors_.back().WithAlpha(colors_.back().a * base_.color.a);
    }
    bool bold() const { return base_.bold || boldDepth_ > 0; }

    // Applies a tag's content (between < and >); false when it is not a tag we know.
    bool Apply(std::string_view tag) {
        if (tag == "b") {
            ++boldDepth_;
            return true;
        }
        if (tag == "/b") {
            if (boldDepth_ == 0) return false;
            --boldDepth_;
            return true;
        }
        if (tag == "/size") return Pop(sizes_);
        if (tag == "/color") return Pop(colors_);
        if (tag.starts_with("size=")) {
            auto value = ParseSize(tag.substr(5));
            if (value) sizes_.push_back(*value);
            return value.has_value();
        }
        if (tag.starts_with("color=")) {
            auto value = ParseColor(tag.substr(6));
            if (value) colors_.push_back(*value);
            return value.has_value();
        }
        return false;
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    void Append(char c) {
        auto& runs = lines_.back().runs;
        TextRun style{{}, size(), color(), bold()};
        if (runs.empty() || runs.back().size != style.size || runs.back().color != style.color ||
            runs.back().bold != style.bold)
            runs.push_back(std::move(style));
        runs.back().text.push_back(c);
    }

    void CloseLine() {
        TextLine& line = lines_.back();
        line.size = line.runs.empty() ? size() : 0;
        for (const TextRun& run : line.runs) line.size = std::max(line.size, run.size);
    }

    void EndLine() {
        CloseLine();
        lines_.push_back({{}, size()});
    }

    const TextStyle& base_;
    std::vector<TextLine> lines_;
    std::vector<float> sizes_;
    std::vector<Color> colors_;
    int boldDepth_ = 0;
};

}  // namespace

std::vector<TextLine> ParseRichText(std::string_view text, const TextStyle& base) {
    return Parser(base).Run(text);
}

std::string PlainText(std::string_view text) {
    std::string plain;
    bool first = true;
    for (const TextLine& line : ParseRichText(text, TextStyle{})) {
        if (!first) plain.push_back('\n');
        first = false;
        for (const TextRun& run : line.runs) plain += run.text;
    }
    return plain;
}

}  // namespace bh
