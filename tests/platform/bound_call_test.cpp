#include "platform/scene/bound_call.h"

#include "platform/motion/clip_player.h"
#include "platform/scene/bound_value.h"
#include "platform/ui/ui.h"
#include "support/engine_fixture.h"

namespace bh::test {
namespace {

// What the callbacks act on, on a node of its own.
class Target : public ComponentOf<Target> {
public:
    explicit Target(int* pokes) : pokes_(pokes) {}
    void Poke() { ++*pokes_; }
    static void DeclareOffers(OffersOf<Target>& offers) {
        offers.Named("Target").Operation("Poke", &Target::Poke);
    }

private:
    // Points at the fixture's counter, so the count outlives this component.
    int* pokes_;
};

std::shared_ptr<ClipSet> OneEventClip() {
    auto clips = std::make_shared<ClipSet>();
    clips->clips.push_back({"Idle", 10, true, "", "", {}, {}});
    // The event sits halfway through a one-second clip, so it is due after 0.5 s, like the timed
    // cases.
    clips->clips.push_back({"Wave", 1, false, "Idle", "", {}, {{0.5f, "Poke"}}});
    return clips;
}

// An actor whose tweens, delayed calls, clip events and button all act on a target on
// another node.
class BoundCallTest : public EngineTest {
public:
    void SetUp() override {
        Launch([this](Scene& s) {
            actor = &s.root().AddChild("Actor");
            player = &actor->Attach<ClipPlayer>(OneEventClip());
            button = &actor->Attach<Button>();
            target = &s.root().AddChild("Target").Attach<Target>(&pokes);
        });
    }
    Node* actor = nullptr;
    ClipPlayer* player = nullptr;
    Button* button = nullptr;
    Target* target = nullptr;
    int pokes = 0;
};

TEST_F(BoundCallTest, CallbacksOnAComponentRunOnlyWhileItExists) {
    struct Case {
        const char* name;
        std::function<void(BoundCallTest&)> arm;   // sets up a call of Poke in half a second
        std::function<void(BoundCallTest&)> fire;  // what makes it happen, after a second
    };
    const Case cases[] = {
        {"tween completion",
         [](BoundCallTest& t) {
             t.engine.tweens().Scale(*t.actor, {2, 2, 2},
                                     {0.5f, Ease::Linear, BoundCall(*t.target, &Target::Poke)});
         },
         [](BoundCallTest&) {}},
        {"delayed call",
         [](BoundCallTest& t) {
             t.player->CallAfter("Poke", 0.5f, BoundCall(*t.target, &Target::Poke));
         },
         [](BoundCallTest&) {}},
        {"clip event",
         [](BoundCallTest& t) {
             t.player->BindEvents(*t.target);
             t.player->Play("Wave");
         },
         [](BoundCallTest&) {}},
        {"button", [](BoundCallTest& t) { t.button->Bind(*t.target, "Poke"); },
         [](BoundCallTest& t) { t.button->Click(); }},
        {"button's own click",
         [](BoundCallTest& t) { t.button->onClick = t.target->Bound([&t] { t.target->Poke(); }); },
         [](BoundCallTest& t) { t.button->Click(); }},
    };
    for (bool destroyed : {false, true}) {
        for (const Case& c : cases) {
            // Each pass relaunches the scene, since the one before may have destroyed the target.
            // That sets the pointers afresh but leaves `pokes` alone, so it is cleared separately.
            SetUp();
            pokes = 0;
            c.arm(*this);
            if (destroyed) scene().Destroy(target->node());
            Frames(60);
            c.fire(*this);
            EXPECT_EQ(pokes, destroyed ? 0 : 1) << c.name << (destroyed ? ", destroyed" : "");
        }
    }
}

TEST_F(BoundCallTest, ABoundValueReadsItsOwnerUntilTheOwnerIsGone) {
    BoundValue<int> value;
    EXPECT_EQ(value.Read(-1), -1);  // nothing bound
    // The poke below raises the counter from 0 to 1, so a value stored when binding would still
    // give 0.
    value = BoundValue<int>(*target, [this] { return pokes; });
    target->Poke();
    EXPECT_EQ(value.Read(-1), 1);  // read at the moment, not when bound
    scene().Destroy(target->node());
    Frames(1);
    EXPECT_EQ(value.Read(-1), -1);
}

}  // namespace
}  // namespace bh::test
