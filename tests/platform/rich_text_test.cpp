#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace bh {

// Stands outside the unnamed namespace, beside TextRun: googletest finds a PrintTo through the
// namespace of the type it prints, and would miss one hidden in there.
void PrintTo(const TextRun& run, std::ostream* out) {
    *out << '"' << run.text << "\" size " << run.size << " rgba(" << run.color.r << ", "
         << run.color.g << ", " << run.color.b << ", " << run.color.a << ")"
         << (run.bold ? " bold" : "");
}

namespace {

constexpr Color kWhite = Color::White();
constexpr Color kGold = Color::Hex(0xFFD340);
constexpr Color kCyan = Color::Hex(0x4FD8FF);
const TextStyle kBase{28, kWhite, false, TextAlign::Center};

// The defaults repeat kBase's size, colour and weight, so a bare R(text) means untagged text;
// change one and the other must follow.
TextRun R(std::string text, float size = 28, Color color = kWhite, bool bold = false) {
    return {std::move(text), size, color, bold};
}

struct ParseCase {
    const char* name;
    std::string input;
    // One inner list per line, in order; an empty inner list stands for a line with no runs.
    std::vector<std::vector<TextRun>> lines;
};

void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << c.name;
}

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, Runs) {
    const ParseCase& c = GetParam();
    std::vector<TextLine> lines = ParseRichText(c.input, kBase);
    // Stops the test on a wrong line count, so the loop can't index past the expected lines.
    ASSERT_EQ(lines.size(), c.lines.size());
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].runs, c.lines[i]) << "line " << i;
}

// 0xAA of 255 is about 0.667; kBase is fully opaque, so the tag's alpha comes through unchanged.
const Color kTranslucentCyan = Color::Bytes(0x4F, 0xD8, 0xFF, 0xAA);

INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(
        ParseCase{"Plain", "Taps: 0", {{R("Taps: 0")}}}, ParseCase{"Empty", "", {{}}},
        ParseCase{"SizeAppliesInside", "<size=44>Bru</size>khold", {{R("Bru", 44), R("khold")}}},
        ParseCase{"SizesNest",
                  "<size=20>a<size=40>b</size>c</size>d",
                  {{R("a", 20), R("b", 40), R("c", 20), R("d")}}},
        ParseCase{"FractionalSize", "<size=12.5>a</size>", {{R("a", 12.5f)}}},
        ParseCase{"Colour", "<color=#FFD340>5</color> coins", {{R("5", 28, kGold), R(" coins")}}},
        ParseCase{
            "ColourWithAlpha", "<color=#4FD8FFAA>x</color>", {{R("x", 28, kTranslucentCyan)}}},
        ParseCase{"ColourHexCaseFree", "<color=#ffd340>x</color>", {{R("x", 28, kGold)}}},
        ParseCase{"ColoursNest",
                  "<color=#FFD340>a<color=#4FD8FF>b</color>c</color>",
                  {{R("a", 28, kGold), R("b", 28, kCyan), R("c", 28, kGold)}}},
        ParseCase{"Bold", "<b>7</b> s", {{R("7", 28, kWhite, true), R(" s")}}},
        ParseCase{"BoldNests", "<b><b>a</b>b</b>c", {{R("ab", 28, kWhite, true), R("c")}}},
        ParseCase{"TagsCombine",
                  "<size=20><color=#FFD340><b>x</b></color></size>",
                  {{R("x", 20, kGold, true)}}},
        ParseCase{"ClosingOutOfOrder",
                  "<b><size=20>x</b>y</size>z",
                  {{R("x", 20, kWhite, true), R("y", 20), R("z")}}},
        ParseCase{"EmptyTagPairLeavesNoRun", "a<b></b>b", {{R("ab")}}},
        ParseCase{"SameStyleMerges", "<size=28>a</size>b", {{R("ab")}}},
        ParseCase{"LineBreak", "a\nb", {{R("a")}, {R("b")}}},
        ParseCase{"EmptyLineKept", "a\n\nb", {{R("a")}, {}, {R("b")}}},
        ParseCase{"TrailingBreak", "a\n", {{R("a")}, {}}},
        ParseCase{"WindowsLineEnd", "a\r\nb", {{R("a")}, {R("b")}}},
        ParseCase{"TagSpansLines", "<size=40>a\nb</size>", {{R("a", 40)}, {R("b", 40)}}},
        ParseCase{"UnknownTagIsText", "<i>x</i>", {{R("<i>x</i>")}}},
        ParseCase{"TagNamesAreExact", "<B>x</B>", {{R("<B>x</B>")}}},
        ParseCase{"SizeNotANumber", "<size=big>x", {{R("<size=big>x")}}},
        ParseCase{"SizeEmpty", "<size=>x", {{R("<size=>x")}}},
        ParseCase{"SizeNegative", "<size=-3>x", {{R("<size=-3>x")}}},
        ParseCase{"SizeTrailingJunk", "<size=20px>x", {{R("<size=20px>x")}}},
        ParseCase{"ColourShort", "<color=#12345>x", {{R("<color=#12345>x")}}},
        ParseCase{"ColourNotHex", "<color=#GG0000>x", {{R("<color=#GG0000>x")}}},
        ParseCase{"ColourByName", "<color=red>x</color>", {{R("<color=red>x</color>")}}},
        ParseCase{"UnmatchedClosers", "</b></size></color>x", {{R("</b></size></color>x")}}},
        ParseCase{"Unterminated", "<size=20 x", {{R("<size=20 x")}}},
        ParseCase{"LoneAngles", "1 < 2 > 0", {{R("1 < 2 > 0")}}},
        ParseCase{"AngleBeforeTag", "<<b>x</b>", {{R("<"), R("x", 28, kWhite, true)}}},
        ParseCase{"BreakInsideTag", "<size=\n20>x", {{R("<size=")}, {R("20>x")}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichText, ColourTagAlphaFollowsTheLabelAlpha) {
    TextStyle faded = kBase;
    faded.color = kWhite.WithAlpha(0.5f);
    auto lines = ParseRichText("<color=#4FD8FFAA>x</color>y", faded);
    ASSERT_EQ(lines[0].runs.size(), 2u);
    // The tag's alpha is multiplied by the label's: 170 / 255 * 0.5 is about 0.333. The untagged y
    // keeps 0.5.
    EXPECT_FLOAT_EQ(lines[0].runs[0].color.a, (0xAA / 255.0f) * 0.5f);
    EXPECT_FLOAT_EQ(lines[0].runs[1].color.a, 0.5f);
}

TEST(RichText, BaseBoldStaysBold) {
    TextStyle bold = kBase;
    bold.bold = true;
    auto lines = ParseRichText("a<b>b</b>", bold);
    // The base is already bold, so the tag changes nothing and both letters join in one run.
    EXPECT_EQ(lines[0].runs, std::vector<TextRun>{R("ab", 28, kWhite, true)});
}

TEST(RichText, LineSizeIsTheLargestRunOrTheSizeInEffect) {
    // The first line holds runs of 20 and 50, so it takes 50. The size tag opened on the second
    // line is not closed, so it still gives the third its 40.
    auto lines = ParseRichText("<size=20>a</size><size=50>b</size>\n<size=40>\nc", kBase);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].size, 50);
    EXPECT_EQ(lines[1].size, 40);  // empty, inside the size tag
    EXPECT_EQ(lines[2].size, 40);
}

struct PlainCase {
    std::string input;
    std::string plain;
};

void PrintTo(const PlainCase& c, std::ostream* out) {
    *out << '"' << c.input << '"';
}

class RichTextPlain : public ::testing::TestWithParam<PlainCase> {};

TEST_P(RichTextPlain, TagsRemoved) {
    EXPECT_EQ(PlainText(GetParam().input), GetParam().plain);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextPlain,
    ::testing::Values(PlainCase{"<size=44>Brukhold</size>  <color=#FFD340>platform check</color>",
                                "Brukhold  platform check"},
                      PlainCase{"Seconds played: <b>12</b>", "Seconds played: 12"},
                      PlainCase{"two\n<size=20>lines</size>", "two\nlines"},
                      PlainCase{"<color=#FFD340>a</color>\n\n", "a\n\n"},
                      PlainCase{"<wave>hi</size>", "<wave>hi</size>"}));

}  // namespace
}  // namespace bh
