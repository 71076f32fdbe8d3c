#include "platform/scene/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bh {
namespace {

TEST(EventTest, HandlersRunInOrderAndLeaveWithTheirSubscription) {
    Event event;
    std::string calls;
    Subscription a = event.Subscribe([&] { calls += "a"; });
    {
        Subscription b = event.Subscribe([&] { calls += "b"; });
        event.Raise();
    }
    event.Raise();
    EXPECT_EQ(calls, "aba");
    EXPECT_EQ(event.handlerCount(), 1u);
}

TEST(EventTest, ChangingSubscriptionsDuringARaiseIsSafe) {
    Event event;
    std::string calls;
    Subscription late;
    std::unique_ptr<Subscription> doomed;
    // The first raise runs 1 and 3: handler 2 is removed before its turn, and the one added
    // meanwhile waits. The second runs 1 and the late one.
    Subscription first = event.Subscribe([&] {
        calls += "1";
        doomed.reset();  // unsubscribes the next handler before it runs
        if (!late.active()) late = event.Subscribe([&] { calls += "L"; });
    });
    doomed = std::make_unique<Subscription>(event.Subscribe([&] { calls += "2"; }));
    Subscription self;
    self = event.Subscribe([&] {
        calls += "3";
        self.Reset();  // removes itself while running
    });
    event.Raise();
    EXPECT_EQ(calls, "13");
    event.Raise();
    EXPECT_EQ(calls, "131L");
}

}  // namespace
}  // namespace bh
