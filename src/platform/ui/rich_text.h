// A label's rich text taken apart into styled runs on lines: <size=N>, <color=#RRGGBB[AA]>
// and <b> tags are applied; anything that is not a well-formed tag stays as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing/painter.h"

namespace bh {

// Text of one style.
struct TextRun {
    std::string text;
    float size = 28;  // reference-frame units
    Color color;
    bool bold = false;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct TextLine {
    std::vector<TextRun> runs;  // neighbours always differ in style; none is empty
    float size = 28;            // the largest run's size; an empty line keeps the size in effect
};

// The lines of `text` (at least one), its runs styled from `base` and the tags around them.
// A colour tag sets the colour, its alpha multiplied by the base alpha, so that fading a
// label fades every part of it.
std::vector<TextLine> ParseRichText(std::string_view text, const TextStyle& base);

// The text a player reads, tags removed; lines joined by "\n".
std::string PlainText(std::string_view text);

}  // namespace bh
