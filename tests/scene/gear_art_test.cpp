/*
 * Checks weapon and equipment art in three ways: the strike clips as data, the rigs as built in a
 * scene, and the icons as painted. GearTest hangs a weapon rig on an anchor, shows one model and
 * counts the EndAttack events. The swing test then runs frame by frame and follows the weapon's
 * far end through Tip. BuildRig has to come before Tip or any Play, since it fills the rig they
 * use.
 */
#include "scene/gear_art.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "scene/gear_drawing.h"
#include "support/counting_painter.h"
#include "support/engine_fixture.h"

namespace bh::test {
namespace {

// Indexed by weapon kind. The swing test uses the same index for the model, so model 0 is swung
// with SwordAttack, 1 with AxeAttack and 2 with SpearAttack.
constexpr const char* kStrikes[3] = {"SwordAttack", "AxeAttack", "SpearAttack"};

TEST(WeaponClips, StrikesEndOnceAndGoBackToIdle) {
    auto controller = WeaponAnimatorController();
    ASSERT_FALSE(controller->clips.empty());
    EXPECT_EQ(controller->clips.front().state, "Idle");
    EXPECT_TRUE(controller->clips.front().loop);
    // Idle and the three strikes, with no room for a state that the loop below would not look at.
    EXPECT_EQ(controller->clips.size(), 4u);
    for (const char* state : kStrikes) {
        SCOPED_TRACE(state);
        const Clip* clip = controller->Find(state);
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(clip->loop);
        EXPECT_EQ(clip->next, "Idle");
        EXPECT_GE(clip->duration, 0.5f);
        EXPECT_LE(clip->duration, 0.8f);
        // The weapon keeps its own time: the fighter's attack speed does not touch it.
        EXPECT_TRUE(clip->speedParameter.empty());
        // ASSERT, because the next two lines read the first event.
        ASSERT_EQ(clip->events.size(), 1u);
        EXPECT_EQ(clip->events[0].function, "EndAttack");
        // The event sits at the clip's very end, so the attack is not reported over while the
        // weapon is still swinging.
        EXPECT_EQ(clip->events[0].normalizedTime, 1.0f);
    }
}

class GearTest : public EngineTest {
protected:
    // A rig on an anchor placed as a hand would hold it, with one weapon shown.
    void BuildRig(int shown) {
        // One test builds a rig for each of three kinds, so the count must not carry over from the
        // strike before.
        ends = 0;
        Launch([&](Scene& s) {
            Node& anchor = s.root().AddChild("weapon");
            anchor.position = {230, 660, 0};
            rig = BuildWeaponRig(anchor);
        });
        // Models are built hidden; this shows the one under test and leaves the others as they
        // are.
        rig.models[size_t(shown)]->SetActiveFlag(true);
        rig.animator->BindEvent("EndAttack", rig.animator->Bound([this] { ++ends; }));
        Frames(1);
    }
    // A weapon lies along its model's x axis, so the point at its reach on that axis is its far
    // end. The world matrix adds the anchor's place and the swing of the moment.
    Vec2 Tip(int shown) const {
        return rig.models[size_t(shown)]->WorldMatrix().Apply({gear::WeaponReach(shown), 0});
    }
    WeaponRig rig;
    int ends = 0;
};

TEST_F(GearTest, WeaponRigHoldsNineHiddenModelsOnOneAnimator) {
    Launch([&](Scene& s) { rig = BuildWeaponRig(s.root().AddChild("weapon")); });
    ASSERT_NE(rig.animator, nullptr);
    EXPECT_EQ(rig.animator->controller(), WeaponAnimatorController().get());
    ASSERT_EQ(rig.models.size(), size_t(kWeaponCount));
    std::set<std::string> names;
    for (int i = 0; i < kWeaponCount; ++i) {
        EXPECT_FALSE(rig.models[size_t(i)]->activeFlag()) << i;
        // Ties a model's place in the list to its name, so an index picks the same weapon in both.
        EXPECT_EQ(rig.models[size_t(i)]->name(), WeaponName(i));
        names.insert(WeaponName(i));
    }
    EXPECT_EQ(names.size(), size_t(kWeaponCount));
}

TEST_F(GearTest, EquipModelsAreNineAndHidden) {
    std::vector<Node*> models;
    Launch([&](Scene& s) { models = BuildEquipModels(s.root().AddChild("hat")); });
    ASSERT_EQ(models.size(), size_t(kEquipCount));
    std::set<std::string> names;
    for (int i = 0; i < kEquipCount; ++i) {
        EXPECT_FALSE(models[size_t(i)]->activeFlag()) << i;
        EXPECT_EQ(models[size_t(i)]->name(), EquipName(i));
        names.insert(EquipName(i));
        CountingPainter p;
        // Draw is called on the drawable itself, so the model paints although its node is hidden.
        models[size_t(i)]->FindComponent<Drawable>()->Draw(p, Affine{});
        EXPECT_FALSE(p.colors.empty()) << i;
    }
    EXPECT_EQ(names.size(), size_t(kEquipCount));
}

// Each strike, played with a weapon of its kind, ends once, back at rest, and on the way
// carries the weapon's point well away from where it rests.
TEST_F(GearTest, StrikeSwingsTheWeaponEndsOnceAndRests) {
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kStrikes[kind]);
        BuildRig(kind);
        // Set to show that it has no effect: a 0.5 s strike run four times as fast would end after
        // about 8 frames and fail the halfway check.
        rig.animator->SetParameter("SpeedAttack", 4);
        // Taken before Play, while the weapon is still at rest.
        Vec2 rest = Tip(kind);
        const Clip* clip = WeaponAnimatorController()->Find(kStrikes[kind]);
        rig.animator->Play(kStrikes[kind]);
        float farthest = 0;
        // The clip's length in frames of 1/60 s, rounded up, and 3 more for the end to arrive: 0.5
        // s gives 33.
        int frames = int(std::ceil(clip->duration * 60)) + 3;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            Vec2 tip = Tip(kind);
            farthest = std::max(farthest, std::hypot(tip.x - rest.x, tip.y - rest.y));
            // Looked at once, halfway: of 33 frames, 17 have run here, about 0.28 s of a 0.5 s
            // strike.
            if (i == frames / 2) {
                EXPECT_EQ(ends, 0) << "ended early, at frame " << i;
            }
        }
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(rig.animator->IsInState("Idle"));
        EXPECT_GT(farthest, 80);
        // Half a second more at rest, in which the event must not fire again.
        Frames(30);
        EXPECT_EQ(ends, 1);
    }
}

// An icon is covered by the test below only if it is gathered here.
std::vector<const Sprite*> GearIcons() {
    std::vector<const Sprite*> all;
    for (int k = 0; k < 3; ++k) all.push_back(&WeaponKindIcon(k));
    for (int i = 0; i < kEquipCount; ++i) all.push_back(&EquipIcon(i));
    for (int c = 0; c < 4; ++c) all.push_back(&CategoryIcon(c));
    for (int b = 0; b < 4; ++b) all.push_back(&BoosterIcon(b));
    return all;
}

// Every icon paints, each under its own name, and wholly in the image's tint: under pure
// red nothing green or blue is left.
TEST(GearIcons, EveryIconPaintsInTheTint) {
    std::set<std::string> ids;
    for (const Sprite* s : GearIcons()) {
        SCOPED_TRACE(s->id);
        ids.insert(s->id);
        ASSERT_TRUE(s->paint);
        CountingPainter plain, red;
        s->paint(plain, Affine{}, {0, 0, 100, 100}, Color::White());
        s->paint(red, Affine{}, {0, 0, 100, 100}, Color::Red());
        EXPECT_FALSE(plain.colors.empty());
        // The tint may change colours but not what is drawn, so both passes must paint equally
        // often.
        EXPECT_EQ(plain.colors.size(), red.colors.size());
        for (Color c : red.colors) {
            EXPECT_EQ(c.g, 0);
            EXPECT_EQ(c.b, 0);
        }
    }
    EXPECT_EQ(ids.size(), GearIcons().size());
}

}  // namespace
}  // namespace bh::test
