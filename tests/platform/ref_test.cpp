#include "platform/scene/ref.h"

#include <vector>

#include "platform/scene/scene.h"
#include "platform/ui/ui.h"
#include "support/engine_fixture.h"

namespace bh::test {
namespace {

// Every form a component holds references in: single, in a list, in an array, as a base
// class, to a class with two bases, and one to an object outside the template.
class Holder : public ComponentOf<Holder> {
public:
    Ref<Node> node;
    std::vector<Ref<Node>> list;
    Ref<Node> pair[2];
    Ref<Component> asBase;
    Ref<Label> label;       // a drawable with a tint: two bases
    Ref<ColorTarget> tint;  // the second of those bases
    Ref<Node> outside;
};

// Builds its list anew when copied, so the list grows and moves while the copy runs.
class Grower : public ComponentOf<Grower> {
public:
    Grower() = default;
    Grower(const Grower& other) : ComponentOf(other) {
        for (const Ref<Node>& ref : other.list) list.push_back(ref);
    }
    std::vector<Ref<Node>> list;
};

class RefTest : public EngineTest {
protected:
    void SetUp() override {
        Launch([](Scene& s) { s.root().AddChild("List"); });
    }
    Node& Copy(const Node& original) {
        return scene().CopyTemplate(original, *scene().Find("List"));
    }
};

TEST_F(RefTest, ACopyOfATemplatePointsIntoItselfAndKeepsWhatLiesOutside) {
    Node outside("Outside");
    Node entry("Entry");
    Node& a = entry.AddChild("A");
    Node& b = entry.AddChild("B");
    Label& text = b.Attach<Label>();
    Holder& holder = entry.Attach<Holder>();
    holder.node = &a;
    holder.list = {&a, &b, &outside};
    holder.pair[0] = &b;
    holder.pair[1] = &a;
    holder.asBase = &text;
    holder.label = &text;
    holder.tint = &text;
    holder.outside = &outside;

    Node& copy = Copy(entry);
    Node* ca = copy.FindDescendant("A");
    Node* cb = copy.FindDescendant("B");
    const Holder& h = *copy.FindComponent<Holder>();
    EXPECT_EQ(h.node, ca);
    EXPECT_EQ(h.list, (std::vector<Ref<Node>>{ca, cb, &outside}));
    EXPECT_EQ(h.pair[0], cb);
    EXPECT_EQ(h.pair[1], ca);
    EXPECT_EQ(h.asBase, cb->FindComponent<Label>());
    EXPECT_EQ(h.label, cb->FindComponent<Label>());
    EXPECT_EQ(h.tint.get(), static_cast<ColorTarget*>(cb->FindComponent<Label>()));
    EXPECT_EQ(h.outside, &outside);
    EXPECT_EQ(holder.node, &a);  // the template is untouched
}

TEST_F(RefTest, ReferencesMovedWhileTheCopyRunsAreAllRepointed) {
    Node entry("Entry");
    Grower& grower = entry.Attach<Grower>();
    for (int i = 0; i < 9; ++i) grower.list.push_back(&entry.AddChild("N" + std::to_string(i)));
    Node& copy = Copy(entry);
    const auto& list = copy.FindComponent<Grower>()->list;
    ASSERT_EQ(list.size(), 9u);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(list[size_t(i)], copy.FindDescendant("N" + std::to_string(i)));
}

TEST_F(RefTest, AReferenceReadsNullOnceItsTargetIsDestroyed) {
    Node& list = *scene().Find("List");
    Node& doomed = list.AddChild("Doomed");
    Label& text = list.AddChild("Text").Attach<Label>();
    Ref<Node> node = &doomed;
    Ref<Label> label = &text;
    Ref<ColorTarget> tint = &text;
    const Ref<Node> copied = node;
    scene().Destroy(doomed);
    scene().Destroy(text.node());
    EXPECT_EQ(node, &doomed);  // until the end of the frame
    Frames(1);
    for (bool gone : {node == nullptr, copied == nullptr, label == nullptr, tint.get() == nullptr})
        EXPECT_TRUE(gone);
    EXPECT_EQ(Ref<Node>(), nullptr);
}

// A wiring fault says what it is instead of a bare segfault: the reference's type, the
// component holding it and its node's path, and whether it was never set or outlived its
// target.
TEST_F(RefTest, FollowingAnEmptyReferenceStopsNamingItsTypeAndItsHolder) {
    Node& list = *scene().Find("List");
    Holder& holder = list.AddChild("Holder").Attach<Holder>();
    EXPECT_DEATH((void)holder.label->text,
                 "wiring: a Ref<Label> of .*Holder on List/Holder was followed, but it is "
                 "null");
    Label& text = list.AddChild("Text").Attach<Label>();
    holder.tint = &text;
    scene().Destroy(text.node());
    Frames(1);
    EXPECT_DEATH((void)*holder.tint,
                 "a Ref<ColorTarget> of .*Holder on List/Holder was followed, but it points "
                 "to an object that is gone");
    Ref<Node> loose;
    EXPECT_DEATH((void)loose->name(), "a Ref<Node> held outside any component");
}

}  // namespace
}  // namespace bh::test
