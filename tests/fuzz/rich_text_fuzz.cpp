// A label's rich text: any text at all takes apart into lines of styled runs as promised,
// one line per line break, every run holding text, neighbours differing in style, and every
// size one a font can be opened at.
#include <algorithm>
#include <cmath>

#include "fuzz_check.h"
#include "platform/ui/rich_text.h"

using namespace bh;
using bh::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = bh::fuzz::AsText(data, size);
    TextStyle base;
    base.size = 28;
    const std::vector<TextLine> lines = ParseRichText(text, base);
    Require(lines.size() == size_t(std::count(text.begin(), text.end(), '\n')) + 1,
            "one line per line break");
    size_t characters = 0;
    for (const TextLine& line : lines) {
        Require(std::isfinite(line.size) && line.size > 0, "a line has a usable size");
        for (size_t i = 0; i < line.runs.size(); ++i) {
            const TextRun& run = line.runs[i];
            Require(!run.text.empty(), "no run is empty");
            Require(std::isfinite(run.size) && run.size > 0, "a run has a usable size");
            Require(run.size <= line.size, "a line is as tall as its tallest run");
            if (i > 0)
                Require(!(line.runs[i - 1].size == run.size &&
                          line.runs[i - 1].color == run.color && line.runs[i - 1].bold == run.bold),
                        "neighbouring runs differ in style");
            characters += run.text.size();
        }
    }
    Require(characters <= text.size(), "tags only take characters away");
    Require(PlainText(text).size() == characters + lines.size() - 1,
            "the plain text is the runs' text, lines joined");
    return 0;
}
