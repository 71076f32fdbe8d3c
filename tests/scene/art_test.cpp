#include "scene/art.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/drawing/render.h"
#include "scene/dissolve.h"
#include "scene/fighter_figure.h"
#include "support/counting_painter.h"
#include "support/engine_fixture.h"

namespace bh::test {
namespace {

std::string KickState(int id) {
    return "Kick_" + std::to_string(id);
}

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// How far a limb's striking point is from the joint it swings from.
float Reach(const Skeleton& s, int limb) {
    // Both legs are measured from the one hip point and both arms from the one shoulder point, so
    // limb 1 uses the hip and limb 2 the shoulder.
    return Distance(StrikePoint(s, limb), limb < 2 ? s.hip : s.shoulder);
}

// Solves the body at a share of the clip, 0 for its start and 1 for its end. No animator takes
// part, so the clip tests depend on the clip's data and the solver alone.
Skeleton FighterAt(const Clip& clip, float normalized) {
    return SolveSkeleton(PoseFromClip(clip, normalized), FighterBody());
}

TEST(FighterClips, EveryKickLandsOneDamagingBlowAndReturnsToIdle) {
    auto controller = FighterAnimatorController();
    EXPECT_EQ(controller->clips.front().state, "Idle");
    for (int id = 0; id < kKickCount; ++id) {
        SCOPED_TRACE(KickState(id));
        const Clip* clip = controller->Find(KickState(id));
        // ASSERT leaves the whole test, not just this kick, because the lines below read through
        // the pointer.
        ASSERT_NE(clip, nullptr);
        EXPECT_GE(clip->duration, 0.5f);
        EXPECT_LE(clip->duration, 0.9f);
        EXPECT_FALSE(clip->loop);
        EXPECT_EQ(clip->next, "Idle");
        EXPECT_EQ(clip->speedParameter, "SpeedAttack");
        int damage = 0;
        // Holds the strikes met so far, so SetDamage has to come after its limb's event in the
        // list and at exactly the same time: a strike at 0.5 followed by SetDamage at 0.5 passes,
        // the other order does not.
        std::vector<float> strikes;
        for (const ClipEvent& e : clip->events) {
            // Only names the game binds: a misspelt event would silently never land.
            bool strike = StrikeLimb(e.function) >= 0;
            EXPECT_TRUE(strike || e.function == "SetDamage") << e.function;
            if (strike) strikes.push_back(e.normalizedTime);
            if (e.function == "SetDamage") {
                ++damage;
                EXPECT_NE(std::find(strikes.begin(), strikes.end(), e.normalizedTime),
                          strikes.end())
                    << "the damage lands with a limb's strike";
            }
        }
        // A kick may strike with several limbs, but only one of those strikes carries the damage.
        EXPECT_EQ(damage, 1);
        EXPECT_GE(strikes.size(), 1u);
    }
}

TEST(FighterClips, LimbsStrikeFullyExtendedTowardsTheEnemy) {
    auto controller = FighterAnimatorController();
    for (int id = 0; id < kKickCount; ++id) {
        const Clip& clip = *controller->Find(KickState(id));
        for (const ClipEvent& e : clip.events) {
            int limb = StrikeLimb(e.function);
            // An event that belongs to no limb gives a negative number and has no reach to
            // measure.
            if (limb < 0) continue;
            SCOPED_TRACE(KickState(id) + " " + e.function);
            // The measure is the limb's own best over this clip, sampled at 101 poses with both
            // ends included, and not a fixed length.
            float longest = 0;
            for (int i = 0; i <= 100; ++i)
                longest = std::max(longest, Reach(FighterAt(clip, float(i) / 100), limb));
            Skeleton at = FighterAt(clip, e.normalizedTime);
            // A knee strike lands bent; a kick or punch lands near its longest reach.
            bool knee = limb < 2 && StrikePoint(at, limb) == at.knee[limb];
            if (!knee) {
                // If the longest reach sampled is 200, the limb must be at least 180 from its
                // joint at the strike.
                EXPECT_GE(Reach(at, limb), 0.9f * longest);
            }
            // A stretched limb could still point the wrong way, so the strike must also be more
            // than 60 units in front of the hip. Knee strikes have to pass this too.
            EXPECT_GT(at.At(StrikePoint(at, limb)).x, at.At(at.hip).x + 60);
        }
    }
}

TEST(EnemyClips, StatesAndWhereTheyLead) {
    struct Case {
        const char* state;
        bool loop;
        const char* next;
        float minDuration, maxDuration;
    };
    auto controller = EnemyAnimatorController();
    EXPECT_EQ(controller->clips.front().state, "Idle");
    // An empty next means that no state follows. Idle has none because it loops, Die has none
    // although it plays once, and only TakeDamage leads back to Idle.
    for (Case c : {Case{"Idle", true, "", 1, 4}, Case{"TakeDamage", false, "Idle", 0.3f, 0.5f},
                   Case{"Die", false, "", 0.6f, 1}}) {
        SCOPED_TRACE(c.state);
        const Clip* clip = controller->Find(c.state);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->loop, c.loop);
        EXPECT_EQ(clip->next, c.next);
        EXPECT_GE(clip->duration, c.minDuration);
        EXPECT_LE(clip->duration, c.maxDuration);
    }
}

// Adds nothing to EngineTest but a suite name; Launch, Frames, engine and scene() come from the
// base.
class ArtTest : public EngineTest {};

TEST_F(ArtTest, FighterHasItsPartsWhereTheBodyPutsThem) {
    FighterRig rig;
    // The fighter stands on the point (230, 860), so the heights below are written as 860 less a
    // distance.
    Launch([&](Scene& s) { rig = BuildFighter(s.root(), {230, 860}); });
    ASSERT_NE(rig.root, nullptr);
    ASSERT_NE(rig.primary, nullptr);
    ASSERT_NE(rig.second, nullptr);
    // Two separate animators must run on one shared controller, so that both know the same states.
    EXPECT_NE(rig.primary, rig.second);
    EXPECT_EQ(rig.primary->controller(), rig.second->controller());
    for (Node* n : {rig.rightFoot, rig.leftFoot, rig.rightHand, rig.leftHand, rig.hat, rig.weapon})
        ASSERT_NE(n, nullptr);

    // Standing: feet on the ground, hands at chest height, the hat on top of the head.
    Frames(1);
    // With the ground at 860, the feet must be less than 40 units above it, the hands between 150
    // and 320, which is y from 540 to 710, and the hat more than 300, which is y under 560.
    for (Node* foot : {rig.rightFoot, rig.leftFoot}) EXPECT_GT(foot->WorldPosition().y, 820);
    for (Node* hand : {rig.rightHand, rig.leftHand}) {
        EXPECT_LT(hand->WorldPosition().y, 860 - 150);
        EXPECT_GT(hand->WorldPosition().y, 860 - 320);
    }
    EXPECT_LT(rig.hat->WorldPosition().y, 860 - 300);
    // Equal, not merely near: what hangs on the weapon node is placed exactly at the right hand.
    EXPECT_EQ(rig.weapon->WorldPosition(), rig.rightHand->WorldPosition());
}

TEST_F(ArtTest, StrikingFootNodeIsOutAtTheStrike) {
    FighterRig rig;
    Launch([&](Scene& s) { rig = BuildFighter(s.root(), {230, 860}); });
    bool struck = false;
    rig.primary->BindEvent("AttackRightFoot", rig.primary->Bound([&] { struck = true; }));
    // Each kick also fires SetDamage at the time of a strike. Nothing here takes the damage, so
    // its handler is empty.
    rig.primary->BindEvent("SetDamage", rig.primary->Bound([] {}));
    Frames(1);
    // Read before Play, while the fighter still idles, to have a standing foot to compare the
    // strike with.
    Vec2 standing = rig.rightFoot->WorldPosition();
    rig.primary->Play("Kick_0");
    // Stops after the frame that fired the event, since later frames would draw the foot back. The
    // limit of 120 frames is 2 s, more than twice the longest kick of 0.9 s, so a missing event
    // ends the loop instead of hanging it.
    for (int i = 0; i < 120 && !struck; ++i) Frames(1);
    ASSERT_TRUE(struck);
    Vec2 out = rig.rightFoot->WorldPosition();
    EXPECT_GT(out.x, standing.x + 150);
    EXPECT_LT(out.y, standing.y - 80);
}

// The limb nodes are placed only when read, yet read as if placed after every frame: from
// the pose the animator reached at the end of the last frame, a strike's own frame included.
TEST_F(ArtTest, LimbNodesReadAsPlacedFromTheLastFramesPose) {
    FighterRig rig;
    Launch([&](Scene& s) { rig = BuildFighter(s.root(), {230, 860}); });
    // The local matrix applied to the origin gives the node's place within its parent, the space
    // Skeleton::At answers in, so the fighter's own place in the scene does not enter.
    auto placed = [&](Node* node) { return node->LocalMatrix().Apply({0, 0}); };
    // Works the point out from the animator's present pose without touching the nodes, so asking
    // for it cannot cause them to be placed.
    auto expected = [&](int limb) {
        Skeleton s = SolveSkeleton(PoseFromAnimator(*rig.primary), FighterBody());
        return s.At(StrikePoint(s, limb));
    };
    Vec2 before_strike, at_strike;
    bool struck = false;
    rig.primary->BindEvent("AttackRightFoot", rig.primary->Bound([&] {
        struck = true;
        // Read while the frame is still running, from inside the event. The node must show the
        // pose of the frame before, not one that is half advanced.
        at_strike = placed(rig.rightFoot);
    }));
    rig.primary->BindEvent("SetDamage", rig.primary->Bound([] {}));
    rig.primary->Play("Kick_0");
    for (int frame = 0; frame < 120 && !struck; ++frame) {
        // Which frame will strike is not known ahead, so the pose is kept before each one; the
        // last kept is the pose the striking frame started from.
        before_strike = expected(0);
        Frames(1);
        // Read only every third frame: a pose nobody read is never placed, and never missed.
        if (frame % 3 != 0 || struck) continue;
        // The order matters: a node's index here is the limb number handed to expected.
        Node* limbs[] = {rig.rightFoot, rig.leftFoot, rig.rightHand, rig.leftHand};
        for (int limb = 0; limb < 4; ++limb)
            EXPECT_EQ(placed(limbs[limb]), expected(limb)) << frame << " " << limb;
    }
    ASSERT_TRUE(struck);
    EXPECT_EQ(at_strike, before_strike);
}

TEST_F(ArtTest, EveryEnemyKindIsBuiltWholeAndTinted) {
    std::vector<EnemyRig> rigs;
    Launch([&](Scene& s) {
        for (int kind = 0; kind < kEnemyKindCount; ++kind)
            rigs.push_back(BuildEnemy(s.root(), kind, {500, 860}));
    });
    for (const EnemyRig& rig : rigs) {
        ASSERT_NE(rig.root, nullptr);
        ASSERT_NE(rig.animator, nullptr);
        ASSERT_NE(rig.renderer, nullptr);
        // Compares pointers: the kinds share one controller object, not equal copies of it.
        EXPECT_EQ(rig.animator->controller(), EnemyAnimatorController().get());
        // A pure red material leaves only the red of every colour.
        rig.renderer->material.color = Color::Red();
        CountingPainter p;
        // Drawn directly and not through the scene, so the painter records this enemy alone,
        // though all kinds stand on the same point.
        rig.renderer->Draw(p, rig.root->WorldMatrix());
        ASSERT_FALSE(p.colors.empty()) << rig.root->name();
        for (Color c : p.colors) {
            // Green or blue left over would come from a part painted without the material's
            // colour.
            EXPECT_EQ(c.g, 0) << rig.root->name();
            EXPECT_EQ(c.b, 0) << rig.root->name();
        }
    }
    std::set<std::string> names;
    for (const EnemyRig& rig : rigs) names.insert(rig.root->name());
    EXPECT_EQ(names.size(), rigs.size());
}

TEST_F(ArtTest, DissolveHidesMoreAsItRisesAndAllAtOne) {
    EnemyRig rig;
    Launch([&](Scene& s) { rig = BuildEnemy(s.root(), 0, {500, 860}); });
    struct Case {
        float amount;
        bool drawn;
        bool clipped;
    };
    // Amounts outside 0 to 1 act as the nearest end: -1 draws the enemy whole like 0, and 1.5
    // draws nothing like 1. Only in between, as at 0.5, is it drawn through clips.
    for (Case c : {Case{-1, true, false}, Case{0, true, false}, Case{0.5f, true, true},
                   Case{1, false, false}, Case{1.5f, false, false}}) {
        SCOPED_TRACE(c.amount);
        rig.renderer->material.SetProperty("_DissolveAmount", c.amount);
        CountingPainter p;
        rig.renderer->Draw(p, rig.root->WorldMatrix());
        EXPECT_EQ(!p.colors.empty(), c.drawn);
        EXPECT_EQ(p.clips > 0, c.clipped);
        // Clips and unclips must pair up even when nothing is drawn, or a clip left in place would
        // cut what is painted next.
        EXPECT_EQ(p.clips, p.unclips);
    }
}

TEST(Dissolve, ShareOfCellsGoneFollowsTheAmount) {
    for (float amount : {0.1f, 0.25f, 0.5f, 0.75f, 0.9f}) {
        // The block is 80 rows by 60 columns, 4800 cells, and its rows run through zero so that
        // negative coordinates are covered too.
        int gone = 0, total = 0;
        for (int y = -40; y < 40; ++y)
            for (int x = 200; x < 260; ++x, ++total) gone += DissolveNoise(x, y) < amount;
        // The share only has to come near the amount: at 0.25 about 1200 of the 4800 cells should
        // be gone, and 624 to 1776 are accepted.
        EXPECT_NEAR(float(gone) / float(total), amount, 0.12f) << amount;
    }
}

TEST_F(ArtTest, EnvironmentsDifferAndFogFollowsTheDensity) {
    std::vector<EnvironmentRig> rigs;
    Launch([&](Scene& s) {
        for (int i = 0; i < kEnvironmentCount; ++i) rigs.push_back(BuildEnvironment(s.root(), i));
    });
    for (size_t i = 0; i < rigs.size(); ++i) {
        ASSERT_NE(rigs[i].root, nullptr);
        EXPECT_GE(rigs[i].fogDensity, 0.01f);
        EXPECT_LE(rigs[i].fogDensity, 0.05f);
        // With j below i each pair is compared once; three surroundings give 1 with 0, 2 with 0
        // and 2 with 1.
        for (size_t j = 0; j < i; ++j) EXPECT_NE(rigs[i].envColor, rigs[j].envColor) << i << j;
    }

    // A colour no scenery uses, to find the wash by.
    const Color fog = Color::Hex(0xFF00FF);
    engine.atmosphere().fogColor = fog;
    // Draws the whole scene at one density and returns the strongest alpha found in the fog's
    // colour, or 0 if that colour was not painted.
    auto wash = [&](float density) {
        engine.atmosphere().fogDensity = density;
        CountingPainter p;
        RenderScene(scene(), p);
        float strongest = 0;
        // Alpha is left out of the comparison because it is the very thing that changes with the
        // density.
        for (Color c : p.colors)
            if (c.WithAlpha(1) == fog) strongest = std::max(strongest, c.a);
        return strongest;
    };
    // No density must mean no wash at all. The other two values are the ends of the range the
    // surroundings were held to above.
    EXPECT_EQ(wash(0), 0);
    EXPECT_GT(wash(0.01f), 0);
    EXPECT_GT(wash(0.05f), wash(0.01f));
}

TEST(Icons, EverySpritePaintsIntoItsBox) {
    std::vector<const Sprite*> sprites = {&CoinSprite(), &DiamondSprite(), &ShopIconSprite(),
                                          &PadlockSprite()};
    for (int id = 0; id < kKickCount; ++id) sprites.push_back(&KickIcon(id));
    std::set<std::string> ids;
    for (const Sprite* s : sprites) {
        SCOPED_TRACE(s->id);
        ids.insert(s->id);
        EXPECT_GT(s->nativeSize.x, 0);
        EXPECT_GT(s->nativeSize.y, 0);
        ASSERT_TRUE(s->paint);
        CountingPainter p;
        s->paint(p, Affine{}, {0, 0, s->nativeSize.x, s->nativeSize.y}, Color::White());
        EXPECT_FALSE(p.colors.empty());
    }
    // Two sprites under one id would leave the set smaller than the list.
    EXPECT_EQ(ids.size(), sprites.size());
}

TEST(Icons, CoinAndDiamondWearTheirColoursAndTakeTheTint) {
    struct Case {
        const Sprite& sprite;
        Color own;
    };
    for (Case c :
         {Case{CoinSprite(), Color::Hex(0xFFD340)}, Case{DiamondSprite(), Color::Hex(0x4FD8FF)}}) {
        SCOPED_TRACE(c.sprite.id);
        CountingPainter plain, grey;
        c.sprite.paint(plain, Affine{}, {0, 0, 96, 96}, Color::White());
        c.sprite.paint(grey, Affine{}, {0, 0, 96, 96}, Color{0.5f, 0.5f, 0.5f, 1});
        EXPECT_TRUE(plain.Drew(c.own));
        EXPECT_FALSE(grey.Drew(c.own));
    }
}

TEST(Icons, KickNamesAreDistinct) {
    std::set<std::string> names;
    for (int id = 0; id < kKickCount; ++id) {
        std::string name = KickName(id);
        // Checked apart from the count, since a single empty name would still be distinct.
        EXPECT_FALSE(name.empty());
        names.insert(name);
    }
    EXPECT_EQ(names.size(), size_t(kKickCount));
}

}  // namespace
}  // namespace bh::test
