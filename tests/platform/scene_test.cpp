#include "platform/scene/scene.h"

#include <algorithm>

#include "support/engine_fixture.h"

namespace bh::test {
namespace {

using Journal = std::vector<std::string>;

// Keeps the order and any repeats. The colon in the match ties it to the whole event name.
Journal Only(const Journal& journal, const std::string& event) {
    Journal out;
    for (const auto& line : journal)
        if (line.ends_with(":" + event)) out.push_back(line);
    return out;
}

// Gives the first match, or the journal's size when there is none, which is why tests compare with
// j.size() to prove that a line was written.
size_t IndexOf(const Journal& journal, const std::string& line) {
    return size_t(std::find(journal.begin(), journal.end(), line) - journal.begin());
}

// Points at another node of its template, to check that copies are re-pointed.
class Pointer : public ComponentOf<Pointer> {
public:
    Ref<Node> target;
    // Refers to a component, where target refers to a node: a copy must re-point both kinds.
    Ref<Pointer> peer;
};

class SceneTest : public EngineTest {};

TEST_F(SceneTest, PathsFindAndActiveInScene) {
    Launch([](Scene& s) {
        Node& ui = s.root().AddChild("Ui");
        Node& shop = ui.AddChild("Shop");
        shop.AddChild("Close");
        ui.AddChild("Close");
    });
    Node* close = scene().Find("Shop/Close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->Path(), "Ui/Shop/Close");
    EXPECT_EQ(scene().Find("Close")->Path(), "Ui/Shop/Close");  // depth first
    EXPECT_EQ(scene().Find("hop/Close"), nullptr);              // names match whole
    EXPECT_EQ(scene().Find("Missing"), nullptr);

    Node& shop = *scene().Find("Shop");
    shop.SetActiveFlag(false);
    EXPECT_FALSE(close->activeInScene());
    EXPECT_TRUE(close->activeFlag());
    close->SetActiveFlag(false);
    shop.SetActiveFlag(true);
    EXPECT_FALSE(close->activeInScene());
    close->SetActiveFlag(true);
    EXPECT_TRUE(close->activeInScene());
}

TEST_F(SceneTest, ANodeIsNeverMovedUnderItselfOrItsDescendants) {
    Launch([](Scene& s) { s.root().AddChild("Ui").AddChild("Shop").AddChild("Close"); });
    Node& ui = *scene().Find("Ui");
    Node& close = *scene().Find("Close");
    // Either call would make a loop in the tree, so both leave it as it was.
    ui.SetParent(close);
    ui.SetParent(ui);
    EXPECT_EQ(ui.parent(), &scene().root());
    EXPECT_EQ(close.Path(), "Ui/Shop/Close");
    close.SetParent(ui);  // up the tree is fine
    EXPECT_EQ(close.Path(), "Ui/Close");
}

TEST_F(SceneTest, LoadCreatesEveryComponentBeforeAnyStartsThenUpdates) {
    Journal& j = journal;
    Launch([&j](Scene& s) {
        s.root().AddChild("A").Attach<Recorder>(&j, "a");
        s.root().AddChild("B").Attach<Recorder>(&j, "b");
        Node& hidden = s.root().AddChild("Hidden");
        hidden.SetActiveFlag(false);
        hidden.Attach<Recorder>(&j, "h");
    });
    // Each component is created and activated as a pair before the next one's turn; starts come
    // only after the last pair. The hidden one writes nothing yet.
    EXPECT_EQ(j, (Journal{"a:OnCreate", "a:OnActivated", "b:OnCreate", "b:OnActivated", "a:OnStart",
                          "b:OnStart"}));
    Frames(1);
    EXPECT_EQ(Only(j, "OnFrame"), (Journal{"a:OnFrame", "b:OnFrame"}));

    // A node that becomes active is created then, and starts before its first update.
    j.clear();
    // Creation runs inside this call, before any frame; the start waits for the next one.
    scene().Find("Hidden")->SetActiveFlag(true);
    EXPECT_EQ(j, (Journal{"h:OnCreate", "h:OnActivated"}));
    Frames(1);
    EXPECT_LT(IndexOf(j, "h:OnStart"), IndexOf(j, "h:OnFrame"));
}

// A component that is not live at its start step waits, however many frames, and starts at
// the first start step after something makes it live, before its first update.
TEST_F(SceneTest, AComponentNotLiveAtItsStartStartsOnceItIsLive) {
    struct Case {
        const char* name;
        void (*sleep)(Node&, Component&);
        void (*wake)(Node&, Component&);
    };
    const Case cases[] = {
        {"disabled", [](Node&, Component& c) { c.SetEnabled(false); },
         [](Node&, Component& c) { c.SetEnabled(true); }},
        {"on a node turned inactive", [](Node& n, Component&) { n.SetActiveFlag(false); },
         [](Node& n, Component&) { n.SetActiveFlag(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal& j = journal;
        j.clear();
        Recorder* driver = nullptr;
        Launch([&](Scene& s) { driver = &s.root().AddChild("Driver").Attach<Recorder>(&j, "d"); });
        Node* node = nullptr;
        Recorder* sleeper = nullptr;
        // The sleeper is made and put to sleep within one update, so no start step can fall
        // between the two.
        driver->onUpdate = [&] {
            node = &scene().root().AddChild("Sleeper");
            sleeper = &node->Attach<Recorder>(&j, "s");
            c.sleep(*node, *sleeper);
            // Runs once; otherwise the next frame would add a second Sleeper.
            driver->onUpdate = nullptr;
        };
        Frames(4);
        EXPECT_EQ(Only(j, "OnStart"), Journal{"d:OnStart"});

        driver->onUpdate = [&] {
            c.wake(*node, *sleeper);
            driver->onUpdate = nullptr;
        };
        Frames(1);  // woken after this frame's start step
        EXPECT_EQ(Only(j, "OnStart"), Journal{"d:OnStart"});
        j.clear();
        Frames(1);
        EXPECT_EQ(Only(j, "OnStart"), Journal{"s:OnStart"});
        EXPECT_LT(IndexOf(j, "s:OnStart"), IndexOf(j, "s:OnFrame"));
    }
}

TEST_F(SceneTest, TemplateCopyCreatesInsideTheCallAndStartsLater) {
    Journal& j = journal;
    // Stands outside the scene, so its own Recorder writes nothing: the journal lines below come
    // from the copy, which carries the same name.
    Node original("Entry");
    Node& icon = original.AddChild("Icon");
    auto& pointer = original.Attach<Pointer>();
    pointer.target = &icon;
    auto& other = icon.Attach<Pointer>();
    pointer.peer = &other;
    original.Attach<Recorder>(&j, "copy");
    Node outside("Outside");
    other.target = &outside;  // outside the template: kept

    Launch([](Scene& s) { s.root().AddChild("List"); });
    Node& copy = scene().CopyTemplate(original, *scene().Find("List"));
    EXPECT_EQ(j, (Journal{"copy:OnCreate", "copy:OnActivated"}));
    Frames(1);
    EXPECT_EQ(Only(j, "OnStart").size(), 1u);
    EXPECT_LT(IndexOf(j, "copy:OnStart"), IndexOf(j, "copy:OnFrame"));

    auto* copied = copy.FindComponent<Pointer>();
    ASSERT_NE(copied, &pointer);
    EXPECT_EQ(copied->target, copy.FindDescendant("Icon"));
    EXPECT_EQ(copied->peer, copy.FindDescendant("Icon")->FindComponent<Pointer>());
    EXPECT_EQ(copied->peer->target, &outside);
    EXPECT_EQ(original.FindComponent<Pointer>()->target, &icon);  // the template is untouched
}

TEST_F(SceneTest, ObjectsMadeDuringAFrameDoNotActInIt) {
    Journal& j = journal;
    Launch([&j](Scene& s) {
        auto& spawner = s.root().AddChild("Spawner").Attach<Recorder>(&j, "spawner");
        spawner.onUpdate = [&j, &s, &spawner] {
            if (s.Find("Child")) return;
            s.root().AddChild("Child").Attach<Recorder>(&j, "child");
            spawner.onUpdate = nullptr;
        };
    });
    Frames(1);
    EXPECT_TRUE(Only(j, "OnFrame") == Journal{"spawner:OnFrame"});
    Frames(1);
    // The child made in the first frame updates from the second, so after two frames the spawner
    // has two lines and the child one.
    EXPECT_EQ(Only(j, "OnFrame"), (Journal{"spawner:OnFrame", "spawner:OnFrame", "child:OnFrame"}));
}

TEST_F(SceneTest, DestroyWaitsForTheEndOfTheFrameAndIsSafeFromUpdates) {
    Journal& j = journal;
    Launch([&j](Scene& s) {
        Node& a = s.root().AddChild("A");
        auto& killer = a.Attach<Recorder>(&j, "a");
        Node& b = s.root().AddChild("B");
        b.Attach<Recorder>(&j, "b");
        b.AddChild("BChild").Attach<Recorder>(&j, "bchild");
        killer.onUpdate = [&s, &b] {
            // By the next frame B is gone and b refers to nothing, so this check must come first.
            if (!s.Find("B")) return;
            s.Destroy(*b.FindDescendant("BChild"));
            s.Destroy(b);  // the parent after the child: one destruction each
            s.Destroy(b);
        };
    });
    Frames(1);
    // B still updated in the frame it was destroyed, then went.
    EXPECT_NE(IndexOf(j, "b:OnFrame"), j.size());
    // The parent goes first, though its child was asked for first, and the repeated request adds
    // nothing.
    EXPECT_EQ(Only(j, "OnDestroyed"), (Journal{"b:OnDestroyed", "bchild:OnDestroyed"}));
    EXPECT_EQ(scene().Find("B"), nullptr);
    j.clear();
    Frames(1);
    EXPECT_EQ(Only(j, "OnFrame"), (Journal{"a:OnFrame"}));
}

TEST_F(SceneTest, ApplicationNotificationsReachActiveComponents) {
    Journal& j = journal;
    Launch([&j](Scene& s) {
        s.root().AddChild("On").Attach<Recorder>(&j, "on");
        Node& off = s.root().AddChild("Off");
        off.Attach<Recorder>(&j, "off");
        off.SetActiveFlag(false);
    });
    engine.Pause(true);
    engine.Pause(false);
    engine.Quit();
    // Each notification arrives once; Off, though it has a Recorder, gets none.
    EXPECT_EQ(Only(j, "Pause"), (Journal{"on:Pause"}));
    EXPECT_EQ(Only(j, "Resume"), (Journal{"on:Resume"}));
    EXPECT_EQ(Only(j, "Quit"), (Journal{"on:Quit"}));
}

TEST_F(SceneTest, ReloadDestroysEverythingAndBuildsAnew) {
    Journal& j = journal;
    int builds = 0;
    // This callback runs again on a reload, so the names carry the build number: a1 in the first
    // scene, a2 in the second. The counter must outlive both builds.
    Launch([&](Scene& s) {
        ++builds;
        std::string name = "a";  // appended, not "a" + ...: that trips a false -Wrestrict
        name += std::to_string(builds);
        s.root().AddChild("A").Attach<Recorder>(&j, name);
    });
    engine.RequestSceneReload();
    Frames(1);
    EXPECT_EQ(builds, 2);
    EXPECT_NE(IndexOf(j, "a1:OnDestroyed"), j.size());
    EXPECT_LT(IndexOf(j, "a1:OnDestroyed"), IndexOf(j, "a2:OnCreate"));
    // One more frame, by whose end the new scene has had its start step.
    Frames(1);
    EXPECT_EQ(Only(j, "OnStart"), (Journal{"a1:OnStart", "a2:OnStart"}));
}

TEST_F(SceneTest, ResourcesBuildTheirTemplateOnce) {
    int built = 0;
    // Counts its runs: two lookups must share one build and return the same node.
    engine.templates().Register("UI/coin_ico", [&built] {
        ++built;
        return std::make_unique<Node>("coin_ico");
    });
    EXPECT_EQ(engine.templates().Find("UI/missing"), nullptr);
    const Node* first = engine.templates().Find("UI/coin_ico");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(engine.templates().Find("UI/coin_ico"), first);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(first->name(), "coin_ico");
}

}  // namespace
}  // namespace bh::test
