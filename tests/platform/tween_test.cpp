#include "platform/motion/tween.h"

#include <cmath>

#include "support/engine_fixture.h"

namespace bh::test {
namespace {

TEST(EasingTest, CurvesHitTheirKnownValues) {
    struct Case {
        Ease ease;
        float p;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4)},
        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::OutExpo, 0.1f, 0.5f},
        {Ease::OutExpo, 1.0f, 1.0f},      {Ease::InQuad, 0.5f, 0.25f},
        {Ease::Smootherstep, 0.5f, 0.5f}, {Ease::Smootherstep, 0.25f, 0.103515625f},
        {Ease::OutQuad, 2.0f, 1.0f},  // progress is clamped
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.p), c.expected, 1e-6f);
}

// A component that is also a ColorTarget, so a colour tween can write to it through SetColor.
class Tinted : public ComponentOf<Tinted>, public ColorTarget {
public:
    Color color = Color::White();
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
};

class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        Launch([this](Scene& s) {
            panel = &s.root().AddChild("Panel");
            tint = &panel->Attach<Tinted>();
        });
    }
    // A completion step that counts into `done`, bound to the panel's tint.
    BoundCall Count(int& done) {
        // Holds the counter by reference, so the counter must outlive the tween.
        return tint->Bound([&done] { ++done; });
    }
    Node* panel = nullptr;
    Tinted* tint = nullptr;
};

TEST_F(TweenTest, ScaleTweenEasesFromTheStartValueAndCompletes) {
    panel->scale = {0, 0, 0};
    int done = 0;
    engine.tweens().Scale(*panel, Vec3::One(), {0.15f, Ease::OutSine, Count(done)});
    Frames(1);  // made in this frame: it moves from the next
    EXPECT_EQ(panel->scale.x, 0);
    Frames(5, 0.015);  // 0.075 s in: half way in time
    EXPECT_NEAR(panel->scale.x, std::sin(3.14159265f / 4), 1e-4f);
    // 15 steps of 0.015 s make 0.225 s, past the 0.15 s length: the value must land exactly on its
    // target.
    Frames(10, 0.015);
    EXPECT_EQ(panel->scale, Vec3::One());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(engine.tweens().count(), 0u);
}

TEST_F(TweenTest, ColourAndPunchTweens) {
    engine.tweens().Colour(*tint, Color::Red(), {0.2f, Ease::Linear});
    engine.tweens().BounceScale(*panel, {0.2f, 0.2f, 0.2f}, 0.1f, 10, 1);
    Frames(1);
    bool swung = false;
    for (int i = 0; i < 40; ++i) {
        Frames(1, 0.003);
        swung |= std::fabs(panel->scale.x - 1) > 0.01f;
    }
    EXPECT_TRUE(swung);
    EXPECT_EQ(panel->scale, Vec3::One());  // a punch ends where it began
    Frames(30, 0.003);
    EXPECT_EQ(tint->color, Color::Red());
    EXPECT_EQ(engine.tweens().count(), 0u);
}

TEST_F(TweenTest, TweensDieWithTheirNode) {
    int done = 0;
    engine.tweens().Move(*panel, {100, 0, 0}, {1, Ease::OutQuad, Count(done)});
    // A colour's node is the node of the component whose colour it is.
    Node& beside = panel->AddChild("Beside");
    Tinted& inside = beside.Attach<Tinted>();
    engine.tweens().Colour(inside, Color::Red(), {1, Ease::OutQuad, Count(done)});
    scene().Destroy(*panel);
    Frames(120);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(engine.tweens().count(), 0u);
}

TEST_F(TweenTest, ANewTweenOfAPropertyTakesItOverWithoutTheOldCompletion) {
    Tweens& tweens = engine.tweens();
    struct Case {
        const char* name;
        std::function<void(BoundCall)> first;  // a one-second tween with a completion
        std::function<void()> second;          // started a sixth of a second in
        std::function<bool()> settled;         // where the property ends
        bool firstCompletes;
    };
    const Case cases[] = {
        {"scale then scale",
         [&](BoundCall c) {
             tweens.Scale(*panel, {3, 3, 3}, {1, Ease::Linear, c});
         },
         [&] {
             tweens.Scale(*panel, {2, 2, 2}, {0.1f});
         },
         [&] {
             return panel->scale == Vec3{2, 2, 2};
         },
         false},
        {"scale then punch",
         [&](BoundCall c) {
             tweens.Scale(*panel, {3, 3, 3}, {1, Ease::Linear, c});
         },
         [&] {
             tweens.BounceScale(*panel, {1, 1, 1}, 0.1f, 2, 1);
         },
         [&] { return panel->scale.x < 3; }, false},
        {"move then world move",
         [&](BoundCall c) {
             tweens.Move(*panel, {300, 0, 0}, {1, Ease::Linear, c});
         },
         [&] {
             tweens.MoveWorld(*panel, {20, 0}, {0.1f});
         },
         [&] {
             return panel->position == Vec3{20, 0, 0};
         },
         false},
        {"colour then colour",
         [&](BoundCall c) {
             tweens.Colour(*tint, Color::Red(), {1, Ease::Linear, c});
         },
         [&] { tweens.Colour(*tint, Color::Clear(), {0.1f}); },
         [&] { return tint->color == Color::Clear(); }, false},
        {"scale then move",
         [&](BoundCall c) {
             tweens.Scale(*panel, {3, 3, 3}, {1, Ease::Linear, c});
         },
         [&] {
             tweens.Move(*panel, {20, 0, 0}, {0.1f});
         },
         [&] {
             return panel->scale == Vec3{3, 3, 3} && panel->position == Vec3{20, 0, 0};
         },
         true},
    };
    for (const Case& c : cases) {
        panel->scale = Vec3::One();
        panel->position = {};
        tint->color = Color::White();
        int done = 0;
        c.first(Count(done));
        Frames(10);
        c.second();
        Frames(70);
        EXPECT_EQ(done, c.firstCompletes ? 1 : 0) << c.name;
        EXPECT_TRUE(c.settled()) << c.name;
    }
}

TEST_F(TweenTest, AWorldMoveLandsOnItsPointWhileWhatHoldsItChanges) {
    Tweens& tweens = engine.tweens();
    Node& layer = panel->AddChild("Layer");
    Node& number = layer.AddChild("Number");
    struct Case {
        const char* name;
        std::function<void(int)> change;  // before each frame of the move
    };
    const Case cases[] = {
        {"the parent moves", [&](int f) { layer.position.x = float(f) * 3; }},
        {"the grandparent turns", [&](int f) { panel->eulerDegrees.z = float(f) * 7; }},
        {"the grandparent scales",
         [&](int f) {
             panel->scale = {1 + 0.1f * float(f), 1 + 0.05f * float(f), 1};
         }},
        {"the parent's rectangle grows",
         [&](int f) {
             layer.hasRect = number.hasRect = true;
             layer.size = {100 + 10 * float(f), 50};
         }},
        {"the number changes parent",
         [&](int f) {
             if (f == 5) number.SetParent(*panel);
         }},
    };
    for (const Case& c : cases) {
        for (Node* n : {panel, &layer, &number}) {
            n->position = {};
            n->eulerDegrees = {};
            n->scale = Vec3::One();
            n->hasRect = false;
        }
        if (number.parent() != &layer) number.SetParent(layer);
        panel->position = {40, 60, 0};
        tweens.MoveWorld(number, {200, 300}, {0.1f, Ease::Linear});
        for (int f = 0; tweens.count() > 0 && f < 100; ++f) {
            c.change(f);
            Frames(1, 0.01);
        }
        const Vec2 at = number.WorldPosition();
        EXPECT_NEAR(at.x, 200, 1e-2f) << c.name;
        EXPECT_NEAR(at.y, 300, 1e-2f) << c.name;
    }
}

TEST_F(TweenTest, WhereAScaleHeadsIsAskedOfOneNode) {
    Tweens& tweens = engine.tweens();
    Node& other = panel->AddChild("Other");
    tweens.Scale(other, {2, 2, 2}, {0.1f});
    EXPECT_EQ(tweens.ScaleHeadingTo(*panel), std::nullopt);  // another node's scale moves
    EXPECT_EQ(tweens.ScaleHeadingTo(other), (Vec3{2, 2, 2}));
    tweens.BounceScale(*panel, {1, 1, 1}, 0.1f, 2, 1);
    EXPECT_EQ(tweens.ScaleHeadingTo(*panel), Vec3::One());  // a punch ends where it began
    tweens.Scale(*panel, {0, 0, 0}, {0.3f});                // takes the punch over
    EXPECT_EQ(tweens.ScaleHeadingTo(*panel), (Vec3{0, 0, 0}));
    Frames(12);  // the other's ends, the panel's runs on
    EXPECT_EQ(tweens.ScaleHeadingTo(other), std::nullopt);
    EXPECT_EQ(tweens.ScaleHeadingTo(*panel), (Vec3{0, 0, 0}));
    Frames(20);
    EXPECT_EQ(tweens.ScaleHeadingTo(*panel), std::nullopt);
}

}  // namespace
}  // namespace bh::test
