#include "platform/drawing/render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/ui.h"
#include "support/engine_fixture.h"

namespace bh::test {
namespace {

constexpr Color kBehind = Color::Hex(0xFF0000);
constexpr Color kDim{0, 0, 0, 0.5f};

// Keeps what a painter that keeps pictures would: each picture's last version, how often it
// was painted and how it was last turned; and the area each colour was filled over.
class KeepingPainter final : public Painter {
public:
    void FillPolygon(const Vec2* points, int count, Color color) override {
        float twice = 0;  // the shoelace formula
        for (int i = 0; i < count; ++i) {
            const Vec2 a = points[i], b = points[(i + 1) % count];
            twice += a.x * b.y - b.x * a.y;
        }
        area[Key(color)] += std::fabs(twice) / 2;
    }
    void FillTriangles(const Vec2*, const Color*, int) override {}
    void DrawText(std::string_view, const Rect&, const Affine&, const TextStyle&) override {}
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    using Painter::DrawPicture;
    void DrawPicture(uint64_t id, uint64_t version, const Rect&, const PictureTurn& turn,
                     const std::function<void(Painter&, const Affine&)>& paint) override {
        auto [kept, fresh] = versions.try_emplace(id, version);
        if (fresh || kept->second != version) {
            ++painted;
            paint(*this, Affine{});
        }
        kept->second = version;
        lastTurn = turn.degrees;
    }
    static std::string Key(Color c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
               std::to_string(c.a);
    }
    std::map<uint64_t, uint64_t> versions;
    std::map<std::string, float> area;
    int painted = 0;
    float lastTurn = 0;
};

class RenderTest : public EngineTest {
protected:
    // Behind and Dim are added before Panel, which therefore lies over them; Dial and its caption
    // sit on Panel.
    void SetUp() override {
        Launch([this](Scene& s) {
            Node& canvas = s.root().AddChild("Canvas");
            canvas.SetRect({0, 0}, {720, 1280}, {0, 0}, {0, 0});
            canvas.Attach<Canvas>();
            behind = &Box(canvas, "Behind", {360, 640}, {200, 200}, kBehind);
            dim = &Box(canvas, "Dim", {360, 640}, {720, 1280}, kDim);
            panel = &Box(canvas, "Panel", {360, 640}, {600, 800}, Color::White());
            dial = &Box(*panel, "Dial", {300, 300}, {200, 200}, Color::Hex(0x3B4F9A));
            dial->pivot = {0.5f, 0.5f};
            dial->Attach<KeptDrawing>();
            Node& caption = Box(*dial, "Caption", {100, 100}, {100, 40}, Color::Clear());
            label = &caption.Attach<Label>();
            label->text = "10K";
        });
    }
    static Node& Box(Node& parent, const char* name, Vec2 pos, Vec2 size, Color color) {
        Node& n = parent.AddChild(name);
        n.SetRect(pos, size, {0, 0});
        n.Attach<Image>().color = color;
        return n;
    }
    KeepingPainter painter;
    Node *behind, *dim, *panel, *dial;
    Label* label;
};

TEST_F(RenderTest, AKeptNodeIsPaintedAgainOnlyWhenWhatItDrawsChanges) {
    struct Case {
        const char* change;
        std::function<void()> make;
        bool paints;
    };
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"its turn", [&] { dial->eulerDegrees.z = 30; }, false},
        {"a child's text", [&] { label->text = "5"; }, true},
        {"its colour", [&] { dial->FindComponent<Image>()->color = Color::Hex(0xB8336A); }, true},
        {"a child hidden", [&] { label->node().SetActiveFlag(false); }, true},
        {"its place", [&] { dial->position.x += 10; }, true},
    };
    RenderScene(scene(), painter);
    ASSERT_EQ(painter.painted, 1);
    for (const Case& c : cases) {
        const int before = painter.painted;
        c.make();
        RenderScene(scene(), painter);
        EXPECT_EQ(painter.painted - before, c.paints ? 1 : 0) << c.change;
    }
    EXPECT_FLOAT_EQ(painter.lastTurn, 30);  // shown turned, as the node is

    // Turned through every angle, grown as a popup does as it opens: turning back the map
    // it is drawn under rounds differently at each angle, and that is no change.
    dial->scale = {0.93f, 0.93f, 1};
    RenderScene(scene(), painter);
    const int before = painter.painted;
    for (float degrees = 0; degrees < 720; degrees += 3.7f) {
        dial->eulerDegrees.z = degrees;
        RenderScene(scene(), painter);
    }
    EXPECT_EQ(painter.painted, before) << "painted again while it turned";
}

TEST_F(RenderTest, WhatAnOpaquePanelCoversIsNotDrawn) {
    RenderScene(scene(), painter);
    EXPECT_EQ(painter.area.count(KeepingPainter::Key(kBehind)), 0u);
    // The dim is drawn around the panel, less its round corners' margin.
    const float dimmed = painter.area[KeepingPainter::Key(kDim)];
    // 720 x 1280 is 921600 and the panel takes 480000, so about 441600 must remain, give or take
    // 1.
    EXPECT_LT(dimmed, 720 * 1280 - 600 * 800 + 1);
    EXPECT_GT(dimmed, 720 * 1280 - 600 * 800 - 1);

    // A see-through panel hides nothing; the opaque dial on it still hides its own square.
    panel->FindComponent<Image>()->color.a = 0.9f;
    // Areas add up over renders, so the first render's must go before the second is measured.
    painter.area.clear();
    RenderScene(scene(), painter);
    EXPECT_GT(painter.area[KeepingPainter::Key(kBehind)], 0);
    // 921600 less the dial's 40000 leaves 881600.
    EXPECT_FLOAT_EQ(painter.area[KeepingPainter::Key(kDim)], 720 * 1280 - 200 * 200);
}

}  // namespace
}  // namespace bh::test
