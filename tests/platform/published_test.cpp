#include "platform/scene/published.h"

#include "platform/scene/scene.h"
#include "support/engine_fixture.h"

namespace bh::test {
namespace {

// Notes what its class's Instance held when its creation ran.
class Manager : public ComponentOf<Manager> {
public:
    static Published<Manager> Instance;
    Manager* seenAtCreation = nullptr;
    void OnCreate() override { seenAtCreation = Instance; }
};
Published<Manager> Manager::Instance;

class PublishedTest : public EngineTest {
protected:
    void TearDown() override { Manager::Instance = {}; }
    Manager& Add(const char* name, bool active = true) {
        Node& node = scene().root().AddChild(name);
        node.SetActiveFlag(active);
        return node.Attach<Manager>();
    }
};

TEST_F(PublishedTest, AComponentIsPublishedAtItsCreationUntilItIsDestroyed) {
    Launch([](Scene&) {});
    Manager& first = Add("First");
    EXPECT_EQ(first.seenAtCreation, &first);  // already there when its creation runs
    Manager& hidden = Add("Hidden", false);
    EXPECT_EQ(Manager::Instance, &first);  // never created: never published

    Manager& second = Add("Second");
    EXPECT_EQ(Manager::Instance, &second);  // the last one created
    scene().Destroy(first.node());
    Frames(1);
    EXPECT_EQ(Manager::Instance, &second);  // the older one going takes nothing away
    scene().Destroy(second.node());
    Frames(1);
    EXPECT_EQ(Manager::Instance, nullptr);
    hidden.node().SetActiveFlag(true);
    EXPECT_EQ(Manager::Instance, &hidden);
}

}  // namespace
}  // namespace bh::test
